#pragma once
// The two printed lists of the monthly duty views: "arogretmennobetlistesi2"
// (teacher list, "BELLETMEN ve ÖĞRETMEN NÖBET LİSTESİ") and
// "arogrencinobetlistesi2" (student list, "ÖĞRENCİ NÖBET LİSTESİ", with the
// holder's number). Both print the view's grid in its current order, one
// numbered line per row with the weekday of its date, the total of the duty
// hours and up to four approval blocks as they stand in the shared blocks.
// They run no query.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace duty {

class AylikNobetListesiRaporu : public rpt::Report {
public:
    inline static const QString kDisaAktarmaAdi = QStringLiteral("Nöbet Listesi");

    // `ogrenci`: the student list; otherwise the teacher list.
    AylikNobetListesiRaporu(const grid::Grid& g, bool ogrenci);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    bool ogrenci_;
    int satir_ = 1;
    qint64 toplam_ = 0;
};

}  // namespace duty
