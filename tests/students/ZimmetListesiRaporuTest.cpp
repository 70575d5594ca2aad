/*
 * Checks the printed list of items handed out to dormitory students, from database rows through
 * the report run to text, page numbers, reference output and PDF. The fixture fills the year
 * database and holds the clock still, then each test picks student numbers, builds the report with
 * them, runs it and reads named fields back from the pages. Items come in through the program's
 * own save or, where a test needs rows of a special kind, through plain inserts. Rows must be in
 * place before run(), and the pages are read after it.
 */
#include "students/ZimmetListesiRaporu.h"

#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "students/ZimmetIslemleri.h"
#include "tests/platform/report/Golden.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/OgrenciUretici.h"
#include "tests/support/SayfaMetinleri.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace students;

namespace {

using testsupport::metinler;

// Students 101 to 103 end up with items and 104 with none, so a test can tick a student who should
// leave no trace on the list.
class ZimmetListesiRaporuTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        for (const auto& [no, ad, soyad, okul] :
             {std::tuple{101, "Ali", "Şen", 1101}, std::tuple{102, "Ayşe", "Işık", 1102},
              std::tuple{103, "Çağrı", "Öztürk", 1103}, std::tuple{104, "İpek", "Gül", 1104}})
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi) VALUES (?,?,?,?)",
                         {no, QString::fromUtf8(ad), QString::fromUtf8(soyad), okul}, db::FailOnError);
        yil_.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (7, 'Ayşe', 'Kaya')", {}, db::FailOnError);
        // The description comes last here but second in ZimmetGirisi. An ASSERT inside a lambda
        // returns from the lambda alone, so a failed save marks the test failed while SetUp goes
        // on. Giver "7" must match the staff row above.
        const auto teslim = [&](const QStringList& ogr, const QString& tarih, const QString& donus,
                                QVector<ZimmetMalzemesi> m, const QString& aciklama) {
            ZimmetGirisi g{"7", aciklama, tarih, donus, ogr, std::move(m)};
            ASSERT_TRUE(ZimmetKaydet(yil_, g, {}).tamam);
        };
        // Two items for three students make six item rows, with the return date left as the
        // unfilled mask.
        teslim({"101", "102", "103"}, "14.09.2026", "__.__.____", {{"Battaniye", "2"}, {"Yastık", "1"}},
               "Dönem başı");
        // Two more rows, for 101 and 103. The apostrophe would break an SQL text that had the item
        // name pasted into it.
        teslim({"101", "103"}, "05.10.2026", "20.11.2026", {{"Ali'nin dolap anahtarı", "1"}}, "");
        // A giver no longer on the staff list prints an empty name.
        yil_.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari, "
                     "Z_Teslim_Eden_No, Z_Aciklama) VALUES (102, 'Çarşaf', 3, 99, ' ')",
                     {}, db::FailOnError);
    }
    // The clock is declared before the guard that installs it, so it is built first and destroyed
    // last. Both exist before SetUp runs, and the expected 14.12.2026 in the page header comes
    // from here.
    sys::FakeClock saat_{QDateTime(QDate(2026, 12, 14), QTime(9, 0))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
};

TEST_F(ZimmetListesiRaporuTest, OneGroupPerTickedStudentWithItems)
{
    // 104 is ticked but holds nothing: no group.
    auto r = rpt::make<ZimmetListesiRaporu>(QList<qint64>{101, 102, 103, 104});
    r->run();
    // An ASSERT, because page(0) is read further down and needs a page to exist.
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(metinler(r->pages(), "Field7"), (QStringList{"101", "102", "103"}));
    EXPECT_EQ(metinler(r->pages(), "Field8"), (QStringList{"Ali Şen", "Ayşe Işık", "Çağrı Öztürk"}));
    EXPECT_EQ(metinler(r->pages(), "PHTARIH"), QStringList{"14.12.2026"});
    EXPECT_EQ(metinler(r->pages(), "LBL_SAYFA"), QStringList{"1"});
    // Six rows from the first handover, two from the second and the single Çarşaf row make nine.
    EXPECT_EQ(metinler(r->pages(), "txt_Malzeme").size(), 9);
    EXPECT_EQ(r->pages().page(0).paperSize, rpt::PaperLetter);
    const QString hata = goldens::check("Act_Zimmet_Listesi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(r->pages(), &b), "");
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_STUDENTS_PDF", QStringLiteral("Act_Zimmet_Listesi")), "");
}

TEST_F(ZimmetListesiRaporuTest, OnlyStudentsWithoutItemsGiveNoGroup)
{
    auto r = rpt::make<ZimmetListesiRaporu>(QList<qint64>{104});
    r->run();
    EXPECT_TRUE(metinler(r->pages(), "Field7").isEmpty());
    EXPECT_TRUE(metinler(r->pages(), "txt_Malzeme").isEmpty());
}

TEST_F(ZimmetListesiRaporuTest, ManyStudentsRunOverPagesWithPageNumbers)
{
    QList<qint64> hepsi;
    // Numbers 200 to 259 give sixty students, clear of the fixture's 101 to 104.
    for (int no = 200; no < 260; ++no) {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi) VALUES (?,?,?,?)",
                     {no, QStringLiteral("Öğrenci"), QString::number(no), no}, db::FailOnError);
        hepsi << no;
    }
    // The student list starts empty and is filled below, so one save hands two items to all sixty,
    // 120 rows in all.
    ZimmetGirisi g{"7", "", "14.09.2026", "__.__.____", {}, {{"Battaniye", "1"}, {"Yastık", "1"}}};
    for (qint64 no : hepsi) g.ogrenciler << QString::number(no);
    ASSERT_TRUE(ZimmetKaydet(yil_, g, {}).tamam);
    auto r = rpt::make<ZimmetListesiRaporu>(hepsi);
    r->run();
    ASSERT_GT(r->pages().count(), 1);
    QStringList beklenen;
    for (int i = 1; i <= r->pages().count(); ++i) beklenen << QString::number(i);
    EXPECT_EQ(metinler(r->pages(), "LBL_SAYFA"), beklenen);
    // Sixty students, sixty numbers: one printed again at the top of a following page would raise
    // the count.
    EXPECT_EQ(metinler(r->pages(), "Field7").size(), 60);
}

}  // namespace

namespace {

// A full dormitory's items: 120 students holding three items each, some
// with a doubled surname and an item of a long name. Every page of the list
// names the student its first lines belong to, and the page check finds
// nothing on any page.
TEST_F(ZimmetListesiRaporuTest, AFullDormitoryRunsOverPagesThroughThePageCheck)
{
    // Clears the fixture's rows too, or its nine items would upset the total checked below. Table
    // names are put into the text because SQL cannot bind them as parameters.
    for (const char* tablo :
         {"OgrenciGenel", "OgrenciKonaklik", "OgrenciZimmet", "Oda", "Okul", "BOLUMLER", "ALANLAR", "Gorevli"})
        yil_.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablo)), {}, db::FailOnError);
    studenttest::ReferanslariUret(yil_);
    studenttest::UretimSecenekleri u;
    u.sayi = 120;
    u.ilkNo = 100;
    u.fotografGenislik = 0;
    u.devamsizlik = 0;
    u.zimmet = 3;
    QString hata;
    const QVector<studenttest::UretilenOgrenci> ogrenciler = studenttest::OgrencileriUret(yil_, u, &hata);
    ASSERT_TRUE(hata.isEmpty()) << qPrintable(hata);
    // Student 105, for example, divides by seven and by five, so a long name meets a group of 3 +
    // 6 = 9 items.
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Soyadi = Ogr_Soyadi || ' Karamanoğulları' WHERE Ogr_Konaklik_No % 7 = 0",
                 {}, db::FailOnError);
    // Changes texts but adds no rows, so three items per student still holds.
    yil_.execute("UPDATE OgrenciZimmet SET Z_Malzeme_Adi = 'Çift Kişilik Nevresim Takımı ve Yastık Kılıfı', "
                 "Z_Aciklama = 'Dönem sonunda yıkanmış olarak teslim edilecek' WHERE Z_Malzeme_Adi = 'Yastık'",
                 {}, db::FailOnError);
    // Every fifth student holds six items more: groups of unlike sizes,
    // some of them running over a page's foot.
    int fazla = 0;
    for (const studenttest::UretilenOgrenci& o : ogrenciler)
        if (o.no % 5 == 0)
            for (int z = 0; z < 6; ++z, ++fazla)
                yil_.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari, "
                             "Z_Teslim_Eden_No, Z_Aciklama) VALUES (?, ?, 1, 7001, '')",
                             {o.no, QStringLiteral("Çalışma Masası Lambası %1").arg(z + 1)}, db::FailOnError);
    QList<qint64> hepsi;
    for (const studenttest::UretilenOgrenci& o : ogrenciler) hepsi << o.no;
    auto r = rpt::make<ZimmetListesiRaporu>(hepsi);
    r->run();
    ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
    // 120 students with three items make 360. The extra lamps are counted as they are inserted, so
    // the total does not rest on how many numbers divide by five.
    EXPECT_EQ(metinler(r->pages(), "txt_Malzeme").size(), 360 + fazla);
    const QString sorun = goldens::layoutFaults(QStringLiteral("Act_Zimmet_Listesi"), r->pages());
    EXPECT_TRUE(sorun.isEmpty()) << qPrintable(sorun);
}

}  // namespace
