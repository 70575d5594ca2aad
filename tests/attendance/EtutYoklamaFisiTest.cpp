// The study-hall roll-call slip: the typed date, the lines of each period in
// stored order with their empty closing line, what a missing student or
// school number prints, and the A5 layout with its golden page dump.

#include "attendance/EtutYoklamaFisi.h"
#include "attendance/EtutYoklamaFisiRaporu.h"
#include "platform/report/Exporters.h"
#include "tests/attendance/EtutFisiFixture.h"
#include "tests/platform/report/Golden.h"

namespace {

using namespace attendance;
using attendancetest::metinler;

// Adds nothing of its own; it gives these tests their group name over the shared slip fixture.
class EtutYoklamaFisiTest : public attendancetest::EtutFisiFixture {};

// An expected line for a stored absence. The false is the bos flag, which stays off even when all
// the texts are empty.
EtutFisSatiri satir(int etut, const QString& sinif, const QString& okulNo, const QString& ad, const QString& aciklama)
{
    return EtutFisSatiri{etut, false, sinif, okulNo, ad, aciklama};
}
// The expected closing line of a period: only the period number and the flag are set.
EtutFisSatiri bos(int etut)
{
    return EtutFisSatiri{etut, true, {}, {}, {}, {}};
}


// Only a complete dd.MM.yyyy date that exists is accepted. 29.02.2028 passes as a leap day while
// 29.02.2027 gives an empty text, as does "5.10.2026" with its one-digit day.
TEST(EtutFisTarihi, TypedDatesGiveTheStoredDateText)
{
    const std::pair<const char*, const char*> durumlar[] = {
        {"05.10.2026", "20261005"}, {"29.02.2028", "20280229"}, {"31.12.2026", "20261231"},
        {"__.__.____", ""},         {"", ""},                   {"29.02.2027", ""},
        {"32.01.2027", ""},         {"05.13.2026", ""},         {"5.10.2026", ""},
    };
    for (const auto& [yazilan, beklenen] : durumlar)
        EXPECT_EQ(FisTarihi(QString::fromUtf8(yazilan)), QString::fromUtf8(beklenen)) << yazilan;
}

TEST_F(EtutYoklamaFisiTest, EachPeriodListsItsRowsInStoredOrderAndAnEmptyLine)
{
    ogrenci(9, "10-B", "Zeynep", "Ak", 412);
    ogrenci(3, "9-A", "Ali", "Kaya", 57);
    ogrenci(5, "11-C", "Can", "Er", 300);
    // Stored order, not number order: 9 before 3 in period 2.
    etutDevam(9, "20261005", 2, "Y", " yoktu");
    // The remarks are stored with a leading blank and expected without it; the remark of a single
    // blank in the next row becomes empty.
    etutDevam(5, "20261005", 4, "D", " dershanede");
    etutDevam(3, "20261005", 2, "I", " ");
    etutDevam(5, "20261006", 1, "Y", " başka gün");
    // Periods 6 and 0 lie outside the five printed ones, so neither this row nor the next may
    // appear, although the date fits.
    etutDevam(3, "20261005", 6, "Y", " altıncı etüt");
    etutDevam(9, "20261005", 0, "Y", " sıfırıncı");
    // Three stored rows and five closing lines. Periods 1, 3 and 5 have no absences but still get
    // their empty line.
    const std::vector<EtutFisSatiri> beklenen = {
        bos(1),
        satir(2, "10-B", "412", "Zeynep Ak", "yoktu"),
        satir(2, "9-A", "57", "Ali Kaya", ""),
        bos(2),
        bos(3),
        satir(4, "11-C", "300", "Can Er", "dershanede"),
        bos(4),
        bos(5),
    };
    EXPECT_EQ(EtutFisSatirlari(yil_, "20261005"), beklenen);
}

TEST_F(EtutYoklamaFisiTest, EveryKindPrintsAndMissingValuesPrintEmptyOrZero)
{
    // Nine kinds, the last of them a blank. Each goes to its own student, number i + 1 with school
    // number i + 10, so a kind that is filtered out shows up as a missing line.
    const QString turler = QStringLiteral("YIRHSGND ");
    // Class and names carry blanks on both sides; the expected "9-A" and "Ada Su" show that each
    // part is trimmed before the names are joined.
    for (int i = 0; i < turler.size(); ++i) ogrenci(i + 1, " 9-A ", " Ada ", " Su ", i + 10);
    ogrenci(20, "10-A", "Okul", "Numarasız");  // no school number
    for (int i = 0; i < turler.size(); ++i) etutDevam(i + 1, "20261005", 1, turler.mid(i, 1), " not");
    etutDevam(20, "20261005", 3, "Y", " x");
    etutDevam(77, "20261005", 3, "Y", " bilinmeyen");  // no such student
    const auto satirlar = EtutFisSatirlari(yil_, "20261005");
    // Nine lines for the kinds, two in period 3, and five closing lines: 16.
    ASSERT_EQ(satirlar.size(), size_t(turler.size() + 2 + 5));
    for (int i = 0; i < turler.size(); ++i)
        EXPECT_EQ(satirlar[size_t(i)], satir(1, "9-A", QString::number(i + 10), "Ada Su", "not")) << i;
    // Period 3 after period 1's empty line and period 2's.
    const size_t p3 = size_t(turler.size()) + 2;
    // A student without a school number prints "0", while the row of an unknown student prints an
    // empty text there.
    EXPECT_EQ(satirlar[p3], satir(3, "10-A", "0", "Okul Numarasız", "x"));
    // The absence of student 77 keeps its line, but all its texts are empty, even the stored
    // remark.
    EXPECT_EQ(satirlar[p3 + 1], satir(3, "", "", "", ""));
    // The flag is what tells this line from a closing line, since both carry no text.
    EXPECT_FALSE(satirlar[p3 + 1].bos);
    EXPECT_TRUE(satirlar[p3 + 2].bos);
}

TEST_F(EtutYoklamaFisiTest, ADayWithoutRowsGivesFiveEmptyLines)
{
    // The inner parentheses are needed: without them the macro would split its arguments at the
    // commas between the braces.
    EXPECT_EQ(EtutFisSatirlari(yil_, "20261005"), (std::vector<EtutFisSatiri>{bos(1), bos(2), bos(3), bos(4), bos(5)}));
}

TEST_F(EtutYoklamaFisiTest, SlipLayoutOnA5WithPeriodTitlesAndTheFoot)
{
    raporOturumu();
    // The titles must be stored before EtutFisBasliklari() reads them for bilgi below.
    etutBasliklari({"1. Etüt (Akşam)", "2. Etüt", "3. Etüt", "4. Etüt"});  // no fifth period this year
    ogrenci(9, "10-B", "Zeynep", "Ak", 412);
    ogrenci(3, "9-A", "Ali", "Kaya", 57);
    etutDevam(9, "20261005", 2, "Y", " yoktu");
    etutDevam(3, "20261005", 2, "R", " raporlu, revire gitti");
    etutDevam(3, "20261005", 4, "G", " geç geldi");
    EtutFisiBilgisi bilgi{QStringLiteral("05.10.2026"), QStringLiteral("Hasan Yılmaz"),
                          QStringLiteral("Etüt sessiz geçti; iki öğrenci revire gönderildi."), EtutFisBasliklari()};
    // Four stored titles are filled up to five, so a period number can index the list even when
    // that period has no title.
    EXPECT_EQ(bilgi.basliklar, (QStringList{"1. Etüt (Akşam)", "2. Etüt", "3. Etüt", "4. Etüt", ""}));
    auto r = rpt::make<EtutYoklamaFisiRaporu>(EtutFisSatirlari(yil_, "20261005"), bilgi);
    r->run();
    ASSERT_GE(r->pages().count(), 1) << qPrintable(r->lastError());
    const auto& p = r->pages().page(0);
    EXPECT_EQ(p.paperSize, 11);
    // Five groups; the fifth period's title is empty and prints nothing.
    EXPECT_EQ(metinler(p, "fldEtutAciklama"), (QStringList{"1. Etüt (Akşam)", "2. Etüt", "3. Etüt", "4. Etüt"}));
    // One entry per line, closing lines included: one for period 1, three for period 2, one for
    // period 3, two for period 4 and one for period 5. An empty name still leaves an item on the
    // page, unlike the empty title above.
    EXPECT_EQ(metinler(p, "fldAdiSoyadi"), (QStringList{"", "Zeynep Ak", "Ali Kaya", "", "", "Ali Kaya", "", ""}));
    // The heading is printed for all five groups, also for the one without a title.
    EXPECT_EQ(metinler(p, "Label6").size(), 5u);
    EXPECT_EQ(metinler(p, "Field1").size(), 8u);  // the hand's row under every line
    EXPECT_EQ(metinler(p, "lblYoklamaTarihi"), QStringList{"05.10.2026"});
    EXPECT_EQ(metinler(p, "fldNobOgretmen"), QStringList{"Hasan Yılmaz"});
    EXPECT_EQ(metinler(p, "fldMudurYardimcisi"), QStringList{"Ayşe Öztürk"});
    const QString hata = goldens::check("Act_YoklamaFisi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_ATTENDANCE_PDF", QStringLiteral("Act_YoklamaFisi")), "");
}

// A full study hall: 60 lines over five pages. Every page that goes on with
// a period's lines names the period ("… (devamı)") over its column heads,
// and no period's heading ends a page with fewer than two of its lines.
TEST_F(EtutYoklamaFisiTest, APeriodRunningOverPagesIsNamedOnEachWithItsColumnHeads)
{
    raporOturumu();
    etutBasliklari({"1. Etüt (Akşam)", "2. Etüt", "3. Etüt", "4. Etüt", "5. Etüt"});
    const QStringList adlar = {"Zeynep", "Ali", "Can", "Elif", "Mehmet", "Ayşe", "Ömer", "Gül", "İsmail", "Şule", "Ümit"};
    for (int i = 0; i < 55; ++i) {
        // Eleven students per period: i = 0 to 10 fall in period 1, i = 11 begins period 2 and i =
        // 54 is the last of period 5.
        const int etut = 1 + i / 11;
        ogrenci(100 + i, "10-B", adlar[i % 11], QStringLiteral("Öztürk %1").arg(i), 400 + i);
        etutDevam(100 + i, "20261005", etut, "Y", " yoktu");
    }
    const std::vector<EtutFisSatiri> satirlar = EtutFisSatirlari(yil_, "20261005");
    // 55 absences and five closing lines.
    ASSERT_EQ(satirlar.size(), 60u);
    EtutFisiBilgisi bilgi{QStringLiteral("05.10.2026"), QStringLiteral("Hasan Yılmaz"), QStringLiteral("Sessiz."),
                          EtutFisBasliklari()};
    auto r = rpt::make<EtutYoklamaFisiRaporu>(satirlar, bilgi);
    r->run();
    ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
    // The number of lines on the pages already checked, and so the index in satirlar of the
    // current page's first line. It hides the helper function of the same name inside this test.
    int satir = 0;
    for (int i = 0; i < r->pages().count(); ++i) {
        const auto& p = r->pages().page(i);
        const QStringList basliklar = metinler(p, "fldEtutAciklama");
        const QStringList adlarSayfada = metinler(p, "fldAdiSoyadi");
        // Has to stop the test, because front() below must not be called on an empty list.
        ASSERT_FALSE(basliklar.isEmpty()) << "page " << i + 1;
        // A period that began on an earlier page is named first, marked as going on.
        const int ilkEtut = satirlar[size_t(satir)].etutNo;
        const bool devam = satir > 0 && satirlar[size_t(satir - 1)].etutNo == ilkEtut;
        const QString ilkBaslik = bilgi.basliklar.value(ilkEtut - 1);
        EXPECT_EQ(basliklar.front(), devam ? ilkBaslik + QStringLiteral(" (devamı)") : ilkBaslik) << "page " << i + 1;
        EXPECT_EQ(metinler(p, "Label8").size(), basliklar.size()) << "column heads under every title";
        // Closing lines have a name item as well, so this count moves the index on by every line
        // of the page; it must come after the checks that use the old value.
        satir += int(adlarSayfada.size());
    }
    EXPECT_EQ(satir, 60);
    const QString hata = goldens::layoutFaults(QStringLiteral("Act_YoklamaFisi"), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_ATTENDANCE_PDF", QStringLiteral("Act_YoklamaFisi_60")), "");
}

}  // namespace
