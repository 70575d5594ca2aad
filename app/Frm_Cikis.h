#pragma once
// The exit question: "PROGRAMDAN ÇIKMAK İSTİYOR MUSUNUZ ?" with "&EVET"
// (accept) and "&HAYIR" (reject). The caller ends the program on EVET,
// after closing its databases.

#include <QDialog>

class QPushButton;

namespace app {

class Frm_Cikis : public QDialog {
    Q_OBJECT
public:
    explicit Frm_Cikis(QWidget* parent = nullptr);
    QPushButton* Cmd_Cikis;
    QPushButton* Cmd_Vazgec;
};

}  // namespace app
