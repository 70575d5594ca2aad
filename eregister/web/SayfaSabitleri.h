#pragma once
// The page constants: the addresses and element ids of the e-register pages,
// 409 values named by fixed keys, taken once per run from a list of items
// "key|value" separated by ";" (downloaded from the constants service or read
// from a local file of the same form).
//
// Keys match after Turkish upper case and trimming of blanks, so an item
// "webloginurl" gives webLoginURL while "WEBLOGINURL" (plain capital I) does
// not. The first matching item wins; an empty item, or one without "|", is
// skipped. The values stay as loaded for the whole run: the screens keep
// the ids and addresses they fix locally and never overwrite a constant, so
// the order in which screens run changes nothing.
//
// A page address (a key holding "PageURL") counts only when it is https on
// the configured e-register host; anything else reads as "", and the page
// opener then reports the page unreachable.

#include "platform/http/HttpClient.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace eregister {

// The 409 keys, in loading order.
const QStringList& SabitAnahtarlari();

// The value of a key in a list, or "".
QString SabitDegeri(const QString& anahtar, const QString& liste);

class SayfaSabitleri {
public:
    SayfaSabitleri() = default;
    // Takes every key's value from the list; `site` is the e-register's base
    // address ("https://host[:port]").
    SayfaSabitleri(const QString& liste, const QString& site);

    // The value as loaded (four keys hold the tool's fixed values); "" for a
    // key that is not one of the 409.
    QString deger(const QString& anahtar) const;
    // A page address: the value when it is https on the site's host, else "".
    QString sayfaAdresi(const QString& anahtar) const;
    // True when the list gave no value at all.
    bool bos() const { return dolu_ == 0; }

    // Addresses on the site for a fixed path ("/OkulOncesi/OKL/AOK01001.aspx").
    QString siteAdresi(const QString& yol) const;
    // True when an address is https on the site's host (and port).
    bool siteninMi(const QString& adres) const;

    // The pages and ids the loader fixes without a key.
    QString anaokuluKurumSayfasi() const { return siteAdresi(QStringLiteral("/OkulOncesi/OKL/AOK01001.aspx")); }
    QString anaokuluSinifSayfasi() const { return siteAdresi(QStringLiteral("/OkulOncesi/OKL/AOK03001.aspx")); }
    QString anaokuluOgrenciResimSayfasi() const
    {
        return siteAdresi(QStringLiteral("/OkulOncesi/OKL/AOK05001.aspx"));
    }
    QString anaokuluOgrenciAraSayfasi() const { return siteAdresi(QStringLiteral("/OkulOncesi/OGR/AOG01001.aspx")); }
    QString uyariMektubuSayfasi() const { return siteAdresi(QStringLiteral("/IlkOgretim/OKL/IOK08002.aspx")); }
    static QString uyariDilimiListesi() { return QStringLiteral("ddlUyariDilimi"); }
    static QString uyariListeleDugmesi() { return QStringLiteral("btnListele"); }
    static QString uyariTablosu() { return QStringLiteral("dgListe"); }

private:
    QHash<QString, QString> degerler_;
    QString site_;
    int dolu_ = 0;
};

// What the tool says while neither the constants' address nor their file is
// set: the pages cannot be opened, and where to set them (the settings file
// `ayarDosyasi`, "linux.conf" when not known, and its group).
QString SabitlerAyarlanmamis(const QString& ayarDosyasi);

// The list text: from a local file when one is set, else downloaded.
struct SabitListesi {
    bool alindi = false;
    QString metin;
    QString hata;   // Turkish, for the one message at start; "" after a cancel
};
SabitListesi SabitListesiniAl(http::HttpClient& istemci, const QString& adres, const QString& dosya);

}  // namespace eregister
