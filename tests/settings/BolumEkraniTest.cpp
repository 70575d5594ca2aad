// "Bölüm Tanımlama" as the clerk uses it: the keys from the moment the screen
// opens, and a save while another copy of the program (a process of its own,
// storing through the same store) renamed the department the clerk renamed.

#include "settings/Okullar.h"
#include "settings/frmBolumTanimlama.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/ImlecCizimi.h"
#include "tests/support/KlavyeYazimi.h"
#include "tests/support/OturumKapsami.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <optional>

using namespace settings;

namespace {

class BolumEkrani : public ::testing::Test {
protected:
    void SetUp() override
    {
        oturum_.emplace(kok_.path(), QStringLiteral("2026-2027"));
        core::oturum().YazmaYetkileri.insert(QStringLiteral("T6"), QStringLiteral("1"));
        db::Database yil = core::YilVeritabaniAc();
        OkulDeposu(yil).yaz({12, "Fen Lisesi", "Lise", "Samsun", "Atakum", "", ""}, true);
    }
    void TearDown() override { oturum_.reset(); }

    static QString kayitli(qint64 sira)
    {
        db::Database yil = core::YilVeritabaniAc();
        return yil
            .scalar("SELECT TXTBOLUMACIKLAMA FROM BOLUMLER WHERE LNGOKULNO = 12 AND LNGBOLUMSIRA = ?", {sira})
            .asString();
    }
    int tamamlandi() const
    {
        int n = 0;
        for (const auto& r : p_.records())
            n += r.text == QStringLiteral("Kayıt İşlemi Tamamlandı.");
        return n;
    }

    testsupport::ScratchDir kok_;
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    std::optional<testsupport::OturumKapsami> oturum_;
};

}  // namespace

// The screen opens with the keyboard where the caret is drawn, in the
// department list: what the clerk types first is a department, and "K&ayıt"
// stores it.
TEST_F(BolumEkrani, TheKeysTypedAtOpeningMakeADepartmentThatIsSaved)
{
    frmBolumTanimlama d;
    d.show();
    QApplication::setActiveWindow(&d);
    QCoreApplication::processEvents();
    QWidget* odak = QApplication::focusWidget();
    ASSERT_NE(odak, nullptr);
    EXPECT_TRUE(odak == d.SprOkulBolum || d.SprOkulBolum->isAncestorOf(odak)) << qPrintable(odak->objectName());
    EXPECT_FALSE(d.SprOkul->hasFocus());
    testsupport::klavyeyleBas(QStringLiteral("Fen\n"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    // The button's key presses it as a click does, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return p_.count() > 0; }, 2000));
    EXPECT_EQ(kayitli(1), QStringLiteral("Fen"));
    EXPECT_EQ(tamamlandi(), 1);
    EXPECT_FALSE(d.hasUnsavedChanges());
    // Nothing typed since: a second "K&ayıt" writes nothing, and says nothing.
    d.cmdKayit->click();
    EXPECT_EQ(tamamlandi(), 1);
    EXPECT_EQ(p_.count(), 1);
}

// The clerk renames "Sayısal" to "Fen" while another copy renames it to
// "Sayısal Bilimler": "Hayır" keeps the other copy's name, nothing of the
// clerk's is written and the screen never says the save is complete; "Evet"
// writes the clerk's name and says so.
TEST_F(BolumEkrani, ASaveThatWroteNothingOfTheClerksNeverSaysItIsComplete)
{
    struct Durum {
        const char* ad;
        int cevap;
        const char* sonra;      // stored and shown afterwards
        int tamamlandi;
    };
    const Durum durumlar[] = {
        {"Hayır", sys::vbNo, "Sayısal Bilimler", 0},
        {"Evet", sys::vbYes, "Fen", 1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        p_.clear();
        {
            db::Database yil = core::YilVeritabaniAc();
            yil.execute("DELETE FROM BOLUMLER", {}, db::FailOnError);
            yil.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (12, 1, 'Sayısal')", {},
                        db::FailOnError);
        }
        frmBolumTanimlama f;
        grid::Grid& g = *f.SprOkulBolum->grid();
        ASSERT_EQ(g.text(1, 1), QStringLiteral("Sayısal"));
        ASSERT_TRUE(g.setActiveCell(1, 1));
        g.setEditMode(true);
        g.setEditText(QStringLiteral("Fen"));
        g.setEditMode(false);
        ASSERT_TRUE(f.DegisiklikVar);

        const QString yol = core::YilDbYolu();
        ASSERT_TRUE(testsupport::BaskaKopya([yol] {
            db::Database b = db::Database::open(yol);
            core::YuklenenDegerler y = BolumDeposu::yuklenenBolumler();
            BolumDeposu depo(b);
            QList<BolumSatiri> l = depo.bolumler(12, &y);
            if (l.size() != 1)
                return false;
            l[0].ad = QStringLiteral("Sayısal Bilimler");
            return depo.yaz(12, l, &y).kaydedildi;
        }));

        p_.answerMessage(d.cevap);      // the question about the other copy's name
        EXPECT_TRUE(f.BolumleriKaydet());
        ASSERT_GE(p_.count(), 1);
        EXPECT_TRUE(p_.records().first().text.contains(QStringLiteral("Sayısal Bilimler")));
        EXPECT_EQ(tamamlandi(), d.tamamlandi);
        EXPECT_EQ(kayitli(1), QString::fromUtf8(d.sonra));
        EXPECT_EQ(g.text(1, 1), QString::fromUtf8(d.sonra));
        EXPECT_FALSE(f.hasUnsavedChanges());
    }
}

// The settings screen with two grids shown together, "Bölüm Tanımlama":
// after opening, and as the clerk moves between the grids by click, Enter
// and Tab, exactly the grid that takes the keys draws a caret (read from
// what the grids draw); the department list keeps no caret on its first row
// while the keys are in the school list. (The other settings screens show
// one grid at a time, on pages of their own.)
TEST_F(BolumEkrani, OneCaretIsDrawnInTheGridThatTakesTheKeys)
{
    {
        db::Database yil = core::YilVeritabaniAc();
        OkulDeposu(yil).yaz({14, "Gazi Lisesi", "Lise", "Samsun", "Atakum", "", ""}, true);
    }
    {
        frmBolumTanimlama d(QStringLiteral("T6"));
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        ASSERT_EQ(testsupport::gorunenIzgaralar(&d).size(), 2u);
        EXPECT_EQ(testsupport::imlecYuruyusu(&d).join(u'\n').toStdString(), "");
    }

    // The clerk's case: the keys in the school list, a click on its second school.
    frmBolumTanimlama d(QStringLiteral("T6"));
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_EQ(d.SprOkul->grid()->maxRows(), 2);
    QTest::mouseClick(d.SprOkul->viewport(), Qt::LeftButton, {}, d.SprOkul->cellRect(2, 1).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(testsupport::imlecDurumu(&d).toStdString(), "caret:SprOkul keys:SprOkul");
    EXPECT_FALSE(testsupport::izgaraImlecCiziyor(d.SprOkulBolum));
}
