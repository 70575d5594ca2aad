// The total attendance list screen: months and period boxes, the students it
// offers, the number search, the ticks, the two layouts it opens, the
// archive mode and that printing leaves every file as it was.

#include "attendance/ToplamDevamsizlikRaporu.h"
#include "attendance/ui/DevamEkranlari.h"
#include "attendance/ui/Lst_Sinif_Devamsizlik.h"
#include "common/Frm_Ogr_Lst_Formu.h"
#include "common/OgrenciSecimi.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/platform/forms/FormsTestSupport.h"
#include "tests/students/OgrenciFixture.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace attendance;

namespace {

// Gathers the text of every text item named ad, page by page, with the lines of one item joined by
// a space. It reads the pages already made, so a test calls run() on the report first.
QStringList metinler(rpt::Report& r, const QString& ad)
{
    QStringList l;
    for (int p = 0; p < r.pages().count(); ++p)
        for (const auto& item : r.pages().page(p).items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad) l << t->lines.join(u' ');
    return l;
}

// Grid rows count from 1. An empty grid gives an empty list, so comparing a column with an
// expected list also checks the number of rows.
QStringList kolon(const grid::Grid& g, int c)
{
    QStringList l;
    for (int r = 1; r <= g.maxRows(); ++r) l << g.text(r, c);
    return l;
}

// Each student stands for one case of the listing rule, so the expected lists below depend on the
// exact slots and rooms given in SetUp. Changing one code there shifts the results of several
// tests.
class ToplamEkraniTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        // The prompter is installed after the base set-up and held by pointer, so that TearDown
        // can take it out again before the base class cleans up. p_ is declared before use_ and so
        // outlives it.
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        // Morning and noon are kept apart by default; the whole-day test switches this on before
        // it builds its screen.
        core::oturum().TamGun = false;
        for (db::Database* v : {&yil_, &arsiv_}) {
            oda(*v, "A", "1", "101");
            oda(*v, "A", "1", "102");
            oda(*v, "A", "2", "201");
        }
        // Slot 32 is 1 October, 63 is 1 November.
        ogrenci(yil_, 1, "101", {{32, u'D'}, {33, u'd'}}, {});
        // Slot 40 is 9 October, inside the month that the tests choose most.
        ogrenci(yil_, 2, "201", {{40, u'Y'}}, {});            // listed, nothing counted
        ogrenci(yil_, 3, "102", {{63, u'R'}}, {});            // November only
        ogrenci(yil_, 4, "101", {}, {{45, u'G'}});           // noon only
        ogrenci(yil_, 5, "101", {{32, u'D'}}, {}, false);     // no roll-call row
        // The only student of the archive, with a code on 19 October (slot 50). A list showing 9
        // was therefore read from the archive, and one showing 1 to 5 from the year's file.
        ogrenci(arsiv_, 9, "201", {{50, u'E'}}, {});
    }
    void TearDown() override
    {
        use_.reset();
        OgrenciFixture::TearDown();
    }
    // Puts a student in building A with bed 1, taking the floor from the first digit of the room:
    // "201" is floor 2. The student's number is 100 more than the key, so the two can't be mixed
    // up unnoticed, and only student 1 has 3 days carried over from before.
    void ogrenci(db::Database& v, qint64 no, const QString& odaNo, std::initializer_list<std::pair<int, QChar>> sabah,
                 std::initializer_list<std::pair<int, QChar>> oglen, bool devamSatiri = true)
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                  "Ogr_Onceki_Ozursuz) VALUES (?, ?, ?, 'Soyad', '9-A', ?)",
                  {no, 100 + no, QStringLiteral("Ad%1").arg(no), no == 1 ? 3 : 0}, db::FailOnError);
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                  "A_Ogr_Yatak_No) VALUES (?, 'A', ?, ?, '1')",
                  {no, odaNo.left(1), odaNo}, db::FailOnError);
        // Leaving here gives a student who is registered and has a room but no roll-call row at
        // all, which is a different case from a row full of blanks.
        if (!devamSatiri) return;
        QString s(374, u' '), o(374, u' ');
        // Slots count from 1 and string positions from 0, so slot 32 is written at index 31. Days
        // without a code stay blank.
        for (auto [k, c] : sabah) s[k - 1] = c;
        for (auto [k, c] : oglen) o[k - 1] = c;
        v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)", {no, s, o},
                  db::FailOnError);
    }
    // Hashes the whole file, so two equal results mean that its content did not change between the
    // calls.
    static QByteArray ozet(const QString& yol)
    {
        QFile f(yol);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

}  // namespace

TEST_F(ToplamEkraniTest, OpensOnItsNodeWithTheMonthsOfTheSchoolYear)
{
    EXPECT_TRUE(Ekranlar().contains("Lst_Sinif_Devamsizlik"));
    EXPECT_EQ(EkraninDugumu("Lst_Sinif_Devamsizlik"), "D5");
    Lst_Sinif_Devamsizlik f;
    EXPECT_EQ(f.windowTitle(), " Devamsızlık Listesi");
    // The button index is the month less one. Indexes 8 to 11 fall in the first calendar year of
    // the school year and 0 to 7 in the second, so September 2026 comes before January 2027.
    EXPECT_EQ(f.Cmd_Ocak[8]->text(), "Eylül 2026");
    EXPECT_EQ(f.Cmd_Ocak[11]->text(), "Aralık 2026");
    EXPECT_EQ(f.Cmd_Ocak[0]->text(), "Ocak 2027");
    EXPECT_EQ(f.Cmd_Ocak[7]->text(), "Ağustos 2027");
    // The three rooms stored are all in building A, which must be offered once and not once per
    // room.
    EXPECT_EQ(f.cmb_binano_katno[0]->count(), 1);
    // The form is never shown here, so isVisible() would be false for any of its widgets.
    // isHidden() tells whether the box itself was hidden.
    EXPECT_FALSE(f.giristur->isHidden());
    EXPECT_TRUE(f.opDetaysiz->isChecked());
    EXPECT_EQ(f.secim().maxRows(), 0);
    EXPECT_TRUE(core::TarihKontrol(f.wliste_tarihi->vbText()));
    EXPECT_EQ(f.Command3->text(), "Tüm Öğrenciler İş&aretsiz");
}

TEST_F(ToplamEkraniTest, MonthButtonsSetThePeriodAndListWhoHoldsACodeInIt)
{
    Lst_Sinif_Devamsizlik f;
    f.Cmd_Ocak_Click(9);  // October
    EXPECT_EQ(f.msk_tarih[0]->vbText(), "01.10.2026");
    EXPECT_EQ(f.msk_tarih[1]->vbText(), "31.10.2026");
    EXPECT_EQ(f.seciliAy(), 9);
    // "Y" lists a student although it is not counted; the noon-only student
    // and the one without a roll-call row are not listed in the morning.
    EXPECT_EQ(kolon(f.secim(), 2), (QStringList{"1", "2"}));
    EXPECT_EQ(kolon(f.secim(), 1), (QStringList{"1", "1"}));
    EXPECT_EQ(kolon(f.secim(), 6), (QStringList{"1", "2"}));  // the floor, no room chosen
    EXPECT_EQ(f.secim().text(1, 8), "9-A");

    // Choosing noon is followed by the list button, with October still in the boxes. Student 4 has
    // a code on 14 October (slot 45), the only one at noon.
    f.Option3->click();
    f.Cmd_Goster->click();
    EXPECT_EQ(kolon(f.secim(), 2), QStringList{"4"});

    // February of a second year not divisible by four ends on the 28th.
    f.Cmd_Ocak_Click(1);
    EXPECT_EQ(f.msk_tarih[1]->vbText(), "28.02.2027");
    EXPECT_EQ(f.seciliAy(), 1);
    // The chosen month again: no period, no students.
    f.Cmd_Ocak_Click(1);
    // -1 stands for no month chosen.
    EXPECT_EQ(f.seciliAy(), -1);
    EXPECT_TRUE(f.msk_tarih[0]->isBlank());
    EXPECT_EQ(f.secim().maxRows(), 0);
    // Both boxes empty: the whole stored year.
    f.Option2->click();
    f.Cmd_Goster->click();
    // Back to the morning: student 3 joins through the November code, while 4 has only a noon code
    // and 5 has no roll-call row.
    EXPECT_EQ(kolon(f.secim(), 2), (QStringList{"1", "2", "3"}));
    // Reversed boxes list as the dates in order do.
    f.msk_tarih[0]->setVbText("30.11.2026");
    f.msk_tarih[1]->setVbText("01.11.2026");
    f.Cmd_Goster->click();
    // The code of student 3 is on 1 November, the very edge of the period, so this also shows that
    // the first day is included.
    EXPECT_EQ(kolon(f.secim(), 2), QStringList{"3"});
    // A room chosen: column 6 holds the room.
    f.cmb_binano_katno[2]->setEditText("102");
    f.Cmd_Goster->click();
    EXPECT_EQ(kolon(f.secim(), 6), QStringList{"102"});
}

// The school year runs from September 2026 to August 2027. A date in 2026 or 2027 but outside
// those months gets the message about the months, a year that is neither gets the one about the
// year, and a half-typed or impossible date gets the one about a wrong date.
TEST_F(ToplamEkraniTest, PeriodBoxesAreCheckedAgainstTheSchoolYear)
{
    Lst_Sinif_Devamsizlik f;
    struct Durum {
        const char* kutu;
        bool gecer;
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {"__.__.____", true, ""},
        {"15.10.2026", true, ""},
        {"15.03.2027", true, ""},
        {"15.03.2026", false, "Listenin Alınacağı Ayı Eylül 2026 ile Ağustos 2027 Ayları Arasında Seçiniz .."},
        {"15.10.2027", false, "Listenin Alınacağı Ayı Eylül 2026 ile Ağustos 2027 Ayları Arasında Seçiniz .."},
        {"15.10.2030", false, "Eğitim Yilı ile Listenin Alınacağı Yıl Aynı Değil"},
        {"15.10.20__", false, "Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz."},
        {"31.02.2027", false, "Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz."},
    };
    for (const Durum& d : durumlar) {
        // The count is taken before each case because the prompter keeps the messages of earlier
        // ones. An accepted date must add none.
        const int once = p_.count();
        f.msk_tarih[1]->setVbText(QString::fromUtf8(d.kutu));
        EXPECT_EQ(f.tarihkontrol(1), d.gecer) << d.kutu;
        if (d.gecer) {
            EXPECT_EQ(p_.count(), once) << d.kutu;
        } else {
            ASSERT_GT(p_.count(), once) << d.kutu;
            EXPECT_EQ(p_.last().text, QString::fromUtf8(d.mesaj)) << d.kutu;
        }
    }
    EXPECT_EQ(p_.last().title, "Yanlış Tarih");
    // A half-typed box never lists: the message, and no students.
    f.msk_tarih[1]->setVbText("15.10.20__");
    f.Cmd_Goster->click();
    EXPECT_EQ(f.secim().maxRows(), 0);
    EXPECT_EQ(p_.last().title, "Yanlış Tarih");
}

TEST_F(ToplamEkraniTest, NumberSearchAndTicks)
{
    Lst_Sinif_Devamsizlik f;
    f.Cmd_Ocak_Click(9);
    ASSERT_EQ(f.secim().maxRows(), 2);
    // The number search shows a student whatever the period says.
    f.Numara_Gir->setText("3");
    f.NumaraAra();
    ASSERT_EQ(f.secim().maxRows(), 1);
    EXPECT_EQ(f.secim().text(1, 2), "3");
    EXPECT_EQ(f.secim().text(1, 3), "103");
    EXPECT_EQ(f.secim().text(1, 4), "Ad3");
    EXPECT_EQ(f.secim().text(1, 6), "");  // nothing of the row it replaced
    for (const char* metin : {"77", "", "abc"}) {
        f.Numara_Gir->setText(metin);
        f.NumaraAra();
        EXPECT_EQ(p_.last().text, "Bu Numarada Öğrenci Yok !") << metin;
        EXPECT_EQ(f.secim().maxRows(), 0) << metin;  // student 3 is not left ticked
    }

    // October is still the chosen month after the searches, so the first click clears it and the
    // second chooses it again and lists its students.
    f.Cmd_Ocak_Click(9);
    f.Cmd_Ocak_Click(9);
    ASSERT_EQ(f.secim().maxRows(), 2);
    f.Command3_Click();
    EXPECT_EQ(kolon(f.secim(), 1), (QStringList{"0", "0"}));
    EXPECT_EQ(f.Command3->text(), "Tüm Öğrenciler İş&aretli  ");
    // With rows in the grid but none ticked no report is made, and the message differs from the
    // one for an empty grid.
    EXPECT_FALSE(f.RaporHazirla());
    EXPECT_EQ(p_.last().text, "Lütfen Uygun Bir Öğrenci Seçiniz !");
    f.Command3_Click();
    EXPECT_EQ(kolon(f.secim(), 1), (QStringList{"1", "1"}));
    EXPECT_EQ(f.Command3->text(), "Tüm Öğrenciler İş&aretsiz");
}

TEST_F(ToplamEkraniTest, ListAlCountsTheTickedStudentsIntoTheChosenLayout)
{
    Lst_Sinif_Devamsizlik f;
    EXPECT_FALSE(f.RaporHazirla());
    EXPECT_EQ(p_.last().text, " Uygun Bir Öğrenci Bulunamamıştır!");
    f.Cmd_Goster->click();  // the whole year: 1, 2, 3 on floors 1, 2, 1
    ASSERT_EQ(f.secim().maxRows(), 3);
    f.wliste_tarihi->setVbText("13.10.2026");
    auto r = f.RaporHazirla();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name(), "arSinifDevamLst");
    EXPECT_EQ(f.vspSinifDevamLst.text(1, 3), "Ad1 Soyad");
    // The 3 days carried over for student 1 stand in a column of their own, apart from the days
    // counted in the period.
    EXPECT_EQ(f.vspSinifDevamLst.text(1, 4), "3");
    // "D" counts as a whole day and "d" as half a day: 1 + 0.5 = 1.5.
    EXPECT_EQ(f.vspSinifDevamLst.text(1, 6), "1.5");
    EXPECT_EQ(f.vspSinifDevamLst.text(3, 7), "1");
    // One row for each counted code: two for student 1, one for student 3, and none for the "Y" of
    // student 2.
    EXPECT_EQ(kolon(f.vaSpread1, 1), (QStringList{"1", "1", "3"}));
    r->run();
    // A new page starts whenever the floor changes from one student to the next. Students stay in
    // number order, so floor 1 comes back after floor 2 and gets a second page.
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());  // floors 1, 2, 1
    EXPECT_EQ(metinler(*r, "PHSINIF"), (QStringList{"1", "2", "1"}));
    EXPECT_EQ(metinler(*r, "Label22"), (QStringList{"KAT", "KAT", "KAT"}));
    EXPECT_EQ(metinler(*r, "PHTARIH")[0], "13.10.2026");

    f.opDetayli->setChecked(true);
    r = f.RaporHazirla();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name(), "arSinifDevamLstDetay");
    // Each student gives one row with 0, followed by a row with 1 for each counted code: 0 1 1 for
    // student 1, 0 for student 2, 0 1 for student 3.
    EXPECT_EQ(kolon(f.vaSpread3, 18), (QStringList{"0", "1", "1", "0", "0", "1"}));
    r->run();
    EXPECT_EQ(metinler(*r, "Field1"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(metinler(*r, "DevamsizlikAciklama"),
              (QStringList{"Tam Gün Devamsız", "Yarım Gün Devamsız", "Tam Gün Raporlu"}));

    // A half-typed list date is refused, nothing printed.
    f.wliste_tarihi->setVbText("13.10.____");
    EXPECT_FALSE(f.RaporHazirla());
    EXPECT_EQ(p_.last().title, "Yanlış Tarih");
}

// Noon is chosen on purpose although its box is hidden. If the choice still counted, the list
// would hold student 4 instead of 1 and 2.
TEST_F(ToplamEkraniTest, WholeDayModeReadsTheMorningWhateverWasChosen)
{
    core::oturum().TamGun = true;
    Lst_Sinif_Devamsizlik f;
    EXPECT_TRUE(f.giristur->isHidden());
    f.Option3->click();
    f.Cmd_Ocak_Click(9);
    EXPECT_EQ(kolon(f.secim(), 2), (QStringList{"1", "2"}));
}

TEST_F(ToplamEkraniTest, ArchiveModeReadsTheArchiveAndPrintingWritesNothing)
{
    arsivModu(true);
    Lst_Sinif_Devamsizlik f;
    f.Cmd_Ocak_Click(9);
    ASSERT_EQ(kolon(f.secim(), 2), QStringList{"9"});
    f.Numara_Gir->setText("1");
    f.NumaraAra();
    // Student 1 exists only in the year's file, so the search must not find the number in archive
    // mode.
    EXPECT_EQ(p_.last().text, "Bu Numarada Öğrenci Yok !");
    f.Cmd_Ocak_Click(9);
    f.Cmd_Ocak_Click(9);
    // The paths are read first, then every connection is closed, so that the hashes are taken from
    // files at rest. The report has to open what it needs by itself.
    const QString yilYolu = yil_.path(), arsivYolu = arsiv_.path();
    yil_.close();
    arsiv_.close();
    db::Engine::closeAll();
    const QByteArray once1 = ozet(yilYolu), once2 = ozet(arsivYolu);
    for (QRadioButton* tur : {f.opDetaysiz, f.opDetayli}) {
        tur->setChecked(true);
        auto r = f.RaporHazirla();
        ASSERT_TRUE(r);
        r->run();
        // The two layouts name this field differently: the first name is tried, and the second is
        // used when the report has no such item. Either way the one code of student 9 must print
        // as 1.
        EXPECT_EQ(metinler(*r, "MCol17").value(0, metinler(*r, "Field16").value(0)), "1");
    }
    // Connections opened by the reports are closed before the files are hashed again, so that
    // anything written late would show.
    db::Engine::closeAll();
    EXPECT_EQ(ozet(yilYolu), once1);
    EXPECT_EQ(ozet(arsivYolu), once2);
}

TEST_F(ToplamEkraniTest, ThePickerListsTheArchiveModesFileAndACancelChangesNothing)
{
    arsivModu(true);
    Lst_Sinif_Devamsizlik f;
    QStringList listelenen;
    // The handler is set up before the click, because the click opens a modal window and does not
    // return until that window is closed.
    formstest::whenModal<common::Frm_Ogr_Lst_Formu>([&](common::Frm_Ogr_Lst_Formu* p) {
        const grid::Grid& g = *p->vaSpread1->grid();
        for (int r = 1; r <= g.maxRows(); ++r) listelenen << g.text(r, 1);
        p->vaSpread1->grid()->setActiveCell(1, 1);
        p->Cmd_Tamam_Click();
    });
    f.Cmd_Bas_Goster->click();
    EXPECT_EQ(listelenen, QStringList{"9"});
    EXPECT_EQ(f.w_baslangic->text(), "9");
    EXPECT_EQ(f.w_bitis->text(), "9");  // the start number sets the end too
    // Closed without "Tamam": the box keeps what it holds.
    f.w_bitis->setText("12");
    formstest::whenModal<common::Frm_Ogr_Lst_Formu>([](common::Frm_Ogr_Lst_Formu* p) { p->reject(); });
    f.Cmd_Bit_Goster->click();
    EXPECT_EQ(f.w_bitis->text(), "12");
    // What the picker keeps for other callers is left as it was.
    EXPECT_FALSE(common::ogrenciSecici().arsivBayragiVerildi);
}

// Focus events need a shown and active window, so the test activates it and lets the events settle
// after each move before it checks anything.
TEST_F(ToplamEkraniTest, LeavingARefusedPeriodBoxShowsItsMessageAndTakesTheFocusBack)
{
    Lst_Sinif_Devamsizlik f;
    f.show();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    formstest::settle();
    f.msk_tarih[0]->setFocus();
    formstest::settle();
    ASSERT_TRUE(f.msk_tarih[0]->hasFocus());
    f.msk_tarih[0]->setVbText("15.03.2026");
    const int once = p_.count();
    f.msk_tarih[1]->setFocus();
    formstest::settle();
    // Exactly one message: giving the focus back to the refused box moves it a second time, and
    // that must not bring the message up again.
    ASSERT_EQ(p_.count(), once + 1);
    EXPECT_EQ(p_.last().text, "Listenin Alınacağı Ayı Eylül 2026 ile Ağustos 2027 Ayları Arasında Seçiniz ..");
    EXPECT_TRUE(f.msk_tarih[0]->hasFocus());
    // An empty box is left without a word.
    f.msk_tarih[0]->setVbText("__.__.____");
    f.msk_tarih[1]->setFocus();
    formstest::settle();
    EXPECT_EQ(p_.count(), once + 1);
    EXPECT_TRUE(f.msk_tarih[1]->hasFocus());
}
