/*
 * Reads the duties of one holder kind for a day or a month and shows them in the roster grid.
 * GunNobetleri and AyNobetleri turn the date text into a range and hand it to nobetleriOku, which
 * adds slot captions and names and sorts by date. The resulting list serves two ends:
 * NobetIzgarasiniDoldur shows it, and NobetleriHatirla keeps its stored values for a later save.
 * NobetIzgarasiniHazirla has to run before the first fill, as it creates the columns.
 */
#include "duty/NobetVerme.h"

#include "core/Tarih.h"
#include "duty/NobetKaydi.h"
#include "duty/NobetYerleri.h"
#include "platform/grid/Grid.h"

#include <QHash>
#include <algorithm>

namespace duty {

namespace {

// An invalid date stands for unreadable text, and the callers differ on it: the day list then
// covers every date, the month list is empty.
QDate gecerliTarih(const QString& metin)
{
    return core::TarihKontrol(metin) ? core::TarihOku(metin) : QDate();
}

// Duties of the kind from `bas` up to the day before `son` (both invalid:
// every date), with captions and names read once per fill rather than once
// per row.
QList<NobetSatiri> nobetleriOku(db::Database& yil, const QString& turMetni, const QDate& bas, const QDate& son)
{
    const QString tur = TurHarfi(turMetni);
    const QString turYazisi = turMetni.trimmed();
    // Spans the captions, duties and names, so all three are read within one transaction; it is
    // committed after the last read.
    db::Transaction okuma(yil, db::Transaction::Read);

    const NobetYerleri yerler = NobetYerleri::Oku(yil);

    db::Params p{tur};
    // Each duty with its identity (column 0): one another copy deletes and
    // makes again under the same key is another duty to the save.
    QString sql = QStringLiteral("SELECT %1, GR_Tarih, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati FROM Nobet "
                                 "WHERE GR_Turu=?")
                      .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("Nobet")));
    // Only bas is tested, so a caller that gives a valid bas must give a valid son too. The end is
    // exclusive: for 5 October the range is >= 5 October and < 6 October.
    if (bas.isValid()) {
        sql += QStringLiteral(" AND GR_Tarih>=? AND GR_Tarih<?");
        p.push_back(db::Value(bas));
        p.push_back(db::Value(son));
    }
    QList<NobetSatiri> satirlar;
    QHash<qint64, QString> basliklar;   // slot → caption, made once a fill
    for (db::Recordset rs = yil.query(sql, p); !rs.eof(); rs.moveNext()) {
        NobetSatiri s;
        s.kimlik = rs.fields(0).value().asInt();
        s.tarih = rs.fields(1).value().asDate();
        s.turMetni = turYazisi;
        s.nobetNo = rs.fields(2).value().asInt();
        auto baslik = basliklar.constFind(s.nobetNo);
        // Baslik searches the slots one by one, so its result is kept per slot number. The empty
        // caption of a missing slot is kept the same way.
        if (baslik == basliklar.cend())
            baslik = basliklar.insert(s.nobetNo, yerler.Baslik(s.nobetNo));
        s.nobetMetni = *baslik;
        s.no = rs.fields(3).value().asInt();
        s.gorevliTuru = int(rs.fields(4).value().asInt());
        s.saat = int(rs.fields(5).value().asInt());
        satirlar << s;
    }
    // The name table is read whole, so this is skipped when there is no duty to name.
    if (!satirlar.isEmpty()) {
        QHash<qint64, QString> adlar;
        const QString adSql = tur == kGorevliHarfi
                                  ? QStringLiteral("SELECT G_Sicil_No, G_Adi, G_Soyadi FROM Gorevli")
                                  : QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel");
        for (db::Recordset rs = yil.query(adSql); !rs.eof(); rs.moveNext())
            adlar.insert(rs.fields(0).value().asInt(),
                         rs.fields(1).value().asString().trimmed() + u' ' + rs.fields(2).value().asString().trimmed());
        // An unknown number yields an empty name, and the duty stays in the list.
        for (NobetSatiri& s : satirlar)
            s.adi = adlar.value(s.no);
    }
    okuma.commit();
    // Being stable, the sort leaves duties of the same date in the order the query returned them.
    std::stable_sort(satirlar.begin(), satirlar.end(),
                     [](const NobetSatiri& a, const NobetSatiri& b) { return a.tarih < b.tarih; });
    return satirlar;
}

}  // namespace

void NobetleriHatirla(core::YuklenenDegerler& yuklenen, const QList<NobetSatiri>& satirlar)
{
    // Clears what an earlier fill left, so only the duties listed now count as seen by the user.
    yuklenen.temizle();
    for (const NobetSatiri& s : satirlar)
        yuklenen.hatirla({s.tarih, TurHarfi(s.turMetni), s.nobetNo, s.no},
                         {{QStringLiteral("GR_GorevliTuru"), s.gorevliTuru}, {QStringLiteral("GR_NobetSaati"), s.saat}},
                         s.kimlik);
}

QList<NobetSatiri> GunNobetleri(db::Database& yil, const QString& tarihMetni, const QString& turMetni)
{
    const QDate gun = gecerliTarih(tarihMetni);
    return nobetleriOku(yil, turMetni, gun, gun.isValid() ? gun.addDays(1) : QDate());
}

QList<NobetSatiri> AyNobetleri(db::Database& yil, const QString& tarihMetni, const QString& turMetni)
{
    const QDate gun = gecerliTarih(tarihMetni);
    // Without this return an invalid date would reach nobetleriOku as an invalid range and list
    // every date.
    if (!gun.isValid())
        return {};
    // Starting from the 1st, addMonths(1) gives the first day after the month, also across a year:
    // December 2026 ends before 1 January 2027.
    const QDate ilk(gun.year(), gun.month(), 1);
    return nobetleriOku(yil, turMetni, ilk, ilk.addMonths(1));
}

void NobetIzgarasiniHazirla(grid::Grid& g)
{
    // SutunBos is the last column of the enum, so its value, 8, is also the column count. Both
    // arrays below need one entry per column in that order.
    g.setMaxCols(SutunBos);
    g.setMaxRows(0);
    const char* basliklar[] = {"Tarih", "Nöbet Türü", "Nöbet No, Zamanı, Yeri", "Nöbetçi No", "Nöbetçi Adı",
                               "Görevli Türü", " ", " "};
    const double genislikler[] = {10, 9, 30, 9, 26, 0, 0, 4};
    for (int c = 1; c <= SutunBos; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislikler[c - 1]);
    }
    // This column and the hours are hidden but still filled, so their values can be read from the
    // row.
    g.setColHidden(SutunGorevliTuru, true);
    g.setColHidden(SutunSaat, true);
    g.setColHidden(SutunBos, true);  // nothing writes it: an empty column without a caption
    g.setKind(-1, SutunTarih, grid::CellKind::Date);
    g.setLocked(-1, -1, true);
    g.setOperationMode(grid::OperationMode::Row);
}

void NobetIzgarasiniDoldur(grid::Grid& g, const QList<NobetSatiri>& satirlar)
{
    g.beginUpdate();
    // Going through zero rows discards the old ones, so nothing of them carries over into the new
    // fill.
    g.setMaxRows(0);
    g.setMaxRows(int(satirlar.size()));
    int r = 0;
    for (const NobetSatiri& s : satirlar) {
        ++r;
        // The grid receives texts only. The identity of the stored row stays in the list, which is
        // why NobetleriHatirla works from the list and not from the grid.
        g.setText(r, SutunTarih, core::TarihMetni(s.tarih));
        g.setText(r, SutunTur, s.turMetni);
        g.setText(r, SutunNobet, s.nobetMetni);
        g.setText(r, SutunNo, QString::number(s.no));
        g.setText(r, SutunAdi, s.adi);
        g.setText(r, SutunGorevliTuru, QString::number(s.gorevliTuru));
        g.setText(r, SutunSaat, QString::number(s.saat));
    }
    g.endUpdate();
}

void NobetIzgarasiniSirala(grid::Grid& g, int sutun)
{
    // An empty grid or a column outside the grid leaves the order as it is.
    if (g.maxRows() < 1 || sutun < 1 || sutun > g.maxCols())
        return;
    // The block spans all columns, so whole rows move together. Afterwards a grid row need no
    // longer match the same position in the list it was filled from.
    g.sort(grid::Block{1, 1, g.maxRows(), g.maxCols()}, {grid::SortKey{sutun, 1}});
}

}  // namespace duty
