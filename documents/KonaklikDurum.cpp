/*
 * Turns a selection of status, place, number range and class into one parameterised student query,
 * runs it, and lays the rows into a grid. A fixed table supplies the column and value each status
 * tests; the query builder reads it, and the reader runs the built query on the caller's database.
 * The grid filler works only on rows already read, so it needs no database. Nothing is kept
 * between calls except that constant table.
 */
#include "documents/KonaklikDurum.h"

#include "core/Degerler.h"
#include "platform/grid/Grid.h"
#include "rooms/OdaTablosu.h"

#include <array>

namespace documents {

using namespace konaklikdurum;

namespace {

// Entries are found by position, so their order must stay that of KonaklikDurumu: Burslu is 2 and
// picks the third entry, Ogr_Turu = "2".
const std::array<DurumTanimi, kDurumSayisi>& Tanimlar()
{
    static const std::array<DurumTanimi, kDurumSayisi> t{{
        {"parali", "Paralı Yatılı", "Ogr_Turu", "1", "Paralı Yatılı"},
        {"Parasiz", "Parasız Yatılı", "Ogr_Turu", "0", "Parasız Yatılı"},
        {"Burslu", "Burslu", "Ogr_Turu", "2", "Burslu"},
        {"servis", "Servis", "Ogr_Servis", "1", "Servis"},
        {"daimi", "Daimi", "A_Ogr_EvciDonus", "0", "Daimi"},
        {"pazar", "Pazar Dönenler", "A_Ogr_EvciDonus", "1", "Pazar Dönen"},
        {"ptesi", "Pztesi Dönenler", "A_Ogr_EvciDonus", "2", "Pazartesi Dönen"},
    }};
    return t;
}

}  // namespace

const DurumTanimi& DurumTanimiAl(KonaklikDurumu d) { return Tanimlar()[size_t(d)]; }

DurumSorgu DurumSorgusu(const DurumSecimi& s)
{
    const DurumTanimi& t = DurumTanimiAl(s.durum);
    DurumSorgu q;
    q.sql = QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif FROM OgrenciGenel, OgrenciKonaklik"
                           " WHERE Ogr_Konaklik_No=A_Ogr_Konaklik_No AND %1=?")
                .arg(t.kolon);
    // Placeholders are filled by position, so each value must be pushed in the order its "?" joins
    // the text. Burslu with floor "2" and start 100 gives "Ogr_Turu=? AND A_Ogr_Kat_No=? AND
    // Ogr_Konaklik_No>=?" with "2", "2", 100.
    q.params.push_back(t.deger);
    const std::pair<QString, const char*> yerler[] = {
        {s.bina.trimmed(), "A_Ogr_Bina_No"}, {s.kat.trimmed(), "A_Ogr_Kat_No"}, {s.oda.trimmed(), "A_Ogr_Oda_No"}};
    for (const auto& [metin, kolon] : yerler) {
        if (metin.isEmpty())
            continue;
        // Only column names from the fixed list above go into the text itself, since a column
        // cannot be a bound parameter.
        q.sql += QStringLiteral(" AND %1=?").arg(QLatin1String(kolon));
        q.params.push_back(metin);
    }
    const qint64 bas = qint64(core::N_TVAL(s.baslangicNo));
    const qint64 bit = qint64(core::N_TVAL(s.bitisNo));
    // The bounds are inclusive and independent: start 100 with end 0 lists everyone from 100
    // upwards.
    if (bas != 0) {
        q.sql += QStringLiteral(" AND Ogr_Konaklik_No>=?");
        q.params.push_back(bas);
    }
    if (bit != 0) {
        q.sql += QStringLiteral(" AND Ogr_Konaklik_No<=?");
        q.params.push_back(bit);
    }
    // An empty class still adds its condition; only an unset optional leaves the class open.
    if (s.sinif) {
        q.sql += QStringLiteral(" AND Ogr_Sinif=?");
        q.params.push_back(*s.sinif);
    }
    q.sql += QStringLiteral(" ORDER BY A_Ogr_Oda_No, A_Ogr_Konaklik_No");
    return q;
}

QList<DurumSatiri> DurumOgrencileri(db::Database& v, const DurumSecimi& s)
{
    const DurumSorgu q = DurumSorgusu(s);
    QList<DurumSatiri> out;
    // The field indexes follow the SELECT list in DurumSorgusu, so both must change together.
    for (db::Recordset rs = v.query(q.sql, q.params); !rs.eof(); rs.moveNext())
        out.push_back({core::Metin(rs.fields(0).value()), core::Metin(rs.fields(1).value()),
                       core::Metin(rs.fields(2).value()), core::Metin(rs.fields(3).value())});
    return out;
}

QStringList DurumSiniflari(db::Database& v)
{
    QStringList out{kTumSiniflar};
    for (db::Recordset rs = v.query(QStringLiteral("SELECT DISTINCT Ogr_Sinif FROM OgrenciGenel ORDER BY Ogr_Sinif"));
         !rs.eof(); rs.moveNext()) {
        // A Null and an empty class both list as the one empty entry.
        const QString sinif = core::Metin(rs.fields(0).value());
        if (!out.contains(sinif))
            out << sinif;
    }
    return out;
}

void DurumGridiniDoldur(grid::Grid& g, const QList<DurumSatiri>& satirlar)
{
    g.setMaxRows(0);
    g.setMaxRows(int(satirlar.size()));
    int r = 0;
    for (const DurumSatiri& s : satirlar) {
        // Rows are written from 1, and the columns Dershane and EvciAdresi2 get no text here.
        ++r;
        g.setText(r, KonaklikNo, s.konaklikNo);
        g.setText(r, Adi, s.adi);
        g.setText(r, Soyadi, s.soyadi);
        g.setText(r, Sinif, s.sinif);
    }
}

}  // namespace documents
