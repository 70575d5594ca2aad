/*
 * Prints the items handed out to the chosen students, grouped by student. The constructor only
 * lays out named controls; at each start reportStart reads all rows into satirlar_, and fetchData
 * then copies one row per call into the controls, with sira_ as its place. The column table joins
 * the two halves: it holds each detail control's name and position and the row key it prints.
 */
#include "students/ZimmetListesiRaporu.h"

#include "core/Tarih.h"
#include "platform/db/Database.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/sys/Clock.h"
#include "students/ZimmetIslemleri.h"

namespace students {

namespace {

rpt::TextControl& metin(rpt::TextControl& t, double pt = 9, bool kalin = false)
{
    t.font = rpt::FontSpec{QStringLiteral("Arial"), pt};
    t.font.bold = kalin;
    t.wordWrap = false;
    return t;
}

// Detail columns: bound field, heading, left edge and width in twips.
struct Kolon {
    const char* alan;
    const char* baslikAdi;
    const char* baslik;
    const char* kaynak;
    double sol, gen;
};
// Each left edge is the previous one plus its width: 2409 + 851 = 3260, then 4560, 5860 and 7844.
// Widening a column means moving every later one; the last ends at 10253, inside the print width
// of 11540.
constexpr Kolon kKolonlar[] = {
    {"txt_Malzeme", "Field1", "Malzeme Adı", "Z_Malzeme_Adi", 0, 2409},
    {"Txt_Miktar", "Field2", "Miktar", "Z_Malzeme_Miktari", 2409, 851},
    // The date columns leave a blank's room after their bold headings.
    {"Txt_AldigiTarih", "Field3", "Aldığı Tarih", "Z_Ogr_Aldigi_Tarih", 3260, 1300},
    {"Txt_Teslim_Tarihi", "Field4", "Teslim Tarihi", "Z_Ogr_Teslim_Tarih", 4560, 1300},
    {"Txt_Teslim_Eden", "Field5", "Teslim Eden", "Gorevli_AdSoyad", 5860, 1984},
    {"Txt_Aciklama", "Field6", "Açıklama", "Z_Aciklama", 7844, 2409},
};

// Letter is 8.5 inches wide, 12240 twips at 1440 to the inch; less the left margin of 200 and the
// right one of 500, 11540 remain. reportStart sets the same margins, so these figures must change
// together.
constexpr double kSayfaGenisligi = 12240 - 200 - 500;

// An empty variant gives an empty string, so a Null column prints as nothing.
QString yazi(const QVariant& d)
{
    if (d.typeId() == QMetaType::QDate) return core::TarihMetni(d.toDate());
    return d.toString();
}

}  // namespace

QVector<QVariantMap> ZimmetRaporSatirlari(db::Database& v, const QList<qint64>& konaklikNolari)
{
    QVector<QVariantMap> satirlar;
    if (konaklikNolari.isEmpty()) return satirlar;
    // Declared before the recordset, so the recordset is destroyed first and the transaction spans
    // the whole reading loop.
    db::Transaction okuma(v, db::Transaction::Read);
    // The joins keep an item row whose giver is unknown, but the filter on G drops one whose
    // student is not found. Sorting by boarding number keeps a student's rows together for the
    // report's group; the order of items within a student is not fixed.
    db::Recordset rs = v.query(
        QStringLiteral("SELECT G.Ogr_Konaklik_No, G.Ogr_Numarasi, G.Ogr_Adi & ' ' & G.Ogr_Soyadi AS Ogr_Ad_Soyad, "
                       "Z.Z_Malzeme_Adi, Z.Z_Malzeme_Miktari, Z.Z_Ogr_Aldigi_Tarih, Z.Z_Ogr_Teslim_Tarih, Z.Z_Aciklama, "
                       "O.G_Adi & ' ' & O.G_Soyadi AS Gorevli_AdSoyad FROM ((OgrenciZimmet AS Z LEFT JOIN OgrenciGenel "
                       "AS G ON Z.Z_Ogr_Konaklik_No=G.Ogr_Konaklik_No) LEFT JOIN Gorevli AS O ON "
                       "Z.Z_Teslim_Eden_No=O.G_Sicil_No) WHERE 1=1 AND G.Ogr_Konaklik_No IN (?) "
                       "ORDER BY G.Ogr_Konaklik_No"),
        {db::Value(konaklikNolari)});
    // These must match the column names of the SELECT, and they become the map keys that fetchData
    // and the column table look up. A key missing here would print as a blank, without an error.
    const QStringList adlar{"Ogr_Konaklik_No",    "Ogr_Numarasi", "Ogr_Ad_Soyad",
                            "Z_Malzeme_Adi",      "Z_Malzeme_Miktari", "Z_Ogr_Aldigi_Tarih",
                            "Z_Ogr_Teslim_Tarih", "Z_Aciklama",   "Gorevli_AdSoyad"};
    for (; !rs.eof(); rs.moveNext()) {
        QVariantMap m;
        for (const QString& ad : adlar) {
            const db::Value d = rs.fields(ad).value();
            // Dates stay dates so that yazi can format them later; other values become text, the
            // boarding number included.
            m.insert(ad, d.isNull() ? QVariant() : (d.kind() == db::Value::Kind::Date ? QVariant(d.asDate())
                                                                                     : QVariant(d.asString())));
        }
        // A giver no longer on the staff list joins to two Nulls: no name.
        if (m.value(QStringLiteral("Gorevli_AdSoyad")).toString().trimmed().isEmpty()) {
            // The & operator takes Null as empty text, so an unknown giver arrives as a lone
            // blank, not as Null; hence the trim in the test.
            m.insert(QStringLiteral("Gorevli_AdSoyad"), QVariant());
        }
        satirlar.append(m);
    }
    return satirlar;
}

ZimmetListesiRaporu::ZimmetListesiRaporu(QList<qint64> konaklikNolari)
    : rpt::Report(QStringLiteral("Act_Zimmet_Listesi")), numaralar_(std::move(konaklikNolari))
{
    caption = QStringLiteral("Teslim Edilen Malzeme Listesi");
    rpt::RaporAraclariniAyarla(*this);
    pageSettings().paperSize = rpt::PaperLetter;
    printWidth = kSayfaGenisligi;

    rpt::Section& ph = pageHeader();
    ph.height = 900;
    rpt::TextControl& baslik = metin(ph.label(QStringLiteral("Label5"), QRectF(0, 0, kSayfaGenisligi, 330)), 12, true);
    baslik.text = QStringLiteral("TESLİM EDİLEN MALZEME LİSTESİ");
    baslik.align = rpt::HAlign::Center;
    // The date and page block runs from 9240 to 11540: its fields start at 10090 and, 1450 wide,
    // end exactly at the print edge.
    const double sag = kSayfaGenisligi - 2300;
    metin(ph.label(QStringLiteral("Label7"), QRectF(sag, 360, 700, 240))).text = QStringLiteral("TARİH");
    metin(ph.label(QStringLiteral("Label8"), QRectF(sag + 700, 360, 150, 240))).text = QStringLiteral(":");
    metin(ph.field(QStringLiteral("PHTARIH"), QRectF(sag + 850, 360, 1450, 240)));
    metin(ph.label(QStringLiteral("Label9"), QRectF(sag, 620, 700, 240))).text = QStringLiteral("SAYFA");
    metin(ph.label(QStringLiteral("Label11"), QRectF(sag + 700, 620, 150, 240))).text = QStringLiteral(":");
    metin(ph.field(QStringLiteral("LBL_SAYFA"), QRectF(sag + 850, 620, 1450, 240)));

    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("Ogr_Konaklik_No"));
    gh.height = 660;
    // A student whose items run over a page is named again over the rest.
    gh.repeat = true;
    gf.height = 0;
    // A label is as wide as the gap up to its field: the one at 2835 with its field at 3969 gets
    // 1134.
    const struct {
        const char* etiket;
        const char* metinYazi;
        const char* alan;
        double etiketSol, alanSol, alanGen;
    } satir1[] = {{"Label12", "Konaklik No : ", "Field7", 0, 1276, 1500},
                  {"Label13", "Adı Soyadı : ", "Field8", 2835, 3969, 3600},
                  {"Label14", "Okul No : ", "Field9", 7654, 8779, 1500}};
    for (const auto& s : satir1) {
        metin(gh.label(QString::fromUtf8(s.etiket), QRectF(s.etiketSol, 60, s.alanSol - s.etiketSol, 260)), 9, true)
            .text = QString::fromUtf8(s.metinYazi);
        metin(gh.field(QString::fromUtf8(s.alan), QRectF(s.alanSol, 60, s.alanGen, 260)), 9, true);
    }
    rpt::Section& d = detail();
    d.height = 260;
    // Heading and value take the same left edge and width, so they stay aligned. The headings sit
    // in the group header and so come again with each student.
    for (const Kolon& k : kKolonlar) {
        rpt::TextControl& b = metin(gh.label(QString::fromUtf8(k.baslikAdi), QRectF(k.sol, 380, k.gen, 260)), 9, true);
        b.text = QString::fromUtf8(k.baslik);
        b.borders.bottom = true;
        metin(d.field(QString::fromUtf8(k.alan), QRectF(k.sol, 0, k.gen, 260)));
    }
    // A long item name, giver or remark takes a second line in its grown row.
    rpt::letRowGrow(d, {QStringLiteral("txt_Malzeme"), QStringLiteral("Txt_Teslim_Eden"), QStringLiteral("Txt_Aciklama")});
}

void ZimmetListesiRaporu::reportStart()
{
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().topMargin = 1000;
    pageSettings().bottomMargin = 500;
    pageSettings().leftMargin = 200;
    pageSettings().rightMargin = 500;
    text(u"PHTARIH")->text = core::TarihMetni(sys::clock().today());
    db::Database v = ZimmetDosyasiniAc();
    satirlar_ = ZimmetRaporSatirlari(v, numaralar_);
    sira_ = 0;
    rpt::RaporBosluklariniUygula(*this);
}

void ZimmetListesiRaporu::pageStart()
{
    text(u"LBL_SAYFA")->text = QString::number(pageNumber());
}

// The end is tested before a row is read, so an empty list ends at the first call. With three rows
// the calls deliver 0, 1 and 2, and the fourth only reports the end.
void ZimmetListesiRaporu::fetchData(bool& eof)
{
    eof = sira_ >= satirlar_.size();
    if (eof) return;
    const QVariantMap& m = satirlar_[sira_++];
    fields().setValue(QStringLiteral("Ogr_Konaklik_No"), m.value(QStringLiteral("Ogr_Konaklik_No")));
    text(u"Field7")->text = yazi(m.value(QStringLiteral("Ogr_Konaklik_No")));
    text(u"Field8")->text = yazi(m.value(QStringLiteral("Ogr_Ad_Soyad")));
    text(u"Field9")->text = yazi(m.value(QStringLiteral("Ogr_Numarasi")));
    for (const Kolon& k : kKolonlar) text(QString::fromUtf8(k.alan))->text = yazi(m.value(QString::fromUtf8(k.kaynak)));
}

void ZimmetListesiRaporu::reportEnd()
{
    if (rpt::Tool* t = toolbar().tool(21)) {
        t->caption = QStringLiteral("&Kapat");
        t->tooltip = QStringLiteral("Çıkış");
    }
}

void ZimmetListesiRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, QString());
}

void ZimmetListesiRaporu::keyDown(int vk, int)
{
    if (vk == 27) unload();
}

}  // namespace students
