#include "documents/YatiliOgrenciKartiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Degerler.h"
#include "core/VeriDosyalari.h"
#include "documents/AdresYazimi.h"
#include "documents/BelgeListesi.h"
#include "documents/YatiliOgrenciKarti.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "settings/SabitBilgiler.h"

namespace documents {

using attendance::RaporMetni;

namespace {

constexpr double kKartYuksekligi = 8295;
// The heading begins 5 mm below the sheet's top, the nearest a printer
// prints: begun higher, the whole front would be moved down to print it, and
// would no longer lie over its back. Its lines are kept whole as broken, so
// it reaches left over the gap beside the leave table: an institution's name
// of some 60 letters fits one line at its size. It ends where the card's
// title and the photo begin.
constexpr double kBaslikUst = 284, kBaslikAlt = 1421, kBaslikSol = 5443;
constexpr double kTabloUst = 794, kTabloAlt = 7767, kTabloGenisligi = 4762;
// Where the front's right side ends (the photo's frame, the heading's box):
// inside the strip a printer cannot print, so that the front is printed as
// laid out, not moved across, and its leave table lies where the back's
// left table lies.
constexpr double kSagKenar = 11610;

// One leave table: four headings over a frame of 14 rows and 4 columns.
struct IzinTablosu {
    double sol;
    int ilkEtiket, sekil, ilkCizgi;                // Label<n>.., Shape<n>, Line<n>..
    double yatayY[13];                             // the rules in their numbering order
    double dikeyX[3];
};

const IzinTablosu kSolTablo{397, 22, 1, 1,
                            {1250, 4750, 1750, 2250, 2750, 3250, 3750, 4250, 5250, 5750, 6250, 6750, 7250},
                            {1575, 2760, 3955}};
const IzinTablosu kSagTablo{6463, 26, 2, 17,
                            {1247, 4762, 1757, 2268, 2778, 3231, 3742, 4252, 5272, 5726, 6236, 6746, 7257},
                            {7654, 8844, 10035}};

void TabloKur(rpt::Section& d, const IzinTablosu& t)
{
    static const char* const kBasliklar[4] = {"Konaklik Md.Y/İmza", "Gidiş Tarihi", "Dönüş Tarihi",
                                              "Velisinin İmzası"};
    const double sinirlar[5] = {t.sol, t.dikeyX[0], t.dikeyX[1], t.dikeyX[2], t.sol + kTabloGenisligi};
    for (int i = 0; i < 4; ++i) {
        rpt::TextControl& b =
            RaporMetni(d.label(QStringLiteral("Label%1").arg(t.ilkEtiket + i),
                               QRectF(sinirlar[i], 397, sinirlar[i + 1] - sinirlar[i], 397)),
                       7.5, true, rpt::HAlign::Center, true);
        b.text = QString::fromUtf8(kBasliklar[i]);
        b.wordWrap = true;
    }
    d.shape(QStringLiteral("Shape%1").arg(t.sekil), QRectF(t.sol, kTabloUst, kTabloGenisligi, kTabloAlt - kTabloUst));
    int n = t.ilkCizgi;
    for (double y : t.yatayY)
        d.line(QStringLiteral("Line%1").arg(n++), QPointF(t.sol, y), QPointF(t.sol + kTabloGenisligi, y));
    for (double x : t.dikeyX) d.line(QStringLiteral("Line%1").arg(n++), QPointF(x, kTabloUst), QPointF(x, kTabloAlt));
}

// Drawn 11910 (front) and 11940 (back) twips wide, a little more than A4's
// 11906 with no margins; what lies beyond is empty, so the cards take the
// sheet's width and print whole.
constexpr double kKartGenisligi = 11906;

void KartSayfasi(rpt::Report& r)
{
    r.pageHeader().height = 0;
    r.pageFooter().height = 0;
    r.detail().height = kKartYuksekligi;
    r.printWidth = kKartGenisligi;
}

void SifirBosluk(rpt::Report& r)
{
    rpt::PageSettings& p = r.pageSettings();
    p.leftMargin = p.rightMargin = p.topMargin = p.bottomMargin = 0;
}

struct Satir {
    const char* etiket;
    const char* yazi;
    const char* alan;
    double ust, yuk, alanYuk;
};
// The name and the address take two lines: a name and surname of thirty
// letters each do not fit one line of the card. The lines under the name
// stand 136 twips lower for its second line.
const Satir kSatirlar[] = {
    {"Label6", "T.C. Numarası", "Label13", 4025, 284, 284},   {"Label7", "Adı ve Soyadı", "Label14", 4422, 284, 420},
    {"Label8", "Baba Adı", "Label15", 4955, 283, 283},        {"Label9", "Doğum Yeri", "Label16", 5352, 283, 283},
    {"Label10", "Adresi", "Label17", 5749, 283, 680},         {"Label11", "Telefon Numarası", "Label18", 6542, 284, 284},
    {"Label12", "Düzenleme Tarihi", "Label19", 6939, 284, 284},
};
// The principal's name and title, under the lines.
constexpr double kMudurUst = 7393, kMudurYaziUst = 7733;

}  // namespace

YatiliOgrenciKartiRaporu::YatiliOgrenciKartiRaporu(const grid::Grid& g, QString arsivBayragi)
    : rpt::Report(QStringLiteral("Ar_YatiliOgrenciKimlikveIzinKarti")), g_(g), arsivBayragi_(std::move(arsivBayragi))
{
    caption = QStringLiteral("Yatılı Öğrenci Kimlik ve İzin Kartı");
    KartSayfasi(*this);
    rpt::Section& d = detail();
    TabloKur(d, kSolTablo);

    const QRectF baslikYeri(kBaslikSol, kBaslikUst, kSagKenar - kBaslikSol, kBaslikAlt - kBaslikUst);
    rpt::TextControl& baslik =
        RaporMetni(d.label(QStringLiteral("Label1"), baslikYeri), 10, true, rpt::HAlign::Center);
    baslik.wordWrap = true;
    rpt::TextControl& kart = RaporMetni(d.label(QStringLiteral("Label2"), QRectF(6350, kBaslikAlt, 3061, 3061 - kBaslikAlt)),
                                        14, true, rpt::HAlign::Center);
    kart.text = QStringLiteral("YATILI ÖĞRENCİ KİMLİK ve İZİN KARTI");
    kart.wordWrap = true;
    const QRectF fotoYeri(9581, kBaslikAlt, kSagKenar - 9581, 3685 - kBaslikAlt);
    RaporMetni(d.label(QStringLiteral("Label3"), fotoYeri), 9, false, rpt::HAlign::Center, true).text =
        QStringLiteral("Fotoğraf");
    d.picture(QStringLiteral("Image1"), fotoYeri);
    RaporMetni(d.label(QStringLiteral("Label4"), QRectF(6350, 3118, 1190, 397)), 10, true).text =
        QStringLiteral("No:");
    RaporMetni(d.label(QStringLiteral("Label5"), QRectF(6350, 3628, 3061, 284)), 10, true).text =
        QStringLiteral("Öğrencinin");
    for (const Satir& s : kSatirlar) {
        RaporMetni(d.label(QString::fromLatin1(s.etiket), QRectF(6350, s.ust, 2041, s.yuk)), 9, true).text =
            QString::fromUtf8(s.yazi);
        rpt::TextControl& alan =
            RaporMetni(d.label(QString::fromLatin1(s.alan), QRectF(8561, s.ust, 3004, s.alanYuk)), 9, false);
        alan.wordWrap = s.alanYuk > 300;
    }
    RaporMetni(d.label(QStringLiteral("Label20"), QRectF(8561, kMudurUst, 2948, 283)), 9, false, rpt::HAlign::Center);
    RaporMetni(d.label(QStringLiteral("Label21"), QRectF(8561, kMudurYaziUst, 2948, 283)), 9, true, rpt::HAlign::Center).text =
        QStringLiteral("Müdür");
}

void YatiliOgrenciKartiRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    SifirBosluk(*this);
    rpt::RaporBosluklariniUygula(*this);
    const settings::KurumBilgileri k = settings::AyarServisi::kurumBilgileri();
    text(u"Label1")->text = QStringLiteral("T.C.\r\n") + k.il + QStringLiteral(" VALİLİĞİ\r\n") + k.kurumIsmi;
    text(u"Label20")->text = k.mudur;
    sayac_ = 0;
    fotograflar_ = core::FotografDizini(arsivBayragi_);
}

void YatiliOgrenciKartiRaporu::fetchData(bool& eof)
{
    const int r = SonrakiIsaretliSatir(g_, sayac_, kart::Tik);
    eof = r == 0;
    if (eof) return;
    auto hucre = [&](int c) { return g_.text(r, c); };
    text(u"Label13")->text = hucre(kart::TcNo);
    text(u"Label14")->text = hucre(kart::Adi) + u' ' + hucre(kart::Soyadi);
    text(u"Label15")->text = hucre(kart::BabaAdi);
    text(u"Label16")->text = hucre(kart::DogumYeri);
    // An address with a long quarter and province wraps at words in its
    // two lines' room, at one size.
    AdresiYerlestir(*text(u"Label17"), detail(), hucre(kart::Adres), {9, 8.5, 8, 7.5, 7});
    text(u"Label18")->text = hucre(kart::Telefon);
    text(u"Label19")->text = hucre(kart::Tarih);
    // The photo of the listed file's folder, any case and extension; none,
    // or a file that is no picture, leaves the frame with its caption.
    auto* foto = find<rpt::PictureControl>(u"Image1");
    foto->clear();
    const qint64 no = qint64(core::N_TVAL(hucre(kart::KonaklikNo)));
    const QString yol = no == 0 ? QString() : fotograflar_.yol(no);
    foto->visible = !yol.isEmpty() && foto->loadFile(yol);
    // The frame's caption stands for a missing photo: under a photo kept in
    // its proportions it would show in the strip the photo leaves.
    text(u"Label3")->text = foto->visible ? QString() : QStringLiteral("Fotoğraf");
}

void YatiliOgrenciKartiRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void YatiliOgrenciKartiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

void YatiliOgrenciKartiRaporu::keyDown(int vk, int)
{
    if (vk == 27) unload();
}

YatiliOgrenciKartiArkaRaporu::YatiliOgrenciKartiArkaRaporu(const grid::Grid& g)
    : rpt::Report(QStringLiteral("Ar_YatiliOgrenciKimlikveIzinKartiArka")), g_(g)
{
    caption = QStringLiteral("Yatılı Öğrenci Kimlik ve İzin Kartı Arka Yüz");
    KartSayfasi(*this);
    TabloKur(detail(), kSolTablo);
    TabloKur(detail(), kSagTablo);
}

void YatiliOgrenciKartiArkaRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    SifirBosluk(*this);
    rpt::RaporBosluklariniUygula(*this);
    sayac_ = 0;
}

void YatiliOgrenciKartiArkaRaporu::fetchData(bool& eof)
{
    eof = SonrakiIsaretliSatir(g_, sayac_, kart::Tik) == 0;
}

void YatiliOgrenciKartiArkaRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void YatiliOgrenciKartiArkaRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

void YatiliOgrenciKartiArkaRaporu::keyDown(int vk, int)
{
    if (vk == 27) unload();
}

}  // namespace documents
