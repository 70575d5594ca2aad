/*
 * Checks the arithmetic of the total attendance list on plain strings, with no database or grid. A
 * roll-call string holds one character per day, and the school year gives each month 31 slots from
 * September on, so the position alone fixes the date. DevamsizliklariSay turns such strings and a
 * slot range into list rows and day rows, and DetayTablosunuDoldur merges the two into one table.
 * The other tests cover what surrounds the count: slots turned back into dates, codes into
 * descriptions, and typed dates or month buttons into a period.
 */
#include "attendance/ToplamDevamsizlik.h"
#include "core/Tarih.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace attendance;

namespace {

using testsupport::kYil;

// Slots are 1-based, so slot 1 is written at index 0. A slot must lie between 1 and `uzunluk`,
// since nothing here checks it, and just the first QChar of a code is used. The default of 374
// leaves two places after slot 372 (12 * 31), which is 31 August.
QString Dizi(std::initializer_list<std::pair<int, QString>> kodlar, int uzunluk = 374)
{
    QString s(uzunluk, u' ');
    for (const auto& [sira, c] : kodlar)
        s[sira - 1] = c.at(0);
    return s;
}

// Months follow one another from September with 31 slots each: 1 November is 2 * 31 + 1 = 63, 31
// January is 4 * 31 + 31 = 155 and 1 February is 156.
int Sira(int ay, int gun) { return core::GunSirasi(ay, gun); }

// Column `k` (1-based) of list row 1.
QString K(const Sayim& s, int k) { return s.liste.at(0).at(k - 1); }

}  // namespace

TEST(ToplamDevamsizlik, SayimKurali)
{
    struct Durum {
        const char* ad;
        QString dizi;
        int kolon;          // the kind's column
        QString deger;      // its text
        QString toplam;     // column 15
        QStringList aciklamalar;  // the day rows, in order
    };
    // The E and e rows expect day rows with an empty description: such a day is counted and listed
    // though it has no wording. The short and the empty string run against the same range as the
    // full ones, so the count has to stop at the end of the string.
    const QList<Durum> durumlar = {
        {"D ve uc d", Dizi({{1, "D"}, {2, "d"}, {40, "d"}, {372, "d"}}), 6, "2.5", "2.5",
         {"Tam Gün Devamsız", "Yarım Gün Devamsız", "Yarım Gün Devamsız", "Yarım Gün Devamsız"}},
        {"tek g", Dizi({{10, "g"}}), 9, "0.5", "0.5", {"Sabahtan Geç"}},
        {"G ve g", Dizi({{10, "G"}, {11, "g"}}), 9, "1.5", "1.5", {"Geç", "Sabahtan Geç"}},
        {"iki E", Dizi({{5, "E"}, {6, "E"}}), 17, "2", "2", {"", ""}},
        {"e yarim", Dizi({{5, "e"}}), 17, "0.5", "0.5", {""}},
        {"İ noktali", Dizi({{3, "İ"}, {4, "i"}}), 8, "1.5", "1.5", {"Tam Gün İzinli", "Yarım Gün İzinli"}},
        {"Y, y, I, ı, X sayilmaz", Dizi({{1, "Y"}, {2, "y"}, {3, "I"}, {4, "ı"}, {5, "X"}}), 6, "", "", {}},
        {"R r", Dizi({{1, "R"}, {2, "r"}}), 7, "1.5", "1.5", {"Tam Gün Raporlu", "Yarım Gün Raporlu"}},
        {"N", Dizi({{1, "N"}}), 10, "1", "1", {"Tam Gün Nöbetçi"}},
        {"c", Dizi({{1, "c"}}), 11, "0.5", "0.5", {"Yarım Gün Cezalı"}},
        {"S", Dizi({{1, "S"}}), 12, "1", "1", {"Tam Gün Sevkli"}},
        {"f", Dizi({{1, "f"}}), 13, "0.5", "0.5", {"Yarım Gün Faaliyet"}},
        {"M", Dizi({{1, "M"}}), 14, "1", "1", {"Tam Gün Mazeret"}},
        {"kisa dizi", QStringLiteral("DD"), 6, "2", "2", {"Tam Gün Devamsız", "Tam Gün Devamsız"}},
        {"bos dizi", QString(), 6, "", "", {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The upper bound of 400 lies past the 374 places of the longest string here, so the whole
        // string is in range. No list rows are passed, yet one full row must still come back for
        // the student.
        const Sayim s = DevamsizliklariSay({{7, 0, 0, d.dizi}}, 1, 400, kYil);
        ASSERT_EQ(s.liste.size(), 1);
        ASSERT_EQ(s.liste.at(0).size(), kListeKolonSayisi);
        // Starts at 4 because columns 1 to 3 belong to the caller. A column without a value must
        // hold empty text, not "0", and this also proves that a code does not spill into the
        // column of another kind.
        for (int k = 4; k <= kListeKolonSayisi; ++k) {
            if (k == d.kolon) {
                EXPECT_EQ(K(s, k), d.deger);
            } else if (k == 15) {
                EXPECT_EQ(K(s, k), d.toplam);
            } else {
                EXPECT_EQ(K(s, k), "") << "kolon " << k;
            }
        }
        QStringList aciklamalar;
        for (const SayimGunu& g : s.gunler) {
            EXPECT_EQ(g.satir, 1);
            aciklamalar << g.aciklama;
        }
        EXPECT_EQ(aciklamalar, d.aciklamalar);
    }
}

// Columns 4 and 5 show the values carried over from before, but column 15 sums only the days
// counted now: 4 and 1.5 stand beside a single D, and the total stays 1.
TEST(ToplamDevamsizlik, OncekiDevamsizliklarToplamaGirmez)
{
    const Sayim s = DevamsizliklariSay({{7, 4, 1.5, Dizi({{1, "D"}})}}, 1, 400, kYil);
    EXPECT_EQ(K(s, 4), "4");
    EXPECT_EQ(K(s, 5), "1.5");
    EXPECT_EQ(K(s, 6), "1");
    EXPECT_EQ(K(s, 15), "1");
    EXPECT_EQ(K(s, 16), "");
}

TEST(ToplamDevamsizlik, AralikVeSatirlar)
{
    // 31 January in the range, 1 February not.
    const QString dizi = Dizi({{Sira(1, 31), "D"}, {Sira(2, 1), "D"}, {Sira(11, 1), "r"}});
    // The range is slots 125 to 155. The D at 155 is its last slot and counts, which shows the
    // upper bound is inclusive; the D at 156 and the r at 63 fall outside.
    const Sayim ocak = DevamsizliklariSay({{1, 0, 0, dizi}}, Sira(1, 1), Sira(1, 31), kYil);
    EXPECT_EQ(K(ocak, 6), "1");
    ASSERT_EQ(ocak.gunler.size(), 1);
    EXPECT_EQ(ocak.gunler.at(0).tarih, "31/01/2027");
    // Reversed bounds count as the swapped ones.
    const Sayim ters = DevamsizliklariSay({{1, 0, 0, dizi}}, Sira(1, 31), Sira(1, 1), kYil);
    EXPECT_EQ(ters.liste, ocak.liste);
    // A bound of 0 never reads before slot 1.
    const Sayim sifir = DevamsizliklariSay({{1, 0, 0, Dizi({{1, "D"}})}}, 0, 0, kYil);
    // The D in slot 1 is not counted, so an upper bound of 0 leaves the range empty and is not
    // raised to 1.
    EXPECT_EQ(K(sifir, 6), "");
    EXPECT_TRUE(sifir.gunler.isEmpty());

    // Two students: row numbers follow the list; a student with nothing after
    // one whose last slot held a code stays empty; columns 1-3 stay as given.
    QList<QStringList> liste = {{"101", "5", "Ali Veli"}, {"102", "9", "Ayşe Can"}};
    // Students and list rows are paired by position, so both lists must be in the same order.
    const Sayim iki = DevamsizliklariSay({{5, 0, 0, dizi}, {9, 0, 0, QString()}}, 1, 400, kYil, liste);
    ASSERT_EQ(iki.liste.size(), 2);
    EXPECT_EQ(iki.liste.at(0).mid(0, 3), QStringList({"101", "5", "Ali Veli"}));
    EXPECT_EQ(iki.liste.at(1).mid(0, 3), QStringList({"102", "9", "Ayşe Can"}));
    EXPECT_EQ(iki.liste.at(0).at(5), "2");
    EXPECT_EQ(iki.liste.at(1).at(14), "");
    ASSERT_EQ(iki.gunler.size(), 3);
    EXPECT_EQ(iki.gunler.at(0).tarih, "01/11/2026");
    for (const SayimGunu& g : iki.gunler)
        EXPECT_EQ(g.satir, 1);

    // Each student row is followed by its day rows: one student with three days and one with none
    // make 1 + 3 + 1 = 5 rows.
    const QList<QStringList> detay = DetayTablosunuDoldur(iki.liste, iki.gunler);
    ASSERT_EQ(detay.size(), 5);
    for (const QStringList& d : detay)
        EXPECT_EQ(d.size(), kDetayKolonSayisi);
    EXPECT_EQ(detay.at(0).at(0), "101");
    // The last column tells the row kinds apart: "0" on a student row, "1" on a day row, whose
    // first column stays empty while the date and the description take the next two.
    EXPECT_EQ(detay.at(0).at(17), "0");
    EXPECT_EQ(detay.at(1).at(17), "1");
    EXPECT_EQ(detay.at(1).at(0), "");
    EXPECT_EQ(detay.at(1).at(1), "01/11/2026");
    EXPECT_EQ(detay.at(1).at(2), "Yarım Gün Raporlu");
    EXPECT_EQ(detay.at(3).at(1), "01/02/2027");
    EXPECT_EQ(detay.at(4).at(0), "102");
    EXPECT_EQ(detay.at(4).at(17), "0");
}

// The date is worked out from the slot alone and not checked against the calendar, so the slot of
// 30 February gives "30/02/2027". Slots outside 1 to 372 give empty parts, hence "//". September
// to December take the first year of the school year, the later months the second.
TEST(ToplamDevamsizlik, SiradanGunAyYil)
{
    struct Durum {
        int sira;
        const char* metin;
    };
    for (const Durum& d : {Durum{1, "01/09/2026"}, Durum{63, "01/11/2026"}, Durum{125, "01/01/2027"},
                           Durum{280, "01/06/2027"}, Durum{372, "31/08/2027"}, Durum{Sira(2, 30), "30/02/2027"},
                           Durum{373, "//"}, Durum{0, "//"}}) {
        SCOPED_TRACE(d.sira);
        EXPECT_EQ(SiradanGunAyYil(d.sira, kYil).metin(), QString::fromUtf8(d.metin));
    }
}

TEST(ToplamDevamsizlik, Aciklamalar)
{
    EXPECT_EQ(DevamKoduAciklamasi(""), "");
    // The code is trimmed before the lookup. Y has a description here although the count above
    // skips it, so a described code is not necessarily a counted one.
    EXPECT_EQ(DevamKoduAciklamasi(" Y "), "Yarım Gün Devamsız");
    EXPECT_EQ(DevamKoduAciklamasi("y"), "Yarım Gün Devamsız");
    EXPECT_EQ(DevamKoduAciklamasi("E"), "");
    EXPECT_EQ(DevamKoduAciklamasi("I"), "");
    EXPECT_EQ(DevamKoduAciklamasi("G"), "Geç");
    EXPECT_EQ(DevamKoduAciklamasi("DD"), "");
    // Every code the list describes, and the day rows the count gives them.
    struct Kod {
        const char* kod;
        const char* aciklama;
    };
    for (const Kod& k : {Kod{"D", "Tam Gün Devamsız"}, Kod{"d", "Yarım Gün Devamsız"}, Kod{"İ", "Tam Gün İzinli"},
                         Kod{"i", "Yarım Gün İzinli"}, Kod{"R", "Tam Gün Raporlu"}, Kod{"r", "Yarım Gün Raporlu"},
                         Kod{"G", "Geç"}, Kod{"g", "Sabahtan Geç"}, Kod{"N", "Tam Gün Nöbetçi"},
                         Kod{"n", "Yarım Gün Nöbetçi"}, Kod{"C", "Tam Gün Cezalı"}, Kod{"c", "Yarım Gün Cezalı"},
                         Kod{"S", "Tam Gün Sevkli"}, Kod{"s", "Yarım Gün Sevkli"}, Kod{"F", "Tam Gün Faaliyet"},
                         Kod{"f", "Yarım Gün Faaliyet"}, Kod{"M", "Tam Gün Mazeret"}, Kod{"m", "Yarım Gün Mazeret"},
                         Kod{"E", ""}, Kod{"e", ""}}) {
        SCOPED_TRACE(k.kod);
        const QString kod = QString::fromUtf8(k.kod);
        EXPECT_EQ(DevamKoduAciklamasi(kod), QString::fromUtf8(k.aciklama));
        // The one-letter code serves as the whole string, so it sits in slot 1 and must yield
        // exactly one day row with the same wording as the direct lookup.
        const Sayim s = DevamsizliklariSay({ToplamOgrenci{1, 0, 0, kod}}, 1, 400, kYil);
        ASSERT_EQ(s.gunler.size(), 1);
        EXPECT_EQ(s.gunler.at(0).aciklama, QString::fromUtf8(k.aciklama));
    }
}

// An empty start box means slot 1 and an empty end box 400, while reversed dates come back
// swapped. A calendar year outside the school year gives the year message; the right year with a
// month outside September 2026 to August 2027 gives the month message.
TEST(ToplamDevamsizlik, DonemKutulari)
{
    const QString ayHatasi = QStringLiteral("Listenin Alınacağı Ayı Eylül 2026 ile Ağustos 2027 Ayları Arasında Seçiniz ..");
    const QString yilHatasi = QStringLiteral("Eğitim Yilı ile Listenin Alınacağı Yıl Aynı Değil");
    const QString yanlis = QStringLiteral("Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz.");
    struct Durum {
        QString bas, bit;
        int ilk, son;
        QString hata;
    };
    const QList<Durum> durumlar = {
        {kBosTarih, kBosTarih, 1, 400, ""},
        {"01.10.2026", kBosTarih, 32, 400, ""},
        {kBosTarih, "31.01.2027", 1, Sira(1, 31), ""},
        {"31.01.2027", "01.10.2026", 32, Sira(1, 31), ""},
        {"12.__.____", kBosTarih, 0, 0, yanlis},
        {kBosTarih, "31.02.2027", 0, 0, yanlis},
        {"01.03.2026", kBosTarih, 0, 0, ayHatasi},
        {"01.10.2027", kBosTarih, 0, 0, ayHatasi},
        {"01.10.2025", kBosTarih, 0, 0, yilHatasi},
        {kBosTarih, "01.10.2028", 0, 0, yilHatasi},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE((d.bas + " " + d.bit).toStdString());
        const GunAraligiSonucu s = DonemAraligi(d.bas, d.bit, kYil);
        EXPECT_EQ(s.hata.metin, d.hata);
        // On an error only the message matters; the zeros in those table rows are fillers and are
        // not compared.
        if (d.hata.isEmpty()) {
            EXPECT_EQ(s.ilk, d.ilk);
            EXPECT_EQ(s.son, d.son);
        }
    }
    const TarihHatasi h = DonemKutusunuDenetle("1", kYil);
    EXPECT_EQ(h.baslik, "Yanlış Tarih");
    // A date that cannot be read is critical, a valid date outside the period is not.
    EXPECT_TRUE(h.kritik);
    EXPECT_FALSE(DonemKutusunuDenetle("01.03.2026", kYil).kritik);
}

TEST(ToplamDevamsizlik, AyDugmeleri)
{
    struct Durum {
        int ay;
        QString yil, bas, bit;
    };
    // September and December fall in the first year of the pair, January to August in the second,
    // so the same month 2 ends on the 28th for 2026-2027 and on the 29th for 2027-2028.
    const QList<Durum> durumlar = {
        {9, "2026-2027", "01.09.2026", "30.09.2026"}, {12, "2026-2027", "01.12.2026", "31.12.2026"},
        {1, "2026-2027", "01.01.2027", "31.01.2027"}, {2, "2026-2027", "01.02.2027", "28.02.2027"},
        {2, "2027-2028", "01.02.2028", "29.02.2028"}, {2, "2099-2100", "01.02.2100", "29.02.2100"},
        {4, "2026-2027", "01.04.2027", "30.04.2027"}, {8, "2026-2027", "01.08.2027", "31.08.2027"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ay);
        const AyDonemi a = AyinDonemi(d.ay, d.yil);
        EXPECT_EQ(a.baslangic, d.bas);
        EXPECT_EQ(a.bitis, d.bit);
    }
}
