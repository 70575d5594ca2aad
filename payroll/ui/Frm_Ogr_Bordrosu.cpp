#include "payroll/ui/Frm_Ogr_Bordrosu.h"

#include "platform/forms/KeyFilters.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/MaskedEdit.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace payroll {

Frm_Ogr_Bordrosu::Frm_Ogr_Bordrosu(const QString&, QWidget* parent)
    : BordroFormu(QStringLiteral("Öğrenci Bordrosu"), {}, OgrenciBordrosuRaporu::Tur::Yardim, parent)
{
    setObjectName(QStringLiteral("Frm_Ogr_Bordrosu"));
    MaskEdBox1 = new QLineEdit(Frame5);
    MaskEdBox1->setMaxLength(5);
    MaskEdBox1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), MaskEdBox1));
    kutulariKur(MaskEdBox1);
    // The rate is typed over: the box selects its text when entered, and
    // Enter or Down moves on, Up back.
    forms::selectAllOnFocus(MaskEdBox1);
    forms::installEnterNavigation({MaskEdBox1});
    BilgiOku();
}

QString Frm_Ogr_Bordrosu::oranMetni() const { return MaskEdBox1->text(); }

void Frm_Ogr_Bordrosu::oranYaz(const QString& kayitli) { MaskEdBox1->setText(kayitli); }

QString Frm_Ogr_Bordrosu::listeTarihi() const { return msk_tarih->value(); }

}  // namespace payroll
