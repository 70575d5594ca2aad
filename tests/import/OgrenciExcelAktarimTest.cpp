/*
 * Checks the workbook import from single cells up to stored students. The first four tests need no
 * database: cell texts become list values, column texts become column numbers, a sheet becomes a
 * list of rows, and the column map goes to disk and back. The tests on ExcelKayit hand such rows
 * to ExcelOgrencileriniKaydet and then query the year file yil_ and the archive file arsiv_
 * directly. They start from a complete row and spoil one thing at a time, so the reason reported
 * can only come from that change. Rooms must be set up before a save, because a place that is not
 * defined refuses the row.
 */
#include "import/OgrenciExcelAktarim.h"
#include "platform/grid/Grid.h"
#include "students/ArsivTasima.h"
#include "students/HizliKayit.h"
#include "tests/import/TamExcelSatiri.h"
#include "tests/import/OrnekKitap.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"

#include <QFileInfo>

using namespace aktarim;

namespace {

// Every text goes through all three readers, not just the one its column would use, which pins
// down what each does with words it does not know. "Evet" is home leave "1", but as a gender it
// stays "Evet" and as a type it falls back to 0.
TEST(ExcelAktarim, HucreSozlukleri)
{
    // For gender and home leave an unknown text comes back trimmed but otherwise as written, so
    // "belki" is not turned into a yes or a no. The type has no such way out: whatever is not
    // recognised counts as 0. An empty cell is no gender, but it does mean home leave "0".
    const struct {
        const char* hucre;
        const char* cinsiyet;
        const char* evci;
        int tur;
    } durumlar[] = {
        {"Erkek", "Erkek", "Erkek", 0}, {"erkek", "Erkek", "erkek", 0}, {"E", "Erkek", "1", 0},
        {"Kız", "Kız", "Kız", 0},       {"KIZ", "Kız", "KIZ", 0},       {"k", "Kız", "k", 0},
        {"", "", "0", 0},               {"X", "X", "X", 0},             {"Evet", "Evet", "1", 0},
        {"evet", "evet", "1", 0},       {"Hayır", "Hayır", "0", 0},     {"HAYIR", "HAYIR", "0", 0},
        {"h", "h", "0", 0},             {"1", "1", "1", 0},             {"0", "0", "0", 0},
        {" Burslu ", "Burslu", "Burslu", 2}, {"burs", "burs", "burs", 2}, {"Paralı Yatılı", "Paralı Yatılı", "Paralı Yatılı", 1},
        {"Parasız", "Parasız", "Parasız", 0}, {"Gündüzlü", "Gündüzlü", "Gündüzlü", 0},
    };
    // The cell text is streamed into each check because one loop covers the whole table; without
    // it a failure would not tell which row broke.
    for (const auto& d : durumlar) {
        const QString h = QString::fromUtf8(d.hucre);
        EXPECT_EQ(CinsiyetOku(h), QString::fromUtf8(d.cinsiyet)) << d.hucre;
        EXPECT_EQ(EvciOku(h), QString::fromUtf8(d.evci)) << d.hucre;
        EXPECT_EQ(TurOku(h), d.tur) << d.hucre;
    }

    // The last blank separates the surname, so all earlier words stay in the first name. A single
    // word is a first name with an empty surname. In "Ali  Can " the trailing blank must not count
    // as the last one, and the double blank must leave none behind on "Ali".
    const struct {
        const char* ad;
        const char* birinci;
        const char* ikinci;
    } adlar[] = {{"Ayşe Gül Işık", "Ayşe Gül", "Işık"}, {"Mehmet", "Mehmet", ""}, {"", "", ""}, {"Ali  Can ", "Ali", "Can"}};
    for (const auto& a : adlar) {
        const auto [birinci, ikinci] = AdSoyadAyir(QString::fromUtf8(a.ad));
        EXPECT_EQ(birinci, QString::fromUtf8(a.birinci)) << a.ad;
        EXPECT_EQ(ikinci, QString::fromUtf8(a.ikinci)) << a.ad;
    }
}

TEST(ExcelAktarim, KolonNumaralariKurallari)
{
    // Starts from the default map and replaces three entries: 0 is the start row, 1 the
    // boarding-number column, 4 the first-name column. A negative start row stands for an empty
    // text. As entry 0 is not a column, entry n of the texts ends up as kolonlar[n - 1], which is
    // why the name set at m[4] is checked at kolonlar[3].
    auto harita = [](int bas, int konaklik, int ad) {
        QStringList m;
        for (int v : VarsayilanKolonHaritasi()) m << QString::number(v);
        m[0] = bas < 0 ? QString() : QString::number(bas);
        m[1] = QString::number(konaklik);
        m[4] = QString::number(ad);
        return m;
    };
    // The last case is both unreadable and shorter than the map: the start row and the
    // boarding-number column fall back to 1, and the columns with no text become 0.
    const struct {
        QStringList metinler;
        int baslangic;
        int konaklikKolonu;
        int adKolonu;
    } durumlar[] = {
        {harita(13, 1, 4), 13, 1, 4},
        {harita(0, 1, 4), 1, 1, 4},   // start row 0 reads from row 1
        {harita(-1, 1, 4), 1, 1, 4},  // an empty start row too
        {harita(2, 0, 4), 2, 1, 4},   // the boarding-number column is always read
        {harita(2, 3, 0), 2, 3, 0},   // any other column of 0 is not read
        {harita(2, 3, -5), 2, 3, 0},
        {QStringList{QStringLiteral("abc")}, 1, 1, 0},
    };
    for (const auto& d : durumlar) {
        const KolonNumaralari k = KolonNumaralariOku(d.metinler);
        EXPECT_EQ(k.baslangicSatiri, d.baslangic) << d.metinler.join(',').toStdString();
        // Stops the test here if the size is wrong, since the next lines index into the list. The
        // size must be the full column count even when only one text was given.
        ASSERT_EQ(k.kolonlar.size(), kListeKolonlari);
        EXPECT_EQ(k.kolonlar[0], d.konaklikKolonu);
        EXPECT_EQ(k.kolonlar[3], d.adKolonu);
    }
}

// Two empty rows are passed over, three end the data; the cells turn into
// list values; a second sheet is never read.
TEST(ExcelAktarim, CalismaSayfasiSatirKurallari)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("ogrenciler.xlsx"));
    ornek::OrnekKitapYaz(p);
    // The same checks run on the .xlsx just written and on the binary .xls, so both readers must
    // give equal results. The second path is built from KONAKLIK_TEST_DATA, which has to be set
    // for the file to be found.
    for (const QString& yol : {p, qEnvironmentVariable("KONAKLIK_TEST_DATA") + QStringLiteral("/data/ornek_ogrenciler.xls")}) {
        const auto kitap = WorkbookAc(yol, nullptr);
        ASSERT_TRUE(kitap);
        QStringList m;
        for (int v : VarsayilanKolonHaritasi()) m << QString::number(v);
        // The default start row is 13, below the last student of this sheet in row 10; the
        // students begin right under the header.
        m[0] = QStringLiteral("2");
        const QVector<ExcelSatiri> l = CalismaSayfasiniOku(*kitap, KolonNumaralariOku(m));
        // Rows 2, 3 and 6 are read. Rows 4 and 5 are empty and passed over, while 7, 8 and 9 end
        // the data, so the student in row 10 never shows up.
        ASSERT_EQ(l.size(), 3) << yol.toStdString();
        // kaynakSatir is the row in the sheet, not the place in the list: the third entry came
        // from row 6.
        EXPECT_EQ(l[0].kaynakSatir, 2);
        EXPECT_EQ(l[1].kaynakSatir, 3);
        EXPECT_EQ(l[2].kaynakSatir, 6);

        EXPECT_EQ(l[0].konaklikNo, QStringLiteral("101"));
        EXPECT_EQ(l[0].kimlikNo, QStringLiteral("12345678901"));
        EXPECT_EQ(l[0].adi, QStringLiteral("Çağrı Şükrü"));
        EXPECT_EQ(l[0].cinsiyet, QStringLiteral("Erkek"));
        EXPECT_EQ(l[0].evci, QStringLiteral("1"));
        EXPECT_EQ(l[0].turu, 0);
        EXPECT_EQ(l[0].okul, QStringLiteral("İğdır Fen Lisesi"));

        EXPECT_EQ(l[1].cinsiyet, QStringLiteral("Kız"));
        EXPECT_EQ(l[1].evci, QStringLiteral("0"));  // "Hayır" leaves home leave off
        EXPECT_EQ(l[1].turu, 2);

        EXPECT_EQ(l[2].cinsiyet, QStringLiteral("X"));  // unknown: kept for the user to see
        EXPECT_EQ(l[2].evci, QStringLiteral("belki"));
        // "X" and "belki" are not empty, yet both fields are listed as missing, because the save
        // cannot use them. The identity number of this row is empty too and is not listed, so it
        // is not a required field.
        EXPECT_EQ(EksikAlanlar(l[2]).join(','),
                  QStringLiteral("Okul,Bina,Kat,Oda,Yatak,Dolap,Cinsiyet,Evci"));
        EXPECT_TRUE(EksikAlanlar(l[0]).isEmpty());

        // First name and surname from one column: split at the last blank;
        // a column mapped to 0 stays empty.
        m[5] = QStringLiteral("4");
        m[3] = QStringLiteral("0");
        // The open workbook is read a second time with the changed map, so a read must not use up
        // the sheet or keep anything of the earlier map.
        const QVector<ExcelSatiri> b = CalismaSayfasiniOku(*kitap, KolonNumaralariOku(m));
        ASSERT_EQ(b.size(), 3);
        // Name and surname now both point to column 4, so "Çağrı Şükrü" is split and the surname
        // column's own "ÖZTÜRK" is not used.
        EXPECT_EQ(b[0].adi, QStringLiteral("Çağrı"));
        EXPECT_EQ(b[0].soyadi, QStringLiteral("Şükrü"));
        EXPECT_EQ(b[0].kimlikNo, QString());
    }
}

// Grid column 1 holds the labels and column 2 the numbers. Row 1 is the start row and the list
// columns follow from row 2, so grid row r belongs to kolonlar[r - 2].
TEST(ExcelAktarim, KolonHaritasiDosyasiGidipGelir)
{
    QTemporaryDir dir;
    // The Data folder does not exist in the fresh temporary directory, so the save has to create
    // it as well as the file.
    const QString dosya = dir.filePath(QStringLiteral("Data/OgrenciExcelKolonlari.SS3"));
    grid::Grid g;
    KolonHaritasiHazirla(g);
    EXPECT_EQ(KolonNumaralariOku(g).baslangicSatiri, 13);
    EXPECT_FALSE(KolonHaritasiYukle(g, dosya));  // no file: the built-in map stays
    EXPECT_EQ(g.text(1, 2), QStringLiteral("13"));

    g.setText(1, 2, QStringLiteral("2"));
    g.setText(5, 2, QStringLiteral("7"));
    ASSERT_TRUE(KolonHaritasiKaydet(g, dosya));
    // In Qt's permission bits the lowest hex digit is for others and the next one for the group,
    // so the mask 0x0077 is zero only when neither has any right. The folder is checked the same
    // way below.
    EXPECT_EQ(QFileInfo(dosya).permissions() & 0x0077, 0);  // owner only
    EXPECT_EQ(QFileInfo(QFileInfo(dosya).absolutePath()).permissions() & 0x0077, 0);

    // A second grid, prepared with the built-in map, shows that the changed numbers come from the
    // file and not from the grid that was saved.
    grid::Grid h;
    KolonHaritasiHazirla(h);
    ASSERT_TRUE(KolonHaritasiYukle(h, dosya));
    const KolonNumaralari k = KolonNumaralariOku(h);
    EXPECT_EQ(k.baslangicSatiri, 2);
    // Grid row 5 was set to 7, and 5 - 2 gives index 3. The label in column 1 must still be there
    // after the load.
    EXPECT_EQ(k.kolonlar[3], 7);
    EXPECT_EQ(h.text(5, 1), QStringLiteral(" Öğrenci Adı"));
}

// Adds a short way to make rows to the student fixture, which supplies the two databases and the
// helpers used below to fill and query them.
class ExcelKayit : public studenttest::OgrenciFixture {
protected:
    // The row is complete and differs from others only in number and name. Two such rows in one
    // list therefore ask for the same bed 4 and locker 5, and a test that wants both stored must
    // give one of them another place.
    static ExcelSatiri satir(const char* no, const char* adi, const char* soyadi)
    {
        return importtest::TamExcelSatiri(QString::fromUtf8(no), QString::fromUtf8(adi), QString::fromUtf8(soyadi));
    }
};

// One list of thirteen rows covers each outcome: three are stored, four are incomplete and six are
// refused. The results name rows by their place in the list counted from 1, which is what the
// numbers in the comments beside the rows mean.
TEST_F(ExcelKayit, SatirKurallari)
{
    // The rows carry only the name of the school; the save looks up its number, and 5 is what must
    // appear in the student's record.
    okul(yil_, 5, QStringLiteral("İğdır Fen Lisesi"));
    oda(yil_, "1", "2", "3", "Y", 8, 8);
    // A stored student with columns the import does not name, and a roll-call row.
    yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi) VALUES (500,'Ali','Kaya',77)",
                 {}, db::FailOnError);
    yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Boyu, A_Ogr_Bina_No) VALUES (500,'170','9')", {},
                 db::FailOnError);
    // The marker 'XX' would be lost if the update rewrote the roll-call row, so it shows whether
    // that row was left alone.
    yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah) VALUES (500,'XX')", {}, db::FailOnError);

    // Order matters in this list: row 1 takes bed 4 and locker 5 before the later rows are
    // checked, and rows 10 and 11 rely on that to be refused.
    QVector<ExcelSatiri> l;
    l << satir("101", "Çağrı", "Öztürk");                                        // 1 stored
    l << satir("102", "Ayşe", "Işık");  l.back().cinsiyet = QString();           // 2 no gender
    l << satir("103", "Ece", "Tan");    l.back().cinsiyet = QStringLiteral("X"); // 3 unknown gender
    l << satir("104", "Efe", "Can");    l.back().evci = QStringLiteral("belki"); // 4 unknown home leave
    l << satir("105", "Naz", "Er");     l.back().dolap = QStringLiteral(" ");    // 5 no locker
    // Number 500 belongs to Ali Kaya. A different name under a stored number is refused instead of
    // overwriting him, and the message names him.
    l << satir("500", "Veli", "Demir");                                         // 6 someone else's number
    // The match with the stored student ignores letter case and outer blanks, so "ali" and " KAYA
    // " are still Ali Kaya and the row counts as an update.
    l << satir("500", "ali", " KAYA ");                                          // 7 the same student: updated
    l.back().yatak = QStringLiteral("5");
    l.back().dolap = QStringLiteral("6");
    l << satir("0", "Boş", "Numara");                                           // 8 no number: refused
    l << satir("106", "Deniz", "Ak");   l.back().okul = QStringLiteral("Başka Lise");  // 9 unknown school: 0
    l.back().evci = QStringLiteral("0");
    l.back().cinsiyet = QStringLiteral("Kız");
    l.back().turu = 0;
    // Bed 6 and locker 7 keep this row clear of rows 1 and 7, so the unknown school is the only
    // unusual thing about it.
    l.back().yatak = QStringLiteral("6");
    l.back().dolap = QStringLiteral("7");
    // Places the workbook cannot have: each row refused, naming why.
    struct Yer {
        const char* no;
        const char* oda;
        const char* yatak;
        const char* dolap;
        const char* neden;
    } yerler[] = {
        {"107", "3", "4", "8", "4 numaralı yatak (Bina: 1, Kat: 2, Oda: 3) başka bir öğrenciye verilmiştir: Çağrı"},  // 10 row 1's bed
        {"108", "3", "8", "5", "5 numaralı dolap (Bina: 1, Kat: 2, Oda: 3) başka bir öğrenciye verilmiştir: Çağrı"},  // 11 row 1's locker
        {"109", "9", "1", "1", "Seçilen oda (Bina: 1, Kat: 2, Oda: 9) tanımlı değil"},          // 12 no such room
        {"110", "3", "9", "8", "9 numaralı yatak bu odada yok (Bina: 1, Kat: 2, Oda: 3)"},       // 13 over the count
    };
    // Each of these rows has one fault only. Row 10 asks for the taken bed 4 with the free locker
    // 8, row 11 for the free bed 8 with the taken locker 5, so the message must name exactly the
    // part that is wrong.
    for (const Yer& y : yerler) {
        l << satir(y.no, "Yer", "Yok");
        l.back().oda = QString::fromUtf8(y.oda);
        l.back().yatak = QString::fromUtf8(y.yatak);
        l.back().dolap = QString::fromUtf8(y.dolap);
    }

    QVector<int> adimlar;
    const ExcelKayitSonucu r = ExcelOgrencileriniKaydet(l, [&](int i, int n) { adimlar << i * 100 + n; });
    // The progress callback has to run once per row, including rows that are not stored. Only the
    // number of calls is checked, not the values passed.
    EXPECT_EQ(adimlar.size(), l.size());
    EXPECT_EQ(r.kaydedilen, (QVector<int>{1, 7, 9}));
    // Incomplete rows are kept apart from refused ones, and their message is the name of the
    // missing field. An unknown gender in row 3 reads the same as an empty one in row 2.
    ASSERT_EQ(r.eksik.size(), 4);
    EXPECT_EQ(r.eksik[0].satir, 2);
    EXPECT_EQ(r.eksik[0].mesaj, QStringLiteral("Cinsiyet"));
    EXPECT_EQ(r.eksik[1].mesaj, QStringLiteral("Cinsiyet"));
    EXPECT_EQ(r.eksik[2].mesaj, QStringLiteral("Evci"));
    EXPECT_EQ(r.eksik[3].mesaj, QStringLiteral("Dolap"));
    ASSERT_EQ(r.reddedilen.size(), 6);
    EXPECT_EQ(r.reddedilen[0].satir, 6);
    EXPECT_TRUE(r.reddedilen[0].mesaj.contains(QStringLiteral("Ali Kaya")));
    EXPECT_EQ(r.reddedilen[1].satir, 8);
    EXPECT_TRUE(r.reddedilen[1].mesaj.startsWith(QStringLiteral("Konaklık numarası geçersiz")));
    // Rows 6 and 8 fill the first two places of the refused list, so the place rows 10 to 13 start
    // at index 2: for i = 3 this is entry 5 and row 13.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.reddedilen[i + 2].satir, 10 + i);
        EXPECT_TRUE(r.reddedilen[i + 2].mesaj.startsWith(QString::fromUtf8(yerler[i].neden)))
            << qPrintable(r.reddedilen[i + 2].mesaj);
    }
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No BETWEEN 107 AND 110"), 0);
    EXPECT_TRUE(r.mesaj().startsWith(QStringLiteral("Ad, Soyad, Okul, Bina, Kat, Oda veya Dolap Nolarında Eksiklikler Var.\n\n"
                                                    "Eksik Bilgisi Olan Öğrenciler Kaydedilmemiştir.")));
    EXPECT_TRUE(r.mesaj().contains(QStringLiteral("6. satır (Konaklik No 500)")));

    // A new student: all three rows.
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Nufus_Cinsiyet FROM OgrenciGenel WHERE Ogr_Konaklik_No=101"), QStringLiteral("E"));
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Turu FROM OgrenciGenel WHERE Ogr_Konaklik_No=101"), QStringLiteral("2"));
    EXPECT_EQ(sayi(yil_, "SELECT Ogr_Numarasi FROM OgrenciGenel WHERE Ogr_Konaklik_No=101"), 1234);
    EXPECT_EQ(alan(yil_, "SELECT Ogr_MernisNo FROM OgrenciGenel WHERE Ogr_Konaklik_No=101"), QStringLiteral("12345678901"));
    EXPECT_EQ(sayi(yil_, "SELECT A_Ogr_Okul_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=101"), 5);
    // One home-leave value of the list fills three columns, joined here into one text so a single
    // check covers them all.
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Evci || A_Ogr_EvciCikis || A_Ogr_EvciDonus FROM OgrenciKonaklik "
                         "WHERE A_Ogr_Konaklik_No=101"),
              QStringLiteral("111"));
    // The roll-call row of a new student is not left empty: D_Sabah starts as 372 blanks.
    EXPECT_EQ(alan(yil_, "SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=101"), QString(372, u' '));
    // Refused and incomplete rows wrote nothing.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No IN (0,102,103,104,105)"), 0);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No IN (0,102,103,104,105)"), 0);
    // The stored student: named columns updated, the rest kept, roll-call untouched.
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=500"), QStringLiteral("ali"));
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Bina_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=500"), QStringLiteral("1"));
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Boyu FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=500"), QStringLiteral("170"));
    EXPECT_EQ(alan(yil_, "SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=500"), QStringLiteral("XX"));
    // An unknown school stores 0; "0" and "Kız" are stored as such.
    EXPECT_EQ(sayi(yil_, "SELECT A_Ogr_Okul_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=106"), 0);
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Evci || A_Ogr_EvciCikis || A_Ogr_EvciDonus FROM OgrenciKonaklik "
                         "WHERE A_Ogr_Konaklik_No=106"),
              QStringLiteral("000"));
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Nufus_Cinsiyet FROM OgrenciGenel WHERE Ogr_Konaklik_No=106"), QStringLiteral("K"));

    // Saving the same list again updates the same students and nothing more.
    const ExcelKayitSonucu ikinci = ExcelOgrencileriniKaydet(l);
    // Rows 1 and 9 are now updates of students who already hold those beds, so a student's own bed
    // and locker must not count as taken by somebody else.
    EXPECT_EQ(ikinci.kaydedilen, (QVector<int>{1, 7, 9}));
    // The three are 500 from the start and 101 and 106 from the first save.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel"), 3);
}

// A boarding number the Long column cannot hold as written is never passed
// over in silence: the row is listed with its reason and the list stays
// unsaved; a good row beside it is stored.
TEST_F(ExcelKayit, GecersizKonaklikNumarasiListelenir)
{
    okul(yil_, 5, QStringLiteral("İğdır Fen Lisesi"));
    oda(yil_, "1", "2", "3", "Y", 8, 8);
    // Several of these would pass a looser check: "+7" has a value, "٣" is a digit in Unicode, and
    // "12abc" begins with a number. 2147483648 is one more than the largest signed 32-bit value,
    // while the good row below uses exactly that largest value, 2147483647.
    const char* numaralar[] = {"12abc", "-5", "NaN", "12345678901234567890", "2147483648", "0", "", "1.5", "+7", "٣"};
    for (const char* no : numaralar) {
        SCOPED_TRACE(no);
        // Both rows ask for the same bed and locker, so the second can be stored only if the first
        // really took nothing.
        const ExcelKayitSonucu r = ExcelOgrencileriniKaydet({satir(no, "Can", "Er"), satir("2147483647", "Ece", "Tan")});
        EXPECT_FALSE(r.tamam());
        EXPECT_EQ(r.kaydedilen, QVector<int>{2});
        ASSERT_EQ(r.reddedilen.size(), 1);
        EXPECT_EQ(r.reddedilen[0].satir, 1);
        // The number is reported as it was written, not as a converted value, so the clerk can
        // find the cell again.
        EXPECT_EQ(r.reddedilen[0].konaklikNo, QString::fromUtf8(no));
        EXPECT_TRUE(r.mesaj().contains(QStringLiteral("1. satır (Konaklik No %1): Konaklık numarası geçersiz")
                                           .arg(QString::fromUtf8(no))))
            << qPrintable(r.mesaj());
        // Searched by name, because a number that was wrongly converted could have been stored
        // under some other value.
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Adi='Can'"), 0);
        // Empties all three tables so that each pass begins without students and no result carries
        // over from the last number.
        yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciKonaklik", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciDevamsizlik", {}, db::FailOnError);
    }
}

// A cell longer than its column (or a number the Long column cannot hold) is
// refused before the write, naming the row, the column and what does not
// fit; nothing of that student is written and a good row beside it is.
TEST_F(ExcelKayit, SigmayanHucreSatiriKolonuVeNedeniyleListelenir)
{
    okul(yil_, 5, QStringLiteral("İğdır Fen Lisesi"));
    oda(yil_, "1", "2", "3", "Y", 8, 8);
    // The member pointer picks the field to spoil, so one loop can go through all the columns.
    // neden holds only the start of the expected message; in some cases that is the full sentence,
    // in others just the column name. The class text shows that characters are counted and not
    // bytes: it has 26 characters, though its Turkish letters take two bytes each in UTF-8.
    struct Durum {
        QString ExcelSatiri::*alan;
        QString deger;
        const char* neden;
    } durumlar[] = {
        {&ExcelSatiri::sinif, QStringLiteral("Hazırlık Sınıfı / A Şubesi"),
         "Sınıfı sütunundaki \"Hazırlık Sınıfı / A Şubesi\" 26 karakter; bu alana en çok 20 karakter sığar."},
        {&ExcelSatiri::okulNo, QStringLiteral("12345678901"),
         "Okul Numarası sütunundaki \"12345678901\" bu alana sığmaz; en çok 2147483647 olabilir."},
        {&ExcelSatiri::kimlikNo, QString(21, u'1'), "T.C. Kimlik Numarası sütunundaki"},
        {&ExcelSatiri::adi, QString(51, u'a'), "Öğrenci Adı sütunundaki"},
        {&ExcelSatiri::soyadi, QString(51, u'b'), "Öğrenci Soyadı sütunundaki"},
        {&ExcelSatiri::bina, QStringLiteral("123456"), "Bina No sütunundaki \"123456\" 6 karakter; bu alana en çok 5"},
        {&ExcelSatiri::kat, QStringLiteral("123456"), "Kat No sütunundaki"},
        {&ExcelSatiri::oda, QString(11, u'3'), "Oda No sütunundaki"},
        {&ExcelSatiri::yatak, QString(11, u'4'), "Yatak No sütunundaki"},
        {&ExcelSatiri::dolap, QString(11, u'5'), "Dolap No sütunundaki"},
        {&ExcelSatiri::kalYil, QStringLiteral("99999999999"), "Kaçıncı Yılı sütunundaki \"99999999999\" bu alana sığmaz"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.neden);
        ExcelSatiri uzun = satir("101", "Can", "Er");
        // Everything else in the row stays valid. An overlong building, floor or room is also a
        // place that does not exist, so the width must be checked before the room for this message
        // to appear.
        uzun.*d.alan = d.deger;
        ExcelSatiri iyi = satir("102", "Ece", "Tan");
        // A place of its own, so that storing this row does not depend on what happens to the bed
        // and locker of the bad one.
        iyi.yatak = QStringLiteral("5");
        iyi.dolap = QStringLiteral("6");
        const ExcelKayitSonucu r = ExcelOgrencileriniKaydet({uzun, iyi});
        EXPECT_EQ(r.kaydedilen, QVector<int>{2});
        ASSERT_EQ(r.reddedilen.size(), 1);
        EXPECT_EQ(r.reddedilen[0].satir, 1);
        EXPECT_TRUE(r.reddedilen[0].mesaj.startsWith(QString::fromUtf8(d.neden))) << qPrintable(r.reddedilen[0].mesaj);
        EXPECT_TRUE(r.mesaj().contains(QStringLiteral("1. satır (Konaklik No 101): ") + QString::fromUtf8(d.neden)))
            << qPrintable(r.mesaj());
        // A student is spread over three tables, and a refusal must leave no part of him in any of
        // them.
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=101"), 0);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=101"), 0);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=101"), 0);
        yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciKonaklik", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciDevamsizlik", {}, db::FailOnError);
    }
    // Exactly as wide as the column is stored.
    ExcelSatiri tam = satir("103", "Naz", "Ak");
    // The other side of the limits above: 20 characters where 26 were refused, and the largest
    // number the school number can hold. Together they show that the limit itself is still
    // allowed.
    tam.sinif = QString(20, u'S');
    tam.okulNo = QStringLiteral("2147483647");
    EXPECT_EQ(ExcelOgrencileriniKaydet({tam}).kaydedilen, QVector<int>{1});
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=103"), QString(20, u'S'));
}

// The save takes its target from the archive mode and not from an argument, so the same call must
// now write to arsiv_ and leave yil_ alone. Only the room is set up here, as an unknown school is
// stored as 0 and does not refuse a row.
TEST_F(ExcelKayit, ArsivKipindeArsivDosyasinaYazar)
{
    oda(arsiv_, "1", "2", "3", "Y", 8, 8);
    arsivModu(true);
    const ExcelKayitSonucu r = ExcelOgrencileriniKaydet({satir("201", "Can", "Er")});
    arsivModu(false);
    EXPECT_TRUE(r.tamam()) << r.mesaj().toStdString();
    EXPECT_EQ(sayi(arsiv_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=201"), 1);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=201"), 0);
}

// The clerk reads the workbook; before he stores it, another copy of the
// program (a real process, running since before the read) sends student 8
// to the archive and registers number 9 there. The import refuses both rows
// inside its write, naming each with its row and number, and neither number
// ends in both files; the third row is stored.
TEST_F(ExcelKayit, BaskaKopyaninArsivledigiNumaralarReddedilir)
{
    // Both files get the same school and room, so a refusal later on cannot come from a place
    // missing in one of them.
    for (db::Database* v : {&yil_, &arsiv_}) {
        okul(*v, 5, QStringLiteral("İğdır Fen Lisesi"));
        oda(*v, "1", "2", "3", "Y", 8, 8);
    }
    yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi) VALUES (8,'Ali','Kaya',77)",
                 {}, db::FailOnError);
    yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (8, 5)", {}, db::FailOnError);
    // This copy's files are closed while the other starts: it inherits none.
    yil_.close();
    arsiv_.close();
    core::CalismaAlaniKapat();
    db::Engine::closeAll();
    // The function runs in the other process, once for each step asked for with yap. Step 1 moves
    // the number range 8 to 8 to the archive; any other step registers number 9 there. The archive
    // mode it switches on belongs to that process and does not reach the import below.
    testsupport::BekleyenKopya kopya([&](int adim) {
        if (adim == 1)
            return students::OgrenciArsivTasi(students::ArsivYonu::Arsive, {8, 8, "01.06.2027", "Nakil", true}).tasindi;
        arsivModu(true);
        students::HizliSatir h;
        h.konaklikNo = QStringLiteral("9");
        h.okulNo = QStringLiteral("909");
        h.adi = QStringLiteral("Veli");
        h.soyadi = QStringLiteral("Er");
        return students::HizliKayitKaydet({h}).kaydedilen.size() == 1;
    });
    ASSERT_TRUE(kopya.hazir());
    // Opened again only now that the other copy is running; an empty name gives the year file and
    // "A" the archive.
    yil_ = core::YilVeritabaniAc(QString());
    arsiv_ = core::YilVeritabaniAc(QStringLiteral("A"));

    // The list is built before the other copy acts, so it holds what the clerk saw and knows
    // nothing of the archived numbers.
    QVector<ExcelSatiri> l{satir("8", "Ali", "Kaya"), satir("9", "Veli", "Er"), satir("10", "Can", "Tan")};
    // Each row gets its own bed and locker, 1 to 3, which leaves the archived number as the only
    // reason for a refusal.
    for (int i = 0; i < l.size(); ++i) l[i].yatak = l[i].dolap = QString::number(i + 1);
    // Both steps must have succeeded and the other copy must have ended before the import starts;
    // otherwise the checks below could run against files it has not changed yet.
    ASSERT_TRUE(kopya.yap(1));
    ASSERT_TRUE(kopya.yap(2));
    ASSERT_TRUE(kopya.bitir());

    const ExcelKayitSonucu r = ExcelOgrencileriniKaydet(l);
    EXPECT_EQ(r.kaydedilen, QVector<int>{3});
    ASSERT_EQ(r.reddedilen.size(), 2);
    // The expected text comes from the students code, so the import has to give the same message
    // for this case and not wording of its own.
    const QString arsivde = students::ArsivdeNumaraVarMesaji();
    EXPECT_TRUE(r.mesaj().contains(QStringLiteral("1. satır (Konaklik No 8): ") + arsivde)) << qPrintable(r.mesaj());
    EXPECT_TRUE(r.mesaj().contains(QStringLiteral("2. satır (Konaklik No 9): ") + arsivde)) << qPrintable(r.mesaj());
    // Number 8 was moved and number 9 was new, but both must end the same way: no row in the year
    // file and exactly one in the archive.
    for (const qint64 no : {8, 9}) {
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no}), 0) << no;
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no}), 0) << no;
        EXPECT_EQ(sayi(arsiv_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no}), 1) << no;
    }
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=10"), 1);
}

}  // namespace
