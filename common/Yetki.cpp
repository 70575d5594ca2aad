/*
 * Looks up the signed-in user's write right for a menu node in the session and, in the two asking
 * variants, tells the user when it is missing.
 */
#include "common/Yetki.h"

#include "core/Oturum.h"
#include "platform/sys/Prompter.h"

namespace common {

bool YazmaHakkiVar(const QString& dugumKodu)
{
    const auto& hak = core::oturum().YazmaYetkileri;
    // A node without an entry counts as no right, as does a value other than "1".
    const auto it = hak.constFind(dugumKodu.trimmed());
    return it != hak.constEnd() && *it == QLatin1String("1");
}

bool DegisiklikYetkisiVarmi(const QString& dugumKodu, QObject* sahip)
{
    const bool var = YazmaHakkiVar(dugumKodu);
    // The answer is also left in the session, for both outcomes; YazmaYetkisiniSor leaves that
    // field alone.
    core::oturum().YazmaYetkisi = var;
    if (!var)
        sys::prompter().message({QStringLiteral("Programda değişiklik yapma yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz."),
                                 sys::programTitle(), sys::vbInformation, sahip});
    return var;
}

bool YazmaYetkisiniSor(const QString& dugumKodu, QObject* sahip)
{
    if (YazmaHakkiVar(dugumKodu))
        return true;
    sys::prompter().message({QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"),
                             QStringLiteral("Uyarı"), sys::vbOKOnly, sahip});
    return false;
}

}  // namespace common
