/*
 * Remembers the keys a list was loaded with and, on saving, deletes the remembered ones no longer
 * shown, then writes each shown row. Callers fill the set through ekle before kaydet. Keys are
 * matched by position, so each must list its values in the order of anahtarKolonlari_. kaydet
 * leaves the set as it was: a row it inserts is not remembered until ekle gets its key.
 */
#include "core/YuklenenAnahtarlar.h"

#include "platform/db/Database.h"
#include "platform/text/TurkishText.h"

#include <algorithm>

namespace core {

namespace {

// Null matches only null, and numbers are compared as doubles, so an integer 5 matches a real 5.0.
bool AyniDeger(const db::Value& a, const db::Value& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.isText() && b.isText()) {
        // The same text, as a list's keys mostly are, equals itself under
        // the collation too, without weighing it letter by letter.
        const QString x = a.asString();
        const QString y = b.asString();
        return x == y || text::turkishEquals(x, y);
    }
    if (a.isNumber() && b.isNumber())
        return a.asDouble() == b.asDouble();
    return a == b;
}

QString Kosul(const QStringList& kolonlar)
{
    QStringList parcalar;
    for (const QString& k : kolonlar)
        parcalar << QStringLiteral("[%1]=?").arg(k);
    return parcalar.join(QStringLiteral(" AND "));
}

}  // namespace

bool AyniAnahtar(const db::Params& a, const db::Params& b)
{
    // The size test must come first: std::equal with three iterators reads as many values from b
    // as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), AyniDeger);
}

YuklenenAnahtarlar::YuklenenAnahtarlar(QString tablo, QStringList anahtarKolonlari)
    : tablo_(std::move(tablo)), anahtarKolonlari_(std::move(anahtarKolonlari))
{
}

void YuklenenAnahtarlar::ekle(const db::Params& anahtar)
{
    if (!iceriyor(anahtar))
        anahtarlar_.append(anahtar);
}

bool YuklenenAnahtarlar::iceriyor(const db::Params& anahtar) const
{
    return std::any_of(anahtarlar_.begin(), anahtarlar_.end(),
                       [&](const db::Params& k) { return AyniAnahtar(k, anahtar); });
}

void YuklenenAnahtarlar::kaydet(db::Database& v, const QStringList& degerKolonlari,
                                const QList<KayitSatiri>& gosterilen) const
{
    db::Transaction tx(v);
    const QString sil = QStringLiteral("DELETE FROM [%1] WHERE %2").arg(tablo_, Kosul(anahtarKolonlari_));
    // Loaded 1, 2, 3 and shown 1, 3, 4: 2 is deleted, 1 and 3 are updated and 4 is inserted. A
    // stored key 5 that was neither loaded nor shown stays untouched.
    for (const db::Params& k : anahtarlar_) {
        const bool gosteriliyor = std::any_of(gosterilen.begin(), gosterilen.end(),
                                              [&](const KayitSatiri& s) { return AyniAnahtar(s.anahtar, k); });
        if (!gosteriliyor)
            v.execute(sil, k, db::FailOnError);
    }
    for (const KayitSatiri& s : gosterilen)
        AnahtarlaYaz(v, tablo_, anahtarKolonlari_, degerKolonlari, s);
    tx.commit();
}

// Tries the UPDATE first and inserts only when no row matched. It opens no transaction itself, so
// a caller writing several rows as one brings its own, as kaydet does.
void AnahtarlaYaz(db::Database& v, const QString& tablo, const QStringList& anahtarKolonlari,
                  const QStringList& degerKolonlari, const KayitSatiri& satir)
{
    qint64 n = 0;
    if (!degerKolonlari.isEmpty()) {
        QStringList atamalar;
        for (const QString& k : degerKolonlari)
            atamalar << QStringLiteral("[%1]=?").arg(k);
        db::Params p = satir.degerler;
        // Parameters follow the question marks: for key 7 and value "x" the UPDATE binds "x", 7
        // and the INSERT below 7, "x".
        p.insert(p.end(), satir.anahtar.begin(), satir.anahtar.end());
        n = v.execute(QStringLiteral("UPDATE [%1] SET %2 WHERE %3")
                          .arg(tablo, atamalar.join(u','), Kosul(anahtarKolonlari)),
                      p, db::FailOnError);
    } else {
        // With no value columns the SET list would be empty, so the row is only counted.
        n = v.scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE %2").arg(tablo, Kosul(anahtarKolonlari)),
                     satir.anahtar)
                .asInt();
    }
    if (n > 0)
        return;
    QStringList kolonlar;
    for (const QString& k : anahtarKolonlari + degerKolonlari)
        kolonlar << QStringLiteral("[%1]").arg(k);
    db::Params p = satir.anahtar;
    p.insert(p.end(), satir.degerler.begin(), satir.degerler.end());
    v.execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                  .arg(tablo, kolonlar.join(u','), QStringList(kolonlar.size(), QStringLiteral("?")).join(u',')),
              p, db::FailOnError);
}

}  // namespace core
