#pragma once
// The duty entry grid: duties listed by date range, holder kind and holder
// number, and rows typed or changed in the grid stored in one go. A listed
// row keeps the key it was loaded with, so a change of its date, holder or
// slot changes that duty instead of adding another beside it; the delete
// removes exactly the duty a listed row was loaded from. Staff kind and
// hours are written with every duty, checked as the roster entry checks
// them (duty/NobetKaydi.h).

#include "core/KayitPlani.h"
#include "duty/NobetKaydi.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace duty {

// Every date that has a duty, ascending, as "dd.mm.yyyy".
QStringList NobetTarihleri(db::Database& v);

// The listing's filters as the screen holds them ("" / nothing: no filter).
struct NobetListeFiltresi {
    QString basTarih, bitTarih;  // "dd.mm.yyyy"
    QString tur;                 // "Hepsi", "Görevli", "Öğrenci" or ""
    std::optional<qint64> no;
};

// One listed duty.
struct NobetListeSatiri {
    NobetAnahtari anahtar;
    QString adi, soyadi;         // "" when the holder is unknown
    QString yerAdi;
    int gorevliTuru = 0;
    int saat = 0;
};

// The duties of the filters whose slot and place exist, by date. Each
// listed duty's staff kind and hours are remembered in `hafiza` (see
// NobetHafizasi) for the save.
QList<NobetListeSatiri> NobetListesi(db::Database& v, const NobetListeFiltresi& f,
                                     core::YuklenenDegerler* hafiza = nullptr);

// The holder's names for a kind text ("Görevli": staff, anything else: a
// student); nothing when there is no such holder.
std::optional<std::pair<QString, QString>> NobetciAdlari(db::Database& v, const QString& turMetni, qint64 no);
// The name of a slot's place ("" when the slot or its place is gone).
QString NobetYeriAdi(db::Database& v, qint64 nobetNo);

// The holder kind letter of the grid's kind cell: "G" for "Görevli", "O"
// for any other text.
QString GridTurHarfi(const QString& turMetni);

// One grid row as it stands.
struct NobetGridSatiri {
    QString tur, tarih, no, nobetNo;
    int gorevliTipi = 0;         // 0 none, 1 belletmen, 2 nöbetçi öğretmen
    QString saat;
    std::optional<NobetAnahtari> yuklenen;  // the key it was listed with
    bool bos() const;            // nothing typed in it
};

// A row not stored.
struct NobetSatirReddi {
    int indis = 0;               // index in the list handed in
    QString metin;               // the check that refused it, naming the field, in Turkish;
                                 // empty for a row the save passed over (named in `mesaj`)
    bool silinmis = false;       // its listed duty was deleted elsewhere: never to be stored
                                 // again from this row (not added back)
};

struct NobetGridKayitSonucu {
    int kaydedilen = 0;
    QList<NobetSatirReddi> reddedilen;  // by row
    // The save's one sentence (core::KayitSonucu::mesaj): the rows whose
    // duty another copy deleted, named, or why nothing was written; "" when
    // there is nothing to tell.
    QString mesaj;
    int hayirIleKalan = 0;              // fields kept as another copy stored them, on "Hayır"
};

// Checks every row (empty rows are passed over): the date of the school year
// `ogretimYili`, a holder number of a stored holder, a slot number, the
// hours 0-255, no second row of the same duty; then stores the rows that
// passed through the one save of loaded records (core/KayitPlani.h): asked
// about with no transaction open, written in one short transaction.
// A listed row changes the duty it was loaded from, only in what the clerk
// changed against `yuklenen` (filled by NobetListesi; a duty not in it is
// taken as stored now): moved to its new key, rows trading keys freely;
// when that key holds a duty that stays, that duty takes the row's values,
// each asked about through `sor` where it holds another, and the old one
// goes. A listed duty another copy deleted is not added back: its row is
// refused, named. A new row adds a duty; a duty of that key already stored
// is asked about the same way, never written over unasked ("Hayır", or no
// asker, keeps it). Staff kind and hours are written; a student's duty gets
// staff kind 0; the other columns of a duty stay as stored.
NobetGridKayitSonucu NobetSatirlariniKaydet(db::Database& v, const QList<NobetGridSatiri>& satirlar,
                                           const QString& ogretimYili, core::YuklenenDegerler* yuklenen = nullptr,
                                           const core::DegisiklikSorucu& sor = {});

// The deletion of a listed duty for the one save plan, named `ad`: a change
// another copy made to it since the listing is asked about in the grid's own
// words ("görevli tipi", "kaç saat") and values, never by its columns.
core::PlanKaydi NobetSilmeKaydi(core::YuklenenDegerler& hafiza, const NobetAnahtari& a, const QString& ad);

// Deletes exactly the duty of the key; the number of rows removed.
int NobetAnahtarSil(db::Database& v, const NobetAnahtari& a);

}  // namespace duty
