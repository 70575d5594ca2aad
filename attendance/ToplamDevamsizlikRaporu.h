#pragma once
// The two layouts of the total attendance list, both on Letter paper under
// "DEVAMSIZLIK LİSTESİ" with the list date as typed and the first chosen
// approval block at the foot of every page:
//
// - ToplamDevamsizlikRaporu ("arSinifDevamLst"): one line per counted
//   student (running number, boarding number, name, the carried-over
//   absences, the ten kinds and the total), a new page each time the room
//   (or floor) of column 1 changes; lines are printed in the grid's order.
// - ToplamDevamsizlikDetayRaporu ("arSinifDevamLstDetay"): per student a
//   grey band with the same counts, then one line per counted day (date and
//   description); a student without a counted day gets its band over one
//   empty line.
//
//   auto r = rpt::make<ToplamDevamsizlikRaporu>(listeGridi, tarih, odaSecili);
//   rpt::showReport(*r, ekran);
//
// Both read the grids they are given while they run and keep nothing else.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace attendance {

class ToplamDevamsizlikRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Devamsızlık Listesi");

    // `liste`: the counted list rows (17 columns, 1 the room or floor);
    // `tarih` the list date as typed; `odaSecili` whether the screen's room
    // box held a room (the header then reads "ODA", else "KAT").
    ToplamDevamsizlikRaporu(const grid::Grid& liste, QString tarih, bool odaSecili);

protected:
    void dataInitialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    const grid::Grid& liste_;
    int satir_ = 0;
};

class ToplamDevamsizlikDetayRaporu : public rpt::Report {
public:
    // `detay`: the detail rows (18 columns; 18 "0" a student, "1" a day).
    ToplamDevamsizlikDetayRaporu(const grid::Grid& detay, QString tarih);

protected:
    void initialize() override;
    void dataInitialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    const grid::Grid& detay_;
    int satir_ = 0;
    int ogrenci_ = 0;
};

}  // namespace attendance
