/*
 * Follows the room lists from database rows to printed pages. The fixture's oda, ogrenci and etut
 * helpers store rows, a list query reads them into line structs, these fill a grid, and a report
 * made from that grid is run and its pages are inspected. Dormitory grids are passed through
 * YatakhaneSirala after filling, while study-hall grids keep the order of the query. The approval
 * texts come from the global session object, so each test starts by setting them and ends by
 * putting the old session back.
 */
#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/sys/DataRoot.h"
#include "platform/report/Exporters.h"
#include "rooms/KapasiteListesi.h"
#include "rooms/OdaCinsiyet.h"
#include "rooms/OdaListesi.h"
#include "rooms/OdaListesiRaporu.h"
#include "rooms/OdaTanimlama.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/SayfaMetinleri.h"
#include "tests/rooms/OdaFixture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

using namespace rooms;

namespace {

// Saves the global session and points the data root at the scratch folder for the length of one
// test. The two approval blocks set here are the source of the signature texts that the report
// tests look for.
class OdaListesiTest : public roomtest::OdaFixture {
protected:
    void SetUp() override
    {
        OdaFixture::SetUp();
        // Copied before the approval blocks are changed below. Taken any later, the copy would
        // hold the test's own texts and TearDown would carry them into the next test.
        yedek_ = core::oturum();
        // The margins file goes to the settings folder; keep it in the scratch folder.
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
        sys::DataRoot::setPath(dir_.path());
        // All blocks are emptied first, so nothing but the two texts set next can appear under a
        // report.
        for (auto& b : core::oturum().OnayBloklari) b = {};
        core::oturum().OnayBloklari[1] = {"Hazırlayan", "Belletmen", ""};
        core::oturum().OnayBloklari[2] = {"Onaylayan", "Müdür Yardımcısı", ""};
    }
    void TearDown() override
    {
        // Global state is put back before the base fixture finishes, in the reverse of the order
        // used in SetUp.
        core::oturum() = yedek_;
        sys::DataRoot::setPath(QString());
        OdaFixture::TearDown();
    }
    // The shared population. Room 101 exists in both A and B, so code that looks at the room
    // number alone mixes them up. Students 1 and 2 share A/1/101 with beds 2 and 1, so bed order
    // (2, 1) differs from number order (1, 2). Student 5 has no place at all. The tests below rely
    // on these exact rows, the reference dumps included.
    void yerlestir()
    {
        oda("A", "1", "101");
        oda("A", "1", "102");
        oda("B", "1", "101");
        oda("A", "2", "E1", "E", 30, 0, 0, "Büyük Etüt");
        ogrenci(1, "A", "1", "101", "2", "2", "E", "Ali");
        ogrenci(2, "A", "1", "101", "1", "1", "E", "Veli");
        ogrenci(3, "A", "1", "102", "1", "1", "E", "Can");
        ogrenci(4, "B", "1", "101", "1", "1", "E", "Ömer");
        ogrenci(5, "", "", "", "", "", "E", "Odasız");
        // The last two arguments are the boarding number and the seat. Student 2 sits on seat 1
        // and student 1 on seat 2, so a list in seat order can be told from one in number order.
        etut("A", "2", "E1", 2, 1);
        etut("A", "2", "E1", 1, 2);
        etut("Z", "9", "X", 3, 1);   // a seat in a room missing from Oda
        etut("A", "2", "E1", 99, 3); // a seat without a boarding record
    }
    core::Oturum yedek_;
};

// Reduces a list to its boarding numbers in list order, so that comparing one joined string checks
// both who is listed and in which order.
QStringList numaralar(const std::vector<ListeSatiri>& v)
{
    QStringList s;
    for (const auto& x : v) s << QString::number(x.konaklikNo);
    return s;
}

}  // namespace

TEST_F(OdaListesiTest, DormitoryListFiltersAndRange)
{
    yerlestir();
    OdaListesi l(v_);
    // The flag picks the kind of room: true asks for buildings with dormitory rooms, false for
    // those with study halls. B has no study hall and drops out of the second list. Building Z,
    // known only from a seat, shows up in neither.
    EXPECT_EQ(l.Binalar(true), (QStringList{"A", "B"}));
    EXPECT_EQ(l.Binalar(false), (QStringList{"A"}));
    EXPECT_EQ(l.Odalar("A", "1", true), (QStringList{"101", "102"}));

    // A zero bound means no limit, and both bounds are inclusive: 2 to 3 gives students 2 and 3. A
    // reversed range such as 3 to 2 gives an empty list, and so does a building text with an
    // apostrophe, which must reach the query as plain text.
    struct { const char* bina; const char* oda; qint64 bas, bit; const char* beklenen; } satirlar[] = {
        {"", "", 0, 0, "5,2,1,3,4"},  // students without a room come first
        {"A", "", 0, 0, "2,1,3"},
        {"A", "101", 0, 0, "2,1"},
        {"", "", 2, 3, "2,3"},
        {"", "", 3, 2, ""},
        {"A'", "", 0, 0, ""},
    };
    for (const auto& s : satirlar) {
        ListeFiltresi f;
        f.bina = QString::fromUtf8(s.bina);
        f.oda = QString::fromUtf8(s.oda);
        f.baslangic = s.bas;
        f.bitis = s.bit;
        EXPECT_EQ(numaralar(l.YatakhaneListesi(f)).join(","), QString::fromUtf8(s.beklenen)) << s.bina << s.oda;
    }
    // Text that is not wholly a number becomes 0, which the filter takes as no limit, so "12x"
    // does not turn into 12. Blanks around a number are ignored.
    EXPECT_EQ(SinirOku("12x"), 0);
    EXPECT_EQ(SinirOku(" 7 "), 7);
    ASSERT_TRUE(l.NumaraIleBul(4).has_value());
    EXPECT_EQ(l.NumaraIleBul(4)->bina, "B");
    EXPECT_FALSE(l.NumaraIleBul(77).has_value());
}

TEST_F(OdaListesiTest, StudyHallListInSeatOrderWithLabels)
{
    yerlestir();
    OdaListesi l(v_);
    ListeFiltresi f;
    // The filter starts out set for the dormitory, so a study-hall list has to switch this off.
    f.yatakhane = false;
    const auto v = l.EtutListesi(f);
    // Seat 3 of E1 belongs to number 99, which has no boarding record, so that row is dropped.
    // Student 3 stays in the list although the room of the seat is not in Oda; only the label is
    // empty, and the row comes last.
    EXPECT_EQ(numaralar(v).join(","), "2,1,3");
    EXPECT_EQ(v[0].etutEtiketi, "Büyük Etüt / B:A K:2 O:E1");
    EXPECT_EQ(v[0].bina, "A");  // the dormitory place, not the seat
    EXPECT_EQ(v[2].etutEtiketi, "");
}

TEST_F(OdaListesiTest, RoomListLayoutsPutOneRoomOnAPageEvenWithSharedNumbers)
{
    yerlestir();
    OdaListesi l(v_);
    grid::Grid g;
    ListeGridiniHazirla(g);
    ListeFiltresi f;
    f.bina = "";
    auto satirlar = l.YatakhaneListesi(f);
    // The unfiltered list puts students without a room first, and student 5 is the only one here,
    // so removing the first row removes exactly that student. Left in, the row would belong to
    // none of the three rooms expected below.
    satirlar.erase(satirlar.begin());  // without the student who has no room
    ListeyiGrideYaz(g, satirlar);
    YatakhaneSirala(g);
    for (auto tip : {OdaListesiRaporu::Tip::Duz, OdaListesiRaporu::Tip::Fotografli,
                     OdaListesiRaporu::Tip::BuyukFotografli}) {
        // The last argument looks up a photo path by boarding number. It returns an empty path for
        // everyone here, so the two photo layouts must also run without any picture.
        auto r = rpt::make<OdaListesiRaporu>(g, tip, kYatakhane, "01.10.2024", [](qint64) { return QString(); });
        r->run();
        // One page each for A/1/101, A/1/102 and B/1/101. This is an ASSERT because the code below
        // reads the third page, which must exist.
        ASSERT_EQ(r->pages().count(), 3) << int(tip) << qPrintable(r->lastError()) << qPrintable(rpt::dump(r->pages(), {false}));
        const QString d = rpt::dump(r->pages(), {false});
        // The title carries only the room number, so the rooms 101 of A and B print the same title
        // on two separate pages.
        EXPECT_EQ(d.count("101 NUMARALI ODADA KALAN ÖĞRENCİ LİSTESİ"), 2);
        EXPECT_EQ(d.count("102 NUMARALI ODADA KALAN ÖĞRENCİ LİSTESİ"), 1);
        EXPECT_TRUE(d.contains("Tarih: 01.10.2024"));
        EXPECT_TRUE(d.contains("Müdür Yardımcısı"));
        // Pages are indexed from 0, while the second argument of dumpPage is the page number
        // counted from 1.
        const QString p1 = rpt::dumpPage(r->pages().page(0), 1, {false});
        EXPECT_TRUE(p1.contains("Veli Yılmaz"));
        EXPECT_FALSE(p1.contains("Can Yılmaz"));
        const QString p3 = rpt::dumpPage(r->pages().page(2), 3, {false});
        EXPECT_TRUE(p3.contains("Ömer Yılmaz"));
    }
}

TEST_F(OdaListesiTest, StudyHallLayoutHeadsTheBedColumnSeatNumber)
{
    yerlestir();
    OdaListesi l(v_);
    grid::Grid g;
    ListeGridiniHazirla(g);
    ListeFiltresi f;
    f.yatakhane = false;
    // No YatakhaneSirala here: the rows already arrive in seat order, and the report follows the
    // grid.
    ListeyiGrideYaz(g, l.EtutListesi(f));
    auto r = rpt::make<OdaListesiRaporu>(g, OdaListesiRaporu::Tip::Duz, kEtutSalonu, "__.__.____",
                                         [](qint64) { return QString(); });
    r->run();
    // One page for E1 with students 2 and 1, and one for student 3, whose seat has an empty room
    // label and therefore forms a group of its own.
    ASSERT_EQ(r->pages().count(), 2);
    const QString d = rpt::dump(r->pages(), {false});
    EXPECT_TRUE(d.contains("Sıra No"));
    EXPECT_TRUE(d.contains("Büyük Etüt / B:A K:2 O:E1 NUMARALI ETÜT ÖĞRENCİ LİSTESİ"));
    // An empty date box prints nothing, never its placeholder.
    EXPECT_TRUE(d.contains("\"Tarih: \""));
    EXPECT_FALSE(d.contains("__.__"));
}

TEST_F(OdaListesiTest, CapacityRowsCountsColoursAndLayout)
{
    // The rooms are stored out of order and with awkward values: a lower-case kind letter, a
    // letter as room number, a capacity below the number of students and a description with a line
    // break.
    oda("A", "1", "10");
    oda("A", "1", "2", "Y", 1);
    oda("A", "1", "X", "e", 3);
    oda("A", "2", "1", "E", 30, 0, 0, "Çalışma\r\nSalonu");
    oda("B", "2", "1", "D", 0);
    ogrenci(1, "A", "1", "2", "1");
    ogrenci(2, "A", "1", "2", "");
    ogrenci(3, "a", "1", "10", "1");  // texts compare as the database compares them
    const auto v = KapasiteOku(v_);
    // Each room becomes one text of the form building/floor/room:capacity-occupied=free kind, so a
    // single comparison covers order, counts and kind.
    QStringList s;
    for (const auto& k : v) s << k.bina + "/" + k.kat + "/" + k.oda + ":" + QString::number(k.kapasite) + "-" +
                                     QString::number(k.dolu) + "=" + QString::number(k.bos()) + " " + k.turMetni;
    // Room 2 has one bed and two students, one of them without a bed number, so the free count is
    // 1 - 2 = -1 and is not cut off at 0. Room 2 comes before 10 by value, and X ahead of both.
    // The kind "e" reads as a dormitory because only the capital E means study hall.
    EXPECT_EQ(s, (QStringList{"A/1/X:3-0=3 YATAKHANE", "A/1/2:1-2=-1 YATAKHANE", "A/1/10:4-1=3 YATAKHANE",
                              "A/2/1:30-0=30 ETÜT SALONU", "B/2/1:0-0=0 DİĞER"}));
    // The line break becomes a single blank, so the description fits on one line of the grid.
    EXPECT_EQ(v[3].aciklama, "Çalışma Salonu");

    grid::Grid g;
    KapasiteGridiniHazirla(g);
    KapasiteGrideYaz(g, v);
    EXPECT_EQ(g.text(1, 5), "");  // no students: empty, not 0
    // The building colour changes between A and B. The floor colour changes from A/1 to A/2 but
    // stays the same from A/2 to B/2, where the building changes and the floor text does not.
    const quint32 bina[] = {kBinaRengi1, kBinaRengi1, kBinaRengi1, kBinaRengi1, kBinaRengi2};
    const quint32 kat[] = {kKatRengi1, kKatRengi1, kKatRengi1, kKatRengi2, kKatRengi2};
    // Grid rows count from 1 and the expected arrays from 0, hence r - 1.
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(g.backColor(r, 1), bina[r - 1]) << r;
        EXPECT_EQ(g.backColor(r, 8), kat[r - 1]) << r;
    }

    auto rapor = rpt::make<BinaKapasiteRaporu>(g);
    rapor->run();
    ASSERT_EQ(rapor->pages().count(), 1) << qPrintable(rapor->lastError());
    const QString d = rpt::dump(rapor->pages(), {false});
    EXPECT_TRUE(d.contains("Bina / Oda Kapasite Listesi"));
    EXPECT_TRUE(d.contains("Hazırlayan"));
}

TEST_F(OdaListesiTest, GenderCodesAreSavedUnderTheLoadedFloorOnly)
{
    // The gender code is stored as NULL here and must be read back as 0.
    oda("A", "1", "101", "Y", 4, 4, QVariant());
    oda("A", "1", "102", "Y", 2, 2, 2);
    oda("A", "1", "E1", "E");
    oda("B", "1", "101", "Y", 4, 4, 1);
    OdaCinsiyet c(v_);
    EXPECT_EQ(c.Binalar(), (QStringList{"A", "B"}));
    auto odalar = c.Odalar("A", "1");
    // Only the two dormitory rooms of the floor are offered; the study hall E1 is left out.
    ASSERT_EQ(odalar.size(), 2u);
    EXPECT_EQ(odalar[0].kod, 0);
    EXPECT_EQ(odalar[1].kod, 2);
    for (auto& o : odalar) o.kod = 1;
    c.Kaydet("A", "1", odalar);
    // Three rows: the two just saved and B/1/101, which had code 1 from the start. A fourth would
    // mean that the study hall on the same floor had been written too.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda WHERE ODA_CINSIYET=1"), 3);
    EXPECT_EQ(sayi("SELECT ODA_CINSIYET FROM Oda WHERE ODA_Bina_No='B'"), 1);
    EXPECT_TRUE(c.Odalar("", "1").empty());
}

TEST_F(OdaListesiTest, SixtyRoomsOfFiveHundredStudentsWellUnderTheLimit)
{
    v_.execute("DELETE FROM Oda");
    {
        // All 560 inserts share one transaction and happen before the timer starts, so the seeding
        // does not count towards the limits.
        db::Transaction tx(v_);
        // Room i lies on floor 1 + i / 20: rooms 1 to 19 on floor 1, 20 to 39 on floor 2, 40 to 59
        // on floor 3 and 60 on floor 4.
        for (int i = 1; i <= 60; ++i) oda("A", QString::number(1 + i / 20), QString::number(i), "Y", 9, 9);
        for (int n = 1; n <= 500; ++n) {
            // Students go round the rooms: number 61 is back in room 1 and gets bed 1 + 60 / 60 =
            // 2. The last one, 500, gets bed 9 in room 20, so the nine beds of a room are enough.
            // The floor must be worked out as it is for the rooms above, or the student would
            // point at a room that does not exist.
            const int o = 1 + (n - 1) % 60;
            ogrenci(n, "A", QString::number(1 + o / 20), QString::number(o), QString::number(1 + (n - 1) / 60));
        }
        tx.commit();
    }
    // The limits only catch a gross slowdown (a query per cell, say): the
    // measured figures are in bench/, and a busy test machine must not fail
    // here.
    QElapsedTimer t;
    t.start();
    // The definition screen's fill: every floor of the building with counts.
    OdaTanimlama tanim(v_);
    size_t odaSayisi = 0;
    for (const QString& kat : tanim.Katlar("A")) odaSayisi += tanim.Odalar("A", kat).size();
    EXPECT_EQ(odaSayisi, 60u);
    EXPECT_LT(t.elapsed(), 2000);
    // The second limit covers reading the capacities, filling the grid, laying out the report and
    // writing the PDF.
    t.restart();
    grid::Grid g;
    KapasiteGridiniHazirla(g);
    KapasiteGrideYaz(g, KapasiteOku(v_));
    auto rapor = rpt::make<BinaKapasiteRaporu>(g);
    rapor->run();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    // The PDF goes to a buffer in memory, which keeps disk speed out of the measured time. An
    // empty text from the writer means success.
    EXPECT_EQ(goldens::pdf(rapor->pages(), &pdf), "");
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_GT(pdf.size(), 1000);
}

// Writes the three room lists and the capacity list to PDF files (into
// KONAKLIK_ROOMS_PDF when set, to look at them), with a photo for one student.
TEST_F(OdaListesiTest, ListsWriteToPdf)
{
    yerlestir();
    const QString klasor = qEnvironmentVariableIsSet("KONAKLIK_ROOMS_PDF") ? qEnvironmentVariable("KONAKLIK_ROOMS_PDF")
                                                                          : dir_.path();
    QImage foto(140, 160, QImage::Format_RGB32);
    foto.fill(QColor(180, 200, 230));
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter p(&foto);
        p.setBrush(QColor(90, 60, 40));
        p.drawEllipse(40, 25, 60, 70);
        p.drawRect(25, 100, 90, 60);
    }
    const QString fotoYolu = dir_.file("00000002.jpg");
    ASSERT_TRUE(foto.save(fotoYolu, "JPEG"));
    OdaListesi l(v_);
    grid::Grid g;
    ListeGridiniHazirla(g);
    // An empty filter sets no limits and gives the dormitory list, with the student without a room
    // again in first place.
    auto satirlar = l.YatakhaneListesi({});
    satirlar.erase(satirlar.begin());
    ListeyiGrideYaz(g, satirlar);
    YatakhaneSirala(g);
    for (auto tip : {OdaListesiRaporu::Tip::Duz, OdaListesiRaporu::Tip::Fotografli,
                     OdaListesiRaporu::Tip::BuyukFotografli}) {
        // Only student 2 has a photo and the others get an empty path, so a single run covers
        // lines with and without a picture.
        auto r = rpt::make<OdaListesiRaporu>(g, tip, kYatakhane, "01.10.2024",
                                             [&](qint64 no) { return no == 2 ? fotoYolu : QString(); });
        r->run();
        const QString yol = klasor + "/" + OdaListesiRaporu::LayoutAdi(tip) + ".pdf";
        EXPECT_EQ(goldens::pdf(r->pages(), yol), "");
        // A size check besides the empty error text, so that a file with next to nothing in it
        // also fails.
        EXPECT_GT(QFileInfo(yol).size(), 1000);
    }
    grid::Grid k;
    KapasiteGridiniHazirla(k);
    KapasiteGrideYaz(k, KapasiteOku(v_));
    auto rapor = rpt::make<BinaKapasiteRaporu>(k);
    rapor->run();
    EXPECT_EQ(goldens::pdf(rapor->pages(), klasor + "/Act_Bina_Kapasite.pdf"), "");
    // RTF content under a .doc name, written from the same pages as the PDF and the spreadsheet.
    EXPECT_EQ(rpt::writeRtf(rapor->pages(), klasor + "/Act_Bina_Kapasite.doc"), "");
    EXPECT_EQ(rpt::writeXlsx(rapor->pages(), klasor + "/Act_Bina_Kapasite.xlsx"), "");
}

// The pages of the plain list and the capacity list, item by item, against
// reference dumps in data/ (KONAKLIK_REGEN_GOLDEN=1 writes them anew).
TEST_F(OdaListesiTest, LayoutPagesMatchTheirReferenceDumps)
{
    // The dumps depend on every row stored here, on the fixed date and on the empty photo path. A
    // change to yerlestir changes the pages and needs new reference files.
    yerlestir();
    OdaListesi l(v_);
    grid::Grid g;
    ListeGridiniHazirla(g);
    auto satirlar = l.YatakhaneListesi({});
    satirlar.erase(satirlar.begin());
    ListeyiGrideYaz(g, satirlar);
    YatakhaneSirala(g);
    auto r = rpt::make<OdaListesiRaporu>(g, OdaListesiRaporu::Tip::Duz, kYatakhane, "01.10.2024",
                                         [](qint64) { return QString(); });
    r->run();
    // The second call to check runs only when the first has failed, to put its text into the
    // message.
    EXPECT_TRUE(goldens::check("Act_Oda_Lst.txt", r->pages()).isEmpty()) << qPrintable(goldens::check("Act_Oda_Lst.txt", r->pages()));
    grid::Grid k;
    KapasiteGridiniHazirla(k);
    KapasiteGrideYaz(k, KapasiteOku(v_));
    auto kapasite = rpt::make<BinaKapasiteRaporu>(k);
    kapasite->run();
    EXPECT_TRUE(goldens::check("Act_Bina_Kapasite.txt", kapasite->pages()).isEmpty()) << qPrintable(goldens::check("Act_Bina_Kapasite.txt", kapasite->pages()));
}

// A full building: bunk rooms of 16, 4, 24, 20 and 30 students and study
// halls of 60 and 34 seats, in the three layouts. A room longer than a page goes on to the
// next page under its own title; every page names one room, the rooms in
// order, and the page check passes on every page.
TEST_F(OdaListesiTest, FullRoomsRunOverPagesUnderTheirTitles)
{
    // One picture serves all students, so every photo cell is filled and takes up its space in the
    // layout.
    const QString fotoYolu = dir_.file("ortak.jpg");
    {
        QImage foto(140, 160, QImage::Format_RGB32);
        foto.fill(QColor(180, 200, 230));
        ASSERT_TRUE(foto.save(fotoYolu, "JPEG"));
    }
    const struct {
        const char* oda;
        int kisi;
    } odalar[] = {{"101", 16}, {"102", 4}, {"103", 24}, {"104", 20}, {"105", 30}};
    oda("A", "2", "E1", "E", 60, 0, 0, "Büyük Etüt Salonu");
    oda("A", "2", "E2", "E", 40, 0, 0, "Küçük Etüt Salonu");
    // Counts on across the rooms, so the 16 + 4 + 24 + 20 + 30 = 94 students get the numbers 1 to
    // 94.
    qint64 no = 0;
    for (const auto& o : odalar) {
        oda("A", "1", o.oda, "Y", o.kisi, o.kisi);
        for (int y = 1; y <= o.kisi; ++y) {
            ++no;
            ogrenci(no, "A", "1", o.oda, y, y, "E", QStringLiteral("Mehmet Ali %1").arg(no));
            // The first 60 students fill E1, the other 34 go to E2 with seats from 1 again: number
            // 61 gets seat 61 - 60 = 1.
            etut("A", "2", no <= 60 ? "E1" : "E2", no, int(no <= 60 ? no : no - 60));
        }
    }
    struct Durum {
        bool yatakhane;
        // One entry for each room expected in the list. Both cases add up to the same 94 students.
        QList<int> kisiler;  // rooms in print order
    };
    for (const Durum& d : {Durum{true, {16, 4, 24, 20, 30}}, Durum{false, {60, 34}}}) {
        OdaListesi l(v_);
        grid::Grid g;
        ListeGridiniHazirla(g);
        ListeFiltresi f;
        f.yatakhane = d.yatakhane;
        if (d.yatakhane) {
            ListeyiGrideYaz(g, l.YatakhaneListesi(f));
            YatakhaneSirala(g);
        } else {
            ListeyiGrideYaz(g, l.EtutListesi(f));
        }
        for (auto tip : {OdaListesiRaporu::Tip::Duz, OdaListesiRaporu::Tip::Fotografli,
                         OdaListesiRaporu::Tip::BuyukFotografli}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(d.yatakhane).arg(OdaListesiRaporu::LayoutAdi(tip)).toStdString());
            auto r = rpt::make<OdaListesiRaporu>(g, tip, d.yatakhane ? kYatakhane : kEtutSalonu, "01.10.2024",
                                                 [&](qint64) { return fotoYolu; });
            r->run();
            // The study-hall case has only two rooms, so three pages are reached only when a room
            // runs over.
            ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
            QStringList basliklar, siralar;
            for (int p = 0; p < r->pages().count(); ++p) {
                // Two titles on a page would mean that two rooms share it, and none that a
                // continued room has lost its heading.
                const QStringList b = testsupport::metinler(r->pages().page(p), "txtBaslik");
                ASSERT_EQ(b.size(), 1) << "page " << p + 1;
                // A title is added only when it differs from the one before, so a room spread over
                // several pages counts once. A room that came back after another one would count
                // twice and break the size check below.
                if (basliklar.isEmpty() || basliklar.constLast() != b[0]) basliklar << b[0];
                siralar << testsupport::metinler(r->pages().page(p), "txtSira");
            }
            ASSERT_EQ(basliklar.size(), d.kisiler.size());
            // One numbering over the whole list.
            QStringList beklenen;
            // The numbers run from 1 to 94 without starting again at a new room or page, so a
            // lost, repeated or misplaced line shows up in the joined text.
            for (int i = 1; i <= 94; ++i) beklenen << QString::number(i);
            EXPECT_EQ(siralar.join(u',').toStdString(), beklenen.join(u',').toStdString());
            const QString hata = goldens::layoutFaults(OdaListesiRaporu::LayoutAdi(tip), r->pages());
            EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
        }
    }
}

// The capacity list of a whole campus: three buildings of four floors with
// twelve rooms each, partly filled. It runs over at least three pages, each
// headed and footed, every room listed once; the page check passes on every
// page.
TEST_F(OdaListesiTest, CapacityListOfACampusRunsOverPages)
{
    qint64 no = 0;
    for (const char* bina : {"A", "B", "C"})
        for (int kat = 1; kat <= 4; ++kat)
            for (int o = 1; o <= 12; ++o) {
                // Floor 4, room 12 becomes 412. The three buildings use the same numbers, so a
                // room is identified only together with its building.
                const QString odaNo = QString::number(kat * 100 + o);
                // The twelfth room of a floor is a study hall with 40 places and gets no students.
                const bool etut = o == 12;
                oda(bina, QString::number(kat), odaNo, etut ? "E" : "Y", etut ? 40 : 6, etut ? 0 : 6, 0,
                    etut ? QStringLiteral("Kat Etüt Salonu") : QString());
                // The number of students is (o + kat) % 7, from 0 to 6, so the six beds are never
                // exceeded: room 2 on floor 4 is full with 6, room 3 on the same floor is empty
                // with 7 % 7 = 0.
                for (int y = 1; !etut && y <= (o + kat) % 7; ++y)
                    ogrenci(++no, bina, QString::number(kat), odaNo, y);
            }
    grid::Grid k;
    KapasiteGridiniHazirla(k);
    KapasiteGrideYaz(k, KapasiteOku(v_));
    // 3 buildings x 4 floors x 12 rooms.
    ASSERT_EQ(k.maxRows(), 144);
    auto r = rpt::make<BinaKapasiteRaporu>(k);
    r->run();
    ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
    QStringList odalar;
    for (int p = 0; p < r->pages().count(); ++p) {
        const rpt::page::Page& sayfa = r->pages().page(p);
        EXPECT_EQ(testsupport::metinler(sayfa, "txtOnay11"), QStringList{"Hazırlayan"}) << "page " << p + 1;
        // Inside the loop k is the list of floor texts and hides the grid of the same name.
        const QStringList b = testsupport::metinler(sayfa, "txtBina_No"), k = testsupport::metinler(sayfa, "txtKat_No"),
                          o = testsupport::metinler(sayfa, "txtOda_No");
        ASSERT_FALSE(o.isEmpty()) << "page " << p + 1;
        // value(i) gives an empty text when a column has fewer entries than the room column, so a
        // missing cell leads to a wrong key instead of an index out of range.
        for (int i = 0; i < o.size(); ++i) odalar << b.value(i) + u'/' + k.value(i) + u'/' + o[i];
    }
    EXPECT_EQ(odalar.size(), 144);
    // removeDuplicates returns how many entries it removed. Zero here and 144 above together mean
    // that each room is printed exactly once.
    EXPECT_EQ(odalar.removeDuplicates(), 0);
    const QString hata = goldens::layoutFaults(QStringLiteral("Act_Bina_Kapasite"), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
}
