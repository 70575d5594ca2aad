/*
 * Narrows a payroll list to one class and checks a typed class against the known ones; blank text
 * passes both as "every class".
 */
#include "payroll/SinifBordrosu.h"

#include "platform/text/TurkishText.h"

namespace payroll {

documents::ListeKosulu SinifKosulu(const QString& sinif)
{
    const QString s = sinif.trimmed();
    if (s.isEmpty())
        return {};
    // The class goes in as the value for the placeholder, not as part of the SQL text.
    return {QStringLiteral(" AND Ogr_Sinif=?"), {s}};
}

QString SinifHatasi(const QString& sinif, const QStringList& siniflar, const QString& listeAdi)
{
    const QString s = sinif.trimmed();
    if (s.isEmpty())
        return QString();
    for (const QString& var : siniflar)
        if (text::turkishEquals(var.trimmed(), s))
            return QString();
    return QStringLiteral("\"%1\" adında bir sınıf yok. \"%2\" listesinden bir sınıf seçiniz ya da listeyi boş bırakınız.")
        .arg(s, listeAdi.trimmed());
}

}  // namespace payroll
