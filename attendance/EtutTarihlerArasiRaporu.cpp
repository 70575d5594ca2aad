/*
 * Prints the ticked rows of a screen grid as a numbered list, handing the report engine one row
 * per fetch. The constructor sets up the shared two-dates layout with its own heads for columns 6
 * and 7, the start handler fills the head and resets the two counters, and each fetch then moves
 * on to the next ticked row. The grid is held by reference and read while the report runs, so it
 * must outlive the report.
 */
#include "attendance/EtutTarihlerArasiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "attendance/TarihlerArasiDuzeni.h"
#include "core/Tarih.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/text/Vb.h"

namespace attendance {

EtutTarihlerArasiRaporu::EtutTarihlerArasiRaporu(const grid::Grid& g, QString bas, QString bit, QString f5,
                                                 QString f6)
    : rpt::Report(QStringLiteral("ar_tarihler_arasi_etuddevamsizlik")),
      g_(g),
      bas_(vb::maskedValue(bas)),
      bit_(vb::maskedValue(bit)),
      f5_(std::move(f5)),
      f6_(std::move(f6))
{
    TarihlerArasiDuzeni d;
    d.kolon6 = QStringLiteral("Etüt");
    d.kolon7 = QStringLiteral("Türü");
    TarihlerArasiDuzeniniKur(*this, d);
}

void EtutTarihlerArasiRaporu::reportStart()
{
    TarihlerArasiSayfasi(*this);
    satir_ = 0;
    sira_ = 0;
    text(u"Label1")->text = core::TarihAraligiBasligi(bas_, bit_, QStringLiteral(" - "),
                                                      QStringLiteral("TARİHLERİ ARASINDA ETÜT DEVAMSIZLIK KAYDI BULUNAN ÖĞRENCİLER"));
    text(u"f5")->text = f5_;
    text(u"f6")->text = f6_;
    OnaySatirlariniDoldur(*this, 1);
}

void EtutTarihlerArasiRaporu::pageStart()
{
    TarihlerArasiSayfaNumarasi(*this);
}

void EtutTarihlerArasiRaporu::fetchData(bool& eof)
{
    // Only ticked rows print; the numbering counts the printed lines.
    for (;;) {
        // Counts up before reading, so the first row looked at is 1 and row maxRows() is still
        // included. With ticks on rows 2 and 5 only, the fetches stop at 2 and 5 and print numbers
        // 1 and 2; the third runs past the end and sets eof.
        ++satir_;
        eof = satir_ > g_.maxRows();
        if (eof)
            return;
        if (g_.text(satir_, 1).trimmed() == QLatin1String("1"))
            break;
    }
    TarihlerArasiOgrenciGrubu(*this, g_, satir_,
                              [this](int s) { return g_.text(s, 1).trimmed() == QLatin1String("1"); });
    TarihlerArasiSatiri(*this, g_, satir_, ++sira_);
}

void EtutTarihlerArasiRaporu::reportEnd()
{
    KapatAraciniKur(*this);
}

void EtutTarihlerArasiRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

}  // namespace attendance
