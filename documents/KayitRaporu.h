#pragma once
// What the layouts of the register-form screens share: the walk over the
// ticked rows of the screen's grid (each run from row 1, each ticked row
// once, in the grid's order), the student's photo from the normal year's
// photo folder, framed text cells, the close tool and the export title.

#include "core/VeriDosyalari.h"
#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace documents {

// A label or field of these layouts in Arial, on one line; framed when
// `cizgili`.
rpt::TextControl& KayitRaporuHucre(rpt::TextControl& t, const QString& metin = QString(), double pt = 8.5,
                                   bool cizgili = true, bool kalin = false, rpt::HAlign hiza = rpt::HAlign::Left);

class KayitRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Öğrenci Listesi");

    KayitRaporu(const QString& ad, const grid::Grid& g);

protected:
    // The next ticked row (its cells through hucre()); false at the end.
    bool sonrakiSatir();
    int satir() const { return satir_; }
    QString hucre(int kolon) const;
    // Loads the photo of the current row's boarding number into the picture
    // control: always the folder of KONAKLIK.MDB, any case of folder, name
    // and extension. No file, or one that is no picture, leaves it empty.
    void fotografYukle(QStringView resim);
    void reportStart() override;  // the walk from row 1
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;

    const grid::Grid& g_;

private:
    int sayac_ = 0;
    int satir_ = 0;
    core::FotografDizini fotograflar_;  // the photos of KONAKLIK.MDB's folder, listed once a run
};

}  // namespace documents
