// The new-regulation payroll layout over grids as the screen leaves them:
// the ticked rows numbered in order over three A4 landscape pages, the money
// texts, the totals line from the totals row (empty where a total is 0),
// the sentences with the count and the accrual total, the signatories.

#include "payroll/YeniBordroRaporu.h"

#include "core/Degerler.h"
#include "core/Oturum.h"
#include "core/Para.h"
#include "payroll/YeniBordro.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/report/TextMeasurer.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/SayfaMetinleri.h"
#include "tests/platform/report/Golden.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

using namespace payroll;
using documentstest::Metinler;

class YeniBordroRaporuTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        core::oturum().OkulIsmi = QStringLiteral("Cumhuriyet Anadolu Lisesi");
        YeniBordroIzgarasiKur(g);
        ToplamIzgarasiKur(t);
        const char* adlar[] = {"Ayşe Yılmaz", "Mehmet Öztürk", "Zeynep Çelik", "İbrahim Şahin", "Gülşen Kaya"};
        for (int i = 1; i <= 34; ++i) {
            const QString ad = QString::fromUtf8(adlar[i % 5]);
            std::array<double, 6> giderler{double(100 + 10 * i), i % 3 == 0 ? 250.0 : 0, i % 4 == 0 ? 1500.0 : 0,
                                           i % 2 == 0 ? 340.0 : 0, 0, i == 7 ? 45.0 : 0};
            YeniSatirEkle(g,
                          {QString::number(1000 + i), ad.section(' ', 0, 0), ad.section(' ', 1),
                           QStringLiteral("%1-A").arg(9 + i % 4), giderler},
                          "0.006", "0.001");
        }
        // Rows 2 and 4 unticked: 32 lines remain, over three pages.
        for (int r : {2, 4}) g.setText(r, kYSec, "0");
        ToplamlariHesapla(g, t);
    }
    YeniBordroEkrani ekran() const { return {"Kasım 2026", "Ali Veli", "Memur", "Ayşe Demir", ""}; }
    static QStringList hepsi(const rpt::Document& d, const QString& ad)
    {
        QStringList l;
        // A ruled cell left empty is drawn without a text: only texts count.
        for (int p = 0; p < d.count(); ++p)
            for (const QString& m : Metinler(d.page(p), ad))
                if (!m.isEmpty()) l << m;
        return l;
    }
    grid::Grid g, t;
};

TEST_F(YeniBordroRaporuTest, TickedRowsTotalsAndSentences)
{
    auto r = rpt::make<YeniBordroRaporu>(g, t, ekran());
    EXPECT_EQ(r->name(), "arogrencibordrosu2");
    r->run();
    const rpt::Document& d = r->pages();
    ASSERT_EQ(d.count(), 3) << qPrintable(r->lastError());
    EXPECT_EQ(d.page(0).paperSize, rpt::PaperA4);
    EXPECT_EQ(d.page(0).orientation, rpt::Landscape);
    const QStringList sira = hepsi(d, "txtSira");
    ASSERT_EQ(sira.size(), 32);
    EXPECT_EQ(sira.first(), "1");
    EXPECT_EQ(sira.last(), "32");
    EXPECT_EQ(hepsi(d, "txtadisoyadi").mid(0, 3), (QStringList{"Mehmet Öztürk", "İbrahim Şahin", "Ayşe Yılmaz"}));
    // Row 3: 130 pocket money and 250 tuition; its empty cells print nothing.
    EXPECT_EQ(hepsi(d, "txtogrenimharci").first(), "250,00");
    EXPECT_EQ(hepsi(d, "txttahakkuk").at(1), "380,00");
    EXPECT_EQ(Metinler(d.page(0), "Label9"), QStringList{"ÖĞRENCİ GİDERLERİ BORDROSU"});
    EXPECT_EQ(Metinler(d.page(0), "Baslik1"), QStringList{"Cumhuriyet Anadolu Lisesi"});
    EXPECT_EQ(Metinler(d.page(0), "TXT_brdayi"), QStringList{"Kasım 2026"});
    EXPECT_EQ(Metinler(d.page(0), "Label28"), QStringList{});  // below its band: never printed
    // The page the table runs on to shows its headings again.
    for (int p = 0; p < d.count(); ++p) EXPECT_EQ(Metinler(d.page(p), "Label1"), QStringList{"S.N."}) << p;

    const QString tahakkuk = core::ParaMetni(core::N_TVAL(t.value(1, kYTahakkuk)));
    EXPECT_EQ(hepsi(d, "FLD_7"), QStringList{tahakkuk});
    EXPECT_EQ(hepsi(d, "FLD_5"), QStringList{});  // no books and stationery: an empty total
    EXPECT_EQ(hepsi(d, "txtaciklama"),
              QStringList{"Cumhuriyet Anadolu Lisesi  yatılı  Kasım 2026  ayı  32 adet öğrenci gideri olarak  " +
                          tahakkuk + " TL  tahakkuk etmiştir. Söz konusu giderin mutemet"});
    EXPECT_TRUE(hepsi(d, "txtaciklama1").first().startsWith("Ali Veli  tarafından ....."));
    EXPECT_EQ(hepsi(d, "txtmutemetunvani"), QStringList{"Memur"});
    EXPECT_EQ(hepsi(d, "txtbirimunvan"), QStringList{});  // an empty title prints empty, not dots
    EXPECT_EQ(hepsi(d, "Field21"), QStringList{QString(18, '.')});

    const QString hata = goldens::check("arogrencibordrosu2.txt", d);
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(d, &b), "");
    EXPECT_EQ(goldens::pdfToFolder(d, "KONAKLIK_PAYROLL_PDF", QStringLiteral("arogrencibordrosu2")), "");

    // A second run prints the same.
    r->restart();
    EXPECT_EQ(hepsi(r->pages(), "txtSira").size(), 32);
    EXPECT_EQ(hepsi(r->pages(), "txtaciklama"), hepsi(d, "txtaciklama"));
}

const char* const kSatirAlanlari[] = {"txtharclik", "txtogrenimharci", "txtburs",  "txtbeslenmegideri",
                                      "txtkitapkirtasiye", "txtdiger", "txttahakkuk", "txtdamga",
                                      "txtdiger2", "txtkesintiler", "txtodenecek"};

const rpt::page::Text* Kutu(const rpt::page::Page& p, const QString& ad)
{
    for (const auto& item : p.items)
        if (auto t = std::get_if<rpt::page::Text>(&item); t && t->name == ad) return t;
    return nullptr;
}

// Where the first line of a printed text stands.
double Taban(const rpt::page::Text& t)
{
    return t.box.top() + rpt::TextMeasurer::firstBaseline(t.font, t.lines.size(), t.lineHeight, t.box.height());
}

// A printed amount ("1.234,50") in whole kuruş.
qint64 Kurus(const QString& metin)
{
    QString rakamlar = metin;
    rakamlar.remove(u'.').remove(u',');
    bool ok = false;
    const qint64 k = rakamlar.toLongLong(&ok);
    EXPECT_TRUE(ok) << metin.toStdString();
    return k;
}

// The totals line of a run: its eleven amounts in the layout's size, whole,
// each the sum of what its column printed in the rows, all on the line of
// "TOPLAM"; every column's heading, rows and total on one pair of edges.
void ToplamSatiriniDenetle(const rpt::Document& d, const QString& durum)
{
    const rpt::page::Page& son = d.page(d.count() - 1);
    const rpt::page::Text* toplam = Kutu(son, "Field32");
    ASSERT_TRUE(toplam) << durum.toStdString();
    const double taban = Taban(*toplam);
    for (int i = 1; i <= 11; ++i) {
        const QString alan = QString::fromLatin1(kSatirAlanlari[i - 1]);
        qint64 satirlar = 0;
        for (int p = 0; p < d.count(); ++p)
            for (const QString& m : documentstest::Metinler(d.page(p), alan))
                if (!m.isEmpty()) satirlar += Kurus(m);
        const rpt::page::Text* t = Kutu(son, QStringLiteral("FLD_%1").arg(i));
        ASSERT_TRUE(t) << durum.toStdString() << " FLD_" << i;
        if (satirlar == 0) {
            EXPECT_TRUE(t->lines.join(QString()).isEmpty()) << durum.toStdString() << " FLD_" << i;
            continue;
        }
        ASSERT_EQ(t->lines.size(), 1) << durum.toStdString() << " FLD_" << i;
        EXPECT_EQ(Kurus(t->lines.first()), satirlar) << durum.toStdString() << " FLD_" << i;
        EXPECT_EQ(t->font.pt, 7) << durum.toStdString() << " FLD_" << i << " " << t->lines.first().toStdString();
        EXPECT_EQ(t->smallerThan, 0) << durum.toStdString() << " FLD_" << i;
        EXPECT_FALSE(t->narrowed || t->cut) << durum.toStdString() << " FLD_" << i;
        EXPECT_LE(rpt::TextMeasurer::width(t->font, t->lines.first()), t->box.width() - t->padLeft - t->padRight + 0.5)
            << durum.toStdString() << " FLD_" << i;
        EXPECT_NEAR(Taban(*t), taban, 0.5) << durum.toStdString() << " FLD_" << i << " off the line of TOPLAM";
        const rpt::page::Text* hucre = Kutu(d.page(0), alan);
        ASSERT_TRUE(hucre) << durum.toStdString() << " " << i;
        EXPECT_NEAR(hucre->box.left(), t->box.left(), 0.5) << durum.toStdString() << " " << i;
        EXPECT_NEAR(hucre->box.right(), t->box.right(), 0.5) << durum.toStdString() << " " << i;
    }
    // The headings over the amounts stand on the same edges.
    EXPECT_NEAR(Kutu(d.page(0), "Label3")->box.left(), Kutu(d.page(0), "txtharclik")->box.left(), 0.5);
    EXPECT_NEAR(Kutu(d.page(0), "Label26")->box.right(), Kutu(d.page(0), "txtodenecek")->box.right(), 0.5);
}

// Large amounts: a row's accrual total of five digits, the column's total
// of seven, wider than its column at the totals line's size. The column
// gives way, not the size of the amounts; the names keep their column.
TEST_F(YeniBordroRaporuTest, TheTotalsLinePrintsItsAmountsInOneSize)
{
    for (int r = 1; r <= g.maxRows(); ++r) {
        g.setText(r, kYSec, "1");
        for (int c = kYHarclik; c <= kYDiger; ++c) g.setText(r, c, QStringLiteral("%1").arg(12000 + r * 100.25, 0, 'f', 2));
    }
    YeniOranUygula(g, "0.006", "0.001");
    ToplamlariHesapla(g, t);
    auto r = rpt::make<YeniBordroRaporu>(g, t, ekran());
    r->run();
    const rpt::Document& d = r->pages();
    ASSERT_GE(d.count(), 2) << qPrintable(r->lastError());
    ToplamSatiriniDenetle(d, QStringLiteral("34 large rows"));
    EXPECT_NEAR(Kutu(d.page(0), "txtadisoyadi")->box.width(), 2410, 0.5);
    const QString faults = goldens::layoutFaults(QStringLiteral("arogrencibordrosu2"), d);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults);
    EXPECT_EQ(goldens::pdfToFolder(d, "KONAKLIK_PAYROLL_PDF", QStringLiteral("arogrencibordrosu2-buyuk")), "");
}

TEST_F(YeniBordroRaporuTest, NothingTickedPrintsTheFooterWithZero)
{
    for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, kYSec, "0");
    ToplamlariHesapla(g, t);
    auto r = rpt::make<YeniBordroRaporu>(g, t, ekran());
    r->run();
    ASSERT_GE(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_TRUE(hepsi(r->pages(), "txtSira").isEmpty());
    EXPECT_TRUE(hepsi(r->pages(), "FLD_11").isEmpty());
    EXPECT_EQ(hepsi(r->pages(), "txtaciklama"),
              QStringList{"Cumhuriyet Anadolu Lisesi  yatılı  Kasım 2026  ayı  0 adet öğrenci gideri olarak  0,00 TL  "
                          "tahakkuk etmiştir. Söz konusu giderin mutemet"});
}

}  // namespace

namespace {

// Payrolls of a class up to a large school's: students of doubled surnames,
// amounts of every size. Every page shows the column heads; the totals line
// prints at the layout's size on the line of "TOPLAM" and adds up the rows
// printed above it; the page check finds nothing on any page.
TEST_F(YeniBordroRaporuTest, PayrollsOfEverySizeKeepTheirTotalsLine)
{
    core::oturum().OkulIsmi = QStringLiteral("Kırıkhan Atatürk Mesleki ve Teknik Anadolu Lisesi");
    for (const int adet : {20, 220, 1000, 2000, 5000}) {
        g.setMaxRows(0);
        for (int i = 0; i < adet; ++i) {
            const bool erkek = i % 2 == 0;
            QString soyadi = studenttest::UretilenSoyadi(i);
            if (i % 7 == 0) soyadi += QStringLiteral(" Karamanoğulları");
            std::array<double, 6> giderler{450.75 + i, i % 3 == 0 ? 2250.0 : 0, i % 4 == 0 ? 12500.0 : 0,
                                           i % 2 == 0 ? 3340.5 : 0, i % 5 == 0 ? 875.25 : 0, i % 11 == 0 ? 45.0 : 0};
            YeniSatirEkle(g,
                          {QString::number(100 + i), studenttest::UretilenAdi(i, erkek), soyadi,
                           QStringLiteral("%1-%2").arg(9 + i % 4).arg(QChar(u'A' + i % 3)), giderler},
                          "0.006", "0.001");
        }
        ToplamlariHesapla(g, t);
        auto r = rpt::make<YeniBordroRaporu>(g, t, ekran());
        r->run();
        const rpt::Document& d = r->pages();
        const QString durum = QStringLiteral("%1 rows").arg(adet);
        ASSERT_GE(d.count(), 2) << qPrintable(r->lastError());
        EXPECT_EQ(hepsi(d, "txtSira").size(), adet);
        EXPECT_EQ(hepsi(d, "txtSira").last(), QString::number(adet));
        for (int p = 0; p < d.count(); ++p) EXPECT_EQ(Metinler(d.page(p), "Label1"), QStringList{"S.N."}) << p;
        ToplamSatiriniDenetle(d, durum);
        const QString faults = goldens::layoutFaults(QStringLiteral("arogrencibordrosu2"), d);
        EXPECT_TRUE(faults.isEmpty()) << adet << ":\n" << qPrintable(faults);
        if (adet == 5000 && qEnvironmentVariableIsSet("KONAKLIK_PAYROLL_PDF"))
            goldens::pdf(d, qEnvironmentVariable("KONAKLIK_PAYROLL_PDF") + "/arogrencibordrosu2-5000.pdf");
    }
}

}  // namespace
