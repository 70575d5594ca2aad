/*
 * Keeps what tells the three lists apart as rows of one constant table, and turns a query record
 * into the texts of a grid row according to it. Whether a list has a class-and-gender layout also
 * decides whether its rows carry the gender code, which CinsiyetYazisi turns into a word for
 * printing.
 */
#include "documents/YemekListeleri.h"

#include "core/Degerler.h"
#include "core/KodAciklamasi.h"
#include "platform/db/Recordset.h"

namespace documents {

namespace {

// `kosul`: the list condition, its one value bound.
YemekListesiTanimi tanim(const char* ekran, const char* baslik, const char* kosul,
                         const char* deger, const char* onay, const char* rapor, const char* raporBasligi,
                         const char* disa, const char* cinsiyet = "", const char* cinsiyetBasligi = "",
                         const char* cinsiyetDisa = "")
{
    auto m = [](const char* s) { return QString::fromUtf8(s); };
    return {m(ekran), m(baslik), {m(kosul), {m(deger)}}, m(onay), m(rapor), m(raporBasligi),
            m(disa),        m(cinsiyet),       m(cinsiyetBasligi), m(cinsiyetDisa)};
}

}  // namespace

const YemekListesiTanimi& YemekListesiTanimiAl(YemekListesi liste)
{
    // The rows stand in the order of YemekListesi, because the enum value is the index:
    // ParaYardimi is 2 and takes the third row. Being static, the table is built on the first
    // call, and the references handed out stay valid while the reports hold them.
    static const YemekListesiTanimi tanimlar[] = {
        tanim("Frm_parasizyemek_Lst", "Parasız Yemek Yiyen Öğrenciler Listesi", " AND Ogr_Turu = ?", "0",
              "PARASIZ YEMEK YIYEN OGR", "Act_parasizyemek", "PARASIZ YEMEK YİYEN ÖĞRENCİLER LİSTESİ",
              "ParasızYemekYiyenler", "arparasizsinifcinsiyet", "PARASIZ YATILI SINIF VE CİNSİYET LİSTESİ ",
              "ParasizYemekYiyenler"),
        tanim("Frm_paraliyemek_Lst", "Paralı Yemek Yiyen Öğrenciler Listesi", " AND Ogr_Turu = ?", "1",
              "PARALI YEMEK OGRENCI LISTESI", "Act_paraliyemek", "PARALI YEMEK YİYEN ÖĞRENCİLER LİSTESİ",
              "ParalıYemekYiyenler", "arparalicinsiyetsinif", "PARALI YATILI SINIF VE CİNSİYET LİSTESİ ",
              "ParalıYemekYiyenler"),
        tanim("Frm_parayardimi_Lst", "Para Yardımı Alan Öğrenciler Listesi", " AND A_Ogr_Yardim = ?", "1",
              "PARA YARDIMI ALAN OGR", "Act_parayardimi", "PARA YARDIMI ALAN ÖĞRENCİLER LİSTESİ",
              "ParaYardımıAlanlar"),
    };
    return tanimlar[int(liste)];
}

QStringList YemekSatiri(db::Recordset& rs, const YemekListesiTanimi& t)
{
    auto alan = [&rs](const char* ad) { return core::NZ(rs.fields(QString::fromLatin1(ad)).toVariant()); };
    QStringList s{alan("Ogr_Konaklik_No"), alan("Ogr_Numarasi"), alan("Ogr_Adi"),    alan("Ogr_Soyadi"),
                  alan("Ogr_Sinif"),       alan("A_Ogr_Oda_No"), alan("A_Ogr_Yatak_No")};
    // The seven texts above fill columns 2 to 8, so the gender code has to come last to land in
    // column 9. The aid list defines no class-and-gender layout, and its rows end at column 8.
    if (t.cinsiyetKolonu())
        s << alan("Ogr_Nufus_Cinsiyet");
    return s;
}

QString CinsiyetYazisi(const QString& kod)
{
    QString kolon = QStringLiteral("Ogr_Nufus_Cinsiyet");
    return core::KodAciklamasi(kolon, kod.trimmed());
}

}  // namespace documents
