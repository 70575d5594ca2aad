/*
 * Two independent start-up helpers: one records a folder in the tool's config.ini, the other
 * prepares the process environment for a browser run as root.
 */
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

QString KokKullaniciIcinTarayiciKorumasi(unsigned etkinKullanici)
{
    if (etkinKullanici != 0) return {};
    // Child processes started after this call inherit the variable, the browser's own included.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return QStringLiteral("Kayitgecir root kullanıcısıyla çalışıyor: gömülü tarayıcı korumalı alan (sandbox) "
                          "olmadan başlatılıyor.");
}

}  // namespace eregister
