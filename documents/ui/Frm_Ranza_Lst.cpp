/*
 * Turns the shared boarding list form into the bunk card screen by handing the base a column
 * table, a room kind and a row filler, then adding one check box to the base's Frame5. Kart reads
 * that box when the print is asked for and builds the matching layout over the live grid, which
 * ListeAl shows. The activation handler keeps one flag between losing and regaining the focus, so
 * that a return is acted on once.
 */
#include "documents/ui/Frm_Ranza_Lst.h"

#include "documents/KartListeleri.h"
#include "documents/RanzaKartiRaporu.h"
#include "platform/forms/Placement.h"
#include "platform/report/ui/ReportUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QEvent>
#include <QLineEdit>

namespace documents {

namespace {

BelgeListeAyarlari Ayarlar()
{
    BelgeListeAyarlari a;
    a.baslik = QStringLiteral("Ranza Kimlik Kartı Basımı");
    a.kolonlar = {{QStringLiteral("Seç"), 4},
                  {QStringLiteral("Konaklik No'su"), 6.75},
                  {QStringLiteral("Okul No'su"), 8},
                  {QStringLiteral("Öğrenci Adı"), 17.39},
                  {QStringLiteral("Öğrenci Soyadı"), 18},
                  {QStringLiteral("Sınıf"), 6.5},
                  {QStringLiteral("Oda No"), 4.75},
                  {QStringLiteral("Yatak No"), 7},
                  {QStringLiteral("Dolap No"), 7.5}};
    a.odaTuru = QStringLiteral("Y");
    a.satirDoldur = &RanzaKartiSatiri;
    return a;
}

}  // namespace

Frm_Ranza_Lst::Frm_Ranza_Lst(QString, QWidget* parent) : BelgeListeFormu(Ayarlar(), parent)
{
    chk_kimlik = new QCheckBox(QStringLiteral("Kimlik Boyutunda Bas"), Frame5);
    chk_kimlik->setObjectName(QStringLiteral("chk_kimlik"));
    placeTwips(chk_kimlik, 3300, 5750, 2600, 300);
}

std::unique_ptr<KartRaporu> Frm_Ranza_Lst::Kart() const
{
    // Read at each call, so changing the box between two prints changes the layout without
    // reloading the list.
    if (chk_kimlik->isChecked())
        return rpt::make<RanzaKartiKucukRaporu>(izgara());
    return rpt::make<RanzaKartiRaporu>(izgara());
}

void Frm_Ranza_Lst::ListeAl()
{
    const std::unique_ptr<KartRaporu> r = Kart();
    rpt::showReport(*r, this);
}

void Frm_Ranza_Lst::changeEvent(QEvent* e)
{
    BelgeListeFormu::changeEvent(e);
    if (e->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        // Another window of the program took over (not another program).
        icPencereden_ = QApplication::activeWindow() != nullptr;
        return;
    }
    if (!icPencereden_)
        return;
    // Cleared before moving the window, so a later activation that follows a switch to another
    // program leaves the window where the user put it.
    icPencereden_ = false;
    forms::centreOver(this, forms::mainWindow());
    Numara_Gir->setFocus();
}

}  // namespace documents
