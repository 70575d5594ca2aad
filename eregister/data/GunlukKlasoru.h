#pragma once
// The per-user log folder below the tool folder, named by the e-register user
// name as typed at sign-in (it holds OgrUpdate.ini and DVMAKTAR.ini).

#include <QString>

namespace eregister {

// False for a name that cannot name a folder of its own: empty, or holding
// "/", "\" or "..".
bool KullaniciAdiGecerli(const QString& kullaniciAdi);
// The folder <tool folder>/<user name>, made owner-only when missing; "" when
// the name is refused or the folder cannot be made.
QString GunlukKlasoru(const QString& aracKlasoru, const QString& kullaniciAdi);

}  // namespace eregister
