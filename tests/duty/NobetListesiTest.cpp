#include "duty/NobetListesi.h"
#include "duty/NobetListesiRaporu.h"

#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "tests/duty/NobetListesiVerisi.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/CizgiPayi.h"
#include "tests/duty/NobetFixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace duty;
using namespace duty::nobetliste;

namespace {

using dutytest::SayfaMetinleri;

// A small year: students 100-103, staff 5001-5003, three places, four slots
// (slot 4 names a place that is gone), and duties in October and March.
class NobetListesiTest : public dutytest::NobetFixture {
protected:
    void SetUp() override
    {
        NobetFixture::SetUp();
        dutytest::TemelVeriyiYaz(yil_, {4, 3, 3, 4});
        yil_.execute("UPDATE NobetZaman SET NB_Yeri_No=99 WHERE NB_No=4");
        // Student 103 has a school number of no school; boarding number 12
        // has no student; staff 5003's first name is Null.
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Okul_No=7 WHERE A_Ogr_Konaklik_No=103");
        yil_.execute("UPDATE Gorevli SET G_Adi=Null WHERE G_Sicil_No=5003");
                nobet(yil_, {2026, 10, 1}, "O", 1, 100);
        nobet(yil_, {2026, 10, 2}, "O", 2, 101);
        nobet(yil_, {2026, 10, 2}, "G", 2, 5001, 1, 8);
        nobet(yil_, {2026, 10, 15}, "O", 3, 103);
        nobet(yil_, {2026, 10, 31}, "O", 4, 12);   // holder missing, place missing
        nobet(yil_, {2027, 3, 15}, "O", 9, 100);   // slot missing
        nobet(yil_, {2027, 3, 15}, "G", 1, 5003, 2, 4);
        nobet(yil_, {2027, 3, 16}, "G", 3, 5002, 1, 8);
        nobet(yil_, {2027, 3, 16}, "O", 1, 5002);  // a student duty under a staff number
    }

    static QStringList ozet(const QList<NobetListesiSatiri>& l)
    {
        QStringList s;
        for (const auto& r : l)
            s << r.tarih + u'/' + (r.numara.isEmpty() ? QStringLiteral("-") : r.numara);
        return s;
    }
};

TEST_F(NobetListesiTest, FiltrelerTablosu)
{
    const struct {
        const char* ad;
        const char* tur;
        QDate bas, bit;
        qint64 nobetci, nobet;
        QStringList beklenen;
    } durumlar[] = {
        {"every student duty", "O", {}, {}, 0, 0,
         {"01.10.2026/100", "02.10.2026/101", "15.10.2026/103", "31.10.2026/-", "15.03.2027/100", "16.03.2027/-"}},
        {"every staff duty", "G", {}, {}, 0, 0, {"02.10.2026/5001", "15.03.2027/5003", "16.03.2027/5002"}},
        {"from a date", "O", {2026, 10, 15}, {}, 0, 0,
         {"15.10.2026/103", "31.10.2026/-", "15.03.2027/100", "16.03.2027/-"}},
        {"up to a date, its day included", "O", {}, {2026, 10, 2}, 0, 0, {"01.10.2026/100", "02.10.2026/101"}},
        {"a range", "O", {2026, 10, 2}, {2026, 10, 31}, 0, 0, {"02.10.2026/101", "15.10.2026/103", "31.10.2026/-"}},
        {"one holder", "O", {}, {}, 100, 0, {"01.10.2026/100", "15.03.2027/100"}},
        {"one slot", "G", {}, {}, 0, 3, {"16.03.2027/5002"}},
        {"holder and slot", "O", {}, {}, 100, 9, {"15.03.2027/100"}},
        {"range, holder and slot", "G", {2026, 9, 1}, {2027, 8, 31}, 5001, 2, {"02.10.2026/5001"}},
        {"nothing matches", "G", {2026, 11, 1}, {2026, 11, 30}, 0, 0, {}},
    };
    for (const auto& d : durumlar) {
        NobetListesiFiltresi f;
        f.tur = QString::fromLatin1(d.tur);
        f.bas = d.bas;
        f.bit = d.bit;
        f.nobetciNo = d.nobetci;
        f.nobetNo = d.nobet;
        EXPECT_EQ(ozet(NobetListesiOku(yil_, f)), d.beklenen) << d.ad;
    }
}

TEST_F(NobetListesiTest, SatirlarinIcerigi)
{
    NobetListesiFiltresi f;
    const auto o = NobetListesiOku(yil_, f);
    ASSERT_EQ(o.size(), 6);
    // A student with his school and class; column 7: place number, time, place.
    EXPECT_EQ(o[0], (NobetListesiSatiri{"1", "100", "1200", "Ahmet", "Acar", "01.10.2026", "1 07-08 Yatakhane Koridoru 1",
                                        "A", "1", "Atatürk Anadolu Lisesi", "9-A"}));
    // A school number of no school shows "0".
    EXPECT_EQ(o[2].okul, "0");
    // No holder: unticked, only the date and the slot; a gone place leaves
    // the slot's time with an empty name and no building or floor.
    EXPECT_EQ(o[3], (NobetListesiSatiri{"", "", "", "", "", "31.10.2026", "99 19-21 ", "", "", "", ""}));
    // No slot: the place columns stay empty.
    EXPECT_EQ(o[4].yer, "");
    EXPECT_EQ(o[4].sec, "1");
    // A student duty never borrows a staff member of the same number.
    EXPECT_EQ(o[5].adi, "");

    f.tur = "G";
    const auto g = NobetListesiOku(yil_, f);
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(g[0], (NobetListesiSatiri{"1", "5001", "Belletmen Öğretmen", "Deniz", "Özdemir", "02.10.2026",
                                        "2 12-13 Etüt Salonu 2", "B", "2", "", ""}));
    EXPECT_EQ(g[1].adi, "");  // a Null first name
    EXPECT_EQ(g[1].soyadi, "Yılmaz");
}

TEST_F(NobetListesiTest, ArsivDosyasindanOkur)
{
    // The list reads the file it is handed: the archive holds other duties.
    dutytest::TemelVeriyiYaz(arsiv_, {4, 3, 3, 4});
    nobet(arsiv_, {2026, 12, 1}, "O", 1, 102);
    const auto l = NobetListesiOku(arsiv_, NobetListesiFiltresi{});
    EXPECT_EQ(ozet(l), QStringList{"01.12.2026/102"});
}

TEST_F(NobetListesiTest, IzgaraTureGoreKolonlariGosterir)
{
    grid::Grid g;
    NobetListesiFiltresi f;
    NobetListesiniYaz(g, NobetListesiOku(yil_, f), "O");
    EXPECT_EQ(g.maxRows(), 6);
    EXPECT_EQ(g.maxCols(), KolonSayisi);
    EXPECT_TRUE(g.isColHidden(Numara));
    EXPECT_FALSE(g.isColHidden(OkulNo));
    EXPECT_FALSE(g.isColHidden(Okul));
    EXPECT_EQ(g.text(1, Okul), "Atatürk Anadolu Lisesi");
    f.tur = "G";
    NobetListesiniYaz(g, NobetListesiOku(yil_, f), "G");
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_FALSE(g.isColHidden(Numara));
    EXPECT_TRUE(g.isColHidden(OkulNo));
    EXPECT_TRUE(g.isColHidden(Okul));
    // Nothing of the student fill stays behind.
    EXPECT_EQ(g.text(1, Okul), "");
    EXPECT_EQ(g.text(1, Sinif), "");
}

TEST_F(NobetListesiTest, NumaraIleArama)
{
    EXPECT_EQ(NumaraIleOgrenciBul(yil_, 101), (BulunanOgrenci{"101", "1201", "Ayşe", "Demir"}));
    EXPECT_FALSE(NumaraIleOgrenciBul(yil_, 12).has_value());
}

TEST(NobetListesiKurallari, TurHarfiIsaretlerVeSonrakiSatir)
{
    EXPECT_EQ(NobetTuruHarfi("Görevli"), "G");
    EXPECT_EQ(NobetTuruHarfi("Öğrenci"), "O");
    EXPECT_EQ(NobetTuruHarfi(""), "O");

    const struct {
        QString baslik, deger, sonraki;
    } dugme[] = {{kTumuIsaretsiz, "0", kTumuIsaretli},
                 {kTumuIsaretli, "1", kTumuIsaretsiz},
                 {"Tüm Öğrenciler İş&aretli", "1", kTumuIsaretsiz}};
    for (const auto& d : dugme) {
        const IsaretDugmesi s = TumunuIsaretle(d.baslik);
        EXPECT_EQ(s.deger, d.deger) << qPrintable(d.baslik);
        EXPECT_EQ(s.sonrakiBaslik, d.sonraki) << qPrintable(d.baslik);
    }

    grid::Grid g;
    g.setMaxCols(KolonSayisi);
    g.setMaxRows(5);
    for (const auto& [r, t] : {std::pair{1, "0"}, {2, "1"}, {3, ""}, {4, "1"}, {5, "0"}})
        g.setText(r, Sec, t);
    EXPECT_EQ(SonrakiIsaretliSatir(g, 1), 2);
    EXPECT_EQ(SonrakiIsaretliSatir(g, 3), 4);
    EXPECT_EQ(SonrakiIsaretliSatir(g, 5), 0);
}

// The two layouts on a month of duties.
class NobetListesiRaporuTest : public dutytest::NobetFixture {
protected:
    void SetUp() override
    {
        NobetFixture::SetUp();
        dutytest::TemelVeriyiYaz(yil_);
        dutytest::NobetleriYaz(yil_, {2026, 10, 1}, {2026, 10, 31}, 2, 2);
        // A school name longer than the printed column.
        yil_.execute("UPDATE Okul SET Okul_Adi='Cumhuriyet Mesleki ve Teknik Anadolu Lisesi Ek Binası' WHERE Okul_No=2");
    }
    sys::FakeClock saat_{QDateTime(QDate(2026, 11, 2), QTime(10, 0))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};

    void doldur(grid::Grid& g, const QString& tur)
    {
        NobetListesiFiltresi f;
        f.tur = tur;
        NobetListesiniYaz(g, NobetListesiOku(yil_, f), tur);
    }
};

TEST_F(NobetListesiRaporuTest, OgrenciListesiIsaretliSatirlariBasar)
{
    grid::Grid g;
    doldur(g, "O");
    ASSERT_EQ(g.maxRows(), 62);
    g.setText(3, Sec, "0");  // row 3 unticked: left out, the others keep their numbers
    auto r = rpt::make<NobetListesiRaporu>(g, false);
    r->run();
    ASSERT_GE(r->pages().count(), 2) << qPrintable(r->lastError());
    EXPECT_EQ(r->pages().page(0).orientation, 2);
    const QStringList sira = SayfaMetinleri(r->pages(), "fld1");
    ASSERT_EQ(sira.size(), 61);
    EXPECT_EQ(sira.mid(0, 3), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(SayfaMetinleri(r->pages(), "lblBaslik").first(), "ÖĞRENCİ NÖBET LİSTESİ");
    EXPECT_EQ(SayfaMetinleri(r->pages(), "fldTarih").first(), "02.11.2026");
    EXPECT_EQ(SayfaMetinleri(r->pages(), "fldSayfa"), (QStringList{"1", "2", "3"}).mid(0, r->pages().count()));
    // A long school name prints whole, its row grown by a line; no name is
    // cut by a count of letters.
    EXPECT_TRUE(SayfaMetinleri(r->pages(), "fld4").contains("Cumhuriyet Mesleki ve Teknik Anadolu|Lisesi Ek Binası"));
    EXPECT_FALSE(SayfaMetinleri(r->pages(), "fld4").contains("Cumhuriyet Mesleki ve Teknik Anado"));

    // A second run reads the grid from its first row again.
    const int sayfalar = r->pages().count();
    r->restart();
    EXPECT_EQ(r->pages().count(), sayfalar);
    EXPECT_EQ(SayfaMetinleri(r->pages(), "fld1").size(), 61);

    const QString hata = goldens::check("Act_nobet.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    // The letters keep the engine's room from their rules.
    const QString yakin = testsupport::cizgiyeYakinMetinler(r->pages());
    EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_DUTY_PDF", QStringLiteral("Act_nobet")), "");
}

TEST_F(NobetListesiRaporuTest, GorevliListesi)
{
    grid::Grid g;
    doldur(g, "G");
    auto r = rpt::make<NobetListesiRaporu>(g, true);
    r->run();
    ASSERT_GE(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(r->name(), "Act_NobetGorevli");
    EXPECT_EQ(SayfaMetinleri(r->pages(), "lblBaslik").first(), "GÖREVLİ NÖBET LİSTESİ");
    EXPECT_EQ(SayfaMetinleri(r->pages(), "fld1").size(), 62);
    EXPECT_EQ(SayfaMetinleri(r->pages(), "fld2").first(), g.text(1, Numara));
    // The table keeps its place on every page, 1843 twips into a body with a
    // left margin of 200, with the date and page block over it and within
    // its width, ending at its right edge: nothing past it pulls the page
    // aside.
    ASSERT_GE(r->pages().count(), 3);
    for (int p = 0; p < r->pages().count(); ++p) {
        const rpt::page::Page& s = r->pages().page(p);
        auto kutu = [&](const char* ad) {
            for (const auto& item : s.items)
                if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == QString::fromUtf8(ad))
                    return t->box;
            ADD_FAILURE() << ad << " not on page " << p + 1;
            return QRectF();
        };
        const QRectF tablo = kutu("lbl1").united(kutu("lbl8"));
        EXPECT_NEAR(tablo.left(), 200 + 1843, 0.5) << p;
        EXPECT_NEAR(tablo.right(), 200 + 12898, 0.5) << p;
        for (const char* ad : {"TARİH", "TARİH_", "fldTarih", "SAYFA", "SAYFA_", "fldSayfa"}) {
            EXPECT_GE(kutu(ad).left(), tablo.left()) << ad << " " << p;
            EXPECT_LE(kutu(ad).right(), tablo.right() + 0.5) << ad << " " << p;
        }
        EXPECT_NEAR(kutu("fldSayfa").right(), tablo.right(), 0.5) << p;
    }
    const QString hata = goldens::check("Act_NobetGorevli.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(r->pages(), &b), "");
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_DUTY_PDF", QStringLiteral("Act_NobetGorevli")), "");
}

TEST_F(NobetListesiRaporuTest, HicIsaretliSatirYoksaBosListe)
{
    grid::Grid g;
    doldur(g, "G");
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setText(r, Sec, "0");
    auto r = rpt::make<NobetListesiRaporu>(g, true);
    r->run();
    EXPECT_TRUE(SayfaMetinleri(r->pages(), "fld1").isEmpty());
}

}  // namespace
