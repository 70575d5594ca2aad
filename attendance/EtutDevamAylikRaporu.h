#pragma once
// "Act_EtutDevamListesi_Aylik": the yearly study-hall sheet, landscape, one
// page per student: the student's name, school, numbers and class in the
// page header, then two tables of the ten months (days 1-16, days 17-31),
// four period cells a day. It prints the sheet grid the list screen built
// and looks the students up in the file that list was read from.

#include "platform/db/Database.h"
#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace attendance {

class EtutDevamAylikRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Etüt Listesi");

    // `sp1`: the 67-column yearly sheet; `dosya`: the year file of the list.
    EtutDevamAylikRaporu(const grid::Grid& sp1, db::Database dosya);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    void OgrenciBasligi(int blokSatiri);
    void YariyiAyarla(bool ilkYari);

    const grid::Grid& g_;
    db::Database dosya_;
    int satir_ = 0;
    bool ilkYari_ = false;  // the half being printed
    bool tabloIlkYari_ = false;  // the half of the table whose header printed last
    static double TabloSonu(bool ilkYari);
};

}  // namespace attendance
