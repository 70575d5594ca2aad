#pragma once
// "AR_S_DevamsizlikMektubu": the plain dormitory warning letter. One letter
// per header row: the letter-head, number, date, salutation and text on top,
// the student's day lines in three columns below, the totals, the warning
// line and the parent's name and address (left or right) at the foot. Each
// letter fills whole blocks of day lines (see GunYerleri), so every letter
// starts on a page of its own; a page finds its letter's header row by the
// boarding number of its first day line.

#include "letters/MektupOrtak.h"
#include "platform/report/Report.h"

#include <vector>

namespace letters {

class DevamsizlikMektubuRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Veliye Devamsızlık Mektubu");

    DevamsizlikMektubuRaporu(const MektupTablosu& baslik, const MektupTablosu& gunler, bool sagaHizala);

protected:
    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void pageStart() override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    const MektupTablosu& baslik_;
    const MektupTablosu& gunler_;
    bool sagaHizala_;
    std::vector<GunYeri> yerler_;
    MektupGenisligi genislik_;
    size_t yer_ = 0;
    QString numara_;     // the letter of the slot last fetched
};

}  // namespace letters
