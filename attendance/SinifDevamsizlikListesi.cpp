#include "attendance/SinifDevamsizlikListesi.h"

#include "attendance/GunDizisi.h"
#include "core/Degerler.h"

namespace attendance {

namespace {

// Locale-free, whole numbers without decimals, halves with one: "3", "2.5";
// 0 (and below) is the empty cell.
QString hucre(double deger)
{
    return deger > 0 ? QString::number(deger, 'g', 15) : QString();
}

// The ten kinds of the list: upper case adds 1, its lower case 0.5, compared
// as whole characters ("İ" is U+0130; "I", "ı", "Y", "y" count nothing).
struct Tur {
    char16_t buyuk, kucuk;
    int sutun;
};
constexpr Tur kTurler[] = {
    {u'D', u'd', kDevamsiz}, {u'R', u'r', kRaporlu}, {u'\u0130', u'i', kIzinli}, {u'G', u'g', kGec},
    {u'N', u'n', kNobetci},  {u'C', u'c', kCezali},  {u'S', u's', kSevkli},      {u'F', u'f', kFaaliyet},
    {u'M', u'm', kMazeret},  {u'E', u'e', kEvci},
};

}  // namespace

QStringList SinifDevamSiniflari(db::Database& v)
{
    QStringList siniflar;
    for (db::Recordset rs = v.query(u"SELECT DISTINCT Ogr_Sinif FROM OgrenciGenel"); !rs.eof(); rs.moveNext())
        siniflar << core::NZ(rs.fields(0).toVariant());
    return siniflar;
}

std::vector<SinifOgrencisi> SinifDevamOgrencileri(db::Database& v, const QStringList& siniflar,
                                                  SinifSiralama siralama)
{
    std::vector<SinifOgrencisi> ogrenciler;
    if (siniflar.isEmpty()) return ogrenciler;
    QString yerler;
    db::Params p;
    for (const QString& s : siniflar) {
        yerler += yerler.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
        p.push_back(s);
    }
    const char* sira = siralama == SinifSiralama::Numara ? " ORDER BY Ogr_Sinif,Ogr_Numarasi"
                       : siralama == SinifSiralama::Ad   ? " ORDER BY Ogr_Sinif,Ogr_Adi"
                                                         : " ORDER BY Ogr_Sinif,Ogr_Soyadi";
    const QString sql = QStringLiteral("SELECT Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Konaklik_No FROM OgrenciGenel "
                                       "WHERE Ogr_Sinif IN (") + yerler + QStringLiteral(")") +
                        QString::fromLatin1(sira);
    for (db::Recordset rs = v.query(sql, p); !rs.eof(); rs.moveNext())
        ogrenciler.push_back({core::NZ(rs.fields(0).toVariant()) + u' ' + core::NZ(rs.fields(1).toVariant()),
                              core::NZ(rs.fields(2).toVariant()), core::N_TVAL(rs.fields(3).toVariant())});
    return ogrenciler;
}

SinifListeSatiri SinifDevamSatiri(db::Database& v, int ogrenciSatiri, double no, bool oglen)
{
    SinifListeSatiri satir;
    satir[kOgrenciSatiri] = QString::number(ogrenciSatiri);

    db::Recordset genel = v.query(
        u"SELECT Ogr_Onceki_Ozursuz, Ogr_Onceki_Ozurlu FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {qint64(no)});
    if (!genel.eof()) {
        satir[kOncekiOzursuz] = hucre(core::N_TVAL(genel.fields(0).toVariant()));
        satir[kOncekiOzurlu] = hucre(core::N_TVAL(genel.fields(1).toVariant()));
    }

    // The column is one of two fixed names, never a value from outside.
    const QString sql = oglen ? QStringLiteral("SELECT D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?")
                              : QStringLiteral("SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?");
    db::Recordset devam = v.query(sql, {qint64(no)});
    if (devam.eof()) return satir;
    const QString dizi = devam.fields(0).asString();

    double sayilar[kListeSutunSayisi + 1] = {};
    for (int sira = 1; sira <= 372; ++sira) {
        const QString kod = GunKodu(dizi, sira);
        if (kod.size() != 1) continue;
        for (const Tur& t : kTurler) {
            if (kod.at(0) == QChar(t.buyuk)) sayilar[t.sutun] += 1;
            else if (kod.at(0) == QChar(t.kucuk)) sayilar[t.sutun] += 0.5;
        }
    }
    double toplam = 0;
    for (const Tur& t : kTurler) {
        satir[t.sutun] = hucre(sayilar[t.sutun]);
        toplam += sayilar[t.sutun];
    }
    satir[kToplam] = hucre(toplam);
    return satir;
}

}  // namespace attendance
