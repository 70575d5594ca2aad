/*
 * Builds the two tables the study-hall letter prints from: one header row per letter, and its day
 * lines tied to it by the boarding number. Window, period titles and school name are worked out
 * once; then each ticked student's record and absences are read, counted and written into cells by
 * column number. Whatever is missing is collected as text during the run and joined into one
 * message afterwards.
 */
#include "letters/EtutMektubuYazici.h"

#include "core/OrtakAramalar.h"
#include "core/Tarih.h"
#include "letters/EtutTaramasi.h"
#include "platform/db/Database.h"

namespace letters {

namespace {

// Zero becomes an empty text, so the totals box shows only the ": " the layout puts in front, not
// ": 0".
QString sayiMetni(int n)
{
    return n ? QString::number(n) : QString();
}

}  // namespace

EtutMektuplari EtutMektuplariniYaz(db::Database& yil, const EtutMektupGirdisi& girdi,
                                   const QList<EtutMektupSatiri>& satirlar)
{
    EtutMektuplari m;
    const bool eski = girdi.mod == EtutTaramaModu::EskiMektup;
    const EtutPenceresi pencere = eski ? EskiMektupPenceresi(girdi.ogretimYili, EtutSecilenTarih(girdi.tarihMetni))
                                       : YeniTaramaPenceresi(girdi.ogretimYili);
    // The year's period titles, read once for all letters.
    std::array<QString, 5> basliklar;
    for (int n = 1; n <= 5; ++n)
        basliklar[size_t(n - 1)] = eski ? EskiMektupEtutBasligi(n) : core::EtutBasligi(n);
    // A period number outside 1 to 5 gives an empty title; the day line then holds only the kind,
    // such as " (Yok)".
    const auto baslik = [&basliklar](qint64 n) { return n >= 1 && n <= 5 ? basliklar[size_t(n - 1)] : QString(); };
    const std::array<QString, 4> okulAdi = OkulAdiParcalari(girdi.okulAdi);

    db::Transaction okuma(yil, db::Transaction::Read);
    for (const EtutMektupSatiri& s : satirlar) {
        // The range test must come before the lookup, because the level indexes the four ticks:
        // level 3 reads uyarilar[2].
        if (!s.isaretli || s.seviye < 1 || s.seviye > 4 || !girdi.uyarilar[size_t(s.seviye - 1)])
            continue;
        // The level becomes part of a column name, which a bound parameter cannot supply; level 2
        // reads Ogr_EtutTarama_Tarih2. The test above keeps it within 1 to 4.
        db::Recordset rs = yil.query(
            QStringLiteral("SELECT Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Veli_Adi, Ogr_Veli_Soyadi, Ogr_Veli_Ev_Adresi, "
                           "Ogr_Veli_Is_Adresi, Ogr_EtutTarama_Tarih%1 FROM OgrenciGenel WHERE Ogr_Konaklik_No = ?")
                .arg(s.seviye),
            {s.no});
        if (rs.eof()) {
            m.eksikler << QStringLiteral("%1: öğrenci kaydı bulunamadı, mektup yazılmadı").arg(s.no);
            continue;
        }
        const auto alan = [&rs](int i) { return rs.fields(i).asString().trimmed(); };
        const QString adSoyad = alan(0) + u' ' + alan(1);
        const EtutGunleri gunler = EtutGunleriniListele(EtutKayitlariniOku(yil, s.no), pencere, baslik);

        const int r = m.baslik.satirEkle();
        for (int c = 0; c < 4; ++c)
            m.baslik.yaz(r, c + 1, okulAdi[size_t(c)]);
        // The text gets the number of distinct dates, while columns 12 to 14 count periods: two
        // periods missed without leave on one day give 1 here and 2 in column 12.
        m.baslik.yaz(r, 5, QString(10, u' ') + YerTutuculariDoldur(girdi.metin, alan(2), s.no, adSoyad, gunler.gunSayisi));
        for (int c = 6; c <= 8; ++c)
            m.baslik.yaz(r, c, QString(30, u' '));
        m.baslik.yaz(r, 9, QStringLiteral("Sayı : ") + girdi.sayi.trimmed());
        QString tarih = girdi.tarihMetni;
        // A repeated letter carries the date stored for its level, not the one in the box.
        if (eski) {
            tarih = alan(7);
            core::TarihYaziDuzelt(tarih);
        }
        m.baslik.yaz(r, 10, QStringLiteral("Tarih : ") + tarih);
        m.baslik.yaz(r, 11, alan(3) + u' ' + alan(4));
        m.baslik.yaz(r, 12, sayiMetni(gunler.yok));
        m.baslik.yaz(r, 13, sayiMetni(gunler.izinli));
        m.baslik.yaz(r, 14, sayiMetni(gunler.raporlu));
        m.baslik.yaz(r, 21, QStringLiteral("Bu size gönderilen %1. uyarı mektubudur.").arg(s.seviye));
        // The stored addresses untrimmed: the form's boxes are read by
        // their padding and their 30 characters.
        const QString adres = VeliAdresi(rs.fields(5).asString(), rs.fields(6).asString());
        // The whole address: the letter breaks it into its lines where it
        // prints, by the room its boxes have.
        m.baslik.yaz(r, 24, adres);
        m.baslik.yaz(r, kBaslikNumaraSutunu, QString::number(s.no));
        // The header row is already written here, so a missing address is reported without holding
        // the letter back.
        if (adres.isEmpty())
            m.eksikler << QStringLiteral("%1 %2: velinin adresi yok").arg(s.no).arg(adSoyad);

        for (const EtutGunSatiri& g : gunler.satirlar) {
            const int d = m.gunler.satirEkle();
            m.gunler.yaz(d, 1, QString::number(g.sira));
            m.gunler.yaz(d, 2, g.tarih);
            m.gunler.yaz(d, 3, g.metin);
            // The layout looks up a page's header row by this number, so it must match the
            // header's.
            m.gunler.yaz(d, kGunNumaraSutunu, QString::number(s.no));
        }
        // A student without listed days still gets a letter.
        if (gunler.satirlar.isEmpty())
            m.gunler.yaz(m.gunler.satirEkle(), kGunNumaraSutunu, QString::number(s.no));
    }
    return m;
}

QString EksiklerMesaji(const QStringList& eksikler)
{
    if (eksikler.isEmpty())
        return {};
    return QStringLiteral("Şu mektuplar eksik bilgiyle yazıldı ya da yazılamadı:\n") +
           eksikler.join(u'\n');
}

}  // namespace letters
