#include "students/AdresPaketi.h"

#include "core/Degerler.h"

namespace students {

QString AdresPaketle(const QStringList& satirlar)
{
    QString s;
    s.reserve(satirlar.size() * kAdresSatirUzunlugu);
    for (const QString& satir : satirlar)
        s += satir.leftJustified(kAdresSatirUzunlugu, u' ', true);
    return s;
}

QStringList AdresAc(const QString& saklanan, int satirSayisi)
{
    QStringList satirlar;
    for (int i = 0; i < satirSayisi; ++i)
        satirlar << core::Kirp(saklanan.mid(i * kAdresSatirUzunlugu, kAdresSatirUzunlugu));
    return satirlar;
}

}  // namespace students
