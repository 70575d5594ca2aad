#include "students/ui/NumaraPaneli.h"

#include "common/KayitKutulari.h"
#include "students/NumaraDegistirme.h"
#include "students/ui/Frm_Ogr_Giris.h"
#include "students/ui/KomutPanelleri.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>

namespace students {

namespace {

const QString kTamam = QStringLiteral("&Tamam");
const QString kVazgec = QStringLiteral("&Vazgeç");

}  // namespace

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
    tamam_ = new QPushButton(kTamam);
    tamam_->setObjectName(QStringLiteral("Cmd_Tamam"));
    vazgec_ = new QPushButton(kVazgec);
    vazgec_->setObjectName(QStringLiteral("Cmd_Vazgec"));
    g->addWidget(tamam_, 4, 2);
    g->addWidget(vazgec_, 4, 3);
    g->setRowStretch(5, 1);
    g->setColumnStretch(4, 1);
    connect(tamam_, &QPushButton::clicked, this, &NumaraPaneli::tamam);
    connect(vazgec_, &QPushButton::clicked, this, &NumaraPaneli::kapat);
}

void NumaraPaneli::ac()
{
    const NumaraPaneliAcilisi a = NumaraPaneliAc(FormBaglami(form_));
    if (!a.acildi) return;
    yukleme_ = a.yukleme;
    // The new boxes start from what is stored, as the old ones: a value
    // the clerk leaves as shown is not written.
    for (const auto& [eski, yeni, deger] : {std::tuple{eNo_, yNo_, a.kayitli.konaklikNo},
                                            std::tuple{eOkul_, yOkul_, a.kayitli.okulNo},
                                            std::tuple{eAd_, yAd_, a.kayitli.adi},
                                            std::tuple{eSoyad_, ySoyad_, a.kayitli.soyadi}}) {
        eski->setText(deger);
        yeni->setText(deger);
    }
    gosterilen_ = {yNo_->text(), yOkul_->text(), yAd_->text(), ySoyad_->text()};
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
    const DegistirmeSonucu s = NumaraDegistir(b, gosterilen_, {yNo_->text(), yOkul_->text(), yAd_->text(), ySoyad_->text()},
                                                 common::SoruKutusu(this), &yukleme_);
    // Refused: nothing written anywhere, the panel keeps what was typed.
    if (!common::Bildir(s.bildirim, form_)) return;
    QList<KimlikBelgesiTasimasi> tasimalar;
    for (const auto& d : s.numarasiDegisenler) tasimalar.push_back({d.ogretimYili, d.eskiNo, d.arsiv, d.yeniNo, d.arsiv});
    KimlikBelgeleriniTasi(tasimalar, form_);
    kapat();
    if (form_->durum().degisti()) form_->durum().temizlendi();
    form_->gosterNo(s.yeniNo);
}

void NumaraPaneli::kapat()
{
    if (QWidget* cerceve = parentWidget()) cerceve->hide();
}

}  // namespace students
