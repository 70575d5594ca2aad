#include "duty/NobetDevirRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Tarih.h"
#include "duty/HizliNobet.h"
#include "platform/grid/Grid.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/PageCheck.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/sys/Clock.h"

namespace duty {

using attendance::RaporMetni;

NobetDevirRaporu::NobetDevirRaporu(const grid::Grid& g) : rpt::Report(QStringLiteral("arteslim")), g_(g)
{
    caption = QStringLiteral(" NÖBET DEVİR LİSTESİ");
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 9213;
    reportHeader().height = 0;
    reportFooter().height = 0;

    rpt::Section& ph = pageHeader();
    ph.height = 1701;
    RaporMetni(ph.label(QStringLiteral("Label1"), QRectF(0, 0, 9213, 425)), 12, true, rpt::HAlign::Center).text =
        QStringLiteral(" NÖBET DEVİR LİSTESİ");
    const struct {
        const char *ad, *metin;
        double sol, ust, gen, yuk;
    } satirlar[] = {
        {"Label2", "TARİH", 6803, 567, 992, 283},  {"Label3", ":", 7795, 567, 284, 283},
        {"PHTARIH", "", 8079, 567, 1134, 283},     {"Label4", "SAYFA", 6803, 850, 992, 284},
        {"Label5", ":", 7795, 850, 284, 284},      {"LBL_SAYFA", "", 8079, 850, 1134, 284},
    };
    for (const auto& s : satirlar)
        RaporMetni(ph.label(QString::fromUtf8(s.ad), QRectF(s.sol, s.ust, s.gen, s.yuk)), 9, false).text =
            QString::fromUtf8(s.metin);

    const struct {
        const char *baslik, *alan;
        double sol, gen;
        int sutun;  // grid column; 0: the row's number, -1: the signature box
    } kolonlar[] = {
        {"Sıra No", "txt_Sira", 0, 567, 0},
        {"Görevli Adı Soyadı", "txt_adi", 567, 2126, hizli::Adi},
        {"Nöbet Tarihi", "txt_nobettarihi", 2693, 1276, hizli::Tarih},
        {"No,Yer, Zaman", "txt_yer_zaman", 3969, 3118, hizli::Zaman},
        {"Saat Aralığı", "", 7087, 1133, 0},
        {"İMZA", "txtimza", 8220, 993, -1},
    };
    rpt::Section& d = detail();
    d.height = 300;
    int i = 0;
    for (const auto& k : kolonlar) {
        rpt::TextControl& b = RaporMetni(ph.label(QStringLiteral("Baslik%1").arg(++i), QRectF(k.sol, 1276, k.gen, 425)),
                                         9.5, true, rpt::HAlign::Center, true);
        b.text = QString::fromUtf8(k.baslik);
        b.wordWrap = true;
        if (*k.alan)
            RaporMetni(d.label(QString::fromUtf8(k.alan), QRectF(k.sol, 0, k.gen, 283)), 8.5, false,
                       k.sutun == 0 ? rpt::HAlign::Center : rpt::HAlign::Left, true);
    }
    // The two hours share their column evenly and print at the row's size, so
    // the second stays clear of the signature column's line.
    RaporMetni(d.label(QStringLiteral("txtsaataraligi1"), QRectF(7087, 0, 566, 283)), 8.5, false, rpt::HAlign::Center,
               true);
    RaporMetni(d.label(QStringLiteral("txtsaataraligi2"), QRectF(7653, 0, 567, 283)), 8.5, false, rpt::HAlign::Center,
               true);
    // A long name or place takes a second line in its row rather than being
    // set smaller or cut.
    rpt::letRowGrow(d, {QStringLiteral("txt_adi"), QStringLiteral("txt_yer_zaman")});
    pageFooter().height = 360;
}

void NobetDevirRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    pageSettings().paperSize = rpt::PaperLetter;
    // The title keeps clear of the paper's top edge, where a printer cannot
    // print, on a full page as on a short one.
    pageSettings().topMargin = 300;
    pageSettings().bottomMargin = 200;
    pageSettings().leftMargin = 500;
    pageSettings().rightMargin = 200;
    pageSettings().orientation = rpt::Landscape;
    rpt::RaporBosluklariniUygula(*this);
    // The rows end where what A4 paper holds of the Letter page ends.
    pageSettings().bottomMargin = pageSettings().paperHeight() - rpt::pageBodyBottom(pageSettings());
    text(u"PHTARIH")->text = core::TarihMetni(sys::clock().today());
    // A run restarted from the page set-up prints the whole list again.
    sonraki_ = 1;
}

void NobetDevirRaporu::pageStart() { text(u"LBL_SAYFA")->text = QString::number(pageNumber()); }

void NobetDevirRaporu::fetchData(bool& eof)
{
    int r = sonraki_;
    while (r <= g_.maxRows() && g_.text(r, hizli::Sec) != u"1") ++r;
    eof = r > g_.maxRows();
    if (eof) {
        sonraki_ = r;
        return;
    }
    text(u"txt_Sira")->text = QString::number(r);
    text(u"txt_adi")->text = g_.text(r, hizli::Adi);
    text(u"txt_nobettarihi")->text = g_.text(r, hizli::Tarih);
    text(u"txt_yer_zaman")->text = g_.text(r, hizli::Zaman).trimmed();
    text(u"txtsaataraligi1")->text = g_.text(r, hizli::Saat1).trimmed();
    text(u"txtsaataraligi2")->text = g_.text(r, hizli::Saat2).trimmed();
    text(u"txtimza")->text.clear();
    sonraki_ = r + 1;
}

void NobetDevirRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void NobetDevirRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kDisaAktarmaAdi); }

void NobetDevirRaporu::keyDown(int vk, int)
{
    if (vk == 27) unload();
}

}  // namespace duty
