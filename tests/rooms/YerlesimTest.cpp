// The placement of students in dormitory beds and study-hall seats, without
// windows: the bed grid and its save, the room list, the free and occupied
// beds list against its reference dump, the seat moves and the seating save.

#include "core/KayitPlani.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/DbError.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/ScriptedPrompter.h"
#include "rooms/EtutYerleri.h"
#include "rooms/KapasiteListesi.h"
#include "rooms/OdaCinsiyet.h"
#include "rooms/OdaDegistirme.h"
#include "rooms/OdaTanimlama.h"
#include "rooms/OdaYerleri.h"
#include "rooms/YatakYerleriRaporu.h"
#include "settings/SabitBilgiler.h"
#include "tests/platform/report/Golden.h"
#include "tests/rooms/OdaFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/BildirimBeklentisi.h"
#include "tests/support/YenidenYapilanKayit.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

using namespace rooms;

namespace {

class Yerlesim : public roomtest::OdaFixture {
protected:
    void SetUp() override
    {
        OdaFixture::SetUp();
        yedek_ = core::oturum();
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
        sys::DataRoot::setPath(dir_.path());
        auto& o = core::oturum();
        o.ProgramKlasoru = dir_.path();
        o.OgretimYili = "2026-2027";
        o.YazmaYetkileri.insert("G3", "1");
        o.YazmaYetkileri.insert("G4", "1");
    }
    void TearDown() override
    {
        core::VeriDosyalariniKapat(core::kIkisi);
        core::oturum() = yedek_;
        sys::DataRoot::setPath(QString());
        OdaFixture::TearDown();
    }
    // Room 101 of four beds holding A, B, C, D in beds 1 to 4, and students of
    // the room without a valid bed.
    void dortYatak()
    {
        oda("A", "1", "100", "Y", 2);
        oda("A", "1", "101", "Y", 4, 4, 0, "Köşe\r\noda");
        oda("A", "2", "E1", "E", 30);
        ogrenci(1, "A", "1", "101", "1", "7", "E", "Ahmet");
        ogrenci(2, "A", "1", "101", "2", QVariant(), "E", "Bora");
        ogrenci(3, "A", "1", "101", "3", "3", "E", "Cem");
        ogrenci(4, "A", "1", "101", "4", "", "E", "Derya");
        ogrenci(11, "A", "1", "101", "", "11", "E", "Bossuz");
        ogrenci(12, "A", "1", "101", "0", QVariant(), "E", "Sifir");
        ogrenci(13, "A", "1", "101", "9", QVariant(), "E", "Tasan");
        ogrenci(14, "A", "1", "101", "1", "14", "E", "Ikinci");
        ogrenci(15, "A", "1", "101", "x", QVariant(), "E", "Harf");
        ogrenci(20, "", "", "", "", QVariant(), "E", "Odasiz");
        ogrenci(21, "A", "1", "100", "1", "1", "E", "Baska");
    }
    int satirBul(OdaYerleri& y, const QString& oda)
    {
        for (int r = 1; r <= y.odaListesi().maxRows(); ++r)
            if (y.odaListesi().text(r, kOlOda) == oda) return r;
        return 0;
    }
    // Room 101 of dortYatak() made anew and shown on the beds screen (node
    // G3); none when it could not be chosen.
    std::unique_ptr<OdaYerleri> dortYatakGoster()
    {
        for (const char* tablo : {"OgrenciKonaklik", "OgrenciGenel", "Oda"})
            v_.execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(tablo), {}, db::FailOnError);
        dortYatak();
        auto y = std::make_unique<OdaYerleri>(v_, "G3");
        y->KapasiteGoster(OdaYerleri::Mod::Yeniden);
        if (!y->OdaSec(satirBul(*y, "101"))) return nullptr;
        return y;
    }
    QString yer(qint64 no)
    {
        db::Recordset rs = v_.query("SELECT A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Dolap_No "
                                    "FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?",
                                    {no});
        QStringList s;
        for (int i = 0; i < 5; ++i) s << (rs.fields(i).value().isNull() ? QStringLiteral("-") : rs.fields(i).asString());
        return s.join('/');
    }

    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    core::Oturum yedek_;
};

}  // namespace

// Copy A shows room 101, another copy of the program (its own process)
// changes a student's placement, then A takes out the student of bed 4 and
// saves. A student A left alone keeps what the other copy stored (never put
// back into room 101); a bed both changed is asked about; a student the
// other copy deleted is not written back.
TEST_F(Yerlesim, AnotherCopysMoveBetweenTheLoadAndTheSaveStays)
{
    struct Durum {
        const char* ad;
        const char* arkadan;    // the other copy's statement
        int satirSil;           // the row A takes out
        int cevap;              // -1: no question expected
        qint64 no;
        const char* yerSonra;   // that student's placement afterwards ("" : no row)
    };
    const Durum durumlar[] = {
        {"moved to another room", "UPDATE OgrenciKonaklik SET A_Ogr_Oda_No='100', A_Ogr_Yatak_No='2' "
                                  "WHERE A_Ogr_Konaklik_No=1", 4, -1, 1, "A/1/100/2/7"},
        {"bed changed by both, Hayır",
         "UPDATE OgrenciKonaklik SET A_Ogr_Yatak_No='4', A_Ogr_Dolap_No='9' WHERE A_Ogr_Konaklik_No=3", 2, 0, 3,
         "A/1/101/4/9"},
        {"bed changed by both, Evet",
         "UPDATE OgrenciKonaklik SET A_Ogr_Yatak_No='4', A_Ogr_Dolap_No='9' WHERE A_Ogr_Konaklik_No=3", 2, 1, 3,
         "A/1/101/2/2"},
        {"deleted", "DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1", 4, -1, 1, ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const std::unique_ptr<OdaYerleri> ekran = dortYatakGoster();
        ASSERT_TRUE(ekran);
        OdaYerleri& y = *ekran;
        const QString yol = v_.path();
        const QString sql = QString::fromUtf8(d.arkadan);
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            db::Database b = db::Database::open(yol);
            b.execute(sql, {}, db::FailOnError);
            return true;
        }));
        y.Sil(d.satirSil);
        int soruldu = 0;
        p_.clear();
        const bool kaydedildi = y.YerleriKaydet([&](const QList<core::DegisenAlan>& alanlar) {
            ++soruldu;
            EXPECT_FALSE(v_.inTransaction());
            EXPECT_EQ(alanlar.size(), 1);
            EXPECT_EQ(alanlar.value(0).ad, QStringLiteral("%1 numaralı öğrenci: Yeri").arg(d.no));
            return d.cevap == 1;
        });
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        if (!*d.yerSonra) {
            // Left where he was by the clerk: nothing of his is written (he
            // is not added back), and the clerk's own change is saved.
            EXPECT_TRUE(kaydedildi);
            EXPECT_EQ(p_.count(), 0) << (p_.count() ? qPrintable(p_.last().text) : "");
            EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {d.no}).asInt(), 0);
            EXPECT_EQ(yer(4), "-/-/-/-/-");
            continue;
        }
        EXPECT_TRUE(kaydedildi);
        EXPECT_EQ(yer(d.no), d.yerSonra);
        EXPECT_EQ(yer(4), d.satirSil == 4 ? "-/-/-/-/-" : "A/1/101/3/3");
    }
}

// Copy A shows room 101, takes Derya out of bed 4 and fills the bed with a
// student without a room; another copy (its own process) gives bed 4 to
// another student meanwhile: before A saves, or while A's question about a
// change of that copy's is open. The save finds the bed taken inside its
// write, names it, and writes nothing.
TEST_F(Yerlesim, ABedAnotherCopyGaveMeanwhileBreaksTheSaveWithNothingWritten)
{
    const QString yol = v_.path();
    const auto baskaKopya = [&](const char* sql) {
        const QString s = QString::fromUtf8(sql);
        return testsupport::BaskaKopya([&] {
            db::Database b = db::Database::open(yol);
            b.execute(s, {}, db::FailOnError);
            return true;
        });
    };
    const char* yatagaKoy = "UPDATE OgrenciKonaklik SET A_Ogr_Oda_No='101', A_Ogr_Yatak_No='4' "
                            "WHERE A_Ogr_Konaklik_No=21";
    const struct {
        const char* ad;
        const char* once;           // the other copy, before A saves
        const char* soruda;         // ... while A's question is open
    } durumlar[] = {
        {"given before the save", yatagaKoy, nullptr},
        {"given while the question was open", "UPDATE OgrenciKonaklik SET A_Ogr_Dolap_No='44' WHERE A_Ogr_Konaklik_No=4",
         yatagaKoy},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const std::unique_ptr<OdaYerleri> ekran = dortYatakGoster();
        ASSERT_TRUE(ekran);
        OdaYerleri& y = *ekran;
        y.Sil(4);
        ASSERT_TRUE(y.SeciciIleEkle(20, 4, true));
        ASSERT_TRUE(baskaKopya(d.once));
        QStringList once;
        for (qint64 no : {4, 20, 21}) once << yer(no);
        int soruldu = 0;
        p_.clear();
        EXPECT_FALSE(y.YerleriKaydet([&](const QList<core::DegisenAlan>&) {
            ++soruldu;
            EXPECT_TRUE(d.soruda && baskaKopya(d.soruda));
            return true;
        }));
        EXPECT_EQ(soruldu, d.soruda ? 1 : 0);
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text.toStdString(), "Öğrencilere verilecek yerlerden biri, siz çalışırken başka bir yerden "
                                  "başka bir öğrenciye verilmiş ya da odası değiştirilmiş.\nHiçbir değişiklik yapılmadı; ekrandaki "
                                  "değerler duruyor.\n20 numaralı öğrenci: 4 numaralı yatak (Bina: A, Kat: 1, Oda: 101) "
                                  "başka bir öğrenciye verilmiştir: Baska Yılmaz (Konaklık No 21). Lütfen boş bir yatak "
                                  "seçiniz.");
        QStringList sonra;
        for (qint64 no : {4, 20, 21}) sonra << yer(no);
        if (d.soruda) once[2] = "A/1/101/4/1";
        EXPECT_EQ(sonra, once) << "nothing of A's written";
        EXPECT_TRUE(y.degisti());
        EXPECT_EQ(y.yataktaki(4), 20);
    }
}

// A student taken out of room 101 (Derya, bed 4) loses his whole placement
// only while it is as the clerk saw it: a bed or locker another copy changed
// meanwhile is asked about as one placement ("Hayır" keeps it whole, never a
// room cleared under a kept bed); one the other copy moved to another room or
// deleted is left as it is, unasked.
TEST_F(Yerlesim, ATakenOutStudentIsClearedOnlyAsTheClerkSawHim)
{
    struct Durum {
        const char* ad;
        const char* arkadan;
        int cevap;              // -1: no question expected
        const char* yerSonra;   // Derya's placement afterwards ("": no row)
    };
    const Durum durumlar[] = {
        {"unchanged", "UPDATE OgrenciGenel SET Ogr_Adi='Derya Nur' WHERE Ogr_Konaklik_No=4", -1, "-/-/-/-/-"},
        {"locker changed, Hayır", "UPDATE OgrenciKonaklik SET A_Ogr_Dolap_No='8' WHERE A_Ogr_Konaklik_No=4", 0,
         "A/1/101/4/8"},
        {"locker changed, Evet", "UPDATE OgrenciKonaklik SET A_Ogr_Dolap_No='8' WHERE A_Ogr_Konaklik_No=4", 1,
         "-/-/-/-/-"},
        {"bed changed, Hayır", "UPDATE OgrenciKonaklik SET A_Ogr_Yatak_No='9' WHERE A_Ogr_Konaklik_No=4", 0,
         "A/1/101/9/"},
        {"moved to another room", "UPDATE OgrenciKonaklik SET A_Ogr_Oda_No='100', A_Ogr_Yatak_No='2' "
                                  "WHERE A_Ogr_Konaklik_No=4", -1, "A/1/100/2/"},
        {"deleted", "DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=4", -1, ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const std::unique_ptr<OdaYerleri> ekran = dortYatakGoster();
        ASSERT_TRUE(ekran);
        OdaYerleri& y = *ekran;
        const QString yol = v_.path();
        const QString sql = QString::fromUtf8(d.arkadan);
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            db::Database b = db::Database::open(yol);
            b.execute(sql, {}, db::FailOnError);
            return true;
        }));
        y.Sil(4);
        int soruldu = 0;
        p_.clear();
        const bool kaydedildi = y.YerleriKaydet([&](const QList<core::DegisenAlan>& alanlar) {
            ++soruldu;
            EXPECT_FALSE(v_.inTransaction());
            EXPECT_EQ(alanlar.size(), 1);
            EXPECT_EQ(alanlar.value(0).ad, QStringLiteral("4 numaralı öğrenci: Yeri"));
            EXPECT_EQ(alanlar.value(0).ekrandaki, QStringLiteral("odasız"));
            return d.cevap == 1;
        });
        EXPECT_TRUE(kaydedildi);
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        if (!*d.yerSonra)
            EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=4").asInt(), 0);
        else
            EXPECT_EQ(yer(4), d.yerSonra);
        EXPECT_EQ(yer(1), "A/1/101/1/7");   // the others stay as they were
    }
}

// The example of the placement screen: A, B, C, D in beds 1 to 4, row 2 taken
// out, a student of another room typed into the row left empty, saved: the
// students below move up a bed, and every student the save places takes his
// row's number as bed and locker (none keeps a locker another now holds);
// one left in his bed keeps his stored locker; the one taken out loses his
// place; the students without a valid bed keep what they had.
TEST_F(Yerlesim, TakingOutRowTwoGivesEveryStudentPlacedHisRowAsBedAndLocker)
{
    dortYatak();
    OdaYerleri y(v_, "G3");
    y.KapasiteGoster(OdaYerleri::Mod::Yeniden);
    const int r = satirBul(y, "101");
    ASSERT_GT(r, 0);
    ASSERT_TRUE(y.OdaSec(r));
    grid::Grid& g = y.yataklar();
    ASSERT_EQ(g.maxRows(), 4);
    EXPECT_EQ(g.text(1, kYsNo), "1");
    EXPECT_EQ(g.text(2, kYsAdi), "Bora");
    EXPECT_EQ(g.text(3, kYsBina) + g.text(3, kYsKat) + g.text(3, kYsOda), "A1101");
    EXPECT_EQ(g.text(4, kYsSinif), "9-A");
    EXPECT_EQ(g.text(4, kYsOkulNo), "1004");
    EXPECT_FALSE(y.degisti());
    // Empty, 0, above the capacity, a bed held by a lower number, not a number.
    std::vector<qint64> ayri;
    for (const auto& o : y.ayriListe()) ayri.push_back(o.konaklikNo);
    EXPECT_EQ(ayri, (std::vector<qint64>{11, 12, 13, 14, 15}));
    EXPECT_NE(y.AyriListeMetni().indexOf("13 Tasan Yılmaz (9)"), -1);

    y.Sil(2);
    EXPECT_TRUE(y.degisti());
    EXPECT_EQ(g.text(2, kYsNo), "3");
    EXPECT_EQ(g.text(3, kYsAdi), "Derya");
    EXPECT_EQ(g.text(4, kYsNo), "");
    EXPECT_EQ(y.silinenler(), (std::vector<qint64>{2}));
    g.setText(4, kYsNo, "21");
    y.NumaraDegisti(4);
    ASSERT_TRUE(y.NumaraGir(4));
    ASSERT_TRUE(y.YerleriKaydet()) << (p_.count() ? qPrintable(p_.last().text) : "");
    EXPECT_FALSE(y.degisti());

    const struct { qint64 no; const char* yer; } beklenen[] = {
        {1, "A/1/101/1/7"},   // left in his bed: his locker kept
        {3, "A/1/101/2/2"},   // moved up: the row is his bed and locker
        {4, "A/1/101/3/3"},
        {21, "A/1/101/4/4"},  // from room 100 (locker 1): the row too
        {2, "-/-/-/-/-"},     // taken out: all five cleared
        {11, "A/1/101//11"},  // listed apart, kept as stored
        {12, "A/1/101/0/-"},
        {13, "A/1/101/9/-"},
        {14, "A/1/101/1/14"},
        {15, "A/1/101/x/-"},
    };
    for (const auto& b : beklenen) EXPECT_EQ(yer(b.no), b.yer) << b.no;
    // The room is counted and shown again after the save.
    EXPECT_EQ(y.odaListesi().text(r, kOlDolu), "9");
    EXPECT_EQ(y.odaListesi().text(r, kOlBos), "-5");
    EXPECT_EQ(g.text(3, kYsNo), "4");
    EXPECT_EQ(g.text(4, kYsNo), "21");
}

TEST_F(Yerlesim, TypedNumbersAreCheckedAndLookedUp)
{
    dortYatak();
    OdaYerleri y(v_, "G3");
    y.KapasiteGoster(OdaYerleri::Mod::Yeniden);
    ASSERT_TRUE(y.OdaSec(satirBul(y, "101")));
    grid::Grid& g = y.yataklar();
    y.Sil(4);   // bed 4 free, Derya taken out
    const struct {
        const char* ad;
        const char* yazilan;
        bool sonuc;
        const char* mesaj;     // "" none
        const char* hucre;     // column 1 afterwards
        const char* adi;
    } durumlar[] = {
        {"in another row", "3", false, "Bu Numara 3. satırda listeye eklenmiş.", "", ""},
        {"nobody", "99", false, "Bu numarada bir öğrenci kayıtlı değil.", "0", ""},
        {"letters", "abc", false, "Bu numarada bir öğrenci kayıtlı değil.", "0", ""},
        {"placed elsewhere", "21", true, "", "21", "Baska"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        p_.clear();
        g.setText(4, kYsNo, QString::fromUtf8(d.yazilan));
        y.NumaraDegisti(4);
        EXPECT_EQ(y.NumaraGir(4), d.sonuc);
        if (*d.mesaj) {
            ASSERT_EQ(p_.count(), 1);
            EXPECT_EQ(p_.last().text, QString::fromUtf8(d.mesaj));
        } else {
            EXPECT_EQ(p_.count(), 0);
        }
        EXPECT_EQ(g.text(4, kYsNo), QString::fromUtf8(d.hucre));
        EXPECT_EQ(g.text(4, kYsAdi), QString::fromUtf8(d.adi));
    }
    // Bed 4 is stored for Derya, who was taken out: the grid decides, no message.
    // A bed held in the file by a student the grid does not place names him and
    // takes him instead: Ikinci (14) shares bed 1 with Ahmet.
    y.Sil(1);   // Ahmet out; Ikinci is listed apart with bed 1
    p_.clear();
    g.setText(1, kYsNo, "20");
    y.NumaraDegisti(1);
    EXPECT_TRUE(y.NumaraGir(1));
    EXPECT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, " Bu bilgiler 14 nolu öğrencide kullanılmaktadır. Bu bilgiyi başka bir öğrencide "
                              "kullanabilmek için 14 numaralı öğrencinin bilgisini değiştirmelisiniz.");
    EXPECT_EQ(g.text(1, kYsNo), "14");

    // The picker: a student already listed is refused with the message of the
    // way he came.
    p_.clear();
    EXPECT_FALSE(y.SeciciIleEkle(14, 2, true));
    EXPECT_EQ(p_.last().text, " Bu öğrenci numarası ekranda var");
    EXPECT_FALSE(y.SeciciIleEkle(14, 2, false));
    EXPECT_EQ(p_.last().text, " Bu öğrenci numarası listede kayıtlı. ");

    // Saved: the student placed elsewhere moved here, Derya and Ahmet lost
    // their place, Ahmet's former bed-mate got the bed.
    ASSERT_TRUE(y.YerleriKaydet());
    EXPECT_EQ(yer(14), "A/1/101/1/14");
    EXPECT_EQ(yer(1), "-/-/-/-/-");
    EXPECT_EQ(yer(4), "-/-/-/-/-");
    EXPECT_EQ(yer(21), "A/1/101/3/3");
}

// A number without a student, a number twice and a missing right each refuse
// the whole save; nothing is written and the edits stay.
TEST_F(Yerlesim, RefusedSaveWritesNothingAndKeepsTheEdits)
{
    dortYatak();
    OdaYerleri y(v_, "G3");
    y.KapasiteGoster(OdaYerleri::Mod::Yeniden);
    ASSERT_TRUE(y.OdaSec(satirBul(y, "101")));
    grid::Grid& g = y.yataklar();
    y.Sil(2);
    const struct { const char* ad; std::function<void()> hazirla; const char* mesaj; } durumlar[] = {
        {"unknown number", [&] { g.setText(4, kYsNo, "99"); },
         "4. satırdaki 99 numarasında bir öğrenci kayıtlı değil. Bilgiler kaydedilmedi."},
        {"negative", [&] { g.setText(4, kYsNo, "-5"); },
         "4. satırdaki Konaklik No \"-5\" bir numara değil. Bilgiler kaydedilmedi."},
        {"twice", [&] { g.setText(4, kYsNo, "3"); },
         "3 numaralı öğrenci 2. ve 4. satırlarda var; bir öğrenci tek yatağa yerleştirilebilir. Bilgiler "
         "kaydedilmedi."},
        {"no right", [&] { g.setText(4, kYsNo, ""); core::oturum().YazmaYetkileri.insert("G3", "0"); },
         "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        d.hazirla();
        EXPECT_FALSE(y.YerleriKaydet());
        EXPECT_EQ(p_.last().text, QString::fromUtf8(d.mesaj));
        EXPECT_TRUE(y.degisti());
        EXPECT_EQ(g.text(2, kYsNo), "3");
        EXPECT_EQ(y.silinenler(), (std::vector<qint64>{2}));
        EXPECT_EQ(yer(2), "A/1/101/2/-");
        EXPECT_EQ(yer(3), "A/1/101/3/3");
    }
    // A switch of room with the save refused stays on the room shown.
    p_.answerMessage(sys::vbYes);
    EXPECT_FALSE(y.OdaSec(satirBul(y, "100")));
    EXPECT_EQ(p_.records()[p_.count() - 2].text, "Bilgilerinizi KAYDETMEK istiyor musunuz?");
    EXPECT_EQ(y.oda(), "101");
    EXPECT_TRUE(y.degisti());
    // "Hayır" drops the edits and shows the other room.
    p_.answerMessage(sys::vbNo);
    EXPECT_TRUE(y.OdaSec(satirBul(y, "100")));
    EXPECT_EQ(y.oda(), "100");
    EXPECT_FALSE(y.degisti());
    EXPECT_EQ(yer(2), "A/1/101/2/-");
}

// "Evet" on a switch saves into the room shown, not into the one chosen.
TEST_F(Yerlesim, SwitchingRoomWithYesSavesIntoTheRoomShown)
{
    dortYatak();
    OdaYerleri y(v_, "G3");
    y.KapasiteGoster(OdaYerleri::Mod::Yeniden);
    ASSERT_TRUE(y.OdaSec(satirBul(y, "101")));
    y.Sil(4);
    p_.answerMessage(sys::vbYes);
    ASSERT_TRUE(y.OdaSec(satirBul(y, "100"))) << qPrintable(p_.last().text);
    EXPECT_EQ(yer(4), "-/-/-/-/-");
    EXPECT_EQ(yer(2), "A/1/101/2/2");   // had no locker: the bed's number
    EXPECT_EQ(yer(21), "A/1/100/1/1");
    EXPECT_EQ(y.oda(), "100");
    EXPECT_EQ(y.yataklar().text(1, kYsAdi), "Baska");
}

// Ahmet (bed 1) taken out: Bora would move up onto bed 1, which Ikinci, a
// student listed apart (he shares bed 1 in the file), still holds. The save
// is refused naming him; nothing is written and the edits stay.
TEST_F(Yerlesim, ABedAStudentListedApartHoldsIsNotGivenToAnother)
{
    const std::unique_ptr<OdaYerleri> ekran = dortYatakGoster();
    ASSERT_TRUE(ekran);
    OdaYerleri& y = *ekran;
    y.Sil(1);
    EXPECT_FALSE(y.YerleriKaydet());
    ASSERT_GT(p_.count(), 0);
    EXPECT_TRUE(p_.last().text.contains("2 numaralı öğrenci: 1 numaralı yatak (Bina: A, Kat: 1, Oda: 101) başka bir "
                                        "öğrenciye verilmiştir: Ikinci Yılmaz (Konaklık No 14)"))
        << qPrintable(p_.last().text);
    EXPECT_EQ(yer(1), "A/1/101/1/7");
    EXPECT_EQ(yer(2), "A/1/101/2/-");
    EXPECT_TRUE(y.degisti());
}

// Only dormitory rooms are listed, with their counts; bands change with the
// building (column 1) and the floor (the other columns).
TEST_F(Yerlesim, RoomListCountsAndBands)
{
    dortYatak();
    oda("B", "1", "1", "Y", 3);
    OdaYerleri y(v_, "G3");
    y.KapasiteGoster(OdaYerleri::Mod::Yeniden);
    grid::Grid& o = y.odaListesi();
    ASSERT_EQ(o.maxRows(), 3);
    const struct { const char* bina; const char* oda; const char* dolu; const char* bos; quint32 binaRengi, katRengi; } satirlar[] = {
        {"A", "100", "1", "1", kBinaRengi1, kKatRengi1},
        {"A", "101", "9", "-5", kBinaRengi1, kKatRengi1},
        {"B", "1", "", "3", kBinaRengi2, kKatRengi1},
    };
    for (int r = 1; r <= 3; ++r) {
        const auto& s = satirlar[r - 1];
        SCOPED_TRACE(r);
        EXPECT_EQ(o.text(r, kOlBina), s.bina);
        EXPECT_EQ(o.text(r, kOlOda), s.oda);
        EXPECT_EQ(o.text(r, kOlDolu), s.dolu);
        EXPECT_EQ(o.text(r, kOlBos), s.bos);
        EXPECT_EQ(o.backColor(r, 1), s.binaRengi);
        EXPECT_EQ(o.backColor(r, kOlAciklama), s.katRengi);
    }
    EXPECT_EQ(o.text(2, kOlAciklama), "Köşe oda");
    // Row 1 is shown at first.
    EXPECT_EQ(y.gosterilenSatir(), 1);
    EXPECT_EQ(y.yataklar().maxRows(), 2);
}

// The free and occupied beds list prints the bed grid as it stands, against
// its reference dump (KONAKLIK_REGEN_GOLDEN=1 writes it anew).
TEST_F(Yerlesim, BedListPagesMatchTheirReferenceDump)
{
    oda("A", "1", "101", "Y", 4);
    ogrenci(1, "A", "1", "101", "1", "1", "E", "Ayşe");
    ogrenci(3, "A", "1", "101", "3", "3", "K", "Çağla");
    ogrenci(5, "", "", "", "", QVariant(), "K", "Ömür");
    {
        db::Database sabit = core::SabitVeritabaniAc();
        settings::YilAyarlari a;
        a.Sb_Yil = "2026-2027";
        a.Sb_OkulIsim = "ŞEHİT ÖĞRETMEN PANSİYONU";
        QList<settings::EtutSaati> etutler;
        settings::SabitBilgilerDeposu(sabit).kaydet(a, etutler);
    }
    OdaYerleri y(v_, "G3");
    y.KapasiteGoster(OdaYerleri::Mod::Yeniden);
    // A student added since the load prints without building, floor and room.
    EXPECT_TRUE(y.SeciciIleEkle(5, 4, true));
    auto r = rpt::make<YatakYerleriRaporu>(y.yataklar());
    r->run();
    const QString dump = rpt::dump(r->pages());
    EXPECT_TRUE(goldens::check("aryatakyerleri.txt", r->pages()).isEmpty()) << qPrintable(goldens::check("aryatakyerleri.txt", r->pages()));
    EXPECT_EQ(dump.count("BOŞ YATAK "), 1);
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_ROOMS_SHOTS", QStringLiteral("aryatakyerleri")), "");

    // An empty bed grid prints the page header only.
    grid::Grid bos;
    YatakGridiniHazirla(bos);
    auto r2 = rpt::make<YatakYerleriRaporu>(bos);
    r2->run();
    EXPECT_EQ(rpt::dump(r2->pages()).count("\ntext txtsirano"), 0);
}

// The bed list of a large ward: 110 beds, 70 of them taken, runs over at
// least three pages, every bed once and in order; the page check passes on
// every page.
TEST_F(Yerlesim, BedListOfALargeWardRunsOverPages)
{
    oda("A", "1", "K1", "Y", 110);
    for (int n = 1; n <= 70; ++n)
        ogrenci(n, "A", "1", "K1", QString::number(n * 13 % 110 + 1), QString::number(n), n % 2 ? "E" : "K",
                QStringLiteral("Mehmet Ali %1").arg(n));
    OdaYerleri y(v_, "G3");
    y.KapasiteGoster(OdaYerleri::Mod::Yeniden);
    ASSERT_EQ(y.yataklar().maxRows(), 110);
    auto r = rpt::make<YatakYerleriRaporu>(y.yataklar());
    r->run();
    ASSERT_GE(r->pages().count(), 3) << qPrintable(r->lastError());
    const QString dump = rpt::dump(r->pages());
    EXPECT_EQ(dump.count("\ntext txtsirano"), 110);
    EXPECT_EQ(dump.count("BOŞ YATAK "), 40);
    const QString hata = goldens::layoutFaults(QStringLiteral("aryatakyerleri"), r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
}

// The room list of 60 rooms with 500 students is recounted quickly.
TEST_F(Yerlesim, SixtyRoomsRecountQuickly)
{
    {
        db::Transaction tx(v_);
        for (int i = 1; i <= 60; ++i) oda(QString::number(i / 20), "1", QString::number(i), "Y", 8);
        for (int n = 1; n <= 500; ++n)
            ogrenci(n, QString::number((n % 60 + 1) / 20), "1", QString::number(n % 60 + 1), QString::number(n % 8 + 1));
        tx.commit();
    }
    OdaYerleri y(v_, "G3");
    y.KapasiteGoster(OdaYerleri::Mod::Yeniden);
    QElapsedTimer t;
    t.start();
    y.KapasiteGoster(OdaYerleri::Mod::Say);
    EXPECT_LT(t.elapsed(), 100);
    EXPECT_EQ(y.odaListesi().maxRows(), 60);
}

// ---------------------------------------------------------------------------
// Study-hall seats.

namespace {

class Etut : public Yerlesim {
protected:
    void SetUp() override
    {
        Yerlesim::SetUp();
        oda("A", "2", "E1", "E", 5, 0, 0, "Büyük");
        oda("A", "2", "E2", "E", 3, 0, 0, "Küçük");
        oda("B", "1", "E3", "E", 0);
        for (int n = 1; n <= 9; ++n) ogrenci(n, "", "", "", "", QVariant(), "E", QStringLiteral("Ad%1").arg(n));
    }
    // Pane 0 on row `sol` of its list, pane 1 on row `sag`.
    void ac(EtutYerleri& e, int sol, int sag)
    {
        e.Ac();
        e.OdaSec(kSolBolme, sol);
        e.OdaSec(kSagBolme, sag);
    }
    QString sutun(EtutYerleri& e, int b, int c)
    {
        QStringList s;
        for (int r = 1; r <= e.siralar(b).maxRows(); ++r) s << e.siralar(b).text(r, c);
        return s.join(',');
    }
    QString koltuklar(const QString& oda)
    {
        db::Recordset rs = v_.query("SELECT Etud_Konaklik_No, Etud_Sira, Etud_Sinif_Baskani FROM EtutOgrencileri "
                                    "WHERE Etud_Oda_No=? ORDER BY Etud_Sira",
                                    {oda});
        QStringList s;
        for (; !rs.eof(); rs.moveNext())
            s << QStringLiteral("%1@%2%3").arg(rs.fields(0).asInt()).arg(rs.fields(1).asInt()).arg(
                     rs.fields(2).asInt() == 1 ? "*" : "");
        return s.join(',');
    }
};

}  // namespace

TEST_F(Etut, OpeningShowsTheStudentsWithoutASeatAndTheFirstRoom)
{
    etut("A", "2", "E1", 2, 1);
    etut("A", "2", "E1", 3, 7);   // seat above the capacity
    EtutYerleri e(v_, "G4");
    e.Ac();
    EXPECT_EQ(e.odaListesi(kSolBolme).text(1, kElEtiket), "ETÜT ATANMAYAN ÖĞRENCİLER");
    EXPECT_EQ(e.odaListesi(kSolBolme).maxRows(), 4);
    EXPECT_EQ(e.odaListesi(kSagBolme).maxRows(), 3);
    EXPECT_EQ(e.odaListesi(kSagBolme).text(1, kElEtiket), "Büyük / B:A K:2 O:E1");
    EXPECT_TRUE(e.atanmayanlarGosteriliyor());
    EXPECT_EQ(sutun(e, kSolBolme, kEsNo), "1,4,5,6,7,8,9");
    EXPECT_EQ(sutun(e, kSagBolme, kEsNo), "2,,,,");
    EXPECT_EQ(e.aktifBolme(), kSagBolme);
    EXPECT_EQ(e.aciklama(), "Büyük");
    EXPECT_NE(e.AyriListeMetni(kSagBolme).indexOf("3 (7)"), -1);
    // Bands: the unassigned row and the first building take the header colour,
    // the next building the darker yellow.
    EXPECT_EQ(e.odaListesi(kSolBolme).backColor(2, 1), e.odaListesi(kSolBolme).shadowColor());
    EXPECT_EQ(e.odaListesi(kSolBolme).backColor(4, 1), kBinaRengi2);
    // Sorting the unassigned list by surname, then name, then number.
    e.siralar(kSolBolme).setText(1, kEsSoyadi, "Zeren");
    EXPECT_TRUE(e.Sirala(kEsSoyadi));
    EXPECT_EQ(sutun(e, kSolBolme, kEsNo), "4,5,6,7,8,9,1");
}

// The drop examples: the dragged student lands on the seat under the pointer;
// taken seats from there down to the first free one move down one seat;
// without a free seat at or below the target nothing moves. The class
// president's tick travels with him.
TEST_F(Etut, DropOnASeatShiftsTheSeatsBelow)
{
    const struct {
        const char* ad;
        std::vector<int> dolu;      // seats of E1 taken by 2, 3, 4, 5 ... in order
        int hedef;
        EtutYerleri::Birakma sonuc;
        const char* sonra;          // column 1 of E1 afterwards
    } durumlar[] = {
        {"free seat", {1, 3}, 2, EtutYerleri::Birakma::Tasindi, "2,1,3,,"},
        {"2 to 4 taken, 5 free", {2, 3, 4}, 2, EtutYerleri::Birakma::Tasindi, ",1,2,3,4"},
        {"2 to last taken", {2, 3, 4, 5}, 2, EtutYerleri::Birakma::Kaydirilamaz, ",2,3,4,5"},
        {"no row under the pointer", {}, 0, EtutYerleri::Birakma::Yok, ",,,,"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        v_.execute("DELETE FROM EtutOgrencileri");
        int no = 2;
        for (int s : d.dolu) etut("A", "2", "E1", no++, s);
        EtutYerleri e(v_, "G4");
        ac(e, 1, 1);
        // Student 1 is the first row of the unassigned list; he is the class
        // president of nothing yet, so tick him to see the tick travel.
        e.siralar(kSolBolme).setText(1, kEsBaskan, "1");
        p_.clear();
        EXPECT_EQ(e.Birak(kSolBolme, 1, kSagBolme, d.hedef), d.sonuc);
        EXPECT_EQ(sutun(e, kSagBolme, kEsNo), QString::fromUtf8(d.sonra));
        if (d.sonuc == EtutYerleri::Birakma::Tasindi) {
            EXPECT_EQ(e.siralar(kSagBolme).text(d.hedef, kEsBaskan), "1");
            EXPECT_EQ(e.siralar(kSolBolme).text(1, kEsNo), "");
            EXPECT_TRUE(e.degisti());
        } else if (d.sonuc == EtutYerleri::Birakma::Kaydirilamaz) {
            EXPECT_EQ(p_.last().text, kEtutKaydirmaMesaji);
            EXPECT_EQ(e.siralar(kSolBolme).text(1, kEsNo), "1");
        }
    }
}

// Two copies of the program, each its own process, seat a student in room
// E1 after both read it. A seat the other copy gave meanwhile is not given a
// second time: the save is refused, nothing written, the edit kept. Another
// seat the other copy gave stays beside the clerk's.
TEST_F(Etut, ASeatAnotherCopyGaveMeanwhileIsNotGivenTwice)
{
    for (const int bSira : {2, 3}) {
        SCOPED_TRACE(bSira);
        v_.execute("DELETE FROM EtutOgrencileri", {}, db::FailOnError);
        etut("A", "2", "E1", 1, 1);
        EtutYerleri e(v_, "G4");
        ac(e, 1, 1);
        ASSERT_EQ(sutun(e, kSagBolme, kEsNo), "1,,,,");
        const QString yol = v_.path();
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            EtutYerleri b(db::Database::open(yol), "G4");
            ac(b, 1, 1);
            return b.OgrenciGetir(kSagBolme, 6, bSira) && b.Kaydet();
        }));
        ASSERT_TRUE(e.OgrenciGetir(kSagBolme, 5, 2));
        p_.clear();
        if (bSira == 2) {
            EXPECT_FALSE(e.Kaydet());
            EXPECT_EQ(koltuklar("E1"), "1@1,6@2");
            ASSERT_EQ(p_.count(), 1);
            EXPECT_TRUE(p_.last().text.startsWith("2. sıra, ekrana getirildikten sonra başka bir yerden 6 numaralı"))
                << qPrintable(p_.last().text);
            EXPECT_TRUE(e.degisti());
            EXPECT_EQ(sutun(e, kSagBolme, kEsNo), "1,5,,,");
        } else {
            EXPECT_TRUE(e.Kaydet());
            EXPECT_EQ(koltuklar("E1"), "1@1,5@2,6@3");
        }
    }
}

// The study-hall seat conditions as the places screen meets them: the clerk
// seats student 5 on seat 4 of room E1 (5 seats) while another copy (the
// jetsql tool, its own process) changes the file. Inside the save's write
// the seat is checked as the file then stands: a room deleted or made
// another kind, a seat cut away or taken, the student seated in another
// room meanwhile refuse the save, naming the cause, with nothing written and
// the seating kept on screen; otherwise he is placed.
TEST_F(Etut, ASeatIsStoredOnlyWhereTheSeatConditionsHoldInsideTheWrite)
{
    struct Durum {
        const char* ad;
        const char* arkadan;  // the other copy's change before the save
        const char* mesajda;  // "" when placed
        const char* sonra;    // E1's stored seats after the save
    };
    const Durum durumlar[] = {
        {"conditions hold", "UPDATE Oda SET ODA_Aciklama='Büyük' WHERE ODA_Oda_No='E1'", "", "1@1,5@4"},
        {"room deleted", "DELETE FROM Oda WHERE ODA_Oda_No='E1'",
         "\"Büyük / B:A K:2 O:E1\" etüdü artık tanımlı değil; 5 numaralı öğrenci oraya yerleştirilmedi.", "1@1"},
        {"room made a dormitory", "UPDATE Oda SET ODA_Turu='Y' WHERE ODA_Oda_No='E1'",
         "\"Büyük / B:A K:2 O:E1\" artık bir etüt salonu değil; 5 numaralı öğrenci", "1@1"},
        {"seats cut to 3", "UPDATE Oda SET ODA_Yatak_Sayisi=3 WHERE ODA_Oda_No='E1'",
         "\"Büyük / B:A K:2 O:E1\" etüdünde artık 4. sıra yok; 5 numaralı öğrenci", "1@1"},
        {"seat given to another",
         "INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira) "
         "VALUES ('A', '2', 'E1', 6, 4)",
         "4. sıra, ekrana getirildikten sonra başka bir yerden 6 numaralı öğrenciye verilmiş", "1@1,6@4"},
        {"student seated in another room",
         "INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira) "
         "VALUES ('A', '2', 'E2', 5, 1)",
         "5 numaralı öğrenci \"Küçük / B:A K:2 O:E2\" etüdünde de kayıtlı", "1@1"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        v_.execute("DELETE FROM EtutOgrencileri", {}, db::FailOnError);
        v_.execute("DELETE FROM Oda WHERE ODA_Oda_No='E1'", {}, db::FailOnError);
        oda("A", "2", "E1", "E", 5, 0, 0, "Büyük");
        etut("A", "2", "E1", 1, 1);
        EtutYerleri e(v_, "G4");
        ac(e, 1, 1);
        ASSERT_EQ(sutun(e, kSagBolme, kEsNo), "1,,,,");
        ASSERT_TRUE(e.OgrenciGetir(kSagBolme, 5, 4));
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yol_, QString::fromUtf8(d.arkadan)));
        p_.clear();
        const bool kaydedildi = e.Kaydet();
        EXPECT_EQ(koltuklar("E1"), QString::fromUtf8(d.sonra));
        if (!*d.mesajda) {
            EXPECT_TRUE(kaydedildi);
            EXPECT_EQ(p_.count(), 0) << qPrintable(p_.count() ? p_.last().text : QString());
            continue;
        }
        EXPECT_FALSE(kaydedildi);
        EXPECT_EQ(sayi("SELECT COUNT(*) FROM EtutOgrencileri WHERE Etud_Konaklik_No=5 AND Etud_Oda_No='E1'"), 0);
        ASSERT_EQ(p_.count(), 1);
        EXPECT_TRUE(p_.last().text.startsWith(QString::fromUtf8(d.mesajda))) << qPrintable(p_.last().text);
        EXPECT_EQ(sutun(e, kSagBolme, kEsNo), "1,,,5,");
        EXPECT_TRUE(e.degisti());
    }
}

// Two copies of the program on one file: copy A shows room E1 holding
// students 1, 2, 3 in seats 1 to 3, another copy (the jetsql tool, its own
// process) stores its change, then A saves its own. A writes only what its
// clerk changed: a student it left alone keeps what the other copy did to
// him (never added back to the room), a field both changed is asked about
// with no transaction open, a student the other copy seated meanwhile is not
// written over, and a merge that would seat two students on one seat is
// refused with nothing written.
TEST_F(Etut, ASaveWritesOnlyTheClerksChangesBesideAnotherCopys)
{
    struct Durum {
        const char* ad;
        const char* arkadan;                    // the other copy's statements
        std::function<void(EtutYerleri&)> islem;    // the clerk's change in the right pane
        int cevap;                              // -1: nothing may be asked; 0 "Hayır"; 1 "Evet"
        const char* soru;                       // what is asked: "field:stored>screen"
        bool kaydedildi;
        const char* sonra;                      // E1 as stored afterwards
        const char* mesajda;                    // in the refusal ("" none)
    };
    const auto yeniOgrenci = [](EtutYerleri& e) { ASSERT_TRUE(e.OgrenciGetir(kSagBolme, 5, 4)); };
    const auto baskanYap = [](EtutYerleri& e) {
        e.siralar(kSagBolme).setText(3, kEsBaskan, "1");
        e.BaskanTiklandi(kSagBolme, 3);
    };
    const Durum durumlar[] = {
        {"untouched student taken out of the room", "DELETE FROM EtutOgrencileri WHERE Etud_Konaklik_No=3",
         yeniOgrenci, -1, "", true, "1@1,2@2,5@4", ""},
        {"untouched student seated in another room",
         "UPDATE EtutOgrencileri SET Etud_Oda_No='E2', Etud_Sira=1 WHERE Etud_Konaklik_No=3", yeniOgrenci, -1, "",
         true, "1@1,2@2,5@4", ""},
        {"untouched student's tick", "UPDATE EtutOgrencileri SET Etud_Sinif_Baskani=1 WHERE Etud_Konaklik_No=2",
         yeniOgrenci, -1, "", true, "1@1,2@2*,3@3,5@4", ""},
        {"seat changed by both, Hayır", "UPDATE EtutOgrencileri SET Etud_Sira=5 WHERE Etud_Konaklik_No=3",
         [](EtutYerleri& e) { ASSERT_TRUE(e.Asagi(kSagBolme, 3)); }, 0, "3 numaralı öğrenci: Sıra:5>4", true,
         "1@1,2@2,3@5", ""},
        {"seat changed by both, Evet", "UPDATE EtutOgrencileri SET Etud_Sira=5 WHERE Etud_Konaklik_No=3",
         [](EtutYerleri& e) { ASSERT_TRUE(e.Asagi(kSagBolme, 3)); }, 1, "3 numaralı öğrenci: Sıra:5>4", true,
         "1@1,2@2,3@4", ""},
        {"tick of a student the other copy moved", "UPDATE EtutOgrencileri SET Etud_Sira=5 WHERE Etud_Konaklik_No=3",
         baskanYap, -1, "", true, "1@1,2@2,3@5*", ""},
        {"new student the other copy seated meanwhile",
         "INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira) "
         "VALUES ('A', '2', 'E1', 5, 5)",
         yeniOgrenci, -1, "", false, "1@1,2@2,3@3,5@5",
         "5 numaralı öğrencinin \"Büyük / B:A K:2 O:E1\" etüdündeki sırası, siz bilgilerini girerken başka bir "
         "yerden kaydedilmiş."},
        {"taken out by the clerk, changed by the other copy, Hayır",
         "UPDATE EtutOgrencileri SET Etud_Sinif_Baskani=1 WHERE Etud_Konaklik_No=3",
         [](EtutYerleri& e) { e.Sil(kSagBolme, 3); }, 0, "3 numaralı öğrenci: Sınıf Başkanı:Evet>(silinecek)", true, "1@1,2@2,3@3*", ""},
        {"taken out by the clerk, changed by the other copy, Evet",
         "UPDATE EtutOgrencileri SET Etud_Sinif_Baskani=1 WHERE Etud_Konaklik_No=3",
         [](EtutYerleri& e) { e.Sil(kSagBolme, 3); }, 1, "3 numaralı öğrenci: Sınıf Başkanı:Evet>(silinecek)", true, "1@1,2@2", ""},
        {"ticked by the clerk, taken out by the other copy", "DELETE FROM EtutOgrencileri WHERE Etud_Konaklik_No=3",
         baskanYap, -1, "", false, "1@1,2@2",
         "3 numaralı öğrencinin \"Büyük / B:A K:2 O:E1\" etüdündeki sırası, ekrana getirildikten sonra başka bir "
         "yerden silinmiş."},
        {"the other copy moved a student onto the seat the clerk gives",
         "UPDATE EtutOgrencileri SET Etud_Sira=4 WHERE Etud_Konaklik_No=3", yeniOgrenci, -1, "", false, "1@1,2@2,3@4",
         "\"Büyük / B:A K:2 O:E1\" etüdünün 4. sırasında 3 numaralı öğrenci kayıtlı; 5 numaralı "
         "öğrenci de oraya yerleşecekti."},
        {"the other copy moved a student onto the seat the clerk moves one to",
         "UPDATE EtutOgrencileri SET Etud_Sira=4 WHERE Etud_Konaklik_No=3",
         [](EtutYerleri& e) {
             e.siralar(kSagBolme).setText(2, kEsNo, "");
             e.siralar(kSagBolme).setText(4, kEsNo, "2");
             e.HucreDegisti();
         },
         -1, "", false, "1@1,2@2,3@4",
         "\"Büyük / B:A K:2 O:E1\" etüdünün 4. sırasında 3 numaralı öğrenci kayıtlı; 2 numaralı "
         "öğrenci de oraya yerleşecekti."},
        {"a president made by each copy", "UPDATE EtutOgrencileri SET Etud_Sinif_Baskani=1 WHERE Etud_Konaklik_No=2",
         baskanYap, -1, "", false, "1@1,2@2*,3@3",
         "\"Büyük / B:A K:2 O:E1\" etüdünde 2 numaralı öğrenci sınıf başkanı olarak kayıtlı; 3 numaralı öğrenci de "
         "başkan olacaktı."},
        {"taken out to the students without a seat", "UPDATE EtutOgrencileri SET Etud_Sira=4 WHERE Etud_Konaklik_No=3",
         [](EtutYerleri& e) { ASSERT_EQ(e.Birak(kSagBolme, 2, kSolBolme, 1), EtutYerleri::Birakma::Tasindi); }, -1,
         "", true, "1@1,3@4", ""},
        {"untouched student deleted",
         "DELETE FROM EtutOgrencileri WHERE Etud_Konaklik_No=3; DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=3",
         yeniOgrenci, -1, "", true, "1@1,2@2,5@4", ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        v_.execute("DELETE FROM EtutOgrencileri", {}, db::FailOnError);
        for (int s = 1; s <= 3; ++s) etut("A", "2", "E1", s, s);
        EtutYerleri e(v_, "G4");
        ac(e, 1, 1);
        ASSERT_EQ(sutun(e, kSagBolme, kEsNo), "1,2,3,,");
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yol_, QString::fromUtf8(d.arkadan)));
        d.islem(e);
        const QString ekranda = sutun(e, kSagBolme, kEsNo);
        int soruldu = 0;
        QStringList sorulan;
        p_.clear();
        EXPECT_EQ(e.Kaydet([&](const QList<core::DegisenAlan>& alanlar) {
                      ++soruldu;
                      EXPECT_FALSE(v_.inTransaction());
                      for (const core::DegisenAlan& a : alanlar) sorulan << a.ad + u':' + a.kayitli + u'>' + a.ekrandaki;
                      return d.cevap == 1;
                  }),
                  d.kaydedildi);
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        if (*d.soru) {
            EXPECT_EQ(sorulan, QStringList{QString::fromUtf8(d.soru)});
        }
        EXPECT_EQ(koltuklar("E1"), QString::fromUtf8(d.sonra));
        if (d.kaydedildi) {
            EXPECT_EQ(p_.count(), 0) << qPrintable(p_.count() ? p_.last().text : QString());
            EXPECT_FALSE(e.degisti());
        } else {
            // Refused with its message, the clerk's seating kept, still pending.
            ASSERT_EQ(p_.count(), 1);
            EXPECT_TRUE(p_.last().text.startsWith(QString::fromUtf8(d.mesajda))) << qPrintable(p_.last().text);
            EXPECT_EQ(sutun(e, kSagBolme, kEsNo), ekranda);
            EXPECT_TRUE(e.degisti());
        }
    }
}

// Another copy holds the file's write lock past the wait while the clerk
// saves: the save ends on the busy refusal (the screen's save runner says so
// in one plain sentence naming the file), nothing is written, the seating
// stays on screen still pending; once the file is free the same save goes
// through.
TEST_F(Etut, ASaveRefusedForABusyFileKeepsTheSeating)
{
    etut("A", "2", "E1", 1, 1);
    EtutYerleri e(v_, "G4");
    ac(e, 1, 1);
    ASSERT_TRUE(e.OgrenciGetir(kSagBolme, 5, 2));
    int boru[2];
    ASSERT_EQ(::pipe(boru), 0);
    const pid_t tutan = ::fork();
    ASSERT_GE(tutan, 0);
    if (tutan == 0) {
        char c = 0;
        try {
            db::Database b = db::Database::open(yol_);
            db::Transaction tx(b);
            c = 1;
            if (::write(boru[1], &c, 1) != 1) ::_exit(3);
            ::usleep(7 * 1000 * 1000);
            tx.commit();
        } catch (...) {
            if (!c && ::write(boru[1], &c, 1) != 1) ::_exit(3);
            ::_exit(2);
        }
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(boru[0], &c, 1), 1);
    ASSERT_EQ(c, 1);
    p_.clear();
    bool mesgul = false;
    try {
        e.Kaydet([](const QList<core::DegisenAlan>&) {
            ADD_FAILURE() << "nothing to ask";
            return false;
        });
    } catch (const db::Error& h) {
        mesgul = core::MesgulMu(h);
    }
    EXPECT_TRUE(mesgul);
    EXPECT_EQ(p_.count(), 0) << qPrintable(p_.last().text);
    EXPECT_EQ(QFileInfo(e.veritabani().path()).fileName(), "KONAKLIK.MDB");
    EXPECT_EQ(sutun(e, kSagBolme, kEsNo), "1,5,,,");
    EXPECT_TRUE(e.degisti());
    int durum = 0;
    ASSERT_EQ(::waitpid(tutan, &durum, 0), tutan);
    ::close(boru[0]);
    ::close(boru[1]);
    EXPECT_EQ(koltuklar("E1"), "1@1");
    EXPECT_TRUE(e.Kaydet());
    EXPECT_EQ(koltuklar("E1"), "1@1,5@2");
}

TEST_F(Etut, DropsBetweenPanesAndOnTheUnassignedList)
{
    etut("A", "2", "E1", 1, 1);
    etut("A", "2", "E1", 2, 2);
    EtutYerleri e(v_, "G4");
    ac(e, 1, 1);
    const int atanmayan = e.siralar(kSolBolme).maxRows();
    // Into the pane it came from: nothing.
    EXPECT_EQ(e.Birak(kSagBolme, 1, kSagBolme, 2), EtutYerleri::Birakma::Yok);
    // Onto the unassigned list: the list grows, the student is inserted at
    // the drop row, the seat becomes free.
    EXPECT_EQ(e.Birak(kSagBolme, 2, kSolBolme, 1), EtutYerleri::Birakma::Tasindi);
    EXPECT_EQ(e.siralar(kSolBolme).maxRows(), atanmayan + 1);
    EXPECT_EQ(e.siralar(kSolBolme).text(1, kEsNo), "2");
    EXPECT_EQ(e.siralar(kSolBolme).text(2, kEsNo), "3");
    EXPECT_EQ(sutun(e, kSagBolme, kEsNo), "1,,,,");
    // Both panes on the same room: refused.
    p_.answerMessage(sys::vbNo);   // the pending move is not kept
    ASSERT_TRUE(e.OdaSec(kSolBolme, 2));
    EXPECT_EQ(sutun(e, kSagBolme, kEsNo), "1,2,,,");
    EXPECT_EQ(e.Birak(kSolBolme, 1, kSagBolme, 3), EtutYerleri::Birakma::AyniEtut);
    EXPECT_EQ(p_.last().text, "Aynı etüde aynı anda farklı öğrenciler aktarılamaz.");
    EXPECT_EQ(p_.last().title, "Dikkat");
    EXPECT_FALSE(e.Kaydet());
    // Two different rooms: a move and its save.
    ASSERT_TRUE(e.OdaSec(kSagBolme, 2));
    EXPECT_EQ(e.Birak(kSolBolme, 2, kSagBolme, 1), EtutYerleri::Birakma::Tasindi);
    ASSERT_TRUE(e.Kaydet());
    EXPECT_EQ(koltuklar("E1"), "1@1");
    EXPECT_EQ(koltuklar("E2"), "2@1");
    EXPECT_FALSE(e.degisti());
}

// Delete takes the student out with his tick; the students below move up a
// seat with theirs. Up and down carry the tick too. The save stores the seat
// by row and the tick of the one president.
TEST_F(Etut, DeleteAndMovesCarryTheClassPresidentTick)
{
    for (int s = 1; s <= 4; ++s) etut("A", "2", "E1", s, s);
    EtutYerleri e(v_, "G4");
    ac(e, 1, 1);
    grid::Grid& g = e.siralar(kSagBolme);
    g.setText(3, kEsBaskan, "1");
    e.BaskanTiklandi(kSagBolme, 3);
    g.setText(1, kEsBaskan, "1");
    e.BaskanTiklandi(kSagBolme, 1);   // one president per room
    EXPECT_EQ(sutun(e, kSagBolme, kEsBaskan), "1,0,0,0,0");
    g.setText(1, kEsBaskan, "0");
    g.setText(3, kEsBaskan, "1");
    e.BaskanTiklandi(kSagBolme, 3);

    e.Sil(kSagBolme, 2);
    EXPECT_EQ(sutun(e, kSagBolme, kEsNo), "1,3,4,,");
    EXPECT_EQ(sutun(e, kSagBolme, kEsBaskan), "0,1,0,0,");
    e.Sil(kSagBolme, 2);   // the president leaves: nobody is president
    EXPECT_EQ(sutun(e, kSagBolme, kEsNo), "1,4,,,");
    EXPECT_EQ(sutun(e, kSagBolme, kEsBaskan), "0,0,0,,");
    g.setText(2, kEsBaskan, "1");
    e.BaskanTiklandi(kSagBolme, 2);
    EXPECT_TRUE(e.Yukari(kSagBolme, 2));
    EXPECT_FALSE(e.Yukari(kSagBolme, 1));
    EXPECT_EQ(sutun(e, kSagBolme, kEsNo), "4,1,,,");
    EXPECT_EQ(g.text(1, kEsBaskan), "1");
    ASSERT_TRUE(e.Kaydet());
    EXPECT_EQ(koltuklar("E1"), "4@1*,1@2");
    // The students taken out are without a seat again.
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM EtutOgrencileri WHERE Etud_Konaklik_No IN (2,3)").asInt(), 0);
}

// A student sits in one study room only, a number needs a student, and the
// save runs whole or not at all.
TEST_F(Etut, SaveRefusesASecondRoomAndUnknownNumbers)
{
    etut("A", "2", "E1", 1, 1);
    etut("A", "2", "E2", 2, 1);
    etut("B", "1", "E3", 3, 1);   // a room of no seats: his row is out of reach
    const struct { const char* ad; const char* yazilan; const char* mesaj; } durumlar[] = {
        {"seated in another room", "2",
         "2 numaralı öğrenci \"Küçük / B:A K:2 O:E2\" etüdünde de kayıtlı; bir öğrenci tek bir etüde "
         "yerleştirilebilir. Bilgiler kaydedilmedi."},
        {"in a room shown nowhere", "3",
         "3 numaralı öğrenci \"B:B K:1 O:E3\" etüdünde de kayıtlı; bir öğrenci tek bir etüde yerleştirilebilir. "
         "Bilgiler kaydedilmedi."},
        {"no student", "99", "3. sıradaki 99 numarasında bir öğrenci kayıtlı değil. Bilgiler kaydedilmedi."},
        {"twice in the room", "1",
         "1 numaralı öğrenci bu etütte iki sırada; bir öğrencinin tek sırası olur. Bilgiler kaydedilmedi."},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EtutYerleri e(v_, "G4");
        ac(e, 1, 1);
        e.siralar(kSagBolme).setText(3, kEsNo, QString::fromUtf8(d.yazilan));
        e.HucreDegisti();
        EXPECT_FALSE(e.Kaydet());
        EXPECT_EQ(p_.last().text, QString::fromUtf8(d.mesaj));
        EXPECT_TRUE(e.degisti());
        EXPECT_EQ(koltuklar("E1"), "1@1");
        EXPECT_EQ(koltuklar("E2"), "2@1");
    }
    // Moving him from the other pane's room is one seat, not two.
    EtutYerleri e(v_, "G4");
    ac(e, 3, 1);   // left E2, right E1
    ASSERT_EQ(e.Birak(kSolBolme, 1, kSagBolme, 3), EtutYerleri::Birakma::Tasindi);
    ASSERT_TRUE(e.Kaydet());
    EXPECT_EQ(koltuklar("E1"), "1@1,2@3");
    EXPECT_EQ(koltuklar("E2"), "");
    // Without the write right nothing is stored.
    core::oturum().YazmaYetkileri.insert("G4", "0");
    e.Sil(kSagBolme, 1);
    EXPECT_FALSE(e.Kaydet());
    EXPECT_EQ(koltuklar("E1"), "1@1,2@3");
}

// Typed numbers in the left grid and the students the bulk picker hands over.
TEST_F(Etut, TypedAndPickedStudents)
{
    EtutYerleri e(v_, "G4");
    ac(e, 2, 2);   // left E1; right E1 as well, then moved to E2
    p_.answerMessage(sys::vbNo);
    ASSERT_TRUE(e.OdaSec(kSagBolme, 2));
    grid::Grid& g = e.siralar(kSolBolme);
    g.setText(1, kEsNo, "5");
    EXPECT_TRUE(e.NumaraGir(kSolBolme, 1));
    EXPECT_EQ(g.text(1, kEsAdi), "Ad5");
    g.setText(3, kEsNo, "5");
    p_.clear();
    EXPECT_FALSE(e.NumaraGir(kSolBolme, 3));
    EXPECT_EQ(p_.last().text, "Bu Numara 1. satırda listeye eklenmiş.");
    EXPECT_EQ(g.text(3, kEsNo), "");
    g.setText(3, kEsNo, "77");
    EXPECT_FALSE(e.NumaraGir(kSolBolme, 3));
    EXPECT_EQ(p_.last().text, "Bu numarada bir öğrenci kayıtlı değil.");
    EXPECT_EQ(g.text(3, kEsNo), "0");

    // The picker's students fill the free seats from the top; one already in
    // the left grid and the ones beyond the last free seat are left out.
    auto ogr = [](qint64 no) { return QVariantMap{{"konaklikNo", no}, {"adi", QStringLiteral("A%1").arg(no)}, {"soyadi", "S"}}; };
    const QVariantList secilen{ogr(5), ogr(6), ogr(7), ogr(8), ogr(9)};
    EXPECT_EQ(e.OgrencileriAl(kSagBolme, secilen), 3);
    EXPECT_EQ(sutun(e, kSagBolme, kEsNo), "6,7,8");
    EXPECT_EQ(e.siralar(kSagBolme).text(2, kEsAdi), "A7");
    EXPECT_TRUE(e.degisti());
}

// Another copy (its own process) deletes a record a screen shows and makes it
// again under the same key with the same values: another record, which the
// clerk never saw. His edit, or his deletion, does not land on it, and the
// screen says the record it showed left, in the plan's sentence.
TEST_F(Etut, ARecordMadeAgainUnderItsKeyIsNotTheOneTheScreenShowed)
{
    oda("A", "3", "301", "Y", 4, 4);
    oda("A", "3", "302", "Y", 4, 4);
    oda("A", "3", "303", "Y", 4, 4);
    oda("A", "3", "304", "Y", 4, 4);
    oda("A", "3", "305", "Y", 4, 4);
    oda("A", "3", "306", "Y", 4, 4);
    oda("A", "3", "307", "Y", 2, 2);
    oda("A", "3", "308", "Y", 2, 2);
    ogrenci(20, "A", "3", "307", "1", "1");
    // The clerk's save, once the other copy made the record again: the
    // sentence the screen showed or handed back.
    using Kayit = std::function<QString()>;
    struct Durum {
        const char* ad;
        std::function<Kayit()> yukle;   // the screen shows the record
        const char* tablo;              // ... which the other copy makes again
        const char* kosul;
        const char* sonraSorgusu;       // the record made again, afterwards
        const char* sonra;
    };
    OdaDegerleri dokuzDolap;    // room 30x as shown, with the clerk's locker count
    dokuzDolap.yatak = 4;
    dokuzDolap.dolap = 9;
    dokuzDolap.m2 = 12.5;
    const auto sonMesaj = [this] { return p_.count() ? p_.last().text : QString(); };
    const Durum durumlar[] = {
        {"rooms grid: edit",
         [&]() -> Kayit {
             auto t = std::make_shared<OdaTanimlama>(v_);
             t->Odalar("A", "3");
             return [=] {
                 const core::KayitBildirimi b = t->OdaKaydet("A", "3", "301", "301", &dokuzDolap, {});
                 EXPECT_TRUE(testsupport::Bildirim(b, false, core::KayitTuru::Gitmis));
                 return b.metin;
             };
         },
         "Oda", "ODA_Oda_No='301'", "SELECT ODA_DolapSayisi FROM Oda WHERE ODA_Oda_No='301'", "4"},
        {"rooms grid: delete",
         [&]() -> Kayit {
             auto t = std::make_shared<OdaTanimlama>(v_);
             t->Odalar("A", "3");
             return [=] {
                 const core::KayitBildirimi b = t->OdaSil("A", "3", "302", {});
                 EXPECT_TRUE(testsupport::Bildirim(b, false, core::KayitTuru::Eklenmis));
                 return b.metin;
             };
         },
         "Oda", "ODA_Oda_No='302'", "SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No='302'", "1"},
        {"rooms grid: edit after the clerk renamed the room",
         [&]() -> Kayit {
             auto t = std::make_shared<OdaTanimlama>(v_);
             t->Odalar("A", "3");
             EXPECT_TRUE(t->YenidenAdlandir(Seviye::Oda, "A", "3", "303", "303X").kaydedildi);
             return [=] {
                 const core::KayitBildirimi b = t->OdaKaydet("A", "3", "303X", "303X", &dokuzDolap, {});
                 EXPECT_TRUE(testsupport::Bildirim(b, false, core::KayitTuru::Gitmis));
                 return b.metin;
             };
         },
         "Oda", "ODA_Oda_No='303X'", "SELECT ODA_DolapSayisi FROM Oda WHERE ODA_Oda_No='303X'", "4"},
        {"room dialog: edit",
         [&]() -> Kayit {
             auto t = std::make_shared<OdaTanimlama>(v_);
             t->TumOdalar();
             return [=] {
                 const core::KayitBildirimi b = t->KisaKaydet("A", "3", "304", "4", "9", "12.5", "", kYatakhane, {});
                 EXPECT_TRUE(testsupport::Bildirim(b, false, core::KayitTuru::Gitmis));
                 return b.metin;
             };
         },
         "Oda", "ODA_Oda_No='304'", "SELECT ODA_DolapSayisi FROM Oda WHERE ODA_Oda_No='304'", "4"},
        {"room dialog: delete",
         [&]() -> Kayit {
             auto t = std::make_shared<OdaTanimlama>(v_);
             t->TumOdalar();
             return [=] {
                 const core::KayitBildirimi b = t->KisaSil("A", "3", "305", {});
                 EXPECT_TRUE(testsupport::Bildirim(b, false, core::KayitTuru::Eklenmis));
                 return b.metin;
             };
         },
         "Oda", "ODA_Oda_No='305'", "SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No='305'", "1"},
        {"room gender",
         [&]() -> Kayit {
             auto c = std::make_shared<OdaCinsiyet>(v_);
             c->Odalar("A", "3");
             return [=] {
                 QString m;
                 EXPECT_TRUE(c->Kaydet("A", "3", {{QStringLiteral("306"), 4, 2}}, {}, &m));
                 return m;
             };
         },
         "Oda", "ODA_Oda_No='306'", "SELECT ODA_CINSIYET FROM Oda WHERE ODA_Oda_No='306'", "0"},
        {"room change",
         [&]() -> Kayit {
             auto d = std::make_shared<OdaDegistirme>(v_);
             auto m = std::make_shared<OdaDegistirmeModeli>();
             d->OdaYukle(*m, kBirinciOda, "A", "3", "307");
             d->OdaYukle(*m, kIkinciOda, "A", "3", "308");
             EXPECT_EQ(m->Birak(kBirinciOda, 1, kIkinciOda, 2), TasimaSonucu::Tasindi);
             return [=] {
                 QString neden;
                 EXPECT_FALSE(d->Kaydet(*m, &neden));
                 return neden;
             };
         },
         "OgrenciKonaklik", "A_Ogr_Konaklik_No=20",
         "SELECT A_Ogr_Oda_No & '/' & A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=20", "307/1"},
        {"study-hall seat: the president's tick",
         [&]() -> Kayit {
             etut("A", "2", "E1", 1, 1);
             auto e = std::make_shared<EtutYerleri>(v_, "G4");
             ac(*e, 1, 1);
             EXPECT_EQ(e->siralar(kSagBolme).text(1, kEsNo), "1");
             e->siralar(kSagBolme).setText(1, kEsBaskan, "1");
             e->BaskanTiklandi(kSagBolme, 1);
             return [=] {
                 EXPECT_FALSE(e->Kaydet());
                 EXPECT_TRUE(e->degisti());
                 return sonMesaj();
             };
         },
         "EtutOgrencileri", "Etud_Konaklik_No=1",
         "SELECT Etud_Sira & '/' & Etud_Sinif_Baskani FROM EtutOgrencileri WHERE Etud_Konaklik_No=1", "1/"},
        {"study-hall seat: taken out",
         [&]() -> Kayit {
             etut("A", "2", "E2", 2, 1);
             auto e = std::make_shared<EtutYerleri>(v_, "G4");
             ac(*e, 1, 2);
             EXPECT_EQ(e->siralar(kSagBolme).text(1, kEsNo), "2");
             e->Sil(kSagBolme, 1);
             return [=] {
                 e->Kaydet();
                 return sonMesaj();
             };
         },
         "EtutOgrencileri", "Etud_Konaklik_No=2",
         "SELECT Etud_Oda_No & '/' & Etud_Sira FROM EtutOgrencileri WHERE Etud_Konaklik_No=2", "E2/1"},
    };
    const QString yol = v_.path();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const Kayit kaydet = d.yukle();
        const QString tablo = QString::fromUtf8(d.tablo), kosul = QString::fromUtf8(d.kosul);
        const qint64 kimlik = sayi(QStringLiteral("SELECT rowid FROM [%1] WHERE %2").arg(tablo, kosul));
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            db::Database b = db::Database::open(yol);
            db::Transaction tx(b);
            QStringList sutunlar, yerler;
            db::Params degerler;
            {
                db::Recordset rs = b.query(QStringLiteral("SELECT * FROM [%1] WHERE %2").arg(tablo, kosul));
                if (rs.eof()) return false;
                for (int c = 0; c < rs.fieldCount(); ++c) {
                    sutunlar << u'[' + rs.fieldInfo(c).name + u']';
                    yerler << QStringLiteral("?");
                    degerler.push_back(rs.fields(c).value());
                }
            }
            b.execute(QStringLiteral("DELETE FROM [%1] WHERE %2").arg(tablo, kosul), {}, db::FailOnError);
            b.execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                          .arg(tablo, sutunlar.join(u','), yerler.join(u',')),
                      degerler, db::FailOnError);
            tx.commit();
            return true;
        }));
        ASSERT_NE(sayi(QStringLiteral("SELECT rowid FROM [%1] WHERE %2").arg(tablo, kosul)), kimlik)
            << "made again as another row";
        p_.clear();
        const QString mesaj = kaydet();
        // "silinmiş" for an edit, "silinip yeniden kaydedilmiş" for a deletion.
        EXPECT_TRUE(mesaj.contains(QStringLiteral("ekrana getirildikten sonra başka bir yerden silin")))
            << qPrintable(mesaj);
        EXPECT_EQ(alan(QString::fromUtf8(d.sonraSorgusu)), QString::fromUtf8(d.sonra));
    }
}

namespace {

using YerlesimBildirimi = Yerlesim;

// The clerk takes Derya (bed 4) and Cem (bed 3) out of room 101 while
// another copy (a process of its own) deletes Derya, deletes and registers
// her again, places her in room 100 or sends her to the archive: the save
// goes through for Cem, and
// its notice names Derya and why she was left as she is; never a word-less
// drop of what the clerk did.
TEST_F(YerlesimBildirimi, ATakenOutStudentAnotherCopyDeletedOrMovedIsNamed)
{
    struct Durum {
        const char* ad;
        std::function<bool(const QString& yol)> arkadan;
        const char* mesaj;
        const char* yerSonra;   // Derya's placement afterwards ("": no row)
    };
    const auto yaz = [](const char* sql) {
        return [sql](const QString& yol) {
            return testsupport::BaskaKopya([&] {
                db::Database b = db::Database::open(yol);
                b.execute(QString::fromUtf8(sql), {}, db::FailOnError);
                return true;
            });
        };
    };
    const Durum durumlar[] = {
        {"deleted", yaz("DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=4"),
         "4 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden silinmiş.\nDiğer değişiklikler kaydedildi.",
         ""},
        {"made again",
         [](const QString& yol) {
             return testsupport::BaskaKopyaYenidenYapar(yol, QStringLiteral("OgrenciKonaklik"),
                                                       QStringLiteral("A_Ogr_Konaklik_No=4"));
         },
         "4 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden silinmiş. Yerine yeniden kaydedilen, "
         "başka bir kayıttır; ona yazılmadı.\nDiğer değişiklikler kaydedildi.",
         "A/1/101/4/"},
        {"placed elsewhere",
         yaz("UPDATE OgrenciKonaklik SET A_Ogr_Oda_No='100', A_Ogr_Yatak_No='2' WHERE A_Ogr_Konaklik_No=4"),
         "4 numaralı öğrenci, ekrana getirildikten sonra yeri başka bir yerden değiştirilmiş; olduğu yerde "
         "bırakıldı.\nDiğer değişiklikler kaydedildi.",
         "A/1/100/2/"},
        // Last: the archive stays beside the year file.
        {"sent to the archive", [this](const QString&) { return arsiveTasi(4); },
         "4 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden arşive taşınmış.\nDiğer değişiklikler "
         "kaydedildi.",
         ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const std::unique_ptr<OdaYerleri> ekran = dortYatakGoster();
        ASSERT_TRUE(ekran);
        OdaYerleri& y = *ekran;
        ASSERT_TRUE(d.arkadan(v_.path()));
        y.Sil(4);
        y.Sil(3);
        p_.clear();
        EXPECT_TRUE(y.YerleriKaydet());
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text.toStdString(), std::string(d.mesaj));
        EXPECT_EQ(p_.last().title, "Dikkat");
        EXPECT_EQ(yer(3), "-/-/-/-/-");     // Cem is out
        if (!*d.yerSonra)
            EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=4").asInt(), 0);
        else
            EXPECT_EQ(yer(4), d.yerSonra);
    }
}

}  // namespace
