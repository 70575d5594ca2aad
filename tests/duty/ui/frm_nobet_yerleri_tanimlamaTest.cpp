// The duty roster entry screen: opening, the kind switch, the slot panel,
// the holder by number and by the staff list, save and delete through the
// fields, the row load with its question, the month view, the closing
// question, the "liste2" mode with its write right, and archive mode.

#include "duty/ui/frm_nobet_yerleri_tanimlama.h"

#include "core/Tarih.h"
#include "core/Yetki.h"
#include "duty/NobetVerme.h"
#include "duty/ui/NobetEkranlari.h"
#include "platform/forms/CalendarBox.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/duty/NobetVermeFixture.h"
#include "tests/students/EkranResmi.h"
#include "tests/support/ImlecCizimi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using namespace duty;

const QDate kBugun(2026, 12, 14);

class NobetVermeEkraniTest : public dutytest::NobetVermeFixture {
protected:
    void SetUp() override
    {
        NobetVermeFixture::SetUp();
        saat_.setToday(kBugun);
        clockUse_ = std::make_unique<sys::ScopedClock>(sys::setClock, saat_);
    }
    void TearDown() override
    {
        f_.reset();
        clockUse_.reset();
        NobetVermeFixture::TearDown();
    }
    frm_nobet_yerleri_tanimlama& ac(NobetVermeModu mod = NobetVermeModu::Normal, QDate tarih = {})
    {
        f_ = std::make_unique<frm_nobet_yerleri_tanimlama>(QStringLiteral("P1"), nullptr, mod, tarih);
        f_->show();
        QCoreApplication::processEvents();
        return *f_;
    }
    QStringList kolon(int c) const
    {
        QStringList out;
        const grid::Grid& g = f_->roster();
        for (int r = 1; r <= g.maxRows(); ++r)
            out << g.text(r, c);
        return out;
    }
    // Picks a slot through the " Nöbetler " panel (a double-click on its row).
    void nobetSec(const QString& no)
    {
        f_->cmd_nobetsec->click();
        EXPECT_TRUE(f_->frm_nobetsec->isVisible());
        grid::Grid& g = *f_->sp_nobet->grid();
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(r, 1) == no)
                g.dblClick(1, r);
        EXPECT_FALSE(f_->frm_nobetsec->isVisible());
    }
    void numaraGir(const QString& no)
    {
        f_->txt_No->setText(no);
        QTest::keyClick(f_->txt_No, Qt::Key_Return);
    }
    sys::FakeClock saat_;
    std::unique_ptr<sys::ScopedClock> clockUse_;
    std::unique_ptr<frm_nobet_yerleri_tanimlama> f_;
};

TEST_F(NobetVermeEkraniTest, AcilisVeTurDegisimi)
{
    nobet(yil_, kBugun, "O", 3, 12, 0, 2);
    nobet(yil_, kBugun, "G", 30, 40, 2, 6);
    nobet(yil_, kBugun.addDays(1), "O", 3, 7, 0, 2);
    frm_nobet_yerleri_tanimlama& f = ac();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Nöbet Verme İşlem"));
    EXPECT_EQ(f.msk_tarih->vbText(), QStringLiteral("14.12.2026"));
    EXPECT_EQ(f.Takvim->date(), kBugun);
    EXPECT_EQ(f.cmb_nobet[0]->currentText(), QStringLiteral("Öğrenci"));
    EXPECT_FALSE(f.cmbNobetciOgretmenTipi->isVisible());
    EXPECT_FALSE(f.lblGorevliTipi->isVisible());
    EXPECT_TRUE(f.bytNobetSaati->isVisible());
    EXPECT_EQ(f.cmb_nobet[1]->currentIndex(), -1);
    EXPECT_FALSE(f.cmb_nobet[1]->isEnabled());
    EXPECT_EQ(f.cmb_nobet[1]->count(), 2);
    EXPECT_EQ(kolon(SutunAdi), QStringList({"Can Er"}));
    EXPECT_EQ(kolon(SutunNobet), QStringList({"3 .Giriş Kapısı .08-16"}));
    EXPECT_FALSE(f.degisiklikVar());

    f.cmb_nobet[0]->setCurrentIndex(1);
    EXPECT_TRUE(f.cmbNobetciOgretmenTipi->isVisible());
    EXPECT_EQ(f.Cmd_Goster->text(), QStringLiteral("Görevli Göster (F10)"));
    EXPECT_EQ(kolon(SutunAdi), QStringList({"Mehmet Öztürk"}));
    EXPECT_EQ(kolon(SutunTur), QStringList({"Görevli"}));
    f.cmb_nobet[0]->setCurrentIndex(0);
    EXPECT_EQ(f.Cmd_Goster->text(), QStringLiteral("Öğrenci Göster (F10)"));
    // No button for a student duty list on this screen.
    for (QPushButton* b : f.findChildren<QPushButton*>())
        EXPECT_FALSE(b->text().contains(QStringLiteral("Nöbet Listesi"))) << qPrintable(b->text());
}

TEST_F(NobetVermeEkraniTest, NobetSecimiNumaraVeKayit)
{
    frm_nobet_yerleri_tanimlama& f = ac();
    f.cmb_nobet[0]->setCurrentIndex(1);
    numaraGir(QStringLiteral("12"));
    EXPECT_EQ(f.txt_nobetci->text(), QStringLiteral("Ayşe Yılmaz"));
    // Choosing the slot (with "...") after the holder keeps the holder: only
    // the slot's place and time change, also when another slot is picked.
    nobetSec(QStringLiteral("3"));
    EXPECT_EQ(f.txt_No->text(), QStringLiteral("12"));
    nobetSec(QStringLiteral("30"));
    EXPECT_EQ(f.cmb_nobet[1]->currentText(), QStringLiteral("30"));
    EXPECT_EQ(f.txt_Nobet_Yeri->text(), QStringLiteral("Etüt Salonu"));
    EXPECT_EQ(f.txt_Nobet_Zamani->text(), QStringLiteral("16-24"));
    EXPECT_EQ(f.txt_No->text(), QStringLiteral("12"));
    EXPECT_EQ(f.txt_nobetci->text(), QStringLiteral("Ayşe Yılmaz"));
    f.cmbNobetciOgretmenTipi->setCurrentIndex(1);
    f.bytNobetSaati->setText(QStringLiteral("8"));

    f.cmd_save->click();
    EXPECT_EQ(p_.count(), 0) << qPrintable(sonMesaj());
    EXPECT_EQ(satir("GR_Turu='G' AND GR_Nobet_No=30 AND GR_No=12 AND GR_GorevliTuru=1 AND GR_NobetSaati=8"), 1);
    EXPECT_EQ(kolon(SutunAdi), QStringList({"Ayşe Yılmaz"}));
    // Date, kind and hours stay; slot, holder, place, time and staff kind go.
    EXPECT_EQ(f.msk_tarih->vbText(), QStringLiteral("14.12.2026"));
    EXPECT_EQ(f.cmb_nobet[0]->currentIndex(), 1);
    EXPECT_EQ(f.bytNobetSaati->text(), QStringLiteral("8"));
    EXPECT_EQ(f.cmb_nobet[1]->currentIndex(), -1);
    EXPECT_TRUE(f.txt_No->text().isEmpty());
    EXPECT_TRUE(f.txt_nobetci->text().isEmpty());
    EXPECT_TRUE(f.txt_Nobet_Yeri->text().isEmpty());
    EXPECT_EQ(f.cmbNobetciOgretmenTipi->currentIndex(), -1);
    EXPECT_FALSE(f.degisiklikVar());

    // The staff kind list has no choice after a save: the next staff save asks.
    nobetSec(QStringLiteral("3"));
    numaraGir(QStringLiteral("40"));
    f.cmd_save->click();
    EXPECT_EQ(sonMesaj(), kGorevliTipiSeciniz.toString());
    // Enter on a number that names nobody says so at once.
    const int once = p_.count();
    numaraGir(QStringLiteral("999"));
    ASSERT_EQ(p_.count(), once + 1);
    EXPECT_TRUE(sonMesaj().startsWith(QStringLiteral("999 numaralı görevli kayıtlı değil.")));
    EXPECT_TRUE(f.txt_nobetci->text().isEmpty());
    // A number typed over without Enter that names nobody is refused.
    f.cmbNobetciOgretmenTipi->setCurrentIndex(2);
    f.txt_No->setText(QStringLiteral("99"));
    f.cmd_save->click();
    EXPECT_TRUE(sonMesaj().startsWith(QStringLiteral("99 numaralı görevli kayıtlı değil.")));
    EXPECT_EQ(satir(), 1);
    EXPECT_TRUE(f.degisiklikVar());
}

TEST_F(NobetVermeEkraniTest, SatirYuklemeVeSilme)
{
    nobet(yil_, kBugun, "G", 3, 12, 1, 8);
    nobet(yil_, kBugun, "G", 30, 12, 2, 6);
    nobet(yil_, kBugun, "G", 3, 40, 2, 4);
    frm_nobet_yerleri_tanimlama& f = ac();
    f.cmb_nobet[0]->setCurrentIndex(1);
    grid::Grid& g = f.roster();
    ASSERT_EQ(g.maxRows(), 3);
    int hedef = 0;
    for (int r = 1; r <= 3; ++r)
        if (g.text(r, SutunNobet).startsWith(QStringLiteral("30 .")))
            hedef = r;
    g.click(1, hedef);
    EXPECT_EQ(f.cmb_nobet[1]->currentText(), QStringLiteral("30"));
    EXPECT_EQ(f.txt_Nobet_Yeri->text(), QStringLiteral("Etüt Salonu"));
    EXPECT_EQ(f.txt_No->text(), QStringLiteral("12"));
    EXPECT_EQ(f.txt_nobetci->text(), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(f.cmbNobetciOgretmenTipi->currentIndex(), 2);
    EXPECT_EQ(f.bytNobetSaati->text(), QStringLiteral("6"));
    EXPECT_EQ(f.yukluNobetci(), std::optional<qint64>(12));
    EXPECT_FALSE(f.degisiklikVar());

    p_.answerMessage(sys::vbYes);
    f.cmd_delete->click();
    EXPECT_EQ(p_.records().first().text, QStringLiteral("Silmek istediğinizden emin misiniz ?"));
    EXPECT_EQ(satir(), 2);
    EXPECT_EQ(satir("GR_Nobet_No=30"), 0);
    EXPECT_EQ(g.maxRows(), 2);

    // Nothing loaded now: the delete removes nothing.
    p_.clear();
    p_.answerMessage(sys::vbYes);
    f.cmb_nobet[1]->setCurrentIndex(0);
    numaraGir(QStringLiteral("12"));
    f.cmd_delete->click();
    EXPECT_EQ(sonMesaj(), kSilinecekNobetYok.toString());
    EXPECT_EQ(satir(), 2);
}

TEST_F(NobetVermeEkraniTest, SatirTiklamaSorusuAyniKontrollerdenGecer)
{
    nobet(yil_, kBugun, "O", 3, 12, 0, 2);
    frm_nobet_yerleri_tanimlama& f = ac();
    // A date typed away into the empty mask: the row click asks, Yes runs the
    // same checks, and the empty date is refused rather than taken as today.
    f.msk_tarih->setVbText(forms::DateBox::emptyDate());
    nobetSec(QStringLiteral("30"));
    numaraGir(QStringLiteral("7"));
    ASSERT_TRUE(f.degisiklikVar());
    p_.answerMessage(sys::vbYes);
    f.roster().click(1, 1);
    ASSERT_EQ(p_.count(), 2);
    EXPECT_EQ(p_.records().at(0).text, QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"));
    EXPECT_EQ(p_.records().at(1).text, kYanlisTarihMetni.toString());
    EXPECT_EQ(satir(), 1);
    // The edits stay; nothing was loaded over them.
    EXPECT_EQ(f.txt_No->text(), QStringLiteral("7"));
    EXPECT_TRUE(f.degisiklikVar());

    // No: the load goes on.
    p_.clear();
    p_.answerMessage(sys::vbNo);
    f.roster().click(1, 1);
    EXPECT_EQ(f.txt_No->text(), QStringLiteral("12"));
    EXPECT_EQ(f.msk_tarih->vbText(), QStringLiteral("14.12.2026"));
    EXPECT_FALSE(f.degisiklikVar());
}

TEST_F(NobetVermeEkraniTest, KapanisSorusu)
{
    frm_nobet_yerleri_tanimlama& f = ac();
    // Right after opening: closes without a question.
    f.Command3->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(p_.count(), 0);

    frm_nobet_yerleri_tanimlama& f2 = ac();
    f2.msk_tarih->setVbText(QStringLiteral("15.12.2026"));
    p_.answerMessage(sys::vbCancel);
    QTest::keyClick(f2.msk_tarih, Qt::Key_Escape);
    EXPECT_TRUE(f2.isVisible());
    EXPECT_EQ(sonMesaj(), QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"));
    EXPECT_EQ(p_.records().last().buttons, sys::vbYesNoCancel);
    // Yes with nothing to save: the save refuses and the screen stays.
    p_.answerMessage(sys::vbYes);
    f2.Command3->click();
    EXPECT_TRUE(f2.isVisible());
    EXPECT_EQ(sonMesaj(), kNobetSeciniz.toString());
    p_.answerMessage(sys::vbNo);
    f2.Command3->click();
    EXPECT_FALSE(f2.isVisible());
    EXPECT_EQ(satir(), 0);
}

// Hours, staff kind or a holder entered into the fields are edits: closing
// or loading another row asks first, also after a roster fill (the month
// view ticked) has run since.
TEST_F(NobetVermeEkraniTest, GirilenSaatTipVeNobetciSorulmadanKaybolmaz)
{
    nobet(yil_, kBugun, "G", 30, 40, 2, 6);
    nobet(yil_, kBugun, "G", 3, 12, 1, 8);
    const struct {
        const char* ad;
        std::function<void(frm_nobet_yerleri_tanimlama&)> duzenle;
    } durumlar[] = {
        {"hours typed",
         [](frm_nobet_yerleri_tanimlama& f) {
             f.bytNobetSaati->setFocus();
             f.bytNobetSaati->selectAll();
             QTest::keyClicks(f.bytNobetSaati, QStringLiteral("9"));
         }},
        {"staff kind picked",
         [](frm_nobet_yerleri_tanimlama& f) {
             f.cmbNobetciOgretmenTipi->setFocus();
             QTest::keyClick(f.cmbNobetciOgretmenTipi, Qt::Key_Up);
         }},
        {"holder number typed",
         [](frm_nobet_yerleri_tanimlama& f) {
             f.txt_No->setFocus();
             f.txt_No->selectAll();
             QTest::keyClicks(f.txt_No, QStringLiteral("12"));
         }},
        {"holder looked up, then the month view",
         [this](frm_nobet_yerleri_tanimlama& f) {
             // Another holder than the one loaded, whichever that was.
             numaraGir(f.txt_No->text() == u"12" ? QStringLiteral("40") : QStringLiteral("12"));
             f.Check1->setChecked(true);
             f.Check1->setChecked(false);
         }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        p_.clear();
        frm_nobet_yerleri_tanimlama& f = ac();
        f.cmb_nobet[0]->setCurrentIndex(1);
        f.roster().click(1, 1);
        ASSERT_FALSE(f.hasUnsavedChanges());
        d.duzenle(f);
        ASSERT_TRUE(f.hasUnsavedChanges());
        // Another row: the save question first; No loads the row.
        p_.answerMessage(sys::vbNo);
        f.roster().click(1, 2);
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(sonMesaj(), QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"));
        EXPECT_FALSE(f.hasUnsavedChanges());
        d.duzenle(f);
        // Closing asks; Cancel keeps the screen and the edit.
        p_.answerMessage(sys::vbCancel);
        f.Command3->click();
        EXPECT_EQ(p_.count(), 2);
        EXPECT_TRUE(f.isVisible());
        p_.answerMessage(sys::vbNo);
        f.Command3->click();
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(satir(QStringLiteral("GR_NobetSaati=9 OR GR_GorevliTuru=0")), 0);

    // Hours alone, without a holder, are no duty to save: no question.
    p_.clear();
    frm_nobet_yerleri_tanimlama& f = ac();
    durumlar[0].duzenle(f);
    EXPECT_FALSE(f.hasUnsavedChanges());
    f.Command3->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(p_.count(), 0);
}

// Enter moves on from the date box through the kind list to the number box.
TEST_F(NobetVermeEkraniTest, EnterTarihtenTureVeNumarayaGecer)
{
    frm_nobet_yerleri_tanimlama& f = ac();
    QApplication::setActiveWindow(&f);
    f.msk_tarih->setFocus();
    QTest::keyClick(f.msk_tarih, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.cmb_nobet[0]);
    QTest::keyClick(f.cmb_nobet[0], Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.txt_No);
    EXPECT_EQ(f.cmb_nobet[0]->currentIndex(), 0);
}

TEST_F(NobetVermeEkraniTest, AyGorunumuVeTakvim)
{
    nobet(yil_, QDate(2026, 12, 1), "G", 3, 12, 1, 8);
    nobet(yil_, QDate(2026, 12, 31), "G", 30, 40, 2, 6);
    nobet(yil_, kBugun, "G", 3, 40, 2, 6);
    nobet(yil_, QDate(2027, 1, 1), "G", 3, 12, 1, 8);
    nobet(yil_, kBugun, "O", 3, 12, 0, 2);
    frm_nobet_yerleri_tanimlama& f = ac();
    f.cmb_nobet[0]->setCurrentIndex(1);
    EXPECT_EQ(f.roster().maxRows(), 1);
    f.Check1->setChecked(true);
    EXPECT_EQ(kolon(SutunTarih), QStringList({"01.12.2026", "14.12.2026", "31.12.2026"}));
    // Header click on the name column sorts by name.
    f.roster().click(SutunAdi, 0);
    EXPECT_EQ(kolon(SutunAdi), QStringList({"Ayşe Yılmaz", "Mehmet Öztürk", "Mehmet Öztürk"}));
    // A month-view row loads its own date.
    f.roster().click(1, 1);
    EXPECT_EQ(f.msk_tarih->vbText(), QStringLiteral("01.12.2026"));
    // A calendar day unticks the box and shows that day.
    emit f.Takvim->dayChosen(QDate(2026, 12, 31));
    EXPECT_FALSE(f.Check1->isChecked());
    EXPECT_EQ(f.msk_tarih->vbText(), QStringLiteral("31.12.2026"));
    EXPECT_EQ(kolon(SutunNo), QStringList({"40"}));
    EXPECT_EQ(f.Takvim->date(), QDate(2026, 12, 31));
    // A date typed in the box moves the calendar; a date that is none leaves it.
    f.msk_tarih->setVbText(QStringLiteral("01.12.2026"));
    EXPECT_EQ(f.Takvim->date(), QDate(2026, 12, 1));
    f.msk_tarih->setVbText(QStringLiteral("45.13.2026"));
    EXPECT_EQ(f.Takvim->date(), QDate(2026, 12, 1));
}

TEST_F(NobetVermeEkraniTest, GorevliListesiPaneli)
{
    frm_nobet_yerleri_tanimlama& f = ac();
    // With "Öğrenci" F10 does not open the staff list (the picker is modal;
    // it is not opened here).
    f.cmb_nobet[0]->setCurrentIndex(1);
    QTest::keyClick(f.txt_No, Qt::Key_F10);
    ASSERT_TRUE(f.frm_nobetciler->isVisible());
    EXPECT_FALSE(f.Frame3->isEnabled());
    EXPECT_EQ(f.Label4->text(), QStringLiteral("Görevli Listesi"));
    grid::Grid& g = *f.spr_nobetci->grid();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("12"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("Mehmet Öztürk"));
    // The header row does nothing on a double click.
    g.dblClick(1, 0);
    EXPECT_TRUE(f.frm_nobetciler->isVisible());
    g.dblClick(1, 2);
    EXPECT_FALSE(f.frm_nobetciler->isVisible());
    EXPECT_TRUE(f.Frame3->isEnabled());
    EXPECT_EQ(f.txt_No->text(), QStringLiteral("40"));
    EXPECT_EQ(f.txt_nobetci->text(), QStringLiteral("Mehmet Öztürk"));
    EXPECT_EQ(f.yukluNobetci(), std::optional<qint64>(40));
    // Cancel leaves the boxes and loads no holder.
    f.Cmd_Goster->click();
    f.cmd_kapat->click();
    EXPECT_EQ(f.txt_No->text(), QStringLiteral("40"));
    EXPECT_FALSE(f.yukluNobetci().has_value());
}

TEST_F(NobetVermeEkraniTest, Liste2KipiVeYazmaHakki)
{
    nobet(yil_, QDate(2027, 3, 12), "G", 3, 12, 1, 8);
    nobet(yil_, QDate(2027, 3, 12), "O", 3, 12, 0, 8);
    frm_nobet_yerleri_tanimlama& f = ac(NobetVermeModu::Liste2, QDate(2027, 3, 12));
    EXPECT_EQ(f.msk_tarih->vbText(), QStringLiteral("12.03.2027"));
    EXPECT_FALSE(f.msk_tarih->isEnabled());
    EXPECT_FALSE(f.Takvim->isVisible());
    EXPECT_EQ(f.cmb_nobet[0]->currentText(), QStringLiteral("Görevli"));
    EXPECT_FALSE(f.cmb_nobet[0]->isEnabled());
    EXPECT_EQ(kolon(SutunTur), QStringList({"Görevli"}));

    core::oturum().YazmaYetkileri = {{"P1", "0"}, {"P6", "1"}};
    nobetSec(QStringLiteral("30"));
    numaraGir(QStringLiteral("40"));
    f.cmbNobetciOgretmenTipi->setCurrentIndex(1);
    f.cmd_save->click();
    EXPECT_EQ(sonMesaj(), core::kDegisiklikYetkisiYokMetni.toString());
    EXPECT_EQ(satir(), 2);
    core::oturum().YazmaYetkileri = {{"P1", "1"}};
    f.cmd_save->click();
    EXPECT_EQ(satir("GR_No=40 AND GR_Turu='G'"), 1);
    EXPECT_EQ(yil_.scalar("SELECT GR_Tarih FROM Nobet WHERE GR_No=40").asDate(), QDate(2027, 3, 12));
    EXPECT_EQ(f.msk_tarih->vbText(), QStringLiteral("12.03.2027"));
}

TEST_F(NobetVermeEkraniTest, ArsivKipindeYilDosyasinaYazar)
{
    arsivModu(true);
    frm_nobet_yerleri_tanimlama& f = ac();
    nobetSec(QStringLiteral("3"));
    numaraGir(QStringLiteral("7"));
    EXPECT_EQ(f.txt_nobetci->text(), QStringLiteral("Ece Işık"));
    f.cmd_save->click();
    EXPECT_EQ(satir("GR_Turu='O' AND GR_No=7"), 1);
    EXPECT_EQ(sayi(arsiv_, "SELECT COUNT(*) FROM Nobet"), 0);
    EXPECT_EQ(kolon(SutunAdi), QStringList({"Ece Işık"}));
}

TEST_F(NobetVermeEkraniTest, KayitliEkranAdi)
{
    EXPECT_TRUE(Ekranlar().contains(QStringLiteral("frm_nobet_yerleri_tanimlama")));
    EXPECT_EQ(EkraninDugumu(QStringLiteral("frm_nobet_yerleri_tanimlama")), QStringLiteral("P1"));
}

// A month of duties of a realistic house, for the pictures.
TEST_F(NobetVermeEkraniTest, EkranResimleri)
{
    const char* adlar[] = {"Ahmet", "Zeynep", "Mustafa", "Elif", "Hüseyin", "Şule", "İbrahim", "Gül", "Ömer",
                           "Çiğdem"};
    const char* soyadlar[] = {"Kaya", "Demir", "Çelik", "Şahin", "Yıldız", "Öztürk", "Aydın", "Özdemir", "Arslan",
                              "Doğan"};
    for (int i = 0; i < 30; ++i)
        gorevli(yil_, 100 + i, QString::fromUtf8(adlar[i % 10]), QString::fromUtf8(soyadlar[(i * 3) % 10]));
    const char* yerler[] = {"A Blok Giriş", "B Blok Giriş", "Yemekhane", "Etüt Salonu 1", "Revir", "Bahçe"};
    for (int i = 0; i < 6; ++i)
        gorevYeri(yil_, 10 + i, QString::fromUtf8(yerler[i]));
    const char* zamanlar[] = {"08-16", "16-24", "24-08"};
    for (int i = 0; i < 12; ++i)
        nobetZaman(yil_, 100 + i, QString::fromUtf8(zamanlar[i % 3]), 10 + i % 6);
    for (int gun = 1; gun <= 31; ++gun)
        for (int k = 0; k < 3; ++k)
            nobet(yil_, QDate(2026, 12, gun), "G", 100 + (gun + k) % 12, 100 + (gun * 3 + k) % 30, 1 + k % 2, 8);
    frm_nobet_yerleri_tanimlama& f = ac();
    f.cmb_nobet[0]->setCurrentIndex(1);
    nobetSec(QStringLiteral("104"));
    numaraGir(QStringLiteral("105"));
    f.cmbNobetciOgretmenTipi->setCurrentIndex(1);
    f.bytNobetSaati->setText(QStringLiteral("8"));
    studenttest::EkranResmi(f, QStringLiteral("nobet_verme_gun"));
    f.Check1->setChecked(true);
    EXPECT_EQ(f.roster().maxRows(), 93);
    studenttest::EkranResmi(f, QStringLiteral("nobet_verme_ay"));
    f.cmd_nobetsec->click();
    studenttest::EkranResmi(f, QStringLiteral("nobet_verme_nobetler"));
    f.cmd_nobetsec_kapat->click();
    f.Cmd_Goster->click();
    studenttest::EkranResmi(f, QStringLiteral("nobet_verme_gorevliler"));
    f.cmd_kapat->click();
    frm_nobet_yerleri_tanimlama& l = ac(NobetVermeModu::Liste2, QDate(2026, 12, 14));
    studenttest::EkranResmi(l, QStringLiteral("nobet_verme_liste2"));
}

}  // namespace

// A clerk's day of duties by the keyboard alone: the slot picker is reached
// by its label's key (Alt+O), its panel takes the arrows, Enter or Space
// takes the slot and Escape closes it without one; Alt+A saves, and the
// next day goes on from the date box without the mouse.
TEST_F(NobetVermeEkraniTest, GunlerBoyuNobetlerKlavyeyle)
{
    frm_nobet_yerleri_tanimlama& f = ac();
    QApplication::setActiveWindow(&f);
    f.msk_tarih->setFocus();
    QCoreApplication::processEvents();
    const auto bas = [](int tus, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        QTest::keyClick(odak, Qt::Key(tus), m);
        QCoreApplication::processEvents();
    };
    const QDate gunler[] = {kBugun, kBugun.addDays(1)};
    for (const QDate& gun : gunler) {
        SCOPED_TRACE(qPrintable(gun.toString(Qt::ISODate)));
        ASSERT_EQ(QApplication::focusWidget(), f.msk_tarih);
        f.msk_tarih->setVbText(core::TarihMetni(gun));
        bas(Qt::Key_Return);                       // to the kind
        bas(Qt::Key_Return);                       // to the holder's number
        ASSERT_EQ(QApplication::focusWidget(), f.txt_No);
        QTest::keyClicks(f.txt_No, "12");
        bas(Qt::Key_Return);
        EXPECT_EQ(f.txt_nobetci->text(), QStringLiteral("Can Er"));
        // The panel by keys: Escape closes it without a slot...
        const auto paneliAc = [&] {
            bas(Qt::Key_O, Qt::AltModifier);
            // The label's key presses its button as a click does, a moment later.
            return QTest::qWaitFor([&] { return f.frm_nobetsec->isVisible(); }, 1000);
        };
        ASSERT_TRUE(paneliAc());
        EXPECT_EQ(QApplication::focusWidget(), f.sp_nobet);
        bas(Qt::Key_Escape);
        EXPECT_FALSE(f.frm_nobetsec->isVisible());
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.cmb_nobet[1]->currentIndex(), -1);
        // ...Down and Enter take the second slot, Space the first.
        ASSERT_TRUE(paneliAc());
        bas(Qt::Key_Down);
        bas(Qt::Key_Return);
        EXPECT_FALSE(f.frm_nobetsec->isVisible());
        EXPECT_EQ(f.cmb_nobet[1]->currentText(), QStringLiteral("30"));
        ASSERT_TRUE(paneliAc());
        bas(Qt::Key_Up);
        bas(Qt::Key_Space);
        EXPECT_EQ(f.cmb_nobet[1]->currentText(), QStringLiteral("3"));
        EXPECT_EQ(f.txt_Nobet_Zamani->text(), QStringLiteral("08-16"));
        const int once = p_.count();
        const QString kosul = QStringLiteral("GR_Turu='O' AND GR_Nobet_No=3 AND GR_No=12 AND GR_Tarih=%1")
                                  .arg(double(QDate(1899, 12, 30).daysTo(gun)));
        bas(Qt::Key_A, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return satir(kosul) == 1; }, 1000));
        EXPECT_EQ(p_.count(), once) << qPrintable(sonMesaj());
    }
}

// The duty entry screen with its slot list or its staff list open beside
// the roster: after each opens, and as the clerk moves between the grids by
// click, Enter and Tab, exactly the grid that takes the keys draws a caret
// (read from what the grids draw).
TEST_F(NobetVermeEkraniTest, OneCaretIsDrawnInTheGridThatTakesTheKeys)
{
    struct Durum {
        const char* ad;
        std::function<void(frm_nobet_yerleri_tanimlama&)> hazirla;
        size_t izgara;  // grids shown
    };
    const Durum durumlar[] = {
        {"the roster alone", [](frm_nobet_yerleri_tanimlama&) {}, 1},
        {"the slot list open", [](frm_nobet_yerleri_tanimlama& f) { f.NobetPaneliniAc(); }, 2},
        {"the staff list open", [](frm_nobet_yerleri_tanimlama& f) { f.GorevliGetir(); }, 2},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        frm_nobet_yerleri_tanimlama& f = ac();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        d.hazirla(f);
        QCoreApplication::processEvents();
        ASSERT_EQ(testsupport::gorunenIzgaralar(&f).size(), d.izgara);
        EXPECT_EQ(testsupport::imlecYuruyusu(&f).join(u'\n').toStdString(), "");
        f_.reset();
    }
}
