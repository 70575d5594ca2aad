#pragma once
// The one way a screen saves records it loaded (or makes) back to their
// tables when another copy of the program may work on the same file.
//
// The load remembers each record's stored values (YuklenenDegerler). The
// save is a plan of records, each an edit of a loaded record, a new record
// the clerk makes by a key, or a deletion; KayitPlani::kaydet then
//   1. compares every record with what is stored now, in a short read and
//      with no write lock held: the fields the clerk left as loaded are taken
//      out; a field another copy changed too is to be asked about; a loaded
//      record no longer stored is gone; a new record whose key another copy
//      stored meanwhile was added by another; a text field made of parts
//      (ParcaliAlan: a year of days) is compared and merged part by part;
//   2. stops on a gone or added record without writing anything (a list's
//      rows may instead be passed over one by one), so the screen can say
//      what happened and keep its values;
//   3. asks about the changed fields once, through the screen's asker, with
//      no transaction open ("Hayır" keeps the stored values);
//   4. writes in one short transaction only the clerk's changes, each only
//      while its row still holds what was compared; a row changed again in
//      between is compared (and asked about) again;
//   5. remembers the written rows as the screen's loaded values.
// An edit never adds a row; only a record the screen makes adds one.
//
//   core::KayitPlani plan;
//   plan.ekle({&yuklenen, {no}, alanlar, core::PlanKaydi::Duzenle, {}, u"7 numaralı okul"});
//   const core::KayitSonucu s = plan.kaydet(v, common::SoruKutusu(this));
//   if (!s.kaydedildi()) msgBox(s.mesaj(plan));     // gone, added by another, ...

#include "core/YuklenenDegerler.h"
#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace db { class Error; }

namespace core {

// Asks the clerk about fields another copy changed since the load; true
// when the screen's values are to be written over the stored ones. Always
// called with no transaction open. The screen hands its question box
// (common::SoruKutusu); the plan and the store classes only take an asker.
// An empty one has nobody to ask: every question answers "Hayır" (the
// stored values stay).
using DegisiklikSorucu = std::function<bool(const QList<DegisenAlan>&)>;

// A text field made of fixed-width parts (a year of days, one character a
// day), compared part by part rather than as a whole: a part the clerk
// left as loaded takes the stored part, a part another copy left takes the
// clerk's, and only a part both changed, differently, is asked about (one
// question line per part, "Hayır" keeps the stored part). The field written
// is the merged text, only while the stored field is still as compared. A
// text shorter than another is taken as ending in blanks. A record the
// clerk makes (Ekle) starts blank with `bosuSormadanDoldur` (a blank part of
// the clerk's takes the stored part, a blank stored part the clerk's);
// without it every part that differs is the other copy's. The question
// shows a part's text as `gorunum` shows the field's values.
struct ParcaliAlan {
    QString sutun;
    int genislik = 1;
    std::function<QString(int parca)> ad;   // part 0, 1, ... as the question names it
    // Duzenle: the text as loaded, when the screen keeps it itself rather
    // than in the record's YuklenenDegerler (a whole class of students'
    // years of days, kept once).
    std::optional<QString> yuklu = std::nullopt;
};

struct PlanKaydi {
    enum Islem {
        Duzenle,    // a loaded record: only its changed fields, never added back
        Ekle,       // a record the clerk makes by its key: added, never written over
        Sil,        // a loaded record the clerk deleted: deleted while it is there;
                    // one another copy changed since the load is asked about first
                    // (its fields, when given, only name the columns asked about)
    };
    YuklenenDegerler* yuklenen = nullptr;   // table, key columns, loaded values
    db::Params anahtar;
    QList<YazilacakAlan> alanlar;
    Islem islem = Duzenle;
    DegerGorunumu gorunum;
    QString ad;                 // the record as a message names it: "8 numaralı öğrenci"
    // A list's row: when gone (or, for Ekle, already stored with other
    // values and not to be asked about) it is passed over and named in the
    // result instead of stopping the whole save.
    bool atlanabilir = false;
    // Ekle only: a key another copy stored meanwhile is asked about field by
    // field like an edit (a list's slot both copies filled), instead of
    // refusing the record.
    bool eklenmisseSor = false;
    // With eklenmisseSor: a field the stored row holds blank (Null, or a
    // text of blanks) is filled without asking; only a value is asked about.
    bool bosuSormadanDoldur = false;
    // Duzenle only: the key the record moves to, in the same short
    // transaction (empty, or the same key: it stays). The row keeps every
    // column it holds when written, the key and the clerk's fields changed;
    // records of one plan may trade keys (two rows swapped, a ring). A
    // target key stored by a row that stays (not moved off by another
    // record of the plan) was not the clerk's: the record is refused, or
    // passed over when `atlanabilir`; with `eklenmisseSor` the fields are
    // asked about against that row instead, which then takes the clerk's
    // values, and the row moved from goes. No two records of a plan end on
    // one key, and a move onto a key the same plan deletes is not supported.
    db::Params yeniAnahtar = {};
    // Fields of `alanlar` compared part by part (see ParcaliAlan).
    QList<ParcaliAlan> parcali = {};
};

struct KayitSonucu {
    enum Tur {
        Kaydedildi,     // the clerk's changes are stored (maybe some kept as stored on "Hayır")
        Degismedi,      // nothing of the clerk's to write
        Gitmis,         // a loaded record is no longer stored: nothing written
        Eklenmis,       // a new record's key was stored by another copy: nothing written
        TekrarDegisti,  // the rows kept changing while the save compared: nothing written
    };
    Tur tur = Degismedi;
    int kayit = -1;             // the record of Gitmis / Eklenmis
    int hayirIleKalan = 0;      // fields kept as stored on "Hayır"
    QList<int> atlananlar;      // list rows passed over (gone, or added by another)

    bool kaydedildi() const { return tur == Kaydedildi || tur == Degismedi; }
    // The Turkish sentence for a save that wrote nothing ("" otherwise).
    QString mesaj(const class KayitPlani& plan) const;
};

// The sentences of a record that left or came while the clerk worked on it.
// `arsive`: the other copy moved it to the archive rather than deleting it.
QString GitmisKayitMesaji(const QString& ad, bool arsive = false);
QString EklenmisKayitMesaji(const QString& ad);
// The sentence of a save whose rows kept changing while it compared.
QString TekrarDegistiMesaji();

// A save refused because another copy holds the file (its write lock held
// past the wait, or the file kept for sole use during a restore): nothing
// was written and the same save may go through a moment later.
bool MesgulMu(const db::Error& hata);
// The one sentence of that refusal, naming the file ("KONAKLIK.MDB").
QString MesgulMesaji(const QString& dosya);
QString MesgulMesaji(const db::Database& v);
// (The screen shows it with common::MesgulseSoyle or common::KayitCalistir.)

class KayitPlani {
public:
    // Answers the record's position in the plan.
    int ekle(PlanKaydi kayit);
    const PlanKaydi& kayit(int i) const { return kayitlar_.at(i); }
    PlanKaydi& kayit(int i) { return kayitlar_[i]; }
    int boyut() const { return int(kayitlar_.size()); }
    bool bos() const { return kayitlar_.isEmpty(); }

    // Further writes the save makes in the same short transaction, after the
    // records (rows computed at save time, a log line). Called once per
    // writing attempt, so it must not keep state across attempts.
    void ekYazim(std::function<void(db::Database&)> yazim) { ekYazim_ = std::move(yazim); }
    // Whether a save with nothing of the clerk's left still runs the further
    // writes (a save whose computed rows must be written anyway).
    void ekYazimHerZaman(bool evet) { ekYazimHerZaman_ = evet; }

    // Compares, asks, writes: see the top of this file. Must be called with no
    // transaction open on `v`. Database errors (a busy file, a full disk)
    // propagate with nothing written; the loaded values stay as they were.
    KayitSonucu kaydet(db::Database& v, const DegisiklikSorucu& sor);
    // After a database error propagated out of kaydet: the record being
    // compared or written when it came (-1: none, e.g. the transaction
    // itself or the further writes), for the message to name.
    int hataliKayit() const { return islenen_; }
    // After a save that wrote: the row of record `i` as stored now (lower-
    // case column → value, as its YuklenenDegerler remembers it); empty when
    // the save wrote nothing or the row is not stored.
    QHash<QString, db::Value> kayitliSatir(int i) const { return yazilanlar_.value(i); }

private:
    struct Durum {
        QList<YazilacakAlan> yazilacak;     // what is left to write
        QList<db::Value> beklenen;          // the stored value each field must still have
        QList<db::Value> simdiler;          // each field of the record as compared
        bool vardi = false;                 // the row was stored when compared
        qint64 kimlik = 0;                  // ... and its identity (rowid)
        bool atlandi = false;
        QHash<QString, db::Value> silinecek;    // Sil, or the row a merge moves from: as compared, deleted only while so
        bool tasinir = false;               // moves to yeniAnahtar
        QHash<QString, db::Value> satir;    // ... the whole row as compared
        bool birlesir = false;              // ... onto a stored row, which takes the fields
        QHash<QString, db::Value> hedef;    // ... that row as compared
        qint64 hedefKimlik = 0;
        // Parts both copies changed (position in `yazilacak`, part): on
        // "Hayır" the stored part goes back into the merged text.
        QList<std::pair<int, int>> sorulanParcalar;
    };
    enum class Karar { Yaz, Gitmis, Eklenmis };
    Karar karsilastir(db::Database& v, QList<Durum>& durumlar, QList<DegisenAlan>& sorulacak,
                      QList<std::pair<int, int>>& sorulanlar, KayitSonucu& sonuc);
    bool yazmayiDene(db::Database& v, const QList<Durum>& durumlar, const db::Database::ContentStamp& damga);
    int hayirIleKalsin(QList<Durum>& durumlar, const QList<std::pair<int, int>>& sorulanlar) const;
    static QHash<QString, db::Value> Hatirlanacak(const PlanKaydi& k, const Durum& d, const db::Params& anahtar);

    QList<PlanKaydi> kayitlar_;
    std::function<void(db::Database&)> ekYazim_;
    bool ekYazimHerZaman_ = false;
    int islenen_ = -1;
    QList<QHash<QString, db::Value>> yazilanlar_;
};

}  // namespace core
