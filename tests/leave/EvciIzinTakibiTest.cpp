#include "leave/EvciIzinTakibi.h"

#include "core/Tarih.h"
#include "core/Yetki.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/leave/EvciFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/Sorucular.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace leave;
using namespace leave::evci;

namespace {

const QDate kTakipCumasi(2026, 12, 11);

// The save as the screen makes it: the right asked with its box, the
// question asked with its box, then what the save answered shown.
bool EkrandakiGibiKaydet(db::Database v, const QString& dugum, const grid::Grid& g, const QString& bas,
                         const QString& bit, const core::DegisiklikSorucu& sor,
                         const std::optional<ListelenenAralik>& listelenen = std::nullopt,
                         core::YuklenenDegerler* yuklenen = nullptr)
{
    if (!core::DegisiklikYetkisiVarmi(dugum))
        return false;
    const EvciKayitSonucu s = EvciBilgileriKaydet(
        std::move(v), dugum, g, bas, bit, [] { return sys::prompter().message(EvciKaydetmeSorusu()) == sys::vbYes; },
        sor, listelenen, yuklenen);
    return testsupport::Bildir(s);
}

TEST(EvciVarsayilanlari, HaftaninGunuyle)
{
    const struct {
        QDate gun;
        QDate cuma;
    } durumlar[] = {
        {QDate(2026, 12, 17), kTakipCumasi},  // Thursday: the Friday six days back
        {kTakipCumasi, kTakipCumasi},                // Friday: that day
        {QDate(2026, 12, 12), kTakipCumasi},  // Saturday
        {QDate(2026, 12, 13), kTakipCumasi},  // Sunday
        {QDate(2026, 12, 14), kTakipCumasi},  // Monday
        {QDate(2026, 12, 16), kTakipCumasi},  // Wednesday
        {QDate(2026, 12, 18), QDate(2026, 12, 18)},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(EvciCumasi(d.gun), d.cuma) << qPrintable(d.gun.toString());
    const VarsayilanZamanlar v = VarsayilanZamanlariKur(QDate(2026, 12, 17));
    EXPECT_EQ(v.tarih, (std::array<QString, 4>{"11.12.2026", "12.12.2026", "13.12.2026", "14.12.2026"}));
    EXPECT_EQ(v.saat, (std::array<QString, 4>{"17:00", "07:00", "17:30", "17:30"}));
}

class EvciTiklama : public ::testing::Test {
protected:
    void SetUp() override
    {
        EvciIzgarasiniHazirla(g);
        EvciSatiri cuma{}, cumartesi{};
        cuma.fill(QString());
        cumartesi.fill(QString());
        cuma[KonaklikNo - 1] = "1";
        cuma[EvciCikis - 1] = "Cuma";
        cuma[EvciDonus - 1] = "Pazar";
        cumartesi[KonaklikNo - 1] = "2";
        cumartesi[EvciCikis - 1] = "Cumartesi";
        cumartesi[EvciDonus - 1] = "Pazartesi";
        for (auto* s : {&cuma, &cumartesi}) {
            (*s)[Sec - 1] = (*s)[Cikti - 1] = (*s)[Dondu - 1] = "0";
        }
        EvciSatirlariniYaz(g, {cuma, cumartesi});
    }
    grid::Grid g;
    const VarsayilanZamanlar v = VarsayilanZamanlariKur(kTakipCumasi);
};

TEST_F(EvciTiklama, CiktiVeDonduKurallari)
{
    EXPECT_TRUE(g.isLocked(1, CikisTarihi));
    EXPECT_TRUE(g.isLocked(1, Dondu));
    const struct {
        int satir;
        QString cikis, saat, donulecek, donus;
    } durumlar[] = {{1, "11.12.2026", "17:00", "13.12.2026", "13.12.2026"},
                    {2, "12.12.2026", "07:00", "14.12.2026", "14.12.2026"}};
    for (const auto& d : durumlar) {
        g.setText(d.satir, Cikti, "1");
        EXPECT_TRUE(EvciTiklamasi(g, d.satir, Cikti, v));
        EXPECT_EQ(g.text(d.satir, CikisTarihi), d.cikis);
        EXPECT_EQ(g.text(d.satir, CikisSaati), d.saat);
        EXPECT_EQ(g.text(d.satir, Dondu), "0");
        EXPECT_EQ(g.text(d.satir, DonulecekTarih), d.donulecek);
        EXPECT_FALSE(g.isLocked(d.satir, Dondu));
        EXPECT_FALSE(g.isLocked(d.satir, CikisSaati));
        g.setText(d.satir, Dondu, "1");
        EXPECT_TRUE(EvciTiklamasi(g, d.satir, Dondu, v));
        EXPECT_EQ(g.text(d.satir, DonusTarihi), d.donus);
        EXPECT_EQ(g.text(d.satir, DonusSaati), "17:30");
        g.setText(d.satir, Dondu, "0");
        EvciTiklamasi(g, d.satir, Dondu, v);
        EXPECT_EQ(g.text(d.satir, DonusTarihi), "");
        EXPECT_TRUE(g.isLocked(d.satir, DonusSaati));
        // Unticking "Çıktı" empties the departure and locks it again.
        g.setText(d.satir, Dondu, "1");
        EvciTiklamasi(g, d.satir, Dondu, v);
        g.setText(d.satir, Cikti, "0");
        EXPECT_TRUE(EvciTiklamasi(g, d.satir, Cikti, v));
        for (int c : {int(CikisTarihi), int(CikisSaati), int(DonusTarihi), int(DonusSaati), int(DonulecekTarih)})
            EXPECT_EQ(g.text(d.satir, c), "") << c;
        EXPECT_EQ(g.text(d.satir, Dondu), "0");
        for (int c : {int(CikisTarihi), int(CikisSaati), int(Dondu), int(DonusTarihi), int(DonusSaati)})
            EXPECT_TRUE(g.isLocked(d.satir, c)) << c;
    }
    // The tick column changes nothing else.
    g.setText(1, Sec, "1");
    EXPECT_FALSE(EvciTiklamasi(g, 1, Sec, v));
}

TEST_F(EvciTiklama, DevamsizlikIslemiArgumanlari)
{
    const QDate bas(2026, 12, 8), bit(2026, 12, 14), bugun(2026, 12, 14);
    // Not left: the range is cleared.
    auto i = EvciIslemiKur(g, 1, bas, bit, bugun);
    ASSERT_TRUE(i);
    EXPECT_FALSE(i->cikti);
    EXPECT_EQ(i->ilk, bas);
    // Left, not back: up to today; back: up to the return.
    g.setText(1, Cikti, "1");
    EvciTiklamasi(g, 1, Cikti, v);
    i = EvciIslemiKur(g, 1, bas, bit, bugun);
    EXPECT_TRUE(i->cikti);
    EXPECT_EQ(i->ilk, kTakipCumasi);
    EXPECT_EQ(i->son, bugun);
    g.setText(1, Dondu, "1");
    EvciTiklamasi(g, 1, Dondu, v);
    EXPECT_EQ(EvciIslemiKur(g, 1, bas, bit, bugun)->son, QDate(2026, 12, 13));
    // "Çıktı" ticked without a date counts as not left.
    g.setText(2, Cikti, "1");
    EXPECT_FALSE(EvciIslemiKur(g, 2, bas, bit, bugun)->cikti);
    // A departure after today: nothing at all.
    g.setText(1, CikisTarihi, "20.12.2026");
    EXPECT_FALSE(EvciIslemiKur(g, 1, bas, bit, bugun));
}

class EvciKayitTest : public leavetest::EvciFixture {
protected:
    void SetUp() override
    {
        EvciFixture::SetUp();
        core::oturum().YazmaYetkileri = {{"P10", "1"}};
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        ornekYurt(yil_);
        EvciIzgarasiniHazirla(g);
    }
    void TearDown() override
    {
        use_.reset();
        EvciFixture::TearDown();
    }
    void cikis(qint64 no, const QDate& t, const QString& saat = "17:00", const QVariant& donus = QVariant())
    {
        yil_.execute("INSERT INTO EvciIzinleri (Konaklik_No, Cikti, CikisTarihi, CikisSaati, Dondu, DonusTarihi) "
                     "VALUES (?, '1', ?, ?, '0', ?)",
                     {no, t, saat, db::Value::fromVariant(donus)}, db::FailOnError);
    }
    QStringList kayitlar()
    {
        QStringList out;
        for (db::Recordset rs = yil_.query("SELECT Konaklik_No, CikisTarihi, CikisSaati, Dondu, DonusTarihi, "
                                           "DonusSaati, DonulecekTarih FROM EvciIzinleri ORDER BY Konaklik_No, "
                                           "CikisTarihi");
             !rs.eof(); rs.moveNext()) {
            QStringList s;
            for (int i = 0; i < 7; ++i)
                s << rs.fields(i).value().asString();
            out << s.join('|');
        }
        return out;
    }
    void listele(const EvciSecimi& s, EvciDurumu d = EvciDurumu::Hepsi)
    {
        EvciSatirlariniYaz(g, EvciOgrencileri(yil_, s, bas, bit, d));
    }
    int satir(qint64 no)
    {
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(r, KonaklikNo) == QString::number(no))
                return r;
        return 0;
    }
    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
    grid::Grid g;
    QString bas = "08.12.2026", bit = "14.12.2026";
};

TEST_F(EvciKayitTest, ListeDurumlariVeSonCikis)
{
    cikis(100, QDate(2026, 12, 9), "16:00");
    cikis(100, kTakipCumasi, "17:00");           // the later one is shown
    cikis(101, QDate(2026, 12, 4));       // outside the range
    EvciSecimi s;
    s.bina = "A";
    s.kat = "1";
    listele(s);
    ASSERT_EQ(g.maxRows(), 3);  // 90, 100, 101
    EXPECT_EQ(g.text(satir(100), CikisTarihi), "11.12.2026");
    EXPECT_EQ(g.text(satir(100), CikisSaati), "17:00");
    EXPECT_EQ(g.text(satir(100), Cikti), "1");
    EXPECT_EQ(g.text(satir(101), Cikti), "0");
    EXPECT_EQ(g.text(satir(100), Sec), "0");
    listele(s, EvciDurumu::Cikanlar);
    EXPECT_EQ(g.maxRows(), 1);
    listele(s, EvciDurumu::Cikmayanlar);
    EXPECT_EQ(g.maxRows(), 2);
    // Both boxes without a date: the latest departure of the whole file.
    bas = bit = "__.__.____";
    listele(s, EvciDurumu::Cikanlar);
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(satir(101), CikisTarihi), "04.12.2026");
    // Weekdays and the address lines.
    yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Evci_Adres_1='', A_Ogr_Evci_Adres_2='Cad.', "
                 "A_Ogr_Evci_Adres_3='No 5' WHERE A_Ogr_Konaklik_No=107");
    EvciSecimi t;
    t.noKutulari = true;
    t.baslangicNo = t.bitisNo = "107";
    listele(t);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, EvciCikis), "Cumartesi");
    EXPECT_EQ(g.text(1, EvciDonus), "Pazartesi");
    EXPECT_EQ(g.text(1, Adres), "Cad. No 5");
    EXPECT_EQ(g.text(1, BinaKat), "A\r\n2");
}

TEST_F(EvciKayitTest, SonCikisBaskaCikisinDonusunuAlmaz)
{
    // Two weekends in the range: back on the 6th from the first, still away
    // from the second. The row shows the second alone, and saving it keeps
    // the second departure open.
    bas = "01.12.2026";
    yil_.execute("INSERT INTO EvciIzinleri (Konaklik_No, Cikti, CikisTarihi, CikisSaati, Dondu, DonusTarihi, "
                 "DonusSaati, DonulecekTarih) VALUES (100, '1', ?, '17:00', '1', ?, '17:30', ?)",
                 {QDate(2026, 12, 4), QDate(2026, 12, 6), QDate(2026, 12, 6)}, db::FailOnError);
    cikis(100, kTakipCumasi);
    EvciSecimi s;
    s.bina = "A";
    s.kat = "1";
    listele(s);
    const int r = satir(100);
    EXPECT_EQ(g.text(r, CikisTarihi), "11.12.2026");
    EXPECT_EQ(g.text(r, Dondu), "0");
    EXPECT_EQ(g.text(r, DonusTarihi), "");
    EXPECT_EQ(g.text(r, DonulecekTarih), "");
    p_.answerMessage(sys::vbYes);
    ASSERT_TRUE(EkrandakiGibiKaydet(yil_, "P10", g, bas, bit, testsupport::SorulmamaliSorucu()));
    EXPECT_EQ(kayitlar(), QStringList{"100|11.12.2026|17:00|0|||"});
}

TEST_F(EvciKayitTest, YalnizListelenenlerinAraliktakiCikislariDegisir)
{
    cikis(100, kTakipCumasi);                    // listed, inside: replaced
    cikis(100, QDate(2026, 12, 4));       // listed, outside: stays
    cikis(103, kTakipCumasi);                    // not listed (other building): stays
    EvciSecimi s;
    s.bina = "A";
    s.kat = "1";
    listele(s);
    const VarsayilanZamanlar v = VarsayilanZamanlariKur(kTakipCumasi);
    // 100 untick → departure removed; 90 leaves on Friday and is back Sunday.
    g.setText(satir(100), Cikti, "0");
    EvciTiklamasi(g, satir(100), Cikti, v);
    g.setText(satir(90), Cikti, "1");
    EvciTiklamasi(g, satir(90), Cikti, v);
    g.setText(satir(90), Dondu, "1");
    EvciTiklamasi(g, satir(90), Dondu, v);
    // 101 ticked without a date (bulk command): nothing written.
    g.setText(satir(101), Cikti, "1");
    p_.answerMessage(sys::vbYes);
    ASSERT_TRUE(EkrandakiGibiKaydet(yil_, "P10", g, bas, bit, testsupport::SorulmamaliSorucu()));
    EXPECT_EQ(kayitlar(), (QStringList{"90|11.12.2026|17:00|1|13.12.2026|17:30|13.12.2026",
                                       "100|04.12.2026|17:00|0|||", "103|11.12.2026|17:00|0|||"}));
    // Saving twice gives the same rows.
    p_.answerMessage(sys::vbYes);
    ASSERT_TRUE(EkrandakiGibiKaydet(yil_, "P10", g, bas, bit, testsupport::SorulmamaliSorucu()));
    EXPECT_EQ(kayitlar().size(), 3);
}

// Another copy changes a departure the list read and stores a new one for a
// student the list shows without one. The save keeps the new one, asks about
// the changed field ("Hayır" keeps the stored value) and leaves the field
// the screen did not touch as the other copy stored it.
TEST_F(EvciKayitTest, BaskaKopyaninKaydettigiCikisSormadanEzilmez)
{
    for (const int cevap : {sys::vbNo, sys::vbYes}) {
        SCOPED_TRACE(cevap == sys::vbNo ? "Hayır" : "Evet");
        yil_.execute("DELETE FROM EvciIzinleri", {}, db::FailOnError);
        cikis(100, kTakipCumasi);
        EvciSecimi s;
        s.bina = "A";
        s.kat = "1";
        core::YuklenenDegerler yuklenen = YuklenenEvciIzinleri();
        EvciSatirlariniYaz(g, EvciOgrencileri(yil_, s, bas, bit, EvciDurumu::Hepsi, &yuklenen));
        {
            db::Database ikinci = db::Database::open(yil_.path());
            ikinci.execute("UPDATE EvciIzinleri SET CikisSaati = '18:00', DonusTarihi = ? WHERE Konaklik_No = 100",
                           {QDate(2026, 12, 13)}, db::FailOnError);
            ikinci.execute("INSERT INTO EvciIzinleri (Konaklik_No, Cikti, CikisTarihi, CikisSaati, Dondu) "
                           "VALUES (90, '1', ?, '07:00', '0')",
                           {QDate(2026, 12, 12)}, db::FailOnError);
        }
        ASSERT_GT(satir(90), 0);
        g.setText(satir(100), CikisSaati, "19:00");
        p_.clear();
        p_.answerMessage(sys::vbYes);
        testsupport::SiraliSorucu sor({cevap == sys::vbYes});
        ASSERT_TRUE(EkrandakiGibiKaydet(yil_, "P10", g, bas, bit, sor.sorucu(), std::nullopt, &yuklenen));
        EXPECT_EQ(p_.count(), 1);
        ASSERT_EQ(sor.sorular.size(), 1);
        const QString soru = core::DegisenAlanlarSorusu(sor.sorular.first());
        EXPECT_TRUE(soru.contains("100 Çıkış Saati: kayıtlı \"18:00\", ekrandaki \"19:00\"")) << qPrintable(soru);
        EXPECT_EQ(kayitlar(), (QStringList{"90|12.12.2026|07:00|0|||",
                                           QStringLiteral("100|11.12.2026|%1|0|13.12.2026||")
                                               .arg(cevap == sys::vbNo ? "18:00" : "19:00")}));
    }
}

// Copy A lists the students, another copy of the program (its own process,
// its own list and save) stores, then A saves its one change. A departure
// the other copy added for a student A ticks is not written over; one it
// unticked is not added back; the same field changed by both is asked
// about; what it changed elsewhere stays.
TEST_F(EvciKayitTest, IkiKopyaArasindaCikislar)
{
    struct Durum {
        const char* ad;
        qint64 bNo;             // the other copy's student
        const char* bIs;        // "cik": ticks him (Friday, 18:00), "birak": unticks him,
                                // "saat": his time 18:00, "dondu": his return ticked
        qint64 aNo;             // A ticks 90, or changes the time of 100 to 19:00
        int cevap;              // -1: no question expected
        QStringList sonra;
        const char* bildirilen; // a part of A's notice (nullptr: none)
    };
    const QString yuz = "100|11.12.2026|17:00|0|||";
    const Durum durumlar[] = {
        {"added for the same student", 90, "cik", 90, -1, {"90|11.12.2026|18:00|0|||13.12.2026", yuz}, "üzerine yazılmadı"},
        {"unticked", 100, "birak", 100, -1, {}, "geri eklenmedi"},
        {"same field, Hayır", 100, "saat", 100, sys::vbNo, {"100|11.12.2026|18:00|0|||"}, nullptr},
        {"same field, Evet", 100, "saat", 100, sys::vbYes, {"100|11.12.2026|19:00|0|||"}, nullptr},
        {"other field", 100, "dondu", 100, -1, {"100|11.12.2026|19:00|1|13.12.2026|17:30|"}, nullptr},
        {"other student", 90, "cik", 100, -1, {"90|11.12.2026|18:00|0|||13.12.2026", "100|11.12.2026|19:00|0|||"}, nullptr},
        {"left as read, changed", 100, "saat", 90, -1, {"90|11.12.2026|17:00|0|||13.12.2026", "100|11.12.2026|18:00|0|||"},
         nullptr},
        {"left as read, unticked", 100, "birak", 90, -1, {"90|11.12.2026|17:00|0|||13.12.2026"}, nullptr},
    };
    EvciSecimi s;
    s.bina = "A";
    s.kat = "1";
    const VarsayilanZamanlar v = VarsayilanZamanlariKur(kTakipCumasi);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM EvciIzinleri", {}, db::FailOnError);
        cikis(100, kTakipCumasi);
        core::YuklenenDegerler yuklenen = YuklenenEvciIzinleri();
        EvciSatirlariniYaz(g, EvciOgrencileri(yil_, s, bas, bit, EvciDurumu::Hepsi, &yuklenen));

        const QString yol = yil_.path();
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            db::Database b = db::Database::open(yol);
            grid::Grid bg;
            EvciIzgarasiniHazirla(bg);
            core::YuklenenDegerler by = YuklenenEvciIzinleri();
            EvciSatirlariniYaz(bg, EvciOgrencileri(b, s, bas, bit, EvciDurumu::Hepsi, &by));
            int r = 0;
            for (int i = 1; i <= bg.maxRows(); ++i)
                if (bg.text(i, KonaklikNo) == QString::number(d.bNo)) r = i;
            if (!r) return false;
            const QByteArray is(d.bIs);
            if (is == "cik" || is == "birak") {
                bg.setText(r, Cikti, is == "cik" ? "1" : "0");
                EvciTiklamasi(bg, r, Cikti, v);
                if (is == "cik") bg.setText(r, CikisSaati, "18:00");
            } else if (is == "saat") {
                bg.setText(r, CikisSaati, "18:00");
            } else {
                bg.setText(r, Dondu, "1");
                EvciTiklamasi(bg, r, Dondu, v);
            }
            p_.clear();
            p_.answerMessage(sys::vbYes);
            return EkrandakiGibiKaydet(b, "P10", bg, bas, bit, [](const auto&) { return false; },
                                       std::nullopt, &by);
        }));

        if (d.aNo == 90) {
            g.setText(satir(90), Cikti, "1");
            EvciTiklamasi(g, satir(90), Cikti, v);
        } else {
            g.setText(satir(100), CikisSaati, "19:00");
        }
        p_.clear();
        p_.answerMessage(sys::vbYes);
        testsupport::SiraliSorucu sor;
        if (d.cevap >= 0) sor.cevaplar = {d.cevap == sys::vbYes};
        ASSERT_TRUE(EkrandakiGibiKaydet(yil_, "P10", g, bas, bit, sor.sorucu(), std::nullopt, &yuklenen));
        EXPECT_EQ(kayitlar().join(" ; ").toStdString(), d.sonra.join(" ; ").toStdString());
        EXPECT_EQ(sor.sorular.size(), d.cevap >= 0 ? 1 : 0);
        if (d.bildirilen) {
            ASSERT_EQ(p_.count(), 2);
            EXPECT_TRUE(p_.last().text.contains(QString::fromUtf8(d.bildirilen))) << qPrintable(p_.last().text);
            EXPECT_TRUE(p_.last().text.contains(QStringLiteral("%1 numaralı öğrencinin 11.12.2026 tarihli çıkışı")
                                                    .arg(d.aNo)))
                << qPrintable(p_.last().text);
        }
    }
}

// Copy A lists the students; another copy (its own process) deletes the
// departure of 100 and stores it again with the same values: another
// departure, however alike. A's change of its time is not written on it
// (A is told the one it listed left), nor does A's untick delete it.
TEST_F(EvciKayitTest, SilinipYenidenKaydedilenCikisBaskaCikistir)
{
    EvciSecimi s;
    s.bina = "A";
    s.kat = "1";
    const VarsayilanZamanlar v = VarsayilanZamanlariKur(kTakipCumasi);
    for (const bool birak : {false, true}) {
        SCOPED_TRACE(birak ? "unticked" : "time changed");
        yil_.execute("DELETE FROM EvciIzinleri", {}, db::FailOnError);
        cikis(100, kTakipCumasi);
        core::YuklenenDegerler yuklenen = YuklenenEvciIzinleri();
        EvciSatirlariniYaz(g, EvciOgrencileri(yil_, s, bas, bit, EvciDurumu::Hepsi, &yuklenen));
        const QString yol = yil_.path();
        ASSERT_TRUE(testsupport::BaskaKopya([&] {
            db::Database b = db::Database::open(yol);
            b.execute("DELETE FROM EvciIzinleri WHERE Konaklik_No = 100", {}, db::FailOnError);
            b.execute("INSERT INTO EvciIzinleri (Konaklik_No, Cikti, CikisTarihi, CikisSaati, Dondu, DonusTarihi) "
                      "VALUES (100, '1', ?, '17:00', '0', Null)",
                      {kTakipCumasi}, db::FailOnError);
            return true;
        }));
        const QStringList once = kayitlar();
        ASSERT_EQ(once, QStringList{"100|11.12.2026|17:00|0|||"});
        if (birak) {
            g.setText(satir(100), Cikti, "0");
            EvciTiklamasi(g, satir(100), Cikti, v);
        } else {
            g.setText(satir(100), CikisSaati, "19:00");
        }
        p_.clear();
        p_.answerMessage(sys::vbYes);
        ASSERT_TRUE(EkrandakiGibiKaydet(yil_, "P10", g, bas, bit, testsupport::SorulmamaliSorucu(), std::nullopt,
                                        &yuklenen));
        EXPECT_EQ(kayitlar(), once);
        if (!birak) {
            EXPECT_EQ(p_.count(), 2);
            EXPECT_TRUE(p_.last().text.contains(
                "100 numaralı öğrencinin 11.12.2026 tarihli çıkışı, ekrana getirildikten sonra başka bir yerden "
                "silinmiş; geri eklenmedi."))
                << qPrintable(p_.last().text);
        }
    }
}

// The save shows no box of its own: the screen's question comes in as an
// asker, and every sentence (a refused range, what was passed over) comes
// back for the screen's box. "Hayır" to the question stores nothing and
// says nothing.
TEST_F(EvciKayitTest, KayitKutuGostermezSoruyuEkrandanAlir)
{
    cikis(100, kTakipCumasi);
    EvciSecimi s;
    s.bina = "A";
    s.kat = "1";
    listele(s);
    const QStringList once = kayitlar();
    g.setText(satir(100), CikisSaati, "19:00");
    p_.clear();
    int soruldu = 0;
    const auto cevap = [&soruldu](bool evet) {
        return std::function<bool()>([&soruldu, evet] {
            ++soruldu;
            return evet;
        });
    };
    EvciKayitSonucu r = EvciBilgileriKaydet(yil_, "P10", g, "15.12.2026", "14.12.2026", cevap(true),
                                            testsupport::SorulmamaliSorucu());
    EXPECT_FALSE(r.kaydedildi);
    EXPECT_EQ(r.baslik, "Yanlış Tarih");
    r = EvciBilgileriKaydet(yil_, "P10", g, bas, bit, cevap(true), testsupport::SorulmamaliSorucu(),
                            ListelenenAralikKur("01.12.2026", bit));
    EXPECT_FALSE(r.kaydedildi);
    EXPECT_TRUE(r.metin.contains("01.12.2026 - 14.12.2026")) << qPrintable(r.metin);
    EXPECT_EQ(soruldu, 0);
    r = EvciBilgileriKaydet(yil_, "P10", g, bas, bit, cevap(false), testsupport::SorulmamaliSorucu());
    EXPECT_FALSE(r.kaydedildi);
    EXPECT_TRUE(r.metin.isEmpty());
    EXPECT_EQ(soruldu, 1);
    EXPECT_EQ(kayitlar(), once);
    r = EvciBilgileriKaydet(yil_, "P10", g, bas, bit, cevap(true), testsupport::SorulmamaliSorucu());
    EXPECT_TRUE(r.kaydedildi);
    EXPECT_EQ(soruldu, 2);
    EXPECT_EQ(kayitlar(), QStringList{"100|11.12.2026|19:00|0|||"});
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(EvciKayitTest, GecersizHucrelerSakliDegeriKorur)
{
    // A departure outside the range is edited into the grid: its stored
    // return date stays when the return cell holds no valid date.
    cikis(100, QDate(2026, 12, 4), "17:00", QDate(2026, 12, 6));
    EvciSecimi s;
    s.noKutulari = true;
    s.baslangicNo = s.bitisNo = "100";
    listele(s);
    const int r = satir(100);
    g.setText(r, Cikti, "1");
    g.setText(r, CikisTarihi, "04.12.2026");
    g.setText(r, CikisSaati, "18:00");
    g.setText(r, DonusTarihi, "31.02.2026");
    p_.answerMessage(sys::vbYes);
    ASSERT_TRUE(EkrandakiGibiKaydet(yil_, "P10", g, bas, bit, testsupport::SorulmamaliSorucu()));
    EXPECT_EQ(kayitlar(), QStringList{"100|04.12.2026|18:00|0|06.12.2026||"});
}

TEST_F(EvciKayitTest, RetVeBasarisizYazma)
{
    cikis(100, kTakipCumasi);
    EvciSecimi s;
    s.bina = "A";
    listele(s);
    const QStringList once = kayitlar();
    // Without two valid dates, or start after end: refused, nothing asked.
    for (const auto& [b, e] : {std::pair<QString, QString>{"__.__.____", "14.12.2026"},
                               {"08.12.2026", "32.12.2026"}, {"15.12.2026", "14.12.2026"}}) {
        p_.clear();
        p_.answerMessage(sys::vbOK);
        EXPECT_FALSE(EkrandakiGibiKaydet(yil_, "P10", g, b, e, testsupport::SorulmamaliSorucu()));
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.records().at(0).title, "Yanlış Tarih");
    }
    // A write that fails half way rolls back: the departure removed first
    // is there again.
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(yil_.path()).constData(), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h, "CREATE TRIGGER bozuk BEFORE INSERT ON EvciIzinleri WHEN NEW.Konaklik_No=90 "
                                  "BEGIN SELECT RAISE(ABORT, 'ariza'); END", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
    }
    const int r = satir(90);
    g.setText(r, Cikti, "1");
    g.setText(r, CikisTarihi, "11.12.2026");
    p_.clear();
    p_.answerMessage(sys::vbYes);
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(EkrandakiGibiKaydet(yil_, "P10", g, bas, bit, testsupport::SorulmamaliSorucu()));
    EXPECT_TRUE(p_.records().last().text.contains("KONAKLIK.MDB"));
    EXPECT_EQ(kayitlar(), once);
    // No right: only the right's message.
    core::oturum().YazmaYetkileri = {{"P10", "0"}};
    p_.clear();
    p_.answerMessage(sys::vbOK);
    EXPECT_FALSE(EkrandakiGibiKaydet(yil_, "P10", g, bas, bit, testsupport::SorulmamaliSorucu()));
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Programda değişiklik yapma yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz.");
    EXPECT_EQ(kayitlar(), once);
}

}  // namespace
