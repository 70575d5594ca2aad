/*
 * Runs the two study-hall absence list screens against a year file and an archive file that hold
 * different students, so each listing shows which file it came from. SetUp gives student 3 (year)
 * and student 8 (archive) the same three absences. Each test then fills a grid with a button
 * handler, compares cells, builds a report from the grid and searches the drawn page for named
 * texts. Messages go to a scripted prompter, whose last entry the tests read. Steps within a test
 * build on each other: a box left filled would change the next listing.
 */
#include "attendance/EtutDevamAylikRaporu.h"
#include "attendance/EtutDevamListesiRaporu.h"
#include "attendance/EtutTarihlerArasiRaporu.h"
#include "attendance/ui/Belli_Tarihte_EtutDevamsizlik.h"
#include "attendance/ui/DevamEkranlari.h"
#include "attendance/ui/frmEtutDevamsizlikListesi.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace attendance;

namespace {

class EtutListeEkraniTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        // Installed after the base SetUp and dropped before the base TearDown; the unique_ptr
        // allows that timing, which a plain member would not.
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        ogrenci(yil_, 3, "Ali");
        ogrenci(arsiv_, 8, "Arşiv");
        for (db::Database* v : {&yil_, &arsiv_}) {
            // The absences are alike in both files, so the student number, 3 or 8, is what tells a
            // year listing from an archive listing.
            const qint64 no = v == &yil_ ? 3 : 8;
            etut(*v, no, "20261014", 1, "Y");
            etut(*v, no, "20261014", 2, "R");
            etut(*v, no, "20261120", 4, "I");
        }
    }
    void TearDown() override
    {
        use_.reset();
        OgrenciFixture::TearDown();
    }
    void ogrenci(db::Database& v, qint64 no, const char* adi)
    {
        // The school number is 100 above the KONAKLIK number (3 gives 103), so a column that mixed
        // the two up would fail the test.
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                  "VALUES (?, ?, ?, 'Kaya', '9-A')",
                  {no, 100 + no, adi}, db::FailOnError);
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Oda_No, A_Ogr_Okul_No) VALUES (?, '101', 1)",
                  {no}, db::FailOnError);
    }
    void etut(db::Database& v, qint64 no, const char* tarih, int etutNo, const char* tur)
    {
        // Dates are stored as year, month, day text: "20261014" is 14.10.2026.
        v.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTDEVAMSIZLIKTURU) VALUES (?,?,?,?)",
                  {no, tarih, etutNo, tur}, db::FailOnError);
    }
    static void resim(QWidget& w, const char* ad)
    {
        if (qEnvironmentVariableIsSet("KONAKLIK_ATTENDANCE_PNG"))
            w.grab().save(qEnvironmentVariable("KONAKLIK_ATTENDANCE_PNG") + u'/' + QLatin1String(ad) + ".png");
    }
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

}  // namespace

TEST_F(EtutListeEkraniTest, ListeYilDosyasindanVeSenelikCizelge)
{
    EXPECT_EQ(EkraninDugumu("frmEtutDevamsizlikListesi"), "D14");
    // The list always reads the normal year file, whatever the archive mode.
    arsivModu(true);
    frmEtutDevamsizlikListesi f;
    EXPECT_EQ(f.windowTitle(), "Etüt Devamsızlık Listesi");
    // Nothing has been listed yet, so neither report is built; both give null instead of an empty
    // page.
    EXPECT_FALSE(f.ListeRaporu());
    EXPECT_FALSE(f.SenelikRapor());
    // Sent as key presses so that the box's input check runs: "." and "a" are dropped and "15"
    // stays.
    QTest::keyClicks(f.Text2, "1.5a");
    EXPECT_EQ(f.Text2->text(), "15");  // digits only
    f.Text2->clear();

    f.Cmd_Goster->click();
    // Three records give two rows: both absences of 14 October share row 1, and 20 November has
    // row 2.
    ASSERT_EQ(f.liste().maxRows(), 2);
    EXPECT_EQ(f.liste().text(1, 5), "3");
    EXPECT_EQ(f.liste().text(1, 3), "Ali Kaya");
    EXPECT_EQ(f.liste().text(1, 12), "Y:1 İ:1 R:1 H:- S:- G:- N:- D:- TOP.:3 ÖZS.:1");
    // Stored as "I", shown as "İ".
    EXPECT_EQ(f.liste().text(2, 10), "İ");
    resim(f, "frmEtutDevamsizlikListesi");

    auto liste = f.ListeRaporu();
    ASSERT_TRUE(liste);
    liste->run();
    EXPECT_EQ(liste->pages().count(), 1);
    auto senelik = f.SenelikRapor();
    ASSERT_TRUE(senelik);
    EXPECT_EQ(f.senelik().maxRows(), 25);
    senelik->run();
    ASSERT_EQ(senelik->pages().count(), 1);
    QStringList okul;
    // Page items are of several kinds, so the text items are picked out first, then the one wanted
    // by its name.
    for (const auto& item : senelik->pages().page(0).items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == "txtKonaklikNo")
            okul << t->lines.join(u' ');
    EXPECT_EQ(okul, QStringList{"3"});  // looked up in the list's own file

    // A range without rows: the message, an empty list, nothing to print.
    f.Text2->setText("50");
    // Neither number of the student, 3 or 103, lies in 50 to 60.
    f.Text1->setText("60");
    f.Cmd_Goster->click();
    EXPECT_EQ(p_.last().text, "Listelenecek kayit bulunamadi");
    EXPECT_EQ(f.liste().maxRows(), 0);
    EXPECT_FALSE(f.ListeRaporu());
    EXPECT_FALSE(f.SenelikRapor());
    // The yearly grid held 25 rows from the report above; a search without result must leave none
    // of them behind.
    EXPECT_EQ(f.senelik().maxRows(), 0);
}

TEST_F(EtutListeEkraniTest, IkiTarihArsivModuSiraVeIsaretler)
{
    EXPECT_EQ(EkraninDugumu("Belli_Tarihte_EtutDevamsizlik"), "D16");
    Belli_Tarihte_EtutDevamsizlik f;
    EXPECT_EQ(f.windowTitle(), "İki Tarih Arası Devamsızlık Listesi");
    EXPECT_TRUE(f.Chk_Tumu->isChecked());
    EXPECT_FALSE(f.Chk_D->isChecked());
    QTest::keyClicks(f.w_baslangic, "3,x");
    EXPECT_EQ(f.w_baslangic->text(), "3");
    EXPECT_EQ(f.w_bitis->text(), "3");  // the start is copied into the end
    // The start is emptied again so that the listings below are not held to student 3; the archive
    // one must find student 8.
    f.w_baslangic->clear();

    f.Command5_Click();
    // One row per absence here, so 14 October takes two rows, unlike in the other screen.
    ASSERT_EQ(f.liste().maxRows(), 3);
    EXPECT_EQ(f.liste().text(1, 2), "3");
    EXPECT_EQ(f.liste().text(1, 8), "Yok");
    EXPECT_EQ(f.liste().text(3, 8), "İzn");

    // A start after the end is refused; the grid stays empty.
    f.msk_tarih[0]->setVbText("20.11.2026");
    f.msk_tarih[1]->setVbText("14.10.2026");
    f.Command5_Click();
    EXPECT_EQ(f.liste().maxRows(), 0);
    EXPECT_EQ(p_.last().title, "Yanlış Tarih");
    EXPECT_TRUE(p_.last().text.startsWith("Başlama Tarihi Bitiş Tarihinden sonra olamaz"));
    // The end box's month message, worded as it is.
    f.msk_tarih[0]->setVbText("__.__.____");
    // The start box holds the blank mask, so the end date is judged alone: October 2027 lies after
    // August 2027.
    f.msk_tarih[1]->setVbText("14.10.2027");
    f.Command5_Click();
    EXPECT_EQ(p_.last().text, "Devamsızlığı Kaydetmek İstediğiniz Ayı Eylül 2026 ile Ağustos 2027 Ayları Arasında "
                              "Seçiniz ..");
    // Blanked again, or the refused date would stop the next listing too.
    f.msk_tarih[1]->setVbText("__.__.____");

    // The archive mode lists the archive; "Raporlu" alone.
    arsivModu(true);
    // The box was ticked, so this click unticks it and the single kinds decide: of Y, R and I, one
    // record remains.
    f.Chk_Tumu->click();
    f.Chk_R->setChecked(true);
    f.Command5_Click();
    ASSERT_EQ(f.liste().maxRows(), 1);
    EXPECT_EQ(f.liste().text(1, 2), "8");
    EXPECT_EQ(f.liste().text(1, 8), "Rap");

    f.Chk_Tumu->click();
    f.Command5_Click();
    ASSERT_EQ(f.liste().maxRows(), 3);
    resim(f, "Belli_Tarihte_EtutDevamsizlik");
    f.Command4_Click();  // "Tümü İş&aretli": every row "1"
    EXPECT_EQ(f.Command4->text(), "Tümü İş&aretsiz");
    f.Command4_Click();  // every row "0"
    EXPECT_EQ(f.liste().text(2, 1), "0");
    // Rows 1 and 2 carry the same date, so a single "14.10.2026" on the page proves that one row
    // printed, not two.
    f.liste().setText(2, 1, "1");
    auto r = f.RaporHazirla();
    ASSERT_TRUE(r);
    r->run();
    QStringList tarihler;
    for (const auto& item : r->pages().page(0).items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == "s5")
            tarihler << t->lines.join(u' ');
    EXPECT_EQ(tarihler, QStringList{"14.10.2026"});  // only the ticked row prints

    // The list date: 25072001 becomes 25.07.2001; a wrong one is refused.
    f.wliste_tarihi->setText("25072001");
    // setText does not raise editingFinished, so the signal is sent by hand to run the check.
    emit f.wliste_tarihi->editingFinished();
    EXPECT_EQ(f.wliste_tarihi->text(), "25.07.2001");
    // Day 32 and month 13: eight digits, but no date.
    f.wliste_tarihi->setText("32132001");
    emit f.wliste_tarihi->editingFinished();
    EXPECT_EQ(p_.last().text, "Tarihi yanlış girdiniz.");
}
