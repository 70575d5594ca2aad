/*
 * Checks the clearing of absences over a range of dates in a school year file. Day, month and year
 * boxes are first read into two dates or an error message; the clearing then blanks the matching
 * slots of the morning and noon strings in OgrenciDevamsizlik and deletes the matching ETUTDEVAM
 * rows. Its result carries two counts, students and deleted rows, which the message text is built
 * from. The database tests store rows through the fixture's helpers in the shared yil_, run the
 * clearing once or twice and read the tables back. The last test checks that updating an older
 * file restores the ETUTDEVAM index.
 */
#include "attendance/DevamsizlikTemizleme.h"
#include "core/Guncelleme.h"
#include "core/Sema.h"
#include "core/SemaYardimcilari.h"
#include "tests/students/OgrenciFixture.h"

#include <gtest/gtest.h>

using namespace attendance;

namespace {

class TemizlemeTest : public studenttest::OgrenciFixture {
protected:
    void ogrenci(qint64 no)
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) "
                     "VALUES (?, ?, 'Ad', 'Soyad')", {no, no}, db::FailOnError);
    }
    // Takes QVariant so that a test can store Null as well as text; an invalid QVariant() stands
    // for a column that was never filled.
    void devam(qint64 no, const QVariant& sabah, const QVariant& oglen)
    {
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                     {no, db::Value::fromVariant(sabah), db::Value::fromVariant(oglen)}, db::FailOnError);
    }
    // Period and kind are fixed, so a student's rows differ by date alone and a list of dates is
    // enough to tell which were deleted.
    void etut(qint64 no, const char* tarih)
    {
        yil_.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTDEVAMSIZLIKTURU) VALUES (?,?,1,'D')",
                     {no, tarih}, db::FailOnError);
    }
    db::Value sakli(qint64 no, const char* kolon)
    {
        // A column name cannot be bound to a question mark, so it is put into the SQL text; the
        // number is bound as usual.
        return yil_.scalar(QStringLiteral("SELECT %1 FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?").arg(kolon),
                           {no});
    }
    // Dates are stored as year, month, day text, so sorting the text also sorts by time and the
    // expected lists can be written in date order.
    QStringList etutTarihleri(qint64 no)
    {
        QStringList t;
        db::Recordset rs =
            yil_.query("SELECT TXTTARIH FROM ETUTDEVAM WHERE LNGOGRNO=? ORDER BY TXTTARIH", {no});
        for (; !rs.eof(); rs.moveNext())
            t << rs.fields(0).value().asString();
        return t;
    }
    // A full string with one other character at slot 46 (15 October).
    static QString dolu(QChar kod)
    {
        QString s(374, kod);
        // Slots count from 1 and the string from 0. September takes slots 1 to 31, so 15 October
        // is 31 + 15 = 46, at index 45.
        s[45] = u'R';
        return s;
    }
};

}  // namespace

TEST(TemizlemeTarihleri, KutularVeOkulYili)
{
    const QString yil = QStringLiteral("2026-2027");
    const TemizlemeKutulari v = VarsayilanKutular(yil);
    // The default boxes go through the same reader as typed ones, so this pins both the default
    // range, 1 September to 31 August, and that it is accepted.
    const IptalTarihleri d = TemizlemeTarihleriniOku(v, yil);
    EXPECT_EQ(d.hata, "");
    EXPECT_EQ(d.bas, QDate(2026, 9, 1));
    EXPECT_EQ(d.bit, QDate(2027, 8, 31));
    // basHatali tells which date the message is about: true for the start, false for the end. It
    // has a meaning only with an error, so the loop compares it only then.
    struct Durum {
        TemizlemeKutulari k;
        const char* hata;  // "" none; else the start of the message
        bool basHatali;
    };
    // One fault a row. With 31.02.2027 the start is good and the end is no real date, so basHatali
    // is false; with 16.10 to 15.10 both dates are real but out of order, and the start is blamed.
    const QList<Durum> durumlar = {
        {{"5", "10", "2026", "5", "10", "2026"}, "", false},          // one digit days and months
        {{"", "10", "2026", "5", "10", "2026"}, "Tarihi yanlış", true},  // an empty box is no date
        {{"01", "01", "2026", "31", "12", "2027"}, "Devamsızlığı Kaydetmek", true},  // outside the year
        {{"01", "09", "2026", "31", "02", "2027"}, "Tarihi yanlış", false},
        {{"16", "10", "2026", "15", "10", "2026"}, "Başlangıç Tarihi, Bitiş", true},
        {{"01", "09", "2026", "01", "09", "2027"}, "Devamsızlığı Kaydetmek", false},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.k.basGun.toStdString() + "." + c.k.basAy.toStdString() + " " + c.k.bitGun.toStdString());
        const IptalTarihleri t = TemizlemeTarihleriniOku(c.k, yil);
        if (*c.hata == 0) {
            EXPECT_TRUE(t.hata.isEmpty()) << t.hata.toStdString();
        } else {
            EXPECT_TRUE(t.hata.startsWith(QString::fromUtf8(c.hata))) << t.hata.toStdString();
        }
        if (*c.hata) {
            EXPECT_EQ(t.basHatali, c.basHatali);
        }
    }
}

// Clears one day with students that differ in what they have stored: codes and a row, a row alone,
// strings with nothing to clear, and records without a student.
TEST_F(TemizlemeTest, TekGunTekSiraVeTekTarih)
{
    // 99 is left out on purpose: its rows further down belong to no student and must survive.
    for (qint64 no : {1, 2, 3, 70000})
        ogrenci(no);
    devam(1, dolu(u'd'), dolu(u'D'));
    // 2 has no roll-call row: none is made.
    devam(3, QString(40, u'd'), QVariant());           // short string without slot 46; Null noon
    devam(70000, dolu(u'E'), QString(374, u' '));  // above a 16-bit number
    devam(99, dolu(u'd'), dolu(u'd'));                  // not in OgrenciGenel: stays
    // The days on both sides and the same day a year later surround the one to be deleted, so a
    // range too wide by a day or a match without the year would show.
    for (const char* t : {"20261014", "20261015", "20261016", "20271015"})
        etut(1, t);
    etut(2, "20261015");
    etut(70000, "20261015");
    etut(99, "20261015");

    const TemizlemeSonucu s =
        DevamsizliklariTemizle(yil_, QDate(2026, 10, 15), QDate(2026, 10, 15), false);
    // A student counts once however much was cleared: student 1 loses a morning code, a noon code
    // and a row. Student 3 had nothing to clear and is not counted.
    EXPECT_EQ(s.ogrenci, 3);  // 1 (codes and a row), 2 (a row), 3000000000 (a code and a row)
    EXPECT_EQ(s.etutSatiri, 3);
    QString beklenen = dolu(u'd');
    beklenen[45] = u' ';
    EXPECT_EQ(sakli(1, "D_Sabah").asString(), beklenen);
    beklenen = dolu(u'D');
    beklenen[45] = u' ';
    EXPECT_EQ(sakli(1, "D_Oglen").asString(), beklenen);
    EXPECT_EQ(yil_.scalar("SELECT COUNT(*) FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=2").asInt(), 0);
    // A string that ends before slot 46 stays 40 long; it is not padded to reach the slot.
    EXPECT_EQ(sakli(3, "D_Sabah").asString(), QString(40, u'd'));
    EXPECT_TRUE(sakli(3, "D_Oglen").isNull());
    EXPECT_EQ(sakli(70000, "D_Sabah").asString().at(45), u' ');
    EXPECT_EQ(sakli(70000, "D_Oglen").asString(), QString(374, u' '));
    EXPECT_EQ(sakli(99, "D_Sabah").asString(), dolu(u'd'));
    EXPECT_EQ(etutTarihleri(1), QStringList({"20261014", "20261016", "20271015"}));
    EXPECT_TRUE(etutTarihleri(2).isEmpty());
    EXPECT_TRUE(etutTarihleri(70000).isEmpty());
    EXPECT_EQ(etutTarihleri(99), QStringList({"20261015"}));

    // A second run finds nothing left.
    const TemizlemeSonucu ikinci = DevamsizliklariTemizle(yil_, QDate(2026, 10, 15), QDate(2026, 10, 15), false);
    EXPECT_EQ(ikinci.ogrenci, 0);
    EXPECT_EQ(ikinci.etutSatiri, 0);
    EXPECT_EQ(TemizlemeSonucMetni(s), "3 öğrencinin devamsızlıkları temizlendi, 3 etüt devamsızlık kaydı silindi.");
}

// With the last argument true only the morning string is cleared; in the test above, false cleared
// both.
TEST_F(TemizlemeTest, TamGundeYalnizSabah)
{
    ogrenci(1);
    devam(1, dolu(u'd'), dolu(u'd'));
    const TemizlemeSonucu s = DevamsizliklariTemizle(yil_, QDate(2026, 9, 1), QDate(2027, 8, 31), true);
    EXPECT_EQ(s.ogrenci, 1);
    // Every slot of a real date is blank; 30 and 31 February and the like keep their code.
    QString beklenen = dolu(u'd');
    for (int sira : AraliginSiralari(QDate(2026, 9, 1), QDate(2027, 8, 31)))
        beklenen[sira - 1] = u' ';
    // The range has 365 days, so 9 of the 374 slots keep their code: 7 for dates that do not exist
    // (31 September, 31 November, 29 to 31 February, 31 April, 31 June) and the 2 after 12 x 31 =
    // 372.
    EXPECT_EQ(beklenen.count(u'd'), 374 - 365);
    EXPECT_EQ(sakli(1, "D_Sabah").asString(), beklenen);
    EXPECT_EQ(sakli(1, "D_Oglen").asString(), dolu(u'd'));
}

// Makes a file without the index by dropping it, then updates the file by its path and looks for
// the index through a new connection.
TEST_F(TemizlemeTest, EskiDosyaGuncelleninceIndeksEklenir)
{
    // The path is read while the database is still open, since it is needed after close().
    const QString yol = yil_.path();
    ASSERT_TRUE(core::IndeksVarmi(yil_, "ETUTDEVAM", core::sema::EtutDevamIndeksi().ad));
    core::IndeksSil(yil_, "ETUTDEVAM", core::sema::EtutDevamIndeksi().ad);
    ASSERT_FALSE(core::IndeksVarmi(yil_, "ETUTDEVAM", core::sema::EtutDevamIndeksi().ad));
    yil_.close();
    core::CalismaAlaniKapat();
    db::Engine::closeAll();
    core::YilMdb_YeniAlanEkle(yol);
    db::Database v = db::Database::open(yol);
    // The name is written out here, unlike above, so a changed name in the schema description
    // fails the test.
    EXPECT_TRUE(core::IndeksVarmi(v, "ETUTDEVAM", "ogrtarih"));
}
