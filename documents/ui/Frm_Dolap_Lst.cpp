/*
 * Sets up the shared boarding-list form for locker cards: Ayarlar hands the base class the title,
 * the eight columns and the function that fills a row. The constructor adds the one control of its
 * own, a check box that Kart reads to pick one of two report classes. ListeAl has Kart build the
 * report over the current grid, then shows it.
 */
#include "documents/ui/Frm_Dolap_Lst.h"

#include "documents/DolapKartiRaporu.h"
#include "documents/KartListeleri.h"
#include "platform/report/ui/ReportUi.h"

#include <QCheckBox>
#include <QGroupBox>

namespace documents {

namespace {

BelgeListeAyarlari Ayarlar()
{
    BelgeListeAyarlari a;
    a.baslik = QStringLiteral("Dolap Kartı Basımı");
    a.kolonlar = {{QStringLiteral("Seçim"), 5.37},         {QStringLiteral("Konaklik No'su"), 8},
                  {QStringLiteral("Okul No'su"), 10},      {QStringLiteral("Öğrenci Adı"), 20},
                  {QStringLiteral("Öğrenci Soyadı"), 20}, {QStringLiteral("Sınıf"), 6},
                  {QStringLiteral("Oda No"), 5.5},         {QStringLiteral("Dolap No"), 6.75}};
    a.odakGorunumu = false;
    a.satirDoldur = &DolapKartiSatiri;
    return a;
}

}  // namespace

Frm_Dolap_Lst::Frm_Dolap_Lst(QString, QWidget* parent) : BelgeListeFormu(Ayarlar(), parent)
{
    // Frame5 already exists because the base constructor has run; as its child, the box is also
    // deleted with it.
    chk_kimlik_boyutunda = new QCheckBox(QStringLiteral("Kimlik Boyutunda"), Frame5);
    chk_kimlik_boyutunda->setObjectName(QStringLiteral("chk_kimlik_boyutunda"));
    placeTwips(chk_kimlik_boyutunda, 3300, 5750, 2400, 300);
}

std::unique_ptr<KartRaporu> Frm_Dolap_Lst::Kart() const
{
    // Read at each call, so a changed tick counts from the next print.
    if (chk_kimlik_boyutunda->isChecked())
        return rpt::make<DolapKartiKucukRaporu>(izgara());
    return rpt::make<DolapKartiRaporu>(izgara());
}

void Frm_Dolap_Lst::ListeAl()
{
    const std::unique_ptr<KartRaporu> r = Kart();
    rpt::showReport(*r, this);
}

}  // namespace documents
