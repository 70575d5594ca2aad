// The monthly roll-call book's logic: the month list and its slots, the mark
// of a slot in both attendance modes, day-strings of any length, the weekday
// heads, the daily head counts, the students' rows and sorumlu.ini.

#include "documents/YoklamaDefteri.h"

#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/ini/LineFile.h"
#include "tests/students/OgrenciFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace documents;

// A day-string of `uzunluk` blanks with codes at slots.
QString gunDizisi(std::initializer_list<std::pair<int, QChar>> kodlar, int uzunluk = 374)
{
    // Slots count from 1 and string positions from 0, hence sira - 1. A slot beyond uzunluk would
    // write outside the string, so callers must keep within it.
    QString s(uzunluk, u' ');
    for (auto [sira, kod] : kodlar) s[sira - 1] = kod;
    return s;
}

TEST(YoklamaDefteriAylari, CalendarOrderWithTheSchoolYearsTwoYears)
{
    // kok stands before oturum so that the folder outlives the session scope that is given its
    // path.
    QTemporaryDir kok;
    testsupport::OturumKapsami oturum(kok.path(), QStringLiteral("2013-2014"));
    core::oturum().adTablolariniDoldur();
    const QStringList liste = OkulYiliAyListesi(QStringLiteral("2013-2014"));
    // An item's index is the month less one. January to August carry the school year's second
    // year, September to December its first.
    ASSERT_EQ(liste.size(), 12);
    EXPECT_EQ(liste.at(0), QStringLiteral("2014/Ocak"));
    EXPECT_EQ(liste.at(1), QStringLiteral("2014/Şubat"));
    EXPECT_EQ(liste.at(7), QStringLiteral("2014/Ağustos"));
    EXPECT_EQ(liste.at(8), QStringLiteral("2013/Eylül"));
    EXPECT_EQ(liste.at(11), QStringLiteral("2013/Aralık"));
    EXPECT_EQ(AyListesiIndeksi(QDate(2014, 3, 10)), 2);
    EXPECT_EQ(AyListesiIndeksi(QDate(2013, 12, 31)), 11);
}

TEST(YoklamaDefteriAylari, EachItemSelectsItsBlockOf31Slots)
{
    // The day-string starts with September, the list with January. September to December give (i -
    // 8) * 31 + 1 and January to August (i + 4) * 31 + 1: January 4 * 31 + 1 = 125, August 11 * 31
    // + 1 = 342. A month takes 31 slots whatever its length.
    const int ilk[12] = {125, 156, 187, 218, 249, 280, 311, 342, 1, 32, 63, 94};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(AyinIlkSirasi(i), ilk[i]) << i;
}

TEST(YoklamaIsareti, WholeDayAndHalfDayRules)
{
    struct Durum {
        const char16_t* sabah;
        const char16_t* oglen;
        bool tamGun;
        const char16_t* isaret;
    };
    // Whole-day mode takes the morning code and falls back on the noon one: D with i gives D,
    // nothing with d gives d. Half-day mode gives Y if just one half has a code, and the morning
    // code if both have: d with i gives d. No code at all gives a blank in both modes.
    const Durum durumlar[] = {
        {u"", u"", true, u" "},   {u"", u"", false, u" "},
        {u"D", u"", true, u"D"},  {u"D", u"i", true, u"D"},  {u"", u"d", true, u"d"},
        {u"d", u"", false, u"Y"}, {u"", u"i", false, u"Y"}, {u"d", u"i", false, u"d"},
        {u"E", u"", false, u"Y"}, {u"G", u"G", false, u"G"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(YoklamaIsareti(QStringView(d.sabah), QStringView(d.oglen), d.tamGun), QStringView(d.isaret))
            << QString::fromUtf16(d.sabah).toStdString() << "/" << QString::fromUtf16(d.oglen).toStdString()
            << " tamGun=" << d.tamGun;
}

TEST(YoklamaIsareti, StringsOf372And374GiveTheSameMarksAndShortOnesBlanks)
{
    // August (item 7): slots 342..372; 372 is its 31st day.
    const auto kodlar = {std::pair{342, QChar(u'D')}, std::pair{350, QChar(u'e')}, std::pair{372, QChar(u'N')}};
    // Slot 342 is position 0, 350 position 8 and 372 position 30. The 372 string ends exactly with
    // August, so its last character must still be read.
    const QString isaret372 = AylikYoklamaIsaretleri(gunDizisi(kodlar, 372), QString(), 7, true);
    EXPECT_EQ(isaret372, AylikYoklamaIsaretleri(gunDizisi(kodlar, 374), QString(), 7, true));
    EXPECT_EQ(isaret372.size(), 31);
    EXPECT_EQ(isaret372.at(0), u'D');
    EXPECT_EQ(isaret372.at(8), u'e');
    EXPECT_EQ(isaret372.at(30), u'N');
    // A string ending before the block, an empty and a Null one: blanks.
    EXPECT_EQ(AylikYoklamaIsaretleri(gunDizisi({{3, u'D'}}, 345), QString(), 7, true).mid(4),
              QString(27, u' '));
    EXPECT_EQ(AylikYoklamaIsaretleri(QString(), QString(), 0, false), QString(31, u' '));
    // Half-day mode over a whole month: a noon-only code is "Y".
    const QString m = AylikYoklamaIsaretleri(gunDizisi({{1, u'd'}, {2, u'd'}}), gunDizisi({{2, u'i'}, {31, u'r'}}), 8,
                                             false);
    // Item 8 is September, slots 1 to 31. Slot 1 has a morning code alone and gives Y, slot 2 has
    // both and gives the morning's d, slot 31 has noon alone and gives Y; 28 blanks lie between.
    EXPECT_EQ(m, QStringLiteral("Yd") + QString(28, u' ') + QStringLiteral("Y"));
}

TEST(YoklamaDefteriGunleri, WeekdayHeadsFollowTheListTextsYearAndWrap)
{
    // 1 September 2013 was a Sunday.
    const QStringList eylul = HaftaGunleri(8, QStringLiteral("2013/Eylül"));
    // 31 heads even for a month of 30 days, the names with a blank before them.
    ASSERT_EQ(eylul.size(), 31);
    EXPECT_EQ(eylul.at(0), QStringLiteral(" Pazar"));
    EXPECT_EQ(eylul.at(1), QStringLiteral(" Pazartesi"));
    // February 2027 starts on a Monday; slots 29..31 continue the cycle.
    const QStringList subat = HaftaGunleri(1, QStringLiteral("2027/Şubat"));
    EXPECT_EQ(subat.at(0), QStringLiteral(" Pazartesi"));
    EXPECT_EQ(subat.at(27), QStringLiteral(" Pazar"));
    EXPECT_EQ(subat.at(28), QStringLiteral(" Pazartesi"));
    EXPECT_EQ(subat.at(30), QStringLiteral(" Çarşamba"));
    // A year that is not a number gives 31 empty heads, so the list keeps its length.
    EXPECT_EQ(HaftaGunleri(0, QStringLiteral("xx/Ocak")), QStringList(31, QString()));
}

TEST(YoklamaDefteriSayilari, BlankIsPresentEveryOtherMarkAbsentZeroPrintsEmpty)
{
    GunlukSayilar s;
    s.ekle(QStringLiteral("D") + QString(29, u' ') + QStringLiteral("Y"));
    s.ekle(QStringLiteral("E") + QString(30, u' '));
    s.ekle(QString(31, u' '));
    EXPECT_EQ(s.satir, 3);
    // Day 1 has D, E and a blank: 1 present, 2 absent. Day 31 has Y and two blanks: 2 present, 1
    // absent. The two counts add up to satir.
    EXPECT_EQ(s.bulunan[0], 1);
    EXPECT_EQ(s.bulunmayan[0], 2);
    EXPECT_EQ(s.bulunan[30], 2);
    EXPECT_EQ(s.bulunmayan[30], 1);
    for (int d = 0; d < 31; ++d) EXPECT_EQ(s.toplam(d), 3) << d;
    EXPECT_EQ(SayiMetni(s.bulunmayan[5]), QString());
    EXPECT_EQ(SayiMetni(s.bulunan[5]), QStringLiteral("3"));
}

class YoklamaDefteriTest : public studenttest::OgrenciFixture {
protected:
    // An invalid oda writes no boarding row at all, which is not the same as a row with an empty
    // room.
    void ogrenci(qint64 no, const QString& adi, const QString& soyadi, const QVariant& oda)
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) VALUES (?,?,?,?)",
                     {no, adi, soyadi, QStringLiteral("9-A")}, db::FailOnError);
        if (oda.isValid())
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Oda_No) VALUES (?,?)",
                         {no, db::Value::fromVariant(oda)}, db::FailOnError);
    }
    void devam(qint64 no, const QVariant& sabah, const QVariant& oglen = QVariant())
    {
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                     {no, db::Value::fromVariant(sabah), db::Value::fromVariant(oglen)}, db::FailOnError);
    }
};

TEST_F(YoklamaDefteriTest, EveryStudentWithRoomAndMarksSortedByRoomNameAndNumber)
{
    // Students 3 and 4 share room and name, so the number alone decides between them. Student 5 is
    // stored first and still comes last in the grid.
    ogrenci(5, QStringLiteral("Şule"), QStringLiteral("Ak"), QStringLiteral("102"));
    ogrenci(3, QStringLiteral("Can"), QStringLiteral("Er"), QStringLiteral("102"));
    ogrenci(4, QStringLiteral("Can"), QStringLiteral("Er"), QStringLiteral("102"));
    ogrenci(7, QStringLiteral("Çağrı"), QStringLiteral("Öz"), QStringLiteral("101"));
    ogrenci(9, QStringLiteral("Ilgın"), QStringLiteral("Su"), QVariant());  // no boarding row
    // March is item 2: slots 187..217.
    devam(3, gunDizisi({{187, u'D'}, {217, u'N'}}, 372), gunDizisi({{188, u'i'}}));
    // Slot 190 is March's fourth day, position 3 in the marks below. With a Null morning the noon
    // code is taken.
    devam(7, QVariant(), gunDizisi({{190, u'r'}}));  // Null morning string

    const std::vector<DefterSatiri> satirlar = DefterOgrencileri(yil_, 2, true);
    ASSERT_EQ(satirlar.size(), 5u);
    // The rows come by student number here: 3, 4, 5, 7, 9. The order by room and name appears once
    // the grid is filled.
    EXPECT_EQ(satirlar[0].no, 3);
    EXPECT_EQ(satirlar[0].adiSoyadi, QStringLiteral("Can Er"));
    EXPECT_EQ(satirlar[0].isaretler, QStringLiteral("Di") + QString(28, u' ') + QStringLiteral("N"));
    EXPECT_EQ(satirlar[2].isaretler, QString(31, u' '));  // no roll-call row
    EXPECT_EQ(satirlar[3].isaretler.at(3), u'r');
    // Without a boarding row the student is still listed, with an empty room, and comes first in
    // the grid.
    EXPECT_EQ(satirlar[4].oda, QString());

    grid::Grid g;
    DefterGridiniHazirla(g);
    DefterGridiniDoldur(g, satirlar);
    ASSERT_EQ(g.maxRows(), 5);
    // No room first, then 101, then 102 by name and number.
    const qint64 sira[5] = {9, 7, 3, 4, 5};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(g.text(r, 5).toLongLong(), sira[r - 1]) << r;
        EXPECT_EQ(g.text(r, 1), QStringLiteral("1"));
    }
    // Column 6 + day: 7 is day 1, 37 is day 31. Row 3 holds student 3.
    EXPECT_EQ(g.text(3, 7), QStringLiteral("D"));
    EXPECT_EQ(g.text(3, 37), QStringLiteral("N"));
    EXPECT_EQ(g.text(1, 7), QStringLiteral(" "));
    EXPECT_EQ(g.headerText(37), QStringLiteral("31"));
}

TEST_F(YoklamaDefteriTest, AnEmptyFileGivesNoRows)
{
    EXPECT_TRUE(DefterOgrencileri(yil_, 0, false).empty());
}

TEST_F(YoklamaDefteriTest, SorumluIniKeepsTheNameBetweenUses)
{
    // With no name saved yet the given name comes back; once one is saved, the argument is passed
    // over.
    EXPECT_EQ(SorumluAdiOku(QStringLiteral("Ayşe Yılmaz")), QStringLiteral("Ayşe Yılmaz"));
    ASSERT_TRUE(SorumluAdiYaz(QStringLiteral("Şükrü Öğüt")));
    EXPECT_EQ(SorumluAdiOku(QStringLiteral("Ayşe Yılmaz")), QStringLiteral("Şükrü Öğüt"));
    EXPECT_EQ(ini::readLineFile(SorumluDosyasi()), QStringList{QStringLiteral("Şükrü Öğüt")});
    EXPECT_EQ(QFile(SorumluDosyasi()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // An empty file keeps the year's deputy head.
    ASSERT_TRUE(ini::writeText(SorumluDosyasi(), u""));
    EXPECT_EQ(SorumluAdiOku(QStringLiteral("Ayşe Yılmaz")), QStringLiteral("Ayşe Yılmaz"));
}

}  // namespace
