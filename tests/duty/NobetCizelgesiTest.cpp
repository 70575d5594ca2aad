/*
 * Checks the monthly staff duty chart at three stages: building the table from duty records,
 * reading those records from the year database, and printing the table. The first two tests pass
 * hand-made records straight to CizelgeHazirla, so they need no database. The other two run on the
 * fixture: one writes duties and follows them through AyinPersonelNobetleri into the chart, the
 * other fills the session, runs the report and reads the texts back from its page. Days are stored
 * from index 0 and staff columns are numbered from 1, so day 28 is gunler[27].
 */
#include "duty/AylikNobetListesi.h"
#include "duty/NobetCizelgesi.h"
#include "duty/NobetCizelgesiRaporu.h"

#include "core/Degerler.h"
#include "platform/report/Exporters.h"
#include "tests/duty/NobetFixture.h"
#include "tests/duty/SayfaMetinleri.h"
#include "tests/platform/report/Golden.h"

#include <gtest/gtest.h>

using namespace duty;
using dutytest::metinler;

namespace {

// Builds a record in October 2026, so gun must be 1 to 31; the weekday names expected below depend
// on that month.
CizelgeKaydi kayit(int gun, qint64 no, int tur, int saat, const char* adi = "Ad", const char* soyadi = "Soyad")
{
    return {QDate(2026, 10, gun), QString::fromUtf8(adi), QString::fromUtf8(soyadi), tur, saat, no};
}

TEST(NobetCizelgesi, ToplamlarVeToplananHucreler)
{
    const std::vector<CizelgeKaydi> k = {
        kayit(1, 12, 1, 4, "Ayşe", "Işık"), kayit(1, 13, 1, 8, "Ömer", "Çelik"),
        kayit(2, 12, 1, 3, "Ayşe", "Işık"), kayit(2, 12, 1, 4, "Ayşe", "Işık"),  // two rows on one day
        kayit(2, 20, 2, 6, "İsmail", "Ünal"), kayit(5, 12, 1, 0, "Ayşe", "Işık"),  // a duty of 0 hours
        kayit(6, 12, 1, 2, "Ayşe", "Işık"),   kayit(7, 12, 1, 2, "Ayşe", "Işık"),
    };
    // Columns 1 to 10 take kind 1 and columns 11 to 18 take kind 2, so number 20, the only kind 2
    // holder, lands in 11 and not in 3. Column 0 means the number has no column.
    const Cizelge c = CizelgeHazirla(k, 31);
    ASSERT_EQ(c.gunler.size(), 31u);
    EXPECT_EQ(c.GorevliSutunu(12), 1);
    EXPECT_EQ(c.GorevliSutunu(13), 2);
    EXPECT_EQ(c.GorevliSutunu(20), 11);
    EXPECT_EQ(c.GorevliSutunu(99), 0);
    EXPECT_EQ(c.sutunlar[1].ad, "A.Işık");
    EXPECT_EQ(core::DikeyMetin(c.sutunlar[11].ad), "İ\r\n.\r\nÜ\r\nn\r\na\r\nl\r\n");

    // var separates a duty of 0 hours from no duty at all: day 5 and day 3 both hold 0 in column
    // 1, but only day 5 has var set.
    const struct {
        int gun, sutun, saat;
        bool var;
    } hucreler[] = {{1, 1, 4, true}, {1, 2, 8, true}, {2, 1, 7, true}, {2, 11, 6, true},
                    {5, 1, 0, true}, {3, 1, 0, false}, {2, 2, 0, false}};
    for (const auto& h : hucreler) {
        EXPECT_EQ(c.gunler[size_t(h.gun - 1)].saat[size_t(h.sutun)], h.saat) << h.gun << "/" << h.sutun;
        EXPECT_EQ(c.gunler[size_t(h.gun - 1)].var[size_t(h.sutun)], h.var) << h.gun << "/" << h.sutun;
    }
    // The weekday name follows the presence of a duty, not its hours: day 5 totals 0 and is still
    // named, while the empty days 3 and 4 stay blank.
    const struct {
        int gun, toplam;
        const char* gunAdi;
    } gunler[] = {{1, 12, "Perşembe"}, {2, 13, "Cuma"}, {3, 0, ""}, {5, 0, "Pazartesi"}, {4, 0, ""}};
    for (const auto& g : gunler) {
        EXPECT_EQ(c.gunler[size_t(g.gun - 1)].toplam, g.toplam) << g.gun;
        EXPECT_EQ(c.gunler[size_t(g.gun - 1)].gunAdi, QString::fromUtf8(g.gunAdi)) << g.gun;
    }
    // Number 12 has 4 on day 1, 3 + 4 on day 2, 0 on day 5 and 2 each on days 6 and 7, which makes
    // 15.
    EXPECT_EQ(c.sutunToplami[1], 15);
    EXPECT_EQ(c.sutunToplami[2], 8);
    EXPECT_EQ(c.sutunToplami[11], 6);
    int sutunlar = 0, gunToplami = 0;
    for (int s : c.sutunToplami) sutunlar += s;
    for (const auto& g : c.gunler) gunToplami += g.toplam;
    EXPECT_EQ(c.genelToplam, 29);
    EXPECT_EQ(sutunlar, c.genelToplam);
    EXPECT_EQ(gunToplami, c.genelToplam);
    EXPECT_EQ(DisaridaKalanlarMetni(c), "");
}

TEST(NobetCizelgesi, SigmayanlarAdlandirilirVeSayilmaz)
{
    std::vector<CizelgeKaydi> k;
    // The text behind qPrintable lives until the end of the full statement, long enough for kayit
    // to copy it into a QString.
    for (int i = 1; i <= 12; ++i) k.push_back(kayit(1 + i % 3, 100 + i, 1, 1, "Belletmen", qPrintable(QString::number(i))));
    for (int i = 1; i <= 9; ++i) k.push_back(kayit(4, 200 + i, 2, 2, "Nöbetçi", qPrintable(QString::number(i))));
    k.push_back(kayit(9, 111, 1, 5, "Belletmen", "11"));  // the same person again: named once
    const Cizelge c = CizelgeHazirla(k, 31);
    // Date does not decide who gets a column: 112 has a duty on day 1, yet is left out because ten
    // others come before it in the list.
    EXPECT_EQ(c.disaridaKalanBelletmenler, (QStringList{"B.11", "B.12"}));
    EXPECT_EQ(c.disaridaKalanNobetciler, QStringList{"N.9"});
    EXPECT_EQ(c.GorevliSutunu(110), 10);
    EXPECT_EQ(c.GorevliSutunu(208), 18);
    // Ten holders with 1 hour and eight with 2 hours. The 5 hours of number 111 on day 9 are not
    // counted, so that day totals 0.
    EXPECT_EQ(c.genelToplam, 10 + 16);
    EXPECT_EQ(c.gunler[8].toplam, 0);
    const QString uyari = DisaridaKalanlarMetni(c);
    EXPECT_TRUE(uyari.contains("Belletmen öğretmenler (en çok 10): B.11, B.12")) << qPrintable(uyari);
    EXPECT_TRUE(uyari.contains("Nöbetçi öğretmenler (en çok 8): N.9")) << qPrintable(uyari);
}

// GoogleTest fails a suite that mixes TEST and TEST_F, so the database tests need a suite name
// different from the one above.
class NobetCizelgesiTest : public dutytest::NobetFixture {};

TEST_F(NobetCizelgesiTest, AyinSorgusuYalnizPersonelNobetleri)
{
    gorevli(yil_, 12, "Ayşe", "Işık");
    gorevli(yil_, 13, "Ömer", "Çelik");
    gorevYeri(yil_, 1, "Giriş");
    nobetZaman(yil_, 1, "08-16", 1);
    nobetZaman(yil_, 2, "08-16", 1);  // the same time text at another slot
    nobet(yil_, {2027, 2, 28}, "G", 1, 12, 1, 4);
    nobet(yil_, {2027, 2, 28}, "G", 2, 12, 1, 4);       // counts on its own
    nobet(yil_, {2027, 2, 1}, "G", 1, 13, 2, 8);
    nobet(yil_, {2027, 2, 2}, "O", 1, 12, 0, 5);        // a student's duty
    nobet(yil_, {2027, 2, 3}, "G", 1, 12, 0, 5);        // a staff duty of no kind
    nobet(yil_, {2027, 2, 4}, "G", 7, 12, 1, 5);        // a slot that does not exist
    nobet(yil_, {2027, 3, 1}, "G", 1, 12, 1, 5);        // next month
    nobet(yil_, {2027, 2, 5}, "G", 1, 55, 1, 3);        // a number outside the register
    // Month value 5 gives February of the school year's second calendar year, here 2027.
    const AyAraligi a = AyinAraligi(5, "2026-2027");
    const std::vector<CizelgeKaydi> k = AyinPersonelNobetleri(yil_, a.ilk, a.son);
    // The two duties of 28 February and those of 1 and 5 February remain. They come back in date
    // order, so the duty of number 13, inserted third, is first.
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[0].tarih, QDate(2027, 2, 1));
    EXPECT_EQ(k[0].adi, "Ömer");
    EXPECT_EQ(k[1].no, 55);
    EXPECT_EQ(k[1].adi, "");
    const Cizelge c = CizelgeHazirla(k, a.son.day());
    // Both duties of 28 February count, 4 + 4; merging them as duplicates would give 4.
    EXPECT_EQ(c.gunler[27].saat[size_t(c.GorevliSutunu(12))], 8);
    // The column name is the initial, a dot and the surname, so a holder without a staff record is
    // left with just the dot.
    EXPECT_EQ(c.sutunlar[size_t(c.GorevliSutunu(55))].ad, ".");
}

TEST_F(NobetCizelgesiTest, CizelgeSayfasiArtikSubatVeOnaylar)
{
    // The page title and approval texts come from this session, so it is filled before the report
    // is made.
    core::Oturum& o = core::oturum();
    o.OkulIsmi = "Atatürk Anadolu Lisesi";
    o.OgretimYili = "2027-2028";
    // The texts carry a space at each end, while the page is expected to show them trimmed. In
    // txtOnay33 the first digit is the block and the second the row, counted from 1.
    for (int b = 1; b <= 6; ++b)
        for (int s = 0; s < 3; ++s) o.OnayBloklari[size_t(b)][size_t(s)] = QStringLiteral(" Blok %1 satır %2 ").arg(b).arg(s + 1);
    std::vector<CizelgeKaydi> k;
    const char* adlar[] = {"Ayşe", "Ömer", "Gül", "İsmail", "Şule", "Çağrı", "Ümit", "Nazlı", "Oğuz", "Deniz"};
    // Each person has a duty every fourth day, and six of kind 1 with four of kind 2 fit the
    // column limits, so nobody is left out.
    for (int g = 1; g <= 29; ++g)
        for (int i = 0; i < 10; ++i)
            if ((g + i) % 4 == 0)
                k.push_back({QDate(2028, 2, g), QString::fromUtf8(adlar[i]), QStringLiteral("Yılmazoğlu"),
                             i < 6 ? 1 : 2, 4 + i % 3, 100 + i});
    // Number 100 already has 4 hours on this day, since (28 + 0) % 4 is 0; these 3 make the cell
    // 7.
    k.push_back({QDate(2028, 2, 28), "Ayşe", "Yılmazoğlu", 1, 3, 100});
    const Cizelge c = CizelgeHazirla(k, AyinAraligi(5, "2027-2028").son.day());
    auto r = rpt::make<NobetCizelgesiRaporu>(c, "ŞUBAT", KagitKodu("A4"));
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(r->pages().page(0).paperSize, rpt::PaperA4);
    const QStringList gunler = metinler(r->pages(), "fldGunSira");
    ASSERT_EQ(gunler.size(), 29);
    EXPECT_EQ(gunler.last(), "29");
    EXPECT_EQ(metinler(r->pages(), "Baslik").first().replace('|', ' '),
              "Atatürk Anadolu Lisesi KONAKLIĞI 2027-2028 EĞİTİM-ÖĞRETİM YILI ŞUBAT AYI BELLETÇİ ÖĞRETMEN NÖBET "
              "ÇİZELGESİ");
    EXPECT_EQ(metinler(r->pages(), "txtOnay11").first(), "Blok 1 satır 1");
    EXPECT_EQ(metinler(r->pages(), "txtOnay33").first(), "Blok 3 satır 3");
    const int s100 = c.GorevliSutunu(100);
    // Without a column the number would be 0 and the field names built from it below would point
    // to no staff column.
    ASSERT_GT(s100, 0);
    EXPECT_EQ(metinler(r->pages(), QStringLiteral("fldBelletciIsim%1").arg(s100)).first(), "A|.|Y|ı|l|m|a|z|o|ğ|l|u|");
    EXPECT_EQ(metinler(r->pages(), "GenelToplam").first(), QString::number(c.genelToplam));
    // The cell of the day with two duties holds their sum.
    EXPECT_EQ(metinler(r->pages(), QStringLiteral("fldBelletciSaat%1").arg(s100))[27], "7");
    EXPECT_EQ(c.gunler[27].saat[size_t(s100)], 3 + 4);
    // An empty result means the pages match the stored golden text; otherwise the returned text is
    // printed as the failure message.
    const QString hata = goldens::check("Act_NotbetciOgretmenCizelgesi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_DUTY_PDF", QStringLiteral("Act_NotbetciOgretmenCizelgesi")), "");
    auto r2 = rpt::make<NobetCizelgesiRaporu>(c, "ŞUBAT", KagitKodu("Dar Form"));
    r2->run();
    EXPECT_EQ(r2->pages().page(0).paperSize, rpt::PaperLetter);
}

}  // namespace
