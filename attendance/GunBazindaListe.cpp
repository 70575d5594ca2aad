/*
 * Builds the student list for the one-day entry from a sort order and an optional range. The start
 * value becomes a bound condition in the SQL, while the end value is tested row by row as the
 * ordered result is read. One column, picked from the order, serves the start condition and the
 * sort, and the end test looks at the same column; the early stop depends on that agreement.
 */
#include "attendance/GunBazindaListe.h"

#include "platform/db/Database.h"
#include "rooms/OdaTablosu.h"

#include <optional>

namespace attendance {

namespace {

// The result is spliced into the SQL text, so it must stay one of these fixed names and never come
// from typed input. The last return also serves KonaklikNo.
QString kolonu(GunSiralama s)
{
    switch (s) {
    case GunSiralama::OkulNo: return QStringLiteral("Ogr_Numarasi");
    case GunSiralama::Adi: return QStringLiteral("Ogr_Adi");
    case GunSiralama::Soyadi: return QStringLiteral("Ogr_Soyadi");
    case GunSiralama::KonaklikNo: break;
    }
    return QStringLiteral("Ogr_Konaklik_No");
}

// The whole-number value of a typed text ("" or no number: none).
std::optional<qint64> sayisi(const QString& metin)
{
    bool gecerli = false;
    const qint64 n = core::SayiOku(metin, &gecerli);
    if (!gecerli || metin.isEmpty()) return std::nullopt;
    return n;
}

// The name is past the end: its first characters, as many as the end has,
// come after the end in a comparison by character codes.
bool adSonrasi(const QString& ad, const QString& son) { return ad.left(son.size()) > son; }

}  // namespace

QString SiralamaEtiketi(GunSiralama s)
{
    switch (s) {
    case GunSiralama::OkulNo: return QStringLiteral("Numara");
    case GunSiralama::Adi: return QStringLiteral("Adı");
    case GunSiralama::Soyadi: return QStringLiteral("Soyadı");
    case GunSiralama::KonaklikNo: break;
    }
    return QStringLiteral("Konaklik No");
}

bool SayiSiralamasi(GunSiralama s) { return s == GunSiralama::OkulNo || s == GunSiralama::KonaklikNo; }

QVector<GunListeSatiri> GunOgrencileriniListele(db::Database& v, const GunListeIstegi& istek)
{
    const QString kolon = kolonu(istek.siralama);
    const bool sayiSirasi = SayiSiralamasi(istek.siralama);
    QString sql = QStringLiteral(
        "SELECT Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel, OgrenciKonaklik"
        " WHERE Ogr_Konaklik_No=A_Ogr_Konaklik_No");
    db::Params p;
    const QString bas = istek.baslangic.trimmed();
    if (!bas.isEmpty()) {
        if (sayiSirasi) {
            const auto n = sayisi(bas);
            // Leaves before the transaction is opened and the query is run.
            if (!n) return {};
            p.push_back(*n);
        } else {
            p.push_back(bas);
        }
        sql += QStringLiteral(" AND ") + kolon + QStringLiteral(">=?");
    }
    sql += QStringLiteral(" ORDER BY ") + kolon;

    const QString son = istek.bitis.trimmed();
    std::optional<qint64> sonSayi;
    if (!son.isEmpty() && sayiSirasi) {
        bool gecerli = false;
        // Read as a decimal and cut to a whole number: an end of "12.7" becomes 12, so 13 is
        // already past it.
        sonSayi = qint64(son.toDouble(&gecerli));
        if (!gecerli) sonSayi = 0;   // a text that is no number reads as 0
    }

    QVector<GunListeSatiri> liste;
    db::Transaction okuma(v, db::Transaction::Read);
    for (db::Recordset rs = v.query(sql, p); !rs.eof(); rs.moveNext()) {
        GunListeSatiri s;
        s.konaklikNo = rs.fields(0).asInt();
        const db::Value okul = rs.fields(1).value();
        s.okulNo = okul.isNull() ? QString() : QString::number(okul.asInt());
        s.adi = rs.fields(2).asString().trimmed();
        s.soyadi = rs.fields(3).asString().trimmed();
        // An empty end skips the test, and the list runs to the last row.
        if (!son.isEmpty()) {
            bool gecti = false;
            switch (istek.siralama) {
            // A Null school number is never past the end, so such a student stays listed. With a
            // start value he is missing, because the SQL comparison with Null does not hold.
            case GunSiralama::OkulNo: gecti = !okul.isNull() && okul.asInt() > *sonSayi; break;
            // sonSayi has a value here: it is set above whenever the end is not empty and the
            // order is by number.
            case GunSiralama::KonaklikNo: gecti = s.konaklikNo > *sonSayi; break;
            // Compares the name as stored, not the trimmed copy shown in the list, so leading
            // blanks count.
            case GunSiralama::Adi: gecti = adSonrasi(rs.fields(2).asString(), son); break;
            case GunSiralama::Soyadi: gecti = adSonrasi(rs.fields(3).asString(), son); break;
            }
            // Stands outside the switch and therefore ends the row loop; the student who is past
            // the end is not added.
            if (gecti) break;
        }
        liste.push_back(s);
    }
    okuma.commit();
    return liste;
}

}  // namespace attendance
