/*
 * Turns enciphered byte text back into plain bytes four at a time, mixing each little-endian word
 * with a key built from its position and the constants in BlokSabitleri; both text functions run
 * the same code.
 */
#include "import/cozucu/BlokCozucu.h"

namespace cozucu {

std::uint32_t KonumAnahtariUret(std::uint32_t p, const BlokSabitleri& s)
{
    // With kaydirma 4 and p 5, ilk is 85 and the result 1360 plus ekleme, wrapping at 32 bits.
    const std::uint32_t ilk = (p << s.kaydirma) + p;
    return (ilk << s.kaydirma) + s.ekleme;
}

std::uint32_t SabitMaskeUygula(std::uint32_t w, const BlokSabitleri& s)
{
    return w ^ s.maske1;
}

std::uint32_t IkinciAsamaGeri(std::uint32_t w, const BlokSabitleri& s)
{
    const std::uint32_t x = w ^ s.maske2;
    const int r = s.dondurme & 31;
    // Zero is handled apart because shifting a 32-bit word by 32 is undefined.
    return r == 0 ? x : (x >> r) | (x << (32 - r));
}

QByteArray M_SIFRELE_TEXT(const QByteArray& metin, std::uint8_t asama, const BlokSabitleri& s)
{
    if (metin.isEmpty()) return {};
    QByteArray girdi = metin;
    while (girdi.size() % 4 != 0) girdi.append('\0');
    QByteArray sonuc(girdi.size(), '\0');
    for (qsizetype i = 0; i < girdi.size(); i += 4) {
        std::uint32_t w = 0;
        for (int b = 0; b < 4; ++b) w |= std::uint32_t(std::uint8_t(girdi[i + b])) << (8 * b);
        w ^= KonumAnahtariUret(std::uint32_t(i + 1), s);
        if (asama == 1) w = IkinciAsamaGeri(w, s);
        w = SabitMaskeUygula(w, s);
        for (int b = 0; b < 4; ++b) sonuc[i + b] = char((w >> (8 * b)) & 0xFF);
    }
    return sonuc;
}

QByteArray M_SIFRECOZ_TEXT(const QByteArray& metin, std::uint8_t asama, const BlokSabitleri& s)
{
    return M_SIFRELE_TEXT(metin, asama, s);
}

}  // namespace cozucu
