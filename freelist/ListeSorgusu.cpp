/*
 * Reads the design grid into a list of fields, builds one parameterised query from it and fills
 * the result grid with the rows found. The position in the design ties the steps together: design
 * row n is entry n-1 of the list and column n of the result, and the sort keys rely on the same
 * numbering. Column names are put into the query text only in the spelling of the known column
 * list, while filter values travel as parameters. A field with an unknown column keeps its place
 * in the result but is left out of the query, so SorguKur and ListeAl must skip the same fields.
 */
#include "freelist/ListeSorgusu.h"

#include "core/Degerler.h"
#include "core/GridYardimcilari.h"
#include "core/KodAciklamasi.h"
#include "freelist/AlanKatalogu.h"
#include "platform/grid/Grid.h"
#include "rooms/OdaTablosu.h"

#include <QHash>

namespace freelist {

namespace {

// The source column as the catalogue spells it; "" for a name the catalogue
// does not hold (such a name never reaches the query text).
QString kaynakKolonu(const QString& alan)
{
    // Column names cannot be bound as parameters, so the query text takes the list's own spelling
    // and not the caller's. The upper-case result is also what ListeAl compares with
    // "OGR_BOLUMNO".
    const QString a = alan.trimmed();
    if (a.isEmpty()) return {};
    for (const QString& k : KaynakKolonlari())
        if (QString::compare(k, a, Qt::CaseInsensitive) == 0) return k.toUpper();
    return {};
}

QString sayiHatasi(const SecilenAlan& a, const QString& kutu, const QString& deger)
{
    // The three texts are filled in by one call, so a typed value that itself contains "%1" is
    // shown as it is and not replaced again.
    return QStringLiteral("\"%1\" alanının \"%2\" değeri bir sayı olmalıdır: %3").arg(a.adi.trimmed(), kutu, deger);
}

grid::CellKind sutunTuru(int tur, bool* var)
{
    *var = true;
    // `var` tells a known type from an unknown one; the Text returned with false is only a filler,
    // and ListeAl then sets no kind for the column.
    switch (tur) {
    case 1: return grid::CellKind::Check;
    case 6:
    case 7: return grid::CellKind::Float;
    case 10: return grid::CellKind::Text;
    case 2:
    case 3:
    case 4: return grid::CellKind::Integer;
    case 8: return grid::CellKind::Date;
    case 9: return grid::CellKind::Time;
    default: *var = false; return grid::CellKind::Text;
    }
}

// Writes a display text into a typed cell; a text the cell's kind cannot
// hold (the word of a code in a number column) makes that cell a text cell.
void yaz(grid::Grid& g, int r, int c, const QString& t)
{
    // A refused text is noticed by reading the cell back: something was written, yet the cell is
    // empty. The kind must change before the second write, or the text would be refused again.
    g.setText(r, c, t);
    if (!t.isEmpty() && g.text(r, c).isEmpty()) {
        g.setKind(r, c, grid::CellKind::Text);
        g.setText(r, c, t);
    }
}

}  // namespace

QList<SecilenAlan> SecilenAlanlar(const grid::Grid& g)
{
    QList<SecilenAlan> l;
    // Row 0 holds the titles, so the design starts at row 1. Blank rows are kept as entries too;
    // dropping one would shift the later result columns away from their design rows.
    for (int r = 1; r <= g.maxRows(); ++r) {
        SecilenAlan a;
        a.adi = g.text(r, kSecAdi);
        a.tipi = g.text(r, kSecTipi);
        a.ilk = g.text(r, kSecIlk);
        a.son = g.text(r, kSecSon);
        a.baslik = g.text(r, kSecBaslik);
        a.tur = int(core::Val(g.text(r, kSecTur)));
        a.genislik = core::Val(g.text(r, kSecGenislik));
        a.alan = g.text(r, kSecAlan);
        a.isaretli = g.foreColor(r, kSecAdi) == kIsaretRengi;
        l << a;
    }
    return l;
}

ListeSorgusu SorguKur(const QList<SecilenAlan>& alanlar)
{
    ListeSorgusu s;
    QStringList secim, kosullar;
    QString sira;
    for (const SecilenAlan& a : alanlar) {
        const QString ad = kaynakKolonu(a.alan);
        // Each marked row overwrites the one before it, so the last mark decides the order. This
        // stands before the skip below, so a last marked row with an unknown column leaves the
        // query unordered.
        if (a.isaretli) sira = ad;
        if (ad.isEmpty()) continue;
        secim << ad;
        const QString ilk = a.ilk.trimmed(), son = a.son.trimmed(), tipi = a.tipi.trimmed();
        if (tipi == QStringLiteral("Mantıksal")) {
            // Start 0 and end 1 cover both states and add no condition. With 1 in both boxes the
            // column must equal true, with 0 in both it must equal false.
            if (core::Val(ilk) == core::Val(son)) {
                kosullar << ad + QStringLiteral(" = ?");
                s.degerler.push_back(core::Val(ilk) == 1);
            }
        } else if (tipi == QLatin1String("Metin")) {
            // Either bound may be left empty, and both are inclusive. With "ERKEK" in both boxes
            // each becomes "E", so the pair of conditions amounts to equality.
            if (!ilk.isEmpty()) {
                kosullar << ad + QStringLiteral(" >= ?");
                s.degerler.push_back(FieldValueChange(a.alan, ilk));
            }
            if (!son.isEmpty()) {
                kosullar << ad + QStringLiteral(" <= ?");
                s.degerler.push_back(FieldValueChange(a.alan, son));
            }
        } else if (tipi == QLatin1String("Kesirli") || tipi == QStringLiteral("Tamsayı")) {
            const bool tam = tipi == QStringLiteral("Tamsayı");
            // The parameters are matched to the question marks by position, so a condition and its
            // value are always added together, start before end.
            for (const auto& [deger, kutu, op] :
                 {std::tuple{ilk, QStringLiteral("Başlangıç"), QStringLiteral(" >= ?")},
                  std::tuple{son, QStringLiteral("Bitiş"), QStringLiteral(" <= ?")}}) {
                if (deger.isEmpty()) continue;
                bool gecerli = false;
                const db::Value v = tam ? db::Value(core::SayiOku(deger, &gecerli))
                                        : db::Value(rooms::OndalikOku(deger, &gecerli));
                if (!gecerli) {
                    // The early return leaves `sql` empty and `degerler` possibly part filled, so
                    // a caller has to look at `hata` before using either.
                    s.hata = sayiHatasi(a, kutu, deger);
                    return s;
                }
                kosullar << ad + op;
                s.degerler.push_back(v);
            }
        }
    }
    // The school of each row finds its department name.
    secim << QStringLiteral("P.A_Ogr_Okul_No");
    // The school number was added after the chosen columns, and ListeAl reads it as the last field
    // of the row. Anything selected after it would break the department lookup.
    s.sql = QStringLiteral("SELECT ") + secim.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + KaynakTablolari();
    if (!kosullar.isEmpty()) s.sql += QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
    if (!sira.isEmpty()) s.sql += QStringLiteral(" ORDER BY ") + sira;
    return s;
}

QString ListeAl(db::Database& yil, const QList<SecilenAlan>& alanlar, grid::Grid& sonuc)
{
    sonuc.beginUpdate();
    sonuc.setMaxRows(0);
    sonuc.setMaxCols(0);
    sonuc.setMaxCols(int(alanlar.size()));
    QList<int> sutunAlani;  // ordinal of each column's field in the query, -1 for none
    QStringList adlar;
    int ordinal = 0;
    for (int i = 0; i < alanlar.size(); ++i) {
        const SecilenAlan& a = alanlar[i];
        const int c = i + 1;
        sonuc.setColWidth(c, SonucGenisligi(a.genislik));
        sonuc.setHeaderText(c, a.baslik.trimmed());
        bool var = false;
        const grid::CellKind k = sutunTuru(a.tur, &var);
        if (var) sonuc.setKind(-1, c, k);
        const QString ad = kaynakKolonu(a.alan);
        adlar << ad;
        // Only known columns use up an ordinal: known, unknown, known gives 0, -1, 1. This must
        // follow the skip in SorguKur, or values would land under the wrong titles.
        sutunAlani << (ad.isEmpty() ? -1 : ordinal++);
    }
    const ListeSorgusu s = SorguKur(alanlar);
    if (!s.hata.isEmpty()) {
        sonuc.endUpdate();
        return s.hata;
    }
    // The query would still be valid with no fields, as it selects the school number, but there
    // would be no column to show it in.
    if (alanlar.isEmpty()) {
        sonuc.endUpdate();
        return {};
    }

    db::Transaction okuma(yil, db::Transaction::Read);
    // The key pairs the school with the department number, because the same number can stand for
    // different departments in two schools.
    QHash<QPair<qint64, qint64>, QString> bolumler;
    const bool bolumVar = adlar.contains(QStringLiteral("OGR_BOLUMNO"));
    if (bolumVar)
        for (db::Recordset b = yil.query(QStringLiteral("SELECT LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA FROM BOLUMLER "
                                                        "ORDER BY LNGBOLUMSIRA"));
             !b.eof(); b.moveNext()) {
            const QPair<qint64, qint64> k(qint64(core::N_TVAL(b.fields(0).toVariant())),
                                          qint64(core::N_TVAL(b.fields(1).toVariant())));
            // When a school has the same number twice, the first row read keeps its name.
            if (!bolumler.contains(k)) bolumler.insert(k, core::NZ(b.fields(2).toVariant()));
        }

    // Every column through the one reading of a stored value: an address by
    // the address reader from its untrimmed text, a code as its words.
    QList<core::AlanOkuyucu> okuyucular;
    // Unknown columns get a reader as well, so that one index serves the fields, names, ordinals
    // and readers alike; the row loop skips those columns before using it.
    for (const QString& ad : adlar) okuyucular << core::AlanOkuyucu(ad);

    db::Recordset rs = yil.openRecordset(s.sql, db::RsType::Snapshot, 0, s.degerler);
    const int okulSirasi = rs.fieldCount() - 1;
    sonuc.setMaxRows(int(rs.recordCount()));
    int r = 0;
    for (; !rs.eof(); rs.moveNext()) {
        ++r;
        for (int i = 0; i < alanlar.size(); ++i) {
            const int c = i + 1;
            if (sutunAlani[i] < 0) continue;
            const db::Value v = rs.fields(sutunAlani[i]).value();
            if (v.isNull()) continue;
            // The column was given the check-box kind above, so each filled cell is turned into a
            // text cell before its word is written. A null value was skipped before this and stays
            // blank, which keeps it apart from "Yok".
            if (alanlar[i].tur == 1) {
                sonuc.setKind(r, c, grid::CellKind::Text);
                sonuc.setText(r, c, v.asBool() ? QStringLiteral("Var") : QStringLiteral("Yok"));
                continue;
            }
            QString metin = okuyucular[i](v.toVariant());
            if (adlar[i] == QLatin1String("OGR_BOLUMNO")) {
                const qint64 okul = qint64(core::N_TVAL(rs.fields(okulSirasi).toVariant()));
                // Department 2 of school 3 is looked up as the pair 3 and 2; a pair without an
                // entry gives an empty text. The cell becomes a text cell because the column may
                // have a number kind.
                metin = bolumler.value({okul, qint64(core::N_TVAL(metin))});
                sonuc.setKind(r, c, grid::CellKind::Text);
            }
            yaz(sonuc, r, c, metin);
        }
    }
    okuma.commit();
    sonuc.endUpdate();
    return {};
}

QList<grid::SortKey> SiralamaAnahtarlari(const grid::Grid& secilen, const QList<int>& secilenSatirlar,
                                         const QList<bool>& artan)
{
    QList<grid::SortKey> anahtarlar;
    int sira = 0;  // position of the key among the lists with a choice
    for (const int satir : secilenSatirlar) {
        // A list without a choice uses up no position, so the next chosen one moves up and takes
        // the earlier direction.
        if (satir <= 0) continue;
        if (sira >= 3) break;
        if (satir <= secilen.maxRows()) {
            grid::SortKey k;
            k.col = satir;
            // Order 1 is ascending and 2 descending, and a position without a direction counts as
            // ascending. With rows 0, 5, 2, a design of 4 rows and directions true, false, the 0
            // is passed over, 5 takes position 0 without a key, and 2 at position 1 sorts column 2
            // descending.
            k.order = sira < artan.size() && !artan[sira] ? 2 : 1;
            anahtarlar << k;
        }
        ++sira;
    }
    return anahtarlar;
}

}  // namespace freelist
