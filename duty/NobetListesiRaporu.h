#pragma once
// The two printouts of the duty list by date range: "Act_nobet" (ÖĞRENCİ
// NÖBET LİSTESİ) and "Act_NobetGorevli" (GÖREVLİ NÖBET LİSTESİ). Each prints
// the ticked rows of the screen's grid, "Sıra No" being the row's number in
// the grid, under the print date and the page number. Letter, landscape.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace duty {

class NobetListesiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("NobetListesi");

    // `gorevli`: the staff layout, else the students'.
    NobetListesiRaporu(const grid::Grid& g, bool gorevli);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    bool gorevli_;
    int sonraki_ = 1;  // the next grid row to read
};

}  // namespace duty
