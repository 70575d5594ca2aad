#pragma once
// Dates of the school year and the day index of the day-strings.
//
// The school year "yyyy-yyyy" is laid out as 12 months of 31 slots each,
// September first: 1 September = 1, 1 October = 32, ..., 31 August = 372.
// Every month has 31 slots whether or not the day exists.
//
// Three text forms of a date: the display form "dd.mm.yyyy", the stored form
// "yyyymmdd" and the compact form "ddmmyyyy" of the warning scans.

#include <QDate>
#include <QString>
#include <QStringList>

namespace core {

constexpr int kGunSayisi = 372;  // slots of a day-string

// Slot of a month and day, unchecked: callers pass a real month and day.
int GunSirasi(int ay, int gun);

// Display-form text of a slot in the given school year ("" outside 1..372).
// The 31st slot of a short month names a day that does not exist.
QString SiradanTarih(int sira, const QString& ogretimYili);
// The same for the current school year of the sign-in state.
QString SiradanTarih(int sira);

// The real date of a slot (invalid for a slot such as 31 September).
QDate SiradakiTarih(int sira, const QString& ogretimYili);

// Slot of a date that lies in the school year (1 September of the first year
// to 31 August of the second); 0 when the date lies outside it or is invalid.
// Use this wherever a date selects a day-string slot.
int OkulYiliGunSirasi(const QDate& tarih, const QString& ogretimYili);

// First and last day of a school year; invalid dates for a malformed text.
QDate OkulYiliBaslangici(const QString& ogretimYili);
QDate OkulYiliBitisi(const QString& ogretimYili);

// "yyyy-yyyy" made of digits and a hyphen (safe as a folder name).
bool OgretimYiliGecerlimi(const QString& ogretimYili);

// The one date rule: a real Gregorian date in the years 1900-2100.
bool GercekTarihmi(int gun, int ay, int yil);

// A typed display-form date: exactly 10 characters, "/", "-" or "." at
// positions 3 and 6, numeric parts, a real date in 1900-2100.
bool TarihKontrol(const QString& metin);

// A list date as its masked box holds it: a typed date that passes
// TarihKontrol, or, where the box may be left empty, the empty mask
// "__.__.____".
bool ListeTarihiUygun(const QString& kutuMetni, bool bosOlabilir);

// The title of a period printed from two date boxes: the dates joined by
// `ayirici`, then a blank and `baslik`. An empty box prints nothing and leaves
// no lone separator; with both empty the title stands alone.
QString TarihAraligiBasligi(const QString& bas, const QString& bit, const QString& ayirici, const QString& baslik);

// Printed parts joined by `ayirici`, such as a record date and its number
// ("15.12.2026 / 88"): a part that is empty, blank or only a date box's mask
// prints nothing and leaves no lone separator; with every part empty the
// result is "".
QString DoluParcalar(const QStringList& parcalar, const QString& ayirici);

// A compact-form (8) or display-form (10) text holding a real date in
// 1900-2100; positions 3 and 6 of the display form are not examined.
bool TarihGecerlimi(const QString& metin);

// Stored form -> display form; "" when the text does not hold a real date.
QString TarihDuzenle(const QString& saklanan);

// A compact-form text (8 characters without separators) is rewritten in the
// caller's variable into the display form; returns that text when it is a
// valid date, else the text as passed in.
QString TarihYaziDuzelt(QString& metin);

// Display form -> compact form ddmmyyyy / stored form yyyymmdd, parts cut at
// the text's own separator and laid into fixed fields padded with blanks.
QString TarihSekizHane(const QString& metin);
QString TarihParcala(const QString& metin);

// Display form of a date, "dd.mm.yyyy"; "" for an invalid date.
QString TarihMetni(const QDate& tarih);
// Reads a display-form text ("d.m.yyyy" with ".", "/" or "-") into a date;
// invalid unless it is a real date in 1900-2100.
QDate TarihOku(const QString& metin);

}  // namespace core
