#pragma once
// The fixed rows of the users screen's rights grid: 19 group rows and 94
// node rows. A user's rows in Kullanicilar are written one per node row.

#include <QString>
#include <span>

namespace app {

enum class RightsRowKind {
    Section,       // light red heading
    SubSection,    // yellow heading (also the blank group row)
    Node,          // a node row with read and write ticks
    NodeSection,   // a node row whose caption cell has the section colour (YS1)
};

struct RightsRow {
    RightsRowKind kind;
    const char16_t* caption;
    const char16_t* key;       // "" for group rows

    bool isNode() const { return kind == RightsRowKind::Node || kind == RightsRowKind::NodeSection; }
    QString captionText() const { return QString::fromUtf16(caption); }
    QString keyText() const { return QString::fromUtf16(key); }
};

std::span<const RightsRow> rightsGridRows();

}  // namespace app
