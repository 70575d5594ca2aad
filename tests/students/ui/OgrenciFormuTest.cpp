// The student form driven as a user would, on the two-file fixture: its
// layout in both archive modes, the change mark and the current student, the
// save command's checks, and three students entered on every tab through the
// widgets and shown back. With KONAKLIK_STUDENTS_SHOTS set, every tab is
// also saved as a picture there.

#include "students/ui/Frm_Ogr_Giris.h"

#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/forms/AccessKeys.h"
#include "platform/forms/PanelScope.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/sys/ScriptedPrompter.h"
#include "students/ui/KayitBaglama.h"
#include "tests/students/EkranResmi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/ui/SeciciYaniti.h"
#include "tests/support/EkranKapatma.h"
#include "tests/support/KlavyeYazimi.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace students;

namespace {

using testsupport::kSoru;

class OgrenciFormu : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().YazmaYetkileri.insert(QStringLiteral("G1"), QStringLiteral("1"));
        for (db::Database* v : {&yil_, &arsiv_}) {
            okul(*v, 7, "Atatürk Lisesi");
            okul(*v, 9, "Gazi Anadolu Lisesi");
            v->execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (7, 1, 'Fen')", {},
                       db::FailOnError);
            v->execute("INSERT INTO ALANLAR (LNGOKULNO, LNGALANSIRA, TXTALANACIKLAMA) VALUES (7, 4, 'Bilişim')", {},
                       db::FailOnError);
            oda(*v, "A", "1", "101");
        }
    }

    // Typing, letter by letter, Turkish letters included.
    static void tus(QWidget* w, const QString& metin)
    {
        for (QChar c : metin) {
            QKeyEvent basti(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(w, &basti);
            QKeyEvent birakti(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(w, &birakti);
        }
    }
    static void yaz(QLineEdit* e, const QString& metin)
    {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        tus(e, metin);
    }
    static void sec(QComboBox* c, int i)
    {
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    static void enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

    // What the user sees in every bound control.
    static QMap<QString, QString> gorunen(Frm_Ogr_Giris& f)
    {
        QMap<QString, QString> m;
        for (QWidget* w : KayitKontrolleri(&f)) {
            QString v;
            if (auto* e = qobject_cast<QLineEdit*>(w)) v = e->text();
            else if (auto* c = qobject_cast<QComboBox*>(w)) v = c->currentText();
            else if (auto* k = qobject_cast<QCheckBox*>(w)) v = QString::number(k->checkState());
            else if (auto* r = qobject_cast<QRadioButton*>(w)) v = r->isChecked() ? "x" : "";
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) v = p->toPlainText();
            m.insert(w->objectName(), v);
        }
        return m;
    }

    static void resim(QWidget& w, const QString& ad) { studenttest::EkranResmi(w, ad); }

    void ogrenciEkle(db::Database& v, qint64 no, qint64 okulNo, const QString& ad, const QString& soyad)
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) VALUES "
                  "(?,?,?,?,'9-A')",
                  {no, okulNo, ad, soyad}, db::FailOnError);
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?,7)", {no}, db::FailOnError);
    }

    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

}  // namespace

TEST_F(OgrenciFormu, LayoutInBothArchiveModesWithEveryTabPictured)
{
    for (bool arsiv : {false, true}) {
        arsivModu(arsiv);
        Frm_Ogr_Giris f;
        EXPECT_EQ(f.windowTitle(), "Öğrenci Bilgileri Kayıt");
        ASSERT_EQ(f.harfSeridi()->count(), 30);
        EXPECT_EQ(f.harfSeridi()->tabText(0), "*");
        EXPECT_EQ(f.harfSeridi()->tabText(11), "İ");
        EXPECT_EQ(f.harfSeridi()->tabText(29), "Z");
        const QStringList sayfalar = {"Konaklik Bilgileri", "Sağlık Bilgileri", "Öğrenci", "Nüfus", "Veli",
                                      "Anne", "Baba", "Gel./Git. Okul", "Zimmet", "Düşünceler"};
        ASSERT_EQ(f.sekmeler()->count(), 10);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(f.sekmeler()->tabText(i), sayfalar.at(i));
        for (const char* ad : {"Cmd_Kayit", "cmdCikis", "Cmd_Yeni_Kayit", "Cmd_Sil", "Cmd_F10", "Cmd_Baslangic",
                               "Cmd_Bitis", "Adres_kopya_anne", "Adres_kopya_baba", "Adres_Veli"})
            EXPECT_NE(f.dugme(ad), nullptr) << ad;
        for (const char* ad : {"fraArsivle", "Frame14", "Frame_Aktar", "frmWebCam"}) {
            ASSERT_NE(f.panel(ad), nullptr) << ad;
            EXPECT_TRUE(f.panel(ad)->isHidden()) << ad;
        }
        EXPECT_FALSE(f.dugme("Cmd_Kayit")->isEnabled());
        EXPECT_EQ(f.dugme("CmdArsiv")->isEnabled(), !arsiv);
        EXPECT_EQ(f.dugme("Cmd_Arsiv_Geri_Al")->isEnabled(), arsiv);
        EXPECT_EQ(f.findChild<QWidget*>("txtAyrilmaTarihi")->isHidden(), !arsiv);
        EXPECT_EQ(f.findChild<QWidget*>("txtAyrilmaNedeni")->isHidden(), !arsiv);
        EXPECT_TRUE(f.kutu("txtyatak2")->isHidden()) << "no marker file";
        EXPECT_FALSE(f.findChildren<QLabel*>().isEmpty());
        bool kaldigiYil = false;
        for (QLabel* l : f.findChildren<QLabel*>()) kaldigiYil |= l->text() == " Konaklıkta Kaldığı Yıl";
        EXPECT_TRUE(kaldigiYil);
        EXPECT_EQ(f.liste("Cmb_OgrenciTuru")->currentIndex(), -1);
        EXPECT_EQ(f.liste("w_ogr_nufus_Dini")->currentText(), "");
        EXPECT_EQ(f.liste("Cmb_Okul")->count(), 2);
        EXPECT_EQ(f.liste("Cmb_Okul")->itemData(1).toLongLong(), 9);
        EXPECT_EQ(f.liste("Cmb_Oda_Bilgileri(0)")->count(), 1);
        EXPECT_EQ(f.zimmet()->grid()->headerText(6), "Açıklama");
        for (int i = 0; i < 10; ++i) {
            f.sekmeler()->setCurrentIndex(i);
            resim(f, QStringLiteral("Frm_Ogr_Giris_%1_%2").arg(arsiv ? "arsiv" : "normal").arg(i));
        }
        EXPECT_EQ(p_.count(), 0);
    }
}

TEST_F(OgrenciFormu, AlternativeBedBoxOnlyWithTheMarkerFile)
{
    QFile isaret(core::oturum().ProgramKlasoru + "/ZENKAR.INI");
    ASSERT_TRUE(isaret.open(QIODevice::WriteOnly));
    isaret.close();
    Frm_Ogr_Giris f;
    EXPECT_FALSE(f.kutu("txtyatak2")->isHidden());
    EXPECT_FALSE(f.findChild<QWidget*>("lblyatak2")->isHidden());
}

TEST_F(OgrenciFormu, F10AnywhereClicksTheStudentButton)
{
    Frm_Ogr_Giris f;
    int tiklama = 0;
    QObject::connect(f.dugme("Cmd_F10"), &QPushButton::clicked, [&] { ++tiklama; });
    studenttest::SeciciYaniti secici;   // each click opens the picker; it is cancelled
    f.show();
    for (const char* ad : {"txtKonaklik_No", "w_ogr_adi", "txtKonaklik(10)", "Cmb_Okul"}) {
        f.activateWindow();   // again after each picker
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        QWidget* w = f.findChild<QWidget*>(ad);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_F10);
    }
    EXPECT_EQ(tiklama, 4);
    EXPECT_EQ(secici.acilan, 4);
}

TEST_F(OgrenciFormu, ChangeMarkAndCurrentStudentThroughTheBoxes)
{
    ogrenciEkle(yil_, 12, 312, "Ali", "Çınar");
    Frm_Ogr_Giris f;
    QList<qint64> sinyaller;
    QObject::connect(&f, &Frm_Ogr_Giris::ogrenciDegisti, [&](qint64 no) { sinyaller << no; });
    QPushButton* kayit = f.dugme("Cmd_Kayit");

    // A show sets every box by code: nothing marked.
    yaz(f.kutu("txtKonaklik_No"), "12");
    enter(f.kutu("txtKonaklik_No"));
    EXPECT_EQ(f.kutu("w_ogr_adi")->text(), "Ali");
    EXPECT_EQ(f.kutu("txtOkul_No")->text(), "312");
    EXPECT_EQ(f.liste("Cmb_Okul")->currentText(), "Atatürk Lisesi");
    EXPECT_FALSE(kayit->isEnabled());
    EXPECT_EQ(f.gecerliOgrenci(), 12);
    f.kayittanYenile();
    EXPECT_FALSE(kayit->isEnabled());

    // Edits of every kind mark it.
    tus(f.kutu("w_ogr_soyadi"), "k");
    EXPECT_TRUE(kayit->isEnabled());
    ASSERT_TRUE(f.kaydet());
    EXPECT_FALSE(kayit->isEnabled());
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=12"), "Çınark");
    f.findChild<QCheckBox*>("Chk_Evci")->click();
    EXPECT_TRUE(kayit->isEnabled());
    ASSERT_TRUE(f.kaydet());
    sec(f.liste("w_ogr_nufus_kangrubu"), 3);
    EXPECT_TRUE(kayit->isEnabled());
    ASSERT_TRUE(f.kaydet());
    f.findChild<QPlainTextEdit*>("txtDusunceler")->setPlainText("Çalışkan");
    EXPECT_TRUE(kayit->isEnabled());
    ASSERT_TRUE(f.kaydet());
    f.findChild<QRadioButton*>("w_ogr_nufus_cinsiyetk")->click();
    EXPECT_TRUE(kayit->isEnabled());
    ASSERT_TRUE(f.kaydet());
    f.dugme("Adres_Veli")->click();
    EXPECT_TRUE(kayit->isEnabled());
    ASSERT_TRUE(f.kaydet());
    EXPECT_EQ(p_.count(), 0);

    // Typing a number into a changed record asks first; No drops the edit
    // and the first key goes on: the form is cleared for the new number.
    tus(f.kutu("w_ogr_adi"), "x");
    p_.answerMessage(sys::vbNo);
    QTest::keyClick(f.kutu("txtKonaklik_No"), Qt::Key_3);
    EXPECT_EQ(testsupport::SoruSayisi(p_, kSoru), 1);
    EXPECT_EQ(f.kutu("txtKonaklik_No")->text(), "123");
    EXPECT_EQ(f.kutu("w_ogr_adi")->text(), "");
    EXPECT_EQ(f.kutu("txtOkul_No")->text(), "");
    EXPECT_FALSE(kayit->isEnabled());
    EXPECT_EQ(f.gecerliOgrenci(), 0);
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=12"), "Ali");

    // Cancel keeps the record and the number.
    tus(f.kutu("w_ogr_adi"), "Veli");
    p_.answerMessage(sys::vbCancel);
    QTest::keyClick(f.kutu("txtKonaklik_No"), Qt::Key_Backspace);
    EXPECT_EQ(f.kutu("txtKonaklik_No")->text(), "123");
    EXPECT_EQ(f.kutu("w_ogr_adi")->text(), "Veli");
    EXPECT_TRUE(kayit->isEnabled());

    // The unknown number 123 becomes a new student by its first save.
    yaz(f.kutu("txtOkul_No"), "777");
    tus(f.kutu("w_ogr_soyadi"), "D'Angelo");
    tus(f.kutu("w_ogr_sinif"), "10-B");
    sec(f.liste("Cmb_Okul"), 0);
    EXPECT_EQ(f.kutu("txtOgr_Okul_No")->text(), "7");
    EXPECT_EQ(f.gecerliOgrenci(), 0);
    ASSERT_TRUE(f.kaydet());
    EXPECT_EQ(f.gecerliOgrenci(), 123);
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=123"), "D'Angelo");
    EXPECT_EQ(sinyaller, (QList<qint64>{12, 0, 123}));

    // A new record clears it all and forgets the student.
    f.Text_Clear();
    EXPECT_EQ(f.gecerliOgrenci(), 0);
    EXPECT_FALSE(kayit->isEnabled());
    EXPECT_EQ(f.liste("Cmb_OgrenciTuru")->currentText(), "Parasız Yatılı");
    EXPECT_EQ(f.liste("w_ogr_nufus_Dini")->currentText(), "İslam");
}

// The school number of a shown student is one of his values: changing only
// it enables the save, is stored, and is asked about on closing.
TEST_F(OgrenciFormu, ChangingOnlyTheSchoolNumberMarksTheRecord)
{
    ogrenciEkle(yil_, 12, 312, "Ali", "Çınar");
    Frm_Ogr_Giris f;
    QPushButton* kayit = f.dugme("Cmd_Kayit");
    yaz(f.kutu("txtKonaklik_No"), "12");
    enter(f.kutu("txtKonaklik_No"));
    ASSERT_EQ(f.kutu("txtOkul_No")->text(), "312");
    ASSERT_FALSE(kayit->isEnabled());

    yaz(f.kutu("txtOkul_No"), "318");
    EXPECT_TRUE(kayit->isEnabled());
    ASSERT_TRUE(f.kaydet());
    EXPECT_FALSE(kayit->isEnabled());
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Numarasi FROM OgrenciGenel WHERE Ogr_Konaklik_No=12"), "318");

    p_.clear();
    yaz(f.kutu("txtOkul_No"), "319");
    p_.answerMessage(sys::vbYes);
    f.show();
    f.close();
    EXPECT_EQ(testsupport::SoruSayisi(p_, kSoru), 1);
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Numarasi FROM OgrenciGenel WHERE Ogr_Konaklik_No=12"), "319");
}

// Two clerks on one student: the other copy stores class 12-A while this
// form shows 9-A. Storing the identity number shows the stored class; a class
// typed afterwards is asked about, naming the field as the form labels it,
// and "Hayır" (preselected) keeps 12-A on file and on screen.
TEST_F(OgrenciFormu, AnotherCopysSaveIsShownAndNeverSilentlyOverwritten)
{
    ogrenciEkle(yil_, 8, 308, "Ali", "Çınar");
    Frm_Ogr_Giris f;
    yaz(f.kutu("txtKonaklik_No"), "8");
    enter(f.kutu("txtKonaklik_No"));
    ASSERT_EQ(f.kutu("w_ogr_sinif")->text(), "9-A");
    {
        db::Database ikinci = db::Database::open(yil_.path());
        ikinci.execute("UPDATE OgrenciGenel SET Ogr_Sinif='12-A' WHERE Ogr_Konaklik_No=8", {}, db::FailOnError);
    }
    p_.clear();
    yaz(f.kutu("txttckimlikno"), "12345678901");
    ASSERT_TRUE(f.kaydet());
    EXPECT_EQ(p_.count(), 0);
    EXPECT_EQ(f.kutu("w_ogr_sinif")->text(), "12-A");
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Mernis_No FROM OgrenciGenel WHERE Ogr_Konaklik_No=8"), "12345678901");

    {
        db::Database ikinci = db::Database::open(yil_.path());
        ikinci.execute("UPDATE OgrenciGenel SET Ogr_Sinif='12-B' WHERE Ogr_Konaklik_No=8", {}, db::FailOnError);
    }
    yaz(f.kutu("w_ogr_sinif"), "11-C");
    ASSERT_TRUE(f.kaydet());
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().defaultButton, 2);
    EXPECT_TRUE(p_.last().text.contains("Sınıfı: kayıtlı \"12-B\", ekrandaki \"11-C\"")) << qPrintable(p_.last().text);
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=8"), "12-B");
    EXPECT_EQ(f.kutu("w_ogr_sinif")->text(), "12-B");
    EXPECT_FALSE(f.dugme("Cmd_Kayit")->isEnabled());
}

TEST_F(OgrenciFormu, BoardingNumberLookupTakesDigitsOnly)
{
    ogrenciEkle(yil_, 13, 313, "Can", "Er");
    Frm_Ogr_Giris f;
    for (const char* metin : {"12.6", "12a", "1e2", "-13"}) {
        p_.clear();
        yaz(f.kutu("txtKonaklik_No"), metin);
        enter(f.kutu("txtKonaklik_No"));
        ASSERT_EQ(p_.count(), 1) << metin;
        EXPECT_EQ(p_.last().text, "Konaklik Numarasına Tamsayı Bir Değer Giriniz ...");
        EXPECT_EQ(f.kutu("w_ogr_adi")->text(), "");
    }
    p_.clear();
    // Enter in the school box looks up by the boarding number.
    yaz(f.kutu("txtKonaklik_No"), "13");
    yaz(f.kutu("txtOkul_No"), "1");
    enter(f.kutu("txtOkul_No"));
    EXPECT_EQ(f.kutu("w_ogr_adi")->text(), "Can");
    EXPECT_EQ(f.kutu("txtOkul_No")->text(), "313");
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(OgrenciFormu, SaveCommandChecksRightsFirstThenTheBoxesInOrder)
{
    struct Durum {
        const char* ad;
        std::function<void(Frm_Ogr_Giris&)> doldur;
        QString mesaj;
    };
    const auto tam = [](Frm_Ogr_Giris& f) {
        yaz(f.kutu("txtKonaklik_No"), "40");
        yaz(f.kutu("txtOkul_No"), "440");
        yaz(f.kutu("w_ogr_adi"), "Şule");
        yaz(f.kutu("w_ogr_soyadi"), "Öztürk");
        yaz(f.kutu("w_ogr_sinif"), "11-C");
        sec(f.liste("Cmb_Okul"), 1);
    };
    const Durum durumlar[] = {
        {"all empty", [](Frm_Ogr_Giris&) {}, "Konaklik Ve Okul No Bilgilerini Tamsayı Giriniz ."},
        {"school number 12.6",
         [&](Frm_Ogr_Giris& f) { tam(f); yaz(f.kutu("txtOkul_No"), "12.6"); },
         "Konaklik Ve Okul No Bilgilerini Tamsayı Giriniz ."},
        {"blank name", [&](Frm_Ogr_Giris& f) { tam(f); yaz(f.kutu("w_ogr_adi"), "  "); },
         "Öğrencinin ad soyad bilgilerini eksiksiz giriniz."},
        {"no class", [&](Frm_Ogr_Giris& f) { tam(f); yaz(f.kutu("w_ogr_sinif"), ""); },
         "Öğrencinin okudugu sınıf bilgisini giriniz."},
        {"no school",
         [&](Frm_Ogr_Giris& f) {
             yaz(f.kutu("txtKonaklik_No"), "40");
             yaz(f.kutu("txtOkul_No"), "440");
             yaz(f.kutu("w_ogr_adi"), "Şule");
             yaz(f.kutu("w_ogr_soyadi"), "Öztürk");
             yaz(f.kutu("w_ogr_sinif"), "11-C");
         },
         "Okul Bilgisini giriniz."},
        {"birth date 31.02.2005",
         [&](Frm_Ogr_Giris& f) {
             tam(f);
             f.kutu("txtNufus(4)")->setText("31.02.2005");
         },
         "Doğum Tarihi alanına geçerli bir tarih giriniz (gg.aa.yyyy) ya da alanı boş bırakınız."},
    };
    for (const Durum& d : durumlar) {
        p_.clear();
        Frm_Ogr_Giris f;
        d.doldur(f);
        EXPECT_FALSE(f.kaydet()) << d.ad;
        ASSERT_EQ(p_.count(), 1) << d.ad;
        EXPECT_EQ(p_.last().text, d.mesaj) << d.ad;
        EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciGenel"), 0) << d.ad;
    }

    // Without the write right of G1 even an empty form gets the rights box.
    core::oturum().YazmaYetkileri.insert(QStringLiteral("G1"), QStringLiteral("0"));
    p_.clear();
    Frm_Ogr_Giris f;
    tam(f);
    EXPECT_FALSE(f.kaydet());
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.startsWith("Programda değişiklik yapma yetkiniz yok!"));
    EXPECT_TRUE(f.dugme("Cmd_Kayit")->isEnabled()) << "the edits stay marked";
    // The closing question's Yes goes through the same check: the form stays.
    p_.clear();
    p_.answerMessage(sys::vbYes);
    f.show();
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(testsupport::SoruSayisi(p_, kSoru), 1);
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciGenel"), 0);

    // A refusal of the save itself is shown and nothing looks saved.
    core::oturum().YazmaYetkileri.insert(QStringLiteral("G1"), QStringLiteral("1"));
    ogrenciEkle(arsiv_, 40, 1, "Başka", "Öğrenci");
    p_.clear();
    EXPECT_FALSE(f.kaydet());
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains("Konaklik")) << p_.last().text.toStdString();
    EXPECT_TRUE(f.dugme("Cmd_Kayit")->isEnabled());
    f.durum().temizlendi();
}

TEST_F(OgrenciFormu, DateBoxesAreRewrittenAndTheLeavingDateChecked)
{
    arsivModu(true);
    Frm_Ogr_Giris f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.sekmeler()->setCurrentIndex(2);
    QLineEdit* kayitTarihi = f.kutu("w_ogr_kayit_tarih");
    yaz(kayitTarihi, "31122001");
    enter(kayitTarihi);
    EXPECT_EQ(kayitTarihi->text(), "31.12.2001");
    // Enter in any box of the identity card rewrites both its dates.
    f.sekmeler()->setCurrentIndex(3);
    f.kutu("txtNufus(4)")->setText("0102");
    f.kutu("txtNufus(15)")->setText("311201");
    f.kutu("txtNufus(3)")->setFocus();
    enter(f.kutu("txtNufus(3)"));
    EXPECT_EQ(f.kutu("txtNufus(4)")->text(), "01.02.");
    EXPECT_EQ(f.kutu("txtNufus(15)")->text(), "31.12.01");
    auto* ayrilma = f.findChild<forms::DateBox*>("txtAyrilmaTarihi");
    ayrilma->setFocus();
    ayrilma->setVbText("31.02.2005");
    f.kutu("w_ogr_adi")->setFocus();
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Geçerli bir tarih giriniz.");
    EXPECT_EQ(p_.last().title, "Dikkat!");
    EXPECT_EQ(ayrilma->vbText(), "__.__.____");
    // Commas in the amounts become points; not in the address lines.
    tus(f.kutu("txtKonaklik(9)"), "12,5");
    EXPECT_EQ(f.kutu("txtKonaklik(9)")->text(), "12.5");
    tus(f.kutu("txtKonaklik(8)"), "a,b");
    EXPECT_EQ(f.kutu("txtKonaklik(8)")->text(), "a,b");
    f.durum().temizlendi();
}

namespace {

// What a user types into a box of student `s`: numbers where the column holds
// a number, a date typed as digits, otherwise Turkish text (with an
// apostrophe) cut to what the box takes.
QString girilen(const QLineEdit* e, int s)
{
    const QString ad = e->objectName();
    static const QStringList sayilar = {"txtKonaklik(12)", "txtKonaklik(13)", "txtKonaklik(14)", "txtKonaklik(15)",
                                        "txtKonaklik(16)", "txtKonaklik(17)", "txtKonaklik(18)", "txtbirincidonem",
                                        "txtikincidonem", "txtucuncudonem", "txtdorduncudonem"};
    if (sayilar.contains(ad)) return QString::number(10 * s + int(sayilar.indexOf(ad)) + 1);
    if (ad == "txtKonaklik(9)") return QStringLiteral("%1.5").arg(s + 1);
    if (e->property("tarihKutusu").toBool()) return QStringLiteral("1%1%2").arg(s + 2).arg(ad.size() % 9 + 1, 2, 10, QChar('0')) + "2010";
    if (ad == "w_ogr_adi") return QStringList{"Ayşe", "Çağrı", "İlkgül"}.at(s);
    if (ad == "w_ogr_soyadi") return QStringList{"O'Neil", "Öztürk", "Şıvgın"}.at(s);
    QString t = QStringLiteral("%1 ğüşiöç İĞ'%2").arg(s).arg(ad);
    if (e->maxLength() < 100) t = t.left(e->maxLength());
    return t;
}

}  // namespace

TEST_F(OgrenciFormu, ThreeStudentsEnteredOnEveryTabComeBackAsEntered)
{
    QList<QMap<QString, QString>> girilenler;
    {
        Frm_Ogr_Giris f;
        for (int s = 0; s < 3; ++s) {
            const qint64 no = 101 + s;
            yaz(f.kutu("txtKonaklik_No"), QString::number(no));
            enter(f.kutu("txtKonaklik_No"));
            yaz(f.kutu("txtOkul_No"), QString::number(500 + s));
            for (QWidget* w : KayitKontrolleri(&f)) {
                const QString ad = w->objectName();
                if (ad.startsWith("txtKonaklik_No") || ad == "txtOkul_No" || ad == "txtOgr_Okul_No" ||
                    ad == "txtyatak2" || ad.startsWith("Cmb_Oda_Bilgileri") || ad == "Cmb_Okul" ||
                    ad == "w_ogr_bolumu" || ad == "w_ogr_alani" || ad.startsWith("txtAyrilma"))
                    continue;
                if (auto* e = qobject_cast<QLineEdit*>(w)) {
                    yaz(e, girilen(e, s));
                    if (e->property("tarihKutusu").toBool()) enter(e);
                } else if (auto* c = qobject_cast<QComboBox*>(w)) {
                    if (c->isEditable()) {
                        c->lineEdit()->clear();
                        tus(c->lineEdit(), QStringLiteral("%1 Çiğdem'%2").arg(s).arg(ad.left(6)));
                    } else {
                        sec(c, (s + 1) % c->count());
                    }
                } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
                    if ((s + int(ad.size())) % 2) k->click();
                } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
                    if ((ad == "w_ogr_nufus_cinsiyetk" && s != 1) || (ad == "w_ogr_nufus_medeni_halie" && s == 2))
                        r->click();
                } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
                    p->setPlainText(QStringLiteral("Öğrenci %1 için düşünceler;\nikinci satır 'tırnak'").arg(s));
                }
            }
            sec(f.liste("Cmb_Okul"), 0);
            sec(f.liste("w_ogr_bolumu"), 1);
            sec(f.liste("w_ogr_alani"), 1);
            sec(f.liste("Cmb_Oda_Bilgileri(0)"), 0);
            sec(f.liste("Cmb_Oda_Bilgileri(1)"), 1);
            sec(f.liste("Cmb_Oda_Bilgileri(2)"), 1);
            ASSERT_EQ(f.liste("Cmb_Oda_Bilgileri(3)")->count(), 4 - s);
            sec(f.liste("Cmb_Oda_Bilgileri(3)"), 0);
            sec(f.liste("Cmb_Oda_Bilgileri(4)"), 0);
            EXPECT_EQ(f.kutu("w_ogr_kayit_tarih")->text().size(), 10);
            EXPECT_TRUE(f.dugme("Cmd_Kayit")->isEnabled());
            ASSERT_TRUE(f.kaydet()) << (p_.count() ? p_.last().text.toStdString() : std::string());
            EXPECT_EQ(f.gecerliOgrenci(), no);
            girilenler << gorunen(f);
        }
        EXPECT_EQ(p_.count(), 0);
    }
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=101"), "O'Neil");
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=103"), "3");

    // A form opened anew shows each student as entered, on every tab.
    Frm_Ogr_Giris g;
    for (int s = 2; s >= 0; --s) {
        ASSERT_TRUE(g.gosterNo(101 + s));
        const QMap<QString, QString> gosterilen = gorunen(g);
        for (auto it = girilenler.at(s).cbegin(); it != girilenler.at(s).cend(); ++it)
            if (it.key() != "txtyatak2") {  // hidden without the marker file
                EXPECT_EQ(gosterilen.value(it.key()), it.value()) << "student " << s << ", " << it.key().toStdString();
            }
        EXPECT_FALSE(g.dugme("Cmd_Kayit")->isEnabled());
        EXPECT_EQ(g.gecerliOgrenci(), 101 + s);
    }
    for (int i : {0, 3, 4}) {
        g.sekmeler()->setCurrentIndex(i);
        resim(g, QStringLiteral("Frm_Ogr_Giris_ogrenci_%1").arg(i));
    }
    // Saved again untouched, nothing changes.
    const QString once = alan(yil_, "SELECT Ogr_Dusunceler FROM OgrenciGenel WHERE Ogr_Konaklik_No=101");
    g.degisiklikYapildi();
    ASSERT_TRUE(g.kaydet());
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Dusunceler FROM OgrenciGenel WHERE Ogr_Konaklik_No=101"), once);
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(OgrenciFormu, LeavingAChangedRecordByExitAsksAndYesSaves)
{
    ogrenciEkle(yil_, 21, 321, "Emre", "Kaya");
    for (testsupport::Kapanis k : testsupport::kKapanislar) {
        p_.clear();
        Frm_Ogr_Giris f;
        f.show();
        ASSERT_TRUE(f.gosterNo(21));
        yaz(f.kutu("w_ogr_sinif"), "12-D");
        p_.answerMessage(sys::vbYes);
        testsupport::EkraniKapat(f, f.dugme("cmdCikis"), k);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(testsupport::SoruSayisi(p_, kSoru), 1);
        EXPECT_EQ(alan(yil_, "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=21"), "12-D");
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Sinif='9-A' WHERE Ogr_Konaklik_No=21");
    }
    // Unchanged: no question.
    p_.clear();
    Frm_Ogr_Giris f;
    f.show();
    ASSERT_TRUE(f.gosterNo(21));
    f.dugme("cmdCikis")->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(p_.count(), 0);
}

// Every tab walked with Enter from its first box: every box of the tab is
// reached once, top to bottom (a column, then the next one to its right; a
// line of ticks left to right; a set of options once), the tab stays until
// its last box, and Enter there shows the next tab with the focus in its
// first box (the items tab, a list only, is passed).
TEST_F(OgrenciFormu, EnterWalksEveryTabTopToBottomAndLeavesItFromItsLastBox)
{
    Frm_Ogr_Giris f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    struct Sekme {
        int sayfa;
        const char* ilk;
        const char* son;
        int sonraki;          // -1: the last tab
        const char* sonrakiIlk;
    };
    const Sekme sekmeler[] = {
        {0, "Cmb_OgrenciTuru", "txtEvciTelNo", 1, "txtSaglik(0)"},
        {1, "txtSaglik(0)", "txtSaglik(11)", 2, "txtOgr_Adres(0)"},
        {2, "txtOgr_Adres(0)", "cmbDPYHakKazanmaSekli", 3, "txtNufus(0)"},
        {3, "txtNufus(0)", "txtNufus(15)", 4, "txtVeli_Bilgisi(0)"},
        {4, "txtVeli_Bilgisi(0)", "txtVeli_Bilgisi(7)", 5, "txtAnne_Bilgisi(0)"},
        {5, "txtAnne_Bilgisi(0)", "cmbAnneSag", 6, "txtBaba_Bilgisi(0)"},
        {6, "txtBaba_Bilgisi(0)", "cmbMaddiDurum", 7, "cmb_geldigiokul"},
        {7, "cmb_geldigiokul", "w_ogr_gittigi_sayi", 9, "txtDusunceler"},
    };
    const auto kutuMu = [](QWidget* w) {
        return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) ||
               qobject_cast<QRadioButton*>(w) || qobject_cast<QPlainTextEdit*>(w);
    };
    for (const Sekme& s : sekmeler) {
        SCOPED_TRACE(f.sekmeler()->tabText(s.sayfa).toStdString());
        QWidget* sayfa = f.sekmeler()->widget(s.sayfa);
        f.sekmeler()->setCurrentIndex(s.sayfa);
        QWidget* ilk = f.findChild<QWidget*>(QString::fromLatin1(s.ilk));
        ASSERT_NE(ilk, nullptr);
        ilk->setFocus();
        QCoreApplication::processEvents();
        // The boxes of the tab, as the user sees them; a set of options is
        // one stop (at its chosen option), its arrows choose in it.
        QSet<QWidget*> kutular;
        for (QWidget* w : KayitKontrolleri(&f)) {
            auto* r = qobject_cast<QRadioButton*>(w);
            if (r && !r->isChecked())
                continue;
            if (sayfa->isAncestorOf(w) && kutuMu(w) && w->isVisible() && w->isEnabled())
                kutular.insert(w);
        }
        QList<QWidget*> gezilen{QApplication::focusWidget()};
        for (int i = 0; i < 60 && f.sekmeler()->currentIndex() == s.sayfa; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            if (f.sekmeler()->currentIndex() == s.sayfa)
                gezilen << QApplication::focusWidget();
        }
        ASSERT_EQ(f.sekmeler()->currentIndex(), s.sonraki);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(s.sonrakiIlk));
        EXPECT_EQ(gezilen.last()->objectName(), QString::fromLatin1(s.son));
        for (QWidget* w : kutular)
            EXPECT_TRUE(gezilen.contains(w)) << "not reached: " << w->objectName().toStdString();
        EXPECT_EQ(gezilen.size(), kutular.size()) << "no box twice";
        // Never back up or to the left: down a column (or to the next line of
        // a group), right along a line, or up only into a column to the right.
        for (int i = 1; i < gezilen.size(); ++i) {
            const QPoint a = gezilen[i - 1]->mapTo(sayfa, QPoint(0, 0));
            const QPoint b = gezilen[i]->mapTo(sayfa, QPoint(0, 0));
            const bool asagi = b.y() > a.y();
            const bool saga = b.x() > a.x();
            EXPECT_TRUE(asagi || saga) << gezilen[i - 1]->objectName().toStdString() << " -> "
                                       << gezilen[i]->objectName().toStdString();
        }
    }
    // A key on the tab of the items page goes on to the remarks.
    f.sekmeler()->setCurrentIndex(8);
    f.sekmeler()->tabBar()->setFocus();
    QTest::keyClick(f.sekmeler()->tabBar(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.sekmeler()->currentIndex(), 9);
    // Elsewhere Enter stays on its page.
    f.sekmeler()->setCurrentIndex(1);
    f.kutu("txtSaglik(3)")->setFocus();
    enter(f.kutu("txtSaglik(3)"));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.sekmeler()->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), f.kutu("txtSaglik(4)"));
}

// A new student typed in with Enter: after "TC Kimlik No" Enter goes on to
// the boarding fields, on the tab shown, never onto "Fotoğraf Al" (whose next
// Enter would open the file window); Tab still reaches the photo's button.
TEST_F(OgrenciFormu, EnterAfterTheIdentityGoesOnToTheBoardingFieldsPastThePhoto)
{
    Frm_Ogr_Giris f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QLineEdit* no = f.kutu("txtKonaklik_No");
    no->setFocus();
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(testsupport::klavyeyleBas(QStringLiteral("5\n105\n9-A\nAli\nVeli\n\n\n\n")));
    ASSERT_EQ(QApplication::focusWidget(), f.kutu("txttckimlikno"));
    auto* foto = f.findChild<QPushButton*>(QStringLiteral("cmd_foto"));
    ASSERT_NE(foto, nullptr);
    ASSERT_TRUE(foto->isVisible());
    ASSERT_NO_FATAL_FAILURE(testsupport::klavyeyleBas(QStringLiteral("12345678901\n")));
    EXPECT_EQ(f.sekmeler()->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), f.liste("Cmb_OgrenciTuru"))
        << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "none");
    EXPECT_EQ(f.kutu("txttckimlikno")->text(), QStringLiteral("12345678901"));
    EXPECT_EQ(p_.count(), 0);
    // Tab from the same box goes to the photo's button, as it did.
    f.kutu("txttckimlikno")->setFocus();
    QCoreApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(testsupport::klavyeyleBas(QStringLiteral("\t")));
    EXPECT_EQ(QApplication::focusWidget(), foto);
}

// The place lists are chosen from with the arrows while closed, each choice
// filling the list below it; Enter goes on to that list.
TEST_F(OgrenciFormu, ClosedPlaceListsChooseWithTheArrows)
{
    Frm_Ogr_Giris f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    yaz(f.kutu("txtKonaklik_No"), "5");
    enter(f.kutu("txtKonaklik_No"));
    QCoreApplication::processEvents();
    f.sekmeler()->setCurrentIndex(0);
    const char* listeler[] = {"Cmb_Oda_Bilgileri(0)", "Cmb_Oda_Bilgileri(1)", "Cmb_Oda_Bilgileri(2)"};
    const char* secilen[] = {"A", "1", "101"};
    f.liste(listeler[0])->setFocus();
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(listeler[i]);
        QComboBox* c = f.liste(listeler[i]);
        ASSERT_EQ(QApplication::focusWidget(), c);
        QTest::keyClick(c, Qt::Key_Down);
        QCoreApplication::processEvents();
        EXPECT_FALSE(c->view()->isVisible());
        EXPECT_EQ(c->currentText().trimmed(), QString::fromLatin1(secilen[i]));
        EXPECT_EQ(QApplication::focusWidget(), c);  // the arrow chose, it did not move on
        enter(c);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(QApplication::focusWidget(), f.liste("Cmb_Oda_Bilgileri(3)"));
    // Up goes back to the empty choice.
    QComboBox* oda = f.liste("Cmb_Oda_Bilgileri(2)");
    oda->setFocus();
    QTest::keyClick(oda, Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(oda->currentText().trimmed(), QString());
    EXPECT_EQ(p_.count(), 0);
}

// A boarding number that is no whole number is refused, by Enter, by leaving
// the box or by a record command: the focus stays on (comes back to) its box,
// its text selected, so that the corrected number is typed there and not
// into the school number.
TEST_F(OgrenciFormu, ARefusedBoardingNumberKeepsTheFocusInItsBox)
{
    Frm_Ogr_Giris f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QLineEdit* no = f.kutu("txtKonaklik_No");
    const std::pair<const char*, std::function<void()>> yollar[] = {
        {"Enter", [&] { enter(no); }},
        {"Tab", [&] { QTest::keyClick(no, Qt::Key_Tab); }},
        {"Sonraki", [&] { f.dugme("Cmd_Sonraki")->click(); }},
    };
    for (const auto& [ne, yap] : yollar) {
        SCOPED_TRACE(ne);
        p_.clear();
        no->setFocus();
        yaz(no, "12a");
        yap();
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text, "Konaklik Numarasına Tamsayı Bir Değer Giriniz ...");
        EXPECT_EQ(QApplication::focusWidget(), no);
        tus(QApplication::focusWidget(), "12");
        EXPECT_EQ(no->text(), "12");
        EXPECT_EQ(f.kutu("txtOkul_No")->text(), "");
    }
}

// A save by its button, clicked, pressed by Space or by its access key from
// a box: the button goes grey and the keyboard goes to the boarding number,
// its number selected, where the clerk goes on with the next student: the
// next number typed replaces the saved one (never "1" then "2" making 12,
// another student the next keys would change), and Enter shows him.
TEST_F(OgrenciFormu, AfterASaveByItsButtonTheClerkGoesOnInTheBoardingNumber)
{
    ogrenciEkle(yil_, 1, 301, "Ali", "Çınar");
    ogrenciEkle(yil_, 2, 302, "Mehmet", "Kaya");
    ogrenciEkle(yil_, 12, 312, "Şeyma", "Yıldız");
    Frm_Ogr_Giris f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QLineEdit* no = f.kutu("txtKonaklik_No");
    QPushButton* kayit = f.dugme("Cmd_Kayit");
    const std::pair<const char*, std::function<void()>> yollar[] = {
        {"click", [&] { QTest::mouseClick(kayit, Qt::LeftButton); }},
        {"Space on the button", [&] {
             kayit->setFocus(Qt::TabFocusReason);
             QTest::keyClick(kayit, Qt::Key_Space);
         }},
        {"its access key from the box", [&] {
             const QChar harf = forms::accessLetter(kayit->text());
             ASSERT_FALSE(harf.isNull());
             QTest::keyClick(QApplication::focusWidget(), harf.toLower().toLatin1(), Qt::AltModifier);
         }},
    };
    int n = 0;
    for (const auto& [ne, yap] : yollar) {
        SCOPED_TRACE(ne);
        yaz(no, "1");
        enter(no);
        QCoreApplication::processEvents();
        ASSERT_EQ(f.kutu("w_ogr_adi")->text(), QStringLiteral("Ali"));
        QLineEdit* soyad = f.kutu("w_ogr_soyadi");
        soyad->setFocus();
        soyad->end(false);
        tus(soyad, "k");
        ASSERT_TRUE(kayit->isEnabled());
        yap();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !kayit->isEnabled(); }, 1000));
        ++n;
        EXPECT_EQ(alan(yil_, "SELECT Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=1"),
                  QStringLiteral("Çınar") + QString(n, u'k'));
        EXPECT_EQ(QApplication::focusWidget(), no)
            << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "none");
        EXPECT_EQ(no->selectedText(), QStringLiteral("1"));
        ASSERT_NO_FATAL_FAILURE(testsupport::klavyeyleBas(QStringLiteral("2\n")));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(no->text(), QStringLiteral("2"));
        EXPECT_EQ(f.kutu("w_ogr_adi")->text(), QStringLiteral("Mehmet"));
        EXPECT_FALSE(f.durum().degisti());
    }
    EXPECT_EQ(p_.count(), 0);
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=12"), QStringLiteral("Yıldız"));
}

// On a screen too small for the form its content scrolls; "Yeni Kayıt" puts
// the focus in the boarding number, which is scrolled into view.
TEST_F(OgrenciFormu, TheFocusedBoxIsScrolledIntoViewOnASmallScreen)
{
    Frm_Ogr_Giris f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* alan = f.findChild<QScrollArea*>(QStringLiteral("qt_fitScrollArea"));
    if (!alan) GTEST_SKIP() << "the form fits this screen";
    // A window smaller still, so that the boarding number scrolls out of sight.
    f.resize(f.width() - 100, f.height() - 200);
    QCoreApplication::processEvents();
    alan->verticalScrollBar()->setValue(alan->verticalScrollBar()->maximum());
    alan->horizontalScrollBar()->setValue(alan->horizontalScrollBar()->maximum());
    QLineEdit* no = f.kutu("txtKonaklik_No");
    ASSERT_FALSE(alan->viewport()->rect().contains(QRect(no->mapTo(alan->viewport(), QPoint()), no->size())));
    f.dugme("Cmd_Yeni_Kayit")->setFocus();
    f.dugme("Cmd_Yeni_Kayit")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), no);
    EXPECT_TRUE(alan->viewport()->rect().contains(QRect(no->mapTo(alan->viewport(), QPoint()), no->size())));
}

// The navigation buttons on a screen of 1024×768 (a task bar of 40 lines
// off, the window's frame round it): they lie in the part of the form shown
// without scrolling, each as large as its caption needs, so that "<< Önceki"
// is drawn whole, with its "Ö"; its own key, Alt+N, shows the student before.
TEST_F(OgrenciFormu, TheNavigationButtonsShowWholeWithoutScrollingAndTakeTheirKeys)
{
    ogrenciEkle(yil_, 1, 301, "Ali", "Çınar");
    ogrenciEkle(yil_, 2, 302, "Mehmet", "Kaya");
    Frm_Ogr_Giris f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QWidget* icerik = f.findChild<QWidget*>(QStringLiteral("qt_fitContent"));
    if (!icerik) icerik = &f;
    const int cubuk = 18;  // a scroll bar
    const QRect gorunen(0, 0, 1024 - 8 - cubuk, 768 - 40 - 34 - cubuk);
    const std::pair<const char*, const char*> dugmeler[] = {{"Cmd_Baslangic", "¦¦<  &Başlangıç"},
                                                            {"Cmd_Onceki", "<< Ö&nceki"},
                                                            {"Cmd_Sonraki", " Sonrak&i >>"},
                                                            {"Cmd_Bitis", "Bi&tiş     >¦¦"}};
    for (const auto& [ad, baslik] : dugmeler) {
        SCOPED_TRACE(ad);
        QPushButton* b = f.dugme(ad);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(baslik));
        EXPECT_TRUE(b->isVisible());
        const QRect yer(b->mapTo(icerik, QPoint(0, 0)), b->size());
        EXPECT_TRUE(gorunen.contains(yer)) << yer.x() << "," << yer.y() << " " << yer.width() << "x" << yer.height();
        EXPECT_GE(b->width(), b->sizeHint().width());
        EXPECT_GE(b->height(), b->sizeHint().height());
        // One button of the window on its key (a panel's buttons hold keys
        // of their own, only while it is shown).
        const QChar tus = forms::accessKeyOf(forms::accessLetter(b->text()));
        const auto paneldedir = [&f](const QWidget* w) {
            for (const QWidget* p = w; p && p != &f; p = p->parentWidget())
                if (forms::isPanel(p)) return true;
            return false;
        };
        int ayni = 0;
        for (QAbstractButton* o : f.findChildren<QAbstractButton*>())
            ayni += !paneldedir(o) && !forms::accessLetter(o->text()).isNull()
                    && forms::accessKeyOf(forms::accessLetter(o->text())) == tus;
        EXPECT_EQ(ayni, 1) << qPrintable(QString(tus));
    }
    EXPECT_EQ(forms::accessLetter(f.dugme("Cmd_Onceki")->text()), QChar(u'N'));

    QLineEdit* no = f.kutu("txtKonaklik_No");
    ASSERT_NO_FATAL_FAILURE(testsupport::klavyeyleYaz(no, QStringLiteral("2")));
    ASSERT_NO_FATAL_FAILURE(testsupport::klavyeyleBas(QStringLiteral("\n")));
    ASSERT_EQ(f.kutu("w_ogr_adi")->text(), QStringLiteral("Mehmet"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.kutu("w_ogr_adi")->text() == QStringLiteral("Ali"); }, 2000));
    EXPECT_EQ(no->text(), QStringLiteral("1"));
}
