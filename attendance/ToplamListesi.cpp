/*
 * Turns the placed students of a filter into a selection grid and the ticked rows of that grid
 * into the input of the counting. The student rows are read from the database and written to the
 * grid as text; the later steps read only the grid, so ticks changed there take effect. The grid's
 * columns must be set up before rows are written, because writing rows sets only their number.
 * ListeSatirlari and IsaretliNumaralar apply the same tick test in the same order, which keeps
 * list row n and number n on one student, as DevamsizliklariSay requires.
 */
#include "attendance/ToplamListesi.h"

#include "attendance/GunDizisi.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"

#include <algorithm>

namespace attendance {

namespace {

// The school number as the grid shows it: empty when none was entered.
QString OkulNo(qint64 no)
{
    return no == 0 ? QString() : QString::number(no);
}

}  // namespace

// Takes the roster first, then looks up one day-string per student and keeps those with a code in
// the period.
QList<ToplamSecimSatiri> ToplamOgrencileriniYukle(db::Database& dosya, const rooms::ListeFiltresi& filtre, int ilk,
                                                  int son, Gun gun)
{
    // The caller's filter is const, so a copy carries the forced yatakhane flag, whatever value
    // came in.
    rooms::ListeFiltresi f = filtre;
    f.yatakhane = true;
    // One read transaction spans the roster and the per-student lookups that follow.
    db::Transaction okuma(dosya, db::Transaction::Read);
    std::vector<rooms::ListeSatiri> ogrenciler = rooms::OdaListesi(dosya).YatakhaneListesi(f);
    std::stable_sort(ogrenciler.begin(), ogrenciler.end(),
                     [](const rooms::ListeSatiri& a, const rooms::ListeSatiri& b) { return a.konaklikNo < b.konaklikNo; });
    // A column name cannot be bound as a parameter, hence two whole statements.
    const QString sql = gun == Gun::Oglen
                            ? QStringLiteral("SELECT D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?")
                            : QStringLiteral("SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?");
    // Bounds may come in either order: 93 and 63 give 63..93, and 0 and 5 give 1..5.
    const int alt = std::max(1, std::min(ilk, son)), ust = std::max(ilk, son);
    const bool odaSecili = !filtre.oda.trimmed().isEmpty();
    QList<ToplamSecimSatiri> sonuc;
    for (const rooms::ListeSatiri& o : ogrenciler) {
        db::Recordset rs = dosya.query(sql, {o.konaklikNo});
        if (rs.eof())
            continue;
        const QString dizi = rs.fields(0).value().asString();
        rs.close();
        // Any character but the blank lists the student, counted or not.
        const int bitis = static_cast<int>(std::min<qsizetype>(ust, dizi.size()));
        // The search stops at the first code. With slots 63..93 and a string of 40 characters,
        // bitis is 40, the loop does not run and the student is left out.
        bool kodVar = false;
        for (int k = alt; k <= bitis && !kodVar; ++k)
            kodVar = !GunKodu(dizi, k).isEmpty();
        if (!kodVar)
            continue;
        // The room or floor chosen here travels through grid column 6 to list column 1, where the
        // summary layout starts a new page when it changes.
        sonuc.append({o.konaklikNo, OkulNo(o.okulNo), o.adi.trimmed(), o.soyadi.trimmed(),
                      (odaSecili ? o.oda : o.kat).trimmed(), o.sinif.trimmed()});
    }
    okuma.commit();
    return sonuc;
}

// Leaves odaKat and sinif empty, since OgrenciGenel alone is asked.
std::optional<ToplamSecimSatiri> ToplamNumaraIleBul(db::Database& dosya, qint64 konaklikNo)
{
    db::Recordset rs = dosya.query(QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi "
                                                  "FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"),
                                   {konaklikNo});
    if (rs.eof())
        return std::nullopt;
    ToplamSecimSatiri s;
    s.konaklikNo = rs.fields(0).value().asInt();
    s.okulNo = OkulNo(rs.fields(1).value().asInt());
    s.adi = core::Metin(rs.fields(2).value()).trimmed();
    s.soyadi = core::Metin(rs.fields(3).value()).trimmed();
    return s;
}

void SecimGridiniHazirla(grid::Grid& g)
{
    g.setMaxCols(8);
    g.setMaxRows(0);
    const char* basliklar[8] = {"Seç", "Konaklik No'su", "Okul No'su", "Öğrenci Adı", "Öğrenci Soyadı", "Oda_Kat", "",
                                "Sınıfı"};
    const double genislikler[8] = {3.8, 7.5, 7.4, 20, 19, 0, 0, 8};
    for (int c = 1; c <= 8; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, genislikler[c - 1]);
    }
    // Column 6 is hidden but still read by ListeSatirlari, so it must stay filled.
    g.setColHidden(6, true);
    g.setColHidden(7, true);
    g.setKind(-1, 1, grid::CellKind::Check);
}

void SecimGridineYaz(grid::Grid& g, const QList<ToplamSecimSatiri>& satirlar)
{
    g.setMaxRows(int(satirlar.size()));
    for (int r = 1; r <= satirlar.size(); ++r) {
        const ToplamSecimSatiri& s = satirlar.at(r - 1);
        // The "1" in the first column is the tick that ListeSatirlari and IsaretliNumaralar look
        // for.
        const QString hucreler[8] = {QStringLiteral("1"), QString::number(s.konaklikNo), s.okulNo, s.adi, s.soyadi,
                                     s.odaKat, QString(), s.sinif};
        for (int c = 1; c <= 8; ++c)
            g.setText(r, c, hucreler[c - 1]);
    }
}

// Rows leave here with three columns; the counting adds the rest.
QList<QStringList> ListeSatirlari(const grid::Grid& secim)
{
    QList<QStringList> liste;
    for (int r = 1; r <= secim.maxRows(); ++r)
        if (secim.text(r, 1).trimmed() == QLatin1String("1"))
            liste.append({secim.text(r, 6), secim.text(r, 2), secim.text(r, 4) + u' ' + secim.text(r, 5)});
    return liste;
}

QList<qint64> IsaretliNumaralar(const grid::Grid& secim)
{
    QList<qint64> numaralar;
    // Text that is no number becomes 0 but is still appended, so the positions keep matching those
    // of ListeSatirlari.
    for (int r = 1; r <= secim.maxRows(); ++r)
        if (secim.text(r, 1).trimmed() == QLatin1String("1"))
            numaralar.append(secim.text(r, 2).trimmed().toLongLong());
    return numaralar;
}

void TabloyuGrideYaz(grid::Grid& g, const QList<QStringList>& satirlar, int kolonSayisi)
{
    g.setMaxCols(kolonSayisi);
    g.setMaxRows(int(satirlar.size()));
    for (int r = 1; r <= satirlar.size(); ++r) {
        const QStringList& s = satirlar.at(r - 1);
        // A short row is padded with empty text, so nothing from an earlier filling stays in the
        // cells; columns past kolonSayisi are dropped.
        for (int c = 1; c <= kolonSayisi; ++c)
            g.setText(r, c, c <= s.size() ? s.at(c - 1) : QString());
    }
}

}  // namespace attendance
