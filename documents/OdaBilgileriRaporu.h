#pragma once
// "arogrenciodabilgileri", the boarding placement plan: every row of the
// room information screen's grid in grid order, a new page and a fresh
// count for every floor of a building (or, asked for, every room of a
// building's floor), each group closed by its number of students. The heading names the gender the grid was loaded
// with, and none for a load without a gender restriction.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace documents {

class OdaBilgileriRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Oda Listesi");

    // `g`: the screen's grid; `cinsiyetYazisi`: the heading's gender word;
    // `odaBasina`: "Oda Değiştikçe Sayfa Başı Yapılsın" as it stands at printing.
    OdaBilgileriRaporu(const grid::Grid& g, QString cinsiyetYazisi, bool odaBasina);

protected:
    void dataInitialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    QString cinsiyetYazisi_;
    bool odaBasina_;
    int satir_ = 0;
    int sayac_ = 0;
    int grupSayisi_ = 0;  // the count the next group footer prints
    QString anahtar_;
    QString bina_, kat_;  // of the row the run has reached
};

}  // namespace documents
