// Compiled on its own: its file-scope names would meet those of the test
// files compiled with it.

#include "leave/ui/Lst_evci_listesi.h"

#include "attendance/GunDizisi.h"
#include "core/Tarih.h"
#include "leave/EvciListesi.h"
#include "leave/ui/EvciSecimPaneli.h"
#include "leave/ui/IzinEkranlari.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/leave/EvciFixture.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace leave;
using namespace leave::evciliste;

namespace {

using testsupport::kYil;

class Lst_evci_listesiTest : public leavetest::EvciFixture {
protected:
    void SetUp() override
    {
        EvciFixture::SetUp();
        saat_.setToday(QDate(2026, 12, 12));  // a Saturday
        core::oturum().YazmaYetkileri = {{"L9", "1"}};
        core::oturum().TamGun = true;
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        ornekYurt(yil_);
    }
    void TearDown() override
    {
        use_.reset();
        EvciFixture::TearDown();
    }
    QStringList kolon(Lst_evci_listesi& f, int c)
    {
        QStringList l;
        for (int r = 1; r <= f.spread().maxRows(); ++r)
            l << f.spread().text(r, c);
        return l;
    }
    QString sabah(qint64 no)
    {
        return yil_.scalar("SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no}).asString();
    }
    int S(const QDate& d) { return core::OkulYiliGunSirasi(d, kYil); }

    sys::FakeClock saat_;
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(Lst_evci_listesiTest, AcilisVarsayilanlariKayitli)
{
    EXPECT_TRUE(Ekranlar().contains("Lst_evci_listesi"));
    EXPECT_EQ(EkraninDugumu("Lst_evci_listesi"), "L9");
    Lst_evci_listesi f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Evci Öğrenci Listesi"));
    EXPECT_EQ(f.msk_tarih->vbText(), "12.12.2026");
    EXPECT_EQ(f.mskIzinBaslamaTarihi->vbText(), "18.12.2026");  // the next week's Friday
    EXPECT_EQ(f.mskIzinBitisTarihi->vbText(), "20.12.2026");
    EXPECT_EQ(f.mskIzinBaslamaSaati->vbText(), "17:00");
    EXPECT_EQ(f.mskIzinBitisSaati->vbText(), "17:30");
    EXPECT_TRUE(f.opEvciCikanlar->isChecked());
    EXPECT_FALSE(f.chk_isle->isChecked());
    EXPECT_EQ(f.spread().maxRows(), 0);
    // Empty grid: both buttons do nothing and say nothing.
    f.liste_al->click();
    f.Command1->click();
    EXPECT_EQ(p_.count(), 0);
    // Leaving the list date empty is fine; a wrong date is named.
    f.msk_tarih->setVbText("__.__.____");
    EXPECT_TRUE(f.ListeTarihiniDenetle());
    f.msk_tarih->setVbText("31.02.2026");
    p_.answerMessage(sys::vbOK);
    QTest::keyClick(f.msk_tarih, Qt::Key_Return);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.records().at(0).title, QString::fromUtf8("Yanlış Tarih"));
}

TEST_F(Lst_evci_listesiTest, SinifSirasiBaslikSiralamasiVeIsaretleme)
{
    Lst_evci_listesi f;
    f.panel->cmb_binano_katno[0]->setEditText("A");
    f.panel->Cmd_Goster->click();
    grid::Grid& g = f.spread();
    ASSERT_EQ(g.maxRows(), 6);
    EXPECT_EQ(kolon(f, Sinif), (QStringList{"10-A", "11-A", "11-B", "9-A", "9-B", "9-C"}));
    EXPECT_EQ(kolon(f, Sec), QStringList(6, "1"));  // the list comes ticked
    EXPECT_EQ(g.text(1, AdiSoyadi), "Can Cem");
    EXPECT_EQ(KapakListesiHazirla(g).size(), 6);

    // A header click sorts by that column, as the cells read.
    g.click(KonaklikNo, 0);
    EXPECT_EQ(kolon(f, KonaklikNo), (QStringList{"100", "101", "102", "106", "107", "90"}));
    // A click on a data row unticks it.
    g.click(AdiSoyadi, 2);
    EXPECT_EQ(g.text(2, Sec), "0");

    // The marking step: a period the wrong way round is refused.
    f.chk_isle->setChecked(true);
    f.mskIzinBaslamaTarihi->setVbText("20.12.2026");
    f.mskIzinBitisTarihi->setVbText("18.12.2026");
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(f.EvciIsaretlemesi(EvciListesiSatirlari(g)));
    EXPECT_EQ(p_.records().last().title, QString::fromUtf8("Yanlış Tarih"));
    // Declining the question writes nothing.
    f.mskIzinBaslamaTarihi->setVbText("18.12.2026");
    f.mskIzinBitisTarihi->setVbText("20.12.2026");
    p_.answerMessage(sys::vbNo);
    EXPECT_FALSE(f.EvciIsaretlemesi(EvciListesiSatirlari(g)));
    EXPECT_TRUE(p_.records().last().text.contains("18.12.2026 - 20.12.2026"));
    EXPECT_TRUE(p_.records().last().text.contains(" 5 "));
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik"), 0);
    // The list of those who stay: its ticked rows stay, so nothing is marked
    // and the list still prints.
    f.opEvciCikmayanlar->setChecked(true);
    p_.answerMessage(sys::vbOK);
    EXPECT_TRUE(f.EvciIsaretlemesi(EvciListesiSatirlari(g)));
    EXPECT_TRUE(p_.records().last().text.contains("Evci Çıkmayanları Listele"));
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik"), 0);
    f.opEvciCikanlar->setChecked(true);
    // Confirmed: the ticked students get the marks, the unticked one none.
    p_.answerMessage(sys::vbYes);
    EXPECT_TRUE(f.EvciIsaretlemesi(EvciListesiSatirlari(g)));
    EXPECT_EQ(attendance::GunKodu(sabah(90), S(QDate(2026, 12, 18))), "e");
    EXPECT_EQ(attendance::GunKodu(sabah(90), S(QDate(2026, 12, 20))), "E");
    EXPECT_EQ(attendance::GunKodu(sabah(107), S(QDate(2026, 12, 19))), "E");
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=101"), 0);

    // Without the write right nothing is written.
    core::oturum().YazmaYetkileri = {{"L9", "0"}};
    g.setText(2, Sec, "1");
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(f.EvciIsaretlemesi(EvciListesiSatirlari(g)));
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=101"), 0);
    if (qEnvironmentVariableIsSet("KONAKLIK_LEAVE_PNG")) {
        f.show();
        EXPECT_TRUE(f.grab().save(qEnvironmentVariable("KONAKLIK_LEAVE_PNG") + "/Lst_evci_listesi.png"));
    }
}

}  // namespace
