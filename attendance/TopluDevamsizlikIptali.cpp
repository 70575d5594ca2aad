/*
 * Blanks the roll-call codes of chosen students over a range of dates. The two typed dates are
 * checked and parsed first, the range then becomes a list of day slots, and those slots are
 * emptied in both day-strings of each student within one transaction. The number of students
 * changed comes back and selects the closing message.
 */
#include "attendance/TopluDevamsizlikIptali.h"

#include "attendance/GunDizisi.h"
#include "core/Tarih.h"
#include "platform/db/Database.h"

#include <QSet>

namespace attendance {

namespace {

const QString kYanlisTarih = QStringLiteral("Tarihi yanlış girdiniz. Lütfen geçerli bir tarih giriniz.");

}  // namespace

// Writes back to `metin` only when some slot held a code, so the result tells the caller whether a
// save is needed. A slot listed twice does no harm: it is already blank the second time.
bool KodlariBosalt(QString& metin, const QList<int>& siralar)
{
    GunDizisi g(metin);
    bool degisti = false;
    for (int s : siralar)
        if (!g.kod(s).isEmpty()) {
            g.yaz(s, QString());
            degisti = true;
        }
    if (degisti)
        metin = g.metin();
    return degisti;
}

QList<int> AraliginSiralari(const QDate& bas, const QDate& bit)
{
    QList<int> siralar;
    // Steps through calendar days, not slots, because months have 31 slots each: 30 November and 1
    // December give 92 and 94, without 93. An invalid date or a start after the end gives an empty
    // list.
    for (QDate d = bas; d.isValid() && d <= bit; d = d.addDays(1))
        siralar << core::GunSirasi(d.month(), d.day());
    return siralar;
}

IptalTarihleri IptalTarihleriniOku(const QString& basMetni, const QString& bitMetni, const QString& ogretimYili)
{
    IptalTarihleri t;
    // The start box goes first and the first error returns at once, with basHatali naming the box.
    for (const bool bas : {true, false}) {
        const QString& metin = bas ? basMetni : bitMetni;
        const QDate d = core::TarihKontrol(metin) ? core::TarihOku(metin) : QDate();
        if (!d.isValid()) {
            t.hata = kYanlisTarih;
            t.baslik = QStringLiteral("Yanlış Tarih");
        } else {
            t.hata = OkulYiliTarihHatasi(d, ogretimYili);
        }
        if (!t.hata.isEmpty()) {
            t.basHatali = bas;
            return t;
        }
        (bas ? t.bas : t.bit) = d;
    }
    // Reached only with two valid dates; equal dates pass as a one-day range.
    if (t.bas > t.bit) {
        t.hata = QStringLiteral("Başlangıç Tarihi, Bitiş Tarihinden sonra olamaz.");
        t.basHatali = true;
    }
    return t;
}

int DevamsizliklariIptalEt(db::Database& dosya, const QList<qint64>& numaralar, const QDate& bas, const QDate& bit)
{
    const QList<int> siralar = AraliginSiralari(bas, bit);
    if (siralar.isEmpty())
        return 0;
    int degisen = 0;
    QSet<qint64> yapilan;
    db::Transaction tx(dosya);
    for (const qint64 no : numaralar) {
        // A repeated number is skipped, so a student counts once.
        if (no <= 0 || yapilan.contains(no))
            continue;
        yapilan.insert(no);
        db::Recordset rs = dosya.query(
            QStringLiteral("SELECT D_Sabah, D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?"), {no});
        if (rs.eof())
            continue;
        const db::Value sabahDegeri = rs.fields(0).value();
        const db::Value oglenDegeri = rs.fields(1).value();
        rs.close();
        QString sabah = sabahDegeri.asString(), oglen = oglenDegeri.asString();
        // Two separate statements, so the second string is emptied even when the first has already
        // changed. Null never reaches KodlariBosalt.
        const bool s = !sabahDegeri.isNull() && KodlariBosalt(sabah, siralar);
        const bool o = !oglenDegeri.isNull() && KodlariBosalt(oglen, siralar);
        if (!s && !o)
            continue;
        // A column without a change gets its original value back, so Null stays Null.
        dosya.execute(QStringLiteral("UPDATE OgrenciDevamsizlik SET D_Sabah=?, D_Oglen=? WHERE D_Ogr_Konaklik_No=?"),
                      {s ? db::Value(sabah) : sabahDegeri, o ? db::Value(oglen) : oglenDegeri, no}, db::FailOnError);
        // Counts students, not days or strings: codes removed from both strings add 1.
        ++degisen;
    }
    tx.commit();
    return degisen;
}

QString IptalSonucMetni(int degisen)
{
    return degisen == 0 ? QStringLiteral("Belirtilen tarih aralığında iptal edilecek devamsızlık bulunamadı.")
                        : QStringLiteral("%1 öğrencinin devamsızlıkları iptal edildi.").arg(degisen);
}

}  // namespace attendance
