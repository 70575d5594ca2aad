#pragma once
// The signed-in user of the maintenance tests: "MÜDÜR", stored with the hash
// of kMudurSifresi in the settings database, as the screens that re-ask the
// password or pack the settings expect to find him.

#include "app/DbStartupStore.h"
#include "app/PasswordHash.h"
#include "app/Users.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

namespace bakimtest {

inline const QString kMudurSifresi = QStringLiteral("Gizli.1");

inline void MudurKullanicisiEkle()
{
    app::DbStartupStore depo([] { return core::SabitVeritabaniAc(); });
    ASSERT_TRUE(depo.kullaniciKaydet(QString(), QStringLiteral("MÜDÜR"),
                                     app::firstUserRows(QStringLiteral("MÜDÜR"), app::hashPassword(kMudurSifresi))));
    core::oturum().KullaniciAdi = QStringLiteral("MÜDÜR");
}

}  // namespace bakimtest
