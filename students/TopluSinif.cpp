/*
 * Gathers the distinct classes in OgrenciGenel, lists the students of one class and writes a new
 * class to chosen students. Listing and saving are tied by the memory that SinifHafizasi makes:
 * SinifOgrencileri fills it with each listed student's stored class, and YeniSinifKaydet points
 * every record of its plan at it. The same object must therefore go through the listing first and
 * then to the save.
 */
#include "students/TopluSinif.h"

#include "core/Degerler.h"
#include "platform/text/TurkishText.h"

#include <algorithm>

namespace students {

QStringList SinifListesi(db::Database& v)
{
    QStringList l{QString()};
    db::Recordset rs = v.query(QStringLiteral("SELECT DISTINCT Ogr_Sinif FROM OgrenciGenel ORDER BY Ogr_Sinif"));
    for (; !rs.eof(); rs.moveNext()) {
        const QString s = core::NZ(rs.fields(0).toVariant());
        if (s.isEmpty())
            continue;
        // Blanks around a class are not stored apart from it either.
        const bool var = std::any_of(l.begin(), l.end(), [&](const QString& x) { return text::turkishEquals(x, s); });
        // DISTINCT may still return "9-a" and "9-A" as two rows; the spelling that sorts first is
        // kept.
        if (!var)
            l << s;
    }
    return l;
}

core::YuklenenDegerler SinifHafizasi()
{
    return core::YuklenenDegerler(QStringLiteral("OgrenciGenel"), {QStringLiteral("Ogr_Konaklik_No")});
}

QVector<SinifOgrencisi> SinifOgrencileri(db::Database& v, const QString& sinif, core::YuklenenDegerler* yuklenen)
{
    // Emptied before the query, so students of an earlier listing do not linger in the memory.
    if (yuklenen) yuklenen->temizle();
    const QString aranan = sinif.trimmed();
    QVector<SinifOgrencisi> l;
    // Each student's general row with its identity (column 0): one another
    // copy deletes and makes again is another record to the save.
    db::Recordset rs = v.query(QStringLiteral(
        "SELECT DISTINCT %1, Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif "
        "FROM OgrenciGenel INNER JOIN OgrenciKonaklik ON OgrenciGenel.Ogr_Konaklik_No=OgrenciKonaklik.A_Ogr_Konaklik_No "
        "WHERE Ogr_Konaklik_No>0 AND A_Ogr_Okul_No IN (SELECT Okul_No FROM Okul) ORDER BY Ogr_Konaklik_No")
                                   .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("OgrenciGenel"))));
    for (; !rs.eof(); rs.moveNext()) {
        SinifOgrencisi o;
        o.sinif = core::NZ(rs.fields(QStringLiteral("Ogr_Sinif")).toVariant());
        // The class is compared here, not in the WHERE clause, so the match follows the same rule
        // as SinifListesi.
        if (!text::turkishEquals(o.sinif, aranan))
            continue;
        o.konaklikNo = qint64(core::N_TVAL(rs.fields(QStringLiteral("Ogr_Konaklik_No")).toVariant()));
        o.okulNo = qint64(core::N_TVAL(rs.fields(QStringLiteral("Ogr_Numarasi")).toVariant()));
        o.adi = core::NZ(rs.fields(QStringLiteral("Ogr_Adi")).toVariant());
        o.soyadi = core::NZ(rs.fields(QStringLiteral("Ogr_Soyadi")).toVariant());
        // Keeps the raw field value rather than the text NZ made of it, under the one-column key
        // SinifHafizasi declares.
        if (yuklenen)
            yuklenen->hatirla({db::Value(o.konaklikNo)},
                              {{QStringLiteral("Ogr_Sinif"), rs.fields(QStringLiteral("Ogr_Sinif")).value()}},
                              rs.fields(0).asInt());
        l << o;
    }
    return l;
}

SinifKayitSonucu YeniSinifKaydet(db::Database& v, core::YuklenenDegerler& yuklenen,
                                 const QList<qint64>& konaklikNolari, const QString& yeniSinif,
                                 const core::DegisiklikSorucu& sor)
{
    const QString sinif = yeniSinif.trimmed();
    core::KayitPlani plan;
    for (const qint64 no : konaklikNolari) {
        core::PlanKaydi k{&yuklenen, {db::Value(no)},
                          {{QStringLiteral("Ogr_Sinif"), sinif, QStringLiteral("%1 numaralı öğrencinin sınıfı").arg(no)}},
                          core::PlanKaydi::Duzenle, {}, QStringLiteral("%1 numaralı öğrenci").arg(no)};
        k.politika = core::Politika::Atla();   // one student gone does not hold the others
        plan.ekle(std::move(k));
    }
    SinifKayitSonucu s;
    s.sonuc = plan.kaydet(v, sor);
    s.mesaj = s.sonuc.mesaj(plan);
    // When nothing was saved, degisen stays 0 and silinmis empty; only sonuc and mesaj are filled.
    if (!s.sonuc.kaydedildi()) return s;
    for (int i : s.sonuc.atlananlar) s.silinmis << plan.kayit(i).ad;
    // With 30 ticked, 2 deleted and 3 kept on "Hayır", this gives 30 - 2 - 3 = 25.
    s.degisen = int(konaklikNolari.size() - s.silinmis.size()) - s.sonuc.hayirIleKalan;
    return s;
}

}  // namespace students
