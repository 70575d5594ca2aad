#pragma once
// The monthly roll-call book "yatiliOgrenciYoklamaDef": one line per ticked
// row of the book screen's grid, in grid order, with the 31 day marks under
// vertical weekday heads, and after the last line the daily counts of
// present and absent students, their total and the signature row of the
// deputy head in charge. Reads only the grid and the screen's month and
// name; touches no database.

#include "documents/YoklamaDefteri.h"
#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace documents {

struct DefterSecimi {
    int listeIndeksi = 0;  // month list item, January 0
    QString ayMetni;       // its text, "2027/Mart"
    QString sorumlu;       // the deputy head in charge
};

class YoklamaDefteriRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Yatılı Öğrenci Yoklama Defteri");

    // `g`: the book screen's grid (tick "1" in column 1, name 2, class 4,
    // boarding number 5, room 6, marks 7..37).
    YoklamaDefteriRaporu(const grid::Grid& g, DefterSecimi secim);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    void sayilariYaz();
    void imzaBoyunuAyarla();

    const grid::Grid& g_;
    DefterSecimi secim_;
    int gridSatiri_ = 0;
    int sira_ = 0;
    GunlukSayilar sayilar_;
    double sayiPuntosu_ = 0;  // the size the day counts print at
};

}  // namespace documents
