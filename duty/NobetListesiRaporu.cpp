#include "duty/NobetListesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Tarih.h"
#include "duty/NobetListesi.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/PageCheck.h"
#include "platform/report/ReportMargins.h"
#include "platform/sys/Clock.h"

#include <algorithm>

namespace duty {

using attendance::RaporMetni;
using namespace nobetliste;

namespace {

// A printed column: header, place and the grid column it shows (0: the
// row's number); `kirp`: the text trimmed; `uzun`: a value wider than the
// column takes a second line and its row grows.
struct BasilanKolon {
    const char* baslik;
    double sol, gen;
    int kolon;
    bool kirp;
    bool uzun;
};

// The duty column holds a duty's number, hours and place, which need more
// room in our fonts than the layout gave it; the school's name and the
// surname give it (a school's long name takes a second line).
const BasilanKolon kOgrenciKolonlari[] = {
    {"Sıra No", 45, 420, 0, false, false},
    {"KonaNo", 465, 945, Numara, false, false},
    {"OkulNo", 1425, 855, OkulNo, false, false},
    {"Okul Adı", 2295, 3450, Okul, false, true},
    {"Nöbetcinin Adı", 5760, 1710, Adi, false, false},
    {"Nöbetçinin Soyadı", 7485, 1785, Soyadi, true, false},
    {"Nöbet Tarihi", 9282, 1134, Tarih, false, false},
    {"No, Zaman, Yer", 10422, 2532, Yer, true, false},
    {"Bina No", 12960, 705, Bina, true, false},
    {"Kat No", 13665, 570, Kat, true, false},
    {"Sınıfı", 14250, 570, Sinif, true, false},
};

const BasilanKolon kGorevliKolonlari[] = {
    {"Sıra No", 1843, 425, 0, false, false},
    {"Gövli No", 2268, 992, Numara, false, false},
    {"Görevli Adı", 3260, 1701, Adi, false, false},
    {"Görevli Soyadı", 4961, 2267, Soyadi, true, false},
    {"Nöbet Tarihi", 7228, 1276, Tarih, false, false},
    {"No, Zaman, Yer", 8504, 3118, Yer, true, false},
    {"Bina No", 11622, 709, Bina, true, false},
    {"Kat No", 12331, 567, Kat, true, false},
};

std::pair<const BasilanKolon*, const BasilanKolon*> kolonlar(bool gorevli)
{
    if (gorevli)
        return {std::begin(kGorevliKolonlari), std::end(kGorevliKolonlari)};
    return {std::begin(kOgrenciKolonlari), std::end(kOgrenciKolonlari)};
}

QString alanAdi(int i) { return QStringLiteral("fld%1").arg(i + 1); }

// Where the date and page block ends as designed.
constexpr double kBilgiSagi = 13635 + 1155;

}  // namespace

NobetListesiRaporu::NobetListesiRaporu(const grid::Grid& g, bool gorevli)
    : rpt::Report(gorevli ? QStringLiteral("Act_NobetGorevli") : QStringLiteral("Act_nobet")), g_(g), gorevli_(gorevli)
{
    caption = QStringLiteral("Nöbet Listesi");
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 14790;

    rpt::Section& ph = pageHeader();
    ph.height = 1710;
    RaporMetni(ph.label(QStringLiteral("lblBaslik"), QRectF(75, 135, 14715, 435)), 12, true, rpt::HAlign::Center)
        .text = gorevli ? QStringLiteral("GÖREVLİ NÖBET LİSTESİ") : QStringLiteral("ÖĞRENCİ NÖBET LİSTESİ");
    // The date and page block ends at the table's right edge at the latest:
    // standing past a narrower table it would pull the page off its middle.
    const auto [ilk, son] = kolonlar(gorevli);
    const double tabloSagi = (son - 1)->sol + (son - 1)->gen;
    const double kayma = std::min(0.0, tabloSagi - kBilgiSagi);
    const struct {
        const char *etiket, *alan;
        double ust;
    } bilgiler[] = {{"TARİH", "fldTarih", 675}, {"SAYFA", "fldSayfa", 960}};
    for (const auto& b : bilgiler) {
        RaporMetni(ph.label(QString::fromUtf8(b.etiket), QRectF(12375 + kayma, b.ust, 975, 285)), 9, true).text =
            QString::fromUtf8(b.etiket);
        RaporMetni(ph.label(QString::fromUtf8(b.etiket) + QStringLiteral("_"), QRectF(13350 + kayma, b.ust, 285, 285)),
                   9, true, rpt::HAlign::Center)
            .text = QStringLiteral(":");
        RaporMetni(ph.field(QString::fromUtf8(b.alan), QRectF(13635 + kayma, b.ust, 1155, 285)), 9, false);
    }

    const double baslikUst = gorevli ? 1276 : 1275, baslikYuksek = gorevli ? 425 : 420;
    rpt::Section& d = detail();
    d.height = gorevli ? 300 : 285;
    const double alanYuksek = gorevli ? 283 : 285;
    QStringList uzunlar;
    int i = 0;
    for (const BasilanKolon* k = ilk; k != son; ++k, ++i) {
        rpt::TextControl& b = RaporMetni(ph.label(QStringLiteral("lbl%1").arg(i + 1),
                                                  QRectF(k->sol, baslikUst, k->gen, baslikYuksek)),
                                         9.5, false, rpt::HAlign::Center, true);
        b.text = QString::fromUtf8(k->baslik);
        b.wordWrap = true;
        RaporMetni(d.field(alanAdi(i), QRectF(k->sol, 0, k->gen, alanYuksek)), 8.5, false,
                   k->kolon == 0 ? rpt::HAlign::Center : rpt::HAlign::Left, true);
        if (k->uzun) uzunlar << alanAdi(i);
    }
    rpt::letRowGrow(d, uzunlar);
    pageFooter().height = gorevli ? 990 : 0;
}

void NobetListesiRaporu::reportStart()
{
    // A preview that runs the layout again starts from the grid's first row.
    sonraki_ = 1;
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Landscape;
    pageSettings().topMargin = 500;
    pageSettings().bottomMargin = 200;
    pageSettings().leftMargin = 200;
    pageSettings().rightMargin = 200;
    rpt::RaporAraclariniAyarla(*this);
    rpt::RaporBosluklariniUygula(*this);
    // The rows end where what A4 paper holds of the Letter page ends.
    pageSettings().bottomMargin = pageSettings().paperHeight() - rpt::pageBodyBottom(pageSettings());
    text(u"fldTarih")->text = core::TarihMetni(sys::clock().today());
}

void NobetListesiRaporu::pageStart() { text(u"fldSayfa")->text = QString::number(pageNumber()); }

void NobetListesiRaporu::fetchData(bool& eof)
{
    const int r = SonrakiIsaretliSatir(g_, sonraki_);
    eof = r == 0;
    if (eof)
        return;
    sonraki_ = r + 1;
    const auto [ilk, son] = kolonlar(gorevli_);
    int i = 0;
    for (const BasilanKolon* k = ilk; k != son; ++k, ++i) {
        QString t = k->kolon == 0 ? QString::number(r) : g_.text(r, k->kolon);
        if (k->kirp)
            t = t.trimmed();
        text(alanAdi(i))->text = t;
    }
}

void NobetListesiRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void NobetListesiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

void NobetListesiRaporu::keyDown(int vk, int)
{
    if (vk == 27)
        unload();
}

}  // namespace duty
