#pragma once
// The tutoring-course permission form "Act_Dersane_izin_Lst2": one A4 page
// per ticked row of the course-permission screen's grid, with the student's
// identity, father, telephone and course, the photo when the document kind
// asks for it, the two signature names and a ruled table of 22 rows for the
// departures and returns written by hand.

#include "core/VeriDosyalari.h"
#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace leave {

class DersaneIzinRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Dersaneizinformu");
    static constexpr int kTabloSatirlari = 22;

    // `g`: the course-permission grid (tick in column 1); `fotografli`: the
    // document kind "FOTOĞRAFLI".
    DersaneIzinRaporu(const grid::Grid& g, bool fotografli);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    bool fotografli_;
    int satir_ = 1;  // the next grid row to examine
    core::FotografDizini fotograflar_;  // listed once a run
};

}  // namespace leave
