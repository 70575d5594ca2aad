// The new-regulation payroll screen over a real year file: students with
// expenses only, amounts at the two rates, the totals row following the
// ticks, a rate change, letters in a range box and a rate that is no number
// refused with a message, Bordro.Ini's eight boxes, and "&Liste Al".

#include "payroll/ui/frmbordro2.h"

#include "core/Degerler.h"
#include "core/Oturum.h"
#include "payroll/YeniBordro.h"
#include "payroll/ui/BordroEkranlari.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/payroll/ui/OnizlemeKapat.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using namespace payroll;

class frmbordro2Test : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        oda(yil_, "A", "1", "101");
        oda(yil_, "A", "2", "201");
        oda(yil_, "B'", "1", "11");
        ogrenciEkle(yil_, {120, "Ayşe", "Yılmaz", "9-A", "A", "1", "101", {{"A_Ogr_Harclik", 150}}});
        ogrenciEkle(yil_, {121, "Mehmet", "Öztürk", "10-A", "A", "2", "201", {{"A_Ogr_Burs", 200}, {"A_Ogr_Beslenme_Gideri", 100}}});
        ogrenciEkle(yil_, {122, "Zeynep", "Çelik", "9-A", "B'", "1", "11", {{"A_Ogr_Diger_Giderler", 1000}}});
        ogrenciEkle(yil_, {123, "Can", "Akın", "11-B", "A", "1", "101", {{"A_Ogr_Harclik", 0}}});  // no expenses
        ogrenciEkle(yil_, {124, "Ece", "Tan", "9-B", "A", "1", "101"});
        core::oturum().OkulIsmi = QStringLiteral("Atatürk Anadolu Lisesi");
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

TEST_F(frmbordro2Test, ListsStudentsWithExpensesAndTotalsFollowTheTicks)
{
    EXPECT_EQ(EkraninDugumu("frmbordro2"), "L32");
    frmbordro2 f;
    EXPECT_EQ(f.windowTitle(), "Öğrenci Bordrosu (Yeni yönetmeliğe göre)");
    EXPECT_EQ(f.MaskEdBox1->text(), "0.006");  // no Bordro.Ini yet
    EXPECT_EQ(f.MaskEdBox2->vbText(), "0.001");
    f.Cmd_Goster->click();
    grid::Grid& g = f.izgara();
    ASSERT_EQ(kolon(g, kYKonaklikNo), (QStringList{"120", "121", "122"}));
    EXPECT_DOUBLE_EQ(v(g, 1, kYDamga), 0.9);
    EXPECT_DOUBLE_EQ(v(g, 1, kYDigerKesinti), 0.15);
    EXPECT_DOUBLE_EQ(v(g, 1, kYKesintiler), 1.05);
    EXPECT_DOUBLE_EQ(v(g, 1, kYOdenecek), 148.95);
    EXPECT_EQ(g.value(2, kYHarclik), "");
    EXPECT_DOUBLE_EQ(v(g, 2, kYTahakkuk), 300);
    EXPECT_EQ(g.text(3, kYSinif), "9-A");
    grid::Grid& t = f.toplamlar();
    EXPECT_DOUBLE_EQ(v(t, 1, kYTahakkuk), 1450);

    // A row click unticks it: the totals leave it out.
    grid::ClickEvent tik{kYSec, 3};
    emit g.clicked(&tik);
    EXPECT_EQ(g.text(3, kYSec), "0");
    EXPECT_DOUBLE_EQ(v(t, 1, kYTahakkuk), 450);
    EXPECT_DOUBLE_EQ(v(t, 1, kYOdenecek), 148.95 + 297.9);

    // A new rate recomputes the rows and the totals.
    f.MaskEdBox2->setVbText("");
    emit f.MaskEdBox2->editingFinished();
    EXPECT_EQ(g.value(1, kYDigerKesinti), "");
    EXPECT_DOUBLE_EQ(v(g, 1, kYKesintiler), 0.9);
    EXPECT_DOUBLE_EQ(v(t, 1, kYOdenecek), 149.1 + 298.2);

    // "Soyada Göre" sorts by the surname: Çelik, Öztürk, Yılmaz.
    f.opSoyad->click();
    EXPECT_EQ(kolon(g, kYKonaklikNo), (QStringList{"122", "121", "120"}));

    // A quote in a building name lists that building.
    f.cmb_binano_katno[0]->setEditText("B'");
    f.Cmd_Goster->click();
    EXPECT_EQ(kolon(g, kYKonaklikNo), QStringList{"122"});
    EXPECT_EQ(p_.count(), 0);
    f.cmb_binano_katno[0]->setEditText("");
    f.Cmd_Goster->click();
    payrolltest::EkraniKaydet(f, "frmbordro2");
}

TEST_F(frmbordro2Test, BadBoxesAreRefusedAndTheGridStays)
{
    frmbordro2 f;
    f.Cmd_Goster->click();
    grid::Grid& g = f.izgara();
    ASSERT_EQ(g.maxRows(), 3);
    const struct {
        const char *baslangic, *damga, *diger, *mesaj;
    } durumlar[] = {
        {"12a", "0.006", "0.001", "\"Başlangıç Kons. No\" kutusuna"},
        {"", ".", "0.001", "\"Damga Vergisi\" kutusundaki oran bir sayı değil."},
        {"", "0.006", "0.0__", "\"Diğer Kesintiler\" kutusundaki oran bir sayı değil."},
    };
    int mesajlar = 0;
    for (const auto& d : durumlar) {
        f.w_baslangic->setText(d.baslangic);
        f.MaskEdBox1->setText(d.damga);
        f.MaskEdBox2->setVbText(d.diger);
        f.Cmd_Goster->click();
        ASSERT_EQ(p_.count(), ++mesajlar) << d.mesaj;
        EXPECT_TRUE(p_.last().text.startsWith(QString::fromUtf8(d.mesaj))) << qPrintable(p_.last().text);
        EXPECT_EQ(g.maxRows(), 3) << d.mesaj;
    }
    f.MaskEdBox2->setVbText("0.001");
    f.w_baslangic->setText("121");
    f.Cmd_Goster->click();
    EXPECT_EQ(kolon(g, kYKonaklikNo), QStringList{"121"});  // the start number is copied into the end box
}

TEST_F(frmbordro2Test, BordroIniBoxesAndTheLayoutOpens)
{
    {
        frmbordro2 f;
        f.txt_mutemet->setText("Ali Veli");
        f.txt_MutemetUnvani->setText("Memur");
        f.txtbirimamiri->setText("Ayşe Demir");
        f.TXT_bordro_ayi->setText("Kasım 2026");
        f.MaskEdBox1->setText("0.007");
        // An empty grid opens nothing but writes the boxes.
        f.Cmd_Liste->click();
        EXPECT_EQ(ini::IniFile(BordroIniYolu()).value(kBordroBolumu, u"Damga"), "0.007");
        f.Cmd_Goster->click();
        EXPECT_TRUE(payrolltest::OnizlemeyiKapat(f, *f.Cmd_Liste, "frmbordro2"));
        f.Cmd_Cikis->click();
    }
    ini::IniFile d(BordroIniYolu());
    EXPECT_EQ(d.value(kBordroBolumu, u"Digerkesintiler"), "0.001");
    EXPECT_EQ(d.value(kBordroBolumu, u"MutemetUnvani"), "Memur");
    EXPECT_EQ(d.value(kBordroBolumu, u"BirimUnvani", QStringLiteral("<yok>")), "");  // left empty: written empty
    frmbordro2 g;
    EXPECT_EQ(g.MaskEdBox1->text(), "0.007");
    EXPECT_EQ(g.txtbirimamiri->text(), "Ayşe Demir");
    EXPECT_EQ(g.TXT_bordro_ayi->text(), "Kasım 2026");
}

// Before the school's name is in "Sabit Bilgiler" the payroll would print
// "Okulun Adı :" blank and its sentence would begin with "yatılı": it is not
// printed, and the clerk is told the field and the screen to enter it on.
TEST_F(frmbordro2Test, WithoutTheSchoolsNameNothingIsPrintedAndTheFieldIsNamed)
{
    core::oturum().OkulIsmi.clear();
    frmbordro2 f;
    f.TXT_bordro_ayi->setText("Aralık 2026");
    f.Cmd_Goster->click();
    ASSERT_GT(f.izgara().maxRows(), 0);
    p_.clear();
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(payrolltest::OnizlemeyiKapat(f, *f.Cmd_Liste, "frmbordro2_okuladi"));
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains("\"Sabit Bilgiler\" ekranındaki \"Kurum İsmi\"")) << qPrintable(p_.last().text);
    EXPECT_TRUE(p_.last().text.contains("Bordro yazdırılmadı")) << qPrintable(p_.last().text);
    // With the name entered the payroll opens.
    core::oturum().OkulIsmi = QStringLiteral("Atatürk Anadolu Lisesi");
    EXPECT_TRUE(payrolltest::OnizlemeyiKapat(f, *f.Cmd_Liste, "frmbordro2_okuladi"));
}

// The list's columns are fitted to what a listing brings (a long name
// widens its column); each total stays under the column it adds up, before
// and after the list is scrolled sideways.
TEST_F(frmbordro2Test, TotalsStayUnderTheirColumnsAfterTheFit)
{
    ogrenciEkle(yil_, {125, "MUHAMMED ABDÜLKADİR", "KARAMUSTAFAOĞLU", "12-A", "A", "1", "101", {{"A_Ogr_Harclik", 50}}});
    frmbordro2 f;
    f.show();
    QApplication::processEvents();
    f.Cmd_Goster->click();
    QApplication::processEvents();
    ASSERT_EQ(f.izgara().maxRows(), 4);
    const grid::GridView& liste = *f.vaSpread2;
    const grid::GridView& toplam = *f.vaSpread1;
    ASSERT_EQ(liste.rowHeaderWidthPx(), toplam.rowHeaderWidthPx());
    for (int kaydirma : {0, 1}) {
        if (kaydirma)
            f.vaSpread2->horizontalScrollBar()->setValue(f.vaSpread2->horizontalScrollBar()->maximum());
        QApplication::processEvents();
        for (int c = 1; c <= f.toplamlar().maxCols(); ++c) {
            const QRect ust = liste.cellRect(0, c), alt = toplam.cellRect(1, c);
            EXPECT_EQ(ust.left(), alt.left()) << "column " << c << ", scrolled " << kaydirma;
            EXPECT_EQ(ust.width(), alt.width()) << "column " << c << ", scrolled " << kaydirma;
        }
    }
}

}  // namespace
