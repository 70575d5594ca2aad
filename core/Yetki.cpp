/*
 * Looks a node's key up in the session's YazmaYetkileri and, in the two asking functions, tells
 * the user about a missing right; BeklemeBitir runs before either message.
 */
#include "core/Yetki.h"

#include "core/Hata.h"
#include "core/Oturum.h"
#include "platform/sys/Prompter.h"

namespace core {

bool YetkiVar(const QHash<QString, QString>& yetkiler, const QString& dugumKodu)
{
    // Only the key is trimmed. The value must match exactly, so " 1" counts as no right.
    const auto it = yetkiler.constFind(dugumKodu.trimmed());
    return it != yetkiler.constEnd() && *it == QLatin1String("1");
}

bool YazmaHakkiVar(const QString& dugumKodu)
{
    return YetkiVar(oturum().YazmaYetkileri, dugumKodu);
}

bool DegisiklikYetkisiVarmi(const QString& dugumKodu, QObject* sahip)
{
    Oturum& o = oturum();
    // Stored before the test, so a refusal also clears a true left by another node.
    o.YazmaYetkisi = YazmaHakkiVar(dugumKodu);
    if (o.YazmaYetkisi)
        return true;
    // The refusal may come in the middle of work begun under the hourglass.
    BeklemeBitir();
    sys::prompter().message(
        {kDegisiklikYetkisiYokMetni.toString(), sys::programTitle(), sys::vbInformation, sahip});
    return false;
}

bool YazmaYetkisiniSor(const QString& dugumKodu, QObject* sahip)
{
    if (YazmaHakkiVar(dugumKodu))
        return true;
    BeklemeBitir();
    sys::prompter().message(
        {kKayitYetkisiYokMetni.toString(), kKayitYetkisiYokBasligi.toString(), sys::vbOKOnly, sahip});
    return false;
}

}  // namespace core
