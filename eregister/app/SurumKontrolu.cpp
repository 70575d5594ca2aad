/*
 * Works out whether a newer version is published and, if the user agrees, starts the separate
 * updater. GuncellemeKontrol goes through the updater file, the download, the question and the
 * start in that order, and the first step that fails decides the result. The download overload of
 * YeniSurumVarmi only fetches the text, and the two-text overload does the comparing.
 */
#include "eregister/app/SurumKontrolu.h"

#include "core/Degerler.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/ProcessRunner.h"
#include "platform/sys/Prompter.h"
#include "platform/sys/Version.h"

#include <QFileInfo>
#include <QStringList>

namespace eregister {

namespace {

const QString kUrunAilesi = QStringLiteral("NERKO");
const QString kAracNumarasi = QStringLiteral("21");

}  // namespace

QString KendiSurumMetni()
{
    const sys::ProgramVersion& v = sys::kKayitgecirVersion;
    return QStringLiteral("%1.%2.0.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

bool YeniSurumVarmi(const QString& kendi, const QString& yayimlanan)
{
    if (yayimlanan.isEmpty()) return false;
    const QStringList k = kendi.split(u'.');
    const QStringList y = yayimlanan.split(u'.');
    for (int parca : {0, 1, 3}) {
        if (parca >= k.size() || parca >= y.size()) return false;
        const double a = core::Val(k.at(parca)), b = core::Val(y.at(parca));
        if (a < b) return true;
        if (a > b || parca == 3) return false;
    }
    return false;
}

bool YeniSurumVarmi(http::HttpClient& istemci, const QString& surumAdresi)
{
    if (surumAdresi.isEmpty()) return false;
    const http::Response r = istemci.get(surumAdresi);
    // Another status is refused even when the request itself worked, since an error page's text
    // would otherwise be compared as a version.
    if (!r.ok() || r.status != 200) return false;
    return YeniSurumVarmi(KendiSurumMetni(), r.text());
}

GuncellemeSonucu GuncellemeKontrol(http::HttpClient& istemci, const QString& aracKlasoru,
                                   const QString& surumAdresi)
{
    const QString guncelleyici = sys::resolvePath(aracKlasoru + QStringLiteral("/update"));
    const QFileInfo bilgi(guncelleyici);
    // Tested before the download, so the user is not offered an update that could not be started.
    if (!bilgi.isFile() || !bilgi.isExecutable()) return GuncellemeSonucu::GuncelleyiciYok;
    if (!YeniSurumVarmi(istemci, surumAdresi)) return GuncellemeSonucu::YeniSurumYok;
    const int cevap = sys::prompter().message(
        {QStringLiteral("Kullanmakta olduğunuz programın yeni versiyonu çıkmıştır. Yeni versiyonu yüklemek istiyor "
                        "musunuz?"),
         QStringLiteral("Dikkat"), sys::vbYesNo | sys::vbInformation, nullptr});
    // Anything but Yes counts as a refusal.
    if (cevap != sys::vbYes) return GuncellemeSonucu::Reddedildi;
    return sys::processRunner().startDetached(guncelleyici, {kUrunAilesi, kAracNumarasi}, aracKlasoru)
               ? GuncellemeSonucu::Baslatildi
               : GuncellemeSonucu::Baslatilamadi;
}

}  // namespace eregister
