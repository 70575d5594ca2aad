#pragma once
// A signed-in session on a fresh data root for the benchmarks: institution 1,
// the given school year, normal mode.

#include "core/Oturum.h"
#include "platform/sys/DataRoot.h"

#include <QString>

inline core::Oturum& benchOturumu(const QString& kok, const QString& ogretimYili)
{
    sys::DataRoot::setPath(kok);
    core::Oturum& o = core::oturum();
    o.ProgramKlasoru = kok;
    o.KurumKodu = 1;
    o.OgretimYili = ogretimYili;
    o.ArsivTuru = QStringLiteral("N");
    return o;
}
