#pragma once
// The pieces of the one save plan (core/KayitPlani.h), for its own files
// only: what the plan keeps of each record while it saves, and for each
// kind of record (an edit, a record made, a deletion, a move, fields made
// of parts, fields that are one fact, the conditions) its comparison and
// its write. The plan (KayitPlani.cpp) hands each record to its pieces,
// each piece only the states it reads and writes.

#include "core/KayitPlani.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace core::plan {

// Each piece keeps what it learns of a record between the comparison and
// the write in a state of its own; KayitDurumu only holds them together.

// The row a record meets under its key, as the comparison read it (an
// edit's, a deletion's, a record made's, or a move's own row).
struct KarsilastirilanSatir {
    bool vardi = false;             // stored when compared
    qint64 kimlik = 0;              // ... and its identity (rowid)
    QList<db::Value> degerler;      // each field of the record, as stored then
};

// What is left to write of a record's fields (the fields, their parts and
// groups add to it; "Hayır" takes out of it), each with the stored value it
// must still hold when written.
struct Yazilacaklar {
    QList<YazilacakAlan> alanlar;
    QList<db::Value> beklenen;
    // The fields (bit j: k.alanlar[j], the first 64) stored as compared
    // just as loaded: the loaded values need not be told them again.
    quint64 yukluyleAyni = 0;

    void ekle(const YazilacakAlan& a, const db::Value& kayitli)
    {
        alanlar << a;
        beklenen << kayitli;
    }
    int boyut() const { return int(alanlar.size()); }
    bool bos() const { return alanlar.isEmpty(); }
    void bosalt()
    {
        alanlar.clear();
        beklenen.clear();
    }
    // Takes out the fields at `konumlar`, highest first.
    void cikar(const QList<int>& konumlar)
    {
        for (const int konum : konumlar) {
            alanlar.removeAt(konum);
            beklenen.removeAt(konum);
        }
    }
};

// Parts both copies changed (Parcali.cpp): (position in Yazilacaklar,
// part). On "Hayır" the stored part goes back into the merged text.
using SorulanParcalar = QList<std::pair<int, int>>;

// Groups asked about (Gruplar.cpp): the position of a group's first field
// in Yazilacaklar → those of its other fields, which "Hayır" keeps too.
using SorulanGruplar = QHash<int, QList<int>>;

// A deletion (Silme.cpp): the row as compared, deleted only while so.
using SilinecekSatir = QHash<QString, db::Value>;

// A move (Tasima.cpp).
struct TasimaDurumu {
    bool tasinir = false;               // moves to yeniAnahtar
    QHash<QString, db::Value> satir;    // the whole row as compared
    bool birlesir = false;              // onto a stored row, which takes the fields
    QHash<QString, db::Value> hedef;    // ... that row as compared
    qint64 hedefKimlik = 0;
};

// What the plan keeps of a record between its comparison and its write:
// the pieces' states, side by side.
struct KayitDurumu {
    KarsilastirilanSatir satir;
    bool atlandi = false;               // passed over (gone, taken, or a deletion kept on "Hayır")
    Yazilacaklar yazilacak;
    SorulanParcalar parcalar;
    SorulanGruplar gruplar;
    SilinecekSatir silinecek;
    TasimaDurumu tasima;
};

// What the comparison of a record lets the save do.
enum class Karar { Yaz, Gitmis, Eklenmis };

// The texts of the statements a save runs for records of one table and
// one set of fields: made once per list, not per row. A text is found by
// the shape it was made for (its kind, the table's loaded values and the
// columns, compared as they are), without building any text for a row: a
// list's records share their column names, so most compare by address.
// "[a],[b]": the columns of fields, for a read of only them.
QString SutunListesi(const QList<YazilacakAlan>& alanlar);

class Metinler {
public:
    // `yap(sutunlar)` makes the text, called only for a shape not met yet.
    template <class Yapici>
    const QString& metin(QChar tur, const YuklenenDegerler& y, const QList<YazilacakAlan>& alanlar, const Yapici& yap)
    {
        if (const QString* m = bul(tur, y, alanlar))
            return *m;
        return sakla(tur, y, alanlar, yap(SutunListesi(alanlar)));
    }

private:
    const QString* bul(QChar tur, const YuklenenDegerler& y, const QList<YazilacakAlan>& alanlar);
    const QString& sakla(QChar tur, const YuklenenDegerler& y, const QList<YazilacakAlan>& alanlar, QString metin);
    struct Kalip {
        QChar tur;
        const YuklenenDegerler* y;
        QStringList sutunlar;
        QString metin;
    };
    static constexpr size_t kEnFazla = 16;
    static bool ayni(const Kalip& k, QChar tur, const YuklenenDegerler& y, const QList<YazilacakAlan>& alanlar);
    std::vector<Kalip> kaliplar_;
};

// One comparison of a plan's records, in its read transaction.
struct Karsilastirma {
    db::Database& v;
    KayitSonucu& sonuc;
    QList<DegisenAlan>& sorulacak;
    QList<std::pair<int, int>>& sorulanlar;     // (record, position in yazilacak; -1: a deletion)
    Metinler metinler;
    // The keys records of the plan move off: free for another record to
    // move onto, or to be added by, once the save has run.
    QSet<QString> bosalan;
    // Records whose row was read already, with those of the same table and
    // fields (OnceOku): their KarsilastirilanSatir holds it.
    std::vector<bool> okunmus;

    bool bosalir(const PlanKaydi& k, const db::Params& anahtar) const;
    bool okundu(int i) const { return size_t(i) < okunmus.size() && okunmus[size_t(i)]; }
};

// A field another copy changed too, to be asked about.
struct Cakisma {
    int konum;      // in yazilacak
    int parca;      // -1: the whole field
    DegisenAlan alan;
};

// One record as the comparison meets it: its loaded values (nullptr: its
// key was not loaded) and the identity of the row they came from (0: not
// known, or a record the clerk makes).
struct KarsilastirilanKayit {
    int sira;
    const PlanKaydi& k;
    const QHash<QString, db::Value>* yuklenen;
    qint64 yukluKimlik;
    // Stored now under the key, but not the row loaded: another record.
    bool baskaKayit(const KarsilastirilanSatir& s) const
    {
        return s.vardi && yukluKimlik != 0 && s.kimlik != yukluKimlik;
    }
};

// One writing attempt, in its write transaction.
struct Yazim {
    db::Database& v;
    // Nothing committed to the file since the comparison: every row is as
    // compared, and none is read again under the lock.
    bool ayni;
    Metinler metinler;
    QHash<QString, db::Value> kayitli;
    // What each record's row holds once written (lower-case column →
    // value), and its identity: what the screen has loaded from here on.
    QList<std::pair<int, std::pair<QHash<QString, db::Value>, qint64>>> okunanlar;
    // Records whose row is known without reading it, made once the write
    // lock is let go: the record, its key once written, the row's identity.
    QList<std::tuple<int, const db::Params*, qint64>> bilinenler;
    // The rows moved off their keys, written at their new keys last.
    QHash<int, QHash<QString, db::Value>> tasinan;
    QList<int> silinen;
    // Deletions whose row went while the clerk was asked and whose key holds
    // a record made again meanwhile: left, and named.
    QList<int> yenidenYapilan;
};

// ---- shared by the pieces (PlanOrtak.cpp) ----

// A record that moves to another key.
bool Tasinir(const PlanKaydi& k);
// Whether a stored row still holds every value of `beklenen` (lower-case
// column → value).
bool Ayni(const QHash<QString, db::Value>& satir, const QHash<QString, db::Value>& beklenen);
// A value as the record's question shows it.
QString Gorunen(const PlanKaydi& k, const YazilacakAlan& a, const db::Value& d);
// The stored row of a key, every column (lower-case names), and its
// identity; false when there is none.
bool TumSatir(db::Database& v, const YuklenenDegerler& y, const db::Params& anahtar, QHash<QString, db::Value>& satir,
              qint64& kimlik);
// The stored values of a record's fields, in their order, and the row's
// identity, read by its key; false when the key holds no row.
bool AlanlariOku(db::Database& v, Metinler& m, const YuklenenDegerler& y, const db::Params& anahtar,
                 const QList<YazilacakAlan>& alanlar, QList<db::Value>& degerler, qint64& kimlik);
// The stored row of an identity, every column; false when it is gone.
bool KimlikliSatir(db::Database& v, const YuklenenDegerler& y, qint64 kimlik, QHash<QString, db::Value>& satir);
// Under the write lock, when the file changed since the comparison: whether
// the row of `kimlik` is still at `anahtar` and holds, in each field the
// save writes, the value it held when compared.
bool HalaKarsilastirildigiGibi(db::Database& v, Metinler& m, const YuklenenDegerler& y, qint64 kimlik,
                               const db::Params& anahtar, const QList<YazilacakAlan>& yazilacak,
                               const QList<db::Value>& beklenen);
// Whether the row of `kimlik` is still stored at the record's key.
bool HalaYerinde(db::Database& v, Metinler& m, const PlanKaydi& k, qint64 kimlik);
// Writes the fields to the row of `kimlik`.
void KimlikleGuncelle(db::Database& v, Metinler& m, const YuklenenDegerler& y, qint64 kimlik,
                      const QList<YazilacakAlan>& yazilacak);
void KimlikleSil(db::Database& v, const YuklenenDegerler& y, qint64 kimlik);
// Adds a row of the columns (lower-case name → value); answers its identity.
qint64 SatirEkle(db::Database& v, const YuklenenDegerler& y, const QList<std::pair<QString, db::Value>>& sutunlar);
// Whether a key holds a row.
bool AnahtarDolu(db::Database& v, Metinler& m, const YuklenenDegerler& y, const db::Params& anahtar);

// ---- fields made of parts (Parcali.cpp) ----

// The field of `sutun` the record compares part by part; nullptr for a
// field compared as a whole.
const ParcaliAlan* ParcaliBul(const PlanKaydi& k, const QString& sutun);
// Whether two texts (or parts) are the same once the shorter is filled
// with blanks.
bool AyniBosluklaDoldurunca(QStringView a, QStringView b);
// Field `j` of the record, stored as `simdi`, compared part by part (see
// ParcaliAlan): its merged text to `y`, the parts both changed to `cakisan`.
void ParcaliyiKarsilastir(const KarsilastirilanKayit& r, int j, const db::Value& simdi, bool ekleGibi,
                          const ParcaliAlan& p, Yazilacaklar& y, QList<Cakisma>& cakisan);
// "Hayır" to the parts asked about: the stored parts go back into their
// merged texts; a text left with nothing of the clerk's goes from the
// write (its position is added to `cikacak`).
void SorulanParcalariGeriKoy(const PlanKaydi& k, const SorulanParcalar& sorulan, Yazilacaklar& y,
                             QList<int>& cikacak);

// ---- fields that are one fact (Gruplar.cpp) ----

// The group (AlanGrubu) of each of the record's fields, -1 for none.
QList<int> GrupSiralari(const PlanKaydi& k);
// The group of field `j` (its first field), compared as one against the
// stored `simdiler`: its fields to `y`, a group another copy changed too to
// `cakisan` and `sorulan`. `birlesir`: the fields go onto another row.
void GrubuKarsilastir(const KarsilastirilanKayit& r, const QList<db::Value>& simdiler, const QList<int>& grubu, int j,
                      bool birlesir, bool ekleGibi, Yazilacaklar& y, SorulanGruplar& sorulan,
                      QList<Cakisma>& cakisan);

// ---- the fields of an edit or of a record made (Alanlar.cpp) ----

// Every field of the record against the row as compared (`s`): what is
// left to write, and what another copy changed too. `birlesir`: the
// fields go onto another row (a move onto one that stays).
void AlanlariKarsilastir(const KarsilastirilanKayit& r, const KarsilastirilanSatir& s, bool birlesir, bool ekleGibi,
                         Yazilacaklar& y, SorulanGruplar& gruplar, QList<Cakisma>& cakisan);
// The record's fields another copy changed too, to the questions; its
// parts asked about to `parcalar`.
void Sorulacaklara(Karsilastirma& c, const KarsilastirilanKayit& r, QList<Cakisma>& cakisan, SorulanParcalar& parcalar);

// ---- an edit (Duzenleme.cpp) ----

// The rows of the plan's edits that stay at their keys, read before they
// are compared: those of one table and one set of fields in one statement,
// by the identities they were loaded from. A row found there still at its
// key is the one a read by the key finds; the rest (gone, made again,
// moved, or a key not told the same for certain) are left to be read one by
// one as before. `isaretler` are set as the comparison sets them.
void OnceOku(Karsilastirma& c, const QList<PlanKaydi>& kayitlar, QList<YuklenenDegerler::Isaret>& isaretler,
             QList<KayitDurumu>& durumlar);

// The edited record's row, read into `s` (and whole into `butun`, for a
// row that moves); Gitmis when it is gone (or made again: another record)
// and the policy stops, Yaz otherwise (a row passed over sets `atlandi`).
Karar DuzenlenenSatir(Karsilastirma& c, const KarsilastirilanKayit& r, KarsilastirilanSatir& s,
                      QHash<QString, db::Value>* butun, bool& atlandi);
// Writes an edit that stays at its key; false when its row changed since
// it was compared.
bool DuzenlemeyiYaz(Yazim& w, int i, const PlanKaydi& k, const KarsilastirilanSatir& s, const Yazilacaklar& y);
// The row's values as compared (`simdiler`), and the clerk's fields as
// written; `ayniKalan`: fields (bit j: k.alanlar[j]) `satir` holds as
// compared already, left alone.
void GuncelDegerleriKoy(const PlanKaydi& k, const QList<db::Value>& simdiler, const Yazilacaklar& y,
                        QHash<QString, db::Value>& satir, quint64 ayniKalan);
// The row of a written record whose key was not loaded, from what was
// read to compare it (`t`: the row it moved onto, if any).
QHash<QString, db::Value> Hatirlanacak(const PlanKaydi& k, const TasimaDurumu& t, const KarsilastirilanSatir& s,
                                       const Yazilacaklar& y);

// ---- a record the clerk makes (Ekleme.cpp) ----

// The row of its key, read into `s`: a row another record of the plan
// moves off is taken as not there.
void EklenecekSatir(Karsilastirma& c, const KarsilastirilanKayit& r, KarsilastirilanSatir& s);
// A key another copy stored meanwhile with other values: Eklenmis when
// the policy stops, the record passed over (`atlandi`, nothing left in
// `y`) when it skips, Yaz otherwise.
Karar EklenmisMi(Karsilastirma& c, const KarsilastirilanKayit& r, const KarsilastirilanSatir& s,
                 const QList<Cakisma>& cakisan, Yazilacaklar& y, bool& atlandi);
// Adds the record's row; false when its key was stored since the comparison.
bool EklemeyiYaz(Yazim& w, int i, const PlanKaydi& k, const Yazilacaklar& y);

// ---- a deletion (Silme.cpp) ----

// The row to delete, read into `s` and kept whole in `sil`; a row another
// copy changed since the load is asked about.
Karar SilmeyiKarsilastir(Karsilastirma& c, const KarsilastirilanKayit& r, KarsilastirilanSatir& s,
                         SilinecekSatir& sil);
// Deletes the row while it is as compared; false when it changed since.
bool SilmeyiYaz(Yazim& w, int i, const PlanKaydi& k, const KarsilastirilanSatir& s, const SilinecekSatir& sil);

// ---- a move, and a move onto a row that stays (Tasima.cpp) ----

// The key it moves to (the row moved, read whole into `t` by
// DuzenlenenSatir): free, or held by a row that stays (the policy says
// whether the save stops, the record is passed over, or that row takes the
// clerk's fields, asked about as a record made: `ekleGibi`). The fields as
// compared (`s.degerler`) are then those of the row they go to.
Karar TasimayiKarsilastir(Karsilastirma& c, const KarsilastirilanKayit& r, KarsilastirilanSatir& s, TasimaDurumu& t,
                          bool& atlandi, bool& ekleGibi);
// Takes the row of `kimlik` off its key (first, so records trading keys
// find theirs free); false when it changed since the comparison.
bool TasinaniKaldir(Yazim& w, int i, const PlanKaydi& k, qint64 kimlik, const TasimaDurumu& t);
// Writes the row at its new key (after the other records), or the clerk's
// fields to the row it moves onto.
bool TasinaniYaz(Yazim& w, int i, const PlanKaydi& k, const TasimaDurumu& t, const Yazilacaklar& y,
                 const QHash<QString, db::Value>& kaldirilan);

// ---- the conditions (Kosullar.cpp) ----

// The first condition that no longer holds as the rows now stand; -1: all hold.
int BozulanKosul(db::Database& v, const QList<PlanKosulu>& kosullar);

}  // namespace core::plan
