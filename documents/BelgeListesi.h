#pragma once
// The boarding list form without windows: the list query with the screen's
// own condition, the number search on the same query, the building, floor
// and room lists, the tick grid's rules and the ticked-row walk by which a
// layout takes its records from the grid.
//
//   ListeKosulu k{" AND A_Ogr_Yardim = ?", {QStringLiteral("1")}};
//   ListeSecimi s{bina, kat, oda, w_baslangic, w_bitis};
//   ListeSorgusu q = BelgeListeSorgusu(k, s);
//   for (db::Recordset rs = v.query(q.sql, q.params); !rs.eof(); rs.moveNext()) ...
//
//   IsaretIzgarasi isaret(grid, ayarlar);   // one per screen, over its grid
//   isaret.tumunuDegistir();                // the tick-all button
//   for (int sayac = 0, r; (r = SonrakiIsaretliSatir(grid, sayac)) != 0;) ...
//
// Every typed text is bound, never spliced (a quote in a building name lists
// that building). Every screen keeps its own tick-grid options: the
// tick-all captions and which of them shows first, the untick value, the
// row click, ascending or alternating sort.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace grid { class Grid; }

namespace documents {

// The screen's own condition, appended after the join; its values bound.
struct ListeKosulu {
    QString sql;  // e.g. " AND A_Ogr_Yardim = ?"; empty: every student
    db::Params params;
    // Tables joined to the student rows before the condition, e.g.
    // " LEFT JOIN Okul ON Okul_No = A_Ogr_Okul_No"; empty: none.
    QString katilim = {};
};

// What the filters of the form hold, as typed.
struct ListeSecimi {
    QString bina, kat, oda;      // the three place lists; empty (trimmed): no condition
    QString baslangic, bitis;    // the boarding-number range; empty, 0 or no number: open
    // The numeric column the range applies to (the school number on one screen).
    QString aralikKolonu = QStringLiteral("Ogr_Konaklik_No");
    // The list ends ordered by room or floor; false: no ordering clause.
    bool yerSirasi = true;
};

struct ListeSorgusu {
    QString sql;
    db::Params params;
};

// The list: the students joined to their boarding rows, the screen's
// condition, the number range, the places, ordered by room when a room is
// chosen, else by floor.
ListeSorgusu BelgeListeSorgusu(const ListeKosulu& kosul, const ListeSecimi& secim);
// The screen's fixed condition followed by one it decides at each listing
// (a chosen class, say).
ListeKosulu KosulEkle(ListeKosulu kosul, const ListeKosulu& ek);
// Where a screen checks its range boxes: the message for a box holding
// anything but digits (a blank box is open), naming the box by its
// caption; empty when both boxes are fine.
QString AralikHatasi(const ListeSecimi& secim, const QString& baslangicAdi, const QString& bitisAdi);
// The number search runs the same list's statement for one boarding number.
ListeSorgusu BelgeNumaraSorgusu(const ListeKosulu& kosul, qint64 konaklikNo);

// The place lists, each value once, trimmed, in GROUP BY order; `odaTuru`
// (a room-kind letter, "Y" dormitory) restricts all three to that kind.
QStringList BelgeBinalari(db::Database& v, const QString& odaTuru = QString());
QStringList BelgeKatlari(db::Database& v, const QString& bina, const QString& odaTuru = QString());
QStringList BelgeOdalari(db::Database& v, const QString& bina, const QString& kat, const QString& odaTuru = QString());

// The number box takes at most this many characters.
inline constexpr int kNumaraUzunlugu = 8;

// ---- the tick grid --------------------------------------------------------

// What a click on a data row does to its tick.
enum class SatirTiklamasi {
    Yok,               // nothing
    SifirIseIsaretle,  // "0" becomes "1", anything else the untick value
    IsaretliIseKaldir, // "1" becomes the untick value, anything else "1"
};

// How a sort request orders the rows.
enum class SiralamaTuru {
    Artan,      // always ascending
    Degisen,    // ascending first, then descending and ascending in turn (one flag for every column)
};

struct IsaretAyarlari {
    // The tick-all button's two captions: shown while a press ticks every
    // row, and while a press unticks every row (compared trimmed).
    QString isaretleYazisi = QStringLiteral("Tüm Öğrenciler İş&aretli  ");
    QString kaldirYazisi = QStringLiteral("Tüm Öğrenciler İş&aretsiz");
    bool ilkBasisKaldirir = true;         // the caption at opening is kaldirYazisi
    QString isaretsizDeger = QStringLiteral("0");  // "0" or ""
    bool bosIzgaradaYaziDegisir = false;  // empty grid: the press only switches the caption (else nothing)
    SatirTiklamasi satirTiklamasi = SatirTiklamasi::SifirIseIsaretle;
    SiralamaTuru siralama = SiralamaTuru::Artan;
    int isaretKolonu = 1;
    // What a row click writes when it unticks, where a screen's tick-all
    // button writes another untick value (empty: isaretsizDeger).
    std::optional<QString> tiklamaIsaretsizDegeri;
};

// The tick rules of one screen's grid. Only "1" counts as ticked.
class IsaretIzgarasi {
public:
    IsaretIzgarasi(grid::Grid& g, IsaretAyarlari ayarlar);

    const IsaretAyarlari& ayarlar() const { return a_; }
    // The tick-all button's caption now.
    const QString& dugmeYazisi() const { return yazi_; }
    // A press of the tick-all button.
    void tumunuDegistir();
    // A click on row `satir` (0 is the header: nothing).
    void satirTiklandi(int satir);
    // A sort request by column (a header click, an order option): ascending,
    // or alternating for SiralamaTuru::Degisen. Numbers compare as numbers.
    void sirala(int kolon);
    // Appends a ticked row with the texts of columns 2 onwards.
    void satirEkle(const QStringList& kolonlar);
    bool isaretli(int satir) const;

private:
    grid::Grid& g_;
    IsaretAyarlari a_;
    QString yazi_;
    bool ters_ = false;
};

// The ticked-row walk: `sayac` is 0 when a layout's run starts; each call
// returns the next row whose tick reads "1" (and leaves `sayac` on it), or
// 0 at the end of the grid.
int SonrakiIsaretliSatir(const grid::Grid& g, int& sayac, int isaretKolonu = 1);

}  // namespace documents
