#include "students/ZimmetIslemleri.h"

#include "platform/db/Database.h"
#include "platform/sys/Prompter.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/Sorucular.h"

#include <functional>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace students;

namespace {

class ZimmetIslemleriTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        for (const auto& [no, ad, soyad, okul] : {std::tuple{101, "Ali", "Şen", 11}, std::tuple{102, "Ayşe", "Işık", 12},
                                                  std::tuple{103, "Çağrı", "Öz", 13}})
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi) VALUES (?,?,?,?)",
                         {no, QString::fromUtf8(ad), QString::fromUtf8(soyad), okul}, db::FailOnError);
        yil_.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (7, 'Ayşe', 'Kaya')", {}, db::FailOnError);
    }

    static ZimmetGirisi giris(QStringList ogrenciler, QVector<ZimmetMalzemesi> malzemeler,
                              QString aldigi = QStringLiteral("01.10.2024"), QString teslim = QStringLiteral("__.__.____"))
    {
        ZimmetGirisi g;
        g.teslimEdenNo = QStringLiteral("7");
        g.aciklama = QStringLiteral("Dönem başı");
        g.aldigiTarih = aldigi;
        g.teslimTarihi = teslim;
        g.ogrenciler = std::move(ogrenciler);
        g.malzemeler = std::move(malzemeler);
        return g;
    }
    // The clerk's save: the unticked rows removed when agreed, "Evet" when
    // asked about a stored row of the same item.
    void kaydet(const ZimmetGirisi& g, bool isaretsizleriSil = true)
    {
        ASSERT_FALSE(ZimmetGirisiniDenetle(yil_, g).has_value());
        const ZimmetKayitSonucu s =
            ZimmetKaydet(yil_, g, isaretsizleriSil ? ZimmetIsaretsizKalanlar(yil_, g) : QVector<ZimmetKalanSatiri>(),
                         [](const QList<core::DegisenAlan>&) { return true; });
        ASSERT_TRUE(s.tamam) << qPrintable(s.hata);
        EXPECT_EQ(s.yazilanlar, g.ogrenciler);
    }
    // The texts the removal question shows.
    static QStringList metinler(const QVector<ZimmetKalanSatiri>& kalanlar)
    {
        QStringList l;
        for (const ZimmetKalanSatiri& k : kalanlar) l << k.metin;
        return l;
    }
    // "name|quantity|handed-out|returned|staff|note" per row of a student, in name and date order.
    QStringList satirlar(qint64 no)
    {
        QStringList l;
        for (db::Recordset rs = yil_.query("SELECT * FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No=? ORDER BY "
                                           "Z_Malzeme_Adi, Z_Ogr_Aldigi_Tarih",
                                           {no});
             !rs.eof(); rs.moveNext()) {
            const auto tarih = [&](const char* a) {
                return rs.fields(a).isNull() ? QStringLiteral("-") : rs.fields(a).asDate().toString("dd.MM.yyyy");
            };
            l << QStringList{rs.fields("Z_Malzeme_Adi").isNull() ? QStringLiteral("-") : rs.fields("Z_Malzeme_Adi").asString(),
                             rs.fields("Z_Malzeme_Miktari").isNull() ? QStringLiteral("-")
                                                                      : rs.fields("Z_Malzeme_Miktari").asString(),
                             tarih("Z_Ogr_Aldigi_Tarih"), tarih("Z_Ogr_Teslim_Tarih"),
                             rs.fields("Z_Teslim_Eden_No").asString(), "[" + rs.fields("Z_Aciklama").asString() + "]"}
                     .join(u'|');
        }
        return l;
    }
};

TEST_F(ZimmetIslemleriTest, HandOverReplacesOnlyTheTickedItemsOfThatDate)
{
    kaydet(giris({"101", "102"}, {{"Battaniye", "2"}, {"Yastık", "1"}}));
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciZimmet"), 4);
    kaydet(giris({"101"}, {{"Battaniye", "1"}}, "15.10.2024"));

    // The same hand-over again with only the first item ticked: the other
    // item is named for the confirmation, kept without it, removed with it.
    const ZimmetGirisi tekrar = giris({"101"}, {{"Battaniye", "3"}});
    EXPECT_EQ(metinler(ZimmetIsaretsizKalanlar(yil_, tekrar)), QStringList{"101: Yastık"});
    kaydet(tekrar, false);
    EXPECT_EQ(satirlar(101), (QStringList{"Battaniye|3|01.10.2024|-|7|[ Dönem başı]",
                                          "Battaniye|1|15.10.2024|-|7|[ Dönem başı]",
                                          "Yastık|1|01.10.2024|-|7|[ Dönem başı]"}));
    kaydet(tekrar, true);
    EXPECT_EQ(satirlar(101), (QStringList{"Battaniye|3|01.10.2024|-|7|[ Dönem başı]",
                                          "Battaniye|1|15.10.2024|-|7|[ Dönem başı]"}));
    EXPECT_EQ(satirlar(102).size(), 2);  // the other student keeps his hand-over
}

TEST_F(ZimmetIslemleriTest, ReturnDateWrittenIntoEveryTickedItem)
{
    kaydet(giris({"101", "102"}, {{"Battaniye", "2"}, {"Yastık", ""}}));
    EXPECT_EQ(satirlar(102), (QStringList{"Battaniye|2|01.10.2024|-|7|[ Dönem başı]",
                                          "Yastık|-|01.10.2024|-|7|[ Dönem başı]"}));
    ZimmetGirisi donus = giris({"101", "102"}, {{"Battaniye", "2"}, {"Yastık", ""}}, "01.10.2024", "01.11.2024");
    donus.aciklama.clear();
    EXPECT_TRUE(ZimmetIsaretsizKalanlar(yil_, donus).isEmpty());
    kaydet(donus);
    for (qint64 no : {101, 102})
        EXPECT_EQ(satirlar(no), (QStringList{"Battaniye|2|01.10.2024|01.11.2024|7|[ ]",
                                             "Yastık|-|01.10.2024|01.11.2024|7|[ ]"}));
}

TEST_F(ZimmetIslemleriTest, SavingAHandOverAgainKeepsWhatItLeavesEmpty)
{
    // The return is recorded from a grid that shows no quantities; a later
    // save of the same hand-over without a return date adds an item.
    struct Adim {
        QVector<ZimmetMalzemesi> malzemeler;
        const char* teslim;
        QStringList beklenen;
    };
    const Adim adimlar[] = {
        {{{"Battaniye", "2"}, {"Yastık", "1"}}, "__.__.____",
         {"Battaniye|2|01.10.2024|-|7|[ Dönem başı]", "Yastık|1|01.10.2024|-|7|[ Dönem başı]"}},
        {{{"Battaniye", ""}, {"Yastık", ""}}, "01.11.2024",
         {"Battaniye|2|01.10.2024|01.11.2024|7|[ Dönem başı]", "Yastık|1|01.10.2024|01.11.2024|7|[ Dönem başı]"}},
        {{{"Battaniye", "3"}, {"Yastık", ""}, {"Havlu", ""}}, "__.__.____",
         {"Battaniye|3|01.10.2024|01.11.2024|7|[ Dönem başı]", "Havlu|-|01.10.2024|-|7|[ Dönem başı]",
          "Yastık|1|01.10.2024|01.11.2024|7|[ Dönem başı]"}},
    };
    for (const Adim& a : adimlar) {
        kaydet(giris({"101"}, a.malzemeler, "01.10.2024", QString::fromLatin1(a.teslim)));
        EXPECT_EQ(satirlar(101), a.beklenen) << a.teslim;
    }
}

TEST_F(ZimmetIslemleriTest, NameTickedTwiceGivesOneRowLaterQuantityWinsUnlessEmpty)
{
    const struct {
        const char* birinci;
        const char* ikinci;
        const char* beklenen;
    } durumlar[] = {{"2", "5", "5"}, {"2", "", "2"}, {"", "", "-"}};
    for (const auto& d : durumlar) {
        yil_.execute("DELETE FROM OgrenciZimmet", {}, db::FailOnError);  // each case a new hand-over
        kaydet(giris({"103"}, {{"Nevresim", d.birinci}, {" nevresim ", d.ikinci}}));
        const QStringList l = satirlar(103);
        ASSERT_EQ(l.size(), 1) << d.birinci << "/" << d.ikinci;
        EXPECT_EQ(l.first().section(u'|', 1, 1), QString::fromUtf8(d.beklenen));
    }
}

TEST_F(ZimmetIslemleriTest, QuoteInItemNameIsStoredAndDeleted)
{
    kaydet(giris({"101", "102"}, {{"Ali'nin dolap anahtarı", "1"}, {"Battaniye", "1"}}));
    kaydet(giris({"101"}, {{"Battaniye", "1"}}, "02.10.2024"));
    EXPECT_EQ(MalzemeAdlariniOku(yil_), (QStringList{"Ali'nin dolap anahtarı", "Battaniye"}));
    // The item delete removes the names from every student and every date.
    EXPECT_EQ(ZimmetSatirlariniSil(yil_, MalzemeSatirlariniOku(yil_, {"Battaniye", "Ali'nin dolap anahtarı "})).silinen, 5);
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciZimmet"), 0);
    EXPECT_TRUE(MalzemeAdlariniOku(yil_).isEmpty());
}

TEST_F(ZimmetIslemleriTest, CheckRefusesBeforeAnythingIsWritten)
{
    kaydet(giris({"101"}, {{"Battaniye", "2"}, {"Yastık", "1"}}));
    const QStringList once = satirlar(101);
    const QString sayiMesaji = QStringLiteral("Teslim Eden Kişi Numarasını Sayı Giriniz ...");
    const struct {
        const char* ad;
        std::function<void(ZimmetGirisi&)> degistir;
        QString mesaj;
        ZimmetAlani alan;
    } durumlar[] = {
        {"bos gorevli", [](ZimmetGirisi& g) { g.teslimEdenNo = " "; },
         "Öğrenciye malzemeyi teslim eden görevlinin numarasını boş geçemezsiniz.", ZimmetAlani::TeslimEden},
        {"yarim tarih", [](ZimmetGirisi& g) { g.aldigiTarih = "01.10.20__"; },
         "Öğrencinin malzemeyi aldığı TARİH bilgisini boş geçemezsiniz.", ZimmetAlani::AldigiTarih},
        {"bos tarih", [](ZimmetGirisi& g) { g.aldigiTarih = "__.__.____"; },
         "Öğrencinin malzemeyi aldığı TARİH bilgisini boş geçemezsiniz.", ZimmetAlani::AldigiTarih},
        {"ogrenci yok", [](ZimmetGirisi& g) { g.ogrenciler.clear(); },
         "Seçili Öğrenci bulunamadı.\r\nLütfen Öğrenci seçiniz ve tekrar kayıt tuşuna basınız.", ZimmetAlani::Ogrenciler},
        {"adsiz malzeme", [](ZimmetGirisi& g) { g.malzemeler = {{" ", "1"}}; },
         "Seçili Malzeme bulunamadı.\r\nLütfen Malzeme seçiniz.", ZimmetAlani::Malzemeler},
        {"harfli gorevli", [](ZimmetGirisi& g) { g.teslimEdenNo = "7a"; }, sayiMesaji, ZimmetAlani::TeslimEden},
        {"bilinmeyen gorevli", [](ZimmetGirisi& g) { g.teslimEdenNo = "99"; },
         "99 numaralı görevli kayıtlı değil. Teslim Eden Kişinin Nosu için görevli listesinden (F10) bir görevli "
         "seçiniz.",
         ZimmetAlani::TeslimEden},
        {"yarim donus", [](ZimmetGirisi& g) { g.teslimTarihi = "15.1_.2024"; },
         "Teslim Tarihini hatalı girdiniz. Lütfen düzeltiniz.", ZimmetAlani::TeslimTarihi},
        {"adsiz isaretli", [](ZimmetGirisi& g) { g.malzemeler.append(ZimmetMalzemesi{"", "1"}); },
         "İşaretli malzeme satırlarından birinin Malzeme Adı boş. Lütfen adını yazınız ya da işaretini kaldırınız.",
         ZimmetAlani::Malzemeler},
        {"harfli miktar", [](ZimmetGirisi& g) { g.malzemeler[1].miktar = "1a"; },
         "\"Yastık\" malzemesinin Malzeme Miktarı tam sayı olmalıdır.", ZimmetAlani::Malzemeler},
        {"eksi miktar", [](ZimmetGirisi& g) { g.malzemeler[1].miktar = "-1"; },
         "\"Yastık\" malzemesinin Malzeme Miktarı tam sayı olmalıdır.", ZimmetAlani::Malzemeler},
        {"uzun ad", [](ZimmetGirisi& g) { g.malzemeler[0].adi = QString(51, u'x'); },
         "\"" + QString(51, u'x') + "\" Malzeme Adı en fazla 50 karakter olabilir.", ZimmetAlani::Malzemeler},
    };
    for (const auto& d : durumlar) {
        ZimmetGirisi g = giris({"101"}, {{"Battaniye", "5"}, {"Yastık", "4"}});
        d.degistir(g);
        const auto r = ZimmetGirisiniDenetle(yil_, g);
        ASSERT_TRUE(r.has_value()) << d.ad;
        EXPECT_EQ(r->mesaj, d.mesaj) << d.ad;
        EXPECT_EQ(r->alan, d.alan) << d.ad;
    }
    EXPECT_EQ(satirlar(101), once);
    const auto bulunamadi = ZimmetGirisiniDenetle(yil_, giris({}, {{"Battaniye", "1"}}));
    EXPECT_EQ(bulunamadi->baslik, "Bulunamadı");
    EXPECT_EQ(bulunamadi->simge, sys::vbInformation);
}

TEST_F(ZimmetIslemleriTest, StudentListRangeAndItemMark)
{
    kaydet(giris({"102"}, {{"Battaniye", "1"}}));
    const struct {
        const char* bas;
        const char* bit;
        QStringList numaralar;
    } durumlar[] = {{"", "", {"101", "102", "103"}},
                    {"102", "", {"102", "103"}},
                    {"0", "102", {"101", "102"}},
                    {"abc", "101", {"101"}}};
    for (const auto& d : durumlar) {
        QStringList numaralar;
        for (const ZimmetOgrencisi& o : ZimmetOgrencileriniOku(yil_, d.bas, d.bit)) numaralar << o.konaklikNo;
        EXPECT_EQ(numaralar, d.numaralar) << d.bas << "-" << d.bit;
    }
    const QVector<ZimmetOgrencisi> hepsi = ZimmetOgrencileriniOku(yil_, "", "");
    EXPECT_EQ((QStringList{hepsi[1].adi, hepsi[1].soyadi, hepsi[1].okulNo}), (QStringList{"Ayşe", "Işık", "12"}));
    EXPECT_EQ((QVector<bool>{hepsi[0].zimmetVar, hepsi[1].zimmetVar, hepsi[2].zimmetVar}),
              (QVector<bool>{false, true, false}));

    // Item rows of numbers no student has, around and between the students,
    // mark nobody; a range marks the same students as the whole list.
    for (int no : {100, 104, 1000})
        yil_.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi) VALUES (?, 'Yastık')", {no},
                     db::FailOnError);
    yil_.execute("INSERT INTO OgrenciZimmet (Z_Malzeme_Adi) VALUES ('Numarasız')", {}, db::FailOnError);
    kaydet(giris({"103"}, {{"Yastık", "1"}}));
    const struct {
        const char* bas;
        const char* bit;
        QStringList isaretli;
    } araliklar[] = {{"", "", {"102", "103"}}, {"102", "103", {"102", "103"}}, {"103", "", {"103"}}};
    for (const auto& a : araliklar) {
        QStringList isaretli;
        for (const ZimmetOgrencisi& o : ZimmetOgrencileriniOku(yil_, a.bas, a.bit))
            if (o.zimmetVar) isaretli << o.konaklikNo;
        EXPECT_EQ(isaretli, a.isaretli) << a.bas << "-" << a.bit;
    }
}

TEST_F(ZimmetIslemleriTest, StaffListAndLookup)
{
    yil_.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (3, ' Veli ', 'Er ')", {}, db::FailOnError);
    const QVector<GorevliSatiri> l = GorevlileriOku(yil_);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].sicilNo, 3);
    EXPECT_EQ(l[0].adSoyad, "Veli Er");
    EXPECT_EQ(GorevliAdi(yil_, 7), std::optional<QString>("Ayşe Kaya"));
    EXPECT_FALSE(GorevliAdi(yil_, 8).has_value());
}

TEST_F(ZimmetIslemleriTest, PerStudentDeleteRemovesExactlyTheTickedLines)
{
    kaydet(giris({"101", "102"}, {{"Battaniye", "1"}, {"Yastık", "1"}}));
    kaydet(giris({"101"}, {{"Battaniye", "2"}}, "02.10.2024"));
    yil_.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Teslim_Eden_No, Z_Aciklama) "
                 "VALUES (101, 'Çarşaf', 99, ' ')",
                 {}, db::FailOnError);  // no date, giver not on the staff list
    QVector<ZimmetListeSatiri> l = OgrenciZimmetleriniOku(yil_, 101);
    ASSERT_EQ(l.size(), 4);
    const auto bul = [&](const QString& ad, const QString& tarih) {
        for (const ZimmetListeSatiri& s : l)
            if (s.malzemeAdi == ad && s.aldigiTarih == tarih) return s;
        ADD_FAILURE() << qPrintable(ad + " " + tarih);
        return ZimmetListeSatiri{};
    };
    const ZimmetListeSatiri carsaf = bul("Çarşaf", "");
    EXPECT_EQ(carsaf.teslimEden, "");
    EXPECT_EQ(carsaf.aciklama, "");  // only the blank was stored
    EXPECT_EQ(bul("Battaniye", "02.10.2024").teslimEden, "Ayşe Kaya");
    EXPECT_EQ(bul("Battaniye", "02.10.2024").aciklama, " Dönem başı");

    // One of two dates of the same name: only that line goes.
    EXPECT_EQ(OgrenciZimmetleriniSil(yil_, 101, {bul("Battaniye", "01.10.2024")}).silinen, 1);
    EXPECT_EQ(satirlar(101), (QStringList{"Battaniye|2|02.10.2024|-|7|[ Dönem başı]", "Çarşaf|-|-|-|99|[ ]",
                                          "Yastık|1|01.10.2024|-|7|[ Dönem başı]"}));
    // Two neighbouring lines, one without a date.
    EXPECT_EQ(OgrenciZimmetleriniSil(yil_, 101, {bul("Çarşaf", ""), bul("Yastık", "01.10.2024")}).silinen, 2);
    EXPECT_EQ(satirlar(101), QStringList{"Battaniye|2|02.10.2024|-|7|[ Dönem başı]"});
    EXPECT_EQ(satirlar(102).size(), 2);  // another student's rows of the same names stay
    EXPECT_EQ(OgrenciZimmetleriniSil(yil_, 101, {}).silinen, 0);
    EXPECT_TRUE(OgrenciZimmetleriniOku(yil_, 0).isEmpty());
}

// Copy A's clerk types a hand-over of 01.10.2024 for student 101 while copy
// B, a separate process, stores rows of the same hand-over. A's save adds
// its rows; a row of the same item B stored is never written over unasked
// ("Hayır" keeps B's values, a blank B left is filled); a row B added under
// another name survives even when A's clerk agreed to remove the unticked
// rows he was shown.
TEST_F(ZimmetIslemleriTest, AnotherCopysRowsOfTheSameHandOverAreNotWrittenOverUnasked)
{
    const char* const bRow = "INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari, "
                             "Z_Ogr_Aldigi_Tarih, Z_Ogr_Teslim_Tarih, Z_Teslim_Eden_No, Z_Aciklama) VALUES "
                             "(101, '%1', %2, CDate('01.10.2024'), Null, 9, ' %3')";
    struct Durum {
        const char* ad;
        QString arkadan;
        int cevap;              // -1: no question, 0 "Hayır", 1 "Evet"
        QStringList sonra;
    };
    const Durum durumlar[] = {
        {"same item, Hayır", QString::fromUtf8(bRow).arg("Battaniye").arg(5).arg("B notu"), 0,
         {"Battaniye|5|01.10.2024|-|9|[ B notu]"}},
        {"same item, Evet", QString::fromUtf8(bRow).arg("Battaniye").arg(5).arg("B notu"), 1,
         {"Battaniye|2|01.10.2024|-|7|[ Dönem başı]"}},
        {"same item, the same values", QString::fromUtf8(bRow).arg("Battaniye").arg(2).arg("Dönem başı") + "; UPDATE OgrenciZimmet SET Z_Teslim_Eden_No=7", -1,
         {"Battaniye|2|01.10.2024|-|7|[ Dönem başı]"}},
        {"same item, blanks filled unasked", QStringLiteral("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, "
                                                           "Z_Ogr_Aldigi_Tarih, Z_Teslim_Eden_No, Z_Aciklama) VALUES "
                                                           "(101, 'Battaniye', CDate('01.10.2024'), 7, ' ')"), -1,
         {"Battaniye|2|01.10.2024|-|7|[ Dönem başı]"}},
        {"another item", QString::fromUtf8(bRow).arg("Yastık").arg(1).arg("B notu"), -1,
         {"Battaniye|2|01.10.2024|-|7|[ Dönem başı]", "Yastık|1|01.10.2024|-|9|[ B notu]"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM OgrenciZimmet");
        const ZimmetGirisi g = giris({"101"}, {{"Battaniye", "2"}});
        ASSERT_FALSE(ZimmetGirisiniDenetle(yil_, g).has_value());
        const QVector<ZimmetKalanSatiri> kalanlar = ZimmetIsaretsizKalanlar(yil_, g);   // shown to the clerk: none
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), d.arkadan));
        int soruldu = 0;
        const ZimmetKayitSonucu s = ZimmetKaydet(yil_, g, kalanlar, [&](const QList<core::DegisenAlan>& a) {
            ++soruldu;
            EXPECT_FALSE(yil_.inTransaction());
            EXPECT_FALSE(a.isEmpty());
            return d.cevap == 1;
        });
        EXPECT_TRUE(s.tamam) << qPrintable(s.hata);
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        EXPECT_EQ(satirlar(101), d.sonra);
    }

    // The clerk agreed to remove the unticked "Yastık" he was shown; "Çarşaf",
    // which B added after that question, stays.
    yil_.execute("DELETE FROM OgrenciZimmet");
    kaydet(giris({"101"}, {{"Battaniye", "2"}, {"Yastık", "1"}}));
    const ZimmetGirisi g = giris({"101"}, {{"Battaniye", "3"}});
    const QVector<ZimmetKalanSatiri> kalanlar = ZimmetIsaretsizKalanlar(yil_, g);
    ASSERT_EQ(metinler(kalanlar), QStringList{"101: Yastık"});
    ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(bRow).arg("Çarşaf").arg(1).arg("B notu")));
    EXPECT_TRUE(ZimmetKaydet(yil_, g, kalanlar, [](const QList<core::DegisenAlan>&) { return true; }).tamam);
    EXPECT_EQ(satirlar(101), (QStringList{"Battaniye|3|01.10.2024|-|7|[ Dönem başı]", "Çarşaf|1|01.10.2024|-|9|[ B notu]"}));
}

// A's clerk saves a hand-over again with "Yastık" unticked and is asked
// whether to remove it; copy B, a separate process, changes or replaces
// that row while the question is open. A's save removes exactly the row its
// question showed, only while it is as shown: a row B changed is asked about
// ("Hayır" keeps B's values), one B deleted stays gone, one B made again
// under the same student, date and name is another row and stays unasked.
TEST_F(ZimmetIslemleriTest, RemovingUntickedRowsTakesTheRowsTheQuestionShowed)
{
    const QString yastik = "Z_Malzeme_Adi='Yastık' AND Z_Ogr_Konaklik_No=101";
    const QString yeniden = "DELETE FROM OgrenciZimmet WHERE " + yastik
                            + "; INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari, "
                              "Z_Ogr_Aldigi_Tarih, Z_Teslim_Eden_No, Z_Aciklama) VALUES (101, 'Yastık', %1, "
                              "CDate('01.10.2024'), %2, ' %3')";
    const QString battaniye = "Battaniye|2|01.10.2024|-|7|[ Dönem başı]";
    struct Durum {
        const char* ad;
        QString soruSirasinda;  // B while A's clerk reads the removal question
        QList<bool> cevaplar;   // A's answers to "Kayıt Değişmiş"
        QString kayitli;        // the stored value the question shows ("": no question)
        QStringList sonra;      // 101's rows afterwards
    };
    const Durum durumlar[] = {
        {"quantity changed, Hayır", "UPDATE OgrenciZimmet SET Z_Malzeme_Miktari=5 WHERE " + yastik, {false}, "5",
         {battaniye, "Yastık|5|01.10.2024|-|7|[ Dönem başı]"}},
        {"quantity changed, Evet", "UPDATE OgrenciZimmet SET Z_Malzeme_Miktari=5 WHERE " + yastik, {true}, "5",
         {battaniye}},
        {"return date changed, Hayır",
         "UPDATE OgrenciZimmet SET Z_Ogr_Teslim_Tarih=CDate('15.10.2024') WHERE " + yastik, {false}, "15.10.2024",
         {battaniye, "Yastık|1|01.10.2024|15.10.2024|7|[ Dönem başı]"}},
        {"return date changed, Evet",
         "UPDATE OgrenciZimmet SET Z_Ogr_Teslim_Tarih=CDate('15.10.2024') WHERE " + yastik, {true}, "15.10.2024",
         {battaniye}},
        {"deleted", "DELETE FROM OgrenciZimmet WHERE " + yastik, {}, "", {battaniye}},
        {"made again", yeniden.arg(3).arg(9).arg("B"), {}, "", {battaniye, "Yastık|3|01.10.2024|-|9|[ B]"}},
        {"made again with the same values", yeniden.arg(1).arg(7).arg("Dönem başı"), {}, "",
         {battaniye, "Yastık|1|01.10.2024|-|7|[ Dönem başı]"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM OgrenciZimmet");
        kaydet(giris({"101", "102"}, {{"Battaniye", "2"}, {"Yastık", "1"}}));
        const ZimmetGirisi g = giris({"101"}, {{"Battaniye", "2"}});
        ASSERT_FALSE(ZimmetGirisiniDenetle(yil_, g).has_value());
        const QVector<ZimmetKalanSatiri> kalanlar = ZimmetIsaretsizKalanlar(yil_, g);
        ASSERT_EQ(metinler(kalanlar), QStringList{"101: Yastık"});
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), d.soruSirasinda));   // the clerk answers "Evet"
        testsupport::SiraliSorucu sor(d.cevaplar);
        const core::DegisiklikSorucu sorucu = sor.sorucu();
        const ZimmetKayitSonucu s = ZimmetKaydet(yil_, g, kalanlar, [&](const QList<core::DegisenAlan>& a) {
            EXPECT_FALSE(yil_.inTransaction());
            return sorucu(a);
        });
        EXPECT_TRUE(s.tamam) << qPrintable(s.hata);
        EXPECT_EQ(sor.sorular.size(), d.cevaplar.size());
        if (!d.cevaplar.isEmpty() && !sor.sorular.isEmpty()) {
            const QList<core::DegisenAlan>& a = sor.sorular.first();
            ASSERT_EQ(a.size(), 1);
            EXPECT_EQ(a.first().ad, "101 numaralı öğrencinin \"Yastık\" malzemesi: "
                                    + QString(d.kayitli.contains(u'.') ? "teslim tarihi" : "miktar"));
            EXPECT_EQ(a.first().kayitli, d.kayitli);
            EXPECT_EQ(a.first().ekrandaki, "(silinecek)");
        }
        EXPECT_EQ(satirlar(101), d.sonra);
        EXPECT_EQ(satirlar(102).size(), 2);   // another student's hand-over of the same date stays
    }
}

// A name stored twice in one hand-over (an older file, another copy) is two
// lines of the removal question; the clerk's "Evet" removes both.
TEST_F(ZimmetIslemleriTest, RemovingUntickedRowsTakesEveryRowTheQuestionNamed)
{
    kaydet(giris({"101"}, {{"Battaniye", "2"}, {"Yastık", "1"}}));
    yil_.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari, Z_Ogr_Aldigi_Tarih, "
                 "Z_Teslim_Eden_No, Z_Aciklama) VALUES (101, 'yastık ', 3, CDate('01.10.2024'), 7, ' Eski')",
                 {}, db::FailOnError);
    const ZimmetGirisi g = giris({"101"}, {{"Battaniye", "2"}});
    const QVector<ZimmetKalanSatiri> kalanlar = ZimmetIsaretsizKalanlar(yil_, g);
    ASSERT_EQ(metinler(kalanlar), (QStringList{"101: Yastık", "101: yastık"}));
    const ZimmetKayitSonucu s = ZimmetKaydet(yil_, g, kalanlar, testsupport::SorulmamaliSorucu());
    EXPECT_TRUE(s.tamam) << qPrintable(s.hata);
    EXPECT_EQ(satirlar(101), QStringList{"Battaniye|2|01.10.2024|-|7|[ Dönem başı]"});
}

TEST_F(ZimmetIslemleriTest, ItemsLiveInTheNormalYearFileInArchiveMode)
{
    arsivModu(true);
    db::Database v = ZimmetDosyasiniAc();
    EXPECT_TRUE(v.path().endsWith("KONAKLIK.MDB", Qt::CaseInsensitive)) << qPrintable(v.path());
    ASSERT_FALSE(ZimmetGirisiniDenetle(v, giris({"101"}, {{"Battaniye", "1"}})).has_value());
    EXPECT_TRUE(ZimmetKaydet(v, giris({"101"}, {{"Battaniye", "1"}}), {}).tamam);
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciZimmet"), 1);
    EXPECT_EQ(sayi(arsiv_, "SELECT Count(*) FROM OgrenciZimmet"), 0);
}

TEST_F(ZimmetIslemleriTest, FailingStudentStopsTheRunWithHisHandOverIntact)
{
    kaydet(giris({"101", "102"}, {{"Battaniye", "1"}}));
    // A rule on the file refuses rows of student 102 (as a damaged or foreign
    // file could); his earlier hand-over must survive the refused rewrite.
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(qPrintable(yil_.path()), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, "CREATE TRIGGER engel BEFORE INSERT ON OgrenciZimmet WHEN NEW.Z_Ogr_Konaklik_No=102 "
                              "BEGIN SELECT RAISE(ABORT, 'engel'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(h);
    const ZimmetGirisi yastik = giris({"101", "102", "103"}, {{"Yastık", "1"}});
    const ZimmetKayitSonucu s = ZimmetKaydet(yil_, yastik, ZimmetIsaretsizKalanlar(yil_, yastik));
    EXPECT_FALSE(s.tamam);
    EXPECT_EQ(s.yazilanlar, QStringList{"101"});
    EXPECT_EQ(s.hata, "102 numaralı öğrencinin zimmet kaydı yazılamadı; bu öğrenci ve sonrakiler kaydedilmedi. Ondan "
                      "önceki 1 öğrenci kaydedildi.");
    EXPECT_EQ(satirlar(102), QStringList{"Battaniye|1|01.10.2024|-|7|[ Dönem başı]"});
    EXPECT_TRUE(satirlar(103).isEmpty());
}

// B stores student 101's row of the item A's clerk hands over, and changes
// it again while A's clerk reads each question: the run stops at 101 without
// writing his row, says why and that the student before him was saved.
TEST_F(ZimmetIslemleriTest, RowsThatKeepChangingStopTheRunAndSayWhy)
{
    ASSERT_TRUE(testsupport::BaskaKopyaYazar(
        yil_.path(), "INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari, "
                     "Z_Ogr_Aldigi_Tarih, Z_Teslim_Eden_No, Z_Aciklama) VALUES "
                     "(101, 'Battaniye', 5, CDate('01.10.2024'), 9, ' B')"));
    const ZimmetGirisi g = giris({"102", "101"}, {{"Battaniye", "2"}});
    int soru = 0;
    const ZimmetKayitSonucu s = ZimmetKaydet(yil_, g, {}, [&](const QList<core::DegisenAlan>&) {
        ++soru;
        EXPECT_TRUE(testsupport::BaskaKopyaYazar(
            yil_.path(), QStringLiteral("UPDATE OgrenciZimmet SET Z_Malzeme_Miktari=%1 WHERE Z_Ogr_Konaklik_No=101")
                             .arg(10 + soru)));
        return true;
    });
    EXPECT_FALSE(s.tamam);
    EXPECT_GT(soru, 1);
    EXPECT_EQ(s.yazilanlar, QStringList{"102"});
    EXPECT_EQ(s.hata, "101 numaralı öğrencinin zimmet kaydı yazılamadı; bu öğrenci ve sonrakiler kaydedilmedi.\n"
                          + core::TekrarDegistiMesaji() + "\nOndan önceki 1 öğrenci kaydedildi.");
    EXPECT_EQ(satirlar(101), QStringList{QStringLiteral("Battaniye|%1|01.10.2024|-|9|[ B]").arg(10 + soru)});
    EXPECT_EQ(satirlar(102), QStringList{"Battaniye|2|01.10.2024|-|7|[ Dönem başı]"});
}

}  // namespace

// Copy A lists student 101's items and deletes two lines; copy B, a separate
// process, stores first or while A's clerk reads the question. A deletes
// only the rows as it read them: a row B changed is asked about ("Hayır"
// keeps it), a row B added (even of the same item and date) stays.
// A line read for a delete names its own row: the other copy deleted it
// (101's only item, the file's newest row) and handed 102 a blanket, which
// the file never gives that row's number. Nothing is asked, and 102's row
// stays.
TEST_F(ZimmetIslemleriTest, DeleteNeverTakesTheRowAnotherCopyMadeAfterTheOneRead)
{
    kaydet(giris({"101"}, {{"Yastık", "1"}}));
    const QVector<ZimmetListeSatiri> l = OgrenciZimmetleriniOku(yil_, 101);
    ASSERT_EQ(l.size(), 1);
    ASSERT_TRUE(testsupport::BaskaKopyaYazar(
        yil_.path(), "DELETE FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No=101; "
                     "INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Ogr_Aldigi_Tarih, Z_Aciklama) "
                     "VALUES (102, 'Battaniye', CDate('02.10.2024'), ' B')"));
    int soruldu = 0;
    const ZimmetSilmeSonucu s = OgrenciZimmetleriniSil(yil_, 101, l, [&](const QList<core::DegisenAlan>&) {
        ++soruldu;
        return true;
    });
    EXPECT_EQ(soruldu, 0);
    EXPECT_EQ(s.hata, "");
    EXPECT_EQ(satirlar(102), QStringList{"Battaniye|-|02.10.2024|-||[ B]"});
}

TEST_F(ZimmetIslemleriTest, DeletingLinesComparesWithTheRowsRead)
{
    const QString miktar =
        "UPDATE OgrenciZimmet SET Z_Malzeme_Miktari=5 WHERE Z_Malzeme_Adi='Battaniye' AND Z_Ogr_Konaklik_No=101";
    const QString ekle = "INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari, "
                         "Z_Ogr_Aldigi_Tarih, Z_Teslim_Eden_No, Z_Aciklama) VALUES "
                         "(101, 'Yastık', 3, CDate('01.10.2024'), 9, ' B')";
    struct Durum {
        const char* ad;
        QString arkadan;        // B before the delete
        QString soruSirasinda;  // B while the question is open
        int cevap;              // -1: no question, 0 "Hayır", 1 "Evet"
        qint64 silinen;
        int kalan;
        QStringList sonra;      // 101's rows afterwards
    };
    const QString carsaf = "Çarşaf|-|-|-|99|[ ]";
    const Durum durumlar[] = {
        {"nobody else", "", "", -1, 2, 0, {carsaf}},
        {"another student's row", "UPDATE OgrenciZimmet SET Z_Malzeme_Miktari=9 WHERE Z_Ogr_Konaklik_No=102", "", -1,
         2, 0, {carsaf}},
        {"another line of the student", "UPDATE OgrenciZimmet SET Z_Malzeme_Miktari=9 WHERE Z_Malzeme_Adi='Çarşaf'", "",
         -1, 2, 0, {"Çarşaf|9|-|-|99|[ ]"}},
        {"same line, Hayır", miktar, "", 0, 1, 1, {"Battaniye|5|01.10.2024|-|7|[ Dönem başı]", carsaf}},
        {"same line, Evet", miktar, "", 1, 2, 0, {carsaf}},
        {"deleted", "DELETE FROM OgrenciZimmet WHERE Z_Malzeme_Adi='Battaniye' AND Z_Ogr_Konaklik_No=101", "", -1, 2, 0,
         {carsaf}},
        {"same item and date added", ekle, "", -1, 2, 0, {carsaf, "Yastık|3|01.10.2024|-|9|[ B]"}},
        {"same item and date added during the question", miktar, ekle, 1, 2, 0,
         {carsaf, "Yastık|3|01.10.2024|-|9|[ B]"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM OgrenciZimmet");
        kaydet(giris({"101", "102"}, {{"Battaniye", "1"}, {"Yastık", "1"}}));
        yil_.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Teslim_Eden_No, Z_Aciklama) "
                     "VALUES (101, 'Çarşaf', 99, ' ')",
                     {}, db::FailOnError);
        const QVector<ZimmetListeSatiri> l = OgrenciZimmetleriniOku(yil_, 101);
        QVector<ZimmetListeSatiri> silinecek;
        for (const ZimmetListeSatiri& s : l)
            if (s.malzemeAdi != "Çarşaf") silinecek << s;
        ASSERT_EQ(silinecek.size(), 2);
        if (!d.arkadan.isEmpty()) {
            ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), d.arkadan));
        }

        int soruldu = 0;
        const ZimmetSilmeSonucu s = OgrenciZimmetleriniSil(yil_, 101, silinecek, [&](const QList<core::DegisenAlan>& a) {
            EXPECT_FALSE(yil_.inTransaction());
            EXPECT_EQ(a.size(), 1);
            EXPECT_TRUE(a.value(0).ad.contains("Battaniye")) << qPrintable(a.value(0).ad);
            EXPECT_EQ(a.value(0).kayitli, "5");
            if (soruldu++ == 0 && !d.soruSirasinda.isEmpty()) {
                EXPECT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), d.soruSirasinda));
            }
            return d.cevap == 1;
        });
        EXPECT_EQ(s.hata, "");
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        EXPECT_EQ(s.silinen, d.silinen);
        EXPECT_EQ(s.kalan, d.kalan);
        EXPECT_EQ(satirlar(101), d.sonra);
        EXPECT_EQ(satirlar(102).size(), 2);
    }

    // Removing an item name takes the rows stored when the clerk confirmed,
    // not one another copy stores under that name afterwards.
    yil_.execute("DELETE FROM OgrenciZimmet");
    kaydet(giris({"101", "102"}, {{"Battaniye", "1"}}));
    const QVector<ZimmetListeSatiri> okunan = MalzemeSatirlariniOku(yil_, {"battaniye "});
    ASSERT_EQ(okunan.size(), 2);
    ASSERT_TRUE(testsupport::BaskaKopyaYazar(
        yil_.path(), "INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Ogr_Aldigi_Tarih, Z_Aciklama) "
                     "VALUES (103, 'Battaniye', CDate('02.10.2024'), ' B')"));
    EXPECT_EQ(ZimmetSatirlariniSil(yil_, okunan).silinen, 2);
    EXPECT_EQ(satirlar(103), QStringList{"Battaniye|-|02.10.2024|-||[ B]"});
    EXPECT_TRUE(satirlar(101).isEmpty());
}
