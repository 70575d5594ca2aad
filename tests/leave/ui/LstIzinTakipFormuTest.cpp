// The leave-tracking form screen driven as a user would: the home-leave list
// filled as its rows are meant to print, the typed return cells that do not
// toggle the tick, the two print runs matching, photos of the archive mode's
// folder. With KONAKLIK_LEAVE_SHOTS set, the screen is saved there as a
// picture and both sides as PDF files.

#include "tests/platform/report/Golden.h"
#include "leave/ui/LstIzinTakipFormu.h"

#include "core/VeriDosyalari.h"
#include "leave/ui/EvciSecimPaneli.h"
#include "leave/ui/IzinEkranlari.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/leave/EvciFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace leave;

namespace {

class LstIzinTakipFormuTest : public leavetest::EvciFixture {
protected:
    void SetUp() override
    {
        EvciFixture::SetUp();
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());  // the margins file stays in the scratch folder
        core::Oturum& o = core::oturum();
        o.OkulIsmi = QStringLiteral("KIRIKHAN ANADOLU LİSESİ");
        o.MudurYardimcisi = QStringLiteral("Elif Kara");
        o.OkulMuduru = QStringLiteral("Ahmet Demir");
        ornekYurt(yil_);
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Evci_Adres_1='  Atatürk Cad. No:5 ', "
                     "A_Ogr_Evci_Adres_3='Kırıkhan / HATAY', A_EVCIAKRABALIKDERECE='Amca' WHERE A_Ogr_Konaklik_No=100",
                     {}, db::FailOnError);
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Numarasi='512', Ogr_Telefon='0326 555 44 33' "
                     "WHERE Ogr_Konaklik_No=100",
                     {}, db::FailOnError);
    }
    static QStringList kolon(const grid::Grid& g, int c)
    {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r)
            l << g.text(r, c);
        return l;
    }
    static void fotograf(const QString& ad)
    {
        ASSERT_TRUE(core::FotografKlasorleriniHazirla());
        QImage foto(84, 99, QImage::Format_RGB32);
        foto.fill(QColor(180, 200, 230));
        {
            QPainter p(&foto);
            p.setBrush(QColor(90, 60, 40));
            p.drawEllipse(22, 15, 40, 46);
            p.drawRect(14, 64, 56, 35);
        }
        ASSERT_TRUE(foto.save(core::OgrenciFotografYolu(0) + ad, "JPEG"));
    }
    static QString kayitKlasoru() { return qEnvironmentVariable("KONAKLIK_LEAVE_SHOTS"); }

    sys::ScriptedPrompter p_;
    sys::ScopedPrompter pKullan_{sys::setPrompter, p_};
};

TEST_F(LstIzinTakipFormuTest, AcilisKayitVeBosIzgara)
{
    EXPECT_TRUE(Ekranlar().contains("LstIzinTakipFormu"));
    EXPECT_EQ(EkraninDugumu("LstIzinTakipFormu"), "L27");
    LstIzinTakipFormu f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("İzin Takip Formu"));
    EXPECT_TRUE(f.panel->Sira_no->isChecked());
    EXPECT_EQ(f.panel->Command3->text(), QString::fromUtf8("Tüm Öğrenciler İş&aretsiz"));
    // One paragraph that wraps to the box, not lines broken for another font.
    EXPECT_FALSE(f.Text1->toPlainText().contains(u'\n'));
    EXPECT_EQ(f.Text1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_TRUE(f.Text1->toPlainText().startsWith(QString::fromUtf8("Ön yüz listesini yazcınızdan çıkardıktan")));
    EXPECT_EQ(f.spread().maxCols(), kItKolonSayisi);
    EXPECT_EQ(f.spread().maxRows(), 0);
    EXPECT_EQ(f.panel->cmb_binano_katno[0]->count(), 2);  // "A", "B'"
    // An empty grid: both buttons do nothing and say nothing.
    EXPECT_EQ(f.OnyuzHazirla(), nullptr);
    EXPECT_EQ(f.ArkaYuzHazirla(), nullptr);
    f.Command1->click();
    f.liste_al->click();
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(LstIzinTakipFormuTest, ListeSatirlariVeYazilanKolonlar)
{
    LstIzinTakipFormu f;
    f.panel->Cmd_Goster->click();
    grid::Grid& g = f.spread();
    // Every home-leave student (104 is none), ticked, no order of its own.
    EXPECT_EQ(kolon(g, kItKonaklikNo), (QStringList{"100", "101", "102", "103", "90", "105", "106", "107"}));
    EXPECT_EQ(kolon(g, kItSec), QStringList(8, "1"));
    EXPECT_EQ(g.text(1, kItAdSoyad), "Bora Ak");
    EXPECT_EQ(g.text(1, kItAdres1), "Atatürk Cad. No:5");
    EXPECT_EQ(g.text(1, kItAdres3), "Kırıkhan / HATAY");
    EXPECT_EQ(g.text(1, kItAkrabalik), "Amca");
    EXPECT_EQ(g.text(1, kItOkulNo), "512");
    EXPECT_EQ(g.text(3, kItOkulNo), "0");  // missing
    EXPECT_EQ(g.text(1, kItSinif), "9-A");
    EXPECT_EQ(g.text(1, kItDonusSaati), "");

    // The return cells are typed into: unlocked, and a click there keeps the tick.
    EXPECT_FALSE(g.isLocked(1, kItDonusSaati));
    EXPECT_FALSE(g.isLocked(1, kItDonusTarihi));
    EXPECT_TRUE(g.isLocked(1, kItAdres1));
    g.click(kItDonusSaati, 1);
    g.click(kItDonusTarihi, 1);
    EXPECT_EQ(g.text(1, kItSec), "1");
    g.click(kItAdSoyad, 2);  // any other cell toggles it
    EXPECT_EQ(g.text(2, kItSec), "0");

    // The building and the range narrow the list; the number search appends unticked.
    f.panel->cmb_binano_katno[0]->setEditText("B'");
    f.panel->Cmd_Goster->click();
    EXPECT_EQ(kolon(g, kItKonaklikNo), QStringList{"103"});
    f.panel->cmb_binano_katno[0]->setEditText("");
    f.panel->Sira_ad->setChecked(true);
    f.panel->txtBaslangicDeger->setText("C");
    f.panel->txtBitisDeger->setText("D");
    f.panel->Cmd_Goster->click();
    EXPECT_EQ(kolon(g, kItAdi), (QStringList{"Can", "Cansu", "Çağla"}));
    f.panel->Numara_Gir->setText("107");
    f.panel->NumaraAra();
    EXPECT_EQ(kolon(g, kItKonaklikNo), (QStringList{"102", "101", "105", "107"}));
    EXPECT_EQ(g.text(4, kItSec), "");
}

// The back prints as many bands as the last front run printed cards, whatever
// the ticks say by then; the return time typed into a row prints on its card.
TEST_F(LstIzinTakipFormuTest, OnVeArkaAyniKartlardan)
{
    fotograf("00000100.jpg");
    LstIzinTakipFormu f;
    f.panel->cmb_binano_katno[0]->setEditText("A");
    f.panel->Cmd_Goster->click();
    grid::Grid& g = f.spread();
    ASSERT_EQ(g.maxRows(), 6);
    g.setText(1, kItDonusSaati, "17:30");
    g.setText(1, kItDonusTarihi, "13.12.2026");
    for (int r = 4; r <= 6; ++r)
        g.setText(r, kItSec, "0");

    auto on = f.OnyuzHazirla();
    ASSERT_NE(on, nullptr);
    on->run();
    ASSERT_EQ(on->pages().count(), 2) << qPrintable(on->lastError());
    const QString dump = rpt::dump(on->pages());
    EXPECT_TRUE(dump.contains("17:30"));
    EXPECT_TRUE(dump.contains("13.12.2026"));
    EXPECT_EQ(dump.count("image Img_Foto"), 1);  // only 100 has a photo
    EXPECT_TRUE(dump.contains("Elif Kara"));

    g.setText(2, kItSec, "0");
    g.setText(3, kItSec, "0");
    auto arka = f.ArkaYuzHazirla();
    arka->run();
    EXPECT_EQ(arka->pages().count(), 2) << qPrintable(arka->lastError());
    if (!kayitKlasoru().isEmpty()) {
        EXPECT_EQ(goldens::pdf(on->pages(), kayitKlasoru() + "/LstIzinTakipFormu_Onyuz.pdf"), "");
        EXPECT_EQ(goldens::pdf(arka->pages(), kayitKlasoru() + "/LstIzinTakipFormu_ArkaYuz.pdf"), "");
        f.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.grab().save(kayitKlasoru() + "/LstIzinTakipFormu.png"));
    }

    // A new front run prints the grid as it stands; the back follows it.
    on = f.OnyuzHazirla();
    on->run();
    EXPECT_EQ(on->pages().count(), 1);
    arka = f.ArkaYuzHazirla();
    arka->run();
    EXPECT_EQ(arka->pages().count(), 1);
    // Listing anew drops the snapshot: a back printed first takes its own.
    f.panel->Cmd_Goster->click();
    EXPECT_FALSE(f.baski().AlindiMi());
    arka = f.ArkaYuzHazirla();
    arka->run();
    EXPECT_EQ(arka->pages().count(), 3);
}

// In archive mode the list reads the archive file and the cards take the
// archive's photos.
TEST_F(LstIzinTakipFormuTest, ArsivModundaArsivDosyasiVeFotograflari)
{
    arsivModu(true);
    ogrenciEkle(arsiv_, {300, "Deniz", "Yel", "12-B", "C", "1", "5"});
    fotograf("00000300.JPG");
    LstIzinTakipFormu f;
    f.panel->Cmd_Goster->click();
    ASSERT_EQ(kolon(f.spread(), kItKonaklikNo), QStringList{"300"});
    auto on = f.OnyuzHazirla();
    on->run();
    EXPECT_EQ(rpt::dump(on->pages()).count("image Img_Foto"), 1);
}

}  // namespace
