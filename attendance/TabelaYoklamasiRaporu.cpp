/*
 * Lays out and fills a one-page-wide Letter landscape form from the grid it is given. The
 * constructor creates every control, with the column table supplying the names, places and
 * headings of both the heading cells and the row cells. At report start the row counter, margins
 * and letter-head are set, and each page start writes the document date. The fetch then moves one
 * grid row at a time into the row cells, found again by the names in the same table. Nothing is
 * counted here: the cells print the grid's text.
 */
#include "attendance/TabelaYoklamasiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/text/Vb.h"

namespace attendance {

namespace {

// One printed column: left edge and width, name and text of its heading label, and name of its
// label in the meal row.
struct Kolon {
    double sol, gen;
    const char* baslikAdi;
    const char* baslik;
    const char* satirAdi;
};
// In the order they stand on the page; index = grid column (0 the meal).
const Kolon kKolonlar[8] = {
    {15, 1134, "Label4", "ZAMAN", "Label12"},
    {1149, 1701, "Label6", "Yatılı Öğr. Say.", "Label14"},
    {2865, 1842, "Label5", "Paralı Yemek Yiyen Öğr. Say.", "Label13"},
    {4707, 851, "Label7", "İdareci", "Label15"},
    {5558, 992, "Label8", "Nöbetçi Belletici", "Label16"},
    {6550, 1984, "Label9", "Paralı Yemek Yiyen Per. Say.", "Label17"},
    {8534, 2126, "Label10", "Parasız Yemek Yiyen Per. Say.", "Label18"},
    {10675, 1134, "Label11", "Toplam", "Label19"},
};

}  // namespace

// The grid is kept by reference and read only while rows are fetched, so it must outlive the
// report.
TabelaYoklamasiRaporu::TabelaYoklamasiRaporu(const grid::Grid& g, QString belgeTarihi)
    : rpt::Report(QStringLiteral("Ar_Gunluk_Tabela_Yoklamasi")), g_(g), belgeTarihi_(vb::maskedValue(belgeTarihi))
{
    caption = QStringLiteral("Günlük Yemek Tabela Yoklaması");
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Landscape;
    printWidth = 11970;

    rpt::Section& ph = pageHeader();
    ph.height = 3195;
    // Four lines, 398 apart, created without text: reportStart fills them through the shared
    // prefix "Baslik". Only the first is bold.
    const double ustler[4] = {50, 448, 846, 1244};
    for (int i = 0; i < 4; ++i)
        RaporMetni(ph.label(QStringLiteral("Baslik%1").arg(i + 1), QRectF(0, ustler[i], i == 3 ? 11790 : 11786, 330)),
                   11, i == 0, rpt::HAlign::Center);
    RaporMetni(ph.label(QStringLiteral("Label24"), QRectF(0, 1755, 11786, 360)), 14, true, rpt::HAlign::Center).text =
        QStringLiteral("GÜNLÜK TABELA YOKLAMASI");
    RaporMetni(ph.label(QStringLiteral("tarih"), QRectF(0, 2244, 1134, 300)), 10, true).text =
        QStringLiteral("TARİH  :");
    RaporMetni(ph.label(QStringLiteral("labtarih"), QRectF(1276, 2244, 1417, 300)), 10, false);

    // The meal rows are framed at the height of their band, so that the frame
    // of one row does not cut through the text of the next.
    rpt::Section& d = detail();
    d.height = 405;
    for (const Kolon& k : kKolonlar) {
        rpt::TextControl& b = RaporMetni(ph.label(QString::fromUtf8(k.baslikAdi), QRectF(k.sol, 2631, k.gen, 567)), 9,
                                         true, rpt::HAlign::Center, true);
        b.text = QString::fromUtf8(k.baslik);
        b.wordWrap = true;
        // The address test is true for the first table entry alone, which makes the meal name
        // bold. It needs k to be a reference; a copy would have another address.
        RaporMetni(d.label(QString::fromUtf8(k.satirAdi), QRectF(k.sol, 0, k.gen, d.height)), 10, &k == kKolonlar,
                   rpt::HAlign::Center, true);
    }

    rpt::Section& pf = pageFooter();
    pf.height = 1815;
    RaporMetni(pf.label(QStringLiteral("Label20"), QRectF(142, 142, 8078, 300)), 10, false).text =
        QStringLiteral("Günlük Yemek Tabelası Yapılırken Yukarıdaki sayıların esas alınmasını rica ederim.");
    RaporMetni(pf.label(QStringLiteral("Mudad"), QRectF(8362, 709, 3193, 300)), 10, false, rpt::HAlign::Center);
    RaporMetni(pf.label(QStringLiteral("Label21"), QRectF(8355, 1140, 3195, 300)), 10, false, rpt::HAlign::Center)
        .text = QStringLiteral("Kon. İşl. Müd. Yard.");
    // The name is read from the session when the footer is formatted, not when the report is
    // built.
    pf.onFormat = [](rpt::Section& s) { s.text(u"Mudad")->text = core::oturum().MudurYardimcisi; };
}

void TabelaYoklamasiRaporu::reportStart()
{
    // Back to the heading row, so that a new run starts again at the first meal.
    satir_ = 0;
    rpt::RaporAraclariniAyarla(*this);
    // These are the defaults; they must be set before the stored margins are applied, or they
    // would overwrite them.
    pageSettings().leftMargin = 500;
    pageSettings().topMargin = 750;
    pageSettings().rightMargin = 0;
    pageSettings().bottomMargin = 750;
    rpt::RaporBosluklariniUygula(*this);
    ResmiBasliklariDoldur(*this, QStringLiteral("Baslik"));
}

void TabelaYoklamasiRaporu::pageStart()
{
    text(u"labtarih")->text = belgeTarihi_;
}

void TabelaYoklamasiRaporu::fetchData(bool& eof)
{
    // Row 0 is the heading row, so the counter moves before it is used. With three meal rows,
    // calls 1 to 3 deliver rows 1 to 3 and the fourth reports the end.
    ++satir_;
    eof = satir_ > g_.maxRows();
    if (eof) return;
    text(QString::fromUtf8(kKolonlar[0].satirAdi))->text = g_.rowHeaderText(satir_);
    for (int c = 1; c <= 7; ++c) text(QString::fromUtf8(kKolonlar[c].satirAdi))->text = g_.text(satir_, c);
}

void TabelaYoklamasiRaporu::reportEnd()
{
    KapatAraciniKur(*this);
}

void TabelaYoklamasiRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

void TabelaYoklamasiRaporu::keyDown(int vk, int)
{
    // 27 is the virtual key code of Escape.
    if (vk == 27) unload();
}

}  // namespace attendance
