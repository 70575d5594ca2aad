/*
 * Supplies the data and the page arithmetic for printing student photographs. It reads students
 * from the year file, sorts them, tests whether a photo can be read and spreads a list of numbers
 * over pages and grid cells. Pages and the ranges of SayfaAraligi count from 1, while the cell
 * index of KucukResimKonumu counts from 0. The page functions depend on their arguments alone.
 */
#include "photos/FotografBasimi.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "photos/FotografTarama.h"
#include "platform/text/TurkishText.h"
#include "students/FotografIslemleri.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>

namespace photos {

namespace {

db::Database YilVt()
{
    // Only "A" is passed on; any other archive type becomes an empty text.
    return core::YilVeritabaniAc(core::oturum().ArsivTuru == QStringLiteral("A") ? QStringLiteral("A") : QString());
}

// Reads the fields by position, so it depends on the column order of kSecim. A number that cannot
// be parsed becomes 0.
BasimSatiri SatirOku(db::Recordset& rs)
{
    BasimSatiri s;
    s.no = rs.fields(0).asString().trimmed().toLongLong();
    s.adi = rs.fields(1).asString().trimmed();
    s.soyadi = rs.fields(2).asString().trimmed();
    s.okulNo = rs.fields(3).asString().trimmed();
    return s;
}

const QString kSecim = QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi FROM OgrenciGenel");

// The leading digits of a text as a number ("12a" 12, "a" 0).
qint64 BastakiSayi(const QString& metin)
{
    qint64 n = 0;
    for (const QChar c : metin.trimmed()) {
        // isDigit also accepts digits of other scripts; their codes lie above '9', so the second
        // test leaves 0 to 9.
        if (!c.isDigit() || c.unicode() > '9') break;
        // Keeps n * 10 within range by taking twelve significant digits at most: "1234567890123"
        // gives 123456789012.
        if (n > 99999999999LL) break;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

}  // namespace

const SayfaDuzeni& Duzen(SayfaTuru tur)
{
    // tur is the index, so the rows must follow the order of SayfaTuru and a new value needs its
    // own row. The table is static, which keeps the returned reference valid.
    static const SayfaDuzeni duzenler[] = {
        {16, 4, 10, 14, QSizeF(9, 12), "ar_fotograf_basimi16"},
        {36, 6, 7, 10, QSizeF(6, 8), "ar_fotograf_basimi32"},
        {64, 8, 5, 7, QSizeF(4, 6), "ar_fotograf_basimi64"},
    };
    return duzenler[int(tur)];
}

QVector<BasimSatiri> OgrencileriYukle()
{
    QVector<BasimSatiri> satirlar;
    db::Database v = YilVt();
    db::Recordset rs = v.query(kSecim + QStringLiteral(" ORDER BY Ogr_Konaklik_No"));
    for (; !rs.eof(); rs.moveNext()) satirlar.append(SatirOku(rs));
    return satirlar;
}

// No value means that all three boxes were blank and nothing was searched; an empty list means a
// search without a match. Filled boxes must all match exactly. Each branch adds a condition and
// its parameter together, which keeps the question marks and values in step.
std::optional<QVector<BasimSatiri>> OgrenciAra(const QString& no, const QString& adi, const QString& soyadi)
{
    if (no.trimmed().isEmpty() && adi.trimmed().isEmpty() && soyadi.trimmed().isEmpty()) return std::nullopt;
    QStringList kosullar;
    db::Params p;
    if (!no.trimmed().isEmpty()) {
        kosullar << QStringLiteral("Ogr_Konaklik_No=?");
        p.push_back(BastakiSayi(no));
    }
    if (!adi.trimmed().isEmpty()) {
        kosullar << QStringLiteral("Ogr_Adi=?");
        p.push_back(adi.trimmed());
    }
    if (!soyadi.trimmed().isEmpty()) {
        kosullar << QStringLiteral("Ogr_Soyadi=?");
        p.push_back(soyadi.trimmed());
    }
    QVector<BasimSatiri> satirlar;
    db::Database v = YilVt();
    db::Recordset rs = v.query(kSecim + QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND ")), p);
    for (; !rs.eof(); rs.moveNext()) satirlar.append(SatirOku(rs));
    return satirlar;
}

// Text without leading digits counts as 0 and large numbers are capped: "3x" gives 3, "-2" gives
// 0, "40000" gives 32767.
int Adet(const QString& hucre) { return int(std::min<qint64>(BastakiSayi(hucre), 32767)); }

// Column 2 sorts by first name, 3 by surname, any other by number. With sinifBazinda the number in
// adet comes first, compared as a number, so "9" stands before "10". Equal rows keep their earlier
// order.
void Sirala(QVector<BasimSatiri>& satirlar, int sutun, bool sinifBazinda)
{
    const auto anahtar = [sutun](const BasimSatiri& a, const BasimSatiri& b) {
        if (sutun == 2) return text::turkishCompare(a.adi, b.adi);
        if (sutun == 3) return text::turkishCompare(a.soyadi, b.soyadi);
        return a.no < b.no ? -1 : a.no > b.no ? 1 : 0;
    };
    std::stable_sort(satirlar.begin(), satirlar.end(), [&](const BasimSatiri& a, const BasimSatiri& b) {
        if (sinifBazinda && Adet(a.adet) != Adet(b.adet)) return Adet(a.adet) < Adet(b.adet);
        return anahtar(a, b) < 0;
    });
}

bool FotografVar(const core::FotografDizini& fotograflar, qint64 no)
{
    const QString yol = fotograflar.yol(no);
    if (yol.isEmpty()) return false;
    // The header tells whether the file is a picture we read; decoding
    // every photo at each change of a copies cell would be slow.
    // Only a plain file is read: a FIFO under a photo's name would hold
    // the sheet for ever.
    QFile dosya;
    if (!students::ResimDosyasiniAc(yol, dosya)) return false;
    QImageReader okuyucu(&dosya);
    // The content decides the format, so a picture with the wrong extension is still recognised.
    okuyucu.setDecideFormatFromContent(true);
    return okuyucu.canRead() && okuyucu.size().isValid();
}

core::FotografDizini FotografKlasoruDizini() { return core::FotografDizini(core::oturum().ArsivTuru); }

// If a number occurs twice, the row read last replaces the earlier name.
QHash<qint64, QString> OgrenciAdlari()
{
    QHash<qint64, QString> adlar;
    db::Database v = YilVt();
    db::Recordset rs = v.query(u"SELECT Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel");
    for (; !rs.eof(); rs.moveNext())
        adlar.insert(rs.fields(0).asString().trimmed().toLongLong(),
                     rs.fields(1).asString() + u' ' + rs.fields(2).asString());
    return adlar;
}

// Rounds up: 17 pictures at 16 per page give (17 + 15) / 16 = 2 pages, 16 give 1.
int SayfaSayisi(int n, int p) { return n <= 0 || p <= 0 ? 0 : (n + p - 1) / p; }

Aralik SayfaAraligi(int sayfa, int n, int p)
{
    // {1, 0} is the empty range: a loop from first to last does not run. Otherwise page 2 of 20
    // pictures at 16 per page is 17 to 20.
    if (sayfa < 1 || n <= 0) return {1, 0};
    return {(sayfa - 1) * p + 1, std::min(sayfa * p, n)};
}

std::optional<int> OncekiSayfa(int sayfa, int n)
{
    if (sayfa <= 1 || n <= 0) return std::nullopt;
    return sayfa - 1;
}

std::optional<int> SonrakiSayfa(int sayfa, int n, int p)
{
    // Multiplied as qint64 so that a large page number cannot overflow. Page 2 at 16 per page
    // covers 32: with 20 pictures there is no next page, with 33 there is.
    if (qint64(sayfa) * p >= n) return std::nullopt;
    return sayfa + 1;
}

std::optional<int> SonSayfa(int n, int p)
{
    if (n <= 0) return std::nullopt;
    return SayfaSayisi(n, p);
}

QPointF KucukResimKonumu(int i, const SayfaDuzeni& d)
{
    // With 4 per row, i = 5 falls in column 1 of row 1, both from 0: one sutunAraligi + 1.5 across
    // and one satirAraligi + 2 down.
    return QPointF((i % d.satirda) * d.sutunAraligi + 1.5, (i / d.satirda) * d.satirAraligi + 2);
}

QVector<QStringList> SayfaIzgarasi(const QStringList& liste, int satirda)
{
    QVector<QStringList> satirlar;
    for (int i = 0; i < liste.size(); ++i) {
        // Each new row is created at full width with empty texts, so 5 numbers at 4 per row give
        // two rows, the second with three empty cells. satirda must not be 0, as it divides here.
        if (i % satirda == 0) satirlar.append(QStringList(satirda, QString()));
        satirlar.last()[i % satirda] = SekizHane(liste[i].toLongLong());
    }
    return satirlar;
}

}  // namespace photos
