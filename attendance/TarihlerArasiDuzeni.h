#pragma once
// What the two absences-between-two-dates lists (dormitory and study hall)
// share: Letter portrait, a header with the title, school year, list date and
// page number, seven ruled columns (line number, school number, name, class,
// date and two code columns) and the approval block in the page footer; the
// same margins, and the same line filled from a row of the screens' nine
// grid columns.

#include <QString>

#include <functional>

namespace grid { class Grid; }
namespace rpt { class Report; }

namespace attendance {

struct TarihlerArasiDuzeni {
    bool resmiBasliklar = false;  // the four letter-head fields f1..f4 above the title
    double baslikPunto = 10;      // the title's font size
    QString kolon6, kolon7;       // header texts of the two code columns
    double detayYuksekligi = 420;
};

// Builds the sections of `r` (called from its constructor).
void TarihlerArasiDuzeniniKur(rpt::Report& r, const TarihlerArasiDuzeni& d);
// The paper and default margins at report start, then the stored margins.
void TarihlerArasiSayfasi(rpt::Report& r);
// The page number field of the header.
void TarihlerArasiSayfaNumarasi(rpt::Report& r);
// One printed line from grid row `satir`, numbered `sira`; `yedinci` false
// leaves the last column empty.
void TarihlerArasiSatiri(rpt::Report& r, const grid::Grid& g, int satir, int sira, bool yedinci = true);
// Keeps a student's lines on one page where they fit on one, so that no page
// begins with a later line of a student (which carries neither number nor
// name). Called from the fetch of grid row `satir`, before its line prints:
// a student's rows start at the row carrying its boarding number (column 2);
// `basilir` tells which rows print.
void TarihlerArasiOgrenciGrubu(rpt::Report& r, const grid::Grid& g, int satir,
                               const std::function<bool(int)>& basilir);

}  // namespace attendance
