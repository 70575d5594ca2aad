/*
 * Builds the e-register settings from the [eokul] group of an INI file, starting from the struct's
 * defaults and replacing only what the file gives a usable value for.
 */
#include "eregister/data/EokulAyarlari.h"

#include <QFileInfo>
#include <QSettings>

namespace eregister {

QString EokulAyarlari::surumDosyasiAdresi() const
{
    if (guncellemeAdresi.isEmpty()) return {};
    QString kok = guncellemeAdresi;
    while (kok.endsWith(u'/')) kok.chop(1);
    return kok + QStringLiteral("/update/Kayitgecir/versiyon.txt");
}

EokulAyarlari EokulAyarlariniOku(const QString& ayarDosyasi)
{
    EokulAyarlari a;
    if (ayarDosyasi.isEmpty() || !QFileInfo::exists(ayarDosyasi)) return a;
    QSettings s(ayarDosyasi, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("eokul"));
    const auto oku = [&](const char* ad, QString& hedef) {
        // QSettings splits an unquoted value at its commas, so the pieces are joined again; a
        // plain toString() would lose such a value.
        const QString deger = s.value(QLatin1String(ad)).toStringList().join(u',').trimmed();
        if (!deger.isEmpty()) hedef = deger;
    };
    oku("site", a.site);
    oku("sabitler", a.sabitlerAdresi);
    oku("sabitDosyasi", a.sabitDosyasi);
    oku("guncelleme", a.guncellemeAdresi);
    bool sayi = false;
    const int bekleme = s.value(QStringLiteral("bekleme")).toString().trimmed().toInt(&sayi);
    // Text that is no number, zero or a negative wait leaves the default of 60 seconds.
    if (sayi && bekleme > 0) a.beklemeSiniriSn = bekleme;
    return a;
}

}  // namespace eregister
