// The study-hall entry without a window: kinds and letters, the student
// check, the loads of a date by student and by period, and the save that
// writes the clerk's changes slot by slot under exactly the loaded date and
// periods (rows of other periods and dates, a sixth period included, stay; a
// failing insert changes nothing), with another copy of the program storing
// between the load and the save.

#include "attendance/EtutDevamsizlikGirisi.h"
#include "core/GridYardimcilari.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/grid/Grid.h"
#include "students/OgrenciFotografi.h"
#include "tests/attendance/EtutDevamFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/Sorucular.h"
#include "tests/support/YenidenYapilanKayit.h"

#include <QDir>
#include <QImage>
#include <sqlite3.h>

using namespace attendance;

namespace {

class EtutDevamsizlikGirisiTest : public attendancetest::EtutDevamFixture {
protected:
    static QList<EtutDonemi> donemler(int n)
    {
        QList<EtutDonemi> l;
        for (int i = 1; i <= n; ++i)
            l.append({i, QStringLiteral("%1. Etüt").arg(i), QStringLiteral("%1:00").arg(17 + i)});
        return l;
    }
    EtutDevamsizlikGirisi giris(int n = 5) { return EtutDevamsizlikGirisi(yil_, QStringLiteral("D12"), donemler(n)); }
    // Types a number into the last row and confirms it as Enter would.
    static void numara(EtutDevamsizlikGirisi& e, grid::Grid& g, int r, qint64 no)
    {
        if (g.maxRows() < r) g.setMaxRows(r);
        g.setText(r, kEoNo, QString::number(no));
        ASSERT_TRUE(e.OgrenciKontrolEt(g, r).kabul) << no;
    }
};

TEST(EtutTurleri, ItemsLettersAndBack)
{
    const QStringList ogeler = EtutTuruOgeleri();
    ASSERT_EQ(ogeler.size(), 9);
    EXPECT_EQ(ogeler.at(0).trimmed(), "");
    const struct {
        int pozisyon;
        const char* oge;
        const char* harf;
    } kTablo[] = {{1, "YOK", "Y"},     {2, "İZİNLİ", "I"}, {3, "RAPORLU", "R"},  {4, "HASTA", "H"},
                  {5, "SEVKLİ", "S"},  {6, "GEÇ", "G"},    {7, "NÖBETÇİ", "N"}, {8, "DERSHANE", "D"}};
    for (const auto& t : kTablo) {
        EXPECT_EQ(ogeler.at(t.pozisyon), QString::fromUtf8(t.oge));
        EXPECT_EQ(EtutTuruHarfi(t.pozisyon), QString::fromUtf8(t.harf));
        EXPECT_EQ(EtutTuruPozisyonu(QString::fromUtf8(t.harf)), t.pozisyon);
    }
    // The blank item stores no row; nothing chosen stores a blank kind.
    EXPECT_EQ(EtutTuruHarfi(0), "");
    EXPECT_EQ(EtutTuruHarfi(-1), " ");
    for (const char* yabanci : {" ", "", "X", "İ", "y", "YY"}) EXPECT_EQ(EtutTuruPozisyonu(QString::fromUtf8(yabanci)), -1);
}

TEST(EtutTurleri, TheFirstLetterTypedInAKindCellPicksTheItem)
{
    const struct {
        QChar tus;
        const char* oge;
    } kTablo[] = {{u'y', "YOK"}, {u'N', "NÖBETÇİ"}, {u'g', "GEÇ"}, {u'd', "DERSHANE"}, {u'S', "SEVKLİ"}};
    grid::Grid g;
    OgrenciGridiniHazirla(g);
    g.setMaxRows(int(std::size(kTablo)));
    // A row each: keys typed on one cell one after another make one text,
    // whose item the cell stores as it is left.
    int r = 0;
    for (const auto& t : kTablo) {
        ASSERT_TRUE(g.setActiveCell(++r, kEoTur));
        g.key(0, 0, t.tus);
        g.commitEdit();
        EXPECT_EQ(g.text(r, kEoTur), QString::fromUtf8(t.oge)) << QString(t.tus).toStdString();
    }
}

TEST_F(EtutDevamsizlikGirisiTest, PeriodsComeFromTheYearsSettingsInTheOrderOfTheirNumbers)
{
    db::Database s = core::SabitVeritabaniAc();
    s.execute("DELETE FROM ETUTSAAT", {}, db::FailOnError);
    for (auto [id, baslik, saat] : {std::tuple{2, "İkinci", "20:00"}, {1, "Birinci", "19:00"}, {3, "Son", "21:00"}})
        s.execute("INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) VALUES (?,1,'2026-2027',?,?)",
                  {id, QString::fromUtf8(baslik), saat}, db::FailOnError);
    s.execute("INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK) VALUES (1,1,'2025-2026','Eski')", {},
              db::FailOnError);
    const QList<EtutDonemi> l = EtutDonemleriniOku(s, "2026-2027");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].no, 1);
    EXPECT_EQ(l[0].baslik, "Birinci");
    EXPECT_EQ(l[1].baslik, "İkinci");
    EXPECT_EQ(l[2].no, 3);
    EXPECT_EQ(l[2].saat, "21:00");
    EXPECT_TRUE(EtutDonemleriniOku(s, "2030-2031").isEmpty());
}

TEST_F(EtutDevamsizlikGirisiTest, TheStudentCheckRefusesADuplicateAndAnUnknownNumber)
{
    EtutDevamsizlikGirisi e = giris();
    grid::Grid g;
    OgrenciGridiniHazirla(g);
    g.setMaxRows(5);
    const struct {
        int satir;
        const char* yazilan;
        bool kabul;
        const char* mesaj;
        const char* evci;
    } kTablo[] = {
        {1, "11", true, "", ""},
        {2, "12", true, "", "ÖĞRENCİ YATILI DURUM: EVCİ-PAZARTESİ"},
        {3, "13", true, "", ""},
        {4, "12", false, "Bu Numara 2. satırda listeye eklenmiş.", ""},
        {4, "99", false, "Girilen Numarada Öğrenci Kayıtlı Değil", ""},
        {4, "", false, "Girilen Numarada Öğrenci Kayıtlı Değil", ""},
        {3, "13", true, "", ""},  // its own row is no duplicate
    };
    for (const auto& t : kTablo) {
        g.setText(t.satir, kEoNo, t.yazilan);
        const auto k = e.OgrenciKontrolEt(g, t.satir);
        EXPECT_EQ(k.kabul, t.kabul) << t.yazilan;
        EXPECT_EQ(k.mesaj, QString::fromUtf8(t.mesaj)) << t.yazilan;
        EXPECT_EQ(k.evci, QString::fromUtf8(t.evci)) << t.yazilan;
        if (!t.kabul) {
            EXPECT_EQ(g.text(t.satir, kEoNo), "");
            EXPECT_EQ(g.text(t.satir, kEoAdi), "");
        }
    }
    EXPECT_EQ(g.text(2, kEoSinif), "10-B");
    EXPECT_EQ(g.text(2, kEoAdi), "Ayşe");
    EXPECT_EQ(g.text(2, kEoSoyadi), "Şahin");
}

TEST_F(EtutDevamsizlikGirisiTest, ByStudentTheSaveWritesUnderTheLoadedDateAndPeriodOnly)
{
    satir(11, "20261005", 2, "Y", " eski not", 204);
    satir(12, "20261005", 2, "H");
    satir(12, "20261005", 1, "R");  // another period of the date
    satir(13, "20261006", 2, "Y");  // another date
    EtutDevamsizlikGirisi e = giris();
    grid::Grid g;
    OgrenciGridiniHazirla(g);
    EXPECT_TRUE(e.OgrenciBazliYukle(g, "05.10.2026", 2).isEmpty());
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, kEoTur), "YOK");
    EXPECT_EQ(g.text(1, kEoAciklama), "eski not");  // without its leading blank
    EXPECT_EQ(g.text(1, kEoOda), "204");
    EXPECT_EQ(g.text(2, kEoTur), "HASTA");
    EXPECT_EQ(e.yukluTarih(), "05.10.2026");
    EXPECT_EQ(e.yukluEtut(), 2);

    g.setComboIndex(1, kEoTur, 7);  // NÖBETÇİ
    g.setComboIndex(2, kEoTur, 0);  // the blank item: no row
    numara(e, g, 3, 13);            // no kind chosen: stored with a blank kind
    g.setText(3, kEoAciklama, "geldi");
    g.setMaxRows(4);
    g.setText(4, kEoNo, "12");      // typed, never confirmed: no names, not stored
    ASSERT_TRUE(testsupport::Bildir(e.Kaydet(g, testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(satirlar(), (QStringList{"11 20261005 2 19:00 N | eski not| 204",
                                       "12 20261005 1 eski R | | 0",
                                       "13 20261005 2 19:00   | geldi| 0",
                                       "13 20261006 2 eski Y | | 0"}));
    // Loaded again, the rows come back as they were entered.
    e.OgrenciBazliYukle(g, "05.10.2026", 2);
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, kEoTur), "NÖBETÇİ");
    EXPECT_EQ(g.comboIndex(2, kEoTur), -1);
    EXPECT_EQ(g.text(2, kEoAciklama), "geldi");
}

TEST_F(EtutDevamsizlikGirisiTest, AnEmptyGridOnlyDeletesAndAnEmptyLoadGivesOneEmptyRow)
{
    satir(11, "20261005", 3, "Y");
    satir(11, "20261005", 4, "Y");
    EtutDevamsizlikGirisi e = giris();
    grid::Grid g;
    OgrenciGridiniHazirla(g);
    e.OgrenciBazliYukle(g, "05.10.2026", 5);
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, kEoNo), "");
    e.OgrenciBazliYukle(g, "05.10.2026", 3);
    g.setMaxRows(0);
    ASSERT_TRUE(testsupport::Bildir(e.Kaydet(g, testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(satirlar(), QStringList{"11 20261005 4 eski Y | | 0"});
}

TEST_F(EtutDevamsizlikGirisiTest, ByPeriodTheSaveWritesOneRowPerChosenKindUnderThePeriodsTime)
{
    satir(11, "20261005", 1, "Y", " ilk", 101);
    satir(11, "20261005", 3, "G", " son");
    satir(12, "20261005", 2, " ");  // stored by student without a kind
    satir(13, "20261007", 1, "Y");
    EtutDevamsizlikGirisi e = giris();
    grid::Grid g;
    EtutGridiniHazirla(g, {"1. Etüt", "2. Etüt", "3. Etüt", "4. Etüt", "5. Etüt"});
    e.EtutBazliYukle(g, "05.10.2026");
    ASSERT_EQ(g.maxRows(), 3);  // each student once, then an empty row
    EXPECT_EQ(g.text(1, kEbEtut1), "YOK");
    EXPECT_EQ(g.text(1, kEbEtut1 + 2), "GEÇ");
    EXPECT_EQ(g.text(1, kEbAciklama), "son");  // the note of the last row read
    EXPECT_EQ(g.text(2, kEbAdi), "Ayşe");
    EXPECT_EQ(g.comboIndex(2, kEbEtut1 + 1), -1);
    EXPECT_EQ(g.text(3, kEbNo), "");

    g.setComboIndex(1, kEbEtut1 + 2, 0);  // period 3 back to the blank item
    g.setComboIndex(1, kEbEtut1 + 4, 8);  // DERSHANE in period 5
    numara(e, g, 3, 13);
    g.setComboIndex(3, kEbEtut1, 2);
    g.setComboIndex(3, kEbEtut1 + 2, 3);
    g.setText(3, kEbAciklama, "izin belgesi");
    ASSERT_TRUE(testsupport::Bildir(e.Kaydet(g, testsupport::SorulmamaliSorucu())));
    // Period 1 of student 11 was left as loaded: not written again (its own
    // note stays, though the row showed the last one read).
    EXPECT_EQ(satirlar(), (QStringList{"11 20261005 1 eski Y | ilk| 101",
                                       "11 20261005 5 22:00 D | son| 0",
                                       "13 20261005 1 18:00 I | izin belgesi| 0",
                                       "13 20261005 3 20:00 R | izin belgesi| 0",
                                       "13 20261007 1 eski Y | | 0"}));
}

TEST_F(EtutDevamsizlikGirisiTest, APeriodWithoutATimeIsSavedWithoutOne)
{
    QList<EtutDonemi> saatsiz = donemler(2);
    saatsiz[0].saat.clear();
    EtutDevamsizlikGirisi e(yil_, QStringLiteral("D12"), saatsiz);
    grid::Grid g;
    EtutGridiniHazirla(g, {"1. Etüt", "2. Etüt", "3. Etüt", "4. Etüt", "5. Etüt"});
    e.EtutBazliYukle(g, "05.10.2026");
    numara(e, g, 1, 11);
    g.setComboIndex(1, kEbEtut1, 2);
    g.setComboIndex(1, kEbEtut1 + 1, 2);
    ASSERT_TRUE(testsupport::Bildir(e.Kaydet(g, testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(satirlar(), (QStringList{"11 20261005 1  I | | 0", "11 20261005 2 19:00 I | | 0"}));
    EXPECT_EQ(yil_.scalar(QStringLiteral("SELECT COUNT(*) FROM ETUTDEVAM WHERE TXTSAAT IS NULL")).asInt(), 1);
}

TEST_F(EtutDevamsizlikGirisiTest, PeriodsBeyondTheFifthAreNeitherShownNorTouched)
{
    satir(11, "20261005", 1, "Y");
    satir(11, "20261005", 6, "H", " altıncı");
    satir(12, "20261005", 7, "R");
    EtutDevamsizlikGirisi e = giris(7);
    EXPECT_TRUE(e.fazlaDonemVar());
    ASSERT_EQ(e.gosterilenDonemler().size(), 5);
    grid::Grid g;
    EtutGridiniHazirla(g, {"a", "b", "c", "d", "e"});
    e.EtutBazliYukle(g, "05.10.2026");
    ASSERT_EQ(g.maxRows(), 2);  // student 12 has rows only beyond the fifth
    EXPECT_EQ(g.text(1, kEbAciklama), "");  // the sixth period's note is not read
    g.setComboIndex(1, kEbEtut1, 0);
    ASSERT_TRUE(testsupport::Bildir(e.Kaydet(g, testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(satirlar(), (QStringList{"11 20261005 6 eski H | altıncı| 0", "12 20261005 7 eski R | | 0"}));

    // By student the sixth period is a period like the others.
    grid::Grid o;
    OgrenciGridiniHazirla(o);
    e.OgrenciBazliYukle(o, "05.10.2026", 6);
    EXPECT_EQ(o.text(1, kEoTur), "HASTA");
    o.setComboIndex(1, kEoTur, 1);
    ASSERT_TRUE(testsupport::Bildir(e.Kaydet(o, testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(satirlar(), (QStringList{"11 20261005 6 23:00 Y | altıncı| 0", "12 20261005 7 eski R | | 0"}));
}

TEST_F(EtutDevamsizlikGirisiTest, AYearWithFewerPeriodsHidesTheOtherColumnsAndKeepsTheirRows)
{
    satir(11, "20261005", 4, "Y");
    EtutDevamsizlikGirisi e = giris(3);
    grid::Grid g;
    EtutGridiniHazirla(g, {"a", "b", "c"});
    EXPECT_FALSE(g.isColVisible(kEbEtut1 + 3));
    EXPECT_TRUE(g.isColVisible(kEbEtut1 + 2));
    EXPECT_EQ(g.headerText(kEbEtut1 + 2), "c");
    e.EtutBazliYukle(g, "05.10.2026");
    EXPECT_EQ(g.maxRows(), 1);
    ASSERT_TRUE(testsupport::Bildir(e.Kaydet(g, testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(satirlar(), QStringList{"11 20261005 4 eski Y | | 0"});
}

TEST_F(EtutDevamsizlikGirisiTest, AStoredRowOfAStudentNoLongerInTheFileIsReportedAndNotShown)
{
    satir(77, "20261005", 1, "Y");
    satir(11, "20261005", 1, "Y");
    EtutDevamsizlikGirisi e = giris();
    grid::Grid g;
    OgrenciGridiniHazirla(g);
    EXPECT_EQ(e.OgrenciBazliYukle(g, "05.10.2026", 1), QList<qint64>{77});
    EXPECT_EQ(g.maxRows(), 1);
    grid::Grid b;
    EtutGridiniHazirla(b, {"a", "b", "c", "d", "e"});
    EXPECT_EQ(e.EtutBazliYukle(b, "05.10.2026"), QList<qint64>{77});
    EXPECT_EQ(b.maxRows(), 2);
    EXPECT_EQ(b.text(1, kEbNo), "11");
}

TEST_F(EtutDevamsizlikGirisiTest, AFailingInsertLeavesTheStoredRowsAndTheEdits)
{
    satir(11, "20261005", 1, "Y");
    satir(12, "20261005", 1, "H");
    EtutDevamsizlikGirisi e = giris();
    grid::Grid g;
    OgrenciGridiniHazirla(g);
    e.OgrenciBazliYukle(g, "05.10.2026", 1);
    numara(e, g, 3, 13);
    g.setComboIndex(3, kEoTur, 1);
    g.setComboIndex(1, kEoTur, 4);
    const QStringList once = satirlar();
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(yil_.path().toUtf8().constData(), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h, "CREATE TRIGGER ariza BEFORE INSERT ON ETUTDEVAM WHEN NEW.LNGOGRNO=13 "
                                  "BEGIN SELECT RAISE(ABORT, 'ariza'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(h);
    }
    EXPECT_FALSE(testsupport::Bildir(e.Kaydet(g, testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(satirlar(), once);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.records()[0].text.contains("05.10.2026"));
    EXPECT_TRUE(p_.records()[0].text.contains("KONAKLIK.MDB"));
    EXPECT_EQ(g.text(1, kEoTur), "HASTA");
    EXPECT_EQ(g.text(3, kEoNo), "13");
    EXPECT_EQ(g.text(3, kEoTur), "YOK");
    EXPECT_TRUE(e.yuklu());
}

TEST_F(EtutDevamsizlikGirisiTest, WithoutTheWriteRightOrALoadNothingIsSaved)
{
    satir(11, "20261005", 1, "Y");
    EtutDevamsizlikGirisi e = giris();
    grid::Grid g;
    OgrenciGridiniHazirla(g);
    g.setMaxRows(1);
    EXPECT_FALSE(testsupport::Bildir(e.Kaydet(g, testsupport::SorulmamaliSorucu())));  // nothing loaded
    e.OgrenciBazliYukle(g, "05.10.2026", 1);
    g.setMaxRows(0);
    core::oturum().YazmaYetkileri.insert(QStringLiteral("D12"), QStringLiteral("0"));
    EXPECT_FALSE(testsupport::Bildir(e.Kaydet(g, testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(satirlar(), QStringList{"11 20261005 1 eski Y | | 0"});
    ASSERT_EQ(p_.count(), 2);
    EXPECT_EQ(p_.records()[0].text, "İşlem tarihi geçersiz. Lütfen geçerli işlem tarihi giriniz.");
    EXPECT_EQ(p_.records()[1].text, core::kKayitYetkisiYokMetni.toString());
}

// Copy A loads period 2 of a date by student, another copy of the program
// (its own process, its own load and save) stores, then A saves its one
// change (student 11 NÖBETÇİ, or student 13 added). Only A's change is
// written; what the other copy did elsewhere stays; the same slot changed by
// both is asked about; a slot it deleted is not added back; the student
// stored without a surname keeps his row.
TEST_F(EtutDevamsizlikGirisiTest, AnotherCopysSaveBetweenTheLoadAndTheSave)
{
    ogrenci(yil_, 14, "Deniz", "", "9-A");
    struct Durum {
        const char* ad;
        int bNo;            // the other copy's student (0: it stores nothing)
        int bTur;           // its item for him (0: the blank item, the slot deleted)
        const char* bNot;   // its note for him (nullptr: left)
        int aNo;            // A's student: 11 (loaded) or 13 (added)
        int cevap;          // -1 no question expected, 0 "Hayır", 1 "Evet"
        QStringList sonra;  // every row of the period afterwards
        bool gitti = false; // A is told a slot went
    };
    const QString b11 = "11 20261005 2 eski Y | eski| 0", b12 = "12 20261005 2 eski H | | 0",
                  b14 = "14 20261005 2 eski R | | 0";
    const Durum durumlar[] = {
        {"same field, Hayır", 11, 5, nullptr, 11, 0, {"11 20261005 2 19:00 S | eski| 0", b12, b14}},
        {"same field, Evet", 11, 5, nullptr, 11, 1, {"11 20261005 2 19:00 N | eski| 0", b12, b14}},
        {"other field of the slot", 11, 1, "B notu", 11, -1, {"11 20261005 2 19:00 N | B notu| 0", b12, b14}},
        {"other student", 12, 6, nullptr, 11, -1, {"11 20261005 2 19:00 N | eski| 0", "12 20261005 2 19:00 G | | 0", b14}},
        {"deleted", 11, 0, nullptr, 11, -1, {b12, b14}, true},
        {"added by the other", 13, 1, nullptr, 11, -1,
         {"11 20261005 2 19:00 N | eski| 0", b12, "13 20261005 2 19:00 Y | | 0", b14}},
        {"added by both, Hayır", 13, 1, nullptr, 13, 0, {b11, b12, "13 20261005 2 19:00 Y | | 0", b14}},
        {"nothing meanwhile", 0, 0, nullptr, 11, -1, {"11 20261005 2 19:00 N | eski| 0", b12, b14}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM ETUTDEVAM", {}, db::FailOnError);
        satir(11, "20261005", 2, "Y", " eski");
        satir(12, "20261005", 2, "H");
        satir(14, "20261005", 2, "R");
        p_.clear();
        EtutDevamsizlikGirisi a = giris();
        grid::Grid g;
        OgrenciGridiniHazirla(g);
        a.OgrenciBazliYukle(g, "05.10.2026", 2);
        ASSERT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.text(3, kEoAdi), "Deniz");

        if (d.bNo) {
            const QString yol = yil_.path();
            ASSERT_TRUE(testsupport::BaskaKopya([&] {
                EtutDevamsizlikGirisi b(db::Database::open(yol), QStringLiteral("D12"), donemler(5));
                grid::Grid bg;
                OgrenciGridiniHazirla(bg);
                b.OgrenciBazliYukle(bg, "05.10.2026", 2);
                int r = core::SatirBul(bg, QString::number(d.bNo), kEoNo, 0);
                if (!r) {
                    r = bg.maxRows() + 1;
                    bg.setMaxRows(r);
                    bg.setText(r, kEoNo, QString::number(d.bNo));
                    if (!b.OgrenciKontrolEt(bg, r).kabul) return false;
                }
                bg.setComboIndex(r, kEoTur, d.bTur);
                if (d.bNot) bg.setText(r, kEoAciklama, QString::fromUtf8(d.bNot));
                return testsupport::Bildir(b.Kaydet(bg, [](const auto&) { return false; }));
            }));
        }

        if (d.aNo == 11) {
            g.setComboIndex(1, kEoTur, 7);  // NÖBETÇİ
        } else {
            g.setMaxRows(4);
            g.setText(4, kEoNo, QString::number(d.aNo));
            ASSERT_TRUE(a.OgrenciKontrolEt(g, 4).kabul);
            g.setComboIndex(4, kEoTur, 2);  // İZİNLİ
        }
        int soruldu = 0;
        QList<core::DegisenAlan> sorulan;
        const core::KayitBildirimi bildirim = a.Kaydet(g, [&](const QList<core::DegisenAlan>& alanlar) {
            ++soruldu;
            sorulan = alanlar;
            EXPECT_FALSE(yil_.inTransaction());
            return d.cevap == 1;
        });
        EXPECT_EQ(p_.count(), 0);   // the store shows no box: a screen does, with what it answers
        EXPECT_TRUE(testsupport::Bildir(bildirim));
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        if (soruldu) {
            ASSERT_EQ(sorulan.size(), 1);
            EXPECT_TRUE(sorulan.at(0).ad.startsWith(QStringLiteral("%1 numaralı öğrenci, 2. Etüt").arg(d.aNo)))
                << sorulan.at(0).ad.toStdString();
            EXPECT_EQ(sorulan.at(0).kayitli, d.aNo == 11 ? "SEVKLİ" : "YOK");
        }
        QStringList sonra = satirlar();
        sonra.removeIf([](const QString& s) { return !s.contains(" 20261005 2 "); });
        EXPECT_EQ(sonra, d.sonra);
        EXPECT_EQ(p_.count(), d.gitti ? 1 : 0);
        if (d.gitti && p_.count()) {
            EXPECT_TRUE(p_.records()[0].text.contains(QStringLiteral("11 numaralı öğrenci, 2. Etüt")));
        }
    }
}

// By period: the other copy's entry for another student and another period
// survives A's save of the same date.
TEST_F(EtutDevamsizlikGirisiTest, ByPeriodAnotherCopysEntryForAnotherStudentSurvives)
{
    satir(11, "20261005", 2, "Y");
    EtutDevamsizlikGirisi a = giris();
    grid::Grid g;
    EtutGridiniHazirla(g, {"a", "b", "c", "d", "e"});
    a.EtutBazliYukle(g, "05.10.2026");
    const QString yol = yil_.path();
    ASSERT_TRUE(testsupport::BaskaKopya([&] {
        EtutDevamsizlikGirisi b(db::Database::open(yol), QStringLiteral("D12"), donemler(5));
        grid::Grid bg;
        EtutGridiniHazirla(bg, {"a", "b", "c", "d", "e"});
        b.EtutBazliYukle(bg, "05.10.2026");
        const int r = bg.maxRows();
        bg.setText(r, kEbNo, "12");
        if (!b.OgrenciKontrolEt(bg, r).kabul) return false;
        bg.setComboIndex(r, kEbEtut1, 4);
        return testsupport::Bildir(b.Kaydet(bg, testsupport::SorulmamaliSorucu()));
    }));
    g.setComboIndex(1, kEbEtut1 + 1, 3);
    ASSERT_TRUE(testsupport::Bildir(a.Kaydet(g, testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(satirlar(), (QStringList{"11 20261005 2 19:00 R | | 0", "12 20261005 1 18:00 H | | 0"}));
}

TEST_F(EtutDevamsizlikGirisiTest, ThePhotoIsTakenFromTheYearFilesFolderAlsoInArchiveMode)
{
    const QString klasor = core::OgrenciFotografYolu(0, false, QString());
    const QString arsivKlasoru = core::OgrenciFotografYolu(0, false, QStringLiteral("A"));
    ASSERT_TRUE(QDir().mkpath(klasor));
    ASSERT_TRUE(QDir().mkpath(arsivKlasoru));
    QImage kirmizi(8, 8, QImage::Format_RGB32), mavi(8, 8, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    mavi.fill(Qt::blue);
    // Any case of the extension; JPEG data.
    ASSERT_TRUE(kirmizi.save(klasor + "00000011.jpg", "JPG"));
    ASSERT_TRUE(mavi.save(arsivKlasoru + "00000011.JPG", "JPG"));
    arsivModu(true);
    QString yol;
    const QImage r = students::FotografYukle(11, QString(), &yol);
    ASSERT_FALSE(r.isNull());
    EXPECT_TRUE(yol.endsWith("Fotograf/2026-2027/00000011.jpg")) << qPrintable(yol);
    EXPECT_GT(qRed(r.pixel(4, 4)), 200);
    EXPECT_GT(qBlue(students::FotografYukle(11).pixel(4, 4)), 200);  // the session's mode: the archive's
    EXPECT_TRUE(students::FotografYukle(12, QString()).isNull());
}


// By period: a slot the clerk emptied, whose deletion he refused on "Hayır"
// because another copy had changed it, is still a loaded slot when he fills
// it again: the next save edits its kind only and leaves its room as stored
// (the by-period grid shows no room).
TEST_F(EtutDevamsizlikGirisiTest, ByPeriodASlotKeptOnHayirAndFilledAgainKeepsItsRoom)
{
    satir(11, "20261005", 2, "Y", " not", 101);
    EtutDevamsizlikGirisi a = giris();
    grid::Grid g;
    EtutGridiniHazirla(g, {"a", "b", "c", "d", "e"});
    a.EtutBazliYukle(g, "05.10.2026");
    ASSERT_EQ(g.maxRows(), 2);
    // Another copy changes the slot's kind meanwhile.
    const QString yol = yil_.path();
    ASSERT_TRUE(testsupport::BaskaKopya([&] {
        EtutDevamsizlikGirisi b(db::Database::open(yol), QStringLiteral("D12"), donemler(5));
        grid::Grid bg;
        EtutGridiniHazirla(bg, {"a", "b", "c", "d", "e"});
        b.EtutBazliYukle(bg, "05.10.2026");
        bg.setComboIndex(1, kEbEtut1 + 1, 4);  // HASTA
        return testsupport::Bildir(b.Kaydet(bg, testsupport::SorulmamaliSorucu()));
    }));
    g.setComboIndex(1, kEbEtut1 + 1, 0);  // emptied: to be deleted, asked about
    int soruldu = 0;
    ASSERT_TRUE(testsupport::Bildir(a.Kaydet(g, [&](const auto&) { ++soruldu; return false; })));
    EXPECT_EQ(soruldu, 1);
    EXPECT_EQ(satirlar(), (QStringList{"11 20261005 2 19:00 H | not| 101"}));

    g.setComboIndex(1, kEbEtut1 + 1, 3);  // RAPORLU in the same slot again
    ASSERT_TRUE(testsupport::Bildir(a.Kaydet(g, [](const auto&) { return true; })));
    EXPECT_EQ(satirlar(), (QStringList{"11 20261005 2 19:00 R | not| 101"}));
}

// Another copy deletes a loaded slot and makes it again as it was, between
// A's load and save: that is another slot, whose row A neither changes nor
// deletes, by student and by period; A is told its slot went.
TEST_F(EtutDevamsizlikGirisiTest, ASlotMadeAgainByAnotherCopyIsNotTheOneTheClerkChanges)
{
    struct Durum {
        const char* ad;
        bool ogrenciBazli;  // loaded by student (else by period)
        int tur;            // A's item for student 11 in period 2 (0: emptied, the slot deleted)
    };
    const Durum durumlar[] = {
        {"by student, edited", true, 7},
        {"by student, emptied", true, 0},
        {"by period, edited", false, 7},
        {"by period, emptied", false, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM ETUTDEVAM", {}, db::FailOnError);
        satir(11, "20261005", 2, "Y", " eski");
        satir(12, "20261005", 2, "H");
        p_.clear();
        EtutDevamsizlikGirisi a = giris();
        grid::Grid g;
        if (d.ogrenciBazli) {
            OgrenciGridiniHazirla(g);
            a.OgrenciBazliYukle(g, "05.10.2026", 2);
        } else {
            EtutGridiniHazirla(g, {"a", "b", "c", "d", "e"});
            a.EtutBazliYukle(g, "05.10.2026");
        }
        ASSERT_EQ(g.text(1, d.ogrenciBazli ? int(kEoNo) : int(kEbNo)), "11");
        ASSERT_TRUE(testsupport::BaskaKopyaYenidenYapar(yil_.path(), QStringLiteral("ETUTDEVAM"),
                                                        QStringLiteral("LNGOGRNO=11")));
        g.setComboIndex(1, d.ogrenciBazli ? kEoTur : kEbEtut1 + 1, d.tur);
        const core::KayitBildirimi b = a.Kaydet(g, testsupport::SorulmamaliSorucu());
        EXPECT_TRUE(b.kaydedildi) << b.metin.toStdString();
        EXPECT_EQ(satirlar(), (QStringList{"11 20261005 2 eski Y | eski| 0", "12 20261005 2 eski H | | 0"}));
        if (d.tur) {
            EXPECT_TRUE(b.metin.contains(QStringLiteral("11 numaralı öğrenci, 2. Etüt, ekrana getirildikten sonra "
                                                        "başka bir yerden silinmiş")))
                << b.metin.toStdString();
        }
    }
}

}  // namespace
