#pragma once
// One record the table reader makes of a page table's row: five fields taken
// from the cells a column list names, the fourth as a whole number.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace eregister {

struct TabloSatiri {
    QString alan1;
    QString alan2;
    QString alan3;
    qint32 sayi = 0;
    QString alan5;
};

// The number a text begins with, as a whole number: leading blanks skipped,
// an optional sign, digits with "." as the decimal point, 0 when there is no
// number; halves round to the even number ("12a" 12, "2.5" 2, "3.5" 4).
qint32 BastakiTamSayi(const QString& metin);

// The record of a row from the texts of the cells the column list named (as
// many as it named, at most five; missing ones read "").
TabloSatiri TabloSatiriKur(const QStringList& hucreler);

// The cell numbers of a column list such as "2,4,4,3,1" (at most the first
// five; an item that is no number reads as cell 0).
QList<int> KolonListesi(const QString& liste);

}  // namespace eregister
