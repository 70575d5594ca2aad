/*
 * Builds the yes/no question asked before the program ends and hands the answer back only as the
 * dialog's result, accepted or rejected; it closes nothing itself. Each button is tied straight to
 * one of the two results, so the caller has just that result to test.
 */
#include "app/Frm_Cikis.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

Frm_Cikis::Frm_Cikis(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Cikis"));
    setWindowTitle(QStringLiteral("Çıkış"));
    auto* v = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("PROGRAMDAN ÇIKMAK İSTİYOR MUSUNUZ ?"), this);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    v->addWidget(label);
    auto* h = new QHBoxLayout;
    Cmd_Cikis = new QPushButton(QStringLiteral("&EVET"), this);
    Cmd_Cikis->setObjectName(QStringLiteral("Cmd_Cikis"));
    Cmd_Vazgec = new QPushButton(QStringLiteral("&HAYIR"), this);
    Cmd_Vazgec->setObjectName(QStringLiteral("Cmd_Vazgec"));
    h->addWidget(Cmd_Cikis);
    h->addWidget(Cmd_Vazgec);
    v->addLayout(h);
    // An Escape or an Enter pressed by habit keeps the program open: "HAYIR"
    // is the one Enter presses.
    Cmd_Cikis->setAutoDefault(false);
    Cmd_Vazgec->setDefault(true);
    // The focus goes here as well as the default, so Space, which presses the focused button, also
    // answers "HAYIR".
    Cmd_Vazgec->setFocus();
    connect(Cmd_Cikis, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cmd_Vazgec, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace app
