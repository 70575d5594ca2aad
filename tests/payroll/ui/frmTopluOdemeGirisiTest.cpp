// The bulk payment entry screen over a real year file: opening state, the
// amount box and the copy into ticked rows, the tick-all caption, heading
// sorts, a kind change that asks before it drops typed amounts, the save
// with its questions and its report, and closing with unsaved amounts.

#include "payroll/ui/frmTopluOdemeGirisi.h"

#include "core/Oturum.h"
#include "core/Yetki.h"
#include "payroll/TopluOdeme.h"
#include "payroll/ui/BordroEkranlari.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace payroll;

class frmTopluOdemeGirisiTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        ornekYurt(yil_);
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Harclik = 100, A_Ogr_Burs = 7", {}, db::FailOnError);
        core::oturum().YazmaYetkileri[QStringLiteral("P9")] = QStringLiteral("1");
    }
    static int satir(const grid::Grid& g, qint64 no)
    {
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.value(r, kOdemeKonaklikNo) == QString::number(no)) return r;
        return 0;
    }
    static QStringList kolon(const grid::Grid& g, int k)
    {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r) l << g.value(r, k);
        return l;
    }
    QString harclik(qint64 no)
    {
        return yil_.scalar("SELECT A_Ogr_Harclik FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no}).asString();
    }
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(frmTopluOdemeGirisiTest, AktarKaydetVeCesitDegisimi)
{
    EXPECT_EQ(EkraninDugumu("frmTopluOdemeGirisi"), "P9");
    arsivModu(true);  // the screen works on KONAKLIK.MDB all the same
    frmTopluOdemeGirisi f;
    grid::Grid& g = f.izgara();
    EXPECT_EQ(f.windowTitle(), "Toplu Ödeme Girişi (Bordroda Çıkan Ödemeler)");
    ASSERT_EQ(f.cmb_OdemeCesidi->count(), 6);
    EXPECT_EQ(f.cmb_OdemeCesidi->currentText(), "Harçlık");
    EXPECT_EQ(f.lbl_Tutar->text(), "Harçlık");
    ASSERT_EQ(g.maxRows(), 8);
    EXPECT_EQ(kolon(g, kOdemeSec), QStringList(8, "0"));
    EXPECT_EQ(f.Command3->text(), "&Tüm Öğrenciler İşaretli");

    // A click in a tick cell ticks the row; a heading sorts ascending, then descending.
    g.click(kOdemeSec, satir(g, 100));
    g.click(kOdemeSec, satir(g, 103));
    g.click(kOdemeKonaklikNo, 0);
    EXPECT_EQ(kolon(g, kOdemeKonaklikNo).first(), "90");
    g.click(kOdemeKonaklikNo, 0);
    EXPECT_EQ(kolon(g, kOdemeKonaklikNo).first(), "107");
    g.click(kOdemeAdi, 3);  // a data row does not sort
    EXPECT_EQ(kolon(g, kOdemeKonaklikNo).first(), "107");
    EXPECT_EQ(g.value(satir(g, 100), kOdemeSec), "1");  // the ticks moved with their rows

    // A comma becomes a point; an amount that is not whole is refused, no question.
    QTest::keyClicks(f.txtTutar, "12,5");
    EXPECT_EQ(f.txtTutar->text(), "12.5");
    f.Command1->click();
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Harçlık: tutar 0 ile 99999999 arasında tam sayı olmalıdır (kuruş girilemez).");
    EXPECT_EQ(g.value(satir(g, 100), kOdemeTutar), "100");
    f.txtTutar->setText("750");
    p_.answerMessage(sys::vbNo);
    f.Command1->click();
    EXPECT_EQ(p_.last().text, "Harçlık, İşaretli  Öğrencilere Aktarılsın mı?");
    EXPECT_EQ(p_.last().title, "Dikkat");
    // It writes over the amounts the rows hold: Enter by habit keeps them.
    EXPECT_EQ(p_.last().defaultButton, 2);
    EXPECT_EQ(g.value(satir(g, 100), kOdemeTutar), "100");
    p_.answerMessage(sys::vbYes);
    f.Command1->click();
    EXPECT_EQ(g.value(satir(g, 100), kOdemeTutar), "750");
    EXPECT_EQ(g.value(satir(g, 103), kOdemeTutar), "750");
    EXPECT_EQ(g.value(satir(g, 101), kOdemeTutar), "100");

    // A kind change asks before the typed amounts go; "Hayır" keeps kind and amounts.
    p_.answerMessage(sys::vbNo);
    f.cmb_OdemeCesidi->setCurrentIndex(2);
    emit f.cmb_OdemeCesidi->activated(2);
    EXPECT_EQ(p_.last().text, "2 öğrencinin girilen Harçlık tutarı kaydedilmedi. Ödeme çeşidi değiştirilirse bu "
                              "tutarlar kaybolacak. Devam edilsin mi?");
    EXPECT_EQ(f.cmb_OdemeCesidi->currentIndex(), 0);
    EXPECT_EQ(f.cesit(), 0);
    EXPECT_EQ(g.value(satir(g, 100), kOdemeTutar), "750");

    // The save: its question, then the warning about an edit in an unticked row.
    g.setText(satir(g, 101), kOdemeTutar, "5");
    p_.answerMessage(sys::vbYes);
    p_.answerMessage(sys::vbYes);
    const int once = p_.count();
    f.cmd_kaydet->click();
    ASSERT_EQ(p_.count(), once + 3);
    EXPECT_EQ(p_.records()[once].text, "Yaptığınız değişiklikler kayıt edilsin mi?");
    EXPECT_EQ(p_.records()[once + 1].text,
              "İşaretli olmayan 1 öğrencinin değiştirilen tutarı kaydedilmeyecek. Yalnız işaretli öğrenciler "
              "kaydedilsin mi?");
    EXPECT_EQ(p_.last().text, "2 öğrencinin Harçlık tutarı kaydedildi.");
    EXPECT_EQ(harclik(100), "750");
    EXPECT_EQ(harclik(103), "750");
    EXPECT_EQ(harclik(101), "100");
    EXPECT_EQ(g.value(satir(g, 100), kOdemeSec), "1");  // the grid keeps ticks and amounts

    // Tick all, then another kind: fresh list, the caption stays.
    f.Command3->click();
    EXPECT_EQ(kolon(g, kOdemeSec), QStringList(8, "1"));
    EXPECT_EQ(f.Command3->text(), "&Tüm Öğrenciler İşaretsiz");
    g.setText(satir(g, 101), kOdemeTutar, "100");  // the unticked edit undone
    const int soruSayisi = p_.count();
    f.cmb_OdemeCesidi->setCurrentIndex(2);
    emit f.cmb_OdemeCesidi->activated(2);
    EXPECT_EQ(p_.count(), soruSayisi);  // nothing typed: no question
    EXPECT_EQ(f.lbl_Tutar->text(), "Burs");
    EXPECT_EQ(g.headerText(kOdemeTutar), "Burs");
    EXPECT_EQ(kolon(g, kOdemeSec), QStringList(8, "0"));
    EXPECT_EQ(kolon(g, kOdemeTutar), QStringList(8, "7"));
    EXPECT_EQ(f.Command3->text(), "&Tüm Öğrenciler İşaretsiz");
    f.Command3->click();
    EXPECT_EQ(f.Command3->text(), "&Tüm Öğrenciler İşaretli");

    f.show();
    const QString klasor = qEnvironmentVariable("KONAKLIK_PAYROLL_PNG");
    if (!klasor.isEmpty()) f.grab().save(klasor + "/frmTopluOdemeGirisi.png");
}

TEST_F(frmTopluOdemeGirisiTest, KapanirkenKaydedilmemisTutarSorulur)
{
    frmTopluOdemeGirisi f;
    grid::Grid& g = f.izgara();
    f.show();
    g.setText(satir(g, 104), kOdemeSec, "1");
    g.setText(satir(g, 104), kOdemeTutar, "900");
    // "İptal" stays open with the amount.
    p_.answerMessage(sys::vbCancel);
    f.Cmd_Cikis->click();
    EXPECT_EQ(p_.last().text, "Değişiklikler kaydedilsin mi?");
    EXPECT_TRUE(f.isVisible());
    // "Evet" saves the ticked row and closes.
    p_.answerMessage(sys::vbYes);
    f.Cmd_Cikis->click();
    EXPECT_EQ(p_.last().text, "1 öğrencinin Harçlık tutarı kaydedildi.");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(harclik(104), "900");
}

TEST_F(frmTopluOdemeGirisiTest, YazmaYetkisiOlmadanKayitYok)
{
    core::oturum().YazmaYetkileri.insert(QStringLiteral("P9"), QStringLiteral("0"));
    frmTopluOdemeGirisi f;
    grid::Grid& g = f.izgara();
    g.setText(satir(g, 104), kOdemeSec, "1");
    g.setText(satir(g, 104), kOdemeTutar, "900");
    p_.answerMessage(sys::vbYes);
    f.cmd_kaydet->click();
    EXPECT_EQ(p_.last().text, core::kKayitYetkisiYokMetni.toString());
    EXPECT_EQ(harclik(104), "100");
    EXPECT_TRUE(f.hasUnsavedChanges());  // the amount still looks unsaved
}

}  // namespace

// Each button on a key of its own: Alt+A is "K&ayıt" alone (the save's
// question comes, no row is ticked), Alt+T ticks every student.
TEST_F(frmTopluOdemeGirisiTest, AltAIsTheSaveAloneAndAltTTicksAll)
{
    frmTopluOdemeGirisi f;
    grid::Grid& g = f.izgara();
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.txtTutar->setFocus();
    p_.answerMessage(sys::vbNo);
    QTest::keyClick(f.txtTutar, Qt::Key_A, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p_.count() == 1; }, 1000));
    EXPECT_EQ(p_.last().text, "Yaptığınız değişiklikler kayıt edilsin mi?");
    EXPECT_EQ(kolon(g, kOdemeSec), QStringList(8, "0"));
    EXPECT_EQ(f.txtTutar->text(), "");
    f.txtTutar->setFocus();
    QTest::keyClick(f.txtTutar, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return kolon(g, kOdemeSec) == QStringList(8, "1"); }, 1000));
    EXPECT_EQ(p_.count(), 1);
}
