/*
 * Prints the first four columns of a grid as a portrait Letter report, one detail row for each
 * grid row. The constructor builds the sections, the start hook sets the margins and rewinds the
 * row counter, and the fetch hook copies one grid row at a time into the detail fields. The grid
 * is held by reference and read while the report runs, so it must outlive the report.
 */
#include "documents/DershaneRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "platform/grid/Grid.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/text/Vb.h"

namespace documents {

using attendance::RaporMetni;

DershaneRaporu::DershaneRaporu(const grid::Grid& g, QString tarih)
    : rpt::Report(QStringLiteral("ar_dershane")), g_(g), tarih_(vb::maskedValue(tarih))
{
    caption = QStringLiteral("DERSHANEYE GİDEN ÖĞRENCİLER LİSTESİ");
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 9765;

    rpt::Section& ph = pageHeader();
    ph.height = 1620;
    RaporMetni(ph.label(QStringLiteral("baslik"), QRectF(0, 264, 9684, 429)), 14, true, rpt::HAlign::Center).text =
        QStringLiteral("DERSHANEYE GİDEN ÖĞRENCİLER LİSTESİ");
    RaporMetni(ph.field(QStringLiteral("fld_tarih"), QRectF(7200, 828, 2484, 360)), 10, true, rpt::HAlign::Right);
    // Each cell reaches slightly past the left edge of the next, leaving no gap between columns:
    // 1344 + 2028 = 3372 against 3360.
    const double sol[4] = {0, 1344, 3360, 5376}, gen[4] = {1359, 2028, 2028, 4296};
    // The caption of the centre reads as it always printed.
    const char* basliklar[4] = {"Konaklik No", "Adı", "Soyadı", "Derhane Adı"};
    // Rows as tall as their cells: one line between two rows.
    rpt::Section& d = detail();
    d.height = 345;
    // Captions become Field1 to Field4 and the cells below them Field5 to Field8. fetchData and
    // the row-growing list find the cells by these names.
    for (int i = 0; i < 4; ++i) {
        RaporMetni(ph.label(QStringLiteral("Field%1").arg(i + 1), QRectF(sol[i], 1260, gen[i], 360)), 10, true,
                   rpt::HAlign::Center, true)
            .text = QString::fromUtf8(basliklar[i]);
        RaporMetni(d.field(QStringLiteral("Field%1").arg(i + 5), QRectF(sol[i], 0, gen[i], 345)), 10, false,
                   i == 0 ? rpt::HAlign::Center : rpt::HAlign::Left, true);
    }
    // A long name or course school takes a second line in its grown row.
    rpt::letRowGrow(d, {QStringLiteral("Field6"), QStringLiteral("Field7"), QStringLiteral("Field8")});
    pageFooter().height = 360;
    ph.onFormat = [this](rpt::Section&) { text(u"fld_tarih")->text = QStringLiteral("Tarih: ") + tarih_; };
}

void DershaneRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    pageSettings().rightMargin = 750;
    pageSettings().bottomMargin = 750;
    pageSettings().leftMargin = 1000;
    pageSettings().topMargin = 750;
    rpt::RaporBosluklariniUygula(*this);
    // Without the reset a second run would start past the last row and end at once.
    satir_ = 0;
}

void DershaneRaporu::fetchData(bool& eof)
{
    // Counting up first makes row 1 the first record. With three rows the fourth call sets eof and
    // returns before the grid is read.
    ++satir_;
    eof = satir_ > g_.maxRows();
    if (eof) return;
    for (int c = 1; c <= 4; ++c) text(QStringLiteral("Field%1").arg(c + 4))->text = g_.text(satir_, c);
}

void DershaneRaporu::reportEnd()
{
    attendance::KapatAraciniKur(*this);
}

void DershaneRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

}  // namespace documents
