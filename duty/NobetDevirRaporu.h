#pragma once
// "arteslim", the duty hand-over list: one line for each ticked row of the
// quick duty entry's grid, as the grid shows it (saved or not), with the
// row's number in the grid, the holder, the date, the slot, the time span
// and an empty box for the signature. It reads no table.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace duty {

class NobetDevirRaporu : public rpt::Report {
public:
    inline static const QString kDisaAktarmaAdi = QStringLiteral("NobetDevir");

    explicit NobetDevirRaporu(const grid::Grid& g);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    int sonraki_ = 1;  // the next grid row to look at
};

}  // namespace duty
