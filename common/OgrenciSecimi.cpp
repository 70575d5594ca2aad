/*
 * Builds the student picker's list from a request and hands the chosen row to the rest of the
 * program through the session state. OgrencileriListele turns the request into one SQL text with
 * bound values and can leave out students who have a room. OgrenciyiAl or SecimIptal then records
 * the outcome in SecimSonucu, and SecimKapanisi resets the start values but leaves that outcome
 * for the caller to read.
 */
#include "common/OgrenciSecimi.h"

#include "core/Oturum.h"
#include "platform/db/Database.h"

#include <QSet>

namespace common {

namespace {

// Whole number read from the start of a text: an empty or non-numeric text is 0.
qint64 SayiDegeri(const QString& metin)
{
    return static_cast<qint64>(db::vbVal(metin.trimmed()));
}

QSet<qint64> OdasiOlanlar(db::Database& yil)
{
    // Built once per listing, so the room test for each student is a set look-up and not a query
    // of its own.
    QSet<qint64> odali;
    db::Recordset rs = yil.query(
        QStringLiteral("SELECT A_Ogr_Konaklik_No, A_Ogr_Oda_No FROM OgrenciKonaklik"));
    for (; !rs.eof(); rs.moveNext())
        if (!rs.fields(1).asString().isEmpty())
            odali.insert(rs.fields(0).asInt());
    return odali;
}

}  // namespace

QList<OgrenciSatiri> OgrencileriListele(db::Database& yil, const OgrenciListeIstegi& istek)
{
    const QString temel = QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel");
    QString sql = temel;
    db::Params p;
    const QString bas = istek.baslangic.trimmed();
    const QString son = istek.bitis.trimmed();
    if (istek.fihristModu) {
        // In index mode an empty letter adds neither filter nor order, so the bare SELECT runs;
        // the range and siralama are ignored throughout this mode.
        if (istek.fihrist == u"*") {
            sql += QStringLiteral(" ORDER BY Ogr_Adi");
        } else if (!istek.fihrist.isEmpty()) {
            sql += QStringLiteral(" WHERE Left(Ogr_Adi,1)=? ORDER BY Ogr_Adi");
            p.push_back(istek.fihrist);
        }
    } else if (istek.siralama == OgrSiralama::Adi || istek.siralama == OgrSiralama::Soyadi) {
        const QString kolon = istek.siralama == OgrSiralama::Adi ? QStringLiteral("Ogr_Adi") : QStringLiteral("Ogr_Soyadi");
        sql += QStringLiteral(" WHERE ") + kolon + QStringLiteral(">=?");
        p.push_back(bas);
        if (!son.isEmpty()) {
            sql += QStringLiteral(" AND ") + kolon + QStringLiteral("<=?");
            p.push_back(son);
        }
        sql += QStringLiteral(" ORDER BY ") + kolon;
    } else {
        // Yok ends up here too and is listed by Ogr_Konaklik_No.
        const QString kolon = istek.siralama == OgrSiralama::OkulNo ? QStringLiteral("Ogr_Numarasi")
                                                                    : QStringLiteral("Ogr_Konaklik_No");
        sql += QStringLiteral(" WHERE ") + kolon + QStringLiteral(">=?");
        p.push_back(SayiDegeri(bas));
        const qint64 ust = SayiDegeri(son);
        // An empty, non-numeric or zero end means no upper limit: for OkulNo with "100" and "" the
        // text becomes WHERE Ogr_Numarasi>=? ORDER BY Ogr_Numarasi, with 100 bound.
        if (ust > 0) {
            sql += QStringLiteral(" AND ") + kolon + QStringLiteral("<=?");
            p.push_back(ust);
        }
        sql += QStringLiteral(" ORDER BY ") + kolon;
    }

    QList<OgrenciSatiri> liste;
    // One read transaction spans both queries, the set of students with rooms and the list itself.
    db::Transaction okuma(yil, db::Transaction::Read);
    QSet<qint64> odali;
    if (istek.sadeceOdasizlar)
        odali = OdasiOlanlar(yil);
    db::Recordset rs = yil.query(sql, p);
    for (; !rs.eof(); rs.moveNext()) {
        OgrenciSatiri s;
        s.konaklikNo = static_cast<qint64>(db::vbVal(rs.fields(0).asString()));
        // The filter works on the number as read by vbVal, so konaklikNo has to be set before this
        // test.
        if (istek.sadeceOdasizlar && odali.contains(s.konaklikNo))
            continue;
        s.okulNo = static_cast<qint64>(db::vbVal(rs.fields(1).asString()));
        s.adi = rs.fields(2).asString().trimmed();
        s.soyadi = rs.fields(3).asString().trimmed();
        liste.append(s);
    }
    okuma.commit();
    return liste;
}

qint64 OgrenciSayisi(db::Database& yil)
{
    return yil
        .scalar(QStringLiteral("SELECT Count(Ogr_Numarasi) AS Toplam_Ogr FROM OgrenciGenel"))
        .asInt();
}

bool OdasiVarmi(db::Database& yil, qint64 konaklikNo)
{
    db::Recordset rs = yil.query(
        QStringLiteral("SELECT A_Ogr_Oda_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No = ?"), {konaklikNo});
    // A missing row, a Null that reads as empty text, and an empty room number all count as no
    // room.
    return !rs.eof() && !rs.fields(0).asString().isEmpty();
}

QString SecimBasligi(const OgrenciListeIstegi& istek)
{
    QString baslik = QStringLiteral("Öğrenci Seçimi");
    if (istek.fihristModu && !istek.fihrist.isEmpty())
        baslik += QStringLiteral("  (") + istek.fihrist + u')';
    return baslik;
}

bool OgrenciyiAl(const OgrenciSatiri* satir)
{
    auto& o = core::oturum();
    // The null test comes first, so a call without a current row is a cancel and nothing is
    // dereferenced.
    if (!satir || satir->okulNo <= 0) {
        o.SecimSonucu = QStringLiteral("İptal");
        return false;
    }
    o.SecilenOkulNo = static_cast<int32_t>(satir->okulNo);
    o.SecilenKonaklikNo = static_cast<int32_t>(satir->konaklikNo);
    o.SecilenAdi = satir->adi.trimmed();
    o.SecilenSoyadi = satir->soyadi.trimmed();
    o.SecimSonucu = QStringLiteral("Tamam");
    return true;
}

void SecimIptal()
{
    core::oturum().SecimSonucu = QStringLiteral("İptal");
}

void SecimKapanisi()
{
    auto& o = core::oturum();
    o.SadeceOdasizlar = false;
    // Slots 1 and 2 hold numbers and restart at "0", slots 3 and 4 restart empty; slot 0 is not
    // touched.
    o.OgrSecimBaslangic[1] = QStringLiteral("0");
    o.OgrSecimBaslangic[2] = QStringLiteral("0");
    o.OgrSecimBaslangic[3] = QString();
    o.OgrSecimBaslangic[4] = QString();
}

OgrenciSeciciDurumu& ogrenciSecici()
{
    // Handed out by reference, so what one caller sets is still there at the next opening.
    static OgrenciSeciciDurumu durum;
    return durum;
}

}  // namespace common
