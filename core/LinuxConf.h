#pragma once
// <data root>/linux.conf: the one Linux-only settings file of both programs.
// Konaklik reads the outside programs (one group each), [vod] (the message
// gateway) and [yedek] (the removable-media backup); Kayitgecir reads
// [eokul]. At a start without the file, a commented template is written
// naming every group and key, none of them set, so that a setting is filled
// in instead of typed from memory.

#include <QString>

namespace core {

// The template's text.
QString LinuxConfSablonu();

// Writes the template (owner-only) when <kok>/linux.conf is missing; an
// existing file is never touched. False when it could not be written.
bool LinuxConfSablonunuYaz(const QString& kok);

}  // namespace core
