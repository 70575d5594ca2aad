/*
 * Lays out the printed chart and fills it day by day. The constructor creates the controls at
 * fixed positions; reportStart sets paper and margins, centres the drawing, hands out the student
 * columns and resets the counters. Each fetchData call then fills one day's row and writes the
 * running totals into the group footer, until the day passes gunSayisi_. Controls are found again
 * by name, so the names built in the constructor and those used later must stay the same.
 */
#include "duty/AylikOgrenciCizelgesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Degerler.h"
#include "core/Oturum.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

#include <algorithm>

namespace duty {

using attendance::RaporMetni;

namespace {

// n counts from one. Column 1 starts at 825 and column 10 at 825 + 420 * 9 = 4605; with a width of
// 405 the last one ends at 5010, where the total column begins.
double kolonSolu(int n) { return 825 + 420 * (n - 1); }

// The chart's table, from the day column's left to the weekday column's
// right, stands centred under the title's width: at its own narrower width
// it would stand at the left of a centred title and signature row.
constexpr double kBaslikGenisligi = 10125;
// The right edge is 5730 + 1134 = 6864, the end of the weekday column; a change of that column's
// position or width has to be made here too.
constexpr double kTabloSolu = 120, kTabloSagi = 5730 + 1134;
// (10125 - 120 - 6864) / 2 is 1570.5, cut to 1570. The table then runs from 1690 to 8434, leaving
// 1690 on its left and 1691 on its right.
constexpr double kTabloKaymasi = double(int((kBaslikGenisligi - kTabloSolu - kTabloSagi) / 2));

}  // namespace

// The duties and the month's name are moved into members, so the report reads its own list while
// it runs. The A4 set here is only the design size: reportStart puts kagit_ in its place.
AylikOgrenciCizelgesiRaporu::AylikOgrenciCizelgesiRaporu(QList<CizelgeNobeti> nobetler, int gunSayisi, QString ayAdi,
                                                         int kagit)
    : rpt::Report(QStringLiteral("arnobetogrencilistesi")),
      nobetler_(std::move(nobetler)),
      gunSayisi_(gunSayisi),
      ayAdi_(std::move(ayAdi)),
      kagit_(kagit)
{
    caption = QStringLiteral("Aylık Nöbet Öğrenci Listesi");
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 10305;

    rpt::Section& ph = pageHeader();
    ph.height = 705;
    rpt::TextControl& baslik =
        RaporMetni(ph.label(QStringLiteral("Baslik"), QRectF(0, 0, kBaslikGenisligi, 525)), 10, true, rpt::HAlign::Center);
    baslik.wordWrap = true;

    // Header and footer are made as a pair under one name, and reportStart looks both up by it
    // when it moves the drawing. The footer holds the student totals.
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"));
    gh.height = 3255;
    // "Günler" reaches the first column, where the rows draw their line.
    RaporMetni(gh.label(QStringLiteral("Label1"), QRectF(120, 45, 705, 3210)), 9, true, rpt::HAlign::Center, true)
        .text = QStringLiteral("Günler");
    RaporMetni(gh.label(QStringLiteral("Label2"), QRectF(825, 45, 4185, 420)), 9, true, rpt::HAlign::Center, true)
        .text = QStringLiteral("NÖBETÇİ ÖĞRENCİLER");
    // Each column has its number on top and the name below. The labels run from Label4 to Label13,
    // and the name field ends at 975 + 2280 = 3255, the height of the header.
    for (int n = 1; n <= kCizelgeKolonSayisi; ++n) {
        RaporMetni(gh.label(QStringLiteral("Label%1").arg(n + 3), QRectF(kolonSolu(n), 450, 405, 510)), 9, true,
                   rpt::HAlign::Center, true)
            .text = QString::number(n);
        rpt::TextControl& isim = RaporMetni(
            gh.field(QStringLiteral("fldBelletciIsim%1").arg(n), QRectF(kolonSolu(n), 975, 405, 2280)), 9, false,
            rpt::HAlign::Center, true);
        isim.wordWrap = true;
    }
    // The total column starts where the tenth column ends.
    RaporMetni(gh.label(QStringLiteral("Label22"), QRectF(5010, 45, 720, 3210)), 9, true, rpt::HAlign::Center, true)
        .text = QStringLiteral("TOPL.");
    RaporMetni(gh.label(QStringLiteral("Label23"), QRectF(5730, 45, 1134, 3210)), 9, true, rpt::HAlign::Center, true)
        .text = QStringLiteral("GÜNLER");

    rpt::Section& d = detail();
    d.height = 315;
    RaporMetni(d.field(QStringLiteral("fldGunSira"), QRectF(120, 0, 690, 300)), 8.5, false, rpt::HAlign::Center, true);
    for (int n = 1; n <= kCizelgeKolonSayisi; ++n)
        RaporMetni(d.field(QStringLiteral("fldBelletciSaat%1").arg(n), QRectF(kolonSolu(n), 0, 405, 300)), 8.5, false,
                   rpt::HAlign::Center, true);
    RaporMetni(d.field(QStringLiteral("fldSatirToplam"), QRectF(5010, 0, 720, 300)), 8.5, false, rpt::HAlign::Center,
               true);
    RaporMetni(d.field(QStringLiteral("fldGunler"), QRectF(5730, 0, 1134, 300)), 8.5, false, rpt::HAlign::Left, true);

    gf.height = 360;
    RaporMetni(gf.label(QStringLiteral("Field41"), QRectF(120, 0, 690, 300)), 8.5, true, rpt::HAlign::Center, true)
        .text = QStringLiteral("Toplam");
    for (int n = 1; n <= kCizelgeKolonSayisi; ++n)
        RaporMetni(gf.field(QStringLiteral("fldBelletciToplam%1").arg(n), QRectF(kolonSolu(n), 0, 405, 300)), 8.5,
                   true, rpt::HAlign::Center, true);
    RaporMetni(gf.field(QStringLiteral("GenelToplam"), QRectF(5010, 0, 720, 300)), 8.5, true, rpt::HAlign::Center,
               true);
    RaporMetni(gf.field(QStringLiteral("Field61"), QRectF(5730, 0, 1134, 300)), 8.5, false, rpt::HAlign::Left, true);

    // Done once the controls of these three sections exist, as one added later would miss the
    // shift. The page header and footer are left out: they are laid out for the full title width
    // already.
    for (rpt::Section* s : {&gh, &d, &gf})
        for (int i = 0; i < s->count(); ++i) s->at(i)->rect.translate(kTabloKaymasi, 0);

    rpt::Section& pf = pageFooter();
    pf.height = 1095;
    attendance::OnaySatirlariniKur(pf, {285, 3540, 6795}, {180, 450, 720}, 3015);
}

void AylikOgrenciCizelgesiRaporu::reportStart()
{
    // Set before the centring below, which reads paper width and margins back from the page
    // settings.
    pageSettings().paperSize = kagit_;
    pageSettings().orientation = rpt::Portrait;
    pageSettings().leftMargin = 600;
    pageSettings().topMargin = 200;
    pageSettings().rightMargin = 200;
    pageSettings().bottomMargin = 200;
    rpt::RaporAraclariniAyarla(*this);
    rpt::RaporBosluklariniUygula(*this);
    // With the layout's own margins (left 600, right 200) the drawing,
    // narrower than the room between them, would stand to the left of the
    // paper: it is centred across the paper instead. Margins of the user's
    // own are kept as he set them.
    const rpt::PageSettings& p = pageSettings();
    // The shift puts the middle of the drawing on the middle of the paper, measured from the left
    // margin. For a paper width of 11900 it is 5950 - 600 - 5062.5 = 287.5, within the free room
    // of 975. The inner max keeps the upper bound from falling below 0, which std::clamp does not
    // allow.
    double kayma = 0;
    if (!p.userMargins)
        kayma = std::clamp(p.paperWidth() / 2 - p.leftMargin - kBaslikGenisligi / 2, 0.0,
                           std::max(0.0, p.paperWidth() - p.leftMargin - p.rightMargin - kBaslikGenisligi));
    // Only the difference from the shift already applied is moved, so starting again with the same
    // margins moves nothing; going from 287.5 to 0 moves everything back by 287.5.
    if (kayma != kayma_) {
        const QString grup = QStringLiteral("GroupHeader1");
        for (rpt::Section* s : {&pageHeader(), groupHeader(grup), &detail(), groupFooter(grup), &pageFooter()})
            for (int i = 0; i < s->count(); ++i) s->at(i)->rect.translate(kayma - kayma_, 0);
        kayma_ = kayma;
    }

    // Must precede the headings below and the first fetchData, which both read kolonlar_.
    kolonlar_ = CizelgeKolonlariniKur(nobetler_);
    // With seven students, columns 8 to 10 get an empty heading and an empty total. Clearing the
    // totals also removes those of an earlier run.
    for (int n = 1; n <= kCizelgeKolonSayisi; ++n) {
        const QString t = n <= kolonlar_.ogrenciler.size() ? core::DikeyMetin(KolonBasligi(kolonlar_.ogrenciler[n - 1]))
                                                          : QString();
        text(QStringLiteral("fldBelletciIsim%1").arg(n))->text = t;
        text(QStringLiteral("fldBelletciToplam%1").arg(n))->text.clear();
    }
    text(u"Baslik")->text = CizelgeBasligi(core::oturum().OkulIsmi, core::oturum().OgretimYili, ayAdi_);
    gun_ = 1;
    ogrenciToplami_.fill(0);
    genelToplam_ = 0;
    text(u"GenelToplam")->text = QStringLiteral("0");
    attendance::OnaySatirlariniDoldur(*this, 3);
}

// At the end no field is touched, so the footer keeps the totals of the last day. A month of 30
// days gives rows for gun_ 1 to 30 and stops at 31.
void AylikOgrenciCizelgesiRaporu::fetchData(bool& eof)
{
    eof = gun_ > gunSayisi_;
    if (eof)
        return;
    const CizelgeGunu g = CizelgeGunuHesapla(nobetler_, kolonlar_, gun_);
    for (int n = 1; n <= kCizelgeKolonSayisi; ++n) {
        text(QStringLiteral("fldBelletciSaat%1").arg(n))->text = g.saatler[n - 1];
        if (!g.nobetVar[n - 1])
            continue;
        // The footer field is rewritten at each duty day of the student, so it holds the full sum
        // when the last row is done.
        ogrenciToplami_[n - 1] += g.ogrenciSaati[n - 1];
        text(QStringLiteral("fldBelletciToplam%1").arg(n))->text = QString::number(ogrenciToplami_[n - 1]);
    }
    text(u"fldGunSira")->text = QString::number(gun_);
    // A total of 0 is left blank, even on a day whose cells show "0" for duties without hours.
    text(u"fldSatirToplam")->text = g.toplam == 0 ? QString() : QString::number(g.toplam);
    text(u"fldGunler")->text = g.gunAdi;
    genelToplam_ += g.toplam;
    text(u"GenelToplam")->text = QString::number(genelToplam_);
    ++gun_;
}

void AylikOgrenciCizelgesiRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void AylikOgrenciCizelgesiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

void AylikOgrenciCizelgesiRaporu::keyDown(int vk, int)
{
    // 27 is the Escape key.
    if (vk == 27)
        unload();
}

}  // namespace duty
