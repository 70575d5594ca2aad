#pragma once
// "arogrencibordrosu2", the payroll of student expenses under the new
// regulation: one line per ticked row of the screen's grid with the six
// expense amounts, the accrual total, the deductions and the amount
// payable; the totals line from the screen's totals row; the accrued-sum
// and payment sentences; the signature block of the paying officer and the
// head of the unit. A4 landscape; reads no database.

#include "core/Para.h"
#include "platform/report/Report.h"

#include <QRectF>

#include <utility>
#include <vector>

namespace grid { class Grid; }

namespace payroll {

// What the layout reads from its screen besides the two grids.
struct YeniBordroEkrani {
    QString ay;             // TXT_bordro_ayi
    QString mutemet;        // txt_mutemet
    QString mutemetUnvani;  // txt_MutemetUnvani
    QString birim;          // txtbirimamiri
    QString birimUnvani;    // txtbirimamiriunvani
};

class YeniBordroRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Ogrenci Bordrosu");

    // `g` the screen's rows, `toplam` its totals row.
    YeniBordroRaporu(const grid::Grid& g, const grid::Grid& toplam, YeniBordroEkrani ekran);
    ~YeniBordroRaporu() override;

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    void KolonlariAc();

    const grid::Grid& g_;
    const grid::Grid& toplam_;
    YeniBordroEkrani ekran_;
    int satir_ = 0;
    int adet_ = 0;
    core::ParaToplami tahakkuk_;
    // The table's controls (headings, row cells, the totals line) where the
    // layout places them; each run widens the money columns from there.
    std::vector<std::pair<rpt::Control*, QRectF>> tablo_;
};

}  // namespace payroll
