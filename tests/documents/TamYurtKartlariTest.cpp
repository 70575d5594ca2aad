// The cards of a full dormitory: every card layout runs over three pages or
// more, prints each ticked student's card once, in the list's order, whole
// on one page, and passes the page check (nothing near the paper's edge,
// over another text, past its box or set smaller). The identity card's
// backs lie behind their fronts.
//
// Long names and school names, capitals with dots and cedillas, empty
// dates and students without a photo stand where a real dormitory's do.

#include "tests/support/FotografSilme.h"
#include "documents/DolapKartiRaporu.h"
#include "documents/KartListeleri.h"
#include "documents/KayitFormu.h"
#include "documents/RanzaKartiRaporu.h"
#include "documents/YatiliOgrenciKarti.h"
#include "documents/YatiliOgrenciKartiRaporu.h"
#include "documents/YurtKartiRaporu.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/YilAyariYaz.h"
#include "tests/platform/report/CardPages.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/CizgiPayi.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace documentstest {
namespace {

using namespace documents;

constexpr int kKartliOgrenci = 44;

class TamYurtKartlariTest : public BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        uretilmisYurt(yil_, kKartliOgrenci, 48);
        auto calistir = [this](const char* sql) { yil_.execute(QString::fromUtf8(sql), {}, db::FailOnError); };
        calistir("UPDATE Okul SET Okul_Adi = 'Kırıkhan Atatürk Mesleki ve Teknik Anadolu Lisesi' WHERE Okul_No = 1");
        calistir("UPDATE BOLUMLER SET TXTBOLUMACIKLAMA = 'Elektrik-Elektronik Teknolojisi Alanı' WHERE LNGOKULNO = 1");
        // Every fifth student has long names, every seventh capitals with
        // dots and cedillas, every sixth no registration date.
        calistir("UPDATE OgrenciGenel SET Ogr_Adi = 'Abdurrahman Muhammed Emre', "
                 "Ogr_Soyadi = 'Karamanoğulları Çağlayangil' WHERE Ogr_Konaklik_No % 5 = 0");
        calistir("UPDATE OgrenciGenel SET Ogr_Adi = 'İSMAİL ÖMÜR', Ogr_Soyadi = 'ÇAĞLAYAN ŞİMŞEKGÜL' "
                 "WHERE Ogr_Konaklik_No % 7 = 0");
        calistir("UPDATE OgrenciGenel SET Ogr_Nufus_Baba_Adi = 'Mehmet Ali Üzeyir', "
                 "Ogr_Baba_Adi = 'Mehmet Ali Üzeyir', "
                 "Ogr_Nufus_Dogum_Yeri = 'Kahramanmaraş Afşin', Ogr_Adres = 'Cumhuriyet Mah. Atatürk "
                 "Caddesi Gül Sokak No: 15 Daire: 7', Ogr_Semt = 'Yenişehir', Ogr_il = 'Kahramanmaraş', "
                 "Ogr_Telefon = '0344 222 33 44' WHERE Ogr_Konaklik_No % 3 = 0");
        calistir("UPDATE OgrenciGenel SET Ogr_Kayit_Tarih = NULL WHERE Ogr_Konaklik_No % 6 = 0");
        // Every fourth student has no photo.
        for (qint64 no = 100; no < 100 + kKartliOgrenci; no += 4) testsupport::FotografiSil(no);
        core::Oturum& o = core::oturum();
        o.OkulIsmi = QStringLiteral("Kırıkhan Atatürk Mesleki ve Teknik Anadolu Lisesi Pansiyonu Müdürlüğü");
        o.OkulMuduru = QStringLiteral("Hüseyin Karaosmanoğlu");
        YilAyariYaz([](settings::YilAyarlari& a) {
            a.Sb_Sehir = QStringLiteral("KAHRAMANMARAŞ");
            a.Sb_OkulIsim = QStringLiteral("Kırıkhan Atatürk Mesleki ve Teknik Anadolu Lisesi Pansiyonu");
            a.Sb_OkulMuduru = QStringLiteral("Hüseyin Karaosmanoğlu");
        });
    }

public:
    db::Database& yil() { return yil_; }
    // The locker or bunk grid as its screen fills it, in boarding number order.
    void kartGridiniDoldur(grid::Grid& g, bool ranza)
    {
        g.setMaxCols(ranza ? 9 : 8);
        g.setMaxRows(0);
        for (db::Recordset rs = yil_.query(QStringLiteral("SELECT * FROM OgrenciKonaklik, OgrenciGenel WHERE "
                                                          "Ogr_Konaklik_No = A_Ogr_Konaklik_No ORDER BY Ogr_Konaklik_No"));
             !rs.eof(); rs.moveNext()) {
            const QStringList s = ranza ? RanzaKartiSatiri(rs, false) : DolapKartiSatiri(rs, false);
            const int r = g.maxRows() + 1;
            g.setMaxRows(r);
            for (int c = 0; c < s.size(); ++c) g.setText(r, c + 2, s.at(c));
        }
    }
};

// Every row ticked but every eleventh; the key column's texts of the ticked rows.
QStringList kartlariIsaretle(grid::Grid& g, int tikKolonu, const std::function<QString(int)>& anahtar)
{
    QStringList k;
    for (int r = 1; r <= g.maxRows(); ++r) {
        const bool tik = r % 11 != 4;
        g.setText(r, tikKolonu, tik ? QStringLiteral("1") : QStringLiteral("0"));
        if (tik) k << anahtar(r);
    }
    return k;
}

// A card layout, how its grid is filled and which of its controls mark a card.
struct KartDuzeni {
    const char* ad;
    cardpages::Card kart;
    // Fills the grid, ticks its rows and makes the layout; the keys the cards must print.
    std::function<std::unique_ptr<rpt::Report>(TamYurtKartlariTest&, grid::Grid&, QStringList&)> yap;
};

TEST_F(TamYurtKartlariTest, HerKartBirKezSirasiylaVeButunBasilir)
{
    const auto dolapRanza = [](bool ranza, auto yap) {
        return [ranza, yap](TamYurtKartlariTest& t, grid::Grid& g, QStringList& k) -> std::unique_ptr<rpt::Report> {
            t.kartGridiniDoldur(g, ranza);
            k = kartlariIsaretle(g, 1, [&g](int r) { return g.text(r, 2); });
            return yap(g);
        };
    };
    const auto kimlikGridi = [](TamYurtKartlariTest& t, grid::Grid& g, QStringList& k) {
        KartGridiniHazirla(g);
        KartOgrencileriniYukle(t.yil(), g, QStringLiteral("14.12.2026"));
        // A date box left empty prints nothing.
        for (int r = 1; r <= g.maxRows(); r += 5) g.setText(r, kart::Tarih, QString());
        k = kartlariIsaretle(g, kart::Tik,
                             [&g](int r) { return g.text(r, kart::Adi) + u' ' + g.text(r, kart::Soyadi); });
    };
    const KartDuzeni duzenler[] = {
        {"Act_Dolap_Karti", {"Shape1", "txtOkul_Mudur", "txt_Ogr_Numarasi"},
         dolapRanza(false, [](const grid::Grid& g) { return rpt::make<DolapKartiRaporu>(g); })},
        {"Act_Dolap_Karti_Kucuk", {"Shape1", "Label13", "txt_Ogr_Numarasi"},
         dolapRanza(false, [](const grid::Grid& g) { return rpt::make<DolapKartiKucukRaporu>(g); })},
        {"AR_Ranza_Kimlik_Karti", {"Shape1", "txtOkul_Mudur", "txt_Ogr_Numarasi"},
         dolapRanza(true, [](const grid::Grid& g) { return rpt::make<RanzaKartiRaporu>(g); })},
        {"AR_Ranza_Kimlik_Karti_Kucuk", {"Shape1", "Label13", "txt_Ogr_Numarasi"},
         dolapRanza(true, [](const grid::Grid& g) { return rpt::make<RanzaKartiKucukRaporu>(g); })},
        {"Act_YurtKarti", {"lblBaslik", "lblKardes", "fldKonaklikNo"},
         [](TamYurtKartlariTest& t, grid::Grid& g, QStringList& k) -> std::unique_ptr<rpt::Report> {
             KayitGridiniHazirla(g, KayitFormuTuru::KayitZarfi);
             if (!KayitListesiniDoldur(t.yil(), g, KayitFormuTuru::KayitZarfi)) return nullptr;
             k = kartlariIsaretle(g, kKayitTik, [&g](int r) { return g.text(r, kKayitKonaklikNo); });
             return rpt::make<YurtKartiRaporu>(g);
         }},
        {"Ar_YatiliOgrenciKimlikveIzinKarti", {"Label22", "Label21", "Label14"},
         [kimlikGridi](TamYurtKartlariTest& t, grid::Grid& g, QStringList& k) -> std::unique_ptr<rpt::Report> {
             kimlikGridi(t, g, k);
             return rpt::make<YatiliOgrenciKartiRaporu>(g, QString());
         }},
        {"Ar_YatiliOgrenciKimlikveIzinKartiArka", {"Label22", "Label29", ""},
         [kimlikGridi](TamYurtKartlariTest& t, grid::Grid& g, QStringList& k) -> std::unique_ptr<rpt::Report> {
             kimlikGridi(t, g, k);
             return rpt::make<YatiliOgrenciKartiArkaRaporu>(g);
         }},
    };
    std::map<QString, std::unique_ptr<rpt::Report>> basilan;
    std::map<QString, std::unique_ptr<grid::Grid>> gridler;
    for (const KartDuzeni& d : duzenler) {
        const QString ad = QString::fromLatin1(d.ad);
        SCOPED_TRACE(d.ad);
        auto g = std::make_unique<grid::Grid>();
        QStringList anahtarlar;
        std::unique_ptr<rpt::Report> r = d.yap(*this, *g, anahtarlar);
        ASSERT_TRUE(r);
        r->run();
        ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
        const QString kartHatasi = cardpages::faults(r->pages(), d.kart, anahtarlar);
        EXPECT_TRUE(kartHatasi.isEmpty()) << qPrintable(kartHatasi);
        const QString hata = goldens::layoutFaults(ad, r->pages());
        EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
        // The small locker card's letters keep the engine's room from its frame.
        if (ad == u"Act_Dolap_Karti_Kucuk") {
            const QString yakin = testsupport::cizgiyeYakinMetinler(r->pages());
            EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);
        }
        basilan[ad] = std::move(r);
        gridler[ad] = std::move(g);
    }
    // Printed on both sides, each back lies behind its front.
    const QString eslesme =
        cardpages::pairingFaults(basilan.at("Ar_YatiliOgrenciKimlikveIzinKarti")->pages(), QStringLiteral("Label22"),
                                 basilan.at("Ar_YatiliOgrenciKimlikveIzinKartiArka")->pages(),
                                 QStringLiteral("Label22"), 1);
    EXPECT_TRUE(eslesme.isEmpty()) << qPrintable(eslesme);
}

}  // namespace
}  // namespace documentstest
