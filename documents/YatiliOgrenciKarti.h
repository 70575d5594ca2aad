#pragma once
// The data work of the boarding student identity and leave card: every
// student of the archive mode's file with the card's texts, and the card's
// address line. No windows.

#include "platform/db/Database.h"

#include <QString>

namespace grid { class Grid; }

namespace documents {

// Grid columns.
namespace kart {
constexpr int Tik = 1, TcNo = 2, Adi = 3, Soyadi = 4, BabaAdi = 5, DogumYeri = 6, Adres = 7, Telefon = 8, Tarih = 9,
              KonaklikNo = 10;
constexpr int KolonSayisi = 10;
}  // namespace kart

// The address as the card prints it: the address, the quarter and the
// province as every page prints an address (core::AdresMetni): one blank
// between the parts present, none for a part left empty.
QString KartAdresi(const QString& adres, const QString& semt, const QString& il);

void KartGridiniHazirla(grid::Grid& g);
// Every student of OgrenciGenel, one unticked row each, in the table's
// order; `tarih` (the day the screen opened) goes into every row.
void KartOgrencileriniYukle(db::Database& v, grid::Grid& g, const QString& tarih);

}  // namespace documents
