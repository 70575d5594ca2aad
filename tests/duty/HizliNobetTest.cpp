#include "duty/HizliNobet.h"

#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/db/Value.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/BaskaKopya.h"
#include "tests/duty/HizliNobetFixture.h"

#include <gtest/gtest.h>

using namespace duty;
using namespace duty::hizli;

namespace {

TEST(HizliNobetOkuma, SaatAraligiSaatVeDakika)
{
    const struct {
        const char* metin;
        bool gecerli;
        const char* gosterim;
    } saatler[] = {
        {"", true, ""},       {"08:30", true, "08:30"}, {"8:30", true, "08:30"}, {"23:59:00", true, "23:59"},
        {"24:00", false, ""}, {"08.30", false, ""},     {"8", false, ""},        {"sabah", false, ""},
    };
    for (const auto& s : saatler) {
        const std::optional<QTime> t = SaatOku(QString::fromUtf8(s.metin));
        ASSERT_EQ(t.has_value(), s.gecerli) << s.metin;
        if (t && t->isValid()) {
            EXPECT_EQ(SaatMetni(db::toDateSerial(*t)), QString::fromUtf8(s.gosterim));
        }
    }
    EXPECT_EQ(SaatMetni(0), "");
}

class HizliNobetTest : public dutytest::HizliNobetFixture {
protected:
    void SetUp() override
    {
        HizliNobetFixture::SetUp();
        gorevYeri(yil_, 1, "Yemekhane");
        gorevYeri(yil_, 2, "Etüt Salonu");
        nobetZaman(yil_, 3, "08-12", 1);
        nobetZaman(yil_, 30, "20-24", 2);
        gorevli(yil_, 101, "Ayşe", "Yılmaz");
        gorevli(yil_, 102, "Mehmet", "Öztürk");
        ogrenciEkle(5, "Ali", "Kaya");
        ogrenciEkle(9, "Ali", "Kaya");  // a namesake
        ogrenciEkle(12, "Zeynep", "Çelik");
        nobet(yil_, QDate(2026, 12, 14), "G", 3, 101, 1, 8);
        nobet(yil_, QDate(2026, 12, 14), "O", 30, 9, 0, 0);
        nobet(yil_, QDate(2026, 12, 15), "G", 30, 102, 2, 4);
        g.setMaxCols(0);
        HizliGridiHazirla(g);
    }
    HizliNobetGirisi giris() { return HizliNobetGirisi(yil_, QStringLiteral("P7")); }
    qint64 nobetSayisi(const QDate& d)
    {
        return sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_Tarih >= ? AND GR_Tarih < ?", {d, d.addDays(1)});
    }
    // A row as the user builds it: kind, slot, person, staff kind.
    void satirDoldur(HizliNobetGirisi& h, int r, int tur, int zaman, int kisi, int gorevliTuru = -1)
    {
        g.pickComboItem(r, Tur, tur);
        h.HucreDegisti(g, Tur, r);
        g.pickComboItem(r, Zaman, zaman);
        h.HucreDegisti(g, Zaman, r);
        g.pickComboItem(r, Adi, kisi);
        h.HucreDegisti(g, Adi, r);
        if (gorevliTuru >= 0) g.pickComboItem(r, GorevliTuru, gorevliTuru);
    }
    grid::Grid g;
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter kullan_{sys::setPrompter, p_};
};

TEST_F(HizliNobetTest, GetirYalnizcaTarihinSatirlariniIsimNumarasiylaGosterir)
{
    HizliNobetGirisi h = giris();
    h.NobetleriYukle(g, "14.12.2026");
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_TRUE(h.tarihYuklu());
    EXPECT_EQ(g.items(1, Zaman), (QStringList{"3. Yemekhane 08-12", "30. Etüt Salonu 20-24"}));
    // Staff first (key order), then the student.
    EXPECT_EQ(g.text(1, Tur), "Görevli");
    EXPECT_EQ(g.text(1, TurKodu), "G");
    EXPECT_EQ(g.text(1, Zaman), "3. Yemekhane 08-12");
    EXPECT_EQ(g.text(1, ZamanNo), "3");
    EXPECT_EQ(g.text(1, Adi), "Ayşe Yılmaz");
    EXPECT_EQ(g.text(1, GorevliTuru), kBelletmenMetni.toString());
    EXPECT_EQ(g.text(1, Saat), "8");
    EXPECT_FALSE(g.isLocked(1, GorevliTuru));
    // The student is the second namesake: the name shown is his item.
    EXPECT_EQ(g.text(2, Adi), "Ali Kaya");
    EXPECT_EQ(g.comboIndex(2, Adi), 1);
    EXPECT_EQ(g.text(2, No), "9");
    EXPECT_EQ(g.text(2, GorevliTuru), "");
    EXPECT_TRUE(g.isLocked(2, GorevliTuru));
    EXPECT_EQ(g.text(2, Saat), "");  // 0 hours show as empty
    EXPECT_EQ(g.text(2, Sec), "");

    // A box without a valid date lists every date, and such a fetch can not be saved.
    h.NobetleriYukle(g, "__.__.____");
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_FALSE(h.tarihYuklu());
    EXPECT_FALSE(h.Kaydet(g));
    EXPECT_TRUE(p_.last().text.contains("Nöbetleri Getir")) << qPrintable(p_.last().text);
    EXPECT_EQ(nobetSayisi(QDate(2026, 12, 14)), 2);
}

TEST_F(HizliNobetTest, AdaSecilenKisininNumarasiYazilirAdasiKarismaz)
{
    HizliNobetGirisi h = giris();
    h.NobetleriYukle(g, "16.12.2026");
    h.SatirEkle(g, "16.12.2026");
    satirDoldur(h, 1, 0, 1, 0);  // the first "Ali Kaya"
    EXPECT_EQ(g.text(1, TurKodu), "O");
    EXPECT_EQ(g.text(1, ZamanNo), "30");
    EXPECT_EQ(g.text(1, No), "5");
    g.pickComboItem(1, Adi, 1);  // the second one
    h.HucreDegisti(g, Adi, 1);
    EXPECT_EQ(g.text(1, No), "9");
    // A typed number shows its person's name.
    g.setText(1, No, "12");
    h.HucreDegisti(g, No, 1);
    EXPECT_EQ(g.text(1, Adi), "Zeynep Çelik");
    g.setText(1, No, "9");
    h.HucreDegisti(g, No, 1);
    EXPECT_EQ(g.comboIndex(1, Adi), 1);
    ASSERT_TRUE(h.Kaydet(g)) << qPrintable(p_.count() ? p_.last().text : QString());
    EXPECT_EQ(sayi(yil_, "SELECT GR_No FROM Nobet WHERE GR_Turu='O' AND GR_Tarih >= ?", {QDate(2026, 12, 16)}), 9);
}

TEST_F(HizliNobetTest, SatirDenetimleriSiraylaVeSatirNumarasiyla)
{
    HizliNobetGirisi h = giris();
    h.NobetleriYukle(g, "14.12.2026");
    const struct {
        const char* ad;
        std::function<void()> boz;
        const char* mesaj;
    } durumlar[] = {
        {"tarih", [&] { g.setText(2, Tarih, "31.02.2026"); }, "2. satirda Tarih bilgisi Hatalı..!"},
        {"baska gun", [&] { g.setText(2, Tarih, "15.12.2026"); },
         "2. satirda tarih, getirilen nöbet tarihi 14.12.2026 ile aynı olmalı..!"},
        {"tur", [&] { g.setText(2, TurKodu, ""); }, "2. satirda Görevli / Öğrenci Seçiniz..!"},
        {"zaman", [&] { g.setText(2, ZamanNo, ""); }, "2. satirda nöbet zaman seçiniz..!"},
        {"isim", [&] { g.setText(2, No, ""); }, "2. satirda isim seçiniz..!"},
        {"numara", [&] { g.setText(2, No, "9a"); }, "2. satirda nöbetçi numarası (NO) hatalı"},
        {"32 bit", [&] { g.setText(2, No, "2147483648"); }, "2. satirda nöbetçi numarası (NO) hatalı"},
        {"sifir", [&] { g.setText(2, No, "0"); }, "2. satirda nöbetçi numarası (NO) hatalı"},
        {"gorevli turu", [&] { g.setComboIndex(1, GorevliTuru, -1); }, "1. satirda görevli türü seçiniz..!"},
        {"8 saat", [&] { g.setText(1, Saat, "8 saat"); }, "1. satirda nöbet saati (KAÇ SAAT) hatalı"},
        {"7,5", [&] { g.setText(1, Saat, "7,5"); }, "1. satirda nöbet saati (KAÇ SAAT) hatalı"},
        {"256", [&] { g.setText(1, Saat, "256"); }, "1. satirda nöbet saati (KAÇ SAAT) hatalı"},
        {"saat araligi", [&] { g.setText(1, Saat2, "25:00"); }, "1. satirda saat aralığı hatalı"},
        // The first failing check of the first failing row wins.
        {"ilk", [&] { g.setText(1, Saat, "x"); g.setText(2, Tarih, ""); }, "1. satirda nöbet saati"},
    };
    for (const auto& d : durumlar) {
        h.NobetleriYukle(g, "14.12.2026");
        EXPECT_EQ(h.SatirlariKontrolEt(g), "") << d.ad;
        d.boz();
        EXPECT_TRUE(h.SatirlariKontrolEt(g).startsWith(QString::fromUtf8(d.mesaj)))
            << d.ad << ": " << qPrintable(h.SatirlariKontrolEt(g));
        // A refused save shows the message and changes nothing.
        p_.clear();
        EXPECT_FALSE(h.Kaydet(g)) << d.ad;
        ASSERT_EQ(p_.count(), 1) << d.ad;
        EXPECT_TRUE(p_.last().text.startsWith(QString::fromUtf8(d.mesaj))) << d.ad;
        EXPECT_EQ(nobetSayisi(QDate(2026, 12, 14)), 2) << d.ad;
        EXPECT_EQ(nobetSayisi(QDate(2026, 12, 15)), 1) << d.ad;
    }
    // A student row needs no staff kind; an empty grid passes.
    h.NobetleriYukle(g, "14.12.2026");
    EXPECT_EQ(g.text(2, GorevliTuru), "");
    EXPECT_EQ(h.SatirlariKontrolEt(g), "");
    grid::Grid bos;
    HizliGridiHazirla(bos);
    EXPECT_EQ(h.SatirlariKontrolEt(bos), "");
}

TEST_F(HizliNobetTest, AyniKayitCiftiIlkSatirVeIlkEsiyleKirmiziIsaretlenir)
{
    HizliNobetGirisi h = giris();
    h.NobetleriYukle(g, "16.12.2026");
    for (int i = 0; i < 5; ++i) h.SatirEkle(g, "16.12.2026");
    satirDoldur(h, 1, 1, 0, 0, 0);  // Ayşe, slot 3
    satirDoldur(h, 2, 0, 0, 2);     // Zeynep, slot 3
    satirDoldur(h, 3, 1, 0, 1, 1);  // Mehmet, slot 3
    satirDoldur(h, 4, 0, 1, 2);     // Zeynep, slot 30: another record
    satirDoldur(h, 5, 0, 0, 2);     // Zeynep, slot 3 again
    EXPECT_EQ(h.SatirlariKontrolEt(g), "2. ve 5. satirda kayıtlar aynı..!");
    EXPECT_EQ(g.backColor(2, Tarih), 0x0000FFu);
    EXPECT_EQ(g.backColor(5, Tarih), 0x0000FFu);
    EXPECT_NE(g.backColor(4, Tarih), 0x0000FFu);
    // "05" and "5" are one number: the same record.
    g.setText(5, No, "012");
    EXPECT_EQ(h.SatirlariKontrolEt(g), "2. ve 5. satirda kayıtlar aynı..!");
    // Mended, the marks go away at the next check.
    satirDoldur(h, 5, 0, 0, 0);
    EXPECT_EQ(h.SatirlariKontrolEt(g), "");
    EXPECT_NE(g.backColor(2, Tarih), 0x0000FFu);
    EXPECT_NE(g.backColor(5, Tarih), 0x0000FFu);
}

TEST_F(HizliNobetTest, KayitYalnizcaGetirilenTarihiDegistirir)
{
    nobet(yil_, QDate(2026, 12, 13), "O", 3, 12, 0, 2);
    HizliNobetGirisi h = giris();
    h.NobetleriYukle(g, "14.12.2026");
    // Remove Ayşe's duty, add Mehmet's with a time span and hours.
    h.SatirSil(g, 1);
    h.SatirEkle(g, "14.12.2026");
    satirDoldur(h, 2, 1, 1, 1, 1);
    g.setText(2, Saat, "12");
    g.setText(2, Saat1, "20:00");
    g.setText(2, Saat2, "8:30");
    ASSERT_TRUE(h.Kaydet(g)) << qPrintable(p_.count() ? p_.last().text : QString());
    EXPECT_EQ(nobetSayisi(QDate(2026, 12, 14)), 2);
    EXPECT_EQ(nobetSayisi(QDate(2026, 12, 13)), 1);
    EXPECT_EQ(nobetSayisi(QDate(2026, 12, 15)), 1);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=101"), 0);
    EXPECT_EQ(sayi(yil_, "SELECT GR_GorevliTuru FROM Nobet WHERE GR_No=102 AND GR_Tarih < ?", {QDate(2026, 12, 15)}),
              2);
    EXPECT_EQ(sayi(yil_, "SELECT GR_NobetSaati FROM Nobet WHERE GR_No=102 AND GR_Tarih < ?", {QDate(2026, 12, 15)}),
              12);
    // The grid shows what was stored, reloaded.
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, Adi), "Mehmet Öztürk");
    EXPECT_EQ(g.text(1, Saat1), "20:00");
    EXPECT_EQ(g.text(1, Saat2), "08:30");
    EXPECT_EQ(g.text(1, GorevliTuru), kNobetciOgretmenMetni.toString());

    // An empty grid empties exactly that date.
    h.SatirSil(g, 1);
    h.SatirSil(g, 1);
    h.SatirSil(g, 1);  // nothing left to delete
    ASSERT_TRUE(h.Kaydet(g));
    EXPECT_EQ(nobetSayisi(QDate(2026, 12, 14)), 0);
    EXPECT_EQ(nobetSayisi(QDate(2026, 12, 13)), 1);
    EXPECT_EQ(nobetSayisi(QDate(2026, 12, 15)), 1);
}

TEST_F(HizliNobetTest, OgrenciyeCevrilenSatirGorevliTurunuBirakir)
{
    HizliNobetGirisi h = giris();
    h.NobetleriYukle(g, "14.12.2026");
    ASSERT_EQ(g.text(1, GorevliTuru), kBelletmenMetni.toString());
    satirDoldur(h, 1, 0, 0, 2);  // staff row switched to Zeynep the student
    EXPECT_EQ(g.text(1, TurKodu), "O");
    EXPECT_EQ(g.text(1, GorevliTuru), "");
    EXPECT_EQ(g.items(1, GorevliTuru), QStringList{kOgrenciTuruMetni});
    ASSERT_TRUE(h.Kaydet(g));
    EXPECT_EQ(sayi(yil_, "SELECT GR_GorevliTuru FROM Nobet WHERE GR_Turu='O' AND GR_No=12"), 0);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_Turu='G' AND GR_Tarih < ?", {QDate(2026, 12, 15)}), 0);
}

TEST_F(HizliNobetTest, YetkisizVeBasarisizKayitHicbirSeyiDegistirmez)
{
    HizliNobetGirisi h = giris();
    h.NobetleriYukle(g, "14.12.2026");
    h.SatirSil(g, 2);

    core::oturum().YazmaYetkileri.insert(QStringLiteral("P7"), QStringLiteral("0"));
    EXPECT_FALSE(h.Kaydet(g));
    EXPECT_EQ(p_.last().text, core::kKayitYetkisiYokMetni.toString());
    EXPECT_EQ(nobetSayisi(QDate(2026, 12, 14)), 2);
    core::oturum().YazmaYetkileri.insert(QStringLiteral("P7"), QStringLiteral("1"));

    // Another workstation stored the very duty the grid adds: it is asked
    // about ("Hayır" keeps the other's values), never written over unasked;
    // the fetched duty taken out of the grid goes.
    h.SatirEkle(g, "14.12.2026");
    satirDoldur(h, 2, 0, 0, 2);
    g.setText(2, Saat, "5");
    nobet(yil_, QDate(2026, 12, 14), "O", 3, 12, 0, 0);
    int soruldu = 0;
    EXPECT_TRUE(h.Kaydet(g, nullptr, [&](const QList<core::DegisenAlan>&) {
        ++soruldu;
        return false;
    }));
    EXPECT_EQ(soruldu, 1);
    EXPECT_EQ(sayi(yil_, "SELECT GR_NobetSaati FROM Nobet WHERE GR_No=12"), 0);
    EXPECT_EQ(nobetSayisi(QDate(2026, 12, 14)), 2);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=9"), 0);

    // A duty the other workstation adds after the fetch is not deleted by a later save.
    nobet(yil_, QDate(2026, 12, 14), "G", 30, 102, 2, 4);
    ASSERT_EQ(g.maxRows(), 2);
    h.SatirSil(g, 2);
    ASSERT_TRUE(h.Kaydet(g));
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=12"), 0);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_No=102 AND GR_Tarih < ?", {QDate(2026, 12, 15)}), 1);
}

TEST_F(HizliNobetTest, TumunuIsaretleVeSatirSil)
{
    HizliNobetGirisi h = giris();
    h.NobetleriYukle(g, "14.12.2026");
    TumunuIsaretle(g, true);
    EXPECT_EQ(g.text(1, Sec), "1");
    EXPECT_EQ(g.text(2, Sec), "1");
    TumunuIsaretle(g, false);
    EXPECT_EQ(g.text(2, Sec), "0");
    h.SatirSil(g, 0);
    h.SatirSil(g, 3);
    EXPECT_EQ(g.maxRows(), 2);
    h.SatirSil(g, 1);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, No), "9");
}

// Copy A fetches 14.12.2026 and changes the hours of Ayşe's duty (or takes
// her row out); copy B (a separate process) stored in between. A writes
// only that change: what B changed on the same duty otherwise and on other
// duties stays, the same hours are asked about, a duty B deleted is not
// added back, one B added stays; a duty B deleted and made again as it was
// is another duty, neither changed nor deleted by A.
TEST_F(HizliNobetTest, IkinciKopyaninNobetleriKorunur)
{
    struct Durum {
        const char* ad;
        const char* arkadan;
        int cevap;              // -1: no question, 0 "Hayır", 1 "Evet"
        const char* sonra;      // the day's duties: "holder/staff kind/hours", by holder
        bool sil = false;       // A takes Ayşe's row out instead
    };
    const char* const yenidenYap =
        "DELETE FROM Nobet WHERE GR_No=101; "
        "INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati) "
        "VALUES (CDate('14.12.2026'), 'G', 3, 101, 1, 8)";
    const Durum durumlar[] = {
        {"same duty, other field", "UPDATE Nobet SET GR_GorevliTuru=2 WHERE GR_No=101", -1, "9/0/0 101/2/10"},
        {"other duty", "UPDATE Nobet SET GR_NobetSaati=3 WHERE GR_No=9", -1, "9/0/3 101/1/10"},
        {"same field, Hayır", "UPDATE Nobet SET GR_NobetSaati=6 WHERE GR_No=101", 0, "9/0/0 101/1/6"},
        {"same field, Evet", "UPDATE Nobet SET GR_NobetSaati=6 WHERE GR_No=101", 1, "9/0/0 101/1/10"},
        {"deleted", "DELETE FROM Nobet WHERE GR_No=101", -1, "9/0/0"},
        {"added", "INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati) "
                  "VALUES (CDate('14.12.2026'), 'G', 30, 102, 2, 4)",
         -1, "9/0/0 101/1/10 102/2/4"},
        {"deleted and made again", yenidenYap, -1, "9/0/0 101/1/8"},
        {"deleted and made again, A deletes", yenidenYap, -1, "9/0/0 101/1/8", true},
        {"unchanged, A deletes", "UPDATE Nobet SET GR_NobetSaati=3 WHERE GR_No=9", -1, "9/0/3", true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM Nobet WHERE GR_Tarih >= ? AND GR_Tarih < ?", {QDate(2026, 12, 14), QDate(2026, 12, 15)});
        nobet(yil_, QDate(2026, 12, 14), "G", 3, 101, 1, 8);
        nobet(yil_, QDate(2026, 12, 14), "O", 30, 9, 0, 0);
        HizliNobetGirisi h = giris();
        h.NobetleriYukle(g, "14.12.2026");
        ASSERT_EQ(g.text(1, No), "101");
        if (d.sil)
            h.SatirSil(g, 1);
        else
            g.setText(1, Saat, "10");
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.arkadan)));

        int soruldu = 0;
        p_.clear();
        const bool kaydedildi = h.Kaydet(g, nullptr, [&](const QList<core::DegisenAlan>& a) {
            ++soruldu;
            EXPECT_FALSE(yil_.inTransaction());
            EXPECT_EQ(a.size(), 1);
            EXPECT_EQ(a.value(0).kayitli, "6");
            return d.cevap == 1;
        });
        EXPECT_TRUE(kaydedildi) << qPrintable(p_.count() ? p_.last().text : QString());
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        QStringList gun;
        for (db::Recordset rs = yil_.query("SELECT GR_No, GR_GorevliTuru, GR_NobetSaati FROM Nobet WHERE GR_Tarih >= ? "
                                           "AND GR_Tarih < ? ORDER BY GR_No",
                                           {QDate(2026, 12, 14), QDate(2026, 12, 15)});
             !rs.eof(); rs.moveNext())
            gun << rs.fields(0).asString() + u'/' + rs.fields(1).asString() + u'/' + rs.fields(2).asString();
        EXPECT_EQ(gun.join(u' '), QString::fromUtf8(d.sonra));
        if (!d.sil && QByteArray(d.ad).startsWith("deleted")) {
            const QString mesaj = p_.count() ? p_.last().text : QString();
            EXPECT_TRUE(mesaj.contains("1. satırdaki nöbet, ekrana getirildikten sonra başka bir yerden silinmiş"))
                << qPrintable(mesaj);
        }
    }
}

}  // namespace
