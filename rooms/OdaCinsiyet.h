#pragma once
// The data work of the room gender assignment: the buildings, floors and
// dormitory rooms with their gender codes, and the save of one floor's codes
// under the building and floor the rooms were loaded for.

#include "rooms/OdaTablosu.h"

#include <vector>

namespace rooms {

struct CinsiyetSatiri {
    QString oda;
    qint64 yatak = 0;
    int kod = 0;  // 0 any, 1 boys, 2 girls (an empty code reads as 0)
};

class OdaCinsiyet {
public:
    explicit OdaCinsiyet(db::Database v) : v_(std::move(v)) {}
    QStringList Binalar();
    QStringList Katlar(const QString& bina);
    std::vector<CinsiyetSatiri> Odalar(const QString& bina, const QString& kat);
    // Writes every row's code under bina/kat, in one transaction.
    void Kaydet(const QString& bina, const QString& kat, const std::vector<CinsiyetSatiri>& satirlar);

private:
    db::Database v_;
};

}  // namespace rooms
