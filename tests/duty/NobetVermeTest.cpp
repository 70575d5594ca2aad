// The day and month lists of the duty roster entry: the period, the kind,
// the slot captions and holder names, unknown slots and holders.

#include "duty/NobetVerme.h"

#include "tests/duty/NobetVermeFixture.h"

namespace {

using namespace duty;

// Checks what AyNobetleri and GunNobetleri return for duties written straight into the year file.
// Each test adds its own rows on top of the places, slots, staff and students that the base
// fixture sets up, then passes the date and the kind as text, the way the calls take them. Where
// captions and names matter, ozet flattens the rows so that one list comparison covers both
// content and order.
class NobetVermeTest : public dutytest::NobetVermeFixture {
protected:
    static QStringList ozet(const QList<NobetSatiri>& l)
    {
        QStringList s;
        for (const NobetSatiri& n : l)
            s << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(n.tarih.toString(QStringLiteral("dd.MM.yyyy")), n.turMetni, n.nobetMetni)
                     .arg(n.no)
                     .arg(n.adi)
                     .arg(n.gorevliTuru)
                     .arg(n.saat);
        return s;
    }
};

TEST_F(NobetVermeTest, AyGorunumuAyinGunleriVeTuru)
{
    // Written out of date order on purpose: the expected lists below run by date, so they also pin
    // the sorting.
    nobet(yil_, QDate(2027, 3, 31), "G", 30, 40, 2, 6);
    nobet(yil_, QDate(2027, 3, 1), "G", 3, 12, 1, 8);
    nobet(yil_, QDate(2027, 3, 15), "O", 3, 12, 0, 2);   // a student: not on the staff view
    nobet(yil_, QDate(2027, 2, 28), "G", 3, 12, 1, 8);   // other months
    nobet(yil_, QDate(2027, 4, 1), "G", 3, 12, 1, 8);
    nobet(yil_, QDate(2027, 3, 10), "G", 99, 77, 0, 0);  // slot and holder gone

    // The 15 only selects March. The row whose slot 99 and holder 77 are unknown is still listed,
    // with its number kept and the caption and name empty.
    EXPECT_EQ(ozet(AyNobetleri(yil_, QStringLiteral("15.03.2027"), QStringLiteral("Görevli"))),
              QStringList({"01.03.2027|Görevli|3 .Giriş Kapısı .08-16|12|Ayşe Yılmaz|1|8",
                           "10.03.2027|Görevli||77||0|0",
                           "31.03.2027|Görevli|30 .Etüt Salonu .16-24|40|Mehmet Öztürk|2|6"}));
    // Number 12 belongs to both a staff member and a student; the kind decides which name is
    // shown, here Can Er and not Ayşe Yılmaz.
    EXPECT_EQ(ozet(AyNobetleri(yil_, QStringLiteral("15.03.2027"), QStringLiteral("Öğrenci"))),
              QStringList({"15.03.2027|Öğrenci|3 .Giriş Kapısı .08-16|12|Can Er|0|2"}));
    // An unfilled mask or an impossible day gives an empty month, unlike the day list, which then
    // drops its date condition.
    EXPECT_TRUE(AyNobetleri(yil_, QStringLiteral("__.__.____"), QStringLiteral("Görevli")).isEmpty());
    EXPECT_TRUE(AyNobetleri(yil_, QStringLiteral("31.02.2027"), QStringLiteral("Görevli")).isEmpty());
}

TEST_F(NobetVermeTest, AyinSonGunuAralikVeArtikSubat)
{
    const struct {
        QDate ilk, son, disari;
        const char* tarih;
    } durumlar[] = {
        {QDate(2026, 12, 1), QDate(2026, 12, 31), QDate(2027, 1, 1), "10.12.2026"},
        {QDate(2028, 2, 1), QDate(2028, 2, 29), QDate(2028, 3, 1), "02.02.2028"},
        {QDate(2027, 2, 1), QDate(2027, 2, 28), QDate(2027, 3, 1), "28.02.2027"},
    };
    for (const auto& d : durumlar) {
        // The cases share one year file, so rows of the previous case would otherwise be counted.
        yil_.execute("DELETE FROM Nobet");
        nobet(yil_, d.ilk, "G", 3, 12, 1, 1);
        nobet(yil_, d.son, "G", 3, 12, 1, 1);
        nobet(yil_, d.disari, "G", 3, 12, 1, 1);
        // With disari this brackets the month: four duties are written, and just the first and
        // last day may come back, 1 and 29 February in 2028.
        nobet(yil_, d.ilk.addDays(-1), "G", 3, 12, 1, 1);
        const QList<NobetSatiri> l = AyNobetleri(yil_, QString::fromLatin1(d.tarih), QStringLiteral("Görevli"));
        ASSERT_EQ(l.size(), 2) << d.tarih;
        EXPECT_EQ(l[0].tarih, d.ilk);
        EXPECT_EQ(l[1].tarih, d.son);
    }
}

TEST_F(NobetVermeTest, GunListesi)
{
    nobet(yil_, QDate(2026, 12, 14), "G", 30, 40, 2, 6);
    nobet(yil_, QDate(2026, 12, 14), "G", 3, 12, 1, 8);
    nobet(yil_, QDate(2026, 12, 15), "G", 3, 12, 1, 8);
    nobet(yil_, QDate(2026, 12, 14), "O", 3, 12, 0, 2);
    // Four duties are stored; the one on the 15th and the student's drop out, leaving two.
    EXPECT_EQ(GunNobetleri(yil_, QStringLiteral("14.12.2026"), QStringLiteral("Görevli")).size(), 2);
    EXPECT_EQ(ozet(GunNobetleri(yil_, QStringLiteral("14.12.2026"), QStringLiteral("Öğrenci"))),
              QStringList({"14.12.2026|Öğrenci|3 .Giriş Kapısı .08-16|12|Can Er|0|2"}));
    // Without a valid date every date of the kind is listed, in date order.
    const QList<NobetSatiri> hepsi = GunNobetleri(yil_, QStringLiteral("__.__.____"), QStringLiteral("Görevli"));
    // Both days' staff duties count, the student's does not; the assertion also stops the test
    // before last() could read an empty list.
    ASSERT_EQ(hepsi.size(), 3);
    EXPECT_EQ(hepsi.last().tarih, QDate(2026, 12, 15));
}

}  // namespace
