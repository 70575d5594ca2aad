#include "students/FotografIslemleri.h"

#include "core/VeriDosyalari.h"
#include "platform/sys/FileOps.h"
#include "students/OgrenciFotografi.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace students {

QImage ResimDosyasiOku(const QString& yol)
{
    QImageReader okuyucu(yol);
    okuyucu.setDecideFormatFromContent(true);
    return okuyucu.read();
}

QString GeciciCekimDosyasi(const QTime& saat)
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("tmp") + saat.toString(QStringLiteral("hh_mm_ss"))
                                           + QStringLiteral(".bmp"));
}

QString FotografDosyasiniSil(qint64 konaklikNo)
{
    if (konaklikNo <= 0) return {};
    const QString bulunan = core::OgrenciFotografYolu(konaklikNo, true);
    if (!bulunan.isEmpty()) sys::DosyaSil(bulunan);
    return bulunan;
}

bool FotografDegistir(qint64 konaklikNo, const QImage& resim, QString* hata)
{
    const QString eski = konaklikNo > 0 ? core::OgrenciFotografYolu(konaklikNo, true) : QString();
    if (!FotografYaz(konaklikNo, resim, hata)) return false;
    // The form shows the first file of the number, so an older photo under
    // another extension would keep hiding the new one.
    if (!eski.isEmpty()
        && QFileInfo(eski).absoluteFilePath() != QFileInfo(core::OgrenciFotografYolu(konaklikNo)).absoluteFilePath())
        sys::DosyaSil(eski);
    return true;
}

}  // namespace students
