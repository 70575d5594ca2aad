// The dormitory letter screen as a user drives it: the bands at opening,
// scan, save the warning dates (refused without the right or a scan),
// scan again, old letters, the template under the write right, printing.

#include "tests/platform/report/Golden.h"
#include "letters/ui/Frm_Veliye_Devamsizlik_Mektubu.h"
#include "letters/ui/MektupEkranlari.h"

#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/report/Report.h"
#include "platform/sys/ScriptedPrompter.h"
#include "settings/SabitBilgiler.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/KlavyeYazimi.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace letters;

namespace {

// Drives the letter screen through its public widgets and click handlers against a small database
// built for each test. The fixture grants the write right, stores four absence bands and adds six
// students whose totals fall below or inside them. A test then opens the screen, sets a date and
// scans; the scanned list feeds both the saving of warning dates and the preparation of the print.
// Messages go to a scripted prompter, so an answer is queued before the action that asks, and the
// tests read back the text and the running count.
class MektupEkraniTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        // Installed after the base set-up and held by pointer, so that TearDown can take it out
        // again before the base class cleans up.
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        core::oturum().YazmaYetkileri[QStringLiteral("D8")] = QStringLiteral("1");
        core::oturum().TamGun = true;
        // Must precede the opening of a screen, which shows the stored bands as soon as it is
        // constructed.
        bantlariYaz({{{5, 9}, {10, 14}, {15, 19}, {20, 30}}});
        // Against the bands above, student 1 (4) gets no letter, student 2 (7) is level 1,
        // students 3 and 4 (10, 13) are level 2, and students 5 and 6 (16, 19) are level 3. Level
        // 4 stays empty. The row numbers and counts in the tests rest on this spread.
        for (int i = 1; i <= 6; ++i) ogrenci(i, 3 * i + 1);   // totals 4, 7, 10, 13, 16, 19
    }
    void TearDown() override
    {
        use_.reset();
        OgrenciFixture::TearDown();
    }
    // Replaces just the four dormitory bands of the session's school year. The year's other
    // settings are read first and written back with them; a year without a row starts from
    // defaults. An empty argument makes all bands zero, which the screen treats as no bands at
    // all.
    void bantlariYaz(std::array<std::pair<double, double>, 4> b)
    {
        db::Database s = core::SabitVeritabaniAc();
        settings::SabitBilgilerDeposu d(s);
        settings::YilAyarlari a = d.oku(core::oturum().OgretimYili).value_or(settings::YilAyarlari{});
        a.Sb_Yil = core::oturum().OgretimYili;
        for (int k = 0; k < 4; ++k) a.devamsizBantlari[size_t(k)] = {b[size_t(k)].first, b[size_t(k)].second};
        // The save takes the settings and the study hours together, so the stored hours are read
        // and handed back unchanged.
        QList<settings::EtutSaati> e = d.etutSaatleri(a.Sb_Yil);
        d.kaydet(a, e);
    }
    // Adds one student over three tables: general data, boarding record and absences. The school
    // number is 100 above the boarding number (student 2 has 102), so a test can tell which of the
    // two was printed.
    void ogrenci(qint64 no, int gun)
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                     "Ogr_Veli_Adi, Ogr_Veli_Soyadi, Ogr_Veli_Ev_Adresi) VALUES (?,?,?,?,?,?,?,?)",
                     {no, 100 + no, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad"), QStringLiteral("9-A"),
                      QStringLiteral("Veli"), QStringLiteral("Soyad"), QStringLiteral("Gül Sok. No %1").arg(no)},
                     db::FailOnError);
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {no}, db::FailOnError);
        QString s(374, u' ');
        // One character stands for one day. The marks begin at index 10 and run on without a gap,
        // so gun = 7 fills indexes 10 to 16; gun may not exceed 364 in this string of 374.
        for (int i = 0; i < gun; ++i) s[i + 10] = u'D';
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                     {no, s, QString(374, u' ')}, db::FailOnError);
    }
    // Reads one grid column from top to bottom. Rows count from 1, and an empty list gives an
    // empty result, so comparing with a QStringList checks the number of rows and their order too.
    static QStringList sutun(const grid::Grid& g, int c)
    {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r) l << g.text(r, c);
        return l;
    }
    // Stored warning date of level k (1 to 4) for one student. The level is part of the column
    // name, which cannot be bound as a parameter, so it is put into the SQL text.
    QString sakli(qint64 no, int k)
    {
        return alan(yil_, QStringLiteral("SELECT Ogr_Tarama_Tarih%1 FROM OgrenciGenel WHERE Ogr_Konaklik_No=?").arg(k),
                    {no});
    }
    // Declared before use_, because members are destroyed in reverse order and the scoped prompter
    // refers to this object.
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(MektupEkraniTest, ScanSaveScanAgainAndReprint)
{
    EXPECT_TRUE(Ekranlar().contains("Frm_Veliye_Devamsizlik_Mektubu"));
    Frm_Veliye_Devamsizlik_Mektubu f;
    // Row 2 is the second band; column 2 holds its start and column 3 its end, shown with one
    // decimal.
    EXPECT_EQ(f.sinirlar().text(2, 2), "10.0");
    EXPECT_EQ(f.sinirlar().text(4, 3), "30.0");
    EXPECT_EQ(f.Command4->text(), " Tümü İş&aretsiz");
    f.wtarama_tarihi->setEditText("15.03.2027");
    f.Command3_Click();
    grid::Grid& g = f.ogrenciler();
    // Student 1 is missing: his total of 4 lies below the first band's start of 5.
    EXPECT_EQ(sutun(g, 2), (QStringList{"2", "3", "4", "5", "6"}));
    EXPECT_EQ(sutun(g, 7), (QStringList{"1", "2", "2", "3", "3"}));
    EXPECT_EQ(sutun(g, 1), (QStringList{"1", "1", "1", "1", "1"}));
    // Column 4 counts the students found per level: 3 and 4 make two for level 2. A level with
    // nobody shows an empty cell, not a zero.
    EXPECT_EQ(f.sinirlar().text(2, 4), "2");
    EXPECT_EQ(f.sinirlar().text(4, 4), "");
    // Tick all: the first press unticks every row.
    f.Command4_Click();
    // The caption names what the next press will do, so it changes with each press. The blanks
    // around the words belong to it.
    EXPECT_EQ(f.Command4->text(), "Tümü İş&aretli  ");
    EXPECT_EQ(sutun(g, 1), (QStringList{"0", "0", "0", "0", "0"}));
    f.Command4_Click();
    g.setText(5, 1, "0");   // student 6 unticked

    // The box changes after the scan: the scan's own date is stored.
    f.wtarama_tarihi->setEditText("20.03.2027");
    f.Kayit_Tus_Click();
    // Dates are stored as ddMMyyyy without dots, in the column of the student's level: student 2
    // under level 1, student 3 under level 2.
    EXPECT_EQ(sakli(2, 1), "15032027");
    EXPECT_EQ(sakli(3, 2), "15032027");
    EXPECT_EQ(sakli(6, 3), "");
    ASSERT_EQ(p_.count(), 1);   // what was stored is said
    EXPECT_TRUE(p_.last().text.startsWith("4 öğrencinin uyarı tarihi 15.03.2027")) << qPrintable(p_.last().text);

    // Scanned again: the saved levels are gone, the unticked one stays.
    f.wtarama_tarihi->setEditText("15.03.2027");
    f.Command3_Click();
    // Student 6 has no date under level 3, so he is still due. The other four have one for the
    // level they reached and drop out.
    EXPECT_EQ(sutun(g, 2), QStringList{"6"});

    // Old letters of the saved date, printed as letters.
    f.weski_mektup->click();
    EXPECT_FALSE(f.Kayit_Tus->isEnabled());
    // Choosing old letters replaces the typed date with one that was stored, and the scan then
    // looks for students warned on it.
    EXPECT_EQ(f.wtarama_tarihi->currentText(), "15.03.2027");
    f.Command3_Click();
    EXPECT_EQ(sutun(g, 2), (QStringList{"2", "3", "4", "5"}));
    f.wduz->click();
    f.Chk[1]->setChecked(false);   // no letters of level 2
    std::unique_ptr<rpt::Report> r = f.YazdirmayaHazirla();
    ASSERT_TRUE(r);
    // Chk counts from 0, so Chk[1] drops students 3 and 4. Students 2 and 5 remain, one header row
    // each, and the second row is student 5 with his third-level letter.
    EXPECT_EQ(f.Spr_Baslik().satirSayisi(), 2);
    EXPECT_EQ(f.Spr_Baslik().metin(1, 10), "Tarih : 15.03.2027");
    EXPECT_EQ(f.Spr_Baslik().metin(2, 21), "Bu size gönderilen 3. uyarı mektubudur.");
    // Preparing fills the grids and returns the report; the pages exist after run().
    r->run();
    EXPECT_EQ(r->pages().count(), 2);

    // The list prints every row.
    f.wliste->click();
    std::unique_ptr<rpt::Report> l = f.YazdirmayaHazirla();
    ASSERT_TRUE(l);
    // The list uses the same header grid as the letters: column 5 now holds the list's title where
    // a letter keeps its text.
    EXPECT_EQ(f.Spr_Baslik().metin(1, 5),
              "15.03.2027 tarihli devamsızlık taramasına göre uyarı alacak öğrenciler listesi");
}

// Shown as the menu shows it, the screen waits for the date: what is typed
// at once goes into the date box and the scan takes it.
TEST_F(MektupEkraniTest, OpensWithTheFocusInTheDateBox)
{
    Frm_Veliye_Devamsizlik_Mektubu f;
    f.show();
    QApplication::setActiveWindow(&f);
    // Without an active window there is no focus widget, and the key presses below would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(QApplication::focusWidget(), f.wtarama_tarihi);
    // Selects what the box already holds, so the typed date replaces it instead of being added to
    // it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "15.03.2027");
    EXPECT_EQ(f.wtarama_tarihi->currentText(), "15.03.2027");
    f.Command3->click();
    EXPECT_EQ(sutun(f.ogrenciler(), 2), (QStringList{"2", "3", "4", "5", "6"}));
}

TEST_F(MektupEkraniTest, SavingIsRefusedWithoutTheRightOrAScan)
{
    Frm_Veliye_Devamsizlik_Mektubu f;
    f.Kayit_Tus_Click();
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains("Önce")) << p_.last().text.toStdString();
    f.wtarama_tarihi->setEditText("15.03.2027");
    f.Command3_Click();
    // Withdrawn after the screen was opened and scanned: the right is looked up again at the
    // moment of saving.
    core::oturum().YazmaYetkileri[QStringLiteral("D8")] = QStringLiteral("0");
    f.Kayit_Tus_Click();
    ASSERT_EQ(p_.count(), 2);
    EXPECT_EQ(p_.last().title, "Uyarı");
    EXPECT_EQ(p_.last().text, "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
    EXPECT_EQ(sakli(2, 1), "");
}

TEST_F(MektupEkraniTest, AllBandsZeroAndABadDate)
{
    // An empty argument gives four pairs of 0 and 0. The count of 1 below also shows that opening
    // the screen raises no message; the scan does.
    bantlariYaz({});
    Frm_Veliye_Devamsizlik_Mektubu f;
    f.wtarama_tarihi->setEditText("15.03.2027");
    f.Command3_Click();
    EXPECT_EQ(f.ogrenciler().maxRows(), 0);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, kBantYokHatasi);
    f.wtarama_tarihi->setEditText("31.02.2027");
    f.Command3_Click();
    // The bands are still zero here, yet the last message is about the date: 31 February is
    // reported even when no band is set.
    EXPECT_EQ(p_.last().text, "Tarama tarihi formatı hatalı!");
}

TEST_F(MektupEkraniTest, TheTemplateIsWrittenOnlyUnderTheRight)
{
    const QString yol = SablonYolu(kDevamsizlikSablonu);
    {
        core::oturum().YazmaYetkileri[QStringLiteral("D8")] = QStringLiteral("0");
        // The braces close this screen before the right is granted; the next one must be opened
        // afresh, as the missing template files are written at opening.
        Frm_Veliye_Devamsizlik_Mektubu f;
        EXPECT_FALSE(QFileInfo::exists(yol));   // no right: the missing file is not made
        EXPECT_EQ(f.mektupMetni(), StandartMektupMetni());
        f.wtarama_tarihi->setEditText("15.03.2027");
        f.Command3_Click();
        f.wduz->click();
        f.txt_metin->setPlainText("-NUMARA- için -GUN- gün.\nİkinci satır");
        ASSERT_TRUE(f.YazdirmayaHazirla());
        EXPECT_FALSE(QFileInfo::exists(yol));   // the edited text prints, the file stays as it was
        // -NUMARA- becomes the boarding number 2, not the school number 102, and -GUN- the total
        // 7. The text starts with ten blanks of indent, and the line break is kept.
        EXPECT_EQ(f.Spr_Baslik().metin(1, 5), QString(10, u' ') + "2 için 7 gün.\nİkinci satır");
    }
    core::oturum().YazmaYetkileri[QStringLiteral("D8")] = QStringLiteral("1");
    {
        Frm_Veliye_Devamsizlik_Mektubu f;
        EXPECT_EQ(SablonOku(yol).metin, StandartMektupMetni());
        EXPECT_TRUE(QFileInfo::exists(SablonYolu(kOzelMektupSablonu)));
        f.wtarama_tarihi->setEditText("15.03.2027");
        f.Command3_Click();
        f.wduz->click();
        f.txt_metin->setPlainText("Yeni\n\nmetin");
        // Preparing the letters is what stores the edited text when the right is there; the blank
        // line in the middle must survive the round trip through the file.
        ASSERT_TRUE(f.YazdirmayaHazirla());
        EXPECT_EQ(SablonOku(yol).metin, "Yeni\n\nmetin");
        // "Standart Metni Yükle" answered No changes nothing; Yes writes at once.
        p_.answerMessage(sys::vbNo);
        f.cmd_stnmetin_Click();
        EXPECT_EQ(f.txt_metin->toPlainText(), "Yeni\n\nmetin");
        p_.answerMessage(sys::vbYes);
        f.cmd_stnmetin_Click();
        EXPECT_EQ(SablonOku(yol).metin, StandartMektupMetni());
        // The file holds the whole standard text while the box shows no more than its length
        // limit, so the two are compared with different strings.
        EXPECT_EQ(f.txt_metin->toPlainText(), StandartMektupMetni().left(kMektupMetniUzunlugu));
    }
}

TEST_F(MektupEkraniTest, RangesAndSortOrders)
{
    Frm_Veliye_Devamsizlik_Mektubu f;
    f.wtarama_tarihi->setEditText("15.03.2027");
    f.w_baslangic->setEditText("3");
    f.w_bitis->setEditText("4");
    f.Command3_Click();
    // Both ends of the range are included.
    EXPECT_EQ(sutun(f.ogrenciler(), 2), (QStringList{"3", "4"}));
    f.sira_sinif->click();
    EXPECT_EQ(f.w_baslangic->count(), 2);   // the empty item and "9-A"
    EXPECT_EQ(f.w_baslangic->itemText(1), "9-A");
    f.Sira_ad->click();
    // Each sort order refills the two range boxes: the class order offers the classes found, the
    // name order offers nothing and leaves the user to type.
    EXPECT_EQ(f.w_baslangic->count(), 0);
    EXPECT_EQ(f.Label16->text(), "Başlangıç Adı");
}

TEST_F(MektupEkraniTest, ClosingWithAnEditedTextAsksAndALeftDateIsChecked)
{
    Frm_Veliye_Devamsizlik_Mektubu f;
    f.wduz->click();
    f.txt_metin->selectAll();
    f.txt_metin->insertPlainText(QString(700, u'x'));   // typed: cut to 640, still marked
    EXPECT_EQ(f.txt_metin->toPlainText().size(), kMektupMetniUzunlugu);
    f.txt_metin->selectAll();
    // Replaces the selected x's, so the file must end up with exactly this short text.
    f.txt_metin->insertPlainText("Düzeltilmiş metin");
    p_.answerMessage(sys::vbYes);
    f.reject();
    // The closing question is the first message: cutting the long text to its limit was done
    // silently.
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Değişiklikler kaydedilsin mi?");
    EXPECT_EQ(SablonOku(SablonYolu(kDevamsizlikSablonu)).metin, "Düzeltilmiş metin");

    // Leaving the date box checks it.
    Frm_Veliye_Devamsizlik_Mektubu g;
    g.wtarama_tarihi->setEditText("15.13.2027");
    QFocusEvent ayrildi(QEvent::FocusOut);
    // Sent straight to the inner line edit, so the check runs without the window being shown or
    // the focus really moving.
    QCoreApplication::sendEvent(g.wtarama_tarihi->lineEdit(), &ayrildi);
    ASSERT_EQ(p_.count(), 2);
    EXPECT_EQ(p_.last().text, "Geçersiz AY girdiniz! Tekrar deneyiniz.");
    EXPECT_EQ(p_.last().title, "Dikkat");
}

TEST_F(MektupEkraniTest, MorningAndNoonMode)
{
    // Set before the screen opens. Noon marks now count: student 1 has 4 morning days, below the
    // first band, and reaches it through 8 × 0.5 more.
    core::oturum().TamGun = false;
    QString oglen(374, u' ');
    for (int i = 0; i < 8; ++i) oglen[i + 10] = u'd';   // 8 half days at noon
    yil_.execute("UPDATE OgrenciDevamsizlik SET D_Oglen=? WHERE D_Ogr_Konaklik_No=1", {oglen}, db::FailOnError);
    Frm_Veliye_Devamsizlik_Mektubu f;
    f.wtarama_tarihi->setEditText("15.03.2027");
    f.Command3_Click();
    // Student 1: 4 whole days and 8 noon halves make 8, level 1.
    ASSERT_GE(f.ogrenciler().maxRows(), 1);
    EXPECT_EQ(f.ogrenciler().text(1, 2), "1");
    EXPECT_EQ(f.ogrenciler().text(1, 6), "8");
    f.wduz->click();
    ASSERT_TRUE(f.YazdirmayaHazirla());
    EXPECT_EQ(f.Spr_1().metin(2, 3), "Yarım Gün Devamsız(Ö)");
    // Morning and noon marks both start at index 10, so his first absent day fills two detail rows
    // with the same date.
    EXPECT_EQ(f.Spr_1().metin(2, 2), f.Spr_1().metin(1, 2));   // the noon line follows its morning
    EXPECT_EQ(f.Spr_Baslik().metin(1, 12), "8");
}

// A year as the house keeps it: 500 boarders, about 40 of them with 5 to 30
// whole-day absences from September to March. The grabs and PDFs are
// written when KONAKLIK_LETTERS_PDF names a folder.
TEST_F(MektupEkraniTest, AYearOfFiveHundredBoarders)
{
    {
        // Groups the nearly 1,500 inserts, and is committed before the screen opens.
        db::Transaction tx(yil_);
        for (int no = 7; no <= 500; ++no) {
            // Multiples of 12 get 5 + no % 26 days: 12 gives 17, 24 gives 29, 312 gives 5. The
            // others get 0 to 2 and stay below the first band. The 41 multiples up to 492 and
            // students 2 to 6 make 46 on the list.
            const int gun = no % 12 == 0 ? 5 + no % 26 : no % 3;
            ogrenci(no, gun);
        }
        tx.commit();
    }
    const QString klasor = qEnvironmentVariable("KONAKLIK_LETTERS_PDF");
    auto kaydet = [&](QWidget& w, const QString& ad) {
        if (!klasor.isEmpty()) w.grab().save(klasor + u'/' + ad + ".png");
    };
    // Runs the report itself, which is why the page count of the letters can be read further down
    // without another run().
    auto pdf = [&](rpt::Report& r, const QString& ad) {
        r.run();
        EXPECT_EQ(goldens::pdfToFolder(r.pages(), "KONAKLIK_LETTERS_PDF", ad), "");
    };
    Frm_Veliye_Devamsizlik_Mektubu f;
    f.wtarama_tarihi->setEditText("15.03.2027");
    f.Command3_Click();
    const int ilk = f.ogrenciler().maxRows();
    EXPECT_GE(ilk, 40);
    f.show();
    kaydet(f, "tarama");
    f.Kayit_Tus_Click();
    f.Command3_Click();
    EXPECT_EQ(f.ogrenciler().maxRows(), 0);   // every saved level is gone from a new scan
    f.weski_mektup->click();
    f.Command3_Click();
    EXPECT_EQ(f.ogrenciler().maxRows(), ilk);
    auto liste = f.YazdirmayaHazirla();
    ASSERT_TRUE(liste);
    pdf(*liste, "liste");
    f.wduz->click();
    f.opAdresHizalamaSaga->setChecked(true);
    kaydet(f, "eski_mektup");
    auto mektup = f.YazdirmayaHazirla();
    ASSERT_TRUE(mektup);
    pdf(*mektup, "mektuplar");
    // One page per listed student: no letter spills over and none is left out.
    EXPECT_EQ(mektup->pages().count(), ilk);
}

}  // namespace

namespace {

// The two worst students of the class, above the last band's end: the scan
// names them with their totals, the bands and where the bands are set; the
// save then says how many dates it stored, per level.
TEST_F(MektupEkraniTest, TotalsAboveTheLastBandAreNamedAndTheSaveSaysWhatItStored)
{
    // Totals of 35 and 42 lie above 30, the end of band 4. Such students get no row in the list,
    // so the message is the one place that names them.
    ogrenci(7, 35);
    ogrenci(8, 42);
    Frm_Veliye_Devamsizlik_Mektubu f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "15.03.2027");
    p_.answerMessage(sys::vbOK);
    testsupport::erisimTusunaBas(f.Command3);
    EXPECT_EQ(sutun(f.ogrenciler(), 2), (QStringList{"2", "3", "4", "5", "6"}));
    ASSERT_EQ(p_.count(), 1);
    const QString m = p_.last().text;
    EXPECT_TRUE(m.contains("7 Ad7 Soyad (toplam 35)")) << qPrintable(m);
    EXPECT_TRUE(m.contains("8 Ad8 Soyad (toplam 42)")) << qPrintable(m);
    EXPECT_TRUE(m.contains("4. Uyarı 20 - 30")) << qPrintable(m);
    EXPECT_TRUE(m.contains("\"Sabit Bilgiler\" ekranının \"Devamsızlık Sınırlamaları\"")) << qPrintable(m);
    EXPECT_FALSE(m.contains("1 Ad1")) << qPrintable(m);   // below the first band: no letter due

    f.ogrenciler().setText(5, 1, "0");   // student 6 unticked
    p_.answerMessage(sys::vbOK);
    testsupport::erisimTusunaBas(f.Kayit_Tus);
    ASSERT_EQ(p_.count(), 2);
    // Student 6 is unticked, which leaves student 2 at level 1, students 3 and 4 at level 2 and
    // student 5 at level 3. Level 4 stored nothing and is left out of the brackets.
    EXPECT_EQ(p_.last().text, "4 öğrencinin uyarı tarihi 15.03.2027 olarak öğrenci bilgisine kaydedildi "
                              "(1. Uyarı: 1, 2. Uyarı: 2, 3. Uyarı: 1).");
    EXPECT_EQ(p_.last().icon, sys::vbInformation);
    EXPECT_EQ(sakli(5, 3), "15032027");
    // Nobody ticked: nothing stored, and said so.
    for (int r = 1; r <= f.ogrenciler().maxRows(); ++r) f.ogrenciler().setText(r, 1, "0");
    // The list is still there after a save, so a second save is possible and again looks at the
    // ticks as they now stand.
    p_.answerMessage(sys::vbOK);
    testsupport::erisimTusunaBas(f.Kayit_Tus);
    ASSERT_EQ(p_.count(), 3);
    EXPECT_TRUE(p_.last().text.contains("işaretli öğrenci yok")) << qPrintable(p_.last().text);
}

}  // namespace
