/*
 * Tests how home leave is marked in the morning and afternoon roll-call strings, which hold one
 * code per day of the school year. The table-driven cases feed a date range to the pure walk
 * EvciDevamsizlikIsle and compare both strings whole. Two plain tests cover the last slot of the
 * year and ranges that leave the year. The EvciIsleTest cases go through EvciIsle and EvciIsaretle
 * to the stored rows, where the write right and the year limits decide whether anything is saved.
 */
#include "leave/EvciIsaretleri.h"

#include "core/Tarih.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/Sorucular.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <map>

using attendance::GunDizisi;
using attendance::GunKodu;
using namespace leave;

namespace {

using testsupport::kYil;

// Friday 11 December 2026 and the days around it.
const QDate kCuma(2026, 12, 11);
// Slots count from 1, and 31 August is slot 372, more than a year has days. A slot must therefore
// come from this function and not from a difference of dates.
int S(const QDate& d) { return core::OkulYiliGunSirasi(d, kYil); }

using Kodlar = std::map<QDate, QString>;  // date -> code of one half

// Starts from an empty string, so a day left out of the map stands for a blank one.
GunDizisi Dizi(const Kodlar& k)
{
    GunDizisi d;
    for (const auto& [gun, kod] : k)
        d.yaz(S(gun), kod);
    return d;
}

// One row of the table: the mode, the range, the strings before and the strings after. cikti true
// marks the range and false clears it; tamGun true puts the marks in the morning string alone,
// false uses both halves.
struct Durum {
    const char* ad;
    bool tamGun;
    bool cikti;
    QDate ilk, son;
    Kodlar sabahOnce, oglenOnce;
    Kodlar sabahSonra, oglenSonra;  // the whole expected strings
    // Days on which another code stood where a mark was due. Clearing gives 0 even when other
    // codes stay in the range.
    int korunanGun;
};

class EvciDeseni : public ::testing::TestWithParam<Durum> {};

TEST_P(EvciDeseni, IsaretVeSilme)
{
    const Durum& d = GetParam();
    GunDizisi sabah = Dizi(d.sabahOnce), oglen = Dizi(d.oglenOnce);
    const EvciGunSonucu s = EvciDevamsizlikIsle(sabah, oglen, d.ilk, d.son, d.cikti, d.tamGun, kYil);
    EXPECT_EQ(sabah.metin(), Dizi(d.sabahSonra).metin()) << d.ad;
    EXPECT_EQ(oglen.metin(), Dizi(d.oglenSonra).metin()) << d.ad;
    EXPECT_EQ(s.korunanGun, d.korunanGun) << d.ad;
    // The walk changes both strings in place, so the before strings are built again here to find
    // out whether anything really changed.
    EXPECT_EQ(s.degisti, sabah != Dizi(d.sabahOnce) || oglen != Dizi(d.oglenOnce)) << d.ad;
}

const QDate kCmt = kCuma.addDays(1), kPaz = kCuma.addDays(2), kPzt = kCuma.addDays(3);

// A full-day leave puts e on the first morning and E on the later ones; a half-day leave starts in
// the afternoon and writes e in both halves from the second day. Friday to Sunday thus gives e, E,
// E in the morning string, or blank, e, e there with e, e, e in the afternoon. The return day is
// marked too, old e and E marks give way, other codes stay. In the half-day case with D and G the
// count is 1: Friday morning is due no mark, so its D does not count.
INSTANTIATE_TEST_SUITE_P(
    Tablo, EvciDeseni,
    ::testing::Values(
        Durum{"tam gun cuma-pazar", true, true, kCuma, kPaz, {}, {},
              {{kCuma, "e"}, {kCmt, "E"}, {kPaz, "E"}}, {}, 0},
        Durum{"sabah-oglen cuma-pazar", false, true, kCuma, kPaz, {}, {},
              {{kCmt, "e"}, {kPaz, "e"}}, {{kCuma, "e"}, {kCmt, "e"}, {kPaz, "e"}}, 0},
        Durum{"ayni gun cikis ve donus", true, true, kCuma, kCuma, {}, {}, {{kCuma, "e"}}, {}, 0},
        Durum{"ayni gun sabah-oglen", false, true, kCuma, kCuma, {}, {}, {}, {{kCuma, "e"}}, 0},
        Durum{"donus cikistan once", true, true, kPaz, kCuma, {{kCmt, "R"}}, {}, {{kCmt, "R"}}, {}, 0},
        Durum{"eski evci isaretinin ustune", true, true, kCuma, kCmt, {{kCuma, "E"}, {kCmt, "e"}}, {{kCuma, "e"}},
              {{kCuma, "e"}, {kCmt, "E"}}, {}, 0},
        Durum{"baska kod korunur", true, true, kCuma, kPzt, {{kCuma, "D"}, {kPaz, "R"}}, {},
              {{kCuma, "D"}, {kCmt, "E"}, {kPaz, "R"}, {kPzt, "E"}}, {}, 2},
        Durum{"sabah-oglen ilk gun sabah devamsiz korunur", false, true, kCuma, kCmt, {{kCuma, "D"}}, {{kCmt, "G"}},
              {{kCuma, "D"}, {kCmt, "e"}}, {{kCuma, "e"}, {kCmt, "G"}}, 1},
        Durum{"silme yalniz e/E", false, false, kCuma, kPzt,
              {{kCuma, "D"}, {kCmt, "E"}, {kPaz, "R"}, {kPzt, "e"}}, {{kCuma, "e"}, {kCmt, "e"}, {kPaz, " "}},
              {{kCuma, "D"}, {kPaz, "R"}}, {}, 0},
        Durum{"silme aralik disina dokunmaz", true, false, kCmt, kPaz, {{kCuma, "e"}, {kCmt, "E"}, {kPzt, "E"}}, {},
              {{kCuma, "e"}, {kPzt, "E"}}, {}, 0},
        Durum{"bos silme degistirmez", true, false, kCuma, kPaz, {}, {}, {}, {}, 0}));

TEST(EvciDizileri, UzunluklarVeSonGun)
{
    // A stored 372-character string and a Null one: the last slot (31 August)
    // is reachable and nothing past it is touched.
    const QDate a30(2027, 8, 30), a31(2027, 8, 31);
    // 372 characters cover the slots but not the two blanks after them, so the walk has to
    // lengthen this string to kTamponUzunlugu.
    GunDizisi sabah(QString(372, u' ')), oglen;
    EvciDevamsizlikIsle(sabah, oglen, a30, a31, true, true, kYil);
    EXPECT_EQ(sabah.kod(371), "e");
    EXPECT_EQ(sabah.kod(372), "E");
    EXPECT_EQ(sabah.kod(1), "");
    EXPECT_EQ(sabah.metin().size(), attendance::kTamponUzunlugu);
    EXPECT_EQ(sabah.metin().mid(372), QStringLiteral("  "));
}

TEST(EvciDizileri, OkulYiliDisiReddedilir)
{
    // A range is refused when either end falls outside the year. A return before the leave is an
    // empty range and passes.
    struct {
        QDate ilk, son;
        bool red;
    } const durumlar[] = {
        {QDate(2027, 8, 30), QDate(2027, 9, 2), true},   // past 31 August
        {QDate(2026, 8, 31), QDate(2026, 9, 1), true},   // before 1 September
        {QDate(2026, 9, 1), QDate(2027, 8, 31), false},  // the whole year
        {kPaz, kCuma, false},                            // empty range: nothing to refuse
        {QDate(2027, 9, 4), QDate(2027, 9, 6), true},
    };
    for (const auto& d : durumlar) {
        const QString m = EvciAraligiHatasi(d.ilk, d.son, kYil);
        EXPECT_EQ(!m.isEmpty(), d.red) << qPrintable(d.ilk.toString()) << qPrintable(m);
        if (d.red) {
            // The text names the first day even when the last day is the one outside, as with 30
            // August to 2 September.
            EXPECT_TRUE(m.contains(core::TarihMetni(d.ilk)) && m.contains(kYil));
        }
    }
    // The pure walk never wraps a date outside the year onto September.
    GunDizisi sabah, oglen;
    // If 1 and 2 September 2027 were wrapped, they would overwrite slots 1 and 2, the start of
    // this same year.
    EvciDevamsizlikIsle(sabah, oglen, QDate(2027, 8, 31), QDate(2027, 9, 2), true, true, kYil);
    EXPECT_EQ(sabah.kod(1), "");
    EXPECT_EQ(sabah.kod(2), "");
}

// The stored rows: one transaction through the row store, right and year checks.
class EvciIsleTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        // Replaces the whole set of write rights: P10 may write, L9 may not until a test raises it
        // to 1.
        core::oturum().YazmaYetkileri = {{"P10", "1"}, {"L9", "0"}};
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
    }
    void TearDown() override
    {
        use_.reset();
        OgrenciFixture::TearDown();
    }
    // The afternoon string starts as Null in each row made here. With devamSatiri false there is
    // no roll-call row, and the run under test has to create it.
    void ogrenci(qint64 no, const QVariant& sabah, bool devamSatiri = true)
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (?, 'Ad', 'Soyad')", {no},
                     db::FailOnError);
        if (devamSatiri)
            yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,NULL)",
                         {no, db::Value::fromVariant(sabah)}, db::FailOnError);
    }
    QString sabah(qint64 no)
    {
        return yil_.scalar("SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no}).asString();
    }

    sys::ScriptedPrompter p_;
    // Declared after p_, so it is destroyed before the prompter it refers to.
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(EvciIsleTest, IsaretlerSaklanirKorunanlarAdlandirilir)
{
    QString d = QString(372, u' ');
    // Slots start at 1 and string positions at 0, hence the minus 1.
    d[S(kCuma) - 1] = u'D';
    ogrenci(1, d);                   // 372 characters, "D" on Friday
    ogrenci(2, QVariant());          // Null day-string
    ogrenci(3, QVariant(), false);   // no roll-call row yet
    QString evci(374, u' ');
    evci[S(kCmt) - 1] = u'E';
    ogrenci(4, evci);  // stays home: its old marks are cleared
    // Each entry holds a number, the first and last day, and whether the student goes out. The
    // true after the list selects full days.
    const EvciIsleSonucu r =
        EvciIsle(yil_, "P10",
                 {{1, kCuma, kPaz, true}, {2, kCuma, kPaz, true}, {3, kCmt, kPzt, true}, {4, kCuma, kPaz, false}}, true,
                 kYil, testsupport::SorulmamaliSorucu());
    EXPECT_TRUE(r.kaydedildi);
    // Student 4 is not listed, because clearing old marks protects nothing.
    EXPECT_EQ(r.korunanlar, QList<qint64>{1});
    // Named for the screen's box; the run itself shows none.
    EXPECT_EQ(p_.count(), 0);
    EXPECT_TRUE(r.metin.contains("Konaklık No: 1"));
    EXPECT_EQ(r.stil, sys::vbOKOnly | sys::vbInformation);
    EXPECT_EQ(GunKodu(sabah(1), S(kCuma)), "D");
    // The D kept on Friday does not stop the rest of the range from being marked.
    EXPECT_EQ(GunKodu(sabah(1), S(kCmt)), "E");
    EXPECT_EQ(GunKodu(sabah(2), S(kCuma)), "e");
    EXPECT_EQ(GunKodu(sabah(3), S(kCmt)), "e");
    EXPECT_EQ(GunKodu(sabah(3), S(kPzt)), "E");
    EXPECT_EQ(sabah(3).size(), 374);
    EXPECT_EQ(GunKodu(sabah(4), S(kCmt)), "");
}

TEST_F(EvciIsleTest, YilDisiVeYetkisizHicbirSeyYazmaz)
{
    ogrenci(1, QVariant());
    // The first entry is valid and the second runs past 31 August. One bad range refuses the whole
    // run, so the valid entry must not be stored either.
    EvciIsleSonucu r = EvciIsle(yil_, "P10", {{1, kCuma, kPaz, true}, {1, QDate(2027, 8, 30), QDate(2027, 9, 1), true}},
                                true, kYil, testsupport::SorulmamaliSorucu());
    EXPECT_FALSE(r.kaydedildi);
    EXPECT_EQ(p_.count(), 0);
    EXPECT_TRUE(r.metin.contains("30.08.2027"));
    EXPECT_TRUE(yil_.scalar("SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=1").isNull());

    p_.answerMessage(sys::vbOK);
    // The range lies within the year, so it is the right, 0 for L9, that stops this run.
    r = EvciIsaretle(yil_, "L9", {1}, kCuma, kPaz, false, kYil, testsupport::SorulmamaliSorucu());
    EXPECT_FALSE(r.kaydedildi);
    // A half-day mark for Friday would go into the afternoon string, so that is the one to look
    // at.
    EXPECT_TRUE(yil_.scalar("SELECT D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=1").isNull());
}

TEST_F(EvciIsleTest, ListeIsaretiSabahOglen)
{
    ogrenci(5, QVariant());
    core::oturum().YazmaYetkileri.insert("L9", "1");
    // The list form gives one range to several numbers. 0 belongs to no student added here, and it
    // does not keep 5 from being saved.
    const EvciIsleSonucu r = EvciIsaretle(yil_, "L9", {5, 0}, kCuma, kPaz, false, kYil, testsupport::SorulmamaliSorucu());
    EXPECT_TRUE(r.kaydedildi);
    EXPECT_EQ(p_.count(), 0);
    const QString o = yil_.scalar("SELECT D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=5").asString();
    // In half-day mode the first morning stays blank; the first afternoon and the later mornings
    // get e.
    EXPECT_EQ(GunKodu(sabah(5), S(kCuma)), "");
    EXPECT_EQ(GunKodu(o, S(kCuma)), "e");
    EXPECT_EQ(GunKodu(sabah(5), S(kPaz)), "e");
}

}  // namespace
