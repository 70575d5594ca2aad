/*
 * Runs a table of column and code pairs through KodAciklamasi and compares the display text, then
 * checks what the call does to the column name it is given.
 */
#include "core/KodAciklamasi.h"

#include <gtest/gtest.h>

using namespace core;

TEST(KodAciklamasi, CodesToWords)
{
    // The column decides what a code means: "E" gives ERKEK, EVLİ or EVET. Empty or unlisted codes
    // give empty text, while Ogr_Adi returns its value unchanged. Dates turn from 20100512 into
    // 12.05.2010; 20101332 has month 13, so it gives empty text.
    struct { const char* kolon; const char* kod; const char* metin; } cases[] = {
        {"Ogr_Nufus_Cinsiyet", "E", "ERKEK"},     {"Ogr_Nufus_Cinsiyet", "K", "KIZ"},
        {"Ogr_Nufus_Cinsiyet", "", ""},           {"Ogr_Nufus_Cinsiyet", "X", ""},
        {"Ogr_Nufus_Medeni_Hali", "B", "BEKAR"},  {"Ogr_Nufus_Medeni_Hali", "E", "EVLİ"},
        {"Ogr_Nufus_Medeni_Hali", "", ""},        {"Ogr_Nufus_Kan_grubu", "5", "AB(Rh+)"},
        {"Ogr_Nufus_Kan_grubu", "8", "0 (Rh-)"},  {"Ogr_Nufus_Kan_grubu", "0", ""},
        {"Ogr_Nufus_Kan_grubu", "9", ""},         {"Ogr_Nufus_Kan_grubu", "", ""},
        {"Ogr_nakildurumu", "01", "Kayıtlı Öğrenci"}, {"Ogr_nakildurumu", "6", "Mezun"},
        {"Ogr_nakildurumu", "2.5", ""},           {"Ogr_Nufus_Dini", "4", "DİĞER"},
        {"Ogr_Mezun_Sehirkoy", "S", "ŞEHİR"},     {"Ogr_Mezun_Sehirkoy", "x", ""},
        {"Ogr_Anne_Sag", "H", "HAYIR"},           {"Ogr_Baba_Sag", "E", "EVET"},
        {"Ogr_Anne_Sag", "", ""},                 {"Ogr_AnneBaba_Ayri", "E", "EVET"},
        {"Ogr_AnneBaba_Ayri", "H", "HAYIR"},      {"Ogr_Turu", "0", "Parasız Yatılı"},
        {"Ogr_Turu", "3", "Gündüzlü"},            {"Ogr_Turu", "", ""},
        {"Ogr_Turu", "4", ""},                    {"Ogr_Turu", "x", ""},
        {"Ogr_Yemek", "1", "EVET"},               {"Ogr_Servis", "0", "HAYIR"},
        {"Ogr_Yemek", "", ""},                    {"Ogr_Kayit_Tarih", "20100512", "12.05.2010"},
        {"Ogr_Nufus_Dogum_Tarih", "", ""},        {"Ogr_Mezun_Tarih", "20101332", ""},
        {"Ogr_Adi", "Ali", "Ali"},                {"Ogr_Adi", "", ""},
    };
    for (auto c : cases) {
        // The call rewrites its first argument, so each case gets a fresh QString, and the failure
        // message prints the untouched c.kolon. fromUtf8 keeps letters such as İ and Ş intact on
        // both sides of the comparison.
        QString kolon = QString::fromUtf8(c.kolon);
        EXPECT_EQ(KodAciklamasi(kolon, QString::fromUtf8(c.kod)), QString::fromUtf8(c.metin)) << c.kolon << "/" << c.kod;
    }
}

TEST(KodAciklamasi, ColumnNameComesBackUpperCased)
{
    QString kolon = "ogr_nufus_cinsiyet";
    EXPECT_EQ(KodAciklamasi(kolon, "E"), "ERKEK");
    // Lower-case column names match too. The caller's variable ends up upper-cased with a plain I,
    // not the Turkish dotted İ.
    EXPECT_EQ(kolon, "OGR_NUFUS_CINSIYET");
}
