/*
 * Checks two ways of asking for the write right on a node against one table of keys, with the
 * session's rights filled in by hand and a scripted prompter catching the messages. The fixture
 * changes the session that oturum() hands out by reference, so its destructor puts the earlier one
 * back. Messages are counted as the difference before and after a call, because the prompter's
 * count runs on through a test. The last test edits the rights between calls.
 */
#include "core/Yetki.h"

#include "core/Oturum.h"
#include "platform/sys/ScriptedPrompter.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

struct YetkiKurulumu : ::testing::Test {
    sys::ScriptedPrompter p;
    // Declared after p, so it is destroyed before the prompter it refers to.
    sys::ScopedPrompter use{sys::setPrompter, p};
    // Copied by the member initializer, which runs before the constructor body overwrites the
    // rights.
    Oturum onceki = oturum();

    YetkiKurulumu()
    {
        // A user who may read both nodes but write only one; "T3" has a read
        // row only, "T9" has no row at all.
        oturum().OkumaYetkileri = {{"T1", "1"}, {"T2", "1"}, {"T3", "1"}};
        oturum().YazmaYetkileri = {{"T1", "1"}, {"T2", "0"}, {"T4", ""}, {"T5", "-1"}};
    }
    ~YetkiKurulumu() override { oturum() = onceki; }
};

// One key and the answer expected for it. " T1 " must match T1, so blanks round a key do not
// count.
struct Satir {
    const char* dugum;
    bool yazabilir;
};

// Read right is never enough; only "1" grants; a missing key is no right.
const Satir kTablo[] = {
    {"T1", true}, {" T1 ", true}, {"T2", false}, {"T3", false},
    {"T4", false}, {"T5", false}, {"T9", false}, {"", false},
};

}  // namespace

TEST_F(YetkiKurulumu, DegisiklikYetkisiVarmiPerNode)
{
    for (const Satir& s : kTablo) {
        SCOPED_TRACE(s.dugum);
        oturum().YazmaYetkisi = !s.yazabilir;  // must be overwritten either way
        const int once = p.count();
        EXPECT_EQ(DegisiklikYetkisiVarmi(QString::fromLatin1(s.dugum)), s.yazabilir);
        EXPECT_EQ(oturum().YazmaYetkisi, s.yazabilir);
        // Fatal on a mismatch, because the checks below read the last message and would otherwise
        // look at an older one.
        ASSERT_EQ(p.count() - once, s.yazabilir ? 0 : 1);
        if (!s.yazabilir) {
            EXPECT_EQ(p.last().kind, sys::ScriptedPrompter::Kind::Message);
            EXPECT_EQ(p.last().text, QStringLiteral("Programda değişiklik yapma yetkiniz yok!\r\n"
                                                    "Sistem yetkilisiyle görüşünüz."));
            EXPECT_EQ(p.last().icon, sys::vbInformation);
            EXPECT_EQ(p.last().buttons, sys::vbOKOnly);
            EXPECT_EQ(p.last().title, sys::programTitle());
        }
    }
}

TEST_F(YetkiKurulumu, YazmaYetkisiniSorLeavesTheScreenRightAlone)
{
    for (const Satir& s : kTablo) {
        SCOPED_TRACE(s.dugum);
        oturum().YazmaYetkisi = true;
        const int once = p.count();
        EXPECT_EQ(YazmaYetkisiniSor(QString::fromLatin1(s.dugum)), s.yazabilir);
        // The count below covers both calls: a refused node may add one message in all, so only
        // one of the two may prompt.
        EXPECT_EQ(YazmaHakkiVar(QString::fromLatin1(s.dugum)), s.yazabilir);
        EXPECT_TRUE(oturum().YazmaYetkisi);
        ASSERT_EQ(p.count() - once, s.yazabilir ? 0 : 1);
        if (!s.yazabilir) {
            EXPECT_EQ(p.last().text,
                      QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
            EXPECT_EQ(p.last().title, QStringLiteral("Uyarı"));
            EXPECT_EQ(p.last().icon, 0);
        }
    }
}

TEST_F(YetkiKurulumu, RightsChangedAfterSignInCountAtOnce)
{
    EXPECT_FALSE(DegisiklikYetkisiVarmi("T2"));
    oturum().YazmaYetkileri.insert("T2", "1");
    EXPECT_TRUE(DegisiklikYetkisiVarmi("T2"));
    oturum().YazmaYetkileri.remove("T1");
    EXPECT_FALSE(DegisiklikYetkisiVarmi("T1"));
    // One refusal for T2 before its insert and one for T1 after its removal.
    EXPECT_EQ(p.count(), 2);
}
