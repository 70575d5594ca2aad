#include "documents/DolapKartiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Degerler.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/BelgeListesi.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace documents {

namespace {

rpt::TextControl& Metin(rpt::TextControl& t, double pt, bool kalin = false, rpt::HAlign hiza = rpt::HAlign::Left)
{
    t.font.family = QStringLiteral("Times New Roman");
    t.font.pt = pt;
    t.font.bold = kalin;
    t.align = hiza;
    t.wordWrap = false;
    return t;
}

struct Satir {
    const char* baslik;
    const char* baslikAdi;
    const char* ikiNokta;
    const char* alan;
    double bl, bt, bw, bh;  // caption
    double il, it, iw, ih;  // colon
    double at, ah;          // the field (left 1350, width 3420)
};

const Satir kSatirlar[] = {
    {"Numarası", "Label9", "Label10", "txt_Ogr_Numarasi", 85, 2041, 1148, 326, 1233, 2041, 142, 326, 2040, 330},
    {"Adı ", "Label1", "Label5", "txtAdi", 85, 2339, 1148, 326, 1233, 2339, 142, 326, 2340, 330},
    {"Soyadı", "Label11", "Label12", "txtSoyadi", 85, 2650, 1148, 326, 1230, 2655, 135, 330, 2655, 330},
    {"Sınıfı", "Label2", "Label6", "txtSinif", 90, 2970, 1155, 315, 1230, 2955, 135, 330, 2970, 315},
    {"Oda No", "Label3", "Label7", "txtOda_no", 90, 3255, 1155, 345, 1230, 3255, 135, 345, 3255, 345},
    {"Dolap No", "Label4", "Label8", "txt_Dolap_No", 90, 3585, 1155, 345, 1230, 3585, 135, 345, 3585, 345},
};

}  // namespace

DolapKartiRaporu::DolapKartiRaporu(const grid::Grid& g) : rpt::Report(QStringLiteral("Act_Dolap_Karti")), g_(g)
{
    caption = QStringLiteral("Dolap Kartı");
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    printWidth = 11250;
    pageHeader().height = 0;
    pageFooter().height = 360;

    rpt::Section& d = detail();
    d.height = 4788;
    d.columnCount = 2;
    d.columnDirection = rpt::ColumnDirection::AcrossDown;
    d.shape(QStringLiteral("Shape1"), QRectF(14, 57, 5003, 4578));
    rpt::TextControl& okul = Metin(d.label(QStringLiteral("Label16"), QRectF(142, 283, 2551, 709)), 8.5, true,
                                   rpt::HAlign::Center);
    okul.wordWrap = true;
    d.picture(QStringLiteral("Img_Foto"), QRectF(2730, 210, 1620, 1755));
    Metin(d.label(QStringLiteral("Label15"), QRectF(142, 1134, 2267, 567)), 12, true, rpt::HAlign::Center).text =
        QStringLiteral("DOLAP KARTI");
    Metin(d.label(QStringLiteral("Label14"), QRectF(85, 1658, 2367, 340)), 11.5, true).text = QStringLiteral("ÖĞRENCİNİN");
    for (const Satir& s : kSatirlar) {
        Metin(d.label(QString::fromLatin1(s.baslikAdi), QRectF(s.bl, s.bt, s.bw, s.bh)), 11.5).text =
            QString::fromUtf8(s.baslik);
        Metin(d.label(QString::fromLatin1(s.ikiNokta), QRectF(s.il, s.it, s.iw, s.ih)), 11.5).text = QStringLiteral(":");
        Metin(d.field(QString::fromLatin1(s.alan), QRectF(1350, s.at, 3420, s.ah)), 10);
    }
    Metin(d.label(QStringLiteral("Label13"), QRectF(840, 3945, 4095, 285)), 11.5, true, rpt::HAlign::Center).text =
        QStringLiteral("Müdür");
    Metin(d.field(QStringLiteral("txtOkul_Mudur"), QRectF(840, 4215, 4095, 240)), 11.5, false, rpt::HAlign::Center);
}

void DolapKartiRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    pageSettings().leftMargin = 500;
    pageSettings().topMargin = 500;
    pageSettings().rightMargin = 0;
    pageSettings().bottomMargin = 500;
    const core::Oturum& o = core::oturum();
    text(u"txtOkul_Mudur")->text = o.OkulMuduru;
    text(u"Label16")->text = o.OkulIsmi;
    rpt::RaporBosluklariniUygula(*this);
    sayac_ = 0;
}

void DolapKartiRaporu::fetchData(bool& eof)
{
    const int r = SonrakiIsaretliSatir(g_, sayac_);
    eof = r == 0;
    if (eof)
        return;
    auto hucre = [&](int c) { return g_.text(r, c); };
    text(u"txt_Ogr_Numarasi")->text = hucre(2);
    text(u"txtAdi")->text = hucre(4);
    text(u"txtSoyadi")->text = hucre(5);
    text(u"txtSinif")->text = hucre(6);
    text(u"txtOda_no")->text = hucre(7);
    text(u"txt_Dolap_No")->text = hucre(8);
    // The photo of the archive mode's folder, any extension, any letter case;
    // no file, or a file that is no picture, leaves the frame empty.
    auto* foto = dynamic_cast<rpt::PictureControl*>(control(u"Img_Foto"));
    foto->clear();
    const QString yol = core::OgrenciFotografYolu(qint64(core::N_TVAL(hucre(2))), true);
    foto->visible = !yol.isEmpty() && foto->loadFile(yol);
}

void DolapKartiRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void DolapKartiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

void DolapKartiRaporu::keyDown(int vk, int)
{
    if (vk == 27)
        unload();
}

}  // namespace documents
