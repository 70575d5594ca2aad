/*
 * Checks the study-hall absence list from the stored rows to the printed pages. ETUTDEVAM rows are
 * filtered by the months of the school year and by a range of student numbers and fill a list
 * grid; the yearly sheet is built from that grid, not from the tables, so the list must be filled
 * first. One report prints the list, the other the sheet with a page for each student. Small tests
 * pin the month window, the letters, the totals text and the range boxes; the later ones read
 * texts and borders back from the finished pages and compare them with golden files or run the
 * layout check.
 */
#include "attendance/EtutDevamAylikRaporu.h"
#include "attendance/EtutDevamListesi.h"
#include "attendance/EtutDevamListesiRaporu.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/platform/report/Golden.h"
#include "tests/students/OgrenciFixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace attendance;

// The bounds are year and month only, while icinde gets a full date. Compared whole as text,
// "20240630" would come after "202406", yet 30 June is inside: the month decides. July and August
// belong to no window, and an empty date is outside.
TEST(EtutPenceresi, OkulYilininAylari)
{
    const EtutPenceresi p = EtutPenceresiOf(QStringLiteral("2023-2024"));
    EXPECT_EQ(p.bas, "202309");
    EXPECT_EQ(p.bit, "202406");
    const std::pair<const char*, bool> durumlar[] = {
        {"20230901", true}, {"20230831", false}, {"20240630", true}, {"20240701", false},
        {"20240815", false}, {"20221015", false}, {"20241015", false}, {"", false},
    };
    for (const auto& [tarih, icinde] : durumlar) {
        SCOPED_TRACE(tarih);
        EXPECT_EQ(p.icinde(QString::fromUtf8(tarih)), icinde);
    }
}

TEST(EtutTuruHarfi, SekizTurVeDigerleri)
{
    const std::pair<const char*, const char*> durumlar[] = {
        {"Y", "Y"}, {"I", "İ"}, {"R", "R"}, {"H", "H"}, {"S", "S"}, {"G", "G"}, {"N", "N"}, {"D", "D"},
        {" ", ""},  {"", ""},   {"X", ""},  {"y", ""},  {"İ", ""},
    };
    for (const auto& [saklanan, harf] : durumlar) {
        SCOPED_TRACE(saklanan);
        EXPECT_EQ(EtutTuruHarfi(QString::fromUtf8(saklanan)), QString::fromUtf8(harf));
    }
}

TEST(EtutToplamMetni, SayilarVeCizgiler)
{
    // The empty argument gives a single dash; a set of counts in which nothing was counted, as in
    // bos below, still lists every letter with its own dash.
    EXPECT_EQ(EtutToplamMetni({}), "-");
    EtutSayilari s;
    for (const char* t : {"Y", "R", "Y"})
        s.say(QString::fromLatin1(t));
    // Y, R, Y give Y:2 and R:1, so TOP. is 3. ÖZS. is 2 here, the number of Y; in the last case
    // seven entries without a Y leave it a dash.
    EXPECT_EQ(EtutToplamMetni(s), "Y:2 İ:- R:1 H:- S:- G:- N:- D:- TOP.:3 ÖZS.:2");
    EtutSayilari bos;
    bos.say(QStringLiteral(" "));  // a row of no kind counts nowhere
    EXPECT_EQ(EtutToplamMetni(bos), "Y:- İ:- R:- H:- S:- G:- N:- D:- TOP.:- ÖZS.:-");
    EtutSayilari hepsi;
    for (const char* t : {"I", "H", "S", "G", "N", "D", "D"})
        hepsi.say(QString::fromLatin1(t));
    EXPECT_EQ(EtutToplamMetni(hepsi), "Y:- İ:1 R:- H:1 S:1 G:1 N:1 D:2 TOP.:7 ÖZS.:-");
}

// An empty or blank box gives no value, which the list takes as an open end. Text that is no
// number gives 0, which is a real bound, so the two must not be mixed up.
TEST(AralikSiniri, BosVeSayi)
{
    EXPECT_FALSE(AralikSiniri("").has_value());
    EXPECT_FALSE(AralikSiniri("   ").has_value());
    EXPECT_EQ(AralikSiniri("100"), 100);
    EXPECT_EQ(AralikSiniri(" 7 "), 7);
    EXPECT_EQ(AralikSiniri("abc"), 0);  // filled, but no number
}

namespace {

// Helpers that store students and study-hall rows in yil_ and show grid lines as text, shared by
// the list, sheet and report tests below.
class EtutListesiTest : public studenttest::OgrenciFixture {
protected:
    // Without a room no OgrenciKonaklik row is made at all, and okulu is then not stored. The
    // school number is 1000 more than the boarding number, so the two cannot be mistaken for each
    // other: 100 gets 1100.
    void ogrenci(qint64 no, const char* adi, const char* soyadi, const char* oda = nullptr, qint64 okulu = 1)
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                     "VALUES (?, ?, ?, ?, '10-B')",
                     {no, 1000 + no, adi, soyadi}, db::FailOnError);
        if (oda)
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Oda_No, A_Ogr_Okul_No) VALUES (?,?,?)",
                         {no, oda, okulu}, db::FailOnError);
    }
    void etut(qint64 no, const char* tarih, int etutNo, const char* tur)
    {
        yil_.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU) "
                     "VALUES (?,?,?,'19:30',?)",
                     {no, tarih, etutNo, tur}, db::FailOnError);
    }
    // A grid line as text, columns joined by "|".
    static QString satir(const grid::Grid& g, int r)
    {
        // Grid columns count from 1. Empty cells stay as nothing between two bars, so a value in
        // the wrong column changes the text.
        QStringList l;
        for (int c = 1; c <= g.maxCols(); ++c)
            l << g.text(r, c);
        return l.join(u'|');
    }
    // Ten ETUTDEVAM rows, most of them at an edge of the list's rules; the tests count on this
    // number, so a row added here changes the expected results.
    void ornekVeri()
    {
        ogrenci(100, "Ali", "Kaya", " 101 ");
        ogrenci(150, "Can", "Er", "102");
        ogrenci(160, "Can", "Er");  // same name, no boarding row
        etut(100, "20261014", 1, "Y");
        etut(100, "20261014", 3, "I");
        etut(100, "20261014", 5, "R");
        etut(100, "20261015", 2, "Y");
        etut(100, "20270715", 1, "Y");  // July: neither listed nor counted
        etut(100, "20251015", 1, "Y");  // another school year
        etut(150, "20261014", 4, " ");  // no kind: a line, no letter, no count
        etut(160, "20261020", 1, "D");
        etut(170, "20261020", 1, "Y");  // no OgrenciGenel row
        etut(160, "20261001", 7, "H");  // period 7 has no column, still counted
    }
};

}  // namespace

TEST_F(EtutListesiTest, SatirlarToplamlarVeAralik)
{
    ornekVeri();
    grid::Grid g;
    EtutListeGridiniHazirla(g);
    EXPECT_EQ(g.headerText(12), "TOPLAM");
    // The return value counts rows read, not lines shown: all ten, including July, the other
    // school year and student 170, who has no record. The list itself gets five lines, one for
    // each student and date.
    EXPECT_EQ(EtutListesiniDoldur(yil_, {}, QStringLiteral("2026-2027"), g), 10);
    ASSERT_EQ(g.maxRows(), 5);
    // Columns 7 to 11 are periods 1 to 5. The total covers all of the student's dates in the
    // window, so Y is 2 and TOP. is 4 although this line shows three letters. The stored room "
    // 101 " comes out without its blanks.
    EXPECT_EQ(satir(g, 1), "10-B|101|Ali Kaya|1100|100|14.10.2026|Y||İ||R|Y:2 İ:1 R:1 H:- S:- G:- N:- D:- TOP.:4 ÖZS.:2");
    // Further dates of the same student leave his own columns and the total empty; the reports
    // tell from this where a student begins.
    EXPECT_EQ(satir(g, 2), "|||||15.10.2026||Y||||");
    EXPECT_EQ(satir(g, 3), "10-B|102|Can Er|1150|150|14.10.2026||||||Y:- İ:- R:- H:- S:- G:- N:- D:- TOP.:- ÖZS.:-");
    // The namesake gets a first line of its own; no boarding row, no room.
    EXPECT_EQ(satir(g, 4), "10-B||Can Er|1160|160|01.10.2026||||||Y:- İ:- R:- H:1 S:- G:- N:- D:1 TOP.:2 ÖZS.:-");
    EXPECT_EQ(satir(g, 5), "|||||20.10.2026|D|||||");

    // Fills the same grid again for each range, so lines left over from an earlier fill would show
    // up too. Column 5 is filled only on a student's first line, which gives each number once.
    const auto numaralar = [&](std::optional<qint64> bas, std::optional<qint64> bit) {
        EtutListesiniDoldur(yil_, {bas, bit}, QStringLiteral("2026-2027"), g);
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (!g.text(r, 5).isEmpty()) l << g.text(r, 5);
        return l.join(u',');
    };
    EXPECT_EQ(numaralar(100, 150), "100,150");
    EXPECT_EQ(numaralar(150, std::nullopt), "150,160");
    EXPECT_EQ(numaralar(std::nullopt, 150), "100,150");
    // Both ends are filled and no student lies between them; the result is an empty list, not an
    // error.
    EXPECT_EQ(numaralar(101, 149), "");
    EXPECT_EQ(EtutListesiniDoldur(yil_, {101, 149}, QStringLiteral("2026-2027"), g), 0);
    EXPECT_EQ(g.maxRows(), 0);
    // Rows only outside the window: rows read, nothing listed.
    EXPECT_EQ(EtutListesiniDoldur(yil_, {100, 100}, QStringLiteral("2027-2028"), g), 6);
    EXPECT_EQ(g.maxRows(), 0);
}

// Each student takes 25 rows of the sheet: a name row, then two halves, each with a row of day
// numbers above its ten months. Days 1 to 16 are in the first half, 17 and later in the second.
TEST_F(EtutListesiTest, SenelikCizelge)
{
    ogrenci(5, "Eda", "Su", "101");
    ogrenci(6, "Efe", "Ay", "101");
    etut(5, "20261016", 1, "Y");
    etut(5, "20261016", 4, "G");
    etut(5, "20261017", 2, "R");
    etut(5, "20261031", 3, "I");
    etut(5, "20270301", 5, "D");  // period 5 has no cell on the sheet
    etut(6, "20260917", 1, "N");
    grid::Grid liste, sp1;
    EtutListeGridiniHazirla(liste);
    EtutListesiniDoldur(yil_, {}, QStringLiteral("2026-2027"), liste);
    SenelikCizelgeyiKur(liste, sp1);
    // 3 leading columns and 16 days of 4 periods make 67 columns; two students of 25 rows make 50.
    ASSERT_EQ(sp1.maxCols(), 67);
    ASSERT_EQ(sp1.maxRows(), 50);
    EXPECT_EQ(sp1.text(1, 1), "Eda Su");
    EXPECT_EQ(sp1.text(1, 3), "5");
    EXPECT_EQ(sp1.text(2, 1), "GÜNLER");
    // A day's number stands over its first period, at column 4 + (day - 1) * 4 in the first half:
    // day 1 at 4, day 16 at 64. The second half counts from 17, so its last head is 32, a day no
    // month has.
    EXPECT_EQ(sp1.text(2, 4), "1");
    EXPECT_EQ(sp1.text(2, 64), "16");
    EXPECT_EQ(sp1.text(14, 4), "17");
    EXPECT_EQ(sp1.text(14, 64), "32");
    // September to June fill rows 3 to 12; row 13 parts the halves and row 25 closes the student's
    // block.
    EXPECT_EQ(sp1.text(3, 1), "EYLÜL");
    EXPECT_EQ(sp1.text(3, 2), "9");
    EXPECT_EQ(sp1.text(12, 1), "HAZİRAN");
    EXPECT_EQ(sp1.text(13, 1), "");
    EXPECT_EQ(sp1.text(25, 1), "");
    // 16 October: EKİM of the first half, columns 64-67.
    EXPECT_EQ(sp1.text(4, 1), "EKİM");
    // Day 16 starts at 4 + 15 * 4 = 64, so period 1 is column 64 and period 4 is 67.
    EXPECT_EQ(sp1.text(4, 64), "Y");
    EXPECT_EQ(sp1.text(4, 67), "G");
    // 17 October: second half, columns 4-7; 31 October: columns 60-63.
    EXPECT_EQ(sp1.text(16, 1), "EKİM");
    // Day 17 starts again at column 4, so period 2 is 5. Day 31 starts at 4 + 14 * 4 = 60, so
    // period 3 is 62.
    EXPECT_EQ(sp1.text(16, 5), "R");
    EXPECT_EQ(sp1.text(16, 62), "İ");
    // March: nothing, the entry is of period 5.
    for (int c = 4; c <= 67; ++c)
        EXPECT_EQ(sp1.text(9, c), "") << c;
    EXPECT_EQ(sp1.text(26, 1), "Efe Ay");
    // The second block starts at row 26; its September row of the second half is 14 further down,
    // row 40.
    EXPECT_EQ(sp1.text(26 + 14, 5 - 1), "N");  // 17 September, second half, period 1
}

namespace {

// Collects the texts of the fields with one name in the order of the page's items. A field
// repeated on each line thus gives one entry a line, and the tests use the index as the line
// number. Wrapped lines are joined with a blank.
QStringList Metinler(const rpt::page::Page& p, const QString& ad)
{
    QStringList l;
    for (const auto& item : p.items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad)
            l << t->lines.join(u' ');
    return l;
}

// Same filter and order as Metinler, so entry n here and entry n there are the same field.
QList<rpt::Borders> Cizgiler(const rpt::page::Page& p, const QString& ad)
{
    QList<rpt::Borders> l;
    for (const auto& item : p.items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad)
            l << t->borders;
    return l;
}

// Both golden helpers return an error text, empty on success. The checks do not stop the test, so
// a failed PDF does not hide later results.
void PdfYaz(const rpt::Report& r, const QString& ad)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(r.pages(), &b), "");
    EXPECT_EQ(goldens::pdfToFolder(r.pages(), "KONAKLIK_ATTENDANCE_PDF", ad), "");
}

}  // namespace

// Checks how the list report breaks pages and closes the borders around a student's lines. The
// grid is filled by hand, because the exact number of lines in each block decides where the page
// ends.
TEST_F(EtutListesiTest, ListeRaporuKirkIkiSatirVeBlokCizgileri)
{
    // 43 lines: student 1 on lines 1-40, student 2 on 41-43 (over the page end).
    grid::Grid g;
    EtutListeGridiniHazirla(g);
    g.setMaxRows(43);
    for (int r = 1; r <= 43; ++r) {
        // A filled name marks the first line of a block; all other lines have only a date and a
        // letter, just as EtutListesiniDoldur leaves them.
        if (r == 1 || r == 41) {
            g.setText(r, 1, QStringLiteral("9-A"));
            g.setText(r, 3, r == 1 ? QStringLiteral("Ali Kaya") : QStringLiteral("Can Er"));
            g.setText(r, 5, QString::number(r));
            g.setText(r, 12, QStringLiteral("Y:1 İ:- R:- H:- S:- G:- N:- D:- TOP.:1 ÖZS.:1"));
        }
        // The remainder keeps the day between 01 and 28, two digits wide, for any line number.
        g.setText(r, 6, QStringLiteral("%1.10.2026").arg(1 + r % 28, 2, 10, QLatin1Char('0')));
        g.setText(r, 7, QStringLiteral("Y"));
    }
    auto r = rpt::make<EtutDevamListesiRaporu>(g);
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    const QList<rpt::Borders> ilk = Cizgiler(r->pages().page(0), "Field3");
    const QList<rpt::Borders> ikinci = Cizgiler(r->pages().page(1), "Field3");
    // The second student's three lines stay together on page 2, under his
    // name: no page begins with lines of a student it does not name.
    ASSERT_EQ(ilk.size(), 40);
    ASSERT_EQ(ikinci.size(), 3);
    EXPECT_TRUE(ilk[0].top);
    // Inside a block the name column has no lines between rows, so the block looks like one tall
    // cell.
    EXPECT_FALSE(ilk[1].top);
    EXPECT_FALSE(ilk[1].bottom);
    EXPECT_TRUE(ilk[39].bottom);     // the first student's last line closes his block
    EXPECT_TRUE(ikinci[0].top);      // the second student starts page 2
    EXPECT_EQ(Metinler(r->pages().page(1), "Field3").value(0), "Can Er");
    EXPECT_TRUE(ikinci[2].bottom);   // the last line closes the list
    EXPECT_TRUE(Cizgiler(r->pages().page(0), "Field7")[5].bottom);  // other columns: every line
    EXPECT_EQ(Metinler(r->pages().page(0), "Label1"), QStringList{"ETÜT DEVAMSIZLIK LİSTESİ"});
    EXPECT_EQ(r->pages().page(0).paperSize, 9);
    const QString hata = goldens::check("Act_EtutDevamListesi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    PdfYaz(*r, QStringLiteral("Act_EtutDevamListesi"));

    // A student longer than a page is named again on the page he goes on to.
    grid::Grid uzun;
    // One block of 50 lines cannot be kept together, so the rule above cannot hold and the report
    // has to split it.
    EtutListeGridiniHazirla(uzun);
    uzun.setMaxRows(50);
    for (int s = 1; s <= 50; ++s) {
        if (s == 1) {
            uzun.setText(s, 1, QStringLiteral("9-A"));
            uzun.setText(s, 3, QStringLiteral("Ali Kaya"));
        }
        uzun.setText(s, 6, QStringLiteral("%1.10.2026").arg(1 + s % 28, 2, 10, QLatin1Char('0')));
        uzun.setText(s, 7, QStringLiteral("Y"));
    }
    auto u = rpt::make<EtutDevamListesiRaporu>(uzun);
    u->run();
    ASSERT_EQ(u->pages().count(), 2);
    // The grid line that opens page 2 has no name or class in it, so these texts can only come
    // from the report repeating them.
    EXPECT_EQ(Metinler(u->pages().page(1), "Field3").value(0), "Ali Kaya");
    EXPECT_EQ(Metinler(u->pages().page(1), "Field1").value(0), "9-A");
    EXPECT_TRUE(Cizgiler(u->pages().page(1), "Field3").value(0).top);
    // His columns are closed at page 1's foot, not left open.
    for (const char* alan : {"Field1", "Field3", "Field5"})
        EXPECT_TRUE(Cizgiler(u->pages().page(0), alan).constLast().bottom) << alan;
    const QString uzunHata = goldens::layoutFaults(QStringLiteral("Act_EtutDevamListesi"), u->pages());
    EXPECT_TRUE(uzunHata.isEmpty()) << qPrintable(uzunHata);
}

// Follows two students from the stored rows through list and sheet to one page each, and checks
// that each letter lands in the right cell.
TEST_F(EtutListesiTest, AylikRaporOgrenciBasinaSayfa)
{
    okul(yil_, 1, QStringLiteral("Atatürk Anadolu Lisesi"));
    ogrenci(5, "Eda", "Su", "101", 1);
    ogrenci(6, "Efe", "Ay", "102", 9);  // school 9 has no row: its number shows
    etut(5, "20261016", 1, "Y");
    etut(5, "20261017", 2, "R");
    etut(5, "20261031", 3, "I");
    etut(6, "20270420", 4, "G");
    grid::Grid liste, sp1;
    EtutListeGridiniHazirla(liste);
    EtutListesiniDoldur(yil_, {}, QStringLiteral("2026-2027"), liste);
    SenelikCizelgeyiKur(liste, sp1);
    // The database goes in beside the sheet: school 1 is printed by its stored name, while a
    // number without a school row is printed as it is.
    auto r = rpt::make<EtutDevamAylikRaporu>(sp1, yil_);
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    const auto& p1 = r->pages().page(0);
    const auto& p2 = r->pages().page(1);
    EXPECT_EQ(p1.orientation, 2);
    EXPECT_EQ(Metinler(p1, "txtOgrAdi"), QStringList{"Eda Su"});
    EXPECT_EQ(Metinler(p1, "txtOgrOkulu"), QStringList{"Atatürk Anadolu Lisesi"});
    EXPECT_EQ(Metinler(p1, "txtKonaklikNo"), QStringList{"5"});
    EXPECT_EQ(Metinler(p1, "txtOgrSinifi"), QStringList{"10-B"});
    EXPECT_EQ(Metinler(p1, "txtOgrOkulNo"), QStringList{"1005"});
    EXPECT_EQ(Metinler(p2, "txtOgrAdi"), QStringList{"Efe Ay"});
    EXPECT_EQ(Metinler(p2, "txtOgrOkulu"), QStringList{"9"});
    // Two tables of ten months a page; the second headed 17..31 and "AÇIKLAMA".
    EXPECT_EQ(Metinler(p1, "txtAyAdi").size(), 20);
    EXPECT_EQ(Metinler(p1, "gun1"), (QStringList{"1", "17"}));
    EXPECT_EQ(Metinler(p1, "gun15"), (QStringList{"15", "31"}));
    EXPECT_EQ(Metinler(p1, "gun16"), (QStringList{"16", "AÇIKLAMA"}));
    // The fields are named by two digits for the day column and one for the period, so a161 is
    // column 16, period 1. In the second table that column is the note, txtAck.
    EXPECT_EQ(Metinler(p1, "a161").size(), 10);  // day column 16 in the first table only
    EXPECT_EQ(Metinler(p1, "txtAck").size(), 10);
    EXPECT_EQ(Metinler(p1, "a161")[1], "Y");     // 16 October
    // The second table's months follow the first's ten, so October is entry 10 + 1 = 11. Its day
    // columns start at 17: 17 October is column 01, 31 October column 15.
    EXPECT_EQ(Metinler(p1, "a012")[11], "R");    // 17 October
    EXPECT_EQ(Metinler(p1, "a153")[11], "İ");    // 31 October
    // 20 April is the fourth day column of the second table, and April is the eighth month from
    // September: entry 10 + 7 = 17.
    EXPECT_EQ(Metinler(p2, "a044")[17], "G");    // 20 April, second table
    const QString hata = goldens::check("Act_EtutDevamListesi_Aylik.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    PdfYaz(*r, QStringLiteral("Act_EtutDevamListesi_Aylik"));
}

// A full dormitory's study-hall year: 45 students with 1 to 9 days each,
// so student blocks of every size meet the page feet. The list runs over
// several pages, each page beginning with a named student whose block
// columns are closed above and at the page's foot; the yearly sheet gives
// a page to each student. Both pass the page check on every page.
TEST_F(EtutListesiTest, AFullDormitoryOverManyPages)
{
    okul(yil_, 1, QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi"));
    const char* adlar[] = {"Zeynep", "Ali", "Can", "Elif", "Mehmet", "Ayşe", "Ömer", "Gül", "İsmail"};
    const char* soyadlar[] = {"Öztürk", "Kaya", "Şahin", "Yıldırım", "Çelik", "Aydın", "Güneş"};
    const char* turler[] = {"Y", "I", "R", "H", "S", "G", "N", "D"};
    // Nine first names and seven surnames repeat as a pair only after 63 students, so all 45 full
    // names differ.
    for (int i = 0; i < 45; ++i) {
        const qint64 no = 300 + i;
        ogrenci(no, adlar[i % 9], soyadlar[i % 7], "101");
        // As 4 and 9 share no factor, every nine students in a row get each length from 1 to 9
        // once: 1, 5, 9, 4 and so on. Five such rounds of 45 lines make 225 lines.
        const int gunler = 1 + (i * 4) % 9;
        for (int g = 0; g < gunler; ++g) {
            // At most nine days, three apart, end on 25 October, so each date is real and inside
            // the window. The byte array is kept in a variable because etut gets a pointer into
            // it.
            const QByteArray tarih = QStringLiteral("202610%1").arg(1 + g * 3, 2, 10, QLatin1Char('0')).toLatin1();
            // Periods stay within the five columns of the list, and the kinds run through all
            // eight.
            etut(no, tarih.constData(), 1 + (i + g) % 5, turler[(i + g) % 8]);
        }
    }
    grid::Grid liste, sp1;
    EtutListeGridiniHazirla(liste);
    EtutListesiniDoldur(yil_, {}, QStringLiteral("2026-2027"), liste);
    auto r = rpt::make<EtutDevamListesiRaporu>(liste);
    r->run();
    // Without several pages the loop below would prove little about page breaks, so the test stops
    // here if there are fewer than three.
    ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
    for (int p = 0; p < r->pages().count(); ++p) {
        EXPECT_FALSE(Metinler(r->pages().page(p), "Field3").value(0).isEmpty()) << "page " << p + 1;
        for (const char* alan : {"Field1", "Field3", "Field5"}) {
            const QList<rpt::Borders> c = Cizgiler(r->pages().page(p), alan);
            // constFirst and constLast need at least one entry, so an empty list must stop the
            // test before they are called.
            ASSERT_FALSE(c.isEmpty());
            EXPECT_TRUE(c.constFirst().top) << "page " << p + 1 << ' ' << alan;
            EXPECT_TRUE(c.constLast().bottom) << "page " << p + 1 << ' ' << alan;
        }
    }
    QString hata = goldens::layoutFaults(QStringLiteral("Act_EtutDevamListesi"), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);

    SenelikCizelgeyiKur(liste, sp1);
    auto a = rpt::make<EtutDevamAylikRaporu>(sp1, yil_);
    a->run();
    ASSERT_EQ(a->pages().count(), 45) << qPrintable(a->lastError());
    // Pages follow the boarding numbers: the last of the 45, index 44, is 300 + 44.
    EXPECT_EQ(Metinler(a->pages().page(44), "txtKonaklikNo"), QStringList{"344"});
    hata = goldens::layoutFaults(QStringLiteral("Act_EtutDevamListesi_Aylik"), a->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
}
