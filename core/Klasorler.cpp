#include "core/Klasorler.h"

#include "core/Degerler.h"
#include "core/Oturum.h"

#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>
#include <algorithm>

namespace core {

bool YilKlasorAdimi(const QString& ad)
{
    return ad.size() == 9 && Val(ad.left(4)) >= 1990;
}

int YilKlasorleriListele(QStringList& yillar)
{
    // The data folder is found without regard to case ("Data", "DATA").
    QDir kurum(oturum().ProgramKlasoru + u'/' + QString::number(oturum().KurumKodu));
    QString veri;
    for (const QString& ad : kurum.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (ad.compare(QStringLiteral("Data"), Qt::CaseInsensitive) == 0) {
            veri = kurum.filePath(ad);
            if (ad == QStringLiteral("Data")) break;
        }
    if (veri.isEmpty()) return 0;
    QStringList bulunan;
    for (const QString& ad : QDir(veri).entryList({QStringLiteral("*-*")}, QDir::AllEntries | QDir::NoDotAndDotDot))
        if (YilKlasorAdimi(ad)) bulunan << Kirp(ad);
    if (bulunan.isEmpty()) return 0;
    std::sort(bulunan.begin(), bulunan.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    yillar = QStringList{QString()} + bulunan;
    return static_cast<int>(bulunan.size());
}

QString OzelKlasor(int klasorNo)
{
    switch (klasorNo) {
    case 5: return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case 0: return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    default: return {};
    }
}

QString BilgisayarAdi()
{
    const QString ad = QSysInfo::machineHostName();
    return ad.isEmpty() ? QStringLiteral("????") : ad;
}

}  // namespace core
