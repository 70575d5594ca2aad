#pragma once
// The small block cipher that carries the key text of methods 7 and 8 inside
// a protection marker: four bytes at a time, as a little-endian 32-bit word,
// with a key word that depends only on the block's position, in one stage
// or two. Works on bytes (the characters of the school program's code page,
// Windows-1254, one byte each), so that every byte value survives.

#include "import/cozucu/AnahtarMalzemesi.h"

#include <QByteArray>

#include <cstdint>

namespace cozucu {

// The position key of the block that starts at 1-based position p.
std::uint32_t KonumAnahtariUret(std::uint32_t p, const BlokSabitleri& s);
std::uint32_t SabitMaskeUygula(std::uint32_t w, const BlokSabitleri& s);
std::uint32_t IkinciAsamaGeri(std::uint32_t w, const BlokSabitleri& s);

// Deciphers a text: padded with NUL bytes to a multiple of four, each block
// XOR its position key, then (stage flag 1 only) the second stage undone,
// then the fixed mask. The result keeps the padded length.
QByteArray M_SIFRELE_TEXT(const QByteArray& metin, std::uint8_t asama, const BlokSabitleri& s);
// The same; the marker parse calls this name.
QByteArray M_SIFRECOZ_TEXT(const QByteArray& metin, std::uint8_t asama, const BlokSabitleri& s);

}  // namespace cozucu
