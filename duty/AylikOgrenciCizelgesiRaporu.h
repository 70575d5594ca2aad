#pragma once
// "arnobetogrencilistesi": the monthly student duty chart. One detail row a
// day of the month, ten student columns written vertically, the hours of
// each student's duties of the day (summed), the day's total and weekday;
// after the last day the students' totals and the grand total; three
// approval blocks at the foot of every page.

#include "duty/AylikOgrenciCizelgesi.h"
#include "platform/report/Report.h"

#include <array>

namespace duty {

class AylikOgrenciCizelgesiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Nöbetçi Öğrenci Listesi");

    // `nobetler`: the month's duties; `gunSayisi`: the month's days;
    // `kagit`: the paper code of the paper list (KagitKodu).
    AylikOgrenciCizelgesiRaporu(QList<CizelgeNobeti> nobetler, int gunSayisi, QString ayAdi, int kagit);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    QList<CizelgeNobeti> nobetler_;
    int gunSayisi_;
    QString ayAdi_;
    int kagit_;
    CizelgeKolonlari kolonlar_;
    double kayma_ = 0;  // how far right of its design the drawing stands
    int gun_ = 1;
    std::array<int, kCizelgeKolonSayisi> ogrenciToplami_{};
    int genelToplam_ = 0;
};

}  // namespace duty
