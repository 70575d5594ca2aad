/*
 * Follows the monthly duty lists and the hand-over list from their data to the printed pages.
 * AylikNobetleriYukle fills a grid with one month's duties of the chosen kind, and
 * AylikNobetListesiRaporu prints that grid as the staff or the student list. The hand-over report
 * takes its rows from a separate grid, which the tests fill by hand under a fixed clock. A report
 * reads its grid again on restart(), so a test can change the rows and print them with the same
 * report. Results are compared field by field through metinler, then as whole pages by the goldens
 * checks.
 */
#include "duty/AylikNobet.h"
#include "duty/AylikNobetListesiRaporu.h"
#include "duty/HizliNobet.h"
#include "duty/NobetDevirRaporu.h"

#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "tests/duty/HizliNobetFixture.h"
#include "tests/duty/SayfaMetinleri.h"
#include "tests/platform/report/Golden.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <set>

using namespace duty;
using dutytest::metinler;

namespace {

// Exports to memory first, so the PDF writer runs without needing a folder, then through the
// folder helper. Both answer with a text that is empty on success.
void pdfYaz(const rpt::Document& d, const QString& ad)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(d, &b), "");
    EXPECT_EQ(goldens::pdfToFolder(d, "KONAKLIK_DUTY_PDF", ad), "");
}

TEST(AylikGorunumGunAdi, PazartesiIlkGun)
{
    EXPECT_EQ(HaftaGunu("14.12.2026"), "Pazartesi");
    EXPECT_EQ(HaftaGunu("20.12.2026"), "Pazar");
    EXPECT_EQ(HaftaGunu("19.12.2026"), "Cumartesi");
    // A leap day must be accepted as a date: 29 February 2028 is a Tuesday.
    EXPECT_EQ(HaftaGunu("29.02.2028"), "Salı");
    // Empty input gives an empty name, not a weekday.
    EXPECT_EQ(HaftaGunu(""), "");
}

// Staff member 7 and student 7 share a number, so a name looked up without regard to the kind of
// duty would show the wrong person. The grid g belongs to the fixture and outlives the reports
// that the test bodies build over it.
class AylikGorunumTest : public dutytest::HizliNobetFixture {
protected:
    void SetUp() override
    {
        HizliNobetFixture::SetUp();
        gorevYeri(yil_, 1, "Yemekhane");
        nobetZaman(yil_, 3, "08-12", 1);
        gorevli(yil_, 101, "Ayşe", "Yılmaz");
        gorevli(yil_, 7, "Mehmet", "Öztürk");
        ogrenciEkle(7, "Zeynep", "Çelik");
        AylikGridiHazirla(g, 24.87);
    }
    // Returns the number of duties listed; each call replaces what the grid held before.
    int yukle(const QString& tarih, const AylikSecim& s) { return AylikNobetleriYukle(yil_, g, tarih, s); }
    // The flag decides whether kBelletmenEki is added to the names of staff whose type is 1.
    AylikSecim ogretmen{QStringLiteral("Görevli"), true};
    AylikSecim ogrenci{QStringLiteral("Öğrenci"), false};
    grid::Grid g;
};

TEST_F(AylikGorunumTest, AyinSinirlariVeTurler)
{
    const struct {
        QDate tarih;
        bool ayda;  // in the month of the box 15.12.2026
    } gunler[] = {
        {QDate(2026, 11, 30), false}, {QDate(2026, 12, 1), true}, {QDate(2026, 12, 31), true},
        {QDate(2027, 1, 1), false},
    };
    // After the date come the kind, the time slot, the holder's number, the staff type and the
    // hours.
    for (const auto& gn : gunler) nobet(yil_, gn.tarih, "G", 3, 101, 2, 4);
    nobet(yil_, QDate(2026, 12, 10), "O", 3, 7, 0, 2);
    // Only the month and year of the box count: 15.12.2026 takes in 1 and 31 December, but neither
    // 30 November nor 1 January. The student duty of the 10th stays out because of its kind.
    EXPECT_EQ(yukle("15.12.2026", ogretmen), 2);
    EXPECT_EQ(g.text(1, aylik::Tarih), "01.12.2026");
    EXPECT_EQ(g.text(2, aylik::Tarih), "31.12.2026");
    EXPECT_EQ(yukle("15.12.2026", ogrenci), 1);
    EXPECT_EQ(g.text(1, aylik::NobetciAdi), "Zeynep Çelik");
    EXPECT_EQ(g.text(1, aylik::NobetTuru), "Öğrenci");
    // A leap February ends on the 29th; a box without a date lists nothing.
    nobet(yil_, QDate(2028, 2, 29), "G", 3, 101, 2, 4);
    nobet(yil_, QDate(2028, 3, 1), "G", 3, 101, 2, 4);
    EXPECT_EQ(yukle("01.02.2028", ogretmen), 1);
    EXPECT_EQ(yukle("__.__.____", ogretmen), 0);
    // The row of the February load is gone too: a box without a date clears the grid.
    EXPECT_EQ(g.maxRows(), 0);
}

TEST_F(AylikGorunumTest, SatirlarTariheGoreBelletmenEkiVeEksikKayitlar)
{
    // The three duties are entered as 20, 5 and 9 December, so the order checked below comes from
    // the load.
    nobet(yil_, QDate(2026, 12, 20), "G", 3, 101, 1, 8);  // belletmen
    nobet(yil_, QDate(2026, 12, 5), "G", 3, 7, 2, 4);
    nobet(yil_, QDate(2026, 12, 9), "G", 99, 555, 0, 3);  // slot and holder gone
    ASSERT_EQ(yukle("01.12.2026", ogretmen), 3);
    EXPECT_EQ(g.text(1, aylik::Tarih), "05.12.2026");
    EXPECT_EQ(g.text(1, aylik::NobetciAdi), "Mehmet Öztürk");  // staff 7, not student 7
    // Joined from the slot's number 3, its place and its hours.
    EXPECT_EQ(g.text(1, aylik::Zaman), "3 .Yemekhane .08-12");
    EXPECT_EQ(g.text(1, aylik::Saat), "4");
    // A duty whose slot and holder no longer exist is still listed. It keeps its number, while the
    // time and the name stay empty, so no duty silently drops out of the month.
    EXPECT_EQ(g.text(2, aylik::Zaman), "");
    EXPECT_EQ(g.text(2, aylik::NobetciNo), "555");
    EXPECT_EQ(g.text(2, aylik::NobetciAdi), "");
    // Type 1 brings the suffix; Mehmet in row 1 has type 2 and is listed without it.
    EXPECT_EQ(g.text(3, aylik::NobetciAdi), "Ayşe Yılmaz" + kBelletmenEki);
    EXPECT_EQ(g.text(3, aylik::GorevliTuru), "1");
    // The student view shows staff without the suffix.
    AylikSecim gorevliSecimi{QStringLiteral("Görevli"), false};
    yukle("01.12.2026", gorevliSecimi);
    EXPECT_EQ(g.text(3, aylik::NobetciAdi), "Ayşe Yılmaz");
    EXPECT_EQ(g.text(3, aylik::NobetTuru), "Görevli");
}

TEST_F(AylikGorunumTest, OgretmenListesiGunToplamVeOnaylar)
{
    // Odd days go to staff 101 with type 1, even days to staff 7 with type 2. The hours run 1, 2,
    // 3, 4, 0 and start over.
    for (int gun = 1; gun <= 31; ++gun) nobet(yil_, QDate(2026, 12, gun), "G", 3, gun % 2 ? 101 : 7, gun % 2 ? 1 : 2, gun % 5);
    ASSERT_EQ(yukle("01.12.2026", ogretmen), 31);
    core::Oturum& o = core::oturum();
    // The approval texts sit in the shared session object. All of them are cleared first, so texts
    // set elsewhere cannot reach the pages compared below.
    for (int b = 1; b <= 6; ++b)
        for (int s = 0; s < 3; ++s) o.OnayBloklari[size_t(b)][size_t(s)].clear();
    o.OnayBloklari[1][0] = QStringLiteral("Ayşe Yılmaz");
    o.OnayBloklari[1][1] = QStringLiteral("Belletmen Öğretmen");
    o.OnayBloklari[2][0] = QStringLiteral("Hasan Demir");
    o.OnayBloklari[2][1] = QStringLiteral("Müdür Yardımcısı");
    auto r = rpt::make<AylikNobetListesiRaporu>(g, false);
    r->run();
    ASSERT_GE(r->pages().count(), 1) << qPrintable(r->lastError());
    const QStringList sira = metinler(r->pages(), "sira");
    ASSERT_EQ(sira.size(), 31);
    EXPECT_EQ(sira.first(), "1");
    EXPECT_EQ(sira.last(), "31");
    EXPECT_EQ(metinler(r->pages(), "gunu").first(), "Salı");  // 1 December 2026
    // Index 5 is the sixth line, 6 December 2026, a Sunday.
    EXPECT_EQ(metinler(r->pages(), "gunu")[5], "Pazar");
    // Six rounds of 0 to 4 make 60 for days 1 to 30, and day 31 adds 1, so the printed total is
    // 61.
    int beklenen = 0;
    for (int gun = 1; gun <= 31; ++gun) beklenen += gun % 5;
    EXPECT_EQ(metinler(r->pages(), "Field6"), QStringList{QString::number(beklenen)});
    EXPECT_EQ(metinler(r->pages(), "adsoyad").first(), "Ayşe Yılmaz" + kBelletmenEki);
    // In the field name the first digit is the block and the second the line counted from 1:
    // OnayBloklari[1][0] prints in Onay11, OnayBloklari[2][1] in Onay22.
    EXPECT_EQ(metinler(r->pages(), "Onay11"), QStringList{"Ayşe Yılmaz"});
    EXPECT_EQ(metinler(r->pages(), "Onay22"), QStringList{"Müdür Yardımcısı"});
    // A block left empty prints no text.
    EXPECT_TRUE(metinler(r->pages(), "Onay31").isEmpty());
    const QString hata = goldens::check("arogretmennobetlistesi2.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdfYaz(r->pages(), "arogretmennobetlistesi2");
    // Restarted, it counts from the first row again.
    r->restart();
    EXPECT_EQ(metinler(r->pages(), "Field6"), QStringList{QString::number(beklenen)});
    EXPECT_EQ(metinler(r->pages(), "sira").size(), 31);

    // The student list: the number column and its own total; an empty grid prints 0.
    yukle("01.12.2026", ogrenci);
    // No student has a duty yet, so this report starts over an empty grid: no lines, but the total
    // still appears.
    auto s = rpt::make<AylikNobetListesiRaporu>(g, true);
    s->run();
    EXPECT_TRUE(metinler(s->pages(), "sira").isEmpty());
    EXPECT_EQ(metinler(s->pages(), "Field2"), QStringList{"0"});
    nobet(yil_, QDate(2026, 12, 3), "O", 3, 7, 0, 6);
    yukle("01.12.2026", ogrenci);
    // The same report object picks up the newly loaded row, because restart() goes back to the
    // grid.
    s->restart();
    EXPECT_EQ(metinler(s->pages(), "fldnumara"), QStringList{"7"});
    EXPECT_EQ(metinler(s->pages(), "gunu"), QStringList{"Perşembe"});
    EXPECT_EQ(metinler(s->pages(), "Field2"), QStringList{"6"});
    EXPECT_EQ(metinler(s->pages(), "Label1"), QStringList{"ÖĞRENCİ NÖBET LİSTESİ"});
    const QString sorunlar = goldens::layoutFaults(QStringLiteral("arogrencinobetlistesi2"), s->pages());
    EXPECT_TRUE(sorunlar.isEmpty()) << qPrintable(sorunlar);
    pdfYaz(s->pages(), "arogrencinobetlistesi2");
}

// A full month of a big house: four staff and three student duties a day
// over four slots. Both lists run over at least three pages, every page
// headed, the numbering unbroken, the total and approval blocks once at
// the end; the page check passes on every page.
TEST_F(AylikGorunumTest, DoluBirAyUcSayfadanUzun)
{
    // Together with slot 3 from the fixture this makes four slots; the hours of slot 4 read
    // "8-12".
    for (int z = 4; z <= 6; ++z) nobetZaman(yil_, z, QStringLiteral("%1-%2").arg(z * 2).arg(z * 2 + 4), 1);
    const char* adlar[] = {"Şükrü", "Gülşen", "İbrahim", "Çiğdem"};
    for (int i = 0; i < 4; ++i) {
        gorevli(yil_, 201 + i, adlar[i], QStringLiteral("Karaosmanoğlu"));
        ogrenciEkle(301 + i, adlar[i], QStringLiteral("Yıldırımgüneş"));
    }
    for (int gun = 1; gun <= 31; ++gun)
        for (int z = 3; z <= 6; ++z) {
            // The sum of day and slot turns the four holders round: on day 1, slots 3 to 6 give
            // 201, 202, 203 and 204. Even slots get type 1, so the longer names with the suffix
            // are printed too.
            nobet(yil_, QDate(2026, 12, gun), "G", z, 201 + (gun + z) % 4, 1 + z % 2, z);
            if (z > 3) nobet(yil_, QDate(2026, 12, gun), "O", z, 301 + (gun + z) % 4, 0, 2);
        }
    struct Durum {
        AylikSecim secim;
        bool ogrenciListesi;
        int satir;
        const char* layout;
    };
    // The expected rows are 31 days by 4 slots = 124 for staff and 31 by 3 = 93 for students,
    // since slot 3 has no student duty.
    for (const Durum& d : {Durum{ogretmen, false, 124, "arogretmennobetlistesi2"},
                           Durum{ogrenci, true, 93, "arogrencinobetlistesi2"}}) {
        SCOPED_TRACE(d.layout);
        ASSERT_EQ(yukle("01.12.2026", d.secim), d.satir);
        auto r = rpt::make<AylikNobetListesiRaporu>(g, d.ogrenciListesi);
        r->run();
        ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
        QStringList sira;
        for (int p = 0; p < r->pages().count(); ++p) {
            const rpt::page::Page& sayfa = r->pages().page(p);
            // Counted page by page: a total over the document would hide one page without a
            // heading and another with two.
            EXPECT_EQ(metinler(sayfa, "Label1").size(), 1) << "page " << p + 1;
            sira << metinler(sayfa, "sira");
        }
        // Collected over all the pages, the size shows that no line was lost or repeated at a page
        // break.
        ASSERT_EQ(sira.size(), d.satir);
        EXPECT_EQ(sira.constLast(), QString::number(d.satir));
        const QString hata = goldens::layoutFaults(QString::fromUtf8(d.layout), r->pages());
        EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    }
}

// A long hand-over: 90 ticked rows of 100 run over at least three pages,
// numbered by their grid rows, every page headed and numbered; the page
// check passes on every page.
TEST_F(AylikGorunumTest, UzunDevirListesiSayfalaraYayilir)
{
    sys::FakeClock saat(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    // Declared after the clock it installs, so it is destroyed first.
    sys::ScopedClock kullan(sys::setClock, saat);
    grid::Grid h;
    HizliGridiHazirla(h);
    h.setMaxRows(100);
    for (int r = 1; r <= 100; ++r) {
        // The remainder keeps the day between 1 and 28, and the padding keeps two digits: row 28
        // gives 01.12.2026, row 100 gives 17.12.2026.
        h.setText(r, hizli::Tarih, QStringLiteral("%1.12.2026").arg(1 + r % 28, 2, 10, QLatin1Char('0')));
        h.setItems(r, hizli::Adi, {QStringLiteral("Öğretmen %1 Karaosmanoğlu").arg(r)});
        // The name and the slot are combo cells: the entry must be there and chosen before the
        // cell has a text to print.
        h.setComboIndex(r, hizli::Adi, 0);
        h.setItems(r, hizli::Zaman, {QStringLiteral("%1. Yemekhane 08-12").arg(r)});
        h.setComboIndex(r, hizli::Zaman, 0);
        h.setText(r, hizli::Saat1, "08:00");
        h.setText(r, hizli::Saat2, "12:00");
        // Rows 3, 13 and so on up to 93 stay unticked: ten of the hundred.
        h.setText(r, hizli::Sec, r % 10 == 3 ? "0" : "1");
    }
    auto r = rpt::make<NobetDevirRaporu>(h);
    r->run();
    ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
    QStringList sira;
    for (int p = 0; p < r->pages().count(); ++p) {
        EXPECT_EQ(metinler(r->pages().page(p), "LBL_SAYFA"), QStringList{QString::number(p + 1)});
        // The heading carries the clock's day, not the dates of the rows, which differ.
        EXPECT_EQ(metinler(r->pages().page(p), "PHTARIH"), QStringList{"14.12.2026"});
        sira << metinler(r->pages().page(p), "txt_Sira");
    }
    ASSERT_EQ(sira.size(), 90);
    // Row 100 keeps its grid number; numbering only the printed lines would end at 90.
    EXPECT_EQ(sira.constLast(), "100");
    const QString hata = goldens::layoutFaults(QStringLiteral("arteslim"), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
}

TEST_F(AylikGorunumTest, DevirListesiYalnizcaIsaretliSatirlar)
{
    sys::FakeClock saat(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    sys::ScopedClock kullan(sys::setClock, saat);
    grid::Grid h;
    HizliGridiHazirla(h);
    h.setMaxRows(5);
    for (int r = 1; r <= 5; ++r) {
        h.setText(r, hizli::Tarih, "14.12.2026");
        h.setItems(r, hizli::Adi, {QStringLiteral("Öğretmen %1 Çağlar").arg(r)});
        h.setComboIndex(r, hizli::Adi, 0);
        // The blank at the end, like the one before the first hour below, must not appear in
        // print; the expected texts are trimmed.
        h.setItems(r, hizli::Zaman, {QStringLiteral("%1. Yemekhane 08-12 ").arg(r)});
        h.setComboIndex(r, hizli::Zaman, 0);
        h.setText(r, hizli::Saat1, " 08:00");
        h.setText(r, hizli::Saat2, "12:00");
        h.setText(r, hizli::Sec, r == 2 || r == 4 ? "1" : "0");
    }
    auto r = rpt::make<NobetDevirRaporu>(h);
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(metinler(r->pages(), "txt_Sira"), (QStringList{"2", "4"}));
    EXPECT_EQ(metinler(r->pages(), "txt_adi"), (QStringList{"Öğretmen 2 Çağlar", "Öğretmen 4 Çağlar"}));
    EXPECT_EQ(metinler(r->pages(), "txt_yer_zaman"), (QStringList{"2. Yemekhane 08-12", "4. Yemekhane 08-12"}));
    EXPECT_EQ(metinler(r->pages(), "txtsaataraligi1"), (QStringList{"08:00", "08:00"}));
    EXPECT_EQ(metinler(r->pages(), "PHTARIH"), QStringList{"14.12.2026"});
    EXPECT_EQ(metinler(r->pages(), "LBL_SAYFA"), QStringList{"1"});
    EXPECT_TRUE(r->pageSettings().landscape());
    {
        // A row's cells print at one size, and the hours stay inside their column,
        // off the signature column's line.
        std::set<double> boyutlar;
        // The start values lie beyond the page on either side, so the first box met replaces them.
        // Comparing the furthest right edge with the nearest left edge lets a single overlapping
        // row fail the check.
        double saatSonu = 0, imzaBasi = 1e9;
        for (const auto& item : r->pages().page(0).items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item)) {
                for (const char* alan : {"txt_Sira", "txt_adi", "txt_nobettarihi", "txt_yer_zaman", "txtsaataraligi1",
                                         "txtsaataraligi2"})
                    if (t->name == QLatin1String(alan) && !t->lines.isEmpty()) boyutlar.insert(t->font.pt);
                if (t->name == u"txtsaataraligi2") saatSonu = std::max(saatSonu, t->box.right());
                if (t->name == u"txtimza") imzaBasi = std::min(imzaBasi, t->box.left());
            }
        EXPECT_EQ(boyutlar.size(), 1u);
        EXPECT_LE(saatSonu, imzaBasi);
    }
    const QString hata = goldens::check("arteslim.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdfYaz(r->pages(), "arteslim");
    r->restart();
    // A restart replaces the pages: the two rows appear once, not twice.
    EXPECT_EQ(metinler(r->pages(), "txt_Sira"), (QStringList{"2", "4"}));

    // No ticked row: no lines.
    TumunuIsaretle(h, false);
    r->restart();
    // The ticks were taken away in the grid the report already holds, and the restart reads them
    // afresh.
    EXPECT_TRUE(metinler(r->pages(), "txt_Sira").isEmpty());
}

}  // namespace
