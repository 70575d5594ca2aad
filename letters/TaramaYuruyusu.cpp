/*
 * Walks OgrenciGenel in one chosen order and returns the students lying between a start and an end
 * value. The query sorts; the range is then cut in a single pass, by skipping rows until the start
 * is reached and stopping at the first row past the end. That works only while the ORDER BY and
 * the comparisons in the loop rank students alike.
 */
#include "letters/TaramaYuruyusu.h"

#include "letters/MektupOrtak.h"
#include "platform/db/Database.h"
#include "platform/text/TurkishText.h"
#include "platform/text/Vb.h"
#include "rooms/OdaTablosu.h"

#include <stdexcept>

namespace letters {

namespace {

// Each order ends in Ogr_Konaklik_No, so students with the same name or class come out in number
// order.
QString siralama(TaramaSirasi sira)
{
    switch (sira) {
    case TaramaSirasi::Numara: return QStringLiteral("Ogr_Konaklik_No");
    case TaramaSirasi::Ad: return QStringLiteral("Ogr_Adi, Ogr_Soyadi, Ogr_Konaklik_No");
    case TaramaSirasi::Soyad: return QStringLiteral("Ogr_Soyadi, Ogr_Adi, Ogr_Konaklik_No");
    case TaramaSirasi::Sinif: return QStringLiteral("Ogr_Sinif, Ogr_Numarasi, Ogr_Konaklik_No");
    }
    return {};
}

const QString& anahtar(const YuruyenOgrenci& o, TaramaSirasi sira)
{
    return sira == TaramaSirasi::Ad ? o.adi : sira == TaramaSirasi::Soyad ? o.soyadi : o.sinif;
}

}  // namespace

QList<YuruyenOgrenci> OgrencileriYuru(db::Database& yil, TaramaSirasi sira, const QString& baslangic,
                                      const QString& bitis, QStringView tarihOneki)
{
    // The date columns are named by the caller's constant, never by typed text.
    if (tarihOneki != kYurtTarihOneki && tarihOneki != kEtutTarihOneki)
        throw std::invalid_argument("unknown warning-date columns");
    QString tarihler;
    for (int k = 1; k <= 4; ++k)
        tarihler += QStringLiteral(", ") + tarihOneki.toString() + QString::number(k);
    db::Recordset rs = yil.query(
        QStringLiteral("SELECT Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif%1 FROM OgrenciGenel ORDER BY %2")
            .arg(tarihler, siralama(sira)));

    const QString bas = baslangic.trimmed();
    const QString bit = bitis.trimmed();
    bool basSayi = false;
    const qint64 basNo = sira == TaramaSirasi::Numara && !bas.isEmpty() ? core::SayiOku(bas, &basSayi) : 0;
    const double bitNo = vb::val(bit);

    QList<YuruyenOgrenci> sonuc;
    bool basladi = bas.isEmpty();
    for (; !rs.eof(); rs.moveNext()) {
        YuruyenOgrenci o;
        o.no = rs.fields(0).asInt();
        o.okulNo = rs.fields(1).asInt();
        o.adi = rs.fields(2).asString().trimmed();
        o.soyadi = rs.fields(3).asString().trimmed();
        o.sinif = rs.fields(4).asString().trimmed();
        for (int k = 0; k < 4; ++k)
            o.uyariTarihleri[k] = rs.fields(5 + k).asString().trimmed();

        // Once basladi turns true it stays true, so the start is tested only up to the first
        // student that reaches it.
        if (!basladi) {
            if (sira == TaramaSirasi::Numara)
                basladi = !basSayi || o.no >= basNo;
            else
                basladi = text::turkishCompare(anahtar(o, sira), bas) >= 0;
            if (!basladi)
                continue;
        }
        if (!bit.isEmpty()) {
            const bool bitti = sira == TaramaSirasi::Numara ? double(o.no) > bitNo
                                                            : text::turkishCompare(anahtar(o, sira), bit) > 0;
            // Rows come sorted, so nothing after this one can be in range. With start "12" and end
            // "20" in number order, 12 to 20 are kept and 21 ends the walk.
            if (bitti)
                break;
        }
        sonuc.append(std::move(o));
    }
    return sonuc;
}

}  // namespace letters
