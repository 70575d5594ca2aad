#pragma once
// The data work of the home-leave tracking screen (Frm_EvciIzinTakibi):
// the weekend defaults, the student rows with their departure of the date
// range, the "Çıktı"/"Döndü" click rules on the grid, the save of the
// departures (EvciBilgileriKaydet) and the arguments of the attendance run.
//
// Grid `spread`, 18 columns (kolon numbers below); check cells hold "1"/"0".

#include "core/KayitBildirimi.h"
#include "core/YuklenenDegerler.h"
#include "leave/EvciIsaretleri.h"
#include "leave/EvciSecimi.h"
#include "platform/sys/Prompter.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace grid { class Grid; }

namespace leave {

namespace evci {
enum Kolon : int {
    Sec = 1, KonaklikNo = 2, AdiSoyadi = 3, BinaKat = 4, OdaYatak = 5, Adres = 6, Akrabalik = 7, EvciTelefon = 8,
    CepTelefonu = 9, Cikti = 10, CikisTarihi = 11, CikisSaati = 12, EvciCikis = 13, Dondu = 14, DonusTarihi = 15,
    DonusSaati = 16, EvciDonus = 17, DonulecekTarih = 18, KolonSayisi = 18
};
}

// The latest Friday on or before `tarih`.
QDate EvciCumasi(const QDate& tarih);

// SPR_TARIH: columns 2..5 (Friday and Saturday departure, Sunday and Monday
// return), a date and a time each, as texts the user may overwrite.
struct VarsayilanZamanlar {
    std::array<QString, 4> tarih;
    std::array<QString, 4> saat;
};
// Friday F of the end date, F+1, F+2, F+3; "17:00", "07:00", "17:30", "17:30".
VarsayilanZamanlar VarsayilanZamanlariKur(const QDate& bitis);

enum class EvciDurumu { Hepsi, Cikanlar, Cikmayanlar };

// The student rows of the list: 18 texts each (index 0 = column 1).
using EvciSatiri = std::array<QString, evci::KolonSayisi>;

// The list query: the panel's selection (building, floor, room and the
// boarding-number boxes), ordered by boarding number; each student's latest
// departure whose date lies in bas..bit (a box without a valid date sets no
// bound); the state option on the stored departures. Reads `v` in one pass.
// With `yuklenen`, every departure of the range read is remembered there for
// the save.
QList<EvciSatiri> EvciOgrencileri(db::Database& v, const EvciSecimi& secim, const QString& basMetni,
                                  const QString& bitMetni, EvciDurumu durum, core::YuklenenDegerler* yuklenen = nullptr);
core::YuklenenDegerler YuklenenEvciIzinleri();
// Writes the rows into the grid (rows replaced): check and date/time cells
// typed, departure cells locked as a fresh list has them.
void EvciSatirlariniYaz(grid::Grid& g, const QList<EvciSatiri>& satirlar);
// Sets up the 18 columns of the grid (headers, kinds, locks).
void EvciIzgarasiniHazirla(grid::Grid& g);

// The reaction to a click on a check cell of row `r` (after the value
// changed): "Çıktı" fills or empties the departure, "Döndü" the return,
// from the defaults. True when the departure columns changed (the screen's
// changed flag); a click on the tick column changes nothing else.
bool EvciTiklamasi(grid::Grid& g, int r, int kolon, const VarsayilanZamanlar& v);

// The range boxes as the list query read them. The grid's departure cells
// are those of that range: a save or an attendance run over another range
// would clear departures or marks that the grid never showed.
struct ListelenenAralik {
    QDate bas, bit;  // invalid for a box that held no valid date
};
ListelenenAralik ListelenenAralikKur(const QString& basMetni, const QString& bitMetni);
// When the boxes no longer hold the range the grid was listed for: the
// message naming both boxes and the listed range, for the screen's box;
// otherwise a message of no text.
sys::MessageRequest AralikDegisti(const std::optional<ListelenenAralik>& listelenen, const QString& basMetni,
                                  const QString& bitMetni);

// The question the screen asks before the save ("Hayır" preselected).
sys::MessageRequest EvciKaydetmeSorusu();

// How the save ended, and what the screen tells the clerk with its box
// (text "": nothing beyond the screen's own confirmation).
using EvciKayitSonucu = core::KayitBildirimi;

// The save: the write right of `dugum`, both range boxes valid dates and the
// start not after the end, and (when `listelenen` is given) the same range
// the grid was listed for (else a message and nothing stored); then
// `eminMi`, the screen's question (EvciKaydetmeSorusu): anything but "Evet"
// stores nothing and says nothing. Each listed
// row that has left with a valid departure date is that departure: one the
// list read (`yuklenen`) gets only what the user changed, a value another
// copy stored since asked about first ("Hayır" keeps it); one the user made
// is added, and when another copy stored the same departure meanwhile it is
// not written over; one read that another copy deleted (unticked) since is
// not added back; the user is told of both. The departures of the range the
// list read and the grid no longer shows are deleted; one another copy
// stored since stays. A return or due date cell without a valid date keeps
// the stored value. Written in one short transaction; a failure is told
// and nothing is stored. Without `yuklenen`, what is stored at the save
// counts as read. Shows nothing itself: every sentence is in the result.
EvciKayitSonucu EvciBilgileriKaydet(db::Database v, const QString& dugum, const grid::Grid& g,
                                    const QString& basMetni, const QString& bitMetni,
                                    const std::function<bool()>& eminMi, const core::DegisiklikSorucu& sor,
                                    const std::optional<ListelenenAralik>& listelenen = std::nullopt,
                                    core::YuklenenDegerler* yuklenen = nullptr);

// "İşaretli Öğrencilere ÇIKIŞ İşle" over the ticked rows, with the leave
// times shown above the list: a row not yet left gets "Çıktı" and the
// departure of its weekday; a row that has left and not come back takes that
// departure again when its own differs (the clerk corrected the leave times
// after a first press); a row that has come back keeps its departure and
// return. Answers how many rows changed and what to tell the clerk: why
// nothing changed, and the rows kept because they have come back (text ""
// when there is nothing to tell).
struct EvciCikisIslemi {
    int degisen = 0;
    sys::MessageRequest mesaj;
};
EvciCikisIslemi EvciCikisIsle(grid::Grid& g, const VarsayilanZamanlar& v);

// The attendance run's arguments of one grid row: a row that has left with
// a valid departure date marks from it to the return date (when "Döndü" is
// ticked with a valid date) or to today; any other row clears the range.
// Nothing for a departure after today (its date then in `ileridekiCikis`),
// or for a row without a number.
std::optional<EvciIslemi> EvciIslemiKur(const grid::Grid& g, int r, const QDate& aralikBas, const QDate& aralikBit,
                                        const QDate& bugun, QDate* ileridekiCikis = nullptr);

// A row the attendance run passed over: its departure is still ahead.
struct IleridekiCikis {
    qint64 no = 0;
    QString adSoyad;
    QDate cikis;
};
// What the clerk is told of them: `hicIslenmedi` when the run had nobody
// else to mark, so that it wrote nothing at all. "" for none.
QString IleridekiCikislarMesaji(const QList<IleridekiCikis>& satirlar, const QDate& bugun, bool hicIslenmedi);

}  // namespace leave
