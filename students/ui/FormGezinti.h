#pragma once
// The commands of the student form that bring a student onto it or empty it
// for a new one, and the two that open screens of other subsystems for the
// student on it: "¦¦<  &Başlangıç", "<< Ön&ceki", " Son&raki >>",
// "&Bitiş     >¦¦", the student picker (its button, F10, the alphabet tab
// strip), "Y&eni Kayıt", "&Öğrenci Arama" and "&Devamsız".
//
// The form makes one and keeps it; it connects itself to the form's buttons
// and tab strip. A changed record is offered for saving before it is left.

#include "students/OgrenciGezinti.h"

#include <QObject>

namespace students {

class Frm_Ogr_Giris;

class FormGezinti : public QObject {
    Q_OBJECT
public:
    explicit FormGezinti(Frm_Ogr_Giris* form);

    // OgrenciGezin: clears the form and shows the student the command
    // reaches; past either end the form stays cleared with both numbers.
    void gezin(GezinmeModu mod);
    // The picker without a letter (the button and F10).
    void seciciAc();
    // The picker by the first letter of the tab clicked ("*": everyone).
    void harfSecildi(int sekme);
    void yeniKayit();
    void ogrenciArama();
    void devamsiz();

private:
    void secileniGoster(const QString& harf, bool harfModu);

    Frm_Ogr_Giris* form_;
    bool harfMesgul_ = false;
};

}  // namespace students
