// Two programs on one data root edit one record: every store a screen loads
// a record from and saves it back through. Between the screen's load and its
// save a second handle changes one field the screen also changes, and one it
// does not touch. The save asks once, naming the field with both values and
// "Hayır" preselected; "Hayır" keeps the stored value and still writes the
// screen's other edit, "Evet" writes the screen's value; the untouched field
// keeps the other program's value either way.

#include "app/DbStartupStore.h"
#include "core/VeriDosyalari.h"
#include "core/YuklenenDegerler.h"
#include "duty/Gorevliler.h"
#include "duty/NobetYerleri.h"
#include "platform/db/Database.h"
#include "platform/sys/ScriptedPrompter.h"
#include "rooms/OdaTanimlama.h"
#include "settings/Okullar.h"
#include "settings/SabitBilgiler.h"
#include "tests/support/OturumKapsami.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Each store is described by one Durum entry, a set of functions that the first test runs in a
// fixed order: store a record, load it through handle v, change it through a second handle, queue
// an answer, save, compare the stored fields. The load returns the save as a closure, which
// carries the values read across the other program's write. That order matters: a load after the
// second write would leave nothing to ask about. Each run then loads and saves once more and
// expects silence. A second test checks the value comparisons in core on their own.
class IkiProgram : public ::testing::Test {
protected:
    // The session needs the path of kok_, so it is built here and not as a plain member; TearDown
    // ends it while the directory still exists, since kok_ lives as long as the fixture.
    void SetUp() override { oturum_.emplace(kok_.path(), QStringLiteral("2024-2025")); }
    void TearDown() override { oturum_.reset(); }

    testsupport::ScratchDir kok_;
    std::optional<testsupport::OturumKapsami> oturum_;
};

// Every stored value is compared as trimmed text, whatever its column type: a bed count of 6 reads
// as "6", a cleared right as "False". The expected lists are written in that form.
QString Metin(db::Database& v, const QString& sql, const db::Params& p = {})
{
    return v.scalar(sql, p).asString().trimmed();
}

// The store takes a function that opens the database, not a handle. The users entry therefore
// loads and saves without using v, while its checks still read through v.
app::DbStartupStore Kullanicilar()
{
    return app::DbStartupStore([] { return core::SabitVeritabaniAc(); });
}

// Ticks a single program, S2: its first flag is on and its second is `yazma`. The users entry
// later looks at this program's row.
QList<app::KullaniciSatiri> Haklar(const QString& ad, const QString& ozet, bool yazma)
{
    QHash<QString, app::Tick> t;
    t.insert(QStringLiteral("S2"), app::Tick{true, yazma});
    return app::rowsForSave(ad, ozet, t);
}

// Gives a school year per run: n = 3 gives "2033-2034", n = 4 gives "2034-2035". With n starting
// at 1 the result stays clear of the session's own 2024-2025.
QString Yil(int n)
{
    return QStringLiteral("%1-%2").arg(2030 + n).arg(2031 + n);
}

// One store. `n` makes each run's record its own.
struct Durum {
    const char* ad;
    std::function<db::Database()> dosya;
    // Must leave a complete record under `n`, because `oku` takes the record it reads for granted.
    // An ASSERT inside leaves only this function, not the test.
    std::function<void(db::Database&, int n)> hazirla;
    // Reads as the screen does and hands back the screen's edit and save.
    std::function<std::function<void()>(db::Database&, int n)> oku;
    std::function<void(db::Database&, int n)> arkadan;   // through the second handle
    const char* soruda;                                    // the question's line of the field both changed
    // (the field both changed, the screen's other edit, the field only the other program changed)
    std::function<QStringList(db::Database&, int n)> kayitli;
    // In the order `kayitli` returns them. The two lists differ in their first value alone, the
    // field both programs changed; the answer must not affect the other two.
    QStringList evetIle, hayirIle;
};

}  // namespace

TEST_F(IkiProgram, DegerBaskaProgramKaydettiyseSorulurHayirKayitliyiKorur)
{
    // Four entries live in the year's database and two, the year settings and the users, in the
    // fixed one.
    auto yil = [] { return core::YilVeritabaniAc(); };
    auto sabit = [] { return core::SabitVeritabaniAc(); };
    const Durum durumlar[] = {
        {"schools", yil,
         [](db::Database& v, int n) {
             settings::OkulDeposu(v).kaydet({n, "Anadolu Lisesi", "Lise", "Samsun", "Atakum", "", ""}, true);
         },
         [](db::Database& v, int n) -> std::function<void()> {
             // Shared, because the closure returned below outlives this call and a std::function
             // may be copied; all copies then use one set of loaded values. The same object goes
             // to the read and to the save, which is how the save can tell a field changed on the
             // screen from one changed elsewhere.
             auto y = std::make_shared<core::YuklenenDegerler>(settings::OkulDeposu::yuklenenOkullar());
             settings::Okul o = *settings::OkulDeposu(v).okul(n, y.get());
             // Holds `v` by reference, so it has to run while the caller's handle is alive. It is
             // mutable because it edits its own copy of the record.
             return [&v, o, y]() mutable {
                 o.Okul_Adi = "Fen Lisesi";
                 o.Okul_Il = "Ordu";
                 // The result is the same for both answers: "Hayır" gives up one field, not the
                 // save, and the province is still written.
                 EXPECT_EQ(settings::OkulDeposu(v).kaydet(o, false, y.get()), settings::OkulKayitSonucu::Guncellendi);
             };
         },
         [](db::Database& b, int n) {
             // The name clashes with the screen's edit; the district is changed here alone, so the
             // save must not put "Atakum" back.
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
             // The list of hours stays empty here and in the later save, so only the year's own
             // fields are in play.
             QList<settings::EtutSaati> e;
             settings::SabitBilgilerDeposu(v).kaydet(a, e);
         },
         [](db::Database& v, int n) -> std::function<void()> {
             auto y = std::make_shared<core::YuklenenDegerler>(settings::SabitBilgilerDeposu::yuklenenYil());
             settings::YilAyarlari a = *settings::SabitBilgilerDeposu(v).oku(Yil(n), y.get());
             return [&v, a, y]() mutable {
                 a.Sb_OkulIsim = "Yeni Kurum";
                 // The district was not set when the year was stored, so this edit fills an unset
                 // field while the city changes behind the screen.
                 a.Sb_Ilce = "Atakum";
                 QList<settings::EtutSaati> e;
                 settings::SabitBilgilerDeposu(v).kaydet(a, e, y.get());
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
        {"staff", yil,
         [](db::Database& v, int n) {
             // Both staff runs share one database, so the second finds place 1 already there. The
             // duty places entry numbers from 10 + n and never meets it.
             if (!duty::GorevYeriVar(v, 1)) {
                 ASSERT_TRUE(duty::GorevYeriKaydet(v, {1, "Kapı", "A", "1", "1"}).tamam);
             }
             duty::GorevliKaydi k;
             k.sicilNo = n;
             k.adi = "Ali";
             k.soyadi = "Kaya";
             k.gorevYeri = 1;
             k.il = "Samsun";
             k.ilce = "Atakum";
             ASSERT_EQ(duty::GorevliKaydet(v, k), duty::GorevliKayitSonucu::Kaydedildi);
         },
         [](db::Database& v, int n) -> std::function<void()> {
             auto y = std::make_shared<core::YuklenenDegerler>(duty::YuklenenGorevli());
             duty::GorevliKaydi k = *duty::GorevliOku(v, n, y.get());
             return [&v, k, y]() mutable {
                 k.adi = "Veli";
                 k.il = "Ordu";
                 EXPECT_EQ(duty::GorevliKaydet(v, k, y.get()), duty::GorevliKayitSonucu::Kaydedildi);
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
         [](db::Database& v, int n) { ASSERT_TRUE(duty::GorevYeriKaydet(v, {10 + n, "Kapı", "A", "1", "3"}).tamam); },
         [](db::Database& v, int n) -> std::function<void()> {
             auto y = std::make_shared<core::YuklenenDegerler>(duty::YuklenenGorevYerleri());
             duty::GorevYeri yer;
             // The values are loaded by reading the whole list; the loop then picks out the run's
             // own place, 17 for n = 7.
             for (const duty::GorevYeri& g : duty::GorevYerleriOku(v, y.get()))
                 if (g.no == 10 + n)
                     yer = g;
             return [&v, yer, y]() mutable {
                 yer.adi = "Bahçe";
                 yer.kat = "2";
                 EXPECT_TRUE(duty::GorevYeriKaydet(v, yer, y.get()).tamam);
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
             // The fourth argument is empty for a new room; the later save passes the room's own
             // number there.
             ASSERT_EQ(rooms::OdaTanimlama(v).OdaKaydet("A", "1", QString::number(n), "", &d),
                       rooms::KayitSonucu::Yazildi);
         },
         [](db::Database& v, int n) -> std::function<void()> {
             // No set of loaded values is handed over here, so the same object has to do the load
             // and the save. The closure keeps it alive in between.
             auto t = std::make_shared<rooms::OdaTanimlama>(v);
             auto odalar = t->Odalar("A", "1");
             // Rooms of earlier runs stay on this floor: in run 10 the list also holds room 9.
             // Without the filter the save would edit that one too.
             std::erase_if(odalar, [n](const rooms::OdaSatiri& s) { return s.odaNo != QString::number(n); });
             EXPECT_EQ(odalar.size(), 1u);
             return [t, odalar] {
                 for (const rooms::OdaSatiri& s : odalar) {
                     rooms::OdaDegerleri d;
                     d.yatak = 6;
                     // Passes back the 2 that was loaded although 3 is stored by now. The save has
                     // to see this as untouched and leave the 3.
                     d.dolap = s.dolap;
                     d.m2 = 12.5;
                     d.turKodu = s.turKodu;
                     d.aciklama = s.aciklama;
                     EXPECT_EQ(t->OdaKaydet("A", "1", s.odaNo, s.odaNo, &d), rooms::KayitSonucu::Yazildi);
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
         [](db::Database&, int n) -> std::function<void()> {
             const QString ad = QStringLiteral("kullanici%1").arg(n);
             // Kept unchanged as the loaded state and passed to the save beside the edited copy,
             // which is what tells the screen's edits apart.
             const auto okunan = Kullanicilar().kullaniciSatirlari(ad);
             return [ad, okunan] {
                 // The grid shows the rights read; the user takes one away
                 // and gives a new password.
                 auto satirlar = okunan;
                 for (app::KullaniciSatiri& s : satirlar) {
                     // Set on all the user's rows, not just S2's, as the check below expects one
                     // password throughout.
                     s.Usr_KullaniciSifre = "h2";
                     if (s.Usr_ProgramID == "S2")
                         s.Usr_Yazma = false;
                 }
                 EXPECT_TRUE(Kullanicilar().kullaniciKaydet(ad, ad, satirlar, &okunan));
             };
         },
         [](db::Database& b, int n) {
             b.execute("UPDATE Kullanicilar SET Usr_KullaniciSifre = 'hX' WHERE Usr_KullaniciAdi = ?",
                       {QStringLiteral("kullanici%1").arg(n)}, db::FailOnError);
             // Only S2's read right changes here, while the screen takes away the write right of
             // the same row: two fields of one row, no clash.
             b.execute("UPDATE Kullanicilar SET Usr_Okuma = 0 WHERE Usr_KullaniciAdi = ? AND Usr_ProgramID = 'S2'",
                       {QStringLiteral("kullanici%1").arg(n)}, db::FailOnError);
         },
         "Şifre: kayıtlı \"başka bir şifre\", ekrandaki \"bu ekranda verilen şifre\"",
         [](db::Database& v, int n) {
             const db::Params p{QStringLiteral("kullanici%1").arg(n)};
             const QString w = QStringLiteral(" FROM Kullanicilar WHERE Usr_KullaniciAdi = ?");
             // Smallest and largest password together show whether all rows agree: "h2/h2" means
             // that no row kept another one.
             return QStringList{Metin(v, "SELECT Min(Usr_KullaniciSifre)" + w, p) + "/"
                                    + Metin(v, "SELECT Max(Usr_KullaniciSifre)" + w, p),
                                Metin(v, "SELECT Usr_Yazma" + w + " AND Usr_ProgramID = 'S2'", p),
                                Metin(v, "SELECT Usr_Okuma" + w + " AND Usr_ProgramID = 'S2'", p)};
         },
         {"h2/h2", "False", "False"}, {"hX/hX", "False", "False"}},
    };
    // Raised before each run, so the six entries take two numbers each, from 1-2 for schools to
    // 11-12 for users. No run meets a record that an earlier answer has changed.
    int n = 0;
    for (const Durum& d : durumlar) {
        for (const int cevap : {sys::vbNo, sys::vbYes}) {
            ++n;
            SCOPED_TRACE(std::string(d.ad) + (cevap == sys::vbYes ? " / Evet" : " / Hayır"));
            db::Database v = d.dosya();
            d.hazirla(v, n);
            sys::ScriptedPrompter p;
            sys::ScopedPrompter kullan(sys::setPrompter, p);
            // Loads now and saves later: the closure holds the values as they were before the
            // second handle writes.
            const std::function<void()> kaydet = d.oku(v, n);
            {
                // Opened on the same path as `v` and closed before the save, so the other
                // program's change is complete by then.
                db::Database ikinci = db::Database::open(v.path());
                d.arkadan(ikinci, n);
                ikinci.close();
            }
            // Has to be queued before the save, which asks its question during the call.
            p.answerMessage(cevap);
            kaydet();
            // Stops the test here if nothing was asked, since the checks below read the last
            // message.
            ASSERT_EQ(p.count(), 1);
            EXPECT_EQ(p.last().buttons, sys::vbYesNo);
            EXPECT_EQ(p.last().defaultButton, 2);   // "Hayır"
            EXPECT_TRUE(p.last().text.contains(QString::fromUtf8(d.soruda))) << qPrintable(p.last().text);
            // Aimed at the users entry: the password stored first must not show up in the
            // question.
            EXPECT_FALSE(p.last().text.contains(QStringLiteral("h1"))) << qPrintable(p.last().text);
            EXPECT_EQ(d.kayitli(v, n), cevap == sys::vbYes ? d.evetIle : d.hayirIle);

            // The same edit once the screen read the record anew: what is
            // stored now is what it loaded, so nothing is asked.
            p.clear();
            d.oku(v, n)();
            EXPECT_EQ(p.count(), 0);
            // The screen's value is expected after "Hayır" too: with 4 beds loaded anew, changing
            // them to 6 is a plain edit and no longer a clash.
            EXPECT_EQ(d.kayitli(v, n), d.evetIle);
        }
    }
}

TEST(DegisenDeger, KayitliDegerlerinKarsilastirilmasi)
{
    struct Satir {
        db::Value a, b;
        // `ayni` is whether the two count as the same stored value, `ayniGorunen` whether they
        // look the same to a user. Null and an empty text part the two: different when stored,
        // alike on the screen. Null and 0 differ in both, and true equals -1, the number Access
        // keeps for a true value.
        bool ayni, ayniGorunen;
    } satirlar[] = {
        {db::Value(), db::Value(), true, true},
        {db::Value(), QString(), false, true},
        {QStringLiteral("ali"), QStringLiteral("ALİ"), false, false},   // a change of letter case is a change
        {QStringLiteral("ali"), QStringLiteral("ali "), false, false},
        {4, 4.0, true, true},
        {true, -1, true, true},
        {db::Value(QDate(2026, 3, 1)), db::Value(QDate(2026, 3, 1)), true, true},
        {db::Value(QDate(2026, 3, 1)), db::Value(QDate(2026, 3, 2)), false, false},
        {0, db::Value(), false, false},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(qPrintable(s.a.asString() + u'|' + s.b.asString()));
        EXPECT_EQ(core::AyniKayitliDeger(s.a, s.b), s.ayni);
        // Tried both ways round, since the result must not depend on which value was loaded and
        // which is stored.
        EXPECT_EQ(core::AyniKayitliDeger(s.b, s.a), s.ayni);
        EXPECT_EQ(core::AyniGorunen(s.a, s.b), s.ayniGorunen);
    }
}
