#pragma once
// The locker card "Act_Dolap_Karti": one card for each ticked row of the
// locker-card screen's grid, two cards side by side, filled across then
// down, on Letter paper: the school's name, "DOLAP KARTI", the photo, the
// boarding number, first name, surname, class, room and locker, and the
// principal's name.
//
// Grid columns read: 1 tick, 2 boarding number, 4 first name, 5 surname,
// 6 class, 7 room, 8 locker.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace documents {

class DolapKartiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Dolap Karti");

    explicit DolapKartiRaporu(const grid::Grid& g);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    int sayac_ = 0;  // the ticked-row walk's counter
};

}  // namespace documents
