#include "eregister/app/AnaPencere.h"
#include "eregister/app/SurumKontrolu.h"
#include "eregister/common/Genel.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "platform/http/HttpClient.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/OwnerOnly.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kayitgecir"));

    const QStringList argumanlar = QApplication::arguments().mid(1);
    const QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    eregister::AnaPencere::Secenekler s;
    s.anaokulu = eregister::AnaokuluModuMu(argumanlar);
    s.aracKlasoru = eregister::AracKlasoru(argumanlar, ortam);
    sys::makeOwnerOnlyFolder(s.aracKlasoru);
    s.ayarlar = eregister::EokulAyarlariniOku(sys::DataRoot::choose(argumanlar, ortam) + QStringLiteral("/linux.conf"));

    // A newer version found and its updater started: this one ends here.
    http::HttpClient istemci;
    if (eregister::GuncellemeKontrol(istemci, s.aracKlasoru, s.ayarlar.surumDosyasiAdresi()) ==
        eregister::GuncellemeSonucu::Baslatildi)
        return 0;

    eregister::AnaPencere pencere(s);
    pencere.show();
    return app.exec();
}
