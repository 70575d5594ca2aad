#pragma once
// "Act_SiniflaraGoreOgrenciListesi": every row of the student grid of the
// list by classes, one class to a page group (the captions and the class at
// its head), numbered from 1 in each class with a new page before every
// 41st number, and an empty remarks column for the hand.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace documents {

class SiniflaraGoreOgrenciListesiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Öğrenci Listesi");

    // `g`: the student grid (columns as in SinifListesi.h), read at print time.
    explicit SiniflaraGoreOgrenciListesiRaporu(const grid::Grid& g);

protected:
    void dataInitialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    const grid::Grid& g_;
    int satir_ = 1;  // the next grid row
    int sira_ = 1;   // the number within the class
    QString grup_;   // the class of the current page group
};

}  // namespace documents
