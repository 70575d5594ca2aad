/*
 * Lists the student screens by name and opens one of them on request. The names from Ekranlar are
 * the keys EkraniAc compares with, so the two must be changed together. EkraniAc builds the
 * matching dialog for the given owner and node and returns when the user closes it; a name it does
 * not know opens nothing and gives no message.
 */
#include "students/ui/OgrenciEkranlari.h"

#include "students/ui/BilgiTestiEkranlari.h"
#include "students/ui/Frm_Find_Ogrenci.h"
#include "students/ui/Frm_Ogr_Giris.h"
#include "students/ui/Frm_Ogrenci_Hizli_Kayit.h"
#include "students/ui/Frm_Toplu_Bilgi_Duzeltme.h"
#include "students/ui/Frm_Zimmet_Islemleri.h"
#include "students/ui/frm_TopluArsiveAtma.h"
#include "students/ui/frmtoplusinif.h"

namespace students {

QStringList Ekranlar()
{
    return {QStringLiteral("Frm_Ogr_Giris"), QStringLiteral("frm_TopluArsiveAtma"),
            QStringLiteral("Frm_Find_Ogrenci"), QStringLiteral("Ogr_Bilgi_Test"),
            QStringLiteral("Frm_Ogr_Bilgilerinin_Test_Edilmesi"), QStringLiteral("frmtoplusinif"),
            QStringLiteral("Frm_Zimmet_Islemleri"),
            QStringLiteral("Frm_Ogrenci_Hizli_Kayıt"),
            QStringLiteral("Frm_Toplu_Bilgi_Duzeltme")};
}

// Each dialog is a local object, so whatever it holds is gone once exec returns. An empty dugum is
// replaced by the screen's own node, for example "G9" for frmtoplusinif, while a given one passes
// unchanged; the search and the two test screens get it as it is, even empty. The order of owner
// and node differs between the constructors.
void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum)
{
    if (ekran == QLatin1String("Frm_Ogr_Giris")) {
        Frm_Ogr_Giris f(sahip, dugum.isEmpty() ? QStringLiteral("G1") : dugum);
        f.exec();
    } else if (ekran == QLatin1String("frm_TopluArsiveAtma")) {
        frm_TopluArsiveAtma f(sahip, dugum.isEmpty() ? QStringLiteral("O11") : dugum);
        f.exec();
    } else if (ekran == QLatin1String("Frm_Find_Ogrenci")) {
        Frm_Find_Ogrenci f(dugum, sahip);
        f.exec();
    } else if (ekran == QLatin1String("Ogr_Bilgi_Test")) {
        Ogr_Bilgi_Test f(dugum, sahip);
        f.exec();
    } else if (ekran == QLatin1String("Frm_Ogr_Bilgilerinin_Test_Edilmesi")) {
        Frm_Ogr_Bilgilerinin_Test_Edilmesi f(dugum, sahip);
        f.exec();
    } else if (ekran == QLatin1String("frmtoplusinif")) {
        frmtoplusinif f(dugum.isEmpty() ? QStringLiteral("G9") : dugum, sahip);
        f.exec();
    } else if (ekran == QLatin1String("Frm_Zimmet_Islemleri")) {
        Frm_Zimmet_Islemleri f(sahip, dugum.isEmpty() ? QStringLiteral("G5") : dugum);
        f.exec();
    } else if (ekran == QStringLiteral("Frm_Ogrenci_Hizli_Kayıt")) {
        // The screen name ends in "Kayıt" with a dotless ı, which Latin-1 lacks, so its comparison
        // uses QStringLiteral; the class name has a plain i.
        Frm_Ogrenci_Hizli_Kayit f(sahip, dugum.isEmpty() ? QStringLiteral("G2") : dugum);
        f.exec();
    } else if (ekran == QLatin1String("Frm_Toplu_Bilgi_Duzeltme")) {
        Frm_Toplu_Bilgi_Duzeltme f(sahip, dugum.isEmpty() ? QStringLiteral("P4") : dugum);
        f.exec();
    }
}

}  // namespace students
