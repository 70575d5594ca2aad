/*
 * Lists the students of the ticked classes, then turns the ticked students into the maps the
 * seating screen takes. The first step reads the general table in one query and filters it in
 * memory; the second needs no database.
 */
#include "students/OgrenciSecici.h"

#include "core/Degerler.h"
#include "platform/text/TurkishText.h"

#include <QVariantMap>
#include <algorithm>

namespace students {

QVector<SeciciOgrencisi> SiniflarinOgrencileri(db::Database& v, const QStringList& siniflar)
{
    QVector<SeciciOgrencisi> l;
    // With no class ticked every row would be rejected below, so the query is spared.
    if (siniflar.isEmpty())
        return l;
    QStringList aranan;
    for (const QString& s : siniflar)
        aranan << s.trimmed();
    // The classes are compared here, not spliced into the statement: a quote
    // in a class is a character like any other.
    db::Recordset rs = v.query(QStringLiteral(
        "SELECT Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif FROM OgrenciGenel ORDER BY Ogr_Konaklik_No"));
    for (; !rs.eof(); rs.moveNext()) {
        // Fields are read by their position in the SELECT list, so a change to its column order
        // must be carried into these indexes.
        const QString sinif = core::NZ(rs.fields(4).toVariant());
        if (std::none_of(aranan.begin(), aranan.end(), [&](const QString& a) { return text::turkishEquals(a, sinif); }))
            continue;
        SeciciOgrencisi o;
        o.konaklikNo = qint64(core::N_TVAL(rs.fields(0).toVariant()));
        o.okulNo = qint64(core::N_TVAL(rs.fields(1).toVariant()));
        o.adi = core::NZ(rs.fields(2).toVariant());
        o.soyadi = core::NZ(rs.fields(3).toVariant());
        l << o;
    }
    return l;
}

QVariantList AktarilacakOgrenciler(const QVector<SeciciOgrencisi>& isaretliler, const QList<qint64>& oturanlar)
{
    QVariantList l;
    for (const SeciciOgrencisi& o : isaretliler) {
        // Number 0 names no student. Ticked 5, 0 and 9 with 9 already seated hands over only 5; a
        // number ticked twice would be handed over twice.
        if (o.konaklikNo == 0 || oturanlar.contains(o.konaklikNo))
            continue;
        l << QVariantMap{{QStringLiteral("konaklikNo"), o.konaklikNo},
                         {QStringLiteral("adi"), o.adi},
                         {QStringLiteral("soyadi"), o.soyadi}};
    }
    return l;
}

}  // namespace students
