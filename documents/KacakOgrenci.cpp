/*
 * Turns a student record into the texts of one grid row and keeps the letter's addressee in
 * Makam.Ini between openings. KacakOgrenciSatiri reads the row the recordset stands on and passes
 * the boarding-type code through YatiliTurKelimesi, so the row carries the printed word, not the
 * code. Reading and writing Makam.Ini share MakamDosyasi and one line order, the addressee first
 * and the place second.
 */
#include "documents/KacakOgrenci.h"

#include "core/AdresMetni.h"
#include "core/Degerler.h"
#include "core/KodAciklamasi.h"
#include "core/Oturum.h"
#include "platform/db/Recordset.h"
#include "platform/ini/LineFile.h"
#include "platform/sys/PathResolver.h"

namespace documents {

namespace {

QString Alan(db::Recordset& rs, const char* ad) { return core::NZ(rs.fields(QString::fromLatin1(ad)).value().toVariant()); }
// An address as stored: the padding of its lines tells them apart.
QString Ham(db::Recordset& rs, const char* ad)
{
    const QVariant v = rs.fields(QString::fromLatin1(ad)).value().toVariant();
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

QStringList KacakOgrenciSatiri(db::Recordset& rs)
{
    // Entry i, counted from 0, belongs to column i + 2 of KacakOgrenciKolonu: the address is entry
    // 9 and so kKacakVeliAdresi = 11. Moving an entry means moving the enum too.
    return {Alan(rs, "Ogr_Konaklik_No"),      Alan(rs, "Ogr_Numarasi"),          Alan(rs, "Ogr_Adi"),
            Alan(rs, "Ogr_Soyadi"),           Alan(rs, "Ogr_Sinif"),             Alan(rs, "Ogr_Nufus_Dogum_Tarih"),
            Alan(rs, "Ogr_Nufus_Dogum_Yeri"), Alan(rs, "Ogr_Nufus_Baba_Adi"),    Alan(rs, "Ogr_Nufus_Ana_Adi"),
            core::AdresMetni(Ham(rs, "Ogr_Veli_Ev_Adresi")),   YatiliTurKelimesi(Alan(rs, "Ogr_Turu")), Alan(rs, "Ogr_Veli_CepTelefon")};
}

QString YatiliTurKelimesi(const QString& kod)
{
    // The stored code's one mapping ("Parasız Yatılı", ...); the sentence
    // goes on with "yatılı öğrencisinin", so the word alone prints.
    QString kolon = QStringLiteral("Ogr_Turu");
    QString kelime = core::KodAciklamasi(kolon, kod.trimmed());
    // The ending is seven characters with its blank: "Parasız Yatılı" becomes "Parasız", while a
    // description without it passes unchanged.
    if (kelime.endsWith(QStringLiteral(" Yatılı")))
        kelime.chop(7);
    return kelime;
}

QString KacakAralikKolonu(bool okulNumarasina)
{
    return okulNumarasina ? QStringLiteral("Ogr_Numarasi") : QStringLiteral("Ogr_Konaklik_No");
}

QString MakamDosyasi() { return sys::resolvePath(core::oturum().ProgramKlasoru + QStringLiteral("/Makam.Ini")); }

MakamBilgileri MakamBilgileriOku(const QString& sehir)
{
    const std::optional<QStringList> satirlar = ini::readLineFile(MakamDosyasi());
    if (!satirlar)
        return {QStringLiteral("Cumhuriyet Savcılığına"), sehir};
    // value() gives an empty text past the end of a short list, where at() would need the line to
    // exist.
    return {satirlar->value(0), satirlar->value(1)};
}

bool MakamBilgileriYaz(const MakamBilgileri& m) { return ini::writeLines(MakamDosyasi(), {m.makam, m.yer}); }

}  // namespace documents
