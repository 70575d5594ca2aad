#include "students/FotografIslemleri.h"

#include "core/VeriDosyalari.h"
#include "platform/sys/FileOps.h"
#include "students/OgrenciFotografi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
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

FotografIzi FotografIziOku(qint64 konaklikNo)
{
    FotografIzi izi;
    if (konaklikNo <= 0) return izi;
    izi.no = konaklikNo;
    const QString yol = core::OgrenciFotografYolu(konaklikNo, true);
    if (yol.isEmpty()) return izi;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return izi;
    izi.var = true;
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    izi.ozet = h.result();
    return izi;
}

bool FotografDegisikligiSurebilir(qint64 no, const FotografIzi& izi, const QString& ekrandaki,
                                  const core::DegisiklikSorucu& sor)
{
    if (izi.no != no) return true;
    const FotografIzi simdi = FotografIziOku(no);
    if (simdi == izi) return true;
    const QString kayitli = simdi.var ? QStringLiteral("başka bir yerden değiştirilmiş fotoğraf")
                                      : QStringLiteral("(başka bir yerden silinmiş)");
    return sor && sor({{QStringLiteral("%1 numaralı öğrencinin fotoğrafı").arg(no), kayitli, ekrandaki}});
}

FotografSonucu FotografDosyasiniSil(qint64 konaklikNo, FotografIzi& izi, const core::DegisiklikSorucu& sor)
{
    if (konaklikNo <= 0) return FotografSonucu::Yapildi;
    // Gone already: nothing to ask about.
    if (!FotografIziOku(konaklikNo).var) {
        izi = FotografIziOku(konaklikNo);
        return FotografSonucu::Yapildi;
    }
    if (!FotografDegisikligiSurebilir(konaklikNo, izi, QStringLiteral("(silinecek)"), sor)) {
        izi = FotografIziOku(konaklikNo);
        return FotografSonucu::Birakildi;
    }
    const QString bulunan = core::OgrenciFotografYolu(konaklikNo, true);
    if (!bulunan.isEmpty()) sys::DosyaSil(bulunan);
    izi = FotografIziOku(konaklikNo);
    return FotografSonucu::Yapildi;
}

FotografSonucu FotografDegistir(qint64 konaklikNo, const QImage& resim, FotografIzi& izi,
                                const core::DegisiklikSorucu& sor, QString* hata)
{
    if (konaklikNo > 0 && !FotografDegisikligiSurebilir(konaklikNo, izi, QStringLiteral("yeni fotoğraf"), sor)) {
        izi = FotografIziOku(konaklikNo);
        return FotografSonucu::Birakildi;
    }
    const QString eski = konaklikNo > 0 ? core::OgrenciFotografYolu(konaklikNo, true) : QString();
    if (!FotografYaz(konaklikNo, resim, hata)) return FotografSonucu::Hata;
    // The form shows the first file of the number, so an older photo under
    // another extension would keep hiding the new one.
    if (!eski.isEmpty()
        && QFileInfo(eski).absoluteFilePath() != QFileInfo(core::OgrenciFotografYolu(konaklikNo)).absoluteFilePath())
        sys::DosyaSil(eski);
    izi = FotografIziOku(konaklikNo);
    return FotografSonucu::Yapildi;
}

}  // namespace students
