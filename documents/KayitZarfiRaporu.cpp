/*
 * Lays out two landscape A4 registration envelopes and fills one page per ticked student. The
 * constructors build named controls from tables of cells, reportStart sets the page and heading,
 * and fetchData takes the next ticked row, copies grid columns 9 to 41 into the controls of the
 * same number and then replaces the texts that need another source. Controls are found by name, so
 * the names in the tables and in fetchData must agree. The working columns of the ticked rows must
 * be filled before a run. The first envelope also holds the year database open from reportStart to
 * reportEnd.
 */
#include "documents/KayitZarfiRaporu.h"

#include "core/Degerler.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "documents/AdresYazimi.h"
#include "documents/KayitFormu.h"
#include "platform/db/Recordset.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace documents {

namespace {

using rpt::HAlign;

// One cell of an envelope: a label with its text, or (metin null) a field.
struct Hucreler {
    // The name is read as Latin-1 and must stay plain ASCII; the text is read as UTF-8 because the
    // captions hold Turkish letters.
    const char* ad;
    const char* metin;
    double sol, ust, gen, yuk;
};

// Height of an ordinary row. Tops in the tables mostly step by 330, as in 2250, 2580, 2910, which
// leaves 15 between the bottom of one cell and the top of the next.
constexpr double H = 315;
// The size of the envelopes' cells, and the smaller ones the engine would
// set a long value in.
const QList<double> kAdresBoyutlari = {8.5, 8, 7.5};
// Kur tests the pointer and not the text, so an empty string would still make a label; a cell to
// be filled from the grid needs this null.
const char* const kAlan = nullptr;

// The checklist of the registration papers and its signature line, at the
// tops given (both envelopes; they differ in their lefts).
void KontrolListesi(rpt::Section& d, const double ustler[5], double sol1, double sol2, double gen2, double sol3,
                    double sol4, double gen4)
{
    // The first three arrays run in parallel: entry i gives the caption, the caption's control and
    // the bracket cell of row i. A paper added to one needs an entry in the others and a further
    // top from both callers.
    const char* belgeler[5] = {" D.P.Y. Sınavı Sonuç Belgesi", " Diploma / Tastikname Örneği",
                               " Aile Durum Beyannamesi", " Sağlık Raporu", " Disiplin Durumu Belgesi"};
    const char* adlar[5] = {"Label47", "Label49", "Label50", "Label51", "Label52"};
    const char* kutular[5] = {"Field391", "Field411", "Field421", "Field431", "Field441"};
    // Four entries against five on the left, because the right half of the last row is the
    // signature line.
    const char* sag[4] = {" Nüfus Cüzdanı aslı", " Fotoğraf", " Mektup Zarfı, Pul", " Konaklıktan Ayrılma Tarihi"};
    // These captions sit in controls numbered outside 9 to 41. A number inside that range would
    // have its caption overwritten by AlanlariDoldur on the first student.
    const char* sagAd[4] = {"Field401", "Field451", "Field46", "Field50"};
    const char* sagKutu[4] = {"Field471", "Field481", "Field491", "Field511"};
    for (int i = 0; i < 5; ++i) {
        KayitRaporuHucre(d.label(QString::fromLatin1(adlar[i]), QRectF(sol1, ustler[i], 3195, H)),
                         QString::fromUtf8(belgeler[i]));
        KayitRaporuHucre(d.label(QString::fromLatin1(kutular[i]), QRectF(sol2, ustler[i], gen2, H)),
                         QStringLiteral(" (    )"));
        // The signature line takes the whole right half, from sol3 to the right edge sol4 + gen4.
        // On the first envelope that is 7920 to 9990 + 6090 = 16080, a width of 8160.
        if (i == 4) {
            KayitRaporuHucre(d.label(QStringLiteral("Field521"), QRectF(sol3, ustler[i], sol4 + gen4 - sol3, H)),
                             QStringLiteral(" Kayıt Evraklarını Teslim Aldım   (  İmzası  )"));
            // Also keeps index 4 away from the right-hand arrays, which end at 3.
            continue;
        }
        // The caption of row 3 is longer and gets 2775. The other rows use 2070, which is also the
        // distance from sol3 to sol4 in both calls (7920 to 9990, 7995 to 10065), so caption and
        // box meet; a caller with another distance would leave a gap or an overlap.
        const double gen3 = i == 3 ? 2775 : 2070;
        KayitRaporuHucre(d.label(QString::fromLatin1(sagAd[i]), QRectF(sol3, ustler[i], gen3, H)),
                         QString::fromUtf8(sag[i]));
        // Row 3's box begins where its wider caption ends and still stops at the common right
        // edge. On the first envelope it starts at 7920 + 2775 = 10695 and is 16080 - 10695 = 5385
        // wide, against 6090 in the rows above.
        const double sol = i == 3 ? sol3 + gen3 : sol4;
        // The leaving date gets a blank box to write in, while the papers above it get brackets to
        // tick.
        KayitRaporuHucre(d.label(QString::fromLatin1(sagKutu[i]), QRectF(sol, ustler[i], sol4 + gen4 - sol, H)),
                         i == 3 ? QString() : QStringLiteral(" (   )"));
    }
}

// Makes the cells in table order with the default look of KayitRaporuHucre: 8.5 point, framed, not
// bold, left aligned. Exceptions are set by the constructors afterwards. A field starts empty and
// gets its text in fetchData.
void Kur(rpt::Section& d, std::initializer_list<Hucreler> hucreler)
{
    for (const Hucreler& h : hucreler) {
        const QRectF r(h.sol, h.ust, h.gen, h.yuk);
        if (h.metin)
            KayitRaporuHucre(d.label(QString::fromLatin1(h.ad), r), QString::fromUtf8(h.metin));
        else
            KayitRaporuHucre(d.field(QString::fromLatin1(h.ad), r));
    }
}

// Field9 .. Field41 get grid columns 9 .. 41.
void AlanlariDoldur(KayitRaporu& r, const std::function<QString(int)>& hucre)
{
    // Texts go in exactly as the grid holds them, so a coded column such as 21 shows its code
    // until the caller replaces it. Callers must therefore run this before their own assignments.
    // A number without a text control is passed over.
    for (int j = 9; j <= 41; ++j)
        if (rpt::TextControl* t = r.text(QStringLiteral("Field%1").arg(j))) t->text = hucre(j);
}

// Fields that hold a grid column but are not printed.
void Gizle(rpt::Section& d, std::initializer_list<int> kolonlar)
{
    // A hidden control still receives its column's text in AlanlariDoldur. A column listed here
    // must not also have a cell in the layout's table, or two controls would share one name.
    for (int j : kolonlar)
        d.field(QStringLiteral("Field%1").arg(j), QRectF(0, 0, 10, 10)).visible = false;
}

// The parent's addresses, whole on their line where a size the engine
// allows holds them, else their first words and "…".
void AdresleriYerlestir(KayitRaporu& r)
{
    // Columns 36, 37 and 38 are the work, home and "Evci" addresses. The text to fit is taken from
    // the control itself, so this must follow AlanlariDoldur; run earlier, it would fit the
    // previous student's address and the fill would then undo it.
    for (int j = 36; j <= 38; ++j)
        if (rpt::TextControl* t = r.text(QStringLiteral("Field%1").arg(j)))
            AdresiYerlestir(*t, r.detail(), t->text, kAdresBoyutlari);
}

void ZarfSayfasi(rpt::Report& r)
{
    // Shared by both envelopes and applied at the start of a run, after the constructor has built
    // the sections. The four margins of 150 come on top of the print width: 16140 + 300 = 16440
    // for the wider envelope.
    rpt::PageSettings& p = r.pageSettings();
    p.paperSize = rpt::PaperA4;
    p.orientation = rpt::Landscape;
    p.leftMargin = p.rightMargin = p.topMargin = p.bottomMargin = 150;
    rpt::RaporAraclariniAyarla(r);
    rpt::RaporBosluklariniUygula(r);
}

}  // namespace

// ---- Act_KayitZarif2560 -----------------------------------------------------

KayitZarif2560Raporu::KayitZarif2560Raporu(const grid::Grid& g, bool valilik)
    : KayitRaporu(QStringLiteral("Act_KayitZarif2560"), g), valilik_(valilik)
{
    // The constructor fixes the geometry and the captions; texts that depend on the session or on
    // a student are left for reportStart and fetchData.
    caption = QStringLiteral("Öğrenci Kayıt Zarfı");
    printWidth = 16140;
    pageHeader().height = 1020;
    // Three empty heading lines with tops at 60, 375 and 690. The last one ends at 690 + 255 =
    // 945, inside the header's 1020.
    for (int i = 0; i < 3; ++i)
        KayitRaporuHucre(pageHeader().label(QStringLiteral("Baslikx%1").arg(i + 1), QRectF(255, 60 + 315 * i, 15570, 255)),
                         QString(), 10, false, true, HAlign::Center);
    pageFooter().height = 240;

    rpt::Section& d = detail();
    // Header 1020, detail 10176, footer 240 and the two margins of 150 add up to 11736 of the
    // page's height, so extra rows have to be weighed against the whole page and not just this
    // section.
    d.height = 10176;
    // A detail is one student, and the break after it puts the next student on a new sheet.
    d.newPage = rpt::NewPage::After;
    KayitRaporuHucre(d.label(QStringLiteral("Label53"), QRectF(5190, 0, 5700, H)), QStringLiteral("ÖĞRENCİ KAYIT ZARFI"),
                     11, false, true, HAlign::Center);
    d.picture(QStringLiteral("Fotograf"), QRectF(14265, 60, 1479, 1578));
    d.shape(QStringLiteral("Shape1"), QRectF(180, 1830, 15840, 2685));
    // Ends at 4730 + 1915 = 6645, level with the bottom of the telephone row at 6330 + 315. Moving
    // the parent's rows means resizing this frame too.
    d.shape(QStringLiteral("Shape2"), QRectF(180, 4730, 15840, 1915));
    // A "Field" number from 9 to 41 ties the cell to that grid column. Label62, Label63, Label64
    // and Label66 are fields in spite of their names, and fetchData sets them one by one from
    // columns above 41. The number does not settle the final content either: Field13, Field19 and
    // Field21 are overwritten after the common fill.
    Kur(d, {
               {"Label24", "Öğrenci Konaklik No :", 270, 300, 3345, 390},
               {"txtOgr_Konaklik_No", kAlan, 3630, 300, 960, 390},
               {"Label70", "Okul/Kurum Adı :", 5775, 360, 2070, 260},
               {"fldOkulKurumAdi", kAlan, 7860, 360, 5130, 255},
               {"Label25", "Okul/Kurum Numarası :", 5775, 630, 2070, 260},
               {"Field11", kAlan, 7860, 630, 2145, 260},
               {"Label54", "Kayit Tarihi      :", 270, 780, 2175, H},
               {"Field12", kAlan, 2475, 780, 1974, H},
               {"Label28", "Sınıfı-Şubesi                 :", 5775, 905, 2070, 260},
               {"FieldSinif", kAlan, 7860, 905, 2145, 260},
               {"Label55", "Yabancı Dili                  :", 5775, 1180, 2070, 260},
               {"FieldYabanciDil", kAlan, 7860, 1180, 2145, 260},
               {"Label71", "//", 10275, 1440, 105, 294},
               {"Label56", "Bölümü / Alanı / Dalı   :", 5775, 1455, 2070, 260},
               {"Field522", kAlan, 7860, 1455, 2418, 260},
               {"fld_alanidali", kAlan, 10410, 1455, 1494, 260},
               {"Label57", "Öğrencinin Nüfus Bilgileri", 6090, 1875, 5700, H},
               {"Label3", " Adı Soyadı", 180, 2250, 1995, H},
               {"Field13", kAlan, 2160, 2250, 6000, H},
               {"Label7", " İl", 8130, 2250, 2070, H},
               {"Field22", kAlan, 10200, 2250, 5805, H},
               {"Label2", " T.C.Kimlik No", 180, 2580, 1995, H},
               {"Field19", kAlan, 2160, 2580, 6000, H},
               {"Label8", " İlçe", 8130, 2580, 2070, H},
               {"Field23", kAlan, 10200, 2580, 5805, H},
               {"Label4", " Baba Adı", 180, 2910, 1995, H},
               {"Field15", kAlan, 2160, 2910, 6000, H},
               {"Label9", " Mahalle veya Köyü", 8130, 2910, 2070, H},
               {"Field24", kAlan, 10200, 2910, 5820, H},
               {"Label5", " Ana Adı", 180, 3240, 1995, H},
               {"Field16", kAlan, 2160, 3240, 6000, H},
               {"Label10", " Cilt No", 8130, 3240, 2070, H},
               {"Field26", kAlan, 10200, 3240, 5805, H},
               {"Label32", " Doğum Yeri ve Tarihi", 180, 3570, 1995, H},
               {"Field17", kAlan, 2160, 3570, 3180, H},
               {"Field18", kAlan, 5265, 3570, 2892, H},
               {"Label22", " Aile Sıra No", 8130, 3570, 2070, H},
               {"Field27", kAlan, 10200, 3570, 5805, H},
               {"Label36", " Cinsiyeti", 180, 3900, 1995, H},
               {"Field21", kAlan, 2160, 3900, 6000, H},
               {"Label23", "Sıra No", 8130, 3900, 2070, H},
               {"Field28", kAlan, 10200, 3900, 5805, H},
               {"Label35", " Kan Grubu", 180, 4215, 1995, H},
               {"Field20", kAlan, 2160, 4215, 5975, H},
               // Above the parent's frame, not on its top line, and as clear
               // of the line over it as of the frame.
               {"Label37", "Velisinin", 7485, 4540, 1335, 180},
               {"Label38", " ADI SOYADI", 180, 5010, 1620, H},
               {"Field34", kAlan, 1755, 5010, 6375, H},
               {"Label39", " Yakınlığı :", 8130, 5010, 2070, H},
               {"Field35", kAlan, 10200, 5010, 5820, H},
               {"Label40", " İş Adresi", 180, 5340, 1575, H},
               {"Field36", kAlan, 1755, 5340, 14265, H},
               {"Label41", " Ev Adresi", 180, 5670, 1575, H},
               {"Field37", kAlan, 1755, 5670, 14265, H},
               // Down to the telephone row's top: its line goes on from the
               // telephone caption's.
               {"Label42", " Evci Adresi", 180, 6000, 1575, 330},
               {"Field38", kAlan, 1755, 6000, 14265, 330},
               {"Label43", " Telefon No Ev", 180, 6330, 1575, H},
               {"Field39", kAlan, 1755, 6330, 6360, H},
               {"Label44", " İş Yeri", 8130, 6330, 1365, H},
               {"Field40", kAlan, 9495, 6330, 2580, H},
               {"Label45", " Evci Tlf", 12090, 6330, 1365, H},
               {"Field41", kAlan, 13455, 6330, 2565, H},
               {"Label58", "Kayda Esas Öğrenim   Belgesinin", 120, 6780, 1695, 1200},
               {"Label59", " Türü", 1830, 6780, 960, 405},
               {"Label62", kAlan, 2745, 6780, 3330, 405},
               {"Label65", " Mezun Olduğu Yada Geldiği Okul", 6075, 6780, 3135, 405},
               {"Label66", kAlan, 9210, 6780, 6870, 405},
               {"Label61", " Tarihi", 1830, 7185, 960, 405},
               {"Label63", kAlan, 2745, 7185, 3330, 405},
               {"Label67", " Sorumlu Olduğu Dersler", 6075, 7185, 3135, 800},
               {"Label68", kAlan, 9210, 7185, 6870, 795},
               {"Label60", " Sayı", 1830, 7575, 960, 405},
               {"Label64", kAlan, 2745, 7575, 3330, 405},
           });
    // Kur has framed these cells like the rest; the block at the top and the two headings stand
    // free. The result of text() is used directly, so a name here must exist in the table above.
    for (const char* ad : {"Label24", "Label70", "Label25", "Label54", "Label28", "Label55", "Label71", "Label56",
                           "Label57", "Label37", "txtOgr_Konaklik_No", "fldOkulKurumAdi", "Field11", "Field12",
                           "FieldSinif", "FieldYabanciDil", "Field522", "fld_alanidali"})
        text(QString::fromLatin1(ad))->borders.setAll(false);
    text(u"Label57")->font.bold = text(u"Label37")->font.bold = true;
    // Cells are set on one line by default. This caption stands beside the three school-paper rows
    // in a cell 1695 wide and 1200 high, and needs several lines.
    text(u"Label58")->wordWrap = true;
    // The branch's separator stands on the line of its caption.
    rpt::shareBaseline(*text(u"Label71"), *text(u"Label56"));
    // The checklist starts where the school-paper rows end.
    const double ustler[5] = {7980, 8310, 8640, 8970, 9300};
    // Its right line goes on from the school papers' above.
    KontrolListesi(d, ustler, 120, 3315, 4590, 7920, 9990, 6090);
    // The run of blanks inside the text pushes the signature caption to the right within one
    // label. The label ends at 9810 + 360 = 10170, just inside the detail's 10176.
    KayitRaporuHucre(d.label(QStringLiteral("Label69"), QRectF(105, 9810, 15915, 360)),
                     QStringLiteral("Yukarıdaki bilgilerin doğruluğunu beyan eder, bilgilerde yanlışlık olduğu takdirde "
                                    "doğacak sonuçlardan sorumlu olduğumu kabul ederim.                                     "
                                    "Veli İmza"),
                     8.5, false);
    // These numbers have no cell in the table above. Field14, the surname, is among them because
    // Field13 prints first name and surname together.
    Gizle(d, {5, 9, 10, 14, 25, 29, 30, 31, 32, 33});
}

void KayitZarif2560Raporu::reportStart()
{
    // The base call comes first: it rewinds the walk, so a second run of the same report starts
    // again from the first ticked row.
    KayitRaporu::reportStart();
    ZarfSayfasi(*this);
    // The heading is read when the run starts and not in the constructor, so it shows the session
    // as it stands at that moment.
    const core::Oturum& o = core::oturum();
    text(u"Baslikx1")->text = QStringLiteral("TC");
    text(u"Baslikx2")->text = valilik_ ? o.Sehir + QStringLiteral(" VALİLİĞİ") : o.Ilce + QStringLiteral(" KAYMAKAMLIĞI");
    text(u"Baslikx3")->text = o.OkulIsmi + QStringLiteral(" MÜDÜRLÜĞÜ");
    // The foreign language is read from the normal year file, for this run.
    yil_ = db::Database();
    // If opening throws, the assignment is not reached and yil_ keeps the new object from the line
    // above, not the database of an earlier run. fetchData asks isOpen before it queries, so the
    // envelopes can still be printed with the language left empty.
    core::KomutCalistir(QStringLiteral("Kayit Zarfi"), [this] { yil_ = core::YilVeritabaniAc(QString()); });
}

void KayitZarif2560Raporu::fetchData(bool& eof)
{
    // At the end of the walk the current row is 0, so the return below must come before the first
    // use of hucre.
    eof = !sonrakiSatir();
    if (eof) return;
    // The common fill comes first; the assignments below replace what it wrote in Field13, Field19
    // and Field21.
    AlanlariDoldur(*this, [this](int j) { return hucre(j); });
    AdresleriYerlestir(*this);
    text(u"txtOgr_Konaklik_No")->text = hucre(kKayitKonaklikNo);
    // Turns the stored code into its word: "E" prints ERKEK and "K" prints KIZ. An unknown code
    // leaves the cell empty instead of showing the bare code.
    text(u"Field21")->text = CinsiyetKelimesi(hucre(21));
    // Built from the list's own name columns, 4 and 5, in place of the text of column 13.
    text(u"Field13")->text = hucre(kKayitAdi) + QLatin1Char(' ') + hucre(kKayitSoyadi);
    // Declared anew for each student, so a closed database or a failed query gives an empty cell
    // and not the previous student's language.
    QString dil;
    if (yil_.isOpen())
        core::KorunanAdim(QStringLiteral("Yabanci Dil"), core::HataSonrasi::Devam, [&] {
            // Runs once per printed student. The boarding number is turned from the cell's text
            // into a whole number and bound as a parameter.
            dil = core::NZ(yil_.scalar(QStringLiteral("SELECT Ogr_YabanciDil FROM OgrenciGenel WHERE Ogr_Konaklik_No = ?"),
                                       {qint64(core::N_TVAL(hucre(kKayitKonaklikNo)))})
                               .toVariant());
        });
    text(u"FieldYabanciDil")->text = dil;
    // Columns 42 to 49 lie beyond the common fill and are placed by hand. The targets do not
    // follow the column order: the school the student came from is 42, then the paper's date 43,
    // its number 44 and its kind 45.
    text(u"Label66")->text = hucre(42);
    text(u"Label63")->text = hucre(43);
    text(u"Label64")->text = hucre(44);
    text(u"Label62")->text = hucre(45);
    // Replaces column 19, the marital status code, which the common fill has just put here. This
    // envelope prints the identity number of column 46 in this control, so the line must stay
    // after AlanlariDoldur.
    text(u"Field19")->text = hucre(46);
    // The right side of the "//" separator; the left side is Field522, from column 49.
    text(u"fld_alanidali")->text = hucre(47);
    text(u"fldOkulKurumAdi")->text = hucre(48);
    text(u"Field522")->text = hucre(49);
    text(u"FieldSinif")->text = hucre(kKayitSinif);
    // Reads the boarding number of the current row, so it belongs after sonrakiSatir and before
    // the next step of the walk.
    fotografYukle(u"Fotograf");
}

void KayitZarif2560Raporu::reportEnd()
{
    // Pairs with the opening in reportStart: the database is held for one run, and the next run
    // opens its own.
    yil_.close();
    KayitRaporu::reportEnd();
}

// ---- Act_KayitZarif ---------------------------------------------------------

KayitZarifRaporu::KayitZarifRaporu(const grid::Grid& g) : KayitRaporu(QStringLiteral("Act_KayitZarif"), g)
{
    // The simpler of the two envelopes: one heading line, no photo, no frames drawn as shapes and
    // no database query, so the grid and the session supply its texts.
    caption = QStringLiteral("Öğrenci Kayıt Zarfı");
    printWidth = 16020;
    pageHeader().height = 555;
    KayitRaporuHucre(pageHeader().label(QStringLiteral("Baslik"), QRectF(255, 60, 15570, 255)), QString(), 10, false,
                     true, HAlign::Center);
    pageFooter().height = 240;

    rpt::Section& d = detail();
    d.height = 9960;
    d.newPage = rpt::NewPage::After;
    // Here the cells follow the grid columns more closely, with first name and surname in Field13
    // and Field14. The same control name can carry another meaning than on the other envelope:
    // Field19 is the marital status here and the identity number there, and Field27 stands beside
    // "Syf.No" here and "Aile Sıra No" there. A change to one table should not be copied blindly
    // to the other.
    Kur(d, {
               {"Label24", "ÖĞRENCİNİN :", 1620, 270, 1335, H},
               {"Label25", " OKULU", 255, 690, 1365, H},
               {"Field9", kAlan, 1620, 690, 6375, H},
               {"Label26", " Konaklığa Kayıt Tarihi :", 7995, 690, 3135, H},
               {"Field12", kAlan, 11130, 690, 4770, H},
               {"Label28", " SINIFI", 255, 1020, 1365, H},
               {"Field10", kAlan, 1620, 1020, 6375, H},
               {"Label27", " D.P.Y.  (   )     M.EĞT.VAKFI  (   )       PARALI YATILI (    )", 7995, 1020, 7905, H},
               {"Label29", " OKUL NO", 255, 1350, 1365, H},
               {"Field11", kAlan, 1620, 1350, 6375, H},
               {"Label30", " Herhangi bir rahatsızlığı var mı  :  Yok (   )   Varsa neler olduğu", 7995, 1350, 7905, H},
               {"Label3", " ADI", 255, 1965, 1365, H},
               {"Field13", kAlan, 1620, 1965, 6375, H},
               {"Label31", " Nüfusa Kayıtlı Olduğu", 7995, 1965, 7890, H},
               {"Label2", " SOYADI", 255, 2295, 1365, H},
               {"Field14", kAlan, 1620, 2295, 6375, H},
               {"Label7", " İLİ", 7995, 2295, 2070, H},
               {"Field22", kAlan, 10065, 2295, 1875, H},
               {"Label8", " İLÇESİ", 11940, 2295, 1365, H},
               {"Field23", kAlan, 13305, 2295, 2580, H},
               {"Label4", " BABA ADI", 255, 2625, 1365, H},
               {"Field15", kAlan, 1620, 2625, 6375, H},
               {"Label9", " Mah.veya Köyü", 7995, 2625, 2070, H},
               {"Field24", kAlan, 10065, 2625, 5820, H},
               {"Label5", " ANA ADI", 255, 2955, 1365, H},
               {"Field16", kAlan, 1620, 2955, 6375, H},
               {"Label10", " Cilt No", 7995, 2955, 2070, H},
               {"Field26", kAlan, 10065, 2955, 1875, H},
               {"Label22", "Syf.No", 11940, 2955, 1365, H},
               {"Field27", kAlan, 13305, 2955, 795, H},
               {"Label23", "Kütük No", 14100, 2955, 825, H},
               {"Field28", kAlan, 14925, 2955, 960, H},
               {"Label32", " Doğum Yeri", 255, 3285, 1365, H},
               {"Field17", kAlan, 1620, 3285, 6375, H},
               {"Label12", " Verildiği Nüfus Dairesi", 7995, 3285, 2070, H},
               {"Field29", kAlan, 10065, 3285, 5820, H},
               {"Label33", " Doğum Tarihi", 255, 3615, 1365, H},
               {"Field18", kAlan, 1620, 3615, 6375, H},
               {"Label13", " Veriliş Nedeni", 7995, 3615, 2070, H},
               {"Field30", kAlan, 10065, 3615, 5820, H},
               {"Label34", " Medeni Hali", 255, 3945, 1365, H},
               {"Field19", kAlan, 1620, 3945, 6375, H},
               {"Label14", " Cüzdan Kay.No", 7995, 3945, 2070, H},
               {"Field31", kAlan, 10065, 3945, 5820, H},
               {"Label35", " Kan Grubu", 255, 4275, 1365, H},
               {"Field20", kAlan, 1620, 4275, 6375, H},
               {"Label15", " Veriliş Tarihi", 7995, 4275, 2070, H},
               {"Field32", kAlan, 10065, 4275, 5820, H},
               {"Label36", " Cinsiyeti", 255, 4605, 1365, H},
               {"Field21", kAlan, 1620, 4605, 6375, H},
               {"Label17", " Okuduğu Okul", 7995, 4605, 2070, H},
               {"Field33", kAlan, 10065, 4605, 5820, H},
               {"Label37", "VELİSİNİN :", 1620, 5310, 1335, H},
               {"Label38", " ADI SOYADI", 255, 5670, 1365, H},
               {"Field34", kAlan, 1620, 5670, 6375, H},
               {"Label39", " Yakınlığı :", 7995, 5670, 2070, H},
               {"Field35", kAlan, 10065, 5670, 5820, H},
               {"Label40", " İş Adresi", 255, 6000, 1365, H},
               {"Field36", kAlan, 1620, 6000, 14265, H},
               {"Label41", " Ev Adresi", 255, 6330, 1365, H},
               {"Field37", kAlan, 1620, 6330, 14265, H},
               {"Label42", " Evci Adresi", 255, 6660, 1365, H},
               {"Field38", kAlan, 1620, 6660, 14265, H},
               {"Label43", " Telefon No Ev", 255, 6990, 1365, H},
               {"Field39", kAlan, 1620, 6990, 6375, H},
               {"Label44", " İş Yeri", 7995, 6990, 1365, H},
               {"Field40", kAlan, 9360, 6990, 2595, H},
               {"Label45", " Evci Tlf", 11955, 6990, 1365, H},
               {"Field41", kAlan, 13320, 6990, 2565, H},
               {"Label46", "KAYIT VE AYRILMA BİLGİLERİ : Öğrenci Belgesi  (   )", 1620, 7695, 4437, H},
           });
    // Headings of the three blocks: bold, and without the frame that Kur gave them.
    for (const char* ad : {"Label24", "Label37", "Label46"}) {
        text(QString::fromLatin1(ad))->borders.setAll(false);
        text(QString::fromLatin1(ad))->font.bold = true;
    }
    // Rows step by 330, and the last ends at 9420 + 315 = 9735, within the detail's 9960. The
    // checklist's right edge, 10065 + 5820 = 15885, continues that of the parent's rows above.
    const double ustler[5] = {8100, 8430, 8760, 9090, 9420};
    KontrolListesi(d, ustler, 255, 3435, 4560, 7995, 10065, 5820);
    // Column 25 has no cell of its own, yet its text is printed: fetchData copies it into Field29.
    Gizle(d, {25});
}

void KayitZarifRaporu::reportStart()
{
    KayitRaporu::reportStart();
    ZarfSayfasi(*this);
    text(u"Baslik")->text = core::oturum().OkulIsmi + QStringLiteral(" KONAKLIĞI KAYIT ZARFI");
}

void KayitZarifRaporu::fetchData(bool& eof)
{
    // As on the other envelope, nothing of the row may be read once the walk has ended.
    eof = !sonrakiSatir();
    if (eof) return;
    AlanlariDoldur(*this, [this](int j) { return hucre(j); });
    AdresleriYerlestir(*this);
    // The common fill has left the bare code here; "B" becomes BEKAR and "E" becomes EVLİ. The
    // same letter "E" means ERKEK in column 21, so the two lookups must not be exchanged.
    text(u"Field19")->text = MedeniHalKelimesi(hucre(19));
    text(u"Field21")->text = CinsiyetKelimesi(hucre(21));
    // The issuing registry office, which the fill keeps in column 25.
    text(u"Field29")->text = hucre(25);
}

}  // namespace documents
