/*
 * Builds two printed lists from the same rows of menu headings and programs: one user's read and
 * write rights, and a plain map of the programs. Each report lays out its controls in the
 * constructor, resets its row counter in reportStart, and then hands over one row per fetchData
 * call until the rows run out. In both, a heading asks for enough room to stay with its first
 * program. The rights report also groups rows by heading, so that fetchData and the group header's
 * onFormat share the current heading and a flag telling whether it is new.
 */
#include "app/KullaniciRaporlari.h"

#include "app/RightsGrid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/text/TurkishText.h"

namespace app {
namespace {

// Returns the control it was given, so that a caller can set the text or the page number flag in
// the same statement.
rpt::TextControl& yazi(rpt::TextControl& t, double pt, bool bold, rpt::HAlign align = rpt::HAlign::Left)
{
    t.font = {QStringLiteral("Arial"), pt, bold};
    t.align = align;
    t.wordWrap = false;
    return t;
}

// The room the rows after a group row at `i` need with it on its page: the
// group rows that follow it and the first program row they lead to. A group
// row is never left alone at a page's foot.
double keptWithGroupRow(const QList<HakSatiri>& rows, qsizetype i, double rowHeight)
{
    // A program row asks for nothing, so a page may break after it.
    if (rows.at(i).node) return 0;
    // Headings at 3 and 4 with the first program at 5 stop j at 5: two rows, or 540 at a row
    // height of 270.
    qsizetype j = i + 1;
    while (j < rows.size() && !rows.at(j).node) ++j;
    // Headings at the end of the list with no program after them have nothing to stay with and
    // give 0.
    return j < rows.size() ? double(j - i) * rowHeight : 0;
}

}  // namespace

// A row with node set is a program; one without it is a menu heading. Both rights start as false,
// which suits a list that needs only the captions.
QList<HakSatiri> bosHakSatirlari()
{
    QList<HakSatiri> out;
    for (const RightsRow& r : rightsGridRows())
        out.append({r.captionText(), r.isNode(), false, false});
    return out;
}

QString usageMapFileName()
{
    return QStringLiteral("USEMAP.RDF");
}

// --- AR_Kullanici

AR_Kullanici::AR_Kullanici(QString kullanici, QList<HakSatiri> satirlar)
    : rpt::Report(QStringLiteral("AR_Kullanici")), kullanici_(std::move(kullanici)), satirlar_(std::move(satirlar))
{
    caption = QStringLiteral("Kullanıcı Belirleme");
    rpt::Section& ph = pageHeader();
    ph.height = 1500;
    yazi(ph.label(QStringLiteral("Label1"), QRectF(1000, 100, 9000, 360)), 14, true, rpt::HAlign::Center).text =
        QStringLiteral("KULLANICI BELİRLEME");
    yazi(ph.label(QStringLiteral("Label2"), QRectF(1000, 600, 1600, 270)), 10, true).text = QStringLiteral("Kullanıcı Adı");
    yazi(ph.label(QStringLiteral("Label3"), QRectF(2600, 600, 200, 270)), 10, true).text = QStringLiteral(":");
    yazi(ph.label(QStringLiteral("Lbl_UserName"), QRectF(2800, 600, 4000, 270)), 10, false);
    yazi(ph.label(QStringLiteral("Label5"), QRectF(1000, 1150, 5500, 270)), 10, true).text = QStringLiteral("Program Adı");
    yazi(ph.label(QStringLiteral("Label6"), QRectF(6800, 1150, 900, 270)), 10, true, rpt::HAlign::Center).text =
        QStringLiteral("Okuma");
    yazi(ph.label(QStringLiteral("Label7"), QRectF(7800, 1150, 900, 270)), 10, true, rpt::HAlign::Center).text =
        QStringLiteral("Yazma");
    yazi(ph.label(QStringLiteral("Label8"), QRectF(8900, 600, 800, 270)), 9, false).text = QStringLiteral("Sayfa :");
    rpt::TextControl& sayfa = yazi(ph.field(QStringLiteral("Field1"), QRectF(9700, 600, 600, 270)), 9, false);
    sayfa.pageNumber = true;
    ph.line(QStringLiteral("Line1"), QPointF(1000, 1440), QPointF(8800, 1440));

    rpt::Section& d = detail();
    d.height = 270;
    yazi(d.field(QStringLiteral("Fld_ProgramAdi"), QRectF(1000, 0, 5700, 255)), 9, false);
    // The boxes stand almost centred under their headings: this one has its middle at 7275 and
    // "Okuma" at 7250, the next one 8275 against 8250.
    d.checkBox(QStringLiteral("Chk_Okuma"), QRectF(7150, 20, 250, 220));
    d.checkBox(QStringLiteral("Chk_Yazma"), QRectF(8150, 20, 250, 220));

    // A menu's programs that run on to the next page are headed there by
    // their menu's name: the band takes no room where the heading row itself
    // prints, only on the page the programs continue to.
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("Grup"));
    gh.height = 0;
    gh.repeat = true;
    gf.height = 0;
    yazi(gh.field(QStringLiteral("Fld_Grup"), QRectF(1000, 0, 5700, 255)), 9, false);
    // fetchData sets grupYeni_ with each new group, so the first format after it leaves the band
    // empty and clears the flag. A later format in the same group finds it cleared and prints the
    // heading with "(devamı)". An empty grupBasligi_, as when the list opens with a program, keeps
    // the band closed.
    gh.onFormat = [this](rpt::Section& s) {
        rpt::TextControl* f = text(u"Fld_Grup");
        const bool devam = !grupYeni_ && !grupBasligi_.isEmpty();
        grupYeni_ = false;
        s.height = devam ? detail().height : 0;
        f->visible = devam;
        f->text = devam ? grupBasligi_ + QStringLiteral(" (devamı)") : QString();
    };
}

void AR_Kullanici::initialize()
{
    // The group header is bound to this field, which fetchData fills.
    fields().add(QStringLiteral("Grup"));
}

void AR_Kullanici::reportStart()
{
    // Clears what an earlier run left behind, so that a new run begins at the first row with no
    // heading carried over.
    sayac_ = 0;
    grupBasligi_.clear();
    grupYeni_ = false;
    rpt::PageSettings& p = pageSettings();
    p.paperSize = rpt::PaperLetter;
    p.topMargin = 500;
    p.bottomMargin = 400;
    p.leftMargin = 0;
    p.rightMargin = 500;
    rpt::RaporAraclariniAyarla(*this);
    rpt::RaporBosluklariniUygula(*this);
    text(u"Lbl_UserName")->text = kullanici_;
}

void AR_Kullanici::fetchData(bool& eof)
{
    if (sayac_ >= satirlar_.size()) {
        eof = true;
        return;
    }
    eof = false;
    // Has to come before the counter moves on, because sayac_ still points at the row about to be
    // printed.
    detail().keepWithNext = keptWithGroupRow(satirlar_, sayac_, detail().height);
    const HakSatiri& s = satirlar_.at(sayac_++);
    // After the increment sayac_ == 1 means the first row, which opens a group even when it is a
    // program.
    if (!s.node || sayac_ == 1) {
        grupBasligi_ = s.node ? QString() : text::turkishUpper(s.caption);
        grupYeni_ = true;
        // The row number serves as the group value, so two menus with the same caption still form
        // separate groups. Headings at indexes 0 and 4 give 1 and 5; the programs between them
        // leave the value at 1.
        fields().setValue(QStringLiteral("Grup"), sayac_);
    }
    auto* okuma = find<rpt::CheckBoxControl>(u"Chk_Okuma");
    auto* yazma = find<rpt::CheckBoxControl>(u"Chk_Yazma");
    if (s.node) {
        text(u"Fld_ProgramAdi")->text = s.caption;
        okuma->checked = s.okuma;
        yazma->checked = s.yazma;
    } else {
        text(u"Fld_ProgramAdi")->text = text::turkishUpper(s.caption);
    }
    // A heading has no rights of its own. Hiding its boxes also hides the marks that the previous
    // program row left in them.
    okuma->visible = s.node;
    yazma->visible = s.node;
}

void AR_Kullanici::reportEnd()
{
    if (rpt::Tool* t = toolbar().tool(21)) {
        t->caption = QStringLiteral("&Kapat");
        t->tooltip = QStringLiteral("Çıkış");
    }
}

void AR_Kullanici::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, QStringLiteral("Kullanıcı_Şifre"));
}

void AR_Kullanici::keyDown(int vk, int)
{
    // 27 is the Escape key, which closes the report.
    if (vk == 27)
        unload();
}

// --- AR_KullanimHaritasi

AR_KullanimHaritasi::AR_KullanimHaritasi(QList<HakSatiri> satirlar, QString surum, QString kayitYolu)
    : rpt::Report(QStringLiteral("AR_KullanimHaritasi")), satirlar_(std::move(satirlar)), kayitYolu_(std::move(kayitYolu))
{
    caption = QStringLiteral("Kullanım Haritası");
    rpt::Section& ph = pageHeader();
    ph.height = 1100;
    yazi(ph.label(QStringLiteral("Label1"), QRectF(500, 100, 10000, 360)), 14, true, rpt::HAlign::Center).text =
        QStringLiteral("NERKO KONAKLIK Ver.: ") + surum;
    yazi(ph.label(QStringLiteral("Label9"), QRectF(500, 700, 5000, 270)), 10, true).text = QStringLiteral("Program Adı");
    yazi(ph.label(QStringLiteral("Label78"), QRectF(9200, 700, 800, 270)), 9, false).text = QStringLiteral("Sayfa :");
    yazi(ph.field(QStringLiteral("Field1"), QRectF(10000, 700, 600, 270)), 9, false).pageNumber = true;
    ph.line(QStringLiteral("Line1"), QPointF(500, 1020), QPointF(10700, 1020));

    // Rows as high as their field: the whole map (every menu of the program)
    // ends on its second page, not with one line on a third.
    rpt::Section& d = detail();
    d.height = 255;
    yazi(d.field(QStringLiteral("Fld_ProgramAdi"), QRectF(500, 0, 10000, 255)), 9, false);

    rpt::Section& pf = pageFooter();
    // The footer holds just a rule halfway down its height, closing the list on each page.
    pf.height = 120;
    pf.line(QStringLiteral("Line2"), QPointF(500, 60), QPointF(10700, 60));
}

void AR_KullanimHaritasi::reportStart()
{
    sayac_ = 0;
    rpt::PageSettings& p = pageSettings();
    p.paperSize = rpt::PaperA4;
    p.bottomMargin = 500;
    p.topMargin = 500;
    p.leftMargin = 250;
    p.rightMargin = 250;
    rpt::YaziciKalitesi(QStringLiteral("NORMAL"), *this);
    rpt::RaporAraclariniAyarla(*this);
    rpt::RaporBosluklariniUygula(*this);
}

void AR_KullanimHaritasi::fetchData(bool& eof)
{
    if (sayac_ >= satirlar_.size()) {
        eof = true;
        return;
    }
    eof = false;
    // Read before the counter advances, as in AR_Kullanici. With rows 255 high, a heading directly
    // followed by a program asks for 255.
    detail().keepWithNext = keptWithGroupRow(satirlar_, sayac_, detail().height);
    const HakSatiri& s = satirlar_.at(sayac_++);
    rpt::TextControl* f = text(u"Fld_ProgramAdi");
    if (s.node) {
        // The tab indents a program under its menu heading.
        f->text = u'\t' + s.caption;
        // One control prints all the rows, so both branches set the weight; otherwise the rows
        // after a heading would stay bold.
        f->font.bold = false;
    } else {
        f->text = text::turkishUpper(s.caption);
        f->font.bold = true;
    }
}

void AR_KullanimHaritasi::reportEnd()
{
    // The button is changed only while it still reads "&Durdur"; another caption is left as it is.
    if (rpt::Tool* t = toolbar().tool(21); t && t->caption == QLatin1String("&Durdur")) {
        t->caption = QStringLiteral("&Kapat");
        t->tooltip = rpt::kStoppedTooltip;
    }
    // The pages are saved here, once the run has ended, and an empty path means that no copy is
    // written.
    if (!kayitYolu_.isEmpty())
        pages().save(kayitYolu_);
}

void AR_KullanimHaritasi::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, QStringLiteral("Kullanici_Sifre"));
}

}  // namespace app
