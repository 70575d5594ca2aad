/*
 * Prints absence letters from two tables: one with the letter's texts and totals, found by student
 * number, and one with the days of absence. The constructor lays out the page, and reportStart
 * fits blocks of day lines to it. fetchData then hands out one place of a block at a time and
 * remembers the student's number. pageStart uses that number to fill the header and footer, so the
 * number must be set before the page is filled.
 */
#include "letters/DevamsizlikMektubuRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace letters {

using attendance::RaporMetni;

namespace {

// Positions and sizes are in twips and pt is the font size. The reference returned is the new
// control itself, so callers can go on to set its text, borders or wrapping.
rpt::TextControl& Kutu(rpt::Section& s, const char* ad, double sol, double ust, double gen, double yuk, double pt,
                       bool kalin = false, rpt::HAlign hiza = rpt::HAlign::Left, bool etiket = false)
{
    const QString n = QString::fromLatin1(ad);
    return RaporMetni(etiket ? s.label(n, QRectF(sol, ust, gen, yuk)) : s.field(n, QRectF(sol, ust, gen, yuk)), pt,
                      kalin, hiza);
}

// The page footer as designed; it takes what a page holds below its last
// whole day line besides.
constexpr double kAltBilgiYuksekligi = 5625;
// Where the totals box ends at the right.
constexpr double kKutuSagi = 8192 + 2943;

}  // namespace

DevamsizlikMektubuRaporu::DevamsizlikMektubuRaporu(const MektupTablosu& baslik, const MektupTablosu& gunler,
                                                   bool sagaHizala)
    : rpt::Report(QStringLiteral("AR_S_DevamsizlikMektubu")), baslik_(baslik), gunler_(gunler), sagaHizala_(sagaHizala)
{
    caption = kBaslik;
    printWidth = 11145;
    using rpt::HAlign;

    rpt::Section& ph = pageHeader();
    // Equals the bottom of Label16, 4501 + 314 = 4815. Changing one of the three numbers opens a
    // gap above the day lines or lets the heading run into them.
    ph.height = 4815;
    // pageStart and fetchData find these controls by names built from column numbers, so a "Field"
    // number is part of the data binding and cannot be changed freely.
    Kutu(ph, "Field1", 28, 0, 10999, 280, 11, true, HAlign::Center);
    Kutu(ph, "Field2", 28, 280, 10999, 280, 11, true, HAlign::Center);
    Kutu(ph, "Field3", 28, 560, 10999, 280, 11, true, HAlign::Center);
    Kutu(ph, "Field41", 30, 840, 10995, 285, 11, true, HAlign::Center);
    Kutu(ph, "Field4", 28, 1120, 10999, 284, 11, true, HAlign::Center);
    Kutu(ph, "Label15", 0, 1389, 737, 283, 11, false, HAlign::Left, true).text = QStringLiteral("Sayı  :");
    Kutu(ph, "Field9", 737, 1389, 4989, 283, 11);
    Kutu(ph, "Field10", 7200, 1389, 3798, 283, 11, false, HAlign::Right);
    Kutu(ph, "Label1", 0, 1695, 2775, 240, 11, false, HAlign::Left, true).text = QStringLiteral("Konu :  Devamsızlık");
    Kutu(ph, "acttxtVeli", 750, 2010, 5814, 285, 11.5);
    // The running text wraps inside 1336 twips and ends at 2276 + 1336 = 3612, just above Field6
    // at 3643.
    Kutu(ph, "Field5", 57, 2276, 11055, 1336, 11).wordWrap = true;
    Kutu(ph, "Field6", 7228, 3643, 3827, 283, 11, false, HAlign::Center);
    Kutu(ph, "Field7", 7228, 3926, 3827, 283, 11, false, HAlign::Center);
    Kutu(ph, "Field8", 7228, 4209, 3827, 284, 11, false, HAlign::Center);
    // Tall enough that the marks of its capitals and its descenders keep
    // clear of the frame; it ends where the day rows begin.
    rpt::TextControl& gunler_baslik = Kutu(ph, "Label16", 9, 4501, 11130, 314, 11, false, HAlign::Center, true);
    gunler_baslik.text = QStringLiteral("Öğrencinin Devamsızlık Yaptığı Günler");
    gunler_baslik.borders.setAll(true);

    rpt::Section& d = detail();
    d.height = kGunSatiriYuksekligi;
    d.columnCount = kGunSutunSayisi;
    // Day lines run down the first column before the next one begins, so a student's days read
    // from top to bottom.
    d.columnDirection = rpt::ColumnDirection::DownAcross;
    rpt::TextControl& sira = Kutu(d, "Field31", 9, 0, 567, 230, 9, false, HAlign::Center);
    // Just the first box draws a left rule and none draws a top one: each box leans on the right
    // rule of its neighbour and on the bottom rule of the line above, so shared edges are not
    // ruled twice.
    sira.borders.left = sira.borders.right = sira.borders.bottom = true;
    // A date needs a little more than the layout's 964 twips in our fonts;
    // the kind of absence beside it gives the room.
    rpt::TextControl& tarih = Kutu(d, "Field32", 567, 0, 990, 230, 9, false, HAlign::Center);
    tarih.borders.right = tarih.borders.bottom = true;
    rpt::TextControl& tur = Kutu(d, "Field33", 1557, 0, 2154, 230, 9);
    tur.borders.right = tur.borders.bottom = true;

    rpt::Section& pf = pageFooter();
    // The totals' last row, ruled below, ends with the frame of "TOPLAMLAR".
    constexpr double kAltSatirYuksekligi = 255;
    // The same constant goes to GunBlogunuYerlestir in reportStart. If the two differed, the
    // number of day lines would be worked out for a footer of another height.
    pf.height = kAltBilgiYuksekligi;
    // The box has a top rule of its own, all across, where the day lines'
    // last rule lies.
    pf.line(QStringLiteral("ToplamlarCizgisi"), QPointF(0, 0), QPointF(kKutuSagi, 0));
    rpt::TextControl& toplamlar = Kutu(pf, "Label14", 0, 0, 2013, 1135, 9.5, true, HAlign::Center, true);
    toplamlar.text = QStringLiteral("TOPLAMLAR");
    toplamlar.borders.left = toplamlar.borders.bottom = true;
    // One row of the totals: the label and its text, the value field, and their places. alt asks
    // for a rule below and sag for one at the right.
    struct Toplam {
        const char* etiket;
        const char* metin;
        const char* alan;
        double sol, ust, gen, alanSol, alanGen;
        bool alt, sag;
    };
    // The right-hand boxes end where the warning box under them ends, so
    // that the frame's right line runs straight.
    const Toplam kToplamlar[] = {
        {"Label3", " Devamsız", "Field12", 2010, 0, 1530, 3543, 3005, false, false},
        {"Label4", " İzinli", "Field13", 2013, 227, 1530, 3543, 3005, false, false},
        {"Label5", " Raporlu", "Field14", 2013, 454, 1530, 3543, 3005, false, false},
        {"Label6", " Faaliyet", "Field15", 2013, 680, 1530, 3540, 3000, false, false},
        {"Label7", " Geç", "Field16", 2010, 880, 1530, 3540, 3000, true, false},  // ruled below: a taller row
        {"Label8", " Nöbetçi", "Field17", 6555, 0, 1650, 8192, 2943, false, true},
        {"Label9", " Cezalı", "Field18", 6555, 227, 1650, 8192, 2943, false, true},
        {"Label10", " Sevkli", "Field19", 6555, 454, 1650, 8192, 2943, false, true},
        {"Label11", " Mazeret", "Field20", 6555, 680, 1650, 8190, 2945, false, true},
    };
    // Most rows are 225 high. "Geç" starts at 880 and is 255 high, so it ends at 1135, level with
    // the "TOPLAMLAR" box.
    for (const Toplam& t : kToplamlar) {
        // The row ruled below is taller, so that its letters keep clear of the rule.
        const double yuk = t.alt ? kAltSatirYuksekligi : 225;
        rpt::TextControl& e = Kutu(pf, t.etiket, t.sol, t.ust, t.gen, yuk, 9, false, HAlign::Left, true);
        // The texts hold Turkish letters and so are read as UTF-8, unlike the control names, which
        // are plain ASCII.
        e.text = QString::fromUtf8(t.metin);
        e.borders.left = true;
        e.borders.bottom = t.alt;
        rpt::TextControl& a = Kutu(pf, t.alan, t.alanSol, t.ust, t.alanGen, yuk, 9);
        a.borders.bottom = t.alt;
        a.borders.right = t.sag;
    }
    // Closes the frame at the lower right: 6555 + 4580 = 11135 is kKutuSagi, and 880 + 255 = 1135
    // is the bottom of the "TOPLAMLAR" box.
    rpt::TextControl& uyari = Kutu(pf, "Field21", 6555, 880, 4580, kAltSatirYuksekligi, 9, false, HAlign::Center);
    uyari.borders.left = uyari.borders.right = uyari.borders.bottom = true;

    // The parent's address: the right-hand block, then the left-hand one.
    Kutu(pf, "Label2", 6870, 3165, 1755, 345, 11, true, HAlign::Left, true).text = QStringLiteral("Sayın");
    Kutu(pf, "Field11", 6870, 3555, 4035, 285, 10);
    Kutu(pf, "Field34", 6870, 3840, 4035, 285, 10);
    Kutu(pf, "Field35", 6870, 4125, 4035, 315, 10);
    Kutu(pf, "Field36", 6870, 4440, 4035, 285, 10);
    Kutu(pf, "Label17", 555, 3165, 1755, 345, 11, true, HAlign::Left, true).text = QStringLiteral("Sayın");
    Kutu(pf, "Field37", 555, 3555, 4035, 285, 10);
    Kutu(pf, "Field38", 555, 3840, 4035, 285, 10);
    Kutu(pf, "Field39", 555, 4125, 4035, 315, 10);
    Kutu(pf, "Field40", 555, 4440, 4035, 270, 10);
    // Comes last because it takes the design from the report, with its controls already in place;
    // reportStart applies it.
    genislik_.tasarimiAl(*this);
}

void DevamsizlikMektubuRaporu::initialize()
{
    fields().add(QStringLiteral("Numara"));
}

void DevamsizlikMektubuRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    pageSettings().leftMargin = 400;
    pageSettings().topMargin = 500;
    pageSettings().rightMargin = 10;
    pageSettings().bottomMargin = 100;
    // Has to follow the margins set above and come before the day block is measured, or the number
    // of lines would be counted for other margins than those printed with.
    rpt::RaporBosluklariniUygula(*this);
    genislik_.uygula(*this);
    // A block is as many day lines as the page holds with the margins in use.
    yerler_ = GunYerleri(gunler_, GunBlogunuYerlestir(*this, kAltBilgiYuksekligi));
    // A second run of the same report object starts again at the first place and without the last
    // student's number.
    yer_ = 0;
    numara_.clear();
    // Both address blocks exist in the layout. Setting the two groups to opposite values shows one
    // and hides the other.
    const char* sag[] = {"Label2", "Field11", "Field34", "Field35", "Field36"};
    const char* sol[] = {"Label17", "Field37", "Field38", "Field39", "Field40"};
    for (const char* n : sag) control(QString::fromLatin1(n))->visible = sagaHizala_;
    for (const char* n : sol) control(QString::fromLatin1(n))->visible = !sagaHizala_;
}

void DevamsizlikMektubuRaporu::fetchData(bool& eof)
{
    if (yer_ >= yerler_.size()) {
        eof = true;
        return;
    }
    eof = false;
    const GunYeri y = yerler_[yer_++];
    // The setting stays on the section from one line to the next, so it is put back to None for
    // lines that do not start a page; otherwise each later line would break too.
    detail().newPage = y.yeniSayfa ? rpt::NewPage::Before : rpt::NewPage::None;
    // Table rows count from 1, and a place without a row is a filler: its boxes print empty. The
    // number is left as it was, so a page filled up with such lines still belongs to the same
    // student.
    if (y.satir > 0) {
        numara_ = gunler_.metin(y.satir, kGunNumaraSutunu).trimmed();
        fields().setValue(QStringLiteral("Numara"), numara_);
    }
    // The column number also picks the box: column 2 goes into Field32, for instance.
    for (int c = 1; c <= 3; ++c)
        text(QStringLiteral("Field3%1").arg(c))->text = y.satir > 0 ? gunler_.metin(y.satir, c) : QString();
}

void DevamsizlikMektubuRaporu::pageStart()
{
    // The number comes from the day line fetched last, which ties the header and totals to the
    // days on the page.
    const int r = BaslikSatiri(baslik_, numara_.toLongLong());
    auto kolon = [&](int c) { return baslik_.metin(r, c); };
    const QString veli = kolon(11).trimmed();
    // An empty name clears the whole line, so that no lone "Sayın ," is printed.
    text(u"acttxtVeli")->text = veli.isEmpty() ? QString() : QStringLiteral("Sayın ") + kolon(11) + QLatin1Char(',');
    attendance::ResmiBasliklariDoldur(*this, QStringLiteral("Field"));
    // The order matters here: the official headings are filled in first, Field4 among them. Its
    // text is saved in Field41 before the loop below overwrites Field4 with column 4.
    text(u"Field41")->text = text(u"Field4")->text;
    for (int c = 4; c <= 10; ++c) text(QStringLiteral("Field%1").arg(c))->text = kolon(c);
    // Replaces the plain column 9 that the loop has just written, so it must stay after the loop.
    text(u"Field9")->text = SayiSatiri(kolon(9));
    // Columns 12 to 20 are the totals, set beside their labels with a colon: a 3 prints as ": 3".
    // Column 11, the parent's name, is left out of both loops.
    for (int c = 12; c <= 20; ++c) text(QStringLiteral("Field%1").arg(c))->text = QStringLiteral(": ") + kolon(c);
    text(sagaHizala_ ? u"Field11" : u"Field37")->text = kolon(11);
    // The three names must belong to the block that reportStart made visible, or the address would
    // go into hidden boxes.
    VeliAdresiniYerlestir(*this, pageFooter(),
                          sagaHizala_ ? std::array<QString, 3>{"Field34", "Field35", "Field36"}
                                      : std::array<QString, 3>{"Field38", "Field39", "Field40"},
                          kolon(24), kolon(25), kolon(26));
    text(u"Field21")->text = kolon(21);
}

void DevamsizlikMektubuRaporu::reportEnd()
{
    attendance::KapatAraciniKur(*this);
}

void DevamsizlikMektubuRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, QStringLiteral("DEVAMSIZLIK MEKTUBU"));
}

}  // namespace letters
