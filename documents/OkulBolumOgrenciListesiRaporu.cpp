/*
 * Lays out and fills a printed student list from rows handed over in memory. The constructor
 * builds the controls by name and keeps its own copies of the data. After that the report
 * callbacks only look the controls up: reportStart resets the run, pageStart writes the heading
 * and approval texts, and fetchData writes one student for each call until the list is used up.
 * SiraSayaci links them, being both the printed number and the position in satirlar_.
 */
#include "documents/OkulBolumOgrenciListesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/text/Vb.h"

namespace documents {

using attendance::RaporMetni;

namespace {

struct RaporKolonu {
    const char* baslikAdi;
    const char* baslik;
    const char* alanAdi;
    double sol, gen;
};
// The edges are in twips and each column starts where the one before it ends, as in 45 + 510 = 555
// and 555 + 2790 = 3345, so widening one means moving those to its right.
const RaporKolonu kKolonlar[] = {
    {"Label2", "S.No.", "SIRANO", 45, 510},          {"Label3", "Adı ve Soyadı", "ADISOYADI", 555, 2790},
    {"Label4", "Bölümü", "BOLUMU", 3345, 2745},      {"Label5", "Sınıfı", "SINIFI", 6090, 1125},
    // "Cinsiyeti" is wider than the layout's 735 twips in our fonts; the
    // remarks column gives the room.
    {"Label6", "Cinsiyeti", "CINSIYETI", 7215, 780}, {"Label7", "Açıklama", "ACIKLAMA", 7980, 2445},
};

// Passed both when the approval controls are built and when they are filled, so the two calls
// agree on the names.
const QString kOnayOnEki = QStringLiteral("txtOnay");

}  // namespace

OkulBolumOgrenciListesiRaporu::OkulBolumOgrenciListesiRaporu(const QList<BolumOgrencisi>& satirlar, QString okulAdi,
                                                             QString listeTarihi)
    : rpt::Report(QStringLiteral("Act_OkulBolumOgrenciLst")), satirlar_(satirlar), okulAdi_(std::move(okulAdi)),
      listeTarihi_(vb::maskedValue(listeTarihi))
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 10515;

    rpt::Section& ph = pageHeader();
    ph.height = 1005;
    RaporMetni(ph.label(QStringLiteral("Label1"), QRectF(45, 135, 1140, 285)), 10, true).text =
        QStringLiteral("OKUL ADI :");
    RaporMetni(ph.label(QStringLiteral("OKULADI"), QRectF(1230, 135, 5925, 285)), 10, true);
    RaporMetni(ph.label(QStringLiteral("Label8"), QRectF(7755, 135, 1329, 285)), 9, true).text =
        QStringLiteral("LİSTE TARİHİ :");
    RaporMetni(ph.label(QStringLiteral("LISTETARIH"), QRectF(9135, 135, 1275, 285)), 10, false);

    rpt::Section& d = detail();
    d.height = 285;
    // Caption and cell come from the same entry, which keeps them aligned. fetchData finds the
    // cells by alanAdi, so a new column needs a line there too.
    for (const RaporKolonu& k : kKolonlar) {
        // 675 + 330 = 1005, the height of the page header, so the captions touch the first row's
        // cells.
        RaporMetni(ph.label(QString::fromUtf8(k.baslikAdi), QRectF(k.sol, 675, k.gen, 330)), 8, true,
                   rpt::HAlign::Left, true)
            .text = QString::fromUtf8(k.baslik);
        RaporMetni(d.label(QString::fromUtf8(k.alanAdi), QRectF(k.sol, 0, k.gen, 285)), 9, false, rpt::HAlign::Left,
                   true);
    }
    // A long department takes a second line; its row grows.
    rpt::letRowGrow(d, {QStringLiteral("BOLUMU")});

    rpt::Section& pf = pageFooter();
    pf.height = 1920;
    attendance::OnaySatirlariniKur(pf, {425, 3402, 6378}, {142, 425, 709}, 2977, kOnayOnEki);
}

void OkulBolumOgrenciListesiRaporu::reportStart()
{
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().leftMargin = 600;
    pageSettings().topMargin = 200;
    pageSettings().rightMargin = 300;
    pageSettings().bottomMargin = 200;
    rpt::RaporAraclariniAyarla(*this);
    // Every run, one restarted from the margin dialog too, numbers from 1.
    SiraSayaci = 1;
    rpt::RaporBosluklariniUygula(*this);
}

void OkulBolumOgrenciListesiRaporu::pageStart()
{
    text(u"OKULADI")->text = okulAdi_;
    text(u"LISTETARIH")->text = listeTarihi_;
    attendance::OnaySatirlariniDoldur(*this, 3, kOnayOnEki);
}

void OkulBolumOgrenciListesiRaporu::fetchData(bool& eof)
{
    // The counter starts at 1, so an empty list ends at once (1 > 0). With two rows the third call
    // ends the run (3 > 2).
    eof = SiraSayaci > satirlar_.size();
    if (eof)
        return;
    const BolumOgrencisi& o = satirlar_.at(SiraSayaci - 1);
    text(u"SIRANO")->text = QString::number(SiraSayaci);
    text(u"ADISOYADI")->text = o.adi + u' ' + o.soyadi;
    text(u"BOLUMU")->text = o.bolum;
    text(u"SINIFI")->text = o.sinif;
    text(u"CINSIYETI")->text = BolumCinsiyetYazisi(o.cinsiyet);
    text(u"ACIKLAMA")->text = BolumTurYazisi(o.turu);
    // Moves on only after the row is written, since the number and the index above both use the
    // old value.
    ++SiraSayaci;
}

void OkulBolumOgrenciListesiRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void OkulBolumOgrenciListesiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

}  // namespace documents
