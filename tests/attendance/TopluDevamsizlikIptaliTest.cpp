/*
 * Checks the cancelling of absences for many students over a range of dates. IptalTarihleriniOku
 * first turns two typed dates into a period or an error message, and DevamsizliklariIptalEt then
 * blanks the slots of that period in the morning and noon strings. Its return value, the number of
 * students changed, feeds IptalSonucMetni.
 */
#include "attendance/TopluDevamsizlikIptali.h"
#include "core/Tarih.h"
#include "tests/students/OgrenciFixture.h"

#include <gtest/gtest.h>

using namespace attendance;

namespace {

class IptalTest : public studenttest::OgrenciFixture {
protected:
    void satir(qint64 no, const QVariant& sabah, const QVariant& oglen)
    {
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                     {no, db::Value::fromVariant(sabah), db::Value::fromVariant(oglen)}, db::FailOnError);
    }
    // The column name is put into the SQL text because a placeholder can only stand for a value;
    // callers pass fixed column names.
    db::Value sakli(qint64 no, const char* kolon)
    {
        return yil_.scalar(QStringLiteral("SELECT %1 FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?").arg(kolon),
                           {no});
    }
    // A string of `uzunluk` with `kod` at every slot.
    static QString dolu(int uzunluk, QChar kod = u'd') { return QString(uzunluk, kod); }
};

}  // namespace

TEST(IptalTarihleri, OkulYiliVeSira)
{
    const QString yil = QStringLiteral("2026-2027");
    struct Durum {
        const char* bas;
        const char* bit;
        const char* hata;  // "" none; the start of the message otherwise
        bool basHatali;
    };
    // The school year runs from 1 September 2026 to 31 August 2027, both ends allowed, and a
    // period of one day is valid. When the start lies after the end, the start box is the one
    // marked.
    const QList<Durum> durumlar = {
        {"01.09.2026", "31.08.2027", "", false},
        {"05.10.2026", "05.10.2026", "", false},
        {"__.__.____", "05.10.2026", "Tarihi yanlış girdiniz", true},
        {"05.10.2026", "31.02.2027", "Tarihi yanlış girdiniz", false},
        {"25.08.2026", "05.09.2026", "Devamsızlığı Kaydetmek İstediğiniz Ayı Eylül 2026", true},
        {"05.09.2026", "05.09.2027", "Devamsızlığı Kaydetmek İstediğiniz Ayı Eylül 2026", false},
        {"05.10.2025", "05.10.2026", "Eğitim Yilı ile Devamsızlığın", true},
        {"06.10.2026", "05.10.2026", "Başlangıç Tarihi, Bitiş Tarihinden sonra olamaz.", true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.bas) + " " + d.bit);
        const IptalTarihleri t = IptalTarihleriniOku(QString::fromUtf8(d.bas), QString::fromUtf8(d.bit), yil);
        // An empty expected text means the dates must be accepted.
        if (*d.hata == 0) {
            EXPECT_EQ(t.hata, "");
            EXPECT_LE(t.bas, t.bit);
        } else {
            // Only the beginning of the message is compared, so the table can hold shortened
            // texts.
            EXPECT_TRUE(t.hata.startsWith(QString::fromUtf8(d.hata))) << t.hata.toStdString();
        }
        // The flag says which box is at fault, so it is compared only when there is an error.
        if (!t.hata.isEmpty()) {
            EXPECT_EQ(t.basHatali, d.basHatali);
        }
    }
    EXPECT_EQ(IptalTarihleriniOku("__.__.____", "__.__.____", yil).baslik, "Yanlış Tarih");
}

TEST_F(IptalTest, ParcaninOrnekleri)
{
    satir(1, dolu(374), dolu(374));          // whole strings
    satir(2, dolu(374), dolu(372, u'r'));    // noon string of another length: padded, then blanked
    satir(3, QString(372, u' '), QString(372, u' '));  // nothing to cancel: not written
    satir(4, dolu(374, u'E'), QVariant());   // Null noon string stays Null
    satir(5, dolu(380, u'n'), dolu(10, u'g'));  // longer and shorter strings
    // 6 has no roll-call row: skipped, none created.
    const QDate bas(2026, 9, 30), bit(2026, 10, 2);  // 30 Sep, 1 and 2 Oct: slots 30, 32, 33
    // Students 1, 2, 4 and 5 change. Student 3 has only blanks, 6 and 0 have no row, and the
    // repeated 1 is not counted twice, so the result is 4.
    const int n = DevamsizliklariIptalEt(yil_, {1, 2, 3, 4, 5, 6, 0, 1}, bas, bit);
    EXPECT_EQ(n, 4);
    // Shows slots 29 to 34, the cancelled ones with a neighbour on each side, and "-" for a slot
    // past the end. "d d  d" therefore reads: 29 kept, 30 blank, 31 kept, 32 and 33 blank, 34
    // kept.
    auto bosluklar = [](const QString& s) {
        QString b;
        for (int sira : {29, 30, 31, 32, 33, 34})
            b += sira <= s.size() ? s.at(sira - 1) : QChar(u'-');
        return b;
    };
    EXPECT_EQ(bosluklar(sakli(1, "D_Sabah").asString()), "d d  d");  // slot 31 (31 September) untouched
    EXPECT_EQ(bosluklar(sakli(1, "D_Oglen").asString()), "d d  d");
    EXPECT_EQ(sakli(2, "D_Oglen").asString().size(), 374);
    EXPECT_EQ(bosluklar(sakli(2, "D_Oglen").asString()), "r r  r");
    // The length is still 372, while a string that is written comes out at 374; this is how the
    // test sees that the row was left alone.
    EXPECT_EQ(sakli(3, "D_Sabah").asString().size(), 372);
    EXPECT_EQ(bosluklar(sakli(4, "D_Sabah").asString()), "E E  E");
    EXPECT_TRUE(sakli(4, "D_Oglen").isNull());
    // The 380 characters are cut to 374 because this string had codes to cancel. The noon string
    // of 10 ends before slot 30, so it is neither blanked nor padded.
    EXPECT_EQ(sakli(5, "D_Sabah").asString().size(), 374);
    EXPECT_EQ(bosluklar(sakli(5, "D_Sabah").asString()), "n n  n");
    EXPECT_EQ(sakli(5, "D_Oglen").asString(), dolu(10, u'g'));  // no code in the range
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik"), 5);
    EXPECT_EQ(IptalSonucMetni(n), "4 öğrencinin devamsızlıkları iptal edildi.");

    // The same first and last date: one slot per string.
    EXPECT_EQ(DevamsizliklariIptalEt(yil_, {1}, QDate(2027, 1, 1), QDate(2027, 1, 1)), 1);
    // 1 January is slot 4 * 31 + 1 = 125, at index 124; the three characters from index 123 are
    // that blank between its untouched neighbours.
    EXPECT_EQ(sakli(1, "D_Sabah").asString().mid(123, 3), "d d");
    // Again: nothing left to cancel.
    EXPECT_EQ(DevamsizliklariIptalEt(yil_, {1}, QDate(2027, 1, 1), QDate(2027, 1, 1)), 0);
    EXPECT_EQ(IptalSonucMetni(0), "Belirtilen tarih aralığında iptal edilecek devamsızlık bulunamadı.");
}
