// A walk through the boarding-list and document screens as a new user makes
// it, on a realistic year: generated students of three schools (two sharing a
// department number, one student whose school row is missing, one without a
// gender, a quote in a class, a building and a school name), photos for most
// with one file that is no picture, a one-line BFBaslik.txt. Every screen is
// driven through its boxes, lists, grid clicks and buttons; every document is
// printed for a building or a class, then once more in archive mode; bad
// dates and numbers get a Turkish message. With KONAKLIK_BELGE_GEZINTI set to
// a folder, every screen is saved there as a picture and every layout as a
// PDF, and what the screens answered is printed.

#include "tests/support/FotografSilme.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/DershaneRaporu.h"
#include "documents/KacakOgrenciRaporu.h"
#include "documents/KartRaporu.h"
#include "documents/KayitFormu.h"
#include "documents/KayitRaporu.h"
#include "documents/KonaklikDurumRaporu.h"
#include "documents/OdaBilgileriRaporu.h"
#include "documents/OgrenciBelgesiRaporu.h"
#include "documents/OgrenciBilgiFormu.h"
#include "documents/OgrenciBilgiFormuRaporu.h"
#include "documents/OgrenciListesi.h"
#include "documents/SinifListesi.h"
#include "documents/SiniflaraGoreOgrenciListesiRaporu.h"
#include "documents/YemekFisiRaporu.h"
#include "documents/YemekListesiRaporu.h"
#include "documents/YoklamaDefteriRaporu.h"
#include "documents/ui/Frm_Dolap_Lst.h"
#include "documents/ui/Frm_Kacak_Lst.h"
#include "documents/ui/Frm_OgrenciCinsiyetListesi.h"
#include "documents/ui/Frm_Ogrenci_Lst.h"
#include "documents/ui/Frm_Ranza_Lst.h"
#include "documents/ui/Frm_YatiliOgrenciKarti.h"
#include "documents/ui/Frm_YatiliOgrenciYoklamaDefteri.h"
#include "documents/ui/Frm_YemekFisi.h"
#include "documents/ui/KayitSecimFormu.h"
#include "documents/ui/Lst_Konaklik_Durum.h"
#include "documents/ui/YemekListesiFormu.h"
#include "documents/ui/frmRptBolumOgrenciListesi.h"
#include "documents/ui/frmRptOgrenciBilgiFormu.h"
#include "documents/ui/frmRptOgrenciListesi.h"
#include "documents/ui/frm_sinifaGore_ogrenci_listesi.h"
#include "documents/ui/frmogrenciodabilgileri.h"
#include "documents/ui/lst_dersane.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/GezintiYardimcilari.h"
#include "tests/support/KlavyeYazimi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

using namespace documents;

namespace {

constexpr int kOgrenci = 300;

class BelgeGezintisi : public documentstest::GezintiFixture {
protected:
    BelgeGezintisi() : GezintiFixture("KONAKLIK_BELGE_GEZINTI") {}

    // The year: generated students, a third school sharing department 1, a
    // student of a school with no row, one without gender, a quote in a
    // class, a building and a school name, photos for most, one unreadable.
    void yil()
    {
        uretilmisYurt(yil_, kOgrenci, 48);
        yil_.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (3, 'Hacı Ömer''in Kız Meslek Lisesi')", {},
                     db::FailOnError);
        yil_.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (3, 1, 'Bilişim')", {},
                     db::FailOnError);
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Okul_No = 3 WHERE A_Ogr_Konaklik_No % 5 = 0", {},
                     db::FailOnError);
        yil_.execute("UPDATE OgrenciGenel SET Ogr_BolumNo = 1", {}, db::FailOnError);
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Okul_No = 9 WHERE A_Ogr_Konaklik_No = 101", {}, db::FailOnError);
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Nufus_Cinsiyet = '' WHERE Ogr_Konaklik_No = 102", {},
                     db::FailOnError);
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Sinif = '10-A''' WHERE Ogr_Sinif = '10-A'",
                     {}, db::FailOnError);
        for (const char* t : {"UPDATE Oda SET ODA_Bina_No = 'B''' WHERE ODA_Bina_No = 'B' AND ODA_Kat_No = '2'",
                              "UPDATE OgrenciKonaklik SET A_Ogr_Bina_No = 'B''' WHERE A_Ogr_Bina_No = 'B' AND "
                              "A_Ogr_Kat_No = '2'",
                              "UPDATE OgrenciKonaklik SET A_Ogr_Yardim = '1' WHERE A_Ogr_Konaklik_No % 4 = 0",
                              "UPDATE OgrenciKonaklik SET A_Ogr_Dershane = '1', A_Ogr_Gittigi_Dershane = 'Bilgi''nin "
                              "Dershanesi' WHERE A_Ogr_Konaklik_No % 9 = 0",
                              "UPDATE OgrenciGenel SET Ogr_Turu = CAST((Ogr_Konaklik_No / 2) % 4 AS TEXT)"})
            yil_.execute(QString::fromUtf8(t), {}, db::FailOnError);
        // Photos for most: ten removed; two files that are no picture, one
        // in building A (104) and one in class 10-A' (109).
        for (qint64 no = 110; no < 120; ++no) testsupport::FotografiSil(no);
        for (qint64 no : {104, 109}) {
            const QString bozuk = core::OgrenciFotografYolu(no, true);
            ASSERT_FALSE(bozuk.isEmpty());
            QFile f(bozuk);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("bu bir resim degil");
        }
        // The information form's heading file with one line only.
        QFile b(core::oturum().ProgramKlasoru + QStringLiteral("/BFBaslik.txt"));
        ASSERT_TRUE(b.open(QIODevice::WriteOnly | QIODevice::Truncate));
        b.write("T.C. HATAY VAL\xDDL\xDD\xD0\xDD\r\n");  // Windows-1254, as the program writes it
        b.close();
    }
    // A few students in the archive file, in rooms of their own.
    void arsiv()
    {
        oda(arsiv_, "A", "1", "101");
        oda(arsiv_, "B'", "2", "201");
        for (int i = 0; i < 12; ++i)
            ogrenciEkle(arsiv_, {900 + i, QStringLiteral("Arşiv%1").arg(i), QStringLiteral("Öğrenci"),
                                 i % 2 ? QStringLiteral("12-A") : QStringLiteral("11-B'"), i % 2 ? "A" : "B'",
                                 i % 2 ? "1" : "2", i % 2 ? "101" : "201",
                                 {{"Ogr_Turu", QString::number(i % 4)}, {"A_Ogr_Yardim", "1"},
                                  {"Ogr_Nufus_Cinsiyet", i % 2 ? "E" : "K"}, {"A_Ogr_Okul_No", 1}}});
    }

    // One pass over every screen; `ek` names the files of this pass.
    void gezinti(const QString& ek, bool arsivde)
    {
        const auto ad = [&](const char* s) { return QString::fromUtf8(s) + ek; };
        const QString bina = arsivde ? QStringLiteral("B'") : QStringLiteral("A");

        // The seven boarding list screens on the list-form base: a building.
        {
            Frm_Dolap_Lst f;
            resim(f, ad("L4_Frm_Dolap_Lst_bos"));
            sec(f.cmb_binano_katno[0], bina);
            f.Cmd_Goster->click();
            EXPECT_GT(f.izgara().maxRows(), 0);
            resim(f, ad("L4_Frm_Dolap_Lst"));
            pdf(*f.Kart(), ad("L4_Act_Dolap_Karti"));
            f.chk_kimlik_boyutunda->setChecked(true);
            pdf(*f.Kart(), ad("L4_Act_Dolap_Karti_Kucuk"));
            mesajlar("L4");
        }
        {
            Frm_Ranza_Lst f;
            sec(f.cmb_binano_katno[0], bina);
            f.Cmd_Goster->click();
            EXPECT_GT(f.izgara().maxRows(), 0);
            resim(f, ad("L3_Frm_Ranza_Lst"));
            pdf(*f.Kart(), ad("L3_AR_Ranza_Karti"));
            f.chk_kimlik->setChecked(true);
            pdf(*f.Kart(), ad("L3_AR_Ranza_Kimlik_Karti"));
            mesajlar("L3");
        }
        {
            Frm_Ogrenci_Lst f;
            sec(f.cmb_binano_katno[0], bina);
            f.Cmd_Goster->click();
            EXPECT_GT(f.izgara().maxRows(), 0);
            f.Cmb_Belge_Istegi->setCurrentIndex(1);
            yaz(f.txtSayi, QStringLiteral("2026/118"));
            yaz(f.txtKonu, QStringLiteral("Öğrenci Belgesi"));
            yaz(f.txtAciklama[0], QStringLiteral("Burs başvurusu için verilmiştir."));
            resim(f, ad("L5_Frm_Ogrenci_Lst"));
            auto r = f.RaporHazirla();
            ASSERT_TRUE(r);
            pdf(*r, ad("L5_Act_ogrenci_belgesi"));
            mesajlar("L5");
            // An impossible date.
            yaz(f.txtBelgeTarihi, QStringLiteral("31022027"));
            auto k = f.RaporHazirla();
            if (k) k->run();
            mesajlar("L5 31.02.2027");
        }
        {
            Frm_Kacak_Lst f;
            sec(f.cmb_binano_katno[0], bina);
            f.opSoyad->click();
            f.Cmd_Goster->click();
            EXPECT_GT(f.izgara().maxRows(), 0);
            yaz(f.TxtYeri, QStringLiteral("Kırıkhan'da"));
            resim(f, ad("L8_Frm_Kacak_Lst"));
            auto r = f.RaporHazirla();
            ASSERT_TRUE(r);
            pdf(*r, ad("L8_Act_kacak_ogrenci"));
            mesajlar("L8");
            f.reject();
        }
        for (int i = 0; i < 3; ++i) {
            std::unique_ptr<YemekListesiFormu> f;
            if (i == 0) f = std::make_unique<Frm_parasizyemek_Lst>();
            if (i == 1) f = std::make_unique<Frm_paraliyemek_Lst>();
            if (i == 2) f = std::make_unique<Frm_parayardimi_Lst>();
            sec(f->cmb_binano_katno[0], bina);
            f->Cmd_Goster->click();
            const QString n = f->objectName() + ek;
            resim(*f, QStringLiteral("L1%1_").arg(2 - i + (i == 2 ? 3 : 0)) + n);
            if (f->izgara().maxRows() == 0) continue;
            auto r = f->RaporHazirla();
            ASSERT_TRUE(r);
            pdf(*r, n + QStringLiteral("_liste"));
            if (f->cmdlistecinsiyet) {
                auto c = f->CinsiyetRaporuHazirla();
                ASSERT_TRUE(c);
                pdf(*c, n + QStringLiteral("_cinsiyet"));
            }
            mesajlar("L11-13");
        }
        {
            Frm_YemekFisi f;
            sec(f.cmb_binano_katno[0], bina);
            f.Cmd_Goster->click();
            EXPECT_GT(f.izgara().maxRows(), 0);
            resim(f, ad("L36_Frm_YemekFisi"));
            auto r = rpt::make<YemekFisiRaporu>(f.izgara(), f.cmb_YIL_AY->currentText());
            pdf(*r, ad("L36_YemekFisi"));
            // A range with letters and one the wrong way round.
            yaz(f.w_baslangic, QStringLiteral("12a"));
            yaz(f.w_bitis, QStringLiteral("5"));
            f.Cmd_Goster->click();
            mesajlar("L36 12a..5");
            if (f.Numara_Gir) {
                yaz(f.Numara_Gir, QStringLiteral("99999"));
                QTest::keyClick(f.Numara_Gir, Qt::Key_Return);
                mesajlar("L36 99999");
            }
        }
        // The cards and registers of a class.
        {
            Frm_YatiliOgrenciKarti f;
            EXPECT_GT(f.izgara().maxRows(), 0);
            f.Command3_Click();
            resim(f, ad("L23_Frm_YatiliOgrenciKarti"));
            auto on = f.Yazdir();
            if (on) pdf(*on, ad("L23_kart_on"));
            f.Option2->setChecked(true);
            auto arka = f.Yazdir();
            if (arka) pdf(*arka, ad("L23_kart_arka"));
            mesajlar("L23");
        }
        // The registers and the class list read the year file in either mode.
        const QString sinif = QStringLiteral("10-A'");
        for (KayitFormuTuru tur : {KayitFormuTuru::KutukDefteri, KayitFormuTuru::KayitZarfi}) {
            KayitSecimFormu f(tur, QString());
            const int n = tikla(f.izgara(), kKayitSinif, sinif, kKayitAdi);
            EXPECT_EQ(isaretli(f.izgara()), n);
            const QString on = tur == KayitFormuTuru::KutukDefteri ? QStringLiteral("L25_") : QStringLiteral("L26_");
            resim(f, on + f.objectName() + ek);
            const QList<QRadioButton*> secenekler = {f.opA4, f.opDarForm, f.op2560, f.optYurtKarti};
            for (int i = 0; i < secenekler.size(); ++i) {
                QRadioButton* s = secenekler.at(i);
                if (!s) continue;
                s->setChecked(true);
                auto r = f.SeciliRapor();
                if (n == 0) {
                    EXPECT_FALSE(r);
                    continue;
                }
                ASSERT_TRUE(r);
                pdf(*r, on + r->name() + QStringLiteral("_%1").arg(i) + ek);
            }
            mesajlar(tur == KayitFormuTuru::KutukDefteri ? "L25" : "L26");
        }
        {
            frmRptOgrenciBilgiFormu f;
            // The one-line heading file: the second line is empty.
            EXPECT_EQ(f.TXTLISTEBASLIK2->text(), "");
            f.cmdOkulSecim_Click();
            f.cmdOgrenciSecim_Click();
            resim(f, ad("L22_frmRptOgrenciBilgiFormu"));
            auto r = f.ListeHazirla();
            if (r) pdf(*r, ad("L22_Act_OgrenciBilgiFormu"));
            mesajlar("L22");
            f.reject();
        }
        {
            // The department list of the school with a quote in its name,
            // which shares department 1; it reads the year file in both modes.
            frmRptBolumOgrenciListesi f;
            resim(f, ad("L19_frmRptBolumOgrenciListesi_bos"));
            sec(f.cmbOkul, QStringLiteral("Hacı Ömer'in Kız Meslek Lisesi"));
            f.BolumleriDoldur();
            EXPECT_EQ(f.bolumler().maxRows(), 1);
            f.cmdBolumSecim->click();
            f.chkYatiliParali->setChecked(true);
            f.chkYatiliParasiz->setChecked(true);
            resim(f, ad("L19_frmRptBolumOgrenciListesi"));
            auto r = f.ListeyiHazirla();
            ASSERT_TRUE(r);
            EXPECT_FALSE(f.RstOgrenciList.isEmpty());
            pdf(*r, ad("L19_Act_OkulBolumOgrenciLst"));
            mesajlar("L19");
        }
        {
            // The list by boarding type: the students of a class.
            frmRptOgrenciListesi f;
            const int n = tikla(f.izgara(), ogrenciliste::Sinifi, arsivde ? QStringLiteral("11-B'") : sinif,
                                ogrenciliste::AdiSoyadi);
            EXPECT_GT(n, 0);
            EXPECT_EQ(isaretli(f.izgara()), n);
            resim(f, ad("L21_frmRptOgrenciListesi"));
            auto r = f.ListeAl();
            ASSERT_TRUE(r);
            pdf(*r, ad("L21_Act_OgrenciListesi"));
            mesajlar("L21");
        }
        {
            // The roll-call sheet of the girls, every one ticked.
            Frm_OgrenciCinsiyetListesi f;
            f.OptKiz->click();
            EXPECT_GT(f.izgara().maxRows(), 0);
            f.cmdOgrenciSecim->click();
            EXPECT_EQ(isaretli(f.izgara()), f.izgara().maxRows());
            resim(f, ad("L34_Frm_OgrenciCinsiyetListesi"));
            auto r = f.ListeAl();
            ASSERT_TRUE(r);
            pdf(*r, ad("L34_Act_OgrenciCinsiyetListesi"));
            mesajlar("L34");
        }
        {
            frm_sinifaGore_ogrenci_listesi f;
            // The class's tick cell, as a click in it leaves it.
            int n = 0;
            for (int r = 1; r <= f.siniflar().maxRows(); ++r)
                if (f.siniflar().text(r, kSinifAdi).trimmed() == sinif) {
                    f.siniflar().setText(r, kSinifTik, QStringLiteral("1"));
                    ++n;
                }
            EXPECT_EQ(n, 1);
            auto r = f.OgrencileriTopla();
            resim(f, ad("L30_frm_sinifaGore_ogrenci_listesi"));
            if (r) pdf(*r, ad("L30_Act_SiniflaraGoreOgrenciListesi"));
            mesajlar("L30");
        }
        {
            lst_dersane f;
            resim(f, ad("L10_lst_dersane"));
            auto r = f.RaporHazirla();
            if (r) pdf(*r, ad("L10_dershane"));
            yaz(f.msk_tarih, QStringLiteral("31022027"));
            EXPECT_FALSE(f.TarihiDenetle(false));
            mesajlar("L10 31.02.2027");
        }
        {
            Lst_Konaklik_Durum f;
            sec(f.cmb_binano_katno[0], bina);
            f.durumlar[int(KonaklikDurumu::Parasiz)]->click();
            f.Command1->click();
            resim(f, ad("L14_Lst_Konaklik_Durum"));
            auto r = f.RaporHazirla();
            if (r) pdf(*r, ad("L14_Ar_konaklik_Durum"));
            yaz(f.msk_tarih, QStringLiteral("45132026"));
            EXPECT_FALSE(f.ListeTarihiniDenetle(false));
            mesajlar("L14 45.13.2026");
        }
        {
            frmogrenciodabilgileri f;
            f.Cmd_Goster->click();
            resim(f, ad("G10_frmogrenciodabilgileri"));
            auto r = f.RaporHazirla();
            if (r) pdf(*r, ad("G10_arogrenciodabilgileri"));
            mesajlar("G10");
        }
        {
            Frm_YatiliOgrenciYoklamaDefteri f;
            resim(f, ad("L33_Frm_YatiliOgrenciYoklamaDefteri"));
            auto r = f.RaporHazirla();
            if (r) pdf(*r, ad("L33_YoklamaDefteri"));
            mesajlar("L33");
            f.reject();
        }
    }
};

TEST_F(BelgeGezintisi, HerBelgeYilDosyasindaVeArsivde)
{
    yil();
    arsiv();
    gezinti(QString(), false);
    arsivModu(true);
    gezinti(QStringLiteral("_arsiv"), true);
    arsivModu(false);
}

}  // namespace
