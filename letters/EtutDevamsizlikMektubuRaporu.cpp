#include "letters/EtutDevamsizlikMektubuRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace letters {

namespace {

using attendance::RaporMetni;

struct Kutu {
    const char* ad;
    double sol, ust, gen, yuk;
};

// The parent's block at the right stands where the dormitory letter puts it;
// the approval blocks then move from the right half to the left one.
constexpr double kSagAdresSolu = 6870;
constexpr double kOnayKaymasi = 5640;
// The page footer as designed; it takes what a page holds below its last
// whole day line besides.
constexpr double kAltBilgiYuksekligi = 5625;

const Kutu kSagAdres[] = {{"Field11", kSagAdresSolu, 3555, 4035, 285}, {"Field34", kSagAdresSolu, 3840, 4035, 285},
                          {"Field35", kSagAdresSolu, 4125, 4035, 315}, {"Field36", kSagAdresSolu, 4440, 4035, 285}};
const Kutu kSolAdres[] = {{"Field37", 810, 3555, 4035, 285}, {"Field38", 810, 3840, 4035, 285},
                          {"Field39", 810, 4125, 4035, 315}, {"Field40", 840, 4440, 4035, 270}};
const Kutu kOnaylar[] = {{"Onay11", 5670, 3390, 1755, 283}, {"Onay12", 5670, 3660, 2763, 283},
                         {"Onay13", 5685, 3960, 2707, 283}, {"Onay21", 8745, 3390, 1811, 283},
                         {"Onay22", 8745, 3675, 2371, 283}, {"Onay23", 8745, 3960, 2371, 283}};

rpt::TextControl& kutu(rpt::Section& s, const Kutu& k, double pt, bool kalin = false,
                       rpt::HAlign hiza = rpt::HAlign::Left)
{
    return RaporMetni(s.field(QString::fromLatin1(k.ad), QRectF(k.sol, k.ust, k.gen, k.yuk)), pt, kalin, hiza);
}

rpt::TextControl& etiket(rpt::Section& s, const QString& ad, const QRectF& r, double pt, const QString& metin,
                         bool kalin = false, rpt::HAlign hiza = rpt::HAlign::Left)
{
    rpt::TextControl& t = RaporMetni(s.label(ad, r), pt, kalin, hiza);
    t.text = metin;
    return t;
}

}  // namespace

EtutDevamsizlikMektubuRaporu::EtutDevamsizlikMektubuRaporu(const MektupTablosu& baslik, const MektupTablosu& gunler,
                                                           bool sagaHizala)
    : rpt::Report(QStringLiteral("AR_S_EtutDevamsizlikMektubu")), baslik_(baslik), gunler_(gunler),
      sagaHizala_(sagaHizala)
{
    caption = kDisaAktarmaBasligi;
    emptyReport = rpt::EmptyReport::NoPages;
    printWidth = 11160;

    rpt::Section& ph = pageHeader();
    ph.height = 4815;
    const Kutu basliklar[] = {{"Field1", 28, 0, 10999, 283}, {"Field2", 28, 280, 10999, 283},
                              {"Field3", 28, 564, 10999, 283}, {"Field44", 30, 847, 10999, 283},
                              {"Field4", 28, 1125, 10999, 284}};
    for (const Kutu& k : basliklar)
        kutu(ph, k, 11, true, rpt::HAlign::Center);
    etiket(ph, QStringLiteral("Label15"), {0, 1389, 737, 283}, 11, QStringLiteral("Sayı  :"));
    kutu(ph, {"Field9", 737, 1389, 4989, 283}, 11);
    kutu(ph, {"Field10", 7200, 1389, 3798, 283}, 11, false, rpt::HAlign::Right);
    etiket(ph, QStringLiteral("Label1"), {0, 1695, 2775, 240}, 11, QStringLiteral("Konu :  Devamsızlık"));
    kutu(ph, {"acttxtVeli", 750, 2010, 5814, 285}, 11.5);
    kutu(ph, {"Field5", 57, 2276, 11055, 1336}, 11).wordWrap = true;
    for (int i = 0; i < 3; ++i)
        RaporMetni(ph.field(QStringLiteral("Field%1").arg(6 + i), QRectF(7228, 3643 + 283 * i, 3827, 283)), 11, false,
                   rpt::HAlign::Center);
    // As wide as the three columns of days under it, ending where they begin.
    // Tall enough that the marks of its capitals and its descenders keep
    // clear of the frame.
    etiket(ph, QStringLiteral("Label16"), {0, 4501, 11160, 314}, 11, QStringLiteral("Öğrencinin Devamsızlık Yaptığı Günler"),
           false, rpt::HAlign::Center)
        .borders.setAll(true);

    // A day line: three cells ruled below and between, three columns a page;
    // a line fills its column's width, so neighbouring columns share a rule,
    // and its row's height, so that the rules between cells run on.
    rpt::Section& d = detail();
    d.height = 240;
    d.columnCount = 3;
    d.columnDirection = rpt::ColumnDirection::DownAcross;
    rpt::TextControl& sira = kutu(d, {"Field31", 0, 0, 576, 240}, 9, false, rpt::HAlign::Center);
    sira.borders.left = sira.borders.right = sira.borders.bottom = true;
    rpt::TextControl& tarih = kutu(d, {"Field32", 576, 0, 964, 240}, 9, false, rpt::HAlign::Center);
    tarih.borders.right = tarih.borders.bottom = true;
    // The kind of absence ("Etüt 1 (Yok)") has brackets that reach as deep
    // as the font goes: its text stands in the upper part of the row, so
    // that they keep clear of the rule, which an empty cell of the row's
    // full height draws.
    rpt::TextControl& turCizgisi = kutu(d, {"Field33Cizgi", 1540, 0, 2180, 240}, 9);
    turCizgisi.borders.right = turCizgisi.borders.bottom = true;
    kutu(d, {"Field33", 1540, 0, 2180, 215}, 9);

    rpt::Section& pf = pageFooter();
    pf.height = kAltBilgiYuksekligi;
    // The totals box has a top rule of its own, all across, where the day
    // lines' last rule lies.
    pf.line(QStringLiteral("ToplamlarCizgisi"), QPointF(0, 0), QPointF(printWidth, 0));
    rpt::TextControl& toplamlar = etiket(pf, QStringLiteral("Label14"), {0, 0, 2013, 1135}, 9.5,
                                         QStringLiteral("TOPLAMLAR"), true, rpt::HAlign::Center);
    toplamlar.borders.left = toplamlar.borders.right = toplamlar.borders.bottom = true;
    const char* const turler[3] = {" Devamsız", " İzinli", " Raporlu"};
    const double ustler[3] = {0, 227, 454};
    for (int i = 0; i < 3; ++i) {
        etiket(pf, QStringLiteral("Label%1").arg(3 + i), {2010, i == 2 ? 450 : ustler[i], 1530, i == 2 ? 685.0 : 225}, 9,
               QString::fromUtf8(turler[i]))
            .borders.left = true;
        RaporMetni(pf.field(QStringLiteral("Field%1").arg(12 + i), QRectF(3543, ustler[i], 3005, 225)), 9, false);
    }
    pf.text(u"Label5")->borders.bottom = true;
    RaporMetni(pf.field(QStringLiteral("Field15"), QRectF(3540, 680, 3000, 225)), 9, false);
    RaporMetni(pf.field(QStringLiteral("Field16"), QRectF(3540, 880, 3000, 255)), 9, false).borders.bottom = true;
    for (int i = 0; i < 4; ++i) {
        rpt::TextControl& bos = RaporMetni(pf.field(QStringLiteral("Field%1").arg(17 + i), QRectF(8192, 227.0 * i, 2968, 225)),
                                           9, false);
        bos.borders.right = true;
    }
    // Its bottom line goes on from the one under the totals; the right-hand
    // boxes end where the day columns above them end. The last row is
    // taller than the others, so that its letters keep clear of its rules.
    RaporMetni(pf.field(QStringLiteral("Field21"), QRectF(6540, 880, 4620, 255)), 9, false, rpt::HAlign::Center)
        .borders.setAll(true);
    const double gonderen[4] = {1662, 1957, 2253, 2548};
    const char* const gonderenAdi[4] = {"Field41", "Field42", "Field43", "Field45"};
    // The sender's lines have the letter's width to themselves: a long
    // school name prints whole at the block's size rather than set smaller.
    for (int i = 0; i < 4; ++i)
        kutu(pf, {gonderenAdi[i], 28, gonderen[i], printWidth - 56, 283}, 10);

    etiket(pf, QStringLiteral("Label2"), {kSagAdresSolu, 3165, 1755, 345}, 10, QStringLiteral("Sayın"), true);
    for (const Kutu& k : kSagAdres)
        kutu(pf, k, 10);
    etiket(pf, QStringLiteral("Label17"), {795, 3150, 1755, 345}, 11, QStringLiteral("Sayın"), true);
    for (const Kutu& k : kSolAdres)
        kutu(pf, k, 10);
    // The approval blocks stand beside the parent's block, on the side it
    // leaves free.
    for (const Kutu& k : kOnaylar)
        kutu(pf, k, 9).setLeft(sagaHizala_ ? k.sol - kOnayKaymasi : k.sol);
    genislik_.tasarimiAl(*this);
}

void EtutDevamsizlikMektubuRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    if (rpt::Tool* t = toolbar().tool(2))
        t->enabled = false;
    rpt::PageSettings& p = pageSettings();
    p.paperSize = rpt::PaperLetter;
    p.orientation = rpt::Portrait;
    p.topMargin = 500;
    p.bottomMargin = 100;
    p.leftMargin = 400;
    p.rightMargin = 10;
    rpt::RaporBosluklariniUygula(*this);
    genislik_.uygula(*this);

    // With other margins than the layout's own a block is what the page holds.
    yerler_ = GunYerleri(gunler_, GunBlogunuYerlestir(*this, kAltBilgiYuksekligi));
    yer_ = -1;
    numara_.clear();
    sayfaNumarasi_.clear();

    // One group of the parent's name and address prints, for the whole run.
    rpt::Section& pf = pageFooter();
    pf.text(u"Label2")->visible = sagaHizala_;
    for (const Kutu& k : kSagAdres)
        pf.text(QString::fromLatin1(k.ad))->visible = sagaHizala_;
    pf.text(u"Label17")->visible = !sagaHizala_;
    for (const Kutu& k : kSolAdres)
        pf.text(QString::fromLatin1(k.ad))->visible = !sagaHizala_;
}

void EtutDevamsizlikMektubuRaporu::fetchData(bool& eof)
{
    eof = ++yer_ >= int(yerler_.size());
    if (eof)
        return;
    const GunYeri& y = yerler_[size_t(yer_)];
    detail().newPage = y.yeniSayfa ? rpt::NewPage::Before : rpt::NewPage::None;
    if (y.satir > 0)
        numara_ = gunler_.metin(y.satir, kGunNumaraSutunu).trimmed();
    for (int c = 1; c <= 3; ++c)
        text(QStringLiteral("Field%1").arg(30 + c))->text = y.satir > 0 ? gunler_.metin(y.satir, c) : QString();
}

void EtutDevamsizlikMektubuRaporu::pageStart()
{
    attendance::OnaySatirlariniDoldur(*this, 2);
    // A further page of the same letter keeps its texts.
    if (numara_ == sayfaNumarasi_)
        return;
    sayfaNumarasi_ = numara_;
    mektubuDoldur(BaslikSatiri(baslik_, numara_.toLongLong()));
}

void EtutDevamsizlikMektubuRaporu::mektubuDoldur(int satir)
{
    const auto sutun = [&](int c) { return satir > 0 ? baslik_.metin(satir, c) : QString(); };
    const QString veli = sutun(11);
    text(u"acttxtVeli")->text = veli.trimmed().isEmpty() ? QString() : QStringLiteral("Sayın ") + veli + u',';
    const core::Oturum& o = core::oturum();
    const QString resmi[4] = {o.ResmiBaslik1, o.ResmiBaslik2, o.ResmiBaslik3, o.ResmiBaslik4};
    const char* const basAdi[4] = {"Field1", "Field2", "Field3", "Field44"};
    const char* const gonderen[4] = {"Field41", "Field42", "Field43", "Field45"};
    for (int i = 0; i < 4; ++i) {
        text(QString::fromLatin1(basAdi[i]))->text = resmi[i];
        text(QString::fromLatin1(gonderen[i]))->text = resmi[i];
    }
    for (int c = 4; c <= 10; ++c)
        text(QStringLiteral("Field%1").arg(c))->text = sutun(c);
    text(u"Field9")->text = SayiSatiri(sutun(9));
    for (int c = 12; c <= 14; ++c)
        text(QStringLiteral("Field%1").arg(c))->text = QStringLiteral(": ") + sutun(c);
    const auto& adres = sagaHizala_ ? kSagAdres : kSolAdres;
    text(QString::fromLatin1(adres[0].ad))->text = sutun(11);
    VeliAdresiniYerlestir(*this, pageFooter(),
                          {QString::fromLatin1(adres[1].ad), QString::fromLatin1(adres[2].ad),
                           QString::fromLatin1(adres[3].ad)},
                          sutun(24), sutun(25), sutun(26));
    text(u"Field21")->text = sutun(21);
}

void EtutDevamsizlikMektubuRaporu::reportEnd()
{
    attendance::KapatAraciniKur(*this);
    if (rpt::Tool* t = toolbar().tool(2))
        t->enabled = true;
}

void EtutDevamsizlikMektubuRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kDisaAktarmaBasligi);
}

void EtutDevamsizlikMektubuRaporu::keyDown(int vk, int)
{
    if (vk == 27)
        unload();
}

}  // namespace letters
