#include "leave/IzinTakipFormuRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/text/JoinPresent.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace leave {

using attendance::RaporMetni;

namespace {

// The page of both sides: A4 portrait with the default margins, so that two
// bands fill a page on either side.
void SayfayiKur(rpt::Report& r)
{
    r.pageSettings().paperSize = rpt::PaperA4;
    r.pageSettings().orientation = rpt::Portrait;
    r.pageSettings().leftMargin = 550;
    r.pageSettings().rightMargin = 200;
    r.pageSettings().topMargin = 200;
    r.pageSettings().bottomMargin = 200;
    rpt::RaporAraclariniAyarla(r);
    rpt::RaporBosluklariniUygula(r);
}

void BosBantlar(rpt::Report& r)
{
    r.pageHeader().height = 0;
    r.pageFooter().height = 360;
}

rpt::ShapeControl& Cerceve(rpt::Section& s, const QString& ad, const QRectF& r)
{
    rpt::ShapeControl& c = s.shape(ad, r);
    c.lineWidth = 15;
    return c;
}

struct Yazi {
    const char* metin;
    double sol, ust, gen, yuk;
};

// The rules of home leave on the left panel of the front.
const Yazi kKurallar[] = {
    {"1 - Öğrenci hafta sonu evci iznini velisinin idareye bildirdiği adreste geçirecektir.", 405, 1620, 4440, 516},
    {"2 - İzine çıkan öğrencinin belirtilen tarihlerde okulda kalması mümkün değildir.", 405, 2340, 4440, 516},
    {"3 - Öğrenci izinden en geç pazar günü, okula etüde yetişecek şekilde dönecektir. Pazartesi dönecekler "
     "sabah bayrak törenine yetişecektir.",
     405, 3030, 4440, 798},
    {"4 - İzin dönüşünde izin takip formu öğrenci velisi tarafından imzalanacaktır.", 405, 4020, 4440, 657},
    {"5 - Her izin dönüşünde bu form nöbetçi öğretmene teslim edilecektir.", 405, 4905, 4440, 657},
    {"6 - Öğretim yılı sonunda bu izin takip formu sınıf öğretmenine verilecektir.", 405, 5790, 4440, 657},
    {"7 - Nöbetçi öğretmen bu izin takip formunu Pazar akşamı öğrenciden toplarayak  Pazartesi sabahı "
     "konaklıktan sorumlu Md. Yardımcısına vericektir.",
     405, 6585, 4440, 657},
};

// The six lines of the card: caption, width, height and the field.
struct KartSatiri {
    const char* baslik;
    double gen, yuk;
    const char* alan;
};
const KartSatiri kKartSatirlari[] = {
    {"ADI", 1254, 234, "fldOgrAdi"},       {"SOYADI", 1260, 240, "fldOgrSoyadi"},
    {"OKUL NO.", 1260, 240, "fldOkulNo"},  {"SINIFI", 1260, 240, "fldSinifi"},
    {"ODA NO", 1260, 240, "fldOdaNo"},     {"ÖĞRETİM YILI", 1254, 240, "fldOgretimYili"},
};
// The name and surname take two lines each (420 twips) beside the photo; the
// single lines under them stand 300 apart.
const double kKartUstleri[] = {2115, 2565, 3015, 3315, 3615, 3915};

// One column of the back's tables: header, left, width.
struct ArkaKolon {
    const char* baslik;
    double sol, gen;
};
const ArkaKolon kArkaKolonlar[] = {
    {"S.No", 540, 480},
    {"İzin Tarihi", 1035, 2202},
    {"Nöbetçi Öğrt. İmzası", 3240, 1185},
    {"Velinin İmzası", 4440, 1005},  // up to the table's frame
};
const double kArkaSatirUstleri[15] = {1140, 1560, 1980, 2400, 2820, 3240, 3660, 4080,
                                      4500, 4920, 5340, 5745, 6150, 6525, 6930};
// The bottom line of the back side's tables (their frame's).
constexpr double kArkaTabloAlti = 450 + 6945;
// The right table repeats the left one this far to the right.
constexpr double kSagTabloKaymasi = 5130;

}  // namespace

IzinTakipFormuOnyuz::IzinTakipFormuOnyuz(const std::vector<IzinTakipKarti>& kartlar)
    : rpt::Report(QStringLiteral("Act_IzinTakipFormuOnyuz")), kartlar_(kartlar)
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperA4;
    rpt::RaporAraclariniAyarla(*this);
    printWidth = 10755;
    BosBantlar(*this);

    rpt::Section& d = detail();
    d.height = 7485;
    Cerceve(d, QStringLiteral("SolPanel"), QRectF(163, 439, 4961, 6945));
    Cerceve(d, QStringLiteral("SagPanel"), QRectF(5610, 435, 4961, 6945));

    RaporMetni(d.label(QStringLiteral("lblAciklamalar"), QRectF(405, 840, 4140, 375)), 12, true, rpt::HAlign::Center)
        .text = QStringLiteral("AÇIKLAMALAR");
    int n = 0;
    for (const Yazi& y : kKurallar) {
        rpt::TextControl& t =
            RaporMetni(d.label(QStringLiteral("lblKural%1").arg(++n), QRectF(y.sol, y.ust, y.gen, y.yuk)), 9, false);
        t.text = QString::fromUtf8(y.metin);
        t.wordWrap = true;
    }

    rpt::TextControl& baslik =
        RaporMetni(d.field(QStringLiteral("baslik"), QRectF(5835, 525, 4563, 657)), 10, true, rpt::HAlign::Center);
    baslik.wordWrap = true;
    RaporMetni(d.label(QStringLiteral("lblFormAdi"), QRectF(5835, 1200, 4563, 375)), 12, true, rpt::HAlign::Center)
        .text = QStringLiteral("İZİN TAKİP FORMU");
    RaporMetni(d.label(QStringLiteral("lblOgrencinin"), QRectF(5700, 1635, 1320, 234)), 9, true).text =
        QStringLiteral("ÖĞRENCİNİN");
    for (int i = 0; i < 6; ++i) {
        const KartSatiri& k = kKartSatirlari[i];
        const double ust = kKartUstleri[i];
        rpt::TextControl& baslik =
            RaporMetni(d.label(QStringLiteral("lblKart%1").arg(i + 1), QRectF(5715, ust, k.gen, k.yuk)), 9, true);
        baslik.text = QString::fromUtf8(k.baslik);
        // The colon and the value stand on the caption's line.
        rpt::TextControl& ikiNokta =
            RaporMetni(d.label(QStringLiteral("lblIkiNokta%1").arg(i + 1), QRectF(7005, ust, 75, 240)), 9, true);
        ikiNokta.text = QStringLiteral(":");
        rpt::shareBaseline(ikiNokta, baslik);
        // Beside the photo a name or surname of more than some 20 letters
        // takes a second line.
        rpt::TextControl& alan =
            RaporMetni(d.field(QString::fromLatin1(k.alan), QRectF(7095, ust, 2007, i < 2 ? 420 : 240)), 9, false);
        alan.wordWrap = i < 2;
        rpt::shareBaseline(alan, baslik);
    }
    Cerceve(d, QStringLiteral("FotoCerceve"), QRectF(9180, 1830, 1260, 1485)).lineWidth = 10;
    d.picture(QStringLiteral("Img_Foto"), QRectF(9195, 1845, 1230, 1455));

    RaporMetni(d.label(QStringLiteral("lblIzinAdresi"), QRectF(5715, 4410, 1260, 240)), 9, true).text =
        QStringLiteral("İZİN ADRESİ");
    // The three stored lines of the leave address, one under another, in one
    // box down to the telephone line: a stored line longer than the form's
    // line (each holds up to 90 letters) goes on to the next line instead
    // of being set smaller and cut.
    RaporMetni(d.field(QStringLiteral("fldEvciAdresi"), QRectF(5715, 4680, 4710, 5600 - 4680)), 9, false).wordWrap =
        true;
    const struct {
        const char* baslik;
        double ust;
        const char* alan;
    } altSatirlar[] = {{"TEL NO", 5640, "fldTelefon"},
                       {"Dönüş Saati  :", 6030, "fldsaati"},
                       {"Dönüş Tarihi :", 6315, "fldtarihi"}};
    int a = 0;
    for (const auto& s : altSatirlar) {
        // As wide as "Dönüş Tarihi :" needs in our fonts; the value moves right.
        rpt::TextControl& baslik =
            RaporMetni(d.label(QStringLiteral("lblAlt%1").arg(++a), QRectF(5715, s.ust, 1230, 240)), 9, true);
        baslik.text = QString::fromUtf8(s.baslik);
        rpt::shareBaseline(RaporMetni(d.field(QString::fromLatin1(s.alan), QRectF(7020, s.ust, 3405, 240)), 9, false),
                           baslik);
    }
    rpt::TextControl& nobetci =
        RaporMetni(d.label(QStringLiteral("lblNobetci"), QRectF(5700, 6675, 1038, 375)), 7, true);
    nobetci.text = QStringLiteral("NÖBETÇİ ÖĞR.");
    nobetci.wordWrap = true;
    RaporMetni(d.label(QStringLiteral("lblKonaklikMd"), QRectF(6195, 6675, 1746, 240)), 7, true, rpt::HAlign::Right)
        .text = QStringLiteral("KON.İŞL.MD.YRD");
    // The deputy head's name takes the panel's width up to the principal's,
    // below the two-line duty caption: a name of 27 letters fits at 8 points.
    RaporMetni(d.field(QStringLiteral("KonaklikMuduru"), QRectF(5715, 7050, 2315, 240)), 8, false,
               rpt::HAlign::Center);
    RaporMetni(d.label(QStringLiteral("lblOkulMd"), QRectF(8385, 6675, 1602, 240)), 8, true, rpt::HAlign::Center)
        .text = QStringLiteral("OKUL MÜDÜR");
    RaporMetni(d.field(QStringLiteral("OkulMuduru"), QRectF(8070, 7035, 2355, 240)), 8, false, rpt::HAlign::Center);
}

void IzinTakipFormuOnyuz::reportStart()
{
    SayfayiKur(*this);
    sonraki_ = 0;
    const core::Oturum& o = core::oturum();
    fotograflar_ = core::FotografDizini(o.ArsivTuru);
    text(u"baslik")->text = o.OkulIsmi;
    text(u"KonaklikMuduru")->text = o.MudurYardimcisi;
    text(u"OkulMuduru")->text = o.OkulMuduru;
}

void IzinTakipFormuOnyuz::fetchData(bool& eof)
{
    eof = sonraki_ >= kartlar_.size();
    if (eof) return;
    const IzinTakipKarti& k = kartlar_[sonraki_++];
    const std::pair<const char16_t*, const QString*> alanlar[] = {
        {u"fldOgrAdi", &k.adi},         {u"fldOgrSoyadi", &k.soyadi},     {u"fldOkulNo", &k.okulNo},
        {u"fldSinifi", &k.sinif},       {u"fldOdaNo", &k.odaNo},          {u"fldTelefon", &k.telefon},
        {u"fldsaati", &k.donusSaati},   {u"fldtarihi", &k.donusTarihi},
    };
    for (const auto& [ad, deger] : alanlar)
        text(ad)->text = *deger;
    text(u"fldOgretimYili")->text = core::oturum().OgretimYili;
    text(u"fldEvciAdresi")->text = text::joinPresent({k.adres1, k.adres2, k.adres3}, u"\n");

    // The photo of the current mode's folder, found without regard to case;
    // a band without one shows an empty box, never an earlier student's.
    auto* foto = find<rpt::PictureControl>(u"Img_Foto");
    bool sayi = false;
    const qint64 no = k.konaklikNo.trimmed().toLongLong(&sayi);
    const QString yol = sayi && no > 0 ? fotograflar_.yol(no) : QString();
    foto->visible = !yol.isEmpty() && foto->loadFile(yol);
    if (!foto->visible) foto->clear();
}

void IzinTakipFormuOnyuz::reportEnd()
{
    attendance::KapatAraciniKur(*this);
}

void IzinTakipFormuOnyuz::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

IzinTakipFormuArkaYuz::IzinTakipFormuArkaYuz(size_t bantSayisi)
    : rpt::Report(QStringLiteral("Act_IzinTakipFormuArkaYuz")), bantSayisi_(bantSayisi)
{
    caption = IzinTakipFormuOnyuz::kBaslik;
    pageSettings().paperSize = rpt::PaperA4;
    rpt::RaporAraclariniAyarla(*this);
    printWidth = 10935;
    BosBantlar(*this);

    rpt::Section& d = detail();
    d.height = 7530;
    for (int t = 0; t < 2; ++t) {
        const double dx = t * kSagTabloKaymasi;
        const QString on = t == 0 ? QStringLiteral("Sol") : QStringLiteral("Sag");
        Cerceve(d, on + QStringLiteral("Tablo"), QRectF(480 + dx, 450, 4965, 6945));
        int c = 0;
        for (const ArkaKolon& k : kArkaKolonlar) {
            rpt::TextControl& b = RaporMetni(d.label(on + QStringLiteral("Baslik%1").arg(++c),
                                                     QRectF(k.sol + dx, 450, k.gen, 675)),
                                             8, true, rpt::HAlign::Center);
            b.text = QString::fromUtf8(k.baslik);
            b.wordWrap = true;
            // "İzin Tarihi" stands above its two sub-columns, the others fill their cell.
            if (c != 2) b.borders.setAll(true);
            // The last row runs down to the table's frame: ended short of
            // it, its line and the frame's would print as a double line.
            for (int s = 0; s < 15; ++s) {
                const double yuk = s == 14 ? kArkaTabloAlti - kArkaSatirUstleri[s] : 405;
                RaporMetni(d.label(on + QStringLiteral("Hucre%1_%2").arg(s + 1).arg(c),
                                   QRectF(k.sol + dx, kArkaSatirUstleri[s], k.gen, yuk)),
                           8, false, rpt::HAlign::Center, true);
            }
        }
        const struct {
            const char* metin;
            double sol, ust, gen, yuk;
        } altlar[] = {// Their cedillas keep clear of the rule under them.
                      {"Gidiş", 1035, 715, 1080, 180},
                      {"Dönüş", 2130, 715, 1110, 180},
                      {"Tarih/Saat", 1035, 930, 1080, 195},
                      {"Tarih/Saat", 2130, 930, 1110, 180}};
        int a = 0;
        for (const auto& s : altlar)
            RaporMetni(d.label(on + QStringLiteral("Alt%1").arg(++a), QRectF(s.sol + dx, s.ust, s.gen, s.yuk)), 7,
                       true, rpt::HAlign::Center)
                .text = QString::fromUtf8(s.metin);
        // From side to side of the leave date's frame: it meets the
        // signature column's line.
        d.line(on + QStringLiteral("GidisDonusAlti"), QPointF(1035 + dx, 915), QPointF(1035 + 2202 + dx, 915));
        // The divider starts on the line under the heading: begun above it, a
        // stub of it would stand alone inside the heading row.
        d.line(on + QStringLiteral("GidisDonusArasi"), QPointF(2115 + dx, 915), QPointF(2115 + dx, kArkaTabloAlti));
        // The heading row starts at the table's top line: one line, not two.
        // It ends on the first row's top line, so the two meet.
        rpt::ShapeControl& izin = Cerceve(d, on + QStringLiteral("IzinTarihiCerceve"), QRectF(1035 + dx, 450, 2202, 690));
        izin.lineWidth = 10;
    }
}

void IzinTakipFormuArkaYuz::reportStart()
{
    SayfayiKur(*this);
    sonraki_ = 0;
}

void IzinTakipFormuArkaYuz::fetchData(bool& eof)
{
    // Nothing of the student: one band per card of the front.
    eof = sonraki_ >= bantSayisi_;
    if (!eof) ++sonraki_;
}

void IzinTakipFormuArkaYuz::reportEnd()
{
    attendance::KapatAraciniKur(*this);
}

void IzinTakipFormuArkaYuz::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, IzinTakipFormuOnyuz::kBaslik);
}

}  // namespace leave
