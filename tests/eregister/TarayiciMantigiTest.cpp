/*
 * Checks the logic that decides when a browser page is ready, the reading of numbers and rows from
 * table cells, and the building of script calls from values. The page wait has no clock of its
 * own: each test feeds it events and ready states with invented times, then asks for its status at
 * a given time, so no test really waits. The other tests compare plain return values.
 */
#include "eregister/web/BetikMetni.h"
#include "eregister/web/SayfaBekleme.h"
#include "eregister/web/TabloSatiri.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using eregister::SayfaBekleme;
using Sonuc = SayfaBekleme::Sonuc;
using Tur = SayfaBekleme::Tur;

namespace {
// The limit counts from the start time given to the constructor, in the unit of the times the
// tests pass.
constexpr int kSinir = 5000;
constexpr int kSessiz = 300;
}  // namespace

TEST(SayfaBekleme, OpeningAnAddressEndsOnlyWithTheNewDocumentComplete)
{
    SayfaBekleme b(Tur::Gezinti, 0, kSinir, kSessiz, false);
    b.hazirlikDurumu(QStringLiteral("complete"), 10);   // still the old document
    EXPECT_EQ(b.durum(1000), Sonuc::Suruyor);
    b.gezintiIstendi(1000);
    b.yuklemeBasladi();
    b.hazirlikDurumu(QStringLiteral("complete"), 1100);   // read while loading: does not count
    EXPECT_EQ(b.durum(1100), Sonuc::Suruyor);
    // The end of the load is not enough, because the "complete" read during it was dropped. A
    // fresh "complete" must follow, and "interactive" does not count.
    b.yuklemeBitti();
    EXPECT_EQ(b.durum(1200), Sonuc::Suruyor);
    b.hazirlikDurumu(QStringLiteral("interactive"), 1200);
    EXPECT_EQ(b.durum(1250), Sonuc::Suruyor);
    b.hazirlikDurumu(QStringLiteral("complete"), 1300);
    EXPECT_EQ(b.durum(1300), Sonuc::Bitti);
}

TEST(SayfaBekleme, AnActionWithoutNavigationEndsAfterTheQuietPeriod)
{
    SayfaBekleme b(Tur::Eylem, 0, kSinir, kSessiz, false);
    b.hazirlikDurumu(QStringLiteral("complete"), 50);
    EXPECT_EQ(b.durum(100), Sonuc::Suruyor);
    // The quiet period is over at exactly 300, not one step later.
    EXPECT_EQ(b.durum(kSessiz), Sonuc::Bitti);
}

TEST(SayfaBekleme, AnActionThatNavigatesWaitsForTheLoad)
{
    SayfaBekleme b(Tur::Eylem, 0, kSinir, kSessiz, false);
    b.hazirlikDurumu(QStringLiteral("complete"), 20);
    // Falls inside the quiet period, so the wait may no longer end at 300.
    b.gezintiIstendi(250);
    b.hazirlikDurumu(QStringLiteral("complete"), 260);   // the old document, before the load started
    EXPECT_EQ(b.durum(400), Sonuc::Suruyor);
    b.yuklemeBasladi();
    EXPECT_EQ(b.durum(2000), Sonuc::Suruyor);   // a slow page, past the quiet period
    b.yuklemeBitti();
    b.hazirlikDurumu(QStringLiteral("complete"), 2100);
    EXPECT_EQ(b.durum(2100), Sonuc::Bitti);
}

TEST(SayfaBekleme, ANavigationThatNeverLoadsStopsHoldingTheWait)
{
    SayfaBekleme b(Tur::Eylem, 0, kSinir, kSessiz, false);
    // No load follows this request, so the quiet period runs from 100: at 350 only 250 have
    // passed, at 450 it is over.
    b.gezintiIstendi(100);
    b.hazirlikDurumu(QStringLiteral("complete"), 200);
    EXPECT_EQ(b.durum(350), Sonuc::Suruyor);
    b.hazirlikDurumu(QStringLiteral("complete"), 450);
    EXPECT_EQ(b.durum(450), Sonuc::Bitti);
}

TEST(SayfaBekleme, IdleWaitTimeLimitAndCancel)
{
    {
        SayfaBekleme b(Tur::Bosta, 0, kSinir, kSessiz, true);
        b.hazirlikDurumu(QStringLiteral("complete"), 10);
        EXPECT_EQ(b.durum(10), Sonuc::Suruyor);   // still loading
        b.yuklemeBitti();
        b.hazirlikDurumu(QStringLiteral("complete"), 20);
        // An idle wait needs no quiet period; it ends at 20, long before 300.
        EXPECT_EQ(b.durum(20), Sonuc::Bitti);
    }
    {
        SayfaBekleme b(Tur::Gezinti, 1000, kSinir, kSessiz, false);
        // Started at 1000, the wait still runs at 5999 and times out at 6000.
        EXPECT_EQ(b.durum(1000 + kSinir - 1), Sonuc::Suruyor);
        EXPECT_EQ(b.durum(1000 + kSinir), Sonuc::SureDoldu);
    }
    {
        SayfaBekleme b(Tur::Gezinti, 0, kSinir, kSessiz, true);
        b.iptalEt();
        EXPECT_EQ(b.durum(1), Sonuc::Iptal);
    }
}

TEST(TabloSatiri, NumbersAsTheTableReaderTakesThem)
{
    // Reading stops at the first character that cannot belong to the number, so "1,5" gives 1.
    // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -7.5 becomes -8. A number
    // too large for qint32 gives 0, like text without digits.
    const struct {
        const char* metin;
        qint32 sayi;
    } durumlar[] = {{"12a", 12}, {"  42", 42}, {"2.5", 2}, {"3.5", 4}, {"-7.5", -8}, {"", 0}, {"abc", 0},
                    {".", 0},    {"1,5", 1},   {"99999999999", 0}};
    for (const auto& d : durumlar) EXPECT_EQ(eregister::BastakiTamSayi(QString::fromUtf8(d.metin)), d.sayi) << d.metin;

    // The zero ends the list, so the 7 is dropped; order and duplicates are kept.
    EXPECT_EQ(eregister::KolonListesi(QStringLiteral("2,4,4,3,1,0,7")), (QList<int>{2, 4, 4, 3, 1}));
    const eregister::TabloSatiri s = eregister::TabloSatiriKur({"Ali", "5-A", "5-A", "12a", "1"});
    EXPECT_EQ(s.alan2, QStringLiteral("5-A"));
    EXPECT_EQ(s.sayi, 12);
    // A short row leaves the remaining fields empty.
    EXPECT_EQ(eregister::TabloSatiriKur({"x"}).alan5, QString());
}

TEST(BetikMetni, ValuesStayValues)
{
    const QString tuzak = QStringLiteral("a'b\"c\\d</script><x>\u2028y\u2029z\nSon");
    const QString json = eregister::BetikArgumanlari({tuzak, 5, true});
    // Older JavaScript treats these two separators as line ends inside a string, and a raw "<"
    // could close a script element.
    EXPECT_FALSE(json.contains(QChar(0x2028)));
    EXPECT_FALSE(json.contains(QChar(0x2029)));
    EXPECT_FALSE(json.contains(u'<'));
    EXPECT_FALSE(json.contains(u'\n'));
    // Read back as JSON it is the same values.
    const QJsonArray geri = QJsonDocument::fromJson(json.toUtf8()).array();
    ASSERT_EQ(geri.size(), 3);
    EXPECT_EQ(geri.at(0).toString(), tuzak);
    EXPECT_EQ(geri.at(1).toInt(), 5);
    EXPECT_EQ(eregister::BetikCagrisi(QStringLiteral("k"), "islem", {QStringLiteral("x")}),
              QStringLiteral("k.islem.apply(null, [\"x\"])"));
}
