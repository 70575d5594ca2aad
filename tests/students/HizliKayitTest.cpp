/*
 * Checks the quick registration grid of boarding students: rows built in memory are passed to
 * HizliKayitKaydet, and the returned result is then compared with what the year file and the
 * archive hold. The result carries the numbers of the stored, refused and blank rows, counted from
 * 1 in grid order, together with a message for the clerk. The fixture supplies the open files yil_
 * and arsiv_ and fills in schools and rooms, so the expected values in the tests depend on that
 * starting stock. Several tests loop over a table of cases on the same files, where students
 * stored by an earlier case remain unless the loop deletes them. The functions that offer free
 * beds, lockers and choice lists are tested against the same stock, the beds also beside a save
 * that must refuse a bed taken meanwhile.
 */
#include "students/HizliKayit.h"
#include "students/ArsivTasima.h"
#include "tests/students/OgrenciFixture.h"

#include "core/VeriDosyalari.h"
#include "rooms/OdaTablosu.h"
#include "tests/support/BaskaKopya.h"

#include <QFile>
#include <algorithm>
#include <sqlite3.h>
#include <utility>
#include <gtest/gtest.h>

using namespace students;

namespace studenttest {

namespace {

// Gives a row with no room, bed or locker. The first name is built from the boarding number, so
// number 22 yields "Ad22" and the messages expected below can name the student as "22 Ad22 SOYAD".
// The school is filled by default because a blank one is refused while the file holds two schools.
HizliSatir satir(const QString& no, const QString& okulNo, const QString& okul = QStringLiteral("Merkez Lisesi"))
{
    HizliSatir s;
    s.konaklikNo = no;
    s.okulNo = okulNo;
    s.adi = QStringLiteral("Ad") + no;
    s.soyadi = QStringLiteral("SOYAD");
    s.okul = okul;
    return s;
}

// Places the student of satir() in building A, floor 1, where the fixture's rooms 11, 12 and 13
// are. Bed and locker are texts as typed, so a test can pass "02" as well as "2".
HizliSatir yerli(const QString& no, const QString& okulNo, const QString& oda, const QString& yatak,
                 const QString& dolap = QString())
{
    HizliSatir s = satir(no, okulNo);
    s.bina = QStringLiteral("A");
    s.kat = QStringLiteral("1");
    s.oda = oda;
    s.yatak = yatak;
    s.dolap = dolap;
    return s;
}

// Reduces the refusals to their row numbers, counted from 1 in the order the result lists them, so
// that a test can compare them with a plain list.
QVector<int> retSatirlari(const HizliKayitSonucu& s)
{
    QVector<int> r;
    for (const HizliRet& x : s.reddedilen) r << x.satir;
    return r;
}

}  // namespace

// Adds to the base fixture two schools and three rooms on floor 1 of building A, and helpers that
// write rows past the quick save or read single columns back.
class HizliKayit : public OgrenciFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as the lines after it already write through yil_.
        OgrenciFixture::SetUp();
        // With two schools stored, a blank school cell is refused. A test that wants the
        // single-school case has to change this stock or save into the other file.
        okul(yil_, 1, QStringLiteral("Merkez Lisesi"));
        okul(yil_, 2, QStringLiteral("Fen Lisesi"));
        // Room 11 takes the students of most placement cases. It has beds 1 to 4 and lockers 1 to
        // 4, so bed 5 is refused and a list of free places ends at 4.
        oda(yil_, "A", "1", "11", "Y", 4, 4, 0);
        oda(yil_, "A", "1", "12", "Y", 4, 4, 2);  // girls only
        oda(yil_, "A", "1", "13", "E", 4, 4, 0);  // a study room
    }
    // Stores a student by plain SQL, without the checks of the save under test. He gets a boarding
    // row and a general row but no attendance row, so the counts of the three tables differ after
    // this call. Building A and floor 1 are written even when no room is given.
    void kayitli(qint64 no, qint64 okulNo, const QString& oda = QString(), const QString& yatak = QString(),
                 const QString& dolap = QString())
    {
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                     "A_Ogr_Yatak_No, A_Ogr_Dolap_No) VALUES (?,?,?,?,?,?)",
                     {no, QStringLiteral("A"), QStringLiteral("1"), oda, yatak, dolap}, db::FailOnError);
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Nufus_Cinsiyet) "
                     "VALUES (?,?,'Eski','OGRENCI','E')",
                     {no, okulNo}, db::FailOnError);
    }
    // Deletes the year's settings row before inserting the new one, so a repeated call replaces
    // the setting instead of leaving two rows for the same year.
    void serbestDolap(bool acik)
    {
        db::Database s = core::SabitVeritabaniAc();
        s.execute("DELETE FROM SabitBilgiler WHERE Sb_Yil=?", {QStringLiteral("2026-2027")});
        s.execute("INSERT INTO SabitBilgiler (Sb_Yil, SB_SerbestDolapAtama) VALUES (?,?)",
                  {QStringLiteral("2026-2027"), acik}, db::FailOnError);
    }
    // A table name cannot be bound as an SQL parameter, so it is put into the text. Pass fixed
    // names only.
    qint64 ogrenciSayisi(db::Database& v, const char* tablo)
    {
        return sayi(v, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tablo)));
    }
    // Reads one boarding column as text, so a stored number 2 compares as "2". A Null column and a
    // student who has no row both come back as empty text; a test that must tell them apart needs
    // isNull() or a row count.
    QString konaklik(qint64 no, const char* sutun)
    {
        return yil_.scalar(QStringLiteral("SELECT %1 FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?").arg(QLatin1String(sutun)),
                           {no})
            .asString();
    }
    // The same reading for the general row, with the same empty text for Null and for a missing
    // row.
    QString genel(qint64 no, const char* sutun)
    {
        return yil_.scalar(QStringLiteral("SELECT %1 FROM OgrenciGenel WHERE Ogr_Konaklik_No=?").arg(QLatin1String(sutun)),
                           {no})
            .asString();
    }
};

// Saves a fully filled row, two blank ones and two sparse ones in one call, then compares the
// stored columns one by one.
TEST_F(HizliKayit, StoresTheThreeRowsOfEveryFilledRow)
{
    HizliSatir a = yerli("101", "501", "11", "2", "3");
    // The blanks around the first name and after the surname are dropped by the save, while the
    // one after the class "9-A " is kept, as the expected table further down shows.
    a.adi = QStringLiteral(" Ayşe ");
    a.soyadi = QStringLiteral("Işık ");
    a.sinif = QStringLiteral("9-A ");
    a.cinsiyet = QStringLiteral("Kız");
    a.kalYil = QStringLiteral("2");
    a.okul = QStringLiteral("Fen Lisesi");
    a.turu = 2;
    // This one flag is expected in three columns: A_Ogr_Evci, A_Ogr_EvciCikis and A_Ogr_EvciDonus
    // are all "1" for student 101 and all "0" for student 103.
    a.evci = true;
    HizliSatir bos;  // no boarding number: ignored
    bos.adi = QStringLiteral("Yarım");
    HizliSatir c = satir("103", "503");
    c.cinsiyet = QStringLiteral("Erkek");
    HizliSatir d = satir("104", "504");  // empty gender, untouched type
    d.cinsiyet = QStringLiteral("kız");  // not exactly "Kız"

    const HizliKayitSonucu s = HizliKayitKaydet({a, bos, c, d, HizliSatir()});
    EXPECT_TRUE(s.tamam()) << qPrintable(s.mesaj());
    // Skipped rows still count in the numbering: the five rows passed are 1 to 5, rows 2 and 5
    // have no boarding number, and so the stored ones are 1, 3 and 4 rather than 1, 2 and 3.
    EXPECT_EQ(s.kaydedilen, (QVector<int>{1, 3, 4}));
    EXPECT_EQ(s.bosSatirlar, (QVector<int>{2, 5}));
    EXPECT_EQ(ogrenciSayisi(yil_, "OgrenciKonaklik"), 3);
    EXPECT_EQ(ogrenciSayisi(yil_, "OgrenciGenel"), 3);
    EXPECT_EQ(ogrenciSayisi(yil_, "OgrenciDevamsizlik"), 3);

    struct Beklenen {
        qint64 no;
        const char* sutun;
        QString deger;
    };
    // Student 103 shows what an untouched cell becomes: years stayed turns into "0", and the
    // school is found by its name and stored as its number, 1 for "Merkez Lisesi" and 2 for "Fen
    // Lisesi".
    const Beklenen tablo[] = {
        {101, "A_Ogr_Bina_No", "A"},     {101, "A_Ogr_Kat_No", "1"},       {101, "A_Ogr_Oda_No", "11"},
        {101, "A_Ogr_Yatak_No", "2"},    {101, "A_Ogr_Dolap_No", "3"},     {101, "A_Ogr_Kaldigi_Yil", "2"},
        {101, "A_Ogr_Okul_No", "2"},     {101, "A_Ogr_Evci", "1"},         {101, "A_Ogr_EvciCikis", "1"},
        {101, "A_Ogr_EvciDonus", "1"},   {103, "A_Ogr_Bina_No", ""},       {103, "A_Ogr_Yatak_No", ""},
        {103, "A_Ogr_Dolap_No", ""},     {103, "A_Ogr_Kaldigi_Yil", "0"},  {103, "A_Ogr_Okul_No", "1"},
        {103, "A_Ogr_Evci", "0"},        {103, "A_Ogr_EvciCikis", "0"},    {103, "A_Ogr_EvciDonus", "0"},
    };
    for (const Beklenen& b : tablo) EXPECT_EQ(konaklik(b.no, b.sutun), b.deger) << b.no << ' ' << b.sutun;
    // Building and bed left out are not written; the locker is an empty text.
    EXPECT_TRUE(yil_.scalar("SELECT A_Ogr_Bina_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=103").isNull());
    // konaklik() gives empty text for both columns, so only isNull() shows that the locker was
    // written and the building was not.
    EXPECT_FALSE(yil_.scalar("SELECT A_Ogr_Dolap_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=103").isNull());

    // The gender is stored as a letter: "Kız" gives K, while "Erkek" and the lower-case "kız" of
    // student 104 both give E.
    const Beklenen genelTablo[] = {
        {101, "Ogr_Adi", "Ayşe"},  {101, "Ogr_Soyadi", "Işık"},     {101, "Ogr_Numarasi", "501"},
        {101, "Ogr_Sinif", "9-A "}, {101, "Ogr_Nufus_Cinsiyet", "K"}, {101, "Ogr_Turu", "2"},
        {103, "Ogr_Nufus_Cinsiyet", "E"}, {103, "Ogr_Turu", "0"},    {104, "Ogr_Nufus_Cinsiyet", "E"},
    };
    for (const Beklenen& b : genelTablo) EXPECT_EQ(genel(b.no, b.sutun), b.deger) << b.no << ' ' << b.sutun;

    for (qint64 no : {101, 103, 104}) {
        // A new student's attendance texts must be exactly 372 blanks. Comparing the whole text
        // checks the length as well as the content.
        EXPECT_EQ(alan(yil_, "SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no}), QString(372, u' '));
        EXPECT_EQ(alan(yil_, "SELECT D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no}), QString(372, u' '));
    }
}

// A blank school cell is filled in only when the file holds exactly one school; with none or with
// two the row is refused. A name that matches no school does not stop the save.
TEST_F(HizliKayit, SchoolRule)
{
    struct Durum {
        QStringList okullar;  // the schools of Okul
        QString hucre;
        bool kaydedilir;
        QString okulNo;  // stored A_Ogr_Okul_No; empty for none
    };
    const Durum tablo[] = {
        {{"Merkez Lisesi"}, "", true, "1"},
        {{"Merkez Lisesi", "Fen Lisesi"}, "", false, ""},
        {{}, "", false, ""},
        {{"Merkez Lisesi", "Fen Lisesi"}, "Fen Lisesi", true, "2"},
        {{"Merkez Lisesi", "Fen Lisesi"}, "Bilinmeyen Lise", true, ""},  // stored without a school
        {{"O'Neil Koleji", "Fen Lisesi"}, "O'Neil Koleji", true, "1"},   // a quote is a plain character
    };
    // Raised before use, so the six cases get the numbers 201 to 206 as both boarding and school
    // number. Rows stored by earlier cases stay in the file and must not clash with later ones.
    qint64 no = 200;
    for (const Durum& d : tablo) {
        ++no;
        yil_.execute("DELETE FROM Okul");
        // Schools are numbered from 1 in list order, which is why "Fen Lisesi" in second place is
        // expected as "2".
        for (int i = 0; i < d.okullar.size(); ++i) okul(yil_, i + 1, d.okullar[i]);
        const HizliKayitSonucu s = HizliKayitKaydet({satir(QString::number(no), QString::number(no), d.hucre)});
        EXPECT_EQ(s.kaydedilen.size(), d.kaydedilir ? 1 : 0) << no;
        // A refused student has no row and reads as empty text too, the same as one stored without
        // a school. The count of stored rows checked just above separates the two.
        EXPECT_EQ(konaklik(no, "A_Ogr_Okul_No"), d.okulNo) << no;
        if (!d.kaydedilir) {
            ASSERT_EQ(retSatirlari(s), QVector<int>{1}) << no;
            // The marker %1 stands twice in the sentence and a single arg() fills both, giving for
            // example "(202 Ad202 SOYAD)".
            EXPECT_TRUE(s.mesaj().contains(QStringLiteral("1. satır (%1 Ad%1 SOYAD): Öğrencinin okul bilgisini boş "
                                                          "geçemezsiniz.")
                                               .arg(no)))
                << qPrintable(s.mesaj());
            EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no}), 0);
        }
    }
}

// Each case mixes or isolates one reason for refusal. The file is not cleared between cases, so
// the numbers differ from case to case and the order matters: student 22 takes bed 2 of room 11,
// and the earlier locker case of student 21 relies on that bed still being free.
TEST_F(HizliKayit, RefusedRowsAreNamedAndTheOthersStored)
{
    kayitli(900, 950, "11", "1", "1");  // stored: bed 1, locker 1 of room 11
    kayitli(901, 951);

    struct Durum {
        const char* ad;
        QVector<HizliSatir> satirlar;
        QVector<int> reddedilen;
        QString parca;  // part of the refused row's message
    };
    HizliSatir harf = satir("30a", "1");
    HizliSatir harfOkul = satir("31", "1x");
    HizliSatir bosOkulNo = satir("32", "");
    // Room 12 admits girls only, so a boy is sent there with a bed that is otherwise free. The
    // gender is then the one thing left to refuse.
    HizliSatir kizOdasi = yerli("34", "34", "12", "1");
    kizOdasi.cinsiyet = QStringLiteral("Erkek");
    HizliSatir uzunYil = satir("35", "35");
    // Eleven digits, far above 2,147,483,647, the largest signed 32-bit number. The row has to be
    // refused by name instead of being stored with a changed value.
    uzunYil.kalYil = QStringLiteral("99999999999");
    // Of two clashing rows in one grid the earlier is stored and the later refused, with the
    // earlier one named in the message. Beds are compared as numbers: "02" in row 3 clashes with
    // "2" in row 1. Student 900 is refused because he is stored with school number 950 and the row
    // says 19; the same number would have passed as a repeated save.
    const Durum tablo[] = {
        {"boarding number twice in the grid", {satir("1", "11"), satir("2", "12"), satir("1", "13")}, {3},
         "Konaklik numarası 1, 1. satırda"},
        {"school number twice in the grid", {satir("3", "14"), satir("4", "15"), satir("5", "14")}, {3},
         "Okul numarası 14, 1. satırda"},
        {"school number of a stored student", {satir("6", "951"), satir("7", "17")}, {1}, "Konaklık No 901"},
        {"general row with another school number", {satir("8", "18"), satir("900", "19")}, {2},
         "Konaklik numarası 900 kayıtlı bir öğrencide 950"},
        {"letters in the boarding number", {harf}, {1}, "Konaklik numarasına"},
        {"letters in the school number", {harfOkul}, {1}, "Okul numarasına"},
        {"empty school number", {bosOkulNo}, {1}, "Okul numarasını boş"},
        {"bed of a stored student", {yerli("20", "20", "11", "1")}, {1}, "yatak"},
        {"locker of a stored student", {yerli("21", "21", "11", "2", "1")}, {1}, "dolap"},
        {"same bed in rows 1 and 3", {yerli("22", "22", "11", "2"), satir("23", "23"), yerli("24", "24", "11", "02")},
         {3}, "1. satırdaki öğrenciye (22 Ad22 SOYAD) de"},
        {"same locker in rows 1 and 3",
         {yerli("25", "25", "11", "3", "3"), satir("26", "26"), yerli("27", "27", "11", "4", "3")}, {3},
         "3 numaralı dolap (Bina: A, Kat: 1, Oda: 11) 1. satırdaki öğrenciye (25 Ad25 SOYAD) de"},
        {"bed above the room's count", {yerli("28", "28", "11", "5")}, {1}, "5 numaralı yatak bu odada yok"},
        {"a study room", {yerli("29", "29", "13", "1")}, {1}, "yatakhane odası"},
        {"room of the other gender", {kizOdasi}, {1}, "Oda: 12"},
        {"years beyond the column", {uzunYil}, {1}, "Kal. Yıl"},
    };
    for (const Durum& d : tablo) {
        const qint64 once = ogrenciSayisi(yil_, "OgrenciGenel");
        const HizliKayitSonucu s = HizliKayitKaydet(d.satirlar);
        EXPECT_EQ(retSatirlari(s), d.reddedilen) << d.ad;
        EXPECT_TRUE(s.mesaj().contains(d.parca)) << d.ad << ": " << qPrintable(s.mesaj());
        // None of these cases has a blank row, so stored and refused rows together must make up
        // the whole grid. A row missing from both lists would show here.
        EXPECT_EQ(s.kaydedilen.size() + s.reddedilen.size(), d.satirlar.size()) << d.ad;
        EXPECT_EQ(ogrenciSayisi(yil_, "OgrenciGenel"), once + s.kaydedilen.size()) << d.ad;
        // A refused new student has none of his three rows. The message
        // names him by what was typed, as the rows move after the save.
        for (int r : d.reddedilen) {
            const HizliSatir& ret = d.satirlar[r - 1];
            // The row number fills %1 first, then the three typed texts go in together in a single
            // call, so a percent sign in one of them would not be taken for a marker.
            EXPECT_TRUE(s.mesaj().contains(
                QStringLiteral("%1. satır (%2 %3 %4): ").arg(r).arg(ret.konaklikNo, ret.adi, ret.soyadi)))
                << d.ad << ": " << qPrintable(s.mesaj());
            const qint64 no = core::SayiOku(d.satirlar[r - 1].konaklikNo);
            // The stored student and a number another row of the grid stored.
            const auto ayni = [&](const HizliSatir& x) { return core::SayiOku(x.konaklikNo) == no; };
            // These refusals may rightly leave rows behind. Student 900 was stored before the
            // save, and in the grid 1, 2, 1 the refused row 3 shares its number with row 1, which
            // was stored. A number read as 0 names no student to look for.
            if (no == 900 || no == 0 || std::count_if(d.satirlar.begin(), d.satirlar.end(), ayni) > 1) continue;
            // Each text holds a table and its condition, since the boarding number's column is
            // named differently in the three tables.
            for (const char* t : {"OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", "OgrenciGenel WHERE Ogr_Konaklik_No=?",
                                  "OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?"})
                EXPECT_EQ(sayi(yil_, QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t), {no}), 0) << d.ad << t;
        }
    }
    // The stored student's row is as it was.
    EXPECT_EQ(genel(900, "Ogr_Numarasi"), "950");
}

// Locker 1 is shared in both possible ways, with a student already stored and between two rows of
// the same grid. The beds differ because the setting frees lockers only.
TEST_F(HizliKayit, SharedLockersPassWithTheFreeLockerSetting)
{
    kayitli(900, 950, "11", "1", "1");
    serbestDolap(true);
    const HizliKayitSonucu s = HizliKayitKaydet({yerli("1", "1", "11", "2", "1"), yerli("2", "2", "11", "3", "1")});
    EXPECT_TRUE(s.tamam()) << qPrintable(s.mesaj());
    // Three rows are the stored student and the two new ones.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Dolap_No='1'"), 3);
}

// Saving the same grid again succeeds and reports its rows as stored, though the tables do not
// grow. A known boarding number with the same school number counts as the same student, and his
// own bed and locker are not held against him.
TEST_F(HizliKayit, ASecondSaveAddsNothingTwice)
{
    const QVector<HizliSatir> grid{yerli("1", "11", "11", "1", "1"), satir("2", "12")};
    ASSERT_TRUE(HizliKayitKaydet(grid).tamam());
    const HizliKayitSonucu ikinci = HizliKayitKaydet(grid);
    EXPECT_TRUE(ikinci.tamam()) << qPrintable(ikinci.mesaj());
    EXPECT_EQ(ikinci.kaydedilen, (QVector<int>{1, 2}));
    for (const char* t : {"OgrenciKonaklik", "OgrenciGenel", "OgrenciDevamsizlik"}) EXPECT_EQ(ogrenciSayisi(yil_, t), 2) << t;

    // A stored boarding row stays as it is; the missing general and
    // attendance rows are added.
    yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Yatak_No) VALUES (3, 'x')", {}, db::FailOnError);
    HizliSatir u = yerli("3", "13", "11", "1");  // the bed of row 1: not checked, not written
    const HizliKayitSonucu s = HizliKayitKaydet({u});
    EXPECT_TRUE(s.tamam()) << qPrintable(s.mesaj());
    // The grid asked for bed "1", so a boarding row that had been written again would no longer
    // hold "x".
    EXPECT_EQ(konaklik(3, "A_Ogr_Yatak_No"), "x");
    EXPECT_EQ(genel(3, "Ogr_Numarasi"), "13");
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=3"), 1);
}

// A student whose rows fail after the checks is written not at all; the
// students before and after him are stored.
TEST_F(HizliKayit, AStudentFailingWhileWrittenLeavesNoRowAndTheOthersStay)
{
    const QString yol = yil_.path();
    // The engine lets go of the file before SQLite opens it directly to add the trigger.
    db::Engine::closeFile(yol);
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &h), SQLITE_OK);
    // The trigger makes the attendance insert of student 2 fail. Nothing in the checks before the
    // write can foresee it, so the failure comes in the middle of storing him.
    ASSERT_EQ(sqlite3_exec(h, "CREATE TRIGGER hizli_engel BEFORE INSERT ON OgrenciDevamsizlik "
                              "WHEN NEW.D_Ogr_Konaklik_No=2 BEGIN SELECT RAISE(ABORT, 'engel'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed before the save, so that this second connection is not still open on the file while
    // the save writes.
    sqlite3_close(h);
    const HizliKayitSonucu s = HizliKayitKaydet({yerli("1", "11", "11", "1", "1"), satir("2", "12"), satir("3", "13")});
    EXPECT_EQ(s.kaydedilen, (QVector<int>{1, 3}));
    ASSERT_EQ(retSatirlari(s), QVector<int>{2});
    // The clerk gets the general sentence, not the trigger's own text "engel".
    EXPECT_EQ(s.reddedilen[0].mesaj, "Öğrenci KONAKLIK.MDB dosyasına kaydedilemedi; bu satırdan hiçbir bilgi yazılmadı.");
    const std::pair<const char*, const char*> tablolar[] = {{"OgrenciKonaklik", "A_Ogr_Konaklik_No"},
                                                            {"OgrenciGenel", "Ogr_Konaklik_No"},
                                                            {"OgrenciDevamsizlik", "D_Ogr_Konaklik_No"}};
    for (const auto& [tablo, sutun] : tablolar) {
        EXPECT_EQ(ogrenciSayisi(yil_, tablo), 2) << tablo;
        // %1 and %2 take the table and its number column; the 2 after the equals sign is the
        // student who failed.
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=2");
        EXPECT_EQ(sayi(yil_, sql.arg(QLatin1String(tablo), QLatin1String(sutun))), 0) << tablo;
    }
}

// The archive holds one school and the row leaves the school blank. The save can pass only if it
// looks at the archive's schools, as the two in the year file would get the row refused.
TEST_F(HizliKayit, ArchiveModeWritesTheArchive)
{
    okul(arsiv_, 1, QStringLiteral("Merkez Lisesi"));
    arsivModu(true);
    const HizliKayitSonucu s = HizliKayitKaydet({satir("7", "70", QString())});
    // Switched back right after the save, so that the mode is on for that one call. The counts
    // below name their file themselves.
    arsivModu(false);
    EXPECT_TRUE(s.tamam()) << qPrintable(s.mesaj());
    EXPECT_EQ(ogrenciSayisi(arsiv_, "OgrenciGenel"), 1);
    EXPECT_EQ(ogrenciSayisi(arsiv_, "OgrenciDevamsizlik"), 1);
    EXPECT_EQ(ogrenciSayisi(yil_, "OgrenciGenel"), 0);
}

// Beds 1 and 3 and lockers 1 and 2 of room 11 are taken, which leaves beds 2 and 4 and lockers 3
// and 4. The value in the row above is then taken out as well, since that row may not be saved
// yet.
TEST_F(HizliKayit, FreeBedsAndLockersLeaveOutTheRowAbove)
{
    kayitli(900, 950, "11", "1", "1");
    kayitli(901, 951, "11", "3", "2");
    struct Durum {
        bool serbest;
        QString ustYatak, ustDolap;
        QStringList yataklar, dolaplar;
    };
    // Bed "02" above leaves out bed 2, so values are compared as numbers, and "x" leaves out
    // nothing. In the last case all four lockers count as free and only locker 1 is left out,
    // while the beds still follow what is stored.
    const Durum tablo[] = {
        {false, "2", "3", {"4"}, {"4"}},
        {false, "", "", {"2", "4"}, {"3", "4"}},  // the first row: the header above leaves nothing out
        {false, "02", "x", {"4"}, {"3", "4"}},
        {true, "2", "1", {"4"}, {"2", "3", "4"}},  // stored lockers are offered, the one above is not
    };
    for (const Durum& d : tablo) {
        EXPECT_EQ(HizliBosYataklar(yil_, "A", "1", "11", d.ustYatak), d.yataklar) << d.ustYatak.toStdString();
        EXPECT_EQ(HizliBosDolaplar(yil_, "A", "1", "11", d.ustDolap, d.serbest), d.dolaplar) << d.ustDolap.toStdString();
    }
    // A room that does not exist offers nothing, and for lockers this holds even with the free
    // setting on.
    EXPECT_TRUE(HizliBosYataklar(yil_, "A", "1", "99", "").isEmpty());
    EXPECT_TRUE(HizliBosDolaplar(yil_, "A", "1", "99", "", true).isEmpty());
}

TEST_F(HizliKayit, ChoiceLists)
{
    oda(yil_, "B", "2", "21", "Y");
    oda(yil_, "B", "3", "31", "D");  // a floor of other rooms only: listed, its room not
    kayitli(900, 950);
    // No condition is needed, as student 900 is the only one stored. His class is the one expected
    // in the class list.
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Sinif='9-A'");
    EXPECT_EQ(HizliBinaListesi(yil_), (QStringList{"A", "B"}));
    EXPECT_EQ(HizliKatListesi(yil_, "B"), (QStringList{"2", "3"}));
    // Room 13 is on this floor too but is a study room, so it is not offered.
    EXPECT_EQ(HizliOdaListesi(yil_, "A", "1"), (QStringList{"11", "12"}));
    EXPECT_TRUE(HizliOdaListesi(yil_, "B", "3").isEmpty());
    EXPECT_EQ(HizliSinifListesi(yil_), QStringList{"9-A"});
    // The schools come in the order of their numbers; sorted by name, "Fen Lisesi" would stand
    // first.
    EXPECT_EQ(HizliOkulListesi(yil_), (QStringList{"Merkez Lisesi", "Fen Lisesi"}));
    EXPECT_TRUE(HizliNumaraKayitli(yil_, 900));
    EXPECT_FALSE(HizliNumaraKayitli(yil_, 901));
}

}  // namespace studenttest

namespace studenttest {

// Another copy of the program (its own process, the jetsql tool) gives the
// bed the clerk chose to another student, or registers his boarding or
// school number (in this file, or the boarding number in the archive of
// the year, where he would then be twice), while the clerk types the row, after the grid offered
// them: the save's check inside its write sees it, refuses the row with
// its sentence and writes nothing of it. When the other copy acted before
// the grid was filled, the grid no longer offers the bed (or says the
// number is taken), and the save refuses the same way.
TEST_F(HizliKayit, ABedOrNumberAnotherCopyGaveIsSeenInsideTheWrite)
{
    struct Durum {
        const char* ad;
        const char* baskasi;    // the other copy's statements
        const char* mesaj;      // the refusal of row 1
        bool arsive = false;    // the other copy writes ARSIV.MDB
    };
    // The row saved below is student 101 with school number 501 in bed 1 of room 11, and each case
    // takes one of these away. The others are left free on purpose: the student registered under
    // 101 lies in bed 3, and the one holding 501 has no bed at all.
    const Durum durumlar[] = {
        {"bed given to another student",
         "INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Yatak_No) "
         "VALUES (900, 'A', '1', '11', '1'); "
         "INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Nufus_Cinsiyet) "
         "VALUES (900, 900, 'Veli', 'BAŞKA', 'E')",
         "1 numaralı yatak (Bina: A, Kat: 1, Oda: 11) başka bir öğrenciye verilmiştir: Veli BAŞKA (Konaklık No 900). "
         "Lütfen boş bir yatak seçiniz."},
        {"boarding number registered",
         "INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Yatak_No) "
         "VALUES (101, 'A', '1', '11', '3'); "
         "INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Nufus_Cinsiyet) "
         "VALUES (101, 777, 'Veli', 'BAŞKA', 'E')",
         "Konaklik numarası 101 kayıtlı bir öğrencide 777 okul numarasıyla kullanılmaktadır."},
        {"school number registered",
         "INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (900); "
         "INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Nufus_Cinsiyet) "
         "VALUES (900, 501, 'Veli', 'BAŞKA', 'E')",
         "Okul numarası 501 kayıtlı başka bir öğrencide kullanılmaktadır (Konaklık No 900)."},
        {"boarding number stored in the archive", "INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (101)",
         "Aynı Konaklik Nolu Bir Öğrenci Arşivde Olduğundan Kayıt Yapılamaz. Kaydı Yapılmayan Bir Konaklik Numarası "
         "Giriniz ....",
         true},
    };
    // The stored rows of the three tables, in one text.
    const auto kayitli = [&] {
        // Gives one word per row with its fields joined by colons, for example "G:900:900:Veli
        // K:900:11:1". The fixed order makes two readings comparable. Only the year file is read,
        // and inside this test the name hides the fixture's kayitli().
        QStringList l;
        for (db::Recordset rs = yil_.query(
                 "SELECT 'K', A_Ogr_Konaklik_No, A_Ogr_Oda_No, A_Ogr_Yatak_No FROM OgrenciKonaklik UNION ALL "
                 "SELECT 'G', Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi FROM OgrenciGenel UNION ALL "
                 "SELECT 'D', D_Ogr_Konaklik_No, Null, Null FROM OgrenciDevamsizlik ORDER BY 1, 2");
             !rs.eof(); rs.moveNext())
            l << QStringList{rs.fields(0).asString(), rs.fields(1).asString(), rs.fields(2).asString(),
                             rs.fields(3).asString()}
                     .join(u':');
        return l.join(u' ');
    };
    for (const bool yuklemedenOnce : {false, true}) {
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(std::string(d.ad) + (yuklemedenOnce ? ", before the grid was filled" : ", while typing"));
            // Both files are emptied of students so that a case cannot trip over the rows of the
            // one before. Schools and rooms stay.
            for (db::Database* v : {&yil_, &arsiv_})
                for (const char* t : {"OgrenciKonaklik", "OgrenciGenel", "OgrenciDevamsizlik"})
                    v->execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)), {}, db::FailOnError);
            // A failed ASSERT_TRUE leaves only this lambda. The test goes on, but is marked as
            // failed.
            const auto baskasi = [&] {
                ASSERT_TRUE(testsupport::BaskaKopyaYazar((d.arsive ? arsiv_ : yil_).path(), QString::fromUtf8(d.baskasi)));
            };
            if (yuklemedenOnce)
                baskasi();
            // What the grid offers as the clerk types the row.
            const QStringList yataklar = HizliBosYataklar(yil_, "A", "1", "11", QString());
            const bool numaraKayitli = HizliNumaraKayitli(yil_, 101);
            if (yuklemedenOnce) {
                // The first letters of the expected sentence tell the cases apart: only the bed
                // case starts with "1", and only the registered boarding number starts with
                // "Konaklik". Rewording a sentence or adding a case has to keep this true. The
                // number held in the archive is not reported here, because the look-up reads the
                // year file.
                EXPECT_EQ(yataklar.contains("1"), d.mesaj[0] != '1');
                EXPECT_EQ(numaraKayitli, QByteArray(d.mesaj).startsWith("Konaklik"));
            } else {
                EXPECT_TRUE(yataklar.contains("1"));
                EXPECT_FALSE(numaraKayitli);
                baskasi();
            }
            // Taken after the other copy has written in both orders, so a later difference can
            // only come from the save.
            const QString once = kayitli();

            const HizliKayitSonucu s = HizliKayitKaydet({yerli("101", "501", "11", "1")});
            EXPECT_EQ(retSatirlari(s), QVector<int>{1});
            EXPECT_TRUE(s.kaydedilen.isEmpty());
            // The whole text is compared: the heading, the row with what was typed, and the
            // reason, with nothing after it.
            EXPECT_EQ(s.mesaj().toStdString(), "Aşağıdaki satırlar kaydedilmedi; düzeltip tekrar kaydediniz:\n"
                                                "1. satır (101 Ad101 SOYAD): " + std::string(d.mesaj));
            EXPECT_EQ(kayitli().toStdString(), once.toStdString()) << "nothing of the refused row is written";
        }
    }
}

}  // namespace studenttest

namespace studenttest {

// A boarding number the other file of the year holds is refused with the
// student form's sentence, in either mode, and nothing of the row is
// written; the other rows are stored.
TEST_F(HizliKayit, ANumberTheOtherFileOfTheYearHoldsIsRefused)
{
    okul(arsiv_, 1, QStringLiteral("Merkez Lisesi"));
    for (const bool arsivde : {false, true}) {
        SCOPED_TRACE(arsivde ? "archive mode" : "year file");
        // The file that this round's save does not write to.
        db::Database& diger = dosya(!arsivde);
        // The flag adds 0 or 1, giving numbers 40 and 50 in the first round and 41 and 51 in the
        // second. The shift is needed because the first round leaves 40 in the archive and 50 in
        // the year file, where archive mode would find 50 and refuse it. School number 61 is used
        // in both rounds and is still accepted, as its first holder is in the other file.
        diger.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {40 + arsivde}, db::FailOnError);
        arsivModu(arsivde);
        const HizliKayitSonucu s =
            HizliKayitKaydet({satir(QString::number(40 + arsivde), "60"), satir(QString::number(50 + arsivde), "61")});
        arsivModu(false);
        EXPECT_EQ(s.kaydedilen, QVector<int>{2});
        ASSERT_EQ(retSatirlari(s), QVector<int>{1});
        // The sentence depends on which file holds the number, so the two modes expect different
        // ones.
        EXPECT_EQ(s.reddedilen[0].mesaj, arsivde ? NormalArsivdeNumaraVarMesaji() : ArsivdeNumaraVarMesaji());
        EXPECT_EQ(sayi(dosya(arsivde), "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {40 + arsivde}), 0);
        EXPECT_EQ(sayi(dosya(arsivde), "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {40 + arsivde}),
                  0);
    }
}

}  // namespace studenttest
