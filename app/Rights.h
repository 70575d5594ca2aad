#pragma once
// Read and write rights per menu node. A user's rights are two sets keyed by
// node key, each value "1" (granted) or "0" (refused), as the sign-in loads
// them from Kullanicilar. A key the user has no row for counts as refused.

#include <QHash>
#include <QString>
#include <QStringView>

namespace app {

using RightsSet = QHash<QString, QString>;

// The six keys every user may open without any right being looked up.
bool isOpenToEveryone(QStringView key);

enum class ReadDecision {
    OpenToEveryone,   // one of the six keys: the rights of the last node stay as they were
    Allowed,
    Refused,          // "Programa giriş yetkiniz yok!" …
    NoScreen,         // a group node or a key outside the trees: nothing opens, nothing is said
};

struct ReadCheck {
    ReadDecision decision;
    bool read = false;    // the node's read right (OkumaYetkisi)
    bool write = false;   // the node's write right (YazmaYetkisi)
};

// The dispatch's rights step for one key. The service user gets no rights
// of its own here: its rows in Kullanicilar decide, as for every user.
ReadCheck checkRead(const RightsSet& okuma, const RightsSet& yazma, const QString& key);

// True when the set holds "1" under the key; a missing key is no right
// (core::YetkiVar, named for the windows of the start-up).
bool granted(const RightsSet& set, const QString& key);

// Texts of the refusals. The write-right texts live with the check in
// core/Yetki.h; these two hand them to the windows of the start-up.
QString noReadRightText();          // dispatch
QString saveRefusedText();          // a save or delete refused for want of the write right
QString saveRefusedTitle();         // "Uyarı"

}  // namespace app
