/*
 * Prints the yearly study-hall sheet by walking its grid from top to bottom, one detail line per
 * month row. The constructor lays out a single table of 16 day columns, and that table serves both
 * halves of a month: each time the first month's name comes up, fetchData flips the half and
 * YariyiAyarla relabels the columns. Blank grid rows change the group key, which closes one table
 * and opens the next. The student's details are looked up once, when the first half begins. The
 * row and column positions used here must match those written by SenelikCizelgeyiKur.
 */
#include "attendance/EtutDevamAylikRaporu.h"

#include "attendance/EtutDevamListesi.h"
#include "attendance/EtutDevamListesiRaporu.h"
#include "attendance/RaporYardimcilari.h"
#include "platform/db/DbError.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace attendance {

namespace {

// The widths depend on each other: the day columns start where the month column ends (142 + 1417 =
// 1559), and a day is four period cells wide (4 × 220 = 880).
constexpr double kSol = 142, kKose = 1417, kGunSol = 1559, kGun = 880, kHucre = 220, kAciklamaGen = 930;
const QString kGrup = QStringLiteral("degistir");

// Control name of one period cell: day 3, period 2 gives "a032". The layout, YariyiAyarla and
// fetchData find the cells by this name.
QString Hucre(int gun, int etut)
{
    return QStringLiteral("a%1%2").arg(gun, 2, 10, QLatin1Char('0')).arg(etut);
}

QString EtutEtiketi(int gun, int etut)
{
    return QStringLiteral("e%1%2").arg(gun, 2, 10, QLatin1Char('0')).arg(etut);
}

// Only an exact month name counts, which is how fetchData passes over name rows, "GÜNLER" rows and
// blank rows.
bool AyAdimi(const QString& metin)
{
    for (int i = 0; i < kSenelikAySayisi; ++i)
        if (metin == SenelikAyAdi(i))
            return true;
    return false;
}

}  // namespace

// The grid is held by reference and read while the report runs, so it must outlive the report; the
// database handle is kept as a member.
EtutDevamAylikRaporu::EtutDevamAylikRaporu(const grid::Grid& sp1, db::Database dosya)
    : rpt::Report(QStringLiteral("Act_EtutDevamListesi_Aylik")), g_(sp1), dosya_(std::move(dosya))
{
    caption = QStringLiteral("Senelik Etüt Devamsızlık Listesi");
    // The group below is bound to this field, so a change of its value is what starts a new table.
    fields().add(kGrup);
    EtutListeSayfasi(pageSettings(), rpt::Landscape);
    rpt::RaporAraclariniAyarla(*this);
    printWidth = 15780;

    rpt::Section& ph = pageHeader();
    ph.height = 1230;
    const auto etiket = [&ph](const char* ad, const char* metin, double sol, double ust, double gen) {
        RaporMetni(ph.label(QString::fromUtf8(ad), QRectF(sol, ust, gen, 300)), 10, true).text = QString::fromUtf8(metin);
    };
    const auto alan = [&ph](const char* ad, double sol, double ust, double gen) {
        RaporMetni(ph.field(QString::fromUtf8(ad), QRectF(sol, ust, gen, 300)), 10, false);
    };
    etiket("Label1", "Öğrencinin Adı :", kSol, 465, 1700);
    alan("txtOgrAdi", kSol + 1750, 465, 5000);
    etiket("Label2", "Okulu :", kSol, 825, 800);
    alan("txtOgrOkulu", kSol + 850, 825, 4900);
    etiket("Label3", "Konaklik No :", 6000, 825, 1400);
    alan("txtKonaklikNo", 7450, 825, 1300);
    etiket("Label4", "Sınıfı :", 8900, 825, 800);
    alan("txtOgrSinifi", 9750, 825, 1500);
    etiket("Label5", "Okul No :", 11400, 825, 1000);
    alan("txtOgrOkulNo", 12450, 825, 1500);

    auto [g1, gf] = addGroup(QStringLiteral("g1"), kGrup);
    g1.height = 1140;
    RaporMetni(g1.label(QStringLiteral("lblGunler"), QRectF(kSol, 0, kKose, 283)), 8, true, rpt::HAlign::Right).text =
        QStringLiteral("GÜNLER");
    RaporMetni(g1.label(QStringLiteral("lblAylar"), QRectF(kSol, 851, kKose, 283)), 8, true).text = QStringLiteral("AYLAR");
    g1.shape(QStringLiteral("kose"), QRectF(kSol, 0, kKose, 1134));
    g1.line(QStringLiteral("capraz"), QPointF(kSol, 0), QPointF(kSol + kKose, 1134));
    for (int d = 1; d <= 16; ++d) {
        // Day 2 starts at 1559 + 880 = 2439, and day 16 at 14759.
        const double sol = kGunSol + (d - 1) * kGun;
        RaporMetni(g1.field(QStringLiteral("gun%1").arg(d), QRectF(sol, 0, kGun, 283)), 8, true, rpt::HAlign::Center,
                   true);
        for (int k = 1; k <= 4; ++k) {
            rpt::TextControl& e = RaporMetni(g1.label(EtutEtiketi(d, k), QRectF(sol + (k - 1) * kHucre, 283, kHucre, 851)),
                                             6, false, rpt::HAlign::Left, true);
            e.text = QStringLiteral(" %1. Etüt").arg(k);
            e.angle = 90;
        }
    }

    rpt::Section& d = detail();
    d.height = 285;
    RaporMetni(d.field(QStringLiteral("txtAyAdi"), QRectF(kSol, 0, kKose, 285)), 8, true, rpt::HAlign::Left, true);
    for (int gun = 1; gun <= 16; ++gun)
        for (int k = 1; k <= 4; ++k)
            RaporMetni(d.field(Hucre(gun, k), QRectF(kGunSol + (gun - 1) * kGun + (k - 1) * kHucre, 0, kHucre, 285)), 7,
                       false, rpt::HAlign::Center, true);
    // Lies over the day 16 cells, which end at the same place; YariyiAyarla shows either these
    // cells or this box, so the two do not print together.
    RaporMetni(d.field(QStringLiteral("txtAck"), QRectF(14760, 0, 885, 285)), 7, false, rpt::HAlign::Left, true);

    gf.height = 540;
    // The right end set here is provisional: the footer's handler moves it to TabloSonu before the
    // line prints.
    gf.line(QStringLiteral("Line1"), QPointF(kSol, 0), QPointF(kGunSol + 16 * kGun, 0));
    // The line under a table ends at that table's right side: the half
    // its header printed, not the next one's (set when its key comes in,
    // before this footer prints).
    g1.onFormat = [this](rpt::Section&) { tabloIlkYari_ = ilkYari_; };
    gf.onFormat = [this](rpt::Section&) {
        if (auto* cizgi = find<rpt::LineControl>(u"Line1")) cizgi->p2.setX(TabloSonu(tabloIlkYari_));
    };

    rpt::Section& pf = pageFooter();
    pf.height = 750;
    RaporMetni(pf.label(QStringLiteral("lblAciklama"), QRectF(kSol, 150, 15400, 300)), 9, true).text =
        QStringLiteral("İ : İZİNLİ     R : RAPORLU     H : HASTA     S : SEVKLİ     Y : YOK     G : GEÇ     N : NÖBETÇİ"
                       "     D : DERSHANE");
}

void EtutDevamAylikRaporu::reportStart()
{
    EtutListeSayfasi(pageSettings(), rpt::Landscape);
    rpt::RaporBosluklariniUygula(*this);
    // Back to the state before the first row, so that a further run starts at the top again.
    // ilkYari_ has to be false here because the first month row flips it to the first half.
    satir_ = 0;
    ilkYari_ = false;
    fields().setValue(kGrup, 0);
}

// Relabels the 16 columns: in the second half column 1 shows 17, column 15 shows 31, and column 16
// turns into the remarks column with its period cells and their labels hidden.
void EtutDevamAylikRaporu::YariyiAyarla(bool ilkYari)
{
    for (int d = 1; d <= 16; ++d) {
        QString baslik;
        if (ilkYari)
            baslik = QString::number(d);
        else
            baslik = d == 16 ? QStringLiteral("AÇIKLAMA") : QString::number(d + 16);
        text(QStringLiteral("gun%1").arg(d))->text = baslik;
    }
    for (int k = 1; k <= 4; ++k) {
        control(Hucre(16, k))->visible = ilkYari;
        control(EtutEtiketi(16, k))->visible = ilkYari;
    }
    control(u"txtAck")->visible = !ilkYari;
    // The second half's last column is the remarks column: "AÇIKLAMA" needs
    // a little more than a day's width in our fonts, and the page has room
    // to its right. The first half's day 16 keeps the width of its cells.
    const double son = ilkYari ? kGun : kAciklamaGen;
    text(u"gun16")->rect.setWidth(son);
    text(u"txtAck")->rect.setWidth(son + 5);
}

// Right edge of the table: 1559 + 15 × 880 = 14759, plus 880 for the first half (15639) or 930 for
// the second (15689).
double EtutDevamAylikRaporu::TabloSonu(bool ilkYari)
{
    return kGunSol + 15 * kGun + (ilkYari ? kGun : kAciklamaGen);
}

// r is the first row of the student's block, with the name in column 1 and the number in column 3.
void EtutDevamAylikRaporu::OgrenciBasligi(int r)
{
    // The boxes are cleared first, so that a student the file lacks never
    // shows the previous student's values.
    for (const char* ad : {"txtOgrOkulu", "txtKonaklikNo", "txtOgrSinifi", "txtOgrOkulNo"})
        text(QString::fromUtf8(ad))->text.clear();
    text(u"txtOgrAdi")->text = g_.text(r, 1);
    const QString noMetni = g_.text(r, 3).trimmed();
    // The name is already set at this point, so it prints even when there is no number or no open
    // file to look in.
    if (noMetni.isEmpty() || !dosya_.isOpen())
        return;
    const qint64 no = noMetni.toLongLong();
    // Each look-up stands alone: one that fails leaves its boxes as they are.
    try {
        db::Recordset rs = dosya_.query(QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Sinif, Ogr_Numarasi FROM OgrenciGenel "
                                                       "WHERE Ogr_Konaklik_No=?"),
                                        {no});
        if (!rs.eof()) {
            text(u"txtKonaklikNo")->text = rs.fields(0).asString();
            text(u"txtOgrSinifi")->text = rs.fields(1).asString();
            text(u"txtOgrOkulNo")->text = rs.fields(2).asString();
        }
    } catch (const db::Error&) {
    }
    db::Value okul;
    try {
        db::Recordset rs =
            dosya_.query(QStringLiteral("SELECT A_Ogr_Okul_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?"), {no});
        if (!rs.eof()) {
            okul = rs.fields(0).value();
            text(u"txtOgrOkulu")->text = okul.asString();
        }
    } catch (const db::Error&) {
    }
    // A school number without a row in Okul stays in the box.
    try {
        // okul is still Null when the student has no row there or that query failed; the school
        // name is then not looked up.
        if (!okul.isNull()) {
            db::Recordset rs = dosya_.query(QStringLiteral("SELECT Okul_Adi FROM Okul WHERE Okul_No=?"), {okul});
            if (!rs.eof())
                text(u"txtOgrOkulu")->text = rs.fields(0).asString();
        }
    } catch (const db::Error&) {
    }
}

// Moves to the next month row and fills the detail line from it. Rows of other kinds are consumed
// on the way, and eof is set once the grid has run out.
void EtutDevamAylikRaporu::fetchData(bool& eof)
{
    for (;;) {
        ++satir_;
        eof = satir_ > g_.maxRows();
        if (eof)
            return;
        const QString ilk = g_.text(satir_, 1);
        // The row number serves as the key because it differs for each gap. In a block starting at
        // row 1, row 13 is blank, so the months from row 15 on fall into a new group.
        if (ilk.isEmpty())
            fields().setValue(kGrup, satir_);
        if (AyAdimi(ilk))
            break;
    }
    const QString ay = g_.text(satir_, 1);
    text(u"txtAyAdi")->text = ay;
    // The first month stands once in each half, so meeting it means that a half begins.
    if (ay == SenelikAyAdi(0)) {
        ilkYari_ = !ilkYari_;
        YariyiAyarla(ilkYari_);
        // Each student starts a page; the first half names the student.
        groupHeader(QStringLiteral("g1"))->newPage = ilkYari_ ? rpt::NewPage::Before : rpt::NewPage::None;
        // The block's first row lies two above its first month row, with the "GÜNLER" row between
        // them.
        if (ilkYari_)
            OgrenciBasligi(satir_ - 2);
    }
    // Day 1 reads grid columns 4 to 7 and day 16 columns 64 to 67. In the second half the same
    // columns hold days 17 to 31, and the last four belong to the hidden cells.
    for (int gun = 1; gun <= 16; ++gun)
        for (int k = 1; k <= 4; ++k)
            text(Hucre(gun, k))->text = g_.text(satir_, 4 * gun + k - 1);
}

void EtutDevamAylikRaporu::reportEnd()
{
    KapatAraciniKur(*this);
}

void EtutDevamAylikRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

}  // namespace attendance
