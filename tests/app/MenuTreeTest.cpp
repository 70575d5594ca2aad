/*
 * Checks the fixed tables behind the main menu against each other: the nodes of the tree, the
 * dispatch rows that say what a leaf opens, and the rows of the rights grid. The node key ties
 * them together, so the tests walk menuNodes(), look its keys up in the other tables and then
 * compare totals, which catches rows that no lookup reaches. Adding or removing a node therefore
 * means changing the counts here along with the tables.
 */
#include "app/DispatchTable.h"
#include "app/MenuTree.h"
#include "app/Rights.h"
#include "app/RightsGrid.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace app;

TEST(MenuTree, HoldsTheFixedNodes)
{
    int groups = 0, leaves = 0;
    QSet<QString> keys;
    for (const MenuNode& n : menuNodes()) {
        EXPECT_FALSE(keys.contains(n.keyText())) << n.keyText().toStdString();
        keys.insert(n.keyText());
        (n.isGroup() ? groups : leaves)++;
        if (!n.parentText().isEmpty()) {
            const MenuNode* p = findMenuNode(n.parentText());
            ASSERT_NE(p, nullptr) << n.keyText().toStdString();
            EXPECT_TRUE(p->isGroup());
            EXPECT_EQ(p->tree, n.tree);
        }
        // Leaves show picture 1 except S1; groups show none.
        EXPECT_EQ(n.iconName().isEmpty(), n.isGroup() || n.keyText() == u"S1");
    }
    EXPECT_EQ(groups, 12);
    EXPECT_EQ(leaves, 96);
    EXPECT_EQ(keys.size(), 108);
}

TEST(MenuTree, TopLevelNodesPerCategory)
{
    // Indexed by category number, and the order inside a list counts too: in category 2, P7 stands
    // second, before P3.
    const QStringList expected[kCategoryCount] = {
        {"1_S0", "1_T0"}, {"1_G0", "1_G1"},
        {"P1", "P7", "P3", "P4", "P5", "P6", "P8", "P9", "P10"},
        {"1_D0", "1_D1"}, {"1_L0", "1_L1", "1_L2", "1_L3"}, {"YS1"}, {"F1", "F2"},
        {"1_O0"}, {"1_M0"}};
    QStringList top[kCategoryCount];
    for (const MenuNode& n : menuNodes())
        if (n.parentText().isEmpty())
            top[n.tree] << n.keyText();
    for (int c = 0; c < kCategoryCount; ++c)
        EXPECT_EQ(top[c], expected[c]) << c;
    EXPECT_EQ(categoryCaption(0), QStringLiteral("Sabit Bilgiler"));
    EXPECT_EQ(categoryCaption(8), QStringLiteral("Mesaj İşlemleri"));
    // Category 8 is the last one with a caption; the number after it gives an empty text.
    EXPECT_EQ(categoryCaption(9), QString());
}

TEST(MenuTree, SelectedNodes)
{
    struct Row { const char16_t* key; int tree; const char16_t* parent; const char16_t* caption; };
    const Row rows[] = {
        {u"L31", 4, u"1_L1", u"Sınıflara Göre Öğrenci Bordro Listesi"},
        {u"T1", 0, u"1_T0", u"Okul Tanımlama"},
        {u"D4", 3, u"1_D1", u"İki Tarih Arası Devamsızlık Listesi"},
        {u"M8", 8, u"1_M0", u"Gönderilen Mesaj Listesi"},
        {u"YS1", 5, u"", u"Üst Yıla Aktarma"},
        {u"O10", 7, u"1_O0", u"İnternetten Öğrenci Bilgisi Alımı(İlkÖğretim)"},
    };
    for (const Row& r : rows) {
        const MenuNode* n = findMenuNode(r.key);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->tree, r.tree);
        EXPECT_EQ(n->parentText(), QString::fromUtf16(r.parent));
        EXPECT_EQ(n->captionText(), QString::fromUtf16(r.caption));
    }
    // Gaps in the numbering must stay gaps, and keys are compared with case: s1 finds nothing
    // although S1 is a node.
    for (const char16_t* missing : {u"T3", u"P2", u"L18", u"L20", u"O4", u"O5", u"M6", u"M7", u"s1"})
        EXPECT_EQ(findMenuNode(missing), nullptr);
}

// The way to a node as the main window shows it, for the texts that send
// the clerk to another screen.
TEST(MenuTree, PathOfANodeFromItsCategory)
{
    // The captions of category, group and node are joined by " › ". P1 lies directly under its
    // category, so its path has two steps where T5's has three; an unknown key gives an empty
    // text.
    EXPECT_EQ(app::menuPath(u"T5"), QStringLiteral("Sabit Bilgiler › Konaklik Bilgileri Tanımlama › Nöbet Yerleri Tanımlama"));
    EXPECT_EQ(app::menuPath(u"P1"), QStringLiteral("Konaklik İşlemleri › Nöbet Bilgi Girişi"));
    EXPECT_EQ(app::menuPath(u"YOK"), QString());
}

TEST(DispatchTable, OneRowForEveryLeafAndNoneForGroups)
{
    int rows = 0;
    for (const MenuNode& n : menuNodes()) {
        const DispatchRow* r = findDispatchRow(n.key);
        // Tests both directions at once: a leaf without a row fails, and so does a group with one.
        EXPECT_EQ(r != nullptr, !n.isGroup()) << n.keyText().toStdString();
        if (r) {
            ++rows;
            EXPECT_EQ(r->kind == DispatchKind::Screen, !r->screenName().isEmpty());
            EXPECT_EQ(r->writeUse == WriteUse::OpenToEveryone, isOpenToEveryone(n.keyText()))
                << n.keyText().toStdString();
        }
    }
    EXPECT_EQ(rows, 96);
    // The loop sees only rows that a leaf leads to. A stray row whose key no leaf has would leave
    // rows at 96 but make the table 97, and fail here.
    EXPECT_EQ(dispatchRows().size(), 96u);
}

TEST(DispatchTable, ActionsAndSetBefore)
{
    // M2 and M5 open the same screen and differ in kisi alone, so the screen name by itself does
    // not tell them apart.
    struct Row { const char16_t* key; DispatchKind kind; const char16_t* screen; const char16_t* kisi; };
    const Row rows[] = {
        {u"O1", DispatchKind::Backup, u"", u""},
        {u"O2", DispatchKind::Restore, u"", u""},
        {u"O7", DispatchKind::AttendanceTransfer, u"", u""},
        {u"O9", DispatchKind::InternetImporter, u"", u""},
        {u"O10", DispatchKind::Kayitgecir, u"", u""},
        {u"M8", DispatchKind::VodLogViewer, u"", u""},
        {u"M2", DispatchKind::Screen, u"frm_OzelSms", u"Veli"},
        {u"M5", DispatchKind::Screen, u"frm_OzelSms", u"Öğrenci"},
        {u"S2", DispatchKind::Screen, u"Frm_Kullanici_Sifre", u""},
        {u"O11", DispatchKind::Screen, u"frm_TopluArsiveAtma", u""},
    };
    for (const Row& r : rows) {
        const DispatchRow* d = findDispatchRow(r.key);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->kind, r.kind);
        EXPECT_EQ(d->screenName(), QString::fromUtf16(r.screen));
        EXPECT_EQ(d->kisiTipiText(), QString::fromUtf16(r.kisi));
    }
}

TEST(RightsGrid, RowsAndKeys)
{
    int groups = 0, nodes = 0;
    QSet<QString> keys;
    for (const RightsRow& r : rightsGridRows()) {
        if (r.isNode()) {
            ++nodes;
            EXPECT_FALSE(keys.contains(r.keyText()));
            keys.insert(r.keyText());
            EXPECT_FALSE(isOpenToEveryone(r.keyText()));
        } else {
            ++groups;
            EXPECT_TRUE(r.keyText().isEmpty());
        }
    }
    EXPECT_EQ(groups, 19);
    EXPECT_EQ(nodes, 94);
    // Every leaf that needs a right has a row to give it; the grid's extra
    // keys are those no tree shows.
    QSet<QString> extra = keys;
    // Each leaf that needs a right strikes its key from extra, leaving the grid rows without such
    // a leaf. With 94 keys and 4 left over, 90 leaves need a right and the other 6 of the 96 are
    // open to everyone.
    for (const MenuNode& n : menuNodes()) {
        if (n.isGroup() || isOpenToEveryone(n.keyText()))
            continue;
        EXPECT_TRUE(keys.contains(n.keyText())) << n.keyText().toStdString();
        extra.remove(n.keyText());
    }
    EXPECT_EQ(extra, (QSet<QString>{"T3", "T8", "D17", "L20"}));
    EXPECT_EQ(rightsGridRows().size(), 113u);
}
