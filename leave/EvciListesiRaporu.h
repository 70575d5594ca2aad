#pragma once
// The two printouts of the home-leave list screen:
//
// "Ar_Evci", the home-leave list: one line per ticked row of the screen's
// grid under the official letter-head, the title by the list option, the
// list date, and per page the number of lines printed so far with the
// deputy head's signature. It only reads; the screen writes the marks of
// the leave period before it shows the list.
//
// "Act_EvciKapakListesi", the cover list: one A4 sheet per row of the cover
// table (a run of one class), with the leave period, the numbers of students
// going and staying and the screen's note.

#include "leave/EvciListesi.h"
#include "platform/report/Report.h"

namespace leave {

class EvciListesiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Evci Listesi");

    // `g`: the list grid; `listeTarihi` as its box shows it; `kalanlar`: the
    // option "Evci Çıkmayanları Listele" is selected.
    EvciListesiRaporu(const grid::Grid& g, QString listeTarihi, bool kalanlar);

protected:
    void reportStart() override;
    void pageStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    QString listeTarihi_;
    bool kalanlar_;
    QList<int> satirlar_;
    int sira_ = 0;
    int sayac_ = 0;
};

class EvciKapakListesiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Evci Kapak Listesi");

    struct Donem {
        QString baslamaTarihi, baslamaSaati, bitisTarihi, bitisSaati, aciklama;  // the boxes' texts
    };
    EvciKapakListesiRaporu(QList<KapakSatiri> kapak, Donem donem);

protected:
    void dataInitialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    QList<KapakSatiri> kapak_;
    Donem donem_;
    int satir_ = 0;
};

}  // namespace leave
