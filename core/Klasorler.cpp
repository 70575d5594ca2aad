/*
 * Finds the year folders in the institution's data folder and hands them back sorted, with
 * YilKlasorAdimi as the name test.
 */
#include "core/Klasorler.h"

#include "core/Degerler.h"
#include "core/Oturum.h"
#include "platform/sys/PathResolver.h"

#include <QDir>
#include <algorithm>

namespace core {

bool YilKlasorAdimi(const QString& ad)
{
    // "2023-2024" passes: it has nine characters, and 2023 is at least 1990.
    return ad.size() == 9 && Val(ad.left(4)) >= 1990;
}

int YilKlasorleriListele(QStringList& yillar)
{
    // The data folder is found without regard to case ("Data", "DATA").
    const QString veri = sys::resolvePath(KurumVeriKlasoru());
    QStringList bulunan;
    for (const QString& ad : QDir(veri).entryList({QStringLiteral("*-*")}, QDir::AllEntries | QDir::NoDotAndDotDot))
        if (YilKlasorAdimi(ad)) bulunan << Kirp(ad);
    if (bulunan.isEmpty()) return 0;
    std::sort(bulunan.begin(), bulunan.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    // The empty element at 0 makes the returned count also the index of the last year.
    yillar = QStringList{QString()} + bulunan;
    return static_cast<int>(bulunan.size());
}

}  // namespace core
