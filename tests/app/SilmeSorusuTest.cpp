// The question before a deletion, on the screens whose save deletes the
// loaded rows the clerk removed through the list helper: a row another copy
// of the program (a process of its own) changed since the load is asked
// about in the screen's words, never by a column's name.

#include "core/KayitPlani.h"
#include "core/VeriDosyalari.h"
#include "duty/HizliNobet.h"
#include "freelist/SerbestListeDeposu.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "settings/SabitBilgiler.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/OturumKapsami.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

namespace {

// Gives each test a scratch folder with a session for 2024-2025 opened on it, and a scripted
// prompter in place of the real one. The session is reset in TearDown, before the members, and
// with them the folder, are destroyed.
class SilmeSorusu : public ::testing::Test {
protected:
    void SetUp() override
    {
        oturum_.emplace(kok_.path(), QStringLiteral("2024-2025"));
        // P7 is the same key the quick duty case passes to HizliNobetGirisi, so that the session
        // holds a write right under it.
        core::oturum().YazmaYetkileri.insert(QStringLiteral("P7"), QStringLiteral("1"));
    }
    void TearDown() override { oturum_.reset(); }

    testsupport::ScratchDir kok_;
    sys::ScriptedPrompter p_;
    // Declared after p_ so that it is destroyed first and never outlives the prompter it refers
    // to.
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    std::optional<testsupport::OturumKapsami> oturum_;
};

// One screen: what it loads, the other copy's change (its file and
// statements), the clerk's removal and save with the asker given.
struct Ekran {
    const char* ad;
    // A function, not a stored path: the loop calls it after yukle, while the session is open.
    std::function<QString()> dosya;
    // Stores the rows and loads them as the screen does; hands back the
    // clerk's removal and save.
    std::function<std::function<void(const core::DegisiklikSorucu&)>()> yukle;
    const char* arkadan;
    // Matched without regard to case and must be absent from the question, whereas etiket must
    // appear in it exactly as written.
    const char* sutun;      // the column the other copy changed
    const char* etiket;     // what the question calls it
};

}  // namespace

// Each case runs in the same order: store and load the rows, let the other copy change one, then
// remove that row and save. The asker turns the changed fields it receives into the question's
// text, which is checked for the screen's own words and the mark that the row is to be deleted.
TEST_F(SilmeSorusu, ARemovedRowAnotherCopyChangedIsAskedAboutInTheScreensWords)
{
    const Ekran ekranlar[] = {
        {"quick duty (Hızlı Nöbet)", [] { return core::YilDbYolu(); },
         [] {
             // Held by shared_ptr and captured by value below, because the removal and save run
             // after this function has returned; the database, grid and entry object must live
             // until then.
             auto v = std::make_shared<db::Database>(core::YilVeritabaniAc());
             v->execute("INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati) "
                        "VALUES (?, 'G', 3, 101, 1, 8)",
                        {QDate(2024, 12, 16)}, db::FailOnError);
             auto g = std::make_shared<grid::Grid>();
             duty::HizliGridiHazirla(*g);
             auto h = std::make_shared<duty::HizliNobetGirisi>(*v, QStringLiteral("P7"));
             h->NobetleriYukle(*g, QStringLiteral("16.12.2024"));
             // The removal below takes grid row 1, so the load must have brought exactly the one
             // duty stored above.
             EXPECT_EQ(g->maxRows(), 1);
             return [v, g, h](const core::DegisiklikSorucu& sor) {
                 h->SatirSil(*g, 1);
                 h->Kaydet(*g, nullptr, sor);
             };
         },
         "UPDATE Nobet SET GR_NobetSaati=6 WHERE GR_No=101", "GR_NobetSaati",
         "Silinen 3 numaralı nöbet (101 numaralı görevli): kaç saat"},
        {"year settings (Sabit Bilgiler), the year deleted", [] { return core::SabitDbYolu(); },
         [] {
             auto v = std::make_shared<db::Database>(core::SabitVeritabaniAc());
             v->execute("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Tamgunmu) VALUES ('2024-2025', 'Okul', 0)", {},
                        db::FailOnError);
             // These two keep what the screen read: oku and etutSaatleri fill them, and yilSil
             // gets them back at the deletion, after the other copy has changed SB_ETUT1SAAT.
             auto yil = std::make_shared<core::YuklenenDegerler>(settings::SabitBilgilerDeposu::yuklenenYil());
             auto etut = std::make_shared<core::YuklenenDegerler>(settings::SabitBilgilerDeposu::yuklenenEtutler());
             settings::SabitBilgilerDeposu(*v).oku(QStringLiteral("2024-2025"), yil.get());
             settings::SabitBilgilerDeposu(*v).etutSaatleri(QStringLiteral("2024-2025"), etut.get());
             return [v, yil, etut](const core::DegisiklikSorucu& sor) {
                 settings::SabitBilgilerDeposu(*v).yilSil(QStringLiteral("2024-2025"), yil.get(), etut.get(), sor);
             };
         },
         "UPDATE SabitBilgiler SET SB_ETUT1SAAT='18:00' WHERE Sb_Yil='2024-2025'", "SB_ETUT1SAAT",
         "2024-2025 yılının sabit bilgileri"},
        {"free list (Serbest Liste), a field taken out", [] { return freelist::SerbestListelerYolu(); },
         [] {
             auto v = std::make_shared<db::Database>(freelist::SerbestListelerAc());
             // Two fields are stored and only the first is saved again, which takes out the
             // second. The other copy therefore changes the row with Meb_Listeler_Sira_No 2, and
             // the question speaks of the list's "2. alanı".
             QList<freelist::KayitliAlan> alanlar{{QStringLiteral("Ogr_Adi"), {}, {}, QStringLiteral("Adı"), false},
                                                  {QStringLiteral("Ogr_Soyadi"), {}, {}, QStringLiteral("Soyadı"), false}};
             auto hafiza = std::make_shared<freelist::ListeHafizasi>();
             // This first save only puts the rows in place and gets an empty asker; ListeOku then
             // fills hafiza from the stored list, as opening the screen would.
             freelist::ListeKaydet(*v, QStringLiteral("Liste"), alanlar, *hafiza, {});
             freelist::ListeOku(*v, QStringLiteral("Liste"), hafiza.get());
             return [v, hafiza, alanlar](const core::DegisiklikSorucu& sor) {
                 freelist::ListeKaydet(*v, QStringLiteral("Liste"), {alanlar.first()}, *hafiza, sor);
             };
         },
         "UPDATE SerbestListeler SET Meb_Listeler_Ilk_Deger='A' WHERE Meb_Listeler_Sira_No=2",
         "Meb_Listeler_Ilk_Deger", "\"Liste\" listesinin 2. alanı"},
    };
    for (const Ekran& e : ekranlar) {
        SCOPED_TRACE(e.ad);
        // Must come before the other copy's write: a load made after it would already hold the new
        // value, and there would be no difference to ask about.
        const auto kaydet = e.yukle();
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(e.dosya(), QString::fromUtf8(e.arkadan)));
        QStringList sorular;
        kaydet([&](const QList<core::DegisenAlan>& alanlar) {
            sorular << core::DegisenAlanlarSorusu(alanlar);
            return false;   // "Hayır": the row stays
        });
        // Stops here unless there was exactly one question, since first() on an empty list is not
        // allowed.
        ASSERT_EQ(sorular.size(), 1);
        const QString soru = sorular.first();
        EXPECT_FALSE(soru.contains(QString::fromUtf8(e.sutun), Qt::CaseInsensitive)) << qPrintable(soru);
        EXPECT_TRUE(soru.contains(QString::fromUtf8(e.etiket))) << qPrintable(soru);
        EXPECT_TRUE(soru.contains(QStringLiteral("(silinecek)"))) << qPrintable(soru);
    }
}
