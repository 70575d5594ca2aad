/*
 * Checks how blocks of names and titles are chosen, packed into the session for printing and
 * remembered in INI files. Some tests call the free functions directly on flag and text arrays;
 * the others drive the shared besOnay() and altiOnay() objects. Those tests set the number of
 * blocks and, for the six-block object, the list name before loading, because both decide which
 * stored values are used. The outcome is then read back from the session and from the files in a
 * scratch folder.
 */
#include "common/OnayBloklari.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/TestSupport.h"

#include "tests/support/OturumKapsami.h"

#include <QFile>

#include <gtest/gtest.h>
#include <optional>

using namespace common;

namespace {

// Builds the expected slot line: "MÜDÜR" has 5 characters and gets 25 blanks. A text over 30
// characters makes the count negative, which QString treats as no padding, so it comes back uncut.
QString Dolgu(const QString& s)
{
    return s + QString(30 - s.size(), u' ');
}

// Members are destroyed in reverse order, so use_ goes before the prompter it was given, and the
// scratch folder outlives both.
class Onay : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session must exist before core::oturum() is filled below. Keeping it in an optional
        // lets TearDown end it while the scratch folder is still there.
        oturum_.emplace(kok_.path(), QStringLiteral("2024-2025"));
        auto& o = core::oturum();
        // AyarSatiri inserts its row under this same name and year, so they have to be changed
        // together. The apostrophe would end an SQL literal if the name were pasted into a
        // statement.
        o.OkulIsmi = "Ali'nin Okulu";
        o.OnaySecili = {};
        for (auto& slot : o.OnayBloklari)
            slot = {};
        o.OnayOrtala = false;
        // Storing a choice needs this right; a test of the refused case has to take it away again.
        o.YazmaYetkileri.insert(kDugum, "1");
        // Both accessors hand out objects that live on between tests, so box texts of an earlier
        // test would leak in without this reset. The node is set afterwards because the assignment
        // replaces the whole object.
        besOnay() = BesOnay{};
        altiOnay() = AltiOnay{};
        besOnay().dugum = kDugum;
        altiOnay().dugum = kDugum;
    }
    static constexpr const char* kDugum = "L1";
    void TearDown() override
    {
        oturum_.reset();
    }
    // Supplies the names for the default texts, so it has to run before the first load of a test.
    void AyarSatiri(const QString& mudur, const QString& yardimci)
    {
        db::Database s = core::SabitVeritabaniAc();
        s.execute("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_OkulMuduru, Sb_MudurYardimcisi) VALUES (?, ?, ?, ?)",
                  {QString("2024-2025"), QString("Ali'nin Okulu"), mudur, yardimci}, db::FailOnError);
    }
    // Opens the file anew on each call, so it sees what is on disk and not what an object
    // remembers. A missing key reads as an empty text too.
    QString Ini(const QString& dosya, const QString& bolum, const QString& anahtar)
    {
        return ini::IniFile(kok_.file(dosya)).value(bolum, anahtar);
    }
    // A failed ASSERT leaves only this helper; the calling test runs on.
    void IniYaz(const QString& dosya, const QString& bolum, const QString& anahtar, const QString& deger)
    {
        ASSERT_TRUE(ini::writeValue(kok_.file(dosya), bolum, anahtar, deger));
    }
    std::array<QString, 3> Slot(int k) const { return core::oturum().OnayBloklari[k]; }

    testsupport::ScratchDir kok_;
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    std::optional<testsupport::OturumKapsami> oturum_;
};

}  // namespace

// Trimming comes before fitting: the 9 characters of "  MÜDÜR  " shrink to 5 and are then padded
// at the end, while 35 letters lose their last 5.
TEST(OnaySatiri, TrimsAndFitsToThirtyCharacters)
{
    EXPECT_EQ(OnaySatiri("  MÜDÜR  "), Dolgu("MÜDÜR"));
    EXPECT_EQ(OnaySatiri(""), QString(30, u' '));
    EXPECT_EQ(OnaySatiri(QString(35, u'A')), QString(30, u'A'));
}

// A block is dropped only while more than n are selected, and the clicked one is spared. With {1,
// 2, 4}, n = 2 and a click on 4, three exceed two, so block 1 goes.
TEST(SecimKurali, DropsTheLowestOtherBlockOnePerPass)
{
    struct Durum { std::vector<int> secili; int n; int tiklanan; std::vector<int> sonra; };
    const Durum durumlar[] = {
        {{1, 3}, 1, 3, {3}},          // n = 1: the selection moves to the clicked block
        {{1, 2, 4}, 2, 4, {2, 4}},    // the lowest other block drops
        {{2}, 2, 2, {2}},             // nothing to drop
        {{1, 2, 3, 4}, 2, 4, {2, 3, 4}},  // one block per pass only
    };
    for (const Durum& d : durumlar) {
        OnayBayraklari s{};
        for (int b : d.secili) s[b] = true;
        SecimKurali(s, d.n, d.tiklanan);
        std::vector<int> sonra;
        for (int b = 1; b <= 6; ++b)
            if (s[b]) sonra.push_back(b);
        EXPECT_EQ(sonra, d.sonra) << "n=" << d.n << " click " << d.tiklanan;
    }
    // Opening with blocks 1..4 selected and n = 2 leaves blocks 3 and 4.
    OnayBayraklari s{};
    for (int b = 1; b <= 4; ++b) s[b] = true;
    // Gives the result of repeated passes: four blocks are two too many, so 1 goes first and then
    // 2.
    SecimKuraliniUygula(s, 2, 6);
    EXPECT_TRUE(!s[1] && !s[2] && s[3] && s[4]);
}

// Each block owns three boxes, block b starting at 3 * (b - 1): block 2 has boxes 3 to 5, block 5
// has 12 to 14. Slots count from 1 and follow the order of the selected blocks, so block 5 lands
// in slot 2.
TEST_F(Onay, PackingPutsSelectedBlocksIntoConsecutiveSlots)
{
    std::array<QString, 18> kutular;
    kutular[3] = "B2 bir"; kutular[4] = " B2 iki "; kutular[12] = "B5";
    OnayBayraklari s{};
    s[2] = s[5] = true;
    // Old text in a slot beyond the two selected blocks must be overwritten with blanks, or it
    // would still be printed.
    core::oturum().OnayBloklari[3][0] = "eski";
    OnaylariPaketle(s, kutular.data(), 6);
    EXPECT_EQ(Slot(1)[0], Dolgu("B2 bir"));
    EXPECT_EQ(Slot(1)[1], Dolgu("B2 iki"));
    EXPECT_EQ(Slot(2)[0], Dolgu("B5"));
    EXPECT_EQ(Slot(3)[0], QString(30, u' '));
}

TEST_F(Onay, FiveBlocksFirstUseFillsTheHeadsAndStoresTheSelection)
{
    AyarSatiri("Ayşe Yılmaz", "Can Demir");
    BesOnay& b = besOnay();
    b.wonaysayisi = 1;
    b.Sabit_Onaylari_Oku();
    EXPECT_FALSE(b.hazir);
    EXPECT_EQ(b.kutular[1], "Ayşe Yılmaz");
    EXPECT_EQ(b.kutular[2], "MÜDÜR");
    EXPECT_EQ(b.kutular[4], "Can Demir");
    EXPECT_EQ(b.kutular[5], "MÜDÜR YARDIMCISI");
    // The default heads fill lines two and three of a block; its first box stays empty and becomes
    // 30 blanks.
    EXPECT_EQ(Slot(1), (std::array<QString, 3>{Dolgu(""), Dolgu("Ayşe Yılmaz"), Dolgu("MÜDÜR")}));
    EXPECT_TRUE(core::oturum().OnayOrtala);
    // A text key is numbered by its box, a selection key by its block followed by n, so 1_ONAY is
    // box 1 and 2_ONAY_1 is block 2 for n = 1.
    EXPECT_EQ(Ini("KONAKLIK.INI", "ONAY_METIN", "1_ONAY"), "#Ayşe Yılmaz");
    EXPECT_EQ(Ini("KONAKLIK.INI", "ONAY", "1_ONAY_1"), "1");
    EXPECT_EQ(Ini("KONAKLIK.INI", "ONAY", "2_ONAY_1"), "0");
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(Onay, FiveBlocksStoredSelectionPerNumberOfBlocks)
{
    struct Durum { int n; std::vector<std::pair<int, QString>> kayitli; std::vector<int> secili; };
    // Every case has a different n and therefore its own keys, which lets them share one file and
    // one object without disturbing each other.
    const Durum durumlar[] = {
        {2, {{1, "1"}, {2, "0"}, {3, "1"}}, {1, 3}},
        {1, {{1, "0"}, {2, "1"}, {3, "0"}, {4, "1"}, {5, "0"}}, {2}},   // the counter stops at n
        {4, {{1, "x"}}, {2, 3, 4}},                                     // another value deselects
        {3, {}, {1, 2, 3}},                                             // nothing stored: blocks 1..n
    };
    for (const Durum& d : durumlar) {
        for (const auto& [blok, deger] : d.kayitli)
            IniYaz("KONAKLIK.INI", "ONAY", QString("%1_ONAY_%2").arg(blok).arg(d.n), deger);
        BesOnay& b = besOnay();
        b.wonaysayisi = d.n;
        b.Sabit_Onaylari_Oku();
        std::vector<int> secili;
        // Runs to 6 although this object has five blocks, so a stray sixth flag would show up.
        for (int k = 1; k <= 6; ++k)
            if (core::oturum().OnaySecili[k]) secili.push_back(k);
        EXPECT_EQ(secili, d.secili) << "n=" << d.n;
    }
}

TEST_F(Onay, FiveBlocksEmptiedBoxStaysEmptyThroughTheHashMarker)
{
    BesOnay& b = besOnay();
    b.wonaysayisi = 2;
    b.hazirla();
    b.kutuDegisti(7, "KURUM AMİRİ");
    b.kutuDegisti(8, "");
    // Read before kapat, so kutuDegisti itself has written the text. The bare marker tells an
    // emptied box from one never stored.
    EXPECT_EQ(Ini("KONAKLIK.INI", "ONAY_METIN", "8_ONAY"), "#");
    b.kapat();
    b.hazirla();
    EXPECT_EQ(b.kutular[7], "KURUM AMİRİ");
    EXPECT_EQ(b.kutular[8], "");
    // The box save key follows the n of the current use.
    b.tikla(3);
    b.kapat();
    EXPECT_EQ(Ini("KONAKLIK.INI", "ONAY", "3_ONAY_2"), "1");
    EXPECT_EQ(Ini("KONAKLIK.INI", "ONAY", "3_ONAY_1"), "");
}

TEST_F(Onay, SixBlocksFirstUseOfAList)
{
    AyarSatiri("Ayşe Yılmaz", "Can Demir");
    AltiOnay& a = altiOnay();
    a.txtIniBolum = "EVCI IZIN";
    a.wonaysayisi = 3;
    a.Sabit_Onaylari_Oku();
    // Here the title comes first and the name second, the reverse of the five-block heads, and the
    // third line is blank.
    EXPECT_EQ(Slot(1), (std::array<QString, 3>{Dolgu("OKUL MÜDÜRÜ"), Dolgu("Ayşe Yılmaz"), Dolgu("")}));
    EXPECT_EQ(Slot(2), (std::array<QString, 3>{Dolgu("MÜDÜR YARDIMCISI"), Dolgu("Can Demir"), Dolgu("")}));
    EXPECT_EQ(Slot(3)[0], Dolgu(""));
    for (int b = 1; b <= 6; ++b)
        EXPECT_EQ(Ini("KONAKLIKONAY.INI", "EVCI IZINONAY", QString("%1_ONAY").arg(b)), b <= 3 ? "1" : "0");
    EXPECT_EQ(Ini("KONAKLIKONAY.INI", "EVCI IZINONAY", "11_ONAY"), "OKUL MÜDÜRÜ");
    EXPECT_EQ(Ini("KONAKLIKONAY.INI", "EVCI IZINONAY", "22_ONAY"), "Can Demir");
}

TEST_F(Onay, SixBlocksStoredFlagsIncludingBlockSix)
{
    struct Durum { int n; std::vector<int> birler; std::vector<int> secili; };
    const Durum durumlar[] = {
        {2, {2, 4, 5}, {2, 4}},
        {2, {3, 6}, {3, 6}},      // block 6 follows its stored flag
        {3, {6}, {6}},
    };
    int i = 0;
    for (const Durum& d : durumlar) {
        // A list name of its own gives each case a fresh section, such as LISTE1ONAY, so flags of
        // the previous case cannot be read.
        const QString liste = QString("LISTE%1").arg(++i);
        for (int b = 1; b <= 6; ++b)
            IniYaz("KONAKLIKONAY.INI", liste + "ONAY", QString("%1_ONAY").arg(b),
                   std::count(d.birler.begin(), d.birler.end(), b) ? "1" : "0");
        AltiOnay& a = altiOnay();
        a.txtIniBolum = liste;
        a.wonaysayisi = d.n;
        a.Sabit_Onaylari_Oku();
        std::vector<int> secili;
        for (int k = 1; k <= 6; ++k)
            if (core::oturum().OnaySecili[k]) secili.push_back(k);
        EXPECT_EQ(secili, d.secili) << liste.toStdString();
    }
}

// The same object serves both lists, so loading after a change of txtIniBolum has to replace the
// boxes. Box 6 is the first line of block 3, stored as 31_ONAY.
TEST_F(Onay, SixBlocksEachListKeepsItsOwnLinesAndAnEmptiedLineStaysEmpty)
{
    IniYaz("KONAKLIKONAY.INI", "AONAY", "31_ONAY", "  A LİSTESİ  ");
    IniYaz("KONAKLIKONAY.INI", "BONAY", "31_ONAY", "B LİSTESİ");
    AltiOnay& a = altiOnay();
    a.txtIniBolum = "A";
    a.wonaysayisi = 3;
    a.Sabit_Onaylari_Oku();
    EXPECT_EQ(a.kutular[6], "A LİSTESİ");
    a.txtIniBolum = "B";
    a.Sabit_Onaylari_Oku();
    EXPECT_EQ(a.kutular[6], "B LİSTESİ");
    EXPECT_EQ(Slot(3)[0], Dolgu("B LİSTESİ"));

    a.kutular[6] = "";
    a.kaydet();
    a.Sabit_Onaylari_Oku();
    EXPECT_EQ(a.kutular[6], "");
    // value() would return an empty text for a missing key as well. The key has to remain, since
    // no marker is used in this file.
    EXPECT_TRUE(ini::IniFile(kok_.file("KONAKLIKONAY.INI")).contains(u"BONAY", u"31_ONAY"));
    EXPECT_EQ(Ini("KONAKLIKONAY.INI", "AONAY", "31_ONAY"), "A LİSTESİ");
}

TEST_F(Onay, SharedSectionLoadsTheFirstBlocksForASmallerN)
{
    AltiOnay& a = altiOnay();
    a.txtIniBolum = "ODA BAZINDA OGRENCI LISTESI";
    a.wonaysayisi = 3;
    // This first load stores blocks 1 to 3 as selected. The keys do not depend on n, so the next
    // load meets three flags and stops after two.
    a.Sabit_Onaylari_Oku();
    a.wonaysayisi = 2;
    a.Sabit_Onaylari_Oku();
    const auto& s = core::oturum().OnaySecili;
    EXPECT_TRUE(s[1] && s[2] && !s[3]);
}

// Without the write right of the calling screen's node the choice and the
// texts still reach the print, but neither INI file changes.
TEST_F(Onay, ChoiceIsStoredOnlyWithTheWriteRightOfTheCallingNode)
{
    AyarSatiri("Ayşe Yılmaz", "Can Demir");
    const QString bes = kok_.file("KONAKLIK.INI");
    const QString alti = kok_.file("KONAKLIKONAY.INI");
    // The placeholder keeps a file that cannot be opened distinct from an empty one.
    auto icerik = [](const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
    };
    // A null hak means that the node gets no entry at all, which must count as a refusal.
    struct Durum { const char* ad; const char* hak; bool saklanir; };
    const Durum durumlar[] = {
        {"granted", "1", true},
        {"refused", "0", false},
        {"no row for the node", nullptr, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QFile::remove(bes);
        QFile::remove(alti);
        IniYaz("KONAKLIK.INI", "ONAY", "1_ONAY_1", "1");
        IniYaz("KONAKLIKONAY.INI", "LISTEONAY", "1_ONAY", "1");
        // Taken after the seeding but before the objects load, so a write made while loading would
        // be noticed too.
        const QByteArray besOnce = icerik(bes);
        const QByteArray altiOnce = icerik(alti);
        auto& o = core::oturum();
        o.YazmaYetkileri.remove(kDugum);
        if (d.hak)
            o.YazmaYetkileri.insert(kDugum, d.hak);

        // Five blocks: a box typed and block 2 chosen instead of block 1.
        BesOnay& b = besOnay();
        b = BesOnay{};
        b.dugum = kDugum;
        b.wonaysayisi = 1;
        b.hazirla();
        b.kutuDegisti(3, "KURUM AMİRİ");
        b.tikla(2);
        EXPECT_TRUE(b.kapat());
        EXPECT_TRUE(o.OnaySecili[2] && !o.OnaySecili[1]);
        // Box 3 is the first line of block 2, and as the only selected block it moves to slot 1.
        EXPECT_EQ(Slot(1)[0], Dolgu("KURUM AMİRİ"));
        EXPECT_EQ(icerik(bes) != besOnce, d.saklanir);
        EXPECT_EQ(Ini("KONAKLIK.INI", "ONAY", "2_ONAY_1"), d.saklanir ? "1" : "");

        // Six blocks: block 3 chosen and a line typed; the print gets both.
        AltiOnay& a = altiOnay();
        a = AltiOnay{};
        a.dugum = kDugum;
        a.txtIniBolum = "LISTE";
        a.wonaysayisi = 1;
        a.Sabit_Onaylari_Oku();
        a.tikla(3);
        a.kutular[6] = "BELLETMEN";
        // Saving reports success even when nothing may be stored, because the session was still
        // updated.
        EXPECT_TRUE(a.kaydet());
        EXPECT_TRUE(o.OnaySecili[3] && !o.OnaySecili[1]);
        EXPECT_EQ(Slot(1)[0], Dolgu("BELLETMEN"));
        EXPECT_EQ(icerik(alti) != altiOnce, d.saklanir);
        EXPECT_EQ(Ini("KONAKLIKONAY.INI", "LISTEONAY", "31_ONAY"), d.saklanir ? "BELLETMEN" : "");
    }
    // A refusal is silent: no case brings up a prompt.
    EXPECT_EQ(p_.count(), 0);
}
