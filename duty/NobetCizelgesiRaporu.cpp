/*
 * Prints a ready-made chart: the object takes its own copy of the totals and names, and nothing is
 * computed or read from a table here. The constructor places the controls and names them;
 * reportStart and fetchData later find them by those same names, so a name changed in one place
 * must be changed in the other. reportStart fills what is the same for the whole run, and
 * fetchData then fills one day's row per call until the month is used up. Teacher columns run from
 * 1 to 18, one index serving the chart's arrays, the control names and the horizontal positions.
 */
#include "duty/NobetCizelgesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Degerler.h"
#include "core/Oturum.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace duty {

using attendance::RaporMetni;

namespace {

// Columns stand 420 apart while their boxes are 405 wide, which leaves a gap of 15. Column 1
// starts at 825, column 11 at 5025, where the second group heading starts, and column 18 at 7965,
// ending at 8370.
double sutunSolu(int k) { return 825 + 420 * (k - 1); }

QString sayiMetni(int n) { return QString::number(n); }

}  // namespace

QString NobetCizelgesiRaporu::BaslikMetni(const QString& okulIsmi, const QString& ogretimYili, const QString& ayAdi)
{
    return okulIsmi + QStringLiteral(" KONAKLIĞI ") + ogretimYili + QStringLiteral(" EĞİTİM-ÖĞRETİM YILI ") + ayAdi
           + QStringLiteral(" AYI BELLETÇİ ÖĞRETMEN NÖBET ÇİZELGESİ ");
}

NobetCizelgesiRaporu::NobetCizelgesiRaporu(Cizelge cizelge, QString ayAdi, int kagitKodu)
    : rpt::Report(QStringLiteral("Act_NotbetciOgretmenCizelgesi")), c_(std::move(cizelge)), ayAdi_(std::move(ayAdi)),
      kagit_(kagitKodu)
{
    caption = kBaslik;
    pageSettings().paperSize = kagit_;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 10300;

    rpt::Section& ph = pageHeader();
    ph.height = 747;
    RaporMetni(ph.label(QStringLiteral("Baslik"), QRectF(135, 135, 10125, 525)), 11, true, rpt::HAlign::Center)
        .wordWrap = true;

    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"));
    gh.height = 3270;
    const auto cerceveli = [](rpt::TextControl& t) -> rpt::TextControl& {
        t.borders.setAll(true);
        return t;
    };
    // Used for texts that are fixed at layout time; the boxes made with `alan` further down stay
    // empty until the run fills them.
    const auto etiket = [&](rpt::Section& s, const QString& ad, const QRectF& r, const QString& metin) {
        rpt::TextControl& t = cerceveli(RaporMetni(s.label(ad, r), 8, true, rpt::HAlign::Center));
        t.text = metin;
        t.wordWrap = true;
    };
    // "Günler" reaches the first column, where the rows draw their line.
    etiket(gh, QStringLiteral("Label1"), QRectF(120, 45, 705, 3210), QStringLiteral("Günler"));
    // The heading widths are written out, not computed: 10 columns of 420 less the gap give 4185,
    // and 8 give 3345. A change to the column counts must also move these, the total column at
    // 8385 and everything right of it.
    etiket(gh, QStringLiteral("Label2"), QRectF(825, 45, 4185, 420), QStringLiteral("BELLETMEN ÖĞRETMEN"));
    etiket(gh, QStringLiteral("Label3"), QRectF(5025, 45, 3345, 420), QStringLiteral("NÖBETÇİ ÖĞRETMEN"));
    for (int k = 1; k <= kCizelgeSutunSayisi; ++k) {
        // Label1 to Label3 are taken by the headings above, so the column numbers become Label4 to
        // Label21 and the total heading goes on with Label22.
        etiket(gh, QStringLiteral("Label%1").arg(k + 3), QRectF(sutunSolu(k), 450, 405, 510), QString::number(k));
        cerceveli(RaporMetni(gh.field(QStringLiteral("fldBelletciIsim%1").arg(k), QRectF(sutunSolu(k), 975, 405, 2280)),
                             7, false, rpt::HAlign::Center))
            .wordWrap = true;
    }
    etiket(gh, QStringLiteral("Label22"), QRectF(8385, 45, 630, 3210), QStringLiteral("TOPL."));
    etiket(gh, QStringLiteral("Label23"), QRectF(9030, 45, 1197, 3210), QStringLiteral("GÜNLER"));

    rpt::Section& d = detail();
    d.height = 315;
    const auto alan = [&](rpt::Section& s, const QString& ad, const QRectF& r) {
        cerceveli(RaporMetni(s.field(ad, r), 8, false, rpt::HAlign::Center));
    };
    alan(d, QStringLiteral("fldGunSira"), QRectF(120, 0, 690, 300));
    for (int k = 1; k <= kCizelgeSutunSayisi; ++k)
        alan(d, QStringLiteral("fldBelletciSaat%1").arg(k), QRectF(sutunSolu(k), 0, 405, 300));
    alan(d, QStringLiteral("fldSatirToplam"), QRectF(8385, 0, 630, 300));
    alan(d, QStringLiteral("fldGunler"), QRectF(9030, 0, 1200, 300));

    gf.height = 315;
    etiket(gf, QStringLiteral("Field41"), QRectF(120, 0, 690, 300), QStringLiteral("Toplam"));
    for (int k = 1; k <= kCizelgeSutunSayisi; ++k)
        alan(gf, QStringLiteral("fldBelletciToplam%1").arg(k), QRectF(sutunSolu(k), 0, 405, 300));
    alan(gf, QStringLiteral("GenelToplam"), QRectF(8385, 0, 630, 300));
    alan(gf, QStringLiteral("Field61"), QRectF(9030, 0, 1200, 300));

    rpt::Section& pf = pageFooter();
    pf.height = 1605;
    const double sollar[3] = {285, 3540, 6795}, ustler[3] = {180, 450, 720};
    // The first digit of the name is the block, left to right, and the second its line, top to
    // bottom: txtOnay23 is the third line of the middle block.
    for (int b = 1; b <= 3; ++b)
        for (int s = 1; s <= 3; ++s)
            RaporMetni(pf.label(QStringLiteral("txtOnay%1%2").arg(b).arg(s),
                                QRectF(sollar[b - 1], ustler[s - 1], 3015, 255)),
                       9, false, rpt::HAlign::Center);
    rpt::RaporAraclariniAyarla(*this);
}

void NobetCizelgesiRaporu::reportStart()
{
    pageSettings().paperSize = kagit_;
    pageSettings().topMargin = 600;
    pageSettings().leftMargin = 200;
    pageSettings().bottomMargin = 200;
    pageSettings().rightMargin = 200;
    rpt::RaporBosluklariniUygula(*this);

    const core::Oturum& o = core::oturum();
    for (int k = 1; k <= kCizelgeSutunSayisi; ++k) {
        // An unused column stays blank in both head and foot, while a teacher whose hours add up
        // to 0 still gets a printed 0.
        const CizelgeSutunu& s = c_.sutunlar[size_t(k)];
        text(QStringLiteral("fldBelletciIsim%1").arg(k))->text = s.dolu ? core::DikeyMetin(s.ad) : QString();
        text(QStringLiteral("fldBelletciToplam%1").arg(k))->text =
            s.dolu ? sayiMetni(c_.sutunToplami[size_t(k)]) : QString();
    }
    text(u"GenelToplam")->text = sayiMetni(c_.genelToplam);
    text(u"Baslik")->text = BaslikMetni(o.OkulIsmi, o.OgretimYili, ayAdi_);
    for (int b = 1; b <= 3; ++b)
        for (int s = 1; s <= 3; ++s)
            text(QStringLiteral("txtOnay%1%2").arg(b).arg(s))->text =
                o.OnayBloklari[size_t(b)][size_t(s - 1)].trimmed();
    // Without this a second run would start past the last day and print no rows.
    gun_ = 0;
}

void NobetCizelgesiRaporu::fetchData(bool& eof)
{
    // Counting comes before the test, so gun_ is the day being printed. In a month of 30 days
    // calls 1 to 30 give rows and call 31 sets eof, returning before `gunler` is indexed; `gunler`
    // must hold at least gunSayisi entries.
    ++gun_;
    eof = gun_ > c_.gunSayisi;
    if (eof) return;
    const Cizelge::Gun& g = c_.gunler[size_t(gun_ - 1)];
    text(u"fldGunSira")->text = QString::number(gun_);
    // `var` decides, not the hours: a duty of 0 hours prints "0" and a day without duty prints
    // nothing. The day's total below differs, being blank whenever it is 0.
    for (int k = 1; k <= kCizelgeSutunSayisi; ++k)
        text(QStringLiteral("fldBelletciSaat%1").arg(k))->text = g.var[size_t(k)] ? sayiMetni(g.saat[size_t(k)]) : QString();
    text(u"fldSatirToplam")->text = g.toplam == 0 ? QString() : sayiMetni(g.toplam);
    text(u"fldGunler")->text = g.gunAdi;
}

void NobetCizelgesiRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void NobetCizelgesiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

void NobetCizelgesiRaporu::keyDown(int vk, int)
{
    // 27 is the key code of Escape.
    if (vk == 27) unload();
}

}  // namespace duty
