/*
 * Checks the shared look-ups for names, duty slots, calendar codes, rooms and criteria against a
 * small school year seeded afresh for each test. SetUp fills the year and settings files through
 * handles it closes again, so a test begins with no year file open and the look-ups have to open
 * one themselves. Some answers are returned, others are left in the shared session object, which
 * is why the tests read oturum() after a call.
 */
#include "core/OrtakAramalar.h"
#include "core/Oturum.h"
#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/VeriDosyalari.h"

#include "platform/sys/DataRoot.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/TestSupport.h"

#include "tests/support/OturumKapsami.h"

#include <gtest/gtest.h>
#include <optional>

using namespace core;

namespace {

class Aramalar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session must stand before the first open: the calls below name no folder or year, so
        // both come from here.
        oturum_.emplace(kok_.path(), QStringLiteral("2024-2025"));
        db::Database v = YilVeritabaniAc("N");
        v.execute(u"INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi, Ogr_Sinif) VALUES (7, 'Ali', 'Kaya', 123, '9-A')");
        // Rows 8 and 9 leave columns Null on purpose: no surname for Veli, no number for the last
        // one, whose name the criteria lists are then expected to omit.
        v.execute(u"INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Numarasi) VALUES (8, 'Veli', 55)");
        v.execute(u"INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi) VALUES (9, 'Numarasız')");
        v.execute(u"INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Yatak_No) VALUES (7, 'A', '1', '101', '3')");
        v.execute(u"INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No) VALUES (20, 'B')");
        v.execute(u"INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (1, 'Ayşe', 'Demir')");
        v.execute(u"INSERT INTO GorevYeri (GY_No, GY_Adi) VALUES (4, 'Giriş Kapısı')");
        v.execute(u"INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (2, '08-12', 4)");
        v.execute(u"INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Aciklama) VALUES ('A', '1', '101', 'Yatakhane')");
        // '01' is stored as text, to show that a search for '1' does not find it.
        v.execute(u"INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No) VALUES ('A', '1', '01')");
        v.execute(u"INSERT INTO EtutOgrencileri VALUES ('A', '1', 'E1', 7, 1, 1)");
        v.execute(u"INSERT INTO EtutOgrencileri VALUES ('A', '1', 'E1', 8, 2, 0)");
        sema::TabloOlustur(v, sema::TakvimTablosu());
        // One character for each of 12 x 31 day slots, September first, at index slot - 1. For
        // 05.01 the slot is 4 * 31 + 5 = 129, so index 128.
        QString takvim(372, u'0');
        takvim[128] = u'T';  // 05.01
        takvim[371] = u'Y';  // 31.08
        // Index 6 is 07.09; its 'C' is expected to come back as an empty code.
        takvim[6] = u'C';
        v.execute(u"INSERT INTO Sb_Takvim (Takvim_Tatil) VALUES (?)", {takvim});
        v.close();
        db::Database s = SabitVeritabaniAc();
        s.execute(u"INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK) VALUES (1, 1, '2024-2025', 'Birinci')");
        // Same period and year as the row above but another OKUL_NO; the title expected later is
        // this one, without its blanks.
        s.execute(u"INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK) VALUES (1, 2, '2024-2025', ' Son ')");
        s.close();
    }
    void TearDown() override
    {
        // Ends the session while the scratch folder and the prompter still exist.
        oturum_.reset();
    }
    testsupport::ScratchDir kok_;
    sys::ScriptedPrompter p_;
    // Refers to p_, so it must be declared after it and is destroyed before it.
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    std::optional<testsupport::OturumKapsami> oturum_;
};

}  // namespace

TEST_F(Aramalar, NamesAndTheCallersHandle)
{
    EXPECT_EQ(OgrenciAdiSoyadi(7), "Ali Kaya");
    // The blank between the names stays even when the surname is Null.
    EXPECT_EQ(OgrenciAdiSoyadi(8), "Veli ");
    EXPECT_EQ(OgrenciAdiSoyadi(99), "");
    // Look-ups that had to open the year file themselves leave no handle behind.
    EXPECT_FALSE(YilDbAcik());
    VeriDosyalariniAc(kYilVeritabani, "N");
    EXPECT_EQ(GorevliAdiSoyadi(1), QStringLiteral("Ayşe Demir"));
    EXPECT_EQ(OgrenciAdiSoyadi(7), "Ali Kaya");
    EXPECT_TRUE(YilDbAcik());  // a caller's handle stays open
    EXPECT_EQ(GorevYeriAdi(4), QStringLiteral("Giriş Kapısı"));
    EXPECT_EQ(GorevYeriAdi(5), "");
}

TEST_F(Aramalar, DutySlots)
{
    // A marker value: it shows whether the next call touches the field. An unknown slot returns
    // nothing and must leave it alone.
    oturum().SonNobetZamani = "eski";
    EXPECT_EQ(NobetZamaniMetni(9, true), "");
    EXPECT_EQ(oturum().SonNobetZamani, "eski");
    // Slot 2 leads to place 4 through NB_Yeri_No. With false the text is the place alone and the
    // hours are left in the session; with true the hours are in the text and the field is emptied.
    EXPECT_EQ(NobetZamaniMetni(2, false), QStringLiteral("Giriş Kapısı"));
    EXPECT_EQ(oturum().SonNobetZamani, "08-12");
    EXPECT_EQ(NobetZamaniMetni(2, true), QStringLiteral("2 .Giriş Kapısı .08-12"));
    EXPECT_EQ(oturum().SonNobetZamani, "");
}

TEST_F(Aramalar, CalendarCodesComeFromTheNormalFile)
{
    struct { const char* tarih; const char* kod; } cases[] = {
        {"05.01.2025", "T"}, {"31.08.2025", "Y"}, {"07.09.2024", ""}, {"06.01.2025", ""}, {"", ""}, {"__.__.____", ""},
    };
    for (auto c : cases) EXPECT_EQ(TakvimGunKodu(c.tarih), QString::fromUtf8(c.kod)) << c.tarih;
    // Slot 129 lies past the end of a 100-character calendar: the answer is empty, not a read
    // beyond the text.
    EXPECT_EQ(TakvimKodu(QString(100, u'T'), 129), "");
    // In archive mode with the archive open the calendar is still the year's.
    oturum().ArsivTuru = "A";
    VeriDosyalariniAc(kYilVeritabani, "A");
    EXPECT_EQ(TakvimGunKodu("05.01.2025"), "T");
    // The look-up went to the normal file without replacing the caller's open archive handle.
    EXPECT_TRUE(YilDbArsivMi());
}

TEST_F(Aramalar, PlacesRoomsAndPresidents)
{
    OgrenciYeriOku(7);
    EXPECT_EQ(oturum().YukluKonaklikNo, 7);
    EXPECT_EQ(oturum().YukluNumara, 123);
    EXPECT_EQ(oturum().YukluAdiSoyadi, "Ali Kaya");
    EXPECT_EQ(oturum().YukluOda, "101");
    EXPECT_EQ(oturum().YukluSinif, "9-A");
    OgrenciYeriOku(20);  // a boarding row without a general row
    EXPECT_EQ(oturum().YukluKonaklikNo, 20);
    EXPECT_EQ(oturum().YukluBina, "B");
    // Nothing of Ali Kaya, loaded just before, may remain.
    EXPECT_EQ(oturum().YukluAdi, "");
    OgrenciYeriOku(99);
    EXPECT_EQ(oturum().YukluKonaklikNo, 0);
    EXPECT_EQ(oturum().YukluBina, "");

    // The description and its slash appear only for a room that has one.
    EXPECT_EQ(OdaEtiketi("A", "1", "101"), "Yatakhane / B:A K:1 O:101");
    EXPECT_EQ(OdaEtiketi("A", "1", "01"), "B:A K:1 O:01");
    EXPECT_EQ(OdaEtiketi("A", "1", "1"), "");
    EXPECT_EQ(SinifBaskani("A", "1", "E1"), "Ali Kaya");
    // The quote in the building name must not break the query.
    EXPECT_EQ(SinifBaskani("A'", "1", "E2"), "");
    EXPECT_EQ(EtutBasligi(1), "Son");
    EXPECT_EQ(EtutBasligi(3), "");
}

TEST_F(Aramalar, CriteriaAndTableCopy)
{
    EXPECT_EQ(KriterListesi(1), (QStringList{"", "Ali", "Veli"}));
    // Sorted as numbers: as texts, "123" would come before "55".
    EXPECT_EQ(KriterListesi(0), (QStringList{"", "55", "123"}));
    EXPECT_EQ(KriterListesi(7), QStringList{""});

    {
        db::Database hedef = YilVeritabaniAc("", "2025-2026");
        // A room of the target year alone; the count of 2 below shows that the copy replaces the
        // target's rooms and does not add to them.
        hedef.execute(u"INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No) VALUES ('Z', '9', '999')");
    }
    OdalariAktar("2024-2025", "2025-2026");
    db::Database hedef = YilVeritabaniAc("", "2025-2026");
    EXPECT_EQ(hedef.scalar(u"SELECT COUNT(*) FROM Oda").asInt(), 2);
    EXPECT_EQ(hedef.scalar(u"SELECT ODA_Aciklama FROM Oda WHERE ODA_Oda_No='101'").asString(), "Yatakhane");
    EXPECT_EQ(VeriTabaniKullanan(kok_.file("yok.mdb")), "");
}
