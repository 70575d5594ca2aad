// The class payroll's filter and the checks of the payroll boxes: the class
// condition, a typed class that is none of the list's, a rate box holding
// no number, a stored rate in the patterned box.

#include "payroll/SinifBordrosu.h"

#include "payroll/BordroAyarlari.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll;

TEST(SinifBordrosuTest, ClassConditionIsBoundAndEmptyMeansEveryClass)
{
    EXPECT_TRUE(SinifKosulu("").sql.isEmpty());
    EXPECT_TRUE(SinifKosulu("   ").params.empty());
    // Outer spaces are cut off and the class travels as a parameter, so the apostrophe in 10'A
    // needs no escaping in the SQL.
    const documents::ListeKosulu k = SinifKosulu(" 10'A ");
    EXPECT_EQ(k.sql, " AND Ogr_Sinif=?");
    ASSERT_EQ(k.params.size(), 1u);
    EXPECT_EQ(k.params[0].asString(), "10'A");
}

TEST(SinifBordrosuTest, TypedClassMustBeOneOfTheList)
{
    // A match needs the whole name once outer spaces and case are set aside: 9-a finds 9-A, while
    // 10' is refused although 10'A begins with it.
    const QStringList siniflar{"", "9-A", "10'A", "11-İ"};
    struct Durum {
        const char* yazilan;
        bool hata;
    } durumlar[] = {
        {"", false}, {"  ", false}, {"9-A", false}, {" 9-a ", false}, {"10'A", false},
        {"11-i", false},  // Turkish case: i and İ are one letter
        {"11-I", true},   {"10'", true}, {"12-A", true},
    };
    for (const Durum& d : durumlar) {
        const QString hata = SinifHatasi(QString::fromUtf8(d.yazilan), siniflar, "Öğrenci Sınıfı");
        EXPECT_EQ(!hata.isEmpty(), d.hata) << d.yazilan;
        if (d.hata) {
            EXPECT_EQ(hata, QStringLiteral("\"%1\" adında bir sınıf yok. \"Öğrenci Sınıfı\" listesinden bir sınıf "
                                           "seçiniz ya da listeyi boş bırakınız.")
                                .arg(QString::fromUtf8(d.yazilan).trimmed()));
        }
    }
}

TEST(SinifBordrosuTest, RateBoxHoldsANumberOrNothing)
{
    // The bare pattern _.___ counts as empty, but a partly filled one such as 0.0__ is refused,
    // because the leftover underscores keep it from being a number.
    struct Durum {
        const char* kutu;
        bool hata;
    } durumlar[] = {
        {"", false},     {"_.___", false}, {"0.006", false}, {".006", false}, {"1", false},
        {"0.0__", true}, {".", true},      {"0.0.6", true},  {"abc", true},  {"_.__6", true},
    };
    for (const Durum& d : durumlar) {
        const QString hata = OranHatasi(d.kutu, " Damga Vergisi");
        EXPECT_EQ(!hata.isEmpty(), d.hata) << d.kutu;
        if (d.hata) {
            // The label is passed in with a leading space, which the message must drop.
            EXPECT_TRUE(hata.startsWith("\"Damga Vergisi\" kutusundaki oran bir sayı değil.")) << qPrintable(hata);
        }
    }
}

TEST(SinifBordrosuTest, StoredRateAsThePatternedBoxShowsIt)
{
    // The box takes one digit before the point and three after it: 0.01 is padded to 0.010 and 2
    // to 2.000, while 12.5 does not fit and gives an empty text, as does text that is no number.
    const char* durumlar[][2] = {
        {"0.006", "0.006"}, {".006", "0.006"}, {"0.01", "0.010"}, {"2", "2.000"},
        {"", ""},           {"abc", ""},       {"12.5", ""},      {"_.___", ""},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(MaskeliOran(d[0]), d[1]) << d[0];
}

}  // namespace
