#pragma once
// The bulk class change: the classes of the year file, the boarding students
// of one class, and the new class written to the ticked students. Classes
// match by the database's one Turkish case-insensitive rule, so "9-a" and
// "9-A" are one class.

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace students {

// "" first, then every class of OgrenciGenel (trimmed, each once) in the
// database's order.
QStringList SinifListesi(db::Database& v);

struct SinifOgrencisi {
    qint64 konaklikNo = 0, okulNo = 0;
    QString adi, soyadi, sinif;
};
// The boarding students of the class (a boarding row whose school is known,
// boarding number above 0), by boarding number; "" lists those without a
// class.
QVector<SinifOgrencisi> SinifOgrencileri(db::Database& v, const QString& sinif);

// Writes the new class (trimmed) to the students, all or none; returns the
// rows written. Throws db::Error.
int YeniSinifKaydet(db::Database& v, const QList<qint64>& konaklikNolari, const QString& yeniSinif);

}  // namespace students
