/*
 * Turns the student duties of a date range into the figures of a day-by-student chart. One query
 * reads the duties, a pass over the rows hands out columns in the order the students are first
 * met, and each day is then summed from the same list. Nothing is kept between the calls, so the
 * same list has to go to the column step and to the day step: hours of a student without a column
 * are skipped.
 */
#include "duty/AylikOgrenciCizelgesi.h"

#include "duty/NobetCizelgesi.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace duty {

QList<CizelgeNobeti> AylikOgrenciNobetleri(db::Database& dosya, const QDate& ilk, const QDate& son)
{
    // A duty whose slot no longer exists is not charted; a student whose
    // record is missing is, under an empty name. Each duty is one row, so
    // two duties of a day are both counted; within a day the rows come in
    // the order of the names.
    db::Recordset rs = dosya.query(
        QStringLiteral("SELECT Nobet.GR_Tarih, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, NobetZaman.NB_Zamani, "
                       "Nobet.GR_NobetSaati, Nobet.GR_No "
                       "FROM NobetZaman INNER JOIN (Nobet LEFT JOIN OgrenciGenel "
                       "ON Nobet.GR_No = OgrenciGenel.Ogr_Konaklik_No) ON NobetZaman.NB_No = Nobet.GR_Nobet_No "
                       "WHERE Nobet.GR_Turu = 'O' AND Nobet.GR_Tarih >= ? AND Nobet.GR_Tarih <= ? "
                       "AND Nobet.GR_GorevliTuru = 0 "
                       "ORDER BY Nobet.GR_Tarih, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, NobetZaman.NB_Zamani, "
                       "Nobet.GR_NobetSaati, Nobet.GR_No, Nobet.GR_Nobet_No"),
        {ilk, son});
    QList<CizelgeNobeti> l;
    for (; !rs.eof(); rs.moveNext())
        l << CizelgeNobeti{rs.fields(0).asDate(), rs.fields(1).asString().trimmed(),
                           rs.fields(2).asString().trimmed(), rs.fields(3).asString(), int(rs.fields(4).asInt()),
                           rs.fields(5).asInt()};
    return l;
}

// "Ece" and "Ak" give "E.Ak"; with both names empty the heading is just ".".
QString KolonBasligi(const CizelgeOgrencisi& o) { return o.adi.left(1) + u'.' + o.soyadi; }

// The result counts from one, so array users subtract one. Students in disardaKalan are not
// searched and give -1 like an unknown number.
int CizelgeKolonlari::kolonu(qint64 no) const
{
    for (int i = 0; i < ogrenciler.size(); ++i)
        if (ogrenciler[i].no == no)
            return i + 1;
    return -1;
}

// Relies on the date order of the list: the first ten distinct numbers take the columns. With
// twelve students the last two met go to disardaKalan.
CizelgeKolonlari CizelgeKolonlariniKur(const QList<CizelgeNobeti>& nobetler)
{
    CizelgeKolonlari k;
    for (const CizelgeNobeti& n : nobetler) {
        if (k.kolonu(n.no) > 0)
            continue;
        const CizelgeOgrencisi o{n.no, n.adi, n.soyadi};
        // contains() compares number and names, which keeps a left-out student with several duties
        // from being listed twice.
        if (k.ogrenciler.size() < kCizelgeKolonSayisi)
            k.ogrenciler << o;
        else if (!k.disardaKalan.contains(o))
            k.disardaKalan << o;
    }
    return k;
}

QString DisardaKalanlarMesaji(const CizelgeKolonlari& k)
{
    if (k.disardaKalan.isEmpty())
        return QString();
    QString m = QStringLiteral("Çizelgede %1 öğrenci sütunu var; bu ay nöbet tutan %2 öğrenciden şu %3 öğrenci "
                               "çizelgede yer almayacak, nöbet saatleri toplamlara katılmayacak:\n")
                    .arg(kCizelgeKolonSayisi)
                    .arg(k.ogrenciler.size() + k.disardaKalan.size())
                    .arg(k.disardaKalan.size());
    // The first few by name, the rest counted, so the box fits the screen.
    constexpr qsizetype kAdlandirilan = 10;
    for (qsizetype i = 0; i < std::min(kAdlandirilan, k.disardaKalan.size()); ++i) {
        const CizelgeOgrencisi& o = k.disardaKalan[i];
        const QString ad = (o.adi + u' ' + o.soyadi).trimmed();
        m += QStringLiteral("\n%1  %2").arg(o.no).arg(ad);
    }
    // With 13 left out, ten are named and the last line counts 3.
    if (k.disardaKalan.size() > kAdlandirilan)
        m += QStringLiteral("\n… ve %1 öğrenci daha").arg(k.disardaKalan.size() - kAdlandirilan);
    return m;
}

// Only the day of the month is compared, so the list must not span two months: the 5th of both
// would be added together.
CizelgeGunu CizelgeGunuHesapla(const QList<CizelgeNobeti>& nobetler, const CizelgeKolonlari& k, int gun)
{
    CizelgeGunu g;
    for (const CizelgeNobeti& n : nobetler) {
        if (n.tarih.day() != gun)
            continue;
        const int c = k.kolonu(n.no);
        // Leaving before the sums keeps the day's total equal to the sum of its cells.
        if (c < 0)
            continue;
        g.ogrenciSaati[c - 1] += n.saat;
        g.nobetVar[c - 1] = true;
        g.toplam += n.saat;
        g.gunAdi = CizelgeGunAdi(n.tarih);
    }
    // nobetVar decides, not the hours: a duty of 0 hours shows "0", no duty stays blank.
    for (int i = 0; i < kCizelgeKolonSayisi; ++i)
        if (g.nobetVar[i])
            g.saatler[i] = QString::number(g.ogrenciSaati[i]);
    return g;
}

QString CizelgeBasligi(const QString& okulIsmi, const QString& ogretimYili, const QString& ayAdi)
{
    return okulIsmi + QStringLiteral(" KONAKLIĞI ") + ogretimYili + QStringLiteral(" EĞİTİM-ÖĞRETİM YILI ") + ayAdi +
           QStringLiteral(" AYI ÖĞRENCİ NÖBET ÇİZELGESİ ");
}

}  // namespace duty
