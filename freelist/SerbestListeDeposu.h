#pragma once
// The stored free lists: SerbestListeler.mdb in the data root, shared by
// every institution and year. A list is the rows of one name (and the table
// word "PERSONEL") in field order; it holds the design only, never students.
//
//   db::Database d = freelist::SerbestListelerAc();
//   freelist::ListeHafizasi h;
//   alanlar = freelist::ListeOku(d, "Sınıf Listesi", &h);     // the screen shows them
//   const freelist::ListeKayitSonucu s =
//       freelist::ListeKaydet(d, "Sınıf Listesi", alanlar, h, common::SoruKutusu(this));
//   if (!common::Bildir(s.bildirim, this)) return false;

#include "core/KayitBildirimi.h"
#include "core/KayitPlani.h"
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

// What the design screen loaded of one list: each field's stored row, by
// its place in the list, so that a save writes only what the clerk changed
// and leaves what another copy changed in the same list.
struct ListeHafizasi {
    core::YuklenenDegerler yuklenen{QStringLiteral("SerbestListeler"),
                                    {QStringLiteral("Meb_Listeler_Tablo_Adi"), QStringLiteral("Meb_Listeler_Liste_Adi"),
                                     QStringLiteral("Meb_Listeler_Sira_No")}};
    QString ad;             // the list loaded
    QList<int> siralar;     // the places of its fields as loaded
};

// The fields of a list in their order (none when the name is not stored).
// With `hafiza`, what was read is remembered for the save (and nothing else).
QList<KayitliAlan> ListeOku(db::Database& d, const QString& ad, ListeHafizasi* hafiza = nullptr);

// Why the list cannot be stored as it stands, in Turkish, naming the field;
// empty when it can.
QString ListeKontrol(const QString& ad, const QList<KayitliAlan>& alanlar);

// What a save of a list tells (core::KayitBildirimi: refused, or saved with
// the places passed over named), and how many fields the clerk kept as
// another copy stored them ("Hayır"): the screen then shows the stored list.
struct ListeKayitSonucu {
    core::KayitBildirimi bildirim;
    int hayirIleKalan = 0;
};

// Saves the list as these fields, numbered from 1, place by place: a place
// the clerk left as loaded is not written (nor put back when another copy
// removed it); a field another copy changed at the same place is asked
// about through `sor` ("Hayır" keeps it); a place another copy added is
// asked about field by field; a place the clerk changed that it removed is
// not put back (the notice names it) while his other places are saved;
// loaded places the list no longer has are deleted. One short transaction:
// on a failure the list stays as it was. `hafiza` then holds what is stored. Throws db::Error.
ListeKayitSonucu ListeKaydet(db::Database& d, const QString& ad, const QList<KayitliAlan>& alanlar,
                             ListeHafizasi& hafiza, const core::DegisiklikSorucu& sor);

// What a delete of a list tells, and how many of its fields are still
// stored after it (those kept on "Hayır" and those another copy added): the
// list then stays, and the notice says so. A delete refused before it ran
// to its end (rows that kept changing) tells why and counts nothing.
struct ListeSilmeSonucu {
    core::KayitBildirimi bildirim;
    int kalanAlan = 0;
};

// Deletes the list as `hafiza` loaded it (read now when it holds another
// list), place by place in one short transaction, each only while it is as
// loaded: a place another copy changed since is asked about through `sor`
// with no transaction open ("Hayır" keeps it), a place it added is never
// deleted; a list another copy deleted first is told so. `hafiza` then
// holds what is stored. Throws db::Error.
ListeSilmeSonucu ListeSil(db::Database& d, const QString& ad, ListeHafizasi& hafiza, const core::DegisiklikSorucu& sor);

}  // namespace freelist
