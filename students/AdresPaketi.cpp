#include "students/AdresPaketi.h"

#include "core/AdresMetni.h"
#include "core/Degerler.h"

namespace students {

QString AdresPaketle(const QStringList& satirlar) { return core::AdresPaketle(satirlar); }

QStringList AdresAc(const QString& saklanan, int satirSayisi)
{
    QStringList satirlar;
    for (int i = 0; i < satirSayisi; ++i)
        satirlar << core::Kirp(saklanan.mid(i * kAdresSatirUzunlugu, kAdresSatirUzunlugu));
    return satirlar;
}

}  // namespace students
