// The register-form selection screens over real year files: every student
// of KONAKLIK.MDB at opening (also in archive mode, also the one whose
// school row is missing), each screen's options, the header sort, the
// warning without a ticked row and the layout "Liste Al" chooses.

#include "tests/platform/report/Golden.h"
#include "documents/ui/KayitSecimFormu.h"

#include "documents/KayitZarfiRaporu.h"
#include "documents/KutukDefteriRaporu.h"
#include "documents/YurtKartiRaporu.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/students/OgrenciUretici.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;

class KayitSecimFormuTest : public BelgeFixture {
protected:
    static QStringList numaralar(KayitSecimFormu& f)
    {
        QStringList out;
        for (int r = 1; r <= f.izgara().maxRows(); ++r) out << f.izgara().text(r, kKayitKonaklikNo);
        return out;
    }
    static void basligaTikla(KayitSecimFormu& f, int kolon)
    {
        grid::ClickEvent e;
        e.row = 0;
        e.col = kolon;
        emit f.izgara().clicked(&e);
    }
    static void satiraTikla(KayitSecimFormu& f, int satir)
    {
        grid::ClickEvent e;
        e.row = satir;
        e.col = 4;
        emit f.izgara().clicked(&e);
    }
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(KayitSecimFormuTest, IkiEkranAyniCerceveKendiSecenekleriyle)
{
    ornekYurt(yil_);
    okul(yil_, 1, "Lise");
    yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Okul_No = 1 WHERE A_Ogr_Konaklik_No <> 103", {}, db::FailOnError);
    ogrenciEkle(arsiv_, {900, "Arşiv", "Öğrenci", "12-Z", "", "", ""});
    arsivModu(true);
    for (KayitFormuTuru tur : {KayitFormuTuru::KutukDefteri, KayitFormuTuru::KayitZarfi}) {
        const bool zarf = tur == KayitFormuTuru::KayitZarfi;
        KayitSecimFormu f(tur, zarf ? "L26" : "L25");
        EXPECT_EQ(f.objectName(), zarf ? "frmOgrenciKayitZarfi" : "frmOgrenciKutukDefteri");
        EXPECT_EQ(f.windowTitle(), zarf ? "Öğrenci Kayıt Zarfı" : "Öğrenci Kütük Defteri");
        // The normal year file whatever the mode; 103 has no school row.
        EXPECT_EQ(numaralar(f), (QStringList{"90", "100", "101", "102", "103", "104", "105", "107"}));
        // The shown columns only; the working columns come with "Liste Al".
        EXPECT_EQ(f.izgara().maxCols(), kKayitYatak);
        // "A4 " chosen at opening on both (on the envelope it is what is printed
        // when nothing else is chosen).
        EXPECT_TRUE(f.opA4->isChecked());
        EXPECT_FALSE(f.opDarForm->isChecked());
        EXPECT_FALSE(f.op2560->isChecked());
        EXPECT_EQ(f.optYurtKarti != nullptr, zarf);
        if (zarf) {
            EXPECT_FALSE(f.optYurtKarti->isChecked());
            EXPECT_TRUE(f.Option2->isChecked());
            EXPECT_FALSE(f.Option1->isChecked());
        }
        EXPECT_EQ(f.Command3->text(), "Tüm Öğrenciler İş&aretli");

        // Nothing ticked: the warning, no layout.
        EXPECT_EQ(f.SeciliRapor(), nullptr);
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text, kSeciliOgrenciYok);
        EXPECT_EQ(p_.last().title, "Dikkat");
        p_.clear();

        // Header clicks: ascending, then descending, whichever column.
        basligaTikla(f, kKayitAdi);
        EXPECT_EQ(f.izgara().text(1, kKayitAdi), "Ali");
        basligaTikla(f, kKayitKonaklikNo);
        EXPECT_EQ(numaralar(f).first(), "107");
        satiraTikla(f, 2);
        satiraTikla(f, 3);
        satiraTikla(f, 3);
        EXPECT_EQ(f.izgara().text(2, kKayitTik), "1");
        EXPECT_EQ(f.izgara().text(3, kKayitTik), "0");

        // "Liste Al" brings the working columns, none of them shown.
        ASSERT_NE(f.SeciliRapor(), nullptr);
        EXPECT_EQ(p_.count(), 0);
        EXPECT_EQ(f.izgara().maxCols(), zarf ? kZarfKolonSayisi : kKutukKolonSayisi);
        for (int c = 1; c <= f.izgara().maxCols(); ++c)
            EXPECT_EQ(f.izgara().isColVisible(c), c <= kKayitYatak) << "kolon " << c;
    }
}

// The list reads only what it shows; each "Liste Al" reads the ticked
// students' records as they are stored then, into their own rows whatever
// the order, and a student no longer stored prints nothing of before.
TEST_F(KayitSecimFormuTest, ListeAlIsaretlilerinKaydiniOkur)
{
    ornekYurt(yil_);
    for (KayitFormuTuru tur : {KayitFormuTuru::KutukDefteri, KayitFormuTuru::KayitZarfi}) {
        SCOPED_TRACE(tur == KayitFormuTuru::KutukDefteri ? "kutuk" : "zarf");
        // The identity card's serial number: column 41 of the book, 29 of the envelope.
        const int seri = tur == KayitFormuTuru::KutukDefteri ? 41 : 29;
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Nufus_Cuzdan_Seri_No = 'S' & Ogr_Konaklik_No", {}, db::FailOnError);
        KayitSecimFormu f(tur, QString());
        basligaTikla(f, kKayitKonaklikNo);
        basligaTikla(f, kKayitKonaklikNo);  // descending: 107 first
        ASSERT_EQ(numaralar(f).first(), "107");
        satiraTikla(f, 1);                   // 107
        satiraTikla(f, numaralar(f).indexOf("101") + 1);
        satiraTikla(f, numaralar(f).indexOf("90") + 1);
        yil_.execute("UPDATE OgrenciGenel SET Ogr_Nufus_Cuzdan_Seri_No = 'Yeni' WHERE Ogr_Konaklik_No = 101", {},
                     db::FailOnError);
        ASSERT_NE(f.SeciliRapor(), nullptr);
        for (int r = 1; r <= f.izgara().maxRows(); ++r) {
            const QString no = f.izgara().text(r, kKayitKonaklikNo);
            const bool isaretli = no == "107" || no == "101" || no == "90";
            EXPECT_EQ(f.izgara().text(r, seri), !isaretli ? "" : no == "101" ? "Yeni" : "S" + no) << qPrintable(no);
        }
        // 90 leaves; a second "Liste Al" leaves nothing of his on his row.
        yil_.execute("DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No = 90", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No = 90", {}, db::FailOnError);
        ASSERT_NE(f.SeciliRapor(), nullptr);
        const int r90 = int(numaralar(f).indexOf("90")) + 1;
        for (int c = kKayitYatak + 1; c <= f.izgara().maxCols(); ++c)
            EXPECT_EQ(f.izgara().text(r90, c), "") << "kolon " << c;
        EXPECT_EQ(f.izgara().text(1, seri), "S107");
        ogrenciEkle(yil_, {90, "Zeki", "Er", "11-A", "A", "1", "101"});
        EXPECT_EQ(p_.count(), 0);
    }
}

TEST_F(KayitSecimFormuTest, ListeAlSecenegeGoreRaporuSecer)
{
    ornekYurt(yil_);
    {
        KayitSecimFormu f(KayitFormuTuru::KutukDefteri, "L25");
        satiraTikla(f, 1);
        auto r = f.SeciliRapor();
        ASSERT_NE(dynamic_cast<KutukDefteriRaporu*>(r.get()), nullptr);
        r->run();
        EXPECT_EQ(r->pageSettings().paperSize, rpt::PaperA4);
        f.opDarForm->setChecked(true);
        r = f.SeciliRapor();
        r->run();
        EXPECT_EQ(r->pageSettings().paperSize, rpt::PaperLetter);
        f.op2560->setChecked(true);
        r = f.SeciliRapor();
        EXPECT_NE(dynamic_cast<KutukDefteri2560Raporu*>(r.get()), nullptr);
    }
    KayitSecimFormu f(KayitFormuTuru::KayitZarfi, "L26");
    f.Command3_Click();
    EXPECT_EQ(f.Command3->text(), "Tüm Öğrenciler İş&aretsiz");
    auto r = f.SeciliRapor();  // "A4 ", as chosen at opening: the envelope
    ASSERT_NE(dynamic_cast<KayitZarifRaporu*>(r.get()), nullptr);
    r->run();
    EXPECT_EQ(r->pages().count(), 8);
    f.optYurtKarti->setChecked(true);
    r = f.SeciliRapor();
    ASSERT_NE(dynamic_cast<YurtKartiRaporu*>(r.get()), nullptr);
    r->run();
    EXPECT_EQ(r->pages().count(), 4);
    f.op2560->setChecked(true);
    EXPECT_FALSE(f.optYurtKarti->isChecked());
    EXPECT_NE(dynamic_cast<KayitZarif2560Raporu*>(f.SeciliRapor().get()), nullptr);
    EXPECT_EQ(p_.count(), 0);
}

// A year of generated students; the screens and their layouts are saved for
// looking at when KONAKLIK_DOCUMENTS_SHOTS names a folder.
TEST_F(KayitSecimFormuTest, UretilmisYilGoruntu)
{
    studenttest::ReferanslariUret(yil_);
    studenttest::UretimSecenekleri s;
    s.sayi = 30;
    s.devamsizlik = 0;
    s.zimmet = 0;
    QString hata;
    ASSERT_EQ(studenttest::OgrencileriUret(yil_, s, &hata).size(), 30) << qPrintable(hata);
    const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_SHOTS");
    for (KayitFormuTuru tur : {KayitFormuTuru::KutukDefteri, KayitFormuTuru::KayitZarfi}) {
        KayitSecimFormu f(tur, QString());
        EXPECT_EQ(f.izgara().maxRows(), 30);
        satiraTikla(f, 1);
        satiraTikla(f, 2);
        satiraTikla(f, 3);
        auto r = f.SeciliRapor();
        ASSERT_NE(r, nullptr);
        r->run();
        EXPECT_EQ(r->pages().count(), tur == KayitFormuTuru::KutukDefteri ? 1 : 3);
        if (!klasor.isEmpty()) {
            f.show();
            EXPECT_TRUE(f.grab().save(klasor + "/" + f.objectName() + ".png"));
            EXPECT_TRUE(goldens::pdf(r->pages(), klasor + "/" + r->name() + ".pdf").isEmpty());
        }
    }
}

}  // namespace
}  // namespace documentstest
