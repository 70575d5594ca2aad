/*
 * Turns a student record into the texts of the certificate grid and holds the wording rules for
 * the printed page. The join and the row builder belong together: the builder reads Okul_Adi,
 * which the join brings in.
 */
#include "documents/OgrenciBelgesi.h"

#include "core/Degerler.h"
#include "core/OrtakAramalar.h"
#include "platform/db/Recordset.h"

#include <cmath>

namespace documents {

namespace {

QString Alan(db::Recordset& rs, const char* ad) { return core::NZ(rs.fields(QString::fromLatin1(ad)).value().toVariant()); }

// A number column as the list shows it: its value, 0 when it holds none.
QString Sayi(db::Recordset& rs, const char* ad)
{
    // Whole values print as plain integers without an exponent, 1234.0 as "1234", while 12.5 keeps
    // its fraction.
    const double d = core::N_TVAL(rs.fields(QString::fromLatin1(ad)).value().toVariant());
    return d == std::floor(d) ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
}

}  // namespace

ListeKosulu OgrenciBelgesiKosulu()
{
    ListeKosulu k;
    k.katilim = QStringLiteral(" LEFT JOIN Okul ON Okul.Okul_No = OgrenciKonaklik.A_Ogr_Okul_No");
    return k;
}

QStringList OgrenciBelgesiSatiri(db::Recordset& rs, bool numaraAramasi)
{
    // Position is the contract: entry i belongs to column i + 2, so the school name, entry 9,
    // lands in kBelgeOkulAdi (11).
    return {numaraAramasi ? Alan(rs, "Ogr_Konaklik_No") : Sayi(rs, "Ogr_Konaklik_No"),
            numaraAramasi ? Alan(rs, "Ogr_Numarasi") : Sayi(rs, "Ogr_Numarasi"),
            Alan(rs, "Ogr_Adi"),
            Alan(rs, "Ogr_Soyadi"),
            Alan(rs, "Ogr_Sinif"),
            Alan(rs, "Ogr_Nufus_Baba_Adi"),
            Alan(rs, "Ogr_Nufus_Ana_Adi"),
            Alan(rs, "Ogr_Nufus_Dogum_Tarih"),
            Alan(rs, "Ogr_Nufus_Dogum_Yeri"),
            Alan(rs, "Okul_Adi"),
            Alan(rs, "Ogr_Nufus_Cinsiyet"),
            core::NZ(core::KimlikNoDegeri(rs, QStringLiteral("Ogr_MernisNo")).toVariant())};
}

QString OgluKizi(const QString& cinsiyet)
{
    if (cinsiyet == u"E")
        return QStringLiteral("oğlu");
    if (cinsiyet == u"K")
        return QStringLiteral("kızı");
    return QString();
}

QString BelgeTarihiMetni(const QString& kutuMetni)
{
    // One character other than an underscore, dot or space counts as input, so "1_.__.____" comes
    // back unchanged, placeholders included.
    for (const QChar c : kutuMetni)
        if (c != u'_' && c != u'.' && !c.isSpace())
            return kutuMetni;
    return QString();
}

}  // namespace documents
