/*
 * Turns stored duties into the rows of a grid, with names, schools and places already filled in.
 * NobetListesiOku builds the filter query, loads the look-up tables into hashes keyed by number
 * and resolves each duty against them in memory. NobetListesiniYaz then puts the rows into the
 * grid, and SonrakiIsaretliSatir walks that grid for the ticked ones. The tick links these steps:
 * a duty starts with "1" only when its holder was found. The remaining functions look up one
 * student by number and work out what a press on the tick-all button does.
 */
#include "duty/NobetListesi.h"

#include "core/Degerler.h"
#include "core/Tarih.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"

#include <QHash>

namespace duty {

using namespace nobetliste;

namespace {

// Filled by position, so the order of the fields must match both readers below. For staff, okulNo
// carries G_Gorevi, and sinif and okulKodu stay empty.
struct Kisi {
    QString numara, okulNo, adi, soyadi, sinif;
    QString okulKodu;  // students: A_Ogr_Okul_No as text ("" when Null)
};

// The place number is kept twice: yeriNo is the text shown, yeri the key into the places. yeriVar
// tells a Null place from a place numbered 0.
struct Zaman {
    QString zamani, yeriNo;
    qint64 yeri = 0;
    bool yeriVar = false;
};

struct YerKaydi {
    QString adi, bina, kat;
};

QString metin(db::Recordset& rs, int i) { return rs.fields(i).value().asString(); }

// The first row of each key wins, as a single-row look-up would find it.
QHash<qint64, Kisi> OgrencileriOku(db::Database& v)
{
    QHash<qint64, Kisi> h;
    // The inner join leaves out a student who has no OgrenciKonaklik row, so duties of such a
    // student are listed without a name and unticked. It can also return a student more than once,
    // which the check in the loop absorbs.
    db::Recordset rs = v.query(QStringLiteral(
        "SELECT OgrenciGenel.Ogr_Konaklik_No, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, "
        "OgrenciGenel.Ogr_Numarasi, OgrenciGenel.Ogr_Sinif, OgrenciKonaklik.A_Ogr_Okul_No "
        "FROM OgrenciGenel INNER JOIN OgrenciKonaklik "
        "ON OgrenciGenel.Ogr_Konaklik_No = OgrenciKonaklik.A_Ogr_Konaklik_No"));
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 no = rs.fields(0).asInt();
        if (h.contains(no))
            continue;
        h.insert(no, Kisi{metin(rs, 0), metin(rs, 3), core::NZ(rs.fields(1).toVariant()),
                          core::NZ(rs.fields(2).toVariant()), core::NZ(rs.fields(4).toVariant()),
                          core::NZ(rs.fields(5).toVariant())});
    }
    return h;
}

QHash<qint64, Kisi> GorevlileriOku(db::Database& v)
{
    QHash<qint64, Kisi> h;
    db::Recordset rs = v.query(QStringLiteral("SELECT G_Sicil_No, G_Adi, G_Soyadi, G_Gorevi FROM Gorevli"));
    for (; !rs.eof(); rs.moveNext()) {
        const qint64 no = rs.fields(0).asInt();
        // As with students, a repeated number keeps its first row.
        if (!h.contains(no))
            h.insert(no, Kisi{metin(rs, 0), metin(rs, 3), core::NZ(rs.fields(1).toVariant()),
                              core::NZ(rs.fields(2).toVariant()), QString(), QString()});
    }
    return h;
}

QHash<qint64, QString> OkullariOku(db::Database& v)
{
    QHash<qint64, QString> h;
    db::Recordset rs = v.query(QStringLiteral("SELECT Okul_No, Okul_Adi FROM Okul"));
    // Rows with a Null key are skipped, so they cannot be found under whatever number a Null
    // converts to.
    for (; !rs.eof(); rs.moveNext())
        if (!rs.fields(0).isNull() && !h.contains(rs.fields(0).asInt()))
            h.insert(rs.fields(0).asInt(), metin(rs, 1));
    return h;
}

QHash<qint64, Zaman> ZamanlariOku(db::Database& v)
{
    QHash<qint64, Zaman> h;
    db::Recordset rs = v.query(QStringLiteral("SELECT NB_No, NB_Zamani, NB_Yeri_No FROM NobetZaman"));
    for (; !rs.eof(); rs.moveNext())
        if (!rs.fields(0).isNull() && !h.contains(rs.fields(0).asInt()))
            h.insert(rs.fields(0).asInt(),
                     Zaman{metin(rs, 1), metin(rs, 2), rs.fields(2).asInt(), !rs.fields(2).isNull()});
    return h;
}

QHash<qint64, YerKaydi> YerleriOku(db::Database& v)
{
    QHash<qint64, YerKaydi> h;
    db::Recordset rs = v.query(QStringLiteral("SELECT GY_No, GY_Adi, GY_Bina_No, GY_Kat_No FROM GorevYeri"));
    for (; !rs.eof(); rs.moveNext())
        if (!rs.fields(0).isNull() && !h.contains(rs.fields(0).asInt()))
            h.insert(rs.fields(0).asInt(), YerKaydi{metin(rs, 1), metin(rs, 2), metin(rs, 3)});
    return h;
}

}  // namespace

QString NobetTuruHarfi(const QString& turMetni)
{
    // The comparison is exact: "Görevli" with a trailing blank already gives "O".
    return turMetni == u"Görevli" ? QStringLiteral("G") : QStringLiteral("O");
}

QList<NobetListesiSatiri> NobetListesiOku(db::Database& dosya, const NobetListesiFiltresi& f)
{
    // The conditions in the order of the screen's boxes; the kind is compared
    // on the trimmed text, as the rows are walked.
    QString sql = QStringLiteral("SELECT GR_Tarih, GR_Turu, GR_Nobet_No, GR_No FROM Nobet");
    db::Params p;
    // Adds a condition and its value together, so the placeholders and p stay in the same order. p
    // must be tested before the push, as its being empty marks the first condition. With only bas
    // and nobetNo set, the text ends in " WHERE GR_Tarih >= ? AND GR_Nobet_No = ?" and p holds two
    // values.
    const auto kosul = [&](const QString& k, const db::Value& deger) {
        sql += (p.empty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + k;
        p.push_back(deger);
    };
    if (f.bas.isValid())
        kosul(QStringLiteral("GR_Tarih >= ?"), db::Value(f.bas));
    if (f.bit.isValid())
        kosul(QStringLiteral("GR_Tarih <= ?"), db::Value(f.bit));
    if (f.nobetciNo != 0)
        kosul(QStringLiteral("GR_No = ?"), db::Value(f.nobetciNo));
    if (f.nobetNo != 0)
        kosul(QStringLiteral("GR_Nobet_No = ?"), db::Value(f.nobetNo));

    // Lives until the function returns, so the look-ups and the duty query run inside the same
    // read transaction.
    db::Transaction okuma(dosya, db::Transaction::Read);
    // Any letter but "G" loads the student tables, while the rows below must still match f.tur
    // itself.
    const bool ogrenci = f.tur != u"G";
    const QHash<qint64, Kisi> kisiler = ogrenci ? OgrencileriOku(dosya) : GorevlileriOku(dosya);
    const QHash<qint64, QString> okullar = ogrenci ? OkullariOku(dosya) : QHash<qint64, QString>();
    const QHash<qint64, Zaman> zamanlar = ZamanlariOku(dosya);
    const QHash<qint64, YerKaydi> yerler = YerleriOku(dosya);

    QList<NobetListesiSatiri> satirlar;
    db::Recordset rs = dosya.query(sql, p);
    for (; !rs.eof(); rs.moveNext()) {
        if (core::NZ(rs.fields(1).toVariant()) != f.tur)
            continue;
        NobetListesiSatiri s;
        s.tarih = core::TarihMetni(rs.fields(0).asDate());
        const auto kisi = kisiler.constFind(qint64(core::N_TVAL(rs.fields(3).toVariant())));
        if (kisi != kisiler.cend()) {
            // This is the tick that SonrakiIsaretliSatir looks for, so a duty with an unknown
            // holder is not printed unless it is ticked later.
            s.sec = QStringLiteral("1");
            s.numara = kisi->numara;
            s.okulNo = kisi->okulNo;
            s.adi = kisi->adi;
            s.soyadi = kisi->soyadi;
            // Staff rows leave the school and class empty.
            if (ogrenci) {
                // No school row (also no school number) shows "0".
                const auto okul = kisi->okulKodu.isEmpty() ? okullar.cend()
                                                           : okullar.constFind(qint64(core::N_TVAL(kisi->okulKodu)));
                s.okul = okul == okullar.cend() ? QStringLiteral("0") : *okul;
                s.sinif = kisi->sinif;
            }
        }
        // A Null slot number goes straight to "not found" instead of being looked up as a number.
        const auto zaman = rs.fields(2).isNull() ? zamanlar.cend() : zamanlar.constFind(rs.fields(2).asInt());
        if (zaman != zamanlar.cend()) {
            const auto yer = zaman->yeriVar ? yerler.constFind(zaman->yeri) : yerler.cend();
            const YerKaydi y = yer == yerler.cend() ? YerKaydi{} : *yer;
            // The leading number is the place's, not the slot's: place 4, time "17-24" and name
            // "Kapı" give "4 17-24 Kapı". If place 4 is not in GorevYeri, the text is "4 17-24 "
            // with a trailing blank, which the printouts trim.
            s.yer = zaman->yeriNo + u' ' + zaman->zamani + u' ' + y.adi;
            s.bina = y.bina;
            s.kat = y.kat;
        }
        satirlar << s;
    }
    return satirlar;
}

void NobetListesiniYaz(grid::Grid& g, const QList<NobetListesiSatiri>& satirlar, const QString& tur)
{
    // Only widens the grid; one that already has more columns keeps them.
    if (g.maxCols() < KolonSayisi)
        g.setMaxCols(KolonSayisi);
    // Dropping the old rows first matters because empty values are not written below: without it a
    // cell could keep the text of the previous fill.
    g.setMaxRows(0);
    const bool gorevli = tur == u"G";
    // Each column is set for both kinds, so a grid filled for staff shows the right columns again
    // when it is filled for students.
    g.setColHidden(Numara, !gorevli);
    g.setColHidden(OkulNo, gorevli);
    g.setColHidden(Okul, gorevli);
    g.setMaxRows(int(satirlar.size()));
    int r = 0;
    for (const NobetListesiSatiri& s : satirlar) {
        ++r;
        // Must follow the order of Kolon, since column c takes entry c - 1: Tarih is 6 and reads
        // hucreler[5], the date. Hidden columns are written as well.
        const QString* hucreler[] = {&s.sec, &s.numara, &s.okulNo, &s.adi,  &s.soyadi, &s.tarih,
                                     &s.yer, &s.bina,   &s.kat,    &s.okul, &s.sinif};
        for (int c = Sec; c <= Sinif; ++c)
            if (!hucreler[c - 1]->isEmpty())
                g.setText(r, c, *hucreler[c - 1]);
    }
}

std::optional<BulunanOgrenci> NumaraIleOgrenciBul(db::Database& dosya, qint64 konaklikNo)
{
    // Reads OgrenciGenel alone, so a student without an OgrenciKonaklik row is found here although
    // the list shows no name for that student.
    db::Recordset rs = dosya.query(QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi "
                                                  "FROM OgrenciGenel WHERE Ogr_Konaklik_No = ?"),
                                   {konaklikNo});
    if (rs.eof())
        return std::nullopt;
    return BulunanOgrenci{metin(rs, 0).trimmed(), metin(rs, 1).trimmed(), metin(rs, 2).trimmed(),
                          metin(rs, 3).trimmed()};
}

int SonrakiIsaretliSatir(const grid::Grid& g, int ilk)
{
    // Grid rows count from 1, which leaves 0 free to mean "none left"; a smaller start is raised
    // to 1. To go on, a caller passes the last result plus one: with rows 2 and 5 ticked, starts
    // of 1, 3 and 6 give 2, 5 and 0.
    for (int r = std::max(ilk, 1); r <= g.maxRows(); ++r)
        if (g.text(r, Sec) == u"1")
            return r;
    return 0;
}

IsaretDugmesi TumunuIsaretle(const QString& baslik)
{
    // Both sides are trimmed because kTumuIsaretli ends in two blanks, which a caption read back
    // may have lost. Any other text counts as the caption for clearing, so repeated presses
    // alternate between "1" and "0".
    if (baslik.trimmed() == kTumuIsaretli.trimmed())
        return {QStringLiteral("1"), kTumuIsaretsiz};
    return {QStringLiteral("0"), kTumuIsaretli};
}

}  // namespace duty
