#pragma once
// Opening a screen of another subsystem by its name, without linking that
// subsystem: the program installs one opener over its screen table at start;
// a name the table does not know shows the placeholder window. Inputs and
// results are plain values, so the caller needs none of the screen's types.
//
// Screens opened this way and the values they take and give:
//  - "Frm_TOgr_Lst_Formu" (bulk student picker)
//      in:  "hedefSag" (bool: the right seat grid is the target),
//           "oturanlar" (list of boarding numbers already seated in the left
//           seat grid), "arsivBayragi" (the year file to list: "A" the
//           archive, anything else KONAKLIK.MDB)
//      out: "ogrenciler": the ticked students in transfer order, each a map
//           of "konaklikNo" (qlonglong), "adi", "soyadi"; absent when the
//           picker was closed without a transfer.
//  - "Frm_devamsizform" (one student's attendance year grid)
//      in:  "konaklikNo" (qlonglong), "okulNo", "adi", "soyadi" (the student
//           form's boxes, trimmed); the student form turns its tabs back to
//           the first page when it has closed.
//  - "Frm_Find_Ogrenci" (search of students across the past years)
//      in and out: nothing.

#include <QString>
#include <QVariantMap>
#include <functional>

class QWidget;

namespace common {

using EkranAciciIslevi = std::function<QVariantMap(const QString& ekran, QWidget* sahip, const QVariantMap& girdiler)>;

// Installs the opener (the program does so once; tests may put their own).
// An empty function removes it.
void EkranAciciyiKur(EkranAciciIslevi acici);

// Opens the screen modally and returns its results when it has closed;
// nothing happens and nothing comes back while no opener is installed.
QVariantMap EkranAc(const QString& ekran, QWidget* sahip, const QVariantMap& girdiler = {});

}  // namespace common
