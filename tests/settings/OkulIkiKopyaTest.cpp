// Two copies of the program on one year: copy A shows a school's departments,
// the schools, a year's settings and its study periods; copy B (the jetsql
// tool, a separate process) stores its change in between; then A saves or
// deletes. What A changed is written, what B changed on the same item is
// asked about, what B changed elsewhere stays, what B deleted is not made
// again and what B added is not written over.

#include "settings/Okullar.h"
#include "settings/SabitBilgiler.h"

#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/OturumKapsami.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>

using namespace settings;

namespace {

// "1Fen|2Dil": the departments of a school as stored.
QString Bolumler(db::Database& yil, qint64 okul)
{
    // Number and name are joined without a separator and the rows come in number order, so a gap
    // in the numbering shows in the text: "3Sosyal|5Resim" means nothing is stored under 4. A
    // school without departments gives an empty string.
    QStringList l;
    db::Recordset rs = yil.query(
        "SELECT LNGBOLUMSIRA, TXTBOLUMACIKLAMA FROM BOLUMLER WHERE LNGOKULNO=? ORDER BY LNGBOLUMSIRA", {okul});
    for (; !rs.eof(); rs.moveNext())
        l << rs.fields(0).asString() + rs.fields(1).asString();
    return l.join(u'|');
}

// "1,2,3": the department numbers of students 1, 2, 3.
QString Ogrenciler(db::Database& yil)
{
    // Ordering by student number makes the position in the text the student: "1,3,2" says student
    // 2 is in department 3 and student 3 in department 2. A missing student row would shorten the
    // text and fail the comparison.
    QStringList l;
    db::Recordset rs = yil.query("SELECT Ogr_BolumNo FROM OgrenciGenel WHERE Ogr_Konaklik_No IN (1, 2, 3) "
                                 "ORDER BY Ogr_Konaklik_No");
    for (; !rs.eof(); rs.moveNext())
        l << rs.fields(0).asString();
    return l.join(u',');
}

// A's answer to the question, counting the questions; `arada` is what B
// stores while the box is open.
struct Soru {
    // 1 agrees to the question; another value declines it.
    int cevap = 0;
    // The file B writes to during the question. It matters only when `arada` holds a statement, so
    // the tests on the settings file leave it empty.
    QString dosya;
    QString arada;
    // Read by the tests after the save or deletion. Cases that expect 0 prove that no question
    // came up, which the stored result alone could not show.
    int sayi = 0;
    // The returned callback holds `this`, so the Soru must stay in place and alive until the
    // repository call that uses it has returned. The tests keep it as a local beside that call.
    core::DegisiklikSorucu sorucu()
    {
        return [this](const QList<core::DegisenAlan>&) {
            ++sayi;
            // B writes before the answer is given, so the repository's own write, which follows
            // the answer, meets a database that differs from the one it compared for the question.
            if (!arada.isEmpty()) {
                // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not
                // compile in a lambda that answers bool.
                EXPECT_TRUE(testsupport::BaskaKopyaYazar(dosya, arada));
            }
            // Emptied after the first question so that a second one in the same save would not run
            // B's INSERT again.
            arada.clear();
            return cevap == 1;
        };
    }
};

// School 7 starts as 1 Fen, 2 Sosyal, 3 Dil, 4 Spor in each case. A's list then reads Fen
// Bilimleri, Dil, Sosyal, a blank and Resim, and the position in the list becomes the stored
// number. Undisturbed, that gives "1Fen Bilimleri|2Dil|3Sosyal|5Resim": the blank fourth place
// leaves a gap and does not pull Resim up.
TEST(OkulIkiKopya, DepartmentsSaveOnlyWhatTheClerkChanged)
{
    // The order of these locals matters: they are destroyed in reverse, so the database handle
    // goes before the session, and the session before the scratch directory the files lie in.
    testsupport::ScratchDir kok;
    testsupport::OturumKapsami oturum(kok.path(), QStringLiteral("2026-2027"));
    db::Database yil = core::YilVeritabaniAc();

    // A refusal leaves the departments and the students as B's statements left them, none of A's
    // other edits included. In "deleted" B removed Sosyal, which A had moved, so Dil stays at 3
    // and the students stay "1,2,3". A "Hayır" is no refusal: it gives up the disputed field or
    // deletion and the rest of A's changes are written.
    struct Durum {
        const char* ad;
        const char* arkadan;    // B's statements before A saves
        const char* arada;      // B's statements while A's question is open
        int cevap;              // 0 "Hayır", 1 "Evet"
        int soru;               // questions asked
        const char* bolumler;   // stored afterwards
        const char* ogrenciler; // departments of students 1, 2, 3 afterwards
        const char* mesajda;    // in the refusal ("" when saved)
    };
    // A renames 1, swaps 2 and 3, empties 4 and types "Resim" in the last row.
    const Durum durumlar[] = {
        {"same field, Hayır", "UPDATE BOLUMLER SET TXTBOLUMACIKLAMA='Fen B' WHERE LNGOKULNO=7 AND LNGBOLUMSIRA=1", "",
         0, 1, "1Fen B|2Dil|3Sosyal|5Resim", "1,3,2", ""},
        {"same field, Evet", "UPDATE BOLUMLER SET TXTBOLUMACIKLAMA='Fen B' WHERE LNGOKULNO=7 AND LNGBOLUMSIRA=1", "",
         1, 1, "1Fen Bilimleri|2Dil|3Sosyal|5Resim", "1,3,2", ""},
        {"other field", "UPDATE BOLUMLER SET TXTBOLUMACIKLAMA='Diller' WHERE LNGOKULNO=7 AND LNGBOLUMSIRA=3", "", 0, 0,
         "1Fen Bilimleri|2Diller|3Sosyal|5Resim", "1,3,2", ""},
        {"deleted", "DELETE FROM BOLUMLER WHERE LNGOKULNO=7 AND LNGBOLUMSIRA=2", "", 0, 0, "1Fen|3Dil|4Spor", "1,2,3",
         "silinmiş"},
        {"deletion of a changed one, Hayır",
         "UPDATE BOLUMLER SET TXTBOLUMACIKLAMA='Spor Kulübü' WHERE LNGOKULNO=7 AND LNGBOLUMSIRA=4", "", 0, 1,
         "1Fen Bilimleri|2Dil|3Sosyal|4Spor Kulübü|5Resim", "1,3,2", ""},
        {"added", "INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (7, 5, 'Müzik')", "", 0, 0,
         "1Fen Bilimleri|2Dil|3Sosyal|5Müzik|6Resim", "1,3,2", ""},
        {"added during the question",
         "UPDATE BOLUMLER SET TXTBOLUMACIKLAMA='Fen B' WHERE LNGOKULNO=7 AND LNGBOLUMSIRA=1",
         "INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (7, 5, 'Müzik')", 1, 1,
         "1Fen B|2Sosyal|3Dil|4Spor|5Müzik", "1,2,3", "kaydedilmiş"},
    };
    // The cases share one database, so each begins by emptying the three tables and building the
    // same rows again; without that, the rows a case leaves would count as stored data in the
    // next.
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil.execute("DELETE FROM BOLUMLER", {}, db::FailOnError);
        yil.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
        yil.execute("DELETE FROM OgrenciKonaklik", {}, db::FailOnError);
        // Counts up inside the braced parameter list, giving Fen 1, Sosyal 2, Dil 3 and Spor 4.
        int no = 0;
        for (const char* ad : {"Fen", "Sosyal", "Dil", "Spor"})
            yil.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (7, ?, ?)",
                        {++no, QString::fromUtf8(ad)}, db::FailOnError);
        // Student s starts in department s, so "1,2,3" afterwards means nobody was moved and
        // "1,3,2" means students 2 and 3 followed their departments through the swap.
        for (int s = 1; s <= 3; ++s) {
            // The department number lies in OgrenciGenel and the school number in OgrenciKonaklik;
            // a student belongs to a department of school 7 only through both rows.
            yil.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_BolumNo) VALUES (?, ?)", {s, s},
                        db::FailOnError);
            yil.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?, 7)", {s},
                        db::FailOnError);
        }

        BolumDeposu depo(yil);
        // Holds what A saw when it loaded. The same object goes to bolumler() to be filled and to
        // yaz() to be compared with, which is how A's edits are told from B's.
        core::YuklenenDegerler yuklenen = BolumDeposu::yuklenenBolumler();
        QList<BolumSatiri> l = depo.bolumler(7, &yuklenen);
        // Fatal on purpose: the edits below index up to l[3], which would be out of range on a
        // shorter list.
        ASSERT_EQ(l.size(), 4);
        l[0].ad = "Fen Bilimleri";
        // Whole rows are swapped, not just the names, so whatever else a row carries travels with
        // it. That lets the save see a move: in "other field" B's new name "Diller" arrives at
        // number 2 with the moved department, without a question.
        std::swap(l[1], l[2]);
        l[3].ad = "";
        // The fifth place, so Resim is to get number 5. When B has stored Müzik under 5 before the
        // save, Resim goes to 6; when Müzik comes while the question is open, the whole save is
        // refused, even after "Evet".
        l.append({"Resim", -1});
        // Has to stand between A's load and A's save: earlier, A would load B's change as its own
        // starting point; later, there would be nothing to compare.
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil.path(), QString::fromUtf8(d.arkadan)));

        // Filled in the order of the members: the answer, the file, B's statement during the
        // question. The count keeps its 0.
        Soru soru{d.cevap, yil.path(), QString::fromUtf8(d.arada)};
        const core::KayitBildirimi b = depo.yaz(7, l, &yuklenen, soru.sorucu());
        EXPECT_EQ(soru.sayi, d.soru);
        // An empty `mesajda` marks a case that is expected to save, so its first character decides
        // both this check and the branch below.
        EXPECT_EQ(b.kaydedildi, !*d.mesajda);
        if (*d.mesajda) {
            EXPECT_TRUE(b.metin.contains(QString::fromUtf8(d.mesajda))) << qPrintable(b.metin);
            // A refusal must not carry the sentence of success beside its reason, or the clerk
            // would take the edits for stored.
            EXPECT_FALSE(b.metin.contains(QStringLiteral("Tamamlandı"))) << qPrintable(b.metin);
        } else {
            // Something of the clerk's is written in every case: told so.
            EXPECT_EQ(b.tur, core::KayitTuru::Kaydedildi);
            EXPECT_EQ(b.metin, QStringLiteral("Kayıt İşlemi Tamamlandı."));
        }
        // Read back through A's own connection, so the text shows A's and B's writes together.
        EXPECT_EQ(Bolumler(yil, 7), QString::fromUtf8(d.bolumler));
        EXPECT_EQ(Ogrenciler(yil), QString::fromUtf8(d.ogrenciler));
    }
}

// Emptying a department and moving the next one onto its number.
TEST(OkulIkiKopya, ADepartmentTakesTheNumberOfOneEmptiedInTheSameSave)
{
    // No second copy takes part here. The conflict lies within A's own list: number 2 is given up
    // by Sosyal and taken by Dil in one save, so a deletion by number after the move would remove
    // the wrong department.
    testsupport::ScratchDir kok;
    testsupport::OturumKapsami oturum(kok.path(), QStringLiteral("2026-2027"));
    db::Database yil = core::YilVeritabaniAc();
    int no = 0;
    for (const char* ad : {"Fen", "Sosyal", "Dil"})
        yil.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (7, ?, ?)",
                    {++no, QString::fromUtf8(ad)}, db::FailOnError);
    // The student starts in Dil, number 3, the department that is about to move.
    yil.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_BolumNo) VALUES (1, 3)", {}, db::FailOnError);
    yil.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (1, 7)", {}, db::FailOnError);
    BolumDeposu depo(yil);
    core::YuklenenDegerler yuklenen = BolumDeposu::yuklenenBolumler();
    QList<BolumSatiri> l = depo.bolumler(7, &yuklenen);
    // Blank first, then swap: the list becomes Fen, Dil, blank. The blank row still stands for
    // Sosyal, loaded from number 2, while Dil now sits in the second place.
    l[1].ad = "";
    std::swap(l[1], l[2]);
    // Nothing was changed from elsewhere, so the answer "no" should have no effect on the result.
    const core::KayitBildirimi b = depo.yaz(7, l, &yuklenen, [](const QList<core::DegisenAlan>&) { return false; });
    EXPECT_TRUE(b.kaydedildi);
    EXPECT_EQ(b.tur, core::KayitTuru::Kaydedildi);
    // The blank in the last place stores nothing, and number 3 is free again.
    EXPECT_EQ(Bolumler(yil, 7), "1Fen|2Dil");
    // The student follows Dil from 3 to 2. Left at 3, the row would point to a department that no
    // longer exists.
    EXPECT_EQ(yil.scalar("SELECT Ogr_BolumNo FROM OgrenciGenel WHERE Ogr_Konaklik_No=1").asInt(), 2);
}

// Deletion has two separate obstacles. A changed field of the school is put to the clerk, who may
// delete anyway; a student or department added to the school stops the deletion without a
// question, and an "Evet" given earlier does not override it.
TEST(OkulIkiKopya, DeletingASchoolComparesWhatTheListShowed)
{
    testsupport::ScratchDir kok;
    testsupport::OturumKapsami oturum(kok.path(), QStringLiteral("2026-2027"));
    db::Database yil = core::YilVeritabaniAc();

    // `silindi` and `kalir` are separate because the notice and the database are checked apart. In
    // "deleted" B removed the school itself: the result still counts as gone through, with the
    // kind Gitmis and a sentence telling the clerk so.
    struct Durum {
        const char* ad;
        const char* arkadan;
        const char* arada;      // B's statement while A's question is open
        int cevap;
        int soru;
        bool silindi;           // the notice says the deletion went through
        core::KayitTuru tur;
        const char* mesajda;    // in the notice ("": nothing told)
        bool kalir;             // school 7 is stored afterwards
    };
    // These statements serve both as B's write before the deletion and as its write during the
    // question, so the same student or department is tried at both moments.
    const char* degistir = "UPDATE Okul SET Okul_Adi='Fen Lisesi' WHERE Okul_No=7";
    const char* ogrenci = "INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (5, 7)";
    const char* bolum = "INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (7, 1, 'Fen')";
    using enum core::KayitTuru;
    // "Hayır" ends as Degismedi with no text, since the clerk chose it; KosulBozuk carries a
    // sentence, since the clerk could not know of the new student or department.
    const Durum durumlar[] = {
        {"same field, Hayır", degistir, "", 0, 1, false, Degismedi, "", true},
        {"same field, Evet", degistir, "", 1, 1, true, Kaydedildi, "", false},
        {"other record", "INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (8, 'Meslek')", "", 0, 0, true, Kaydedildi, "",
         false},
        {"deleted", "DELETE FROM Okul WHERE Okul_No=7", "", 0, 0, true, Gitmis,
         "7 numaralı okul, ekrana getirildikten sonra başka bir yerden silinmiş.", false},
        {"a student added to it", ogrenci, "", 0, 0, false, KosulBozuk,
         "7 numaralı okul, siz çalışırken başka bir yerden bu okula öğrenci kaydedilmiş.", true},
        {"a department added to it", bolum, "", 0, 0, false, KosulBozuk,
         "7 numaralı okul, siz çalışırken başka bir yerden bu okula bölüm kaydedilmiş.", true},
        // What B does while A is asked is seen inside A's write.
        {"a student added while asked, Evet", degistir, ogrenci, 1, 1, false, KosulBozuk,
         "bu okula öğrenci kaydedilmiş", true},
        {"a department added while asked, Evet", degistir, bolum, 1, 1, false, KosulBozuk,
         "bu okula bölüm kaydedilmiş", true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Students and departments are cleared along with the schools: one left over from an
        // earlier case would block the deletion in the next.
        for (const char* t : {"DELETE FROM Okul", "DELETE FROM OgrenciKonaklik", "DELETE FROM BOLUMLER"})
            yil.execute(QString::fromUtf8(t), {}, db::FailOnError);
        yil.execute("INSERT INTO Okul (Okul_No, Okul_Adi, Okul_Turu) VALUES (7, 'Anadolu Lisesi', 'Lise')", {},
                    db::FailOnError);
        OkulDeposu depo(yil);
        // Filled by the list, not by opening the school alone, so the deletion compares against
        // the values the clerk saw in the list.
        core::YuklenenDegerler listede = OkulDeposu::yuklenenOkullar();
        ASSERT_EQ(depo.okullar(&listede).size(), 1);
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil.path(), QString::fromUtf8(d.arkadan)));
        Soru soru;
        soru.cevap = d.cevap;
        soru.dosya = yil.path();
        soru.arada = QString::fromUtf8(d.arada);
        const core::KayitBildirimi b = depo.sil(7, &listede, soru.sorucu());
        // For a deletion `kaydedildi` tells whether it went through, not whether something was
        // stored.
        EXPECT_EQ(b.kaydedildi, d.silindi);
        EXPECT_EQ(b.tur, d.tur);
        // An empty `mesajda` demands an empty notice; a `contains` check with an empty text would
        // pass on anything.
        if (*d.mesajda)
            EXPECT_TRUE(b.metin.contains(QString::fromUtf8(d.mesajda))) << qPrintable(b.metin);
        else
            EXPECT_EQ(b.metin.toStdString(), "");
        EXPECT_EQ(soru.sayi, d.soru);
        // Read without a record of loaded values, so it just answers what is stored now.
        EXPECT_EQ(depo.okul(7).has_value(), d.kalir);
        // B's unrelated school 8 must outlive the deletion of 7. The std::string makes this a
        // comparison of texts; two `const char*` would compare addresses.
        EXPECT_EQ(yil.scalar("SELECT Count(*) FROM Okul WHERE Okul_No=8").asInt(), d.ad == std::string("other record") ? 1 : 0);
    }
}

// The year's row and its periods are deleted together, and a difference in either one brings the
// question. On "Hayır" both stay: a changed period alone is enough to keep the year's row as well.
TEST(OkulIkiKopya, DeletingAYearsSettingsAsksAboutAnotherCopysChange)
{
    testsupport::ScratchDir kok;
    testsupport::OturumKapsami oturum(kok.path(), QStringLiteral("2026-2027"));
    // The years' settings lie in the settings file, not in the year file the department and school
    // tests open, so the year is here just a text key.
    db::Database sabit = core::SabitVeritabaniAc();
    const QString yil = QStringLiteral("2030-2031");

    struct Durum {
        const char* ad;
        const char* arkadan;    // %1: the year
        int cevap;
        int soru;
        bool silindi;           // the deletion went through
        const char* sonra;      // institution name|periods afterwards ("-" for no row)
    };
    // A period B added is neither asked about nor deleted: periods 1 and 2 go with the year and 3
    // stays, hence "-|3". When B deleted just the year's row, A's deletion still removes the two
    // periods, hence "-|".
    const Durum durumlar[] = {
        {"same field, Hayır", "UPDATE SabitBilgiler SET Sb_OkulIsim='Arkadan' WHERE Sb_Yil='%1'", 0, 1, false,
         "Arkadan|1,2"},
        {"same field, Evet", "UPDATE SabitBilgiler SET Sb_OkulIsim='Arkadan' WHERE Sb_Yil='%1'", 1, 1, true, "-|"},
        {"a period changed, Hayır", "UPDATE ETUTSAAT SET ETUT_SAAT='21:00' WHERE ETUT_YIL='%1' AND ETUT_ID=2", 0, 1,
         false, "Kurum|1,2"},
        {"a period added", "INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) "
                           "VALUES (3, 1, '%1', 'Üç', '22:00')",
         0, 0, true, "-|3"},
        {"deleted", "DELETE FROM SabitBilgiler WHERE Sb_Yil='%1'", 0, 0, true, "-|"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The whole tables are emptied, not just this year's rows, as B's period 3 outlives its
        // case.
        sabit.execute("DELETE FROM SabitBilgiler", {}, db::FailOnError);
        sabit.execute("DELETE FROM ETUTSAAT", {}, db::FailOnError);
        sabit.execute("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Tamgunmu) VALUES (?, 'Kurum', 0)", {yil},
                      db::FailOnError);
        for (int i = 1; i <= 2; ++i)
            sabit.execute("INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) "
                          "VALUES (?, 1, ?, 'Etüt', '19:00')",
                          {i, yil}, db::FailOnError);
        SabitBilgilerDeposu depo(sabit);
        // The year's row and its periods have separate records of loaded values. Both must be
        // filled before B writes, as yilSil() compares with both.
        core::YuklenenDegerler yy = SabitBilgilerDeposu::yuklenenYil();
        core::YuklenenDegerler ye = SabitBilgilerDeposu::yuklenenEtutler();
        ASSERT_TRUE(depo.oku(yil, &yy));
        ASSERT_EQ(depo.etutSaatleri(yil, &ye).size(), 2);
        // arg() puts the year in place of %1 in B's statement; the value is a fixed test text
        // without quotes.
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(sabit.path(), QString::fromUtf8(d.arkadan).arg(yil)));
        // B has nothing to store during the question here, so the file and the statement stay
        // empty.
        Soru soru;
        soru.cevap = d.cevap;
        const SabitBilgilerDeposu::KayitSonucu s = depo.yilSil(yil, &yy, &ye, soru.sorucu());
        EXPECT_EQ(soru.sayi, d.soru);
        EXPECT_EQ(s.kaydedildi, d.silindi) << qPrintable(s.metin);
        // A fresh read of the database, with no loaded values passed, so that it shows the outcome
        // and not A's earlier view.
        const auto a = depo.oku(yil);
        QStringList etutler;
        for (const EtutSaati& e : depo.etutSaatleri(yil))
            etutler << QString::number(e.id);
        // The year's part and the periods' part are built independently: untouched data gives
        // "Kurum|1,2", a deleted year without periods gives "-|".
        EXPECT_EQ((a ? a->Sb_OkulIsim : QStringLiteral("-")) + u'|' + etutler.join(u','), QString::fromUtf8(d.sonra));
    }
}

// A loaded the year while it had no periods and typed two. Their places in the list decide their
// numbers, 1 and 2, so B's periods under the same numbers are met as changes to the same slots and
// not added to as a second pair.
TEST(OkulIkiKopya, TwoCopiesFillingAnEmptyYearsPeriodsMakeNoSecondSet)
{
    testsupport::ScratchDir kok;
    testsupport::OturumKapsami oturum(kok.path(), QStringLiteral("2026-2027"));
    db::Database sabit = core::SabitVeritabaniAc();
    const QString yil = QStringLiteral("2030-2031");

    struct Durum {
        const char* ad;
        const char* arkadan;    // %1: the year
        int cevap;
        int soru;
        const char* sonra;      // id:title:hour of every stored period
    };
    // Both slots differ in the first two cases, yet one question covers them: "Evet" turns B1 at
    // 18:00 into A1 at 19:00 and B2 into A2, "Hayır" keeps B's pair. B's period 3 collides with
    // nothing and stays. A slot with an empty title and no hour holds nothing to lose, so it is
    // filled without asking.
    const Durum durumlar[] = {
        {"same slots, Hayır",
         "INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) VALUES (1, 1, '%1', 'B1', '18:00'); "
         "INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) VALUES (2, 1, '%1', 'B2', '20:00')",
         0, 1, "1:B1:18:00|2:B2:20:00"},
        {"same slots, Evet",
         "INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) VALUES (1, 1, '%1', 'B1', '18:00'); "
         "INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) VALUES (2, 1, '%1', 'B2', '20:00')",
         1, 1, "1:A1:19:00|2:A2:20:00"},
        {"other slot", "INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) "
                       "VALUES (3, 1, '%1', 'B3', '21:00')",
         0, 0, "1:A1:19:00|2:A2:20:00|3:B3:21:00"},
        {"a blank slot filled without asking", "INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, "
                                               "ETUT_SAAT) VALUES (1, 1, '%1', '', Null)",
         0, 0, "1:A1:19:00|2:A2:20:00"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sabit.execute("DELETE FROM SabitBilgiler", {}, db::FailOnError);
        sabit.execute("DELETE FROM ETUTSAAT", {}, db::FailOnError);
        sabit.execute("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Tamgunmu) VALUES (?, 'Kurum', 0)", {yil},
                      db::FailOnError);
        SabitBilgilerDeposu depo(sabit);
        core::YuklenenDegerler yy = SabitBilgilerDeposu::yuklenenYil();
        core::YuklenenDegerler ye = SabitBilgilerDeposu::yuklenenEtutler();
        std::optional<YilAyarlari> a = depo.oku(yil, &yy);
        ASSERT_TRUE(a);
        // The year has to be empty at A's load; this is what makes B's rows below additions that A
        // has not seen.
        ASSERT_TRUE(depo.etutSaatleri(yil, &ye).isEmpty());
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(sabit.path(), QString::fromUtf8(d.arkadan).arg(yil)));
        // Both periods go in with id 0, as ones not stored yet, and the save writes the numbers
        // they get into this list.
        QList<EtutSaati> etutler{{0, "A1", "19:00"}, {0, "A2", "20:00"}};
        Soru soru;
        soru.cevap = d.cevap;
        const SabitBilgilerDeposu::KayitSonucu s = depo.kaydet(*a, etutler, &yy, &ye, soru.sorucu());
        // True for "Hayır" too: declining to write over B's periods does not make the save fail.
        EXPECT_TRUE(s.kaydedildi) << qPrintable(s.metin);
        EXPECT_EQ(soru.sayi, d.soru);
        QStringList l;
        db::Recordset rs = sabit.query(
            "SELECT ETUT_ID, ETUT_BASLIK, ETUT_SAAT FROM ETUTSAAT WHERE ETUT_YIL=? ORDER BY ETUT_ID", {yil});
        for (; !rs.eof(); rs.moveNext())
            l << rs.fields(0).asString() + u':' + rs.fields(1).asString() + u':' + rs.fields(2).asString();
        EXPECT_EQ(l.join(u'|'), QString::fromUtf8(d.sonra));
        // The list was passed in with ids 0 and 0; it has to come back with 1 and 2 so that a
        // later save from the same screen addresses those rows. This holds as well when B's pair
        // was kept.
        EXPECT_EQ(etutler[0].id, 1);
        EXPECT_EQ(etutler[1].id, 2);
    }
}

// Copy A holds a record (a school, a department, a year's settings, a
// study period); copy B deletes it and makes it again under the same key
// with the same values: another record, however alike. A's clerk's edit or
// deletion never lands on it, and A is told the record it showed left.
TEST(OkulIkiKopya, ARecordDeletedAndMadeAgainIsNeverWrittenInTheLoadedOnesPlace)
{
    testsupport::ScratchDir kok;
    testsupport::OturumKapsami oturum(kok.path(), QStringLiteral("2026-2027"));
    // Both files are open at once because the cases below cover records of the year file and of
    // the settings file.
    db::Database yil = core::YilVeritabaniAc();
    db::Database sabit = core::SabitVeritabaniAc();
    const QString donem = QStringLiteral("2030-2031");
    // The INSERT texts are kept as values because they are used twice, by A's setup and by B's
    // making the record again. That guarantees the two records agree in every column they name.
    const QString okulYap = "INSERT INTO Okul (Okul_No, Okul_Adi, Okul_Turu) VALUES (7, 'Anadolu Lisesi', 'Lise')";
    const QString bolumYap = "INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (8, 1, 'Fen')";
    const QString yilYap = QStringLiteral("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Tamgunmu) VALUES ('%1', "
                                          "'Kurum', 0)").arg(donem);
    const QString etutYap = QStringLiteral("INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) "
                                           "VALUES (2, 1, '%1', 'Etüt', '19:00')").arg(donem);

    // What is stored afterwards: school 7, the departments of school 8 (a
    // school with departments is never deleted), the year's
    // institution name and its periods ("-" for no row).
    const auto kayitli = [&] {
        // A missing row reads as empty text, which is turned into "-" below. The names set up here
        // are not empty, so "-" stands for a missing row.
        const QString okul = yil.scalar("SELECT Okul_Adi FROM Okul WHERE Okul_No=7").asString();
        const QString kurum = sabit.scalar("SELECT Sb_OkulIsim FROM SabitBilgiler WHERE Sb_Yil=?", {donem}).asString();
        QStringList etutler;
        for (db::Recordset rs = sabit.query("SELECT ETUT_ID, ETUT_SAAT FROM ETUTSAAT WHERE ETUT_YIL=? ORDER BY ETUT_ID",
                                            {donem});
             !rs.eof(); rs.moveNext())
            etutler << rs.fields(0).asString() + u'@' + rs.fields(1).asString();
        // The departments are themselves joined with "|", so two of them take two places: school,
        // 1Fen, 2Sosyal, institution, periods.
        return QStringList{okul.isEmpty() ? QStringLiteral("-") : okul, Bolumler(yil, 8),
                           kurum.isEmpty() ? QStringLiteral("-") : kurum, etutler.join(u',')}
            .join(u'|');
    };
    const QString once = "Anadolu Lisesi|1Fen|2Sosyal|Kurum|1@19:00,2@19:00";

    // A's load, then (after B) A's save; the save answers its sentence, or
    // the result's name for a school.
    using Kaydet = std::function<QString()>;
    // A case has two stages with B in between. `yukle` does A's load and returns the save as a
    // second function, which carries what was loaded; the loop runs B's statements after the first
    // and before the second.
    struct Durum {
        const char* ad;
        bool yilda;             // B works on the year file (else the settings file)
        QString yeniden;        // B deletes the record and makes it again
        std::function<Kaydet()> yukle;
        const char* mesajda;    // in A's answer
        const char* sonra;      // stored afterwards ("" as before)
    };
    // In none of these cases do values differ between A's load and A's save, so a comparison of
    // fields finds nothing. The expected refusals rest on telling the new row from the loaded one.
    // No question is counted here: the saves and deletions are called without one, or with an
    // empty one.
    const Durum durumlar[] = {
        {"school, edit", true, "DELETE FROM Okul WHERE Okul_No=7; " + okulYap,
         [&]() -> Kaydet {
             // Shared because the loader returns before the save runs, and a std::function has to
             // be copyable. The save keeps its own hold on the loaded values; a reference to a
             // local of the loader would dangle.
             auto y = std::make_shared<core::YuklenenDegerler>(OkulDeposu::yuklenenOkullar());
             std::optional<Okul> o = OkulDeposu(yil).okul(7, y.get());
             // The record is copied into the save and edited there, which needs `mutable`. The
             // databases are taken by reference, as they live as long as the test.
             return [&, y, o]() mutable {
                 o->Okul_Adi = "Fen Lisesi";
                 const core::KayitBildirimi b = OkulDeposu(yil).yaz(*o, false, y.get());
                 // Success is turned into a word that none of the expected sentences contains, so
                 // a save that went through fails the check on the answer.
                 return b.kaydedildi ? QStringLiteral("kaydedildi") : b.metin;
             };
         },
         "7 numaralı okul, ekrana getirildikten sonra başka bir yerden silinmiş.", ""},
        {"school, deletion from the list", true, "DELETE FROM Okul WHERE Okul_No=7; " + okulYap,
         [&]() -> Kaydet {
             auto y = std::make_shared<core::YuklenenDegerler>(OkulDeposu::yuklenenOkullar());
             // The returned list is dropped; the call is made to fill the loaded values as the
             // list on the screen would.
             OkulDeposu(yil).okullar(y.get());
             return [&, y] {
                 const core::KayitBildirimi b = OkulDeposu(yil).sil(7, y.get());
                 return b.kaydedildi ? QStringLiteral("kaydedildi") : b.metin;
             };
         },
         "7 numaralı okul, ekrana getirildikten sonra başka bir yerden silinip yeniden kaydedilmiş", ""},
        {"department, renamed", true, "DELETE FROM BOLUMLER WHERE LNGOKULNO=8 AND LNGBOLUMSIRA=1; " + bolumYap,
         [&]() -> Kaydet {
             auto y = std::make_shared<core::YuklenenDegerler>(BolumDeposu::yuklenenBolumler());
             QList<BolumSatiri> l = BolumDeposu(yil).bolumler(8, y.get());
             return [&, y, l]() mutable {
                 // A rename of the remade row is refused with a message, unlike the emptying in
                 // the next case, which ends silently.
                 l[0].ad = "Fen Bilimleri";
                 const core::KayitBildirimi b = BolumDeposu(yil).yaz(8, l, y.get(), {});
                 // Success gives an empty answer, which cannot contain the expected sentence, so
                 // here too a save that went through would be noticed.
                 return b.kaydedildi ? QString() : b.metin;
             };
         },
         "1 numaralı bölüm, ekrana getirildikten sonra başka bir yerden silinmiş.", ""},
        // The department made again stays, and shows again in the list.
        {"department, emptied", true, "DELETE FROM BOLUMLER WHERE LNGOKULNO=8 AND LNGBOLUMSIRA=1; " + bolumYap,
         [&]() -> Kaydet {
             auto y = std::make_shared<core::YuklenenDegerler>(BolumDeposu::yuklenenBolumler());
             QList<BolumSatiri> l = BolumDeposu(yil).bolumler(8, y.get());
             return [&, y, l]() mutable {
                 l[0].ad = "";
                 const core::KayitBildirimi b = BolumDeposu(yil).yaz(8, l, y.get(), {});
                 // Saved and silently refused both answer with empty text, so the proof lies in
                 // the stored state: "1Fen" must still be there.
                 return b.kaydedildi ? QString() : b.metin;
             };
         },
         "", ""},
        {"year's settings, edit", false,
         QStringLiteral("DELETE FROM SabitBilgiler WHERE Sb_Yil='%1'; ").arg(donem) + yilYap,
         [&]() -> Kaydet {
             auto yy = std::make_shared<core::YuklenenDegerler>(SabitBilgilerDeposu::yuklenenYil());
             auto ye = std::make_shared<core::YuklenenDegerler>(SabitBilgilerDeposu::yuklenenEtutler());
             std::optional<YilAyarlari> a = SabitBilgilerDeposu(sabit).oku(donem, yy.get());
             QList<EtutSaati> e = SabitBilgilerDeposu(sabit).etutSaatleri(donem, ye.get());
             return [&, yy, ye, a, e]() mutable {
                 a->Sb_OkulIsim = "Yeni Kurum";
                 // The periods go along unedited because kaydet() takes the year and its periods
                 // together; the refusal is about the year's row alone.
                 const auto s = SabitBilgilerDeposu(sabit).kaydet(*a, e, yy.get(), ye.get());
                 return s.kaydedildi ? QStringLiteral("kaydedildi") : s.metin;
             };
         },
         "2030-2031 yılının sabit bilgileri, ekrana getirildikten sonra başka bir yerden silinmiş.", ""},
        // Nothing of the year is deleted: not the row made again, nor the
        // periods that would leave it without them.
        {"year's settings, deletion", false,
         QStringLiteral("DELETE FROM SabitBilgiler WHERE Sb_Yil='%1'; ").arg(donem) + yilYap,
         [&]() -> Kaydet {
             auto yy = std::make_shared<core::YuklenenDegerler>(SabitBilgilerDeposu::yuklenenYil());
             auto ye = std::make_shared<core::YuklenenDegerler>(SabitBilgilerDeposu::yuklenenEtutler());
             SabitBilgilerDeposu(sabit).oku(donem, yy.get());
             SabitBilgilerDeposu(sabit).etutSaatleri(donem, ye.get());
             return [&, yy, ye] {
                 // The deletion compares the year's row and the periods in one call. Finding the
                 // row remade stops it as a whole, so the state afterwards equals the one before,
                 // periods 1 and 2 included.
                 const auto s = SabitBilgilerDeposu(sabit).yilSil(donem, yy.get(), ye.get());
                 return s.kaydedildi ? QStringLiteral("kaydedildi") : s.metin;
             };
         },
         "2030-2031 yılının sabit bilgileri, siz çalışırken başka bir yerden silinip yeniden kaydedilmiş.", ""},
        {"study period, edit", false,
         QStringLiteral("DELETE FROM ETUTSAAT WHERE ETUT_YIL='%1' AND ETUT_ID=2; ").arg(donem) + etutYap,
         [&]() -> Kaydet {
             auto yy = std::make_shared<core::YuklenenDegerler>(SabitBilgilerDeposu::yuklenenYil());
             auto ye = std::make_shared<core::YuklenenDegerler>(SabitBilgilerDeposu::yuklenenEtutler());
             std::optional<YilAyarlari> a = SabitBilgilerDeposu(sabit).oku(donem, yy.get());
             QList<EtutSaati> e = SabitBilgilerDeposu(sabit).etutSaatleri(donem, ye.get());
             return [&, yy, ye, a, e]() mutable {
                 // The second of the two periods, number 2, is the one B remakes; period 1 is left
                 // alone by both copies.
                 e[1].saat = "21:00";
                 // The text is returned whatever `kaydedildi` says, since the sentence about the
                 // period is what counts here. The stored hour must still be 19:00, not the 21:00
                 // typed by A.
                 return SabitBilgilerDeposu(sabit).kaydet(*a, e, yy.get(), ye.get()).metin;
             };
         },
         "Etüt 2, ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi.", ""},
        // The period made again is another copy's, like one it added: the
        // year and the periods read go, it stays.
        {"study period, deletion with the year", false,
         QStringLiteral("DELETE FROM ETUTSAAT WHERE ETUT_YIL='%1' AND ETUT_ID=2; ").arg(donem) + etutYap,
         [&]() -> Kaydet {
             auto yy = std::make_shared<core::YuklenenDegerler>(SabitBilgilerDeposu::yuklenenYil());
             auto ye = std::make_shared<core::YuklenenDegerler>(SabitBilgilerDeposu::yuklenenEtutler());
             SabitBilgilerDeposu(sabit).oku(donem, yy.get());
             SabitBilgilerDeposu(sabit).etutSaatleri(donem, ye.get());
             // Period 1 goes with the year, and the remade period 2 stays although its number and
             // values equal the one A read, hence "-|2@19:00". The empty text shows that the clerk
             // is not told of it.
             return [&, yy, ye] { return SabitBilgilerDeposu(sabit).yilSil(donem, yy.get(), ye.get()).metin; };
         },
         "", "Anadolu Lisesi|1Fen|2Sosyal|-|2@19:00"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // OgrenciKonaklik is cleared too, as a student in school 7 would stop its deletion for
        // another reason than the one tested.
        for (const char* t : {"DELETE FROM Okul", "DELETE FROM BOLUMLER", "DELETE FROM OgrenciKonaklik"})
            yil.execute(QString::fromUtf8(t), {}, db::FailOnError);
        yil.execute(okulYap, {}, db::FailOnError);
        yil.execute(bolumYap, {}, db::FailOnError);
        yil.execute("INSERT INTO BOLUMLER (LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA) VALUES (8, 2, 'Sosyal')", {},
                    db::FailOnError);
        sabit.execute("DELETE FROM SabitBilgiler", {}, db::FailOnError);
        sabit.execute("DELETE FROM ETUTSAAT", {}, db::FailOnError);
        sabit.execute(yilYap, {}, db::FailOnError);
        // Period 1 is made from the statement for period 2 by changing its number. The replacement
        // works on a copy, so `etutYap` still makes period 2 on the next line.
        sabit.execute(QString(etutYap).replace("VALUES (2,", "VALUES (1,"), {}, db::FailOnError);
        sabit.execute(etutYap, {}, db::FailOnError);
        // Checks the setup before the case begins; a case with an empty `sonra` is later compared
        // with this same text.
        ASSERT_EQ(kayitli().toStdString(), once.toStdString());

        // A's load happens here, ahead of B's write. Calling it later would load B's new record,
        // and the save would rightly accept it.
        const Kaydet kaydet = d.yukle();
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(d.yilda ? yil.path() : sabit.path(), d.yeniden));
        // Shows that B's delete and insert left the same visible state, so a refusal below cannot
        // come from a difference in values.
        ASSERT_EQ(kayitli().toStdString(), once.toStdString()) << "B's record is as A's was";
        const QString cevap = kaydet();
        if (*d.mesajda)
            EXPECT_TRUE(cevap.contains(QString::fromUtf8(d.mesajda))) << qPrintable(cevap);
        else
            EXPECT_EQ(cevap.toStdString(), "");
        // The state is checked besides the answer, as a save could report a refusal and still have
        // written something.
        EXPECT_EQ(kayitli().toStdString(), *d.sonra ? std::string(d.sonra) : once.toStdString());
    }
}

}  // namespace
