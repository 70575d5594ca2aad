#include "core/YilAktarimKaydi.h"

#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/SysError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace core {

namespace {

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

[[noreturn]] void kayitBozuk(const QString& yol)
{
    throw sys::SysError(sys::SysError::PathFileAccess,
                        QStringLiteral("Yarım kalmış yıl aktarımının kaydı (%1) okunamadı.")
                            .arg(QDir::toNativeSeparators(yol)));
}

bool diskeYaz(const QString& yol)
{
    const int fd = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool tamam = ::fsync(fd) == 0;
    ::close(fd);
    return tamam;
}

}  // namespace

QString YilAktarimKaydiYolu(const QString& ogretimYili)
{
    if (!OgretimYiliGecerlimi(ogretimYili)) return {};
    // The folder in whatever letter case it has on the disk; the record
    // itself is always written under this one spelling.
    return sys::resolvePath(YilKlasoru(ogretimYili)) + QStringLiteral("/YilAktarimi.kayit");
}

bool YilAktarimKaydiYaz(const YilAktarimKaydi& kayit)
{
    const QString yol = YilAktarimKaydiYolu(kayit.yil);
    if (yol.isEmpty() || !diskeYaz(kayit.gecici)) return false;
    QJsonArray satir;
    for (const auto& [kolon, deger] : kayit.sabitSatiri) satir.append(degerYaz(kolon, deger));
    const QJsonObject o{{"yil", kayit.yil}, {"gecici", QFileInfo(kayit.gecici).fileName()}, {"satir", satir}};
    return sys::writeOwnerOnlyFile(yol, QJsonDocument(o).toJson()).isEmpty();
}

bool YilAktariminiBitir(const QString& ogretimYili, const std::function<void(const QString&)>& adim)
{
    const QString yol = YilAktarimKaydiYolu(ogretimYili);
    if (yol.isEmpty() || !QFileInfo::exists(yol)) return false;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) kayitBozuk(yol);
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    f.close();
    const QString gecici = o.value("gecici").toString();
    const QJsonArray satir = o.value("satir").toArray();
    if (o.value("yil").toString() != ogretimYili || gecici.isEmpty() || gecici.contains(u'/') || satir.isEmpty())
        kayitBozuk(yol);
    const auto bildir = [&](const char* ad) {
        if (adim) adim(QString::fromLatin1(ad));
    };

    // 1. The settings row, replaced whole.
    bildir("sabit");
    {
        QStringList kolonlar, yerler;
        db::Params degerler;
        for (const QJsonValue& v : satir) {
            const QJsonObject k = v.toObject();
            const QString kolon = k.value("a").toString();
            // A column name goes into the statement: only plain names.
            if (kolon.isEmpty() || kolon.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")))) kayitBozuk(yol);
            if (kolon.compare(QLatin1String("Sb_Yil"), Qt::CaseInsensitive) == 0) continue;
            kolonlar << kolon;
            yerler << QStringLiteral("?");
            degerler.push_back(degerOku(k));
        }
        db::Database a = SabitVeritabaniAc();
        db::Transaction tx(a);
        a.execute(QStringLiteral("DELETE FROM SabitBilgiler WHERE Sb_Yil=?"), {ogretimYili}, db::FailOnError);
        db::Params p{db::Value(ogretimYili)};
        for (const db::Value& d : degerler) p.push_back(d);
        a.execute(QStringLiteral("INSERT INTO SabitBilgiler (Sb_Yil%1) VALUES (?%2)")
                      .arg(kolonlar.isEmpty() ? QString() : QStringLiteral(", ") + kolonlar.join(QStringLiteral(", ")),
                           kolonlar.isEmpty() ? QString() : QStringLiteral(", ") + yerler.join(QStringLiteral(", "))),
                  p, db::FailOnError);
        tx.commit();
    }

    // 2. The file takes its name (already done when the temporary file is gone).
    bildir("ad");
    const QString hedef = YilDbYolu(QString(), ogretimYili);
    const QString geciciYol = QFileInfo(yol).absolutePath() + u'/' + gecici;
    if (QFileInfo::exists(geciciYol)) {
        db::Engine::closeFile(hedef);
        // The temporary file stays when the rename fails: the record still
        // needs it.
        if (std::rename(QFile::encodeName(geciciYol).constData(), QFile::encodeName(hedef).constData()) != 0)
            throw sys::SysError(sys::SysError::PathFileAccess,
                                QStringLiteral("%1 dosyası yerine konamadı.").arg(QDir::toNativeSeparators(hedef)));
        diskeYaz(QFileInfo(hedef).absolutePath());
        sys::applyOwnerOnly(hedef);
    } else if (!QFileInfo(hedef).isFile()) {
        kayitBozuk(yol);
    }

    // 3. Done.
    bildir("son");
    QFile::remove(yol);
    return true;
}

void KesmeNoktasi(const QString& adim)
{
    const QString nokta = qEnvironmentVariable("KONAKLIK_KESME_NOKTASI");
    if (!nokta.isEmpty() && nokta == adim) ::_exit(86);
}

}  // namespace core
