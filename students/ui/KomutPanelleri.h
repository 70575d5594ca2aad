#pragma once
// The commands of the student form that change a stored student beside the
// save: "&Sil", the rename panel (Frame14), the next-year panel
// (Frame_Aktar) and the archive panel (fraArsivle). KomutPanelleriniKur puts
// the panels into the form's frames and connects the buttons; the work is
// done by the plain functions of OgrenciSilme.h, NumaraDegistirme.h,
// UstYilaAktarma.h and ArsivIslemi.h.

#include "students/KomutBaglami.h"

#include <QList>

class QWidget;

namespace students {

class Frm_Ogr_Giris;

// What a command needs of the form: its node, the loaded student and the
// boarding-number box.
KomutBaglami FormBaglami(Frm_Ogr_Giris* form);

// After the student left the file the form works on: both number boxes and
// the record emptied, no student loaded.
void FormuBosalt(Frm_Ogr_Giris* form);

// "&Sil" on the form.
void SilKomutu(Frm_Ogr_Giris* form);

// The identity notification's grid of personal data kept per student
// follows him to a new number or between the year file and the archive of
// the session's school year. Files that could not move are named in one
// message to `sahip`.
struct KimlikBelgesiTasimasi {
    QString ogretimYili;
    qint64 eskiNo = 0;
    bool eskiArsiv = false;
    qint64 yeniNo = 0;
    bool yeniArsiv = false;
};
void KimlikBelgeleriniTasi(const QList<KimlikBelgesiTasimasi>& tasimalar, QWidget* sahip);

// Builds the three panels into their frames and connects the buttons.
void KomutPanelleriniKur(Frm_Ogr_Giris* form);

}  // namespace students
