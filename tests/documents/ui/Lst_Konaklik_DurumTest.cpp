/*
 * Checks the boarding status list screen: the lists it opens with, the rows it loads, the report
 * built from them and the messages shown. The fixture fills a year file and an archive file with
 * known rooms and students, fixes today's date and catches messages in a scripted prompter. A test
 * prepares files and mode first, then builds the screen, clicks a status option, loads with
 * Command1 and reads the grid back by column. RaporHazirla builds its report from the grid as last
 * loaded.
 */
#include "tests/platform/report/Golden.h"
#include "documents/ui/Lst_Konaklik_Durum.h"

#include "common/OnayBloklari.h"
#include "documents/ui/BelgeEkranlari.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/DurumFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace documents;
using namespace documents::konaklikdurum;

namespace {

using documenttest::metinler;

// Keeps the display order, so a comparison checks the sorting as well as the content.
QStringList ogeler(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Students 10 to 13 are in the year file and 90 is in the archive file, so a number in the grid
// tells which file was read.
class Lst_Konaklik_DurumTest : public documenttest::DurumFixture {
protected:
    void SetUp() override
    {
        DurumFixture::SetUp();
        // Set before a test builds its screen, because the date box takes today's date on opening.
        saat_.setToday(QDate(2026, 12, 11));
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        // Both files get the same rooms, so the building list looks alike in either mode; classes
        // and numbers show the difference.
        for (db::Database* v : {&yil_, &arsiv_}) {
            oda(*v, "A", "1", "1");
            oda(*v, "A", "1", "10");
            oda(*v, "A", "2", "2");
            oda(*v, "B'", "1", "1", "E");  // a room of another kind lists too
        }
        // The quotes in B' and Hazırlık 'A' matter: pasted bare into an SQL literal they would end
        // it early.
        const Ogr ogr[] = {
            {10, "Ali", "Kaya", "9-A", "1", "0", "0", "A", "1", "10"},
            {11, "Veli", "Şen", "9-A", "2", "1", "1", "A", "1", "1"},
            {12, "Can", "Öz", "10-B", "2", "0", "2", "A", "2", "2"},
            {13, "Çağrı", "Işık", "Hazırlık 'A'", "2", "1", "0", "B'", "1", "1"},
        };
        for (const Ogr& o : ogr)
            ogrenciEkle(yil_, o);
        ogrenciEkle(arsiv_, {90, "Ayrılan", "Öğrenci", "12-C", "2", "0", "0", "A", "1", "1"});
    }
    void TearDown() override
    {
        use_.reset();
        DurumFixture::TearDown();
    }
    // Starts at row 1 because row 0 is the header; an empty grid gives an empty list.
    static QStringList kolon(Lst_Konaklik_Durum& f, int c)
    {
        QStringList l;
        for (int r = 1; r <= f.izgara().maxRows(); ++r)
            l << f.izgara().text(r, c);
        return l;
    }

    // Members are destroyed in reverse order, so the clock and the prompter must each stand before
    // the scoped object that refers to them.
    sys::FakeClock saat_;
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(Lst_Konaklik_DurumTest, AcilisListelerVeOnaylar)
{
    EXPECT_EQ(EkraninDugumu("Lst_Konaklik_Durum"), "L14");
    Lst_Konaklik_Durum f;
    EXPECT_EQ(f.windowTitle(), "Konaklik Durum Listesi");
    EXPECT_EQ(f.msk_tarih->vbText(), "11.12.2026");
    EXPECT_EQ(f.izgara().maxRows(), 0);
    EXPECT_TRUE(f.durumlar[0]->isChecked());
    EXPECT_EQ(ogeler(f.cmb_binano_katno[0]), (QStringList{"A", "B'"}));
    EXPECT_EQ(f.cmb_binano_katno[0]->currentIndex(), -1);
    // Classes sort as text, which puts 10-B before 9-A.
    EXPECT_EQ(ogeler(f.CmbSinif), (QStringList{"<Tümü>", "10-B", "9-A", "Hazırlık 'A'"}));
    EXPECT_EQ(f.CmbSinif->currentIndex(), 0);
    EXPECT_EQ(common::altiOnay().txtIniBolum, "KONAKLIK DURUM");
    EXPECT_EQ(common::altiOnay().wonaysayisi, 3);
    // An empty grid prints nothing and says nothing.
    EXPECT_EQ(f.RaporHazirla(), nullptr);
    f.liste_al->click();
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(Lst_Konaklik_DurumTest, YuklemeVeSonYuklemeninDurumuBasilir)
{
    Lst_Konaklik_Durum f;
    // The enum value is the index into durumlar, so the buttons must keep the order of
    // KonaklikDurumu.
    f.durumlar[int(KonaklikDurumu::Burslu)]->click();
    f.Command1->click();
    // 12 comes last although its building A precedes B': its floor and room are 2, while those of
    // 11 and 13 are 1. Student 10 has another type and is left out.
    EXPECT_EQ(kolon(f, KonaklikNo), (QStringList{"11", "13", "12"}));
    EXPECT_EQ(kolon(f, Sinif), (QStringList{"9-A", "Hazırlık 'A'", "10-B"}));
    // A return-day option keeps the grid, and the printout still names the
    // status the grid was loaded with.
    f.durumlar[int(KonaklikDurumu::Daimi)]->click();
    ASSERT_EQ(f.izgara().maxRows(), 3);
    auto r = f.RaporHazirla();
    ASSERT_TRUE(r);
    r->run();
    // Field8 prints once per student, so three loaded rows give three texts.
    EXPECT_EQ(metinler(r->pages(), "Field8"), QStringList(3, "Burslu"));
    EXPECT_EQ(metinler(r->pages(), "fld_tarih"), QStringList{"Tarih: 11.12.2026"});
    // An emptied date box prints nothing, never its placeholder.
    f.msk_tarih->setVbText(forms::DateBox::emptyDate());
    r = f.RaporHazirla();
    ASSERT_TRUE(r);
    r->run();
    EXPECT_EQ(metinler(r->pages(), "fld_tarih"), QStringList{"Tarih: "});

    // A type option empties the grid: nothing to print.
    f.durumlar[int(KonaklikDurumu::Parasiz)]->click();
    EXPECT_EQ(f.izgara().maxRows(), 0);

    // A load that finds nobody leaves no row (so no line without a student).
    f.durumlar[int(KonaklikDurumu::Ptesi)]->click();
    // 9-A holds students 10 and 11, but neither passes the Ptesi option, so the two filters
    // together leave nothing.
    f.CmbSinif->setCurrentIndex(f.CmbSinif->findText("9-A"));
    f.Command1->click();
    EXPECT_EQ(f.izgara().maxRows(), 0);
    EXPECT_EQ(f.RaporHazirla(), nullptr);

    // A quote in a class and a building.
    f.durumlar[int(KonaklikDurumu::Servis)]->click();
    f.CmbSinif->setCurrentIndex(f.CmbSinif->findText("Hazırlık 'A'"));
    // Index 1 is B', after A in the list.
    f.cmb_binano_katno[0]->setCurrentIndex(1);
    f.Command1->click();
    EXPECT_EQ(kolon(f, Adi), QStringList{"Çağrı"});
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(Lst_Konaklik_DurumTest, AralikKopyasiSiralamaVeTarih)
{
    Lst_Konaklik_Durum f;
    f.show();
    // The first number alone lists that one student.
    f.w_baslangic->setText("12");
    // Setting the start fills the end box too, making the range 12 to 12.
    EXPECT_EQ(f.w_bitis->text(), "12");
    f.durumlar[int(KonaklikDurumu::Burslu)]->click();
    f.Command1->click();
    EXPECT_EQ(kolon(f, KonaklikNo), QStringList{"12"});
    // An empty end leaves the range open upwards: 13 joins, 11 stays out, and the load order still
    // puts 13 before 12.
    f.w_bitis->clear();
    f.Command1->click();
    EXPECT_EQ(kolon(f, KonaklikNo), (QStringList{"13", "12"}));

    // A header click sorts by that column, in Turkish order.
    f.w_baslangic->clear();
    f.Command1->click();
    // Comparing plain character codes would put Çağrı after Veli, since Ç lies beyond the ASCII
    // letters.
    f.izgara().click(Adi, 0);
    EXPECT_EQ(kolon(f, Adi), (QStringList{"Can", "Çağrı", "Veli"}));

    // Enter in the date box with a wrong date: the message, and the focus stays.
    f.msk_tarih->setFocus();
    // 31 February does not exist, so Enter is refused with a single message.
    f.msk_tarih->setVbText("31.02.2026");
    QTest::keyClick(f.msk_tarih, Qt::Key_Return);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().title, "Yanlış Tarih");
    EXPECT_TRUE(f.msk_tarih->hasFocus());
}

TEST_F(Lst_Konaklik_DurumTest, ArsivModundaHepsiArsivDosyasindan)
{
    // The mode is switched before the screen is built because the building and class lists are
    // filled on opening.
    arsivModu(true);
    Lst_Konaklik_Durum f;
    EXPECT_EQ(ogeler(f.cmb_binano_katno[0]), (QStringList{"A", "B'"}));
    EXPECT_EQ(ogeler(f.CmbSinif), (QStringList{"<Tümü>", "12-C"}));
    f.durumlar[int(KonaklikDurumu::Burslu)]->click();
    f.Command1->click();
    EXPECT_EQ(kolon(f, KonaklikNo), QStringList{"90"});
    // A second load in a row reads the same file.
    f.Command1->click();
    EXPECT_EQ(kolon(f, KonaklikNo), QStringList{"90"});
}

TEST_F(Lst_Konaklik_DurumTest, BosTabloBosListelerleAcilir)
{
    // The tables are emptied, not dropped, so queries still run and find no rows. The <Tümü> entry
    // does not come from the data and remains.
    arsiv_.execute("DELETE FROM OgrenciGenel");
    arsiv_.execute("DELETE FROM OgrenciKonaklik");
    arsiv_.execute("DELETE FROM Oda");
    arsivModu(true);
    Lst_Konaklik_Durum f;
    EXPECT_EQ(f.cmb_binano_katno[0]->count(), 0);
    EXPECT_EQ(ogeler(f.CmbSinif), QStringList{"<Tümü>"});
    f.Command1->click();
    EXPECT_EQ(f.izgara().maxRows(), 0);
    EXPECT_EQ(p_.count(), 0);
}

}  // namespace

#include "documents/ui/frmogrenciodabilgileri.h"
#include "tests/students/OgrenciUretici.h"

namespace {

// Grabs of both screens and PDFs of both layouts with a year of generated
// students, when a folder is named (for looking at them; not part of a run).
TEST_F(Lst_Konaklik_DurumTest, GercekciVeriyleGoruntuler)
{
    const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_PNG");
    if (klasor.isEmpty())
        GTEST_SKIP() << "KONAKLIK_DOCUMENTS_PNG not set";
    // The fixture's own rows go first, so the grabs show generated students alone.
    yil_.execute("DELETE FROM OgrenciGenel");
    yil_.execute("DELETE FROM OgrenciKonaklik");
    yil_.execute("DELETE FROM Oda");
    studenttest::ReferanslariUret(yil_);
    studenttest::UretimSecenekleri u;
    u.sayi = 120;
    u.ilkNo = 100;
    u.fotografGenislik = 0;
    u.devamsizlik = 0;
    u.zimmet = 0;
    QString hata;
    studenttest::OgrencileriUret(yil_, u, &hata);
    ASSERT_TRUE(hata.isEmpty()) << qPrintable(hata);
    // The remainder spreads the values 0, 1 and 2 over the students: number 100 gets 1, 101 gets
    // 2, 102 gets 0.
    yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_EvciDonus = CAST(A_Ogr_Konaklik_No % 3 AS TEXT)");
    Lst_Konaklik_Durum f;
    f.show();
    f.durumlar[int(KonaklikDurumu::Pazar)]->click();
    f.Command1->click();
    EXPECT_GT(f.izgara().maxRows(), 5);
    // Saving creates no folder, so the named one must already exist or this check fails.
    EXPECT_TRUE(f.grab().save(klasor + "/Lst_Konaklik_Durum.png"));
    auto r = f.RaporHazirla();
    ASSERT_TRUE(r);
    r->run();
    EXPECT_EQ(goldens::pdf(r->pages(), klasor + "/Ar_konaklik_Durum_ekran.pdf"), "");

    // The second screen opens on the same generated students and goes the same way: load, grab,
    // report, PDF.
    frmogrenciodabilgileri o;
    o.show();
    o.Cmd_Goster->click();
    EXPECT_GT(o.izgara().maxRows(), 5);
    EXPECT_TRUE(o.grab().save(klasor + "/frmogrenciodabilgileri.png"));
    auto p = o.RaporHazirla();
    ASSERT_TRUE(p);
    p->run();
    EXPECT_EQ(goldens::pdf(p->pages(), klasor + "/arogrenciodabilgileri_ekran.pdf"), "");
}

}  // namespace
