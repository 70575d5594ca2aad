// The search across year folders: the query per criteria, the order of the
// files, read-only handles, and what is said about files that could not be
// searched (a damaged file among five year folders).

#include "students/GecmisYilArama.h"

#include "core/VeriDosyalari.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/YilKopyasi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace students;

namespace {

// Checks the search at two levels. Plain tests turn typed boxes into criteria, criteria into SQL
// with bound values, and results into messages, all without a database. The fixture tests run the
// whole path: SetUp plants a few students in different year files, the ara helper runs
// GecmisYillardaAra with an observer that collects hits and damaged files as text, and the tests
// compare those lists in order. Several tests count on the same planted rows, so a change in SetUp
// moves the expected results of more than one of them.
struct SorguDurumu {
    const char* no;
    const char* okulNo;
    const char* adi;
    const char* soyadi;
    bool tamAd;
    const char* sql;
    int parametre;
};

TEST(GecmisAramaSorgusu, CriteriaMakeTheirClausesInOrder)
{
    // The school number's clause comes before the accommodation number's although the boxes are
    // passed the other way round: "7" and "125" give Ogr_Numarasi=? first. In the last row "abc"
    // and the blank name drop out, which leaves one clause and one value.
    const SorguDurumu durumlar[] = {
        {"", "125", "", "", false, "SELECT * FROM OgrenciGenel WHERE Ogr_Numarasi=? ORDER BY Ogr_Numarasi", 1},
        {"7", "", "", "", false, "SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No=? ORDER BY Ogr_Numarasi", 1},
        {"7", "125", "", "", false,
         "SELECT * FROM OgrenciGenel WHERE Ogr_Numarasi=? AND Ogr_Konaklik_No=? ORDER BY Ogr_Numarasi", 2},
        {"", "", "Ali", "", false, "SELECT * FROM OgrenciGenel WHERE Ogr_Adi LIKE ? ORDER BY Ogr_Numarasi", 1},
        {"", "", "Ali", "Kaya", true,
         "SELECT * FROM OgrenciGenel WHERE Ogr_Adi=? AND Ogr_Soyadi=? ORDER BY Ogr_Numarasi", 2},
        {"abc", "", " ", "Kaya", false, "SELECT * FROM OgrenciGenel WHERE Ogr_Soyadi LIKE ? ORDER BY Ogr_Numarasi", 1},
    };
    for (const SorguDurumu& d : durumlar) {
        const GecmisAramaKriteri k = GecmisAramaKriteriOku(QString::fromUtf8(d.no), QString::fromUtf8(d.okulNo),
                                                           QString::fromUtf8(d.adi), QString::fromUtf8(d.soyadi), d.tamAd);
        const GecmisAramaSorgusu q = GecmisAramaSorgusuYap(k);
        EXPECT_EQ(q.sql, QString::fromUtf8(d.sql)) << d.no << d.okulNo << d.adi << d.soyadi;
        EXPECT_EQ(int(q.params.size()), d.parametre);
    }
}

TEST(GecmisAramaSorgusu, TypedTextIsBoundAndItsWildcardsAreLiteral)
{
    // The typed star is bracketed so that it matches a real star, and the outer stars make the
    // search a "contains": O'Neil* is bound as *O'Neil[*]*. The apostrophe may appear only in the
    // bound value; in the SQL text it would end a string literal.
    const GecmisAramaSorgusu q = GecmisAramaSorgusuYap(GecmisAramaKriteriOku("", "", "O'Neil*", "", false));
    ASSERT_EQ(q.params.size(), 1u);
    EXPECT_EQ(q.params[0].asString(), QStringLiteral("*O'Neil[*]*"));
    EXPECT_FALSE(q.sql.contains(QLatin1Char('\'')));
}

TEST(GecmisAramaSorgusu, EmptyOrNonNumericBoxesCountAsNotGiven)
{
    EXPECT_TRUE(GecmisAramaKriteriOku("abc", "", "  ", "", false).bos());
    // Zero counts as no number given, and asking for the full name is no criterion by itself.
    EXPECT_TRUE(GecmisAramaKriteriOku("0", "x1", "", "", true).bos());
    EXPECT_FALSE(GecmisAramaKriteriOku("", "12", "", "", false).bos());
    // Unlike "abc", 1e20 does read as a number, but it is beyond the 64-bit range (about 9.2e18).
    // It is reported with the name of its box instead of being dropped like an empty one.
    const GecmisAramaKriteri buyuk = GecmisAramaKriteriOku("1e20", "", "", "", false);
    EXPECT_FALSE(buyuk.hata.isEmpty());
    EXPECT_TRUE(buyuk.hata.contains(QStringLiteral("Konaklık No")));
}

TEST(GecmisAramaMesajlari, RowClickNamesTheFileKindAndTheFullName)
{
    EXPECT_EQ(KayitYeriMesaji("12", "345", "Ayşe", "Çelik", "2024-2025", "K"),
              QStringLiteral("12 NOLU 345 Ayşe Çelik 2024-2025 YILI NORMAL ARŞİVİNDE KAYITLIDIR."));
    EXPECT_EQ(KayitYeriMesaji("12", "345", "Ayşe", "Çelik", "2024-2025", "A"),
              QStringLiteral("12 NOLU 345 Ayşe Çelik 2024-2025 YILI AYRILMA ARŞİVİNDE KAYITLIDIR."));
    EXPECT_EQ(BozukDosyaMesaji({"2023-2024", "ARSIV.MDB", u'A', {}}),
              QStringLiteral("2023-2024 ARSIV.MDB\r\n DOSYASINDA BOZULMA TESBİT EDİLMİŞTİR. BU YÜZDEN BU DOSYADA "
                             "ÖĞRENCİ ARANAMAYACAKTIR."));
}

TEST(GecmisAramaMesajlari, EndMessageNeverCallsAnUnsearchedFileNotFound)
{
    GecmisAramaSonucu s;
    EXPECT_EQ(AramaSonucMesaji(s), QStringLiteral("ARANILAN ÖĞRENCİ GEÇMİŞ YIL KAYITLARINDA BULUNAMAMIŞTIR."));
    s.bulunan = 25;
    EXPECT_EQ(AramaSonucMesaji(s), QStringLiteral("25 ADET ÖĞRENCİ BULUNMUŞTUR."));
    s.bulunan = 0;
    // Still nothing found, but now one file went unsearched, so the plain "not found" text would
    // claim too much. The message limits itself to the searchable files and ends with the label of
    // the one left out.
    s.aranamayanlar << QStringLiteral("(2023-2024)ARSIV.MDB");
    const QString m = AramaSonucMesaji(s);
    EXPECT_FALSE(m.startsWith(QStringLiteral("ARANILAN ÖĞRENCİ GEÇMİŞ")));
    EXPECT_TRUE(m.contains(QStringLiteral("ARANABİLEN")));
    EXPECT_TRUE(m.endsWith(QStringLiteral("(2023-2024)ARSIV.MDB")));
}

TEST(GecmisAramaDosyalari, NewestYearFirstYearFileBeforeArchive)
{
    // Three entries give four files: the empty year name adds none, and the two named years add
    // two each. The years go in oldest first and must come out newest first.
    const QList<AranacakDosya> d =
        AranacakDosyalar({QString(), QStringLiteral("2024-2025"), QStringLiteral("2025-2026")});
    ASSERT_EQ(d.size(), 4);
    QStringList etiketler;
    for (const AranacakDosya& f : d)
        etiketler << f.etiket() + QLatin1Char(' ') + f.harf;
    EXPECT_EQ(etiketler, QStringList({"(2025-2026)KONAKLIK.MDB K", "(2025-2026)ARSIV.MDB A",
                                      "(2024-2025)KONAKLIK.MDB K", "(2024-2025)ARSIV.MDB A"}));
}

class GecmisYilAramaTest : public studenttest::OgrenciFixture {
protected:
    void ogrenci(db::Database& v, qint64 no, qint64 okulNo, const QString& ad, const QString& soyad)
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Nufus_Ana_Adi, "
                  "Ogr_Nufus_Baba_Adi) VALUES (?,?,?,?,?,?)",
                  {no, okulNo, ad, soyad, QStringLiteral("Fatma"), QStringLiteral("Hasan")}, db::FailOnError);
    }
    // Five year folders: 2022-2023 … 2026-2027, each with both files.
    void SetUp() override
    {
        // The base class sets up first, because yil_, which is filled further down, is inherited
        // from it.
        OgrenciFixture::SetUp();
        for (const char* y : {"2022-2023", "2023-2024", "2024-2025", "2025-2026"})
            studenttest::YilKopyala(QString::fromLatin1(y));
        db::Database y25 = core::YilVeritabaniAc(QString(), QStringLiteral("2025-2026"));
        ogrenci(y25, 40, 900, QStringLiteral("İsmail"), QStringLiteral("Işık"));
        ogrenci(y25, 41, 310, QStringLiteral("Ismail"), QStringLiteral("Şahin"));
        y25.close();
        db::Database a23 = core::YilVeritabaniAc(QStringLiteral("A"), QStringLiteral("2023-2024"));
        ogrenci(a23, 12, 77, QStringLiteral("Mehmet İsmail"), QStringLiteral("Öztürk"));
        a23.close();
        ogrenci(yil_, 5, 5, QStringLiteral("İSMAİL"), QStringLiteral("Kaya"));
        // Everything is closed before a test starts, since the tests overwrite, delete and
        // time-stamp these files and the search has to open them by itself.
        db::Engine::closeAll();
    }
    // durdurAdim is the file, counted from 1, at whose start the search is told to stop. The
    // default -1 never matches, because adim is raised before it is compared. A list left null is
    // simply not filled.
    GecmisAramaSonucu ara(const GecmisAramaKriteri& k, QStringList* satirlar = nullptr, QStringList* bozuklar = nullptr,
                          int durdurAdim = -1)
    {
        AramaGozlemcisi g;
        int adim = 0;
        bool suruyor = true;
        g.bulundu = [&](const BulunanOgrenci& b) {
            // A hit becomes for example "2025-2026K 40 900 İsmail Işık". Both names go in with one
            // arg call, so a percent sign in the first name is not taken for a placeholder.
            if (satirlar)
                *satirlar << QStringLiteral("%1%2 %3 %4 %5 %6").arg(b.yil, QString(b.harf)).arg(b.konaklikNo).arg(b.okulNo).arg(b.adi, b.soyadi);
        };
        g.bozukDosya = [&](const AranacakDosya& d) {
            if (bozuklar)
                *bozuklar << BozukDosyaMesaji(d);
        };
        g.dosyaBasliyor = [&](const AranacakDosya&) {
            if (++adim == durdurAdim)
                suruyor = false;
        };
        g.suruyor = [&] { return suruyor; };
        return GecmisYillardaAra(k, g);
    }
};

TEST_F(GecmisYilAramaTest, FindsInEveryYearNewestFirstWithTurkishCaseRules)
{
    QStringList satirlar;
    // The Turkish pairs are i/İ and ı/I, so the typed "ismail" matches İSMAİL and İsmail but not
    // Ismail. Without the full-name flag it also matches inside "Mehmet İsmail".
    const GecmisAramaSonucu s = ara(GecmisAramaKriteriOku("", "", "ismail", "", false), &satirlar);
    EXPECT_EQ(s.bulunan, 3);
    // "Ismail" (dotless I) is another name than "İsmail"; within a file the
    // rows come by school number.
    EXPECT_EQ(satirlar, QStringList({"2026-2027K 5 5 İSMAİL Kaya", "2025-2026K 40 900 İsmail Işık",
                                     "2023-2024A 12 77 Mehmet İsmail Öztürk"}));
    // ara appends to the list, so it is emptied between searches. With the full-name flag the
    // whole field must match, still ignoring case: İsmail and İSMAİL count, "Mehmet İsmail" does
    // not, which leaves 2.
    satirlar.clear();
    EXPECT_EQ(ara(GecmisAramaKriteriOku("", "", "İsmail", "", true), &satirlar).bulunan, 2);
    satirlar.clear();
    EXPECT_EQ(ara(GecmisAramaKriteriOku("41", "310", "", "", false), &satirlar).bulunan, 1);
    EXPECT_EQ(satirlar, QStringList({"2025-2026K 41 310 Ismail Şahin"}));
}

TEST_F(GecmisYilAramaTest, DamagedAndUnreadableFilesAreNamedAndTheRestSearched)
{
    {
        QFile f(core::YilDbYolu(QStringLiteral("A"), QStringLiteral("2024-2025")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    // A database that holds no student table cannot be queried.
    const QString bos = core::YilDbYolu(QString(), QStringLiteral("2022-2023"));
    ASSERT_TRUE(QFile::remove(bos));
    db::Database::create(bos).close();
    QStringList satirlar, bozuklar;
    const GecmisAramaSonucu s = ara(GecmisAramaKriteriOku("", "", "Mehmet", "", false), &satirlar, &bozuklar);
    EXPECT_EQ(s.bulunan, 1);
    EXPECT_EQ(satirlar, QStringList({"2023-2024A 12 77 Mehmet İsmail Öztürk"}));
    // Only the file that is no database at all is reported through bozukDosya. The one without the
    // table appears just in aranamayanlar, which lists both in search order. The hit in 2023-2024
    // lies between them, so the search went on after the first failure.
    EXPECT_EQ(bozuklar, QStringList({BozukDosyaMesaji({"2024-2025", "ARSIV.MDB", u'A', {}})}));
    EXPECT_EQ(s.aranamayanlar, QStringList({"(2024-2025)ARSIV.MDB", "(2022-2023)KONAKLIK.MDB"}));
    EXPECT_TRUE(AramaSonucMesaji(s).contains(QStringLiteral("(2022-2023)KONAKLIK.MDB")));
}

TEST_F(GecmisYilAramaTest, MissingArchiveIsSkippedSilentlyAndFilesAreNotChanged)
{
    const QString arsiv = core::YilDbYolu(QStringLiteral("A"), QStringLiteral("2025-2026"));
    ASSERT_TRUE(QFile::remove(arsiv));
    const QString y25 = core::YilDbYolu(QString(), QStringLiteral("2025-2026"));
    const QDateTime once = QFileInfo(y25).lastModified();
    const GecmisAramaSonucu s = ara(GecmisAramaKriteriOku("", "", "", "Işık", true));
    EXPECT_EQ(s.bulunan, 1);
    EXPECT_TRUE(s.aranamayanlar.isEmpty());
    // Opening the missing archive must not create it, and the year file that was searched must
    // keep its modification time.
    EXPECT_FALSE(QFileInfo::exists(arsiv));
    EXPECT_EQ(QFileInfo(y25).lastModified(), once);
}

TEST_F(GecmisYilAramaTest, StopTakesEffectAtTheNextFile)
{
    QStringList satirlar;
    // Stopped when the second file starts: it may add its first match, no
    // further file is searched.
    const GecmisAramaSonucu s = ara(GecmisAramaKriteriOku("", "", "i", "", false), &satirlar, nullptr, 2);
    // The first file gives İSMAİL, whose İ matches the typed i. The stop comes as the 2026-2027
    // archive starts, which holds no match, so İsmail in 2025-2026 is never reached.
    EXPECT_TRUE(s.durduruldu);
    EXPECT_EQ(satirlar, QStringList({"2026-2027K 5 5 İSMAİL Kaya"}));
}

TEST_F(GecmisYilAramaTest, OneYearFolderSearchesNothing)
{
    // Removes the older folders with both of their files. Number 5 does exist in the year that
    // remains, yet the result only says that there is a single year.
    for (const char* y : {"2022-2023", "2023-2024", "2024-2025", "2025-2026"})
        ASSERT_TRUE(QFileInfo(core::YilDbYolu(QString(), QString::fromLatin1(y))).dir().removeRecursively());
    EXPECT_TRUE(ara(GecmisAramaKriteriOku("5", "", "", "", false)).tekYil);
}

}  // namespace
