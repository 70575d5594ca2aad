#pragma once
// "Act_OgrenciListesi", the boarding student list by type (A4 landscape),
// and "Act_OgrenciCinsiyetListesi", the roll-call sheet by gender (A4
// portrait): both print the ticked rows of their screen's grid in grid order,
// numbered from 1, with the three approval blocks of "OGRENCI LISTESI" at
// the foot of every page.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace documents {

// What the two lists share: the walk over the ticked rows, the running
// number, the close tool and the export title.
class IsaretliListeRaporu : public rpt::Report {
protected:
    IsaretliListeRaporu(const QString& ad, const grid::Grid& g, QString baslik);

    // Restarts the walk and the numbering (every run, also a restarted one).
    void bastanBasla();
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

    const grid::Grid& g_;
    QString baslik_;
    int SiraSayaci = 1;
    int AktifSatir = 0;
};

class OgrenciListesiRaporu : public IsaretliListeRaporu {
public:
    inline static const QString kBaslik = QStringLiteral("Ogrenci Listesi");

    explicit OgrenciListesiRaporu(const grid::Grid& g);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
};

class OgrenciCinsiyetListesiRaporu : public IsaretliListeRaporu {
public:
    inline static const QString kBaslik = QStringLiteral("Öğrenci Listesi");

    // `okulIsmi`: the school of the year's settings; `tarih`: today's date.
    OgrenciCinsiyetListesiRaporu(const grid::Grid& g, QString okulIsmi, QString tarih);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;

private:
    QString okulIsmi_, tarih_;
};

}  // namespace documents
