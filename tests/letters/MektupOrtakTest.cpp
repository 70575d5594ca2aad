// The pieces both letter screens share: the template rule, the placeholders,
// the work tables, the address lines, the blocks of day lines, the warning
// date check and the stored warning dates.

#include "letters/MektupOrtak.h"

#include "core/Guncelleme.h"
#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/SemaYardimcilari.h"
#include "platform/text/Cp1254.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"

#include <QFile>

#include <optional>

namespace {

using namespace letters;

QByteArray dosyaBaytlari(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SablonTest : public studenttest::OgrenciFixture {};

TEST_F(SablonTest, ReadsBackExactlyAsWrittenInCp1254)
{
    const QString yol = SablonYolu(kDevamsizlikSablonu);
    const QStringList metinler = {
        QStringLiteral("Tek satır: ğüşıöçİĞÜŞÖÇ"),
        QStringLiteral("A\nB"),                  // a single line break
        QStringLiteral("A\n\nB"),                // an empty line between
        QStringLiteral("\nbaşta ve sonda\n"),    // breaks at both ends
        QString(),
    };
    for (const QString& m : metinler) {
        ASSERT_EQ(SablonYaz(yol, m), QString());
        const SablonOkumasi o = SablonOku(yol);
        EXPECT_TRUE(o.var);
        EXPECT_EQ(o.metin, m) << m.toStdString();
    }
    // On disk: Windows-1254 with CR LF line ends and one closing CR LF.
    ASSERT_EQ(SablonYaz(yol, QStringLiteral("Öğrenci\nşube")), QString());
    EXPECT_EQ(dosyaBaytlari(yol), text::toCp1254(u"Öğrenci\r\nşube\r\n"));
    const QFile::Permissions baskalari = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                         QFile::WriteOther | QFile::ExeOther;
    EXPECT_FALSE(QFile::permissions(yol) & baskalari);
}

TEST_F(SablonTest, AFileWrittenElsewhereReadsByItsLines)
{
    const QString yol = SablonYolu(kDevamsizlikSablonu);
    testsupport::writeBytes(yol, text::toCp1254(u"Sayın veli,\r\nöğrenciniz\r\n\r\nson\r\n"));
    EXPECT_EQ(SablonOku(yol).metin, QStringLiteral("Sayın veli,\nöğrenciniz\n\nson"));
}

TEST_F(SablonTest, ATextTheCodePageCannotHoldIsRefusedAndTheFileKept)
{
    const QString yol = SablonYolu(kDevamsizlikSablonu);
    ASSERT_EQ(SablonYaz(yol, QStringLiteral("eski")), QString());
    const QString hata = SablonYaz(yol, QStringLiteral("yeni ✓"));
    EXPECT_TRUE(hata.contains(QStringLiteral("DEVAMSIZLIK_MEKTUP.TXT"))) << hata.toStdString();
    EXPECT_EQ(SablonOku(yol).metin, QStringLiteral("eski"));
}

TEST_F(SablonTest, AnUnwritableFolderGivesAMessageNamingTheFile)
{
    // A folder in the file's place cannot be replaced by a file (whoever runs the test).
    const QString yol = SablonYolu(kOzelMektupSablonu);
    ASSERT_TRUE(QDir().mkpath(yol + QStringLiteral("/icinde")));
    const QString hata = SablonYaz(yol, QStringLiteral("x"));
    EXPECT_EQ(hata, QStringLiteral("OZEL_MEKTUP.TXT dosyasına yazılamadı."));
}

TEST_F(SablonTest, AMissingTemplateGetsTheStandardTextWrittenOnlyWithTheRight)
{
    const SablonYuklemesi yetkisiz = SablonYukle(kEtutDevamsizlikSablonu, StandartEtutMektupMetni(), false);
    EXPECT_EQ(yetkisiz.metin, StandartEtutMektupMetni());
    EXPECT_FALSE(QFileInfo::exists(SablonYolu(kEtutDevamsizlikSablonu)));

    const SablonYuklemesi y = SablonYukle(kEtutDevamsizlikSablonu, StandartEtutMektupMetni(), true);
    EXPECT_EQ(y.hata, QString());
    EXPECT_EQ(SablonOku(SablonYolu(kEtutDevamsizlikSablonu)).metin, StandartEtutMektupMetni());
    // An existing file is read, never replaced by the standard text.
    ASSERT_EQ(SablonYaz(SablonYolu(kEtutDevamsizlikSablonu), QStringLiteral("kendi metnim")), QString());
    EXPECT_EQ(SablonYukle(kEtutDevamsizlikSablonu, StandartEtutMektupMetni(), true).metin,
              QStringLiteral("kendi metnim"));
}

TEST(MektupMetinleri, StandardTextsCarryTheCorrectedWording)
{
    EXPECT_TRUE(StandartMektupMetni().startsWith(QStringLiteral("Konaklığımıza kayıtlı -NUMARA- no'lu -ADSOYAD- aşağıda "
                                                                "yazılı günlerde okula gelmemiştir.")));
    EXPECT_TRUE(StandartEtutMektupMetni().contains(QStringLiteral("günlerde etüde gelmemiştir. Belgeye bağlı özürünün")));
    EXPECT_TRUE(StandartOzelMektupMetni().contains(QStringLiteral("-GUN- günü bulmuştur.")));
    for (const QString& m : {StandartMektupMetni(), StandartEtutMektupMetni(), StandartOzelMektupMetni()})
        EXPECT_TRUE(text::fitsCp1254(m));
}

TEST(MektupMetinleri, PlaceholdersAreFilledInOrder)
{
    struct Durum {
        const char* metin;
        const char* sinif;
        const char* ad;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {"-NUMARA- ve -NUMARA-", "9-A", "Ali Veli", "512 ve 512"},
        {"-SINIF- -ADSOYAD- -GUN- gün", "9-A", "Deneme Öğrenci", "9-A Deneme Öğrenci 7 gün"},
        {"-sinif- -NUMARA -numara-", "9-A", "X", "-sinif- -NUMARA -numara-"},   // exact only
        {"-SINIF-", "-NUMARA-", "X", "512"},               // a value holding a later placeholder
        {"-ADSOYAD-", "X", "-ADSOYAD-", "-ADSOYAD-"},      // not searched again by its own step
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(YerTutuculariDoldur(QString::fromUtf8(d.metin), QString::fromUtf8(d.sinif), 512,
                                      QString::fromUtf8(d.ad), 7),
                  QString::fromUtf8(d.beklenen))
            << d.metin;
}

TEST(MektupTablosuTest, RowsAndColumnsFromOneAndCountsOfDates)
{
    MektupTablosu b(kBaslikSutunlari);
    EXPECT_EQ(b.metin(1, 1), QString());
    for (int n : {7, 3, 9}) b.yaz(b.satirEkle(), kBaslikNumaraSutunu, QString::number(n));
    EXPECT_EQ(BaslikSatiri(b, 3), 2);
    EXPECT_EQ(BaslikSatiri(b, 4), 0);
    b.yaz(1, 32, QStringLiteral("dışarıda"));
    EXPECT_EQ(b.metin(1, 32), QString());

    MektupTablosu g(kGunSutunlari);
    const char* satirlar[][2] = {{"01/10/2026", "7"}, {"01/10/2026", "7"}, {"02/10/2026", "7"}, {"", "3"},
                                 {"05/01/2027", "9"}};
    for (auto& s : satirlar) {
        const int r = g.satirEkle();
        g.yaz(r, 2, QString::fromLatin1(s[0]));
        g.yaz(r, kGunNumaraSutunu, QString::fromLatin1(s[1]));
    }
    EXPECT_EQ(FarkliTarihSayisi(g, 7), 2);
    EXPECT_EQ(FarkliTarihSayisi(g, 3), 0);
    EXPECT_EQ(FarkliTarihSayisi(g, 9), 1);
}

TEST(MektupTablosuTest, SchoolNameInSixtyCharacterSlices)
{
    const QString ad = QString(60, u'A') + QString(60, u'B') + QStringLiteral("  Ç LİSESİ");
    const auto p = OkulAdiParcalari(ad);
    EXPECT_EQ(p[0], QString(60, u'A'));
    EXPECT_EQ(p[1], QString(60, u'B'));
    EXPECT_EQ(p[2], QStringLiteral("Ç LİSESİ"));
    EXPECT_EQ(p[3], QString());
}

// The letter's address: the home address, else the work address, as every
// page prints an address. How it is broken into the letter's lines is the
// letter's (YurtMektubuRaporuTest).
TEST(Adres, EvAdresiYoksaIsAdresi)
{
    EXPECT_EQ(VeliAdresi(QStringLiteral("  "), QStringLiteral(" iş ")), QStringLiteral("iş"));
    EXPECT_EQ(VeliAdresi(QStringLiteral(" ev "), QStringLiteral("iş")), QStringLiteral("ev"));
    // The form's lines of 30, the first one full: its last word and the next
    // line's first stay two words on the letter.
    const QString satir1 = QStringLiteral("ORGANİZE SANAYİ BÖLGESİ 3.CADD");
    ASSERT_EQ(satir1.size(), 30);
    const QString formdaki = satir1 + QStringLiteral("E NO 12").leftJustified(30) + QString(30, u' ');
    EXPECT_EQ(VeliAdresi(formdaki, QString()), satir1 + QStringLiteral(" E NO 12"));
}

MektupTablosu gunTablosu(const std::vector<std::pair<qint64, int>>& mektuplar)
{
    MektupTablosu g(kGunSutunlari);
    for (auto [numara, adet] : mektuplar)
        for (int i = 1; i <= adet; ++i) {
            const int r = g.satirEkle();
            g.yaz(r, 1, QString::number(i));
            g.yaz(r, kGunNumaraSutunu, QString::number(numara));
        }
    return g;
}

TEST(GunBloklari, EachLetterFillsWholeBlocksAndTheNextStartsANewPage)
{
    struct Durum {
        std::vector<std::pair<qint64, int>> mektuplar;
        int blok;
        int yerSayisi;
    };
    const Durum durumlar[] = {
        {{{1, 3}}, 60, 60},
        {{{1, 60}}, 60, 60},
        {{{1, 61}}, 60, 120},
        {{{1, 3}, {2, 61}, {3, 1}}, 60, 240},
        {{{1, 3}, {2, 5}}, 66, 132},  // stored margins giving a taller body
    };
    for (const Durum& d : durumlar) {
        const MektupTablosu g = gunTablosu(d.mektuplar);
        const std::vector<GunYeri> y = GunYerleri(g, d.blok);
        ASSERT_EQ(int(y.size()), d.yerSayisi);
        int satir = 0, ilk = 0;
        for (size_t i = 0; i < y.size(); ++i) {
            if (y[i].satir) {
                EXPECT_EQ(y[i].satir, ++satir);   // every row once, in order
            }
            if (y[i].yeniSayfa) {
                ++ilk;
                EXPECT_EQ(i % size_t(d.blok), 0u);             // only at a block's start
                EXPECT_EQ(g.metin(y[i].satir, 1), QStringLiteral("1"));
            }
        }
        EXPECT_EQ(satir, g.satirSayisi());
        EXPECT_EQ(ilk, int(d.mektuplar.size()) - 1);          // not before the first letter
        EXPECT_FALSE(y.front().yeniSayfa);
    }
    // 61 lines: the 61st opens the second block, followed by 59 empty slots.
    const std::vector<GunYeri> y = GunYerleri(gunTablosu({{1, 61}}), 60);
    EXPECT_EQ(y[60].satir, 61);
    EXPECT_EQ(std::count_if(y.begin() + 61, y.end(), [](const GunYeri& g) { return g.satir == 0; }), 59);
}

TEST(GunBloklari, ABlockIsAsManyLinesAsThePageHolds)
{
    EXPECT_EQ(BlokSatirSayisi(4800), 60);   // the layout's own margins on Letter
    EXPECT_EQ(BlokSatirSayisi(4799), 57);
    EXPECT_EQ(BlokSatirSayisi(5300), 66);
    EXPECT_EQ(BlokSatirSayisi(100), 3);     // never less than one line a column
}

TEST(UyariTarihi, TheChecksAndTheirMessages)
{
    const QString ay = QStringLiteral("Geçersiz AY girdiniz! Tekrar deneyiniz.");
    const QString yil = QStringLiteral("Geçersiz YIL girdiniz! Tekrar deneyiniz.");
    const QString tarih = QStringLiteral("Geçersiz tarih girdiniz! Tekrar deneyiniz.");
    const std::pair<const char*, QString> durumlar[] = {
        {"15.03.2027", {}},  {"15032027", {}},   {"31.12.1985", yil}, {"01.01.1990", {}}, {"31.12.2100", {}},
        {"01.01.2101", yil}, {"15.13.2014", ay}, {"31.02.2014", tarih}, {"45.10.2014", {}}, {"", {}},
        {"5.10.2014", yil},  {"29.02.2028", {}}, {"12.ab.2027", ay},
    };
    for (const auto& [metin, beklenen] : durumlar)
        EXPECT_EQ(UyariTarihiMesaji(QString::fromLatin1(metin)), beklenen) << metin;
}

class UyariTarihleriTest : public studenttest::OgrenciFixture {
protected:
    void ogrenci(qint64 no, std::array<const char*, 4> tarihler)
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Tarama_Tarih1, Ogr_Tarama_Tarih2, "
                     "Ogr_Tarama_Tarih3, Ogr_Tarama_Tarih4) VALUES (?,?,?,?,?)",
                     {no, db::Value::fromVariant(tarihler[0] ? QVariant(QString::fromLatin1(tarihler[0])) : QVariant()),
                      db::Value::fromVariant(tarihler[1] ? QVariant(QString::fromLatin1(tarihler[1])) : QVariant()),
                      db::Value::fromVariant(tarihler[2] ? QVariant(QString::fromLatin1(tarihler[2])) : QVariant()),
                      db::Value::fromVariant(tarihler[3] ? QVariant(QString::fromLatin1(tarihler[3])) : QVariant())},
                     db::FailOnError);
    }
    QString tarih(qint64 no, int k)
    {
        return alan(yil_, QStringLiteral("SELECT Ogr_Tarama_Tarih%1 FROM OgrenciGenel WHERE Ogr_Konaklik_No=?").arg(k),
                    {no});
    }
};

TEST_F(UyariTarihleriTest, LevelKSetsKAndEmptiesTheHigherLevels)
{
    ogrenci(1, {"01102026", "02112026", "03122026", "04012027"});
    ogrenci(2, {"01102026", "02112026", "03122026", nullptr});
    ogrenci(3, {"01102026", nullptr, nullptr, nullptr});
    ogrenci(4, {"01102026", nullptr, nullptr, nullptr});
    core::YuklenenDegerler okunan = UyariTarihleriYuklemesi();
    for (const qint64 no : {1, 2, 3, 4, 99})
        UyariTarihleriniOku(yil_, okunan, no);
    const UyariKayitSonucu s = UyariTarihleriniKaydet(yil_, kYurtTarihOneki, QStringLiteral("05.03.2027"),
                                                      {{1, 1}, {2, 4}, {3, 2}, {4, 7}, {99, 1}}, okunan);
    EXPECT_TRUE(s.yazildi);
    EXPECT_EQ(s.mesaj, QString());
    const std::array<std::array<const char*, 4>, 4> beklenen = {{
        {"05032027", "", "", ""},
        {"01102026", "02112026", "03122026", "05032027"},
        {"01102026", "05032027", "", ""},
        {"01102026", "", "", ""},   // level 7: nothing changes
    }};
    for (int n = 1; n <= 4; ++n)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(tarih(n, k), QString::fromLatin1(beklenen[size_t(n - 1)][size_t(k - 1)])) << n << "/" << k;
}

// Another copy of the program (a second process, its file opened before the
// scan) stores warning dates of its own between this scan and its save: the
// save empties and writes only what the scan read, while it is still so,
// and never a date the other copy stored; a student the other copy deleted
// is skipped, named. What was kept is said.
TEST_F(UyariTarihleriTest, TheSaveChangesOnlyWhatTheScanReadAndNeverAnotherCopysDate)
{
    const struct {
        qint64 no;
        std::array<const char*, 4> okunan;    // stored at the scan
        const char* arkadan;                  // the other copy's statement after the scan ("" none)
        int seviye;                           // the level this scan decided
        std::array<const char*, 4> beklenen;  // stored after the save
    } durumlar[] = {
        // A higher level's old date read by the scan is emptied, as before;
        // a level read Null stays Null.
        {1, {"01102026", "02112026", nullptr, nullptr}, "", 1, {"05032027", "", nullptr, nullptr}},
        // ... but one another copy stored since stays.
        {2, {"01102026", "02112026", nullptr, nullptr},
         "UPDATE OgrenciGenel SET Ogr_Tarama_Tarih2='15022027' WHERE Ogr_Konaklik_No=2", 1,
         {"05032027", "15022027", nullptr, nullptr}},
        // A level read blank and stored by another copy since stays too.
        {3, {nullptr, nullptr, nullptr, nullptr},
         "UPDATE OgrenciGenel SET Ogr_Tarama_Tarih2='15022027' WHERE Ogr_Konaklik_No=3", 1,
         {"05032027", "15022027", nullptr, nullptr}},
        // The level's own date another copy stored since (its own letter) stays.
        {4, {nullptr, nullptr, nullptr, nullptr},
         "UPDATE OgrenciGenel SET Ogr_Tarama_Tarih1='01032027' WHERE Ogr_Konaklik_No=4", 1,
         {"01032027", nullptr, nullptr, nullptr}},
        // Deleted by another copy: not added back.
        {5, {nullptr, nullptr, nullptr, nullptr}, "DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=5", 1, {}},
    };
    for (const auto& d : durumlar)
        ogrenci(d.no, d.okunan);
    const QString yol = yil_.path();
    std::optional<db::Database> b;
    testsupport::BekleyenKopya kopya(
        [&](int i) {
            const char* sql = durumlar[i].arkadan;
            if (*sql) b->execute(QString::fromUtf8(sql), {}, db::FailOnError);
            return true;
        },
        [&] { b.emplace(db::Database::open(yol)); });
    ASSERT_TRUE(kopya.hazir());

    core::YuklenenDegerler okunan = UyariTarihleriYuklemesi();
    std::vector<UyariKaydi> kayitlar;
    {
        db::Transaction tarama(yil_, db::Transaction::Read);
        for (const auto& d : durumlar) {
            UyariTarihleriniOku(yil_, okunan, d.no);
            kayitlar.push_back({d.no, d.seviye});
        }
        tarama.commit();
    }
    for (int i = 0; i < int(std::size(durumlar)); ++i)
        ASSERT_TRUE(kopya.yap(i));
    ASSERT_TRUE(kopya.bitir());

    const UyariKayitSonucu s = UyariTarihleriniKaydet(yil_, kYurtTarihOneki, QStringLiteral("05.03.2027"), kayitlar,
                                                      okunan);
    EXPECT_TRUE(s.yazildi);
    EXPECT_EQ(s.baskaKopyaninki, 2);   // 2's level 2, 4's level 1
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("5 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden "
                                                "silinmiş; geri eklenmedi.")))
        << qPrintable(s.mesaj);
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("2 uyarı tarihi, taramadan sonra başka bir yerden kaydedildiği için "
                                                "değiştirilmedi.")))
        << qPrintable(s.mesaj);
    for (const auto& d : durumlar) {
        if (d.no == 5) {
            EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=5"), 0);
            continue;
        }
        for (int k = 1; k <= 4; ++k) {
            const db::Value v = yil_.scalar(
                QStringLiteral("SELECT Ogr_Tarama_Tarih%1 FROM OgrenciGenel WHERE Ogr_Konaklik_No=?").arg(k), {d.no});
            const char* beklenen = d.beklenen[size_t(k - 1)];
            if (beklenen)
                EXPECT_EQ(v.asString(), QString::fromLatin1(beklenen)) << d.no << "/" << k;
            else
                EXPECT_TRUE(v.isNull()) << d.no << "/" << k;   // read Null and left so: nothing written
        }
    }
}

TEST_F(UyariTarihleriTest, StoredDatesListedOnceLevelOneFirst)
{
    ogrenci(1, {"01102026", "02112026", nullptr, nullptr});
    ogrenci(2, {"02112026", "", "99999999", nullptr});
    ogrenci(3, {nullptr, "03122026", nullptr, "01102026"});
    const QStringList l = SakliUyariTarihleri(yil_, kYurtTarihOneki);
    EXPECT_EQ(l.mid(0, 2).size(), 2);
    EXPECT_TRUE(l.mid(0, 2).contains(QStringLiteral("01.10.2026")));
    EXPECT_TRUE(l.mid(0, 2).contains(QStringLiteral("02.11.2026")));
    EXPECT_EQ(l.mid(2), QStringList{QStringLiteral("03.12.2026")});
    EXPECT_TRUE(SakliUyariTarihleri(yil_, kEtutTarihOneki).isEmpty());
}

TEST(SabitBilgilerIndeksi, InTheTemplateAndAddedByTheSettingsUpgrade)
{
    testsupport::ScratchDir kok;
    const core::sema::Indeks& i = core::sema::SabitBilgilerIndex1();
    {
        db::Database v = core::sema::VeritabaniOlustur(kok.file("Yeni.mdb"), core::sema::StartupSablonu());
        EXPECT_TRUE(core::IndeksVarmi(v, "sabitbilgiler", i.ad));
    }
    core::sema::Veritabani eski = core::sema::StartupSablonu();
    for (core::sema::Tablo& t : eski.tablolar)
        std::erase_if(t.indeksler, [&](const core::sema::Indeks& x) { return x.ad == i.ad; });
    {
        db::Database v = core::sema::VeritabaniOlustur(kok.file("Eski.mdb"), eski);
        ASSERT_FALSE(core::IndeksVarmi(v, "sabitbilgiler", i.ad));
    }
    db::Engine::closeAll();
    core::SabitMdb_Guncelle(kok.file("Eski.mdb"));
    db::Database v = db::Database::open(kok.file("Eski.mdb"));
    EXPECT_TRUE(core::IndeksVarmi(v, "sabitbilgiler", i.ad));
}

}  // namespace
