#include "attendance/ui/GirisYardimcilari.h"

#include "attendance/GirisRutinleri.h"
#include "platform/sys/Prompter.h"
#include "students/OgrenciFotografi.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace attendance {

bool Kayit_Sor(QWidget* ekran, QPushButton* kayitTusu, const std::function<bool()>& kaydet)
{
    if (!kayitTusu->isEnabled()) return true;
    const int cevap = sys::prompter().message(
        {kKayitSorMetni.toString(), kKayitSorBasligi.toString(), sys::vbYesNo | sys::vbQuestion, ekran});
    if (cevap == sys::vbYes && !kaydet()) return false;
    kayitTusu->setEnabled(false);
    return true;
}

void FotografGoster(QLabel* kutu, qint64 konaklikNo)
{
    kutu->clear();
    if (konaklikNo <= 0) return;
    const QImage resim = students::FotografYukle(konaklikNo);
    if (!resim.isNull()) kutu->setPixmap(QPixmap::fromImage(resim));
}

}  // namespace attendance
