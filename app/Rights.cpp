#include "app/Rights.h"

#include "app/DispatchTable.h"

namespace app {

bool isOpenToEveryone(QStringView key)
{
    return key == u"L23" || key == u"L30" || key == u"L33" || key == u"L35" || key == u"L36"
        || key == u"O3";
}

bool granted(const RightsSet& set, const QString& key)
{
    const auto it = set.constFind(key);
    return it != set.constEnd() && *it == QLatin1String("1");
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

QString noWriteRightText()
{
    return QStringLiteral("Programda değişiklik yapma yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz.");
}

QString saveRefusedText()
{
    return QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
}

QString saveRefusedTitle()
{
    return QStringLiteral("Uyarı");
}

}  // namespace app
