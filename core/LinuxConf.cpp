/*
 * Builds the commented linux.conf text, taking the outside programs' part from
 * sys::OutsidePrograms and appending the groups kept here, and hands the whole to the same class
 * to write into a data root.
 */
#include "core/LinuxConf.h"

#include "platform/sys/OutsidePrograms.h"

namespace core {

QString LinuxConfSablonu()
{
    QString t = sys::OutsidePrograms::templateText();
    // A key added here needs its leading ";" too, or every freshly written file would start with
    // the sample value set.
    t += QStringLiteral(
        "; VOD (kısa mesaj) sunucusu. Adres https olmalıdır; yazılmadıkça mesaj gönderilmez.\n"
        "[vod]\n"
        ";adres=https://sunucu.ornek/yol\n"
        ";adAlani=http://tempuri.org/\n"
        ";hesapSayfasi=https://sunucu.ornek/hesap.aspx\n"
        ";baglanti=15\n"
        ";toplam=60\n\n"
        "; Taşınabilir yedek: çıkarılabilir diskin bağlandığı klasör.\n"
        "[yedek]\n"
        ";tasinabilir=/media/kullanici/USB\n\n"
        "; Kayitgecir: e-Okul sitesi ve yardımcı adresler (yalnız https).\n"
        "[eokul]\n"
        ";site=https://e-okul.meb.gov.tr\n"
        ";sabitler=https://sunucu.ornek/Services/e-okul/eokulconstant1.asp\n"
        ";sabitDosyasi=/yol/sabitler.txt\n"
        ";guncelleme=https://sunucu.ornek\n"
        ";bekleme=60\n");
    return t;
}

bool LinuxConfSablonunuYaz(const QString& kok)
{
    // With an empty root the path would become "/linux.conf", at the top of the file system.
    if (kok.isEmpty())
        return false;
    return sys::OutsidePrograms(kok + QStringLiteral("/linux.conf")).writeTemplateIfMissing(LinuxConfSablonu());
}

}  // namespace core
