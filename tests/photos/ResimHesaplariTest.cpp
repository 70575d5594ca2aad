// The capture's picture arithmetic: the fit into the frame, the crop
// rectangle of a selection on the shown picture, a second crop cut from the
// full picture, the crop preview's size and the brightness/contrast steps.

#include "photos/FotografTarama.h"
#include "photos/ResimHesaplari.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace photos;

struct UydurmaDurumu {
    const char* ad;
    QSize resim;
    double oran;
    QSize boyut;
};

TEST(ResimHesaplari, UydurmaOraniVeBoyut)
{
    const QSize f = kCerceve;  // 394 x 436
    const UydurmaDurumu durumlar[] = {
        {"kucuk resim buyutulmez", QSize(200, 300), 1.0, QSize(200, 300)},
        {"tam cerceve", f, 1.0, f},
        {"iki kat genis uc kat uzun", QSize(2 * f.width(), 3 * f.height()), 1.0 / 3, QSize(263, 436)},
        {"yalniz genis", QSize(788, 200), 0.5, QSize(394, 100)},
        {"yalniz uzun", QSize(100, 872), 0.5, QSize(50, 436)},
        // 394 * 1.5 / ... : a half pixel rounds to the even neighbour.
        {"yarim piksel cifte", QSize(5, 872), 0.5, QSize(2, 436)},
        {"yarim piksel cifte yukari", QSize(7, 872), 0.5, QSize(4, 436)},
    };
    for (const UydurmaDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const double r = UydurmaOrani(d.resim, f);
        EXPECT_NEAR(r, d.oran, 1e-12);
        EXPECT_EQ(UydurulmusBoyut(d.resim, r), d.boyut);
    }
}

struct KirpmaDurumu {
    const char* ad;
    QPointF a, b;
    QSize tam;
    QSizeF gosterilen;
    QRect beklenen;
};

TEST(ResimHesaplari, KirpmaAlani)
{
    const KirpmaDurumu durumlar[] = {
        {"olcek bir", {10, 20}, {110, 220}, QSize(394, 436), QSizeF(394, 436), QRect(10, 20, 100, 200)},
        {"ters surukleme ayni alan", {110, 220}, {10, 20}, QSize(394, 436), QSizeF(394, 436), QRect(10, 20, 100, 200)},
        {"capraz surukleme ayni alan", {110, 20}, {10, 220}, QSize(394, 436), QSizeF(394, 436),
         QRect(10, 20, 100, 200)},
        {"uc kat kucultulmus", {10, 20}, {110, 220}, QSize(1182, 1308), QSizeF(394, 436), QRect(30, 60, 300, 600)},
        // s = min(788/263, 1308/436) = min(2.996.., 3) : the smaller factor.
        {"kenarlarin kucuk orani", {100, 100}, {200, 200}, QSize(788, 1308), QSizeF(263, 436),
         QRect(300, 300, 300, 300)},
        // 0.5 * 5 = 2.5 -> 2, 1.5 * 5 = 7.5 -> 8 (halves to even).
        {"yarimlar cifte", {0.5, 1.5}, {2.5, 3.5}, QSize(50, 50), QSizeF(10, 10), QRect(2, 8, 10, 10)},
        {"bos secim", {40, 40}, {40, 90}, QSize(394, 436), QSizeF(394, 436), QRect()},
        {"kenari asan yuvarlama kirpilir", {0, 0}, {393.9, 435.9}, QSize(394, 436), QSizeF(394, 436),
         QRect(0, 0, 394, 436)},
    };
    for (const KirpmaDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(KirpmaAlani(d.a, d.b, d.tam, d.gosterilen), d.beklenen);
    }
}

TEST(ResimHesaplari, OnizlemeBoyutuKesilir)
{
    EXPECT_EQ(OnizlemeBoyutu(QSize(50, 60)), QSize(50, 60));
    EXPECT_EQ(OnizlemeBoyutu(QSize(300, 111)), QSize(101, 37));  // 111 * 101/300 = 37.37
    EXPECT_EQ(OnizlemeBoyutu(QSize(100, 333)), QSize(33, 111));  // 100 * 111/333 = 33.3
    EXPECT_EQ(OnizlemeBoyutu(QSize()), QSize());
}

TEST(ResimHesaplari, ParlaklikVeKontrast)
{
    QImage r(2, 1, QImage::Format_RGB32);
    r.setPixel(0, 0, qRgb(100, 128, 200));
    r.setPixel(1, 0, qRgb(0, 255, 60));
    EXPECT_EQ(ParlaklikKontrast(r, 0, 0), r);
    const QImage parlak = ParlaklikKontrast(r, 100, 0);
    EXPECT_EQ(parlak.pixel(0, 0), qRgb(228, 255, 255));
    EXPECT_EQ(ParlaklikKontrast(r, -100, 0).pixel(1, 0), qRgb(0, 128, 0));
    // -100 contrast: everything middle grey; +100: everything to an end.
    EXPECT_EQ(ParlaklikKontrast(r, 0, -100).pixel(0, 0), qRgb(128, 128, 128));
    EXPECT_EQ(ParlaklikKontrast(r, 0, 100).pixel(0, 0), qRgb(0, 255, 255));
    // The order matters: brighten then stretch is not stretch then brighten.
    EXPECT_NE(ParlaklikKontrast(r, 40, 50, false), ParlaklikKontrast(r, 40, 50, true));
}

// A picture with a different colour in each quadrant of its full size.
QImage DortRenk(QSize s)
{
    QImage r(s, QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            r.setPixel(x, y, x < s.width() / 2 ? (y < s.height() / 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                               : (y < s.height() / 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
    return r;
}

TEST(FotografTarama, YuklemeUydururVeIkinciKirpmaTamResimden)
{
    QTemporaryDir d;
    const QString yol = d.filePath(QStringLiteral("resim.png"));
    // 2 x wide, 3 x tall: shown at a third, crops at three times the selection.
    ASSERT_TRUE(DortRenk(QSize(788, 1308)).save(yol, "PNG"));
    QString calisma;
    {
        FotografTarama t;
        ASSERT_TRUE(t.dosyaYukle(yol));
        calisma = t.calismaDosyasi();
        EXPECT_TRUE(QFileInfo::exists(calisma));
        EXPECT_EQ(t.tam().size(), QSize(788, 1308));
        EXPECT_EQ(t.gosterilen().size(), QSize(263, 436));

        // First crop: the top-left quadrant.
        const QImage& ilk = t.kes(QPointF(10, 10), QPointF(60, 110), 0, 0);
        EXPECT_EQ(ilk.size(), QSize(150, 300));
        EXPECT_EQ(ilk.pixel(0, 0), qRgb(255, 0, 0));
        // Second crop lies outside the first: it must come from the full picture.
        const QImage ikinci = t.kes(QPointF(240, 400), QPointF(200, 300), 0, 0);
        EXPECT_EQ(ikinci.size(), QSize(120, 300));
        EXPECT_EQ(ikinci.pixel(5, 5), qRgb(255, 255, 0));
        // A brightened crop keeps its size; an empty selection keeps the whole picture.
        EXPECT_EQ(t.kes(QPointF(10, 10), QPointF(60, 110), 50, 0).pixel(0, 0), qRgb(255, 64, 64));
        EXPECT_EQ(t.kes(QPointF(10, 10), QPointF(10, 10), 0, 0).size(), QSize(788, 1308));
    }
    EXPECT_FALSE(QFileInfo::exists(calisma)) << "scratch files go with the screen";
}

TEST(FotografTarama, SurguAdimiYuklenenResimdenBaslar)
{
    QTemporaryDir d;
    const QString yol = d.filePath(QStringLiteral("gri.png"));
    QImage gri(40, 40, QImage::Format_RGB32);
    gri.fill(qRgb(100, 100, 100));
    ASSERT_TRUE(gri.save(yol, "PNG"));
    FotografTarama t;
    ASSERT_TRUE(t.dosyaYukle(yol));
    ASSERT_TRUE(t.ayarla(40, 0, false));
    const int bir = qRed(t.gosterilen().pixel(20, 20));
    EXPECT_GT(bir, 140);
    // The same step again does not brighten twice.
    ASSERT_TRUE(t.ayarla(40, 0, false));
    EXPECT_EQ(qRed(t.gosterilen().pixel(20, 20)), bir);
    ASSERT_TRUE(t.ayarla(0, 0, false));
    EXPECT_NEAR(qRed(t.gosterilen().pixel(20, 20)), 100, 2);
}

TEST(FotografTarama, ResimOlmayanDosyaReddedilir)
{
    QTemporaryDir d;
    const QString yol = d.filePath(QStringLiteral("bozuk.jpg"));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("bu bir resim degil");
    f.close();
    FotografTarama t;
    EXPECT_FALSE(t.dosyaYukle(yol));
    EXPECT_FALSE(t.yuklu());
    EXPECT_TRUE(t.gosterilen().isNull());
    EXPECT_FALSE(t.dosyaYukle(d.filePath(QStringLiteral("yok.jpg"))));
}

}  // namespace
