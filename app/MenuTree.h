#pragma once
// The nine menu trees of the main window: 108 fixed nodes (12 groups, 96
// leaves). The node key names the screen the dispatch opens, the key of a
// user's read and write rights and the key a shortcut label stores.

#include <QString>
#include <QStringView>
#include <span>

namespace app {

constexpr int kCategoryCount = 9;

struct MenuNode {
    int tree;                   // category 0..8
    const char16_t* parent;     // key of the group node, "" for a top-level node
    const char16_t* key;        // "S1", "G10", "YS1"; groups "1_S0"
    const char16_t* caption;
    const char16_t* icon;       // picture name: "yaprak" for leaves, "" for groups and S1

    QString keyText() const { return QString::fromUtf16(key); }
    QString parentText() const { return QString::fromUtf16(parent); }
    QString captionText() const { return QString::fromUtf16(caption); }
    QString iconName() const { return QString::fromUtf16(icon); }
    bool isGroup() const { return key[0] == u'1' && key[1] == u'_'; }
};

// Every node, tree by tree, in the order the nodes are added.
std::span<const MenuNode> menuNodes();

// The node with exactly this key (case-sensitive), or nullptr.
const MenuNode* findMenuNode(QStringView key);

// The way to a node as the main window shows it: its category's caption,
// the captions of its groups and its own, joined by " › "; empty for an
// unknown key.
QString menuPath(QStringView key);

// The caption of category label 0..8 ("Sabit Bilgiler" … "Mesaj İşlemleri").
QString categoryCaption(int category);

}  // namespace app
