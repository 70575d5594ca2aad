#include "students/UstYilaAktarma.h"
#include "tests/students/PanelFixture.h"

#include "core/SemaOlusturucu.h"
#include "core/VeriDosyalari.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/platform/sys/SysTestHelpers.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/EskiYilSemasi.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

using namespace students;

namespace studenttest {

namespace {
using testsupport::kYil;
const QString kSonraki = QStringLiteral("2027-2028");
}  // namespace

class UstYilaAktarmaTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        okul(yil_, 1, "Atatürk Lisesi");
        oda(yil_, "A", "1", "101");
        oda(yil_, "A", "1", "102");
        ogrenci(yil_, 7, 1007, "Ali", "Yılmaz", 3);
        fotograf(7, false, kYil);
        saat_.reset(new sys::FakeClock(QDateTime(QDate(2027, 6, 20), QTime(14, 5, 9))));
        saatKullan_.reset(new sys::ScopedClock(sys::setClock, *saat_));
        kullan_.reset(new sys::ScopedPrompter(sys::setPrompter, p_));
    }
    void TearDown() override
    {
        sonraki_.close();
        kullan_.reset();
        saatKullan_.reset();
        PanelFixture::TearDown();
    }
    static KomutBaglami baglam(qint64 no = 7)
    {
        KomutBaglami b;
        b.yukluNo = no;
        b.kutuMetni = QString::number(no);
        return b;
    }
    QString sonrakiYolu() const { return core::YilDbYolu(QString(), kSonraki); }
    db::Database& sonraki()
    {
        if (!sonraki_.isOpen()) sonraki_ = db::Database::open(sonrakiYolu());
        return sonraki_;
    }
    QStringList zimmetler(db::Database& v)
    {
        QStringList l;
        for (db::Recordset rs = v.query("SELECT Z_Malzeme_Adi FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No=7 ORDER BY "
                                        "Z_Malzeme_Adi");
             !rs.eof(); rs.moveNext())
            l << rs.fields(0).asString();
        return l;
    }

    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::FakeClock> saat_;
    std::unique_ptr<sys::ScopedClock> saatKullan_;
    std::unique_ptr<sys::ScopedPrompter> kullan_;
    db::Database sonraki_;
};

TEST_F(UstYilaAktarmaTest, SonrakiYil)
{
    EXPECT_EQ(SonrakiOgretimYili("2009-2010"), "2010-2011");
    EXPECT_EQ(SonrakiOgretimYili(" 2026-2027 "), "2027-2028");
    EXPECT_EQ(SonrakiOgretimYili("2026"), "");
    EXPECT_EQ(SonrakiOgretimYili("abcd-efgh"), "");
}

// The first transfer into a year without folder: made from the template,
// both questions, rooms and schools copied after a copy of the file is
// kept; the rows and every item copied, the photo copied and still in
// place. A second transfer asks nothing and replaces the items.
TEST_F(UstYilaAktarmaTest, IlkVeIkinciAktarma)
{
    ASSERT_FALSE(core::YilKlasoruVarmi(kSonraki));
    p_.answerMessage(sys::vbOK);
    p_.answerMessage(sys::vbOK);
    UstYilSonucu s = UstYilaAktar(baglam(), "7", kSonraki);
    ASSERT_EQ(s.durum, UstYilDurumu::Aktarildi) << s.mesaj.toStdString();
    ASSERT_EQ(p_.count(), 2);
    EXPECT_EQ(p_.records()[0].text, OdaAktarmaSorusu());
    EXPECT_EQ(p_.records()[0].buttons, sys::vbOKCancel);
    EXPECT_EQ(p_.records()[1].text, OkulAktarmaSorusu());
    EXPECT_TRUE(s.yedek.endsWith("/2027-2028/UstYilAktarma/D_20270620_140509/KONAKLIK.MDB")) << s.yedek.toStdString();
    EXPECT_TRUE(QFileInfo(s.yedek).isFile());
    EXPECT_EQ(QFileInfo(s.yedek).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    EXPECT_EQ(sayi(sonraki(), "SELECT Count(*) FROM Oda"), 2);
    EXPECT_EQ(sayi(sonraki(), "SELECT Count(*) FROM Okul"), 1);
    EXPECT_EQ(satirlar(sonraki(), 7), (std::vector<qint64>{1, 1, 0, 0, 0, 3}));
    EXPECT_EQ(alan(sonraki(), "SELECT Ogr_Adi & ' ' & Ogr_Soyadi & ' ' & Ogr_Numarasi FROM OgrenciGenel"),
              "Ali Yılmaz 1007");
    EXPECT_EQ(satirlar(yil_, 7), (std::vector<qint64>{1, 1, 1, 1, 2, 3}));
    EXPECT_EQ(fotograflar(false, kSonraki), QStringList({"00000007.JPG"}));
    EXPECT_EQ(fotograflar(false, kYil), QStringList({"00000007.JPG"}));

    yil_.execute("DELETE FROM OgrenciZimmet WHERE Z_Malzeme_Adi='Malzeme 1'");
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Sinif='10B'");
    const int once = p_.count();
    s = UstYilaAktar(baglam(), "7", kSonraki);
    ASSERT_EQ(s.durum, UstYilDurumu::Aktarildi) << s.mesaj.toStdString();
    EXPECT_EQ(p_.count(), once);
    EXPECT_TRUE(s.yedek.isEmpty());
    EXPECT_EQ(zimmetler(sonraki()), QStringList({"Malzeme 2", "Malzeme 3"}));
    EXPECT_EQ(alan(sonraki(), "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=7"), "10B");
}

// A second promotion writes only what differs: the next year's rows keep
// their place (updated, never deleted and made again), and a value another
// program (a separate process) stored in a column of the next year that this
// year's file does not have survives.
TEST_F(UstYilaAktarmaTest, IkinciAktarmaYalnizDegiseniYazar)
{
    p_.answerMessage(sys::vbOK);
    p_.answerMessage(sys::vbOK);
    ASSERT_EQ(UstYilaAktar(baglam(), "7", kSonraki).durum, UstYilDurumu::Aktarildi);
    // Another program: a column only the next year has, filled; an item of its own.
    sonraki_.close();
    ASSERT_TRUE(testsupport::BaskaKopyaYazar(
        sonrakiYolu(), "ALTER TABLE OgrenciGenel ADD COLUMN Ogr_Ekstra TEXT(20); "
                       "UPDATE OgrenciGenel SET Ogr_Ekstra='kalır' WHERE Ogr_Konaklik_No=7; "
                       "UPDATE OgrenciKonaklik SET A_Ogr_Saglik_Aciklama='alerji' WHERE A_Ogr_Konaklik_No=7"));
    const auto satirNo = [&](const char* sql) { return sayi(sonraki(), QString::fromUtf8(sql)); };
    const qint64 genelSatiri = satirNo("SELECT rowid FROM OgrenciGenel WHERE Ogr_Konaklik_No=7");
    const qint64 zimmetSatiri = satirNo("SELECT rowid FROM OgrenciZimmet WHERE Z_Malzeme_Adi='Malzeme 2'");
    sonraki_.close();

    yil_.execute("UPDATE OgrenciGenel SET Ogr_Sinif='10B' WHERE Ogr_Konaklik_No=7", {}, db::FailOnError);
    yil_.execute("DELETE FROM OgrenciZimmet WHERE Z_Malzeme_Adi='Malzeme 1'", {}, db::FailOnError);
    yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Saglik_Aciklama='alerji' WHERE A_Ogr_Konaklik_No=7", {},
                 db::FailOnError);
    int soru = 0;
    EXPECT_EQ(OgrenciAktar(7, kSonraki, nullptr, [&](const QList<core::DegisenAlan>&) { return ++soru, false; }), "");
    EXPECT_EQ(soru, 0);
    EXPECT_EQ(alan(sonraki(), "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=7"), "10B");
    EXPECT_EQ(alan(sonraki(), "SELECT Ogr_Ekstra FROM OgrenciGenel WHERE Ogr_Konaklik_No=7"), "kalır");
    EXPECT_EQ(satirNo("SELECT rowid FROM OgrenciGenel WHERE Ogr_Konaklik_No=7"), genelSatiri);
    EXPECT_EQ(satirNo("SELECT rowid FROM OgrenciZimmet WHERE Z_Malzeme_Adi='Malzeme 2'"), zimmetSatiri);
    EXPECT_EQ(zimmetler(sonraki()), QStringList({"Malzeme 2", "Malzeme 3"}));
    EXPECT_EQ(satirlar(sonraki(), 7), (std::vector<qint64>{1, 1, 0, 0, 0, 2}));
}

// A next year of the older layout is brought up to date before the copy;
// its rooms, without the student's, are kept in the copy made before they
// are replaced.
TEST_F(UstYilaAktarmaTest, EskiDosyaGuncellenirOdalarYedeklenir)
{
    QDir().mkpath(core::KurumVeriKlasoru() + "/" + kSonraki);
    {
        db::Database v = core::sema::VeritabaniOlustur(core::KurumVeriKlasoru() + "/" + kSonraki + "/KONAKLIK.MDB",
                                                       testsupport::EskiYilSemasi());
        v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi) VALUES "
                  "('Z','9','999','Y',4)",
                  {}, db::FailOnError);
        v.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (3, 'Eski Okul')", {}, db::FailOnError);
    }
    db::Engine::closeAll();
    p_.answerMessage(sys::vbOK);
    const UstYilSonucu s = UstYilaAktar(baglam(), "7", kSonraki);
    ASSERT_EQ(s.durum, UstYilDurumu::Aktarildi) << s.mesaj.toStdString();
    EXPECT_EQ(p_.records().last().text, OdaAktarmaSorusu());
    EXPECT_EQ(satirlar(sonraki(), 7), (std::vector<qint64>{1, 1, 0, 0, 0, 3}));
    EXPECT_EQ(alan(sonraki(), "SELECT Okul_Adi FROM Okul"), "Eski Okul");
    EXPECT_EQ(sayi(sonraki(), "SELECT Count(*) FROM Oda WHERE ODA_Bina_No='Z'"), 0);
    db::Database yedek = db::Database::open(s.yedek);
    EXPECT_EQ(sayi(yedek, "SELECT Count(*) FROM Oda WHERE ODA_Bina_No='Z'"), 1);
    EXPECT_EQ(sayi(yedek, "SELECT Count(*) FROM OgrenciGenel"), 0);
}

// What stops a transfer, and that none of them writes the student.
TEST_F(UstYilaAktarmaTest, AktarilmayanDurumlar)
{
    KomutBaglami baskaKutu = baglam();
    baskaKutu.kutuMetni = QStringLiteral("8");
    struct Durum {
        const char* ad;
        KomutBaglami b;
        QString kutu0, kutu8;
        std::vector<int> cevaplar;
        UstYilDurumu durum;
        QString mesajda;
        bool arsiv = false;
    };
    const std::vector<Durum> durumlar = {
        {"boş kutu", baglam(), "  ", kSonraki, {}, UstYilDurumu::Bekliyor, ""},
        {"başka yıl", baglam(), "7", "2028-2029", {}, UstYilDurumu::Reddedildi, "(2027-2028) aktarılabilir"},
        {"gösterilmeyen öğrenci", baskaKutu, "7", kSonraki, {}, UstYilDurumu::Reddedildi, GecerliOgrenciYokMesaji()},
        {"panelde başka numara", baglam(), "8", kSonraki, {}, UstYilDurumu::Reddedildi, GecerliOgrenciYokMesaji()},
        {"arşiv modu", baglam(), "7", kSonraki, {}, UstYilDurumu::Reddedildi, "Arşivdeki öğrenciler", true},
        {"oda sorusuna İptal", baglam(), "7", kSonraki, {sys::vbCancel}, UstYilDurumu::Bekliyor, OdaAktarmaSorusu()},
        {"okul sorusuna İptal", baglam(), "7", kSonraki, {sys::vbOK, sys::vbCancel}, UstYilDurumu::Bekliyor,
         OkulAktarmaSorusu()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        arsivModu(d.arsiv);
        for (int c : d.cevaplar) p_.answerMessage(c);
        const int once = p_.count();
        const UstYilSonucu s = UstYilaAktar(d.b, d.kutu0, d.kutu8);
        EXPECT_EQ(s.durum, d.durum);
        EXPECT_EQ(s.paneliKapat(), d.durum != UstYilDurumu::Bekliyor);
        if (d.mesajda.isEmpty()) {
            EXPECT_EQ(p_.count(), once);
        } else {
            EXPECT_TRUE(p_.last().text.contains(d.mesajda)) << p_.last().text.toStdString();
        }
        if (QFileInfo::exists(sonrakiYolu())) {
            EXPECT_EQ(satirlar(sonraki(), 7), (std::vector<qint64>{0, 0, 0, 0, 0, 0}));
        }
        EXPECT_EQ(fotograflar(false, kSonraki), QStringList());
    }
    arsivModu(false);
    EXPECT_EQ(p_.pending(), 0);

    // The number given to another student next year is not overwritten.
    ogrenci(sonraki(), 7, 2222, "Başka", "Öğrenci", 1);
    p_.answerMessage(sys::vbOK);
    const UstYilSonucu s = UstYilaAktar(baglam(), "7", kSonraki);
    EXPECT_EQ(s.durum, UstYilDurumu::Hata);
    EXPECT_TRUE(s.mesaj.contains("başka bir öğrencide (Başka Öğrenci)")) << s.mesaj.toStdString();
    EXPECT_EQ(satirlar(sonraki(), 7), (std::vector<qint64>{1, 1, 1, 1, 2, 1}));
    EXPECT_EQ(alan(sonraki(), "SELECT Ogr_Adi & ' ' & Ogr_Soyadi & ' ' & Ogr_Numarasi FROM OgrenciGenel"),
              "Başka Öğrenci 2222");
    EXPECT_EQ(fotograflar(false, kSonraki), QStringList());
}

// An "UstYilAktarma" beside the next year's file that is a link to a
// folder elsewhere: the copy of the file is not made there (nor anything
// else), the link is named and left as it is, and the next year's file is
// not changed, as the photo delete refuses a link.
TEST_F(UstYilaAktarmaTest, BaglantiOlanAktarmaKlasoruReddedilir)
{
    QDir().mkpath(core::KurumVeriKlasoru() + "/" + kSonraki);
    {
        db::Database v = core::sema::VeritabaniOlustur(core::KurumVeriKlasoru() + "/" + kSonraki + "/KONAKLIK.MDB",
                                                       testsupport::EskiYilSemasi());
        v.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (3, 'Eski Okul')", {}, db::FailOnError);
    }
    db::Engine::closeAll();
    QTemporaryDir disari;
    const QString bag = core::KurumVeriKlasoru() + "/" + kSonraki + "/UstYilAktarma";
    ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(bag).constData()), 0);
    p_.answerMessage(sys::vbOK);
    const UstYilSonucu s = UstYilaAktar(baglam(), "7", kSonraki);
    EXPECT_EQ(s.durum, UstYilDurumu::Hata) << s.mesaj.toStdString();
    EXPECT_TRUE(s.mesaj.contains(QDir::toNativeSeparators(bag))) << s.mesaj.toStdString();
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("bağlantı"))) << s.mesaj.toStdString();
    EXPECT_TRUE(s.yedek.isEmpty());
    EXPECT_TRUE(QDir(disari.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QFileInfo(bag).isSymLink());
    EXPECT_EQ(sayi(sonraki(), "SELECT Count(*) FROM Oda"), 0);
    EXPECT_EQ(sayi(sonraki(), "SELECT Count(*) FROM OgrenciGenel"), 0);
}

// While another hand swaps a folder on the copy's way for a link to a
// folder elsewhere, again and again ("UstYilAktarma" itself, and the copy's
// own dated folder), the copies of the next year's file are made: each is
// made whole in the year's own folder or refused, naming the folder as a
// link; nothing is written where a link points.
TEST_F(UstYilaAktarmaTest, KopyaYolundakiKlasorBaglantiyaDonerkenDisariYazilmaz)
{
    const QString yilKlasoru = core::KurumVeriKlasoru() + "/" + kSonraki;
    QDir().mkpath(yilKlasoru);
    {
        db::Database v = core::sema::VeritabaniOlustur(yilKlasoru + "/KONAKLIK.MDB", testsupport::EskiYilSemasi());
        v.execute("INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (3, 'Eski Okul')", {}, db::FailOnError);
    }
    db::Engine::closeAll();
    const QString ust = yilKlasoru + "/UstYilAktarma";
    const QString tarihli = ust + "/D_20270620_140509";
    ASSERT_TRUE(QDir().mkpath(tarihli));
    // Outside, the dated folder stands too: a copy written through the link
    // would land there.
    QTemporaryDir disari;
    ASSERT_TRUE(QDir(disari.path()).mkpath("D_20270620_140509"));
    const auto disaridakiler = [&] {
        QStringList l;
        for (QDirIterator i(disari.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
             i.hasNext();)
            l << i.next().mid(disari.path().size());
        return l;
    };
    const QStringList once = disaridakiler();
    const struct {
        const char* ne;
        QString klasor;
        QString gosterilen;
    } durumlar[] = {
        {"UstYilAktarma", ust, disari.path()},
        {"D_20270620_140509", tarihli, disari.path() + "/D_20270620_140509"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        const QString bag = QFileInfo(d.klasor).path() + "/bag";
        ASSERT_EQ(::symlink(QFile::encodeName(d.gosterilen).constData(), QFile::encodeName(bag).constData()), 0);
        QStringList yapilan;
        int reddedilen = 0;
        {
            systest::Swapper degistiren(d.klasor, bag);
            const auto son = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
            for (int i = 0; i < 60 && std::chrono::steady_clock::now() < son; ++i) {
                try {
                    yapilan << YilDosyasiYedekle(sonrakiYolu());
                } catch (const db::Error& e) {
                    ++reddedilen;
                    EXPECT_EQ(e.number(), db::err::InvalidPath) << e.description().toStdString();
                    EXPECT_TRUE(e.description().contains(QStringLiteral("bağlantı"))) << e.description().toStdString();
                }
            }
        }
        // The program's folder back under its name, the link beside it.
        if (QFileInfo(d.klasor).isSymLink()) {
            ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(d.klasor).constData(), AT_FDCWD,
                                  QFile::encodeName(bag).constData(), RENAME_EXCHANGE),
                      0);
        }
        ASSERT_TRUE(QFileInfo(bag).isSymLink());
        ::unlink(QFile::encodeName(bag).constData());
        EXPECT_EQ(disaridakiler().join(u' ').toStdString(), once.join(u' ').toStdString());
        for (const QString& y : std::as_const(yapilan)) {
            SCOPED_TRACE(y.toStdString());
            EXPECT_TRUE(y.startsWith(tarihli + "/KONAKLIK"));
            db::Database kopya = db::Database::open(y);
            EXPECT_EQ(kopya.scalar("SELECT Okul_Adi FROM Okul").asString(), "Eski Okul");
            kopya.close();
            db::Engine::closeFile(y);
        }
        RecordProperty(std::string("kopya_") + d.ne, int(yapilan.size()));
        RecordProperty(std::string("red_") + d.ne, reddedilen);
    }
}

}  // namespace studenttest
