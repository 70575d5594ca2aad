// The rename panel ("Numara, Ad, Soyad Değiştirme") on the real student
// form, offscreen: what it shows and writes while another copy of the
// program (a separate process) stores the same student, and its keys.

#include "students/ui/Frm_Ogr_Giris.h"

#include "platform/forms/AccessKeys.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/PanelFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/KlavyeYazimi.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace students;

namespace {

class NumaraPaneliTest : public studenttest::PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        core::oturum().MaxKalisYili = QStringLiteral("4");
        ogrenci(yil_, 7, 1007, "Şükrü Can", "Yılmaz");
        ogrenci(yil_, 8, 1008, "Veli", "Kaya");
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
            QApplication::setActiveWindow(form_.get());
        }
        return *form_;
    }
    QLineEdit* kutu(const char* ad) { return form().findChild<QLineEdit*>(QString::fromLatin1(ad)); }
    QPushButton* dugme(const char* ad) { return form().findChild<QPushButton*>(QString::fromLatin1(ad)); }
    QFrame* panel() { return form().panel(QStringLiteral("Frame14")); }
    // The other copy stores `sql` in this year's file.
    void digerKopya(const QString& sql) { ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), sql)); }
    QString genel(const char* kolon, qint64 no)
    {
        return alan(yil_, QStringLiteral("SELECT %1 FROM OgrenciGenel WHERE Ogr_Konaklik_No=?").arg(QLatin1String(kolon)),
                    {no});
    }
    // The questions about another copy's change asked so far.
    QList<sys::ScriptedPrompter::Record> sorular() const
    {
        QList<sys::ScriptedPrompter::Record> l;
        for (const auto& r : p_.records())
            if (r.title == QStringLiteral("Kayıt Değişmiş")) l << r;
        return l;
    }

    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> kullan_;
    std::unique_ptr<Frm_Ogr_Giris> form_;
};

// The form shows "Şükrü Can"; another copy stores "Şükrü Ali" before the
// panel opens. The panel's new boxes start from what is stored, as its old
// ones; the clerk changes only the number: the name stays the other copy's,
// and nothing is asked.
TEST_F(NumaraPaneliTest, YeniKutularKayitliDegerdenBaslar)
{
    ASSERT_TRUE(form().gosterNo(7));
    ASSERT_EQ(kutu("w_ogr_adi")->text(), "Şükrü Can");
    digerKopya(QStringLiteral("UPDATE OgrenciGenel SET Ogr_Adi='Şükrü Ali' WHERE Ogr_Konaklik_No=7"));
    dugme("Cmd_Ad_Soyad_Degistir")->click();
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(kutu("E_Ogr_ad")->text(), "Şükrü Ali");
    EXPECT_EQ(kutu("Y_Ogr_Ad")->text(), "Şükrü Ali");
    EXPECT_EQ(kutu("Y_Ogr_Soyad")->text(), "Yılmaz");
    EXPECT_EQ(kutu("Y_Ogr_Numara")->text(), "1007");
    testsupport::klavyeyleYaz(kutu("Y_Ogr_Konaklik_No"), QStringLiteral("17"));
    dugme("Cmd_Tamam")->click();
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(genel("Ogr_Adi", 17), "Şükrü Ali");
    EXPECT_EQ(genel("Ogr_Soyadi", 17), "Yılmaz");
    EXPECT_EQ(kutu("txtKonaklik_No")->text(), "17");
    EXPECT_EQ(kutu("w_ogr_adi")->text(), "Şükrü Ali");
    EXPECT_TRUE(sorular().isEmpty());
}

// Another copy stores the name while the panel is open. A name the clerk
// left as shown is not written; one he changed too is asked about, with
// "Hayır" preselected, which keeps the other copy's name and still writes
// the rest of his change.
TEST_F(NumaraPaneliTest, AcikkenBaskaKopyaninDegistirdigiSorulur)
{
    struct Durum {
        const char* ad;
        const char* baskaAd;  // what the other copy stores
        const char* yeniAd;   // the clerk's; nullptr: left as shown
        int sorular;
        const char* sonrakiAd;
    };
    const Durum durumlar[] = {{"ad dokunulmadi", "Şükrü Ali", nullptr, 0, "Şükrü Ali"},
                              {"ad da degisti, Hayir onde", "Şükrü Veli", "Şükrü Cem", 1, "Şükrü Veli"}};
    qint64 no = 7;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        p_.clear();
        ASSERT_TRUE(form().gosterNo(no));
        dugme("Cmd_Ad_Soyad_Degistir")->click();
        ASSERT_TRUE(panel()->isVisible());
        digerKopya(QStringLiteral("UPDATE OgrenciGenel SET Ogr_Adi='%1' WHERE Ogr_Konaklik_No=%2")
                       .arg(QString::fromUtf8(d.baskaAd))
                       .arg(no));
        const qint64 yeniNo = no + 10;
        testsupport::klavyeyleYaz(kutu("Y_Ogr_Konaklik_No"), QString::number(yeniNo));
        testsupport::klavyeyleYaz(kutu("Y_Ogr_Soyad"), QStringLiteral("Kaya"));
        if (d.yeniAd) testsupport::klavyeyleYaz(kutu("Y_Ogr_Ad"), QString::fromUtf8(d.yeniAd));
        dugme("Cmd_Tamam")->click();   // the question, unanswered, takes its preselected answer
        EXPECT_FALSE(panel()->isVisible());
        const auto s = sorular();
        ASSERT_EQ(s.size(), d.sorular);
        if (!s.isEmpty()) {
            EXPECT_EQ(s.first().defaultButton, 2);   // "Hayır"
            EXPECT_EQ(s.first().answer, sys::vbNo);
            EXPECT_TRUE(s.first().text.contains("Adı")) << s.first().text.toStdString();
        }
        EXPECT_EQ(genel("Ogr_Adi", yeniNo), QString::fromUtf8(d.sonrakiAd));
        EXPECT_EQ(genel("Ogr_Soyadi", yeniNo), "Kaya");
        EXPECT_EQ(kutu("txtKonaklik_No")->text(), QString::number(yeniNo));
        no = yeniNo;
    }
}

// The access key a caption of the window shows, by the key pressed for it.
QChar tusu(const QString& metin)
{
    const QChar harf = forms::accessLetter(metin);
    return harf.isNull() ? harf : forms::accessKeyOf(harf);
}

// The keys of the controls shown in `pencere` outside `disinda`.
QMap<QChar, QStringList> gorunenTuslar(QWidget* pencere, const QWidget* disinda)
{
    QMap<QChar, QStringList> l;
    const auto ekle = [&](const QWidget* w, const QString& metin) {
        if (const QChar t = tusu(metin); !t.isNull()) l[t] << w->objectName() + QStringLiteral(" \"") + metin + u'"';
    };
    for (QWidget* w : pencere->findChildren<QWidget*>()) {
        if (w->window() != pencere || !w->isVisible() || disinda->isAncestorOf(w)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            ekle(b, b->text());
        else if (auto* e = qobject_cast<QLabel*>(w); e && e->buddy())
            ekle(e, e->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            ekle(g, g->title());
        else if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) ekle(t, t->tabText(i));
    }
    return l;
}

// The panel's buttons show their access keys and are pressed by them from
// its boxes: Alt+T presses "Tamam" with the typed number, Alt+V "Vazgeç";
// neither reaches the form behind (its "Bitiş" goes to the last student).
// While the panel is open no other control shown in the window holds one of
// its keys; once it closes the form's controls have theirs back.
TEST_F(NumaraPaneliTest, ErisimTuslariPaneldedir)
{
    ASSERT_TRUE(form().gosterNo(7));
    QCoreApplication::processEvents();
    const QString bitis = dugme("Cmd_Bitis")->text();
    const auto formunTuslari = gorunenTuslar(&form(), panel());
    dugme("Cmd_Ad_Soyad_Degistir")->click();
    ASSERT_TRUE(panel()->isVisible());
    QPushButton* tamam = dugme("Cmd_Tamam");
    QPushButton* vazgec = dugme("Cmd_Vazgec");
    EXPECT_EQ(tusu(tamam->text()), u'T') << tamam->text().toStdString();
    EXPECT_EQ(tusu(vazgec->text()), u'V') << vazgec->text().toStdString();
    const auto acikken = gorunenTuslar(&form(), panel());
    EXPECT_FALSE(acikken.contains(u'T')) << acikken.value(u'T').join(", ").toStdString();
    EXPECT_FALSE(acikken.contains(u'V')) << acikken.value(u'V').join(", ").toStdString();
    for (auto it = acikken.cbegin(); it != acikken.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.value().join(", ").toStdString();

    // Alt+V from a box of the panel: closed, nothing changed.
    testsupport::klavyeyleYaz(kutu("Y_Ogr_Konaklik_No"), QStringLiteral("27"));
    QTest::keyClick(kutu("Y_Ogr_Konaklik_No"), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(!panel()->isVisible());
    EXPECT_EQ(kutu("txtKonaklik_No")->text(), "7");
    EXPECT_EQ(satirlar(yil_, 27)[1], 0);
    EXPECT_EQ(dugme("Cmd_Bitis")->text(), bitis);
    EXPECT_EQ(gorunenTuslar(&form(), panel()), formunTuslari);

    // Alt+T from the number box: the typed number is taken.
    dugme("Cmd_Ad_Soyad_Degistir")->click();
    ASSERT_TRUE(panel()->isVisible());
    testsupport::klavyeyleYaz(kutu("Y_Ogr_Konaklik_No"), QStringLiteral("17"));
    QTest::keyClick(kutu("Y_Ogr_Konaklik_No"), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(!panel()->isVisible());
    EXPECT_EQ(kutu("txtKonaklik_No")->text(), "17");
    EXPECT_EQ(form().gecerliOgrenci(), 17);
    EXPECT_EQ(satirlar(yil_, 17)[1], 1);
    EXPECT_EQ(satirlar(yil_, 8)[1], 1);
    EXPECT_EQ(dugme("Cmd_Bitis")->text(), bitis);
    EXPECT_EQ(gorunenTuslar(&form(), panel()), formunTuslari);
}

}  // namespace
