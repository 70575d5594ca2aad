/*
 * Passes address packing on to core; when unpacking, each line is trimmed only after the split,
 * which needs the blanks in place.
 */
#include "students/AdresPaketi.h"

#include "core/AdresMetni.h"
#include "core/Degerler.h"

namespace students {

QString AdresPaketle(const QStringList& satirlar) { return core::AdresPaketle(satirlar); }

QStringList AdresAc(const QString& saklanan, int satirSayisi)
{
    QStringList satirlar = core::AdresSatirlari(saklanan, satirSayisi);
    for (QString& s : satirlar) s = core::Kirp(s);
    return satirlar;
}

}  // namespace students
