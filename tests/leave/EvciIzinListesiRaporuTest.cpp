#include "leave/EvciIzinListesiRaporu.h"

#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/leave/EvciFixture.h"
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
        EvciIzgarasiniHazirla(g);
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
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(r->pages().page(0).orientation, 2);
    EXPECT_EQ(metinler(r->pages(), "FLD_SIRA_NO"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(metinler(r->pages(), "Field16"), QStringList{"3"});
    EXPECT_EQ(metinler(r->pages(), "baslik"),
              QStringList{"08.12.2026-14.12.2026 TARİHLERİ ARASINDA EVCİ ÖĞRENCİ LİSTESİ"});
    EXPECT_EQ(metinler(r->pages(), "fld_tarih"), QStringList{"Tarih: 14.12.2026"});
    EXPECT_EQ(metinler(r->pages(), "FLD_CIKIS_TARIH_SAAT").last(), "|");  // a line break alone
    EXPECT_EQ(metinler(r->pages(), "FLD_TELEFON").first(), "0326 111 22 33|0532 000 00 00");
    const QString hata = goldens::check("AR_EvciIzinListesi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(rpt::writePdf(r->pages(), &b), "");
    if (qEnvironmentVariableIsSet("KONAKLIK_LEAVE_PDF")) {
        EXPECT_EQ(rpt::writePdf(r->pages(), qEnvironmentVariable("KONAKLIK_LEAVE_PDF") + "/AR_EvciIzinListesi.pdf"), "");
    }

    // The other two titles; an empty list date prints its prompt characters.
    const struct {
        EvciDurumu d;
        const char* son;
    } basliklar[] = {{EvciDurumu::Cikanlar, " TARİHLERİ ARASINDA EVCİ İZİNİNE ÇIKAN ÖĞRENCİ LİSTESİ"},
                     {EvciDurumu::Cikmayanlar, " TARİHLERİ ARASINDA KONAKLIKTA KALAN EVCİ ÖĞRENCİ LİSTESİ"}};
    for (const auto& b : basliklar) {
        auto r2 = rpt::make<EvciIzinListesiRaporu>(g, "08.12.2026", "14.12.2026", "__.__.____", b.d);
        r2->run();
        EXPECT_EQ(metinler(r2->pages(), "baslik"), QStringList{"08.12.2026-14.12.2026" + QString::fromUtf8(b.son)});
        // An empty list date prints nothing, never its placeholder.
        EXPECT_EQ(metinler(r2->pages(), "fld_tarih"), QStringList{"Tarih: "});
    }
}

}  // namespace
