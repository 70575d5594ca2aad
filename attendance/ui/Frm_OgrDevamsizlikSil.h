#pragma once
// The hidden clearing tool: blanks the roll-call codes and deletes the
// study-hall absences of every student of the year file between two dates
// of the school year, and shows the raw rows of both tables. Works on
// KONAKLIK.MDB whatever the archive mode; clearing needs the write right of
// its node, asks first and ends with what it cleared.

#include "platform/forms/Dialog.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
namespace grid { class GridView; }

namespace attendance {

class Frm_OgrDevamsizlikSil : public forms::Dialog {
    Q_OBJECT
public:
    explicit Frm_OgrDevamsizlikSil(QString dugum = QStringLiteral("S2"), QWidget* parent = nullptr);

    QLabel* Label5;
    QLineEdit* TxtBasGun;
    QLineEdit* TxtBasAy;
    QLineEdit* TxtBasYil;
    QLabel* Label6;
    QLineEdit* TxtBitGun;
    QLineEdit* TxtBitAy;
    QLineEdit* TxtBitYil;
    QPushButton* CmdDevTemizle;
    QPushButton* CmdDevamsizlikGetir;
    QProgressBar* pb1;
    QProgressBar* pb2;
    QLabel* Label1;
    grid::GridView* sp1;
    QLabel* Label2;
    grid::GridView* sp2;

    void CmdDevTemizle_Click();
    void CmdDevamsizlikGetir_Click();

private:
    QString dugum_;
};

}  // namespace attendance
