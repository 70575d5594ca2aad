/*
 * Lays out a permission form and fills it once for each ticked grid row. The constructor places
 * the controls by name; reportStart sets the margins and the texts shared by all forms, and
 * fetchData overwrites the named fields with the next ticked row until none is left. satir_
 * carries the position between calls. The grid is held by reference and read while the pages are
 * made, so it has to outlive the report.
 */
#include "leave/DersaneIzinRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "leave/IzinFormlari.h"
#include "platform/grid/Grid.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace leave {

using attendance::RaporMetni;

namespace {

// Each left edge plus its width gives the next left edge, as in 5100 + 2040 = 7140. The last
// column ends at 7140 + 2940 = 10080, inside the print width of 10185. Changing a width means
// moving the edges after it.
const double kTabloSollari[4] = {0, 2550, 5100, 7140};
const double kTabloGenislikleri[4] = {2550, 2550, 2040, 2940};
// The tops are unevenly spaced, 360 to 405 apart, so a row's height is taken from the next top.
// The first top, 5280, is where the heading cells end (4755 + 525).
const double kTabloUstleri[DersaneIzinRaporu::kTabloSatirlari] = {
    5280, 5685, 6075, 6435, 6810, 7170, 7545, 7920, 8295, 8670, 9045,
    9420, 9780, 10140, 10500, 10875, 11235, 11625, 12000, 12375, 12735, 13110};

struct Bilgi {
    const char* baslik;
    // Control name by which fetchData finds the field; both spellings must match.
    const char* alan;
    double ust, yukseklik;
};
const Bilgi kBilgiler[5] = {
    {"TC. Kimlik No", "fldTCKimlikno", 1915, 283},
    {"Adı ve Soyadı", "fldAdSoyad", 2204, 284},
    {"Baba Adı", "fldBabaAd", 2488, 283},
    {"Telefon No'su", "fldTelefon", 2756, 284},
    {"Gittiği Dershane", "fldGittigiDershane", 3040, 283},
};

}  // namespace

DersaneIzinRaporu::DersaneIzinRaporu(const grid::Grid& g, bool fotografli)
    : rpt::Report(QStringLiteral("Act_Dersane_izin_Lst2")), g_(g), fotografli_(fotografli)
{
    caption = QStringLiteral("Dersane İzin Formu");
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 10185;
    pageHeader().height = 0;
    pageFooter().height = 15;

    rpt::Section& d = detail();
    d.height = 15000;
    const double ustler[4] = {0, 255, 495, 750};
    // Baslik1 to Baslik4 stay blank here; reportStart has them filled through their common prefix.
    for (int i = 0; i < 4; ++i)
        RaporMetni(d.label(QStringLiteral("Baslik%1").arg(i + 1), QRectF(0, ustler[i], 10000, 250)), 8.5, true,
                   rpt::HAlign::Center);
    RaporMetni(d.label(QStringLiteral("LblAltBaslik"), QRectF(0, 1000, 10000, 300)), 8.5, true, rpt::HAlign::Center)
        .text = QStringLiteral("YATILI ÖĞRENCİLERE AİT DERSANE İZİN FORMU");
    RaporMetni(d.label(QStringLiteral("Label1"), QRectF(510, 1560, 1305, 285)), 10, true).text =
        QStringLiteral("Öğrencinin");
    // Captions and colons draw on one counter: the first row takes Label2 and Label3, the fifth
    // Label10 and Label11, clear of the fixed Label20 and Label21 below.
    int n = 1;
    for (const Bilgi& b : kBilgiler) {
        // The three boxes of a row touch: 515 + 2551 = 3066 for the colon, 3066 + 142 = 3208 for
        // the value.
        rpt::TextControl& baslik =
            RaporMetni(d.label(QStringLiteral("Label%1").arg(++n), QRectF(515, b.ust, 2551, b.yukseklik)), 10, true);
        baslik.text = QString::fromUtf8(b.baslik);
        // The smaller colon and the value stand on the caption's line.
        rpt::TextControl& ikiNokta =
            RaporMetni(d.label(QStringLiteral("Label%1").arg(++n), QRectF(3066, b.ust, 142, b.yukseklik)), 8.5, true);
        ikiNokta.text = QStringLiteral(":");
        rpt::shareBaseline(ikiNokta, baslik);
        rpt::shareBaseline(
            RaporMetni(d.field(QString::fromLatin1(b.alan), QRectF(3208, b.ust, 4819, b.yukseklik)), 10, true), baslik);
    }
    d.picture(QStringLiteral("fldOgrFoto"), QRectF(8168, 1495, 1276, 1559));
    rpt::TextControl& no = RaporMetni(d.field(QStringLiteral("fldOgrno"), QRectF(8325, 3330, 1080, 255)), 10, true);
    // Filled for each student but not printed.
    no.visible = false;
    RaporMetni(d.label(QStringLiteral("txtMudurYardimcisi"), QRectF(405, 3780, 3960, 285)), 10, true,
               rpt::HAlign::Center);
    RaporMetni(d.label(QStringLiteral("Label20"), QRectF(402, 4056, 3983, 284)), 10, true, rpt::HAlign::Center).text =
        QStringLiteral("Müdür Yardımcısı");
    RaporMetni(d.label(QStringLiteral("txtMudur"), QRectF(4857, 3785, 3969, 283)), 10, true, rpt::HAlign::Center);
    RaporMetni(d.label(QStringLiteral("Label21"), QRectF(4860, 4050, 3960, 285)), 10, true, rpt::HAlign::Center).text =
        QStringLiteral("Müdür");

    const char* basliklar[4] = {"Kon.Sor.Müdür Yard.İmza", "Gidiş Tarihi ve Saati", "Geliş Saati",
                                "Dershane yetkilisi imza / Kaşe"};
    for (int c = 0; c < 4; ++c) {
        rpt::TextControl& b = RaporMetni(
            d.label(QStringLiteral("Baslik_%1").arg(c + 1), QRectF(kTabloSollari[c], 4755, kTabloGenislikleri[c], 525)),
            10, true, rpt::HAlign::Center, true);
        b.text = QString::fromUtf8(basliklar[c]);
        b.wordWrap = true;
        // Each cell reaches the next row's top so that the ruled grid has no gaps.
        for (int r = 0; r < kTabloSatirlari; ++r) {
            const double ust = kTabloUstleri[r];
            // The last row has no next top and takes a height of 375, ending at 13110 + 375 =
            // 13485, within the section's 15000.
            const double alt = r + 1 < kTabloSatirlari ? kTabloUstleri[r + 1] : ust + 375;
            RaporMetni(d.label(QStringLiteral("Hucre_%1_%2").arg(r + 1).arg(c + 1),
                               QRectF(kTabloSollari[c], ust, kTabloGenislikleri[c], alt - ust)),
                       10, true, rpt::HAlign::Left, true);
        }
    }
}

void DersaneIzinRaporu::reportStart()
{
    pageSettings().paperSize = rpt::PaperA4;
    rpt::RaporAraclariniAyarla(*this);
    // Starting values only; they must be set before the stored margins are applied, or they would
    // overwrite them.
    pageSettings().leftMargin = 1200;
    pageSettings().topMargin = 500;
    pageSettings().rightMargin = 500;
    pageSettings().bottomMargin = 500;
    // Like every other layout, the margins stored for it are applied.
    rpt::RaporBosluklariniUygula(*this);
    attendance::ResmiBasliklariDoldur(*this, QStringLiteral("Baslik"));
    const core::Oturum& o = core::oturum();
    text(u"txtMudur")->text = o.OkulMuduru;
    text(u"txtMudurYardimcisi")->text = o.MudurYardimcisi;
    // Without this a second run would go on from where the last one ended.
    satir_ = 1;
    // The photo folder is looked up only for the form with photos; otherwise an empty directory
    // object replaces the earlier one.
    fotograflar_ = fotografli_ ? core::FotografDizini(o.ArsivTuru) : core::FotografDizini();
}

void DersaneIzinRaporu::fetchData(bool& eof)
{
    // Row 0 means that no ticked row is left; the fields are then not touched.
    const int bulunan = SonrakiTikliSatir(g_, satir_);
    eof = bulunan == 0;
    if (eof) return;
    auto hucre = [&](int c) { return g_.text(bulunan, c).trimmed(); };
    text(u"fldOgrno")->text = hucre(2);
    text(u"fldAdSoyad")->text = hucre(4) + u' ' + hucre(5);
    text(u"fldBabaAd")->text = hucre(8);
    text(u"fldTelefon")->text = hucre(9);
    text(u"fldGittigiDershane")->text = hucre(7);
    text(u"fldTCKimlikno")->text = hucre(10);
    auto* foto = dynamic_cast<rpt::PictureControl*>(control(u"fldOgrFoto"));
    // The control is reused for each student, so the previous photo has to go before the next one
    // is looked for.
    foto->clear();
    foto->visible = false;
    if (fotografli_) {
        // The photo folder of the archive mode, the file found in any letter
        // case; a missing photo prints the form without it.
        const QString yol = fotograflar_.yol(hucre(2).toLongLong());
        // An empty path stops before loadFile, and a file that fails to load leaves the picture
        // hidden too.
        foto->visible = !yol.isEmpty() && foto->loadFile(yol);
    }
}

void DersaneIzinRaporu::reportEnd()
{
    if (rpt::Tool* t = toolbar().tool(21)) {
        t->caption = QStringLiteral("&Kapat");
        t->tooltip = QStringLiteral("Önizlemeden çık");
    }
}

void DersaneIzinRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

void DersaneIzinRaporu::keyDown(int vk, int)
{
    if (vk == 27) unload();
}

}  // namespace leave
