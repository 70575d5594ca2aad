/*
 * Checks the list of study-hall absences between two dates, from its small text functions up to
 * the printed pages. Table-driven tests cover the kind filter, the captions and the date bounds
 * without a database. The scan test writes students and absences into the year database and reads
 * back one row per absence. The two report tests fill a grid by hand instead, run the report and
 * look up named texts on its pages. Both also write the approval blocks of the shared
 * core::oturum() object, so each blanks them first.
 */
#include "attendance/EtutTarihlerArasi.h"
#include "attendance/EtutTarihlerArasiRaporu.h"
#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/platform/report/Golden.h"
#include "tests/students/OgrenciFixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace attendance;

// The comma-joined result fixes both the kinds and their order: Y, then R, then I. Ticking all
// three boxes gives the same empty list as ticking none.
TEST(EtutSecilenTurler, KutuTablosu)
{
    struct Durum {
        bool yok, raporlu, izinli, tumu;
        const char* turler;
    };
    const Durum durumlar[] = {
        {true, false, false, false, "Y"},     {true, true, false, false, "Y,R"},
        {true, false, true, false, "Y,I"},    {false, true, false, false, "R"},
        {false, true, true, false, "R,I"},    {false, false, true, false, "I"},
        {true, true, true, false, ""},        {false, false, false, false, ""},
        {true, false, false, true, ""},  // "Tümü" wins whatever the others show
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.turler);
        EXPECT_EQ(EtutSecilenTurler({d.yok, d.raporlu, d.izinli, d.tumu}).join(u','), QString::fromLatin1(d.turler));
    }
}

TEST(EtutTurMetni, UcTurVeDigerleri)
{
    EXPECT_EQ(EtutTurMetni("Y"), "Yok");
    EXPECT_EQ(EtutTurMetni("R"), "Rap");
    EXPECT_EQ(EtutTurMetni("I"), "İzn");
    for (const char* t : {"H", "S", "G", "N", "D", " ", ""})
        EXPECT_EQ(EtutTurMetni(QString::fromLatin1(t)), "") << t;
}

// Typed dates come back as yyyymmdd text. An empty start becomes 19700101 and an empty end becomes
// today. Both bounds are filled in even when there is an error message, and equal dates are a
// valid range of one day.
TEST(EtutTarihSinirlari, BosKutularVeSira)
{
    // A fixed today keeps the table independent of the clock. It also decides the last row: start
    // 20270315 lies after the defaulted end 20270310, so the message speaks of today and not of an
    // end date nobody typed.
    const QDate bugun(2027, 3, 10);
    struct Durum {
        const char* bas;
        const char* bit;
        const char* ilk;
        const char* son;
        const char* hata;  // start of the message; "" none
    };
    const Durum durumlar[] = {
        {"__.__.____", "__.__.____", "19700101", "20270310", ""},
        {"", "", "19700101", "20270310", ""},
        {"01.10.2026", "__.__.____", "20261001", "20270310", ""},
        {"__.__.____", "15.10.2026", "19700101", "20261015", ""},
        {"15.10.2026", "15.10.2026", "20261015", "20261015", ""},
        {"16.10.2026", "15.10.2026", "20261016", "20261015", "Başlama Tarihi Bitiş Tarihinden sonra olamaz."},
        {"15.03.2027", "__.__.____", "20270315", "20270310", "Başlama Tarihi bugünden sonra olamaz."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.bas + std::string(" ") + d.bit);
        const EtutTarihSinirlari s = EtutTarihSinirlariOf(QString::fromUtf8(d.bas), QString::fromUtf8(d.bit), bugun);
        EXPECT_EQ(s.ilk, d.ilk);
        EXPECT_EQ(s.son, d.son);
        if (*d.hata == 0) {
            EXPECT_TRUE(s.hata.isEmpty()) << s.hata.toStdString();
        } else {
            // Only the beginning is compared, so text may follow the sentence without failing the
            // test.
            EXPECT_TRUE(s.hata.startsWith(QString::fromUtf8(d.hata))) << s.hata.toStdString();
        }
    }
}

namespace {

class EtutTarihTest : public studenttest::OgrenciFixture {
protected:
    // The school number is derived as 500 + no, so student 4 has 504. Passing yerlesik = false
    // leaves out the OgrenciKonaklik row, which is what makes a student count as not placed.
    void ogrenci(db::Database& v, qint64 no, const char* adi, bool yerlesik = true)
    {
        // Surname and class are stored with blanks around them on purpose: the scan test expects
        // "Öztürk" and "11-C", so it fails if the trimming is lost.
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                  "VALUES (?, ?, ?, ' Öztürk ', ' 11-C ')",
                  {no, 500 + no, adi}, db::FailOnError);
        if (yerlesik)
            v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Oda_No) VALUES (?, '101')", {no},
                      db::FailOnError);
    }
    // The date goes in as yyyymmdd text, the same form the scan takes for its bounds.
    void etut(db::Database& v, qint64 no, const char* tarih, int etutNo, const char* tur)
    {
        v.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTDEVAMSIZLIKTURU) VALUES (?,?,?,?)",
                  {no, tarih, etutNo, tur}, db::FailOnError);
    }
};

}  // namespace

// Rows come out by student number and then by date, whatever the order of insertion. Up to
// 20261231 student 4 has three rows and student 9 has one, which makes four; the row of 20270105
// is too late and student 6 is not placed.
TEST_F(EtutTarihTest, OgrenciBasinaSatirlarTurlerVeAralik)
{
    // Student 9 is inserted before 4, so a scan that merely kept the insertion order would fail.
    ogrenci(yil_, 9, "Zeki");
    ogrenci(yil_, 4, "Ayşe");
    ogrenci(yil_, 6, "Yok", false);  // not placed: not listed
    etut(yil_, 9, "20261020", 2, "R");
    etut(yil_, 4, "20261105", 1, "I");
    etut(yil_, 4, "20261014", 3, "Y");
    etut(yil_, 4, "20261014", 1, "G");
    etut(yil_, 4, "20270105", 1, "Y");
    etut(yil_, 6, "20261014", 1, "Y");
    // The default selection lets every kind through: the G row of student 4 is among the four rows
    // although G has no box of its own.
    const EtutTurSecimi tumu;

    auto s = EtutTarihlerArasiTara(yil_, {}, tumu, "19700101", "20261231");
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[0].sec, "1");
    EXPECT_EQ(s[0].konaklikNo, "4");
    EXPECT_EQ(s[0].okulNo, "504");
    EXPECT_EQ(s[0].adi, "Ayşe");
    EXPECT_EQ(s[0].soyadi, "Öztürk");
    EXPECT_EQ(s[0].tarih, "14.10.2026");
    EXPECT_EQ(s[0].sinif, "11-C");
    EXPECT_EQ(s[1].tarih, "14.10.2026");
    // The tick is set on each row, also on those without student values, because the report picks
    // its lines row by row.
    EXPECT_EQ(s[1].sec, "1");
    EXPECT_EQ(s[1].konaklikNo, "");   // later rows carry no student values...
    EXPECT_EQ(s[1].sinif, "11-C");    // ...but the class
    EXPECT_EQ(s[2].tarih, "05.11.2026");
    EXPECT_EQ(s[2].etut, "1");
    EXPECT_EQ(s[2].tur, "İzn");
    EXPECT_EQ(s[3].konaklikNo, "9");
    EXPECT_EQ(s[3].tur, "Rap");

    // The same day in both bounds; kinds; the range.
    EXPECT_EQ(EtutTarihlerArasiTara(yil_, {}, tumu, "20261014", "20261014").size(), 2);
    // With only Y ticked, student 4's rows of 14.10.2026 and 05.01.2027 remain. Student 6 also has
    // a Y row, but is still left out as not placed.
    s = EtutTarihlerArasiTara(yil_, {}, {true, false, false, false}, "19700101", "20271231");
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].tur, "Yok");
    EXPECT_EQ(s[1].tarih, "05.01.2027");
    EXPECT_EQ(EtutTarihlerArasiTara(yil_, {}, {false, true, true, false}, "19700101", "20271231").size(), 2);
    // The range 5 to 9 takes in student 9 only: 4 lies below it and 6 is not placed.
    s = EtutTarihlerArasiTara(yil_, {5, 9}, tumu, "19700101", "20271231");
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].konaklikNo, "9");
    // std::nullopt leaves the upper end open, so this asks for students from 10 upwards, and there
    // are none.
    EXPECT_TRUE(EtutTarihlerArasiTara(yil_, {10, std::nullopt}, tumu, "19700101", "20271231").isEmpty());
}

namespace {

// Gives the texts of all items named ad in the order the page holds them, with the lines of a
// wrapped text joined by a blank. Items of other kinds are skipped, and a name that is not on the
// page gives an empty list.
QStringList Metinler(const rpt::page::Page& p, const QString& ad)
{
    QStringList l;
    for (const auto& item : p.items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad)
            l << t->lines.join(u' ');
    return l;
}

}  // namespace

TEST_F(EtutTarihTest, RaporYalnizIsaretliSatirlarVeSayfaNumarasi)
{
    // The session object outlives a single test, so approval names left by another test would be
    // printed here and upset the golden dump.
    core::Oturum& o = core::oturum();
    for (auto& blok : o.OnayBloklari)
        blok.fill(QString());
    o.OnayBloklari[1] = {QStringLiteral("Belletmen Öğretmen"), QStringLiteral("Hasan Yılmaz"), QString()};
    // 20 students of 2 rows; rows 3 and 4 (student 2) and row 6 unticked.
    grid::Grid g;
    g.setMaxCols(9);
    g.setMaxRows(40);
    for (int r = 1; r <= 40; ++r) {
        // The first column is the tick; only rows holding "1" are expected on paper.
        g.setText(r, 1, r == 3 || r == 4 || r == 6 ? "0" : "1");
        // Odd rows open a student and even rows continue it: row 5 gives n = 3, and row 6 leaves
        // columns 2 to 5 empty.
        if (r % 2 == 1) {
            const int n = (r + 1) / 2;
            g.setText(r, 2, QString::number(n));
            g.setText(r, 3, QString::number(500 + n));
            g.setText(r, 4, QStringLiteral("Ad%1").arg(n));
            g.setText(r, 5, QStringLiteral("Öztürk"));
        }
        g.setText(r, 6, QStringLiteral("%1.10.2026").arg(10 + r % 2));
        g.setText(r, 7, QString::number(1 + r % 5));
        g.setText(r, 8, r % 2 ? "Yok" : "İzn");
        g.setText(r, 9, QStringLiteral("11-C"));
    }
    // The end date is an unfilled mask, so the title checked below names the start date alone.
    auto r = rpt::make<EtutTarihlerArasiRaporu>(g, QStringLiteral("01.10.2026"), QStringLiteral("__.__.____"),
                                                QStringLiteral("2026-2027"), QStringLiteral("20.10.2026"));
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    EXPECT_EQ(r->pages().page(0).paperSize, 1);
    // Collected over all pages, to show that the line numbers run on instead of starting again on
    // page 2.
    QStringList siralar, numaralar;
    for (int p = 0; p < r->pages().count(); ++p) {
        const auto& sayfa = r->pages().page(p);
        siralar += Metinler(sayfa, "s1");
        numaralar += Metinler(sayfa, "s2");
        EXPECT_EQ(Metinler(sayfa, "f7"), QStringList{QString::number(p + 1)});
        EXPECT_EQ(Metinler(sayfa, "f5"), QStringList{"2026-2027"});
        // A student's lines stay on one page: each page begins with a line
        // carrying the number and the name, never with a later, nameless one.
        EXPECT_FALSE(Metinler(sayfa, "s2").value(0).isEmpty()) << "sayfa " << p + 1;
        EXPECT_FALSE(Metinler(sayfa, "s3").value(0).trimmed().isEmpty()) << "sayfa " << p + 1;
        EXPECT_EQ(Metinler(sayfa, "f6"), QStringList{"20.10.2026"});
        EXPECT_EQ(Metinler(sayfa, "Onay11"), QStringList{"Belletmen Öğretmen"});
        EXPECT_EQ(Metinler(sayfa, "Label1"),
                  QStringList{"01.10.2026 TARİHLERİ ARASINDA ETÜT DEVAMSIZLIK KAYDI BULUNAN ÖĞRENCİLER"});
    }
    // 40 grid rows less the three unticked ones.
    ASSERT_EQ(siralar.size(), 37);
    EXPECT_EQ(siralar.first().trimmed(), "1");
    // The last number is 37 and not 40, so the printed lines are numbered, not the grid rows.
    EXPECT_EQ(siralar.last().trimmed(), "37");
    // Both rows of student 2 are unticked, so the number must not appear. The list compares whole
    // texts, so "12" or "20" does not count as a match.
    EXPECT_FALSE(numaralar.contains("2"));
    const QString hata = goldens::check("ar_tarihler_arasi_etuddevamsizlik.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    QBuffer b;
    // The buffer must be open for writing before the PDF export can put anything into it.
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(r->pages(), &b), "");
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_ATTENDANCE_PDF", QStringLiteral("ar_tarihler_arasi_etuddevamsizlik")), "");
}

// A full dormitory: 60 students of 1 to 6 lines each over several pages.
// Every page begins with a named student's first line and carries its
// header and approval lines; the page check passes on every page.
TEST_F(EtutTarihTest, TamYurtBirkacSayfayaYayilir)
{
    core::Oturum& o = core::oturum();
    for (auto& blok : o.OnayBloklari)
        blok.fill(QString());
    o.OnayBloklari[1] = {QStringLiteral("Belletmen Öğretmen"), QStringLiteral("Hasan Yılmaz"), QString()};
    grid::Grid g;
    g.setMaxCols(9);
    int r = 0;
    for (int n = 1; n <= 60; ++n) {
        // Any six consecutive students get each length from 1 to 6 once: n = 1 gives 6 lines, n =
        // 2 gives 5, n = 6 gives 1. That is 21 lines per six students and 210 in all.
        const int satirSayisi = 1 + (n * 5) % 6;
        for (int k = 0; k < satirSayisi; ++k) {
            // The grid grows by one row just before that row is filled, so r ends as the total
            // number of rows, which the last count relies on.
            g.setMaxRows(++r);
            g.setText(r, 1, "1");
            if (k == 0) {
                g.setText(r, 2, QString::number(n));
                g.setText(r, 3, QString::number(500 + n));
                g.setText(r, 4, QStringLiteral("Mehmet Ali %1").arg(n));
                g.setText(r, 5, QStringLiteral("Karadenizli"));
            }
            g.setText(r, 6, QStringLiteral("%1.10.2026").arg(10 + k));
            g.setText(r, 7, QString::number(1 + (n + k) % 5));
            g.setText(r, 8, (n + k) % 2 ? "Yok" : "İzn");
            g.setText(r, 9, QStringLiteral("11-C"));
        }
    }
    auto rapor = rpt::make<EtutTarihlerArasiRaporu>(g, QStringLiteral("01.10.2026"), QStringLiteral("31.10.2026"),
                                                    QStringLiteral("2026-2027"), QStringLiteral("20.10.2026"));
    rapor->run();
    ASSERT_GE(rapor->pages().count(), 3) << qPrintable(rapor->lastError());
    int satirlar = 0;
    for (int p = 0; p < rapor->pages().count(); ++p) {
        const auto& sayfa = rapor->pages().page(p);
        // value(0) gives an empty text when the page has no such item, so a page without lines
        // fails here instead of reading past the list.
        EXPECT_FALSE(Metinler(sayfa, "s2").value(0).isEmpty()) << "sayfa " << p + 1;
        EXPECT_EQ(Metinler(sayfa, "f7"), QStringList{QString::number(p + 1)});
        EXPECT_EQ(Metinler(sayfa, "Onay11"), QStringList{"Belletmen Öğretmen"});
        satirlar += int(Metinler(sayfa, "s1").size());
    }
    // The lines of all pages add up to the grid rows, so a row dropped or printed twice at a page
    // break shows up here.
    EXPECT_EQ(satirlar, r);
    const QString hata = goldens::layoutFaults(QStringLiteral("ar_tarihler_arasi_etuddevamsizlik"), rapor->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
}

// Eight digits get their dots and a dotted date passes unchanged. An impossible date or a text
// that is too short gives an empty text, not an error.
TEST(ListeTarihiMetni, SekizVeOnHane)
{
    EXPECT_EQ(ListeTarihiMetni("25072001"), "25.07.2001");
    EXPECT_EQ(ListeTarihiMetni("25.07.2001"), "25.07.2001");
    EXPECT_EQ(ListeTarihiMetni("32.13.2001"), "");
    EXPECT_EQ(ListeTarihiMetni("2507"), "");
}
