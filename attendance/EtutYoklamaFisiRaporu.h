#pragma once
// The study-hall roll-call slip "Act_YoklamaFisi" on A5: under the official
// letter-head and the date, one group per study period headed by its title
// and the column heads, its lines each followed by a row of empty cells for
// the hand, and at the foot the duty teacher's report and the signature
// places of the duty teacher and the deputy head.

#include "attendance/EtutYoklamaFisi.h"
#include "platform/report/Report.h"

namespace attendance {

class EtutYoklamaFisiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Yoklama Fişi");

    EtutYoklamaFisiRaporu(std::vector<EtutFisSatiri> satirlar, EtutFisiBilgisi bilgi);

protected:
    void dataInitialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    std::vector<EtutFisSatiri> satirlar_;
    EtutFisiBilgisi bilgi_;
    size_t sira_ = 0;
};

}  // namespace attendance
