#include "documents/KonaklikDurumRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "documents/KonaklikDurum.h"
#include "platform/grid/Grid.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/text/Vb.h"

namespace documents {

using attendance::RaporMetni;
using namespace konaklikdurum;

namespace {

struct RaporKolonu {
    const char* baslikAdi;
    const char* baslik;
    double sol, gen;
    const char* alanAdi;
    double aSol, aGen;
    int kolon;  // grid column; 0: the status text
};
// The class column is wide enough for "Hazırlık 'B'" in our fonts; the
// status column, which has room to spare, gives the room.
const RaporKolonu kKolonlar[] = {
    {"Field1", "Konaklik No", 0, 1236, "Field5", 0, 1239, KonaklikNo},
    {"Field2", "Adı", 1224, 2204, "Field6", 1224, 2208, Adi},
    // Ends where the class column begins: a long surname is broken for the
    // room the cell has.
    {"Field3", "Soyadı", 3450, 2190, "Field7", 3450, 2190, Soyadi},
    {"Field9", "Sınıf", 5640, 1025, "Field10", 5640, 1025, Sinif},
    {"Field4", "Konaklik Durumu", 6680, 3055, "Field8", 6686, 3058, 0},
};

const QString kOnayOnEki = QStringLiteral("txtOnay");

}  // namespace

KonaklikDurumRaporu::KonaklikDurumRaporu(const grid::Grid& g, QString listeTarihi, QString durumYazisi)
    : rpt::Report(QStringLiteral("Ar_konaklik_Durum")), g_(g), listeTarihi_(vb::maskedValue(listeTarihi)),
      durumYazisi_(std::move(durumYazisi))
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 9900;

    rpt::Section& ph = pageHeader();
    ph.height = 1830;
    RaporMetni(ph.label(QStringLiteral("baslik"), QRectF(0, 264, 9684, 429)), 14, true, rpt::HAlign::Center).text =
        QStringLiteral("KONAKLIK DURUM LİSTESİ");
    RaporMetni(ph.label(QStringLiteral("fld_tarih"), QRectF(7200, 828, 2484, 360)), 10, false, rpt::HAlign::Right);

    rpt::Section& d = detail();
    d.height = 324;
    for (const RaporKolonu& k : kKolonlar) {
        RaporMetni(ph.label(QString::fromUtf8(k.baslikAdi), QRectF(k.sol, 1392, k.gen, 444)), 10, true,
                   rpt::HAlign::Left, true)
            .text = QString::fromUtf8(k.baslik);
        RaporMetni(d.label(QString::fromUtf8(k.alanAdi), QRectF(k.aSol, 0, k.aGen, 324)), 10, false,
                   rpt::HAlign::Left, true);
    }

    // A long name takes a second line in its grown row.
    rpt::letRowGrow(d, {QStringLiteral("Field6"), QStringLiteral("Field7")});

    rpt::Section& pf = pageFooter();
    pf.height = 1860;
    attendance::OnaySatirlariniKur(pf, {425, 3402, 6378}, {142, 425, 709}, 2976, kOnayOnEki);
}

void KonaklikDurumRaporu::reportStart()
{
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().rightMargin = 750;
    pageSettings().bottomMargin = 750;
    pageSettings().leftMargin = 1000;
    pageSettings().topMargin = 750;
    rpt::RaporAraclariniAyarla(*this);
    rpt::RaporBosluklariniUygula(*this);
    // Every run, one restarted from the margin dialog too, begins at the top.
    satir_ = 0;
}

void KonaklikDurumRaporu::pageStart()
{
    text(u"fld_tarih")->text = QStringLiteral("Tarih: ") + listeTarihi_;
    attendance::OnaySatirlariniDoldur(*this, 3, kOnayOnEki);
}

void KonaklikDurumRaporu::fetchData(bool& eof)
{
    eof = satir_ >= g_.maxRows();
    if (eof)
        return;
    ++satir_;
    for (const RaporKolonu& k : kKolonlar)
        text(QString::fromUtf8(k.alanAdi))->text = k.kolon == 0 ? durumYazisi_ : g_.text(satir_, k.kolon);
}

void KonaklikDurumRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void KonaklikDurumRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

void KonaklikDurumRaporu::keyDown(int vk, int)
{
    if (vk == 27)
        unload();
}

}  // namespace documents
