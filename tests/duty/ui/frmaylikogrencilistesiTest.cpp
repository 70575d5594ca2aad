/*
 * Drives the monthly student duty list screen under a fake clock and a scripted prompter, so that
 * its opening month and its messages can be checked with nobody at the keyboard. The fixture
 * writes the year's base data; a test adds duty rows where it needs them, builds the screen and
 * presses the list button through listeAl, which closes the preview and reports whether one
 * opened. The approval blocks travel through core::oturum(), which the screen shares with other
 * lists.
 */
#include "duty/ui/frmaylikogrencilistesi.h"

#include "core/Oturum.h"
#include "duty/AylikOgrenciCizelgesi.h"
#include "duty/ui/NobetEkranlari.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/duty/NobetListesiVerisi.h"
#include "tests/duty/NobetFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace duty;

namespace {

class frmaylikogrencilistesiTest : public dutytest::NobetFixture {
protected:
    void SetUp() override
    {
        NobetFixture::SetUp();
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        core::oturum().OkulIsmi = QStringLiteral("Atatürk Anadolu Lisesi");
        dutytest::TemelVeriyiYaz(yil_, {14, 3, 4, 6});
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the prompter is let go while the base fixture still stands.
        use_.reset();
        NobetFixture::TearDown();
    }
    // Presses "&Liste Al"; the preview that opens is closed at once. True
    // when a preview opened.
    bool listeAl(frmaylikogrencilistesi& f)
    {
        // A timer of this call only: when no preview opens it dies unfired.
        bool acildi = false;
        QTimer t;
        t.setSingleShot(true);
        QObject::connect(&t, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w != &f) {
                acildi = true;
                if (qEnvironmentVariableIsSet("KONAKLIK_DUTY_PNG"))
                    w->grab().save(qEnvironmentVariable("KONAKLIK_DUTY_PNG") + "/arnobetogrencilistesi_onizleme.png");
                w->close();
            }
        });
        // Armed before the click, since click() returns only after the modal preview has closed.
        // The preview's own event loop fires the zero timer, which closes it; armed later, the
        // test would hang there.
        t.start(0);
        f.cmdListeAl->click();
        return acildi;
    }

    // Must stay above saatKullan_, which takes saat_ in its initialiser. The date makes a new
    // screen open on March.
    sys::FakeClock saat_{QDateTime(QDate(2027, 3, 15), QTime(9, 0))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(frmaylikogrencilistesiTest, AcilistaAyKagitVeKendiOnaylari)
{
    // This list's stored blocks: 2, 3 and 4 chosen.
    {
        ini::IniFile ini(core::oturum().ProgramKlasoru + "/KONAKLIKONAY.INI");
        const QString b = kCizelgeOnayListesi + "ONAY";
        for (int j = 1; j <= 6; ++j)
            ini.setValue(b, QString::number(j) + "_ONAY", j >= 2 && j <= 4 ? u"1" : u"0");
        // The key's first digit is the block counted from one: 21_ONAY comes back as
        // OnayBloklari[1][0], 31_ONAY as [2][0].
        ini.setValue(b, u"21_ONAY", QStringLiteral("Nöbetçi Belletmen"));
        ini.setValue(b, u"31_ONAY", QStringLiteral("Müdür Yardımcısı"));
        ini.setValue(b, u"41_ONAY", u"UYGUNDUR");
        ASSERT_TRUE(ini.save());
    }
    // Blocks another list left behind.
    core::oturum().OnayBloklari[1] = {"BAŞKA LİSTE", "", ""};

    frmaylikogrencilistesi f;
    EXPECT_EQ(f.windowTitle(), "Aylık Nöbet Öğrenci Listesi");
    EXPECT_EQ(f.cmbListelenecekAylar->count(), 12);
    EXPECT_EQ(f.cmbListelenecekAylar->currentText(), "MART");
    EXPECT_EQ(f.cmbListelenecekAylar->currentData().toInt(), 3);
    EXPECT_EQ(f.cmbSayfaEbat->currentText(), "A4");
    EXPECT_EQ(f.cmbSayfaEbat->itemText(1), "Dar Form");
    const auto& onay = core::oturum().OnayBloklari;
    EXPECT_EQ(onay[1][0].trimmed(), "Nöbetçi Belletmen");
    EXPECT_EQ(onay[2][0].trimmed(), "Müdür Yardımcısı");
    EXPECT_EQ(onay[3][0].trimmed(), "UYGUNDUR");

    // The month is chosen while a screen is being built, so seeing September takes a second
    // screen.
    saat_.setToday(QDate(2026, 9, 3));
    frmaylikogrencilistesi eylul;
    EXPECT_EQ(eylul.cmbListelenecekAylar->currentText(), "EYLÜL");
}

TEST_F(frmaylikogrencilistesiTest, KayitYoksaUyarirGrafikAcmaz)
{
    // No node opens the screen; it opens by name.
    EXPECT_TRUE(Ekranlar().contains("frmaylikogrencilistesi"));
    frmaylikogrencilistesi f;
    EXPECT_FALSE(listeAl(f));
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Listelenecek nöbetçi kaydı bulunamadı.");
    EXPECT_EQ(p_.last().title, "Uyarı");
    EXPECT_EQ(p_.last().icon, sys::vbInformation);
}

TEST_F(frmaylikogrencilistesiTest, OndanFazlaOgrenciOnizlemedenOnceAdlandirilir)
{
    // Fourteen students on duty in March; the archive mode does not matter.
    arsivModu(true);
    // Ten students pass without a warning, so for fourteen it names 14 - 10 = 4, and the preview
    // still opens.
    dutytest::NobetleriYaz(yil_, {2027, 3, 1}, {2027, 3, 31}, 2, 1, {14, 3, 4, 6});
    frmaylikogrencilistesi f;
    EXPECT_TRUE(listeAl(f));
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().title, "Uyarı");
    EXPECT_TRUE(p_.last().text.contains("14 öğrenciden şu 4 öğrenci")) << qPrintable(p_.last().text);

    // Ten students: no warning.
    p_.clear();
    // Without this the first fourteen would be counted again. The screen was built before the
    // change, so the count must come from rows read at the click.
    yil_.execute("DELETE FROM Nobet");
    dutytest::NobetleriYaz(yil_, {2027, 3, 1}, {2027, 3, 31}, 2, 1, {10, 3, 4, 6});
    EXPECT_TRUE(listeAl(f));
    EXPECT_EQ(p_.count(), 0);
    if (qEnvironmentVariableIsSet("KONAKLIK_DUTY_PNG"))
        f.grab().save(qEnvironmentVariable("KONAKLIK_DUTY_PNG") + "/frmaylikogrencilistesi.png");
}

}  // namespace
