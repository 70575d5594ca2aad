// The placing conditions hold inside the write, whatever another copy did
// after the screen checked them. Copy A (this process) moves student 1 into
// bed 2 of room 102 and is asked, because copy B (a separate process) had
// moved him meanwhile; while the question is open, B deletes room 102,
// makes it a study hall, cuts it to one bed, gives its bed 2 or locker 2 to
// another student, or reserves it for girls. A answers "Evet": nothing is
// written, student 1 stays where B put him, and A is told the true cause.

#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "rooms/OdaDegistirme.h"
#include "rooms/OdaYerleri.h"
#include "tests/rooms/OdaFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/OturumKapsami.h"

#include <QDir>

using namespace rooms;

namespace {

using YerlesimKurali = roomtest::OdaFixture;

TEST_F(YerlesimKurali, ARoomChangedWhileTheQuestionWasOpenIsNotTaken)
{
    struct Durum {
        const char* ad;
        const char* soruSirasinda;  // B's statement while A is asked
        bool kaydedildi;
        const char* mesajda;
    };
    const Durum durumlar[] = {
        {"nothing changed", "UPDATE Oda SET ODA_M2=1 WHERE ODA_Oda_No='101'", true, ""},
        {"room deleted", "DELETE FROM Oda WHERE ODA_Oda_No='102'", false,
         "Seçilen oda (Bina: A, Kat: 1, Oda: 102) tanımlı değil"},
        {"room made a study hall", "UPDATE Oda SET ODA_Turu='E' WHERE ODA_Oda_No='102'", false,
         "Seçilen oda (Bina: A, Kat: 1, Oda: 102) bir yatakhane odası değil"},
        {"room cut to one bed", "UPDATE Oda SET ODA_Yatak_Sayisi=1 WHERE ODA_Oda_No='102'", false,
         "2 numaralı yatak bu odada yok (Bina: A, Kat: 1, Oda: 102)"},
        {"bed given", "UPDATE OgrenciKonaklik SET A_Ogr_Oda_No='102', A_Ogr_Yatak_No='2' WHERE A_Ogr_Konaklik_No=3",
         false, "2 numaralı yatak (Bina: A, Kat: 1, Oda: 102) başka bir öğrenciye verilmiştir: Veli Yılmaz"},
        {"locker given", "UPDATE OgrenciKonaklik SET A_Ogr_Oda_No='102', A_Ogr_Yatak_No=NULL, A_Ogr_Dolap_No='2' "
                         "WHERE A_Ogr_Konaklik_No=3",
         false, "2 numaralı dolap (Bina: A, Kat: 1, Oda: 102) başka bir öğrenciye verilmiştir: Veli Yılmaz"},
        {"room reserved for girls", "UPDATE Oda SET ODA_CINSIYET=2 WHERE ODA_Oda_No='102'", false,
         "Kızlar için ayrılmış odaya erkek öğrenci atanamaz. (Bina: A, Kat: 1, Oda: 102)"},
    };
    // A session: a locker another student holds asks the year's setting
    // whether lockers are shared (here they are not).
    const QString kok = dir_.path() + QStringLiteral("/kok");
    ASSERT_TRUE(QDir().mkpath(kok));
    testsupport::OturumKapsami oturum(kok, QStringLiteral("2026-2027"));
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const char* tablo : {"Oda", "OgrenciKonaklik", "OgrenciGenel"})
            v_.execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(tablo), {}, db::FailOnError);
        for (const char* o : {"101", "102", "103"}) oda("A", "1", o, "Y", 2, 2, 1);
        ogrenci(1, "A", "1", "101", "1", "1");
        ogrenci(3, "A", "1", "103", "1", "1", "E", "Veli");
        OdaDegistirme od(v_);
        OdaDegistirmeModeli m;
        od.OdaYukle(m, kBirinciOda, "A", "1", "101");
        od.OdaYukle(m, kIkinciOda, "A", "1", "102");
        ASSERT_EQ(m.Birak(kBirinciOda, 1, kIkinciOda, 2), TasimaSonucu::Tasindi);
        // B had moved him since the list was loaded: A is asked.
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(
            yol_, "UPDATE OgrenciKonaklik SET A_Ogr_Oda_No='103', A_Ogr_Yatak_No='2', A_Ogr_Dolap_No='2' "
                  "WHERE A_Ogr_Konaklik_No=1"));
        int soruldu = 0;
        QString mesaj;
        const bool kaydedildi = od.Kaydet(m, &mesaj, [&](const QList<core::DegisenAlan>&) {
            ++soruldu;
            EXPECT_FALSE(v_.inTransaction());
            EXPECT_TRUE(testsupport::BaskaKopyaYazar(yol_, QString::fromUtf8(d.soruSirasinda)));
            return true;
        });
        EXPECT_EQ(soruldu, 1);
        EXPECT_EQ(kaydedildi, d.kaydedildi) << mesaj.toStdString();
        EXPECT_TRUE(mesaj.contains(QString::fromUtf8(d.mesajda))) << mesaj.toStdString();
        EXPECT_EQ(alan("SELECT A_Ogr_Oda_No & '/' & A_Ogr_Yatak_No & '/' & A_Ogr_Dolap_No FROM OgrenciKonaklik "
                       "WHERE A_Ogr_Konaklik_No=1"),
                  d.kaydedildi ? "102/2/2" : "103/2/2");
    }
}

// The beds screen: student 1 of room 102 is typed into bed 2 of room 101;
// before the save another copy (a separate process) deletes room 101, makes
// it a study hall or reserves it for girls. The save writes nothing and
// says why; with nothing changed it places him.
TEST_F(YerlesimKurali, TheBedsScreenPlacesOnlyIntoARoomThatStillTakesHim)
{
    struct Durum {
        const char* ad;
        const char* arkadan;
        bool kaydedildi;
        const char* mesajda;
    };
    const Durum durumlar[] = {
        {"nothing changed", "UPDATE Oda SET ODA_M2=1 WHERE ODA_Oda_No='101'", true, ""},
        {"room deleted", "DELETE FROM Oda WHERE ODA_Oda_No='101'", false,
         "Seçilen oda (Bina: A, Kat: 1, Oda: 101) tanımlı değil"},
        {"room made a study hall", "UPDATE Oda SET ODA_Turu='E' WHERE ODA_Oda_No='101'", false,
         "Seçilen oda (Bina: A, Kat: 1, Oda: 101) bir yatakhane odası değil"},
        {"room reserved for girls", "UPDATE Oda SET ODA_CINSIYET=2 WHERE ODA_Oda_No='101'", false,
         "Kızlar için ayrılmış odaya erkek öğrenci atanamaz. (Bina: A, Kat: 1, Oda: 101)"},
    };
    const QString kok = dir_.path() + QStringLiteral("/kok");
    ASSERT_TRUE(QDir().mkpath(kok));
    testsupport::OturumKapsami oturum(kok, QStringLiteral("2026-2027"));
    core::oturum().YazmaYetkileri.insert(QStringLiteral("G3"), QStringLiteral("1"));
    sys::ScriptedPrompter p;
    sys::ScopedPrompter kullan(sys::setPrompter, p);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        p.clear();
        for (const char* tablo : {"Oda", "OgrenciKonaklik", "OgrenciGenel"})
            v_.execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(tablo), {}, db::FailOnError);
        for (const char* o : {"101", "102"}) oda("A", "1", o, "Y", 2, 2, 1);
        ogrenci(1, "A", "1", "102", "1", "1");
        OdaYerleri y(v_, QStringLiteral("G3"));
        y.KapasiteGoster(OdaYerleri::Mod::Yeniden);
        int satir = 0;
        for (int r = 1; r <= y.odaListesi().maxRows(); ++r)
            if (y.odaListesi().text(r, kOlOda) == QLatin1String("101")) satir = r;
        ASSERT_TRUE(y.OdaSec(satir));
        y.yataklar().setText(2, kYsNo, QStringLiteral("1"));
        ASSERT_TRUE(y.NumaraGir(2));
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yol_, QString::fromUtf8(d.arkadan)));
        p.clear();
        EXPECT_EQ(y.YerleriKaydet(), d.kaydedildi);
        const QString mesaj = p.count() ? p.last().text : QString();
        EXPECT_TRUE(mesaj.contains(QString::fromUtf8(d.mesajda))) << mesaj.toStdString();
        EXPECT_EQ(alan("SELECT A_Ogr_Oda_No & '/' & A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1"),
                  d.kaydedildi ? "101/2" : "102/1");
    }
}

}  // namespace
