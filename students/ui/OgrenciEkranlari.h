#pragma once
// The menu screens of the student records, for the main window's screen
// table: one line there registers them all.
//
//   for (const QString& e : students::Ekranlar())
//       r.add(e, [e](const ScreenContext& c) { students::EkraniAc(e, c.owner, c.nodeKey); });

#include <QString>
#include <QStringList>
#include <QVariantMap>

class QWidget;

namespace students {

// "Frm_Ogr_Giris" (G1), "frm_TopluArsiveAtma" (O11), "Frm_Find_Ogrenci" (no node:
// the student form's "&Öğrenci Arama" opens it), the two data tests
// "Ogr_Bilgi_Test" and "Frm_Ogr_Bilgilerinin_Test_Edilmesi" (no node: by name only), "frmtoplusinif" (G9),
// "Frm_Zimmet_Islemleri" (G5).
QStringList Ekranlar();
// Opens the screen modally; `dugum` is the node that opened it (its write
// right guards the screen's writes; empty: the screen's own node).
void EkraniAc(const QString& ekran, QWidget* sahip, const QString& dugum = QString());

// "Frm_TOgr_Lst_Formu", the class and student chooser of the study-hall
// seating screen, opened by name with its inputs; gives its results.
QVariantMap OgrenciListeFormuAc(QWidget* sahip, const QVariantMap& girdiler);

}  // namespace students
