// The student lists of a full dormitory: every list runs over three pages
// or more, and every page of it reads as the first does: its column heads
// on top, a group named where its rows are, and nothing of the page over
// another text, past its frame or cut (the page check of the golden tests).
//
// Long school and department names and doubled surnames stand where a
// real school's do.

#include "documents/BolumOgrenciListesi.h"
#include "documents/DersaneListesi.h"
#include "documents/DershaneRaporu.h"
#include "documents/KonaklikDurum.h"
#include "documents/KonaklikDurumRaporu.h"
#include "documents/KayitFormu.h"
#include "documents/KutukDefteriRaporu.h"
#include "documents/OdaBilgileri.h"
#include "documents/OdaBilgileriRaporu.h"
#include "documents/OgrenciListesi.h"
#include "documents/OgrenciListesiRaporu.h"
#include "documents/OkulBolumOgrenciListesiRaporu.h"
#include "documents/SinifListesi.h"
#include "documents/SiniflaraGoreOgrenciListesiRaporu.h"
#include "documents/YemekListeleri.h"
#include "documents/YemekListesiRaporu.h"
#include "documents/YoklamaDefteri.h"
#include "documents/YoklamaDefteriRaporu.h"

#include "core/Oturum.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "students/AdresPaketi.h"
#include "tests/documents/DurumFixture.h"
#include "tests/documents/OgrenciListeFixture.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/CizgiPayi.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace documentstest {
namespace {

using namespace documents;
using documenttest::metinler;

constexpr int kOgrenci = 220;

class TamYurtListeleriTest : public OgrenciListeFixture {
protected:
    void SetUp() override
    {
        OgrenciListeFixture::SetUp();
        uretilmisYurt(yil_, kOgrenci);
        yil_.execute("UPDATE Okul SET Okul_Adi = 'Atatürk Mesleki ve Teknik Anadolu Lisesi' WHERE Okul_No = 1", {},
                     db::FailOnError);
        yil_.execute("UPDATE BOLUMLER SET TXTBOLUMACIKLAMA = 'Elektrik-Elektronik Teknolojisi Alanı' "
                     "WHERE LNGOKULNO = 1",
                     {}, db::FailOnError);
        // Every seventh student bears a doubled surname.
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Soyadi = Ogr_Soyadi || ' Karamanoğulları' "
                     "WHERE Ogr_Konaklik_No % 7 = 0",
                     {}, db::FailOnError);
        // The ninth grade in one class of 55: a class running over a page.
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Sinif = '9-A' WHERE Ogr_Sinif IN ('9-B', '9-C')", {}, db::FailOnError);
        // Every boarder goes to a course school with a long name.
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Dershane = '1', A_Ogr_Gittigi_Dershane = "
                     "'Bilgi Ufuk Üniversiteye Hazırlık Kursu Merkezi'",
                     {}, db::FailOnError);
        core::oturum().KurumAdi = QStringLiteral("Kırıkhan Atatürk Mesleki ve Teknik Anadolu Lisesi Pansiyonu");
        auto& b = core::oturum().OnayBloklari;
        b[1] = {"Hazırlayan", "Ayşe Öztürk", "Belletmen Öğretmen"};
        b[2] = {"Kontrol Eden", "Mehmet Çınar", "Müdür Yardımcısı"};
        b[3] = {"Onaylayan", "Hüseyin Karaosmanoğlu", "Okul Müdürü"};
    }
    // A meal list's grid as its screen fills it: every row of the list's query.
    static void yemekListesiniDoldur(db::Database& v, grid::Grid& g, YemekListesi liste)
    {
        const YemekListesiTanimi& t = YemekListesiTanimiAl(liste);
        g.setMaxCols(yemekkolon::Cinsiyet);
        g.setMaxRows(0);
        const ListeSorgusu q = BelgeListeSorgusu(t.kosul, {});
        for (db::Recordset rs = v.query(q.sql, q.params); !rs.eof(); rs.moveNext()) {
            const QStringList s = YemekSatiri(rs, t);
            const int r = g.maxRows() + 1;
            g.setMaxRows(r);
            for (int c = 0; c < s.size(); ++c) g.setText(r, c + 2, s.at(c));
        }
    }
    static void hepsiniIsaretle(grid::Grid& g)
    {
        for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, 1, QStringLiteral("1"));
    }
};

// A list and what each of its pages must show: the control of a column
// head (empty for a form of blocks), and the control that names the group a
// page's rows belong to (empty for a list without groups).
struct Liste {
    const char* ad;
    const char* kolonBasi;
    const char* grupAdi;
    std::function<std::unique_ptr<rpt::Report>(db::Database&, grid::Grid&, grid::Grid&)> yap;
};

TEST_F(TamYurtListeleriTest, HerSayfaBasligiylaVeSayfaDenetimindenGecer)
{
    const Liste listeler[] = {
        {"Act_OgrenciListesi", "Label3", "",
         [](db::Database& v, grid::Grid& g, grid::Grid&) -> std::unique_ptr<rpt::Report> {
             OgrenciListesiGridiniHazirla(g);
             OgrenciListesiniDoldur(v, g, false, false);
             hepsiniIsaretle(g);
             return rpt::make<OgrenciListesiRaporu>(g);
         }},
        {"Act_OgrenciCinsiyetListesi", "Label3", "",
         [](db::Database& v, grid::Grid& g, grid::Grid&) -> std::unique_ptr<rpt::Report> {
             CinsiyetListesiGridiniHazirla(g);
             CinsiyetListesiniDoldur(v, g, QStringLiteral("E"));
             hepsiniIsaretle(g);
             return rpt::make<OgrenciCinsiyetListesiRaporu>(g, QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi"),
                                                             QStringLiteral("14.12.2026"));
         }},
        {"Act_OkulBolumOgrenciLst", "Label3", "",
         [](db::Database& v, grid::Grid&, grid::Grid&) -> std::unique_ptr<rpt::Report> {
             return rpt::make<OkulBolumOgrenciListesiRaporu>(BolumOgrencileri(v, 1, {1}, true, true),
                                                             QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi"),
                                                             QStringLiteral("14.12.2026"));
         }},
        // A class to a page group, its heads repeated on its later pages.
        {"Act_SiniflaraGoreOgrenciListesi", "Label3", "Field7",
         [](db::Database& v, grid::Grid& g, grid::Grid& siniflar) -> std::unique_ptr<rpt::Report> {
             SinifGridiniHazirla(siniflar);
             SiniflariGrideYaz(siniflar, {QStringLiteral("9-A"), QStringLiteral("10-B")});
             for (int r = 1; r <= siniflar.maxRows(); ++r) siniflar.setText(r, kSinifTik, QStringLiteral("1"));
             OgrenciGridiniHazirla(g);
             if (OgrencileriTopla(v, siniflar, g) != Toplama::Tamam) return nullptr;
             return rpt::make<SiniflaraGoreOgrenciListesiRaporu>(g);
         }},
        // A floor to a page group: the boys' first floor holds 66.
        {"arogrenciodabilgileri", "Field4", "txtKat_No",
         [](db::Database& v, grid::Grid& g, grid::Grid&) -> std::unique_ptr<rpt::Report> {
             g.setMaxCols(odabilgileri::KolonSayisi);
             OdaGridiniDoldur(g, OdaOgrencileri(v, {QStringLiteral("E"), QString(), QString(), QString()}));
             return rpt::make<OdaBilgileriRaporu>(g, OdaCinsiyetYazisi(QStringLiteral("E")), false);
         }},
        {"ar_dershane", "Field1", "",
         [](db::Database& v, grid::Grid& g, grid::Grid&) -> std::unique_ptr<rpt::Report> {
             DersaneGridiniHazirla(g);
             DersaneGrideYaz(g, DersaneyeGidenler(v));
             return rpt::make<DershaneRaporu>(g, QStringLiteral("14.12.2026"));
         }},
        {"Ar_konaklik_Durum", "Field3", "",
         [](db::Database& v, grid::Grid& g, grid::Grid&) -> std::unique_ptr<rpt::Report> {
             g.setMaxCols(konaklikdurum::KolonSayisi);
             DurumGridiniDoldur(g, DurumOgrencileri(v, {KonaklikDurumu::Parasiz, {}, {}, {}, {}, {}, std::nullopt}));
             return rpt::make<KonaklikDurumRaporu>(g, QStringLiteral("11.12.2026"),
                                                   DurumTanimiAl(KonaklikDurumu::Parasiz).yazi);
         }},
        {"Act_parasizyemek", "Label5", "",
         [](db::Database& v, grid::Grid& g, grid::Grid&) -> std::unique_ptr<rpt::Report> {
             yemekListesiniDoldur(v, g, YemekListesi::Parasiz);
             return rpt::make<YemekListesiRaporu>(g, YemekListesi::Parasiz);
         }},
        {"arparasizcinsiyetsinif", "Label5", "",
         [](db::Database& v, grid::Grid& g, grid::Grid&) -> std::unique_ptr<rpt::Report> {
             yemekListesiniDoldur(v, g, YemekListesi::Parasiz);
             return rpt::make<SinifCinsiyetRaporu>(g, YemekListesi::Parasiz);
         }},
        {"yatiliOgrenciYoklamaDef", "lblKolon1", "",
         [](db::Database& v, grid::Grid& g, grid::Grid&) -> std::unique_ptr<rpt::Report> {
             DefterGridiniHazirla(g);
             DefterGridiniDoldur(g, DefterOgrencileri(v, 2, false));
             return rpt::make<YoklamaDefteriRaporu>(
                 g, DefterSecimi{2, QStringLiteral("2027/Mart"), QStringLiteral("Hüseyin Karaosmanoğlu")});
         }},
        // The register: a page a student.
        {"Act_KutukDefteri2560", "", "",
         [](db::Database& v, grid::Grid& g, grid::Grid&) -> std::unique_ptr<rpt::Report> {
             KayitGridiniHazirla(g, KayitFormuTuru::KutukDefteri);
             if (!KayitListesiniDoldur(v, g, KayitFormuTuru::KutukDefteri)) return nullptr;
             for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, kKayitTik, r % 20 == 7 ? QStringLiteral("1") : QStringLiteral("0"));
             return rpt::make<KutukDefteri2560Raporu>(g);
         }},
    };
    for (const Liste& l : listeler) {
        const QString ad = QString::fromLatin1(l.ad);
        SCOPED_TRACE(l.ad);
        grid::Grid g, ek;
        std::unique_ptr<rpt::Report> r = l.yap(yil_, g, ek);
        ASSERT_TRUE(r);
        r->run();
        ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
        for (int p = 0; p < r->pages().count(); ++p) {
            if (*l.kolonBasi) {
                EXPECT_EQ(metinler(r->pages(), QString::fromLatin1(l.kolonBasi), p).size(), 1) << "page " << p + 1;
            }
            if (*l.grupAdi) {
                const QStringList grup = metinler(r->pages(), QString::fromLatin1(l.grupAdi), p);
                ASSERT_FALSE(grup.isEmpty()) << "page " << p + 1;
                EXPECT_FALSE(grup.front().trimmed().isEmpty()) << "page " << p + 1;
            }
        }
        const QString hata = goldens::layoutFaults(ad, r->pages());
        EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    }
}

// The student list over a full dormitory, every fifth guardian's address
// filling the form's three boxes to their last character: four lines in the
// list's column. Its row grows to all four, the address prints whole at
// its size, and nothing comes near the row's rules.
TEST_F(TamYurtListeleriTest, OgrenciListesindeVeliAdresiDortSatiraBuyur)
{
    const QString formun = students::AdresPaketle(
        {"Cumhuriyet Mahallesi İnönü Cd.", "Kırıkhan Organize Sanayi Hatay", "Atatürk Mahallesi Gül Sokak 14"});
    const QString basilan =
        QStringLiteral("Cumhuriyet Mahallesi İnönü Cd. Kırıkhan Organize Sanayi Hatay Atatürk Mahallesi Gül Sokak 14");
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Veli_Ev_Adresi = ? WHERE Ogr_Konaklik_No % 5 = 0", {formun},
                 db::FailOnError);
    grid::Grid g;
    OgrenciListesiGridiniHazirla(g);
    OgrenciListesiniDoldur(yil_, g, false, false);
    hepsiniIsaretle(g);
    int listede = 0;
    for (int r = 1; r <= g.maxRows(); ++r) listede += g.text(r, ogrenciliste::VeliAdresi) == basilan;
    ASSERT_GE(listede, 20);
    auto r = rpt::make<OgrenciListesiRaporu>(g);
    r->run();
    ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
    int uzunlar = 0;
    for (int s = 0; s < r->pages().count(); ++s)
        for (const auto& item : r->pages().page(s).items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == u"VELIADRESI") {
                if (t->lines.join(u' ') != basilan) continue;
                ++uzunlar;
                EXPECT_EQ(t->lines.size(), 4) << "page " << s + 1;
                EXPECT_FALSE(t->cut || t->split || t->narrowed || t->smallerThan > 0) << "page " << s + 1;
            }
    EXPECT_EQ(uzunlar, listede);
    const QString hata = goldens::layoutFaults(QStringLiteral("Act_OgrenciListesi"), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    const QString yakin = testsupport::cizgiyeYakinMetinler(r->pages());
    EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);
}

// The landscape register, four students a page: long school and department
// names, a long registry office and empty dates among them. Every value
// prints whole at its size, its row grown by the lines it takes, and the
// pages keep four blocks each.
TEST_F(TamYurtListeleriTest, YatayKutukUzunDegerleriButunVeSayfayaDortOgrenci)
{
    const QString uzunOkul = QStringLiteral("Kırıkhan Şehit Öğretmen Ayşegül Çağlayan Mesleki ve Teknik Anadolu Lisesi");
    yil_.execute("UPDATE Okul SET Okul_Adi = ? WHERE Okul_No = 2", {uzunOkul}, db::FailOnError);
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Bolumu = 'Elektrik-Elektronik Teknolojisi Alanı', "
                 "Ogr_Nufus_Verildigi_Nufus = 'Kırıkhan İlçe Nüfus Müdürlüğü', Ogr_Nufus_Ili = 'Hatay', "
                 "Ogr_Nufus_Ilce = 'Kırıkhan', Ogr_Nufus_Mahalle_Koy = 'Cumhuriyet Mahallesi' "
                 "WHERE Ogr_Konaklik_No % 3 = 0",
                 {}, db::FailOnError);
    // Dates never entered: the birth, the card's issue and the registration.
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Nufus_Dogum_Tarih = NULL, Ogr_Nufus_Veris_Tarihi = NULL, "
                 "Ogr_Kayit_Tarih = NULL WHERE Ogr_Konaklik_No % 4 = 1",
                 {}, db::FailOnError);
    grid::Grid g;
    KayitGridiniHazirla(g, KayitFormuTuru::KutukDefteri);
    ASSERT_TRUE(KayitListesiniDoldur(yil_, g, KayitFormuTuru::KutukDefteri));
    int isaretli = 0;
    for (int r = 1; r <= g.maxRows(); ++r) {
        const bool tik = r % 19 == 7;
        isaretli += tik;
        g.setText(r, kKayitTik, tik ? QStringLiteral("1") : QStringLiteral("0"));
    }
    ASSERT_EQ(isaretli, 12);
    auto r = rpt::make<KutukDefteriRaporu>(g, false);
    r->run();
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    const QStringList okullar = metinler(r->pages(), QStringLiteral("Field29"));
    ASSERT_EQ(okullar.size(), 12);
    int uzunlar = 0;
    for (const QString& o : okullar) {
        // Lines joined with "|": the whole name, broken between words.
        const QString butun = QString(o).replace(u'|', u' ');
        uzunlar += butun == uzunOkul;
        EXPECT_TRUE(butun == uzunOkul || butun == QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi")) << qPrintable(o);
    }
    EXPECT_GE(uzunlar, 4);
    EXPECT_TRUE(metinler(r->pages(), QStringLiteral("Field30")).contains(QStringLiteral("Elektrik-Elektronik|Teknolojisi Alanı")));
    const QString hata = goldens::check(QStringLiteral("Act_KutukDefteri.txt"), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);

    // On letter paper, with the margins the A4 run stored: narrower cells,
    // the same four a page.
    auto dar = rpt::make<KutukDefteriRaporu>(g, true);
    dar->run();
    ASSERT_EQ(dar->pages().count(), 3) << qPrintable(dar->lastError());
    EXPECT_LT(dar->printWidth, 15435);
    for (const QString& o : metinler(dar->pages(), QStringLiteral("Field29")))
        EXPECT_TRUE(o.contains(u'|')) << qPrintable(o);
    const QString darHata = goldens::layoutFaults(QStringLiteral("Act_KutukDefteri_DarForm"), dar->pages());
    EXPECT_TRUE(darHata.isEmpty()) << qPrintable(darHata);
    // A grown row keeps the engine's room over and under its lines, on both papers.
    for (const rpt::Document* d : {&r->pages(), &dar->pages()}) {
        const QString yakin = testsupport::cizgiyeYakinMetinler(*d);
        EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);
    }
}

}  // namespace
}  // namespace documentstest
