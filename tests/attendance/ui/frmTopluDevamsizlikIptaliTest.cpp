/*
 * Drives the screen that cancels absences for many students at once, against a temporary year file
 * and archive. Rooms, students and full roll-call strings are written first; the form then lists
 * students by room, number or study hall, and the ticked ones have a range of dates blanked.
 * Before anything is written, the run passes the write permission, the order of the dates and a
 * yes or no question. The tests read the strings back from the database to see which slots changed
 * and which students were left alone.
 */
#include "attendance/ui/DevamEkranlari.h"
#include "attendance/ui/frmTopluDevamsizlikIptali.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace attendance;

namespace {

class IptalEkraniTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        // The value "1" under the screen's node O8 grants writing; a test sets "0" to see the
        // refusal.
        core::oturum().YazmaYetkileri = {{"O8", "1"}};
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        for (db::Database* v : {&yil_, &arsiv_}) {
            oda(*v, "A", "1", "101");
            oda(*v, "A", "2", "201");
            // Building E is entered with type "E", a study hall, so the building box of the
            // opening screen counts one entry, A.
            oda(*v, "E", "1", "E1", "E");
        }
        ogrenci(yil_, 1, "A", "1", "101");
        ogrenci(yil_, 2, "A", "1", "101");
        ogrenci(yil_, 3, "A", "2", "201");
        ogrenci(arsiv_, 9, "A", "1", "101");
        // Student 3 is the only one with a study hall seat, which makes the study hall listing
        // differ from the room listing.
        yil_.execute("INSERT INTO EtutOgrencileri (Etud_Konaklik_No, Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Sira) "
                     "VALUES (3, 'E', '1', 'E1', 1)", {}, db::FailOnError);
    }
    void TearDown() override
    {
        use_.reset();
        OgrenciFixture::TearDown();
    }
    void ogrenci(db::Database& v, qint64 no, const char* bina, const char* kat, const char* odaNo)
    {
        // The school number is 100 more than the dormitory number, so the two cannot be confused:
        // a search for 2 that finds student 2 went by the dormitory number.
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                  "VALUES (?, ?, 'Ad', 'Soyad', '9-A')", {no, 100 + no}, db::FailOnError);
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                  "A_Ogr_Yatak_No) VALUES (?,?,?,?,'1')", {no, bina, kat, odaNo}, db::FailOnError);
        // Every slot of both strings starts as 'd', so each cancelled day shows up as a blank.
        v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                  {no, QString(374, u'd'), QString(374, u'd')}, db::FailOnError);
    }
    QString sabah(db::Database& v, qint64 no)
    {
        return alan(v, "SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no});
    }
    static void sec(QComboBox* c, const QString& metin)
    {
        // A text that is not in the box gives index -1, which clears the selection instead of
        // failing here.
        c->setCurrentIndex(c->findText(metin));
    }
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

}  // namespace

TEST_F(IptalEkraniTest, ListelemeVeNumaraArama)
{
    EXPECT_TRUE(Ekranlar().contains("frmTopluDevamsizlikIptali"));
    EXPECT_EQ(EkraninDugumu("frmTopluDevamsizlikIptali"), "O8");
    frmTopluDevamsizlikIptali f;
    EXPECT_EQ(f.windowTitle(), "TOPLU DEVAMSIZLIK İPTALİ");
    EXPECT_EQ(f.cmb_binano_katno[0]->count(), 1);
    f.Cmd_Goster_Click();
    EXPECT_EQ(f.liste().maxRows(), 3);
    EXPECT_EQ(f.liste().text(1, 1), "1");
    // Choosing a building empties the list; a floor limits the next listing.
    sec(f.cmb_binano_katno[0], "A");
    // Fills the floor box for the chosen building, so it has to run before a floor can be picked
    // by its text.
    f.KatListesiDoldur();
    EXPECT_EQ(f.liste().maxRows(), 0);
    sec(f.cmb_binano_katno[1], "2");
    f.Cmd_Goster_Click();
    ASSERT_EQ(f.liste().maxRows(), 1);
    EXPECT_EQ(f.liste().text(1, 2), "3");
    // A number range copies the first box into the last.
    f.w_baslangic->setText("2");
    EXPECT_EQ(f.w_bitis->text(), "2");

    // A search that finds nothing leaves nothing of the earlier list.
    f.Numara_Gir->setText("77");
    f.NumaraIleAra();
    EXPECT_EQ(p_.last().text, "Bu Numarada Öğrenci Yok !");
    EXPECT_EQ(f.liste().maxRows(), 0);
    f.Numara_Gir->setText("2");
    f.NumaraIleAra();
    ASSERT_EQ(f.liste().maxRows(), 1);
    EXPECT_EQ(f.liste().text(1, 2), "2");

    // Study halls list the seated students.
    f.Cmb_Tur->setCurrentIndex(1);
    f.BinaListesiDoldur();
    EXPECT_EQ(f.liste().maxRows(), 0);
    // The start box was set to 2 above; a range from 2 to 2 would leave out student 3, the one who
    // is seated.
    f.w_baslangic->clear();
    f.Cmd_Goster_Click();
    ASSERT_EQ(f.liste().maxRows(), 1);
    EXPECT_EQ(f.liste().text(1, 2), "3");
}

TEST_F(IptalEkraniTest, CalistirmaYetkiTarihVeSonuc)
{
    frmTopluDevamsizlikIptali f;
    f.Cmd_Goster_Click();
    f.liste().setText(2, 1, "0");  // student 2 unticked
    f.wBas_tarihi->setVbText("01.10.2026");
    f.wBit_tarihi->setVbText("02.10.2026");

    // The permission is withdrawn while the form is open, and the run still refuses, so it is
    // looked up at the click and not when the form is built.
    core::oturum().YazmaYetkileri = {{"O8", "0"}};
    f.liste_al_Click();
    EXPECT_EQ(p_.last().text, "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
    EXPECT_EQ(sabah(yil_, 1), QString(374, u'd'));

    core::oturum().YazmaYetkileri = {{"O8", "1"}};
    f.wBit_tarihi->setVbText("30.09.2026");  // before the first day
    f.liste_al_Click();
    EXPECT_EQ(p_.last().text, "Başlangıç Tarihi, Bitiş Tarihinden sonra olamaz.");
    f.wBit_tarihi->setVbText("02.10.2026");

    // The answer is queued before the click that asks the question. With No, the strings must stay
    // as they were.
    p_.answerMessage(sys::vbNo);
    f.liste_al_Click();
    EXPECT_EQ(p_.last().title, "DİKKAT");
    EXPECT_EQ(sabah(yil_, 1), QString(374, u'd'));

    p_.answerMessage(sys::vbYes);
    f.liste_al_Click();
    EXPECT_EQ(p_.last().text, "2 öğrencinin devamsızlıkları iptal edildi.");
    // September takes 31 slots, so 1 October is slot 32, at index 31, and 2 October is at index
    // 32. The four characters from index 30 show both days blanked and the neighbour on each side
    // kept.
    EXPECT_EQ(sabah(yil_, 1).mid(30, 4), "d  d");
    EXPECT_EQ(sabah(yil_, 2), QString(374, u'd'));
    EXPECT_EQ(sabah(yil_, 3).mid(30, 4), "d  d");
}

TEST_F(IptalEkraniTest, ArsivModundaArsivDosyasi)
{
    // Set before the form is built; the single row, student 9, then shows that the list came from
    // the archive.
    arsivModu(true);
    frmTopluDevamsizlikIptali f;
    f.Cmd_Goster_Click();
    ASSERT_EQ(f.liste().maxRows(), 1);
    EXPECT_EQ(f.liste().text(1, 2), "9");
    f.wBas_tarihi->setVbText("01.09.2026");
    f.wBit_tarihi->setVbText("31.08.2027");
    p_.answerMessage(sys::vbYes);
    f.liste_al_Click();
    EXPECT_EQ(p_.last().text, "1 öğrencinin devamsızlıkları iptal edildi.");
    // Of the 374 slots, 365 are real days and are blanked, leaving 9. The seven without a date are
    // 31 September, 31 November, 29 to 31 February, 31 April and 31 June.
    EXPECT_EQ(sabah(arsiv_, 9).count(u'd'), 2 + 7);  // slots 373, 374 and the 7 dates that do not exist
    EXPECT_EQ(sabah(yil_, 1), QString(374, u'd'));
    arsivModu(false);
}
