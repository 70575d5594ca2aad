/*
 * Checks the student certificate from the database query to the printed page. The first fixture
 * inserts schools and students and reads the list and the number search, whose rows have the
 * layout of the report's grid from column 2 on. The second skips the database rows: it fills the
 * session headings, a three-row grid and a photo folder, then runs the report and reads the texts
 * and pictures of its pages. Column 1 of that grid holds the tick that decides whether a row gets
 * a certificate.
 */
#include "documents/OgrenciBelgesi.h"
#include "documents/OgrenciBelgesiRaporu.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/ini/IniOkuYaz.h"
#include "platform/report/Exporters.h"
#include "platform/report/ReportMargins.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/SayfaMetinleri.h"
#include "tests/platform/report/Golden.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace documents;
using documentstest::Metinler;
using documentstest::ResimSayisi;

namespace {

class OgrenciBelgesiTest : public documentstest::BelgeFixture {
protected:
    // The rows the list gives, columns 2..13.
    QList<QStringList> liste(const ListeSecimi& s = {})
    {
        QList<QStringList> out;
        const ListeSorgusu q = BelgeListeSorgusu(OgrenciBelgesiKosulu(), s);
        // Runs the same condition and row conversion for whatever selection is passed; the default
        // one restricts nothing, so the tests below get all the students they inserted.
        for (db::Recordset rs = yil_.query(q.sql, q.params); !rs.eof(); rs.moveNext())
            out << OgrenciBelgesiSatiri(rs, false);
        return out;
    }
};

// The first student points to school 2 although school 1 was inserted before it, which shows that
// the name is found by number. The other two have no matching school and must stay in the list
// with an empty name, as an inner join would drop them.
TEST_F(OgrenciBelgesiTest, ListFindsTheSchoolByNumberAndKeepsAStudentWithoutSchoolRow)
{
    okul(yil_, 1, QStringLiteral("Atatürk Anadolu Lisesi"));
    okul(yil_, 2, QStringLiteral("Cumhuriyet Fen Lisesi"));
    ogrenciEkle(yil_, {11, "Ayşe", "Yılmaz", "10-A", "A", "1", "101",
                       {{"A_Ogr_Okul_No", 2}, {"Ogr_Numarasi", 345}, {"Ogr_Nufus_Baba_Adi", " Mehmet "},
                        {"Ogr_Nufus_Ana_Adi", "Fatma"}, {"Ogr_Nufus_Dogum_Tarih", "20100315"},
                        {"Ogr_Nufus_Dogum_Yeri", "Hatay"}, {"Ogr_Nufus_Cinsiyet", "K"}, {"Ogr_MernisNo", "12345678901"}}});
    ogrenciEkle(yil_, {12, "Ali", "Kaya", "9-B", "A", "1", "102", {{"A_Ogr_Okul_No", 7}}});  // no such school
    ogrenciEkle(yil_, {13, "Cem", "Ak", "11-C", "A", "2", "201"});                          // no school number
    const QList<QStringList> satirlar = liste();
    ASSERT_EQ(satirlar.size(), 3);
    // The names are trimmed, " Mehmet " becoming "Mehmet", while the birth date stays in its
    // stored form of eight digits; the report is what turns it into a printed date.
    EXPECT_EQ(satirlar.at(0), (QStringList{"11", "345", "Ayşe", "Yılmaz", "10-A", "Mehmet", "Fatma", "20100315", "Hatay",
                                           "Cumhuriyet Fen Lisesi", "K", "12345678901"}));
    // The column constants count grid columns and the list starts at column 2, hence the 2 taken
    // off: the school name in column 11 is at index 9.
    EXPECT_EQ(satirlar.at(1).at(kBelgeOkulAdi - 2), "");
    EXPECT_EQ(satirlar.at(1).at(kBelgeOkulNo - 2), "0");  // no school number: 0 in the list
    EXPECT_EQ(satirlar.at(2).at(kBelgeOkulAdi - 2), "");

    // The number search runs the same join: the school name comes along.
    const ListeSorgusu q = BelgeNumaraSorgusu(OgrenciBelgesiKosulu(), 11);
    db::Recordset rs = yil_.query(q.sql, q.params);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(OgrenciBelgesiSatiri(rs, true).at(kBelgeOkulAdi - 2), "Cumhuriyet Fen Lisesi");
}

TEST_F(OgrenciBelgesiTest, WordsAndDate)
{
    const std::pair<const char*, const char*> cinsiyetler[] = {
        {"E", "oğlu"}, {"K", "kızı"}, {"", ""}, {"X", ""}, {"e", ""}, {"EK", ""}};
    // Only the exact one-letter codes have a word. A lower-case "e" or the two letters "EK" give
    // nothing, so neither a case-blind nor a prefix comparison would pass.
    for (const auto& [kod, kelime] : cinsiyetler)
        EXPECT_EQ(OgluKizi(QString::fromUtf8(kod)), QString::fromUtf8(kelime)) << kod;
    const std::pair<const char*, const char*> tarihler[] = {
        {"__.__.____", ""}, {"", ""}, {"14.12.2026", "14.12.2026"}, {"14.__.____", "14.__.____"}, {"  .  .    ", ""}};
    // A box without a digit counts as empty, whether its gaps are underscores or blanks. A partly
    // filled one is printed as it stands, gaps included.
    for (const auto& [kutu, basilan] : tarihler)
        EXPECT_EQ(BelgeTarihiMetni(QString::fromUtf8(kutu)), QString::fromUtf8(basilan)) << kutu;
}

// Gives the report what it reads besides its arguments: official headings and names in the
// session, and photo files on disk. All of it has to be in place before the report runs.
class OgrenciBelgesiRaporuTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        core::Oturum& o = core::oturum();
        o.ResmiBaslik1 = QStringLiteral("T.C.");
        o.ResmiBaslik2 = QStringLiteral("KIRIKHAN KAYMAKAMLIĞI");
        o.ResmiBaslik3 = QString();
        o.ResmiBaslik4 = QStringLiteral("Kırıkhan Anadolu Lisesi Pansiyonu");
        o.OkulMuduru = QStringLiteral("Ahmet Demir");
        o.MudurYardimcisi = QStringLiteral("Selin Koç");
        // Rows: 1001 "K" with a photo in a lower-case folder and extension,
        // 1002 unticked, 1003 an unknown gender and a file that is no picture.
        g_.setMaxCols(13);
        const QStringList satirlar[] = {
            {"1", "1001", "55", "Ayşe", "Yılmaz", "10-A", "Mehmet", "Fatma", "20100315", "Hatay", "Atatürk Lisesi", "K",
             "12345678901"},
            {"0", "1002", "56", "Can", "Er", "9-A", "Ali", "Ayten", "20110101", "Adana", "Atatürk Lisesi", "E", ""},
            {"1", "1003", "57", "Deniz", "Su", "11-B", "Veli", "Gül", "2010xx01", "", "", "", ""},
        };
        g_.setMaxRows(3);
        // Grid rows and columns count from 1 and the arrays from 0, so cell (3, 13) takes
        // satirlar[2].at(12).
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 13; ++c)
                g_.setText(r, c, satirlar[r - 1].at(c - 1));
        // Cuts the last character so that the path does not end in a separator, with which
        // QFileInfo would see an empty file name. The folder above the last one is then put in
        // lower case: a path like "x/Foto/2026/" would give "x/foto/2026". On a case-sensitive
        // file system that is another folder than the one the program names.
        const QFileInfo yil(core::OgrenciFotografYolu(0).chopped(1));
        const QFileInfo fotograf(yil.path());
        const QString kucuk =
            fotograf.path() + QLatin1Char('/') + fotograf.fileName().toLower() + QLatin1Char('/') + yil.fileName();
        ASSERT_TRUE(QDir().mkpath(kucuk));
        QImage foto(40, 50, QImage::Format_RGB32);
        foto.fill(Qt::darkCyan);
        // The file name is the boarding number padded with zeros to eight digits, 1001 giving
        // 00001001.
        ASSERT_TRUE(foto.save(kucuk + QStringLiteral("/00001001.jpg"), "JPG"));
        // The file exists and opens but cannot be decoded as a picture. Its text reaches the disk
        // at the latest when the QFile is destroyed at the end of this method.
        QFile bozuk(kucuk + QStringLiteral("/00001003.JPG"));
        ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
        bozuk.write("resim degil");
    }
    // The date is left as the empty mask on purpose; a test that needs a typed date overwrites it
    // in its copy.
    BelgeBilgileri bilgiler(bool fotografli)
    {
        BelgeBilgileri b;
        b.fotografli = fotografli;
        b.istek = QStringLiteral("VELİSİNİN");
        b.tarih = QStringLiteral("__.__.____");
        b.sayi = QStringLiteral("2026/118");
        b.konu = QStringLiteral("Öğrenci Belgesi");
        b.aciklama[0] = QStringLiteral("Burs başvurusu için verilmiştir.");
        return b;
    }
    grid::Grid g_;
};

// Rows 1 and 3 are ticked, so the second page belongs to 1003 and not to 1002. That row has an
// unknown gender, an unreadable date and a broken photo, which makes anything left over from the
// first page visible.
TEST_F(OgrenciBelgesiRaporuTest, OnePageATickedRowWithWordsPhotoAndTheRunTimeMarginsStored)
{
    auto r = rpt::make<OgrenciBelgesiRaporu>(g_, bilgiler(true));
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    const auto& p1 = r->pages().page(0);
    const auto& p2 = r->pages().page(1);
    EXPECT_EQ(Metinler(p1, "txtOglu_Kizi"), QStringList{"kızı"});
    EXPECT_EQ(Metinler(p2, "txtOglu_Kizi"), QStringList{});  // not the previous page's word
    // The stored "20100315" is rearranged to day, month and year; "2010xx01" on the next page is
    // no date and prints nothing.
    EXPECT_EQ(Metinler(p1, "txtDogum_Tarihi"), QStringList{"15.03.2010"});
    EXPECT_EQ(Metinler(p2, "txtDogum_Tarihi"), QStringList{});
    EXPECT_EQ(Metinler(p1, "txtAlindigi_Belge"), QStringList{});  // the empty mask prints nothing
    EXPECT_EQ(Metinler(p1, "txtNumarasi"), QStringList{"1001"});     // the boarding number
    EXPECT_EQ(Metinler(p2, "txtAlt_Adi_Soyadi"), QStringList{"Deniz Su"});
    EXPECT_EQ(ResimSayisi(p1), 1);
    EXPECT_EQ(ResimSayisi(p2), 0);  // a file that is no picture: an empty frame
    EXPECT_EQ(r->windowTitle(), "Öğrenci Belgesi");
    EXPECT_EQ(r->toolbar().tool(21)->caption, "&Kapat");
    const QString hata = goldens::check("Act_ogrenci_belgesi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_GRAB_DIR", QStringLiteral("Act_ogrenci_belgesi")), "");

    // The first use stored the run-time margins (300/200/200/200 twips).
    auto kayitli = [](const char* anahtar) {
        // Reads a margin back from the file itself, so the values compared are those written there
        // and not the ones the report holds in memory.
        return ini::IniOkuYaz(QStringLiteral("GET"), rpt::marginsFile(), QStringLiteral("Act_ogrenci_belgesi"),
                              QString::fromLatin1(anahtar));
    };
    // In millimetres 300 twips are about 5.29 and 200 twips about 3.53; the file holds 5 and 3, so
    // the fraction is cut off, not rounded.
    EXPECT_EQ(kayitli("sol"), "5");
    EXPECT_EQ(kayitli("ust"), "3");
    EXPECT_EQ(kayitli("sag"), "3");
    EXPECT_EQ(kayitli("alt"), "3");

    // Without photo the frame stays empty; a typed date prints as shown; a
    // new run starts again at row 1.
    BelgeBilgileri b = bilgiler(false);
    b.tarih = QStringLiteral("14.12.2026");
    auto r2 = rpt::make<OgrenciBelgesiRaporu>(g_, b);
    r2->run();
    ASSERT_EQ(r2->pages().count(), 2);
    // The photo of 1001 is still on disk, so the missing picture comes from the switch in the
    // details alone.
    EXPECT_EQ(ResimSayisi(r2->pages().page(0)), 0);
    EXPECT_EQ(Metinler(r2->pages().page(0), "txtAlindigi_Belge"), QStringList{"14.12.2026"});
    EXPECT_EQ(Metinler(r2->pages().page(0), "txtNumarasi"), QStringList{"1001"});
}

TEST_F(OgrenciBelgesiRaporuTest, NothingTickedPrintsNoCertificate)
{
    for (int r = 1; r <= 3; ++r)
        g_.setText(r, 1, QStringLiteral("0"));
    auto r = rpt::make<OgrenciBelgesiRaporu>(g_, bilgiler(true));
    r->run();
    // Both outcomes are accepted, no page at all or a page without a student name. The count is
    // tested first so that page 0 is not asked of an empty document.
    EXPECT_TRUE(r->pages().count() == 0 || Metinler(r->pages().page(0), "txtAdi_Soyadi").isEmpty());
}

}  // namespace
