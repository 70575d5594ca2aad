/*
 * Builds the study-hall absence list and, from that finished list, the yearly sheet.
 * EtutListesiniDoldur reads the absence rows of a range of student numbers, joins the students and
 * rooms in memory, and writes one line per student and date with a column per period. The
 * student's own columns and totals stand only on the first of their lines. SenelikCizelgeyiKur
 * relies on this: it reads the list grid rather than the file, and takes a filled name cell as the
 * start of a new student's block.
 */
#include "attendance/EtutDevamListesi.h"

#include "core/Tarih.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "rooms/OdaTablosu.h"

#include <QHash>
#include <vector>

namespace attendance {

namespace {

const char* const kTurler = "YIRHSGND";

const char* const kAylar[kSenelikAySayisi] = {"EYLÜL", "EKİM",  "KASIM", "ARALIK", "OCAK",
                                              "ŞUBAT", "MART", "NİSAN", "MAYIS", "HAZİRAN"};
// Runs parallel to kAylar; the shared index is also the month's row offset within a half of the
// yearly sheet.
const int kAyNumaralari[kSenelikAySayisi] = {9, 10, 11, 12, 1, 2, 3, 4, 5, 6};

// Index of a stored code, or -1 when the trimmed text is not exactly one of the eight capitals: "
// R " gives 2, while "r", "RR" and an empty text give -1.
int TurSirasi(const QString& saklanan)
{
    const QString t = saklanan.trimmed();
    if (t.size() != 1)
        return -1;
    for (int i = 0; i < 8; ++i)
        if (t.at(0) == QLatin1Char(kTurler[i]))
            return i;
    return -1;
}

struct EtutSatiri {
    qint64 no = 0;
    QString tarih;  // as stored
    qint64 etut = 0;
    QString tur;
};

// Put together from two tables: the room comes from OgrenciKonaklik and stays empty without a row
// there, the rest from OgrenciGenel.
struct OgrenciBilgisi {
    QString sinif, oda, adSoyad;
    qint64 okulNo = 0;
};

// The range as a WHERE fragment on `kolon` with its bound values.
QString AralikKosulu(const EtutAraligi& a, const QString& kolon, db::Params& p)
{
    // Each part begins with AND, so the query has to end in a condition such as WHERE 1=1. Values
    // are pushed in the order of their question marks, both ends are inclusive, and an open end
    // adds nothing.
    QString k;
    if (a.bas) {
        k += QStringLiteral(" AND ") + kolon + QStringLiteral(" >= ?");
        p.push_back(*a.bas);
    }
    if (a.bit) {
        k += QStringLiteral(" AND ") + kolon + QStringLiteral(" <= ?");
        p.push_back(*a.bit);
    }
    return k;
}

}  // namespace

// Compares year and month as text: "20231015" is cut to "202310", which lies between "202309" and
// "202406".
bool EtutPenceresi::icinde(const QString& saklananTarih) const
{
    const QString ym = saklananTarih.left(6);
    return ym >= bas && ym <= bit;
}

// "2023-2024" gives "202309" to "202406": mid(5) skips the first year and the separator.
EtutPenceresi EtutPenceresiOf(const QString& ogretimYili)
{
    return {ogretimYili.left(4) + QStringLiteral("09"), ogretimYili.mid(5) + QStringLiteral("06")};
}

QString EtutTuruHarfi(const QString& saklanan)
{
    const int i = TurSirasi(saklanan);
    if (i < 0)
        return QString();
    return i == 1 ? QStringLiteral("İ") : QString(QLatin1Char(kTurler[i]));
}

void EtutSayilari::say(const QString& saklanan)
{
    // Set for an unknown code as well, so such a student gets the full line of dashes from
    // EtutToplamMetni instead of the single "-" for no rows.
    satirVar = true;
    const int i = TurSirasi(saklanan);
    if (i >= 0)
        ++tur[size_t(i)];
}

int EtutSayilari::toplam() const
{
    int t = 0;
    for (int n : tur)
        t += n;
    return t;
}

// Two Y and one R give "Y:2 İ:- R:1 H:- S:- G:- N:- D:- TOP.:3 ÖZS.:2".
QString EtutToplamMetni(const EtutSayilari& s)
{
    if (!s.satirVar)
        return QStringLiteral("-");
    const auto parca = [](const QString& ad, int n) { return ad + (n == 0 ? QStringLiteral("-") : QString::number(n)); };
    const QString adlar[8] = {QStringLiteral("Y:"), QStringLiteral("İ:"), QStringLiteral("R:"), QStringLiteral("H:"),
                              QStringLiteral("S:"), QStringLiteral("G:"), QStringLiteral("N:"), QStringLiteral("D:")};
    QStringList p;
    for (int i = 0; i < 8; ++i)
        p << parca(adlar[i], s.tur[size_t(i)]);
    p << parca(QStringLiteral("TOP.:"), s.toplam()) << parca(QStringLiteral("ÖZS.:"), s.tur[0]);
    return p.join(u' ');
}

// An empty box leaves that end of the range open; text that SayiOku rejects becomes the bound 0,
// not an open end.
std::optional<qint64> AralikSiniri(const QString& kutu)
{
    if (kutu.trimmed().isEmpty())
        return std::nullopt;
    bool gecerli = false;
    const qint64 n = core::SayiOku(kutu, &gecerli);
    return gecerli ? n : 0;
}

void EtutListeGridiniHazirla(grid::Grid& liste)
{
    liste.setMaxRows(0);
    liste.setMaxCols(12);
    // EtutListesiniDoldur fills its 12-element rows in this order, and SenelikCizelgeyiKur with
    // its helpers reads columns 3, 5, 6 and 7 to 10 by number, so a moved column has to be moved
    // there too.
    const char* basliklar[12] = {"Sınıfı", "Oda No",       "Adı ve Soyadı", "Okul No",       "Kons. No", "Tarih",
                                 "1.ETÜT AKŞAM", "2.ETÜT AKŞAM", "3.ETÜT YATIŞ", "4. ETÜT SABAH", "5.ETÜT",   "TOPLAM"};
    for (int c = 1; c <= 12; ++c)
        liste.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
}

// Returns the number of absence rows read, not of lines listed. It can be above zero with an empty
// grid, when no row has a known student and a date inside the window.
int EtutListesiniDoldur(db::Database& dosya, const EtutAraligi& aralik, const QString& ogretimYili,
                        grid::Grid& liste)
{
    liste.setMaxRows(0);
    db::Transaction okuma(dosya, db::Transaction::Read);

    std::vector<EtutSatiri> satirlar;
    {
        db::Params p;
        const QString kosul = AralikKosulu(aralik, QStringLiteral("LNGOGRNO"), p);
        db::Recordset rs = dosya.query(
            QStringLiteral("SELECT LNGOGRNO, TXTTARIH, LNGETUTNO, TXTDEVAMSIZLIKTURU FROM ETUTDEVAM WHERE 1=1") + kosul +
                QStringLiteral(" ORDER BY LNGOGRNO, TXTTARIH"),
            p);
        for (; !rs.eof(); rs.moveNext())
            satirlar.push_back({rs.fields(0).asInt(), rs.fields(1).asString(), rs.fields(2).asInt(),
                                rs.fields(3).asString()});
    }
    if (satirlar.empty())
        return 0;

    // The students of the range and their rooms, read once.
    QHash<qint64, OgrenciBilgisi> ogrenciler;
    {
        db::Params p;
        const QString kosul = AralikKosulu(aralik, QStringLiteral("Ogr_Konaklik_No"), p);
        db::Recordset rs = dosya.query(QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Sinif, Ogr_Adi, Ogr_Soyadi, "
                                                      "Ogr_Numarasi FROM OgrenciGenel WHERE 1=1") + kosul,
                                       p);
        for (; !rs.eof(); rs.moveNext()) {
            OgrenciBilgisi& o = ogrenciler[rs.fields(0).asInt()];
            o.sinif = rs.fields(1).asString();
            // The space between the names keeps this text from ever being empty, even for a
            // student without a name. SenelikCizelgeyiKur needs that, as it finds students by a
            // filled name cell.
            o.adSoyad = rs.fields(2).asString().trimmed() + u' ' + rs.fields(3).asString().trimmed();
            o.okulNo = rs.fields(4).asInt();
        }
    }
    {
        db::Params p;
        const QString kosul = AralikKosulu(aralik, QStringLiteral("A_Ogr_Konaklik_No"), p);
        db::Recordset rs = dosya.query(
            QStringLiteral("SELECT A_Ogr_Konaklik_No, A_Ogr_Oda_No FROM OgrenciKonaklik WHERE 1=1") + kosul, p);
        for (; !rs.eof(); rs.moveNext()) {
            // find() and not [], so that a room row alone does not create a student; being in this
            // table decides below whether a number is listed.
            auto it = ogrenciler.find(rs.fields(0).asInt());
            if (it != ogrenciler.end())
                it->oda = rs.fields(1).asString().trimmed();
        }
    }
    okuma.commit();

    const EtutPenceresi pencere = EtutPenceresiOf(ogretimYili);
    std::vector<std::array<QString, 12>> satirlarGrid;
    satirlarGrid.reserve(satirlar.size());
    size_t i = 0;
    // Depends on the query's order by number and then date: a student's rows are adjacent, and so
    // are the rows of one date.
    while (i < satirlar.size()) {
        // One student's rows: counted over the window first, then listed.
        size_t son = i;
        EtutSayilari sayilar;
        while (son < satirlar.size() && satirlar[son].no == satirlar[i].no) {
            if (pencere.icinde(satirlar[son].tarih))
                sayilar.say(satirlar[son].tur);
            ++son;
        }
        const auto ogr = ogrenciler.constFind(satirlar[i].no);
        if (ogr != ogrenciler.constEnd()) {
            bool ilkSatir = true;
            QString sonTarih;
            for (size_t k = i; k < son; ++k) {
                const EtutSatiri& s = satirlar[k];
                const QString tarih = s.tarih.trimmed();
                const QString gosterim = core::TarihDuzenle(tarih);
                if (gosterim.isEmpty())
                    continue;
                // Rebuilds year and month from the displayed form: "15.10.2023" gives "202310".
                const QString ym = gosterim.mid(6, 4) + gosterim.mid(3, 2);
                if (ym < pencere.bas || ym > pencere.bit)
                    continue;
                // ilkSatir falls with the first line listed, not the first row read, so the
                // student's columns and totals are not lost when earlier rows are skipped.
                if (ilkSatir || tarih != sonTarih) {
                    std::array<QString, 12> yeni;
                    if (ilkSatir) {
                        yeni[0] = ogr->sinif;
                        yeni[1] = ogr->oda;
                        yeni[2] = ogr->adSoyad;
                        yeni[3] = QString::number(ogr->okulNo);
                        yeni[4] = QString::number(s.no);
                        yeni[11] = EtutToplamMetni(sayilar);
                        ilkSatir = false;
                    }
                    yeni[5] = gosterim;
                    sonTarih = tarih;
                    // This line is now satirlarGrid.back(), and further rows of the same date
                    // write into it. Period 1 goes to index 6 and period 5 to index 10; index 11
                    // is kept for the totals.
                    satirlarGrid.push_back(std::move(yeni));
                }
                // Periods beyond the five columns have no place on the list.
                if (s.etut >= 1 && s.etut <= 5)
                    satirlarGrid.back()[size_t(5 + s.etut)] = EtutTuruHarfi(s.tur);
            }
        }
        i = son;
    }

    liste.beginUpdate();
    liste.setMaxRows(int(satirlarGrid.size()));
    for (int r = 0; r < int(satirlarGrid.size()); ++r)
        for (int c = 0; c < 12; ++c)
            if (!satirlarGrid[size_t(r)][size_t(c)].isEmpty())
                liste.setText(r + 1, c + 1, satirlarGrid[size_t(r)][size_t(c)]);
    liste.endUpdate();
    return int(satirlar.size());
}

// An index outside the table gives an empty name here and 0 in SenelikAyNumarasi.
QString SenelikAyAdi(int i)
{
    return i >= 0 && i < kSenelikAySayisi ? QString::fromUtf8(kAylar[i]) : QString();
}

int SenelikAyNumarasi(int i)
{
    return i >= 0 && i < kSenelikAySayisi ? kAyNumaralari[i] : 0;
}

namespace {

// Rows r+1 .. r+23 of a student's block.
void SenelikBlokBasliklari(grid::Grid& sp1, int r)
{
    for (int yari = 0; yari < 2; ++yari) {
        // The "GÜNLER" rows are r+1 and r+13, each followed by its ten months. Row r+12 is left
        // blank, and the printed report uses that gap to begin its second table.
        const int gunler = r + 1 + yari * 12;
        sp1.setText(gunler, 1, QStringLiteral("GÜNLER"));
        for (int g = 1; g <= 16; ++g)
            sp1.setText(gunler, 4 * g, QString::number(g + yari * 16));
        for (int a = 0; a < kSenelikAySayisi; ++a) {
            sp1.setText(gunler + 1 + a, 1, SenelikAyAdi(a));
            sp1.setText(gunler + 1 + a, 2, QString::number(SenelikAyNumarasi(a)));
        }
    }
}

// One list line into the block starting at row r: the month's row of the
// half its day belongs to, four cells from column 4 × day (days 17-31 from
// column 4 × (day − 16)).
void SenelikGunuYerlestir(const grid::Grid& liste, int satir, grid::Grid& sp1, int r)
{
    // Traced for "20.11.2023": November has index 2, so the row is r+4; day 20 is past 16, so it
    // moves to r+16 and the cells start at column 4 × 4 = 16.
    const QString tarih = liste.text(satir, 6);
    const int gun = tarih.left(2).toInt();
    const int ay = tarih.mid(3, 2).toInt();
    int ayRow = 0;
    for (int i = 0; i < kSenelikAySayisi; ++i)
        if (kAyNumaralari[i] == ay)
            ayRow = r + 2 + i;
    // A month that is not on the sheet, or text without a usable day, places nothing.
    if (ayRow == 0 || gun < 1 || gun > 31)
        return;
    int ilk = 4 * gun;
    if (gun > 16) {
        ayRow += 12;
        ilk = 4 * (gun - 16);
    }
    // The sheet has four cells a day, so list columns 7 to 10 are copied and the fifth period
    // stays on the list only.
    for (int p = 0; p < 4; ++p)
        sp1.setText(ayRow, ilk + p, liste.text(satir, 7 + p));
}

}  // namespace

void SenelikCizelgeyiKur(const grid::Grid& liste, grid::Grid& sp1)
{
    sp1.setMaxRows(0);
    sp1.setMaxCols(kSenelikSutun);
    // Students are counted in a first pass so that the sheet gets its full number of rows before
    // anything is written.
    int ogrenci = 0;
    for (int s = 1; s <= liste.maxRows(); ++s)
        if (!liste.text(s, 3).isEmpty())
            ++ogrenci;
    sp1.beginUpdate();
    sp1.setMaxRows(ogrenci * kSenelikBlok);
    // blok is the first row of the current student's block, with 0 meaning that no student has
    // come yet; sonraki is where the next block will start.
    int blok = 0, sonraki = 1;
    for (int s = 1; s <= liste.maxRows(); ++s) {
        if (!liste.text(s, 3).isEmpty()) {
            blok = sonraki;
            sonraki += kSenelikBlok;
            // Name in column 1 and number in column 3 of the block's first row: the report's page
            // header reads them from there.
            sp1.setText(blok, 1, liste.text(s, 3));
            sp1.setText(blok, 3, liste.text(s, 5));
            SenelikBlokBasliklari(sp1, blok);
        }
        if (blok > 0)
            SenelikGunuYerlestir(liste, s, sp1, blok);
    }
    sp1.endUpdate();
}

}  // namespace attendance
