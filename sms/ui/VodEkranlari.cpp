/*
 * Ties the names of the message screens to the functions that open them. Callers list the names,
 * ask for a screen's own node or open one by name, and all of this goes through the one constant
 * table.
 */
#include "sms/ui/VodEkranlari.h"

#include "common/EkranTablosu.h"
#include "sms/ui/frm_OzelSms.h"
#include "sms/ui/frm_SMSSabitBilgiler.h"
#include "sms/ui/frmdevamsizlikmesaji.h"
#include "sms/ui/frmdogumgunumesaji.h"

#include <QVariantMap>

namespace sms {

namespace {

QVariantMap OzelSmsAc(QWidget* sahip, const QString& dugum, const QVariantMap& girdiler)
{
    // The default serves a call without the key: EkraniAc leaves KISI_TIPI out when its argument
    // is empty, and the screen then opens for "Veli".
    const QString kisiTipi = girdiler.value(QStringLiteral("KISI_TIPI"), QStringLiteral("Veli")).toString();
    frm_OzelSms e(dugum, sahip, kisiTipi);
    e.exec();
    return {};
}

// One line per screen: {name, own node, opener}. M5 opens frm_OzelSms too,
// with "Öğrenci".
const common::EkranTablosu kEkranlar = {
    {u"frm_SMSSabitBilgiler", u"M1", &common::DiyalogAc<frm_SMSSabitBilgiler>},
    {u"frm_OzelSms", u"M2", &OzelSmsAc},
    {u"frmdevamsizlikmesaji", u"M3", &common::DiyalogAc<frmdevamsizlikmesaji>},
    {u"frmdogumgunumesaji", u"M4", &common::DiyalogAc<frmdogumgunumesaji>},
};

}  // namespace

QStringList Ekranlar() { return kEkranlar.adlar(); }

QString EkraninDugumu(const QString& ekran) { return kEkranlar.dugumu(ekran); }

void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum, const QString& kisiTipi)
{
    QVariantMap girdiler;
    if (!kisiTipi.isEmpty()) girdiler.insert(QStringLiteral("KISI_TIPI"), kisiTipi);
    kEkranlar.ac(ekran, sahip, dugum, girdiler);
}

}  // namespace sms
