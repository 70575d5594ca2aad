#pragma once
// Shared look-ups that turn a key into the text a screen or a page shows,
// and the year-wide helpers that copy tables between school years.
//
// Each look-up reads the file it is meant for: the year file of the current
// archive mode (the holiday calendar: always KONAKLIK.MDB). It uses the
// shared handle when that is open on that file, else a handle of its own,
// which it closes again; a caller's handle is never closed.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace core {

// First name, a blank and surname of a student / staff member; "" when none.
QString OgrenciAdiSoyadi(qint64 konaklikNo);
QString GorevliAdiSoyadi(qint64 sicilNo);
// With `tamMetin`: "<no> .<place> .<time>" and SonNobetZamani emptied;
// otherwise the place name, with the slot's time left in SonNobetZamani.
// An unknown slot gives "" and leaves SonNobetZamani as it was.
QString NobetZamaniMetni(qint64 nobetNo, bool tamMetin);
QString GorevYeriAdi(qint64 gorevYeriNo);
// Holiday code of the calendar for a date "dd.mm.yyyy": "" for an ordinary
// day (also Saturday "C", Sunday "P", "0") and for a date without a slot.
QString TakvimGunKodu(const QString& tarih);
// The code at a slot of a calendar day-string, by the same rule.
QString TakvimKodu(const QString& takvimTatil, int sira);
// Title of a study period of the current school year ("" when none).
QString EtutBasligi(int etutNo);
// Fills the Yuklu... values of the sign-in state for a student (all
// cleared first; nothing more when the student has no boarding row).
void OgrenciYeriOku(qint64 konaklikNo);
// "<description> / B:<b> K:<k> O:<o>" of a room; "" when the room is unknown.
QString OdaEtiketi(const QString& bina, const QString& kat, const QString& oda);
// Full name of the class president of a study room, "" when none.
QString SinifBaskani(const QString& bina, const QString& kat, const QString& oda);
// The same two on the year file `v` a screen reads, whatever the archive mode
// (a list of KONAKLIK.MDB printed while the session is in archive mode).
void OgrenciYeriOku(db::Database& v, qint64 konaklikNo);
QString SinifBaskani(db::Database& v, const QString& bina, const QString& kat, const QString& oda);

// The distinct values of a student field for a criterion list: "" first,
// then the values (0 school number, 1 first name, 2 surname, 3 class) of
// students that have a school number, from the normal year file.
QStringList KriterListesi(int alanSecimi);

// Replaces the rooms (Oda) / schools (Okul) of the target year with those
// of the source year, column by position, in one transaction.
void OdalariAktar(const QString& kaynakYil, const QString& hedefYil);
void OkuluAktar(const QString& kaynakYil, const QString& hedefYil);

// A student's identity number is kept in two columns of OgrenciGenel: the
// form's top box writes Ogr_Mernis_No, its registry tab Ogr_MernisNo, and
// each keeps its own. What a document prints for the number, from the row
// `rs` stands on: the value of its own column `kolon`, or, when that is
// empty (Null or blanks), the other column's when the row holds it.
db::Value KimlikNoDegeri(const db::Recordset& rs, const QString& kolon);

// Who holds a database file: "" nobody, "*" someone unnamed, else the
// computer's name.
QString VeriTabaniKullanan(const QString& yol);

}  // namespace core
