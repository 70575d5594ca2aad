#pragma once
// "Act_EtutDevamListesi": the study-hall absence list as the list screen
// filled it, one detail line per list line, 42 lines a page. The five student
// columns are drawn as one ruled block over a student's lines. A student's
// lines stay on one page where they fit; a longer student is named again on
// the page he goes on to.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace attendance {

// The page of both study-hall list layouts: A4, margins 550 left, 300 top and
// bottom, 0 right, in the orientation given.
void EtutListeSayfasi(rpt::PageSettings& p, int orientation);

class EtutDevamListesiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Etüt Listesi");
    static constexpr int kSayfaSatiri = 42;

    // `liste`: the list screen's 12 columns.
    explicit EtutDevamListesiRaporu(const grid::Grid& liste);

protected:
    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    const grid::Grid& g_;
    int satir_ = 0;
    int ilk_ = 0;    // the current student's first line
    int sayfa_ = 0;  // the page of the last line printed
};

}  // namespace attendance
