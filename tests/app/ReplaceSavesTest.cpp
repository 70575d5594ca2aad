// Two programs on one data root: a row another program stores after a screen
// read its list must survive that screen's save. One row per store that saves
// a list back; the row "behind the screen's back" is written through a second
// database handle between the screen's reading and its save.

#include "app/DbStartupStore.h"
#include "app/Institutions.h"
#include "app/PasswordHash.h"
#include "app/Users.h"
#include "core/VeriDosyalari.h"
#include "core/YuklenenAnahtarlar.h"
#include "core/YuklenenDegerler.h"
#include "duty/Gorevliler.h"
#include "duty/NobetYerleri.h"
#include "platform/db/Database.h"
#include "platform/sys/ScriptedPrompter.h"
#include "rooms/OdaTanimlama.h"
#include "settings/Okullar.h"
#include "settings/SabitBilgiler.h"
#include "tests/support/Bekleme.h"
#include "tests/support/BildirimBeklentisi.h"
#include "tests/support/OturumKapsami.h"
#include "tests/support/Sorucular.h"
#include "tests/support/TestSupport.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Fixture for the tests on one data root. googletest builds a new fixture object for each test, so
// what one test stores is not there for the next, while the table rows inside a single test share
// the same files and have to keep apart by their keys.
class KayitDosyasi : public ::testing::Test {
protected:
    // The session scope is built from the scratch path and a school year, and the openers
    // core::YilVeritabaniAc and core::SabitVeritabaniAc are called without arguments afterwards,
    // so it has to be in place before a test body opens a database.
    void SetUp() override { oturum_.emplace(kok_.path(), QStringLiteral("2024-2025")); }
    // Ends the session while the scratch directory still exists.
    void TearDown() override { oturum_.reset(); }

    // Declared before oturum_, because members are destroyed in reverse order: the session scope
    // goes first and the directory it was built on goes last, even if TearDown did not run.
    testsupport::ScratchDir kok_;
    std::optional<testsupport::OturumKapsami> oturum_;
};

// Reads one value as an integer. Besides counts it serves the yes/no columns, which the checks
// below compare as -1 for true and 0 for false.
qint64 Sayi(db::Database& v, const QString& sql, const db::Params& p = {})
{
    return v.scalar(sql, p).asInt();
}

// Reads one value as trimmed text, so blanks around a stored value never decide a check. A yes/no
// column comes out as a word, which is why the users row further down expects "False".
QString Metin(db::Database& v, const QString& sql, const db::Params& p = {})
{
    return v.scalar(sql, p).asString().trimmed();
}

// The department number lies in one table and the school number in the other, tied by the same
// lodging number. A department number means something only within its school, so a student of
// department 1 in school 7 needs both rows.
void Ogrenci(db::Database& v, qint64 no, qint64 okul, qint64 bolum)
{
    v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_BolumNo) VALUES (?, ?)", {no, bolum}, db::FailOnError);
    v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?, ?)", {no, okul},
              db::FailOnError);
}

// Each call gives a new store holding a function that opens the database, not an open handle.
// Steps that call it separately therefore share only what is in the file, much as separate screens
// would.
app::DbStartupStore Kullanicilar()
{
    return app::DbStartupStore([] { return core::SabitVeritabaniAc(); });
}

// Builds the rights rows of one user from a grid where only node S2 is ticked: the first flag
// stays true and yazma sets the write right. The number of rows comes from app::rowsForSave, so
// checks take it from size() instead of writing a number down.
QList<app::KullaniciSatiri> Haklar(const QString& ad, const QString& ozet, bool yazma)
{
    QHash<QString, app::Tick> t;
    t.insert(QStringLiteral("S2"), app::Tick{true, yazma});
    return app::rowsForSave(ad, ozet, t);
}

// One table row, run in the order hazirla, oku, arkadan, the save that oku returned, kontrol.
// Splitting reading from saving is what lets the second handle write in between. oku returns a
// value, so checks in it must be EXPECT_: a googletest ASSERT_ needs a function returning void.
struct Durum {
    const char* ad;
    // Called once per row. All rows open files of the same data root, so two rows on one table
    // need different keys, such as schools 7 and 8 for the departments.
    std::function<db::Database()> dosya;
    std::function<void(db::Database&)> hazirla;
    // Reads as the screen does and hands back the save the screen then makes.
    std::function<std::function<void()>(db::Database&)> oku;
    std::function<void(db::Database&)> arkadan;   // through the second handle
    // Reads through the handle that made the save, after the second one was closed.
    std::function<void(db::Database&)> kontrol;
};

}  // namespace

// Runs every store through the same sequence. A save that cleared the table and wrote the screen's
// list back would lose the row stored through the second handle, and the final check of that table
// row would show it.
TEST_F(KayitDosyasi, RowStoredBehindTheScreensBackSurvivesItsSave)
{
    auto yil = [] { return core::YilVeritabaniAc(); };
    auto sabit = [] { return core::SabitVeritabaniAc(); };
    const Durum durumlar[] = {
        {"departments: reorder and a new one", yil,
         [](db::Database& v) {
             // An eskiNo of -1 marks a department that has no number yet. The save numbers the
             // list in order, so Fen becomes 1 and Edebiyat 2.
             QList<settings::BolumSatiri> l{{"Fen", -1}, {"Edebiyat", -1}};
             ASSERT_TRUE(settings::BolumDeposu(v).yaz(7, l).kaydedildi);
             // Puts student 1 into Fen, number 1, to show later that the student follows the
             // department and not the number.
             Ogrenci(v, 1, 7, 1);
         },
         [](db::Database& v) -> std::function<void()> {
             // The list is captured by value, as the screen keeps its own copy, and the handle by
             // reference. The loop's v must therefore outlive the returned function, which it does
             // because both live in the same loop pass.
             auto l = settings::BolumDeposu(v).bolumler(7);
             return [&v, l]() mutable {
                 // Each entry keeps the eskiNo it was read with, so after the swap Fen still says
                 // 1 while standing second. That old number is what lets the save move Fen's
                 // students to 2.
                 std::swap(l[0], l[1]);
                 l.append({"Yeni", -1});
                 EXPECT_TRUE(settings::BolumDeposu(v).yaz(7, l).kaydedildi);
                 // yaz writes the given numbers back into the list it was handed. Two departments
                 // were read, so counting only those would give the new one 3; that number was
                 // stored meanwhile, hence 4.
                 EXPECT_EQ(l.last().eskiNo, 4);   // numbered around the department it did not read
             };
         },
         [](db::Database& b) {
             // Number 3 is chosen on purpose: it is the next one after the two departments the
             // screen read, so the screen's new entry would collide with it.
             b.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (7, 3, 'Arkadan')",
                       {}, db::FailOnError);
             // A student in the department the screen never saw; renumbering the others must leave
             // this number alone.
             Ogrenci(b, 2, 7, 3);
         },
         [](db::Database& v) {
             QStringList adlar;
             for (const auto& s : settings::BolumDeposu(v).bolumler(7))
                 adlar << QString::number(s.eskiNo) + s.ad;
             // Each entry is the number followed by the name. The swap shows in 1 and 2, the
             // second handle's row keeps 3, and the screen's new one follows with 4.
             EXPECT_EQ(adlar, (QStringList{"1Edebiyat", "2Fen", "3Arkadan", "4Yeni"}));
             // Student 1 was in Fen as 1, and Fen is now 2. Student 2 stays at 3, since that
             // department was not part of the screen's list.
             EXPECT_EQ(Sayi(v, "SELECT Ogr_BolumNo FROM OgrenciGenel WHERE Ogr_Konaklik_No = 1"), 2);
             EXPECT_EQ(Sayi(v, "SELECT Ogr_BolumNo FROM OgrenciGenel WHERE Ogr_Konaklik_No = 2"), 3);
         }},
        {"departments: a deleted one", yil,
         [](db::Database& v) {
             // School 8 keeps this row's departments apart from those the previous row left under
             // school 7 in the same table.
             QList<settings::BolumSatiri> l{{"Fen", -1}, {"Edebiyat", -1}};
             ASSERT_TRUE(settings::BolumDeposu(v).yaz(8, l).kaydedildi);
         },
         [](db::Database& v) -> std::function<void()> {
             auto l = settings::BolumDeposu(v).bolumler(8);
             return [&v, l]() mutable {
                 // An entry read with a number and saved with an empty name is a deletion:
                 // Edebiyat, number 2, is gone in the final check.
                 l[1].ad.clear();
                 EXPECT_TRUE(settings::BolumDeposu(v).yaz(8, l).kaydedildi);
             };
         },
         [](db::Database& b) {
             // Number 5 leaves a gap after the two departments read, so the check can also see
             // that the stranger's number is kept and not closed up.
             b.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (8, 5, 'Arkadan')",
                       {}, db::FailOnError);
         },
         [](db::Database& v) {
             QStringList adlar;
             for (const auto& s : settings::BolumDeposu(v).bolumler(8))
                 adlar << QString::number(s.eskiNo) + s.ad;
             // After the deletion only Fen remains of the list read. The other row is still 5, not
             // moved down to 2.
             EXPECT_EQ(adlar, (QStringList{"1Fen", "5Arkadan"}));
         }},
        {"study-hall periods", sabit, [](db::Database&) {},
         [](db::Database& v) -> std::function<void()> {
             // Storing and reading back happen here instead of in hazirla, because the settings
             // object is needed again for the save and is captured by the returned function.
             settings::SabitBilgilerDeposu depo(v);
             settings::YilAyarlari a;
             a.Sb_Yil = "2024-2025";
             // An id of 0 marks a period not stored yet; the first save gives it id 1. The list is
             // read again below so that the screen's copy holds that id.
             QList<settings::EtutSaati> e{{0, "1. Etüt", "19:00"}};
             depo.kaydet(a, e);
             auto okunan = depo.etutSaatleri("2024-2025");
             return [&v, a, okunan]() mutable {
                 okunan[0].saat = "19:30";
                 // Again a new period with id 0. Id 2 is taken by the second handle before the
                 // save, so this one ends up as 3.
                 okunan.append({0, "2. Etüt", "20:30"});
                 settings::SabitBilgilerDeposu(v).kaydet(a, okunan);
             };
         },
         [](db::Database& b) {
             b.execute("INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) "
                       "VALUES (2, 1, '2024-2025', 'Arkadan', '21:00')",
                       {}, db::FailOnError);
         },
         [](db::Database& v) {
             QStringList s;
             for (const auto& e : settings::SabitBilgilerDeposu(v).etutSaatleri("2024-2025"))
                 s << QString::number(e.id) + e.baslik + e.saat;
             // Each entry joins id, title and time without a separator: "11. Etüt19:30" is id 1,
             // title "1. Etüt", time 19:30, and "32. Etüt20:30" is id 3, title "2. Etüt", time
             // 20:30.
             EXPECT_EQ(s, (QStringList{"11. Etüt19:30", "2Arkadan21:00", "32. Etüt20:30"}));
         }},
        {"users: one edited, one added under a name stored meanwhile", sabit,
         [](db::Database&) { ASSERT_TRUE(Kullanicilar().kullaniciKaydet("", "ali", Haklar("ali", "h1", true))); },
         [](db::Database&) -> std::function<void()> {
             // The check makes sure one user is stored before the save; the list itself is not
             // captured, since the edit below names the user directly.
             const auto liste = Kullanicilar().kullanicilar();
             EXPECT_EQ(liste.size(), 1);
             return [] {
                 auto store = Kullanicilar();
                 // The first argument is the name the user is stored under and the second the new
                 // one; an empty first argument means a new user. Here only the letter case
                 // changes, which must count as renaming the same user, not as a clash with
                 // itself.
                 EXPECT_TRUE(store.kullaniciKaydet("ali", "Ali", Haklar("Ali", "h2", false)));
                 // The name stored meanwhile is written in small letters, so the refusal depends
                 // on names being matched without regard to case, the Turkish dotted İ included.
                 EXPECT_FALSE(store.kullaniciKaydet("", "VELİ", Haklar("VELİ", "h3", false)));
             };
         },
         [](db::Database& b) {
             // The other user gets a full set of rights rows with its own hash, so the check can
             // tell an untouched user from one that was added to or overwritten.
             auto satirlar = Haklar("veli", "hv", true);
             for (const auto& s : satirlar)
                 b.execute("INSERT INTO Kullanicilar (Usr_KullaniciAdi, Usr_KullaniciSifre, Usr_Program, "
                           "Usr_ProgramID, Usr_Okuma, Usr_Yazma) VALUES (?, ?, ?, ?, ?, ?)",
                           {s.Usr_KullaniciAdi, s.Usr_KullaniciSifre, s.Usr_Program, s.Usr_ProgramID, s.Usr_Okuma,
                            s.Usr_Yazma},
                           db::FailOnError);
             // A node this program's rights grid does not know.
             b.execute("INSERT INTO Kullanicilar (Usr_KullaniciAdi, Usr_KullaniciSifre, Usr_Program, Usr_ProgramID, "
                       "Usr_Okuma, Usr_Yazma) VALUES ('ali', 'h1', 'Yeni Bölüm', 'Z9', -1, -1)",
                       {}, db::FailOnError);
         },
         [](db::Database& v) {
             // Neither the name nor the hash passed here matters; only the number of rows a user
             // gets is wanted.
             const qint64 dugumler = Haklar("x", "", false).size();
             // The two counts together cover both kinds of damage: extra rows under the same name
             // would raise the first, and rows written over with another hash would lower the
             // second.
             EXPECT_EQ(Sayi(v, "SELECT Count(*) FROM Kullanicilar WHERE Usr_KullaniciAdi = 'veli'"), dugumler);
             EXPECT_EQ(Sayi(v, "SELECT Count(*) FROM Kullanicilar WHERE Usr_KullaniciAdi = 'veli' "
                               "AND Usr_KullaniciSifre = 'hv'"),
                       dugumler);
             // One more than the grid's own nodes, for the Z9 row. A save that replaced all rows
             // of the user with the grid's rows would leave exactly dugumler. The WHERE in small
             // letters also finds the rows now named with a capital, as the loop below relies on.
             EXPECT_EQ(Sayi(v, "SELECT Count(*) FROM Kullanicilar WHERE Usr_KullaniciAdi = 'ali'"), dugumler + 1);
             // Every row of the renamed user carries the new name and hash.
             for (db::Recordset rs = v.query("SELECT Usr_KullaniciAdi, Usr_KullaniciSifre FROM Kullanicilar "
                                             "WHERE Usr_KullaniciAdi = 'ali'");
                  !rs.eof(); rs.moveNext()) {
                 EXPECT_EQ(rs.fields(0).asString().trimmed(), "Ali");
                 EXPECT_EQ(rs.fields(1).asString().trimmed(), "h2");
             }
             // S2 was stored with the write right and saved without it, so 0 proves that the edit
             // arrived.
             EXPECT_EQ(Sayi(v, "SELECT Usr_Yazma FROM Kullanicilar WHERE Usr_KullaniciAdi = 'ali' "
                               "AND Usr_ProgramID = 'S2'"),
                       0);
             // Z9 takes the new name and hash with the other rows, but its right stays -1, because
             // the grid had no tick to write for it.
             EXPECT_EQ(Sayi(v, "SELECT Usr_Yazma FROM Kullanicilar WHERE Usr_KullaniciAdi = 'ali' "
                               "AND Usr_ProgramID = 'Z9'"),
                       -1);
         }},
        {"schools", yil,
         [](db::Database& v) {
             // The last argument tells yaz that the school is a new one; the edit further down
             // passes false.
             settings::OkulDeposu(v).yaz({7, "Anadolu Lisesi", "Lise", "Samsun", "Atakum", "", ""}, true);
         },
         [](db::Database& v) -> std::function<void()> {
             // Dereferencing the result relies on hazirla having stored school 7 just before.
             auto o = *settings::OkulDeposu(v).okul(7);
             return [&v, o]() mutable {
                 o.Okul_Adi = "Fen Lisesi";
                 EXPECT_TRUE(settings::OkulDeposu(v).yaz(o, false).kaydedildi);
                 // Adding number 9 while another school already holds it comes back as Eklenmis,
                 // and nothing may be written. The edit of school 7 just before is a separate save
                 // and stands.
                 EXPECT_EQ(settings::OkulDeposu(v).yaz({9, "Başka", "Lise", "Ordu", "Ünye", "", ""}, true).tur,
                           core::KayitTuru::Eklenmis);
             };
         },
         [](db::Database& b) {
             b.execute("INSERT INTO Okul (Okul_No, Okul_Adi, Okul_Turu, Okul_Il, Okul_Ilce) "
                       "VALUES (9, 'Arkadan', 'Lise', 'Ordu', 'Fatsa')",
                       {}, db::FailOnError);
         },
         [](db::Database& v) {
             EXPECT_EQ(Metin(v, "SELECT Okul_Adi FROM Okul WHERE Okul_No = 9"), "Arkadan");
             EXPECT_EQ(Metin(v, "SELECT Okul_Adi FROM Okul WHERE Okul_No = 7"), "Fen Lisesi");
         }},
        {"rooms of a floor", yil,
         [](db::Database& v) {
             rooms::OdaTanimlama t(v);
             // The fourth argument is the room's number before the edit, empty for a new room. The
             // last one carries the room's values, here none.
             ASSERT_TRUE(t.OdaKaydet("A", "1", "3", "", nullptr).kaydedildi);
         },
         [](db::Database& v) -> std::function<void()> {
             const auto odalar = rooms::OdaTanimlama(v).Odalar("A", "1");
             EXPECT_EQ(odalar.size(), 1u);
             return [&v] {
                 rooms::OdaTanimlama t(v);
                 rooms::OdaDegerleri d;
                 d.yatak = 6;
                 // The same old and new number means an edit in place. The next call passes 5 as
                 // new and 3 as old, which is a rename.
                 EXPECT_TRUE(testsupport::Bildirim(t.OdaKaydet("A", "1", "3", "3", &d), true,
                                                   core::KayitTuru::Kaydedildi, nullptr));
                 // Renaming onto the room stored meanwhile is refused, not merged.
                 EXPECT_TRUE(testsupport::Bildirim(t.OdaKaydet("A", "1", "5", "3", &d), false,
                                                   core::KayitTuru::Eklenmis, "5 nolu oda"));
             };
         },
         [](db::Database& b) {
             b.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Yatak_Sayisi, ODA_Turu) "
                       "VALUES ('A', '1', '5', 2, 'Y')",
                       {}, db::FailOnError);
         },
         [](db::Database& v) {
             // The refused rename carried 6 beds, so a 2 in room 5 shows it was not written over,
             // and a 6 in room 3 shows that the room kept both its number and the earlier edit.
             EXPECT_EQ(Sayi(v, "SELECT ODA_Yatak_Sayisi FROM Oda WHERE ODA_Oda_No = '5'"), 2);
             EXPECT_EQ(Sayi(v, "SELECT ODA_Yatak_Sayisi FROM Oda WHERE ODA_Oda_No = '3'"), 6);
         }},
        {"institutions", sabit,
         [](db::Database&) {
             // The table is created first, since both the save after it and the second handle's
             // INSERT write into it.
             auto s = Kullanicilar();
             s.kurumlarTablosunuOlustur();
             s.kurumlariKaydet({{1, "Merkez"}});
         },
         [](db::Database&) -> std::function<void()> {
             auto okunan = Kullanicilar().kurumlar();
             return [okunan]() mutable {
                 okunan[0].Kurum_Adi = "Merkez Pansiyon";
                 // The screen adds code 3 while code 2 is stored behind its back, so the codes do
                 // not collide: this row is about keeping a code the list never held.
                 okunan.append({3, "Yeni"});
                 EXPECT_TRUE(Kullanicilar().kurumlariKaydet(okunan).bildirim.kaydedildi);
             };
         },
         [](db::Database& b) {
             b.execute("INSERT INTO Kurumlar (Kurum_Kodu, Kurum_Adi) VALUES (2, 'Arkadan')", {}, db::FailOnError);
         },
         [](db::Database&) {
             QStringList k;
             for (const auto& x : Kullanicilar().kurumlar())
                 k << QString::number(x.Kurum_Kodu) + x.Kurum_Adi;
             EXPECT_EQ(k, (QStringList{"1Merkez Pansiyon", "2Arkadan", "3Yeni"}));
         }},
    };
    // The first handle stays open across the whole sequence. The second is opened on the same path
    // only after the reading, and closed before the save, so what it wrote is stored by the time
    // the save runs.
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        db::Database v = d.dosya();
        d.hazirla(v);
        const std::function<void()> kaydet = d.oku(v);
        {
            db::Database ikinci = db::Database::open(v.path());
            d.arkadan(ikinci);
            ikinci.close();
        }
        kaydet();
        d.kontrol(v);
    }
}

// The helper itself: only keys read and no longer shown are deleted; a shown
// row overwrites its key's row and leaves columns it does not name alone.
TEST_F(KayitDosyasi, LoadedKeysDeleteOnlyWhatWasReadAndNoLongerShown)
{
    // Tries core::YuklenenAnahtarlar without a store around it, using the school table with one
    // key column.
    db::Database v = core::YilVeritabaniAc();
    for (const auto& [no, ad] : {std::pair{1, "Bir"}, std::pair{2, "İki"}, std::pair{3, "Üç"}})
        v.execute("INSERT INTO Okul (Okul_No, Okul_Adi, Okul_Il) VALUES (?, ?, 'Samsun')", {no, ad}, db::FailOnError);
    // Only keys passed to ekle count as read. School 3 is stored but left out, which makes it the
    // row of another program.
    core::YuklenenAnahtarlar okunan("Okul", {"Okul_No"});
    okunan.ekle({1});
    okunan.ekle({2});
    okunan.ekle({2.0});   // the same key once
    EXPECT_EQ(okunan.anahtarlar().size(), 1 + 1);
    // The shown rows are keys 2 and 4. Key 1 was read and is not shown, so it goes; 2 gets its new
    // name; 3 was never read and stays; 4 is not stored yet and is inserted.
    okunan.kaydet(v, {"Okul_Adi"}, {{{2}, {"İKİ"}}, {{4}, {"Dört"}}});
    QStringList s;
    for (db::Recordset rs = v.query("SELECT Okul_No, Okul_Adi, Okul_Il FROM Okul ORDER BY Okul_No"); !rs.eof();
         rs.moveNext())
        s << rs.fields(0).asString() + rs.fields(1).asString().trimmed() + "/" + rs.fields(2).asString().trimmed();
    // The part after the slash is a column the save did not name: it survives for 2 and 3, and is
    // empty for 4 because the insert gave no value for it.
    EXPECT_EQ(s, (QStringList{"2İKİ/Samsun", "3Üç/Samsun", "4Dört/"}));

    // Keys are equal in spite of a trailing blank, letter case or an integer against a
    // floating-point number. A null and an empty string are different keys, and so are keys with
    // different numbers of parts.
    EXPECT_TRUE(core::AyniAnahtar({"ali ", 1}, {"ALİ", 1.0}));
    EXPECT_FALSE(core::AyniAnahtar({"ali"}, {"ALI"}));   // dotted and dotless i differ
    EXPECT_FALSE(core::AyniAnahtar({db::Value()}, {""}));
    EXPECT_FALSE(core::AyniAnahtar({1}, {1, 2}));
}

// Several programs on a fresh data root whose first-user "Tamam" is pressed
// at the same moment: real processes, released together, each hashing its
// password and storing its user. Exactly one first user is stored; every
// other program is refused and stores nothing.
TEST_F(KayitDosyasi, FirstUserOfProgramsStartedTogetherIsStoredOnce)
{
    // Sets the precondition that no user is stored. The check also uses the database in the
    // parent, which is why the connections are closed on the next line before forking.
    ASSERT_FALSE(Kullanicilar().kullaniciVarmi());
    db::Engine::closeAll();   // no inherited connection in the children
    constexpr int kProgramlar = 4;
    // The pipe is the starting signal: each child blocks in read until the parent has forked all
    // of them, so their attempts fall as close together as possible.
    int baslat[2];
    ASSERT_EQ(::pipe(baslat), 0);
    QList<pid_t> cocuklar;
    for (int i = 0; i < kProgramlar; ++i) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child closes its copy of the write end, so it waits only for a byte. It always
        // leaves through _exit, which runs no destructors or exit handlers: the fixture's objects
        // belong to the parent, and the child must not go on into the rest of the test.
        if (pid == 0) {
            ::close(baslat[1]);
            char c;
            if (::read(baslat[0], &c, 1) != 1)
                ::_exit(3);
            // Exit codes carry the result to the parent: 0 stored, 1 refused because a user
            // exists, 2 an error, 3 no start byte received, 4 an exception.
            int kod = 2;
            try {
                auto store = Kullanicilar();
                // Every child uses a different name, so a refusal cannot come from a clash of
                // names but only from the rule that a first user is stored when there is none.
                switch (app::ilkKullaniciOlustur(store, QStringLiteral("Yönetici%1").arg(i), QStringLiteral("şifre"))) {
                case app::IlkKullaniciSonucu::Kaydedildi: kod = 0; break;
                case app::IlkKullaniciSonucu::KullaniciVar: kod = 1; break;
                case app::IlkKullaniciSonucu::Hata: kod = 2; break;
                }
            } catch (...) {
                // An exception must not leave this block, or the child would unwind into the test
                // runner and carry on as a second copy of it.
                kod = 4;
            }
            ::_exit(kod);
        }
        cocuklar << pid;
    }
    ::close(baslat[0]);
    // One byte per child, since each reads exactly one. The literal has to hold at least
    // kProgramlar characters, so both change together.
    ASSERT_EQ(::write(baslat[1], "xxxx", kProgramlar), kProgramlar);
    ::close(baslat[1]);
    int kaydeden = 0, reddedilen = 0;
    for (pid_t pid : cocuklar) {
        int durum = 0;
        // Each child is waited for by its pid, so none is left behind. WEXITSTATUS has a meaning
        // only after WIFEXITED has confirmed a normal exit.
        ASSERT_EQ(::waitpid(pid, &durum, 0), pid);
        ASSERT_TRUE(WIFEXITED(durum));
        const int kod = WEXITSTATUS(durum);
        EXPECT_TRUE(kod == 0 || kod == 1) << "exit code " << kod;
        // The comparisons add 1 or 0. With four programs the sums must come to 1 stored and 3
        // refused.
        kaydeden += kod == 0;
        reddedilen += kod == 1;
    }
    EXPECT_EQ(kaydeden, 1);
    EXPECT_EQ(reddedilen, kProgramlar - 1);
    const auto kullanicilar = Kullanicilar().kullanicilar();
    // Stops here if the count is wrong, because first() below needs an element.
    ASSERT_EQ(kullanicilar.size(), 1);
    // Which child wins is open, but all use the same password, so the check holds for any of them.
    EXPECT_TRUE(app::verifyPassword(kullanicilar.first().sifreOzeti, QStringLiteral("şifre")));
    // The winner's rights rows must be complete. Comparing with the row count of a made-up user
    // avoids fixing a number here.
    EXPECT_EQ(Kullanicilar().kullaniciSatirlari(kullanicilar.first().ad).size(),
              app::firstUserRows(QStringLiteral("x"), QStringLiteral("h")).size());
}

// Two programs on one data root edit one record: every store a screen loads
// a record from and saves it back through. Between the screen's load and its
// save a second handle changes one field the screen also changes, and one it
// does not touch. The save asks once, naming the field with both values and
// "Hayır" preselected; "Hayır" keeps the stored value and still writes the
// screen's other edit, "Evet" writes the screen's value; the untouched field
// keeps the other program's value either way.

namespace {

// Turns a run number into a school year of its own: 1 gives "2031-2032" and 2 gives "2032-2033",
// well away from the 2024-2025 of the session.
QString Yil(int n)
{
    return QStringLiteral("%1-%2").arg(2030 + n).arg(2031 + n);
}

using Kaydet = std::function<void(const core::DegisiklikSorucu&)>;

// One store. `n` makes each run's record its own.
struct KayitDurumu {
    const char* ad;
    std::function<db::Database()> dosya;
    // All runs work on the same two files, so every key made here must be derived from n, or a run
    // would meet the record an earlier one left.
    std::function<void(db::Database&, int n)> hazirla;
    // Reads as the screen does and hands back the screen's edit and save,
    // which asks through the asker it is given.
    std::function<Kaydet(db::Database&, int n)> oku;
    std::function<void(db::Database&, int n)> arkadan;   // through the second handle
    const char* soruda;                                    // the question's line of the field both changed
    // (the field both changed, the screen's other edit, the field only the other program changed)
    std::function<QStringList(db::Database&, int n)> kayitli;
    // What kayitli must return after each answer. The two lists differ only in their first entry,
    // the field both sides changed; the other two entries are the same whatever is answered.
    QStringList evetIle, hayirIle;
};

}  // namespace

// Runs each store twice, once per answer, and then repeats the edit after a new reading to show
// that the question comes from a stale load and not from the edit itself.
TEST_F(KayitDosyasi, ValueStoredSinceTheLoadIsAskedAboutAndNoKeepsIt)
{
    auto yil = [] { return core::YilVeritabaniAc(); };
    auto sabit = [] { return core::SabitVeritabaniAc(); };
    const KayitDurumu durumlar[] = {
        {"schools", yil,
         [](db::Database& v, int n) {
             settings::OkulDeposu(v).yaz({n, "Anadolu Lisesi", "Lise", "Samsun", "Atakum", "", ""}, true);
         },
         [](db::Database& v, int n) -> Kaydet {
             // The loaded values are filled by the reading and compared at the save. They sit in a
             // shared_ptr because they must outlive this function, and std::function requires what
             // it holds to be copyable.
             auto y = std::make_shared<core::YuklenenDegerler>(settings::OkulDeposu::yuklenenOkullar());
             settings::Okul o = *settings::OkulDeposu(v).okul(n, y.get());
             return [&v, o, y](const core::DegisiklikSorucu& sor) mutable {
                 // The name collides with the second handle's change, while the province is the
                 // screen's own edit. The district is changed only by the other side, so the save
                 // must not write back the old one still held in o.
                 o.Okul_Adi = "Fen Lisesi";
                 o.Okul_Il = "Ordu";
                 EXPECT_TRUE(settings::OkulDeposu(v).yaz(o, false, y.get(), sor).kaydedildi);
             };
         },
         [](db::Database& b, int n) {
             b.execute("UPDATE Okul SET Okul_Adi = 'Arkadan Lisesi', Okul_Ilce = 'Bafra' WHERE Okul_No = ?", {n},
                       db::FailOnError);
         },
         "Okul Adı: kayıtlı \"Arkadan Lisesi\", ekrandaki \"Fen Lisesi\"",
         [](db::Database& v, int n) {
             return QStringList{Metin(v, "SELECT Okul_Adi FROM Okul WHERE Okul_No = ?", {n}),
                                Metin(v, "SELECT Okul_Il FROM Okul WHERE Okul_No = ?", {n}),
                                Metin(v, "SELECT Okul_Ilce FROM Okul WHERE Okul_No = ?", {n})};
         },
         {"Fen Lisesi", "Ordu", "Bafra"}, {"Arkadan Lisesi", "Ordu", "Bafra"}},
        {"settings of a year", sabit,
         [](db::Database& v, int n) {
             settings::YilAyarlari a;
             a.Sb_Yil = Yil(n);
             a.Sb_OkulIsim = "Kurum";
             a.Sb_Sehir = "Samsun";
             QList<settings::EtutSaati> e;
             settings::SabitBilgilerDeposu(v).kaydet(a, e);
         },
         [](db::Database& v, int n) -> Kaydet {
             auto y = std::make_shared<core::YuklenenDegerler>(settings::SabitBilgilerDeposu::yuklenenYil());
             settings::YilAyarlari a = *settings::SabitBilgilerDeposu(v).oku(Yil(n), y.get());
             return [&v, a, y](const core::DegisiklikSorucu& sor) mutable {
                 a.Sb_OkulIsim = "Yeni Kurum";
                 a.Sb_Ilce = "Atakum";
                 QList<settings::EtutSaati> e;
                 // The list of periods is empty and was not loaded, so no loaded values are passed
                 // for it; only the year's own fields are compared.
                 settings::SabitBilgilerDeposu(v).kaydet(a, e, y.get(), nullptr, sor);
             };
         },
         [](db::Database& b, int n) {
             b.execute("UPDATE SabitBilgiler SET Sb_OkulIsim = 'Arkadan', Sb_Sehir = 'Ordu' WHERE Sb_Yil = ?",
                       {Yil(n)}, db::FailOnError);
         },
         "Kurum İsmi: kayıtlı \"Arkadan\", ekrandaki \"Yeni Kurum\"",
         [](db::Database& v, int n) {
             const QString w = QStringLiteral(" FROM SabitBilgiler WHERE Sb_Yil = ?");
             return QStringList{Metin(v, "SELECT Sb_OkulIsim" + w, {Yil(n)}), Metin(v, "SELECT Sb_Ilce" + w, {Yil(n)}),
                                Metin(v, "SELECT Sb_Sehir" + w, {Yil(n)})};
         },
         {"Yeni Kurum", "Atakum", "Ordu"}, {"Arkadan", "Atakum", "Ordu"}},
        {"study-hall periods of a year", sabit,
         [](db::Database& v, int n) {
             settings::YilAyarlari a;
             a.Sb_Yil = Yil(n);
             a.Sb_OkulIsim = "Kurum";
             // Saved in this order they get ids 1 and 2, which the UPDATE statements and the
             // checks below name directly.
             QList<settings::EtutSaati> e{{0, "1. Etüt", "19:00"}, {0, "2. Etüt", "20:00"}};
             settings::SabitBilgilerDeposu(v).kaydet(a, e);
         },
         [](db::Database& v, int n) -> Kaydet {
             auto y = std::make_shared<core::YuklenenDegerler>(settings::SabitBilgilerDeposu::yuklenenYil());
             // The year and its periods are tracked separately, because one save writes both and
             // each reading fills only its own set.
             auto ye = std::make_shared<core::YuklenenDegerler>(settings::SabitBilgilerDeposu::yuklenenEtutler());
             settings::SabitBilgilerDeposu depo(v);
             settings::YilAyarlari a = *depo.oku(Yil(n), y.get());
             QList<settings::EtutSaati> e = depo.etutSaatleri(Yil(n), ye.get());
             return [&v, a, e, y, ye](const core::DegisiklikSorucu& sor) mutable {
                 e[0].saat = "19:30";
                 // The second handle changes the time of this same period. Title and time are in
                 // one row, so the check at the end proves that the save compares fields and not
                 // whole rows.
                 e[1].baslik = "İkinci Etüt";
                 settings::SabitBilgilerDeposu(v).kaydet(a, e, y.get(), ye.get(), sor);
             };
         },
         [](db::Database& b, int n) {
             b.execute("UPDATE ETUTSAAT SET ETUT_SAAT = '19:15' WHERE ETUT_YIL = ? AND ETUT_ID = 1", {Yil(n)},
                       db::FailOnError);
             b.execute("UPDATE ETUTSAAT SET ETUT_SAAT = '20:45' WHERE ETUT_YIL = ? AND ETUT_ID = 2", {Yil(n)},
                       db::FailOnError);
         },
         "Etüt 1 Saati: kayıtlı \"19:15\", ekrandaki \"19:30\"",
         [](db::Database& v, int n) {
             const QString w = QStringLiteral(" FROM ETUTSAAT WHERE ETUT_YIL = ? AND ETUT_ID = ?");
             return QStringList{Metin(v, "SELECT ETUT_SAAT" + w, {Yil(n), 1}),
                                Metin(v, "SELECT ETUT_BASLIK" + w, {Yil(n), 2}),
                                Metin(v, "SELECT ETUT_SAAT" + w, {Yil(n), 2})};
         },
         {"19:30", "İkinci Etüt", "20:45"}, {"19:15", "İkinci Etüt", "20:45"}},
        {"staff", yil,
         [](db::Database& v, int n) {
             // Both staff runs use duty place 1 in the same file, so the second run finds it
             // already there and must not add it again.
             if (!duty::GorevYeriVar(v, 1)) {
                 ASSERT_TRUE(duty::GorevYeriYaz(v, {1, "Kapı", "A", "1", "1"}).kaydedildi);
             }
             duty::GorevliKaydi k;
             k.sicilNo = n;
             k.adi = "Ali";
             k.soyadi = "Kaya";
             k.gorevYeri = 1;
             k.il = "Samsun";
             k.ilce = "Atakum";
             ASSERT_TRUE(duty::GorevliYaz(v, k).bildirim.kaydedildi);
         },
         [](db::Database& v, int n) -> Kaydet {
             auto y = std::make_shared<core::YuklenenDegerler>(duty::YuklenenGorevli());
             duty::GorevliKaydi k = *duty::GorevliOku(v, n, y.get());
             return [&v, k, y](const core::DegisiklikSorucu& sor) mutable {
                 k.adi = "Veli";
                 k.il = "Ordu";
                 EXPECT_TRUE(duty::GorevliYaz(v, k, y.get(), sor).bildirim.kaydedildi);
             };
         },
         [](db::Database& b, int n) {
             b.execute("UPDATE Gorevli SET G_Adi = 'Arkadan', G_Ilce = 'Bafra' WHERE G_Sicil_No = ?", {n},
                       db::FailOnError);
         },
         "Görevli Adı: kayıtlı \"Arkadan\", ekrandaki \"Veli\"",
         [](db::Database& v, int n) {
             const QString w = QStringLiteral(" FROM Gorevli WHERE G_Sicil_No = ?");
             return QStringList{Metin(v, "SELECT G_Adi" + w, {n}), Metin(v, "SELECT G_IL" + w, {n}),
                                Metin(v, "SELECT G_Ilce" + w, {n})};
         },
         {"Veli", "Ordu", "Bafra"}, {"Arkadan", "Ordu", "Bafra"}},
        {"duty places", yil,
         [](db::Database& v, int n) { ASSERT_TRUE(duty::GorevYeriYaz(v, {10 + n, "Kapı", "A", "1", "3"}).kaydedildi); },
         [](db::Database& v, int n) -> Kaydet {
             auto y = std::make_shared<core::YuklenenDegerler>(duty::YuklenenGorevYerleri());
             duty::GorevYeri yer;
             // The screen loads the whole list, so y takes in every place stored; the run then
             // picks out the one it made.
             for (const duty::GorevYeri& g : duty::GorevYerleriOku(v, y.get()))
                 if (g.no == 10 + n)
                     yer = g;
             return [&v, yer, y](const core::DegisiklikSorucu& sor) mutable {
                 yer.adi = "Bahçe";
                 yer.kat = "2";
                 EXPECT_TRUE(duty::GorevYeriYaz(v, yer, y.get(), sor).kaydedildi);
             };
         },
         [](db::Database& b, int n) {
             b.execute("UPDATE GorevYeri SET GY_Adi = 'Arkadan', GY_Oda_No = '5' WHERE GY_No = ?", {10 + n},
                       db::FailOnError);
         },
         "Görev Yeri Adı: kayıtlı \"Arkadan\", ekrandaki \"Bahçe\"",
         [](db::Database& v, int n) {
             const QString w = QStringLiteral(" FROM GorevYeri WHERE GY_No = ?");
             return QStringList{Metin(v, "SELECT GY_Adi" + w, {10 + n}), Metin(v, "SELECT GY_Kat_No" + w, {10 + n}),
                                Metin(v, "SELECT GY_Oda_No" + w, {10 + n})};
         },
         {"Bahçe", "2", "5"}, {"Arkadan", "2", "5"}},
        {"rooms", yil,
         [](db::Database& v, int n) {
             rooms::OdaDegerleri d;
             d.yatak = 2;
             d.dolap = 2;
             ASSERT_TRUE(rooms::OdaTanimlama(v).OdaKaydet("A", "1", QString::number(n), "", &d).kaydedildi);
         },
         [](db::Database& v, int n) -> Kaydet {
             // No separate loaded values are passed for rooms: the object that listed them is kept
             // and also makes the save. A new OdaTanimlama in the returned function would not have
             // done the reading the save has to compare with.
             auto t = std::make_shared<rooms::OdaTanimlama>(v);
             auto odalar = t->Odalar("A", "1");
             // Both runs put their room on the same floor, so the second run's list also holds the
             // first run's room. Only the run's own room may be edited.
             std::erase_if(odalar, [n](const rooms::OdaSatiri& s) { return s.odaNo != QString::number(n); });
             EXPECT_EQ(odalar.size(), 1u);
             return [t, odalar](const core::DegisiklikSorucu& sor) {
                 for (const rooms::OdaSatiri& s : odalar) {
                     rooms::OdaDegerleri d;
                     d.yatak = 6;
                     // Handed back as it was read, 2. The second handle stores 3 meanwhile, and 3
                     // must remain, because a value equal to the loaded one is no edit of the
                     // screen.
                     d.dolap = s.dolap;
                     d.m2 = 12.5;
                     d.turKodu = s.turKodu;
                     d.aciklama = s.aciklama;
                     EXPECT_TRUE(t->OdaKaydet("A", "1", s.odaNo, s.odaNo, &d, sor).kaydedildi);
                 }
             };
         },
         [](db::Database& b, int n) {
             b.execute("UPDATE Oda SET ODA_Yatak_Sayisi = 4, ODA_DolapSayisi = 3 WHERE ODA_Oda_No = ?",
                       {QString::number(n)}, db::FailOnError);
         },
         "Yatak Sayısı: kayıtlı \"4\", ekrandaki \"6\"",
         [](db::Database& v, int n) {
             const QString w = QStringLiteral(" FROM Oda WHERE ODA_Oda_No = ?");
             const QString oda = QString::number(n);
             return QStringList{Metin(v, "SELECT ODA_Yatak_Sayisi" + w, {oda}), Metin(v, "SELECT ODA_M2" + w, {oda}),
                                Metin(v, "SELECT ODA_DolapSayisi" + w, {oda})};
         },
         {"6", "12.5", "3"}, {"4", "12.5", "3"}},
        {"users", sabit,
         [](db::Database&, int n) {
             const QString ad = QStringLiteral("kullanici%1").arg(n);
             ASSERT_TRUE(Kullanicilar().kullaniciKaydet("", ad, Haklar(ad, "h1", true)));
         },
         [](db::Database&, int n) -> Kaydet {
             const QString ad = QStringLiteral("kullanici%1").arg(n);
             // Here the rows read are themselves the loaded state: a copy is edited and the
             // original goes to the save for comparison.
             const auto okunan = Kullanicilar().kullaniciSatirlari(ad);
             return [ad, okunan](const core::DegisiklikSorucu& sor) {
                 // The grid shows the rights read; the user takes one away
                 // and gives a new password.
                 auto satirlar = okunan;
                 for (app::KullaniciSatiri& s : satirlar) {
                     // The hash is repeated in every rights row of a user, so a new password has
                     // to be set in all of them.
                     s.Usr_KullaniciSifre = "h2";
                     if (s.Usr_ProgramID == "S2")
                         s.Usr_Yazma = false;
                 }
                 EXPECT_TRUE(Kullanicilar().kullaniciyiKaydet(ad, ad, satirlar, &okunan, sor).kaydedildi);
             };
         },
         [](db::Database& b, int n) {
             // All rows of the user get the other hash, so the password is the field both sides
             // changed. The read right of S2 below is changed by this side only.
             b.execute("UPDATE Kullanicilar SET Usr_KullaniciSifre = 'hX' WHERE Usr_KullaniciAdi = ?",
                       {QStringLiteral("kullanici%1").arg(n)}, db::FailOnError);
             b.execute("UPDATE Kullanicilar SET Usr_Okuma = 0 WHERE Usr_KullaniciAdi = ? AND Usr_ProgramID = 'S2'",
                       {QStringLiteral("kullanici%1").arg(n)}, db::FailOnError);
         },
         "Şifre: kayıtlı \"başka bir şifre\", ekrandaki \"bu ekranda verilen şifre\"",
         [](db::Database& v, int n) {
             const db::Params p{QStringLiteral("kullanici%1").arg(n)};
             const QString w = QStringLiteral(" FROM Kullanicilar WHERE Usr_KullaniciAdi = ?");
             // Min and Max side by side show whether all rows agree: "h2/h2" means that the answer
             // was applied to the whole user and left no row with another hash.
             return QStringList{Metin(v, "SELECT Min(Usr_KullaniciSifre)" + w, p) + "/"
                                    + Metin(v, "SELECT Max(Usr_KullaniciSifre)" + w, p),
                                Metin(v, "SELECT Usr_Yazma" + w + " AND Usr_ProgramID = 'S2'", p),
                                Metin(v, "SELECT Usr_Okuma" + w + " AND Usr_ProgramID = 'S2'", p)};
         },
         {"h2/h2", "False", "False"}, {"hX/hX", "False", "False"}},
    };
    // Raised for every store and answer, so the runs of one store never share a record: schools
    // are 1 and 2, settings of a year 3 and 4, and so on up to users 13 and 14.
    int n = 0;
    for (const KayitDurumu& d : durumlar) {
        for (const int cevap : {sys::vbNo, sys::vbYes}) {
            ++n;
            SCOPED_TRACE(std::string(d.ad) + (cevap == sys::vbYes ? " / Evet" : " / Hayır"));
            db::Database v = d.dosya();
            d.hazirla(v, n);
            // Stands in for the program's message boxes during the run. Its count must stay 0,
            // because the question has to go through the asker handed to the save.
            sys::ScriptedPrompter p;
            sys::ScopedPrompter kullan(sys::setPrompter, p);
            const Kaydet kaydet = d.oku(v, n);
            {
                db::Database ikinci = db::Database::open(v.path());
                d.arkadan(ikinci, n);
                ikinci.close();
            }
            // Holds a single answer, since exactly one question is expected.
            testsupport::SiraliSorucu sor({cevap == sys::vbYes});
            kaydet(sor.sorucu());
            EXPECT_EQ(p.count(), 0);
            // Must stop on failure, as first() is used next. One question is allowed per save,
            // however many fields were edited.
            ASSERT_EQ(sor.sorular.size(), 1);
            const QString soru = core::DegisenAlanlarSorusu(sor.sorular.first());
            EXPECT_TRUE(soru.contains(QString::fromUtf8(d.soruda))) << qPrintable(soru);
            // The question on a password describes both sides in words. The hash that was loaded
            // must not turn up in the text.
            EXPECT_FALSE(soru.contains(QStringLiteral("h1"))) << qPrintable(soru);
            EXPECT_EQ(d.kayitli(v, n), cevap == sys::vbYes ? d.evetIle : d.hayirIle);

            // The same edit once the screen read the record anew: what is
            // stored now is what it loaded, so nothing is asked.
            p.clear();
            // After "Hayır" the screen's value is still not stored, so this pass writes it without
            // asking, and the result is evetIle for both answers.
            d.oku(v, n)(testsupport::SorulmamaliSorucu());
            EXPECT_EQ(p.count(), 0);
            EXPECT_EQ(d.kayitli(v, n), d.evetIle);
        }
    }
}

// Fixes the two comparisons behind the question: whether two stored values are the same, and
// whether they look the same on a screen.
TEST(LoadedValues, StoredValuesCompareByKindAndContent)
{
    // Wherever ayni is true, ayniGorunen is too, but not the other way round: null and an empty
    // text differ when stored and look alike. Numbers compare by value, so 4 equals 4.0, and true
    // equals -1. Null against 0 differs in both respects.
    struct Satir {
        db::Value a, b;
        bool ayni, ayniGorunen;
    } satirlar[] = {
        {db::Value(), db::Value(), true, true},
        {db::Value(), QString(), false, true},
        {QStringLiteral("ali"), QStringLiteral("ALİ"), false, false},   // a change of letter case is a change
        // stored with a blank at its end, shown without it: a box cannot tell them apart
        {QStringLiteral("ali"), QStringLiteral("ali "), false, true},
        {4, 4.0, true, true},
        {true, -1, true, true},
        {db::Value(QDate(2026, 3, 1)), db::Value(QDate(2026, 3, 1)), true, true},
        {db::Value(QDate(2026, 3, 1)), db::Value(QDate(2026, 3, 2)), false, false},
        {0, db::Value(), false, false},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(qPrintable(s.a.asString() + u'|' + s.b.asString()));
        EXPECT_EQ(core::AyniKayitliDeger(s.a, s.b), s.ayni);
        // The stored comparison is tried with the sides swapped as well, so it cannot depend on
        // which value was loaded and which is stored.
        EXPECT_EQ(core::AyniKayitliDeger(s.b, s.a), s.ayni);
        EXPECT_EQ(core::AyniGorunen(s.a, s.b), s.ayniGorunen);
    }
}

// Another copy of the program (a separate process on the same file) deletes
// the record a screen loaded, or stores the key a screen is adding, between
// the screen's load and its save. The save never adds the deleted record
// back and never writes over the one the other copy stored: it answers the
// refusal and writes nothing.
namespace {

// Runs SQL on the file through a separate program, so nothing held inside this process can
// influence it. False means it did not start or end in time, crashed, returned a nonzero code or
// printed "HATA".
bool BaskaKopya(const QString& dosya, const QString& sql)
{
    QProcess p;
    // The file path is the first argument and each statement one more. The text is cut at every
    // semicolon followed by a blank, so "DELETE ...; INSERT ..." runs as two statements, and a
    // quoted value must not contain that pair.
    p.start(QStringLiteral(JETSQL_BIN), QStringList{dosya} + sql.split(QStringLiteral("; ")));
    return p.waitForFinished(testsupport::kBaskaSurecBeklemesiMs) && p.exitStatus() == QProcess::NormalExit
        && p.exitCode() == 0
        && !p.readAllStandardOutput().contains("HATA");
}

enum class Sonuc { Kaydedildi, Gitmis, Eklenmis, Baska };

// What a store's notice came to, as the table compares it.
Sonuc SonucTuru(const core::KayitBildirimi& b)
{
    // A completed save counts as Kaydedildi whatever its kind says; the kind is looked at only for
    // a notice that did not save.
    if (b.kaydedildi)
        return Sonuc::Kaydedildi;
    return b.tur == core::KayitTuru::Gitmis     ? Sonuc::Gitmis
           : b.tur == core::KayitTuru::Eklenmis ? Sonuc::Eklenmis
                                                : Sonuc::Baska;
}

// One table row of the test below, run as hazirla, oku, the other copy's statement, the returned
// save, kayitli. beklenen and kalan are checked together, so a refusal that still wrote something
// fails too.
struct GidenGelen {
    const char* ad;
    std::function<db::Database()> dosya;
    std::function<void(db::Database&, int n)> hazirla;
    // Loads as the screen does and hands back the screen's edit and save.
    std::function<std::function<Sonuc()>(db::Database&, int n)> oku;
    std::function<QString(int n)> arkadan;                      // the other copy's statement
    std::function<QString(db::Database&, int n)> kayitli;       // what is stored afterwards
    Sonuc beklenen;
    const char* kalan;                                          // kayitli afterwards
};

}  // namespace

TEST_F(KayitDosyasi, RecordTheOtherCopyDeletedOrAddedIsNeitherBroughtBackNorOverwritten)
{
    auto yil = [] { return core::YilVeritabaniAc(); };
    auto sabit = [] { return core::SabitVeritabaniAc(); };
    const auto okul = [](db::Database& v, int n) {
        settings::OkulDeposu(v).yaz({n, "Anadolu Lisesi", "Lise", "Samsun", "Atakum", "", ""}, true);
    };
    const auto gorevli = [](db::Database& v, int n) {
        if (!duty::GorevYeriVar(v, 1)) {
            ASSERT_TRUE(duty::GorevYeriYaz(v, {1, "Kapı", "A", "1", "1"}).kaydedildi);
        }
        duty::GorevliKaydi k;
        k.sicilNo = n;
        k.adi = "Ali";
        k.gorevYeri = 1;
        ASSERT_TRUE(duty::GorevliYaz(v, k).bildirim.kaydedildi);
    };
    // Serves both the deleted and the added case. If the number is not found, the optional is
    // empty, a blank record is used and y has been through a reading that found nothing, which
    // later marks the save as an addition.
    const auto gorevliOku = [](db::Database& v, int n) -> std::function<Sonuc()> {
        auto y = std::make_shared<core::YuklenenDegerler>(duty::YuklenenGorevli());
        std::optional<duty::GorevliKaydi> o = duty::GorevliOku(v, n, y.get());
        duty::GorevliKaydi k = o.value_or(duty::GorevliKaydi{});
        return [&v, k, y, n]() mutable {
            k.sicilNo = n;
            k.adi = "Can Er";
            k.gorevYeri = 1;
            // The other copy's row has a telephone number. Clearing it here makes an overwrite
            // visible: the check expects "Ayşe/555" with the number still there.
            k.cepTel.clear();
            return SonucTuru(duty::GorevliYaz(v, k, y.get()).bildirim);
        };
    };
    const auto yer = [](db::Database& v, int n) { ASSERT_TRUE(duty::GorevYeriYaz(v, {10 + n, "Kapı", "A", "1", "3"}).kaydedildi); };
    const auto yerOku = [](db::Database& v, int n) -> std::function<Sonuc()> {
        auto y = std::make_shared<core::YuklenenDegerler>(duty::YuklenenGorevYerleri());
        // Built by hand instead of being picked from the list, so the same function works when the
        // place is not stored yet.
        duty::GorevYeri g{10 + n, "Kapı", "A", "1", "3"};
        // The returned list is not needed; the call is made to fill y, which tells the save
        // whether the place existed when the screen read it.
        duty::GorevYerleriOku(v, y.get());
        return [&v, g, y]() mutable {
            g.adi = "Bahçe";
            return SonucTuru(duty::GorevYeriYaz(v, g, y.get()));
        };
    };
    const auto yilOku = [](db::Database& v, int n) -> std::function<Sonuc()> {
        auto y = std::make_shared<core::YuklenenDegerler>(settings::SabitBilgilerDeposu::yuklenenYil());
        auto ye = std::make_shared<core::YuklenenDegerler>(settings::SabitBilgilerDeposu::yuklenenEtutler());
        // For the added case no year is stored, so blank settings are used. They carry no year,
        // which is why Sb_Yil is set on the next line for both cases.
        settings::YilAyarlari a = settings::SabitBilgilerDeposu(v).oku(Yil(n), y.get()).value_or(settings::YilAyarlari{});
        a.Sb_Yil = Yil(n);
        return [&v, a, y, ye]() mutable {
            a.Sb_OkulIsim = "Yeni Kurum";
            QList<settings::EtutSaati> e;
            return SonucTuru(settings::SabitBilgilerDeposu(v).kaydet(a, e, y.get(), ye.get()));
        };
    };
    const auto kullaniciOku = [](db::Database&, int n) -> std::function<Sonuc()> {
        const QString ad = QStringLiteral("kullanici%1").arg(n);
        const auto okunan = Kullanicilar().kullaniciSatirlari(ad);
        return [ad, okunan] {
            // No rows read means that the clerk is adding the user: the old name is empty and no
            // loaded rows are passed. Otherwise the save is an edit of the user under its own
            // name.
            const QString eski = okunan.isEmpty() ? QString() : ad;
            return SonucTuru(Kullanicilar().kullaniciyiKaydet(eski, ad, Haklar(ad, "h2", false),
                                                              okunan.isEmpty() ? nullptr : &okunan, {}));
        };
    };
    // Makes a check out of a count query with one parameter. It fits only tables keyed by n
    // itself; records keyed by 10 + n, a year or a user name write their own.
    const auto sayi = [](const char* sql) {
        return [sql](db::Database& v, int n) { return QString::number(Sayi(v, sql, {n})); };
    };
    const GidenGelen durumlar[] = {
        {"school deleted", yil, okul,
         [](db::Database& v, int n) -> std::function<Sonuc()> {
             auto y = std::make_shared<core::YuklenenDegerler>(settings::OkulDeposu::yuklenenOkullar());
             settings::Okul o = *settings::OkulDeposu(v).okul(n, y.get());
             return [&v, o, y]() mutable {
                 o.Okul_Il = "Ordu";
                 return SonucTuru(settings::OkulDeposu(v).yaz(o, false, y.get()));
             };
         },
         [](int n) { return QStringLiteral("DELETE FROM Okul WHERE Okul_No=%1").arg(n); },
         sayi("SELECT COUNT(*) FROM Okul WHERE Okul_No = ?"), Sonuc::Gitmis, "0"},
        {"school added", yil, [](db::Database&, int) {},
         [](db::Database& v, int n) -> std::function<Sonuc()> {
             // Nothing is loaded for a new school; the true at the end is all that says it is an
             // addition.
             return [&v, n] {
                 return SonucTuru(settings::OkulDeposu(v).yaz({n, "Fen Lisesi", "Lise", "Ordu", "Ünye", "", ""}, true));
             };
         },
         [](int n) { return QStringLiteral("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (%1, 'Arkadan')").arg(n); },
         [](db::Database& v, int n) { return Metin(v, "SELECT Okul_Adi FROM Okul WHERE Okul_No = ?", {n}); },
         Sonuc::Eklenmis, "Arkadan"},
        {"settings of a year deleted", sabit,
         [](db::Database& v, int n) {
             settings::YilAyarlari a;
             a.Sb_Yil = Yil(n);
             a.Sb_OkulIsim = "Kurum";
             QList<settings::EtutSaati> e;
             settings::SabitBilgilerDeposu(v).kaydet(a, e);
         },
         yilOku, [](int n) { return QStringLiteral("DELETE FROM SabitBilgiler WHERE Sb_Yil='%1'").arg(Yil(n)); },
         [](db::Database& v, int n) {
             return QString::number(Sayi(v, "SELECT COUNT(*) FROM SabitBilgiler WHERE Sb_Yil = ?", {Yil(n)}));
         },
         Sonuc::Gitmis, "0"},
        {"settings of a year added", sabit, [](db::Database&, int) {}, yilOku,
         [](int n) {
             return QStringLiteral("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Tamgunmu) VALUES ('%1', 'Arkadan', 0)")
                 .arg(Yil(n));
         },
         [](db::Database& v, int n) {
             return Metin(v, "SELECT Sb_OkulIsim FROM SabitBilgiler WHERE Sb_Yil = ?", {Yil(n)});
         },
         Sonuc::Eklenmis, "Arkadan"},
        {"staff deleted", yil, gorevli, gorevliOku,
         [](int n) { return QStringLiteral("DELETE FROM Gorevli WHERE G_Sicil_No=%1").arg(n); },
         sayi("SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No = ?"), Sonuc::Gitmis, "0"},
        {"staff number typed, not found, stored by the other copy", yil,
         [](db::Database& v, int) {
             if (!duty::GorevYeriVar(v, 1)) {
                 ASSERT_TRUE(duty::GorevYeriYaz(v, {1, "Kapı", "A", "1", "1"}).kaydedildi);
             }
         },
         gorevliOku,
         [](int n) {
             return QStringLiteral("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi, G_Gorevi, G_GorevYeri, G_Cep_Tel) "
                                   "VALUES (%1, 'Ayşe', 'Kaya', 'Belletmen', 1, '555')")
                 .arg(n);
         },
         [](db::Database& v, int n) {
             return Metin(v, "SELECT G_Adi FROM Gorevli WHERE G_Sicil_No = ?", {n}) + "/"
                 + Metin(v, "SELECT G_Cep_Tel FROM Gorevli WHERE G_Sicil_No = ?", {n});
         },
         Sonuc::Eklenmis, "Ayşe/555"},
        {"duty place deleted", yil, yer, yerOku,
         [](int n) { return QStringLiteral("DELETE FROM GorevYeri WHERE GY_No=%1").arg(10 + n); },
         [](db::Database& v, int n) {
             return QString::number(Sayi(v, "SELECT COUNT(*) FROM GorevYeri WHERE GY_No = ?", {10 + n}));
         },
         Sonuc::Gitmis, "0"},
        {"duty place added", yil, [](db::Database&, int) {}, yerOku,
         [](int n) {
             return QStringLiteral("INSERT INTO GorevYeri (GY_No, GY_Adi, GY_Bina_No, GY_Kat_No, GY_Oda_No) "
                                   "VALUES (%1, 'Arkadan', 'B', '2', '7')")
                 .arg(10 + n);
         },
         [](db::Database& v, int n) {
             return Metin(v, "SELECT GY_Adi FROM GorevYeri WHERE GY_No = ?", {10 + n}) + "/"
                 + Metin(v, "SELECT GY_Bina_No FROM GorevYeri WHERE GY_No = ?", {10 + n});
         },
         Sonuc::Eklenmis, "Arkadan/B"},
        {"user deleted, rights rows included", sabit,
         [](db::Database&, int n) {
             const QString ad = QStringLiteral("kullanici%1").arg(n);
             ASSERT_TRUE(Kullanicilar().kullaniciKaydet("", ad, Haklar(ad, "h1", true)));
         },
         kullaniciOku, [](int n) { return QStringLiteral("DELETE FROM Kullanicilar WHERE Usr_KullaniciAdi='kullanici%1'").arg(n); },
         [](db::Database& v, int n) {
             return QString::number(Sayi(v, "SELECT COUNT(*) FROM Kullanicilar WHERE Usr_KullaniciAdi = ?",
                                         {QStringLiteral("kullanici%1").arg(n)}));
         },
         Sonuc::Gitmis, "0"},
        {"user added", sabit, [](db::Database&, int) {}, kullaniciOku,
         [](int n) {
             return QStringLiteral("INSERT INTO Kullanicilar (Usr_KullaniciAdi, Usr_KullaniciSifre, Usr_Program, "
                                   "Usr_ProgramID, Usr_Okuma, Usr_Yazma) VALUES ('kullanici%1', 'hX', 'Program', 'S2', -1, -1)")
                 .arg(n);
         },
         [](db::Database& v, int n) {
             return Metin(v, "SELECT Max(Usr_KullaniciSifre) FROM Kullanicilar WHERE Usr_KullaniciAdi = ?",
                          {QStringLiteral("kullanici%1").arg(n)});
         },
         Sonuc::Eklenmis, "hX"},
    };
    // The first run has n = 101, so the numbers stay apart by row: the first settings row is the
    // third run, 103, and its year is "2133-2134".
    int n = 100;
    for (const GidenGelen& d : durumlar) {
        ++n;
        SCOPED_TRACE(d.ad);
        db::Database v = d.dosya();
        d.hazirla(v, n);
        sys::ScriptedPrompter p;
        sys::ScopedPrompter kullan(sys::setPrompter, p);
        const std::function<Sonuc()> kaydet = d.oku(v, n);
        // If the other process did not make its change, the rest would prove nothing, so the run
        // stops and prints the statement.
        ASSERT_TRUE(BaskaKopya(v.path(), d.arkadan(n))) << qPrintable(d.arkadan(n));
        // Compared as integers, so that a failure prints plain numbers for the enum.
        EXPECT_EQ(int(kaydet()), int(d.beklenen));
        // A refusal is reported through the returned notice; no message box may come from the
        // store itself.
        EXPECT_EQ(p.count(), 0);
        EXPECT_EQ(d.kayitli(v, n), QString::fromUtf8(d.kalan));
    }
}

namespace {

// The institution list read by copy A; copy B, a separate process, changes
// the table before A's save. A writes only the names its clerk changed,
// asks about a name B changed too with no transaction open ("Hayır" keeps
// B's), never adds back an institution B deleted and never writes over
// one B added.
TEST_F(KayitDosyasi, InstitutionNamesAnotherCopyChangedAreAskedAbout)
{
    // Local to this test and hides the Durum of the first table. Each row starts again from the
    // codes 1 "Merkez" and 2 "Doğu".
    struct Durum {
        const char* ad;
        const char* arkadan;
        const char* merkez;     // A's name for code 1 ("" unchanged)
        bool yeniSatir;         // A adds "Kuzey" under the next code
        int cevap;              // -1: no question, 0 "Hayır", 1 "Evet"
        const char* sonra;      // stored afterwards
        // Differs from sonra where B added a code: with B's "Batı" under 3, the table holds 3 and
        // 4 but the list handed back only 4, since A never showed 3. Names B changed on
        // institutions A does show are taken over.
        const char* donen;      // the list handed back
        // A deletion is mentioned only if A had edited that institution. In the row where B
        // deletes the untouched code 2, it simply drops out without a sentence.
        const char* mesaj = ""; // the save's sentence ("" nothing beyond "saved")
    };
    // A question is expected only where both sides gave code 1 different new names. If B stored
    // the very name A typed there is nothing to decide, and a change to code 2, which A left
    // alone, is kept unasked.
    const Durum durumlar[] = {
        {"same name, Hayır", "UPDATE Kurumlar SET Kurum_Adi='Merkez Yurdu' WHERE Kurum_Kodu=1", "Merkez Pansiyon",
         false, 0, "1Merkez Yurdu 2Doğu", "1Merkez Yurdu 2Doğu"},
        {"same name, Evet", "UPDATE Kurumlar SET Kurum_Adi='Merkez Yurdu' WHERE Kurum_Kodu=1", "Merkez Pansiyon",
         false, 1, "1Merkez Pansiyon 2Doğu", "1Merkez Pansiyon 2Doğu"},
        {"another institution", "UPDATE Kurumlar SET Kurum_Adi='Doğu Yurdu' WHERE Kurum_Kodu=2", "Merkez Pansiyon",
         false, -1, "1Merkez Pansiyon 2Doğu Yurdu", "1Merkez Pansiyon 2Doğu Yurdu"},
        {"the same name on both", "UPDATE Kurumlar SET Kurum_Adi='Merkez Pansiyon' WHERE Kurum_Kodu=1",
         "Merkez Pansiyon", false, -1, "1Merkez Pansiyon 2Doğu", "1Merkez Pansiyon 2Doğu"},
        {"deleted: not added back", "DELETE FROM Kurumlar WHERE Kurum_Kodu=1", "Merkez Pansiyon", false, -1, "2Doğu",
         "2Doğu",
         "1 kodlu kurum, ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi."},
        // Made again under its code with its name: another institution,
        // which the list shows from now on.
        {"deleted and made again", "DELETE FROM Kurumlar WHERE Kurum_Kodu=1; "
                                   "INSERT INTO Kurumlar (Kurum_Kodu, Kurum_Adi) VALUES (1, 'Merkez')",
         "Merkez Pansiyon", false, -1, "1Merkez 2Doğu", "1Merkez 2Doğu",
         "1 kodlu kurum, ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi. "
         "Yerine yeniden kaydedilen, başka bir kayıttır; ona yazılmadı."},
        {"deleted, with another change", "DELETE FROM Kurumlar WHERE Kurum_Kodu=1", "Merkez Pansiyon", true, -1,
         "2Doğu 3Kuzey", "2Doğu 3Kuzey",
         "1 kodlu kurum, ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi.\n"
         "Diğer değişiklikler kaydedildi."},
        // The new row goes under the next free code: it is saved, and the
        // sentence says so.
        {"deleted, and the new row's code taken",
         "DELETE FROM Kurumlar WHERE Kurum_Kodu=1; INSERT INTO Kurumlar (Kurum_Kodu, Kurum_Adi) VALUES (3, 'Batı')",
         "Merkez Pansiyon", true, -1, "2Doğu 3Batı 4Kuzey", "2Doğu 4Kuzey",
         "1 kodlu kurum, ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi.\n"
         "Diğer değişiklikler kaydedildi."},
        {"deleted, left as read: not added back", "DELETE FROM Kurumlar WHERE Kurum_Kodu=2", "Merkez Pansiyon", false,
         -1, "1Merkez Pansiyon", "1Merkez Pansiyon"},
        {"added: not written over", "INSERT INTO Kurumlar (Kurum_Kodu, Kurum_Adi) VALUES (3, 'Batı')", "", true, -1,
         "1Merkez 2Doğu 3Batı 4Kuzey", "1Merkez 2Doğu 4Kuzey"},
        {"added under the same name: one institution", "INSERT INTO Kurumlar (Kurum_Kodu, Kurum_Adi) VALUES (3, 'Kuzey')",
         "", true, -1, "1Merkez 2Doğu 3Kuzey", "1Merkez 2Doğu 3Kuzey"},
    };
    const auto metin = [](const QList<app::Kurum>& l) {
        QStringList k;
        for (const app::Kurum& x : l)
            k << QString::number(x.Kurum_Kodu) + x.Kurum_Adi;
        return k.join(u' ');
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto s = Kullanicilar();
        s.kurumlarTablosunuOlustur();
        {
            // The block closes this handle before A reads. The table is emptied first because all
            // rows of this test run on the same file.
            db::Database v = core::SabitVeritabaniAc();
            v.execute("DELETE FROM Kurumlar", {}, db::FailOnError);
            v.execute("INSERT INTO Kurumlar (Kurum_Kodu, Kurum_Adi) VALUES (1, 'Merkez')", {}, db::FailOnError);
            v.execute("INSERT INTO Kurumlar (Kurum_Kodu, Kurum_Adi) VALUES (2, 'Doğu')", {}, db::FailOnError);
        }
        // This list is what A's save later compares with the table, so it has to be read before
        // the other copy runs.
        QList<app::Kurum> okunan = s.kurumlar();
        ASSERT_EQ(okunan.size(), 2);
        if (*d.merkez)
            okunan[0].Kurum_Adi = QString::fromUtf8(d.merkez);
        // Code 3 is the next one after the two read. If B has taken it, the save moves "Kuzey" to
        // 4, unless B stored the same name there, in which case the one row under 3 stands for
        // both.
        if (d.yeniSatir)
            okunan.append({3, QStringLiteral("Kuzey"), true});
        ASSERT_TRUE(BaskaKopya(core::SabitDbYolu(), QString::fromUtf8(d.arkadan)));
        int soruldu = 0;
        // Acts as the clerk: counts the questions, checks that only the name of code 1 is asked
        // about with B's value as the stored one, and answers as the row says.
        const app::KurumKaydi donen = s.kurumlariKaydet(okunan, [&](const QList<core::DegisenAlan>& a) {
            ++soruldu;
            EXPECT_EQ(a.size(), 1);
            EXPECT_TRUE(a.value(0).ad.contains(QStringLiteral("1 kodlu")));
            EXPECT_EQ(a.value(0).kayitli, QStringLiteral("Merkez Yurdu"));
            return d.cevap == 1;
        });
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        EXPECT_EQ(metin(s.kurumlar()), QString::fromUtf8(d.sonra));
        EXPECT_EQ(metin(donen.kurumlar), QString::fromUtf8(d.donen));
        // Still true when an edited institution turned out to be deleted, since the rest of the
        // list was saved; the refusal is carried by the text alone.
        EXPECT_TRUE(donen.bildirim.kaydedildi);
        EXPECT_EQ(donen.bildirim.metin, QString::fromUtf8(d.mesaj));
    }
}

// After a save the list holds each row with the identity of the row it
// wrote (a new one too): copy B deleting one and making it again before
// A's next save makes another institution, which A's clerk never renames.
TEST_F(KayitDosyasi, InstitutionsSavedKeepTheIdentityOfTheRowsWritten)
{
    // Code 1 takes its identity from the reading plus a rename, code 2 from an insert. Each runs
    // alone, as only one of them is made again by B.
    for (const int kod : {1, 2}) {     // 1: read and renamed; 2: added by A
        SCOPED_TRACE(kod);
        auto s = Kullanicilar();
        s.kurumlarTablosunuOlustur();
        {
            db::Database v = core::SabitVeritabaniAc();
            v.execute("DELETE FROM Kurumlar", {}, db::FailOnError);
            v.execute("INSERT INTO Kurumlar (Kurum_Kodu, Kurum_Adi) VALUES (1, 'Merkez')", {}, db::FailOnError);
        }
        app::KurumListesi liste;
        liste.yukle(s.kurumlar());
        liste.setAd(0, QStringLiteral("Merkez Yurdu"));
        // The added entry stands second in the list and gets code 2, so a list position here is
        // the code less one.
        liste.ekle();
        liste.setAd(1, QStringLiteral("Doğu"));
        const app::KurumKaydi ilk = s.kurumlariKaydet(liste.kaydedilecekler(), {});
        // Hands the saved rows back to the list. The next save compares with these, so without
        // this step the new entry would have no stored row to be compared with.
        liste.kaydedildi(ilk.kurumlar);
        ASSERT_EQ(ilk.bildirim.metin, QString());
        // B makes the row again under the same code and the same name. Neither can tell it from
        // the one A saved, so only the row's identity can.
        const QString ad = kod == 1 ? QStringLiteral("Merkez Yurdu") : QStringLiteral("Doğu");
        ASSERT_TRUE(BaskaKopya(core::SabitDbYolu(),
                               QStringLiteral("DELETE FROM Kurumlar WHERE Kurum_Kodu=%1; INSERT INTO Kurumlar "
                                              "(Kurum_Kodu, Kurum_Adi) VALUES (%1, '%2')")
                                   .arg(kod)
                                   .arg(ad)));
        liste.setAd(kod - 1, QStringLiteral("Batı"));
        // The sentence says that A's institution is gone and that the one now under its code is
        // another record.
        EXPECT_EQ(s.kurumlariKaydet(liste.kaydedilecekler(), {}).bildirim.metin, QStringLiteral("%1 kodlu kurum, ekrana getirildikten sonra başka bir yerden silinmiş; "
                                        "geri eklenmedi. Yerine yeniden kaydedilen, başka bir kayıttır; ona yazılmadı.")
                             .arg(kod));
        db::Database v = core::SabitVeritabaniAc();
        // The row B made keeps its name; "Batı" must not have reached it.
        EXPECT_EQ(Metin(v, "SELECT Kurum_Adi FROM Kurumlar WHERE Kurum_Kodu=?", {kod}), ad);
    }
}

}  // namespace
