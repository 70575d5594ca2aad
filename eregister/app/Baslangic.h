#pragma once
// Start-up steps of the tool that need no window.

#include <QString>

namespace eregister {

// config.ini in the tool folder, section "Program", key "DBPath": the folder
// shown in the main window's folder box, written at every start (the tool
// never reads it). Nothing is written when the text is empty or names no
// existing folder. True when the value was written.
bool ConfigIniYaz(const QString& aracKlasoru, const QString& klasorMetni);

// The embedded browser refuses to start as root with its sandbox, and the
// flag that turns the sandbox off does not reach it from our command line.
// For an effective user id of 0 this sets QTWEBENGINE_DISABLE_SANDBOX=1 (it
// must be set before the application object exists) and gives the line to
// log; for any other user it changes nothing and gives "".
QString KokKullaniciIcinTarayiciKorumasi(unsigned etkinKullanici);

}  // namespace eregister
