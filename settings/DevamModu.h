#pragma once
// The attendance mode of a school year and the roll-call day-strings that
// follow it. Whole day: one code per day in D_Sabah. Morning and noon: the
// morning code in D_Sabah, the noon code in D_Oglen; half-day codes are in
// lower case.
//
// Switching the mode converts every stored day-string of the year's files
// (KONAKLIK.MDB and, when it exists, ARSIV.MDB) in one transaction; the mode
// is stored on the year's settings row only after the conversion committed.

#include <QString>
#include <functional>

namespace db { class Database; }

namespace settings {

// One row's strings, slot by slot (1..372; slots 373 and 374 stay as they
// are). Null strings are passed in as 372 blanks.
// Morning and noon -> whole day; with `buyukHarf` the half-day codes d s n
// r i g f m c of the result become whole-day codes.
void TamGuneCevir(QString& sabah, QString& oglen, bool buyukHarf);
// Whole day -> morning and noon.
void SabahOgleyeCevir(QString& sabah, QString& oglen);

// Converts every OgrenciDevamsizlik row of the open year file (and of the
// file attached as `arsivAdi`, when given) from the mode `tamGundenMi` to
// the other one, in one transaction. Returns the rows converted. The
// callback gets (rows done, rows in all).
int DevamsizliklariDonustur(db::Database& yil, bool tamGundenMi, bool buyukHarf,
                            const QString& arsivAdi = QString(),
                            const std::function<void(int, int)>& ilerleme = {},
                            const std::function<void()>& ayniIslemde = {});

// Converts the day-strings of both files of the school year `ogretimYili` and
// stores the new mode on that year's settings row, all in one transaction.
// Throws on failure; nothing is changed then.
int YilinDevamModunuDegistir(const QString& ogretimYili, bool tamGundenMi, bool buyukHarf,
                             const std::function<void(int, int)>& ilerleme = {});

// Clearing of absences in one transaction: study-hall absences first, then
// the roll-call rows, as asked.
void DevamsizliklariSil(db::Database& yil, bool etut, bool konaklik);

}  // namespace settings
