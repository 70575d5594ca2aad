#pragma once
// Writes the current school year's settings row of the scratch settings
// file: the row as stored (or a new one), changed by the caller.

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "settings/SabitBilgiler.h"

#include <functional>

namespace documentstest {

inline void YilAyariYaz(const std::function<void(settings::YilAyarlari&)>& degistir)
{
    db::Database s = core::SabitVeritabaniAc();
    settings::SabitBilgilerDeposu d(s);
    const QString yil = core::oturum().OgretimYili;
    settings::YilAyarlari a = d.oku(yil).value_or(settings::YilAyarlari{});
    a.Sb_Yil = yil;
    degistir(a);
    QList<settings::EtutSaati> e = d.etutSaatleri(yil);
    d.kaydet(a, e);
}

}  // namespace documentstest
