/*
 * Checks the text rules applied before anything is sent: cleaning phone numbers, folding Turkish
 * letters, counting the characters left, choosing a recipient's phones and filtering keys. Most
 * tests walk a table of inputs and expected results through one function, with the settings built
 * by Ayar. The title test at the end is different: it reads and writes a file, so it needs a
 * scratch folder and a session before the first call.
 */
#include "sms/VodMetin.h"

#include "core/Oturum.h"
#include "tests/support/OturumKapsami.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace sms;

namespace {

// The defaults describe a number of 7 digits behind a code of 3, in country 90; a test overrides
// only what it is about.
VodAyarlari Ayar(int n = 7, int p = 3, const QString& ulke = QStringLiteral("90"))
{
    VodAyarlari a;
    a.GsmNoHane = n;
    a.GsmKoduHane = p;
    a.UlkeKodu = ulke;
    return a;
}

}  // namespace

// Everything but digits is dropped, the last n + p digits are kept, and "00" and the country code
// go in front. "+90 (532) 123-4567" leaves 905321234567, whose last ten digits give
// 00905321234567. Too few digits, a zero n or p, or a star as the very first character gives an
// empty result.
TEST(GsmNumarasiDuzenle, Tablo)
{
    struct Satir {
        const char16_t* girdi;
        int n, p;
        const char16_t* beklenen;
    };
    const Satir tablo[] = {
        {u"0 532 123 45 67", 7, 3, u"00905321234567"},
        {u"+90 (532) 123-4567", 7, 3, u"00905321234567"},
        {u"532 1234567", 7, 3, u"00905321234567"},
        {u"00 90 532 1234567", 7, 3, u"00905321234567"},
        {u"5321234567", 7, 3, u"00905321234567"},          // exactly N + P digits
        {u"532123456", 7, 3, u""},                         // one digit short
        {u"123 45 67", 7, 3, u""},                         // seven digits
        {u"*0532 123 4567", 7, 3, u""},                    // the star: never
        {u" *0532 123 4567", 7, 3, u"00905321234567"},     // only the first character counts
        {u"1234 5321234567", 7, 3, u"00905321234567"},     // 14 digits: the last ten
        {u"0532 111 2233 / 0533 444 5566", 7, 3, u"00905334445566"},  // two numbers: the second
        {u"0532 123 4567", 0, 3, u""},
        {u"0532 123 4567", 7, 0, u""},
        {u"", 7, 3, u""},
        {u"tel: 0532-123-45-67 (anne)", 7, 3, u"00905321234567"},
    };
    for (const Satir& s : tablo)
        EXPECT_EQ(GsmNumarasiDuzenle(QString::fromUtf16(s.girdi), Ayar(s.n, s.p)), QString::fromUtf16(s.beklenen))
            << qPrintable(QString::fromUtf16(s.girdi));
    EXPECT_EQ(GsmNumarasiDuzenle(QStringLiteral("0532 123 4567"), Ayar(7, 3, QStringLiteral("49"))),
              QStringLiteral("00495321234567"));
    // A country code that is not digits alone gives no number rather than one abroad.
    for (const QString& kod : {QString(), QStringLiteral("9.0"), QStringLiteral(" 90"), QStringLiteral("0090")})
        EXPECT_EQ(GsmNumarasiDuzenle(QStringLiteral("0532 123 4567"), Ayar(7, 3, kod)), QString()) << qPrintable(kod);
}

TEST(TurkceKarakterCevir, Tablo)
{
    struct Satir {
        const char16_t* girdi;
        const char16_t* beklenen;
    };
    // A CR LF pair becomes one blank, and so do the apostrophe and the tilde; a backslash turns
    // into a slash. The result can thus be shorter than the input, which matters to the count in
    // KalanKarakter.
    const Satir tablo[] = {
        {u"ŞşĞğÜüİıçÇÖö", u"SsGgUuIicCOo"},
        {u"ÇİĞDEM'in\r\nnotu", u"CIGDEM in notu"},
        {u"a\rb\nc", u"a\rb\nc"},                     // a lone CR or LF stays
        {u"x~y\\z", u"x y/z"},
        {u"I i \"&<", u"I i \"&<"},                   // passes unchanged
        {u"", u""},
    };
    for (const Satir& s : tablo) {
        QString m = QString::fromUtf16(s.girdi);
        const QString sonuc = TurkceKarakterCevir(m);
        EXPECT_EQ(sonuc, QString::fromUtf16(s.beklenen));
        EXPECT_EQ(m, sonuc);  // the caller's text changes too
    }
}

TEST(KalanKarakter, BaslikVeMesajKatlanmisUzunluktan)
{
    // The count starts from 160 and takes off title, joining hyphen and message: 160 - 10 - 1 =
    // 149. The hyphen counts even when both texts are empty, hence 159 below.
    EXPECT_EQ(KalanKarakter(QStringLiteral("0123456789"), QString()), 149);
    EXPECT_EQ(KalanKarakter(QString(), QString()), 159);
    // CR LF folds to one blank: counts one.
    EXPECT_EQ(KalanKarakter(QStringLiteral("A"), QStringLiteral("b\r\nc")), 160 - 5);
    // A text that is too long gives a negative result, here -42, and is not held at zero.
    EXPECT_EQ(KalanKarakter(QStringLiteral("A"), QString(200, u'x')), 160 - 202);
    EXPECT_EQ(GonderilecekMetin(QStringLiteral("Okul Müdürlüğü"), QStringLiteral("Veli toplantısı")),
              QStringLiteral("Okul Mudurlugu-Veli toplantisi"));
}

TEST(AliciEkle, Modlar)
{
    const VodAyarlari a = Ayar();
    const QString v = QStringLiteral("0532 111 1111"), b = QStringLiteral("0533 222 2222"),
                  c = QStringLiteral("0534 333 3333");
    struct Satir {
        int mod;
        QStringList telefonlar;
        QStringList kime;
        QStringList numaralar;
    };
    // Modes 1 to 3 take the phone at that position, mode 4 the first usable one, mode 5 every
    // usable one without repeats. Only mode 5 labels a row by the phone's position (V, A, B); the
    // others write "V" whichever phone was taken. An unusable phone or an unknown mode adds
    // nothing.
    const Satir tablo[] = {
        {1, {v, b, c}, {"V"}, {"00905321111111"}},
        {2, {v, b, c}, {"V"}, {"00905332222222"}},
        {3, {v, b, c}, {"V"}, {"00905343333333"}},
        {4, {"", "*" + b, c}, {"V"}, {"00905343333333"}},
        {5, {v, v, v}, {"V"}, {"00905321111111"}},
        {5, {"", b, c}, {"A", "B"}, {"00905332222222", "00905343333333"}},
        {5, {v, b, b}, {"V", "A"}, {"00905321111111", "00905332222222"}},
        {1, {"123"}, {}, {}},
        {9, {v, b, c}, {}, {}},
    };
    for (const Satir& s : tablo) {
        AliciListesi l;
        const int n = AliciEkle(l, s.mod, s.telefonlar, 1234, QStringLiteral("Ali"), QStringLiteral("Kaya"),
                                QStringLiteral("9-A"), QStringLiteral("Mesaj"), a);
        // Sizes are asserted before the loop because it indexes both expected lists by the
        // positions in l.
        ASSERT_EQ(n, s.kime.size()) << s.mod;
        ASSERT_EQ(l.size(), s.kime.size());
        for (int i = 0; i < l.size(); ++i) {
            EXPECT_EQ(l[i].kime, s.kime[i]);
            EXPECT_EQ(l[i].gsm, s.numaralar[i]);
            EXPECT_EQ(l[i].no, QStringLiteral("1234"));
            EXPECT_EQ(l[i].mesaj, QStringLiteral("Mesaj"));
            // A pass marks sent rows with "1", so a new recipient has to start without a mark to
            // be sent to at all.
            EXPECT_TRUE(l[i].durum.isEmpty());
        }
    }
}

TEST(RakamTusKontrol, RakamNoktaVeDuzenlemeTuslari)
{
    // An allowed key comes back unchanged and any other as 0. Codes 8 and 13 are backspace and
    // Enter, without which the field could not be edited or confirmed.
    for (int t : {int('0'), int('5'), int('9'), int('.'), 8, 13}) EXPECT_EQ(RakamTusKontrol(t), t);
    for (int t : {'a', '-', ',', ' ', '+'}) EXPECT_EQ(RakamTusKontrol(t), 0);
}

TEST(SmsBaslik, DosyaYoksaOkulAdiBosBaslikNokta)
{
    testsupport::ScratchDir dir;
    testsupport::OturumKapsami o(dir.path(), QStringLiteral("2026-2027"));
    core::oturum().OkulIsmi = QStringLiteral("Atatürk Anadolu Lisesi");
    // With no title stored yet, the school name of the session stands in for it.
    EXPECT_EQ(SmsBaslikOku(), QStringLiteral("Atatürk Anadolu Lisesi"));
    // A title of blanks is stored as ".", and the caller's own string changes with it. Reading
    // then returns the point and no longer falls back to the school name.
    QString b = QStringLiteral("  ");
    EXPECT_TRUE(SmsBaslikYaz(b));
    EXPECT_EQ(b, QStringLiteral("."));
    EXPECT_EQ(SmsBaslikOku(), QStringLiteral("."));
    // This title is chosen for its letters: the file must hold ü as the single byte FC and ğ as
    // F0, where UTF-8 would use two bytes for each.
    QString t = QStringLiteral("Yurt Müdürlüğü");
    EXPECT_TRUE(SmsBaslikYaz(t));
    EXPECT_EQ(SmsBaslikOku(), QStringLiteral("Yurt Müdürlüğü"));
    // Kept in the code page of the program's INI files.
    EXPECT_TRUE(testsupport::readBytes(dir.path() + QStringLiteral("/SMSAIDAT.INI")).contains("M\xfc" "d\xfc" "rl\xfc\xf0\xfc"));
}
