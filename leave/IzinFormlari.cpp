/*
 * Feeds two screens from the same student tables: a query becomes rows of texts, the rows fill a
 * grid, and the ticked grid rows are walked one by one; the rest composes the petition's text. The
 * IzinListesi value must be the same in each step, because it decides the condition, the sort
 * order and what a row position means. IzinGridiniHazirla comes before IzinSatirlariniYaz, since
 * it sets the column count and empties the rows.
 */
#include "leave/IzinFormlari.h"

#include "core/AdresMetni.h"
#include "core/Degerler.h"
#include "core/OrtakAramalar.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "platform/text/JoinPresent.h"

namespace leave {

namespace {

// SELECT * serves both lists, as satirOku picks its fields by name.
const char* kSecim =
    "SELECT * FROM OgrenciKonaklik, OgrenciGenel WHERE Ogr_Konaklik_No=A_Ogr_Konaklik_No";

QString sart(IzinListesi tur)
{
    return tur == IzinListesi::Dersane ? QStringLiteral(" AND A_Ogr_Dershane='1'") : QString();
}

// Every read goes through NZ: a Null field gives "", never a stale or
// broken cell.
QString alan(const db::Recordset& rs, const char* ad)
{
    return core::NZ(rs[QString::fromLatin1(ad)].value().toVariant());
}

// An address as stored: the padding of its lines tells them apart.
QString ham(const db::Recordset& rs, const char* ad)
{
    const QVariant v = rs[QString::fromLatin1(ad)].value().toVariant();
    return v.isNull() ? QString() : v.toString();
}

// Element i lands in grid column i + 2, column 1 being the tick. The petition's 7 texts fill
// columns 2-8 and the course forms' 11 fill 2-12, so an unused place needs an empty text to keep
// the later ones in their columns.
IzinSatiri satirOku(const db::Recordset& rs, IzinListesi tur)
{
    if (tur == IzinListesi::Dilekce) {
        return {alan(rs, "Ogr_Konaklik_No"),
                alan(rs, "Ogr_Numarasi"),
                alan(rs, "Ogr_Sinif"),
                alan(rs, "Ogr_Adi"),
                alan(rs, "Ogr_Soyadi"),
                alan(rs, "Ogr_Veli_Adi") + u' ' + alan(rs, "Ogr_Veli_Soyadi"),
                core::AdresMetni(ham(rs, "Ogr_Veli_Ev_Adresi"))};
    }
    // Columns 6, 11 and 12 are kept empty: nothing reads them.
    return {alan(rs, "Ogr_Konaklik_No"),
            alan(rs, "Ogr_Numarasi"),
            alan(rs, "Ogr_Adi"),
            alan(rs, "Ogr_Soyadi"),
            QString(),
            alan(rs, "A_Ogr_gittigi_Dershane"),
            alan(rs, "Ogr_Nufus_Baba_Adi"),
            alan(rs, "Ogr_Baba_Ev_Telefon"),
            core::NZ(core::KimlikNoDegeri(rs, QStringLiteral("Ogr_Mernis_No")).toVariant()),
            QString(),
            QString()};
}

// One more than the texts satirOku returns, for the tick. The header and width lists in
// IzinGridiniHazirla need this many entries, as they are read with at().
int sutunSayisi(IzinListesi tur)
{
    return tur == IzinListesi::Dilekce ? 8 : 12;
}

}  // namespace

std::vector<IzinSatiri> IzinOgrencileri(db::Database& yil, IzinListesi tur, const IzinSecimi& secim)
{
    QString sql = QString::fromLatin1(kSecim) + sart(tur);
    db::Params p;
    // Each condition adds its parameter along with its placeholder. A start of 100, an end of 0
    // and floor " 2 " give " AND Ogr_Konaklik_No>=? AND A_Ogr_Kat_No=?" with 100 and "2".
    if (secim.baslangic != 0) { sql += QStringLiteral(" AND Ogr_Konaklik_No>=?"); p.push_back(secim.baslangic); }
    if (secim.bitis != 0) { sql += QStringLiteral(" AND Ogr_Konaklik_No<=?"); p.push_back(secim.bitis); }
    const QString bina = secim.bina.trimmed(), kat = secim.kat.trimmed(), oda = secim.oda.trimmed();
    if (!bina.isEmpty()) { sql += QStringLiteral(" AND A_Ogr_Bina_No=?"); p.push_back(bina); }
    if (!kat.isEmpty()) { sql += QStringLiteral(" AND A_Ogr_Kat_No=?"); p.push_back(kat); }
    if (!oda.isEmpty()) { sql += QStringLiteral(" AND A_Ogr_Oda_No=?"); p.push_back(oda); }
    if (tur == IzinListesi::Dilekce)
        sql += oda.isEmpty() ? QStringLiteral(" ORDER BY A_Ogr_Konaklik_No, A_Ogr_Kat_No")
                             : QStringLiteral(" ORDER BY A_Ogr_Konaklik_No, A_Ogr_Oda_No");
    else
        // Equal rooms or floors keep a fixed order by boarding number.
        sql += oda.isEmpty() ? QStringLiteral(" ORDER BY A_Ogr_Kat_No, A_Ogr_Konaklik_No")
                             : QStringLiteral(" ORDER BY A_Ogr_Oda_No, A_Ogr_Konaklik_No");
    std::vector<IzinSatiri> out;
    // Declared before the recordset, so it outlives the reading of the rows.
    db::Transaction okuma(yil, db::Transaction::Read);
    for (db::Recordset rs = yil.query(sql, p); !rs.eof(); rs.moveNext())
        out.push_back(satirOku(rs, tur));
    return out;
}

std::optional<IzinSatiri> IzinOgrencisiBul(db::Database& yil, IzinListesi tur, qint64 konaklikNo)
{
    // The join makes A_Ogr_Konaklik_No and Ogr_Konaklik_No equal, so either can carry the
    // condition. Only the first row is read.
    db::Recordset rs = yil.query(QString::fromLatin1(kSecim) + sart(tur) + QStringLiteral(" AND A_Ogr_Konaklik_No=?"),
                                 {konaklikNo});
    if (rs.eof()) return std::nullopt;
    return satirOku(rs, tur);
}

void IzinGridiniHazirla(grid::Grid& g, IzinListesi tur)
{
    const int n = sutunSayisi(tur);
    g.setMaxCols(n);
    g.setMaxRows(0);
    QStringList basliklar;
    QList<double> genislik;
    if (tur == IzinListesi::Dilekce) {
        basliklar = {QStringLiteral("Seç"), QStringLiteral("Konaklik No"), QStringLiteral("Okul No"),
                     QStringLiteral("Sınıf No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
                     QStringLiteral("Velinin Adı ve Soyadı"), QString()};
        genislik = {3.75, 7.87, 5.62, 5.75, 14, 14, 15, 0};
    } else {
        basliklar = {QStringLiteral("Seç"), QStringLiteral("Konaklik No'su"), QStringLiteral("Okul No'su"),
                     QStringLiteral("Öğrenci Adı"), QStringLiteral("Öğrenci Soyadı"), QStringLiteral("Sınıf"),
                     QStringLiteral("Dersane Adı"), QString(), QString(), QString(), QString(), QString()};
        genislik = {3.25, 6.75, 6.7, 14.12, 13.9, 0, 27.75, 0, 0, 0, 0, 0};
    }
    for (int c = 1; c <= n; ++c) {
        g.setHeaderText(c, basliklar.at(c - 1));
        g.setColWidth(c, genislik.at(c - 1));
        // Width 0 marks a column that is not shown but may still hold data, such as the petition's
        // address in column 8.
        g.setColHidden(c, genislik.at(c - 1) == 0);
    }
    // Locks everything, then frees the tick column; in the other order the ticks would end up
    // locked too.
    g.setLocked(-1, -1, true);
    g.setKind(-1, 1, grid::CellKind::Check);
    g.setLocked(-1, 1, false);
}

void IzinSatirlariniYaz(grid::Grid& g, IzinListesi tur, const std::vector<IzinSatiri>& satirlar, const QString& tik)
{
    const QString ilkTik = !tik.isEmpty() ? tik : tur == IzinListesi::Dilekce ? QStringLiteral("1")
                                                                              : QStringLiteral("0");
    g.setMaxRows(int(satirlar.size()));
    int r = 0;
    for (const IzinSatiri& s : satirlar) {
        ++r;
        g.setText(r, 1, ilkTik);
        // Empty texts are written too, so a reused row keeps nothing from the fill before.
        for (int i = 0; i < s.size(); ++i)
            g.setText(r, i + 2, s.at(i));
    }
}

// Start `satir` at 1 and pass it back unchanged. With ticks in rows 2 and 5 of 5, the calls return
// 2, 5 and 0 and leave `satir` at 3, 6 and 6. Rows count from 1, so 0 cannot be a row.
int SonrakiTikliSatir(const grid::Grid& g, int& satir)
{
    while (satir <= g.maxRows()) {
        const int r = satir++;
        if (g.text(r, 1).trimmed() == QLatin1String("1")) return r;
    }
    return 0;
}

// The markers must be spelled exactly as DilekceMetniDoldur searches for them. There is no
// "-SINIF-" here, so the class appears only in a text that carries that marker.
QString StandartDilekceMetni()
{
    // The program's name with the suffix that fits it: "Konaklığınızın".
    return QStringLiteral(" Velisi bulunduğum Konaklığınızın ") + QStringLiteral(" yatılı öğrencilerinden ")
           + QStringLiteral("-NUMARA- no'lu ")
           + QStringLiteral("-ADSOYAD- 'ın okulun öğrenime açık olduğu süre içindeki")
           + QStringLiteral(" hafta sonu ve resmi tatil izinlerini aşağıda belirttiğim adreste ")
           + QStringLiteral(" geçirmesini istiyorum.") + QStringLiteral(" Bilgilerinizi ve gereğini rica ederim. ");
}

QString DilekceMetniDoldur(const QString& metin, const QString& sinif, const QString& adSoyad,
                           const QString& numara, const QString& tarih)
{
    // Each step over the result of the one before; an inserted value is not
    // searched again by its own step.
    QString s = metin;
    // Replaces every occurrence; a text without the marker passes through unchanged and still gets
    // the date.
    s.replace(QStringLiteral("-SINIF-"), sinif);
    s.replace(QStringLiteral("-ADSOYAD-"), adSoyad);
    s.replace(QStringLiteral("-NUMARA-"), numara);
    return s + u' ' + tarih;
}

QString SehirSatiri(const QString& ilce, const QString& sehir)
{
    const QString ilceMetni = ilce.isEmpty() ? QString() : ilce.left(1) + core::TurkceKucukHarf(ilce.mid(1));
    return text::joinPresent({ilceMetni, core::TurkceBuyukHarf(sehir)}, u" / ");
}

QString SiklikIsareti(bool secili, bool herHafta)
{
    if (secili) return QStringLiteral("( X )");
    return herHafta ? QStringLiteral("(   )") : QStringLiteral("(    )");
}

}  // namespace leave
