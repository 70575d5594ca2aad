/*
 * Prints the room list and the capacity list straight from the grids of their screens. The
 * constructors build the sections and controls, and fetchData then moves satir_ down one grid row
 * at a time and copies the cells into controls found by name. These names are the only link
 * between layout and data, so a renamed control must be changed in both places. In the room list,
 * the group value set for each row starts a new page per room, and the page header reads its title
 * from the row satir_ points at. Both reports keep a reference to the grid, which must outlive
 * them.
 */
#include "rooms/OdaListesiRaporu.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "rooms/OdaTablosu.h"
#include "platform/text/Vb.h"

namespace rooms {

namespace {

// Returns the control itself so that callers can go on to set its text or bold font. Borders are
// only ever switched on here; false leaves them as they were.
rpt::TextControl& hucreKur(rpt::TextControl& t, double pt, bool cizgili, rpt::HAlign hiza = rpt::HAlign::Left)
{
    t.font = rpt::FontSpec{QStringLiteral("Arial"), pt};
    t.align = hiza;
    t.wordWrap = false;
    if (cizgili) t.borders.setAll(true);
    return t;
}

QString onaySatiri(int blok, int satir)
{
    return core::oturum().OnayBloklari[size_t(blok)][size_t(satir - 1)].trimmed();
}

}  // namespace

// Being static, it can supply the name to the base class constructor before any member of this
// class exists.
QString OdaListesiRaporu::LayoutAdi(Tip tip)
{
    switch (tip) {
    case Tip::Fotografli: return QStringLiteral("Act_Oda_Foto_Lst");
    case Tip::BuyukFotografli: return QStringLiteral("Act_Oda_Foto_Lst2");
    default: return QStringLiteral("Act_Oda_Lst");
    }
}

OdaListesiRaporu::OdaListesiRaporu(const grid::Grid& g, Tip tip, QString turMetni, QString listeTarihi,
                                   FotografBul fotograf)
    : rpt::Report(LayoutAdi(tip)), g_(g), tip_(tip), tur_(std::move(turMetni)), tarih_(vb::maskedValue(listeTarihi)),
      fotograf_(std::move(fotograf))
{
    caption = QStringLiteral("Oda Listesi");
    const bool duz = tip == Tip::Duz;
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().leftMargin = 1500;
    pageSettings().rightMargin = 567;
    pageSettings().topMargin = 567;
    pageSettings().bottomMargin = 200;
    printWidth = duz ? 10125 : 9210;

    rpt::Section& ph = pageHeader();
    ph.height = duz ? 1485 : 1560;
    hucreKur(ph.field(QStringLiteral("txtBaslik"), QRectF(0, 228, duz ? 9909 : 9063, 405)), 12, false,
             rpt::HAlign::Center)
        .font.bold = true;
    hucreKur(ph.label(QStringLiteral("Label1"), QRectF(60, 636, 738, 276)), 10, false).text = QStringLiteral("Bina No");
    hucreKur(ph.label(QStringLiteral("Label3"), QRectF(780, 636, 264, 276)), 10, false).text = QStringLiteral(":");
    hucreKur(ph.field(QStringLiteral("txtBina_No"), QRectF(1032, 636, 710, 276)), 10, false);
    hucreKur(ph.label(QStringLiteral("Label2"), QRectF(60, 888, 738, 276)), 10, false).text = QStringLiteral("Kat No");
    hucreKur(ph.label(QStringLiteral("Label4"), QRectF(780, 888, 264, 276)), 10, false).text = QStringLiteral(":");
    hucreKur(ph.field(QStringLiteral("txtKat_No"), QRectF(1032, 888, 708, 276)), 10, false);
    hucreKur(ph.field(QStringLiteral("Field7"), QRectF(duz ? 8112 : 7212, 828, 1824, 288)), 10, false);

    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("Oda"));
    // The header has no height and prints nothing itself; it is there to begin a new page whenever
    // the "Oda" value changes.
    gh.height = 0;
    gh.newPage = rpt::NewPage::Before;
    // A room longer than a page goes on under the page header, which names
    // the room on every page: the group counts as named there too.
    gh.repeat = true;
    gf.height = duz ? 960 : 0;

    rpt::Section& d = detail();
    // satirH is the height of the cells and d.height that of the whole row. The difference is the
    // gap below a row: 10 in the plain layout (285 - 275) and 435 in both photo layouts (1215 -
    // 780 and 2085 - 1650).
    const double satirH = tip == Tip::Duz ? 275 : (tip == Tip::Fotografli ? 780 : 1650);
    d.height = tip == Tip::Duz ? 285 : (tip == Tip::Fotografli ? 1215 : 2085);

    // sol and gen hold one left edge and one width per layout, in the order of the Tip
    // enumerators. A negative left edge drops the column from that layout, as for "Okul No", which
    // only the plain list has.
    struct Kolon {
        const char* baslikAdi;
        const char* baslik;
        const char* satirAdi;
        double sol[3], gen[3];
    };
    const Kolon kolonlar[] = {
        {"Field2", "Sıra", "txtSira", {132, 100, 100}, {546, 450, 450}},
        {"Field3", "Öğr.No", "txtOgr_No", {678, 550, 550}, {859, 800, 800}},
        {"Field55", "Okul No", "txtOkul_No", {1515, -1, -1}, {960, 0, 0}},
        {"Field4", "Ad ve Soyad", "txtAdi_Soyadi", {2488, 1350, 1350}, {3722, 3400, 2836}},
        {"Field5", "Yatak No", "txt_Yatak_No", {6210, 4750, 4200}, {1000, 900, 900}},
        {"Field6", "Oda No", "Field1", {7210, 5650, 5110}, {900, 900, 900}},
        {"Field9", "Dolap No", "Field11", {8110, 6550, 6010}, {900, 900, 900}},
        {"Field10", "Sınıfı", "Field12", {9010, 7450, 6910}, {900, 950, 950}},
    };
    // Reordering Tip would silently pick the wrong positions here.
    const int i = int(tip);
    for (const Kolon& k : kolonlar) {
        if (k.sol[i] < 0) continue;
        double top = QString::fromUtf8(k.baslikAdi) == QLatin1String("Field55") ? 1185 : 1188;
        hucreKur(ph.label(QString::fromUtf8(k.baslikAdi), QRectF(k.sol[i], top, k.gen[i], 300)), 9.5, true,
                 rpt::HAlign::Center)
            .text = QString::fromUtf8(k.baslik);
        double sol = k.sol[i], gen = k.gen[i];
        // The plain number cell is moved so that it ends where the next one begins: 690 + 825 =
        // 1515, the left edge of txtOkul_No. With the table's values it would end at 678 + 859 =
        // 1537 and overlap that cell.
        if (duz && QString::fromUtf8(k.satirAdi) == QLatin1String("txtOgr_No")) { sol = 690; gen = 825; }
        // The left edge moves 32 to the right and the width shrinks by the same amount, so the
        // right edge stays at 132 + 418 = 550, where the number cell starts.
        if (tip == Tip::Fotografli && QString::fromUtf8(k.satirAdi) == QLatin1String("txtSira")) {
            gen -= 32;
            sol = 132;
        }
        // Every cell of a row as high as the row: the row's bottom line runs
        // straight under all of them.
        hucreKur(d.field(QString::fromUtf8(k.satirAdi), QRectF(sol, 0, gen, satirH)), 9.5, true);
    }
    if (!duz) {
        // The photo column starts where the class column ends: 7450 + 950 = 8400 for small photos
        // and 6910 + 950 = 7860 for large ones.
        const double sol = tip == Tip::Fotografli ? 8400 : 7860;
        // The photo column of the photo list is as wide as its heading
        // needs in our fonts, within the print width.
        const double gen = tip == Tip::Fotografli ? 780 : 1264;
        hucreKur(ph.label(QStringLiteral("Field13"), QRectF(sol, 1188, gen, 300)), 9.5, true, rpt::HAlign::Center).text =
            QStringLiteral("Fotoğraf");
        rpt::ShapeControl& cerceve = d.shape(QStringLiteral("fotografCerceve"), QRectF(sol, 0, gen, satirH));
        cerceve.lineWidth = 10;
        // The picture is inset by 15 on every side so that it does not cover the frame; a small
        // photo cell of 780 by 780 leaves 750 by 750.
        d.picture(QStringLiteral("fotograf"), QRectF(sol + 15, 15, gen - 30, satirH - 30));
    }

    rpt::Section& pf = pageFooter();
    pf.height = duz ? 1590 : 1800;
    const double sollar[3] = {duz ? 285.0 : 135.0, duz ? 3540.0 : 3120.0, duz ? 6795.0 : 6105.0};
    const double ustler[3] = {duz ? 450.0 : 45.0, duz ? 720.0 : 315.0, duz ? 990.0 : 585.0};
    for (int b = 1; b <= 3; ++b)
        for (int s = 1; s <= 3; ++s)
            hucreKur(pf.label(QStringLiteral("txtOnay%1%2").arg(b).arg(s),
                              QRectF(sollar[b - 1], ustler[s - 1], 3015, 255)),
                     9, false, rpt::HAlign::Center);

    // The header has no data of its own and reads the grid at satir_, so it depends on fetchData
    // having moved to a row of the room being printed. For dormitory room 12 the title begins with
    // "12" from column 8; for a study hall it begins with the label in column 10.
    ph.onFormat = [this](rpt::Section& s) {
        if (!yatakhane()) s.text(u"Field5")->text = QStringLiteral("Sıra No");
        s.text(u"txtBina_No")->text = hucre(6);
        s.text(u"txtKat_No")->text = hucre(7);
        const QString sonEk = yatakhane() ? QStringLiteral(" NUMARALI ODADA KALAN ÖĞRENCİ LİSTESİ")
                                          : QStringLiteral(" NUMARALI ETÜT ÖĞRENCİ LİSTESİ");
        s.text(u"txtBaslik")->text = hucre(yatakhane() ? 8 : 10) + sonEk;
    };
}

// The comparison is exact, so any text other than kYatakhane makes the report a study-hall list.
bool OdaListesiRaporu::yatakhane() const
{
    return tur_ == kYatakhane;
}

// Reads the current row, so the result is meaningful only after fetchData has set satir_.
QString OdaListesiRaporu::hucre(int sutun) const
{
    return g_.text(satir_, sutun).trimmed();
}

// Declares the field under the name that addGroup was given in the constructor; fetchData sets its
// value for each row.
void OdaListesiRaporu::dataInitialize()
{
    fields().add(QStringLiteral("Oda"));
}

void OdaListesiRaporu::onaylariDoldur()
{
    for (int b = 1; b <= 3; ++b)
        for (int s = 1; s <= 3; ++s)
            if (rpt::TextControl* t = text(QStringLiteral("txtOnay%1%2").arg(b).arg(s))) t->text = onaySatiri(b, s);
}

void OdaListesiRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    // Both counters start afresh, so that a second run of the same object prints from the first
    // row again.
    satir_ = 0;
    sira_ = 1;
    // The photo folder is needed only by a photo layout that was given no lookup function;
    // otherwise an empty index takes its place.
    fotograflar_ = tip_ != Tip::Duz && !fotograf_ ? core::FotografDizini(core::oturum().ArsivTuru)
                                                  : core::FotografDizini();
    onaylariDoldur();
    rpt::RaporBosluklariniUygula(*this);
}

void OdaListesiRaporu::pageStart()
{
    text(u"Field7")->text = QStringLiteral("Tarih: ") + tarih_;
    onaylariDoldur();
}

// satir_ is raised before it is used, so the first call reads row 1, and an empty grid ends at
// once because 1 > 0. sira_ is not reset between rooms: after a first room of four students the
// second room starts at 5.
void OdaListesiRaporu::fetchData(bool& eof)
{
    ++satir_;
    eof = satir_ > g_.maxRows();
    if (eof) return;
    // Rooms are grouped on their full key, so that rooms of the same number
    // in different buildings or floors never share a page.
    const QString grup = yatakhane() ? hucre(6) + u'\x1f' + hucre(7) + u'\x1f' + hucre(8) : hucre(10);
    fields().setValue(QStringLiteral("Oda"), grup);
    text(u"txtSira")->text = QString::number(sira_);
    text(u"txtOgr_No")->text = hucre(2);
    // The control is absent from the photo layouts, hence the null check that the other columns do
    // not need.
    if (rpt::TextControl* t = text(u"txtOkul_No")) t->text = hucre(3);
    text(u"txtAdi_Soyadi")->text = g_.text(satir_, 4).trimmed() + u' ' + hucre(5);
    text(u"Field1")->text = hucre(8);
    text(u"txt_Yatak_No")->text = hucre(9);
    text(u"Field11")->text = hucre(11);
    text(u"Field12")->text = hucre(12);
    if (tip_ != Tip::Duz) {
        auto* foto = dynamic_cast<rpt::PictureControl*>(control(u"fotograf"));
        // A cell that does not hold a number gives 0, and the lookup then runs with 0.
        const qint64 no = hucre(2).toLongLong();
        const QString yol = fotograf_ ? fotograf_(no) : fotograflar_.yol(no);
        // The same picture control serves every row, so a student without a photo needs the clear;
        // otherwise the previous student's picture would stay.
        if (!yol.trimmed().isEmpty())
            foto->loadFile(yol);
        else
            foto->clear();
    }
    ++sira_;
}

void OdaListesiRaporu::reportEnd()
{
    if (rpt::Tool* t = toolbar().tool(21)) {
        t->caption = QStringLiteral("&Kapat");
        t->tooltip = QStringLiteral("Çıkış");
    }
}

void OdaListesiRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, QStringLiteral("Oda Listesi"));
}

void OdaListesiRaporu::keyDown(int vk, int)
{
    // 27 is the code of the Escape key, which closes the report.
    if (vk == 27) unload();
}

// ---------------------------------------------------------------------------

BinaKapasiteRaporu::BinaKapasiteRaporu(const grid::Grid& g) : rpt::Report(QStringLiteral("Act_Bina_Kapasite")), g_(g)
{
    caption = QStringLiteral("Bina / Oda Kapasite Listesi");
    // The toolbar is set up once per object here, whereas OdaListesiRaporu does it at the start of
    // each run.
    rpt::RaporAraclariniAyarla(*this);
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    pageSettings().leftMargin = 500;
    pageSettings().rightMargin = 0;
    pageSettings().topMargin = 400;
    pageSettings().bottomMargin = 500;
    printWidth = 11040;

    rpt::Section& ph = pageHeader();
    ph.height = 1049;
    hucreKur(ph.label(QStringLiteral("Field1"), QRectF(28, 0, 10956, 397)), 14, false, rpt::HAlign::Center).text =
        QStringLiteral("Bina / Oda Kapasite Listesi");
    ph.text(u"Field1")->font.bold = true;
    struct Kolon { const char* baslikAdi; const char* baslik; const char* alanAdi; double sol, gen; };
    const Kolon kolonlar[] = {
        {"Label1", "Bina No", "txtBina_No", 43, 780},   {"Label2", "Kat No", "txtKat_No", 822, 780},
        {"Label3", "Oda No", "txtOda_No", 1602, 779},   {"Label4", "Kapasite", "txtKapasite", 2367, 900},
        {"Label5", "Dolu", "txtDolu", 3274, 780},       {"Label6", "Boş", "txtBos", 4039, 780},
        // The room type is wide enough for "ETÜT SALONU"; the remarks give
        // the room.
        {"Label7", "Oda Türü", "txtOda_turu", 4833, 1370}, {"Label8", "Açıklama", "txtAciklama", 6189, 4767},
    };
    rpt::Section& d = detail();
    d.height = 280;
    // Each cell draws its own right border and only the first column adds a left one, so
    // neighbouring cells share a single line instead of drawing two.
    bool ilk = true;
    for (const Kolon& k : kolonlar) {
        rpt::TextControl& b = hucreKur(ph.label(QString::fromUtf8(k.baslikAdi), QRectF(k.sol, 737, k.gen, 312)), 9,
                                       false, rpt::HAlign::Center);
        b.text = QString::fromUtf8(k.baslik);
        b.font.bold = true;
        b.borders.right = b.borders.bottom = b.borders.top = true;
        b.borders.left = ilk;
        // The remarks cell starts at 6187, 2 to the left of its heading at 6189, with the same
        // width.
        const double sol = QString::fromUtf8(k.alanAdi) == QLatin1String("txtAciklama") ? 6187 : k.sol;
        rpt::TextControl& a = hucreKur(d.field(QString::fromUtf8(k.alanAdi), QRectF(sol, 0, k.gen, 280)), 9, false);
        a.borders.right = a.borders.bottom = true;
        a.borders.left = ilk;
        ilk = false;
    }
    rpt::Section& pf = pageFooter();
    pf.height = 1695;
    const double sollar[3] = {709, 3969, 7228};
    const double ustler[3] = {142, 425, 709};
    const double yukseklik[3] = {283, 284, 283};
    for (int b = 1; b <= 3; ++b)
        for (int s = 1; s <= 3; ++s)
            hucreKur(pf.label(QStringLiteral("txtOnay%1%2").arg(b).arg(s),
                              QRectF(sollar[b - 1], ustler[s - 1], b == 3 ? 2977 : 2976, yukseklik[s - 1])),
                     9, false, rpt::HAlign::Center);
}

void BinaKapasiteRaporu::reportStart()
{
    satir_ = 0;
    // The side margins return to the constructor's values before RaporBosluklariniUygula runs, so
    // each run hands it the same starting point even if an earlier one changed them.
    pageSettings().leftMargin = 500;
    pageSettings().rightMargin = 0;
    rpt::RaporBosluklariniUygula(*this);
}

void BinaKapasiteRaporu::pageStart()
{
    // The approval texts are read from the session again for each page, so a change made during a
    // run shows on the pages that follow.
    for (int b = 1; b <= 3; ++b)
        for (int s = 1; s <= 3; ++s)
            if (rpt::TextControl* t = text(QStringLiteral("txtOnay%1%2").arg(b).arg(s))) t->text = onaySatiri(b, s);
}

void BinaKapasiteRaporu::fetchData(bool& eof)
{
    ++satir_;
    eof = satir_ > g_.maxRows();
    if (eof) return;
    // The order of the names is the order of the grid columns: column 4 goes to txtKapasite and
    // column 7 to txtOda_turu. The result of text() is used without a null check, so each name
    // must match a field made in the constructor.
    const char* alanlar[] = {"txtBina_No", "txtKat_No", "txtOda_No", "txtKapasite",
                             "txtDolu", "txtBos", "txtOda_turu", "txtAciklama"};
    for (int c = 1; c <= 8; ++c) text(QString::fromUtf8(alanlar[c - 1]))->text = g_.text(satir_, c).trimmed();
}

void BinaKapasiteRaporu::reportEnd()
{
    // The caption is changed only if the toolbar has a tool 21.
    if (rpt::Tool* t = toolbar().tool(21)) {
        t->caption = QStringLiteral("&Kapat");
        t->tooltip = QStringLiteral("Çıkış");
    }
}

void BinaKapasiteRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, QStringLiteral("Oda Kapasite Listesi"));
}

void BinaKapasiteRaporu::keyDown(int vk, int)
{
    if (vk == 27) unload();
}

}  // namespace rooms
