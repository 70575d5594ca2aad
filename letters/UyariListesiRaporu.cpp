#include "letters/UyariListesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "platform/report/PageCheck.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace letters {

using attendance::RaporMetni;

namespace {

struct Kolon {
    double sol, gen;
    const char* baslik;
};
const Kolon kKolonlar[7] = {
    {0, 700, "SIRA"},          {700, 1200, "KONS.  NO"}, {1900, 1200, "OKUL  NO"},   {3100, 1000, "SINIF"},
    {4100, 4100, "ADI SOYADI"}, {8200, 1500, "TOPLAM DEV."}, {9700, 900, "UYARI"},
};

}  // namespace

UyariListesiRaporu::UyariListesiRaporu(const MektupTablosu& ogrenciler, const MektupTablosu& baslik)
    : rpt::Report(QStringLiteral("AR_S_UyariAlacakOgrenciler")), ogrenciler_(ogrenciler), baslik_(baslik)
{
    caption = kBaslik;
    printWidth = 10600;
    // The heading row ends the page header: the first line's top border is
    // the headings' bottom border.
    rpt::Section& ph = pageHeader();
    ph.height = 1950;
    for (int i = 1; i <= 5; ++i)
        RaporMetni(ph.field(QStringLiteral("Field%1").arg(i), QRectF(0, (i - 1) * 300 + (i == 5 ? 120 : 0), 10600, 285)),
                   i == 5 ? 11 : 10, i == 1 || i == 5, rpt::HAlign::Center);
    rpt::Section& d = detail();
    d.height = 300;
    for (int c = 0; c < 7; ++c) {
        const Kolon& k = kKolonlar[c];
        RaporMetni(ph.label(QStringLiteral("Label%1").arg(c + 1), QRectF(k.sol, 1650, k.gen, 300)), 9, true,
                   rpt::HAlign::Center, true)
            .text = QString::fromUtf8(k.baslik);
        RaporMetni(d.field(QStringLiteral("Fld_Ogr%1").arg(c + 1), QRectF(k.sol, 0, k.gen, 300)), 9, false,
                   c == 4 ? rpt::HAlign::Left : rpt::HAlign::Center, true);
    }
    pageFooter().height = 0;
}

void UyariListesiRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    pageSettings().topMargin = 500;
    pageSettings().bottomMargin = 300;
    pageSettings().leftMargin = 600;
    pageSettings().rightMargin = 0;
    rpt::RaporBosluklariniUygula(*this);
    // The rows run down to what A4 paper holds of the Letter page.
    pageSettings().bottomMargin = pageSettings().paperHeight() - rpt::pageBodyBottom(pageSettings());
    satir_ = 0;
    for (int i = 1; i <= 5; ++i) text(QStringLiteral("Field%1").arg(i))->text = baslik_.metin(1, i);
}

void UyariListesiRaporu::fetchData(bool& eof)
{
    if (satir_ >= ogrenciler_.satirSayisi()) {
        eof = true;
        return;
    }
    eof = false;
    ++satir_;
    text(u"Fld_Ogr1")->text = QString::number(satir_);
    // The page takes as many rows as it holds: a break forced every 34 rows
    // left a third of the first page empty and sent the rest of a short list
    // to a page of its own.
    for (int c = 2; c <= 7; ++c) text(QStringLiteral("Fld_Ogr%1").arg(c))->text = ogrenciler_.metin(satir_, c).trimmed();
}

void UyariListesiRaporu::reportEnd()
{
    attendance::KapatAraciniKur(*this);
}

void UyariListesiRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, QStringLiteral("Uyarı Alacak Öğrenci Listesi"));
}

}  // namespace letters
