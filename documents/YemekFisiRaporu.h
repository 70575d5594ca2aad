#pragma once
// The meal tickets "Ar_YemekFisi": one framed ticket per ticked row of the
// meal-ticket screen's grid, in grid order, two columns of four a page,
// filled down the left column and then down the right one. Every ticket
// names the school, the month of the screen's month list, the person and
// the deputy head.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace documents {

class YemekFisiRaporu : public rpt::Report {
public:
    // `g`: the screen's grid (tick in column 1, name and surname in 3);
    // `ayMetni`: the text of its month list.
    YemekFisiRaporu(const grid::Grid& g, QString ayMetni);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    const grid::Grid& g_;
    QString ayMetni_;
    int FisSatiri = 0;
};

}  // namespace documents
