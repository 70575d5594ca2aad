#pragma once
// Frame_Aktar of the student form: "Üst Yıla Aktar". While it is open the
// record and the command column are disabled; "Tamam" carries the loaded
// student into the next school year, "Vazgeç" closes.

#include <QHash>
#include <QPointer>
#include <QWidget>

class QLineEdit;

namespace students {

class Frm_Ogr_Giris;

class UstYilPaneli : public QWidget {
    Q_OBJECT
public:
    explicit UstYilPaneli(Frm_Ogr_Giris* form);

    void ac();
    void tamam();
    void kapat();

private:
    Frm_Ogr_Giris* form_;
    QLineEdit* txt_[9] = {};
    QHash<QWidget*, bool> kapatilanlar_;  // widgets disabled while open, with their former state
};

}  // namespace students
