#pragma once
// The save step of the student transfer screen: the students of its grid go
// into OgrenciMAin (and, for a guardian who is neither mother nor father,
// OgrenciDiger) of the year's Ogrenci.Mdb, and the ticks into the log
// <tool folder>/<user name>/OgrUpdate.ini.
//
// Only ticked rows are stored; the log records every row's tick. A student is
// found by school number, surname and first name; a new one gets a row, an
// existing one is deciphered first (a plain row, marked "RD", stays as it
// is) and then gets the fetched values over it. Values are bound and names
// stored as typed. The save is one transaction: it happens whole or not at
// all.

#include <QDate>
#include <QObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace eregister {

// Grid columns (1-based), as the student screen fills them.
namespace ogrenci_sutun {
inline constexpr int Sec = 1;
inline constexpr int TcKimlik = 3;
inline constexpr int OkulNo = 4;
inline constexpr int Adi = 5;
inline constexpr int Soyadi = 6;
inline constexpr int Sinif = 7;
inline constexpr int VeliYakinlik = 9;
inline constexpr int SutunSayisi = 53;
}  // namespace ogrenci_sutun

struct OgrenciKayitIstegi {
    QString aracKlasoru;
    QString dersYili;
    QString kullaniciAdi;          // as typed at sign-in; names the log folder
    QDate bugun;
    // One list of 53 cells per grid row, column n at index n - 1, as the grid
    // holds them (column 4 is read untrimmed, every other cell trimmed).
    QList<QStringList> satirlar;
};

enum class OgrenciKayitDurumu {
    BosIzgara,              // nothing happens
    KullaniciAdiGecersiz,   // empty, or holds a path separator or ".."
    VeritabaniAcilamadi,    // ends quietly (the log folder stays)
    Hata,                   // nothing stored, no log
    Kaydedildi,
};

struct OgrenciKayitSonucu {
    OgrenciKayitDurumu durum = OgrenciKayitDurumu::BosIzgara;
    int yazilan = 0;        // students stored
    QString ayrinti;        // what failed (not shown to the user)
};

// The whole save without messages.
OgrenciKayitSonucu OgrencileriYaz(const OgrenciKayitIstegi& istek);

// The save with the screen's messages (over `sahip`, the screen): success,
// failure, refused user name.
OgrenciKayitSonucu OgrenciBilgileriniKaydet(const OgrenciKayitIstegi& istek, QObject* sahip = nullptr);

}  // namespace eregister
