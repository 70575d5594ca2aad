/*
 * Turns the date boxes and kind ticks of a list into query bounds, and scans the study-hall
 * absences of a range of students with them. Dates are handled as "yyyymmdd" text, in which text
 * order equals date order, so bounds are compared and queried without conversion; they become
 * "dd.mm.yyyy" only in the result rows. A caller works out the bounds first, stops if they carry
 * an error text, and passes them to the scan. The last function is separate and tidies a typed
 * list date.
 */
#include "attendance/EtutTarihlerArasi.h"

#include "core/Tarih.h"
#include "platform/db/Database.h"

namespace attendance {

namespace {

// "dd.mm.yyyy" -> "yyyymmdd"; "" for an empty box.
QString KutuSiniri(const QString& kutu)
{
    // The parts are cut at fixed places: "25.07.2001" gives "2001" + "07" + "25" = "20010725". The
    // mask with nothing typed counts as empty, like a blank box.
    const QString t = kutu.trimmed();
    if (t.isEmpty() || t == QLatin1String("__.__.____"))
        return QString();
    return t.mid(6, 4) + t.mid(3, 2) + t.left(2);
}

}  // namespace

QStringList EtutSecilenTurler(const EtutTurSecimi& s)
{
    // An empty result means no filter on the kind, not no rows. Ticking all three boxes therefore
    // lists the other stored kinds as well, which EtutTurMetni shows as blank.
    if (s.tumu || (s.yok && s.raporlu && s.izinli))
        return {};
    QStringList t;
    if (s.yok) t << QStringLiteral("Y");
    if (s.raporlu) t << QStringLiteral("R");
    if (s.izinli) t << QStringLiteral("I");
    return t;
}

QString EtutTurMetni(const QString& saklanan)
{
    const QString t = saklanan.trimmed();
    if (t == QLatin1String("Y")) return QStringLiteral("Yok");
    if (t == QLatin1String("R")) return QStringLiteral("Rap");
    if (t == QLatin1String("I")) return QStringLiteral("İzn");
    return QString();
}

// With an empty start and "25.07.2001" as the end, the bounds are "19700101" and "20010725". Equal
// bounds are accepted and give a single day. The bounds are filled in even when hata is set, so
// the caller must test hata before using them.
EtutTarihSinirlari EtutTarihSinirlariOf(const QString& basKutu, const QString& bitKutu, const QDate& bugun)
{
    EtutTarihSinirlari s;
    s.ilk = KutuSiniri(basKutu);
    s.son = KutuSiniri(bitKutu);
    if (s.ilk.isEmpty())
        s.ilk = QStringLiteral("19700101");
    if (s.son.isEmpty())
        s.son = bugun.toString(QStringLiteral("yyyyMMdd"));
    // An empty end box was replaced by today above, so the message then speaks of today and not of
    // an end date the user never entered.
    if (s.ilk > s.son)
        s.hata = bitKutu.trimmed().isEmpty() || bitKutu.trimmed() == QLatin1String("__.__.____")
                     ? QStringLiteral("Başlama Tarihi bugünden sonra olamaz. Lütfen tarihleri kontrol ediniz.")
                     : QStringLiteral("Başlama Tarihi Bitiş Tarihinden sonra olamaz. Lütfen tarihleri kontrol ediniz.");
    return s;
}

QList<EtutTarihSatiri> EtutTarihlerArasiTara(db::Database& dosya, const EtutAraligi& aralik,
                                             const EtutTurSecimi& secim, const QString& ilk, const QString& son)
{
    // Held over the student query and the absence queries that follow, and committed once all rows
    // are collected.
    db::Transaction okuma(dosya, db::Transaction::Read);
    struct Ogrenci {
        qint64 no;
        QString okulNo, adi, soyadi, sinif;
    };
    QList<Ogrenci> ogrenciler;
    {
        QString sql = QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif "
                                     "FROM OgrenciKonaklik, OgrenciGenel WHERE Ogr_Konaklik_No = A_Ogr_Konaklik_No");
        db::Params p;
        // Each end of the range is optional and included; an end that is not set leaves that side
        // open.
        if (aralik.bas) {
            sql += QStringLiteral(" AND Ogr_Konaklik_No >= ?");
            p.push_back(*aralik.bas);
        }
        if (aralik.bit) {
            sql += QStringLiteral(" AND Ogr_Konaklik_No <= ?");
            p.push_back(*aralik.bit);
        }
        db::Recordset rs = dosya.query(sql + QStringLiteral(" ORDER BY Ogr_Konaklik_No"), p);
        for (; !rs.eof(); rs.moveNext())
            ogrenciler.push_back({rs.fields(0).asInt(), rs.fields(1).asString().trimmed(),
                                  rs.fields(2).asString().trimmed(), rs.fields(3).asString().trimmed(),
                                  rs.fields(4).asString().trimmed()});
    }

    const QStringList turler = EtutSecilenTurler(secim);
    QString sql = QStringLiteral("SELECT TXTTARIH, LNGETUTNO, TXTDEVAMSIZLIKTURU FROM ETUTDEVAM WHERE LNGOGRNO = ? "
                                 "AND TXTTARIH >= ? AND TXTTARIH <= ?");
    // The placeholder takes the whole list of letters as one value. It is added under the same
    // condition as the value in the loop below; the two must change together, or the parameters no
    // longer match the text.
    if (!turler.isEmpty())
        sql += QStringLiteral(" AND TXTDEVAMSIZLIKTURU IN (?)");
    sql += QStringLiteral(" ORDER BY TXTTARIH");

    QList<EtutTarihSatiri> satirlar;
    // One query per student keeps the rows in boarding number order and by date within a student.
    // A student without a matching absence adds no row.
    for (const Ogrenci& o : ogrenciler) {
        db::Params p{o.no, ilk, son};
        if (!turler.isEmpty())
            p.push_back(db::Value(turler));
        db::Recordset rs = dosya.query(sql, p);
        bool ilkSatir = true;
        for (; !rs.eof(); rs.moveNext()) {
            EtutTarihSatiri r;
            r.sec = QStringLiteral("1");
            if (ilkSatir) {
                r.konaklikNo = QString::number(o.no);
                r.okulNo = o.okulNo;
                r.adi = o.adi;
                r.soyadi = o.soyadi;
                ilkSatir = false;
            }
            const QString t = rs.fields(0).asString();
            // Stored "20010725" is cut into "25", "07" and "2001" and shown as "25.07.2001".
            r.tarih = t.mid(6, 2) + u'.' + t.mid(4, 2) + u'.' + t.left(4);
            r.etut = rs.fields(1).asString();
            r.tur = EtutTurMetni(rs.fields(2).asString());
            r.sinif = o.sinif;
            satirlar << r;
        }
    }
    okuma.commit();
    return satirlar;
}

}  // namespace attendance

namespace attendance {

// Input shorter than 9 characters is read as digits without separators, so "25072001" gives 25, 07
// and 2001; longer input skips the characters between the parts. The typed separators are not
// looked at, as the result is joined anew with ayirici. TarihKontrol judges the joined text, so
// empty or partial input goes through the same check.
QString ListeTarihiMetni(const QString& girdi, QChar ayirici)
{
    const QString t = girdi.trimmed();
    const bool kisa = girdi.size() < 9;
    const QString gun = t.mid(0, 2), ay = kisa ? t.mid(2, 2) : t.mid(3, 2), yil = kisa ? t.mid(4, 4) : t.mid(6, 4);
    const QString sonuc = gun + ayirici + ay + ayirici + yil;
    return core::TarihKontrol(sonuc) ? sonuc : QString();
}

}  // namespace attendance
