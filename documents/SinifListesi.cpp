/*
 * Reads classes and their students from the database and moves them through two grids. The class
 * grid is filled with unticked rows; OgrencileriTopla then walks its ticked rows and appends each
 * class's students to the student grid through a callback, one record at a time. Both grids need
 * their prepare function first, as the fill functions write only row counts and texts. An empty
 * class name stands for students without a class all the way through.
 */
#include "documents/SinifListesi.h"

#include "core/Degerler.h"
#include "core/Hata.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"
#include "platform/text/TurkishText.h"

namespace documents {

namespace {

QString metin(const db::Field& v) { return core::NZ(v.toVariant()); }
qint64 sayi(const db::Field& v) { return qint64(core::N_TVAL(v.toVariant())); }

// The student rows lead; the boarding row and the school are looked up, so
// a missing one leaves its columns empty instead of dropping the student.
const char* kOgrenciSecimi =
    "SELECT OgrenciGenel.Ogr_Konaklik_No, OgrenciGenel.Ogr_Numarasi, OgrenciGenel.Ogr_Adi, "
    "OgrenciGenel.Ogr_Soyadi, OgrenciGenel.Ogr_Sinif, Okul.Okul_Adi "
    "FROM (OgrenciGenel LEFT JOIN OgrenciKonaklik ON OgrenciGenel.Ogr_Konaklik_No = OgrenciKonaklik.A_Ogr_Konaklik_No) "
    "LEFT JOIN Okul ON Okul.Okul_No = OgrenciKonaklik.A_Ogr_Okul_No "
    "WHERE OgrenciGenel.Ogr_Konaklik_No > 0";

}  // namespace

QStringList Siniflar(db::Database& v)
{
    QStringList out;
    db::Recordset rs = v.query(QStringLiteral("SELECT DISTINCT Ogr_Sinif FROM OgrenciGenel ORDER BY Ogr_Sinif"));
    for (; !rs.eof(); rs.moveNext()) {
        // The query is sorted, so equal names are neighbours and comparing with the last one kept
        // is enough. The first spelling met is the one listed.
        const QString s = metin(rs.fields(0));
        // Null and blank texts are both "no class"; the text collation
        // already merges case and trailing blanks.
        if (!out.isEmpty() && text::turkishEquals(out.constLast(), s)) continue;
        out << s;
    }
    return out;
}

void SinifOgrencileri(db::Database& v, const QString& sinif, const std::function<void(const SinifOgrencisi&)>& ekle)
{
    QString sql = QString::fromUtf8(kOgrenciSecimi);
    db::Params p;
    const QString aranan = sinif.trimmed();
    // In SQL "= ?" never matches NULL, so students without a class need a condition of their own;
    // TRIM takes in the texts made of blanks only.
    if (aranan.isEmpty()) {
        sql += QStringLiteral(" AND (OgrenciGenel.Ogr_Sinif IS NULL OR TRIM(OgrenciGenel.Ogr_Sinif) = '')");
    } else {
        sql += QStringLiteral(" AND OgrenciGenel.Ogr_Sinif = ?");
        p.push_back(aranan);
    }
    sql += QStringLiteral(" ORDER BY OgrenciGenel.Ogr_Konaklik_No");
    db::Recordset rs = v.query(sql, p);
    for (; !rs.eof(); rs.moveNext()) {
        SinifOgrencisi s;
        // Fields are read by position, so this order must follow the column order in
        // kOgrenciSecimi.
        s.konaklikNo = sayi(rs.fields(0));
        s.okulNo = sayi(rs.fields(1));
        s.adi = metin(rs.fields(2));
        s.soyadi = metin(rs.fields(3));
        s.sinif = metin(rs.fields(4));
        s.okulAdi = metin(rs.fields(5));
        ekle(s);
    }
}

void SinifGridiniHazirla(grid::Grid& g)
{
    g.setMaxCols(4);
    g.setMaxRows(0);
    const QStringList basliklar = {QStringLiteral("Seç"), QStringLiteral("Sınıf"), QStringLiteral("Okul Adı"),
                                   QStringLiteral("Okul Kodu")};
    const double genislik[4] = {4.75, 8.5, 0, 0};
    for (int c = 1; c <= 4; ++c) {
        g.setHeaderText(c, basliklar.at(c - 1));
        g.setColWidth(c, genislik[c - 1]);
    }
    g.setColHidden(3, true);
    g.setColHidden(4, true);
    // Set for row -1 while the grid has no rows yet; SiniflariGrideYaz later writes only the
    // texts.
    g.setKind(-1, kSinifTik, grid::CellKind::Check);
    g.setLocked(-1, kSinifAdi, true);
}

void SiniflariGrideYaz(grid::Grid& g, const QStringList& siniflar)
{
    g.beginUpdate();
    g.setMaxRows(int(siniflar.size()));
    // Grid rows count from 1 and the list from 0, hence r - 1.
    for (int r = 1; r <= int(siniflar.size()); ++r) {
        g.setText(r, kSinifTik, QStringLiteral("0"));
        g.setText(r, kSinifAdi, siniflar.at(r - 1));
    }
    g.endUpdate();
}

void OgrenciGridiniHazirla(grid::Grid& g)
{
    g.setMaxCols(6);
    g.setMaxRows(0);
    const QStringList basliklar = {QStringLiteral("Kons. No"), QStringLiteral("Okul No"), QStringLiteral("Öğrenci Adı"),
                                   QStringLiteral("Öğrenci Soyadı"), QStringLiteral("Sınıf"), QStringLiteral("Okul Adı")};
    const double genislik[5] = {7.12, 7.0, 14.87, 16.25, 10.0};
    for (int c = 1; c <= 6; ++c) {
        g.setHeaderText(c, basliklar.at(c - 1));
        // There are only five widths for six columns; the test keeps the index inside the array.
        if (c <= 5) g.setColWidth(c, genislik[c - 1]);
    }
    g.setRowHeight(0, 24);
    g.setLocked(-1, -1, true);
}

void OgrenciSatiriEkle(grid::Grid& g, const SinifOgrencisi& s)
{
    const int r = g.maxRows() + 1;
    g.setMaxRows(r);
    g.setText(r, kOgrKonaklikNo, QString::number(s.konaklikNo));
    g.setText(r, kOgrOkulNo, QString::number(s.okulNo));
    g.setText(r, kOgrAdi, s.adi);
    g.setText(r, kOgrSoyadi, s.soyadi);
    g.setText(r, kOgrSinif, s.sinif);
    g.setText(r, kOgrOkulAdi, s.okulAdi);
}

Toplama OgrencileriTopla(db::Database& v, const grid::Grid& siniflar, grid::Grid& ogrenciler)
{
    return OgrencileriTopla(siniflar, ogrenciler, [&v](const QString& sinif, const auto& ekle) {
        SinifOgrencileri(v, sinif, ekle);
    });
}

Toplama OgrencileriTopla(const grid::Grid& siniflar, grid::Grid& ogrenciler, const SinifDoldurucu& doldur)
{
    // Emptied before the ticks are looked at, so a run with no class ticked also leaves the
    // student grid empty.
    ogrenciler.setMaxRows(0);
    bool secili = false;
    for (int r = 1; r <= siniflar.maxRows(); ++r) {
        if (!siniflar.isChecked(r, kSinifTik)) continue;
        secili = true;
        const QString sinif = siniflar.text(r, kSinifAdi);
        // A failure stops the collection once; what was read stays listed.
        const bool tamam = core::KorunanAdim(QStringLiteral("Sinif Ogrencilerini Ekle"), core::HataSonrasi::Birak, [&] {
            doldur(sinif, [&](const SinifOgrencisi& s) { OgrenciSatiriEkle(ogrenciler, s); });
        });
        if (!tamam) return Toplama::Kesildi;
    }
    // Tamam says that at least one class was ticked and no fill failed. It does not promise
    // students: a ticked class may add no row.
    return secili ? Toplama::Tamam : Toplama::SinifSecilmedi;
}

QString TumunuIsaretle(grid::Grid& siniflar, const QString& baslik)
{
    if (siniflar.maxRows() < 1) return baslik;
    // The caption names the mark to set. Pressed as kTumuIsaretli it writes "1" and returns
    // kTumuIsaretsiz; any other caption writes "0" and returns kTumuIsaretli.
    const QString isaret = baslik.trimmed() == kTumuIsaretli ? QStringLiteral("1") : QStringLiteral("0");
    for (int r = 1; r <= siniflar.maxRows(); ++r) siniflar.setText(r, kSinifTik, isaret);
    return isaret == u"1" ? kTumuIsaretsiz : kTumuIsaretli;
}

}  // namespace documents
