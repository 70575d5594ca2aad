// The two student data tests: result rows (student, continuation and the
// closing empty row), what counts as missing, the ranges and their end tests
// with Turkish initials, the list choices, and the two printed lists against
// their reference dumps.

#include "students/BilgiTesti.h"
#include "students/BilgiTestiRaporlari.h"

#include "platform/report/Document.h"
#include "platform/report/Exporters.h"
#include "tests/platform/report/Golden.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/OgrenciUretici.h"
#include "tests/support/SayfaMetinleri.h"

#include <QMap>

using namespace students;

namespace {

using Satirlar = QVector<QStringList>;

class BilgiTestiTest : public studenttest::OgrenciFixture {
protected:
    // A student with every tested field filled; `degisik` overrides columns
    // (a null QVariant stores Null). `konaklik` false: no boarding row.
    void ogrenci(qint64 no, const QString& ad, const QString& soyad, const QString& sinif,
                 const QMap<QString, QVariant>& degisik = {}, bool konaklik = true)
    {
        QMap<QString, QVariant> genel;
        for (const TestAlani& a : KontrolAlanlari())
            genel[a.kolon] = QStringLiteral("1");
        for (const TestAlani& a : BilgiTestAlanlari())
            if (!a.kolon.startsWith(QStringLiteral("A_")))
                genel[a.kolon] = QStringLiteral("1");
        genel[QStringLiteral("Ogr_Numarasi")] = no + 1000;
        genel[QStringLiteral("Ogr_Konaklik_No")] = no;
        genel[QStringLiteral("Ogr_Adi")] = ad;
        genel[QStringLiteral("Ogr_Soyadi")] = soyad;
        genel[QStringLiteral("Ogr_Sinif")] = sinif;
        QMap<QString, QVariant> kon{{"A_Ogr_Konaklik_No", no}, {"A_Ogr_Bina_No", "A"}, {"A_Ogr_Kat_No", "1"},
                                    {"A_Ogr_Oda_No", "101"}, {"A_Ogr_Yatak_No", "2"}, {"A_Ogr_Dolap_No", "2"},
                                    {"A_Ogr_Okul_No", 1}};
        for (auto it = degisik.begin(); it != degisik.end(); ++it)
            (it.key().startsWith(QStringLiteral("A_")) ? kon : genel)[it.key()] = it.value();
        ekle(QStringLiteral("OgrenciGenel"), genel);
        if (konaklik)
            ekle(QStringLiteral("OgrenciKonaklik"), kon);
    }
    void ekle(const QString& tablo, const QMap<QString, QVariant>& m)
    {
        db::Params p;
        QStringList soru;
        for (const QVariant& v : m) {
            p.push_back(db::Value::fromVariant(v));
            soru << QStringLiteral("?");
        }
        yil_.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tablo, m.keys().join(u','), soru.join(u',')), p,
                     db::FailOnError);
    }
    static QVector<bool> hepsi(int n) { return QVector<bool>(n, true); }
    static QStringList S(std::initializer_list<const char*> l)
    {
        QStringList s;
        for (const char* c : l)
            s << QString::fromUtf8(c);
        return s;
    }
    // The boarding numbers of the student rows, in order.
    static QStringList numaralar(const Satirlar& s)
    {
        QStringList n;
        for (const QStringList& r : s)
            if (!r[0].isEmpty())
                n << r[0];
        return n;
    }
    void turkceAdlar()
    {
        // Numbers in an order that is not the names' order, so a walk by
        // number that stopped at the first name out of range would miss some.
        const char* adlar[] = {"Zeki", "Çiğdem", "İlker", "Barış", "Irmak", "Ömer", "Ceren", "Şule", "Derya"};
        qint64 no = 0;
        for (const char* a : adlar)
            ogrenci(++no, QString::fromUtf8(a), QStringLiteral("Kaya"), QStringLiteral("9-A"));
    }
};

TEST_F(BilgiTestiTest, FixedTestWritesFirstMessageOnTheStudentRowAndTheRestBelow)
{
    ogrenci(13, "Ada", "Işık", "9-A");
    ogrenci(99, "Can", "Öz", "10-B",
            {{"Ogr_Semt", "   "}, {"Ogr_Telefon", QVariant()}, {"A_Ogr_Yatak_No", QVariant()}, {"A_Ogr_Dolap_No", "0"},
             {"A_Ogr_Okul_No", 0}});
    ogrenci(120, "Ece", "Ün", "11-C", {{"Ogr_Il", QVariant()}});
    ogrenci(130, "Efe", "Er", "9-A", {}, false);   // no boarding row: not tested
    const Satirlar s = BilgiKontrolTara(yil_, hepsi(21), {});
    const Satirlar beklenen = {
        S({"13", "Ada", "Işık", "9-A", ""}),
        S({"99", "Can", "Öz", "10-B", "Semt Bulunamadı"}),
        S({"", "", "", "", "Telefon No Bulunamadı"}),
        S({"", "", "", "", "Yatak No Bilgisi Bulunamadı"}),
        S({"120", "Ece", "Ün", "11-C", "İl Bulunamadı"}),
        S({"", "", "", "", ""}),
    };
    EXPECT_EQ(s, beklenen);

    // An unticked field is never tested.
    QVector<bool> isaret(21, false);
    isaret[5] = true;   // Semt
    EXPECT_EQ(BilgiKontrolTara(yil_, isaret, {}),
              Satirlar({S({"13", "Ada", "Işık", "9-A", ""}), S({"99", "Can", "Öz", "10-B", "Semt Bulunamadı"}),
                        S({"120", "Ece", "Ün", "11-C", ""})}));

    // The list: only students with messages (all their rows), or every row
    // but the closing empty one.
    EXPECT_EQ(BilgiKontrolListesi(s, true), Satirlar(beklenen.mid(1, 4)));
    EXPECT_EQ(BilgiKontrolListesi(s, false), Satirlar(beklenen.mid(0, 5)));
    const Satirlar bos = BilgiKontrolTara(yil_, hepsi(21), {TestAnahtari::Numara, "", "abc"});
    EXPECT_EQ(bos, Satirlar({QStringList(5)}));
    EXPECT_TRUE(BilgiKontrolListesi(bos, true).isEmpty());
    EXPECT_EQ(BilgiKontrolListesi(bos, false), bos);
}

TEST_F(BilgiTestiTest, FixedTestFiltersTheChosenKeysRangeInTurkishOrder)
{
    turkceAdlar();
    struct Durum {
        TestAnahtari anahtar;
        const char* bas;
        const char* son;
        QStringList adlar;   // in boarding-number order
    };
    const Durum durumlar[] = {
        {TestAnahtari::Numara, "", "3", S({"Zeki", "Çiğdem", "İlker"})},
        {TestAnahtari::Numara, "4", "6", S({"Barış", "Irmak", "Ömer"})},
        {TestAnahtari::Adi, "", "C", S({"Barış", "Ceren"})},
        {TestAnahtari::Adi, "", "z", S({"Zeki", "Çiğdem", "İlker", "Barış", "Irmak", "Ömer", "Ceren", "Şule", "Derya"})},
        {TestAnahtari::Adi, "İ", "", S({"Zeki", "İlker", "Ömer", "Şule"})},
        {TestAnahtari::Adi, "c", "ç", S({"Çiğdem", "Ceren"})},
        {TestAnahtari::Adi, "I", "I", S({"Irmak"})},
        {TestAnahtari::Sinif, "", "9", S({"Zeki", "Çiğdem", "İlker", "Barış", "Irmak", "Ömer", "Ceren", "Şule", "Derya"})},
        {TestAnahtari::Soyadi, "L", "", S({})},
    };
    QVector<bool> isaret(21, false);
    for (const Durum& d : durumlar) {
        const Satirlar s = BilgiKontrolTara(yil_, isaret, {d.anahtar, QString::fromUtf8(d.bas), QString::fromUtf8(d.son)});
        QStringList adlar;
        for (const QStringList& r : s)
            if (!r[1].isEmpty())
                adlar << r[1];
        EXPECT_EQ(adlar, d.adlar) << int(d.anahtar) << d.bas << "-" << d.son;
    }
}

TEST_F(BilgiTestiTest, ChosenFieldTestWalksTheChosenIndexFromTheStartKey)
{
    turkceAdlar();
    struct Durum {
        TestSirasi sira;
        const char* bas;
        const char* son;
        QStringList numaralar;
    };
    // Turkish order of the names: Barış 4, Ceren 7, Çiğdem 2, Derya 9,
    // Irmak 5, İlker 3, Ömer 6, Şule 8, Zeki 1.
    const Durum durumlar[] = {
        {TestSirasi::KonsNo, "", "", S({"1", "2", "3", "4", "5", "6", "7", "8", "9"})},
        {TestSirasi::KonsNo, "5", "5", S({"5"})},
        {TestSirasi::KonsNo, "abc", "2", S({"1", "2"})},
        {TestSirasi::KonsNo, "", "abc", S({})},
        {TestSirasi::KonsNo, "50", "", S({})},
        {TestSirasi::OkulNo, "1003", "1004", S({"3", "4"})},
        {TestSirasi::Adi, "", "", S({"4", "7", "2", "9", "5", "3", "6", "8", "1"})},
        {TestSirasi::Adi, "c", "Ç", S({"7"})},
        {TestSirasi::Adi, "C", "Çiğdem", S({"7", "2"})},
        {TestSirasi::Adi, "A", "B", S({})},
        {TestSirasi::Adi, "ı", "j", S({"5", "3"})},
        {TestSirasi::Adi, "Ö", "z", S({"6", "8"})},   // Zeki lies beyond "z", as BARIŞ beyond "B"
        {TestSirasi::Adi, "Ö", "zz", S({"6", "8", "1"})},
        {TestSirasi::Adi, "zz", "", S({})},
    };
    QVector<bool> isaret(25, false);
    for (const Durum& d : durumlar) {
        const Satirlar s = OgrBilgiTestTara(yil_, isaret, d.sira, QString::fromUtf8(d.bas), QString::fromUtf8(d.son));
        EXPECT_EQ(numaralar(s), d.numaralar) << int(d.sira) << d.bas << "-" << d.son;
        if (d.numaralar.isEmpty()) {
            EXPECT_EQ(s, Satirlar({QStringList(6)}));
        }
    }
}

TEST_F(BilgiTestiTest, ChosenFieldTestRowsAndMissingValues)
{
    ogrenci(1, "Ada", "Işık", "9-A",
            {{"Ogr_Numarasi", QVariant()}, {"Ogr_Anne_Soyadi", " "}, {"Ogr_Veli_Ev_Adresi", QVariant()}});
    ogrenci(2, "Can", "Öz", "9-B", {{"Ogr_Numarasi", 0}});
    ogrenci(3, "", "Er", "9-C", {{"Ogr_Turu", QVariant()}}, false);   // a general row is enough here
    const Satirlar s = OgrBilgiTestTara(yil_, hepsi(25), TestSirasi::KonsNo, "", "");
    EXPECT_EQ(s, Satirlar({
                     S({"1", "0", "Ada", "Işık", "9-A", "Öğrenci Okul Numarası Bulunamadı"}),
                     S({"", "", "", "", "", "Anne Soyadı Bulunamadı"}),
                     S({"", "", "", "", "", "Veli Ev Adresi Bulunamadı"}),
                     S({"2", "0", "Can", "Öz", "9-B", ""}),
                     S({"3", "1003", "", "Er", "9-C", "Yatılı Olup Olmadığı Bilgisi Bulunamadı"}),
                     S({"", "", "", "", "", ""}),
                 }));
    EXPECT_EQ(SiraIndeksi(TestSirasi::Sinif), "ogr_key_Sinif_Numara");
    EXPECT_EQ(KontrolAlanlari().size(), 25);
    EXPECT_EQ(BilgiTestAlanlari().size(), 21);
}

// Both printed lists: continuation rows carry no serial number, the empty
// closing row prints as an empty line.
TEST_F(BilgiTestiTest, PrintedListsMatchTheirReferenceDumps)
{
    ogrenci(13, "Ada", "Işık", "9-A");
    ogrenci(99, "Çağrı", "Öztürk", "10-B",
            {{"Ogr_Semt", QVariant()}, {"Ogr_Telefon", ""}, {"A_Ogr_Yatak_No", QVariant()}, {"Ogr_Baba_Meslek", QVariant()}});
    ogrenci(120, "İpek", "Şahin", "11-C", {{"Ogr_Il", QVariant()}, {"Ogr_Anne_Adi", QVariant()}});
    ogrenci(121, "", "Ünal", "11-C", {{"Ogr_Veli_Adi", QVariant()}});
    const Satirlar sabit = BilgiKontrolListesi(BilgiKontrolTara(yil_, hepsi(21), {}), false);
    auto r1 = rpt::make<Ar_bilgikontrol>(sabit);
    r1->run();
    EXPECT_TRUE(goldens::check("Ar_bilgikontrol.txt", r1->pages()).isEmpty()) << qPrintable(goldens::check("Ar_bilgikontrol.txt", r1->pages()));
    auto r2 = rpt::make<Ar_Ogr_Bilgi_Test_Listesi>(OgrBilgiTestTara(yil_, hepsi(25), TestSirasi::KonsNo, "", ""));
    r2->run();
    EXPECT_TRUE(goldens::check("Ar_Ogr_Bilgi_Test_Listesi.txt", r2->pages()).isEmpty()) << qPrintable(goldens::check("Ar_Ogr_Bilgi_Test_Listesi.txt", r2->pages()));
    if (qEnvironmentVariableIsSet("KONAKLIK_STUDENTS_SHOTS")) {
        const QString k = qEnvironmentVariable("KONAKLIK_STUDENTS_SHOTS");
        goldens::pdf(r1->pages(), k + "/Ar_bilgikontrol.pdf");
        goldens::pdf(r2->pages(), k + "/Ar_Ogr_Bilgi_Test_Listesi.pdf");
    }
}

}  // namespace

namespace {

// A full dormitory's checks: 80 students as the form stores them, some of a
// doubled surname, most with fields left empty. Both lists run over pages
// and the page check finds nothing on any page.
TEST_F(BilgiTestiTest, AFullDormitoryRunsOverPagesThroughThePageCheck)
{
    for (const char* tablo : {"OgrenciGenel", "OgrenciKonaklik", "Oda", "Okul", "BOLUMLER", "ALANLAR", "Gorevli"})
        yil_.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tablo)), {}, db::FailOnError);
    studenttest::ReferanslariUret(yil_);
    studenttest::UretimSecenekleri u;
    u.sayi = 80;
    u.ilkNo = 100;
    u.fotografGenislik = 0;
    u.devamsizlik = 0;
    u.zimmet = 0;
    QString hata;
    studenttest::OgrencileriUret(yil_, u, &hata);
    ASSERT_TRUE(hata.isEmpty()) << qPrintable(hata);
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Soyadi = Ogr_Soyadi || ' Karamanoğulları' WHERE Ogr_Konaklik_No % 7 = 0",
                 {}, db::FailOnError);
    // Some have an address, a district or a province on record: fewer lines, so that
    // the students do not fill the pages evenly.
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Semt = 'Merkez' WHERE Ogr_Konaklik_No % 3 = 0", {}, db::FailOnError);
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Il = 'Sivas' WHERE Ogr_Konaklik_No % 5 = 0", {}, db::FailOnError);
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Adres = 'Okul Cad. 1' WHERE Ogr_Konaklik_No % 4 = 0", {}, db::FailOnError);
    auto r1 = rpt::make<Ar_bilgikontrol>(BilgiKontrolListesi(BilgiKontrolTara(yil_, hepsi(21), {}), false));
    auto r2 = rpt::make<Ar_Ogr_Bilgi_Test_Listesi>(OgrBilgiTestTara(yil_, hepsi(25), TestSirasi::KonsNo, "", ""));
    const struct {
        rpt::Report* r;
        const char *sira, *mesaj;
    } listeler[] = {{r1.get(), "fld_sr", "fld_hata"}, {r2.get(), "sira", "hata"}};
    for (const auto& [r, siraAlani, mesajAlani] : listeler) {
        SCOPED_TRACE(qPrintable(r->name()));
        r->run();
        ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
        // A page that goes on with a student's rows names him first, marked
        // as going on; one that begins with a student names nobody else.
        int devam = 0;
        for (int p = 0; p < r->pages().count(); ++p) {
            double ilkSatir = 1e9, ilkSira = 1e9;  // the tops of the first line and of the first numbered one
            for (const auto& it : r->pages().page(p).items)
                if (const auto* t = std::get_if<rpt::page::Text>(&it)) {
                    if (t->name == QLatin1String(mesajAlani)) ilkSatir = std::min(ilkSatir, t->box.top());
                    if (t->name == QLatin1String(siraAlani) && !t->lines.join(QString()).isEmpty())
                        ilkSira = std::min(ilkSira, t->box.top());
                }
            const QString ilk = ilkSira <= ilkSatir + 1 ? QStringLiteral("numbered") : QString();
            const QStringList baslik = testsupport::metinler(r->pages(), QStringLiteral("fld_devam"), p);
            if (ilk.isEmpty()) {
                ++devam;
                ASSERT_EQ(baslik.size(), 1) << "page " << p + 1;
                EXPECT_TRUE(baslik.front().endsWith(QStringLiteral(" (devamı)"))) << qPrintable(baslik.front());
            } else {
                EXPECT_TRUE(baslik.isEmpty()) << "page " << p + 1;
            }
        }
        EXPECT_GT(devam, 0) << "the fixture runs a student's rows over a page";
        const QString sorun = goldens::layoutFaults(r->name(), r->pages());
        EXPECT_TRUE(sorun.isEmpty()) << qPrintable(sorun);
    }
}

}  // namespace
