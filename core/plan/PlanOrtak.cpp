#include "core/plan/PlanParcalari.h"

#include "platform/db/Database.h"

#include <algorithm>

namespace core::plan {

QString SutunListesi(const QList<YazilacakAlan>& alanlar)
{
    QString s;
    for (const YazilacakAlan& a : alanlar) {
        if (!s.isEmpty())
            s += u',';
        s += u'[';
        s += a.sutun;
        s += u']';
    }
    return s;
}

// A record that moves to another key.
bool Tasinir(const PlanKaydi& k)
{
    return k.islem == PlanKaydi::Duzenle && !k.yeniAnahtar.empty()
        && YuklenenDegerler::imza(k.yeniAnahtar) != YuklenenDegerler::imza(k.anahtar);
}

// Whether a stored row still holds every value of `beklenen` (lower-case
// column → value).
bool Ayni(const QHash<QString, db::Value>& satir, const QHash<QString, db::Value>& beklenen)
{
    for (auto c = beklenen.cbegin(); c != beklenen.cend(); ++c) {
        const auto s = satir.constFind(c.key());
        if (s == satir.constEnd() || !AyniKayitliDeger(*s, *c))
            return false;
    }
    return true;
}

QString Gorunen(const PlanKaydi& k, const YazilacakAlan& a, const db::Value& d)
{
    if (k.gorunum)
        return k.gorunum(a.sutun, d);
    if (d.kind() == db::Value::Kind::Bool)
        return d.asBool() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
    return d.asString().trimmed();
}

bool Karsilastirma::bosalir(const PlanKaydi& k, const db::Params& anahtar) const
{
    return !bosalan.isEmpty() && bosalan.contains(k.yuklenen->tablo() + u'\x1e' + YuklenenDegerler::imza(anahtar));
}

const QString* Metinler::bul(QChar tur, const YuklenenDegerler& y, const QList<YazilacakAlan>& alanlar)
{
    for (size_t i = 0; i < kaliplar_.size(); ++i) {
        if (!ayni(kaliplar_[i], tur, y, alanlar))
            continue;
        if (i > 0)      // the one found first next time
            std::swap(kaliplar_[i], kaliplar_[0]);
        return &kaliplar_[0].metin;
    }
    return nullptr;
}

const QString& Metinler::sakla(QChar tur, const YuklenenDegerler& y, const QList<YazilacakAlan>& alanlar,
                               QString metin)
{
    Kalip yeni{tur, &y, {}, std::move(metin)};
    yeni.sutunlar.reserve(alanlar.size());
    for (const YazilacakAlan& a : alanlar)
        yeni.sutunlar << a.sutun;   // kept: their addresses stay theirs
    if (kaliplar_.size() >= kEnFazla)
        kaliplar_.pop_back();
    kaliplar_.insert(kaliplar_.begin(), std::move(yeni));
    return kaliplar_[0].metin;
}

bool Metinler::ayni(const Kalip& k, QChar tur, const YuklenenDegerler& y, const QList<YazilacakAlan>& alanlar)
{
    if (k.tur != tur || k.y != &y || k.sutunlar.size() != alanlar.size())
        return false;
    for (qsizetype i = 0; i < alanlar.size(); ++i) {
        const QString& a = alanlar.at(i).sutun;
        const QString& b = k.sutunlar.at(i);
        if (a.size() != b.size() || (a.constData() != b.constData() && a != b))
            return false;
    }
    return true;
}

// The stored row of a key, every column (lower-case names), and its
// identity; false when there is none.
bool TumSatir(db::Database& v, const YuklenenDegerler& y, const db::Params& anahtar, QHash<QString, db::Value>& satir,
              qint64& kimlik)
{
    db::Recordset rs = v.query(y.satirSorgusu(), anahtar);
    satir.clear();
    kimlik = 0;
    if (rs.eof())
        return false;
    kimlik = rs.fields(0).value().asInt();
    satir = KucukAdlaSatir(rs, 1);
    return true;
}

// The stored values of a record's fields, in their order, and the row's
// identity, read by its key; false when the key holds no row.
bool AlanlariOku(db::Database& v, Metinler& m, const YuklenenDegerler& y, const db::Params& anahtar,
                 const QList<YazilacakAlan>& alanlar, QList<db::Value>& degerler, qint64& kimlik)
{
    const QString& metin = m.metin(u'k', y, alanlar, [&](const QString& sutunlar) {
        return QStringLiteral("SELECT rowid%1%2 FROM [%3] WHERE %4")
            .arg(sutunlar.isEmpty() ? QString() : QStringLiteral(","), sutunlar, y.tablo(), y.anahtarKosulu());
    });
    db::Recordset rs = v.query(metin, anahtar);
    degerler.clear();
    kimlik = 0;
    if (rs.eof())
        return false;
    kimlik = rs.fields(0).asInt();  // straight from the row, not kept as a value first
    const int sayi = int(alanlar.size());
    degerler.reserve(sayi);
    for (int c = 1; c <= sayi; ++c)
        degerler.append(rs.fields(c).value());
    return true;
}

// The stored row of an identity, every column; false when it is gone.
bool KimlikliSatir(db::Database& v, const YuklenenDegerler& y, qint64 kimlik, QHash<QString, db::Value>& satir)
{
    db::Recordset rs = v.query(QStringLiteral("SELECT * FROM [%1] WHERE rowid=?").arg(y.tablo()), {db::Value(kimlik)});
    satir.clear();
    if (rs.eof())
        return false;
    satir = KucukAdlaSatir(rs);
    return true;
}

// Under the write lock, when the file changed since the comparison: whether
// the row of `kimlik` is still at `anahtar` and holds, in each field the
// save writes, the value it held when compared.
bool HalaKarsilastirildigiGibi(db::Database& v, Metinler& m, const YuklenenDegerler& y, qint64 kimlik,
                               const db::Params& anahtar, const QList<YazilacakAlan>& yazilacak,
                               const QList<db::Value>& beklenen)
{
    const QString& metin = m.metin(u'd', y, yazilacak, [&](const QString& sutunlar) {
        return QStringLiteral("SELECT rowid%1%2 FROM [%3] WHERE rowid=? AND %4")
            .arg(sutunlar.isEmpty() ? QString() : QStringLiteral(","), sutunlar, y.tablo(), y.anahtarKosulu());
    });
    db::Params p;
    p.reserve(anahtar.size() + 1);
    p.push_back(db::Value(kimlik));
    p.insert(p.end(), anahtar.begin(), anahtar.end());
    db::Recordset rs = v.query(metin, p);
    if (rs.eof())
        return false;
    for (int a = 0; a < yazilacak.size(); ++a)
        if (!AyniKayitliDeger(rs.fields(a + 1).value(), beklenen.at(a)))
            return false;
    return true;
}

bool HalaYerinde(db::Database& v, Metinler& m, const PlanKaydi& k, qint64 kimlik)
{
    return HalaKarsilastirildigiGibi(v, m, *k.yuklenen, kimlik, k.anahtar, {}, {});
}

// Writes the fields to the row of `kimlik`.
void KimlikleGuncelle(db::Database& v, Metinler& m, const YuklenenDegerler& y, qint64 kimlik,
                      const QList<YazilacakAlan>& yazilacak)
{
    const QString& metin = m.metin(u'u', y, yazilacak, [&](const QString&) {
        QString atamalar;
        for (const YazilacakAlan& alan : yazilacak) {
            if (!atamalar.isEmpty())
                atamalar += u',';
            atamalar += u'[' + alan.sutun + QLatin1String("]=?");
        }
        return QStringLiteral("UPDATE [%1] SET %2 WHERE rowid=?").arg(y.tablo(), atamalar);
    });
    db::Params degerler;
    degerler.reserve(size_t(yazilacak.size()) + 1);
    for (const YazilacakAlan& alan : yazilacak)
        degerler.push_back(alan.deger);
    degerler.push_back(db::Value(kimlik));
    v.execute(metin, degerler, db::FailOnError);
}

void KimlikleSil(db::Database& v, const YuklenenDegerler& y, qint64 kimlik)
{
    v.execute(QStringLiteral("DELETE FROM [%1] WHERE rowid=?").arg(y.tablo()), {db::Value(kimlik)}, db::FailOnError);
}

// Adds a row of the columns (lower-case name → value); answers its identity.
qint64 SatirEkle(db::Database& v, const YuklenenDegerler& y, const QList<std::pair<QString, db::Value>>& sutunlar)
{
    // "INSERT INTO [t] ([k],[a],...) VALUES (?,?,...)", made in one text: a
    // new student's row has some seventy fields.
    QString adlar;
    db::Params degerler;
    degerler.reserve(size_t(sutunlar.size()));
    for (const auto& [sutun, deger] : sutunlar) {
        if (!adlar.isEmpty())
            adlar += u',';
        adlar += u'[';
        adlar += sutun;
        adlar += u']';
        degerler.push_back(deger);
    }
    QString yerler(std::max<qsizetype>(qsizetype(degerler.size()) * 2 - 1, 0), u',');
    for (qsizetype i = 0; i < yerler.size(); i += 2)
        yerler[i] = u'?';
    v.execute(QStringLiteral("INSERT INTO [") + y.tablo() + QStringLiteral("] (") + adlar + QStringLiteral(") VALUES (")
                  + yerler + u')',
              degerler, db::FailOnError);
    return v.lastInsertId();
}

// Whether a key holds a row.
bool AnahtarDolu(db::Database& v, Metinler& m, const YuklenenDegerler& y, const db::Params& anahtar)
{
    QList<db::Value> bos;
    qint64 kimlik = 0;
    return AlanlariOku(v, m, y, anahtar, {}, bos, kimlik);
}


}  // namespace core::plan
