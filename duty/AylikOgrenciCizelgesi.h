#pragma once
// The monthly student duty chart (frmaylikogrencilistesi, layout
// arnobetogrencilistesi): a month's student duties of the normal year file,
// one row a day, one column a student (at most ten, in the order of their
// first duty of the month), the hours in the cells, totals per day, per
// student and in all.
//
//   const AyAraligi ay = AyinAraligi(sira, "2023-2024");   // the month lists of AylikNobetListesi.h
//   const auto satirlar = AylikOgrenciNobetleri(dosya, ay.ilk, ay.son);
//   const CizelgeKolonlari k = CizelgeKolonlariniKur(satirlar);
//   const CizelgeGunu g = CizelgeGunuHesapla(satirlar, k, 29);
//
// A student's several duties of one day are summed in the day's cell. The
// students who find no column are named by DisardaKalanlarMesaji, so that
// the user learns of them before the chart shows.

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace db { class Database; }

namespace duty {

inline constexpr int kCizelgeKolonSayisi = 10;
inline const QString kCizelgeOnayListesi = QStringLiteral("AYLIK NOBET OGRENCI LIST");

// One student duty of the month whose slot exists, in date order.
struct CizelgeNobeti {
    QDate tarih;
    QString adi, soyadi;  // "" when the student's record is missing
    QString zamani;
    int saat = 0;
    qint64 no = 0;
};
QList<CizelgeNobeti> AylikOgrenciNobetleri(db::Database& dosya, const QDate& ilk, const QDate& son);

struct CizelgeOgrencisi {
    qint64 no = 0;
    QString adi, soyadi;
    bool operator==(const CizelgeOgrencisi&) const = default;
};
// The column heading of a student: the first letter of the first name, "."
// and the surname.
QString KolonBasligi(const CizelgeOgrencisi& o);

struct CizelgeKolonlari {
    QList<CizelgeOgrencisi> ogrenciler;    // columns 1.. in order
    QList<CizelgeOgrencisi> disardaKalan;  // those met when every column was taken
    int kolonu(qint64 no) const;           // 1..10, or -1
};
CizelgeKolonlari CizelgeKolonlariniKur(const QList<CizelgeNobeti>& nobetler);

// The warning naming the students left out; "" when nobody is.
QString DisardaKalanlarMesaji(const CizelgeKolonlari& k);

// One day row: hours per column ("" when the student had no duty that day),
// the day's total and the weekday name ("" on a day without a counted duty).
struct CizelgeGunu {
    std::array<QString, kCizelgeKolonSayisi> saatler;
    int toplam = 0;
    QString gunAdi;
    std::array<int, kCizelgeKolonSayisi> ogrenciSaati{};
    std::array<bool, kCizelgeKolonSayisi> nobetVar{};
};
CizelgeGunu CizelgeGunuHesapla(const QList<CizelgeNobeti>& nobetler, const CizelgeKolonlari& k, int gun);

// The chart's title.
QString CizelgeBasligi(const QString& okulIsmi, const QString& ogretimYili, const QString& ayAdi);

}  // namespace duty
