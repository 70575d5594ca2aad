#pragma once
// The keys of the rows a screen read from one table, kept until the screen
// saves its list back: the one shape of every "delete then insert" save.
//
// A save through it deletes only the rows the screen read and no longer
// shows, and writes every row it shows over the stored row of the same key
// (or adds it). A row another program stored after the screen read the
// table was never read, so no save of this screen deletes it.
//
//   core::YuklenenAnahtarlar okunan(u"BOLUMLER", {u"LNGOKULNO", u"LNGBOLUMSIRA"});
//   okunan.ekle({okulNo, no});                       // per row read
//   okunan.kaydet(yil, {u"TXTBOLUMACIKLAMA"}, gosterilenSatirlar);

#include "platform/db/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace db { class Database; }

namespace core {

// One row as the screen shows it: the values of the key columns and of the
// other columns written, each in the order of its column list.
struct KayitSatiri {
    db::Params anahtar;
    db::Params degerler;
};

// Whether two keys name the same row as the database sees it: texts as the
// tables compare them (Turkish letter case and trailing blanks ignored),
// numbers by value, Null only equal to Null.
bool AyniAnahtar(const db::Params& a, const db::Params& b);

class YuklenenAnahtarlar {
public:
    YuklenenAnahtarlar(QString tablo, QStringList anahtarKolonlari);

    void ekle(const db::Params& anahtar);
    bool iceriyor(const db::Params& anahtar) const;
    const QList<db::Params>& anahtarlar() const { return anahtarlar_; }

    // In one transaction (a savepoint inside the caller's): the keys read and
    // not among `gosterilen` are deleted, then each shown row updates the row
    // of its key or is inserted. Other rows of the table are not touched.
    void kaydet(db::Database& v, const QStringList& degerKolonlari, const QList<KayitSatiri>& gosterilen) const;

private:
    QString tablo_;
    QStringList anahtarKolonlari_;
    QList<db::Params> anahtarlar_;
};

// Writes one row by its key: the stored row of the key gets the values, or
// the row is added when the key has none. Columns not named keep their values.
void AnahtarlaYaz(db::Database& v, const QString& tablo, const QStringList& anahtarKolonlari,
                  const QStringList& degerKolonlari, const KayitSatiri& satir);

}  // namespace core
