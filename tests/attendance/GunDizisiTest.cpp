/*
 * Checks the text that holds one attendance code per day of the school year, and the totals
 * counted from it. GunDizisi works on a copy of fixed length, while GunKodu reads the stored text
 * directly, and the two differ only past the end of the copy. The counting tests run such texts
 * through a rule that decides which letters count, then check the sums and their printed form. The
 * last test covers which dates belong to a school year.
 */
#include "attendance/GunDizisi.h"
#include "core/Tarih.h"

#include <gtest/gtest.h>

using namespace attendance;

namespace {

// Builds a blank text with codes at the given places, counted from 1. A place must lie within
// uzunluk, as it is not checked here.
QString Dizi(int uzunluk, std::initializer_list<std::pair<int, QChar>> kodlar)
{
    QString s(uzunluk, u' ');
    for (const auto& [sira, c] : kodlar)
        s[sira - 1] = c;
    return s;
}

}  // namespace

TEST(GunDizisi, UzunluklarVeSiralar)
{
    struct Durum {
        const char* ad;
        QString saklanan;
        int sira;
        QString kod;
    };
    const QList<Durum> durumlar = {
        {"bos (Null)", QString(), 1, ""},
        {"372, son slot", Dizi(372, {{372, u'D'}}), 372, "D"},
        {"372, 373 okunur bos", Dizi(372, {{372, u'D'}}), 373, ""},
        {"374", Dizi(374, {{125, u'r'}}), 125, "r"},
        {"uzun, 374 icinde", Dizi(400, {{374, u'e'}, {390, u'D'}}), 374, "e"},
        {"İ tek karakter", Dizi(374, {{1, u'İ'}, {2, u'ı'}}), 2, "ı"},
        {"kisa metin, sonrasi bos", QStringLiteral("dd"), 3, ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // A null text stands for an empty database field and goes through the default constructor.
        const GunDizisi g = d.saklanan.isNull() ? GunDizisi() : GunDizisi(d.saklanan);
        // The copy has the same length whether the stored text had 0, 2, 372 or 400 characters.
        EXPECT_EQ(g.metin().size(), kTamponUzunlugu);
        EXPECT_EQ(g.kod(d.sira), d.kod);
        EXPECT_EQ(GunKodu(d.saklanan, d.sira), d.kod);
        // Past the end of the copy and outside 1..n read as nothing.
        EXPECT_EQ(g.kod(0), "");
        EXPECT_EQ(g.kod(375), "");
    }
    // The copy cuts a longer text after 374; the stored text is read as it is.
    EXPECT_EQ(GunKodu(Dizi(400, {{390, u'D'}}), 390), "D");
    EXPECT_EQ(GunDizisi(Dizi(400, {{390, u'D'}})).kod(390), "");
}

TEST(GunDizisi, YazmaUzunluguDegistirmez)
{
    // A text of 372 is filled up to 374, which is why place 374 can be written below while 375 is
    // refused.
    GunDizisi g(Dizi(372, {}));
    // Each month takes 31 places starting with September, so 1 January is 4 × 31 + 1 = 125 and 31
    // August is 12 × 31 = 372.
    EXPECT_TRUE(g.yaz(core::GunSirasi(1, 1), QStringLiteral("İ")));
    EXPECT_TRUE(g.yaz(core::GunSirasi(8, 31), QStringLiteral(" dX ")));  // first character after trimming
    EXPECT_TRUE(g.yaz(374, QStringLiteral("e")));
    EXPECT_FALSE(g.yaz(375, QStringLiteral("e")));
    EXPECT_FALSE(g.yaz(0, QStringLiteral("e")));
    EXPECT_EQ(g.metin().size(), 374);
    EXPECT_EQ(g.kod(125), "İ");
    EXPECT_EQ(g.kod(372), "d");
    EXPECT_TRUE(g.yaz(125, QString()));  // an empty cell is one blank
    EXPECT_EQ(g.metin().at(124), u' ');
    // An end beyond the text is cut off at 374. This removes the codes at 372 and 374, the last
    // ones left.
    g.temizle(370, 400);
    EXPECT_EQ(g.metin(), QString(374, u' '));
}

TEST(DevamsizlikSayimi, KodlarVeKurallar)
{
    struct Durum {
        const char* ad;
        QStringList diziler;
        SayimKurali kural;
        DevamsizlikToplamlari beklenen;
    };
    // Starts from zero totals, so a case names only the sums it expects to change, and any other
    // sum that moves makes it fail.
    auto T = [](auto ayarla) {
        DevamsizlikToplamlari t;
        ayarla(t);
        return t;
    };
    const QString sabahD = Dizi(374, {{10, u'd'}});
    const QList<Durum> durumlar = {
        {"bos 372", {QString(372, u' ')}, kGunSayimi, {}},
        {"sabah d + ogle d = 1.0", {sabahD, sabahD}, kGunSayimi, T([](auto& t) { t.Devamsiz = 1.0; })},
        {"tek d = 0.5", {sabahD, QString()}, kGunSayimi, T([](auto& t) { t.Devamsiz = 0.5; })},
        {"tam gun D 1, d 0.5", {Dizi(372, {{1, u'D'}, {2, u'd'}})}, kGunSayimi,
         T([](auto& t) { t.Devamsiz = 1.5; })},
        {"Y y X sayilmaz", {Dizi(372, {{1, u'Y'}, {2, u'y'}, {31, u'X'}, {3, u'?'}})}, kGunSayimi, {}},
        {"I ı sayilir (gun)", {Dizi(372, {{1, u'I'}, {2, u'ı'}, {3, u'İ'}, {4, u'i'}})}, kGunSayimi,
         T([](auto& t) { t.Izinli = 3.0; })},
        {"I ı sayilir (ogrenci yili)", {Dizi(372, {{1, u'I'}, {2, u'ı'}})}, kOgrenciYilSayimi,
         T([](auto& t) { t.Izinli = 1.5; })},
        {"I ı sayilmaz (form, toplu)", {Dizi(372, {{1, u'I'}, {2, u'ı'}, {3, u'İ'}})}, kFormSayimi,
         T([](auto& t) { t.Izinli = 1.0; })},
        {"G ve g birer gec", {Dizi(372, {{1, u'G'}, {2, u'g'}, {3, u'g'}})}, kGunSayimi,
         T([](auto& t) { t.Gec = 3; })},
        {"her tur kendi toplamina",
         {Dizi(372, {{1, u'R'}, {2, u'r'}, {3, u'N'}, {4, u'n'}, {5, u'C'}, {6, u'c'}, {7, u'S'}, {8, u's'},
                     {9, u'F'}, {10, u'f'}, {11, u'M'}, {12, u'm'}, {13, u'E'}, {14, u'e'}})},
         kFormSayimi, T([](auto& t) {
             // Each pair of capital and small letter gives 1 + 0.5 in its own total.
             t.Raporlu = t.Nobetci = t.Cezali = t.Sevkli = t.Faaliyet = t.Mazeret = t.Evci = 1.5;
         })},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(Devamsizliklari_Topla(d.diziler, d.kural), d.beklenen);
    }
}

TEST(DevamsizlikSayimi, ToplamlarVeBicimler)
{
    // Only R and E: nothing unexcused.
    const DevamsizlikToplamlari re = Devamsizliklari_Topla({Dizi(372, {{1, u'R'}, {2, u'E'}, {3, u'd'}, {4, u'G'}})},
                                                           kGunSayimi);
    // R and E give 2.0 excused, d gives 0.5 unexcused, and G adds 1 late. The late counts only in
    // OnAlanToplami, hence 3.5 there against 2.5 in the other two totals.
    EXPECT_EQ(ToplamMetni(re.Ozursuz()), "0.5");
    EXPECT_EQ(ToplamMetni(re.Ozurlu()), "2.0");
    EXPECT_EQ(ToplamMetni(re.ToplamDevamsizlik()), "2.5");
    EXPECT_EQ(ToplamMetni(re.OnAlanToplami()), "3.5");
    EXPECT_EQ(ToplamMetni(re.GecsizToplam()), "2.5");
    EXPECT_EQ(ToplamMetni(0), "0.0");
    // The rule also sets the form of the late count: with one decimal or as a whole number.
    EXPECT_EQ(GecMetni(1, kGunSayimi), "1.0");
    EXPECT_EQ(GecMetni(1, kOgrenciYilSayimi), "1");
    // A year of lates does not wrap a small counter.
    DevamsizlikToplamlari t;
    const QString hepsiG(374, u'G');
    for (int i = 0; i < 200; ++i)
        DevamsizliklariEkle(t, hepsiG, true);
    // 200 × 374 lates, more than 16 bits can hold; the calls add to t and do not restart it.
    EXPECT_EQ(t.Gec, 74800);
}

// The school year runs from 1 September to 31 August, both days included. A year that is neither
// of the two gives the first message; a fitting year with a month outside gives the second.
TEST(DevamTarihi, OkulYiliDisindakiTarihler)
{
    const QString yil = QStringLiteral("2026-2027");
    EXPECT_EQ(OkulYiliTarihHatasi(QDate(2026, 9, 1), yil), "");
    EXPECT_EQ(OkulYiliTarihHatasi(QDate(2027, 8, 31), yil), "");
    EXPECT_EQ(OkulYiliTarihHatasi(QDate(2025, 10, 1), yil),
              "Eğitim Yilı ile Devamsızlığın Kaydedileceği Yıl Aynı Değil");
    const QString ay = "Devamsızlığı Kaydetmek İstediğiniz Ayı Eylül 2026 ile Ağustos 2027 Ayları Arasında Seçiniz ..";
    EXPECT_EQ(OkulYiliTarihHatasi(QDate(2026, 8, 31), yil), ay);
    EXPECT_EQ(OkulYiliTarihHatasi(QDate(2027, 9, 1), yil), ay);
    // An invalid date has no matching year, so it gets the year message.
    EXPECT_EQ(OkulYiliTarihHatasi(QDate(), yil), "Eğitim Yilı ile Devamsızlığın Kaydedileceği Yıl Aynı Değil");
}
