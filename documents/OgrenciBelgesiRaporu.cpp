/*
 * Lays out the certificate page and fills it once for every ticked grid row. The constructor
 * creates the controls by name, reportStart writes the texts that stay the same for the whole run,
 * and fetchData writes those of one student. The control names are the only link between these
 * steps, so a renamed control must be changed in each of them. The row walk keeps its place in
 * sayac_, which reportStart resets.
 */
#include "documents/OgrenciBelgesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Degerler.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

#include <QFileInfo>

namespace documents {

namespace {

using attendance::RaporMetni;

// The identity rows: caption, colon and value at one top.
struct KimlikSatiri {
    // Control names of the caption, the colon and the value field; fetchData finds the value field
    // by the name in alan.
    const char* baslikAdi;
    const char* ikiNoktaAdi;
    const char* alan;
    // The printed caption, read as UTF-8 because it holds Turkish letters, unlike the Latin-1
    // control names above.
    const char* baslik;
    double ust, yukseklik;
};

// The rows are stacked by hand: each top is close to the previous top plus its height, as in 5669
// + 284 = 5953. Inserting a row means moving the later tops and checking that the last one still
// ends inside Shape1.
const KimlikSatiri kKimlik[] = {
    {"Label5", "Label20", "txtAdi_Soyadi", "Öğrencinin Adı Soyadı", 5669, 284},
    {"Label6", "Label21", "txtBaba_Adi", "Baba Adı", 5953, 283},
    {"Label7", "Label22", "txtAnne_Adi", "Anne Adı", 6236, 284},
    {"Label29", "Label30", "Mernisno", "Öğrenci TC. Kimlik No", 6520, 283},
    {"Label8", "Label23", "txtDogum_Yeri", "Doğum Yeri", 6790, 283},
    {"Label9", "Label24", "txtDogum_Tarihi", "Doğum Tarihi", 7073, 284},
    {"Label10", "Label25", "txtOkulu", "Okulu", 7357, 283},
    {"Label11", "Label26", "txtSinif", "Sınıfı", 7640, 284},
    {"Label12", "Label27", "txtNumarasi", "Numarası", 7924, 283},
    {"Label13", "Label28", "txtAlindigi_Belge", "Öğrenci Belgesinin Alındığı Tarih", 8207, 425},
};

// Run-time margins: the ones stored on the layout's first use.
constexpr double kSol = 300, kUst = 200, kSag = 200, kAlt = 200;

}  // namespace

// The grid is held by reference and read during the run, so it must outlive the report. The typed
// details are taken over by value, so later changes on the screen do not reach this print.
OgrenciBelgesiRaporu::OgrenciBelgesiRaporu(const grid::Grid& g, BelgeBilgileri bilgiler)
    : rpt::Report(QStringLiteral("Act_ogrenci_belgesi")), g_(g), b_(std::move(bilgiler))
{
    caption = QStringLiteral("Öğrenci Belgesi");
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 11025;
    pageHeader().height = 0;
    pageFooter().height = 12;

    rpt::Section& d = detail();
    // The lowest controls start at 12246 and are 284 high, ending at 12530, which leaves 100
    // spare. Anything placed lower needs a taller section.
    d.height = 12630;
    // Paired by index with the tops below and, in reportStart, with the four official headings.
    // Label31 is the fourth line despite its number, so both arrays must keep this order.
    const char* basliklar[4] = {"Label1", "Label2", "Label3", "Label31"};
    const double ustler[4] = {567, 992, 1417, 1830};
    for (int i = 0; i < 4; ++i)
        RaporMetni(d.label(QString::fromLatin1(basliklar[i]), QRectF(1485, ustler[i], 8646, i == 0 || i == 1 ? 425 : 426)),
                   12, i == 3, rpt::HAlign::Center);
    // RaporMetni returns the control it has set up, so a fixed text is assigned in the same
    // statement. Controls left without a text here get theirs by name in reportStart or fetchData.
    RaporMetni(d.label(QStringLiteral("Label4"), QRectF(3611, 3118, 4677, 425)), 12, true, rpt::HAlign::Center).text =
        QStringLiteral("ÖĞRENCİ BELGESİ");
    d.picture(QStringLiteral("IMG"), QRectF(8288, 3685, 1276, 1559));
    RaporMetni(d.field(QStringLiteral("Field12"), QRectF(1905, 4815, 1425, 285)), 10, false);
    RaporMetni(d.field(QStringLiteral("txtSayi"), QRectF(3328, 4819, 4110, 283)), 10, false);
    RaporMetni(d.field(QStringLiteral("Field13"), QRectF(1910, 5102, 1418, 284)), 10, false);
    RaporMetni(d.field(QStringLiteral("txtKonu"), QRectF(3328, 5102, 4110, 284)), 10, false);
    d.shape(QStringLiteral("Shape1"), QRectF(1830, 5445, 7695, 3630));
    for (const KimlikSatiri& s : kKimlik) {
        rpt::TextControl& baslik =
            RaporMetni(d.label(QString::fromLatin1(s.baslikAdi), QRectF(1910, s.ust, 2551, s.yukseklik)), 10, false);
        baslik.text = QString::fromUtf8(s.baslik);
        // The date's caption takes two lines: a little more height than
        // its row, inside the frame, so the second line is not cut.
        baslik.wordWrap = true;
        // Only the last row, 425 high, passes this test. Its caption then ends at 8207 + 480 =
        // 8687, above the frame's lower edge at 5445 + 3630 = 9075.
        if (s.yukseklik > 300)
            baslik.setHeight(480);
        // The colon (a size smaller) and the value stand on the caption's
        // first line.
        rpt::TextControl& ikiNokta =
            RaporMetni(d.label(QString::fromLatin1(s.ikiNoktaAdi), QRectF(4461, s.ust, 142, s.yukseklik)), 8.5, false);
        ikiNokta.text = QStringLiteral(":");
        rpt::shareBaseline(ikiNokta, baslik);
        rpt::shareBaseline(RaporMetni(d.field(QString::fromLatin1(s.alan), QRectF(4603, s.ust, 4819, s.yukseklik)), 10, false),
                           baslik);
    }
    // Four controls read as one line of the sentence, each starting where the one before ends:
    // 2194 + 2551 = 4745, then 6162 and 6729. Widening one means shifting those to its right.
    RaporMetni(d.label(QStringLiteral("Label14"), QRectF(2194, 9213, 2551, 283)), 10, false).text =
        QStringLiteral("Yukarıda açık kimliği yazılı");
    RaporMetni(d.field(QStringLiteral("txtAltBaba_Adi"), QRectF(4745, 9213, 1417, 283)), 10, false);
    RaporMetni(d.field(QStringLiteral("txtOglu_Kizi"), QRectF(6162, 9213, 567, 283)), 10, false);
    RaporMetni(d.field(QStringLiteral("txtAlt_Adi_Soyadi"), QRectF(6729, 9213, 3118, 283)), 10, false);
    RaporMetni(d.label(QStringLiteral("Label15"), QRectF(1910, 9496, 5953, 284)), 10, false).text =
        QStringLiteral("konaklığımızın devamlı öğrencisidir.");
    // The request sentence is joined the same way, with the typed request between two fixed parts:
    // 2194 + 1417 = 3611 and 3611 + 1559 = 5170.
    RaporMetni(d.label(QStringLiteral("Label16"), QRectF(2194, 9921, 1417, 284)), 10, false).text =
        QStringLiteral("İş bu belge");
    RaporMetni(d.field(QStringLiteral("txtIsteyen"), QRectF(3611, 9921, 1559, 284)), 10, false);
    RaporMetni(d.label(QStringLiteral("Label17"), QRectF(5170, 9921, 4961, 284)), 10, false).text =
        QStringLiteral("isteği üzerine düzenlenerek kendisine verilmiştir.");
    // The notes stand 285 apart, at 10770, 11055 and 11340, and end at 11625, clear of the
    // signature names at 11990.
    const char* notlar[3] = {"Field16", "Field17", "Field18"};
    for (int i = 0; i < 3; ++i)
        RaporMetni(d.field(QString::fromLatin1(notlar[i]), QRectF(2055, 10770 + i * 285, 7785, 285)), 10, false);
    RaporMetni(d.field(QStringLiteral("Field19"), QRectF(2052, 11990, 3968, 283)), 10, false, rpt::HAlign::Center);
    RaporMetni(d.label(QStringLiteral("Label18"), QRectF(2052, 12246, 3983, 284)), 10, false, rpt::HAlign::Center).text =
        QStringLiteral("Müdür Yardımcısı");
    RaporMetni(d.field(QStringLiteral("Field20"), QRectF(6162, 11990, 3969, 283)), 10, false, rpt::HAlign::Center);
    RaporMetni(d.label(QStringLiteral("Label19"), QRectF(6162, 12246, 3969, 284)), 10, false, rpt::HAlign::Center).text =
        QStringLiteral("Müdür");
}

void OgrenciBelgesiRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    // The run-time margins, not the design's 1440, are the ones stored on
    // the first use; stored margins replace them afterwards.
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    pageSettings().leftMargin = kSol;
    pageSettings().topMargin = kUst;
    pageSettings().rightMargin = kSag;
    pageSettings().bottomMargin = kAlt;
    // Has to follow the four assignments above; made later, they would overwrite the stored
    // margins.
    rpt::RaporBosluklariniUygula(*this);
    const core::Oturum& o = core::oturum();
    const QString basliklar[4] = {o.ResmiBaslik1, o.ResmiBaslik2, o.ResmiBaslik3, o.ResmiBaslik4};
    const char* adlar[4] = {"Label1", "Label2", "Label3", "Label31"};
    for (int i = 0; i < 4; ++i)
        text(QString::fromLatin1(adlar[i]))->text = basliklar[i];
    text(u"Field12")->text = QStringLiteral("SAYI:");
    text(u"Field13")->text = QStringLiteral("KONU:");
    text(u"txtSayi")->text = b_.sayi;
    text(u"txtKonu")->text = b_.konu;
    text(u"Field16")->text = b_.aciklama[0];
    text(u"Field17")->text = b_.aciklama[1];
    text(u"Field18")->text = b_.aciklama[2];
    // Field20 is the right-hand signature above "Müdür" and Field19 the left-hand one above "Müdür
    // Yardımcısı"; the numbers do not follow the order on the page.
    text(u"Field20")->text = o.OkulMuduru;
    text(u"Field19")->text = o.MudurYardimcisi;
    // fetchData continues its walk from this counter, so it has to be 0 before the first record of
    // a run.
    sayac_ = 0;
}

// Each call delivers one student. When no ticked row is left it sets eof and returns before
// touching a control.
void OgrenciBelgesiRaporu::fetchData(bool& eof)
{
    // The counter is not changed anywhere else in this method, so moving it on is left to this
    // call. Row 0 means that no ticked row remains.
    const int r = SonrakiIsaretliSatir(g_, sayac_);
    eof = r == 0;
    if (eof)
        return;
    auto hucre = [&](int c) { return g_.text(r, c); };
    // Built once for both places that print the full name, the identity block and the sentence
    // below it, so the two cannot differ.
    const QString adSoyad = hucre(kBelgeAdi) + QLatin1Char(' ') + hucre(kBelgeSoyadi);
    text(u"txtAdi_Soyadi")->text = adSoyad;
    text(u"txtAlt_Adi_Soyadi")->text = adSoyad;
    text(u"txtBaba_Adi")->text = hucre(kBelgeBabaAdi);
    text(u"txtAltBaba_Adi")->text = hucre(kBelgeBabaAdi);
    text(u"txtAnne_Adi")->text = hucre(kBelgeAnneAdi);
    text(u"txtDogum_Yeri")->text = hucre(kBelgeDogumYeri);
    text(u"txtDogum_Tarihi")->text = core::TarihDuzenle(hucre(kBelgeDogumTarihi));
    text(u"txtOkulu")->text = hucre(kBelgeOkulAdi);
    text(u"txtSinif")->text = hucre(kBelgeSinif);
    // This is the boarding number of column 2, the same one that picks the photo file below.
    text(u"txtNumarasi")->text = hucre(kBelgeKonaklikNo);
    text(u"txtAlindigi_Belge")->text = BelgeTarihiMetni(b_.tarih);
    // A gender code other than "E" or "K" gives an empty text, which leaves a gap between the
    // father's name and the student's.
    text(u"txtOglu_Kizi")->text = OgluKizi(hucre(kBelgeCinsiyet));
    text(u"Mernisno")->text = hucre(kBelgeMernisNo);
    text(u"txtIsteyen")->text = b_.istek;
    // The photo NNNNNNNN.JPG of the archive mode's folder, any letter case;
    // no file, or a file that is no picture, leaves the frame empty.
    auto* foto = find<rpt::PictureControl>(u"IMG");
    // The same picture control serves every page. Without clearing and hiding it first, a student
    // without a photo would be printed with the picture of the one before.
    foto->clear();
    foto->visible = false;
    if (b_.fotografli) {
        const QString yol = core::OgrenciFotografYolu(qint64(core::N_TVAL(hucre(kBelgeKonaklikNo))));
        // The load is tried only when the file exists, and the control becomes visible only when
        // the load succeeds too.
        foto->visible = QFileInfo(yol).isFile() && foto->loadFile(yol);
    }
}

void OgrenciBelgesiRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void OgrenciBelgesiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

void OgrenciBelgesiRaporu::keyDown(int vk, int)
{
    // 27 is the virtual key code of Escape; other keys have no effect here.
    if (vk == 27)
        unload();
}

}  // namespace documents
