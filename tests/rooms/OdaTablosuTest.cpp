/*
 * Pins down the small rules the room screens share: how room numbers sort, how kind letters and
 * kind texts map to each other, and which texts count as numbers. These tests work on plain
 * values; the OdaSayimi tests store rooms, students and seats through the fixture and check the
 * counts, labels and places read back from them.
 */
#include "rooms/OdaTablosu.h"
#include "tests/rooms/OdaFixture.h"

#include <algorithm>

using namespace rooms;

TEST(OdaTablosu, RoomNumbersSortInNumericOrderAndLettersByTheirRightAlignedText)
{
    // "109", "10A" and "110" have the same length and compare character by character: 9 sorts
    // before A, and the 0 in "10A" before the second 1 in "110". Shorter numbers come first, so
    // 99999 stays ahead of 1234567, where plain text order would reverse them.
    QStringList odalar = {"110", "10A", "2", "109", "100", "1", "10", "1234567", "99999"};
    std::sort(odalar.begin(), odalar.end(),
              [](const QString& a, const QString& b) { return SiralamaAnahtari(a) < SiralamaAnahtari(b); });
    EXPECT_EQ(odalar, (QStringList{"1", "2", "10", "100", "109", "10A", "110", "99999", "1234567"}));
}

TEST(OdaTablosu, KindTextsOfBothScreens)
{
    // The columns are the stored code, the text of TurMetni and the text of KisaTurMetni. For an
    // empty or lower-case code the two disagree: the first falls back to dormitory, the second to
    // DİĞER.
    struct { const char* kod; const char* tanim; const char* kisa; } satirlar[] = {
        {"Y", "YATAKHANE", "YATAKHANE"}, {"E", "ETÜT SALONU", "DİĞER"}, {"D", "DİĞER", "DİĞER"},
        {"", "YATAKHANE", "DİĞER"},      {"e", "YATAKHANE", "DİĞER"},   {"d", "YATAKHANE", "DİĞER"},
    };
    for (const auto& s : satirlar) {
        EXPECT_EQ(TurMetni(QString::fromUtf8(s.kod)), QString::fromUtf8(s.tanim)) << s.kod;
        EXPECT_EQ(KisaTurMetni(QString::fromUtf8(s.kod)), QString::fromUtf8(s.kisa)) << s.kod;
    }
    EXPECT_EQ(TurHarfi("ETÜT SALONU"), "E");
    EXPECT_EQ(TurHarfi("DİĞER"), "D");
    // The way back keeps the same fallbacks: a blank text gives Y here, while an empty one gives D
    // in the short form.
    EXPECT_EQ(TurHarfi("  "), "Y");
    EXPECT_EQ(KisaTurHarfi("YATAKHANE"), "Y");
    EXPECT_EQ(KisaTurHarfi(""), "D");
}

TEST(OdaTablosu, NumbersOfDigitCellsTakeDigitsOnly)
{
    bool ok = false;
    EXPECT_EQ(core::SayiOku(" 12 ", &ok), 12);
    EXPECT_TRUE(ok);
    // Both an empty and a refused cell give 0, and only the flag tells them apart: true for empty,
    // false for "1e3" or "-4".
    EXPECT_EQ(core::SayiOku("", &ok), 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(core::SayiOku("1e3", &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(core::SayiOku("-4", &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_DOUBLE_EQ(OndalikOku("12,5"), 12.5);
}

using OdaSayimi = roomtest::OdaFixture;

TEST_F(OdaSayimi, OccupiedBedsLockersAndSeats)
{
    oda("A", "1", "101");
    oda("A", "1", "E1", "E", 30, 0);
    // Student 1 has a bed and a locker, student 2 only a bed, student 3 only a locker.
    ogrenci(1, "A", "1", "101", "1", "1");
    ogrenci(2, "A", "1", "101", "2");
    ogrenci(3, "A", "1", "101", QVariant(), "3");
    // Boarding numbers 10 to 13 have no student record, yet their seats count as taken.
    for (int i = 0; i < 4; ++i) etut("A", "1", "E1", 10 + i, i + 1);

    // Beds are held by students 1 and 2, lockers by 1 and 3. In a study hall the seats take the
    // place of beds, and the locker count is 0.
    struct { const char* oda; bool dolap; int beklenen; } satirlar[] = {
        {"101", false, 2}, {"101", true, 2}, {"E1", false, 4}, {"E1", true, 0},
    };
    for (const auto& s : satirlar)
        EXPECT_EQ(DoluYerSayisi(v_, "A", "1", s.oda, s.dolap), s.beklenen) << s.oda << s.dolap;

    const OdaKullanimi k = OdaKullanimiOku(v_, "A", "1", "101");
    // All three are counted, with or without a bed, because any of them makes the room used.
    EXPECT_EQ(k.ogrenci, 3);
    EXPECT_FALSE(k.bos());
    EXPECT_EQ(OdaKullanimiOku(v_, "A", "1", "E1").etut, 4);
    EXPECT_TRUE(OdaKullanimiOku(v_, "A", "1", "999").bos());
}

TEST_F(OdaSayimi, RoomLabelAndStudentPlaceWithAnApostrophe)
{
    oda("B'1", "1", "5", "E", 20, 0, 0, "Etüt'ler");
    ogrenci(7, "B'1", "1", "5", "3", "4");
    EXPECT_EQ(OdaEtiketi(v_, "B'1", "1", "5"), "Etüt'ler / B:B'1 K:1 O:5");
    EXPECT_EQ(OdaEtiketi(v_, "B'1", "1", "6"), "");
    const OgrenciYeri y = OgrenciYeriOku(v_, 7);
    EXPECT_EQ(y.konaklikNo, 7);
    // The student number differs from the boarding number 7, so mixing up the two fields would
    // show.
    EXPECT_EQ(y.numara, 1007);
    EXPECT_EQ(y.bina, "B'1");
    EXPECT_EQ(y.yatak, "3");
    EXPECT_EQ(y.dolap, "4");
    // Boarding number 0 in the result means that no such student was found.
    EXPECT_EQ(OgrenciYeriOku(v_, 8).konaklikNo, 0);
}
