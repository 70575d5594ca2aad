/*
 * Prints the grid of a monthly duty view as a list, in a teacher or a student layout chosen once
 * in the constructor. A column table drives the headings, the detail fields and their positions;
 * fetchData then fills those fields by name, one grid row per call, and adds up the hours.
 * reportStart resets the row counter and the total, so each run reads the grid from its first row.
 * The grid must keep the `aylik` column order.
 */
#include "duty/AylikNobetListesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "duty/AylikNobet.h"
#include "platform/grid/Grid.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

#include <cmath>

namespace duty {

using attendance::RaporMetni;

namespace {

// `alan` names the detail field, and fetchData looks fields up by that same name, so a renamed
// entry must be changed there too.
struct Kolon {
    const char *baslik, *alan;
    double sol, gen;
    int sutun;  // grid column; 0: the line number, -1: the weekday
};

const Kolon kOgretmen[] = {
    {"Sıra No", "sira", 45, 687, 0},
    {"Görevli Adı Soyadı", "adsoyad", 735, 2843, aylik::NobetciAdi},
    {"Nöbetçi Türü", "nöbetturu", 3584, 1367, aylik::NobetTuru},
    {" Nöbet No,Zamanı", "nobetno", 4950, 2993, aylik::Zaman},
    {"Tarihi", "tarihi", 7951, 981, aylik::Tarih},
    {"Günü", "gunu", 8926, 981, -1},
    {"Saati", "saat", 9885, 855, aylik::Saat},
};
// The student layout has one column more, the number, which fetchData fills only in this layout.
const Kolon kOgrenci[] = {
    {"Sıra No", "sira", 45, 603, 0},
    {"Öğr.No", "fldnumara", 645, 708, aylik::NobetciNo},
    {"Adı Soyadı", "adsoyad", 1365, 2171, aylik::NobetciAdi},
    {"Nöbetçi Türü", "nöbetturu", 3539, 1157, aylik::NobetTuru},
    {" Nöbet No,Zamanı", "nobetno", 4695, 2993, aylik::Zaman},
    {"Tarihi", "tarihi", 7696, 981, aylik::Tarih},
    {"Günü", "gunu", 8671, 981, -1},
    {"Saati", "saat", 9630, 855, aylik::Saat},
};

template <size_t N> constexpr size_t boyut(const Kolon (&)[N]) { return N; }

}  // namespace

AylikNobetListesiRaporu::AylikNobetListesiRaporu(const grid::Grid& g, bool ogrenci)
    : rpt::Report(ogrenci ? QStringLiteral("arogrencinobetlistesi2") : QStringLiteral("arogretmennobetlistesi2")),
      g_(g), ogrenci_(ogrenci)
{
    caption = kDisaAktarmaAdi;
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    printWidth = ogrenci ? 10485 : 10740;
    reportHeader().height = 0;
    pageFooter().height = 0;

    // The headings end the page header: the first line's top border is
    // their bottom border.
    rpt::Section& ph = pageHeader();
    // The header ends exactly where the headings do: 981 + 260 = 1241 for students, 990 + 260 =
    // 1250 for teachers.
    ph.height = ogrenci ? 1241 : 1250;
    RaporMetni(ph.label(QStringLiteral("Label1"),
                        ogrenci ? QRectF(1505, 65, 6453, 393) : QRectF(3185, 170, 4458, 393)),
               ogrenci ? 12 : 10, true, rpt::HAlign::Center)
        .text = ogrenci ? QStringLiteral("ÖĞRENCİ NÖBET LİSTESİ") : QStringLiteral("BELLETMEN ve ÖĞRETMEN NÖBET LİSTESİ");

    rpt::Section& d = detail();
    d.height = 370;
    const Kolon* kolonlar = ogrenci ? kOgrenci : kOgretmen;
    const size_t n = ogrenci ? boyut(kOgrenci) : boyut(kOgretmen);
    for (size_t i = 0; i < n; ++i) {
        const Kolon& k = kolonlar[i];
        const double ust = ogrenci ? (k.sutun == aylik::Saat ? 975 : 981) : 990;
        // The weekday heading is narrower than its field so that it ends where the hour column
        // begins: 8926 + 960 = 9886 against 9885.
        const double basGen = (k.sutun == -1) ? 960 : k.gen;
        // Narrow headings take size 7: the line number, at 687 or 603 wide, falls under the limit,
        // while the student number at 708 keeps size 8.
        RaporMetni(ph.label(QStringLiteral("Baslik%1").arg(i + 1), QRectF(k.sol, ust, basGen, 260)),
                   basGen < 700 ? 7 : 8, true, rpt::HAlign::Center, true)
            .text = QString::fromUtf8(k.baslik);
        RaporMetni(d.label(QString::fromUtf8(k.alan), QRectF(k.sol, 0, k.gen, 370)), 9, false,
                   k.sutun == 0 || k.sutun == aylik::Saat ? rpt::HAlign::Center : rpt::HAlign::Left, true);
    }
    // A holder's name with the belletmen mark, or a long slot, takes a
    // second line in its row rather than being set smaller or cut.
    rpt::letRowGrow(d, {QStringLiteral("adsoyad"), QStringLiteral("nobetno")});

    rpt::Section& rf = reportFooter();
    rf.height = ogrenci ? 1750 : 1420;
    // These repeat the left edges of the date and hour columns in the tables above, so the label
    // ends where the hour column starts and the sum stands under the hours. A moved column must be
    // moved here as well.
    const double toplamSol = ogrenci ? 7696 : 7951;
    const double saatSol = ogrenci ? 9630 : 9885;
    RaporMetni(rf.label(QStringLiteral("Label10"), QRectF(toplamSol, 0, saatSol - toplamSol, 370)), 9, true,
               rpt::HAlign::Right)
        .text = QStringLiteral("Toplam");
    // The name differs by layout and must match the one fetchData writes the sum to.
    RaporMetni(rf.label(ogrenci ? QStringLiteral("Field2") : QStringLiteral("Field6"), QRectF(saatSol, 0, 855, 370)),
               9, true, rpt::HAlign::Center, true);
    if (ogrenci)
        attendance::OnaySatirlariniKur(rf, {7590, 5070, 2550, 30}, {780, 1080, 1380}, 2400);
    else
        attendance::OnaySatirlariniKur(rf, {8100, 5580, 3060, 540}, {450, 750, 1050}, 2400);
}

void AylikNobetListesiRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    pageSettings().paperSize = rpt::PaperLetter;
    if (ogrenci_) {
        pageSettings().leftMargin = 1000;
        pageSettings().topMargin = 500;
        pageSettings().rightMargin = 200;
        pageSettings().bottomMargin = 500;
    } else {
        pageSettings().leftMargin = 500;
        pageSettings().topMargin = 250;
        pageSettings().rightMargin = 0;
        pageSettings().bottomMargin = 750;
    }
    // Runs after the margins of the chosen layout are set, since it works on the report's page
    // settings.
    rpt::RaporBosluklariniUygula(*this);
    attendance::OnaySatirlariniDoldur(*this, 4);
    // A run restarted from the page set-up counts from the first row again.
    satir_ = 1;
    toplam_ = 0;
}

void AylikNobetListesiRaporu::fetchData(bool& eof)
{
    // Rows count from 1, so the last one is maxRows() itself; an empty grid ends at once with a
    // total of 0.
    eof = satir_ > g_.maxRows();
    if (eof) {
        // The sum is complete only when the rows have run out, so it is written on this last call.
        text(ogrenci_ ? u"Field2" : u"Field6")->text = QString::number(toplam_);
        return;
    }
    const int r = satir_++;
    text(u"sira")->text = QString::number(r);
    text(u"tarihi")->text = g_.text(r, aylik::Tarih);
    text(u"nöbetturu")->text = g_.text(r, aylik::NobetTuru);
    text(u"nobetno")->text = g_.text(r, aylik::Zaman);
    text(u"adsoyad")->text = g_.text(r, aylik::NobetciAdi);
    text(u"saat")->text = g_.text(r, aylik::Saat);
    if (ogrenci_) text(u"fldnumara")->text = g_.text(r, aylik::NobetciNo);
    // The hours are read back from the cell text; a cell that is empty or not a number adds 0.
    toplam_ += std::llround(g_.text(r, aylik::Saat).toDouble());
    // The grid has no weekday column, so the name is worked out from the date text; an unreadable
    // date leaves it empty.
    text(u"gunu")->text = HaftaGunu(g_.text(r, aylik::Tarih));
}

void AylikNobetListesiRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void AylikNobetListesiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kDisaAktarmaAdi); }

void AylikNobetListesiRaporu::keyDown(int vk, int)
{
    // Key code 27 is Escape, which closes the report.
    if (vk == 27) unload();
}

}  // namespace duty
