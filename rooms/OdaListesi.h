#pragma once
// The data work of the room list screen: the building, floor and room
// choice lists of a kind, the dormitory list, the study-hall list and one
// student by number, and the screen's grid that the room list layouts print.

#include "rooms/OdaTablosu.h"

#include <optional>
#include <vector>

namespace grid { class Grid; }

namespace rooms {

// One student row of the list (grid columns 2 to 12).
struct ListeSatiri {
    qint64 konaklikNo = 0;
    qint64 okulNo = 0;
    QString adi, soyadi, bina, kat, oda, yatak, etutEtiketi, dolap, sinif;
};

struct ListeFiltresi {
    bool yatakhane = true;       // false: study halls
    QString bina, kat, oda;      // empty: no condition
    qint64 baslangic = 0;        // 0: no bound
    qint64 bitis = 0;
};

class OdaListesi {
public:
    explicit OdaListesi(db::Database v) : v_(std::move(v)) {}

    QStringList Binalar(bool yatakhane);
    QStringList Katlar(const QString& bina, bool yatakhane);
    QStringList Odalar(const QString& bina, const QString& kat, bool yatakhane);

    // Students placed in the dormitory rooms (every student with both
    // records when no place is chosen), by building, floor, room, bed, number.
    std::vector<ListeSatiri> YatakhaneListesi(const ListeFiltresi& f);
    // Seated students of the study halls, in seat order; seats whose student
    // has no boarding record are left out.
    std::vector<ListeSatiri> EtutListesi(const ListeFiltresi& f);
    // One student by boarding number, whatever the filters.
    std::optional<ListeSatiri> NumaraIleBul(qint64 konaklikNo);

private:
    QStringList grupla(const QString& sql, const db::Params& p);
    db::Database v_;
};

// The grid of the screen: 12 columns as the layouts read them.
void ListeGridiniHazirla(grid::Grid& g);
void ListeyiGrideYaz(grid::Grid& g, const std::vector<ListeSatiri>& satirlar);
// Printing order of a dormitory list: building as text, then floor, room and
// bed by their numeric value.
void YatakhaneSirala(grid::Grid& g);

// The text the number boxes of the list accept as a bound (0 = none).
qint64 SinirOku(const QString& metin);

}  // namespace rooms
