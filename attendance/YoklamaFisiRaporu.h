#pragma once
// The daily roll-call slip "ar_yoklamafisi": the lines of the slip screen's
// grid under the official letter-head, with the day the grid was counted
// for, a "TOPLAM" line adding up the rows of its own page, and four
// approval blocks from the shared approval lines (the first chosen block at
// the right).

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace attendance {

class YoklamaFisiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Günlük Yoklama Fişi");

    // `g` holds the counted lines (nine columns); `sinifaGore` and `tarih`
    // ("dd.mm.yyyy") are those of the count.
    YoklamaFisiRaporu(const grid::Grid& g, bool sinifaGore, QString tarih);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    bool sinifaGore_;
    QString tarih_;
    int satir_ = 0;
};

}  // namespace attendance
