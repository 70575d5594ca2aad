/*
 * Binds screen names to the code that opens them, so that a menu node or another subsystem needs
 * only a name to show a screen. Subsystems such as rooms and leave supply a list of names and one
 * EkraniAc function, and a loop ties each name to it; the settings dialogs are built inside their
 * openers. Inputs and results of the student list form and the attendance screens travel through
 * the registry itself. The same function installs the hooks for menu paths and for opening by
 * name.
 */
#include "app/ScreenRegistry.h"

// Every screen that is built, one line each: screen name → opener. A name
// that is not listed opens the placeholder window.
#include "app/Frm_Kullanici_Sifre.h"
#include "attendance/ui/DevamEkranlari.h"
#include "app/MenuTree.h"
#include "common/EkranAcici.h"
#include "common/MenuYolu.h"
#include "documents/ui/BelgeEkranlari.h"
#include "duty/ui/NobetEkranlari.h"
#include "freelist/ui/SerbestListeEkranlari.h"
#include "import/ui/AktarimEkranlari.h"
#include "letters/ui/MektupEkranlari.h"
#include "leave/ui/IzinEkranlari.h"
#include "maintenance/ui/BakimEkranlari.h"
#include "payroll/ui/BordroEkranlari.h"
#include "photos/ui/FotografEkranlari.h"
#include "rooms/OdaEkranlari.h"
#include "settings/Frm_GenelTakvim.h"
#include "settings/frmBolumTanimlama.h"
#include "settings/frm_Okul_tanimlama.h"
#include "settings/frm_sabit_bilgiler.h"
#include "sms/ui/VodEkranlari.h"
#include "students/ui/OgrenciEkranlari.h"

namespace app {

// Some openers and the open-by-name hook keep a reference to r, so the registry must live as long
// as they can be called.
void registerScreens(ScreenRegistry& r)
{
    r.add(QStringLiteral("Frm_Kullanici_Sifre"), ScreenRegistry::modal<Frm_Kullanici_Sifre>());
    // A screen opened without a node has no key, so S1 stands in; the other settings dialogs do
    // the same with their own keys. The dialog is a temporary that lives until exec returns.
    r.add(QStringLiteral("frm_sabit_bilgiler"), [](const ScreenContext& c) { settings::frm_sabit_bilgiler(c.nodeKey.isEmpty() ? QStringLiteral("S1") : c.nodeKey, c.owner).exec(); });
    r.add(QStringLiteral("Frm_GenelTakvim"), [](const ScreenContext& c) { settings::Frm_GenelTakvim(c.nodeKey.isEmpty() ? QStringLiteral("S3") : c.nodeKey, c.owner).exec(); });
    r.add(QStringLiteral("frm_Okul_tanimlama"), [](const ScreenContext& c) { settings::frm_Okul_tanimlama(c.nodeKey.isEmpty() ? QStringLiteral("T1") : c.nodeKey, c.owner).exec(); });
    // e is captured by value: the loop's reference is gone long before the opener runs.
    for (const QString& e : rooms::Ekranlar())
        r.add(e, [e](const ScreenContext& c) { rooms::EkraniAc(e, c.owner, c.nodeKey); });
    for (const QString& e : students::Ekranlar())
        r.add(e, [e](const ScreenContext& c) { students::EkraniAc(e, c.owner, c.nodeKey); });
    // The inputs are read when the screen opens, not at registration, so the opener sees the
    // values current at that moment.
    r.add(QStringLiteral("Frm_TOgr_Lst_Formu"),
          [&r](const ScreenContext& c) { r.results() = students::OgrenciListeFormuAc(c.owner, r.inputs()); });
    for (const QString& e : attendance::Ekranlar())
        r.add(e, [e, &r](const ScreenContext& c) {
            r.results() = attendance::EkraniAc(e, c.owner, c.nodeKey, r.inputs());
        });
    for (const QString& e : letters::Ekranlar())
        r.add(e, [e](const ScreenContext& c) { letters::EkraniAc(e, c.owner, c.nodeKey); });
    for (const QString& e : leave::Ekranlar())
        r.add(e, [e](const ScreenContext& c) { leave::EkraniAc(e, c.owner, c.nodeKey); });
    for (const QString& e : duty::Ekranlar())
        r.add(e, [e](const ScreenContext& c) { duty::EkraniAc(e, c.owner, c.nodeKey); });
    for (const QString& e : documents::Ekranlar())
        r.add(e, [e](const ScreenContext& c) { documents::EkraniAc(e, c.owner, c.nodeKey); });
    for (const QString& e : payroll::Ekranlar())
        r.add(e, [e](const ScreenContext& c) { payroll::EkraniAc(e, c.owner, c.nodeKey); });
    for (const QString& e : sms::Ekranlar())
        r.add(e, [e](const ScreenContext& c) { sms::EkraniAc(e, c.owner, c.nodeKey, c.kisiTipi); });
    for (const QString& e : freelist::Ekranlar())
        r.add(e, [e](const ScreenContext& c) { freelist::EkraniAc(e, c.owner, c.nodeKey); });
    for (const QString& e : photos::Ekranlar())
        r.add(e, [e](const ScreenContext& c) { photos::EkraniAc(e, c.owner, c.nodeKey); });
    for (const QString& e : aktarim::Ekranlar())
        r.add(e, [e](const ScreenContext& c) { aktarim::EkraniAc(e, c.owner, c.nodeKey); });
    for (const QString& e : maintenance::Ekranlar())
        r.add(e, [e](const ScreenContext& c) { maintenance::EkraniAc(e, c.owner, c.nodeKey); });
    // A screen that needs what another screen defines names the way there.
    common::MenuYolunuKur([](const QString& dugum) { return menuPath(dugum); });
    // Screens that open a screen of another subsystem by name go through here.
    common::EkranAciciyiKur([&r](const QString& ekran, QWidget* sahip, const QVariantMap& girdiler) {
        // Only the owner and the screen name are filled. The node key stays empty, so
        // frm_Okul_tanimlama opened this way gets T1. Passing girdiler picks the overload that
        // returns a result map.
        return r.open({sahip, ekran, QString(), QString(), QString()}, girdiler);
    });
    // The hook above holds the registry itself, not a copy of its names, so a screen added after
    // it can be opened through it too.
    r.add(QStringLiteral("frmBolumTanimlama"), [](const ScreenContext& c) { settings::frmBolumTanimlama(c.nodeKey.isEmpty() ? QStringLiteral("T6") : c.nodeKey, c.owner).exec(); });
}

}  // namespace app
