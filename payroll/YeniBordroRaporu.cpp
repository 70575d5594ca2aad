#include "payroll/YeniBordroRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Degerler.h"
#include "core/Oturum.h"
#include "core/Para.h"
#include "documents/BelgeListesi.h"
#include "payroll/YeniBordro.h"
#include "platform/grid/Grid.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/PageCheck.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/report/TextMeasurer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace payroll {

using attendance::RaporMetni;

namespace {

struct Kutu {
    const char* ad;
    double sol, ust, gen, yuk;
    const char* metin;
    double pt;
    bool kalin;
    const char* kenar;  // edges drawn: "T", "L", "R", "B"
};

// The heading cells: a closed row over the detail lines.
const Kutu kBasliklar[] = {
    {"Label1", 0, 0, 425, 850, "S.N.", 9, true, "TLB"},
    {"Label11", 420, 0, 3400, 285, "Öğrencinin", 9, false, "TL"},
    {"Label2", 425, 283, 2410, 567, "Adı Soyadı", 9, true, "TLB"},
    {"Label12", 2835, 283, 990, 567, "Sınıfı", 9, true, "TLB"},
    {"Label13", 3825, 0, 5940, 283, "Yapılacak Ödeme Çeşidi ", 9, false, "TL"},
    {"Label3", 3825, 283, 990, 567, "Harçlık", 9, true, "TLB"},
    {"Label14", 4815, 285, 990, 570, "Öğrenim Harcı", 9, true, "TLB"},
    {"Label15", 5805, 285, 990, 570, "Burs", 9, true, "TLB"},
    {"Label16", 6795, 285, 990, 570, "Beslenme Gideri", 9, true, "TLB"},
    {"Label17", 7785, 285, 990, 570, "Kitap Kırtasiye Gideri", 8.5, true, "TLB"},
    {"Label18", 8775, 285, 990, 570, "Diğer", 9, true, "TLB"},
    {"Label19", 9765, 0, 855, 855, "Tahakkuk Toplamı", 8.5, false, "TLB"},
    {"Label21", 10620, 0, 2400, 285, "Kesintiler", 9, true, "TL"},
    {"Label22", 10620, 285, 855, 570, "Damga Vergisi", 9, true, "TLB"},
    // "Kesintiler" needs a little more than 855 twips in our fonts; the
    // other deductions' column beside it gives the room.
    {"Label23", 11475, 285, 660, 570, "Diğer", 9, true, "TLB"},
    {"Label24", 12135, 285, 900, 570, "Kesintiler Toplamı", 9, true, "TLB"},
    {"Label26", 13035, 0, 992, 850, "Ödenecek Tutar", 9, true, "TLB"},
    {"Label27", 14027, 0, 709, 850, "İmza", 9, true, "TLRB"},  // as wide as its column
};

// The detail fields: name, left, width, grid column (0: none), alignment.
struct SatirAlani {
    const char* ad;
    double sol, gen;
    int kolon;
    rpt::HAlign hiza;
};
const SatirAlani kSatirAlanlari[] = {
    {"txtSira", 0, 425, 0, rpt::HAlign::Center},
    {"txtadisoyadi", 425, 2410, kYAdiSoyadi, rpt::HAlign::Left},
    {"txtsinifi", 2835, 990, kYSinif, rpt::HAlign::Center},
    {"txtharclik", 3825, 990, kYHarclik, rpt::HAlign::Right},
    {"txtogrenimharci", 4815, 990, kYOgrenimHarci, rpt::HAlign::Right},
    {"txtburs", 5805, 990, kYBurs, rpt::HAlign::Right},
    {"txtbeslenmegideri", 6795, 990, kYBeslenme, rpt::HAlign::Right},
    {"txtkitapkirtasiye", 7785, 990, kYKitapKirtasiye, rpt::HAlign::Right},
    {"txtdiger", 8775, 990, kYDiger, rpt::HAlign::Right},
    {"txttahakkuk", 9765, 855, kYTahakkuk, rpt::HAlign::Right},
    {"txtdamga", 10620, 855, kYDamga, rpt::HAlign::Right},
    {"txtdiger2", 11475, 660, kYDigerKesinti, rpt::HAlign::Right},
    {"txtkesintiler", 12135, 900, kYKesintiler, rpt::HAlign::Right},
    {"txtodenecek", 13035, 992, kYOdenecek, rpt::HAlign::Right},
};

rpt::TextControl& Kenar(rpt::TextControl& t, const char* kenar)
{
    const QString k = QString::fromLatin1(kenar);
    t.borders.top = k.contains(u'T');
    t.borders.left = k.contains(u'L');
    t.borders.right = k.contains(u'R');
    t.borders.bottom = k.contains(u'B');
    return t;
}

// The table's column edges as designed, left to right: the heading cells,
// the row cells and the totals line start and end on them. Columns 3 to 13
// hold money; column 1 the name.
constexpr double kKenarlar[] = {0,    425,  2835,  3825,  4815,  5805,  6795,  7785,
                                8775, 9765, 10620, 11475, 12135, 13035, 14027, 14736};
constexpr int kKolonSayisi = int(std::size(kKenarlar)) - 1;
constexpr int kAdKolonu = 1, kIlkParaKolonu = 3, kSonParaKolonu = 13;
constexpr double kToplamPuntosu = 7;
// What a ruled cell keeps from its borders, and a hair more.
constexpr double kHucreKenari = 2 * 30 + 4;
// Half a rule and a hair: what a table's outer line keeps from the strip.
constexpr double kCizgiPayi = 10;
// A name column narrower than this, or than its longest name, is not given away.
constexpr double kEnDarAdKolonu = 1200;
constexpr double kKenarYakinligi = 20;  // an edge this near a column edge lies on it

// A designed x on the table as widened: on a column edge it moves with the
// edge; inside a column it keeps its distance from the column's left edge.
double YeniX(double x, const double (&yeni)[kKolonSayisi + 1])
{
    for (int i = 0; i <= kKolonSayisi; ++i)
        if (std::abs(x - kKenarlar[i]) <= kKenarYakinligi) return yeni[i] + (x - kKenarlar[i]);
    for (int i = kKolonSayisi - 1; i >= 0; --i)
        if (x > kKenarlar[i]) return yeni[i] + (x - kKenarlar[i]);
    return x;
}

// The totals line's field under table column `kolon` (3 to 13).
QString ToplamAdi(int kolon) { return QStringLiteral("FLD_%1").arg(kolon - kIlkParaKolonu + 1); }

// A money cell as printed: empty stays empty.
QString Para(const QString& deger)
{
    return deger.trimmed().isEmpty() ? QString() : core::ParaMetni(core::N_TVAL(deger));
}

}  // namespace

YeniBordroRaporu::YeniBordroRaporu(const grid::Grid& g, const grid::Grid& toplam, YeniBordroEkrani ekran)
    : rpt::Report(QStringLiteral("arogrencibordrosu2")), g_(g), toplam_(toplam), ekran_(std::move(ekran))
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Landscape;
    printer().printQuality = -2;
    printWidth = 14740;

    rpt::Section& ph = pageHeader();
    ph.height = 1590;
    RaporMetni(ph.label(QStringLiteral("Label9"), QRectF(0, 142, 14598, 283)), 12, true, rpt::HAlign::Center).text =
        QStringLiteral("ÖĞRENCİ GİDERLERİ BORDROSU");
    RaporMetni(ph.label(QStringLiteral("Label20"), QRectF(142, 709, 1134, 283)), 8.5, false, rpt::HAlign::Center).text =
        QStringLiteral("Okulun Adı :");
    RaporMetni(ph.label(QStringLiteral("Baslik1"), QRectF(1276, 709, 7599, 272)), 8.5, true);
    // The larger values stand on their captions' lines.
    rpt::TextControl& ay = RaporMetni(ph.label(QStringLiteral("Label10"), QRectF(11055, 992, 1417, 284)), 8.5, true);
    ay.text = QStringLiteral("Ait Olduğu Ayı :");
    rpt::shareBaseline(RaporMetni(ph.field(QStringLiteral("TXT_brdayi"), QRectF(12472, 992, 2126, 284)), 10, false), ay);
    rpt::TextControl& yil = RaporMetni(ph.label(QStringLiteral("Label25"), QRectF(11055, 1276, 1417, 283)), 8.5, true);
    yil.text = QStringLiteral("Bütçe Yılı          :");
    rpt::shareBaseline(RaporMetni(ph.field(QStringLiteral("Field1"), QRectF(12472, 1276, 2126, 283)), 10, false), yil);

    // A keyless group: its headings print before the first line, and again
    // at the top of every page the table runs on to, so that no page shows
    // columns of amounts without their headings.
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"));
    gh.height = 870;
    gh.repeat = true;
    for (const Kutu& k : kBasliklar) {
        rpt::TextControl& t = Kenar(
            RaporMetni(gh.label(QString::fromLatin1(k.ad), QRectF(k.sol, k.ust, k.gen, k.yuk)), k.pt, k.kalin,
                       rpt::HAlign::Center),
            k.kenar);
        t.text = QString::fromUtf8(k.metin);
        t.wordWrap = true;
    }
    // Designed below the band's lower edge, this cell never prints.
    rpt::TextControl& alti = Kenar(
        RaporMetni(gh.label(QStringLiteral("Label28"), QRectF(8787, 992, 993, 567)), 9, true, rpt::HAlign::Center),
        "TLRB");
    alti.text = QStringLiteral("Diğer");
    alti.visible = false;
    gf.height = 0;

    rpt::Section& d = detail();
    d.height = 570;
    for (const SatirAlani& a : kSatirAlanlari)
        Kenar(RaporMetni(d.field(QString::fromLatin1(a.ad), QRectF(a.sol, 0, a.gen, 567)), 8.5, false, a.hiza), "LB");
    Kenar(RaporMetni(d.field(QStringLiteral("Field15"), QRectF(14027, 0, 709, 567)), 8.5, false, rpt::HAlign::Right),
          "LRB");
    // A row holds two lines: a long name takes the second.
    text(u"txtadisoyadi")->wordWrap = true;
    pageFooter().height = 0;

    rpt::Section& rf = reportFooter();
    rf.height = 2805;
    rpt::TextControl& toplamBasligi = Kenar(
        RaporMetni(rf.field(QStringLiteral("Field32"), QRectF(2835, 0, 990, 285)), 8.5, false, rpt::HAlign::Center),
        "LB");
    toplamBasligi.text = QStringLiteral("TOPLAM");
    // The amounts, smaller than "TOPLAM", stand on its line: each is set
    // down in its ruled cell, which draws the lines of the row.
    for (int k = kIlkParaKolonu; k <= kSonParaKolonu; ++k) {
        const SatirAlani& a = kSatirAlanlari[k];
        const QRectF hucre(a.sol, 0, a.gen, 285);
        Kenar(RaporMetni(rf.label(ToplamAdi(k) + QStringLiteral("Cizgi"), hucre), kToplamPuntosu, false),
              k == kSonParaKolonu ? "LRB" : "LB");
        rpt::shareBaseline(RaporMetni(rf.field(ToplamAdi(k), hucre), kToplamPuntosu, false, rpt::HAlign::Right),
                           toplamBasligi);
    }
    for (rpt::Section* s : {&gh, &d})
        for (int i = 0; i < s->count(); ++i) tablo_.push_back({s->at(i), s->at(i)->rect});
    // The totals line (its amounts set down a little on the line of "TOPLAM").
    for (int i = 0; i < rf.count(); ++i)
        if (rf.at(i)->top() < 285) tablo_.push_back({rf.at(i), rf.at(i)->rect});
    // The accrual sentence names the school and the total: with a long name
    // and a large total it goes on to a second line.
    RaporMetni(rf.field(QStringLiteral("txtaciklama"), QRectF(0, 330, 14740, 460)), 10, false).wordWrap = true;
    RaporMetni(rf.field(QStringLiteral("txtaciklama1"), QRectF(0, 790, 14740, 283)), 10, false);
    struct Etiket {
        const char* ad;
        double sol, ust, gen, yuk;
        const char* metin;
        bool kalin;
        rpt::HAlign hiza;
    } etiketler[] = {
        {"Label29", 4677, 1134, 1701, 283, "Düzenleyen", false, rpt::HAlign::Center},
        {"Label30", 4677, 1417, 1701, 284, "(Mutemet)", true, rpt::HAlign::Center},
        {"Label34", 8646, 1417, 1700, 284, "Birim Amiri", true, rpt::HAlign::Center},
        {"Label31", 2976, 1843, 1134, 283, "Adı Soyadı :", false, rpt::HAlign::Left},
        {"Label32", 2976, 2126, 1134, 283, "Unvanı       :", false, rpt::HAlign::Left},
        {"Label33", 2976, 2409, 1134, 284, "İmzası        :", false, rpt::HAlign::Left},
    };
    for (const Etiket& e : etiketler)
        RaporMetni(rf.label(QString::fromLatin1(e.ad), QRectF(e.sol, e.ust, e.gen, e.yuk)), 9, e.kalin, e.hiza).text =
            QString::fromUtf8(e.metin);
    RaporMetni(rf.label(QStringLiteral("Label35"), QRectF(12614, 1417, 1984, 284)), 10, false).text =
        QStringLiteral("___ / ___ / ________");
    const std::pair<const char*, QRectF> imzalar[] = {
        {"txtmutemetadi", QRectF(4110, 1843, 2977, 283)}, {"txtmutemetunvani", QRectF(4110, 2126, 2977, 283)},
        {"Field18", QRectF(4110, 2409, 2977, 284)},       {"txtbirim", QRectF(8079, 1843, 2976, 283)},
        {"txtbirimunvan", QRectF(8079, 2126, 2976, 283)}, {"Field21", QRectF(8079, 2409, 2976, 284)},
    };
    // Both signers' values stand on the lines of the captions on the left.
    const char* const imzaBasliklari[] = {"Label31", "Label32", "Label33"};
    int sira = 0;
    for (const auto& [ad, r] : imzalar)
        rpt::shareBaseline(RaporMetni(rf.field(QString::fromLatin1(ad), r), 10, false),
                           *rf.text(QString::fromLatin1(imzaBasliklari[sira++ % 3])));
    text(u"Field18")->text = QString(18, u'.');
    text(u"Field21")->text = QString(18, u'.');
    rpt::TextControl& gizli = RaporMetni(rf.field(QStringLiteral("txttoplam"), QRectF(0, 1417, 992, 284)), 10, false);
    gizli.visible = false;
}

YeniBordroRaporu::~YeniBordroRaporu() = default;

void YeniBordroRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    satir_ = 0;
    adet_ = 0;
    tahakkuk_ = {};
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Landscape;
    printer().printQuality = -2;
    pageSettings().topMargin = 500;
    pageSettings().bottomMargin = 500;
    pageSettings().leftMargin = 0;
    pageSettings().rightMargin = 320;
    rpt::RaporBosluklariniUygula(*this);

    const core::Oturum& o = core::oturum();
    text(u"Baslik1")->text = o.OkulIsmi;
    text(u"Field1")->text = o.OgretimYili;
    text(u"TXT_brdayi")->text = ekran_.ay;
    text(u"txtmutemetadi")->text = ekran_.mutemet;
    text(u"txtmutemetunvani")->text = ekran_.mutemetUnvani;
    text(u"txtbirim")->text = ekran_.birim;
    text(u"txtbirimunvan")->text = ekran_.birimUnvani;
    // The totals line: an empty cell where a column's total is 0.
    for (int i = 1; i <= 11; ++i) {
        const double t = toplam_.maxRows() >= 1 ? core::N_TVAL(toplam_.value(1, i + 3)) : 0;
        text(ToplamAdi(i + kIlkParaKolonu - 1))->text = t == 0 ? QString() : core::ParaMetni(t);
    }
    text(u"txtSira")->text.clear();
    text(u"txttoplam")->text.clear();
    KolonlariAc();
}

// Every text of the table prints whole at the layout's size: a column whose
// widest text (its total at the totals line's size, its widest amount, the
// last line's number) needs more room than it has is widened by what it
// lacks. The room comes from the page beside the table first, then from the
// name column as far as its longest name allows; the totals never shrink.
void YeniBordroRaporu::KolonlariAc()
{
    for (auto& [c, r] : tablo_) c->rect = r;
    double gen[kKolonSayisi];
    for (int i = 0; i < kKolonSayisi; ++i) gen[i] = kKenarlar[i + 1] - kKenarlar[i];
    auto olcu = [](const rpt::FontSpec& f, const QString& t) {
        return t.isEmpty() ? 0.0 : rpt::TextMeasurer::width(f, t) + kHucreKenari;
    };
    // The longest text of each column by its letters: amounts of one
    // length have as many digits and separators, and so one width.
    QString enUzun[kKolonSayisi];
    auto aday = [&](int kolon, const QString& t) {
        if (t.size() > enUzun[kolon].size()) enUzun[kolon] = t;
    };
    int adet = 0;
    double enUzunAd = kEnDarAdKolonu;
    const rpt::FontSpec adYazisi = text(u"txtadisoyadi")->font;
    for (int sayac = 0, r; (r = documents::SonrakiIsaretliSatir(g_, sayac)) != 0;) {
        ++adet;
        enUzunAd = std::max(enUzunAd, olcu(adYazisi, g_.text(r, kYAdiSoyadi)));
        for (int k = kIlkParaKolonu; k <= kSonParaKolonu; ++k) aday(k, Para(g_.value(r, kSatirAlanlari[k].kolon)));
    }
    double gereken[kKolonSayisi] = {};
    gereken[0] = olcu(text(u"txtSira")->font, QString::number(adet));
    for (int k = kIlkParaKolonu; k <= kSonParaKolonu; ++k)
        gereken[k] = std::max(olcu(text(QString::fromLatin1(kSatirAlanlari[k].ad))->font, enUzun[k]),
                              olcu(text(ToplamAdi(k))->font, text(ToplamAdi(k))->text));
    double eksik = 0;
    double eksikler[kKolonSayisi] = {};
    for (int k = 0; k < kKolonSayisi; ++k) {
        eksikler[k] = std::max(0.0, gereken[k] - gen[k]);
        eksik += eksikler[k];
    }
    if (eksik <= 0) return;
    // The page holds the table between its margins, and off the strip at
    // the paper's edges where printers do not print.
    const rpt::PageSettings& ps = pageSettings();
    const double sayfa = std::min(ps.paperWidth() - ps.leftMargin - ps.rightMargin,
                                  ps.paperWidth() - 2 * (rpt::kUnprintableTw + kCizgiPayi));
    const double sayfadan = std::clamp(sayfa - kKenarlar[kKolonSayisi], 0.0, eksik);
    const double addan = std::clamp(gen[kAdKolonu] - enUzunAd, 0.0, eksik - sayfadan);
    gen[kAdKolonu] -= addan;
    for (int k = 0; k < kKolonSayisi; ++k) gen[k] += eksikler[k] * (sayfadan + addan) / eksik;
    double yeni[kKolonSayisi + 1];
    yeni[0] = kKenarlar[0];
    for (int i = 0; i < kKolonSayisi; ++i) yeni[i + 1] = yeni[i] + gen[i];
    for (auto& [c, r] : tablo_) {
        const double sol = YeniX(r.left(), yeni), sag = YeniX(r.right(), yeni);
        c->rect = QRectF(sol, r.top(), sag - sol, r.height());
    }
}

void YeniBordroRaporu::fetchData(bool& eof)
{
    const int r = documents::SonrakiIsaretliSatir(g_, satir_);
    eof = r == 0;
    if (eof) {
        text(u"txtaciklama")->text = TahakkukCumlesi(core::oturum().OkulIsmi, ekran_.ay, adet_, tahakkuk_.tutar());
        text(u"txtaciklama1")->text = OdemeCumlesi(ekran_.mutemet);
        return;
    }
    // The last line keeps the totals line and the closing lines with it: a
    // page never begins with the totals, away from their column heads.
    int sonraki = satir_;
    detail().keepWithNext = documents::SonrakiIsaretliSatir(g_, sonraki) == 0 ? reportFooter().height : 0;
    text(u"txtSira")->text = QString::number(++adet_);
    for (const SatirAlani& a : kSatirAlanlari) {
        if (a.kolon == 0)
            continue;
        const bool para = a.kolon >= kYIlkTutar && a.kolon <= kYSonTutar;
        text(QString::fromLatin1(a.ad))->text = para ? Para(g_.value(r, a.kolon)) : g_.text(r, a.kolon);
    }
    text(u"Field15")->text.clear();
    tahakkuk_.ekle(core::N_TVAL(g_.value(r, kYTahakkuk)));
    text(u"txttoplam")->text = core::ParaMetni(tahakkuk_.tutar());
}

void YeniBordroRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void YeniBordroRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

}  // namespace payroll
