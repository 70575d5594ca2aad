#pragma once
// "ar_dershane": every row of the tutoring-centre list's grid in grid order
// (after any header sort), under "DERSHANEYE GİDEN ÖĞRENCİLER LİSTESİ" and
// the list date as the date box shows it.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace documents {

class DershaneRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("dersane Listesi");

    // `tarih`: the date box's text, printed unchanged (the empty mask too).
    DershaneRaporu(const grid::Grid& g, QString tarih);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    const grid::Grid& g_;
    QString tarih_;
    int satir_ = 0;
};

}  // namespace documents
