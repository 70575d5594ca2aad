// The department list screen: opening state, the school's departments, the
// checks of "Liste Al" with their messages and focus, the tick-all button,
// the list from KONAKLIK.MDB also in archive mode, an empty result.

#include "documents/ui/frmRptBolumOgrenciListesi.h"

#include "documents/ui/BelgeEkranlari.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/DurumFixture.h"
#include "tests/documents/OgrenciListeFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;
using documenttest::metinler;

// Gives the year file and the archive a school 1 each, with different names and departments, so a
// printed school or student shows which file was read. The clock and the prompter are declared
// ahead of the guards that take them.
class frmRptBolumOgrenciListesiTest : public OgrenciListeFixture {
protected:
    void SetUp() override
    {
        OgrenciListeFixture::SetUp();
        saat_.setToday(QDate(2026, 12, 14));
        ornekOkullar(yil_);
        // The archive holds another school 1 and a student of it.
        okulEkle(arsiv_, 1, "Arşivdeki Okul");
        bolumEkle(arsiv_, 1, 1, "Arşiv Bölümü");
        kayitEkle(arsiv_, {900, 1, "Arşiv", "Öğrencisi", "12-A", 1, 1, "0", "E", "", "", "", "", ""});
    }
    // Takes the position in the box, not the school's number: positions 0, 1 and 2 are schools 1,
    // 2 and 4. The departments are then filled by a direct call, so the helper does not depend on
    // the box's signals.
    void okulSec(frmRptBolumOgrenciListesi& f, int i)
    {
        f.cmbOkul->setCurrentIndex(i);
        f.BolumleriDoldur();
    }
    sys::FakeClock saat_;
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(frmRptBolumOgrenciListesiTest, AcilisVeDenetimlerSirasiyla)
{
    EXPECT_EQ(EkraninDugumu("frmRptBolumOgrenciListesi"), "L19");
    // Switched on before the screen is built, so that both the school box and the later list are
    // tested against the wrong file being read.
    arsivModu(true);  // the screen reads KONAKLIK.MDB all the same
    frmRptBolumOgrenciListesi f;
    EXPECT_EQ(f.windowTitle(), "Okul Bölümlerine Göre Öğrenci Listesi");
    ASSERT_EQ(f.cmbOkul->count(), 3);
    EXPECT_EQ(f.cmbOkul->itemText(1), "Atatürk Mesleki ve Teknik Anadolu Lisesi");
    EXPECT_EQ(f.cmbOkul->itemData(2).toLongLong(), 4);
    // Nothing is selected at opening, which is what the first check of ListeyiHazirla() stops at.
    EXPECT_EQ(f.cmbOkul->currentIndex(), -1);
    EXPECT_EQ(f.bolumler().maxRows(), 0);
    EXPECT_FALSE(f.chkYatiliParali->isChecked());
    EXPECT_FALSE(f.chkYatiliParasiz->isChecked());
    EXPECT_EQ(f.msk_tarih->vbText(), "14.12.2026");
    EXPECT_EQ(f.cmdBolumSecim->text(), "Tüm Bölümler İş&aretli");

    f.show();
    f.activateWindow();
    // hasFocus() is true only in the active window, so the focus checks below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // The checks run in a fixed order: school, date, boarding type, department. From here each
    // step mends one fault and leaves the next, so exactly one new message is due at a time.
    EXPECT_EQ(f.ListeyiHazirla(), nullptr);
    EXPECT_EQ(p_.last().text, "Lütfen okul seçiniz.");
    EXPECT_EQ(p_.last().title, "Uyarı");
    EXPECT_EQ(p_.last().icon, sys::vbExclamation);

    okulSec(f, 0);
    ASSERT_EQ(f.bolumler().maxRows(), 3);
    // The digits fill the mask, but February has no 31st day; the check must look at the calendar,
    // not just at the shape.
    f.msk_tarih->setVbText("31.02.2024");
    EXPECT_EQ(f.ListeyiHazirla(), nullptr);
    EXPECT_EQ(p_.last().text, "Lütfen geçerli tarih giriniz.");
    EXPECT_TRUE(f.msk_tarih->hasFocus());
    f.msk_tarih->setVbText("14.12.2026");
    EXPECT_EQ(f.ListeyiHazirla(), nullptr);
    EXPECT_EQ(p_.last().text, "Lütfen yatılı durumu seçeneği seçiniz.");
    EXPECT_TRUE(f.chkYatiliParali->hasFocus());
    // One of the two boxes is enough to get past this check, which brings the missing department
    // to light.
    f.chkYatiliParali->setChecked(true);
    EXPECT_EQ(f.ListeyiHazirla(), nullptr);
    EXPECT_EQ(p_.last().text, "Seçili bölüm bulunamadı. Lütfen bölüm seçiniz.");

    // Tick all: every department of the year file's school 1.
    f.cmdBolumSecim->click();
    EXPECT_EQ(f.cmdBolumSecim->text(), "Tüm Bölümler İş&aretsiz");
    f.chkYatiliParasiz->setChecked(true);
    // Differs from the clock's 14.12.2026, so the printed LISTETARIH shows that the box is used
    // and not today's date.
    f.msk_tarih->setVbText("01.09.2026");
    // Remembered so that the successful call can be shown to add no message.
    const int uyarilar = p_.count();
    auto r = f.ListeyiHazirla();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(p_.count(), uyarilar);
    r->run();
    EXPECT_EQ(metinler(r->pages(), "ADISOYADI"), (QStringList{"Ayşe Yılmaz", "Mehmet Çelik", "Zeynep Şahin"}));
    // The year file's name for school 1; with the archive read it would be "Arşivdeki Okul".
    EXPECT_EQ(metinler(r->pages(), "OKULADI"), QStringList{"Merkez Anadolu Lisesi"});
    EXPECT_EQ(metinler(r->pages(), "LISTETARIH"), QStringList{"01.09.2026"});
    EXPECT_EQ(metinler(r->pages(), "CINSIYETI"), (QStringList{"KIZ", "ERKEK", ""}));  // no gender: empty
    // The students found stay in RstOgrenciList after the report has been run.
    EXPECT_EQ(f.RstOgrenciList.size(), 3);

    // Another school: the grid is rebuilt unticked, the caption stays.
    okulSec(f, 2);
    EXPECT_EQ(f.bolumler().maxRows(), 0);
    EXPECT_EQ(f.cmdBolumSecim->text(), "Tüm Bölümler İş&aretsiz");
    f.cmdBolumSecim->click();  // an empty grid: nothing
    EXPECT_EQ(f.cmdBolumSecim->text(), "Tüm Bölümler İş&aretsiz");
}

TEST_F(frmRptBolumOgrenciListesiTest, SatirTiklamasiVeBosSonuc)
{
    frmRptBolumOgrenciListesi f;
    okulSec(f, 1);  // school 2: departments 1, 2, 5
    ASSERT_EQ(f.bolumler().maxRows(), 3);
    // Column first, then row: a click in column 2 sets the tick in the Secim column of row 3.
    f.bolumler().click(2, 3);  // Makine Teknolojisi: only a day student
    EXPECT_EQ(f.bolumler().text(3, bolumliste::Secim), "1");
    f.bolumler().click(2, 0);  // the header: nothing
    f.chkYatiliParali->setChecked(true);
    // With both boarding types allowed, the empty result can come only from the chosen department.
    f.chkYatiliParasiz->setChecked(true);
    EXPECT_EQ(f.ListeyiHazirla(), nullptr);
    EXPECT_EQ(p_.last().text, "Uygun kayıt bulunamadı.");
    // A search without a match leaves the list empty as well as returning no report.
    EXPECT_TRUE(f.RstOgrenciList.isEmpty());

    f.bolumler().click(2, 1);
    // The second click on the row takes the tick back, leaving row 1 as the one department to
    // print.
    f.bolumler().click(2, 3);  // untick Makine
    EXPECT_EQ(f.bolumler().text(3, bolumliste::Secim), "0");
    auto r = f.ListeyiHazirla();
    ASSERT_NE(r, nullptr);
    r->run();
    // A single heading: the unticked department must not appear.
    EXPECT_EQ(metinler(r->pages(), "BOLUMU"), QStringList{"Bilişim Teknolojileri"});

    const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_SHOTS");
    // The picture is optional; the folder has to exist for the save to succeed.
    if (!klasor.isEmpty()) {
        f.show();
        EXPECT_TRUE(f.grab().save(klasor + "/frmRptBolumOgrenciListesi.png"));
    }
}

}  // namespace
}  // namespace documentstest
