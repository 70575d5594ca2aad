#include "rooms/OdaDegistirme.h"
#include "tests/rooms/OdaFixture.h"

using namespace rooms;

namespace {

DegisenOgrenci ogr(qint64 no, const char* cinsiyet = "E")
{
    DegisenOgrenci o;
    o.dolu = true;
    o.konaklikNo = no;
    o.cinsiyet = QString::fromUtf8(cinsiyet);
    return o;
}

// "1.3." → beds 1 and 3 taken by 1 and 3, the rest free.
std::vector<DegisenOgrenci> yataklar(const char* desen)
{
    std::vector<DegisenOgrenci> v;
    int i = 0;
    for (const char* p = desen; *p; ++p, ++i) v.push_back(*p == '.' ? DegisenOgrenci{} : ogr(*p - '0'));
    return v;
}

QString desen(const std::vector<DegisenOgrenci>& v)
{
    QString s;
    for (const auto& o : v) s += o.dolu ? QString::number(o.konaklikNo) : QStringLiteral(".");
    return s;
}

OdaDegistirmeModeli model(const char* birinci, const char* ikinci, const char* kod = "0")
{
    OdaDegistirmeModeli m;
    m.listeler[kBirinciOda] = yataklar(birinci);
    m.listeler[kIkinciOda] = yataklar(ikinci);
    m.listeler[kOdasizlar] = {ogr(8), ogr(9, "K")};
    m.odalar[kBirinciOda] = {true, "A", "1", "101", int(strlen(birinci)), "0", {}};
    m.odalar[kIkinciOda] = {true, "A", "1", "102", int(strlen(ikinci)), QString::fromUtf8(kod), {}};
    return m;
}

}  // namespace

TEST(OdaDegistirmeModeli, DropsShiftTheBedsBelowUpToTheFirstFreeBed)
{
    struct { const char* oda; int hedef; TasimaSonucu sonuc; const char* sonra; } satirlar[] = {
        {"123.", 2, TasimaSonucu::Tasindi, "1823"},
        {".234", 2, TasimaSonucu::Kaydirilamaz, ".234"},
        {"1.3.", 2, TasimaSonucu::Tasindi, "183."},
        {"1.3.", 4, TasimaSonucu::Tasindi, "1.38"},
        {"123.", 0, TasimaSonucu::Yok, "123."},
        {"", 1, TasimaSonucu::Yok, ""},
    };
    for (const auto& s : satirlar) {
        OdaDegistirmeModeli m = model("1...", s.oda);
        EXPECT_EQ(m.Birak(kOdasizlar, 1, kIkinciOda, s.hedef), s.sonuc) << s.oda << " → " << s.hedef;
        EXPECT_EQ(desen(m.listeler[kIkinciOda]), QString::fromUtf8(s.sonra)) << s.oda;
        EXPECT_EQ(m.degisti, s.sonuc == TasimaSonucu::Tasindi);
    }
}

TEST(OdaDegistirmeModeli, GenderRuleHoldsOnEveryDrop)
{
    struct { const char* oda; const char* ogrenci; TasimaSonucu sonuc; } satirlar[] = {
        {"0", "E", TasimaSonucu::Tasindi},    {"0", "K", TasimaSonucu::Tasindi},   {"0", "", TasimaSonucu::Tasindi},
        {"1", "E", TasimaSonucu::Tasindi},    {"1", "K", TasimaSonucu::ErkekOdasi}, {"1", "", TasimaSonucu::CinsiyetYok},
        {"2", "K", TasimaSonucu::Tasindi},    {"2", "E", TasimaSonucu::KizOdasi},  {"2", "e", TasimaSonucu::CinsiyetYok},
        {"", "E", TasimaSonucu::Yok},
    };
    for (const auto& s : satirlar) {
        OdaDegistirmeModeli m = model("7...", "....", s.oda);
        m.listeler[kBirinciOda][0].cinsiyet = QString::fromUtf8(s.ogrenci);
        EXPECT_EQ(m.Birak(kBirinciOda, 1, kIkinciOda, 1), s.sonuc) << s.oda << "/" << s.ogrenci;
        EXPECT_EQ(m.listeler[kBirinciOda][0].dolu, s.sonuc != TasimaSonucu::Tasindi);
    }
    EXPECT_EQ(TasimaMesaji(TasimaSonucu::ErkekOdasi), "Erkekler için ayrılmış odaya kız öğrenci atanamaz.");
    EXPECT_EQ(TasimaMesaji(TasimaSonucu::KizOdasi), "Kızlar için ayrılmış odaya erkek öğrenci atanamaz.");
}

TEST(OdaDegistirmeModeli, SameRoomOnBothSidesAndTheNoRoomList)
{
    OdaDegistirmeModeli m = model("12..", "....");
    m.odalar[kIkinciOda].oda = "101";
    EXPECT_EQ(m.Birak(kBirinciOda, 1, kIkinciOda, 1), TasimaSonucu::AyniOda);
    EXPECT_EQ(m.Birak(kOdasizlar, 1, kIkinciOda, 1), TasimaSonucu::Tasindi);

    // Every drop onto the no-room list adds a row, also one on its header.
    OdaDegistirmeModeli n = model("12..", "....");
    EXPECT_EQ(n.Birak(kBirinciOda, 1, kOdasizlar, 0), TasimaSonucu::Yok);
    EXPECT_EQ(n.satirSayisi(kOdasizlar), 3);
    EXPECT_EQ(n.Birak(kBirinciOda, 1, kOdasizlar, -1), TasimaSonucu::Tasindi);
    EXPECT_EQ(desen(n.listeler[kOdasizlar]), "89.1");
    EXPECT_EQ(desen(n.listeler[kBirinciOda]), ".2..");
    EXPECT_EQ(n.Birak(kBirinciOda, 1, kOdasizlar, 1), TasimaSonucu::Yok);  // a free bed cannot be dragged
}

TEST(OdaDegistirmeModeli, UpAndDownExchangeWholeRows)
{
    OdaDegistirmeModeli m = model(".23.", "....");
    EXPECT_FALSE(m.Yukari(kBirinciOda, 1));
    EXPECT_FALSE(m.Asagi(kBirinciOda, 4));
    EXPECT_FALSE(m.degisti);
    EXPECT_TRUE(m.Yukari(kBirinciOda, 2));
    EXPECT_EQ(desen(m.listeler[kBirinciOda]), "2.3.");
    EXPECT_TRUE(m.Asagi(kBirinciOda, 3));
    EXPECT_EQ(desen(m.listeler[kBirinciOda]), "2..3");
}

using OdaDegistirmeDb = roomtest::OdaFixture;

TEST_F(OdaDegistirmeDb, RoomLoadsBedByBedAndListsStudentsWithoutAValidBed)
{
    oda("A", "1", "101", "Y", 4, 4, 1);
    ogrenci(1, "A", "1", "101", "1", "9");
    ogrenci(2, "A", "1", "101", "6");   // above the count: takes the first free bed
    ogrenci(3, "A", "1", "101", "");    // no bed: shown in the problem area
    ogrenci(4, "A", "1", "101", "1");   // bed 1 doubled
    ogrenci(5, "A", "1", "101", "3", QVariant(), "K", "Ayşe", false);  // no general row
    OdaDegistirme d(v_);
    OdaDegistirmeModeli m;
    EXPECT_EQ(d.OdaYukle(m, kBirinciOda, "A", "1", "101"), 5);
    EXPECT_EQ(m.odalar[kBirinciOda].bilgi, " Bu oda 4 erkek öğrenci için ayrılmıştır.");
    EXPECT_EQ(m.odalar[kBirinciOda].cinsiyetKodu, "1");
    EXPECT_EQ(desen(m.listeler[kBirinciOda]), "125.");
    EXPECT_EQ(m.listeler[kBirinciOda][2].adi, "");
    ASSERT_EQ(m.sorunlular[kBirinciOda].size(), 2u);

    OdaDegistirmeModeli bos;
    oda("A", "1", "102", "Y", 2, 2, 3);
    EXPECT_EQ(d.OdaYukle(bos, kIkinciOda, "A", "1", "102"), 0);
    EXPECT_EQ(bos.odalar[kIkinciOda].bilgi, "");
    EXPECT_EQ(bos.odalar[kIkinciOda].cinsiyetKodu, "");
    EXPECT_EQ(bos.satirSayisi(kIkinciOda), 2);
}

// Every student of both rooms takes his row as bed and locker, so that the
// student moved onto a bed never keeps a locker another student of the
// room holds; the no-room list keeps its students' beds and lockers.
TEST_F(OdaDegistirmeDb, SaveStoresTheRowAsBedAndLockerKeepsProblemStudents)
{
    oda("A", "1", "101", "Y", 3, 3, 0);
    oda("A", "1", "102", "Y", 3, 3, 0);
    ogrenci(1, "A", "1", "101", "1", "7");
    ogrenci(2, "A", "1", "101", "2", "2");
    ogrenci(3, "A", "1", "101", "", "5");  // problem student: stays as stored
    ogrenci(4, "", "", "", "9", "9");
    OdaDegistirme d(v_);
    OdaDegistirmeModeli m;
    d.OdaYukle(m, kBirinciOda, "A", "1", "101");
    d.OdaYukle(m, kIkinciOda, "A", "1", "102");
    d.OdasizlariYukle(m);
    ASSERT_EQ(desen(m.listeler[kOdasizlar]), "4");
    EXPECT_EQ(m.Birak(kBirinciOda, 1, kIkinciOda, 2), TasimaSonucu::Tasindi);
    EXPECT_EQ(m.Birak(kOdasizlar, 1, kBirinciOda, 1), TasimaSonucu::Tasindi);
    EXPECT_EQ(m.Birak(kBirinciOda, 2, kOdasizlar, -1), TasimaSonucu::Tasindi);
    d.Kaydet(m);

    auto yer = [&](int no) {
        return alan("SELECT A_Ogr_Bina_No & '/' & A_Ogr_Kat_No & '/' & A_Ogr_Oda_No & '/' & A_Ogr_Yatak_No & '/' & "
                    "A_Ogr_Dolap_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?",
                    {no});
    };
    EXPECT_EQ(yer(1), "A/1/102/2/2");
    EXPECT_EQ(yer(4), "A/1/101/1/1");
    EXPECT_EQ(yer(2), "///2/2");
    EXPECT_TRUE(v_.scalar("SELECT A_Ogr_Oda_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=2").isNull());
    EXPECT_EQ(yer(3), "A/1/101//5");
    EXPECT_FALSE(m.degisti);
}

// Student 1 (bed 1, locker 1 of room 101) moves to bed 1 of room 102, where
// student 2 holds locker 1 on bed 2: each ends with the locker of his bed,
// never two students with one locker.
TEST_F(OdaDegistirmeDb, AStudentMovedTakesTheLockerOfHisBed)
{
    oda("A", "1", "101", "Y", 2, 2, 0);
    oda("A", "1", "102", "Y", 2, 2, 0);
    ogrenci(1, "A", "1", "101", "1", "1");
    ogrenci(2, "A", "1", "102", "2", "1");
    OdaDegistirme d(v_);
    OdaDegistirmeModeli m;
    d.OdaYukle(m, kBirinciOda, "A", "1", "101");
    d.OdaYukle(m, kIkinciOda, "A", "1", "102");
    ASSERT_EQ(m.Birak(kBirinciOda, 1, kIkinciOda, 1), TasimaSonucu::Tasindi);
    QString neden;
    ASSERT_TRUE(d.Kaydet(m, &neden)) << neden.toStdString();
    const auto yer = [&](int no) {
        return alan("SELECT A_Ogr_Oda_No & '/' & A_Ogr_Yatak_No & '/' & A_Ogr_Dolap_No FROM OgrenciKonaklik "
                    "WHERE A_Ogr_Konaklik_No=?",
                    {no});
    };
    EXPECT_EQ(yer(1), "102/1/1");
    EXPECT_EQ(yer(2), "102/2/2");
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Oda_No='102' AND A_Ogr_Dolap_No='1'"), 1);
}

TEST_F(OdaDegistirmeDb, AFailedSaveLeavesEveryPlacementAsItWas)
{
    oda("A", "1", "101", "Y", 2, 2, 0);
    oda("A", "1", "102", "Y", 2, 2, 0);
    ogrenci(1, "A", "1", "101", "1", "1");
    ogrenci(2, "A", "1", "102", "1", "1");
    OdaDegistirme d(v_);
    OdaDegistirmeModeli m;
    d.OdaYukle(m, kBirinciOda, "A", "1", "101");
    d.OdaYukle(m, kIkinciOda, "A", "1", "102");
    ASSERT_EQ(m.Asagi(kIkinciOda, 1), true);
    // The first room is written after the second; a text the column cannot
    // hold makes that write fail, and the second room's rows go back too.
    m.odalar[kBirinciOda].oda = "12345678901";
    EXPECT_THROW(d.Kaydet(m), db::Error);
    EXPECT_EQ(alan("SELECT A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=2"), "1");
    EXPECT_EQ(alan("SELECT A_Ogr_Oda_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1"), "101");
    EXPECT_TRUE(m.degisti);
}

TEST_F(OdaDegistirmeDb, SaveRefusesToGiveOneBedToTwoStudents)
{
    oda("A", "1", "101", "Y", 3, 3, 0);
    oda("A", "1", "102", "Y", 3, 3, 0);
    ogrenci(1, "A", "1", "101", "1", "1");
    ogrenci(2, "A", "1", "101", "2", "2");
    ogrenci(9, "", "", "", "", "");
    OdaDegistirme d(v_);
    auto yatak = [&](int no) {
        return alan("SELECT A_Ogr_Oda_No & '/' & A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no});
    };

    // Both sides show room 101. A student dropped on bed 2 of the second side
    // pushes student 2 to bed 3 there, while the first side still shows
    // student 2 on bed 2 and is written last.
    OdaDegistirmeModeli m;
    d.OdaYukle(m, kBirinciOda, "A", "1", "101");
    d.OdaYukle(m, kIkinciOda, "A", "1", "101");
    d.OdasizlariYukle(m);
    ASSERT_EQ(m.Birak(kOdasizlar, 1, kIkinciOda, 2), TasimaSonucu::Tasindi);
    QString neden;
    EXPECT_FALSE(d.Kaydet(m, &neden));
    EXPECT_TRUE(neden.contains("2 ve 9 numaralı öğrenciler")) << neden.toStdString();
    EXPECT_TRUE(neden.contains("Yatak 2")) << neden.toStdString();
    EXPECT_TRUE(m.degisti);
    EXPECT_EQ(yatak(1), "101/1");
    EXPECT_EQ(yatak(2), "101/2");
    EXPECT_EQ(yatak(9), "/");

    // A room shown again on the first side after one of its students was
    // moved from it to the second room: the first side writes him back into
    // his old bed, where nobody else lies, so that save goes through.
    OdaDegistirmeModeli n;
    d.OdaYukle(n, kBirinciOda, "A", "1", "101");
    d.OdaYukle(n, kIkinciOda, "A", "1", "102");
    d.OdasizlariYukle(n);
    ASSERT_EQ(n.Birak(kBirinciOda, 2, kIkinciOda, 1), TasimaSonucu::Tasindi);
    ASSERT_EQ(n.Birak(kOdasizlar, 1, kIkinciOda, 2), TasimaSonucu::Tasindi);
    d.OdaYukle(n, kBirinciOda, "A", "1", "101");
    EXPECT_TRUE(d.Kaydet(n, &neden));
    EXPECT_EQ(yatak(2), "101/2");
    EXPECT_EQ(yatak(9), "102/2");

    // Student 1 is moved out of bed 1 into room 102 and student 2 takes his
    // bed; then room 102 is shown again, which drops student 1 from every
    // list. He is not written and keeps bed 1 of room 101 as stored, so
    // the save must not give that bed to student 2 as well.
    OdaDegistirmeModeli k;
    d.OdaYukle(k, kBirinciOda, "A", "1", "101");
    d.OdaYukle(k, kIkinciOda, "A", "1", "102");
    ASSERT_EQ(k.Birak(kBirinciOda, 1, kIkinciOda, 3), TasimaSonucu::Tasindi);
    ASSERT_TRUE(k.Yukari(kBirinciOda, 2));
    d.OdaYukle(k, kIkinciOda, "A", "1", "102");
    EXPECT_FALSE(d.Kaydet(k, &neden));
    EXPECT_TRUE(neden.contains("1 ve 2 numaralı öğrenciler")) << neden.toStdString();
    EXPECT_EQ(yatak(1), "101/1");
    EXPECT_EQ(yatak(2), "101/2");
}
