#pragma once
// The grade transfer's rules and save, without windows: which cell of a
// student's row on the class grade page holds each summary value, the grade
// grid's rows from either page, and their save into OgrenciNotlar.
//
// The save finds a stored row by the course code, school number, surname and
// first name as they are stored (code padded to five characters, names cut
// to twenty), so saving twice adds nothing. Values are bound; the save is one
// transaction.

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace eregister {

// Grid columns 1..27 of the grade grid (index = column; 0 unused).
using NotSatiri = std::array<QString, 28>;
namespace not_sutun {
inline constexpr int SinifKodu = 3;
inline constexpr int DersKodu = 4;
inline constexpr int DersAdi = 5;
inline constexpr int Numara = 6;
inline constexpr int AdSoyad = 7;
}  // namespace not_sutun

// The 14 grade boxes of a student row on the class grade page ("dgListem__ctl"
// + row + 1 + suffix), in grid order; and the grid columns they fill.
const QStringList& NotKutusuEkleri();
const QList<int>& NotKutusuSutunlari();
// Grid columns of the summary values 1..6.
const QList<int>& OzetSutunlari();

// The cell of summary value k (1..6) in a student row for a course (its text
// compared exactly) and a class level; 0 when the course has none.
int OzetHucresi(const QString& dersAdi, int seviye, int k);
// The class level of a class text: its first character's digit, else 0.
int SinifSeviyesi(const QString& sinifMetni);

// A grid row of the first-term route from the cells of a course row of the
// student's first-term table (as they stand): course code and text from
// cell 0, the grades from cells 1..20.
NotSatiri BirinciDonemSatiri(const QString& sinifKodu, const QString& numara, const QString& adSoyad,
                             const QStringList& hucreler);

enum class NotKayitDurumu { VeritabaniAcilamadi, Hata, Kaydedildi };
struct NotKayitSonucu {
    NotKayitDurumu durum = NotKayitDurumu::Hata;
    int yazilan = 0;
    int atlanan = 0;   // rows whose student has no name or surname stored
    QString mesaj;     // Turkish, naming the row that failed
};
NotKayitSonucu NotlariYaz(const QString& kok, const QString& dersYili, const QList<NotSatiri>& satirlar);

}  // namespace eregister
