/*
 * Checks the boxes in list order and stops at the first text that cannot be stored, so the user
 * gets one message at a time.
 */
#include "common/IniKutulari.h"

#include "platform/forms/Controls.h"
#include "platform/ini/IniOkuYaz.h"
#include "platform/sys/Prompter.h"

#include <QWidget>

namespace common {

bool IniyeYazilabilir(const QList<IniKutusu>& kutular, QWidget* ekran)
{
    for (const IniKutusu& k : kutular) {
        const QString hata = ini::IniDegeriHatasi(k.metin, k.ad, k.enFazla);
        if (hata.isEmpty())
            continue;
        // Without a screen the message gets an empty title.
        sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, ekran ? ekran->window()->windowTitle() : QString(),
                    ekran);
        forms::kutuyaGit(k.kutu);
        return false;
    }
    return true;
}

}  // namespace common
