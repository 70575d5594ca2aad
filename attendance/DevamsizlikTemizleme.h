#pragma once
// The hidden clearing tool's work: every roll-call code and study-hall
// absence of every student of the year file between two dates goes.
//
//   const IptalTarihleri t = TemizlemeTarihleriniOku(gunler, oturum().OgretimYili);
//   if (!t.hata.isEmpty()) ... show it ...
//   ... ask, naming t.bas, t.bit and OgrenciSayisi(dosya) ...
//   const TemizlemeSonucu s = DevamsizliklariTemizle(dosya, t.bas, t.bit, oturum().TamGun);
//   ... show TemizlemeSonucMetni(s) ...
//
// The students are those of OgrenciGenel; roll-call and study-hall rows of
// other numbers stay. The run is one transaction: per student one update of
// the day-strings when a code goes and one delete of the study-hall rows of
// the range. A student without a roll-call row gets none, a Null day-string
// stays Null; in whole-day mode only D_Sabah is read and written.

#include "attendance/TopluDevamsizlikIptali.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace db { class Database; }

namespace attendance {

// The six boxes as typed: day, month, year of the start, then of the end.
struct TemizlemeKutulari {
    QString basGun, basAy, basYil, bitGun, bitAy, bitYil;
};
// The boxes' first contents: 01.09 of the school year's first calendar year
// to 31.08 of its second.
TemizlemeKutulari VarsayilanKutular(const QString& ogretimYili);
// Both dates real and in the school year, the first not after the last (the
// messages and their titles of the bulk cancellation).
IptalTarihleri TemizlemeTarihleriniOku(const TemizlemeKutulari& k, const QString& ogretimYili);

struct TemizlemeSonucu {
    int ogrenci = 0;        // students with a code or a study-hall row cleared
    qint64 etutSatiri = 0;  // study-hall rows deleted
};

// Number of students in OgrenciGenel.
qint64 OgrenciSayisi(db::Database& dosya);
// Clears bas..bit (both in one school year). `ilerleme` hears (done, of) per
// student. Throws db::Error; nothing is changed then.
TemizlemeSonucu DevamsizliklariTemizle(db::Database& dosya, const QDate& bas, const QDate& bit, bool tamGun,
                                       const std::function<void(int, int)>& ilerleme = {});

// Every row of a table as texts, fields in the table's order; Null is "".
// With `uzunlukla` a value shows as value, "_" and its length ("57_2").
QList<QStringList> TabloSatirlari(db::Database& dosya, const QString& tablo, bool uzunlukla);

// The question before a run and the message after it.
QString TemizlemeSorusu(const QDate& bas, const QDate& bit, qint64 ogrenciSayisi);
QString TemizlemeSonucMetni(const TemizlemeSonucu& s);

}  // namespace attendance
