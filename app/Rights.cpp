#include "app/Rights.h"

#include "app/DispatchTable.h"
#include "core/Yetki.h"

namespace app {

bool isOpenToEveryone(QStringView key)
{
    return key == u"L23" || key == u"L30" || key == u"L33" || key == u"L35" || key == u"L36"
        || key == u"O3";
}

bool granted(const RightsSet& set, const QString& key)
{
    return core::YetkiVar(set, key);
}

ReadCheck checkRead(const RightsSet& okuma, const RightsSet& yazma, const QString& key)
{
    if (isOpenToEveryone(key))
        return {ReadDecision::OpenToEveryone};
    // A group node or a key no tree holds has no screen; asking for its
    // rights would only refuse something that cannot be opened anyway.
    if (!findDispatchRow(key))
        return {ReadDecision::NoScreen};
    ReadCheck c{ReadDecision::Allowed, granted(okuma, key), granted(yazma, key)};
    if (!c.read)
        c.decision = ReadDecision::Refused;
    return c;
}

QString noReadRightText()
{
    return QStringLiteral("Programa giriş yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz.");
}

QString saveRefusedText()
{
    return core::kKayitYetkisiYokMetni.toString();
}

QString saveRefusedTitle()
{
    return core::kKayitYetkisiYokBasligi.toString();
}

}  // namespace app
