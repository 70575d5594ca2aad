// The school-program import: source folder, candidate list, number rules,
// automatic placement and the writer, against a school-program folder made
// from the schema catalogue and a year file made by the schema code.

#include "import/OgrenciAktarim.h"

#include "core/AdresMetni.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Internal.h"
#include "students/AdresPaketi.h"
#include "tests/import/OkulKlasoru.h"
#include "tests/students/OgrenciFixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace aktarim;

namespace {

// Hashes the file's whole content, so two equal results mean that not one byte changed in between.
// A file that cannot be opened gives an empty array instead of a failure, which is why a caller
// that compares two hashes may first have to check that one of them is not empty.
QByteArray ozet(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Makes a candidate row without a placement, ticked unless `sec` says otherwise. The names are
// derived from the school number, so aday("1", ...) is "Ad1 Soyad1" and a refusal can be matched
// to its row.
AdaySatiri aday(const QString& no, const QString& konaklik, const QString& cinsiyet, const QString& sec = "1")
{
    AdaySatiri s;
    s.sec = sec;
    s.ogrNo = no;
    s.konaklikNo = konaklik;
    s.adi = QStringLiteral("Ad") + no;
    s.soyadi = QStringLiteral("Soyad") + no;
    s.cinsiyet = cinsiyet;
    return s;
}

// The placement as one comparable text, "A/1/101/2" for building A, floor 1, room 101, bed 2, or
// "" for a row that yerlesimBos() reports as unplaced.
QString yer(const AdaySatiri& s)
{
    return s.yerlesimBos() ? QString() : QStringList{s.bina, s.kat, s.oda, s.yatak}.join(u'/');
}

}  // namespace

// The path is read from its end: year, school code, and what remains is the root. Backslashes
// become slashes, a trailing slash is dropped and a pair of brackets around the year is removed,
// while a single bracket or a span such as 2026-2028, whose years do not follow each other, makes
// the folder invalid with its parts left empty. For the edition, /opt/Vesma/Sadeli/1/2026-2027
// shows that Sadeli wins when both names are in the path.
TEST(KaynakKlasoru, PathComponentsAndEdition)
{
    struct Durum {
        const char* klasor;
        bool gecerli;
        const char* kok;
        const char* kod;
        const char* yil;
        Surum surum;
    } durumlar[] = {
        {"/veri/Sadeli/1/2026-2027", true, "/veri/Sadeli", "1", "2026-2027", Surum::Sadeli},
        {"C:\\Program Files\\Nerko\\Vesma\\Data\\1\\(2003-2004)", true, "C:/Program Files/Nerko/Vesma/Data", "1",
         "2003-2004", Surum::Vesma},
        {"/veri/okul/12/2026-2027/", true, "/veri/okul", "12", "2026-2027", Surum::Secilmedi},
        {"/veri/WinSadeli/3/(2025-2026)", true, "/veri/WinSadeli", "3", "2025-2026", Surum::Sadeli},
        {"/veri/okul/1/2026-2028", false, "", "", "", Surum::Secilmedi},
        {"/veri/okul/1/(2026-2027", false, "", "", "", Surum::Secilmedi},
        {"/opt/Vesma/Sadeli/1/2026-2027", true, "/opt/Vesma/Sadeli", "1", "2026-2027", Surum::Sadeli},
        {"/veri/okul/1/yedek", false, "", "", "", Surum::Secilmedi},
        {"2026-2027", false, "", "", "", Surum::Secilmedi},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.klasor);
        const KaynakKlasoru k = KaynakKlasoruCoz(QString::fromUtf8(d.klasor));
        EXPECT_EQ(k.gecerli, d.gecerli);
        EXPECT_EQ(k.kok, QString::fromUtf8(d.kok));
        EXPECT_EQ(k.okulKodu, QString::fromUtf8(d.kod));
        EXPECT_EQ(k.yil, QString::fromUtf8(d.yil));
        EXPECT_EQ(SurumTahmini(QString::fromUtf8(d.klasor)), d.surum);
    }
}

TEST(AdayKurallari, NumberValueTickAllAndBedClash)
{
    // The leading number counts and text after it is ignored, so " 7ab" is 7; no number at all is
    // 0. Halves go to the even neighbour: 2.5 becomes 2, but 3.5 becomes 4.
    const std::pair<const char*, qint64> sayilar[] = {{"", 0}, {"12", 12}, {" 7ab", 7}, {"2.5", 2}, {"3.5", 4}, {"x", 0}};
    for (const auto& [m, n] : sayilar) EXPECT_EQ(NumaraDegeri(QString::fromUtf8(m)), n) << m;

    // The first click unticks (empty text), then the clicks alternate.
    TumuAdimi a = TumuIsaretle(TumuIlkBaslik());
    EXPECT_EQ(a.deger, QString());
    // The button's caption is the whole state: each call takes the caption shown now and returns
    // the value for the rows and the caption to show next. Passing the wrong caption therefore
    // gives the wrong value, not an error.
    a = TumuIsaretle(a.baslik);
    EXPECT_EQ(a.deger, QStringLiteral("1"));
    EXPECT_EQ(a.baslik, QStringLiteral("Öğrenci Tümü İş&aretsiz"));
    EXPECT_EQ(TumuIsaretle(a.baslik).deger, QStringLiteral("0"));

    // Rows 1 and 2 share bed A/1/101/2, row 3 has the same bed under a lower-case building code.
    // AyniYatakVar counts rows from 1, as the clerk sees them, so its argument 3 is s[2].
    QVector<AdaySatiri> s{aday("1", "1", "E"), aday("2", "2", "E", "0"), aday("3", "3", "E")};
    for (AdaySatiri* r : {&s[0], &s[1]}) r->bina = "A", r->kat = "1", r->oda = "101", r->yatak = "2";
    s[2].bina = "a", s[2].kat = "1", s[2].oda = "101", s[2].yatak = "2";
    EXPECT_TRUE(AyniYatakVar(s, 1));  // an unticked row counts too
    EXPECT_FALSE(AyniYatakVar(s, 3));  // case-sensitive
    // With its bed emptied, row 2 holds no bed any more, although its building, floor and room
    // still equal those of row 1.
    s[1].yatak.clear();
    EXPECT_FALSE(AyniYatakVar(s, 1));
    YerlesimleriTemizle(s);
    EXPECT_TRUE(s[0].yerlesimBos() && s[2].yerlesimBos());
}

// Puts a school-program folder beside the year file of the base fixture. The school program's code
// is 7 here, different from the Okul_No values the year file uses, so a mix-up of the two numbers
// shows in the results.
class OgrenciAktarimTest : public studenttest::OgrenciFixture {
protected:
    // The base fixture comes first because the folder is made below its dir_. TearDown goes the
    // other way round and releases the folder before the base cleans up.
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        okul_ = std::make_unique<importtest::OkulKlasoru>(dir_.path() + QStringLiteral("/okulprogrami"),
                                                          QStringLiteral("7"));
    }
    void TearDown() override
    {
        okul_.reset();
        OgrenciFixture::TearDown();
    }
    // A dormitory room (kind "Y") with `yatak` passed for both of oda()'s counts. `cins` is the
    // room's gender: 1 for boys, 2 for girls, 0 when none is set.
    void odaCins(const QString& b, const QString& k, const QString& o, int yatak, int cins)
    {
        oda(yil_, b, k, o, QStringLiteral("Y"), yatak, yatak, cins);
    }
    // A student already in the year file, with a general and a boarding row. He gets no school
    // number, so he stands for a taken boarding number and, when a placement is given, a taken
    // bed. Refusals name him as "Eski Öğrenci".
    void kayitliOgrenci(qint64 no, const QString& b = {}, const QString& k = {}, const QString& o = {},
                        const QString& y = {})
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (?,?,?)", {no, "Eski", "Öğrenci"},
                     db::FailOnError);
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                     "A_Ogr_Yatak_No) VALUES (?,?,?,?,?)",
                     {no, b, k, o, y}, db::FailOnError);
    }
    // The plainest request: the fixture's year folder and an edition. Class range, boarders-only
    // and same-number options stay at their defaults and are set by the tests that need them.
    ListeIstegi istek(Surum s = Surum::Sadeli) const
    {
        ListeIstegi i;
        i.klasor = okul_->yilKlasoru;
        i.surum = s;
        return i;
    }
    // Hands the school found by the listing on to the import, which files the students under it.
    // The folder and edition must be those the listing was made with.
    AktarimIstegi aktarimIstegi(const ListeSonucu& l, Surum s = Surum::Sadeli) const
    {
        return {okul_->yilKlasoru, s, l.okul};
    }
    std::unique_ptr<importtest::OkulKlasoru> okul_;
};

TEST_F(OgrenciAktarimTest, ListingNumbersFiltersAndLeavesTheSourceUntouched)
{
    odaCins("A", "1", "101", 4, 1);
    // 250 is the highest number in the year file, so the numbers given afresh start at 251. It is
    // also the school number of a candidate below, which matters once school numbers are taken as
    // boarding numbers.
    kayitliOgrenci(250);
    okul_->ogrenci(12, "Ali", "Kaya", "10A", "E");
    okul_->ogrenci(11, "Ayşe", "Demir", "9B", "K", "1", {{"Ogr_Nufus_Dogum_Tarih", "20100315"}});
    // The empty sixth argument marks him as no boarder. The plain listing still shows him, and the
    // one with sadeceYatili leaves him out.
    okul_->ogrenci(250, "Veli", "Can", "12C", "E", "");
    // The quote in the name must pass through the listing as ordinary text.
    okul_->ogrenci(13, "Can'ın", "Oğlu", "11A", "E");
    const QByteArray once = ozet(okul_->dosya());
    okul_->ogr.close();

    ListeSonucu l = AdaylariListele(yil_, istek());
    ASSERT_EQ(l.durum, ListeSonucu::Tamam) << qPrintable(l.mesaj);
    EXPECT_EQ(l.okul.kodu, QStringLiteral("7"));
    EXPECT_EQ(l.okul.adi, QStringLiteral("Atatürk Anadolu Lisesi"));
    EXPECT_EQ(l.okul.turu, QStringLiteral("İlköğretim"));
    ASSERT_EQ(l.satirlar.size(), 4);
    // Order: gender, level, class, number; the k-th gets highest + k.
    QStringList gorulen;
    for (const AdaySatiri& s : l.satirlar) gorulen << s.sec + ":" + s.ogrNo + ":" + s.konaklikNo + ":" + s.cinsiyet;
    EXPECT_EQ(gorulen, QStringList({"1:12:251:E", "1:13:252:E", "1:250:253:E", "1:11:254:K"}));
    EXPECT_EQ(l.satirlar[3].dogumTarihi, QStringLiteral("15.03.2010"));
    EXPECT_EQ(l.satirlar[0].alan, QString());  // the source has no field column

    // Here the school number itself becomes the boarding number. The range end "12Z" is no whole
    // number, so the classes are compared as texts: "10A", "11A" and "12C" lie between "10" and
    // "12Z", while "9B" sorts after them.
    ListeIstegi ayni = istek();
    ayni.ayniNumara = true;
    ayni.sadeceYatili = true;
    ayni.baslSinif = "10";
    ayni.bitisSinif = "12Z";
    l = AdaylariListele(yil_, ayni);
    gorulen.clear();
    for (const AdaySatiri& s : l.satirlar) gorulen << s.sec + ":" + s.konaklikNo;
    EXPECT_EQ(gorulen, QStringList({"1:12", "1:13"}));  // 250 is no boarder, 9B is out of range
    ayni.sadeceYatili = false;
    l = AdaylariListele(yil_, ayni);
    ASSERT_EQ(l.satirlar.size(), 3);
    EXPECT_EQ(l.satirlar[2].sec, QStringLiteral("0"));  // 250 is a stored boarding number

    ayni.baslSinif = "9'";  // a quote in the class range is only text
    ayni.bitisSinif = "9'Z";
    EXPECT_TRUE(AdaylariListele(yil_, ayni).satirlar.isEmpty());

    EXPECT_EQ(ozet(okul_->dosya()), once);
    // The source has no Ogr_Dali column, and the listing answers with an empty `alan`. Looking at
    // the schema afterwards shows that the column was not added to the source to get there.
    db::Database kaynak = db::Database::open(okul_->dosya(), db::OpenOptions{false, true, {}});
    EXPECT_FALSE(kaynak.schema().fieldExists("OgrenciMAin", "Ogr_Dali"));
}

// Two whole numbers in the class boxes name levels; as texts "9" to "12"
// would take no class and "10" to "12" no class 12. Anything else still
// compares texts.
TEST_F(OgrenciAktarimTest, ClassRangeOfTwoNumbersTakesTheLevels)
{
    odaCins("A", "1", "101", 4, 1);
    qint64 no = 1;
    // The class with a leading blank tells the two ways of comparing apart. As a level it is 9 and
    // falls into "9" to "12", but as a text it sorts before "1" and so is missing from "1" to
    // "9-Z". It comes back as "9-C", without the blank.
    for (const char* s : {"9-A", "10-B", "11-C", "12-A", "12/B", " 9-C", "Hazırlık A"})
        okul_->ogrenci(no++, "Ali", "Kaya", QString::fromUtf8(s), "E");
    okul_->ogr.close();
    const struct {
        const char* bas;
        const char* bitis;
        const char* siniflar;  // sorted
    } durumlar[] = {
        {"9", "12", "10-B,11-C,12-A,12/B,9-A,9-C"},
        {"10", "12", "10-B,11-C,12-A,12/B"},
        {" 11 ", "11", "11-C"},
        {"12", "9", ""},
        {"10", "12Z", "10-B,11-C,12-A,12/B"},  // texts
        {"1", "9-Z", "10-B,11-C,12-A,12/B,9-A"},
    };
    // The outcome per range follows from whether both boxes hold whole numbers. " 11 " still
    // counts as 11, and "12" to "9" is an empty range and is not turned round. "Hazırlık A" has no
    // level and as a text sorts after "9-Z", so it is in none of the results.
    for (const auto& d : durumlar) {
        ListeIstegi i = istek();
        i.baslSinif = QString::fromUtf8(d.bas);
        i.bitisSinif = QString::fromUtf8(d.bitis);
        QStringList siniflar;
        for (const AdaySatiri& s : AdaylariListele(yil_, i).satirlar) siniflar << s.sinif;
        siniflar.sort();
        EXPECT_EQ(siniflar.join(u','), QString::fromUtf8(d.siniflar)) << d.bas << " - " << d.bitis;
    }
}

// Takes away one obstacle at a time: first no room is defined, then a room exists but no edition
// is chosen, then the folder is not a year folder. The state reported tells the screen which of
// them to name.
TEST_F(OgrenciAktarimTest, ListingRefusals)
{
    ListeSonucu l = AdaylariListele(yil_, istek());
    EXPECT_EQ(l.durum, ListeSonucu::OdaYok);
    odaCins("A", "1", "101", 4, 1);
    EXPECT_EQ(AdaylariListele(yil_, istek(Surum::Secilmedi)).durum, ListeSonucu::SurumYok);
    ListeIstegi yanlis = istek();
    // The tool's folder lies above the school code and the year, so there is no year folder to
    // read. The school in the answer then carries code 1, not the fixture's 7.
    yanlis.klasor = okul_->arac;
    l = AdaylariListele(yil_, yanlis);
    EXPECT_EQ(l.durum, ListeSonucu::KaynakYok);
    EXPECT_EQ(l.okul.kodu, QStringLiteral("1"));
    // A year folder spelt in another letter case is found all the same.
    ListeIstegi buyuk = istek(Surum::Vesma);
    buyuk.klasor = dir_.path() + QStringLiteral("/okulprogrami/sadeli/7/2026-2027");
    l = AdaylariListele(yil_, buyuk);
    EXPECT_EQ(l.durum, ListeSonucu::Tamam) << qPrintable(l.mesaj);
    // The same source gave "İlköğretim" when listed as Sadeli: the edition decides how the stored
    // school type is read, so a wrong edition yields a wrong type without an error.
    EXPECT_EQ(l.okul.turu, QStringLiteral("Lise"));
}

// Two checks with different scope. AyniNumaraMesaji looks at one row, counted from 1, against the
// year file and the other rows, ticked or not. AktarmaMesaji goes over the ticked rows before an
// import and reports the first obstacle it meets.
TEST_F(OgrenciAktarimTest, NumberRulesUseTheYearFile)
{
    kayitliOgrenci(40);
    QVector<AdaySatiri> s{aday("1", "40", "E"), aday("2", "41", "E", "0"), aday("3", "41", "E"), aday("4", "", "E"),
                          aday("5", "", "E")};
    EXPECT_EQ(AyniNumaraMesaji(yil_, s, 1), "40 : Bu numara ile kayıtlı öğrenci vardır.\nBaşka bir numara kullanınız.");
    EXPECT_EQ(AyniNumaraMesaji(yil_, s, 3),
              "41 : Bu numara ile 2. sırada kayıtlı öğrenci vardır.\nBaşka bir numara kullanınız.");
    EXPECT_EQ(AktarmaMesaji(yil_, s), "1.sıradaki  40 ile kayıtlı öğrenci zaten kayıtlıdır.\nBaşka bir numara kullanınız.");
    // With row 1 unticked its stored number 40 no longer matters. Rows 2 and 3 share 41, but row 2
    // is unticked and does not count here, so the first clash is between rows 4 and 5, whose empty
    // numbers are equal.
    s[0].sec = "0";
    EXPECT_EQ(AktarmaMesaji(yil_, s),
              "4. satırdaki numara ile 5. satırdaki numara aynıdır.\nBiri için başka bir numara kullanınız.");
    // Now row 4 is the one ticked row with an empty number, and this check lets it pass: it looks
    // for numbers that are taken or doubled, not for missing ones.
    s[4].sec = "0";
    EXPECT_EQ(AktarmaMesaji(yil_, s), QString());
    // A stale boarding row without its general row also holds the number.
    yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (41)", {}, db::FailOnError);
    EXPECT_NE(AktarmaMesaji(yil_, s), QString());
}

// A leaver's number stays in the archive: a number given afresh passes
// over it, a school number taken as the boarding number comes unticked, and
// the grid's checks name the file that holds it.
TEST_F(OgrenciAktarimTest, NumbersTheArchiveHoldsAreNeitherProposedNorTaken)
{
    odaCins("A", "1", "101", 6, 1);
    kayitliOgrenci(40);
    // The archive gets boarding rows without general rows, which is enough for a number to count
    // as held there.
    for (const int no : {41, 43}) arsiv_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {no}, db::FailOnError);
    for (const int no : {41, 42, 44}) okul_->ogrenci(no, QStringLiteral("Ad%1").arg(no), "Soyad", "10A", "E");
    okul_->ogr.close();

    // Numbering starts after 40, the highest in the year file, not after the highest of the
    // archive. 41 is held there, so the first student gets 42; 43 is held too, so the next ones
    // get 44 and 45. The students' school numbers play no part in this.
    const ListeSonucu yeni = AdaylariListele(yil_, istek());
    ASSERT_EQ(yeni.satirlar.size(), 3);
    EXPECT_EQ(yeni.satirlar[0].konaklikNo, "42");
    EXPECT_EQ(yeni.satirlar[1].konaklikNo, "44");
    EXPECT_EQ(yeni.satirlar[2].konaklikNo, "45");

    // With school numbers taken over, no other number is looked for: the student with 41 keeps it
    // in the row but comes unticked, and the clerk has to decide. 42 is free and stays ticked.
    ListeIstegi ayni = istek();
    ayni.ayniNumara = true;
    const ListeSonucu okulNo = AdaylariListele(yil_, ayni);
    ASSERT_EQ(okulNo.satirlar.size(), 3);
    EXPECT_EQ(okulNo.satirlar[0].konaklikNo, "41");
    EXPECT_EQ(okulNo.satirlar[0].sec, "0");
    EXPECT_EQ(okulNo.satirlar[1].sec, "1");

    const QVector<AdaySatiri> s{aday("1", "43", "E")};
    EXPECT_EQ(AyniNumaraMesaji(yil_, s, 1),
              "43 : Bu numara ile ARSIV.MDB dosyasında kayıtlı öğrenci vardır.\nBaşka bir numara kullanınız.");
    EXPECT_EQ(AktarmaMesaji(yil_, s),
              "1.sıradaki 43 numara ile ARSIV.MDB dosyasında kayıtlı öğrenci vardır.\nBaşka bir numara kullanınız.");
}

TEST_F(OgrenciAktarimTest, AutomaticPlacementExamples)
{
    // One placement case: `odalar` fills the emptied year file, `satirlar` goes through
    // OdalaraDagit, which changes the rows in place, and the result is compared row by row.
    // `mesajSayisi` counts the shortage messages.
    struct Durum {
        const char* ad;
        std::function<void()> odalar;
        QVector<AdaySatiri> satirlar;
        QStringList beklenen;  // per row: placement, then "!" when unticked
        int mesajSayisi;
    };
    const auto boys = [](int n) {
        QVector<AdaySatiri> v;
        for (int i = 1; i <= n; ++i) v << aday(QString::number(i), QString::number(i), "E");
        return v;
    };
    QVector<AdaySatiri> araUnticked = boys(3);
    araUnticked[1].sec = "0";
    // Three genders that are not exactly "E" or "K", among them a lower-case "e", and one proper
    // boy. The first three stay ticked without a bed and cause no message, so they are not counted
    // as a shortage; the boy gets bed 1 as if he were alone.
    QVector<AdaySatiri> cinsler{aday("1", "1", "e"), aday("2", "2", ""), aday("3", "3", "X"), aday("4", "4", "E")};
    // Row 1 comes with a bed already typed in. It must keep that bed, and the bed must be gone for
    // the others: of two beds, row 2 gets bed 2 and row 3 nothing.
    QVector<AdaySatiri> elle = boys(3);
    elle[0].bina = "A", elle[0].kat = "1", elle[0].oda = "101", elle[0].yatak = "1";
    QVector<AdaySatiri> kizlar;
    for (int i = 1; i <= 5; ++i) kizlar << aday(QString::number(i), QString::number(i), "K");

    Durum durumlar[] = {
        {"two rooms, four boys",
         [this] { odaCins("A", "1", "101", 2, 1), odaCins("A", "1", "102", 3, 1); }, boys(4),
         {"A/1/101/1", "A/1/101/2", "A/1/102/1", "A/1/102/2"}, 0},
        {"a stored student holds bed 1",
         [this] {
             // Bed 1 of room 101 is taken, so the first boy starts at bed 2 and fills the room,
             // and the second goes on to bed 1 of room 102.
             odaCins("A", "1", "101", 2, 1), odaCins("A", "1", "102", 3, 1);
             kayitliOgrenci(900, "A", "1", "101", "1");
         },
         boys(2), {"A/1/101/2", "A/1/102/1"}, 0},
        {"an unticked boy uses no bed",
         [this] { odaCins("A", "1", "101", 4, 1); }, araUnticked,
         {"A/1/101/1", "!", "A/1/101/2"}, 0},
        {"only E and K take part",
         [this] { odaCins("A", "1", "101", 4, 1); }, cinsler, {"", "", "", "A/1/101/1"}, 0},
        {"five girls, three beds",
         [this] { odaCins("K", "1", "1", 2, 2), odaCins("K", "1", "2", 1, 2); }, kizlar,
         {"K/1/1/1", "K/1/1/2", "K/1/2/1", "!", "!"}, 1},
        {"three of four beds stored: the free beds count",
         [this] {
             // Students 901 to 903 hold beds 1 to 3, which leaves bed 4. Counting the room's four
             // beds instead of its free ones would report enough room for two boys.
             odaCins("A", "1", "101", 4, 1);
             for (int y = 1; y <= 3; ++y) kayitliOgrenci(900 + y, "A", "1", "101", QString::number(y));
         },
         boys(2), {"A/1/101/4", "!"}, 1},
        {"a room without gender and a study room take nobody",
         [this] {
             // Neither room is fit for a boy: the first has four beds but no gender, the second is
             // for boys but of kind "E", a study room. The boy is unticked and a message is due
             // although beds exist.
             odaCins("A", "1", "101", 4, 0);
             oda(yil_, "A", "1", "102", "E", 4, 4, 1);
         },
         boys(1), {"!"}, 1},
        {"a typed bed is taken, its row kept",
         [this] { odaCins("A", "1", "101", 2, 1); }, elle, {"A/1/101/1", "A/1/101/2", "!"}, 1},
        {"building codes in text order, a room of no beds",
         [this] {
             // Building codes are texts, so "10" comes before "2". The room in building "0" would
             // be first in that order but has no beds and is passed over.
             odaCins("2", "1", "1", 1, 1), odaCins("10", "1", "1", 1, 1), odaCins("1", "1", "1", 1, 1);
             odaCins("0", "1", "1", 0, 1);
         },
         boys(3), {"1/1/1/1", "10/1/1/1", "2/1/1/1"}, 0},
    };
    // The cases share one year file, so the rooms and students of the case before are removed
    // first. Left in place, they would add free beds or hold beds that the next case expects to
    // give.
    for (Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM Oda", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciKonaklik", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
        d.odalar();
        const QStringList mesajlar = OdalaraDagit(yil_, d.satirlar);
        QStringList gorulen;
        // An unticked row is shown as "!" whatever its placement; a ticked one without a bed shows
        // as an empty text. That keeps "left out for want of a bed" apart from "took no part".
        for (const AdaySatiri& s : d.satirlar) gorulen << (s.secili() ? yer(s) : QStringLiteral("!"));
        EXPECT_EQ(gorulen, d.beklenen);
        EXPECT_EQ(mesajlar.size(), d.mesajSayisi);
    }
}

TEST_F(OgrenciAktarimTest, ShortageMessageAndSecondRun)
{
    odaCins("K", "1", "1", 3, 2);
    QVector<AdaySatiri> s;
    for (int i = 1; i <= 5; ++i) s << aday(QString::number(i), QString::number(i), "K");
    // Three girls get beds 1 to 3, and girls 4 and 5 are unticked. The message gives the 3 free
    // beds and the 5 needed, which is the number of ticked girls and not the 2 beds missing.
    const QStringList m = OdalaraDagit(yil_, s);
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0], "Bina kapasiteniz Kızlar için yeterli değil (Boş Yatak Sayısı = 3)\n"
                    "Bina/Oda tanımlama bölümünden yatak sayılarını arttırabilirsiniz.\n"
                    "Boş yatak sayısı en az 5 olmalıdır.");
    // A second run after ticking again gives no bed twice.
    s[3].sec = "1";
    // One more bed for the one girl ticked again. Those placed in the first run keep their beds,
    // which count as taken, so she gets the new room; girl 5 is still unticked and causes no
    // shortage.
    odaCins("K", "1", "2", 1, 2);
    EXPECT_TRUE(OdalaraDagit(yil_, s).isEmpty());
    EXPECT_EQ(yer(s[3]), QStringLiteral("K/1/2/1"));
    EXPECT_EQ(yer(s[0]), QStringLiteral("K/1/1/1"));
}

TEST_F(OgrenciAktarimTest, ImportOutcomePerCandidateRow)
{
    odaCins("A", "1", "101", 6, 1);
    odaCins("A", "1", "102", 2, 2);
    // Room E1 is for boys but of kind "E", so the row placed there is refused for the kind of room
    // and not for the gender.
    oda(yil_, "A", "1", "E1", "E", 10, 0, 1);
    kayitliOgrenci(900, "A", "1", "101", "3");
    // A stale boarding row under number 505: placement and health data of
    // someone else.
    yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                 "A_Ogr_Yatak_No, A_Ogr_Hastalik_Aciklama) VALUES (505,'A','1','101','6','astım')",
                 {}, db::FailOnError);
    // The twelve differ in number alone, so the listing returns them by number and row i of it
    // belongs to entry i of the table below.
    for (int i = 1; i <= 12; ++i) okul_->ogrenci(i, QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad%1").arg(i), "10A", "E");
    okul_->ogr.close();
    const ListeSonucu l = AdaylariListele(yil_, istek());
    ASSERT_EQ(l.satirlar.size(), 12);

    // What is put into each candidate row and what must come of it. `neden` is a piece of the
    // expected refusal, and an empty one means that no refusal text is checked, which holds for
    // the stored rows and for the unticked one.
    struct Durum {
        const char* ad;
        const char* konaklik;
        const char* yerlesim;  // "b/k/o/y", "" none
        const char* sec;
        bool yazilir;
        const char* neden;  // part of the refusal
    } durumlar[] = {
        {"a free bed", "501", "A/1/101/1", "1", true, ""},
        {"no placement", "502", "", "1", true, ""},
        {"a bed held by a stored student", "503", "A/1/101/3", "1", false, "Eski Öğrenci"},
        {"a girls' room", "504", "A/1/102/1", "1", false, "Kız"},
        {"a stale boarding row", "505", "", "1", false, "505 numarası"},
        {"a study room", "506", "A/1/E1/1", "1", false, "yatakhane"},
        {"bed 0", "507", "A/1/101/0", "1", false, "yatak"},
        {"floor missing", "508", "A/ /101/2", "1", false, "hepsi"},
        {"the bed an earlier row took", "509", "A/1/101/1", "1", false, "Ad1 Soyad1"},
        {"unticked", "510", "", "0", false, ""},
        {"an undefined room", "511", "B/1/1/1", "1", false, "tanımlı değil"},
        {"a name the general row refuses: nothing of him stays", "512", "A/1/101/5", "1", false, "yazılamadı"},
    };
    QVector<AdaySatiri> satirlar = l.satirlar;
    for (int i = 0; i < satirlar.size(); ++i) {
        satirlar[i].konaklikNo = QString::fromUtf8(durumlar[i].konaklik);
        satirlar[i].sec = QString::fromUtf8(durumlar[i].sec);
        // An empty placement splits into a single part, not four, and so leaves the row unplaced.
        // "A/ /101/2" does have four parts, with a blank as the floor, and has to be refused as
        // incomplete.
        const QStringList y = QString::fromUtf8(durumlar[i].yerlesim).split(u'/');
        if (y.size() == 4) satirlar[i].bina = y[0], satirlar[i].kat = y[1], satirlar[i].oda = y[2], satirlar[i].yatak = y[3];
    }
    // 300 letters do not fit the name column. The number and the bed of this row are in order, so
    // it fails at the general row, and the counts below check that no boarding or attendance row
    // of the student is left behind.
    satirlar[11].adi = QString(300, u'a');
    int soru = 0;
    // The callback is asked about a bed number above the room's count. None of the rows has one,
    // since bed 0 is refused outright, so the counter must stay at 0. Row numbers in the result
    // start at 1.
    const AktarimSonucu r = OgrencileriAktar(yil_, satirlar, aktarimIstegi(l), [&](int) { return ++soru, true; });
    EXPECT_EQ(soru, 0);
    EXPECT_FALSE(r.tamam());
    for (int i = 0; i < satirlar.size(); ++i) {
        const Durum& d = durumlar[i];
        SCOPED_TRACE(d.ad);
        const qint64 no = QString::fromUtf8(d.konaklik).toLongLong();
        EXPECT_EQ(r.yazilan.contains(i + 1), d.yazilir);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no}), d.yazilir ? 1 : 0);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no}),
                  d.yazilir ? 1 : 0);
        // Number 505 had its boarding row before the import, so the count of 1 there says nothing
        // about this run; that the row was left as it was is checked below by its health note.
        if (no != 505) {
            EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no}),
                      d.yazilir ? 1 : 0);
        }
        if (*d.neden) {
            // The filter looks for the text anywhere, so "1. satır" would also find row 11 and "2.
            // satır" row 12. Rows 1 and 2 expect no refusal and are not looked up, so the first
            // hit is the right one here; keep that in mind when reordering the table.
            const QString satir = r.reddedilen.filter(QStringLiteral("%1. satır").arg(i + 1)).value(0);
            EXPECT_TRUE(satir.contains(QString::fromUtf8(d.neden))) << qPrintable(satir);
        }
    }
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=501"), "1");
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Hastalik_Aciklama FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=505"), "astım");
    // A student without a placement is stored with NULL as his building, not with an empty text.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=502 AND A_Ogr_Bina_No IS NULL"), 1);
    EXPECT_TRUE(r.mesaj().startsWith("2 öğrenci aktarıldı.\nAşağıdaki öğrenciler aktarılamadı:")) << qPrintable(r.mesaj());
    EXPECT_FALSE(r.mesaj().contains("Bilgi Aktarımı Tamamlandı."));
}

TEST_F(OgrenciAktarimTest, BedQuestionDropsOrStops)
{
    odaCins("A", "1", "101", 6, 1);
    okul_->ogrenci(1, "Ali", "Kaya", "10A", "E");
    okul_->ogrenci(2, "Can", "Ak", "10A", "E");
    okul_->ogr.close();
    const ListeSonucu l = AdaylariListele(yil_, istek());
    QVector<AdaySatiri> s = l.satirlar;
    // Bed 7 in a room of six: the one thing the import asks about instead of refusing by itself.
    s[0].bina = "A", s[0].kat = "1", s[0].oda = "101", s[0].yatak = "7";
    QVector<int> sorulan;
    // Answering false stops the whole import. Row 2 has nothing wrong with it, yet it is not
    // stored either, and the question came once, with row number 1. Row 1 stays ticked, so the
    // next run asks again.
    AktarimSonucu r = OgrencileriAktar(yil_, s, aktarimIstegi(l), [&](int i) { return sorulan << i, false; });
    EXPECT_TRUE(r.durduruldu);
    EXPECT_EQ(sorulan, QVector<int>{1});
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel"), 0);
    // Dropped at the question: not stored, so not the plain end message;
    // the message names him and the stored one is counted.
    r = OgrencileriAktar(yil_, s, aktarimIstegi(l), [](int) { return true; });
    EXPECT_EQ(s[0].sec, QStringLiteral("0"));
    EXPECT_EQ(r.yazilan, QVector<int>{2});
    EXPECT_FALSE(r.tamam());
    EXPECT_EQ(r.mesaj(), QStringLiteral("1 öğrenci aktarıldı.\nAşağıdaki öğrenciler aktarılamadı:\n"
                                        "1. satır (1 Ali Kaya): 7 numaralı yatak A-1-101 odasının yatak sayısını "
                                        "aşıyor; kaydı iptal edildi"));
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel"), 1);
    // Every ticked row stored: the plain message.
    QVector<AdaySatiri> t = l.satirlar;
    // Unticked before the import, not dropped during it: such a row was not asked for, so it is no
    // refusal and the import still ends as complete.
    t[0].sec = QStringLiteral("0");
    // Removes the student stored by the run before, in the three tables an import fills, so that
    // his number is free again.
    yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
    yil_.execute("DELETE FROM OgrenciKonaklik", {}, db::FailOnError);
    yil_.execute("DELETE FROM OgrenciDevamsizlik", {}, db::FailOnError);
    r = OgrencileriAktar(yil_, t, aktarimIstegi(l), [](int) { return true; });
    EXPECT_EQ(r.yazilan, QVector<int>{2});
    EXPECT_TRUE(r.tamam());
    EXPECT_EQ(r.mesaj(), QStringLiteral("Bilgi Aktarımı Tamamlandı.\n1 öğrenci aktarıldı."));
}

TEST_F(OgrenciAktarimTest, GeneralRecordSchoolDepartmentsAndPhoto)
{
    odaCins("A", "1", "101", 6, 1);
    // Takes Okul_No 1, so the school added by the import gets 2, a number that equals neither the
    // first one nor the school program's code.
    okul(yil_, 1, "Başka Okul");
    // The three students carry different marks for Ogr_Turu: ogr_burslu alone gives 2, ogr_burslu
    // together with ogr_parali_yatili gives 1, and none gives 0. The first one also carries the
    // values whose reading depends on the edition.
    okul_->ogrenci(21, "Ali", "Kaya", "10A", "E", "1",
                   {{"ogr_bolumu", "bilişim "}, {"ogr_burslu", "1"}, {"Ogr_Gittigi_Tarih", "15062026"},
                    {"Ogr_nakildurumu", "3"}, {"Ogr_Nufus_Baba_Adi", "Hasan"}, {"Ogr_Nufus_Dogum_Tarih", "20090102"},
                    {"Ogr_Veli_Email", QVariant()}});
    okul_->ogrenci(22, "Can", "Ak", "10A", "E", "1",
                   {{"ogr_bolumu", "BİLİŞİM"}, {"ogr_burslu", "1"}, {"ogr_parali_yatili", "1"}});
    okul_->ogrenci(23, "Efe", "Su", "10A", "E");
    okul_->fotograf(21, ".jpg");
    okul_->fotograf(22, ".bmp");
    okul_->ogr.close();

    for (const Surum surum : {Surum::Sadeli, Surum::Vesma}) {
        SCOPED_TRACE(surum == Surum::Sadeli ? "Sadeli" : "Vesma");
        // Students go, but schools and departments stay from the first round to the second. Their
        // counts after the loop therefore show that a second import finds the existing entries and
        // adds none.
        yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciKonaklik", {}, db::FailOnError);
        const ListeSonucu l = AdaylariListele(yil_, istek(surum));
        QVector<AdaySatiri> s = l.satirlar;
        ASSERT_EQ(s.size(), 3);
        const AktarimSonucu r = OgrencileriAktar(yil_, s, aktarimIstegi(l, surum), {});
        EXPECT_TRUE(r.tamam()) << qPrintable(r.mesaj());
        // Despite its name, the lambda's second parameter is the school number: the query selects
        // by Ogr_Numarasi, because the boarding numbers are given by the import.
        const auto genel = [&](const char* kolon, const QString& konaklik) {
            return alan(yil_, QStringLiteral("SELECT %1 FROM OgrenciGenel WHERE Ogr_Numarasi=?").arg(kolon),
                        {konaklik.toLongLong()});
        };
        EXPECT_EQ(genel("Ogr_Turu", "21"), "2");
        EXPECT_EQ(genel("Ogr_Turu", "22"), "1");
        EXPECT_EQ(genel("Ogr_Turu", "23"), "0");
        // The edition decides how the same source value is stored: as Vesma, the date 15062026 is
        // turned into year-first order, 20260615, and the transfer state 3 becomes 1. As Sadeli,
        // both are copied unchanged.
        EXPECT_EQ(genel("Ogr_Gittigi_Tarih", "21"), surum == Surum::Vesma ? "20260615" : "15062026");
        EXPECT_EQ(genel("Ogr_nakildurumu", "21"), surum == Surum::Vesma ? "1" : "3");
        EXPECT_EQ(genel("Ogr_Nufus_Baba_Adi", "21"), "Hasan");
        EXPECT_EQ(genel("Ogr_Nufus_Dogum_Tarih", "21"), "20090102");
        EXPECT_EQ(genel("Ogr_Veli_Email", "21"), "");
        // "bilişim " and "BİLİŞİM" are one department once the blank is trimmed and the letters
        // are compared by the Turkish rule, where the capital of i is İ. A plain comparison would
        // file two. The spelling met first, trimmed, is the one that is kept.
        EXPECT_EQ(genel("Ogr_BolumNo", "21"), genel("Ogr_BolumNo", "22"));  // Turkish case rule
    }
    // The school is added once, and the departments are filed under its
    // Okul_No, not under the school program's code 7.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Okul WHERE Okul_Adi='Atatürk Anadolu Lisesi' AND Okul_No=2"), 1);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM BOLUMLER"), 1);
    EXPECT_EQ(sayi(yil_, "SELECT LNGOKULNO FROM BOLUMLER"), 2);
    EXPECT_EQ(alan(yil_, "SELECT TXTBOLUMACIKLAMA FROM BOLUMLER"), "bilişim");
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Okul_No=2"), 3);

    // Photos arrive as JPEG data under the boarding number.
    const qint64 no21 = sayi(yil_, "SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE Ogr_Numarasi=21");
    const qint64 no22 = sayi(yil_, "SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE Ogr_Numarasi=22");
    for (const qint64 no : {no21, no22}) {
        QFile f(core::OgrenciFotografYolu(no));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
        // The file name is the boarding number padded to eight digits. Student 22's picture came
        // as .bmp, so the JPEG start bytes below show that it was converted and not just renamed.
        EXPECT_TRUE(f.fileName().endsWith(QStringLiteral("%1.JPG").arg(no, 8, 10, QLatin1Char('0'))));
        EXPECT_TRUE(f.read(3).startsWith("\xFF\xD8\xFF"));
    }
}

TEST_F(OgrenciAktarimTest, UnreadableProtectedColumnsAreSkippedAndListed)
{
    odaCins("A", "1", "101", 6, 1);
    // A marker with a body and no key material: the record cannot be read.
    okul_->ogrenci(31, "Ali", "Kaya", "10A", "E", "1",
                   {{"Ogr_Fld_Crypt", "X9ABCDEF"}, {"Ogr_Nufus_Baba_Adi", "QzpW"}, {"Ogr_Adres", "ZzzX"},
                    {"Ogr_Nufus_Dogum_Tarih", "XQWE1234"}, {"Ogr_YabanciDil", "İngilizce"}});
    // This marker does not make the record unreadable: its address arrives as the plain text it
    // is, and the student is not listed among the unreadable ones.
    okul_->ogrenci(32, "Can", "Ak", "10A", "E", "1", {{"Ogr_Fld_Crypt", "RD000"}, {"Ogr_Adres", "Düz adres"}});
    const QByteArray once = ozet(okul_->dosya());
    okul_->ogr.close();
    const ListeSonucu l = AdaylariListele(yil_, istek());
    ASSERT_EQ(l.satirlar.size(), 2);
    EXPECT_EQ(l.cozulemeyenler, QStringList{"31 Ali Kaya"});
    EXPECT_EQ(l.satirlar[0].dogumTarihi, QString());
    QVector<AdaySatiri> s = l.satirlar;
    const AktarimSonucu r = OgrencileriAktar(yil_, s, aktarimIstegi(l), {});
    // An unreadable record does not cost the student his registration: both are stored. The first
    // one lacks the protected columns, though, so he is named in the message and the plain end
    // message is withheld.
    EXPECT_EQ(r.yazilan.size(), 2);
    EXPECT_EQ(r.korumaliAtlanan, QStringList{"31 Ali Kaya"});
    EXPECT_TRUE(r.mesaj().contains("31 Ali Kaya"));
    EXPECT_FALSE(r.mesaj().contains("Bilgi Aktarımı Tamamlandı."));
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Nufus_Baba_Adi FROM OgrenciGenel WHERE Ogr_Numarasi=31"), "");
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Adres FROM OgrenciGenel WHERE Ogr_Numarasi=31"), "");
    // A column outside the protection is copied even when the rest of the record cannot be read.
    EXPECT_EQ(alan(yil_, "SELECT Ogr_YabanciDil FROM OgrenciGenel WHERE Ogr_Numarasi=31"), "İngilizce");
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Adres FROM OgrenciGenel WHERE Ogr_Numarasi=32"),
              students::AdresPaketle({"Düz adres", ""}));
    EXPECT_EQ(ozet(okul_->dosya()), once);
}

// A student counts as already imported when school number and name both agree. The names are
// compared trimmed and without regard to case, so " ali " "KAYA" is the stored Ali Kaya, while
// number 13 is stored for Hasan Ak and leaves Can Ak ticked.
TEST_F(OgrenciAktarimTest, ASecondListingLeavesTheStudentsAlreadyImportedUnticked)
{
    odaCins("A", "1", "101", 4, 1);
    okul_->ogrenci(12, "Ali", "Kaya", "10A", "E");
    okul_->ogrenci(11, "Ayşe", "Demir", "9B", "K");
    okul_->ogr.close();
    ListeSonucu l = AdaylariListele(yil_, istek());
    ASSERT_EQ(l.satirlar.size(), 2);
    AktarimSonucu r = OgrencileriAktar(yil_, l.satirlar, aktarimIstegi(l), {});
    ASSERT_TRUE(r.tamam()) << qPrintable(r.mesaj());

    // Next week the school enrols one more boarder and the list is read again.
    // Another school's pupil with number 12 is someone else: he stays ticked.
    yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES (40,13,'Hasan','Ak')",
                 {}, db::FailOnError);
    // A second source folder under the same school code stands for the school program's data a
    // week later, with the two known students and a new one.
    importtest::OkulKlasoru ikinci(dir_.path() + QStringLiteral("/okulprogrami2"), QStringLiteral("7"));
    ikinci.ogrenci(12, " ali ", "KAYA", "10A", "E");
    ikinci.ogrenci(11, "Ayşe", "Demir", "9B", "K");
    ikinci.ogrenci(13, "Can", "Ak", "9A", "E");
    ikinci.ogr.close();
    ListeIstegi i = istek();
    i.klasor = ikinci.yilKlasoru;
    l = AdaylariListele(yil_, i);
    QStringList gorulen;
    for (const AdaySatiri& s : l.satirlar) gorulen << s.sec + ":" + s.ogrNo;
    EXPECT_EQ(gorulen, QStringList({"0:12", "1:13", "0:11"}));
    r = OgrencileriAktar(yil_, l.satirlar, {ikinci.yilKlasoru, Surum::Sadeli, l.okul}, {});
    EXPECT_TRUE(r.tamam()) << qPrintable(r.mesaj());
    // Two students from the first import, the one inserted by hand and the newly enrolled one. The
    // unticked rows added nothing, and leaving them out still counts as a complete import.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel"), 4);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Numarasi=12"), 1);
}

// The school program keeps an address whole, as it was typed there. The
// import stores it as the form stores its lines of 30, broken at words, so
// that the form's boxes show whole words and every page prints it as it was
// given; one the lines cannot hold at words (it fills its column) is kept
// whole and prints whole. A text already in the form's lines keeps them.
TEST_F(OgrenciAktarimTest, AddressesAreStoredInTheFormsLinesBrokenAtWords)
{
    odaCins("A", "1", "101", 4, 1);
    // 90 characters, exactly three lines of 30, but not at word breaks: the first line ends after
    // "3." (26), the second after "B" (29), and "Blok Kat 2 Daire 4 Kırıkhan Hatay" needs 33.
    const QString dolu90 =
        QStringLiteral("Organize Sanayi Bölgesi 3. Caddesi Karaağaç İş Merkezi B Blok Kat 2 Daire 4 Kırıkhan Hatay");
    // The same for a two-line address of 60 characters: "Cumhuriyet Mahallesi Atatürk" takes 28,
    // and the remaining "Caddesi No 15 Daire 17 Kırıkhan" is 31, one too many.
    const QString dolu60 = QStringLiteral("Cumhuriyet Mahallesi Atatürk Caddesi No 15 Daire 17 Kırıkhan");
    const QString formun = students::AdresPaketle({"İSMAİL ŞAHİN İŞ MERKEZİ", "KAT 4 DAİRE 12", "KIRIKHAN"});
    // One address column per case, so a single student carries them together. Ogr_Adres has two
    // boxes, the family addresses three, and unused boxes are part of the expected value as empty
    // texts.
    const struct {
        const char* kolon;
        QString verilen;
        QStringList satirlar;  // the form's boxes; none when kept whole
    } durumlar[] = {
        {"Ogr_Adres", QStringLiteral("Cumhuriyet Mahallesi Atatürk Caddesi No 15"),
         {"Cumhuriyet Mahallesi Atatürk", "Caddesi No 15"}},
        {"Ogr_Veli_Ev_Adresi", QStringLiteral("Organize Sanayi Bölgesi 3. Cadde No 45 Karaağaç Kırıkhan"),
         {"Organize Sanayi Bölgesi 3.", "Cadde No 45 Karaağaç Kırıkhan", ""}},
        {"Ogr_Veli_Is_Adresi", dolu90, {}},
        {"Ogr_Baba_Ev_Adresi", formun, {"İSMAİL ŞAHİN İŞ MERKEZİ", "KAT 4 DAİRE 12", "KIRIKHAN"}},
        {"Ogr_Baba_Is_Adresi", QStringLiteral("  Gül  Sokak No 4 "), {"Gül Sokak No 4", "", ""}},
        {"Ogr_Anne_Ev_Adresi", QStringLiteral("KARŞIYAKA MAHALLESİ İSTASYON CADDESİ NO 12 KIRIKHAN"),
         {"KARŞIYAKA MAHALLESİ İSTASYON", "CADDESİ NO 12 KIRIKHAN", ""}},
        {"Ogr_Anne_Is_Adresi", QString(), {}},
    };
    QMap<QString, QVariant> kaynak{{"Ogr_Semt", " Kırıkhan  Merkez "}};
    for (const auto& d : durumlar) kaynak.insert(QString::fromLatin1(d.kolon), d.verilen);
    okul_->ogrenci(41, "Ali", "Kaya", "10A", "E", "1", kaynak);
    // The second student is there because Ogr_Adres, the column with two lines, already carries a
    // case in the first one.
    okul_->ogrenci(42, "Can", "Ak", "10A", "E", "1", {{"Ogr_Adres", dolu60}});
    okul_->ogr.close();
    const ListeSonucu l = AdaylariListele(yil_, istek());
    QVector<AdaySatiri> s = l.satirlar;
    ASSERT_EQ(s.size(), 2);
    const AktarimSonucu r = OgrencileriAktar(yil_, s, aktarimIstegi(l), {});
    ASSERT_TRUE(r.tamam()) << qPrintable(r.mesaj());
    const auto saklanan = [&](const char* kolon, int no) {
        return alan(yil_, QStringLiteral("SELECT %1 FROM OgrenciGenel WHERE Ogr_Numarasi=?").arg(QLatin1String(kolon)),
                    {no});
    };
    for (const auto& d : durumlar) {
        const QString k = saklanan(d.kolon, 41);
        // No boxes expected means that the text was stored unchanged, either because it does not
        // fit at words or because it is empty. Otherwise the packed form and the boxes read back
        // from it are both compared.
        if (d.satirlar.isEmpty()) {
            EXPECT_EQ(k, d.verilen) << d.kolon;
        } else {
            EXPECT_EQ(k, students::AdresPaketle(d.satirlar)) << d.kolon;
            EXPECT_EQ(students::AdresAc(k, int(d.satirlar.size())), d.satirlar) << d.kolon;
        }
        // However an address was stored, it must print as it was given, apart from runs of blanks:
        // "  Gül  Sokak No 4 " prints as "Gül Sokak No 4".
        EXPECT_EQ(core::AdresMetni(k), core::AdresMetni(d.verilen).simplified()) << d.kolon;
    }
    // What is no address comes as it was.
    EXPECT_EQ(saklanan("Ogr_Semt", 41), " Kırıkhan  Merkez ");
    EXPECT_EQ(saklanan("Ogr_Adres", 42), dolu60);
    EXPECT_EQ(core::AdresMetni(saklanan("Ogr_Adres", 42)), dolu60);
}

namespace {

// Runs `komut` on the file through SQLite alone, as another program would.
void hamSql(const QString& yol, const char* komut)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &db), SQLITE_OK);
    // SQLite refuses a statement that needs an index whose collation the connection does not know,
    // so the layer's own functions have to be registered before the first one runs.
    db::detail::registerFunctions(db);   // the indexes' collation
    EXPECT_EQ(sqlite3_exec(db, komut, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db) << ' ' << komut;
    sqlite3_close(db);
}

}  // namespace

// The school program's files of an earlier layout (the e-register tool's
// students file and its settings) are read and imported, and stay as they
// were to the byte: an import never writes its source.
TEST_F(OgrenciAktarimTest, AnImportNeverWritesItsSourceEvenOfAnEarlierLayout)
{
    odaCins("A", "1", "101", 4, 1);
    okul_->ogrenci(12, "Ali", "Kaya", "10A", "E");
    const QString ogrenciler = okul_->dosya();
    const QString ayarlar = okul_->arac + QStringLiteral("/Startup.mdb");
    okul_->ogr.close();
    // Turns both files back into the earlier layout: the row-id table goes and the stored layer
    // version becomes 1. The engine has to let go of each file first, since the change is made
    // past it.
    for (const QString& yol : {ogrenciler, ayarlar}) {
        db::Engine::closeFile(QFileInfo(yol).canonicalFilePath());
        hamSql(yol, "DROP TABLE __jet_rowids; UPDATE __jet_meta SET value='1' WHERE key='layer_version';");
    }
    // Taken after the change, so these are the hashes of the earlier layout. If opening a file for
    // reading brought it up to the current layout, the comparison at the end would fail.
    const QByteArray once = ozet(ogrenciler), ayarOnce = ozet(ayarlar);
    // An empty hash would mean that the settings file could not be read, and two empty hashes
    // would compare equal at the end.
    ASSERT_FALSE(ayarOnce.isEmpty());

    const ListeSonucu l = AdaylariListele(yil_, istek());
    ASSERT_EQ(l.durum, ListeSonucu::Tamam) << qPrintable(l.mesaj);
    EXPECT_EQ(l.okul.adi, QStringLiteral("Atatürk Anadolu Lisesi"));
    QVector<AdaySatiri> s = l.satirlar;
    ASSERT_EQ(s.size(), 1);
    const AktarimSonucu r = OgrencileriAktar(yil_, s, aktarimIstegi(l), {});
    EXPECT_TRUE(r.tamam()) << qPrintable(r.mesaj());
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Numarasi=12"), 1);
    EXPECT_EQ(ozet(ogrenciler), once);
    EXPECT_EQ(ozet(ayarlar), ayarOnce);
}

// Values a crafted school-program file carries that this file cannot hold
// as they are: a school number that is no whole number of the column, a
// text longer than its column. The student is refused, named with the
// value or the column, and nothing of him is stored.
TEST_F(OgrenciAktarimTest, CraftedSourceValuesAreRefusedWithTheirCause)
{
    odaCins("A", "1", "101", 6, 1);
    for (int i = 1; i <= 5; ++i) okul_->ogrenci(i, QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad%1").arg(i), "10A", "E");
    const QString ogrenciler = okul_->dosya();
    okul_->ogr.close();
    db::Engine::closeFile(QFileInfo(ogrenciler).canonicalFilePath());
    // As a writer that keeps no column's checks would store them.
    hamSql(ogrenciler, "PRAGMA ignore_check_constraints=ON;"
                       "UPDATE OgrenciMAin SET Ogr_Numarasi=-1 WHERE Ogr_Adi='Ad1';"
                       "UPDATE OgrenciMAin SET Ogr_Numarasi=25.5 WHERE Ogr_Adi='Ad2';"
                       "UPDATE OgrenciMAin SET Ogr_Numarasi='12345678901234567890' WHERE Ogr_Adi='Ad3';"
                       "UPDATE OgrenciMAin SET Ogr_Telefon='0532 111 22 33 / 0532 444' WHERE Ogr_Adi='Ad4';");
    const ListeSonucu l = AdaylariListele(yil_, istek());
    ASSERT_EQ(l.durum, ListeSonucu::Tamam) << qPrintable(l.mesaj);
    QVector<AdaySatiri> s = l.satirlar;
    ASSERT_EQ(s.size(), 5);
    // The expected refusals quote the value as it is read back: the twenty digits return as a real
    // number in 15 significant digits. The telephone text has 25 characters for a column of 20,
    // and the refusal names the column and both lengths.
    const struct {
        const char* adi;
        QStringList neden;   // each part is in the refusal; empty: stored
    } durumlar[] = {
        {"Ad1", {"okul numarası \"-1\" geçersiz"}},
        {"Ad2", {"okul numarası \"25.5\" geçersiz"}},
        // (SQLite holds twenty digits in a number column as a real.)
        {"Ad3", {"okul numarası \"1.23456789012346E+19\" geçersiz"}},
        {"Ad4", {"Ogr_Telefon alanına yazılamadı", "25 karakter", "en çok 20 karakter"}},
        {"Ad5", {}},
    };
    const AktarimSonucu r = OgrencileriAktar(yil_, s, aktarimIstegi(l), {});
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.adi);
        int satir = 0;
        // The changed school numbers also change the order of the listing, so the row is looked up
        // by first name; 0 would mean that it was not found.
        for (int i = 0; i < s.size(); ++i)
            if (s[i].adi == QLatin1String(d.adi)) satir = i + 1;
        ASSERT_GT(satir, 0);
        // The boarding number proposed by the listing, under which the student would have been
        // stored. Both tables are counted by it, so a row left behind by a refused student would
        // show.
        const qint64 no = s[satir - 1].konaklikNo.toLongLong();
        EXPECT_EQ(r.yazilan.contains(satir), d.neden.isEmpty());
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no}), d.neden.isEmpty() ? 1 : 0);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no}),
                  d.neden.isEmpty() ? 1 : 0);
        if (d.neden.isEmpty()) continue;
        const QString red = r.reddedilen.filter(QStringLiteral("%1. satır").arg(satir)).value(0);
        EXPECT_TRUE(red.contains(QLatin1String(d.adi))) << qPrintable(red);
        for (const QString& parca : d.neden) EXPECT_TRUE(red.contains(parca)) << qPrintable(red);
    }
    // An invalid school number must lead to a refusal and not be stored as 0, which would hide the
    // cause behind a number that looks valid.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Numarasi=0"), 0);
}
