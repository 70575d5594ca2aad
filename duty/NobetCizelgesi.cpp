/*
 * Reads the staff duties of a date span and lays them out as a chart with a row per day and a
 * column per person. Columns are handed out in the order the records arrive, so the query's
 * sorting decides who gets one when a group fills up. Hours are then summed per day, per column
 * and overall; people left without a column are gathered for a message.
 */
#include "duty/NobetCizelgesi.h"

#include "platform/db/Database.h"

namespace duty {

namespace {

QString kisaAd(const CizelgeKaydi& k)
{
    const QString adi = k.adi.trimmed();
    return adi.left(1) + QLatin1Char('.') + k.soyadi.trimmed();
}

}  // namespace

// Duties whose slot is gone are dropped by the inner join, while those whose holder is not in
// Gorevli stay, without a name.
std::vector<CizelgeKaydi> AyinPersonelNobetleri(db::Database& v, const QDate& ilk, const QDate& son)
{
    std::vector<CizelgeKaydi> l;
    // A duty's date may carry a time of day: the range runs to the day after.
    db::Recordset rs = v.query(
        u"SELECT Nobet.GR_Tarih, Gorevli.G_Adi, Gorevli.G_Soyadi, Nobet.GR_GorevliTuru, Nobet.GR_NobetSaati, "
        u"Nobet.GR_No "
        u"FROM (Nobet INNER JOIN NobetZaman ON NobetZaman.NB_No = Nobet.GR_Nobet_No) "
        u"LEFT JOIN Gorevli ON Nobet.GR_No = Gorevli.G_Sicil_No "
        u"WHERE Nobet.GR_Turu='G' AND Nobet.GR_Tarih>=? AND Nobet.GR_Tarih<? "
        u"AND (Nobet.GR_GorevliTuru=1 OR Nobet.GR_GorevliTuru=2) "
        u"ORDER BY Nobet.GR_Tarih, Nobet.GR_GorevliTuru, Nobet.GR_Nobet_No, Nobet.GR_No",
        {ilk, son.addDays(1)});
    for (; !rs.eof(); rs.moveNext()) {
        CizelgeKaydi k;
        k.tarih = rs.fields(0).asDate();
        k.adi = rs.fields(1).asString();
        k.soyadi = rs.fields(2).asString();
        k.tur = int(rs.fields(3).asInt());
        k.saat = int(rs.fields(4).asInt());
        k.no = rs.fields(5).asInt();
        l.push_back(std::move(k));
    }
    return l;
}

int Cizelge::GorevliSutunu(qint64 no) const
{
    // Column 0 is never used, so 0 can mean "no column"; dolu keeps an unfilled column from
    // matching by its number.
    for (int k = 1; k <= kCizelgeSutunSayisi; ++k)
        if (sutunlar[size_t(k)].dolu && sutunlar[size_t(k)].no == no) return k;
    return 0;
}

Cizelge CizelgeHazirla(const std::vector<CizelgeKaydi>& kayitlar, int gunSayisi)
{
    Cizelge c;
    c.gunSayisi = gunSayisi;
    // A negative day count would turn into a huge size, so it gives a chart without days.
    c.gunler.resize(size_t(std::max(gunSayisi, 0)));

    // Columns in the order the duties come: belletmen from 1, nöbetçi from 11.
    int sonrakiBelletmen = 1, sonrakiNobetci = kBelletmenSutunSayisi + 1;
    for (const CizelgeKaydi& k : kayitlar) {
        // A person keeps the column of the first duty that got one; later duties of the other kind
        // add to it too.
        if (c.GorevliSutunu(k.no) != 0) continue;
        const bool belletmen = k.tur == 1;
        int& sonraki = belletmen ? sonrakiBelletmen : sonrakiNobetci;
        const int sinir = belletmen ? kBelletmenSutunSayisi : kCizelgeSutunSayisi;
        if (sonraki > sinir) {
            QStringList& disarida = belletmen ? c.disaridaKalanBelletmenler : c.disaridaKalanNobetciler;
            if (!disarida.contains(kisaAd(k))) disarida << kisaAd(k);
            continue;
        }
        CizelgeSutunu& s = c.sutunlar[size_t(sonraki++)];
        s.dolu = true;
        s.no = k.no;
        s.ad = kisaAd(k);
    }

    for (const CizelgeKaydi& k : kayitlar) {
        const int d = k.tarih.day();
        // An invalid date has day 0 and is skipped. Only the day number is looked at, so the
        // records must come from one month.
        if (d < 1 || d > gunSayisi) continue;
        const int sutun = c.GorevliSutunu(k.no);
        if (sutun == 0) continue;
        Cizelge::Gun& g = c.gunler[size_t(d - 1)];
        // Duties of one person on one day add up: 3 and 2 hours on the 5th make 5 in gunler[4].
        g.saat[size_t(sutun)] += k.saat;
        // Kept apart from the hours, so a duty of 0 hours still leaves a mark.
        g.var[size_t(sutun)] = true;
        g.toplam += k.saat;
        g.gunAdi = CizelgeGunAdi(k.tarih);
        c.sutunToplami[size_t(sutun)] += k.saat;
        c.genelToplam += k.saat;
    }
    return c;
}

QString DisaridaKalanlarMetni(const Cizelge& c)
{
    QStringList parcalar;
    if (!c.disaridaKalanBelletmenler.isEmpty())
        parcalar << QStringLiteral("Belletmen öğretmenler (en çok %1): %2")
                        .arg(kBelletmenSutunSayisi)
                        .arg(c.disaridaKalanBelletmenler.join(QStringLiteral(", ")));
    if (!c.disaridaKalanNobetciler.isEmpty())
        parcalar << QStringLiteral("Nöbetçi öğretmenler (en çok %1): %2")
                        .arg(kNobetciSutunSayisi)
                        .arg(c.disaridaKalanNobetciler.join(QStringLiteral(", ")));
    if (parcalar.isEmpty()) return {};
    return QStringLiteral("Çizelgede yer kalmadığı için şu öğretmenlerin nöbetleri çizelgede yer almayacak:\r\n")
           + parcalar.join(QStringLiteral("\r\n"));
}

QString CizelgeGunAdi(const QDate& tarih)
{
    static const QString adlar[8] = {QString(),
                                      QStringLiteral("Pazartesi"),
                                      QStringLiteral("Salı"),
                                      QStringLiteral("Çarşamba"),
                                      QStringLiteral("Perşembe"),
                                      QStringLiteral("Cuma"),
                                      QStringLiteral("Cumartesi"),
                                      QStringLiteral("Pazar")};
    // Qt numbers the days from Monday as 1 to Sunday as 7, so index 0 is only filler.
    return tarih.isValid() ? adlar[tarih.dayOfWeek()] : QString();
}

}  // namespace duty
