// The photo sheet layouts over a page grid as the screen fills it: 17
// photos on the 16 layout give two pages (the second one row with one
// filled cell), the 36 and 64 layouts one page each; A4 paper; numbers
// without leading zeros; a student without a row prints an empty name, one
// without a photo an empty frame; a second run gives the same pages.

#include "photos/FotografBasimiRaporu.h"

#include "photos/FotografTarama.h"
#include "platform/report/Exporters.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/SayfaMetinleri.h"
#include "tests/platform/report/Golden.h"

#include <gtest/gtest.h>

namespace {

using namespace photos;
using documentstest::Metinler;

class FotografBasimiRaporuTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        ornekYurt(yil_);
        core::FotografKlasorleriniHazirla();
        // Photos of the eight students, each of its own colour, one a bitmap.
        const qint64 numaralar[] = {90, 100, 101, 102, 103, 104, 105};
        int i = 0;
        for (qint64 no : numaralar) {
            QImage r(60, 80, QImage::Format_RGB32);
            r.fill(QColor::fromHsv((i++ * 47) % 360, 150, 220));
            ASSERT_TRUE(r.save(core::oturum().FotografKlasoru + "/" + SekizHane(no) + (no == 105 ? ".bmp" : ".JPG"),
                               no == 105 ? "BMP" : "JPG", 90));
        }
    }
    // `n` photos over the students in turn, one of them without a photo
    // (107) and one without a row (555).
    static QStringList liste(int n)
    {
        const QStringList no = {"90", "100", "101", "102", "103", "104", "105", "107", "555"};
        QStringList l;
        for (int i = 0; i < n; ++i) l << no[i % no.size()];
        return l;
    }
    static rpt::Document calistir(SayfaTuru tur, int n)
    {
        FotografBasimiRaporu r(SayfaIzgarasi(liste(n), Duzen(tur).satirda), tur);
        r.callInitialize();
        r.run();
        return r.pages();
    }
};

TEST_F(FotografBasimiRaporuTest, OnAltiLikSayfaOnYediFotograf)
{
    const rpt::Document d = calistir(SayfaTuru::Onalti, 17);
    ASSERT_EQ(d.count(), 2);
    EXPECT_EQ(d.page(0).paperSize, rpt::PaperA4);
    EXPECT_EQ(Metinler(d.page(0), "n1"), (QStringList{"90", "103", "555", "102"}));
    EXPECT_EQ(Metinler(d.page(0), "AdSoyad1"), (QStringList{"Zeki Er", "Ali Dağ", "Can Cem"}))
        << "a number without a student prints no name";
    EXPECT_EQ(Metinler(d.page(1), "n1"), QStringList{"107"});
    EXPECT_TRUE(Metinler(d.page(1), "n2").isEmpty());
    const QString hata = goldens::check("ar_fotograf_basimi16.txt", d);
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);

    // Printing again while the screen stays open gives the same pages (the
    // margins then come back from the stored page set-up, in whole millimetres).
    const rpt::Document ikinci = calistir(SayfaTuru::Onalti, 17);
    ASSERT_EQ(ikinci.count(), 2);
    for (int p = 0; p < 2; ++p)
        for (const char* ad : {"n1", "n2", "n3", "n4", "AdSoyad4"})
            EXPECT_EQ(Metinler(ikinci.page(p), ad), Metinler(d.page(p), ad)) << p << ad;
    EXPECT_EQ(calistir(SayfaTuru::Onalti, 16).count(), 1);
}

TEST_F(FotografBasimiRaporuTest, OtuzAltiVeAltmisDortlukSayfalar)
{
    const rpt::Document otuzAlti = calistir(SayfaTuru::OtuzAlti, 36);
    EXPECT_EQ(otuzAlti.count(), 1);
    EXPECT_TRUE(goldens::check("ar_fotograf_basimi32.txt", otuzAlti).isEmpty())
        << qPrintable(goldens::check("ar_fotograf_basimi32.txt", otuzAlti));
    const rpt::Document altmisDort = calistir(SayfaTuru::AltmisDort, 64);
    EXPECT_EQ(altmisDort.count(), 1);
    EXPECT_TRUE(goldens::check("ar_fotograf_basimi64.txt", altmisDort).isEmpty())
        << qPrintable(goldens::check("ar_fotograf_basimi64.txt", altmisDort));
    EXPECT_EQ(calistir(SayfaTuru::AltmisDort, 65).count(), 2);
    EXPECT_EQ(calistir(SayfaTuru::OtuzAlti, 73).count(), 3);

    if (qEnvironmentVariableIsSet("KONAKLIK_PDF_DIR")) {
        const QString k = qEnvironmentVariable("KONAKLIK_PDF_DIR");
        goldens::pdf(calistir(SayfaTuru::Onalti, 17), k + "/ar_fotograf_basimi16.pdf");
        goldens::pdf(otuzAlti, k + "/ar_fotograf_basimi32.pdf");
        goldens::pdf(altmisDort, k + "/ar_fotograf_basimi64.pdf");
    }
}

}  // namespace

namespace {

// A full dormitory's photos, stored with the students: each sheet runs over
// three pages or more, every page's names whole and nothing of it over
// another text or past its frame.
TEST_F(FotografBasimiRaporuTest, AFullDormitoryOnEverySheetThroughThePageCheck)
{
    uretilmisYurt(yil_, 150, 48);
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Soyadi = Ogr_Soyadi || ' Karamanoğulları' WHERE Ogr_Konaklik_No % 7 = 0",
                 {}, db::FailOnError);
    QStringList numaralar;
    for (int no = 100; no < 250; ++no) numaralar << QString::number(no);
    for (const SayfaTuru tur : {SayfaTuru::Onalti, SayfaTuru::OtuzAlti, SayfaTuru::AltmisDort}) {
        FotografBasimiRaporu r(SayfaIzgarasi(numaralar, Duzen(tur).satirda), tur);
        r.callInitialize();
        r.run();
        SCOPED_TRACE(qPrintable(r.name()));
        ASSERT_GE(r.pages().count(), 3) << qPrintable(r.lastError());
        const QString hata = goldens::layoutFaults(r.name(), r.pages());
        EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    }
}

}  // namespace
