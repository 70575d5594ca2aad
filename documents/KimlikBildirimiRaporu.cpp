/*
 * Builds and fills the printed identity notification in two layouts, each either as one form for
 * the student on the screen or as a run over the rows of the bulk grid. The constructor picks the
 * band and creates the controls; reportStart writes the address lines shared by the whole run, and
 * fetchData writes the rest for each form. Layout and filling are tied together only by control
 * names, and the layouts do not have the same set of fields, so the writing methods branch on
 * form4_. Cell values come through k_, the source handed to the constructor.
 */
#include "documents/KimlikBildirimiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Degerler.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/text/JoinPresent.h"

#include <limits>

namespace documents {

namespace {

// Height of a one-line text. It lies below the limit of 300 above which yazi and alan turn on word
// wrap, so controls of the default height do not wrap.
constexpr double kSatir = 234;

// Builds one form into a band, naming the fixed texts in order.
class FormKurucu {
public:
    explicit FormKurucu(rpt::Section& s) : s_(s) {}

    // Labels are numbered in call order, Label1 first, so a text inserted in the middle renames
    // the labels after it. The control is returned by reference so that callers can still change
    // its wrap or alignment.
    rpt::TextControl& yazi(const QString& metin, double sol, double ust, double gen, double yuk = kSatir,
                           double pt = 8, bool kalin = false, rpt::HAlign hiza = rpt::HAlign::Left)
    {
        auto& t = attendance::RaporMetni(s_.label(QStringLiteral("Label%1").arg(++etiket_), QRectF(sol, ust, gen, yuk)),
                                         pt, kalin, hiza);
        t.wordWrap = yuk > 300;
        t.text = metin;
        return t;
    }
    // The default height of 375 is above 300, so a heading wraps unless a smaller height is
    // passed, as the two heading lines of the leaving part do.
    rpt::TextControl& baslik(const QString& metin, double sol, double ust, double gen, double yuk = 375)
    {
        return yazi(metin, sol, ust, gen, yuk, 9, true, rpt::HAlign::Center);
    }
    // The name given here is the one yaz later looks up, so it must agree with the name used in
    // the fill methods.
    rpt::TextControl& alan(const char* ad, double sol, double ust, double gen, double yuk = kSatir)
    {
        auto& t = attendance::RaporMetni(s_.field(QString::fromLatin1(ad), QRectF(sol, ust, gen, yuk)), 8, false);
        t.wordWrap = yuk > 300;
        return t;
    }
    // Wraps whatever the height, so a rule text would keep its line breaks even in a box of 300 or
    // less.
    rpt::TextControl& paragraf(const QString& metin, double sol, double ust, double gen, double yuk)
    {
        auto& t = yazi(metin, sol, ust, gen, yuk, 7);
        t.wordWrap = true;
        return t;
    }
    rpt::Section& s_;

private:
    int etiket_ = 0;
};

const QString kBaslik = QStringLiteral("BARINANLARA AİT KİMLİK BİLDİRME BELGESİ");
const QString kOnaylarim = QStringLiteral("YUKARIDAKİ BİLGİLERİN DOĞRU OLDUĞUNU ONAYLARIM.");
const QString kKesmeCizgisi = QString(203, QLatin1Char('.'));
const QString kAyrilma1 = QStringLiteral("BARINANLARIN AYRILMASI HALİNDE BELGEYİ DÜZENLEYEN");
const QString kAyrilma2 = QStringLiteral("İLE KOLLUK ÖRGÜTÜ ARASINDA DEĞİŞTİRİLECEK KISIM");

// The mark fields of the kinds, by option index.
const char* const kIsaretAlanlari[] = {"txtResOgrYurt", "txtOzOgrYurt", "txtYatOkulKon", "txtYetistirmeYurdu",
                                       "txtKoyOdasi",   "txtResmiBina", "txtIsYeri"};

// Creates the layout with approval lines and passport data but no photo. The bulk variant shifts
// the lower part by small offsets and names one field differently, so the fill methods must match
// the variant that was built.
void StandartForm(rpt::Section& s, bool toplu)
{
    FormKurucu f(s);
    f.yazi(kBaslik, 15, 210, 11220, 375, 12, true, rpt::HAlign::Center);

    // Building: where it is, and its kind of use beside it.
    f.baslik(QStringLiteral("BİNANIN BULUNDUĞU YER"), 15, 720, 6039);
    // These row tops serve both the address at the left and the kinds at the right, so the two
    // halves line up. The sixth row holds two entries, BİNA NO and TEL NO, which is why
    // yerAlanlari has only five names; the seventh is taller, and its field txtOKULADI takes the
    // eighth address line.
    const double ustler[] = {1095, 1335, 1575, 1815, 2055, 2295, 2535};
    const char* yerler[] = {"İL-İLÇE", "BUCAK-KÖY", "MAHALLE", "MEVKİ-SEMPT", "CADDE-SOKAK", "BİNA NO", "ADI"};
    const char* yerAlanlari[] = {"txtIlIlce", "txtBucakKoy", "txtMahalle", "txtMevkiSempt", "txtCaddeSokak"};
    for (int i = 0; i < 7; ++i)
        f.yazi(QString::fromUtf8(yerler[i]), 15, ustler[i], 1350, i == 6 ? 516 : kSatir);
    for (int i = 0; i < 5; ++i)
        f.alan(yerAlanlari[i], 1365, ustler[i], 4695);
    f.alan("txtBinaNo", 1365, 2295, 1452);
    f.yazi(QStringLiteral("TEL NO"), 2820, 2295, 786);
    f.alan("txtTelNo", 3600, 2295, 2467);
    f.alan("txtOKULADI", 1350, 2535, 4714, 507);
    f.baslik(QStringLiteral("BİNANIN KULLANMA TÜRÜ"), 6045, 720, 5136);
    // Must keep the order of kIsaretAlanlari, because one index selects both the caption and the
    // mark field beside it: index 2 gives YATILI OKUL KONAKLIĞI and txtYatOkulKon. The last row is
    // 507 high, like the ADI field at its left.
    const QStringList turler{QStringLiteral("RESMİ ÖĞRENCİ YURDU"), QStringLiteral("ÖZEL ÖĞRENCİ YURDU"),
                             QStringLiteral("YATILI OKUL KONAKLIĞI"), QStringLiteral("YETİŞTİRME YURDU"),
                             QStringLiteral("KÖY ODASI"),           QStringLiteral("RESMİ BİNA"),
                             QStringLiteral("İŞ YERİ")};
    for (int i = 0; i < 7; ++i) {
        const double yuk = i == 6 ? 507 : kSatir;
        f.yazi(turler.at(i), 6045, ustler[i], 2259, yuk);
        f.alan(kIsaretAlanlari[i], 8310, ustler[i], 2866, yuk).align = rpt::HAlign::Center;
    }

    // The resident.
    f.baslik(QStringLiteral("BARINANIN"), 15, 3345, 11241);
    // Field20, beside İŞİ, gets its text in the constructor, and a bulk row replaces it with
    // column 9. The last row is 1494 high, so a long address has room to wrap.
    const double solUst[] = {3720, 3960, 4200, 4440, 4680, 4920, 5160};
    const char* solBasliklar[] = {"ADI SOYADI", "BABA ADI", "D.YERİ VE TARİHİ", "UYRUĞU", "İŞİ", "GELİŞ TARİHİ",
                                  "GELDİĞİ YERİN ADRESİ"};
    const char* solAlanlar[] = {"txtAdiSoyadi", "txtBabaAdi",     "txtDYeriveTarihi", "txtUyrugu",
                                "Field20",      "txtGelisTarihi", "txtGelYerinAdresi"};
    for (int i = 0; i < 7; ++i) {
        const double yuk = i == 6 ? 1494 : kSatir;
        f.yazi(QString::fromUtf8(solBasliklar[i]), 15, solUst[i], 1497, yuk);
        f.alan(solAlanlar[i], 1530, solUst[i], 3645, yuk);
    }
    // The right half has its own tops and heights because its fourth and fifth rows are taller
    // than those at the left. Only these two, 465 and 612 high, pass the limit of 300 and wrap.
    const double sagUst[] = {3705, 3960, 4215, 4470, 4920}, sagYuk[] = {255, 255, 255, 465, 612};
    const char* sagBasliklar[] = {"İL-İLÇE", "BUCAK- KÖY", "NÜF. CÜZ NO", "PASAPORT TARİHİ VE SAYISI", "İKAMETGAH"};
    // The identity card field is txtNufusCuzdanNo in the bulk form and txtBarNufus in the single
    // one. topluSatiriYaz and tekBarinaniYaz each use their own name, so a renaming here must be
    // made there too.
    const char* sagAlanlar[] = {"txtBarinaninIlIlce", "txtBarBucakKoy", toplu ? "txtNufusCuzdanNo" : "txtBarNufus",
                                "txtBarPasaport", "txtBarIkametgah"};
    for (int i = 0; i < 5; ++i) {
        f.yazi(QString::fromUtf8(sagBasliklar[i]), 5190, sagUst[i], 1497, sagYuk[i]).wordWrap = sagYuk[i] > 300;
        f.alan(sagAlanlar[i], 6705, sagUst[i], 4548, sagYuk[i]);
    }
    f.baslik(QStringLiteral("ÖĞRENCİYSE"), 5190, 5535, 6054, 255);
    f.yazi(QStringLiteral("ÖĞRENİM YERİ"), 5190, 5790, 4164);
    f.yazi(QStringLiteral("SINIFI"), 9345, 5790, 951);
    f.yazi(QStringLiteral("NUMARASI"), 10305, 5790, 951);
    f.alan("txtOgrenimYeri", 5190, 6030, 4164, 612);
    f.alan("txtSinifi", 9345, 6030, 951, 612);
    f.alan("txtNumarasi", 10305, 6030, 951, 612);

    // Confirmation with the two signature blocks.
    f.yazi(kOnaylarim, 180, 7230, 11031, kSatir, 9, true, rpt::HAlign::Center);
    f.alan("txtTarih", 9720, 7515, 1476);
    // The names come out as Onay11, Onay12 and Onay13, with tops at 7740, 7980 and 8220. The
    // temporary byte array lives until the end of the whole expression and alan makes a QString of
    // it within the call, so the pointer is not used after its data is gone.
    for (int i = 0; i < 3; ++i)
        f.alan(QStringLiteral("Onay1%1").arg(i + 1).toLatin1().constData(), 1785, 7740 + 240 * i, 3786).align =
            rpt::HAlign::Center;
    // The second block has only two lines, Onay21 and Onay22, which onaylariYaz fills from rows 7
    // and 8 of the building grid.
    for (int i = 0; i < 2; ++i)
        f.alan(QStringLiteral("Onay2%1").arg(i + 1).toLatin1().constData(), 6930, 7965 + 240 * i, 3786).align =
            rpt::HAlign::Center;

    // Receiver; the bulk form has it a little higher.
    const double dy = toplu ? -60 : 0;
    // The heading has its own pair of heights while the rows below follow dy, so moving this block
    // means changing both. The first row stands at 9645 in the single form and at 9585 in the bulk
    // form.
    f.baslik(QStringLiteral("BELGEYİ TESLİM ALANIN"), toplu ? 2625 : 2595, toplu ? 9045 : 9165, 6096);
    const char* alanBasliklari[] = {"ADI SOYADI", "RÜTBESİ", "ALINIŞ TARİHİ"};
    const char* alanAlanlari[] = {"txtAlaninAdiSoyadi", "txtAlaninRutbesi", "txtAlinisTarihi"};
    for (int i = 0; i < 3; ++i) {
        f.yazi(QString::fromUtf8(alanBasliklari[i]), 660, 9645 + 240 * i + dy, 1224);
        f.alan(alanAlanlari[i], 1905, 9645 + 240 * i + dy, 3786);
    }
    f.yazi(QStringLiteral("GÖREVİ"), 6240, 9900 + dy, 825);
    f.alan("txtGorevi", 7080, 9900 + dy, 3786);
    f.yazi(QStringLiteral("İMZASI"), 6240, 10140 + dy, 825);
    // No method here writes txtImzasi or txtAyrImza; they keep the place for a signature.
    f.alan("txtImzasi", 7080, 10140 + dy, 3786);

    f.yazi(kKesmeCizgisi, toplu ? 30 : 0, toplu ? 10710 : 10875, 11310, 225);

    // The leaving part.
    const double ax = toplu ? 30 : 0, ay = toplu ? -30 : 0;
    f.baslik(kAyrilma1, ax, 11370 + ay, 11310, kSatir);
    f.baslik(kAyrilma2, ax, 11610 + ay, 11310, kSatir);
    const char* ayrBasliklar[] = {"ADI SOYADI", "BABA ADI", "D.YERİ VE TARİHİ"};
    const char* ayrAlanlar[] = {"txtAyrAdiSoyadi", "txtAyrBabaAdi", "txtAyrDyeriTar"};
    // The rows are 270 apart: 11985, 12255 and 12525 in the single form, 30 higher in the bulk
    // form. The third shares its top with AYRILIŞ TARİHİ at the right, because the address box
    // there is 540 high, the same as two rows.
    for (int i = 0; i < 3; ++i) {
        f.yazi(QString::fromUtf8(ayrBasliklar[i]), ax, 11985 + 270 * i + ay, 1545);
        f.alan(ayrAlanlar[i], 1575 + ax, 11985 + 270 * i + ay, 3240);
    }
    f.yazi(QStringLiteral("BARINILAN BİNANIN ADRESİ"), 4830 + ax, 11985 + ay, 1839, 540).wordWrap = true;
    f.alan("txtAyrBarinanAdresi", 6660 + ax, 11985 + ay, 3954, 540);
    f.yazi(QStringLiteral("AYRILIŞ TARİHİ"), 4830 + ax, 12525 + ay, 1839);
    f.alan("txtAyrAyrilisTarihi", 6660 + ax, 12525 + ay, 3954);
    f.yazi(QStringLiteral("İMZA"), 4830 + ax, 12795 + ay, 1839, 351);
    f.alan("txtAyrImza", 6660 + ax, 12795 + ay, 3954, 351);
}

// Creates the layout with a photo, the identity and phone numbers and a second date. It has no
// txtMevkiSempt, approval lines, nationality or passport fields, which is why reportStart,
// fetchData and the two resident writers leave these out when form4_ is set.
void Form4(rpt::Section& s, bool toplu)
{
    FormKurucu f(s);
    f.yazi(kBaslik, 45, 210, 11220, 375, 12, true, rpt::HAlign::Center);

    f.baslik(QStringLiteral("BİNANIN BULUNDUĞU YER"), 45, 720, 6045);
    const double ustler[] = {1095, 1335, 1575, 1815, 2055, 2295};
    // One row fewer than in the standard layout. Values arrive by field name and not by position,
    // so txtCaddeSokak still takes the fifth address line although it stands in the fourth row.
    const char* yerler[] = {"İL-İLÇE", "BUCAK-KÖY", "MAHALLE", "CADDE-SOKAK", "BİNA NO", "ADI"};
    const char* yerAlanlari[] = {"txtIlIlce", "txtBucakKoy", "txtMahalle", "txtCaddeSokak"};
    for (int i = 0; i < 6; ++i)
        f.yazi(QString::fromUtf8(yerler[i]), 45, ustler[i], 1350, i == 5 ? 510 : 240);
    for (int i = 0; i < 4; ++i)
        f.alan(yerAlanlari[i], 1395, ustler[i], 4695, 240);
    f.alan("txtBinaNo", 1395, 2055, 1455, 240);
    f.yazi(QStringLiteral("TEL NO"), 2850, 2055, 780, 240);
    f.alan("txtTelNo", 3630, 2055, 2460, 240);
    f.alan("txtOKULADI", 1380, 2295, 4710, 510);

    // Kinds of use: six of the form's own and, in its seventh row, this
    // boarding house's kind.
    f.baslik(QStringLiteral("BİNANIN KULLANMA TÜRÜ"), 6075, 720, 5130);
    // The order on paper differs from the option order, so each row carries its kind's number. The
    // third row is YETİŞTİRME YURDU with 3 and uses txtYetistirmeYurdu; the seventh is YATILI OKUL
    // KONAKLIĞI with 2 and uses txtYatOkulKon. Taking the loop index instead would put the mark
    // beside the wrong kind.
    const struct {
        const char* baslik;
        int tur;
    } turler[] = {{"RESMİ ÖĞRENCİ YURDU", 0}, {"ÖZEL ÖĞRENCİ YURDU", 1}, {"YETİŞTİRME YURDU", 3}, {"KÖY ODASI", 4},
                  {"RESMİ BİNA", 5},          {"İŞ YERİ", 6},            {"YATILI OKUL KONAKLIĞI", 2}};
    const double turUst[] = {1095, 1335, 1575, 1815, 2055, 2295, 2535};
    for (int i = 0; i < 7; ++i) {
        const double yuk = i == 6 ? 275 : 240;
        f.yazi(QString::fromUtf8(turler[i].baslik), 6075, turUst[i], 2265, yuk);
        f.alan(kIsaretAlanlari[turler[i].tur], 8340, turUst[i], 1530, yuk).align = rpt::HAlign::Center;
    }
    // The mark fields end at 8340 + 1530 = 9870, exactly where the photo begins. fotografYukle
    // finds the control by this name, and only this layout creates it, so photos are loaded only
    // when form4_ is set.
    s.picture(QStringLiteral("fotograf1"), QRectF(9870, 1110, 1329, 1699));

    // The resident.
    f.baslik(QStringLiteral("BARINANIN"), 45, 3345, 11235);
    const double solUst[] = {3720, 3960, 4200, 4440, 4695, 4950, 5190};
    const char* solBasliklar[] = {"SOYADI ADI",   "BABA-ANNE ADI", "D.YERİ VE TARİHİ",           "TC KİMLİK NO", "İŞİ",
                                  "GELİŞ TARİHİ", "GELDİĞİ YERİN ADRESİ VE TEL"};
    const char* solAlanlar[] = {"txtAdiSoyadi", "txtBabaAdi",     "txtDYeriveTarihi", "txttckimlikno",
                                "Field20",      "txtGelisTarihi", "txtGelYerinAdresi"};
    // The fifth row is shared: its job field is cut to a width of 1611 and ends at 3171, which
    // leaves the right part of the row to TEL-NO and txtogrtelno.
    for (int i = 0; i < 7; ++i) {
        const double yuk = i == 6 ? 720 : 240;
        f.yazi(QString::fromUtf8(solBasliklar[i]), 45, solUst[i], 1500, yuk).wordWrap = i == 6;
        f.alan(solAlanlar[i], 1560, solUst[i], i == 4 ? 1611 : 3645, yuk);
    }
    f.yazi(QStringLiteral("TEL-NO"), 3165, 4695, 663, 240);
    f.alan("txtogrtelno", 3825, 4695, 1377, 240);
    f.baslik(QStringLiteral("NÜFUSA KAYITLI OLDUĞU "), 5220, 3720, 6057, 240);
    f.yazi(QStringLiteral("İL-İLÇE"), 5220, 3960, 1500, 240);
    f.alan("txtBarinaninIlIlce", 6735, 3960, 4545, 240);
    f.yazi(QStringLiteral("MAH- KÖY"), 5220, 4200, 1500, 240);
    f.alan("txtBarBucakKoy", 6735, 4200, 4545, 240);
    f.baslik(QStringLiteral("ÖĞRENCİ İSE"), 5220, 4455, 6060, 480);
    const char* ogrBasliklar[] = {"OKULU", "BÖLÜMÜ", "SINIF", "NUMARASI"};
    const char* ogrAlanlar[] = {"txtOgrenimYeri", "txtBolumu", "txtSinifi", "txtNumarasi"};
    for (int i = 0; i < 4; ++i) {
        f.yazi(QString::fromUtf8(ogrBasliklar[i]), 5220, 4950 + 240 * i, 1500, 240);
        f.alan(ogrAlanlar[i], 6735, i == 1 ? 5175 : 4950 + 240 * i, 4545, 240);
    }

    // Confirmation and receiver in one frame.
    s.shape(QStringLiteral("Shape1"), QRectF(45, 6090, 11232, 3720));
    // The frame runs from 6090 to 9810. The receiver's last row ends at 9465 + 240 = 9705, still
    // inside it, and the cut line at 9960 falls between this frame and the next one, which starts
    // at 10305.
    f.yazi(kOnaylarim, 180, 6450, 11031, 240, 9, true, rpt::HAlign::Center);
    f.alan("txttarih2", 1635, 7155, 1476, 240);
    f.yazi(QStringLiteral("Barınanın imzası"), 1635, 7410, 1476, 240);
    f.alan("txtTarih", 8145, 7155, 1476, 240);
    f.yazi(QStringLiteral("Işletici veya Yetkili Amirin"), 8160, 7410, 2064, 240);
    f.yazi(QStringLiteral("(Adı Soyadı Imzası)"), 8160, 7665, 2064, 240);
    f.yazi(QStringLiteral("Alınış Tarihi"), 4260, 8490, 1224, 240);
    f.alan("txtAlinisTarihi", 5505, 8490, 2547, 240);
    f.baslik(QStringLiteral("BELGEYİ TESLİM ALANIN"), 2595, 8745, 6096);
    f.yazi(QStringLiteral("ADI SOYADI"), 2610, 9225, 1224, 240);
    f.alan("txtAlaninAdiSoyadi", 3855, 9225, 2862, 240);
    f.yazi(QStringLiteral("RÜTBESİ"), 2610, 9465, 1224, 240);
    f.alan("txtAlaninRutbesi", 3855, 9465, 2862, 240);
    f.yazi(QStringLiteral("GÖREVİ"), 6885, 9225, 825, 240);
    f.alan("txtGorevi", 7725, 9225, 2862, 240);
    f.yazi(QStringLiteral("İMZASI"), 6885, 9465, 825, 240);
    f.alan("txtImzasi", 7725, 9465, 2862, 240);

    f.yazi(kKesmeCizgisi, 120, 9960, 10974, 225);

    // The leaving part, framed.
    s.shape(QStringLiteral("Shape2"), QRectF(45, 10305, 11232, 2034));
    f.baslik(kAyrilma1, 375, 10530, 10680, 240);
    f.baslik(kAyrilma2, 330, 10770, 10680, 240);
    f.yazi(QStringLiteral("ADI SOYADI"), 420, 11145, 1545, 540);
    f.alan("txtAyrAdiSoyadi", 1950, 11145, 3240, 540);
    f.yazi(QStringLiteral("BABA ADI"), 420, 11670, 1545, 240);
    f.alan("txtAyrBabaAdi", 1950, 11670, 3240, 240);
    f.yazi(QStringLiteral("D.YERİ VE TARİHİ"), 420, 11925, 1545, 351);
    f.alan("txtAyrDyeriTar", 1950, 11925, 3240, 351);
    f.yazi(QStringLiteral("BARINILAN BİNANIN ADRESİ"), 5205, 11145, 1839, 540).wordWrap = true;
    f.alan("txtAyrBarinanAdresi", 7035, 11145, 3954, 540);
    f.yazi(QStringLiteral("AYRILIŞ TARİHİ"), 5205, 11670, 1839, 240);
    f.alan("txtAyrAyrilisTarihi", 7035, 11670, 3954, 240);
    f.yazi(QStringLiteral("İMZA"), 5205, 11925, 1839, 240);
    f.alan("txtAyrImza", 7035, 11925, 3954, 240);
    // The second frame ends at 10305 + 2034 = 12339, so this note at 12375 stands just below it; a
    // taller frame would run into the note.
    f.yazi(QStringLiteral("Bu kısmın belge örneği ile birlikte 3(üç) yıl saklanması zorunludur."), 480, 12375, 10365,
           240);

    f.paragraf(
        QStringLiteral("1-Bu belgeyi konaklama tesisleri dışındaki hertürlü ticaret ve sanat amacı güden iş yerlerinini "
                       "sorumlu işleticileri,buralarda çalışmadan barınan kişiler için resmi ve özel öğrenci "
                       "yurtları,yatılı okul konaklıkları yetiştirme yurtları köy odaları veya resmi binaların sorumlu "
                       "işleticileri veya yetkili amirleri,buralarda barınan öğrenciler ve diğer kişiler için "
                       "düzenler.İri kitap harfleri ile doldurulur."),
        90, 12615, 11079, 498);
    f.paragraf(
        QStringLiteral("2-Barınılan binanın türü üst tablodaki hanelerden birine(X) işaret konularak gösterilir.Bu "
                       "yerler köylerde ise belgeler muhtara onaylatılır.Belge barınanın başladığı saatten itibaren "
                       "3(üç)gün içinde o yerin bulunduğu çevrenin sürekli olarak genel güvenliğini sağlayan polis ve "
                       "jandarma karakoluna iki örnek olarak verilir. Her halde değiştirilecek kısımdaki ayrılış "
                       "tarihi ve imza kısmı boş bırakılır. Örneklerin teslim alınmasına ilişkin yeri karakolca "
                       "imzalanarak biri geri verilir.  "),
        90, 13170, 11079, 498);
    f.paragraf(QStringLiteral("3-Kesin ayrılışlarda yukarıdaki süreye uyularak değiştirilecek kısım ayrılarak "
                              "ayrılıp,tarih ve imza koyularak karakola verilir.Karakol kendisindeki örenkten "
                              "değiştirilecek kısmı ayırıp ayrılış tarihi ve imza atarak belge sahibine verir,getirilen "
                              "kısım ile kendisindeki belgeyi imha eder.Geri verilen kısım ve belge örneği sahibince "
                              "3(üç)yıl saklanır."),
               90, 13755, 11079, 372);
    // The lowest text of the layout. In the single form it ends at 14235 + 309 = 14544, just
    // inside the page header height of 14550, so moving or enlarging it also needs a higher band
    // in the constructor.
    f.paragraf(QStringLiteral("4-Süreye uyulmaması,belge verilmemesi veya gerçeğe aykırı belge verilmesinin ceza "
                              "sorumluluğu gerektirdiği kazıntılı ve silintili belgenin kabul edilmeyeceği "
                              "unutulmamalıdır. "),
               90, toplu ? 14190 : 14235, 11079, 309);
}

}  // namespace

// Single mode puts the form in the page header and gives the detail no height; bulk mode puts it
// in the detail, which repeats for each row, and takes the height from header and footer. The
// layout function gets the same toplu because it selects offsets and field names by it.
KimlikBildirimiRaporu::KimlikBildirimiRaporu(QString ad, const KimlikKaynagi& k, bool form4, bool toplu)
    : rpt::Report(std::move(ad)), k_(k), form4_(form4), toplu_(toplu)
{
    caption = QStringLiteral("Barınanlara Ait Kimlik Bildirme Belgesi");
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Portrait;
    pageSettings().topMargin = 300;
    pageSettings().bottomMargin = 400;
    pageSettings().leftMargin = 0;
    pageSettings().rightMargin = 400;
    printWidth = form4 ? 11325 : 11340;
    rpt::Section& form = toplu ? detail() : pageHeader();
    if (toplu) {
        pageHeader().height = 0;
        pageFooter().height = 0;
        detail().height = form4 ? 15555 : 15930;
    } else {
        pageHeader().height = form4 ? 14550 : 13635;
        detail().height = 0;
        pageFooter().height = 360;
    }
    if (form4)
        Form4(form, toplu);
    else
        StandartForm(form, toplu);
    // Looks up a field the layout function has just created, so it must stay after that call. Both
    // layouts have a Field20.
    text(u"Field20")->text = QStringLiteral("ÖĞRENCİ");
}

// The result of the lookup is used at once, so alan must be a field that the chosen layout and
// variant created. For this reason the writers keep the shared names in one table and write the
// others behind a test of form4_.
void KimlikBildirimiRaporu::yaz(const QString& alan, const QString& metin) { text(alan)->text = metin; }

void KimlikBildirimiRaporu::reportStart()
{
    // A new run starts again at the first bulk row; without the reset it would go on from the last
    // count and find no rows left.
    sayac_ = 0;
    // The photo of the year file the screen reads, whatever the archive mode.
    fotograflar_ = form4_ ? core::FotografDizini(QStringLiteral("N")) : core::FotografDizini();
    rpt::RaporAraclariniAyarla(*this);
    // value(i) gives an empty text for a missing line, so a short list leaves the remaining fields
    // blank. Index 3 is txtMevkiSempt, which the form4 layout lacks, so it is skipped there before
    // yaz looks it up.
    const QStringList a = k_.adresler();
    const char* alanlar[] = {"txtIlIlce", "txtBucakKoy", "txtMahalle", "txtMevkiSempt",
                             "txtCaddeSokak", "txtBinaNo", "txtTelNo", "txtOKULADI"};
    for (int i = 0; i < 8; ++i)
        if (!(form4_ && i == 3)) yaz(QString::fromLatin1(alanlar[i]), a.value(i));
    rpt::RaporBosluklariniUygula(*this);
}

void KimlikBildirimiRaporu::isaretleriYaz()
{
    // All seven fields are written on each call, with X or with nothing, so no mark remains from
    // an earlier choice. Kind 2 puts the X in txtYatOkulKon; a number outside 0 to 6 leaves all of
    // them empty.
    const int tur = k_.secilenTur();
    for (int i = 0; i < 7; ++i)
        yaz(QString::fromLatin1(kIsaretAlanlari[i]), i == tur ? QStringLiteral("X") : QString());
}

void KimlikBildirimiRaporu::onaylariYaz()
{
    // Rows 2 and 6 of column 3 are the captions ONAY 1 and ONAY 2, so the reading jumps from row 5
    // to row 7. Only the standard layout has these fields, and fetchData calls this method for
    // that layout alone.
    const grid::Grid& b = k_.bina();
    yaz(QStringLiteral("Onay11"), b.text(3, 3));
    yaz(QStringLiteral("Onay12"), b.text(4, 3));
    yaz(QStringLiteral("Onay13"), b.text(5, 3));
    yaz(QStringLiteral("Onay21"), b.text(7, 3));
    yaz(QStringLiteral("Onay22"), b.text(8, 3));
}

void KimlikBildirimiRaporu::teslimAlaniYaz()
{
    // Both layouts create these four fields in either mode, so no branch is needed. In a bulk run
    // each form is filled from the same receiver grid.
    const grid::Grid& t = k_.teslimAlan();
    yaz(QStringLiteral("txtAlaninAdiSoyadi"), t.text(2, 2));
    yaz(QStringLiteral("txtAlaninRutbesi"), t.text(3, 2));
    yaz(QStringLiteral("txtAlinisTarihi"), t.text(4, 2));
    yaz(QStringLiteral("txtGorevi"), t.text(2, 4));
}

void KimlikBildirimiRaporu::tekBarinaniYaz()
{
    const grid::Grid& g = k_.barinan();
    // (column, row) as the form's cells are named.
    auto h = [&g](int c, int r) { return g.text(r, c); };
    // The pairs give the column first, the reverse of Grid::text, and h swaps them: 4, 3 reads row
    // 3, column 4. The names in this table exist in both layouts. The leaving part is read from
    // rows 13 to 15 and not from rows 2 to 4, so it prints what those cells hold.
    const struct {
        const char* alan;
        int c, r;
    } ortak[] = {{"txtAdiSoyadi", 2, 2},        {"txtBabaAdi", 2, 3},        {"txtDYeriveTarihi", 2, 4},
                 {"txtGelisTarihi", 2, 7},      {"txtGelYerinAdresi", 2, 8}, {"txtTarih", 2, 9},
                 {"txtAyrAdiSoyadi", 2, 13},    {"txtAyrBabaAdi", 2, 14},    {"txtAyrDyeriTar", 2, 15},
                 {"txtBarinaninIlIlce", 4, 2},  {"txtBarBucakKoy", 4, 3},    {"txtOgrenimYeri", 4, 9},
                 {"txtSinifi", 4, 10},          {"txtNumarasi", 4, 11},      {"txtAyrBarinanAdresi", 4, 13},
                 {"txtAyrAyrilisTarihi", 4, 14}};
    for (const auto& o : ortak)
        yaz(QString::fromLatin1(o.alan), h(o.c, o.r));
    if (form4_) {
        // The date of row 9 is printed twice in this layout: in txtTarih through the table above,
        // and here beside the resident's signature.
        yaz(QStringLiteral("txttarih2"), h(2, 9));
        yaz(QStringLiteral("txttckimlikno"), h(2, 11));
        yaz(QStringLiteral("txtogrtelno"), h(2, 10));
    } else {
        yaz(QStringLiteral("txtUyrugu"), h(2, 5));
        yaz(QStringLiteral("txtBarNufus"), h(4, 4));
        // Passport date and number share one field, in the order its caption PASAPORT TARİHİ VE
        // SAYISI names them.
        yaz(QStringLiteral("txtBarPasaport"), text::joinPresent({h(4, 5), h(4, 6)}, u" - "));
        yaz(QStringLiteral("txtBarIkametgah"), h(4, 7));
    }
}

void KimlikBildirimiRaporu::topluSatiriYaz(int r)
{
    // Row r counts from 1, and the column numbers are those TopluListeyiDoldur fills: 7 is the
    // birth place with the date, 10 the address. Columns 2, 3 and 7 are each used twice because
    // the bulk grid has no separate cells for the leaving part.
    const grid::Grid& g = k_.toplu();
    auto k = [&g, r](int c) { return g.text(r, c); };
    const struct {
        const char* alan;
        int c;
    } ortak[] = {{"txtAdiSoyadi", 2},       {"txtBabaAdi", 3},         {"txtDYeriveTarihi", 7},
                 {"Field20", 9},            {"txtGelYerinAdresi", 10}, {"txtBarinaninIlIlce", 11},
                 {"txtBarBucakKoy", 13},    {"txtOgrenimYeri", 15},    {"txtSinifi", 16},
                 {"txtNumarasi", 17},       {"txtGelisTarihi", 18},    {"txtAyrAdiSoyadi", 2},
                 {"txtAyrBabaAdi", 3},      {"txtAyrDyeriTar", 7}};
    for (const auto& o : ortak)
        yaz(QString::fromLatin1(o.alan), k(o.c));
    if (form4_) {
        yaz(QStringLiteral("txttckimlikno"), k(5));
        yaz(QStringLiteral("txtogrtelno"), k(4));
    } else {
        yaz(QStringLiteral("txtUyrugu"), k(8));
        // The card's serial number goes to the field name that only the bulk variant of the
        // standard layout has.
        yaz(QStringLiteral("txtNufusCuzdanNo"), k(12));
        yaz(QStringLiteral("txtBarIkametgah"), k(14));
    }
}

void KimlikBildirimiRaporu::fotografYukle(const QString& no)
{
    // The same control serves each record of a bulk run, so it is cleared first; otherwise a
    // student without a photo would be printed with the picture of the one before.
    auto* foto = find<rpt::PictureControl>(u"fotograf1");
    foto->clear();
    bool sayi = false;
    const qint64 n = no.trimmed().toLongLong(&sayi);
    // A text that is not a whole number, or a number of zero or less, ends here with the box
    // empty. "57" with blanks around it still gives 57, while "57a" and an empty text give no
    // photo.
    if (!sayi || n <= 0) return;
    const QString yol = fotograflar_.yol(n);
    if (!yol.trimmed().isEmpty()) foto->loadFile(yol);
}

void KimlikBildirimiRaporu::fetchData(bool& eof)
{
    if (!toplu_) {
        // The page header holds the whole form; no detail record follows.
        isaretleriYaz();
        if (!form4_) onaylariYaz();
        tekBarinaniYaz();
        teslimAlaniYaz();
        if (form4_) fotografYukle(k_.konaklikNo());
        return;
    }
    // sayac_ counts the rows already printed and, once raised, is the row to print, as grid rows
    // start at 1. With three rows, the first three calls print rows 1 to 3 and the fourth returns
    // here, leaving eof as the caller set it. The second test ends the run at 32767, the largest
    // qint16, before the count can pass that range.
    if (sayac_ >= k_.toplu().maxRows() || sayac_ == std::numeric_limits<qint16>::max()) return;
    ++sayac_;
    isaretleriYaz();
    if (!form4_) onaylariYaz();
    topluSatiriYaz(sayac_);
    teslimAlaniYaz();
    // Column 19 holds the boarding number of the row, so each form gets the photo of its own
    // student and not of the one chosen on the screen.
    if (form4_) fotografYukle(k_.toplu().text(sayac_, 19));
    eof = false;
}

void KimlikBildirimiRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void KimlikBildirimiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kDisaAktarmaAdi); }

void KimlikBildirimiRaporu::keyDown(int vk, int)
{
    // 27 is the virtual-key code of Escape.
    if (vk == 27) unload();
}

}  // namespace documents
