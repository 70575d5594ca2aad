/*
 * Prints the home-leave list from a filled grid and checks the texts, titles and layout of its
 * pages. SetUp prepares the grid and writes three sample rows; the first test compares them field
 * by field and against a stored expected output, then runs the report again for the other two
 * leave states. The second test swaps in 220 generated rows to force several pages. In the texts
 * read back through metinler, a line break shows as an upright bar.
 */
#include "leave/EvciIzinListesiRaporu.h"

#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/leave/EvciFixture.h"
#include "tests/students/OgrenciUretici.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/SayfaMetinleri.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace leave;
using namespace leave::evci;

namespace {

using testsupport::metinler;

class EvciIzinListesiRaporuTest : public leavetest::EvciFixture {
protected:
    void SetUp() override
    {
        EvciFixture::SetUp();
        core::oturum().OkulIsmi = QStringLiteral("Atatürk Anadolu Lisesi");
        core::oturum().MudurYardimcisi = QStringLiteral("Ayşe Öztürk");
        // The grid is set up before any row is written to it.
        EvciIzgarasiniHazirla(g);
        // Column constants count from 1 and the row array from 0, hence the minus 1 on each. Only
        // the values that differ between the samples are parameters.
        auto satir = [](const char* no, const char* ad, const char* tik, const char* cikti, const char* tarih,
                        const char* saat, const char* dondu, const char* donus, const char* dSaat, const char* donulecek) {
            EvciSatiri s;
            s.fill(QString());
            s[Sec - 1] = tik;
            s[KonaklikNo - 1] = no;
            s[AdiSoyadi - 1] = QString::fromUtf8(ad);
            s[BinaKat - 1] = "A\r\n1";
            s[OdaYatak - 1] = "101\r\n3";
            s[Adres - 1] = QString::fromUtf8("Cumhuriyet Mah. Atatürk Cad. No 5 Kırıkhan");
            s[Akrabalik - 1] = "Teyze";
            s[EvciTelefon - 1] = "0326 111 22 33";
            s[CepTelefonu - 1] = "0532 000 00 00";
            s[Cikti - 1] = cikti;
            s[CikisTarihi - 1] = tarih;
            s[CikisSaati - 1] = saat;
            s[EvciCikis - 1] = "Cuma";
            s[Dondu - 1] = dondu;
            s[DonusTarihi - 1] = donus;
            s[DonusSaati - 1] = dSaat;
            s[EvciDonus - 1] = "Pazar";
            s[DonulecekTarih - 1] = donulecek;
            return s;
        };
        // One student is out and back, one is out and not yet back, one has not gone out. The
        // second is the unticked one.
        EvciSatirlariniYaz(g, {satir("100", "Bora Ak", "1", "1", "11.12.2026", "17:00", "1", "13.12.2026", "17:30",
                                     "13.12.2026"),
                               satir("101", "Cansu Bal", "0", "1", "11.12.2026", "17:00", "0", "", "", "13.12.2026"),
                               satir("102", "Şule Çağlayan", "1", "0", "", "", "0", "", "", "")});
    }
    grid::Grid g;
};

TEST_F(EvciIzinListesiRaporuTest, HerSatirBasilirBaslikDurumaGore)
{
    auto r = rpt::make<EvciIzinListesiRaporu>(g, "08.12.2026", "14.12.2026", "14.12.2026", EvciDurumu::Hepsi);
    r->run();
    // Has to stop the test on failure, because page 0 is read next.
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(r->pages().page(0).orientation, 2);
    // All three rows print, the unticked 101 among them, so the tick does not filter the list.
    // These are running numbers, not the student numbers.
    EXPECT_EQ(metinler(r->pages(), "FLD_SIRA_NO"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(metinler(r->pages(), "Field16"), QStringList{"3"});
    EXPECT_EQ(metinler(r->pages(), "baslik"),
              QStringList{"08.12.2026-14.12.2026 TARİHLERİ ARASINDA EVCİ ÖĞRENCİ LİSTESİ"});
    EXPECT_EQ(metinler(r->pages(), "fld_tarih"), QStringList{"Tarih: 14.12.2026"});
    // Student 102 has neither a leaving date nor a time, so just the separator between the two is
    // left.
    EXPECT_EQ(metinler(r->pages(), "FLD_CIKIS_TARIH_SAAT").last(), "|");  // a line break alone
    EXPECT_EQ(metinler(r->pages(), "FLD_TELEFON").first(), "0326 111 22 33|0532 000 00 00");
    // The check returns a description of the difference, empty when the pages match.
    const QString hata = goldens::check("AR_EvciIzinListesi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(r->pages(), &b), "");
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_LEAVE_PDF", QStringLiteral("AR_EvciIzinListesi")), "");

    // The other two titles; an empty list date prints its prompt characters.
    const struct {
        EvciDurumu d;
        const char* son;
    } basliklar[] = {{EvciDurumu::Cikanlar, " TARİHLERİ ARASINDA EVCİ İZİNİNE ÇIKAN ÖĞRENCİ LİSTESİ"},
                     {EvciDurumu::Cikmayanlar, " TARİHLERİ ARASINDA KONAKLIKTA KALAN EVCİ ÖĞRENCİ LİSTESİ"}};
    // The grid still holds the same three rows; the leave state passed to the report is what
    // changes the title.
    for (const auto& b : basliklar) {
        // A date mask with nothing typed in it arrives as underscores and dots. The report has to
        // take it as no date and print the label alone.
        auto r2 = rpt::make<EvciIzinListesiRaporu>(g, "08.12.2026", "14.12.2026", "__.__.____", b.d);
        r2->run();
        EXPECT_EQ(metinler(r2->pages(), "baslik"), QStringList{"08.12.2026-14.12.2026" + QString::fromUtf8(b.son)});
        // An empty list date prints nothing, never its placeholder.
        EXPECT_EQ(metinler(r2->pages(), "fld_tarih"), QStringList{"Tarih: "});
    }
}

}  // namespace

namespace {

// A full dormitory's weekend leave: 220 students with long names and
// addresses, out and back at various times. Every page shows the title and
// heads, and the page check finds nothing on any page.
TEST_F(EvciIzinListesiRaporuTest, AFullDormitoryRunsOverPagesThroughThePageCheck)
{
    QList<EvciSatiri> satirlar;
    // The remainders spread long and short texts unevenly over the rows. Rows 0, 105 and 210
    // divide by 7, 3 and 5, so they get the extra surname, the long address and the long kinship
    // text together.
    for (int i = 0; i < 220; ++i) {
        EvciSatiri s;
        s.fill(QString());
        QString ad = studenttest::UretilenAdi(i, i % 2 == 0) + u' ' + studenttest::UretilenSoyadi(i);
        if (i % 7 == 0) ad += QStringLiteral(" Karamanoğulları");
        // i % 8 == 1 implies i % 4 == 1, so nobody is back without having gone out. Student 1 is
        // out and back, 2 is out, 4 has stayed.
        const bool cikti = i % 4 != 0, dondu = i % 8 == 1;
        s[Sec - 1] = QStringLiteral("1");
        s[KonaklikNo - 1] = QString::number(100 + i);
        s[AdiSoyadi - 1] = ad;
        // 66 students fill 11 rooms of six beds, so the floor changes together with a room: 65
        // gets floor 1, room 111, bed 6, and 66 gets floor 2, room 112, bed 1.
        s[BinaKat - 1] = QStringLiteral("A\r\n%1").arg(1 + i / 66);
        s[OdaYatak - 1] = QStringLiteral("%1\r\n%2").arg(101 + i / 6).arg(1 + i % 6);
        s[Adres - 1] = i % 3 == 0 ? QStringLiteral("Cumhuriyet Mahallesi Atatürk Caddesi No: %1 Daire: 7 Kırıkhan Hatay").arg(i)
                                  : QStringLiteral("Gazi Mah. No %1 Antakya").arg(i);
        s[Akrabalik - 1] = i % 5 == 0 ? QStringLiteral("Büyükanne ve Büyükbaba") : QStringLiteral("Teyze");
        s[EvciTelefon - 1] = QStringLiteral("0326 111 22 33");
        s[CepTelefonu - 1] = QStringLiteral("0532 000 %1").arg(1000 + i);
        s[Cikti - 1] = cikti ? QStringLiteral("1") : QStringLiteral("0");
        s[CikisTarihi - 1] = cikti ? QStringLiteral("11.12.2026") : QString();
        s[CikisSaati - 1] = cikti ? QStringLiteral("17:00") : QString();
        s[EvciCikis - 1] = QStringLiteral("Cuma");
        s[Dondu - 1] = dondu ? QStringLiteral("1") : QStringLiteral("0");
        s[DonusTarihi - 1] = dondu ? QStringLiteral("13.12.2026") : QString();
        s[DonusSaati - 1] = dondu ? QStringLiteral("17:30") : QString();
        s[EvciDonus - 1] = QStringLiteral("Pazar");
        s[DonulecekTarih - 1] = QStringLiteral("13.12.2026");
        satirlar << s;
    }
    // Takes the place of the three rows from SetUp; if they stayed, the count of running numbers
    // below would be 223.
    EvciSatirlariniYaz(g, satirlar);
    // Hepsi is needed here, since the rows mix students who went out with students who did not.
    auto r = rpt::make<EvciIzinListesiRaporu>(g, "08.12.2026", "14.12.2026", "14.12.2026", EvciDurumu::Hepsi);
    r->run();
    ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
    EXPECT_EQ(metinler(r->pages(), "FLD_SIRA_NO").size(), 220);
    // Counted page by page, because a total could hide a page without a title behind one that has
    // two.
    for (int p = 0; p < r->pages().count(); ++p) EXPECT_EQ(metinler(r->pages(), "baslik", p).size(), 1) << p;
    const QString hata = goldens::layoutFaults(QStringLiteral("AR_EvciIzinListesi"), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
}

}  // namespace
