#pragma once
// The student fields a free list can show: the 121 columns of the student
// source query (boarding, general and school rows joined), their captions,
// type codes and sizes as the query reports them, what a type means in the
// designer, and the coded fields with their choices and stored forms.

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace freelist {

// The columns of the source query, in its order.
const QStringList& KaynakKolonlari();
// The source of every list: the boarding rows with their general and
// school rows (both may be missing).
QString KaynakTablolari();
// "Select <121 columns> From <the source>".
QString KaynakSorgusu();

// One row of the field catalogue.
struct AlanTanimi {
    QString baslik;   // the caption shown
    int tur = 0;      // DAO field type code
    int boyut = 0;    // declared text length, byte size of a number, 0 for a memo
    QString alan;     // the source column, trimmed, without a table prefix
    bool operator==(const AlanTanimi&) const = default;
};

// The catalogue from the field descriptions of the source query on the year
// file (no student row is read). Throws db::Error when the file lacks a column.
QList<AlanTanimi> AlanKatalogu(db::Database& yil);

// The caption of a key of the caption table, else the text unchanged; a
// caption passed again comes back unchanged.
QString Dogru_Isim(const QString& metin);
// The caption of a source column (prefix dropped, upper-cased, captioned).
QString AlanBasligi(const QString& kolon);
// "Mantıksal", "Tamsayı", "Kesirli", "Tarih", "Zaman", "Metin" or "".
QString TurKelimesi(int tur);
// Width of a result column in character units: size × 0.4 + 5.
double SonucGenisligi(double boyut);

// The drop-down choices of a coded field (compared without regard to case);
// empty for any other field.
QStringList KodluSecenekler(const QString& alan);
// A filter value in stored form: the code of a coded field's choice, the
// stored "yyyymmdd" of a date typed as dd.mm.yyyy, else the value as typed.
QString FieldValueChange(const QString& alan, const QString& deger);

}  // namespace freelist
