#pragma once
// "Ar_konaklik_Durum", the boarding status list: every row of the status
// screen's grid in grid order, with the status of the screen's last load on
// each line, the list date in the page header and three approval blocks at
// the foot of every page.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace documents {

class KonaklikDurumRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Durum Listesi");

    // `g`: the screen's grid; `listeTarihi` as its box shows it; `durumYazisi`:
    // the printed text of the status the grid was loaded with.
    KonaklikDurumRaporu(const grid::Grid& g, QString listeTarihi, QString durumYazisi);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    QString listeTarihi_;
    QString durumYazisi_;
    int satir_ = 0;
};

}  // namespace documents
