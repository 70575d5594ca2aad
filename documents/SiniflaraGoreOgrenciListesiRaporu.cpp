#include "documents/SiniflaraGoreOgrenciListesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "documents/SinifListesi.h"
#include "platform/grid/Grid.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/text/TurkishText.h"

namespace documents {

using attendance::RaporMetni;

namespace {

struct Kolon {
    const char* baslikAdi;
    const char* baslik;
    const char* alan;
    double sol, gen, alanGen;
    rpt::HAlign hiza;
};
const Kolon kKolonlar[] = {
    {"Label2", "Sıra No", "SIRANO", 30, 519, 519, rpt::HAlign::Center},
    {"Label11", "Kon.No", "KONNO", 549, 720, 720, rpt::HAlign::Center},
    {"Label12", "OKUL NO", "OKULNO", 1269, 1531, 1531, rpt::HAlign::Center},
    {"Label3", "Adı ve Soyadı", "ADISOYADI", 2800, 2430, 2430, rpt::HAlign::Left},
    {"Label9", "SINIFI", "SINIFI", 5230, 705, 705, rpt::HAlign::Center},
    {"Label7", "Açıklama", "Field6", 5935, 3140, 3140, rpt::HAlign::Left},
};

}  // namespace

SiniflaraGoreOgrenciListesiRaporu::SiniflaraGoreOgrenciListesiRaporu(const grid::Grid& g)
    : rpt::Report(QStringLiteral("Act_SiniflaraGoreOgrenciListesi")), g_(g)
{
    caption = QStringLiteral("SINIFLARA GÖRE ÖĞRENCİ LİSTESİ");
    pageSettings().paperSize = rpt::PaperA4;
    // Made for A4 upright: 9180 twips between margins of 1400 and 300.
    pageSettings().orientation = rpt::Portrait;
    pageSettings().leftMargin = 1400;
    pageSettings().rightMargin = 300;
    pageSettings().topMargin = 800;
    pageSettings().bottomMargin = 300;
    printWidth = 9180;

    rpt::Section& ph = pageHeader();
    ph.height = 510;
    RaporMetni(ph.label(QStringLiteral("Label10"), QRectF(0, 75, 9059, 315)), 12, true, rpt::HAlign::Center).text =
        QStringLiteral("SINIFLARA GÖRE ÖĞRENCİ LİSTESİ");

    // One class to a page group; its captions come back on its later pages.
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("FldGrup"));
    gh.height = 630;
    gh.newPage = rpt::NewPage::Before;
    gh.repeat = true;
    gf.height = 75;
    rpt::Section& d = detail();
    d.height = 300;
    for (const Kolon& k : kKolonlar) {
        rpt::TextControl& b = RaporMetni(gh.label(QString::fromLatin1(k.baslikAdi), QRectF(k.sol, 30, k.gen, 600)), 9,
                                         true, rpt::HAlign::Center, true);
        b.text = QString::fromUtf8(k.baslik);
        b.wordWrap = true;
        RaporMetni(d.field(QString::fromLatin1(k.alan), QRectF(k.sol, 0, k.alanGen, 300)), 9, false, k.hiza, true);
    }
    // A long name takes a second line in its grown row, at the list's size.
    rpt::letRowGrow(d, {QStringLiteral("ADISOYADI")});
    // The class sits in the remarks caption's box, in the free space left of its centred text.
    RaporMetni(gh.field(QStringLiteral("Field7"), QRectF(5955, 45, 1545, 315)), 9, true);
    pageFooter().height = 135;
}

void SiniflaraGoreOgrenciListesiRaporu::dataInitialize()
{
    fields().add(QStringLiteral("FldGrup"));
}

void SiniflaraGoreOgrenciListesiRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    rpt::RaporBosluklariniUygula(*this);
    satir_ = 1;
    sira_ = 1;
    grup_.clear();
}

void SiniflaraGoreOgrenciListesiRaporu::fetchData(bool& eof)
{
    eof = satir_ > g_.maxRows();
    if (eof) return;
    const QString sinif = g_.text(satir_, kOgrSinif);
    // A class keeps one group however its text is spelled on each row; the
    // numbering restarts with the next class.
    if (satir_ == 1 || !text::turkishEquals(sinif, grup_)) {
        grup_ = sinif;
        sira_ = 1;
    }
    detail().newPage = SayfaBasiMi(sira_) ? rpt::NewPage::Before : rpt::NewPage::None;
    text(u"SIRANO")->text = QString::number(sira_);
    text(u"KONNO")->text = g_.text(satir_, kOgrKonaklikNo);
    text(u"OKULNO")->text = g_.text(satir_, kOgrOkulNo);
    text(u"ADISOYADI")->text = g_.text(satir_, kOgrAdi) + u' ' + g_.text(satir_, kOgrSoyadi);
    text(u"SINIFI")->text = sinif;
    text(u"Field6")->text.clear();
    fields().setValue(QStringLiteral("FldGrup"), grup_);
    text(u"Field7")->text = grup_;
    ++sira_;
    ++satir_;
}

void SiniflaraGoreOgrenciListesiRaporu::reportEnd()
{
    attendance::KapatAraciniKur(*this);
}

void SiniflaraGoreOgrenciListesiRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

}  // namespace documents
