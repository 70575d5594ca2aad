/*
 * Reads room choices and student lists from the database and lays them out in a twelve-column
 * grid. The filter boxes become SQL conditions, the resulting rows become ListeSatiri values, and
 * ListeyiGrideYaz puts those into fixed column numbers. ListeGridiniHazirla has to run on a grid
 * first, because it creates the columns that the writing and sorting functions address by number.
 * Dormitory rows come from one join, while study-hall rows need further lookups for each seat.
 */
#include "rooms/OdaListesi.h"

#include "platform/grid/Grid.h"

namespace rooms {

namespace {

QString turSarti(bool yatakhane)
{
    return yatakhane ? QStringLiteral("Y") : QStringLiteral("E");
}

// Reads the current row by column name, so a query passed here must select all the columns of
// kYatakhaneSecimi. etutEtiketi stays empty, which leaves grid column 10 blank for dormitory rows.
ListeSatiri yatakhaneSatiri(const db::Recordset& rs)
{
    ListeSatiri s;
    s.konaklikNo = rs["A_Ogr_Konaklik_No"].asInt();
    s.okulNo = rs["Ogr_Numarasi"].asInt();
    s.adi = core::Metin(rs["Ogr_Adi"].value());
    s.soyadi = core::Metin(rs["Ogr_Soyadi"].value());
    s.bina = core::Metin(rs["A_Ogr_Bina_No"].value());
    s.kat = core::Metin(rs["A_Ogr_Kat_No"].value());
    s.oda = core::Metin(rs["A_Ogr_Oda_No"].value());
    s.yatak = core::Metin(rs["A_Ogr_Yatak_No"].value());
    s.dolap = core::Metin(rs["A_Ogr_Dolap_No"].value());
    s.sinif = core::Metin(rs["Ogr_Sinif"].value());
    return s;
}

// The join condition already fills the WHERE clause, so callers extend the text with " AND ..."
// only. A student lacking either of the two records does not appear.
const char* kYatakhaneSecimi =
    "SELECT A_Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
    "A_Ogr_Yatak_No, A_Ogr_Dolap_No, Ogr_Sinif FROM OgrenciKonaklik, OgrenciGenel "
    "WHERE Ogr_Konaklik_No=A_Ogr_Konaklik_No";

}  // namespace

// Takes only the first column of each row. The queries passed in have GROUP BY but no ORDER BY, so
// the order of the choices is left to the database.
QStringList OdaListesi::grupla(const QString& sql, const db::Params& p)
{
    QStringList out;
    db::Recordset rs = v_.query(sql, p);
    for (; !rs.eof(); rs.moveNext()) out << core::Metin(rs.fields(0).value());
    return out;
}

QStringList OdaListesi::Binalar(bool yatakhane)
{
    return grupla(QStringLiteral("SELECT ODA_Bina_No FROM Oda WHERE ODA_Turu=? GROUP BY ODA_Bina_No"),
                  {turSarti(yatakhane)});
}

QStringList OdaListesi::Katlar(const QString& bina, bool yatakhane)
{
    return grupla(QStringLiteral("SELECT ODA_Kat_No FROM Oda WHERE ODA_Bina_No=? AND ODA_Turu=? GROUP BY ODA_Kat_No"),
                  {bina.trimmed(), turSarti(yatakhane)});
}

QStringList OdaListesi::Odalar(const QString& bina, const QString& kat, bool yatakhane)
{
    return grupla(QStringLiteral("SELECT ODA_Oda_No FROM Oda WHERE ODA_Bina_No=? AND ODA_Kat_No=? AND ODA_Turu=? "
                                 "GROUP BY ODA_Oda_No"),
                  {bina.trimmed(), kat.trimmed(), turSarti(yatakhane)});
}

std::vector<ListeSatiri> OdaListesi::YatakhaneListesi(const ListeFiltresi& f)
{
    QString sql = QString::fromUtf8(kYatakhaneSecimi);
    db::Params p;
    // Each condition is added together with its parameter because the question marks are bound by
    // position. With bina "A", a blank kat and oda "5", the text gains the building and room
    // conditions and p holds "A", "5".
    if (!f.bina.trimmed().isEmpty()) { sql += QStringLiteral(" AND A_Ogr_Bina_No=?"); p.push_back(f.bina.trimmed()); }
    if (!f.kat.trimmed().isEmpty()) { sql += QStringLiteral(" AND A_Ogr_Kat_No=?"); p.push_back(f.kat.trimmed()); }
    if (!f.oda.trimmed().isEmpty()) { sql += QStringLiteral(" AND A_Ogr_Oda_No=?"); p.push_back(f.oda.trimmed()); }
    // Both bounds are inclusive and work independently: 100 and 0 list everyone from number 100
    // upwards.
    if (f.baslangic != 0) { sql += QStringLiteral(" AND Ogr_Konaklik_No>=?"); p.push_back(f.baslangic); }
    if (f.bitis != 0) { sql += QStringLiteral(" AND Ogr_Konaklik_No<=?"); p.push_back(f.bitis); }
    sql += QStringLiteral(" ORDER BY A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Konaklik_No");
    std::vector<ListeSatiri> out;
    db::Recordset rs = v_.query(sql, p);
    for (; !rs.eof(); rs.moveNext()) out.push_back(yatakhaneSatiri(rs));
    return out;
}

std::vector<ListeSatiri> OdaListesi::EtutListesi(const ListeFiltresi& f)
{
    // The condition 1=1 is always true and lets every optional filter below start with AND.
    QString sql = QStringLiteral("SELECT Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No FROM EtutOgrencileri "
                                 "WHERE 1=1");
    db::Params p;
    if (!f.bina.trimmed().isEmpty()) { sql += QStringLiteral(" AND Etud_Bina_No=?"); p.push_back(f.bina.trimmed()); }
    if (!f.kat.trimmed().isEmpty()) { sql += QStringLiteral(" AND Etud_Kat_No=?"); p.push_back(f.kat.trimmed()); }
    if (!f.oda.trimmed().isEmpty()) { sql += QStringLiteral(" AND Etud_Oda_No=?"); p.push_back(f.oda.trimmed()); }
    if (f.baslangic != 0) { sql += QStringLiteral(" AND Etud_Konaklik_No>=?"); p.push_back(f.baslangic); }
    if (f.bitis != 0) { sql += QStringLiteral(" AND Etud_Konaklik_No<=?"); p.push_back(f.bitis); }
    sql += QStringLiteral(" ORDER BY Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Sira");
    std::vector<ListeSatiri> out;
    // The transaction lasts until the function returns, so it covers the seat query and the
    // lookups made for each seat.
    db::Transaction okuma(v_, db::Transaction::Read);
    db::Recordset rs = v_.query(sql, p);
    for (; !rs.eof(); rs.moveNext()) {
        const OgrenciYeri y = OgrenciYeriOku(v_, rs.fields(3).asInt());
        // A seat without a usable student number is skipped, so the result can be shorter than the
        // seat table.
        if (y.konaklikNo <= 0) continue;
        ListeSatiri s;
        s.konaklikNo = y.konaklikNo;
        s.okulNo = y.numara;
        s.adi = y.adi;
        s.soyadi = y.soyadi;
        // Building, floor and room here are those returned by OgrenciYeriOku, whereas the filters
        // above test the study hall's own columns. The hall itself shows only through etutEtiketi,
        // so a row may carry a building other than the one filtered on.
        s.bina = y.bina;
        s.kat = y.kat;
        s.oda = y.oda;
        s.yatak = y.yatak;
        s.dolap = y.dolap;
        s.sinif = y.sinif;
        s.etutEtiketi = OdaEtiketi(v_, core::Metin(rs.fields(0).value()), core::Metin(rs.fields(1).value()),
                                   core::Metin(rs.fields(2).value()));
        out.push_back(std::move(s));
    }
    return out;
}

// Uses the same join as the dormitory list, so a student missing one of the two records gives
// nullopt.
std::optional<ListeSatiri> OdaListesi::NumaraIleBul(qint64 konaklikNo)
{
    db::Recordset rs = v_.query(QString::fromUtf8(kYatakhaneSecimi) + QStringLiteral(" AND A_Ogr_Konaklik_No=?"),
                                {konaklikNo});
    if (rs.eof()) return std::nullopt;
    return yatakhaneSatiri(rs);
}

void ListeGridiniHazirla(grid::Grid& g)
{
    g.setMaxCols(12);
    g.setMaxRows(0);
    const QStringList basliklar = {QStringLiteral("Seç"), QStringLiteral("Konaklik No'su"), QStringLiteral("Okul No'su"),
                                   QStringLiteral("Öğrenci Adı"), QStringLiteral("Öğrenci Soyadı"),
                                   QStringLiteral("bina"), QStringLiteral("kat"), QStringLiteral("oda"),
                                   QStringLiteral("yatakno"), QStringLiteral("Etüt No"), QStringLiteral("Dolap No"),
                                   QStringLiteral("Sınıf")};
    const QList<double> genislik = {0, 7.2, 7.2, 15.5, 17.5, 8, 8, 8, 8, 8, 8, 8};
    // Grid columns count from 1 and the lists from 0: column 2 takes entry 1, the boarding number
    // heading with width 7.2.
    for (int c = 1; c <= 12; ++c) {
        g.setHeaderText(c, basliklar.at(c - 1));
        g.setColWidth(c, genislik.at(c - 1));
    }
    g.setColHidden(1, true);
    g.setRowHeight(0, 24);
    g.setLocked(-1, -1, true);
}

void ListeyiGrideYaz(grid::Grid& g, const std::vector<ListeSatiri>& satirlar)
{
    // The column numbers below are a contract with OdaListesiRaporu, which reads 6, 7 and 8 as
    // building, floor and room and 10 as the study-hall label. An empty vector sets the row count
    // to 0 and so clears the old list.
    g.beginUpdate();
    g.setMaxRows(int(satirlar.size()));
    int r = 0;
    for (const ListeSatiri& s : satirlar) {
        ++r;
        g.setText(r, 1, QStringLiteral("1"));
        g.setText(r, 2, QString::number(s.konaklikNo));
        g.setText(r, 3, QString::number(s.okulNo));
        g.setText(r, 4, s.adi);
        g.setText(r, 5, s.soyadi);
        g.setText(r, 6, s.bina);
        g.setText(r, 7, s.kat);
        g.setText(r, 8, s.oda);
        g.setText(r, 9, s.yatak);
        g.setText(r, 10, s.etutEtiketi);
        g.setText(r, 11, s.dolap);
        g.setText(r, 12, s.sinif);
    }
    g.endUpdate();
}

// Numeric keys put room 9 before room 10, which a text comparison would reverse. An empty grid
// returns early, as its block would run from row 1 to row 0.
void YatakhaneSirala(grid::Grid& g)
{
    if (g.maxRows() < 1) return;
    g.sort(grid::Block{1, 1, g.maxRows(), g.maxCols()},
           {grid::SortKey{6, 1, grid::Compare::Text}, grid::SortKey{7, 1, grid::Compare::Number},
            grid::SortKey{8, 1, grid::Compare::Number}, grid::SortKey{9, 1, grid::Compare::Number}});
}

// Unreadable text gives 0, the same as a typed 0, and the list queries take that as no bound.
qint64 SinirOku(const QString& metin)
{
    bool ok = false;
    const qint64 n = core::SayiOku(metin, &ok);
    return ok ? n : 0;
}

}  // namespace rooms
