// Every path that places a student meets the same placing conditions: the
// room exists and is a dormitory, the bed is one of its beds and free, the
// locker free, the room's gender his. Student 7, a boy, is to be placed on
// bed 2, locker 2 of room A-1-101 (two beds, boys only; student 50 on bed 1)
// by each path, after the file that receives him was changed so that one
// condition fails (as another copy or another clerk would change it while
// the place was being chosen): each path (the beds screen too, for a student
// moved from another room and one new to the rooms) ends with him placed, or refused
// with nothing of his place written, or (the archive's return) back without
// the place, and the clerk is told why, naming the room, bed or locker.
#include "core/OrtakAramalar.h"
#include "core/VeriDosyalari.h"
#include "import/OgrenciExcelAktarim.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "rooms/OdaDegistirme.h"
#include "rooms/OdaYerleri.h"
#include "students/ArsivTasima.h"
#include "students/BosYerler.h"
#include "students/FormListeleri.h"
#include "students/HizliKayit.h"
#include "students/OgrenciServisi.h"
#include "students/UstYilaAktarma.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace students;

namespace studenttest {

namespace {

const QString kYerlesimSonrakiYil = QStringLiteral("2027-2028");

enum class YerlesimYolu { Form, HizliKayit, ExcelAktarim, OdaDegistirme, ArsivdenGeri, UstYila, Yataklar, YataklaraYeni };

const char* yerlesimYoluAdi(YerlesimYolu y)
{
    switch (y) {
    case YerlesimYolu::Form: return "Form";
    case YerlesimYolu::HizliKayit: return "HizliKayit";
    case YerlesimYolu::ExcelAktarim: return "ExcelAktarim";
    case YerlesimYolu::OdaDegistirme: return "OdaDegistirme";
    case YerlesimYolu::ArsivdenGeri: return "ArsivdenGeri";
    case YerlesimYolu::UstYila: return "UstYila";
    case YerlesimYolu::Yataklar: return "Yataklar";
    case YerlesimYolu::YataklaraYeni: return "YataklaraYeni";
    }
    return "";
}

struct BozulanKosul {
    const char* ad;
    const char* bozan;     // run on the file that receives him; "" breaks nothing
    const char* mesaj;     // what a refusal says (the placing conditions' words)
    const char* arsiv;     // what the archive's return says of the place it did not give
    bool yalnizDolap;      // the archive's return keeps room and bed, drops the locker
};

const BozulanKosul kBozulanKosullar[] = {
    {"free", "", "", "", false},
    {"room deleted", "DELETE FROM Oda WHERE ODA_Oda_No='101'", "Seçilen oda (Bina: A, Kat: 1, Oda: 101) tanımlı değil",
     "odası, yatağı ve dolabı verilmedi: Seçilen oda (Bina: A, Kat: 1, Oda: 101) tanımlı değil. ", false},
    {"room made a study hall", "UPDATE Oda SET ODA_Turu='E' WHERE ODA_Oda_No='101'",
     "Seçilen oda (Bina: A, Kat: 1, Oda: 101) bir yatakhane odası değil",
     "odası, yatağı ve dolabı verilmedi: Seçilen oda (Bina: A, Kat: 1, Oda: 101) bir yatakhane odası değil. ", false},
    {"room cut to one bed", "UPDATE Oda SET ODA_Yatak_Sayisi=1 WHERE ODA_Oda_No='101'",
     "2 numaralı yatak bu odada yok (Bina: A, Kat: 1, Oda: 101)",
     "odası, yatağı ve dolabı verilmedi: 2 numaralı yatak bu odada yok (Bina: A, Kat: 1, Oda: 101). ", false},
    {"bed given",
     "INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Yatak_No, "
     "A_Ogr_Dolap_No) VALUES (51, 'A', '1', '101', '2', '9')",
     "2 numaralı yatak (Bina: A, Kat: 1, Oda: 101) başka bir öğrenciye verilmiştir: Konaklık No 51",
     "odası, yatağı ve dolabı verilmedi: 2 numaralı yatak (Bina: A, Kat: 1, Oda: 101) başka bir öğrenciye "
     "verilmiştir: Konaklık No 51. ", false},
    {"locker given",
     "INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Yatak_No, "
     "A_Ogr_Dolap_No) VALUES (51, 'A', '1', '101', NULL, '2')",
     "2 numaralı dolap (Bina: A, Kat: 1, Oda: 101) başka bir öğrenciye verilmiştir: Konaklık No 51",
     "dolabı verilmedi: 2 numaralı dolap (Bina: A, Kat: 1, Oda: 101) başka bir öğrenciye verilmiştir: "
     "Konaklık No 51. ", true},
    {"room made a girls' room", "UPDATE Oda SET ODA_CINSIYET=2 WHERE ODA_Oda_No='101'",
     "Kızlar için ayrılmış odaya erkek öğrenci atanamaz. (Bina: A, Kat: 1, Oda: 101)",
     "odası, yatağı ve dolabı verilmedi: Kızlar için ayrılmış odaya erkek öğrenci atanamaz (Bina: A, Kat: 1, "
     "Oda: 101). ", false},
};

// How a path ended: the message the clerk is told ("" none).
struct YolSonu {
    QString mesaj;
};

}  // namespace

class YerlesimYollari : public OgrenciFixture, public ::testing::WithParamInterface<std::tuple<YerlesimYolu, int>> {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().YazmaYetkileri[QStringLiteral("G1")] = QStringLiteral("1");
        core::oturum().YazmaYetkileri[QStringLiteral("G3")] = QStringLiteral("1");
        okul(yil_, 1, QStringLiteral("Merkez Lisesi"));
        odalar(yil_);
        ogrenci(yil_, 50, "A", "1", "101", "1", "1", "Veli");
    }

    static void odalar(db::Database& v)
    {
        for (const char* o : {"101", "102"})
            v.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, "
                      "ODA_DolapSayisi, ODA_CINSIYET) VALUES ('A', '1', ?, 'Y', 2, 2, 1)",
                      {QString::fromLatin1(o)}, db::FailOnError);
    }
    // A boy with his boarding and general rows (and the attendance row the
    // archive moves with him).
    static void ogrenci(db::Database& v, qint64 no, const char* bina, const char* kat, const char* oda,
                        const char* yatak, const char* dolap, const char* adi)
    {
        const auto metin = [](const char* s) { return *s ? db::Value(QString::fromUtf8(s)) : db::Value(); };
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                  "A_Ogr_Yatak_No, A_Ogr_Dolap_No, A_Ogr_Okul_No, A_Ogr_Ayrilma_Tarihi, A_Ogr_Ayrilma_Nedeni) "
                  "VALUES (?,?,?,?,?,?,1,'__.__.____','')",
                  {no, metin(bina), metin(kat), metin(oda), metin(yatak), metin(dolap)}, db::FailOnError);
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                  "Ogr_Nufus_Cinsiyet) VALUES (?,?,?,'Yılmaz','9A','E')",
                  {no, no + 1000, QString::fromUtf8(adi)}, db::FailOnError);
        v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                  {no, QString(372, u' '), QString(372, u' ')}, db::FailOnError);
    }

    QString yer(db::Database& v, qint64 no)
    {
        db::Recordset rs = v.query("SELECT A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, A_Ogr_Yatak_No, A_Ogr_Dolap_No "
                                   "FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?",
                                   {no});
        if (rs.eof()) return QStringLiteral("(yok)");
        QStringList l;
        for (int i = 0; i < 5; ++i) l << rs.fields(i).asString();
        return l.join(u'/');
    }

    // The student form showing student 7 (stored without a room), with
    // bed 2, locker 2 of room A-1-101 picked.
    OgrenciKaydi formaYerSec()
    {
        ogrenci(yil_, 7, "", "", "", "", "", "Ali");
        OgrenciKaydi k;
        FormYukle(k, yil_);
        BinaKatOdaDoldur(yil_, k, 0, SerbestDolapAtamasi());
        KayitTemizle(k, yil_);
        QString hata;
        EXPECT_TRUE(OgrenciGoster(k, 7, &hata)) << hata.toStdString();
        core::oturum().SecilenKonaklikNo = 7;
        const QStringList secim{"A", "1", "101", "2", "2"};
        for (int i = 0; i < secim.size(); ++i) k[YerListesi(i)].metin = secim[i];
        return k;
    }

    // A grid row of the quick entry or the workbook: student 7 on bed 2,
    // locker 2 of room A-1-101.
    template <class Satir>
    static void satiriDoldur(Satir& s)
    {
        s.konaklikNo = "7";
        s.okulNo = "1007";
        s.adi = "Ali";
        s.soyadi = "Yılmaz";
        s.cinsiyet = "Erkek";
        s.bina = "A", s.kat = "1", s.oda = "101", s.yatak = "2", s.dolap = "2";
    }

    // The path, with `boz` run where the place is chosen and before it is stored.
    YolSonu yerlestir(YerlesimYolu yol, const std::function<void(db::Database&)>& boz)
    {
        switch (yol) {
        case YerlesimYolu::Form: {
            OgrenciKaydi k = formaYerSec();
            boz(yil_);
            const OgrenciKayitSonucu s = OgrenciKaydet(k);
            EXPECT_EQ(s.bildirim.kaydedildi, s.bildirim.metin.isEmpty()) << s.bildirim.metin.toStdString();
            return {s.bildirim.metin};
        }
        case YerlesimYolu::HizliKayit: {
            HizliSatir s;
            satiriDoldur(s);
            boz(yil_);
            const HizliKayitSonucu r = HizliKayitKaydet({s});
            EXPECT_TRUE(r.hata.isEmpty()) << r.hata.toStdString();
            return {r.reddedilen.isEmpty() ? QString() : r.reddedilen.front().mesaj};
        }
        case YerlesimYolu::ExcelAktarim: {
            aktarim::ExcelSatiri s;
            satiriDoldur(s);
            s.evci = "0";
            s.okul = "Merkez Lisesi";
            s.bina = "A", s.kat = "1", s.oda = "101", s.yatak = "2", s.dolap = "2";
            boz(yil_);
            const aktarim::ExcelKayitSonucu r = aktarim::ExcelOgrencileriniKaydet({s}, {});
            EXPECT_TRUE(r.hata.isEmpty() && r.eksik.isEmpty()) << r.mesaj().toStdString();
            return {r.reddedilen.isEmpty() ? QString() : r.reddedilen.front().mesaj};
        }
        case YerlesimYolu::OdaDegistirme: {
            ogrenci(yil_, 7, "A", "1", "102", "1", "1", "Ali");
            rooms::OdaDegistirme d(yil_);
            rooms::OdaDegistirmeModeli m;
            d.OdaYukle(m, rooms::kBirinciOda, "A", "1", "101");
            d.OdaYukle(m, rooms::kIkinciOda, "A", "1", "102");
            d.OdasizlariYukle(m);
            EXPECT_EQ(m.Birak(rooms::kIkinciOda, 1, rooms::kBirinciOda, 2), rooms::TasimaSonucu::Tasindi);
            boz(yil_);
            QString neden;
            const bool kaydedildi = d.Kaydet(m, &neden);
            EXPECT_EQ(kaydedildi, neden.isEmpty()) << neden.toStdString();
            return {neden};
        }
        case YerlesimYolu::ArsivdenGeri: {
            // Archived from his bed; the room changes while he is away.
            ogrenci(yil_, 7, "A", "1", "101", "2", "2", "Ali");
            EXPECT_TRUE(OgrenciArsivTasi(ArsivYonu::Arsive, {7, 7, "01.02.2027", "Nakil"}).tasindi);
            boz(yil_);
            const ArsivSonucu s = OgrenciArsivTasi(ArsivYonu::ArsivdenGeri, {7, 7, "__.__.____", ""});
            EXPECT_TRUE(s.tasindi) << s.mesaj.toStdString();
            return {s.mesaj};
        }
        case YerlesimYolu::Yataklar:
        case YerlesimYolu::YataklaraYeni: {
            // The beds screen: typed into bed 2 of room 101, from bed 1,
            // locker 1 of room 102 or from no room. The row is his bed and
            // his locker.
            if (yol == YerlesimYolu::Yataklar)
                ogrenci(yil_, 7, "A", "1", "102", "1", "1", "Ali");
            else
                ogrenci(yil_, 7, "", "", "", "", "", "Ali");
            sys::ScriptedPrompter p;
            sys::ScopedPrompter kullan{sys::setPrompter, p};
            rooms::OdaYerleri y(yil_, QStringLiteral("G3"));
            y.KapasiteGoster(rooms::OdaYerleri::Mod::Yeniden);
            int satir = 0;
            for (int r = 1; r <= y.odaListesi().maxRows(); ++r)
                if (y.odaListesi().text(r, rooms::kOlOda) == "101") satir = r;
            EXPECT_TRUE(y.OdaSec(satir));
            y.yataklar().setText(2, rooms::kYsNo, QStringLiteral("7"));
            y.NumaraDegisti(2);
            EXPECT_TRUE(y.NumaraGir(2));
            boz(yil_);
            const bool kaydedildi = y.YerleriKaydet();
            EXPECT_EQ(kaydedildi, p.count() == 0) << (p.count() ? p.last().text.toStdString() : "");
            return {p.count() ? p.last().text : QString()};
        }
        case YerlesimYolu::UstYila: {
            ogrenci(yil_, 7, "A", "1", "101", "2", "2", "Ali");
            core::YilVeritabaniAc(QString(), kYerlesimSonrakiYil).close();
            core::OdalariAktar(core::oturum().OgretimYili, kYerlesimSonrakiYil);
            db::Database h = db::Database::open(core::YilDbYolu(QString(), kYerlesimSonrakiYil));
            boz(h);
            h.close();
            return {OgrenciAktar(7, kYerlesimSonrakiYil, nullptr, {})};
        }
        }
        return {};
    }
};

class YerlesimYollariIkiKopya : public YerlesimYollari {};

TEST_P(YerlesimYollari, EveryPathMeetsEveryPlacingCondition)
{
    const auto [yol, i] = GetParam();
    const BozulanKosul& k = kBozulanKosullar[i];
    const bool bozuk = *k.bozan != 0;
    const YolSonu son = yerlestir(yol, [&](db::Database& v) {
        if (bozuk) v.execute(QString::fromUtf8(k.bozan), {}, db::FailOnError);
    });
    db::Database hedef = yol == YerlesimYolu::UstYila ? db::Database::open(core::YilDbYolu(QString(), kYerlesimSonrakiYil)) : yil_;
    const QString simdi = yer(hedef, 7);
    if (!bozuk) {
        EXPECT_EQ(son.mesaj, "");
        EXPECT_EQ(simdi, "A/1/101/2/2");
        return;
    }
    if (yol == YerlesimYolu::ArsivdenGeri) {
        // Back without the place he can no longer have, and told so.
        EXPECT_EQ(simdi, k.yalnizDolap ? "A/1/101/2/" : "////");
        EXPECT_TRUE(son.mesaj.contains(QString::fromUtf8(k.arsiv))) << son.mesaj.toStdString();
        EXPECT_TRUE(son.mesaj.contains(QStringLiteral("arşivden geri alındı"))) << son.mesaj.toStdString();
        return;
    }
    // Refused, his place as it was, and told why.
    const QString once = yol == YerlesimYolu::Form || yol == YerlesimYolu::YataklaraYeni ? QStringLiteral("////")
                         : yol == YerlesimYolu::OdaDegistirme || yol == YerlesimYolu::Yataklar
                             ? QStringLiteral("A/1/102/1/1")
                             : QStringLiteral("(yok)");
    EXPECT_EQ(simdi, once);
    // The room change finds a bed given to two students before it writes:
    // named as such (its own list check), with the bed.
    const QString beklenen = yol == YerlesimYolu::OdaDegistirme && QByteArray(k.ad) == "bed given"
                                 ? QStringLiteral("7 ve 51 numaralı öğrenciler aynı yatağa yerleşecekti")
                                 : QString::fromUtf8(k.mesaj);
    EXPECT_TRUE(son.mesaj.contains(beklenen)) << son.mesaj.toStdString();
}

// Checked inside the write: the form's own check passes, then another copy
// (a separate process) changes the student's class, so the save asks; while
// the question is open that copy reserves the room for girls. "Evet" writes
// nothing of the place and the clerk is told why.
TEST_F(YerlesimYollariIkiKopya, AFormSaveMeetsTheRoomAsItIsInsideTheWrite)
{
    OgrenciKaydi k = formaYerSec();
    k[QStringLiteral("w_ogr_sinif")].metin = QStringLiteral("11-C");
    ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(),
                                             "UPDATE OgrenciGenel SET Ogr_Sinif='12-A' WHERE Ogr_Konaklik_No=7"));
    int soruldu = 0;
    const OgrenciKayitSonucu s = OgrenciKaydet(k, [&](const QList<core::DegisenAlan>&) {
        ++soruldu;
        EXPECT_FALSE(yil_.inTransaction());
        EXPECT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), "UPDATE Oda SET ODA_CINSIYET=2 WHERE ODA_Oda_No='101'"));
        return true;
    });
    EXPECT_EQ(soruldu, 1);
    EXPECT_FALSE(s.bildirim.kaydedildi);
    EXPECT_TRUE(s.bildirim.metin.contains(
        QStringLiteral("Kızlar için ayrılmış odaya erkek öğrenci atanamaz. (Bina: A, Kat: 1, Oda: 101)")))
        << s.bildirim.metin.toStdString();
    EXPECT_EQ(yer(yil_, 7), "////");
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=7"), "12-A");
}

INSTANTIATE_TEST_SUITE_P(HerYolHerKosul, YerlesimYollari,
                         ::testing::Combine(::testing::Values(YerlesimYolu::Form, YerlesimYolu::HizliKayit, YerlesimYolu::ExcelAktarim,
                                                              YerlesimYolu::OdaDegistirme, YerlesimYolu::ArsivdenGeri, YerlesimYolu::UstYila,
                                                              YerlesimYolu::Yataklar, YerlesimYolu::YataklaraYeni),
                                            ::testing::Range(0, int(std::size(kBozulanKosullar)))),
                         [](const ::testing::TestParamInfo<std::tuple<YerlesimYolu, int>>& p) {
                             QString ad = QString::fromUtf8(kBozulanKosullar[std::get<1>(p.param)].ad);
                             ad.replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString());
                             return std::string(yerlesimYoluAdi(std::get<0>(p.param))) + "_" + ad.toStdString();
                         });

}  // namespace studenttest
