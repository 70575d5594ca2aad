#pragma once
// "arjandarma": the identity notification of the residents of a dwelling,
// one Letter page per row of the page grid (six boarding numbers a row):
// the dwelling's address and type, up to six students side by side with
// photo and identity data, the signature area with the first approval block
// and the blank part for a later change of dwelling.
//
// The students are read from the normal year file (KONAKLIK.MDB) and their
// photos from its photo folder (any extension and letter case; no file, or
// a file that is no picture, leaves the frame empty).

#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/report/Report.h"

#include <QStringList>

namespace grid { class Grid; }

namespace documents {

struct JandarmaGirdisi {
    QStringList adres;   // the eight address boxes, in JANDARMA.INI's order
    int konutTuru = 0;   // 0 "BAĞIMSIZ EV", 1 "APARTMAN", 2 "YAYLAK", 3 "KIŞLAK"
    // The stored approval choice is loaded when the run starts; false when
    // the screen's "Onay Seç" has just filled the blocks.
    bool onayOku = true;
};

class JandarmaRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Öğrenci Listesi");

    JandarmaRaporu(const grid::Grid& sayfalar, JandarmaGirdisi girdi);

    // The twelve value fields of a student column, without the column number.
    static const QStringList& DegerAlanlari();

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    void SayfayiDoldur();

    const grid::Grid& sayfalar_;
    JandarmaGirdisi girdi_;
    db::Database v_;
    int sayac_ = 0;
    core::FotografDizini fotograflar_;  // listed once a run
};

}  // namespace documents
