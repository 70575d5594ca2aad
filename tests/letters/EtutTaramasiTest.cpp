// The study-hall scan on a real year file: the walk orders and ranges, the
// count per student, the levels, the old-letter mode and the bands that list
// nobody.

#include "letters/EtutTaramasi.h"

#include "tests/students/OgrenciFixture.h"

namespace {

using namespace letters;

class EtutTaramasiTest : public studenttest::OgrenciFixture {
protected:
    void ogrenci(qint64 no, qint64 okulNo, const QString& adi, const QString& soyadi, const QString& sinif,
                 const std::array<QString, 4>& tarihler = {}, bool konaklik = true)
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                     "Ogr_EtutTarama_Tarih1, Ogr_EtutTarama_Tarih2, Ogr_EtutTarama_Tarih3, Ogr_EtutTarama_Tarih4) "
                     "VALUES (?,?,?,?,?,?,?,?,?)",
                     {no, okulNo, adi, soyadi, sinif, tarihler[0], tarihler[1], tarihler[2], tarihler[3]},
                     db::FailOnError);
        if (konaklik)
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {no}, db::FailOnError);
    }
    // `adet` rows of one kind from `ilk` (yyyymmdd) on, one a day.
    void etut(qint64 no, const QString& ilk, int adet, const QString& tur = QStringLiteral("Y"), int etutNo = 1)
    {
        QDate d = QDate::fromString(ilk, QStringLiteral("yyyyMMdd"));
        for (int i = 0; i < adet; ++i, d = d.addDays(1))
            yil_.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU, "
                         "TXTACIKLAMA, LNGODANO) VALUES (?,?,?,?,?,?,?)",
                         {no, d.toString(QStringLiteral("yyyyMMdd")), etutNo, QStringLiteral("19:00"), tur,
                          QStringLiteral(" "), 0},
                         db::FailOnError);
    }
    static settings::UyariBantlari bantlar(std::initializer_list<std::pair<double, double>> b)
    {
        settings::UyariBantlari s{};
        int k = 0;
        for (const auto& [bas, bit] : b)
            s[k++] = {bas, bit};
        return s;
    }
    EtutTaramaSonucu tara(const EtutTaramaIstegi& istek, const settings::UyariBantlari& b)
    {
        return EtutTaramasiYap(yil_, QStringLiteral("2026-2027"), b, istek);
    }
    static QList<qint64> numaralar(const EtutTaramaSonucu& s)
    {
        QList<qint64> n;
        for (const EtutTaramaSatiri& r : s.satirlar)
            n << r.no;
        return n;
    }
    const settings::UyariBantlari kBantlar = bantlar({{5, 9}, {10, 14}, {15, 19}, {20, 99}});
};

TEST_F(EtutTaramasiTest, NewScanCountsTheYearsAbsentRowsAndListsWarnedStudentsAgain)
{
    db::Transaction tx(yil_);
    ogrenci(101, 11, "Ali", "Kaya", "9-A");
    etut(101, "20261001", 4);                               // 4: no level
    ogrenci(102, 12, "Ayşe", "Demir", "9-B");
    etut(102, "20261001", 5);                               // 5: level 1
    etut(102, "20261101", 3, QStringLiteral("I"));          // leave rows never count
    etut(102, "20261201", 3, QStringLiteral("y"));          // nor a lower-case y
    ogrenci(103, 13, "Can", "Şahin", "10-A", {"01112026", "", "", ""});   // warned at level 1 before
    etut(103, "20261001", 14);                              // 14: level 2
    ogrenci(104, 14, "Deniz", "Öz", "10-A", {"", "15122026", "", ""});
    etut(104, "20270601", 12);                              // June counts, 12: level 2 again
    etut(104, "20270701", 30);                              // July never
    etut(104, "20260825", 5);                               // nor the August before
    ogrenci(105, 15, "Ece", "Ak", "11-A");
    etut(105, "20261001", 100);                             // above every band
    ogrenci(106, 16, "Fatih", "Bal", "11-A", {}, false);    // no boarding row: his rows are not read
    etut(106, "20261001", 7);

    tx.commit();
    const EtutTaramaSonucu s = tara({}, kBantlar);
    ASSERT_TRUE(s.tarandi);
    EXPECT_TRUE(s.mesaj.isEmpty());
    ASSERT_EQ(numaralar(s), (QList<qint64>{102, 103, 104}));
    const EtutTaramaSatiri& r = s.satirlar[0];
    EXPECT_EQ(r.okulNo, 12);
    EXPECT_EQ(r.sinif, u"9-B");
    EXPECT_EQ(r.adSoyad(), u"Ayşe Demir");
    EXPECT_EQ(r.toplam, 5);
    EXPECT_EQ(r.seviye, 1);
    EXPECT_EQ(s.satirlar[1].toplam, 14);
    EXPECT_EQ(s.satirlar[1].seviye, 2);
    EXPECT_EQ(s.satirlar[2].toplam, 12);
    EXPECT_EQ(s.satirlar[2].seviye, 2);   // already holds a level-2 date: listed again
    EXPECT_EQ(s.seviyeSayilari, (std::array<int, 4>{1, 2, 0, 0}));
    // The rows of the students listed are remembered as read, for the save
    // of their dates; only theirs.
    core::YuklenenDegerler okunan = UyariTarihleriYuklemesi();
    EtutTaramasiYap(yil_, QStringLiteral("2026-2027"), kBantlar, {}, &okunan);
    for (qint64 no = 101; no <= 106; ++no)
        EXPECT_EQ(okunan.iceriyor({no}), no >= 102 && no <= 104) << no;
    EXPECT_EQ(okunan.degerler({qint64(104)})->value(QStringLiteral("ogr_etuttarama_tarih2")).asString(),
              QStringLiteral("15122026"));
}

TEST_F(EtutTaramasiTest, EmptyBandsAndANilTotalListNobody)
{
    db::Transaction tx(yil_);
    ogrenci(301, 1, "A", "A", "9-A");                               // never absent
    ogrenci(302, 2, "B", "B", "9-A");
    etut(302, "20261001", 6);
    ogrenci(303, 3, "C", "C", "9-A", {"01112026", "", "", ""});     // warned once, no row now
    ogrenci(304, 4, "D", "D", "9-A");
    etut(304, "20261001", 4, QStringLiteral("I"));                  // leave rows only
    tx.commit();
    // Only band 1 set: the empty bands 2 to 4 take nobody.
    EtutTaramaSonucu s = tara({}, bantlar({{5, 9}}));
    EXPECT_EQ(numaralar(s), (QList<qint64>{302}));
    EXPECT_EQ(s.seviyeSayilari, (std::array<int, 4>{1, 0, 0, 0}));
    s = tara({}, bantlar({{0, 9}}));
    EXPECT_EQ(numaralar(s), (QList<qint64>{302}));
}

TEST_F(EtutTaramasiTest, OldLettersListOnlyStudentsWarnedOnTheChosenDate)
{
    db::Transaction tx(yil_);
    ogrenci(201, 1, "A", "A", "9-A", {"", "15012027", "", ""});
    etut(201, "20261201", 6);                       // up to 6 December
    etut(201, "20270115", 1);                       // the chosen day counts
    etut(201, "20270116", 8);                       // the day after does not
    ogrenci(202, 2, "B", "B", "9-A", {"14012027", "", "", ""});   // another date
    etut(202, "20261201", 9);
    ogrenci(203, 3, "C", "C", "9-A");               // never warned, no absence
    ogrenci(204, 4, "D", "D", "9-A", {"15012027", "", "", ""});   // warned, now below every band
    etut(204, "20261001", 2);

    tx.commit();
    EtutTaramaIstegi istek;
    istek.mod = EtutTaramaModu::EskiMektup;
    istek.tarihMetni = QStringLiteral("15.01.2027");
    EtutTaramaSonucu s = tara(istek, kBantlar);
    ASSERT_EQ(numaralar(s), (QList<qint64>{201}));
    EXPECT_EQ(s.satirlar[0].toplam, 7);
    EXPECT_EQ(s.satirlar[0].seviye, 1);   // the level from the recounted total

    // A band from 0 lists no student without a matching stored date.
    s = tara(istek, bantlar({{0, 3}, {4, 9}}));
    EXPECT_EQ(numaralar(s), (QList<qint64>{201, 204}));
    EXPECT_EQ(s.satirlar[1].seviye, 1);

    // The compact form of the box reads as the same date.
    istek.tarihMetni = QStringLiteral("15012027");
    EXPECT_EQ(numaralar(tara(istek, kBantlar)), (QList<qint64>{201}));

    for (const char* hatali : {"", "31.02.2027", "abc"}) {
        istek.tarihMetni = QString::fromLatin1(hatali);
        const EtutTaramaSonucu h = tara(istek, kBantlar);
        EXPECT_FALSE(h.tarandi) << hatali;
        EXPECT_EQ(h.mesaj, kTaramaTarihiHatali) << hatali;
    }
}

TEST_F(EtutTaramasiTest, BandsAllZeroListNobodyWithAMessage)
{
    ogrenci(301, 1, "A", "A", "9-A");   // total 0 would fall into 0 - 0
    const EtutTaramaSonucu s = tara({}, settings::UyariBantlari{});
    EXPECT_TRUE(s.tarandi);
    EXPECT_EQ(s.mesaj, kEtutBantlariYok);
    EXPECT_TRUE(s.satirlar.isEmpty());
}

TEST_F(EtutTaramasiTest, WalkOrdersAndRangesCompareAsTheyWalk)
{
    db::Transaction tx(yil_);
    struct O {
        qint64 no;
        const char *adi, *soyadi, *sinif;
        qint64 okulNo;
    };
    const O ogrenciler[] = {
        {119, "Zeynep", "Çelik", "10-B", 7},  {120, "Çağla", "Ak", "9-A", 3},   {121, "Can", "Çetin", "9-A", 1},
        {122, "Deniz", "Cem", "11-A", 2},     {123, "Derya", "Işık", "10-A", 5}, {124, "İlker", "Dal", "9-B", 4},
        {125, "Denizhan", "Öztürk", "9-A", 6},
    };
    for (const O& o : ogrenciler) {
        ogrenci(o.no, o.okulNo, QString::fromUtf8(o.adi), QString::fromUtf8(o.soyadi), QString::fromUtf8(o.sinif));
        etut(o.no, "20261001", 5);   // everyone at level 1
    }
    tx.commit();
    struct Durum {
        TaramaSirasi sira;
        const char *bas, *bit;
        QList<qint64> beklenen;
    };
    const Durum durumlar[] = {
        {TaramaSirasi::Numara, "", "", {119, 120, 121, 122, 123, 124, 125}},
        {TaramaSirasi::Numara, "120", "122", {120, 121, 122}},    // both ends included
        {TaramaSirasi::Numara, "abc", "120", {119, 120}},         // a start that is no number is ignored
        {TaramaSirasi::Numara, "126", "", {}},                    // beyond the last
        // First names in Turkish order: Can, Çağla, Deniz, Denizhan, Derya, İlker, Zeynep.
        {TaramaSirasi::Ad, "ç", "Deniz", {120, 122}},             // a Turkish initial starts, a prefix ends
        {TaramaSirasi::Ad, "", "c", {}},                          // "Can" lies after "c"
        {TaramaSirasi::Ad, "I", "İlker", {124}},                  // I before İ
        {TaramaSirasi::Ad, "Deniz", "", {122, 125, 123, 124, 119}},
        // Surnames: Ak, Cem, Çelik, Çetin, Dal, Işık, Öztürk.
        {TaramaSirasi::Soyad, "", "çelik", {120, 122, 119}},      // ÇELİK walked, ÇETİN stops
        {TaramaSirasi::Soyad, "Ç", "D", {119, 121}},
        // Classes, then school number: 10-A, 10-B, 11-A, 9-A (1, 3, 6), 9-B.
        {TaramaSirasi::Sinif, "9-A", "9-A", {121, 120, 125}},
        {TaramaSirasi::Sinif, "", "10-b", {123, 119}},
    };
    for (const Durum& d : durumlar) {
        EtutTaramaIstegi istek;
        istek.sira = d.sira;
        istek.baslangic = QString::fromUtf8(d.bas);
        istek.bitis = QString::fromUtf8(d.bit);
        const EtutTaramaSonucu s = tara(istek, kBantlar);
        EXPECT_TRUE(s.tarandi);
        EXPECT_EQ(numaralar(s), d.beklenen) << int(d.sira) << " " << d.bas << ".." << d.bit;
    }
}

}  // namespace
