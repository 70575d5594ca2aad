#pragma once
// Frame14 of the student form: "Numara, Ad, Soyad Değiştirme". The old
// values are what the year files hold for the loaded student (locked); the
// new boxes start from the same values, and only what the clerk changes in
// them is written. "&Tamam" renames and renumbers him in every year and
// shows him again; a refusal keeps the panel and the form as they were.
//
// The panel lies over the form, which stays usable behind it; while it is
// shown its own access keys ("&Tamam", "&Vazgeç") are its buttons': a
// control of the window that holds one of them gives it up until the panel
// closes, and meanwhile takes another where a letter of its caption is free.

#include "students/NumaraDegistirme.h"

#include <QPointer>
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
    // The window's other controls give up the panel's access keys while it
    // shows, and take them back when it hides.
    void tuslariAl();
    void tuslariGeriVer();
    void basliklariGeriKoy();

    Frm_Ogr_Giris* form_;
    QLineEdit *eNo_, *eOkul_, *eAd_, *eSoyad_, *yNo_, *yOkul_, *yAd_, *ySoyad_;
    QPushButton *tamam_, *vazgec_;
    NumaraYuklemesi yukleme_;   // the student as the panel opened on him
    OgrenciKimligi gosterilen_; // what the new boxes showed when it opened
    // Controls of the window that gave up a key to the panel: the caption
    // they had, and the one without the key they were left with.
    struct Devredilen {
        QPointer<QWidget> kontrol;
        QString eski, anahtarsiz;
    };
    QList<Devredilen> devredilenler_;
};

}  // namespace students
