// The student form's commands beside the save, driven through its buttons
// and panels: "&Sil", the rename panel, the next-year panel and the archive
// panel both ways. With KONAKLIK_STUDENTS_SHOTS set, each open panel is also
// saved as a picture there.

#include "students/ui/Frm_Ogr_Giris.h"

#include "core/VeriDosyalari.h"
#include "documents/KimlikBildirimi.h"
#include "platform/grid/Grid.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/forms/AccessKeys.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/sys/ScriptedPrompter.h"
#include "students/KomutBaglami.h"
#include "students/OgrenciSilme.h"
#include "tests/students/PanelFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/KlavyeKuyrugu.h"
#include "tests/support/KlavyeYazimi.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>

using namespace students;

namespace {

using testsupport::kYil;

class KomutPanelleri : public studenttest::PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        core::oturum().MaxKalisYili = QStringLiteral("4");
        for (db::Database* v : {&yil_, &arsiv_}) {
            okul(*v, 1, "Atatürk Lisesi");
            oda(*v, "A", "1", "101");
        }
        ogrenci(yil_, 7, 1007, "Ali", "Yılmaz", 2);
        ogrenci(yil_, 8, 1008, "Veli", "Kaya");
        fotograf(7, false, kYil);
        kullan_.reset(new sys::ScopedPrompter(sys::setPrompter, p_));
    }
    void TearDown() override
    {
        form_.reset();
        kullan_.reset();
        PanelFixture::TearDown();
    }
    Frm_Ogr_Giris& form()
    {
        if (!form_) {
            form_.reset(new Frm_Ogr_Giris);
            form_->show();
        }
        return *form_;
    }
    QLineEdit* kutu(const char* ad) { return form().findChild<QLineEdit*>(QString::fromLatin1(ad)); }
    QPushButton* dugme(const char* ad) { return form().findChild<QPushButton*>(QString::fromLatin1(ad)); }
    QFrame* panel(const char* ad) { return form().panel(QString::fromLatin1(ad)); }
    // A saved identity notification grid of a student.
    static void kimlikBelgesi(const documents::KimlikBelgesiYeri& yer)
    {
        grid::Grid g;
        ASSERT_TRUE(sys::makeOwnerOnlyFolder(QFileInfo(documents::BarinanDosyasi(yer)).absolutePath()));
        ASSERT_TRUE(documents::IzgaraDosyasiYaz(g, documents::BarinanDosyasi(yer)));
    }
    void resim(const char* ad)
    {
        const QByteArray klasor = qgetenv("KONAKLIK_STUDENTS_SHOTS");
        if (!klasor.isEmpty()) form().grab().save(QString::fromLocal8Bit(klasor) + u'/' + QLatin1String(ad) + ".png");
    }

    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> kullan_;
    std::unique_ptr<Frm_Ogr_Giris> form_;
};

// "&Sil" deletes the shown student, with his saved identity notification
// grid, and empties the form; a second press has no student to delete.
TEST_F(KomutPanelleri, Sil)
{
    grid::Grid kimlik;
    ASSERT_TRUE(sys::makeOwnerOnlyFolder(documents::KimlikYilKlasoru(kYil)));
    ASSERT_TRUE(documents::IzgaraDosyasiYaz(kimlik, documents::BarinanDosyasi(kYil, 7)));
    ASSERT_TRUE(documents::IzgaraDosyasiYaz(kimlik, documents::BarinanDosyasi(kYil, 8)));
    ASSERT_TRUE(form().gosterNo(7));
    p_.answerMessage(sys::vbYes);
    dugme("Cmd_Sil")->click();
    EXPECT_EQ(p_.last().text, kSilmeSorusu);
    EXPECT_FALSE(QFile::exists(documents::BarinanDosyasi(kYil, 7)));
    EXPECT_TRUE(QFile::exists(documents::BarinanDosyasi(kYil, 8)));
    EXPECT_EQ(satirlar(yil_, 7), (std::vector<qint64>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(fotograflar(false, kYil), QStringList());
    EXPECT_EQ(kutu("txtKonaklik_No")->text(), "");
    EXPECT_EQ(kutu("w_ogr_adi")->text(), "");
    EXPECT_EQ(form().gecerliOgrenci(), 0);
    dugme("Cmd_Sil")->click();
    EXPECT_EQ(p_.last().text, GecerliOgrenciYokMesaji());
    EXPECT_EQ(satirlar(yil_, 8), (std::vector<qint64>{1, 1, 1, 1, 2, 2}));
}

// "&Sil" of a student another copy (a separate process) deleted after the
// show: what the clerk wanted is so. The form says that he was deleted
// elsewhere, takes his photo away and empties itself.
TEST_F(KomutPanelleri, BaskaKopyaninSildigiOgrenciSoylenir)
{
    ASSERT_TRUE(form().gosterNo(7));
    ASSERT_TRUE(testsupport::BaskaKopyaYazar(
        yil_.path(), QStringLiteral("DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=7; "
                                    "DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=7")));
    p_.answerMessage(sys::vbYes);
    const int once = p_.count();
    dugme("Cmd_Sil")->click();
    ASSERT_EQ(p_.count(), once + 2);
    EXPECT_EQ(p_.records().at(once).text, kSilmeSorusu);
    EXPECT_EQ(p_.last().text, core::ZatenSilinmisMesaji(QStringLiteral("7 numaralı öğrenci")));
    EXPECT_EQ(fotograflar(false, kYil), QStringList());
    EXPECT_EQ(kutu("txtKonaklik_No")->text(), "");
    EXPECT_EQ(form().gecerliOgrenci(), 0);
    EXPECT_EQ(satirlar(yil_, 8), (std::vector<qint64>{1, 1, 1, 1, 2, 2}));
}

// The rename panel: the stored values locked, the new ones typed; a
// refusal keeps panel and form; "&Tamam" shows the student under the new
// number.
TEST_F(KomutPanelleri, NumaraDegistirme)
{
    kimlikBelgesi({kYil, 7, false});
    ASSERT_TRUE(form().gosterNo(7));
    dugme("Cmd_Ad_Soyad_Degistir")->click();
    ASSERT_TRUE(panel("Frame14")->isVisible());
    resim("Frame14");
    EXPECT_TRUE(kutu("E_Ogr_Konaklik_No")->isReadOnly());
    EXPECT_EQ(kutu("E_Ogr_ad")->text(), "Ali");
    kutu("Y_Ogr_Konaklik_No")->setText("8");
    dugme("Cmd_Tamam")->click();
    EXPECT_TRUE(p_.last().text.contains("Çalışılan yıl içinde")) << p_.last().text.toStdString();
    EXPECT_TRUE(panel("Frame14")->isVisible());
    EXPECT_EQ(kutu("txtKonaklik_No")->text(), "7");

    kutu("Y_Ogr_Konaklik_No")->setText("17");
    kutu("Y_Ogr_Soyad")->setText("O'Brien");
    dugme("Cmd_Tamam")->click();
    EXPECT_FALSE(panel("Frame14")->isVisible());
    EXPECT_EQ(kutu("txtKonaklik_No")->text(), "17");
    EXPECT_EQ(kutu("w_ogr_soyadi")->text(), "O'Brien");
    EXPECT_EQ(form().gecerliOgrenci(), 17);
    EXPECT_EQ(fotograflar(false, kYil), QStringList({"00000017.JPG"}));
    EXPECT_FALSE(QFile::exists(documents::BarinanDosyasi({kYil, 7, false})));
    EXPECT_TRUE(QFile::exists(documents::BarinanDosyasi({kYil, 17, false})));

    // Another student shown closes the panel.
    dugme("Cmd_Ad_Soyad_Degistir")->click();
    ASSERT_TRUE(panel("Frame14")->isVisible());
    form().gosterNo(8);
    EXPECT_FALSE(panel("Frame14")->isVisible());
}

// The next-year panel keeps the record and the command column disabled
// while it is open and gives back their state when it closes.
TEST_F(KomutPanelleri, UstYilaAktarma)
{
    ASSERT_TRUE(form().gosterNo(7));
    const bool kayitAcik = dugme("Cmd_Kayit")->isEnabled();
    dugme("Cmd_Aktar")->click();
    ASSERT_TRUE(panel("Frame_Aktar")->isVisible());
    resim("Frame_Aktar");
    EXPECT_FALSE(form().sekmeler()->isEnabled());
    EXPECT_FALSE(dugme("Cmd_Sil")->isEnabled());
    EXPECT_FALSE(kutu("w_ogr_adi")->isEnabled());
    EXPECT_EQ(kutu("txt(0)")->text(), "7");
    EXPECT_EQ(kutu("txt(6)")->text(), "101");
    EXPECT_EQ(kutu("txt(8)")->text(), "2027-2028");
    p_.answerMessage(sys::vbOK);
    p_.answerMessage(sys::vbOK);
    dugme("CmdAktar")->click();
    EXPECT_FALSE(panel("Frame_Aktar")->isVisible());
    EXPECT_TRUE(form().sekmeler()->isEnabled());
    EXPECT_TRUE(dugme("Cmd_Sil")->isEnabled());
    EXPECT_TRUE(kutu("w_ogr_adi")->isEnabled());
    EXPECT_FALSE(dugme("Cmd_Arsiv_Geri_Al")->isEnabled());
    EXPECT_EQ(dugme("Cmd_Kayit")->isEnabled(), kayitAcik);
    db::Database sonraki = db::Database::open(core::YilDbYolu(QString(), "2027-2028"));
    EXPECT_EQ(satirlar(sonraki, 7), (std::vector<qint64>{1, 1, 0, 0, 0, 2}));
    EXPECT_EQ(fotograflar(false, "2027-2028"), QStringList({"00000007.JPG"}));
    EXPECT_EQ(kutu("txtKonaklik_No")->text(), "7");
}

// Sent to the archive and taken back through the panel; a leaving date
// that is no date is refused as the box is left.
TEST_F(KomutPanelleri, ArsivPaneliIkiYonde)
{
    kimlikBelgesi({kYil, 7, false});
    ASSERT_TRUE(form().gosterNo(7));
    dugme("CmdArsiv")->click();
    ASSERT_TRUE(panel("fraArsivle")->isVisible());
    resim("fraArsivle");
    auto* tarih = form().findChild<forms::DateBox*>("YeniAyrilmaTarihi");
    ASSERT_TRUE(tarih);
    tarih->setVbText("31.02.2027");
    QFocusEvent ayrildi(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(tarih, &ayrildi);
    ASSERT_GT(p_.count(), 0);
    EXPECT_EQ(p_.last().text, "Geçerli bir tarih giriniz.");
    EXPECT_EQ(p_.last().title, "Dikkat!");
    EXPECT_EQ(tarih->vbText(), "__.__.____");
    kutu("YeniAyrilmaNedeni")->setText("Mezun");
    kutu("YeniKonaklikNo")->setText("70");
    p_.answerMessage(sys::vbYes);
    dugme("cmdArsivAktar")->click();
    EXPECT_FALSE(panel("fraArsivle")->isVisible());
    EXPECT_EQ(satirlar(yil_, 7), (std::vector<qint64>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(satirlar(arsiv_, 70), (std::vector<qint64>{1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(alan(arsiv_, "SELECT A_Ogr_Ayrilma_Tarihi & '|' & A_Ogr_Ayrilma_Nedeni FROM OgrenciKonaklik"),
              "__.__.____|Mezun");
    EXPECT_EQ(kutu("txtKonaklik_No")->text(), "");
    // The identity notification's grid went with him into the archive.
    EXPECT_FALSE(QFile::exists(documents::BarinanDosyasi({kYil, 7, false})));
    EXPECT_TRUE(QFile::exists(documents::BarinanDosyasi({kYil, 70, true})));
    form_.reset();

    oda(yil_, "E", "0", "E1", "E", 99, 0);  // his study room, to have his seat back
    arsivModu(true);
    ASSERT_TRUE(form().gosterNo(70));
    dugme("Cmd_Arsiv_Geri_Al")->click();
    ASSERT_TRUE(panel("fraArsivle")->isVisible());
    EXPECT_FALSE(form().findChild<forms::DateBox*>("YeniAyrilmaTarihi")->isEnabled());
    kutu("YeniKonaklikNo")->setText("7");
    p_.answerMessage(sys::vbYes);
    dugme("cmdArsivAktar")->click();
    EXPECT_EQ(satirlar(yil_, 7), (std::vector<qint64>{1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Ayrilma_Tarihi & '|' & A_Ogr_Ayrilma_Nedeni FROM OgrenciKonaklik WHERE "
                         "A_Ogr_Konaklik_No=7"),
              "__.__.____|");
    EXPECT_EQ(fotograflar(false, kYil), QStringList({"00000007.JPG"}));
    EXPECT_FALSE(QFile::exists(documents::BarinanDosyasi({kYil, 70, true})));
    EXPECT_TRUE(QFile::exists(documents::BarinanDosyasi({kYil, 7, false})));
}

// The archive panel takes the form's keys while it is open: its buttons
// show their own keys, and Alt with them, as the keyboard sends them from
// the reason box, presses the panel's button, never the form's beneath
// ("Bi&tiş" would show the last student and close the panel unasked).
// Escape is the panel's "Vazgeç", never the form's "Çıkış".
TEST_F(KomutPanelleri, ArsivPaneliTuslariPanelindir)
{
    ASSERT_TRUE(form().gosterNo(7));
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    const struct {
        const char* ad;
        const char* dugmeAdi;
        bool arsivlenir;
        bool escape = false;
    } dugmeler[] = {{"Vazgeç", "cmbArsivVazgec", false}, {"Vazgeç", "cmbArsivVazgec", false, true},
                    {"Tamam", "cmdArsivAktar", true}};
    for (const auto& r : dugmeler) {
        dugme("CmdArsiv")->click();
        ASSERT_TRUE(panel("fraArsivle")->isVisible()) << r.ad;
        EXPECT_TRUE(forms::accessLetter(dugme("Cmd_Bitis")->text()).isNull()) << qPrintable(dugme("Cmd_Bitis")->text());
        const QString yazi = dugme(r.dugmeAdi)->text();
        const QChar harf = forms::accessLetter(yazi);
        ASSERT_FALSE(harf.isNull()) << r.ad;
        EXPECT_EQ(yazi, QStringLiteral("&") + r.ad);
        kutu("YeniKonaklikNo")->setText("70");
        testsupport::klavyeyleYaz(kutu("YeniAyrilmaNedeni"), QStringLiteral("Mezun"));
        if (r.arsivlenir)
            p_.answerMessage(sys::vbYes);
        if (r.escape)
            testsupport::tusSirala(Qt::Key_Escape);
        else
            testsupport::erisimTusunuSirala(harf);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panel("fraArsivle")->isVisible(); }, 2000)) << r.ad;
        EXPECT_TRUE(form().isVisible()) << r.ad;
        EXPECT_EQ(satirlar(arsiv_, 70)[1], r.arsivlenir ? 1 : 0) << r.ad;
        EXPECT_EQ(kutu("txtKonaklik_No")->text(), r.arsivlenir ? "" : "7") << r.ad;
        EXPECT_EQ(forms::accessLetter(dugme("Cmd_Bitis")->text()), QChar(u'T'));
    }
}

// Every panel of the form, shown by its command with a reason typed: the
// function keys are the panel's, never the form's beneath (F10 would open
// "Öğrenci Seçimi" over it, and a student chosen there would take the panel
// and the typing away), and Escape leaves the panel, the form open with its
// student and nothing asked. One line per panel and key.
TEST_F(KomutPanelleri, PanelGosterilirkenIslevTuslariVeEscapePanelindir)
{
    ASSERT_TRUE(form().gosterNo(7));
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    QString acilan;
    QTimer kapatici;
    QObject::connect(&kapatici, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == &form())
            return;
        acilan = w->objectName();
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
    });
    kapatici.start(5);
    const struct {
        const char* komut;
        const char* panel;
        const char* kutu;
    } paneller[] = {{"CmdArsiv", "fraArsivle", "YeniAyrilmaNedeni"},
                    {"Cmd_Ad_Soyad_Degistir", "Frame14", "Y_Ogr_Soyad"},
                    {"Cmd_Aktar", "Frame_Aktar", nullptr}};
    QList<int> tuslar;
    for (int f = Qt::Key_F1; f <= Qt::Key_F12; ++f)
        tuslar << f;
    tuslar << Qt::Key_Escape;
    for (const auto& r : paneller) {
        for (int tus : tuslar) {
            const QString yer = QStringLiteral("%1, key %2").arg(QLatin1String(r.panel)).arg(QKeySequence(tus).toString());
            if (!panel(r.panel)->isVisible())
                dugme(r.komut)->click();
            ASSERT_TRUE(panel(r.panel)->isVisible()) << qPrintable(yer);
            if (r.kutu) {
                kutu(r.kutu)->setText(QStringLiteral("Mezun"));
                kutu(r.kutu)->setFocus();
            }
            int formdaBasilan = 0;
            QList<QMetaObject::Connection> baglar;
            for (QAbstractButton* b : form().findChildren<QAbstractButton*>())
                if (!panel(r.panel)->isAncestorOf(b))
                    baglar << QObject::connect(b, &QAbstractButton::clicked, [&] { ++formdaBasilan; });
            const int sorular = p_.count();
            acilan.clear();
            testsupport::tusSirala(tus);
            QTest::qWait(30);
            for (const auto& b : std::as_const(baglar))
                QObject::disconnect(b);
            EXPECT_EQ(formdaBasilan, 0) << qPrintable(yer);
            EXPECT_EQ(acilan, QString()) << qPrintable(yer);
            EXPECT_EQ(p_.count(), sorular) << qPrintable(yer);
            EXPECT_TRUE(form().isVisible()) << qPrintable(yer);
            EXPECT_EQ(kutu("txtKonaklik_No")->text(), "7") << qPrintable(yer);
            EXPECT_EQ(panel(r.panel)->isVisible(), tus != Qt::Key_Escape) << qPrintable(yer);
            if (tus != Qt::Key_Escape && r.kutu) {
                EXPECT_EQ(kutu(r.kutu)->text(), QStringLiteral("Mezun")) << qPrintable(yer);
            }
        }
    }
    EXPECT_EQ(satirlar(arsiv_, 70)[1], 0);
}

}  // namespace
