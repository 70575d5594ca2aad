/*
 * Turns the state of a selection panel into one SELECT over the home-leave students, and reads the
 * values its building, floor and room boxes offer. The statement builders only return text and
 * parameters for the caller to run, while the list functions query the database at once. Each
 * optional condition appends its placeholder and its parameter together, so the parameters stand
 * in the order of the question marks.
 */
#include "leave/EvciSecimi.h"

#include "core/Degerler.h"
#include "rooms/OdaTablosu.h"
#include "rooms/OdaTanimlama.h"

namespace leave {

namespace {

// Opens with a blank and ends inside the WHERE clause, so a column list goes straight before it
// and a further condition is just another " AND ...".
const QString kTemel = QStringLiteral(" FROM OgrenciKonaklik, OgrenciGenel WHERE Ogr_Konaklik_No=A_Ogr_Konaklik_No"
                                      " AND A_Ogr_Evci='1'");

QString AlanAdi(AralikAlani a)
{
    switch (a) {
    case AralikAlani::KonaklikNo: return QStringLiteral("A_Ogr_Konaklik_No");
    case AralikAlani::Adi: return QStringLiteral("Ogr_Adi");
    case AralikAlani::Soyadi: return QStringLiteral("Ogr_Soyadi");
    case AralikAlani::Sinif: return QStringLiteral("Ogr_Sinif");
    }
    return QString();
}

QStringList Liste(db::Database& v, const QString& sql, const db::Params& p)
{
    QStringList out;
    for (db::Recordset rs = v.query(sql, p); !rs.eof(); rs.moveNext())
        out << core::Metin(rs.fields(0).value());
    return out;
}

}  // namespace

QString EvciSorgusu(const QString& secilenler, const EvciSecimi& s, const QString& siralama, EvciSorgu& q)
{
    // Built apart from `q` and moved into it at the end, so an early return with a message leaves
    // the caller's statement as it was.
    EvciSorgu out;
    out.sql = secilenler + kTemel;
    if (s.noKutulari) {
        const qint64 bas = qint64(core::N_TVAL(s.baslangicNo));
        const qint64 bit = qint64(core::N_TVAL(s.bitisNo));
        if (bas > 0) {
            out.sql += QStringLiteral(" AND A_Ogr_Konaklik_No >= ?");
            out.params.push_back(bas);
        }
        if (bit > 0) {
            out.sql += QStringLiteral(" AND A_Ogr_Konaklik_No <= ?");
            out.params.push_back(bit);
        }
    }
    if (s.alan) {
        const QString alan = AlanAdi(*s.alan);
        const std::pair<QString, QString> kutular[] = {{s.baslangicDeger, QStringLiteral(">=")},
                                                       {s.bitisDeger, QStringLiteral("<=")}};
        for (const auto& [metin, islec] : kutular) {
            // Tested untrimmed: a lone blank counts as a value. Names and classes compare as text,
            // so an end of "B" leaves out "Berk", which sorts after it.
            if (metin.isEmpty())
                continue;
            out.sql += QStringLiteral(" AND %1 %2 ?").arg(alan, islec);
            if (*s.alan == AralikAlani::KonaklikNo) {
                bool gecerli = false;
                const qint64 no = core::SayiOku(metin.trimmed(), &gecerli);
                if (!gecerli)
                    return QStringLiteral("\"%1\" kutusuna bir konaklık numarası (yalnız rakam) giriniz.")
                        .arg(islec == QLatin1String(">=") ? QStringLiteral("Başlangıç") : QStringLiteral("Bitiş"));
                out.params.push_back(no);
            } else {
                out.params.push_back(metin);
            }
        }
    }
    const std::pair<QString, QString> yerler[] = {{s.bina, QStringLiteral("A_Ogr_Bina_No")},
                                                  {s.kat, QStringLiteral("A_Ogr_Kat_No")},
                                                  {s.oda, QStringLiteral("A_Ogr_Oda_No")}};
    // The boxes act independently: a room without a building matches that room number in every
    // building.
    for (const auto& [metin, kolon] : yerler) {
        if (metin.isEmpty())
            continue;
        out.sql += QStringLiteral(" AND %1 = ?").arg(kolon);
        out.params.push_back(metin);
    }
    out.sql += siralama;
    q = std::move(out);
    return QString();
}

// Keeps the home-leave condition of kTemel, so the number of a student who is not on home leave
// gives no row.
EvciSorgu EvciNumaraSorgusu(const QString& secilenler, qint64 konaklikNo)
{
    return {secilenler + kTemel + QStringLiteral(" AND A_Ogr_Konaklik_No = ?"), {konaklikNo}};
}

QStringList EvciBinalari(db::Database& v) { return rooms::OdaTanimlama(v).Binalar(); }

QStringList EvciKatlari(db::Database& v, const QString& bina)
{
    // An empty building is still compared here, unlike in EvciSorgusu, where it drops the
    // condition.
    return Liste(v, QStringLiteral("SELECT Oda_Kat_No FROM Oda WHERE Oda_Bina_No=? GROUP BY Oda_Kat_No"), {bina});
}

QStringList EvciOdalari(db::Database& v, const QString& bina, const QString& kat)
{
    return Liste(v, QStringLiteral("SELECT Oda_Oda_No FROM Oda WHERE Oda_Bina_No=? AND Oda_Kat_No=? GROUP BY Oda_Oda_No"),
                 {bina, kat});
}

}  // namespace leave
