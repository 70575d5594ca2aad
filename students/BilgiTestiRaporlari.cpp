/*
 * Lays out and feeds the two printed lists of student test results. A constructor places header
 * panes and detail fields from a column table; fetchData then takes one row at a time through
 * sonrakiSatir and writes it into fields found by name. The shared base counts students as their
 * naming rows arrive. That count is the group key and, with the page-start flag and the student
 * last printed, decides whether a line naming the student again stands at the top of a page.
 * reportStart has to reset these counters, or a second run would go on from where the first one
 * stopped.
 */
#include "students/BilgiTestiRaporlari.h"

#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

#include <utility>

namespace students {

namespace {

// Hands the control back so that a caller can set its text in the same statement. Bold comes after
// the font, because the new FontSpec replaces the whole font. Borders are switched on here but not
// off, so without `cizgili` the control keeps those it has.
rpt::TextControl& kur(rpt::TextControl& t, double pt, bool kalin, rpt::HAlign hiza, bool cizgili)
{
    t.font = rpt::FontSpec{QStringLiteral("Arial"), pt};
    t.font.bold = kalin;
    t.align = hiza;
    t.wordWrap = false;
    if (cizgili)
        t.borders.setAll(true);
    return t;
}

// One column: `alan` names its detail field and must match the name fetchData asks for, since the
// lookup result is used without a null check. `sol` + `gen` is the right edge.
struct Kolon {
    const char* baslik;
    const char* alan;
    double sol, gen;
};

// The heading panes in the page header and the bordered fields of a line.
void KolonlariKur(rpt::Report& r, const Kolon* kolonlar, int n, double baslikUst, double baslikYukseklik,
                  double satirYukseklik, double detayPunto)
{
    int i = 0;
    for (const Kolon* k = kolonlar; k < kolonlar + n; ++k) {
        rpt::TextControl& b = kur(r.pageHeader().label(QStringLiteral("Baslik%1").arg(++i),
                                                       QRectF(k->sol, baslikUst, k->gen, baslikYukseklik)),
                                  9, true, rpt::HAlign::Center, true);
        b.text = QString::fromUtf8(k->baslik);
        // kur has just switched wrapping off, so this has to follow it; a heading may then break
        // within its pane.
        b.wordWrap = true;
        kur(r.detail().field(QString::fromUtf8(k->alan), QRectF(k->sol, 0, k->gen, satirYukseklik)), detayPunto, false,
            rpt::HAlign::Left, true);
    }
}

void SayfaBasligi(rpt::Report& r, const QString& baslik, double genislik, double baslikUst, double baslikPunto,
                  double sayfaUst, double sayfaSol)
{
    rpt::Section& ph = r.pageHeader();
    kur(ph.label(QStringLiteral("Label6"), QRectF(0, baslikUst, genislik, 360)), baslikPunto, true, rpt::HAlign::Center,
        false)
        .text = baslik;
    kur(ph.label(QStringLiteral("Label7"), QRectF(sayfaSol, sayfaUst, 660, 240)), 9, false, rpt::HAlign::Left, false)
        .text = QStringLiteral("Sayfa :");
    kur(ph.field(QStringLiteral("fld_sayfa"), QRectF(sayfaSol + 660, sayfaUst, 528, 240)), 9, false,
        rpt::HAlign::Left, false)
        .text = QStringLiteral("1");
}

}  // namespace

BilgiTestiRaporu::BilgiTestiRaporu(const QString& ad, TestSatirlari satirlar, QString aracBasligi, QString kapatIpucu)
    : rpt::Report(ad), satirlar_(std::move(satirlar)), aracBasligi_(std::move(aracBasligi)),
      kapatIpucu_(std::move(kapatIpucu))
{
    // The margins, columns and header height are left to the derived constructors; the footer is
    // the same for both lists.
    pageFooter().height = 360;
}

void BilgiTestiRaporu::initialize() { rpt::RaporAraclariniAyarla(*this); }

void BilgiTestiRaporu::pageStart()
{
    // The field is made by SayfaBasligi, which a derived constructor must therefore have called.
    text(u"fld_sayfa")->text = QString::number(pageNumber());
    sayfaBasi_ = true;
}

void BilgiTestiRaporu::dataInitialize() { fields().add(QStringLiteral("Ogrenci")); }

void BilgiTestiRaporu::devamSatiriniKur(double sol, double sag, double punto)
{
    auto [gh, gf] = addGroup(QStringLiteral("OgrenciBasligi"), QStringLiteral("Ogrenci"));
    // Repeating lets the group header come up again on a following page; onFormat below then
    // decides whether it shows.
    gh.repeat = true;
    // A student's first line, which names him, is kept with at least one
    // more of his lines: it never ends a page alone.
    gh.keepWithRows = 2;
    gh.height = 285;
    gf.height = 0;
    rpt::TextControl& t = kur(gh.field(QStringLiteral("fld_devam"), QRectF(sol, 0, sag - sol, 285)), punto, true,
                              rpt::HAlign::Left, true);
    t.marksContinued = true;
    // The student's first line names him: the line over his rows prints only
    // where they go on to a page.
    gh.onFormat = [this](rpt::Section& s) { s.visible = sayfaBasi_ && ogrenci_ > 0 && yazilan_ == ogrenci_; };
    // Both are updated after printing, not in fetchData: a fetched row may still move to the next
    // page, and must not count as printed before that.
    detail().onAfterPrint = [this](rpt::Section&) {
        sayfaBasi_ = false;
        yazilan_ = ogrenci_;
    };
}

void BilgiTestiRaporu::bastanBasla()
{
    satir_ = 0;
    ogrenci_ = 0;
    yazilan_ = 0;
    sayfaBasi_ = false;
}

void BilgiTestiRaporu::ogrenciBasladi(const QString& kimlik)
{
    // The key stays with the student's further rows.
    fields().setValue(QStringLiteral("Ogrenci"), ++ogrenci_);
    text(u"fld_devam")->text = kimlik;
}

void BilgiTestiRaporu::reportEnd()
{
    // The tool may be absent, in which case nothing is relabelled.
    if (rpt::Tool* t = toolbar().tool(21)) {
        t->caption = QStringLiteral("&Kapat");
        t->tooltip = kapatIpucu_;
    }
}

void BilgiTestiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, aracBasligi_); }

void BilgiTestiRaporu::keyDown(int vk, int)
{
    // 27 is the virtual key code of Escape, which closes the preview.
    if (vk == 27)
        unload();
}

// The pointer leads into satirlar_, so the list must not change while a row is in use. After the
// last row satir_ stays put, and further calls keep giving nullptr.
const QStringList* BilgiTestiRaporu::sonrakiSatir() { return satir_ < satirlar_.size() ? &satirlar_[satir_++] : nullptr; }

// --- The fixed test.

Ar_bilgikontrol::Ar_bilgikontrol(TestSatirlari satirlar)
    : BilgiTestiRaporu(QStringLiteral("Ar_bilgikontrol"), std::move(satirlar), QStringLiteral("Hatalı Bilgiler"),
                       QStringLiteral("Önizlemeden çık"))
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    pageSettings().topMargin = 700;
    pageSettings().leftMargin = 100;
    printWidth = 10320;
    zoom = 75;

    pageHeader().height = 1428;
    SayfaBasligi(*this, kBaslik, 10320, 60, 12, 600, 8940);
    // The six panes of the frame meet: each reaches the next one's left, so
    // that one line, not two a few millimetres apart, stands between columns.
    const Kolon kolonlar[] = {
        {"Sıra", "fld_sr", 75, 600},        {"No", "fld_no", 675, 615},          {"Sınıf", "fld_snf", 1290, 600},
        {"Adı", "fld_ad", 1890, 1860},      {"Soyadı", "fld_soyad", 3750, 1890}, {"&Belirlenen Hatalar", "fld_hata", 5640, 4530},
    };
    detail().height = 288;
    // The headings start at 1008 and are 420 high, which fills the page header's 1428 exactly.
    KolonlariKur(*this, kolonlar, 6, 1008, 420, 288, 8);
    devamSatiriniKur(75, 10170, 8);
    // A long name takes a second line in its grown row.
    rpt::letRowGrow(detail(), {QStringLiteral("fld_ad"), QStringLiteral("fld_soyad")});
}

void Ar_bilgikontrol::reportStart()
{
    rpt::RaporBosluklariniUygula(*this);
    bastanBasla();
    sira_ = 0;
}

void Ar_bilgikontrol::fetchData(bool& eof)
{
    const QStringList* s = sonrakiSatir();
    eof = !s;
    if (eof)
        return;
    // The first name decides whether a row opens a student; without one it carries a further
    // message for the student before it, and neither the serial number nor the group key moves.
    const bool ogrenci = !s->value(1).isEmpty();
    if (ogrenci)
        ++sira_;
    if (ogrenci) ogrenciBasladi(QStringList{s->value(0), s->value(1), s->value(2), s->value(3)}.join(QStringLiteral("  ")));
    // A continuation row writes an empty text, so that the previous serial number does not stay in
    // the field.
    text(u"fld_sr")->text = ogrenci ? QString::number(sira_) : QString();
    text(u"fld_no")->text = s->value(0);
    text(u"fld_snf")->text = s->value(3);
    text(u"fld_ad")->text = s->value(1);
    text(u"fld_soyad")->text = s->value(2);
    text(u"fld_hata")->text = s->value(4);
}

// --- The chosen-field test.

Ar_Ogr_Bilgi_Test_Listesi::Ar_Ogr_Bilgi_Test_Listesi(TestSatirlari satirlar)
    : BilgiTestiRaporu(QStringLiteral("Ar_Ogr_Bilgi_Test_Listesi"), std::move(satirlar),
                       QStringLiteral("Ogr Bilgi Listesi"), QStringLiteral("Çıkış"))
{
    caption = QStringLiteral("Öğrenci Bilgileri Test Listesi");
    pageSettings().topMargin = 1000;
    pageSettings().bottomMargin = 750;
    pageSettings().leftMargin = 750;
    pageSettings().rightMargin = 750;
    printWidth = 9690;

    pageHeader().height = 1655;
    SayfaBasligi(*this, kBaslik, 9690, 84, 11, 804, 8421);
    // The last column ends at 6390 + 3255 = 9645, again the right edge given to devamSatiriniKur.
    const Kolon kolonlar[] = {
        {"Sıra No", "sira", 15, 795},   {"Ogr. Okul No", "okulno", 810, 1320}, {"Adı", "ad", 2145, 1545},
        {"Soyadı", "soyad", 3690, 1830}, {"Sınıf", "Sinif", 5505, 900},          {"&Belirlenen Hatalar", "hata", 6390, 3255},
    };
    detail().height = 300;
    KolonlariKur(*this, kolonlar, 6, 1155, 495, 300, 9);
    devamSatiriniKur(15, 9645, 9);
    // A long name takes a second line in its grown row.
    rpt::letRowGrow(detail(), {QStringLiteral("ad"), QStringLiteral("soyad")});
}

void Ar_Ogr_Bilgi_Test_Listesi::reportStart()
{
    bastanBasla();
    // Starts at 1 because fetchData prints the number before raising it; the other list starts at
    // 0 and raises it first. Both print 1 for the first student.
    sira_ = 1;
    rpt::RaporBosluklariniUygula(*this);
}

void Ar_Ogr_Bilgi_Test_Listesi::fetchData(bool& eof)
{
    const QStringList* s = sonrakiSatir();
    eof = !s;
    if (eof)
        return;
    // Column 0 is not printed. It only tells whether the row opens a student, so the printed
    // values start at column 1.
    if (!s->value(0).isEmpty())
        ogrenciBasladi(QStringList{s->value(1), s->value(2), s->value(3), s->value(4)}.join(QStringLiteral("  ")));
    text(u"sira")->text = s->value(0).isEmpty() ? QString() : QString::number(sira_++);
    text(u"okulno")->text = s->value(1);
    text(u"ad")->text = s->value(2);
    text(u"soyad")->text = s->value(3);
    text(u"Sinif")->text = s->value(4);
    text(u"hata")->text = s->value(5);
}

}  // namespace students
