// The study-hall letters: what the writer puts into the header row and the
// day lines of each letter, and the letter layout (blocks of day lines that
// fill whole pages, the header row found by number, the address side, the
// approval blocks on every page) with its golden page dump.

#include "letters/EtutDevamsizlikMektubuRaporu.h"
#include "letters/EtutMektubuYazici.h"

#include "core/Oturum.h"
#include "platform/report/Exporters.h"
#include "platform/report/ReportMargins.h"
#include "settings/SabitBilgiler.h"
#include "tests/letters/ToplamKutusu.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/CizgiPayi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/SayfaMetinleri.h"

#include <QBuffer>

namespace {

using namespace letters;

using testsupport::metinler;

const rpt::page::Text* kutu(const rpt::page::Page& p, const QString& ad)
{
    for (const auto& item : p.items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad)
            return t;
    return nullptr;
}

void raporOturumu()
{
    core::Oturum& o = core::oturum();
    o.ResmiBaslik1 = QStringLiteral("T.C.");
    o.ResmiBaslik2 = QStringLiteral("ANKARA VALİLİĞİ");
    o.ResmiBaslik3 = QStringLiteral("Atatürk Anadolu Lisesi Müdürlüğü");
    o.ResmiBaslik4 = QStringLiteral("Pansiyon");
    for (auto& blok : o.OnayBloklari)
        blok.fill(QString());
    o.OnayBloklari[1] = {QStringLiteral("Belletmen Öğretmen"), QStringLiteral("Hasan Yılmaz"), QString()};
    o.OnayBloklari[2] = {QStringLiteral("Müdür Yardımcısı"), QStringLiteral("Ayşe Öztürk"), QStringLiteral("İmza")};
}

class EtutMektubuTest : public studenttest::OgrenciFixture {
protected:
    void ogrenci(qint64 no, const QString& adi, const QString& soyadi, const QString& sinif, const QVariant& evAdresi,
                 const QVariant& isAdresi = QVariant(), const std::array<QString, 4>& tarihler = {})
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                     "Ogr_Veli_Adi, Ogr_Veli_Soyadi, Ogr_Veli_Ev_Adresi, Ogr_Veli_Is_Adresi, Ogr_EtutTarama_Tarih1, "
                     "Ogr_EtutTarama_Tarih2, Ogr_EtutTarama_Tarih3, Ogr_EtutTarama_Tarih4) "
                     "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                     {no, no + 1000, adi, soyadi, sinif, QStringLiteral(" Veli "), soyadi,
                      db::Value::fromVariant(evAdresi), db::Value::fromVariant(isAdresi), tarihler[0], tarihler[1],
                      tarihler[2], tarihler[3]},
                     db::FailOnError);
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {no}, db::FailOnError);
    }
    void etut(qint64 no, const QString& tarih, int etutNo, const QString& tur)
    {
        yil_.execute("INSERT INTO ETUTDEVAM (LNGOGRNO, TXTTARIH, LNGETUTNO, TXTSAAT, TXTDEVAMSIZLIKTURU, TXTACIKLAMA, "
                     "LNGODANO) VALUES (?,?,?,?,?,?,?)",
                     {no, tarih, etutNo, QStringLiteral("19:00"), tur, QStringLiteral(" "), 0}, db::FailOnError);
    }
    // `adet` absent rows, one a day from `ilk` (yyyymmdd) on.
    void gunler(qint64 no, const QString& ilk, int adet, int etutNo = 1)
    {
        QDate d = QDate::fromString(ilk, QStringLiteral("yyyyMMdd"));
        for (int i = 0; i < adet; ++i, d = d.addDays(1))
            etut(no, d.toString(QStringLiteral("yyyyMMdd")), etutNo, QStringLiteral("Y"));
    }
    EtutMektupGirdisi girdi(EtutTaramaModu mod = EtutTaramaModu::Yeni, const QString& tarih = QStringLiteral("20.01.2027"))
    {
        EtutMektupGirdisi g;
        g.ogretimYili = QStringLiteral("2026-2027");
        g.okulAdi = QStringLiteral("Atatürk Anadolu Lisesi");
        g.metin = QStringLiteral("-NUMARA- no'lu -ADSOYAD- (-SINIF-) -GUN- gün etüde gelmemiştir.");
        g.sayi = QStringLiteral(" 510 / 12 ");
        g.mod = mod;
        g.tarihMetni = tarih;
        return g;
    }
    void etutSaatleri()
    {
        db::Database sabit = core::SabitVeritabaniAc();
        QList<settings::EtutSaati> etutler;
        for (int i = 1; i <= 5; ++i)
            etutler.append({i, QStringLiteral("Etüt %1").arg(i), QStringLiteral("19:00")});
        settings::YilAyarlari a;
        a.Sb_Yil = QStringLiteral("2026-2027");
        a.Sb_OkulIsim = QStringLiteral("Atatürk Anadolu Lisesi");
        settings::SabitBilgilerDeposu(sabit).kaydet(a, etutler);
    }
};

TEST_F(EtutMektubuTest, WriterFillsOneHeaderRowAndTheDayLinesPerTickedLetter)
{
    db::Transaction tx(yil_);
    etutSaatleri();
    ogrenci(11, QStringLiteral("Ayşe"), QStringLiteral("Işık"), QStringLiteral("9-A"), QStringLiteral("  Cumhuriyet Mah. 5. Sok. No:12 Daire 3 Çankaya ANKARA "));
    etut(11, "20261002", 1, "Y");
    etut(11, "20261002", 2, "Y");      // the same day again: still one day for -GUN-
    etut(11, "20261005", 5, "I");
    etut(11, "20261006", 6, "R");      // period 6 has no title
    etut(11, "20261007", 3, "H");      // never listed
    etut(11, "20270702", 1, "Y");      // July: outside the year
    ogrenci(12, QStringLiteral("Can"), QStringLiteral("Öz"), QStringLiteral("9-B"), QVariant(), QStringLiteral("İş adresi"));
    etut(12, "20270705", 1, "Y");      // only a July row: a placeholder line
    ogrenci(13, QStringLiteral("Ece"), QStringLiteral("Ak"), QStringLiteral("9-B"), QVariant());   // no address at all
    ogrenci(14, QStringLiteral("Efe"), QStringLiteral("Su"), QStringLiteral("9-C"), QStringLiteral("X"));

    tx.commit();
    EtutMektupGirdisi g = girdi();
    g.uyarilar = {true, true, false, true};   // "3.Uyarı" not ticked
    const QList<EtutMektupSatiri> satirlar = {
        {true, 11, 2}, {true, 12, 1}, {false, 14, 1},   // unticked: no letter
        {true, 14, 3},                                  // level 3 not ticked: no letter
        {true, 99, 1},                                  // not in the year file
        {true, 13, 4}, {true, 14, 0},                   // no level: no letter
    };
    const EtutMektuplari m = EtutMektuplariniYaz(yil_, g, satirlar);
    ASSERT_EQ(m.baslik.satirSayisi(), 3);

    // Letter 1: student 11, level 2.
    EXPECT_EQ(m.baslik.metin(1, 1), u"Atatürk Anadolu Lisesi");
    for (int c : {2, 3, 4, 15, 16, 17, 18, 19, 20, 22, 23, 27, 28, 29, 30})
        EXPECT_EQ(m.baslik.metin(1, c), QString()) << c;
    EXPECT_EQ(m.baslik.metin(1, 5), QString(10, u' ') + QStringLiteral("11 no'lu Ayşe Işık (9-A) 3 gün etüde gelmemiştir."));
    EXPECT_EQ(m.baslik.metin(1, 6), QString(30, u' '));
    EXPECT_EQ(m.baslik.metin(1, 9), u"Sayı : 510 / 12");
    EXPECT_EQ(m.baslik.metin(1, 10), u"Tarih : 20.01.2027");
    EXPECT_EQ(m.baslik.metin(1, 11), u"Veli Işık");
    EXPECT_EQ(m.baslik.metin(1, 12), u"2");
    EXPECT_EQ(m.baslik.metin(1, 13), u"1");
    EXPECT_EQ(m.baslik.metin(1, 14), u"1");
    EXPECT_EQ(m.baslik.metin(1, 21), u"Bu size gönderilen 2. uyarı mektubudur.");
    // The whole address: the letter breaks it into lines where it prints.
    EXPECT_EQ(m.baslik.metin(1, 24), u"Cumhuriyet Mah. 5. Sok. No:12 Daire 3 Çankaya ANKARA");
    EXPECT_EQ(m.baslik.metin(1, 25), QString());
    EXPECT_EQ(m.baslik.metin(1, 31), u"11");
    // Letter 2: the work address, no counts.
    EXPECT_EQ(m.baslik.metin(2, 24), u"İş adresi");
    EXPECT_EQ(m.baslik.metin(2, 12), QString());
    EXPECT_EQ(m.baslik.metin(2, 5), QString(10, u' ') + QStringLiteral("12 no'lu Can Öz (9-B) 0 gün etüde gelmemiştir."));
    EXPECT_EQ(m.baslik.metin(3, 31), u"13");
    EXPECT_EQ(m.baslik.metin(3, 21), u"Bu size gönderilen 4. uyarı mektubudur.");

    // Day lines: four of student 11, a placeholder each for 12 and 13.
    struct Satir {
        const char *sira, *tarih, *metin, *numara;
    };
    const Satir beklenen[] = {
        {"1", "02/10/2026", "Etüt 1 (Yok)", "11"}, {"2", "02/10/2026", "Etüt 2 (Yok)", "11"},
        {"3", "05/10/2026", "Etüt 5 (İzinli)", "11"}, {"4", "06/10/2026", " (Raporlu)", "11"},
        {"", "", "", "12"}, {"", "", "", "13"},
    };
    ASSERT_EQ(m.gunler.satirSayisi(), 6);
    for (int r = 1; r <= 6; ++r) {
        const Satir& b = beklenen[r - 1];
        EXPECT_EQ(m.gunler.metin(r, 1), QString::fromUtf8(b.sira)) << r;
        EXPECT_EQ(m.gunler.metin(r, 2), QString::fromUtf8(b.tarih)) << r;
        EXPECT_EQ(m.gunler.metin(r, 3), QString::fromUtf8(b.metin)) << r;
        EXPECT_EQ(m.gunler.metin(r, 21), QString::fromUtf8(b.numara)) << r;
    }
    // Missing student and address are named once, after the run.
    EXPECT_EQ(m.eksikler, (QStringList{"99: öğrenci kaydı bulunamadı, mektup yazılmadı", "13 Ece Ak: velinin adresi yok"}));
    EXPECT_TRUE(EksiklerMesaji(m.eksikler).contains(u"13 Ece Ak: velinin adresi yok"));
    EXPECT_TRUE(EksiklerMesaji({}).isEmpty());
}

TEST_F(EtutMektubuTest, OldLettersListUpToTheChosenDateWithTheStoredDateAndFixedTitles)
{
    db::Transaction tx(yil_);
    etutSaatleri();
    ogrenci(21, QStringLiteral("Ali"), QStringLiteral("Kaya"), QStringLiteral("10-A"), QStringLiteral("Adres"), QVariant(),
            {"01122026", "15012027", "", ""});
    etut(21, "20261001", 4, "Y");
    etut(21, "20270115", 1, "R");   // the chosen day is listed
    etut(21, "20270116", 1, "Y");   // the day after is not
    ogrenci(22, QStringLiteral("Aslı"), QStringLiteral("Kaya"), QStringLiteral("10-A"), QStringLiteral("Adres"));
    tx.commit();
    const EtutMektuplari m = EtutMektuplariniYaz(yil_, girdi(EtutTaramaModu::EskiMektup, QStringLiteral("15.01.2027")),
                                                 {{true, 21, 2}, {true, 22, 3}});
    ASSERT_EQ(m.baslik.satirSayisi(), 2);
    EXPECT_EQ(m.baslik.metin(1, 10), u"Tarih : 15.01.2027");   // the stored date of level 2
    EXPECT_EQ(m.baslik.metin(2, 10), u"Tarih : ");             // no stored date of level 3
    ASSERT_EQ(m.gunler.satirSayisi(), 3);
    EXPECT_EQ(m.gunler.metin(1, 3), u"Etüt-Sabah (Yok)");
    EXPECT_EQ(m.gunler.metin(2, 2), u"15/01/2027");
    EXPECT_EQ(m.gunler.metin(2, 3), u"1.Etüt-Akşam (Raporlu)");
    EXPECT_EQ(m.baslik.metin(1, 12), u"1");
    EXPECT_EQ(m.baslik.metin(1, 14), u"1");
}

// A letter's day lines as the writer leaves them.
void mektupEkle(MektupTablosu& baslik, MektupTablosu& gunler, qint64 no, int gun, const QString& veli = QString())
{
    const int r = baslik.satirEkle();
    baslik.yaz(r, 4, QStringLiteral("Pansiyon Müdürlüğü"));
    baslik.yaz(r, 5, QStringLiteral("          %1 no'lu öğrenci aşağıda yazılı günlerde etüde gelmemiştir.").arg(no));
    baslik.yaz(r, 9, QStringLiteral("Sayı : 510 /"));
    baslik.yaz(r, 10, QStringLiteral("Tarih : 20.01.2027"));
    baslik.yaz(r, 11, veli);
    baslik.yaz(r, 12, gun ? QString::number(gun) : QString());
    baslik.yaz(r, 21, QStringLiteral("Bu size gönderilen 1. uyarı mektubudur."));
    baslik.yaz(r, 24, QStringLiteral("Adres satırı 1 / %1").arg(no));
    baslik.yaz(r, 25, QStringLiteral("Adres satırı 2"));
    baslik.yaz(r, 31, QString::number(no));
    for (int i = 1; i <= std::max(gun, 1); ++i) {
        const int d = gunler.satirEkle();
        if (gun) {
            gunler.yaz(d, 1, QString::number(i));
            gunler.yaz(d, 2, QDate(2026, 10, 1).addDays(i - 1).toString(QStringLiteral("dd/MM/yyyy")));
            gunler.yaz(d, 3, QStringLiteral("Etüt 1 (Yok)"));
        }
        gunler.yaz(d, 21, QString::number(no));
    }
}

class EtutMektubuRaporuTest : public EtutMektubuTest {
protected:
    void SetUp() override
    {
        EtutMektubuTest::SetUp();
        raporOturumu();
    }
    MektupTablosu baslik_{kBaslikSutunlari};
    MektupTablosu gunler_{kGunSutunlari};
};

TEST_F(EtutMektubuRaporuTest, EachLetterFillsWholePagesWithItsOwnTexts)
{
    struct Durum {
        std::vector<int> gunler;   // day lines per letter
        int sayfa;
    };
    const Durum durumlar[] = {{{3}, 1}, {{60}, 1}, {{61}, 2}, {{3, 5}, 2}, {{0, 3}, 2}, {{120, 1}, 3}, {{}, 0}};
    for (const Durum& d : durumlar) {
        MektupTablosu baslik{kBaslikSutunlari}, gunler{kGunSutunlari};
        qint64 no = 100;
        for (int n : d.gunler)
            mektupEkle(baslik, gunler, ++no, n);
        auto r = rpt::make<EtutDevamsizlikMektubuRaporu>(baslik, gunler, false);
        r->run();
        EXPECT_EQ(r->pages().count(), d.sayfa) << d.gunler.size();
    }
}

TEST_F(EtutMektubuRaporuTest, PagesFindTheirHeaderRowByNumberAndRepeatItOnContinuationPages)
{
    mektupEkle(baslik_, gunler_, 7, 61, QStringLiteral("Veli Yedi"));
    mektupEkle(baslik_, gunler_, 8, 2, QStringLiteral("  "));
    // The header rows in another order than the letters: found by number.
    MektupTablosu ters{kBaslikSutunlari};
    for (int r : {2, 1}) {
        const int y = ters.satirEkle();
        for (int c = 1; c <= kBaslikSutunlari; ++c)
            ters.yaz(y, c, baslik_.metin(r, c));
    }
    auto r = rpt::make<EtutDevamsizlikMektubuRaporu>(ters, gunler_, false);
    r->run();
    ASSERT_EQ(r->pages().count(), 3);
    const auto& p1 = r->pages().page(0);
    const auto& p2 = r->pages().page(1);
    const auto& p3 = r->pages().page(2);
    EXPECT_EQ(metinler(p1, "acttxtVeli"), QStringList{"Sayın Veli Yedi,"});
    EXPECT_EQ(metinler(p1, "Field9"), QStringList{"510 /"});   // once, after the layout's own "Sayı  :"
    EXPECT_EQ(metinler(p2, "acttxtVeli"), QStringList{"Sayın Veli Yedi,"});   // the same letter goes on
    EXPECT_TRUE(metinler(p3, "acttxtVeli").value(0).isEmpty());              // a blank parent's name
    // The header row's address lines flow on through the letter's lines.
    const auto adres = [](const rpt::page::Page& p) {
        return (metinler(p, "Field38") + metinler(p, "Field39") + metinler(p, "Field40")).join(u' ');
    };
    EXPECT_EQ(adres(p2), u"Adres satırı 1 / 7 Adres satırı 2");
    EXPECT_EQ(adres(p3), u"Adres satırı 1 / 8 Adres satırı 2");
    // The 61st line opens page 2 at the top of its first column, with 59 empty slots after it.
    EXPECT_EQ(metinler(p1, "Field31").size(), 60);
    EXPECT_EQ(metinler(p2, "Field31").first(), u"61");
    EXPECT_EQ(metinler(p2, "Field31").size(), 60);
    EXPECT_EQ(metinler(p2, "Field31").mid(1), QStringList(59, QString()));
    EXPECT_EQ(metinler(p3, "Field31").first(), u"1");
    for (const auto* p : {&p1, &p2, &p3}) {
        EXPECT_EQ(metinler(*p, "Onay11"), QStringList{"Belletmen Öğretmen"});
        EXPECT_EQ(metinler(*p, "Onay23"), QStringList{"İmza"});
        EXPECT_EQ(metinler(*p, "Field12"), QStringList{metinler(*p, "Field12").value(0)});
        EXPECT_TRUE(metinler(*p, "Field12").value(0).startsWith(u": "));
    }
    EXPECT_EQ(metinler(p3, "Field12"), QStringList{": 2"});
    // The first day line runs down the first column; the second column starts at the top.
    const auto* ilk = kutu(p1, "Field31");
    ASSERT_NE(ilk, nullptr);
    EXPECT_NEAR(ilk->box.left(), 400 + 9, 10);
}

TEST_F(EtutMektubuRaporuTest, TheAddressSidePrintsOneGroupAndMovesTheApprovalBlocks)
{
    mektupEkle(baslik_, gunler_, 7, 2, QStringLiteral("Veli Yedi"));
    // An address that takes all three of the block's lines.
    baslik_.yaz(1, 24, QStringLiteral("Cumhuriyet Mahallesi Atatürk Caddesi Gül Apartmanı Kat 4 Daire 12 Çankaya"));
    baslik_.yaz(1, 25, QStringLiteral("ANKARA TÜRKİYE"));
    for (bool saga : {false, true}) {
        auto r = rpt::make<EtutDevamsizlikMektubuRaporu>(baslik_, gunler_, saga);
        r->run();
        ASSERT_EQ(r->pages().count(), 1);
        const auto& p = r->pages().page(0);
        const QString isim = saga ? QStringLiteral("Field11") : QStringLiteral("Field37");
        const QString gizli = saga ? QStringLiteral("Field37") : QStringLiteral("Field11");
        EXPECT_EQ(metinler(p, isim), QStringList{"Veli Yedi"});
        EXPECT_TRUE(metinler(p, gizli).isEmpty());
        EXPECT_EQ(metinler(p, saga ? "Label2" : "Label17"), QStringList{"Sayın"});
        EXPECT_TRUE(metinler(p, saga ? "Label17" : "Label2").isEmpty());
        EXPECT_NEAR(kutu(p, isim)->box.left(), 400 + (saga ? 6870 : 810), 10);
        // The approval blocks never overlap the parent's block.
        const auto* son = kutu(p, saga ? "Field36" : "Field40");
        ASSERT_NE(son, nullptr) << saga;
        const QRectF adres = kutu(p, isim)->box.united(son->box);
        for (const char* onay : {"Onay11", "Onay12", "Onay21", "Onay22", "Onay23"}) {
            const auto* k = kutu(p, QString::fromLatin1(onay));
            ASSERT_NE(k, nullptr) << onay;
            EXPECT_FALSE(k->box.intersects(adres)) << onay << saga;
        }
        // The sender's block prints in both cases.
        EXPECT_EQ(metinler(p, "Field41"), QStringList{"T.C."});
        EXPECT_EQ(metinler(p, "Field45"), QStringList{"Pansiyon"});
        if (saga) {
            EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_LETTERS_PDF", QStringLiteral("AR_S_EtutDevamsizlikMektubu_saga")), "");
        }
    }
}

// Margins set in "Sayfa Ayarları" other than the layout's own, with the
// parent's address on either side: a page holds as many whole day lines as
// its body does, the totals box starts where they end and its top rule runs
// all across it; the page check finds nothing.
TEST_F(EtutMektubuRaporuTest, TheTotalsBoxMeetsTheDayLinesUnderAnyMargins)
{
    mektupEkle(baslik_, gunler_, 7, 70, QStringLiteral("Veli Yedi"));
    mektupEkle(baslik_, gunler_, 8, 2, QStringLiteral("Veli Sekiz"));
    const QString kesim = QStringLiteral("AR_S_EtutDevamsizlikMektubu");
    // Left, top, right, bottom in mm; the first row is the layout's own.
    const rpt::Margins kenarlar[] = {{7, 8, 0, 1}, {10, 15, 5, 8}, {5, 5, 1, 1}, {20, 30, 15, 20}, {12, 9, 3, 4},
                                     {5, 8, 30, 1}};
    for (const rpt::Margins& m : kenarlar) {
        letterstest::BosluklariSakla(kesim, m);
        for (bool saga : {false, true}) {
            auto r = rpt::make<EtutDevamsizlikMektubuRaporu>(baslik_, gunler_, saga);
            r->run();
            const QString durum = QStringLiteral("%1/%2/%3/%4 mm, %5")
                                      .arg(m.sol)
                                      .arg(m.ust)
                                      .arg(m.sag)
                                      .arg(m.alt)
                                      .arg(saga ? QStringLiteral("Sağa Hizala") : QStringLiteral("Sola Hizala"));
            ASSERT_GE(r->pages().count(), 3) << qPrintable(durum) << qPrintable(r->lastError());
            const QString kutu = letterstest::ToplamKutusuHatalari(r->pages());
            EXPECT_TRUE(kutu.isEmpty()) << qPrintable(durum) << "\n" << qPrintable(kutu);
            // The side margins move the letter as the top one does.
            const QString kenar = letterstest::KenarHatalari(r->pages(), m, 11160, letters::kEnDarMektupGenisligi);
            EXPECT_TRUE(kenar.isEmpty()) << qPrintable(durum) << "\n" << qPrintable(kenar);
            // Only the set that leaves less than the letter's narrowest width is said.
            EXPECT_EQ(rpt::marginsTooWide(*r, m).isEmpty(), m.sol != 20 && m.sag != 30) << qPrintable(durum);
            const QString hatalar = goldens::layoutFaults(kesim, r->pages());
            EXPECT_TRUE(hatalar.isEmpty()) << qPrintable(durum) << "\n" << qPrintable(hatalar);
            if (qEnvironmentVariableIsSet("KONAKLIK_LETTERS_PDF"))
                goldens::pdf(r->pages(), qEnvironmentVariable("KONAKLIK_LETTERS_PDF") +
                                             QStringLiteral("/%1_%2_%3.pdf").arg(kesim).arg(m.sol).arg(saga));
            // Every page of a letter holds one block: the 71st line opens the second.
            const int blok = int(metinler(r->pages().page(0), "Field31").size());
            EXPECT_EQ(metinler(r->pages().page(1), "Field31").size(), blok) << qPrintable(durum);
            ASSERT_LT(blok, 70) << qPrintable(durum);
            EXPECT_EQ(metinler(r->pages().page(1), "Field31").first(), QString::number(blok + 1)) << qPrintable(durum);
        }
    }
}

// Margins that leave the letter less than its narrowest width are said when
// they are set, naming the room left and the room it needs.
TEST_F(EtutMektubuRaporuTest, MarginsTooWideForTheLetterAreSaid)
{
    mektupEkle(baslik_, gunler_, 7, 3, QStringLiteral("Veli Yedi"));
    auto r = rpt::make<EtutDevamsizlikMektubuRaporu>(baslik_, gunler_, false);
    r->run();
    struct Durum {
        rpt::Margins m;
        bool soylenir;
    };
    const Durum durumlar[] = {{{7, 8, 0, 1}, false}, {{20, 30, 15, 20}, true}, {{25, 8, 25, 1}, true},
                              {{0, 8, 50, 1}, true}, {{40, 8, 0, 1}, true}, {{12, 9, 3, 4}, false}};
    for (const Durum& d : durumlar) {
        const QString metin = rpt::marginsTooWide(*r, d.m);
        EXPECT_EQ(!metin.isEmpty(), d.soylenir) << d.m.sol << "/" << d.m.sag << " " << qPrintable(metin);
        if (d.soylenir) {
            EXPECT_TRUE(metin.contains(QStringLiteral("sığmaz"))) << qPrintable(metin);
            EXPECT_TRUE(metin.contains(QStringLiteral("en az 192 mm"))) << qPrintable(metin);
        }
    }
}

// A long school name in the sender's block prints whole at the block's
// size on every page, not set smaller under lines of the same block.
TEST_F(EtutMektubuRaporuTest, ALongSchoolNamePrintsWholeInTheSenderBlock)
{
    const QString uzun = QStringLiteral("Kırıkhan Şehit Mehmet Öztürk Mesleki ve Teknik Anadolu Lisesi Müdürlüğü");
    core::oturum().ResmiBaslik3 = uzun;
    mektupEkle(baslik_, gunler_, 512, 3, QStringLiteral("Mehmet Öğrenci"));
    mektupEkle(baslik_, gunler_, 513, 0, QStringLiteral("Zeynep Çelik"));
    mektupEkle(baslik_, gunler_, 514, 5, QStringLiteral("Ali Veli"));
    auto r = rpt::make<EtutDevamsizlikMektubuRaporu>(baslik_, gunler_, false);
    r->run();
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    for (int s = 0; s < r->pages().count(); ++s) {
        const rpt::page::Text* t = kutu(r->pages().page(s), QStringLiteral("Field43"));
        ASSERT_NE(t, nullptr) << s + 1;
        EXPECT_EQ(t->lines, QStringList{uzun}) << s + 1;
    }
    const QString hatalar = goldens::layoutFaults(QStringLiteral("AR_S_EtutDevamsizlikMektubu"), r->pages());
    EXPECT_TRUE(hatalar.isEmpty()) << qPrintable(hatalar);
}

TEST_F(EtutMektubuRaporuTest, GoldenPagesAndPdf)
{
    mektupEkle(baslik_, gunler_, 512, 3, QStringLiteral("Mehmet Öğrenci"));
    mektupEkle(baslik_, gunler_, 513, 0, QStringLiteral("Zeynep Çelik"));
    mektupEkle(baslik_, gunler_, 514, 5, QStringLiteral("Ali Veli"));
    auto r = rpt::make<EtutDevamsizlikMektubuRaporu>(baslik_, gunler_, false);
    r->run();
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    EXPECT_EQ(r->pages().page(0).paperSize, 1);
    const QString hata = goldens::check("AR_S_EtutDevamsizlikMektubu.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    // The letters keep the engine's room from their lines.
    {
        const QString yakin = testsupport::cizgiyeYakinMetinler(r->pages());
        EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);
    }
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(r->pages(), &b), "");
    EXPECT_GT(b.size(), 1000);
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_LETTERS_PDF", QStringLiteral("AR_S_EtutDevamsizlikMektubu")), "");
}

}  // namespace
