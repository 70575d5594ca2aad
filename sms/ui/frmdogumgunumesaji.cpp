/*
 * Lists the students born on the day and month in two boxes and builds each greeting from one
 * template. Txt_Metin is both the editor of that template and the text satirMetni reads, so there
 * is no separate copy in use. Its panel Frm_Metin lies hidden over the screen. Cmd_Metin_Click
 * opens it, remembers the old text and locks Frame1 and Frame5; Command6_Click accepts the edit
 * and Command7_Click puts the old text back, and both must undo the lock and the Escape binding.
 */
#include "sms/ui/frmdogumgunumesaji.h"

#include "common/IniKutulari.h"
#include "core/Tarih.h"
#include "core/Yetki.h"
#include "platform/forms/KeyFilters.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Clock.h"
#include "sms/VodGonderimi.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace sms {

frmdogumgunumesaji::frmdogumgunumesaji(const QString& dugum, QWidget* parent) : AliciEkrani(dugum, parent)
{
    kimlik(QStringLiteral("frmdogumgunumesaji"), QStringLiteral("Öğrenciye Doğum Günü Mesajı"));
    // The 8 is the column where ekKolonlariYaz writes the student's own mobile; a column put in
    // before it must change both places.
    izgarayiKur({{QStringLiteral("Doğum Tarihi"), 10}, {QStringLiteral("Öğrenci GSM"), 14}}, 8);
    satiriIzle();

    auto etiket = [this](const QString& metin, double l, double t, double w) {
        auto* e = new QLabel(metin, Frame1);
        placeTwips(e, l, t, w, 300);
    };
    etiket(QStringLiteral("Doğum Tarihi : (Gün/Ay)"), 8000, 700, 2400);
    etiket(QStringLiteral("Gün"), 8000, 1050, 400);
    Com_Gun = new QComboBox(Frame1);
    Com_Gun->setObjectName(QStringLiteral("Com_Gun"));
    // The user may type a value as well as pick one, so ogrencileri_yukle passes on the box's text
    // and not an index.
    Com_Gun->setEditable(true);
    placeTwips(Com_Gun, 8450, 1010, 800, 350);
    etiket(QStringLiteral("/"), 9300, 1050, 150);
    etiket(QStringLiteral("Ay"), 9500, 1050, 350);
    Com_Ay = new QComboBox(Frame1);
    Com_Ay->setObjectName(QStringLiteral("Com_Ay"));
    Com_Ay->setEditable(true);
    placeTwips(Com_Ay, 9880, 1010, 800, 350);
    for (int i = 1; i <= 31; ++i) Com_Gun->addItem(QString::number(i));
    for (int i = 1; i <= 12; ++i) Com_Ay->addItem(QString::number(i));
    // Today is preselected without leading zeros, as the list items are written: on 7 March the
    // boxes show "7" and "3".
    const QDate bugun = sys::clock().today();
    Com_Gun->setCurrentText(QString::number(bugun.day()));
    Com_Ay->setCurrentText(QString::number(bugun.month()));
    Cmd_Metin = new QPushButton(QStringLiteral("Tebrik Mesajı Metni"), Frame1);
    Cmd_Metin->setObjectName(QStringLiteral("Cmd_Metin"));
    placeTwips(Cmd_Metin, 9400, 200, 2200, 450);
    // The button comes from the base class; on this screen a look-up by object name has to ask for
    // Command2.
    Cmd_SmsGonder->setObjectName(QStringLiteral("Command2"));

    Frm_Metin = new QFrame(this);
    Frm_Metin->setObjectName(QStringLiteral("Frm_Metin"));
    Frm_Metin->setFrameShape(QFrame::Box);
    Frm_Metin->setAutoFillBackground(true);
    placeTwips(Frm_Metin, 2400, 2600, 7000, 2400);
    Txt_Metin = new forms::LimitedTextEdit(Frm_Metin);
    Txt_Metin->setObjectName(QStringLiteral("Txt_Metin"));
    // The limit applies to the template, not to the finished message, which DogumGunuMetni builds
    // from it and the row's cells 4 and 5.
    Txt_Metin->setMaxLength(100);
    Txt_Metin->setStyleSheet(QStringLiteral("QPlainTextEdit { background: rgb(255,255,255); }"
                                            "QPlainTextEdit:focus { background: rgb(255,255,200); }"));
    placeTwips(Txt_Metin, 120, 120, 6760, 1500);
    Command6 = new QPushButton(QStringLiteral("&Tamam"), Frm_Metin);
    Command6->setObjectName(QStringLiteral("Command6"));
    placeTwips(Command6, 3500, 1750, 1600, 450);
    Command7 = new QPushButton(QStringLiteral("İ&ptal"), Frm_Metin);
    Command7->setObjectName(QStringLiteral("Command7"));
    placeTwips(Command7, 5250, 1750, 1600, 450);
    // Without an explicit hide, Qt would show the child frame together with the screen.
    Frm_Metin->hide();

    const QString sablon = DogumGunuSablonuOku();
    // With no stored template the built-in text is used, so the box does not start empty for want
    // of one.
    Txt_Metin->setPlainText(sablon.isEmpty() ? kDogumGunuTasarimMetni.toString() : sablon);

    connect(Cmd_Metin, &QPushButton::clicked, this, &frmdogumgunumesaji::Cmd_Metin_Click);
    connect(Command6, &QPushButton::clicked, this, &frmdogumgunumesaji::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frmdogumgunumesaji::Command7_Click);
    ac();
}

QVector<VodOgrencisi> frmdogumgunumesaji::ogrencileri_yukle(db::Database& yil, const OgrenciFiltresi& f)
{
    return DogumGunuOgrencileri(yil, f, Com_Gun->currentText(), Com_Ay->currentText());
}

void frmdogumgunumesaji::ekKolonlariYaz(int r, const VodOgrencisi& o)
{
    izgara().setText(r, 7, core::TarihDuzenle(o.dogumTarihi));
    izgara().setText(r, 8, o.ogrenciGsm);
}

// The template is read at the call, so an accepted edit also applies to rows listed before it.
QString frmdogumgunumesaji::satirMetni(int satir) const
{
    const grid::Grid& g = izgara();
    return DogumGunuMetni(g.text(satir, 4), g.text(satir, 5), kutuMetni(Txt_Metin));
}

int frmdogumgunumesaji::gonderimMetodu() const { return kCokluMesaj; }

void frmdogumgunumesaji::Cmd_Metin_Click()
{
    Txt_MetinTmp = Txt_Metin->toPlainText();
    Frm_Metin->raise();
    Frm_Metin->show();
    // Cmd_Metin sits in Frame1, so it cannot be clicked again while the editor is open and
    // overwrite Txt_MetinTmp with half-edited text.
    Frame1->setEnabled(false);
    Frame5->setEnabled(false);
    setEscapeButton(Command7);
    Txt_Metin->setFocus();
}

void frmdogumgunumesaji::Command6_Click()
{
    // Its lines are joined into one when stored; any other change is refused.
    QString tek = Txt_Metin->toPlainText();
    // The pair goes first: "a\r\nb" becomes "a b", whereas replacing "\n" first would leave the
    // "\r" behind. The joined text serves the check below.
    tek.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    tek.replace(u'\n', u' ');
    // A refusal returns with the editor still open and the frames still locked, so the text can be
    // corrected or cancelled.
    if (!common::IniyeYazilabilir({{Txt_Metin, tek, QStringLiteral("Tebrik Mesajı Metni")}}, this))
        return;
    // The edited text applies to this screen; the stored template, which
    // every later greeting starts from, changes only under the right.
    if (core::YazmaHakkiVar(dugum_)) DogumGunuSablonuYaz(Txt_Metin->toPlainText());
    Frm_Metin->hide();
    Frame1->setEnabled(true);
    Frame5->setEnabled(true);
    setEscapeButton(nullptr);
}

void frmdogumgunumesaji::Command7_Click()
{
    Txt_Metin->setPlainText(Txt_MetinTmp);
    Frm_Metin->hide();
    Frame1->setEnabled(true);
    Frame5->setEnabled(true);
    setEscapeButton(nullptr);
}

}  // namespace sms
