#include "core/LinuxConf.h"
#include "eregister/app/AnaPencere.h"
#include "eregister/app/Baslangic.h"
#include "eregister/app/Menuler.h"
#include "eregister/common/Genel.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "eregister/screens/dersler/DersEkrani.h"
#include "eregister/screens/devamsizlikaktar/DevamsizlikAktarEkrani.h"
#include "eregister/screens/devamsizlikal/DevamsizlikAlEkrani.h"
#include "eregister/screens/devamsizlikmektubu/DevamsizlikMektubuEkrani.h"
#include "eregister/screens/notlar/NotlarEkrani.h"
#include "eregister/screens/ogrenciler/OgrenciEkrani.h"
#include "eregister/screens/siniflar/SinifEkrani.h"
#include "platform/forms/AccessKeyFilter.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/AppLook.h"
#include "platform/forms/Placement.h"
#include "platform/forms/WidgetPrompter.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/Prompter.h"

#include <QApplication>
#include <QFileInfo>

#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Read by the browser when the application object starts it.
    const QString korumaKaydi = eregister::KokKullaniciIcinTarayiciKorumasi(::geteuid());
    QApplication app(argc, argv);
    if (!korumaKaydi.isEmpty()) qWarning("%s", qUtf8Printable(korumaKaydi));
    QApplication::setApplicationName(QStringLiteral("Kayitgecir"));
    // Qt's own texts in Turkish whatever the machine's language; the screens'
    // message boxes go through the shared prompter, titled by the tool.
    forms::installTurkishTranslator(app);
    forms::installWidgetPrompter();
    // Its menu and its screens' buttons by Alt and a letter, Turkish
    // capitals too, as in Konaklik.
    forms::installTurkishAccessKeys(app);
    forms::installKeyboardAfterBoxes(app);
    sys::programTitle() = QStringLiteral("Kayitgecir");

    const QStringList argumanlar = QApplication::arguments().mid(1);
    const QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    eregister::AnaPencere::Secenekler s;
    s.anaokulu = eregister::AnaokuluModuMu(argumanlar);
    s.aracKlasoru = eregister::AracKlasoru(argumanlar, ortam);
    sys::makeOwnerOnlyFolder(s.aracKlasoru);
    const QString kok = sys::DataRoot::choose(argumanlar, ortam);
    // A data root without the settings file gets it as a commented template.
    if (QFileInfo(kok).isDir())
        core::LinuxConfSablonunuYaz(kok);
    s.ayarDosyasi = kok + QStringLiteral("/linux.conf");
    s.ayarlar = eregister::EokulAyarlariniOku(s.ayarDosyasi);

    // The version check, the page constants and the login page follow when
    // the window shows, without holding it.
    eregister::AnaPencere pencere(s);
    using eregister::AnaPencere;
    pencere.ekranKaydet(eregister::menu::Siniflar, [](AnaPencere& w) { return new eregister::SinifEkrani(w); });
    pencere.ekranKaydet(eregister::menu::Dersler, [](AnaPencere& w) {
        return new eregister::DersEkrani(w, eregister::DersEkrani::Tur::DersListesi);
    });
    pencere.ekranKaydet(eregister::menu::DersOgretmenleri, [](AnaPencere& w) {
        return new eregister::DersEkrani(w, eregister::DersEkrani::Tur::DersOgretmenleri);
    });
    pencere.ekranKaydet(eregister::menu::Ogrenciler, [](AnaPencere& w) { return new eregister::OgrenciEkrani(w); });
    namespace menu = eregister::menu;
    pencere.ekranKaydet(menu::Notlar, [](AnaPencere& w) { return new eregister::NotlarEkrani(w); });
    pencere.ekranKaydet(menu::DevamsizlikAl, [](AnaPencere& w) { return new eregister::DevamsizlikAlEkrani(w); });
    pencere.ekranKaydet(menu::DevamsizlikAktar,
                        [](AnaPencere& w) { return new eregister::DevamsizlikAktarEkrani(w); });
    pencere.ekranKaydet(menu::DevamsizlikMektup,
                        [](AnaPencere& w) { return new eregister::DevamsizlikMektubuEkrani(w); });
    // A box asked for without a window of its own belongs to the main window.
    forms::setMainWindow(&pencere);
    pencere.show();
    return app.exec();
}
