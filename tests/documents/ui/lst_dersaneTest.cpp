// The tutoring-centre list screen: the list at opening from KONAKLIK.MDB
// also in archive mode, the header sort, the list date's check.

#include "tests/platform/report/Golden.h"
#include "documents/ui/lst_dersane.h"

#include "documents/DershaneRaporu.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"

#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;

// Runs the screen on a fixed day, so the date it proposes can be compared as text.
class LstDersaneTest : public BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        saat_.setToday(QDate(2026, 12, 14));
    }
    sys::FakeClock saat_;
    // Each scoped setter is declared after the object it installs. Members are destroyed in
    // reverse order, so the setter goes first and no destroyed clock or prompter stays installed.
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(LstDersaneTest, BosTablodaBirBosSatir)
{
    lst_dersane f;
    // An empty result still shows one blank row, so a row count of 1 does not prove that a student
    // was found.
    EXPECT_EQ(f.liste().maxRows(), 1);
    EXPECT_EQ(f.liste().text(1, 1), "");
    EXPECT_EQ(f.msk_tarih->vbText(), "14.12.2026");
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(LstDersaneTest, ArsivKipindeYilDosyasiSiralamaVeTarih)
{
    // Entered in order neither of number nor of centre, so the sorted result cannot come from the
    // insertion order.
    const Ogr yil[] = {
        {12, "Can", "Cem", "9-A", "", "", "", {{"A_Ogr_Dershane", "1"}, {"A_Ogr_Gittigi_Dershane", "Zirve"}}},
        {11, "Ada", "Ak", "9-A", "", "", "", {{"A_Ogr_Dershane", "1"}, {"A_Ogr_Gittigi_Dershane", "Çözüm"}}},
        {13, "Ece", "Er", "9-A", "", "", "", {{"A_Ogr_Dershane", "1"}, {"A_Ogr_Gittigi_Dershane", "Bilgi"}}},
    };
    for (const Ogr& o : yil) ogrenciEkle(yil_, o);
    // This student has the same tick as the others; a fourth row would mean the archive was read.
    ogrenciEkle(arsiv_, {90, "Arşiv", "Öğr", "9-A", "", "", "", {{"A_Ogr_Dershane", "1"}}});
    arsivModu(true);
    lst_dersane f;
    ASSERT_EQ(f.liste().maxRows(), 3);
    f.liste().click(4, 0);  // the centre's header: ascending, Turkish order
    QStringList merkezler;
    for (int r = 1; r <= 3; ++r) merkezler << f.liste().text(r, 4);
    // By plain character codes Ç would come after Z, giving Bilgi, Zirve, Çözüm.
    EXPECT_EQ(merkezler, (QStringList{"Bilgi", "Çözüm", "Zirve"}));

    // The text fits the mask, but February has no 31st, so the check refuses it with a message.
    f.msk_tarih->setVbText("31.02.2026");
    EXPECT_FALSE(f.TarihiDenetle(true));
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().title, "Yanlış Tarih");
    f.msk_tarih->setVbText("");
    EXPECT_FALSE(f.TarihiDenetle(false));  // Enter wants a date
    EXPECT_TRUE(f.TarihiDenetle(true));    // leaving the box empty is allowed
    // Of the two checks on the empty box only the first added a message, taking the count from 1
    // to 2.
    EXPECT_EQ(p_.count(), 2);

    auto r = f.RaporHazirla();
    ASSERT_NE(r, nullptr);
    r->run();
    const QString dok = rpt::dump(r->pages());
    // The emptied date box prints nothing, never its placeholder.
    EXPECT_TRUE(dok.contains("\"Tarih: \""));
    EXPECT_FALSE(dok.contains("__.__"));
    // The report follows the sorted grid: by number, Zirve (12) would come before Bilgi (13).
    EXPECT_LT(dok.indexOf("Bilgi"), dok.indexOf("Zirve"));
    const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_SHOTS");
    if (!klasor.isEmpty()) {
        f.show();
        EXPECT_TRUE(f.grab().save(klasor + "/lst_dersane.png"));
        EXPECT_TRUE(goldens::pdf(r->pages(), klasor + "/ar_dershane.pdf").isEmpty());
    }
}

}  // namespace
}  // namespace documentstest
