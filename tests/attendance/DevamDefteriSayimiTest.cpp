/*
 * Checks the counting behind one month of an attendance sheet, without a database or a page.
 * DevamDefteriAyi takes the morning and noon strings of a year, cuts out the 31 slots of the month
 * asked for, and returns the cell texts with the totals by kind; DefterSayisi then turns a total
 * into printed text. The year strings are built by Dizi, which places codes at numbered slots.
 */
#include "attendance/DevamDefteriSayimi.h"

#include <QList>

#include <gtest/gtest.h>

using namespace attendance;

namespace {

// A day-string with the given codes at the given slots.
QString Dizi(std::initializer_list<std::pair<int, QChar>> kodlar, int uzunluk = 374)
{
    // Slots count from 1 and string positions from 0, so a slot must lie between 1 and uzunluk.
    QString s(uzunluk, u' ');
    for (const auto& [sira, c] : kodlar)
        s[sira - 1] = c;
    return s;
}

}  // namespace

TEST(DevamDefteriSayimi, KodTablosu)
{
    struct Durum {
        QString sabah, oglen;
        bool tamGun;
        QString hucre;
        DefterAyToplamlari beklenen;
    };
    // Starts from default totals and sets only the fields a case names. The whole struct is
    // compared, so a code that also counts under another kind fails its case.
    auto T = [](auto f) { DefterAyToplamlari t; f(t); return t; };
    // A capital mostly counts 1 and its small letter 0.5, but Y and y count 0.5 each. Dotted İ/i
    // is leave, while undotted I/ı counts nothing, so the two pairs must not be folded together.
    const QList<Durum> durumlar = {
        {"D", "d", true, "D", T([](auto& t) { t.ozursuz = 1; })},
        {"D", "d", false, "D/d", T([](auto& t) { t.ozursuz = 1.5; })},
        {"Y", "y", false, "Y/y", T([](auto& t) { t.ozursuz = 1; })},
        {"e", "e", false, "e/e", {}},
        {"E", "", false, "E", {}},
        {"I", "ı", false, "I/ı", {}},
        {"İ", "i", false, "İ/i", T([](auto& t) { t.izinli = 1.5; })},
        {"g", "", false, "g", T([](auto& t) { t.gec = 0.5; })},
        {"", "r", false, "r", T([](auto& t) { t.rapor = 0.5; })},
        {"N", "n", false, "N/n", T([](auto& t) { t.nobet = 1.5; })},
        {"C", "s", false, "C/s", T([](auto& t) { t.ceza = 1; t.sevk = 0.5; })},
        {"F", "m", false, "F/m", T([](auto& t) { t.fly = 1; t.maz = 0.5; })},
        {"", "", false, " ", {}},
        {"", "D", true, " ", {}},  // whole-day mode ignores the noon string
        {"X", "", false, "X", {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE((d.sabah + u'|' + d.oglen + (d.tamGun ? " tam" : "")).toStdString());
        // Slot 35 = 4 October: month 2, day 4.
        const QString s = d.sabah.isEmpty() ? QString() : Dizi({{35, d.sabah.front()}});
        // An empty code gives an empty string, not one of blanks, so these cases also cover a
        // roll-call that was never stored.
        const QString o = d.oglen.isEmpty() ? QString() : Dizi({{35, d.oglen.front()}});
        const DefterAyi a = DevamDefteriAyi(s, o, 2, d.tamGun);
        EXPECT_EQ(a.hucreler[3], d.hucre);
        EXPECT_EQ(a.toplamlar, d.beklenen);
        // The day before must stay blank, which catches a month cut out one slot too late.
        EXPECT_EQ(a.hucreler[2], " ");
    }
}

TEST(DevamDefteriSayimi, AyToplamiVeSiralar)
{
    // September: slot 31 (31 September) counts; October's slot 32 does not.
    const QString sabah = Dizi({{1, u'D'}, {2, u'R'}, {3, u'İ'}, {4, u'N'}, {5, u'C'}, {6, u'S'},
                                {7, u'F'}, {8, u'M'}, {9, u'G'}, {31, u'd'}, {32, u'D'}});
    // Slot 1 (D) gives 1 and slot 31 (d) gives 0.5. If October's slot 32 leaked in, the unexcused
    // total would be 2.5.
    const DefterAyi eylul = DevamDefteriAyi(sabah, QString(), 1, false);
    EXPECT_EQ(eylul.hucreler[30], "d");
    EXPECT_EQ(eylul.toplamlar.ozursuz, 1.5);
    // TOPLAM = D + R + İ + N + C + S; activity, excuses and lates stay out.
    EXPECT_EQ(eylul.toplamlar.toplam(), 6.5);
    // The total without the 1.5 unexcused days: R, İ, N, C and S at 1 each.
    EXPECT_EQ(eylul.toplamlar.ozurlu(), 5);

    // June is month 10 (slots 280..310); July's slot 311 is never read.
    const QString haziran = Dizi({{310, u'D'}, {311, u'D'}});
    // Month 10 starts after 9 * 31 = 279 slots. The same string serves as noon, where a capital D
    // counts a full 1, hence 2.
    const DefterAyi h = DevamDefteriAyi(haziran, haziran, 10, false);
    EXPECT_EQ(h.hucreler[30], "D/D");
    EXPECT_EQ(h.toplamlar.ozursuz, 2);

    // A short or Null string reads as blanks past its end.
    const DefterAyi kisa = DevamDefteriAyi(QStringLiteral("D"), QString(), 1, false);
    EXPECT_EQ(kisa.hucreler[0], "D");
    EXPECT_EQ(kisa.hucreler[1], " ");
}

TEST(DevamDefteriSayimi, SayiMetni)
{
    // Zero and negative values print as nothing, and whole numbers carry no decimal part.
    const QList<std::pair<double, QString>> durumlar = {
        {0, ""}, {3, "3"}, {2.5, "2.5"}, {0.5, "0.5"}, {12, "12"}, {186, "186"}, {-1, ""},
    };
    for (const auto& [deger, metin] : durumlar)
        EXPECT_EQ(DefterSayisi(deger), metin) << deger;
}
