#include "duty/AylikBelletmenListesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/report/TextMeasurer.h"
#include "platform/sys/Clock.h"
#include "platform/text/JoinPresent.h"

#include <algorithm>

namespace duty {

using attendance::RaporMetni;

namespace {

struct Baslik {
    const char* ad;
    const char* metin;
    double sol, gen;
};
// The table's head and, under each, the detail field of that column.
const Baslik kBasliklar[] = {
    {"Field4", "TARİH", 45, 1305},
    {"Field5", "GÜN", 1365, 1440},
    {"Field6", "BELLETMEN ÖĞRETMEN ADI SOYADI", 2805, 2200},
    {"Field7", "İMZA", 5025, 2000},
    {"Field8", "NÖBETÇİ ÖĞRETMEN ADI SOYADI", 7035, 2200},
    {"Field9", "İMZA", 9255, 2000},
};
const char* const kDetayAlanlari[] = {"txt_dtarih", "txt_dgun", "txt_dbelogr", "Field13", "txt_nobogr", "Field15"};
const double kDikeyCizgiler[] = {36, 1360, 2800, 5020, 7030, 9250, 11260};
// The detail row: its designed height, the room above the first line of a
// name field (the dot of an "İ" keeps 0.4 mm clear of the rule over the
// row) and the room left below its last line when the row grows.
constexpr double kSatirYuksekligi = 570, kAdUstu = 30, kAdAlti = 90;

}  // namespace

AylikBelletmenListesiRaporu::AylikBelletmenListesiRaporu(std::vector<GunSatiri> satirlar, const QTextDocument& ust,
                                                         const QTextDocument& alt, QString ayAdi,
                                                         MektupAyarlari ayarlar, int kagitKodu)
    : rpt::Report(QStringLiteral("Act_AylikBekletmenListesi")),
      satirlar_(std::move(satirlar)),
      ust_(ust.clone()),
      alt_(alt.clone()),
      ayAdi_(std::move(ayAdi)),
      ayarlar_(std::move(ayarlar)),
      kagit_(kagitKodu)
{
    caption = kBaslik;
    pageSettings().paperSize = kagit_;
    pageSettings().orientation = rpt::Portrait;
    rpt::RaporAraclariniAyarla(*this);
    printWidth = 11300;

    rpt::Section& ph = pageHeader();
    ph.height = 3360;
    rpt::TextControl& b1 =
        RaporMetni(ph.label(QStringLiteral("txt_baslik1"), QRectF(2274, 0, 7371, 851)), 9, true, rpt::HAlign::Center);
    b1.wordWrap = true;
    RaporMetni(ph.label(QStringLiteral("Field1"), QRectF(425, 849, 851, 283)), 10, false).text =
        QStringLiteral("Sayı :");
    RaporMetni(ph.label(QStringLiteral("txt_sayi"), QRectF(1275, 855, 1920, 285)), 10, false).text =
        QStringLiteral("200-");
    RaporMetni(ph.label(QStringLiteral("Field2"), QRectF(425, 1132, 851, 284)), 10, false).text =
        QStringLiteral("Konu :");
    RaporMetni(ph.label(QStringLiteral("txt_konu"), QRectF(1275, 1125, 1905, 285)), 10, false).text =
        QStringLiteral("Konaklik Nöbeti");
    // Right-aligned at the print width's edge, not beyond it.
    RaporMetni(ph.label(QStringLiteral("txt_tarih"), QRectF(9226, 849, 2074, 283)), 10, false, rpt::HAlign::Right);
    RaporMetni(ph.label(QStringLiteral("txt_ilce"), QRectF(9226, 1132, 2074, 284)), 10, false, rpt::HAlign::Right);
    RaporMetni(ph.label(QStringLiteral("Field3"), QRectF(2997, 1333, 5669, 283)), 10, true, rpt::HAlign::Center).text =
        QStringLiteral("ÖĞRETMEN ARKADAŞLARIMA");
    ph.richText(QStringLiteral("rtf_ust"), QRectF(735, 1590, 9990, 960));
    RaporMetni(ph.label(QStringLiteral("txt_baslik2"), QRectF(735, 2610, 9975, 255)), 10, true, rpt::HAlign::Center);
    // The headings end where the rows begin and are tall enough that the
    // marks of "ÖĞRETMEN" keep clear of the rule over them.
    for (const Baslik& b : kBasliklar) {
        rpt::TextControl& t = RaporMetni(ph.label(QString::fromLatin1(b.ad), QRectF(b.sol, 2935, b.gen, 425)), 8, true,
                                         rpt::HAlign::Center, true);
        t.text = QString::fromUtf8(b.metin);
        t.wordWrap = true;
    }

    rpt::Section& d = detail();
    d.height = kSatirYuksekligi;
    d.canGrow = true;
    for (int i = 0; i < 6; ++i) {
        const Baslik& b = kBasliklar[i];
        rpt::TextControl& t = RaporMetni(d.field(QString::fromLatin1(kDetayAlanlari[i]), QRectF(b.sol + 30, kAdUstu, b.gen - 60, 240)),
                                         9, false, i < 2 ? rpt::HAlign::Center : rpt::HAlign::Left);
        t.wordWrap = true;
        t.canGrow = true;
    }
    for (int i = 0; i < 7; ++i)
        d.line(QStringLiteral("Line%1").arg(i + 1), QPointF(kDikeyCizgiler[i], -10), QPointF(kDikeyCizgiler[i], kSatirYuksekligi));
    d.line(QStringLiteral("Line8"), QPointF(45, 560), QPointF(11250, 560));
    d.onFormat = [](rpt::Section& s) {
        // The row is as tall as the taller of the two name fields plus a
        // margin, so the last name of a long list clears the bottom rule; a
        // row of one or two names keeps the designed height.
        int satir = 1;
        for (QStringView ad : {u"txt_dbelogr", u"txt_nobogr"}) {
            const rpt::TextControl& t = *s.text(ad);
            if (!t.text.isEmpty())
                satir = std::max(satir, int(rpt::TextMeasurer::breakLines(t.font, t.text, t.width()).size()));
        }
        s.height = std::max(kSatirYuksekligi,
                            kAdUstu + satir * rpt::TextMeasurer::lineHeight(s.text(u"txt_nobogr")->font) + kAdAlti);
    };
    d.onBeforePrint = [](rpt::Section& s) {
        // The rules follow the grown row: the verticals reach its bottom, the
        // bottom border lies just above it.
        const double alt = s.finalHeight();
        for (int i = 1; i <= 7; ++i) {
            auto* l = static_cast<rpt::LineControl*>(s.control(u"Line", i));
            l->p1.setY(-10);
            l->p2.setY(alt);
        }
        auto* l8 = static_cast<rpt::LineControl*>(s.control(u"Line8"));
        l8->p1.setY(alt - 10);
        l8->p2.setY(alt - 10);
    };

    rpt::Section& pf = pageFooter();
    pf.height = 3705;
    pf.richText(QStringLiteral("rtf_alt"), QRectF(720, 15, 10092, 3690));
}

void AylikBelletmenListesiRaporu::reportStart()
{
    sayac_ = 0;
    pageSettings().paperSize = kagit_;
    pageSettings().topMargin = 500;
    pageSettings().bottomMargin = 500;
    pageSettings().leftMargin = 0;
    pageSettings().rightMargin = 200;
    rpt::RaporBosluklariniUygula(*this);

    text(u"txt_baslik1")->text = QStringList(ayarlar_.resmiBaslik.begin(), ayarlar_.resmiBaslik.end()).join(u'\r');
    // Each run fills a fresh copy, so a second print starts from the fields again.
    const std::unique_ptr<QTextDocument> ust(ust_->clone());
    UstMetniDoldur(*ust, core::oturum().OgretimYili, ayAdi_, ayarlar_);
    find<rpt::RichTextControl>(u"rtf_ust")->setDocument(*ust);
    find<rpt::RichTextControl>(u"rtf_alt")->setDocument(*alt_);
    text(u"txt_ilce")->text = ayarlar_.ilce;
    text(u"txt_tarih")->text = core::TarihMetni(sys::clock().today());
    text(u"txt_baslik2")->text =
        satirlar_.empty() ? QString()
                          : text::joinPresent({satirlar_.front().uzunTarih, satirlar_.back().uzunTarih}, u" - ")
                                + QStringLiteral(" TARİHLERİ ARASI NÖBETÇİ BELLETMEN LİSTESİ");
}

void AylikBelletmenListesiRaporu::fetchData(bool& eof)
{
    ++sayac_;
    eof = sayac_ > satirlar_.size();
    if (eof) return;
    const GunSatiri& s = satirlar_[sayac_ - 1];
    text(u"txt_dtarih")->text = s.uzunTarih;
    text(u"txt_dgun")->text = s.gunAdi;
    text(u"txt_dbelogr")->text = s.belletmen;
    text(u"txt_nobogr")->text = s.nobetci;
}

void AylikBelletmenListesiRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void AylikBelletmenListesiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

void AylikBelletmenListesiRaporu::keyDown(int vk, int)
{
    if (vk == 27) unload();
}

}  // namespace duty
