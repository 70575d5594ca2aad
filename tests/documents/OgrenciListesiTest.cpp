// The student lists by boarding type and by gender: the type and gender
// conditions, students without a school row or gender, departments found by
// school and number, Turkish order, the selection frame's tick rules and the
// walk of both layouts over the ticked rows.

#include "documents/OgrenciListesi.h"
#include "documents/OgrenciListesiRaporu.h"

#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/documents/DurumFixture.h"
#include "tests/documents/OgrenciListeFixture.h"
#include "tests/platform/report/Golden.h"

#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;
using documenttest::metinler;

class OgrenciListesiTest : public OgrenciListeFixture {
protected:
    void SetUp() override
    {
        OgrenciListeFixture::SetUp();
        ornekOkullar(yil_);
        auto& b = core::oturum().OnayBloklari;
        b[1] = {"Hazırlayan", "Ayşe Öztürk", "Belletmen Öğretmen"};
        b[2] = {"", "", ""};
        b[3] = {"Onaylayan", "Mehmet Çınar", "Okul Müdürü"};
    }
    void isaretle(grid::Grid& g, std::initializer_list<int> satirlar)
    {
        for (int r : satirlar)
            g.setText(r, 1, "1");
    }
};

TEST_F(OgrenciListesiTest, TurKosuluVeSiralama)
{
    grid::Grid g;
    OgrenciListesiGridiniHazirla(g);
    struct {
        bool parali, parasiz;
        QStringList adlar;
    } durumlar[] = {
        // By bed, then first name and surname in Turkish order.
        {true, true, {"Elif Kaya", "Mehmet Çelik", "Ayşe Yılmaz", "İsmail Işık", "Deniz Ak", "Zeynep Şahin", "Can Demir"}},
        {true, false, {"Elif Kaya", "Mehmet Çelik", "Zeynep Şahin"}},
        {false, true, {"Ayşe Yılmaz", "İsmail Işık", "Deniz Ak", "Can Demir"}},
        // Neither box: every type, the day student without a bed first.
        {false, false,
         {"Çağrı Uçar", "Ali Öztürk", "Elif Kaya", "Mehmet Çelik", "Ayşe Yılmaz", "İsmail Işık", "Deniz Ak",
          "Zeynep Şahin", "Can Demir"}},
    };
    for (const auto& d : durumlar) {
        OgrenciListesiniDoldur(yil_, g, d.parali, d.parasiz);
        EXPECT_EQ(kolon(g, ogrenciliste::AdiSoyadi), d.adlar) << d.parali << d.parasiz;
        EXPECT_EQ(kolon(g, ogrenciliste::Secim), QStringList(d.adlar.size(), QString()));  // made unticked
    }
    // The last fill (every type): the row of each student.
    auto satir = [&](const QString& no) {
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(r, ogrenciliste::KonaklikNo) == no) {
                QStringList l;
                for (int c = 2; c <= ogrenciliste::KolonSayisi; ++c)
                    l << g.text(r, c);
                return l.join(u'|');
            }
        return QString();
    };
    EXPECT_EQ(satir("204"), "204|Can Demir|15|Atatürk Mesleki ve Teknik Anadolu Lisesi|10-B|Bilişim Teknolojileri|4|11|"
                            "Parasız Yatılı|İnönü Bulv. 7|ERKEK");
    EXPECT_EQ(satir("206"), "206|İsmail Işık|77||Hazırlık||2|102|Parasız Yatılı|Okulu silinmiş|ERKEK");  // no school row
    EXPECT_EQ(satir("207"), "207|Deniz Ak|61|Merkez Anadolu Lisesi|10-A||3|101|Parasız Yatılı||ERKEK");  // not school 1's
    EXPECT_EQ(satir("202").section(u'|', 8), "Paralı Yatılı||");  // no gender
    EXPECT_EQ(satir("200").section(u'|', 10), "KADIN");
    EXPECT_EQ(satir("203").section(u'|', 8, 8), "Burslu");
    EXPECT_EQ(satir("208").section(u'|', 8, 8), "Gündüzlü");
}

TEST_F(OgrenciListesiTest, CinsiyetKosuluOkulNumarasinaGore)
{
    grid::Grid g;
    CinsiyetListesiGridiniHazirla(g);
    CinsiyetListesiniDoldur(yil_, g, "E");
    // Every type, also the scholarship holder and the student whose school row is missing.
    EXPECT_EQ(kolon(g, cinsiyetliste::AdiSoyadi),
              (QStringList{"Can Demir", "Mehmet Çelik", "Deniz Ak", "İsmail Işık", "Ali Öztürk"}));
    EXPECT_EQ(kolon(g, cinsiyetliste::OkulNo), (QStringList{"15", "47", "61", "77", "88"}));
    EXPECT_EQ(kolon(g, cinsiyetliste::Cinsiyet), QStringList(5, "ERKEK"));
    EXPECT_EQ(kolon(g, cinsiyetliste::BinaNo).first(), "B'");
    EXPECT_EQ(kolon(g, cinsiyetliste::KonaklikNo).first(), "204");
    CinsiyetListesiniDoldur(yil_, g, "K");
    EXPECT_EQ(kolon(g, cinsiyetliste::AdiSoyadi), (QStringList{"Çağrı Uçar", "Elif Kaya", "Ayşe Yılmaz"}));
    EXPECT_EQ(kolon(g, cinsiyetliste::Cinsiyet), QStringList(3, "KADIN"));
    CinsiyetListesiniDoldur(yil_, g, "");  // no gender: nobody (Zeynep is in neither list)
    EXPECT_EQ(g.maxRows(), 0);
}

TEST_F(OgrenciListesiTest, SecimCercevesiIsaretVeSiralama)
{
    grid::Grid g;
    OgrenciListesiGridiniHazirla(g);
    IsaretIzgarasi isaret(g, OgrenciListesiIsaretAyarlari());
    EXPECT_EQ(SeciliKayitVarmi(g), SeciliKayit::BosIzgara);
    isaret.tumunuDegistir();  // empty grid: nothing
    EXPECT_EQ(isaret.dugmeYazisi(), "Tüm Öğrenciler İş&aretli");
    OgrenciListesiniDoldur(yil_, g, false, false);
    EXPECT_EQ(SeciliKayitVarmi(g), SeciliKayit::IsaretYok);
    isaret.satirTiklandi(3);
    EXPECT_EQ(g.text(3, 1), "1");
    EXPECT_EQ(SeciliKayitVarmi(g), SeciliKayit::Var);
    isaret.satirTiklandi(3);
    EXPECT_EQ(g.text(3, 1), "0");
    isaret.tumunuDegistir();
    EXPECT_EQ(kolon(g, 1), QStringList(9, "1"));
    EXPECT_EQ(isaret.dugmeYazisi(), "Tüm Öğrenciler İş&aretsiz");
    isaret.tumunuDegistir();
    EXPECT_EQ(kolon(g, 1), QStringList(9, "0"));

    // Header clicks: ascending, then descending, over any column, in Turkish order.
    isaret.sirala(ogrenciliste::AdiSoyadi);
    EXPECT_EQ(kolon(g, ogrenciliste::AdiSoyadi),
              (QStringList{"Ali Öztürk", "Ayşe Yılmaz", "Can Demir", "Çağrı Uçar", "Deniz Ak", "Elif Kaya", "İsmail Işık",
                           "Mehmet Çelik", "Zeynep Şahin"}));
    isaret.sirala(ogrenciliste::Sinifi);
    EXPECT_EQ(kolon(g, ogrenciliste::Sinifi).first(), "Hazırlık");
    isaret.sirala(ogrenciliste::Sinifi);
    EXPECT_EQ(kolon(g, ogrenciliste::Sinifi).first(), "10-A");
}

TEST_F(OgrenciListesiTest, TurListesiIsaretliSatirlarIzgaraSirasiyla)
{
    grid::Grid g;
    OgrenciListesiGridiniHazirla(g);
    OgrenciListesiniDoldur(yil_, g, false, false);
    g.setText(4, ogrenciliste::Bolumu, "Elektrik-Elektronik Teknolojisi Alanı");
    isaretle(g, {5, 2, 9, 4});
    auto r = rpt::make<OgrenciListesiRaporu>(g);
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(metinler(r->pages(), "SIRANO"), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(metinler(r->pages(), "ADISOYADI"), (QStringList{"Ali Öztürk", "Mehmet Çelik", "Ayşe Yılmaz", "Can Demir"}));
    // A department longer than its column prints whole on two lines.
    EXPECT_EQ(metinler(r->pages(), "BOLUMU").at(1), "Elektrik-Elektronik Teknolojisi|Alanı");
    EXPECT_EQ(metinler(r->pages(), "ACIKLAMA").first(), "Burslu");
    EXPECT_EQ(metinler(r->pages(), "Cinsiyet").at(2), "KADIN");
    EXPECT_EQ(metinler(r->pages(), "txtOnay31"), QStringList{"Onaylayan"});
    const QString hata = goldens::check("Act_OgrenciListesi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    r->restart();
    EXPECT_EQ(metinler(r->pages(), "SIRANO").size(), 4);
    const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_SHOTS");
    if (!klasor.isEmpty()) {
        EXPECT_EQ(goldens::pdf(r->pages(), klasor + "/Act_OgrenciListesi.pdf"), "");
    }

    // Nothing ticked prints no line.
    for (int i = 1; i <= g.maxRows(); ++i)
        g.setText(i, 1, "0");
    auto b = rpt::make<OgrenciListesiRaporu>(g);
    b->run();
    EXPECT_TRUE(metinler(b->pages(), "SIRANO").isEmpty());
}

TEST_F(OgrenciListesiTest, YoklamaListesiBosKolonlarVeOdaKesilir)
{
    grid::Grid g;
    CinsiyetListesiGridiniHazirla(g);
    CinsiyetListesiniDoldur(yil_, g, "E");
    g.setText(2, cinsiyetliste::OdaNo, "Çatı Katı Büyük Yatakhane 3");
    isaretle(g, {1, 2, 3, 4, 5});
    auto r = rpt::make<OgrenciCinsiyetListesiRaporu>(g, "Merkez Anadolu Lisesi", "14.12.2026");
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(metinler(r->pages(), "OKULNO"), (QStringList{"15", "47", "61", "77", "88"}));
    // A room name longer than its column takes a second line in its grown
    // row; what two lines cannot hold is left out inside the column: nothing
    // of it lies over the bed number.
    const QString oda = QString(metinler(r->pages(), "ODANO").at(1)).replace(u'|', u' ');
    EXPECT_TRUE(QStringLiteral("Çatı Katı Büyük Yatakhane 3").startsWith(oda)) << qPrintable(oda);
    EXPECT_GE(oda.size(), 4);
    EXPECT_LT(oda.size(), 21);
    EXPECT_EQ(metinler(r->pages(), "ETUT2"), QStringList(5, QString()));
    EXPECT_EQ(metinler(r->pages(), "YATYOKLAMASI"), QStringList(5, QString()));
    EXPECT_EQ(metinler(r->pages(), "OKUL"), QStringList{"Merkez Anadolu Lisesi"});
    EXPECT_EQ(metinler(r->pages(), "Tarih"), QStringList{"14.12.2026"});
    EXPECT_EQ(metinler(r->pages(), "Label10"), QStringList{"KONAKLIK YOKLAMA LİSTESİ"});
    const QString hata = goldens::check("Act_OgrenciCinsiyetListesi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_SHOTS");
    if (!klasor.isEmpty()) {
        EXPECT_EQ(goldens::pdf(r->pages(), klasor + "/Act_OgrenciCinsiyetListesi.pdf"), "");
    }
}

}  // namespace
}  // namespace documentstest
