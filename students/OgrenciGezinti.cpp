/*
 * Finds the student a navigation command leads to, and checks what the student form takes from the
 * picker and hands to the attendance grid. GezintiKarariVer parses the box text first, opens the
 * year file only for a valid number and lets GezintiHedefiBul run the query. The session and the
 * record are only read here, and a result that cannot be given comes back as an empty optional.
 */
#include "students/OgrenciGezinti.h"

#include "core/MetinIslemleri.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"

namespace students {

QString KonaklikTamsayiMesaji()
{
    return QStringLiteral("Konaklik Numarasına Tamsayı Bir Değer Giriniz ...");
}

std::optional<GezintiHedefi> GezintiHedefiBul(db::Database& v, GezinmeModu mod, qint64 konaklikNo)
{
    // The lowest or the highest number of a range; the first row is enough.
    QString kosul;
    db::Params p;
    bool artan = true;
    switch (mod) {
    case GezinmeModu::Baslangic: break;
    case GezinmeModu::Bitis: artan = false; break;
    case GezinmeModu::Sonraki:
        if (konaklikNo != 0) {
            kosul = QStringLiteral(" WHERE Ogr_Konaklik_No>?");
            p = {konaklikNo};
        }
        break;
    case GezinmeModu::Onceki:
        artan = false;
        // Without this test an empty box would ask for numbers below 0 instead of starting from
        // the highest. With 3, 7 and 12 stored, 7 gives 3, 8 gives 7 and 0 gives 12.
        if (konaklikNo != 0) {
            kosul = QStringLiteral(" WHERE Ogr_Konaklik_No<?");
            p = {konaklikNo};
        }
        break;
    }
    // Only fixed text is joined into the statement; the number is bound as a parameter, and `p`
    // stays empty when there is no condition. Descending order makes the first row the nearest one
    // below.
    db::Recordset rs = v.query(QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Numarasi FROM OgrenciGenel") + kosul +
                                   QStringLiteral(" ORDER BY Ogr_Konaklik_No") +
                                   (artan ? QString() : QStringLiteral(" DESC")),
                               p);
    if (rs.eof()) return std::nullopt;
    return GezintiHedefi{rs.fields("Ogr_Konaklik_No").asInt(), rs.fields("Ogr_Numarasi").asInt()};
}

GezintiKarari GezintiKarariVer(GezinmeModu mod, const QString& konaklikKutusu)
{
    GezintiKarari k;
    const qint64 no = core::SayiOku(konaklikKutusu, &k.gecerliNumara);
    // Returning here leaves `hedef` empty, so callers must look at `gecerliNumara` first to tell a
    // bad box from the end of the list.
    if (!k.gecerliNumara) return k;
    db::Database v = core::YilVeritabaniAc(core::oturum().ArsivTuru == QStringLiteral("A") ? QStringLiteral("A")
                                                                                           : QString());
    k.hedef = GezintiHedefiBul(v, mod, no);
    return k;
}

std::optional<GezintiHedefi> SecilenOgrenci()
{
    const core::Oturum& o = core::oturum();
    if (o.SecimSonucu != QStringLiteral("Tamam") || o.SecilenKonaklikNo <= 0 || o.SecilenOkulNo <= 0)
        return std::nullopt;
    return GezintiHedefi{o.SecilenKonaklikNo, o.SecilenOkulNo};
}

std::optional<QVariantMap> DevamsizGirdileri(const OgrenciKaydi& kayit)
{
    bool gecerli = false;
    const qint64 no = core::SayiOku(kayit.metin(QStringLiteral("txtKonaklik_No")), &gecerli);
    // An empty box parses as a valid 0, so the flag alone would let it through.
    if (!gecerli || no <= 0) return std::nullopt;
    return QVariantMap{{QStringLiteral("konaklikNo"), QVariant::fromValue<qlonglong>(no)},
                       {QStringLiteral("okulNo"), kayit.metin(QStringLiteral("txtOkul_No")).trimmed()},
                       {QStringLiteral("adi"), kayit.metin(QStringLiteral("w_ogr_adi")).trimmed()},
                       {QStringLiteral("soyadi"), kayit.metin(QStringLiteral("w_ogr_soyadi")).trimmed()}};
}

}  // namespace students
