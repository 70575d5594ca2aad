// The identity notification screen: the list of the year file's students,
// the resident grid from the year file or from the student's saved grid,
// the warning for a student without a boarding row, Save with its owner-only
// files, the kinds over the building grid and the prints. With
// KONAKLIK_GRAB_DIR set the screen and a preview are saved there.

#include "documents/ui/BelgeEkranlari.h"
#include "documents/ui/Frm_BarinanlaraAitKimlikBildirmeBelgesi.h"

#include "core/Oturum.h"
#include "documents/KimlikBildirimi.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/ini/LineFile.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/platform/forms/FormsTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace documents;

namespace {

class KimlikBildirimiEkraniTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        okul(yil_, 1, QStringLiteral("Kırıkhan Anadolu Lisesi"));
        ogrenciEkle(yil_, {7, "Zeynep", "Arslan", "10-B", "B", "1", "11",
                           {{"Ogr_Numarasi", "412"},
                            {"Ogr_Nufus_Baba_Adi", "Osman"},
                            {"Ogr_Kayit_Tarih", "20260910"},
                            {"Ogr_Nufus_Dogum_Yeri", "ANTAKYA"},
                            {"Ogr_Nufus_Dogum_Tarih", "20100315"},
                            {"Ogr_Mernis_No", "12345678901"},
                            {"A_Ogr_Okul_No", 1}}});
        ogrenciEkle(yil_, {3, "Ali", "Kaya", "9-A", "A", "1", "101", {{"Ogr_Nufus_Baba_Adi", "Hüseyin"}}});
        yil_.execute(QStringLiteral("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (9, "
                                    "'Ayla', 'Genel')"),
                     {}, db::FailOnError);
    }
    void TearDown() override
    {
        use_.reset();
        BelgeFixture::TearDown();
    }
    static grid::Grid& barinan(Frm_BarinanlaraAitKimlikBildirmeBelgesi& f) { return *f.sp_barinan->grid(); }
    // Presses a print button; the preview that opens is closed at once.
    static bool yazdir(QPushButton* dugme, const QString& ad)
    {
        bool acildi = false;
        formstest::whenModal<QWidget>([&](QWidget* w) {
            acildi = true;
            if (const QString yol = qEnvironmentVariable("KONAKLIK_GRAB_DIR"); !yol.isEmpty()) {
                QTest::qWait(300);
                w->grab().save(yol + u'/' + ad + QStringLiteral("_onizleme.png"));
            }
            w->close();
        });
        dugme->click();
        return acildi;
    }

    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(KimlikBildirimiEkraniTest, ChoosingSavingAndResettingTheResident)
{
    EXPECT_EQ(EkraninDugumu(QStringLiteral("Frm_BarinanlaraAitKimlikBildirmeBelgesi")), "L28");
    const QString yil = core::oturum().OgretimYili;
    Frm_BarinanlaraAitKimlikBildirmeBelgesi f;
    EXPECT_EQ(f.windowTitle(), "Barınanlara Ait Kimlik Bildirme Belgesi");
    ASSERT_EQ(f.cmb_ogrencino->count(), 3);
    EXPECT_EQ(f.cmb_ogrencino->itemText(0), "3 - Ali Kaya");
    EXPECT_EQ(f.txtNo->text(), "3");
    EXPECT_EQ(barinan(f).text(3, 2), "Hüseyin");
    EXPECT_FALSE(f.chameleonButton4->isEnabled());
    EXPECT_TRUE(f.opt1[0]->isChecked());
    EXPECT_TRUE(QFile::exists(AdresDosyasi()));  // eight empty lines
    EXPECT_TRUE(QFileInfo(KimlikKlasoru()).isDir());

    // A student without a boarding row: warned, nothing of the previous one stays.
    f.cmb_ogrencino->setCurrentIndex(1);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains("9 numaralı")) << qPrintable(p_.last().text);
    EXPECT_EQ(barinan(f).text(3, 2), "");
    EXPECT_EQ(barinan(f).text(2, 2), "");

    f.cmb_ogrencino->setCurrentIndex(2);
    EXPECT_EQ(barinan(f).text(2, 2), "Zeynep Arslan");
    EXPECT_EQ(barinan(f).text(7, 2), "10.09.2026");
    EXPECT_EQ(barinan(f).text(9, 4), "Kırıkhan Anadolu Lisesi");

    // Typed values, a kind and an address line; Save keeps them owner-only.
    barinan(f).setText(9, 2, QStringLiteral("15.09.2026"));
    barinan(f).setText(5, 2, QStringLiteral("T.C."));
    f.sp_bina->grid()->setText(3, 3, QStringLiteral("Ayşe KARA"));
    f.opt1[2]->click();
    EXPECT_EQ(f.sp_bina->grid()->text(4, 4), "1");
    EXPECT_EQ(f.sp_bina->grid()->text(2, 4), "0");
    f.Text1->setText(QStringLiteral("HATAY - KIRIKHAN"));
    EXPECT_TRUE(f.hasUnsavedChanges());
    f.chameleonButton3->click();
    EXPECT_FALSE(f.hasUnsavedChanges());
    EXPECT_TRUE(f.chameleonButton4->isEnabled());
    for (const QString& yol : {BarinanDosyasi(yil, 7), BinaDosyasi(yil), TeslimAlanDosyasi(yil)}) {
        ASSERT_TRUE(QFile::exists(yol)) << qPrintable(yol);
        EXPECT_EQ(QFileInfo(yol).permissions() & 0x0077, 0) << qPrintable(yol);
    }
    EXPECT_EQ(QFileInfo(KimlikYilKlasoru(yil)).permissions() & 0x0077, 0);
    EXPECT_EQ(ini::readLines(AdresDosyasi()).value(0), "HATAY - KIRIKHAN");

    // Away and back: the saved grid comes back, with the reset button.
    f.cmb_ogrencino->setCurrentIndex(0);
    EXPECT_EQ(barinan(f).text(2, 2), "Ali Kaya");
    EXPECT_EQ(barinan(f).text(9, 2), "15.09.2026");  // a typed cell stays across students
    f.opt1[0]->click();  // an edit of the building grid, dropped on the question
    p_.answerMessage(sys::vbNo);
    f.cmb_ogrencino->setCurrentIndex(2);
    EXPECT_EQ(p_.last().text, "Değişiklikler kaydedilsin mi?");
    EXPECT_EQ(barinan(f).text(5, 2), "T.C.");
    EXPECT_TRUE(f.chameleonButton4->isEnabled());
    EXPECT_TRUE(f.opt1[2]->isChecked());  // from the saved building grid
    EXPECT_EQ(f.secilenTur(), 2);

    // Reset: the file goes, the year file's values come back.
    f.chameleonButton4->click();
    EXPECT_FALSE(QFile::exists(BarinanDosyasi(yil, 7)));
    EXPECT_EQ(barinan(f).text(5, 2), "");
    EXPECT_EQ(barinan(f).text(2, 2), "Zeynep Arslan");
    EXPECT_FALSE(f.chameleonButton4->isEnabled());

    f.show();
    QTest::qWait(20);
    if (const QString yol = qEnvironmentVariable("KONAKLIK_GRAB_DIR"); !yol.isEmpty())
        f.grab().save(yol + QStringLiteral("/Frm_BarinanlaraAitKimlikBildirmeBelgesi.png"));

    // Prints: single ones keep the resident grid; bulk ones write nothing.
    EXPECT_TRUE(yazdir(f.chameleonButton5, QStringLiteral("arbarinan2")));
    EXPECT_TRUE(QFile::exists(BarinanDosyasi(yil, 7)));
    QFile::remove(BarinanDosyasi(yil, 7));
    f.chkTopluListe->setChecked(true);
    EXPECT_TRUE(yazdir(f.chameleonButton2, QStringLiteral("Act_BarinanlaraAitKimlikBildirimiToplu")));
    EXPECT_EQ(f.vspToplu->grid()->maxRows(), 2);
    EXPECT_FALSE(QFile::exists(BarinanDosyasi(yil, 7)));

    // "&KAPAT" keeps the address lines.
    f.Text2->setText(QStringLiteral("PANSİYON"));
    f.chameleonButton1->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ini::readLines(AdresDosyasi()).value(7), "PANSİYON");
}

TEST_F(KimlikBildirimiEkraniTest, AddressBoxesAndKindsLieOverTheBuildingGrid)
{
    Frm_BarinanlaraAitKimlikBildirmeBelgesi f;
    f.show();
    QTest::qWait(20);
    const auto yeri = [&f](const QWidget* w) { return QRect(w->mapTo(&f, QPoint(0, 0)), w->size()); };
    const QRect kutu = yeri(f.txtmah), hucre = f.sp_bina->cellRectIn(&f, 4, 2);
    EXPECT_TRUE(hucre.contains(kutu.center()));
    EXPECT_TRUE(f.sp_bina->cellRectIn(&f, 9, 2).contains(yeri(f.Text2).center()));
    // The boxes lie on the grid itself, so no sibling of the grid covers it.
    EXPECT_TRUE(f.sp_bina->isAncestorOf(f.txtmah));
    EXPECT_TRUE(f.sp_bina->isAncestorOf(f.opt1[6]));
    const QRect tur = f.sp_bina->cellRectIn(&f, 8, 4);
    const QRect secenek(f.opt1[6]->mapTo(&f, QPoint(0, 0)), f.opt1[6]->size());
    EXPECT_TRUE(tur.contains(secenek.center()));
}

}  // namespace

namespace {

// What is typed as the screen opens lands in the first address box, and
// Enter goes on to the next box instead of losing it; the cells under the
// boxes hand the keys to their box. After the last box Enter goes on to the
// building grid's next entry column. Save keeps every line typed.
TEST_F(KimlikBildirimiEkraniTest, WhatIsTypedAtOpeningStaysInTheAddressBoxes)
{
    Frm_BarinanlaraAitKimlikBildirmeBelgesi f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_EQ(QApplication::focusWidget(), f.Text1);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("HATAY"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txtkoy);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("KOY"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.txtmah);
    EXPECT_EQ(f.Text1->text(), "HATAY");
    EXPECT_EQ(f.txtkoy->text(), "KOY");
    EXPECT_EQ(f.sp_bina->grid()->text(2, 2), "");

    // The grid reached with a click on the cell under the fourth box.
    f.sp_bina->setFocus();
    f.sp_bina->grid()->setActiveCell(5, 2);
    EXPECT_EQ(QApplication::focusWidget(), f.txtmevki);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("MEVKI"));
    EXPECT_EQ(f.txtmevki->text(), "MEVKI");

    f.Text2->setFocus();
    QTest::keyClick(f.Text2, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.sp_bina);
    EXPECT_EQ(f.sp_bina->grid()->activeRow(), 2);
    EXPECT_EQ(f.sp_bina->grid()->activeCol(), 3);

    EXPECT_TRUE(f.hasUnsavedChanges());
    f.chameleonButton3->click();
    const QStringList satirlar = ini::readLines(AdresDosyasi());
    EXPECT_EQ(satirlar.value(0), "HATAY");
    EXPECT_EQ(satirlar.value(1), "KOY");
    EXPECT_EQ(satirlar.value(3), "MEVKI");
}

}  // namespace
