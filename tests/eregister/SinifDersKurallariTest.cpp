/*
 * Checks the rules that turn the texts on the site's pages into the program's short codes and
 * fields: class codes and levels, course names with hours and codes, teacher names, and student
 * names, guardians, ticks and photo file names. They are plain functions on text, tested through
 * tables of input and expected output. Some build on each other: the course code is looked up from
 * the name that DersSaatiniAyir leaves after removing the hours. A text that does not fit a rule
 * gives an empty or zero result, or stays as it was, depending on the function.
 */
#include "eregister/common/DersKodu.h"
#include "eregister/common/OgrenciSayfalari.h"
#include "eregister/common/SinifKodu.h"

#include <gtest/gtest.h>

using namespace eregister;

TEST(SinifKoduTesti, CodesAndLevelsOfClassTexts)
{
    struct Durum {
        const char* metin;
        // The same text can give different codes: with Tam a four-year-old group is "A4-C", with
        // Kisa only "C".
        SinifTablosu tablo;
        const char* kod;
    };
    // The part before the slash gives the prefix and the next part the branch. A level without a
    // prefix leaves the branch alone, as in "C" for the ninth class. No slash gives an empty code,
    // while a slash with nothing after it keeps the prefix, "A4-". Letter case in the level and
    // blanks around the parts do not matter, and a second slash ends the branch: "d/e" gives "d".
    const Durum durumlar[] = {
        {"1. Sınıf / A Şubesi", SinifTablosu::Tam, "1-A"},
        {"Anasınıfı / B Şubesi", SinifTablosu::Tam, "AS-B"},
        {"Anaokulu 4 Yaş / C", SinifTablosu::Tam, "A4-C"},
        {"Anaokulu 4 Yaş / C", SinifTablosu::Kisa, "C"},
        {"Hazırlık / A", SinifTablosu::Tam, "A"},
        {"9. Sınıf / C Şubesi", SinifTablosu::Tam, "C"},
        {"Anaokulu 4 Yaş", SinifTablosu::Tam, ""},
        {"Anaokulu 4 Yaş / ", SinifTablosu::Tam, "A4-"},
        {"  8. sınıf  /  d/e", SinifTablosu::Kisa, "8-d"},
        // An İmam Hatip level is matched whole before the hyphen cuts it.
        {"5. Sınıf-İmam Hatip / A Şubesi", SinifTablosu::Tam, "I5-A"},
        {"5. Sınıf-İmam Hatip / A Şubesi", SinifTablosu::Kisa, "5-A"},
        {"5. Sınıf-Deneme / B", SinifTablosu::Tam, "5-B"},
        {"", SinifTablosu::Tam, ""},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(SinifKodu(QString::fromUtf8(d.metin), d.tablo), QString::fromUtf8(d.kod)) << d.metin;

    struct Seviye {
        const char* metin;
        bool anaokulu;
        const char* seviye;
    };
    const Seviye seviyeler[] = {
        {"1. Sınıf", false, "I1"},         {"Anasınıfı", false, "AS"},       {"9. Sınıf", false, "L8"},
        {"12. Sınıf", false, "L11"},       {"5. Sınıf-İmam Hatip", false, "I5"},
        {"Hazırlık", false, "IHazırlık"}, {"Anasınıfı / A Şubesi", true, "AS"}, {"Anaokulu 4 Yaş", true, ""},
        {"Anaokulu 3 Yaş / B", true, "A3"},
    };
    for (const Seviye& s : seviyeler)
        EXPECT_EQ(SinifSeviyesi(QString::fromUtf8(s.metin), s.anaokulu), QString::fromUtf8(s.seviye)) << s.metin;

    // The text before the mark keeps its blanks on both sides, so a caller who needs a clean name
    // must trim it.
    EXPECT_EQ(IsaretOncesi(QStringLiteral(" Ali Veli (Md. Yrd.)"), QStringLiteral("(")), QStringLiteral(" Ali Veli "));
    EXPECT_EQ(IsaretOncesi(QStringLiteral("Ali"), QStringLiteral("(")), QStringLiteral("Ali"));
}

TEST(DersKoduTesti, CourseTextsHoursAndCodes)
{
    struct Durum {
        const char* metin;
        const char* ad;
        int saat;
        const char* kod;
    };
    // Only a last bracket with a number and "Saat" counts as hours. "(Drama)" stays in the name,
    // and "(Saat)" without a number is left there too, with 0 hours. A course may have no code:
    // "Rehberlik" gives an empty one.
    const Durum durumlar[] = {
        {"Matematik (4 Saat)", "Matematik", 4, "MAT"},
        {"Rehberlik", "Rehberlik", 0, ""},
        {"Seçmeli Ders (Drama) (2 Saat)", "Seçmeli Ders (Drama)", 2, "SEC1"},
        {"Türkçe (10 Saat)", "Türkçe", 10, "TRK"},
        {"T.C. İnkılap Tarihi ve Atatürkçülük (2 Saat)", "T.C. İnkılap Tarihi ve Atatürkçülük", 2, "INK"},
        {"Fen Bilimleri (Saat)", "Fen Bilimleri (Saat)", 0, "FENB"},
        {"Beden Eğitimi ve Spor (2 Saat)", "Beden Eğitimi ve Spor", 2, "BEDS"},
    };
    for (const Durum& d : durumlar) {
        const DersSaati s = DersSaatiniAyir(QString::fromUtf8(d.metin));
        EXPECT_EQ(s.ad, QString::fromUtf8(d.ad)) << d.metin;
        EXPECT_EQ(s.saat, d.saat) << d.metin;
        // Looks up the name without its hours, as the table knows no hours.
        EXPECT_EQ(DersKodu(s.ad), QString::fromUtf8(d.kod)) << d.metin;
    }
    // The grade screen knows only the first 24 rows of the table.
    EXPECT_EQ(DersKodu(QStringLiteral("Tarım")), QStringLiteral("TAR"));
    // This course lies within the first 24 rows, so the limit changes nothing. "Serbest
    // Etkinlikler" comes later and is found only without the limit.
    EXPECT_EQ(DersKodu(QStringLiteral("Tarım"), DersKoduNotSatirlari), QStringLiteral("TAR"));
    EXPECT_EQ(DersKodu(QStringLiteral("Serbest Etkinlikler"), DersKoduNotSatirlari), QString());
    EXPECT_EQ(DersKodu(QStringLiteral("Serbest Etkinlikler")), QStringLiteral("SER"));
    // Cuts at the first bracket and drops the blank before it. Without a bracket the text is
    // returned untouched, with the blanks around " Müzik " still there.
    EXPECT_EQ(ParantezOncesi(QStringLiteral("Seçmeli Ders (Drama)")), QStringLiteral("Seçmeli Ders"));
    EXPECT_EQ(ParantezOncesi(QStringLiteral(" Müzik ")), QStringLiteral(" Müzik "));
}

TEST(DersKoduTesti, TeacherTextsShortenedAndSplit)
{
    // In this hyphenated name the words before the last are cut to an initial, except that the
    // hyphenated word keeps its first half and shortens its second: "DEF-GHI" becomes "DEF-G.".
    // The last word stays whole.
    EXPECT_EQ(OgretmenAdiniKisalt(QStringLiteral("ABC DEF-GHI JKL MNO")), QStringLiteral("A. DEF-G. J. MNO"));
    // Without a hyphen the name is not shortened.
    EXPECT_EQ(OgretmenAdiniKisalt(QStringLiteral("ABC DEF GHI")), QStringLiteral("ABC DEF GHI"));

    struct Durum {
        const char* metin;
        const char* kisa;
        const char* anahtar;
        const char* adi;
        const char* soyadi;
        bool yazilir;
    };
    // kisa is the shortened name and anahtar the same without blanks. Up to three words can be
    // split, the last one being the surname; a single word has no surname. Four words, as in "A B
    // C D", leave both names empty and the record is not to be written. The long name has four
    // words as well, but kisa keeps only its first 30 characters. That leaves three words, so it
    // is split and written, with "KEMALETTİN" as the surname.
    const Durum durumlar[] = {
        {"ABC DEF-GHI JKL", "A. DEF-G. JKL", "A.DEF-G.JKL", "A. DEF-G.", "JKL", true},
        {"ABC DEF GHI", "ABC DEF GHI", "ABCDEFGHI", "ABC DEF", "GHI", true},
        {"AYŞE", "AYŞE", "AYŞE", "AYŞE", "", true},
        {"ALİ VELİ", "ALİ VELİ", "ALİVELİ", "ALİ", "VELİ", true},
        {"A B C D", "A B C D", "ABCD", "", "", false},
        {"", "", "", "", "", false},
        {"ABDURRAHMAN MUSTAFA KEMALETTİN UZUNOĞLU", "ABDURRAHMAN MUSTAFA KEMALETTİN", "ABDURRAHMANMUSTAFAKEMALETTİN",
         "ABDURRAHMAN MUSTAFA", "KEMALETTİN", true},
    };
    for (const Durum& d : durumlar) {
        const OgretmenKaydi o = OgretmenKaydiKur(QString::fromUtf8(d.metin));
        EXPECT_EQ(o.kisa, QString::fromUtf8(d.kisa)) << d.metin;
        EXPECT_EQ(o.anahtar, QString::fromUtf8(d.anahtar)) << d.metin;
        EXPECT_EQ(o.adi, QString::fromUtf8(d.adi)) << d.metin;
        EXPECT_EQ(o.soyadi, QString::fromUtf8(d.soyadi)) << d.metin;
        EXPECT_EQ(o.yazilir, d.yazilir) << d.metin;
    }
}

TEST(OgrenciSayfalariTesti, NamesChoicesTicksAndPhotoNames)
{
    struct Ad {
        const char* metin;
        const char* adi;
        const char* soyadi;
    };
    // The last blank separates the surname. Without a blank both parts are empty, so "CEMİL" gives
    // no first name either, while a blank at the end gives a first name and an empty surname.
    const Ad adlar[] = {{"ALİ YILMAZ", "ALİ", "YILMAZ"},
                        {"AYŞE NUR KAYA", "AYŞE NUR", "KAYA"},
                        {"CEMİL", "", ""},
                        {"ELİF ", "ELİF", ""}};
    for (const Ad& a : adlar) {
        const AdSoyad s = AdSoyadAyir(QString::fromUtf8(a.metin));
        EXPECT_EQ(s.adi, QString::fromUtf8(a.adi)) << a.metin;
        EXPECT_EQ(s.soyadi, QString::fromUtf8(a.soyadi)) << a.metin;
    }
    EXPECT_EQ(VeliMetni(QStringLiteral("Anne")), QStringLiteral("Annesi"));
    EXPECT_EQ(VeliMetni(QStringLiteral("Baba")), QStringLiteral("Babası"));
    // Only the exact words "Anne" and "Baba" are changed; small letters or another relation pass
    // through.
    EXPECT_EQ(VeliMetni(QStringLiteral("anne")), QStringLiteral("anne"));
    EXPECT_EQ(VeliMetni(QStringLiteral("Dedesi")), QStringLiteral("Dedesi"));
    EXPECT_EQ(CinsiyetKodu(QStringLiteral("Kız")), QStringLiteral("K"));
    EXPECT_EQ(CinsiyetKodu(QStringLiteral("Erkek")), QStringLiteral("E"));
    EXPECT_EQ(CinsiyetKodu(QString()), QString());
    // The tick is compared as a number: "1.0" and a 1 with blanks around it count, while "11" and
    // the word "True" do not.
    for (const char* e : {"1", " 1 ", "1.0"}) EXPECT_TRUE(SatirIsaretli(QString::fromUtf8(e))) << e;
    for (const char* h : {"", "0", "True", "11", "x"}) EXPECT_FALSE(SatirIsaretli(QString::fromUtf8(h))) << h;
    EXPECT_EQ(OkulNumarasi(QStringLiteral(" 123")), 123);
    // A text that is not a number gives 0, so 0 can also mean that no number was read.
    EXPECT_EQ(OkulNumarasi(QStringLiteral("abc")), 0);
    // The number is padded with zeros to 8 digits. A longer one is kept whole, so ten digits give
    // a longer file name and not a cut one.
    EXPECT_EQ(FotografDosyaAdi(123), QStringLiteral("00000123.bmp"));
    EXPECT_EQ(FotografDosyaAdi(0), QStringLiteral("00000000.bmp"));
    EXPECT_EQ(FotografDosyaAdi(1234567890), QStringLiteral("1234567890.bmp"));
}
