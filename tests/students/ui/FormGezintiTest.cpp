// The student form's navigation, picker, new record and the two screens it
// opens by name, driven through its buttons on the two-file fixture.

#include "students/ui/Frm_Ogr_Giris.h"

#include "common/EkranAcici.h"
#include "core/Oturum.h"
#include "platform/sys/ScriptedPrompter.h"
#include "students/OgrenciGezinti.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/ui/SeciciYaniti.h"
#include "tests/support/EkranKapatma.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace students;

namespace {

using testsupport::kSoru;

struct Acilis {
    QString ekran;
    QWidget* sahip = nullptr;
    QVariantMap girdiler;
};

class FormGezintisi : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().YazmaYetkileri.insert(QStringLiteral("G1"), QStringLiteral("1"));
        okul(yil_, 7, QStringLiteral("Atatürk Lisesi"));
        okul(arsiv_, 7, QStringLiteral("Atatürk Lisesi"));
        ogrenci(yil_, 20, 120, QStringLiteral("Bülent"), QStringLiteral("Dağ"));
        ogrenci(yil_, 10, 110, QStringLiteral("Ayşe"), QStringLiteral("Çelik"));
        ogrenci(yil_, 30, 130, QStringLiteral("Şule"), QStringLiteral("O'Neil"));
        ogrenci(arsiv_, 5, 105, QStringLiteral("Cem"), QStringLiteral("Arşivde"));
        common::EkranAciciyiKur([this](const QString& e, QWidget* s, const QVariantMap& g) {
            acilislar_.append({e, s, g});
            return QVariantMap();
        });
    }
    void TearDown() override
    {
        common::EkranAciciyiKur({});
        OgrenciFixture::TearDown();
    }
    void ogrenci(db::Database& v, qint64 no, qint64 okulNo, const QString& ad, const QString& soyad)
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) VALUES "
                  "(?,?,?,?,'9-A')",
                  {no, okulNo, ad, soyad}, db::FailOnError);
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?,7)", {no}, db::FailOnError);
    }
    // What the form shows: "number school-number surname".
    static QString ekran(Frm_Ogr_Giris& f)
    {
        return QStringList{f.kutu("txtKonaklik_No")->text(), f.kutu("txtOkul_No")->text(),
                           f.kutu("w_ogr_soyadi")->text()}
            .join(u' ');
    }
    // With KONAKLIK_STUDENTS_SHOTS set, the screen is also saved as a picture there.
    static void resim(QWidget& w, const QString& ad)
    {
        if (!qEnvironmentVariableIsSet("KONAKLIK_STUDENTS_SHOTS")) return;
        w.show();
        QCoreApplication::processEvents();
        w.grab().save(qEnvironmentVariable("KONAKLIK_STUDENTS_SHOTS") + u'/' + ad + QStringLiteral(".png"));
    }
    static void tikla(Frm_Ogr_Giris& f, const char* dugme) { f.dugme(QString::fromLatin1(dugme))->click(); }
    static void yaz(QLineEdit* e, const QString& metin)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        for (QChar c : metin) {   // key events carrying the letter: Turkish letters too
            QKeyEvent basti(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(e, &basti);
        }
    }

    QList<Acilis> acilislar_;
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

}  // namespace

// Each button from what the one before left: neighbours in number order, the
// ends whatever the box holds, a cleared form with both numbers past an end;
// nothing the form did itself marks the record changed.
TEST_F(FormGezintisi, DugmelerNumaraSirasindaGezer)
{
    Frm_Ogr_Giris f;
    struct Adim {
        const char* dugme;
        const char* kutu;   // typed into the boarding-number box before, or nullptr
        const char* beklenen;
    };
    const Adim adimlar[] = {
        {"Cmd_Sonraki", nullptr, "10 110 Çelik"},  {"Cmd_Sonraki", nullptr, "20 120 Dağ"},
        {"Cmd_Sonraki", nullptr, "30 130 O'Neil"}, {"Cmd_Sonraki", nullptr, "30 130 "},
        {"Cmd_Onceki", nullptr, "20 120 Dağ"},     {"Cmd_Bitis", nullptr, "30 130 O'Neil"},
        {"Cmd_Baslangic", nullptr, "10 110 Çelik"}, {"Cmd_Onceki", nullptr, "10 110 "},
        {"Cmd_Onceki", "", "30 130 O'Neil"},
        {"Cmd_Sonraki", "25", "30 130 O'Neil"},    {"Cmd_Baslangic", "999", "10 110 Çelik"},
    };
    for (const Adim& a : adimlar) {
        SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(a.dugme, a.kutu ? a.kutu : "-").toStdString());
        if (a.kutu) yaz(f.kutu("txtKonaklik_No"), QString::fromLatin1(a.kutu));
        tikla(f, a.dugme);
        EXPECT_EQ(ekran(f), QString::fromUtf8(a.beklenen));
        EXPECT_FALSE(f.dugme("Cmd_Kayit")->isEnabled());
        const bool gosteriliyor = !f.kutu("w_ogr_soyadi")->text().isEmpty();
        EXPECT_EQ(f.gecerliOgrenci(), gosteriliyor ? f.kutu("txtKonaklik_No")->text().toLongLong() : 0);
    }
    EXPECT_TRUE(p_.records().isEmpty());
}

TEST_F(FormGezintisi, ArsivKipindeArsivDosyasiGezilir)
{
    arsivModu(true);
    Frm_Ogr_Giris f;
    tikla(f, "Cmd_Baslangic");
    EXPECT_EQ(ekran(f), "5 105 Arşivde");
    tikla(f, "Cmd_Sonraki");
    EXPECT_EQ(ekran(f), "5 105 ");
}

// A box that is not a whole number: the message, and nothing moves.
TEST_F(FormGezintisi, TamsayiOlmayanNumaradaMesaj)
{
    Frm_Ogr_Giris f;
    for (const char* kutu : {"12.6", "12a"}) {
        f.kutu("txtKonaklik_No")->setText(QString::fromLatin1(kutu));
        p_.answerMessage(sys::vbOK);
        tikla(f, "Cmd_Sonraki");
        ASSERT_FALSE(p_.records().isEmpty());
        EXPECT_EQ(p_.records().last().text, KonaklikTamsayiMesaji());
        EXPECT_EQ(f.kutu("txtKonaklik_No")->text(), QString::fromLatin1(kutu));
    }
    EXPECT_EQ(p_.records().size(), 2);
}

// Leaving a changed record asks first: Cancel stays with the edits, No
// leaves without saving, Yes saves and goes on.
TEST_F(FormGezintisi, DegisenKayittanAyrilmadanSorulur)
{
    Frm_Ogr_Giris f;
    f.show();
    tikla(f, "Cmd_Baslangic");
    yaz(f.kutu("w_ogr_soyadi"), QStringLiteral("Çelikkol"));
    ASSERT_TRUE(f.dugme("Cmd_Kayit")->isEnabled());

    p_.answerMessage(sys::vbCancel);
    tikla(f, "Cmd_Sonraki");
    EXPECT_EQ(ekran(f), "10 110 Çelikkol");
    EXPECT_TRUE(f.dugme("Cmd_Kayit")->isEnabled());

    p_.answerMessage(sys::vbNo);
    tikla(f, "Cmd_Sonraki");
    EXPECT_EQ(ekran(f), "20 120 Dağ");
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=10"), "Çelik");

    yaz(f.kutu("w_ogr_soyadi"), QStringLiteral("Dağlı"));
    p_.answerMessage(sys::vbYes);
    tikla(f, "Cmd_Yeni_Kayit");
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=20"), "Dağlı");
    EXPECT_EQ(testsupport::SoruSayisi(p_, kSoru), 3);
}

// The picker by F10 and by the alphabet strip: only "Tamam" counts, an
// earlier pick never comes back, the letter mode lasts while it is open.
TEST_F(FormGezintisi, SeciciVeHarfSeridi)
{
    Frm_Ogr_Giris f;
    studenttest::SeciciYaniti secici(studenttest::SeciciYaniti::al(30));
    tikla(f, "Cmd_F10");
    EXPECT_EQ(secici.acilan, 1);
    EXPECT_EQ(ekran(f), "30 130 O'Neil");

    tikla(f, "Cmd_Baslangic");
    secici.yanitla({});   // cancelled
    tikla(f, "Cmd_F10");
    EXPECT_EQ(ekran(f), "10 110 Çelik");
    EXPECT_EQ(core::oturum().SecilenKonaklikNo, 10);

    int harf = -1;
    for (int i = 0; i < f.harfSeridi()->count(); ++i)
        if (f.harfSeridi()->tabText(i) == QStringLiteral("B")) harf = i;
    ASSERT_GE(harf, 0);
    secici.yanitla([](common::Frm_Ogr_Lst_Formu& s) {
        EXPECT_TRUE(common::ogrenciSecici().OgrFihrist);
        EXPECT_EQ(s.vaSpread1->grid()->maxRows(), 1);   // Bülent only
        resim(s, QStringLiteral("Frm_Ogr_Lst_Formu_harf"));
        studenttest::SeciciYaniti::al(20)(s);
    });
    emit f.harfSeridi()->tabBarClicked(harf);
    EXPECT_EQ(ekran(f), "20 120 Dağ");
    resim(f, QStringLiteral("Frm_Ogr_Giris_harf_B"));
    EXPECT_FALSE(common::ogrenciSecici().OgrFihrist);
    EXPECT_EQ(secici.acilan, 3);
    EXPECT_TRUE(secici.basliklar.last().contains(QStringLiteral("(B)")));
}

TEST_F(FormGezintisi, YeniKayitFormuBosaltir)
{
    Frm_Ogr_Giris f;
    tikla(f, "Cmd_Bitis");
    f.liste("Cmb_OgrenciTuru")->setCurrentIndex(2);
    tikla(f, "Cmd_Yeni_Kayit");
    EXPECT_EQ(ekran(f), "  ");
    EXPECT_EQ(f.liste("Cmb_OgrenciTuru")->currentText(), "Parasız Yatılı");
    EXPECT_EQ(f.gecerliOgrenci(), 0);
    EXPECT_FALSE(f.dugme("Cmd_Kayit")->isEnabled());
}

// "&Devamsız" hands the four values of the boxes to the attendance grid and
// turns the tabs back to the first page; "&Öğrenci Arama" takes nothing.
TEST_F(FormGezintisi, DigerEkranlarAdlariylaAcilir)
{
    Frm_Ogr_Giris f;
    tikla(f, "Cmd_Devamsiz");   // empty box: nothing
    EXPECT_TRUE(acilislar_.isEmpty());

    tikla(f, "Cmd_Bitis");
    f.sekmeler()->setCurrentIndex(4);
    tikla(f, "Cmd_Devamsiz");
    ASSERT_EQ(acilislar_.size(), 1);
    EXPECT_EQ(acilislar_[0].ekran, "Frm_devamsizform");
    EXPECT_EQ(acilislar_[0].sahip, &f);
    EXPECT_EQ(acilislar_[0].girdiler,
              (QVariantMap{{"konaklikNo", QVariant::fromValue<qlonglong>(30)}, {"okulNo", "130"}, {"adi", "Şule"},
                           {"soyadi", "O'Neil"}}));
    EXPECT_EQ(f.sekmeler()->currentIndex(), 0);

    tikla(f, "Cmd_Arama");
    ASSERT_EQ(acilislar_.size(), 2);
    EXPECT_EQ(acilislar_[1].ekran, "Frm_Find_Ogrenci");
    EXPECT_EQ(acilislar_[1].sahip, &f);
    EXPECT_TRUE(acilislar_[1].girdiler.isEmpty());
    EXPECT_EQ(ekran(f), "30 130 O'Neil");
}

// A student picked in the picker while the shown one has edits, and the
// question cancelled: the shown student and his edits stay, and saving them
// stores them on him, though the picker took another number.
TEST_F(FormGezintisi, SecicidenVazgecilenKayitKaydedilir)
{
    Frm_Ogr_Giris f;
    f.show();
    tikla(f, "Cmd_Baslangic");
    ASSERT_EQ(ekran(f), "10 110 Çelik");
    yaz(f.kutu("w_ogr_soyadi"), QStringLiteral("Çelikkol"));

    studenttest::SeciciYaniti secici(studenttest::SeciciYaniti::al(30));
    p_.answerMessage(sys::vbCancel);
    tikla(f, "Cmd_F10");
    EXPECT_EQ(secici.acilan, 1);
    EXPECT_EQ(ekran(f), "10 110 Çelikkol");
    ASSERT_TRUE(f.dugme("Cmd_Kayit")->isEnabled());

    const int kutular = p_.count();
    EXPECT_TRUE(f.kaydet()) << qPrintable(p_.count() > kutular ? p_.last().text : QString());
    EXPECT_EQ(p_.count(), kutular);
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=10"), "Çelikkol");
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=30"), "O'Neil");
    EXPECT_FALSE(f.dugme("Cmd_Kayit")->isEnabled());
}

// The number box changed by no key (pasted from its menu, a drop) while the
// shown student has edits: asked first; Cancel keeps the student, his edits
// and his number; Yes stores the edits on him, not on the pasted number.
TEST_F(FormGezintisi, NumarayaYapistirmakDegisikligiSorar)
{
    Frm_Ogr_Giris f;
    f.show();
    tikla(f, "Cmd_Baslangic");
    ASSERT_EQ(ekran(f), "10 110 Çelik");
    yaz(f.kutu("w_ogr_soyadi"), QStringLiteral("Çelikkol"));
    QLineEdit* no = f.kutu("txtKonaklik_No");

    const auto yapistir = [no](const QString& metin) {
        no->selectAll();
        no->insert(metin);   // as the menu's paste does: the box's own edit
    };
    p_.answerMessage(sys::vbCancel);
    yapistir(QStringLiteral("30"));
    EXPECT_EQ(testsupport::SoruSayisi(p_, kSoru), 1);
    EXPECT_EQ(ekran(f), "10 110 Çelikkol");
    EXPECT_EQ(f.gecerliOgrenci(), 10);
    EXPECT_TRUE(f.dugme("Cmd_Kayit")->isEnabled());

    p_.answerMessage(sys::vbYes);
    yapistir(QStringLiteral("30"));
    EXPECT_EQ(testsupport::SoruSayisi(p_, kSoru), 2);
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=10"), "Çelikkol");
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=30"), "O'Neil");
    EXPECT_EQ(no->text(), "30");
    EXPECT_EQ(f.kutu("w_ogr_soyadi")->text(), "");

    // A key typed after No goes on without a second question.
    no->setFocus();
    QTest::keyClick(no, Qt::Key_Return);
    ASSERT_EQ(ekran(f), "30 130 O'Neil");
    yaz(f.kutu("w_ogr_soyadi"), QStringLiteral("Neil"));
    p_.answerMessage(sys::vbNo);
    no->setFocus();
    QTest::keyClick(no, Qt::Key_1);
    EXPECT_EQ(testsupport::SoruSayisi(p_, kSoru), 3);
    EXPECT_EQ(no->text(), "301");
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=30"), "O'Neil");
}
