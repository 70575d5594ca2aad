/*
 * Reads study-hall absence rows and runs the scan that sorts students into warning levels. The
 * scan settles the date and the bands first, then walks the students against rows loaded by one
 * query and keeps those that reach a level. A second reader fetches one student's rows for the
 * letter writer, through the same SELECT and row conversion.
 */
#include "letters/EtutTaramasi.h"

#include "platform/db/Database.h"

namespace letters {

namespace {

// The inner join drops absence rows whose number has no OgrenciKonaklik record. Fields are read by
// position, so their order here is fixed.
const QString kKayitSorgusu = QStringLiteral(
    "SELECT ETUTDEVAM.LNGOGRNO, ETUTDEVAM.TXTTARIH, ETUTDEVAM.LNGETUTNO, ETUTDEVAM.TXTDEVAMSIZLIKTURU "
    "FROM ETUTDEVAM INNER JOIN OgrenciKonaklik ON ETUTDEVAM.LNGOGRNO = OgrenciKonaklik.A_Ogr_Konaklik_No");

// Trimming matters because kinds are compared exactly: "Y " would not count as "Y".
EtutKaydi kayit(db::Recordset& rs)
{
    return {rs.fields(1).asString().trimmed(), rs.fields(2).asInt(), rs.fields(3).asString().trimmed()};
}

}  // namespace

// Rows arrive sorted by date within a student, and appending keeps that order in each list.
QHash<qint64, QList<EtutKaydi>> EtutKayitlariniOku(db::Database& yil)
{
    QHash<qint64, QList<EtutKaydi>> kayitlar;
    db::Recordset rs = yil.query(kKayitSorgusu + QStringLiteral(" ORDER BY ETUTDEVAM.LNGOGRNO, ETUTDEVAM.TXTTARIH"));
    for (; !rs.eof(); rs.moveNext())
        kayitlar[rs.fields(0).asInt()].append(kayit(rs));
    return kayitlar;
}

QList<EtutKaydi> EtutKayitlariniOku(db::Database& yil, qint64 no)
{
    QList<EtutKaydi> kayitlar;
    db::Recordset rs =
        yil.query(kKayitSorgusu + QStringLiteral(" WHERE ETUTDEVAM.LNGOGRNO = ? ORDER BY ETUTDEVAM.TXTTARIH"), {no});
    for (; !rs.eof(); rs.moveNext())
        kayitlar.append(kayit(rs));
    return kayitlar;
}

EtutTaramaSonucu EtutTaramasiYap(db::Database& yil, const QString& ogretimYili, const settings::UyariBantlari& bantlar,
                                 const EtutTaramaIstegi& istek, core::YuklenenDegerler* okunan)
{
    EtutTaramaSonucu sonuc;
    const bool eski = istek.mod == EtutTaramaModu::EskiMektup;
    const QDate secilen = eski ? EtutSecilenTarih(istek.tarihMetni) : QDate();
    // A bad date returns before the clearing below, so values remembered earlier stay; missing
    // bands return after it.
    if (eski && !secilen.isValid()) {
        sonuc.mesaj = kTaramaTarihiHatali.toString();
        return sonuc;
    }
    sonuc.tarandi = true;
    if (okunan) okunan->temizle();   // the screen's list is replaced
    if (BantlarTanimsiz(bantlar)) {
        sonuc.mesaj = kEtutBantlariYok.toString();
        return sonuc;
    }
    const EtutPenceresi pencere = eski ? EskiMektupPenceresi(ogretimYili, secilen) : YeniTaramaPenceresi(ogretimYili);

    db::Transaction okuma(yil, db::Transaction::Read);
    const QList<YuruyenOgrenci> ogrenciler =
        OgrencileriYuru(yil, istek.sira, istek.baslangic, istek.bitis, kEtutTarihOneki);
    const QHash<qint64, QList<EtutKaydi>> kayitlar = EtutKayitlariniOku(yil);

    // Still in the read: the rows of the students listed are remembered as
    // the scan saw them.
    for (const YuruyenOgrenci& o : ogrenciler) {
        if (eski && !SaklananTarihEslesir(o.uyariTarihleri, secilen))
            continue;
        // A student without absence rows gets an empty list and so a total of 0.
        const int toplam = EtutToplami(kayitlar.value(o.no), pencere);
        const int seviye = settings::UyariSeviyesi(bantlar, toplam);
        // Only a new scan reports totals outside the bands; such students still drop out at the
        // next test.
        if (seviye == 0 && !eski && BantlarinDisinda(bantlar, toplam))
            sonuc.sinirDisi.push_back({o.no, o.adi + u' ' + o.soyadi, double(toplam)});
        if (seviye == 0)
            continue;
        ++sonuc.seviyeSayilari[seviye - 1];
        sonuc.satirlar.append({o.no, o.okulNo, o.sinif, o.adi, o.soyadi, toplam, seviye});
        if (okunan) UyariTarihleriniOku(yil, *okunan, o.no);
    }
    okuma.commit();
    return sonuc;
}

}  // namespace letters
