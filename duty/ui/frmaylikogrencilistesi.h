#pragma once
// "Aylık Nöbet Öğrenci Listesi": the monthly student duty chart of a month
// of the school year, on A4 or Letter ("Dar Form"), from the normal year
// file whatever the archive mode. The list's own stored approval blocks are
// loaded when the screen opens; "Onay Seç" edits them. When more students
// were on duty than the chart has columns, the user is told who is left out
// before the chart shows. No menu node opens this screen; it is registered
// by name.

#include "platform/forms/Dialog.h"

class QComboBox;
class QPushButton;

namespace duty {

class frmaylikogrencilistesi : public forms::Dialog {
    Q_OBJECT
public:
    // `dugum`: the node whose write right stores the approval choice.
    explicit frmaylikogrencilistesi(QString dugum = QStringLiteral("P8"), QWidget* parent = nullptr);

    QComboBox* cmbListelenecekAylar;
    QComboBox* cmbSayfaEbat;
    QPushButton* cmdOnaySecim;
    QPushButton* cmdListeAl;
    QPushButton* cmdCikis;

    void cmdOnaySecim_Click();
    void cmdListeAl_Click();

private:
    QString dugum_;
};

}  // namespace duty
