/*
 * Tests the monthly duty list, from its date rules up to the printed letter. AyinGunleri builds
 * one row per day of the month, NobetcileriYaz then fills the names into those same rows, and
 * AylikBelletmenListesiRaporu prints them between an upper and a lower rich text. The fixture
 * tests share one set of duties around October 2026, so the expected names, holidays and line
 * counts hang on the rows written in SetUp. The two texts live as RTF files in the session's
 * program folder, while the head teacher, district and heading lines come from the settings row of
 * the school year.
 */
#include "duty/AylikBelletmenListesiRaporu.h"
#include "duty/AylikNobetListesi.h"

#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/Tarih.h"
#include "platform/report/Exporters.h"
#include "platform/rtf/RtfReader.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Seam.h"
#include "settings/SabitBilgiler.h"
#include "tests/duty/NobetFixture.h"
#include "tests/duty/SayfaMetinleri.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/CizgiPayi.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace duty;
using dutytest::metinler;

namespace {

// QTextCursor::charFormat describes the character before the cursor, so the cursor goes to pos + 1
// to get the format of the character at pos. The const_cast is there because a cursor takes only a
// non-const document; nothing is changed through it.
QTextCharFormat formatAt(const QTextDocument& doc, int pos)
{
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(pos + 1);
    return c.charFormat();
}

// Months are numbered by school year: index 0 is September and 11 is August. The size is asserted
// first because the checks after it index into the list.
TEST(AylikNobetListesi, AyListesiVeAraliklar)
{
    ASSERT_EQ(AyListesi().size(), 12u);
    EXPECT_EQ(AyListesi()[0].ad, "EYLÜL");
    EXPECT_EQ(AyListesi()[3].ad, "ARALIK");
    EXPECT_EQ(AyListesi()[4].ad, "OCAK");
    EXPECT_EQ(AyListesi()[5].ad, "ŞUBAT");
    EXPECT_EQ(AyListesi()[7].ad, "NİSAN");
    EXPECT_EQ(AyListesi()[11].ay, 8);

    // Indexes 0 to 3 fall in the first year of the pair and 4 to 11 in the second: with
    // "2016-2017", index 3 gives December 2016 and index 4 January 2017. An index past 11, or a
    // year text that is not a pair, gives two null dates.
    const struct {
        int sira;
        const char* yil;
        QDate ilk, son;
    } araliklar[] = {
        {3, "2016-2017", {2016, 12, 1}, {2016, 12, 31}},  // ARALIK: first year
        {4, "2016-2017", {2017, 1, 1}, {2017, 1, 31}},    // OCAK: second year
        {0, "2026-2027", {2026, 9, 1}, {2026, 9, 30}},
        {5, "2026-2027", {2027, 2, 1}, {2027, 2, 28}},
        {5, "2027-2028", {2028, 2, 1}, {2028, 2, 29}},  // leap February
        {11, "2026-2027", {2027, 8, 1}, {2027, 8, 31}},
        {12, "2026-2027", {}, {}},
        {0, "2026", {}, {}},
    };
    for (const auto& a : araliklar) {
        const AyAraligi r = AyinAraligi(a.sira, a.yil);
        EXPECT_EQ(r.ilk, a.ilk) << a.sira << a.yil;
        EXPECT_EQ(r.son, a.son) << a.sira << a.yil;
    }

    // The default index is the calendar month turned into school-year order, (month + 3) mod 12:
    // September gives 12 mod 12 = 0, January 4 and August 11.
    const struct {
        int ay, sira;
    } varsayilan[] = {{9, 0}, {12, 3}, {1, 4}, {2, 5}, {8, 11}};
    for (const auto& v : varsayilan) EXPECT_EQ(VarsayilanAySirasi(QDate(2026, v.ay, 15)), v.sira) << v.ay;

    EXPECT_EQ(KagitEbatlari(), (QStringList{"A4", "Dar Form"}));
    EXPECT_EQ(KagitKodu("A4"), rpt::PaperA4);
    EXPECT_EQ(KagitKodu("Dar Form"), rpt::PaperLetter);
}

// The day keeps two digits and the names are in Turkish capitals, with dotted İ where the language
// has it. A null date gives an empty text.
TEST(AylikNobetListesi, UzunTarihVeGunAdi)
{
    const struct {
        QDate d;
        const char* uzun;
        const char* gun;
    } durumlar[] = {
        {{2016, 10, 5}, "05 EKİM 2016", "ÇARŞAMBA"},   {{2026, 12, 13}, "13 ARALIK 2026", "PAZAR"},
        {{2026, 12, 14}, "14 ARALIK 2026", "PAZARTESİ"}, {{2027, 2, 6}, "06 ŞUBAT 2027", "CUMARTESİ"},
        {{2027, 4, 23}, "23 NİSAN 2027", "CUMA"},      {{2027, 8, 31}, "31 AĞUSTOS 2027", "SALI"},
        {{2027, 9, 2}, "02 EYLÜL 2027", "PERŞEMBE"},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(UzunTarih(d.d), QString::fromUtf8(d.uzun));
        EXPECT_EQ(GunAdi(d.d), QString::fromUtf8(d.gun));
    }
    EXPECT_EQ(UzunTarih(QDate()), "");
}

class AylikNobetTest : public dutytest::NobetFixture {
protected:
    void SetUp() override
    {
        NobetFixture::SetUp();
        // The table is created only when the base fixture has not already made it.
        if (!yil_.tableExists(u"Sb_Takvim")) core::sema::TabloOlustur(yil_, core::sema::TakvimTablosu());
        db::Transaction tx(yil_);
        QString takvim(372, u'0');
        // GunSirasi counts days from 1 and the string from 0, hence the minus one. Of the codes
        // set below, T and Y bring a holiday text; I, S, C and P are expected to leave the day
        // blank and not a holiday.
        const auto koy = [&](int ay, int gun, QChar kod) { takvim[core::GunSirasi(ay, gun) - 1] = kod; };
        koy(10, 29, u'T');  // a holiday without duties
        koy(10, 28, u'Y');  // half a day
        koy(10, 1, u'T');   // a holiday with one belletmen
        koy(10, 2, u'I');
        koy(10, 5, u'S');
        koy(10, 3, u'C');
        koy(10, 4, u'P');
        koy(10, 20, u'T');  // only a student duty under a teacher's number
        koy(10, 21, u'T');  // a staff duty of no kind
        yil_.execute(u"INSERT INTO Sb_Takvim (Takvim_Tatil) VALUES (?)", {takvim});

        gorevli(yil_, 12, "Ayşe", "Işık");
        gorevli(yil_, 13, "Ömer", "Çelik");
        gorevli(yil_, 14, "Gül", "Şahin");
        gorevli(yil_, 15, "İsmail", "Ünal");
        gorevYeri(yil_, 1, "Giriş");
        nobetZaman(yil_, 1, "08-16", 1);
        nobetZaman(yil_, 2, "16-24", 1);
        nobetZaman(yil_, 3, "00-08", 1);
        // 7 October: three belletmen and one nöbetçi.
        nobet(yil_, {2026, 10, 7}, "G", 2, 13, 1, 8);
        // Teacher 12 goes in after teacher 13, yet Ayşe Işık is expected first, so the names
        // cannot simply follow the order of insertion.
        nobet(yil_, {2026, 10, 7}, "G", 1, 12, 1, 8);
        nobet(yil_, {2026, 10, 7}, "G", 3, 14, 1, 8);
        // Same slot as Ayşe Işık's duty, but kind 2 instead of 1, which puts the name in the
        // nobetci field rather than in belletmen.
        nobet(yil_, {2026, 10, 7}, "G", 1, 15, 2, 8);
        nobet(yil_, {2026, 10, 1}, "G", 1, 12, 1, 8);
        nobet(yil_, {2026, 10, 20}, "O", 1, 13, 0, 0);
        nobet(yil_, {2026, 10, 21}, "G", 1, 14, 0, 0);
        nobet(yil_, {2026, 11, 2}, "G", 1, 12, 1, 8);  // another month
        nobet(yil_, {2026, 10, 9}, "G", 1, 99, 1, 8);  // not in the register
        tx.commit();
    }
    // Rows start at day 1, so day 7 is element 6. There is no range check: the size of the month
    // has to be asserted before this is used.
    const GunSatiri& gun(const std::vector<GunSatiri>& s, int g) { return s[size_t(g - 1)]; }
};

TEST_F(AylikNobetTest, GunSatirlariTatillerVeAdlar)
{
    std::vector<GunSatiri> s = AyinGunleri(yil_, 1, "2026-2027");
    ASSERT_EQ(s.size(), 31u);
    EXPECT_EQ(gun(s, 1).tarihMetni, "01.10.2026");
    EXPECT_EQ(gun(s, 1).uzunTarih, "01 EKİM 2026");
    EXPECT_EQ(gun(s, 1).gunAdi, "PERŞEMBE");
    // Works in place on the rows from AyinGunleri, so it has to come after that call.
    NobetcileriYaz(yil_, s);

    // Names are joined by a comma and a line break, and satir is the line count of the name field:
    // three names on the 7th give 3, and an empty day still counts 1. The tatil flag stays true on
    // the 1st and the 21st although the holiday text is gone.
    const struct {
        int gun;
        const char* belletmen;
        const char* nobetci;
        bool tatil;
        int satir;
    } durumlar[] = {
        {7, "Ayşe Işık,\r\nÖmer Çelik,\r\nGül Şahin", "İsmail Ünal", false, 3},
        {1, "Ayşe Işık", "", true, 1},                 // a holiday's text gives way to the names
        {29, "*** Tatil ***", "*** Tatil ***", true, 1},
        {28, "*** Yarım Gün Tatil ***", "*** Yarım Gün Tatil ***", true, 1},
        {20, "*** Tatil ***", "*** Tatil ***", true, 1},  // a student's duty is no teacher's
        {21, "", "", true, 1},                          // a staff duty of no kind empties the texts
        {2, "", "", false, 1},
        {3, "", "", false, 1},
        {4, "", "", false, 1},
        {5, "", "", false, 1},
        {9, "", "", false, 1},                          // a number outside the register
    };
    for (const auto& d : durumlar) {
        const GunSatiri& g = gun(s, d.gun);
        EXPECT_EQ(g.belletmen, QString::fromUtf8(d.belletmen)) << d.gun;
        EXPECT_EQ(g.nobetci, QString::fromUtf8(d.nobetci)) << d.gun;
        EXPECT_EQ(g.tatil, d.tatil) << d.gun;
        EXPECT_EQ(g.satirSayisi, d.satir) << d.gun;
    }
    // Three lines make a height of 36, which pins the unit at 12 per line.
    EXPECT_EQ(gun(s, 7).satirSayisi * kSatirBirimYuksekligi, 36);

    // One day read alone gives the same as the month's fill.
    const GununAdlari a = GununNobetcileri(yil_, {2026, 10, 7});
    EXPECT_TRUE(a.varmi);
    EXPECT_EQ(a.belletmen, gun(s, 7).belletmen);
    EXPECT_EQ(a.nobetci, "İsmail Ünal");
    // varmi tells whether the day has a staff record, not whether a name came out: the student row
    // of the 20th does not count, while the staff row of the 21st counts although its kind fills
    // neither field.
    EXPECT_FALSE(GununNobetcileri(yil_, {2026, 10, 20}).varmi);
    EXPECT_TRUE(GununNobetcileri(yil_, {2026, 10, 21}).varmi);

    // Month rows of September (30) and of a leap February.
    EXPECT_EQ(AyinGunleri(yil_, 0, "2026-2027").size(), 30u);
    EXPECT_EQ(AyinGunleri(yil_, 5, "2027-2028").size(), 29u);
    EXPECT_EQ(AyinGunleri(yil_, 5, "2026-2027").size(), 28u);
}

TEST_F(AylikNobetTest, NobetKaydiKontroluOgrenciNobetiniSaymaz)
{
    // Holds because the fixture has staff duties whose numbers are in the register; the deletion
    // below takes just those away.
    EXPECT_TRUE(NobetKaydiVarmi(yil_));
    yil_.execute(u"DELETE FROM Nobet WHERE GR_Turu='G' AND GR_No<>99");
    // Left: a student's duty under teacher 13's number and a staff duty of an
    // unregistered number.
    EXPECT_FALSE(NobetKaydiVarmi(yil_));
}

// An upper text as an older installation saved it: code page 1254, Turkish
// letters as \'xx, a bold and an italic field, a lower-case one that stays.
const QByteArray kUstRtf =
    "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}}\\pard\\qj\\f0\\fs20 "
    "\\{CALISMAYILI\\} E\\'f0itim-\\'d6\\'f0retim y\\'fdl\\'fd {\\b \\{AYADI\\}} ay\\'fd n\\'f6bet\\'e7ileri; "
    "m\\'fcd\\'fcr {\\b\\i \\{OKULMUDURU\\}}, yard\\'fdmc\\'fd \\{MUDURYRDADI\\} \\{ayadi\\} \\{AYADI\\}.\\par}";
// The escapes are single bytes in code page 1254: the closing fe, dd, c7 must read as "şİÇ". The
// field here is expected to stay unfilled, since only the upper text gets values.
const QByteArray kAltRtf =
    "{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}}\\pard\\qc\\f0\\fs20 "
    "{\\b \\'c7ok \\'f6nemli:} \\{AYADI\\} \\'fe\\'dd\\'c7\\par}";

// Returns void because ASSERT_TRUE needs that. A failed open ends only this helper, and the
// calling test goes on. The bytes are flushed when f is destroyed on return.
void dosyaYaz(const QString& yol, const QByteArray& bayt)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bayt);
}

TEST_F(AylikNobetTest, MetinlerRtfIcindeDolarVeGidipGelir)
{
    QTextDocument ust, alt;
    ust.setPlainText("eski");
    // The upper file decides the result: without it the call returns false and both documents keep
    // what they had.
    EXPECT_FALSE(MetinleriOku(ust, alt));  // no upper file: nothing loaded
    EXPECT_EQ(ust.toPlainText(), "eski");
    const QString kok = core::oturum().ProgramKlasoru;
    dosyaYaz(kok + "/Belletmen_Metin_alt.rtf", kAltRtf);
    EXPECT_FALSE(MetinleriOku(ust, alt));  // the lower file alone is not loaded either
    EXPECT_TRUE(alt.isEmpty());

    // The upper file found whatever the letter case of its name.
    dosyaYaz(kok + "/BELLETMEN_METIN_UST.RTF", kUstRtf);
    QFile::remove(kok + "/Belletmen_Metin_alt.rtf");
    ASSERT_TRUE(MetinleriOku(ust, alt));
    EXPECT_TRUE(alt.isEmpty());  // a missing lower file leaves it empty
    dosyaYaz(kok + "/Belletmen_Metin_alt.rtf", kAltRtf);
    ASSERT_TRUE(MetinleriOku(ust, alt));
    EXPECT_EQ(alt.toPlainText(), "Çok önemli: {AYADI} şİÇ");
    EXPECT_TRUE(ust.toPlainText().startsWith("{CALISMAYILI} Eğitim-Öğretim yılı {AYADI} ayı nöbetçileri"));

    // Filling keeps the formatting of each field.
    MektupAyarlari m;
    m.okulMuduru = "Şükrü Öztürk";
    m.mudurYardimcisi = "Ayşe Işık";
    QTextDocument dolu;
    // Filling changes the document in place, so it runs on a copy; ust keeps its fields for the
    // save and read-back further down.
    dolu.setHtml(ust.toHtml());
    UstMetniDoldur(dolu, "2026-2027", "EKİM", m);
    const QString t = dolu.toPlainText();
    // Field names match by exact case, so {ayadi} stays, while both {AYADI} fields become EKİM.
    EXPECT_EQ(t, "2026-2027 Eğitim-Öğretim yılı EKİM ayı nöbetçileri; müdür Şükrü Öztürk, yardımcı Ayşe Işık "
                 "{ayadi} EKİM.");
    // The first EKİM comes from the bold field and the last from the plain one, so each
    // replacement must take the format of its own field. The character right after the bold field
    // shows that bold does not spread.
    EXPECT_EQ(formatAt(dolu, t.indexOf("EKİM")).fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(dolu, t.indexOf(" ayı")).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatAt(dolu, t.indexOf("Şükrü")).fontItalic());
    EXPECT_EQ(formatAt(dolu, t.indexOf("Öztürk")).fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(dolu, t.lastIndexOf("EKİM")).fontWeight(), QFont::Bold);
    EXPECT_TRUE(dolu.firstBlock().blockFormat().alignment() & Qt::AlignJustify);

    // Saved and read back: same text, same bold field, Turkish letters in the
    // code page, owner-only files.
    ust.setHtml(ust.toHtml());
    ASSERT_EQ(MetinleriYaz(ust, alt), "");
    // Opened under the capital spelling it was created with, as the save is expected to go to the
    // file already there.
    QFile f(kok + "/BELLETMEN_METIN_UST.RTF");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray yazilan = f.readAll();
    EXPECT_TRUE(yazilan.contains("\\ansicpg1254"));
    EXPECT_TRUE(yazilan.contains("E\\'f0itim-\\'d6\\'f0retim")) << yazilan.constData();
    // Qt keeps permissions in hex digits, not octal: 0x0070 is the group and 0x0007 everybody
    // else.
    EXPECT_EQ(QFileInfo(f).permissions() & 0x0077, 0);  // nobody but the owner
    QTextDocument ust2, alt2;
    ASSERT_TRUE(MetinleriOku(ust2, alt2));
    EXPECT_EQ(ust2.toPlainText(), ust.toPlainText());
    EXPECT_EQ(alt2.toPlainText(), alt.toPlainText());
    const QString t2 = ust2.toPlainText();
    EXPECT_EQ(formatAt(ust2, t2.indexOf("{AYADI}")).fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(ust2, t2.indexOf("{CALISMAYILI}")).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatAt(alt2, 0).fontWeight() == QFont::Bold);
    EXPECT_TRUE(alt2.firstBlock().blockFormat().alignment() & Qt::AlignHCenter);
}

// A folder cannot be opened for writing as a file, which makes the lower save fail on any
// platform. The message names just the file that failed, and reading still succeeds because the
// upper file is there.
TEST_F(AylikNobetTest, YazilamayanMetinDosyasiniAdlandirir)
{
    QTextDocument ust, alt;
    ust.setPlainText("üst");
    alt.setPlainText("alt");
    // A folder in the lower file's place: the upper file is still written.
    ASSERT_TRUE(QDir(core::oturum().ProgramKlasoru).mkdir("Belletmen_Metin_alt.rtf"));
    EXPECT_EQ(MetinleriYaz(ust, alt), "Belletmen_Metin_alt.rtf dosyası kaydedilemedi.");
    QTextDocument ust2, alt2;
    EXPECT_TRUE(MetinleriOku(ust2, alt2));
    EXPECT_EQ(ust2.toPlainText(), "üst");
}

TEST_F(AylikNobetTest, MektupAyarlariYilinSatirindan)
{
    EXPECT_EQ(MektupAyarlariniOku("2026-2027").okulMuduru, "");
    {
        // The inner block destroys the database object before the settings are read back below.
        db::Database sabit = core::SabitVeritabaniAc();
        settings::YilAyarlari a;
        a.Sb_Yil = "2026-2027";
        a.Sb_OkulMuduru = "Şükrü Öztürk";
        a.Sb_MudurYardimcisi = "Ayşe Işık";
        a.Sb_Ilce = "Kırıkhan";
        a.resmiBaslik = {"T.C.", "KIRIKHAN KAYMAKAMLIĞI", "Atatürk Anadolu Lisesi", "Müdürlüğü"};
        QList<settings::EtutSaati> e;
        settings::SabitBilgilerDeposu(sabit).kaydet(a, e);
    }
    const MektupAyarlari m = MektupAyarlariniOku("2026-2027");
    EXPECT_EQ(m.okulMuduru, "Şükrü Öztürk");
    EXPECT_EQ(m.mudurYardimcisi, "Ayşe Işık");
    EXPECT_EQ(m.ilce, "Kırıkhan");
    EXPECT_EQ(m.resmiBaslik[3], "Müdürlüğü");
    // A year without a row gives empty fields; it does not fall back on the values of another
    // year.
    EXPECT_EQ(MektupAyarlariniOku("2025-2026").ilce, "");
}

TEST_F(AylikNobetTest, MektupHerGunuBirSatirBasarBaslikVeMetinlerle)
{
    // The letter prints today's date, so the clock is held at 14.12.2026 for the txt_tarih check
    // and the golden comparison.
    sys::FakeClock saat(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
    sys::ScopedClock kullan(sys::setClock, saat);
    std::vector<GunSatiri> s = AyinGunleri(yil_, 1, "2026-2027");
    NobetcileriYaz(yil_, s);
    QTextDocument ust, alt;
    ASSERT_TRUE(rtf::read(kUstRtf, ust));
    ASSERT_TRUE(rtf::read(kAltRtf, alt));
    MektupAyarlari m;
    m.okulMuduru = "Şükrü Öztürk";
    m.mudurYardimcisi = "Ayşe Işık";
    m.ilce = "Kırıkhan";
    m.resmiBaslik = {"T.C.", "KIRIKHAN KAYMAKAMLIĞI", "Atatürk Anadolu Lisesi", "Müdürlüğü"};
    // Element 9 is 10 October, a day without duties. The text is set after NobetcileriYaz, and
    // satirSayisi is not updated with it.
    s[9].nobetci = "Zehra Öztürk,\r\nÇağla Şahin,\r\nGül Şahin";  // three names in the other field
    // The texts go in with their fields unfilled; the report puts the values into the upper one
    // itself.
    auto r = rpt::make<AylikBelletmenListesiRaporu>(s, ust, alt, "EKİM", m, KagitKodu("A4"));
    r->run();
    ASSERT_GE(r->pages().count(), 2) << qPrintable(r->lastError());
    EXPECT_EQ(metinler(r->pages(), "txt_dtarih").size(), 31);
    EXPECT_EQ(metinler(r->pages(), "txt_dtarih").first(), "01 EKİM 2026");
    // metinler shows the line breaks inside a printed text as "|".
    EXPECT_TRUE(metinler(r->pages(), "txt_dbelogr").contains("Ayşe Işık,|Ömer Çelik,|Gül Şahin"));
    EXPECT_EQ(metinler(r->pages(), "txt_baslik2").first(),
              "01 EKİM 2026 - 31 EKİM 2026 TARİHLERİ ARASI NÖBETÇİ BELLETMEN LİSTESİ");
    EXPECT_EQ(metinler(r->pages(), "txt_tarih").first(), "14.12.2026");
    EXPECT_EQ(metinler(r->pages(), "txt_baslik1").first(), "T.C.|KIRIKHAN KAYMAKAMLIĞI|Atatürk Anadolu Lisesi|Müdürlüğü");
    EXPECT_EQ(r->pages().page(0).paperSize, rpt::PaperA4);
    int ustTexts = 0, altTexts = 0;
    for (int i = 0; i < r->pages().count(); ++i)
        for (const auto& item : r->pages().page(i).items)
            if (const auto* rt = std::get_if<rpt::page::Rich>(&item)) {
                // A rich item holds HTML, so it is loaded into a document to compare plain text.
                QTextDocument d;
                d.setHtml(rt->html);
                if (rt->name == "rtf_ust") {
                    ++ustTexts;
                    EXPECT_TRUE(d.toPlainText().contains("yılı EKİM ayı")) << qPrintable(d.toPlainText());
                    EXPECT_TRUE(d.toPlainText().contains("müdür Şükrü Öztürk, yardımcı Ayşe Işık {ayadi}"));
                }
                if (rt->name == "rtf_alt") {
                    ++altTexts;
                    EXPECT_EQ(d.toPlainText(), "Çok önemli: {AYADI} şİÇ");  // the lower text as typed
                }
            }
    // Both texts are counted over the whole letter and must come to one per page.
    EXPECT_EQ(ustTexts, r->pages().count());
    EXPECT_EQ(altTexts, r->pages().count());
    const QString hata = goldens::check("Act_AylikBekletmenListesi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    // The letters keep the engine's room from their lines.
    {
        const QString yakin = testsupport::cizgiyeYakinMetinler(r->pages());
        EXPECT_TRUE(yakin.isEmpty()) << qPrintable(yakin);
    }
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_DUTY_PDF", QStringLiteral("Act_AylikBekletmenListesi")), "");

    // Every row's rules follow its taller name field: the bottom rule lies
    // below the last line of both names, the verticals reach it.
    for (int i = 0; i < r->pages().count(); ++i) {
        // Lowest edge of the names in the current row, with -1 while no name has been met. The
        // taller field wins: three lines beside one give the end of the third line.
        double altAd = -1;
        for (const auto& item : r->pages().page(i).items) {
            if (const auto* t = std::get_if<rpt::page::Text>(&item);
                t && (t->name == "txt_dbelogr" || t->name == "txt_nobogr"))
                altAd = std::max(altAd, t->box.top() + t->lines.size() * t->lineHeight);
            // Items are read in the order they were printed, names before the lines of their row.
            // The altAd test leaves out lines that come before the first name.
            if (const auto* l = std::get_if<rpt::page::Line>(&item); l && altAd >= 0) {
                if (l->name == "Line1") {
                    EXPECT_GT(l->b.y(), altAd + 40) << i;
                }
                if (l->name == "Line8") {
                    EXPECT_GT(l->a.y(), altAd + 40) << i;
                    // Line8 ends the row, so the next one is measured afresh.
                    altAd = -1;
                }
            }
        }
    }
    EXPECT_TRUE(metinler(r->pages(), "txt_nobogr").contains("Zehra Öztürk,|Çağla Şahin,|Gül Şahin"));

    // A second run prints every day again; "Dar Form" is Letter paper.
    r->run();
    // 31 and not 62: a new run replaces the earlier pages and goes through the rows from the
    // start.
    EXPECT_EQ(metinler(r->pages(), "txt_dtarih").size(), 31);
    auto r2 = rpt::make<AylikBelletmenListesiRaporu>(s, ust, alt, "EKİM", m, KagitKodu("Dar Form"));
    r2->run();
    EXPECT_EQ(r2->pages().page(0).paperSize, rpt::PaperLetter);
}

}  // namespace
