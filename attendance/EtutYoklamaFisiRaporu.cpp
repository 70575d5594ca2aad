/*
 * Lays out and fills the A5 roll-call slip from lines prepared beforehand; no database is read
 * here. The constructor creates the controls by name, the start handler fills the head and foot
 * once, and each fetch copies one line into the detail cells. The group is bound to the field
 * "Etut", which is added at data initialisation and set on each fetch, so that name must agree in
 * all three places. The lines must arrive with each period's rows together, because the group
 * follows changes of that value.
 */
#include "attendance/EtutYoklamaFisiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace attendance {

namespace {

// One printed column: left edge and width in report units, the head text, and the name of the
// detail field below it. The texts are UTF-8 and are read with fromUtf8.
struct Kolon {
    double sol, gen;
    const char* baslik;
    const char* alan;
};
// Heads and both detail rows take their position from this table, so a change moves all three
// together. The last column ends at 4935 + 2625 = 7560, which is the printWidth set in the
// constructor; a wider one would pass it.
const Kolon kKolonlar[4] = {
    {15, 735, "SINIF", "fldSinif"},
    {750, 1305, "OKUL NO", "fldOkulNo"},
    {2070, 2880, "ADI SOYADI", "fldAdiSoyadi"},
    {4935, 2625, "AÇIKLAMALAR", "fldAciklama"},
};

}  // namespace

EtutYoklamaFisiRaporu::EtutYoklamaFisiRaporu(std::vector<EtutFisSatiri> satirlar, EtutFisiBilgisi bilgi)
    : rpt::Report(QStringLiteral("Act_YoklamaFisi")), satirlar_(std::move(satirlar)), bilgi_(std::move(bilgi))
{
    caption = QStringLiteral("Etüt Yoklama Fişi");
    pageSettings().paperSize = rpt::PaperA5;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 7560;

    rpt::Section& ph = pageHeader();
    ph.height = 1800;
    const double ustler[4] = {135, 444, 747, 1050};
    // Creates lblBaslik1 to lblBaslik4. The start handler passes only the prefix "lblBaslik" to
    // the routine that fills them, so the numbering has to stay.
    for (int i = 0; i < 4; ++i)
        RaporMetni(ph.field(QStringLiteral("lblBaslik%1").arg(i + 1), QRectF(30, ustler[i], 7515, 285)), 10, i == 0,
                   rpt::HAlign::Center);
    RaporMetni(ph.label(QStringLiteral("Label4"), QRectF(0, 1485, 3423, 283)), 10, true).text =
        QStringLiteral("KONAKLIK YOKLAMA FİŞİ");
    RaporMetni(ph.field(QStringLiteral("lblYoklamaTarihi"), QRectF(4125, 1485, 3420, 285)), 10, true,
               rpt::HAlign::Right);

    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("Etut"));
    gh.height = 615;
    // The group foot takes no room: the blank line that closes a period comes from the data, as a
    // line with `bos` set.
    gf.height = 0;
    // A period running over a page is named again, with its column heads,
    // on the page it goes on to; its heading keeps two of its lines.
    gh.repeat = true;
    gh.keepWithRows = 2;
    RaporMetni(gh.field(QStringLiteral("fldEtutAciklama"), QRectF(15, 15, 7545, 285)), 9, true).marksContinued = true;
    rpt::Section& d = detail();
    // Holds two rows of cells: the printed one from 0 to 225 and the one for the hand from 240 to
    // 240 + 225 = 465.
    d.height = 465;
    // The offsets name the heads Label6 to Label9 and the cells for the hand Field1 to Field4.
    for (int c = 0; c < 4; ++c) {
        const Kolon& k = kKolonlar[c];
        RaporMetni(gh.label(QStringLiteral("Label%1").arg(c + 6), QRectF(k.sol, 315, k.gen, 285)), 8, true,
                   rpt::HAlign::Left, true)
            .text = QString::fromUtf8(k.baslik);
        // Every cell is ruled; the row under each line is left for the hand.
        RaporMetni(d.field(QString::fromUtf8(k.alan), QRectF(k.sol, 0, k.gen, 225)), 8, false, rpt::HAlign::Left,
                   true);
        // No method of this class gives these cells a text, which is what leaves them free for
        // handwriting.
        RaporMetni(d.field(QStringLiteral("Field%1").arg(c + 1), QRectF(k.sol, 240, k.gen, 225)), 8, false,
                   rpt::HAlign::Left, true);
    }

    rpt::Section& pf = pageFooter();
    pf.height = 1920;
    RaporMetni(pf.label(QStringLiteral("Label12"), QRectF(90, 120, 7455, 285)), 9, true).text =
        QStringLiteral("NÖBETÇİ ÖĞRETMEN RAPORU");
    rpt::TextControl& rapor = RaporMetni(pf.field(QStringLiteral("fldRapor"), QRectF(90, 450, 7455, 675)), 9, false);
    // The report is free text and may exceed one line; the box is 675 high, against 285 for the
    // single-line fields around it.
    rapor.wordWrap = true;
    // The signature lines sit high enough in the foot that the titles under
    // them keep off the unprintable strip of the slip's lower edge.
    RaporMetni(pf.field(QStringLiteral("fldNobOgretmen"), QRectF(135, 1140, 3420, 285)), 9, false,
               rpt::HAlign::Center);
    RaporMetni(pf.label(QStringLiteral("Label10"), QRectF(435, 1425, 2709, 285)), 9, true, rpt::HAlign::Center).text =
        QStringLiteral("NÖBETÇİ ÖĞRETMEN");
    RaporMetni(pf.field(QStringLiteral("fldMudurYardimcisi"), QRectF(4005, 1140, 3420, 285)), 9, false,
               rpt::HAlign::Center);
    RaporMetni(pf.label(QStringLiteral("Label11"), QRectF(4320, 1425, 2709, 285)), 9, true, rpt::HAlign::Center).text =
        QStringLiteral("MÜDÜR YARDIMCISI");
}

void EtutYoklamaFisiRaporu::dataInitialize()
{
    // Has to exist before the first fetch sets its value, and under the very name the group was
    // created with.
    fields().add(QStringLiteral("Etut"));
}

void EtutYoklamaFisiRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    // Starts from the first line again, so a repeated run prints the whole slip.
    sira_ = 0;
    pageSettings().paperSize = rpt::PaperA5;
    pageSettings().topMargin = 100;
    pageSettings().bottomMargin = 100;
    pageSettings().leftMargin = 350;
    pageSettings().rightMargin = 0;
    rpt::RaporBosluklariniUygula(*this);
    ResmiBasliklariDoldur(*this, QStringLiteral("lblBaslik"));
    text(u"lblYoklamaTarihi")->text = bilgi_.tarih;
    text(u"fldNobOgretmen")->text = bilgi_.nobetciOgretmen;
    text(u"fldMudurYardimcisi")->text = core::oturum().MudurYardimcisi;
    text(u"fldRapor")->text = bilgi_.rapor;
    // Gives the heading the first period's title before any line is fetched. QStringList::value
    // returns an empty string when the list is too short, so an empty title list is allowed.
    text(u"fldEtutAciklama")->text = bilgi_.basliklar.value(0);
}

void EtutYoklamaFisiRaporu::fetchData(bool& eof)
{
    // sira_ is the index of the next line, so an empty list ends the report at the first call.
    eof = sira_ >= satirlar_.size();
    if (eof) return;
    const EtutFisSatiri& s = satirlar_[sira_++];
    fields().setValue(QStringLiteral("Etut"), s.etutNo);
    // Periods count from 1 and titles from 0: period 3 takes title 2. A missing title prints as
    // empty instead of reading past the list.
    text(u"fldEtutAciklama")->text = bilgi_.basliklar.value(s.etutNo - 1);
    // A closing line needs no branch of its own: its texts are empty, and assigning them clears
    // what the line before left in the cells.
    text(u"fldSinif")->text = s.sinif;
    text(u"fldOkulNo")->text = s.okulNo;
    text(u"fldAdiSoyadi")->text = s.adiSoyadi;
    text(u"fldAciklama")->text = s.aciklama;
}

void EtutYoklamaFisiRaporu::reportEnd()
{
    KapatAraciniKur(*this);
}

void EtutYoklamaFisiRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

void EtutYoklamaFisiRaporu::keyDown(int vk, int)
{
    if (vk == 27) unload();
}

}  // namespace attendance
