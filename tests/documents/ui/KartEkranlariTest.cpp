// The locker-card and bunk-card screens: their lists and columns, the
// dormitory-only place lists, the choice between the full-size and the
// identity-card-size card, the preview "Liste Al" opens, and the photos of
// the archive mode's folder. With KONAKLIK_GRAB_DIR set the screens are
// saved there.

#include "documents/ui/BelgeEkranlari.h"
#include "documents/ui/Frm_Dolap_Lst.h"
#include "documents/ui/Frm_Ranza_Lst.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/KartRaporu.h"
#include "platform/forms/Placement.h"
#include "platform/report/PagePainter.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/SayfaMetinleri.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace documents;

namespace {

using documentstest::Metinler;

// The helpers take a BelgeListeFormu, the common base of the locker and bunk screens, so the same
// code reads either grid and presses either "Liste Al" button.
class KartEkranlariTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        // Installed here and not in a member initialiser, so that TearDown can end it at a chosen
        // moment.
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        ornekYurt(yil_);
        oda(yil_, "C", "1", "E2", QStringLiteral("E"));  // a building of study rooms only
        // Student 100 gets a bed, a locker and a school number of his own, so his values can be
        // recognised in the rows and on the printed cards.
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Yatak_No = 2, A_Ogr_Dolap_No = '14' WHERE A_Ogr_Konaklik_No = 100",
                     {}, db::FailOnError);
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Numarasi = 1234 WHERE Ogr_Konaklik_No = 100", {}, db::FailOnError);
        core::oturum().OkulIsmi = QStringLiteral("Kırıkhan Anadolu Lisesi");
        core::oturum().OkulMuduru = QStringLiteral("Ahmet Demir");
    }
    void TearDown() override
    {
        // The guard is released before the base class clears up, the reverse of the order in
        // SetUp.
        use_.reset();
        BelgeFixture::TearDown();
    }
    static QStringList kolon(const BelgeListeFormu& f, int c)
    {
        QStringList out;
        for (int r = 1; r <= f.izgara().maxRows(); ++r)
            out << f.izgara().text(r, c);
        return out;
    }
    // Reads one row across all columns, hidden ones included, so a comparison with it also fixes
    // the number of columns.
    static QStringList satir(const BelgeListeFormu& f, int r)
    {
        QStringList out;
        for (int c = 1; c <= f.izgara().maxCols(); ++c)
            out << f.izgara().text(r, c);
        return out;
    }
    // Row 0 of the grid is the header.
    static QStringList basliklar(const BelgeListeFormu& f)
    {
        QStringList out;
        for (int c = 1; c <= f.izgara().maxCols(); ++c)
            out << f.izgara().text(0, c);
        return out;
    }
    // Presses "Liste Al"; a preview that opens is closed at once (saved as
    // PNG under `ad` when grabbing). True when a preview opened.
    static bool listeAl(BelgeListeFormu& f, const QString& ad)
    {
        // The preview is modal: click() does not return until it is closed, so the closing must be
        // arranged beforehand. The zero timer fires in the event loop that the preview runs. If no
        // preview opens, no loop runs, the timer is destroyed unfired at the end of the function
        // and the result stays false.
        bool acildi = false;
        QTimer t;
        t.setSingleShot(true);
        QObject::connect(&t, &QTimer::timeout, [&] {
            // activeModalWidget() is null when nothing modal is open. The second condition keeps
            // the timer from closing the screen under test itself.
            if (QWidget* w = QApplication::activeModalWidget(); w && w != &f) {
                acildi = true;
                if (const QString yol = qEnvironmentVariable("KONAKLIK_GRAB_DIR"); !yol.isEmpty()) {
                    // Waits so that the preview has painted its page before it is saved.
                    QTest::qWait(300);
                    w->grab().save(yol + u'/' + ad + QStringLiteral("_onizleme.png"));
                }
                // Closing ends the preview's loop, which lets the click() below return.
                w->close();
            }
        });
        t.start(0);
        f.Cmd_Liste->click();
        return acildi;
    }
    static void grab(QWidget& f, const QString& ad)
    {
        // The screen is shown even when no folder is named, so showing it is exercised in every
        // run and only the saving is optional.
        f.show();
        QTest::qWait(20);
        if (const QString yol = qEnvironmentVariable("KONAKLIK_GRAB_DIR"); !yol.isEmpty())
            f.grab().save(yol + u'/' + ad + QStringLiteral(".png"));
    }

    // p_ must outlive use_, which refers to it, so it is declared first.
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(KartEkranlariTest, LockerScreenListsEveryStudentAndPrintsTheChosenCardSize)
{
    EXPECT_EQ(EkraninDugumu(QStringLiteral("Frm_Dolap_Lst")), "L4");
    Frm_Dolap_Lst f;
    EXPECT_EQ(f.windowTitle(), "Dolap Kartı Basımı");
    EXPECT_EQ(basliklar(f), (QStringList{"Seçim", "Konaklik No'su", "Okul No'su", "Öğrenci Adı", "Öğrenci Soyadı",
                                         "Sınıf", "Oda No", "Dolap No"}));
    EXPECT_FALSE(f.chk_kimlik_boyutunda->isChecked());
    EXPECT_EQ(f.chk_kimlik_boyutunda->text(), "Kimlik Boyutunda");
    // Nothing has been filled yet, and "Liste Al" must not open an empty preview.
    EXPECT_FALSE(listeAl(f, QStringLiteral("Act_Dolap_Karti")));  // an empty grid opens nothing

    f.Cmd_Goster->click();
    EXPECT_EQ(kolon(f, 2), (QStringList{"90", "100", "101", "102", "103", "104", "105", "107"}));
    EXPECT_EQ(satir(f, 2), (QStringList{"1", "100", "1234", "Bora", "Ak", "9-A", "101", "14"}));
    // The two kinds of missing value differ: a missing school number reads "0", a missing room or
    // locker stays blank.
    EXPECT_EQ(satir(f, 7), (QStringList{"1", "105", "0", "Çağla", "Öz", "12-A", "", ""}));  // no room, no school number
    // Choosing the order sorts the grid that is already filled; Cmd_Goster is not clicked again.
    f.opSoyad->click();
    EXPECT_EQ(kolon(f, 5).first(), "Ak");

    EXPECT_EQ(f.Kart()->name(), "Act_Dolap_Karti");
    f.chk_kimlik_boyutunda->setChecked(true);
    // Kart() looks at the check box on each call, so the same form gives the full-size card before
    // the tick and the small one after it.
    auto kucuk = f.Kart();
    EXPECT_EQ(kucuk->name(), "Act_Dolap_Karti_Kucuk");
    kucuk->run();
    ASSERT_EQ(kucuk->pages().count(), 1);
    // One surname field per card: all eight small cards fit on a single page.
    EXPECT_EQ(Metinler(kucuk->pages().page(0), "txtSoyadi").size(), 8);
    // The cards follow the order of the grid. Sorted by surname, Ak comes first, and his locker is
    // 14.
    EXPECT_EQ(Metinler(kucuk->pages().page(0), "txt_Dolap_No").value(0), "14");
    EXPECT_TRUE(listeAl(f, QStringLiteral("Act_Dolap_Karti_Kucuk")));
    EXPECT_EQ(f.izgara().maxRows(), 8);  // the grid stays as it was
    grab(f, QStringLiteral("Frm_Dolap_Lst"));
}

TEST_F(KartEkranlariTest, BunkScreenOffersDormitoryPlacesAndPrintsBedAndLocker)
{
    EXPECT_EQ(EkraninDugumu(QStringLiteral("Frm_Ranza_Lst")), "L3");
    Frm_Ranza_Lst f;
    EXPECT_EQ(f.windowTitle(), "Ranza Kimlik Kartı Basımı");
    EXPECT_EQ(basliklar(f), (QStringList{"Seç", "Konaklik No'su", "Okul No'su", "Öğrenci Adı", "Öğrenci Soyadı",
                                         "Sınıf", "Oda No", "Yatak No", "Dolap No"}));
    EXPECT_EQ(f.chk_kimlik->text(), "Kimlik Boyutunda Bas");
    EXPECT_FALSE(f.chk_kimlik->isChecked());
    // Building C holds a study room only.
    QStringList binalar;
    // Reads the building list as the user would see it, to show which buildings are offered.
    for (int i = 0; i < f.cmb_binano_katno[0]->count(); ++i)
        binalar << f.cmb_binano_katno[0]->itemText(i);
    // The quote mark belongs to the building's name in the sample data and has to come through
    // unchanged.
    EXPECT_EQ(binalar, (QStringList{"A", "B'"}));

    // No place chosen: every student, placed or not.
    f.Cmd_Goster->click();
    // Student 105 has no room and still appears, so leaving the place empty must not turn into a
    // filter for placed students.
    EXPECT_EQ(f.izgara().maxRows(), 8);
    EXPECT_EQ(satir(f, 2), (QStringList{"1", "100", "1234", "Bora", "Ak", "9-A", "101", "2", "14"}));
    EXPECT_EQ(satir(f, 7), (QStringList{"1", "105", "0", "Çağla", "Öz", "12-A", "", "", ""}));

    // The number search fills the same nine columns.
    f.Numara_Gir->setText(QStringLiteral("100"));
    // The search replaces the eight rows with the one student found.
    QTest::keyClick(f.Numara_Gir, Qt::Key_Return);
    EXPECT_EQ(satir(f, 1), (QStringList{"1", "100", "1234", "Bora", "Ak", "9-A", "101", "2", "14"}));
    EXPECT_EQ(f.izgara().maxRows(), 1);

    EXPECT_EQ(f.Kart()->name(), "AR_Ranza_Kimlik_Karti");
    auto buyuk = f.Kart();
    buyuk->run();
    // Only student 100 is in the grid after the search, so the page carries exactly one bed
    // number.
    EXPECT_EQ(Metinler(buyuk->pages().page(0), "txt_Yatak_no"), QStringList{"2"});
    EXPECT_TRUE(listeAl(f, QStringLiteral("AR_Ranza_Kimlik_Karti")));
    f.chk_kimlik->setChecked(true);
    EXPECT_EQ(f.Kart()->name(), "AR_Ranza_Kimlik_Karti_Kucuk");
    // Fills the grid with everybody again; otherwise the picture and the small-card preview would
    // show only the student searched for.
    f.Cmd_Goster->click();
    grab(f, QStringLiteral("Frm_Ranza_Lst"));
    EXPECT_TRUE(listeAl(f, QStringLiteral("AR_Ranza_Kimlik_Karti_Kucuk")));
}

TEST_F(KartEkranlariTest, BunkScreenCentresItselfAgainWhenAWindowOfTheProgramCloses)
{
    QWidget ana;
    ana.resize(1000, 800);
    ana.move(100, 100);
    // Registers a window for the forms code to use as the program's main window. The pointer is
    // kept outside this test, while ana lives only until its end.
    forms::setMainWindow(&ana);
    ana.show();
    Frm_Ranza_Lst f(QStringLiteral("L3"), &ana);
    f.show();
    QApplication::setActiveWindow(&f);
    // The position after showing serves as the reference for "centred", so the test needs no
    // screen coordinates of its own.
    const QPoint orta = f.pos();
    // The shift is 150 + 60 = 210 in manhattan length, far beyond the 6 allowed below, so a screen
    // that stayed put cannot pass as centred.
    f.move(orta + QPoint(150, 60));
    // Puts the focus somewhere other than the number box, so that finding it there later proves
    // the screen moved it.
    f.cmb_binano_katno[0]->setFocus();
    // Another program's window: the screen stays where the user put it.
    QApplication::setActiveWindow(nullptr);
    // The activation follows a moment with no active window in this application, which is how a
    // switch to another program looks from inside.
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(f.pos(), orta + QPoint(150, 60));
    // Back from a window of the program (a preview, the picker): centred, the number box focused.
    QDialog onizleme(&f);
    // The dialog is a child of the screen and becomes the active window before it closes, so the
    // next activation of the screen comes from a window of the program.
    onizleme.show();
    QApplication::setActiveWindow(&onizleme);
    onizleme.close();
    QApplication::setActiveWindow(&f);
    EXPECT_LE((f.pos() - orta).manhattanLength(), 6);  // the window frame's few pixels aside
    EXPECT_EQ(QApplication::focusWidget(), f.Numara_Gir);
    // Must happen before ana goes out of scope, or the forms code would keep a pointer to a
    // destroyed widget.
    forms::setMainWindow(nullptr);
}

TEST_F(KartEkranlariTest, ArchiveModeListsTheArchiveAndItsPhotoFolder)
{
    ogrenciEkle(arsiv_, {500, "Arşiv", "Öğrenci", "12-A", "A", "1", "101", {{"A_Ogr_Dolap_No", "9"}}});
    ogrenciEkle(arsiv_, {501, "Başka", "Öğrenci", "12-B", "A", "1", "101"});
    // The mode is set before the screen is created and filled, so its list comes from the archive
    // file.
    arsivModu(true);
    // 500's photo in the archive's folder; 501's only in the normal one.
    QImage foto(40, 50, QImage::Format_RGB32);
    foto.fill(Qt::darkRed);
    // With number 0 the function is used for the folder alone; the file name is appended directly,
    // so the result has to end with a separator.
    const QString arsivKlasoru = core::OgrenciFotografYolu(0, false, QStringLiteral("A"));
    const QString normalKlasor = core::OgrenciFotografYolu(0, false, QStringLiteral("N"));
    // If both modes shared one folder, the photo of 501 would be found as well and the test could
    // not tell them apart.
    ASSERT_NE(arsivKlasoru, normalKlasor);
    ASSERT_TRUE(QDir().mkpath(arsivKlasoru) && QDir().mkpath(normalKlasor));
    // Photo files are named after the student's number padded with zeros to eight digits: 500
    // becomes 00000500.
    ASSERT_TRUE(foto.save(arsivKlasoru + QStringLiteral("00000500.jpg"), "JPG"));
    ASSERT_TRUE(foto.save(normalKlasor + QStringLiteral("00000501.JPG"), "JPG"));

    Frm_Dolap_Lst f;
    f.Cmd_Goster->click();
    // Only the two archive students appear, none of the eight from the year file.
    EXPECT_EQ(kolon(f, 2), (QStringList{"500", "501"}));
    auto r = f.Kart();
    r->run();
    ASSERT_EQ(r->pages().count(), 1);
    // One photo, on the left card (500's): 501's file lies in the other folder.
    QList<double> sollar;
    // Page items are of several kinds, and get_if passes over those that are not images. An image
    // field with a null picture is skipped too, so a card without a photo adds nothing: 500 gives
    // one entry and 501 none.
    for (const auto& item : r->pages().page(0).items)
        if (const auto* i = std::get_if<rpt::page::Image>(&item); i && !rpt::pictureOf(*i).isNull())
            sollar << i->box.left();
    ASSERT_EQ(sollar.size(), 1);
    EXPECT_LT(sollar.at(0), 5625);
    // Returns to normal mode, as the mode was switched for this test alone.
    arsivModu(false);
}

}  // namespace
