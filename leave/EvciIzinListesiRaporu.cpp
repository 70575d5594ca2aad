/*
 * Lays out a landscape report and fills it with one detail line for each row of a grid that it
 * only reads. A single column table drives both halves: the constructor makes a caption and a
 * detail field from each entry, and fetchData later finds the same field by name to put the cell
 * text in. reportStart sets the row cursor and the line counter back to zero, so a new run begins
 * at the first row. The grid is held by reference, so it must outlive the report and keep its rows
 * until the last one is fetched.
 */
#include "leave/EvciIzinListesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "platform/report/GrowingRow.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "core/Tarih.h"
#include "platform/text/Vb.h"

namespace leave {

using attendance::RaporMetni;

namespace {

// One printed column: the caption control in the page header with its left and width, then the
// detail control with its own left and width, which differ by a few units in places (375 against
// 369 for "Konaklik No").
struct Kolon {
    const char* baslikAdi;
    const char* baslik;
    double bSol, bGen;
    const char* alanAdi;
    double sol, gen;
    int kolon, ikinci;  // grid columns; 0: the line number / no second line
};
// The field names are lookup keys: "FLD_SIRA_NO" and "FLD_AKRABALIK_DERECESI" are repeated as
// literals in the constructor, so renaming one here means renaming it there too.
const Kolon kKolonlar[] = {
    {"Field11", "Sıra No", 30, 345, "FLD_SIRA_NO", 30, 339, 0, 0},
    {"Field1", "Konaklik No", 375, 789, "FLD_KONAKLIK_NO", 369, 789, evci::KonaklikNo, 0},
    {"Field2", "Adı ve Soyadı", 1164, 2079, "FLD_ADI_SOYADI", 1158, 2085, evci::AdiSoyadi, 0},
    {"Field9", "Bina Kat", 3243, 630, "FLD_BINA_KAT", 3243, 636, evci::BinaKat, 0},
    {"Field21", "Oda Yatak", 3873, 495, "FLD_ODA_YATAK", 3879, 495, evci::OdaYatak, 0},
    {"Field4", "Evci Adresi", 4368, 3276, "FLD_ADRES", 4374, 3276, evci::Adres, 0},
    {"Field18", "Akrabalık Derecesi", 7644, 939, "FLD_AKRABALIK_DERECESI", 7650, 939, evci::Akrabalik, 0},
    {"Field14", "Evci Telefon No Öğrenci Cep Tel", 8583, 1317, "FLD_TELEFON", 8589, 1317, evci::EvciTelefon,
     evci::CepTelefonu},
    {"Field23", "Evci Çıkış", 9900, 900, "FLD_CIKIS", 9906, 894, evci::EvciCikis, 0},
    {"Field26", "Çıkış Tarihi Çıkış Saati", 10800, 945, "FLD_CIKIS_TARIH_SAAT", 10800, 945, evci::CikisTarihi,
     evci::CikisSaati},
    {"Field25", "Evci Dönüş", 11745, 765, "FLD_DONUS", 11739, 759, evci::EvciDonus, 0},
    {"Field27", "Dönüş Tarihi Dönüş Saati", 12510, 1080, "FLD_DONUS_TARIH_SAAT", 12498, 1080, evci::DonusTarihi,
     evci::DonusSaati},
    {"Field20", "Döneceği Tarih", 13590, 945, "FLD_DONECEGI_TARIH", 13578, 945, evci::DonulecekTarih, 0},
};

}  // namespace

// Each text opens with a space, which reportStart trims before it hands the text to
// core::TarihAraligiBasligi as a separate argument.
QString EvciIzinListesiRaporu::BaslikEki(EvciDurumu durum)
{
    switch (durum) {
    case EvciDurumu::Hepsi: return QStringLiteral(" TARİHLERİ ARASINDA EVCİ ÖĞRENCİ LİSTESİ");
    case EvciDurumu::Cikanlar: return QStringLiteral(" TARİHLERİ ARASINDA EVCİ İZİNİNE ÇIKAN ÖĞRENCİ LİSTESİ");
    case EvciDurumu::Cikmayanlar: return QStringLiteral(" TARİHLERİ ARASINDA KONAKLIKTA KALAN EVCİ ÖĞRENCİ LİSTESİ");
    }
    // Reached only with a value outside the three options; the title then has no ending after the
    // range.
    return QString();
}

// Builds the layout only. The range and the list date are kept as texts here and printed by
// reportStart, while the grid is not read before fetchData.
EvciIzinListesiRaporu::EvciIzinListesiRaporu(const grid::Grid& g, QString basMetni, QString bitMetni,
                                             QString listeTarihi, EvciDurumu durum)
    : rpt::Report(QStringLiteral("AR_EvciIzinListesi")),
      g_(g),
      bas_(vb::maskedValue(basMetni)),
      bit_(vb::maskedValue(bitMetni)),
      listeTarihi_(vb::maskedValue(listeTarihi)),
      durum_(durum)
{
    caption = QStringLiteral("Evci Öğrenci İzin Listesi");
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Landscape;
    printWidth = 14985;

    rpt::Section& ph = pageHeader();
    ph.height = 1215;
    RaporMetni(ph.label(QStringLiteral("Baslik1"), QRectF(45, 30, 14499, 330)), 12, true, rpt::HAlign::Center);
    RaporMetni(ph.label(QStringLiteral("baslik"), QRectF(45, 360, 14505, 285)), 10, true, rpt::HAlign::Center).text =
        QStringLiteral("EVCİ ÖĞRENCİ İZİN LİSTESİ");
    RaporMetni(ph.label(QStringLiteral("fld_tarih"), QRectF(12195, 360, 2355, 285)), 9, false, rpt::HAlign::Right);

    rpt::Section& d = detail();
    d.height = 375;
    for (const Kolon& k : kKolonlar) {
        rpt::TextControl& b = RaporMetni(ph.label(QString::fromUtf8(k.baslikAdi), QRectF(k.bSol, 720, k.bGen, 500)), 7,
                                         true, rpt::HAlign::Center, true);
        b.text = QString::fromUtf8(k.baslik);
        b.wordWrap = true;
        rpt::TextControl& a =
            RaporMetni(d.label(QString::fromUtf8(k.alanAdi), QRectF(k.sol, 0, k.gen, 370)), 7, false,
                       k.kolon == 0 ? rpt::HAlign::Center : rpt::HAlign::Left, true);
        a.wordWrap = true;
    }
    // A kinship of several words (grandparents, say) takes the lines it needs
    // in its grown row.
    rpt::letRowGrow(d, {QStringLiteral("FLD_AKRABALIK_DERECESI")}, 3);
    // Numbers the line as it is printed, not as it is fetched. The counter is raised before use,
    // so the first line gets 1.
    d.onBeforePrint = [this](rpt::Section& s) { s.text(u"FLD_SIRA_NO")->text = QString::number(++sayac_); };

    rpt::Section& rf = reportFooter();
    rf.height = 1095;
    RaporMetni(rf.label(QStringLiteral("Label1"), QRectF(90, 0, 3585, 441)), 10, true).text =
        QStringLiteral("Toplam Öğrenci Sayısı :");
    RaporMetni(rf.label(QStringLiteral("Field16"), QRectF(3660, 0, 930, 435)), 10, true);
    RaporMetni(rf.label(QStringLiteral("Sorumluisim"), QRectF(9240, 0, 4755, 435)), 10, false, rpt::HAlign::Center);
    RaporMetni(rf.label(QStringLiteral("Label2"), QRectF(10875, 645, 1845, 300)), 10, false, rpt::HAlign::Center)
        .text = QStringLiteral("Müdür Yardımcısı");
    // Shows the counter that numbers the lines, so the total relies on the footer being formatted
    // after the last detail line has been numbered.
    rf.onFormat = [this](rpt::Section& s) { s.text(u"Field16")->text = QString::number(sayac_); };
}

void EvciIzinListesiRaporu::reportStart()
{
    satir_ = 0;
    sayac_ = 0;
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Landscape;
    pageSettings().topMargin = 750;
    pageSettings().bottomMargin = 750;
    pageSettings().leftMargin = 500;
    pageSettings().rightMargin = 150;
    rpt::RaporAraclariniAyarla(*this);
    const core::Oturum& o = core::oturum();
    text(u"Baslik1")->text = o.OkulIsmi;
    text(u"Sorumluisim")->text = o.MudurYardimcisi;
    text(u"baslik")->text = core::TarihAraligiBasligi(bas_, bit_, QStringLiteral("-"), BaslikEki(durum_).trimmed());
    text(u"fld_tarih")->text = QStringLiteral("Tarih: ") + listeTarihi_;
    rpt::RaporBosluklariniUygula(*this);
}

// Grid rows count from 1 and satir_ starts at 0, so it is raised before the test: with 3 rows,
// calls one to three fill a line and the fourth sets eof. An empty grid ends at the first call.
void EvciIzinListesiRaporu::fetchData(bool& eof)
{
    ++satir_;
    eof = satir_ > g_.maxRows();
    if (eof)
        return;
    for (const Kolon& k : kKolonlar) {
        // The line number has no grid column; onBeforePrint writes it.
        if (k.kolon == 0)
            continue;
        QString t = g_.text(satir_, k.kolon);
        // Two cells share one field, the second on its own line: a leaving date with "17:00" below
        // it. The line break is added even when a cell is empty.
        if (k.ikinci != 0)
            t += QStringLiteral("\r\n") + g_.text(satir_, k.ikinci);
        text(QString::fromUtf8(k.alanAdi))->text = t;
    }
}

void EvciIzinListesiRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void EvciIzinListesiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

void EvciIzinListesiRaporu::keyDown(int vk, int)
{
    if (vk == 27)
        unload();
}

}  // namespace leave
