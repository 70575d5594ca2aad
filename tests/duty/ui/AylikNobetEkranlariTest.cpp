#include "tests/platform/report/Golden.h"
#include "duty/ui/frmAylikNobOgretmenListesi.h"
#include "duty/ui/frmAylikNobOgretmenListesi2.h"

#include "common/OnayBloklari.h"
#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/Tarih.h"
#include "duty/AylikBelletmenListesiRaporu.h"
#include "duty/NobetCizelgesiRaporu.h"
#include "duty/ui/NobetEkranlari.h"
#include "duty/ui/frm_nobet_yerleri_tanimlama.h"
#include "platform/forms/CalendarBox.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/duty/NobetFixture.h"
#include "tests/duty/SayfaMetinleri.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace duty;

namespace {

class AylikNobetEkranlariTest : public dutytest::NobetFixture {
protected:
    void SetUp() override
    {
        NobetFixture::SetUp();
        saat_.setToday(QDate(2026, 10, 15));
        core::oturum().YazmaYetkileri = {{"P6", "1"}};
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        if (!yil_.tableExists(u"Sb_Takvim")) core::sema::TabloOlustur(yil_, core::sema::TakvimTablosu());
        db::Transaction tx(yil_);  // one write for the whole month
        QString takvim(372, u'0');
        takvim[core::GunSirasi(10, 29) - 1] = u'T';
        takvim[core::GunSirasi(10, 28) - 1] = u'Y';
        yil_.execute(u"INSERT INTO Sb_Takvim (Takvim_Tatil) VALUES (?)", {takvim});
        const char* adlar[][2] = {{"Ayşe", "Işık"}, {"Ömer", "Çelik"}, {"Gül", "Şahin"}, {"İsmail", "Ünal"},
                                  {"Şule", "Güneş"}, {"Çağrı", "Öztürk"}};
        for (int i = 0; i < 6; ++i)
            gorevli(yil_, 10 + i, QString::fromUtf8(adlar[i][0]), QString::fromUtf8(adlar[i][1]));
        gorevYeri(yil_, 1, "Giriş");
        nobetZaman(yil_, 1, "08-16", 1);
        nobetZaman(yil_, 2, "16-24", 1);
        for (int g = 1; g <= 31; ++g) {
            if (g == 29) continue;
            nobet(yil_, {2026, 10, g}, "G", 1, 10 + g % 4, 1, 8);
            if (g % 3 == 0) nobet(yil_, {2026, 10, g}, "G", 2, 10 + (g + 1) % 4, 1, 8);
            nobet(yil_, {2026, 10, g}, "G", 2, 14 + g % 2, 2, 6);
        }
        nobet(yil_, {2026, 10, 29}, "O", 1, 10, 0, 0);  // a student's duty under a teacher's number
        tx.commit();
    }
    void TearDown() override
    {
        use_.reset();
        NobetFixture::TearDown();
    }
    void resim(QWidget& w, const char* ad)
    {
        if (!qEnvironmentVariableIsSet("KONAKLIK_DUTY_PNG")) return;
        w.show();
        w.grab().save(qEnvironmentVariable("KONAKLIK_DUTY_PNG") + "/" + ad + ".png");
    }

    sys::FakeClock saat_;
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(AylikNobetEkranlariTest, KayitliVeDugumleri)
{
    EXPECT_TRUE(Ekranlar().contains("frmAylikNobOgretmenListesi2"));
    EXPECT_TRUE(Ekranlar().contains("frmAylikNobOgretmenListesi"));
    EXPECT_EQ(EkraninDugumu("frmAylikNobOgretmenListesi2"), "P6");
    EXPECT_EQ(EkraninDugumu("frmAylikNobOgretmenListesi"), "P6");
}

TEST_F(AylikNobetEkranlariTest, AyinGunleriRenkleriYukseklikleriVeGunEkrani)
{
    frmAylikNobOgretmenListesi2 f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Aylık Nöbetci Belletmen listesi"));
    EXPECT_EQ(f.cmbListelenecekAylar->currentText(), QString::fromUtf8("EKİM"));
    EXPECT_EQ(f.cmbSayfaEbat->currentText(), "A4");
    EXPECT_FALSE(f.frSayfaSonu->isVisibleTo(&f));
    EXPECT_EQ(p_.count(), 0);
    grid::Grid& g = f.spread();
    ASSERT_EQ(g.maxRows(), 31);
    EXPECT_EQ(g.text(3, 2), QString::fromUtf8("03 EKİM 2026"));
    EXPECT_EQ(g.text(3, 3), QString::fromUtf8("CUMARTESİ"));
    EXPECT_EQ(g.text(3, 5), QString::fromUtf8("İsmail Ünal,\r\nAyşe Işık"));
    EXPECT_EQ(g.text(3, 6), QString::fromUtf8("Çağrı Öztürk"));
    EXPECT_EQ(g.rowHeight(3), 24);
    EXPECT_EQ(g.rowHeight(4), 12);
    EXPECT_EQ(g.text(29, 5), "*** Tatil ***");
    EXPECT_EQ(g.backColor(29, 2), 0x0000FFu);
    EXPECT_EQ(g.backColor(28, 2), 0x0000FFu);  // the half-day holiday is red too, under its names
    EXPECT_EQ(g.text(28, 6), QString::fromUtf8("Şule Güneş"));
    EXPECT_EQ(g.backColor(27, 2), 0xE6FFFFu);
    EXPECT_TRUE(g.isColHidden(1));
    resim(f, "frmAylikNobOgretmenListesi2");

    // The row button opens the day in the roster; what it enters shows on return.
    QStringList acilan;
    f.gunEkrani = [&](const QString& tarih) {
        acilan << tarih;
        nobet(yil_, {2026, 10, 1}, "G", 1, 14, 2, 6);
    };
    g.pressButton(1, 4);
    EXPECT_EQ(acilan, QStringList{"01.10.2026"});
    EXPECT_EQ(g.text(1, 6), QString::fromUtf8("Şule Güneş,\r\nÇağrı Öztürk"));

    // Another month: January of the second year.
    f.cmbListelenecekAylar->setCurrentIndex(4);
    emit f.cmbListelenecekAylar->activated(4);
    ASSERT_EQ(g.maxRows(), 31);
    EXPECT_EQ(g.text(1, 1), "01.01.2027");
    EXPECT_EQ(g.text(1, 5), "");
}

TEST_F(AylikNobetEkranlariTest, OgretmenIsleGunuListe2KipindeAcar)
{
    frmAylikNobOgretmenListesi2 f;
    QString tarih;
    bool kilitli = false, takvimGizli = false, acildi = false;
    QTimer::singleShot(0, [&] {
        auto* e = qobject_cast<frm_nobet_yerleri_tanimlama*>(QApplication::activeModalWidget());
        if (!e) return;
        acildi = true;
        tarih = e->msk_tarih->vbText();
        kilitli = !e->msk_tarih->isEnabled();
        takvimGizli = e->Takvim->isHidden();
        if (qEnvironmentVariableIsSet("KONAKLIK_DUTY_PNG"))
            e->grab().save(qEnvironmentVariable("KONAKLIK_DUTY_PNG") + "/liste2.png");
        e->done(QDialog::Rejected);
    });
    f.spread().pressButton(1, 4);
    ASSERT_TRUE(acildi);
    EXPECT_EQ(tarih, "01.10.2026");
    EXPECT_TRUE(kilitli);
    EXPECT_TRUE(takvimGizli);
    EXPECT_EQ(f.spread().maxRows(), 31);
}

// No staff duty in the file yet: the screen says so on itself, once, not in
// a box before it opens and again at every refresh (each box would take the
// keys typed meanwhile); the day rows come all the same. The letter of a
// month that names no teacher is not printed, and the clerk is told why.
TEST_F(AylikNobetEkranlariTest, NobetYoksaEkrandaSoylerMektupBasilmaz)
{
    yil_.execute(u"DELETE FROM Nobet WHERE GR_Turu='G'");
    frmAylikNobOgretmenListesi2 f;
    f.show();
    EXPECT_EQ(p_.count(), 0);
    EXPECT_TRUE(f.lblNobetYok->isVisible());
    EXPECT_EQ(f.lblNobetYok->text(), QString::fromUtf8("Listelenecek nöbetçi kaydı bulunamadı."));
    EXPECT_EQ(f.spread().maxRows(), 31);
    EXPECT_EQ(f.spread().text(29, 5), "*** Tatil ***");  // the student's duty does not count
    // Every refresh: another month, a day's roster closed, a letter refused.
    f.cmbListelenecekAylar->setCurrentIndex(4);
    emit f.cmbListelenecekAylar->activated(4);
    f.gunEkrani = [](const QString&) {};
    f.spread().pressButton(1, 4);
    EXPECT_EQ(p_.count(), 0);
    EXPECT_TRUE(f.lblNobetYok->isVisible());

    // January 2027 names nobody: nothing printed, the month named.
    p_.answerMessage(sys::vbOK);
    EXPECT_EQ(f.RaporHazirla(), nullptr);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text,
              QString::fromUtf8("OCAK 2027 ayında listelenecek nöbetçi kaydı bulunamadı; liste yazdırılmadı."));
    EXPECT_EQ(p_.last().title, QString::fromUtf8("Uyarı"));
    EXPECT_EQ(p_.last().icon, sys::vbInformation);

    // One belletmen on 31 January: the notice goes, and the letter prints
    // every day of the month, 31 rows, the names on the last.
    nobet(yil_, {2027, 1, 31}, "G", 1, 10, 1, 8);
    emit f.cmbListelenecekAylar->activated(4);
    EXPECT_FALSE(f.lblNobetYok->isVisible());
    auto r = f.RaporHazirla();
    ASSERT_TRUE(r);
    EXPECT_EQ(p_.count(), 1);
    r->run();
    const QStringList gunler = dutytest::metinler(r->pages(), "txt_dtarih");
    EXPECT_EQ(gunler.size(), 31);
    EXPECT_EQ(dutytest::metinler(r->pages(), "txt_dbelogr").last(), QString::fromUtf8("Ayşe Işık"));
}

TEST_F(AylikNobetEkranlariTest, MetinlerKapatIleYetkiyleKaydedilir)
{
    const QString ustYol = core::oturum().ProgramKlasoru + "/Belletmen_Metin_ust.rtf";
    {
        frmAylikNobOgretmenListesi2 f;
        EXPECT_TRUE(f.rtf_ust->toPlainText().isEmpty());
        f.Cmd_Metin->click();
        EXPECT_TRUE(f.frSayfaSonu->isVisibleTo(&f));
        f.rtf_ust->setHtml("<p>{CALISMAYILI} yılı <b>{AYADI}</b> ayı nöbetçi öğretmenleri aşağıdadır.</p>");
        f.rtf_alt->setHtml("<p align=center><b>{OKULMUDURU}</b><br>Okul Müdürü</p>");
        f.rtf_ust->document()->setModified(true);  // as typing leaves it
        resim(f, "frmAylikNobOgretmenListesi2_metin");
        // Without the right: the panel closes and nothing is written.
        core::oturum().YazmaYetkileri = {{"P6", "0"}};
        p_.answerMessage(sys::vbOK);
        EXPECT_TRUE(f.MetinleriKapat());
        EXPECT_FALSE(f.frSayfaSonu->isVisibleTo(&f));
        EXPECT_FALSE(QFile::exists(ustYol));
        EXPECT_FALSE(f.hasUnsavedChanges());  // nothing to ask about without the right
        // With it: both files.
        core::oturum().YazmaYetkileri = {{"P6", "1"}};
        EXPECT_TRUE(f.hasUnsavedChanges());
        f.Cmd_Metin->click();
        f.cmdKapat->click();
        EXPECT_FALSE(f.frSayfaSonu->isVisibleTo(&f));
        EXPECT_TRUE(QFile::exists(ustYol));
        EXPECT_FALSE(f.hasUnsavedChanges());

        // The letter prints the texts with the fields filled inside the rich text.
        f.cmbSayfaEbat->setCurrentIndex(1);
        auto r = f.RaporHazirla();
        r->run();
        EXPECT_EQ(r->pages().page(0).paperSize, rpt::PaperLetter);
        bool dolu = false;
        for (const auto& item : r->pages().page(0).items)
            if (const auto* rt = std::get_if<rpt::page::Rich>(&item); rt && rt->name == "rtf_ust")
                dolu = rt->html.contains("2026-2027") && rt->html.contains(QString::fromUtf8("EKİM"));
        EXPECT_TRUE(dolu);
        EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_DUTY_PDF", QStringLiteral("ekran_mektup")), "");
    }
    frmAylikNobOgretmenListesi2 f;
    EXPECT_TRUE(f.rtf_ust->toPlainText().startsWith("{CALISMAYILI} yılı {AYADI}"));
    EXPECT_EQ(f.rtf_alt->toPlainText(), QString::fromUtf8("{OKULMUDURU}\nOkul Müdürü"));
    // An edited text asks before the screen closes.
    f.rtf_alt->setPlainText("yeni");
    f.rtf_alt->document()->setModified(true);
    p_.answerMessage(sys::vbNo);
    f.cmdCikis->click();
    EXPECT_EQ(p_.last().text, QString::fromUtf8("Değişiklikler kaydedilsin mi?"));
}

TEST_F(AylikNobetEkranlariTest, CizelgeEkraniOnaylarUyariVeBosAy)
{
    frmAylikNobOgretmenListesi f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Aylık Nöbetçi Öğretmen Listesi"));
    EXPECT_EQ(f.cmbListelenecekAylar->currentText(), QString::fromUtf8("EKİM"));
    EXPECT_EQ(common::altiOnay().txtIniBolum, "AYLIK NOBET OGRETMEN LIST");  // its own blocks at start
    EXPECT_EQ(common::altiOnay().wonaysayisi, 3);
    resim(f, "frmAylikNobOgretmenListesi");
    auto r = f.CizelgeyiHazirla();
    ASSERT_TRUE(r);
    EXPECT_EQ(p_.count(), 0);
    r->run();
    EXPECT_EQ(r->pages().count(), 1);

    // More belletmen than columns: the ones left out are named first.
    for (int i = 0; i < 10; ++i) {
        gorevli(yil_, 50 + i, "Yeni", QString::number(i));
        nobet(yil_, {2026, 10, 2}, "G", 1, 50 + i, 1, 4);
    }
    p_.answerMessage(sys::vbOK);
    ASSERT_TRUE(f.CizelgeyiHazirla());
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains(QString::fromUtf8("Y.8, Y.9, İ.Ünal, A.Işık"))) << qPrintable(p_.last().text);
    EXPECT_FALSE(p_.last().text.contains("Y.7"));

    // A month without staff duties.
    f.cmbListelenecekAylar->setCurrentIndex(2);
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(f.CizelgeyiHazirla());
    EXPECT_EQ(p_.last().text, QString::fromUtf8("Listelenecek nöbetçi kaydı bulunamadı."));
}

}  // namespace
