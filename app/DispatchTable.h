#pragma once
// What each leaf node of the menu opens. The table only describes; the
// main window looks a key up here, applies the read right, and asks the
// screen registry for the window of that key.

#include <QString>
#include <QStringView>
#include <span>

namespace app {

enum class DispatchKind {
    Screen,              // a modal window over the main window
    Backup,              // O1: the main window's backup command
    Restore,             // O2: the main window's restore command
    InternetImporter,    // O9: Uzakyukle after its start check
    Kayitgecir,          // O10: the second program after its start check
    AttendanceTransfer,  // O7: EgitimYili.INI, then Devamsizlik
    VodLogViewer,        // M8: TELNOTUkon with its argument list
};

// How the opened window uses the write right the dispatch sets.
enum class WriteUse {
    NodeKey,                       // checks the node key before it changes data
    ReadsYazmaYetkisi,             // reads the write right set by the dispatch
    ReadsYazmaYetkisiAndNodeKey,
    None,                          // consults no right of its own
    OpenToEveryone,                // one of the six keys every user may open
    PassedToViewer,                // handed to the outside viewer
};

struct DispatchRow {
    const char16_t* key;
    DispatchKind kind;
    const char16_t* screen;        // the window's name; "" for actions
    WriteUse writeUse;
    const char16_t* kisiTipi = u"";  // set on the window before it shows (M2, M5)

    QString keyText() const { return QString::fromUtf16(key); }
    QString screenName() const { return QString::fromUtf16(screen); }
    QString kisiTipiText() const { return QString::fromUtf16(kisiTipi); }
};

std::span<const DispatchRow> dispatchRows();

// The row of this key (exact, case-sensitive), or nullptr: group keys and
// keys outside the trees open nothing.
const DispatchRow* findDispatchRow(QStringView key);

}  // namespace app
