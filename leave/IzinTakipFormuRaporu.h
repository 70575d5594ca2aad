#pragma once
// The two sides of the leave-tracking form, A4 portrait, two bands a page:
// "Act_IzinTakipFormuOnyuz" prints per card the rules of home leave and the
// student's card with the photo of the archive mode's photo folder;
// "Act_IzinTakipFormuArkaYuz" prints per card two blank ruled 15-row tables
// for the departures, returns and signatures. Both take the cards of one
// print snapshot (IzinTakipBaskisi), so their sheets match.

#include "core/VeriDosyalari.h"
#include "leave/IzinTakipFormu.h"
#include "platform/report/Report.h"

namespace leave {

class IzinTakipFormuOnyuz : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("İzin Takip Formu");
    explicit IzinTakipFormuOnyuz(const std::vector<IzinTakipKarti>& kartlar);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    const std::vector<IzinTakipKarti>& kartlar_;
    size_t sonraki_ = 0;
    core::FotografDizini fotograflar_;  // listed once a run
};

class IzinTakipFormuArkaYuz : public rpt::Report {
public:
    // `bantSayisi`: the number of cards the front printed.
    explicit IzinTakipFormuArkaYuz(size_t bantSayisi);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    size_t bantSayisi_;
    size_t sonraki_ = 0;
};

}  // namespace leave
