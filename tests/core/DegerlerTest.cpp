/*
 * Pins down the small conversions used on values and texts: null-safe reading, numbers and dates,
 * Turkish letters, key filters, splitting, captions and name suffixes. Most tests run a table of
 * inputs through one free function and compare the results. N_T and NoktaVirgule also change the
 * variable they are given, so their tests pass named variables and look at them again afterwards.
 * The test of outside programs swaps in a recording runner, so no process is started.
 */
#include "core/Degerler.h"
#include "core/MetinIslemleri.h"
#include "core/YerEtiketi.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace core;

TEST(NZ, NullSafeTrimmedText)
{
    EXPECT_EQ(NZ(QVariant()), "");
    // A null that carries the QString type must read like an untyped one.
    EXPECT_EQ(NZ(QVariant(QMetaType(QMetaType::QString))), "");
    EXPECT_EQ(NZ(QString("  Ali  ")), "Ali");
    EXPECT_EQ(NZ(QString("\tAli ")), "\tAli");  // only blanks are trimmed
    EXPECT_EQ(NZ(5), "5");
    EXPECT_EQ(NZ(2.5), "2.5");
    EXPECT_EQ(NZ(QDate(2010, 5, 12)), "12.05.2010");
    // NZHam replaces only the null: blanks stay, and a number keeps its type instead of becoming
    // text.
    EXPECT_EQ(NZHam(QString("  Ali  ")).toString(), "  Ali  ");
    EXPECT_EQ(NZHam(QVariant()).toString(), "");
    EXPECT_EQ(NZHam(7).typeId(), QMetaType::Int);
}

// The whole trimmed text has to be a number, so "12abc" gives 0 where Val would give 12. A comma
// is accepted neither for thousands nor for decimals, an exponent is, and digits of other scripts
// are not.
TEST(N_TVAL, NumbersOrZero)
{
    struct { QVariant v; double sonuc; } cases[] = {
        {QVariant(), 0},         {QString(""), 0},        {QString("abc"), 0},   {QString(" 12 "), 12},
        {QString("-3.5"), -3.5}, {QString("1,234"), 0},   {QString("12,5"), 0},  {QString("1e3"), 1000},
        {QString("."), 0},       {QString("+7"), 7},      {42, 42},              {2.25, 2.25},
        {QString("12abc"), 0},   {QString("١٢"), 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(N_TVAL(c.v), c.sonuc) << c.v.toString().toStdString();
    // Rounds to four decimals with a half going away from zero: 1.23456 becomes 1.2346 and
    // -1.00005 becomes -1.0001.
    EXPECT_DOUBLE_EQ(N_TPARA(QString("1.23456")), 1.2346);
    EXPECT_DOUBLE_EQ(N_TPARA(QString("-1.00005")), -1.0001);
    // Unlike N_TVAL, text without a number stays empty here and does not turn into a zero.
    EXPECT_EQ(N_TSTR(QString("x")), "");
    EXPECT_EQ(N_TSTR(QString(" 12 ")), "12");
}

TEST(N_T, DatesOrNull)
{
    // April has 30 days, so the text looks like a date but is none; both the result and the
    // variable itself become null.
    QVariant v = QString("31.04.2010");
    EXPECT_TRUE(N_T(v).isNull());
    EXPECT_TRUE(v.isNull());
    QVariant w = QString("12.05.2010");
    EXPECT_EQ(N_T(w).toDate(), QDate(2010, 5, 12));
    QVariant e = QString("  ");
    EXPECT_TRUE(N_T(e).isNull());
    QVariant d = QDate(2020, 1, 2);
    EXPECT_EQ(N_T(d).toDate(), QDate(2020, 1, 2));
}

// Blanks, tabs and line breaks are skipped even between digits, so " 2 3" reads as 23. Reading
// ends at the first other character, and with no digits before it the result is 0.
TEST(Val, ReadsUpToTheFirstOtherCharacter)
{
    struct { const char* metin; double sonuc; } cases[] = {
        {"01", 1}, {" 2 3", 23}, {"2.5", 2.5}, {"abc", 0}, {"", 0}, {"7x", 7}, {"-4", -4}, {"\t1\n2", 12},
    };
    for (auto c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.metin)), c.sonuc) << c.metin;
}

TEST(MetinYardimcilari, PaddingVerticalQuotes)
{
    // Fills on the left up to the width; a longer text keeps its first 8 characters and loses the
    // 9.
    EXPECT_EQ(SagaDoldur("123", 8, "0"), "00000123");
    EXPECT_EQ(SagaDoldur("123456789", 8, "0"), "12345678");
    // Blanks at the ends go first, then every character gets a line break, the last one included.
    EXPECT_EQ(DikeyMetin("  AB "), "A\r\nB\r\n");
    EXPECT_EQ(DikeyMetin(""), "");
    EXPECT_EQ(TirnakDuzelt("O'Brien'"), "O`Brien`");
    EXPECT_EQ(VirgulNoktaya(QString("12,5,3")), "12.5.3");
    // The leading name and its slash appear only when the last argument holds more than blanks.
    EXPECT_EQ(YerEtiketi("A", "1", "101", "Oda"), "Oda / B:A K:1 O:101");
    EXPECT_EQ(YerEtiketi("A", "1", "101", ""), "B:A K:1 O:101");
    EXPECT_EQ(YerEtiketi("A", "0", "ETÜT1", "  "), "B:A K:0 O:ETÜT1");
}

// Qt's own toUpper turns i into I, which is the capital of ı in Turkish; these functions must keep
// the pairs i/İ and ı/I apart.
TEST(TurkceHarf, DottedAndDotlessPairs)
{
    EXPECT_EQ(TurkceBuyukHarf(QStringLiteral("iğdır ılıca")), QStringLiteral("İĞDIR ILICA"));
    EXPECT_EQ(TurkceKucukHarf(QStringLiteral("İSTANBUL IRMAK")), QStringLiteral("istanbul ırmak"));
    EXPECT_EQ(TurkceBuyukHarf(QVariant(QStringLiteral("çöşü"))), QStringLiteral("ÇÖŞÜ"));
    EXPECT_EQ(TurkceBuyukHarf(QVariant()), "");
}

// Turkish letters pass but é does not, and an empty text counts as valid. Passing true as the
// second argument lets the hyphen through.
TEST(GecerliKarakterMi, LettersDigitsBlankDot)
{
    EXPECT_TRUE(GecerliKarakterMi(QStringLiteral("ÇİĞDEM 12.")));
    EXPECT_TRUE(GecerliKarakterMi(QStringLiteral("çiğdem")));
    EXPECT_TRUE(GecerliKarakterMi(""));
    EXPECT_FALSE(GecerliKarakterMi("A-B"));
    EXPECT_FALSE(GecerliKarakterMi(QStringLiteral("é")));
    EXPECT_TRUE(GecerliKarakterMi("A-B", true));
}

TEST(TusFiltreleri, NumberBoxesAndRollCallCells)
{
    // An accepted key comes back unchanged and a refused one as 0. Code 8 is backspace, which must
    // pass or the box could not be corrected.
    for (int tus : {int('7'), int(','), int('.'), 8}) EXPECT_EQ(SayiTusu(tus), tus);
    for (int tus : {int('a'), int('-'), int(' ')}) EXPECT_EQ(SayiTusu(tus), 0);

    struct { QChar tus; bool tamGun; QChar sonuc; } cases[] = {
        {u'D', false, u'd'}, {u'D', true, u'D'}, {u'İ', false, u'i'}, {u'I', false, u'ı'},
        {u'e', true, u'e'},  {u'X', true, QChar()}, {u'Y', false, QChar()}, {QChar(8), true, u' '},
        {u' ', false, u' '}, {u'm', false, u'm'},
    };
    for (auto c : cases) EXPECT_EQ(DevamsizlikKodu(c.tus, c.tamGun), c.sonuc) << int(c.tus.unicode()) << c.tamGun;
}

// Empty parts are kept, also at both ends. An empty text yields one empty part and not an empty
// list, so a first element can be read in these cases.
TEST(MetinBol, PartsAndSingleText)
{
    EXPECT_EQ(MetinBol("a;b;;c", ";"), (QStringList{"a", "b", "", "c"}));
    EXPECT_EQ(MetinBol("abc", ";"), QStringList{"abc"});
    EXPECT_EQ(MetinBol("", ";"), QStringList{""});
    EXPECT_EQ(MetinBol(";a;", ";"), (QStringList{"", "a", ""}));
    EXPECT_EQ(MetinBol("abc", ""), QStringList{"abc"});
}

// The search goes on behind each inserted text; otherwise replacing "a" by "aa" would never end.
// An empty search text changes nothing.
TEST(MetinDegistir, NeverSearchesInsideAReplacement)
{
    EXPECT_EQ(MetinDegistir("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(MetinDegistir("banana", "a", ""), "bnn");
    EXPECT_EQ(MetinDegistir(QStringLiteral("İi"), QStringLiteral("İ"), "X"), "Xi");
    EXPECT_EQ(MetinDegistir("abc", "", "x"), "abc");
    QString s = "12.5.3";
    // Only the first dot is replaced, while VirgulNoktaya replaces every comma.
    EXPECT_EQ(NoktaVirgule(s), "12,5.3");
    EXPECT_EQ(s, "12,5.3");
    EXPECT_EQ(BasHarfleriBuyuk("KONAKLIK"), "Konaklik");
    EXPECT_EQ(BasHarfleriBuyuk(QStringLiteral("Genel Sistem Hatası")), QStringLiteral("Genel Sistem Hatası"));
    EXPECT_EQ(BasHarfleriBuyuk("nerko sadeli"), "Nerko Sadeli");
}

#include "core/Programlar.h"
#include "platform/sys/ProcessRunner.h"
#include "platform/text/AppLocale.h"

TEST(Programlar, CaptionProgressAndOutsidePrograms)
{
    EXPECT_EQ(BaslikaSurumEkle("Kullanıcılar"), "(3.7.2) Kullanıcılar");
    // A caption that already starts with a parenthesis is left alone, so adding the version twice
    // does no harm.
    EXPECT_EQ(BaslikaSurumEkle(BaslikaSurumEkle("X")), "(3.7.2) X");
    EXPECT_EQ(BaslikaSurumEkle("(eski) X"), "(eski) X");
    // 0.004 is 0.4 percent: shown as 1% by default and as 0% when the second argument is true.
    EXPECT_EQ(IlerlemeMetni(0.004), "1%");
    EXPECT_EQ(IlerlemeMetni(0.004, true), "0%");
    EXPECT_EQ(IlerlemeMetni(0.5), "50%");
    EXPECT_EQ(IlerlemeMetni(1), "100%");
    EXPECT_EQ(IlerlemeMetni(0.45, false, "Takvim"), "45% (Takvim)");

    sys::RecordingProcessRunner r;
    sys::ScopedSeam<sys::ProcessRunner> use(sys::setProcessRunner, r);
    EXPECT_TRUE(CalistirVeBekle("/bin/prog", {"a b", "c"}).finished());
    ASSERT_EQ(r.calls.size(), 1);
    // The blank inside "a b" must not split it into two arguments.
    EXPECT_EQ(r.calls.last().arguments, (QStringList{"a b", "c"}));
    EXPECT_FALSE(CalistirVeBekle("", {}).started());
    BolgeselAyarlariYap();
    EXPECT_EQ(text::AppLocale::current().decimalSeparator, u'.');
}

// The last vowel picks ı, i, u or ü, and a name ending in a vowel takes an n first: Kara gives
// Kara'nın. The flag changes the case of the suffix only, so "YILMAZ" with false ends in a small
// 'ın.
TEST(IyelikEkli_Isim, GenitiveByLastVowel)
{
    struct { const char* isim; bool buyuk; const char* sonuc; } cases[] = {
        {"Yılmaz", false, "Yılmaz'ın"}, {"Demir", false, "Demir'in"},   {"Öztürk", false, "Öztürk'ün"},
        {"Koç", false, "Koç'un"},       {"Kara", false, "Kara'nın"},    {"Ayşe", false, "Ayşe'nin"},
        {"Kutlu", false, "Kutlu'nun"},  {"Ünlü", false, "Ünlü'nün"},    {"YILMAZ", true, "YILMAZ'IN"},
        {"AYŞE", true, "AYŞE'NİN"},     {"YILMAZ", false, "YILMAZ'ın"}, {"ÖZTÜRK", true, "ÖZTÜRK'ÜN"},
        {"KUTLU", true, "KUTLU'NUN"},   {"İNCE", true, "İNCE'NİN"},     {"Bağ", false, "Bağ'ın"},
        // No vowel of the table: unchanged, without an apostrophe; circumflexed
        // letters are not in the table, so the vowel before them decides.
        {"Brr", false, "Brr"},          {"", false, ""},                {"Hâl", false, "Hâl"},
        {"Kâtip", false, "Kâtip'in"},   {"Nur Sel", false, "Nur Sel'in"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::IyelikEkli_Isim(QString::fromUtf8(c.isim), c.buyuk), QString::fromUtf8(c.sonuc)) << c.isim;
}
