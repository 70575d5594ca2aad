// The information form screen over real year files: the schools at
// opening, the students following the school ticks and the paying-boarder
// option, the tick buttons and the header sort, the title and notes files
// kept only with the write right, and a short title file.

#include "tests/platform/report/Golden.h"
#include "documents/ui/frmRptOgrenciBilgiFormu.h"

#include "core/Oturum.h"
#include "documents/OgrenciBilgiFormu.h"
#include "documents/OgrenciBilgiFormuRaporu.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridPainter.h"
#include "platform/grid/GridView.h"
#include "platform/ini/LineFile.h"
#include "platform/report/Exporters.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/YilAyariYaz.h"
#include "tests/students/OgrenciUretici.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;

class BilgiFormuEkranTest : public BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        yetki(true);
    }
    static void yetki(bool var) { core::oturum().YazmaYetkileri[QStringLiteral("L22")] = var ? "1" : "0"; }
    void ornek()
    {
        okul(yil_, 1, "Atatürk Lisesi");
        okul(yil_, 2, "Fen Lisesi");
        const std::tuple<qint64, const char*, qint64, const char*, const char*> o[] = {
            {1, "Zehra", 1, "K", "0"}, {2, "Ahmet", 1, "E", "1"}, {3, "Berk", 2, "E", "0"}, {4, "Cem", 1, "E", "0"}};
        for (const auto& [no, adi, okulNo, cins, tur] : o)
            ogrenciEkle(yil_, {no, adi, "Soy", "9-A", "", "", "",
                               {{"A_Ogr_Okul_No", okulNo}, {"Ogr_Nufus_Cinsiyet", cins}, {"Ogr_Turu", tur}}});
    }
    static QStringList adlar(const grid::Grid& g)
    {
        QStringList out;
        for (int r = 1; r <= g.maxRows(); ++r) out << g.text(r, bilgiogr::AdiSoyadi);
        return out;
    }
    static void tikla(grid::Grid& g, int r, int c)
    {
        grid::ClickEvent e;
        e.row = r;
        e.col = c;
        emit g.clicked(&e);
    }
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(BilgiFormuEkranTest, BosTabloBosListelerleAcilir)
{
    frmRptOgrenciBilgiFormu f;
    EXPECT_EQ(f.okullar().maxRows(), 0);
    EXPECT_EQ(f.ogrenciler().maxRows(), 0);
    EXPECT_EQ(f.cmdOkulSecim->text(), "&Tüm Okullar İşaretli");
    f.cmdOkulSecim_Click();  // the caption switches also over an empty grid
    EXPECT_EQ(f.cmdOkulSecim->text(), "&Tüm Okullar İşaretsiz");
    EXPECT_EQ(f.ListeHazirla(), nullptr);  // nothing ticked: nothing happens, no message
    EXPECT_EQ(p_.count(), 0);
    EXPECT_EQ(AltBaslikSatirlari(f.altBaslik()), VarsayilanAltBaslik());
    EXPECT_TRUE(f.TXTLISTEBASLIK1->text().isEmpty());
}

TEST_F(BilgiFormuEkranTest, OkulIsaretleriOgrencileriGetirir)
{
    ornek();
    arsivModu(true);  // the form always reads the year file
    frmRptOgrenciBilgiFormu f;
    ASSERT_EQ(f.okullar().maxRows(), 2);
    EXPECT_EQ(f.okullar().text(1, bilgiokul::DpyErkek), "1");
    EXPECT_EQ(f.okullar().text(1, bilgiokul::ParaliErkek), "1");
    tikla(f.okullar(), 1, bilgiokul::Adi);  // not the tick column
    EXPECT_EQ(f.ogrenciler().maxRows(), 0);
    tikla(f.okullar(), 1, bilgiokul::Tik);
    EXPECT_EQ(adlar(f.ogrenciler()), (QStringList{"Ahmet Soy", "Cem Soy", "Zehra Soy"}));
    f.chk_paraliyatiligosterme->click();
    EXPECT_EQ(adlar(f.ogrenciler()), (QStringList{"Cem Soy", "Zehra Soy"}));
    f.cmdOkulSecim_Click();  // every school
    EXPECT_EQ(adlar(f.ogrenciler()), (QStringList{"Cem Soy", "Zehra Soy", "Berk Soy"}));

    // Row clicks toggle; header clicks sort ascending, then descending.
    tikla(f.ogrenciler(), 2, bilgiogr::AdiSoyadi);
    EXPECT_EQ(f.ogrenciler().text(2, bilgiogr::Tik), "1");
    tikla(f.ogrenciler(), 0, bilgiogr::AdiSoyadi);
    EXPECT_EQ(adlar(f.ogrenciler()), (QStringList{"Berk Soy", "Cem Soy", "Zehra Soy"}));
    tikla(f.ogrenciler(), 0, bilgiogr::AdiSoyadi);
    EXPECT_EQ(adlar(f.ogrenciler()), (QStringList{"Zehra Soy", "Cem Soy", "Berk Soy"}));
    EXPECT_EQ(f.ogrenciler().text(1, bilgiogr::Tik), "1");  // Zehra's tick moved with her row
    EXPECT_EQ(f.ogrenciler().text(2, bilgiogr::Tik), "0");
    f.cmdOgrenciSecim_Click();
    EXPECT_EQ(f.cmdOgrenciSecim->text(), "Tüm Öğrenciler İş&aretsiz");
    auto r = f.ListeHazirla();
    ASSERT_NE(r, nullptr);
    r->run();
    EXPECT_EQ(r->pages().count(), 2);  // one page group per school

    // A rebuild brings every row back unticked.
    f.chk_paraliyatiligosterme->click();
    EXPECT_FALSE(IsaretliOgrenciVarmi(f.ogrenciler()));
}

TEST_F(BilgiFormuEkranTest, DosyalarYalnizcaYazmaYetkisiyleYazilir)
{
    ornek();
    ASSERT_TRUE(ini::writeLines(BaslikDosyasi(), {QStringLiteral("ESKİ BAŞLIK")}));  // one line only
    {
        frmRptOgrenciBilgiFormu f;
        EXPECT_EQ(f.TXTLISTEBASLIK1->text(), "ESKİ BAŞLIK");
        EXPECT_EQ(f.TXTLISTEBASLIK2->text(), "");
        yetki(false);
        f.TXTLISTEBASLIK1->setText("YENİ BAŞLIK");
        f.altBaslik().setText(1, 1, "Yeni not");
        f.cmdOkulSecim_Click();
        f.cmdOgrenciSecim_Click();
        auto r = f.ListeHazirla();
        ASSERT_NE(r, nullptr);
        r->run();
        // The typed texts print; the files stay as they were.
        const QString d = rpt::dump(r->pages());
        EXPECT_TRUE(d.contains("YENİ BAŞLIK"));
        EXPECT_TRUE(d.contains("Yeni not"));
        EXPECT_FALSE(QFile::exists(AltBaslikDosyasi()));
        EXPECT_FALSE(f.hasUnsavedChanges());  // nothing could be kept: no question
        f.cmdCikis_Click();
        EXPECT_EQ(p_.count(), 0);
        EXPECT_EQ(BaslikOku(), (QStringList{"ESKİ BAŞLIK", ""}));
    }
    {
        yetki(true);
        frmRptOgrenciBilgiFormu f;
        f.TXTLISTEBASLIK2->setText("  İKİNCİ SATIR ");
        f.cmdOkulSecim_Click();
        f.cmdOgrenciSecim_Click();
        f.altBaslik().setText(5, 1, "Son not");
        ASSERT_NE(f.ListeHazirla(), nullptr);  // the preview stores the notes
        grid::Grid g;
        AltBaslikGridiniHazirla(g);
        ASSERT_TRUE(AltBaslikOku(g));
        EXPECT_EQ(g.text(5, 1), "Son not");
        EXPECT_TRUE(f.hasUnsavedChanges());  // the title line is kept only by "Çı&kış"
        f.cmdCikis_Click();
        EXPECT_EQ(p_.count(), 0);
        EXPECT_EQ(BaslikOku(), (QStringList{"ESKİ BAŞLIK", "İKİNCİ SATIR"}));
    }
    {
        // Closing another way with edited notes asks; "Hayır" keeps the file.
        frmRptOgrenciBilgiFormu f;
        EXPECT_EQ(f.altBaslik().text(5, 1), "Son not");
        f.altBaslik().setText(5, 1, "Atılacak not");
        p_.answerMessage(sys::vbNo);
        f.reject();
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text, "Değişiklikler kaydedilsin mi?");
        grid::Grid g;
        AltBaslikGridiniHazirla(g);
        ASSERT_TRUE(AltBaslikOku(g));
        EXPECT_EQ(g.text(5, 1), "Son not");
    }
}

// A year of generated students in two schools: every school and student
// ticked; the screen and the form saved for looking at when
// KONAKLIK_DOCUMENTS_SHOTS names a folder.
TEST_F(BilgiFormuEkranTest, UretilmisYilGoruntu)
{
    studenttest::ReferanslariUret(yil_);
    yil_.execute("UPDATE Okul SET Okul_Il = 'Sivas', Okul_Ilce = 'Merkez', E_Posta = 'okul@meb.k12.tr', "
                 "Telefon = '0346 221 00 00'", {}, db::FailOnError);
    studenttest::UretimSecenekleri s;
    s.sayi = 90;
    s.fotografGenislik = 0;
    s.devamsizlik = 0;
    s.zimmet = 0;
    QString hata;
    ASSERT_EQ(studenttest::OgrencileriUret(yil_, s, &hata).size(), 90) << qPrintable(hata);
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Baba_Adi = 'Mustafa', Ogr_Nufus_Dogum_Yeri = 'Sivas', "
                 "Ogr_Nufus_Dogum_Tarih = '20100512'", {}, db::FailOnError);
    yil_.execute("UPDATE OgrenciKonaklik SET A_DPYHakTipi = A_Ogr_Konaklik_No - 8 * (A_Ogr_Konaklik_No / 8)", {},
                 db::FailOnError);
    YilAyariYaz([](settings::YilAyarlari& a) {
        a.barinKiz = 180;
        a.barinErkek = 240;
        a.Sb_OkulMuduru = QStringLiteral("Ahmet YILMAZ");
    });
    ASSERT_TRUE(BaslikKaydet("T.C. SİVAS VALİLİĞİ", "YATILI ÖĞRENCİ BİLGİ FORMU (2026-2027)"));
    frmRptOgrenciBilgiFormu f;
    f.cmdOkulSecim_Click();
    f.cmdOgrenciSecim_Click();
    EXPECT_GT(f.ogrenciler().maxRows(), 0);
    auto r = f.ListeHazirla();
    ASSERT_NE(r, nullptr);
    r->run();
    EXPECT_GE(r->pages().count(), 2);
    const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_SHOTS");
    if (!klasor.isEmpty()) {
        f.show();
        EXPECT_TRUE(f.grab().save(klasor + "/frmRptOgrenciBilgiFormu.png"));
        EXPECT_TRUE(goldens::pdf(r->pages(), klasor + "/Act_OgrenciBilgiFormu.pdf").isEmpty());
    }
}

// The schools grid has more columns than its view shows: after the schools
// are listed and ticked, its scroll bar shows and reaches the last column,
// the e-mail and the telephone whole under their headings at its right end.
TEST_F(BilgiFormuEkranTest, OkulTablosununSonKolonlarinaKaydirilir)
{
    okul(yil_, 1, "Atatürk Anadolu Lisesi");
    okul(yil_, 2, "Cumhuriyet Fen Lisesi");
    yil_.execute("UPDATE Okul SET Okul_Il = 'Kahramanmaraş', Okul_Ilce = 'Dulkadiroğlu', "
                 "E_Posta = 'ataturkanadolulisesi@meb.k12.tr', Telefon = '0344 221 45 67'", {}, db::FailOnError);
    frmRptOgrenciBilgiFormu f;
    f.show();
    QApplication::processEvents();
    f.cmdOkulSecim->click();
    QApplication::processEvents();
    grid::GridView& v = *f.SprOkuList;
    QScrollBar& kaydirma = *v.horizontalScrollBar();
    ASSERT_TRUE(kaydirma.isVisible());
    kaydirma.setValue(kaydirma.maximum());
    QApplication::processEvents();
    const grid::GridPainter boya(*v.grid());
    for (int c : {bilgiokul::EPosta, bilgiokul::Telefon}) {
        const QFontMetrics fm(boya.cellFont(1, c));
        const QRect baslik = v.cellRect(0, c);
        EXPECT_GE(baslik.left(), v.rowHeaderWidthPx()) << c;
        EXPECT_LE(baslik.right(), v.viewport()->width() - 1) << c;
        EXPECT_GE(v.colWidthPx(c), fm.horizontalAdvance(f.okullar().text(1, c))) << c;
    }
}

}  // namespace
}  // namespace documentstest
