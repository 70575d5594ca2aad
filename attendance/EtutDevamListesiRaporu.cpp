#include "attendance/EtutDevamListesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace attendance {

namespace {

struct Kolon {
    const char* baslik;
    double sol, gen;
};
const Kolon kKolonlar[12] = {
    {"Sınıf", 15, 570},     {"Oda No", 600, 720},  {"Adı ve Soyadı", 1335, 2205}, {"Okul No", 3555, 675},
    {"Kon. No", 4230, 690}, {"Tarih", 4935, 1125}, {"1. Etüt", 6075, 585},        {"2. Etüt", 6675, 660},
    {"3. Etüt", 7350, 585}, {"4. Etüt", 7950, 585}, {"5.Etüt", 8520, 585},        {"Toplam Devamsızlık", 9105, 1905},
};

}  // namespace

void EtutListeSayfasi(rpt::PageSettings& p, int orientation)
{
    p.paperSize = rpt::PaperA4;
    p.orientation = orientation;
    p.leftMargin = 550;
    p.topMargin = 300;
    p.rightMargin = 0;
    p.bottomMargin = 300;
}

EtutDevamListesiRaporu::EtutDevamListesiRaporu(const grid::Grid& liste)
    : rpt::Report(QStringLiteral("Act_EtutDevamListesi")), g_(liste)
{
    caption = QStringLiteral("Etüt Devamsızlık Listesi");
    EtutListeSayfasi(pageSettings(), rpt::Portrait);
    rpt::RaporAraclariniAyarla(*this);
    printWidth = 11025;

    rpt::Section& ph = pageHeader();
    ph.height = 1440;
    RaporMetni(ph.label(QStringLiteral("Label1"), QRectF(0, 135, 10830, 435)), 14, true, rpt::HAlign::Center).text =
        QStringLiteral("ETÜT DEVAMSIZLIK LİSTESİ");
    rpt::Section& d = detail();
    d.height = 345;
    for (int i = 0; i < 12; ++i) {
        const Kolon& k = kKolonlar[i];
        // The captions reach the header's foot, where the first row's line
        // runs: one line under them, not two a hair apart.
        rpt::TextControl& b = RaporMetni(ph.label(QStringLiteral("Label%1").arg(i + 2), QRectF(k.sol, 1050, k.gen, 390)),
                                         8, true, rpt::HAlign::Center, true);
        b.text = QString::fromUtf8(k.baslik);
        b.wordWrap = true;
        rpt::TextControl& f = RaporMetni(d.field(QStringLiteral("Field%1").arg(i + 1), QRectF(k.sol, 0, k.gen, 345)), 8,
                                         false, i == 2 || i == 11 ? rpt::HAlign::Left : rpt::HAlign::Center);
        f.borders.left = true;
        if (i >= 5) f.borders.bottom = true;
        if (i == 11) {
            // The ten counts take two small lines in the column's width.
            f.borders.right = true;
            f.font.pt = 6;
            f.wordWrap = true;
        }
    }
    pageFooter().height = 120;
}

void EtutDevamListesiRaporu::reportStart()
{
    EtutListeSayfasi(pageSettings(), rpt::Portrait);
    rpt::RaporBosluklariniUygula(*this);
    satir_ = 0;
}

void EtutDevamListesiRaporu::fetchData(bool& eof)
{
    ++satir_;
    eof = satir_ > g_.maxRows();
    if (eof)
        return;
    for (int c = 1; c <= 12; ++c)
        text(QStringLiteral("Field%1").arg(c))->text = g_.text(satir_, c);
    // The student columns: ruled above on a student's first line, below on
    // the last line of a page and of the list.
    const bool ilk = !g_.text(satir_, 3).trimmed().isEmpty();
    const bool kapanis = satir_ == g_.maxRows() || satir_ % kSayfaSatiri == 0;
    for (int c = 1; c <= 5; ++c) {
        rpt::TextControl* f = text(QStringLiteral("Field%1").arg(c));
        f->borders.top = ilk;
        f->borders.bottom = kapanis;
    }
}

void EtutDevamListesiRaporu::reportEnd()
{
    KapatAraciniKur(*this);
}

void EtutDevamListesiRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

}  // namespace attendance
