/*
 * Wipes a span of dates out of the absence data in one pass over the students, and supplies the
 * default dates and the texts around that pass. The typed boxes are joined into two dates and
 * checked first. The run then turns the span into positions within the day-strings for the
 * roll-calls and into two yyyyMMdd texts for the study-hall rows, as the two tables keep their
 * days differently. TabloSatirlari stands apart from this and turns a table into texts.
 */
#include "attendance/DevamsizlikTemizleme.h"

#include "platform/db/Database.h"

namespace attendance {

namespace {

// "9" becomes "09"; an empty box stays empty and longer text is only trimmed, so wrong input
// reaches the date check much as it was typed.
QString Iki(const QString& s)
{
    const QString t = s.trimmed();
    return t.size() == 1 ? QStringLiteral("0") + t : t;
}

// Year first and fixed width, so comparing these texts with >= and <= follows date order.
QString Tarih8(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace

TemizlemeKutulari VarsayilanKutular(const QString& ogretimYili)
{
    return {QStringLiteral("01"), QStringLiteral("09"), ogretimYili.left(4),
            QStringLiteral("31"), QStringLiteral("08"), ogretimYili.right(4)};
}

IptalTarihleri TemizlemeTarihleriniOku(const TemizlemeKutulari& k, const QString& ogretimYili)
{
    const auto metin = [](const QString& g, const QString& a, const QString& y) {
        return Iki(g) + u'.' + Iki(a) + u'.' + y.trimmed();
    };
    return IptalTarihleriniOku(metin(k.basGun, k.basAy, k.basYil), metin(k.bitGun, k.bitAy, k.bitYil), ogretimYili);
}

qint64 OgrenciSayisi(db::Database& dosya)
{
    return dosya.scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciGenel")).asInt();
}

TemizlemeSonucu DevamsizliklariTemizle(db::Database& dosya, const QDate& bas, const QDate& bit, bool tamGun,
                                       const std::function<void(int, int)>& ilerleme)
{
    TemizlemeSonucu sonuc;
    const QList<int> siralar = AraliginSiralari(bas, bit);
    // Without positions the zero result goes back before a transaction is opened.
    if (siralar.isEmpty())
        return sonuc;
    const QString ilk = Tarih8(bas), son = Tarih8(bit);
    db::Transaction tx(dosya);
    // The numbers are read out in full first, so this query is finished before the updates and
    // deletes begin.
    QList<qint64> numaralar;
    {
        db::Recordset rs = dosya.query(
            QStringLiteral("SELECT Ogr_Konaklik_No FROM OgrenciGenel WHERE Ogr_Konaklik_No IS NOT NULL "
                           "ORDER BY Ogr_Konaklik_No"));
        for (; !rs.eof(); rs.moveNext())
            numaralar << rs.fields(0).value().asInt();
    }
    int yapilan = 0;
    for (const qint64 no : numaralar) {
        // Tells how many students were done before this one: with three students the calls are
        // (0,3), (1,3), (2,3), and the call after the commit gives (3,3).
        if (ilerleme)
            ilerleme(yapilan++, int(numaralar.size()));
        bool temizlendi = false;
        db::Recordset rs = dosya.query(
            QStringLiteral("SELECT D_Sabah, D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?"), {no});
        if (!rs.eof()) {
            const db::Value sabahDegeri = rs.fields(0).value();
            const db::Value oglenDegeri = rs.fields(1).value();
            rs.close();
            QString sabah = sabahDegeri.asString(), oglen = oglenDegeri.asString();
            const bool s = !sabahDegeri.isNull() && KodlariBosalt(sabah, siralar);
            // In whole-day mode the test stops at !tamGun, so the noon string is not handed to
            // KodlariBosalt.
            const bool o = !tamGun && !oglenDegeri.isNull() && KodlariBosalt(oglen, siralar);
            if (s || o) {
                // One statement sets both columns; a half without a cleared code gets back the
                // value just read, so a Null stays Null.
                dosya.execute(
                    QStringLiteral("UPDATE OgrenciDevamsizlik SET D_Sabah=?, D_Oglen=? WHERE D_Ogr_Konaklik_No=?"),
                    {s ? db::Value(sabah) : sabahDegeri, o ? db::Value(oglen) : oglenDegeri, no}, db::FailOnError);
                temizlendi = true;
            }
        } else {
            rs.close();
        }
        // Runs for students without a roll-call row too; both end days are included.
        const qint64 silinen = dosya.execute(
            QStringLiteral("DELETE FROM ETUTDEVAM WHERE LNGOGRNO=? AND TXTTARIH>=? AND TXTTARIH<=?"), {no, ilk, son},
            db::FailOnError);
        if (silinen > 0) {
            sonuc.etutSatiri += silinen;
            temizlendi = true;
        }
        // A student who lost both codes and study-hall rows still counts once.
        if (temizlendi)
            ++sonuc.ogrenci;
    }
    tx.commit();
    if (ilerleme)
        ilerleme(yapilan, int(numaralar.size()));
    return sonuc;
}

QList<QStringList> TabloSatirlari(db::Database& dosya, const QString& tablo, bool uzunlukla)
{
    QList<QStringList> satirlar;
    db::Recordset rs = dosya.query(QStringLiteral("SELECT * FROM [%1]").arg(tablo));
    for (; !rs.eof(); rs.moveNext()) {
        QStringList satir;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            // With lengths on, a stored empty text shows as "_0" and so differs from Null; with
            // lengths off both come out empty.
            const db::Value v = rs.fields(i).value();
            if (v.isNull())
                satir << QString();
            else if (uzunlukla)
                satir << v.asString() + u'_' + QString::number(v.asString().size());
            else
                satir << v.asString();
        }
        satirlar << satir;
    }
    return satirlar;
}

QString TemizlemeSorusu(const QDate& bas, const QDate& bit, qint64 ogrenciSayisi)
{
    const QString f = QStringLiteral("dd.MM.yyyy");
    return QStringLiteral("%1 öğrencinin %2 ile %3 tarihleri arasındaki yatakhane ve etüt devamsızlıkları "
                          "silinecektir!...\r\nDevam etmek istiyormusunuz ?")
        .arg(ogrenciSayisi)
        .arg(bas.toString(f), bit.toString(f));
}

QString TemizlemeSonucMetni(const TemizlemeSonucu& s)
{
    return QStringLiteral("%1 öğrencinin devamsızlıkları temizlendi, %2 etüt devamsızlık kaydı silindi.")
        .arg(s.ogrenci)
        .arg(s.etutSatiri);
}

}  // namespace attendance
