#pragma once
// The duty list by date range (Frm_nobet_Lst): the duties of one holder kind
// ("O" students, "G" staff) in the year file the caller names, optionally
// limited to a date range, one holder and one duty slot, as the rows of the
// screen's grid; the boarding-number search; and the ticked rows the two
// layouts print.
//
//   NobetListesiFiltresi f;  f.tur = u"G";  f.bas = QDate(2026, 10, 1);
//   const auto satirlar = NobetListesiOku(dosya, f);
//   NobetListesiniYaz(g, satirlar, f.tur);
//
// Every holder, school, slot and place is looked up once per fill, not once
// per duty: a school year holds tens of thousands of duties.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace db { class Database; }
namespace grid { class Grid; }

namespace duty {

namespace nobetliste {
// Columns of the grid vaSpread2.
enum Kolon : int {
    Sec = 1, Numara = 2, OkulNo = 3, Adi = 4, Soyadi = 5, Tarih = 6, Yer = 7, Bina = 8, Kat = 9, Okul = 10,
    Sinif = 11, SaatAraligi = 12, KolonSayisi = 12
};
}  // namespace nobetliste

// The holder kind letter of the kind list's text: "Görevli" is "G", any
// other text "O".
QString NobetTuruHarfi(const QString& turMetni);

struct NobetListesiFiltresi {
    QString tur = QStringLiteral("O");
    QDate bas, bit;         // invalid: no bound
    qint64 nobetciNo = 0;   // 0: every holder
    qint64 nobetNo = 0;     // 0: every slot
};

// One grid row, columns 1..11 (12, the time span, stays empty).
struct NobetListesiSatiri {
    QString sec, numara, okulNo, adi, soyadi, tarih, yer, bina, kat, okul, sinif;
    bool operator==(const NobetListesiSatiri&) const = default;
};

// The duties of the filter in the order the duty table holds them. A duty
// whose holder is missing keeps its date and slot and stays unticked; a
// missing slot leaves the place columns empty; a student whose school is
// not in Okul shows "0" as its school.
QList<NobetListesiSatiri> NobetListesiOku(db::Database& dosya, const NobetListesiFiltresi& f);

// Writes the rows into the grid (its previous rows dropped) and shows the
// columns of the kind: column 2 for staff, columns 3 and 10 for students.
void NobetListesiniYaz(grid::Grid& g, const QList<NobetListesiSatiri>& satirlar, const QString& tur);

// The student of a boarding number for the number search: boarding number,
// school number, first name and surname, trimmed; nothing when none.
struct BulunanOgrenci {
    QString konaklikNo, okulNo, adi, soyadi;
    bool operator==(const BulunanOgrenci&) const = default;
};
std::optional<BulunanOgrenci> NumaraIleOgrenciBul(db::Database& dosya, qint64 konaklikNo);

// The rows the layouts print: those whose tick reads "1", from `ilk` on;
// 0 when none is left.
int SonrakiIsaretliSatir(const grid::Grid& g, int ilk);

// "Tüm Öğrenciler İş&aretli/İş&aretsiz": the tick a press writes and the
// caption it leaves, which names what the next press does.
struct IsaretDugmesi {
    QString deger, sonrakiBaslik;
};
IsaretDugmesi TumunuIsaretle(const QString& baslik);
inline const QString kTumuIsaretsiz = QStringLiteral("Tüm Öğrenciler İş&aretsiz");
inline const QString kTumuIsaretli = QStringLiteral("Tüm Öğrenciler İş&aretli  ");

}  // namespace duty
