// The class attendance list screen: classes and students of the normal year
// file, ticks and toggles, the roll-call it counts, the list date, and what
// it prints or refuses to print.

#include "attendance/SinifDevamsizlikListesi.h"
#include "attendance/SinifDevamsizlikListesiRaporu.h"
#include "attendance/ui/DevamEkranlari.h"
#include "attendance/ui/frmRptSinifDevamsizlikListesi.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/SayfaMetinleri.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace attendance;

namespace {

// Builds one roll-call string of 374 characters, blank except for the codes given as pairs of slot
// and code. Slots count from 1, so slot 1 lands at index 0. Months take 31 slots each, starting
// with September: slot 1 is 1 September and slot 372, the end of the twelfth block, is 31 August.
QString gunDizisi(std::initializer_list<std::pair<int, QChar>> kodlar)
{
    QString s(374, u' ');
    for (auto [sira, kod] : kodlar) s[sira - 1] = kod;
    return s;
}

using testsupport::metinler;

// Reads one column from top to bottom. Rows are counted from 1 and maxRows() is itself a row, so
// an empty grid gives an empty list.
QStringList sutun(const grid::Grid& g, int c)
{
    QStringList l;
    for (int r = 1; r <= g.maxRows(); ++r) l << g.text(r, c);
    return l;
}

// Stands in for a mouse click by emitting the grid's signal directly. The event lives on this
// stack frame, so a handler must not keep the pointer after it returns.
void tikla(grid::Grid& g, int satir, int sutun)
{
    grid::ClickEvent e;
    e.row = satir;
    e.col = sutun;
    emit g.clicked(&e);
}

// The row of the class grid that holds `sinif`; 0 when none.
int sinifSatiri(const grid::Grid& g, const QString& sinif)
{
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, 2) == sinif) return r;
    return 0;
}

// Fills the year file with four students and the archive with one, and catches the messages in p_
// so that a test can count and read them. use_ is declared after p_ and so is destroyed before it,
// which keeps the prompter alive while it is installed.
class SinifDevamEkraniTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        // The whole-day test turns this session flag on and does not turn it back, so it is set
        // again before the forms are built.
        core::oturum().TamGun = false;
        // Zeki has two full-day codes in the morning string, at both ends of the year, and one
        // half-day code at noon. The totals 2 and 0.5 therefore tell which string was counted.
        ogrenci(yil_, 1, "9-A", "Zeki", "Bal", 30, gunDizisi({{1, u'D'}, {372, u'D'}}), gunDizisi({{1, u'd'}}));
        // Within 9-A, Ayşe comes before Zeki by school number (20, 30) and by first name, but
        // after him by surname (Zor, Bal). Only the surname order can show that a new order was
        // applied.
        ogrenci(yil_, 2, "9-A", "Ayşe", "Zor", 20, gunDizisi({{5, u'E'}}), QVariant(), 4);
        ogrenci(yil_, 3, "10-B", "Can", "Ak", 10, gunDizisi({{7, u'g'}}), QVariant());
        ogrenci(yil_, 4, "11-C", "Nur", "Er", 5, QVariant(), QVariant());
        // The archive holds a departed student of 9-A: never on this list.
        ogrenci(arsiv_, 9, "9-A", "Arşiv", "Öğrenci", 1, gunDizisi({{1, u'D'}}), QVariant());
    }
    void TearDown() override
    {
        use_.reset();
        OgrenciFixture::TearDown();
    }
    // Writes the student record, and a roll-call record only when at least one of the two strings
    // is given. An invalid QVariant stands for Null, so Nur has no roll-call record at all and
    // Ayşe has one without a noon string.
    void ogrenci(db::Database& v, qint64 no, const char* sinif, const char* ad, const char* soyad, int okulNo,
                 const QVariant& sabah, const QVariant& oglen, const QVariant& ozursuz = QVariant())
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                  "Ogr_Onceki_Ozursuz) VALUES (?,?,?,?,?,?)",
                  {no, okulNo, QString::fromUtf8(ad), QString::fromUtf8(soyad), QString::fromUtf8(sinif),
                   db::Value::fromVariant(ozursuz)},
                  db::FailOnError);
        if (sabah.isValid() || oglen.isValid())
            v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                      {no, db::Value::fromVariant(sabah), db::Value::fromVariant(oglen)}, db::FailOnError);
    }
    // Ticks the classes and lists their students.
    static void siniflariSec(frmRptSinifDevamsizlikListesi& f, const QStringList& adlar)
    {
        // A click flips the tick, so naming a class that is already ticked would untick it.
        for (const QString& s : adlar) {
            const int r = sinifSatiri(f.siniflar(), s);
            // A failed ASSERT here leaves this helper only; the calling test goes on, without the
            // "&Göster" click.
            ASSERT_GT(r, 0) << qPrintable(s);
            tikla(f.siniflar(), r, 2);
        }
        f.cmdSinifGoster->click();
    }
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

TEST_F(SinifDevamEkraniTest, OpensOnTheClassesOfTheYearFile)
{
    EXPECT_TRUE(Ekranlar().contains("frmRptSinifDevamsizlikListesi"));
    EXPECT_EQ(EkraninDugumu("frmRptSinifDevamsizlikListesi"), "D10");
    // The archive knows only class 9-A, so finding three classes below proves that the year file
    // was read.
    arsivModu(true);  // the archive mode changes nothing here
    frmRptSinifDevamsizlikListesi f;
    EXPECT_EQ(f.windowTitle(), "Sınıf Devamsızlık Listesi");
    EXPECT_TRUE(f.chkSinif->isChecked());
    EXPECT_TRUE(f.opNumara->isChecked());
    EXPECT_TRUE(f.opSabah->isChecked());
    EXPECT_TRUE(f.giristur->isEnabled());
    EXPECT_TRUE(f.wliste_tarihi->isBlank());
    QStringList siniflar = sutun(f.siniflar(), 2);
    siniflar.sort();
    EXPECT_EQ(siniflar, QStringList({"10-B", "11-C", "9-A"}));
    EXPECT_EQ(sutun(f.siniflar(), 1), QStringList({"0", "0", "0"}));
    EXPECT_EQ(f.ogrenciler().maxRows(), 0);

    // The toggle's state is its caption; the student grid is not reloaded.
    f.cmdSinifTumuSecim->click();
    // The caption names what the next click will do: with every class ticked it offers to untick
    // them.
    EXPECT_EQ(f.cmdSinifTumuSecim->text(), "Tüm &Sınıflar İşaretsiz");
    EXPECT_EQ(sutun(f.siniflar(), 1), QStringList({"1", "1", "1"}));
    EXPECT_EQ(f.ogrenciler().maxRows(), 0);
    f.cmdSinifTumuSecim->click();
    EXPECT_EQ(f.cmdSinifTumuSecim->text(), "Tüm &Sınıflar İşaretli");
    EXPECT_EQ(sutun(f.siniflar(), 1), QStringList({"0", "0", "0"}));

    // "&Göster" without a ticked class empties the students, silently.
    siniflariSec(f, {"9-A"});
    EXPECT_EQ(f.ogrenciler().maxRows(), 2);
    // siniflariSec left 9-A ticked, so this second click takes the tick away and no class remains
    // for "&Göster".
    tikla(f.siniflar(), sinifSatiri(f.siniflar(), "9-A"), 1);  // a click anywhere on the row flips it
    f.cmdSinifGoster->click();
    EXPECT_EQ(f.ogrenciler().maxRows(), 0);
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(SinifDevamEkraniTest, ListsTheTickedClassesInClassOrderAndCountsTheChosenRollCall)
{
    arsivModu(true);
    frmRptSinifDevamsizlikListesi f;
    siniflariSec(f, {"9-A", "10-B"});
    // Class first, then the school number; the archive's student is absent.
    EXPECT_EQ(sutun(f.ogrenciler(), 2), QStringList({"Can Ak", "Ayşe Zor", "Zeki Bal"}));
    EXPECT_EQ(sutun(f.ogrenciler(), 3), QStringList({"10-B", "9-A", "9-A"}));
    EXPECT_EQ(sutun(f.ogrenciler(), 4), QStringList({"3", "2", "1"}));
    EXPECT_EQ(sutun(f.ogrenciler(), 1), QStringList({"", "", ""}));

    // Another order takes effect at the next "&Göster" only; "Sınıf Bazında"
    // changes nothing at all.
    f.opAd->setChecked(true);
    f.chkSinif->setChecked(false);
    EXPECT_EQ(sutun(f.ogrenciler(), 2), QStringList({"Can Ak", "Ayşe Zor", "Zeki Bal"}));
    f.cmdSinifGoster->click();
    // By first name alone the order would be Ayşe, Can, Zeki. Can staying on top shows that the
    // class still leads, even with chkSinif unticked.
    EXPECT_EQ(sutun(f.ogrenciler(), 2), QStringList({"Can Ak", "Ayşe Zor", "Zeki Bal"}));
    f.opSoyad->setChecked(true);
    f.cmdSinifGoster->click();
    EXPECT_EQ(sutun(f.ogrenciler(), 2), QStringList({"Can Ak", "Zeki Bal", "Ayşe Zor"}));

    // Students listed, none ticked: "Liste Al" does nothing and says nothing.
    EXPECT_EQ(f.RaporHazirla(), nullptr);
    EXPECT_EQ(p_.count(), 0);

    // Ticks on rows 1 and 3 (Can, Ayşe): column 18 names the student rows.
    tikla(f.ogrenciler(), 1, 3);
    tikla(f.ogrenciler(), 3, 1);
    f.wliste_tarihi->setVbText("15.06.2027");
    auto r = f.RaporHazirla();
    ASSERT_TRUE(r);
    // RaporHazirla refills this same grid on every call, so the reference also serves the later
    // checks for morning and noon.
    const grid::Grid& l = *f.vspSinifDevamLst;
    ASSERT_EQ(l.maxRows(), 2);
    EXPECT_EQ(sutun(l, kOgrenciSatiri), QStringList({"1", "3"}));
    // Can's single 'g' counts as half a day of lateness, while Ayşe's 'E' below counts as one
    // whole day.
    EXPECT_EQ(sutun(l, kGec), QStringList({"0.5", ""}));
    EXPECT_EQ(sutun(l, kEvci), QStringList({"", "1"}));
    EXPECT_EQ(sutun(l, kOncekiOzursuz), QStringList({"", "4"}));
    // Ayşe's total is 1, not 5: the 4 earlier unexcused days have their own column and are not
    // added.
    EXPECT_EQ(sutun(l, kToplam), QStringList({"0.5", "1"}));
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    const auto& sayfa = r->pages().page(0);
    EXPECT_EQ(metinler(sayfa, "MCol3"), QStringList({"Can Ak", "Ayşe Zor"}));
    EXPECT_EQ(metinler(sayfa, "MCol2"), QStringList({"3", "2"}));
    EXPECT_EQ(metinler(sayfa, "PHTARIH"), QStringList{"15.06.2027"});

    // Morning or noon: only the chosen day-string counts.
    f.cmdOgrenciTumuSecim->click();
    EXPECT_EQ(f.cmdOgrenciTumuSecim->text(), "Tüm Öğrenciler İş&aretsiz");
    auto sabah = f.RaporHazirla();
    ASSERT_TRUE(sabah);
    EXPECT_EQ(sutun(l, kDevamsiz), QStringList({"", "2", ""}));  // Zeki: 1 September and 31 August
    f.opOglen->setChecked(true);
    auto oglen = f.RaporHazirla();
    ASSERT_TRUE(oglen);
    // The capital 'D' counted 1 for each day in the morning; the small 'd' in Zeki's noon string
    // counts 0.5.
    EXPECT_EQ(sutun(l, kDevamsiz), QStringList({"", "0.5", ""}));
    EXPECT_EQ(sutun(l, kEvci), QStringList({"", "", ""}));  // Ayşe's noon string is Null
}

TEST_F(SinifDevamEkraniTest, WholeDayModeCountsTheOneDayString)
{
    // The flag must be set before the form is built, because the checks below look at the state it
    // opens in.
    core::oturum().TamGun = true;
    frmRptSinifDevamsizlikListesi f;
    EXPECT_FALSE(f.opSabah->isChecked());
    EXPECT_FALSE(f.opOglen->isChecked());
    EXPECT_FALSE(f.giristur->isEnabled());
    siniflariSec(f, {"9-A"});
    f.cmdOgrenciTumuSecim->click();
    ASSERT_TRUE(f.RaporHazirla());
    // Zeki's 2 comes from the morning string alone; adding the noon 'd' would have given 2.5.
    EXPECT_EQ(sutun(*f.vspSinifDevamLst, kDevamsiz), QStringList({"", "2"}));
}

TEST_F(SinifDevamEkraniTest, NoStudentsListedPrintsAnEmptyList)
{
    frmRptSinifDevamsizlikListesi f;
    // An empty student grid still yields a layout of one page, unlike a filled grid without ticks,
    // for which RaporHazirla returns null.
    auto r = f.RaporHazirla();
    ASSERT_TRUE(r);
    r->run();
    ASSERT_EQ(r->pages().count(), 1);
    EXPECT_TRUE(metinler(r->pages().page(0), "MCol1a").isEmpty());
    EXPECT_EQ(metinler(r->pages().page(0), "PHTARIH").join(QString()), "");  // an empty box prints nothing
}

TEST_F(SinifDevamEkraniTest, AListDateThatIsNoDateIsRefused)
{
    frmRptSinifDevamsizlikListesi f;
    siniflariSec(f, {"10-B"});
    f.cmdOgrenciTumuSecim->click();
    // The first date is complete but not in the calendar; the other two still hold blanks of the
    // mask. A wholly empty box is different and is accepted, as the test above shows.
    for (const char* tarih : {"31.02.2026", "15.06.20__", "1_.06.2027"}) {
        SCOPED_TRACE(tarih);
        // Each pass starts with no recorded messages and no rows, so the count of 1 and the empty
        // grid below belong to this date alone.
        p_.clear();
        f.vspSinifDevamLst->setMaxRows(0);
        f.wliste_tarihi->setVbText(QString::fromLatin1(tarih));
        EXPECT_EQ(f.RaporHazirla(), nullptr);
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text, "Liste Tarihi geçerli bir tarih değil.");
        EXPECT_EQ(f.vspSinifDevamLst->maxRows(), 0);
    }
}

TEST_F(SinifDevamEkraniTest, AFailingReadSaysSoAndPrintsNothing)
{
    frmRptSinifDevamsizlikListesi f;
    siniflariSec(f, {"9-A"});
    f.cmdOgrenciTumuSecim->click();
    // A good run comes first so that the grid holds two rows; the check for 0 after the failure
    // then proves that old rows are removed.
    ASSERT_TRUE(f.RaporHazirla());
    ASSERT_EQ(f.vspSinifDevamLst->maxRows(), 2);

    // The roll-call table cannot be read: a message naming the file, no
    // layout, and no list of empty counts left behind.
    yil_.execute("DROP TABLE OgrenciDevamsizlik", {}, db::FailOnError);
    EXPECT_EQ(f.RaporHazirla(), nullptr);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Devamsızlıklar KONAKLIK.MDB dosyasından okunamadığı için liste alınamadı.");
    EXPECT_EQ(f.vspSinifDevamLst->maxRows(), 0);

    // No student table: the class and student lists say so and stay empty.
    yil_.execute("DROP TABLE OgrenciGenel", {}, db::FailOnError);
    // Class 9-A is still ticked, so this click does query the missing table instead of stopping at
    // an empty choice.
    f.cmdSinifGoster->click();
    EXPECT_EQ(p_.last().text, "Seçilen sınıfların öğrencileri KONAKLIK.MDB dosyasından okunamadı.");
    EXPECT_EQ(f.ogrenciler().maxRows(), 0);
    // The classes are read while the form is being built, so the message is already there before
    // any click.
    frmRptSinifDevamsizlikListesi g;
    EXPECT_EQ(p_.last().text, "Sınıflar KONAKLIK.MDB dosyasından okunamadı.");
    EXPECT_EQ(g.siniflar().maxRows(), 0);
}

TEST_F(SinifDevamEkraniTest, ListingAndPrintingChangeNoFile)
{
    const QString yilYolu = yil_.path(), arsivYolu = arsiv_.path();
    // The fixture's own connections are closed before hashing, so that they cannot alter the files
    // between the two readings.
    yil_.close();
    arsiv_.close();
    const QByteArray once1 = ozet(yilYolu), once2 = ozet(arsivYolu);
    {
        // The inner block destroys the report and the form before the files are hashed again, so
        // anything written on closing would be noticed too.
        frmRptSinifDevamsizlikListesi f;
        siniflariSec(f, {"9-A", "10-B", "11-C"});
        f.cmdOgrenciTumuSecim->click();
        auto r = f.RaporHazirla();
        ASSERT_TRUE(r);
        r->run();
        // Four numbered rows include Nur, so a student without a roll-call record stays on the
        // list.
        EXPECT_EQ(metinler(r->pages().page(0), "MCol1a"), QStringList({"1", "2", "3", "4"}));
    }
    EXPECT_EQ(ozet(yilYolu), once1);
    EXPECT_EQ(ozet(arsivYolu), once2);
}
