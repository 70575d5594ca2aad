/*
 * Prints the notification form, one page for each row of the page grid. The constructor places
 * every control once; each run then fills the address, dwelling type and approval lines at its
 * start and the student columns page by page. fetchData moves the page counter and SayfayiDoldur
 * loads the students that row names. One table of data rows serves both layout and filling, so
 * control names and value order depend on it. The page grid is held by reference and must outlive
 * the report, while the database is open only from the start of a run to its end.
 */
#include "documents/JandarmaRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "common/OnayBloklari.h"
#include "core/AdresMetni.h"
#include "core/Degerler.h"
#include "core/OrtakAramalar.h"
#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "documents/Jandarma.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/text/JoinPresent.h"
#include "rooms/OdaTablosu.h"

namespace documents {

namespace {

// Which sides of a cell are ruled.
constexpr unsigned Sol = 1, Ust = 2, Sag = 4, Alt = 8, Hepsi = 15;

// Applies the shared text style and rules the sides whose bits are set: Sol | Alt is 9, which
// gives a left and a bottom line only. It returns the same control, so a caller can set the text
// or undo the word wrap afterwards.
rpt::TextControl& Hucre(rpt::TextControl& t, double pt, bool kalin, unsigned kenarlar,
                        rpt::HAlign hiza = rpt::HAlign::Center)
{
    attendance::RaporMetni(t, pt, kalin, hiza);
    t.wordWrap = true;
    t.borders.left = kenarlar & Sol;
    t.borders.top = kenarlar & Ust;
    t.borders.right = kenarlar & Sag;
    t.borders.bottom = kenarlar & Alt;
    return t;
}

// A cell with a fixed caption. The control name is read as Latin-1 and so must stay plain, while
// the caption is read as UTF-8 because it holds Turkish letters.
rpt::TextControl& Baslik(rpt::Section& s, const char* ad, const QRectF& r, const char* metin, double pt, bool kalin,
                         unsigned kenarlar, rpt::HAlign hiza = rpt::HAlign::Center)
{
    rpt::TextControl& t = Hucre(s.label(QString::fromLatin1(ad), r), pt, kalin, kenarlar, hiza);
    t.text = QString::fromUtf8(metin);
    return t;
}

// Left edges of the six student columns, in twips. They are 1417 apart except between the third
// and the fourth, where the step is 1418.
constexpr double kSutunX[jandarma::kSayfaBasina] = {2268, 3685, 5102, 6520, 7937, 9354};
// A photo's size, in the middle of its frame.
constexpr double kFotoGenisligi = 1150, kFotoYuksekligi = 1250;
// Takes the column number from 1. The wider third column reaches the fourth one's edge, 5102 +
// 1418 = 6520, and the wider sixth ends at 9354 + 1418 = 10772, where the heading over the columns
// also ends (2268 + 8504).
double SutunGenisligi(int k) { return k == 3 || k == 6 ? 1418 : 1417; }

// The data rows: value field, top, height, caption (empty: captioned apart).
struct VeriSatiri {
    const char* alan;
    double ust, yukseklik;
    const char* baslik;
};
// Each top is the previous top plus its height, for example 4535 + 284 = 4819, so changing one
// height means moving all the rows below it. The order is also that of the values in
// SayfayiDoldur, which are assigned by position. Rows without a caption here get two-part labels
// in the constructor.
constexpr VeriSatiri kSatirlar[] = {
    {"txtTcNo", 4535, 284, " TC KİMLİK NO"},
    {"txtadsoyad", 4819, 425, "SOYADI-ADI"},
    {"txtbabaadi", 5244, 284, "BABA ADI"},
    {"txtdogumyeritarihi", 5528, 425, "D.YERİ ve TARİHİ"},
    {"txtuyruguisi", 5953, 283, "UYRUĞU ve İŞİ"},
    {"txtnufusailice", 6236, 425, nullptr},
    {"txtnufusabucakkoy", 6661, 567, nullptr},
    {"txtpasaport", 7228, 426, "Nufus Cüzdanı veya Pasaport Tarihi ve Say"},
    {"txtogrenciokuladi", 7654, 425, nullptr},
    {"txtogrencisinifno", 8079, 283, nullptr},
    {"txtailereisi", 8362, 284, "AİLE REİSİNE YAKINLIĞI"},
    {"txtEvAdresi", 8646, 1200, "AİLESİNİN YAŞADIĞI ADRES:"},
};

// Indexed by JandarmaGirdisi::konutTuru, and in the same order as the captions in the constructor.
const char* const kTurAlanlari[4] = {"txtbagimsiz", "txtap", "txtyaylak", "txtkislak"};

}  // namespace

// Built from kSatirlar on the first call and kept. Adding a column number from 1 to 6 to a name
// gives the name of a control, as in "txtTcNo1".
const QStringList& JandarmaRaporu::DegerAlanlari()
{
    static const QStringList adlar = [] {
        QStringList l;
        for (const VeriSatiri& s : kSatirlar)
            l << QString::fromLatin1(s.alan);
        return l;
    }();
    return adlar;
}

// Builds the empty form; texts that depend on the input or the database are set later, under the
// control names given here. A name changed here must also change where it is looked up.
JandarmaRaporu::JandarmaRaporu(const grid::Grid& sayfalar, JandarmaGirdisi girdi)
    : rpt::Report(QStringLiteral("arjandarma")), sayfalar_(sayfalar), girdi_(std::move(girdi))
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    // With the right margin of 1440 and no left margin, both set in reportStart, this makes 12240
    // twips, the 8.5 inch width of Letter paper.
    printWidth = 10800;
    pageHeader().height = 0;
    pageFooter().height = 0;
    rpt::Section& d = detail();
    // Together with the top margin of 500 this takes 14450 of Letter's 15840 twips. The 1390 left
    // over cannot hold a second detail section, so each row of the page grid fills a page.
    d.height = 13950;
    using rpt::HAlign;

    // The dwelling.
    Baslik(d, "Label1", {0, 1134, 10772, 283}, "KONUTTA KALANLARA AİT KİMLİK BİLDİRME BELGESİ", 9, true, 0);
    Baslik(d, "Label2", {0, 1410, 10770, 285}, "Konutun Bulunduğu Yer", 8.5, true, Hepsi);
    const struct {
        double x, w;
        const char* baslik;
        const char* alan;
    } adres[] = {{0, 1200, "İl-İlçe", "txtaililce"},          {1200, 1200, "Bucak-Köy", "txtabucakkoy"},
                 {2409, 3544, "Konaklik Adresi", "txtakonaklik"}, {5953, 1134, "Mevki-Semt", "txtamevkisemt"},
                 {7087, 1275, "Bina No", "txtabinano"},          {8362, 1134, "Daire No", "txtadaireno"},
                 {9496, 1276, "Telefon No", "txtatelefonno"}};
    int i = 0;
    for (const auto& a : adres) {
        // Neighbouring cells share a line: each draws its left one, and only the seventh also
        // draws the right one that closes the row.
        const unsigned kenar = Sol | Alt | (i == 6 ? Sag : 0);
        // The captions begin under the heading's bottom line (they ran
        // 15 twips into it, over the dot of "İl-İlçe").
        Baslik(d, QStringLiteral("LabelAdres%1").arg(i + 1).toLatin1().constData(), {a.x, 1695, a.w, 285}, a.baslik,
               8.5, false, kenar);
        Hucre(d.field(QString::fromLatin1(a.alan), {a.x, 2000, a.w, 450}), i == 0 ? 7 : 8.5, false, kenar);
        ++i;
    }

    // The dwelling's type, printed left of the photos: an "X" beside the
    // chosen kind.
    Baslik(d, "LabelTur", {0, 2835, 2268, 283}, "Konutun Türü", 8.5, true, Hepsi);
    const char* turler[4] = {"Bağımsız Ev", "Ap", "Yaylak", "Kışlak"};
    for (int t = 0; t < 4; ++t) {
        // The four boxes run from 3118 to 3118 + 4 * 354 = 4534, just above the first data row at
        // 4535.
        const double y = 3118 + t * 354;
        Baslik(d, QStringLiteral("LabelTur%1").arg(t + 1).toLatin1().constData(), {0, y, 1701, 354}, turler[t], 8.5,
               false, Sol | Alt, HAlign::Left);
        Hucre(d.field(QString::fromLatin1(kTurAlanlari[t]), {1701, y, 567, 354}), 8.5, true, Sol | Alt);
    }

    // The residents.
    Baslik(d, "Label3", {2268, 2835, 8504, 283}, "KONUTTA KALANLAR", 9, true, Alt);
    for (int k = 1; k <= jandarma::kSayfaBasina; ++k) {
        const double x = kSutunX[k - 1], w = SutunGenisligi(k);
        // Only the last column draws a right line; for the others the next column's left line
        // serves.
        const unsigned sag = k == jandarma::kSayfaBasina ? Sag : 0;
        Hucre(d.label(QStringLiteral("Cerceve%1").arg(k), {x, 3118, 1417, 1417}), 7, false, Sol | sag);
        // The photo's frame is its cell, from the heading's line down to the
        // first row's and from column line to column line: a frame of its
        // own inside the cell ended a hair short of those lines, or stood
        // beside them as a double line. The photo stands in its middle,
        // clear of every line.
        d.shape(QStringLiteral("FotoCerceve%1").arg(k), {x, 3118, w, 4535 - 3118});
        // Centres the photo: in a column 1417 wide it begins 133.5 twips from the left edge and
        // 83.5 below the top of the frame.
        d.picture(QStringLiteral("fotograf%1").arg(k),
                  {x + (w - kFotoGenisligi) / 2, 3118 + (4535 - 3118 - kFotoYuksekligi) / 2, kFotoGenisligi,
                   kFotoYuksekligi});
        bool ilk = true;
        for (const VeriSatiri& s : kSatirlar) {
            // Only the first row draws a top line, since each row below it sits on the bottom line
            // of the one above.
            Hucre(d.field(QString::fromLatin1(s.alan) + QString::number(k), {x, s.ust, w, s.yukseklik}), 7, false,
                  Sol | Alt | sag | (ilk ? Ust : 0));
            ilk = false;
        }
    }
    int n = 0;
    for (const VeriSatiri& s : kSatirlar) {
        // Counts rows captioned apart as well, so the label numbers follow the table and skip 6,
        // 7, 9 and 10.
        ++n;
        if (s.baslik)
            Baslik(d, QStringLiteral("LabelSatir%1").arg(n).toLatin1().constData(), {0, s.ust, 2268, s.yukseklik},
                   s.baslik, 7, n == 1, Sol | Alt | (n == 1 ? Ust : 0), n == 1 ? HAlign::Left : HAlign::Center);
    }
    // Spans the two rows to its right: 425 + 567 = 992. LabelOgrenci does the same with 425 + 283
    // = 708.
    Baslik(d, "LabelNufus", {0, 6236, 1134, 992}, "Nufusa Kayıtlı Olduğu", 7, false, Sol | Alt);
    Baslik(d, "LabelNufusIl", {1134, 6236, 1134, 425}, "İl-İlçe", 7, false, Sol | Alt);
    Baslik(d, "LabelNufusKoy", {1134, 6661, 1134, 567}, "Bucak-Köy", 7, false, Sol | Alt);
    Baslik(d, "LabelOgrenci", {0, 7654, 1134, 708}, "Öğrenci İse", 7, false, Sol | Alt);
    Baslik(d, "LabelOkul", {1134, 7654, 1134, 425}, "Okul Adı", 7, false, Sol | Alt);
    Baslik(d, "LabelSinifNo", {1134, 8079, 1134, 283}, "Sınıf No", 7, false, Sol | Alt);

    // The signature area.
    const QRectF onay[3] = {{7087, 10063, 1275, 283}, {7087, 10346, 2267, 426}, {7087, 10772, 2267, 425}};
    // The names become Onay11, Onay12 and Onay13. Hucre switches word wrap on, so it can be
    // switched off only after that call.
    for (int s = 0; s < 3; ++s)
        Hucre(d.label(QStringLiteral("Onay1%1").arg(s + 1), onay[s]), 8.5, false, 0, HAlign::Left).wordWrap = false;
    Baslik(d, "LabelImza", {7087, 11197, 425, 283}, "İMZA", 8.5, false, 0);
    Baslik(d, "LabelMuhtar", {9496, 10346, 1276, 284}, "MUHTAR", 8.5, true, 0);
    Baslik(d, "LabelMuhur", {9496, 10630, 1276, 425}, "(Resmi Mühür)      ve  İMZA", 8.5, true, 0);

    // The part exchanged by hand when the dwelling changes.
    Baslik(d, "Label4", {0, 11906, 11055, 283}, "KONUTUN DEĞİŞTİRİLMESİ HALİNDE BELGEYİ DÜZENLEYEN", 9, true, 0);
    Baslik(d, "Label5", {0, 12250, 11055, 283}, "İLE KOLLUK ÖRGÜTÜ ARASINDA DEĞİŞTİRİLECEK KISIM", 9, true, 0);
    // The first row holds a caption of two lines, the marks of its capitals
    // (the breve of Ğ) clear of the line over it.
    const struct {
        double y, h;
        const char* sol;
        const char* sag;
    } degisim[] = {{12614, 480, "SOYADI :", "BOŞALTTIĞI KONUTUN ADRESİ :"},
                   {13094, 284, "BABA ADI :", "AYRILIŞ TARİHİ :"},
                   {13378, 283, "D.YERİ VE TARİHİ :", "İMZA :"}};
    // The counter was used for the data rows above; starting again from 0 makes these label names
    // begin at 1.
    n = 0;
    for (const auto& s : degisim) {
        ++n;
        Baslik(d, QStringLiteral("LabelDegisimSol%1").arg(n).toLatin1().constData(), {142, s.y, 2126, s.h}, s.sol, 9,
               true, Hepsi, HAlign::Left);
        // Stays without text, as a ruled box to be filled in by hand.
        Hucre(d.label(QStringLiteral("BosSol%1").arg(n), {2268, s.y, 3118, s.h}), 9, false, Hepsi);
        Baslik(d, QStringLiteral("LabelDegisimSag%1").arg(n).toLatin1().constData(), {5386, s.y, 2268, s.h}, s.sag,
               9, true, Hepsi, HAlign::Left);
        Hucre(d.label(QStringLiteral("BosSag%1").arg(n), {7654, s.y, 3401, s.h}), 9, false, Hepsi);
    }
}

// Prepares one run: it resets the page counter, lists the photos, fills everything that is the
// same on each page and opens the database that SayfayiDoldur reads from.
void JandarmaRaporu::reportStart()
{
    // Without the reset a second run would go on from the last count and end at once.
    sayac_ = 0;
    fotograflar_ = core::FotografDizini(QString());
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().topMargin = 500;
    pageSettings().leftMargin = 0;
    pageSettings().bottomMargin = 0;
    pageSettings().rightMargin = 1440;
    rpt::RaporAraclariniAyarla(*this);

    // The indexes 0 to 7 below need eight entries, so a shorter list is filled up with empty
    // texts.
    QStringList a = girdi_.adres.mid(0, jandarma::kAdresSatiri);
    while (a.size() < jandarma::kAdresSatiri)
        a << QString();
    // The file's order is not the form's: the fourth and fifth lines are joined into the
    // dwelling's address, while the third goes to the cell after it.
    const std::pair<const char*, QString> adres[] = {
        {"txtaililce", a[0]}, {"txtabucakkoy", a[1]}, {"txtakonaklik", a[3] + QLatin1Char(' ') + a[4]},
        {"txtamevkisemt", a[2]}, {"txtabinano", a[5]}, {"txtadaireno", a[6]}, {"txtatelefonno", a[7]}};
    for (const auto& [alan, metin] : adres)
        text(QString::fromLatin1(alan))->text = metin;
    // Sets all four fields, so a mark from an earlier run is removed. A type of 1 marks "txtap";
    // one outside 0 to 3 marks none.
    for (int t = 0; t < 4; ++t)
        text(QString::fromLatin1(kTurAlanlari[t]))->text = t == girdi_.konutTuru ? QStringLiteral("X") : QString();

    // The approval block is shared with the rest of the program. When onayOku is false its present
    // contents are kept, since loading would replace a choice just made on the screen.
    if (girdi_.onayOku) {
        common::BesOnay& onay = common::besOnay();
        // The node and the count are set first because the load call takes no arguments and has
        // only the object's fields to go by.
        onay.dugum = QStringLiteral("L29");
        onay.wonaysayisi = 1;
        onay.Sabit_Onaylari_Oku();
    }
    attendance::OnaySatirlariniDoldur(*this, 1);
    rpt::RaporBosluklariniUygula(*this);
    v_ = core::YilVeritabaniAc(QString());
}

// Counts up before testing, as grid rows start at 1. With two page rows the calls see 1, 2 and 3,
// and the third reports the end; with no rows the first call does.
void JandarmaRaporu::fetchData(bool& eof)
{
    ++sayac_;
    eof = sayac_ > sayfalar_.maxRows();
    if (!eof)
        SayfayiDoldur();
}

// Fills the six student columns from the current row of the page grid, in two passes: first
// everything is cleared, then each number that finds a student is written.
void JandarmaRaporu::SayfayiDoldur()
{
    // The same controls serve every page. If the last page has two students, columns 3 to 6 would
    // otherwise repeat the texts and photos of the page before.
    for (int k = 1; k <= jandarma::kSayfaBasina; ++k) {
        for (const VeriSatiri& s : kSatirlar)
            text(QString::fromLatin1(s.alan) + QString::number(k))->text.clear();
        find<rpt::PictureControl>(QStringLiteral("fotograf%1").arg(k))->clear();
    }
    db::Transaction t(v_, db::Transaction::Read);
    for (int k = 1; k <= jandarma::kSayfaBasina; ++k) {
        const qint64 no = qint64(core::N_TVAL(sayfalar_.text(sayac_, k)));
        // Starts from the student's own row, so a missing boarding or school row costs only the
        // school name. Taking all of OgrenciGenel's columns brings along whichever identity number
        // columns the file has, for KimlikNoDegeri to use.
        db::Recordset rs = v_.query(
            QStringLiteral("SELECT OgrenciGenel.*, Okul.Okul_Adi FROM (OgrenciGenel LEFT JOIN OgrenciKonaklik ON "
                           "OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No) LEFT JOIN Okul ON "
                           "Okul.Okul_No = OgrenciKonaklik.A_Ogr_Okul_No WHERE OgrenciGenel.Ogr_Konaklik_No = ?"),
            {no});
        // A number without a student leaves its column blank, and the remaining slots are still
        // tried.
        if (rs.eof())
            continue;
        auto m = [&rs](const char* kolon) { return core::Metin(rs.fields(QString::fromLatin1(kolon)).value()); };
        auto ham = [&rs](const char* kolon) { return core::NZ(rs.fields(QString::fromLatin1(kolon)).toVariant()); };
        // An address as stored: the padding of its lines tells them apart.
        auto adres = [&rs](const char* kolon) {
            const QVariant v = rs.fields(QString::fromLatin1(kolon)).toVariant();
            return v.isNull() ? QString() : v.toString();
        };
        // Must hold one value for each entry of kSatirlar, in the same order, because the loop
        // below pairs them by position alone. An added row needs its value at the same place, or
        // the later values land under the wrong captions.
        const QString degerler[] = {
            core::Metin(core::KimlikNoDegeri(rs, QStringLiteral("Ogr_MernisNo"))),
            m("Ogr_Soyadi") + QLatin1Char(' ') + m("Ogr_Adi"),
            m("Ogr_Baba_Adi"),
            m("Ogr_Nufus_Dogum_Yeri") + QLatin1Char(' ') + core::TarihDuzenle(ham("Ogr_Nufus_Dogum_Tarih")),
            // A boarding student's occupation is being a student.
            text::joinPresent({m("Ogr_Nufus_Uyrugu"), QStringLiteral("ÖĞRENCİ")}, u" / "),
            m("Ogr_Nufus_Ili") + QLatin1Char(' ') + m("Ogr_Nufus_Ilce"),
            m("Ogr_Nufus_Mahalle_Koy"),
            core::TarihDuzenle(ham("Ogr_Nufus_Veris_Tarihi")) + QLatin1Char(' ') + m("Ogr_Nufus_Kayit_No"),
            m("Okul_Adi"),
            text::joinPresent({m("Ogr_Sinif"), m("Ogr_Numarasi")}, u" / "),
            m("Ogr_Veli_Yakinlik"),
            core::AdresMetni(adres("Ogr_Veli_Ev_Adresi")),
        };
        int i = 0;
        for (const VeriSatiri& s : kSatirlar)
            text(QString::fromLatin1(s.alan) + QString::number(k))->text = degerler[i++];
        // An empty path means no photo was found for the number, and the picture stays cleared.
        const QString yol = fotograflar_.yol(no).trimmed();
        if (!yol.isEmpty())
            find<rpt::PictureControl>(QStringLiteral("fotograf%1").arg(k))->loadFile(yol);
    }
}

void JandarmaRaporu::reportEnd()
{
    attendance::KapatAraciniKur(*this);
    // Assigning an empty database drops the report's hold on the year file; the next run opens it
    // again in reportStart.
    v_ = db::Database();
}

void JandarmaRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

void JandarmaRaporu::keyDown(int vk, int)
{
    // 27 is the virtual key code of Escape, which closes the report; other keys do nothing here.
    if (vk == 27)
        unload();
}

}  // namespace documents
