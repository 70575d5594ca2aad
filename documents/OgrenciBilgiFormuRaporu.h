#pragma once
// "Act_OgrenciBilgiFormu": the boarding student information form, one page
// group per ticked school that has ticked students. The page header carries
// the two title lines, the school's name, province, district, e-mail and
// telephone and the house's figures by gender; the detail lists the ticked
// students of the school numbered from 1; the page footer the five notes
// and the first chosen approval block.

#include "platform/report/Report.h"

#include <QStringList>

namespace grid { class Grid; }

namespace documents {

class OgrenciBilgiFormuRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Öğrenci Listesi");

    // The screen's grids (columns as in OgrenciBilgiFormu.h), read at print
    // time; the title lines as typed and the notes lines.
    OgrenciBilgiFormuRaporu(const grid::Grid& okullar, const grid::Grid& ogrenciler, QString baslik1, QString baslik2,
                            QStringList notlar);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    void OkulBasliginiDoldur();

    const grid::Grid& okullar_;
    const grid::Grid& ogrenciler_;
    QString baslik1_, baslik2_;
    QStringList notlar_;
    int okul_ = 0;    // the current school row (0: none)
    int ogrenci_ = 0; // the current student row
    int sira_ = 1;
};

}  // namespace documents
