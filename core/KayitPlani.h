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
//      between is compared (and asked about) again; then, in the same
//      transaction, checks the conditions the save relies on (PlanKosulu: a
//      bed free, a room unused), and writes nothing when one no longer holds;
//   5. remembers the written rows as the screen's loaded values.
// An edit never adds a row; only a record the screen makes adds one.
// Each kind of record (an edit, a record made, a deletion, a move, fields
// of parts, groups of fields, the conditions) is a piece of core/plan/
// with its comparison and its write; the plan walks the records.
//
//   core::KayitPlani plan;
//   plan.ekle({&yuklenen, {no}, alanlar, core::PlanKaydi::Duzenle, {}, u"7 numaralı okul"});
//   const core::KayitSonucu s = plan.kaydet(v, common::SoruKutusu(this));
//   if (!s.kaydedildi()) msgBox(s.mesaj(plan));     // gone, added by another, a condition broken, ...

#include "core/KayitBildirimi.h"
#include "core/YuklenenDegerler.h"
#include "platform/db/Database.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace db { class Error; }

namespace core {

// The pieces of the plan, one a kind of record (core/plan/PlanParcalari.h).
namespace plan {
struct KayitDurumu;
enum class Karar;
struct Yazim;
class Metinler;
}  // namespace plan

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
// clerk makes (Ekle) starts blank with Eklenmisse::BosuDoldurSor (a blank
// part of the clerk's takes the stored part, a blank stored part the clerk's);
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

// What a record's save does when its row left, or its key was stored by
// another copy, while the clerk worked on it: one policy a record, in place
// of switches whose combinations a reader had to work out.
struct Politika {
    // A loaded row no longer stored (an edit, also one that moves).
    enum class Gitmisse {
        Durdur,     // the whole save stops, nothing written (KayitSonucu::Gitmis)
        Atla,       // the row is passed over and named in the result; the others are saved
    };
    // A key another copy stored meanwhile (a record the clerk makes, or the
    // key an edit moves to) holding other values than the clerk's.
    enum class Eklenmisse {
        Durdur,         // the whole save stops, nothing written (KayitSonucu::Eklenmis)
        Atla,           // the row is passed over and named in the result
        Sor,            // asked about field by field like an edit (a slot both copies filled)
        BosuDoldurSor,  // as Sor, but a field stored blank (Null, a text of blanks) is filled unasked
    };
    Gitmisse gitmisse = Gitmisse::Durdur;
    Eklenmisse eklenmisse = Eklenmisse::Durdur;

    // One record of a form: either stops the save.
    static constexpr Politika Durdur() { return {}; }
    // A list's row: one row gone or taken does not hold the others.
    static constexpr Politika Atla() { return {Gitmisse::Atla, Eklenmisse::Atla}; }
    // A list's slot: a row gone is passed over, a slot both copies filled
    // is asked about.
    static constexpr Politika AtlaSor() { return {Gitmisse::Atla, Eklenmisse::Sor}; }

    bool gitmisseAtlar() const { return gitmisse == Gitmisse::Atla; }
    bool eklenmisseAtlar() const { return eklenmisse == Eklenmisse::Atla; }
    bool eklenmisseSorar() const { return eklenmisse == Eklenmisse::Sor || eklenmisse == Eklenmisse::BosuDoldurSor; }
    bool bosuSormadanDoldurur() const { return eklenmisse == Eklenmisse::BosuDoldurSor; }
};

// Fields of a record that are one fact (a student's placement: building,
// floor, room, bed, locker), compared as one. When the clerk changed any of
// them, every field of the group is written, each only while stored as
// compared, so that no placement ends half one copy's, half the other's; a
// group another copy changed since the load is asked about in one line
// (`ad`, its values as `gorunum` shows them), and "Hayır" keeps the whole
// group as stored. A group the clerk left as loaded, or stored already as
// he wants it, is not written. Only fields compared as a whole.
struct AlanGrubu {
    QStringList sutunlar;       // columns of the record's `alanlar`
    QString ad;                 // the question's line: "8 numaralı öğrenci: Yeri"
    // The group's values as the question shows them (lower-case column →
    // value); without it, the fields' texts joined by " / ".
    std::function<QString(const QHash<QString, db::Value>&)> gorunum = {};
};

// A condition the save relies on beyond its records' own rows (a bed no
// other student holds, rooms no student is placed in), checked by the plan
// inside its short write transaction, after the records are written and
// before the further writes, at every writing attempt: `sorgu` reads the
// rows it compares as they then stand, and the condition holds while none
// of them breaks it (`bozar`; without it, any row read breaks it). When one
// does, nothing is written and the save answers KayitSonucu::KosulBozuk,
// whose sentence names `ad` and `durum`. Never asked about: it is no
// clerk's to overrule.
//
//   plan.kosulEkle({u"Bina A, Kat 1, Oda 102, Yatak 1"_s, u"başka bir öğrenciye verilmiş"_s,
//                   u"SELECT A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE ... AND A_Ogr_Konaklik_No<>?"_s,
//                   {bina, kat, oda, no}, ayniYatak});
struct PlanKosulu {
    QString ad;             // what it guards, as the sentence names it
    QString durum;          // what another copy did that breaks it: "başka bir öğrenciye verilmiş"
    QString sorgu;          // the rows compared
    db::Params degerler;
    std::function<bool(const db::Recordset&)> bozar = {};
    // A condition that reads more than one query can say (a student's place:
    // the room, its beds, the others in it): with it, `sorgu` is not run and
    // the condition holds while it answers true.
    std::function<bool(db::Database&)> denetim = {};

    // Whether it holds as `v` stores now; for a save that writes outside the
    // plan, called inside its own write transaction.
    bool tutuyor(db::Database& v) const;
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
    // What happens when the row is gone or its key taken (see Politika).
    Politika politika = {};
    // Duzenle only: the key the record moves to, in the same short
    // transaction (empty, or the same key: it stays). The row keeps every
    // column it holds when written, the key and the clerk's fields changed;
    // records of one plan may trade keys (two rows swapped, a ring). A
    // target key stored by a row that stays (not moved off by another
    // record of the plan) was not the clerk's: the policy's `eklenmisse`
    // says whether the save stops, the record is passed over, or the fields
    // are asked about against that row instead, which then takes the
    // clerk's values while the row moved from goes. No two records of a plan end on
    // one key; a move onto a key the same plan deletes is refused as the
    // plan is built (KayitPlani::ekle throws db::Error).
    db::Params yeniAnahtar = {};
    // Fields of `alanlar` compared part by part (see ParcaliAlan).
    QList<ParcaliAlan> parcali = {};
    // Groups of `alanlar` compared as one fact (see AlanGrubu).
    QList<AlanGrubu> gruplar = {};
};

struct KayitSonucu {
    // Kaydedildi, Degismedi, Gitmis, Eklenmis, TekrarDegisti or KosulBozuk
    // (see KayitTuru); never Reddedildi.
    using Tur = KayitTuru;
    using enum KayitTuru;
    Tur tur = Degismedi;
    int kayit = -1;             // the record of Gitmis / Eklenmis
    int kosul = -1;             // the condition of KosulBozuk (KayitPlani::kosul)
    int hayirIleKalan = 0;      // fields kept as stored on "Hayır"
    QList<int> atlananlar;      // list rows passed over (gone, or added by another)
    QList<int> eklenmisler;     // ... those of them whose key another copy stored
    // Loaded records whose key holds another record now (deleted and made
    // again since the load): never written or deleted in its place.
    QList<int> baskaKayitlar;

    bool kaydedildi() const { return tur == Kaydedildi || tur == Degismedi; }
    // The one sentence a screen shows for the save: for a save that wrote
    // nothing, why (gone, added by another, rows that kept changing); for a
    // save that went through, the list rows passed over, named, and that
    // the rest was saved; "" when there is nothing to tell beyond "saved".
    QString mesaj(const class KayitPlani& plan) const;

    // The outcome of a plan that deletes one record.
    enum class Silme {
        Silindi,        // deleted
        ZatenSilinmis,  // another copy deleted it first: nothing left to do
        Kaldi,          // another copy changed it, and "Hayır" kept it
        TekrarDegisti,  // it kept changing while the save compared: nothing done
        KosulBozuk,     // a condition the deletion relies on no longer held: nothing done
    };
    Silme silme() const;

    // What the screen tells of the save, built from mesaj(): a save that
    // went through tells `basari` (with what mesaj() adds); one that wrote
    // nothing of the clerk's never tells `basari`; a refusal tells why.
    KayitBildirimi bildirim(const class KayitPlani& plan, const QString& basari = {}) const;
    // The same for a plan that deletes one record, `ad` as the sentence
    // names it: deleted; gone already (told, and counted as done: what the
    // clerk wanted is so); kept on "Hayır" (nothing told, not done); made
    // again under its key, a condition broken, rows that kept changing
    // (refused, told why).
    KayitBildirimi silmeBildirimi(const class KayitPlani& plan, const QString& ad) const;
};

// The sentences of a record that left or came while the clerk worked on it.
// `arsive`: the other copy moved it to the archive rather than deleting it.
QString GitmisKayitMesaji(const QString& ad, bool arsive = false);
QString EklenmisKayitMesaji(const QString& ad);
// The sentence of a record the save stopped on because another copy deleted
// it and made another under its key.
QString YenidenYapilmisKayitMesaji(const QString& ad);
// The sentence of a deletion whose record another copy deleted first.
QString ZatenSilinmisMesaji(const QString& ad);
// Its notice: what the clerk wanted is so, told as a warning.
KayitBildirimi ZatenSilinmisBildirimi(const QString& ad);
// The sentence of a save whose rows kept changing while it compared.
QString TekrarDegistiMesaji();
// The sentence of a save stopped by a condition (PlanKosulu) that no longer
// held: what it guards, what another copy did.
QString KosulBozukMesaji(const QString& ad, const QString& durum);

// A save refused because another copy holds the file (its write lock held
// past the wait, or the file kept for sole use during a restore): nothing
// was written and the same save may go through a moment later.
bool MesgulMu(const db::Error& hata);
// The one sentence of that refusal, naming the file ("KONAKLIK.MDB").
QString MesgulMesaji(const QString& dosya);
QString MesgulMesaji(const db::Database& v);
// A failure (a busy refusal among them) of a file a save holds besides the
// one it writes (the other file of the year): it names that file, which the
// save's own words would not.
class DosyaHatasi : public db::Error {
public:
    DosyaHatasi(const db::Error& hata, QString dosya)
        : db::Error(hata.number(), hata.description(), hata.sqliteCode(), hata.sql()), dosya_(std::move(dosya))
    {
    }
    const QString& dosya() const { return dosya_; }

private:
    QString dosya_;
};
// The file a failure names: that of a DosyaHatasi, else `dosya`.
QString HataDosyasi(const db::Error& hata, const QString& dosya);
QString MesgulMesaji(const db::Error& hata, const QString& dosya);
// (The screen shows it with common::MesgulseSoyle or common::KayitCalistir.)

class KayitPlani {
public:
    // Answers the record's position in the plan.
    int ekle(PlanKaydi kayit);
    const PlanKaydi& kayit(int i) const { return kayitlar_.at(i); }
    // A record the caller may change: the plan forgets where it found its
    // loaded values (its key may be changed), and looks them up again.
    PlanKaydi& kayit(int i)
    {
        isaretler_[i] = {};
        return kayitlar_[i];
    }
    int boyut() const { return int(kayitlar_.size()); }
    bool bos() const { return kayitlar_.isEmpty(); }

    // A condition the save relies on, checked inside its write (see
    // PlanKosulu). Answers its position.
    int kosulEkle(PlanKosulu kosul);
    const PlanKosulu& kosul(int i) const { return kosullar_.at(i); }
    int kosulSayisi() const { return int(kosullar_.size()); }

    // When the further writes run: only with something of the clerk's to
    // write, or on every save (rows computed at save time that must be
    // written anyway).
    enum class EkYazimZamani { Degisiklikle, HerZaman };
    // Further writes the save makes in the same short transaction, after the
    // records (rows computed at save time, a log line). Called once per
    // writing attempt, so it must not keep state across attempts.
    void ekYazim(std::function<void(db::Database&)> yazim, EkYazimZamani zaman = EkYazimZamani::Degisiklikle)
    {
        ekYazim_ = std::move(yazim);
        ekYazimHerZaman_ = zaman == EkYazimZamani::HerZaman;
    }
    // What the write holds besides its own file while its transaction lasts
    // (the other file of the year's write lock: students/NumaraKurali.h):
    // taken once each writing attempt's transaction began, let go after it
    // ended, so that nothing is held while the clerk is asked.
    void yazimlaTut(std::function<std::shared_ptr<void>()> tut) { yazimlaTut_ = std::move(tut); }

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
    // After a save that wrote: the deletions (Sil) whose row it deleted, in
    // plan order; one whose row was gone already is not among them.
    const QList<int>& silinenler() const { return silinenler_; }

private:
    friend class ListePlani;
    // A record whose loaded values the one adding it found already (a
    // list's row): the save finds them again by `isaret`, without a search.
    int ekle(PlanKaydi&& kayit, YuklenenDegerler::Isaret isaret);

    // What the plan keeps of each record between its comparison and its
    // write, and what a comparison lets the save do: the pieces' own.
    using Durum = plan::KayitDurumu;
    using Karar = plan::Karar;
    // A loaded record whose load kept no identity refuses the save (throws).
    void kimliksizleriReddet();
    // One round: compares, asks, writes; nullopt when rows changed under it
    // and the save is to compare again.
    std::optional<KayitSonucu> birTur(db::Database& v, const DegisiklikSorucu& sor);
    // Compares every record in one read; `damga`: the file as compared.
    Karar karsilastir(db::Database& v, QList<Durum>& durumlar, QList<DegisenAlan>& sorulacak,
                      QList<std::pair<int, int>>& sorulanlar, KayitSonucu& sonuc, db::Database::ContentStamp& damga);
    bool yazmayiDene(db::Database& v, const QList<Durum>& durumlar, const db::Database::ContentStamp& damga,
                     const QList<int>& hayirlaKalanlar);
    bool kayitlariYaz(plan::Yazim& w, const QList<Durum>& durumlar);
    void yazilanlariHatirla(plan::Yazim& w, const QList<Durum>& durumlar);
    int hayirIleKalsin(QList<Durum>& durumlar, const QList<std::pair<int, int>>& sorulanlar,
                       QList<int>& kalanlar) const;
    // Whether each of `kalanlar` (records kept on "Hayır") is still the row
    // compared, at its key.
    bool hayirlaKalanlarYerinde(db::Database& v, plan::Metinler& m, const QList<Durum>& durumlar,
                                const QList<int>& kalanlar);
    // Whether a record (but those of `haric`) has something to write as compared.
    bool yazacakVar(const QList<Durum>& durumlar, const QSet<int>& haric = {}) const;

    QList<PlanKaydi> kayitlar_;
    // Each record's loaded values as last found (see YuklenenDegerler::Isaret):
    // the comparison, the write and the values remembered after it look
    // them up once.
    QList<YuklenenDegerler::Isaret> isaretler_;
    std::function<void(db::Database&)> ekYazim_;
    bool ekYazimHerZaman_ = false;
    std::function<std::shared_ptr<void>()> yazimlaTut_;
    int islenen_ = -1;
    QList<QHash<QString, db::Value>> yazilanlar_;
    QList<PlanKosulu> kosullar_;
    int bozulanKosul_ = -1;     // the condition that stopped the last writing attempt
    QList<int> silinenler_;
    QList<int> yenidenYapilanlar_;  // deletions that met a record made again while asked
    // A record that moves onto a key the same plan deletes is refused as it
    // is added (the move would merge onto the row the deletion then takes):
    // the keys deleted and moved onto, kept once a plan holds both kinds.
    class TasimaSilmeDenetimi {
    public:
        // Throws db::Error, naming `k`, when `k` and an earlier record meet.
        void denetle(const QList<PlanKaydi>& oncekiler, const PlanKaydi& k);

    private:
        bool silmeVar_ = false, tasimaVar_ = false, kumeler_ = false;
        QSet<QString> silinecek_, hedef_;
    } tasimaSilmeDenetimi_;
};

// Builds the records of a list's save from the rows the list loaded and
// the rows it shows now, so that no screen sorts its rows itself:
//   - a row whose key the list loaded is an edit of only the fields the
//     clerk changed; a row left as loaded makes no record at all;
//   - a row of a key the list did not load is a record the clerk makes;
//   - a loaded key the list no longer shows is deleted.
// Every record takes the list's policy (by default a row gone is passed
// over, a slot another copy filled meanwhile is asked about).
//
//   core::KayitPlani plan;
//   core::ListePlani liste(plan, yuklenen_);
//   for (const Satir& s : satirlar) liste.satir({s.no}, {{u"Tel", s.tel, u"Telefon"}}, s.ad);
//   liste.kalanlariSil(yukluAnahtarlar_, [](const db::Params& k) { ... });
//   const core::KayitSonucu r = plan.kaydet(v, sor);
//   if (const QString m = r.mesaj(plan); !m.isEmpty()) msgBox(m);
class ListePlani {
public:
    ListePlani(KayitPlani& plan, YuklenenDegerler& yuklenen, Politika politika = Politika::AtlaSor(),
               DegerGorunumu gorunum = {});

    // A row the list shows: duzenle() when its key was loaded, else ekle().
    // `ekAlanlar` go with the row whenever it is written but do not by
    // themselves make it the clerk's change (a value computed at save
    // time): after the fields of an edit, before those of a new row.
    // Answers the record's position in the plan, -1 when none was made.
    int satir(const db::Params& anahtar, QList<YazilacakAlan> alanlar, const QString& ad,
              const QList<YazilacakAlan>& ekAlanlar = {});
    // A row of a list that only edits: never added, even when its key was
    // not loaded. A field is left as loaded when it is the loaded value as
    // a box shows it, or as the list's DegerGorunumu shows it; a row left
    // whole makes no record (-1).
    int duzenle(const db::Params& anahtar, QList<YazilacakAlan> alanlar, const QString& ad,
                const QList<YazilacakAlan>& ekAlanlar = {});
    // A row the clerk makes by its key.
    int ekle(const db::Params& anahtar, QList<YazilacakAlan> alanlar, const QString& ad,
             const QList<YazilacakAlan>& ekAlanlar = {});
    // A loaded row the clerk moved to another key (its key fields changed),
    // with its fields: the row keeps every column it holds, takes the new
    // key and the fields the clerk changed; a field left as loaded (as
    // duzenle() finds it) goes with the row as it was loaded. When the new
    // key holds a row that stays, the list's policy says what happens (by
    // default that row takes the row's fields, asked where it holds others).
    // The same key: duzenle(). Never added when the row was not loaded.
    int tasi(const db::Params& anahtar, const db::Params& yeniAnahtar, QList<YazilacakAlan> alanlar,
             const QString& ad, const QList<YazilacakAlan>& ekAlanlar = {});
    // Whether a row of a loaded key, with these fields, is left as loaded as
    // duzenle() finds it (it would make no record): a screen that checks
    // only the rows the clerk changed asks this first. False for a key not
    // loaded.
    bool birakilmis(const db::Params& anahtar, const QList<YazilacakAlan>& alanlar) const;
    // A loaded row the clerk deleted; `adlar` only name the columns a
    // question about another copy's change shows, in the screen's words. A
    // loaded column they leave unnamed (one the screen does not show) is
    // named by the record, `ad`: a question never shows a column's name.
    int sil(const db::Params& anahtar, const QString& ad, const QList<YazilacakAlan>& adlar = {});
    // A row of fields compared part by part (ParcaliAlan) whose texts the
    // screen keeps itself rather than in the YuklenenDegerler (a whole
    // class's years of days): `alanlar` the row's fields (column, width),
    // `metinler` their texts in the same order, each as the screen holds it
    // and as loaded (blank for a row not stored at the load). When
    // `kayitliydi` (the row was stored at the load) an edit of only the fields
    // whose text the clerk changed; else a record he makes, of every field.
    // A row whose every text is as loaded (the shorter taken as ending in
    // blanks) makes no record (-1), and nothing of it is copied: `adlandir`
    // names a record made (its `ad`, its parts' `ad`), called only then. The
    // rows are not named by kalanlariSil's loaded keys.
    struct ParcaliMetin {
        const QString* ekrandaki;
        const QString* yuklu;
    };
    // `anahtar()` makes the row's key, called only for a row that makes a
    // record: a list of many rows few of which change builds few keys.
    template <class AnahtarYapici>
    int parcaliSatir(AnahtarYapici&& anahtar, bool kayitliydi, const QList<ParcaliAlan>& alanlar,
                     std::span<const ParcaliMetin> metinler, const std::function<void(PlanKaydi&)>& adlandir)
    {
        if (parcalarBirakilmis(metinler))
            return -1;
        return parcaliKayit(anahtar(), kayitliydi, alanlar, metinler, adlandir);
    }
    // Deletes every key of `yuklenenler` (the list's loaded keys, in its
    // order) that no row named; `ad` names each for a question, and
    // `adlar`, when given, its columns as the screen labels them (as the
    // rows' fields do; see sil()). The loaded values must not change
    // between the rows and this call.
    void kalanlariSil(const QList<db::Params>& yuklenenler, const std::function<QString(const db::Params&)>& ad,
                      const std::function<QList<YazilacakAlan>(const db::Params&)>& adlar = {});

private:
    // Every text as loaded, the shorter taken as ending in blanks.
    static bool parcalarBirakilmis(std::span<const ParcaliMetin> metinler);
    // parcaliSatir's record, for a row known to have a text changed.
    int parcaliKayit(const db::Params& anahtar, bool kayitliydi, const QList<ParcaliAlan>& alanlar,
                     std::span<const ParcaliMetin> metinler, const std::function<void(PlanKaydi&)>& adlandir);
    int duzenle(const db::Params& anahtar, const QHash<QString, db::Value>* yuklu, YuklenenDegerler::Isaret isaret,
                QList<YazilacakAlan> alanlar, const QString& ad, const QList<YazilacakAlan>& ekAlanlar);
    int sil(const db::Params& anahtar, const QHash<QString, db::Value>* yuklu, YuklenenDegerler::Isaret isaret,
            const QString& ad, const QList<YazilacakAlan>& adlar);
    // Whether a field holds its loaded value as a box or the list shows it.
    bool yukluGibi(const QHash<QString, db::Value>& yuklu, const YazilacakAlan& a) const;

    KayitPlani& plan_;
    YuklenenDegerler& yuklenen_;
    Politika politika_;
    DegerGorunumu gorunum_;
    QSet<const void*> gosterilen_;  // the loaded records a row named (their values)
};

}  // namespace core
