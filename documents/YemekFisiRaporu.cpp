/*
 * Prints one ticket for each ticked row of a grid. The constructor lays the ticket out once as
 * named controls in the detail section, and each fetch puts the next person's texts into those
 * same controls. FisSatiri carries the position from one fetch to the next and goes back to 0 when
 * a run starts. The grid is held by reference, so it has to outlive the report.
 */
#include "documents/YemekFisiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "documents/BelgeListesi.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace documents {

using attendance::RaporMetni;

YemekFisiRaporu::YemekFisiRaporu(const grid::Grid& g, QString ayMetni)
    : rpt::Report(QStringLiteral("Ar_YemekFisi")), g_(g), ayMetni_(std::move(ayMetni))
{
    caption = QStringLiteral("Yemek Fişi");
    pageSettings().paperSize = rpt::PaperA4;
    rpt::RaporAraclariniAyarla(*this);
    printWidth = 11040;

    pageHeader().height = 0;
    pageFooter().height = 180;

    rpt::Section& d = detail();
    // Four tickets of 3735 take 14940 twips; with the footer's 180 and the top margin of 250 that
    // makes 15370 of A4's 16838, so a fifth does not fit in the column.
    d.height = 3735;
    d.columnCount = 2;
    d.columnDirection = rpt::ColumnDirection::DownAcross;
    d.shape(QStringLiteral("Shape1"), {120, 795, 5139, 2946});
    // `yazi` stays null for the controls that fetchData fills by name; a name changed here has to
    // be changed there too.
    auto metin = [&](const char* ad, QRectF r, double pt, bool ortala, const char* yazi = nullptr) {
        rpt::TextControl& t = RaporMetni(d.field(QString::fromLatin1(ad), r), pt, false,
                                         ortala ? rpt::HAlign::Center : rpt::HAlign::Left);
        if (yazi) t.text = QString::fromUtf8(yazi);
    };
    metin("LBL_BASLIK1", {120, 825, 5145, 350}, 9, true);
    metin("LBL_BASLIK3", {120, 1175, 5145, 350}, 11.5, true, "YEMEK FİŞİ");
    metin("Label3", {120, 1525, 1569, 345}, 11.5, false, " Ait Olduğu Ay");
    // The values start a blank's width after their captions.
    metin("FLD_YIL_AY", {1755, 1530, 3510, 345}, 11.5, false);
    metin("Label4", {120, 1870, 1575, 360}, 11.5, false, " Adı ve Soyadı");
    metin("FLD_AD_SOYAD", {1755, 1875, 3525, 360}, 11.5, false);
    metin("Label9", {120, 2235, 5145, 345}, 11.5, false, " 1. Yemek alırken fişi ibraz ediniz.");
    metin("Label5", {120, 2580, 5145, 345}, 11.5, false, " 2. Fiş ücretleri her ay peşin alınır.");
    metin("FLD_ONAY1", {120, 2925, 5145, 360}, 11.5, true);
    metin("FLD_ONAY2", {120, 3285, 5145, 360}, 11.5, true, "Müdür Yardımcısı");
}

void YemekFisiRaporu::reportStart()
{
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().leftMargin = 500;
    pageSettings().topMargin = 250;
    pageSettings().rightMargin = 250;
    pageSettings().bottomMargin = 0;
    // Has to follow the four assignments above: they are the defaults, which margins stored for
    // the layout replace.
    rpt::RaporBosluklariniUygula(*this);
    FisSatiri = 0;
}

void YemekFisiRaporu::fetchData(bool& eof)
{
    const int r = SonrakiIsaretliSatir(g_, FisSatiri);
    // Row 0 means that no ticked row is left, so the run ends before the grid is read.
    eof = r == 0;
    if (eof) return;
    const core::Oturum& o = core::oturum();
    text(u"FLD_AD_SOYAD")->text = g_.text(r, 3).trimmed();
    text(u"FLD_YIL_AY")->text = ayMetni_;
    text(u"FLD_ONAY1")->text = o.MudurYardimcisi;
    text(u"LBL_BASLIK1")->text = o.OkulIsmi;
}

void YemekFisiRaporu::reportEnd()
{
    attendance::KapatAraciniKur(*this);
}

void YemekFisiRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, QString());
}

}  // namespace documents
