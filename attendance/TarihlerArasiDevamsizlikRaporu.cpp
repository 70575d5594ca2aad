/*
 * Prints the rows of ticked students from the two-dates screen on the layout that
 * TarihlerArasiDuzeniniKur builds. Report start fills the title and resets the counters, page
 * start fits the code columns to the chosen mode, and each fetch moves on to the next row to
 * print. The tick is remembered between fetches, because only a student's first row carries it.
 */
#include "attendance/TarihlerArasiDevamsizlikRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "attendance/TarihlerArasiDuzeni.h"
#include "core/Tarih.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/text/Vb.h"

namespace attendance {

// The grid is held by reference and must outlive the report.
TarihlerArasiDevamsizlikRaporu::TarihlerArasiDevamsizlikRaporu(const grid::Grid& g, QString bas, QString bit,
                                                               QString ogretimYili, QString listeTarihi, bool tamGun)
    : rpt::Report(QStringLiteral("ar_tarihler_arasi_devamsizlik")),
      g_(g),
      bas_(vb::maskedValue(bas)),
      bit_(vb::maskedValue(bit)),
      ogretimYili_(std::move(ogretimYili)),
      listeTarihi_(std::move(listeTarihi)),
      tamGun_(tamGun)
{
    TarihlerArasiDuzeni d;
    d.resmiBasliklar = true;
    d.baslikPunto = 11;
    d.kolon6 = QStringLiteral("Devamsızlık Türü");
    d.detayYuksekligi = 435;
    TarihlerArasiDuzeniniKur(*this, d);
}

void TarihlerArasiDevamsizlikRaporu::reportStart()
{
    TarihlerArasiSayfasi(*this);
    // All three go back to their start values, so that a second run does not inherit the row, line
    // number or tick where the last one ended.
    satir_ = 0;
    sira_ = 0;
    secili_ = false;
    text(u"Label1")->text = core::TarihAraligiBasligi(bas_, bit_, QStringLiteral(" - "),
                                                      QStringLiteral("TARİHLERİ ARASINDA DEVAMSIZLIK KAYDI BULUNAN ÖĞRENCİLER"));
    text(u"f5")->text = ogretimYili_;
    text(u"f6")->text = listeTarihi_;
    OnaySatirlariniDoldur(*this, 1);
}

void TarihlerArasiDevamsizlikRaporu::pageStart()
{
    TarihlerArasiSayfaNumarasi(*this);
    rpt::TextControl* baslik = text(u"Field6");
    rpt::TextControl* sabah = text(u"s6");
    if (tamGun_) {
        baslik->text = QStringLiteral("Tamgün");
        // The widened column runs from 8283 to 10083 and would cover the noon column, which starts
        // at 9450; that one is therefore hidden, heading and cells.
        baslik->rect.setWidth(1800);
        sabah->rect.setWidth(1800);
        text(u"Field7")->visible = false;
        text(u"s7")->visible = false;
    } else {
        // The heading stands over its column, edge to edge.
        baslik->text = QStringLiteral("Sabah");
        baslik->setLeft(sabah->left());
        baslik->setWidth(sabah->width());
        text(u"Field7")->visible = true;
        text(u"Field7")->text = QStringLiteral("Öğlen");
    }
}

void TarihlerArasiDevamsizlikRaporu::fetchData(bool& eof)
{
    // A student's rows follow its first row, the one carrying its number and
    // tick; the rows of an unticked student are passed over.
    for (;;) {
        ++satir_;
        eof = satir_ > g_.maxRows();
        if (eof)
            return;
        // Only a row with a number in column 2 changes the tick. If row 1 is ticked and row 3
        // starts an unticked student, rows 1 and 2 print and row 3 is skipped with all that follow
        // until the next number.
        if (!g_.text(satir_, 2).trimmed().isEmpty())
            secili_ = g_.text(satir_, 1).trimmed() == QLatin1String("1");
        if (secili_)
            break;
    }
    // Every row of a ticked student prints.
    TarihlerArasiOgrenciGrubu(*this, g_, satir_, [](int) { return true; });
    // The line number counts printed lines, not grid rows, so skipped students leave no gap in it.
    TarihlerArasiSatiri(*this, g_, satir_, ++sira_, !tamGun_);
}

void TarihlerArasiDevamsizlikRaporu::reportEnd()
{
    KapatAraciniKur(*this);
}

void TarihlerArasiDevamsizlikRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

}  // namespace attendance
