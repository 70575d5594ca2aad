#pragma once
// Duty places (GorevYeri) and numbered duty slots (NobetZaman): the lists the
// screens offer, the slot captions and their parsing back, the guards that
// keep a place or slot in use from being deleted, the place renumbering that
// carries the new number to the slots and staff, and the refresh number the
// roster entry screen reads when it becomes active again.
//
// Every function works on the year file handed in (the screens pass
// KONAKLIK.MDB, whatever the archive mode) and addresses columns by name.

#include "core/KayitPlani.h"
#include "core/YuklenenDegerler.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace duty {

// What the duty roster entry screen does at its next activation: 2 rebuilds
// its slot list and empties its entry fields, 1 leaves them alone. The slots
// screen and the month views set it to 2; picking a student sets it to 1.
int NobetYenileDurumu();
void NobetYenileDurumunuAyarla(int durum);

// ---- Duty places -----------------------------------------------------------

// One duty place as the places grid shows it: texts trimmed, Null as "".
struct GorevYeri {
    qint64 no = 0;
    QString adi, bina, kat, oda;
    // The stored row read (its identity), 0 for a place not read: a place
    // another copy deletes and makes again under the number is another one.
    qint64 kimlik = 0;
};
// Every place in number order; with `yuklenen`, the rows read are
// remembered there (and only they) for the saves.
std::vector<GorevYeri> GorevYerleriOku(db::Database& v, core::YuklenenDegerler* yuklenen = nullptr);
core::YuklenenDegerler YuklenenGorevYerleri();

// One room of Oda with the place that holds it (the first in number order
// whose building, floor and room are exactly the room's), if any.
struct OdaGirdisi {
    QString bina, kat, oda;
    std::optional<qint64> yer;
};
// Every room of Oda, sorted by building, floor and room compared as texts.
std::vector<OdaGirdisi> OdaListesi(db::Database& v, const std::vector<GorevYeri>& yerler);

// The three linked pick lists: distinct values in list order, of the rooms no
// place holds plus the room of the current place (`gecerliYer`; 0: none).
QStringList SecilebilirBinalar(const std::vector<OdaGirdisi>& odalar, qint64 gecerliYer);
QStringList SecilebilirKatlar(const std::vector<OdaGirdisi>& odalar, qint64 gecerliYer, const QString& bina);
QStringList SecilebilirOdalar(const std::vector<OdaGirdisi>& odalar, qint64 gecerliYer, const QString& bina,
                              const QString& kat);

// A place or slot number typed in a box: digits only, 1 to `enCok`;
// nullopt for anything else (empty, 0, a sign, a comma, letters).
std::optional<qint64> NumaraOku(const QString& metin, qint64 enCok = 2147483647);

// Every write answers what the screen tells (core::KayitBildirimi, shown
// with common::Bildir): refused with a Turkish message naming the field or
// the use, nothing written then; a deletion that found its record deleted
// already by another copy is done, with a message that says so.

// Adds the place, or rewrites the row of that number when one exists. With
// the rows the screen read: a number the screen did not read is a new place,
// refused when stored (also by another copy meanwhile: tur Eklenmis); a
// place read gets only the fields changed, after a question (through `sor`,
// no transaction open) about any value another copy stored meanwhile, and is
// never added back when another copy deleted it.
core::KayitBildirimi GorevYeriYaz(db::Database& v, const GorevYeri& yer, core::YuklenenDegerler* yuklenen = nullptr,
                                  const core::DegisiklikSorucu& sor = {});

// The place change: the place of the old number moves to the new number
// with the new building, floor and room, and the new name unless it is
// empty; the slots (NB_Yeri_No) and staff (G_GorevYeri) naming the old
// number get the new one, in the same short transaction. Only the fields the
// clerk changed from the values loaded (`yuklenen`, or else `eski`) are
// written; one another copy changed too is asked about through `sor`, with
// no transaction open. Refused when the new number is the old one or taken
// (also by another copy meanwhile), or when another copy deleted or
// renumbered the place; nothing is written then.
core::KayitBildirimi GorevYeriDegistir(db::Database& v, const GorevYeri& eski, const GorevYeri& yeni,
                                       core::YuklenenDegerler* yuklenen = nullptr,
                                       const core::DegisiklikSorucu& sor = {});

// What keeps a place from being deleted: "" when nothing names it, else a
// message naming the slots and staff that use it.
QString GorevYeriKullanimi(db::Database& v, qint64 no);
// Deletes the place unless a slot or a staff record names it. With the
// rows the screen read (`yuklenen`), a place another copy changed since is
// asked about first through `sor` (no transaction open; "Hayır" keeps it:
// not done, no message); one another copy deleted already is done, with a
// message that says so. The use is checked again inside the deletion's
// transaction: a slot or staff record another copy gave the place
// meanwhile refuses it (tur KosulBozuk), named.
core::KayitBildirimi GorevYeriSil(db::Database& v, qint64 no, core::YuklenenDegerler* yuklenen = nullptr,
                                  const core::DegisiklikSorucu& sor = {});

// ---- Duty slots ------------------------------------------------------------

inline constexpr qint64 kEnBuyukNobetNo = 999;
inline constexpr int kNobetZamaniUzunlugu = 10;
// How many characters the slot time column of the file holds (a file made
// with a wider column than kNobetZamaniUzunlugu takes what it holds).
int NobetZamaniGenisligi(const db::Database& v);
// The refusal of a slot time longer than the column holds; empty when it fits.
QString NobetZamaniUzunlukHatasi(const QString& zamani, int genislik);

// One slot as the slot grid shows it: the place number as stored ("" for
// Null) and its name looked up in the place list ("" when not there).
struct NobetZamani {
    qint64 no = 0;
    QString zamani;
    QString yeriNo;
    QString yerAdi;
    // "<no> .<place> .<time>", as the roster grids show a slot.
    QString baslik() const;
};

// The slot caption: number, " .", place name, " ." and time run together.
QString NobetBasligi(qint64 no, const QString& yerAdi, const QString& zamani);
// The slot number at the head of a caption (or of a bare number); nullopt
// when the text does not start with one. "30 .X .Y" reads 30, never 3.
std::optional<qint64> BasliktanNobetNo(const QString& baslik);
// The index of the caption whose number is exactly `no` (-1: none).
int BaslikSirasi(const QStringList& basliklar, qint64 no);

// Places and slots read together, as the slots screen and the roster entry
// hold them: places in number order, slots in number order with their names.
struct NobetYerleri {
    std::vector<GorevYeri> yerler;
    std::vector<NobetZamani> zamanlar;

    // With `zamanlar`, the slot rows read are remembered there (and only
    // they) for the slot saves.
    static NobetYerleri Oku(db::Database& v, core::YuklenenDegerler* zamanlar = nullptr);
    // Place name → number text (mode 1), number text → name (mode 2); texts
    // compared trimmed and exactly, the first match in number order; "" when
    // none matches.
    QString YerNo(const QString& metin, int mod) const;
    const NobetZamani* Zaman(qint64 no) const;
    // The caption of a slot number; "" when no slot has it.
    QString Baslik(qint64 no) const;
    // The captions of every slot, in number order.
    QStringList Basliklar() const;
};

core::YuklenenDegerler YuklenenNobetZamanlari();
// Adds the slot or rewrites the one of that number. Refused with a message
// when the number is not 1-999, the time longer than 10 characters or the
// place number not that of a place. With the slots the screen read
// (`yuklenen`): a slot it read gets only the fields the clerk changed, one
// another copy changed too asked about through `sor` (no transaction open),
// and is never added back when another copy deleted it; a number it did not
// read is a new slot, never written over one another copy stored meanwhile.
// Without `yuklenen` the stored row decides.
core::KayitBildirimi NobetZamaniKaydet(db::Database& v, qint64 no, const QString& zamani, qint64 yeriNo,
                                       core::YuklenenDegerler* yuklenen = nullptr,
                                       const core::DegisiklikSorucu& sor = {});
// What keeps a slot from being deleted: "" when no duty names it.
QString NobetZamaniKullanimi(db::Database& v, qint64 no);
// Deletes the slot unless a duty names it (checked again inside the
// deletion's transaction: a duty another copy entered in it meanwhile
// refuses it, tur KosulBozuk). A slot another copy changed since the screen
// read it is asked about first ("Hayır" keeps it: not done, no message); one
// another copy deleted already is done, with a message that says so.
core::KayitBildirimi NobetZamaniSil(db::Database& v, qint64 no, core::YuklenenDegerler* yuklenen = nullptr,
                                    const core::DegisiklikSorucu& sor = {});

}  // namespace duty
