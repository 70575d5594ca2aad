/*
 * Answers whether the signed-in user may write at a menu node, silently or with a message, and
 * hands out the single shared set of dialog callbacks.
 */
#include "rooms/OdaServisleri.h"

#include "core/Oturum.h"
#include "platform/sys/Prompter.h"

namespace rooms {

bool YazmaHakkiVar(const QString& dugum)
{
    return core::oturum().YazmaYetkileri.value(dugum) == QLatin1String("1");
}

bool YazmaYetkisiniSor(const QString& dugum)
{
    if (YazmaHakkiVar(dugum)) return true;
    sys::msgBox(QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"),
                sys::vbOKOnly | sys::vbExclamation, QStringLiteral("Uyarı"));
    return false;
}

bool DegisiklikYetkisiVarmi(const QString& dugum)
{
    const bool var = YazmaHakkiVar(dugum);
    // Set on refusal too, so a right left from an earlier node does not linger.
    core::oturum().YazmaYetkisi = var;
    if (!var)
        sys::msgBox(QStringLiteral("Programda değişiklik yapma yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz."),
                    sys::vbOKOnly | sys::vbInformation);
    return var;
}

OdaServisleri& servisler()
{
    // Built on the first call; its callbacks stay empty until assigned.
    static OdaServisleri s;
    return s;
}

}  // namespace rooms
