#pragma once
// The study-hall roll-call slip of one day: for each of the five study
// periods the students recorded for that date and period, in stored order,
// with class, school number, name and note, each period closed by one empty
// line. Rows of every kind print; the kind letter does not. Reading only.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace attendance {

inline constexpr int kFisEtutSayisi = 5;

inline const QString kFisTarihMesaji =
    QStringLiteral("Geçersiz yoklama tarihi. Lütfen yeni yoklama tarihi giriniz.");
inline const QString kFisA5Mesaji =
    QStringLiteral("A4'ün yarısı boyutunda bir çıktı alınacak, öncelikle yazıcı ayarlarından, tanımlı yazıcınızın "
                   "özelliklerinden A5 Kağıdını seçmelisiniz.");

// One printed line. `bos`: the empty line that closes a period.
struct EtutFisSatiri {
    int etutNo = 0;
    bool bos = false;
    QString sinif, okulNo, adiSoyadi, aciklama;
    bool operator==(const EtutFisSatiri&) const = default;
};

// What the foot and the head of the slip print beside the lines.
struct EtutFisiBilgisi {
    QString tarih;            // the date as typed ("dd.mm.yyyy")
    QString nobetciOgretmen;  // the duty teacher's name
    QString rapor;            // the duty teacher's report
    QStringList basliklar;    // titles of periods 1..5 ("" for a missing one)
};

// The stored date text ("yyyymmdd") of a typed date; "" when the text is not
// a date (the empty mask included).
QString FisTarihi(const QString& yazilan);

// The lines of the slip for the stored date `tarih8` on the year file `v`:
// periods 1 to 5 in order, each with its rows in stored order and one empty
// line. A row whose student has no general row prints empty cells; rows of
// other periods never print.
std::vector<EtutFisSatiri> EtutFisSatirlari(db::Database& v, const QString& tarih8);

// The titles of periods 1..5 of the current school year.
QStringList EtutFisBasliklari();

}  // namespace attendance
