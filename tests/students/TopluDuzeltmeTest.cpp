// The bulk correction: the range listing on its four keys, and the save's
// field table: each field writes its column to the ticked students only,
// an empty field or an untouched three-state box leaves every other column
// byte for byte, the room must be a dormitory room of the student's gender,
// and a refused or failed save writes nothing.

#include "students/TopluDuzeltme.h"

#include "core/Degerler.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/Sorucular.h"

#include <QMap>
#include <functional>

using namespace students;

namespace {

using Satir = QMap<QString, QString>;

class TopluDuzeltmeTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        okul(yil_, 1, QStringLiteral("Atatürk Lisesi"));
        okul(yil_, 2, QStringLiteral("İnönü Anadolu Lisesi"));
        oda(yil_, "A", "1", "101", "Y", 4, 4, 1);   // boys
        oda(yil_, "A", "1", "102", "Y", 4, 4, 1);
        oda(yil_, "A", "2", "101", "Y", 4, 4, 1);
        oda(yil_, "B", "1", "101", "Y", 4, 4, 2);   // girls
        oda(yil_, "A", "0", "ETÜT1", "E", 0, 0, 0); // a study hall
        ogrencileriYaz();
    }
    void ogrencileriYaz()
    {
        yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciKonaklik", {}, db::FailOnError);
        ogrenci(1, "Ali", "Yılmaz", "E");
        ogrenci(2, "Ayşe", "Çelik", "k", "B");   // stored in small letters: "Kız" still writes "K"
        ogrenci(3, "Ömer", "Şahin", "E");
        ogrenci(4, "İsmail", "Ünal", "E", "A", false);   // no boarding row
    }
    void ogrenci(qint64 no, const QString& adi, const QString& soyadi, const QString& cinsiyet,
                 const QString& bina = QStringLiteral("A"), bool konaklik = true)
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Nufus_Cinsiyet, "
                     "Ogr_Semt, Ogr_Yemek, Ogr_Servis, Ogr_Turu, Ogr_Nufus_Kan_grubu, Ogr_Veli_Isi) "
                     "VALUES (?,?,?,?,?,'Merkez','1','1','1','3','Çiftçi')",
                     {no, 1000 + no, adi, soyadi, cinsiyet}, db::FailOnError);
        if (konaklik)
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No, A_Ogr_Bina_No, A_Ogr_Kat_No, "
                         "A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Dolap_No, A_Ogr_Evci, A_Ogr_EvciCikis, A_Ogr_EvciDonus, "
                         "A_Ogr_Yardim, A_Ogr_Dershane, A_Ogr_Kaldigi_Yil, A_Ogr_Saglik_Aciklama) "
                         "VALUES (?,1,?,'1','101',?,?,'1','1','1','1','1',2,'Alerji')",
                         {no, bina, QString::number(no), QString::number(no)}, db::FailOnError);
    }
    // Every column of the student's row, as text ("<null>" for Null).
    Satir satir(const char* tablo, const char* anahtar, qint64 no)
    {
        Satir s;
        db::Recordset rs = yil_.query(QStringLiteral("SELECT * FROM %1 WHERE %2=?").arg(tablo, anahtar), {no});
        if (rs.eof())
            return s;
        for (int i = 0; i < rs.fieldCount(); ++i)
            s[rs.fields(i).name()] = rs.fields(i).isNull() ? QStringLiteral("<null>") : rs.fields(i).asString();
        return s;
    }
    Satir ogrenciSatiri(qint64 no)
    {
        Satir s = satir("OgrenciGenel", "Ogr_Konaklik_No", no);
        const Satir k = satir("OgrenciKonaklik", "A_Ogr_Konaklik_No", no);
        for (auto it = k.begin(); it != k.end(); ++it)
            s[it.key()] = it.value();
        return s;
    }
    // The columns whose value changed, with their new values.
    static Satir fark(const Satir& once, const Satir& sonra)
    {
        Satir f;
        for (auto it = sonra.begin(); it != sonra.end(); ++it)
            if (once.value(it.key()) != it.value())
                f[it.key()] = it.value();
        return f;
    }
};

TEST_F(TopluDuzeltmeTest, RangeListsOnEachKeyWithBothRowsOnly)
{
    struct Durum {
        DuzeltmeAnahtari anahtar;
        const char* bas;
        const char* son;
        QStringList numaralar;
    };
    const Durum durumlar[] = {
        {DuzeltmeAnahtari::KonaklikNo, "", "", {"1", "2", "3"}},   // 4 has no boarding row
        {DuzeltmeAnahtari::KonaklikNo, " 2 ", "", {"2", "3"}},
        {DuzeltmeAnahtari::KonaklikNo, "", "2", {"1", "2"}},
        {DuzeltmeAnahtari::OkulNo, "1002", "1003", {"2", "3"}},
        // Turkish order: Ç after C, Ş after S, Ö after O.
        {DuzeltmeAnahtari::Soyadi, "C", "Ş", {"2"}},
        {DuzeltmeAnahtari::Soyadi, "Ş", "", {"3", "1"}},
        // The end bound itself is the last name listed: "Ayşe" sorts after "Ay".
        {DuzeltmeAnahtari::Adi, "A", "Ay", {"1"}},
        {DuzeltmeAnahtari::Adi, "A", "Ayşe", {"1", "2"}},
        // A quote is a character like any other.
        {DuzeltmeAnahtari::Adi, "O'", "", {"3"}},
    };
    for (const Durum& d : durumlar) {
        const DuzeltmeListesi l = DuzeltmeListele(yil_, d.anahtar, d.bas, d.son);
        QStringList n;
        for (const DuzeltmeOgrencisi& o : l.ogrenciler)
            n << o.konaklikNo;
        EXPECT_TRUE(l.hata.isEmpty());
        if (d.anahtar == DuzeltmeAnahtari::Soyadi)
            std::sort(n.begin(), n.end());
        QStringList beklenen = d.numaralar;
        if (d.anahtar == DuzeltmeAnahtari::Soyadi)
            std::sort(beklenen.begin(), beklenen.end());
        EXPECT_EQ(n, beklenen) << d.bas << ".." << d.son;
    }
    const DuzeltmeListesi l = DuzeltmeListele(yil_, DuzeltmeAnahtari::KonaklikNo, "1", "");
    ASSERT_EQ(l.ogrenciler.size(), 3);
    EXPECT_EQ(l.ogrenciler[1].adi, "Ayşe");
    EXPECT_EQ(l.ogrenciler[1].soyadi, "Çelik");
    EXPECT_EQ(l.ogrenciler[1].okulNo, "1002");

    const DuzeltmeListesi harf = DuzeltmeListele(yil_, DuzeltmeAnahtari::OkulNo, "", "12a");
    EXPECT_TRUE(harf.ogrenciler.isEmpty());
    EXPECT_EQ(harf.hata, "Öğr. Bitiş yalnız rakamlardan oluşmalıdır.");
}

TEST_F(TopluDuzeltmeTest, EachFieldWritesItsColumnToTickedStudentsOnly)
{
    using A = DuzeltmeAlanlari;
    struct Durum {
        const char* ad;
        std::function<void(A&)> doldur;
        Satir beklenen;   // the columns that change on students 1 and 2; all others stay
    };
    const Durum durumlar[] = {
        {"nothing filled: untouched boxes leave every column", [](A&) {}, {}},
        {"blank texts and first items leave their columns",
         [](A& a) {
             a.semt = "   ";
             a.cinsiyet = QString(6, u' ');
             a.kanGrubu = 0;
             a.ogrenciTuru = 0;
             a.yardimMiktari = "  ";
             a.bina = " ";
         },
         {}},
        {"semt as typed", [](A& a) { a.semt = " Kadıköy "; }, {{"Ogr_Semt", " Kadıköy "}}},
        {"gender Kız", [](A& a) { a.cinsiyet = "Kız"; }, {{"Ogr_Nufus_Cinsiyet", "K"}}},
        {"blood group and religion by position",
         [](A& a) {
             a.kanGrubu = 8;
             a.dini = 1;
         },
         {{"Ogr_Nufus_Kan_grubu", "8"}, {"Ogr_Nufus_Dini", "1"}}},
        {"student type Gündüzlü", [](A& a) { a.ogrenciTuru = 4; }, {{"Ogr_Turu", "3"}}},
        {"meals off, service left",
         [](A& a) { a.yemek = UcDurum::Isaretsiz; },
         {{"Ogr_Yemek", "0"}}},
        {"evci off clears both day codes",
         [](A& a) { a.evci = UcDurum::Isaretsiz; },
         {{"A_Ogr_Evci", "0"}, {"A_Ogr_EvciCikis", "0"}, {"A_Ogr_EvciDonus", "0"}}},
        {"aid off", [](A& a) { a.yardim = UcDurum::Isaretsiz; }, {{"A_Ogr_Yardim", "0"}}},
        {"health texts trimmed",
         [](A& a) {
             a.saglik = "  Astım ";
             a.bedensel = " Yok ";
         },
         {{"A_Ogr_Saglik_Aciklama", "Astım"}, {"A_Ogr_Bedensel_Ozur", "Yok"}}},
        {"aid amount with a comma", [](A& a) { a.yardimMiktari = "150,5"; }, {{"A_Ogr_Yardim_Miktari", "150.5"}}},
        {"school picked", [](A& a) {
             a.okulAdi = "İnönü Anadolu Lisesi";
             a.okulNo = "2";
         },
         {{"A_Ogr_Okul_No", "2"}}},
        {"school typed in other letter case", [](A& a) { a.okulAdi = " inönü anadolu lisesi"; },
         {{"A_Ogr_Okul_No", "2"}}},
        {"dershane unticked never clears", [](A& a) { a.dershane = false; }, {}},
        {"years of stay", [](A& a) { a.kacinciYil = "3"; }, {{"A_Ogr_Kaldigi_Yil", "3"}}},
        {"floor alone: the room 2/101 exists, bed and locker go",
         [](A& a) { a.kat = "2"; },
         {{"A_Ogr_Kat_No", "2"}, {"A_Ogr_Yatak_No", "<null>"}, {"A_Ogr_Dolap_No", "<null>"}}},
        {"the same room again keeps bed and locker", [](A& a) { a.oda = "101"; }, {}},
        {"occupations", [](A& a) { a.anneMeslegi = "Öğretmen"; }, {{"Ogr_Anne_Meslek", "Öğretmen"}}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Student 2 is a girl in building B: the floor case moves only the boys.
        const QList<qint64> isaretli = QString(d.ad).startsWith("floor") || QString(d.ad).startsWith("the same")
                                           ? QList<qint64>{1}
                                           : QList<qint64>{1, 2};
        const Satir once[3] = {ogrenciSatiri(1), ogrenciSatiri(2), ogrenciSatiri(3)};
        A a;
        d.doldur(a);
        const DuzeltmeSonucu s = DuzeltmeKaydet(yil_, isaretli, a);
        ASSERT_TRUE(s.tamam()) << s.hata.toStdString();
        for (qint64 no : isaretli)
            EXPECT_EQ(fark(once[no - 1], ogrenciSatiri(no)), d.beklenen) << "student " << no;
        EXPECT_EQ(fark(once[2], ogrenciSatiri(3)), Satir()) << "an unticked student changed";
        // Put the students back for the next case.
        ogrencileriYaz();
    }
}

TEST_F(TopluDuzeltmeTest, BoxesTickedWriteOneAndHomeLeaveDays)
{
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Yemek='0', Ogr_Servis='0'", {}, db::FailOnError);
    yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Evci='0', A_Ogr_EvciCikis='3', A_Ogr_EvciDonus='4', "
                 "A_Ogr_Dershane='0'",
                 {}, db::FailOnError);
    DuzeltmeAlanlari a;
    a.yemek = a.servis = a.evci = UcDurum::Isaretli;
    a.dershane = true;
    ASSERT_TRUE(DuzeltmeKaydet(yil_, {1, 4}, a).tamam());   // 4 has no boarding row: his general row still changes
    const Satir s = ogrenciSatiri(1);
    EXPECT_EQ(s["Ogr_Yemek"], "1");
    EXPECT_EQ(s["Ogr_Servis"], "1");
    EXPECT_EQ(s["A_Ogr_Evci"], "1");
    EXPECT_EQ(s["A_Ogr_EvciCikis"], "1");
    EXPECT_EQ(s["A_Ogr_EvciDonus"], "1");
    EXPECT_EQ(s["A_Ogr_Dershane"], "1");
    EXPECT_EQ(ogrenciSatiri(4)["Ogr_Yemek"], "1");
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=4"), 0);
}

TEST_F(TopluDuzeltmeTest, RefusedSaveWritesNothingAndNamesTheFieldOrStudent)
{
    struct Durum {
        const char* ad;
        std::function<void(DuzeltmeAlanlari&)> doldur;
        QList<qint64> isaretli;
        const char* mesajIcerir;
    };
    const Durum durumlar[] = {
        {"unknown school", [](DuzeltmeAlanlari& a) { a.okulAdi = "Yok'un Lisesi"; }, {1, 2},
         "\"Yok'un Lisesi\" adlı bir okul kayıtlı değil"},
        {"letters in the aid amount", [](DuzeltmeAlanlari& a) { a.yardimMiktari = "12a"; }, {1}, "Yardım Miktarı"},
        {"letters in the years", [](DuzeltmeAlanlari& a) { a.kacinciYil = "iki"; }, {1},
         "Konaklıkta Kaçıncı Yılı"},
        {"too long for its column", [](DuzeltmeAlanlari& a) { a.postaKodu = "123456789"; }, {1},
         "Posta Kodu en çok 8 karakter"},
        {"room that does not exist", [](DuzeltmeAlanlari& a) { a.kat = "9"; }, {1}, "yatakhane odası değil"},
        {"study hall is not a dormitory",
         [](DuzeltmeAlanlari& a) {
             a.kat = "0";
             a.oda = "ETÜT1";
         },
         {1}, "yatakhane odası değil"},
        // Building A is for boys: the girl among the ticked refuses the whole save.
        {"girl into a boys' room", [](DuzeltmeAlanlari& a) { a.bina = "A"; }, {1, 2},
         "Ayşe Çelik (2): Erkekler için ayrılmış odaya kız öğrenci atanamaz."},
        // Every refused student is named, the girl between them passing.
        {"two boys into a girls' room", [](DuzeltmeAlanlari& a) { a.bina = "B"; }, {1, 2, 3},
         "Ali Yılmaz (1), Ömer Şahin (3): Kızlar için ayrılmış odaya erkek öğrenci atanamaz. (Bina: B, Kat: 1, "
         "Oda: 101) Hiçbir öğrencinin bilgisi değiştirilmedi."},
        // The gender typed in the same save is the one the room is checked for.
        {"new gender against the room",
         [](DuzeltmeAlanlari& a) {
             a.cinsiyet = "Kız";
             a.bina = "A";
         },
         {1}, "Ali Yılmaz (1): Erkekler için ayrılmış odaya kız öğrenci atanamaz."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const Satir once[2] = {ogrenciSatiri(1), ogrenciSatiri(2)};
        DuzeltmeAlanlari a;
        a.yemek = UcDurum::Isaretsiz;   // something that would be written
        d.doldur(a);
        const DuzeltmeSonucu s = DuzeltmeKaydet(yil_, d.isaretli, a);
        EXPECT_FALSE(s.tamam());
        EXPECT_TRUE(s.hata.contains(QString::fromUtf8(d.mesajIcerir))) << s.hata.toStdString();
        EXPECT_EQ(s.mesaj(), s.hata);
        EXPECT_EQ(ogrenciSatiri(1), once[0]);
        EXPECT_EQ(ogrenciSatiri(2), once[1]);
    }
}

TEST_F(TopluDuzeltmeTest, MovedStudentsLoseBedAndLockerAndTheMessageSaysSo)
{
    DuzeltmeAlanlari a;
    a.oda = "102";
    a.semt = "Merkez";   // the same value: written, changes nothing
    const DuzeltmeSonucu s = DuzeltmeKaydet(yil_, {1, 3}, a);
    ASSERT_TRUE(s.tamam()) << s.hata.toStdString();
    EXPECT_EQ(s.ogrenci, 2);
    EXPECT_EQ(s.odaDegisen, 2);
    EXPECT_TRUE(s.mesaj().contains("Odası değişen 2 öğrencinin yatak ve dolap bilgileri silindi")) << s.mesaj().toStdString();
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Oda_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=3"), "102");
    EXPECT_TRUE(yil_.scalar("SELECT A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=3").isNull());
    // Nothing ticked: nothing written, nothing said.
    EXPECT_EQ(DuzeltmeKaydet(yil_, {}, a).mesaj(), QString());
}

TEST_F(TopluDuzeltmeTest, ListsFromStoredValues)
{
    okul(yil_, 3, QStringLiteral("atatürk lisesi"));   // the same school name in other letters: shown once
    EXPECT_EQ(DuzeltmeOkullari(yil_), QStringList({"Atatürk Lisesi", "İnönü Anadolu Lisesi"}));
    EXPECT_EQ(DuzeltmeOkulNo(yil_, "ATATÜRK LİSESİ"), "1");
    EXPECT_EQ(DuzeltmeOkulNo(yil_, "Atatürk"), QString());
    EXPECT_EQ(DuzeltmeBinalari(yil_), QStringList({"A", "B"}));
    EXPECT_EQ(DuzeltmeKatlari(yil_, "A"), QStringList({"0", "1", "2"}));
    EXPECT_EQ(DuzeltmeOdalari(yil_, "A", "0"), QStringList());   // the study hall is not offered
    EXPECT_EQ(DuzeltmeOdalari(yil_, "A", "1"), QStringList({"101", "102"}));
    EXPECT_EQ(DuzeltmeDegerleri(yil_, "Ogr_Veli_Isi"), QStringList({"Çiftçi"}));
    EXPECT_EQ(DuzeltmeDegerleri(yil_, "Ogr_Adi; DROP TABLE Okul"), QStringList());
    EXPECT_EQ(DuzeltmeOgrenciTurleri().indexOf("Gündüzlü") - 1, 3);
    EXPECT_EQ(DuzeltmeKanGruplari().size(), 9);
    EXPECT_EQ(DuzeltmeCinsiyetler().first(), QString(6, u' '));
}

TEST_F(TopluDuzeltmeTest, ArchiveFileIsSeparate)
{
    arsivModu(true);
    arsiv_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Semt) VALUES (1,'Eski','Eski')", {},
                   db::FailOnError);
    DuzeltmeAlanlari a;
    a.semt = "Yeni";
    ASSERT_TRUE(DuzeltmeKaydet(arsiv_, {1}, a).tamam());
    EXPECT_EQ(alan(arsiv_, "SELECT Ogr_Semt FROM OgrenciGenel WHERE Ogr_Konaklik_No=1"), "Yeni");
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Semt FROM OgrenciGenel WHERE Ogr_Konaklik_No=1"), "Merkez");
}

}  // namespace

namespace {

// Another program (the jetsql tool, a separate process) changes the listed
// students between the listing and the save: a value it stored in a field
// the clerk fills is asked about ("Hayır" keeps it), a student whose value
// was the clerk's already when listed keeps what it stored, its other
// fields survive, and a student it deleted is not made again but named.
TEST_F(TopluDuzeltmeTest, AnotherCopysChangesBetweenListingAndSave)
{
    struct Durum {
        const char* ad;
        const char* arkadan;
        int cevap;
        int soru;
        const char* semtler;    // Ogr_Semt of students 1, 2, 3 afterwards ("-" for no row)
        const char* mesajda;
    };
    const Durum durumlar[] = {
        {"same field, Hayır", "UPDATE OgrenciGenel SET Ogr_Semt='Yeni' WHERE Ogr_Konaklik_No=1", 0, 1,
         "Yeni|Atakum|Yeni3", ""},
        {"same field, Evet", "UPDATE OgrenciGenel SET Ogr_Semt='Yeni' WHERE Ogr_Konaklik_No=1", 1, 1,
         "Atakum|Atakum|Yeni3", ""},
        {"other field", "UPDATE OgrenciGenel SET Ogr_Veli_Isi='Memur' WHERE Ogr_Konaklik_No=1", 0, 0,
         "Atakum|Atakum|Yeni3", ""},
        {"deleted", "DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=2; DELETE FROM OgrenciKonaklik WHERE "
                    "A_Ogr_Konaklik_No=2",
         0, 0, "Atakum|-|Yeni3",
         "Ayşe Çelik (2), ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi.\n"
         "Diğer değişiklikler kaydedildi."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ogrencileriYaz();
        // Student 3 holds the clerk's value already when listed.
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Semt='Atakum' WHERE Ogr_Konaklik_No=3", {}, db::FailOnError);
        DuzeltmeYuklenenleri yuklenen;
        ASSERT_EQ(DuzeltmeListele(yil_, DuzeltmeAnahtari::KonaklikNo, "1", "3", &yuklenen).ogrenciler.size(), 3);
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(
            yil_.path(), QString::fromUtf8(d.arkadan) + "; UPDATE OgrenciGenel SET Ogr_Semt='Yeni3' WHERE "
                                                        "Ogr_Konaklik_No=3"));
        DuzeltmeAlanlari a;
        a.semt = "Atakum";
        a.saglik = "Astım";     // both rows of each student take a field
        int soru = 0;
        const DuzeltmeSonucu s = DuzeltmeKaydet(yil_, {1, 2, 3}, a, &yuklenen, [&](const QList<core::DegisenAlan>& l) {
            ++soru;
            EXPECT_EQ(l.size(), 1);
            EXPECT_TRUE(l.value(0).ad.contains("Ali Yılmaz")) << qPrintable(l.value(0).ad);
            return d.cevap == 1;
        });
        ASSERT_TRUE(s.tamam()) << qPrintable(s.hata);
        EXPECT_EQ(soru, d.soru);
        QStringList semtler;
        for (int no = 1; no <= 3; ++no) {
            db::Recordset rs = yil_.query("SELECT Ogr_Semt FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no});
            semtler << (rs.eof() ? QStringLiteral("-") : rs.fields(0).asString());
        }
        EXPECT_EQ(semtler.join(u'|'), QString::fromUtf8(d.semtler));
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=2"),
                  QString::fromUtf8(d.ad) == "deleted" ? 0 : 1);
        // A student whose two rows were passed over is named once.
        EXPECT_EQ(s.mesaj(), QString::fromUtf8(d.mesajda));
        if (QString::fromUtf8(d.ad) == "other field") {
            EXPECT_EQ(ogrenciSatiri(1)["Ogr_Veli_Isi"], "Memur");
        }
    }
}

// The room box filled with the room the students were listed in is not the
// clerk's change for them: a student another copy moved meanwhile stays in
// his new room with his new bed and locker, nobody is asked about them, and
// the others keep theirs.
TEST_F(TopluDuzeltmeTest, RoomLeftAsListedKeepsAnotherCopysMove)
{
    DuzeltmeYuklenenleri yuklenen;
    ASSERT_EQ(DuzeltmeListele(yil_, DuzeltmeAnahtari::KonaklikNo, "1", "3", &yuklenen).ogrenciler.size(), 3);
    ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), "UPDATE OgrenciKonaklik SET A_Ogr_Oda_No='102', "
                                                          "A_Ogr_Yatak_No='9', A_Ogr_Dolap_No='8' WHERE "
                                                          "A_Ogr_Konaklik_No=1"));
    DuzeltmeAlanlari a;
    a.oda = "101";
    a.semt = "Atakum";
    const DuzeltmeSonucu s = DuzeltmeKaydet(yil_, {1, 3}, a, &yuklenen, testsupport::SorulmamaliSorucu());
    ASSERT_TRUE(s.tamam()) << qPrintable(s.hata);
    const auto yer = [&](qint64 no) {
        const Satir r = ogrenciSatiri(no);
        return QStringList{r["A_Ogr_Oda_No"], r["A_Ogr_Yatak_No"], r["A_Ogr_Dolap_No"], r["Ogr_Semt"]}.join(u'|');
    };
    EXPECT_EQ(yer(1), "102|9|8|Atakum");
    EXPECT_EQ(yer(3), "101|3|3|Atakum");
    EXPECT_EQ(s.odaDegisen, 0);
    EXPECT_EQ(s.mesaj(), QString());
}

}  // namespace

namespace studenttest {

// The room the students go to is checked again inside the write: the
// listing's check passes, another copy (a separate process) changes a field
// the clerk fills too, so the save asks; while the question is open that
// copy reserves the room for girls. "Evet" writes nothing and the clerk is
// told why.
TEST_F(TopluDuzeltmeTest, TheRoomIsCheckedAgainInsideTheWrite)
{
    DuzeltmeYuklenenleri yuklenen;
    ASSERT_EQ(DuzeltmeListele(yil_, DuzeltmeAnahtari::KonaklikNo, "1", "1", &yuklenen).ogrenciler.size(), 1);
    ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), "UPDATE OgrenciGenel SET Ogr_Semt='Yeni' WHERE "
                                                          "Ogr_Konaklik_No=1"));
    DuzeltmeAlanlari a;
    a.semt = "Atakum";
    a.bina = "A", a.kat = "2", a.oda = "101";
    int soru = 0;
    const DuzeltmeSonucu s = DuzeltmeKaydet(yil_, {1}, a, &yuklenen, [&](const QList<core::DegisenAlan>&) {
        ++soru;
        EXPECT_FALSE(yil_.inTransaction());
        EXPECT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), "UPDATE Oda SET ODA_CINSIYET=2 WHERE ODA_Bina_No='A' "
                                                              "AND ODA_Kat_No='2' AND ODA_Oda_No='101'"));
        return true;
    });
    EXPECT_EQ(soru, 1);
    EXPECT_FALSE(s.tamam());
    EXPECT_TRUE(s.hata.contains("Kızlar için ayrılmış odaya erkek öğrenci atanamaz. (Bina: A, Kat: 2, Oda: 101)"))
        << qPrintable(s.hata);
    EXPECT_EQ(ogrenciSatiri(1)["A_Ogr_Kat_No"], "1");
    EXPECT_EQ(ogrenciSatiri(1)["Ogr_Semt"], "Yeni");
}

}  // namespace studenttest
