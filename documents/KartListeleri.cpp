/*
 * Builds the rows of both card lists from the record the recordset stands on. One helper, Satir,
 * does the work for the two public functions, which differ only in whether the bed number is put
 * in.
 */
#include "documents/KartListeleri.h"

#include "core/Degerler.h"
#include "platform/db/Recordset.h"

namespace documents {

namespace {

QStringList Satir(db::Recordset& rs, bool numaraAramasi, bool yatakla)
{
    auto metin = [&rs](const char* ad) { return core::NZ(rs.fields(QString::fromLatin1(ad)).toVariant()); };
    // A number as the list shows it: its own text when it reads as one, else 0.
    auto sayi = [&](const char* ad) {
        const QString s = core::N_TSTR(rs.fields(QString::fromLatin1(ad)).toVariant());
        // The search takes the first branch for any text; the "0" belongs to the list alone.
        return numaraAramasi ? metin(ad) : s.isEmpty() ? QStringLiteral("0") : s;
    };
    QStringList s{sayi("Ogr_Konaklik_No"), sayi("Ogr_Numarasi"), metin("Ogr_Adi"),     metin("Ogr_Soyadi"),
                  metin("Ogr_Sinif"),      metin("A_Ogr_Oda_No"), metin("A_Ogr_Dolap_No")};
    // Entry 6 is the locker, column 8; the bed takes its place and moves the locker to column 9.
    if (yatakla)
        s.insert(6, metin("A_Ogr_Yatak_No"));
    return s;
}

}  // namespace

QStringList DolapKartiSatiri(db::Recordset& rs, bool numaraAramasi) { return Satir(rs, numaraAramasi, false); }

QStringList RanzaKartiSatiri(db::Recordset& rs, bool numaraAramasi) { return Satir(rs, numaraAramasi, true); }

}  // namespace documents
