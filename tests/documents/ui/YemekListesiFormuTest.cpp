// Compiled on its own: its file-scope names would meet those of the test
// files compiled with it.

#include "tests/platform/report/Golden.h"
#include "documents/ui/YemekListesiFormu.h"

#include "common/OnayBloklari.h"
#include "core/Oturum.h"
#include "documents/ui/BelgeEkranlari.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/DurumFixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace documents;
using namespace documents::yemekkolon;
using documenttest::metinler;

namespace {

class YemekListesiFormuTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        oda(yil_, "A", "1", "2");
        oda(yil_, "A", "1", "10");
        const Ogr ogr[] = {
            {10, "Şule", "Kaya", "9-A", "A", "1", "2", {{"Ogr_Turu", "0"}, {"Ogr_Nufus_Cinsiyet", "K"}}},
            {2, "Ali", "Şen", "10-B", "A", "1", "10", {{"Ogr_Turu", "0"}, {"Ogr_Nufus_Cinsiyet", "E"}}},
            {100, "Can", "Öz", "9-B", "A", "1", "2", {{"Ogr_Turu", "0"}, {"A_Ogr_Yatak_No", "4"}}},
            {11, "Ayşe", "Işık", "11-A", "A", "1", "10", {{"Ogr_Turu", "1"}, {"A_Ogr_Yardim", "1"}}},
            {12, "Gül", "Ak", "12-A", "A", "1", "2", {{"Ogr_Turu", "3"}, {"A_Ogr_Yardim", "1"}}},
        };
        for (const Ogr& o : ogr)
            ogrenciEkle(yil_, o);
    }
    void TearDown() override
    {
        use_.reset();
        BelgeFixture::TearDown();
    }
    static QStringList kolon(const YemekListesiFormu& f, int c)
    {
        QStringList out;
        for (int r = 1; r <= f.izgara().maxRows(); ++r)
            out << f.izgara().text(r, c);
        return out;
    }

    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

template <class Ekran>
std::unique_ptr<YemekListesiFormu> ac()
{
    return std::make_unique<Ekran>();
}

TEST_F(YemekListesiFormuTest, UcEkraninAcilisi)
{
    const struct {
        std::unique_ptr<YemekListesiFormu> (*ac)();
        const char *ekran, *dugum, *baslik, *bolum, *kolon2;
        int kolonlar;
    } durumlar[] = {
        {&ac<Frm_parasizyemek_Lst>, "Frm_parasizyemek_Lst", "L12", "Parasız Yemek Yiyen Öğrenciler Listesi",
         "PARASIZ YEMEK YIYEN OGR", "Konaklik No'su", 9},
        {&ac<Frm_paraliyemek_Lst>, "Frm_paraliyemek_Lst", "L11", "Paralı Yemek Yiyen Öğrenciler Listesi",
         "PARALI YEMEK OGRENCI LISTESI", "Konaklik No'su", 9},
        {&ac<Frm_parayardimi_Lst>, "Frm_parayardimi_Lst", "L13", "Para Yardımı Alan Öğrenciler Listesi",
         "PARA YARDIMI ALAN OGR", "Kons. No", 8},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ekran);
        std::unique_ptr<YemekListesiFormu> f = d.ac();
        EXPECT_EQ(EkraninDugumu(QString::fromUtf8(d.ekran)), d.dugum);
        EXPECT_EQ(f->objectName(), d.ekran);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(d.baslik));
        // The blocks of the screen's own approval section are loaded.
        EXPECT_EQ(common::altiOnay().txtIniBolum, d.bolum);
        EXPECT_EQ(common::altiOnay().wonaysayisi, 3);
        EXPECT_EQ(f->Frame3, nullptr);  // no order options
        ASSERT_TRUE(f->Numara_Gir);
        EXPECT_EQ(f->izgara().maxCols(), d.kolonlar);
        EXPECT_FALSE(f->izgara().isColVisible(Sec));  // the ticks are never seen
        EXPECT_EQ(f->izgara().headerText(KonaklikNo), QString::fromUtf8(d.kolon2));
        EXPECT_EQ(f->cmdOnaySecim->text(), "Onay Seç");
        EXPECT_EQ(f->izgara().maxRows(), 0);
        // An empty grid: "Liste Al" opens nothing and says why.
        EXPECT_EQ(f->RaporHazirla(), nullptr);
        p_.clear();
        p_.answerMessage(sys::vbOK);
        f->Cmd_Liste->click();
        ASSERT_EQ(p_.count(), 1);
        EXPECT_TRUE(p_.last().text.startsWith(QStringLiteral("Listede öğrenci yok")));
        p_.clear();
        if (d.kolonlar == 9) {
            EXPECT_EQ(f->cmdlistecinsiyet->text(), "Cinsiyet ve Sınıf Bazında Liste Al");
            // The gender column is named, not shown by its column letter.
            EXPECT_EQ(f->izgara().headerText(Cinsiyet), "Cinsiyet");
            // The class-and-gender list opens on an empty grid too, with no rows.
            auto r = f->CinsiyetRaporuHazirla();
            ASSERT_TRUE(r);
            r->run();
            EXPECT_EQ(r->pages().count(), 1);
            EXPECT_TRUE(metinler(r->pages(), "txt_Sira").isEmpty());
        } else {
            EXPECT_EQ(f->cmdlistecinsiyet, nullptr);
            EXPECT_EQ(f->CinsiyetRaporuHazirla(), nullptr);
        }
    }
}

TEST_F(YemekListesiFormuTest, BaslikTiklamasiSiralarSatirTiklamasiHicbirSey)
{
    Frm_parasizyemek_Lst f;
    f.Cmd_Goster->click();
    // The query's order (by floor), every row ticked, gender codes kept.
    ASSERT_EQ(f.izgara().maxRows(), 3);
    EXPECT_EQ(kolon(f, Sec), QStringList(3, "1"));
    f.izgara().click(KonaklikNo, 0);
    EXPECT_EQ(kolon(f, KonaklikNo), (QStringList{"2", "10", "100"}));  // numbers as numbers
    EXPECT_EQ(kolon(f, Cinsiyet), (QStringList{"E", "K", ""}));
    EXPECT_EQ(kolon(f, Yatak), (QStringList{"", "", "4"}));
    f.izgara().click(Oda, 0);
    EXPECT_EQ(kolon(f, Oda), (QStringList{"10", "2", "2"}));  // texts as texts
    f.izgara().click(Adi, 0);
    EXPECT_EQ(kolon(f, Adi), (QStringList{"Ali", "Can", "Şule"}));
    // A click on a data row or the corner changes nothing.
    f.izgara().click(Sec, 2);
    f.izgara().click(Adi, 3);
    f.izgara().click(0, 0);
    EXPECT_EQ(kolon(f, Sec), QStringList(3, "1"));
    EXPECT_EQ(kolon(f, Adi), (QStringList{"Ali", "Can", "Şule"}));

    // Unticked, every row still prints, numbered in the grid's order.
    f.Command3->click();
    EXPECT_EQ(kolon(f, Sec), QStringList(3, "0"));
    auto r = f.RaporHazirla();
    ASSERT_TRUE(r);
    r->run();
    EXPECT_EQ(metinler(r->pages(), "txt_Sira"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(metinler(r->pages(), "txt_adi"), (QStringList{"Ali", "Can", "Şule"}));
    // The class-and-gender list follows the grid's order as well.
    f.izgara().click(Cinsiyet, 0);
    auto c = f.CinsiyetRaporuHazirla();
    c->run();
    EXPECT_EQ(metinler(c->pages(), "txtcinsiyet"), (QStringList{"", "ERKEK", "KIZ"}));
    EXPECT_EQ(metinler(c->pages(), "txt_adi"), (QStringList{"Can", "Ali", "Şule"}));
}

TEST_F(YemekListesiFormuTest, HerEkranKendiKosuluVeNumaraAramasi)
{
    Frm_paraliyemek_Lst parali;
    parali.Cmd_Goster->click();
    EXPECT_EQ(kolon(parali, KonaklikNo), QStringList{"11"});
    Frm_parayardimi_Lst yardim;
    yardim.Cmd_Goster->click();
    EXPECT_EQ(kolon(yardim, KonaklikNo), (QStringList{"11", "12"}));  // a day student too

    // The number search keeps the screen's condition: a free boarder is not
    // on the aid list; the grid is left empty.
    p_.answerMessage(sys::vbOK);
    yardim.Numara_Gir->setText("10");
    QTest::keyClick(yardim.Numara_Gir, Qt::Key_Return);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.records().at(0).text, "Bu Numarada Öğrenci Yok !");
    EXPECT_EQ(kolon(yardim, KonaklikNo), QStringList{});
    // A hit fills the whole row, not only its first columns.
    yardim.Numara_Gir->setText("12");
    QTest::keyClick(yardim.Numara_Gir, Qt::Key_Return);
    EXPECT_EQ(p_.count(), 1);
    EXPECT_EQ(kolon(yardim, Sinif), QStringList{"12-A"});
    EXPECT_EQ(kolon(yardim, Oda), QStringList{"2"});
    // The next "Öğrenci Göster" lists the screen's students again.
    yardim.Cmd_Goster->click();
    EXPECT_EQ(yardim.izgara().maxRows(), 2);

    // Archive mode: the archive's students.
    ogrenciEkle(arsiv_, {500, "Arşiv", "Öğrenci", "12-A", "A", "1", "2", {{"Ogr_Turu", "1"}}});
    arsivModu(true);
    parali.Cmd_Goster->click();
    EXPECT_EQ(kolon(parali, KonaklikNo), QStringList{"500"});
    arsivModu(false);
}

// Grabs of the screens and PDFs of every layout with a year of generated
// students, when folders are named (for looking at them; not part of a run).
TEST_F(YemekListesiFormuTest, GercekciVeriyleGoruntuler)
{
    const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_PNG");
    if (klasor.isEmpty())
        GTEST_SKIP() << "KONAKLIK_DOCUMENTS_PNG not set";
    uretilmisYurt(yil_, 150);
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Turu = CAST(Ogr_Konaklik_No % 4 AS TEXT)");
    yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Yardim = '1' WHERE A_Ogr_Konaklik_No % 5 = 0");
    auto& b = core::oturum().OnayBloklari;
    b[1] = {"Hazırlayan", "Ayşe Öztürk", "Belletmen Öğretmen"};
    b[2] = {"Kontrol Eden", "Mehmet Çınar", "Müdür Yardımcısı"};
    b[3] = {"ONAYLAYAN", "Hasan Yılmaz", "Okul Müdürü"};
    Frm_parasizyemek_Lst f;
    Frm_parayardimi_Lst y;
    for (YemekListesiFormu* e : {static_cast<YemekListesiFormu*>(&f), static_cast<YemekListesiFormu*>(&y)}) {
        e->show();
        e->Cmd_Goster->click();
        EXPECT_GT(e->izgara().maxRows(), 5);
        EXPECT_TRUE(e->grab().save(klasor + "/" + e->objectName() + ".png"));
        auto r = e->RaporHazirla();
        ASSERT_TRUE(r);
        r->run();
        EXPECT_EQ(goldens::pdf(r->pages(), klasor + "/" + r->name() + "_ekran.pdf"), "");
    }
    f.izgara().click(Sinif, 0);
    auto c = f.CinsiyetRaporuHazirla();
    c->run();
    EXPECT_EQ(goldens::pdf(c->pages(), klasor + "/" + c->name() + "_ekran.pdf"), "");
}

}  // namespace
