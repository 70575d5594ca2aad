#pragma once
// The parent's petition "Ar_Dilekce": one Letter page per ticked row of the
// petition screen's grid, under the school's four letter-head lines, with
// the district line, the filled petition text (the screen's text with the
// student's class, name and number put in, then the petition date), the
// parent's name and address, the five leave-frequency marks and two
// approval blocks.

#include "platform/report/Report.h"

#include <array>

namespace grid { class Grid; }

namespace leave {

// What the layout takes from the petition screen besides its grid.
struct DilekceSecenekleri {
    QString metin;               // the petition text (Text1)
    QString tarih;               // the petition date as the box shows it
    std::array<bool, 5> siklik{};  // "Her Hafta" ... "Diğer"
};

class DilekceRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Evci Listesi");

    // `g`: the petition grid (tick in column 1, columns 2-8 as listed).
    DilekceRaporu(const grid::Grid& g, DilekceSecenekleri secenekler);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    DilekceSecenekleri s_;
    int satir_ = 1;  // the next grid row to examine
};

}  // namespace leave
