#pragma once
// The values of the records a screen loaded, kept until it saves them back:
// what every "load, edit, save" screen compares against, so that it writes
// only what the clerk changed and never a loaded value over one another copy
// of the program stored since.
//
// The screen remembers each record's stored values when it loads (or
// re-reads) it. The save hands them to core::KayitPlani, which compares the
// clerk's values with them and with what is stored now, asks about a field
// another copy changed too with no transaction open ("Hayır" preselected:
// the stored value stays), writes the clerk's changes in one short
// transaction and remembers what it wrote.
//
//   core::YuklenenDegerler yuklenen(u"Okul", {u"Okul_No"});
//   yuklenen.oku(v, {7});                                 // at the load
//   ...
//   core::KayitPlani plan;                                // at the save
//   plan.ekle({&yuklenen, {7}, {{u"Okul_Adi", ad, u"Okul Adı"}, ...}, core::PlanKaydi::Duzenle, {},
//              u"7 numaralı okul"});
//   const core::KayitSonucu s = plan.kaydet(v, common::SoruKutusu(this));

#include "platform/db/Value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace db { class Database; class Recordset; }

namespace core {

// A field the save is about to write: its column, the value, and the
// field's name as the screen labels it (empty: the column's name).
struct YazilacakAlan {
    QString sutun;
    db::Value deger;
    QString ad;
};

// How the screen shows a value of a column, for the question; empty: the
// value's own text (a date as dd.MM.yyyy, a blank text as "(boş)").
using DegerGorunumu = std::function<QString(const QString& sutun, const db::Value& deger)>;

// One field another copy changed since the load.
struct DegisenAlan {
    QString ad;
    QString kayitli;    // as stored now
    QString ekrandaki;  // as the screen would write it ("(silinecek)" for a deletion)
    bool silinecek = false;     // the field of a record the clerk deletes
};

// The text of the question (the screen's box, common::SoruKutusu, asks it):
// in delete words when it is about records the clerk deletes ("Evet" deletes
// them), in edit words otherwise.
QString DegisenAlanlarSorusu(const QList<DegisenAlan>& alanlar);

// Whether a stored value is still the loaded one: Null only equals Null,
// numbers and dates by value, texts exactly (a change of letter case or of
// blanks is a change someone made).
bool AyniKayitliDeger(const db::Value& a, const db::Value& b);
// Whether a screen's value is the loaded one as a box shows it: the same,
// both blank (Null and "" look alike in a box), or texts that differ only
// in blanks at their ends (a box shows neither).
bool AyniGorunen(const db::Value& a, const db::Value& b);

// The key of a loaded value for a column's name: the name lower-cased as
// QString::toLower does it. The program's column names are ASCII: those
// are lowered without Qt's case tables, and a name lower-case already is
// handed back as it is, not copied.
QString KucukAd(const QString& ad);

// The lower-cased names of a recordset's columns: the keys of loaded
// values. A re-read of the same query (the same result shape) finds them
// made already, instead of lower-casing every name at every read.
const QStringList& KucukKolonAdlari(const db::Recordset& rs);
// The current row of `rs`: lower-cased column name → value, from column
// `ilk` on (a row read with its identity first leaves that out).
QHash<QString, db::Value> KucukAdlaSatir(const db::Recordset& rs, int ilk = 0);

class YuklenenDegerler {
    struct Kayit;

public:
    YuklenenDegerler(QString tablo, QStringList anahtarKolonlari);

    // Reads the stored row of `anahtar` and remembers its values; a key
    // without a row is forgotten. False when the row is not there.
    bool oku(db::Database& v, const db::Params& anahtar);
    // Remembers values read by the screen itself (column → value) with the
    // identity of the row they came from (`kimlik`, its rowid), or the
    // current row of the recordset it read them from. A recordset whose
    // first column is named "kimlik_" (KimlikSutunu: the row's rowid, read
    // with the row) gives the identity; its other columns are the values.
    void hatirla(const db::Params& anahtar, const QHash<QString, db::Value>& degerler, qint64 kimlik = 0);
    void hatirla(const db::Params& anahtar, const db::Recordset& rs);
    // The first column of a screen's query that reads its rows with their
    // identity: "[t].rowid AS kimlik_" for the table (or alias) `t`.
    static QString KimlikSutunu(const QString& tablo);
    // The same for values whose names are lower-case already (a row read
    // by KucukAdlaSatir), without looking at each name again. `kimlik`: the
    // stored row's identity (its rowid), when known.
    void kucukAdlarlaHatirla(const db::Params& anahtar, QHash<QString, db::Value> degerler, qint64 kimlik = 0);
    // The identity of the stored row the values of `anahtar` were read from
    // (0: not known, as for values a screen read itself). A record deleted
    // and made again under the same key is another row: a save finds it by
    // its key, and tells it from the loaded one by this.
    qint64 kimlik(const db::Params& anahtar) const
    {
        const Kayit* k = bul(anahtar);
        return k ? k->kimlik : 0;
    }
    // Remembers the identity of the row a loaded key names now (read with
    // the key, in the load's transaction).
    void kimligiOku(db::Database& v, const db::Params& anahtar);
    void unut(const db::Params& anahtar);
    void temizle()
    {
        kayitlar_.clear();
        ++surum_;
    }
    bool iceriyor(const db::Params& anahtar) const { return bul(anahtar) != nullptr; }
    // The loaded values of `anahtar` (lower-case column → value); nullptr
    // when the key was not loaded.
    const QHash<QString, db::Value>* degerler(const db::Params& anahtar) const
    {
        const Kayit* k = bul(anahtar);
        return k ? &k->degerler : nullptr;
    }
    // The same, and the identity of the row they were read from (0 when
    // not known), found at once.
    const QHash<QString, db::Value>* degerler(const db::Params& anahtar, qint64& kimlik) const
    {
        const Kayit* k = bul(anahtar);
        kimlik = k ? k->kimlik : 0;
        return k ? &k->degerler : nullptr;
    }
    // The loaded values of `anahtar` to be brought up to date where they
    // are (a save that wrote the row), with the identity of the row now;
    // nullptr when the key was not loaded.
    QHash<QString, db::Value>* guncellenecek(const db::Params& anahtar, qint64 kimlik)
    {
        Kayit* k = const_cast<Kayit*>(bul(anahtar));
        if (!k) return nullptr;
        k->kimlik = kimlik;
        return &k->degerler;
    }

    // A loaded record found once, found again at once by what its search
    // left (a save looks at each record of a list at several steps, and
    // a list of a thousand rows would search a thousand times at each).
    // It names the record while no record is remembered anew or forgotten
    // since; after that, and for a key not loaded, the calls taking it
    // search as the others do.
    class Isaret {
    public:
        Isaret() = default;

    private:
        friend class YuklenenDegerler;
        Isaret(const Kayit* kayit, quint64 surum) : kayit_(kayit), surum_(surum) {}
        const Kayit* kayit_ = nullptr;
        quint64 surum_ = 0;
    };
    Isaret isaret(const db::Params& anahtar) const { return Isaret(bul(anahtar), surum_); }
    // degerler(anahtar, kimlik) and guncellenecek(anahtar, kimlik), found
    // by `isaret` while it names the record of `anahtar`; `isaret` then
    // names the record found.
    const QHash<QString, db::Value>* degerler(Isaret& isaret, const db::Params& anahtar, qint64& kimlik) const
    {
        const Kayit* k = isaretle(isaret, anahtar);
        kimlik = k ? k->kimlik : 0;
        return k ? &k->degerler : nullptr;
    }
    QHash<QString, db::Value>* guncellenecek(Isaret& isaret, const db::Params& anahtar, qint64 kimlik)
    {
        Kayit* k = const_cast<Kayit*>(isaretle(isaret, anahtar));
        if (!k) return nullptr;
        k->kimlik = kimlik;
        return &k->degerler;
    }
    // The values `isaret` names, trusted to be those of the key meant (it
    // was set for that key, and the key was not changed since): nullptr
    // when it names none, or records were remembered or forgotten since.
    const QHash<QString, db::Value>* degerler(const Isaret& isaret, qint64& kimlik) const
    {
        const bool gecerli = isaret.kayit_ && isaret.surum_ == surum_;
        kimlik = gecerli ? isaret.kayit_->kimlik : 0;
        return gecerli ? &isaret.kayit_->degerler : nullptr;
    }
    // The same for an `isaret` the call above (or degerler) just set for
    // the key meant, with no record remembered or forgotten since: not
    // even the key is compared again. nullptr when it names none.
    QHash<QString, db::Value>* guncellenecek(const Isaret& isaret, qint64 kimlik)
    {
        if (!isaret.kayit_ || isaret.surum_ != surum_) return nullptr;
        Kayit* k = const_cast<Kayit*>(isaret.kayit_);
        k->kimlik = kimlik;
        return &k->degerler;
    }
    const QString& tablo() const { return tablo_; }
    // Keys that name the same row share a signature (texts upper-cased the
    // Turkish way, numbers and dates by value).
    static QString imza(const db::Params& anahtar);
    const QStringList& anahtarKolonlari() const { return anahtarKolonlari_; }
    // "[k1]=? AND [k2]=?": a key's row as a condition; and the text that
    // reads the whole stored row of a key, its identity first.
    const QString& anahtarKosulu() const { return anahtarKosulu_; }
    const QString& satirSorgusu() const { return satirSorgusu_; }

    // Takes out of `yazilacak` the fields the user left as loaded (a save
    // writes back what the user changed); nothing for a key not loaded.
    void degismeyenleriCikar(const db::Params& anahtar, QList<YazilacakAlan>& yazilacak) const;

private:
    struct Kayit {
        db::Params anahtar;
        QHash<QString, db::Value> degerler;   // lower-case column → value
        qint64 kimlik = 0;                    // rowid of the row read; 0 unknown
    };
    // Records are found by their key's signature in constant time, and told
    // apart by AyniAnahtar within it.
    const Kayit* bul(const db::Params& anahtar) const;
    const Kayit* isaretle(Isaret& isaret, const db::Params& anahtar) const;
    QString tablo_;
    QStringList anahtarKolonlari_;
    QString anahtarKosulu_;
    QString satirSorgusu_;
    QHash<QString, QList<Kayit>> kayitlar_;
    // Counts the records remembered anew and forgotten: an Isaret of
    // another count may name a record moved or gone.
    quint64 surum_ = 1;
};

}  // namespace core
