/*
 * Prints the ticked rows of a student grid as two A4 reports, a landscape list by boarding type
 * and a portrait roll-call list. A column table for each report drives both steps: kolonlariKur
 * builds captions and row cells from it, and isaretliSatiriYaz later fills the same cells by name.
 * The common base class holds the grid, the title and the position in the grid (AktifSatir,
 * SiraSayaci). Each reportStart resets that position through bastanBasla, which must happen before
 * fetchData asks for rows.
 */
#include "documents/OgrenciListesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "documents/BelgeListesi.h"
#include "documents/OgrenciListesi.h"
#include "platform/grid/Grid.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

#include <limits>

namespace documents {

using attendance::RaporMetni;

namespace {

// A column of the list: caption and field share their left edge and width;
// `kolon` is the grid column printed (0: the running number, -1: empty);
// `uzun`: a value wider than the column takes a second line and its row
// grows.
struct ListeKolonu {
    const char* baslikAdi;
    const char* baslik;
    // Names the row cell; isaretliSatiriYaz finds the cell by it, so it must be unique within a
    // table.
    const char* alanAdi;
    double sol, gen;
    int kolon;
    bool uzun = false;
};

// Each column starts where the one before it ends (30 + 519 = 549, 549 + 720 = 1269), so changing
// a width means shifting all columns to its right. The last one ends at 13584 + 2200 = 15784, just
// inside the print width of 15795.
const ListeKolonu kTurKolonlari[] = {
    {"Label2", "Sıra No", "SIRANO", 30, 519, 0},
    {"Label11", "Kon.No", "KONNO", 549, 720, ogrenciliste::KonaklikNo},
    {"Label3", "Adı ve Soyadı", "ADISOYADI", 1269, 2430, ogrenciliste::AdiSoyadi},
    {"Label16", "CİNSİYET", "Cinsiyet", 3699, 900, ogrenciliste::Cinsiyet},
    {"Label12", "OKUL NO", "OKULNO", 4599, 675, ogrenciliste::OkulNo},
    {"Label4", "OKUL ADI", "OKULADI", 5274, 2820, ogrenciliste::OkulAdi, true},
    {"Label9", "SINIFI", "SINIFI", 8094, 705, ogrenciliste::Sinifi},
    {"Label13", "BÖLÜMÜ", "BOLUMU", 8799, 2205, ogrenciliste::Bolumu, true},
    {"Label14", "Yatak No", "YATAKNO", 11004, 645, ogrenciliste::YatakNo},
    {"Label15", "Oda No", "ODANO", 11649, 585, ogrenciliste::OdaNo},
    {"Label7", "Açıklama", "ACIKLAMA", 12234, 1350, ogrenciliste::YatiliDurumu},
    {"Label6", "Veli Adresi", "VELIADRESI", 13584, 2200, ogrenciliste::VeliAdresi, true},
};

// The last four columns have no grid column behind them and stay blank in each row. The table ends
// at 8620 + 2200 = 10820, inside the print width of 10890.
const ListeKolonu kCinsiyetKolonlari[] = {
    {"Label2", "Sıra No", "SIRANO", 30, 519, 0},
    {"Label11", "Okul  No", "OKULNO", 549, 720, cinsiyetliste::OkulNo},
    {"Label3", "Adı ve Soyadı", "ADISOYADI", 1269, 2430, cinsiyetliste::AdiSoyadi},
    {"Label16", "Cinsiyet", "Cinsiyet", 3699, 900, cinsiyetliste::Cinsiyet},
    {"Label12", "Bina No", "BINA", 4620, 1000, cinsiyetliste::BinaNo},
    {"Label9", "Kat No", "KAT", 5620, 500, cinsiyetliste::KatNo},
    {"Label15", "Oda No", "ODANO", 6120, 500, cinsiyetliste::OdaNo, true},
    {"Label14", "Yatak No", "YATAKNO", 6620, 500, cinsiyetliste::YatakNo},
    {"Label13", "1. Etüt", "ETUT1", 7120, 500, -1},
    {"Label17", "2. Etüt", "ETUT2", 7620, 500, -1},
    {"Label18", "3. Etüt", "ETUT3", 8120, 500, -1},
    {"Label6", "Yat Yoklaması", "YATYOKLAMASI", 8620, 2200, -1},
};

// Used both when the approval lines are made and when they are filled; the two calls must agree on
// it.
const QString kOnayOnEki = QStringLiteral("txtOnay");

// Builds the caption in the page header and the cell in the detail for each table entry. N is
// deduced from the table, so adding a column needs no count elsewhere. uzunSatirSayisi limits the
// lines a row may grow to, two unless the caller says otherwise.
template <size_t N>
void kolonlariKur(rpt::Report& r, const ListeKolonu (&kolonlar)[N], double baslikUstu, double baslikYuksekligi,
                  double satirYuksekligi, double alanYuksekligi, int uzunSatirSayisi = 2)
{
    rpt::Section& ph = r.pageHeader();
    rpt::Section& d = r.detail();
    d.height = satirYuksekligi;
    QStringList uzunlar;
    for (const ListeKolonu& k : kolonlar) {
        rpt::TextControl& b =
            RaporMetni(ph.label(QString::fromUtf8(k.baslikAdi), QRectF(k.sol, baslikUstu, k.gen, baslikYuksekligi)), 8,
                       true, rpt::HAlign::Center, true);
        b.text = QString::fromUtf8(k.baslik);
        b.wordWrap = true;
        // The cells are labels without text until isaretliSatiriYaz writes them; only the running
        // number is centred.
        RaporMetni(d.label(QString::fromUtf8(k.alanAdi), QRectF(k.sol, 0, k.gen, alanYuksekligi)), 8, false,
                   k.kolon == 0 ? rpt::HAlign::Center : rpt::HAlign::Left, true);
        if (k.uzun) uzunlar << QString::fromUtf8(k.alanAdi);
    }
    // Called after the loop, when the names of all columns marked uzun have been collected.
    rpt::letRowGrow(d, uzunlar, uzunSatirSayisi);
}

// The next ticked row printed into the columns' fields; false at the end.
template <size_t N>
bool isaretliSatiriYaz(rpt::Report& r, const grid::Grid& g, const ListeKolonu (&kolonlar)[N], int& aktifSatir,
                       int& siraSayaci)
{
    // The search also moves aktifSatir on: nothing else here advances it, and without that the
    // same row would be printed for ever.
    const int satir = SonrakiIsaretliSatir(g, aktifSatir);
    if (satir == 0)
        return false;
    // Each cell is written for each row, blank columns with empty text, so nothing is left over
    // from the row before.
    for (const ListeKolonu& k : kolonlar) {
        QString t;
        // The number counts printed rows, not grid rows: with rows 2 and 5 ticked, they print as 1
        // and 2.
        if (k.kolon == 0)
            t = QString::number(siraSayaci);
        else if (k.kolon > 0)
            t = g.text(satir, k.kolon);
        r.text(QString::fromUtf8(k.alanAdi))->text = t;
    }
    ++siraSayaci;
    return true;
}

}  // namespace

// The grid is kept as a reference and read while printing, so it must outlive the report.
IsaretliListeRaporu::IsaretliListeRaporu(const QString& ad, const grid::Grid& g, QString baslik)
    : rpt::Report(ad), g_(g), baslik_(std::move(baslik))
{
    // Taken from the member, because the parameter has already been moved from.
    caption = baslik_;
}

// Puts the position before the first grid row. Without this a second run would continue after the
// last ticked row and find nothing to print.
void IsaretliListeRaporu::bastanBasla()
{
    SiraSayaci = 1;
    AktifSatir = 0;
}

void IsaretliListeRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void IsaretliListeRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, baslik_); }

// ---- Act_OgrenciListesi ----

OgrenciListesiRaporu::OgrenciListesiRaporu(const grid::Grid& g)
    : IsaretliListeRaporu(QStringLiteral("Act_OgrenciListesi"), g, kBaslik)
{
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Landscape;
    printWidth = 15795;

    rpt::Section& ph = pageHeader();
    // Leaves 15 below the captions, which end at 660 + 600 = 1260.
    ph.height = 1275;
    RaporMetni(ph.label(QStringLiteral("Label10"), QRectF(0, 75, 15135, 315)), 12, true, rpt::HAlign::Center).text =
        QStringLiteral("KONAKLIK ÖĞRENCİ LİSTESİ");
    // The row grows by every line its values take: a parent's address that
    // fills the form's three lines takes four in its column, and no line of
    // it may run across the row's rule.
    kolonlariKur(*this, kTurKolonlari, 660, 600, 340, 330, std::numeric_limits<int>::max());

    rpt::Section& pf = pageFooter();
    pf.height = 1650;
    attendance::OnaySatirlariniKur(pf, {285, 3540, 6795}, {180, 450, 720}, 3015, kOnayOnEki);
}

// Sets paper, margins and position again for each run, then lets the two rpt helpers adjust the
// report.
void OgrenciListesiRaporu::reportStart()
{
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Landscape;
    pageSettings().leftMargin = 800;
    pageSettings().topMargin = 200;
    pageSettings().rightMargin = 200;
    pageSettings().bottomMargin = 200;
    rpt::RaporAraclariniAyarla(*this);
    bastanBasla();
    // Comes after the margins above; called earlier, whatever it changes in them would be
    // overwritten.
    rpt::RaporBosluklariniUygula(*this);
}

// The count 3 and the prefix must match the approval lines made in the constructor.
void OgrenciListesiRaporu::pageStart() { attendance::OnaySatirlariniDoldur(*this, 3, kOnayOnEki); }

// With no ticked row at all, the first call already ends the report.
void OgrenciListesiRaporu::fetchData(bool& eof) { eof = !isaretliSatiriYaz(*this, g_, kTurKolonlari, AktifSatir, SiraSayaci); }


// ---- Act_OgrenciCinsiyetListesi ----

OgrenciCinsiyetListesiRaporu::OgrenciCinsiyetListesiRaporu(const grid::Grid& g, QString okulIsmi, QString tarih)
    : IsaretliListeRaporu(QStringLiteral("Act_OgrenciCinsiyetListesi"), g, kBaslik), okulIsmi_(std::move(okulIsmi)),
      tarih_(std::move(tarih))
{
    maximized = true;
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 10890;

    rpt::Section& ph = pageHeader();
    ph.height = 1300;  // the column captions reach down to 1300
    // This label and the date label below get their text in pageStart; only the title is fixed
    // here.
    RaporMetni(ph.label(QStringLiteral("OKUL"), QRectF(0, 250, 10772, 283)), 11, true, rpt::HAlign::Center);
    RaporMetni(ph.label(QStringLiteral("Tarih"), QRectF(0, 500, 1276, 284)), 9, false);
    RaporMetni(ph.label(QStringLiteral("Label10"), QRectF(1276, 500, 7653, 284)), 11, true, rpt::HAlign::Center).text =
        QStringLiteral("KONAKLIK YOKLAMA LİSTESİ");
    // The captions end at 800 + 500 = 1300, the header's height. With no line limit given the
    // default of two applies, and ODANO is the one column here that may take the second line.
    kolonlariKur(*this, kCinsiyetKolonlari, 800, 500, 260, 250);

    rpt::Section& pf = pageFooter();
    pf.height = 1365;
    attendance::OnaySatirlariniKur(pf, {285, 3540, 6795}, {180, 450, 720}, 3015, kOnayOnEki);
}

void OgrenciCinsiyetListesiRaporu::reportStart()
{
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Portrait;
    pageSettings().leftMargin = 600;
    pageSettings().topMargin = 200;
    pageSettings().rightMargin = 100;
    pageSettings().bottomMargin = 100;
    rpt::RaporAraclariniAyarla(*this);
    // Has to come before the first fetchData, which carries on from AktifSatir.
    bastanBasla();
    rpt::RaporBosluklariniUygula(*this);
}

// Writes the school name and date given to the constructor at each page start, together with the
// approval lines.
void OgrenciCinsiyetListesiRaporu::pageStart()
{
    text(u"OKUL")->text = okulIsmi_;
    text(u"Tarih")->text = tarih_;
    attendance::OnaySatirlariniDoldur(*this, 3, kOnayOnEki);
}

void OgrenciCinsiyetListesiRaporu::fetchData(bool& eof)
{
    // The helper answers true when it has printed a row, so eof is its opposite; it also advances
    // both counters for the next call.
    eof = !isaretliSatiriYaz(*this, g_, kCinsiyetKolonlari, AktifSatir, SiraSayaci);
}

}  // namespace documents
