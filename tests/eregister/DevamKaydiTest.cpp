/*
 * Follows attendance through the school's year database in both directions. DevamsizliklariYaz
 * puts fetched absences into the morning day strings of OgrenciDevam; GonderimSatirlari reads
 * morning and noon strings back as one row per student and day, matched against the identity
 * numbers the page lists, and GonderimSirala orders them. GonderimGunluguYaz then records for each
 * row whether it was sent. The fixture works on a scratch folder and reaches the tables directly,
 * so a test can set up and inspect the strings without the functions under test. The last test
 * covers the warning totals and needs no database.
 */
#include "eregister/data/DevamKaydi.h"
#include "eregister/data/GunlukKlasoru.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "eregister/data/UyariKaydi.h"
#include "platform/ini/IniFile.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace eregister;

namespace {

using testsupport::kYil;

class DevamKaydi : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the database connections are closed before dir_
    // goes.
    void TearDown() override { db::Engine::closeAll(); }
    db::Database vt() { return *OgrenciVeritabaniAc(arac_, kYil); }
    void ogrenci(qint64 no, const QString& adi, const QString& soyadi, const QString& sinif, const QString& tc)
    {
        vt().execute("INSERT INTO OgrenciMAin (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_MernisNo) "
                     "VALUES (?, ?, ?, ?, ?)",
                     {no, adi, soyadi, sinif, tc});
    }
    // An invalid QVariant for a half day is stored as Null, which differs from a string of blanks;
    // the tests use it for a noon that was never written.
    void devam(qint64 no, const QString& adi, const QString& soyadi, const QVariant& sabah, const QVariant& ogle)
    {
        vt().execute("INSERT INTO OgrenciDevam (D_Ogr_Numarasi, D_OGR_ADI, D_OGR_SOYADI, D_Sabah, D_Ogle) "
                     "VALUES (?, ?, ?, ?, ?)",
                     {no, adi, soyadi, db::Value::fromVariant(sabah), db::Value::fromVariant(ogle)});
    }
    QString sabah(qint64 no)
    {
        return vt().scalar("SELECT D_Sabah FROM OgrenciDevam WHERE D_Ogr_Numarasi = ?", {no}).asString();
    }
    // Slots count from 1, characters from 0, hence slot - 1. A slot above uzunluk would be out of
    // range, so July and August codes need a length of 372.
    static QString dizi(std::initializer_list<std::pair<int, QChar>> kodlar, int uzunluk = 310)
    {
        QString s(uzunluk, u' ');
        for (const auto& [slot, kod] : kodlar) s[slot - 1] = kod;
        return s;
    }

    testsupport::ScratchDir dir_;
    // Built from dir_, so it has to be declared after it.
    QString arac_ = dir_.path() + QStringLiteral("/Sadeli");
};

}  // namespace

TEST_F(DevamKaydi, FetchSaveWritesTheMorningSlotsAndTheLastRowWins)
{
    devam(12, QStringLiteral("ALİ"), QStringLiteral("KAYA"), QString(371, u'x') + u'y', QVariant());
    // "0012" and "12" are the same student, so both rows land on one string. O'NEIL checks that a
    // quote in a name survives the write.
    const QList<DevamsizlikSatiri> satirlar = {
        {"5-A", "0012", "1", "ALİ", "KAYA", QDate(2026, 12, 7), "TAM GÜN"},
        {"5-A", "12", "1", "ALİ", "KAYA", QDate(2026, 12, 7), "GEÇ"},   // same day: the later kind wins
        {"5-A", "13", "2", "AYŞE", "O'NEIL", QDate(2026, 9, 1), "NÖBETÇİ"},
        {"5-A", "13", "2", "AYŞE", "O'NEIL", QDate(2026, 12, 8), "BİLİNMEYEN"},
        {"5-A", "14", "3", "CAN", "EREN", QDate(2027, 7, 2), "YARIM GÜN"},
    };
    const DevamKayitSonucu s = DevamsizliklariYaz(arac_, kYil, satirlar);
    ASSERT_EQ(s.durum, DevamKayitDurumu::Kaydedildi) << s.mesaj.toStdString();
    // The existing 372-character string keeps its length and other characters.
    QString beklenen = QString(371, u'x') + u'y';
    // 7 December is slot 3 * 31 + 7 = 100, index 99. The later GEÇ leaves G where TAM GÜN would
    // have left D.
    beklenen[99] = u'G';
    EXPECT_EQ(sabah(12), beklenen);
    // Fetched absences go to the morning column; the noon value stays Null instead of becoming a
    // blank string.
    EXPECT_TRUE(vt().scalar("SELECT D_Ogle FROM OgrenciDevam WHERE D_Ogr_Numarasi = 12").isNull());
    // A new row: 310 blanks but the codes written; a kind outside the table writes nothing.
    EXPECT_EQ(sabah(13), dizi({{1, u'F'}}));
    EXPECT_EQ(vt().scalar("SELECT D_OGR_SOYADI FROM OgrenciDevam WHERE D_Ogr_Numarasi = 13").asString(),
              QStringLiteral("O'NEIL"));
    // July: the string grows to the whole year's slots.
    EXPECT_EQ(sabah(14), dizi({{312, u'Y'}}, 372));
    // Saving again writes the same characters, and adds no row.
    ASSERT_EQ(DevamsizliklariYaz(arac_, kYil, satirlar).durum, DevamKayitDurumu::Kaydedildi);
    // Student 12 had a row already; 13 and 14 each gained one.
    EXPECT_EQ(vt().scalar("SELECT COUNT(*) FROM OgrenciDevam").asInt(), 3);
    EXPECT_EQ(sabah(12), beklenen);
}

TEST_F(DevamKaydi, FetchSaveWithoutAYearStoresNothing)
{
    // The year selects the database, so an empty one is reported as a failed opening and not as a
    // save of nothing.
    EXPECT_EQ(DevamsizliklariYaz(arac_, QString(), {{"5-A", "1", "", "A", "B", QDate(2026, 9, 1), "GEÇ"}}).durum,
              DevamKayitDurumu::VeritabaniAcilamadi);
}

TEST_F(DevamKaydi, SendRowsFromTheDayStrings)
{
    ogrenci(12, QStringLiteral("ALİ"), QStringLiteral("KAYA"), QStringLiteral("5-A"), QStringLiteral("111"));
    ogrenci(7, QStringLiteral("AYŞE"), QStringLiteral("O'NEIL"), QStringLiteral("5-A"), QStringLiteral("222"));
    // This student has no OgrenciDevam row and therefore adds nothing to the result.
    ogrenci(9, QStringLiteral("CAN"), QStringLiteral("EREN"), QStringLiteral("5-A"), QStringLiteral("333"));
    ogrenci(3, QStringLiteral("DİĞER"), QStringLiteral("SINIF"), QStringLiteral("5-B"), QStringLiteral("444"));
    // Morning "D" on 7 December, Null noon: one row with an empty noon. A
    // code on 31 September (no such day) and on 2 July gives nothing here.
    devam(12, QStringLiteral("ALİ"), QStringLiteral("KAYA"), dizi({{100, u'D'}, {31, u'D'}}), QVariant());
    // Slot 101 is 8 December with a code in both halves, giving one row; slot 102 is 9 December
    // with a noon code alone, giving a row with a blank morning.
    devam(7, QStringLiteral("AYŞE"), QStringLiteral("O'NEIL"), dizi({{101, u'd'}}), dizi({{101, u'Y'}, {102, u'G'}}));
    // Has a code inside the dates but belongs to 5-B, so it must stay out of the 5-A rows.
    devam(3, QStringLiteral("DİĞER"), QStringLiteral("SINIF"), dizi({{100, u'D'}}), QVariant());
    // The position in this list is what SayfaSirasiBul returns; the empty entry at 0 stands for a
    // page line without an identity number.
    const QStringList sayfa{QString(), QStringLiteral("222"), QStringLiteral("111")};
    const QString sube = QStringLiteral("5. Sınıf / A Şubesi");
    auto satirlar = GonderimSatirlari(arac_, kYil, QStringLiteral("5-A"), sube, QDate(2026, 12, 9), QDate(2026, 12, 7),
                                      QStringList{QString(), QStringLiteral("222")});
    ASSERT_TRUE(satirlar);
    GonderimSirala(*satirlar);
    QStringList ozet;
    for (const GonderimSatiri& s : *satirlar)
        ozet << QStringLiteral("%1 %2 %3 %4|%5 %6").arg(s.tarih, s.numara, s.sabah, s.ogle).arg(s.kontrol).arg(s.sec);
    // Dates reversed cover the same days; a student the page does not list is
    // neither found nor ticked.
    EXPECT_EQ(ozet, (QStringList{"07.12.2026 12 D |0 0", "08.12.2026 7 d Y|1 1", "09.12.2026 7  G|1 1"}));

    // Start 15 August, end 15 September: every school day from 15 September to 15 August.
    satirlar = GonderimSatirlari(arac_, kYil, QStringLiteral("5-A"), sube, QDate(2026, 8, 15), QDate(2026, 9, 15), sayfa);
    ASSERT_TRUE(satirlar);
    // Both dates are in 2026, yet the December rows are found: the limits are taken as places in
    // the September to August year. Slots 100, 101 and 102 give the three rows; the D in slot 31
    // lies within the limits but has no real date.
    EXPECT_EQ(satirlar->size(), 3);
    EXPECT_EQ(SayfaSirasiBul(sayfa, QStringLiteral("111")), 2);
    // An empty number is not found even though entry 0 is empty, so a student without one cannot
    // be tied to a blank line.
    EXPECT_EQ(SayfaSirasiBul(sayfa, QString()), -1);
    EXPECT_EQ(SayfaSirasiBul(sayfa, QStringLiteral("111 ")), -1);
    // Without a year the result holds no list at all, which a caller can tell from an empty list.
    EXPECT_FALSE(GonderimSatirlari(arac_, QString(), QStringLiteral("5-A"), sube, QDate(2026, 8, 15),
                                   QDate(2026, 9, 15), sayfa));
}

TEST_F(DevamKaydi, SortBySectionThenDateText)
{
    QList<GonderimSatiri> l;
    const auto satir = [](const char* sube, const char* tarih, const char* soyadi) {
        GonderimSatiri s;
        s.sube = QString::fromUtf8(sube);
        s.tarih = QString::fromLatin1(tarih);
        s.soyadi = QString::fromUtf8(soyadi);
        return s;
    };
    l << satir("6. Sınıf / A Şubesi", "01.10.2026", "B") << satir("5. Sınıf / B Şubesi", "02.09.2026", "C")
      << satir("5. Sınıf / B Şubesi", "01.10.2026", "A");
    GonderimSirala(l);
    EXPECT_EQ(l.at(0).soyadi, QStringLiteral("A"));   // 01.10 before 02.09, as text
    EXPECT_EQ(l.at(1).soyadi, QStringLiteral("C"));
    EXPECT_EQ(l.at(2).soyadi, QStringLiteral("B"));
}

TEST_F(DevamKaydi, SendLogAndItsFolder)
{
    // The name becomes a single folder, so separators of either kind and two dots in a row, even
    // inside a name as in "x..y", give an empty path.
    for (const char* ad : {"", "a/b", "a\\b", "..", "x..y"})
        EXPECT_EQ(GunlukKlasoru(arac_, QString::fromLatin1(ad)), QString()) << ad;
    const QString klasor = GunlukKlasoru(arac_, QStringLiteral("okul 765432"));
    ASSERT_FALSE(klasor.isEmpty());
    // Qt keeps one hex digit per class of user, so 0x0077 covers the group and other bits.
    EXPECT_EQ(QFileInfo(klasor).permissions() & 0x0077, 0);
    GonderimSatiri s;
    s.tarih = QStringLiteral("05.10.2026");
    // The trailing blank is deliberate: the log key below has a single blank before the dash, so
    // the section text is trimmed.
    s.sube = QStringLiteral("5. Sınıf / B Şubesi ");
    s.tcKimlik = QStringLiteral("111");
    GonderimSatiri t = s;
    t.tcKimlik = QStringLiteral("222");
    // Results pair with rows by position. The second call passes one row, and the entry for 222
    // must survive it.
    ASSERT_TRUE(GonderimGunluguYaz(klasor, {s, t}, {true, true}));
    ASSERT_TRUE(GonderimGunluguYaz(klasor, {s}, {false}));   // a later send overwrites the value
    ini::IniFile f(klasor + QStringLiteral("/DVMAKTAR.ini"));
    EXPECT_EQ(f.keys(u"DEVMASIZLIKLAR"),
              (QStringList{"05.10.2026 - 5. Sınıf / B Şubesi - 111", "05.10.2026 - 5. Sınıf / B Şubesi - 222"}));
    EXPECT_EQ(f.value(u"DEVMASIZLIKLAR", u"05.10.2026 - 5. Sınıf / B Şubesi - 111"), QStringLiteral("Aktarılmadı"));
    EXPECT_EQ(f.value(u"DEVMASIZLIKLAR", u"05.10.2026 - 5. Sınıf / B Şubesi - 222"), QStringLiteral("Aktarıldı"));
    EXPECT_EQ(QFile(f.path()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST(UyariKaydi, TotalsAndRowsPerIdentityNumber)
{
    const std::pair<const char*, double> sayilar[] = {{"12", 12}, {"12.5", 12.5}, {"12,5", 12.5}, {" 3 ", 3}};
    for (const auto& [metin, deger] : sayilar) {
        ASSERT_TRUE(ToplamDevamsizlik(QString::fromLatin1(metin))) << metin;
        EXPECT_DOUBLE_EQ(*ToplamDevamsizlik(QString::fromLatin1(metin)), deger) << metin;
    }
    // Unreadable or negative text gives no value, so it cannot be mistaken for a total of zero.
    for (const char* kotu : {"", "yok", "1.2.3", "-4"}) EXPECT_FALSE(ToplamDevamsizlik(QString::fromLatin1(kotu))) << kotu;
    QList<UyariSatiri> l;
    // A number not yet listed is appended and its new index returned. Blanks around it are
    // ignored, so three calls leave two rows.
    EXPECT_EQ(UyariSatiriBul(l, QStringLiteral(" 111")), 0);
    EXPECT_EQ(UyariSatiriBul(l, QStringLiteral("222")), 1);
    EXPECT_EQ(UyariSatiriBul(l, QStringLiteral("111 ")), 0);
    EXPECT_EQ(l.size(), 2);
}
