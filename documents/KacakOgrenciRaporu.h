#pragma once
// The runaway-student notice "Act_kacak_ogrenci": one letter a page for each
// ticked row of the runaway-student screen's grid, printed on 210 × 282 mm
// paper: the four heading lines, the number, subject, city and the day's
// date, the addressee and its place, the sentence with the boarding type,
// the principal above "Müdür" and the student's identity block with the
// guardian's address on three lines broken at word boundaries.
//
// Grid columns read: those of KacakOgrenciKolonu.

#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace documents {

// What the screen's four boxes hold.
struct KacakMektupBilgileri {
    QString sayi, konu, makam, yer;
};

class KacakOgrenciRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Kaçak Ogrenci Belgesi");

    KacakOgrenciRaporu(const grid::Grid& g, KacakMektupBilgileri bilgiler);

protected:
    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    KacakMektupBilgileri b_;
    int sayac_ = 0;  // the ticked-row walk's counter
};

}  // namespace documents
