// The dormitory letters: the total and the level of the scan, the walk in
// order and range, old letters, the per-day lines and the letter writer.

#include "letters/YurtMektubu.h"

#include "core/Tarih.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/SayfaMetinleri.h"

namespace {

using namespace letters;

using testsupport::dizi;

// Index 0 of the result is level 1 and index 3 is level 4. Both ends of a pair belong to the band,
// as BandEdgesAndOverlaps shows.
settings::UyariBantlari bantlar(std::array<std::pair<double, double>, 4> b)
{
    settings::UyariBantlari u;
    for (int k = 0; k < 4; ++k) u[size_t(k)] = {b[size_t(k)].first, b[size_t(k)].second};
    return u;
}

// The bands meet at whole numbers, so half-day totals such as 9.5 or 14.5 lie in a gap and give
// level 0, as does a total above 30. The scans below start from these bands through istek().
const settings::UyariBantlari kBantlar = bantlar({{{5, 9}, {10, 14}, {15, 19}, {20, 30}}});

TEST(YurtToplamiTest, CodesCountByModeAndSlots)
{
    // `slot` is the last day slot counted, 1-based, with -1 for no limit. `tamGun` leaves the noon
    // string out of the total.
    struct Durum {
        QString sabah, oglen;
        bool tamGun;
        int slot;
        double toplam;
    };
    // The first two rows differ only in `tamGun`: the morning gives 2, and the four noon "D" add 4
    // to make 6. With slot 2 each string counts for its first two entries, so 2 + 2 = 4 of the
    // ten.
    const Durum durumlar[] = {
        {QStringLiteral("DdYRE"), QStringLiteral("DDDD"), true, -1, 2},      // noon not counted
        {QStringLiteral("DdYRE"), QStringLiteral("DDDD"), false, -1, 6},
        {QStringLiteral("d"), QStringLiteral("d"), false, -1, 1},            // two halves of a day
        {QStringLiteral("yyiIdMrG"), QString(), true, -1, 1.5},            // case-sensitive codes
        {QStringLiteral("DDDDD"), QStringLiteral("DDDDD"), false, 2, 4},     // old letters: slots 1..2
        {QString(), QString(), false, -1, 0},
    };
    // Exact comparison of doubles holds here because the totals are multiples of 0.5, which binary
    // floating point stores without rounding.
    for (const Durum& d : durumlar)
        EXPECT_EQ(YurtToplami(d.sabah, d.oglen, d.tamGun, d.slot), d.toplam) << d.sabah.toStdString();
    EXPECT_EQ(ToplamMetni(9), QStringLiteral("9"));
    EXPECT_EQ(ToplamMetni(9.5), QStringLiteral("9.5"));
}

TEST(YurtToplamiTest, BandEdgesAndOverlaps)
{
    // Both edges of a band are tried along with the half day beyond them: 9 is still level 1, 9.5
    // is no level, 10 is level 2.
    const std::pair<double, int> durumlar[] = {{4.5, 0}, {5, 1}, {9, 1}, {9.5, 0}, {10, 2}, {14, 2},
                                               {19.5, 0}, {20, 4}, {30, 4}, {30.5, 0}};
    for (auto [toplam, seviye] : durumlar) EXPECT_EQ(settings::UyariSeviyesi(kBantlar, toplam), seviye) << toplam;
    // A total of 12 lies in both 5 to 15 and 10 to 20; the lower level wins, so the order of the
    // bands decides an overlap.
    EXPECT_EQ(settings::UyariSeviyesi(bantlar({{{5, 15}, {10, 20}, {0, 0}, {0, 0}}}), 12), 1);
}

// Holds the students and the scan request for the tests below. Students go into the year's
// database `yil_`, and a test changes the request from istek() only where its case differs.
class YurtTaramaTest : public studenttest::OgrenciFixture {
protected:
    // Writes one student across the three tables the scan draws on. In `tarihler` a null pointer
    // stores no date while "" stores an empty text, and the scan must take both as "not warned
    // yet". With `konaklik` false the boarding row is left out but the absences are still written.
    // The school number is `no` + 1000, so a mix-up of the two numbers shows.
    void ogrenci(qint64 no, const QString& adi, const QString& soyadi, const QString& sinif, const QString& sabah,
                 const QString& oglen = QString(), std::array<const char*, 4> tarihler = {}, bool konaklik = true)
    {
        QVariantList t;
        for (const char* x : tarihler) t << (x ? QVariant(QString::fromLatin1(x)) : QVariant());
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                     "Ogr_Veli_Adi, Ogr_Veli_Soyadi, Ogr_Veli_Ev_Adresi, Ogr_Tarama_Tarih1, Ogr_Tarama_Tarih2, "
                     "Ogr_Tarama_Tarih3, Ogr_Tarama_Tarih4) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)",
                     {no, no + 1000, adi, soyadi, sinif, QStringLiteral("Veli"), soyadi,
                      QStringLiteral("Cumhuriyet Mah. %1 Sok. No 5 Merkez").arg(no), db::Value::fromVariant(t[0]),
                      db::Value::fromVariant(t[1]), db::Value::fromVariant(t[2]), db::Value::fromVariant(t[3])},
                     db::FailOnError);
        if (konaklik)
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {no}, db::FailOnError);
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                     {no, sabah, oglen}, db::FailOnError);
    }
    // n whole-day absences from 1 September on.
    static QString gunler(int n, QChar kod = u'D')
    {
        // One character per day slot, in blocks of 31 to a month from September, so slot n is at
        // index n - 1. Totals go by slots, not calendar dates: gunler(31) also fills the slot of
        // "31 September" and counts as 31. `n` must not exceed the 374 characters.
        QString s(374, u' ');
        for (int i = 0; i < n; ++i) s[i] = kod;
        return s;
    }
    // Whole-day mode is on, so the noon string given to ogrenci() does not count in a scan made
    // with this request.
    TaramaIstegi istek(const QString& tarih = QStringLiteral("15.03.2027")) const
    {
        TaramaIstegi i;
        i.tarih = tarih;
        i.bantlar = kBantlar;
        i.tamGun = true;
        return i;
    }
    // Keeps the order of the scan's rows, so comparing with a list checks the sorting as well as
    // who was found.
    static QList<qint64> numaralar(const TaramaSonucu& s)
    {
        QList<qint64> l;
        for (const TaramaSatiri& r : s.satirlar) l << r.numara;
        return l;
    }
};

TEST_F(YurtTaramaTest, ListsTheFirstBandWithoutAStoredDate)
{
    ogrenci(1, "Ali", "Kaya", "9-A", gunler(9));
    ogrenci(2, "Can", "Er", "9-A", gunler(19) + QString());     // no level between bands? 19 is band 3
    ogrenci(3, "Ece", "Su", "9-B", gunler(12), QString(), {nullptr, "01122026", nullptr, nullptr});  // level 2 warned
    ogrenci(4, "Efe", "Ak", "9-B", gunler(12), QString(), {"", "", nullptr, nullptr});   // level 1 empty: listed at 2
    ogrenci(5, "Ela", "Ay", "9-C", gunler(31));                                           // above every band
    ogrenci(6, "Naz", "Öz", "9-C", gunler(25), QString(), {}, false);                     // no boarding row: 0
    const TaramaSonucu s = YurtTaramasi(yil_, istek());
    ASSERT_EQ(s.hata, QString());
    // Student 3 has 12 days, which is band 2, but level 2 already has a date, so no row comes and
    // no other level is tried. Student 4 has the same total and is listed, because the empty level
    // 1 date does not hold back level 2.
    EXPECT_EQ(numaralar(s), (QList<qint64>{1, 2, 4}));
    EXPECT_EQ(s.satirlar[0].seviye, 1);
    EXPECT_EQ(s.satirlar[1].seviye, 3);
    EXPECT_EQ(s.satirlar[2].seviye, 2);
    EXPECT_EQ(s.satirlar[0].okulNo, 1001);
    EXPECT_EQ(s.satirlar[0].adSoyad, QStringLiteral("Ali Kaya"));
    // Counts the listed rows by level, with level 1 at index 0. Student 3's total lies in band 2
    // but is not counted there.
    EXPECT_EQ(s.seviyeSayilari, (std::array<int, 4>{1, 1, 1, 0}));
    // The rows of the students listed are remembered as read, for the save
    // of their dates; only theirs.
    core::YuklenenDegerler okunan = UyariTarihleriYuklemesi();
    YurtTaramasi(yil_, istek(), &okunan);
    for (qint64 no = 1; no <= 6; ++no)
        EXPECT_EQ(okunan.iceriyor({no}), no == 1 || no == 2 || no == 4) << no;
    // The values are looked up by column name in lower case, although the INSERT above spells it
    // Ogr_Tarama_Tarih1. Student 4's stored empty text reads back as an empty string.
    EXPECT_EQ(okunan.degerler({qint64(4)})->value(QStringLiteral("ogr_tarama_tarih1")).asString(), QString());
    EXPECT_NE(okunan.kimlik({qint64(4)}), 0);
}

TEST_F(YurtTaramaTest, EmptyBandsAndANilTotalListNobody)
{
    // Only band 1 set: bands 2 to 4 read as 0 to 0 and must not take the
    // students who were never absent.
    ogrenci(1, "Ali", "Kaya", "9-A", gunler(0));
    ogrenci(2, "Can", "Er", "9-A", gunler(6));
    ogrenci(3, "Ece", "Su", "9-B", QString(), QString(), {"01112026", nullptr, nullptr, nullptr});
    ogrenci(4, "Efe", "Ak", "9-B", gunler(3, u'I'));   // leave only: a total of 0
    TaramaIstegi i = istek();
    // With both ends included, a total of 0 would fit a 0 to 0 band. Students 1, 3 and 4 all total
    // 0 and must stay out; only student 2's 6 days fall in 5 to 9.
    i.bantlar = bantlar({{{5, 9}, {0, 0}, {0, 0}, {0, 0}}});
    TaramaSonucu s = YurtTaramasi(yil_, i);
    ASSERT_EQ(s.hata, QString());
    EXPECT_EQ(numaralar(s), (QList<qint64>{2}));
    EXPECT_EQ(s.seviyeSayilari, (std::array<int, 4>{1, 0, 0, 0}));
    // A first band from 0 still lists no one without an absence.
    i.bantlar = bantlar({{{0, 9}, {0, 0}, {0, 0}, {0, 0}}});
    s = YurtTaramasi(yil_, i);
    EXPECT_EQ(numaralar(s), (QList<qint64>{2}));
}

TEST_F(YurtTaramaTest, EarlierWarningsBeforeTheScanDate)
{
    // Both students have 12 days and a level 1 date but none for level 2, so both are listed at
    // level 2. Stored dates are ddMMyyyy without dots and start with the day, so "before" has to
    // be judged on dates, not by comparing the texts.
    ogrenci(1, "Ali", "Kaya", "9-A", gunler(12), QString(), {"01102026", nullptr, nullptr, nullptr});
    ogrenci(2, "Can", "Er", "9-A", gunler(12), QString(), {"20112026", nullptr, nullptr, nullptr});
    const TaramaSonucu s = YurtTaramasi(yil_, istek(QStringLiteral("20.11.2026")));
    ASSERT_EQ(s.satirlar.size(), 2u);
    EXPECT_EQ(s.satirlar[0].eskiUyarilar, QStringLiteral("1.U: 01102026"));
    EXPECT_EQ(s.satirlar[1].eskiUyarilar, QString());   // the scan date itself is not before it
}

TEST_F(YurtTaramaTest, OldLettersListOnlyTheMatchingStoredDate)
{
    // 5 whole days on 1..5 September and 10 more in October (slots 32..41).
    QString d = gunler(5);
    // October is the second block of 31, so its first day is slot 31 + 1 = 32. Of these ten days
    // only that one is within a count up to 1 October, which gives 5 + 1 = 6.
    for (int i = 32; i <= 41; ++i) d[i - 1] = u'D';
    ogrenci(1, "Ali", "Kaya", "9-A", d, QString(), {"01102026", nullptr, nullptr, nullptr});
    ogrenci(2, "Can", "Er", "9-A", d, QString(), {"15092026", "01102026", nullptr, nullptr});
    ogrenci(3, "Ece", "Su", "9-A", gunler(0), QString(), {"02102026", nullptr, nullptr, nullptr});
    TaramaIstegi i = istek(QStringLiteral("01.10.2026"));
    // For old letters the level is the one whose stored date equals the request's date. Student 1
    // matches at level 1 and student 2 at level 2, while student 3's date is a day later and
    // matches nothing.
    i.eskiMektup = true;
    i.bantlar = bantlar({{{0, 0}, {0, 0}, {0, 0}, {0, 0}}});   // the bands play no part
    const TaramaSonucu s = YurtTaramasi(yil_, i);
    ASSERT_EQ(s.hata, QString());
    ASSERT_EQ(numaralar(s), (QList<qint64>{1, 2}));
    EXPECT_EQ(s.satirlar[0].seviye, 1);
    // Here the date equal to the request's is listed too, unlike in the ordinary scan, where a
    // warning on the scan date is left out.
    EXPECT_EQ(s.satirlar[0].eskiUyarilar, QStringLiteral("1.U: 01102026"));
    EXPECT_EQ(s.satirlar[0].toplam, 6);   // counted up to 1 October (slot 32)
    EXPECT_EQ(s.satirlar[1].seviye, 2);
}

TEST_F(YurtTaramaTest, AllBandsZeroListsNobodyAndABadDateIsRefused)
{
    ogrenci(1, "Ali", "Kaya", "9-A", gunler(0));
    TaramaIstegi i = istek();
    i.bantlar = settings::UyariBantlari{};
    // Bands that are all zero are reported as an error, so the caller can tell "nothing set" from
    // "nobody due a warning".
    EXPECT_EQ(YurtTaramasi(yil_, i).hata, kBantYokHatasi);
    EXPECT_TRUE(YurtTaramasi(yil_, i).satirlar.empty());
    // The first text has the right form but names no real day. The last is a real date yet is
    // refused, so being a valid calendar date is not enough.
    for (const char* t : {"31.02.2027", "abc", "", "01.01.2101"})
        EXPECT_EQ(YurtTaramasi(yil_, istek(QString::fromLatin1(t))).hata, kTarihHatasi) << t;
}

TEST_F(YurtTaramaTest, OrdersAndRangesWithTurkishInitials)
{
    const char* adlar[][3] = {{"Can", "Ak", "10-A"}, {"Çağrı", "Bal", "9-A"}, {"Deniz", "Şen", "11-A"},
                              {"İpek", "Tan", "9-B"}, {"Irmak", "Uz", "9-A"}, {"Şule", "Can", "12-A"},
                              {"Selin", "Sarı", "10-B"}, {"Tuna", "Çelik", "9-C"}, {"Ali", "Zor", "9-A"},
                              {"Alican", "Er", "9-A"}};
    qint64 no = 100;
    // Numbers run from 100 in the order of the array: Can is 100, İpek 103, Irmak 104, Alican 109.
    // Six days put each student in band 1, so only the range and the order decide the results
    // below.
    for (auto& a : adlar)
        ogrenci(no++, QString::fromUtf8(a[0]), QString::fromUtf8(a[1]), QString::fromUtf8(a[2]), gunler(6));
    struct Durum {
        Siralama sira;
        const char* bas;
        const char* bit;
        QList<qint64> beklenen;
    };
    // Bounds match without regard to case by Turkish rules, so "ı" finds Irmak and "ç" finds
    // Çağrı. An empty bound leaves that side open. An end of "Ç" shuts out Çağrı, as a longer name
    // sorts after its own beginning. Students of one class come in number order: 101, 104, 108,
    // 109, then 103 of 9-B.
    const Durum durumlar[] = {
        {Siralama::Numara, "102", "104", {102, 103, 104}},
        {Siralama::Numara, "", "101", {100, 101}},
        {Siralama::Numara, "108", "", {108, 109}},
        {Siralama::Numara, "200", "", {}},
        {Siralama::Numara, "ab", "101", {100, 101}},              // a start that is not a number: ignored
        // Ç after C, I before İ, Ş after S; the end is inclusive of names equal to it only.
        {Siralama::Ad, "C", "Ç", {100}},
        {Siralama::Ad, "ç", "d", {101}},
        {Siralama::Ad, "I", "İ", {104}},
        {Siralama::Ad, "ı", "Şz", {104, 103, 106, 105}},
        {Siralama::Ad, "Ali", "Ali", {108}},                      // "Alican" lies after the end "Ali"
        {Siralama::Soyad, "S", "Ş", {106}},
        {Siralama::Soyad, "", "ç", {100, 101, 105}},
        {Siralama::Sinif, "9-A", "9-B", {101, 104, 108, 109, 103}},
    };
    for (const Durum& d : durumlar) {
        TaramaIstegi i = istek();
        i.sira = d.sira;
        i.baslangic = QString::fromUtf8(d.bas);
        i.bitis = QString::fromUtf8(d.bit);
        EXPECT_EQ(numaralar(YurtTaramasi(yil_, i)), d.beklenen) << int(d.sira) << " " << d.bas << "-" << d.bit;
    }
}

// ---------------------------------------------------------------------------

TEST(GunSatirlari, WholeDayAndHalfDayLinesWithTheirTotals)
{
    MektupTablosu g(kGunSutunlari);
    // 2 October (slot 33) "D", 5 January (slot 4*31+5) "y".
    const MektupToplamlari t =
        GunSatirlariniYaz(g, 7, dizi({{33, u'D'}, {129, u'y'}}), dizi({{32, u'R'}}), true, QStringLiteral("2026-2027"));
    ASSERT_EQ(g.satirSayisi(), 2);
    EXPECT_EQ(g.metin(1, 1), QStringLiteral("1"));
    EXPECT_EQ(g.metin(1, 2), QStringLiteral("02/10/2026"));
    EXPECT_EQ(g.metin(1, 3), QStringLiteral("Tam Gün Devamsız"));
    EXPECT_EQ(g.metin(2, 2), QStringLiteral("05/01/2027"));
    EXPECT_EQ(g.metin(2, 3), QStringLiteral("Yarım Gün Devamsız"));
    EXPECT_EQ(g.metin(2, kGunNumaraSutunu), QStringLiteral("7"));
    EXPECT_EQ(t[0], 1.5);
    EXPECT_EQ(t[2], 0);   // the noon "R" is not looked at in whole-day mode
}

TEST(GunSatirlari, MorningAndNoon)
{
    // `sayac` is the index of the one total checked for the case; the other totals are not looked
    // at.
    struct Durum {
        QChar sabah, oglen;
        QStringList metinler;
        int sayac;
        double toplam;
    };
    // Morning and noon of a day make separate lines, and half-day texts carry (S) or (Ö) for their
    // part of the day. U+0130 is "İ", the Turkish capital of "i": 1 + 0.5 gives 1.5. In the last
    // row the two entries go to different totals, so index 3 holds just 0.5.
    const Durum durumlar[] = {
        {u'd', u'D', {"Yarım Gün Devamsız(S)", "Tam Gün Devamsız"}, 0, 1.5},
        {u'g', u' ', {"Geç(S)"}, 4, 0.5},
        {u' ', u'g', {"Geç(Ö)"}, 4, 0.5},
        {QChar(0x0130), u'i', {"Tam Gün İzinli", "Yarım Gün İzinli(Ö)"}, 1, 1.5},
        {u'E', u'X', {}, 0, 0},
        {u'f', u'M', {"Yarım Gün Faaliyet(S)", "Tam Gün Mazeret"}, 3, 0.5},
    };
    for (const Durum& d : durumlar) {
        MektupTablosu g(kGunSutunlari);
        const MektupToplamlari t = GunSatirlariniYaz(g, 3, dizi({{1, d.sabah}}), dizi({{1, d.oglen}}), false,
                                                     QStringLiteral("2026-2027"));
        QStringList metinler;
        // Lines without a text are passed over, so the empty line written for a day without
        // entries does not upset the comparison with an empty list.
        for (int r = 1; r <= g.satirSayisi(); ++r)
            if (!g.metin(r, 3).isEmpty()) metinler << g.metin(r, 3);
        EXPECT_EQ(metinler, d.metinler) << QString(d.sabah).toStdString();
        EXPECT_EQ(t[size_t(d.sayac)], d.toplam) << QString(d.sabah).toStdString();
        if (d.metinler.isEmpty()) {
            // No line: one empty line carrying the number.
            ASSERT_EQ(g.satirSayisi(), 1);
            EXPECT_EQ(g.metin(1, 1), QString());
            EXPECT_EQ(g.metin(1, kGunNumaraSutunu), QStringLiteral("3"));
        }
    }
}

TEST(GunSatirlari, AtMostFiveHundredLinesButEveryEntryCounts)
{
    MektupTablosu g(kGunSutunlari);
    // July and August (slots 311..372) are not walked.
    const MektupToplamlari t = GunSatirlariniYaz(g, 1, QString(310, u'D') + QString(62, u'D'), QString(310, u'd'),
                                                 false, QStringLiteral("2026-2027"));
    EXPECT_EQ(g.satirSayisi(), kEnFazlaGunSatiri);
    EXPECT_EQ(g.metin(500, 1), QStringLiteral("500"));
    EXPECT_EQ(t[0], 310 + 155);
}

// Adds nothing of its own; it gives the letter tests their own suite name with the scan tests'
// students and database.
class YurtMektupTest : public YurtTaramaTest {};

TEST_F(YurtMektupTest, OneLetterPerTickedRowOfATickedLevel)
{
    ogrenci(1, "Ali", "Kaya", "9-A", dizi({{1, u'D'}, {2, u'D'}, {3, u'd'}}), QString(), {"01102026", "", "", ""});
    ogrenci(2, "Can", "Er", "9-A", dizi({}));
    ogrenci(3, "Ece", "Su", "9-B", dizi({{40, u'R'}}));
    // Student 3 is left with a work address only, to try the fallback. Student 2 below has no
    // parent's name and no address, yet still gets a letter.
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Veli_Ev_Adresi=NULL, Ogr_Veli_Is_Adresi='İş yeri adresi' WHERE "
                 "Ogr_Konaklik_No=3", {}, db::FailOnError);
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Veli_Ev_Adresi='', Ogr_Veli_Adi=NULL, Ogr_Veli_Soyadi=NULL WHERE "
                 "Ogr_Konaklik_No=2", {}, db::FailOnError);
    MektupIstegi i;
    i.tarih = QStringLiteral("15.03.2027");
    i.sayi = QStringLiteral(" 510 / 12 ");
    i.metin = QStringLiteral("-NUMARA- no'lu -ADSOYAD- (-SINIF-) -GUN- gün gelmemiştir.");
    i.okulAdi = QStringLiteral("Atatürk Lisesi");
    i.tamGun = true;
    i.ogretimYili = QStringLiteral("2026-2027");
    // Index 0 is level 1, so level 2 is the one switched off.
    i.seviyeler = {true, false, true, true};
    // A row is ticked, boarding number, level. The third is unticked, the fifth has the level
    // switched off, 99 is no student and 0 is no level. That leaves students 3, 1 and 2, whose
    // letters keep the order of these rows rather than number order.
    const std::vector<MektupSatiri> satirlar = {
        {true, 3, 4}, {true, 1, 1}, {false, 2, 1}, {true, 2, 3}, {true, 1, 2}, {true, 99, 1}, {true, 2, 0}};
    MektupTablosu b(kBaslikSutunlari), g(kGunSutunlari);
    const MektupSonucu s = YurtMektuplariniYaz(yil_, i, satirlar, b, g);
    ASSERT_EQ(s.mektupSayisi, 3);
    ASSERT_EQ(b.satirSayisi(), 3);
    EXPECT_EQ(b.metin(1, 31), QStringLiteral("3"));
    EXPECT_EQ(b.metin(2, 31), QStringLiteral("1"));
    EXPECT_EQ(b.metin(3, 31), QStringLiteral("2"));
    EXPECT_EQ(b.metin(1, 21), QStringLiteral("Bu size gönderilen 4. uyarı mektubudur."));
    EXPECT_EQ(b.metin(2, 1), QStringLiteral("Atatürk Lisesi"));
    EXPECT_EQ(b.metin(2, 9), QStringLiteral("Sayı : 510 / 12"));
    EXPECT_EQ(b.metin(2, 10), QStringLiteral("Tarih : 15.03.2027"));
    // The ten leading spaces are the paragraph's indent. -GUN- reads 3 here, while column 12 below
    // holds the weighted total 1 + 1 + 0.5 = 2.5; the two are not the same figure.
    EXPECT_EQ(b.metin(2, 5), QString(10, u' ') + QStringLiteral("1 no'lu Ali Kaya (9-A) 3 gün gelmemiştir."));
    EXPECT_EQ(b.metin(2, 11), QStringLiteral("Veli Kaya"));
    EXPECT_EQ(b.metin(2, 12), QStringLiteral("2.5"));
    EXPECT_EQ(b.metin(2, 13), QString());
    // The whole address: the letter breaks it into lines where it prints.
    EXPECT_EQ(b.metin(2, 24), QStringLiteral("Cumhuriyet Mah. 1 Sok. No 5 Merkez"));
    EXPECT_EQ(b.metin(2, 25), QString());
    EXPECT_EQ(b.metin(1, 24), QStringLiteral("İş yeri adresi"));   // no home address: the work address
    EXPECT_EQ(b.metin(1, 14), QStringLiteral("1"));
    // Day lines in letter order, each letter at least one line with its number.
    QStringList gruplar;
    for (int r = 1; r <= g.satirSayisi(); ++r) gruplar << g.metin(r, kGunNumaraSutunu);
    // Student 3 has one "R" line and student 1 three lines. Student 2 has no absence and gets one
    // empty line, so that the number still joins the header row to a row of day lines.
    EXPECT_EQ(gruplar, (QStringList{"3", "1", "1", "1", "2"}));
    for (int r = 1; r <= b.satirSayisi(); ++r)
        EXPECT_EQ(BaslikSatiri(b, b.metin(r, 31).toLongLong()), r);
    // The letter with neither parent's name nor address is named once.
    ASSERT_EQ(s.eksikler.size(), 1);
    EXPECT_EQ(s.eksikler[0], QStringLiteral("2 Can Er: veli adı yok, veli adresi yok"));
}

TEST_F(YurtMektupTest, OldLettersCarryTheStoredDateOfTheirLevel)
{
    ogrenci(1, "Ali", "Kaya", "9-A", dizi({}), QString(), {"01102026", "02112026", "03122026", nullptr});
    MektupIstegi i;
    i.eskiMektup = true;
    i.tarih = QStringLiteral("03.12.2026");
    i.ogretimYili = QStringLiteral("2026-2027");
    MektupTablosu b(kBaslikSutunlari), g(kGunSutunlari);
    YurtMektuplariniYaz(yil_, i, {{true, 1, 3}}, b, g);
    EXPECT_EQ(b.metin(1, 10), QStringLiteral("Tarih : 03.12.2026"));
    // The request still says 03.12.2026, but level 4 has no stored date, so the line ends empty:
    // the date printed is the level's own. The new letter is again in row 1, so a second call does
    // not add to what the tables held.
    YurtMektuplariniYaz(yil_, i, {{true, 1, 4}}, b, g);
    EXPECT_EQ(b.metin(1, 10), QStringLiteral("Tarih : "));
}

TEST(ListeBasligi, TheTitleAfterTheDate)
{
    MektupTablosu b(kBaslikSutunlari);
    // The four headings go to columns 1 to 4 and the title, with the date put in as given, to
    // column 5. It all goes into a single row, the form in which the list's report takes its
    // header.
    ListeBasliginiYaz(b, {"T.C.", "İL", "OKUL", "PANSİYON"}, QStringLiteral("15.03.2024"));
    ASSERT_EQ(b.satirSayisi(), 1);
    EXPECT_EQ(b.metin(1, 4), QStringLiteral("PANSİYON"));
    EXPECT_EQ(b.metin(1, 5), QStringLiteral("15.03.2024 tarihli devamsızlık taramasına göre uyarı alacak öğrenciler "
                                            "listesi"));
}

}  // namespace
