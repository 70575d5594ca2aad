#pragma once
// "ar_tarihler_arasi_etuddevamsizlik": the study-hall absences listed by the
// two-dates screen, one numbered line per ticked grid row, with the two dates
// in the title, the school year, the list date, the page number and the
// first chosen approval block.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace attendance {

class EtutTarihlerArasiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("tarihler_arasi_devamsizlik");

    // `g`: the screen's nine columns; `bas`, `bit`: the date boxes as they
    // stand; `f5` the school year and `f6` the list date.
    EtutTarihlerArasiRaporu(const grid::Grid& g, QString bas, QString bit, QString f5, QString f6);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    const grid::Grid& g_;
    QString bas_, bit_, f5_, f6_;
    int satir_ = 0;  // grid row read last
    int sira_ = 0;   // line number printed last
};

}  // namespace attendance
