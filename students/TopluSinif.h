#pragma once
// The bulk class change: the classes of the year file, the boarding students
// of one class, and the new class written to the ticked students. Classes
// match by the database's one Turkish case-insensitive rule, so "9-a" and
// "9-A" are one class.

#include "core/KayitPlani.h"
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
// class. With `yuklenen` (see SinifHafizasi), each listed student's stored
// class is remembered for the save.
QVector<SinifOgrencisi> SinifOgrencileri(db::Database& v, const QString& sinif,
                                         core::YuklenenDegerler* yuklenen = nullptr);
// The memory of the listed classes: OgrenciGenel by boarding number.
core::YuklenenDegerler SinifHafizasi();

struct SinifKayitSonucu {
    core::KayitSonucu sonuc;
    int degisen = 0;        // ticked students whose class is the new one now
    QStringList silinmis;   // ticked students another copy deleted: passed over, not added back
    QString mesaj;          // Turkish, for a save that wrote nothing
};
// Writes the new class (trimmed) to the listed students, all or none, in one
// short transaction. A class another copy changed since the list was read is
// asked about through `sor` ("Hayır" keeps it); a student another copy
// deleted is passed over and named. Throws db::Error with nothing written.
SinifKayitSonucu YeniSinifKaydet(db::Database& v, core::YuklenenDegerler& yuklenen,
                                 const QList<qint64>& konaklikNolari, const QString& yeniSinif,
                                 const core::DegisiklikSorucu& sor);

}  // namespace students
