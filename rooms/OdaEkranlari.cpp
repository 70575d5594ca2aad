/*
 * Names the building and room screens and opens one of them by its name. A caller takes a name
 * from Ekranlar and hands it to EkraniAc, which builds the matching dialog on the stack and runs
 * it with exec, so control comes back once that dialog has closed. The strings in the two
 * functions must stay equal, since no shared constant ties them together.
 */
#include "rooms/OdaEkranlari.h"

#include "rooms/Frm_Bina_Oda_Kapasite.h"
#include "rooms/Frm_OdaCinsiyetAtama.h"
#include "rooms/Frm_Yeni_Oda.h"
#include "rooms/Frm_etudyerleri.h"
#include "rooms/Lst_odalistesi.h"
#include "rooms/frmOdaDegistirme.h"
#include "rooms/frm_Odayerleri.h"

namespace rooms {

QStringList Ekranlar()
{
    return {QStringLiteral("Frm_Yeni_Oda"), QStringLiteral("Frm_OdaCinsiyetAtama"), QStringLiteral("frmOdaDegistirme"),
            QStringLiteral("Lst_odalistesi"), QStringLiteral("Frm_Bina_Oda_Kapasite"), QStringLiteral("frm_Odayerleri"),
            QStringLiteral("Frm_etudyerleri")};
}

void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum)
{
    // With an empty dugum, Frm_Yeni_Oda gets "T2"; with "G8" it gets "G8".
    auto d = [&](const char* kendi) { return dugum.isEmpty() ? QString::fromUtf8(kendi) : dugum; };
    // Names are compared exactly, case included; an unknown name matches no branch and returns
    // without opening anything.
    if (ekran == QLatin1String("Frm_Yeni_Oda")) {
        Frm_Yeni_Oda f(sahip, d("T2"));
        f.exec();
    } else if (ekran == QLatin1String("Frm_OdaCinsiyetAtama")) {
        Frm_OdaCinsiyetAtama f(sahip, d("T7"));
        f.exec();
    } else if (ekran == QLatin1String("frmOdaDegistirme")) {
        frmOdaDegistirme f(sahip, d("G8"));
        f.exec();
    } else if (ekran == QLatin1String("Lst_odalistesi")) {
        Lst_odalistesi f(sahip, d("L1"));
        f.exec();
    } else if (ekran == QLatin1String("Frm_Bina_Oda_Kapasite")) {
        Frm_Bina_Oda_Kapasite f(sahip, d("L2"));
        f.exec();
    } else if (ekran == QLatin1String("frm_Odayerleri")) {
        frm_Odayerleri f(sahip, d("G3"));
        f.exec();
    } else if (ekran == QLatin1String("Frm_etudyerleri")) {
        Frm_etudyerleri f(sahip, d("G4"));
        f.exec();
    }
}

}  // namespace rooms
