#pragma once
// VOD.mdb in the data root: the log of every request the gateway accepted
// (SMSLog, one row per request; SMSDetay, one row per recipient), and a
// settings table of the same layout as the year file's that nothing reads.
//
// Every open makes the file ready first: a missing file is created, a missing
// SabitBilgiler is added, a missing SMSLog is added together with SMSDetay
// and the relation SMSSession, and then the fields of later versions are
// appended where absent (MebsisNo, SMS_Paket, SMS_Long, Prg_Turu of both log
// tables, Kontoru_Bitenlere_Gonder, KontorSayisi), in that order. Table names
// compare without regard to letter case. A second open changes nothing.

#include "platform/db/Database.h"

#include <QString>

namespace sms {

// <data root>/VOD.mdb (an existing file found whatever its letter case).
QString VodDbYolu();

// True when the file holds a table of that name, compared case-insensitively.
bool SmsTabloVarmi(db::Database& v, const QString& tablo);

// Makes the file ready as above and returns it open. Throws db::Error (or
// sys::SysError) when it cannot be made or opened.
db::Database SMSdatabaseopen(const QString& yol);
db::Database SMSdatabaseopen();

}  // namespace sms
