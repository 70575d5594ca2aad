/*
 * Exercises the room definition screen and its short dialog against a real table. Rooms are stored
 * through the fixture, OdaTanimlama reads or changes them, and Bildirim checks what each write
 * reports: whether it was saved, the kind of outcome and a phrase in the message. A query
 * afterwards confirms what the tables hold, since a refused write must leave them as they were.
 */
#include "rooms/OdaTanimlama.h"
#include "tests/rooms/OdaFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/BildirimBeklentisi.h"

using namespace rooms;
using core::KayitTuru;
using testsupport::Bildirim;

using OdaTanimlamaTest = roomtest::OdaFixture;

TEST_F(OdaTanimlamaTest, EmptyTableGivesNoBuildings)
{
    OdaTanimlama t(v_);
    EXPECT_TRUE(t.Binalar().isEmpty());
    EXPECT_TRUE(t.Katlar("A").isEmpty());
}

TEST_F(OdaTanimlamaTest, FloorsSkipZeroAndEmptyAndRoomsComeInNumericOrder)
{
    for (const char* o : {"100", "10A", "2", "110", "1", "109", "10"}) oda("A", "2", o);
    // Floors "0" and "" hold rooms but are not offered as floors, so Katlar must return only 1 and
    // 2.
    oda("A", "0", "5");
    oda("A", "", "6");
    oda("A", "1", "7");
    OdaTanimlama t(v_);
    EXPECT_EQ(t.Katlar("A"), (QStringList{"1", "2"}));
    QStringList sira;
    for (const OdaSatiri& s : t.Odalar("A", "2")) sira << s.odaNo;
    EXPECT_EQ(sira, (QStringList{"1", "2", "10", "100", "109", "10A", "110"}));
}

TEST_F(OdaTanimlamaTest, BuildingWhoseRoomsLieOnFloorZeroListsAllItsRooms)
{
    oda("C", "0", "1");
    oda("C", "", "2");
    OdaTanimlama t(v_);
    // With no floor to choose, an empty floor text asks for all rooms of the building, including
    // the one stored under "0".
    EXPECT_TRUE(t.Katlar("C").isEmpty());
    EXPECT_EQ(t.Odalar("C", "").size(), 2u);
}

TEST_F(OdaTanimlamaTest, NewRoomIsWrittenWithItsValuesAndKindLetter)
{
    OdaTanimlama t(v_);
    // The fourth argument is the room number already stored, empty for a new room. Without values
    // the row gets kind Y, no beds and a NULL gender code.
    EXPECT_TRUE(Bildirim(t.OdaKaydet("A", "2", "101", "", nullptr), true, KayitTuru::Kaydedildi, nullptr));
    EXPECT_EQ(alan("SELECT ODA_Turu FROM Oda WHERE ODA_Oda_No='101'"), "Y");
    EXPECT_EQ(sayi("SELECT ODA_Yatak_Sayisi FROM Oda WHERE ODA_Oda_No='101'"), 0);
    EXPECT_TRUE(v_.scalar("SELECT ODA_CINSIYET FROM Oda WHERE ODA_Oda_No='101'").isNull());

    OdaDegerleri d;
    d.yatak = 6;
    d.dolap = 5;
    d.m2 = 20.5;
    d.turKodu = TurHarfi("ETÜT SALONU");
    d.aciklama = "Kuzey";
    // Passing the stored number 101 makes this an update of the same row, so the count below stays
    // at 1.
    EXPECT_TRUE(Bildirim(t.OdaKaydet("A", "2", "101", "101", &d), true, KayitTuru::Kaydedildi, nullptr));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda"), 1);
    EXPECT_EQ(alan("SELECT ODA_Turu FROM Oda WHERE ODA_Oda_No='101'"), "E");
    EXPECT_EQ(sayi("SELECT ODA_DolapSayisi FROM Oda WHERE ODA_Oda_No='101'"), 5);
}

TEST_F(OdaTanimlamaTest, PlaceholdersForNewBuildingsAndFloors)
{
    OdaTanimlama t(v_);
    // A building exists only through its rooms, so a new one is stored as floor 1, room 1. With a
    // floor given, as in the next call, only the room number is filled in.
    EXPECT_TRUE(Bildirim(t.YerTutucuKaydet("B"), true, KayitTuru::Kaydedildi, nullptr));
    EXPECT_TRUE(Bildirim(t.YerTutucuKaydet("A", "3"), true, KayitTuru::Kaydedildi, nullptr));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='B' AND ODA_Kat_No='1' AND ODA_Oda_No='1'"), 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='A' AND ODA_Kat_No='3' AND ODA_Oda_No='1'"), 1);
    // Stored already: refused, naming the building or floor typed.
    EXPECT_TRUE(Bildirim(t.YerTutucuKaydet("B"), false, KayitTuru::Eklenmis, "B nolu bina"));
    EXPECT_TRUE(Bildirim(t.YerTutucuKaydet("A", "3"), false, KayitTuru::Eklenmis, "3 nolu kat"));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda"), 2);
}

TEST_F(OdaTanimlamaTest, ARowIsNeverWrittenWithoutAllKeysNorOverAnotherRoom)
{
    // Stored with 4 beds while the values below carry 9, so an overwrite of this row would show in
    // the final check.
    oda("A", "1", "A1", "Y", 4, 4);
    OdaTanimlama t(v_);
    OdaDegerleri d;
    d.yatak = 9;
    // A key not complete yet is refused with nothing to tell; a key stored
    // is refused, named.
    struct { const char* b; const char* k; const char* o; const char* kayitli; KayitTuru tur; const char* kelime; }
    satirlar[] = {
        {"A", "1", "", "", KayitTuru::Reddedildi, nullptr},    // bed typed before the room number
        {"", "1", "A1", "", KayitTuru::Reddedildi, nullptr},   // no building key
        {"A", "", "A1", "", KayitTuru::Reddedildi, nullptr},
        {"A", "1", "a1", "", KayitTuru::Eklenmis, "a1 nolu oda"},    // differs only in letter case
        {"A", "1", " A1 ", "", KayitTuru::Eklenmis, "A1 nolu oda"},
    };
    for (const auto& s : satirlar)
        EXPECT_TRUE(Bildirim(t.OdaKaydet(s.b, s.k, s.o, s.kayitli, &d), false, s.tur, s.kelime))
            << s.b << "/" << s.k << "/" << s.o;
    // Still 4 beds and, below, still one row: none of the five attempts wrote anything.
    EXPECT_EQ(sayi("SELECT ODA_Yatak_Sayisi FROM Oda"), 4);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda"), 1);
}

TEST_F(OdaTanimlamaTest, RenameCascadesToPlacementsInOneStepAndKeepsSeats)
{
    // Building B repeats floor 2 and room 101 with a student of its own, so a rename that does not
    // match the full key would change that one too.
    oda("A", "2", "101");
    oda("A", "2", "E1", "E", 20, 0);
    oda("B", "2", "101");
    ogrenci(1, "A", "2", "101", "1", "1");
    ogrenci(2, "B", "2", "101", "1", "1");
    etut("A", "2", "E1", 1, 1);
    OdaTanimlama t(v_);

    // The steps build on each other and must stay in this order: A/2/101 becomes A/2/102, then
    // A/3/102, then A'/3/102. Each query reads the part of student 1's place that the step has
    // just changed.
    struct { Seviye s; const char* bina; const char* kat; const char* oda; const char* yeni;
             const char* kontrol; } satirlar[] = {
        {Seviye::Oda, "A", "2", "101", "102", "SELECT A_Ogr_Oda_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1"},
        {Seviye::Kat, "A", "2", "", "3", "SELECT A_Ogr_Kat_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1"},
        {Seviye::Bina, "A", "", "", "A'", "SELECT A_Ogr_Bina_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1"},
    };
    for (const auto& s : satirlar) {
        EXPECT_TRUE(Bildirim(t.YenidenAdlandir(s.s, s.bina, s.kat, s.oda, s.yeni), true, KayitTuru::Kaydedildi, nullptr));
        EXPECT_EQ(alan(s.kontrol), QString::fromUtf8(s.yeni));
    }
    // The doubled apostrophe is how SQL writes the single one in A'.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='A''' AND ODA_Kat_No='3' AND ODA_Oda_No='102'"), 1);
    // The other building's room of the same number and its student stay.
    EXPECT_EQ(alan("SELECT A_Ogr_Bina_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=2"), "B");
    EXPECT_EQ(alan("SELECT A_Ogr_Kat_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=2"), "2");
    // Study-hall seats keep their texts.
    EXPECT_EQ(alan("SELECT Etud_Bina_No FROM EtutOgrencileri"), "A");
}

TEST_F(OdaTanimlamaTest, RenameOntoAnExistingRoomChangesNothing)
{
    oda("A", "2", "101");
    oda("A", "2", "102");
    ogrenci(1, "A", "2", "101", "1");
    OdaTanimlama t(v_);
    // The target 102 is taken, so the rename is refused before either table changes. Otherwise two
    // rooms would share one key and their students could no longer be told apart.
    EXPECT_TRUE(Bildirim(t.YenidenAdlandir(Seviye::Oda, "A", "2", "101", "102"), false, KayitTuru::Eklenmis,
                         "102 nolu oda"));
    EXPECT_EQ(alan("SELECT A_Ogr_Oda_No FROM OgrenciKonaklik"), "101");
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No='101'"), 1);
}

TEST_F(OdaTanimlamaTest, DeletionGuardCoversStudentsSeatsAndDutyPlacesOnEveryLevel)
{
    oda("A", "1", "101");
    oda("A", "1", "102");
    oda("A", "2", "E1", "E", 20, 0);
    oda("A", "3", "D1", "D", 5, 0);
    oda("B", "1", "1");
    ogrenci(1, "A", "1", "101", QVariant());  // placed without a bed still counts
    // Boarding number 5 has no student record here, and the seat alone is enough to keep the room.
    etut("A", "2", "E1", 5, 1);
    // A duty place is the only thing that uses D1, which has neither students nor seats.
    v_.execute("INSERT INTO GorevYeri (GY_No, GY_Adi, GY_Bina_No, GY_Kat_No, GY_Oda_No) VALUES (1,'Kapı','A','3','D1')");
    OdaTanimlama t(v_);
    // A floor or building is in use as soon as one of its rooms is: A/1 is blocked by the student
    // in 101 although 102 is free, and A/2 by a seat.
    struct { Seviye s; const char* b; const char* k; const char* o; bool kullanimda; } satirlar[] = {
        {Seviye::Oda, "A", "1", "101", true},  {Seviye::Oda, "A", "1", "102", false},
        {Seviye::Oda, "A", "2", "E1", true},   {Seviye::Oda, "A", "3", "D1", true},
        {Seviye::Kat, "A", "1", "", true},     {Seviye::Kat, "A", "2", "", true},
        {Seviye::Bina, "A", "", "", true},     {Seviye::Bina, "B", "", "", false},
    };
    for (const auto& s : satirlar)
        EXPECT_EQ(t.KullanimKontrol(s.s, s.b, s.k, s.o).kullanimda, s.kullanimda) << s.b << s.k << s.o;

    // Sil returns the number of rooms removed. Two of the five stored rooms go, which leaves the
    // three counted below.
    EXPECT_EQ(t.Sil(Seviye::Oda, "A", "1", "102"), 1);
    EXPECT_EQ(t.Sil(Seviye::Bina, "B", "", ""), 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda"), 3);
}

// The dialog's delete of a room its list does not hold (another copy made
// it after the list was read): a student placed in it is seen inside the
// write and the room stays; a key that holds no room is never told done.
TEST_F(OdaTanimlamaTest, ShortDeleteOfARoomNotListedChecksItsUseInsideTheWrite)
{
    oda("A", "1", "100");
    OdaTanimlama t(v_);
    // Reads the list before the other copy writes, so t knows only room 100 when the deletes below
    // are asked for.
    ASSERT_EQ(t.TumOdalar().size(), 1u);
    // The path is taken by value so that the other copy opens a connection of its own instead of
    // using v_.
    const QString yol = v_.path();
    ASSERT_TRUE(testsupport::BaskaKopya([yol] {
        db::Database b = db::Database::open(yol);
        for (const char* sql : {"INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No) VALUES ('A','1','101')",
                                "INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No) VALUES ('A','1','102')",
                                "INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, "
                                "A_Ogr_Oda_No) VALUES (7,'A','1','101')"})
            b.execute(QString::fromUtf8(sql), {}, db::FailOnError);
        return true;
    }));
    // Room 101 has a student and stays, 102 is free and goes, and 103 was never stored, so it must
    // be reported as refused although no row is left either way.
    struct {
        const char* oda;
        bool kaydedildi;
        KayitTuru tur;
        const char* metinde;
        int kalan;      // rooms of that key afterwards
    } durumlar[] = {
        {"101", false, KayitTuru::KosulBozuk, "bir öğrenciye yatak yeri olarak verilmiş", 1},
        {"102", true, KayitTuru::Kaydedildi, nullptr, 0},
        {"103", false, KayitTuru::Reddedildi, "103 nolu oda kayıtlı değil", 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.oda);
        EXPECT_TRUE(Bildirim(t.KisaSil("A", "1", d.oda), d.kaydedildi, d.tur, d.metinde));
        EXPECT_EQ(sayi(QStringLiteral("SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No='%1'").arg(d.oda)), d.kalan);
    }
}

TEST_F(OdaTanimlamaTest, ShortDialogStoresTwoKindsAndItsDescriptionWithALeadingBlank)
{
    oda("A", "1", "E1", "E", 20, 0, 0, "Satır1\r\nSatır2");
    OdaTanimlama t(v_);
    auto liste = t.TumOdalar();
    ASSERT_EQ(liste.size(), 1u);
    // The dialog knows only two kinds, so the stored E is shown as DİĞER, and the line break in
    // the description as a blank. Writing these shown texts straight back would lose both stored
    // values.
    EXPECT_EQ(liste[0].tur, "DİĞER");
    EXPECT_EQ(liste[0].aciklama, "Satır1 Satır2");
    // Saved as shown: the kind the dialog cannot show and the description
    // it shows on one line keep their stored form.
    EXPECT_TRUE(Bildirim(t.KisaKaydet("A", "1", "E1", "20", "0", "12", liste[0].aciklama, liste[0].tur), true,
                         KayitTuru::Kaydedildi, nullptr));
    EXPECT_EQ(alan("SELECT ODA_Turu FROM Oda"), "E");
    EXPECT_EQ(v_.scalar("SELECT ODA_Aciklama FROM Oda").asString(), "Satır1\r\nSatır2");
    // What the clerk changes is stored the dialog's way.
    EXPECT_TRUE(Bildirim(t.KisaKaydet("A", "1", "E1", "20", "0", "12", liste[0].aciklama + " ek", kYatakhane), true,
                         KayitTuru::Kaydedildi, nullptr));
    EXPECT_EQ(alan("SELECT ODA_Turu FROM Oda"), "Y");
    EXPECT_EQ(v_.scalar("SELECT ODA_Aciklama FROM Oda").asString(), " Satır1 Satır2 ek");
    // The row is now of kind Y, so DİĞER is a real change and is stored as D. In the first save
    // the same text matched what was shown for E, and E was kept.
    EXPECT_TRUE(Bildirim(t.KisaKaydet("A", "1", "E1", "20", "0", "12", "Satır1 Satır2 ek", kDiger), true,
                         KayitTuru::Kaydedildi, nullptr));
    EXPECT_EQ(alan("SELECT ODA_Turu FROM Oda"), "D");
    // The floor is missing, so the key is incomplete and the room is refused without a message.
    EXPECT_TRUE(Bildirim(t.KisaKaydet("A", "", "E2", "1", "1", "1", "", "YATAKHANE"), false, KayitTuru::Reddedildi,
                         nullptr));
    // Cells that hold no number do not stop the save, and an empty kind is stored as D.
    EXPECT_TRUE(Bildirim(t.KisaKaydet("A", "1", "E2", "x", "", "", "", ""), true, KayitTuru::Kaydedildi, nullptr));
    EXPECT_EQ(alan("SELECT ODA_Turu FROM Oda WHERE ODA_Oda_No='E2'"), "D");
    // Blanks around the building are trimmed, so " A " finds the room stored under A.
    EXPECT_TRUE(Bildirim(t.KisaSil(" A ", "1", "E2"), true, KayitTuru::Kaydedildi, nullptr));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No='E2'"), 0);
}
