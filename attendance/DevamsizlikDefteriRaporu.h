#pragma once
// The monthly attendance list "Ar_Devamsızlık_Defteri": one row per ticked
// student of the selection grid, one cell per roll-call of the month (or of
// half of it in morning-and-noon mode) showing the stored code, and under
// every column the head counts of the students printed: per page (a new page
// per room) or running from the first page (the last page holds the whole
// list's figures).
//
// Printing only reads: a student without a roll-call row and a Null
// day-string print as blanks (present), and nothing is written.

#include "attendance/DevamDeposu.h"
#include "platform/db/Database.h"
#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace attendance {

struct DefterSecimi {
    int ayIndeksi = 0;        // 0 = September .. 11 = August
    QString ayAdi;            // as the month list shows it ("EKİM")
    bool sayfaBasi = false;   // a new page per room, page totals
    bool ilkOnBesGun = true;  // morning-and-noon mode: days 1..15, else 16..31
    bool tamGun = true;       // whole-day mode
};

class DevamsizlikDefteriRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Devamsızlık Defteri");

    // `g`: the selection grid (tick "1" in column 1, number in 2, first name
    // and surname in 4 and 5, building, floor and room in 7..9); `dosya` the
    // year file the grid was listed from.
    DevamsizlikDefteriRaporu(const grid::Grid& g, DefterSecimi secim, db::Database dosya);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    void kolonlariYerlestir();
    void satiriDoldur(qint64 no);

    const grid::Grid& g_;
    DefterSecimi secim_;
    DevamDeposu depo_;
    int gridSatiri_ = 0;
    int sira_ = 0;
    QString grup_;
};

}  // namespace attendance
