// The dormitory letter and the list of students due a warning: pages, the
// header row found by number, the blocks of day lines, the address side,
// stored margins, golden page dumps and PDF output.

#include "letters/DevamsizlikMektubuRaporu.h"
#include "letters/EtutDevamsizlikMektubuRaporu.h"
#include "letters/UyariListesiRaporu.h"

#include "core/Oturum.h"
#include "platform/report/Exporters.h"
#include "platform/report/PageCheck.h"
#include "platform/report/ReportMargins.h"
#include "tests/letters/ToplamKutusu.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/CizgiPayi.h"
#include "tests/students/OgrenciFixture.h"

#include <QBuffer>

namespace {

using namespace letters;

QStringList Metinler(const rpt::page::Page& p, const QString& ad)
{
    QStringList l;
    for (const auto& item : p.items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad) l << t->lines.join(u' ');
    return l;
}

void PdfYaz(rpt::Document& d, const QString& ad)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(d, &b), "");
    EXPECT_EQ(goldens::pdfToFolder(d, "KONAKLIK_LETTERS_PDF", ad), "");
}

class MektupRaporuTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::Oturum& o = core::oturum();
        o.ResmiBaslik1 = QStringLiteral("T.C.");
        o.ResmiBaslik2 = QStringLiteral("ANKARA VALİLİĞİ");
        o.ResmiBaslik3 = QStringLiteral("Atatürk Anadolu Lisesi Müdürlüğü");
        o.ResmiBaslik4 = QStringLiteral("Pansiyon");
    }
    // A letter of `gun` day lines for the boarding number.
    void mektup(qint64 no, int gun, int seviye, const QString& veli = QStringLiteral("Ayşe Yılmaz"))
    {
        const int r = b_.satirEkle();
        b_.yaz(r, 4, QString());
        b_.yaz(r, 5, QString(10, u' ') + QStringLiteral("Konaklığımıza kayıtlı %1 no'lu öğrenciniz aşağıda yazılı "
                                                         "günlerde okula gelmemiştir.").arg(no));
        b_.yaz(r, 9, QStringLiteral("Sayı : 510 / 7"));
        b_.yaz(r, 10, QStringLiteral("Tarih : 15.03.2027"));
        b_.yaz(r, 11, veli);
        b_.yaz(r, 12, gun ? QString::number(gun) : QString());
        b_.yaz(r, 21, QStringLiteral("Bu size gönderilen %1. uyarı mektubudur.").arg(seviye));
        b_.yaz(r, 24, QStringLiteral("Cumhuriyet Mah. Gül Sok. %1").arg(no));
        b_.yaz(r, 25, QStringLiteral("Çankaya"));
        b_.yaz(r, 26, QStringLiteral("ANKARA"));
        b_.yaz(r, 31, QString::number(no));
        for (int i = 1; i <= std::max(gun, 1); ++i) {
            const int d = g_.satirEkle();
            if (gun) {
                g_.yaz(d, 1, QString::number(i));
                g_.yaz(d, 2, QStringLiteral("%1/10/2026").arg((i - 1) % 31 + 1, 2, 10, QLatin1Char('0')));
                g_.yaz(d, 3, QStringLiteral("Tam Gün Devamsız"));
            }
            g_.yaz(d, kGunNumaraSutunu, QString::number(no));
        }
    }
    std::unique_ptr<DevamsizlikMektubuRaporu> calistir(bool sag)
    {
        auto r = rpt::make<DevamsizlikMektubuRaporu>(b_, g_, sag);
        r->run();
        return r;
    }
    MektupTablosu b_{kBaslikSutunlari};
    MektupTablosu g_{kGunSutunlari};
};

TEST_F(MektupRaporuTest, EachLetterFillsWholePagesWithItsOwnHeader)
{
    mektup(501, 3, 1);
    mektup(502, 61, 2);
    mektup(503, 0, 4, QString());   // no listed day, no parent's name
    auto r = calistir(false);
    ASSERT_EQ(r->pages().count(), 4) << qPrintable(r->lastError());
    const QString uyari[4] = {"Bu size gönderilen 1. uyarı mektubudur.", "Bu size gönderilen 2. uyarı mektubudur.",
                              "Bu size gönderilen 2. uyarı mektubudur.", "Bu size gönderilen 4. uyarı mektubudur."};
    const int satirlar[4] = {3, 60, 1, 0};
    for (int p = 0; p < 4; ++p) {
        const auto& s = r->pages().page(p);
        EXPECT_EQ(s.paperSize, 1);
        EXPECT_EQ(Metinler(s, "Field21"), QStringList{uyari[p]}) << p;
        QStringList dolu = Metinler(s, "Field31");
        dolu.removeAll(QString());
        EXPECT_EQ(dolu.size(), satirlar[p]) << p;
        EXPECT_EQ(Metinler(s, "Field31").size(), 60) << p;   // blank slots fill the block
        EXPECT_EQ(Metinler(s, "Field1"), QStringList{"T.C."});
        EXPECT_EQ(Metinler(s, "Field41"), QStringList{"Pansiyon"});
        // "Sola Hizala": only the left block prints.
        EXPECT_TRUE(Metinler(s, "Label2").isEmpty());
        EXPECT_EQ(Metinler(s, "Label17"), QStringList{"Sayın"});
    }
    EXPECT_EQ(Metinler(r->pages().page(2), "Field31").first(), "61");
    EXPECT_EQ(Metinler(r->pages().page(0), "acttxtVeli"), QStringList{"Sayın Ayşe Yılmaz,"});
    EXPECT_TRUE(Metinler(r->pages().page(3), "acttxtVeli").isEmpty());
    EXPECT_EQ(Metinler(r->pages().page(0), "Field12"), QStringList{": 3"});
    // After the layout's own "Sayı  :" the number stands once, not "Sayı : 510 / 7" again.
    EXPECT_EQ(Metinler(r->pages().page(0), "Field9"), QStringList{"510 / 7"});
    EXPECT_EQ(Metinler(r->pages().page(3), "Field12"), QStringList{": "});
    // The header row's address lines flow on through the letter's lines.
    EXPECT_EQ(Metinler(r->pages().page(1), "Field38"), QStringList{"Cumhuriyet Mah. Gül Sok. 502 Çankaya"});
    EXPECT_EQ(Metinler(r->pages().page(1), "Field39"), QStringList{"ANKARA"});

    const QString hata = goldens::check("AR_S_DevamsizlikMektubu.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    // The letters keep the engine's room from their lines.
    {
        const QString yakin = testsupport::cizgiyeYakinMetinler(r->pages());
        EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);
    }
    PdfYaz(r->pages(), QStringLiteral("AR_S_DevamsizlikMektubu"));

    auto sag = calistir(true);
    EXPECT_EQ(Metinler(sag->pages().page(0), "Label2"), QStringList{"Sayın"});
    EXPECT_EQ(Metinler(sag->pages().page(0), "Field11"), QStringList{"Ayşe Yılmaz"});
    EXPECT_TRUE(Metinler(sag->pages().page(0), "Label17").isEmpty());
}

// The parent's address, kept whole in the header row, fills the letter's
// three address lines broken at words where each is full, at one size for
// the three, no smaller than 8 pt, on either side and in both letters:
// an address of more than three lines of 30 characters prints whole, and a
// word longer than 30 characters is never cut. The pages pass the check.
TEST_F(MektupRaporuTest, VelininAdresiUcSatiraKelimedeTekBoyuttaSigar)
{
    const char* adresler[] = {
        "bir iki üç dört beş altı yedi sekiz dokuz on onbir oniki onüç ondört onbeş onaltı onyedi",
        "Çok ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 sokak",
        "ŞEHİT MÜŞERREF GÜMÜŞ MAHALLESİ ÖZGÜNEŞ SİTESİ B BLOK KAT 12 DAİRE 48 İSKENDERUN HATAY",
    };
    qint64 no = 600;
    for (const char* a : adresler) {
        mektup(++no, 2, 1);
        b_.yaz(b_.satirSayisi(), 24, QString::fromUtf8(a));
        b_.yaz(b_.satirSayisi(), 25, QString());
        b_.yaz(b_.satirSayisi(), 26, QString());
    }
    for (const bool etut : {false, true})
        for (const bool sag : {false, true}) {
            std::unique_ptr<rpt::Report> r;
            if (etut) r = rpt::make<EtutDevamsizlikMektubuRaporu>(b_, g_, sag);
            else r = rpt::make<DevamsizlikMektubuRaporu>(b_, g_, sag);
            r->run();
            const QString durum = QStringLiteral("%1 %2").arg(r->name()).arg(sag ? "sağ" : "sol");
            ASSERT_EQ(r->pages().count(), int(std::size(adresler))) << qPrintable(durum);
            const QString hatalar = goldens::layoutFaults(r->name(), r->pages());
            EXPECT_TRUE(hatalar.isEmpty()) << qPrintable(durum) << "\n" << qPrintable(hatalar);
            const QStringList kutular = sag ? QStringList{"Field34", "Field35", "Field36"}
                                            : QStringList{"Field38", "Field39", "Field40"};
            for (int p = 0; p < r->pages().count(); ++p) {
                QStringList satirlar;
                QList<double> boyutlar;
                for (const auto& item : r->pages().page(p).items)
                    if (const auto* t = std::get_if<rpt::page::Text>(&item); t && kutular.contains(t->name)) {
                        EXPECT_EQ(t->lines.size(), 1) << qPrintable(durum) << " " << qPrintable(t->name);
                        EXPECT_FALSE(t->cut || t->split || t->narrowed || t->smallerThan > 0) << qPrintable(durum);
                        satirlar << t->lines.join(u' ');
                        boyutlar << t->font.pt;
                    }
                EXPECT_EQ(satirlar.join(u' '), QString::fromUtf8(adresler[p])) << qPrintable(durum);
                ASSERT_FALSE(boyutlar.isEmpty());
                EXPECT_EQ(boyutlar.count(boyutlar.at(0)), boyutlar.size()) << qPrintable(durum);
                EXPECT_GE(boyutlar.at(0), 8) << qPrintable(durum);
            }
        }
}

TEST_F(MektupRaporuTest, StoredMarginsKeepOneLetterToItsOwnPages)
{
    // Smaller stored top and bottom margins: the page holds more lines, and a
    // block grows with it.
    // block grows with it: 5061 twips give 21 lines a column, 63 a page.
    const QString kesim = QStringLiteral("AR_S_DevamsizlikMektubu");
    for (auto [anahtar, mm] : {std::pair{"sol", "5"}, {"ust", "5"}, {"sag", "1"}, {"alt", "1"}})
        rpt::RaporBosluguYaz(kesim, QString::fromLatin1(anahtar), QString::fromLatin1(mm));
    mektup(501, 3, 1);
    mektup(502, 64, 2);
    mektup(503, 2, 3);
    auto r = calistir(false);
    ASSERT_EQ(r->pages().count(), 4) << qPrintable(r->lastError());
    EXPECT_EQ(Metinler(r->pages().page(0), "Field31").size(), 63);
    EXPECT_EQ(Metinler(r->pages().page(2), "Field31").first(), "64");
    EXPECT_EQ(Metinler(r->pages().page(2), "Field21"), QStringList{"Bu size gönderilen 2. uyarı mektubudur."});
    EXPECT_EQ(Metinler(r->pages().page(3), "Field21"), QStringList{"Bu size gönderilen 3. uyarı mektubudur."});
    EXPECT_EQ(Metinler(r->pages().page(3), "Field31").first(), "1");
}

// Under margins other than the layout's own the totals box still starts
// where the day lines end, closed at its top; the page check finds nothing.
TEST_F(MektupRaporuTest, TheTotalsBoxMeetsTheDayLinesUnderAnyMargins)
{
    mektup(501, 70, 1);
    mektup(502, 2, 2);
    const QString kesim = QStringLiteral("AR_S_DevamsizlikMektubu");
    const rpt::Margins kenarlar[] = {{7, 8, 0, 1}, {10, 15, 5, 8}, {5, 5, 1, 1}, {20, 30, 15, 20}, {12, 9, 3, 4}};
    for (const rpt::Margins& m : kenarlar) {
        letterstest::BosluklariSakla(kesim, m);
        for (bool sag : {false, true}) {
            auto r = calistir(sag);
            const QString durum =
                QStringLiteral("%1/%2/%3/%4 mm %5").arg(m.sol).arg(m.ust).arg(m.sag).arg(m.alt).arg(sag);
            ASSERT_GE(r->pages().count(), 3) << qPrintable(durum) << qPrintable(r->lastError());
            const QString kutu = letterstest::ToplamKutusuHatalari(r->pages());
            EXPECT_TRUE(kutu.isEmpty()) << qPrintable(durum) << "\n" << qPrintable(kutu);
            // The side margins move the letter as the top one does.
            const QString kenar = letterstest::KenarHatalari(r->pages(), m, 11145, letters::kEnDarMektupGenisligi);
            EXPECT_TRUE(kenar.isEmpty()) << qPrintable(durum) << "\n" << qPrintable(kenar);
            const QString hatalar = goldens::layoutFaults(kesim, r->pages());
            EXPECT_TRUE(hatalar.isEmpty()) << qPrintable(durum) << "\n" << qPrintable(hatalar);
        }
    }
}

TEST_F(MektupRaporuTest, TheListPrintsEveryRowThirtyThreeOnTheFirstPage)
{
    MektupTablosu liste(8);
    for (int i = 1; i <= 34; ++i) {
        const int r = liste.satirEkle();
        liste.yaz(r, 1, i == 2 ? "0" : "1");
        liste.yaz(r, 2, QString::number(100 + i));
        liste.yaz(r, 3, QString::number(2000 + i));
        liste.yaz(r, 4, QStringLiteral("9-A "));
        liste.yaz(r, 5, QStringLiteral("Öğrenci %1 Şahin").arg(i));
        liste.yaz(r, 6, i % 2 ? QStringLiteral("12.5") : QStringLiteral("7"));
        liste.yaz(r, 7, i % 2 ? "2" : "1");
        liste.yaz(r, 8, QStringLiteral("1.U: 01102026"));
    }
    MektupTablosu baslik(kBaslikSutunlari);
    baslik.satirEkle();
    for (int c = 1; c <= 4; ++c) baslik.yaz(1, c, QStringLiteral("Başlık %1").arg(c));
    baslik.yaz(1, 5, QStringLiteral("15.03.2027 tarihli devamsızlık taramasına göre uyarı alacak öğrenciler listesi"));
    auto r = rpt::make<UyariListesiRaporu>(liste, baslik);
    r->run();
    // 34 rows: one page; no page cut short by a fixed count of rows.
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_EQ(Metinler(r->pages().page(0), "Fld_Ogr1").size(), 34);
    EXPECT_EQ(Metinler(r->pages().page(0), "Fld_Ogr2")[1], "102");   // unticked rows print too
    EXPECT_EQ(Metinler(r->pages().page(0), "Fld_Ogr4")[0], "9-A");
    const QString hata = goldens::check("AR_S_UyariAlacakOgrenciler.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    PdfYaz(r->pages(), QStringLiteral("AR_S_UyariAlacakOgrenciler"));

    // A long list fills each page down to its foot (what A4 paper holds of
    // the Letter page) before it goes on.
    MektupTablosu uzun(8);
    for (int i = 1; i <= 90; ++i) uzun.yaz(uzun.satirEkle(), 2, QString::number(i));
    auto k = rpt::make<UyariListesiRaporu>(uzun, baslik);
    k->run();
    ASSERT_EQ(k->pages().count(), 3);
    const rpt::page::Page& p1 = k->pages().page(0);
    double alt = 0;
    for (const rpt::page::Item& i : p1.items)
        if (auto t = std::get_if<rpt::page::Text>(&i); t && t->name == u"Fld_Ogr1") alt = std::max(alt, t->box.bottom());
    EXPECT_GT(alt + 300, rpt::printableArea(p1).bottom() - 10);  // another row would not fit
    EXPECT_EQ(Metinler(k->pages().page(1), "Field5"), QStringList{baslik.metin(1, 5)});
    const QString uzunHata = goldens::layoutFaults(QStringLiteral("AR_S_UyariAlacakOgrenciler"), k->pages());
    EXPECT_TRUE(uzunHata.isEmpty()) << qPrintable(uzunHata);
}

}  // namespace
