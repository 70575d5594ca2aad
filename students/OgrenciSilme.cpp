#include "students/OgrenciSilme.h"

#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/sys/Prompter.h"
#include "students/ArsivTasima.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace students {

bool FotografDosyalariniSil(qint64 konaklikNo, QString* hata)
{
    if (konaklikNo < 1) return true;
    // The look-up gives the first file of the number; each one found is
    // removed until none is left (a bounded loop: a file that stays ends it).
    QString onceki;
    for (int i = 0; i < 32; ++i) {
        const QString yol = core::OgrenciFotografYolu(konaklikNo, true);
        if (yol.isEmpty()) return true;
        if (yol == onceki || !QFile::remove(yol)) {
            if (hata) *hata = QStringLiteral("%1 fotoğraf dosyası silinemedi.").arg(QDir::toNativeSeparators(yol));
            return false;
        }
        onceki = yol;
    }
    return true;
}

SilmeSonucu OgrenciSil(const KomutBaglami& b)
{
    SilmeSonucu s;
    if (!core::DegisiklikYetkisiVarmi(b.dugum, b.sahip)) return s;
    if (const QString m = GecerliOgrenciDenetle(b); !m.isEmpty()) {
        s.mesaj = m;
        sys::msgBox(m, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), b.sahip);
        return s;
    }
    if (sys::msgBox(kSilmeSorusu.toString(), sys::vbYesNo, sys::programTitle(), b.sahip) != sys::vbYes) return s;

    QString hata;
    if (!kayitsil(b.yukluNo, &hata)) {
        s.mesaj = hata;
        sys::msgBox(hata, sys::vbOKOnly | sys::vbCritical, sys::programTitle(), b.sahip);
        return s;
    }
    s.silindi = true;
    if (!FotografDosyalariniSil(b.yukluNo, &hata)) {
        s.mesaj = QStringLiteral("Öğrencinin kayıtları silindi, ancak fotoğrafı silinemedi: %1").arg(hata);
        sys::msgBox(s.mesaj, sys::vbOKOnly | sys::vbExclamation, sys::programTitle(), b.sahip);
    }
    return s;
}

}  // namespace students
