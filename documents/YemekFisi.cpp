/*
 * Turns a student record or the whole Gorevli table into the four texts of a ticket grid row. Both
 * go through satir(), so students and staff come out in the same shape.
 */
#include "documents/YemekFisi.h"

#include "platform/db/Database.h"

namespace documents {

namespace {

QStringList satir(const QString& no, const QString& adi, const QString& soyadi)
{
    // A person without a surname prints the first name alone.
    return {no, (adi + QLatin1Char(' ') + soyadi).trimmed(), adi, soyadi};
}

}  // namespace

QStringList YemekFisiOgrenciSatiri(db::Recordset& rs)
{
    // Each name is trimmed before it is joined, so blanks stored after a first name cannot widen
    // the gap: "Ali  " and "Kaya" give "Ali Kaya".
    return satir(rs.fields("Ogr_Konaklik_No").asString().trimmed(), rs.fields("Ogr_Adi").asString().trimmed(),
                 rs.fields("Ogr_Soyadi").asString().trimmed());
}

std::vector<QStringList> YemekFisiGorevlileri(db::Database& v)
{
    std::vector<QStringList> satirlar;
    for (db::Recordset rs = v.query(QStringLiteral("SELECT G_Sicil_No, G_Adi, G_Soyadi FROM Gorevli")); !rs.eof();
         rs.moveNext())
        satirlar.push_back(satir(QString::number(rs.fields(0).asInt()), rs.fields(1).asString().trimmed(),
                                 rs.fields(2).asString().trimmed()));
    return satirlar;
}

}  // namespace documents
