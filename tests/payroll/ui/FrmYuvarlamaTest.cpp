// The rounding settings screen: opening without and with the file, the
// exclusive ticks, "Kayıt" and closing without storing.

#include "payroll/ui/FrmYuvarlama.h"

#include "payroll/ui/BordroEkranlari.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/OturumKapsami.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace payroll;

// Drives the real form through its widgets and judges the outcome by what reaches the ini file,
// while scripted answers stand in for the user at message boxes. Googletest builds a new fixture
// for every test, so each starts with its own scratch folder and no ini file; the checks that the
// file does not exist depend on that.
class FrmYuvarlamaTest : public ::testing::Test {
protected:
    QString deger(const QString& anahtar) const
    {
        // The "<yok>" default keeps a key that was never written apart from one stored empty.
        return ini::IniFile(BordroIniYolu()).value(kBordroBolumu, anahtar, QStringLiteral("<yok>"));
    }
    testsupport::ScratchDir dir_;
    // Member order matters here: the session takes its path from dir_, and use_ below refers to
    // p_, so each must be declared after what it uses.
    testsupport::OturumKapsami oturum_{dir_.path(), QStringLiteral("2026-2027")};
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(FrmYuvarlamaTest, TiklarBirbiriniTemizlerKayitYazar)
{
    FrmYuvarlama f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Yuvarlama Bilgileri");
    EXPECT_FALSE(f.ChkBrutYukari->isChecked() || f.ChkBrutAsagi->isChecked());
    EXPECT_TRUE(f.TxtNetYuvarlama->text().isEmpty());

    // The down tick goes first so that ticking up has something to clear.
    f.ChkBrutAsagi->setChecked(true);
    f.ChkBrutYukari->setChecked(true);
    EXPECT_FALSE(f.ChkBrutAsagi->isChecked());
    f.ChkBrutYukari->setChecked(false);  // clearing changes nothing else
    EXPECT_FALSE(f.ChkBrutAsagi->isChecked());
    f.ChkBrutYukari->setChecked(true);
    f.TxtBrutYuvarlama->setText("5");
    f.ChkNetAsagi->setChecked(true);
    f.TxtNetYuvarlama->setText("2.5");
    // An empty amount is accepted, unlike text that is no number: with neither stamp tick set, the
    // save writes "-" and "0".
    f.TxtDamgaYuvarlama->setText("");
    if (qEnvironmentVariableIsSet("KONAKLIK_PAYROLL_PNG"))
        f.grab().save(qEnvironmentVariable("KONAKLIK_PAYROLL_PNG") + "/FrmYuvarlama.png");
    f.CmdKayit->click();
    EXPECT_EQ(p_.count(), 0);
    EXPECT_TRUE(f.isVisible());  // "Kayıt" leaves the screen open
    EXPECT_EQ(deger("BrutYuvarla"), "Y");
    EXPECT_EQ(deger("BrutMiktar"), "5");
    EXPECT_EQ(deger("DamgaYuvarla"), "-");
    EXPECT_EQ(deger("DamgaMiktar"), "0");
    EXPECT_EQ(deger("NetYuvarla"), "A");
    EXPECT_EQ(deger("NetMiktar"), "2.5");

    // Opened again: the stored choices come back.
    FrmYuvarlama g;
    EXPECT_TRUE(g.ChkBrutYukari->isChecked());
    EXPECT_TRUE(g.ChkNetAsagi->isChecked());
    // The box was left empty, but the save stored "0", and that is what loads.
    EXPECT_EQ(g.TxtDamgaYuvarlama->text(), "0");
    EXPECT_EQ(g.TxtNetYuvarlama->text(), "2.5");
}

// An amount that is no number is refused naming its frame; nothing is
// written and the boxes keep what was typed.
TEST_F(FrmYuvarlamaTest, SayiOlmayanMiktarReddedilirHicbirSeyYazilmaz)
{
    // Pointers to members let one loop body run over three boxes with four bad texts each, twelve
    // rounds, every one on a new form.
    const struct {
        QLineEdit* FrmYuvarlama::*kutu;
        const char* cerceve;
    } kutular[] = {{&FrmYuvarlama::TxtBrutYuvarlama, "Brüt Tutar"},
                   {&FrmYuvarlama::TxtDamgaYuvarlama, "Damga Vergisi"},
                   {&FrmYuvarlama::TxtNetYuvarlama, "Net Ele Geçen"}};
    for (const auto& k : kutular) {
        for (const char* yanlis : {"abc", "5x", "-5", "1.2.3"}) {
            SCOPED_TRACE(std::string(k.cerceve) + " " + yanlis);
            FrmYuvarlama f;
            f.show();
            // This valid change would reach the file if the save wrote anything before checking
            // the amounts.
            f.ChkBrutYukari->setChecked(true);
            (f.*k.kutu)->setText(QString::fromUtf8(yanlis));
            // Earlier rounds left their messages recorded; without clearing, the count of 1 below
            // would fail from the second round on.
            p_.clear();
            p_.answerMessage(sys::vbOK);
            f.CmdKayit->click();
            ASSERT_EQ(p_.count(), 1);
            EXPECT_TRUE(p_.last().text.startsWith(QStringLiteral("\"%1\" çerçevesindeki yuvarlama miktarı bir sayı değil")
                                                      .arg(QString::fromUtf8(k.cerceve))))
                << p_.last().text.toStdString();
            EXPECT_FALSE(QFile::exists(BordroIniYolu()));
            EXPECT_EQ((f.*k.kutu)->text(), QString::fromUtf8(yanlis));
            EXPECT_TRUE(f.hasUnsavedChanges());
            // Closing offers the save again; a refused save keeps the screen.
            p_.answerMessage(sys::vbYes);
            // Answers are queued in the order the boxes appear: Yes to the save question, then OK
            // to the refusal it leads to.
            p_.answerMessage(sys::vbOK);
            f.CmdKapat->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_FALSE(QFile::exists(BordroIniYolu()));
            // Answering No drops the changes, so the round ends without a file for the next one to
            // find.
            p_.answerMessage(sys::vbNo);
            f.CmdKapat->click();
        }
    }
}

TEST_F(FrmYuvarlamaTest, KapatYazmaz)
{
    FrmYuvarlama f;
    f.show();
    f.ChkDamgaYukari->setChecked(true);
    p_.answerMessage(sys::vbNo);  // the question before closing with changed boxes
    f.CmdKapat->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(p_.count(), 1);
    EXPECT_FALSE(QFile::exists(BordroIniYolu()));

    // Unchanged boxes close without a question.
    FrmYuvarlama g;
    g.show();
    g.CmdKapat->click();
    EXPECT_FALSE(g.isVisible());
    // The count runs on from the first form, so a total still at 1 shows that the second asked
    // nothing.
    EXPECT_EQ(p_.count(), 1);
}

TEST_F(FrmYuvarlamaTest, AdlaKayitliDugumsuz)
{
    EXPECT_TRUE(Ekranlar().contains("FrmYuvarlama"));
    EXPECT_TRUE(EkraninDugumu("FrmYuvarlama").isEmpty());
}

}  // namespace
