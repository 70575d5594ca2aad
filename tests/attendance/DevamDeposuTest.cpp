#include "attendance/DevamDeposu.h"
#include "platform/sys/ScriptedPrompter.h"
#include "students/ArsivTasima.h"
#include "students/OgrenciServisi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/Sorucular.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace attendance;
using Dizi = DevamDeposu::Dizi;
using Duzenlenen = DevamDeposu::Duzenlenen;

namespace {

class DevamDeposuTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().YazmaYetkileri = {{"D3", "1"}, {"D1", "0"}};
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
    }
    void TearDown() override
    {
        use_.reset();
        OgrenciFixture::TearDown();
    }
    void ogrenci(db::Database& v, qint64 no, const QVariant& sabah, const QVariant& oglen, bool devamSatiri = true)
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (?, 'Ad', 'Soyad')", {no},
                  db::FailOnError);
        if (devamSatiri)
            v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                      {no, db::Value::fromVariant(sabah), db::Value::fromVariant(oglen)}, db::FailOnError);
    }
    // Students 1 and 2 with blank years, 3 without a roll-call row: the
    // start of each case of the two-copy tables.
    void ucOgrenci()
    {
        yil_.execute("DELETE FROM OgrenciDevamsizlik", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
        ogrenci(yil_, 1, b372, b372);
        ogrenci(yil_, 2, b372, b372);
        ogrenci(yil_, 3, QVariant(), QVariant(), false);
    }
    db::Value sakli(db::Database& v, qint64 no, const char* kolon)
    {
        return v.scalar(QStringLiteral("SELECT %1 FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?").arg(kolon), {no});
    }
    qint64 satirSayisi(db::Database& v) { return sayi(v, "SELECT Count(*) FROM OgrenciDevamsizlik"); }

    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
    const QString b372 = QString(372, u' ');
};

}  // namespace

TEST_F(DevamDeposuTest, OkumaYazmaz)
{
    ogrenci(yil_, 1, b372, QVariant());          // Null noon string
    ogrenci(yil_, 2, QVariant(), QVariant());
    ogrenci(yil_, 3, QString(), QString(), false);  // no roll-call row
    DevamDeposu d(yil_, "D3");
    d.yukle({1, 2, 3, 99, 1}, Duzenlenen::Ikisi);
    EXPECT_EQ(d.numaralar(), (QList<qint64>{1, 2, 3, 99}));
    for (qint64 no : d.numaralar()) {
        EXPECT_EQ(d.dizi(no, Dizi::Sabah)->metin(), QString(374, u' '));
        EXPECT_EQ(d.dizi(no, Dizi::Oglen)->metin(), QString(374, u' '));
    }
    EXPECT_FALSE(d.satir(3)->satirVar);
    EXPECT_FALSE(d.degisti());
    EXPECT_EQ(satirSayisi(yil_), 2);
    EXPECT_TRUE(sakli(yil_, 1, "D_Oglen").isNull());
    EXPECT_EQ(sakli(yil_, 1, "D_Sabah").asString().size(), 372);
    // Nothing changed: a save writes nothing and asks nothing.
    EXPECT_TRUE(testsupport::Bildir(d.kaydet(testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(p_.count(), 0);
    EXPECT_TRUE(sakli(yil_, 1, "D_Oglen").isNull());
}

TEST_F(DevamDeposuTest, YalnizYukluDiziVeSatirlarYazilir)
{
    QString sabah2 = b372, oglen2 = b372;
    sabah2[4] = u'R';
    oglen2[4] = u'e';
    ogrenci(yil_, 1, b372, b372);
    ogrenci(yil_, 2, sabah2, oglen2);
    ogrenci(yil_, 3, b372, b372);
    DevamDeposu d(yil_, "D3");
    d.yukle({1, 2}, Duzenlenen::Oglen);
    d.dizi(1, Dizi::Oglen)->yaz(10, "d");
    d.dizi(2, Dizi::Sabah)->yaz(11, "D");  // not the string the grid was loaded for: never written
    EXPECT_TRUE(d.degisti());
    EXPECT_EQ(d.toplam(1, false, kGunSayimi).Devamsiz, 0.5);
    // Totals come from the copies: both strings in morning-and-noon mode, the morning one alone else.
    EXPECT_EQ(d.toplam(2, false, kGunSayimi).Evci, 0.5);
    EXPECT_EQ(d.toplam(2, false, kGunSayimi).Devamsiz, 1.0);
    EXPECT_EQ(d.toplam(2, true, kGunSayimi).Evci, 0.0);
    ASSERT_TRUE(testsupport::Bildir(d.kaydet(testsupport::SorulmamaliSorucu())));
    QString bek1 = QString(374, u' ');
    bek1[9] = u'd';
    EXPECT_EQ(sakli(yil_, 1, "D_Oglen").asString(), bek1);
    EXPECT_EQ(sakli(yil_, 1, "D_Sabah").asString(), b372);  // untouched, still 372
    EXPECT_EQ(sakli(yil_, 2, "D_Sabah").asString(), sabah2);
    EXPECT_EQ(sakli(yil_, 2, "D_Oglen").asString(), oglen2);  // unchanged row not rewritten
    EXPECT_EQ(sakli(yil_, 3, "D_Oglen").asString(), b372);
    EXPECT_FALSE(d.degisti());
}

TEST_F(DevamDeposuTest, SaklanandakiBaskaSlotlarKorunur)
{
    ogrenci(yil_, 1, b372, b372);
    DevamDeposu d(yil_, "D3");
    d.yukle({1}, Duzenlenen::Sabah);
    // Another program saves slot 1 meanwhile.
    QString baska = b372;
    baska[0] = u'E';
    yil_.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=? WHERE D_Ogr_Konaklik_No=1", {baska}, db::FailOnError);
    d.dizi(1, Dizi::Sabah)->yaz(2, "d");
    ASSERT_TRUE(testsupport::Bildir(d.kaydet(testsupport::SorulmamaliSorucu())));
    const QString s = sakli(yil_, 1, "D_Sabah").asString();
    EXPECT_EQ(s.size(), 374);
    EXPECT_EQ(s.left(3), "Ed ");
    EXPECT_EQ(d.dizi(1, Dizi::Sabah)->metin(), s);  // the copy shows what was stored
}

// Copy A loads the morning strings, another copy of the program (its own
// process, its own load and save) stores, then A saves the one day it
// changed (student 1, slot 5). The day both changed is asked about ("Hayır"
// keeps the other copy's code); everything else the other copy stored stays.
TEST_F(DevamDeposuTest, BaskaKopyaninKaydiYuklemeIleKayitArasinda)
{
    struct Durum {
        const char* ad;
        qint64 bNo;     // the other copy's student and slot ('d')
        int bSira;
        int cevap;      // -1: no question expected
        QChar bir5, bir6, iki5;   // stored afterwards: student 1 slots 5 and 6, student 2 slot 5
    };
    const Durum durumlar[] = {
        {"same day, Hayır", 1, 5, sys::vbNo, u'd', u' ', u' '},
        {"same day, Evet", 1, 5, sys::vbYes, u'i', u' ', u' '},
        {"other day of the student", 1, 6, -1, u'i', u'd', u' '},
        {"other student", 2, 5, -1, u'i', u' ', u'd'},
        {"row added by the other", 3, 6, -1, u'i', u' ', u' '},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ucOgrenci();
        DevamDeposu a(yil_, "D3");
        a.yukle({1, 2, 3}, Duzenlenen::Sabah);
        const QString yol = yil_.path();
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            DevamDeposu b(db::Database::open(yol), "D3");
            b.yukle({d.bNo}, Duzenlenen::Sabah);
            b.dizi(d.bNo, Dizi::Sabah)->yaz(d.bSira, "d");
            return testsupport::Bildir(b.kaydet({}, [](const auto&) { return false; }));
        }));
        // A writes student 1 slot 5, or (row added) student 3's.
        const qint64 aNo = d.bNo == 3 ? 3 : 1;
        a.dizi(aNo, Dizi::Sabah)->yaz(5, "i");
        int soruldu = 0;
        ASSERT_TRUE(testsupport::Bildir(a.kaydet({}, [&](const QList<core::DegisenAlan>& alanlar) {
            ++soruldu;
            EXPECT_FALSE(yil_.inTransaction());
            EXPECT_EQ(alanlar.size(), 1);
            EXPECT_TRUE(alanlar.value(0).ad.startsWith("1 numaralı öğrenci, ")) << qPrintable(alanlar.value(0).ad);
            // Morning-and-noon mode: the roll-call named as the screen's
            // option names it, though the load edits only the morning.
            EXPECT_TRUE(alanlar.value(0).ad.endsWith(" Sabah yoklaması")) << qPrintable(alanlar.value(0).ad);
            EXPECT_EQ(alanlar.value(0).kayitli, "d");
            EXPECT_EQ(alanlar.value(0).ekrandaki, "i");
            return d.cevap == sys::vbYes;
        })));
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        if (aNo == 3) {
            EXPECT_EQ(satirSayisi(yil_), 3);
            const QString uc = sakli(yil_, 3, "D_Sabah").asString();
            EXPECT_EQ(uc.mid(4, 2), "id");  // A's day laid over the row the other copy made
            continue;
        }
        const QString bir = sakli(yil_, 1, "D_Sabah").asString(), iki = sakli(yil_, 2, "D_Sabah").asString();
        EXPECT_EQ(bir.at(4), d.bir5);
        EXPECT_EQ(bir.at(5), d.bir6);
        EXPECT_EQ(iki.at(4), d.iki5);
        EXPECT_EQ(a.dizi(1, Dizi::Sabah)->metin().left(372), bir.left(372));  // the copy holds what is stored
    }
}

// Morning-and-noon entry (both strings loaded and saved) while another
// copy saves the other string, or a student the clerk left: a string the
// clerk left as loaded is not his to write, so nothing is asked and the
// other copy's days stay; a row the other copy made for a student the clerk
// gave his first days takes his days over its blanks.
TEST_F(DevamDeposuTest, IkiYoklamadaDokunulmayanDiziBaskaKopyanindir)
{
    struct Durum {
        const char* ad;
        qint64 aNo;         // A's student (0: A changes none)
        DevamDeposu::Dizi aDizi;         // ... A's string, slot 5 'i'
        qint64 bNo;         // the other copy's student
        DevamDeposu::Dizi bDizi;         // ... its string, slot 6 'd'
    };
    const Durum durumlar[] = {
        {"A the morning, B the noon of the student", 1, DevamDeposu::Dizi::Sabah, 1, DevamDeposu::Dizi::Oglen},
        {"A the noon, B the morning of the student", 1, DevamDeposu::Dizi::Oglen, 1, DevamDeposu::Dizi::Sabah},
        {"A another student", 1, DevamDeposu::Dizi::Sabah, 2, DevamDeposu::Dizi::Oglen},
        {"A nothing", 0, DevamDeposu::Dizi::Sabah, 2, DevamDeposu::Dizi::Sabah},
        {"row made by both", 3, DevamDeposu::Dizi::Oglen, 3, DevamDeposu::Dizi::Sabah},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ucOgrenci();
        DevamDeposu a(yil_, "D3");
        a.yukle({1, 2, 3}, Duzenlenen::Ikisi);
        const QString yol = yil_.path();
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            DevamDeposu b(db::Database::open(yol), "D3");
            b.yukle({d.bNo}, d.bDizi == DevamDeposu::Dizi::Sabah ? Duzenlenen::Sabah : Duzenlenen::Oglen);
            b.dizi(d.bNo, d.bDizi)->yaz(6, "d");
            return testsupport::Bildir(b.kaydet(testsupport::SorulmamaliSorucu()));
        }));
        if (d.aNo)
            a.dizi(d.aNo, d.aDizi)->yaz(5, "i");
        const int once = p_.count();
        ASSERT_TRUE(testsupport::Bildir(a.kaydet(testsupport::SorulmamaliSorucu())));
        EXPECT_EQ(p_.count(), once);
        const auto gun = [&](qint64 no, DevamDeposu::Dizi dizi, int sira) {
            const QString m = sakli(yil_, no, dizi == DevamDeposu::Dizi::Sabah ? "D_Sabah" : "D_Oglen").asString();
            return sira <= m.size() ? m.at(sira - 1) : QChar(u' ');
        };
        EXPECT_EQ(gun(d.bNo, d.bDizi, 6), u'd');     // the other copy's day stays
        if (d.aNo) {
            EXPECT_EQ(gun(d.aNo, d.aDizi, 5), u'i');
        }
        for (const qint64 no : {1, 2, 3})
            for (const DevamDeposu::Dizi dizi : {DevamDeposu::Dizi::Sabah, DevamDeposu::Dizi::Oglen}) {
                if (no == d.bNo && dizi == d.bDizi)
                    continue;
                if (no == d.aNo && dizi == d.aDizi)
                    continue;
                EXPECT_EQ(gun(no, dizi, 5), u' ') << no;
                EXPECT_EQ(gun(no, dizi, 6), u' ') << no;
            }
        EXPECT_EQ(satirSayisi(yil_), 3 - (d.bNo != 3 && d.aNo != 3));
        EXPECT_FALSE(a.degisti());
    }
}

TEST_F(DevamDeposuTest, YetkiYoksaHicbirSeyYazilmaz)
{
    ogrenci(yil_, 1, b372, b372);
    DevamDeposu d(yil_, "D1");
    d.yukle({1}, Duzenlenen::Sabah);
    d.dizi(1, Dizi::Sabah)->yaz(2, "d");
    EXPECT_FALSE(testsupport::Bildir(d.kaydet(testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(p_.last().text, "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
    EXPECT_EQ(p_.last().title, "Uyarı");
    EXPECT_EQ(sakli(yil_, 1, "D_Sabah").asString(), b372);
    EXPECT_TRUE(d.degisti());  // the edits stay
    EXPECT_EQ(d.dizi(1, Dizi::Sabah)->kod(2), "d");
}

TEST_F(DevamDeposuTest, SatirYalnizKayitliOgrenciyeAcilir)
{
    ogrenci(yil_, 1, b372, b372);
    ogrenci(yil_, 2, QString(), QString(), false);  // student without a roll-call row
    DevamDeposu d(yil_, "D3");
    d.yukle({1, 2, 77}, Duzenlenen::Sabah);        // 77: no student in this file
    d.dizi(1, Dizi::Sabah)->yaz(1, "d");
    d.dizi(2, Dizi::Sabah)->yaz(1, "r");
    d.dizi(77, Dizi::Sabah)->yaz(1, "n");
    EXPECT_FALSE(testsupport::Bildir(d.kaydet(testsupport::SorulmamaliSorucu())));
    EXPECT_TRUE(p_.last().text.contains("77")) << qPrintable(p_.last().text);
    EXPECT_TRUE(p_.last().text.contains("KONAKLIK.MDB")) << qPrintable(p_.last().text);
    // All rows are checked first: nothing was written, not even row 1.
    EXPECT_EQ(sakli(yil_, 1, "D_Sabah").asString(), b372);
    EXPECT_EQ(satirSayisi(yil_), 1);
    EXPECT_TRUE(d.degisti());
    // Without the unknown number the row of student 2 is created.
    d.dizi(77, Dizi::Sabah)->yaz(1, "");
    ASSERT_TRUE(testsupport::Bildir(d.kaydet(testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(sakli(yil_, 2, "D_Sabah").asString(), "r" + QString(373, u' '));
    EXPECT_EQ(sakli(yil_, 2, "D_Oglen").asString(), QString(374, u' '));
    EXPECT_EQ(satirSayisi(yil_), 2);
}

// A class loaded with students who have no row yet (their rows are made by
// the save): one who leaves the file meanwhile is passed over and named, the
// others' rows are made; he is not taken for a number that never was one.
TEST_F(DevamDeposuTest, SatirsizYuklenipGidenOgrenciDigerleriniDurdurmaz)
{
    for (qint64 no = 1; no <= 3; ++no)
        ogrenci(yil_, no, QString(), QString(), false);
    DevamDeposu d(yil_, "D3");
    d.yukle({1, 2, 3}, Duzenlenen::Sabah);
    const QString yol = yil_.path();
    ASSERT_TRUE(testsupport::BaskaKopya([&] {
        db::Database b = db::Database::open(yol);
        b.execute("DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=2", {}, db::FailOnError);
        return true;
    }));
    for (qint64 no = 1; no <= 3; ++no)
        d.dizi(no, Dizi::Sabah)->yaz(1, "d");
    const int once = p_.count();
    EXPECT_TRUE(testsupport::Bildir(d.kaydet(testsupport::SorulmamaliSorucu())));
    ASSERT_EQ(p_.count(), once + 1);
    EXPECT_TRUE(p_.last().text.startsWith("2 numaralı öğrenci")) << qPrintable(p_.last().text);
    EXPECT_EQ(satirSayisi(yil_), 2);
    EXPECT_EQ(sakli(yil_, 1, "D_Sabah").asString().left(1), "d");
    EXPECT_EQ(sakli(yil_, 3, "D_Sabah").asString().left(1), "d");
    EXPECT_EQ(d.gidenler(), QList<qint64>{2});
}

TEST_F(DevamDeposuTest, BasarisizKayitSatiriAdlandirirVeDegisiklikleriTutar)
{
    ogrenci(yil_, 1, b372, b372);
    ogrenci(yil_, 2, b372, b372);
    {
        // A fault the layer cannot be asked for: a trigger made beside it.
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(yil_.path()).constData(), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h, "CREATE TRIGGER ret BEFORE UPDATE ON OgrenciDevamsizlik WHEN NEW.D_Ogr_Konaklik_No=2 "
                                  "BEGIN SELECT RAISE(ABORT, 'ariza'); END", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
    }
    DevamDeposu d(yil_, "D3");
    d.yukle({1, 2}, Duzenlenen::Sabah);
    d.dizi(1, Dizi::Sabah)->yaz(1, "d");
    d.dizi(2, Dizi::Sabah)->yaz(1, "d");
    EXPECT_FALSE(testsupport::Bildir(d.kaydet(testsupport::SorulmamaliSorucu())));
    EXPECT_TRUE(p_.last().text.startsWith("2 numaralı")) << qPrintable(p_.last().text);
    EXPECT_FALSE(p_.last().text.contains("ariza"));
    EXPECT_EQ(sakli(yil_, 1, "D_Sabah").asString(), b372);  // one transaction: row 1 rolled back
    EXPECT_TRUE(d.degisti());
}

TEST_F(DevamDeposuTest, ArsivModuArsivDosyasinaYazar)
{
    ogrenci(yil_, 5, b372, b372);
    ogrenci(arsiv_, 5, b372, b372);
    arsivModu(true);
    DevamDeposu d(DevamDeposu::ArsivModuDosyasi(), "D3");
    EXPECT_EQ(d.dosyaAdi(), "ARSIV.MDB");
    d.yukle({5}, Duzenlenen::Sabah);
    d.dizi(5, Dizi::Sabah)->yaz(3, "E");
    ASSERT_TRUE(testsupport::Bildir(d.kaydet(testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(sakli(arsiv_, 5, "D_Sabah").asString().mid(2, 1), "E");
    EXPECT_EQ(sakli(yil_, 5, "D_Sabah").asString(), b372);
    EXPECT_EQ(DevamDeposu::KonaklikDosyasi().path(), yil_.path());
    arsivModu(false);
    EXPECT_EQ(DevamDeposu::ArsivModuDosyasi().path(), yil_.path());
}

// The file is busy (another copy writes): the refusal says so and names no
// student, least of all one numbered 0; the edits stay.
TEST_F(DevamDeposuTest, MesgulDosyaOgrenciAdlandirmazDegisiklikleriTutar)
{
    ogrenci(yil_, 1, b372, b372);
    DevamDeposu d(yil_, "D3");
    d.yukle({1}, Duzenlenen::Sabah);
    d.dizi(1, Dizi::Sabah)->yaz(1, "d");
    const QByteArray yol = QFile::encodeName(yil_.path());
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    const pid_t baska = ::fork();   // another copy, in the middle of its own save
    ASSERT_GE(baska, 0);
    if (baska == 0) {
        sqlite3* h = nullptr;
        const bool tuttu = sqlite3_open(yol.constData(), &h) == SQLITE_OK
            && sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        [[maybe_unused]] ssize_t w = ::write(p[1], tuttu ? "y" : "n", 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(p[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_FALSE(testsupport::Bildir(d.kaydet(testsupport::SorulmamaliSorucu())));
    ::kill(baska, SIGKILL);
    ::waitpid(baska, nullptr, 0);
    ::close(p[0]);
    ::close(p[1]);
    ASSERT_GT(p_.count(), 0);
    EXPECT_FALSE(p_.last().text.contains("numaralı")) << qPrintable(p_.last().text);
    EXPECT_TRUE(p_.last().text.contains("başka bir yerden kullanıldığı için kayıt yapılamadı"))
        << qPrintable(p_.last().text);
    EXPECT_TRUE(d.degisti());
    EXPECT_EQ(sakli(yil_, 1, "D_Sabah").asString(), b372);
}

// Another copy removed the row of a student whose days the clerk changed,
// or the student himself (deleted, or moved to the archive): his row is
// not made again behind its back, and he holds up nobody. The other
// student's days are saved; the box names the gone one (by the plan's
// sentence for a row gone, by the store's for a student gone from the
// file), and he leaves the store, so that saving again asks nothing of him.
TEST_F(DevamDeposuTest, BaskaKopyaninSildigiSatirGeriEklenmez)
{
    struct Durum {
        const char* ad;
        const char* arkadan;    // the other copy's statements; "" moves student 1 to the archive
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {"roll-call row deleted", "DELETE FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=1", "silinmiş; geri eklenmedi"},
        {"student deleted", "DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=1; "
                            "DELETE FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=1",
         "KONAKLIK.MDB dosyasında kayıtlı değil"},
        {"student archived", "", "KONAKLIK.MDB dosyasında kayıtlı değil"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM OgrenciDevamsizlik", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
        arsiv_.execute("DELETE FROM OgrenciDevamsizlik", {}, db::FailOnError);
        arsiv_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
        arsiv_.execute("DELETE FROM OgrenciKonaklik", {}, db::FailOnError);
        ogrenci(yil_, 1, b372, b372);
        ogrenci(yil_, 2, b372, b372);
        DevamDeposu a(yil_, "D3");
        a.yukle({1, 2}, Duzenlenen::Sabah);
        const QString yol = yil_.path();
        const QString arkadan = QString::fromUtf8(d.arkadan);
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            if (arkadan.isEmpty())
                return students::OgrenciArsivTasi(1, 1, QStringLiteral("01.10.2026"), QStringLiteral("Nakil")).tasindi;
            db::Database b = db::Database::open(yol);
            for (const QString& sql : arkadan.split(QStringLiteral("; ")))
                b.execute(sql, {}, db::FailOnError);
            return true;
        }));
        a.dizi(1, Dizi::Sabah)->yaz(5, "i");
        a.dizi(2, Dizi::Sabah)->yaz(5, "d");
        const int once = p_.count();
        const core::KayitBildirimi bildirim = a.kaydet(testsupport::SorulmamaliSorucu());
        EXPECT_EQ(p_.count(), once);    // the store shows no box: a screen does, with what it answers
        EXPECT_EQ(bildirim.stil, sys::vbOKOnly | sys::vbExclamation);
        EXPECT_TRUE(testsupport::Bildir(bildirim));
        ASSERT_EQ(p_.count(), once + 1);
        EXPECT_TRUE(p_.last().text.startsWith("1 numaralı öğrenci")) << qPrintable(p_.last().text);
        EXPECT_TRUE(p_.last().text.contains(QString::fromUtf8(d.mesaj))) << qPrintable(p_.last().text);
        EXPECT_TRUE(p_.last().text.endsWith("Diğer değişiklikler kaydedildi.")) << qPrintable(p_.last().text);
        EXPECT_EQ(satirSayisi(yil_), 1);                                   // not added back
        EXPECT_EQ(sakli(yil_, 2, "D_Sabah").asString().mid(4, 1), "d");    // the other saved
        EXPECT_EQ(a.gidenler(), QList<qint64>{1});
        EXPECT_EQ(a.numaralar(), QList<qint64>{2});
        EXPECT_FALSE(a.yuklu(1));
        EXPECT_FALSE(a.degisti());
        // Saving again has nothing left to write or to tell.
        EXPECT_TRUE(testsupport::Bildir(a.kaydet(testsupport::SorulmamaliSorucu())));
        EXPECT_EQ(p_.count(), once + 1);
        EXPECT_EQ(satirSayisi(yil_), 1);
    }
}

namespace {

// Another copy deletes student 1 and registers another student under his
// number, whose registration makes the new student's (blank) roll-call row.
bool BaskaOgrenciKaydeder(const QString& yol)
{
    return testsupport::BaskaKopya([&] {
        db::Database b = db::Database::open(yol);
        db::Transaction tx(b);
        b.execute("DELETE FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=1", {}, db::FailOnError);
        b.execute("DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=1", {}, db::FailOnError);
        b.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (1, 'Yeni', 'Öğrenci')", {},
                  db::FailOnError);
        students::DevamsizlikSatiriEkle(b, 1);
        tx.commit();
        return true;
    });
}

}  // namespace

// The class was listed; then another copy deleted student 1 and registered
// another student under his number. The clerk's days for the first are not
// the second's: he is named as gone and leaves the store, the new student's
// row stays as his registration made it, the other students are saved.
// Whether the first had a row at the listing or not (his would have been
// made by the save).
TEST_F(DevamDeposuTest, SilinipNumarasinaBaskasiKaydedilenOgrenciyeYazilmaz)
{
    struct Durum {
        const char* ad;
        bool satirVardi;
        Duzenlenen duzenlenen;
    };
    const Durum durumlar[] = {
        {"with a row, morning", true, Duzenlenen::Sabah},
        {"with a row, both roll-calls", true, Duzenlenen::Ikisi},
        {"without a row, morning", false, Duzenlenen::Sabah},
        {"without a row, noon", false, Duzenlenen::Oglen},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM OgrenciDevamsizlik", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
        ogrenci(yil_, 1, b372, b372, d.satirVardi);
        ogrenci(yil_, 2, b372, b372);
        DevamDeposu a(yil_, "D3");
        a.yukle({1, 2}, d.duzenlenen);
        ASSERT_TRUE(BaskaOgrenciKaydeder(yil_.path()));
        const DevamDeposu::Dizi hangi = d.duzenlenen == Duzenlenen::Oglen ? DevamDeposu::Dizi::Oglen : DevamDeposu::Dizi::Sabah;
        a.dizi(1, hangi)->yaz(5, "i");
        a.dizi(2, hangi)->yaz(5, "d");
        const int once = p_.count();
        EXPECT_TRUE(testsupport::Bildir(a.kaydet(testsupport::SorulmamaliSorucu())));
        ASSERT_EQ(p_.count(), once + 1);
        EXPECT_TRUE(p_.last().text.startsWith("1 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden silinmiş"))
            << qPrintable(p_.last().text);
        EXPECT_TRUE(p_.last().text.endsWith("Diğer değişiklikler kaydedildi.")) << qPrintable(p_.last().text);
        const char* kolon = hangi == DevamDeposu::Dizi::Oglen ? "D_Oglen" : "D_Sabah";
        EXPECT_EQ(sakli(yil_, 1, "D_Sabah").asString(), b372);     // the new student's row as registered
        EXPECT_EQ(sakli(yil_, 1, "D_Oglen").asString(), b372);
        EXPECT_EQ(sakli(yil_, 2, kolon).asString().mid(4, 1), "d");
        EXPECT_EQ(a.gidenler(), QList<qint64>{1});
        EXPECT_EQ(a.numaralar(), QList<qint64>{2});
        EXPECT_FALSE(a.degisti());
        // Listed again, the new student is the one shown and saved.
        a.tazele({1});
        a.dizi(1, hangi)->yaz(7, "r");
        EXPECT_TRUE(testsupport::Bildir(a.kaydet(testsupport::SorulmamaliSorucu())));
        EXPECT_EQ(sakli(yil_, 1, kolon).asString().mid(6, 1), "r");
    }
}

// The same while the clerk is asked about another student's day: the
// student without a row is still the one loaded when the save compares, and
// is deleted and his number given to another during the question. The row
// is made only while he is the student loaded, checked inside the write:
// nothing is written, he is named, and the clerk's days stay on screen.
TEST_F(DevamDeposuTest, SoruSirasindaNumarasinaBaskasiKaydedilenOgrenciyeYazilmaz)
{
    yil_.execute("DELETE FROM OgrenciDevamsizlik", {}, db::FailOnError);
    yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
    ogrenci(yil_, 1, b372, b372, false);
    ogrenci(yil_, 2, b372, b372);
    DevamDeposu a(yil_, "D3");
    a.yukle({1, 2}, Duzenlenen::Sabah);
    const QString yol = yil_.path();
    // Another copy's day for student 2, where the clerk writes another.
    ASSERT_TRUE(testsupport::BaskaKopya([&] {
        db::Database b = db::Database::open(yol);
        b.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=? WHERE D_Ogr_Konaklik_No=2", {"    r" + QString(367, u' ')},
                  db::FailOnError);
        return true;
    }));
    a.dizi(1, Dizi::Sabah)->yaz(5, "i");
    a.dizi(2, Dizi::Sabah)->yaz(5, "d");
    int soruldu = 0;
    const core::KayitBildirimi b = a.kaydet([&](const QList<core::DegisenAlan>&) {
        if (++soruldu == 1) {
            EXPECT_TRUE(BaskaOgrenciKaydeder(yol));
        }
        return true;
    });
    EXPECT_GE(soruldu, 1);
    const int once = p_.count();
    EXPECT_FALSE(testsupport::Bildir(b));
    ASSERT_EQ(p_.count(), once + 1);
    EXPECT_TRUE(p_.last().text.startsWith("1 numaralı öğrenci, siz çalışırken başka bir yerden silinmiş"))
        << qPrintable(p_.last().text);
    EXPECT_EQ(sakli(yil_, 1, "D_Sabah").asString(), b372);
    EXPECT_EQ(sakli(yil_, 2, "D_Sabah").asString().mid(4, 1), "r");
    EXPECT_TRUE(a.degisti());
}

// Several students without a row, each checked inside the write to be still
// the one loaded: whichever of them another copy changed during the question
// (deleted and another registered under his number, with or without a row
// of his own, or two students' numbers traded) stops the save, nothing is
// written for anyone, and the one found changed is named.
TEST_F(DevamDeposuTest, SoruSirasindaSatirsizlardanDegiseniAdlandirilirHicbiriYazilmaz)
{
    const auto yeniKayit = [](qint64 no, bool satirli) {
        return [no, satirli](db::Database& b) {
            b.execute("DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no}, db::FailOnError);
            b.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (?, 'Yeni', 'Öğrenci')",
                      {no}, db::FailOnError);
            if (satirli)
                students::DevamsizlikSatiriEkle(b, no);
        };
    };
    struct Durum {
        const char* ad;
        std::function<void(db::Database&)> baska;
        qint64 adlandirilan;
    };
    const Durum durumlar[] = {
        {"the first re-registered, with a row", yeniKayit(1, true), 1},
        {"the middle one re-registered, without a row", yeniKayit(3, false), 3},
        {"the last re-registered, with a row", yeniKayit(4, true), 4},
        {"two numbers traded",
         [](db::Database& b) {
             b.execute("UPDATE OgrenciGenel SET Ogr_Konaklik_No=-3 WHERE Ogr_Konaklik_No=3", {}, db::FailOnError);
             b.execute("UPDATE OgrenciGenel SET Ogr_Konaklik_No=3 WHERE Ogr_Konaklik_No=4", {}, db::FailOnError);
             b.execute("UPDATE OgrenciGenel SET Ogr_Konaklik_No=4 WHERE Ogr_Konaklik_No=-3", {}, db::FailOnError);
         },
         3},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM OgrenciDevamsizlik", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
        ogrenci(yil_, 1, b372, b372, false);
        ogrenci(yil_, 2, b372, b372);
        ogrenci(yil_, 3, b372, b372, false);
        ogrenci(yil_, 4, b372, b372, false);
        DevamDeposu a(yil_, "D3");
        a.yukle({1, 2, 3, 4}, Duzenlenen::Sabah);
        const QString yol = yil_.path();
        // Another copy's day for student 2, where the clerk writes another.
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            db::Database b = db::Database::open(yol);
            b.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=? WHERE D_Ogr_Konaklik_No=2",
                      {"    r" + QString(367, u' ')}, db::FailOnError);
            return true;
        }));
        for (const qint64 no : {1, 2, 3, 4})
            a.dizi(no, Dizi::Sabah)->yaz(5, "d");
        int soruldu = 0;
        const core::KayitBildirimi b = a.kaydet([&](const QList<core::DegisenAlan>&) {
            if (++soruldu == 1) {
                EXPECT_TRUE(testsupport::BaskaKopya([&] {
                    db::Database k = db::Database::open(yol);
                    db::Transaction tx(k);
                    d.baska(k);
                    tx.commit();
                    return true;
                }));
            }
            return true;
        });
        EXPECT_GE(soruldu, 1);   // a row made meanwhile sends the save back to compare, and to ask again
        const int once = p_.count();
        EXPECT_FALSE(testsupport::Bildir(b));
        ASSERT_EQ(p_.count(), once + 1);
        EXPECT_TRUE(p_.last().text.startsWith(QStringLiteral("%1 numaralı öğrenci, siz çalışırken başka bir yerden "
                                                             "silinmiş ya da numarası değiştirilmiş")
                                                  .arg(d.adlandirilan)))
            << qPrintable(p_.last().text);
        // Nothing of the clerk's anywhere: the rows the new students' registrations made stay blank.
        for (const qint64 no : {1, 3, 4})
            EXPECT_NE(sakli(yil_, no, "D_Sabah").asString().mid(4, 1), "d") << no;
        EXPECT_EQ(sakli(yil_, 2, "D_Sabah").asString().mid(4, 1), "r");
        EXPECT_TRUE(a.degisti());
    }
}
