/*
 * Supplies the room list and its placement plan: reads students with their boarding places from
 * the database, writes them into the grid and cuts the grid's rows into page groups. Data moves
 * from the query through OdaSatiri records into grid cells. The grouping reads the cells, not the
 * records, so it follows the order and texts the grid holds at that moment. OdaGrupAnahtari
 * decides what counts as one place, and OdaGruplari builds on its keys.
 */
#include "documents/OdaBilgileri.h"

#include "core/Degerler.h"
#include "core/KodAciklamasi.h"
#include "platform/grid/Grid.h"
#include "rooms/OdaTablosu.h"

namespace documents {

using namespace odabilgileri;

QList<OdaSatiri> OdaOgrencileri(db::Database& v, const OdaSecimi& s)
{
    QString sql = QStringLiteral(
        "SELECT Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
        "A_Ogr_Yatak_No, A_Ogr_Dolap_No, Ogr_Sinif FROM OgrenciKonaklik, OgrenciGenel"
        " WHERE Ogr_Konaklik_No=A_Ogr_Konaklik_No");
    db::Params p;
    const std::pair<QString, const char*> kosullar[] = {{s.cinsiyet.trimmed(), "Ogr_Nufus_Cinsiyet"},
                                                        {s.bina.trimmed(), "A_Ogr_Bina_No"},
                                                        {s.kat.trimmed(), "A_Ogr_Kat_No"},
                                                        {s.oda.trimmed(), "A_Ogr_Oda_No"}};
    // A condition and its parameter are added in the same pass, because values are bound in the
    // order of the placeholders. With only building "A" and room "12" chosen, two conditions are
    // appended and p holds "A", then "12".
    for (const auto& [metin, kolon] : kosullar) {
        if (metin.isEmpty())
            continue;
        sql += QStringLiteral(" AND %1=?").arg(QLatin1String(kolon));
        p.push_back(metin);
    }
    // The building leads the order so that each building's floors and rooms
    // come together: equal floor and room numbers of two buildings are two
    // groups of the plan, not one.
    sql += QStringLiteral(" ORDER BY A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Konaklik_No");
    QList<OdaSatiri> out;
    for (db::Recordset rs = v.query(sql, p); !rs.eof(); rs.moveNext()) {
        auto metin = [&rs](int i) { return core::Metin(rs.fields(i).value()); };
        auto sayi = [&rs](int i) { return QString::number(qint64(core::N_TVAL(rs.fields(i).value().toVariant()))); };
        // Filled by position: SELECT columns 0 to 9 must stay in the member order of OdaSatiri,
        // since two swapped text columns would still compile.
        out.push_back({sayi(0), sayi(1), metin(2), metin(3), metin(4), metin(5), metin(6), metin(7), metin(8),
                       metin(9)});
    }
    return out;
}

void OdaGridiniDoldur(grid::Grid& g, const QList<OdaSatiri>& satirlar)
{
    g.setMaxRows(0);
    g.setMaxRows(int(satirlar.size()));
    int r = 0;
    for (const OdaSatiri& s : satirlar) {
        ++r;
        // OdaSatiri carries no value for EtutNo, so that column is not written here.
        const std::pair<int, const QString*> hucreler[] = {
            {KonaklikNo, &s.konaklikNo}, {OkulNo, &s.okulNo}, {Adi, &s.adi},      {Soyadi, &s.soyadi},
            {Bina, &s.bina},             {Kat, &s.kat},       {Oda, &s.oda},      {YatakNo, &s.yatak},
            {DolapNo, &s.dolap},         {Sinif, &s.sinif}};
        g.setText(r, Sec, QStringLiteral("1"));
        for (const auto& [kolon, metin] : hucreler)
            g.setText(r, kolon, *metin);
    }
}

QStringList OdaCinsiyetleri(db::Database& v)
{
    QStringList out;
    for (db::Recordset rs =
             v.query(QStringLiteral("SELECT Ogr_Nufus_Cinsiyet FROM OgrenciGenel GROUP BY Ogr_Nufus_Cinsiyet"));
         !rs.eof(); rs.moveNext()) {
        // A Null and an empty code both list as the one empty entry.
        const QString kod = core::Metin(rs.fields(0).value());
        if (!out.contains(kod))
            out << kod;
    }
    return out;
}

QString OdaCinsiyetYazisi(const QString& yuklenenCinsiyet)
{
    QString kolon = QStringLiteral("Ogr_Nufus_Cinsiyet");
    return core::KodAciklamasi(kolon, yuklenenCinsiyet.trimmed());
}

QString OdaGrupAnahtari(const grid::Grid& g, int satir, bool odaBasina)
{
    // A separator no typed text holds keeps "1"+"01" apart from "10"+"1".
    const QChar ayirac(0x1F);
    QString anahtar = g.text(satir, Bina).trimmed() + ayirac + g.text(satir, Kat).trimmed();
    if (odaBasina)
        anahtar += ayirac + g.text(satir, Oda).trimmed();
    return anahtar;
}

QList<QList<int>> OdaGruplari(const grid::Grid& g, bool odaBasina)
{
    QList<QList<int>> out;
    QString onceki;
    for (int r = 1; r <= g.maxRows(); ++r) {
        const QString anahtar = OdaGrupAnahtari(g, r, odaBasina);
        // Only neighbouring rows are compared: keys A, A, B, A in rows 1 to 4 give the groups {1,
        // 2}, {3} and {4}. The isEmpty test guarantees a list for last() on the first row.
        if (out.isEmpty() || anahtar != onceki)
            out.append(QList<int>());
        out.last().append(r);
        onceki = anahtar;
    }
    return out;
}

}  // namespace documents
