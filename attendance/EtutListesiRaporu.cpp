/*
 * Prints the ticked rows of a student grid, one group of pages per hall. The constructor builds
 * the controls for one of two variants, with or without photos; reportStart resets the reading
 * position, and each fetchData call then delivers one ticked row. fetchData also sets the Etut
 * field, whose change starts a new group and page, and keeps the hall's key, from which
 * sayfaBasligi looks up the hall's name and president when a page header is formatted. The grid is
 * held by reference: it must outlive the report and keep its rows while the report runs.
 */
#include "attendance/EtutListesiRaporu.h"

#include "attendance/EtutListesi.h"
#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "core/OrtakAramalar.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "rooms/OdaTablosu.h"

#include <QFileInfo>

namespace attendance {

namespace {

// One printed column, used for both its heading and its detail cell so that the two stay aligned.
// Index 0 of sol and gen is the plain layout, index 1 the one with photos.
struct Kolon {
    const char* baslik;
    const char* alan;  // nullptr: an empty cell for the hand
    double sol[2], gen[2];
    bool ortali;
};
// Left and width without photos, then with photos.
const Kolon kKolonlar[] = {
    {"Sıra No", "fldSiraNo", {0, 0}, {435, 435}, true},
    {"Konaklik No", "fldKonaklikNo", {435, 435}, {1071, 1212}, true},
    {"Adı Soyadı", "fldAdi", {1509, 1644}, {2820, 2961}, false},
    {"Sınıfı", "fldSinif", {4332, 4602}, {1071, 1212}, true},
    {"Bina", "fldBina", {5403, 5808}, {702, 702}, false},
    {"Kat", "fldKat", {6099, 6504}, {420, 420}, true},
    {"Oda", "fldOdaNo", {6519, 6924}, {420, 420}, true},
    {"1.Etüt", nullptr, {6939, 7344}, {789, 789}, false},
    {"2.Etüt", nullptr, {7728, 8133}, {780, 780}, false},
    {"3.Etüt", nullptr, {8508, 8913}, {780, 780}, false},
};

}  // namespace

// Static because the constructor needs the name for the base class, before the members of this
// class exist.
QString EtutListesiRaporu::LayoutAdi(bool resimli)
{
    return resimli ? QStringLiteral("Act_EtutListesi_Resimli") : QStringLiteral("Act_EtutListesi");
}

EtutListesiRaporu::EtutListesiRaporu(const grid::Grid& g, bool resimli, db::Database v, QString listeTarihi,
                                     FotografBul fotograf)
    : rpt::Report(LayoutAdi(resimli)), g_(g), resimli_(resimli), v_(std::move(v)), tarih_(std::move(listeTarihi)),
      fotograf_(std::move(fotograf))
{
    caption = kBaslik;
    // A grid whose rows are all unticked gives no page.
    emptyReport = rpt::EmptyReport::NoPages;
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 10560;
    // Picks the geometry in kKolonlar: 0 plain, 1 with photos.
    const int i = resimli ? 1 : 0;

    rpt::Section& ph = pageHeader();
    ph.height = 1455;
    RaporMetni(ph.field(QStringLiteral("LBL_BASLIK1"), QRectF(45, 0, 10395, 279)), 9, true, rpt::HAlign::Center);
    RaporMetni(ph.field(QStringLiteral("LBL_BASLIK2"), QRectF(45, 279, 10395, 279)), 9, true, rpt::HAlign::Center);
    RaporMetni(ph.label(QStringLiteral("Label1"), QRectF(45, 675, 840, 285)), 8.5, true).text =
        QStringLiteral("Etüt Adı : ");
    RaporMetni(ph.field(QStringLiteral("fldetutadi"), QRectF(882, 675, 8025, 285)), 8.5, false);
    RaporMetni(ph.field(QStringLiteral("fldListeTarihi"), QRectF(9015, 675, 1392, 285)), 8.5, false,
               rpt::HAlign::Right);

    rpt::Section& d = detail();
    // A photo row is three times as high as a plain one (855 against 285) to hold the picture.
    const double satirH = resimli ? 855 : 285;
    d.height = satirH;
    int n = 0;
    for (const Kolon& k : kKolonlar) {
        ++n;
        rpt::TextControl& baslik = RaporMetni(ph.label(QStringLiteral("Baslik%1").arg(n), QRectF(k.sol[i], 1030, k.gen[i], 420)), 9,
                                             true, rpt::HAlign::Center, true);
        baslik.text = QString::fromUtf8(k.baslik);
        baslik.wordWrap = true;  // "Sıra No" takes two lines in its narrow cell
        // The cells without a data field are entries 8 to 10 of kKolonlar, so n - 7 names them
        // fldEtut1 to fldEtut3. Adding or moving a column before them changes these names unless
        // the 7 follows.
        const QString ad = k.alan ? QString::fromUtf8(k.alan) : QStringLiteral("fldEtut%1").arg(n - 7);
        RaporMetni(d.field(ad, QRectF(k.sol[i], 0, k.gen[i], satirH)), 8.5, false,
                   k.ortali ? rpt::HAlign::Center : rpt::HAlign::Left, true);
    }
    if (resimli) {
        RaporMetni(ph.label(QStringLiteral("Baslik11"), QRectF(9690, 1030, 699, 420)), 9, true, rpt::HAlign::Center,
                   true);
        // The picture sits 15 units inside its frame on each side: 9690 + 15 = 9705, 699 - 30 =
        // 669 and 855 - 30 = 825.
        d.shape(QStringLiteral("FOTOGRAF_CERCEVE"), QRectF(9690, 0, 699, 855)).lineWidth = 10;
        d.picture(QStringLiteral("FOTOGRAF"), QRectF(9705, 15, 669, 825)).sizeMode = rpt::SizeMode::Zoom;
    } else {
        RaporMetni(ph.label(QStringLiteral("Baslik11"), QRectF(9288, 1030, 1125, 420)), 9, true, rpt::HAlign::Center,
                   true)
            .text = QStringLiteral("Düşünceler");
        RaporMetni(d.field(QStringLiteral("fldDusunceler"), QRectF(9288, 0, 1125, 285)), 8.5, false,
                   rpt::HAlign::Left, true);
    }

    // One hall to a page; its closing block after its last student.
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("Etut"));
    // The group header has no height and prints nothing itself; it is there for the page break and
    // the repeat.
    gh.height = 0;
    gh.newPage = rpt::NewPage::Before;
    // A hall longer than a page goes on under the page header, which names
    // the hall on every page: the group counts as named there too.
    gh.repeat = true;
    // With photos the footer holds just the signature lines, which end at 465 + 270 = 735. The
    // plain one also holds four count rows, the last ending at 960 + 255 = 1215.
    gf.height = resimli ? 855 : 1395;
    const double imzaPt = resimli ? 9 : 8.5;
    // In the plain layout the president's block starts at 4590, to the right of the count table,
    // which ends at 2730 + 900 = 3630. With photos there is no table and the block moves left to
    // 1080.
    const double baskanSol = resimli ? 1080 : 4590, ogretmenSol = resimli ? 6570 : 7785;
    const double gen1 = resimli ? 3015 : 2592, gen2 = resimli ? 3015 : 2595;
    RaporMetni(gf.label(QStringLiteral("LBL_ONAY11"), QRectF(baskanSol, 195, gen1, 270)), imzaPt, false,
               rpt::HAlign::Center)
        .text = QStringLiteral("SINIF BAŞKANI (ÖĞRENCİ)");
    RaporMetni(gf.field(QStringLiteral("LBL_ONAY12"), QRectF(baskanSol, 465, gen2, 270)), imzaPt, false,
               rpt::HAlign::Center);
    RaporMetni(gf.label(QStringLiteral("LBL_ONAY21"), QRectF(ogretmenSol, 195, gen2, 270)), imzaPt, false,
               rpt::HAlign::Center)
        .text = QStringLiteral("BELLETİCİ ÖĞRETMEN");
    RaporMetni(gf.field(QStringLiteral("LBL_ONAY22"), QRectF(ogretmenSol, 465, gen2, 270)), imzaPt, false,
               rpt::HAlign::Center);
    if (!resimli) {
        const char* sayilar[] = {"İzinli Öğrenci Sayısı", "Sevkli-Raporlu Öğrenci Sayısı",
                                 "Görevlii-Nöbetçi Öğrenci Sayısı", "Mevcut"};
        const double ustler[] = {195, 450, 705, 960};
        for (int s = 0; s < 4; ++s) {
            RaporMetni(gf.label(QStringLiteral("lblSayi%1").arg(s + 1), QRectF(0, ustler[s], 2730, 255)), 9, false,
                       rpt::HAlign::Left, true)
                .text = QString::fromUtf8(sayilar[s]);
            RaporMetni(gf.field(QStringLiteral("fldSayi%1").arg(s + 1), QRectF(2730, ustler[s], 900, 255)), 9, false,
                       rpt::HAlign::Center, true);
        }
    }

    // Run each time a page header is formatted, so the hall's name is also set on the later pages
    // of a long hall.
    ph.onFormat = [this](rpt::Section&) { sayfaBasligi(); };
}

void EtutListesiRaporu::dataInitialize()
{
    // The group made in the constructor is bound to this field by name; it has to be registered
    // for fetchData to set it.
    fields().add(QStringLiteral("Etut"));
}

void EtutListesiRaporu::reportStart()
{
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Portrait;
    pageSettings().leftMargin = 1000;
    pageSettings().topMargin = 300;
    pageSettings().rightMargin = 200;
    pageSettings().bottomMargin = 300;
    rpt::RaporAraclariniAyarla(*this);
    rpt::RaporBosluklariniUygula(*this);
    const core::Oturum& o = core::oturum();
    text(u"LBL_BASLIK1")->text = o.OkulIsmi;
    text(u"LBL_BASLIK2")->text = o.OgretimYili + QStringLiteral(" ÖĞRETİM YILI ETÜT LİSTESİ");
    text(u"fldListeTarihi")->text = tarih_;
    // Starts the reading over, so a second run prints the same list from its first row. Clearing
    // sonEtiket_ makes the first hall's label count as a change.
    satir_ = 1;
    sira_ = 1;
    sonEtiket_.clear();
    etutBina_.clear();
    etutKat_.clear();
    etutOda_.clear();
}

// Skips unticked rows and delivers the next ticked one. With rows A ticked, A unticked, A ticked,
// B ticked, the calls give A number 1, A number 2, B number 1 and then the end: a skipped row uses
// up no number.
void EtutListesiRaporu::fetchData(bool& eof)
{
    int kayit = 0;
    for (; satir_ <= g_.maxRows(); ++satir_) {
        // The numbering restarts with every hall, also at a row not printed.
        const QString etiket = g_.text(satir_, kListeEtiket);
        // Only neighbouring rows are compared, so the rows of one hall must stand together in the
        // grid; a hall that came back later would open a new group numbered from 1.
        if (etiket != sonEtiket_) {
            fields().setValue(QStringLiteral("Etut"), etiket);
            sonEtiket_ = etiket;
            sira_ = 1;
        }
        if (g_.isChecked(satir_, kListeTik)) {
            kayit = satir_;
            break;
        }
    }
    // Grid rows count from 1, so 0 can stand for no ticked row left.
    eof = kayit == 0;
    if (eof) return;
    text(u"fldSiraNo")->text = QString::number(sira_);
    const QString no = g_.text(kayit, kListeNo).trimmed();
    text(u"fldKonaklikNo")->text = no;
    text(u"fldAdi")->text = g_.text(kayit, kListeAdiSoyadi);
    text(u"fldSinif")->text = g_.text(kayit, kListeSinif);
    text(u"fldBina")->text = g_.text(kayit, kListeBina);
    text(u"fldKat")->text = g_.text(kayit, kListeKat);
    text(u"fldOdaNo")->text = g_.text(kayit, kListeOda);
    // Kept for sayfaBasligi, which runs outside this call and has no row of its own.
    etutBina_ = g_.text(kayit, kListeEtutBina);
    etutKat_ = g_.text(kayit, kListeEtutKat);
    etutOda_ = g_.text(kayit, kListeEtutOda);
    if (resimli_) {
        auto* foto = find<rpt::PictureControl>(u"FOTOGRAF");
        const qint64 konaklikNo = core::SayiOku(no);
        // A caller's fotograf_ alone decides the path when it is given. Otherwise the path is
        // built just for a number above 0 and dropped when no such file exists. loadFile is called
        // even with an empty path, because one picture control serves all rows and must not keep
        // the previous student's photo.
        QString yol;
        if (fotograf_) {
            yol = fotograf_(konaklikNo);
        } else if (konaklikNo > 0) {
            // The list is read from KONAKLIK.MDB: its photo folder, whatever
            // the session's archive mode.
            yol = core::OgrenciFotografYolu(konaklikNo, false, QString());
            if (!QFileInfo::exists(yol)) yol.clear();
        }
        // A missing or unreadable file leaves the cell empty.
        foto->loadFile(yol);
    }
    // The search stopped on the delivered row; without this step the next call would find the same
    // row again and the report would not end.
    satir_ = kayit + 1;
    ++sira_;
}

// Also fills the president's name in the group footer, which prints later on the page, from the
// same hall key. The lookups run again for each page of a hall.
void EtutListesiRaporu::sayfaBasligi()
{
    // The page belongs to the hall of the last row read.
    text(u"fldetutadi")->text = rooms::OdaEtiketi(v_, etutBina_, etutKat_, etutOda_);
    text(u"LBL_ONAY12")->text = core::SinifBaskani(v_, etutBina_, etutKat_, etutOda_);
    text(u"LBL_ONAY22")->text.clear();
}

void EtutListesiRaporu::reportEnd()
{
    KapatAraciniKur(*this);
}

void EtutListesiRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

void EtutListesiRaporu::keyDown(int vk, int)
{
    // 27 is the virtual key code of Escape, which closes the report.
    if (vk == 27) unload();
}

}  // namespace attendance
