// Payroll totals at the size of a large school: over 1,000, 2,000 and 5,000
// rows of whole and quarter amounts (totals of millions), every total a
// payroll prints — the new-regulation totals row and accrual sentence, the
// aid payroll's page totals, running totals and closing sentence — is the
// sum of the amounts its rows print, to the kuruş.

#include "core/Degerler.h"
#include "core/Oturum.h"
#include "core/Para.h"
#include "payroll/OgrenciBordrosu.h"
#include "payroll/OgrenciBordrosuRaporu.h"
#include "payroll/YeniBordro.h"
#include "payroll/YeniBordroRaporu.h"
#include "platform/grid/Grid.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/SayfaMetinleri.h"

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
