// The monthly attendance list: running footers over three pages (whole
// day), page footers with a page per room (second half of a month), and the
// rule that printing reads blanks for what is missing and writes nothing.

#include "attendance/DevamsizlikDefteriRaporu.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/platform/report/Golden.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/SayfaMetinleri.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

using namespace attendance;

QStringList yazilar(const rpt::page::Page& p, const QString& ad)
{
    QStringList l;
    for (const auto& item : p.items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad) l << t->lines.join(u' ');
    return l;
}

class DevamsizlikDefteriRaporuTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::Oturum& o = core::oturum();
        o.ResmiBaslik1 = QStringLiteral("T.C.");
        o.ResmiBaslik2 = QStringLiteral("ANKARA VALİLİĞİ");
        o.ResmiBaslik3 = QStringLiteral("Atatürk Anadolu Lisesi Müdürlüğü");
        o.ResmiBaslik4 = QStringLiteral("Pansiyon");
        for (auto& blok : o.OnayBloklari) blok.fill(QString());
        o.OnayBloklari[1] = {QStringLiteral("Belletmen Öğretmen"), QStringLiteral("Hasan Yılmaz"), QString()};
        o.OnayBloklari[3] = {QStringLiteral("Müdür"), QStringLiteral("Ali Kaya"), QString()};
    }
    // A grid row as the selection screen lists it (ticked).
    void satir(grid::Grid& g, qint64 no, const QStringList& yer = {})
    {
        const int r = g.maxRows() + 1;
        g.setMaxRows(r);
        const QStringList hucreler = {"1", QString::number(no), "0", QStringLiteral("Ad%1").arg(no), "Soyad",
                                      yer.join(QString()), yer.value(0), yer.value(1), yer.value(2)};
        for (int c = 1; c <= 9; ++c) g.setText(r, c, hucreler[c - 1]);
    }
    void devam(qint64 no, const QVariant& sabah, const QVariant& oglen = QVariant())
    {
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                     {no, db::Value::fromVariant(sabah), db::Value::fromVariant(oglen)}, db::FailOnError);
    }
    static void bosGrid(grid::Grid& g)
    {
        g.setMaxCols(9);
        g.setMaxRows(0);
    }
    static void pdf(const rpt::Document& d, const QString& ad)
    {
        EXPECT_EQ(goldens::pdfToFolder(d, "KONAKLIK_ATTENDANCE_PDF", ad), "");
    }
};

// A 374-slot string with codes at slots.
using testsupport::dizi;

TEST_F(DevamsizlikDefteriRaporuTest, WholeDayFortyStudentsRunTotalsOverThreePages)
{
    // October = slots 32..62. Every third student absent on the 1st, every
    // fifth on leave ("ı") on the 2nd, student 7 "Y" on the 3rd.
    grid::Grid g;
    bosGrid(g);
    for (qint64 no = 1; no <= 40; ++no) {
        satir(g, no);
        QString s = dizi({});
        if (no % 3 == 0) s[31] = u'D';
        if (no % 5 == 0) s[32] = u'ı';
        if (no == 7) s[33] = u'Y';
        devam(no, s);
    }
    auto r = rpt::make<DevamsizlikDefteriRaporu>(g, DefterSecimi{1, "EKİM", false, true, true}, yil_);
    r->run();
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    const int satirlar[3] = {18, 18, 4};
    const int sonlar[3] = {18, 36, 40};
    for (int p = 0; p < 3; ++p) {
        const auto& sayfa = r->pages().page(p);
        const QStringList sira = yazilar(sayfa, "Field52");
        ASSERT_EQ(sira.size(), satirlar[p]);
        EXPECT_EQ(sira.last(), QString::number(sonlar[p]));
        EXPECT_EQ(yazilar(sayfa, "reportay"), QStringList{"EKİM"});
        EXPECT_TRUE(yazilar(sayfa, "fldBinaKatOda").isEmpty());
        // Running: students 1..n of the pages so far.
        const int n = sonlar[p];
        EXPECT_EQ(yazilar(sayfa, "Field146"), QStringList{QString::number(n / 3)}) << p;  // Özürsüz, day 1
        EXPECT_EQ(yazilar(sayfa, "Field115"), QStringList{QString::number(n - n / 5)}) << p;  // present, day 2
        EXPECT_EQ(yazilar(sayfa, "Field179"), QStringList{QString::number(n / 5)}) << p;  // İzinli, day 2
        EXPECT_EQ(yazilar(sayfa, "Field297"), QStringList{QString::number(n - 1)}) << p;  // "Y" counts nowhere
        EXPECT_EQ(yazilar(sayfa, "Field295"), QStringList{QString::number(n)}) << p;
        // Day 31 shows, column 32 is hidden in whole-day mode.
        EXPECT_EQ(yazilar(sayfa, "Field29").size(), 1);
        EXPECT_TRUE(yazilar(sayfa, "Field277").isEmpty());
        EXPECT_TRUE(yazilar(sayfa, "Field326").isEmpty());
        EXPECT_EQ(yazilar(sayfa, "Onay11"), QStringList{"Belletmen Öğretmen"});
        EXPECT_EQ(yazilar(sayfa, "Onay31"), QStringList{"Müdür"});
    }
    const QString hata = goldens::check("Ar_Devamsizlik_Defteri_yuruyen.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdf(r->pages(), "Ar_Devamsizlik_Defteri_yuruyen");
}

// A full floor with a page per room: rooms of 25, 7, 18 and 19 students, so
// rooms run past a page and one fills its page to the foot. Every page names
// its room, the numbering goes on over a room's pages and starts again in
// the next room; the page check passes on every page.
TEST_F(DevamsizlikDefteriRaporuTest, PagePerRoomOnAFullFloorNamesTheRoomOnEveryPage)
{
    core::oturum().TamGun = false;
    grid::Grid g;
    bosGrid(g);
    const int odalar[] = {25, 7, 18, 19};
    qint64 no = 0;
    for (int o = 0; o < 4; ++o)
        for (int i = 0; i < odalar[o]; ++i) {
            satir(g, ++no, {"A", "2", QString::number(201 + o)});
            QString s = dizi({});
            if (no % 4 == 0) s[31 + int(no % 20)] = u'D';
            if (no % 6 == 0) s[33 + int(no % 9)] = u'R';
            devam(no, s);
        }
    auto r = rpt::make<DevamsizlikDefteriRaporu>(g, DefterSecimi{1, "EKİM", true, true, false}, yil_);
    r->run();
    ASSERT_GE(r->pages().count(), 6) << qPrintable(r->lastError());
    QStringList odaSirasi, numaralar;
    for (int p = 0; p < r->pages().count(); ++p) {
        const auto& sayfa = r->pages().page(p);
        const QStringList oda = yazilar(sayfa, "fldBinaKatOda");
        ASSERT_EQ(oda.size(), 1) << "page " << p + 1;
        odaSirasi << oda;
        EXPECT_EQ(yazilar(sayfa, "Onay11"), QStringList{"Belletmen Öğretmen"}) << p;
        numaralar << yazilar(sayfa, "Field52");
    }
    odaSirasi.removeDuplicates();
    EXPECT_EQ(odaSirasi, (QStringList{"Bina: A      Kat: 2      Oda: 201", "Bina: A      Kat: 2      Oda: 202",
                                      "Bina: A      Kat: 2      Oda: 203", "Bina: A      Kat: 2      Oda: 204"}));
    QStringList beklenen;
    for (int o : odalar)
        for (int i = 1; i <= o; ++i) beklenen << QString::number(i);
    EXPECT_EQ(numaralar, beklenen);
    const QString hata = goldens::layoutFaults(QStringLiteral("Ar_Devamsizlik_Defteri_oda"), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
}

TEST_F(DevamsizlikDefteriRaporuTest, HalfMonthPagePerRoomTotalsItsOwnPage)
{
    core::oturum().TamGun = false;
    // March (index 6), days 16..31: slots 202..217. Room 101 with three
    // students, 102 with two; one unticked student consumes no number.
    grid::Grid g;
    bosGrid(g);
    for (qint64 no : {1, 2, 3}) satir(g, no, {"A", "1", "101"});
    satir(g, 9, {"A", "1", "101"});
    g.setText(4, 1, "0");
    for (qint64 no : {4, 5}) satir(g, no, {"A", "1", "102"});
    devam(1, dizi({{202, u'd'}}), dizi({}));        // morning "d", noon blank
    devam(2, dizi({{217, u'R'}}), dizi({{217, u'g'}}));
    devam(4, dizi({}), QVariant());                  // Null noon string
    auto r = rpt::make<DevamsizlikDefteriRaporu>(g, DefterSecimi{6, "MART", true, false, false}, yil_);
    r->run();
    ASSERT_EQ(r->pages().count(), 2) << qPrintable(r->lastError());
    const auto& p1 = r->pages().page(0);
    const auto& p2 = r->pages().page(1);
    EXPECT_EQ(yazilar(p1, "Field52"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(yazilar(p2, "Field52"), (QStringList{"1", "2"}));
    EXPECT_EQ(yazilar(p1, "fldBinaKatOda"), QStringList{"Bina: A      Kat: 1      Oda: 101"});
    EXPECT_EQ(yazilar(p2, "fldBinaKatOda"), QStringList{"Bina: A      Kat: 1      Oda: 102"});
    // Day headings 16..31 over "S"/"Ö" pairs, all 32 columns shown.
    EXPECT_EQ(yazilar(p1, "Field278"), QStringList{"16"});
    EXPECT_EQ(yazilar(p1, "Field293"), QStringList{"31"});
    EXPECT_EQ(yazilar(p1, "Field277"), QStringList{"Ö"});
    // Column 1 (16th, morning): one "d"; column 2 (noon) all present.
    EXPECT_EQ(yazilar(p1, "Field146"), QStringList{"1"});
    EXPECT_EQ(yazilar(p1, "Field114"), QStringList{"2"});
    EXPECT_EQ(yazilar(p1, "Field115"), QStringList{"3"});
    EXPECT_EQ(yazilar(p1, "Field295"), QStringList{"3"});
    EXPECT_EQ(yazilar(p1, "Field241"), QStringList{"1"});  // R on the 31st, morning
    EXPECT_EQ(yazilar(p1, "Field274"), QStringList{"1"});  // g on the 31st, noon
    // The second page counts its own two students only.
    EXPECT_EQ(yazilar(p2, "Field146"), QStringList{"0"});
    EXPECT_EQ(yazilar(p2, "Field114"), QStringList{"2"});
    EXPECT_EQ(yazilar(p2, "Field326"), QStringList{"2"});
    const QString hata = goldens::check("Ar_Devamsizlik_Defteri_oda.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdf(r->pages(), "Ar_Devamsizlik_Defteri_oda");
}

TEST_F(DevamsizlikDefteriRaporuTest, MissingRowsAndNullStringsPrintBlankAndNothingIsWritten)
{
    devam(2, QVariant(), QVariant());
    yil_.close();
    QFile f(core::YilDbYolu(QString()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray once = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    f.close();
    grid::Grid g;
    bosGrid(g);
    satir(g, 1);  // no roll-call row
    satir(g, 2);  // Null strings
    {
        auto r = rpt::make<DevamsizlikDefteriRaporu>(g, DefterSecimi{0, "EYLÜL", false, true, true},
                                                     core::YilVeritabaniAc(QString()));
        r->run();
        ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
        const auto& p = r->pages().page(0);
        EXPECT_EQ(yazilar(p, "Field55"), (QStringList{"", ""}));
        EXPECT_EQ(yazilar(p, "Field114"), QStringList{"2"});
        EXPECT_EQ(yazilar(p, "Field295"), QStringList{"2"});
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1), once);
    yil_ = core::YilVeritabaniAc(QString());
    EXPECT_EQ(yil_.query("SELECT COUNT(*) FROM OgrenciDevamsizlik").fields(0).value().toVariant().toInt(), 1);
}

}  // namespace
