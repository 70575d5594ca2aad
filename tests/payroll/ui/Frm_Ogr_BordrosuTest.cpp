// The aid payroll screen over a real year file: the listing with amounts
// at the rate, edits, a rate change recomputing the listed rows, the
// Bordro.Ini boxes at opening and closing, and the page numbers "&Liste Al"
// gives before the layout opens.

#include "payroll/ui/Frm_Ogr_Bordrosu.h"

#include "core/Degerler.h"
#include "payroll/OgrenciBordrosu.h"
#include "payroll/OgrenciBordrosuRaporu.h"
#include "payroll/ui/frmbordro2.h"
#include "payroll/ui/frmsinifbordrosu.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace payroll;

class Frm_Ogr_BordrosuTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        oda(yil_, "A", "1", "101");
        oda(yil_, "A", "2", "201");
        const char* adlar[][2] = {{"Ayşe", "Yılmaz"}, {"Mehmet", "Öztürk"}, {"Zeynep", "Çelik"}, {"Can", "Akın"}};
        for (int i = 0; i < 4; ++i)
            ogrenciEkle(yil_, {120 + i, adlar[i][0], adlar[i][1], "9-A", "A", i < 2 ? "1" : "2", i < 2 ? "101" : "201",
                               {{"A_Ogr_Yardim", "1"},
                                {"A_Ogr_Aldigi_Yardim", i == 3 ? "" : "Harçlık"},
                                {"A_Ogr_Yardim_Miktari", 500 + 100 * i}}});
        ogrenciEkle(yil_, {130, "Veli", "Şen", "9-B", "A", "1", "101", {{"A_Ogr_Aldigi_Yardim", "Harçlık"}}});
    }
    static double v(const grid::Grid& g, int r, int k) { return core::N_TVAL(g.value(r, k)); }
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(Frm_Ogr_BordrosuTest, ListelemeDuzeltmeVeOranDegisimi)
{
    Frm_Ogr_Bordrosu f;
    EXPECT_EQ(f.windowTitle(), "Öğrenci Bordrosu");
    EXPECT_EQ(f.MaskEdBox1->text(), "0.006");  // no Bordro.Ini yet
    f.Cmd_Goster_Click();
    grid::Grid& g = f.izgara();
    ASSERT_EQ(g.maxRows(), 4);  // the student without aid is not listed
    EXPECT_EQ(g.text(1, kKonaklikNo), "120");
    EXPECT_EQ(g.text(1, kAdiSoyadi), "Ayşe Yılmaz");
    EXPECT_DOUBLE_EQ(v(g, 1, kDamga), 3);
    EXPECT_DOUBLE_EQ(v(g, 1, kEleGecen), 497);
    EXPECT_EQ(g.text(4, kBrut), "");  // aid without a description: no amounts

    // An edited gross recomputes its row, an edited stamp duty the net.
    g.setText(1, kBrut, "1000");
    f.SatirHesapla(1, kBrut);
    EXPECT_DOUBLE_EQ(v(g, 1, kDamga), 6);
    EXPECT_DOUBLE_EQ(v(g, 1, kEleGecen), 994);
    g.setText(1, kDamga, "5");
    f.SatirHesapla(1, kDamga);
    EXPECT_DOUBLE_EQ(v(g, 1, kEleGecen), 995);

    // A new rate recomputes every listed row.
    f.MaskEdBox1->setText("0.010");
    emit f.MaskEdBox1->editingFinished();
    EXPECT_DOUBLE_EQ(v(g, 1, kDamga), 10);
    EXPECT_DOUBLE_EQ(v(g, 2, kDamga), 6);
    EXPECT_DOUBLE_EQ(v(g, 2, kEleGecen), 594);

    // "Soyada Göre" sorts by the surname column.
    f.opSoyad->click();
    EXPECT_EQ(g.text(g.maxRows(), kAdiSoyadi), "Ayşe Yılmaz");  // Akın, Çelik, Öztürk, Yılmaz
    // Every caption under the grid shows whole and clear of its box.
    for (QLabel* l : f.Label1) {
        EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text())) << qPrintable(l->text());
    }
    EXPECT_LE(f.Label1[4]->geometry().right(), f.txt_tahakkuk->geometry().left());
    EXPECT_LE(f.txt_tahakkuk->geometry().right(), f.Frame5->contentsRect().right());
    if (qEnvironmentVariableIsSet("KONAKLIK_PAYROLL_PNG"))
        f.grab().save(qEnvironmentVariable("KONAKLIK_PAYROLL_PNG") + "/Frm_Ogr_Bordrosu.png");
}

TEST_F(Frm_Ogr_BordrosuTest, BordroIniAcilistaVeKapanista)
{
    {
        Frm_Ogr_Bordrosu f;
        f.show();
        f.txt_mutemet->setText("Ali Veli");
        f.TXT_bordro_ayi->setText("Kasım 2026");
        f.Cmd_Cikis->click();
    }
    ini::IniFile d(BordroIniYolu());
    EXPECT_EQ(d.value(kBordroBolumu, u"Damga"), "0.006");
    EXPECT_EQ(d.value(kBordroBolumu, u"Mutemet"), "Ali Veli");
    // The box left empty is written as shown.
    EXPECT_TRUE(d.contains(kBordroBolumu, u"Tahakkuk"));
    EXPECT_EQ(d.value(kBordroBolumu, u"Tahakkuk", QStringLiteral("<yok>")), "");

    {
        Frm_Ogr_Bordrosu g;
        EXPECT_EQ(g.txt_mutemet->text(), "Ali Veli");
        EXPECT_EQ(g.TXT_bordro_ayi->text(), "Kasım 2026");
        EXPECT_EQ(g.ekran().mutemetBasligi, " Mutemet");
        EXPECT_EQ(g.ekran().tahakkukBasligi, " Tahakkuk Memuru");
        // Names and month erased: they stay erased at the next opening.
        g.show();
        g.txt_mutemet->clear();
        g.TXT_bordro_ayi->clear();
        g.Cmd_Cikis->click();
    }
    Frm_Ogr_Bordrosu h;
    EXPECT_EQ(h.txt_mutemet->text(), "");
    EXPECT_EQ(h.TXT_bordro_ayi->text(), "");
}

}  // namespace

namespace {

// Both payroll screens hand an emptied list date to their layout as empty
// text, never as its placeholder or the mask's bare dots.
TEST_F(Frm_Ogr_BordrosuTest, BosListeTarihiBosBasilir)
{
    Frm_Ogr_Bordrosu yardim;
    frmsinifbordrosu sinif;
    for (BordroFormu* f : {static_cast<BordroFormu*>(&yardim), static_cast<BordroFormu*>(&sinif)}) {
        SCOPED_TRACE(f->objectName().toStdString());
        EXPECT_FALSE(f->ekran().listeTarihi.isEmpty());  // today's date at opening
        f->msk_tarih->setVbText(forms::MaskedEdit::emptyTextOf(QStringLiteral("##.##.####")));
        EXPECT_EQ(f->ekran().listeTarihi, QString());
        f->msk_tarih->setVbText("01.12.2026");
        EXPECT_EQ(f->ekran().listeTarihi, "01.12.2026");
    }
}

// The stamp-duty rate box of the aid payroll and of the new-regulation
// payroll is typed over: entering it selects the rate, Enter and Down move
// on as Tab does, Up goes back as Shift+Tab does.
TEST_F(Frm_Ogr_BordrosuTest, OranKutusuSecilirVeEnterIlerler)
{
    Frm_Ogr_Bordrosu yardim;
    frmbordro2 yeni;
    for (QDialog* f : {static_cast<QDialog*>(&yardim), static_cast<QDialog*>(&yeni)}) {
        SCOPED_TRACE(f->objectName().toStdString());
        auto* oran = f->findChild<QLineEdit*>(QStringLiteral("MaskEdBox1"));
        ASSERT_NE(oran, nullptr);
        f->show();
        QApplication::setActiveWindow(f);
        // Entered by the mouse too: a tab selects the text in any box.
        const auto odakla = [&] {
            f->setFocus();
            QCoreApplication::processEvents();
            oran->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
        };
        const auto tusSonrasi = [&](Qt::Key tus, Qt::KeyboardModifiers m = Qt::NoModifier) {
            odakla();
            QTest::keyClick(oran, tus, m);
            QCoreApplication::processEvents();
            return QApplication::focusWidget();
        };
        odakla();
        EXPECT_EQ(oran->selectedText(), "0.006");
        QWidget* sonraki = tusSonrasi(Qt::Key_Tab);
        QWidget* onceki = tusSonrasi(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_NE(sonraki, oran);
        ASSERT_NE(onceki, oran);
        EXPECT_EQ(tusSonrasi(Qt::Key_Return), sonraki);
        EXPECT_EQ(tusSonrasi(Qt::Key_Down), sonraki);
        EXPECT_EQ(tusSonrasi(Qt::Key_Up), onceki);
        EXPECT_EQ(oran->text(), "0.006");
        f->hide();
    }
}

}  // namespace
