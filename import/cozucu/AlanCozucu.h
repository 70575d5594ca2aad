#pragma once
// The field decipher of the school program's protected records.
//
// A protected record carries a marker column whose text names the method and
// the key with which its protected columns are enciphered. The decipher turns
// those columns into plain text in the record's edit buffer and sets the
// first two characters of the marker to "RD"; storing the record is the
// caller's. A record whose marker already begins with "RD" is plain and is
// left alone, so a record stored after an earlier pass is never garbled.
// Null values stay Null; a negative number keeps its sign on the fraction.
//
// Record kinds (marker column): 0 grades (Not_Fld_Crypt), 1 students of
// OgrenciMAin and 5 other guardians of OgrenciDiger (Ogr_Fld_Crypt),
// 2 averages (YS_Fld_Crypt), 3 averages (YYS_Fld_Crypt), 4 attendance (never
// deciphered). List set: 0 selects the first set of column lists, any other
// value the second.

#include "import/cozucu/AnahtarMalzemesi.h"
#include "platform/db/Recordset.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace cozucu {

enum class CozumSonucu {
    IsaretKolonuYok,   // kind 4, an unknown kind, or no marker column: record untouched
    BosIsaret,         // empty or Null marker: record in edit mode, nothing changed
    ZatenDuz,          // marker begins with "RD": record in edit mode, nothing changed
    Okunamadi,         // marker cannot be read (no key material, bad body)
    BilinmeyenYontem,  // the marker names a method this program does not know
    Atlandi,           // extra-pass code 2..9, or no list for the kind: nothing changed
    Cozuldu,           // protected columns plain, marker begins with "RD"
};

using AnahtarRakamlari = std::array<std::uint8_t, 10>;

struct KorumaIsareti {
    int yontem = 0;                // 1..8
    AnahtarRakamlari rakamlar{};   // methods 1..5
    QString anahtarMetni;          // methods 6..8
    int sakliAnahtarNo = 0;
    int ekGecisKodu = 0;
};

// The marker column of a kind, "" for kind 4 and unknown kinds.
QString IsaretKolonu(int tur);

// Base64 decoding arithmetic over alphabet n of the material, without padding:
// a character missing or not in the alphabet suppresses the byte it ends.
QByteArray Taban64Coz(const QString& metin, int alfabeNo, const AnahtarMalzemesi& m);

// Parses a marker. nullopt when it cannot be read; `bilinmeyenYontem` tells
// whether the reason was a method outside 1..8.
std::optional<KorumaIsareti> KorumaIsaretiniCoz(const QString& isaret, const AnahtarMalzemesi& m,
                                                bool* bilinmeyenYontem = nullptr);

// Stored key n (1..10), decoded in its own alphabet; "" for any other n.
QString SakliAnahtarGetir(int n, const AnahtarMalzemesi& m);

// Digit substitution (methods 1..5) of one column of the current record.
void AlanRakamlariniCoz(db::Recordset& kayit, const QString& kolon, const AnahtarRakamlari& rakamlar);
// Key-text substitution (methods 6..8) of one column of the current record.
void AlanAnahtarlaCoz(db::Recordset& kayit, const QString& kolon, int tur, int yontem, const QString& anahtarMetni,
                      const QString& duzAlfabe);

// The whole decipher of the current record, without messages.
CozumSonucu AlanlariCoz(db::Recordset& kayit, int listeSeti, int tur);

// As AlanlariCoz, telling the user when a marker cannot be read: the version
// box once per run for an unknown method, then "Öğrenciye ait Notlar
// okunamamıştır." for every unreadable record.
CozumSonucu KorumaliAlanlariCoz(db::Recordset& kayit, int listeSeti, int tur);

// Tests: the version box is shown again.
void SurumUyarisiniSifirla();

}  // namespace cozucu
