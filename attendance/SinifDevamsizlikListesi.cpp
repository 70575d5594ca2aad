/*
 * Supplies the class list in three steps: the class texts, the students of the chosen classes, and
 * the counted lines of the chosen students. Each function works on the database handed in and
 * keeps nothing between calls, so the caller carries the results from one step to the next.
 */
#include "attendance/SinifDevamsizlikListesi.h"

#include "core/Degerler.h"

namespace attendance {

QStringList SinifDevamSiniflari(db::Database& v)
{
    QStringList siniflar;
    for (db::Recordset rs = v.query(u"SELECT DISTINCT Ogr_Sinif FROM OgrenciGenel"); !rs.eof(); rs.moveNext())
        siniflar << core::NZ(rs.fields(0).toVariant());
    return siniflar;
}

std::vector<SinifOgrencisi> SinifDevamOgrencileri(db::Database& v, const QStringList& siniflar,
                                                  SinifSiralama siralama)
{
    std::vector<SinifOgrencisi> ogrenciler;
    // Without this return the query would contain "IN ()", which is not valid SQL.
    if (siniflar.isEmpty()) return ogrenciler;
    QString yerler;
    db::Params p;
    for (const QString& s : siniflar) {
        // One placeholder per class, added in step with p: three classes give "?,?,?".
        yerler += yerler.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
        p.push_back(s);
    }
    // Only these fixed texts reach the SQL as sort keys; any value other than Numara or Ad sorts
    // by surname.
    const char* sira = siralama == SinifSiralama::Numara ? " ORDER BY Ogr_Sinif,Ogr_Numarasi"
                       : siralama == SinifSiralama::Ad   ? " ORDER BY Ogr_Sinif,Ogr_Adi"
                                                         : " ORDER BY Ogr_Sinif,Ogr_Soyadi";
    const QString sql = QStringLiteral("SELECT Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Konaklik_No FROM OgrenciGenel "
                                       "WHERE Ogr_Sinif IN (") + yerler + QStringLiteral(")") +
                        QString::fromLatin1(sira);
    for (db::Recordset rs = v.query(sql, p); !rs.eof(); rs.moveNext())
        ogrenciler.push_back({core::NZ(rs.fields(0).toVariant()) + u' ' + core::NZ(rs.fields(1).toVariant()),
                              core::NZ(rs.fields(2).toVariant()), core::N_TVAL(rs.fields(3).toVariant())});
    return ogrenciler;
}

QList<QStringList> SinifDevamListesi(db::Database& v, const QList<int>& ogrenciSatirlari,
                                     const QList<qint64>& numaralar, Gun gun, const QString& ogretimYili)
{
    // The whole school year: 1 September to 31 August.
    Sayim sayim = DevamsizliklariSay(ToplamVerileriniOku(v, numaralar, gun), 1, 372, ogretimYili);
    for (int i = 0; i < sayim.liste.size(); ++i) {
        // Padding comes first, because the writes below need indexes 0 to 17 to exist.
        QStringList& satir = sayim.liste[i];
        while (satir.size() < kSinifListeKolonSayisi) satir << QString();
        satir[0] = satir[1] = satir[2] = QString();  // the list names students by their row only
        // Index 17 is column 18. Line i is paired with row i by position, so both input lists must
        // keep the same order; value(i) gives 0 past the end.
        satir[kSinifListeKolonSayisi - 1] = QString::number(ogrenciSatirlari.value(i));
    }
    return sayim.liste;
}

}  // namespace attendance
