#pragma once
// The key material of the school program's field cipher.
//
// None of it is part of this program: the alphabets, the position tables, the
// stored keys and the block constants are the school program's maker's. They
// are read, once per run, from the optional data file "AlanCozucu.anahtar" in
// the data root (or a shipped share folder); without that file every
// protected record stays as it is and the decipher reports it unreadable.
//
// The file is UTF-8 text, one "Name=Value" a line ("#" starts a comment):
//   DuzAlfabe=<the plain alphabet, 69 characters>
//   Alfabe0=<64 symbols>  ...  Alfabe69=<64 symbols>   (0: the default alphabet)
//   Konum1=<20 digits>    ...  Konum5=<20 digits>      (ten two-digit positions)
//   Anahtar1=<text>       ...  Anahtar10=<text>        (stored key n, in alphabet n)
//   Maske1=, Maske2=      32-bit masks (decimal or 0x hex)
//   Kaydirma=, Ekleme=, Dondurme=   shift count, addend, rotation count

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace cozucu {

struct BlokSabitleri {
    std::uint32_t maske1 = 0;
    std::uint32_t maske2 = 0;
    int kaydirma = 0;
    std::uint32_t ekleme = 0;
    int dondurme = 0;
};

struct AnahtarMalzemesi {
    QString duzAlfabe;                  // plain alphabet; selectors are 1-based positions in it
    QMap<int, QString> alfabeler;       // 0: default alphabet; 1..69 selectable ones
    QStringList konumTablolari;         // methods 1..5, 20 digits each
    QMap<int, QString> sakliAnahtarlar; // 1..10
    BlokSabitleri blok;
};

// Reads a material file; nullopt when it is missing or lacks the default
// alphabet or a block constant.
std::optional<AnahtarMalzemesi> AnahtarDosyasiniOku(const QString& yol);

// The material of this run: read on first use from the data file, or the one
// a test put in place; nullptr when there is none.
const AnahtarMalzemesi* GecerliMalzeme();

// Puts material in place for a scope (tests); the previous state comes back
// afterwards. nullopt means "no material".
class MalzemeKapsami {
public:
    explicit MalzemeKapsami(std::optional<AnahtarMalzemesi> malzeme);
    ~MalzemeKapsami();
    MalzemeKapsami(const MalzemeKapsami&) = delete;
    MalzemeKapsami& operator=(const MalzemeKapsami&) = delete;

private:
    std::optional<AnahtarMalzemesi> onceki_;
    bool oncekiYuklendi_;
};

}  // namespace cozucu
