/*
 * Lays out a parent's petition and fills it for each ticked grid row. The constructor places the
 * controls, reportStart sets margins and letter-head, pageStart writes the district line and
 * approval blocks, and fetchData puts in the student's own data. The grid is held by reference and
 * read during the run, so it must outlive the report, while the screen's text, date and frequency
 * choices are held in s_ and are the same for every student.
 */
#include "leave/DilekceRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "documents/AdresYazimi.h"
#include "leave/IzinFormlari.h"
#include "platform/grid/Grid.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace leave {

using attendance::RaporMetni;

namespace {

struct Siklik {
    const char* etiket;
    // Name of the label that receives the mark; fetchData looks it up by this text.
    const char* alan;
    double ust, yukseklik;
};
// The order is tied to DilekceSecenekleri::siklik: entry k here shows flag k there. Reordering one
// without the other would put marks beside the wrong captions.
const Siklik kSikliklar[5] = {
    {"1.  Her Hafta", "herhafta", 9496, 284},
    {"2.  İki Haftada Bir", "ikihaftadabir", 9921, 284},
    {"3. Üç  Haftada Bir", "uchaftadabir", 10346, 284},
    {"4. Ayda Bir", "aydabir", 10772, 283},
    {"5. Diğer", "diger", 11197, 283},
};

}  // namespace

DilekceRaporu::DilekceRaporu(const grid::Grid& g, DilekceSecenekleri secenekler)
    : rpt::Report(QStringLiteral("Ar_Dilekce")), g_(g), s_(std::move(secenekler))
{
    caption = QStringLiteral("Evci Çıkma İçin Veli Dilekçesi");
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 10425;
    pageHeader().height = 0;
    pageFooter().height = 0;

    rpt::Section& d = detail();
    d.height = 13800;
    // Left edge, top and width of each letter-head line; the height is 435 for all four.
    const double basliklar[4][3] = {{285, 65, 10050}, {285, 510, 10071}, {285, 960, 10026}, {285, 1400, 10029}};
    for (int i = 0; i < 4; ++i)
        RaporMetni(d.label(QStringLiteral("Baslik%1").arg(i + 1),
                           QRectF(basliklar[i][0], basliklar[i][1], basliklar[i][2], 435)),
                   11.5, true, rpt::HAlign::Center);
    RaporMetni(d.label(QStringLiteral("sehir"), QRectF(7065, 1845, 3255, 435)), 10, false, rpt::HAlign::Right);
    // The filled petition text takes the place of the three fixed rows of
    // text; it wraps and keeps its own line breaks.
    rpt::TextControl& metin =
        RaporMetni(d.field(QStringLiteral("txtDilekce"), QRectF(0, 2610, 10305, 3150)), 10, false, rpt::HAlign::Left);
    metin.wordWrap = true;

    RaporMetni(d.label(QStringLiteral("Label9"), QRectF(3566, 5879, 1843, 425)), 10, true, rpt::HAlign::Center).text =
        QStringLiteral("Velinin");
    // Each caption's colon and the smaller value beside it stand on the
    // caption's line.
    const auto satir = [&d](const char* etiket, const QRectF& yer, const QString& yazi, const char* iki,
                            const QRectF& ikiYeri) -> rpt::TextControl& {
        // Two controls are made for each row, and the colon is aligned to the caption, which
        // therefore has to exist and have its font first.
        rpt::TextControl& baslik = RaporMetni(d.label(QString::fromLatin1(etiket), yer), 10, true);
        baslik.text = yazi;
        rpt::TextControl& ikiNokta = RaporMetni(d.label(QString::fromLatin1(iki), ikiYeri), 10, true);
        ikiNokta.text = QStringLiteral(":");
        rpt::shareBaseline(ikiNokta, baslik);
        // The caption is handed back so that the value beside it can share its baseline; the
        // signature row has no value and ignores the result.
        return baslik;
    };
    rpt::TextControl& veli = satir("Label10", QRectF(1447, 6446, 1559, 283), QStringLiteral("Adı ve Soyadı"),
                                   "Label19", QRectF(2985, 6450, 149, 283));
    rpt::shareBaseline(RaporMetni(d.label(QStringLiteral("txtveliadsoyad"), QRectF(3141, 6446, 3402, 283)), 9, false),
                       veli);
    satir("Label11", QRectF(1440, 6870, 1560, 285), QStringLiteral("İmza"), "Label20", QRectF(2985, 6870, 149, 283));
    rpt::TextControl& adresBasligi = satir("Label12", QRectF(1440, 7290, 1560, 285), QStringLiteral("Adresi"),
                                           "Label21", QRectF(2985, 7290, 149, 283));
    rpt::TextControl& adres = RaporMetni(d.label(QStringLiteral("Label31"), QRectF(3135, 7290, 7245, 850)), 9, false);
    adres.wordWrap = true;
    rpt::shareBaseline(adres, adresBasligi);

    RaporMetni(d.label(QStringLiteral("Label13"), QRectF(2976, 8929, 2977, 425)), 10, true).text =
        QStringLiteral("İznini Kullanacağı Süreler");
    int i = 0;
    for (const Siklik& s : kSikliklar) {
        // Gives Label14 to Label18, which fit between Label13 above and the Label19 used for the
        // first colon.
        RaporMetni(d.label(QStringLiteral("Label%1").arg(14 + i), QRectF(2693, s.ust, 2126, s.yukseklik)), 10, true)
            .text = QString::fromUtf8(s.etiket);
        RaporMetni(d.label(QString::fromLatin1(s.alan), QRectF(4961, s.ust, 992, s.yukseklik)), 10, true);
        ++i;
    }
    // Two left edges make two blocks; pageStart passes the matching count of 2 when it fills them.
    attendance::OnaySatirlariniKur(d, {960, 4665}, {12195, 12465, 12735}, 3450);
}

void DilekceRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    pageSettings().orientation = rpt::Portrait;
    // These defaults come before the stored margins are applied, so that stored values win.
    pageSettings().leftMargin = 1000;
    pageSettings().topMargin = 750;
    pageSettings().rightMargin = 750;
    pageSettings().bottomMargin = 750;
    rpt::RaporBosluklariniUygula(*this);
    attendance::ResmiBasliklariDoldur(*this, QStringLiteral("Baslik"));
    // The search for ticked rows begins again at the top on each run.
    satir_ = 1;
}

void DilekceRaporu::pageStart()
{
    const core::Oturum& o = core::oturum();
    text(u"sehir")->text = SehirSatiri(o.Ilce, o.Sehir);
    attendance::OnaySatirlariniDoldur(*this, 2);
}

void DilekceRaporu::fetchData(bool& eof)
{
    // A result of 0 ends the report. satir_ is not moved in this method itself, so the search has
    // to advance it.
    const int bulunan = SonrakiTikliSatir(g_, satir_);
    eof = bulunan == 0;
    if (eof) return;
    auto hucre = [&](int c) { return g_.text(bulunan, c).trimmed(); };
    // The class comes from column 4, the name from columns 5 and 6 joined by a space, and the
    // number from column 2; the date is the screen's text, not reformatted here.
    text(u"txtDilekce")->text =
        DilekceMetniDoldur(s_.metin, hucre(4), hucre(5) + u' ' + hucre(6), hucre(2), s_.tarih);
    text(u"txtveliadsoyad")->text = hucre(7);
    // A long address wraps at words at one size; its first line stays on
    // the caption's.
    rpt::TextControl& adres = *text(u"Label31");
    // The sizes run from the preferred 9 down to 7. The size may differ from one student to the
    // next, so the baseline set in the constructor doesn't hold and is shared again after the
    // placement.
    documents::AdresiYerlestir(adres, detail(), hucre(8), {9, 8.5, 8, 7.5, 7});
    rpt::shareBaseline(adres, *text(u"Label12"));
    // The marks come from the screen's choices and not from the grid; only the first row, the
    // weekly one, passes true as the second argument.
    for (int k = 0; k < 5; ++k)
        text(QString::fromLatin1(kSikliklar[k].alan))->text = SiklikIsareti(s_.siklik[size_t(k)], k == 0);
}

void DilekceRaporu::reportEnd()
{
    attendance::KapatAraciniKur(*this);
}

void DilekceRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

void DilekceRaporu::keyDown(int vk, int)
{
    if (vk == 27) unload();
}

}  // namespace leave
