#pragma once
// The column tables of the student rows: for each column of the boarding row
// (OgrenciKonaklik) and the general row (OgrenciGenel), which controls feed
// it and how a control's value becomes the stored value and back. One table
// drives both the save and the show, so the two cannot drift apart.
//
// The save (OgrenciServisi) walks `kolonlar` in order. On a row being added
// it writes every column whose `yaz` answers a value; on a row being edited
// it writes only the columns one of whose `kontroller` differs from the copy
// the last show left (OgrenciKaydi::gosterilen); every other column keeps its
// stored bytes. A `yaz` answering an error refuses the whole save with its
// message and nothing is written.
//
// The show walks `gosterim`: each step is either a column name (its `goster`
// gets the stored value) or a named step of `adimlar` (the photo, the school
// choice and the like), in the order the form fills its controls.

#include "core/YuklenenDegerler.h"
#include "platform/db/Database.h"
#include "platform/db/Value.h"
#include "students/OgrenciKaydi.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace students {

// A row as read: column name (lower case) → stored value.
class Satir {
public:
    Satir() = default;
    // A row whose names are lower-case already (core::KucukAdlaSatir).
    explicit Satir(QHash<QString, db::Value> kucukAdlarla) : d_(std::move(kucukAdlarla)) {}
    void koy(const QString& sutun, const db::Value& deger) { d_.insert(core::KucukAd(sutun), deger); }
    // Null for a column the row does not have.
    db::Value operator[](const QString& sutun) const { return d_.value(core::KucukAd(sutun)); }
    bool vardir(const QString& sutun) const { return d_.contains(core::KucukAd(sutun)); }
    bool bos() const { return d_.isEmpty(); }
    const QHash<QString, db::Value>& degerler() const { return d_; }

private:
    QHash<QString, db::Value> d_;
};

// What a column's save or show may use besides the record.
struct KolonBaglami {
    db::Database& v;              // the open file of the current archive mode
    bool yeniSatir = false;       // save: the row is being added
    QString arsivTuru;            // "A" archive mode, otherwise the year file
};

// The save's answer for one column.
struct KolonYazimi {
    enum Tur { Yaz, Dokunma, Hata };
    Tur tur = Dokunma;
    db::Value deger;              // Yaz: the value to store
    QString mesaj;                // Hata: a Turkish message naming the field

    static KolonYazimi yaz(const db::Value& d) { return {Yaz, d, {}}; }
    static KolonYazimi dokunma() { return {}; }
    static KolonYazimi hata(const QString& m) { return {Hata, {}, m}; }
};

using KolonYazici = std::function<KolonYazimi(const OgrenciKaydi&, const KolonBaglami&)>;
using KolonGosterici = std::function<void(const db::Value&, OgrenciKaydi&, KolonBaglami&)>;
using GosterimAdimi = std::function<void(const Satir&, OgrenciKaydi&, KolonBaglami&)>;

struct KolonTanimi {
    QString sutun;
    QStringList kontroller;       // the controls whose change makes the save write the column
    KolonYazici yaz;              // empty: the save never writes the column
    KolonGosterici goster;        // empty: the show never reads it
};

struct KolonTablosu {
    QString tablo;                          // "OgrenciKonaklik", "OgrenciGenel"
    QString anahtar;                        // its key column
    std::vector<KolonTanimi> kolonlar;      // in the order the save writes them
    QStringList gosterim;                   // the show's steps in order
    QHash<QString, GosterimAdimi> adimlar;  // named steps of `gosterim`
    // Run on the record before the columns are written (the home-leave
    // default days, for one); what it changes shows on the form afterwards.
    std::function<void(OgrenciKaydi&)> hazirla;

    // The column of that name, letter case aside; nullptr when none. Found
    // by its name as the table spells it (or lower-cased) without a walk.
    const KolonTanimi* kolon(const QString& sutun) const;

private:
    mutable QHash<QString, int> dizin_;     // name as spelled, and lower-cased → place in kolonlar
    mutable size_t dizinBoyu_ = 0;          // the columns indexed
};

// The two tables of the student record.
const KolonTablosu& KonaklikKolonlari();   // OgrenciKonaklik
const KolonTablosu& GenelKolonlari();      // OgrenciGenel

}  // namespace students
