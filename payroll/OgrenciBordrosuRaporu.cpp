/*
 * Lays out the student payroll and prints it from the ticked grid rows. The constructor creates
 * the sections and named controls; reportStart then takes a snapshot of the rows and fills the
 * fixed texts, and fetchData hands over one row per call until the list ends. The page text of a
 * row drives the grouping: when it changes, toplamlariYaz puts the finished group's sums in the
 * footer. Controls are found again by name, so a name changed in the constructor must also change
 * where text() asks for it.
 */
#include "payroll/OgrenciBordrosuRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "core/Para.h"
#include "payroll/OgrenciBordrosu.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "settings/SabitBilgiler.h"

namespace payroll {

using attendance::RaporMetni;

namespace {

// One name serves the group's binding, the hidden header control and the run-time field that
// fetchData sets; all three have to agree.
const QString kGrupAlani = QStringLiteral("fldsay");

// A ruled cell: which of its edges it draws.
rpt::TextControl& Kenarli(rpt::TextControl& t, bool ust, bool sol, bool sag, bool alt)
{
    t.borders.top = ust;
    t.borders.left = sol;
    t.borders.right = sag;
    t.borders.bottom = alt;
    return t;
}

// The four numbers go unchanged into a QRectF as left, top, width and height; the four flags are
// the edges in the order Kenarli takes them: top, left, right, bottom.
struct Baslik {
    const char* ad;
    double sol, ust, gen, yuk;
    const char* metin;
    bool u, l, r, b;
};
// Each heading leaves its right edge to the left edge of its neighbour, and only the last one
// draws both, so no line is drawn twice. Label2 and Label4 share the name column: 285 + 255 gives
// the 540 of the other headings, and neither draws a line between them.
const Baslik kBasliklar[] = {
    {"Label1", 15, 0, 525, 540, "S.N.", true, true, false, true},
    // The line between "NO" and the name runs where the rows draw it: on
    // the name column's left side.
    {"Label8", 555, 0, 945, 540, "NO", true, true, false, true},
    {"Label2", 1515, 0, 2490, 285, "ADI VE SOYADI", true, true, false, false},
    {"Label4", 1515, 285, 2490, 255, "NAKLİ YEKÜN", false, true, false, true},
    {"Label3", 3990, 0, 1695, 540, "BRÜT", true, true, false, true},
    {"Label5", 5685, 0, 1620, 540, "DAMGA", true, true, false, true},
    {"Label6", 7290, 0, 1695, 540, "ELE GEÇEN", true, true, false, true},
    {"Label7", 9000, 0, 2074, 540, "İMZA", true, true, true, true},
};

// Has no top or height, because a row's cells start at 0 and take the height of the detail
// section.
struct Alan {
    const char* ad;
    double sol, gen;
    double pt;
    rpt::HAlign hiza;
    bool sag;
};
// The left positions and widths follow the headings above, so a column moved in one table has to
// move in the other. Only the signature cell closes the row on the right.
const Alan kSatirAlanlari[] = {
    {"txtSira", 15, 525, 10, rpt::HAlign::Center, false},
    {"txtNumara", 555, 945, 9.5, rpt::HAlign::Center, false},
    {"txtAdi_Soyadi", 1515, 2490, 9.5, rpt::HAlign::Left, false},
    {"txtBrut", 3990, 1695, 9.5, rpt::HAlign::Right, false},
    {"txtDamga", 5684, 1620, 9.5, rpt::HAlign::Right, false},
    {"txtElegecen", 7290, 1695, 9.5, rpt::HAlign::Right, false},
    {"txtImza", 9000, 2074, 9.5, rpt::HAlign::Left, true},
};

}  // namespace

// The grid is kept by reference and read again at each reportStart, so it must outlive the report;
// the screen's texts are held as the report's own copy. The two kinds share one layout and differ
// in name, title line, some section heights and whether the report footer may grow.
OgrenciBordrosuRaporu::OgrenciBordrosuRaporu(const grid::Grid& g, BordroEkrani ekran, Tur tur)
    : rpt::Report(tur == Tur::Yardim ? QStringLiteral("Act_Ogr_Bordrosu") : QStringLiteral("arogrencibordrosu")),
      g_(g), ekran_(std::move(ekran))
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 11197;
    const bool sinif = tur == Tur::Sinif;

    rpt::Section& ph = pageHeader();
    ph.height = 2010;
    // The four lines get their text in reportStart, which passes the same name prefix "Baslik" to
    // ResmiBasliklariDoldur.
    const double baslikUstleri[] = {0, 360, 705, 1065};
    for (int i = 1; i <= 4; ++i)
        RaporMetni(ph.label(QStringLiteral("Baslik%1").arg(i), QRectF(0, baslikUstleri[i - 1], 11025, 345)), 12, true,
                   rpt::HAlign::Center);
    RaporMetni(ph.label(QStringLiteral("Label9"), QRectF(28, 1375, 11023, 312)), 12, false, rpt::HAlign::Center).text =
        sinif ? QStringLiteral("SINIF BAZINDA ÖĞRENCİ BORDROSU") : QStringLiteral("ÖĞRENCİ BORDROSU");
    RaporMetni(ph.label(QStringLiteral("Label10"), QRectF(0, 1677, 539, 312)), 10, true, rpt::HAlign::Center).text =
        QStringLiteral("AYI :");
    // A blank's room after the centred "AYI :".
    RaporMetni(ph.field(QStringLiteral("TXT_brdayi"), QRectF(600, 1677, 2093, 312)), 10, false);
    RaporMetni(ph.label(QStringLiteral("Label11"), QRectF(10035, 1710, 588, 276)), 10, false, rpt::HAlign::Right).text =
        QStringLiteral("Sayfa");
    RaporMetni(ph.field(QStringLiteral("Field87"), QRectF(10650, 1710, 405, 276)), 10, false, rpt::HAlign::Right)
        .pageNumber = true;

    // The screen's page of 26 ticked rows is a page group of its own.
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), kGrupAlani);
    // The headings' bottom line is the first row's top line; the rows'
    // cells are as tall as the row, so the column lines run unbroken.
    gh.height = 540;
    gh.newPage = rpt::NewPage::Before;
    for (const Baslik& b : kBasliklar) {
        rpt::TextControl& t = RaporMetni(gh.label(QString::fromLatin1(b.ad), QRectF(b.sol, b.ust, b.gen, b.yuk)), 10,
                                         true, rpt::HAlign::Center);
        t.text = QString::fromUtf8(b.metin);
        Kenarli(t, b.u, b.l, b.r, b.b);
    }
    rpt::TextControl& grup = RaporMetni(gh.field(kGrupAlani, QRectF(750, 45, 765, 255)), 10, false);
    grup.dataField = kGrupAlani;
    grup.visible = false;

    rpt::Section& d = detail();
    // Set before the loop, because the cells below take their height from it.
    d.height = sinif ? 390 : 375;
    // No cell draws a top edge: the bottom line of the row or heading above serves as one.
    for (const Alan& a : kSatirAlanlari)
        Kenarli(RaporMetni(d.field(QString::fromLatin1(a.ad), QRectF(a.sol, 0, a.gen, d.height)), a.pt, false, a.hiza), false,
                true, a.sag, true);
    // A long name takes a second line in its grown row, at the row's size.
    rpt::letRowGrow(d, {QStringLiteral("txtAdi_Soyadi")});

    gf.height = sinif ? 675 : 780;
    // Each box starts where the one before ends (3969 + 1700 = 5669, 5669 + 1616 = 7285), which
    // keeps the sums under their columns. The index i ties position, width and both name lists
    // together; the page total stands at 3, the running total below it at 333.
    const double sollar[] = {0, 3969, 5669, 7285}, genler[] = {3969, 1700, 1616, 1701};
    const char* sayfaAdlari[] = {"tpl_toplam", "tpl_brut", "tpl_damga", "tpl_elegecen"};
    const char* genelAdlari[] = {"g_toplam", "g_brut", "g_damga", "g_elegecen"};
    for (int i = 0; i < 4; ++i) {
        RaporMetni(gf.field(QString::fromLatin1(sayfaAdlari[i]), QRectF(sollar[i], 3, genler[i], 350)), 9.5, false,
                   rpt::HAlign::Right);
        RaporMetni(gf.field(QString::fromLatin1(genelAdlari[i]), QRectF(sollar[i], 333, genler[i], 350)), 9.5, false,
                   rpt::HAlign::Right);
    }

    pageFooter().height = 135;

    rpt::Section& rf = reportFooter();
    rf.height = sinif ? 2280 : 2520;
    rf.canGrow = !sinif;
    // The sentences contain names and a month of unknown length, so their fields wrap and may
    // grow.
    auto cumle = [&rf](const char* ad, QRectF r) {
        rpt::TextControl& t = RaporMetni(rf.field(QString::fromLatin1(ad), r), 9.5, false);
        t.wordWrap = true;
        t.canGrow = true;
    };
    cumle("txt_aciklama", QRectF(0, 214, 11197, 567));
    cumle("txt_aciklama1", QRectF(0, 781, 11197, 340));
    cumle("txt_aciklama2", QRectF(1980, 1125, 7230, 285));
    // Each caption ends where the name under it begins: 1636 + 312 = 1948, and 1608 + 312 = 1920
    // for the third block.
    RaporMetni(rf.label(QStringLiteral("lbl_mudur"), QRectF(919, 1636, 2693, 312)), 10, true, rpt::HAlign::Center);
    RaporMetni(rf.label(QStringLiteral("lbl_mutemet"), QRectF(4264, 1636, 3288, 312)), 10, true, rpt::HAlign::Center);
    RaporMetni(rf.label(QStringLiteral("lbl_tahakkuk"), QRectF(8034, 1608, 2693, 312)), 10, true, rpt::HAlign::Center);
    RaporMetni(rf.field(QStringLiteral("txtMudur_Adi"), QRectF(919, 1948, 2693, 312)), 9.5, false, rpt::HAlign::Center);
    RaporMetni(rf.field(QStringLiteral("txt_mutemet"), QRectF(4264, 1948, 3288, 283)), 9.5, false, rpt::HAlign::Center);
    RaporMetni(rf.field(QStringLiteral("txt_tahakkuk"), QRectF(8034, 1920, 2693, 311)), 9.5, false,
               rpt::HAlign::Center);
}

// Defined here and not in the header, where BasilanSatir is only declared: destroying the list of
// rows needs the complete type.
OgrenciBordrosuRaporu::~OgrenciBordrosuRaporu() = default;

void OgrenciBordrosuRaporu::dataInitialize() { fields().add(kGrupAlani); }

void OgrenciBordrosuRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    // The layout's own margins are set before RaporBosluklariniUygula; set after it, they would
    // replace any margins it applies.
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().topMargin = 400;
    pageSettings().bottomMargin = 300;
    pageSettings().leftMargin = 0;
    pageSettings().rightMargin = 300;
    rpt::RaporBosluklariniUygula(*this);

    // Every run, one restarted from the margin dialog too, starts afresh.
    satirlar_ = BasilanSatirlar(g_);
    // Index of the next row to hand over. Left at the end of the list from an earlier run, it
    // would make fetchData report the end at its first call.
    sira_ = 0;
    sayfaAnahtari_.clear();
    const settings::KurumBilgileri k = settings::AyarServisi::kurumBilgileri();
    okulAdi_ = k.kurumIsmi;

    text(u"lbl_mudur")->text = QStringLiteral("Okul Müdürü");
    text(u"lbl_mutemet")->text = ekran_.mutemetBasligi;
    text(u"lbl_tahakkuk")->text = ekran_.tahakkukBasligi;
    text(u"txtMudur_Adi")->text = k.mudur;
    text(u"txt_mutemet")->text = ekran_.mutemet;
    text(u"txt_tahakkuk")->text = ekran_.tahakkuk;
    text(u"TXT_brdayi")->text = ekran_.ay;
    attendance::ResmiBasliklariDoldur(*this, QStringLiteral("Baslik"));

    // The last row carries the payroll total, so the closing sentence can be written before any
    // row is fetched. With no ticked row there is no last element to read and the net is 0.
    const BasilanSatir* son = satirlar_.isEmpty() ? nullptr : &satirlar_.last();
    const double net = son ? son->genelToplam.net : 0;
    text(u"txt_aciklama")->text = BordroCumlesi(okulAdi_, ekran_.ay, net);
    text(u"txt_aciklama1")->text = MutemetCumlesi(ekran_.mutemet, ekran_.listeTarihi);
    text(u"txt_aciklama2")->text = OnayCumlesi(ekran_.listeTarihi);
}

// Nothing is added up here: the last row of a group already holds the group's sums and the running
// ones. If the nets of two pages are 2600 and 1300, the second footer shows 1300 and 3900. A null
// row writes zeros.
void OgrenciBordrosuRaporu::toplamlariYaz(const BasilanSatir* son)
{
    const Toplamlar sayfa = son ? son->sayfaToplami : Toplamlar{};
    const Toplamlar genel = son ? son->genelToplam : Toplamlar{};
    text(u"tpl_toplam")->text = QStringLiteral("SAYFA TOPLAMI");
    text(u"tpl_brut")->text = core::ParaMetni(sayfa.brut);
    text(u"tpl_damga")->text = core::ParaMetni(sayfa.damga);
    text(u"tpl_elegecen")->text = core::ParaMetni(sayfa.net);
    text(u"g_toplam")->text = QStringLiteral("TOPLAM");
    text(u"g_brut")->text = core::ParaMetni(genel.brut);
    text(u"g_damga")->text = core::ParaMetni(genel.damga);
    text(u"g_elegecen")->text = core::ParaMetni(genel.net);
}

void OgrenciBordrosuRaporu::fetchData(bool& eof)
{
    // The row handed over by the previous call, null on the first. It has to be taken before sira_
    // moves on below.
    const BasilanSatir* onceki = sira_ > 0 ? &satirlar_[sira_ - 1] : nullptr;
    eof = sira_ >= satirlar_.size();
    if (eof) {
        // The last group has no following row to reveal its end, so its sums are written when the
        // list runs out.
        toplamlariYaz(onceki);
        return;
    }
    const BasilanSatir& s = satirlar_[sira_++];
    // The footer of the page group that ends here prints after this fetch:
    // it shows that group's sums.
    if (s.sayfa != sayfaAnahtari_ || s.sira == 1) {
        // With 30 ticked rows on two pages, the 27th fetch writes the sums of row 26 and the 31st
        // call, at the end, those of row 30. The first fetch writes zeros, which are replaced
        // before the first group ends.
        toplamlariYaz(onceki);
        sayfaAnahtari_ = s.sayfa;
    }
    // Set on each fetched row, also when the page stays the same, since the group breaks on this
    // value.
    fields().setValue(kGrupAlani, sayfaAnahtari_);
    text(u"txtSira")->text = QString::number(s.sira);
    text(u"txtNumara")->text = s.no;
    text(u"txtAdi_Soyadi")->text = s.adSoyad;
    text(u"txtBrut")->text = s.brut;
    text(u"txtDamga")->text = s.damga;
    text(u"txtElegecen")->text = s.net;
    // The box stays blank for a signature by hand.
    text(u"txtImza")->text.clear();
}

void OgrenciBordrosuRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void OgrenciBordrosuRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

}  // namespace payroll
