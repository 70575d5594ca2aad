/*
 * Prints the placement plan from the grid, starting a new page for each run of rows on one floor
 * or, with odaBasina_, in one room. Each successful fetchData call takes one grid row, puts its
 * group key in the field "Oda", fills the detail labels and counts the row. The page header and
 * group footer take their texts in onFormat callbacks from members that fetchData updates, so the
 * order of its assignments matters.
 */
#include "documents/OdaBilgileriRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "documents/OdaBilgileri.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace documents {

using attendance::RaporMetni;
using namespace odabilgileri;

namespace {

// One entry places both the heading cell and the detail cell of a column, which keeps the two
// aligned. alanAdi must match the name fetchData looks up.
struct RaporKolonu {
    const char* baslikAdi;
    const char* baslik;
    const char* alanAdi;
    double sol, gen;
};
// Each column starts where the one before it ends (0 + 567 = 567, 567 + 992 = 1559), so a changed
// width means moving the columns after it. The last one ends at 5244 + 3260 = 8504, the width of
// the title.
const RaporKolonu kKolonlar[] = {
    {"Field16", "Sr.No", "fldSiraNo", 0, 567},           {"Field14", "Oda No", "fldOdaNo", 567, 992},
    {"Field10", "Sınıfı", "Field12", 1559, 1134},        {"Field15", "Konaklik No", "fldKonaklikNo", 2693, 1276},
    {"Field3", "Öğrenci No", "txtOgr_No", 3969, 1275},   {"Field4", "Ad ve Soyad", "txtAdi_Soyadi", 5244, 3260},
};

}  // namespace

OdaBilgileriRaporu::OdaBilgileriRaporu(const grid::Grid& g, QString cinsiyetYazisi, bool odaBasina)
    : rpt::Report(QStringLiteral("arogrenciodabilgileri")), g_(g), cinsiyetYazisi_(std::move(cinsiyetYazisi)),
      odaBasina_(odaBasina)
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 9915;

    rpt::Section& ph = pageHeader();
    ph.height = 1275;
    RaporMetni(ph.label(QStringLiteral("Field13"), QRectF(0, 0, 8504, 283)), 11, true, rpt::HAlign::Center).text =
        QStringLiteral("KONAKLIK  ÖĞRENCİ  YERLEŞİM  PLANI");
    RaporMetni(ph.label(QStringLiteral("txtcinsiyet"), QRectF(2835, 283, 1134, 284)), 10, true, rpt::HAlign::Center);
    RaporMetni(ph.label(QStringLiteral("Label5"), QRectF(3969, 283, 900, 284)), 10, true).text =
        QStringLiteral("BÖLÜMÜ");
    RaporMetni(ph.label(QStringLiteral("Label1"), QRectF(0, 709, 850, 284)), 10, true).text = QStringLiteral("Bina No");
    RaporMetni(ph.label(QStringLiteral("Label3"), QRectF(850, 709, 142, 284)), 10, true).text = QStringLiteral(":");
    RaporMetni(ph.label(QStringLiteral("txtBina_No"), QRectF(992, 709, 709, 284)), 10, false);
    RaporMetni(ph.label(QStringLiteral("Label2"), QRectF(1843, 709, 850, 284)), 10, true).text =
        QStringLiteral("Kat No :");
    RaporMetni(ph.label(QStringLiteral("txtKat_No"), QRectF(2693, 709, 709, 284)), 10, false);

    rpt::Section& d = detail();
    d.height = 285;
    for (const RaporKolonu& k : kKolonlar) {
        RaporMetni(ph.label(QString::fromUtf8(k.baslikAdi), QRectF(k.sol, 992, k.gen, 284)), 9, true,
                   rpt::HAlign::Center, true)
            .text = QString::fromUtf8(k.baslik);
        // The limit of 600 centres the running number (left edge 0) and the room (567); the
        // columns from 1559 on are left-aligned.
        RaporMetni(d.label(QString::fromUtf8(k.alanAdi), QRectF(k.sol, 0, k.gen, 285)), 9, false,
                   k.sol < 600 ? rpt::HAlign::Center : rpt::HAlign::Left, true);
    }
    // Building and floor are known only once rows are fetched, so the heading reads them when it
    // is formatted.
    ph.onFormat = [this](rpt::Section& s) {
        s.text(u"txtcinsiyet")->text = cinsiyetYazisi_;
        s.text(u"txtBina_No")->text = bina_;
        s.text(u"txtKat_No")->text = kat_;
    };

    // The field holds the whole key from OdaGrupAnahtari, not just the room: with odaBasina_, room
    // 5 on two floors makes two groups.
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("Oda"));
    gh.height = 0;
    gh.newPage = rpt::NewPage::Before;
    // A floor running over pages goes on under the page heading that names
    // its building and floor.
    gh.repeat = true;
    gf.height = 285;
    RaporMetni(gf.label(QStringLiteral("Label6"), QRectF(0, 0, 1417, 283)), 9, true).text =
        QStringLiteral("Öğrenci Sayısı : ");
    RaporMetni(gf.label(QStringLiteral("txttoplamogrenci"), QRectF(1417, 0, 638, 283)), 9, true);
    gf.onFormat = [this](rpt::Section& s) { s.text(u"txttoplamogrenci")->text = QString::number(grupSayisi_); };
    pageFooter().height = 0;
}

void OdaBilgileriRaporu::dataInitialize() { fields().add(QStringLiteral("Oda")); }

void OdaBilgileriRaporu::reportStart()
{
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().topMargin = 500;
    pageSettings().leftMargin = 750;
    rpt::RaporAraclariniAyarla(*this);
    rpt::RaporBosluklariniUygula(*this);
    // Every run, one restarted from the margin dialog too, begins at the top.
    satir_ = 0;
    sayac_ = 0;
    grupSayisi_ = 0;
    anahtar_.clear();
}

void OdaBilgileriRaporu::fetchData(bool& eof)
{
    // satir_ is the last row read, counted from 1, so an empty grid ends at the first call with a
    // count of 0.
    eof = satir_ >= g_.maxRows();
    if (eof) {
        grupSayisi_ = sayac_;  // the last group's footer
        return;
    }
    ++satir_;
    const QString anahtar = OdaGrupAnahtari(g_, satir_, odaBasina_);
    // The count is handed over before it restarts. With groups of 3 and 2 rows, row 4 sets
    // grupSayisi_ to 3 and clears sayac_; the end of the data then sets grupSayisi_ to 2.
    if (satir_ == 1 || anahtar != anahtar_) {
        grupSayisi_ = sayac_;  // the footer of the group this row closes
        sayac_ = 0;
    }
    anahtar_ = anahtar;
    fields().setValue(QStringLiteral("Oda"), anahtar);
    // Incrementing first numbers each group's rows from 1 and leaves sayac_ equal to the rows
    // counted so far.
    text(u"fldSiraNo")->text = QString::number(++sayac_);
    text(u"fldOdaNo")->text = g_.text(satir_, Oda);
    text(u"Field12")->text = g_.text(satir_, Sinif);
    text(u"fldKonaklikNo")->text = g_.text(satir_, KonaklikNo);
    text(u"txtOgr_No")->text = g_.text(satir_, OkulNo);
    text(u"txtAdi_Soyadi")->text = g_.text(satir_, Adi) + u' ' + g_.text(satir_, Soyadi);
    bina_ = g_.text(satir_, Bina);
    kat_ = g_.text(satir_, Kat);
}

void OdaBilgileriRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void OdaBilgileriRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

void OdaBilgileriRaporu::keyDown(int vk, int)
{
    if (vk == 27)
        unload();
}

}  // namespace documents
