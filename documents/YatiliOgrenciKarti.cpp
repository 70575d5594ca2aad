/*
 * Prepares the grid for the boarding student cards and fills it with one unticked row for each
 * OgrenciGenel record. KartGridiniHazirla must run first, because loading writes only row counts
 * and texts. The date is the caller's and is the same on every row.
 */
#include "documents/YatiliOgrenciKarti.h"

#include "core/AdresMetni.h"
#include "core/Degerler.h"
#include "core/OrtakAramalar.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"

namespace documents {

// The stored address goes through AdresMetni by itself first, and only the result is joined with
// semt and il.
QString KartAdresi(const QString& adres, const QString& semt, const QString& il)
{
    return core::AdresMetni(QStringList{core::AdresMetni(adres), semt, il});
}

void KartGridiniHazirla(grid::Grid& g)
{
    // The tick column is named as the other lists name theirs.
    const QString basliklar[kart::KolonSayisi] = {QStringLiteral("Seç"),
                                                  QStringLiteral("T.C. No"),
                                                  QStringLiteral("Adı"),
                                                  QStringLiteral("Soyadı"),
                                                  QStringLiteral("Baba Adı"),
                                                  QStringLiteral("Doğum Yeri"),
                                                  QStringLiteral("Adresi"),
                                                  QStringLiteral("Telefon No"),
                                                  QStringLiteral("Tarih"),
                                                  QString()};
    // Headings and widths follow the column numbers in kart, so a new column needs an entry in
    // both arrays at the same place.
    const double genislik[kart::KolonSayisi] = {3.8, 11, 11, 11, 11, 11, 30, 13, 9, 0};
    g.setMaxCols(kart::KolonSayisi);
    g.setMaxRows(0);
    for (int c = 1; c <= kart::KolonSayisi; ++c) {
        g.setHeaderText(c, basliklar[c - 1]);
        g.setColWidth(c, genislik[c - 1]);
        g.setLocked(-1, c, true);
    }
    g.setColHidden(kart::KonaklikNo, true);
    g.setKind(-1, kart::Tik, grid::CellKind::Check);
}

void KartOgrencileriniYukle(db::Database& v, grid::Grid& g, const QString& tarih)
{
    using namespace kart;
    g.setMaxRows(0);
    // Apart from the identity number, which is looked up by name, fields are read by position.
    // Inserting a column in the middle of the SELECT would shift the numbers used below.
    db::Recordset rs = v.query(QStringLiteral(
        "SELECT Ogr_MernisNo, Ogr_Adi, Ogr_Soyadi, Ogr_Nufus_Baba_Adi, Ogr_Nufus_Dogum_Yeri, Ogr_Adres, Ogr_Semt, "
        "Ogr_il, Ogr_Telefon, Ogr_Konaklik_No, Ogr_Mernis_No FROM OgrenciGenel"));
    auto m = [&](int i) { return core::NZ(rs.fields(i).toVariant()); };
    // The address as stored: the padding of its lines tells them apart.
    auto ham = [&](int i) {
        const QVariant v = rs.fields(i).toVariant();
        return v.isNull() ? QString() : v.toString();
    };
    for (int r = 1; !rs.eof(); rs.moveNext(), ++r) {
        g.setMaxRows(r);
        g.setText(r, Tik, QStringLiteral("0"));
        g.setText(r, TcNo, core::NZ(core::KimlikNoDegeri(rs, QStringLiteral("Ogr_MernisNo")).toVariant()));
        g.setText(r, Adi, m(1));
        g.setText(r, Soyadi, m(2));
        g.setText(r, BabaAdi, m(3));
        g.setText(r, DogumYeri, m(4));
        // Only the address is read with ham, as its padding must reach KartAdresi untouched.
        g.setText(r, Adres, KartAdresi(ham(5), m(6), m(7)));
        g.setText(r, Telefon, m(8));
        g.setText(r, Tarih, tarih);
        // Goes through qint64 so the hidden key column holds a plain whole number.
        g.setText(r, KonaklikNo, QString::number(qint64(core::N_TVAL(rs.fields(9).toVariant()))));
    }
}

}  // namespace documents
