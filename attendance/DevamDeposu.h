#pragma once
// The roll-call rows (OgrenciDevamsizlik) of a set of students, as an entry
// screen loads, edits and saves them.
//
//   DevamDeposu depo(DevamDeposu::ArsivModuDosyasi(), QStringLiteral("D3"));
//   depo.yukle(numaralar, DevamDeposu::Duzenlenen::Sabah);  // reads, writes nothing
//   depo.dizi(no, DevamDeposu::Dizi::Sabah)->yaz(sira, "d");
//   depo.toplam(no, tamGun, kGunSayimi);                     // from the copies
//   if (!common::Bildir(depo.kaydet(common::SoruKutusu(this)), this)) ...
//
// Reading never writes: a missing row or a Null day-string is 374 blanks in
// memory, and nothing is created by a load.
// The save is keyed by what was loaded: it writes only the day-string(s) the
// load was made for, only for the rows loaded, and on each row only the slots
// the user changed since the load (laid over the string stored now, so a
// concurrent save of other slots survives). The write right of the node is
// checked first; then every row is compared with what is stored now, with no
// write lock held (core::KayitPlani, the strings compared slot by slot): a
// row is created only for a number that has an OgrenciGenel row in the same
// file, and a slot another copy changed too is asked about once ("Hayır"
// keeps the stored slot). A student another copy archived or deleted since
// the load, or whose row it deleted, holds up nobody: his row is not made
// again, the other students are saved, he is named in what the save tells
// and leaves the store (gidenler()), as he leaves the screen. Then one short
// transaction writes each row only while it is still as compared (else it
// is compared again). A refused or failed save answers a Turkish message
// naming the row and the file (the screen shows it), writes nothing and
// keeps the edits; a number that was no student of the file even at the
// load is refused so. After a save the copies hold what was stored.
// Each row is loaded with its identity (and a student without a row, with
// his): a student deleted and another registered under his number since
// the load is another student, named as gone, and nothing of the clerk's
// for the first is written onto the second.

#include "attendance/GunDizisi.h"
#include "core/KayitBildirimi.h"
#include "core/KayitPlani.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace attendance {

class DevamDeposu {
public:
    enum class Dizi { Sabah, Oglen };
    // The day-string(s) a load edits and its save writes.
    enum class Duzenlenen { Sabah, Oglen, Ikisi };

    struct Satir {
        qint64 no = 0;
        bool satirVar = false;   // a row existed when loaded
        qint64 kimlik = 0;       // ... and its identity (or as the last save left it)
        bool ogrenciVardi = false;   // ... or at least the student (OgrenciGenel)
        qint64 ogrenciKimlik = 0;   // without a row: the identity of his OgrenciGenel row (0: none)
        GunDizisi sabah, oglen;  // the working copies
        GunDizisi yukluSabah, yukluOglen;  // as loaded (or as last saved)
        bool degisti() const { return sabah != yukluSabah || oglen != yukluOglen; }
    };

    // The file of the archive mode (ARSIV.MDB when ArsivTuru is "A", else
    // KONAKLIK.MDB) of the current year, or KONAKLIK.MDB itself.
    static db::Database ArsivModuDosyasi();
    static db::Database KonaklikDosyasi();

    // `dugum`: the menu node whose write right guards the save.
    DevamDeposu(db::Database dosya, QString dugum);

    // Loads both day-strings of the numbers (in this order, duplicates once),
    // replacing what was loaded; the save will write `duzenlenen` only.
    void yukle(const QList<qint64>& numaralar, Duzenlenen duzenlenen);
    // Reads the numbers again (or for the first time, after the others),
    // their edits dropped, and keeps every other number as it was loaded:
    // a list whose students are shown one by one remembers each as it was
    // shown, not as stored when the next one came.
    void tazele(const QList<qint64>& numaralar);
    void bosalt();

    const QList<qint64>& numaralar() const { return sira_; }
    Duzenlenen duzenlenen() const { return duzenlenen_; }
    bool yuklu(qint64 no) const { return satirlar_.contains(no); }
    const Satir* satir(qint64 no) const;
    // The working copy to edit; nullptr for a number not loaded.
    GunDizisi* dizi(qint64 no, Dizi hangi);
    const GunDizisi* dizi(qint64 no, Dizi hangi) const;
    bool degisti() const;
    // Puts every copy back as loaded.
    void geriAl();

    // Totals of a student from the copies: D_Sabah in whole-day mode, both
    // strings in morning-and-noon mode.
    DevamsizlikToplamlari toplam(qint64 no, bool tamGun, const SayimKurali& kural) const;

    // Saves the changed rows (see above): what to tell the clerk comes back
    // for the screen to show (refused: nothing written, the copies keep the
    // edits). `sor` (the screen's question box) asks about the slots another
    // copy changed too since the load.
    core::KayitBildirimi kaydet(const core::DegisiklikSorucu& sor);
    // The same, with writes of the caller's that belong to the same unit
    // (computed totals of the saved rows): `ek` runs inside the transaction
    // after the day-strings are written, also when no day-string changed; a
    // failure in it rolls the whole save back.
    core::KayitBildirimi kaydet(const std::function<void(db::Database&)>& ek, const core::DegisiklikSorucu& sor);

    // The students the last save passed over because another copy archived
    // or deleted them (or their row) since the load, in the store's order:
    // no longer loaded, for the screen to take off its list.
    const QList<qint64>& gidenler() const { return gidenler_; }

    db::Database& dosya() { return dosya_; }
    QString dosyaAdi() const;

private:
    // One save's steps (DevamDeposu.cpp).
    class Kaydedis;
    friend class Kaydedis;

    // The rows of the numbers as stored, with their identities, into the
    // store (each number's Satir made anew): one statement for them all.
    void oku(const QList<qint64>& numaralar);
    // Takes the students gone from the store.
    void cikar(const QList<qint64>& numaralar);

    db::Database dosya_;
    QString dugum_;
    Duzenlenen duzenlenen_ = Duzenlenen::Sabah;
    QList<qint64> sira_;
    QHash<qint64, Satir> satirlar_;
    // The file as every loaded row was read (none: read at different
    // moments, or written since): a save that finds it so knows every
    // student still the one loaded without asking again.
    std::optional<db::Database::ContentStamp> okunanDamga_;
    QList<qint64> gidenler_;
};

}  // namespace attendance
