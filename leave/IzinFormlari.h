#pragma once
// The petition and course-permission screens' data work: the selection
// panel's list query and number search (one per screen, each with its own
// condition, sort order and columns), the petition text and its fill, and
// the district line of the petition.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace db { class Database; }
namespace grid { class Grid; }

namespace leave {

// Which screen's copy of the panel: the parent's petition or the
// tutoring-course permission forms.
enum class IzinListesi { Dilekce, Dersane };

struct IzinSecimi {
    QString bina, kat, oda;  // trimmed; empty: no condition
    qint64 baslangic = 0;    // boarding-number range; 0: no bound
    qint64 bitis = 0;
};

// One listed student: the texts of grid columns 2.. of the screen's grid
// (petition: 2-8, course forms: 2-12). Null fields read as "".
using IzinSatiri = QStringList;

// The list query of the screen, on the file given (the archive mode's year
// file). Petition: every boarding student, by boarding number. Course
// forms: only students with A_Ogr_Dershane = '1', by room when a room is
// given, else by floor (then boarding number).
std::vector<IzinSatiri> IzinOgrencileri(db::Database& yil, IzinListesi tur, const IzinSecimi& secim);
// One student by boarding number through the same query (the course forms
// keep their condition); nullopt when none.
std::optional<IzinSatiri> IzinOgrencisiBul(db::Database& yil, IzinListesi tur, qint64 konaklikNo);

// The screen's grid: columns, headers, widths, the tick column a check box.
void IzinGridiniHazirla(grid::Grid& g, IzinListesi tur);
// Replaces the grid's rows by the students, each with the start tick
// ("1" petition, "0" course forms unless `tik` is given).
void IzinSatirlariniYaz(grid::Grid& g, IzinListesi tur, const std::vector<IzinSatiri>& satirlar,
                        const QString& tik = QString());

// The layouts' walk over the grid: from row `satir` on, the first row whose
// tick (column 1) reads "1"; `satir` moves past every row examined. 0 when
// the walk passed the last row.
int SonrakiTikliSatir(const grid::Grid& g, int& satir);

// ---------------------------------------------------------------------------
// The petition

inline constexpr QStringView kDilekceDosyasi = u"dilekce.TXT";

// The default petition text (one paragraph) written when the file is missing.
QString StandartDilekceMetni();

// The petition's filled text: "-SINIF-", "-ADSOYAD-" and "-NUMARA-"
// replaced by the class, the name and the boarding number, then a blank and
// the petition date.
QString DilekceMetniDoldur(const QString& metin, const QString& sinif, const QString& adSoyad,
                           const QString& numara, const QString& tarih);

// "<District> / <CITY>": the district's first character as stored, the
// rest lowered the Turkish way; the city upper-cased the Turkish way. A
// missing part is left out with the " / ".
QString SehirSatiri(const QString& ilce, const QString& sehir);

// The mark of a leave-frequency box: "( X )" ticked, else "(   )" for
// "Her Hafta" and "(    )" for the other four.
QString SiklikIsareti(bool secili, bool herHafta);

}  // namespace leave
