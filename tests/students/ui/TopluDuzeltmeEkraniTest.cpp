// The bulk correction screen and the study-hall chooser as a user drives
// them: listing, ticks, the place cascade, the school picked or typed, the
// three-state boxes, the closing question under the write right of P4; the
// chooser opened from the seating screen's add buttons and its students
// seated there.

#include "students/ui/Frm_TOgr_Lst_Formu.h"
#include "students/ui/Frm_Toplu_Bilgi_Duzeltme.h"

#include "common/EkranAcici.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "rooms/EtutYerleri.h"
#include "rooms/Frm_etudyerleri.h"
#include "students/TopluDuzeltme.h"
#include "tests/students/EkranResmi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/OgrenciUretici.h"
#include "tests/support/EkranKapatma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace students;

namespace {

class TopluDuzeltmeEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        okul(yil_, 1, QStringLiteral("Atatürk Lisesi"));
        okul(yil_, 2, QStringLiteral("İnönü Lisesi"));
        oda(yil_, "A", "1", "101", "Y", 4, 4, 1);
        oda(yil_, "A", "2", "201", "Y", 4, 4, 1);
        oda(yil_, "A", "2", "E1", "E", 6, 0, 0);
        oda(yil_, "A", "2", "E2", "E", 4, 0, 0);
        const char* adlar[] = {"Ali", "Can", "Ömer", "Emre", "Veli"};
        const char* siniflar[] = {"9-A", "9-A", "9-a", "10-B", "O'B"};
        for (qint64 no = 1; no <= 5; ++no) {
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                         "Ogr_Nufus_Cinsiyet, Ogr_Yemek, Ogr_Il) VALUES (?,?,?,'Kaya',?,'E','1','Sivas')",
                         {no, 100 + no, QString::fromUtf8(adlar[no - 1]), QString::fromUtf8(siniflar[no - 1])},
                         db::FailOnError);
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No, A_Ogr_Bina_No, A_Ogr_Kat_No, "
                         "A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Evci) VALUES (?,1,'A','1','101',?,'1')",
                         {no, QString::number(no)}, db::FailOnError);
        }
        hak("1");
    }
    void hak(const char* deger) { core::oturum().YazmaYetkileri.insert(QStringLiteral("P4"), QString::fromLatin1(deger)); }
    template <class T> static T* k(const Frm_Toplu_Bilgi_Duzeltme& f, const char* ad)
    {
        T* w = f.kontrol<T>(QString::fromLatin1(ad));
        EXPECT_NE(w, nullptr) << ad;
        return w;
    }
    static void sec(QComboBox* c, const QString& oge)
    {
        const int i = c->findText(oge);
        ASSERT_GE(i, 0) << qPrintable(oge);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }

    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(TopluDuzeltmeEkrani, OpensWithListsFilledAndEveryFieldLeavingItsColumn)
{
    Frm_Toplu_Bilgi_Duzeltme f;
    EXPECT_EQ(f.windowTitle(), "Toplu Bilgi İşleme");
    EXPECT_TRUE(k<QRadioButton>(f, "Opt_Konaklik_No")->isChecked());
    EXPECT_EQ(k<QLineEdit>(f, "txt_bitis")->maxLength(), 6);
    EXPECT_EQ(k<QLineEdit>(f, "txt_baslangic")->maxLength(), 20);
    EXPECT_EQ(k<QComboBox>(f, "Cmb_Okul_Adi")->count(), 2);
    EXPECT_EQ(k<QComboBox>(f, "cmb_Sehir")->itemText(0), QString(6, u' '));
    EXPECT_EQ(k<QComboBox>(f, "cmb_Sehir")->itemText(1), "Sivas");
    EXPECT_EQ(k<QComboBox>(f, "cmb_Veli_Meslegi")->count(), 0);   // no blank item, nothing stored
    EXPECT_EQ(k<QCheckBox>(f, "Chk_Evci")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(k<QCheckBox>(f, "Chk_Dersane")->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.Spr_Ogrenci().maxRows(), 0);
    // Ticked students and nothing filled: the save leaves every column.
    f.Cmd_Goster_Click();
    ASSERT_EQ(f.Spr_Ogrenci().maxRows(), 5);
    f.Cmd_Isaret_Click();
    EXPECT_EQ(f.Cmd_Isaret()->text(), " &Tümü İşaretsiz");
    ASSERT_TRUE(f.KayitTus_Click());
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Yemek='1' AND Ogr_Il='Sivas'"), 5);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Evci='1' AND A_Ogr_Yatak_No IS NOT NULL"), 5);
    EXPECT_TRUE(p_.records().isEmpty());
}

TEST_F(TopluDuzeltmeEkrani, CorrectsTickedStudentsThroughTheControls)
{
    Frm_Toplu_Bilgi_Duzeltme f;
    k<QRadioButton>(f, "Opt_Adi")->setChecked(true);
    k<QLineEdit>(f, "txt_baslangic")->setText("B");
    f.Cmd_Goster_Click();
    grid::Grid& g = f.Spr_Ogrenci();
    ASSERT_EQ(g.maxRows(), 4);   // Can, Ömer, Emre, Veli
    g.click(1, 1);   // on the tick box
    g.click(3, 2);   // elsewhere on the row
    g.click(1, 3);
    g.click(1, 3);   // and off again
    EXPECT_TRUE(f.DegisiklikVar());

    // The cascade: a building lists its floors, a floor its dormitory rooms.
    sec(k<QComboBox>(f, "Cmb_Bina_No"), "A");
    EXPECT_EQ(k<QComboBox>(f, "Cmb_Kat_No")->count(), 2);
    sec(k<QComboBox>(f, "Cmb_Kat_No"), "2");
    EXPECT_EQ(k<QComboBox>(f, "Cmb_Oda_No")->count(), 1);   // 201; the study halls are not offered
    sec(k<QComboBox>(f, "Cmb_Oda_No"), "201");
    // The school picked sets its number; typing over it clears it again.
    QComboBox* okul = k<QComboBox>(f, "Cmb_Okul_Adi");
    sec(okul, "İnönü Lisesi");
    EXPECT_EQ(k<QLineEdit>(f, "txtOkul_No")->text(), "2");
    okul->setEditText("inönü lisesi");
    EXPECT_EQ(k<QLineEdit>(f, "txtOkul_No")->text(), "");
    k<QCheckBox>(f, "Chk_Yemek")->setCheckState(Qt::Unchecked);
    k<QCheckBox>(f, "Chk_Evci")->setCheckState(Qt::Checked);
    sec(k<QComboBox>(f, "Cmb_OgrenciTuru"), "Gündüzlü");
    k<QLineEdit>(f, "txtKacinci_Yil")->setText("3");

    p_.answerMessage(sys::vbOK);   // the end message about the beds
    ASSERT_TRUE(f.KayitTus_Click());
    EXPECT_FALSE(f.DegisiklikVar());
    EXPECT_TRUE(p_.last().text.contains("Odası değişen 2 öğrencinin")) << qPrintable(p_.last().text);
    // Can and Ömer (by name order of the listing: boarding numbers 2 and 3).
    for (qint64 no : {2, 3}) {
        EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Oda_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no}), "201");
        EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Okul_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no}), "2");
        EXPECT_EQ(alan(yil_, "SELECT Ogr_Yemek FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no}), "0");
        EXPECT_EQ(alan(yil_, "SELECT Ogr_Turu FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no}), "3");
        EXPECT_EQ(sayi(yil_, "SELECT A_Ogr_Kaldigi_Yil FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no}), 3);
    }
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Yemek FROM OgrenciGenel WHERE Ogr_Konaklik_No=4"), "1");
    // The values stay on the pages for another group.
    EXPECT_EQ(k<QLineEdit>(f, "txtKacinci_Yil")->text(), "3");
}

TEST_F(TopluDuzeltmeEkrani, BadInputIsRefusedByNameAndKeepsEverything)
{
    Frm_Toplu_Bilgi_Duzeltme f;
    k<QLineEdit>(f, "txt_bitis")->setText("4x");
    p_.answerMessage(sys::vbOK);
    f.Cmd_Goster_Click();
    EXPECT_EQ(p_.last().text, "Öğr. Bitiş yalnız rakamlardan oluşmalıdır.");
    EXPECT_EQ(f.Spr_Ogrenci().maxRows(), 0);
    k<QLineEdit>(f, "txt_bitis")->clear();
    f.Cmd_Goster_Click();
    f.Spr_Ogrenci().click(1, 1);
    k<QComboBox>(f, "Cmb_Okul_Adi")->setEditText("Yok'un Okulu");
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(f.KayitTus_Click());
    EXPECT_TRUE(p_.last().text.contains("\"Yok'un Okulu\" adlı bir okul kayıtlı değil")) << qPrintable(p_.last().text);
    EXPECT_TRUE(f.hasUnsavedChanges());
    EXPECT_EQ(k<QComboBox>(f, "Cmb_Okul_Adi")->currentText(), "Yok'un Okulu");
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Okul_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1"), "1");
}

// Closing: nothing ticked closes at once; a tick asks, Cancel stays, No
// closes; without the write right Yes refuses and the screen still closes.
TEST_F(TopluDuzeltmeEkrani, ClosingAsksOnlyWithTickedStudents)
{
    {
        Frm_Toplu_Bilgi_Duzeltme f;
        f.show();
        k<QLineEdit>(f, "w_ogr_semt")->setText("Merkez");
        testsupport::EkraniKapat(f, k<QPushButton>(f, "Cmd_Cikis"), testsupport::Kapanis::Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(p_.records().isEmpty());
    }
    {
        Frm_Toplu_Bilgi_Duzeltme f;
        f.show();
        f.Cmd_Goster_Click();
        f.Spr_Ogrenci().click(1, 2);
        p_.answerMessage(sys::vbCancel);
        testsupport::EkraniKapat(f, k<QPushButton>(f, "Cmd_Cikis"), testsupport::Kapanis::Cikis);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(p_.last().text, "Bilgilerinizi KAYDETMEK istiyor musunuz?");
        hak("0");
        k<QCheckBox>(f, "Chk_Yemek")->setCheckState(Qt::Unchecked);
        p_.answerMessage(sys::vbYes);
        p_.answerMessage(sys::vbOK);
        testsupport::EkraniKapat(f, k<QPushButton>(f, "Cmd_Cikis"), testsupport::Kapanis::Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(alan(yil_, "SELECT Ogr_Yemek FROM OgrenciGenel WHERE Ogr_Konaklik_No=2"), "1");
    }
}

// The chooser as the seating screen opens it: through the add button of a
// pane, with the students already seated on the left, and its transfer
// seated in the free seats of that pane.
class OgrenciSeciciEkrani : public TopluDuzeltmeEkrani {
protected:
    void SetUp() override
    {
        TopluDuzeltmeEkrani::SetUp();
        core::oturum().YazmaYetkileri.insert(QStringLiteral("G4"), QStringLiteral("1"));
        yil_.execute("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira) "
                     "VALUES ('A','2','E1',1,1)",
                     {}, db::FailOnError);
    }
    void TearDown() override
    {
        common::EkranAciciyiKur({});
        TopluDuzeltmeEkrani::TearDown();
    }
};

TEST_F(OgrenciSeciciEkrani, ClassesStudentsAndTicks)
{
    Frm_TOgr_Lst_Formu f({{QStringLiteral("oturanlar"), QVariantList{2}}});
    EXPECT_EQ(f.windowTitle(), "Öğrenci Liste Formu");
    grid::Grid& s = f.SprSiniflar();
    grid::Grid& o = f.SprOgrenciler();
    // "", 10-B, 9-A (one row for 9-A and 9-a), O'B
    ASSERT_EQ(s.maxRows(), 4);
    f.cmdSiniflariSec()->click();   // ticks every class, lists nobody yet
    EXPECT_EQ(o.maxRows(), 0);
    EXPECT_EQ(f.cmdSiniflariSec()->text(), "Tümünü Seçme");
    f.cmdSiniflariSec()->click();
    int dokuzA = 0, tirnak = 0;
    for (int r = 1; r <= s.maxRows(); ++r) {
        if (s.text(r, 2) == "9-A") dokuzA = r;
        if (s.text(r, 2) == "O'B") tirnak = r;
    }
    ASSERT_GT(dokuzA, 0);
    s.click(1, dokuzA);   // the tick box: the students follow
    ASSERT_EQ(o.maxRows(), 3);
    EXPECT_EQ(o.text(2, 1), "1");   // 2 sits in the first pane already
    EXPECT_EQ(o.text(1, 1), "0");
    s.click(1, tirnak);   // a quote in the class is no problem
    EXPECT_EQ(o.maxRows(), 4);
    s.click(2, tirnak);   // a click beside the box switches the tick without reloading
    EXPECT_EQ(s.text(tirnak, 1), "0");
    EXPECT_EQ(o.maxRows(), 4);
    o.click(4, 0);   // header: by first name, ascending every time
    EXPECT_EQ(o.text(1, 4), "Ali");
    o.click(4, 0);
    EXPECT_EQ(o.text(1, 4), "Ali");
    f.cmdKapat()->click();
    EXPECT_TRUE(f.sonuc().isEmpty());
}

TEST_F(OgrenciSeciciEkrani, SeatsTheChosenStudentsInThePaneThatOpenedIt)
{
    int acilis = 0;
    QVariantMap girdiler;
    common::EkranAciciyiKur([&](const QString& ekran, QWidget* sahip, const QVariantMap& g) {
        EXPECT_EQ(ekran, "Frm_TOgr_Lst_Formu");
        ++acilis;
        girdiler = g;
        // What the user does in the chooser: tick 9-A, tick all, transfer.
        Frm_TOgr_Lst_Formu f(g, sahip);
        grid::Grid& s = f.SprSiniflar();
        for (int r = 1; r <= s.maxRows(); ++r)
            if (s.text(r, 2) == "9-A") s.click(1, r);
        f.cmdOgrencileriSec()->click();
        f.cmdAktar()->click();
        return f.sonuc();
    });
    rooms::Frm_etudyerleri e;
    grid::Grid& sag = e.siralar(rooms::kSagBolme);
    ASSERT_EQ(sag.text(1, rooms::kEsNo), "1");
    // The left pane shows a study hall rather than the students without a seat.
    for (int r = 1; r <= e.odaListesi(rooms::kSolBolme).maxRows(); ++r)
        if (e.odaListesi(rooms::kSolBolme).text(r, 1).contains("E2")) e.odaListesi(rooms::kSolBolme).setActiveCell(r, 1);
    ASSERT_EQ(e.siralar(rooms::kSolBolme).text(1, rooms::kEsNo).trimmed(), "");

    e.findChild<QPushButton*>(QStringLiteral("Cmd_F101"))->click();
    EXPECT_EQ(acilis, 1);
    EXPECT_TRUE(girdiler.value("hedefSag").toBool());
    // 1 sits there already; 2 and 3 (9-a) take the next free seats.
    EXPECT_EQ(sag.text(2, rooms::kEsNo), "2");
    EXPECT_EQ(sag.text(3, rooms::kEsNo), "3");
    EXPECT_EQ(sag.text(3, rooms::kEsAdi), "Ömer");
    EXPECT_EQ(sag.text(4, rooms::kEsNo).trimmed(), "");
    EXPECT_TRUE(e.hasUnsavedChanges());

    // From the first pane: the students seated on the left come up ticked
    // and are passed over; the others go to the first pane's free seats.
    e.findChild<QPushButton*>(QStringLiteral("Cmd_F10"))->click();
    EXPECT_EQ(acilis, 2);
    EXPECT_FALSE(girdiler.value("hedefSag").toBool());
    studenttest::EkranResmi(e, QStringLiteral("Frm_etudyerleri_secici"));
}

// With KONAKLIK_STUDENTS_SHOTS set: both screens on a year of 500 students,
// as pictures to look at.
TEST_F(OgrenciSeciciEkrani, PicturesWith500Students)
{
    if (!qEnvironmentVariableIsSet("KONAKLIK_STUDENTS_SHOTS"))
        GTEST_SKIP() << "pictures only on demand";
    yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
    yil_.execute("DELETE FROM OgrenciKonaklik", {}, db::FailOnError);
    yil_.execute("DELETE FROM Okul", {}, db::FailOnError);
    yil_.execute("DELETE FROM Oda", {}, db::FailOnError);
    yil_.execute("DELETE FROM EtutOgrencileri", {}, db::FailOnError);
    studenttest::ReferanslariUret(yil_);
    studenttest::UretimSecenekleri u;
    u.fotografGenislik = 0;
    u.devamsizlik = 0;
    u.zimmet = 0;
    QString hata;
    ASSERT_EQ(studenttest::OgrencileriUret(yil_, u, &hata).size(), 500) << qPrintable(hata);
    {
        Frm_Toplu_Bilgi_Duzeltme f;
        f.Cmd_Goster_Click();
        f.Cmd_Isaret_Click();
        k<QComboBox>(f, "Cmb_Okul_Adi")->setCurrentIndex(1);
        k<QCheckBox>(f, "Chk_Yemek")->setCheckState(Qt::Checked);
        studenttest::EkranResmi(f, QStringLiteral("Frm_Toplu_Bilgi_Duzeltme"));
        f.SSTab1()->setCurrentIndex(1);
        studenttest::EkranResmi(f, QStringLiteral("Frm_Toplu_Bilgi_Duzeltme_2"));
        f.hide();
    }
    Frm_TOgr_Lst_Formu c;
    c.SprSiniflar().click(1, 2);
    c.SprSiniflar().click(1, 3);
    studenttest::EkranResmi(c, QStringLiteral("Frm_TOgr_Lst_Formu"));
    c.hide();
}

}  // namespace
