/*
 * Prints a bed grid as a bordered table, one detail line per grid row. The constructor creates the
 * controls by name, and the later steps find them by those same names, so a renamed control must
 * be changed in both places. Starting the report rewinds to the first row, then each fetch fills
 * the detail controls from one row and moves on. The grid is held by reference: it must outlive
 * the report.
 */
#include "rooms/YatakYerleriRaporu.h"

#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "rooms/OdaTablosu.h"
#include "rooms/OdaYerleri.h"
#include "settings/SabitBilgiler.h"

namespace rooms {

namespace {

// The eight fields of an occupied bed; Field1 stands in their place on a free one.
const char* const kDoluAlanlari[] = {"konaklikno", "txtadi",  "txtsoyadi", "binano",
                                     "katno",      "txtodano", "txtyatakno", "Field3"};

// Returns the control it was given, so a caller can go on setting it. Wrapping is switched off
// here; the column headings switch it on again afterwards.
rpt::TextControl& kur(rpt::TextControl& t, double pt, bool kalin, rpt::HAlign hiza, bool cizgili)
{
    t.font = rpt::FontSpec{QStringLiteral("Arial"), pt};
    t.font.bold = kalin;
    t.align = hiza;
    t.wordWrap = false;
    if (cizgili) t.borders.setAll(true);
    return t;
}

}  // namespace

YatakYerleriRaporu::YatakYerleriRaporu(const grid::Grid& yataklar)
    : rpt::Report(QStringLiteral("aryatakyerleri")), g_(yataklar)
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    pageSettings().leftMargin = 750;
    pageSettings().rightMargin = 750;
    pageSettings().topMargin = 250;
    pageSettings().bottomMargin = 150;
    printWidth = 10410;

    rpt::Section& ph = pageHeader();
    ph.height = 2010;
    kur(ph.label(QStringLiteral("Label19"), QRectF(0, 105, 10410, 360)), 12, true, rpt::HAlign::Center, false);
    kur(ph.label(QStringLiteral("Label20"), QRectF(0, 510, 10410, 360)), 12, true, rpt::HAlign::Center, false).text =
        kBaslik;
    kur(ph.field(QStringLiteral("Field2"), QRectF(480, 960, 1080, 300)), 10, true, rpt::HAlign::Left, false);

    // One entry places both the heading and the detail field of a column. Each left edge is the
    // one before plus its width (480 + 519 = 999), so a new width shifts every column after it.
    struct Kolon {
        const char* baslik;
        const char* alan;
        double sol, gen;
    };
    // Columns meet edge to edge: one border between two cells.
    const Kolon kolonlar[] = {
        {"Sıra No", "txtsirano", 480, 519},  {"Kon.No", "konaklikno", 999, 741}, {"Okul.No", "Field4", 1740, 729},
        {"Adı ", "txtadi", 2469, 1311},      {"SoyAdı", "txtsoyadi", 3780, 1305}, {"Sınıfı", "Field3", 5085, 690},
        {"Bina No", "binano", 5775, 600},    {"Kat No", "katno", 6375, 600},      {"Oda No", "txtodano", 6975, 585},
        {"Yatak No", "txtyatakno", 7560, 585},
    };
    rpt::Section& d = detail();
    d.height = 330;
    int i = 0;
    for (const Kolon& k : kolonlar) {
        // Counting up first names the headings Label1 to Label10, clear of Label19 and Label20.
        rpt::TextControl& b = kur(ph.label(QStringLiteral("Label%1").arg(++i), QRectF(k.sol, 1410, k.gen, 600)), 8,
                                  true, rpt::HAlign::Center, true);
        b.text = QString::fromUtf8(k.baslik);
        b.wordWrap = true;
        kur(d.field(QString::fromUtf8(k.alan), QRectF(k.sol, 0, k.gen, 330)), 9, false, rpt::HAlign::Left, true);
    }
    // Spans all the columns: 480 + 7665 = 8145, the right edge of the last one (7560 + 585).
    kur(d.field(QStringLiteral("Field1"), QRectF(480, 0, 7665, 330)), 9, false, rpt::HAlign::Center, true);
}

void YatakYerleriRaporu::initialize()
{
    rpt::RaporAraclariniAyarla(*this);
    text(u"Label19")->text = settings::AyarServisi::kurumBilgileri().kurumIsmi;
    text(u"Field2")->text = core::oturum().OgretimYili;
}

QString YatakYerleriRaporu::hucre(int sutun) const
{
    return g_.text(satir_, sutun);
}

void YatakYerleriRaporu::reportStart()
{
    satir_ = 1;
    sira_ = 1;
    rpt::RaporBosluklariniUygula(*this);
}

void YatakYerleriRaporu::fetchData(bool& eof)
{
    // Tested before anything is read, so a grid without rows gives no line. With 4 rows the fifth
    // call ends the report.
    eof = satir_ > g_.maxRows();
    if (eof) return;
    text(u"txtsirano")->text = QString::number(sira_++);
    const QString no = hucre(kYsNo);
    const bool dolu = !no.isEmpty();
    // Set both ways on each row, because the same controls serve every line and would otherwise
    // keep the state of the bed before.
    for (const char* ad : kDoluAlanlari) text(QString::fromUtf8(ad))->visible = dolu;
    rpt::TextControl* bos = text(u"Field1");
    bos->visible = !dolu;
    bos->text = QStringLiteral("BOŞ YATAK ");
    // A free bed's line number and school number are set in italics.
    for (const char* ad : {"txtsirano", "Field4"}) text(QString::fromUtf8(ad))->font.italic = !dolu;
    text(u"konaklikno")->text = no;
    text(u"txtadi")->text = hucre(kYsAdi);
    text(u"txtsoyadi")->text = hucre(kYsSoyadi);
    text(u"binano")->text = hucre(kYsBina);
    text(u"katno")->text = hucre(kYsKat);
    text(u"txtodano")->text = hucre(kYsOda);
    text(u"Field3")->text = hucre(kYsSinif);
    text(u"Field4")->text = hucre(kYsOkulNo);
    text(u"txtyatakno")->text = hucre(AlternatifYatakGosterilir() ? kYsYatak2 : kYsYatak);
    ++satir_;
}

void YatakYerleriRaporu::reportEnd()
{
    if (rpt::Tool* t = toolbar().tool(21)) {
        t->caption = QStringLiteral("&Kapat");
        t->tooltip = QStringLiteral("Çıkış");
    }
}

void YatakYerleriRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

void YatakYerleriRaporu::keyDown(int vk, int)
{
    // 27 is the Escape key.
    if (vk == 27) unload();
}

}  // namespace rooms
