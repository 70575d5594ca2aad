/*
 * Lays out and fills two reports on the rpt::Report framework. Each constructor creates the named
 * controls once; reportStart then sets the page, the letter-head and the starting position, and
 * fetchData copies one row per call into the controls until it reports the end. The student list
 * reads its texts from the caller's grid during the run, while the cover list owns the rows it was
 * given. Controls are found again by name, so a name used in a layout and in a later text() call
 * must stay the same in both.
 */
#include "leave/EvciListesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "platform/report/GrowingRow.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/text/Vb.h"

namespace leave {

using attendance::RaporMetni;

namespace {

// One printed column, described twice over: the heading box in the page header (baslikAdi, baslik,
// sol, gen) and the value box in the detail row (alanAdi, aSol, aGen). The two positions are
// separate because they may differ a little, as for the name column: 1335/2079 above, 1329/2085
// below.
struct Kolon {
    const char* baslikAdi;
    const char* baslik;
    double sol, gen;
    const char* alanAdi;
    double aSol, aGen;
    int kolon;  // grid column; 0: the line number
};
// The constructor builds the controls from this table and fetchData fills them from it, so a
// column added here is both laid out and filled. Field6, Field8, AKRABALIKDERECESI and Field12 are
// also named outside the table; renaming one means changing it there too.
const Kolon kKolonlar[] = {
    {"Field11", "Sıra No", 30, 480, "Field12", 30, 480, 0},
    {"Field1", "Konaklik No", 525, 789, "Field5", 525, 789, evciliste::KonaklikNo},
    {"Field2", "Adı ve Soyadı", 1335, 2079, "Field6", 1329, 2085, evciliste::AdiSoyadi},
    {"Field9", "Oda - Yatak No", 3440, 774, "Field10", 3440, 774, evciliste::OdaYatak},
    {"Field4", "Evci Adresi", 4235, 3276, "Field8", 4235, 3276, evciliste::Adres},
    {"Field18", "Akrabalık Derecesi", 7520, 939, "AKRABALIKDERECESI", 7520, 939, evciliste::Akrabalik},
    {"Field14", "Evci Telefon No", 8480, 1317, "Field15", 8480, 1317, evciliste::Telefon},
    {"Field20", "Diğer Numaralar", 9775, 1458, "txtcepno", 9775, 1458, evciliste::CepTelefonu},
};

}  // namespace

// Only a reference to `g` is kept, and it is read again in reportStart and fetchData, so the grid
// must outlive the report.
EvciListesiRaporu::EvciListesiRaporu(const grid::Grid& g, QString listeTarihi, bool kalanlar)
    : rpt::Report(QStringLiteral("Ar_Evci")), g_(g), listeTarihi_(vb::maskedValue(listeTarihi)), kalanlar_(kalanlar)
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 11340;

    rpt::Section& ph = pageHeader();
    ph.height = 2700;
    // The tops are 30, 375, 720 and 1065, so the last line ends at 1395, above the title at 1485.
    // The names Baslik1 to Baslik4 carry the prefix that reportStart hands to
    // ResmiBasliklariDoldur.
    for (int i = 0; i < 4; ++i)
        RaporMetni(ph.label(QStringLiteral("Baslik%1").arg(i + 1), QRectF(45, 30 + 345 * i, 11115, 330)), 11, true,
                   rpt::HAlign::Center);
    // The text set here is only a start value; reportStart replaces it with the title for
    // kalanlar_.
    RaporMetni(ph.label(QStringLiteral("baslik"), QRectF(180, 1485, 10974, 279)), 11, true, rpt::HAlign::Center)
        .text = EvciListesiBasligi(false);
    RaporMetni(ph.label(QStringLiteral("fld_tarih"), QRectF(8835, 1770, 2349, 360)), 10, false, rpt::HAlign::Right);

    rpt::Section& d = detail();
    d.height = 345;
    for (const Kolon& k : kKolonlar) {
        // The heading boxes end at 2205 + 495 = 2700, exactly the header's height, so the first
        // detail row joins them without a gap.
        rpt::TextControl& b = RaporMetni(ph.label(QString::fromUtf8(k.baslikAdi), QRectF(k.sol, 2205, k.gen, 495)), 8,
                                         true, rpt::HAlign::Center, true);
        b.text = QString::fromUtf8(k.baslik);
        b.wordWrap = true;
        RaporMetni(d.label(QString::fromUtf8(k.alanAdi), QRectF(k.aSol, 0, k.aGen, 330)), 8, false,
                   k.kolon == 0 ? rpt::HAlign::Center : rpt::HAlign::Left, true);
    }
    // A long name, address or kinship takes further lines in its grown row.
    rpt::letRowGrow(d, {QStringLiteral("Field6"), QStringLiteral("Field8"), QStringLiteral("AKRABALIKDERECESI")}, 3);
    // The line number is taken as the row is printed, not as it is fetched, so sayac_ follows the
    // printed lines and sira_ the fetched ones. The footer shows the same counter.
    d.onBeforePrint = [this](rpt::Section& s) { s.text(u"Field12")->text = QString::number(++sayac_); };

    rpt::Section& pf = pageFooter();
    pf.height = 2445;
    // The total's caption is wider in our fonts than the layout's box; the
    // count beside it moves right by as much, past the longer caption of
    // the list of those who stay.
    RaporMetni(pf.label(QStringLiteral("Label1"), QRectF(90, 0, 4200, 345)), 10, true);
    // Starts at 4290, where the caption's box ends (90 + 4200); widening the caption means moving
    // this box as well.
    RaporMetni(pf.label(QStringLiteral("Field16"), QRectF(4290, 0, 930, 345)), 10, true);
    RaporMetni(pf.label(QStringLiteral("Sorumluisim"), QRectF(2790, 1005, 4752, 423)), 10, false, rpt::HAlign::Center);
    RaporMetni(pf.label(QStringLiteral("Label2"), QRectF(4425, 1515, 1845, 390)), 10, false, rpt::HAlign::Center).text =
        QStringLiteral("Müdür Yardımcısı");
    // The count is filled in while the footer is formatted because it changes from page to page:
    // sayac_ is not reset between pages, so 30 lines on the first page and 12 on the second give
    // 30 and then 42.
    pf.onFormat = [this](rpt::Section& s) {
        s.text(u"Field16")->text = QString::number(sayac_);
        s.text(u"Sorumluisim")->text = core::oturum().MudurYardimcisi;
    };
}

void EvciListesiRaporu::reportStart()
{
    // Paper and margins are assigned anew at each start, before RaporBosluklariniUygula is called
    // at the end, so a restart does not build on values left by the previous run.
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().topMargin = 750;
    pageSettings().bottomMargin = 750;
    pageSettings().leftMargin = 250;
    pageSettings().rightMargin = 150;
    rpt::RaporAraclariniAyarla(*this);
    attendance::ResmiBasliklariDoldur(*this, QStringLiteral("Baslik"));
    text(u"baslik")->text = EvciListesiBasligi(kalanlar_);
    text(u"Label1")->text = EvciListesiToplamYazisi(kalanlar_);
    // Every run, one restarted from the margin dialog too, begins at the top.
    satirlar_ = EvciListesiSatirlari(g_);
    // sira_ is a zero-based index into satirlar_, whose entries are grid rows counted from 1.
    // Without these two resets a second run would find no rows left and number on from the first.
    sira_ = 0;
    sayac_ = 0;
    rpt::RaporBosluklariniUygula(*this);
}

void EvciListesiRaporu::pageStart() { text(u"fld_tarih")->text = QStringLiteral("Tarih: ") + listeTarihi_; }

void EvciListesiRaporu::fetchData(bool& eof)
{
    // With rows 2 and 5 ticked, the calls deliver row 2, then row 5, then the end; with none
    // ticked the first call ends the data. The row numbers were collected at the start but the
    // texts are read now, so the grid must not be sorted or shortened during the run.
    eof = sira_ >= satirlar_.size();
    if (eof)
        return;
    const int r = satirlar_[sira_++];
    // The entry with column 0 is skipped: its number comes from the detail's onBeforePrint.
    for (const Kolon& k : kKolonlar)
        if (k.kolon != 0)
            text(QString::fromUtf8(k.alanAdi))->text = g_.text(r, k.kolon);
}

void EvciListesiRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void EvciListesiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

void EvciListesiRaporu::keyDown(int vk, int)
{
    // 27 is the virtual key code of Escape, which closes the report.
    if (vk == 27)
        unload();
}

// ---------------------------------------------------------------------------

EvciKapakListesiRaporu::EvciKapakListesiRaporu(QList<KapakSatiri> kapak, Donem donem)
    : rpt::Report(QStringLiteral("Act_EvciKapakListesi")), kapak_(std::move(kapak)), donem_(std::move(donem))
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 10980;

    pageHeader().height = 0;
    pageFooter().height = 0;
    // A sheet is taller than half a page: every class starts its own page.
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("Sinif"));
    // Header and footer of the group have no height and print nothing; the group is there for the
    // page break before each new value of the field Sinif.
    gh.height = 0;
    gh.newPage = rpt::NewPage::Before;
    gf.height = 0;

    rpt::Section& d = detail();
    d.height = 9255;
    for (int i = 0; i < 4; ++i)
        RaporMetni(d.label(QStringLiteral("lblBaslik%1").arg(i + 1), QRectF(855, 135 + 405 * i, 9840, 360)), 12, true,
                   rpt::HAlign::Center);
    RaporMetni(d.label(QStringLiteral("Label1"), QRectF(855, 2145, 9840, 360)), 12, true, rpt::HAlign::Center).text =
        QStringLiteral("HAFTA SONU İZİN LİSTESİDİR");

    // One line of the sheet each: the caption's control, the colon's control, the value's control,
    // the caption text and the top position.
    const struct {
        const char *etiket, *iki, *alan, *yazi;
        double ust, yukseklik;
    } satirlar[] = {
        {"Label13", "Label14", "fldSinif", "SINIF", 3720, 360},
        {"Label2", "Label4", "fldBaslangic", "Başlama Tarihi - Saat", 4125, 360},
        {"Label3", "Label5", "fldBitis", "Bitiş Tarihi - Saat", 4530, 360},
        {"Label6", "Label7", "fldEvciOgrenci", "Toplam Evci Öğrenci", 5205, 360},
        {"Label8", "Label9", "fldKonaklikdaKalanOgrenci", "Konaklıkta Kalan Öğrenci", 5610, 360},
        {"Label10", "Label11", "fldAciklamalar", "Açıklamalar", 6030, 360},
    };
    for (const auto& s : satirlar) {
        rpt::TextControl& etiket =
            RaporMetni(d.label(QString::fromUtf8(s.etiket), QRectF(1125, s.ust, 3495, 360)), 12, true);
        etiket.text = QString::fromUtf8(s.yazi);
        RaporMetni(d.label(QString::fromUtf8(s.iki), QRectF(4665, s.ust, 105, 360)), 12, true).text =
            QStringLiteral(":");
        // Compared through QByteArray because == on two char pointers would compare addresses, not
        // text. The underscore is needed, since `not` is an operator word in C++. The notes box
        // runs from 6015 to 7080, clear of the signature at 8220, and is the only one that wraps.
        const bool not_ = QByteArray(s.alan) == "fldAciklamalar";
        rpt::TextControl& a =
            RaporMetni(d.label(QString::fromUtf8(s.alan), QRectF(4800, not_ ? 6015 : s.ust, 5265, not_ ? 1065 : 360)),
                       12, false);
        a.wordWrap = not_;
        // The notes' taller box starts its first line on the caption's line.
        rpt::shareBaseline(a, etiket);
    }
    RaporMetni(d.label(QStringLiteral("fldMudurYardimcisi"), QRectF(3390, 8220, 5175, 423)), 12, false,
               rpt::HAlign::Center);
    // Widened about its middle: the title needs a little more than 1845
    // twips in our fonts.
    RaporMetni(d.label(QStringLiteral("Label12"), QRectF(4928, 8730, 1950, 390)), 12, false, rpt::HAlign::Center)
        .text = QStringLiteral("Müdür Yardımcısı");
}

// Declares the field that the group is built on and that fetchData sets; the name must match the
// one given to addGroup.
void EvciKapakListesiRaporu::dataInitialize() { fields().add(QStringLiteral("Sinif")); }

void EvciKapakListesiRaporu::reportStart()
{
    attendance::ResmiBasliklariDoldur(*this, QStringLiteral("lblBaslik"));
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().leftMargin = 400;
    pageSettings().rightMargin = 200;
    pageSettings().topMargin = 300;
    pageSettings().bottomMargin = 300;
    rpt::RaporAraclariniAyarla(*this);
    rpt::RaporBosluklariniUygula(*this);
    // Back to the first cover row, so that a restarted run prints all sheets again.
    satir_ = 0;
}

void EvciKapakListesiRaporu::fetchData(bool& eof)
{
    eof = satir_ >= kapak_.size();
    if (eof)
        return;
    // The index moves on before the group key is built from it, so keys count from 1: runs 9A,
    // 10B, 9A get keys beginning 1, 2 and 3, and the second 9A still differs from the first. The
    // sheet itself shows the plain class name.
    const KapakSatiri& k = kapak_[satir_++];
    // Each row is its own group, so two runs of one class get two sheets.
    fields().setValue(QStringLiteral("Sinif"), QString::number(satir_) + u'\x1f' + k.sinif);
    text(u"fldSinif")->text = k.sinif;
    // Joins date and time with a space; when either part is empty, trimmed() drops the leftover
    // space, and two empty parts give an empty text.
    const auto zaman = [](const QString& tarih, const QString& saat) {
        return (vb::maskedValue(tarih) + u' ' + vb::maskedValue(saat)).trimmed();
    };
    text(u"fldBaslangic")->text = zaman(donem_.baslamaTarihi, donem_.baslamaSaati);
    text(u"fldBitis")->text = zaman(donem_.bitisTarihi, donem_.bitisSaati);
    text(u"fldEvciOgrenci")->text = KapakSayisi(k.evci);
    text(u"fldKonaklikdaKalanOgrenci")->text = KapakSayisi(k.kalan);
    text(u"fldAciklamalar")->text = donem_.aciklama;
    text(u"fldMudurYardimcisi")->text = core::oturum().MudurYardimcisi;
}

void EvciKapakListesiRaporu::reportEnd()
{
    attendance::KapatAraciniKur(*this);
}

void EvciKapakListesiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

}  // namespace leave
