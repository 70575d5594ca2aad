/*
 * Shows the loaded student beside an editable number and target year, and passes both to
 * UstYilaAktar when confirmed. ac disables the rest of the form, remembering the widgets in
 * kapatilanlar_, and fills the boxes from the record; tamam settles unsaved edits before the
 * transfer; kapat works through the remembered widgets and hides the frame. The panel must already
 * sit in its frame when ac runs, since it shows parentWidget().
 */
#include "students/ui/UstYilPaneli.h"

#include "common/KayitKutulari.h"
#include "core/Oturum.h"
#include "students/UstYilaAktarma.h"
#include "students/ui/Frm_Ogr_Giris.h"
#include "students/ui/KayitBaglama.h"
#include "students/ui/KomutPanelleri.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace students {

UstYilPaneli::UstYilPaneli(Frm_Ogr_Giris* form) : form_(form)
{
    setObjectName(QStringLiteral("UstYilPaneli"));
    auto* g = new QGridLayout(this);
    const struct {
        int no;
        const char* etiket;
        bool acik;
    } kutular[] = {{0, " Konaklik No", true}, {1, "Öğrenci Adı", false}, {2, "Öğrenci Soyadı", false},
                   {4, "Bina No", false},     {5, "Kat No", false},      {6, "Oda No", false},
                   {7, "Kaldığı Yıl", false}, {8, "Aktarılacak Yıl", true}};
    int satir = 0;
    for (const auto& k : kutular) {
        auto* e = new QLineEdit;
        e->setObjectName(QStringLiteral("txt(%1)").arg(k.no));
        e->setReadOnly(!k.acik);
        if (k.no == 8) e->setMaxLength(9);
        g->addWidget(new QLabel(QString::fromUtf8(k.etiket)), satir, 0);
        g->addWidget(e, satir++, 1);
        // The slot follows the number in the box's name, not its row: number 4 stands in row 3,
        // and txt_[3] stays null because no box has that number.
        txt_[k.no] = e;
    }
    auto* tamam = new QPushButton(QStringLiteral("Tamam"));
    tamam->setObjectName(QStringLiteral("CmdAktar"));
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"));
    vazgec->setObjectName(QStringLiteral("Cmd_Kapat"));
    // satir is 8 here, one past the eight boxes: the buttons take row 8 and the empty row 9 takes
    // the spare height.
    g->addWidget(tamam, satir, 0);
    g->addWidget(vazgec, satir, 1);
    g->setRowStretch(satir + 1, 1);
    g->setColumnStretch(2, 1);
    connect(tamam, &QPushButton::clicked, this, &UstYilPaneli::tamam);
    connect(vazgec, &QPushButton::clicked, this, &UstYilPaneli::kapat);
}

void UstYilPaneli::ac()
{
    if (form_->kutu(QStringLiteral("txtKonaklik_No"))->text().trimmed().isEmpty()) return;
    // The record and the command column wait while the panel is open.
    kapatilanlar_.clear();
    QList<QWidget*> bekleyenler{form_->sekmeler(), form_->harfSeridi(), form_->kutu(QStringLiteral("txtKonaklik_No")),
                                form_->kutu(QStringLiteral("txtOkul_No"))};
    // The panel lies inside the form too, so its own children are left out of both searches;
    // otherwise it would disable its own boxes and buttons.
    for (QWidget* w : KayitKontrolleri(form_))
        if (!isAncestorOf(w)) bekleyenler << w;
    for (QPushButton* b : form_->findChildren<QPushButton*>())
        if (!isAncestorOf(b)) bekleyenler << b;
    for (QWidget* w : bekleyenler) {
        // The lists can overlap. A widget met a second time is already disabled, and recording it
        // again would overwrite its first state with false.
        if (!w || kapatilanlar_.contains(w)) continue;
        kapatilanlar_.insert(w, w->isEnabled());
        w->setEnabled(false);
    }
    const OgrenciKaydi& k = form_->kayit();
    txt_[0]->setText(k.metin(QStringLiteral("txtKonaklik_No")).trimmed());
    txt_[1]->setText(k.metin(QStringLiteral("w_ogr_adi")));
    txt_[2]->setText(k.metin(QStringLiteral("w_ogr_soyadi")));
    // These four boxes bear the names of record fields, so the box "txt(4)" shows the field
    // "txt(4)"; 3 is left out, as it has no box.
    for (int i = 4; i <= 7; ++i) txt_[i]->setText(k.metin(QStringLiteral("txt(%1)").arg(i)));
    txt_[8]->setText(SonrakiOgretimYili(core::oturum().OgretimYili));
    parentWidget()->show();
    parentWidget()->raise();
    txt_[0]->setFocus();
}

void UstYilPaneli::tamam()
{
    if (txt_[0]->text().trimmed().isEmpty()) return;
    // Built before birakmaSor, so the loaded number and the box text are those of the moment
    // "Tamam" was pressed; the record is reached by pointer and shows what the question left in
    // it.
    const KomutBaglami b = FormBaglami(form_);
    // The rows are carried as stored: pending edits are saved or dropped first.
    if (!form_->birakmaSor()) return;
    const UstYilSonucu s = UstYilaAktar(b, txt_[0]->text(), txt_[8]->text(), common::SoruKutusu(b.sahip));
    // Any other result leaves the panel open with the typed number and year, ready for another
    // try.
    if (s.paneliKapat()) kapat();
}

void UstYilPaneli::kapat()
{
    for (auto it = kapatilanlar_.constBegin(); it != kapatilanlar_.constEnd(); ++it)
        if (it.key()) it.key()->setEnabled(it.value());
    // Emptied so that a second kapat touches no widget and only hides the frame.
    kapatilanlar_.clear();
    if (parentWidget()) parentWidget()->hide();
}

}  // namespace students
