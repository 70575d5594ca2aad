// The list-by-classes screen over real year files: the class grid at
// opening (also empty, also in archive mode), the warning without a ticked
// class, and the collected students the layout prints.

#include "tests/platform/report/Golden.h"
#include "documents/ui/frm_sinifaGore_ogrenci_listesi.h"

#include "documents/SiniflaraGoreOgrenciListesiRaporu.h"
#include "documents/SinifListesi.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/students/OgrenciUretici.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;

class SinifaGoreEkranTest : public BelgeFixture {
protected:
    static QStringList siniflar(frm_sinifaGore_ogrenci_listesi& f)
    {
        QStringList out;
        for (int r = 1; r <= f.siniflar().maxRows(); ++r) out << f.siniflar().text(r, kSinifAdi);
        return out;
    }
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(SinifaGoreEkranTest, BosTabloBosListelerleAcilir)
{
    frm_sinifaGore_ogrenci_listesi f;
    EXPECT_EQ(f.siniflar().maxRows(), 0);
    EXPECT_EQ(f.ogrenciler().maxRows(), 0);
    f.Command3_Click();  // nothing to tick
    EXPECT_EQ(f.Command3->text(), kTumuIsaretsiz);
    EXPECT_EQ(f.OgrencileriTopla(), nullptr);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Lütfen Sınıf Seçiniz");
    EXPECT_EQ(p_.last().title, "Açıklama");
}

TEST_F(SinifaGoreEkranTest, ArsivKipindeDeYilDosyasiniOkur)
{
    ornekYurt(yil_);
    BelgeFixture::Ogr arsivde{900, "Arşiv", "Öğrenci", "12-Z", "", "", ""};
    ogrenciEkle(arsiv_, arsivde);
    arsivModu(true);
    frm_sinifaGore_ogrenci_listesi f;
    EXPECT_EQ(siniflar(f), (QStringList{"10-A", "10-B", "11-A", "12-A", "9-A", "9-B", "9-C"}));
    // The first press unticks, the second ticks every class.
    f.Command3_Click();
    f.Command3_Click();
    EXPECT_EQ(f.Command3->text(), kTumuIsaretsiz);
    auto r = f.OgrencileriTopla();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(p_.count(), 0);
    // Class by class in the class grid's order, by number within a class;
    // the students without a school row are listed too.
    QStringList numaralar;
    for (int i = 1; i <= f.ogrenciler().maxRows(); ++i) numaralar << f.ogrenciler().text(i, kOgrKonaklikNo);
    EXPECT_EQ(numaralar, (QStringList{"102", "103", "90", "105", "100", "104", "101", "107"}));
    r->run();
    EXPECT_EQ(r->pages().count(), 7);
}

// With a year of generated students: every class ticked, the screen and
// the layout saved for looking at when KONAKLIK_DOCUMENTS_SHOTS names a folder.
TEST_F(SinifaGoreEkranTest, UretilmisYilGoruntu)
{
    studenttest::ReferanslariUret(yil_);
    studenttest::UretimSecenekleri s;
    s.sayi = 120;
    s.fotografGenislik = 0;
    s.devamsizlik = 0;
    s.zimmet = 0;
    QString hata;
    ASSERT_EQ(studenttest::OgrencileriUret(yil_, s, &hata).size(), 120) << qPrintable(hata);
    frm_sinifaGore_ogrenci_listesi f;
    EXPECT_EQ(f.siniflar().maxRows(), 12);
    f.siniflar().setText(1, kSinifTik, "1");
    f.siniflar().setText(5, kSinifTik, "1");
    auto r = f.OgrencileriTopla();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(f.ogrenciler().maxRows(), 20);
    r->run();
    EXPECT_EQ(r->pages().count(), 2);
    const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_SHOTS");
    if (!klasor.isEmpty()) {
        f.show();
        EXPECT_TRUE(f.grab().save(klasor + "/frm_sinifaGore_ogrenci_listesi.png"));
        EXPECT_TRUE(goldens::pdf(r->pages(), klasor + "/Act_SiniflaraGoreOgrenciListesi.pdf").isEmpty());
    }
}

}  // namespace
}  // namespace documentstest
