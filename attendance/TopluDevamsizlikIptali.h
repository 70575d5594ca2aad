#pragma once
// The bulk cancellation of roll-call codes: every code of the chosen students
// between two dates becomes a blank, in D_Sabah and D_Oglen alike, whatever
// the attendance mode.
//
//   const IptalTarihleri t = IptalTarihleriniOku(bas, bit, core::oturum().OgretimYili);
//   if (!t.hata.isEmpty()) ... show t.hata titled t.baslik ...
//   const int n = DevamsizliklariIptalEt(dosya, numaralar, t.bas, t.bit);
//   ... show IptalSonucMetni(n) ...
//
// The students are listed through rooms::OdaListesi (dormitory rooms, study
// halls, a number range, one number). The run is one transaction; a student
// without a roll-call row is skipped (no row is created), a Null day-string
// stays Null, a string of any other length than 374 is padded or cut to 374
// when one of its codes is blanked. Only rows whose codes change are written.

#include <QDate>
#include <QList>
#include <QString>

namespace db { class Database; }

namespace attendance {

struct IptalTarihleri {
    QDate bas, bit;
    QString hata;     // "" when both dates can be used
    QString baslik;   // title of the message ("" the program's title)
    bool basHatali = false;  // which box the message is about
};

// The two masked date texts ("dd.mm.yyyy", empty "__.__.____"): real dates,
// both in the school year, the first not after the last.
IptalTarihleri IptalTarihleriniOku(const QString& basMetni, const QString& bitMetni, const QString& ogretimYili);

// Blanks the slots of the days bas..bit (both in one school year) of the
// students, in one transaction. Returns the number of students whose codes
// changed. Throws db::Error; nothing is changed then.
int DevamsizliklariIptalEt(db::Database& dosya, const QList<qint64>& numaralar, const QDate& bas, const QDate& bit);

// The slots of the days bas..bit, in order (a day of either calendar year of
// the school year maps to its one slot).
QList<int> AraliginSiralari(const QDate& bas, const QDate& bit);
// Blanks those slots in a stored string (padded or cut to 374 only when a
// code goes); true when a code went.
bool KodlariBosalt(QString& metin, const QList<int>& siralar);

// The closing message of a run.
QString IptalSonucMetni(int degisen);

}  // namespace attendance
