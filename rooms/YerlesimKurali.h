#pragma once
// The conditions of placing a student in a dormitory room, kept here once
// for every path that places one (the student form, quick registration, the
// imports, the room change, the archive's return): the room exists and is a
// dormitory, the bed is one of its beds and no other student holds it, no
// other student of the room holds the locker (unless the year gives one
// locker to several), and the room is not reserved for the other gender.
// They are checked inside the write that stores the place, against what the
// file holds then; what the student keeps of his stored place is his and is
// not checked again.
//
//   db::Transaction tx(v);
//   const rooms::YerlesimDenetimi d = rooms::YerlesimiDenetle(v, no, "E", yer, kayitli, {serbest});
//   if (!d.tutuyor()) return d.mesaj();        // names the room, bed or locker and why
//
// A save through the plan adds YerlesimKosulu instead, checked by the plan
// inside its write after its records are written.

#include "core/KayitPlani.h"
#include "platform/db/Database.h"
#include "rooms/OdaDegistirme.h"

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace rooms {

// The beds and lockers the stored students hold, room by room, each room
// read once, when first asked about. A run that checks many students inside
// one write transaction (an import, the quick entry) asks it instead of
// reading a room's rows again for every student, and tells it each student
// it writes. It holds only while that transaction is open: nobody else can
// write meanwhile. Only the rooms asked about are read, not every student's
// place: a run of one row reads one room.
class YerlesimDurumu {
public:
    explicit YerlesimDurumu(db::Database& v) : v_(v) {}

    struct Sakin {
        qint64 no = 0;
        QString yatak, dolap;
        bool dolapVar = false;  // a locker is stored (not Null, not the text "Null")
        QString adi, soyadi;
    };
    // The students of a room (its texts as the student form holds them), in
    // number order.
    std::vector<Sakin> odadakiler(const QString& bina, const QString& kat, const QString& oda) const;
    // A student written by the run: his place is now this one (a room left
    // empty takes him out of every room).
    void yerlestir(const Sakin& s, const QString& bina, const QString& kat, const QString& oda);

private:
    using Oda = std::array<QString, 3>;
    struct OdaSirasi {
        bool operator()(const Oda& a, const Oda& b) const;
    };
    using Sakinler = std::map<qint64, Sakin>;
    Sakinler& oku(const Oda& oda) const;

    mutable db::Database v_;
    // The rooms read, as the file holds them with the run's students in them.
    mutable std::map<Oda, Sakinler, OdaSirasi> odalar_;
    // The room each student of a room read is in.
    mutable QHash<qint64, Oda> okunan_;
    // The students the run placed, room by room (an empty room: none), and
    // the room of each.
    std::map<Oda, Sakinler, OdaSirasi> yerlestirilen_;
    QHash<qint64, Oda> yerlestirilenOdasi_;
};

// The students of a room with the beds and lockers they hold, in number
// order: from `durum` when the run keeps one, else read from `v` (in the
// attached file `sema` when given).
std::vector<YerlesimDurumu::Sakin> OdadakiOgrenciler(db::Database& v, const YerlesimDurumu* durum, const QString& bina,
                                                     const QString& kat, const QString& oda, const QString& sema = {});

// Two bed or locker texts name the same place: equal numbers when both read
// as whole numbers ("02" and "2"), otherwise equal texts.
bool AyniYer(const QString& a, const QString& b);

// The year's free-locker setting (SB_SerbestDolapAtama of the settings row of
// the session's school year): one locker may be given to several students.
bool SerbestDolapAtamasi();

// A student's place: building, floor, room, bed and locker as texts; no
// room is no place.
struct IstenenYer {
    QString bina, kat, oda, yatak, dolap;
    bool odasiz() const { return oda.trimmed().isEmpty(); }
};

enum class YerlesimEngeli {
    Yok,             // the place may be stored
    OdaYok,          // no room of that building, floor and number
    YatakhaneDegil,  // the room is not a dormitory
    YatakYok,        // the bed is none of the room's beds
    YatakDolu,       // another student holds the bed
    DolapDolu,       // another student of the room holds the locker
    Cinsiyet,        // the room is reserved for the other gender (or the student has none on record)
};

// What the check found, with what the clerk is told.
struct YerlesimDenetimi {
    YerlesimEngeli engel = YerlesimEngeli::Yok;
    TasimaSonucu cinsiyet = TasimaSonucu::Tasindi;  // Cinsiyet: which rule
    QString yer;        // "Bina: A, Kat: 1, Oda: 101"
    QString numara;     // YatakYok, YatakDolu, DolapDolu: the bed or locker
    YerlesimDurumu::Sakin tutan;  // YatakDolu, DolapDolu: the student holding it

    bool tutuyor() const { return engel == YerlesimEngeli::Yok; }
    // Only the locker is refused: the room and bed may be stored without it.
    bool yalnizDolap() const { return engel == YerlesimEngeli::DolapDolu; }
    // The refusal in Turkish, naming the room, bed or locker and the cause;
    // "" when the place may be stored.
    QString mesaj() const;
    // The same cause without what the clerk is to choose instead, for a
    // path that goes on without the place (the archive's return).
    QString neden() const;
};

struct YerlesimSecenekleri {
    bool serbestDolap = false;
    const YerlesimDurumu* durum = nullptr;  // the run's students, when it keeps them
    QString sema;                           // the attached file that receives the place ("" the connection's own)
};

// Whether student `no` of gender `cinsiyet` ("E", "K", anything else: none
// on record) may be stored in `yer`, as `v` stores now (call it inside the
// write). `kayitli` is his place as stored where this save starts: a room he
// keeps is not checked for kind or gender again, a bed or locker he keeps
// not checked again. Conditions in order: room, kind, gender, bed, locker;
// the first that fails is answered.
YerlesimDenetimi YerlesimiDenetle(db::Database& v, qint64 no, const QString& cinsiyet, const IstenenYer& yer,
                                  const IstenenYer& kayitli = {}, const YerlesimSecenekleri& secenek = {});

// The same check as a condition of a save plan, run by the plan inside its
// write after its records are written: the place checked is the one the
// save leaves stored for student `no` (room, bed and locker as its records
// wrote them, his gender as it leaves it, the other students' places too),
// so a path cannot leave a condition out by asking about less than it
// writes. `kayitli`: his place where the save starts. `sonuc`, when given,
// receives what the last check found, for the screen to say the true cause
// when the plan answers KosulBozuk on it. The free-locker setting is asked
// only when another student holds the locker (`serbestDolap`, read from the
// settings).
struct YerlesimKontrolu {
    qint64 no = 0;
    IstenenYer kayitli;
    std::shared_ptr<YerlesimDenetimi> sonuc = {};
};
core::PlanKosulu YerlesimKosulu(qint64 no, const IstenenYer& kayitli, std::function<bool()> serbestDolap,
                                std::shared_ptr<YerlesimDenetimi> sonuc = {});
// The same for every student a save places (the beds screen, the room
// change): one condition that reads each room concerned once, however many
// of its students the save moves.
core::PlanKosulu YerlesimKosulu(QList<YerlesimKontrolu> ogrenciler, std::function<bool()> serbestDolap);

// Everything `yer` asks is what `kayitli` holds already (or is not asked):
// the check has nothing to refuse, and a caller placing many students may
// leave such a one out of its conditions.
bool YeriKalir(const IstenenYer& yer, const IstenenYer& kayitli);

// ---------------------------------------------------------------------------
// The conditions of a study-hall seat, kept here once for every path that
// seats a student (the study-hall places screen, the archive's return): the
// room exists and is a study room (kind 'E'), the seat is one of its seats
// (1 to its number of seats), no other student holds the seat, and the
// student sits in no other study room. Study rooms carry no gender. Checked
// inside the write that stores the seat, against what the file holds then.

struct IstenenEtutYeri {
    QString bina, kat, oda;
    qint64 sira = 0;  // the seat, from 1
};

enum class EtutEngeli {
    Yok,          // the seat may be stored
    SalonYok,     // no room of that building, floor and number
    EtutDegil,    // the room is not a study room
    SiraYok,      // the seat is none of the room's seats
    SiraDolu,     // another student holds the seat
    BaskaEtutte,  // the student sits in another study room
};

struct EtutDenetimi {
    EtutEngeli engel = EtutEngeli::Yok;
    QString yer;               // "Bina: E, Kat: 1, Oda: 201"
    qint64 sira = 0;           // the seat asked for
    qint64 tutan = 0;          // SiraDolu: the student on the seat
    QString tutanAdi, tutanSoyadi;
    IstenenEtutYeri baskaSalon;  // BaskaEtutte: the room he sits in

    bool tutuyor() const { return engel == EtutEngeli::Yok; }
    // The cause in Turkish, naming the room or seat; "" when it may be stored.
    QString neden() const;
};

// Whether student `no` may sit on `yer`, as `v` holds now (in the attached
// file `sema` when given). `salonuKalir`: the room is his already (read
// with him); it is then not checked for kind or for his other rooms again,
// and a room deleted meanwhile stays his until he is moved. A stored row of
// his own on the seat does not hold it against him. Conditions in order:
// room, kind, other room, seat number, seat free; the first that fails is
// answered.
EtutDenetimi EtutYeriniDenetle(db::Database& v, qint64 no, const IstenenEtutYeri& yer, bool salonuKalir = false,
                               const QString& sema = {});

}  // namespace rooms
