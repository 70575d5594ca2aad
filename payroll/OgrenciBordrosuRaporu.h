#pragma once
// "Act_Ogr_Bordrosu" (aid payroll) and "arogrencibordrosu" (class payroll):
// one line per ticked row of the screen's grid with serial number, boarding
// number, name, gross, stamp duty, net and a signature box; each page group
// of the screen's numbering (column 9, bound through the run-time field
// `fldsay`) starts a page with the column headings and ends with its page
// total and the running total; the closing sentences and three signature
// blocks follow the last page. Letter paper.

#include "platform/report/Report.h"

#include <QList>

namespace grid { class Grid; }

namespace payroll {

struct BasilanSatir;

// What the layout reads from its screen besides the grid.
struct BordroEkrani {
    QString ay;           // TXT_bordro_ayi
    QString mutemet;      // txt_mutemet
    QString tahakkuk;     // txt_tahakkuk
    QString listeTarihi;  // msk_tarih
    QString mutemetBasligi = QStringLiteral(" Mutemet");            // Label1(2)
    QString tahakkukBasligi = QStringLiteral(" Tahakkuk Memuru");   // Label1(4)
};

class OgrenciBordrosuRaporu : public rpt::Report {
public:
    enum class Tur { Yardim, Sinif };
    inline static const QString kBaslik = QStringLiteral("Ogrenci Bordrosu");

    OgrenciBordrosuRaporu(const grid::Grid& g, BordroEkrani ekran, Tur tur = Tur::Yardim);
    ~OgrenciBordrosuRaporu() override;

protected:
    void dataInitialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

private:
    void toplamlariYaz(const BasilanSatir* son);
    const grid::Grid& g_;
    BordroEkrani ekran_;
    QList<BasilanSatir> satirlar_;
    int sira_ = 0;
    QString sayfaAnahtari_;
    QString okulAdi_;
};

}  // namespace payroll
