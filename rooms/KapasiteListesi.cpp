/*
 * Reads the rooms with their placed students and shows them in a locked eight-column grid.
 * KapasiteOku() first counts the students per room, then walks the rooms and looks each count up.
 * KapasiteGrideYaz() writes the rows and has KapasiteRenklendir() paint the bands. The columns
 * must have been set by KapasiteGridiniHazirla() before rows are written, and the row order
 * decides where the bands change.
 */
#include "rooms/KapasiteListesi.h"

#include "platform/grid/Grid.h"

#include <QHash>

namespace rooms {

std::vector<KapasiteSatiri> KapasiteOku(db::Database& v)
{
    std::vector<KapasiteSatiri> out;
    // One read transaction spans both queries, so that the counts and the rooms come from the same
    // state of the database.
    db::Transaction okuma(v, db::Transaction::Read);
    // Placed students per room, counted once for all rooms; keys compared
    // as the database compares them (the grouping uses the same collation).
    QHash<QString, int> dolu;
    // The separator keeps the parts apart: building "1" with floor "12" and building "11" with
    // floor "2" would otherwise give the same key.
    auto anahtar = [](const QString& b, const QString& k, const QString& o) {
        return b.trimmed().toUpper() + u'\x1f' + k.trimmed().toUpper() + u'\x1f' + o.trimmed().toUpper();
    };
    {
        db::Recordset rs = v.query(QStringLiteral(
            "SELECT Oda.ODA_Bina_No, Oda.ODA_Kat_No, Oda.ODA_Oda_No, COUNT(OgrenciKonaklik.A_Ogr_Konaklik_No) "
            "FROM Oda INNER JOIN OgrenciKonaklik ON OgrenciKonaklik.A_Ogr_Bina_No=Trim(Oda.ODA_Bina_No) "
            "AND OgrenciKonaklik.A_Ogr_Kat_No=Trim(Oda.ODA_Kat_No) AND OgrenciKonaklik.A_Ogr_Oda_No=Trim(Oda.ODA_Oda_No) "
            "GROUP BY Oda.ODA_Bina_No, Oda.ODA_Kat_No, Oda.ODA_Oda_No"));
        for (; !rs.eof(); rs.moveNext())
            dolu.insert(anahtar(rs.fields(0).asString(), rs.fields(1).asString(), rs.fields(2).asString()),
                        int(rs.fields(3).asInt()));
    }
    db::Recordset rs = v.query(QStringLiteral("SELECT * FROM Oda ORDER BY ODA_Bina_No, ODA_Kat_No, Val(ODA_Oda_No)"));
    for (; !rs.eof(); rs.moveNext()) {
        KapasiteSatiri s;
        s.bina = core::Metin(rs["ODA_Bina_No"].value());
        s.kat = core::Metin(rs["ODA_Kat_No"].value());
        s.oda = core::Metin(rs["ODA_Oda_No"].value());
        s.kapasite = rs["ODA_Yatak_Sayisi"].asInt();
        s.turKodu = core::Metin(rs["ODA_Turu"].value());
        s.turMetni = TurMetni(s.turKodu);
        QString a = core::Metin(rs["ODA_Aciklama"].value());
        a.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        s.aciklama = a;
        // The inner join returns no row for a room without students; value() then gives 0, so such
        // a room still appears, with its full capacity free.
        s.dolu = dolu.value(anahtar(s.bina, s.kat, s.oda));
        out.push_back(std::move(s));
    }
    rs.close();
    // Ended, not rolled back: a rollback makes the connection forget what it
    // worked out for its statements, and the room shown next reads again.
    okuma.commit();
    return out;
}

void KapasiteGridiniHazirla(grid::Grid& g)
{
    g.setMaxCols(8);
    g.setMaxRows(0);
    const QStringList basliklar = {QStringLiteral("Bina No"), QStringLiteral("Kat No"), QStringLiteral("Oda No"),
                                   QStringLiteral("Kapasite"), QStringLiteral("Dolu"), QStringLiteral("Boş"),
                                   QStringLiteral("Oda Türü"), QStringLiteral("Açıklama")};
    const QList<double> genislik = {7, 7, 7, 8, 6, 6, 13, 40};
    for (int c = 1; c <= 8; ++c) {
        g.setHeaderText(c, basliklar.at(c - 1));
        g.setColWidth(c, genislik.at(c - 1));
    }
    g.setLocked(-1, -1, true);
}

void KapasiteGrideYaz(grid::Grid& g, const std::vector<KapasiteSatiri>& satirlar)
{
    g.beginUpdate();
    g.setMaxRows(int(satirlar.size()));
    int r = 0;
    for (const KapasiteSatiri& s : satirlar) {
        ++r;
        g.setText(r, 1, s.bina);
        g.setText(r, 2, s.kat);
        g.setText(r, 3, s.oda);
        g.setText(r, 4, QString::number(s.kapasite));
        g.setText(r, 5, s.dolu ? QString::number(s.dolu) : QString());
        // Not clamped: a room with 4 beds and 5 students shows -1.
        g.setText(r, 6, QString::number(s.bos()));
        g.setText(r, 7, s.turMetni);
        g.setText(r, 8, s.aciklama);
    }
    g.endUpdate();
    KapasiteRenklendir(g);
}

void BantlariBoya(grid::Grid& g, int anahtar, int ilkSutun, int sonSutun, quint32 ilkRenk, quint32 renkA,
                  quint32 renkB)
{
    const int n = g.maxRows();
    g.beginUpdate();
    quint32 renk = ilkRenk;
    QString onceki;
    for (int r = 1; r <= n; ++r) {
        if (r > 1) renk = g.backColor(r - 1, ilkSutun);
        const QString metin = g.text(r, anahtar).trimmed();
        // For the floor bands, renkA equals the first colour. Floors 1, 1, 2, 3 therefore give
        // kKatRengi1, kKatRengi1, kKatRengi2, kKatRengi1. The building bands start on renkB, so
        // their first change goes to renkA.
        if (metin != onceki && !onceki.isEmpty()) renk = renk != renkA ? renkA : renkB;
        for (int c = ilkSutun; c <= sonSutun; ++c) g.setBackColor(r, c, renk);
        onceki = metin;
    }
    g.endUpdate();
}

void KapasiteRenklendir(grid::Grid& g)
{
    BantlariBoya(g, 1, 1, 1, kBinaRengi1, kBinaRengi2, kBinaRengi1);
    BantlariBoya(g, 2, 2, g.maxCols(), kKatRengi1, kKatRengi1, kKatRengi2);
}

}  // namespace rooms
