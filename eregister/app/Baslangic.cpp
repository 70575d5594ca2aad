#include "eregister/app/Baslangic.h"

#include "platform/ini/IniOkuYaz.h"

#include <QFileInfo>

namespace eregister {

bool ConfigIniYaz(const QString& aracKlasoru, const QString& klasorMetni)
{
    if (klasorMetni.isEmpty() || !QFileInfo(klasorMetni).isDir()) return false;
    ini::IniOkuYaz(QStringLiteral("WRITE"), aracKlasoru + QStringLiteral("/config.ini"), QStringLiteral("Program"),
                   QStringLiteral("DBPath"), klasorMetni);
    return true;
}

}  // namespace eregister
