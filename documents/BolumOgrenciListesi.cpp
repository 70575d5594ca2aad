/*
 * Takes a school and its ticked departments to the rows of a printed boarder list. The schools and
 * one school's departments are read from the database, the departments go into a grid, and the
 * ticked rows are walked to get the numbers for the student query. The grid is laid out before it
 * is filled, since filling and reading use fixed column numbers. No state is kept here between
 * calls: the ticks live in the grid and the choices arrive as arguments.
 */
#include "documents/BolumOgrenciListesi.h"

#include "core/Degerler.h"
#include "core/KodAciklamasi.h"
#include "core/Tarih.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"

namespace documents {

using namespace bolumliste;

namespace {

QString metin(const db::Field& f) { return core::NZ(f.toVariant()); }
qint64 sayi(const db::Field& f) { return qint64(core::N_TVAL(f.toVariant())); }

// Marks of " ?" for a list of n bound values: "?,?,?".
QString yerTutucular(qsizetype n)
{
    // The separator goes before each mark but the first, so no trailing comma is left. For n = 0
    // the result is empty, which would leave an IN list with nothing in it; the caller has to rule
    // that out first.
    QString s;
    for (qsizetype i = 0; i < n; ++i)
        s += i ? QStringLiteral(",?") : QStringLiteral("?");
    return s;
}

}  // namespace

QList<BolumOkulu> BolumOkullari(db::Database& v)
{
    QList<BolumOkulu> out;
    for (db::Recordset rs = v.query(QStringLiteral("SELECT Okul_No, Okul_Adi FROM Okul ORDER BY Okul_No")); !rs.eof();
         rs.moveNext()) {
        const QString ad = metin(rs.fields(1));
        if (!ad.isEmpty())
            out.push_back({sayi(rs.fields(0)), ad});
    }
    return out;
}

QList<OkulBolumu> OkulBolumleri(db::Database& v, qint64 okulNo)
{
    QList<OkulBolumu> out;
    // A department without a name stays in the list, unlike a school without one in BolumOkullari.
    db::Recordset rs = v.query(
        QStringLiteral("SELECT LNGBOLUMSIRA, TXTBOLUMACIKLAMA FROM BOLUMLER WHERE LNGOKULNO = ? ORDER BY LNGBOLUMSIRA"),
        {okulNo});
    for (; !rs.eof(); rs.moveNext())
        out.push_back({sayi(rs.fields(0)), metin(rs.fields(1))});
    return out;
}

void BolumGridiniHazirla(grid::Grid& g)
{
    g.setMaxCols(KolonSayisi);
    g.setMaxRows(0);
    g.setHeaderText(Secim, QStringLiteral("Seçim"));
    g.setHeaderText(BolumAdi, QStringLiteral("Bölüm Adı"));
    g.setHeaderText(BolumNo, QString());
    g.setColWidth(Secim, 5);
    g.setColWidth(BolumAdi, 40);
    // Hidden but needed: BolumListesiniOlustur reads the department numbers back from this column,
    // as the visible name does not identify a department.
    g.setColHidden(BolumNo, true);
    // The tick cell is locked: a click on the row is the one toggle.
    g.setKind(-1, Secim, grid::CellKind::Check);
    g.setLocked(-1, -1, true);
}

void BolumGridiniDoldur(grid::Grid& g, const QList<OkulBolumu>& bolumler)
{
    g.beginUpdate();
    g.setMaxRows(int(bolumler.size()));
    for (int r = 1; r <= int(bolumler.size()); ++r) {
        // Written for every row, so a tick set for the school shown before cannot carry over to a
        // department of the new one.
        g.setText(r, Secim, QStringLiteral("0"));
        g.setText(r, BolumAdi, bolumler.at(r - 1).adi);
        g.setText(r, BolumNo, QString::number(bolumler.at(r - 1).no));
    }
    g.endUpdate();
}

bool SeciliBolumVarmi(const grid::Grid& g)
{
    // One step of the walk is enough: it gives the first ticked row, or 0 when there is none.
    int sayac = 0;
    return SonrakiIsaretliSatir(g, sayac, Secim) != 0;
}

QList<qint64> BolumListesiniOlustur(const grid::Grid& g)
{
    QList<qint64> out;
    // The walk leaves sayac on the row it returned, so the next call goes on after it. With ticks
    // on rows 2 and 5, r becomes 2, then 5, then 0, which ends the loop.
    for (int sayac = 0, r; (r = SonrakiIsaretliSatir(g, sayac, Secim)) != 0;)
        out.push_back(qint64(core::N_TVAL(g.text(r, BolumNo))));
    return out;
}

IsaretAyarlari BolumIsaretAyarlari()
{
    IsaretAyarlari a;
    a.isaretleYazisi = kTumBolumlerIsaretli;
    a.kaldirYazisi = kTumBolumlerIsaretsiz;
    a.ilkBasisKaldirir = false;
    // The tick-all button unticks with an empty text while a row click writes "0". Both count as
    // unticked, because only "1" is a tick.
    a.isaretsizDeger = QString();
    a.tiklamaIsaretsizDegeri = QStringLiteral("0");
    a.bosIzgaradaYaziDegisir = false;
    // Tests for "1" rather than "0" because the tick-all button can leave empty cells. Under
    // SifirIseIsaretle a click on an empty cell would write "0", and the row would need a second
    // click to become ticked.
    a.satirTiklamasi = SatirTiklamasi::IsaretliIseKaldir;
    a.isaretKolonu = Secim;
    return a;
}

// The first failure ends the checks, so one warning shows at a time: with neither a school nor a
// department chosen, the school is reported.
BolumSecimHatasi SecimleriKontrolEt(const BolumSecimi& s)
{
    if (!s.okulSecili)
        return BolumSecimHatasi::Okul;
    if (!core::ListeTarihiUygun(s.tarih, false))
        return BolumSecimHatasi::Tarih;
    // One of the two kinds is enough, and both together are allowed.
    if (!s.parali && !s.parasiz)
        return BolumSecimHatasi::YatiliDurumu;
    if (!s.bolumSecili)
        return BolumSecimHatasi::Bolum;
    return BolumSecimHatasi::Yok;
}

QString SecimHatasiMesaji(BolumSecimHatasi h)
{
    switch (h) {
    case BolumSecimHatasi::Yok:
        return {};
    case BolumSecimHatasi::Okul:
        return QStringLiteral("Lütfen okul seçiniz.");
    case BolumSecimHatasi::Tarih:
        return QStringLiteral("Lütfen geçerli tarih giriniz.");
    case BolumSecimHatasi::YatiliDurumu:
        return QStringLiteral("Lütfen yatılı durumu seçeneği seçiniz.");
    case BolumSecimHatasi::Bolum:
        return QStringLiteral("Seçili bölüm bulunamadı. Lütfen bölüm seçiniz.");
    }
    // Reached only by a value outside the enum; a new failure kind needs its own case above.
    return {};
}

// Although the department table is left-joined, the IS NOT NULL test drops a boarder whose
// department number has no row in the school. Gender and boarding type come back as codes;
// BolumCinsiyetYazisi and BolumTurYazisi turn them into words.
QList<BolumOgrencisi> BolumOgrencileri(db::Database& v, qint64 okulNo, const QList<qint64>& bolumler, bool parali,
                                       bool parasiz)
{
    QList<BolumOgrencisi> out;
    // Either empty choice would produce an empty IN list, so it yields no students without running
    // the query.
    if (bolumler.isEmpty() || (!parali && !parasiz))
        return out;
    // Values are bound by position and must follow the marks in the statement: school,
    // departments, boarding types. School 5 with departments 2 and 7 and both types binds 5, 2, 7,
    // "0", "1".
    db::Params p{okulNo};
    for (qint64 b : bolumler)
        p.push_back(b);
    QStringList turler;
    if (parasiz)
        turler << QStringLiteral("0");
    if (parali)
        turler << QStringLiteral("1");
    for (const QString& t : turler)
        p.push_back(t);
    // The department row is looked up in the student's own school, so a
    // number shared by two schools names the right department.
    const QString sql =
        QStringLiteral("SELECT OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, BOLUMLER.TXTBOLUMACIKLAMA, "
                       "OgrenciGenel.Ogr_Sinif, OgrenciGenel.Ogr_Nufus_Cinsiyet, OgrenciGenel.Ogr_Turu "
                       "FROM (OgrenciKonaklik INNER JOIN OgrenciGenel "
                       "ON OgrenciKonaklik.A_Ogr_Konaklik_No = OgrenciGenel.Ogr_Konaklik_No) "
                       "LEFT JOIN BOLUMLER ON BOLUMLER.LNGOKULNO = OgrenciKonaklik.A_Ogr_Okul_No "
                       "AND BOLUMLER.LNGBOLUMSIRA = OgrenciGenel.Ogr_BolumNo "
                       "WHERE OgrenciKonaklik.A_Ogr_Okul_No = ? AND OgrenciGenel.Ogr_BolumNo IN (%1) "
                       "AND BOLUMLER.LNGOKULNO IS NOT NULL AND OgrenciGenel.Ogr_Turu IN (%2) "
                       "ORDER BY OgrenciKonaklik.A_Ogr_Konaklik_No")
            .arg(yerTutucular(bolumler.size()), yerTutucular(turler.size()));
    // BolumOgrencisi is filled by position, so the SELECT columns, these indexes and the order of
    // its members have to change together.
    for (db::Recordset rs = v.query(sql, p); !rs.eof(); rs.moveNext())
        out.push_back({metin(rs.fields(0)), metin(rs.fields(1)), metin(rs.fields(2)), metin(rs.fields(3)),
                       metin(rs.fields(4)), metin(rs.fields(5))});
    return out;
}

QString BolumCinsiyetYazisi(const QString& kod)
{
    QString kolon = QStringLiteral("Ogr_Nufus_Cinsiyet");
    return core::KodAciklamasi(kolon, kod);
}

QString BolumTurYazisi(const QString& kod)
{
    QString kolon = QStringLiteral("Ogr_Turu");
    return core::KodAciklamasi(kolon, kod);
}

}  // namespace documents
