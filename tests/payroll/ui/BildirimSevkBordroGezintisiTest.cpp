// A walk through the identity notification, gendarmerie, referral, payment
// and payroll screens as a new user makes it, on a year of 500 boarding
// students of three schools, most with photos, 60 of them with aid. Every
// screen is driven by typing into its boxes and clicking its lists, grid
// ticks and buttons; every layout is made from what the screen holds. With
// KONAKLIK_BORDRO_GEZINTI set to a folder, every screen is saved there as a
// picture and every layout as a PDF, and what the screens answered is printed.

#include "tests/support/FotografSilme.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/Jandarma.h"
#include "documents/KimlikBildirimiRaporu.h"
#include "documents/ui/Frm_BarinanlaraAitKimlikBildirmeBelgesi.h"
#include "documents/ui/Lst_HastaSevk.h"
#include "documents/ui/frmjandarma.h"
#include "payroll/OgrenciBordrosu.h"
#include "payroll/OgrenciBordrosuRaporu.h"
#include "payroll/TopluOdeme.h"
#include "payroll/YeniBordroRaporu.h"
#include "payroll/ui/Frm_Ogr_Bordrosu.h"
#include "payroll/ui/frmTopluOdemeGirisi.h"
#include "payroll/ui/frmbordro2.h"
#include "payroll/ui/frmsinifbordrosu.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/GezintiYardimcilari.h"
#include "tests/payroll/ui/OnizlemeKapat.h"
#include "tests/support/KlavyeYazimi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

constexpr int kOgrenci = 500;

class BildirimSevkBordroGezintisi : public documentstest::GezintiFixture {
protected:
    BildirimSevkBordroGezintisi() : GezintiFixture("KONAKLIK_BORDRO_GEZINTI") {}
    void SetUp() override
    {
        GezintiFixture::SetUp();
        core::oturum().YazmaYetkileri[QStringLiteral("P9")] = QStringLiteral("1");
    }

    // 500 students of three schools with photos but twenty; every eighth
    // of the first 480 gets aid (60 students).
    void yil()
    {
        uretilmisYurt(yil_, kOgrenci, 120);
        for (const char* t :
             {"INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (3, 'Hacı Ömer''in Kız Meslek Lisesi')",
              "UPDATE OgrenciKonaklik SET A_Ogr_Okul_No = 3 WHERE A_Ogr_Konaklik_No % 5 = 0",
              "UPDATE OgrenciKonaklik SET A_Ogr_Yardim = '1', A_Ogr_Aldigi_Yardim = 'Harçlık', "
              "A_Ogr_Yardim_Miktari = 150 + A_Ogr_Konaklik_No % 7 * 25 "
              "WHERE A_Ogr_Konaklik_No % 8 = 0 AND A_Ogr_Konaklik_No < 580",
              "UPDATE OgrenciGenel SET Ogr_Mernis_No = '1' || Ogr_Konaklik_No || '4567890', "
              "Ogr_Nufus_Baba_Adi = 'Mehmet'"})
            yil_.execute(QString::fromUtf8(t), {}, db::FailOnError);
        for (qint64 no = 580; no < 600; ++no) testsupport::FotografiSil(no);
    }
};

TEST_F(BildirimSevkBordroGezintisi, TheSevenScreensOnAYearOf500)
{
    yil();
    ASSERT_EQ(yil_.scalar("SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Yardim = '1'").asString(), "60");

    // Identity notification: one resident in both designs, then the bulk Form-4.
    {
        documents::Frm_BarinanlaraAitKimlikBildirmeBelgesi f;
        ASSERT_EQ(f.cmb_ogrencino->count(), kOgrenci);
        resim(f, QStringLiteral("L28_bos"));
        sec(f.cmb_ogrencino, QStringLiteral("104 - ") + yil_.scalar(
            "SELECT Ogr_Adi || ' ' || Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No = 104").asString());
        EXPECT_EQ(f.barinan().text(2, 2).isEmpty(), false);
        yaz(f.Text1, QStringLiteral("HATAY - KIRIKHAN"));
        yaz(f.txtmah, QStringLiteral("Cumhuriyet"));
        yaz(f.txtcadde, QStringLiteral("Atatürk Caddesi"));
        yaz(f.txttelefonnumarasi, QStringLiteral("0326 111 22 33"));
        f.opt1[6]->click();
        EXPECT_EQ(f.secilenTur(), 6);
        f.chameleonButton3->click();  // KAYDET
        EXPECT_FALSE(f.hasUnsavedChanges());
        resim(f, QStringLiteral("L28_Frm_BarinanlaraAitKimlikBildirmeBelgesi"));
        EXPECT_EQ(pdf(*rpt::make<documents::Act_BarinanlaraAitKimlikBildirimi>(f),
                      QStringLiteral("L28_Act_BarinanlaraAitKimlikBildirimi")), 1);
        EXPECT_EQ(pdf(*rpt::make<documents::arbarinan2>(f), QStringLiteral("L28_arbarinan2")), 1);
        f.chkTopluListe->click();
        EXPECT_TRUE(payrolltest::OnizlemeyiKapat(f, *f.chameleonButton5, QStringLiteral("L28_toplu")));
        EXPECT_EQ(f.toplu().maxRows(), kOgrenci);
        EXPECT_EQ(pdf(*rpt::make<documents::arbarinan2Toplu>(f), QStringLiteral("L28_arbarinan2Toplu")), kOgrenci);
        mesajlar("L28");
        f.chameleonButton1->click();
    }

    // Gendarmerie form: thirteen students of building B, three pages.
    {
        documents::frmjandarma f;
        sec(f.cmb_binano, QStringLiteral("B"));
        grid::Grid& g = f.ogrenciler();
        ASSERT_GE(g.maxRows(), 13);
        for (int r = 1; r <= 13; ++r) tikla(g, r, documents::jandarma::Sec);
        yaz(f.adresKutulari[0], QStringLiteral("Kırıkhan"));
        yaz(f.adresKutulari[3], QStringLiteral("Okul Caddesi Lise Yanı"));
        f.opt1[1]->click();
        resim(f, QStringLiteral("L29_frmjandarma"));
        auto r = f.RaporHazirla();
        ASSERT_TRUE(r);
        EXPECT_EQ(pdf(*r, QStringLiteral("L29_arjandarma")), 3);
        mesajlar("L29");
        f.Cmd_Cikis->click();
    }

    // Referrals: five students of mixed kinds on full pages, then the
    // civil-servant option, which makes the combined A4/A5 document.
    {
        documents::Lst_HastaSevk f;
        sec(f.cmb_binano_katno[0], QStringLiteral("A"));
        f.Cmd_Goster->click();
        grid::Grid& g = f.izgara();
        ASSERT_GE(g.maxRows(), 5);
        f.Command3->click();  // every row unticked
        EXPECT_EQ(isaretli(g), 0);
        for (int r = 1; r <= 5; ++r) tikla(g, r);
        EXPECT_EQ(isaretli(g), 5);
        yaz(f.Text1, QStringLiteral("Kırıkhan Devlet Hastanesi"));
        resim(f, QStringLiteral("L7_Lst_HastaSevk"));
        auto r = f.Rapor();
        ASSERT_TRUE(r);
        EXPECT_EQ(pdf(*r, QStringLiteral("L7_AR_HastaSevk")), 5);
        f.chkPYAyriListele->click();
        yaz(f.yetkilinin_adi_soyadi, QStringLiteral("Hatice Demir"));
        yaz(f.yetkili_unvan, QStringLiteral("Pansiyon Müdürü"));
        yaz(f.kurulus_adi, QStringLiteral("Merkez Sağlık Ocağı"));
        yaz(f.kurulus_kayit_tarihi, QStringLiteral("15122026"));
        resim(f, QStringLiteral("L7_Lst_HastaSevk_memur"));
        auto b = f.Rapor();
        ASSERT_TRUE(b);
        pdf(*b, QStringLiteral("L7_Act_HastaSevkBirlesik"));
        mesajlar("L7");
        f.Cmd_Cikis_Click();
    }

    // The aid payroll of the 60: three pages.
    {
        payroll::Frm_Ogr_Bordrosu f;
        f.Cmd_Goster->click();
        grid::Grid& g = f.izgara();
        EXPECT_EQ(g.maxRows(), 60);
        yaz(f.TXT_bordro_ayi, QStringLiteral("Aralık 2026"));
        yaz(f.txt_mutemet, QStringLiteral("Ali Veli"));
        yaz(f.txt_tahakkuk, QStringLiteral("Ayşe Demir"));
        resim(f, QStringLiteral("L6_Frm_Ogr_Bordrosu"));
        EXPECT_TRUE(payrolltest::OnizlemeyiKapat(f, *f.Cmd_Liste, QStringLiteral("L6")));
        payroll::SayfalariNumarala(g);
        EXPECT_EQ(pdf(*rpt::make<payroll::OgrenciBordrosuRaporu>(g, f.ekran()), QStringLiteral("L6_Act_Ogr_Bordrosu")), 3);
        mesajlar("L6");
        f.Cmd_Cikis->click();
    }

    // A class payroll.
    {
        payroll::frmsinifbordrosu f;
        sec(f.cmbogrencibordrosu, QStringLiteral("9-A"));
        f.Cmd_Goster->click();
        grid::Grid& g = f.izgara();
        EXPECT_GT(g.maxRows(), 0);
        resim(f, QStringLiteral("L31_frmsinifbordrosu"));
        payroll::SayfalariNumarala(g);
        pdf(*rpt::make<payroll::OgrenciBordrosuRaporu>(g, f.ekran(), payroll::OgrenciBordrosuRaporu::Tur::Sinif),
            QStringLiteral("L31_arogrencibordrosu"));
        mesajlar("L31");
        f.Cmd_Cikis->click();
    }

    // Pocket money for forty students, saved under the payment node.
    {
        payroll::frmTopluOdemeGirisi f;
        grid::Grid& g = f.izgara();
        ASSERT_EQ(g.maxRows(), kOgrenci);
        for (int r = 1; r <= 40; ++r) g.click(payroll::kOdemeSec, r);
        EXPECT_EQ(isaretli(g, payroll::kOdemeSec), 40);
        yaz(f.txtTutar, QStringLiteral("250"));
        p_.answerMessage(sys::vbYes);
        f.Command1->click();
        resim(f, QStringLiteral("P9_frmTopluOdemeGirisi"));
        p_.answerMessage(sys::vbYes);
        f.cmd_kaydet->click();
        EXPECT_EQ(p_.last().text, "40 öğrencinin Harçlık tutarı kaydedildi.");
        EXPECT_EQ(yil_.scalar("SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Harclik = 250").asString(), "40");
        mesajlar("P9");
        f.Cmd_Cikis->click();
    }

    // The new-regulation payroll of those expenses.
    {
        payroll::frmbordro2 f;
        f.Cmd_Goster->click();
        EXPECT_GT(f.izgara().maxRows(), 0);
        yaz(f.TXT_bordro_ayi, QStringLiteral("Aralık 2026"));
        yaz(f.txt_mutemet, QStringLiteral("Ali Veli"));
        yaz(f.txtbirimamiri, QStringLiteral("Ahmet Demir"));
        resim(f, QStringLiteral("L32_frmbordro2"));
        f.ToplamlariYaz();
        pdf(*rpt::make<payroll::YeniBordroRaporu>(f.izgara(), f.toplamlar(), f.ekran()),
            QStringLiteral("L32_arogrencibordrosu2"));
        mesajlar("L32");
        f.Cmd_Cikis->click();
    }
}

}  // namespace
