#include "students/ui/NumaraPaneli.h"

#include "common/KayitKutulari.h"
#include "students/NumaraDegistirme.h"
#include "students/ui/Frm_Ogr_Giris.h"
#include "students/ui/KomutPanelleri.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace students {

NumaraPaneli::NumaraPaneli(Frm_Ogr_Giris* form) : form_(form)
{
    setObjectName(QStringLiteral("NumaraPaneli"));
    auto* g = new QGridLayout(this);
    const auto kutu = [&](const char* ad, const char* etiket, int satir, int sutun, int uzunluk, bool kilitli) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(ad));
        if (uzunluk > 0) e->setMaxLength(uzunluk);
        e->setReadOnly(kilitli);
        g->addWidget(new QLabel(QString::fromUtf8(etiket)), satir, sutun * 2);
        g->addWidget(e, satir, sutun * 2 + 1);
        return e;
    };
    eNo_ = kutu("E_Ogr_Konaklik_No", "Eski Konaklik No", 0, 0, 0, true);
    eOkul_ = kutu("E_Ogr_Numara", "Eski Okul No", 1, 0, 0, true);
    eAd_ = kutu("E_Ogr_ad", "Eski Adı", 2, 0, 0, true);
    eSoyad_ = kutu("E_Ogr_Soyad", "Eski Soyadı", 3, 0, 0, true);
    yNo_ = kutu("Y_Ogr_Konaklik_No", "Yeni Konaklik No", 0, 1, kYeniNumaraUzunlugu, false);
    yOkul_ = kutu("Y_Ogr_Numara", "Yeni Okul No", 1, 1, kYeniNumaraUzunlugu, false);
    yAd_ = kutu("Y_Ogr_Ad", "Yeni Adı", 2, 1, kYeniAdUzunlugu, false);
    ySoyad_ = kutu("Y_Ogr_Soyad", "Yeni Soyadı", 3, 1, kYeniAdUzunlugu, false);
    auto* tamam = new QPushButton(QStringLiteral("&Tamam"));
    tamam->setObjectName(QStringLiteral("Cmd_Tamam"));
    auto* vazgec = new QPushButton(QStringLiteral("&Vazgeç"));
    vazgec->setObjectName(QStringLiteral("Cmd_Vazgec"));
    g->addWidget(tamam, 4, 2);
    g->addWidget(vazgec, 4, 3);
    g->setRowStretch(5, 1);
    g->setColumnStretch(4, 1);
    connect(tamam, &QPushButton::clicked, this, &NumaraPaneli::tamam);
    connect(vazgec, &QPushButton::clicked, this, &NumaraPaneli::kapat);
}

void NumaraPaneli::ac()
{
    const auto metin = [this](const char* ad) { return form_->kutu(QString::fromLatin1(ad))->text(); };
    const NumaraPaneliAcilisi a = NumaraPaneliAc(
        FormBaglami(form_), {metin("txtKonaklik_No"), metin("txtOkul_No"), metin("w_ogr_adi"), metin("w_ogr_soyadi")});
    if (!a.acildi) return;
    yukleme_ = a.yukleme;
    eNo_->setText(a.eski.konaklikNo);
    eOkul_->setText(a.eski.okulNo);
    eAd_->setText(a.eski.adi);
    eSoyad_->setText(a.eski.soyadi);
    yNo_->setText(a.yeni.konaklikNo);
    yOkul_->setText(a.yeni.okulNo);
    yAd_->setText(a.yeni.adi);
    ySoyad_->setText(a.yeni.soyadi);
    QWidget* cerceve = parentWidget();
    cerceve->show();
    cerceve->raise();
    yNo_->setFocus();
}

void NumaraPaneli::tamam()
{
    const KomutBaglami b = FormBaglami(form_);
    // Unsaved edits are saved or dropped first: afterwards the student is
    // shown again from what the files hold.
    const bool formDegisti = form_->durum().degisti();
    if (!form_->birakmaSor()) return;
    // The form's own save has just written the student: the change compares
    // with what is stored now, not with what the panel found before it.
    if (formDegisti) yukleme_ = NumaraYuklemesi();
    const DegistirmeSonucu s = NumaraDegistir(b, {yNo_->text(), yOkul_->text(), yAd_->text(), ySoyad_->text()},
                                                 common::SoruKutusu(this), &yukleme_);
    if (s.durum == DegistirmeDurumu::Reddedildi || s.durum == DegistirmeDurumu::Bulunamadi) return;
    QList<KimlikBelgesiTasimasi> tasimalar;
    for (const auto& d : s.numarasiDegisenler) tasimalar.push_back({d.ogretimYili, d.eskiNo, d.arsiv, d.yeniNo, d.arsiv});
    KimlikBelgeleriniTasi(tasimalar, form_);
    kapat();
    if (form_->durum().degisti()) form_->durum().temizlendi();
    form_->gosterNo(s.yeniNo);
}

void NumaraPaneli::kapat()
{
    if (parentWidget()) parentWidget()->hide();
}

}  // namespace students
