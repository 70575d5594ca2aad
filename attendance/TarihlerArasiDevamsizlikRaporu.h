#pragma once
// "ar_tarihler_arasi_devamsizlik": the days listed by the absences-between-
// two-dates screen, one line per grid row of a ticked student (a student's
// tick is on its first row), with the period in the title, the school year,
// the list date, the page number and the first chosen approval block.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace attendance {

class TarihlerArasiDevamsizlikRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("tarihler_arasi_devamsizlik");

    // `g`: the screen's nine columns; `bas`, `bit`: the period boxes as shown;
    // `listeTarihi`: the list date box.
    TarihlerArasiDevamsizlikRaporu(const grid::Grid& g, QString bas, QString bit, QString ogretimYili,
                                   QString listeTarihi, bool tamGun);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    const grid::Grid& g_;
    QString bas_, bit_, ogretimYili_, listeTarihi_;
    bool tamGun_;
    int satir_ = 0;   // grid row read last
    int sira_ = 0;    // line number printed last
    bool secili_ = false;  // tick of the student of the current rows
};

}  // namespace attendance
