#pragma once
// The photo sheets "ar_fotograf_basimi16", "ar_fotograf_basimi32" (36 a
// page) and "ar_fotograf_basimi64": a grid of C x C cells a page (C = 4, 6,
// 8), one detail row of C cells for each row of the screen's page grid,
// each cell the student's photo with the boarding number and the name under
// it. A4 paper; no title, date or page number.

#include "photos/FotografBasimi.h"
#include "platform/report/Report.h"

namespace photos {

class FotografBasimiRaporu : public rpt::Report {
public:
    // `izgara`: the page grid, cells written with eight digits or empty.
    FotografBasimiRaporu(QVector<QStringList> izgara, SayfaTuru tur);
    ~FotografBasimiRaporu() override;

    // The name the exports give their file.
    QString disariAktarmaAdi() const;

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    QVector<QStringList> izgara_;
    SayfaTuru tur_;
    int hucre_;
    core::FotografDizini fotograflar_;
    QHash<qint64, QString> adlar_;
    int okunan_ = 0;
    int sayfadakiSatir_ = 0;
};

}  // namespace photos
