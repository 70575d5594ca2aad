#pragma once
// The study-hall absences between two dates: the kinds a list wants, the
// date bounds of the two boxes and the scan that gives one row per
// study-hall absence row of the chosen students, by boarding number and
// date.
//
//   const EtutTarihSinirlari t = EtutTarihSinirlariOf(bas, bit, bugun);
//   if (!t.hata.isEmpty()) ... show it, list nothing
//   const auto satirlar = EtutTarihlerArasiTara(dosya, {bas, bit}, secim, t.ilk, t.son);

#include "attendance/EtutDevamListesi.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace db { class Database; }

namespace attendance {

// The kind boxes "Yok", "Raporlu", "İzinli" and "Tümü".
struct EtutTurSecimi {
    bool yok = false, raporlu = false, izinli = false;
    bool tumu = true;
};
// The stored kinds the choice lists; empty: every kind (also when all three
// or none of the boxes are ticked).
QStringList EtutSecilenTurler(const EtutTurSecimi& secim);
// "Yok" for Y, "Rap" for R, "İzn" for I, "" for every other kind.
QString EtutTurMetni(const QString& saklanan);

// The bounds "yyyymmdd" of the two date boxes ("dd.mm.yyyy", the empty mask
// "__.__.____" or ""): an empty start is 1 January 1970, an empty end today.
// A start after the end is refused with `hata` (nothing is listed).
struct EtutTarihSinirlari {
    QString ilk, son;
    QString hata;
};
EtutTarihSinirlari EtutTarihSinirlariOf(const QString& basKutu, const QString& bitKutu, const QDate& bugun);

// One grid row: the student's values on its first row only, the class on
// every row; `sec` "1".
struct EtutTarihSatiri {
    QString sec, konaklikNo, okulNo, adi, soyadi, tarih, etut, tur, sinif;
};

// Placed students (OgrenciKonaklik with OgrenciGenel) of the range, by
// boarding number; per student its rows from `ilk` to `son` (stored date
// text, both included) of the chosen kinds, by date.
QList<EtutTarihSatiri> EtutTarihlerArasiTara(db::Database& dosya, const EtutAraligi& aralik,
                                             const EtutTurSecimi& secim, const QString& ilk, const QString& son);

}  // namespace attendance

namespace attendance {

// The list date box as the user leaves it: "25072001" or "25.07.2001" becomes
// "25.07.2001" (joined by `ayirici`); "" when the parts make no real date.
QString ListeTarihiMetni(const QString& girdi, QChar ayirici = u'.');

}  // namespace attendance
