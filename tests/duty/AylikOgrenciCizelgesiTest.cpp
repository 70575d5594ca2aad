#include "duty/AylikOgrenciCizelgesi.h"
#include "duty/AylikOgrenciCizelgesiRaporu.h"
#include "duty/AylikNobetListesi.h"

#include "core/Oturum.h"
#include "platform/report/Exporters.h"
#include "tests/duty/NobetListesiVerisi.h"
#include "tests/platform/report/Golden.h"
#include "tests/duty/NobetFixture.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace duty;

namespace {

using dutytest::SayfaMetinleri;

TEST(AylikOgrenciCizelgesiKurallari, KolonBasligiVeBaslik)
{
    EXPECT_EQ(KolonBasligi({12, "", ""}), ".");
    EXPECT_EQ(KolonBasligi({12, "Şule", "Öztürk"}), "Ş.Öztürk");
    EXPECT_EQ(CizelgeBasligi("Atatürk Lisesi", "2026-2027", "EKİM"),
              "Atatürk Lisesi KONAKLIĞI 2026-2027 EĞİTİM-ÖĞRETİM YILI EKİM AYI ÖĞRENCİ NÖBET ÇİZELGESİ ");
}

class AylikOgrenciCizelgesiTest : public dutytest::NobetFixture {
protected:
    void SetUp() override
    {
        NobetFixture::SetUp();
        dutytest::TemelVeriyiYaz(yil_, {14, 3, 4, 6});
    }
};

TEST_F(AylikOgrenciCizelgesiTest, AyinOgrenciNobetleri)
{
    nobet(yil_, {2027, 2, 3}, "O", 1, 101, 0, 2);
    nobet(yil_, {2027, 2, 3}, "O", 2, 101, 0, 3);   // a second duty the same day
    nobet(yil_, {2027, 2, 1}, "O", 3, 100, 0, 1);
    nobet(yil_, {2027, 2, 5}, "O", 9, 102, 0, 4);   // slot gone: not charted
    nobet(yil_, {2027, 2, 6}, "O", 1, 999, 0, 2);   // no student record: charted nameless
    nobet(yil_, {2027, 2, 7}, "G", 1, 5001, 1, 8);  // staff
    nobet(yil_, {2027, 2, 8}, "O", 1, 103, 1, 8);   // a student row with a staff kind
    nobet(yil_, {2027, 3, 1}, "O", 1, 104, 0, 2);   // next month
    nobet(yil_, {2027, 1, 31}, "O", 1, 105, 0, 2);  // last month
    const QList<CizelgeNobeti> l = AylikOgrenciNobetleri(yil_, {2027, 2, 1}, {2027, 2, 28});
    QStringList ozet;
    for (const CizelgeNobeti& n : l)
        ozet << QStringLiteral("%1/%2/%3/%4").arg(n.tarih.toString("dd.MM")).arg(n.no).arg(n.adi).arg(n.saat);
    EXPECT_EQ(ozet, (QStringList{"01.02/100/Ahmet/1", "03.02/101/Ayşe/2", "03.02/101/Ayşe/3", "06.02/999//2"}));

    const CizelgeKolonlari k = CizelgeKolonlariniKur(l);
    ASSERT_EQ(k.ogrenciler.size(), 3);
    EXPECT_EQ(k.kolonu(100), 1);
    EXPECT_EQ(k.kolonu(101), 2);
    EXPECT_EQ(k.kolonu(999), 3);
    EXPECT_EQ(KolonBasligi(k.ogrenciler[2]), ".");
    EXPECT_TRUE(DisardaKalanlarMesaji(k).isEmpty());

    // The two duties of the 3rd are summed in the cell and the day total.
    const CizelgeGunu g3 = CizelgeGunuHesapla(l, k, 3);
    EXPECT_EQ(g3.saatler[1], "5");
    EXPECT_EQ(g3.saatler[0], "");
    EXPECT_EQ(g3.toplam, 5);
    EXPECT_EQ(g3.gunAdi, "Çarşamba");
    const CizelgeGunu g2 = CizelgeGunuHesapla(l, k, 2);
    EXPECT_EQ(g2.toplam, 0);
    EXPECT_EQ(g2.gunAdi, "");
}

TEST_F(AylikOgrenciCizelgesiTest, OndanFazlaOgrenciDisardaKalanlariAdlandirir)
{
    // Twelve students in order of their first duty; the last two find no column.
    for (int i = 0; i < 12; ++i)
        nobet(yil_, QDate(2026, 10, 1 + i), "O", 1, 100 + i, 0, 2);
    nobet(yil_, QDate(2026, 10, 20), "O", 2, 111, 0, 2);
    const QList<CizelgeNobeti> l = AylikOgrenciNobetleri(yil_, {2026, 10, 1}, {2026, 10, 31});
    const CizelgeKolonlari k = CizelgeKolonlariniKur(l);
    EXPECT_EQ(k.ogrenciler.size(), 10);
    ASSERT_EQ(k.disardaKalan.size(), 2);
    EXPECT_EQ(k.disardaKalan[0].no, 110);
    const QString m = DisardaKalanlarMesaji(k);
    EXPECT_TRUE(m.contains("110  Irmak Yıldız")) << qPrintable(m);
    EXPECT_TRUE(m.contains("111  İsmail Bulut")) << qPrintable(m);
    EXPECT_TRUE(m.contains("12 öğrenciden şu 2 öğrenci")) << qPrintable(m);
    // Their hours count nowhere.
    EXPECT_EQ(CizelgeGunuHesapla(l, k, 11).toplam, 0);
    EXPECT_EQ(CizelgeGunuHesapla(l, k, 10).toplam, 2);
}

TEST(AylikOgrenciCizelgesi, DisardaKalanlarOnAdlaSinirlanir)
{
    // Ten named, one a line; beyond ten only their number, so the box fits a screen.
    for (const auto& [kalan, satir, son] : std::vector<std::tuple<int, int, QString>>{
             {10, 10, "209  Ad9 Soyad"}, {11, 11, "… ve 1 öğrenci daha"}, {50, 11, "… ve 40 öğrenci daha"}}) {
        CizelgeKolonlari k;
        for (int i = 0; i < kalan; ++i) k.disardaKalan << CizelgeOgrencisi{200 + i, QString("Ad%1").arg(i), "Soyad"};
        const QStringList l = DisardaKalanlarMesaji(k).split(u'\n');
        EXPECT_EQ(l.size(), 2 + satir) << kalan;  // the sentence, a blank line, the lines
        EXPECT_EQ(l.last(), son) << kalan;
        EXPECT_TRUE(l.contains("200  Ad0 Soyad")) << kalan;
    }
}

TEST_F(AylikOgrenciCizelgesiTest, CizelgeGunleriVeToplamlar)
{
    core::oturum().OkulIsmi = "Atatürk Anadolu Lisesi";
    auto& onay = core::oturum().OnayBloklari;
    onay[1] = {"Nöbetçi Belletmen", "Hasan Yılmaz", ""};
    onay[2] = {"Müdür Yardımcısı", "Ayşe Demir", ""};
    onay[3] = {"UYGUNDUR", "14.12.2026", "Okul Müdürü"};

    // A month of duties: two students a day, one with two duties on Sundays.
    dutytest::NobetleriYaz(yil_, {2026, 10, 1}, {2026, 10, 31}, 2, 1, {10, 3, 4, 6});
    nobet(yil_, {2026, 10, 4}, "O", 6, 100, 0, 3);
    const QList<CizelgeNobeti> l = AylikOgrenciNobetleri(yil_, {2026, 10, 1}, {2026, 10, 31});
    auto r = rpt::make<AylikOgrenciCizelgesiRaporu>(l, 31, "EKİM", KagitKodu("A4"));
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(SayfaMetinleri(r->pages(), "fldGunSira").size(), 31);
    EXPECT_EQ(r->text(u"Baslik")->text,
              "Atatürk Anadolu Lisesi KONAKLIĞI 2026-2027 EĞİTİM-ÖĞRETİM YILI EKİM AYI ÖĞRENCİ NÖBET ÇİZELGESİ ");
    // The grand total is every charted hour; the column totals add up to it.
    int beklenen = 0;
    const CizelgeKolonlari k = CizelgeKolonlariniKur(l);
    for (const CizelgeNobeti& n : l)
        if (k.kolonu(n.no) > 0)
            beklenen += n.saat;
    EXPECT_EQ(SayfaMetinleri(r->pages(), "GenelToplam"), QStringList{QString::number(beklenen)});
    int kolonlar = 0;
    for (int n = 1; n <= 10; ++n)
        kolonlar += SayfaMetinleri(r->pages(), QStringLiteral("fldBelletciToplam%1").arg(n)).value(0).toInt();
    EXPECT_EQ(kolonlar, beklenen);
    EXPECT_EQ(SayfaMetinleri(r->pages(), "Onay31"), QStringList{"UYGUNDUR"});
    EXPECT_EQ(r->pages().page(0).paperSize, 9);

    const QString hata = goldens::check("arnobetogrencilistesi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_DUTY_PDF", QStringLiteral("arnobetogrencilistesi")), "");
}

// The box a named text printed in on the first page.
QRectF Kutu(const rpt::Document& d, const QString& ad)
{
    for (const auto& item : d.page(0).items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad) return t->box;
    return {};
}

TEST_F(AylikOgrenciCizelgesiTest, TabloBasliginAltindaSayfaOrtasinda)
{
    core::oturum().OnayBloklari[2] = {"Müdür Yardımcısı", "Ayşe Demir", ""};
    dutytest::NobetleriYaz(yil_, {2026, 10, 1}, {2026, 10, 31}, 2, 1, {10, 3, 4, 6});
    const QList<CizelgeNobeti> l = AylikOgrenciNobetleri(yil_, {2026, 10, 1}, {2026, 10, 31});
    for (const char* kagit : {"A4", "Dar Form"}) {
        SCOPED_TRACE(kagit);
        auto r = rpt::make<AylikOgrenciCizelgesiRaporu>(l, 31, "EKİM", KagitKodu(kagit));
        r->run();
        ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
        const QRectF baslik = Kutu(r->pages(), "Baslik");
        const QRectF tablo = Kutu(r->pages(), "Label1").united(Kutu(r->pages(), "Label23"));
        const QRectF gun = Kutu(r->pages(), "fldGunSira").united(Kutu(r->pages(), "fldGunler"));
        ASSERT_FALSE(baslik.isEmpty() || tablo.isEmpty() || gun.isEmpty());
        // The table under the middle of the title, its rows under its heads,
        // and the whole across the middle of the paper.
        EXPECT_NEAR(tablo.center().x(), baslik.center().x(), 1);
        EXPECT_NEAR(gun.center().x(), baslik.center().x(), 1);
        EXPECT_NEAR(baslik.center().x(), r->pageSettings().paperWidth() / 2, 1);
        EXPECT_NEAR(Kutu(r->pages(), "Onay21").center().x(), r->pageSettings().paperWidth() / 2, 60);
    }
}

TEST_F(AylikOgrenciCizelgesiTest, SubatGunSayisiVeSifirSaat)
{
    // A month whose duties carry no hours: the grand total reads "0" and
    // the day totals stay empty; "Dar Form" prints on Letter.
    nobet(yil_, {2028, 2, 29}, "O", 1, 100, 0, 0);
    // The chart of February 2028 has 29 day rows; February 2027 has 28.
    const AyAraligi subat = AyinAraligi(5, "2027-2028");
    EXPECT_EQ(subat.ilk.daysInMonth(), 29);
    EXPECT_EQ(AyinAraligi(5, "2026-2027").ilk.daysInMonth(), 28);
    const QList<CizelgeNobeti> l = AylikOgrenciNobetleri(yil_, subat.ilk, subat.son);
    ASSERT_EQ(l.size(), 1);
    auto r = rpt::make<AylikOgrenciCizelgesiRaporu>(l, subat.ilk.daysInMonth(), "ŞUBAT", KagitKodu("Dar Form"));
    r->run();
    EXPECT_EQ(SayfaMetinleri(r->pages(), "fldGunSira").size(), 29);
    EXPECT_EQ(SayfaMetinleri(r->pages(), "GenelToplam"), QStringList{"0"});
    EXPECT_EQ(SayfaMetinleri(r->pages(), "fldBelletciSaat1").last(), "0");
    EXPECT_EQ(SayfaMetinleri(r->pages(), "fldSatirToplam").last(), "");
    EXPECT_EQ(SayfaMetinleri(r->pages(), "fldBelletciToplam1"), QStringList{"0"});
    EXPECT_EQ(SayfaMetinleri(r->pages(), "fldBelletciToplam2"), QStringList{""});
    EXPECT_EQ(r->pages().page(0).paperSize, 1);
}

}  // namespace
