// Sick-referral papers without windows: the texts of a paper, its cells, the
// layout a print opens, the stored reference and settings.

#include "documents/HastaSevk.h"
#include "platform/ini/IniOkuYaz.h"
#include "platform/ini/LineFile.h"
#include "tests/support/OturumKapsami.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace documentstest {
namespace {

using namespace documents;

// Ten blanks open the paper's text, the reference line and the answer line. Expected strings are
// built from this constant, so a changed indent shows up in all three.
const QString kOn(10, u' ');

// The braces fill SevkOgrencisi by position: type, class, boarding number, first name, surname,
// identity number. The stray blanks in "104 ", " Ayşe" and "Demir " matter: the expected text has
// "104 (konaklik)" and "Ayşe Demir" with single blanks, so it matches only while SevkMetni trims
// these values.
SevkOgrencisi ayse(const QVariant& tur, const QVariant& tc = QVariant())
{
    return {tur, QStringLiteral("9-A"), QStringLiteral("104 "), QStringLiteral(" Ayşe"), QStringLiteral("Demir "), tc};
}

TEST(SevkMetni, TypesWithAndWithoutIdentityNumber)
{
    // This part ends in two blanks and the next one begins with one. The type word goes between
    // them, so an empty word leaves three blanks in a row.
    const QString bas = kOn + QStringLiteral("Konaklığımızda  ");
    const QString son = QStringLiteral(" YATILI olarak kalmakta olan 9-A sınıfı 104 (konaklik) 315 (okul) no'lu öğrenci "
                                       "Ayşe Demir rahatsız olduğunu beyan etmektedir.");
    // Each row gives the type, the identity number, the expected type word and the expected
    // ending. Type "3" and a missing type have no word. The identity number is trimmed before it
    // is judged: " 12345678901 " prints without its blanks, while "   " counts as none and drops
    // the whole bracket.
    struct { QVariant tur, tc; QString kelime, kimlik; } cases[] = {
        {QStringLiteral("0"), QVariant(), QStringLiteral("parasız yatılı"), QString()},
        {QStringLiteral("1"), QVariant(), QStringLiteral("paralı yatılı"), QString()},
        {QStringLiteral("2"), QVariant(), QStringLiteral("Burslu"), QString()},
        {QStringLiteral("3"), QVariant(), QString(), QString()},
        {QVariant(), QVariant(), QString(), QString()},
        {QStringLiteral("0"), QStringLiteral(" 12345678901 "), QStringLiteral("parasız yatılı"),
         QStringLiteral(" (TC.KimlikNo:12345678901)")},
        {QStringLiteral("1"), QStringLiteral("12345678901"), QStringLiteral("paralı yatılı"),
         QStringLiteral(" (TC.KimlikNo:12345678901)")},
        {QStringLiteral("2"), QStringLiteral("   "), QStringLiteral("Burslu"), QString()},
        {QStringLiteral("3"), QStringLiteral("12345678901"), QString(), QStringLiteral(" (TC.KimlikNo:12345678901)")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SevkMetni(ayse(c.tur, c.tc), QStringLiteral("315")), bas + c.kelime + son + c.kimlik)
            << c.tur.toString().toStdString();
    // A day student: three blanks between the house and "YATILI".
    EXPECT_TRUE(SevkMetni(ayse(QStringLiteral("3")), "315").contains(QStringLiteral("Konaklığımızda   YATILI")));
    // No class and no school number still give a paper.
    SevkOgrencisi bos{QStringLiteral("1"), QVariant(), QStringLiteral("7"), QStringLiteral("Ali"), QStringLiteral("Koç"), {}};
    // The empty class sits between "olan " and " sınıfı", so two blanks meet there. The school
    // number "0" is printed as it was passed, not treated as missing.
    EXPECT_TRUE(SevkMetni(bos, QStringLiteral("0")).contains(QStringLiteral("kalmakta olan  sınıfı 7 (konaklik) 0 (okul) no'lu")));
}

TEST(SevkSatiri, FifteenCellsWithTheKindLast)
{
    // The order is four heading lines, number, date, institution, three approval lines and the
    // school's name. Number, date and institution carry outer blanks, so the checks below can tell
    // trimmed cells from untrimmed text.
    SevkKagidiOrtak ortak{{"T.C.", "ANKARA VALİLİĞİ", "Çankaya Kaymakamlığı", "Atatürk Lisesi"},
                          QStringLiteral("540 / 12  "),
                          QStringLiteral(" 14/12/2026"),
                          QStringLiteral(" Devlet Hastanesi "),
                          {QStringLiteral("Ali Kaya"), QStringLiteral("Müdür"), QString()},
                          QStringLiteral("ATATÜRK LİSESİ")};
    const QStringList s = SevkSatiri(ortak, ayse(QStringLiteral("1")), QStringLiteral("315"));
    ASSERT_EQ(s.size(), kSevkHucreSayisi);
    // The kSevk... constants count cells from 1 and the list counts from 0, hence the "- 1" in
    // each index. By the same rule s[3] is the fourth heading, and kSevkOnay1 + 1 is the third
    // approval line, empty here because its text is null.
    EXPECT_EQ(s[kSevkBaslik1 - 1], "T.C.");
    EXPECT_EQ(s[3], "Atatürk Lisesi");
    EXPECT_EQ(s[kSevkSayi - 1], "540 / 12");
    EXPECT_EQ(s[kSevkTarih - 1], "14/12/2026");
    EXPECT_EQ(s[kSevkKurum - 1], "Devlet Hastanesi");
    EXPECT_EQ(s[kSevkMetni - 1], SevkMetni(ayse(QStringLiteral("1")), "315"));
    EXPECT_EQ(s[kSevkOnay1 - 1], "Ali Kaya");
    EXPECT_EQ(s[kSevkOnay1 + 1], "");
    EXPECT_EQ(s[kSevkMuhatap - 1], QStringLiteral("ATATÜRK LİSESİ MÜDÜRLÜĞÜNE "));
    // The reference line repeats date and number untrimmed.
    EXPECT_EQ(s[kSevkIlgi - 1], kOn + QStringLiteral("İlgi :  14/12/2026 tarih ve 540 / 12   sayılı yazınız."));
    EXPECT_EQ(s[kSevkCevap - 1], kOn + QStringLiteral("İlgi yazınızla hastanemize sevki yapılan öğrenciniz Ayşe "
                                                      "Demir'in muayene neticesi yukarıda gösterilmiştir."));
    // The last cell is not the student's type but the answer to whether the cost note is printed:
    // type "1" gives "0".
    EXPECT_EQ(s[kSevkTuru - 1], "0");
}

// The treatment-cost note follows each paper's own student: free boarders and
// scholarship holders (and a student without a type, whom the list counts as
// a free boarder) get it, paying boarders and day students do not.
TEST(SevkSatiri, TreatmentNotePerPaper)
{
    // The type is trimmed, so " 2 " works like "2". A value that is no number, such as "x",
    // behaves like "0" and gets the note, while the unknown number "5" does not.
    struct { QVariant tur; bool not_; } cases[] = {
        {QStringLiteral("0"), true},  {QStringLiteral("2"), true},  {QStringLiteral(" 2 "), true},
        {QStringLiteral("1"), false}, {QStringLiteral("3"), false}, {QVariant(), true},
        {QStringLiteral("x"), true},  {QStringLiteral("5"), false},
    };
    for (const auto& c : cases) {
        // The common part is left empty, which shows that the note depends on the student's type
        // alone. SevkSatiri stores the answer in the row and TedaviNotuBasilir reads it back from
        // there.
        const QStringList s = SevkSatiri({}, ayse(c.tur), QStringLiteral("1"));
        EXPECT_EQ(TedaviNotuBasilir(s), c.not_) << c.tur.toString().toStdString();
        EXPECT_EQ(SevkTuru(c.tur), c.not_ ? "1" : "0");
    }
    // A row without cells has no kind to read, and the answer must then be no note.
    EXPECT_FALSE(TedaviNotuBasilir({}));
}

TEST(SevkCiktisiSec, LayoutChoiceMatrix)
{
    using C = SevkCiktisi;
    // Without memur only yarim decides between half and full page. With memur set, parasiz and
    // diger together give Birlesik and parasiz alone gives MemurFormu, whatever yarim says; diger
    // alone falls back to the half or full page, and neither gives Hicbiri. All eight combinations
    // with memur set are listed.
    struct { bool memur, parasiz, diger, yarim; C sonuc; } cases[] = {
        {false, false, false, true, C::YarimSayfa},  {false, true, true, true, C::YarimSayfa},
        {false, false, false, false, C::TamSayfa},   {false, true, false, false, C::TamSayfa},
        {true, true, true, false, C::Birlesik},      {true, true, true, true, C::Birlesik},
        {true, true, false, false, C::MemurFormu},   {true, true, false, true, C::MemurFormu},
        {true, false, true, true, C::YarimSayfa},    {true, false, true, false, C::TamSayfa},
        {true, false, false, false, C::Hicbiri},     {true, false, false, true, C::Hicbiri},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SevkCiktisiSec(c.memur, c.parasiz, c.diger, c.yarim), c.sonuc)
            << c.memur << c.parasiz << c.diger << c.yarim;
}

TEST(SevkSayisi, DefaultStoredAndFirstLineOnly)
{
    QTemporaryDir kok;
    // The scope ties the session to the temporary folder, where desimalno.ini is looked for.
    // Nothing is stored there yet, so the first read gives the default.
    testsupport::OturumKapsami oturum(kok.path(), QStringLiteral("2026-2027"));
    EXPECT_EQ(SevkSayisiOku(), "540 /");
    // Under this mask an ordinarily created file would stay readable by group and others. The 0600
    // checked below therefore has to come from the writer itself.
    const mode_t eski = ::umask(022);
    const bool yazildi = SevkSayisiYaz(QStringLiteral("540 / 17  "));
    ::umask(eski);
    // The result is checked only after the old mask is back, because the mask belongs to the whole
    // process and a failed ASSERT leaves the test at once.
    ASSERT_TRUE(yazildi);
    const QString yol = kok.filePath(QStringLiteral("desimalno.ini"));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes show that the trailing blanks are stored and that the line ends in CR LF.
    EXPECT_EQ(f.readAll(), QByteArray("540 / 17  \r\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(yol).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(SevkSayisiOku(), "540 / 17  ");
    ASSERT_TRUE(ini::writeLines(yol, {QStringLiteral("12 / 3"), QStringLiteral("başka")}));
    EXPECT_EQ(SevkSayisiOku(), "12 / 3");
    ASSERT_TRUE(SevkSayisiYaz(QString()));
    EXPECT_EQ(SevkSayisiOku(), "");  // an emptied reference is kept empty, not the default
}

TEST(HastaSevkAyarlari, KeysWithBlanksAndEmptiedBoxesKeepTheStoredValue)
{
    QTemporaryDir kok;
    testsupport::OturumKapsami oturum(kok.path(), QStringLiteral("2026-2027"));
    // With no stored settings the form is unticked and the texts are empty.
    HastaSevkAyarlari bos = HastaSevkAyarlariniOku();
    EXPECT_FALSE(bos.memurFormu);
    EXPECT_EQ(bos.yetkiliAdiSoyadi, "");
    EXPECT_EQ(bos.saglikKurum2, "");

    HastaSevkAyarlari a{true, QStringLiteral("Ayşe Kaya"), QStringLiteral("Müdür Yardımcısı"),
                        QStringLiteral("Merkez Sağlık Ocağı"), QStringLiteral("Devlet Hastanesi"),
                        QStringLiteral("Eğitim Hastanesi")};
    HastaSevkAyarlariniYaz(a);
    // This variable shares its name with the namespace. The calls to ini::IniOkuYaz still work,
    // since a name before "::" is looked up among namespaces and types, not variables.
    const QString ini = kok.filePath(QStringLiteral("KONAKLIK.INI"));
    // Reads a key straight from the file, without HastaSevkAyarlariniOku. A key misspelt alike in
    // reader and writer would pass a round trip but fails here.
    auto oku = [&](const char* k) { return ini::IniOkuYaz("GET", ini, "HASTA SEVK", QString::fromLatin1(k)); };
    EXPECT_EQ(oku("PARASIZYATILI"), "1");
    EXPECT_EQ(oku("YETKILI ADI SOYADI"), "Ayşe Kaya");
    EXPECT_EQ(oku("YETKILI UNVAN"), "Müdür Yardımcısı");
    EXPECT_EQ(oku("KURULUS ADI"), "Merkez Sağlık Ocağı");
    EXPECT_EQ(oku("SAGLIK KURUM"), "Devlet Hastanesi");
    EXPECT_EQ(oku("SAGLIK KURUM2"), "Eğitim Hastanesi");
    HastaSevkAyarlari geri = HastaSevkAyarlariniOku();
    EXPECT_TRUE(geri.memurFormu);
    EXPECT_EQ(geri.yetkiliUnvan, a.yetkiliUnvan);
    EXPECT_EQ(geri.saglikKurum2, a.saglikKurum2);

    // Unticked is stored; an emptied box is not, its earlier value comes back.
    a.memurFormu = false;
    a.yetkiliAdiSoyadi.clear();
    HastaSevkAyarlariniYaz(a);
    geri = HastaSevkAyarlariniOku();
    EXPECT_FALSE(geri.memurFormu);
    EXPECT_EQ(geri.yetkiliAdiSoyadi, "Ayşe Kaya");

    // Any value other than "1" leaves the form unticked.
    ini::IniOkuYaz("WRITE", ini, "HASTA SEVK", "PARASIZYATILI", "evet");
    EXPECT_FALSE(HastaSevkAyarlariniOku().memurFormu);
}

}  // namespace
}  // namespace documentstest
