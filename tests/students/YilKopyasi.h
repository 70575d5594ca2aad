#pragma once
// Another year folder of the institution, holding copies of the current
// year's two files as the fixture made them (copying is much quicker than
// making them through the schema code).

#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace studenttest {

inline void YilKopyala(const QString& yil)
{
    for (const QString& bayrak : {QString(), QStringLiteral("A")}) {
        const QString kaynak = core::YilDbYolu(bayrak);
        db::Engine::closeFile(kaynak);
        const QFileInfo fi(kaynak);
        const QString klasor = fi.dir().absolutePath() + QStringLiteral("/../") + yil;
        ASSERT_TRUE(QDir().mkpath(klasor));
        ASSERT_TRUE(QFile::copy(kaynak, klasor + QLatin1Char('/') + fi.fileName()));
    }
}

}  // namespace studenttest
