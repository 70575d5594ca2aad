/*
 * Drives the form from its building list through the student grid to the printed pages, with a
 * year file and an archive file both filled. The fixture installs a scripted prompter before a
 * test builds its form, so a test can count the questions and answer them. Ticks and sorting
 * change the student grid, and SayfalariHazirla then lays the ticked rows into the page grid in
 * the order they stand. The address boxes live in the file at JandarmaIniYolu(), which one form
 * writes and a later one reads.
 */
#include "documents/ui/frmjandarma.h"

#include "documents/Jandarma.h"
#include "documents/ui/BelgeEkranlari.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/ini/LineFile.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace documents;
using namespace documents::jandarma;

namespace {

class frmjandarmaTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        ornekYurt(yil_);
        oda(yil_, "Boş", "1", "1");
        // Building Z exists only in the archive, so its absence from the combo in archive mode
        // shows which file was read.
        oda(arsiv_, "Z", "1", "1");
    }
    void TearDown() override
    {
        // The prompter is released before the base teardown. As a plain member it would stay
        // installed until the fixture object is destroyed, after TearDown.
        use_.reset();
        BelgeFixture::TearDown();
    }
    static QStringList kolon(const grid::Grid& g, int c)
    {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r)
            l << g.text(r, c);
        return l;
    }
    // Takes the column first, then the row, and emits the grid's signal directly; row 0 stands for
    // the heading.
    static void tikla(grid::Grid& g, int kolon, int satir)
    {
        grid::ClickEvent e{kolon, satir};
        emit g.clicked(&e);
    }
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(frmjandarmaTest, OpensOnTheFirstBuildingOfTheNormalFileAndMakesTheAddressFile)
{
    arsivModu(true);  // the screen reads KONAKLIK.MDB all the same
    EXPECT_EQ(EkraninDugumu("frmjandarma"), "L29");
    frmjandarma f;
    EXPECT_EQ(f.windowTitle(), "JANDARMAYA VERİLİCEK");
    QStringList binalar;
    for (int i = 0; i < f.cmb_binano->count(); ++i)
        binalar << f.cmb_binano->itemText(i);
    EXPECT_EQ(binalar, (QStringList{"A", "B'", "Boş"}));
    EXPECT_EQ(kolon(f.ogrenciler(), KonaklikNo), (QStringList{"90", "100", "101", "102", "104", "107"}));
    // A fresh fill leaves the tick cells empty. "0" appears only once a tick has been taken away.
    EXPECT_EQ(kolon(f.ogrenciler(), Sec), QStringList(6, QString()));
    EXPECT_EQ(f.sayfalar().maxRows(), 12);
    EXPECT_EQ(f.sayfalar().headerText(6), "6");
    EXPECT_TRUE(f.opt1[0]->isChecked());
    EXPECT_EQ(f.sp_bina().text(2, 4), "1");
    EXPECT_EQ(f.Command3->text(), "Tüm Öğrenciler İş&aretli");
    EXPECT_EQ(ini::readLineFile(JandarmaIniYolu()), QStringList(8, QString()));

    // A quote in a building's name; a building without students.
    f.cmb_binano->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the user's choice is signalled by hand.
    emit f.cmb_binano->activated(1);
    EXPECT_EQ(kolon(f.ogrenciler(), Adi), QStringList{"Ali"});
    f.cmb_binano->setCurrentIndex(2);
    emit f.cmb_binano->activated(2);
    EXPECT_EQ(f.ogrenciler().maxRows(), 0);
    EXPECT_EQ(f.RaporHazirla(), nullptr);
    f.Cmd_Liste->click();
    EXPECT_EQ(p_.count(), 0);

    f.opt1[3]->click();
    EXPECT_EQ(f.konutTuru(), 3);
    // mid(1, 4) takes grid rows 2 to 5. Option n puts "1" in row n + 2: option 0 marked row 2 at
    // opening, option 3 marks row 5.
    EXPECT_EQ(kolon(f.sp_bina(), 4).mid(1, 4), (QStringList{"0", "0", "0", "1"}));
}

TEST_F(frmjandarmaTest, TicksSortAndPagesFollowTheGrid)
{
    frmjandarma f;
    grid::Grid& g = f.ogrenciler();
    f.Command3->click();
    EXPECT_EQ(kolon(g, Sec), QStringList(6, "1"));
    EXPECT_EQ(f.Command3->text(), "Tüm Öğrenciler İş&aretsiz");
    f.Command3->click();
    EXPECT_EQ(kolon(g, Sec), QStringList(6, "0"));
    EXPECT_EQ(f.Command3->text(), "Tüm Öğrenciler İş&aretli");
    f.Command3->click();
    tikla(g, 3, 2);  // any column of a row toggles its tick
    EXPECT_EQ(g.text(2, Sec), "0");
    tikla(g, 1, 2);
    EXPECT_EQ(g.text(2, Sec), "1");
    // Row 3 is boarding number 101 in the opening order 90, 100, 101. It stays unticked and must
    // be missing from the page below.
    tikla(g, 5, 3);

    // One sort direction for every heading, switched by each click: first
    // by first name ascending, then by boarding number descending.
    tikla(g, Adi, 0);
    EXPECT_EQ(kolon(g, Adi), (QStringList{"Bora", "Can", "Cansu", "Ilgın", "Veli", "Zeki"}));
    tikla(g, KonaklikNo, 0);
    // The order is numeric; compared as text, 90 would stand first, before 107.
    EXPECT_EQ(kolon(g, KonaklikNo), (QStringList{"107", "104", "102", "101", "100", "90"}));

    // 101 is unticked: five pages slots in the sorted order.
    EXPECT_EQ(f.SayfalariHazirla(), 1);
    QStringList sayfa;
    for (int c = 1; c <= 6; ++c)
        sayfa << f.sayfalar().text(1, c);
    EXPECT_EQ(sayfa, (QStringList{"107", "104", "102", "100", "90", ""}));
    auto r = f.RaporHazirla();
    ASSERT_NE(r, nullptr);
    r->run();
    EXPECT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());

    // A new fill unticks every row.
    emit f.cmb_binano->activated(0);
    EXPECT_EQ(kolon(g, Sec), QStringList(6, QString()));

    if (const QString yol = qEnvironmentVariable("KONAKLIK_GRAB_DIR"); !yol.isEmpty()) {
        f.adresKutulari[0]->setText(QStringLiteral("Hatay / Kırıkhan"));
        f.Command3->click();
        f.show();
        f.grab().save(yol + QStringLiteral("/frmjandarma.png"));
        f.adresKutulari[0]->setText(QString());
    }
}

TEST_F(frmjandarmaTest, ExitStoresTheAddressTheCloseBoxAsksFirst)
{
    {
        // The inner scope destroys this form, so the next one can take the texts only from the
        // file.
        frmjandarma f;
        f.adresKutulari[3]->setText(QStringLiteral("Okul Cad. 'Lise' Yanı"));
        f.adresKutulari[7]->setText(QStringLiteral("0326 111 22 33"));
        f.Cmd_Cikis->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(p_.count(), 0);
    }
    frmjandarma f;
    EXPECT_EQ(f.adresKutulari[3]->text(), "Okul Cad. 'Lise' Yanı");
    EXPECT_EQ(f.adresKutulari[7]->text(), "0326 111 22 33");

    // Closed without "Çı&kış": answered No, the file keeps the earlier text.
    f.adresKutulari[0]->setText(QStringLiteral("Yeni İl"));
    p_.answerMessage(sys::vbNo);
    f.reject();
    EXPECT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Değişiklikler kaydedilsin mi?");
    // Box 0 was empty when the first form stored its texts, so the earlier value is an empty line.
    EXPECT_EQ(ini::readLineFile(JandarmaIniYolu())->value(0), "");
    // Unchanged: it closes without a question.
    frmjandarma g;
    g.reject();
    // The count runs on over both forms: still 1 means the second close asked nothing.
    EXPECT_EQ(p_.count(), 1);
}

}  // namespace
