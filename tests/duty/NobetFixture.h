#pragma once
// A signed-in session in a scratch data root (year 2026-2027) with
// KONAKLIK.MDB and ARSIV.MDB made by the schema code (the student fixture),
// and helpers that put staff, duty places, duty slots and duties straight
// into a file. `arsivModu(bool)` switches the session's archive mode.

#include "tests/students/OgrenciFixture.h"

#include <QDate>

namespace dutytest {

class NobetFixture : public studenttest::OgrenciFixture {
protected:
    // A staff record (Gorevli).
    void gorevli(db::Database& v, qint64 sicil, const QString& adi, const QString& soyadi,
                 const QString& gorevi = QString(), const QVariant& gorevYeri = QVariant())
    {
        v.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi, G_Gorevi, G_GorevYeri) VALUES (?,?,?,?,?)",
                  {sicil, adi, soyadi, gorevi, db::Value::fromVariant(gorevYeri)}, db::FailOnError);
    }
    // A duty place (GorevYeri); the room fields may stay empty.
    void gorevYeri(db::Database& v, qint64 no, const QString& adi, const QString& bina = QString(),
                   const QString& kat = QString(), const QString& oda = QString())
    {
        v.execute("INSERT INTO GorevYeri (GY_No, GY_Adi, GY_Bina_No, GY_Kat_No, GY_Oda_No) VALUES (?,?,?,?,?)",
                  {no, adi, bina, kat, oda}, db::FailOnError);
    }
    // A numbered duty slot (NobetZaman): its time text and place number.
    void nobetZaman(db::Database& v, qint64 no, const QString& zamani, const QVariant& yeriNo)
    {
        v.execute("INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (?,?,?)",
                  {no, zamani, db::Value::fromVariant(yeriNo)}, db::FailOnError);
    }
    // A duty (Nobet): kind "G" staff or "O" student; `gorevliTuru` 1
    // belletmen, 2 nöbetçi öğretmen, 0 for a student; `saat` the hours.
    void nobet(db::Database& v, const QDate& tarih, const QString& tur, qint64 nobetNo, qint64 no,
               int gorevliTuru = 0, int saat = 0)
    {
        v.execute("INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati) "
                  "VALUES (?,?,?,?,?,?)",
                  {tarih, tur, nobetNo, no, gorevliTuru, saat}, db::FailOnError);
    }
};

}  // namespace dutytest
