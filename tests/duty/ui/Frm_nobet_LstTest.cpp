/*
 * Drives the duty list screen through its own widgets and checks the grid, the report and the
 * messages that result. Each test starts from the same seeded year and archive data, a fixed clock
 * and a prompter that records messages instead of showing them. The usual path is to construct the
 * form, set its filters, press Cmd_Goster to fill the grid, then sort, tick or build the report
 * from what was filled. The report depends on that last fill, so the order of these steps matters.
 */
#include "duty/ui/Frm_nobet_Lst.h"

#include "duty/NobetListesi.h"
#include "duty/NobetListesiRaporu.h"
#include "duty/ui/NobetEkranlari.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/duty/NobetListesiVerisi.h"
#include "tests/duty/NobetFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace duty;
using namespace duty::nobetliste;

namespace {

class Frm_nobet_LstTest : public dutytest::NobetFixture {
protected:
    void SetUp() override
    {
        NobetFixture::SetUp();
        // Installed before any form exists, so that every message a test provokes lands in p_ and
        // can be counted.
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        // The fourth number sets how many slots the slot list offers: 8 here and 3 for the archive
        // below, which lets a test tell from the count which file was read.
        dutytest::TemelVeriyiYaz(yil_, {12, 6, 6, 8});
        // Ten days with two student duties and one staff duty each: an unfiltered student fill
        // gives 10 x 2 = 20 rows, and a staff fill over two days gives 2.
        dutytest::NobetleriYaz(yil_, {2026, 10, 1}, {2026, 10, 10}, 2, 1, {12, 6, 6, 8});
        // The archive holds other duties: one student duty in December.
        dutytest::TemelVeriyiYaz(arsiv_, {12, 6, 6, 3});
        nobet(arsiv_, {2026, 12, 1}, "O", 2, 105);
    }
    void TearDown() override
    {
        // The prompter is taken out before the base fixture is torn down, the reverse of the order
        // in SetUp.
        use_.reset();
        NobetFixture::TearDown();
    }
    // Reads one column from top to bottom as the grid stands now, so two calls around a sort can
    // be compared. Data rows count from 1; row 0 is the header.
    static QStringList kolon(Frm_nobet_Lst& f, int c)
    {
        QStringList l;
        for (int r = 1; r <= f.liste().maxRows(); ++r)
            l << f.liste().text(r, c);
        return l;
    }

    // Must stay declared before saatKullan_, which refers to it: members are destroyed in reverse
    // order, so the clock outlives its use.
    sys::FakeClock saat_{QDateTime(QDate(2026, 12, 14), QTime(9, 0))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(Frm_nobet_LstTest, AcilisVeDoldurma)
{
    EXPECT_TRUE(Ekranlar().contains("Frm_nobet_Lst"));
    EXPECT_EQ(EkraninDugumu("Frm_nobet_Lst"), "P3");
    Frm_nobet_Lst f;
    EXPECT_EQ(f.windowTitle(), "Nöbet Listesi");
    EXPECT_EQ(f.cmb_nobet[0]->currentText(), "Öğrenci");
    EXPECT_EQ(f.cmb_nobet[0]->count(), 2);
    ASSERT_EQ(f.cmb_nobet[2]->count(), 8);
    EXPECT_EQ(f.cmb_nobet[2]->itemText(0), "1");
    EXPECT_EQ(f.cmb_nobet[2]->currentText(), "");
    EXPECT_EQ(f.Command3->text(), kTumuIsaretsiz);
    EXPECT_EQ(f.liste().maxRows(), 0);
    // Without a fill there is no report at all, unlike a filled list with no ticks, which gives a
    // report of zero pages.
    EXPECT_EQ(f.RaporHazirla(), nullptr);
    f.Command3->click();  // nothing to tick
    EXPECT_EQ(f.Command3->text(), kTumuIsaretsiz);

    f.Cmd_Goster->click();
    EXPECT_EQ(f.liste().maxRows(), 20);
    EXPECT_TRUE(f.liste().isColHidden(Numara));
    EXPECT_EQ(f.sonDolumTuru(), "O");

    f.msk_tarih[0]->setVbText("05.10.2026");
    f.msk_tarih[1]->setVbText("06.10.2026");
    f.cmb_nobet[0]->setCurrentIndex(1);
    f.Cmd_Goster->click();
    // Both end dates are included: one staff duty on the 5th and one on the 6th.
    EXPECT_EQ(kolon(f, Tarih), (QStringList{"05.10.2026", "06.10.2026"}));
    EXPECT_FALSE(f.liste().isColHidden(Numara));
    EXPECT_TRUE(f.liste().isColHidden(Okul));

    // A holder number of letters and a slot text that is no number filter nothing.
    f.txtNobetci_No->setText("abc");
    f.cmb_nobet[2]->setEditText("x");
    f.Cmd_Goster->click();
    EXPECT_EQ(f.liste().maxRows(), 2);
    // A number taken from a listed row does filter. The slot box still holds "x", so the drop from
    // two rows to one comes from the number alone.
    f.txtNobetci_No->setText(f.liste().text(1, Numara));
    f.Cmd_Goster->click();
    EXPECT_EQ(f.liste().maxRows(), 1);
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(Frm_nobet_LstTest, ArsivModundaArsivDosyasiniListeler)
{
    arsivModu(true);
    Frm_nobet_Lst f;
    EXPECT_EQ(f.cmb_nobet[2]->count(), 3);  // the archive's slots
    f.Cmd_Goster->click();
    ASSERT_EQ(f.liste().maxRows(), 1);
    EXPECT_EQ(f.liste().text(1, Tarih), "01.12.2026");
    f.cmb_nobet[2]->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it by hand to have the place text filled in.
    f.cmb_nobet[2]->activated(1);
    EXPECT_EQ(f.txtNobet_Yer->text(), "Etüt Salonu 2 .12-13");
}

TEST_F(Frm_nobet_LstTest, SonDolumunTurundeBasar)
{
    Frm_nobet_Lst f;
    f.Cmd_Goster->click();
    f.cmb_nobet[0]->setCurrentIndex(1);  // "Görevli", not filled again
    // The combo now says staff but the grid still holds students; the report follows the grid
    // until the next fill.
    auto r = f.RaporHazirla();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name(), "Act_nobet");
    f.Cmd_Goster->click();
    EXPECT_EQ(f.RaporHazirla()->name(), "Act_NobetGorevli");
}

TEST_F(Frm_nobet_LstTest, BaslikSiralamasiIsaretlerVeTumu)
{
    Frm_nobet_Lst f;
    f.Cmd_Goster->click();
    grid::Grid& g = f.liste();
    // One direction for every column: ascending, descending, ascending.
    g.click(Adi, 0);
    EXPECT_EQ(g.lastSortKeys().value(0), (grid::SortKey{Adi, 1}));
    const QStringList artan = kolon(f, Adi);
    // The direction is not kept per column: this first click on Tarih sorts descending (2) because
    // the click on Adi before it was ascending (1).
    g.click(Tarih, 0);
    EXPECT_EQ(g.lastSortKeys().value(0), (grid::SortKey{Tarih, 2}));
    g.click(Adi, 0);
    EXPECT_EQ(g.lastSortKeys().value(0), (grid::SortKey{Adi, 1}));
    EXPECT_EQ(kolon(f, Adi), artan);
    g.click(Adi, 0);
    // Only the two ends are compared, which leaves the order of rows with equal names open.
    EXPECT_EQ(kolon(f, Adi).first(), artan.last());
    EXPECT_EQ(kolon(f, Adi).last(), artan.first());

    // A click on a data row toggles its tick; an empty tick becomes "0".
    g.click(Tarih, 3);
    EXPECT_EQ(g.text(3, Sec), "0");
    g.click(Sec, 3);
    EXPECT_EQ(g.text(3, Sec), "1");
    g.setText(4, Sec, "");
    g.click(Adi, 4);
    EXPECT_EQ(g.text(4, Sec), "0");

    // Rows 3 and 4 now differ, yet one press clears all 20: the button acts by its caption, not by
    // the ticks, and then swaps the caption for the opposite action.
    f.Command3->click();
    EXPECT_EQ(kolon(f, Sec), QStringList(20, "0"));
    EXPECT_EQ(f.Command3->text(), kTumuIsaretli);
    EXPECT_EQ(f.RaporHazirla()->pages().count(), 0);
    f.Command3->click();
    EXPECT_EQ(kolon(f, Sec), QStringList(20, "1"));
    EXPECT_EQ(f.Command3->text(), kTumuIsaretsiz);

    // The sort options: by surname, by number.
    f.opSoyad->click();
    EXPECT_EQ(g.lastSortKeys().value(0).col, Soyadi);
    f.opNumara->click();
    // A student fill hides the Numara column, but it still serves as the sort key.
    EXPECT_EQ(g.lastSortKeys().value(0).col, Numara);
}

TEST_F(Frm_nobet_LstTest, TarihKutulariOkulYiliniDenetler)
{
    Frm_nobet_Lst f;
    const QString ay = "Listenin Alınacağı Ayı Eylül 2026 ile Ağustos 2027 Ayları Arasında Seçiniz ..";
    // An empty mesaj marks a date that must be accepted, the blank mask included. March 2026 and
    // October 2027 have a year that belongs to the school year but a month outside it, so they get
    // the month message; 2028 fails on the year itself, and 31 February is no date.
    const struct {
        const char* tarih;
        QString mesaj;
        const char* baslik;
    } durumlar[] = {
        {"15.10.2026", "", ""},
        {"15.03.2027", "", ""},
        {"__.__.____", "", ""},
        {"15.03.2026", ay, "Konaklık"},
        {"15.10.2027", ay, "Konaklık"},
        {"15.10.2028", "Eğitim Yilı ile Listenin Alınacağı Yıl Aynı Değil", "Konaklık"},
        {"31.02.2027", "Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz.", "Yanlış Tarih"},
    };
    for (const auto& d : durumlar) {
        // Cleared for each case, so the counts below are for that date alone.
        p_.clear();
        f.msk_tarih[1]->setVbText(QString::fromLatin1(d.tarih));
        EXPECT_EQ(f.TarihKutusunuDenetle(1), d.mesaj.isEmpty()) << d.tarih;
        if (d.mesaj.isEmpty()) {
            EXPECT_EQ(p_.count(), 0) << d.tarih;
            continue;
        }
        ASSERT_EQ(p_.count(), 1) << d.tarih;
        EXPECT_EQ(p_.last().text, d.mesaj) << d.tarih;
        if (QByteArray(d.baslik) == "Yanlış Tarih") {
            EXPECT_EQ(p_.last().icon, sys::vbCritical);
            EXPECT_EQ(p_.last().title, "Yanlış Tarih");
        }
    }
    // A fill with a refused date lists nothing.
    p_.clear();
    f.msk_tarih[1]->setVbText("15.10.2028");
    f.Cmd_Goster->click();
    EXPECT_EQ(f.liste().maxRows(), 0);
    // The fill checks the date itself and reports it once.
    EXPECT_EQ(p_.count(), 1);
}

TEST_F(Frm_nobet_LstTest, EnterIleTarihtenTariheVeNumaraArama)
{
    Frm_nobet_Lst f;
    f.show();
    // Focus and key events need an active window; without this the hasFocus checks could fail.
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    EXPECT_TRUE(f.msk_tarih[0]->hasFocus());  // the user starts with the first date
    QTest::keyClick(f.msk_tarih[0], Qt::Key_Return);
    EXPECT_EQ(p_.count(), 0);
    EXPECT_TRUE(f.msk_tarih[1]->hasFocus());

    f.Cmd_Goster->click();
    ASSERT_EQ(f.liste().maxRows(), 20);
    // setChecked does not emit clicked, so this only sets the state that typing a number must
    // undo.
    f.opAd->setChecked(true);
    f.Numara_Gir->setFocus();
    QTest::keyClicks(f.Numara_Gir, "123456789");
    EXPECT_EQ(f.Numara_Gir->text(), "12345678");  // the ninth character is dropped
    EXPECT_FALSE(f.opAd->isChecked());
    f.Numara_Gir->setText("104");
    // Enter replaces the 20 duties with a single row for the person found, which is why the date
    // cell must be blank.
    QTest::keyClick(f.Numara_Gir, Qt::Key_Return);
    ASSERT_EQ(f.liste().maxRows(), 1);
    EXPECT_EQ(f.liste().text(1, Numara), "104");
    EXPECT_EQ(f.liste().text(1, Adi), "Çağrı");
    EXPECT_EQ(f.liste().text(1, Tarih), "");  // nothing of the duty that stood there
    EXPECT_TRUE(f.opNumara->isChecked());
    EXPECT_EQ(f.Numara_Gir->text(), "");

    f.Numara_Gir->setText("77");
    QTest::keyClick(f.Numara_Gir, Qt::Key_Return);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Bu Numarada Öğrenci Yok !");
    EXPECT_EQ(f.liste().maxRows(), 0);  // a miss leaves no row to list

    if (qEnvironmentVariableIsSet("KONAKLIK_DUTY_PNG")) {
        // The failed search emptied the list, so it is filled again before the picture is taken.
        f.Cmd_Goster->click();
        f.vaSpread2->grid()->click(Tarih, 2);
        f.grab().save(qEnvironmentVariable("KONAKLIK_DUTY_PNG") + "/Frm_nobet_Lst.png");
    }
}

}  // namespace
