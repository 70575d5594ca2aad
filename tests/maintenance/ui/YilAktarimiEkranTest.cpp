/*
 * Drives the screens that carry students into the next year or import them from an older data
 * folder, and checks both what they show and what they write. The fixture fills the year database
 * with 500 students, grants the write rights and installs a scripted prompter that answers and
 * records the message boxes. The tests then click, type or call the button slots, and read the
 * outcome from the grid, the last prompt and the database files. Answers are queued before the
 * call that raises the question, because the slot runs through its prompts before it returns.
 */
#include "maintenance/ui/Frm_Eskisinden_Aktar.h"
#include "maintenance/ui/frm_yil_aktarimi.h"
#include "maintenance/ui/frm_yil_aktarimi_Ozel.h"
#include "maintenance/YilAktarimi.h"
#include "maintenance/ui/BakimEkranlari.h"
#include "tests/students/EkranResmi.h"
#include "tests/students/PanelFixture.h"

#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridPainter.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/KlavyeYazimi.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace maintenance;

namespace studenttest {

namespace {
using testsupport::kYil;
// The target year both transfer screens have to offer by themselves: no test types it.
const QString kSonraki = QStringLiteral("2027-2028");
// Keep this a multiple of 5. SetUp gives student no a stay of no % 5 years, so exactly kOgrenci /
// 5 = 100 students have 4 years, and the expected counts below rely on that.
constexpr int kOgrenci = 500;
}  // namespace

// A student's data follow from the number, so a test can work out what a row should hold: student
// 4 has stayed 4 % 5 = 4 years, the maximum, and student 1 only one.
class YilAktarimiEkranTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        kullan_.reset(new sys::ScopedPrompter(sys::setPrompter, p_));
        core::oturum().YazmaYetkileri[QStringLiteral("YS1")] = QStringLiteral("1");
        core::oturum().YazmaYetkileri[QStringLiteral("O6")] = QStringLiteral("1");
        // The same maximum as Sb_Max_Kal_Yil below. Stays of 0 to 3 years are under it, a stay of
        // 4 has reached it.
        core::oturum().MaxKalisYili = QStringLiteral("4");
        const char* adlar[] = {"Ahmet", "Ayşe", "Mehmet", "Zeynep", "Mustafa", "Elif", "Emre", "Büşra", "Çağlar", "Gül"};
        const char* soyadlar[] = {"Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Yıldız", "Öztürk", "Aydın", "Arslan", "Doğan"};
        // One transaction for about a thousand inserts; otherwise each would be a commit of its
        // own and slow down every test.
        db::Transaction tx(yil_);
        okul(yil_, 1, "Atatürk Anadolu Lisesi");
        for (int r = 1; r <= 20; ++r) oda(yil_, "A", "1", QString::number(100 + r), "Y", 25);
        for (int no = 1; no <= kOgrenci; ++no) {
            // no % 20 picks the room and no / 20 + 1 the bed, so no two students share one:
            // student 4 gets room 105, bed 1, and student 24 room 105, bed 2.
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                         "A_Ogr_Yatak_No, A_Ogr_Okul_No, A_Ogr_Kaldigi_Yil, A_Ogr_Ayrilma_Tarihi) "
                         "VALUES (?, 'A', '1', ?, ?, 1, ?, '__.__.____')",
                         {no, QString::number(101 + no % 20), QString::number(no / 20 + 1), no % 5}, db::FailOnError);
            // The surname changes with each number, the first name with every ten: student 4 is
            // Ahmet Çelik in 9-B.
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi, Ogr_Sinif) "
                         "VALUES (?, ?, ?, ?, ?)",
                         {no, QString::fromUtf8(soyadlar[no % 10]), QString::fromUtf8(adlar[(no / 10) % 10]), 1000 + no,
                          QStringLiteral("%1-%2").arg(9 + no % 4).arg(QChar(u'A' + no % 3))},
                         db::FailOnError);
        }
        tx.commit();
        db::Database a = core::SabitVeritabaniAc();
        a.execute("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_Max_Kal_Yil) VALUES (?,?,4)",
                  {kYil, "Atatürk Anadolu Lisesi"}, db::FailOnError);
    }
    void TearDown() override
    {
        kullan_.reset();
        PanelFixture::TearDown();
    }

    // Must stay declared before kullan_, whose hook refers to it: members are destroyed in reverse
    // order.
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> kullan_;
};

// The nodes are the keys under which SetUp grants the write right, so a screen moved to another
// node would no longer be covered by it.
TEST_F(YilAktarimiEkranTest, Kayitli)
{
    const QStringList e = Ekranlar();
    for (const char* ad : {"frm_yil_aktarimi", "frm_yil_aktarimi_Ozel", "Frm_Eskisinden_Aktar"})
        EXPECT_TRUE(e.contains(QLatin1String(ad))) << ad;
    EXPECT_EQ(EkraninDugumu("frm_yil_aktarimi"), "YS1");
    EXPECT_EQ(EkraninDugumu("Frm_Eskisinden_Aktar"), "O6");
}

TEST_F(YilAktarimiEkranTest, IsaretlerVeAktarim)
{
    frm_yil_aktarimi f;
    grid::Grid& g = f.Spread();
    ASSERT_EQ(g.maxRows(), kOgrenci);
    EXPECT_EQ(f.txtyil()->text(), kSonraki);
    EXPECT_EQ(f.MaxYil()->text(), "4");
    EXPECT_EQ(g.headerText(5), "Konaklıkta Kaldığı Yıl");
    // Row 4: 4 years, at the maximum: no tick, and a click does not give one.
    EXPECT_EQ(g.text(4, 1), "0");
    // click takes the column first and then the row, the reverse of text: this is column 3 of row
    // 4.
    g.click(3, 4);
    EXPECT_EQ(g.text(4, 1), "0");
    // Row 1: ticked; a click on the row unticks it.
    EXPECT_EQ(g.text(1, 1), "1");
    // Student 1 is stored in class 9 + 1 % 4 = 10, section B; the grid shows the class one step
    // up.
    EXPECT_EQ(g.text(1, 7), "11-B");
    g.click(3, 1);
    EXPECT_EQ(g.text(1, 1), "0");
    f.tumu_Click();  // inverts: row 1 ticked again, the others unticked
    EXPECT_EQ(g.text(1, 1), "1");
    EXPECT_EQ(g.text(2, 1), "0");
    // The inversion passes over a student at the maximum, so row 4 stays at 0.
    EXPECT_EQ(g.text(4, 1), "0");
    f.tumu_Click();  // inverts again: row 1 alone stays unticked
    EXPECT_EQ(g.text(1, 1), "0");
    EkranResmi(f, QStringLiteral("frm_yil_aktarimi"));

    // Without the right nothing is written.
    core::oturum().YazmaYetkileri[QStringLiteral("YS1")] = QStringLiteral("0");
    // The form was built while the right was still granted, so this passes only if the right is
    // looked up at the press.
    f.CmdAktar_Click();
    EXPECT_FALSE(QFileInfo::exists(core::YilDbYolu(QString(), kSonraki)));
    core::oturum().YazmaYetkileri[QStringLiteral("YS1")] = QStringLiteral("1");

    f.CmdAktar_Click();
    EXPECT_EQ(p_.last().text, AktarimTamamMesaji());
    for (int r = 1; r <= g.maxRows(); ++r) ASSERT_EQ(g.text(r, 1), "0") << r;
    db::Database h = db::Database::open(core::YilDbYolu(QString(), kSonraki));
    // 500 less the 100 at the maximum and less row 1, which was left unticked: 399.
    EXPECT_EQ(sayi(h, "SELECT COUNT(*) FROM OgrenciKonaklik"), kOgrenci - kOgrenci / 5 - 1);

    // A second run asks twice; No to the confirmation leaves the file.
    const int once = p_.count();
    // The first run cleared all ticks, so one row is ticked again to give the second run a student
    // to transfer.
    g.setText(1, 1, "1");
    p_.answerMessage(sys::vbYes);
    p_.answerMessage(sys::vbNo);
    f.CmdAktar_Click();
    EXPECT_EQ(p_.count(), once + 2);
    EXPECT_TRUE(p_.last().text.contains(kSonraki));
    EXPECT_EQ(sayi(h, "SELECT COUNT(*) FROM OgrenciKonaklik"), kOgrenci - kOgrenci / 5 - 1);
}

// The maximum stay left at 0 ("Sabit Bilgiler" gives 0 to an empty box):
// no row can be ticked; "Tümü" keeps its caption and says why, and so does
// "Aktar", naming the field and the screen it is set on.
TEST_F(YilAktarimiEkranTest, SifirMaksimumKalisNedeniSoylenir)
{
    // Replaces the 4 from SetUp before the form exists, so its ticks are worked out with 0 from
    // the start.
    core::oturum().MaxKalisYili = QStringLiteral("0");
    frm_yil_aktarimi f;
    f.show();
    QApplication::setActiveWindow(&f);
    // Access keys reach the form only while its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    grid::Grid& g = f.Spread();
    ASSERT_EQ(g.maxRows(), kOgrenci);
    const QString baslik = f.tumu()->text();
    p_.answerMessage(sys::vbOK);
    testsupport::erisimTusunaBas(f.tumu());
    EXPECT_EQ(f.tumu()->text(), baslik);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains("\"Sabit Bilgiler\" ekranındaki \"Maksimum Kalınan Yıl\" 0"))
        << qPrintable(p_.last().text);
    p_.answerMessage(sys::vbOK);
    testsupport::erisimTusunaBas(f.CmdAktar());
    // Counted before the text is read, so that a press without a message cannot pass on the
    // earlier one.
    ASSERT_EQ(p_.count(), 2);
    EXPECT_TRUE(p_.last().text.startsWith(SeciliOgrenciYokMesaji())) << qPrintable(p_.last().text);
    EXPECT_TRUE(p_.last().text.contains("Maksimum Kalınan Yıl")) << qPrintable(p_.last().text);
    EXPECT_FALSE(QFileInfo::exists(core::YilDbYolu(QString(), kSonraki)));
}

// The bulk screen first creates next year's file without student 4, who is at the maximum. The
// single-student screen then takes him over in spite of that limit.
TEST_F(YilAktarimiEkranTest, TekOgrenci)
{
    {
        frm_yil_aktarimi y;
        y.CmdAktar_Click();
    }
    frm_yil_aktarimi_Ozel f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.txt(0)->setFocus();
    QTest::keyClicks(f.txt(0), "4");
    // Return loads the record: the other boxes are filled from the number in box 0.
    QTest::keyClick(f.txt(0), Qt::Key_Return);
    EXPECT_EQ(f.txt(1)->text(), "Ahmet");
    EXPECT_EQ(f.txt(7)->text(), "4");
    EXPECT_EQ(f.txt(8)->text(), kSonraki);
    EkranResmi(f, QStringLiteral("frm_yil_aktarimi_Ozel"));
    f.CmdAktar_Click();
    EXPECT_TRUE(p_.last().text.contains("aktarıldı")) << qPrintable(p_.last().text);
    db::Database h = db::Database::open(core::YilDbYolu(QString(), kSonraki));
    EXPECT_EQ(sayi(h, "SELECT A_Ogr_Kaldigi_Yil FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=4"), 4);

    // Again: the student is there now, and No keeps him as he is.
    h.execute("UPDATE OgrenciGenel SET Ogr_Sinif='X' WHERE Ogr_Konaklik_No=4");
    p_.answerMessage(sys::vbNo);
    f.CmdAktar_Click();
    EXPECT_TRUE(p_.last().text.contains("değiştirilsin mi")) << qPrintable(p_.last().text);
    // "X" was written straight into next year's file and is no class that SetUp makes, so finding
    // it again shows that the row was not rewritten.
    EXPECT_EQ(alan(h, "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=4"), "X");

    f.txt(0)->setFocus();
    QTest::keyClick(f.txt(0), Qt::Key_F10);
    EXPECT_TRUE(f.frm_nobetciler()->isVisible());
    // The list holds all 500 students, those at the maximum too.
    EXPECT_EQ(f.spr_nobetci().maxRows(), kOgrenci);
    EkranResmi(f, QStringLiteral("frm_yil_aktarimi_Ozel_F10"));
    f.spr_nobetci().click(2, 9);
    f.cmd_tamam_Click();
    EXPECT_FALSE(f.frm_nobetciler()->isVisible());
    EXPECT_EQ(f.txt(0)->text(), "9");
    EXPECT_EQ(f.txt(8)->text(), kSonraki);
}

// The result grid's four columns, headers whole, fit beside the vertical
// scroll bar of a long list.
TEST_F(YilAktarimiEkranTest, EskisindenAktarGridFitsItsColumns)
{
    Frm_Eskisinden_Aktar f;
    const auto* v = f.findChild<grid::GridView*>();
    ASSERT_TRUE(v);
    const grid::GridPainter boya(f.vaSpread1());
    int toplam = v->rowHeaderWidthPx();
    for (int c = 1; c <= 4; ++c) {
        toplam += v->colWidthPx(c);
        // Row 0 is the header row, so its font measures the captions; each must leave 4 pixels to
        // spare.
        EXPECT_LE(QFontMetrics(boya.cellFont(0, c)).horizontalAdvance(f.vaSpread1().headerText(c)) + 4,
                  v->colWidthPx(c))
            << c;
    }
    // The scroll bar's width comes from the style, so the check does not depend on a bar being
    // shown. The frame counts once for each side.
    EXPECT_LE(toplam + v->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * v->frameWidth(), v->width());
}

TEST_F(YilAktarimiEkranTest, EskisindenAktar)
{
    const QString eski = dir_.path() + QStringLiteral("/TOMRA");
    QDir().mkpath(eski);
    db::Database o = db::Database::create(eski + "/OKUL01.MDB");
    o.execute("CREATE TABLE OGRENCILER (Ogr_Numarasi LONG, Ogr_Adi TEXT(50), Ogr_Soyadi TEXT(50), Ogr_Sinif TEXT(20))");
    o.execute("INSERT INTO OGRENCILER VALUES (7001, 'Hasan', 'Koç', '9-A'), (7002, 'Fatma', 'Ün', '10-B')");
    // Closed first, so that the import opens the finished file by itself.
    o.close();
    Frm_Eskisinden_Aktar f;
    EXPECT_EQ(f.cmb_yil()->count(), 21);
    f.cmb_yil()->setCurrentText(kYil);
    f.txt_yol()->setText(eski);
    p_.answerMessage(sys::vbNo);  // the year's settings stay
    f.cmd_save_Click();
    EXPECT_EQ(p_.last().text, "AKTARIM TAMAMLANDI. BİLGİLERİNİZİ KONTROL EDİNİZ");
    ASSERT_EQ(f.vaSpread1().maxRows(), 2);
    // Imported students are numbered on after the 500 already there: the one with school number
    // 7001 becomes 501.
    EXPECT_EQ(f.vaSpread1().text(1, 1), QString::number(kOgrenci + 1));
    EXPECT_EQ(f.vaSpread1().text(2, 3), "Fatma");
    EkranResmi(f, QStringLiteral("Frm_Eskisinden_Aktar"));
}

}  // namespace studenttest
