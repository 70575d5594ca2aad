#pragma once
// Tests and changes of tables, columns, indexes and relations on an open
// database, as the schema upgrades use them.
//
// The tests never raise. The changes are whole or not at all: a retype keeps
// the column's values and place or leaves the table as it was.

#include "core/Sema.h"
#include "platform/db/Database.h"

namespace core {

using sema::Tur;

bool TabloVarmi(const db::Database& v, const QString& tablo);
bool TabloAlaniVarmi(const db::Database& v, const QString& tablo, const QString& alan);
bool IndeksVarmi(const db::Database& v, const QString& tablo, const QString& indeks);
// True when the column exists and its size equals `boyut`.
bool AlanBoyutuUygunmu(const db::Database& v, const QString& tablo, const QString& alan, int boyut);
// Exact, case-sensitive name.
bool IliskiVarmi(const db::Database& v, const QString& iliski);

// Adds the column; false when it could not be added (already there, no table).
bool AlanOlustur(db::Database& v, const QString& tablo, const QString& alan, Tur tur, int boyut, bool bosMetin);
bool AlanAdiDegistir(db::Database& v, const QString& tablo, const QString& alan, const QString& yeniAd);
// Gives `hedef` the position `kaynak` has.
void AlanSirasiKopyala(db::Database& v, const QString& tablo, const QString& kaynak, const QString& hedef);
// UPDATE tablo SET hedef = kaynak, all rows or none.
bool AlanDegeriKopyala(db::Database& v, const QString& tablo, const QString& kaynak, const QString& hedef);
// New type and size, keeping values and place; creates the column when it is
// missing. A value that does not convert leaves the column as it was.
bool AlanTipiDegistir(db::Database& v, const QString& tablo, const QString& alan, Tur tur, int boyut, bool bosMetin);
void AlanSil(db::Database& v, const QString& tablo, const QString& alan);
void TabloSil(db::Database& v, const QString& tablo);
// Columns separated by single blanks; false on any failure (no index left).
bool IndeksOlustur(db::Database& v, const QString& tablo, const QString& indeks, bool birincil, bool tekil,
                   bool gerekli, const QString& kolonListesi);
void IndeksSil(db::Database& v, const QString& tablo, const QString& indeks);
void IliskiSil(db::Database& v, const QString& iliski);
// Adds the column, or with `yeniTablo` makes the table holding this column;
// false on failure.
bool TabloyaAlanEkle(db::Database& v, const QString& tablo, const QString& alan, Tur tur, int boyut,
                     bool bosMetin = false, bool yeniTablo = false);
// Adds the column when it is absent; true when it is there afterwards.
bool TabloTanimaAlanEkle(db::Database& v, const QString& tablo, const QString& alan, Tur tur, int boyut,
                         bool bosMetin);
// The same on a file opened for the purpose. A file that cannot be opened, or
// lacks the table, shows "HATA: <number> - <description>" titled "HATA!".
void DosyayaAlanEkle(const QString& yol, const QString& tablo, const QString& alan, Tur tur, int boyut,
                     bool bosMetin);

}  // namespace core
