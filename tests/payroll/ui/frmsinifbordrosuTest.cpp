// The class payroll screen over a real year file: the class list, listing by
// class (a quote in a class name included), every class for an empty list
// text, a typed class that does not exist and letters in a range box refused
// with a message that keeps the grid, the patterned rate box with
// Bordro.Ini, a rate change and "&Liste Al" opening the class layout.

#include "payroll/ui/frmsinifbordrosu.h"

#include "core/Degerler.h"
#include "payroll/OgrenciBordrosu.h"
#include "payroll/ui/BordroEkranlari.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/payroll/ui/OnizlemeKapat.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace payroll;

class frmsinifbordrosuTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        oda(yil_, "A", "1", "101");
        struct {
            int no;
            const char *adi, *soyadi, *sinif;
            int miktar;
        } ogr[] = {{120, "Ayşe", "Yılmaz", "9-A", 500},   {121, "Mehmet", "Öztürk", "10'A", 600},
                   {122, "Zeynep", "Çelik", "9-A", 700}, {123, "Can", "Akın", "10'A", 800},
                   {124, "Ece", "Tan", "", 900}};
        for (const auto& o : ogr)
            ogrenciEkle(yil_, {o.no, o.adi, o.soyadi, o.sinif, "A", "1", "101",
                               {{"A_Ogr_Yardim", "1"}, {"A_Ogr_Aldigi_Yardim", "Harçlık"}, {"A_Ogr_Yardim_Miktari", o.miktar}}});
        // A student without aid adds his class to the list only.
        ogrenciEkle(yil_, {130, "Veli", "Şen", "11-B", "A", "1", "101"});
    }
    static QStringList kolon(const grid::Grid& g, int k)
    {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r) l << g.text(r, k);
        return l;
    }
    static double v(const grid::Grid& g, int r, int k) { return core::N_TVAL(g.value(r, k)); }
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(frmsinifbordrosuTest, ListsByClassAndRefusesWhatCannotBeListed)
{
    EXPECT_EQ(EkraninDugumu("frmsinifbordrosu"), "L31");
    frmsinifbordrosu f;
    EXPECT_EQ(f.windowTitle(), "Sınıf Bazında Öğrenci Bordroları");
    EXPECT_FALSE(f.cmb_binano_katno[0]->isVisibleTo(&f));
    QStringList siniflar;
    for (int i = 0; i < f.cmbogrencibordrosu->count(); ++i) siniflar << f.cmbogrencibordrosu->itemText(i);
    EXPECT_EQ(siniflar, (QStringList{"", "10'A", "11-B", "9-A"}));
    EXPECT_EQ(f.MaskEdBox1->vbText(), "0.006");  // no Bordro.Ini yet

    // A class with a quote in its name lists its students.
    grid::Grid& g = f.izgara();
    f.cmbogrencibordrosu->setEditText("10'A");
    f.Cmd_Goster_Click();
    EXPECT_EQ(kolon(g, kKonaklikNo), (QStringList{"121", "123"}));
    EXPECT_DOUBLE_EQ(v(g, 1, kDamga), 3.6);
    EXPECT_DOUBLE_EQ(v(g, 2, kEleGecen), 795.2);

    // A class that is not in the list: a message, and the grid stays.
    f.cmbogrencibordrosu->setEditText("10'");
    f.Cmd_Goster_Click();
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text,
              "\"10'\" adında bir sınıf yok. \"Öğrenci Sınıfı\" listesinden bir sınıf seçiniz ya da listeyi boş bırakınız.");
    EXPECT_EQ(kolon(g, kKonaklikNo), (QStringList{"121", "123"}));

    // Letters in a range box: a message naming the box, the grid stays.
    f.cmbogrencibordrosu->setEditText("");
    f.w_baslangic->setText("12a");
    f.Cmd_Goster_Click();
    ASSERT_EQ(p_.count(), 2);
    EXPECT_TRUE(p_.last().text.startsWith("\"Başlangıç Kons. No\" kutusuna")) << qPrintable(p_.last().text);
    EXPECT_EQ(g.maxRows(), 2);

    // An empty class text lists every class, by number.
    f.w_baslangic->setText("");
    f.Cmd_Goster_Click();
    EXPECT_EQ(kolon(g, kKonaklikNo), (QStringList{"120", "121", "122", "123", "124"}));
    f.w_baslangic->setText("122");
    f.Cmd_Goster_Click();
    EXPECT_EQ(kolon(g, kKonaklikNo), QStringList{"122"});
    EXPECT_EQ(p_.count(), 2);
}

TEST_F(frmsinifbordrosuTest, PatternedRateRecomputesAndGoesToBordroIni)
{
    {
        frmsinifbordrosu f;
        f.cmbogrencibordrosu->setEditText("9-A");
        f.Cmd_Goster_Click();
        grid::Grid& g = f.izgara();
        ASSERT_EQ(g.maxRows(), 2);
        // A changed rate recomputes the listed rows.
        f.MaskEdBox1->setVbText("0.010");
        emit f.MaskEdBox1->editingFinished();
        EXPECT_DOUBLE_EQ(v(g, 1, kDamga), 5);
        EXPECT_DOUBLE_EQ(v(g, 2, kEleGecen), 693);
        // A partly filled pattern is refused and changes nothing.
        f.MaskEdBox1->setVbText("0.0__");
        emit f.MaskEdBox1->editingFinished();
        ASSERT_EQ(p_.count(), 1);
        EXPECT_TRUE(p_.last().text.startsWith("\"Damga Vergisi\" kutusundaki oran bir sayı değil.")) << qPrintable(p_.last().text);
        EXPECT_DOUBLE_EQ(v(g, 1, kDamga), 5);
        // The emptied box: no stamp duty, the net is the gross.
        f.MaskEdBox1->setVbText("");
        emit f.MaskEdBox1->editingFinished();
        EXPECT_EQ(g.text(1, kDamga), "");
        EXPECT_DOUBLE_EQ(v(g, 1, kEleGecen), 500);
        f.txt_mutemet->setText("Ali Veli");
        f.TXT_bordro_ayi->setText("Kasım 2026");

        // "&Liste Al" numbers the ticked rows and opens the class layout.
        g.setText(1, kSec, "0");
        EXPECT_TRUE(payrolltest::OnizlemeyiKapat(f, *f.Cmd_Liste, "frmsinifbordrosu"));
        EXPECT_EQ(g.text(2, kSayfa), "1");
        EXPECT_EQ(g.text(1, kSayfa), "");
        payrolltest::EkraniKaydet(f, "frmsinifbordrosu");
        f.Cmd_Cikis->click();
    }
    // The emptied rate is stored empty, never as the pattern.
    ini::IniFile d(BordroIniYolu());
    EXPECT_EQ(d.value(kBordroBolumu, u"Damga"), "");
    EXPECT_EQ(d.value(kBordroBolumu, u"Mutemet"), "Ali Veli");
    frmsinifbordrosu f;
    EXPECT_EQ(f.MaskEdBox1->vbText(), "_.___");
    EXPECT_EQ(f.TXT_bordro_ayi->text(), "Kasım 2026");

    // A rate the free box of the aid payroll stored shows in the pattern.
    ini::IniFile yaz(BordroIniYolu());
    yaz.setValue(kBordroBolumu, u"Damga", u".006");
    ASSERT_TRUE(yaz.save());
    frmsinifbordrosu h;
    EXPECT_EQ(h.MaskEdBox1->vbText(), "0.006");
}

}  // namespace
