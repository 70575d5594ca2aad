#include "duty/Gorevliler.h"
#include "duty/NobetYerleri.h"
#include "tests/duty/NobetFixture.h"
#include "tests/support/BaskaKopya.h"

namespace dutytest {
namespace {

using duty::GorevYeri;

class NobetYerleriTest : public NobetFixture {
protected:
    // A fresh duty setup: place 1 with slot 5 on it, place 3 empty.
    void ikiYerBirZaman()
    {
        for (const char* tablo : {"GorevYeri", "NobetZaman", "Gorevli", "Nobet"})
            yil_.execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(tablo), {}, db::FailOnError);
        gorevYeri(yil_, 1, "Kapı");
        gorevYeri(yil_, 3, "Boş");
        nobetZaman(yil_, 5, "08-12", 1);
    }
};

TEST_F(NobetYerleriTest, FixtureRowsLandInTheYearFileOnly)
{
    gorevYeri(yil_, 1, "Giriş Kapısı", "A", "1", "101");
    nobetZaman(yil_, 3, "08-12", 1);
    gorevli(yil_, 7, "Ayşe", "Kaya", "Öğretmen", 1);
    nobet(yil_, QDate(2026, 10, 5), "G", 3, 7, 1, 4);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_Tarih = ? AND GR_No = 7", {QDate(2026, 10, 5)}), 1);
    EXPECT_EQ(sayi(arsiv_, "SELECT COUNT(*) FROM Nobet"), 0);
}

TEST_F(NobetYerleriTest, RefreshNumberKeepsWhatWasSet)
{
    duty::NobetYenileDurumunuAyarla(1);
    EXPECT_EQ(duty::NobetYenileDurumu(), 1);
    duty::NobetYenileDurumunuAyarla(2);
    EXPECT_EQ(duty::NobetYenileDurumu(), 2);
}

// The pick lists offer the free rooms, plus the current place's room; rooms
// sort as texts (10 before 9) and each list holds distinct values.
TEST_F(NobetYerleriTest, PickListsOfferFreeRoomsAndTheCurrentPlacesRoom)
{
    oda(yil_, "B", "1", "9");
    oda(yil_, "A", "2", "10");
    oda(yil_, "A", "2", "9");
    oda(yil_, "A", "1", "101");
    oda(yil_, "B", "1", "10");
    gorevYeri(yil_, 5, "Kapı", "A", "1", "101");
    gorevYeri(yil_, 6, "Etüt", "B", "1", "9");
    gorevYeri(yil_, 7, "Aynı oda", "B", "1", "9");
    const auto yerler = duty::GorevYerleriOku(yil_);
    const auto odalar = duty::OdaListesi(yil_, yerler);
    ASSERT_EQ(odalar.size(), 5u);
    EXPECT_EQ(odalar[0].oda, "101");
    EXPECT_EQ(odalar[1].oda, "10");
    EXPECT_EQ(odalar[2].oda, "9");
    EXPECT_EQ(odalar[3].yer, std::nullopt);  // B 1 10
    EXPECT_EQ(odalar[4].yer, 6);             // the lowest holder of B 1 9

    struct Durum {
        qint64 gecerli;
        QStringList binalar, katlarA, odalarA2, odalarB1;
    };
    const Durum durumlar[] = {
        {0, {"A", "B"}, {"2"}, {"10", "9"}, {"10"}},
        {5, {"A", "B"}, {"1", "2"}, {"10", "9"}, {"10"}},
        {6, {"A", "B"}, {"2"}, {"10", "9"}, {"10", "9"}},
        {7, {"A", "B"}, {"2"}, {"10", "9"}, {"10"}},  // 7 does not hold the room: 6 does
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.gecerli);
        EXPECT_EQ(duty::SecilebilirBinalar(odalar, d.gecerli), d.binalar);
        EXPECT_EQ(duty::SecilebilirKatlar(odalar, d.gecerli, "A"), d.katlarA);
        EXPECT_EQ(duty::SecilebilirOdalar(odalar, d.gecerli, "A", "2"), d.odalarA2);
        EXPECT_EQ(duty::SecilebilirOdalar(odalar, d.gecerli, "B", "1"), d.odalarB1);
    }
}

TEST_F(NobetYerleriTest, NumbersAreDigitsOnlyAndPositive)
{
    struct Durum {
        const char* metin;
        std::optional<qint64> sayi;
    };
    const Durum durumlar[] = {{"5", 5},         {" 05 ", 5},       {"999", 999},       {"1000", std::nullopt},
                              {"0", std::nullopt}, {"", std::nullopt}, {"-5", std::nullopt}, {"5,5", std::nullopt},
                              {"5.", std::nullopt}, {"+5", std::nullopt}, {"5a", std::nullopt}, {"٥", std::nullopt}};
    for (const Durum& d : durumlar) EXPECT_EQ(duty::NumaraOku(QString::fromUtf8(d.metin), 999), d.sayi) << d.metin;
}

TEST_F(NobetYerleriTest, SaveAddsOrRewritesAndKeepsAQuoteInTheName)
{
    ASSERT_TRUE(duty::GorevYeriYaz(yil_, {4, "Müdür'ün Odası", "A", "1", "101"}).kaydedildi);
    EXPECT_EQ(alan(yil_, "SELECT GY_Adi FROM GorevYeri WHERE GY_No=4"), "Müdür'ün Odası");
    ASSERT_TRUE(duty::GorevYeriYaz(yil_, {4, "Kapı", "B", "2", "3"}).kaydedildi);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM GorevYeri"), 1);
    EXPECT_EQ(alan(yil_, "SELECT GY_Bina_No || GY_Kat_No || GY_Oda_No FROM GorevYeri WHERE GY_No=4"), "B23");
    const core::KayitBildirimi eksik = duty::GorevYeriYaz(yil_, {5, "X", "A", "", "101"});
    EXPECT_FALSE(eksik.kaydedildi);
    EXPECT_TRUE(eksik.metin.contains("bina, kat, oda"));
    EXPECT_FALSE(duty::GorevYeriYaz(yil_, {0, "X", "A", "1", "101"}).kaydedildi);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM GorevYeri"), 1);
    EXPECT_EQ(sayi(arsiv_, "SELECT COUNT(*) FROM GorevYeri"), 0);
}

// The change renumbers the place and carries the new number to the slots and
// staff that named the old one; other places' references stay.
TEST_F(NobetYerleriTest, ChangeRenumbersAndCarriesTheNumberToSlotsAndStaff)
{
    gorevYeri(yil_, 3, "Kapı", "A", "1", "101");
    gorevYeri(yil_, 30, "Bahçe", "A", "1", "102");
    nobetZaman(yil_, 1, "08-12", 3);
    nobetZaman(yil_, 2, "12-16", 30);
    gorevli(yil_, 11, "Ali", "Er", "", 3);
    gorevli(yil_, 12, "Can", "Su", "", 30);
    // The place as the screen read it: with its row's identity.
    const auto okunan = [&](GorevYeri y) {
        y.kimlik = yil_.scalar(QStringLiteral("SELECT rowid FROM GorevYeri WHERE GY_No=?"), {y.no}).asInt();
        return y;
    };
    const GorevYeri eski = okunan({3, "Kapı", "A", "1", "101"});
    ASSERT_TRUE(duty::GorevYeriDegistir(yil_, eski, {8, "", "B", "2", "201"}).kaydedildi);
    EXPECT_EQ(alan(yil_, "SELECT GY_Adi || '/' || GY_Bina_No || GY_Kat_No || GY_Oda_No FROM GorevYeri WHERE GY_No=8"),
              "Kapı/B2201");  // an empty new name keeps the old one
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM GorevYeri WHERE GY_No=3"), 0);
    EXPECT_EQ(sayi(yil_, "SELECT NB_Yeri_No FROM NobetZaman WHERE NB_No=1"), 8);
    EXPECT_EQ(sayi(yil_, "SELECT NB_Yeri_No FROM NobetZaman WHERE NB_No=2"), 30);
    EXPECT_EQ(sayi(yil_, "SELECT G_GorevYeri FROM Gorevli WHERE G_Sicil_No=11"), 8);
    EXPECT_EQ(sayi(yil_, "SELECT G_GorevYeri FROM Gorevli WHERE G_Sicil_No=12"), 30);

    ASSERT_TRUE(duty::GorevYeriDegistir(yil_, okunan({8, "Kapı", "B", "2", "201"}), {9, "Ön Kapı'sı", "B", "2", "201"}).kaydedildi);
    EXPECT_EQ(alan(yil_, "SELECT GY_Adi FROM GorevYeri WHERE GY_No=9"), "Ön Kapı'sı");
}

TEST_F(NobetYerleriTest, ChangeRefusedChangesNothing)
{
    gorevYeri(yil_, 3, "Kapı", "A", "1", "101");
    gorevYeri(yil_, 30, "Bahçe", "A", "1", "102");
    nobetZaman(yil_, 1, "08-12", 3);
    struct Durum {
        GorevYeri eski, yeni;
        const char* mesajParcasi;
    };
    const Durum durumlar[] = {
        {{3, "Kapı", "A", "1", "101"}, {30, "", "A", "1", "101"}, "kullanılmaktadır"},  // number taken
        {{3, "Kapı", "A", "1", "101"}, {3, "", "A", "1", "101"}, "kullanılmaktadır"},   // its own number
        {{5, "Kapı", "A", "1", "101"}, {4, "", "A", "1", "101"}, "başka bir yerden silinmiş"},  // no such place
        {{0, "", "", "", ""}, {4, "", "A", "1", "101"}, "başka bir yerden silinmiş"},           // empty grid
        {{3, "Kapı", "A", "1", "101"}, {4, "", "A", "", "101"}, "eksik"},
        {{3, "Kapı", "A", "1", "101"}, {0, "", "A", "1", "101"}, "eksik"},
    };
    for (const Durum& d : durumlar) {
        // As the screen read it (a place not stored has no identity).
        GorevYeri eski = d.eski;
        eski.kimlik = yil_.scalar(QStringLiteral("SELECT rowid FROM GorevYeri WHERE GY_No=?"), {eski.no}).asInt();
        const core::KayitBildirimi s = duty::GorevYeriDegistir(yil_, eski, d.yeni);
        EXPECT_FALSE(s.kaydedildi);
        EXPECT_TRUE(s.metin.contains(QString::fromUtf8(d.mesajParcasi))) << qPrintable(s.metin);
    }
    EXPECT_EQ(alan(yil_, "SELECT GROUP_CONCAT(GY_No) FROM GorevYeri"), "3,30");
    EXPECT_EQ(sayi(yil_, "SELECT NB_Yeri_No FROM NobetZaman WHERE NB_No=1"), 3);
}

// Copy A lists the places and changes place 3; copy B (a separate process)
// stored in between. Only what A changed is written, B's other fields stay;
// a field both changed is asked about with no transaction open; a place B
// deleted is not added back; a number B took is refused. The slots and
// staff follow a moved place, also a slot B added meanwhile.
TEST_F(NobetYerleriTest, ChangeKeepsWhatAnotherCopyStored)
{
    struct Durum {
        const char* ad;
        const char* arkadan;
        GorevYeri yeni;
        int cevap;                  // -1: no question, 0 "Hayır", 1 "Evet"
        const char* mesajParcasi;   // "": done
        const char* yerlerSonra;    // "no:name:building/floor/room ..."
        const char* kullananlar;    // the place of slots 1, 2 and of staff 11
        bool eskiDegerlerle = false;  // A passes the old values it listed, not its loaded rows
    };
    const char* const yenidenYap = "DELETE FROM GorevYeri WHERE GY_No=3; INSERT INTO GorevYeri (GY_No, GY_Adi, "
                                   "GY_Bina_No, GY_Kat_No, GY_Oda_No) VALUES (3, 'Kapı', 'A', '1', '101')";
    const Durum durumlar[] = {
        {"room by B, name by A", "UPDATE GorevYeri SET GY_Oda_No='109' WHERE GY_No=3", {8, "Ön Kapı", "A", "1", "101"},
         -1, "", "8:Ön Kapı:A/1/109 30:Bahçe:A/1/102", "8 - 8"},
        {"name by both, Hayır", "UPDATE GorevYeri SET GY_Adi='Arka Kapı', GY_Oda_No='109' WHERE GY_No=3",
         {8, "Ön Kapı", "A", "1", "101"}, 0, "", "8:Arka Kapı:A/1/109 30:Bahçe:A/1/102", "8 - 8"},
        {"name by both, Evet", "UPDATE GorevYeri SET GY_Adi='Arka Kapı', GY_Oda_No='109' WHERE GY_No=3",
         {8, "Ön Kapı", "A", "1", "101"}, 1, "", "8:Ön Kapı:A/1/109 30:Bahçe:A/1/102", "8 - 8"},
        {"building by B, number by A",
         "UPDATE GorevYeri SET GY_Bina_No='B' WHERE GY_No=3; "
         "INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (2, '12-16', 3)",
         {8, "", "A", "1", "101"}, -1, "", "8:Kapı:B/1/101 30:Bahçe:A/1/102", "8 8 8"},
        {"deleted by B", "DELETE FROM GorevYeri WHERE GY_No=3", {8, "Ön Kapı", "A", "2", "201"}, -1,
         "3 numaralı görev yeri, ekrana getirildikten sonra başka bir yerden silinmiş", "30:Bahçe:A/1/102", "3 - 3"},
        {"new number taken by B",
         "INSERT INTO GorevYeri (GY_No, GY_Adi, GY_Bina_No, GY_Kat_No, GY_Oda_No) VALUES (8, 'Yeni', 'A', '2', '201')",
         {8, "Ön Kapı", "A", "1", "101"}, -1, "Kullanmak istediğiniz Görev yeri numarası kullanılmaktadır",
         "3:Kapı:A/1/101 8:Yeni:A/2/201 30:Bahçe:A/1/102", "3 - 3"},
        // Made again as it was, it is another place: not the one A changes.
        {"deleted and made again by B", yenidenYap, {8, "Ön Kapı", "A", "2", "201"}, -1,
         "3 numaralı görev yeri, ekrana getirildikten sonra başka bir yerden silinmiş", "3:Kapı:A/1/101 30:Bahçe:A/1/102", "3 - 3"},
        {"deleted and made again by B, the old values passed", yenidenYap, {8, "Ön Kapı", "A", "2", "201"}, -1,
         "3 numaralı görev yeri, ekrana getirildikten sonra başka bir yerden silinmiş", "3:Kapı:A/1/101 30:Bahçe:A/1/102", "3 - 3", true},
    };
    const auto yerler = [&] {
        QStringList out;
        for (const GorevYeri& y : duty::GorevYerleriOku(yil_))
            out << QStringLiteral("%1:%2:%3/%4/%5").arg(y.no).arg(y.adi, y.bina, y.kat, y.oda);
        return out.join(u' ');
    };
    const auto kullananlar = [&] {
        QStringList out;
        for (const char* sql : {"SELECT NB_Yeri_No FROM NobetZaman WHERE NB_No=1",
                                "SELECT NB_Yeri_No FROM NobetZaman WHERE NB_No=2",
                                "SELECT G_GorevYeri FROM Gorevli WHERE G_Sicil_No=11"}) {
            const db::Value d = yil_.scalar(QString::fromUtf8(sql));
            out << (d.isNull() ? QStringLiteral("-") : d.asString());
        }
        return out.join(u' ');
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const char* tablo : {"GorevYeri", "NobetZaman", "Gorevli"})
            yil_.execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(tablo), {}, db::FailOnError);
        gorevYeri(yil_, 3, "Kapı", "A", "1", "101");
        gorevYeri(yil_, 30, "Bahçe", "A", "1", "102");
        nobetZaman(yil_, 1, "08-12", 3);
        gorevli(yil_, 11, "Ali", "Er", "", 3);
        core::YuklenenDegerler yuklenen = duty::YuklenenGorevYerleri();
        const GorevYeri eski = duty::GorevYerleriOku(yil_, &yuklenen).front();
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.arkadan)));

        QList<core::DegisenAlan> sorulan;
        int soruldu = 0;
        const core::KayitBildirimi s =
            duty::GorevYeriDegistir(yil_, eski, d.yeni, d.eskiDegerlerle ? nullptr : &yuklenen,
                                    [&](const QList<core::DegisenAlan>& alanlar) {
                ++soruldu;
                sorulan = alanlar;
                EXPECT_FALSE(yil_.inTransaction());
                return d.cevap == 1;
            });
        const QString mesaj = QString::fromUtf8(d.mesajParcasi);
        EXPECT_EQ(s.kaydedildi, mesaj.isEmpty());
        EXPECT_TRUE(s.metin.contains(mesaj)) << qPrintable(s.metin);
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        if (soruldu == 1) {
            ASSERT_EQ(sorulan.size(), 1);
            EXPECT_EQ(sorulan[0].ad, "Görev Yeri Adı");
            EXPECT_EQ(sorulan[0].kayitli, "Arka Kapı");
            EXPECT_EQ(sorulan[0].ekrandaki, "Ön Kapı");
        }
        EXPECT_EQ(yerler().toStdString(), d.yerlerSonra);
        EXPECT_EQ(kullananlar().toStdString(), d.kullananlar);
    }
}

// A place named by a slot or a staff record, and a slot named by a duty,
// cannot be deleted; the message names the use.
TEST_F(NobetYerleriTest, ReferenceGuardsNameTheUse)
{
    gorevYeri(yil_, 1, "Kapı", "A", "1", "101");
    gorevYeri(yil_, 2, "Bahçe", "A", "1", "102");
    gorevYeri(yil_, 3, "Boş", "A", "1", "103");
    nobetZaman(yil_, 4, "08-12", 1);
    nobetZaman(yil_, 7, "12-16", 1);
    nobetZaman(yil_, 9, "16-20", 3);
    gorevli(yil_, 12, "Ali", "Er", "", 2);
    nobet(yil_, QDate(2026, 10, 5), "G", 4, 12, 1, 4);
    nobet(yil_, QDate(2026, 10, 6), "O", 4, 100);

    const core::KayitBildirimi yer1 = duty::GorevYeriSil(yil_, 1);
    EXPECT_FALSE(yer1.kaydedildi);
    EXPECT_TRUE(yer1.metin.contains(QStringLiteral("2 nöbet zamanı (Nöbet No: 4, 7)"))) << qPrintable(yer1.metin);
    const core::KayitBildirimi yer2 = duty::GorevYeriSil(yil_, 2);
    EXPECT_FALSE(yer2.kaydedildi);
    EXPECT_TRUE(yer2.metin.contains(QStringLiteral("1 görevli kaydı (Sicil No: 12)"))) << qPrintable(yer2.metin);
    const core::KayitBildirimi zaman4 = duty::NobetZamaniSil(yil_, 4);
    EXPECT_FALSE(zaman4.kaydedildi);
    EXPECT_TRUE(zaman4.metin.contains(QStringLiteral("2 nöbet kaydı"))) << qPrintable(zaman4.metin);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM GorevYeri"), 3);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM NobetZaman"), 3);

    EXPECT_TRUE(duty::NobetZamaniSil(yil_, 9).kaydedildi);   // no duty names slot 9
    EXPECT_TRUE(duty::GorevYeriSil(yil_, 3).kaydedildi);     // then nothing names place 3
    EXPECT_TRUE(duty::NobetZamaniSil(yil_, 50).kaydedildi);  // a number no slot has deletes nothing
    EXPECT_EQ(alan(yil_, "SELECT GROUP_CONCAT(GY_No) FROM GorevYeri"), "1,2");
    EXPECT_EQ(alan(yil_, "SELECT GROUP_CONCAT(NB_No) FROM NobetZaman"), "4,7");
}

TEST_F(NobetYerleriTest, CaptionsAndParsingBack)
{
    EXPECT_EQ(duty::NobetBasligi(3, "A", "B"), "3 .A .B");
    struct Durum {
        const char* baslik;
        std::optional<qint64> no;
    };
    const Durum durumlar[] = {{"3 .A .B", 3},    {"30 .Kapı .08-12", 30}, {"30", 30},          {" 3 . .", 3},
                              {"3A .x", std::nullopt}, {"", std::nullopt},   {".3", std::nullopt}, {"x 3", std::nullopt}};
    for (const Durum& d : durumlar) EXPECT_EQ(duty::BasliktanNobetNo(QString::fromUtf8(d.baslik)), d.no) << d.baslik;
    const QStringList basliklar{"30 .Kapı .08-12", "3 .Bahçe .12-16", "300 .Ön .x"};
    EXPECT_EQ(duty::BaslikSirasi(basliklar, 3), 1);
    EXPECT_EQ(duty::BaslikSirasi(basliklar, 30), 0);
    EXPECT_EQ(duty::BaslikSirasi(basliklar, 300), 2);
    EXPECT_EQ(duty::BaslikSirasi(basliklar, 4), -1);
}

// The slot list looks its place names up in the place list: an unknown or
// empty place number gives an empty name; two places of one name resolve to
// the lower number.
TEST_F(NobetYerleriTest, SlotListWithPlaceNames)
{
    gorevYeri(yil_, 2, "Kapı");
    gorevYeri(yil_, 1, "Kapı");
    gorevYeri(yil_, 10, " Bahçe ");
    nobetZaman(yil_, 30, "08-12", 10);
    nobetZaman(yil_, 3, " 12-16 ", 2);
    nobetZaman(yil_, 4, "16-20", 77);
    nobetZaman(yil_, 5, "gece", QVariant());
    const duty::NobetYerleri n = duty::NobetYerleri::Oku(yil_);
    EXPECT_EQ(n.Basliklar(), QStringList({"3 .Kapı .12-16", "4 . .16-20", "5 . .gece", "30 .Bahçe .08-12"}));
    EXPECT_EQ(n.YerNo("Kapı", 1), "1");
    EXPECT_EQ(n.YerNo("Bahçe", 1), "10");
    EXPECT_EQ(n.YerNo("10", 2), "Bahçe");
    EXPECT_EQ(n.YerNo("Yok", 1), "");
    EXPECT_EQ(n.YerNo("1", 3), "");
    EXPECT_EQ(n.Baslik(30), "30 .Bahçe .08-12");
    EXPECT_EQ(n.Baslik(31), "");
    ASSERT_NE(n.Zaman(5), nullptr);
    EXPECT_EQ(n.Zaman(5)->yeriNo, "");
}

TEST_F(NobetYerleriTest, SlotSaveChecks)
{
    gorevYeri(yil_, 2, "Kapı");
    ASSERT_TRUE(duty::NobetZamaniKaydet(yil_, 5, " 08-12 ", 2).kaydedildi);
    ASSERT_TRUE(duty::NobetZamaniKaydet(yil_, 5, "", 2).kaydedildi);  // rewrites slot 5; an empty time is allowed
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM NobetZaman"), 1);
    EXPECT_EQ(alan(yil_, "SELECT NB_Zamani FROM NobetZaman WHERE NB_No=5"), "");
    struct Durum {
        qint64 no;
        const char* zamani;
        qint64 yer;
        const char* mesajParcasi;
    };
    const Durum durumlar[] = {{0, "x", 2, "1 ile 999"},
                              {1000, "x", 2, "1 ile 999"},
                              {6, "12345678901", 2, "10 karakter"},
                              {6, "x", 0, "Nöbet yeri"},
                              {6, "x", 3, "Nöbet yeri"}};
    for (const Durum& d : durumlar) {
        const core::KayitBildirimi s = duty::NobetZamaniKaydet(yil_, d.no, QString::fromUtf8(d.zamani), d.yer);
        EXPECT_FALSE(s.kaydedildi);
        EXPECT_TRUE(s.metin.contains(QString::fromUtf8(d.mesajParcasi))) << qPrintable(s.metin);
    }
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM NobetZaman"), 1);
}

// Copy A lists the slots; copy B (a separate process) stores in between; A
// saves a slot. Only what A changed is written, B's other field stays, a
// field both changed is asked about with no transaction open, a slot B
// deleted is not added back and one B added under A's new number is not
// written over.
TEST_F(NobetYerleriTest, SlotSaveKeepsWhatAnotherCopyStored)
{
    struct Durum {
        const char* ad;
        const char* arkadan;
        qint64 no;
        const char* zamani;
        qint64 yer;
        int cevap;                  // -1: no question, 0 "Hayır", 1 "Evet"
        const char* mesajParcasi;   // "": saved
        const char* sonra;          // "no:time:place ..."
    };
    const Durum durumlar[] = {
        {"same field, Hayır", "UPDATE NobetZaman SET NB_Zamani='09-13' WHERE NB_No=5", 5, "10-14", 1, 0, "",
         "5:09-13:1 6:12-16:1"},
        {"same field, Evet", "UPDATE NobetZaman SET NB_Zamani='09-13' WHERE NB_No=5", 5, "10-14", 1, 1, "",
         "5:10-14:1 6:12-16:1"},
        {"other field", "UPDATE NobetZaman SET NB_Yeri_No=2 WHERE NB_No=5", 5, "10-14", 1, -1, "",
         "5:10-14:2 6:12-16:1"},
        {"deleted", "DELETE FROM NobetZaman WHERE NB_No=5", 5, "10-14", 1, -1, "silinmiş", "6:12-16:1"},
        {"deleted and made again", "DELETE FROM NobetZaman WHERE NB_No=5; "
         "INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (5, '08-12', 1)",
         5, "10-14", 1, -1, "5 numaralı nöbet zamanı, ekrana getirildikten sonra başka bir yerden silinmiş",
         "5:08-12:1 6:12-16:1"},
        {"added", "INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (7, '20-24', 2)", 7, "18-22", 1, -1,
         "kaydedilmiş", "5:08-12:1 6:12-16:1 7:20-24:2"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const char* tablo : {"GorevYeri", "NobetZaman"})
            yil_.execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(tablo), {}, db::FailOnError);
        gorevYeri(yil_, 1, "Kapı");
        gorevYeri(yil_, 2, "Bahçe");
        nobetZaman(yil_, 5, "08-12", 1);
        nobetZaman(yil_, 6, "12-16", 1);
        core::YuklenenDegerler yuklenen = duty::YuklenenNobetZamanlari();
        duty::NobetYerleri::Oku(yil_, &yuklenen);
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.arkadan)));
        int soruldu = 0;
        const core::KayitBildirimi s = duty::NobetZamaniKaydet(yil_, d.no, QString::fromUtf8(d.zamani), d.yer, &yuklenen,
                                                      [&](const QList<core::DegisenAlan>& alanlar) {
                                                          ++soruldu;
                                                          EXPECT_FALSE(yil_.inTransaction());
                                                          EXPECT_EQ(alanlar.size(), 1);
                                                          EXPECT_EQ(alanlar.value(0).ad, "5 numaralı nöbetin zamanı");   // the slot named by its number
                                                          return d.cevap == 1;
                                                      });
        const QString mesaj = QString::fromUtf8(d.mesajParcasi);
        EXPECT_EQ(s.kaydedildi, mesaj.isEmpty());
        EXPECT_TRUE(s.metin.contains(mesaj)) << qPrintable(s.metin);
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        EXPECT_EQ(alan(yil_, "SELECT GROUP_CONCAT(NB_No || ':' || NB_Zamani || ':' || NB_Yeri_No, ' ') FROM "
                             "(SELECT * FROM NobetZaman ORDER BY NB_No)"),
                  QString::fromUtf8(d.sonra));
    }
}

// Deletions on the duty screens compare with what the screen showed: a
// record another copy changed since is asked about first ("Hayır" keeps it),
// one it deleted already is reported as done, not an error; an unchanged one
// goes (a staff member with his staff duties).
TEST_F(NobetYerleriTest, DeletionsAskAboutAnotherCopysChange)
{
    enum Tur { Zaman, Yer, Gorevli };
    struct Durum {
        const char* ad;
        Tur tur;
        const char* arkadan;    // "" : nothing
        int cevap;              // -1: no question
        bool tamam;
        const char* mesajParcasi;
        qint64 kalan;           // rows of the record left
    };
    const Durum durumlar[] = {
        {"slot unchanged", Zaman, "", -1, true, "", 0},
        {"slot changed, Hayır", Zaman, "UPDATE NobetZaman SET NB_Zamani='09-13' WHERE NB_No=5", 0, false, "", 1},
        {"slot changed, Evet", Zaman, "UPDATE NobetZaman SET NB_Zamani='09-13' WHERE NB_No=5", 1, true, "", 0},
        {"slot deleted", Zaman, "DELETE FROM NobetZaman WHERE NB_No=5", -1, true, "silinmiş", 0},
        {"place changed, Hayır", Yer, "UPDATE GorevYeri SET GY_Adi='Ön Kapı' WHERE GY_No=3", 0, false, "", 1},
        {"place deleted", Yer, "DELETE FROM GorevYeri WHERE GY_No=3", -1, true, "silinmiş", 0},
        // Made again as it was, it is another record: not the one deleted.
        // Told, and refused: the one made again is not the clerk's to delete.
        {"slot deleted and made again", Zaman, "DELETE FROM NobetZaman WHERE NB_No=5; "
         "INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (5, '08-12', 1)", -1, false,
         "5 numaralı nöbet zamanı, ekrana getirildikten sonra başka bir yerden silinip yeniden kaydedilmiş", 1},
        {"place deleted and made again", Yer, "DELETE FROM GorevYeri WHERE GY_No=3; "
         "INSERT INTO GorevYeri (GY_No, GY_Adi, GY_Bina_No, GY_Kat_No, GY_Oda_No) VALUES (3, 'Boş', '', '', '')",
         -1, false, "3 numaralı görev yeri, ekrana getirildikten sonra başka bir yerden silinip yeniden kaydedilmiş", 1},
        {"staff unchanged", Gorevli, "", -1, true, "12 sicil numaralı görevli ve 1 nöbeti silindi.", 0},
        {"staff changed, Hayır", Gorevli, "UPDATE Gorevli SET G_Gorevi='Müdür' WHERE G_Sicil_No=12", 0, false, "", 1},
        {"staff changed, Evet", Gorevli, "UPDATE Gorevli SET G_Gorevi='Müdür' WHERE G_Sicil_No=12", 1, true,
         "12 sicil numaralı görevli ve 1 nöbeti silindi.", 0},
        {"staff deleted", Gorevli, "DELETE FROM Gorevli WHERE G_Sicil_No=12", -1, true, "silinmiş", 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ikiYerBirZaman();
        gorevli(yil_, 12, "Ali", "Kaya", "Öğretmen", 1);
        nobet(yil_, QDate(2026, 10, 5), "G", 5, 12, 1, 4);
        core::YuklenenDegerler zamanlar = duty::YuklenenNobetZamanlari();
        core::YuklenenDegerler yerler = duty::YuklenenGorevYerleri();
        core::YuklenenDegerler kisi = duty::YuklenenGorevli();
        duty::NobetYerleri::Oku(yil_, &zamanlar);
        duty::GorevYerleriOku(yil_, &yerler);
        ASSERT_TRUE(duty::GorevliOku(yil_, 12, &kisi));
        if (*d.arkadan) {
            ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.arkadan)));
        }
        // The duty naming slot 5 would keep it: it goes first, for the slot rows.
        if (d.tur == Zaman)
            yil_.execute("DELETE FROM Nobet", {}, db::FailOnError);
        int soruldu = 0;
        const auto sor = [&](const QList<core::DegisenAlan>& alanlar) {
            ++soruldu;
            EXPECT_FALSE(yil_.inTransaction());
            EXPECT_EQ(alanlar.size(), 1);
            EXPECT_EQ(alanlar.value(0).ekrandaki, "(silinecek)");
            if (d.tur == Zaman) {
                EXPECT_EQ(alanlar.value(0).ad, "5 numaralı nöbetin zamanı");   // named by its number
            }
            return d.cevap == 1;
        };
        core::KayitBildirimi s;
        QString sorgu;
        switch (d.tur) {
        case Zaman:
            s = duty::NobetZamaniSil(yil_, 5, &zamanlar, sor);
            sorgu = "SELECT COUNT(*) FROM NobetZaman WHERE NB_No=5";
            break;
        case Yer:
            s = duty::GorevYeriSil(yil_, 3, &yerler, sor);
            sorgu = "SELECT COUNT(*) FROM GorevYeri WHERE GY_No=3";
            break;
        case Gorevli: {
            const duty::GorevliSilmeSonucu g = duty::GorevliSil(yil_, 12, &kisi, sor);
            s = g.bildirim;
            sorgu = "SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=12";
            // His staff duty goes with him, and only then (also when another
            // copy deleted his row alone first).
            const bool gitti = g.bildirim.kaydedildi;
            EXPECT_EQ(g.nobet, gitti ? 1 : 0);
            EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet"), gitti ? 0 : 1);
            break;
        }
        }
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        EXPECT_EQ(s.kaydedildi, d.tamam);
        const QString mesaj = QString::fromUtf8(d.mesajParcasi);
        EXPECT_EQ(s.metin.isEmpty(), mesaj.isEmpty()) << qPrintable(s.metin);
        EXPECT_TRUE(s.metin.contains(mesaj)) << qPrintable(s.metin);
        EXPECT_EQ(sayi(yil_, sorgu), d.kalan);
    }
}

// A place or slot the clerk deletes is given a use by another copy (a
// second process) while the question about its change is open: the use is
// found inside the deletion's write, nothing is deleted, and the notice
// names the record and what the other copy did.
TEST_F(NobetYerleriTest, AUseGivenWhileTheQuestionIsOpenKeepsTheRecord)
{
    struct Durum {
        const char* ad;
        bool yer;               // the place 3 (else the slot 5)
        const char* arada;      // the other copy's statement while the question is open
        const char* mesajda;
    };
    const Durum durumlar[] = {
        {"a slot given the place", true, "INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (8, '20-24', 3)",
         "3 numaralı görev yeri, siz çalışırken başka bir yerden bir nöbet zamanında kullanılmış."},
        {"a staff member given the place", true,
         "INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_GorevYeri) VALUES (40, 'Veli', 3)",
         "3 numaralı görev yeri, siz çalışırken başka bir yerden bir görevli kaydında kullanılmış."},
        {"a duty entered in the slot", false,
         "INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No) VALUES (CDate('07.10.2026'), 'O', 5, 100)",
         "5 numaralı nöbet zamanı, siz çalışırken başka bir yerden bir nöbet kaydında kullanılmış."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ikiYerBirZaman();
        core::YuklenenDegerler zamanlar = duty::YuklenenNobetZamanlari();
        core::YuklenenDegerler yerler = duty::YuklenenGorevYerleri();
        duty::NobetYerleri::Oku(yil_, &zamanlar);
        duty::GorevYerleriOku(yil_, &yerler);
        // The other copy's change, which the clerk is asked about.
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(
            yil_.path(), d.yer ? QStringLiteral("UPDATE GorevYeri SET GY_Adi='Ön Kapı' WHERE GY_No=3")
                               : QStringLiteral("UPDATE NobetZaman SET NB_Zamani='09-13' WHERE NB_No=5")));
        int soruldu = 0;
        const auto sor = [&](const QList<core::DegisenAlan>&) {
            ++soruldu;
            EXPECT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.arada)));
            return true;    // "Evet": delete it all the same
        };
        const core::KayitBildirimi b =
            d.yer ? duty::GorevYeriSil(yil_, 3, &yerler, sor) : duty::NobetZamaniSil(yil_, 5, &zamanlar, sor);
        EXPECT_EQ(soruldu, 1);
        EXPECT_FALSE(b.kaydedildi);
        EXPECT_EQ(b.tur, core::KayitTuru::KosulBozuk);
        EXPECT_TRUE(b.metin.contains(QString::fromUtf8(d.mesajda))) << qPrintable(b.metin);
        EXPECT_EQ(sayi(yil_, d.yer ? "SELECT COUNT(*) FROM GorevYeri WHERE GY_No=3"
                                   : "SELECT COUNT(*) FROM NobetZaman WHERE NB_No=5"),
                  1);
    }
}

}  // namespace
}  // namespace dutytest
