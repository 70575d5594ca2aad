/*
 * Turns a new year's settings row into a JSON note and later writes that note back into
 * SabitBilgiler. YilAktarimNotu encodes each column with degerYaz; YilAktarimNotunuUygula has
 * YilAktarimNotuGecerli check the note, then decodes it with degerOku and replaces the row. The
 * letters under "t" are the contract between the two helpers, so a kind added to one needs its
 * branch in the other.
 */
#include "core/YilAktarimKaydi.h"

#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/PathResolver.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace core {

namespace {

const QString kTur = QStringLiteral("yilAktarimi");

// The integer travels as text because a JSON number read as a double is exact only up to 2^53:
// 9007199254740993 would come back as 9007199254740992. A kind without its own case is stored as
// "n" with no value and reads back as a default db::Value.
QJsonObject degerYaz(const QString& kolon, const db::Value& v)
{
    QJsonObject o{{"a", kolon}};
    switch (v.kind()) {
    case db::Value::Kind::Int: o.insert("t", "i"); o.insert("v", QString::number(v.asInt())); break;
    case db::Value::Kind::Real: o.insert("t", "r"); o.insert("v", v.asDouble()); break;
    case db::Value::Kind::Text: o.insert("t", "s"); o.insert("v", v.asString()); break;
    case db::Value::Kind::Date: o.insert("t", "d"); o.insert("v", v.dateSerial()); break;
    case db::Value::Kind::Bool: o.insert("t", "b"); o.insert("v", v.asBool()); break;
    default: o.insert("t", "n"); break;
    }
    return o;
}

db::Value degerOku(const QJsonObject& o)
{
    const QString t = o.value("t").toString();
    const QJsonValue v = o.value("v");
    if (t == u"i") return db::Value(v.toString().toLongLong());
    if (t == u"r") return db::Value(v.toDouble());
    if (t == u"s") return db::Value(v.toString());
    if (t == u"d") return db::Value::fromDateSerial(v.toDouble());
    if (t == u"b") return db::Value(v.toBool());
    return db::Value();
}

// A column name goes into the statement: only plain names.
bool duzAd(const QString& kolon)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,63}$"));
    return re.match(kolon).hasMatch();
}

}  // namespace

QJsonObject YilAktarimNotu(const QString& ogretimYili, const QList<std::pair<QString, db::Value>>& sabitSatiri)
{
    QJsonArray satir;
    for (const auto& [kolon, deger] : sabitSatiri) satir.append(degerYaz(kolon, deger));
    return {{"tur", kTur}, {"yil", ogretimYili}, {"satir", satir}};
}

bool YilAktarimNotuGecerli(const QJsonObject& not_)
{
    if (not_.value("tur").toString() != kTur || !OgretimYiliGecerlimi(not_.value("yil").toString())) return false;
    const QJsonArray satir = not_.value("satir").toArray();
    // An empty row would let the later DELETE run and leave a row holding nothing but its year.
    if (satir.isEmpty()) return false;
    for (const QJsonValue& v : satir)
        if (!v.isObject() || !duzAd(v.toObject().value("a").toString())) return false;
    return true;
}

QString YilAktarimNotunuUygula(const QJsonObject& not_)
{
    if (!YilAktarimNotuGecerli(not_)) return QStringLiteral("yıl aktarımının kaydı okunamadı");
    const QString yil = not_.value("yil").toString();
    QStringList kolonlar, yerler;
    // The year is bound first, matching the leading Sb_Yil of the INSERT. A note with Sb_Yil, X
    // and Y gives (Sb_Yil, X, Y) VALUES (?, ?, ?).
    db::Params degerler{db::Value(yil)};
    for (const QJsonValue& v : not_.value("satir").toArray()) {
        const QJsonObject k = v.toObject();
        const QString kolon = k.value("a").toString();
        // Already bound above; taking it again would name the column twice in the INSERT.
        if (kolon.compare(QLatin1String("Sb_Yil"), Qt::CaseInsensitive) == 0) continue;
        kolonlar << QStringLiteral(", ") + kolon;
        yerler << QStringLiteral(", ?");
        degerler.push_back(degerOku(k));
    }
    // Failures derived from std::exception become the returned reason; a db::Error adds its
    // description.
    try {
        db::Database a = SabitVeritabaniAc();
        db::Transaction tx(a);
        a.execute(QStringLiteral("DELETE FROM SabitBilgiler WHERE Sb_Yil=?"), {yil}, db::FailOnError);
        a.execute(QStringLiteral("INSERT INTO SabitBilgiler (Sb_Yil%1) VALUES (?%2)").arg(kolonlar.join(QString()), yerler.join(QString())),
                  degerler, db::FailOnError);
        tx.commit();
        return {};
    } catch (const db::Error& e) {
        return QStringLiteral("%1 yılının sabit bilgileri Startup.mdb dosyasına yazılamadı: %2").arg(yil, e.description());
    } catch (const std::exception&) {
        return QStringLiteral("%1 yılının sabit bilgileri Startup.mdb dosyasına yazılamadı").arg(yil);
    }
}

QString EskiYilAktarimKaydiYolu(const QString& ogretimYili)
{
    // The year becomes part of a folder path, so it is checked before YilKlasoru gets it.
    if (!OgretimYiliGecerlimi(ogretimYili)) return {};
    return sys::resolvePath(YilKlasoru(ogretimYili)) + QStringLiteral("/YilAktarimi.kayit");
}

}  // namespace core
