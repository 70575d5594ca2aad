// The year-end path walked through the real screens, reading what the user
// is told at each step: students imported from a school-program folder with
// automatic placement, the year rolled over, a backup made and put back after
// a loss, an e-mail with an attachment and the data sent to support, both
// through a loopback SMTP server. With KONAKLIK_MAINTENANCE_SHOTS set every
// screen is saved there.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "core/VeriDosyalari.h"
#include "import/ui/ogrenci_aktarim.h"
#include "maintenance/DestekGonderimi.h"
#include "maintenance/EPosta.h"
#include "maintenance/YilAktarimi.h"
#include "maintenance/Yedekleme.h"
#include "maintenance/ui/Frm_Email.h"
#include "maintenance/ui/Frm_NerkoyaBilgiGonder.h"
#include "maintenance/ui/YedekIzgarasi.h"
#include "maintenance/ui/frmYedekAl.h"
#include "maintenance/ui/frm_yil_aktarimi.h"
#include "maintenance/ui/frmyedekac.h"
#include "platform/grid/Grid.h"
#include "tests/import/OkulKlasoru.h"
#include "tests/support/LoopbackSmtpServer.h"
#include "tests/maintenance/GezintiFixture.h"

namespace {

// The test below is one chain: the steps share the data root, the prompter p_ and the mail server,
// and the later ones need what the earlier ones left on disk.
class BakimGezintisi : public bakimtest::GezintiFixture {
protected:
    void SetUp() override
    {
        GezintiFixture::SetUp();
        // Two rooms in two buildings, so that counting the rows placed in B shows whether the
        // automatic placement kept the genders apart.
        oda(yil_, "A", "1", "101", "Y", 4, 4, 1);
        oda(yil_, "B", "1", "201", "Y", 4, 4, 2);
    }

    // It keeps each message it receives, so the count runs on across the steps: 1 after the first
    // mail, 2 after the second.
    testsupport::LoopbackSmtpServer sunucu;
};

TEST_F(BakimGezintisi, ImportRollOverBackupRestoreAndMail)
{
    // 1. The school program's boarders come in and are placed by gender.
    {
        // Four students, two marked E and two marked K, and only one of them with a photo.
        importtest::OkulKlasoru kaynak(dir_.path() + QStringLiteral("/okul"));
        kaynak.ogrenci(101, QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("9A"), QStringLiteral("E"));
        kaynak.ogrenci(102, QStringLiteral("Ayşe"), QStringLiteral("Demir"), QStringLiteral("9A"), QStringLiteral("K"));
        kaynak.ogrenci(203, QStringLiteral("Çağrı"), QStringLiteral("Öztürk"), QStringLiteral("10B"), QStringLiteral("E"));
        kaynak.ogrenci(204, QStringLiteral("Şule"), QStringLiteral("Yıldız"), QStringLiteral("10B"), QStringLiteral("K"));
        kaynak.fotograf(101);
        // Closed before the screen is pointed at the folder, so the writer holds no open handle
        // while the students are read.
        kaynak.ogr.close();

        aktarim::ogrenci_aktarim e;
        e.KlasorSecildi(kaynak.yilKlasoru);
        // Answers are queued before the click that raises the question, because the click does not
        // return until the boxes have been answered.
        p_.answerMessage(sys::vbYes);  // place automatically
        e.Command2_Click();
        ASSERT_EQ(e.izgara().maxRows(), 4);
        EXPECT_TRUE(e.durumEtiketi()->text().startsWith(QStringLiteral("Öğrenciler Getirildi.")))
            << qPrintable(e.durumEtiketi()->text());
        resim(e, "gezinti_1_aktarim");
        // Empties the record, so the boxes checked next can only come from Command4_Click.
        p_.clear();
        e.Command4_Click();
        ASSERT_GE(p_.count(), 1);
        EXPECT_EQ(p_.last().text, QStringLiteral("Bilgi Aktarımı Tamamlandı.\n4 öğrenci aktarıldı."));
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel"), 4);
        // Four students split by gender give two for each building; a count of 4 or 0 here would
        // mean that gender was ignored.
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Bina_No='B'"), 2);
    }
    // The fixture's own handles are given up here. From now on the screens open the databases
    // themselves, and the counts go through ogrenciSayisi with a year name.
    yil_.close();
    arsiv_.close();

    // 2. The year rolls over with every student ticked.
    {
        p_.clear();
        maintenance::frm_yil_aktarimi f;
        // The test ticks nothing itself, so the four students found in the new year below also
        // prove that the rows start ticked.
        ASSERT_EQ(f.Spread().maxRows(), 4);
        EXPECT_EQ(f.txtyil()->text(), QStringLiteral("2027-2028"));
        resim(f, "gezinti_2_yil_aktarimi");
        f.CmdAktar_Click();
        EXPECT_EQ(p_.last().text, maintenance::AktarimTamamMesaji());
        EXPECT_EQ(ogrenciSayisi(QStringLiteral("2027-2028")), 4);
    }

    // 3. A backup, a loss, and the backup put back.
    {
        p_.clear();
        maintenance::frmYedekAl f(QStringLiteral("O1"));
        sifreyiGir(f.sifre);
        // The restore further down passes the same 3 and looks for KON32026-2027.ZIP, so the two
        // numbers and that name have to change together.
        f.kaydet(3);
        EXPECT_EQ(p_.last().text, QStringLiteral("BİLGİLERİN YEDEKLENMESİ SONA ERMİŞTİR."));
        resim(f, "gezinti_3_yedek");
    }
    {
        db::Database d = core::YilVeritabaniAc(QString());
        d.execute(QStringLiteral("DELETE FROM OgrenciGenel"), {}, db::FailOnError);
        d.close();
        // Drops the open databases, so that the count below and the restore after it start from
        // the files on disk.
        db::Engine::closeAll();
        // Fatal on purpose: if the rows were still there, finding 4 after the restore would prove
        // nothing.
        ASSERT_EQ(ogrenciSayisi(testsupport::kYil), 0);
    }
    {
        p_.clear();
        maintenance::frmyedekac f(QStringLiteral("O2"));
        sifreyiGir(f.sifre);
        // AdinSatiri gives a row index, so 0 means the backup just made is the first row of the
        // list.
        ASSERT_EQ(maintenance::AdinSatiri(f.vaSpread1, QStringLiteral("KON32026-2027.ZIP")), 0);
        p_.answerMessage(sys::vbYes);
        f.cmdYedekAl_Click(3);
        // The first box is the question, which has to name the archive about to be put back; the
        // last one is the closing message.
        EXPECT_TRUE(p_.records().first().text.contains(QStringLiteral("KON32026-2027.ZIP")));
        EXPECT_EQ(p_.last().text, QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR."));
        resim(f, "gezinti_4_geri_yukleme");
        // Forces the count to open the restored file instead of a database still held from before
        // it.
        db::Engine::closeAll();
        EXPECT_EQ(ogrenciSayisi(testsupport::kYil), 4);
    }

    // 4. An e-mail with an attachment, then the data to support.
    maintenance::EPostaAyarlari a;
    // Both mail screens send through these settings, so they are written before either screen is
    // built.
    a.smtp = sunucu.address();
    a.adSoyad = QStringLiteral("Ayşe Yılmaz");
    a.eMail = QStringLiteral("pansiyon@okul.example");
    ASSERT_EQ(maintenance::EPostaAyarlariniYaz(a), QString());
    {
        p_.clear();
        maintenance::Frm_Email f{QString()};
        f.show();
        ASSERT_TRUE(f.EMail_Liste());
        f.Txt_Kime->setText(QStringLiteral("mudur@okul.example"));
        f.Txt_Konu->setText(QStringLiteral("Yedek"));
        f.Txt_Mesaj->setPlainText(QStringLiteral("Bu haftanın yedeği ektedir."));
        // Attaches the archive made in step 3, so this step fails if that backup was not written.
        f.Txt_Dosya->setText(maintenance::VarsayilanYedekKlasoru() + QStringLiteral("/KON32026-2027.ZIP"));
        resim(f, "gezinti_5_eposta");
        f.Cmd_Send_Click();
        EXPECT_EQ(p_.last().text, QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. \r\n"));
        ASSERT_EQ(sunucu.messages().size(), 1);
        // Looks for the file name in the raw message, which shows that the attachment is there but
        // does not check its contents.
        EXPECT_TRUE(sunucu.messages().first().contains("KON32026-2027.ZIP"));
    }
    {
        p_.clear();
        // One destination, written as label=address under the section heading; it becomes row 0,
        // the row chosen below.
        testsupport::writeBytes(maintenance::DestekAdresDosyasi(), "[E-Mail]\r\nGenel Merkez=destek@yazilim.example\r\n");
        maintenance::Frm_NerkoyaBilgiGonder f{QStringLiteral("S2")};
        f.show();
        f.AdresSec(0);
        f.Text1_0->setText(QStringLiteral("Ayşe Yılmaz"));
        f.Text1_1->setText(QStringLiteral("Destek Birimi"));
        resim(f, "gezinti_6_destek");
        p_.answerMessage(sys::vbYes);
        EXPECT_EQ(f.Command1_Click(), maintenance::Frm_NerkoyaBilgiGonder::Sonuc::Gonderildi);
        EXPECT_EQ(p_.last().text, QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. \r\n"));
        ASSERT_EQ(sunucu.messages().size(), 2);
        // This name has no 3 after KON, so the backup attached to the first mail could not satisfy
        // the check.
        EXPECT_TRUE(sunucu.messages().last().contains("KON2026-2027.ZIP"));
    }
}

}  // namespace
