#pragma once
// The printed lists of the meal-and-aid screens, one design for the three:
// "Act_parasizyemek", "Act_paraliyemek" and "Act_parayardimi". Every row of
// the screen's grid prints, ticked or not, in grid order, numbered with its
// grid row: boarding number, school number, first name and surname under
// the list's title, today's date and the page number; three approval blocks
// at the foot of every page (the aid list places them differently).
//
// Grid columns read: 2 boarding number, 3 school number, 4 first name,
// 5 surname.

#include "documents/YemekListeleri.h"
#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace documents {

// What the family's layouts share: Letter paper, the margins 1000/500/200/500
// twips (or those stored for the layout), the row counter that starts at
// the first grid row on every run, the approval lines on every page, the
// preview's close tool, Escape and the export name.
class YemekRaporTabani : public rpt::Report {
protected:
    YemekRaporTabani(const QString& ad, const grid::Grid& g, YemekListesi liste, QString disaAktarma);

    void reportStart() override;
    void pageStart() override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

    const grid::Grid& g_;
    const YemekListesiTanimi& t_;
    int satir_ = 1;  // the next grid row to print, also its running number

private:
    QString disaAktarma_;
};

class YemekListesiRaporu : public YemekRaporTabani {
public:
    YemekListesiRaporu(const grid::Grid& g, YemekListesi liste);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
};

// The class-and-gender list of a meal screen, "arparasizsinifcinsiyet" or
// "arparalicinsiyetsinif": every grid row in grid order with its running
// number, first name, surname, class and gender word, three approval blocks
// at the foot of every page. It sorts and groups nothing: the grid's order
// (a header click on the screen) is the list's order.
//
// Grid columns read: 4 first name, 5 surname, 6 class, 9 gender code.
class SinifCinsiyetRaporu : public YemekRaporTabani {
public:
    // `liste`: one of the two meal lists.
    SinifCinsiyetRaporu(const grid::Grid& g, YemekListesi liste);

protected:
    void fetchData(bool& eof) override;
};

}  // namespace documents
