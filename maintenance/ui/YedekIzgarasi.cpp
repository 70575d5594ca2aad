#include "maintenance/ui/YedekIzgarasi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "maintenance/Yedekleme.h"
#include "platform/sys/Beeper.h"
#include "platform/sys/Prompter.h"

namespace maintenance {

QTableWidget* YedekIzgarasiYap(QWidget* sahip)
{
    auto* g = new QTableWidget(0, 3, sahip);
    g->setObjectName(QStringLiteral("vaSpread1"));
    g->setHorizontalHeaderLabels({QStringLiteral("Dosya Adı"), QStringLiteral("Dosya Boyutu"), QStringLiteral("Yedek Tarihi")});
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    g->setColumnWidth(1, 110);
    g->setColumnWidth(2, 140);
    return g;
}

bool YedekleriGoster(QTableWidget* izgara, const QString& klasor)
{
    const QList<YedekSatiri> satirlar = YedekleriListele(klasor);
    izgara->setRowCount(0);
    izgara->setRowCount(static_cast<int>(satirlar.size()));
    for (int r = 0; r < satirlar.size(); ++r) {
        const YedekSatiri& s = satirlar.at(r);
        auto* ad = new QTableWidgetItem(s.ad);
        ad->setData(Qt::UserRole, s.yol);
        izgara->setItem(r, 0, ad);
        auto* boyut = new QTableWidgetItem(BoyutMetni(s.boyut));
        boyut->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        izgara->setItem(r, 1, boyut);
        izgara->setItem(r, 2, new QTableWidgetItem(TarihMetni(s.tarih)));
    }
    if (!satirlar.isEmpty()) izgara->selectRow(0);
    return !satirlar.isEmpty();
}

QString SatirinYolu(const QTableWidget* izgara, int satir)
{
    const QTableWidgetItem* i = satir >= 0 ? izgara->item(satir, 0) : nullptr;
    return i ? i->data(Qt::UserRole).toString() : QString();
}

int AdinSatiri(const QTableWidget* izgara, const QString& ad)
{
    for (int r = 0; r < izgara->rowCount(); ++r)
        if (izgara->item(r, 0) && izgara->item(r, 0)->text().compare(ad, Qt::CaseInsensitive) == 0) return r;
    return -1;
}

QString SlotBasligi(int slot, bool erisimTusu)
{
    static const char* const basliklar[] = {"1. &Pazartesi Yedeği", "2. &Salı Yedeği", "3. Ça&rşamba Yedeği",
                                            "4. P&erşembe Yedeği", "5. &Cuma Yedeği", "6. C&umartesi Yedeği",
                                            "7. P&azar Yedeği", "8. &Dönem Sonu Yedeği", "9. &Yıl Sonu Yedeği"};
    QString b = QString::fromUtf8(basliklar[slot - 1]);
    if (!erisimTusu) b.remove(u'&');
    return b;
}

SifreSatiri::SifreSatiri(QWidget* sahip) : QWidget(sahip)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Label2 = new QLabel(QStringLiteral(" Şifre:"), this);
    txtSifre = new QLineEdit(this);
    txtSifre->setObjectName(QStringLiteral("txtSifre"));
    txtSifre->setEchoMode(QLineEdit::Password);
    Label2->setBuddy(txtSifre);
    l->addWidget(Label2);
    l->addWidget(txtSifre, 1);
    connect(txtSifre, &QLineEdit::returnPressed, this, &SifreSatiri::dene);
}

void SifreSatiri::dene()
{
    if (!KullaniciSifresiDogru(txtSifre->text())) {
        sys::msgBox(QStringLiteral("Lütfen Şifrenizi Yeniden Giriniz!"), sys::vbOKOnly, QStringLiteral("NERKO"), this);
        sys::beep();
        txtSifre->clear();
        return;
    }
    txtSifre->clear();
    txtSifre->setEnabled(false);
    hide();
    emit acildi();
}

}  // namespace maintenance
