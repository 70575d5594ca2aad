#pragma once
// "Act_NotbetciOgretmenCizelgesi": the month's duty hours per teacher. The
// head (once) names the columns' teachers top to bottom; one row a day with
// the hours of each charted teacher, the day's total and weekday; the foot
// (once) the totals per teacher and the grand total; three approval blocks
// of the shared approval state in every page's footer.

#include "duty/NobetCizelgesi.h"
#include "platform/report/Report.h"

namespace duty {

class NobetCizelgesiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Nöbetçi Öğretmen Listesi");
    // `ayAdi`: the month's name as the screen's list shows it.
    NobetCizelgesiRaporu(Cizelge cizelge, QString ayAdi, int kagitKodu);

    // The title line of the chart.
    static QString BaslikMetni(const QString& okulIsmi, const QString& ogretimYili, const QString& ayAdi);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    Cizelge c_;
    QString ayAdi_;
    int kagit_;
    int gun_ = 0;
};

}  // namespace duty
