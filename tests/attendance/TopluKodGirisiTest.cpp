// The bulk entry of one code: the code list, looking students up, and the
// save paths (whole day and noon, the code stored before, no code chosen,
// a student without a roll-call row, no write right, a number typed without
// Enter, a date outside the school year, archive mode).

#include "attendance/TopluKodGirisi.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/SayfaMetinleri.h"
#include "tests/support/Sorucular.h"

using namespace attendance;

namespace {

constexpr int kSira = 36;  // 5 October
const QDate kTarih(2026, 10, 5);

using testsupport::dizi;

TEST(TopluKodlari, TenItemsWithTheLetterOfTheMode)
{
    EXPECT_EQ(DevamsizlikKodAdlari(), (QStringList{"Evci", "Devamsız", "Raporlu", "İzinli", "Geç", "Nöbet", "Cezalı",
                                                  "Sevkli", "Faaliyet", "Mazeret"}));
    const char* tam[] = {"E", "D", "R", "İ", "G", "N", "C", "S", "F", "M"};
    const char* yarim[] = {"e", "d", "r", "i", "g", "n", "c", "s", "f", "m"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(DevamsizlikKodHarfi(i, true), QString::fromUtf8(tam[i]));
        EXPECT_EQ(DevamsizlikKodHarfi(i, false), QString::fromUtf8(yarim[i]));
    }
    EXPECT_EQ(DevamsizlikKodHarfi(-1, true), "");
}

class TopluKodGirisiTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().YazmaYetkileri.insert("D2", "1");
        for (db::Database* v : {&yil_, &arsiv_}) {
            db::Transaction tx(*v);
            for (int no = 1; no <= 4; ++no)
                v->execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES "
                           "(?,?,'Ada',?)",
                           {no, no + 100, QStringLiteral("Soyad%1").arg(no)}, db::FailOnError);
            tx.commit();
        }
        devamYaz();
        g_.setMaxRows(0);
        TopluGridiniHazirla(g_);
    }
    // 1: home leave stored for the day in both strings; 2: "d" in the
    // morning and at noon, "I" elsewhere; 3: Null noon; 4: no row.
    void devamYaz()
    {
        for (db::Database* v : {&yil_, &arsiv_}) {
            db::Transaction tx(*v);
            v->execute("DELETE FROM OgrenciDevamsizlik");
            v->execute("INSERT INTO OgrenciDevamsizlik VALUES (1, ?, ?)", {dizi({{kSira, u'E'}}), dizi({{kSira, u'e'}})},
                       db::FailOnError);
            v->execute("INSERT INTO OgrenciDevamsizlik VALUES (2, ?, ?)",
                       {dizi({{kSira, u'd'}, {3, u'I'}}, 372), dizi({{kSira, u'd'}})}, db::FailOnError);
            v->execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah) VALUES (3, ?)", {dizi({})},
                       db::FailOnError);
            tx.commit();
        }
    }
    // Types a number into the last row and presses Enter there.
    TopluKodGirisi::Sonuc ekle(TopluKodGirisi& t, qint64 no, const QString& kod)
    {
        const int r = g_.maxRows();
        g_.setText(r, kTsNo, QString::number(no));
        const auto s = t.OgrenciBul(g_, r, kod);
        if (s.eklendi) g_.setMaxRows(r + 1);
        return s;
    }
    QVariant sabah(db::Database& v, qint64 no) { return v.scalar("SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no}).toVariant(); }
    QVariant oglen(db::Database& v, qint64 no) { return v.scalar("SELECT D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?", {no}).toVariant(); }
    static QString kod(const QVariant& d) { return d.toString().mid(kSira - 1, 1); }

    grid::Grid g_;
    sys::ScriptedPrompter soru_;
    sys::ScopedPrompter soruKullan_{sys::setPrompter, soru_};
};

TEST_F(TopluKodGirisiTest, SavePathsWriteTheCodeIntoTheStringTheListWasMadeFor)
{
    struct Durum {
        const char* ad;
        bool tamGun;
        int giris;
        QString secilen;         // "" no code chosen
        qint64 no;
        QString gosterilen;      // column 5 after the look-up
        QString sabahKodu, oglenKodu;  // at the slot after the save ("-" Null)
    };
    const Durum durumlar[] = {
        {"whole day replaces home leave", true, 1, "D", 1, "D", "D", "e"},
        {"noon sick note, morning untouched", false, 2, "r", 1, "r", "E", "r"},
        {"no code chosen writes the stored code back", false, 1, "", 2, "d", "d", "d"},
        {"Null noon string of a row stays Null in the morning", false, 1, "n", 3, "n", "n", "-"},
        {"a student without a row gets one at the save", false, 2, "e", 4, "e", " ", "e"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        devamYaz();
        g_.setMaxRows(0);
        TopluGridiniHazirla(g_);
        core::oturum().TamGun = d.tamGun;
        TopluKodGirisi t(yil_, "D2", d.tamGun);
        t.listeyeBasla(kTarih, d.giris);
        const auto s = ekle(t, d.no, d.secilen);
        ASSERT_TRUE(s.eklendi) << qPrintable(s.mesaj);
        EXPECT_EQ(g_.text(1, kTsAdi), "Ada");
        EXPECT_EQ(g_.text(1, kTsOkulNo), QString::number(d.no + 100));
        EXPECT_EQ(g_.text(1, kTsKod), d.gosterilen);
        EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciDevamsizlik"), 3);  // looking up writes nothing
        ASSERT_TRUE(testsupport::Bildir(t.Devamsizliklari_Kaydet(g_, testsupport::SorulmamaliSorucu())));
        const QVariant sb = sabah(yil_, d.no), og = oglen(yil_, d.no);
        EXPECT_EQ(sb.isNull() ? QString("-") : kod(sb), d.sabahKodu);
        EXPECT_EQ(og.isNull() ? QString("-") : kod(og), d.oglenKodu);
        if (!sb.isNull()) {
            EXPECT_TRUE(sb.toString().size() == 374 || d.no == 2);
        }
        EXPECT_EQ(sabah(arsiv_, 1).toString(), dizi({{kSira, u'E'}}));  // the other file untouched
    }
}

// Another copy stores a code for a listed student before the clerk lists
// the next one and saves. The student keeps what he was listed with: the
// other copy's code is asked about at the save ("Hayır" keeps it), not
// taken as listed when the next student came and written over unasked.
TEST_F(TopluKodGirisiTest, ACodeAnotherCopyStoresAfterAStudentWasListedIsAskedAbout)
{
    struct Durum {
        const char* ad;
        bool evet;
        QChar birinci;   // student 3's morning code afterwards
    };
    const Durum durumlar[] = {{"Hayır", false, u'm'}, {"Evet", true, u'r'}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        devamYaz();
        g_.setMaxRows(0);
        TopluGridiniHazirla(g_);
        core::oturum().TamGun = false;
        TopluKodGirisi t(yil_, "D2", false);
        t.listeyeBasla(kTarih, 1);
        ASSERT_TRUE(ekle(t, 3, "r").eklendi);
        const QString yol = yil_.path();
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            db::Database b = db::Database::open(yol);
            b.execute("UPDATE OgrenciDevamsizlik SET D_Sabah=? WHERE D_Ogr_Konaklik_No=3", {dizi({{kSira, u'm'}})},
                      db::FailOnError);
            return true;
        }));
        ASSERT_TRUE(ekle(t, 4, "r").eklendi);
        testsupport::SiraliSorucu sor({d.evet});
        ASSERT_TRUE(testsupport::Bildir(t.Devamsizliklari_Kaydet(g_, sor.sorucu())));
        ASSERT_EQ(sor.sorular.size(), 1);
        ASSERT_EQ(sor.sorular[0].size(), 1);
        EXPECT_EQ(sor.sorular[0][0].kayitli, "m");
        EXPECT_EQ(sor.sorular[0][0].ekrandaki, "r");
        EXPECT_EQ(kod(sabah(yil_, 3)), QString(d.birinci));
        EXPECT_EQ(kod(sabah(yil_, 4)), "r");
    }
}

TEST_F(TopluKodGirisiTest, TotalsCountBothRollCallsWithoutTheDotlessI)
{
    TopluKodGirisi t(yil_, "D2", false);
    t.listeyeBasla(kTarih, 1);
    const auto s = ekle(t, 2, "");
    ASSERT_TRUE(s.eklendi);
    EXPECT_EQ(s.toplam.Devamsiz, 1.0);
    EXPECT_EQ(s.toplam.Izinli, 0.0);
    EXPECT_EQ(s.toplam.GecsizToplam(), 1.0);
}

TEST_F(TopluKodGirisiTest, RefusalsKeepTheFileAsItWas)
{
    TopluKodGirisi t(yil_, "D2", true);
    t.listeyeBasla(kTarih, 1);
    ASSERT_TRUE(ekle(t, 1, "D").eklendi);

    // The same number again, a number without a student, nothing typed.
    auto s = ekle(t, 1, "D");
    EXPECT_FALSE(s.eklendi);
    EXPECT_EQ(s.mesaj, "Bu Numara 1. satırda listeye eklenmiş.");
    EXPECT_EQ(g_.text(2, kTsNo), "");
    for (qint64 no : {999, 0}) {
        s = ekle(t, no, "D");
        EXPECT_FALSE(s.eklendi);
        EXPECT_EQ(s.mesaj, "Girilen Numarada Öğrenci Kayıtlı Değil");
    }

    // A number typed without Enter: refused, naming the row.
    g_.setText(2, kTsNo, "3");
    EXPECT_FALSE(testsupport::Bildir(t.Devamsizliklari_Kaydet(g_, testsupport::SorulmamaliSorucu())));
    EXPECT_TRUE(soru_.last().text.startsWith("2. satırdaki 3 numarası listeye eklenmedi")) << qPrintable(soru_.last().text);
    g_.setText(2, kTsNo, "");

    // No write right of D2.
    core::oturum().YazmaYetkileri.insert("D2", "0");
    EXPECT_FALSE(testsupport::Bildir(t.Devamsizliklari_Kaydet(g_, testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(soru_.last().text, "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
    EXPECT_EQ(soru_.last().title, "Uyarı");
    EXPECT_EQ(kod(sabah(yil_, 1)), "E");
    EXPECT_EQ(g_.text(1, kTsKod), "D");  // the list stays as it was

    // With the right the same list saves.
    core::oturum().YazmaYetkileri.insert("D2", "1");
    EXPECT_TRUE(testsupport::Bildir(t.Devamsizliklari_Kaydet(g_, testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(kod(sabah(yil_, 1)), "D");
}

TEST_F(TopluKodGirisiTest, ADateOutsideTheSchoolYearListsNobody)
{
    TopluKodGirisi t(yil_, "D2", true);
    t.listeyeBasla(QDate(2025, 10, 5), 1);
    const auto s = ekle(t, 1, "D");
    EXPECT_FALSE(s.eklendi);
    EXPECT_EQ(s.mesaj, "Eğitim Yilı ile Devamsızlığın Kaydedileceği Yıl Aynı Değil");
    EXPECT_EQ(g_.text(1, kTsNo), "1");  // the typed number stays
}

TEST_F(TopluKodGirisiTest, ArchiveModeWritesTheArchiveOnly)
{
    arsivModu(true);
    TopluKodGirisi t(DevamDeposu::ArsivModuDosyasi(), "D2", true);
    t.listeyeBasla(kTarih, 1);
    ASSERT_TRUE(ekle(t, 1, "R").eklendi);
    ASSERT_TRUE(testsupport::Bildir(t.Devamsizliklari_Kaydet(g_, testsupport::SorulmamaliSorucu())));
    EXPECT_EQ(kod(sabah(arsiv_, 1)), "R");
    EXPECT_EQ(kod(sabah(yil_, 1)), "E");
}

}  // namespace
