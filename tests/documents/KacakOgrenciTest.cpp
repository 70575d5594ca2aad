/*
 * Checks the Kacak student letters from the list query to the printed page. A selection becomes a
 * query, each record becomes a row of cells, and ticked grid rows become letters of one page each.
 * On the way the address is broken into lines at word boundaries, and the addressee and place come
 * from a small file with defaults. The report prints the session's data and the clock's date, so
 * both must be set before it runs.
 */
#include "documents/KacakOgrenci.h"
#include "documents/KacakOgrenciRaporu.h"
#include "documents/SatirBolme.h"

#include "documents/BelgeListesi.h"
#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/SayfaMetinleri.h"
#include "tests/platform/report/Golden.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace documents;
using documentstest::Metinler;

namespace {

class KacakOgrenciTest : public documentstest::BelgeFixture {
protected:
    // Runs the list query for a selection and returns the boarding numbers found, which are the
    // first cell of each row. They are sorted as text so that the record order does not matter;
    // this fits numeric order only because the test's numbers have one digit.
    QStringList numaralar(const ListeSecimi& s)
    {
        QStringList out;
        const ListeSorgusu q = BelgeListeSorgusu({}, s);
        for (db::Recordset rs = yil_.query(q.sql, q.params); !rs.eof(); rs.moveNext())
            out << KacakOgrenciSatiri(rs).at(0);
        out.sort();
        return out;
    }
};

TEST_F(KacakOgrenciTest, RangeAppliesToTheBoardingOrTheSchoolNumberAsNumbers)
{
    // School numbers that order differently as text and as numbers.
    const std::pair<qint64, qint64> ogr[] = {{1, 9}, {2, 10}, {3, 15}, {4, 20}, {5, 100}, {6, 200}};
    for (const auto& [no, okulNo] : ogr)
        ogrenciEkle(yil_, {no, "Ad", "Soyad", "9-A", "A", "1", "101", {{"Ogr_Numarasi", okulNo}}});
    struct Durum {
        bool okulNo;
        const char *bas, *bit;
        QStringList beklenen;
    };
    // An empty bound leaves that side open, and so do "abc" and "0": that case returns all six
    // students. Outer blanks are ignored, as " 15 " shows. The last case looks for boarding
    // numbers 10 to 20 and finds none, although three school numbers lie in that range.
    const Durum durumlar[] = {
        {true, "10", "20", {"2", "3", "4"}},
        {true, "", "20", {"1", "2", "3", "4"}},
        {true, "100", "", {"5", "6"}},
        {true, "abc", "0", {"1", "2", "3", "4", "5", "6"}},
        {true, " 15 ", "15", {"3"}},
        {false, "2", "4", {"2", "3", "4"}},
        {false, "10", "20", {}},
    };
    for (const Durum& d : durumlar) {
        ListeSecimi s;
        s.baslangic = QString::fromUtf8(d.bas);
        s.bitis = QString::fromUtf8(d.bit);
        s.aralikKolonu = KacakAralikKolonu(d.okulNo);
        EXPECT_EQ(numaralar(s), d.beklenen) << d.okulNo << " " << d.bas << ".." << d.bit;
    }
}

TEST_F(KacakOgrenciTest, RowColumnsAndTheTypeWord)
{
    // The blanks around the first name must be gone from the row. The birth date stays in its
    // stored form, "20090704", at this stage.
    ogrenciEkle(yil_, {7, " Zeynep ", "Kara", "10-B", "A", "1", "101",
                       {{"Ogr_Numarasi", 321}, {"Ogr_Nufus_Dogum_Tarih", "20090704"}, {"Ogr_Nufus_Dogum_Yeri", "Antakya"},
                        {"Ogr_Nufus_Baba_Adi", "Hasan"}, {"Ogr_Nufus_Ana_Adi", "Emine"},
                        {"Ogr_Veli_Ev_Adresi", "Yeni Mah. 12. Sok. No: 4"}, {"Ogr_Turu", "1"},
                        {"Ogr_Veli_CepTelefon", "0532 111 22 33"}}});
    db::Recordset rs = yil_.query(QStringLiteral("select * from OgrenciKonaklik, OgrenciGenel where Ogr_Konaklik_No=A_Ogr_Konaklik_No"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(KacakOgrenciSatiri(rs), (QStringList{"7", "321", "Zeynep", "Kara", "10-B", "20090704", "Antakya", "Hasan",
                                                   "Emine", "Yeni Mah. 12. Sok. No: 4", "Paralı", "0532 111 22 33"}));
    // An empty, unknown or non-numeric type gives no word at all, not a default one.
    const std::pair<const char*, const char*> turler[] = {
        {"0", "Parasız"}, {"1", "Paralı"}, {"2", "Burslu"}, {"3", "Gündüzlü"}, {"", ""}, {"4", ""}, {"x", ""}};
    for (const auto& [kod, kelime] : turler)
        EXPECT_EQ(YatiliTurKelimesi(QString::fromUtf8(kod)), QString::fromUtf8(kelime)) << kod;
}

TEST(SozcukSinirindaBol, AddressLinesBreakAtWordBoundaries)
{
    struct Durum {
        const char* adres;
        QStringList satirlar;
    };
    // Three entries come back even for an empty address, so a caller can index them directly. In
    // the third case "Cumhuriyet Mahallesi Atatürk" has 28 characters and " Caddesi" would make it
    // 36, so the line ends there. The blank at a break is dropped and does not open the next line.
    const Durum durumlar[] = {
        {"", {"", "", ""}},
        {"Kısa adres", {"Kısa adres", "", ""}},
        // 75 characters: no word cut in two.
        {"Cumhuriyet Mahallesi Atatürk Caddesi No: 15 Daire: 7 Kırıkhan Hatay Türkiye",
         {"Cumhuriyet Mahallesi Atatürk", "Caddesi No: 15 Daire: 7", "Kırıkhan Hatay Türkiye"}},
        // A word longer than a line is cut at the width.
        {"Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa Sok.", {"Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "aaaaa Sok.", ""}},
        // Exactly 30 characters and then a word.
        {"123456789012345678901234567890 son", {"123456789012345678901234567890", "son", ""}},
        // Nothing is lost: the third line takes the rest.
        {"Bir iki üç dört beş altı yedi sekiz dokuz on onbir oniki onüç ondört onbeş onaltı onyedi onsekiz ondokuz",
         {"Bir iki üç dört beş altı yedi", "sekiz dokuz on onbir oniki", "onüç ondört onbeş onaltı onyedi onsekiz ondokuz"}},
    };
    for (const Durum& d : durumlar) {
        const QStringList s = SozcukSinirindaBol(QString::fromUtf8(d.adres), 30, 3);
        EXPECT_EQ(s, d.satirlar) << d.adres;
        // Only the first two lines keep to the width. The third takes whatever is left, 47
        // characters in the last case.
        for (int i = 0; i < 2; ++i)
            EXPECT_LE(s.at(i).size(), 30) << d.adres;
    }
}

TEST_F(KacakOgrenciTest, MakamIniDefaultsRoundTripAndShortFile)
{
    // Without the file both values come from defaults: a fixed addressee, and the place the caller
    // passes in.
    QFile::remove(MakamDosyasi());
    MakamBilgileri m = MakamBilgileriOku(QStringLiteral("HATAY"));
    EXPECT_EQ(m.makam, "Cumhuriyet Savcılığına");
    EXPECT_EQ(m.yer, "HATAY");
    ASSERT_TRUE(MakamBilgileriYaz({QStringLiteral("Jandarma Komutanlığına"), QStringLiteral("KIRIKHAN")}));
    QFile f(MakamDosyasi());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Jandarma Komutanl\xfd\xf0\xfdna\r\nKIRIKHAN\r\n"));  // cp1254, CR LF
    // The file must not be readable by group or others.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    // The same QFile object is opened again further down, which needs it closed first.
    f.close();
    m = MakamBilgileriOku(QStringLiteral("HATAY"));
    EXPECT_EQ(m.makam, "Jandarma Komutanlığına");
    EXPECT_EQ(m.yer, "KIRIKHAN");
    // An empty place stays empty; a file of one line gives an empty place.
    ASSERT_TRUE(MakamBilgileriYaz({QStringLiteral("Valiliğe"), QString()}));
    EXPECT_EQ(MakamBilgileriOku(QStringLiteral("HATAY")).yer, "");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // No line end is written, and the single line must still be read. The missing second line
    // gives an empty place, not the caller's "HATAY", because that default applies only when there
    // is no file.
    f.write("Valilige");
    f.close();
    m = MakamBilgileriOku(QStringLiteral("HATAY"));
    EXPECT_EQ(m.makam, "Valilige");
    EXPECT_EQ(m.yer, "");
}

// Fixes the clock at 14 December 2026, so that the date on the letter and the comparison with the
// stored pages do not depend on the day of the run.
class KacakOgrenciRaporuTest : public documentstest::BelgeFixture {
protected:
    sys::FakeClock saat_{QDateTime(QDate(2026, 12, 14), QTime(9, 0))};
    // Declared after saat_ because members are built in order and destroyed in reverse: the clock
    // handed over here exists before it is put to use and outlives that use.
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
};

TEST_F(KacakOgrenciRaporuTest, OneLetterATickedRowOnTheLettersPaper)
{
    // The session object is shared, and the report is not handed these values, so they are set
    // before it is made.
    core::Oturum& o = core::oturum();
    o.ResmiBaslik1 = QStringLiteral("T.C.");
    o.ResmiBaslik2 = QStringLiteral("KIRIKHAN KAYMAKAMLIĞI");
    o.ResmiBaslik3 = QString();
    o.ResmiBaslik4 = QStringLiteral("Kırıkhan Anadolu Lisesi Pansiyonu");
    o.OkulMuduru = QStringLiteral("Ahmet Demir");
    o.Sehir = QStringLiteral("HATAY");
    grid::Grid g;
    g.setMaxCols(13);
    // Column 1 is the tick; the other twelve follow the cell order of KacakOgrenciSatiri. Row 2 is
    // not ticked and must give no letter, which leaves two pages from three rows. Row 3 has an
    // incomplete birth date, "2010", and several empty cells.
    const QStringList satirlar[] = {
        {"1", "1001", "55", "Ayşe", "Yılmaz", "10-A", "20100315", "Hatay", "Mehmet", "Fatma",
         "Cumhuriyet Mahallesi Atatürk Caddesi No: 15 Daire: 7 Kırıkhan Hatay Türkiye", "Parasız", "0532 111 22 33"},
        {"0", "1002", "56", "Can", "Er", "9-A", "20110101", "Adana", "Ali", "Ayten", "", "Paralı", ""},
        {"1", "1003", "57", "Deniz", "Su", "11-B", "2010", "", "", "", "Kısa adres", "", ""},
    };
    g.setMaxRows(3);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 13; ++c)
            g.setText(r, c, satirlar[r - 1].at(c - 1));
    auto r = rpt::make<KacakOgrenciRaporu>(
        g, KacakMektupBilgileri{"510/", "Kaçak Öğrenci", "Cumhuriyet Savcılığına", "KIRIKHAN"});
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    const auto& p1 = r->pages().page(0);
    EXPECT_EQ(Metinler(p1, "txt_tarih"), QStringList{"14.12.2026"});
    // The address fills its lines, broken at words.
    EXPECT_EQ(Metinler(p1, "txt_veli_adresi1"), QStringList{"Cumhuriyet Mahallesi Atatürk Caddesi No: 15 Daire: 7"});
    // The letter's lines are wider than the 30 characters tried above: the first takes 52 here,
    // and " Kırıkhan" would make it 61.
    EXPECT_EQ(Metinler(p1, "txt_veli_adresi2"), QStringList{"Kırıkhan Hatay Türkiye"});
    EXPECT_EQ(Metinler(p1, "txt_yatili_durum"), QStringList{"Parasız"});
    // "2010" is no full date, so the letter shows no birth date instead of a part of one.
    EXPECT_EQ(Metinler(r->pages().page(1), "txt_dogum_tarihi"), QStringList{});
    EXPECT_EQ(Metinler(r->pages().page(1), "txt_adi"), QStringList{"Deniz Su"});
    EXPECT_EQ(r->printer().paperSize, rpt::PaperCustom);
    EXPECT_NEAR(r->printer().paperWidth(), 11907, 1);
    EXPECT_NEAR(r->printer().paperHeight(), 15989.4, 1);
    EXPECT_EQ(r->toolbar().tool(21)->caption, "&Kapat");
    const QString hata = goldens::check("Act_kacak_ogrenci.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_GRAB_DIR", QStringLiteral("Act_kacak_ogrenci")), "");
}

}  // namespace
