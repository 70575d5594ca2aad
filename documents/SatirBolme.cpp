/*
 * Splits a text into a fixed number of lines by cutting the front off the remainder until one line
 * is left for the rest.
 */
#include "documents/SatirBolme.h"

namespace documents {

QStringList SozcukSinirindaBol(const QString& metin, int genislik, int satirSayisi)
{
    QStringList satirlar;
    QString kalan = metin.trimmed();
    while (satirlar.size() < satirSayisi - 1 && !kalan.isEmpty()) {
        if (kalan.size() <= genislik) {
            satirlar << kalan;
            kalan.clear();
            break;
        }
        // The last blank that leaves a line of at most `genislik` characters.
        const qsizetype bosluk = kalan.lastIndexOf(u' ', genislik);
        // With width 3, "ab cdef" has its blank at 2 and gives "ab"; without a blank the result is
        // -1 and the cut falls at the width.
        const qsizetype kes = bosluk > 0 ? bosluk : genislik;
        satirlar << kalan.left(kes).trimmed();
        kalan = kalan.mid(kes).trimmed();
    }
    if (!kalan.isEmpty())
        satirlar << kalan;
    while (satirlar.size() < satirSayisi)
        satirlar << QString();
    return satirlar;
}

}  // namespace documents
