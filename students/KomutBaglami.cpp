/*
 * Lets a form command go ahead only while the boarding-number box, read as a number, still equals
 * the loaded student's.
 */
#include "students/KomutBaglami.h"

#include "core/MetinIslemleri.h"

#include <limits>

namespace students {

QString GecerliOgrenciYokMesaji()
{
    return QStringLiteral("Bu işlem yalnız ekranda gösterilen kayıtlı öğrenci için yapılabilir. "
                          "Konaklik No kutusundaki öğrenciyi önce gösteriniz.");
}

bool TamSayiOku(const QString& metin, qint64& sayi)
{
    const QString m = metin.trimmed();
    bool gecerli = false;
    // Blank text gives 0 but leaves `gecerli` false, so it is refused.
    sayi = m.isEmpty() ? 0 : core::SayiOku(m, &gecerli);
    return gecerli && sayi <= std::numeric_limits<qint32>::max();
}

QString GecerliOgrenciDenetle(const KomutBaglami& b)
{
    qint64 no = 0;
    // Compared as numbers, so blanks around the loaded number don't matter.
    if (b.yukluNo < 1 || !TamSayiOku(b.kutuMetni, no) || no != b.yukluNo) return GecerliOgrenciYokMesaji();
    return {};
}

}  // namespace students
