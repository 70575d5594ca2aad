#include "students/NumaraDegistirme.h"
#include "tests/students/PanelFixture.h"
#include "tests/support/BaskaKopya.h"

#include "core/VeriDosyalari.h"
#include "platform/sys/ScriptedPrompter.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <array>

#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace students;

namespace studenttest {

namespace {
const QString k24 = QStringLiteral("2024-2025");
const QString k25 = QStringLiteral("2025-2026");
const QString k26 = QStringLiteral("2026-2027");

// The change went through in every file that holds the student (the panel
// closes and shows him again).
bool degisti(const DegistirmeSonucu& s)
{
    return s.bildirim.kaydedildi && s.degismeyenYillar.isEmpty();
}
std::string metni(const DegistirmeSonucu& s) { return s.bildirim.metin.toStdString(); }
}  // namespace

// Three year folders: the student 120 (school number 1120, "Ali Yılmaz")
// stands in 2026-2027 (current) and in 2025-2026 (there with a trailing
// blank after the surname, and in that year's archive too); in 2024-2025 he
// had the number 50. Student 121 ("Veli Kaya") stands in every year.
class NumaraDegistirmeTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        y24_ = core::YilVeritabaniAc(QString(), k24);
        y25_ = core::YilVeritabaniAc(QString(), k25);
        a25_ = core::YilVeritabaniAc(QStringLiteral("A"), k25);
        ogrenci(yil_, 120, 1120, "Ali", "Yılmaz");
        ogrenci(yil_, 121, 1121, "Veli", "Kaya");
        ogrenci(y25_, 120, 1120, "Ali", "Yılmaz ");
        ogrenci(y25_, 121, 1121, "Veli", "Kaya");
        ogrenci(a25_, 120, 1120, "Ali", "Yılmaz");
        ogrenci(y24_, 50, 1120, "Ali", "Yılmaz");
        ogrenci(y24_, 120, 2000, "Başka", "Öğrenci");  // the number belonged to another student that year
        ogrenci(y24_, 121, 1121, "Veli", "Kaya");
        fotograf(120, false, k26);
        fotograf(120, false, k25);
        fotograf(121, false, k26);
    }
    void TearDown() override
    {
        y24_.close();
        y25_.close();
        a25_.close();
        PanelFixture::TearDown();
    }

    std::vector<std::string> hepsininDokumu() { return {dokum(yil_), dokum(arsiv_), dokum(y24_), dokum(y25_), dokum(a25_)}; }

    // Another copy of the program, a real process, that holds the file `yol`
    // (its write lock, or a read that keeps it from being committed to) until
    // told: answers once it holds it. This process's files are closed first,
    // so that the other inherits no open file.
    struct TutanKopya {
        pid_t pid = -1;
        int birak = -1;   // writing to it (or closing it) lets the file go
    };
    TutanKopya tutanKopya(const QString& yol, db::Transaction::Mode kip)
    {
        for (db::Database* v : {&yil_, &arsiv_, &y24_, &y25_, &a25_}) v->close();
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        int tutuyor[2], birak[2];
        EXPECT_EQ(::pipe(tutuyor), 0);
        EXPECT_EQ(::pipe(birak), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(tutuyor[0]);
            ::close(birak[1]);
            int kod = 1;
            try {
                db::Database v = db::Database::open(yol);
                db::Transaction tx(v, kip);
                v.scalar(QStringLiteral("SELECT Count(*) FROM OgrenciGenel"));
                char c = 1;
                if (::write(tutuyor[1], &c, 1) == 1 && ::read(birak[0], &c, 1) >= 0) kod = 0;
                tx.rollback();
            } catch (...) {
                kod = 2;
            }
            ::_exit(kod);
        }
        ::close(tutuyor[1]);
        ::close(birak[0]);
        char c = 0;
        EXPECT_EQ(::read(tutuyor[0], &c, 1), 1) << "the other copy did not take the file";
        ::close(tutuyor[0]);
        yil_ = core::YilVeritabaniAc(QString());
        arsiv_ = core::YilVeritabaniAc(QStringLiteral("A"));
        y24_ = core::YilVeritabaniAc(QString(), k24);
        y25_ = core::YilVeritabaniAc(QString(), k25);
        a25_ = core::YilVeritabaniAc(QStringLiteral("A"), k25);
        return {pid, birak[1]};
    }
    static void birak(TutanKopya& t)
    {
        char c = 1;
        EXPECT_EQ(::write(t.birak, &c, 1), 1);
        ::close(t.birak);
        int durum = 0;
        ASSERT_EQ(::waitpid(t.pid, &durum, 0), t.pid);
        EXPECT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0);
    }
    QString adi(db::Database& v, qint64 no)
    {
        return alan(v, "SELECT Ogr_Adi & ' ' & Ogr_Soyadi & ' ' & Ogr_Numarasi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?",
                    {no});
    }

    db::Database y24_, y25_, a25_;
};

// Renumbered and renamed in every year that holds him: all six tables and
// the photo follow the number where he had it, a year where he had another
// number is renamed only; the archive of another year, the other student
// and the other number's owner stay as they were. An apostrophe works.
TEST_F(NumaraDegistirmeTest, UcYilIkiDosya)
{
    const std::string arsiv25 = dokum(a25_), arsiv26 = dokum(arsiv_);
    const DegistirmeSonucu s = Ogrenci_TumBilgileri_Degistir(120, {" 130 ", "1130", " Ali Can ", "O'Neil "});
    ASSERT_TRUE(degisti(s)) << metni(s);
    // Done says what was changed, and in how many year files.
    EXPECT_EQ(s.bildirim.tur, core::KayitTuru::Kaydedildi);
    EXPECT_EQ(s.bildirim.metin, "Öğrencinin bilgileri 3 yıl dosyasında değiştirildi: 2024-2025 (KONAKLIK.MDB), "
                                "2025-2026 (KONAKLIK.MDB), 2026-2027 (KONAKLIK.MDB).");
    EXPECT_EQ(s.yeniNo, 130);
    EXPECT_TRUE(s.gecerliYilDegisti);
    EXPECT_EQ(s.degisenYillar, QStringList({"2024-2025 (KONAKLIK.MDB)", "2025-2026 (KONAKLIK.MDB)",
                                            "2026-2027 (KONAKLIK.MDB)"}));

    for (db::Database* v : {&yil_, &y25_}) {
        EXPECT_EQ(satirlar(*v, 130), (std::vector<qint64>{1, 1, 1, 1, 2, 2}));
        EXPECT_EQ(satirlar(*v, 120), (std::vector<qint64>{0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(adi(*v, 130), "Ali Can O'Neil 1130");
        EXPECT_EQ(adi(*v, 121), "Veli Kaya 1121");
    }
    EXPECT_EQ(adi(y24_, 50), "Ali Can O'Neil 1130");
    EXPECT_EQ(satirlar(y24_, 50), (std::vector<qint64>{1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(adi(y24_, 120), "Başka Öğrenci 2000");
    EXPECT_EQ(satirlar(y24_, 120), (std::vector<qint64>{1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(dokum(a25_), arsiv25);
    EXPECT_EQ(dokum(arsiv_), arsiv26);

    EXPECT_EQ(fotograflar(false, k26), QStringList({"00000121.JPG", "00000130.JPG"}));
    EXPECT_EQ(fotograflar(false, k25), QStringList({"00000130.JPG"}));
}

// The home-leave departures go with the new number in the years where he is
// renumbered; a number whose departures another student left behind is
// refused as taken, so no two histories mix.
TEST_F(NumaraDegistirmeTest, EvciIzinleriYeniNumarayaGecer)
{
    const auto izin = [](db::Database& v, qint64 no, int gun) {
        v.execute("INSERT INTO EvciIzinleri (Konaklik_No, Cikti, CikisTarihi) VALUES (?,?,?)",
                  {no, "1", QDate(2026, 10, gun)}, db::FailOnError);
    };
    const auto izinler = [](db::Database& v, qint64 no) {
        return v.scalar("SELECT Count(*) FROM EvciIzinleri WHERE Konaklik_No=?", {no}).asInt();
    };
    izin(yil_, 120, 2);
    izin(yil_, 120, 9);
    izin(yil_, 121, 2);
    izin(y25_, 120, 2);
    izin(yil_, 140, 16);  // left by a student no longer there

    const std::string once = dokum(yil_);
    const DegistirmeSonucu red = Ogrenci_TumBilgileri_Degistir(120, {"140", "1120", "Ali", "Yılmaz"});
    EXPECT_FALSE(red.bildirim.kaydedildi);
    EXPECT_EQ(red.bildirim.tur, core::KayitTuru::Eklenmis);
    EXPECT_EQ(red.bildirim.metin, NumaraKullaniliyorMesaji());
    EXPECT_EQ(izinler(yil_, 120), 2);
    EXPECT_EQ(dokum(yil_), once);

    const DegistirmeSonucu s = Ogrenci_TumBilgileri_Degistir(120, {"130", "1120", "Ali", "Yılmaz"});
    ASSERT_TRUE(degisti(s)) << metni(s);
    EXPECT_EQ(izinler(yil_, 120), 0);
    EXPECT_EQ(izinler(yil_, 130), 2);
    EXPECT_EQ(izinler(y25_, 120), 0);
    EXPECT_EQ(izinler(y25_, 130), 1);
    EXPECT_EQ(izinler(yil_, 121), 1);
    EXPECT_EQ(izinler(yil_, 140), 1);
}

// Nothing is written when any file that would be written refuses; each
// value is tested only where it changes, and the names as one pair.
TEST_F(NumaraDegistirmeTest, MukerrerDegerHicbirDosyayiDegistirmez)
{
    struct Durum {
        const char* ad;
        OgrenciKimligi yeni;
        std::function<void()> hazirla;
        bool reddedilir;
        const char* mesajda;
    };
    const std::vector<Durum> durumlar = {
        {"numara yalnız bu yılda var",
         {"122", "1120", "Ali", "Yılmaz"},
         [this] { ogrenci(yil_, 122, 1122, "Ayşe", "Er"); },
         true, "Çalışılan yıl içinde"},
        {"numara yalnız geçen yılın etüt devamsızlığında",
         {"140", "1120", "Ali", "Yılmaz"},
         [this] {
             y25_.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO) VALUES (140,'20251001',1)", {},
                            db::FailOnError);
         },
         true, "2025-2026 (KONAKLIK.MDB) dosyasında 140 konaklik"},
        {"numara bu yılın arşivinde",
         {"141", "1120", "Ali", "Yılmaz"},
         [this] { ogrenci(arsiv_, 141, 9, "X", "Y"); },
         true, "Arşivde"},
        {"okul numarası iki yıl önce başka öğrencide", {"130", "2000", "Ali", "Yılmaz"}, {}, true, "2000 okul numarası"},
        {"ad ve soyad birlikte başka öğrencide", {"130", "1120", "Veli", "Kaya"}, {}, true, "\"Veli Kaya\""},
        // The cases that change something come last, each on what the one
        // before left.
        {"numara değişmeden okul numarası başkasında", {"120", "1121", "Ali", "Yılmaz"}, {}, false, ""},
        {"yalnız ad başka öğrencide", {"130", "1120", "Veli", "Yılmaz"}, {}, false, ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.hazirla) d.hazirla();
        const auto once = hepsininDokumu();
        const QStringList foto26 = fotograflar(false, k26), foto25 = fotograflar(false, k25);
        const DegistirmeSonucu s = Ogrenci_TumBilgileri_Degistir(120, d.yeni);
        if (!d.reddedilir) {
            EXPECT_TRUE(degisti(s)) << metni(s);
            continue;
        }
        // A value another student holds: refused, that student named.
        EXPECT_FALSE(s.bildirim.kaydedildi);
        EXPECT_EQ(s.bildirim.tur, core::KayitTuru::Eklenmis);
        EXPECT_TRUE(s.bildirim.metin.contains(QString::fromUtf8(d.mesajda))) << metni(s);
        EXPECT_TRUE(s.degisenYillar.isEmpty());
        EXPECT_EQ(hepsininDokumu(), once);
        EXPECT_EQ(fotograflar(false, k26), foto26);
        EXPECT_EQ(fotograflar(false, k25), foto25);
    }
}

// Wrong boxes are refused naming the box; nothing changes.
TEST_F(NumaraDegistirmeTest, GecersizKutular)
{
    const auto once = hepsininDokumu();
    for (const auto& [yeni, kutu] : std::vector<std::pair<OgrenciKimligi, QString>>{
             {{"12.6", "1", "A", "B"}, "Yeni Konaklik No"},
             {{"0", "1", "A", "B"}, "Yeni Konaklik No"},
             {{"123456789", "1", "A", "B"}, "Yeni Konaklik No"},
             {{"130", "x", "A", "B"}, "Yeni Okul No"},
             {{"130", "1", "  ", "B"}, "Yeni Adı"},
             {{"130", "1", "A", QString(21, u'a')}, "Yeni Soyadı"}}) {
        const DegistirmeSonucu s = Ogrenci_TumBilgileri_Degistir(120, yeni);
        EXPECT_FALSE(s.bildirim.kaydedildi);
        EXPECT_EQ(s.bildirim.tur, core::KayitTuru::Reddedildi);
        EXPECT_TRUE(s.bildirim.metin.contains(kutu)) << metni(s);
    }
    EXPECT_EQ(hepsininDokumu(), once);
}

// In archive mode the current year's archive changes and its year file does
// not; a number with no general row changes nothing.
TEST_F(NumaraDegistirmeTest, ArsivModuVeBulunamayan)
{
    ogrenci(arsiv_, 120, 1120, "Ali", "Yılmaz");
    const std::string normal26 = dokum(yil_);
    arsivModu(true);
    const DegistirmeSonucu s = Ogrenci_TumBilgileri_Degistir(120, {"135", "1120", "Ali", "Yılmaz"});
    ASSERT_TRUE(degisti(s)) << metni(s);
    EXPECT_EQ(satirlar(arsiv_, 135), (std::vector<qint64>{1, 1, 1, 1, 2, 2}));
    EXPECT_EQ(dokum(yil_), normal26);
    EXPECT_EQ(satirlar(y25_, 135), (std::vector<qint64>{1, 1, 1, 1, 2, 2}));
    EXPECT_TRUE(s.degisenYillar.contains("2026-2027 (ARSIV.MDB)"));

    const auto once = hepsininDokumu();
    const DegistirmeSonucu yok = Ogrenci_TumBilgileri_Degistir(999, {"998", "1", "A", "B"});
    EXPECT_FALSE(yok.bildirim.kaydedildi);
    EXPECT_EQ(yok.bildirim.tur, core::KayitTuru::Gitmis);
    EXPECT_EQ(hepsininDokumu(), once);
}

// A file that fails after the checks (a rule of the file that refuses the
// update, as a damaged or locked table would): every year is taken back,
// also those written before it, and the message names the file.
TEST_F(NumaraDegistirmeTest, YaridaKalanDegistirmeHicbirYiliDegistirmez)
{
    const QString yol = y25_.path();
    db::Engine::closeFile(yol);
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h, "CREATE TRIGGER engel BEFORE UPDATE ON OgrenciZimmet BEGIN SELECT RAISE(ABORT, 'engel'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(h);
    const auto once = hepsininDokumu();
    const QStringList foto26 = fotograflar(false, k26), foto25 = fotograflar(false, k25);
    // A new surname: 2024-2025, where he had another number and which is
    // written first, has something to change.
    const DegistirmeSonucu s = Ogrenci_TumBilgileri_Degistir(120, {"130", "1120", "Ali", "Demir"});
    EXPECT_FALSE(s.bildirim.kaydedildi);
    EXPECT_TRUE(s.degisenYillar.isEmpty());
    EXPECT_EQ(s.degismeyenYillar,
              QStringList({"2024-2025 (KONAKLIK.MDB)", "2025-2026 (KONAKLIK.MDB)", "2026-2027 (KONAKLIK.MDB)"}));
    EXPECT_EQ(s.bildirim.metin, "2025-2026 (KONAKLIK.MDB) dosyasına yazılamadı. Hiçbir yıl dosyası değiştirilmedi.");
    EXPECT_EQ(hepsininDokumu(), once);
    EXPECT_EQ(fotograflar(false, k26), foto26);
    EXPECT_EQ(fotograflar(false, k25), foto25);
    EXPECT_FALSE(s.gecerliYilDegisti);
    EXPECT_EQ(s.yeniNo, 120);
}

// Another copy holds the second year file written (its write lock) past
// the wait: the first, already written, is taken back with it; nothing
// changes in any year and the message names the busy file. Once it is let
// go, the same change goes through everywhere.
TEST_F(NumaraDegistirmeTest, MesgulIkinciDosyaIlkiniDeGeriAldirir)
{
    TutanKopya tutan = tutanKopya(y25_.path(), db::Transaction::Write);
    const auto once = hepsininDokumu();
    const QStringList foto26 = fotograflar(false, k26), foto25 = fotograflar(false, k25);
    const DegistirmeSonucu s = Ogrenci_TumBilgileri_Degistir(120, {"130", "1120", "Ali", "Demir"});
    EXPECT_FALSE(s.bildirim.kaydedildi);
    EXPECT_EQ(s.bildirim.metin, core::MesgulMesaji(QStringLiteral("2025-2026 (KONAKLIK.MDB)")) +
                           QStringLiteral(" Hiçbir yıl dosyası değiştirilmedi."));
    EXPECT_TRUE(s.degisenYillar.isEmpty());
    EXPECT_TRUE(s.numarasiDegisenler.isEmpty());
    EXPECT_EQ(hepsininDokumu(), once);
    EXPECT_EQ(fotograflar(false, k26), foto26);
    EXPECT_EQ(fotograflar(false, k25), foto25);
    birak(tutan);

    const DegistirmeSonucu t = Ogrenci_TumBilgileri_Degistir(120, {"130", "1120", "Ali", "Demir"});
    ASSERT_TRUE(degisti(t)) << metni(t);
    EXPECT_EQ(t.degisenYillar.size(), 3);
    EXPECT_EQ(adi(y24_, 50), "Ali Demir 1120");
    EXPECT_EQ(adi(y25_, 130), "Ali Demir 1120");
    EXPECT_EQ(adi(yil_, 130), "Ali Demir 1120");
}

// The files commit the last first: when the first file written cannot be
// committed (another copy keeps reading it past the wait), the later years
// stay changed, and the message says exactly which years changed and which
// did not, naming each file; their photos follow the number, the first
// year's stays.
TEST_F(NumaraDegistirmeTest, KaydedilemeyenIlkDosyaYillariTekTekSoyler)
{
    TutanKopya tutan = tutanKopya(y24_.path(), db::Transaction::Read);
    const std::string d24 = dokum(y24_);
    const DegistirmeSonucu s = Ogrenci_TumBilgileri_Degistir(120, {"130", "1120", "Ali", "Demir"});
    birak(tutan);
    // Later years changed: it went through there, and the years are named.
    EXPECT_TRUE(s.bildirim.kaydedildi);
    EXPECT_EQ(s.bildirim.stil, sys::vbOKOnly | sys::vbCritical);
    EXPECT_EQ(s.degisenYillar, QStringList({"2025-2026 (KONAKLIK.MDB)", "2026-2027 (KONAKLIK.MDB)"}));
    EXPECT_EQ(s.degismeyenYillar, QStringList({"2024-2025 (KONAKLIK.MDB)"}));
    EXPECT_EQ(s.bildirim.metin, QStringLiteral("2024-2025 (KONAKLIK.MDB) dosyası başka bir yerden kullanıldığı için "
                                      "değiştirilemedi.\nÖğrencinin bilgileri değiştirilen yıllar: 2025-2026 (KONAKLIK.MDB), "
                                          "2026-2027 (KONAKLIK.MDB). Değiştirilemeyen yıllar: 2024-2025 "
                                          "(KONAKLIK.MDB)."));
    EXPECT_EQ(dokum(y24_), d24);
    EXPECT_EQ(adi(y25_, 130), "Ali Demir 1120");
    EXPECT_EQ(adi(yil_, 130), "Ali Demir 1120");
    EXPECT_TRUE(s.gecerliYilDegisti);
    EXPECT_EQ(s.yeniNo, 130);
    EXPECT_EQ(fotograflar(false, k26), QStringList({"00000121.JPG", "00000130.JPG"}));
    EXPECT_EQ(fotograflar(false, k25), QStringList({"00000130.JPG"}));
}

// Another copy of the program (a separate process) changes the files
// between the panel's load and its "Tamam", or while the clerk reads the
// question: what it changed elsewhere stays, what both changed is asked
// about, a student it deleted or archived is not written back, a number it
// took is refused inside the write; a refusal writes nothing in any year.
struct BaskaKopyaDurumu {
    struct Yazim {
        int dosya;      // 0 this year, 1 its archive, 2 2025-2026, 3 2024-2025
        const char* sql;
    };
    const char* ad;
    qint64 no;                      // the student the panel loads
    OgrenciKimligi yeni;
    std::vector<Yazim> arkadan;     // the other copy, after the load
    std::vector<Yazim> soruda;      // ... while the question is open
    int cevap;                      // -1: nothing asked; 0 "Hayır"; 1 "Evet"
    core::KayitTuru tur;            // what the change came to
    const char* mesajda;
    // The student afterwards, "number: name surname school-number", in this
    // year (with class and room), 2025-2026 and 2024-2025.
    const char* sonra[3];
};

const std::vector<BaskaKopyaDurumu>& baskaKopyaDurumlari()
{
    static const char* kSil = "DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=120; "
                              "DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=120";
    static const std::vector<BaskaKopyaDurumu> l = {
        {"ayni alan, Hayir", 120, {"130", "1120", "Ali", "Demir"},
         {{0, "UPDATE OgrenciGenel SET Ogr_Soyadi='Kaya' WHERE Ogr_Konaklik_No=120"}}, {},
         0, core::KayitTuru::Kaydedildi, "kayıtlı değeriyle bırakıldı",
         {"130: Ali Kaya 1120 9A 101", "130: Ali Demir 1120", "50: Ali Demir 1120"}},
        {"ayni alan, Evet", 120, {"130", "1120", "Ali", "Demir"},
         {{0, "UPDATE OgrenciGenel SET Ogr_Soyadi='Kaya' WHERE Ogr_Konaklik_No=120"}}, {},
         1, core::KayitTuru::Kaydedildi, "",
         {"130: Ali Demir 1120 9A 101", "130: Ali Demir 1120", "50: Ali Demir 1120"}},
        // The question comes up in 2025-2026, written after 2024-2025: it
        // is asked once, with no file locked.
        {"gecen yil ayni alan, Hayir", 120, {"130", "1120", "Ali", "Demir"},
         {{2, "UPDATE OgrenciGenel SET Ogr_Soyadi='Kaya' WHERE Ogr_Konaklik_No=120"}}, {},
         0, core::KayitTuru::Kaydedildi, "kayıtlı değeriyle bırakıldı",
         {"130: Ali Demir 1120 9A 101", "130: Ali Kaya 1120", "50: Ali Demir 1120"}},
        {"baska alan", 120, {"130", "1120", "Ali", "Yılmaz"},
         {{0, "UPDATE OgrenciGenel SET Ogr_Soyadi='Yılmazer', Ogr_Sinif='10B' WHERE Ogr_Konaklik_No=120; "
              "UPDATE OgrenciKonaklik SET A_Ogr_Oda_No='102' WHERE A_Ogr_Konaklik_No=120"}},
         {}, -1, core::KayitTuru::Kaydedildi, "",
         {"130: Ali Yılmazer 1120 10B 102", "130: Ali Yılmaz  1120", "50: Ali Yılmaz 1120"}},
        {"bu yil silindi", 120, {"130", "1120", "Ali", "Demir"}, {{0, kSil}}, {}, -1, core::KayitTuru::Gitmis,
         "2026-2027 (KONAKLIK.MDB) dosyasındaki Ali Yılmaz (120), ekrana getirildikten sonra başka bir yerden silinmiş",
         {}},
        {"bu yil arsive tasindi", 120, {"130", "1120", "Ali", "Demir"},
         {{1, "INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (120); "
              "INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi) "
              "VALUES (120, 'Ali', 'Yılmaz', 1120)"},
          {0, kSil}},
         {}, -1, core::KayitTuru::Gitmis,
         "Ali Yılmaz (120), ekrana getirildikten sonra başka bir yerden arşive taşınmış", {}},
        {"gecen yil silindi", 120, {"130", "1120", "Ali", "Demir"},
         {{2, "DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=120"}}, {}, -1, core::KayitTuru::Gitmis,
         "2025-2026 (KONAKLIK.MDB) dosyasındaki Ali Yılmaz (120)", {}},
        // 2024-2025 is the first file written: the new number is taken there
        // while the question about its surname is open.
        {"numara soru acikken alindi", 121, {"131", "1121", "Veli", "Kara"},
         {{3, "UPDATE OgrenciGenel SET Ogr_Soyadi='Kayalı' WHERE Ogr_Konaklik_No=121"}},
         {{3, "INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi) "
              "VALUES (131, 'Ayşe', 'Er', 77)"}},
         1, core::KayitTuru::Eklenmis, "2024-2025 (KONAKLIK.MDB) dosyasında 131 konaklik numarası başka", {}},
        {"numara soru acikken etut devamsizliginda alindi", 121, {"131", "1121", "Veli", "Kara"},
         {{3, "UPDATE OgrenciGenel SET Ogr_Soyadi='Kayalı' WHERE Ogr_Konaklik_No=121"}},
         {{3, "INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO) VALUES (131,'20241001',1)"}},
         1, core::KayitTuru::Eklenmis, "2024-2025 (KONAKLIK.MDB) dosyasında 131 konaklik numarası başka", {}},
        // ... or in this year's archive: the year file's write holds it too.
        {"numara soru acikken arsivde alindi", 121, {"131", "1121", "Veli", "Kara"},
         {{3, "UPDATE OgrenciGenel SET Ogr_Soyadi='Kayalı' WHERE Ogr_Konaklik_No=121"}},
         {{1, "INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (131)"}},
         1, core::KayitTuru::Eklenmis, "Aynı Konaklik Nolu Bir Öğrenci Arşivde Olduğundan Kayıt Yapılamaz", {}},
    };
    return l;
}

class NumaraBaskaKopyaTest : public NumaraDegistirmeTest, public ::testing::WithParamInterface<size_t> {
protected:
    db::Database& dosya(int i) { return *std::array<db::Database*, 4>{&yil_, &arsiv_, &y25_, &y24_}.at(size_t(i)); }
    void yaz(const std::vector<BaskaKopyaDurumu::Yazim>& l)
    {
        for (const auto& y : l)
            ASSERT_TRUE(testsupport::BaskaKopyaYazar(dosya(y.dosya).path(), QString::fromUtf8(y.sql))) << y.sql;
    }
    std::string satir(db::Database& v, qint64 no, bool yer)
    {
        QString s = QString::number(no) + QStringLiteral(": ") + adi(v, no);
        if (yer)
            s += u' ' + alan(v, "SELECT G.Ogr_Sinif & ' ' & K.A_Ogr_Oda_No FROM OgrenciGenel G, OgrenciKonaklik K "
                                "WHERE G.Ogr_Konaklik_No=? AND K.A_Ogr_Konaklik_No=G.Ogr_Konaklik_No",
                             {no});
        return s.toStdString();
    }
};

TEST_P(NumaraBaskaKopyaTest, Durum)
{
    const BaskaKopyaDurumu& d = baskaKopyaDurumlari().at(GetParam());
    SCOPED_TRACE(d.ad);
    ogrenci(yil_, 200, 1200, "Ayşe", "Er");   // another student, left as he is
    NumaraYuklemesi yukleme;
    DegistirmeSonucu okuma;
    ASSERT_TRUE(NumaraYukle(d.no, yukleme, okuma)) << metni(okuma);
    yaz(d.arkadan);
    const auto once = hepsininDokumu();
    std::vector<std::pair<std::vector<qint64>, QString>> ogrenciOnce;
    for (int i : {0, 2, 3}) ogrenciOnce.push_back({satirlar(dosya(i), d.no), adi(dosya(i), d.no)});
    const qint64 yeniNo = d.yeni.konaklikNo.toLongLong();
    const auto tasinan = satirlar(yil_, d.no);

    int soruldu = 0;
    const DegistirmeSonucu s = Ogrenci_TumBilgileri_Degistir(yukleme, d.yeni, [&](const QList<core::DegisenAlan>& a) {
        ++soruldu;
        for (int i : {0, 2, 3}) EXPECT_FALSE(dosya(i).inTransaction());
        EXPECT_EQ(a.size(), 1);
        EXPECT_TRUE(a.value(0).ad.contains("Soyadı")) << a.value(0).ad.toStdString();
        yaz(d.soruda);
        return d.cevap == 1;
    });
    EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
    const bool gecti = d.tur == core::KayitTuru::Kaydedildi;
    EXPECT_EQ(s.bildirim.tur, d.tur) << metni(s);
    EXPECT_EQ(s.bildirim.kaydedildi, gecti) << metni(s);
    if (*d.mesajda)
        EXPECT_TRUE(s.bildirim.metin.contains(QString::fromUtf8(d.mesajda))) << metni(s);
    else
        EXPECT_EQ(s.bildirim.metin, QStringLiteral("Öğrencinin bilgileri %1 yıl dosyasında değiştirildi: %2.")
                                        .arg(s.degisenYillar.size())
                                        .arg(s.degisenYillar.join(QStringLiteral(", "))));
    if (!gecti) {
        EXPECT_TRUE(s.degisenYillar.isEmpty());
        EXPECT_TRUE(s.bildirim.metin.contains("Hiçbir yıl dosyası değiştirilmedi")) << metni(s);
        if (d.soruda.empty()) {
            EXPECT_EQ(hepsininDokumu(), once);
        }
        std::vector<std::pair<std::vector<qint64>, QString>> ogrenciSonra;
        for (int i : {0, 2, 3}) ogrenciSonra.push_back({satirlar(dosya(i), d.no), adi(dosya(i), d.no)});
        EXPECT_EQ(ogrenciSonra, ogrenciOnce);
        if (!d.soruda.empty()) {
            EXPECT_EQ(satirlar(y24_, yeniNo)[0], 0);   // only the other copy's row
        }
        return;
    }
    EXPECT_EQ(satirlar(yil_, yeniNo), tasinan);
    EXPECT_EQ(satirlar(yil_, d.no), (std::vector<qint64>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(satir(yil_, yeniNo, true), d.sonra[0]);
    EXPECT_EQ(satir(y25_, yeniNo, false), d.sonra[1]);
    EXPECT_EQ(satir(y24_, 50, false), d.sonra[2]);
    EXPECT_EQ(satir(yil_, 200, false), "200: Ayşe Er 1200");
}

INSTANTIATE_TEST_SUITE_P(Durumlar, NumaraBaskaKopyaTest, ::testing::Range<size_t>(0, baskaKopyaDurumlari().size()),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::to_string(i.param); });

// The panel opens only with the right, a maximum stay of 1 or more and the
// loaded student; it shows the stored values, whatever the form's boxes
// hold.
TEST_F(NumaraDegistirmeTest, PanelAcilisi)
{
    sys::ScriptedPrompter p;
    sys::ScopedPrompter kullan(sys::setPrompter, p);
    core::oturum().MaxKalisYili = QStringLiteral("4");
    KomutBaglami b;
    b.yukluNo = 120;
    b.kutuMetni = QStringLiteral("120");
    NumaraPaneliAcilisi a = NumaraPaneliAc(b);
    ASSERT_TRUE(a.acildi);
    EXPECT_EQ(a.kayitli.konaklikNo, "120");
    EXPECT_EQ(a.kayitli.okulNo, "1120");
    EXPECT_EQ(a.kayitli.adi, "Ali");
    EXPECT_EQ(a.kayitli.soyadi, "Yılmaz");
    EXPECT_EQ(p.count(), 0);

    core::oturum().MaxKalisYili = QStringLiteral("0");
    EXPECT_FALSE(NumaraPaneliAc(b).acildi);
    EXPECT_EQ(p.last().text, kMaxKalisYiliMesaji);
    core::oturum().MaxKalisYili = QStringLiteral("4");
    b.kutuMetni = QStringLiteral("121");
    EXPECT_FALSE(NumaraPaneliAc(b).acildi);
    EXPECT_EQ(p.last().text, GecerliOgrenciYokMesaji());
    core::oturum().YazmaYetkileri[QStringLiteral("G1")] = QStringLiteral("0");
    b.kutuMetni = QStringLiteral("120");
    EXPECT_FALSE(NumaraPaneliAc(b).acildi);
    const auto once = hepsininDokumu();
    const int kutular = p.count();
    const DegistirmeSonucu s = NumaraDegistir(b, a.kayitli, {"130", "1120", "Ali", "Yılmaz"}, {});
    EXPECT_FALSE(s.bildirim.kaydedildi);
    EXPECT_TRUE(s.bildirim.metin.isEmpty()) << metni(s);   // the right's own box said it
    EXPECT_EQ(p.count(), kutular + 1);
    EXPECT_EQ(hepsininDokumu(), once);
}

}  // namespace studenttest
