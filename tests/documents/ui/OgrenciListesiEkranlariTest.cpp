// The lists by boarding type and by gender on screen: opening state, the
// option clicks refilling the grid, the archive mode's file, the shared
// selection frame (tick-all, header sort, the print check) and both layouts
// printing the ticked rows in the grid's order.

#include "tests/platform/report/Golden.h"
#include "documents/ui/Frm_OgrenciCinsiyetListesi.h"
#include "documents/ui/frmRptOgrenciListesi.h"

#include "core/Oturum.h"
#include "documents/OgrenciListesi.h"
#include "documents/ui/BelgeEkranlari.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/report/Report.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/DurumFixture.h"
#include "tests/documents/OgrenciListeFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;
using documenttest::metinler;

// Drives the two list screens on real widgets over the sample rows of the base fixture. saat_ and
// p_ are declared before the guards that take them, since members are built in declaration order
// and destroyed in reverse; swapping a pair would hand the guard an object that does not exist
// yet.
class OgrenciListesiEkranlariTest : public OgrenciListeFixture {
protected:
    void SetUp() override
    {
        OgrenciListeFixture::SetUp();
        // The gender list prints this day as "14.12.2026" in its Tarih field, so the two values
        // change together.
        saat_.setToday(QDate(2026, 12, 14));
        ornekOkullar(yil_);
        // One archive student, a girl ("K") of school 5. The archive test relies on both: the
        // school name stays empty, and the gender list shows the row after OptKiz but not at
        // opening.
        kayitEkle(arsiv_, {900, 5, "Arşiv", "Öğrencisi", "12-A", 1, 1, "0", "K", "", "", "", "", ""});
        core::oturum().OkulIsmi = "Merkez Anadolu Lisesi";
    }
    void resim(QWidget& w, const QString& ad)
    {
        // With the variable unset or empty nothing is shown or saved. When it is set the folder
        // must already exist, because saving a pixmap does not create it and the expectation would
        // fail.
        const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_SHOTS");
        if (!klasor.isEmpty()) {
            w.show();
            EXPECT_TRUE(w.grab().save(klasor + u'/' + ad + ".png"));
        }
    }
    sys::FakeClock saat_;
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(OgrenciListesiEkranlariTest, TurListesiSecenekVeIsaretler)
{
    EXPECT_EQ(EkraninDugumu("frmRptOgrenciListesi"), "L21");
    frmRptOgrenciListesi f;
    EXPECT_EQ(f.windowTitle(), "Öğrenci Listesi");
    EXPECT_TRUE(f.chkParaliYatili->isChecked());
    EXPECT_TRUE(f.chkParasizYatili->isChecked());
    grid::Grid& g = f.izgara();
    // Seven rows with both boxes ticked, nine with neither, so two of the sample students are of
    // other types.
    EXPECT_EQ(g.maxRows(), 7);  // types 0 and 1
    EXPECT_EQ(f.cmdOgrenciSecim->text(), "Tüm Öğrenciler İş&aretli");

    // A grid without a tick: the warning, nothing to print.
    EXPECT_EQ(f.ListeAl(), nullptr);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, kSeciliKayitYok);
    EXPECT_EQ(p_.last().title, "Uyarı");

    f.chkParaliYatili->click();
    f.chkParasizYatili->click();  // neither: every type
    EXPECT_EQ(g.maxRows(), 9);
    resim(f, "frmRptOgrenciListesi");
    // click() takes the column first and then the row, while text() takes the row first. Row 0 is
    // the header, so this sorts.
    g.click(ogrenciliste::AdiSoyadi, 0);  // ascending
    EXPECT_EQ(g.text(1, ogrenciliste::AdiSoyadi), "Ali Öztürk");
    // The direction alternates from one header click to the next even when the column changes:
    // names went ascending, so numbers now go descending.
    g.click(ogrenciliste::KonaklikNo, 0);  // the next header click: descending
    EXPECT_EQ(kolon(g, ogrenciliste::KonaklikNo).first(), "208");
    // Ticked in the order 5, 2, 9, so a list printed in click order would read 204, 207, 200. The
    // ticks come after the sort because the row numbers mean sorted positions.
    g.click(ogrenciliste::AdiSoyadi, 5);
    g.click(ogrenciliste::AdiSoyadi, 2);
    g.click(ogrenciliste::AdiSoyadi, 9);
    auto r = f.ListeAl();
    ASSERT_NE(r, nullptr);
    // The report is run before its pages are read.
    r->run();
    // Rows 2, 5 and 9 of the grid as sorted: 207, 204, 200.
    EXPECT_EQ(metinler(r->pages(), "KONNO"), (QStringList{"207", "204", "200"}));
    EXPECT_EQ(metinler(r->pages(), "SIRANO"), (QStringList{"1", "2", "3"}));

    // Three rows are ticked already; the button ticks all nine rather than reversing them one by
    // one.
    f.cmdOgrenciSecim->click();
    EXPECT_EQ(kolon(g, 1), QStringList(9, "1"));
    EXPECT_EQ(f.cmdOgrenciSecim->text(), "Tüm Öğrenciler İş&aretsiz");
    // This box is now the single one ticked. Its four rows and the seven of both boxes leave three
    // for the other type.
    f.chkParasizYatili->click();  // refilled: ticks lost, caption kept
    EXPECT_EQ(kolon(g, 1), QStringList(4, ""));
    EXPECT_EQ(f.cmdOgrenciSecim->text(), "Tüm Öğrenciler İş&aretsiz");
}

TEST_F(OgrenciListesiEkranlariTest, ArsivKipindeArsivDosyasi)
{
    // Set before the screens are built, because they fill their grids while opening.
    arsivModu(true);
    frmRptOgrenciListesi f;
    ASSERT_EQ(f.izgara().maxRows(), 1);
    EXPECT_EQ(f.izgara().text(1, ogrenciliste::OkulAdi), "");  // the archive has no school 5
    EXPECT_EQ(f.izgara().text(1, ogrenciliste::AdiSoyadi), "Arşiv Öğrencisi");
    Frm_OgrenciCinsiyetListesi c;
    // The screen opens on OptErkek and the archive's one student is a girl, so the grid stays
    // empty until OptKiz is clicked.
    EXPECT_EQ(c.izgara().maxRows(), 0);
    c.OptKiz->click();
    EXPECT_EQ(kolon(c.izgara(), cinsiyetliste::KonaklikNo), QStringList{"900"});
}

TEST_F(OgrenciListesiEkranlariTest, CinsiyetListesiVeYoklamaCizelgesi)
{
    EXPECT_EQ(EkraninDugumu("Frm_OgrenciCinsiyetListesi"), "L34");
    Frm_OgrenciCinsiyetListesi f;
    EXPECT_EQ(f.windowTitle(), "Cinsiyete Göre Öğrenci Listesi");
    EXPECT_TRUE(f.OptErkek->isChecked());
    grid::Grid& g = f.izgara();
    EXPECT_EQ(kolon(g, cinsiyetliste::OkulNo), (QStringList{"15", "47", "61", "77", "88"}));
    f.OptKiz->click();
    EXPECT_EQ(kolon(g, cinsiyetliste::AdiSoyadi), (QStringList{"Çağrı Uçar", "Elif Kaya", "Ayşe Yılmaz"}));
    EXPECT_EQ(f.ListeAl(), nullptr);  // nothing ticked
    EXPECT_EQ(p_.last().text, kSeciliKayitYok);
    f.cmdOgrenciSecim->click();
    resim(f, "Frm_OgrenciCinsiyetListesi");
    auto r = f.ListeAl();
    ASSERT_NE(r, nullptr);
    r->run();
    EXPECT_EQ(metinler(r->pages(), "ADISOYADI"), (QStringList{"Çağrı Uçar", "Elif Kaya", "Ayşe Yılmaz"}));
    // Printed once for the three rows; the text is the OkulIsmi given in SetUp.
    EXPECT_EQ(metinler(r->pages(), "OKUL"), QStringList{"Merkez Anadolu Lisesi"});
    EXPECT_EQ(metinler(r->pages(), "Tarih"), QStringList{"14.12.2026"});
    const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_SHOTS");
    // The PDF is written on request only; goldens::pdf is expected to return an empty string.
    if (!klasor.isEmpty()) {
        EXPECT_EQ(goldens::pdf(r->pages(), klasor + "/Act_OgrenciCinsiyetListesi_ekran.pdf"), "");
    }
}

}  // namespace
}  // namespace documentstest
