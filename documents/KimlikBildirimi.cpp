/*
 * Lays out the grids behind the residents' identity form, fills them from the year file, and saves
 * and loads them. A form grid starts wholly closed and its design then opens the entry cells, so a
 * closed cell holds a label, a value written by code, or nothing. Cell positions are a shared
 * contract: the database fill, the clearing functions, the copy into the leaving part and the
 * printed report all address the same rows and columns by number. File paths are built in steps
 * from the program folder, the school year and the file name.
 */
#include "documents/KimlikBildirimi.h"

#include "core/AdresMetni.h"
#include "core/Degerler.h"
#include "core/OrtakAramalar.h"
#include "core/Oturum.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridFile.h"
#include "platform/ini/LineFile.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/YerlestirmeDosyalari.h"
#include "platform/text/JoinPresent.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace documents {

namespace {

// Columns 2 and 3 are wider than the design's 24.12 and 19 characters: the
// resident grid's exchange heading ("HALİNDE BELGEYİ DÜZENLEYEN İLE",
// "KOLLUK ÖRGÜTÜ ARASINDA") needs that much with our fonts.
constexpr double kGenislikler[kKimlikKolon] = {22.12, 29, 23, 30.62};

// The look of a form grid: the columns above, and no column header strip
// (the form's heading rows stand inside it; letters there would mean nothing).
void FormGorunumu(grid::Grid& g)
{
    // The loop stops at the smaller of the grid's column count and four, so a grid with fewer
    // columns gets no width for a column it lacks. Grid columns count from 1 and the array from 0,
    // so column 2 takes kGenislikler[1], which is 29.
    for (int c = 1; c <= std::min(g.maxCols(), kKimlikKolon); ++c)
        g.setColWidth(c, kGenislikler[c - 1]);
    g.setRowHeight(0, 0);
}

// One cell of a form grid's design.
struct Hucre {
    int satir, kolon;
    // A label wins over a length: HucreleriKur looks at uzunluk only when etiket is null, which is
    // why entry cells are written as row, column, nullptr, length.
    const char* etiket = nullptr;  // a fixed text
    int uzunluk = 0;               // an entry of this length
    bool dolu = false;             // written by the screen only
};

// Resets a grid to an empty, closed form of satirSayisi rows. It must run before HucreleriKur,
// whose opened cells it would close again.
void FormIzgarasi(grid::Grid& g, int satirSayisi)
{
    // The size comes first because FormGorunumu reads the column count and the loop below
    // addresses cells up to the last row.
    g.setMaxCols(kKimlikKolon);
    g.setMaxRows(satirSayisi);
    FormGorunumu(g);
    g.setEnterAction(grid::EnterAction::Down);
    // Every cell is closed until the design opens it as an entry.
    for (int r = 1; r <= satirSayisi; ++r)
        for (int c = 1; c <= kKimlikKolon; ++c) {
            g.setText(r, c, QString());
            g.setKind(r, c, grid::CellKind::Text);
            g.setLocked(r, c, true);
        }
}

// Applies a design list to a grid that FormIzgarasi has just closed. Labels keep their lock and
// only cells with a positive length are opened, so a position missing from the list stays closed,
// such as row 10, column 2 of the resident grid, which takes the phone number from the database.
void HucreleriKur(grid::Grid& g, std::initializer_list<Hucre> hucreler)
{
    for (const Hucre& h : hucreler) {
        if (h.etiket) {
            g.setText(h.satir, h.kolon, QString::fromUtf8(h.etiket));
            g.setKind(h.satir, h.kolon, grid::CellKind::Label);
        } else if (h.uzunluk > 0) {
            g.setLocked(h.satir, h.kolon, false);
            g.setMaxLength(h.satir, h.kolon, h.uzunluk);
        }
    }
}

QString Metin(const db::Recordset& rs, const char* ad) { return core::NZ(rs.fields(QString::fromLatin1(ad)).toVariant()); }

// A stored value as it stands, Null as "".
QString Ham(const db::Recordset& rs, const char* ad)
{
    const QVariant v = rs.fields(QString::fromLatin1(ad)).toVariant();
    return v.isNull() ? QString() : v.toString();
}

// The blank is added whatever the two parts hold, so a missing first name gives a leading blank,
// and two missing parts give a single blank rather than an empty text.
QString AdSoyad(const db::Recordset& rs) { return Ham(rs, "Ogr_Adi") + QLatin1Char(' ') + Ham(rs, "Ogr_Soyadi"); }

QString KimlikYolu(const QString& ad) { return sys::resolvePath(core::oturum().ProgramKlasoru + QLatin1Char('/') + ad); }

}  // namespace

// The position in this list is the kind's number: TuruIsaretle marks building grid row number + 2,
// and the report uses it as the index of its mark fields. Reordering the captions alone would put
// marks beside the wrong kind.
QStringList KullanimTurleri()
{
    return {QStringLiteral("RESMİ ÖĞRENCİ YURDU"), QStringLiteral("ÖZEL ÖĞRENCİ YURDU"),
            QStringLiteral("YATILI OKUL KONAKLIĞI"), QStringLiteral("YETİŞTİRME YURDU"),
            QStringLiteral("KÖY ODASI"),           QStringLiteral("RESMİ BİNA"),
            QStringLiteral("İŞ YERİ")};
}

// The report writes the address lines to its fields in this same order, and BinaIzgarasiniKur
// takes eight entries by index, so both order and count must stay as they are.
QStringList AdresEtiketleri()
{
    return {QStringLiteral("İL - İLÇE :"),     QStringLiteral("BUCAK - KÖY :"),   QStringLiteral("MAHALLE :"),
            QStringLiteral("MEVKİ - SEMPT :"), QStringLiteral("CADDE - SOKAK :"), QStringLiteral("BİNA NO :"),
            QStringLiteral("TEL NO :"),        QStringLiteral("ADI : ")};
}

void BinaIzgarasiniKur(grid::Grid& g)
{
    FormIzgarasi(g, kBinaSatir);
    // Column 3 holds two approval blocks, rows 3 to 5 under ONAY 1 and rows 7 and 8 under ONAY 2.
    // The report reads these five cells by position.
    HucreleriKur(g, {{1, 1, "BİNANIN"}, {1, 2, "BULUNDUĞU YER"}, {1, 3, "BİNANIN"}, {1, 4, "KULLANMA TÜRÜ"},
                     {2, 3, "ONAY 1"}, {3, 3, nullptr, 24}, {4, 3, nullptr, 24}, {5, 3, nullptr, 24},
                     {6, 3, "ONAY 2"}, {7, 3, nullptr, 24}, {8, 3, nullptr, 24}});
    // The lengths run parallel to the labels, and entry i goes to row i + 2, below the heading
    // row: index 5, BİNA NO, lands in row 7 with at most 8 characters, and index 7 in row 9, the
    // last one.
    const int uzunluklar[] = {30, 30, 30, 30, 30, 8, 15, 100};
    const QStringList etiketler = AdresEtiketleri();
    for (int i = 0; i < 8; ++i) {
        g.setText(i + 2, 1, etiketler.at(i));
        g.setKind(i + 2, 1, grid::CellKind::Label);
        g.setLocked(i + 2, 2, false);
        g.setMaxLength(i + 2, 2, uzunluklar[i]);
    }
    // Rows 2 to 8 give one check cell to each of the seven kinds; row 9 has an address entry but
    // no kind. They start as "0", and IsaretliTur counts only "1" as marked.
    for (int r = 2; r <= 8; ++r) {
        g.setKind(r, 4, grid::CellKind::Check);
        g.setLocked(r, 4, false);
        g.setText(r, 4, QStringLiteral("0"));
    }
}

// Rows 2 to 11 describe the resident, and rows 13 to 15, under the headings of row 12, form the
// part exchanged when the resident leaves. Column 2 of rows 10, 11, 13, 14 and 15 is not listed,
// so it cannot be typed in: BarinanBilgileriniDoldur writes these cells, and AyrilmaKisminiKopyala
// renews the last three.
void BarinanIzgarasiniKur(grid::Grid& g)
{
    FormIzgarasi(g, kBarinanSatir);
    HucreleriKur(g, {{1, 2, "BARINANIN"},
                     {1, 3, "BİLGİLERİ"},
                     {2, 1, "ADI SOYADI :"},
                     {2, 2, nullptr, 30},
                     {2, 3, "İL - İL ÇE :"},
                     {2, 4, nullptr, 30},
                     {3, 1, "BABA ADI :"},
                     {3, 2, nullptr, 30},
                     {3, 3, "BUCAK KÖY :"},
                     {3, 4, nullptr, 25},
                     {4, 1, "D.YERİ VE TARİHİ :"},
                     {4, 2, nullptr, 30},
                     {4, 3, "NÜFUS CÜZDANI NO :"},
                     {4, 4, nullptr, 20},
                     {5, 1, "UYRUĞU :"},
                     {5, 2, nullptr, 30},
                     {5, 3, "PASAPORT TARİHİ :"},
                     {5, 4, nullptr, 10},
                     {6, 1, "İŞİ :"},
                     {6, 2, nullptr, 30},
                     {6, 3, "PASAPORT NO SU :"},
                     {6, 4, nullptr, 10},
                     {7, 1, "GELİŞ TARİHİ :"},
                     {7, 2, nullptr, 10},
                     {7, 3, "İKAMETGAH :"},
                     {7, 4, nullptr, 120},
                     {8, 1, "GELDİĞİ YERİN ADRESİ :"},
                     {8, 2, nullptr, 240},
                     {8, 3, "ÖĞRENCİ"},
                     {8, 4, "İSE"},
                     {9, 1, "ONAY TARİHİ : "},
                     {9, 2, nullptr, 10},
                     {9, 3, "ÖĞRENİM YERİ :"},
                     {9, 4, nullptr, 240},
                     {10, 1, "TELEFON NO:"},
                     {10, 3, "SINIFI :"},
                     {10, 4, nullptr, 14},
                     {11, 1, "TC KİMLİK NO:"},
                     {11, 3, "NUMARASI :"},
                     {11, 4, nullptr, 14},
                     {12, 1, "BARINANIN AYRILMASI"},
                     {12, 2, "HALİNDE BELGEYİ DÜZENLEYEN İLE"},
                     {12, 3, "KOLLUK ÖRGÜTÜ ARASINDA "},
                     {12, 4, "DEĞİŞTİRİLECEK KISIM"},
                     {13, 1, "ADI SOYADI :"},
                     {13, 3, "BARINILAN BİNA ADRESİ :"},
                     {13, 4, nullptr, 60},
                     {14, 1, "BABA ADI :"},
                     {14, 3, "AYRILIŞ TARİHİ :"},
                     {14, 4, nullptr, 10},
                     {15, 1, "D. YERİ VE TARİHİ :"}});
}

// The report's teslimAlaniYaz reads the four entries by position: name, rank and date in column 2
// of rows 2 to 4, and the duty in row 2, column 4.
void TeslimAlanIzgarasiniKur(grid::Grid& g)
{
    FormIzgarasi(g, kTeslimSatir);
    HucreleriKur(g, {{1, 2, "BELGEYİ TESLİM"},
                     {1, 3, "ALANIN"},
                     {2, 1, "ADI SOYADI :"},
                     {2, 2, nullptr, 27},
                     {2, 3, "GÖREVİ :"},
                     {2, 4, nullptr, 30},
                     {3, 1, "RÜTBESİ :"},
                     {3, 2, nullptr, 20},
                     {4, 1, "ALINIŞ TARİHİ :"},
                     {4, 2, nullptr, 10}});
}

// The heading order must match the order of values in TopluListeyiDoldur and the column numbers in
// the report's topluSatiriYaz; nothing but the position links the three.
void TopluIzgarasiniKur(grid::Grid& g)
{
    g.setMaxCols(kTopluKolon);
    g.setMaxRows(0);
    g.setLocked(-1, -1, true);
    // Each column named for what the bulk fill writes into it.
    const char* const basliklar[kTopluKolon] = {
        "Okul No",      "Adı Soyadı",  "Baba Adı",       "Telefon",          "T.C. Kimlik No",
        "Doğum Tarihi", "Doğum Yeri ve Tarihi",          "Uyruğu",           "İşi",
        "Adres",        "İl - İlçe",   "Cüzdan Seri No", "Mahalle - Köy",    "Kayıtlı Adres",
        "Okulu",        "Sınıfı",      "Numarası",       "Kayıt Tarihi",     "Konaklık No"};
    for (int c = 1; c <= kTopluKolon; ++c)
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
}

QString KesikTarih(const QString& saklanan)
{
    // No date stored prints nothing, not its separators ("..").
    if (saklanan.trimmed().isEmpty()) return {};
    // For "20100915" the parts are "15", "09" and "2010", giving "15.09.2010". A shorter text is
    // cut the same way: "2010" gives "10..2010", since mid at the end of the text returns nothing.
    return saklanan.right(2) + QLatin1Char('.') + saklanan.mid(4, 2) + QLatin1Char('.') + saklanan.left(4);
}

QString DogumSatiri(const QString& yer, const QString& saklananTarih)
{
    return text::joinPresent({yer, KesikTarih(saklananTarih)}, u" ");
}

QString CiftBosluklariSil(QString metin)
{
    // The search resumes where the pair was deleted, so blanks that close up there are examined
    // again; nothing before i needs a second look, as i was the leftmost pair. Two words parted by
    // three blanks end with one between them, while two blanks leave none and join the words.
    for (qsizetype i = metin.indexOf(QLatin1String("  ")); i >= 0; i = metin.indexOf(QLatin1String("  "), i))
        metin.remove(i, 2);
    return metin;
}

QString OkulAdiGetir(db::Database& v, const QString& okulNo)
{
    // An empty number returns before the query, so it is not looked up as whatever number N_TVAL
    // would make of it.
    if (okulNo.isEmpty()) return QString();
    db::Recordset rs = v.query(QStringLiteral("SELECT Okul_Adi FROM Okul WHERE Okul_No=?"), {qint64(core::N_TVAL(okulNo))});
    return rs.eof() ? QString() : Metin(rs, "Okul_Adi");
}

QList<OgrenciSecenegi> OgrenciListesi(db::Database& v)
{
    // Reads OgrenciGenel alone, without joining the boarding table, so the list can hold a student
    // for whom BarinanBilgileriniDoldur later returns false.
    QList<OgrenciSecenegi> l;
    for (db::Recordset rs = v.query(QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel "
                                                   "ORDER BY Ogr_Adi, Ogr_Soyadi"));
         !rs.eof(); rs.moveNext())
        l << OgrenciSecenegi{rs.fields("Ogr_Konaklik_No").value().asInt(),
                             Ham(rs, "Ogr_Konaklik_No") + QStringLiteral(" - ") + AdSoyad(rs)};
    return l;
}

bool BarinanBilgileriniDoldur(db::Database& v, qint64 no, grid::Grid& g)
{
    // The join needs a row in both tables, so a student with only a general record counts as not
    // found.
    db::Recordset rs = v.query(QStringLiteral("SELECT * FROM OgrenciGenel, OgrenciKonaklik WHERE Ogr_Konaklik_No = "
                                              "A_Ogr_Konaklik_No AND Ogr_Konaklik_No = ?"),
                               {no});
    if (rs.eof()) return false;
    // Name, father's name and birth line are kept in variables because each goes to two cells:
    // rows 2, 3 and 4, and eleven rows lower in the leaving part.
    const QString ad = AdSoyad(rs), baba = Metin(rs, "Ogr_Nufus_Baba_Adi");
    const QString dogum = DogumSatiri(Metin(rs, "Ogr_Nufus_Dogum_Yeri"), Metin(rs, "Ogr_Nufus_Dogum_Tarih"));
    // Typed cells such as the passport date and number have no entry here, so choosing a student
    // leaves them as they were. DoldurulanHucreleriTemizle lists the same 19 positions; a cell
    // added only here would keep the former student's value when the next one has no boarding row.
    const struct {
        int r, c;
        QString deger;
    } yazilanlar[] = {
        {2, 2, ad},
        {13, 2, ad},
        {3, 2, baba},
        {14, 2, baba},
        {10, 2, Metin(rs, "Ogr_Telefon")},
        {11, 2, core::NZ(core::KimlikNoDegeri(rs, QStringLiteral("Ogr_Mernis_No")).toVariant())},
        {7, 2, KesikTarih(Metin(rs, "Ogr_Kayit_Tarih"))},
        {4, 2, dogum},
        {15, 2, dogum},
        {5, 2, Metin(rs, "Ogr_Nufus_Uyrugu")},
        {6, 2, QStringLiteral("Öğrenci")},
        {8, 2, core::AdresMetni(Ham(rs, "Ogr_Adres"))},
        {2, 4, text::joinPresent({Metin(rs, "Ogr_Nufus_Ili"), Metin(rs, "Ogr_Nufus_Ilce")}, u" - ")},
        {4, 4, Metin(rs, "Ogr_Nufus_Cuzdan_Seri_No")},
        {3, 4, Metin(rs, "Ogr_Nufus_Mahalle_Koy")},
        {7, 4, core::AdresMetni(Ham(rs, "Ogr_Adres"))},
        {9, 4, OkulAdiGetir(v, Metin(rs, "A_Ogr_Okul_No"))},
        {10, 4, Metin(rs, "Ogr_Sinif")},
        {11, 4, Metin(rs, "Ogr_Numarasi")},
    };
    for (const auto& y : yazilanlar)
        g.setText(y.r, y.c, y.deger);
    return true;
}

void DoldurulanHucreleriTemizle(grid::Grid& g)
{
    for (const auto& [r, c] : std::initializer_list<std::pair<int, int>>{{2, 2}, {13, 2}, {3, 2}, {14, 2}, {10, 2}, {11, 2}, {7, 2}, {4, 2}, {15, 2},
                              {5, 2}, {6, 2}, {8, 2}, {2, 4}, {4, 4}, {3, 4}, {7, 4}, {9, 4}, {10, 4}, {11, 4}})
        g.setText(r, c, QString());
}

void BarinanHucreleriniTemizle(grid::Grid& g)
{
    // Row 12 is left out because it holds headings, and column 4 also skips row 8, where the cell
    // is the label İSE; clearing these would remove captions from the form.
    for (int r : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15})
        g.setText(r, 2, QString());
    for (int r : {2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15})
        g.setText(r, 4, QString());
}

void AyrilmaKisminiKopyala(grid::Grid& g)
{
    // Rows 2, 3 and 4 go to rows 13, 14 and 15. The targets are closed to typing, so a name
    // corrected by hand in row 2 reaches row 13 through this copy.
    for (int r = 2; r <= 4; ++r)
        g.setText(r + 11, 2, g.text(r, 2));
}

void BarinanUzunluklariniAyarla(grid::Grid& g)
{
    g.setMaxLength(7, 4, 120);
    g.setMaxLength(8, 2, 240);
    g.setMaxLength(9, 4, 240);
}

int TopluListeyiDoldur(db::Database& v, grid::Grid& g)
{
    g.setMaxRows(0);
    // The rows are collected first because their number is known only when the recordset ends; the
    // grid is then sized once and written.
    QList<QStringList> satirlar;
    for (db::Recordset rs = v.query(QStringLiteral("SELECT * FROM OgrenciGenel OG, OgrenciKonaklik OKN WHERE "
                                                   "OG.Ogr_Konaklik_No = OKN.A_Ogr_Konaklik_No ORDER BY Ogr_Adi, "
                                                   "Ogr_Soyadi"));
         !rs.eof(); rs.moveNext()) {
        const QString dogumTarihi = KesikTarih(Metin(rs, "Ogr_Nufus_Dogum_Tarih"));
        // A value's position is its column: the first is column 1 and the boarding number at the
        // end is column 19, which the report uses to find the photo. An inserted value shifts the
        // later columns, and the list must keep kTopluKolon items because the loop below reads
        // that many from each row.
        satirlar << QStringList{Metin(rs, "Ogr_Numarasi"),
                                AdSoyad(rs),
                                Ham(rs, "Ogr_Nufus_Baba_Adi"),
                                Metin(rs, "Ogr_Telefon"),
                                core::NZ(core::KimlikNoDegeri(rs, QStringLiteral("Ogr_Mernis_No")).toVariant()),
                                dogumTarihi,
                                text::joinPresent({Ham(rs, "Ogr_Nufus_Dogum_Yeri"), dogumTarihi}, u" "),
                                Ham(rs, "Ogr_Nufus_Uyrugu"),
                                QStringLiteral("Öğrenci"),
                                core::AdresMetni(Ham(rs, "Ogr_Adres")),
                                text::joinPresent({Ham(rs, "Ogr_Nufus_Ili"), Ham(rs, "Ogr_Nufus_Ilce")}, u" - "),
                                Ham(rs, "Ogr_Nufus_Cuzdan_Seri_No"),
                                Ham(rs, "Ogr_Nufus_Mahalle_Koy"),
                                core::AdresMetni(Ham(rs, "Ogr_Adres")),
                                OkulAdiGetir(v, Metin(rs, "A_Ogr_Okul_No")),
                                Ham(rs, "Ogr_Sinif"),
                                Ham(rs, "Ogr_Numarasi"),
                                KesikTarih(Ham(rs, "Ogr_Kayit_Tarih")),
                                Ham(rs, "Ogr_Konaklik_No")};
    }
    g.setMaxRows(int(satirlar.size()));
    for (int r = 0; r < satirlar.size(); ++r)
        for (int c = 0; c < kTopluKolon; ++c)
            g.setText(r + 1, c + 1, satirlar.at(r).at(c));
    return int(satirlar.size());
}

void TuruIsaretle(grid::Grid& bina, int tur)
{
    // Rewrites all seven cells, so at most one holds "1". Kind 0 is row 2 and kind 6 is row 8; a
    // number outside 0 to 6 matches no row and clears them all.
    for (int r = 2; r <= 8; ++r)
        bina.setText(r, 4, r == tur + 2 ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<int> IsaretliTur(const grid::Grid& bina)
{
    std::optional<int> tur;
    // There is no early exit, so "1" in rows 3 and 6 gives 4, the kind of the later row. With no
    // mark the result stays nullopt, which is distinct from kind 0.
    for (int r = 2; r <= 8; ++r)
        if (bina.value(r, 4) == QLatin1String("1")) tur = r - 2;
    return tur;
}

QString AdresDosyasi() { return KimlikYolu(QStringLiteral("X.INI")); }

QStringList AdresleriOku()
{
    const QString yol = AdresDosyasi();
    if (!QFile::exists(yol)) AdresleriYaz(QStringList(8, QString()));
    return ini::readLines(yol, 8).mid(0, 8);
}

bool AdresleriYaz(const QStringList& satirlar) { return ini::writeLines(AdresDosyasi(), satirlar); }

QString KimlikKlasoru() { return KimlikYolu(QStringLiteral("KimlikBelgeleri")); }

QString KimlikYilKlasoru(const QString& ogretimYili)
{
    return sys::resolvePath(KimlikKlasoru() + QLatin1Char('/') + ogretimYili);
}

QString BinaDosyasi(const QString& ogretimYili)
{
    return sys::resolvePath(KimlikYilKlasoru(ogretimYili) + QStringLiteral("/sp_bina.sp"));
}

QString TeslimAlanDosyasi(const QString& ogretimYili)
{
    return sys::resolvePath(KimlikYilKlasoru(ogretimYili) + QStringLiteral("/sp_teslimalan.sp"));
}

QString BarinanDosyasi(const QString& ogretimYili, qint64 no)
{
    return sys::resolvePath(KimlikYilKlasoru(ogretimYili) + QStringLiteral("/%1.sp").arg(no));
}

bool IzgaraDosyasiYaz(const grid::Grid& g, const QString& yol, QString* hata)
{
    return grid::saveGrid(g, yol, grid::FileMode::Full, hata);
}

bool IzgaraDosyasiOku(grid::Grid& g, const QString& yol)
{
    if (!QFile::exists(yol))
        return false;
    const bool okundu = grid::loadGrid(g, yol);
    // A file keeps the widths and the header of the run that saved it; the
    // grid keeps its own look.
    FormGorunumu(g);
    return okundu;
}

QString BarinanDosyasi(const KimlikBelgesiYeri& yer)
{
    if (!yer.arsiv) return BarinanDosyasi(yer.ogretimYili, yer.no);
    return sys::resolvePath(KimlikYilKlasoru(yer.ogretimYili) + QStringLiteral("/Arsiv/%1.sp").arg(yer.no));
}

bool KimlikBelgesiniSil(const KimlikBelgesiYeri& yer, QString* hata)
{
    const QString yol = BarinanDosyasi(yer);
    // In its folder walked down from the data root: a folder swapped for a
    // link deletes nothing where it points.
    if (sys::removePlainFile(yol)) return true;
    if (hata) *hata = yol;
    return false;
}

bool KimlikBelgesiniSil(const QString& ogretimYili, qint64 no, QString* hata)
{
    // Stands for a student still in the year file: arsiv is false, so a grid of the same number in
    // the Arsiv folder is not touched.
    return KimlikBelgesiniSil(KimlikBelgesiYeri{ogretimYili, no, false}, hata);
}

bool KimlikBelgesiniTasi(const KimlikBelgesiYeri& eski, const KimlikBelgesiYeri& yeni, QString* hata)
{
    // The steps below are chained in order: the target folder, which may not exist before a first
    // archived student, is made before the rename, and the owner-only setting is applied to the
    // file under its new name.
    const QString kaynak = BarinanDosyasi(eski);
    const QString hedef = BarinanDosyasi(yeni);
    // A source that is the same file as the target also counts as done, so a file is not renamed
    // over itself.
    if (!QFile::exists(kaynak) || QFileInfo(kaynak) == QFileInfo(hedef)) return true;
    // Both folders walked down from the data root, never through a link.
    const bool tasindi = sys::makeOwnerOnlyFolder(QFileInfo(hedef).absolutePath()) && sys::renameOver(kaynak, hedef)
                         && sys::applyOwnerOnly(hedef);
    if (!tasindi && hata) *hata = kaynak;
    return tasindi;
}

}  // namespace documents
