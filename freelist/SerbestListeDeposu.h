#pragma once
// The stored free lists: SerbestListeler.mdb in the data root, shared by
// every institution and year. A list is the rows of one name (and the table
// word "PERSONEL") in field order; it holds the design only, never students.
//
//   db::Database d = freelist::SerbestListelerAc();
//   freelist::ListeKaydet(d, "Sınıf Listesi", alanlar);   // one transaction

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace freelist {

// Lengths of the stored texts (the columns of SerbestListeler).
inline constexpr int kListeAdiUzunlugu = 50;
inline constexpr int kDegerUzunlugu = 50;
inline constexpr int kBaslikUzunlugu = 22;

// The file as it lies in the data root (found whatever its letter case), or
// where a new one goes.
QString SerbestListelerYolu();

// Makes the file with both tables when it is missing, brings an older file
// up to date (the column title widened) and opens it. Throws db::Error or
// sys::SysError when it cannot.
db::Database SerbestListelerAc();
// The upgrade alone, on an open file: nothing is written when it is current.
void SerbestListelerGuncelle(db::Database& d);

// The names of the stored lists, each once, in name order.
QStringList ListeAdlari(db::Database& d);

// One field of a stored list.
struct KayitliAlan {
    QString alanAdi;         // the source column, as the catalogue names it
    QString ilkDeger, sonDeger;
    QString baslik;          // title of the result column
    bool sayfaSutunu = false;  // the field was marked (orders the result)
    bool operator==(const KayitliAlan&) const = default;
};

// Whether the file holds a list of this name (letter case and the blanks
// around it do not count, as the names compare). Another running program may
// have stored it since this one listed the names.
bool ListeVar(db::Database& d, const QString& ad);

// The fields of a list in their order (none when the name is not stored).
QList<KayitliAlan> ListeOku(db::Database& d, const QString& ad);

// Why the list cannot be stored as it stands, in Turkish, naming the field;
// empty when it can.
QString ListeKontrol(const QString& ad, const QList<KayitliAlan>& alanlar);

// Replaces the stored rows of the list by these fields, numbered from 1, in
// one transaction: on a failure the list stays as it was. Throws db::Error.
void ListeKaydet(db::Database& d, const QString& ad, const QList<KayitliAlan>& alanlar);
// Removes every row of the list. Throws db::Error.
void ListeSil(db::Database& d, const QString& ad);

}  // namespace freelist
