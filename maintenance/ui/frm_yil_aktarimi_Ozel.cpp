/*
 * Builds and drives a dialog that carries one student into the next school year. The student
 * reaches the nine boxes in one of two ways: a typed number, looked up when box 0 loses the focus,
 * or a row taken from the list that F10 opens. Both ways end by putting the next school year in
 * box 8. The transfer button then hands the texts of boxes 0 and 8 to TekOgrenciAktar and turns
 * the returned state into a message, a focus move or a silent end. The flag seciciden_ links the
 * two ways, telling the focus handling that the boxes need no lookup.
 */
#include "maintenance/ui/frm_yil_aktarimi_Ozel.h"

#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "maintenance/TekOgrenciAktarimi.h"
#include "platform/forms/Hourglass.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Prompter.h"
#include "students/UstYilaAktarma.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace maintenance {

namespace {

const QString kYonerge = QStringLiteral(
    "* Üst yıla aktarma sırasında kurum sabitlerindeki maximum kalma yılına takılan ve aktarılamayan öğrenciler için "
    "özel aktarma programı dizayn edilmiştir. Buradan aktarılan öğrencilerin kaldığı yıl bilgisi değiştirilmeden üst "
    "yıla aktarımı yapılmaktadır. Öğrencinin Konaklik Numarasını girebilir yada F10 fonksiyon tuşu ile açılan yardım "
    "penceresinden seçim yapabilirsiniz. Aktarma tuşuna basarak girmiş olduğunuz aktarma yılına öğrenci "
    "kaydedilecektir. Yıl bilgisi çalışılan yıldan bir fazla olmak zorundadır.");

// Worked out anew from the session's year at each call, so the year filled into box 8 and the year
// CmdAktar_Click demands follow the same rule.
QString sonrakiYil() { return students::SonrakiOgretimYili(core::oturum().OgretimYili); }

}  // namespace

frm_yil_aktarimi_Ozel::frm_yil_aktarimi_Ozel(QString dugum, QWidget* parent)
    : forms::Dialog(parent), dugum_(std::move(dugum))
{
    setWindowTitle(QStringLiteral("Bir Üst Yıla Öğrenci Aktarma"));
    setClientSizeTwips(10200, 7200);

    auto* frame = new QGroupBox(this);
    anaCerceve_ = frame;
    placeTwips(frame, 120, 60, 5700, 4560);
    // The order here fixes the meaning of each txt_ index for the whole class: OgrenciGetir fills
    // boxes 1 to 8 by number, and cmd_tamam_Click copies grid columns 1 to 8 into boxes 0 to 7. A
    // label moved here has to move there too.
    const char* etiketler[9] = {" Konaklik No", "Öğrenci Adı", "Öğrenci Soyadı", "Öğrenci Okul No", "Bina No",
                                "Kat No",       "Oda No",      "Kaldığı Yıl",    "Aktarılacak Yıl"};
    auto* rakam = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,.\\-]*")), this);
    // Rows are 460 twips apart. The last box, i = 8, starts at 200 + 8 * 460 = 3880 and ends at
    // 4210, inside the frame's height of 4560.
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(QString::fromUtf8(etiketler[i]), frame);
        placeTwips(l, 120, 240 + i * 460, 1800, 300);
        txt_[i] = new QLineEdit(frame);
        placeTwips(txt_[i], 1980, 200 + i * 460, i == 1 || i == 2 ? 3240 : 1500, 330);
        // Only the number and the target year are typed. The others are filled by code, so they
        // need neither the validator nor the event filter.
        if (i != 0 && i != 8)
            txt_[i]->setReadOnly(true);
        else {
            txt_[i]->setValidator(rakam);
            txt_[i]->installEventFilter(this);
        }
    }
    txt_[0]->setMaxLength(9);
    txt_[8]->setMaxLength(9);
    auto* f10 = new QLabel(QStringLiteral("F10 Öğrenci Penceresi"), frame);
    f10->setStyleSheet(QStringLiteral("color: #800000;"));
    placeTwips(f10, 3600, 240, 2100, 300);  // clear of the number box, whole in our font

    auto* yonerge = new QLabel(kYonerge, this);
    yonerge->setWordWrap(true);
    placeTwips(yonerge, 120, 4740, 9960, 1500);

    aktar_ = new QPushButton(QStringLiteral("&Aktar"), this);
    placeTwips(aktar_, 6840, 6360, 1560, 600);
    cikis_ = new QPushButton(QStringLiteral("Çı&kış"), this);
    placeTwips(cikis_, 8520, 6360, 1560, 600);
    setEscapeButton(cikis_);

    // The picker: the students of the year.
    secici_ = new QGroupBox(QStringLiteral("Öğrenci Listesi"), this);
    placeTwips(secici_, 5760, 60, 4320, 4560);
    izgara_ = new grid::GridView(secici_);
    placeTwips(izgara_, 60, 300, 4200, 3540);
    grid::Grid& g = spr_nobetci();
    g.setMaxCols(8);
    g.setMaxRows(0);
    const char* basliklar[8] = {"No", "Ad", "Soyad", "Okul No", "Bina", "Kat", "Oda", "Yıl"};
    const double genislik[8] = {6, 12, 12, 8, 5, 4, 5, 4};
    for (int c = 1; c <= 8; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislik[c - 1]);
        g.setLocked(-1, c, true);
    }
    auto* tamam = new QPushButton(QStringLiteral("&TAMAM"), secici_);
    placeTwips(tamam, 1200, 3960, 1440, 480);
    auto* kapat = new QPushButton(QStringLiteral("İ&PTAL"), secici_);
    placeTwips(kapat, 2760, 3960, 1440, 480);
    secici_->hide();
    izgara_->installEventFilter(this);

    connect(tamam, &QPushButton::clicked, this, &frm_yil_aktarimi_Ozel::cmd_tamam_Click);
    connect(kapat, &QPushButton::clicked, this, &frm_yil_aktarimi_Ozel::cmd_kapat_Click);
    // Rows count from 1, so a double click reported above the first row takes nothing. The row
    // number serves only for this test; cmd_tamam_Click reads the grid's active row itself.
    connect(&g, &grid::Grid::doubleClicked, this, [this](int, int row) {
        if (row >= 1) cmd_tamam_Click();
    });
    // textEdited is sent for the user's typing and not for setText. A changed number therefore
    // drops the former student's details at once, while the boxes written by cmd_tamam_Click stay.
    connect(txt_[0], &QLineEdit::textEdited, this, [this] { Temizlik(); });
    connect(aktar_, &QPushButton::clicked, this, &frm_yil_aktarimi_Ozel::CmdAktar_Click);
    connect(cikis_, &QPushButton::clicked, this, &QDialog::reject);
}

frm_yil_aktarimi_Ozel::~frm_yil_aktarimi_Ozel() = default;

grid::Grid& frm_yil_aktarimi_Ozel::spr_nobetci() const { return *izgara_->grid(); }

void frm_yil_aktarimi_Ozel::Temizlik()
{
    // Box 0 is left out because it holds the number being typed. The target year in box 8 goes
    // too, and CmdAktar_Click refuses to run until it is filled again.
    for (int i = 1; i <= 8; ++i) txt_[i]->clear();
}

bool frm_yil_aktarimi_Ozel::eventFilter(QObject* nesne, QEvent* olay)
{
    const bool kutu = nesne == txt_[0] || nesne == txt_[8];
    if (kutu && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        // The flag is set and the boxes are emptied before the list opens, because opening it
        // takes the focus from box 0 and the focus-out branch below must not start a lookup.
        if (tus == Qt::Key_F10 && nesne == txt_[0]) {
            seciciden_ = true;
            txt_[0]->clear();
            Temizlik();
            OgrenciF10Getir();
            return true;
        }
        // The flag has to be reset before the focus moves: leaving box 0 runs the focus-out
        // branch, which looks the typed number up only while seciciden_ is false.
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down) {
            seciciden_ = false;
            focusNextChild();
            return true;
        }
    }
    if (kutu && olay->type() == QEvent::FocusIn) {
        static_cast<QLineEdit*>(nesne)->setStyleSheet(QStringLiteral("background: #FFC0C0;"));
        static_cast<QLineEdit*>(nesne)->selectAll();
    }
    if (kutu && olay->type() == QEvent::FocusOut) {
        static_cast<QLineEdit*>(nesne)->setStyleSheet(QString());
        // The text is converted as a whole number. The validator also lets through signs such as
        // the dot, and a text like "12.5" converts to 0.
        if (nesne == txt_[0] && !seciciden_ && !txt_[0]->text().trimmed().isEmpty() && !secici_->isVisible())
            OgrenciGetir(txt_[0]->text().trimmed().toLongLong());
    }
    if (nesne == izgara_ && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            cmd_tamam_Click();
            return true;
        }
    }
    return forms::Dialog::eventFilter(nesne, olay);
}

void frm_yil_aktarimi_Ozel::OgrenciGetir(qint64 konaklikNo)
{
    core::KomutCalistir(QStringLiteral("Getir"), [&] {
        const std::optional<TekOgrenci> o = TekOgrenciGetir(konaklikNo);
        // Leaves only the lambda. The detail boxes stay as they are, which after typing means
        // empty, since Temizlik ran on the edit.
        if (!o) return;
        txt_[1]->setText(o->adi);
        txt_[2]->setText(o->soyadi);
        txt_[3]->setText(o->okulNo);
        txt_[4]->setText(o->bina);
        txt_[5]->setText(o->kat);
        txt_[6]->setText(o->oda);
        txt_[7]->setText(QString::number(o->kaldigiYil));
        txt_[8]->setText(sonrakiYil());
    });
}

void frm_yil_aktarimi_Ozel::OgrenciF10Getir()
{
    secici_->show();
    secici_->raise();
    // Keeps the number and year from being edited behind the open list. cmd_kapat_Click enables
    // the frame again, so every way of closing the list has to go through it.
    anaCerceve_->setEnabled(false);
    grid::Grid& g = spr_nobetci();
    // The old rows go before the query, so a load that does not finish cannot leave an earlier
    // list to choose from.
    g.setMaxRows(0);
    core::KomutCalistir(QStringLiteral("Getir"), [&] {
        forms::Hourglass kum;
        const std::vector<TekOgrenci> l = TekOgrenciListesi();
        g.beginUpdate();
        g.setMaxRows(int(l.size()));
        int r = 0;
        for (const TekOgrenci& o : l) {
            ++r;
            // Same order as boxes 0 to 7; cmd_tamam_Click relies on it when it copies a row back.
            const QString d[8] = {QString::number(o.konaklikNo), o.adi, o.soyadi, o.okulNo, o.bina, o.kat, o.oda,
                                  QString::number(o.kaldigiYil)};
            for (int c = 1; c <= 8; ++c) g.setText(r, c, d[c - 1]);
        }
        g.endUpdate();
    });
    izgara_->setFocus();
}

void frm_yil_aktarimi_Ozel::cmd_tamam_Click()
{
    grid::Grid& g = spr_nobetci();
    const int r = g.activeRow();
    // With an empty list or no active row nothing is copied and the list just closes. Otherwise
    // column c goes to box c - 1, so the year stayed in column 8 lands in box 7.
    if (r >= 1 && r <= g.maxRows()) {
        for (int c = 1; c <= 8; ++c) txt_[c - 1]->setText(g.text(r, c));
        txt_[8]->setText(sonrakiYil());
        seciciden_ = true;
    }
    cmd_kapat_Click();
}

// Serves both buttons of the list. The frame must be enabled before setFocus, because a disabled
// box cannot take the focus. After a cancel the boxes are still empty from the F10 key.
void frm_yil_aktarimi_Ozel::cmd_kapat_Click()
{
    secici_->hide();
    anaCerceve_->setEnabled(true);
    txt_[8]->setFocus();
}

void frm_yil_aktarimi_Ozel::CmdAktar_Click()
{
    if (txt_[0]->text().trimmed().isEmpty()) return;
    // The target year must match the next school year exactly; any other text only sends the focus
    // back to its box.
    if (txt_[8]->text().trimmed() != sonrakiYil()) {
        txt_[8]->setFocus();
        return;
    }
    if (!core::DegisiklikYetkisiVarmi(dugum_, this)) return;
    TekAktarimSonucu s;
    {
        forms::Hourglass kum;
        s = TekOgrenciAktar(txt_[0]->text(), txt_[8]->text(), false);
    }
    // The first call passes false, and this state means the user has to decide. Only a Yes repeats
    // the call with true; No is the default button, so a hasty Enter changes nothing.
    if (s.durum == TekAktarimDurumu::HedefteVar) {
        if (sys::msgBox(s.mesaj, sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, sys::programTitle(), this) !=
            sys::vbYes)
            return;
        forms::Hourglass kum;
        s = TekOgrenciAktar(txt_[0]->text(), txt_[8]->text(), true);
    }
    // Handles the outcome of whichever call ran last. HedefteVar gets here only when the repeated
    // call reports it again, and the question is not asked twice.
    switch (s.durum) {
    case TekAktarimDurumu::Bekliyor:
    case TekAktarimDurumu::Bulunamadi:
    case TekAktarimDurumu::HedefteVar: return;
    case TekAktarimDurumu::YilYanlis: txt_[8]->setFocus(); return;
    case TekAktarimDurumu::OdaYok:
    case TekAktarimDurumu::OkulYok:
    case TekAktarimDurumu::Hata:
        sys::msgBox(s.mesaj, sys::vbOKOnly | sys::vbCritical, sys::programTitle(), this);
        return;
    case TekAktarimDurumu::Aktarildi:
        sys::msgBox(s.mesaj, sys::vbOKOnly | sys::vbInformation, sys::programTitle(), this);
        return;
    }
}

}  // namespace maintenance
