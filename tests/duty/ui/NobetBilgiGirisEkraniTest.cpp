// Compiled on its own: its file-scope names would meet those of the test
// files compiled with it.

#include "duty/ui/Frm_Nobet_Bilgi_Giris.h"
#include "duty/ui/NobetEkranlari.h"

#include "core/Yetki.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/duty/NobetFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/duty/ui/IzgaraYazma.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace dutytest {
namespace {

using F = duty::Frm_Nobet_Bilgi_Giris;

class NobetBilgiGirisEkraniTest : public NobetFixture {
protected:
    void SetUp() override
    {
        NobetFixture::SetUp();
        core::oturum().YazmaYetkileri[QStringLiteral("P1")] = QStringLiteral("1");
        gorevYeri(yil_, 1, QStringLiteral("Etüt Salonu"));
        gorevYeri(yil_, 2, QStringLiteral("Yemekhane"));
        nobetZaman(yil_, 3, QStringLiteral("08:00"), 1);
        nobetZaman(yil_, 30, QStringLiteral("20:00"), 2);
        gorevli(yil_, 12, QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"));
        gorevli(yil_, 13, QStringLiteral("Can"), QStringLiteral("Ak"));
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (12, 'Ali', 'Demir')");
        nobet(yil_, QDate(2026, 10, 2), QStringLiteral("G"), 3, 12, 1, 8);
        nobet(yil_, QDate(2026, 10, 1), QStringLiteral("O"), 30, 12);
    }
    qint64 satirSayisi() { return sayi(yil_, "SELECT COUNT(*) FROM Nobet"); }

    sys::ScriptedPrompter soru_;
    sys::ScopedPrompter kullan_{sys::setPrompter, soru_};
};

TEST_F(NobetBilgiGirisEkraniTest, ListsTheDutiesAndKeepsTheDateLists)
{
    F f;
    EXPECT_EQ(f.Cmb_Bas_Tarih->count(), 2);
    EXPECT_EQ(f.Cmb_Bas_Tarih->itemText(0), QStringLiteral("01.10.2026"));
    EXPECT_EQ(f.Cmb_Bas_Tarih->currentIndex(), -1);
    f.Cmd_Goster_Click();
    grid::Grid& g = f.izgara();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, F::kTur), QStringLiteral("Öğrenci"));
    EXPECT_EQ(g.text(1, F::kAdi), QStringLiteral("Ali"));
    EXPECT_EQ(g.text(2, F::kTur), QStringLiteral("Görevli"));
    EXPECT_EQ(g.text(2, F::kSoyadi), QStringLiteral("Yılmaz"));
    EXPECT_EQ(g.text(2, F::kYerAdi), QStringLiteral("Etüt Salonu"));
    EXPECT_EQ(g.text(2, F::kGorevliTipi), QStringLiteral("BELLETMEN ÖĞRETMEN"));
    EXPECT_EQ(g.text(2, F::kSaat), QStringLiteral("8"));
    EXPECT_FALSE(f.degisti());

    f.Nobetci_Turu->setCurrentIndex(1);   // "Görevli"
    f.Cmd_Goster_Click();
    EXPECT_EQ(g.maxRows(), 1);
    f.Nobetci_Turu->setCurrentIndex(2);   // "Öğrenci"
    f.txtNobetci_No->setText(QStringLiteral("13"));
    f.Cmd_Goster_Click();
    EXPECT_EQ(g.maxRows(), 1);            // nothing found: one empty row
    EXPECT_TRUE(g.text(1, F::kNo).isEmpty());
    f.txtNobetci_No->setText(QStringLiteral("1a"));
    f.Cmd_Goster_Click();
    EXPECT_TRUE(soru_.last().text.contains(QStringLiteral("Nöbetçi No")));
}

TEST_F(NobetBilgiGirisEkraniTest, ChangingAListedRowChangesThatDuty)
{
    F f;
    f.Cmd_Goster_Click();
    grid::Grid& g = f.izgara();
    // The staff duty (row 2): another holder, slot and hours.
    g.setActiveCell(2, F::kNo);
    HucreyeYaz(g, QStringLiteral("13"));
    EnterBas(g);
    EXPECT_EQ(g.text(2, F::kAdi), QStringLiteral("Can"));
    g.setActiveCell(2, F::kNobetNo);
    HucreyeYaz(g, QStringLiteral("30"));
    EnterBas(g);
    EXPECT_EQ(g.text(2, F::kYerAdi), QStringLiteral("Yemekhane"));
    g.pickComboItem(2, F::kGorevliTipi, 2);
    g.setActiveCell(2, F::kSaat);
    HucreyeYaz(g, QStringLiteral("6"));
    g.setActiveCell(1, 1);
    EXPECT_TRUE(f.degisti());
    EXPECT_TRUE(f.KayitTus_Click());
    EXPECT_EQ(satirSayisi(), 2);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_Turu='G' AND GR_No=12"), 0);
    EXPECT_EQ(sayi(yil_, "SELECT GR_GorevliTuru FROM Nobet WHERE GR_Turu='G' AND GR_No=13 AND GR_Nobet_No=30"), 2);
    EXPECT_EQ(sayi(yil_, "SELECT GR_NobetSaati FROM Nobet WHERE GR_Turu='G' AND GR_No=13"), 6);
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_FALSE(f.degisti());
}

// Another copy (a process of its own) deletes a listed duty the clerk
// changed: the clerk's other change is stored, the deleted duty is not added
// back and its row leaves the grid with the stored ones, the one box naming
// it; nothing is left that could be saved, so nothing looks unsaved (a row
// left behind would be refused again at every save and every close).
TEST_F(NobetBilgiGirisEkraniTest, AChangedDutyDeletedElsewhereLeavesTheGridAndTheRestIsStored)
{
    F f;
    f.Cmd_Goster_Click();
    grid::Grid& g = f.izgara();
    ASSERT_EQ(g.maxRows(), 2);
    ASSERT_EQ(g.text(2, F::kTur), QStringLiteral("Görevli"));
    for (auto [r, saat] : {std::pair{1, "3"}, {2, "6"}}) {
        g.setActiveCell(r, F::kSaat);
        HucreyeYaz(g, QString::fromUtf8(saat));
        EnterBas(g);
    }
    const QString yol = yil_.path();
    ASSERT_TRUE(testsupport::BaskaKopya([&] {
        db::Database b = db::Database::open(yol);
        b.execute(QStringLiteral("DELETE FROM Nobet WHERE GR_Turu='G'"), {}, db::FailOnError);
        b.close();
        return true;
    }));
    const int once = soru_.count();
    EXPECT_TRUE(f.KayitTus_Click());
    ASSERT_EQ(soru_.count(), once + 1);
    const QString metin = soru_.last().text;
    EXPECT_TRUE(metin.contains(QStringLiteral("2. satırdaki nöbet, ekrana getirildikten sonra başka bir yerden "
                                              "silinmiş; geri eklenmedi.")))
        << qPrintable(metin);
    EXPECT_TRUE(metin.contains(QStringLiteral("Diğer değişiklikler kaydedildi."))) << qPrintable(metin);
    EXPECT_EQ(satirSayisi(), 1);
    EXPECT_EQ(sayi(yil_, "SELECT GR_NobetSaati FROM Nobet WHERE GR_Turu='O'"), 3);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_TRUE(g.text(1, F::kNo).isEmpty());
    EXPECT_FALSE(f.degisti());
}

TEST_F(NobetBilgiGirisEkraniTest, TypedRowsAreAddedWithKindAndHoursAndBadOnesStay)
{
    F f;
    grid::Grid& g = f.izgara();
    // Row 1: a staff duty typed cell by cell, Enter in the last column adds a row.
    g.pickComboItem(1, F::kTur, 1);
    g.setActiveCell(1, F::kTarih);
    HucreyeYaz(g, QStringLiteral("05.10.2026"));
    EnterBas(g);
    HucreyeYaz(g, QStringLiteral("12"));
    EnterBas(g);
    EXPECT_EQ(g.text(1, F::kAdi), QStringLiteral("Ayşe"));
    g.setActiveCell(1, F::kNobetNo);
    HucreyeYaz(g, QStringLiteral("3"));
    EnterBas(g);
    g.pickComboItem(1, F::kGorevliTipi, 1);
    g.setActiveCell(1, F::kSaat);
    HucreyeYaz(g, QStringLiteral("8"));
    EnterBas(g);
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeCol(), F::kTur);
    // Row 2: hours that are no whole number.
    g.pickComboItem(2, F::kTur, 1);
    for (auto [c, t] : {std::pair{int(F::kTarih), "06.10.2026"}, {int(F::kNo), "13"}, {int(F::kNobetNo), "3"},
                        {int(F::kSaat), "7,5"}})
        g.setText(2, c, QString::fromUtf8(t));
    g.setMaxRows(3);   // and an empty row, passed over

    EXPECT_FALSE(f.KayitTus_Click());
    EXPECT_TRUE(soru_.last().text.contains(QStringLiteral("2. satır")));
    EXPECT_TRUE(soru_.last().text.contains(QStringLiteral("Kaç Saat")));
    EXPECT_EQ(satirSayisi(), 3);
    EXPECT_EQ(sayi(yil_, "SELECT GR_GorevliTuru FROM Nobet WHERE GR_No=12 AND GR_Tarih=?", {QDate(2026, 10, 5)}), 1);
    EXPECT_EQ(sayi(yil_, "SELECT GR_NobetSaati FROM Nobet WHERE GR_No=12 AND GR_Tarih=?", {QDate(2026, 10, 5)}), 8);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, F::kSaat), QStringLiteral("7,5"));
    EXPECT_TRUE(f.degisti());
    EXPECT_EQ(f.Cmb_Bas_Tarih->count(), 3);   // the new date is offered
}

TEST_F(NobetBilgiGirisEkraniTest, DeleteRemovesTheListedDutyOfTheRow)
{
    nobet(yil_, QDate(2026, 10, 2), QStringLiteral("G"), 30, 12, 2, 4);   // same holder and date, other slot
    F f;
    f.Cmd_Goster_Click();
    grid::Grid& g = f.izgara();
    ASSERT_EQ(g.maxRows(), 3);
    int satir = 0;
    for (int r = 1; r <= 3; ++r)
        if (g.text(r, F::kNobetNo) == QStringLiteral("3"))
            satir = r;
    ASSERT_GT(satir, 0);
    // Typed over but not saved: the duty deleted is still the one listed.
    g.setText(satir, F::kNobetNo, QStringLiteral("30"));
    g.setActiveCell(satir, F::kTur);
    soru_.answerMessage(sys::vbNo);
    f.Cmd_Sil_Click();
    EXPECT_EQ(soru_.last().title, QStringLiteral("DİKKAT"));
    EXPECT_EQ(satirSayisi(), 3);
    soru_.answerMessage(sys::vbYes);
    f.Cmd_Sil_Click();
    EXPECT_EQ(satirSayisi(), 2);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_Turu='G' AND GR_Nobet_No=30"), 1);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_Turu='O'"), 1);
    EXPECT_EQ(g.maxRows(), 2);   // listed again
    EXPECT_FALSE(f.degisti());

    // A typed row was never stored: nothing to delete.
    g.setMaxRows(3);
    g.setActiveCell(3, 1);
    f.Cmd_Sil_Click();
    EXPECT_EQ(soru_.last().text, duty::kSilinecekNobetYok.toString());
    EXPECT_EQ(satirSayisi(), 2);
}

// Another copy (a process of its own) changes the hours of the listed duty
// the clerk deletes: the question names the field as the grid does, with
// its values as the grid shows them, never the table's column; "Hayır"
// keeps the duty.
TEST_F(NobetBilgiGirisEkraniTest, DeletingADutyAnotherCopyChangedAsksInTheGridsWords)
{
    F f;
    f.Cmd_Goster_Click();
    grid::Grid& g = f.izgara();
    ASSERT_EQ(g.text(2, F::kTur), QStringLiteral("Görevli"));
    const QString yol = yil_.path();
    ASSERT_TRUE(testsupport::BaskaKopya([&] {
        db::Database b = db::Database::open(yol);
        b.execute(QStringLiteral("UPDATE Nobet SET GR_NobetSaati=5 WHERE GR_Turu='G'"), {}, db::FailOnError);
        b.close();
        return true;
    }));
    g.setActiveCell(2, F::kTur);
    soru_.answerMessage(sys::vbYes);   // "SEÇİLEN KAYDI SİLMEK ..."
    soru_.answerMessage(sys::vbNo);    // the question about the other copy's change
    f.Cmd_Sil_Click();
    const QString soru = soru_.last().text;
    EXPECT_TRUE(soru.contains(QStringLiteral("Seçilen nöbet: kaç saat: kayıtlı \"5\"")))
        << qPrintable(soru);
    EXPECT_FALSE(soru.contains(QStringLiteral("gr_"), Qt::CaseInsensitive)) << qPrintable(soru);
    EXPECT_EQ(sayi(yil_, "SELECT GR_NobetSaati FROM Nobet WHERE GR_Turu='G'"), 5);
}

// Edits typed into other rows are neither dropped by the delete of one
// listed duty nor left unasked on close after the delete was declined.
TEST_F(NobetBilgiGirisEkraniTest, DeleteKeepsTheEditsOfOtherRows)
{
    F f;
    f.Cmd_Goster_Click();
    grid::Grid& g = f.izgara();
    ASSERT_EQ(g.maxRows(), 2);
    const int silinecek = g.text(1, F::kTur) == QStringLiteral("Görevli") ? 1 : 2;
    const int duzenlenen = 3 - silinecek;
    g.setActiveCell(duzenlenen, F::kSaat);
    HucreyeYaz(g, QStringLiteral("9"));
    g.setEditMode(false);
    ASSERT_TRUE(f.degisti());
    g.setActiveCell(silinecek, F::kTur);

    soru_.answerMessage(sys::vbNo);
    f.Cmd_Sil_Click();
    EXPECT_TRUE(f.degisti());
    f.show();
    soru_.answerMessage(sys::vbCancel);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(soru_.last().text, QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"));
    EXPECT_TRUE(f.isVisible());

    soru_.answerMessage(sys::vbYes);
    f.Cmd_Sil_Click();
    EXPECT_EQ(satirSayisi(), 1);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, F::kSaat), QStringLiteral("9"));
    EXPECT_TRUE(f.degisti());
    EXPECT_TRUE(f.KayitTus_Click());
    EXPECT_EQ(sayi(yil_, "SELECT GR_NobetSaati FROM Nobet"), 9);
}

TEST_F(NobetBilgiGirisEkraniTest, EveryWritingPathNeedsTheRosterRight)
{
    core::oturum().YazmaYetkileri[QStringLiteral("P1")] = QStringLiteral("0");
    F f;
    f.Cmd_Goster_Click();
    grid::Grid& g = f.izgara();
    g.setActiveCell(2, F::kSaat);
    HucreyeYaz(g, QStringLiteral("5"));
    g.setActiveCell(2, F::kTur);
    EXPECT_FALSE(f.KayitTus_Click());
    EXPECT_EQ(soru_.last().text, core::kDegisiklikYetkisiYokMetni.toString());
    EXPECT_EQ(g.text(2, F::kSaat), QStringLiteral("5"));
    EXPECT_TRUE(f.degisti());
    f.Cmd_Sil_Click();
    EXPECT_EQ(soru_.last().text, core::kDegisiklikYetkisiYokMetni.toString());
    EXPECT_EQ(satirSayisi(), 2);
    EXPECT_EQ(sayi(yil_, "SELECT GR_NobetSaati FROM Nobet WHERE GR_Turu='G'"), 8);
    // Closing asks; No closes without saving.
    f.show();
    soru_.answerMessage(sys::vbNo);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(soru_.last().text, QStringLiteral("Bilgilerinizi KAYDETMEK istiyor musunuz?"));
    EXPECT_EQ(soru_.last().title, QStringLiteral("Nöbet Bilgi Girişi"));
    EXPECT_FALSE(f.isVisible());
}

TEST_F(NobetBilgiGirisEkraniTest, RegisteredAndMaximised)
{
    EXPECT_EQ(duty::EkraninDugumu(QStringLiteral("Frm_Nobet_Bilgi_Giris")), QStringLiteral("P1"));
    F f;
    f.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.isMaximized());
    if (qEnvironmentVariableIsSet("KONAKLIK_DUTY_SHOTS")) {
        for (int d = 1; d <= 28; ++d)
            nobet(yil_, QDate(2026, 11, d), QStringLiteral("G"), d % 2 ? 3 : 30, d % 2 ? 12 : 13, 1 + d % 2, 8);
        f.TarihleriDoldur();
        f.Cmd_Goster_Click();
        QCoreApplication::processEvents();
        f.grab().save(qEnvironmentVariable("KONAKLIK_DUTY_SHOTS") + "/Frm_Nobet_Bilgi_Giris.png");
    }
}

}  // namespace
}  // namespace dutytest
