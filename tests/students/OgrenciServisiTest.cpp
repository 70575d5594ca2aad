/*
 * Runs the save and the show of a student against database and photo files made for the test, and
 * compares tables, photo folder, record and message afterwards. A record is filled by hand or by a
 * show and then saved; the session's mode decides whether the year file or the archive is used.
 * The save stores the rows first and the photo after them, so a refused save leaves neither, while
 * a photo that fails leaves the rows in place. A successful show or save binds the record to its
 * number, which turns the next save into an edit. The show also fixes the state of the photo file
 * that a later save compares with.
 */
#include "students/OgrenciServisi.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "students/ArsivTasima.h"
#include "students/FormListeleri.h"
#include "students/FotografIslemleri.h"
#include "students/OgrenciFotografi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/DoluDisk.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace students;

namespace studenttest {

namespace {

// What a new student's attendance row must hold in both D_Sabah and D_Oglen: 372 blanks, neither
// null nor an empty text.
const QString kBos372(372, u' ');

// Gives a record with just the two numbers a save insists on. It has not been shown, so gosterilen
// is empty and a save takes it for a new student.
OgrenciKaydi Kayit(const QString& no, const QString& okulNo)
{
    OgrenciKaydi k;
    k[QStringLiteral("txtKonaklik_No")].metin = no;
    k[QStringLiteral("txtOkul_No")].metin = okulNo;
    return k;
}

// Tests recognise a stored picture by its size after loading, so callers pass different sizes
// where two pictures must be told apart.
QImage Resim(int g = 64, int y = 48)
{
    QImage r(g, y, QImage::Format_RGB32);
    r.fill(QColor(200, 40, 40));
    return r;
}

}  // namespace

// Seeds single rows, reads whole tables back and works out photo paths, so that a test can compare
// the state before and after a call.
class OgrenciServisi : public OgrenciFixture {
protected:
    // Every row of the three student tables of a file, as text.
    QString dokum(db::Database& v)
    {
        QString d;
        for (const char* t : {"OgrenciKonaklik", "OgrenciGenel", "OgrenciDevamsizlik"}) {
            d += QString::fromLatin1(t) + u':';
            // The query has no ORDER BY. Two dumps are meant to be compared around a call that
            // should change nothing, where the rows come back in the same order.
            for (db::Recordset rs = v.query(QStringLiteral("SELECT * FROM %1").arg(QString::fromLatin1(t))); !rs.eof();
                 rs.moveNext()) {
                QStringList s;
                for (int i = 0; i < rs.fieldCount(); ++i) s << rs.fields(i).asString();
                d += s.join(u'|') + u';';
            }
        }
        return d;
    }
    void konaklikSatiri(db::Database& v, qint64 no)
    {
        // Sets nothing but the number, which is enough for it to count as taken in that file.
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {no}, db::FailOnError);
    }
    void genelSatiri(db::Database& v, qint64 no, const QString& ad = QStringLiteral("Ali"))
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi) VALUES (?,?,?)", {no, 100, ad},
                  db::FailOnError);
    }
    // A rule set on the file with SQLite itself, as another program could.
    void sqliteIle(db::Database& v, const char* sql)
    {
        // The .MDB files are SQLite databases, so they can be opened by path beside the program's
        // own connection. A failed ASSERT leaves this helper but not the calling test.
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(v.path()).constData(), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
    }
    QString fotografYolu(bool arsiv, qint64 no)
    {
        // The number is padded with zeros to eight digits: 23 in the year file gives
        // Data/Fotograf/2026-2027/00000023.JPG below the institution's folder, and the archive
        // uses FotografArsiv instead.
        return dir_.path() + QStringLiteral("/%1/Data/%2/2026-2027/%3.JPG")
                                 .arg(core::oturum().KurumKodu)
                                 .arg(arsiv ? QStringLiteral("FotografArsiv") : QStringLiteral("Fotograf"))
                                 .arg(no, 8, 10, QChar(u'0'));
    }
};

// Every refused save leaves both files exactly as they were.
TEST_F(OgrenciServisi, KorumalarKaydiReddederVeHicbirSeyYazmaz)
{
    konaklikSatiri(yil_, 21);     // a student of the year file
    konaklikSatiri(arsiv_, 22);   // a student of the archive
    genelSatiri(yil_, 23);        // a general row without its boarding row
    genelSatiri(arsiv_, 24);
    konaklikSatiri(arsiv_, 24);

    const QString yilda = NormalArsivdeNumaraVarMesaji();
    const QString arsivde = ArsivdeNumaraVarMesaji();
    const QString tamsayi = QStringLiteral("Konaklik Numarasına Tamsayı Bir Değer Giriniz ...");
    const QString okulTamsayi = QStringLiteral("Okul Numarasına Tamsayı Bir Değer Giriniz ...");
    const QString eksik = QStringLiteral("Öğrencinin konaklik ve okul numaralarını eksiksiz giriniz.");
    // Text that is not a whole number, is negative or exceeds a Long gets the message for its own
    // box; 0, empty and blank count as missing instead. A taken number gets the message of the
    // file that holds it, whichever mode is on. Blanks around the number do not hide it: " 21 " is
    // still found in the year file.
    struct Durum {
        const char* no;
        const char* okulNo;
        bool arsivModu;
        qint32 secilen;   // the number last shown or picked
        QString mesaj;
    } durumlar[] = {
        {"abc", "5", false, 0, tamsayi},
        {"-5", "5", false, 0, tamsayi},
        {"1.5", "5", false, 0, tamsayi},
        {"99999999999", "5", false, 0, tamsayi},   // beyond a Long
        {"30", "5x", false, 0, okulTamsayi},
        {"0", "5", false, 0, eksik},
        {"", "5", false, 0, eksik},
        {"30", "0", false, 0, eksik},
        {"30", "  ", false, 0, eksik},
        {"21", "5", false, 0, yilda},               // held in the year file
        {"22", "5", false, 0, arsivde},             // held in the archive
        {"22", "5", true, 0, arsivde},              // the same from archive mode
        {"21", "5", true, 0, yilda},
        {" 21 ", "5", false, 7, yilda},
        {"23", "5", false, 23, NumaraKullaniliyorMesaji()},   // new boarding row, general row exists
    };
    // Taken once before the loop and compared once after it, so a write by any of the cases is
    // caught at the end.
    const QString yilOnce = dokum(yil_), arsivOnce = dokum(arsiv_);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.no);
        arsivModu(d.arsivModu);
        // Having the number in the session does not make the save an edit. In the last case the
        // session holds 23, but the record was not shown, so the existing general row refuses it.
        core::oturum().SecilenKonaklikNo = d.secilen;
        OgrenciKaydi k = Kayit(QString::fromUtf8(d.no), QString::fromUtf8(d.okulNo));
        // A new picture goes along so that a refusal must also leave the picture marked as new,
        // ready for a corrected try.
        k.fotograf = Resim();
        k.fotografYeni = true;
        const core::KayitBildirimi s = OgrenciKaydet(k).bildirim;
        EXPECT_FALSE(s.kaydedildi);
        EXPECT_EQ(s.metin, d.mesaj);
        EXPECT_FALSE(k.gosterilen.has_value());
        EXPECT_TRUE(k.fotografYeni);
    }
    EXPECT_EQ(dokum(yil_), yilOnce);
    EXPECT_EQ(dokum(arsiv_), arsivOnce);
    EXPECT_FALSE(QFileInfo::exists(fotografYolu(false, 23)));
}

// Number 21 in the year file refuses a record that was not shown, as the test before this one
// proves. After a show the same number belongs to the record, so the save passes as an edit.
TEST_F(OgrenciServisi, GosterilenOgrenciNumaraKorumasinaTakilmaz)
{
    konaklikSatiri(yil_, 21);
    genelSatiri(yil_, 21);
    OgrenciKaydi k = Kayit(QStringLiteral("21"), QStringLiteral("5"));
    // Shown as the form shows a student: with its rows' identities.
    ASSERT_TRUE(OgrenciGoster(k, 21));
    EXPECT_EQ(core::oturum().SecilenKonaklikNo, 21);
    const OgrenciKayitSonucu r = OgrenciKaydet(k);
    const core::KayitBildirimi& s = r.bildirim;
    EXPECT_TRUE(s.kaydedildi) << qPrintable(s.metin);
    EXPECT_FALSE(r.yeniOgrenci);
}

TEST_F(OgrenciServisi, YeniNumaraUcSatirYazarDevamsizlikBos)
{
    for (bool arsiv : {false, true}) {
        SCOPED_TRACE(arsiv);
        arsivModu(arsiv);
        const qint64 no = arsiv ? 41 : 40;
        OgrenciKaydi k = Kayit(QString::number(no), QStringLiteral("7"));
        const OgrenciKayitSonucu r = OgrenciKaydet(k);
        const core::KayitBildirimi& s = r.bildirim;
        ASSERT_TRUE(s.kaydedildi) << qPrintable(s.metin);
        EXPECT_TRUE(r.yeniOgrenci);
        EXPECT_TRUE(s.metin.isEmpty());
        db::Database& v = dosya(arsiv);
        db::Database& diger = dosya(!arsiv);
        EXPECT_EQ(sayi(v, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no}), 1);
        EXPECT_EQ(sayi(v, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no}), 1);
        // The stored blanks must come back in full length; a column trimmed on the way in or out
        // would fail here.
        EXPECT_EQ(alan(v, "SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no}), kBos372);
        EXPECT_EQ(alan(v, "SELECT D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no}), kBos372);
        EXPECT_EQ(sayi(diger, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no}), 0);
        // The student on the form is now this number: saving again is an edit.
        ASSERT_TRUE(k.gosterilen.has_value());
        EXPECT_EQ(k.gosterilenNo, no);
        // There is no show between the two saves: the first save alone has bound the record.
        const OgrenciKayitSonucu ikinci = OgrenciKaydet(k);
        EXPECT_TRUE(ikinci.bildirim.kaydedildi) << qPrintable(ikinci.bildirim.metin);
        EXPECT_FALSE(ikinci.yeniOgrenci);
    }
}

// The save and the shows work on the file of the session's mode only.
TEST_F(OgrenciServisi, GosterimKipinDosyasindanOkur)
{
    arsivModu(true);
    OgrenciKaydi k = Kayit(QStringLiteral("41"), QStringLiteral("9"));
    k[QStringLiteral("w_ogr_adi")].metin = QStringLiteral("Ayşe");
    ASSERT_TRUE(OgrenciKaydet(k).bildirim.kaydedildi);
    for (bool arsiv : {true, false}) {
        SCOPED_TRACE(arsiv);
        arsivModu(arsiv);
        // A fresh record in each round keeps the name read from the archive from lingering when
        // the year file is read.
        OgrenciKaydi g;
        // The show succeeds in both modes although the year file has no 41. A missing student is
        // not an error; it shows in the empty name and in the session number 0.
        ASSERT_TRUE(OgrenciGoster(g, 41));
        EXPECT_EQ(g.metin(QStringLiteral("w_ogr_adi")), arsiv ? QStringLiteral("Ayşe") : QString());
        EXPECT_EQ(core::oturum().SecilenKonaklikNo, arsiv ? 41 : 0);
    }
}

TEST_F(OgrenciServisi, VarOlanDevamsizlikSatirinaDokunulmaz)
{
    konaklikSatiri(yil_, 50);
    genelSatiri(yil_, 50);
    // One mark followed by 371 blanks, the same length as a new row's text, so only the content
    // tells whether the row was overwritten.
    const QString sabah = QStringLiteral("D") + QString(371, u' ');
    yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (50, ?, Null)", {sabah},
                 db::FailOnError);
    OgrenciKaydi k = Kayit(QStringLiteral("50"), QStringLiteral("5"));
    ASSERT_TRUE(OgrenciGoster(k, 50));
    EXPECT_EQ(core::oturum().SecilenKonaklikNo, 50);   // the shown student passes the number guard
    const core::KayitBildirimi s = OgrenciKaydet(k).bildirim;
    ASSERT_TRUE(s.kaydedildi) << qPrintable(s.metin);
    EXPECT_EQ(alan(yil_, "SELECT D_Sabah FROM OgrenciDevamsizlik"), sabah);
    // The null has to survive as well: the blanks given to a new row must not be filled into an
    // existing one.
    EXPECT_TRUE(yil_.scalar("SELECT D_Oglen FROM OgrenciDevamsizlik").isNull());
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciDevamsizlik"), 1);
}

// A failure while the general row is written undoes the boarding row too;
// the message names the file and carries no text of the database engine.
TEST_F(OgrenciServisi, GenelSatirdaHataHicbirSeyBirakmaz)
{
    // The trigger fires on inserts into the general table, the step after the boarding row. Its
    // text "ariza" is the marker that must not turn up in the message for the user.
    sqliteIle(yil_, "CREATE TRIGGER ariza BEFORE INSERT ON OgrenciGenel BEGIN SELECT RAISE(ABORT, 'ariza'); END");
    OgrenciKaydi k = Kayit(QStringLiteral("60"), QStringLiteral("5"));
    k.fotograf = Resim();
    k.fotografYeni = true;
    const QString once = dokum(yil_);
    const core::KayitBildirimi s = OgrenciKaydet(k).bildirim;
    EXPECT_FALSE(s.kaydedildi);
    EXPECT_TRUE(s.metin.startsWith(QStringLiteral("Öğrenci kaydedilemedi"))) << qPrintable(s.metin);
    EXPECT_TRUE(s.metin.contains(QStringLiteral("KONAKLIK.MDB")));
    EXPECT_FALSE(s.metin.contains(QStringLiteral("ariza")));
    EXPECT_FALSE(s.metin.contains(QStringLiteral("INSERT")));
    // The boarding row had been part of the same save, so an equal dump shows that it was rolled
    // back.
    EXPECT_EQ(dokum(yil_), once);
    EXPECT_FALSE(QFileInfo::exists(fotografYolu(false, 60)));
    // The record is kept for another try.
    EXPECT_EQ(k.metin(QStringLiteral("txtKonaklik_No")), QStringLiteral("60"));
    EXPECT_TRUE(k.fotografYeni);
    EXPECT_FALSE(k.gosterilen.has_value());
}

TEST_F(OgrenciServisi, GercekOlmayanTarihKaydedilmezKutusuAdlandirilir)
{
    const QString once = dokum(yil_);
    // 31 February and month 13 do not exist, and the third text is a mask filled in halfway. A
    // half-filled mask is refused, unlike the untouched mask further down, which counts as empty.
    for (const char* yanlis : {"31.02.2026", "32.13.2026", "12.__.____"}) {
        SCOPED_TRACE(yanlis);
        OgrenciKaydi k = Kayit(QStringLiteral("61"), QStringLiteral("5"));
        k[QStringLiteral("w_ogr_kayit_tarih")].metin = QString::fromUtf8(yanlis);
        const core::KayitBildirimi s = OgrenciKaydet(k).bildirim;
        EXPECT_FALSE(s.kaydedildi);
        // The message has to begin with the caption of the box, so the user can find the field
        // without knowing the column.
        EXPECT_TRUE(s.metin.startsWith(QStringLiteral("Kayıt Tarihi alanına"))) << qPrintable(s.metin);
        EXPECT_EQ(dokum(yil_), once);
        EXPECT_EQ(k.metin(QStringLiteral("w_ogr_kayit_tarih")), QString::fromUtf8(yanlis));
    }
    // An emptied box stores the empty date.
    OgrenciKaydi k = Kayit(QStringLiteral("61"), QStringLiteral("5"));
    k[QStringLiteral("w_ogr_kayit_tarih")].metin = QStringLiteral("__.__.____");
    const core::KayitBildirimi s = OgrenciKaydet(k).bildirim;
    ASSERT_TRUE(s.kaydedildi) << qPrintable(s.metin);
    // Trimmed before the comparison, so an empty date stored as blanks passes too.
    EXPECT_EQ(yil_.scalar("SELECT Ogr_Kayit_Tarih FROM OgrenciGenel WHERE Ogr_Konaklik_No=61").asString().trimmed(),
              QString());
}

TEST_F(OgrenciServisi, IlkKayittaFotografYazilir)
{
    for (bool arsiv : {false, true}) {
        SCOPED_TRACE(arsiv);
        arsivModu(arsiv);
        // A number of the other file is refused in either mode: each mode its own.
        const qint64 no = arsiv ? 71 : 70;
        OgrenciKaydi k = Kayit(QString::number(no), QStringLiteral("5"));
        k.fotograf = Resim(80, 60);
        k.fotografYeni = true;
        ASSERT_TRUE(OgrenciKaydet(k).bildirim.kaydedildi);
        const QString yol = fotografYolu(arsiv, no);
        ASSERT_TRUE(QFileInfo::exists(yol));
        // Writing the picture clears the mark; without that, the next save would write the same
        // picture again.
        EXPECT_FALSE(k.fotografYeni);
        const QFile::Permissions izin = QFileInfo(yol).permissions();
        EXPECT_TRUE(izin.testFlags(QFile::ReadOwner | QFile::WriteOwner));
        // Group and others get no access to the photo at all; just its owner may read and write
        // it.
        EXPECT_FALSE(izin & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(2) == QByteArray("\xFF\xD8", 2));   // JPEG data
        QString bulunan;
        EXPECT_EQ(FotografYukle(no, &bulunan).size(), QSize(80, 60));
        // Canonical paths make two spellings of the same file equal, for instance when a folder is
        // reached through a link.
        EXPECT_EQ(QFileInfo(bulunan).canonicalFilePath(), QFileInfo(yol).canonicalFilePath());

        // A save without a new picture leaves the file alone.
        const QDateTime once = QFileInfo(yol).lastModified();
        const QByteArray icerik = [&] { QFile g(yol); g.open(QIODevice::ReadOnly); return g.readAll(); }();
        // The picture in the record changes but fotografYeni stays false. The mark decides about
        // writing, not a comparison of pictures, so the 80 by 60 photo must remain.
        k.fotograf = Resim(10, 10);
        ASSERT_TRUE(OgrenciKaydet(k).bildirim.kaydedildi);
        QFile g(yol);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll(), icerik);
        // The time is checked besides the bytes, because rewriting identical content would pass
        // the comparison of content.
        EXPECT_EQ(QFileInfo(yol).lastModified(), once);
    }
}

// The rows stay stored when the photo cannot be written; the form is told
// and the picture stays marked new for the next save.
TEST_F(OgrenciServisi, YazilamayanFotografSatirlariGeriAlmaz)
{
    ASSERT_TRUE(core::FotografKlasorleriniHazirla());
    // A folder under the photo's own name blocks the write without relying on permissions, which
    // would not stop a run as root.
    ASSERT_TRUE(QDir().mkpath(fotografYolu(false, 75)));   // a folder where the file should go
    OgrenciKaydi k = Kayit(QStringLiteral("75"), QStringLiteral("5"));
    k.fotograf = Resim();
    k.fotografYeni = true;
    const core::KayitBildirimi s = OgrenciKaydet(k).bildirim;
    // Here kaydedildi is true together with a message: the text is then a warning about the photo,
    // not a refusal. A caller must look at both.
    EXPECT_TRUE(s.kaydedildi);
    EXPECT_TRUE(s.metin.contains(QStringLiteral("fotoğraf kaydedilemedi"))) << qPrintable(s.metin);
    EXPECT_TRUE(s.metin.contains(QStringLiteral("00000075.JPG"))) << qPrintable(s.metin);
    EXPECT_TRUE(k.fotografYeni);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=75"), 1);
}

// A picture put on the form goes over the photo file only while the file is
// as the show found it: a photo another process wrote after the show is
// asked about, also on the retry after a failed write, and "Hayır" keeps it.
TEST_F(OgrenciServisi, BaskaKopyaninFotografiSorulur)
{
    // The photo folder on a small disk of its own, to make a write fail.
    const QString yol = fotografYolu(false, 80);
    const testsupport::DoluDisk disk(QFileInfo(yol).absolutePath());
    // Where the small disk cannot be set up, the test is skipped with the reason instead of
    // failing.
    if (!disk.bagli()) GTEST_SKIP() << disk.neden();
    {
        OgrenciKaydi ilk = Kayit(QStringLiteral("80"), QStringLiteral("5"));
        ilk.fotograf = Resim(20, 20);
        ilk.fotografYeni = true;
        ASSERT_TRUE(OgrenciKaydet(ilk).bildirim.kaydedildi);
        ASSERT_TRUE(QFileInfo::exists(yol));
    }
    // Reads the file anew at each call. A file that cannot be opened gives empty bytes, which
    // cannot equal the JPEG data compared below.
    const auto icerik = [&] {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The first round has just the foreign write; the second puts a failed save of the form before
    // it. The state remembered by the show must hold through that failure.
    for (const bool onceBasarisiz : {false, true}) {
        SCOPED_TRACE(onceBasarisiz);
        // Another picture each time: the one the show found differs.
        const QByteArray baskasininki = [&] {
            QByteArray b;
            QBuffer t(&b);
            t.open(QIODevice::WriteOnly);
            QImage r(30, 30, QImage::Format_RGB32);
            // Green is 200 in the first round and 100 in the second. The second show finds the
            // first round's picture on disk, so with equal colours the file would look unchanged
            // and no question would come.
            r.fill(QColor(10, onceBasarisiz ? 100 : 200, 10));
            r.save(&t, "JPEG");
            return b;
        }();
        OgrenciKaydi k = Kayit(QStringLiteral("80"), QStringLiteral("5"));
        ASSERT_TRUE(OgrenciGoster(k, 80));
        k.fotograf = Resim(64, 48);
        k.fotografYeni = true;
        int soruldu = 0;
        // The save calls this with the list of changed fields, here the photo alone. Returning
        // false is the answer "Hayır", which keeps what is stored.
        const auto hayir = [&](const QList<core::DegisenAlan>& a) {
            ++soruldu;
            EXPECT_EQ(a.size(), 1);
            EXPECT_TRUE(a.value(0).ad.contains(QStringLiteral("fotoğraf"))) << qPrintable(a.value(0).ad);
            return false;
        };
        if (onceBasarisiz) {
            disk.doldur();
            const core::KayitBildirimi s = OgrenciKaydet(k, hayir).bildirim;
            // The disk has to be freed before going on, since the other process and the next save
            // both write to it.
            disk.bosalt();
            EXPECT_TRUE(s.metin.contains(QStringLiteral("fotoğraf kaydedilemedi"))) << qPrintable(s.metin);
            EXPECT_TRUE(k.fotografYeni);
            // Nobody else has touched the file up to this point, so a full disk alone must not
            // raise the question.
            EXPECT_EQ(soruldu, 0);
        }
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            // Truncates the photo and writes the new bytes under the same name. The length is
            // checked so that a short write fails the setup rather than the assertions after it.
            QFile f(yol);
            return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(baskasininki) == baskasininki.size();
        }));
        const core::KayitBildirimi s = OgrenciKaydet(k, hayir).bildirim;
        EXPECT_TRUE(s.kaydedildi) << qPrintable(s.metin);
        EXPECT_EQ(soruldu, 1);
        EXPECT_EQ(icerik(), baskasininki);
        // Keeping the stored photo settles the matter: the picture is no longer marked as new, so
        // a further save would not try it again.
        EXPECT_FALSE(k.fotografYeni);
        EXPECT_TRUE(s.metin.contains(QStringLiteral("kayıtlı fotoğraf duruyor"))) << qPrintable(s.metin);
    }
    // Unchanged since the show, the picture is written unasked.
    OgrenciKaydi k = Kayit(QStringLiteral("80"), QStringLiteral("5"));
    // This fresh show takes the other process's photo as the known state. The save may then
    // replace it without calling the function, which fails the test if it is called.
    ASSERT_TRUE(OgrenciGoster(k, 80));
    k.fotograf = Resim(64, 48);
    k.fotografYeni = true;
    ASSERT_TRUE(OgrenciKaydet(k, [](const QList<core::DegisenAlan>&) {
                    ADD_FAILURE() << "asked";
                    return false;
                }).bildirim.kaydedildi);
    EXPECT_EQ(FotografYukle(80).size(), QSize(64, 48));
}

TEST_F(OgrenciServisi, FotografIcerigindenTaninir)
{
    ASSERT_TRUE(core::FotografKlasorleriniHazirla());
    // An older save's bitmap under a lower-case name.
    const QString yol = fotografYolu(false, 8).chopped(4) + QStringLiteral(".jpg");
    // The format is named explicitly because the .jpg ending would otherwise choose JPEG.
    // chopped(4) has removed ".JPG" from the path before the lower-case ending was added.
    QImageWriter w(yol, "bmp");
    ASSERT_TRUE(w.write(Resim(30, 20)));
    QString bulunan;
    EXPECT_EQ(FotografYukle(8, &bulunan).size(), QSize(30, 20));
    EXPECT_TRUE(bulunan.endsWith(QStringLiteral("00000008.jpg")));
    EXPECT_TRUE(FotografYukle(9, &bulunan).isNull());
    // The path was still set from number 8, so the call has to clear it when it finds nothing.
    EXPECT_TRUE(bulunan.isEmpty());
    // Writing replaces nothing of another number and leaves no temporary file.
    ASSERT_TRUE(FotografYaz(9, Resim()));
    // One file for 8, with its old name, and one for 9.
    EXPECT_EQ(QDir(QFileInfo(yol).path()).entryList(QDir::Files).size(), 2);
}

// What may stand under a name of the student's photo (any letter case, any
// extension) when the form stores a picture, through its save and through
// the photo panel's camera: a plain file is the program's and is replaced
// (the number keeps one file); a FIFO, a link or a folder is not: the save
// of the picture is refused, naming it, and it stays as it was.
TEST_F(OgrenciServisi, FotografAdindakiDuzDosyaOlmayanReddedilirVeKalir)
{
    ASSERT_TRUE(core::FotografKlasorleriniHazirla());
    QTemporaryDir disari;
    const QString disaridaki = disari.filePath(QStringLiteral("x.jpg"));
    // This file lies outside the photo folder and is what the links below point to. Its bytes are
    // kept to show that a save does not write through a link.
    ASSERT_TRUE(Resim(5, 5).save(disaridaki, "JPG"));
    const QByteArray disaridakiBaytlar = testsupport::readBytes(disaridaki);
    // Opening a FIFO normally waits for the other end, so code that opened it like a plain file
    // could hang instead of returning an error.
    const auto fifo = [](const QString& y) { return ::mkfifo(QFile::encodeName(y).constData(), 0600) == 0; };
    const auto bag = [&](const QString& y) {
        return ::symlink(QFile::encodeName(disaridaki).constData(), QFile::encodeName(y).constData()) == 0;
    };
    const auto klasor = [](const QString& y) { return QDir().mkdir(y); };
    const auto duz = [](const QString& y) { return Resim(6, 6).save(y, "BMP"); };
    const struct {
        const char* uzanti;
        std::function<bool(const QString&)> yap;
        // Refusal depends on the kind of entry, not on its ending: a link is refused as .JPG and
        // as .bmp, while a plain file is replaced under either.
        bool reddedilir;
    } durumlar[] = {
        {".JPG", fifo, true}, {".jpg", fifo, true}, {".JPG", bag, true}, {".bmp", bag, true},
        {".JPG", klasor, true}, {".bmp", duz, false}, {".JPG", duz, false},
    };
    enum Yol { FormKaydi, KameraPaneli };
    // Raised before each case, so the form uses 31 to 37 and the camera 38 to 44, and no case
    // meets the leftovers of another.
    qint64 no = 30;
    for (const Yol yol : {FormKaydi, KameraPaneli}) {
        for (const auto& d : durumlar) {
            ++no;
            SCOPED_TRACE(QStringLiteral("%1 %2%3").arg(yol == FormKaydi ? "form" : "kamera").arg(no).arg(d.uzanti)
                             .toStdString());
            const QString ad = fotografYolu(false, no).chopped(4) + QString::fromLatin1(d.uzanti);
            ASSERT_TRUE(d.yap(ad));
            struct stat once {};
            // lstat describes the entry itself; stat would follow a link and describe the file
            // outside.
            ASSERT_EQ(::lstat(QFile::encodeName(ad).constData(), &once), 0);
            QString hata;
            bool yazildi = false;
            if (yol == FormKaydi) {
                OgrenciKaydi k = Kayit(QString::number(no), QStringLiteral("5"));
                k.fotograf = Resim(40, 30);
                k.fotografYeni = true;
                const core::KayitBildirimi b = OgrenciKaydet(k).bildirim;
                // The rows are stored even when the picture is refused, so the refusal has to be
                // read from fotografYeni and the message.
                EXPECT_TRUE(b.kaydedildi);
                EXPECT_EQ(k.fotografYeni, d.reddedilir);
                yazildi = !k.fotografYeni;
                hata = b.metin;
            } else {
                // The panel's way works without a record. The state of the photo is read first and
                // handed over with the new picture, and the outcome comes back as a result value
                // instead of a mark.
                FotografIzi izi = FotografIziOku(no);
                const FotografSonucu r = FotografDegistir(no, Resim(40, 30), izi, {}, &hata);
                EXPECT_EQ(r, d.reddedilir ? FotografSonucu::Hata : FotografSonucu::Yapildi);
                yazildi = r == FotografSonucu::Yapildi;
            }
            EXPECT_EQ(yazildi, !d.reddedilir) << hata.toStdString();
            const QString klasorYolu = QFileInfo(ad).path();
            const QString sekiz = QFileInfo(ad).completeBaseName();
            const QStringList kalan =
                QDir(klasorYolu).entryList({sekiz + QStringLiteral(".*")}, QDir::AllEntries | QDir::System | QDir::Hidden);
            if (d.reddedilir) {
                EXPECT_TRUE(hata.contains(QDir::toNativeSeparators(ad))) << hata.toStdString();
                struct stat sonra {};
                ASSERT_EQ(::lstat(QFile::encodeName(ad).constData(), &sonra), 0);
                // The same inode and mode mean that the entry was neither replaced by a new one of
                // its kind nor changed in its permissions.
                EXPECT_EQ(sonra.st_ino, once.st_ino);
                EXPECT_EQ(sonra.st_mode, once.st_mode);
                EXPECT_EQ(kalan.join(u' ').toStdString(), QFileInfo(ad).fileName().toStdString());
            } else {
                // After a replacement a single file remains. For 36 the plain 00000036.bmp is gone
                // and 00000036.JPG stands in its place.
                EXPECT_EQ(kalan.join(u' ').toStdString(), (sekiz + QStringLiteral(".JPG")).toStdString());
                EXPECT_EQ(FotografYukle(no).size(), QSize(40, 30));
            }
            EXPECT_EQ(testsupport::readBytes(disaridaki), disaridakiBaytlar);
            // A temporary file written beside the link's target would show up in this listing.
            const QStringList disaridakiler =
                QDir(disari.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            EXPECT_EQ(disaridakiler.join(u' ').toStdString(), "x.jpg");
        }
    }
}

TEST_F(OgrenciServisi, GosterimHatasiKaydiEngeller)
{
    konaklikSatiri(yil_, 80);
    genelSatiri(yil_, 80);
    // The student exists, but the missing table makes reading it fail. That is a real error,
    // unlike a number that is not found.
    yil_.execute("DROP TABLE OgrenciGenel");
    OgrenciKaydi k = Kayit(QStringLiteral("80"), QStringLiteral("5"));
    QString hata;
    EXPECT_FALSE(OgrenciGoster(k, 80, &hata));
    EXPECT_TRUE(k.gosterimHatali);
    EXPECT_TRUE(hata.contains(QStringLiteral("KONAKLIK.MDB"))) << qPrintable(hata);
    EXPECT_FALSE(k.gosterilen.has_value());
    // After a failed show the boxes do not reflect the stored rows, and saving them could
    // overwrite good data. The save therefore refuses until the student has been shown again.
    const core::KayitBildirimi s = OgrenciKaydet(k).bildirim;
    EXPECT_FALSE(s.kaydedildi);
    EXPECT_TRUE(s.metin.contains(QStringLiteral("yeniden gösterip")));
}

TEST_F(OgrenciServisi, BulunmayanNumaraGosterimi)
{
    core::oturum().SecilenKonaklikNo = 5;
    OgrenciKaydi k;
    // Leftovers of an earlier student. Showing a number without rows must clear them, or the next
    // save could carry them over to the new student.
    k.kayitliBolumNo = 3;
    k.kayitliAlanNo = 4;
    k.aktifAyrilmaNedeni = QStringLiteral("Mezun");
    k.aktifKonaklikNo = 9;
    EXPECT_TRUE(OgrenciGoster(k, 90));
    EXPECT_EQ(core::oturum().SecilenKonaklikNo, 0);
    EXPECT_EQ(k.kayitliBolumNo, 0);
    EXPECT_EQ(k.kayitliAlanNo, 0);
    EXPECT_EQ(k.aktifKonaklikNo, 90);
    EXPECT_TRUE(k.aktifAyrilmaNedeni.isEmpty());
    ASSERT_TRUE(k.gosterilen.has_value());
    // The record is bound to 90 although no such student exists, while the session number drops to
    // 0. After a failed show, by contrast, gosterilen stays empty.
    EXPECT_EQ(k.gosterilenNo, 90);
    EXPECT_FALSE(k.gosterimHatali);
}

TEST_F(OgrenciServisi, ZimmetListesi)
{
    // Six empty texts, one for each heading. This blank row stands for a student without items,
    // whereas number 0 gives no rows at all.
    const QStringList bos(6);
    EXPECT_EQ(ZimmetBasliklari(),
              (QStringList{"Malzeme Adı", "Malzeme Miktarı", "Aldığı Tarih", "Teslim Tarihi", "Teslim Eden Görevli",
                           "Açıklama"}));
    EXPECT_TRUE(ZimmetListesiGoster(0).isEmpty());
    EXPECT_EQ(ZimmetListesiGoster(31), QVector<ZimmetSatiri>{bos});

    genelSatiri(yil_, 31);
    yil_.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (7, 'Ayşe', 'Kaya')", {}, db::FailOnError);
    // Takes the optional columns as db::Value, so that a case can pass a null for them.
    const auto zimmet = [&](qint64 no, const char* ad, const db::Value& miktar, const db::Value& aldigi,
                            const db::Value& teslim, const db::Value& veren, const db::Value& aciklama) {
        yil_.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari, Z_Ogr_Aldigi_Tarih, "
                     "Z_Ogr_Teslim_Tarih, Z_Teslim_Eden_No, Z_Aciklama) VALUES (?,?,?,?,?,?,?)",
                     {no, QString::fromUtf8(ad), miktar, aldigi, teslim, veren, aciklama}, db::FailOnError);
    };
    zimmet(31, "Battaniye", 2, QDate(2026, 9, 14), db::Value(), 7, QStringLiteral("yeni"));
    zimmet(31, "Yastık", db::Value(), db::Value(), QDate(2027, 6, 1), db::Value(), db::Value());
    zimmet(31, "Çarşaf", 1, db::Value(), db::Value(), 99, db::Value());   // giver not on the staff list
    zimmet(32, "Dolap anahtarı", 1, db::Value(), db::Value(), 7, db::Value());   // no general row: not listed

    const QVector<ZimmetSatiri> satirlar = ZimmetListesiGoster(31);
    // Stops the test on a wrong count, since the lines below index three rows.
    ASSERT_EQ(satirlar.size(), 3);
    // The date 2026-09-14 appears as 14.09.2026, and the giver's number 7 as first and last name
    // from the staff table.
    EXPECT_EQ(satirlar[0], (QStringList{"Battaniye", "2", "14.09.2026", "", "Ayşe Kaya", "yeni"}));
    EXPECT_EQ(satirlar[1], (QStringList{"Yastık", "", "", "01.06.2027", "", ""}));
    // Giver 99 is unknown, so the name stays empty, but the item itself must still be listed.
    EXPECT_EQ(satirlar[2], (QStringList{"Çarşaf", "1", "", "", "", ""}));
    EXPECT_EQ(ZimmetListesiGoster(32), QVector<ZimmetSatiri>{bos});
}

// A typed value that does not parse, or a bed another student of the room
// holds, refuses the save before anything is written.
TEST_F(OgrenciServisi, KolonVeYerlesimRetleriHicbirSeyYazmaz)
{
    // The room has four beds by the helper's default, and student 1 gets bed 2. Choosing bed 2
    // there for student 5 is therefore a clash, not a bed out of range.
    oda(yil_, "B", "1", "11");
    konaklikSatiri(yil_, 1);
    yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Bina_No='B', A_Ogr_Kat_No='1', A_Ogr_Oda_No='11', "
                 "A_Ogr_Yatak_No='2' WHERE A_Ogr_Konaklik_No=1", {}, db::FailOnError);
    const QString once = dokum(yil_);
    struct Durum {
        const char* kontrol;
        const char* metin;
        const char* mesajda;
    } durumlar[] = {
        {"txtKonaklik(13)", "12a", "Harçlık"},
        {"txtKonaklik(13)", "-5", "Harçlık"},
        {"Cmb_Oda_Bilgileri(3)", "2", "yatak"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.metin);
        OgrenciKaydi k = Kayit(QStringLiteral("5"), QStringLiteral("5"));
        // Selects building B, floor 1 and room 11, the room of student 1. For the two amount cases
        // no bed is chosen, so they can fail on the amount alone.
        for (int e = 0; e <= 2; ++e) {
            KontrolDegeri& l = k[QStringLiteral("Cmb_Oda_Bilgileri(%1)").arg(e)];
            l.ogeler = {QString::fromLatin1(e == 0 ? "B" : e == 1 ? "1" : "11")};
            l.sec(0);
        }
        KontrolDegeri& c = k[QString::fromLatin1(d.kontrol)];
        // The text goes in as the sole item and is then selected, so one path serves the text box
        // and the list alike.
        c.ogeler = {QString::fromLatin1(d.metin)};
        c.sec(0);
        const core::KayitBildirimi s = OgrenciKaydet(k).bildirim;
        EXPECT_FALSE(s.kaydedildi);
        EXPECT_TRUE(s.metin.contains(QString::fromUtf8(d.mesajda))) << qPrintable(s.metin);
        EXPECT_EQ(dokum(yil_), once);
    }
}

// What the user did not touch goes back as stored, whatever it holds.
TEST_F(OgrenciServisi, DokunulmayanKolonlarAynenKalir)
{
    oda(yil_, "B", "1", "11");
    // Values that a form would hardly produce: a room missing from the room table, "yarın" as a
    // date, blanks and nulls. A save that rebuilt these columns from the controls would alter
    // them.
    yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Dershane, A_Ogr_Evci, A_Ogr_Yardim, "
                 "A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Evci_Adres_1, A_Ogr_Yardim_Miktari, "
                 "A_Ogr_Kaldigi_Yil, A_Ogr_Ayrilma_Tarihi, A_DPYHAKTIPI, A_Ogr_EvciCikis, A_Ogr_Okul_No) "
                 "VALUES (3, 'x', Null, '0', 'Z', '9', '99', '7', '   ', 12.5, Null, 'yarın', 9, '7', 44)",
                 {}, db::FailOnError);
    yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Turu, "
                 "Ogr_Kayit_Tarih, Ogr_Adres, Ogr_Nufus_Cinsiyet, Ogr_Nufus_Medeni_Hali, Ogr_Nufus_Dini, "
                 "Ogr_Anne_Sag, Ogr_Veli_Is_Adresi, Ogr_Nufus_Dogum_Tarih) "
                 "VALUES (3, 100, 'Ali', 'Kaya', '7', '2027AB01', ?, Null, Null, '9', Null, ' x', '        ')",
                 {QStringLiteral("Atatürk Cad. 1234567890123456789012345678")}, db::FailOnError);
    const auto satirlar = [&] {
        QStringList d;
        for (const char* sql : {"SELECT * FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=3",
                                "SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No=3"}) {
            db::Recordset rs = yil_.query(QString::fromLatin1(sql));
            for (int i = 0; i < rs.fieldCount(); ++i)
                d << rs.fieldInfo(i).name + u'=' + QString::number(int(rs.fields(i).value().kind())) + u':' +
                         rs.fields(i).asString();
        }
        return d;
    };
    const QStringList once = satirlar();
    OgrenciKaydi k;
    FormYukle(k, yil_);
    KayitTemizle(k, yil_);
    k[QStringLiteral("txtKonaklik_No")].metin = QStringLiteral("3");
    ASSERT_TRUE(OgrenciGoster(k, 3));
    k[QStringLiteral("txtOkul_No")].metin = QStringLiteral("100");   // as the form fills it after the show

    core::KayitBildirimi s = OgrenciKaydet(k).bildirim;   // nothing changed
    ASSERT_TRUE(s.kaydedildi) << qPrintable(s.metin);
    EXPECT_EQ(satirlar(), once);

    // Two fields are touched, so exactly two columns may differ from the first reading.
    k[QStringLiteral("Chk_Yardim")].isaret = true;
    k[QStringLiteral("w_ogr_adi")].metin = QStringLiteral("Veli");
    s = OgrenciKaydet(k).bildirim;
    ASSERT_TRUE(s.kaydedildi) << qPrintable(s.metin);
    QStringList beklenen = once;
    for (QString& x : beklenen) {
        // Keeps the column name and the kind up to the colon and swaps the value behind it, so the
        // stored "0" must become "1" without changing its kind.
        if (x.startsWith(QStringLiteral("A_Ogr_Yardim="))) x = x.left(x.indexOf(u':') + 1) + QStringLiteral("1");
        if (x.startsWith(QStringLiteral("Ogr_Adi="))) x = x.left(x.indexOf(u':') + 1) + QStringLiteral("Veli");
    }
    EXPECT_EQ(satirlar(), beklenen);
}

// On a match konum is the index of the first equal item: "3" in {"3", "12", "3"} gives 0. Without
// one it is the number of items, as 2 for "3" in {"1", "2"}, which is no valid index, so callers
// must check the return value first.
TEST(Comboara, IlkEsitOge)
{
    struct Durum {
        QStringList ogeler;
        QString metin;
        bool bulundu;
        int konum;
    } durumlar[] = {
        {{}, "1", false, 0},
        {{"1", "2"}, "2", true, 1},
        {{"1", "2"}, "3", false, 2},
        {{"3", "12", "3"}, "3", true, 0},
        {{"A", "a"}, "a", true, 1},     // case counts
        {{"12"}, "1", false, 1},         // no match by beginning
        {{"", "5"}, "", true, 0},
    };
    for (const Durum& d : durumlar) {
        // No case expects -7, so a call that left the position unset would fail.
        int konum = -7;
        EXPECT_EQ(comboara(d.ogeler, d.metin, konum), d.bulundu) << qPrintable(d.metin);
        EXPECT_EQ(konum, d.konum) << qPrintable(d.metin);
    }
}

}  // namespace studenttest
