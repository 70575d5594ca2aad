#pragma once
// "AR_S_UyariAlacakOgrenciler": the list of the students a warning scan
// found, every row of the letters grid (ticked or not) under the year's
// letter-head and the list's title; 33 rows on the first page, 34 on the
// others.

#include "letters/MektupOrtak.h"
#include "platform/report/Report.h"

namespace letters {

class UyariListesiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("UYARI ALACAK ÖĞRENCİLER LİSTESİ");

    // `ogrenciler`: the letters grid's rows (columns 2 to 7 print);
    // `baslik`: row 1 holds the four letter-head lines and the title.
    UyariListesiRaporu(const MektupTablosu& ogrenciler, const MektupTablosu& baslik);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    const MektupTablosu& ogrenciler_;
    const MektupTablosu& baslik_;
    int satir_ = 0;
};

}  // namespace letters
