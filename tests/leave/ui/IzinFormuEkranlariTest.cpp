// The petition and course-permission screens driven as a user would: the
// start box copied into the end box, the number search replacing the grid
// (and emptying it on a miss), the course list's condition kept by the
// search, tick-all, the petition text file under the write right, the date
// check before printing. With KONAKLIK_LEAVE_SHOTS set, the screens are
// saved there as pictures and the layouts as PDF files.

#include "tests/platform/report/Golden.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "leave/DersaneIzinRaporu.h"
#include "leave/DilekceRaporu.h"
#include "leave/ui/Frm_Dersane_Izin_Formu_Lst.h"
#include "leave/ui/Frm_Dilekce.h"
#include "letters/MektupOrtak.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "platform/text/Cp1254.h"
#include "tests/students/OgrenciFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace leave;

namespace {

class IzinFormuEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        saat_.setToday(QDate(2026, 10, 12));
        oda(yil_, "A", "1", "101");
        oda(yil_, "A", "2", "201");
        core::Oturum& o = core::oturum();
        o.YazmaYetkileri[QStringLiteral("L15")] = QStringLiteral("1");
        o.Ilce = QStringLiteral("KIRIKHAN");
        o.Sehir = QStringLiteral("Hatay");
        o.ResmiBaslik1 = QStringLiteral("T.C.");
        o.ResmiBaslik2 = QStringLiteral("KIRIKHAN KAYMAKAMLIĞI");
        o.ResmiBaslik3 = QStringLiteral("Kırıkhan Anadolu Lisesi Müdürlüğü");
        o.ResmiBaslik4 = QStringLiteral("Pansiyon Müdür Yardımcılığı");
        o.OkulMuduru = QStringLiteral("Ahmet Demir");
        o.MudurYardimcisi = QStringLiteral("Elif Kara");
        const char* adlar[] = {"Ayşe", "Mehmet", "Zeynep", "Can", "Ece", "İsmail"};
        db::Transaction tx(yil_);
        for (int no = 1; no <= 6; ++no) {
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                         "Ogr_Veli_Adi, Ogr_Veli_Soyadi, Ogr_Veli_Ev_Adresi, Ogr_Nufus_Baba_Adi, "
                         "Ogr_Baba_Ev_Telefon, Ogr_Mernis_No) VALUES (?,?,?,'Yılmaz','9-A','Hasan','Yılmaz',"
                         "'Atatürk Cad. No:5 Kırıkhan','Hasan','0326 555 44 33','12345678901')",
                         {no, no + 500, QString::fromUtf8(adlar[no - 1])}, db::FailOnError);
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                         "A_Ogr_Dershane, A_Ogr_gittigi_Dershane) VALUES (?,'A',?,?,?,'Işık Dershanesi')",
                         {no, no <= 3 ? "1" : "2", no <= 3 ? "101" : "201", no % 2 ? "1" : "0"}, db::FailOnError);
        }
        tx.commit();
    }
    void resim(QWidget& w, const QString& ad)
    {
        w.show();
        QCoreApplication::processEvents();
        const QImage img = w.grab().toImage();
        EXPECT_FALSE(img.isNull());
        if (qEnvironmentVariableIsSet("KONAKLIK_LEAVE_SHOTS"))
            img.save(qEnvironmentVariable("KONAKLIK_LEAVE_SHOTS") + u'/' + ad + QStringLiteral(".png"));
    }
    static void pdf(rpt::Report& r, const QString& ad)
    {
        EXPECT_EQ(goldens::pdfToFolder(r.pages(), "KONAKLIK_LEAVE_SHOTS", ad), "");
    }
    static QStringList numaralar(const grid::Grid& g)
    {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r) l << g.text(r, 2);
        return l;
    }
    static QStringList tikler(const grid::Grid& g)
    {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r) l << g.text(r, 1);
        return l;
    }
    static void numaraAra(IzinSecimPaneli& f, const QString& no)
    {
        f.Numara_Gir->setText(no);
        f.NumaraIleAra();
    }

    sys::FakeClock saat_;
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter soru_;
    sys::ScopedPrompter soruKullan_{sys::setPrompter, soru_};
};

TEST_F(IzinFormuEkrani, PanelAraligiNumaraAramasiVeTiklar)
{
    Frm_Dilekce f;
    grid::Grid& g = f.liste();
    EXPECT_EQ(f.cmb_binano_katno[0]->count(), 1);  // building "A"
    // The start box is copied into the end box.
    QTest::keyClicks(f.w_baslangic, "2");
    EXPECT_EQ(f.w_bitis->text(), "2");
    f.w_bitis->setText("4");
    f.ogrencileri_yukle();
    EXPECT_EQ(numaralar(g), QStringList({"2", "3", "4"}));
    EXPECT_EQ(tikler(g), QStringList({"1", "1", "1"}));
    // Tick-all: the first press unticks, the second ticks again.
    f.Command3_Click();
    EXPECT_EQ(tikler(g), QStringList({"0", "0", "0"}));
    EXPECT_EQ(f.Command3->text(), "Tüm Öğrenciler İş&aretli  ");
    f.Command3_Click();
    EXPECT_EQ(tikler(g), QStringList({"1", "1", "1"}));

    // A number found replaces the grid by that student, ticked.
    numaraAra(f, "6");
    EXPECT_EQ(numaralar(g), QStringList({"6"}));
    EXPECT_EQ(tikler(g), QStringList({"1"}));
    EXPECT_EQ(g.text(1, 8), "Atatürk Cad. No:5 Kırıkhan");
    // A miss says so and empties the grid: nothing of an earlier student prints.
    soru_.answerMessage(sys::vbOK);
    numaraAra(f, "99");
    EXPECT_EQ(g.maxRows(), 0);
    ASSERT_EQ(soru_.count(), 1);
    EXPECT_EQ(soru_.last().text, "Bu Numarada Öğrenci Yok !");
    // Typing a building refills nothing; Enter does.
    f.cmb_binano_katno[0]->setFocus();
    QTest::keyClicks(f.cmb_binano_katno[0], "A");
    EXPECT_EQ(f.cmb_binano_katno[1]->count(), 0);
    QTest::keyClick(f.cmb_binano_katno[0], Qt::Key_Return);
    EXPECT_EQ(f.cmb_binano_katno[1]->count(), 2);
}

TEST_F(IzinFormuEkrani, DersaneListesiSartiAramadaDaKalir)
{
    Frm_Dersane_Izin_Formu_Lst f;
    grid::Grid& g = f.liste();
    EXPECT_EQ(f.cmb_Belge_Turu->currentText(), "FOTOĞRAFSIZ");
    f.ogrencileri_yukle();
    EXPECT_EQ(numaralar(g), QStringList({"1", "3", "5"}));  // course students only, by floor
    EXPECT_EQ(tikler(g), QStringList({"0", "0", "0"}));
    numaraAra(f, "5");
    EXPECT_EQ(numaralar(g), QStringList({"5"}));
    EXPECT_EQ(tikler(g), QStringList({"1"}));
    // Student 4 attends no course: the search keeps the list's condition.
    soru_.answerMessage(sys::vbOK);
    numaraAra(f, "4");
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_EQ(soru_.count(), 1);
}

TEST_F(IzinFormuEkrani, DilekceMetniDosyasiVeTarih)
{
    const QString yol = letters::SablonYolu(kDilekceDosyasi);
    {
        // No file and no write right: the default text, nothing written.
        core::oturum().YazmaYetkileri[QStringLiteral("L15")] = QStringLiteral("0");
        Frm_Dilekce f;
        EXPECT_EQ(f.Text1->toPlainText(), StandartDilekceMetni());
        f.Text1->setPlainText("X");
        f.DilekceMetniYaz();
        EXPECT_FALSE(QFile::exists(yol));
    }
    core::oturum().YazmaYetkileri[QStringLiteral("L15")] = QStringLiteral("1");
    {
        Frm_Dilekce f;
        EXPECT_TRUE(QFile::exists(yol));
        f.Text1->setPlainText(QStringLiteral("Sayın Müdürlüğe,\n\n-ADSOYAD- (-NUMARA-) için izin istiyorum."));
        f.DilekceMetniYaz();
    }
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    EXPECT_EQ(text::fromCp1254(dosya.readAll()),
              QStringLiteral("Sayın Müdürlüğe,\r\n\r\n-ADSOYAD- (-NUMARA-) için izin istiyorum.\r\n"));
    Frm_Dilekce f;
    EXPECT_EQ(f.Text1->toPlainText(), QStringLiteral("Sayın Müdürlüğe,\n\n-ADSOYAD- (-NUMARA-) için izin istiyorum."));
    EXPECT_EQ(f.txtBelgeTarihi->vbText(), "12.10.2026");

    // An invalid petition date holds the print back with a message.
    f.ogrencileri_yukle();
    f.txtBelgeTarihi->setVbText("31.02.2026");
    soru_.answerMessage(sys::vbOK);
    EXPECT_EQ(f.RaporHazirla(), nullptr);
    ASSERT_EQ(soru_.count(), 1);
    EXPECT_TRUE(soru_.last().text.contains("Dilekçe Tarihi"));
    f.txtBelgeTarihi->setVbText("12.10.2026");
    f.Check2->setChecked(true);
    f.Check4->setChecked(true);
    auto r = f.RaporHazirla();
    ASSERT_NE(r, nullptr);
    r->run();
    EXPECT_EQ(r->pages().count(), 6);
    resim(f, "Frm_Dilekce");
    pdf(*r, "Ar_Dilekce");
}

TEST_F(IzinFormuEkrani, DersaneFormlariFotografli)
{
    // Student 3's photo, the extension in lower case.
    const QString klasor = core::OgrenciFotografYolu(0);
    QDir().mkpath(klasor);
    QImage foto(120, 150, QImage::Format_RGB32);
    foto.fill(QColor(70, 120, 160));
    ASSERT_TRUE(foto.save(klasor + QStringLiteral("00000003.jpg"), "JPG"));
    Frm_Dersane_Izin_Formu_Lst f;
    f.ogrencileri_yukle();
    f.Command3_Click();  // the list starts unticked: the first press changes nothing
    EXPECT_EQ(tikler(f.liste()), QStringList({"0", "0", "0"}));
    f.Command3_Click();
    EXPECT_EQ(tikler(f.liste()), QStringList({"1", "1", "1"}));
    f.cmb_Belge_Turu->setCurrentIndex(0);
    auto r = f.RaporHazirla();
    r->run();
    EXPECT_EQ(r->pages().count(), 3);
    resim(f, "Frm_Dersane_Izin_Formu_Lst");
    pdf(*r, "Act_Dersane_izin_Lst2");
}

}  // namespace
