#pragma once
// Takes away a student's photo that a test's fixture made, as the program
// names it, only inside the data root and only when it is a plain file of
// its own (looked at without following a link); anything else is left and
// named as a failure.

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/sys/PathResolver.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace testsupport {

inline void FotografiSil(qint64 konaklikNo)
{
    const QString yol = core::OgrenciFotografYolu(konaklikNo, true);
    const QString kok = sys::resolvePath(core::KurumVeriKlasoru()) + u'/';
    struct stat st {};
    if (::lstat(QFile::encodeName(yol).constData(), &st) != 0) return;   // no photo: nothing to take
    if (!yol.startsWith(kok) || !S_ISREG(st.st_mode)) {
        ADD_FAILURE() << "fotoğraf dosyası değil, silinmedi: " << yol.toStdString();
        return;
    }
    QFile::remove(yol);
}

}  // namespace testsupport
