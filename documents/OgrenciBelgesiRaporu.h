#pragma once
// The student certificate "Act_ogrenci_belgesi": one Letter page for each
// ticked row of the certificate screen's grid: the four letter-head lines,
// "ÖĞRENCİ BELGESİ", the number and subject, the identity block (with the
// photo when the document type asks for it), the sentence that the student
// is a regular boarder, the request sentence, three lines of notes and the
// deputy head's and the head's signature blocks.
//
// Grid columns read: those of OgrenciBelgesiKolonu.

#include "documents/OgrenciBelgesi.h"
#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace documents {

class OgrenciBelgesiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Ogrenci Belgesi");

    OgrenciBelgesiRaporu(const grid::Grid& g, BelgeBilgileri bilgiler);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    BelgeBilgileri b_;
    int sayac_ = 0;  // the ticked-row walk's counter
};

}  // namespace documents
