// The daily roll-call slip and the meal-table head count: the counts of the
// slip per class and per room, the rule that reading writes nothing, the
// grid lines, the two layouts with their page totals, and the meal counts.

#include "attendance/GunDizisi.h"
#include "attendance/TabelaYoklamasi.h"
#include "attendance/TabelaYoklamasiRaporu.h"
#include "attendance/YoklamaFisi.h"
#include "attendance/YoklamaFisiRaporu.h"
#include "core/Tarih.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/platform/report/Golden.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/SayfaMetinleri.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QElapsedTimer>

namespace {

using namespace attendance;

// A day-string of 374 blanks with codes at slots.
QString gunDizisi(std::initializer_list<std::pair<int, QChar>> kodlar, int uzunluk = 374)
{
    QString s(uzunluk, u' ');
    for (auto [sira, kod] : kodlar) s[sira - 1] = kod;
    return s;
}

class YoklamaFisiTest : public studenttest::OgrenciFixture {
protected:
    static constexpr int kSira = 36;  // 5 October

    // A student: general row (class, type, school number), optionally a
    // boarding row placed in a room, optionally a roll-call row.
    void ogrenci(qint64 no, const QVariant& sinif, const QString& tur = QStringLiteral("0"), bool konaklik = true,
                 const QStringList& yer = {}, const QVariant& okulNo = QVariant(), db::Database* v = nullptr)
    {
        db::Database& d = v ? *v : yil_;
        d.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Turu) "
                  "VALUES (?,?,?,?,?,?)",
                  {no, okulNo.isValid() ? db::Value::fromVariant(okulNo) : db::Value(no + 1000), "Ad", "Soyad",
                   db::Value::fromVariant(sinif), tur},
                  db::FailOnError);
        if (konaklik)
            d.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No) "
                      "VALUES (?,?,?,?)",
                      {no, yer.value(0), yer.value(1), yer.value(2)}, db::FailOnError);
    }
    void devam(qint64 no, const QVariant& sabah, const QVariant& oglen = QVariant())
    {
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                     {no, db::Value::fromVariant(sabah), db::Value::fromVariant(oglen)}, db::FailOnError);
    }
    QByteArray dosyaOzeti()
    {
        QFile f(core::YilDbYolu(QString()));
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    }
};

FisSatiri satir(const QString& grup, int mevcut, int ozursuz, int izinli, int raporlu, int gorevli, int nobetci)
{
    return FisSatiri{grup, mevcut, ozursuz, izinli, raporlu, gorevli, nobetci};
}

TEST(FisKodlari, EachCodeCountsOneHeadUnderItsColumn)
{
    struct Durum {
        QChar kod;
        FisSatiri beklenen;
    };
    // Upper and lower case count alike; late, punished leave, referral,
    // excuse, the half-day "Y", the dotless "I", "X" and a blank are present.
    const Durum durumlar[] = {
        {u'D', satir("", 0, 1, 0, 0, 0, 0)}, {u'd', satir("", 0, 1, 0, 0, 0, 0)},
        {u'İ', satir("", 0, 0, 1, 0, 0, 0)}, {u'i', satir("", 0, 0, 1, 0, 0, 0)},
        {u'E', satir("", 0, 0, 1, 0, 0, 0)}, {u'e', satir("", 0, 0, 1, 0, 0, 0)},
        {u'R', satir("", 0, 0, 0, 1, 0, 0)}, {u'r', satir("", 0, 0, 0, 1, 0, 0)},
        {u'F', satir("", 0, 0, 0, 0, 1, 0)}, {u'f', satir("", 0, 0, 0, 0, 1, 0)},
        {u'N', satir("", 0, 0, 0, 0, 0, 1)}, {u'n', satir("", 0, 0, 0, 0, 0, 1)},
        {u'G', {}}, {u'g', {}}, {u'C', {}}, {u'c', {}}, {u'S', {}}, {u's', {}}, {u'M', {}}, {u'm', {}},
        {u'Y', {}}, {u'y', {}}, {u'I', {}}, {u'ı', {}}, {u'X', {}}, {u' ', {}},
    };
    for (const Durum& d : durumlar) {
        FisSatiri s;
        FisKoduSay(s, GunKodu(QString(d.kod), 1));
        EXPECT_EQ(s, d.beklenen) << QString(d.kod).toStdString();
    }
}

TEST_F(YoklamaFisiTest, ClassModeCountsHeadsPerClassOnTheChosenRollCall)
{
    // 9-A: absent whole day, absent at noon only, home leave, sick, late, no
    // roll-call row, a Null noon string. 9-B: on duty, on assignment, a short
    // string (the slot past its end reads as blank). A day student counts too.
    ogrenci(1, "9-A");
    devam(1, gunDizisi({{kSira, u'D'}}), gunDizisi({{kSira, u'D'}}));
    ogrenci(2, "9-A");
    devam(2, gunDizisi({}), gunDizisi({{kSira, u'd'}}));
    ogrenci(3, "9-A");
    devam(3, gunDizisi({{kSira, u'E'}}), gunDizisi({{kSira, u'e'}}));
    ogrenci(4, "9-A");
    devam(4, gunDizisi({{kSira, u'R'}}), gunDizisi({{kSira, u'r'}}));
    ogrenci(5, "9-A");
    devam(5, gunDizisi({{kSira, u'G'}}), gunDizisi({{kSira, u'g'}}));
    ogrenci(6, "9-A");
    ogrenci(7, "9-A");
    devam(7, gunDizisi({{kSira, u'i'}}));
    ogrenci(8, "9-B", QStringLiteral("3"));
    devam(8, gunDizisi({{kSira, u'N'}}), gunDizisi({{kSira, u'n'}}));
    ogrenci(9, "9-B");
    devam(9, gunDizisi({{kSira, u'F'}}), gunDizisi({{kSira, u'f'}}));
    ogrenci(10, "9-B");
    devam(10, gunDizisi({}, 20), gunDizisi({}, 20));
    ogrenci(11, "10-A", QStringLiteral("0"), false);  // no boarding row: not on the slip
    devam(11, gunDizisi({{kSira, u'D'}}));

    struct Durum {
        bool tamGun;
        int giris;
        std::vector<FisSatiri> beklenen;
    };
    const Durum durumlar[] = {
        // Whole day: D_Sabah whatever roll-call was chosen before.
        {true, 2, {satir("9-A", 7, 1, 2, 1, 0, 0), satir("9-B", 3, 0, 0, 0, 1, 1)}},
        {false, 1, {satir("9-A", 7, 1, 2, 1, 0, 0), satir("9-B", 3, 0, 0, 0, 1, 1)}},
        // Noon: the student absent in the morning only is present; the Null
        // noon string counts as present.
        {false, 2, {satir("9-A", 7, 2, 1, 1, 0, 0), satir("9-B", 3, 0, 0, 0, 1, 1)}},
    };
    for (const Durum& d : durumlar) {
        const auto satirlar = YoklamaSay(yil_, {true, d.tamGun, d.giris, kSira});
        EXPECT_EQ(satirlar, d.beklenen) << d.tamGun << d.giris;
    }
    EXPECT_EQ(YoklamaSay(yil_, {true, true, 1, kSira}).front().bulunan(), 3);
}

TEST_F(YoklamaFisiTest, RoomModeCountsPlacedStudentsOfRoomsThatExist)
{
    oda(yil_, "A", "1", "101");
    oda(yil_, "A", "1", "102", QStringLiteral("E"));  // a study hall counts like any room
    oda(yil_, "B", "2", "201");
    ogrenci(1, "9-A", "0", true, {"A", "1", "101"});
    devam(1, gunDizisi({{kSira, u'D'}}));
    ogrenci(2, "10-B", "0", true, {"A", "1", "101"});
    devam(2, gunDizisi({{kSira, u'M'}}));
    ogrenci(3, "9-A", "0", true, {"A", "1", "102"});
    ogrenci(4, "9-A", "0", true, {"B", "2", "201"});
    devam(4, gunDizisi({{kSira, u'e'}}));
    ogrenci(5, "9-A", "0", true, {"B", "2", "999"});  // room not in Oda: left out
    ogrenci(6, "9-A", "0", true, {});                  // not placed: left out

    const auto satirlar = YoklamaSay(yil_, {false, true, 1, kSira});
    const std::vector<FisSatiri> beklenen = {satir("A - 1 - 101", 2, 1, 0, 0, 0, 0), satir("A - 1 - 102", 1, 0, 0, 0, 0, 0),
                                             satir("B - 2 - 201", 1, 0, 1, 0, 0, 0)};
    EXPECT_EQ(satirlar, beklenen);
    // In class mode the same students all count, placed or not.
    EXPECT_EQ(YoklamaSay(yil_, {true, true, 1, kSira}),
              (std::vector<FisSatiri>{satir("10-B", 1, 0, 0, 0, 0, 0), satir("9-A", 5, 1, 1, 0, 0, 0)}));
}

TEST_F(YoklamaFisiTest, SlotsAtTheEdgesOfTheYearAndAClassWithoutName)
{
    const int ilk = core::GunSirasi(9, 1), son = core::GunSirasi(8, 31);
    ASSERT_EQ(ilk, 1);
    ASSERT_EQ(son, 372);
    ogrenci(1, QVariant());  // Null class: a line of its own with an empty label
    devam(1, gunDizisi({{ilk, u'R'}, {son, u'D'}}, 372));
    ogrenci(2, "");
    devam(2, gunDizisi({{son, u'N'}}, 372));
    EXPECT_EQ(YoklamaSay(yil_, {true, true, 1, ilk}), std::vector<FisSatiri>{satir("", 2, 0, 0, 1, 0, 0)});
    EXPECT_EQ(YoklamaSay(yil_, {true, true, 1, son}), std::vector<FisSatiri>{satir("", 2, 1, 0, 0, 0, 1)});
    // Slot 373 lies past the end of a 372-character string: present.
    EXPECT_EQ(YoklamaSay(yil_, {true, true, 1, 373}), std::vector<FisSatiri>{satir("", 2, 0, 0, 0, 0, 0)});
    EXPECT_TRUE(YoklamaSay(arsiv_, {true, true, 1, ilk}).empty());
}

TEST_F(YoklamaFisiTest, CountingWritesNothing)
{
    ogrenci(1, "9-A");
    ogrenci(2, "9-A");
    devam(2, QVariant(), QVariant());
    oda(yil_, "A", "1", "101");
    ogrenci(3, "9-B", "0", true, {"A", "1", "101"});
    yil_.close();
    const QByteArray once = dosyaOzeti();
    yil_ = core::YilVeritabaniAc(QString());
    for (bool sinif : {true, false})
        for (int giris : {1, 2}) YoklamaSay(yil_, {sinif, false, giris, kSira});
    TabelaSay(yil_);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciDevamsizlik"), 1);
    EXPECT_TRUE(yil_.scalar("SELECT D_Sabah FROM OgrenciDevamsizlik").isNull());
    yil_.close();
    db::Engine::closeAll();
    EXPECT_EQ(dosyaOzeti(), once);
    yil_ = core::YilVeritabaniAc(QString());
}

TEST(FisGridi, LinesShowCountsAboveZeroAndAlwaysThePresent)
{
    grid::Grid g;
    FisGridiniHazirla(g, false);
    EXPECT_EQ(g.headerText(1), "Bina-Kat-Oda");
    EXPECT_EQ(g.headerText(8), "Top. Bulunmayan Öğrenci Say.");
    FisSatirlariniYaz(g, {satir("9-A", 3, 0, 0, 0, 0, 0), satir("9-B", 4, 1, 2, 0, 0, 1), satir("9-C", 0, 0, 0, 0, 0, 0)});
    ASSERT_EQ(g.maxRows(), 3);
    const QStringList bekle[] = {
        {"9-A", "3", "", "", "", "", "", "", "3"},
        {"9-B", "4", "1", "2", "", "", "1", "4", "0"},
        {"9-C", "", "", "", "", "", "", "", "0"},
    };
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 9; ++c) EXPECT_EQ(g.text(r, c), bekle[r - 1][c - 1]) << r << "," << c;
    FisGridiniHazirla(g, true);
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_EQ(g.headerText(1), "Siniflar");
}


// The texts a page prints under a control name, top to bottom.
using testsupport::metinler;

void rapor_oturumu()
{
    core::Oturum& o = core::oturum();
    o.ResmiBaslik1 = QStringLiteral("T.C.");
    o.ResmiBaslik2 = QStringLiteral("ANKARA VALİLİĞİ");
    o.ResmiBaslik3 = QStringLiteral("Atatürk Anadolu Lisesi Müdürlüğü");
    o.ResmiBaslik4 = QStringLiteral("Pansiyon");
    o.MudurYardimcisi = QStringLiteral("Ayşe Öztürk");
    for (auto& blok : o.OnayBloklari) blok.fill(QString());
    o.OnayBloklari[1] = {QStringLiteral("Belletmen Öğretmen"), QStringLiteral("Hasan Yılmaz"), QStringLiteral("")};
    o.OnayBloklari[2] = {QStringLiteral("Müdür Yardımcısı"), QStringLiteral("Ayşe Öztürk"), QStringLiteral("")};
}

// The PDF goes into KONAKLIK_ATTENDANCE_PDF when set (to look at it).
void pdfYaz(const rpt::Document& d, const QString& ad)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(d, &b), "");
    EXPECT_GT(b.size(), 1000);
    EXPECT_EQ(goldens::pdfToFolder(d, "KONAKLIK_ATTENDANCE_PDF", ad), "");
}

TEST_F(YoklamaFisiTest, SlipLayoutTotalsEachPageOnItsOwn)
{
    rapor_oturumu();
    // 30 classes of 3 to 7 students with absences: more than one page.
    qint64 no = 0;
    db::Transaction tx(yil_);
    for (int k = 1; k <= 30; ++k) {
        const QString sinif = QStringLiteral("S%1").arg(k, 2, 10, QLatin1Char('0'));
        for (int i = 0; i < 3 + k % 5; ++i) {
            ogrenci(++no, sinif);
            const QChar kodlar[] = {u' ', u'D', u'e', u'R', u' ', u'N', u'F', u'i'};
            devam(no, gunDizisi({{kSira, kodlar[(no * 7 + k) % 8]}}));
        }
    }
    tx.commit();
    grid::Grid g;
    FisGridiniHazirla(g, true);
    FisSatirlariniYaz(g, YoklamaSay(yil_, {true, true, 1, kSira}));
    ASSERT_EQ(g.maxRows(), 30);
    auto r = rpt::make<YoklamaFisiRaporu>(g, true, QStringLiteral("05.10.2026"));
    r->run();
    ASSERT_GE(r->pages().count(), 2) << qPrintable(r->lastError());
    EXPECT_EQ(r->pages().page(0).paperSize, 1);
    EXPECT_EQ(r->pages().page(0).orientation, 1);
    int satirlar = 0;
    for (int p = 0; p < r->pages().count(); ++p) {
        const auto& sayfa = r->pages().page(p);
        EXPECT_EQ(metinler(sayfa, "Field19"), QStringList{"TOPLAM"});
        EXPECT_EQ(metinler(sayfa, "Field1"), QStringList{"Siniflar"});
        EXPECT_EQ(metinler(sayfa, "tarih"), QStringList{"05.10.2026"});
        EXPECT_EQ(metinler(sayfa, "Label5"), QStringList{"KONAKLIK GÜNLÜK YOKLAMA FİŞİDİR"});
        for (int c = 2; c <= 9; ++c) {
            int toplam = 0;
            for (const QString& h : metinler(sayfa, QStringLiteral("Field%1").arg(c + 9))) toplam += h.toInt();
            EXPECT_EQ(metinler(sayfa, QStringLiteral("Field%1").arg(c + 18)), QStringList{QString::number(toplam)})
                << "page " << p + 1 << " column " << c;
        }
        satirlar += int(metinler(sayfa, "Field10").size());
        // The first chosen block prints at the right, the second left of it.
        EXPECT_EQ(metinler(sayfa, "Onay11"), QStringList{"Belletmen Öğretmen"});
        EXPECT_EQ(metinler(sayfa, "Onay22"), QStringList{"Ayşe Öztürk"});
        EXPECT_TRUE(metinler(sayfa, "Onay41").isEmpty());
    }
    EXPECT_EQ(satirlar, 30);
    const QString hata = goldens::check("ar_yoklamafisi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdfYaz(r->pages(), "ar_yoklamafisi");
}

TEST_F(YoklamaFisiTest, SlipLayoutInRoomModeHeadsBinaKatOda)
{
    rapor_oturumu();
    oda(yil_, "A", "1", "101");
    ogrenci(1, "9-A", "0", true, {"A", "1", "101"});
    grid::Grid g;
    FisGridiniHazirla(g, false);
    FisSatirlariniYaz(g, YoklamaSay(yil_, {false, true, 1, kSira}));
    auto r = rpt::make<YoklamaFisiRaporu>(g, false, QStringLiteral("05.10.2026"));
    r->run();
    ASSERT_EQ(r->pages().count(), 1);
    const auto& p = r->pages().page(0);
    EXPECT_EQ(metinler(p, "Field1"), QStringList{"Bina-Kat-Oda"});
    EXPECT_EQ(metinler(p, "Field10"), QStringList{"A - 1 - 101"});
    EXPECT_EQ(metinler(p, "Field27"), QStringList{"1"});
    EXPECT_EQ(metinler(p, "Field21"), QStringList{"0"});
}

// A whole boarding house, counted by class and by room: 75 lines run over
// at least three pages, each page headed and totalled; the page check
// passes on every page of both modes.
TEST_F(YoklamaFisiTest, SlipOfAWholeHouseRunsOverPagesInBothModes)
{
    rapor_oturumu();
    qint64 no = 0;
    db::Transaction tx(yil_);
    for (int k = 1; k <= 75; ++k) {
        const QStringList yer = {k <= 40 ? "A" : "B", QString::number(1 + k % 4), QString::number(100 + k)};
        oda(yil_, yer[0], yer[1], yer[2]);
        for (int i = 0; i < 2 + k % 3; ++i) {
            ogrenci(++no, QStringLiteral("%1-%2").arg(9 + k % 4).arg(k, 2, 10, QLatin1Char('0')), "0", true, yer);
            const QChar kodlar[] = {u' ', u'D', u'e', u'R', u' ', u'N', u'F', u'i'};
            devam(no, gunDizisi({{kSira, kodlar[(no * 7 + k) % 8]}}));
        }
    }
    tx.commit();
    for (bool sinifa : {true, false}) {
        SCOPED_TRACE(sinifa);
        grid::Grid g;
        FisGridiniHazirla(g, sinifa);
        FisSatirlariniYaz(g, YoklamaSay(yil_, {sinifa, true, 1, kSira}));
        ASSERT_EQ(g.maxRows(), 75);
        auto r = rpt::make<YoklamaFisiRaporu>(g, sinifa, QStringLiteral("05.10.2026"));
        r->run();
        ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
        int satirlar = 0;
        for (int p = 0; p < r->pages().count(); ++p) {
            const auto& sayfa = r->pages().page(p);
            EXPECT_EQ(metinler(sayfa, "Field19"), QStringList{"TOPLAM"}) << p;
            EXPECT_EQ(metinler(sayfa, "Onay11"), QStringList{"Belletmen Öğretmen"}) << p;
            satirlar += int(metinler(sayfa, "Field10").size());
        }
        EXPECT_EQ(satirlar, 75);
        const QString hata = goldens::layoutFaults(QStringLiteral("ar_yoklamafisi"), r->pages());
        EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    }
}

TEST_F(YoklamaFisiTest, MealCountsFreeAndPayingBoardersAsTheRecordsStand)
{
    struct Ogr {
        qint64 no;
        const char* tur;
        bool konaklik;
        QVariant okulNo;
    };
    // Free with a boarding row, free without one, scholarship, free without
    // a school number, paying with and without a boarding row, day student.
    const Ogr ogrenciler[] = {
        {1, "0", true, 11}, {2, "0", false, 12}, {3, "2", true, 13}, {4, "0", true, QVariant()},
        {5, "1", true, 15}, {6, "1", false, 16}, {7, "1", true, 17}, {8, "3", true, 18},
    };
    EXPECT_EQ(TabelaSay(yil_), (TabelaSayilari{0, 0}));
    for (const Ogr& o : ogrenciler) {
        ogrenci(o.no, "9-A", QString::fromLatin1(o.tur), o.konaklik, {}, o.okulNo);
        if (!o.okulNo.isValid()) yil_.execute("UPDATE OgrenciGenel SET Ogr_Numarasi = NULL WHERE Ogr_Konaklik_No = 4");
        // Absences and home leave change nothing.
        devam(o.no, gunDizisi({{kSira, u'E'}}));
    }
    EXPECT_EQ(TabelaSay(yil_), (TabelaSayilari{3, 2}));
    // The archive file counts its own students.
    ogrenci(50, "9-A", "1", true, {}, 60, &arsiv_);
    EXPECT_EQ(TabelaSay(arsiv_), (TabelaSayilari{0, 1}));
}

TEST_F(YoklamaFisiTest, MealLayoutPrintsTheThreeMealsAndTheCellsAsTheyStand)
{
    rapor_oturumu();
    grid::Grid g;
    TabelaGridiniHazirla(g);
    TabelaGrideYaz(g, {120, 14});
    g.setText(2, 3, "2");
    g.setText(2, 7, "elle");
    auto r = rpt::make<TabelaYoklamasiRaporu>(g, QStringLiteral("12.03.2027"));
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    const auto& p = r->pages().page(0);
    EXPECT_EQ(p.orientation, 2);
    EXPECT_EQ(metinler(p, "Label12"), (QStringList{"SABAH", "ÖĞLE", "AKŞAM"}));
    EXPECT_EQ(metinler(p, "Label14"), (QStringList{"120", "120", "120"}));
    EXPECT_EQ(metinler(p, "Label13"), (QStringList{"14", "14", "14"}));
    EXPECT_EQ(metinler(p, "Label15"), (QStringList{"", "2", ""}));
    EXPECT_EQ(metinler(p, "Label19"), (QStringList{"", "elle", ""}));
    EXPECT_EQ(metinler(p, "labtarih"), QStringList{"12.03.2027"});
    EXPECT_EQ(metinler(p, "Mudad"), QStringList{"Ayşe Öztürk"});
    const QString hata = goldens::check("Ar_Gunluk_Tabela_Yoklamasi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    pdfYaz(r->pages(), "Ar_Gunluk_Tabela_Yoklamasi");
}

}  // namespace
