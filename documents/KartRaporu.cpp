/*
 * Common base of the card reports, printing one card for each ticked grid row. A derived class
 * places its controls in the detail band and gives the constructor pairs of field name and grid
 * column. reportStart sets the page, the texts shared by all cards and the start of the walk;
 * fetchData then copies the paired columns of the next ticked row and loads the photo. A layout
 * must contain Label16, txtOkul_Mudur, Img_Foto and each paired field, since they are used without
 * asking whether they were found.
 */
#include "documents/KartRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Degerler.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/BelgeListesi.h"
#include "platform/grid/Grid.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace documents {

// Only describes the line; SatirEkle places it. The colon's width is the room up to the value, so
// `deger` must lie right of `ikiNokta`: 1230 and 1350 give 120 twips. `baslikPt` sizes caption and
// colon, while the value stays at 10 point.
KartSatiri KartRaporu::TekSatir(const char* baslik, const char* baslikAdi, const char* ikiNoktaAdi, const char* alan,
                                double sol, double ust, double yukseklik, double baslikGenisligi, double ikiNokta,
                                double deger, double degerGenisligi, double baslikPt, bool kalin)
{
    return {baslik,
            baslikAdi,
            ikiNoktaAdi,
            alan,
            QRectF(sol, ust, baslikGenisligi, yukseklik),
            QRectF(ikiNokta, ust, deger - ikiNokta, yukseklik),
            QRectF(deger, ust, degerGenisligi, yukseklik),
            baslikPt,
            10,
            kalin};
}

void KartRaporu::BuyukKartUstSatirlari(rpt::Section& s)
{
    // Given box by box, because tops and heights differ within a line: the number's caption starts
    // at 2041 and is 326 high, its value at 2040 and 330. The sizes left out are KartSatiri's
    // defaults, 11.5 for caption and colon and 10 for the value.
    const KartSatiri satirlar[] = {
        {"Numarası", "Label9", "Label10", "txt_Ogr_Numarasi", {85, 2041, 1148, 326}, {1233, 2041, 142, 326},
         {1350, 2040, 3420, 330}},
        {"Adı ", "Label1", "Label5", "txtAdi", {85, 2339, 1148, 326}, {1233, 2339, 142, 326}, {1350, 2340, 3420, 330}},
        {"Soyadı", "Label11", "Label12", "txtSoyadi", {85, 2650, 1148, 326}, {1230, 2655, 135, 330},
         {1350, 2655, 3420, 330}},
        {"Sınıfı", "Label2", "Label6", "txtSinif", {90, 2970, 1155, 315}, {1230, 2955, 135, 330},
         {1350, 2970, 3420, 315}},
    };
    for (const KartSatiri& k : satirlar)
        SatirEkle(s, k);
}

// The grid is kept by reference and read while the cards print, so it must outlive the report.
KartRaporu::KartRaporu(QString ad, QString disaAktarmaAdi, double ustBosluk, const grid::Grid& g,
                       QList<KartAlani> alanlar)
    : rpt::Report(std::move(ad)), g_(g), disaAktarma_(std::move(disaAktarmaAdi)), ustBosluk_(ustBosluk),
      alanlar_(std::move(alanlar))
{
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 11250;
    pageHeader().height = 0;
    pageFooter().height = 360;
    detail().columnCount = 2;
    detail().columnDirection = rpt::ColumnDirection::AcrossDown;
}

rpt::TextControl& KartRaporu::Yazi(rpt::TextControl& t, double pt, bool kalin, rpt::HAlign hiza)
{
    t.font.family = QStringLiteral("Times New Roman");
    t.font.pt = pt;
    t.font.bold = kalin;
    t.align = hiza;
    t.wordWrap = false;
    return t;
}

void KartRaporu::SatirEkle(rpt::Section& s, const KartSatiri& k)
{
    rpt::TextControl& baslik = Yazi(s.label(QString::fromLatin1(k.baslikAdi), k.baslikYeri), k.baslikPt, k.kalin);
    baslik.text = QString::fromUtf8(k.baslik);
    // The colon and the value stand on the caption's line, whatever their
    // size and the height of their boxes.
    rpt::TextControl& ikiNokta = Yazi(s.label(QString::fromLatin1(k.ikiNoktaAdi), k.ikiNoktaYeri), k.baslikPt, k.kalin);
    ikiNokta.text = QStringLiteral(":");
    rpt::shareBaseline(ikiNokta, baslik);
    // The value is aligned after it has its font: beside a larger caption, such as 10 point
    // against 11.5, equal tops would not give one line.
    rpt::shareBaseline(Yazi(s.field(QString::fromLatin1(k.alan), k.alanYeri), k.alanPt, k.kalin), baslik);
}

void KartRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    // Each run puts page and margins back to these values, so changes made between two runs do not
    // last.
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    pageSettings().leftMargin = 500;
    pageSettings().topMargin = ustBosluk_;
    pageSettings().rightMargin = 0;
    pageSettings().bottomMargin = 500;
    const core::Oturum& o = core::oturum();
    text(u"txtOkul_Mudur")->text = o.OkulMuduru;
    text(u"Label16")->text = o.OkulIsmi;
    rpt::RaporBosluklariniUygula(*this);
    sayac_ = 0;
    // Made anew at each start, so a changed archive mode counts from the next run on.
    fotograflar_ = core::FotografDizini(o.ArsivTuru);
}

void KartRaporu::fetchData(bool& eof)
{
    const int r = SonrakiIsaretliSatir(g_, sayac_);
    eof = r == 0;
    if (eof)
        return;
    for (const KartAlani& a : alanlar_)
        text(a.alan)->text = g_.text(r, a.kolon);
    auto* foto = find<rpt::PictureControl>(u"Img_Foto");
    // The same control serves all cards; it is emptied first so that no student's card can carry
    // the photo of the one before.
    foto->clear();
    const QString yol = fotograflar_.yol(qint64(core::N_TVAL(g_.text(r, 2))));
    // A file is loaded only when a path was found, and a load that fails hides the frame just as a
    // missing path does.
    foto->visible = !yol.isEmpty() && foto->loadFile(yol);
}

void KartRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void KartRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, disaAktarma_); }

void KartRaporu::keyDown(int vk, int)
{
    if (vk == 27)
        unload();
}

}  // namespace documents
