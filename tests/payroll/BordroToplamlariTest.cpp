// Payroll totals at the size of a large school: over 1,000, 2,000 and 5,000
// rows of whole and quarter amounts (totals of millions), every total a
// payroll prints — the new-regulation totals row and accrual sentence, the
// aid payroll's page totals, running totals and closing sentence — is the
// sum of the amounts its rows print, to the kuruş. The totals line of those
// millions keeps its texts as far from its rules as the rows keep theirs.

#include "core/Degerler.h"
#include "core/Oturum.h"
#include "core/Para.h"
#include "payroll/OgrenciBordrosu.h"
#include "payroll/OgrenciBordrosuRaporu.h"
#include "payroll/YeniBordro.h"
#include "payroll/YeniBordroRaporu.h"
#include "platform/grid/Grid.h"
#include "platform/report/TextMeasurer.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/SayfaMetinleri.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace payroll;
using documentstest::Metinler;

// A printed amount ("5.105.000,25", "-12,30", "") in whole kuruş, read from
// its digits alone.
qint64 Kurusu(const QString& basilan)
{
    if (basilan.trimmed().isEmpty()) return 0;
    static const QRegularExpression bicim(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d\\d$"));
    EXPECT_TRUE(bicim.match(basilan).hasMatch()) << qPrintable(basilan);
    QString rakamlar = basilan;
    rakamlar.remove(u'.').remove(u',');
    return rakamlar.toLongLong();
}

qint64 Toplam(const QStringList& basilanlar)
{
    qint64 t = 0;
    for (const QString& b : basilanlar) t += Kurusu(b);
    return t;
}

// The amount a sentence states before "TL".
QString CumledekiTutar(const QString& cumle)
{
    static const QRegularExpression tutar(QStringLiteral("(-?[\\d.]+,\\d\\d) TL"));
    return tutar.match(cumle).captured(1);
}

// Whole and quarter amounts of a few thousand lira.
double Tutar(int i, int carpan) { return 1000 + (i * carpan) % 9000 + 0.25 * (i % 4); }

// The room a one-line text of a ruled table keeps from the rules around its
// box, as the engine sets it: above, from the rule over it to the marks of
// capitals (İ Ö Ü); below, from the descenders (ğ ş ç) to the rule under
// it; beside, from its line's ends to the upright rules of its row.
struct Oda {
    double ust = 1e9, alt = 1e9, sol = 1e9, sag = 1e9;
};

Oda KurallardanOda(const rpt::page::Page& p, const rpt::page::Text& t)
{
    struct Kural {
        QLineF l;
        double w;
    };
    std::vector<Kural> kurallar;
    for (const auto& item : p.items)
        if (const auto* k = std::get_if<rpt::page::Text>(&item)) {
            const QRectF b = k->box;
            const double w = k->borders.width;
            if (k->borders.top) kurallar.push_back({{b.topLeft(), b.topRight()}, w});
            if (k->borders.bottom) kurallar.push_back({{b.bottomLeft(), b.bottomRight()}, w});
            if (k->borders.left) kurallar.push_back({{b.topLeft(), b.bottomLeft()}, w});
            if (k->borders.right) kurallar.push_back({{b.topRight(), b.bottomRight()}, w});
        } else if (const auto* l = std::get_if<rpt::page::Line>(&item)) {
            kurallar.push_back({{l->a, l->b}, l->width});
        }
    const QFontMetricsF fm(rpt::qfontFor(t.font));
    const double taban = t.box.top() + rpt::TextMeasurer::firstBaseline(t.font, 1, 0, t.box.height());
    const double ust = taban + fm.tightBoundingRect(QStringLiteral("İÖÜ")).top();
    const double alt = taban + fm.tightBoundingRect(QStringLiteral("ğşç")).bottom();
    const double genislik = rpt::TextMeasurer::width(t.font, t.lines.first());
    const double icerisi = t.box.width() - t.padLeft - t.padRight;
    double sol = t.box.left() + t.padLeft;
    if (t.align == rpt::HAlign::Center) sol += (icerisi - genislik) / 2;
    else if (t.align == rpt::HAlign::Right) sol += icerisi - genislik;
    const double sag = sol + genislik;
    Oda o;
    for (const Kural& k : kurallar) {
        const double x0 = std::min(k.l.x1(), k.l.x2()), x1 = std::max(k.l.x1(), k.l.x2());
        const double y0 = std::min(k.l.y1(), k.l.y2()), y1 = std::max(k.l.y1(), k.l.y2());
        if (y1 - y0 < 0.5 && x0 < sag && x1 > sol) {  // level, over or under the letters
            if (y0 <= ust) o.ust = std::min(o.ust, ust - (y0 + k.w / 2));
            else if (y0 >= alt) o.alt = std::min(o.alt, y0 - k.w / 2 - alt);
        } else if (x1 - x0 < 0.5 && y0 < taban && y1 > taban) {  // upright, beside the line
            if (x0 <= sol) o.sol = std::min(o.sol, sol - (x0 + k.w / 2));
            else if (x0 >= sag) o.sag = std::min(o.sag, x0 - k.w / 2 - sag);
        }
    }
    return o;
}

class BordroToplamlariTest : public documentstest::BelgeFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        core::oturum().OkulIsmi = QStringLiteral("Cumhuriyet Anadolu Lisesi");
    }
    static QStringList hepsi(const rpt::Document& d, const QString& ad)
    {
        QStringList l;
        for (int p = 0; p < d.count(); ++p) l << Metinler(d.page(p), ad);
        return l;
    }
};

TEST_P(BordroToplamlariTest, YeniBordroninToplamlariSatirlarinToplami)
{
    const int n = GetParam();
    grid::Grid g, t;
    YeniBordroIzgarasiKur(g);
    ToplamIzgarasiKur(t);
    for (int i = 0; i < n; ++i) {
        const std::array<double, 6> giderler{Tutar(i, 7919), i % 3 == 0 ? Tutar(i, 104729) : 0,
                                             i % 4 == 0 ? 12500.75 : 0,  i % 2 == 0 ? 3340.5 : 0,
                                             i % 5 == 0 ? 875.25 : 0,   i % 11 == 0 ? 45.0 : 0};
        ASSERT_TRUE(YeniSatirEkle(g, {QString::number(100 + i), "Ayşe", "Yılmaz", "9-A", giderler}, "0.006", "0.001"));
    }
    for (int r = 13; r <= n; r += 13) g.setText(r, kYSec, "0");
    ToplamlariHesapla(g, t);

    auto r = rpt::make<YeniBordroRaporu>(g, t, YeniBordroEkrani{"Kasım 2026", "Ali Veli", "Memur", "Ayşe Demir", ""});
    r->run();
    const rpt::Document& d = r->pages();
    ASSERT_GT(d.count(), 0) << qPrintable(r->lastError());
    const char* satirlar[] = {"txtharclik",   "txtogrenimharci", "txtburs",  "txtbeslenmegideri",
                              "txtkitapkirtasiye", "txtdiger",  "txttahakkuk", "txtdamga",
                              "txtdiger2",    "txtkesintiler",   "txtodenecek"};
    for (int k = kYIlkTutar; k <= kYSonTutar; ++k) {
        const QString ad = QString::fromLatin1(satirlar[k - kYIlkTutar]);
        const QStringList basilanlar = hepsi(d, ad);
        ASSERT_EQ(basilanlar.size(), n - n / 13) << ad.toStdString();
        const qint64 beklenen = Toplam(basilanlar);
        ASSERT_GT(beklenen, 0) << ad.toStdString();
        EXPECT_EQ(Kurusu(core::ParaMetni(core::N_TVAL(t.value(1, k)))), beklenen) << ad.toStdString() << " on screen";
        const QStringList toplam = hepsi(d, QStringLiteral("FLD_%1").arg(k - kYIlkTutar + 1));
        ASSERT_EQ(toplam.size(), 1) << ad.toStdString();
        EXPECT_EQ(Kurusu(toplam.first()), beklenen) << ad.toStdString() << " printed";
    }
    const QStringList cumle = hepsi(d, "txtaciklama");
    ASSERT_EQ(cumle.size(), 1);
    EXPECT_EQ(Kurusu(CumledekiTutar(cumle.first())), Toplam(hepsi(d, "txttahakkuk"))) << qPrintable(cumle.first());
    EXPECT_EQ(Kurusu(CumledekiTutar(cumle.first())), Kurusu(hepsi(d, "FLD_7").value(0)));

    // Every text of the totals line keeps at least the room from the rules
    // that the rows' texts keep: those of the last page and of the full
    // page before it.
    Oda satirOdasi, toplamOdasi;
    int toplamSayisi = 0;
    ASSERT_GE(d.count(), 2);
    for (int sayfa = d.count() - 2; sayfa < d.count(); ++sayfa)
        for (const auto& item : d.page(sayfa).items) {
            const auto* m = std::get_if<rpt::page::Text>(&item);
            if (!m || m->lines.join(QString()).trimmed().isEmpty()) continue;
            const bool toplamda = m->name.startsWith(QStringLiteral("FLD_")) || m->name == QStringLiteral("Field32");
            const bool satirda = std::find_if(std::begin(satirlar), std::end(satirlar), [&](const char* a) {
                                     return m->name == QLatin1String(a);
                                 }) != std::end(satirlar) ||
                                 m->name == QStringLiteral("txtadisoyadi") || m->name == QStringLiteral("txtSira");
            if (!toplamda && !satirda) continue;
            const Oda o = KurallardanOda(d.page(sayfa), *m);
            Oda& hangi = toplamda ? toplamOdasi : satirOdasi;
            hangi = {std::min(hangi.ust, o.ust), std::min(hangi.alt, o.alt), std::min(hangi.sol, o.sol),
                     std::min(hangi.sag, o.sag)};
            toplamSayisi += toplamda;
        }
    ASSERT_EQ(toplamSayisi, 12);
    // Across and along the line: a row is taller than the totals line, so
    // its texts keep more room below; the nearer rule counts.
    const auto yukari = [](const Oda& o) { return std::min(o.ust, o.alt); };
    const auto yana = [](const Oda& o) { return std::min(o.sol, o.sag); };
    EXPECT_GE(yukari(toplamOdasi), yukari(satirOdasi) - 0.5) << "over or under the totals line's texts";
    EXPECT_GE(yana(toplamOdasi), yana(satirOdasi) - 0.5) << "beside the totals line's texts";
}

TEST_P(BordroToplamlariTest, YardimBordrosununToplamlariSatirlarinToplami)
{
    const int n = GetParam();
    grid::Grid g;
    BordroIzgarasiKur(g);
    for (int i = 0; i < n; ++i)
        SatirEkle(g, {QString::number(100 + i), "Ayşe", "Yılmaz", "Harçlık", 3000 + Tutar(i, 7919)},
                  QStringLiteral("0.006"));
    for (int r = 13; r <= n; r += 13) g.setText(r, kSec, "0");
    SayfalariNumarala(g);

    auto r = rpt::make<OgrenciBordrosuRaporu>(g, BordroEkrani{"Kasım 2026", "Ali Veli", "Ayşe Demir", "14.12.2026"});
    r->run();
    const rpt::Document& d = r->pages();
    ASSERT_GT(d.count(), 0) << qPrintable(r->lastError());
    struct Kolon {
        const char *satir, *sayfa, *genel;
        qint64 enAz;  // the least total in kuruş: millions of lira but for the stamp duty
    } kolonlar[] = {{"txtBrut", "tpl_brut", "g_brut", 500000000},
                    {"txtDamga", "tpl_damga", "g_damga", 1},
                    {"txtElegecen", "tpl_elegecen", "g_elegecen", 500000000}};
    for (const Kolon& k : kolonlar) {
        qint64 genel = 0;
        for (int p = 0; p < d.count(); ++p) {
            const qint64 sayfa = Toplam(Metinler(d.page(p), k.satir));
            genel += sayfa;
            EXPECT_EQ(Kurusu(Metinler(d.page(p), k.sayfa).value(0)), sayfa) << k.sayfa << " page " << p + 1;
            EXPECT_EQ(Kurusu(Metinler(d.page(p), k.genel).value(0)), genel) << k.genel << " page " << p + 1;
        }
        EXPECT_EQ(hepsi(d, k.satir).size(), n - n / 13) << k.satir;
        ASSERT_GE(genel, k.enAz) << k.satir;
    }
    const QStringList cumle = hepsi(d, "txt_aciklama");
    ASSERT_EQ(cumle.size(), 1);
    EXPECT_EQ(Kurusu(CumledekiTutar(cumle.first())), Toplam(hepsi(d, "txtElegecen"))) << qPrintable(cumle.first());
    const QList<BasilanSatir> l = BasilanSatirlar(g);
    EXPECT_EQ(Kurusu(core::ParaMetni(l.last().genelToplam.net)), Toplam(hepsi(d, "txtElegecen")));
}

INSTANTIATE_TEST_SUITE_P(Satirlar, BordroToplamlariTest, ::testing::Values(1000, 2000, 5000));

}  // namespace
