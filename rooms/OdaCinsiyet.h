#pragma once
// The data work of the room gender assignment: the buildings, floors and
// dormitory rooms with their gender codes, and the save of one floor's codes
// under the building and floor the rooms were loaded for.

#include "core/KayitPlani.h"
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
    db::Database& veritabani() { return v_; }
    QStringList Binalar();
    QStringList Katlar(const QString& bina);
    // The rooms of a floor; their stored codes are remembered for Kaydet
    // (those of an earlier floor are forgotten).
    std::vector<CinsiyetSatiri> Odalar(const QString& bina, const QString& kat);
    // Writes under bina/kat, room by room, only the codes the user changed
    // since Odalar: a code another copy stored since is written over only
    // when `sor` answers true (asked once, with no transaction open), the
    // codes and columns another copy changed otherwise stay, and a room it
    // deleted is passed over, never added back. False when nothing could be
    // written because the rows kept changing. `mesaj` receives the sentence
    // for the user ("" when none): the rooms passed over (and, when that
    // left nothing to write, that nothing was saved), or why nothing was
    // written.
    bool Kaydet(const QString& bina, const QString& kat, const std::vector<CinsiyetSatiri>& satirlar,
                const core::DegisiklikSorucu& sor = {}, QString* mesaj = nullptr);

private:
    db::Database v_;
    core::YuklenenDegerler yuklenen_{QStringLiteral("Oda"),
                                     {QStringLiteral("ODA_Bina_No"), QStringLiteral("ODA_Kat_No"),
                                      QStringLiteral("ODA_Oda_No")}};
};

}  // namespace rooms
