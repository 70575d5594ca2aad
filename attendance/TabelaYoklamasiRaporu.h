#pragma once
// The daily meal-table head count "Ar_Gunluk_Tabela_Yoklamasi": the three
// meal rows of the head-count screen's grid, every cell as it stands, under
// the official letter-head and the document date as typed, signed by the
// deputy head.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace attendance {

class TabelaYoklamasiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Gunluk Yemek Tabela Yoklamasi");

    // `g`: the meal grid (row headers the meals, columns 1..7);
    // `belgeTarihi`: the document date as typed.
    TabelaYoklamasiRaporu(const grid::Grid& g, QString belgeTarihi);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    QString belgeTarihi_;
    int satir_ = 0;
};

}  // namespace attendance
