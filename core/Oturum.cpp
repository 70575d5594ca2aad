/*
 * Keeps the program's shared state in one object, resets or fills groups of its values, and
 * derives the data folders from it. The paths are built anew at each call from ProgramKlasoru,
 * KurumKodu and OgretimYili, so these must be set before a folder is asked for.
 */
#include "core/Oturum.h"

#include <QDir>

namespace core {

Oturum& oturum()
{
    static Oturum instance;
    return instance;
}

void Oturum::yilAyarlariniTemizle()
{
    OkulIsmi.clear();
    Sehir.clear();
    Ilce.clear();
    OkulMuduru.clear();
    MudurYardimcisi.clear();
    MaxKalisYili.clear();
    TamGun = false;
}

void Oturum::adTablolariniDoldur()
{
    static const char16_t* const aylar[] = {u"Ocak", u"Şubat", u"Mart", u"Nisan", u"Mayıs", u"Haziran",
                                            u"Temmuz", u"Ağustos", u"Eylül", u"Ekim", u"Kasım", u"Aralık"};
    static const char16_t* const gunler[] = {u"Pazar", u"Pazartesi", u"Salı", u"Çarşamba",
                                             u"Perşembe", u"Cuma", u"Cumartesi"};
    for (int i = 0; i < 12; ++i) AyAdlari[i + 1] = QString::fromUtf16(aylar[i]);
    for (int i = 0; i < 7; ++i) GunAdlari[i + 1] = QString::fromUtf16(gunler[i]);
}

void Oturum::yukluDegerleriTemizle()
{
    YukluKonaklikNo = 0;
    YukluNumara = 0;
    for (QString* s : {&YukluAdi, &YukluSoyadi, &YukluAdiSoyadi, &YukluSinif, &YukluBina, &YukluKat,
                       &YukluOda, &YukluYatak, &YukluDolap})
        s->clear();
}

QString KurumVeriKlasoru()
{
    // With ProgramKlasoru "C:/K" and KurumKodu 7 the result is "C:/K/7/Data"; the folder is only
    // named here, not created.
    const Oturum& o = oturum();
    return o.ProgramKlasoru + u'/' + QString::number(o.KurumKodu) + QStringLiteral("/Data");
}

QString YilKlasoru(const QString& ogretimYili)
{
    return KurumVeriKlasoru() + u'/' + ogretimYili;
}

QString YilKlasoru()
{
    return YilKlasoru(oturum().OgretimYili);
}

}  // namespace core
