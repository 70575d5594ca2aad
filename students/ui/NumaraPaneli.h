#pragma once
// Frame14 of the student form: "Numara, Ad, Soyad Değiştirme". The old
// values are what the year files hold for the loaded student (locked); the
// new boxes start from the same values, and only what the clerk changes in
// them is written. "&Tamam" renames and renumbers him in every year and
// shows him again; a refusal keeps the panel and the form as they were.
//
// The panel lies over the form, which stays usable behind it; while it is
// shown it holds the window's keys (platform/forms/PanelScope.h).

#include "students/NumaraDegistirme.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace students {

class Frm_Ogr_Giris;

class NumaraPaneli : public QWidget {
    Q_OBJECT
public:
    explicit NumaraPaneli(Frm_Ogr_Giris* form);

    // "Numara, Ad, Soyad Değiştirme": opens the panel when the checks pass.
    void ac();
    void tamam();
    void kapat();

private:
    Frm_Ogr_Giris* form_;
    QLineEdit *eNo_, *eOkul_, *eAd_, *eSoyad_, *yNo_, *yOkul_, *yAd_, *ySoyad_;
    QPushButton *tamam_, *vazgec_;
    NumaraYuklemesi yukleme_;   // the student as the panel opened on him
    OgrenciKimligi gosterilen_; // what the new boxes showed when it opened
};

}  // namespace students
