/*
 * Checks a user name and turns it into that user's log folder, made on demand below the tool
 * folder.
 */
#include "eregister/data/GunlukKlasoru.h"

#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"

namespace eregister {

bool KullaniciAdiGecerli(const QString& ad)
{
    return !ad.isEmpty() && !ad.contains(u'/') && !ad.contains(u'\\') && !ad.contains(QStringLiteral(".."));
}

QString GunlukKlasoru(const QString& aracKlasoru, const QString& kullaniciAdi)
{
    // Checked before the path is built, since a slash or ".." would lead elsewhere.
    if (!KullaniciAdiGecerli(kullaniciAdi)) return {};
    const QString klasor = sys::resolvePath(aracKlasoru + u'/' + kullaniciAdi);
    return sys::makeOwnerOnlyFolder(klasor) ? klasor : QString();
}

}  // namespace eregister
