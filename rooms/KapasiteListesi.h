#pragma once
// The data work of the capacity list: every room with its capacity, the
// students placed in it, the free places, its kind and description, and
// the colour bands that set buildings and floors apart.

#include "rooms/OdaTablosu.h"

#include <vector>

namespace grid { class Grid; }

namespace rooms {

struct KapasiteSatiri {
    QString bina, kat, oda;
    qint64 kapasite = 0;
    int dolu = 0;          // shown empty when 0
    QString turKodu;       // ODA_Turu as stored, trimmed
    QString turMetni;
    QString aciklama;      // CR LF as one blank
    qint64 bos() const { return kapasite - dolu; }
};

// Rooms by building and floor text, then by the numeric value of the room.
std::vector<KapasiteSatiri> KapasiteOku(db::Database& v);

// Colours (VB values &HBBGGRR) of the two bands.
inline constexpr quint32 kBinaRengi1 = 0xC0FFFF;  // RGB(255,255,192)
inline constexpr quint32 kBinaRengi2 = 0x80FFFF;  // RGB(255,255,128)
inline constexpr quint32 kKatRengi1 = 0xFFFF00;   // RGB(0,255,255)
inline constexpr quint32 kKatRengi2 = 0xFFFFC0;   // RGB(192,255,255)

void KapasiteGridiniHazirla(grid::Grid& g);
void KapasiteGrideYaz(grid::Grid& g, const std::vector<KapasiteSatiri>& satirlar);
void KapasiteRenklendir(grid::Grid& g);

// Paints colour bands on columns ilkSutun..sonSutun of every row: row 1
// takes `ilkRenk`, each later row the colour of the row above, switched
// (to renkA, or to renkB when it already is renkA) where the trimmed text of
// column `anahtar` differs from the non-blank text of the row above.
void BantlariBoya(grid::Grid& g, int anahtar, int ilkSutun, int sonSutun, quint32 ilkRenk, quint32 renkA,
                  quint32 renkB);

}  // namespace rooms
