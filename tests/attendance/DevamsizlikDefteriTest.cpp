#include "attendance/DevamsizlikDefteri.h"
#include "attendance/GunDizisi.h"

#include <gtest/gtest.h>

using namespace attendance;

namespace {

using B = DefterBasligi;

struct KodDurumu {
    const char16_t* kod;
    B baslik;
};

}  // namespace

TEST(DevamsizlikDefteriTest, EveryCodeFallsUnderOneHeadWhateverItsCase)
{
    const KodDurumu durumlar[] = {
        {u"", B::Bulunan},    {u" ", B::Bulunan},   {u"D", B::Ozursuz},  {u"d", B::Ozursuz},
        {u"İ", B::Izinli},    {u"i", B::Izinli},    {u"I", B::Izinli},   {u"ı", B::Izinli},
        {u"E", B::Izinli},    {u"e", B::Izinli},    {u"R", B::Raporlu},  {u"r", B::Raporlu},
        {u"G", B::Diger},     {u"g", B::Diger},     {u"N", B::Diger},    {u"n", B::Diger},
        {u"C", B::Diger},     {u"c", B::Diger},     {u"S", B::Diger},    {u"s", B::Diger},
        {u"F", B::Diger},     {u"f", B::Diger},     {u"M", B::Diger},    {u"m", B::Diger},
        {u"Y", B::Hicbiri},   {u"y", B::Hicbiri},   {u"X", B::Hicbiri},  {u"Ö", B::Hicbiri},
        {u"1", B::Hicbiri},
    };
    for (const KodDurumu& d : durumlar)
        EXPECT_EQ(DefterBasligiBul(QStringView(d.kod)), d.baslik) << QString::fromUtf16(d.kod).toStdString();
}

TEST(DevamsizlikDefteriTest, SlotsPastTheEndAndNullStringsReadAsPresent)
{
    // A short string, an empty one and a Null one: every slot of the year
    // reads as blank and counts the student present.
    for (const QString& dizi : {QStringLiteral("D"), QString(""), QString()}) {
        for (int sira : {2, 40, 372, 374}) {
            EXPECT_EQ(DefterBasligiBul(GunKodu(dizi, sira)), B::Bulunan) << sira;
        }
    }
    EXPECT_EQ(DefterBasligiBul(GunKodu(u"D", 1)), B::Ozursuz);
}

TEST(DevamsizlikDefteriTest, ColumnFiguresAddOneHeadAndTheTotalPerCell)
{
    // Morning "d", noon blank, a "Y", and a leave: the total lacks the "Y".
    DefterSayilari s;
    for (const char16_t* kod : {u"d", u"", u"Y", u"ı", u"g", u"R"}) s.ekle(DefterBasligiBul(QStringView(kod)));
    EXPECT_EQ(s.sayi, (std::array<int, 6>{1, 1, 1, 1, 1, 5}));
}

TEST(DevamsizlikDefteriTest, PeriodOfTheMonthAndItsHalves)
{
    struct Durum {
        int ay;
        bool tamGun, ilkOnBes;
        DefterDonemi beklenen;
    };
    const Durum durumlar[] = {
        {0, true, true, {1, 31, 1}},     // September, whole day
        {1, true, false, {1, 31, 32}},   // October, whole day: the half is ignored
        {0, false, true, {1, 15, 1}},    // September, first fifteen days
        {6, false, false, {16, 16, 202}},  // March, the other days (16..31)
        {11, false, false, {16, 16, 357}},
    };
    for (const Durum& d : durumlar) {
        const DefterDonemi p = DefterDonemiBul(d.ay, d.tamGun, d.ilkOnBes);
        EXPECT_EQ(p.ilkGun, d.beklenen.ilkGun) << d.ay;
        EXPECT_EQ(p.gunSayisi, d.beklenen.gunSayisi) << d.ay;
        EXPECT_EQ(p.ilkSira, d.beklenen.ilkSira) << d.ay;
    }
}
