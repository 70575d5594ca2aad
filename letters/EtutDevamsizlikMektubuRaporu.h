#pragma once
// "AR_S_EtutDevamsizlikMektubu": the study-hall warning letters to parents,
// one letter per header row of the letter writer's tables. Each letter has
// the official letter-head, number, date and subject, the salutation, the
// letter text, a three-column list of the study periods missed (blocks of
// lines filling whole pages), the totals box, the sender's block, the
// parent's name and address, and approval blocks 1 and 2.
//
// A letter's pages take their texts from the header row of the letter's
// boarding number; its day lines run down the first column, then the second
// and the third; the next letter starts on a new page. The parent's block
// stands at the left ("Sola Hizala") with the approval blocks at the right,
// or at the right ("Sağa Hizala") with the approval blocks moved to the left.

#include "letters/MektupOrtak.h"
#include "platform/report/Report.h"

#include <vector>

namespace letters {

class EtutDevamsizlikMektubuRaporu : public rpt::Report {
public:
    inline static const QString kDisaAktarmaBasligi = QStringLiteral("DEVAMSIZLIK MEKTUBU");

    EtutDevamsizlikMektubuRaporu(const MektupTablosu& baslik, const MektupTablosu& gunler, bool sagaHizala);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void pageStart() override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    void mektubuDoldur(int satir);

    const MektupTablosu& baslik_;
    const MektupTablosu& gunler_;
    bool sagaHizala_;
    std::vector<GunYeri> yerler_;
    MektupGenisligi genislik_;
    int yer_ = -1;
    QString numara_;          // the letter of the slot being placed
    QString sayfaNumarasi_;   // the letter the current page was filled for
};

}  // namespace letters
