/*
 * Checks the staff register of the duty program: reading a typed number, packing an address,
 * stepping between people, saving, deleting, listing duties and the quick entry. The database
 * tests put rows into the fixture's year file yil_, call the duty functions, then read the tables
 * back with plain SQL, so a wrong report and a wrong write show up separately. The concurrency
 * tests depend on an order: load a person together with a record of what was loaded, let another
 * copy change the file, then pass that record to the save or delete, which decides from it whether
 * to write, ask or refuse.
 */
#include "duty/Gorevliler.h"

#include "tests/duty/NobetFixture.h"
#include "tests/support/BaskaKopya.h"

#include <gtest/gtest.h>

#include <optional>

namespace dutytest {
namespace {

using duty::GorevliGezinti;

class GorevlilerTest : public NobetFixture {
protected:
    // Turns the search result into one number so that the tables below can state nobody as -1. The
    // people stored by these tests have positive numbers, so -1 can not be mistaken for a find.
    qint64 bulunan(GorevliGezinti g, const QString& kutu)
    {
        const auto k = duty::GorevliBul(yil_, g, kutu);
        return k ? k->sicilNo : -1;
    }
};

// Blanks around the number and leading zeros are accepted, while a blank inside, a sign, a decimal
// mark or a letter refuses the whole text. Eight digits pass and nine do not. Nothing is read up
// to the first bad character: "12a" is refused, not taken as 12.
TEST(SicilNoOku, DigitsOnlyAtMostEight)
{
    const struct {
        const char* metin;
        qint64 beklenen;  // -1: refused
    } durumlar[] = {
        {"12", 12}, {" 12 ", 12}, {"00012", 12}, {"12345678", 12345678}, {"123456789", -1}, {"", -1},
        {"   ", -1}, {"abc", -1}, {"-5", -1}, {"+5", -1}, {"1.5", -1}, {"7,5", -1}, {"1 2", -1}, {"12a", -1},
    };
    for (const auto& d : durumlar) {
        const auto n = duty::SicilNoOku(QString::fromUtf8(d.metin));
        // An accepted sign would be noticed: "-5" would come back as -5, not as the -1 that stands
        // for refused.
        EXPECT_EQ(n.value_or(-1), d.beklenen) << d.metin;
    }
}

// The three address lines are kept as one string of 3 x 30 characters. No separator marks where a
// line ends, only its position, so each line has to be padded to its full width or the following
// ones would shift.
TEST(Adres, ThreeLinesOfThirty)
{
    const QString a = duty::AdresBirlestir(QStringLiteral("A"), QString(), QString());
    EXPECT_EQ(a.size(), 90);
    // One letter and 89 blanks: 29 fill up the first line and 60 are the two empty lines.
    EXPECT_EQ(a, QStringLiteral("A") + QString(89, u' '));
    const QStringList s = duty::AdresBol(a);
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0], QStringLiteral("A") + QString(29, u' '));
    EXPECT_EQ(s[1], QString(30, u' '));
    EXPECT_EQ(s[2], QString(30, u' '));

    // Turkish letters count as one character each; lines keep inner blanks.
    const QString t = duty::AdresBirlestir(QStringLiteral("Çiçek Sk. No 4"), QStringLiteral("  Şişli"),
                                           QStringLiteral("İSTANBUL"));
    // The width is counted in characters, not in UTF-8 bytes. "Çiçek Sk. No 4" has 14 characters
    // and gets 16 blanks, although it takes 16 bytes; padding by bytes would move the start of the
    // second line. The two leading blanks of "  Şişli" belong to the text and stay.
    EXPECT_EQ(duty::AdresBol(t),
              (QStringList{QStringLiteral("Çiçek Sk. No 4").leftJustified(30), QStringLiteral("  Şişli").leftJustified(30),
                           QStringLiteral("İSTANBUL").leftJustified(30)}));
    // A missing or short address (the quick entry's single blank) still
    // gives three whole lines.
    EXPECT_EQ(duty::AdresBol(QString()), (QStringList{QString(30, u' '), QString(30, u' '), QString(30, u' ')}));
    EXPECT_EQ(duty::AdresBol(QStringLiteral(" ")), duty::AdresBol(QString()));
}

// The box holds whatever the user typed, so each step has to cope with a number nobody has, with
// blanks and with text. Stepping past either end finds nobody; it neither stays on the last person
// nor wraps round.
TEST_F(GorevlilerTest, NavigationStepsFromTheBox)
{
    // Stored out of order on purpose: first, last, next and previous must follow the number, not
    // the order in which the rows were added.
    for (qint64 no : {30, 5, 31, 12})
        gorevli(yil_, no, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad"));
    // Baslangic and Bitis ignore the box: with "30" in it the first person is still 5, and with
    // "5" the last is still 31. "0" is a number, so nobody lies below it, whereas an empty box
    // counts as no number and leads to 5.
    const struct {
        GorevliGezinti gezinti;
        const char* kutu;
        qint64 beklenen;  // -1: nobody
    } durumlar[] = {
        {GorevliGezinti::Numara, "12", 12},   {GorevliGezinti::Numara, "13", -1},
        {GorevliGezinti::Numara, "", 5},      {GorevliGezinti::Numara, " 30 ", 30},
        {GorevliGezinti::Baslangic, "30", 5}, {GorevliGezinti::Bitis, "", 31},
        {GorevliGezinti::Bitis, "5", 31},
        // Next: the lowest number above the box, also from a number nobody has.
        {GorevliGezinti::Sonraki, "12", 30},  {GorevliGezinti::Sonraki, "13", 30},
        {GorevliGezinti::Sonraki, "3", 5},    {GorevliGezinti::Sonraki, "30", 31},
        {GorevliGezinti::Sonraki, "31", -1},  {GorevliGezinti::Sonraki, "99", -1},
        // Previous: the highest number below the box.
        {GorevliGezinti::Onceki, "30", 12},   {GorevliGezinti::Onceki, "13", 12},
        {GorevliGezinti::Onceki, "31", 30},   {GorevliGezinti::Onceki, "99", 31},
        {GorevliGezinti::Onceki, "5", -1},    {GorevliGezinti::Onceki, "0", -1},
        // An empty box, or one without a number, starts at the first person.
        {GorevliGezinti::Sonraki, "", 5},     {GorevliGezinti::Onceki, "", 5},
        {GorevliGezinti::Sonraki, "abc", 5},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(bulunan(d.gezinti, QString::fromUtf8(d.kutu)), d.beklenen)
            << int(d.gezinti) << " '" << d.kutu << "'";
}

// With no rows there is no first person either, so the fallback for an empty box has to end in
// nobody too.
TEST_F(GorevlilerTest, NavigationOnAnEmptyRegisterFindsNobody)
{
    for (auto g : {GorevliGezinti::Numara, GorevliGezinti::Baslangic, GorevliGezinti::Bitis, GorevliGezinti::Sonraki,
                   GorevliGezinti::Onceki})
        EXPECT_EQ(bulunan(g, QString()), -1);
}

// The same call adds a person or changes him, depending on whether his number is stored. Both
// saves here pass no loaded values, so there is nothing to compare with and no question to ask.
TEST_F(GorevlilerTest, SaveInsertsThenUpdatesTheNumbersRow)
{
    // Both places must exist before the saves, because GorevliYaz refuses a person whose place is
    // not stored.
    gorevYeri(yil_, 3, QStringLiteral("Nöbetçi Odası"));
    gorevYeri(yil_, 4, QStringLiteral("Öğretmen'in Odası"));
    duty::GorevliKaydi k;
    k.sicilNo = 12;
    k.adi = QStringLiteral("Ayşe ");
    // The apostrophe would end a quoted SQL text early if the name were pasted into the statement;
    // it has to come back unchanged below.
    k.soyadi = QStringLiteral("O'Neil");
    k.gorevi = QStringLiteral("Matematik Öğretmeni");
    k.gorevYeri = 3;
    k.adres = duty::AdresBirlestir(QStringLiteral("A"), QString(), QString());
    k.il = QStringLiteral("İzmir");
    k.email = QStringLiteral("ayse@example.org");
    const core::KayitBildirimi eklendi = duty::GorevliYaz(yil_, k).bildirim;
    EXPECT_TRUE(eklendi.kaydedildi);
    EXPECT_EQ(eklendi.tur, core::KayitTuru::Kaydedildi);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli"), 1);
    // The padding reaches the column: the one letter typed is stored with its 89 blanks, as
    // AdresBol needs it.
    EXPECT_EQ(alan(yil_, "SELECT G_Ev_Adres_1 FROM Gorevli WHERE G_Sicil_No=12").size(), 90);
    // Nothing typed is trimmed.
    EXPECT_EQ(alan(yil_, "SELECT G_Adi FROM Gorevli WHERE G_Sicil_No=12"), QStringLiteral("Ayşe "));

    // Two fields change and the others keep their first values, so the read below shows that the
    // update neither loses nor blanks a field.
    k.gorevYeri = 4;
    k.adi = QStringLiteral("Ayşe");
    const core::KayitBildirimi degisti = duty::GorevliYaz(yil_, k).bildirim;
    EXPECT_TRUE(degisti.kaydedildi);
    EXPECT_EQ(degisti.tur, core::KayitTuru::Kaydedildi);
    // Still one row: the second save found number 12 and did not add a second person under it.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli"), 1);
    const auto okunan = duty::GorevliOku(yil_, 12);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->gorevYeri, 4);
    EXPECT_EQ(okunan->soyadi, QStringLiteral("O'Neil"));
    EXPECT_EQ(okunan->il, QStringLiteral("İzmir"));
    EXPECT_EQ(okunan->adres, k.adres);
}

// The place is checked before anything is written, for a new person as well as for a stored one.
TEST_F(GorevlilerTest, SaveWithoutAStoredPlaceWritesNothing)
{
    gorevYeri(yil_, 3, QStringLiteral("Bahçe"));
    gorevli(yil_, 12, QStringLiteral("Ali"), QStringLiteral("Kaya"), QString(), 3);
    // Only place 3 is stored, so 0 and 7 both fail the check. Each is tried with number 40, which
    // would be added, and with number 12, which would be changed: four refusals in all.
    for (qint64 yer : {0, 7}) {
        duty::GorevliKaydi yeni;
        yeni.sicilNo = 40;
        yeni.adi = QStringLiteral("Veli");
        yeni.gorevYeri = yer;
        // Read without a check because row 12 was stored above and no refused save may remove it.
        duty::GorevliKaydi degisen = *duty::GorevliOku(yil_, 12);
        degisen.adi = QStringLiteral("Değişti");
        degisen.gorevYeri = yer;
        for (const duty::GorevliKaydi& k : {yeni, degisen}) {
            // The program's own refusal, in its words: nothing compared.
            const core::KayitBildirimi b = duty::GorevliYaz(yil_, k).bildirim;
            EXPECT_FALSE(b.kaydedildi) << yer;
            EXPECT_EQ(b.tur, core::KayitTuru::Reddedildi) << yer;
            EXPECT_EQ(b.metin, duty::kYerKayitliDegilMetni) << yer;
        }
    }
    // A count of 1 shows that number 40 was not added; the name below shows that row 12 was not
    // changed.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli"), 1);
    EXPECT_EQ(alan(yil_, "SELECT G_Adi FROM Gorevli WHERE G_Sicil_No=12"), QStringLiteral("Ali"));
}

// Staff and students share the duty table and their numbers can coincide, so the number alone does
// not tell whose duty a row is. The kind in GR_Turu, 'G' for staff and 'O' for a student, has to
// be part of the deletion's condition.
TEST_F(GorevlilerTest, DeleteTakesTheStaffDutiesAndKeepsAStudentsUnderTheSameNumber)
{
    gorevli(yil_, 12, QStringLiteral("Ali"), QStringLiteral("Kaya"));
    gorevli(yil_, 13, QStringLiteral("Can"), QStringLiteral("Ak"));
    const QDate d(2026, 10, 5);
    nobet(yil_, d, QStringLiteral("G"), 1, 12, 1, 8);
    nobet(yil_, d.addDays(1), QStringLiteral("G"), 2, 12, 2, 4);
    nobet(yil_, d, QStringLiteral("O"), 1, 12);   // a student whose boarding number is 12
    // Same day, slot and kind as the first duty of 12, so a deletion that went by these without
    // the number would take this one as well.
    nobet(yil_, d, QStringLiteral("G"), 1, 13, 1, 8);

    // No loaded duties are passed here, so the deletion takes each staff duty stored under the
    // number.
    const duty::GorevliSilmeSonucu silinen = duty::GorevliSil(yil_, 12);
    EXPECT_EQ(silinen.nobet, 2);
    EXPECT_TRUE(silinen.bildirim.kaydedildi);
    EXPECT_EQ(silinen.bildirim.metin, "12 sicil numaralı görevli ve 2 nöbeti silindi.");
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=12"), 0);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli"), 1);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=12 AND GR_Turu='G'"), 0);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=12 AND GR_Turu='O'"), 1);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=13"), 1);
    // A number nobody has removes nothing, and never tells a deletion.
    const duty::GorevliSilmeSonucu kimse = duty::GorevliSil(yil_, 99);
    EXPECT_EQ(kimse.nobet, 0);
    EXPECT_EQ(kimse.bildirim.tur, core::KayitTuru::Degismedi);
    EXPECT_EQ(kimse.bildirim.metin.toStdString(), "");
    // Left are the student's duty under number 12 and the one of person 13.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet"), 2);
}

// Another copy of the program (a second process, its file opened before the
// clerk loads the person) gives him a staff duty or takes one away while the
// clerk deletes him. The deletion removes only the duties loaded with him,
// and says how many went. A duty given since is none the clerk saw: the
// deletion is refused whole, found before the question or, given while the
// question is up, inside the write; "Hayır" on the question keeps him and
// every duty of his.
TEST_F(GorevlilerTest, DeleteRemovesOnlyTheDutiesLoadedWithThePerson)
{
    // Steps of the other copy. They travel to it as plain ints and are cast back there.
    enum Ne { Yok, Ver, Al, GorevDegistir };
    // Two staff duties are stored and loaded in each case. Taking one away leaves 2 - 1 = 1 to
    // remove, and that deletion succeeds. Giving one makes 2 + 1 = 3, and the refusal keeps all
    // three together with the person. In the fourth case the changed job brings up the question,
    // the duty is given during it, and even the answer "Evet" does not get the deletion through.
    const struct {
        const char* ad;
        Ne once;            // the other copy's step after the load, before the delete
        Ne soruda;          // ... while the question is up (asked only when the person changed)
        bool evet;          // the answer to the question
        core::KayitTuru tur;
        int nobet;          // duties the deletion removed
        int eklenen;        // duties it found given since the load
        int kalanKisi, kalanNobet;  // his row and staff duties stored afterwards
    } durumlar[] = {
        {"nothing else happened", Yok, Yok, true, core::KayitTuru::Kaydedildi, 2, 0, 0, 0},
        {"one of his duties taken meanwhile", Al, Yok, true, core::KayitTuru::Kaydedildi, 1, 0, 0, 0},
        {"a duty given after the load", Ver, Yok, true, core::KayitTuru::KosulBozuk, 0, 1, 1, 3},
        {"a duty given while the question is up", GorevDegistir, Ver, true, core::KayitTuru::KosulBozuk, 0, 1, 1, 3},
        {"changed by another, Hayır", GorevDegistir, Yok, false, core::KayitTuru::Degismedi, 0, 0, 1, 2},
    };
    const QDate d(2026, 10, 5);
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        // Each case starts from empty tables, since the counts below are totals and a refused case
        // leaves its rows behind. A table name can not be bound as a parameter, so it is joined
        // into the text from this fixed list.
        for (const char* tablo : {"Gorevli", "Nobet"})
            yil_.execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(tablo), {}, db::FailOnError);
        gorevli(yil_, 12, QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Fizik"));
        nobet(yil_, d, QStringLiteral("G"), 1, 12, 1, 8);
        nobet(yil_, d.addDays(1), QStringLiteral("G"), 2, 12, 2, 4);
        nobet(yil_, d, QStringLiteral("O"), 1, 12);   // a student whose boarding number is 12

        const QString yol = yil_.path();
        // Empty until the second function below opens the file. The steps use it without a check,
        // so the opening has to come first.
        std::optional<db::Database> b;
        testsupport::BekleyenKopya kopya(
            [&](int ne) {
                switch (Ne(ne)) {
                case Ver:
                    // Slot 3 in November matches neither loaded duty, so this is plainly a duty
                    // the clerk did not see.
                    b->execute("INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, "
                               "GR_NobetSaati) VALUES (?, 'G', 3, 12, 1, 2)",
                               {QDate(2026, 11, 1)}, db::FailOnError);
                    break;
                case Al:
                    // No person is named, but slot 2 occurs once among the rows stored above, and
                    // it is his.
                    b->execute("DELETE FROM Nobet WHERE GR_Turu='G' AND GR_Nobet_No=2", {}, db::FailOnError);
                    break;
                case GorevDegistir:
                    // Alters the person's own row and none of his duties, which is what makes the
                    // deletion ask.
                    b->execute("UPDATE Gorevli SET G_Gorevi='Kimya' WHERE G_Sicil_No=12", {}, db::FailOnError);
                    break;
                case Yok: break;
                }
                return true;
            },
            [&] { b.emplace(db::Database::open(yol)); });
        ASSERT_TRUE(kopya.hazir());

        // The person's values and his duties are recorded separately. A change in the first leads
        // to a question, while a duty missing from the second refuses the deletion.
        core::YuklenenDegerler kisi = duty::YuklenenGorevli();
        duty::YuklenenNobetler nobetler;
        ASSERT_TRUE(duty::GorevliOku(yil_, 12, &kisi, &nobetler));
        ASSERT_TRUE(kopya.yap(c.once));
        int soruldu = 0;
        // Stands in for the clerk's answer and, before giving it, lets the other copy write. That
        // is why no transaction may be open at this point: it could keep the other copy from
        // writing for as long as the question stays up.
        const auto sor = [&](const QList<core::DegisenAlan>& alanlar) {
            ++soruldu;
            EXPECT_FALSE(yil_.inTransaction());
            EXPECT_TRUE(core::DegisenAlanlarSorusu(alanlar).contains(QStringLiteral("Görevli Görevi")));
            EXPECT_TRUE(kopya.yap(c.soruda));
            return c.evet;
        };
        const duty::GorevliSilmeSonucu s = duty::GorevliSil(yil_, 12, &kisi, sor, &nobetler);
        EXPECT_TRUE(kopya.bitir());
        // Only a change to the person's row is asked about. A duty taken away is accepted silently
        // and a duty given is refused without a question, so both expect 0.
        EXPECT_EQ(soruldu, c.once == GorevDegistir ? 1 : 0);
        EXPECT_EQ(s.bildirim.tur, c.tur);
        EXPECT_EQ(s.bildirim.kaydedildi, c.tur == core::KayitTuru::Kaydedildi);
        EXPECT_EQ(s.nobet, c.nobet);
        // Works in both directions: with 1 added the sentence must be there, with 0 it must be
        // absent.
        EXPECT_EQ(s.bildirim.metin.contains(QStringLiteral("%1 nöbet verilmiş").arg(c.eklenen)), c.eklenen > 0)
            << qPrintable(s.bildirim.metin);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=12"), c.kalanKisi);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=12 AND GR_Turu='G'"), c.kalanNobet);
        // The student's duty under the same number survives in each case, including those where
        // the person is deleted.
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=12 AND GR_Turu='O'"), 1);
        if (c.eklenen > 0) {
            const QString m = s.bildirim.metin;
            EXPECT_TRUE(m.contains(QStringLiteral("başka bir yerden 1 nöbet verilmiş"))) << qPrintable(m);
            EXPECT_TRUE(m.contains(QStringLiteral("silinmedi"))) << qPrintable(m);
        }
    }
}

// A person deleted and registered again under the same number by another
// copy is another person: the clerk's deletion or edit of the one he loaded
// leaves the new one alone, even with the very same values.
TEST_F(GorevlilerTest, APersonRegisteredAgainIsNotTheOneLoaded)
{
    // The place has to exist, otherwise the save would be refused for the place and the test would
    // say nothing about who the person is.
    gorevYeri(yil_, 1, QStringLiteral("Kapı"));
    for (const bool sil : {true, false}) {
        SCOPED_TRACE(sil ? "delete" : "save");
        yil_.execute("DELETE FROM Gorevli", {}, db::FailOnError);
        gorevli(yil_, 12, QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("Fizik"), 1);
        // Someone registered after him: the file does not give his row's
        // identity again to the one made anew.
        gorevli(yil_, 30, QStringLiteral("Can"), QStringLiteral("Er"), QStringLiteral("Kimya"), 1);
        // Filled by the load below. It must hold more than the visible fields, since these are the
        // same for the person registered anew.
        core::YuklenenDegerler kisi = duty::YuklenenGorevli();
        std::optional<duty::GorevliKaydi> k = duty::GorevliOku(yil_, 12, &kisi);
        ASSERT_TRUE(k);
        const QString yol = yil_.path();
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            db::Database b = db::Database::open(yol);
            // Deletion and new registration are committed together, so the clerk's copy meets the
            // finished exchange and never a file without number 12.
            db::Transaction tx(b);
            b.execute("DELETE FROM Gorevli WHERE G_Sicil_No=12", {}, db::FailOnError);
            // The same values as the row loaded above. Comparing fields would find no difference,
            // and the clerk's write would go through to the wrong person.
            b.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi, G_Gorevi, G_GorevYeri) "
                      "VALUES (12, 'Ali', 'Kaya', 'Fizik', 1)",
                      {}, db::FailOnError);
            tx.commit();
            return true;
        }));
        // Must not be called: no field differs, so there is nothing to ask, and either answer
        // would be wrong. A call fails the test and lists the fields it was given.
        const auto sor = [](const QList<core::DegisenAlan>& a) {
            ADD_FAILURE() << qPrintable(core::DegisenAlanlarSorusu(a));
            return false;
        };
        if (sil) {
            // Told, and kept: the one registered again is not the clerk's to delete.
            const core::KayitBildirimi b = duty::GorevliSil(yil_, 12, &kisi, sor).bildirim;
            EXPECT_FALSE(b.kaydedildi);
            EXPECT_EQ(b.tur, core::KayitTuru::Eklenmis);
            EXPECT_TRUE(b.metin.contains("12 sicil numaralı görevli, ekrana getirildikten sonra başka bir yerden "
                                         "silinip yeniden kaydedilmiş"))
                << qPrintable(b.metin);
        } else {
            // A real edit, so the save has something to write. The value would appear in G_Cep_Tel
            // if it reached the new person's row.
            k->cepTel = QStringLiteral("0555");
            const core::KayitBildirimi b = duty::GorevliYaz(yil_, *k, &kisi, sor).bildirim;
            EXPECT_FALSE(b.kaydedildi);
            // The two actions report the same event differently: a deletion says that he was
            // registered again, a save says that the person loaded is gone.
            EXPECT_EQ(b.tur, core::KayitTuru::Gitmis);
            EXPECT_TRUE(b.metin.contains("12 sicil numaralı görevli, ekrana getirildikten sonra başka bir yerden "
                                         "silinmiş"))
                << qPrintable(b.metin);
        }
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=12"), 1);
        // Empty because the new registration gave no mobile number; after the save round it also
        // proves that the edit did not land on this row.
        EXPECT_EQ(alan(yil_, "SELECT G_Cep_Tel FROM Gorevli WHERE G_Sicil_No=12"), QString());
    }
}

// A duty names a slot and the slot names a place; the list follows both steps to show the place's
// name. A duty is left out when either step leads nowhere.
TEST_F(GorevlilerTest, DutyListShowsStaffDutiesWithAPlaceByDate)
{
    gorevYeri(yil_, 1, QStringLiteral("Etüt Salonu"));
    gorevYeri(yil_, 2, QStringLiteral("Yemekhane"));
    nobetZaman(yil_, 10, QStringLiteral("08:00"), 1);
    nobetZaman(yil_, 11, QStringLiteral("12:00"), 2);
    nobetZaman(yil_, 12, QStringLiteral("18:00"), 9);  // its place is gone
    // The later date is stored first, so the list has to sort by date to pass.
    nobet(yil_, QDate(2026, 11, 3), QStringLiteral("G"), 11, 12);
    nobet(yil_, QDate(2026, 9, 20), QStringLiteral("G"), 10, 12);
    nobet(yil_, QDate(2026, 9, 21), QStringLiteral("O"), 10, 12);   // a student's
    nobet(yil_, QDate(2026, 9, 22), QStringLiteral("G"), 12, 12);   // place gone
    nobet(yil_, QDate(2026, 9, 23), QStringLiteral("G"), 77, 12);   // slot gone
    nobet(yil_, QDate(2026, 9, 24), QStringLiteral("G"), 10, 13);   // someone else

    const auto liste = duty::GorevliNobetleri(yil_, 12);
    // Of the six duties stored, four drop out: a student's, one whose place is gone, one whose
    // slot is gone and one of another person. The two left lead through slot 10 to place 1 and
    // through slot 11 to place 2.
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].tarih, QDate(2026, 9, 20));
    EXPECT_EQ(liste[0].yerAdi, QStringLiteral("Etüt Salonu"));
    EXPECT_EQ(liste[1].tarih, QDate(2026, 11, 3));
    EXPECT_EQ(liste[1].yerAdi, QStringLiteral("Yemekhane"));
}

TEST_F(GorevlilerTest, PlaceCheckAndPickerList)
{
    gorevYeri(yil_, 5, QStringLiteral("Bahçe"));
    gorevYeri(yil_, 2, QStringLiteral("Bahçe"));
    // A place without a name still counts as stored, because the check goes by the number alone.
    yil_.execute("INSERT INTO GorevYeri (GY_No) VALUES (9)");
    EXPECT_TRUE(duty::GorevYeriVar(yil_, 9));
    EXPECT_FALSE(duty::GorevYeriVar(yil_, 0));

    gorevli(yil_, 30, QStringLiteral("Zeynep"), QStringLiteral("Er"));
    gorevli(yil_, 4, QStringLiteral("Ömer"), QStringLiteral("Şahin"));
    const auto l = duty::GorevliKisileri(yil_);
    ASSERT_EQ(l.size(), 2);
    // Number 4 comes first although it was stored second and "Er" sorts before "Şahin": the order
    // is that of the numbers, not of entry or surname.
    EXPECT_EQ(l[0].sicilNo, 4);
    EXPECT_EQ(l[0].soyadi, QStringLiteral("Şahin"));
    EXPECT_EQ(l[1].sicilNo, 30);
}

// Each row of the quick entry is judged on its own, so a bad one does not hold back the others. A
// number already taken, in the register or by an earlier row, is skipped, and a text that is no
// number is refused.
TEST_F(GorevlilerTest, QuickEntryAddsOnlyNewWholeNumbers)
{
    gorevYeri(yil_, 2, QStringLiteral("Bahçe"));
    gorevli(yil_, 12, QStringLiteral("Eski"), QStringLiteral("Kayıt"));
    // Without a place the row carries no value at all, which is different from place 0.
    auto satir = [](const char* no, const char* adi, std::optional<qint64> yer = std::nullopt) {
        duty::HizliGorevliSatiri s;
        s.sicilNo = QString::fromUtf8(no);
        s.adi = QString::fromUtf8(adi);
        s.soyadi = QStringLiteral("Soyad");
        s.gorevYeri = yer;
        s.evTel = QStringLiteral("0232 111 22 33");
        return s;
    };
    // Counted from 0: row 0 is added as 40, row 1 is already stored, row 2 repeats row 0, row 3
    // has no number, row 4 has the letter O for a zero, row 5 is text after a digit, and row 6 is
    // added as 41.
    const QList<duty::HizliGorevliSatiri> satirlar = {
        satir(" 40 ", "Birinci", 2), satir("12", "Var olan"), satir("40", "İkinci kez"),
        satir("", "Numarasız"), satir("4O", "Harf"), satir("8 saat", "Metin"), satir("41", "Yersiz"),
    };
    const auto s = duty::HizliGorevliKaydet(yil_, satirlar);
    EXPECT_EQ(s.eklenen, 2);
    // Row 3, without a number, is in neither list: it is passed over without being reported.
    EXPECT_EQ(s.atlanan, (QList<int>{1, 2}));
    EXPECT_EQ(s.reddedilen, (QList<int>{4, 5}));
    // The person stored before and the two added.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Gorevli"), 3);
    EXPECT_EQ(alan(yil_, "SELECT G_Adi FROM Gorevli WHERE G_Sicil_No=12"), QStringLiteral("Eski"));
    EXPECT_EQ(alan(yil_, "SELECT G_Adi FROM Gorevli WHERE G_Sicil_No=40"), QStringLiteral("Birinci"));
    EXPECT_EQ(sayi(yil_, "SELECT G_GorevYeri FROM Gorevli WHERE G_Sicil_No=40"), 2);
    // Unlike GorevliYaz, the quick entry accepts a person without a place and stores NULL for it.
    EXPECT_TRUE(yil_.scalar("SELECT G_GorevYeri FROM Gorevli WHERE G_Sicil_No=41").isNull());
    EXPECT_EQ(alan(yil_, "SELECT G_Ev_Tel FROM Gorevli WHERE G_Sicil_No=41"), QStringLiteral("0232 111 22 33"));
    // The fixed values of a person entered quickly.
    db::Recordset rs = yil_.query("SELECT G_Ev_Adres_1, G_IL, G_Ilce, G_EMail FROM Gorevli WHERE G_Sicil_No=41");
    ASSERT_FALSE(rs.eof());
    // Not the 90 characters of a full save. AdresBol still makes three whole lines of this single
    // blank.
    EXPECT_EQ(rs.fields("G_Ev_Adres_1").asString(), QStringLiteral(" "));
    EXPECT_EQ(rs.fields("G_IL").asString(), QString());
    // In Qt an empty string equals a null one, so the comparison above does not tell them apart;
    // the column has to hold empty text, not NULL.
    EXPECT_FALSE(rs.fields("G_IL").isNull());
    EXPECT_EQ(rs.fields("G_Ilce").asString(), QString());
    EXPECT_EQ(rs.fields("G_EMail").asString(), QString());
}

}  // namespace
}  // namespace dutytest
