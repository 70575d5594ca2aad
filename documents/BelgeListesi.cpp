/*
 * Builds the parameterised queries that pick stay records for printing, fills the building, floor
 * and room choices, and runs the tick column of a grid that lists rows. A query starts from the
 * fixed join plus a ListeKosulu, and each further condition appends its text and its value
 * together, because values are matched to the ? marks by position. In the grid, the cell text "1"
 * is the tick itself: the bulk toggle, row clicks and added rows write it, and isaretli and
 * SonrakiIsaretliSatir read it.
 */
#include "documents/BelgeListesi.h"

#include "core/Degerler.h"
#include "core/GridYardimcilari.h"
#include "platform/grid/Grid.h"
#include "rooms/OdaTablosu.h"

#include <cmath>

namespace documents {

namespace {

QString ListeSql(const ListeKosulu& kosul)
{
    // katilim lands directly after the table list and sql directly after the join condition, so
    // each must bring its own leading separator, such as a comma or " AND".
    return QStringLiteral(" select * from OgrenciKonaklik , OgrenciGenel") + kosul.katilim +
           QStringLiteral(" where Ogr_Konaklik_No= A_Ogr_Konaklik_No") + kosul.sql;
}

QStringList Liste(db::Database& v, const QString& sql, const db::Params& p)
{
    QStringList out;
    for (db::Recordset rs = v.query(sql, p); !rs.eof(); rs.moveNext())
        out << core::Metin(rs.fields(0).value()).trimmed();
    return out;
}

// A number box as N_TVAL reads it: 0 leaves that end open.
void AralikEkle(ListeSorgusu& q, const QString& kolon, const QString& metin, const char* islec)
{
    const double deger = core::N_TVAL(metin);
    if (deger == 0)
        return;
    // The column name goes into the text itself, so it must come from code; only the number is
    // bound. A 12 is bound as a qint64, a 12.5 as a double.
    q.sql += QStringLiteral(" AND %1%2?").arg(kolon, QLatin1String(islec));
    if (deger == std::floor(deger))
        q.params.push_back(qint64(deger));
    else
        q.params.push_back(deger);
}

// Pushes its value at once, so call it only after the values of all earlier ? marks are in p.
QString TurKosulu(const QString& odaTuru, db::Params& p)
{
    if (odaTuru.isEmpty())
        return QString();
    p.push_back(odaTuru);
    return QStringLiteral(" AND ODA_Turu=?");
}

}  // namespace

ListeSorgusu BelgeListeSorgusu(const ListeKosulu& kosul, const ListeSecimi& secim)
{
    ListeSorgusu q{ListeSql(kosul), kosul.params};
    AralikEkle(q, secim.aralikKolonu, secim.baslangic, ">=");
    AralikEkle(q, secim.aralikKolonu, secim.bitis, "<=");
    const std::pair<QString, const char*> yerler[] = {
        {secim.bina.trimmed(), "A_Ogr_Bina_No"}, {secim.kat.trimmed(), "A_Ogr_Kat_No"}, {secim.oda.trimmed(), "A_Ogr_Oda_No"}};
    for (const auto& [metin, kolon] : yerler) {
        if (metin.isEmpty())
            continue;
        q.sql += QStringLiteral(" AND %1=?").arg(QLatin1String(kolon));
        q.params.push_back(metin);
    }
    // Must stay last: a condition appended after "order by" would break the statement.
    if (secim.yerSirasi)
        q.sql += secim.oda.trimmed().isEmpty() ? QStringLiteral(" order by A_Ogr_Kat_No") : QStringLiteral(" order by A_Ogr_Oda_No");
    return q;
}

// The added values go to the end, which matches the ? marks only while those of ek stand after all
// of kosul's in the finished text, where katilim comes before sql.
ListeKosulu KosulEkle(ListeKosulu kosul, const ListeKosulu& ek)
{
    kosul.sql += ek.sql;
    kosul.katilim += ek.katilim;
    for (const db::Value& p : ek.params)
        kosul.params.push_back(p);
    return kosul;
}

// The first box that fails is the one named, start before end; an empty answer means both were
// read as numbers.
QString AralikHatasi(const ListeSecimi& secim, const QString& baslangicAdi, const QString& bitisAdi)
{
    for (const auto& [metin, ad] : {std::pair{secim.baslangic, baslangicAdi}, std::pair{secim.bitis, bitisAdi}}) {
        bool gecerli = false;
        core::SayiOku(metin, &gecerli);
        if (!gecerli)
            return QStringLiteral("\"%1\" kutusuna bir konaklık numarası (yalnız rakam) yazınız.").arg(ad.trimmed());
    }
    return QString();
}

ListeSorgusu BelgeNumaraSorgusu(const ListeKosulu& kosul, qint64 konaklikNo)
{
    ListeSorgusu q{ListeSql(kosul) + QStringLiteral(" AND Ogr_Konaklik_No=?"), kosul.params};
    q.params.push_back(konaklikNo);
    return q;
}

QStringList BelgeBinalari(db::Database& v, const QString& odaTuru)
{
    db::Params p;
    const QString tur = TurKosulu(odaTuru, p);
    // "1=1" gives the optional " AND ODA_Turu=?" a where clause to follow.
    return Liste(v, QStringLiteral("Select Oda_bina_no from Oda where 1=1%1 group by Oda_bina_no").arg(tur), p);
}

QStringList BelgeKatlari(db::Database& v, const QString& bina, const QString& odaTuru)
{
    db::Params p{bina.trimmed()};
    const QString tur = TurKosulu(odaTuru, p);
    return Liste(v, QStringLiteral("Select Oda_kat_no from Oda where oda_bina_no=?%1 group by Oda_kat_no").arg(tur), p);
}

QStringList BelgeOdalari(db::Database& v, const QString& bina, const QString& kat, const QString& odaTuru)
{
    db::Params p{bina.trimmed(), kat.trimmed()};
    const QString tur = TurKosulu(odaTuru, p);
    return Liste(v,
                 QStringLiteral("Select Oda_oda_no from Oda where oda_bina_no=? and oda_kat_no=?%1 group by Oda_oda_no").arg(tur),
                 p);
}

// ---- the tick grid --------------------------------------------------------

IsaretIzgarasi::IsaretIzgarasi(grid::Grid& g, IsaretAyarlari ayarlar)
    : g_(g), a_(std::move(ayarlar)), yazi_(a_.ilkBasisKaldirir ? a_.kaldirYazisi : a_.isaretleYazisi)
{
}

// The caption is the state: it names what the next press does. One matching neither setting
// changes nothing.
void IsaretIzgarasi::tumunuDegistir()
{
    const QString simdi = yazi_.trimmed();
    const bool isaretle = simdi == a_.isaretleYazisi.trimmed();
    if (!isaretle && simdi != a_.kaldirYazisi.trimmed())
        return;
    if (g_.maxRows() == 0 && !a_.bosIzgaradaYaziDegisir)
        return;
    for (int r = 1; r <= g_.maxRows(); ++r)
        g_.setText(r, a_.isaretKolonu, isaretle ? QStringLiteral("1") : a_.isaretsizDeger);
    yazi_ = isaretle ? a_.kaldirYazisi : a_.isaretleYazisi;
}

void IsaretIzgarasi::satirTiklandi(int satir)
{
    if (satir < 1 || satir > g_.maxRows())
        return;
    const QString simdi = g_.text(satir, a_.isaretKolonu);
    switch (a_.satirTiklamasi) {
    case SatirTiklamasi::Yok:
        return;
    case SatirTiklamasi::SifirIseIsaretle:
        // Only an exact "0" becomes a tick; an empty cell gets isaretsizDeger.
        g_.setText(satir, a_.isaretKolonu, simdi == QLatin1String("0") ? QStringLiteral("1") : a_.isaretsizDeger);
        return;
    case SatirTiklamasi::IsaretliIseKaldir:
        g_.setText(satir, a_.isaretKolonu,
                   simdi == QLatin1String("1") ? a_.tiklamaIsaretsizDegeri.value_or(a_.isaretsizDeger)
                                               : QStringLiteral("1"));
        return;
    }
}

void IsaretIzgarasi::sirala(int kolon)
{
    if (g_.maxRows() == 0 || kolon < 1)
        return;
    // ters_ is shared by all columns, so a click on another column continues the alternation.
    const bool azalan = a_.siralama == SiralamaTuru::Degisen && ters_;
    core::SpreadSirala(g_, kolon, azalan ? 2 : 1);
    if (a_.siralama == SiralamaTuru::Degisen)
        ters_ = !ters_;
}

void IsaretIzgarasi::satirEkle(const QStringList& kolonlar)
{
    const int r = g_.maxRows() + 1;
    // Fields start at column 2, so three fields need four columns; a wider grid is never narrowed.
    if (g_.maxCols() < int(kolonlar.size()) + 1)
        g_.setMaxCols(int(kolonlar.size()) + 1);
    g_.setMaxRows(r);
    g_.setText(r, a_.isaretKolonu, QStringLiteral("1"));
    for (int i = 0; i < kolonlar.size(); ++i)
        g_.setText(r, i + 2, kolonlar.at(i));
}

bool IsaretIzgarasi::isaretli(int satir) const { return g_.text(satir, a_.isaretKolonu) == QLatin1String("1"); }

// Start with sayac at 0. With rows 2 and 4 of 5 ticked, the calls answer 2, 4, then 0 with sayac
// at 6.
int SonrakiIsaretliSatir(const grid::Grid& g, int& sayac, int isaretKolonu)
{
    for (++sayac; sayac <= g.maxRows(); ++sayac)
        if (g.text(sayac, isaretKolonu) == QLatin1String("1"))
            return sayac;
    // Keeps the counter just past the end, however often it is called again.
    sayac = g.maxRows() + 1;
    return 0;
}

}  // namespace documents
