#pragma once
// Copies the student form's controls to and from the record by their names:
// a control bound here carries its record name as objectName ("w_ogr_adi",
// "txtKonaklik(6)", "Cmb_Oda_Bilgileri(3)").
//
// Text boxes, masked boxes and multi-line boxes give their text; lists give
// their items, item numbers (as item data) and selection, an editable list
// its typed text; check boxes and options their state (the meal and
// transport boxes may be greyed). Reading back keeps the record's own value
// where the control shows the same thing (a stored text longer than the box
// takes, an editable list whose text did not change), so a control nobody
// touched never looks edited to the save.

#include "students/OgrenciKaydi.h"

#include <QList>

class QWidget;

namespace students {

// Marks `w` as a control of the record (its objectName is its record name).
void KayitKontroluYap(QWidget* w);
bool KayitKontrolumu(const QWidget* w);

// The bound controls under `form`, in creation order.
QList<QWidget*> KayitKontrolleri(const QWidget* form);

// Record -> controls, without raising the controls' change signals. Controls
// the record does not name are left as they are.
void FormaKoy(const OgrenciKaydi& kayit, QWidget* form);
// Controls -> record.
void KaydaAl(const QWidget* form, OgrenciKaydi& kayit);

// The captions naming the bound controls (kayit.alanAdlari): a label's text
// for the control it is the buddy of (or of the box holding it), a check
// box's or an option's own text; access-key marks and blanks taken off.
void AlanAdlariniAl(const QWidget* form, OgrenciKaydi& kayit);

// One control each way (the same rules).
void KontrolaKoy(const KontrolDegeri& d, QWidget* w);
void KontroldenAl(const QWidget* w, KontrolDegeri& d);

}  // namespace students
