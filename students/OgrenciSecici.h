#pragma once
// The class and student chooser of the study-hall seating: the classes of
// the year file, the students of the ticked classes, and the ticked students
// that are handed to the seating screen. The seating screen itself places
// them in its free seats.

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace students {

struct SeciciOgrencisi {
    qint64 konaklikNo = 0, okulNo = 0;
    QString adi, soyadi;
};

// Every general row whose class, trimmed, equals one of the ticked classes
// by the Turkish case-insensitive rule ("" stands for the students without a
// class), whether or not he has a boarding row; by boarding number.
QVector<SeciciOgrencisi> SiniflarinOgrencileri(db::Database& v, const QStringList& siniflar);

// The hand-over to the seating screen: the ticked students in the given
// order, without those already seated in its first pane; each a map of
// "konaklikNo", "adi", "soyadi".
QVariantList AktarilacakOgrenciler(const QVector<SeciciOgrencisi>& isaretliler, const QList<qint64>& oturanlar);

}  // namespace students
