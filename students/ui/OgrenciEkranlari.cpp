#include "students/ui/OgrenciEkranlari.h"

#include "students/ui/Frm_Ogr_Giris.h"
#include "students/ui/frm_TopluArsiveAtma.h"

namespace students {

QStringList Ekranlar() { return {QStringLiteral("Frm_Ogr_Giris"), QStringLiteral("frm_TopluArsiveAtma")}; }

void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum)
{
    if (ekran == QLatin1String("Frm_Ogr_Giris")) {
        Frm_Ogr_Giris f(sahip, dugum.isEmpty() ? QStringLiteral("G1") : dugum);
        f.exec();
    } else if (ekran == QLatin1String("frm_TopluArsiveAtma")) {
        frm_TopluArsiveAtma f(sahip, dugum.isEmpty() ? QStringLiteral("O11") : dugum);
        f.exec();
    }
}

}  // namespace students
