#pragma once
// What the locker and bunk cards share: Letter paper, portrait, a detail
// band of one card printed in two columns (filled across, then down), Times
// New Roman, the school's name and the principal taken when a run starts,
// and one card for each ticked row of the calling screen's grid with the
// photo of its boarding number.
//
//   class X : public KartRaporu {
//       X(const grid::Grid& g) : KartRaporu(u"X", u"Export name", 400, g, {{u"txtAdi", 4}, ...}) {
//           detail().height = 2910;
//           Yazi(detail().label(...), 10).text = ...;
//           KartSatiri(detail(), {...});
//       }
//   };
//
// The card's cells: "Label16" the school's name, "txtOkul_Mudur" the
// principal, "Img_Foto" the photo (grid column 2's student, any extension
// and letter case, in the archive mode's photo folder; no file, or a file
// that is no picture, leaves the frame empty), the named fields from their
// grid columns as the grid shows them.

#include "core/VeriDosyalari.h"
#include "platform/report/Report.h"

#include <QList>

namespace grid { class Grid; }

namespace documents {

// A card value cell and the grid column it shows.
struct KartAlani {
    QString alan;
    int kolon;
};

// One "caption : value" line of a card, in twips from the card's corner.
struct KartSatiri {
    const char* baslik;      // caption text
    const char* baslikAdi;   // caption label's name
    const char* ikiNoktaAdi; // colon label's name
    const char* alan;        // value field's name
    QRectF baslikYeri, ikiNoktaYeri, alanYeri;
    double baslikPt = 11.5, alanPt = 10;
    bool kalin = false;      // caption, colon and value in bold
};

class KartRaporu : public rpt::Report {
public:
    const QString& disaAktarmaAdi() const { return disaAktarma_; }

protected:
    // `ustBosluk`: the layout's own top margin (left 500, right 0, bottom 500).
    KartRaporu(QString ad, QString disaAktarmaAdi, double ustBosluk, const grid::Grid& g, QList<KartAlani> alanlar);

    // A text box in Times New Roman of `pt` points on one line.
    static rpt::TextControl& Yazi(rpt::TextControl& t, double pt, bool kalin = false,
                                  rpt::HAlign hiza = rpt::HAlign::Left);
    static void SatirEkle(rpt::Section& s, const KartSatiri& k);
    // A line whose caption, colon and value share one top and height: the
    // caption at `sol`, the colon from `ikiNokta` up to the value at `deger`.
    static KartSatiri TekSatir(const char* baslik, const char* baslikAdi, const char* ikiNoktaAdi, const char* alan,
                               double sol, double ust, double yukseklik, double baslikGenisligi, double ikiNokta,
                               double deger, double degerGenisligi, double baslikPt = 10, bool kalin = false);
    // The number, first-name, surname and class lines of the full-size cards.
    static void BuyukKartUstSatirlari(rpt::Section& s);

    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    const grid::Grid& g_;
    QString disaAktarma_;
    double ustBosluk_;
    QList<KartAlani> alanlar_;
    int sayac_ = 0;  // the ticked-row walk's counter
    core::FotografDizini fotograflar_;  // listed once a run
};

}  // namespace documents
