#pragma once
// The quick entry of new boarding students: one grid row per student, and
// the save that turns the rows into the three stored rows of each student
// (OgrenciKonaklik, OgrenciGenel, OgrenciDevamsizlik).
//
// Every row is checked before anything is written, inside the one short
// write transaction that stores them (a bed, locker or number another copy
// gave meanwhile is seen by the check, never given twice; a boarding number
// the other file of the year holds is refused there too, as the student form
// refuses it, the other file being held by that transaction); a row that fails
// a check is refused with a message naming it and stays with the caller, the
// others are stored, each student's three rows all or nothing, the whole save
// one commit. The save works on the file of the current archive mode
// (KONAKLIK.MDB, or ARSIV.MDB).
// The write right is the screen's to check before it calls the save.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace students {

// The fixed items of the type column; an item's position is the stored
// student type code ("0" … "3").
QStringList HizliOgrenciTurleri();
// The fixed items of the gender column.
QStringList HizliCinsiyetler();

// The cells of one grid row, as the grid holds them.
struct HizliSatir {
    QString konaklikNo;  // digits; the row is a student only when this is not blank
    QString okulNo;
    QString adi;
    QString soyadi;
    QString sinif;  // stored exactly as typed
    QString cinsiyet;  // "Kız" stores "K", anything else "E"
    QString bina, kat, oda, yatak, dolap;
    QString kalYil;  // years already stayed; empty is 0
    QString okul;    // school name; empty takes the only school when there is exactly one
    int turu = 0;    // position in HizliOgrenciTurleri()
    bool evci = false;
};

// A refused row: its grid row (1-based), why, and the student as typed
// (number and name), which still names him when the rows have moved.
struct HizliRet {
    int satir = 0;
    QString mesaj;
    QString ogrenci;
};

struct HizliKayitSonucu {
    QVector<int> kaydedilen;  // grid rows stored (or found stored already), 1-based
    QVector<int> bosSatirlar; // rows without a boarding number, ignored
    QVector<HizliRet> reddedilen;
    QString hata;  // the file could not be opened: nothing was written

    bool tamam() const { return reddedilen.isEmpty() && hata.isEmpty(); }
    // The box text naming every refused row; empty when none was refused.
    QString mesaj() const;
};

// Checks all rows (row i of the vector is grid row i + 1) and stores the
// ones that pass.
HizliKayitSonucu HizliKayitKaydet(const QVector<HizliSatir>& satirlar);

// The choice lists of the grid, each value trimmed, in the order the file
// gives them: every building that has a room of any kind, the floors of a
// building, the dormitory rooms of a floor, the classes of the stored
// students, the schools.
QStringList HizliBinaListesi(db::Database& v);
QStringList HizliKatListesi(db::Database& v, const QString& bina);
QStringList HizliOdaListesi(db::Database& v, const QString& bina, const QString& kat);
QStringList HizliSinifListesi(db::Database& v);
QStringList HizliOkulListesi(db::Database& v);
// Whether a general row already holds the boarding number.
bool HizliNumaraKayitli(db::Database& v, qint64 konaklikNo);

// The free beds (or lockers) of a room to offer in the grid: the room's free
// numbers, without the number the row above holds.
QStringList HizliBosYataklar(db::Database& v, const QString& bina, const QString& kat, const QString& oda,
                             const QString& ustSatirYatak);
QStringList HizliBosDolaplar(db::Database& v, const QString& bina, const QString& kat, const QString& oda,
                             const QString& ustSatirDolap, bool serbestDolap);

}  // namespace students
