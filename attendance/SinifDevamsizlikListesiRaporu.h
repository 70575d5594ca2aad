#pragma once
// The class attendance list "actSinifDevamsizlikListesi": one line per
// counted student (running number, boarding number, name, class, the
// absences carried over and the ten kinds with their total) under
// "DEVAMSIZLIK LİSTESİ" and the list date as typed, with the first chosen
// approval block at the foot of every page. No grouping and no totals.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace attendance {

class SinifDevamsizlikListesiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Devamsızlık Listesi");

    // `liste` holds the counted lines (18 columns, 18 naming the row of
    // `ogrenciler`); `ogrenciler` the student list (2 name, 3 class,
    // 4 boarding number); `tarih` the list date as typed.
    SinifDevamsizlikListesiRaporu(const grid::Grid& liste, const grid::Grid& ogrenciler, QString tarih);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    const grid::Grid& liste_;
    const grid::Grid& ogrenciler_;
    int satir_ = 0;
};

}  // namespace attendance
