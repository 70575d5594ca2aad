/*
 * Tests the meal lists from the query to the printed page. The first fixture stores students of
 * different boarding types, runs the query built from a list's condition and a selection, and
 * checks who is listed and which cells a record gives. The second fills a grid by hand instead of
 * querying, then runs the list report and the class and gender report on it. The tests look up a
 * list's condition, screen name and export names in one definition, by the list's value. The clock
 * and the approval blocks are set before a report runs, because both are printed.
 */
#include "documents/YemekListeleri.h"

#include "documents/YemekListesiRaporu.h"
#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Clock.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/DurumFixture.h"
#include "tests/platform/report/Golden.h"

#include <gtest/gtest.h>

using namespace documents;
using namespace documents::yemekkolon;
using documenttest::metinler;
using documenttest::pdfYaz;

namespace {

class YemekListeleriTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        // Every boarding type, aid on several of them, a Null type, and a
        // general row without its boarding row.
        const Ogr ogr[] = {
            {10, "Ali", "Kaya", "9-A", "A", "1", "10", {{"Ogr_Turu", "0"}, {"Ogr_Nufus_Cinsiyet", "E"}}},
            {11, "Ayşe", "Şen", "9-B", "A", "1", "2", {{"Ogr_Turu", "1"}, {"Ogr_Nufus_Cinsiyet", "K"}, {"A_Ogr_Yardim", "1"}}},
            {12, "Can", "Öz", "10-A", "A", "2", "21", {{"Ogr_Turu", "2"}, {"A_Ogr_Yardim", "1"}}},
            {13, "Derya", "Işık", "10-B", "B", "1", "3", {{"Ogr_Turu", "3"}, {"A_Ogr_Yardim", "1"}}},
            {14, "Ece", "Ünal", "11-A", "B", "1", "3", {{"Ogr_Turu", "0"}, {"A_Ogr_Yardim", "0"}}},
            {15, "Fırat", "Tan", "11-B", "", "", "", {{"A_Ogr_Yardim", "1"}}},
            {16, "Gül", "Ak", "12-A", "A", "1", "10", {{"Ogr_Turu", "1"}}},
        };
        for (const Ogr& o : ogr)
            ogrenciEkle(yil_, o);
        // Type '0' would put student 17 in the free list; the missing boarding row is what keeps
        // it out.
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Turu) VALUES (17, 'Hasan', '0')", {},
                     db::FailOnError);
    }
    // The numbers a list selects, from the list's own condition joined with the selection. A
    // default selection narrows nothing. The numbers are sorted as text, which equals numeric
    // order here because they have two digits.
    QStringList numaralar(YemekListesi liste, const ListeSecimi& s = {})
    {
        const ListeSorgusu q = BelgeListeSorgusu(YemekListesiTanimiAl(liste).kosul, s);
        QStringList l;
        for (db::Recordset rs = yil_.query(q.sql, q.params); !rs.eof(); rs.moveNext())
            l << rs.fields("Ogr_Konaklik_No").asString();
        // Who is listed (the order within a floor is the database's).
        l.sort();
        return l;
    }
};

TEST_F(YemekListeleriTest, HerListeKendiOgrencileri)
{
    // The values of a selection narrow the list together and an empty one is ignored: {"A", "1",
    // "10"} cuts the paid list from 11 and 16 down to 16. In the fourth place "11" finds class
    // 11-A, so the grade alone is enough.
    const struct {
        YemekListesi liste;
        ListeSecimi secim;
        QStringList beklenen;
    } durumlar[] = {
        // By boarding type alone; a general row without a boarding row never lists.
        {YemekListesi::Parasiz, {}, {"10", "14"}},
        {YemekListesi::Parali, {}, {"11", "16"}},
        // Aid whatever the type, also a day student and one without a type.
        {YemekListesi::ParaYardimi, {}, {"11", "12", "13", "15"}},
        {YemekListesi::ParaYardimi, {"A", "", "", "", ""}, {"11", "12"}},
        {YemekListesi::Parasiz, {"", "", "", "11", ""}, {"14"}},
        {YemekListesi::Parali, {"A", "1", "10", "", ""}, {"16"}},
    };
    for (const auto& d : durumlar) {
        QStringList l = numaralar(d.liste, d.secim);
        EXPECT_EQ(l, d.beklenen) << qPrintable(YemekListesiTanimiAl(d.liste).ekran);
    }
}

TEST_F(YemekListeleriTest, SatirKolonlariVeCinsiyetYazisi)
{
    // A number and blanks round the name are stored first, so the row below shows the number as
    // text and the name trimmed.
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Numarasi = 482, Ogr_Adi = '  Ali ' WHERE Ogr_Konaklik_No = 10");
    yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Yatak_No = '3' WHERE A_Ogr_Konaklik_No = 10");
    // Takes the same list condition, with one student's number in place of a selection.
    const ListeSorgusu q = BelgeNumaraSorgusu(YemekListesiTanimiAl(YemekListesi::Parasiz).kosul, 10);
    db::Recordset rs = yil_.query(q.sql, q.params);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(YemekSatiri(rs, YemekListesiTanimiAl(YemekListesi::Parasiz)),
              (QStringList{"10", "482", "Ali", "Kaya", "9-A", "10", "3", "E"}));
    // The aid list has no gender column; Null fields give empty cells.
    EXPECT_EQ(YemekSatiri(rs, YemekListesiTanimiAl(YemekListesi::ParaYardimi)).size(), 7);
    // Student 12 has no school number and no bed, so cells 2 and 7 are empty while the others keep
    // their places.
    const ListeSorgusu b = BelgeNumaraSorgusu(YemekListesiTanimiAl(YemekListesi::ParaYardimi).kosul, 12);
    db::Recordset rb = yil_.query(b.sql, b.params);
    ASSERT_FALSE(rb.eof());
    EXPECT_EQ(YemekSatiri(rb, YemekListesiTanimiAl(YemekListesi::ParaYardimi)),
              (QStringList{"12", "", "Can", "Öz", "10-A", "21", ""}));

    // The code is trimmed but its case counts: ' K ' gives KIZ, 'e' gives nothing. An empty or
    // unknown code gives an empty text.
    const struct {
        const char *kod, *yazi;
    } cinsiyetler[] = {{"E", "ERKEK"}, {"K", "KIZ"}, {" K ", "KIZ"}, {"", ""}, {"X", ""}, {"e", ""}};
    for (const auto& c : cinsiyetler)
        EXPECT_EQ(CinsiyetYazisi(QString::fromUtf8(c.kod)), QString::fromUtf8(c.yazi)) << c.kod;
}

// ---- the layouts -------------------------------------------------------------

class YemekListesiRaporuTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        // A fixed day, so that the printed date and the golden layout do not change from one run
        // to the next.
        saat_.setToday(QDate(2026, 12, 14));
        // A control's name ends in the block and the line within it: txtOnay22 shows the second
        // text of b[2], Mehmet Çınar.
        auto& b = core::oturum().OnayBloklari;
        b[1] = {"Hazırlayan", "Ayşe Öztürk", "Belletmen Öğretmen"};
        b[2] = {"Kontrol Eden", "Mehmet Çınar", "Müdür Yardımcısı"};
        b[3] = {"", "", ""};  // two blocks chosen: the third prints nothing
        g.setMaxCols(Cinsiyet);
    }
    // n rows, every third unticked; genders E, K, empty, unknown in turn.
    void doldur(int n)
    {
        // The gender is picked by r % 4, so the order starts at K: rows 1 to 6 give K, empty, X,
        // E, K, empty. The words expected of the gender report depend on this.
        const char* cinsiyet[] = {"E", "K", "", "X"};
        g.setMaxRows(n);
        for (int r = 1; r <= n; ++r) {
            // The values stand in column order from the tick on, since s.at(c) goes to column c +
            // 1. The blanks round the name are trimmed in print, the quotes in the class are kept.
            const QStringList s{r % 3 ? "1" : "0", QString::number(1000 + r), QString::number(500 + r),
                                QStringLiteral(" Öğrenci %1 ").arg(r), r % 2 ? "Çağlayan" : "Işıkoğlu",
                                r <= 3 ? "9-A" : "Hazırlık 'B'", "101", "2", cinsiyet[r % 4]};
            for (int c = 0; c < s.size(); ++c)
                g.setText(r, c + 1, s.at(c));
        }
    }
    // saat_ must stay above saatKullan_: members are built in this order and destroyed in reverse,
    // so the clock exists for as long as it is in use.
    sys::FakeClock saat_;
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    grid::Grid g;
};

TEST_F(YemekListesiRaporuTest, ParasizYemekHerSatirSayfaBasinaOnaylarla)
{
    doldur(5);
    auto r = rpt::make<YemekListesiRaporu>(g, YemekListesi::Parasiz);
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    // Unticked rows print as well, numbered with their grid row.
    EXPECT_EQ(metinler(r->pages(), "txt_Sira"), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(metinler(r->pages(), "txt_numara"), (QStringList{"1001", "1002", "1003", "1004", "1005"}));
    EXPECT_EQ(metinler(r->pages(), "txt_adi").first(), "Öğrenci 1");
    EXPECT_EQ(metinler(r->pages(), "Label5"), QStringList{"PARASIZ YEMEK YİYEN ÖĞRENCİLER LİSTESİ"});
    EXPECT_EQ(metinler(r->pages(), "PHTARIH"), QStringList{"14.12.2026"});
    EXPECT_EQ(metinler(r->pages(), "txtOnay22"), QStringList{"Mehmet Çınar"});
    EXPECT_TRUE(metinler(r->pages(), "txtOnay31").isEmpty());
    const QString hata = goldens::check("Act_parasizyemek.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdfYaz(r->pages(), "Act_parasizyemek");

    // A run started again prints from the first row again.
    r->restart();
    // Five again, not ten: the restarted run replaces the earlier rows instead of adding to them.
    EXPECT_EQ(metinler(r->pages(), "txt_Sira").size(), 5);
}

TEST_F(YemekListesiRaporuTest, SayfalarVeUcListeninFarklari)
{
    // Seventy rows need more than one page, which lets the repeated heads and footers be checked
    // on the last.
    doldur(70);
    const struct {
        YemekListesi liste;
        const char *ad, *baslik, *disa;
        double onaySol;
    } durumlar[] = {
        {YemekListesi::Parasiz, "Act_parasizyemek", "PARASIZ YEMEK YİYEN ÖĞRENCİLER LİSTESİ", "ParasızYemekYiyenler", 285},
        {YemekListesi::Parali, "Act_paraliyemek", "PARALI YEMEK YİYEN ÖĞRENCİLER LİSTESİ", "ParalıYemekYiyenler", 285},
        {YemekListesi::ParaYardimi, "Act_parayardimi", "PARA YARDIMI ALAN ÖĞRENCİLER LİSTESİ", "ParaYardımıAlanlar", 425},
    };
    for (const auto& d : durumlar) {
        auto r = rpt::make<YemekListesiRaporu>(g, d.liste);
        EXPECT_EQ(r->name(), d.ad);
        EXPECT_EQ(YemekListesiTanimiAl(d.liste).disaAktarma, QString::fromUtf8(d.disa));
        r->run();
        ASSERT_GE(r->pages().count(), 2) << qPrintable(r->lastError());
        // son counts pages from 0, the printed page number from 1.
        const int son = r->pages().count() - 1;
        EXPECT_EQ(metinler(r->pages(), "txt_Sira").size(), 70);
        EXPECT_EQ(metinler(r->pages(), "txt_Sira").last(), "70");
        // Every page repeats the title, date, page number and approval blocks.
        EXPECT_EQ(metinler(r->pages(), "Label5", son), QStringList{QString::fromUtf8(d.baslik)});
        EXPECT_EQ(metinler(r->pages(), "PHTARIH", son), QStringList{"14.12.2026"});
        EXPECT_EQ(metinler(r->pages(), "LBL_SAYFA", son), QStringList{QString::number(son + 1)});
        EXPECT_EQ(metinler(r->pages(), "txtOnay11", son), QStringList{"Hazırlayan"});
        // Read from the layout's control, not from the page. The first approval block starts at
        // 285 in the free and paid lists and at 425 in the aid list.
        EXPECT_EQ(r->pageFooter().control(u"txtOnay11")->rect.left(), d.onaySol) << d.ad;
    }
}

TEST_F(YemekListesiRaporuTest, SinifCinsiyetListesi)
{
    doldur(6);
    auto r = rpt::make<SinifCinsiyetRaporu>(g, YemekListesi::Parali);
    EXPECT_EQ(r->name(), "arparalicinsiyetsinif");
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    // The title ends with a blank, and the comparison is exact.
    EXPECT_EQ(metinler(r->pages(), "Label5"), QStringList{"PARALI YATILI SINIF VE CİNSİYET LİSTESİ "});
    EXPECT_EQ(metinler(r->pages(), "txt_Sira"), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(metinler(r->pages(), "txt_Sinif"), (QStringList{"9-A", "9-A", "9-A", "Hazırlık 'B'", "Hazırlık 'B'",
                                                              "Hazırlık 'B'"}));
    // The gender word through the code mapping; an empty or unknown code prints empty.
    EXPECT_EQ(metinler(r->pages(), "txtcinsiyet"), (QStringList{"KIZ", "", "", "ERKEK", "KIZ", ""}));
    EXPECT_EQ(metinler(r->pages(), "txtOnay12"), QStringList{"Ayşe Öztürk"});
    pdfYaz(r->pages(), "arparalicinsiyetsinif");

    // The free-meal list: its own name and title; an empty grid gives a page without rows.
    g.setMaxRows(0);
    auto b = rpt::make<SinifCinsiyetRaporu>(g, YemekListesi::Parasiz);
    EXPECT_EQ(b->name(), "arparasizsinifcinsiyet");
    // Spelled with a plain i, unlike the ı in this list's other export name, ParasızYemekYiyenler;
    // the two are separate fields.
    EXPECT_EQ(YemekListesiTanimiAl(YemekListesi::Parasiz).cinsiyetDisaAktarma, "ParasizYemekYiyenler");
    b->run();
    ASSERT_EQ(b->pages().count(), 1) << qPrintable(b->lastError());
    EXPECT_TRUE(metinler(b->pages(), "txt_Sira").isEmpty());
    EXPECT_EQ(metinler(b->pages(), "Label5"), QStringList{"PARASIZ YATILI SINIF VE CİNSİYET LİSTESİ "});
}

}  // namespace
