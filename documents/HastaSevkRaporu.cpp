#include "documents/HastaSevkRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/report/TextMeasurer.h"

#include <algorithm>

namespace documents {

using attendance::RaporMetni;

namespace {

constexpr double kCm = 567.0;  // twips

QRectF cm(double ust, double sol, double genislik, double yukseklik)
{
    return {sol * kCm, ust * kCm, genislik * kCm, yukseklik * kCm};
}

const QString kRicaMetni = QStringLiteral("Adı geçenin muayenesinin yapılmasını ve neticeden okul müdürlüğüne "
                                          "bilgi verilmesini rica ederim.");

void baskiAraciniKapat(rpt::Report& r, bool acik)
{
    if (rpt::Tool* t = r.toolbar().tool(2)) t->enabled = acik;
}

// Field positions of the referral paper: full page and half page.
struct KagitYerleri {
    QRectF f[15];  // F1..F14 at 1..14
    QRectF sayiEt, konuEt, konu, rica, not_, teshis, teshisKutu, tedavi, tedaviKutu, karar, kararKutu, elTarihi;
    QRectF imzaCizgisi, tabip, imza, bastabip, imzaMuhur;
};

KagitYerleri tamSayfa()
{
    KagitYerleri y;
    y.f[1] = cm(0.13, 0.16, 17.35, 0.53);
    y.f[2] = cm(0.66, 0.16, 17.35, 0.53);
    y.f[3] = cm(1.19, 0.16, 17.35, 0.53);
    y.f[4] = cm(1.72, 0.16, 17.35, 0.52);
    y.sayiEt = cm(2.40, 0.20, 1.20, 0.55);
    y.f[5] = cm(2.40, 1.50, 7.15, 0.55);
    y.f[6] = cm(2.40, 15.32, 2.15, 0.55);
    y.konuEt = cm(3.05, 0.20, 1.20, 0.55);
    y.konu = cm(3.05, 1.50, 5.15, 0.55);
    y.f[7] = cm(4.35, 0.20, 17.75, 0.45);
    // The referral paragraph runs to three lines and the request sentence to
    // two: both get the room they need, the request below the paragraph.
    y.f[8] = cm(5.50, 0.25, 17.75, 1.60);
    y.rica = cm(7.15, 0.25, 17.25, 1.06);
    y.not_ = cm(8.44, 0.50, 9.26, 0.50);
    y.f[9] = cm(8.44, 11.77, 5.74, 0.50);
    y.f[10] = cm(8.95, 11.77, 5.75, 0.50);
    y.f[11] = cm(9.45, 11.77, 5.75, 0.50);
    y.teshis = cm(10.42, 0.25, 2.25, 2.29);
    y.teshisKutu = cm(10.42, 2.50, 15.02, 2.29);
    y.tedavi = cm(12.75, 0.25, 2.25, 2.29);
    y.tedaviKutu = cm(12.75, 2.50, 15.02, 2.29);
    y.karar = cm(15.08, 0.25, 2.25, 2.29);
    y.kararKutu = cm(15.08, 2.50, 15.02, 2.29);
    y.elTarihi = cm(17.72, 14.73, 2.75, 0.56);
    y.f[12] = cm(18.49, 0.24, 17.75, 0.50);
    y.f[13] = cm(19.50, 0.25, 17.75, 0.50);
    y.f[14] = cm(20.50, 0.24, 16.76, 0.50);
    y.imzaCizgisi = cm(0.10, 13.12, 3.80, 0.45);
    y.tabip = cm(0.65, 0.30, 1.15, 0.55);
    y.imza = cm(1.25, 0.30, 1.15, 0.55);
    y.bastabip = cm(0.65, 13.07, 2.95, 0.55);
    y.imzaMuhur = cm(1.25, 13.07, 3.05, 0.55);
    return y;
}

KagitYerleri yarimSayfa()
{
    KagitYerleri y;
    y.f[1] = cm(0.05, 0.16, 13.28, 0.45);
    y.f[2] = cm(0.50, 0.16, 13.28, 0.45);
    y.f[3] = cm(0.95, 0.16, 13.28, 0.45);
    y.f[4] = cm(1.40, 0.16, 13.28, 0.45);
    y.sayiEt = cm(2.40, 0.20, 1.20, 0.55);
    y.f[5] = cm(2.40, 1.50, 7.15, 0.55);
    y.f[6] = cm(2.40, 11.04, 2.15, 0.55);
    y.konuEt = cm(3.05, 0.20, 1.20, 0.55);
    y.konu = cm(3.05, 1.50, 5.15, 0.55);
    y.f[7] = cm(3.86, 0.24, 13.15, 0.45);
    // On the narrower page the paragraph needs four lines; the request and
    // the note follow it, the note beside the approval lines.
    y.f[8] = cm(4.45, 0.25, 13.14, 1.95);
    y.rica = cm(6.45, 0.24, 13.15, 1.06);
    y.not_ = cm(7.81, 0.24, 7.10, 1.00);
    y.f[9] = cm(7.81, 7.56, 5.75, 0.50);
    y.f[10] = cm(8.38, 7.57, 5.74, 0.48);
    y.f[11] = cm(8.92, 7.57, 5.74, 0.50);
    y.teshis = cm(9.60, 0.21, 2.25, 1.72);
    y.teshisKutu = cm(9.60, 2.49, 10.90, 1.72);
    y.tedavi = cm(11.35, 0.21, 2.25, 1.72);
    y.tedaviKutu = cm(11.35, 2.49, 10.90, 1.72);
    y.karar = cm(13.10, 0.21, 2.25, 1.72);
    y.kararKutu = cm(13.10, 2.49, 10.90, 1.72);
    // Tall enough for its letters at 11 points, in the gap between the
    // decision box and the lines below; it ends inside the box's right side
    // above it, as on the full page.
    y.elTarihi = cm(14.87, 10.86, 2.49, 0.50);
    y.f[12] = cm(15.42, 0.24, 13.12, 0.50);
    y.f[13] = cm(16.06, 0.24, 13.12, 0.50);
    y.f[14] = cm(16.66, 0.24, 13.63, 0.50);
    y.imzaCizgisi = cm(0.05, 9.55, 3.80, 0.45);
    y.tabip = cm(0.66, 0.29, 1.14, 0.53);
    y.imza = cm(1.24, 0.29, 1.14, 0.56);
    y.bastabip = cm(0.68, 9.98, 2.95, 0.55);
    y.imzaMuhur = cm(1.28, 9.98, 3.05, 0.55);
    return y;
}

}  // namespace

// ---------------------------------------------------------------------------
// Referral paper

HastaSevkRaporu::HastaSevkRaporu(QList<QStringList> satirlar, bool yarim)
    : rpt::Report(yarim ? QStringLiteral("AR_HastaSevkYarim") : QStringLiteral("AR_HastaSevk")),
      satirlar_(std::move(satirlar)), yarim_(yarim)
{
    caption = QStringLiteral("Öğrenci Hasta Sevk Kağıdı");
    pageSettings().paperSize = yarim ? rpt::PaperA5 : rpt::PaperA4;
    emptyReport = rpt::EmptyReport::NoPages;
    const KagitYerleri y = yarim ? yarimSayfa() : tamSayfa();

    pageHeader().height = 0;
    rpt::Section& d = detail();
    d.height = yarim ? 9825 : 11940;
    d.newPage = rpt::NewPage::Before;
    auto metin = [](rpt::TextControl& t, rpt::HAlign hiza = rpt::HAlign::Left, bool kalin = false) -> rpt::TextControl& {
        return RaporMetni(t, 11, kalin, hiza);
    };
    for (int i = 1; i <= 14; ++i) {
        const bool ortali = i <= 4 || i == 7 || i == 12;
        const bool kalin = i == 1 || i == 2 || i == 7 || i == 12;
        metin(d.field(QStringLiteral("F%1").arg(i), y.f[i]), ortali ? rpt::HAlign::Center : rpt::HAlign::Left, kalin);
    }
    // The long texts wrap inside their fields; the reply may grow the band.
    for (const char* ad : {"F8", "F14"}) {
        rpt::TextControl* t = text(QString::fromLatin1(ad));
        t->wordWrap = true;
        t->canGrow = QLatin1String(ad) == QLatin1String("F14");
    }
    metin(d.label(QStringLiteral("Field30"), y.sayiEt)).text = QStringLiteral("Sayı :");
    metin(d.label(QStringLiteral("Field31"), y.konuEt)).text = QStringLiteral("Konu :");
    metin(d.label(QStringLiteral("Field32"), y.konu)).text = QStringLiteral("Öğrencinin Muayenesi Hk.");
    rpt::TextControl& rica = metin(d.label(QStringLiteral("Field34"), y.rica));
    rica.text = QString(yarim ? 4 : 10, u' ') + kRicaMetni;
    rica.wordWrap = true;
    rpt::TextControl& not_ = metin(d.label(QStringLiteral("Field52"), y.not_));
    not_.text = QStringLiteral("Not: Tedavi giderleri kurumumuzca karşılanacaktır.");
    not_.wordWrap = true;
    auto kutu = [&](const char* ad, QRectF r, const char* yazi, bool sol, bool ust, bool sag, bool alt) {
        rpt::TextControl& t = metin(d.label(QString::fromLatin1(ad), r));
        t.text = QString::fromUtf8(yazi);
        t.borders.left = sol;
        t.borders.top = ust;
        t.borders.right = sag;
        t.borders.bottom = alt;
    };
    kutu("Field35", y.teshis, "Teşhis", true, true, false, true);
    kutu("Field38", y.teshisKutu, "", true, true, true, true);
    kutu("Field36", y.tedavi, "Tedavi", true, false, false, true);
    kutu("Field39", y.tedaviKutu, "", true, false, true, true);
    kutu("Field37", y.karar, "Karar", true, false, false, true);
    kutu("Field40", y.kararKutu, "", true, false, true, true);
    metin(d.label(QStringLiteral("Field41"), y.elTarihi), rpt::HAlign::Right).text = QStringLiteral("..../..../........");

    rpt::Section& a = pageFooter();
    a.height = yarim ? 1035 : 1884;
    metin(a.label(QStringLiteral("Field47"), y.imzaCizgisi)).text = QString(34, u'.');
    metin(a.label(QStringLiteral("Field43"), y.tabip), rpt::HAlign::Center).text = QStringLiteral("Tabip");
    metin(a.label(QStringLiteral("Field44"), y.imza), rpt::HAlign::Center).text = QStringLiteral("İmza");
    metin(a.label(QStringLiteral("Field45"), y.bastabip)).text = QStringLiteral("Baştabip");
    metin(a.label(QStringLiteral("Field46"), y.imzaMuhur)).text = QStringLiteral("İmza-Mühür");
}

void HastaSevkRaporu::reportStart()
{
    pageSettings().paperSize = yarim_ ? rpt::PaperA5 : rpt::PaperA4;
    rpt::RaporAraclariniAyarla(*this);
    baskiAraciniKapat(*this, false);
    rpt::PageSettings& p = pageSettings();
    p.bottomMargin = 250;
    p.topMargin = yarim_ ? 250 : 450;
    p.leftMargin = yarim_ ? 0 : 100;
    p.rightMargin = yarim_ ? 300 : 500;
    rpt::RaporBosluklariniUygula(*this);
    satir_ = 0;
}

void HastaSevkRaporu::fetchData(bool& eof)
{
    eof = satir_ >= satirlar_.size();
    if (eof) return;
    const QStringList& s = satirlar_.at(satir_++);
    for (int i = 1; i <= 14; ++i) text(QStringLiteral("F%1").arg(i))->text = s.value(i - 1);
    // Each paper decides the treatment-cost note by its own student; the
    // half page always carries it.
    text(u"Field52")->visible = yarim_ || TedaviNotuBasilir(s);
}

void HastaSevkRaporu::reportEnd()
{
    attendance::KapatAraciniKur(*this);
    baskiAraciniKapat(*this, true);
}

void HastaSevkRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, QStringLiteral("HASTA SEVK"));
}

// ---------------------------------------------------------------------------
// Civil-servant form

namespace {

struct Kutu {
    const char* baslik;
    double ust, sol, genislik, yukseklik;
};

// Boxes 1..33 at 0..32.
const Kutu kKutular[HastaSevkMemurRaporu::kKutuSayisi] = {
    {"KURUMU", 0.58, 0.13, 13.47, 0.99},
    {"ADI SOYADI", 1.59, 0.13, 6.72, 1.22},
    {"T.C.KİMLİK NO", 1.58, 6.88, 6.72, 1.22},
    {"SINIFI", 2.83, 0.13, 6.72, 1.22},
    {"NO", 2.83, 6.88, 3.44, 1.22},
    {" ", 2.83, 10.29, 3.31, 1.22},
    {"ADRESİ", 4.07, 0.13, 13.47, 1.19},
    {"KURUM YETKİLİSİNİN SOYADI,ADI,ÜNVANI,İMZASI", 5.29, 0.13, 8.97, 2.20},
    {"KUR. KAYIT ÇIKIŞ TAR.", 5.29, 9.13, 4.47, 1.08},
    {"KURUM KAYIT ÇIKIŞ NO", 6.40, 9.13, 4.47, 1.08},
    {"SAĞLIK KURULUŞUNUN ADI", 7.51, 0.13, 4.47, 1.43},
    {"SAĞLIK KUR.KAYIT TAR./NO", 8.97, 0.13, 4.47, 1.46},
    {"TEŞHİS", 10.45, 0.13, 4.47, 1.43},
    {"TEDAVİ", 11.90, 0.13, 4.47, 1.43},
    {"KARAR", 13.36, 0.13, 4.47, 1.08},
    {"MUAYENE EDENİN SOYADI,ADI,İMZASI,TARİH ", 14.47, 0.13, 4.47, 2.54},
    {"ONAYLAYANIN ÜNVANI, İMZASI,TARİH,MÜHÜR", 17.04, 0.13, 4.47, 1.46},
    {"SAĞLIK KURULUŞUNUN ADI", 7.51, 4.63, 4.47, 1.43},
    {"SAĞLIK KUR.KAYIT TAR./NO", 8.97, 4.63, 4.47, 1.46},
    {"BAŞTABİBİN HAVALESİ", 10.45, 4.63, 4.47, 1.43},
    {"TEŞHİS", 11.90, 4.63, 4.47, 1.43},
    {"TEDAVİ", 13.36, 4.63, 4.47, 1.08},
    {"KARAR", 14.47, 4.63, 4.47, 1.08},
    {"TABİBİN SOYADI, ADI, İMZASI,TARİH", 15.58, 4.63, 4.47, 1.43},
    {"BAŞTAB.İMZASI,TARİH, MÜHÜR", 17.04, 4.63, 4.47, 1.46},
    {"SAĞLIK KURULUŞUNUN ADI", 7.51, 9.13, 4.47, 1.43},
    {"SAĞLIK KUR.KAYIT TAR./NO", 8.97, 9.13, 4.47, 1.46},
    {"BAŞTABİBİN HAVALESİ", 10.45, 9.13, 4.47, 1.43},
    {"TEŞHİS", 11.90, 9.13, 4.47, 1.43},
    {"TEDAVİ", 13.36, 9.13, 4.47, 1.08},
    {"KARAR", 14.47, 9.13, 4.47, 1.08},
    {"TABİBİN SOYADI, ADI, İMZASI,TARİH", 15.58, 9.13, 4.47, 1.43},
    {"BAŞTAB.İMZASI,TARİH, MÜHÜR", 17.04, 9.13, 4.47, 1.46},
};

// What a printed text keeps free beside a box's border, in twips (1.5 pt).
constexpr double kKenarPayi = 30;

// Boxes with a printed value.
const int kDegerliKutular[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 19, 26, 27};

QRectF kutuYeri(int n)
{
    const Kutu& k = kKutular[n - 1];
    return cm(k.ust, k.sol, k.genislik, k.yukseklik);
}

}  // namespace

HastaSevkMemurRaporu::HastaSevkMemurRaporu(QList<QStringList> liste, MemurFormuBilgileri bilgi)
    : rpt::Report(QStringLiteral("AR_S_HASTAYARIMYENI")), liste_(std::move(liste)), bilgi_(std::move(bilgi))
{
    caption = QStringLiteral("HASTA MUAYENE İSTEĞİ");
    emptyReport = rpt::EmptyReport::NoPages;
    pageSettings().paperSize = rpt::PaperA5;
    pageHeader().height = 0;
    pageFooter().height = 0;
    rpt::Section& d = detail();
    d.height = 11340;
    d.newPage = rpt::NewPage::Before;
    RaporMetni(d.label(QStringLiteral("Field_Baslik"), cm(0.16, 0.11, 13.28, 0.40)), 9, false).text =
        QStringLiteral("HASTA MUAYENE İSTEĞİ");
    for (int n = 1; n <= kKutuSayisi; ++n) {
        rpt::TextControl& t = RaporMetni(d.label(QStringLiteral("Label%1").arg(n), kutuYeri(n)), 8, false);
        t.wordWrap = true;
        // Together the boxes make one grid: each draws its right and bottom
        // line, and its left one where it starts a row; box 1 is closed.
        const Kutu& k = kKutular[n - 1];
        t.borders.left = k.sol < 0.2;
        t.borders.right = t.borders.bottom = true;
        t.borders.top = n == 1;
    }
    // The note stands a little above box 8's bottom line, so that its
    // letters keep clear of the rule.
    RaporMetni(d.label(QStringLiteral("Label34"), cm(7.07, 0.19, 8.79, 0.32)), 8.5, false, rpt::HAlign::Center).text =
        QStringLiteral("(Tedavi Giderleri Kurumumuzca ödenecektir.)");
    for (int n : kDegerliKutular) {
        const QRectF k = kutuYeri(n);
        rpt::TextControl& f = RaporMetni(d.field(QStringLiteral("Field%1").arg(n), {k.left(), k.top(), k.width(), 230}),
                                         n == 6 ? 8.5 : 8, true);
        f.wordWrap = n == 8;
        if (n == 8) f.setHeight(460);  // name on the first line, title on the second
    }
}

void HastaSevkMemurRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    baskiAraciniKapat(*this, false);
    rpt::PageSettings& p = pageSettings();
    p.bottomMargin = 120;
    p.topMargin = 400;
    p.leftMargin = 0;
    p.rightMargin = 0;
    p.paperSize = rpt::PaperA5;
    rpt::RaporBosluklariniUygula(*this);
    // Each box: its title on the top line, its value on a line of its own
    // below it, both inside the box's lines (the report keeps its usual
    // inset from them). A title wider than its box goes on over as many
    // lines as it needs (a title broken by hand is never wrapped when it
    // prints, so it is broken here); in a box with a value it stays one
    // line in a smaller letter, so that the value keeps its own line.
    for (int n = 1; n <= kKutuSayisi; ++n) {
        rpt::TextControl* t = text(QStringLiteral("Label%1").arg(n));
        const QString baslik = QStringLiteral("%1-%2").arg(n).arg(QString::fromUtf8(kKutular[n - 1].baslik));
        auto icGenislik = [&] { return t->width() - 2 * kKenarPayi; };
        QStringList satirlar{baslik};
        if (std::find(std::begin(kDegerliKutular), std::end(kDegerliKutular), n) != std::end(kDegerliKutular)) {
            while (t->font.pt > 6 && rpt::TextMeasurer::width(t->font, baslik) > icGenislik())
                t->font.pt -= 0.5;
        } else if (rpt::TextMeasurer::width(t->font, baslik) > icGenislik()) {
            satirlar = rpt::TextMeasurer::breakLines(t->font, baslik, icGenislik());
        }
        t->text = satirlar.join(u'\n');
    }
    // A value takes its box's width (the report insets it from the box's
    // lines as it does every text) and stands in the middle of what the
    // title leaves below it.
    for (int n : kDegerliKutular) {
        const QRectF k = kutuYeri(n);
        const rpt::TextControl* b = text(QStringLiteral("Label%1").arg(n));
        rpt::TextControl* f = text(QStringLiteral("Field%1").arg(n));
        const double baslikAlti = rpt::TextMeasurer::lineHeight(b->font);
        f->setLeft(k.left());
        f->setWidth(k.width());
        f->setTop(k.top() + baslikAlti + std::max(0.0, (k.height() - baslikAlti - f->height()) / 2));
    }
    imlec_ = 0;
}

void HastaSevkMemurRaporu::fetchData(bool& eof)
{
    while (imlec_ < liste_.size()) {
        const QStringList& s = liste_.at(imlec_);
        if (s.value(0) == u'1' && s.value(5).trimmed() == u'1') break;
        ++imlec_;
    }
    eof = imlec_ >= liste_.size();
    if (eof) return;
    const QStringList& s = liste_.at(imlec_++);
    auto yaz = [&](int n, const QString& deger) { text(QStringLiteral("Field%1").arg(n))->text = deger; };
    const MemurFormuBilgileri& b = bilgi_;
    yaz(1, b.kurum);
    yaz(2, s.value(2) + u' ' + s.value(3));
    yaz(3, s.value(8));
    yaz(4, s.value(6));
    yaz(5, s.value(7));
    yaz(6, QStringLiteral("D.P.Y."));
    yaz(7, core::oturum().OkulIsmi);
    yaz(8, b.yetkiliAdiSoyadi + u' ' + u'\n' + b.yetkiliUnvan);
    yaz(9, b.kurumKayitTarihi);
    yaz(10, b.kurumKayitNo);
    yaz(11, b.kurulusAdi);
    // A record date or number left empty prints nothing, and no lone " / ".
    yaz(12, core::DoluParcalar({b.kurulusKayitTarihi, b.kurulusNo}, QStringLiteral(" / ")));
    yaz(18, b.saglikKurumAdi);
    yaz(19, core::DoluParcalar({b.saglikKurumTarih, b.saglikKurumNo}, QStringLiteral(" / ")));
    yaz(26, b.kurulusAdi3);
    yaz(27, core::DoluParcalar({b.saglikKurumTarih2, b.saglikKurumNo2}, QStringLiteral(" / ")));
}

void HastaSevkMemurRaporu::reportEnd()
{
    attendance::KapatAraciniKur(*this);
    baskiAraciniKapat(*this, true);
}

void HastaSevkMemurRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, QString());
}

// ---------------------------------------------------------------------------
// Combined document

HastaSevkBirlesikRaporu::HastaSevkBirlesikRaporu() : rpt::Report(QStringLiteral("Act_HastaSevkBirlesik"))
{
    caption = QStringLiteral("Öğrenci Hasta Sevk Kağıdı");
    pageSettings().paperSize = rpt::PaperA4;
    detail().height = 0;
    pageFooter().height = 360;
}

void HastaSevkBirlesikRaporu::initialize()
{
    rpt::RaporAraclariniAyarla(*this);
    // The pages are complete when it opens, so it can be closed at once.
    if (rpt::Tool* t = toolbar().tool(21); t && t->caption == QLatin1String("&Durdur")) {
        t->caption = QStringLiteral("&Kapat");
        t->tooltip = QStringLiteral("Active Reports'tan çık");
    }
}

void HastaSevkBirlesikRaporu::reportStart()
{
    // Paper is left unset on the printer: every page prints on its own size.
    rpt::PageSettings& p = pageSettings();
    p.paperSize = rpt::PaperA4;
    p.topMargin = 200;
    p.leftMargin = 0;
    rpt::RaporAraclariniAyarla(*this);
    rpt::RaporBosluklariniUygula(*this);
}

void HastaSevkBirlesikRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, QStringLiteral("Kurur_Karar_Defteri"));
}

std::unique_ptr<HastaSevkBirlesikRaporu> BirlesikSevkBelgesi(const rpt::Document& kagitlar,
                                                             const rpt::Document& formlar)
{
    auto r = rpt::make<HastaSevkBirlesikRaporu>();
    rpt::Document& d = r->pages();
    for (const rpt::Document* kaynak : {&kagitlar, &formlar})
        for (int i = 0; i < kaynak->count(); ++i) d.insert(d.count(), kaynak->pagePtr(i));
    d.commit();
    return r;
}

}  // namespace documents
