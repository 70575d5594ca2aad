/*
 * Checks the resident identity notice from stored student data to printed page. Small text helpers
 * are tested on literal tables first; then ogrenciler() seeds the year database, and fill
 * functions copy its rows into a one-student grid or a bulk grid. The one-student grid is also
 * written to, read from, moved and deleted as a numbered .sp file below the year's folder. The
 * layout tests put such grids into a KimlikVerisi, run a report on it, and read the page texts
 * back by control name. Several checks depend on the state the lines before them left, so the
 * order inside a test matters.
 */
#include "documents/KimlikBildirimi.h"
#include "documents/KimlikBildirimiRaporu.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/ini/LineFile.h"
#include "platform/report/Exporters.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/text/JoinPresent.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/KimlikVerisi.h"
#include "tests/documents/SayfaMetinleri.h"
#include "tests/support/TestSupport.h"
#include "tests/platform/report/Golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

using namespace documents;

namespace {

using documentstest::KimlikVerisi;
using documentstest::Metinler;
using documentstest::ResimSayisi;

TEST(KimlikTarihleri, StoredDatesAreCutByPositionWithoutAnyCheck)
{
    // The year is the first four characters, the month the two after them, the day the last two.
    // "2025" therefore gives day "25", an empty month and year "2025", which prints as "25..2025".
    // A value of blanks counts as nothing stored.
    const struct {
        QString saklanan, beklenen;
    } tarihler[] = {
        {"20250908", "08.09.2025"},
        {"", ""},          // nothing stored prints nothing, not ".."
        {"        ", ""},
        {"2025", "25..2025"},
        {"20251399", "99.13.2025"},  // not checked
    };
    for (const auto& t : tarihler)
        EXPECT_EQ(KesikTarih(t.saklanan), t.beklenen) << qPrintable(t.saklanan);

    // Place and date are joined by one blank when both are there. A missing part takes the blank
    // along, so a lone place has no trailing blank and a lone date no leading one.
    const struct {
        QString yer, tarih, beklenen;
    } dogumlar[] = {
        {"ANTAKYA", "20100315", "ANTAKYA 15.03.2010"},
        {"", "", ""},
        {"REYHANLI", "", "REYHANLI"},
        {"", "20091231", "31.12.2009"},
    };
    for (const auto& d : dogumlar)
        EXPECT_EQ(DogumSatiri(d.yer, d.tarih), d.beklenen) << qPrintable(d.yer);
    // The province and district: an empty part leaves its " - " out.
    const struct {
        QString il, ilce, beklenen;
    } iller[] = {{"HATAY", "KIRIKHAN", "HATAY - KIRIKHAN"}, {"", "", ""}, {"HATAY", "", "HATAY"}, {"", "KIRIKHAN", "KIRIKHAN"}};
    for (const auto& i : iller)
        EXPECT_EQ(text::joinPresent({i.il, i.ilce}, u" - "), i.beklenen) << qPrintable(i.il + '/' + i.ilce);
}

TEST(KimlikMetinleri, DoubleBlanks)
{
    // Pairs of blanks are deleted, not squeezed into one. Two blanks vanish and glue the words
    // together, three leave one, four leave none, and a single blank is untouched.
    const struct {
        QString metin, beklenen;
    } adresler[] = {{"Gül  Sok.", "GülSok."}, {"Gül   Sok.", "Gül Sok."}, {"a    b", "ab"}, {"a b", "a b"}, {"", ""}};
    for (const auto& a : adresler)
        EXPECT_EQ(CiftBosluklariSil(a.metin), a.beklenen) << qPrintable(a.metin);
}

TEST(KimlikTurleri, CheckCellsFollowTheChosenKind)
{
    grid::Grid b;
    BinaIzgarasiniKur(b);
    // A freshly built grid has no kind marked, and that is reported as nullopt rather than as kind
    // 0, which is a valid kind.
    EXPECT_EQ(IsaretliTur(b), std::nullopt);
    for (int tur = 0; tur < kTurSayisi; ++tur) {
        // The same grid is marked again and again with no clearing in between, so a mark left from
        // the previous kind must not be taken for the present one.
        TuruIsaretle(b, tur);
        EXPECT_EQ(IsaretliTur(b), tur);
        // Kinds count from 0 while their check cells start at row 2 of column 4, so kind 0 is cell
        // 2,4 and kind 3 is cell 5,4.
        EXPECT_EQ(b.text(tur + 2, 4), "1");
    }
    EXPECT_EQ(b.text(9, 4), "");
}

// Adds sample students to the year database that the base fixture provides. The rows are not made
// in a SetUp: a test that needs them calls ogrenciler() first, and the tests about files do
// without.
class KimlikBildirimiTest : public documentstest::BelgeFixture {
protected:
    // Three boarding students and one with a general row only.
    void ogrenciler()
    {
        // Student 7 refers to this school by number 1 through A_Ogr_Okul_No. Without the row the
        // school name expected in the grids could not be found.
        okul(yil_, 1, QStringLiteral("Kırıkhan Anadolu Lisesi"));
        // The fully filled student. Ogr_Mernis_No and Ogr_MernisNo hold different numbers on
        // purpose of the checks: the grids must show 12345678901, so reading the wrong column
        // fails. The address has a double and a triple blank, so any squeezing on the way would
        // show too.
        ogrenciEkle(yil_, {7, "Zeynep", "Arslan", "10-B", "B", "1", "11",
                           {{"Ogr_Numarasi", "412"},
                            {"Ogr_Nufus_Baba_Adi", "Osman"},
                            {"Ogr_Telefon", "0532 000 11 22"},
                            {"Ogr_Mernis_No", "12345678901"},
                            {"Ogr_MernisNo", "99999999999"},
                            {"Ogr_Kayit_Tarih", "20260910"},
                            {"Ogr_Nufus_Dogum_Yeri", "ANTAKYA"},
                            {"Ogr_Nufus_Dogum_Tarih", "20100315"},
                            {"Ogr_Nufus_Uyrugu", "T.C."},
                            {"Ogr_Adres", "Gül  Sok.   No 5"},
                            {"Ogr_Nufus_Ili", "HATAY"},
                            {"Ogr_Nufus_Ilce", "KIRIKHAN"},
                            {"Ogr_Nufus_Mahalle_Koy", "CUMHURİYET"},
                            {"Ogr_Nufus_Cuzdan_Seri_No", "A12 345678"},
                            {"A_Ogr_Okul_No", 1}}});
        // Students 3 and 5 have no birth data, address or school, which gives the checks for empty
        // values something to work on.
        ogrenciEkle(yil_, {3, "Ali", "Kaya", "9-A", "A", "1", "101", {{"Ogr_Numarasi", "101"}}});
        ogrenciEkle(yil_, {5, "Mert", "Can", "11-A", "A", "1", "101", {{"Ogr_Numarasi", "230"}}});
        // Student 9 gets no row in OgrenciKonaklik. He appears in the selection list, but the
        // one-student fill refuses him and the bulk list leaves him out.
        yil_.execute(QStringLiteral("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (9, "
                                    "'Ayla', 'Genel')"),
                     {}, db::FailOnError);
    }
};

TEST_F(KimlikBildirimiTest, ResidentGridFromTheYearFileKeepsTypedCells)
{
    ogrenciler();
    // The order is by first name, not by number: Ali 3, Ayla 9, Mert 5, Zeynep 7. Ayla is in the
    // list although she has no boarding row.
    EXPECT_EQ(OgrenciListesi(yil_), (QList<OgrenciSecenegi>{{3, "3 - Ali Kaya"}, {9, "9 - Ayla Genel"},
                                                              {5, "5 - Mert Can"}, {7, "7 - Zeynep Arslan"}}));

    grid::Grid g;
    BarinanIzgarasiniKur(g);
    // Typed before the fill, so that the check below proves the fill leaves cells alone that it
    // has no stored value for.
    g.setText(9, 2, QStringLiteral("15.09.2026"));  // typed: approval date
    g.setText(6, 4, QStringLiteral("P123"));        // typed: passport number
    ASSERT_TRUE(BarinanBilgileriniDoldur(yil_, 7, g));
    // One stored value can go to several cells: the name to 2,2 and 13,2, the father's name to 3,2
    // and 14,2, the address to 8,2 and 7,4. The entry date 20260910 comes out as 10.09.2026, and
    // the address keeps its blanks.
    const struct {
        int r, c;
        QString deger;
    } hucreler[] = {{2, 2, "Zeynep Arslan"},  {13, 2, "Zeynep Arslan"},       {3, 2, "Osman"},
                    {14, 2, "Osman"},         {10, 2, "0532 000 11 22"},      {11, 2, "12345678901"},
                    {7, 2, "10.09.2026"},     {4, 2, "ANTAKYA 15.03.2010"},   {15, 2, "ANTAKYA 15.03.2010"},
                    {5, 2, "T.C."},           {6, 2, "Öğrenci"},              {8, 2, "Gül  Sok.   No 5"},
                    {2, 4, "HATAY - KIRIKHAN"}, {3, 4, "CUMHURİYET"},         {4, 4, "A12 345678"},
                    {7, 4, "Gül  Sok.   No 5"}, {9, 4, "Kırıkhan Anadolu Lisesi"}, {10, 4, "10-B"},
                    {11, 4, "412"},           {9, 2, "15.09.2026"},           {6, 4, "P123"}};
    for (const auto& h : hucreler)
        EXPECT_EQ(g.text(h.r, h.c), h.deger) << h.r << "," << h.c;

    // A student without a boarding row writes nothing.
    EXPECT_FALSE(BarinanBilgileriniDoldur(yil_, 9, g));
    // The refused fill leaves the former student's values standing, so a false result does not
    // mean an empty grid; clearing is a step of its own.
    EXPECT_EQ(g.text(2, 2), "Zeynep Arslan");
    // Takes out what the fill wrote and keeps the typed approval date in 9,2.
    DoldurulanHucreleriTemizle(g);
    EXPECT_EQ(g.text(2, 2), "");
    EXPECT_EQ(g.text(9, 4), "");
    EXPECT_EQ(g.text(9, 2), "15.09.2026");

    // An empty birth place and dates print nothing: no dots of a date, no
    // " - " between an empty province and district.
    ASSERT_TRUE(BarinanBilgileriniDoldur(yil_, 3, g));
    EXPECT_EQ(g.text(4, 2), "");
    EXPECT_EQ(g.text(7, 2), "");
    EXPECT_EQ(g.text(2, 4), "");
    EXPECT_EQ(g.text(9, 4), "");  // no school number, no school name

    // The wider clearing: typed cells go as well and the labels stay. Column 4 holds both values
    // and labels such as "İSE" in 8,4, so emptying the whole column would destroy the form.
    BarinanHucreleriniTemizle(g);
    EXPECT_EQ(g.text(9, 2), "");
    EXPECT_EQ(g.text(2, 1), "ADI SOYADI :");
    EXPECT_EQ(g.text(8, 4), "İSE");
}

TEST_F(KimlikBildirimiTest, BulkGridListsBoardingStudentsByName)
{
    ogrenciler();
    grid::Grid g;
    TopluIzgarasiniKur(g);
    // Three and not four, since student 9 has no boarding row.
    ASSERT_EQ(TopluListeyiDoldur(yil_, g), 3);
    EXPECT_EQ(g.text(1, 2), "Ali Kaya");
    EXPECT_EQ(g.text(2, 2), "Mert Can");
    // Expected texts for columns 1 to 19, hence the c - 1 below. The school number is in columns 1
    // and 17, the birth date alone in 6 and with the place in 7. Column 19 is the student number,
    // which the bulk form needs to find the photo.
    const QStringList z{"412", "Zeynep Arslan", "Osman", "0532 000 11 22", "12345678901", "15.03.2010",
                        "ANTAKYA 15.03.2010", "T.C.", "Öğrenci", "Gül  Sok.   No 5", "HATAY - KIRIKHAN", "A12 345678",
                        "CUMHURİYET", "Gül  Sok.   No 5", "Kırıkhan Anadolu Lisesi", "10-B", "412", "10.09.2026", "7"};
    for (int c = 1; c <= kTopluKolon; ++c)
        EXPECT_EQ(g.text(3, c), z.at(c - 1)) << c;

    yil_.execute(QStringLiteral("DELETE FROM OgrenciKonaklik"), {}, db::FailOnError);
    // Filling again replaces the list: the three rows of the first fill must be gone, not kept
    // below an empty result.
    EXPECT_EQ(TopluListeyiDoldur(yil_, g), 0);
    EXPECT_EQ(g.maxRows(), 0);
}

TEST_F(KimlikBildirimiTest, AddressLinesAndGridFilesAreOwnerOnly)
{
    const QString yil = core::oturum().OgretimYili;
    EXPECT_FALSE(QFile::exists(AdresDosyasi()));
    // Reading a missing address file gives eight empty lines and also creates the file, as the
    // next check shows.
    EXPECT_EQ(AdresleriOku(), QStringList(8, QString()));
    ASSERT_TRUE(QFile::exists(AdresDosyasi()));
    ASSERT_TRUE(ini::writeLines(AdresDosyasi(), {"HATAY", "MERKEZ"}));  // a short file
    // Callers can count on eight lines: a file with two is filled up with six empty ones.
    EXPECT_EQ(AdresleriOku(), (QStringList{"HATAY", "MERKEZ", "", "", "", "", "", ""}));

    grid::Grid g, geri;
    BarinanIzgarasiniKur(g);
    BarinanIzgarasiniKur(geri);
    g.setText(2, 2, QStringLiteral("Zeynep Arslan"));
    g.setMaxLength(8, 2, 240);
    // Writing does not create the folder. It has to be made with makeOwnerOnlyFolder first, or the
    // write reports false.
    EXPECT_FALSE(IzgaraDosyasiYaz(g, BarinanDosyasi(yil, 7)));  // no year folder yet
    ASSERT_TRUE(sys::makeOwnerOnlyFolder(KimlikYilKlasoru(yil)));
    ASSERT_TRUE(IzgaraDosyasiYaz(g, BarinanDosyasi(yil, 7)));
    // These are Qt's permission flags, not an octal mode: 0x0070 covers the group and 0x0007 the
    // others.
    EXPECT_EQ(QFileInfo(BarinanDosyasi(yil, 7)).permissions() & 0x0077, 0);  // nothing for group and others
    EXPECT_TRUE(QFileInfo(BarinanDosyasi(yil, 7)).fileName() == "7.sp");
    EXPECT_FALSE(IzgaraDosyasiOku(geri, BarinanDosyasi(yil, 8)));
    ASSERT_TRUE(IzgaraDosyasiOku(geri, BarinanDosyasi(yil, 7)));
    EXPECT_EQ(geri.text(2, 2), "Zeynep Arslan");
    EXPECT_EQ(geri.text(2, 1), "ADI SOYADI :");

    // The student delete's call: the file goes, a missing one is no fault.
    EXPECT_TRUE(KimlikBelgesiniSil(yil, 7));
    EXPECT_FALSE(QFile::exists(BarinanDosyasi(yil, 7)));
    EXPECT_TRUE(KimlikBelgesiniSil(yil, 7));
}

// The resident grid file follows its student: a new number, to the archive
// and back; a file a former holder of the new number left is replaced, a
// student without a file moves nothing, the moved file stays owner-only.
TEST_F(KimlikBildirimiTest, ResidentGridFileGoesWithItsStudent)
{
    const QString yil = core::oturum().OgretimYili;
    // Makes the folder first because the grid writer does not. A failing ASSERT here leaves just
    // the lambda, and the test itself goes on.
    const auto yaz = [&](const KimlikBelgesiYeri& yer, const QString& ad) {
        grid::Grid g;
        BarinanIzgarasiniKur(g);
        g.setText(2, 2, ad);
        ASSERT_TRUE(sys::makeOwnerOnlyFolder(QFileInfo(BarinanDosyasi(yer)).absolutePath()));
        ASSERT_TRUE(IzgaraDosyasiYaz(g, BarinanDosyasi(yer)));
    };
    // A missing file gives "<yok>" instead of an empty text, so it cannot be mistaken for a file
    // whose name cell is empty.
    const auto oku = [&](const KimlikBelgesiYeri& yer) {
        grid::Grid g;
        BarinanIzgarasiniKur(g);
        return IzgaraDosyasiOku(g, BarinanDosyasi(yer)) ? g.text(2, 2) : QStringLiteral("<yok>");
    };
    // The third member of the place chooses the archive, which is the subfolder Arsiv of the same
    // year's folder.
    EXPECT_EQ(QFileInfo(BarinanDosyasi({yil, 70, true})).absolutePath(), KimlikYilKlasoru(yil) + "/Arsiv");
    yaz({yil, 7, false}, "Zeynep Arslan");
    yaz({yil, 17, false}, "Eski Sahibi");  // left by a student who had 17 before

    // The steps form a chain: each one starts where the one before ended, so Zeynep's file goes 7,
    // 17, archive 70, archive 71 and back to 7. The first step lands on the file with "Eski
    // Sahibi" and must replace it. Reordering the rows breaks the test.
    const struct {
        KimlikBelgesiYeri eski, yeni;
    } adimlar[] = {
        {{yil, 7, false}, {yil, 17, false}},   // a new number
        {{yil, 17, false}, {yil, 70, true}},   // to the archive under its number there
        {{yil, 70, true}, {yil, 71, true}},    // a new number inside the archive
        {{yil, 71, true}, {yil, 7, false}},    // back into the year file
    };
    for (const auto& a : adimlar) {
        QString hata;
        EXPECT_TRUE(KimlikBelgesiniTasi(a.eski, a.yeni, &hata)) << qPrintable(hata);
        EXPECT_FALSE(QFile::exists(BarinanDosyasi(a.eski))) << a.eski.no;
        EXPECT_EQ(oku(a.yeni), "Zeynep Arslan") << a.yeni.no;
        EXPECT_EQ(QFileInfo(BarinanDosyasi(a.yeni)).permissions() & 0x0077, 0);
    }
    // No yaz call has written to the archive yet, so this folder came from the move, which has to
    // give it the same narrow permissions as the file.
    EXPECT_EQ(QFileInfo(KimlikYilKlasoru(yil) + "/Arsiv").permissions() & 0x0077, 0);
    // Nothing to move: no fault, nothing made.
    EXPECT_TRUE(KimlikBelgesiniTasi({yil, 8, false}, {yil, 80, true}));
    EXPECT_FALSE(QFile::exists(BarinanDosyasi({yil, 80, true})));
    // The same place: the file stays.
    EXPECT_TRUE(KimlikBelgesiniTasi({yil, 7, false}, {yil, 7, false}));
    EXPECT_EQ(oku({yil, 7, false}), "Zeynep Arslan");
    // The archive's file is deleted with its student, the year file's stays.
    yaz({yil, 7, true}, "Arşivdeki");
    EXPECT_TRUE(KimlikBelgesiniSil(KimlikBelgesiYeri{yil, 7, true}));
    EXPECT_FALSE(QFile::exists(BarinanDosyasi({yil, 7, true})));
    // Number 7 existed in both places at once; deleting the one in the archive must not reach the
    // one in the year folder.
    EXPECT_EQ(oku({yil, 7, false}), "Zeynep Arslan");
}

// The year's folder of the forms replaced by a link to a folder elsewhere
// holding a file of the student's number: his delete and his move each
// leave it there untouched and make nothing there, and say they could not.
TEST_F(KimlikBildirimiTest, AFolderSwappedForALinkIsNeitherEmptiedNorWrittenInto)
{
    const QString yil = core::oturum().OgretimYili;
    const QString klasor = KimlikYilKlasoru(yil);
    QTemporaryDir disari;
    const QString disaridaki = disari.path() + QStringLiteral("/7.sp");
    const struct {
        const char* ne;
        std::function<bool(QString*)> yap;
    } durumlar[] = {
        {"delete", [&](QString* h) { return KimlikBelgesiniSil(KimlikBelgesiYeri{yil, 7, false}, h); }},
        {"move to the archive", [&](QString* h) { return KimlikBelgesiniTasi({yil, 7, false}, {yil, 70, true}, h); }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        // Clears the way for the link, whether a real folder or a single entry stands at the path.
        // The parent is then made, because symlink does not create it.
        QDir(klasor).removeRecursively();
        QFile::remove(klasor);
        QDir().mkpath(QFileInfo(klasor).path());
        testsupport::writeBytes(disaridaki, "disaridaki");
        ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(klasor).constData()), 0);
        QString hata;
        EXPECT_FALSE(d.yap(&hata));
        EXPECT_FALSE(hata.isEmpty());
        // Hidden entries are listed too, so a temporary file, an Arsiv folder or a 70.sp made
        // through the link would show up beside 7.sp.
        EXPECT_EQ(QDir(disari.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("7.sp")});
        EXPECT_EQ(testsupport::readBytes(disaridaki), "disaridaki");
        // Removes the link itself, not the folder behind it. Otherwise the next round's
        // removeRecursively would start on a link and could empty the outside folder.
        QFile::remove(klasor);
    }
}

// --- layouts ---

void OrnekBarinan(KimlikVerisi& k)
{
    grid::Grid& g = k.barinanG;
    const struct {
        int r, c;
        const char* metin;
    } hucreler[] = {{2, 2, "Zeynep Arslan"},   {3, 2, "Osman"},          {4, 2, "ANTAKYA 15.03.2010"},
                    {5, 2, "T.C."},            {6, 2, "Öğrenci"},        {7, 2, "10.09.2026"},
                    {8, 2, "Gül Sok. No 5 Kırıkhan"}, {9, 2, "15.09.2026"}, {10, 2, "0532 000 11 22"},
                    {11, 2, "12345678901"},    {2, 4, "HATAY - KIRIKHAN"}, {3, 4, "CUMHURİYET"},
                    {4, 4, "A12 345678"},      {7, 4, "Gül Sok. No 5"},  {9, 4, "Kırıkhan Anadolu Lisesi"},
                    {10, 4, "10-B"},           {11, 4, "412"},           {13, 2, "Zeynep Arslan"},
                    {14, 2, "Osman"},          {15, 2, "ANTAKYA 15.03.2010"}, {13, 4, "Pansiyon, Kırıkhan"},
                    {14, 4, "20.06.2027"}};
    for (const auto& h : hucreler)
        g.setText(h.r, h.c, QString::fromUtf8(h.metin));
    k.no = QStringLiteral("7");
}

// Puts a plain 60 by 80 picture where the forms look for a student's photo. The file name is the
// number padded to eight digits, so 7 becomes 00000007.JPG. The extension can vary, while the
// content is written as JPEG regardless.
void Fotograf(qint64 no, const QString& uzanti = QStringLiteral("JPG"))
{
    const QString klasor = core::OgrenciFotografYolu(0, false, QStringLiteral("N"));
    QDir().mkpath(klasor);
    QImage foto(60, 80, QImage::Format_RGB32);
    foto.fill(Qt::darkCyan);
    ASSERT_TRUE(foto.save(klasor + QStringLiteral("%1.%2").arg(no, 8, 10, QLatin1Char('0')).arg(uzanti), "JPG"));
}

// Gives the first text of a control on a page counted from 0. A control that is not on the page
// also gives an empty text, so a check for absence has to compare the list from Metinler instead.
QString Alan(rpt::Report& r, int sayfa, const char* ad) { return Metinler(r.pages().page(sayfa), ad).value(0); }

// Exports the pages as a PDF under the given name; the helper returns an error text, so an empty
// one means success.
void Pdf(rpt::Report& r, const char* ad)
{
    EXPECT_EQ(goldens::pdfToFolder(r.pages(), "KONAKLIK_GRAB_DIR", QString::fromLatin1(ad)), "");
}

TEST_F(KimlikBildirimiTest, SingleStandardFormPrintsTheScreen)
{
    KimlikVerisi k;
    k.ornekBina();
    OrnekBarinan(k);
    // The passport number in 6,4 is left empty while its date in 5,4 is set, to see how the joined
    // field prints with one part.
    k.barinanG.setText(5, 4, QStringLiteral("01.02.2025"));
    k.tur = 2;
    auto r = rpt::make<Act_BarinanlaraAitKimlikBildirimi>(k);
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(Alan(*r, 0, "txtYatOkulKon"), "X");
    EXPECT_EQ(Alan(*r, 0, "txtResOgrYurt"), "");
    EXPECT_EQ(Alan(*r, 0, "txtMevkiSempt"), "OKUL CİVARI");
    EXPECT_EQ(Alan(*r, 0, "txtBarPasaport"), "01.02.2025");  // an empty number takes the separator along
    EXPECT_EQ(Alan(*r, 0, "txtTarih"), "15.09.2026");
    EXPECT_EQ(Alan(*r, 0, "Onay22"), "Okul Müdürü");
    EXPECT_EQ(Alan(*r, 0, "Field20"), "ÖĞRENCİ");
    EXPECT_EQ(r->toolbar().tool(21)->caption, "&Kapat");
    const QString hata = goldens::check("Act_BarinanlaraAitKimlikBildirimi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    Pdf(*r, "Act_BarinanlaraAitKimlikBildirimi");

    // No kind chosen: no mark at all.
    k.tur = -1;
    r->run();
    for (const char* ad : {"txtResOgrYurt", "txtOzOgrYurt", "txtYatOkulKon", "txtYetistirmeYurdu", "txtKoyOdasi",
                           "txtResmiBina", "txtIsYeri"})
        EXPECT_EQ(Alan(*r, 0, ad), "") << ad;
}

TEST_F(KimlikBildirimiTest, SingleForm4PrintsTheBoardingHouseKindAndThePhoto)
{
    KimlikVerisi k;
    k.ornekBina();
    OrnekBarinan(k);
    k.tur = 2;
    // A lower-case jpeg extension must be found as well as the default JPG.
    Fotograf(7, QStringLiteral("jpeg"));
    auto r = rpt::make<arbarinan2>(k);
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(Alan(*r, 0, "txtYatOkulKon"), "X");
    // Compared with an empty list because Alan could not tell a control that is absent from one
    // that is blank.
    EXPECT_EQ(Metinler(r->pages().page(0), "txtMevkiSempt"), QStringList());
    EXPECT_EQ(Alan(*r, 0, "txtAlinisTarihi"), "16.09.2026");
    EXPECT_EQ(Alan(*r, 0, "txttarih2"), "15.09.2026");
    EXPECT_EQ(Alan(*r, 0, "txttckimlikno"), "12345678901");
    EXPECT_EQ(ResimSayisi(r->pages().page(0)), 1);
    const QString hata = goldens::check("arbarinan2.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    Pdf(*r, "arbarinan2");

    // No whole number in the box: an empty frame.
    k.no = QStringLiteral("");
    r->run();
    EXPECT_EQ(ResimSayisi(r->pages().page(0)), 0);
}

TEST_F(KimlikBildirimiTest, BulkForm4GivesOnePageARowAgainAtEveryRun)
{
    ogrenciler();
    KimlikVerisi k;
    k.ornekBina();
    k.tur = 2;
    ASSERT_EQ(TopluListeyiDoldur(yil_, k.topluG), 3);
    // Photos exist for students 3 and 7, which are rows 1 and 3 of the grid sorted by name, and so
    // pages 0 and 2.
    Fotograf(3);
    Fotograf(7);
    k.topluG.setText(2, 19, QString());  // Mert: no number, no photo
    auto r = rpt::make<arbarinan2Toplu>(k);
    // The second run must give three pages again, not six and not none, so both the pages and the
    // row position have to start afresh.
    for (int kez = 0; kez < 2; ++kez) {
        r->run();
        ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
        EXPECT_EQ(Alan(*r, 0, "txtAdiSoyadi"), "Ali Kaya");
        EXPECT_EQ(Alan(*r, 2, "txtAdiSoyadi"), "Zeynep Arslan");
    }
    EXPECT_EQ(ResimSayisi(r->pages().page(0)), 1);
    EXPECT_EQ(ResimSayisi(r->pages().page(1)), 0);
    EXPECT_EQ(ResimSayisi(r->pages().page(2)), 1);
    EXPECT_EQ(Alan(*r, 2, "Field20"), "Öğrenci");
    EXPECT_EQ(Alan(*r, 2, "txtGelYerinAdresi"), "Gül  Sok.   No 5");
    EXPECT_EQ(Alan(*r, 2, "txtYatOkulKon"), "X");
    // The bulk grid has no column for an approval date, so the field stays empty here although the
    // single form prints one.
    EXPECT_EQ(Alan(*r, 2, "txtTarih"), "");
    EXPECT_EQ(Alan(*r, 2, "txtAlaninAdiSoyadi"), "Hasan ÇELİK");
    const QString hata = goldens::check("arbarinan2Toplu.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    Pdf(*r, "arbarinan2Toplu");

    // The standard bulk form: the row's values, no passport, no approval date.
    auto s = rpt::make<Act_BarinanlaraAitKimlikBildirimiToplu>(k);
    s->run();
    ASSERT_EQ(s->pages().count(), 3);
    EXPECT_EQ(Alan(*s, 2, "txtNufusCuzdanNo"), "A12 345678");
    EXPECT_EQ(Alan(*s, 2, "txtBarIkametgah"), "Gül  Sok.   No 5");
    EXPECT_EQ(Alan(*s, 2, "txtBarPasaport"), "");
    EXPECT_EQ(Alan(*s, 2, "Onay11"), "Ayşe KARA");
    // This form is checked by layoutFaults under its name, where the other three compare their
    // pages with a stored text file.
    const QString standartHata = goldens::layoutFaults(QStringLiteral("Act_BarinanlaraAitKimlikBildirimiToplu"), s->pages());
    EXPECT_TRUE(standartHata.isEmpty()) << qPrintable(standartHata);
    Pdf(*s, "Act_BarinanlaraAitKimlikBildirimiToplu");

    // An empty bulk grid gives no form.
    k.topluG.setMaxRows(0);
    r->run();
    // Either no page at all or a page without the form's Label1 is accepted, since both mean that
    // no form was printed.
    EXPECT_TRUE(r->pages().count() == 0 || Metinler(r->pages().page(0), "Label1").isEmpty());
}

}  // namespace
