// The bulk tools walked as a user would, each screen opened the way the menu
// opens it (its node's row, then the screen registry, modal): new students
// typed on the quick grid with a taken bed and a missing school, the stored
// ones found again; a correction refused for an unknown school and then
// saved; items handed to a class and seen again; the class moved. Each step
// reads what the user would see: the grids, the lists, the messages.
// With KONAKLIK_STUDENTS_SHOTS set the screens are saved there as pictures.

#include "app/DispatchTable.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "students/ui/Frm_Ogrenci_Hizli_Kayit.h"
#include "students/ui/Frm_Toplu_Bilgi_Duzeltme.h"
#include "students/ui/Frm_Zimmet_Islemleri.h"
#include "students/ui/OgrenciEkranlari.h"
#include "students/ui/frmtoplusinif.h"
#include "tests/students/EkranResmi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/ui/TopluGezinti.h"
#include "tests/support/EkranKapatma.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

class TopluAraclarGezintisi : public studenttest::TopluGezinti {
protected:
    void SetUp() override
    {
        TopluGezinti::SetUp();
        for (const char* d : {"G2", "P4", "G5", "G9"})
            core::oturum().YazmaYetkileri.insert(QString::fromLatin1(d), QStringLiteral("1"));
        core::oturum().MaxKalisYili = QStringLiteral("4");
        okul(yil_, 1, QStringLiteral("Atatürk Lisesi"));
        okul(yil_, 2, QStringLiteral("İnönü Lisesi"));
        oda(yil_, "A", "1", "101", "Y", 4, 4);
        oda(yil_, "A", "1", "102", "Y", 4, 4);
        const char* adlar[] = {"Ali", "Büşra", "Cem", "Çağrı", "Deniz", "Emre"};
        const char* soyadlar[] = {"Yıldız", "Öztürk", "Şahin", "Ünal", "Işık"};
        for (qint64 no = 1; no <= 30; ++no) {
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                         "Ogr_Nufus_Cinsiyet, Ogr_Yemek) VALUES (?,?,?,?,'9-A','E','1')",
                         {no, 1000 + no, QString::fromUtf8(adlar[no % 6]), QString::fromUtf8(soyadlar[no % 5])},
                         db::FailOnError);
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?,1)", {no},
                         db::FailOnError);
        }
        // Student 1 sleeps in bed 1 of room 101.
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Bina_No='A', A_Ogr_Kat_No='1', A_Ogr_Oda_No='101', "
                     "A_Ogr_Yatak_No='1', A_Ogr_Dolap_No='1' WHERE A_Ogr_Konaklik_No=1",
                     {}, db::FailOnError);
        yil_.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (7, 'Ayşe', 'Kaya')", {}, db::FailOnError);
    }

    static void yeniOgrenci(grid::Grid& g, int r, const QString& no, const QString& ad)
    {
        using K = students::Frm_Ogrenci_Hizli_Kayit;
        hucreYaz(g, r, K::kKonaklik, no);
        hucreYaz(g, r, K::kOkulNo, QStringLiteral("5") + no);
        hucreYaz(g, r, K::kAdi, ad);
        hucreYaz(g, r, K::kSoyadi, QStringLiteral("Güneş"));
        hucreYaz(g, r, K::kSinif, QStringLiteral("9-A"));
    }
};

TEST_F(TopluAraclarGezintisi, TheBulkToolsFromTheMenu)
{
    using K = students::Frm_Ogrenci_Hizli_Kayit;

    // Quick entry: four new students; the third is offered the bed the first
    // took (only the row just above is left out of the list), the fourth has
    // no school while there are two.
    dugumdenAc<K>(u"G2", [&](K& f) {
        grid::Grid& g = f.izgara();
        yeniOgrenci(g, 1, "501", QStringLiteral("Oğuz"));
        yerSec(g, 1, "101", "2");
        EXPECT_EQ(g.items(1, K::kYatak), (QStringList{"2", "3", "4"}));  // bed 1 is student 1's
        okulSec(g, 1, 0);
        f.ekleDugmesi()->click();
        yeniOgrenci(g, 2, "502", QStringLiteral("İpek"));
        yerSec(g, 2, "102", "1");
        okulSec(g, 2, 1);
        f.ekleDugmesi()->click();
        yeniOgrenci(g, 3, "503", QStringLiteral("Çınar"));
        yerSec(g, 3, "101", "2");
        okulSec(g, 3, 0);
        f.ekleDugmesi()->click();
        yeniOgrenci(g, 4, "504", QStringLiteral("Şeyma"));
        // Each row still shows the bed it was given.
        EXPECT_EQ((QStringList{g.text(1, K::kYatak), g.text(2, K::kYatak), g.text(3, K::kYatak)}),
                  (QStringList{"2", "1", "2"}));
        studenttest::EkranResmi(f, QStringLiteral("gezinti-hizli-kayit"));

        p_.answerMessage(sys::vbOK);
        f.kaydetDugmesi()->click();
        const QString m = sonMesaj();
        EXPECT_TRUE(m.startsWith(QStringLiteral("2 öğrenci kaydedildi."))) << qPrintable(m);
        EXPECT_TRUE(m.contains(QStringLiteral("3. satır (503 Çınar Güneş): 2 numaralı yatak (Bina: A, Kat: 1, Oda: 101) 1. satırdaki "
                                              "öğrenciye (501 Oğuz Güneş) de verilmiştir.")))
            << qPrintable(m);
        EXPECT_TRUE(m.contains(QStringLiteral("4. satır (504 Şeyma Güneş): Öğrencinin okul bilgisini boş geçemezsiniz."))) << qPrintable(m);
        // The refused rows stay as typed, still to be saved.
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.text(1, K::kKonaklik), "503");
        EXPECT_EQ(g.text(1, K::kYatak), "2");
        EXPECT_EQ(g.text(2, K::kAdi), QStringLiteral("Şeyma"));
        EXPECT_TRUE(f.hasUnsavedChanges());
        EXPECT_TRUE(f.kaydetDugmesi()->isEnabled());
        studenttest::EkranResmi(f, QStringLiteral("gezinti-hizli-kayit-ret"));

        // Closing asks; "Vazgeç" stays, "Hayır" closes without storing them.
        p_.answerMessage(sys::vbCancel);
        testsupport::EkraniKapat(f, f.cikisDugmesi(), testsupport::Kapanis::Cikis);
        EXPECT_TRUE(f.isVisible());
        p_.answerMessage(sys::vbNo);
        testsupport::EkraniKapat(f, f.cikisDugmesi(), testsupport::Kapanis::Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(testsupport::SoruSayisi(p_, QStringLiteral("Bilgiler kayıt edilsin mi?")), 2);
    });
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No IN (503, 504)"), 0);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No IN (501, 502)"), 2);
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Oda_No || '/' || A_Ogr_Yatak_No || '/' || A_Ogr_Okul_No FROM OgrenciKonaklik "
                         "WHERE A_Ogr_Konaklik_No=502"),
              "102/1/2");

    // Opened again: an empty grid; the stored number is recognised on Enter.
    dugumdenAc<K>(u"G2", [&](K& f) {
        grid::Grid& g = f.izgara();
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.text(1, K::kKonaklik), QString());
        hucreYaz(g, 1, K::kKonaklik, "501");
        g.key(13);
        EXPECT_EQ(sonMesaj(), QStringLiteral("Girilen Numarada Öğrenci Kayıtlı"));
        EXPECT_EQ(g.text(1, K::kKonaklik), QString());
        const int sorular = int(p_.records().size());
        testsupport::EkraniKapat(f, f.cikisDugmesi(), testsupport::Kapanis::Cikis);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(p_.records().size(), sorular);  // nothing typed: no question
    });

    // Bulk correction of the whole year: an unknown school is refused and
    // keeps every edit; the school typed as the user spells it is saved.
    using D = students::Frm_Toplu_Bilgi_Duzeltme;
    dugumdenAc<D>(u"P4", [&](D& f) {
        f.Cmd_Goster_Click();
        EXPECT_EQ(f.Spr_Ogrenci().maxRows(), 32);
        f.Cmd_Isaret_Click();
        auto* yemek = f.kontrol<QCheckBox>(QStringLiteral("Chk_Yemek"));
        auto* okul = f.kontrol<QComboBox>(QStringLiteral("Cmb_Okul_Adi"));
        ASSERT_TRUE(yemek && okul);
        yemek->setCheckState(Qt::Unchecked);
        okul->setEditText(QStringLiteral("Yok'un Lisesi"));
        p_.answerMessage(sys::vbOK);
        EXPECT_FALSE(f.KayitTus_Click());
        EXPECT_TRUE(sonMesaj().contains(QStringLiteral("\"Yok'un Lisesi\""))) << qPrintable(sonMesaj());
        EXPECT_TRUE(f.hasUnsavedChanges());
        EXPECT_EQ(yemek->checkState(), Qt::Unchecked);
        EXPECT_EQ(okul->currentText(), QStringLiteral("Yok'un Lisesi"));
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Yemek='0'"), 0);

        okul->setEditText(QStringLiteral("inönü lisesi"));
        studenttest::EkranResmi(f, QStringLiteral("gezinti-toplu-duzeltme"));
        EXPECT_TRUE(f.KayitTus_Click()) << qPrintable(sonMesaj());
        EXPECT_FALSE(f.hasUnsavedChanges());
        const int sorular = int(p_.records().size());
        testsupport::EkraniKapat(f, f.kontrol<QPushButton>(QStringLiteral("Cmd_Cikis")), testsupport::Kapanis::Cikis);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(p_.records().size(), sorular);
    });
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Yemek='0'"), 32);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Okul_No=2"), 32);
    // Student 1 kept his bed: the room was not touched.
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1"), "1");

    // Opened again, the stored school is offered and a tick asks on closing.
    dugumdenAc<D>(u"P4", [&](D& f) {
        f.Cmd_Goster_Click();
        EXPECT_EQ(f.Spr_Ogrenci().maxRows(), 32);
        f.Spr_Ogrenci().click(1, 1);
        p_.answerMessage(sys::vbNo);
        testsupport::EkraniKapat(f, f.kontrol<QPushButton>(QStringLiteral("Cmd_Cikis")), testsupport::Kapanis::Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(sonMesaj(), QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"));
    });

    // Items: a blanket and a key to three students on one date.
    using Z = students::Frm_Zimmet_Islemleri;
    int ogrenciSayisi = 0;
    dugumdenAc<Z>(u"G5", [&](Z& f) {
        grid::Grid& o = *f.Spr_Zimmet->grid();
        grid::Grid& m = *f.Spr_Malzeme->grid();
        ogrenciSayisi = o.maxRows();
        EXPECT_EQ(ogrenciSayisi, 32);
        f.Txt[0]->setText(QStringLiteral("7"));
        f.txtAldigi_Tarih->setVbText(QStringLiteral("14.09.2026"));
        m.setMaxRows(2);
        m.setText(1, 2, QStringLiteral("Battaniye"));
        m.setText(1, 3, QStringLiteral("1"));
        m.setText(2, 2, QStringLiteral("Dolap anahtarı"));
        for (int r : {1, 2}) m.setText(r, 1, QStringLiteral("1"));
        for (int r : {1, 2, 3}) o.setText(r, 1, QStringLiteral("1"));
        studenttest::EkranResmi(f, QStringLiteral("gezinti-zimmet"));
        f.KayitTus->click();
        EXPECT_EQ(sonMesaj(), QStringLiteral("Kayıt işlemi başarıyla tamamlandı."));
        EXPECT_FALSE(f.hasUnsavedChanges());
        f.close();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciZimmet"), 6);
    dugumdenAc<Z>(u"G5", [&](Z& f) {
        grid::Grid& o = *f.Spr_Zimmet->grid();
        int zimmetli = 0;
        for (int r = 1; r <= o.maxRows(); ++r) zimmetli += o.text(r, 6) == QStringLiteral("1");
        EXPECT_EQ(zimmetli, 3);
        f.close();
    });

    // The class moved: 9-A disappears from the class list, 10-A holds all.
    dugumdenAc<students::frmtoplusinif>(u"G9", [&](students::frmtoplusinif& f) {
        QComboBox* s = f.cmb_sinifno();
        s->setCurrentIndex(s->findText(QStringLiteral("9-A")));
        f.OgrenciTablosuDoldur();
        EXPECT_EQ(f.vaSpread2().maxRows(), 32);
        f.Command3_Click();
        f.txtsinif()->setText(QStringLiteral("10-A"));
        studenttest::EkranResmi(f, QStringLiteral("gezinti-toplu-sinif"));
        EXPECT_TRUE(f.cmd_kaydet_Click()) << qPrintable(sonMesaj());
        f.close();
    });
    dugumdenAc<students::frmtoplusinif>(u"G9", [&](students::frmtoplusinif& f) {
        QComboBox* s = f.cmb_sinifno();
        EXPECT_EQ(s->findText(QStringLiteral("9-A")), -1);
        s->setCurrentIndex(s->findText(QStringLiteral("10-A")));
        f.OgrenciTablosuDoldur();
        EXPECT_EQ(f.vaSpread2().maxRows(), 32);
        f.close();
    });
}

}  // namespace
