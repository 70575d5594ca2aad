#pragma once
// "AR_EvciIzinListesi", the home-leave tracking list: one line per row of
// the tracking screen's grid, ticked or not, every cell as it stands, under
// the school name, the title naming the date range and the state option the
// grid was filled with, and the list date; the number of lines and the
// deputy head's signature at the end.

#include "leave/EvciIzinTakibi.h"
#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace leave {

class EvciIzinListesiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Evci Listesi");

    // The title's text after the range, by state option.
    static QString BaslikEki(EvciDurumu durum);

    // `g`: the tracking grid; the range and list date as their boxes show
    // them; `durum`: the option of the grid's last fill.
    EvciIzinListesiRaporu(const grid::Grid& g, QString basMetni, QString bitMetni, QString listeTarihi,
                          EvciDurumu durum);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    QString bas_, bit_, listeTarihi_;
    EvciDurumu durum_;
    int satir_ = 0;
    int sayac_ = 0;
};

}  // namespace leave
