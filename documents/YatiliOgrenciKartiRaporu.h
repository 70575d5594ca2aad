#pragma once
// The boarding student identity and leave card, one card side per ticked
// row of the card screen's grid, two cards one above the other on A4:
// "Ar_YatiliOgrenciKimlikveIzinKarti" (front: a leave table beside the
// identity panel with the official heading, the photo, the student's
// identity, address and telephone, the date of issue and the principal)
// and "Ar_YatiliOgrenciKimlikveIzinKartiArka" (back: two leave tables).
//
// Grid columns as in YatiliOgrenciKarti.h.

#include "core/VeriDosyalari.h"
#include "platform/report/Report.h"

namespace grid { class Grid; }

namespace documents {

class YatiliOgrenciKartiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Yatılı Öğrenci Kimlik ve İzin Belgesi");

    // `arsivBayragi`: the archive mode of the file the grid was read from;
    // the photos come from that file's photo folder.
    YatiliOgrenciKartiRaporu(const grid::Grid& g, QString arsivBayragi);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    QString arsivBayragi_;
    int sayac_ = 0;
    core::FotografDizini fotograflar_;  // listed once a run
};

class YatiliOgrenciKartiArkaRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Yatılı Öğrenci Kimlik ve İzin Belgesi Arka Yüz");

    explicit YatiliOgrenciKartiArkaRaporu(const grid::Grid& g);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    int sayac_ = 0;
};

}  // namespace documents
