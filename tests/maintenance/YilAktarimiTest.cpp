#include "maintenance/YilAktarimi.h"
#include "tests/students/PanelFixture.h"

#include "core/KullanimKilidi.h"
#include "core/VeriDosyalari.h"
#include "platform/db/DbError.h"
#include "platform/sys/TopluYerlestirme.h"
#include "tests/platform/sys/SysTestHelpers.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/stat.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace maintenance;

namespace {

using testsupport::kYil;
const QString kSonraki = QStringLiteral("2027-2028");

QByteArray ozet(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Another copy of the program (a child process, user BELLETMEN) that has
// this year's file open, as a screen holds it, until it is let go.
class AcikTutanKopya {
public:
    AcikTutanKopya()
    {
        if (::pipe(basladi_) != 0 || ::pipe(devam_) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            core::oturum().KullaniciAdi = QStringLiteral("BELLETMEN");
            char c = 'n';
            try {
                core::YilVeritabaniAc().scalar("SELECT COUNT(*) FROM OgrenciGenel");
                c = 'y';
            } catch (const std::exception&) {
            }
            [[maybe_unused]] ssize_t w = ::write(basladi_[1], &c, 1);
            [[maybe_unused]] ssize_t r = ::read(devam_[0], &c, 1);
            ::_exit(0);
        }
        char c = 0;
        acti_ = pid_ > 0 && ::read(basladi_[0], &c, 1) == 1 && c == 'y';
    }
    ~AcikTutanKopya()
    {
        birak();
        for (int fd : {basladi_[0], basladi_[1], devam_[0], devam_[1]}) ::close(fd);
    }
    // Whether it has the file open.
    bool acti() const { return acti_; }
    // Lets it end, and waits for that.
    bool birak()
    {
        if (pid_ <= 0) return false;
        const bool yazildi = ::write(devam_[1], "x", 1) == 1;
        int durum = 0;
        const bool bitti = ::waitpid(pid_, &durum, 0) == pid_;
        pid_ = -1;
        return yazildi && bitti;
    }

private:
    pid_t pid_ = -1;
    bool acti_ = false;
    int basladi_[2] = {-1, -1};
    int devam_[2] = {-1, -1};
};

}  // namespace

TEST(SinifOnerisi, Tablo)
{
    const struct {
        const char* sinif;
        const char* oneri;
    } durumlar[] = {
        {"9-A", "10-A"},  {"11-F", "12-F"},      {"1-A1", "2-A2"}, {"10/B", "11/B"},
        {" 9A ", "10A"},  {"Hazırlık A", ""},    {"0-A", ""},      {"", ""},
    };
    for (const auto& d : durumlar) EXPECT_EQ(SinifOnerisi(QString::fromUtf8(d.sinif)), QString::fromUtf8(d.oneri)) << d.sinif;
    EXPECT_EQ(MaxKalisYiliSayisi(" 4 "), 4);
    EXPECT_EQ(MaxKalisYiliSayisi(""), 0);
    EXPECT_EQ(MaxKalisYiliSayisi("x"), 0);
}

namespace studenttest {

class YilAktarimiTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        okul(yil_, 1, "Atatürk Lisesi");
        oda(yil_, "A", "1", "101");
        yil_.execute("INSERT INTO NobetZaman (NB_No, NB_Zamani, NB_Yeri_No) VALUES (1,'08:00',1)", {}, db::FailOnError);
        // 1: carried (3 of 4 years), 2: at the maximum, 3: not ticked, 4: carried, class kept.
        ogrenci(yil_, 1, 101, "Ali", "Yılmaz", 0);
        ogrenci(yil_, 2, 102, "Ayşe", "Kaya", 1);
        ogrenci(yil_, 3, 103, "Can", "Demir", 1);
        ogrenci(yil_, 4, 104, "Dilek", "O'Brien", 0);
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Kaldigi_Yil=3 WHERE A_Ogr_Konaklik_No=1");
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Kaldigi_Yil=4 WHERE A_Ogr_Konaklik_No=2");
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Sinif='Hazırlık B' WHERE Ogr_Konaklik_No=4");
        zimmet(1, "İade 31 Ağustos", QDate(2027, 8, 31));
        zimmet(1, "İade 1 Eylül", QDate(2027, 9, 1));
        zimmet(1, "Elinde", QDate());
        fotograf(1, false, kYil);
        fotograf(3, false, kYil);
        db::Database a = core::SabitVeritabaniAc();
        a.execute("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_Max_Kal_Yil) VALUES (?,?,4)",
                  {kYil, "Atatürk Lisesi"}, db::FailOnError);
    }
    void TearDown() override
    {
        YilAktarimiKancasi({});
        hedef_.close();
        PanelFixture::TearDown();
    }
    void zimmet(qint64 no, const QString& ad, const QDate& teslim)
    {
        yil_.execute("INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Ogr_Teslim_Tarih) VALUES (?,?,?)",
                     {no, ad, db::Value(teslim)}, db::FailOnError);
    }
    std::vector<YilAktarimSatiri> liste()
    {
        std::vector<YilAktarimSatiri> l = YilAktarimListesi(4);
        for (YilAktarimSatiri& s : l)
            if (s.konaklikNo == 3) s.secili = false;
        return l;
    }
    QString hedefYolu() const { return core::YilDbYolu(QString(), kSonraki); }
    db::Database& hedef()
    {
        if (!hedef_.isOpen()) hedef_ = db::Database::open(hedefYolu());
        return hedef_;
    }
    QString sabitOkul(const QString& yil)
    {
        db::Database a = core::SabitVeritabaniAc();
        return a.scalar("SELECT Sb_OkulIsim FROM SabitBilgiler WHERE Sb_Yil=?", {yil}).asString();
    }
    // A next year made earlier, with a settings row of its own.
    void eskiHedef()
    {
        QDir().mkpath(core::YilKlasoru(kSonraki));
        db::Database y = core::YilVeritabaniAc(QString(), kSonraki);
        ogrenci(y, 50, 150, "Eski", "Öğrenci", 0);
        y.close();
        db::Engine::closeFile(hedefYolu());
        db::Database a = core::SabitVeritabaniAc();
        a.execute("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim) VALUES (?,?)", {kSonraki, "Eski Ayar"},
                  db::FailOnError);
    }
    QStringList sonrakiKlasoru() const { return QDir(core::YilKlasoru(kSonraki)).entryList({"*.MDB", "*.tmp"}, QDir::Files, QDir::Name); }

    db::Database hedef_;
};

TEST_F(YilAktarimiTest, ListeVeIsaretKurali)
{
    const std::vector<YilAktarimSatiri> l = YilAktarimListesi(4);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_TRUE(l[0].secili);
    EXPECT_EQ(l[0].kaldigiYil, 3);
    EXPECT_EQ(l[0].yeniSinif, "10A");
    EXPECT_FALSE(l[1].secili);  // at the maximum stay
    EXPECT_EQ(l[3].yeniSinif, "");
    for (const YilAktarimSatiri& s : YilAktarimListesi(0)) EXPECT_FALSE(s.secili);
}

TEST_F(YilAktarimiTest, RetlerHicbirSeyYazmaz)
{
    std::vector<YilAktarimSatiri> hicbiri = liste();
    for (YilAktarimSatiri& s : hicbiri) s.secili = false;
    std::vector<YilAktarimSatiri> sadeceMax = liste();
    for (YilAktarimSatiri& s : sadeceMax) s.secili = s.konaklikNo == 2;
    const struct {
        const std::vector<YilAktarimSatiri>* satirlar;
        QString yil;
        YilAktarimDurumu durum;
        QString mesaj;
    } durumlar[] = {
        {&hicbiri, kSonraki, YilAktarimDurumu::SeciliYok, SeciliOgrenciYokMesaji()},
        {&sadeceMax, kSonraki, YilAktarimDurumu::SeciliYok, SeciliOgrenciYokMesaji()},
        {&hicbiri, "", YilAktarimDurumu::YilBos, ""},
    };
    for (const auto& d : durumlar) {
        const YilAktarimSonucu s = YilAktarimiYap(*d.satirlar, d.yil, 4, true);
        EXPECT_EQ(s.durum, d.durum);
        EXPECT_EQ(s.mesaj, d.mesaj);
    }
    const std::vector<YilAktarimSatiri> l = liste();
    for (const QString& yanlis : {kYil, QStringLiteral("2028-2029"), QStringLiteral("2027")})
        EXPECT_EQ(YilAktarimiYap(l, yanlis, 4, true).durum, YilAktarimDurumu::YilYanlis) << qPrintable(yanlis);
    EXPECT_FALSE(QFileInfo::exists(core::YilKlasoru(kSonraki)));
    EXPECT_EQ(sabitOkul(kSonraki), "");
}

TEST_F(YilAktarimiTest, AktarimKurallari)
{
    fotograf(9, false, kSonraki);  // a photo the next year already holds stays
    const YilAktarimSonucu s = YilAktarimiYap(liste(), kSonraki, 4, false);
    ASSERT_EQ(s.durum, YilAktarimDurumu::Tamamlandi) << qPrintable(s.mesaj);
    EXPECT_EQ(s.mesaj, AktarimTamamMesaji());
    EXPECT_EQ(s.aktarilan, 2);
    EXPECT_TRUE(s.yedek.isEmpty());

    db::Database& h = hedef();
    // Rows of every student: boarding, general, items.
    const struct {
        qint64 no;
        qint64 konaklik, genel, zimmet;
        const char* sinif;
        int yil;
    } durumlar[] = {
        {1, 1, 1, 2, "10A", 4},  // the item handed back on 31 August went
        {2, 0, 0, 0, "", 0},     // at the maximum stay: all three left out
        {3, 0, 0, 0, "", 0},     // not ticked
        {4, 1, 1, 0, "Hazırlık B", 1},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(sayi(h, "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {d.no}), d.konaklik) << d.no;
        EXPECT_EQ(sayi(h, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {d.no}), d.genel) << d.no;
        EXPECT_EQ(sayi(h, "SELECT COUNT(*) FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No=?", {d.no}), d.zimmet) << d.no;
        if (d.genel) {
            EXPECT_EQ(alan(h, "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {d.no}),
                      QString::fromUtf8(d.sinif));
            EXPECT_EQ(sayi(h, "SELECT A_Ogr_Kaldigi_Yil FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {d.no}), d.yil);
        }
    }
    EXPECT_EQ(alan(h, "SELECT Z_Malzeme_Adi FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No=1 AND Z_Ogr_Teslim_Tarih IS "
                      "NOT NULL"),
              "İade 1 Eylül");
    EXPECT_EQ(sayi(h, "SELECT COUNT(*) FROM NobetZaman"), 0);
    EXPECT_EQ(sayi(h, "SELECT COUNT(*) FROM OgrenciDevamsizlik"), 0);
    EXPECT_EQ(sayi(h, "SELECT COUNT(*) FROM Oda"), 1);
    EXPECT_EQ(sayi(h, "SELECT COUNT(*) FROM Okul"), 1);
    EXPECT_EQ(sabitOkul(kSonraki), "Atatürk Lisesi");
    EXPECT_TRUE(QFileInfo(core::YilDbYolu("A", kSonraki)).isFile());
    EXPECT_EQ(sonrakiKlasoru(), QStringList({"ARSIV.MDB", "KONAKLIK.MDB"}));  // no temporary file left
    EXPECT_EQ(fotograflar(false, kSonraki), QStringList({"00000001.JPG", "00000009.JPG"}));
    // The current year is only read.
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel"), 4);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciDevamsizlik"), 4);
    EXPECT_EQ(core::oturum().OgretimYili, kYil);
}

TEST_F(YilAktarimiTest, FotograflarHarfBuyuklugundenBagimsizBulunur)
{
    // Source photos in either letter case; the next year holds one of them
    // already, under another case, and keeps it as it is.
    QFile::remove(fotografKlasoru(false, kYil) + "/00000001.JPG");
    fotograf(1, false, kYil, "jpg");
    fotograf(4, false, kYil, "Jpg");
    fotograf(4, false, kSonraki, "jpg");
    const QByteArray eski = [] {
        QFile f(fotografKlasoru(false, kSonraki) + "/00000004.jpg");
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const YilAktarimSonucu s = YilAktarimiYap(liste(), kSonraki, 4, false);
    ASSERT_EQ(s.durum, YilAktarimDurumu::Tamamlandi) << qPrintable(s.mesaj);
    EXPECT_TRUE(s.fotografHatalari.isEmpty());
    // No temporary copy left, the student not carried (3) not copied.
    EXPECT_EQ(fotograflar(false, kSonraki), QStringList({"00000001.JPG", "00000004.jpg"}));
    QFile f(fotografKlasoru(false, kSonraki) + "/00000004.jpg");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), eski);
}

// The photos are read, made and named only in folders reached from the data
// root without a link: a photo folder of either year that is a link, a
// photo that is a link and a FIFO under a photo's name. The carried
// student 1 has a photo; nothing is read or written outside, and what was
// not copied is told.
TEST_F(YilAktarimiTest, FotograflarBaglantidanOkunmazYazilmaz)
{
    enum class Durum { HedefKlasorBaglanti, KaynakKlasorBaglanti, FotografBaglanti, FotografFifo };
    const struct {
        Durum durum;
        const char* ad;
        QStringList hatalar;
    } durumlar[] = {
        {Durum::HedefKlasorBaglanti, "next year's photo folder a link", {"00000001.JPG"}},
        {Durum::KaynakKlasorBaglanti, "this year's photo folder a link", {"00000001.JPG"}},
        {Durum::FotografBaglanti, "the photo a link to a file outside", {"00000001.JPG"}},
        {Durum::FotografFifo, "a FIFO under the photo's name", {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QTemporaryDir disari;
        ASSERT_TRUE(disari.isValid());
        const QString kaynak = fotografKlasoru(false, kYil);
        const QString hedef = fotografKlasoru(false, kSonraki);
        QDir(core::YilKlasoru(kSonraki)).removeRecursively();
        QFile::remove(hedef);
        QDir(hedef).removeRecursively();
        QDir(kaynak).removeRecursively();
        fotograf(1, false, kYil);
        const QString foto = kaynak + "/00000001.JPG";
        switch (d.durum) {
        case Durum::HedefKlasorBaglanti:
            ASSERT_TRUE(QFile::link(disari.path(), hedef));
            break;
        case Durum::KaynakKlasorBaglanti:
            ASSERT_TRUE(QDir().rename(kaynak, disari.path() + "/kaynak"));
            ASSERT_TRUE(QFile::link(disari.path() + "/kaynak", kaynak));
            break;
        case Durum::FotografBaglanti:
            ASSERT_TRUE(QFile::rename(foto, disari.path() + "/disari.JPG"));
            ASSERT_TRUE(QFile::link(disari.path() + "/disari.JPG", foto));
            break;
        case Durum::FotografFifo:
            ASSERT_TRUE(QFile::remove(foto));
            ASSERT_EQ(::mkfifo(QFile::encodeName(foto).constData(), 0600), 0);
            break;
        }
        const QStringList disaridaOnce = QDir(disari.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const YilAktarimSonucu s = YilAktarimiYap(liste(), kSonraki, 4, false);
        ASSERT_EQ(s.durum, YilAktarimDurumu::Tamamlandi) << qPrintable(s.mesaj);
        EXPECT_EQ(s.fotografHatalari, d.hatalar);
        if (!d.hatalar.isEmpty()) {
            EXPECT_TRUE(s.mesaj.contains("00000001.JPG")) << qPrintable(s.mesaj);
        }
        EXPECT_EQ(QDir(disari.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), disaridaOnce);
        if (d.durum != Durum::HedefKlasorBaglanti) {
            EXPECT_EQ(fotograflar(false, kSonraki), QStringList());
        }
        db::Engine::closeAll();
        QFile::remove(kaynak);
    }
}

// The photo folders swapped for a link to a folder outside while roll-overs
// run: each photo is read, made and named in folders opened from the data
// root, so nothing outside is read or changed, and what the next year gets
// is the student's own photo.
TEST_F(YilAktarimiTest, FotografKlasoruBaglantiylaDegisirkenDisariyaDokunulmaz)
{
    testsupport::ScratchDir disari;
    const QString fotograf = core::KurumVeriKlasoru() + "/Fotograf";
    const QString bag = core::KurumVeriKlasoru() + "/bag";
    ASSERT_TRUE(QDir().mkpath(disari.path() + "/" + kSonraki));
    ASSERT_TRUE(QDir().mkpath(disari.path() + "/" + kYil));
    testsupport::writeBytes(disari.path() + "/" + kYil + "/00000001.JPG", "disaridaki");
    ASSERT_TRUE(QFile::link(disari.path(), bag));
    const QByteArray bizim = testsupport::readBytes(fotografKlasoru(false, kYil) + "/00000001.JPG");
    const auto disaridakiler = [&] {
        QStringList l;
        for (QDirIterator it(disari.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            l << it.next() + u' ' + QString::fromLatin1(testsupport::readBytes(it.filePath()));
        l.sort();
        return l;
    };
    const QStringList once = disaridakiler();
    const std::vector<YilAktarimSatiri> l = liste();
    for (int tur = 0; tur < 6; ++tur) {
        SCOPED_TRACE(tur);
        YilAktarimSonucu s;
        {
            systest::Swapper swapper(fotograf, bag);
            s = YilAktarimiYap(l, kSonraki, 4, true);
        }
        if (QFileInfo(fotograf).isSymLink()) {
            ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(fotograf).constData(), AT_FDCWD,
                                  QFile::encodeName(bag).constData(), RENAME_EXCHANGE),
                      0);
        }
        EXPECT_EQ(s.durum, YilAktarimDurumu::Tamamlandi) << qPrintable(s.mesaj);
        EXPECT_EQ(disaridakiler().join(u'\n').toStdString(), once.join(u'\n').toStdString());
        for (const QString& ad : fotograflar(false, kSonraki))
            EXPECT_TRUE(testsupport::readBytes(fotografKlasoru(false, kSonraki) + u'/' + ad) == bizim)
                << "not the student's own photo: " << qPrintable(ad);
        db::Engine::closeAll();
    }
}

// The new year's folder swapped for a link to a folder outside once the new
// file's temporary name is made there, and back before the clean-up: no
// copy of the year is written outside (the copy goes onto the file made,
// never through a link), and the roll-over is not done.
TEST_F(YilAktarimiTest, YilKlasoruBaglantiylaDegisinceKopyaDisariyaYazilmaz)
{
    testsupport::ScratchDir disari;
    const QString klasor = core::YilKlasoru(kSonraki);
    const QString bag = klasor + "-bag";
    ASSERT_TRUE(QDir().mkpath(klasor));
    ASSERT_TRUE(QFile::link(disari.path(), bag));
    const auto degistir = [&] {
        return ::renameat2(AT_FDCWD, QFile::encodeName(klasor).constData(), AT_FDCWD, QFile::encodeName(bag).constData(),
                           RENAME_EXCHANGE) == 0;
    };
    bool degisti = false;
    YilAktarimiKancasi([&](const QString& adim) {
        if ((adim == QLatin1String("kopya") && !degisti) || (adim == QLatin1String("temizlik") && degisti))
            degisti = degistir() != degisti;
    });
    const YilAktarimSonucu s = YilAktarimiYap(liste(), kSonraki, 4, true);
    YilAktarimiKancasi({});
    if (degisti) {
        ASSERT_TRUE(degistir());
    }
    EXPECT_FALSE(QFileInfo(klasor).isSymLink());
    EXPECT_EQ(s.durum, YilAktarimDurumu::Hata) << qPrintable(s.mesaj);
    EXPECT_EQ(QDir(disari.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_FALSE(QFileInfo::exists(hedefYolu()));
}

// The items go by lists of students, five hundred a statement: a school
// larger than one list loses exactly the items it should, on either side of
// the boundary.
TEST_F(YilAktarimiTest, BuyukOkuldaEsyalarListeListeSilinir)
{
    {
        db::Transaction tx(yil_);
        for (qint64 no = 10; no < 1210; ++no) {
            ogrenci(yil_, no, 1000 + no, "Öğrenci", QString::number(no), 0);
            zimmet(no, "İade Ağustos", QDate(2027, 8, 1));
            zimmet(no, "Elinde", QDate());
        }
        tx.commit();
    }
    std::vector<YilAktarimSatiri> l = liste();
    for (YilAktarimSatiri& r : l)
        if (r.konaklikNo >= 10 && r.konaklikNo % 2 == 1) r.secili = false;
    const YilAktarimSonucu s = YilAktarimiYap(l, kSonraki, 4, false);
    ASSERT_EQ(s.durum, YilAktarimDurumu::Tamamlandi) << qPrintable(s.mesaj);
    db::Database& h = hedef();
    for (qint64 no = 10; no < 1210; ++no) {
        const bool tasindi = no % 2 == 0;
        ASSERT_EQ(sayi(h, "SELECT COUNT(*) FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No=?", {no}), tasindi ? 1 : 0) << no;
        ASSERT_EQ(sayi(h, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no}), tasindi ? 1 : 0) << no;
    }
    EXPECT_EQ(sayi(h, "SELECT COUNT(*) FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No=1"), 2);
    EXPECT_EQ(s.aktarilan, 2 + 600);
}

TEST_F(YilAktarimiTest, VarOlanHedefOnaysizKalirOnaylaYedeklenir)
{
    eskiHedef();
    const QByteArray once = ozet(hedefYolu());
    EXPECT_EQ(YilAktarimiYap(liste(), kSonraki, 4, false).durum, YilAktarimDurumu::HedefVar);
    EXPECT_EQ(ozet(hedefYolu()), once);
    EXPECT_TRUE(HedefDegistirmeOnayi(kSonraki).contains(kSonraki));
    EXPECT_TRUE(HedefDegistirmeOnayi(kSonraki).contains("KONAKLIK.MDB"));

    const YilAktarimSonucu s = YilAktarimiYap(liste(), kSonraki, 4, true);
    ASSERT_EQ(s.durum, YilAktarimDurumu::Tamamlandi) << qPrintable(s.mesaj);
    ASSERT_FALSE(s.yedek.isEmpty());
    {
        db::Database y = db::Database::open(s.yedek);
        EXPECT_EQ(sayi(y, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=50"), 1);
    }
    EXPECT_EQ(sayi(hedef(), "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=50"), 0);
    EXPECT_EQ(sabitOkul(kSonraki), "Atatürk Lisesi");
}

// A roll-over done again after a student left the next year: his number
// is in that year's archive. Carried, a student of this year under that
// number would stand in both files of the next year: the roll-over is
// refused, before and after the question about the next year's file,
// naming him, and nothing of the next year changes. Unticked, he stays
// behind and the roll-over runs.
TEST_F(YilAktarimiTest, SonrakiYilinArsivindekiNumaraAktarilmaz)
{
    eskiHedef();
    {
        db::Database a = core::YilVeritabaniAc(QStringLiteral("A"), kSonraki);
        ogrenci(a, 4, 150, "Giden", "Öğrenci", 0);
    }
    db::Engine::closeFile(core::YilDbYolu(QStringLiteral("A"), kSonraki));
    const QByteArray once = ozet(hedefYolu());
    for (const bool degistir : {false, true}) {
        const YilAktarimSonucu s = YilAktarimiYap(liste(), kSonraki, 4, degistir);
        EXPECT_EQ(s.durum, YilAktarimDurumu::Reddedildi);
        EXPECT_TRUE(s.mesaj.contains(QStringLiteral("%1 yılının arşivinde (ARSIV.MDB)").arg(kSonraki))) << qPrintable(s.mesaj);
        EXPECT_TRUE(s.mesaj.contains(QStringLiteral("\r\n4 Dilek O'Brien\r\n"))) << qPrintable(s.mesaj);
        EXPECT_FALSE(s.mesaj.contains(QStringLiteral("1 Ali"))) << qPrintable(s.mesaj);
        EXPECT_EQ(ozet(hedefYolu()), once);
        EXPECT_EQ(sabitOkul(kSonraki), "Eski Ayar");
    }
    std::vector<YilAktarimSatiri> l = liste();
    for (YilAktarimSatiri& r : l) r.secili = r.secili && r.konaklikNo != 4;
    const YilAktarimSonucu s = YilAktarimiYap(l, kSonraki, 4, true);
    ASSERT_EQ(s.durum, YilAktarimDurumu::Tamamlandi) << qPrintable(s.mesaj);
    EXPECT_EQ(sayi(hedef(), "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=4"), 0);
    EXPECT_EQ(sayi(hedef(), "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1"), 1);
}

// Another copy of the program has the institution's files open (here its
// year, as a screen holds it): the roll-over is refused naming that copy's
// computer and user, and writes nothing. Once that copy has ended it runs.
TEST_F(YilAktarimiTest, BaskaKopyaDosyalariAcikTutarkenAktarimYapilmaz)
{
    eskiHedef();
    const QByteArray once = ozet(hedefYolu());
    const QStringList dosyalar = sonrakiKlasoru();
    yil_.close();
    arsiv_.close();
    core::CalismaAlaniKapat();
    db::Engine::closeAll();
    AcikTutanKopya kopya;
    ASSERT_TRUE(kopya.acti());
    const YilAktarimSonucu s = YilAktarimiYap(liste(), kSonraki, 4, true);
    EXPECT_EQ(s.durum, YilAktarimDurumu::Reddedildi);
    for (const QString& parca : {QSysInfo::machineHostName(), QStringLiteral("BELLETMEN"), QStringLiteral("Aktarım yapılmadı")})
        EXPECT_TRUE(s.mesaj.contains(parca)) << qPrintable(s.mesaj);
    EXPECT_EQ(ozet(hedefYolu()), once);
    EXPECT_EQ(sonrakiKlasoru(), dosyalar);
    EXPECT_EQ(sabitOkul(kSonraki), "Eski Ayar");

    ASSERT_TRUE(kopya.birak());
    const YilAktarimSonucu sonra = YilAktarimiYap(liste(), kSonraki, 4, true);
    EXPECT_EQ(sonra.durum, YilAktarimDurumu::Tamamlandi) << qPrintable(sonra.mesaj);
    EXPECT_EQ(sabitOkul(kSonraki), "Atatürk Lisesi");
}

TEST_F(YilAktarimiTest, AdimHatasindaHedefSaglamKalir)
{
    eskiHedef();
    const QByteArray once = ozet(hedefYolu());
    const QStringList dosyalar = sonrakiKlasoru();
    // Also on a file system without hard links (a FAT stick): the replaced
    // file's second name is a copy then.
    for (const bool baglantisiz : {false, true})
    for (const QString& bozuk : {QStringLiteral("kopya"), QStringLiteral("temizlik"), QStringLiteral("ayarlar"),
                                 QStringLiteral("kayit"), QStringLiteral("ad"), QStringLiteral("sabit")}) {
        SCOPED_TRACE(baglantisiz ? "no hard links" : "hard links");
        YilAktarimiKancasi([bozuk](const QString& adim) {
            if (adim == bozuk) throw db::Error(3051, QStringLiteral("deneme"));
        });
        const bool bagAyari = sys::setHardLinksRefused(baglantisiz);
        const YilAktarimSonucu s = YilAktarimiYap(liste(), kSonraki, 4, true);
        sys::setHardLinksRefused(bagAyari);
        EXPECT_EQ(s.durum, YilAktarimDurumu::Hata) << qPrintable(bozuk);
        EXPECT_TRUE(s.mesaj.contains("değiştirilmedi")) << qPrintable(s.mesaj);
        EXPECT_EQ(ozet(hedefYolu()), once) << qPrintable(bozuk);
        EXPECT_EQ(sabitOkul(kSonraki), "Eski Ayar") << qPrintable(bozuk);
        EXPECT_EQ(sonrakiKlasoru(), dosyalar) << qPrintable(bozuk);
        EXPECT_TRUE(fotograflar(false, kSonraki).isEmpty());
    }
}

// A roll-over refused on a full disk (the file size limit stands in for it,
// from the step that writes into the new file) leaves nothing of its own in
// the new year's folder: its new file goes with the journal and lock files
// the database left beside it.
TEST_F(YilAktarimiTest, DoluDiskteReddedilenAktarimArtikBirakmaz)
{
    struct rlimit eski {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &eski), 0);
    const auto eskiSinyal = std::signal(SIGXFSZ, SIG_IGN);
    // Full from the first byte, or past the journal of the clean-up (the
    // database keeps it then: it cannot write the file it belongs to).
    const std::pair<const char*, rlim_t> durumlar[] = {
        {"kopya", 0}, {"kopya", 100000}, {"temizlik", 4096}, {"temizlik", 100000}, {"temizlik", 250000}};
    for (const auto& [dolduguAdim, sinir] : durumlar) {
        SCOPED_TRACE(std::string(dolduguAdim) + " " + std::to_string(sinir));
        YilAktarimiKancasi([&](const QString& adim) {
            if (adim != QLatin1String(dolduguAdim)) return;
            struct rlimit kucuk = eski;
            kucuk.rlim_cur = sinir;
            ::setrlimit(RLIMIT_FSIZE, &kucuk);
        });
        const YilAktarimSonucu s = YilAktarimiYap(liste(), kSonraki, 4, false);
        ::setrlimit(RLIMIT_FSIZE, &eski);
        YilAktarimiKancasi({});
        EXPECT_EQ(s.durum, YilAktarimDurumu::Hata) << qPrintable(s.mesaj);
        if (s.durum != YilAktarimDurumu::Hata) break;
        EXPECT_EQ(QDir(core::YilKlasoru(kSonraki))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                      .join(u' ')
                      .toStdString(),
                  "");
        EXPECT_FALSE(sys::placingJournalExists(core::oturum().ProgramKlasoru));
    }
    std::signal(SIGXFSZ, eskiSinyal);
}

// A roll-over killed at each of its last steps (the process ends there as a
// kill would end it), then the next opening of the new year: the year is
// either as it was or wholly the new one, never a new file without its
// settings or the reverse.
TEST_F(YilAktarimiTest, DurdurulanAktarimAcilistaYaEskiYaTamYeni)
{
    const std::vector<YilAktarimSatiri> l = liste();
    eskiHedef();
    const QString hedefYol = hedefYolu();
    const QByteArray eskiDosya = testsupport::readBytes(hedefYol);
    struct Durum {
        const char* adim;
        bool hedefVar;
        bool yeni;   // the new year after the opening; else the old state
    };
    // Before the record; the record written, nothing done; the file
    // renamed, the settings not yet written; a year that had no file.
    const Durum durumlar[] = {
        {"ayarlar", true, false}, {"kayit", true, true}, {"ad", true, true}, {"sabit", true, true},
        {"kayit", false, true},   {"sabit", false, true}, {"temizlik", false, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.adim) + (d.hedefVar ? " (hedef var)" : " (hedef yok)"));
        // The next year as the case wants it, and nothing of this program open.
        hedef_.close();
        yil_.close();
        arsiv_.close();
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        for (const QString& ad : QDir(core::YilKlasoru(kSonraki)).entryList(QDir::Files))
            QFile::remove(core::YilKlasoru(kSonraki) + u'/' + ad);
        {
            db::Database a = core::SabitVeritabaniAc();
            a.execute("DELETE FROM SabitBilgiler WHERE Sb_Yil=?", {kSonraki}, db::FailOnError);
            if (d.hedefVar)
                a.execute("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim) VALUES (?,?)", {kSonraki, "Eski Ayar"},
                          db::FailOnError);
        }
        if (d.hedefVar) testsupport::writeBytes(hedefYol, eskiDosya);
        core::CalismaAlaniKapat();
        db::Engine::closeAll();

        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            YilAktarimiKancasi([&](const QString& adim) {
                if (adim == QLatin1String(d.adim)) ::_exit(86);
            });
            YilAktarimiYap(l, kSonraki, 4, d.hedefVar);
            ::_exit(0);   // the point was not reached
        }
        int durum = 0;
        ASSERT_EQ(waitpid(pid, &durum, 0), pid);
        ASSERT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 86) << "stopped at the point";

        // The program's next start opens the current year: the stopped
        // roll-over is finished or undone all the same, and a next year
        // without its file is not listed as there.
        core::YilVeritabaniAc(QString(), kYil).close();
        db::Engine::closeAll();
        EXPECT_EQ(core::YilKlasoruVarmi(kSonraki), d.yeni || d.hedefVar);
        EXPECT_FALSE(sys::placingJournalExists(core::oturum().ProgramKlasoru));
        db::Database y = core::YilVeritabaniAc(QString(), kSonraki);
        const qint64 tasinan = sayi(y, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No IN (1,4)");
        const qint64 eski = sayi(y, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=50");
        y.close();
        const QString okul = sabitOkul(kSonraki);
        if (d.yeni) {
            EXPECT_EQ(tasinan, 2);
            EXPECT_EQ(eski, 0);
            EXPECT_EQ(okul, "Atatürk Lisesi");
        } else {
            EXPECT_EQ(tasinan, 0);
            EXPECT_EQ(eski, d.hedefVar ? 1 : 0);
            EXPECT_EQ(okul, d.hedefVar ? "Eski Ayar" : "");
        }
        EXPECT_FALSE(sys::placingJournalExists(core::oturum().ProgramKlasoru));
        // Nothing is left to finish: a second opening changes nothing.
        db::Engine::closeAll();
        EXPECT_EQ(sabitOkul(kSonraki), okul);
    }
}

}  // namespace studenttest

namespace studenttest {

// An undo that cannot be done (the replaced file's second name is lost
// while the settings row is being written): the last name of the year file
// is never given up, the message says exactly where the files are, and the
// next start of the program finishes the roll-over.
TEST_F(YilAktarimiTest, BasarisizGeriAlmaDosyalarinYeriniSoyler)
{
    const std::vector<YilAktarimSatiri> l = liste();
    eskiHedef();
    const QString klasor = core::YilKlasoru(kSonraki);
    YilAktarimiKancasi([&](const QString& adim) {
        if (adim != QLatin1String("sabit")) return;
        for (const QString& ad : QDir(klasor).entryList({QStringLiteral("KONAKLIK.MDB.*.tmp")}, QDir::Files))
            QFile::remove(klasor + u'/' + ad);
        throw db::Error(3051, QStringLiteral("deneme"));
    });
    const YilAktarimSonucu s = YilAktarimiYap(l, kSonraki, 4, true);
    YilAktarimiKancasi({});
    EXPECT_EQ(s.durum, YilAktarimDurumu::Hata);
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("geri de alınamadı"))) << qPrintable(s.mesaj);
    EXPECT_TRUE(s.mesaj.contains(hedefYolu())) << qPrintable(s.mesaj);
    EXPECT_TRUE(s.mesaj.contains(s.yedek)) << qPrintable(s.mesaj);
    EXPECT_TRUE(QFileInfo(hedefYolu()).isFile()) << "the year file keeps its name";
    EXPECT_TRUE(sys::placingJournalExists(core::oturum().ProgramKlasoru));

    // The next opening of any data file finishes it.
    hedef_.close();
    core::CalismaAlaniKapat();
    db::Engine::closeAll();
    core::YilVeritabaniAc(QString(), kYil).close();
    EXPECT_FALSE(sys::placingJournalExists(core::oturum().ProgramKlasoru));
    EXPECT_EQ(sabitOkul(kSonraki), "Atatürk Lisesi");
    EXPECT_EQ(sayi(hedef(), "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No IN (1,4)"), 2);
}


// Another copy has the institution's files open: the roll-over onto a year
// that has its file is refused before the clerk is asked either question
// (the first call, after which the screen asks them, names that copy), and
// the refusal names only that copy, never the asking one.
TEST_F(YilAktarimiTest, BaskaKopyaVarkenSorulardanOnceReddedilirYalnizOAdlandirilir)
{
    eskiHedef();
    const std::vector<YilAktarimSatiri> l = liste();
    const QByteArray once = ozet(hedefYolu());
    yil_.close();
    arsiv_.close();
    core::CalismaAlaniKapat();
    db::Engine::closeAll();
    AcikTutanKopya kopya;
    ASSERT_TRUE(kopya.acti());
    const QString ben = core::oturum().KullaniciAdi;
    core::oturum().KullaniciAdi = QStringLiteral("MÜDÜR");
    const YilAktarimSonucu s = YilAktarimiYap(l, kSonraki, 4, false);
    core::oturum().KullaniciAdi = ben;
    EXPECT_EQ(s.durum, YilAktarimDurumu::Reddedildi);
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("BELLETMEN"))) << qPrintable(s.mesaj);
    EXPECT_FALSE(s.mesaj.contains(QStringLiteral("MÜDÜR"))) << qPrintable(s.mesaj);
    EXPECT_EQ(ozet(hedefYolu()), once);

    ASSERT_TRUE(kopya.birak());
    EXPECT_EQ(YilAktarimiYap(l, kSonraki, 4, false).durum, YilAktarimDurumu::HedefVar);
}


// The institution's use lock file is deleted while the roll-over places the
// new year's file: with the journal written, after the rename, before the
// settings row. Another copy (a child process) then opens the new year and
// saves a student. While the file takes its name no copy opens it: the save
// is refused (or, accepted, it is in the file that stays). The roll-over
// sees the lost lock at its next look, stops and puts the year back; it
// never says "başarıyla", and its message says why it stopped.
TEST_F(YilAktarimiTest, KilitDosyasiSilinenAktarimBasariDemezKayitKaybolmaz)
{
    const std::vector<YilAktarimSatiri> l = liste();
    eskiHedef();
    const QByteArray once = ozet(hedefYolu());
    hedef_.close();
    yil_.close();
    arsiv_.close();
    core::CalismaAlaniKapat();
    db::Engine::closeAll();
    for (const char* adimAdi : {"kayit", "ad", "sabit"}) {
        SCOPED_TRACE(adimAdi);
        int kopyaSonucu = -1;   // 0: saved, 1: refused as the files are at work, 2: otherwise
        YilAktarimiKancasi([&](const QString& adim) {
            if (adim != QLatin1String(adimAdi)) return;
            QFile::remove(core::KurumKullanimKilidi());
            const pid_t pid = ::fork();
            if (pid == 0) {
                int kod = 2;
                try {
                    db::Database y = core::YilVeritabaniAc(QString(), kSonraki);
                    y.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi, Ogr_Sinif) "
                              "VALUES (77, 'Kopya', 'Kaydı', 77, '9A')",
                              {}, db::FailOnError);
                    kod = 0;
                } catch (const db::Error& e) {
                    kod = e.number() == 3356 ? 1 : 2;
                } catch (...) {
                }
                ::_exit(kod);
            }
            int durum = 0;
            if (pid > 0 && ::waitpid(pid, &durum, 0) == pid && WIFEXITED(durum)) kopyaSonucu = WEXITSTATUS(durum);
        });
        const YilAktarimSonucu s = YilAktarimiYap(l, kSonraki, 4, true);
        YilAktarimiKancasi({});
        EXPECT_FALSE(s.mesaj.contains(QStringLiteral("başarıyla"))) << qPrintable(s.mesaj);
        EXPECT_EQ(s.durum, YilAktarimDurumu::Hata) << qPrintable(s.mesaj);
        EXPECT_TRUE(s.mesaj.contains(QStringLiteral("kullanım kilidi"))) << qPrintable(s.mesaj);
        EXPECT_NE(kopyaSonucu, 2);
        hedef_.close();
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        const qint64 kopyaninKaydi = sayi(hedef(), "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=77");
        if (kopyaSonucu == 0) {
            EXPECT_EQ(kopyaninKaydi, 1) << "a save told it went through is in no file";
        } else {
            EXPECT_EQ(kopyaninKaydi, 0);
            EXPECT_EQ(ozet(hedefYolu()), once) << "the stopped roll-over put the year back";
        }
        EXPECT_EQ(sabitOkul(kSonraki), "Eski Ayar");
        EXPECT_FALSE(sys::placingJournalExists(core::oturum().ProgramKlasoru));
        hedef_.close();
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
    }
}

// The placing lock file deleted from outside at each step of the roll-over,
// while another copy tries to open the new year's file: that copy neither
// finishes nor undoes the live roll-over as if it had been left by a dead
// program, and saves nothing; the roll-over finds its lock file gone, puts
// the year back, never says "başarıyla", and names the file.
TEST_F(YilAktarimiTest, YerlestirmeKilidiSilinenAktarimDururBaskaKopyaGiremez)
{
    const std::vector<YilAktarimSatiri> l = liste();
    eskiHedef();
    const QByteArray once = ozet(hedefYolu());
    const QString kilit = core::oturum().ProgramKlasoru + QStringLiteral("/YERLESTIRME.KILIT");
    hedef_.close();
    yil_.close();
    arsiv_.close();
    core::CalismaAlaniKapat();
    db::Engine::closeAll();
    for (const char* adimAdi : {"kayit", "ad", "sabit"}) {
        SCOPED_TRACE(adimAdi);
        int kopyaSonucu = -1;   // 0: saved, 1: refused, 2: otherwise
        bool kayitDurdu = false;
        YilAktarimiKancasi([&](const QString& adim) {
            if (adim != QLatin1String(adimAdi)) return;
            QFile::remove(kilit);
            const pid_t pid = ::fork();
            if (pid == 0) {
                int kod = 2;
                try {
                    db::Database y = core::YilVeritabaniAc(QString(), kSonraki);
                    y.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi, Ogr_Sinif) "
                              "VALUES (77, 'Kopya', 'Kaydı', 77, '9A')",
                              {}, db::FailOnError);
                    kod = 0;
                } catch (const std::exception&) {
                    kod = 1;
                }
                ::_exit(kod);
            }
            int durum = 0;
            if (pid > 0 && ::waitpid(pid, &durum, 0) == pid && WIFEXITED(durum)) kopyaSonucu = WEXITSTATUS(durum);
            kayitDurdu = sys::placingJournalExists(core::oturum().ProgramKlasoru);
        });
        const YilAktarimSonucu s = YilAktarimiYap(l, kSonraki, 4, true);
        YilAktarimiKancasi({});
        EXPECT_TRUE(kayitDurdu) << "the live roll-over was finished or undone by another copy";
        EXPECT_EQ(kopyaSonucu, 1);
        EXPECT_FALSE(s.mesaj.contains(QStringLiteral("başarıyla"))) << qPrintable(s.mesaj);
        EXPECT_EQ(s.durum, YilAktarimDurumu::Hata) << qPrintable(s.mesaj);
        EXPECT_TRUE(s.mesaj.contains(QDir::toNativeSeparators(kilit))) << qPrintable(s.mesaj);
        hedef_.close();
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        EXPECT_EQ(sayi(hedef(), "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=77"), 0);
        EXPECT_EQ(ozet(hedefYolu()), once) << "the stopped roll-over put the year back";
        EXPECT_EQ(sabitOkul(kSonraki), "Eski Ayar");
        EXPECT_FALSE(sys::placingJournalExists(core::oturum().ProgramKlasoru));
        hedef_.close();
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
    }
}

// The institution's use lock file deleted while the roll-over makes the new
// year's ARSIV.MDB or copies the photos, after the placing's last look: the
// locks are looked at after the last step too. The roll-over is said as not
// completed, never "başarıyla", with what it did (the students carried, the
// file placed, the settings written, the archive and photos) and why.
TEST_F(YilAktarimiTest, SonAdimlardaKilitSilinenAktarimBasariDemez)
{
    const std::vector<YilAktarimSatiri> l = liste();
    yil_.close();
    arsiv_.close();
    core::CalismaAlaniKapat();
    db::Engine::closeAll();
    for (const char* adimAdi : {"arsiv", "fotograf"}) {
        SCOPED_TRACE(adimAdi);
        bool silindi = false;
        YilAktarimiKancasi([&](const QString& adim) {
            if (adim != QLatin1String(adimAdi)) return;
            silindi = QFile::remove(core::KurumKullanimKilidi());
        });
        const YilAktarimSonucu s = YilAktarimiYap(l, kSonraki, 4, true);
        YilAktarimiKancasi({});
        EXPECT_TRUE(silindi);
        EXPECT_EQ(s.durum, YilAktarimDurumu::KilitKayboldu) << qPrintable(s.mesaj);
        EXPECT_FALSE(s.mesaj.contains(QStringLiteral("başarıyla"))) << qPrintable(s.mesaj);
        EXPECT_TRUE(s.mesaj.startsWith(QStringLiteral("Aktarma işlemi tamamlanamadı: Yıl aktarımı sürerken kullanım "
                                                      "kilidi dosyası")))
            << qPrintable(s.mesaj);
        EXPECT_TRUE(s.mesaj.contains(QDir::toNativeSeparators(core::KurumKullanimKilidi()))) << qPrintable(s.mesaj);
        EXPECT_FALSE(s.mesaj.contains(QStringLiteral("durduruldu"))) << qPrintable(s.mesaj);
        EXPECT_TRUE(s.mesaj.contains(QStringLiteral("Yapılan: 2 öğrenci 2027-2028 yılına aktarıldı; 2027-2028 yılının "
                                                    "dosyası (%1) yerine kondu ve sabit bilgileri yazıldı.")
                                         .arg(QDir::toNativeSeparators(hedefYolu()))))
            << qPrintable(s.mesaj);
        EXPECT_TRUE(s.mesaj.contains(QStringLiteral("Fotoğraflar 2027-2028 yılının fotoğraf klasörüne kopyalandı.")))
            << qPrintable(s.mesaj);
        EXPECT_TRUE(s.mesaj.endsWith(QStringLiteral("Başka bir program bu arada dosyaları açmış olabilir; "
                                                    "bilgilerinizi kontrol ediniz.")))
            << qPrintable(s.mesaj);
        // What it says it did is done.
        EXPECT_EQ(sayi(hedef(), "SELECT COUNT(*) FROM OgrenciGenel"), 2);
        EXPECT_EQ(sabitOkul(kSonraki), "Atatürk Lisesi");
        EXPECT_TRUE(QFileInfo(core::YilDbYolu("A", kSonraki)).isFile());
        EXPECT_EQ(fotograflar(false, kSonraki), QStringList({"00000001.JPG"}));
        hedef_.close();
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
    }
}

}  // namespace studenttest
