#pragma once
// The data work of the building, floor and room definition screen and of the
// short room-definition dialog: listing, saving one room row, renaming a
// building, floor or room with the students' placement, and deleting while
// nobody uses the place.
//
// Keys are compared as the database compares them (Turkish letter case
// ignored), and a row is written only with all three key texts: a new key
// that the table already holds is refused, never written over. A listed room
// is saved through core::KayitPlani: only what the user changed since the
// listing, a value another copy stored since is asked about with no
// transaction open, and a room another copy deleted is never added back.

#include "core/KayitBildirimi.h"
#include "core/KayitPlani.h"
#include "core/YuklenenDegerler.h"
#include "rooms/OdaTablosu.h"

#include <optional>
#include <vector>

namespace rooms {

// One row of the definition screen's room grid.
struct OdaSatiri {
    QString odaNo;       // as stored (trimmed)
    QString kat;         // the room's own floor
    qint64 yatak = 0;
    int doluYatak = 0;
    qint64 dolap = 0;
    int doluDolap = 0;
    double m2 = 0;
    QString turKodu;     // ODA_Turu as stored
    QString aciklama;    // trimmed
    QString siralama;    // SiralamaAnahtari(odaNo)
};

// What the user typed for a room.
struct OdaDegerleri {
    qint64 yatak = 0;
    qint64 dolap = 0;
    double m2 = 0;
    QString turKodu = QStringLiteral("Y");
    QString aciklama;
};

// The level a rename or a delete works on.
enum class Seviye { Bina = 0, Kat = 1, Oda = 2 };

// The conditions deleting a room relies on, checked inside the write: no
// student placed in it, no study-hall seat in it, no duty place.
QList<core::PlanKosulu> OdaKullanilmiyorKosullari(db::Database& v, const QString& bina, const QString& kat,
                                                  const QString& oda);

struct SilmeKontrolu {
    bool kullanimda = false;
    QString bina, kat, oda;  // the first room in use
    OdaKullanimi kullanim;
};

class OdaTanimlama {
public:
    explicit OdaTanimlama(db::Database v) : v_(std::move(v)) {}
    db::Database& veritabani() { return v_; }

    // Distinct buildings, ascending.
    QStringList Binalar();
    // The floors of a building, each once (letter case ignored), without "0"
    // and without empty floors, ascending.
    QStringList Katlar(const QString& bina);
    // The rooms of a building and floor (every listable room of the building
    // when the floor is empty), without empty or "0" room numbers, each once,
    // in the order of their sort key, with occupied beds and lockers. The
    // rows listed are remembered for OdaKaydet's check (those of an earlier
    // listing are forgotten).
    std::vector<OdaSatiri> Odalar(const QString& bina, const QString& kat);
    // One room as stored now (remembered as Odalar does); nothing when gone.
    std::optional<OdaSatiri> Oda(const QString& bina, const QString& kat, const QString& oda);

    // Saves the room bina/kat/oda. `kayitliOda` is the room number the row
    // was loaded or last saved under ("" for a new row: added, never written
    // over a room stored under its key). Without `degerler` the row is a
    // placeholder (0 beds, kind "Y", empty description). A room listed by
    // Odalar or Oda gets only what the user changed (a value shown as stored
    // keeps its stored form), and a value another copy stored since is
    // written over only when `sor` answers true; asked with no transaction
    // open. The answer tells how it went: a key still empty is refused with
    // nothing to tell (the row is not complete yet); a key the table holds
    // is refused as Eklenmis; a saved room no longer stored is refused as
    // Gitmis, never added back, and named as renamed when another copy
    // renamed it.
    core::KayitBildirimi OdaKaydet(const QString& bina, const QString& kat, const QString& oda,
                                   const QString& kayitliOda, const OdaDegerleri* degerler,
                                   const core::DegisiklikSorucu& sor = {});

    // A new building (floor "1") or a new floor gets the placeholder room "1".
    core::KayitBildirimi YerTutucuKaydet(const QString& bina, const QString& kat = QString());

    // Renames a building, a floor of `bina` or a room of `bina`/`kat` in Oda
    // and in the placement of the students, in one transaction. Refused as
    // Eklenmis when a renamed room would take a key the table already holds,
    // as Gitmis (nothing changed) when no room of the level is stored any
    // more; an empty new name is refused with nothing to tell. The rooms'
    // loaded values move to their new keys.
    core::KayitBildirimi YenidenAdlandir(Seviye seviye, const QString& bina, const QString& kat, const QString& oda,
                                         const QString& yeni);

    // Whether a room of the building, floor or room is in use.
    SilmeKontrolu KullanimKontrol(Seviye seviye, const QString& bina, const QString& kat, const QString& oda);
    // Deletes the rooms of the level (one transaction); the number removed.
    // Refused (-1, nothing deleted, `mesaj` says why) when a room of the
    // level is in use inside the write: a student, a study-hall seat or a
    // duty place another copy gave it after KullanimKontrol (while the
    // question was open).
    int Sil(Seviye seviye, const QString& bina, const QString& kat, const QString& oda, QString* mesaj = nullptr);
    // Deletes one room listed by Odalar or Oda: when another copy changed
    // it since, the changed values are asked about first through `sor` (no
    // transaction open; "Hayır" keeps the room, nothing told). Done when the
    // room is no longer stored (also when another copy deleted it already,
    // which is told). The room goes only while nothing uses it inside the
    // write, and only the room listed: one another copy made again under
    // its key stays. Else it stays and the answer says why.
    core::KayitBildirimi OdaSil(const QString& bina, const QString& kat, const QString& oda,
                                const core::DegisiklikSorucu& sor = {});

    // --- Short dialog
    struct KisaSatir {
        QString bina, kat, oda;
        QString yatak, dolap, m2;   // numbers as text
        QString aciklama;           // CR LF as one blank, first 250 characters
        QString tur;                // YATAKHANE / DİĞER
    };
    std::vector<KisaSatir> TumOdalar();   // remembered as Odalar remembers its rows
    QStringList KatlarHam(const QString& bina);  // every floor of the building, as grouped
    // Writes one room with the dialog's columns (description stored with one
    // blank in front); refuses an empty key with nothing to tell. A room
    // TumOdalar read is written as OdaKaydet writes one (Gitmis when another
    // copy deleted it); any other key is a new room, refused (Eklenmis) when
    // stored.
    core::KayitBildirimi KisaKaydet(const QString& bina, const QString& kat, const QString& oda,
                                    const QString& yatak, const QString& dolap, const QString& m2,
                                    const QString& aciklama, const QString& turMetni,
                                    const core::DegisiklikSorucu& sor = {});
    // Deletes the room whose trimmed key texts equal the given ones; a room
    // TumOdalar read goes as OdaSil deletes one (refused, and said why, when
    // it stays, also when another copy deleted it and made another under
    // its key).
    core::KayitBildirimi KisaSil(const QString& bina, const QString& kat, const QString& oda,
                                 const core::DegisiklikSorucu& sor = {});

private:
    QString KullanimdakiOda(db::Recordset rs);
    bool odaVar(const QString& bina, const QString& kat, const QString& oda);
    // How the screen shows a stored value of a room column, for a field the
    // user may have left as shown.
    using Gosterim = std::function<bool(const db::Value& kayitli, const db::Value& ekrandaki)>;
    // Saves one room through the plan: edited when `kayitliOda` is given (and
    // renamed to `oda` when that differs), added under `oda` otherwise.
    core::KayitBildirimi kaydet(const QString& bina, const QString& kat, const QString& oda,
                                const QString& kayitliOda, const OdaDegerleri& d, const Gosterim& turGosterimi,
                                const Gosterim& aciklamaGosterimi, const core::DegisiklikSorucu& sor);
    // The sentence for a place the screen showed that is no longer stored
    // under its name: renamed by another copy (a room listed of it is
    // stored now under another name), or else deleted; nothing was saved.
    QString GitmisMesaji(Seviye seviye, const QString& bina, const QString& kat, const QString& oda);
    OdaSatiri satirOku(const db::Recordset& rs, const QString& bina);
    db::Database v_;
    QList<db::Params> listelenen_;     // the rooms Odalar listed (and Oda read), by their keys
    core::YuklenenDegerler yuklenen_{QStringLiteral("Oda"),
                                     {QStringLiteral("ODA_Bina_No"), QStringLiteral("ODA_Kat_No"),
                                      QStringLiteral("ODA_Oda_No")}};
};

}  // namespace rooms
