#pragma once
// The absences between two dates: which codes a list wants (Kodkontrol), the
// slots a period covers, and the scan that gives one row per student and day
// whose morning or noon code is wanted.
//
//   TurSecimi s;  s.tumu = false;  s.turler[TurIzinli] = true;
//   const auto [ilk, son] = DonemSiralari("01.10.2026", "__.__.____");
//   const auto satirlar = TarihlerArasiTara(dosya, filtre, s, ilk, son, tamGun, yil);
//
// The rule is this list's own: "I", "İ", "i" and "ı" are all leave, compared
// character by character and case-sensitively; "Tümü" wants every character
// but the blank and "X" ("Y" and "y" too).

#include "rooms/OdaListesi.h"

#include <QChar>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <utility>

namespace db { class Database; }

namespace attendance {

// The kinds in the order of the screen's check boxes.
enum DevamTuru { TurDevamsiz, TurEvci, TurMazeret, TurRaporlu, TurIzinli, TurNobetci, TurCezali, TurSevkli,
                 TurFaaliyet, TurGec, kTurSayisi };

struct TurSecimi {
    std::array<bool, kTurSayisi> turler{};
    bool tumu = true;
};

// The letters each kind lists.
QString TurunKodlari(DevamTuru tur);
// True when the one-character code `kod` is to be listed ("" is a blank).
bool Kodkontrol(const QString& kod, const TurSecimi& secim);

// The slots between the two period boxes ("dd.mm.yyyy", the empty mask
// "__.__.____" or ""): an empty first box is slot 1, an empty last box 400
// (past every day-string); the pair comes back in ascending order.
std::pair<int, int> DonemSiralari(const QString& basMetni, const QString& bitMetni);

// The check of one period box before a scan: "" for the empty mask or a
// real date of the school year, else the message to show and its title (""
// the program's title). The first and the last box word the school-year
// messages differently.
struct DonemHatasi {
    QString metin, baslik;
};
DonemHatasi DonemKutusuHatasi(const QString& kutu, bool ilkKutu, const QString& ogretimYili);

// The list date as the user leaves its box: "" stays ""; otherwise, blanks
// around it dropped, the day (characters 1-2), month and year (3-4 and 5-8
// of a text shorter than 9 characters, else 4-5 and 7-10) are joined by "."
// ("20032027" and "20/03/2027" both give "20.03.2027"). Nothing when that is
// no real date: the box then refuses the text and nothing prints it.
std::optional<QString> ListeTarihiDuzenle(const QString& kutu);

// One grid row: the student's values on its first row only.
struct TarihlerArasiSatir {
    QString sec, konaklikNo, okulNo, adi, soyadi, tarih, sabah, oglen, sinif;
};

// Students of the dormitory filter (building, floor, room, number range), by
// boarding number; per student the days ilk..son in order. In whole-day mode
// the noon string is not read.
QList<TarihlerArasiSatir> TarihlerArasiTara(db::Database& dosya, const rooms::ListeFiltresi& filtre,
                                            const TurSecimi& secim, int ilk, int son, bool tamGun,
                                            const QString& ogretimYili);

}  // namespace attendance
