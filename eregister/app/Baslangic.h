#pragma once
// Start-up steps of the tool that need no window.

#include <QString>

namespace eregister {

// config.ini in the tool folder, section "Program", key "DBPath": the folder
// shown in the main window's folder box, written at every start (the tool
// never reads it). Nothing is written when the text is empty or names no
// existing folder. True when the value was written.
bool ConfigIniYaz(const QString& aracKlasoru, const QString& klasorMetni);

}  // namespace eregister
