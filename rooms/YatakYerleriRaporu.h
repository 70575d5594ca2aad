#pragma once
// The free and occupied beds list "aryatakyerleri": one line per bed of the
// room the placement screen shows, read from its bed grid as it stands
// (unsaved changes included), "BOŞ YATAK " on a free bed.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace rooms {

class YatakYerleriRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("KONAKLIK BOŞ-DOLU YATAK  LİSTESİ");

    explicit YatakYerleriRaporu(const grid::Grid& yataklar);

protected:
    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    QString hucre(int sutun) const;
    const grid::Grid& g_;
    int satir_ = 1;
    int sira_ = 1;
};

}  // namespace rooms
