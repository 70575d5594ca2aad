/*
 * Shows the approval blocks, three text lines each, in two dialogs that differ in the number of
 * blocks and in the shared state behind them: besOnay for five, altiOnay for six. The constructors
 * fill the boxes from that state, typed changes are checked against it at once, and a click on a
 * frame toggles its block there, after which the colours are drawn again. On closing, done copies
 * the boxes back into the state and has it saved, whatever the dialog's result.
 */
#include "common/Frm_OnaySecimi.h"

#include "common/OnayBloklari.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/sys/Prompter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace common {

namespace {

void Renk(QGroupBox* cerceve, bool secili)
{
    // The selector limits the colour to the frame; without it the line boxes inside would take it
    // too. An empty sheet brings back the normal look.
    cerceve->setStyleSheet(secili ? QStringLiteral("QGroupBox{background:rgb(255,255,200);}") : QString());
}

// Every typed change of an approval line goes through the blocks' check; a
// refused text goes back to the last one taken, so nothing unsaved stays on show.
template <class Onay>
void SatiriDenetle(QDialog* pencere, QLineEdit* satir, int i, Onay& (*onay)())
{
    // textEdited is raised by typing and not by setText, so putting the old text back below does
    // not start the check again.
    QObject::connect(satir, &QLineEdit::textEdited, pencere, [pencere, satir, i, onay](const QString& t) {
        const QString hata = onay().kutuDegisti(i, t);
        if (hata.isEmpty())
            return;
        sys::msgBox(hata, sys::vbOKOnly | sys::vbExclamation, pencere->windowTitle(), pencere);
        satir->setText(onay().kutular[i]);
        satir->setFocus();
    });
}

}  // namespace

OnayCercevesi::OnayCercevesi(const QString& baslik, QWidget* parent) : QGroupBox(baslik, parent)
{
    setAutoFillBackground(true);
}

void OnayCercevesi::mousePressEvent(QMouseEvent* event)
{
    // QLineEdit keeps the presses it gets, which is why a click in a box does not toggle the
    // block.
    if (event->button() == Qt::LeftButton)
        emit tiklandi();
    QGroupBox::mousePressEvent(event);
}

// --- Five blocks

Frm_OnaySecimi::Frm_OnaySecimi(QWidget* parent) : forms::Dialog(parent)
{
    setWindowTitle(QStringLiteral("Onay Seçimi"));
    BesOnay& onay = besOnay();
    // Skipped when the shared state is already prepared, so the dialog then shows what that state
    // holds.
    if (!onay.hazir)
        onay.hazirla();
    auto* kutu = new QVBoxLayout(this);
    auto* Frm_Onay = new QGroupBox(QStringLiteral("Onay Seçimi"), this);
    auto* izgara = new QGridLayout(Frm_Onay);
    QList<QWidget*> sira;
    // Slot 0 is a filler that lets the index be the block number.
    Frm_OnaySec[0] = nullptr;
    for (int b = 1; b <= 5; ++b) {
        Frm_OnaySec[b] = new OnayCercevesi(QStringLiteral(" Onay  - %1 ").arg(b), Frm_Onay);
        auto* v = new QVBoxLayout(Frm_OnaySec[b]);
        for (int l = 0; l < 3; ++l) {
            // Blocks count from 1 and boxes from 0: block 2 has boxes 3 to 5, block 5 has boxes 12
            // to 14.
            const int i = 3 * (b - 1) + l;
            wonay1[i] = new QLineEdit(onay.kutular[i], Frm_OnaySec[b]);
            wonay1[i]->setMaxLength(kOnaySatirUzunlugu);
            v->addWidget(wonay1[i]);
            sira << wonay1[i];
            SatiriDenetle(this, wonay1[i], i, &besOnay);
        }
        // Blocks 1 to 3 go down the left column, 4 and 5 into rows 0 and 1 of the right one.
        izgara->addWidget(Frm_OnaySec[b], b <= 3 ? b - 1 : b - 4, b <= 3 ? 0 : 1);
        connect(Frm_OnaySec[b], &OnayCercevesi::tiklandi, this, [this, b] { Frm_OnaySec_Click(b); });
    }
    kutu->addWidget(Frm_Onay);
    auto* alt = new QHBoxLayout;
    wwortala = new QCheckBox(QStringLiteral("Yazdırırken Ortala"), this);
    wwortala->setChecked(onay.ortala);
    alt->addWidget(wwortala);
    alt->addWidget(new QLabel(QStringLiteral(" Seçebileceğiniz Onay Sayısı"), this));
    wwonaysayisi = new QLabel(QString::number(onay.wonaysayisi), this);
    alt->addWidget(wwonaysayisi);
    alt->addStretch();
    Command7 = new QPushButton(QStringLiteral("Çı&kış"), this);
    alt->addWidget(Command7);
    kutu->addLayout(alt);
    connect(Command7, &QPushButton::clicked, this, [this] { accept(); });
    forms::installEnterNavigation(sira);
    setEscapeCloses(true);
    renkleriGoster();
}

void Frm_OnaySecimi::renkleriGoster()
{
    for (int b = 1; b <= 5; ++b)
        Renk(Frm_OnaySec[b], besOnay().secili[b]);
}

void Frm_OnaySecimi::Frm_OnaySec_Click(int blok)
{
    // The click's effect on the selection is decided by tikla; all frames are then coloured from
    // secili, so the screen follows the state whatever tikla changed.
    besOnay().tikla(blok);
    renkleriGoster();
}

void Frm_OnaySecimi::done(int result)
{
    // The texts and the centring mark must reach the shared state before kapat runs, or the last
    // edits would be missing from it.
    BesOnay& onay = besOnay();
    for (int i = 0; i < 15; ++i)
        onay.kutular[i] = wonay1[i]->text();
    onay.ortala = wwortala->isChecked();
    onay.kapat();
    forms::Dialog::done(result);
}

// --- Six blocks per list

Frm_OnaySecimi2::Frm_OnaySecimi2(QWidget* parent) : forms::Dialog(parent)
{
    setWindowTitle(QStringLiteral("Onay Seçimi"));
    AltiOnay& onay = altiOnay();
    // Prepared at each opening, unlike the five blocks, so the boxes follow the list that
    // txtIniBolum names now.
    onay.hazirla();
    auto* kutu = new QVBoxLayout(this);
    auto* Frm_Onay = new QGroupBox(QStringLiteral("Onay Seçimi"), this);
    auto* izgara = new QGridLayout(Frm_Onay);
    QList<QWidget*> sira;
    Frm_OnaySec[0] = nullptr;
    for (int b = 1; b <= 6; ++b) {
        Frm_OnaySec[b] = new OnayCercevesi(QStringLiteral("Onay - %1").arg(b), Frm_Onay);
        auto* v = new QVBoxLayout(Frm_OnaySec[b]);
        for (int l = 0; l < 3; ++l) {
            const int i = 3 * (b - 1) + l;
            wonay1[i] = new QLineEdit(onay.kutular[i], Frm_OnaySec[b]);
            wonay1[i]->setMaxLength(kOnaySatirUzunlugu);
            v->addWidget(wonay1[i]);
            sira << wonay1[i];
            SatiriDenetle(this, wonay1[i], i, &altiOnay);
        }
        // Fills downwards, three to a column: block 3 lands in row 2 of column 0, block 4 in row 0
        // of column 1.
        izgara->addWidget(Frm_OnaySec[b], (b - 1) % 3, (b - 1) / 3);
        connect(Frm_OnaySec[b], &OnayCercevesi::tiklandi, this, [this, b] { Frm_OnaySec_Click(b); });
    }
    kutu->addWidget(Frm_Onay);
    auto* alt = new QHBoxLayout;
    alt->addWidget(new QLabel(QStringLiteral(" Seçebileceğiniz Onay Sayısı"), this));
    wwonaysayisi = new QLabel(QString::number(onay.wonaysayisi), this);
    alt->addWidget(wwonaysayisi);
    alt->addStretch();
    Command7 = new QPushButton(QStringLiteral("Çı&kış"), this);
    alt->addWidget(Command7);
    kutu->addLayout(alt);
    connect(Command7, &QPushButton::clicked, this, [this] { accept(); });
    forms::installEnterNavigation(sira);
    setEscapeCloses(true);
    renkleriGoster();
}

void Frm_OnaySecimi2::renkleriGoster()
{
    for (int b = 1; b <= 6; ++b)
        Renk(Frm_OnaySec[b], altiOnay().secili[b]);
}

void Frm_OnaySecimi2::Frm_OnaySec_Click(int blok)
{
    altiOnay().tikla(blok);
    renkleriGoster();
}

void Frm_OnaySecimi2::done(int result)
{
    AltiOnay& onay = altiOnay();
    // All 18 box texts go back before kaydet, for the same reason as in the five-block dialog.
    for (int i = 0; i < 18; ++i)
        onay.kutular[i] = wonay1[i]->text();
    onay.kaydet();
    forms::Dialog::done(result);
}

}  // namespace common
