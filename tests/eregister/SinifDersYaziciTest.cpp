/*
 * Saves class rows, then class-course rows, and reads them back from the database to compare whole
 * records as text. A fixture gives each test its own tool folder, and helpers reopen the student
 * and teacher databases in that folder after a save. The result object is checked first, for its
 * status, its count of written rows and its list of names left out, and the stored rows after it.
 * Saves are repeated on the same folder because a second run has to update rows and not add to
 * them.
 */
#include "eregister/data/OkulVeriKlasoru.h"
#include "eregister/data/SinifDersYazici.h"
#include "platform/db/Recordset.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace eregister;

namespace {

using testsupport::kYil;

class SinifDersYazimi : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the databases are closed while dir_
    // still exists.
    void TearDown() override { db::Engine::closeAll(); }
    db::Database ogrenci() { return *OgrenciVeritabaniAc(arac_, kYil); }
    db::Database vtl() { return *VtlVeritabaniAc(arac_, true); }
    // Turns each record into one string, its values joined by bars in the order of kolonlar. An
    // empty value leaves nothing between two bars, as in "5-B|O'NEIL AY||I5". Row order comes from
    // the query alone, so callers sort with ORDER BY.
    QStringList satirlar(db::Database vt, const QString& sql, const QStringList& kolonlar)
    {
        QStringList s;
        for (db::Recordset r = vt.query(sql); !r.eof(); r.moveNext()) {
            QStringList h;
            for (const QString& k : kolonlar) h << r.fields(k).asString();
            s << h.join(u'|');
        }
        return s;
    }

    // Must stay above arac_, whose initializer reads dir_.path(); members are initialized in the
    // order of declaration.
    testsupport::ScratchDir dir_;
    QString arac_ = dir_.path() + QStringLiteral("/Sadeli");
};

}  // namespace

TEST_F(SinifDersYazimi, ClassesAreUpdatedInPlaceAndKeepOtherRows)
{
    const QString uzun = QStringLiteral("ABDURRAHMAN MUSTAFA KEMALETTİN UZUNOĞLU");
    // The second row has no class code and is reported by its display name. The third has an
    // apostrophe that must survive the SQL, and an empty field.
    QList<SinifSatiri> s = {{"1. Sınıf - A Şubesi", "1-A", uzun, "VELİ KAYA", "I1"},
                            {"Anaokulu 4 Yaş - ", "", "X", "Y", ""},
                            {"5. Sınıf - B Şubesi", "5-B", "O'NEIL AY", "", "I5"}};
    YazmaSonucu r = SiniflariYaz(arac_, kYil, s);
    ASSERT_EQ(r.durum, YazmaDurumu::Kaydedildi);
    EXPECT_EQ(r.yazilan, 2);
    EXPECT_EQ(r.yazilmayanlar, QStringList{"Anaokulu 4 Yaş - "});
    // A class no longer listed keeps its row; a second save updates in place.
    ogrenci().execute("INSERT INTO Siniflar (S_Sinifkod, S_Seviye) VALUES ('9-Z', 'L8')");
    s[0].ogretmen = QStringLiteral("YENİ ÖĞRETMEN");
    r = SiniflariYaz(arac_, kYil, s);
    ASSERT_EQ(r.durum, YazmaDurumu::Kaydedildi);
    const QStringList kolon = {"S_Sinifkod", "S_Sinif_Ogretmeni", "S_Mudur_Yardimcisi", "S_Seviye"};
    EXPECT_EQ(satirlar(ogrenci(), "SELECT * FROM Siniflar ORDER BY S_Sinifkod", kolon),
              (QStringList{"1-A|YENİ ÖĞRETMEN|VELİ KAYA|I1", "5-B|O'NEIL AY||I5", "9-Z|||L8"}));
    s[0].ogretmen = uzun;
    SiniflariYaz(arac_, kYil, s);
    // The 39-character name is cut to its first 30, which end right after the third word.
    EXPECT_EQ(ogrenci().scalar("SELECT S_Sinif_Ogretmeni FROM Siniflar WHERE S_Sinifkod='1-A'").asString(),
              uzun.left(30));
}

TEST_F(SinifDersYazimi, ABadYearOpensNothing)
{
    EXPECT_EQ(SiniflariYaz(arac_, QStringLiteral("2026"), {{"x", "1-A", "", "", ""}}).durum,
              YazmaDurumu::VeritabaniAcilamadi);
    EXPECT_EQ(SinifDersleriniYaz(arac_, kYil, false, {}).durum, YazmaDurumu::VeritabaniAcilamadi);
}

TEST_F(SinifDersYazimi, CoursesNumberedPerClassWithTheirTeachers)
{
    // The second row has no course code and must be left out; the last one shares a teacher with
    // the third.
    QList<DersSatiri> s;
    s << DersSatiri{"1. Sınıf / A", "1-A", "MAT", "Matematik", "4", "ABC DEF-GHI JKL", false}
      << DersSatiri{"1. Sınıf / A", "1-A", "", "Rehberlik", "0", "ALİ VELİ", false}
      << DersSatiri{"1. Sınıf / A", "1-A", "SEC1", "Seçmeli Ders (Drama)", "2", "ABC DEF GHI", true}
      << DersSatiri{"2. Sınıf / B", "2-B", "TRK", "Türkçe", "10", "A B C D", false}
      << DersSatiri{"2. Sınıf / B", "2-B", "MAT", "Matematik", "5", "ABC DEF GHI", false};
    YazmaSonucu r = SinifDersleriniYaz(arac_, kYil, true, s);
    ASSERT_EQ(r.durum, YazmaDurumu::Kaydedildi) << r.hata.toStdString();
    EXPECT_EQ(r.yazilan, 4);
    EXPECT_EQ(r.yazilmayanlar, QStringList{"1. Sınıf / A Rehberlik"});
    // Saving again duplicates nothing.
    ASSERT_EQ(SinifDersleriniYaz(arac_, kYil, true, s).durum, YazmaDurumu::Kaydedildi);
    const QStringList kolon = {"Sd_Sinifkod", "Sd_Derskod", "Sd_Dersadi", "Sd_Haftalik_Derssaati",
                               "Sd_Ders_Ogretmeni", "Sd_Secmeli_Ders_Kodu", "Sd_Takdir_Tesekkur_Siniri",
                               "Sd_Basari_Siniri", "Sd_Karne_Sirasi", "Sd_Sira"};
    // Numbering starts at 1 in each class, follows the list order and skips the row left out, so
    // SEC1 gets 2 and not 3. The elective loses its bracketed part, and a double teacher name is
    // shortened to initials and surnames.
    EXPECT_EQ(satirlar(ogrenci(), "SELECT * FROM sinifdersleri ORDER BY Sd_Sinifkod, Sd_Sira", kolon),
              (QStringList{"1-A|MAT|Matematik|4|A. DEF-G. JKL||2|2|1|1", "1-A|SEC1|Seçmeli Ders|2|ABC DEF GHI|X|2|2|2|2",
                           "2-B|TRK|Türkçe|10|A B C D||2|2|1|1", "2-B|MAT|Matematik|5|ABC DEF GHI||2|2|2|2"}));
    // The shared teacher has one row, split at the last space into first names and surname. "A B C
    // D" stays on its course but gets no row here.
    EXPECT_EQ(satirlar(vtl(), "SELECT * FROM Vtl_Ogretmen ORDER BY Vtl_Ogrt_Gorevden_Ayrilis_Acik",
                       {"Vtl_Ogrt_Gorevden_Ayrilis_Acik", "Vtl_Ogrt_Adi", "Vtl_Ogrt_Soyadi", "Vtl_Ogrt_MernisNo"}),
              (QStringList{"A.DEF-G.JKL|A. DEF-G.|JKL|0", "ABCDEFGHI|ABC DEF|GHI|0"}));
}
