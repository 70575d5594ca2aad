#include "documents/KutukDefteriRaporu.h"

#include "core/Tarih.h"
#include "documents/KayitFormu.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/report/TextMeasurer.h"

#include <algorithm>

namespace documents {

namespace {

using rpt::HAlign;

// The personal column of the 2560 page: caption, top, the grid column of
// its value.
struct KisiselSatir {
    const char* baslik;
    double ust;
    int kolon;
};
const KisiselSatir kKisisel[] = {
    {" Soyadı", 5925, 9},          {" Adı", 6255, 10},           {" TC Kimlik No", 6570, 24},
    {" Baba Adı", 6885, 11},       {" Ana Adı", 7200, 12},       {" Doğ.Yeri ve Yılı", 7525, 13},
    {" İli", 8445, 14},            {" İlçesi", 8760, 15},        {" Mah.veya Köyü", 9075, 16},
    {" Cilt No", 9390, 17},        {" Aile Sıra No", 9705, 19},  {" Sıra No", 10020, 18},
    {" Verildiği Yer", 10335, 20}, {" Kayıt No", 10650, 22},     {" Veriliş Nedeni", 10965, 21},
    {" Veriliş Tarihi", 11280, 23}, {" Kan Grubu", 11595, 25},
};

constexpr double kBlokUstleri[5] = {1695, 4260, 6825, 9390, 11955};

// A line of the landscape block: caption and the column of its value.
struct Cift {
    const char* baslik;
    int kolon;  // 0: empty
};
// The rows follow one another and the pairs side by side, each box's line
// on its neighbour's: five rows as high as the photo's frame beside them.
constexpr double kSatirUstleri[5] = {780, 1107, 1434, 1761, 2088};
constexpr double kCiftSollari[4] = {75, 3495, 6765, 10350};
constexpr double kDegerGenislikleri[4] = {2055, 1905, 2220, 2220};
// The landscape block's full width.
constexpr double kYatayGenislik = 15435;
// Column 32 marks the entry date, printed as a date; column 0 prints nothing.
const Cift kCiftler[5][4] = {
    {{" Soyadı", 9}, {" İli", 14}, {"Ver.Nüfus Id.", 20}, {" Okuduğu Okul", 29}},
    {{" Adı", 10}, {" İlçesi", 15}, {" Veriliş Nedeni", 21}, {" Bölümü", 30}},
    {{" Baba Adı", 11}, {" Mah.veya Köyü", 16}, {" Cüzdan Kay.No", 22}, {" Sınıf ve No", 31}},
    {{" Ana Adı", 12}, {" Cilt No", 17}, {" Veriliş Tarihi", 23}, {" Yurda giriş Tar.", 32}},
    {{" Doğ.Yeri ve Yılı", 13}, {nullptr, 0}, {" Cüzdan Seri No", 41}, {" Yurttan Ay.Tar.", 0}},
};

QString Alan(int kolon) { return QStringLiteral("Field%1").arg(kolon); }

// The landscape block's rows: their design height, the block's height, and
// how much of the room below its last row a grown block may take (the rest
// keeps it apart from the next block's room line).
constexpr double kSatirYuksekligi = 327;
constexpr double kBlokYuksekligi = 2715;
constexpr double kAltBosluk = 200;
// What a framed value keeps from each side, and a hair more: a value judged
// to fit here fits where it is printed.
constexpr double kYanPayi = 32;
// What a grown row keeps beyond its lines: room over the marks of the
// first line's capitals and under the last line's descenders, as the
// engine keeps in a box with room (a rule's half width and 0.4 mm each).
constexpr double kAltPay = 2 * rpt::TextMeasurer::kMarkRoom;

// The lines a value needs in its cell, at most `enCok`.
int GerekenSatir(const rpt::TextControl& t, int enCok)
{
    if (t.text.isEmpty()) return 1;
    const double yer = t.width() - 2 * kYanPayi;
    if (rpt::TextMeasurer::width(t.font, t.text) <= yer) return 1;
    return int(std::min<qsizetype>(enCok, rpt::TextMeasurer::breakLines(t.font, t.text, yer).size()));
}

}  // namespace

// ---- Act_KutukDefteri2560 ---------------------------------------------------

KutukDefteri2560Raporu::KutukDefteri2560Raporu(const grid::Grid& g)
    : KayitRaporu(QStringLiteral("Act_KutukDefteri2560"), g)
{
    caption = QStringLiteral("Öğrenci Kütük Defteri");
    printWidth = 11280;
    pageHeader().height = 0;
    pageFooter().height = 240;

    // Every student opens a group of his own, and so a page.
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("OdaNo"));
    gh.height = 720;
    gh.newPage = rpt::NewPage::Before;
    gf.height = 0;
    KayitRaporuHucre(gh.label(QStringLiteral("Label1"), QRectF(195, 60, 10725, 315)), QStringLiteral("YATILI ÖĞRENCİ KÜTÜK DEFTERİ"),
          9, false, true, HAlign::Center);
    KayitRaporuHucre(gh.label(QStringLiteral("Label2"), QRectF(150, 420, 1752, 315)), QStringLiteral("Konaklik Numarası:"), 8.5,
          false);
    KayitRaporuHucre(gh.field(QStringLiteral("fldOdaNo"), QRectF(1875, 420, 1995, 315)), QString(), 8.5, false, true).dataField =
        QStringLiteral("OdaNo");
    KayitRaporuHucre(gh.label(QStringLiteral("Label3"), QRectF(8505, 405, 1752, 315)), QStringLiteral("Sayfa No :"), 8.5, false);

    rpt::Section& d = detail();
    d.height = 15000;
    // The outer frame and the frames inside meet the cells' borders: a frame
    // a hair beside a border printed as a double line.
    d.shape(QStringLiteral("Shape1"), QRectF(80, 45, 11145, 14475));
    for (auto [ad, sol, gen, metin] : {std::tuple{"Label4", 105., 3570., "Kişisel Bilgiler"},
                                       std::tuple{"Label5", 3700., 750., "Öğretim Yılları"},
                                       std::tuple{"Label6", 4470., 5193., "Okul/Kurumdaki Durumu"},
                                       std::tuple{"Label7", 9690., 1535., "Açıklama"}}) {
        rpt::TextControl& t = KayitRaporuHucre(d.label(QString::fromLatin1(ad), QRectF(sol, 45, gen, 1635)),
                                    QString::fromUtf8(metin), 9, true, true, HAlign::Center);
        if (sol == 3700.) t.angle = 90;
    }
    d.shape(QStringLiteral("Shape2"), QRectF(80, 1695, 3620, 4215));
    d.picture(QStringLiteral("Fotograf"), QRectF(990, 2850, 1620, 1860));

    for (const KisiselSatir& s : kKisisel) {
        KayitRaporuHucre(d.label(QStringLiteral("Baslik%1").arg(s.kolon), QRectF(110, s.ust, 1365, 315)), QString::fromUtf8(s.baslik));
        KayitRaporuHucre(d.field(Alan(s.kolon), QRectF(1485, s.ust, 2200, 315)));
    }
    KayitRaporuHucre(d.label(QStringLiteral("Label8"), QRectF(110, 7845, 3585, 600)), QStringLiteral("Nüfus Kayıt Bilgileri"), 9,
          true, true, HAlign::Center);
    KayitRaporuHucre(d.label(QStringLiteral("Label9"), QRectF(110, 11910, 1365, 585)),
          QStringLiteral("Konaklığa Kabul Ediliş  Şekli ve Tarihi"))
        .wordWrap = true;
    KayitRaporuHucre(d.field(Alan(26), QRectF(1485, 11910, 2200, 590))).wordWrap = true;
    KayitRaporuHucre(d.label(QStringLiteral("Label10"), QRectF(110, 12495, 1365, 345)), QStringLiteral("Ayrılış Tarihi :"));
    KayitRaporuHucre(d.field(QStringLiteral("fldAyrilis"), QRectF(1485, 12495, 2200, 345)));
    KayitRaporuHucre(d.label(QStringLiteral("Label11"), QRectF(80, 12840, 415, 1680)), QStringLiteral(" Velinin"), 8.5, true,
          false, HAlign::Center)
        .angle = 90;
    // The address's box holds the longest a parent's address is (the
    // form's three full lines, or 90 characters stored whole, in capitals)
    // at the page's size; the telephone needs one line.
    KayitRaporuHucre(d.label(QStringLiteral("Label12"), QRectF(510, 12840, 960, 1275)), QStringLiteral(" Adresi"));
    KayitRaporuHucre(d.field(Alan(27), QRectF(1485, 12840, 2200, 1275))).wordWrap = true;
    KayitRaporuHucre(d.label(QStringLiteral("Label13"), QRectF(510, 14100, 960, 420)), QStringLiteral(" Telefonu"));
    // The number's box as high as its caption's: their top lines meet.
    KayitRaporuHucre(d.field(Alan(28), QRectF(1485, 14100, 2200, 420)));

    // The school-year blocks; only the first one is filled.
    for (int b = 0; b < 5; ++b) {
        const double u = kBlokUstleri[b];
        const QString on = QStringLiteral("Blok%1_").arg(b + 1);
        // As tall as the block's step: a taller frame ran its bottom line
        // through the first caption of the next block.
        // Its left line is the heading's above.
        d.shape(on + QStringLiteral("Cerceve"), QRectF(4470, u, 5220, 2565));
        KayitRaporuHucre(d.label(on + QStringLiteral("Yil"), QRectF(3700, u, 755, 2565)));
        auto satir = [&](const QString& ad, double ofset, double yukseklik, const QString& baslik, double gen) {
            KayitRaporuHucre(d.label(on + ad, QRectF(4470, u + ofset, gen, yukseklik)), baslik).wordWrap = true;
        };
        auto deger = [&](const QString& ad, double ofset, double yukseklik) {
            KayitRaporuHucre(d.field(on + ad, QRectF(7035, u + ofset, 2655, yukseklik)));
            KayitRaporuHucre(d.field(on + ad + QStringLiteral("Aciklama"), QRectF(9690, u + ofset, 1535, yukseklik)));
        };
        satir(QStringLiteral("L1"), 0, 315, QStringLiteral("Devam Ettiği Okul/Kurum"), 2550);
        deger(QStringLiteral("Okul"), 0, 315);
        satir(QStringLiteral("L2"), 315, 315, QStringLiteral("Sınıfı ve Numarası"), 2550);
        deger(QStringLiteral("Sinif"), 315, 315);
        // Up to the term captions, whose left line they share.
        satir(QStringLiteral("L3"), 630, 645, QStringLiteral("Başarı Durumu"), 1290);
        satir(QStringLiteral("L4"), 1275, 645, QStringLiteral("Ödül ve Ceza Durumu"), 1290);
        satir(QStringLiteral("L5"), 1920, 645, QStringLiteral("Kişisel ve Aile Durumundaki Değişiklikler"), 2550);
        deger(QStringLiteral("Degisiklik"), 1920, 645);
        for (auto [ad, ofset, metin] : {std::tuple{"Basari1", 630., "I.Dönem"}, std::tuple{"Basari2", 945., "II.Dönem"},
                                        std::tuple{"Odul1", 1275., "I.Dönem"}, std::tuple{"Odul2", 1605., "II.Dönem"}}) {
            const QString a = QString::fromLatin1(ad);
            KayitRaporuHucre(d.label(on + a + QStringLiteral("Donem"), QRectF(5760, u + ofset, 1260, 315)), QString::fromUtf8(metin));
            deger(a, ofset, 315);
        }
    }
    // The school name is long: a smaller type.
    text(u"Blok1_Okul")->font.pt = 7;
}

void KutukDefteri2560Raporu::dataInitialize() { fields().add(QStringLiteral("OdaNo")); }

void KutukDefteri2560Raporu::reportStart()
{
    KayitRaporu::reportStart();
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Portrait;
    pageSettings().leftMargin = pageSettings().rightMargin = 150;
    pageSettings().topMargin = pageSettings().bottomMargin = 150;
    rpt::RaporAraclariniAyarla(*this);
    rpt::RaporBosluklariniUygula(*this);
}

void KutukDefteri2560Raporu::fetchData(bool& eof)
{
    eof = !sonrakiSatir();
    if (eof) return;
    fields().setValue(QStringLiteral("OdaNo"), hucre(kKayitKonaklikNo));
    fotografYukle(u"Fotograf");
    for (const KisiselSatir& s : kKisisel)
        text(Alan(s.kolon))->text = hucre(s.kolon);
    // The admission line: the registration date and the student's own
    // boarding type.
    text(Alan(26))->text = (hucre(26) + QLatin1Char(' ') + OgrenciTuruKelimesi(hucre(38))).trimmed();
    text(Alan(27))->text = hucre(27);
    text(Alan(28))->text = hucre(28);
    text(u"Blok1_Okul")->text = hucre(33);
    text(u"Blok1_Sinif")->text = hucre(31);
    text(u"Blok1_Basari1")->text = hucre(34);
    text(u"Blok1_Basari2")->text = hucre(35);
    text(u"Blok1_Odul1")->text = hucre(36);
    text(u"Blok1_Odul2")->text = hucre(37);
}

// ---- Act_KutukDefteri -------------------------------------------------------

KutukDefteriRaporu::KutukDefteriRaporu(const grid::Grid& g, bool darForm)
    : KayitRaporu(QStringLiteral("Act_KutukDefteri"), g), darForm_(darForm)
{
    caption = QStringLiteral("Öğrenci Kütük Defteri");
    printWidth = kYatayGenislik;
    pageHeader().height = 0;
    pageFooter().height = 240;

    rpt::Section& d = detail();
    d.height = kBlokYuksekligi;
    KayitRaporuHucre(d.label(QStringLiteral("Label1"), QRectF(60, 75, 1470, 315)), QStringLiteral("Konaklik Oda:"), 8.5, false,
          true);
    KayitRaporuHucre(d.field(QStringLiteral("fldOda"), QRectF(1515, 75, 1995, 315)), QString(), 8.5, false, true);
    KayitRaporuHucre(d.label(QStringLiteral("Label2"), QRectF(75, 465, 10275, 315)),
          QStringLiteral("NÜFUS KİMLİK CÜZDANINA GÖRE DURUMU"), 9, true, true, HAlign::Center);
    KayitRaporuHucre(d.label(QStringLiteral("Label3"), QRectF(10350, 465, 3585, 315)), QStringLiteral(" OKUL VE YURT DURUMU"), 9,
          true, true, HAlign::Center);
    KayitRaporuHucre(d.label(QStringLiteral("Label4"), QRectF(13935, 465, 1380, 315)), QStringLiteral(" FOTOĞRAF"), 9, true, true,
          HAlign::Center);
    d.shape(QStringLiteral("Shape1"), QRectF(13935, 780, 1380, 1635));
    d.picture(QStringLiteral("Fotograf"), QRectF(13935, 780, 1380, 1635));

    for (int s = 0; s < 5; ++s) {
        const double u = kSatirUstleri[s];
        for (int c = 0; c < 4; ++c) {
            const Cift& cift = kCiftler[s][c];
            const double sol = kCiftSollari[c];
            const QString ad = QStringLiteral("S%1C%2").arg(s + 1).arg(c + 1);
            if (!cift.baslik) {
                // Page and register number side by side.
                KayitRaporuHucre(d.label(ad + QStringLiteral("Syf"), QRectF(3495, u, 615, kSatirYuksekligi)), QStringLiteral("Syf.No"));
                KayitRaporuHucre(d.field(Alan(18), QRectF(4110, u, 750, kSatirYuksekligi)));
                KayitRaporuHucre(d.label(ad + QStringLiteral("Kutuk"), QRectF(4860, u, 945, kSatirYuksekligi)), QStringLiteral("Kütük No"));
                KayitRaporuHucre(d.field(Alan(19), QRectF(5805, u, 960, kSatirYuksekligi)));
                continue;
            }
            KayitRaporuHucre(d.label(ad, QRectF(sol, u, 1365, kSatirYuksekligi)), QString::fromUtf8(cift.baslik));
            KayitRaporuHucre(d.field(cift.kolon ? Alan(cift.kolon) : ad + QStringLiteral("Bos"),
                          QRectF(sol + 1365, u, kDegerGenislikleri[c], kSatirYuksekligi)));
        }
    }
    for (int i = 0; i < d.count(); ++i) {
        rpt::Control* c = d.at(i);
        tasarim_.push_back(c->rect);
        // Values wrap between words when their row grows.
        if (c->kind() == rpt::ControlKind::Field && c->top() >= kSatirUstleri[0])
            static_cast<rpt::TextControl*>(c)->wordWrap = true;
    }
    d.onFormat = [this](rpt::Section& s) { satirlariBuyut(s); };
}

void KutukDefteriRaporu::satirlariBuyut(rpt::Section& d)
{
    // Each row's extra height: a value of two lines (the school's up to
    // three) grows its row to hold them; what still does not fit is left
    // to the printing's last resort.
    const QString okul = Alan(29);
    double fazla[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < d.count(); ++i) {
        const rpt::Control* c = d.at(i);
        if (c->kind() != rpt::ControlKind::Field || !c->visible) continue;
        const auto* t = static_cast<const rpt::TextControl*>(c);
        for (int s = 0; s < 5; ++s) {
            if (tasarim_[size_t(i)].top() != kSatirUstleri[s]) continue;
            const int n = GerekenSatir(*t, t->name == okul ? 3 : 2);
            if (n > 1)
                fazla[s] = std::max(fazla[s], n * rpt::TextMeasurer::lineHeight(t->font) + kAltPay - kSatirYuksekligi);
        }
    }
    double toplam = 0;
    double ustFazla[5];
    for (int s = 0; s < 5; ++s) {
        ustFazla[s] = toplam;
        toplam += fazla[s];
    }
    for (int i = 0; i < d.count(); ++i) {
        const QRectF& r = tasarim_[size_t(i)];
        QRectF yeni(r.x() * olcek_, r.y(), r.width() * olcek_, r.height());
        if (r.top() == kSatirUstleri[0] && r.height() > kSatirYuksekligi) {
            // The photo and its frame stand beside all five rows.
            yeni.setHeight(r.height() + toplam);
        } else {
            for (int s = 0; s < 5; ++s)
                if (r.top() == kSatirUstleri[s]) {
                    yeni.translate(0, ustFazla[s]);
                    yeni.setHeight(r.height() + fazla[s]);
                }
        }
        d.at(i)->rect = yeni;
    }
    d.height = kBlokYuksekligi + std::max(0.0, toplam - kAltBosluk);
}

void KutukDefteriRaporu::sayfayaSigdir()
{
    const rpt::PageSettings& p = pageSettings();
    const double yer = p.paperWidth() - p.leftMargin - p.rightMargin;
    const double k = yer > 0 && yer < kYatayGenislik ? yer / kYatayGenislik : 1.0;
    printWidth = kYatayGenislik * k;
    olcek_ = k;
    rpt::Section& d = detail();
    for (int i = 0; i < d.count(); ++i) {
        const QRectF& r = tasarim_[size_t(i)];
        d.at(i)->rect = QRectF(r.x() * k, r.y(), r.width() * k, r.height());
    }
}

void KutukDefteriRaporu::reportStart()
{
    KayitRaporu::reportStart();
    rpt::PageSettings& p = pageSettings();
    p.orientation = rpt::Landscape;
    if (darForm_) {
        p.paperSize = rpt::PaperLetter;
        p.leftMargin = p.rightMargin = 200;
    } else {
        p.paperSize = rpt::PaperA4;
        p.leftMargin = 700;
        p.rightMargin = 150;
    }
    p.topMargin = p.bottomMargin = 150;
    rpt::RaporAraclariniAyarla(*this);
    rpt::RaporBosluklariniUygula(*this);
    sayfayaSigdir();
}

void KutukDefteriRaporu::fetchData(bool& eof)
{
    eof = !sonrakiSatir();
    if (eof) return;
    text(u"fldOda")->text = hucre(kKayitOda);
    fotografYukle(u"Fotograf");
    for (const auto& satir : kCiftler)
        for (const Cift& c : satir)
            if (c.kolon) text(Alan(c.kolon))->text = hucre(c.kolon);
    text(Alan(18))->text = hucre(18);
    text(Alan(19))->text = hucre(19);
    // The entry date as a date; a stored text that is none prints empty.
    text(Alan(32))->text = core::TarihDuzenle(hucre(32));
}

}  // namespace documents
