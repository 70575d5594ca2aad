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
        // A student's columns are closed at the page's foot when his lines
        // go on overleaf.
        else f.closesAtPageFoot = true;
        if (i == 11) {
            // The ten counts take two small lines in the column's width.
            f.borders.right = true;
            f.font.pt = 6;
            f.wordWrap = true;
        }
    }
    pageFooter().height = 120;
    // A student's lines stay together on a page where they fit; a student
    // longer than a page is named again on the first line of the page he
    // goes on to (the band itself prints nothing: the line names him).
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("Ogrenci"));
    gh.height = 0;
    gh.repeat = true;
    gf.height = 0;
    d.onBeforePrint = [this](rpt::Section&) {
        if (pageNumber() == sayfa_) return;
        sayfa_ = pageNumber();
        if (satir_ == ilk_) return;
        for (int c = 1; c <= 5; ++c) {
            rpt::TextControl* f = text(QStringLiteral("Field%1").arg(c));
            f->text = g_.text(ilk_, c);
            f->borders.top = true;
        }
    };
}

void EtutDevamListesiRaporu::initialize()
{
    fields().add(QStringLiteral("Ogrenci"));
}

void EtutDevamListesiRaporu::reportStart()
{
    EtutListeSayfasi(pageSettings(), rpt::Portrait);
    rpt::RaporBosluklariniUygula(*this);
    satir_ = 0;
    ilk_ = 0;
    sayfa_ = 0;
}

void EtutDevamListesiRaporu::fetchData(bool& eof)
{
    ++satir_;
    eof = satir_ > g_.maxRows();
    if (eof)
        return;
    for (int c = 1; c <= 12; ++c)
        text(QStringLiteral("Field%1").arg(c))->text = g_.text(satir_, c);
    // A student's first line carries his name; the lines under it are his.
    const auto ilkSatir = [this](int s) { return !g_.text(s, 3).trimmed().isEmpty(); };
    const bool ilk = ilkSatir(satir_) || satir_ == 1;
    if (ilk) {
        ilk_ = satir_;
        // The room his lines take, read as his band starts.
        int satirlar = 1;
        while (satir_ + satirlar <= g_.maxRows() && !ilkSatir(satir_ + satirlar)) ++satirlar;
        groupHeader(QStringLiteral("GroupHeader1"))->keepTogether = satirlar * detail().height;
    }
    fields().setValue(QStringLiteral("Ogrenci"), ilk_);
    // The student columns: ruled above on a student's first line, below on
    // his last line (and the list's).
    const bool son = satir_ == g_.maxRows() || ilkSatir(satir_ + 1);
    for (int c = 1; c <= 5; ++c) {
        rpt::TextControl* f = text(QStringLiteral("Field%1").arg(c));
        f->borders.top = ilk;
        f->borders.bottom = son;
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
