// The school-year date check, the ordered checks of the duty save with their
// messages, the holiday question, the readers of hours and numbers, the
// upsert by date, kind, slot and holder, and the delete of the loaded duty.

#include "duty/NobetKaydi.h"

#include "common/MenuYolu.h"

#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/Tarih.h"
#include "core/Yetki.h"
#include "platform/sys/ScriptedPrompter.h"
#include "duty/NobetVerme.h"
#include "tests/duty/NobetVermeFixture.h"
#include "tests/support/BaskaKopya.h"

#include <memory>

namespace {

using namespace duty;

// --- The date check of the school year 2026-2027 -------------------------

struct TarihDurumu {
    const char* metin;
    const char* beklenen;  // "" accepted; otherwise the start of the refusal
};

TEST(NobetTarihKontrolu, OkulYiliIcindekiTarihler)
{
    const QString ay = AyAraligiMetni(QStringLiteral("2026-2027"));
    EXPECT_EQ(ay, QStringLiteral("Nöbeti Kaydetmek İstediğiniz Ayı Eylül 2026 ile Ağustos 2027 Ayları Arasında "
                                 "Seçiniz .."));
    const TarihDurumu durumlar[] = {
        {"15.09.2026", ""},
        {"01.09.2026", ""},
        {"31.12.2026", ""},
        {"31.08.2027", ""},
        {"31.08.2026", "Nöbeti Kaydetmek"},
        {"01.09.2027", "Nöbeti Kaydetmek"},
        {"15.09.2025", "Eğitim Yilı ile"},
        {"15.01.2028", "Eğitim Yilı ile"},
        {"31.02.2027", "Tarihi yanlış"},
        {"__.__.____", "Tarihi yanlış"},  // an empty mask is never today
        {"", "Tarihi yanlış"},
        {"1.9.2026", "Tarihi yanlış"},
    };
    for (const TarihDurumu& d : durumlar) {
        const std::optional<Ret> r = TarihReddi(QString::fromUtf8(d.metin), QStringLiteral("2026-2027"));
        const QString beklenen = QString::fromUtf8(d.beklenen);
        if (beklenen.isEmpty()) {
            EXPECT_FALSE(r.has_value()) << d.metin;
        } else {
            ASSERT_TRUE(r.has_value()) << d.metin;
            EXPECT_TRUE(r->metin.startsWith(beklenen)) << d.metin << " " << qPrintable(r->metin);
        }
    }
    const std::optional<Ret> ay2 = TarihReddi(QStringLiteral("01.09.2027"), QStringLiteral("2026-2027"));
    EXPECT_EQ(ay2->metin, ay);
    const std::optional<Ret> yanlis = TarihReddi(QStringLiteral("31.02.2027"), QStringLiteral("2026-2027"));
    EXPECT_EQ(yanlis->baslik, QStringLiteral("Yanlış Tarih"));
    EXPECT_EQ(sys::styleIcon(yanlis->stil), sys::vbCritical);
}

// --- Readers -------------------------------------------------------------

TEST(NobetOkuyuculari, SaatYalnizRakamVe0ile255Arasi)
{
    const struct {
        const char* metin;
        int beklenen;  // -1 refused
    } durumlar[] = {{"12", 12}, {"", 0}, {"  ", 0}, {"0", 0}, {"255", 255}, {"008", 8}, {"256", -1},
                    {"7,5", -1}, {"7.5", -1}, {"8 saat", -1}, {"-1", -1}, {"+3", -1}, {"٣", -1}};
    for (const auto& d : durumlar) {
        const std::optional<int> s = NobetSaatiOku(QString::fromUtf8(d.metin));
        EXPECT_EQ(s.value_or(-1), d.beklenen) << d.metin;
    }
}

TEST(NobetOkuyuculari, NumaraYalnizRakamVe32Bit)
{
    const struct {
        const char* metin;
        qint64 beklenen;  // -1 refused
    } durumlar[] = {{"12", 12},         {" 7 ", 7},    {"0", -1},   {"2147483647", 2147483647},
                    {"2147483648", -1}, {"", -1},      {"12a", -1}, {"-5", -1},
                    {"1.5", -1},        {"99999999999999999999", -1}};
    for (const auto& d : durumlar) {
        const std::optional<qint32> n = NobetciNoOku(QString::fromUtf8(d.metin));
        EXPECT_EQ(n ? qint64(*n) : -1, d.beklenen) << d.metin;
    }
}

TEST(NobetOkuyuculari, TurHarfi)
{
    EXPECT_EQ(TurHarfi(QStringLiteral(" Öğrenci ")), QStringLiteral("O"));
    EXPECT_EQ(TurHarfi(QStringLiteral("Görevli")), QStringLiteral("G"));
    EXPECT_EQ(TurHarfi(QString()), QStringLiteral("G"));
}

// --- Save and delete on the year file -------------------------------------

class NobetKaydiTest : public dutytest::NobetVermeFixture {
protected:
    core::YuklenenDegerler yuklenen_ = NobetHafizasi();   // the duties "listed" by the screen

    static NobetGirisi gorevliGirisi()
    {
        NobetGirisi g;
        g.tarih = QStringLiteral("14.12.2026");
        g.tur = QStringLiteral("Görevli");
        g.nobetNo = QStringLiteral("3");
        g.nobetciNo = QStringLiteral("12");
        g.nobetciAdi = QStringLiteral("Ayşe Yılmaz");
        g.gorevliTipi = 1;
        g.saat = QStringLiteral("8");
        return g;
    }
    // The calendar with code `kod` on 14.12.2026 (every other slot "0").
    void takvim(QChar kod)
    {
        QString gunler(core::kGunSayisi, u'0');
        gunler[core::GunSirasi(12, 14) - 1] = kod;
        if (!yil_.tableExists(u"Sb_Takvim"))
            core::sema::TabloOlustur(yil_, core::sema::TakvimTablosu());
        yil_.execute("DELETE FROM Sb_Takvim");
        yil_.execute("INSERT INTO Sb_Takvim (Takvim_Tatil) VALUES (?)", {gunler}, db::FailOnError);
    }
};

TEST_F(NobetKaydiTest, KayitKontrolleriSirasiylaVeMesajlariyla)
{
    struct Durum {
        const char* ad;
        std::function<void(NobetGirisi&)> degistir;
        QString mesaj;
        NobetOdak odak;
    };
    const Durum durumlar[] = {
        {"bos tarih maskesi", [](NobetGirisi& g) { g.tarih = QStringLiteral("__.__.____"); },
         kYanlisTarihMetni.toString(), NobetOdak::Tarih},
        {"okul yili disi", [](NobetGirisi& g) { g.tarih = QStringLiteral("14.12.2025"); },
         kYilAyniDegilMetni.toString(), NobetOdak::Tarih},
        {"tarih once gelir",
         [](NobetGirisi& g) {
             g.tarih = QStringLiteral("31.08.2026");
             g.nobetNo.clear();
         },
         AyAraligiMetni(QStringLiteral("2026-2027")), NobetOdak::Tarih},
        {"nobet ve ad yok: yalniz nobet",
         [](NobetGirisi& g) {
             g.nobetNo.clear();
             g.nobetciAdi.clear();
         },
         kNobetSeciniz.toString(), NobetOdak::NobetSec},
        {"ad yok", [](NobetGirisi& g) { g.nobetciAdi.clear(); }, kNobetciSeciniz.toString(), NobetOdak::NobetciNo},
        // No name because the number names nobody: the message names the number.
        {"ad yok, numara kayitsiz",
         [](NobetGirisi& g) {
             g.nobetciAdi.clear();
             g.nobetciNo = QStringLiteral("999");
         },
         QStringLiteral("999 numaralı görevli kayıtlı değil."), NobetOdak::NobetciNo},
        {"gorevli tipi secilmedi", [](NobetGirisi& g) { g.gorevliTipi = -1; }, kGorevliTipiSeciniz.toString(),
         NobetOdak::GorevliTipi},
        {"saat kesirli", [](NobetGirisi& g) { g.saat = QStringLiteral("7,5"); }, kSaatHatasi.toString(),
         NobetOdak::Saat},
        {"saat metinli", [](NobetGirisi& g) { g.saat = QStringLiteral("8 saat"); }, kSaatHatasi.toString(),
         NobetOdak::Saat},
        {"saat 256", [](NobetGirisi& g) { g.saat = QStringLiteral("256"); }, kSaatHatasi.toString(),
         NobetOdak::Saat},
        {"numara harfli", [](NobetGirisi& g) { g.nobetciNo = QStringLiteral("12a"); }, kNobetciNoHatasi.toString(),
         NobetOdak::NobetciNo},
        // A number typed over after the look-up: the name is an earlier one.
        {"bilinmeyen gorevli", [](NobetGirisi& g) { g.nobetciNo = QStringLiteral("99"); },
         QStringLiteral("99 numaralı görevli kayıtlı değil."), NobetOdak::NobetciNo},
        {"ogrenci numarasi gorevli degil",
         [](NobetGirisi& g) {
             g.tur = QStringLiteral("Öğrenci");
             g.nobetciNo = QStringLiteral("40");
         },
         QStringLiteral("40 numaralı öğrenci kayıtlı değil."), NobetOdak::NobetciNo},
    };
    for (const Durum& d : durumlar) {
        p_.clear();
        NobetGirisi g = gorevliGirisi();
        d.degistir(g);
        const NobetSonucu s = NobetKaydet(yil_, g, QStringLiteral("P1"), nullptr, &yuklenen_);
        EXPECT_FALSE(s.tamam) << d.ad;
        EXPECT_EQ(s.odak, d.odak) << d.ad;
        ASSERT_EQ(p_.count(), 1) << d.ad;
        EXPECT_TRUE(sonMesaj().startsWith(d.mesaj)) << d.ad << ": " << qPrintable(sonMesaj());
        EXPECT_EQ(satir(), 0) << d.ad;
    }
}

// With no duty place and time defined there is nothing to choose from: the
// refusal (of a save and of a delete) says what is to be defined first and
// where in the menu.
TEST_F(NobetKaydiTest, NothingToChooseSaysWhereDutyPlacesAreDefined)
{
    const QString yol = QStringLiteral("Sabit Bilgiler › Konaklik Bilgileri Tanımlama › Nöbet Yerleri Tanımlama");
    common::MenuYolunuKur([yol](const QString& d) { return d == u"T5" ? yol : QString(); });
    NobetGirisi g = gorevliGirisi();
    g.nobetNo.clear();
    g.nobetYok = true;
    for (bool sil : {false, true}) {
        p_.clear();
        const NobetSonucu s = sil ? NobetSil(yil_, g, 12, QStringLiteral("P1")) : NobetKaydet(yil_, g, QStringLiteral("P1"), nullptr, &yuklenen_);
        EXPECT_FALSE(s.tamam);
        EXPECT_EQ(s.odak, NobetOdak::NobetSec);
        ASSERT_EQ(p_.count(), 1);
        EXPECT_TRUE(sonMesaj().startsWith(kNobetSeciniz.toString())) << qPrintable(sonMesaj());
        EXPECT_TRUE(sonMesaj().contains(QStringLiteral("nöbet yerleri ve zamanları henüz tanımlanmamış")))
            << qPrintable(sonMesaj());
        EXPECT_TRUE(sonMesaj().contains(u'«' + yol + u'»')) << qPrintable(sonMesaj());
    }
    // With a slot to choose from the refusal stays as it was.
    g.nobetYok = false;
    p_.clear();
    NobetKaydet(yil_, g, QStringLiteral("P1"), nullptr, &yuklenen_);
    EXPECT_EQ(sonMesaj(), kNobetSeciniz.toString());
    common::MenuYolunuKur({});
}

TEST_F(NobetKaydiTest, AyniAnahtarDegisirYeniNobetciYeniSatir)
{
    ASSERT_TRUE(NobetKaydet(yil_, gorevliGirisi(), QStringLiteral("P1"), nullptr, &yuklenen_).tamam);
    yil_.execute("UPDATE Nobet SET GR_NobetSaataraligi1=? ", {QDate(2026, 12, 14)});
    NobetGirisi g = gorevliGirisi();
    g.gorevliTipi = 2;
    g.saat = QStringLiteral("12");
    ASSERT_TRUE(NobetKaydet(yil_, g, QStringLiteral("P1"), nullptr, &yuklenen_).tamam);
    EXPECT_EQ(satir(), 1);
    EXPECT_EQ(alan(yil_, "SELECT GR_GorevliTuru FROM Nobet"), QStringLiteral("2"));
    EXPECT_EQ(alan(yil_, "SELECT GR_NobetSaati FROM Nobet"), QStringLiteral("12"));
    // The time span the quick entry wrote stays.
    EXPECT_EQ(yil_.scalar("SELECT GR_NobetSaataraligi1 FROM Nobet").asDate(), QDate(2026, 12, 14));

    g.nobetciNo = QStringLiteral("40");
    g.gorevliTipi = 0;  // the empty item is a choice: staff kind 0
    g.saat.clear();     // an empty box is 0 hours
    ASSERT_TRUE(NobetKaydet(yil_, g, QStringLiteral("P1"), nullptr, &yuklenen_).tamam);
    EXPECT_EQ(satir(), 2);
    EXPECT_EQ(satir("GR_No=40 AND GR_GorevliTuru=0 AND GR_NobetSaati=0 AND GR_Turu='G' AND GR_Nobet_No=3"), 1);
    EXPECT_EQ(yil_.scalar("SELECT GR_Tarih FROM Nobet WHERE GR_No=40").asDate(), QDate(2026, 12, 14));

    // A student with number 12 on the same slot and day is a duty of its own,
    // always without a staff kind.
    NobetGirisi o = gorevliGirisi();
    o.tur = QStringLiteral("Öğrenci");
    o.nobetciAdi = QStringLiteral("Can Er");
    o.gorevliTipi = 2;
    ASSERT_TRUE(NobetKaydet(yil_, o, QStringLiteral("P1"), nullptr, &yuklenen_).tamam);
    EXPECT_EQ(satir(), 3);
    EXPECT_EQ(satir("GR_Turu='O' AND GR_No=12 AND GR_GorevliTuru=0"), 1);
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(NobetKaydiTest, YazmaHakkiYoksaHicbirSeyYazilmaz)
{
    core::oturum().YazmaYetkileri = {{"P1", "0"}, {"P6", "1"}};
    const NobetSonucu s = NobetKaydet(yil_, gorevliGirisi(), QStringLiteral("P1"), nullptr, &yuklenen_);
    EXPECT_FALSE(s.tamam);
    EXPECT_EQ(sonMesaj(), core::kDegisiklikYetkisiYokMetni.toString());
    EXPECT_EQ(satir(), 0);
    // The delete too.
    nobet(yil_, QDate(2026, 12, 14), "G", 3, 12, 1, 8);
    EXPECT_FALSE(NobetSil(yil_, gorevliGirisi(), 12, QStringLiteral("P1")).tamam);
    EXPECT_EQ(satir(), 1);
}

TEST_F(NobetKaydiTest, TatilSorusu)
{
    const struct {
        char kod;
        int cevap;  // 0: no question expected
        qint64 satirlar;
    } durumlar[] = {{'T', sys::vbNo, 0}, {'T', sys::vbYes, 1}, {'Y', sys::vbYes, 1}, {'C', 0, 1}, {'P', 0, 1},
                    {'0', 0, 1},        {' ', 0, 1}};
    for (const auto& d : durumlar) {
        yil_.execute("DELETE FROM Nobet");
        takvim(QChar::fromLatin1(d.kod));
        p_.clear();
        if (d.cevap)
            p_.answerMessage(d.cevap);
        const NobetSonucu s = NobetKaydet(yil_, gorevliGirisi(), QStringLiteral("P1"));
        EXPECT_EQ(satir(), d.satirlar) << d.kod;
        EXPECT_EQ(s.tamam, d.satirlar == 1) << d.kod;
        if (d.cevap) {
            ASSERT_EQ(p_.count(), 1) << d.kod;
            EXPECT_EQ(sonMesaj(), QStringLiteral("Seçtiğiniz Gün Tatil! Tatil Kodu = %1 Yine de kayıt etmek istiyor "
                                                 "musunuz! ")
                                      .arg(QChar::fromLatin1(d.kod)));
            EXPECT_EQ(p_.records().last().title, QStringLiteral("Dikkat !"));
            EXPECT_EQ(p_.records().last().buttons, sys::vbYesNo);
        } else {
            EXPECT_EQ(p_.count(), 0) << d.kod;
        }
    }
}

TEST_F(NobetKaydiTest, SilmeYalnizYuklenenNobetiSiler)
{
    const QDate gun(2026, 12, 14);
    nobet(yil_, gun, "G", 3, 12, 1, 8);
    nobet(yil_, gun, "G", 30, 12, 1, 8);   // "3" must not match "30"
    nobet(yil_, gun, "G", 3, 40, 2, 8);
    nobet(yil_, gun, "O", 3, 12, 0, 2);    // a student whose number is 12
    nobet(yil_, gun.addDays(1), "G", 3, 12, 1, 8);

    // Nothing loaded: nothing deleted.
    EXPECT_FALSE(NobetSil(yil_, gorevliGirisi(), std::nullopt, QStringLiteral("P1")).tamam);
    EXPECT_EQ(sonMesaj(), kSilinecekNobetYok.toString());
    // The number box no longer shows the loaded holder.
    NobetGirisi degisti = gorevliGirisi();
    degisti.nobetciNo = QStringLiteral("40");
    EXPECT_FALSE(NobetSil(yil_, degisti, 12, QStringLiteral("P1")).tamam);
    EXPECT_EQ(satir(), 5);
    // An empty date is refused, never today's duties.
    NobetGirisi bos = gorevliGirisi();
    bos.tarih = QStringLiteral("__.__.____");
    EXPECT_FALSE(NobetSil(yil_, bos, 12, QStringLiteral("P1")).tamam);
    EXPECT_EQ(sonMesaj(), kYanlisTarihMetni.toString());
    EXPECT_EQ(satir(), 5);

    p_.clear();
    const NobetSonucu s = NobetSil(yil_, gorevliGirisi(), 12, QStringLiteral("P1"));
    EXPECT_TRUE(s.tamam);
    EXPECT_EQ(s.silinen, 1);
    EXPECT_EQ(p_.count(), 0);
    EXPECT_EQ(satir(), 4);
    EXPECT_EQ(satir("GR_Turu='G' AND GR_Nobet_No=3 AND GR_No=12 AND GR_Tarih=" + QString::number(
                                                                                   QDate(1899, 12, 30).daysTo(gun))),
              0);
    // A key without a row removes nothing and says nothing.
    const NobetSonucu yok = NobetSil(yil_, gorevliGirisi(), 12, QStringLiteral("P1"));
    EXPECT_TRUE(yok.tamam);
    EXPECT_EQ(yok.silinen, 0);
    EXPECT_EQ(p_.count(), 0);
    EXPECT_EQ(satir(), 4);
}

TEST_F(NobetKaydiTest, NobetciAdiTureGore)
{
    EXPECT_EQ(NobetciAdi(yil_, QStringLiteral("G"), 12), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(NobetciAdi(yil_, QStringLiteral("O"), 12), QStringLiteral("Can Er"));
    EXPECT_EQ(NobetciAdi(yil_, QStringLiteral("O"), 40), QString());
}

// Copy A lists the duties of 14.12.2026 and changes the hours of Ayşe
// Yılmaz's duty (or enters a new one); copy B (a separate process) stored in
// between. Only A's hours are written; the staff kind B changed stays; the
// same hours are asked about; a duty B deleted is not added back, nor
// written in its place when B made it again as it was; a duty B added under
// the key A types is asked about.
TEST_F(NobetKaydiTest, IkinciKopyaninNobetiKorunur)
{
    struct Durum {
        const char* ad;
        bool listelendi;        // the duty was stored when A listed
        const char* arkadan;
        int cevap;              // -1: no question, 0 "Hayır", 1 "Evet"
        bool tamam;
        const char* sonra;      // "staff kind/hours" stored ("-": no row)
    };
    const Durum durumlar[] = {
        {"other field", true, "UPDATE Nobet SET GR_GorevliTuru=2", -1, true, "2/10"},
        {"same field, Hayır", true, "UPDATE Nobet SET GR_NobetSaati=6", 0, true, "1/6"},
        {"same field, Evet", true, "UPDATE Nobet SET GR_NobetSaati=6", 1, true, "1/10"},
        {"deleted", true, "DELETE FROM Nobet", -1, false, "-"},
        {"deleted and made again", true,
         "DELETE FROM Nobet; INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati) "
         "VALUES (CDate('14.12.2026'), 'G', 3, 12, 1, 8)",
         -1, false, "1/8"},
        {"added by the other copy", false,
         "INSERT INTO Nobet (GR_Tarih, GR_Turu, GR_Nobet_No, GR_No, GR_GorevliTuru, GR_NobetSaati) "
         "VALUES (CDate('14.12.2026'), 'G', 3, 12, 2, 6)",
         0, true, "2/6"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM Nobet");
        if (d.listelendi) nobet(yil_, QDate(2026, 12, 14), "G", 3, 12, 1, 8);
        NobetleriHatirla(yuklenen_, GunNobetleri(yil_, QStringLiteral("14.12.2026"), QStringLiteral("Görevli")));
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.arkadan)));

        NobetGirisi g = gorevliGirisi();
        g.saat = QStringLiteral("10");
        p_.clear();
        int soruldu = 0;
        const NobetSonucu s = NobetKaydet(yil_, g, QStringLiteral("P1"), nullptr, &yuklenen_,
                                          [&](const QList<core::DegisenAlan>&) {
                                              ++soruldu;
                                              EXPECT_FALSE(yil_.inTransaction());
                                              return d.cevap == 1;
                                          });
        EXPECT_EQ(s.tamam, d.tamam);
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        db::Recordset rs = yil_.query("SELECT GR_GorevliTuru, GR_NobetSaati FROM Nobet");
        EXPECT_EQ(rs.eof() ? QStringLiteral("-") : rs.fields(0).asString() + u'/' + rs.fields(1).asString(),
                  QString::fromUtf8(d.sonra));
        EXPECT_EQ(satir(), QByteArray(d.sonra) == "-" ? 0 : 1);
        if (!d.tamam) {
            EXPECT_TRUE(sonMesaj().contains(QStringLiteral("14.12.2026 tarihli 3 numaralı nöbet (nöbetçi 12), "
                                                           "ekrana getirildikten sonra başka bir yerden silinmiş")))
                << sonMesaj().toStdString();
        }
    }
}

}  // namespace
