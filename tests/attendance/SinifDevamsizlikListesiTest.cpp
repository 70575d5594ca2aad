// The class attendance list: which classes and students it lists, and the
// counts of one student over the whole school year.

#include "attendance/SinifDevamsizlikListesi.h"
#include "core/VeriDosyalari.h"
#include "tests/students/OgrenciFixture.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

using namespace attendance;

// Slots are numbered from 1, so {5, u'E'} lands at index 4, and each sira must lie between 1 and
// uzunluk. A month takes 31 slots starting with September, so slot 372 (12 x 31) is 31 August and
// the default length of 374 reaches just past it.
QString gunDizisi(std::initializer_list<std::pair<int, QChar>> kodlar, int uzunluk = 374)
{
    QString s(uzunluk, u' ');
    for (auto [sira, kod] : kodlar) s[sira - 1] = kod;
    return s;
}

class SinifDevamsizlikListesiTest : public studenttest::OgrenciFixture {
protected:
    // The class and the two carried-over values are QVariants so that a test can leave them
    // invalid and store Null, which is a different case from an empty text or a 0.
    void ogrenci(qint64 no, const QVariant& sinif, const QString& ad, const QString& soyad, int okulNo,
                 const QVariant& ozursuz = QVariant(), const QVariant& ozurlu = QVariant())
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                     "Ogr_Onceki_Ozursuz, Ogr_Onceki_Ozurlu) VALUES (?,?,?,?,?,?,?)",
                     {no, okulNo, ad, soyad, db::Value::fromVariant(sinif), db::Value::fromVariant(ozursuz),
                      db::Value::fromVariant(ozurlu)},
                     db::FailOnError);
    }
    // The roll-call row is separate from the general row, so a test can create a student who has
    // one without the other. With oglen left out, the noon string is Null.
    void devam(qint64 no, const QVariant& sabah, const QVariant& oglen = QVariant())
    {
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                     {no, db::Value::fromVariant(sabah), db::Value::fromVariant(oglen)}, db::FailOnError);
    }
};

// The line of one student as the list counts it, by column number (1-based).
QStringList satiri(db::Database& v, int ogrenciSatiri, qint64 no, Gun gun)
{
    // Row numbers and student numbers go in as parallel lists. With one entry in each, exactly one
    // line is expected back.
    const QList<QStringList> l = SinifDevamListesi(v, {ogrenciSatiri}, {no}, gun, QStringLiteral("2026-2027"));
    // An empty cell is put in front because the list's cells start at index 0 while the column
    // constants start at 1. Any result other than one line becomes an empty list, which can be
    // told from a real line by its size.
    return l.size() == 1 ? QStringList{QString()} + l[0] : QStringList();
}

// Expected cells by column; every other count column must be empty.
using Beklenen = std::map<int, QString>;

TEST_F(SinifDevamsizlikListesiTest, CountsEachKindOverTheWholeYear)
{
    struct Durum {
        const char* ad;
        QVariant sabah;
        Beklenen beklenen;
    };
    // A capital adds 1 and its small letter 0.5. In "every kind once" eight kinds have both
    // letters and reach 1.5 each, 12 together; D and G occur only as capitals and add 1 each,
    // which makes the total 14.
    const Durum durumlar[] = {
        {"three D and one d", gunDizisi({{1, u'D'}, {40, u'D'}, {100, u'D'}, {200, u'd'}}),
         {{kDevamsiz, "3.5"}, {kToplam, "3.5"}}},
        {"home leave only", gunDizisi({{5, u'E'}, {6, u'E'}}), {{kEvci, "2"}, {kToplam, "2"}}},
        {"g twice is one late", gunDizisi({{5, u'g'}, {6, u'g'}}), {{kGec, "1"}, {kToplam, "1"}}},
        {"g once is a half", gunDizisi({{5, u'g'}}), {{kGec, "0.5"}, {kToplam, "0.5"}}},
        {"Y y I ı count nothing", gunDizisi({{1, u'Y'}, {2, u'y'}, {3, u'I'}, {4, u'\u0131'}, {5, u'X'}}), {}},
        {"every kind once",
         gunDizisi({{1, u'D'}, {2, u'R'}, {3, u'\u0130'}, {4, u'G'}, {5, u'N'}, {6, u'C'}, {7, u'S'}, {8, u'F'},
                    {9, u'M'}, {10, u'E'}, {11, u'r'}, {12, u'i'}, {13, u'n'}, {14, u'c'}, {15, u's'}, {16, u'f'},
                    {17, u'm'}, {18, u'e'}}),
         {{kDevamsiz, "1"}, {kRaporlu, "1.5"}, {kIzinli, "1.5"}, {kGec, "1"}, {kNobetci, "1.5"},
          {kCezali, "1.5"}, {kSevkli, "1.5"}, {kFaaliyet, "1.5"}, {kMazeret, "1.5"}, {kEvci, "1.5"},
          {kToplam, "14"}}},
        {"31 August counts", gunDizisi({{372, u'D'}}), {{kDevamsiz, "1"}, {kToplam, "1"}}},
        {"impossible dates count", gunDizisi({{155, u'R'}, {93, u'R'}}), {{kRaporlu, "2"}, {kToplam, "2"}}},
        {"short string ends early", gunDizisi({{200, u'D'}}, 200), {{kDevamsiz, "1"}, {kToplam, "1"}}},
        {"Null day-string", QVariant(), {}},
    };
    qint64 no = 1;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // All cases share one database within this test, so each gets a student number of its own
        // and no rows have to be removed between them.
        ogrenci(no, "9-A", "Ad", "Soyad", int(no));
        // The "Null day-string" case still gets a roll-call row here, only with a Null D_Sabah. A
        // student with no row at all is tested separately below.
        devam(no, d.sabah);
        const QStringList satir = satiri(yil_, 7, no, Gun::Sabah);
        // The size must be right before the loop indexes by column number; the extra one is the
        // empty cell that satiri puts in front.
        ASSERT_EQ(satir.size(), kSinifListeKolonSayisi + 1);
        for (int c = 1; c <= kSinifListeKolonSayisi; ++c) {
            // This column carries the row number handed in, not a count, so it is checked after
            // the loop.
            if (c == kOgrenciSatiri) continue;
            // Comparing the columns missing from the map as well catches a code that is counted
            // under a second kind, and a zero that is printed as "0" instead of left empty.
            EXPECT_EQ(satir[c], d.beklenen.count(c) ? d.beklenen.at(c) : QString()) << "column " << c;
        }
        EXPECT_EQ(satir[kOgrenciSatiri], "7");
        ++no;
    }
}

TEST_F(SinifDevamsizlikListesiTest, ReadsTheChosenRollCallAndCarriedOverValues)
{
    ogrenci(1, "9-A", "Ali", "Kaya", 10, 4, 2);
    // The two strings give different sums, 0.5 for the morning and 2 for noon, so reading the
    // wrong one cannot go unnoticed.
    devam(1, gunDizisi({{1, u'd'}}), gunDizisi({{1, u'D'}, {2, u'D'}}));
    const QStringList sabah = satiri(yil_, 1, 1, Gun::Sabah);
    EXPECT_EQ(sabah[kDevamsiz], "0.5");
    EXPECT_EQ(sabah[kOncekiOzursuz], "4");
    EXPECT_EQ(sabah[kOncekiOzurlu], "2");
    EXPECT_EQ(sabah[kToplam], "0.5");  // carried-over values are not in the total
    EXPECT_EQ(satiri(yil_, 1, 1, Gun::Oglen).value(kDevamsiz), "2");

    // No general row and no roll-call row: every cell empty, never "0".
    const QStringList yok = satiri(yil_, 2, 99, Gun::Sabah);
    ASSERT_EQ(yok.size(), kSinifListeKolonSayisi + 1);
    EXPECT_EQ(yok[kOgrenciSatiri], "2");
    for (int c = 1; c < kOgrenciSatiri; ++c) EXPECT_EQ(yok[c], QString()) << c;
}

TEST_F(SinifDevamsizlikListesiTest, ListsTheStudentsOfTheTickedClassesInOrder)
{
    // The school numbers run against the order of insertion, and the two students of 9-A swap
    // places between first name and surname, so each sort order gives a result of its own.
    ogrenci(1, "10-B", "Can", "Ak", 3);
    ogrenci(2, "9-A", "Ayşe", "Zor", 2);
    ogrenci(3, "9-A", "Zeki", "Bal", 1);
    ogrenci(4, QVariant(), "Boş", "Sınıf", 4);
    ogrenci(5, "", "Düz", "Boş", 5);
    ogrenci(6, "O'Neil", "Tek", "Tırnak", 6);

    QStringList siniflar = SinifDevamSiniflari(yil_);
    // Sorted here so that the check covers which classes are returned, not the order in which they
    // come.
    siniflar.sort();
    // A Null class and the empty class are two rows, both shown empty.
    EXPECT_EQ(siniflar, QStringList({"", "", "10-B", "9-A", "O'Neil"}));

    auto adlar = [&](const QStringList& s, SinifSiralama sira) {
        QStringList a;
        for (const SinifOgrencisi& o : SinifDevamOgrencileri(yil_, s, sira)) a << o.adSoyad;
        return a;
    };
    // The class ranks before the number: Can Ak has the highest number of the three, and 10-B was
    // ticked second, yet he leads because "10-B" sorts before "9-A" as text. Within 9-A, number 1
    // precedes number 2.
    EXPECT_EQ(adlar({"9-A", "10-B"}, SinifSiralama::Numara), QStringList({"Can Ak", "Zeki Bal", "Ayşe Zor"}));
    EXPECT_EQ(adlar({"9-A"}, SinifSiralama::Ad), QStringList({"Ayşe Zor", "Zeki Bal"}));
    EXPECT_EQ(adlar({"9-A"}, SinifSiralama::Soyad), QStringList({"Zeki Bal", "Ayşe Zor"}));
    // The empty class text lists the empty class, not the Null one; a quote
    // in a class text is matched, not spliced.
    EXPECT_EQ(adlar({""}, SinifSiralama::Numara), QStringList({"Düz Boş"}));
    EXPECT_EQ(adlar({"O'Neil"}, SinifSiralama::Numara), QStringList({"Tek Tırnak"}));
    EXPECT_TRUE(adlar({}, SinifSiralama::Numara).isEmpty());

    const auto ogr = SinifDevamOgrencileri(yil_, {"10-B"}, SinifSiralama::Numara);
    ASSERT_EQ(ogr.size(), 1u);
    // The last member is the Ogr_Konaklik_No, 1, and not the school number, which is 3 for this
    // student.
    EXPECT_EQ(ogr[0], (SinifOgrencisi{"Can Ak", "10-B", 1}));
}

TEST_F(SinifDevamsizlikListesiTest, ListingAndCountingWriteNothing)
{
    ogrenci(1, "9-A", "Ali", "Kaya", 10, 4, 2);
    devam(1, gunDizisi({{1, u'D'}}));
    // The fixture's connection is closed first, so that the hash is taken of a file it no longer
    // holds open.
    yil_.close();
    // Hashes the whole database file, so a change to any stored byte shows up, not just a change
    // in the tables the list reads.
    auto ozet = [] {
        QFile f(core::YilDbYolu(QString()));
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    };
    const QByteArray once = ozet();
    {
        // The inner block ends this connection before the second hash, so anything written on
        // closing would be seen too.
        db::Database v = core::YilVeritabaniAc(QString());
        SinifDevamSiniflari(v);
        SinifDevamOgrencileri(v, {"9-A"}, SinifSiralama::Numara);
        // Shows that the count really was read from this file; otherwise an unchanged hash would
        // prove little.
        EXPECT_EQ(satiri(v, 1, 1, Gun::Sabah).value(kDevamsiz), "1");
    }
    EXPECT_EQ(ozet(), once);
}

}  // namespace

// ---- The layout ---------------------------------------------------------

#include "attendance/SinifDevamsizlikListesiRaporu.h"
#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/CizgiPayi.h"
#include "tests/support/SayfaMetinleri.h"

#include <QBuffer>

namespace {

using testsupport::metinler;

// Student list and counted list of `n` students; the classes change every
// 20 students, the counts vary by row, every fifth student has none.
void listeler(grid::Grid& ogrenciler, grid::Grid& liste, int n)
{
    ogrenciler.setMaxCols(4);
    // One row more than n, because row 2 is left out of the counted list below.
    ogrenciler.setMaxRows(n + 1);
    liste.setMaxCols(attendance::kSinifListeKolonSayisi);
    liste.setMaxRows(0);
    for (int i = 1; i <= n + 1; ++i) {
        ogrenciler.setText(i, 2, QStringLiteral("Öğrenci%1 Soyadı").arg(i));
        ogrenciler.setText(i, 3, i <= 20 ? QStringLiteral("9-A") : QStringLiteral("10-B"));
        ogrenciler.setText(i, 4, QString::number(1000 + i));
    }
    // The student of row 2 is not ticked: the list names rows 1, 3, 4, ...
    int r = 0;
    for (int i = 1; i <= n + 1; ++i) {
        if (i == 2) continue;
        liste.setMaxRows(++r);
        liste.setText(r, 18, QString::number(i));
        if (i % 5 == 0) continue;
        liste.setText(r, 4, i == 1 ? QStringLiteral("4") : QString());
        liste.setText(r, 5, i == 1 ? QStringLiteral("2") : QString());
        liste.setText(r, 6, QString::number(i % 4 + 0.5, 'g', 15));
        liste.setText(r, 9, QStringLiteral("1.5"));
        liste.setText(r, 17, QStringLiteral("2"));
        // Equals the sum of columns 6, 9 and 17: (i % 4 + 0.5) + 1.5 + 2. For row 3 that is 3.5 +
        // 1.5 + 2 = 7.
        liste.setText(r, 15, QString::number(i % 4 + 4, 'g', 15));
    }
}

class SinifDevamsizlikRaporuTest : public studenttest::OgrenciFixture {};

TEST_F(SinifDevamsizlikRaporuTest, PrintsOneLinePerStudentWithRunningNumbersOnEveryPage)
{
    core::Oturum& o = core::oturum();
    // The approval blocks belong to the shared session object, so values left there by another
    // test are cleared before two blocks are set.
    for (auto& blok : o.OnayBloklari) blok.fill(QString());
    o.OnayBloklari[1] = {QStringLiteral("Belletmen Öğretmen"), QString(), QString()};
    o.OnayBloklari[2] = {QStringLiteral("Müdür"), QStringLiteral("İkinci"), QString()};

    grid::Grid ogrenciler, liste;
    listeler(ogrenciler, liste, 50);
    auto r = rpt::make<attendance::SinifDevamsizlikListesiRaporu>(liste, ogrenciler, QStringLiteral("27.02.2026"));
    r->run();
    // The later checks index into the pages, so a failed run must stop here, with the report's own
    // error in the output.
    ASSERT_GE(r->pages().count(), 2) << qPrintable(r->lastError());
    EXPECT_EQ(r->pages().page(0).paperSize, 1);
    QStringList numaralar, adlar, siniflar;
    for (int p = 0; p < r->pages().count(); ++p) {
        const auto& sayfa = r->pages().page(p);
        EXPECT_EQ(metinler(sayfa, "Label1"), QStringList{"DEVAMSIZLIK LİSTESİ"});
        EXPECT_EQ(metinler(sayfa, "PHTARIH"), QStringList{"27.02.2026"});
        EXPECT_EQ(metinler(sayfa, "H_MCol17"), QStringList{"EVCİ"});
        // Only the first chosen block, only its first line.
        EXPECT_EQ(metinler(sayfa, "Onay1"), QStringList{"Belletmen Öğretmen"});
        EXPECT_TRUE(metinler(sayfa, "Onay2").isEmpty());
        numaralar << metinler(sayfa, "MCol1a");
        adlar << metinler(sayfa, "MCol3");
        siniflar << metinler(sayfa, "SINIFI");
    }
    ASSERT_EQ(numaralar.size(), 50);
    // The numbers are collected across the pages, so this also fails if the numbering restarts on
    // a new page.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(numaralar[i], QString::number(i + 1));
    // Names are fetched by the student row of column 18: row 2 was skipped.
    EXPECT_EQ(adlar[0], "Öğrenci1 Soyadı");
    EXPECT_EQ(adlar[1], "Öğrenci3 Soyadı");
    // Rows 1 to 20 are 9-A, but with row 2 left out that makes 19 lines. Index 18 is therefore row
    // 20, and index 19 is row 21, the first of 10-B.
    EXPECT_EQ(siniflar[18], "9-A");
    EXPECT_EQ(siniflar[19], "10-B");  // no break or subtotal between classes
    const auto& ilk = r->pages().page(0);
    EXPECT_EQ(metinler(ilk, "MCol4")[0], "4");
    // Index 1 is student row 3, whose column 6 is 3 % 4 + 0.5 = 3.5.
    EXPECT_EQ(metinler(ilk, "MCol6")[1], "3.5");
    EXPECT_EQ(metinler(ilk, "MCol15")[3], "");  // student 5: no counts, empty cells

    const QString hata = goldens::check("actSinifDevamsizlikListesi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    // The letters keep the engine's room from their lines.
    {
        const QString yakin = testsupport::cizgiyeYakinMetinler(r->pages());
        EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);
    }
    // Exports into memory, so the PDF path is exercised without a file. The call returns a text,
    // and an empty one is expected.
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(r->pages(), &b), "");
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_ATTENDANCE_PDF", QStringLiteral("actSinifDevamsizlikListesi")), "");
}

TEST_F(SinifDevamsizlikRaporuTest, EmptyListPrintsHeaderAndFooterOnly)
{
    grid::Grid ogrenciler, liste;
    // Only the columns are set and no line is added, which is the state of a list with no student
    // ticked.
    liste.setMaxCols(attendance::kSinifListeKolonSayisi);
    auto r = rpt::make<attendance::SinifDevamsizlikListesiRaporu>(liste, ogrenciler, QString());
    r->run();
    // An empty list must still give exactly one page, not none.
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(metinler(r->pages().page(0), "Label1"), QStringList{"DEVAMSIZLIK LİSTESİ"});
    EXPECT_TRUE(metinler(r->pages().page(0), "MCol1a").isEmpty());
}

// A whole school of 160 students runs over at least three pages: every page
// headed and footed, the numbering unbroken; the page check passes on
// every page.
TEST_F(SinifDevamsizlikRaporuTest, AWholeSchoolRunsOverPagesWithEveryPageHeaded)
{
    grid::Grid ogrenciler, liste;
    listeler(ogrenciler, liste, 160);
    auto r = rpt::make<attendance::SinifDevamsizlikListesiRaporu>(liste, ogrenciler, QStringLiteral("27.02.2026"));
    r->run();
    ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
    QStringList numaralar;
    for (int p = 0; p < r->pages().count(); ++p) {
        const auto& sayfa = r->pages().page(p);
        EXPECT_EQ(metinler(sayfa, "Label1"), QStringList{"DEVAMSIZLIK LİSTESİ"}) << p;
        EXPECT_EQ(metinler(sayfa, "H_MCol17"), QStringList{"EVCİ"}) << p;
        // No page may consist of headings alone, including the last one.
        EXPECT_FALSE(metinler(sayfa, "MCol1a").isEmpty()) << p;
        numaralar << metinler(sayfa, "MCol1a");
    }
    ASSERT_EQ(numaralar.size(), 160);
    // The last line comes from student row 161, so 160 here shows a running number and not the row
    // number.
    EXPECT_EQ(numaralar.constLast(), "160");
    const QString hata = goldens::layoutFaults(QStringLiteral("actSinifDevamsizlikListesi"), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
}

}  // namespace
