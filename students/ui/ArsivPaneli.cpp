/*
 * Moves the student loaded in the form between the active records and the archive. ac() fills the
 * boxes from the form's record and shows the host widget; tamam() reads them back, settles pending
 * edits and hands the values to ArsivIslemiOnayla. The host is what opens and closes, so the panel
 * must sit inside a parent before ac() runs.
 */
#include "students/ui/ArsivPaneli.h"

#include "core/Oturum.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/sys/Prompter.h"
#include "students/ArsivIslemi.h"
#include "students/ui/Frm_Ogr_Giris.h"
#include "students/ui/KomutPanelleri.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace students {

ArsivPaneli::ArsivPaneli(Frm_Ogr_Giris* form) : form_(form)
{
    setObjectName(QStringLiteral("ArsivPaneli"));
    auto* g = new QGridLayout(this);
    baslik_ = new QLabel;
    baslik_->setObjectName(QStringLiteral("lblArsivBaslik"));
    QFont f = baslik_->font();
    f.setBold(true);
    baslik_->setFont(f);
    g->addWidget(baslik_, 0, 0, 1, 2);
    int satir = 1;
    // Puts a label and its box on the current row, then steps on. After five boxes satir is 6, the
    // row of the buttons.
    const auto ekle = [&](const char* etiket, QLineEdit* e, const char* ad) {
        e->setObjectName(QString::fromLatin1(ad));
        g->addWidget(new QLabel(QString::fromUtf8(etiket)), satir, 0);
        g->addWidget(e, satir++, 1);
        return e;
    };
    eskNo_ = ekle(" Konaklik No", new QLineEdit, "eskKonaklikNo");
    eskAd_ = ekle(" Adı Soyadı", new QLineEdit, "eskAdiSoyadi");
    eskNo_->setReadOnly(true);
    eskAd_->setReadOnly(true);
    yeniNo_ = ekle(" Yeni Konaklik No", new QLineEdit, "YeniKonaklikNo");
    yeniNo_->setMaxLength(kYeniKonaklikNoUzunlugu);
    // Kept apart from the helper's result: ekle returns a plain QLineEdit, which lacks the vbText
    // calls used below.
    tarih_ = new forms::DateBox;
    ekle(" Ayrilma Tarihi", tarih_, "YeniAyrilmaTarihi");
    neden_ = ekle(" Ayrilma Nedeni", new QLineEdit, "YeniAyrilmaNedeni");
    neden_->setMaxLength(kAyrilmaNedeniUzunlugu);
    auto* tamam = new QPushButton(QStringLiteral("&Tamam"));
    tamam->setObjectName(QStringLiteral("cmdArsivAktar"));
    auto* vazgec = new QPushButton(QStringLiteral("&Vazgeç"));
    vazgec->setObjectName(QStringLiteral("cmbArsivVazgec"));
    g->addWidget(tamam, satir, 0);
    g->addWidget(vazgec, satir, 1);
    g->setRowStretch(satir + 1, 1);
    g->setColumnStretch(2, 1);
    forms::installEnterNavigation({yeniNo_, static_cast<QWidget*>(tarih_), neden_});
    tarih_->installEventFilter(this);
    connect(tamam, &QPushButton::clicked, this, &ArsivPaneli::tamam);
    connect(vazgec, &QPushButton::clicked, this, &ArsivPaneli::kapat);
}

void ArsivPaneli::ac()
{
    const OgrenciKaydi& k = form_->kayit();
    const ArsivPaneliDegerleri d =
        ArsivPaneliAc(k.metin(QStringLiteral("txtKonaklik_No")), k.metin(QStringLiteral("w_ogr_adi")),
                      k.metin(QStringLiteral("w_ogr_soyadi")), k.aktifAyrilmaNedeni, sonTarih_);
    baslik_->setText(d.baslik);
    parentWidget()->setWindowTitle(d.baslik);
    eskNo_->setText(d.eskKonaklikNo);
    eskAd_->setText(d.eskAdiSoyadi);
    yeniNo_->setText(d.yeniKonaklikNo);
    tarih_->setVbText(d.ayrilmaTarihi);
    neden_->setText(d.ayrilmaNedeni);
    // Date and reason open or close together; tamam() reads their texts even when they are closed.
    tarih_->setEnabled(d.tarihNedenAcik);
    neden_->setEnabled(d.tarihNedenAcik);
    parentWidget()->show();
    parentWidget()->raise();
    yeniNo_->setFocus();
}

// An empty message means the date is accepted; otherwise the box goes back to its blank mask, and
// the focus is not brought back. Switching to another window also sends FocusOut, so the check can
// run then too.
bool ArsivPaneli::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == tarih_ && olay->type() == QEvent::FocusOut) {
        if (const QString m = AyrilmaTarihiDenetle(tarih_->vbText()); !m.isEmpty()) {
            sys::msgBox(m, sys::vbOKOnly | sys::vbCritical, kGecersizTarihBasligi.toString(), form_);
            tarih_->setVbText(kBosAyrilmaTarihi.toString());
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void ArsivPaneli::tamam()
{
    ArsivPaneliDegerleri d;
    d.yon = OturumunArsivYonu();
    d.eskKonaklikNo = eskNo_->text();
    d.yeniKonaklikNo = yeniNo_->text();
    d.ayrilmaTarihi = tarih_->vbText();
    d.ayrilmaNedeni = neden_->text();
    const KomutBaglami b = FormBaglami(form_);
    // The stored rows move: pending edits are saved or dropped first.
    if (!form_->birakmaSor()) return;
    const ArsivOnaySonucu s = ArsivIslemiOnayla(b, d, sonTarih_, sonNeden_);
    // When the panel stays open, the typed values stay in it. It can also close without a move, so
    // the state is tested again before documents and form are touched.
    if (!s.paneliKapat()) return;
    kapat();
    if (s.durum != ArsivOnayDurumu::Tasindi) return;
    const bool arsive = d.yon == ArsivYonu::Arsive;
    // Old place first, then the new one: moving 12 to the archive as 57 passes the year, 12,
    // false, 57, true. The old number comes from b, built before the move, not from the box.
    KimlikBelgeleriniTasi({{core::oturum().OgretimYili, b.yukluNo, !arsive, d.yeniKonaklikNo.trimmed().toLongLong(), arsive}},
                          form_);
    FormuBosalt(form_);
}

// Hides the host, not the panel itself, so the boxes live on and the next ac() refills them.
void ArsivPaneli::kapat()
{
    if (parentWidget()) parentWidget()->hide();
}

}  // namespace students
