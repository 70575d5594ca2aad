// Bulk payment entry without its window: the list of every student with a
// boarding row and the amount of the chosen kind, the amount parser (whole
// amounts only), the copy into the ticked rows, edits told from stored
// values, and the save (ticked rows only, the kind's column only, one
// transaction, refused amounts and no write right leave the file as it was).

#include "payroll/TopluOdeme.h"

#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/YenidenYapilanKayit.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll;

struct TutarOrnegi {
    const char* metin;
    std::optional<qint64> tutar;
};

TEST(TopluOdemeTutari, YalnizTamTutarlar)
{
    const TutarOrnegi ornekler[] = {
        {"", 0},          {"  ", 0},         {"0", 0},        {"250", 250},     {" 1250 ", 1250},
        {"99999999", 99999999},             {"100000000", std::nullopt},         {"12.5", std::nullopt},
        {"12,5", std::nullopt},             {"-3", std::nullopt},                {"1e3", std::nullopt},
        {"on", std::nullopt},               {"12 5", std::nullopt},              {"٣", std::nullopt},
    };
    for (const TutarOrnegi& o : ornekler) EXPECT_EQ(TutarOku(QString::fromUtf8(o.metin)), o.tutar) << o.metin;
}

class TopluOdemeTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        ornekYurt(yil_);
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Harclik = 100 * A_Ogr_Konaklik_No, A_Ogr_Burs = 7", {},
                     db::FailOnError);
        // A general row without a boarding row is not listed.
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (300, 'Aday', 'Yok')", {},
                     db::FailOnError);
        TopluOdemeIzgarasiKur(g);
        core::oturum().YazmaYetkileri[QStringLiteral("P9")] = QStringLiteral("1");
    }
    int satir(qint64 no) const
    {
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.value(r, kOdemeKonaklikNo) == QString::number(no)) return r;
        return 0;
    }
    void isaretle(std::initializer_list<qint64> numaralar)
    {
        for (qint64 no : numaralar) g.setText(satir(no), kOdemeSec, QStringLiteral("1"));
    }
    QString tutarlar(const char* kolon)
    {
        QStringList l;
        db::Recordset rs = yil_.query(QStringLiteral("SELECT A_Ogr_Konaklik_No, %1 FROM OgrenciKonaklik ORDER BY "
                                                     "A_Ogr_Konaklik_No")
                                          .arg(QLatin1String(kolon)));
        for (; !rs.eof(); rs.moveNext()) l << rs.fields(0).asString() + u'=' + rs.fields(1).asString();
        return l.join(u' ');
    }
    // The save's question must not come where nothing was changed elsewhere.
    static bool sorma(const QList<core::DegisenAlan>&)
    {
        ADD_FAILURE() << "asked";
        return false;
    }
    grid::Grid g;
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(TopluOdemeTest, ListeAdaGoreVeCesidinTutari)
{
    ASSERT_EQ(OdemeCesitleri().size(), 6);
    EXPECT_EQ(OdemeCesitleri().at(4).metin, "Kitap Kırtasiye");
    EXPECT_EQ(OdemeCesitleri().at(4).kolon, "A_Ogr_Kitap_Kirtasiye_Gideri");
    TopluOdemeListesiniYukle(yil_, g, 0);
    ASSERT_EQ(g.maxRows(), 8);  // not the student without a boarding row
    QStringList adlar;
    for (int r = 1; r <= g.maxRows(); ++r) adlar << g.text(r, kOdemeAdi);
    EXPECT_EQ(adlar, (QStringList{"Ali", "Bora", "Can", "Cansu", "Çağla", "Ilgın", "Veli", "Zeki"}));
    EXPECT_EQ(g.headerText(kOdemeTutar), "Harçlık");
    const int r = satir(103);
    EXPECT_EQ(g.value(r, kOdemeSec), "0");
    EXPECT_EQ(g.value(r, kOdemeTutar), "10300");
    EXPECT_EQ(g.text(r, kOdemeSoyadi), "Dağ");
    EXPECT_EQ(g.text(r, kOdemeSinif), "10-B");
    EXPECT_TRUE(g.isColHidden(kOdemeYuklenen));
    EXPECT_EQ(DegisenSatirSayisi(g), 0);

    // Another kind: its heading and stored amounts, no tick.
    g.setText(r, kOdemeSec, "1");
    TopluOdemeListesiniYukle(yil_, g, 2);
    EXPECT_EQ(g.headerText(kOdemeTutar), "Burs");
    EXPECT_EQ(g.value(satir(103), kOdemeTutar), "7");
    EXPECT_EQ(g.value(satir(103), kOdemeSec), "0");
    TopluOdemeListesiniYukle(yil_, g, 5);  // nothing stored: 0
    EXPECT_EQ(g.value(satir(103), kOdemeTutar), "0");
}

TEST_F(TopluOdemeTest, AktarmaIsaretlilereVeDegisiklikler)
{
    TopluOdemeListesiniYukle(yil_, g, 0);
    EXPECT_EQ(TutariAktar(g, "500"), 0);  // nothing ticked
    EXPECT_EQ(DegisenSatirSayisi(g), 0);
    isaretle({100, 102});
    EXPECT_EQ(TutariAktar(g, "12,5"), std::nullopt);  // refused: no cell changes
    EXPECT_EQ(g.value(satir(100), kOdemeTutar), "10000");
    EXPECT_EQ(TutariAktar(g, "500"), 2);
    EXPECT_EQ(g.value(satir(100), kOdemeTutar), "500");
    EXPECT_EQ(g.value(satir(101), kOdemeTutar), "10100");
    EXPECT_EQ(DegisenSatirSayisi(g), 2);
    EXPECT_EQ(IsaretsizDegisenSatirSayisi(g), 0);
    EXPECT_EQ(TutariAktar(g, ""), 2);  // an empty box copies 0
    EXPECT_EQ(g.value(satir(102), kOdemeTutar), "0");
    g.setText(satir(101), kOdemeTutar, "42");  // an edit in an unticked row
    EXPECT_EQ(IsaretsizDegisenSatirSayisi(g), 1);
    g.setText(satir(101), kOdemeTutar, "10100");  // typed back: no edit
    EXPECT_EQ(IsaretsizDegisenSatirSayisi(g), 0);
}

TEST_F(TopluOdemeTest, KayitYalnizIsaretlilerTekCesitTekIslem)
{
    TopluOdemeListesiniYukle(yil_, g, 0);
    isaretle({100, 103, 90});
    ASSERT_EQ(TutariAktar(g, "750"), 3);
    g.setText(satir(101), kOdemeTutar, "1");  // unticked: never written
    // A number whose boarding row went meanwhile is passed over, and named.
    yil_.execute("DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No = 90", {}, db::FailOnError);

    const OdemeKayitSonucu s = TopluOdemeKaydet(yil_, g, 0, QStringLiteral("P9"), sorma);
    EXPECT_TRUE(s.yazildi);
    EXPECT_EQ(s.hata, "");
    EXPECT_EQ(s.kaydedilen, 2);
    ASSERT_EQ(s.silinmis.size(), 1);
    EXPECT_EQ(KayitBildirimi(s, 0).section(u'\n', 0, 0), "2 öğrencinin Harçlık tutarı kaydedildi.");
    EXPECT_EQ(KayitBildirimi(s, 0), "2 öğrencinin Harçlık tutarı kaydedildi.\n" + s.silinmis.at(0)
                                        + ", ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi.\n"
                                          "Diğer değişiklikler kaydedildi.");
    EXPECT_EQ(tutarlar("A_Ogr_Harclik"), "100=750 101=10100 102=10200 103=750 104=10400 105=10500 107=10700");
    EXPECT_EQ(tutarlar("A_Ogr_Burs"), "100=7 101=7 102=7 103=7 104=7 105=7 107=7");  // the other kinds untouched
    // Saved rows count as stored; the unticked edit is still an edit.
    EXPECT_EQ(DegisenSatirSayisi(g), 2);  // 101's edit, and 90's, whose row is gone
    EXPECT_EQ(g.value(satir(100), kOdemeSec), "1");  // ticks stay
}

TEST_F(TopluOdemeTest, KotuTutarVeYetkisizlikHicbirSeyYazmaz)
{
    const QString once = tutarlar("A_Ogr_Harclik");
    TopluOdemeListesiniYukle(yil_, g, 0);
    isaretle({100, 104});
    ASSERT_EQ(TutariAktar(g, "300"), 2);
    // The amount cell takes whole numbers only from the keyboard; a value
    // that is no amount is still refused by the save.
    g.setText(satir(104), kOdemeTutar, QStringLiteral("-5"));
    OdemeKayitSonucu s = TopluOdemeKaydet(yil_, g, 0, QStringLiteral("P9"), sorma);
    EXPECT_FALSE(s.yazildi);
    EXPECT_EQ(s.hata, "104 Veli Şen (Harçlık): tutar 0 ile 99999999 arasında tam sayı olmalıdır (kuruş girilemez).");
    EXPECT_EQ(tutarlar("A_Ogr_Harclik"), once);  // 100 was not written either

    g.setText(satir(104), kOdemeTutar, "300");
    core::oturum().YazmaYetkileri.insert(QStringLiteral("P9"), QStringLiteral("0"));
    s = TopluOdemeKaydet(yil_, g, 0, QStringLiteral("P9"), sorma);
    EXPECT_FALSE(s.yazildi);
    EXPECT_EQ(s.hata, "");
    ASSERT_GT(p_.count(), 0);
    EXPECT_EQ(p_.last().text, core::kKayitYetkisiYokMetni.toString());
    EXPECT_EQ(tutarlar("A_Ogr_Harclik"), once);
    EXPECT_EQ(DegisenSatirSayisi(g), 2);  // the edits stay edits
}

// Copy A loads the amounts, copy B (a separate process) stores, copy A
// saves 750 for students 100 and 103: only A's changes are written, an
// amount B changed too is asked about, what B changed elsewhere stays, a
// student B deleted is not added back, and one B deleted and made again as
// he was is another row, not written.
TEST_F(TopluOdemeTest, IkinciKopyaninKaydiKorunur)
{
    struct Durum {
        const char* ad;
        const char* arkadan;    // copy B's statements
        int cevap;              // -1: no question, 0 "Hayır", 1 "Evet"
        const char* sonra;      // stored afterwards: allowance of 99, 100, 101, 103, grant of 100
        int kaydedilen;
    };
    const Durum durumlar[] = {
        {"same amount, Hayır", "UPDATE OgrenciKonaklik SET A_Ogr_Harclik=999 WHERE A_Ogr_Konaklik_No=100", 0,
         "- 999 10100 750 7", 1},
        {"same amount, Evet", "UPDATE OgrenciKonaklik SET A_Ogr_Harclik=999 WHERE A_Ogr_Konaklik_No=100", 1,
         "- 750 10100 750 7", 2},
        {"other kind and other student",
         "UPDATE OgrenciKonaklik SET A_Ogr_Burs=55 WHERE A_Ogr_Konaklik_No=100; "
         "UPDATE OgrenciKonaklik SET A_Ogr_Harclik=1 WHERE A_Ogr_Konaklik_No=101",
         -1, "- 750 1 750 55", 2},
        {"deleted", "DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=100", -1, "- - 10100 750 -", 1},
        {"deleted and made again",
         "DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=100; "
         "INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Harclik, A_Ogr_Burs) VALUES (100, 10000, 7)",
         -1, "- 10000 10100 750 7", 1},
        {"added", "INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Harclik) VALUES (99, 5)", -1,
         "5 750 10100 750 7", 2},
    };
    const auto kayitli = [this] {
        QStringList l;
        const auto deger = [this](const char* kolon, int no) {
            const db::Value d = yil_.scalar(
                QStringLiteral("SELECT %1 FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?").arg(QLatin1String(kolon)),
                {no});
            return d.isNull() ? QStringLiteral("-") : d.asString();
        };
        for (int no : {99, 100, 101, 103}) l << deger("A_Ogr_Harclik", no);
        l << deger("A_Ogr_Burs", 100);
        return l.join(u' ');
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=99", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=100", {}, db::FailOnError);
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Harclik, A_Ogr_Burs) VALUES (100, 10000, 7)",
                     {}, db::FailOnError);
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Harclik = 100 * A_Ogr_Konaklik_No, A_Ogr_Burs = 7", {},
                     db::FailOnError);
        TopluOdemeListesiniYukle(yil_, g, 0);
        isaretle({100, 103});
        ASSERT_EQ(TutariAktar(g, "750"), 2);
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.arkadan)));

        int soruldu = 0;
        const OdemeKayitSonucu s =
            TopluOdemeKaydet(yil_, g, 0, QStringLiteral("P9"), [&](const QList<core::DegisenAlan>& a) {
                ++soruldu;
                EXPECT_FALSE(yil_.inTransaction());
                EXPECT_EQ(a.size(), 1);
                EXPECT_EQ(a.value(0).kayitli, "999");
                EXPECT_EQ(a.value(0).ekrandaki, "750");
                return d.cevap == 1;
            });
        EXPECT_TRUE(s.yazildi);
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        EXPECT_EQ(s.kaydedilen, d.kaydedilen);
        EXPECT_EQ(kayitli(), QString::fromUtf8(d.sonra));
        if (soruldu && d.cevap == 0) {
            // The grid shows what is stored, and nothing unsaved is left.
            EXPECT_EQ(g.value(satir(100), kOdemeTutar), "999");
            EXPECT_EQ(s.kayitliKalan, 1);
        }
        const bool silindi = QByteArray(d.ad).startsWith("deleted");
        EXPECT_EQ(DegisenSatirSayisi(g), 0 + silindi);
        EXPECT_EQ(s.silinmis.size(), 0 + silindi);
        if (silindi) {
            EXPECT_TRUE(s.mesaj.contains(s.silinmis.value(0) + QStringLiteral(", ekrana getirildikten sonra başka bir "
                                                                             "yerden silinmiş")))
                << s.mesaj.toStdString();
        }
    }
}

// An amount never stored (Null, as every "Diğer" amount is before a first
// bulk run) shows as 0 and is remembered as Null: the first run writes the
// clerk's amounts unasked, a row left at 0 stays Null, and the question comes
// only where copy B (a separate process) stored an amount of its own, before
// the save or while the clerk reads the question.
TEST_F(TopluOdemeTest, BosTutarBosKalirVeYalnizBaskaKopyaninDegisikligiSorulur)
{
    struct Durum {
        const char* ad;
        const char* arkadan;       // copy B's statements before the save
        const char* soruSirasinda; // ... while the question is open
        QList<int> cevaplar;       // one per question: 0 "Hayır", 1 "Evet"
        const char* sonra;         // "Diğer" of 100, 101, 103, 104 afterwards
        int kaydedilen;
        int kalan;
    };
    const Durum durumlar[] = {
        {"first run, nobody else", "", "", {}, "500 - 500 -", 2, 0},
        {"another student", "UPDATE OgrenciKonaklik SET A_Ogr_Diger_Giderler=7 WHERE A_Ogr_Konaklik_No=104", "", {},
         "500 - 500 7", 2, 0},
        {"same amount, Hayır", "UPDATE OgrenciKonaklik SET A_Ogr_Diger_Giderler=9 WHERE A_Ogr_Konaklik_No=100", "", {0},
         "9 - 500 -", 1, 1},
        {"same amount, Evet", "UPDATE OgrenciKonaklik SET A_Ogr_Diger_Giderler=9 WHERE A_Ogr_Konaklik_No=100", "", {1},
         "500 - 500 -", 2, 0},
        {"deleted", "DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=100", "", {}, "- - 500 -", 1, 0},
        {"ticked row left at 0, stored elsewhere",
         "UPDATE OgrenciKonaklik SET A_Ogr_Diger_Giderler=7 WHERE A_Ogr_Konaklik_No=101", "", {}, "500 7 500 -", 2, 0},
        {"stored during the question", "UPDATE OgrenciKonaklik SET A_Ogr_Diger_Giderler=9 WHERE A_Ogr_Konaklik_No=100",
         "UPDATE OgrenciKonaklik SET A_Ogr_Diger_Giderler=4 WHERE A_Ogr_Konaklik_No=103", {0, 0}, "9 - 4 -", 0, 2},
    };
    const auto kayitli = [this] {
        QStringList l;
        for (int no : {100, 101, 103, 104}) {
            const db::Value d =
                yil_.scalar("SELECT A_Ogr_Diger_Giderler FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {no});
            l << (d.isNull() ? QStringLiteral("-") : d.asString());
        }
        return l.join(u' ');
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=100", {}, db::FailOnError);
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (100)", {}, db::FailOnError);
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Diger_Giderler = Null", {}, db::FailOnError);
        TopluOdemeListesiniYukle(yil_, g, 5);
        ASSERT_EQ(g.value(satir(100), kOdemeTutar), "0");
        isaretle({100, 101, 103});
        ASSERT_EQ(TutariAktar(g, "500"), 3);
        g.setText(satir(101), kOdemeTutar, "0");   // ticked, left as shown
        EXPECT_EQ(DegisenSatirSayisi(g), 2);
        if (*d.arkadan) {
            ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.arkadan)));
        }

        int soruldu = 0;
        const OdemeKayitSonucu s =
            TopluOdemeKaydet(yil_, g, 5, QStringLiteral("P9"), [&](const QList<core::DegisenAlan>& a) {
                EXPECT_FALSE(yil_.inTransaction());
                EXPECT_FALSE(a.isEmpty());
                for (const core::DegisenAlan& alan : a) EXPECT_NE(alan.kayitli, "") << qPrintable(alan.ad);
                if (soruldu == 0 && *d.soruSirasinda) {
                    EXPECT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.soruSirasinda)));
                }
                return d.cevaplar.value(soruldu++, 0) == 1;
            });
        EXPECT_TRUE(s.yazildi);
        EXPECT_EQ(soruldu, d.cevaplar.size());
        EXPECT_EQ(kayitli(), QString::fromUtf8(d.sonra));
        EXPECT_EQ(s.kaydedilen, d.kaydedilen);
        EXPECT_EQ(s.kayitliKalan, d.kalan);
        EXPECT_EQ(KayitBildirimi(s, 5).contains(QStringLiteral("kayıtlı değeriyle bırakıldı")), d.kalan > 0)
            << qPrintable(KayitBildirimi(s, 5));
        // The rows left at 0 still count as loaded; a stored Null shows as 0.
        EXPECT_EQ(g.value(satir(101), kOdemeTutar), "0");
        EXPECT_EQ(DegisenSatirSayisi(g), QByteArray(d.ad) == "deleted" ? 1 : 0);
    }
}

// A save refused before it wrote leaves the loaded amounts as they were:
// the next save still compares with them, and asks about the amount the
// other copy stored meanwhile instead of writing the stale one back.
TEST_F(TopluOdemeTest, ReddedilenKayittanSonraYenidenKarsilastirilir)
{
    TopluOdemeListesiniYukle(yil_, g, 0);
    isaretle({100, 104});
    ASSERT_EQ(TutariAktar(g, "300"), 2);
    g.setText(satir(104), kOdemeTutar, QStringLiteral("-5"));
    ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(),
                                             "UPDATE OgrenciKonaklik SET A_Ogr_Harclik=999 WHERE A_Ogr_Konaklik_No=100"));
    EXPECT_FALSE(TopluOdemeKaydet(yil_, g, 0, QStringLiteral("P9"), sorma).yazildi);

    g.setText(satir(104), kOdemeTutar, "300");
    int soruldu = 0;
    const OdemeKayitSonucu s = TopluOdemeKaydet(yil_, g, 0, QStringLiteral("P9"), [&](const auto&) {
        ++soruldu;
        return false;
    });
    EXPECT_TRUE(s.yazildi);
    EXPECT_EQ(soruldu, 1);
    EXPECT_EQ(yil_.scalar("SELECT A_Ogr_Harclik FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=100").asInt(), 999);
    EXPECT_EQ(yil_.scalar("SELECT A_Ogr_Harclik FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=104").asInt(), 300);
}

// After a save the grid holds the identity of each row it wrote: a student
// another copy then deletes and makes again, with the amount just saved, is
// another row to the next save, passed over and named, never written.
TEST_F(TopluOdemeTest, KayittanSonraDaYazilanSatirinKimligiTutulur)
{
    TopluOdemeListesiniYukle(yil_, g, 0);
    isaretle({100, 103});
    ASSERT_EQ(TutariAktar(g, "750"), 2);
    ASSERT_EQ(TopluOdemeKaydet(yil_, g, 0, QStringLiteral("P9"), sorma).kaydedilen, 2);
    ASSERT_EQ(DegisenSatirSayisi(g), 0);
    ASSERT_TRUE(testsupport::BaskaKopyaYenidenYapar(yil_.path(), QStringLiteral("OgrenciKonaklik"),
                                                    QStringLiteral("A_Ogr_Konaklik_No=100")));
    ASSERT_EQ(TutariAktar(g, "800"), 2);
    const OdemeKayitSonucu s = TopluOdemeKaydet(yil_, g, 0, QStringLiteral("P9"), sorma);
    EXPECT_TRUE(s.yazildi);
    EXPECT_EQ(s.kaydedilen, 1);
    EXPECT_EQ(s.silinmis.size(), 1);
    EXPECT_EQ(yil_.scalar("SELECT A_Ogr_Harclik FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=100").asInt(), 750);
    EXPECT_EQ(yil_.scalar("SELECT A_Ogr_Harclik FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=103").asInt(), 800);
}

}  // namespace
