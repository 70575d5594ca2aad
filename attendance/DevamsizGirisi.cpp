/*
 * Builds the student list of the grid screen and keeps one chosen student's attendance for showing
 * and saving. The list is a single query whose bounds and order follow the chosen sorting, with
 * home-leave students marked from a second query. The loaded student is held as a number, 0 for
 * none, next to a row store. The read-outs and the save test that number first, so they answer
 * with empty values before a load or after the student is gone.
 */
#include "attendance/DevamsizGirisi.h"

#include "attendance/GirisRutinleri.h"
#include "core/Degerler.h"
#include "core/Oturum.h"
#include "rooms/OdaTablosu.h"

#include <QSet>

namespace attendance {

namespace {

struct Kosul {
    QString alan, sirala;
};

// `alan` is the column the typed range is compared with, `sirala` the ORDER BY list. They differ
// for Numara: the range is on Ogr_Konaklik_No, while the rows come by class and then by
// Ogr_Numarasi.
Kosul SiralamaKosulu(Siralama s)
{
    switch (s) {
    case Siralama::Numara: return {QStringLiteral("Ogr_Konaklik_No"), QStringLiteral("Ogr_Sinif, Ogr_Numarasi")};
    case Siralama::Ad: return {QStringLiteral("Ogr_Adi"), QStringLiteral("Ogr_Adi")};
    case Siralama::Soyad: return {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Ogr_Soyadi")};
    case Siralama::Sinif: return {QStringLiteral("Ogr_Sinif"), QStringLiteral("Ogr_Sinif")};
    }
    return {};
}

}  // namespace

bool OgrenciListesi(db::Database& v, Siralama siralama, const QString& baslangic, const QString& bitis,
                    QList<ListeSatiri>& liste, QString* hata)
{
    // Emptied before the bounds are checked, so a refused range leaves an empty list and not the
    // former one.
    liste.clear();
    const Kosul k = SiralamaKosulu(siralama);
    QStringList kosullar;
    db::Params p;
    const std::pair<QString, QString> sinirlar[2] = {{baslangic.trimmed(), QStringLiteral(">=")},
                                                     {bitis.trimmed(), QStringLiteral("<=")}};
    // Each bound adds its parameter and its "?" in the same turn, which keeps the two in step. In
    // name order with only the end typed, the condition is "Ogr_Adi<=?" with one parameter; with
    // both boxes empty there is no WHERE at all.
    for (int i = 0; i < 2; ++i) {
        const auto& [deger, islec] = sinirlar[i];
        if (deger.isEmpty()) continue;
        if (siralama == Siralama::Numara) {
            bool gecerli = false;
            const qint64 n = core::SayiOku(deger, &gecerli);
            if (!gecerli) {
                if (hata)
                    *hata = (i == 0 ? QStringLiteral("Başlangıç") : QStringLiteral("Bitiş"))
                        + QStringLiteral(" değerine öğrenci numarası olarak bir tam sayı yazınız.");
                return false;
            }
            p.push_back(n);
        } else {
            p.push_back(deger);
        }
        kosullar << k.alan + islec + QLatin1Char('?');
    }
    QString sql = QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Sinif, Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel");
    if (!kosullar.isEmpty()) sql += QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY ") + k.sirala;

    // Collected once before the list is read, so each student needs only a lookup in the set and
    // no query of his own.
    QSet<qint64> evciler;
    for (db::Recordset e = v.query(u"SELECT A_Ogr_Konaklik_No FROM OgrenciKonaklik WHERE A_Ogr_Evci='1'"); !e.eof();
         e.moveNext())
        evciler.insert(e.fields(0).asInt());
    for (db::Recordset rs = v.query(sql, p); !rs.eof(); rs.moveNext()) {
        const qint64 no = rs.fields(0).asInt();
        liste.append({no, rs.fields(1).asString(), rs.fields(2).asString() + QLatin1Char(' ') + rs.fields(3).asString(),
                      evciler.contains(no) ? QStringLiteral("Evci") : QString()});
    }
    return true;
}

DevamsizGirisVerisi::DevamsizGirisVerisi(const QString& dugum)
    : depo_(DevamDeposu::KonaklikDosyasi(), dugum), tamGun_(core::oturum().TamGun)
{
}

DevamDeposu::Dizi DevamsizGirisVerisi::dizi() const
{
    // The noon string is chosen only in morning-and-noon mode with half 2; whole-day mode gives
    // D_Sabah whatever yarim_ holds.
    return (!tamGun_ && yarim_ == 2) ? DevamDeposu::Dizi::Oglen : DevamDeposu::Dizi::Sabah;
}

void DevamsizGirisVerisi::yukle(qint64 no, int yarim)
{
    yarim_ = yarim == 2 ? 2 : 1;
    // Stays 0 while the store loads, so a load that ends in an exception leaves no student marked
    // as loaded. yarim_ is set earlier because dizi() depends on it.
    no_ = 0;
    depo_.yukle({no}, dizi() == DevamDeposu::Dizi::Oglen ? DevamDeposu::Duzenlenen::Oglen
                                                         : DevamDeposu::Duzenlenen::Sabah);
    no_ = no;
}

void DevamsizGirisVerisi::bosalt()
{
    depo_.bosalt();
    no_ = 0;
}

GunDizisi DevamsizGirisVerisi::gosterilen() const
{
    const GunDizisi* d = no_ > 0 ? depo_.dizi(no_, dizi()) : nullptr;
    return d ? *d : GunDizisi();
}

DevamsizlikToplamlari DevamsizGirisVerisi::toplamlar() const
{
    return no_ > 0 ? depo_.toplam(no_, tamGun_, kOgrenciYilSayimi) : DevamsizlikToplamlari{};
}

QString DevamsizGirisVerisi::evciBandi()
{
    return no_ > 0 ? EvciDurumuGoster(depo_.dosya(), no_, EvciBandi::Diger) : QString();
}

core::KayitBildirimi DevamsizGirisVerisi::kaydet(const GunDizisi& yeni, const core::DegisiklikSorucu& sor)
{
    GunDizisi* d = no_ > 0 ? depo_.dizi(no_, dizi()) : nullptr;
    // Answered as saved and not as refused, unlike the yearly form's save in the same case.
    if (!d) return core::KayitBildirimi::Kaydedildi();  // no student loaded: there is nothing to write
    *d = yeni;
    core::KayitBildirimi b = depo_.kaydet(sor);
    // Archived or deleted by another copy since the load: the save passed
    // him over (the clerk is told) and he is no longer loaded.
    if (!depo_.yuklu(no_)) no_ = 0;
    return b;
}

}  // namespace attendance
