#include "attendance/SinifDevamsizlikListesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace attendance {

namespace {

struct Kolon {
    double sol, gen;
    const char* baslik;
    const char* ad;  // the detail control under the heading
};
// Count columns print in the order absent .. home leave, then the total.
// The headings were sized for another platform's fonts: "ÖNCEKİ ÖZÜRSZ" and
// the short count headings ("CEZA", "FAAL", "MAZR" ...) need wider columns in
// ours, and the columns after each move right by as much. The name column
// gives up 300 twips so that the table (198.9 mm) stays inside what both
// Letter and A4 paper hold.
const Kolon kKolonlar[] = {
    {0, 402, "S.N.", "MCol1a"},          {405, 795, "ÖĞ.NO", "MCol2"},
    {1200, 2115, "ADI SOYADI", "MCol3"}, {3315, 555, "SINIFI", "SINIFI"},
    {3885, 840, "ÖNCEKİ ÖZÜRSZ", "MCol4"}, {4740, 780, "ÖNCEKİ ÖZÜRLÜ", "MCol5"},
    {5535, 530, "DVSZ", "MCol6"},        {6080, 470, "RAP.", "MCol7"},
    {6565, 450, "İZN.", "MCol8"},        {7030, 450, "GEÇ", "MCol9"},
    {7495, 525, "NÖB.", "MCol10"},       {8035, 525, "CEZA", "MCol11"},
    {8575, 525, "SEVK", "MCol12"},       {9115, 495, "FAAL", "MCol13"},
    {9625, 555, "MAZR", "MCol14"},       {10195, 555, "EVCİ", "MCol17"},
    {10765, 510, "TOP", "MCol15"},
};

}  // namespace

SinifDevamsizlikListesiRaporu::SinifDevamsizlikListesiRaporu(const grid::Grid& liste, const grid::Grid& ogrenciler,
                                                             QString tarih)
    : rpt::Report(QStringLiteral("actSinifDevamsizlikListesi")), liste_(liste), ogrenciler_(ogrenciler)
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    rpt::RaporAraclariniAyarla(*this);

    rpt::Section& ph = pageHeader();
    ph.height = 1590;
    RaporMetni(ph.label(QStringLiteral("Label1"), QRectF(255, 195, 10935, 300)), 12, true, rpt::HAlign::Center).text =
        QStringLiteral("DEVAMSIZLIK LİSTESİ");
    RaporMetni(ph.label(QStringLiteral("Label2"), QRectF(9206, 850, 709, 240)), 9, true).text = QStringLiteral("TARİH");
    RaporMetni(ph.label(QStringLiteral("Label3"), QRectF(9915, 850, 141, 240)), 9, true).text = QStringLiteral(":");
    RaporMetni(ph.label(QStringLiteral("PHTARIH"), QRectF(10050, 855, 1215, 240)), 9, false).text = tarih;

    rpt::Section& d = detail();
    d.height = 300;
    for (const Kolon& k : kKolonlar) {
        rpt::TextControl& b = RaporMetni(ph.label(QStringLiteral("H_") + QString::fromLatin1(k.ad),
                                                  QRectF(k.sol, 1145, k.gen, 440)),
                                         8.5, false, rpt::HAlign::Center, true);
        // Two lines with room over and under them, so that the marks of
        // "ÖNCEKİ" keep clear of the frame.
        b.text = QString::fromUtf8(k.baslik);
        // Only the two-word headings take two lines; a short word stays whole.
        b.wordWrap = b.text.contains(u' ');
        const bool ortali = qstrcmp(k.ad, "MCol3") != 0 && qstrcmp(k.ad, "SINIFI") != 0 && qstrcmp(k.ad, "MCol1a") != 0;
        RaporMetni(d.field(QString::fromLatin1(k.ad), QRectF(k.sol, 0, k.gen, 285)), 8.5, false,
                   ortali ? rpt::HAlign::Center : rpt::HAlign::Left, true);
    }

    rpt::Section& pf = pageFooter();
    pf.height = 1125;
    const double ustler[3] = {187, 470, 754};
    for (int s = 0; s < 3; ++s)
        RaporMetni(pf.label(QStringLiteral("Onay%1").arg(s + 1), QRectF(8130, ustler[s], 3119, 285)), 8.5, false,
                   rpt::HAlign::Center);
}

void SinifDevamsizlikListesiRaporu::reportStart()
{
    satir_ = 0;
    pageSettings().leftMargin = 200;
    pageSettings().rightMargin = 200;
    pageSettings().topMargin = 500;
    pageSettings().bottomMargin = 500;
    // The first chosen approval block, on every page.
    const core::Oturum& o = core::oturum();
    for (int s = 1; s <= 3; ++s) text(QStringLiteral("Onay%1").arg(s))->text = o.OnayBloklari[1][size_t(s - 1)].trimmed();
    rpt::RaporBosluklariniUygula(*this);
}

void SinifDevamsizlikListesiRaporu::fetchData(bool& eof)
{
    ++satir_;
    eof = satir_ > liste_.maxRows();
    if (eof) return;
    text(u"MCol1a")->text = QString::number(satir_);
    for (int c = 4; c <= 17; ++c)
        if (c != 16) text(QStringLiteral("MCol%1").arg(c))->text = liste_.text(satir_, c);  // 16 is never filled
    const int s = liste_.text(satir_, 18).toInt();
    text(u"MCol2")->text = ogrenciler_.text(s, 4);
    text(u"MCol3")->text = ogrenciler_.text(s, 2);
    text(u"SINIFI")->text = ogrenciler_.text(s, 3);
}

void SinifDevamsizlikListesiRaporu::reportEnd()
{
    KapatAraciniKur(*this);
}

void SinifDevamsizlikListesiRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

}  // namespace attendance
