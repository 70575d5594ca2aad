// The free list designer and its preview as a user drives them, on a year
// with students: a new list of eight fields saved under a name with an
// apostrophe, opened again and run; the refusals (no row marked, no write
// right, letters in a number box); the preview paged one or four at a time,
// its golden page dump, a page range printed; both exports. With
// KONAKLIK_FREELIST_PNG=<folder> the year holds 500 students and the screens
// are saved there as pictures.

#include "core/Yetki.h"
#include "freelist/ListeSorgusu.h"
#include "freelist/SerbestListeDeposu.h"
#include "freelist/ui/Frm_Serbest_Liste_Preview.h"
#include "freelist/ui/SerbestListeEkranlari.h"
#include "freelist/ui/frm_serbest_liste_dizayn.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/sys/ProcessRunner.h"
#include "platform/sys/ScriptedPrompter.h"
#include "platform/text/TurkishText.h"
#include "students/AdresPaketi.h"
#include "tests/platform/report/Golden.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/students/OgrenciUretici.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/freelist/ListeYazimi.h"

using namespace freelist;

namespace {

QString pngKlasoru() { return qEnvironmentVariable("KONAKLIK_FREELIST_PNG"); }

class SerbestListeEkraniTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().YazmaYetkileri.insert(QStringLiteral("L17"), QStringLiteral("1"));
        studenttest::ReferanslariUret(yil_);
        studenttest::UretimSecenekleri u;
        u.sayi = pngKlasoru().isEmpty() ? 24 : 500;
        u.fotografGenislik = 0;
        u.devamsizlik = 0;
        u.zimmet = 0;
        QString hata;
        ogrenciSayisi_ = int(studenttest::OgrencileriUret(yil_, u, &hata).size());
        ASSERT_EQ(ogrenciSayisi_, u.sayi) << qPrintable(hata);
    }

    // Marks the catalogue row of the source column and adds it.
    static void alanEkle(frm_serbest_liste_dizayn& e, const QString& kolon)
    {
        grid::Grid& k = e.katalog();
        for (int r = 1; r <= k.maxRows(); ++r)
            if (k.text(r, 4).compare(kolon, Qt::CaseInsensitive) == 0) {
                e.katalogTiklandi(r);
                e.Command3_Click();
                return;
            }
        ADD_FAILURE() << qPrintable(kolon);
    }
    static int satirBul(const grid::Grid& g, const QString& metin)
    {
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(r, 1) == metin) return r;
        return 0;
    }
    static void resimKaydet(QWidget& w, const QString& ad)
    {
        if (pngKlasoru().isEmpty()) return;
        w.show();
        QTest::qWait(50);
        w.grab().save(pngKlasoru() + QLatin1Char('/') + ad);
    }
    // A new list named `ad` with these fields, saved.
    void listeYap(frm_serbest_liste_dizayn& e, const QString& ad, const QStringList& kolonlar)
    {
        e.Cmd_Yeni_Click();
        grid::Grid& l = e.listeler();
        l.setText(l.maxRows(), 1, ad);
        for (const QString& k : kolonlar) alanEkle(e, k);
        ASSERT_TRUE(e.Cmd_Kaydet_Click());
    }

    sys::ScriptedPrompter prompter_;
    sys::ScopedPrompter kullan_{sys::setPrompter, prompter_};
    sys::RecordingProcessRunner calistirici_;
    sys::ScopedProcessRunner calistir_{sys::setProcessRunner, calistirici_};
    int ogrenciSayisi_ = 0;
};

const QStringList kSekizAlan = {"A_Ogr_Konaklik_No", "Ogr_Adi", "Ogr_Soyadi", "Ogr_Sinif",
                                "Ogr_BolumNo",       "Ogr_Turu", "Okul_Adi",   "Ogr_Veli_IsAdres_PostaKodu"};

}  // namespace

TEST_F(SerbestListeEkraniTest, NewListSavedOpenedAgainAndRun)
{
    const QString ad = QStringLiteral("Ali'nin Listesi");
    {
        frm_serbest_liste_dizayn e;
        ASSERT_TRUE(e.acildi());
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Çok Amaçlı Raporlama"));
        EXPECT_EQ(e.listeler().maxRows(), 0);
        EXPECT_EQ(e.katalog().maxRows(), 0);
        EXPECT_FALSE(e.Cmd_Kaydet->isEnabled());
        EXPECT_FALSE(e.cmdGoster->isEnabled());
        EXPECT_TRUE(e.Cmd_Sil->isEnabled());

        e.Cmd_Yeni_Click();
        EXPECT_EQ(e.katalog().maxRows(), 121);
        EXPECT_TRUE(e.Cmd_Kaydet->isEnabled());
        e.Cmd_Yeni_Click();  // a second pending list is refused
        EXPECT_EQ(prompter_.last().text, QStringLiteral("Lütfen Yeni Liste Oluşturma İşlemini Tamamlayıp Tekrar Deneyiniz!"));
        EXPECT_EQ(prompter_.last().title, QStringLiteral("Dikkat"));
        EXPECT_EQ(e.listeler().maxRows(), 1);

        e.listeler().setText(1, 1, ad);
        for (const QString& k : kSekizAlan) alanEkle(e, k);
        EXPECT_EQ(e.katalog().maxRows(), 113);
        ASSERT_EQ(e.secilen().maxRows(), 8);
        EXPECT_EQ(e.secilen().text(8, kSecBaslik), QStringLiteral("VELI_ISADRES_POSTAKODU"));  // 22 characters kept
        double toplam = 0;
        for (int r = 1; r <= 8; ++r) toplam += e.secilen().text(r, kSecGenislik).toDouble();
        EXPECT_EQ(e.Label1[3]->text(), QString::number(toplam));
        // The class is the sort field; the surname moves above the first name.
        e.secilenTiklandi(3, kSecAdi);
        e.Command5_Click();
        EXPECT_EQ(e.secilen().text(2, kSecAlan), QStringLiteral("Ogr_Soyadi"));
        e.secilenTiklandi(2, kSecAdi);  // second click: no mark
        EXPECT_NE(e.secilen().foreColor(2, kSecAdi), kIsaretRengi);
        e.secilenTiklandi(4, kSecAdi);
        e.secilen().setText(4, kSecIlk, QStringLiteral("10-A"));
        e.secilen().setText(4, kSecSon, QStringLiteral("11-C"));
        EXPECT_EQ(e.Cmb_Siralama[0]->count(), 9);

        ASSERT_TRUE(e.Cmd_Kaydet_Click());
        EXPECT_FALSE(e.Cmd_Kaydet->isEnabled());
        EXPECT_TRUE(e.listeler().isLocked(1, 1));
        e.cmdGoster_Click();
        EXPECT_TRUE(e.cmdYazdir->isEnabled());
        EXPECT_GT(e.sonuc().maxRows(), 0);
        EXPECT_LT(e.sonuc().maxRows(), ogrenciSayisi_);
        for (int r = 1; r < e.sonuc().maxRows(); ++r)
            EXPECT_LE(e.sonuc().text(r, 4), e.sonuc().text(r + 1, 4));  // ORDER BY the class
        resimKaydet(e, QStringLiteral("frm_serbest_liste_dizayn.png"));
    }
    db::Database d = SerbestListelerAc();
    const QList<KayitliAlan> kayitli = ListeOku(d, ad);
    ASSERT_EQ(kayitli.size(), 8);
    EXPECT_EQ(kayitli[1].alanAdi, QStringLiteral("Ogr_Soyadi"));
    EXPECT_TRUE(kayitli[3].sayfaSutunu);
    EXPECT_EQ(kayitli[3].ilkDeger, QStringLiteral("10-A"));

    // Opened again: one click on the list brings its fields back and runs it.
    frm_serbest_liste_dizayn e;
    ASSERT_EQ(e.listeler().maxRows(), 1);
    EXPECT_EQ(e.listeler().text(1, 1), ad);
    listeYap(e, QStringLiteral("Başka"), {"Ogr_Adi"});
    e.listeTiklandi(satirBul(e.listeler(), ad));
    ASSERT_EQ(e.secilen().maxRows(), 8);
    EXPECT_EQ(e.secilen().text(4, kSecIlk), QStringLiteral("10-A"));
    EXPECT_EQ(e.secilen().foreColor(4, kSecAdi), kIsaretRengi);
    EXPECT_EQ(e.Frame1[1]->title(), ad + QStringLiteral(" Listesinde Yer Alacak Alanların Seçimi"));
    EXPECT_EQ(e.sonuc().headerText(5), QStringLiteral("Bölüm Adı"));
    EXPECT_GT(e.sonuc().maxRows(), 0);
    EXPECT_FALSE(e.cmdYazdir->isEnabled() && e.sonuc().maxRows() == 0);
    EXPECT_FALSE(e.hasUnsavedChanges());  // opening is not an edit
}

TEST_F(SerbestListeEkraniTest, RefusalsKeepEverythingAsItWas)
{
    frm_serbest_liste_dizayn e;
    listeYap(e, QStringLiteral("Birinci"), {"Ogr_Adi"});
    listeYap(e, QStringLiteral("İkinci"), {"Ogr_Soyadi", "Ogr_Sinif"});
    db::Database d = SerbestListelerAc();

    // The marked list deleted (Yes): no row is marked any more.
    e.listeTiklandi(1);
    prompter_.answerMessage(sys::vbYes);
    e.CMD_SIL_Click();
    EXPECT_EQ(prompter_.last().text, QStringLiteral("Bu Listeyi Gerçekten Silmek İstiyor musunuz?'"));
    EXPECT_EQ(ListeAdlari(d), QStringList{"İkinci"});
    ASSERT_EQ(e.listeler().maxRows(), 1);
    // Neither a save nor a delete guesses a list.
    e.CMD_SIL_Click();
    EXPECT_EQ(prompter_.last().text, QStringLiteral("Lütfen silinecek listeyi seçiniz."));
    e.Cmd_Kaydet_Click();
    EXPECT_EQ(prompter_.last().text, QStringLiteral("Lütfen kaydedilecek listeyi seçiniz."));
    EXPECT_EQ(ListeOku(d, QStringLiteral("İkinci")).size(), 2);
    EXPECT_EQ(e.listeler().maxRows(), 1);

    // A name another list has, in other letter case.
    e.Cmd_Yeni_Click();
    e.listeler().setText(2, 1, QStringLiteral("ikinci"));
    alanEkle(e, QStringLiteral("Ogr_Adi"));
    EXPECT_FALSE(e.Cmd_Kaydet_Click());
    EXPECT_EQ(prompter_.last().text, QStringLiteral("İKİNCİ Liste Adı Daha Önce Kullanılmıştı, Yeni Bir İsim Veriniz!"));
    EXPECT_EQ(e.listeler().text(2, 1), QString());
    // Without the write right nothing is stored and the list stays pending.
    e.listeler().setText(2, 1, QStringLiteral("Üçüncü"));
    core::oturum().YazmaYetkileri.insert(QStringLiteral("L17"), QStringLiteral("0"));
    EXPECT_FALSE(e.Cmd_Kaydet_Click());
    EXPECT_EQ(prompter_.last().text, core::kKayitYetkisiYokMetni.toString());
    EXPECT_FALSE(e.listeler().isLocked(2, 1));
    EXPECT_TRUE(e.hasUnsavedChanges());
    EXPECT_EQ(ListeAdlari(d), QStringList{"İkinci"});
    e.listeTiklandi(1);  // opening the other list gives the pending one up
    prompter_.answerMessage(sys::vbYes);
    e.CMD_SIL_Click();
    EXPECT_EQ(prompter_.last().text, core::kKayitYetkisiYokMetni.toString());
    EXPECT_EQ(ListeAdlari(d), QStringList{"İkinci"});
}

TEST_F(SerbestListeEkraniTest, ANewListNeverReplacesOneAnotherProgramStoredMeanwhile)
{
    // Two programs on one data root: the second stores "Sınıf Listesi" after
    // this screen listed the names. A new list under that name (in other
    // letter case) is refused here, and the other program's design stays.
    frm_serbest_liste_dizayn e;
    db::Database d = SerbestListelerAc();
    const QList<KayitliAlan> oteki = {{QStringLiteral("Ogr_Sinif"), QStringLiteral("9"), QStringLiteral("9"),
                                       QStringLiteral("Sınıf"), true}};
    freelisttest::ListeYaz(d, QStringLiteral("Sınıf Listesi"), oteki);
    ASSERT_EQ(e.listeler().maxRows(), 0);

    e.Cmd_Yeni_Click();
    e.listeler().setText(1, 1, QStringLiteral("SINIF LİSTESİ "));
    alanEkle(e, QStringLiteral("Ogr_Adi"));
    EXPECT_FALSE(e.Cmd_Kaydet_Click());
    EXPECT_EQ(prompter_.last().text, QStringLiteral("SINIF LİSTESİ Liste Adı Daha Önce Kullanılmıştı, Yeni Bir İsim Veriniz!"));
    EXPECT_EQ(ListeOku(d, QStringLiteral("Sınıf Listesi")), oteki);
    EXPECT_FALSE(e.listeler().isLocked(1, 1));
    EXPECT_TRUE(e.hasUnsavedChanges());

    // Another name stores as usual.
    e.listeler().setText(1, 1, QStringLiteral("Adlar"));
    EXPECT_TRUE(e.Cmd_Kaydet_Click());
    EXPECT_EQ(ListeAdlari(d), (QStringList{"Adlar", "Sınıf Listesi"}));
    EXPECT_EQ(ListeOku(d, QStringLiteral("Sınıf Listesi")), oteki);
}

TEST_F(SerbestListeEkraniTest, AFieldMovedInAStoredListCanBeSavedAtOnce)
{
    frm_serbest_liste_dizayn e;
    listeYap(e, QStringLiteral("Sıra"), {"Ogr_Adi", "Ogr_Soyadi"});
    EXPECT_FALSE(e.Cmd_Kaydet->isEnabled());
    for (const bool asagi : {false, true}) {
        const int satir = asagi ? 1 : 2;
        e.secilenTiklandi(satir, kSecAdi);
        if (e.secilen().foreColor(satir, kSecAdi) != kIsaretRengi) e.secilenTiklandi(satir, kSecAdi);
        ASSERT_EQ(e.secilen().foreColor(satir, kSecAdi), kIsaretRengi);
        asagi ? e.Command6_Click() : e.Command5_Click();
        EXPECT_TRUE(e.hasUnsavedChanges());
        ASSERT_TRUE(e.Cmd_Kaydet->isEnabled()) << asagi;  // the new order does not look saved
        e.Cmd_Kaydet->click();
        EXPECT_FALSE(e.hasUnsavedChanges());
        db::Database d = SerbestListelerAc();
        const QList<KayitliAlan> kayitli = ListeOku(d, QStringLiteral("Sıra"));
        ASSERT_EQ(kayitli.size(), 2);
        EXPECT_EQ(kayitli[0].alanAdi, asagi ? QStringLiteral("Ogr_Adi") : QStringLiteral("Ogr_Soyadi"));
    }
}

// Another copy (a process of its own) removes the third field of a list
// this screen shows; the clerk changes the first field's title and saves.
// The change is stored, the removed field is not put back, and the screen
// shows the list as stored instead of a field that no longer is.
TEST_F(SerbestListeEkraniTest, AFieldAnotherCopyRemovedIsNotPutBackNorShown)
{
    frm_serbest_liste_dizayn e;
    listeYap(e, QStringLiteral("Üç"), {"Ogr_Adi", "Ogr_Soyadi", "Ogr_Sinif"});
    db::Database d = SerbestListelerAc();
    ASSERT_EQ(ListeOku(d, QStringLiteral("Üç")).size(), 3);
    const QString yol = d.path();
    ASSERT_TRUE(testsupport::BaskaKopya([&] {
        db::Database b = db::Database::open(yol);
        b.execute(QStringLiteral("DELETE FROM SerbestListeler WHERE Meb_Listeler_Liste_Adi='Üç' AND "
                                 "Meb_Listeler_Sira_No=3"),
                  {}, db::FailOnError);
        b.close();
        return true;
    }));

    e.secilen().setText(1, kSecBaslik, QStringLiteral("İsim"));
    ASSERT_TRUE(e.Cmd_Kaydet_Click()) << qPrintable(prompter_.count() ? prompter_.last().text : QString());
    const QList<KayitliAlan> kayitli = ListeOku(d, QStringLiteral("Üç"));
    ASSERT_EQ(kayitli.size(), 2);
    EXPECT_EQ(kayitli[0].baslik, QStringLiteral("İsim"));
    EXPECT_EQ(kayitli[1].alanAdi, QStringLiteral("Ogr_Soyadi"));
    ASSERT_EQ(e.secilen().maxRows(), 2);
    EXPECT_EQ(e.secilen().text(1, kSecBaslik), QStringLiteral("İsim"));
    EXPECT_FALSE(e.hasUnsavedChanges());
}

// Another copy (a process of its own) removes the second field of a list
// this screen shows, a field whose title the clerk changed too, as he did
// the first one's. The first is stored, the removed one is not put back, the
// clerk is told both, and the screen shows the list as stored with nothing
// left to save (a save that stopped on the removed field could never go
// through without throwing the clerk's other changes away).
TEST_F(SerbestListeEkraniTest, AChangedFieldAnotherCopyRemovedDoesNotHoldTheOthers)
{
    frm_serbest_liste_dizayn e;
    listeYap(e, QStringLiteral("İki"), {"Ogr_Adi", "Ogr_Soyadi", "Ogr_Sinif"});
    db::Database d = SerbestListelerAc();
    const QString yol = d.path();
    ASSERT_TRUE(testsupport::BaskaKopya([&] {
        db::Database b = db::Database::open(yol);
        b.execute(QStringLiteral("DELETE FROM SerbestListeler WHERE Meb_Listeler_Liste_Adi='İki' AND "
                                 "Meb_Listeler_Sira_No=2"),
                  {}, db::FailOnError);
        b.close();
        return true;
    }));

    e.secilen().setText(1, kSecBaslik, QStringLiteral("İsim"));
    e.secilen().setText(2, kSecBaslik, QStringLiteral("Soyad"));
    const int once = prompter_.count();
    ASSERT_TRUE(e.Cmd_Kaydet_Click()) << qPrintable(prompter_.count() ? prompter_.last().text : QString());
    const QList<KayitliAlan> kayitli = ListeOku(d, QStringLiteral("İki"));
    ASSERT_EQ(kayitli.size(), 2);
    EXPECT_EQ(kayitli[0].baslik, QStringLiteral("İsim"));
    EXPECT_EQ(kayitli[1].alanAdi, QStringLiteral("Ogr_Sinif"));
    ASSERT_EQ(prompter_.count(), once + 1);
    const QString metin = prompter_.last().text;
    EXPECT_TRUE(metin.contains(QStringLiteral("\"İki\" listesinin 2. alanı, ekrana getirildikten sonra başka bir "
                                              "yerden silinmiş; geri eklenmedi.")))
        << qPrintable(metin);
    EXPECT_TRUE(metin.contains(QStringLiteral("Diğer değişiklikler kaydedildi."))) << qPrintable(metin);
    ASSERT_EQ(e.secilen().maxRows(), 2);
    EXPECT_EQ(e.secilen().text(1, kSecBaslik), QStringLiteral("İsim"));
    EXPECT_EQ(e.secilen().text(2, kSecBaslik), kayitli[1].baslik);
    EXPECT_FALSE(e.hasUnsavedChanges());
}

// A list another copy (a separate process) deleted after the screen listed
// it: "Sil" answered "Evet" takes its row away, as the clerk wanted, and
// says that it was deleted elsewhere; the other list stays.
TEST_F(SerbestListeEkraniTest, AListAnotherCopyDeletedIsTakenAwayAndTold)
{
    frm_serbest_liste_dizayn e;
    listeYap(e, QStringLiteral("Birinci"), {"Ogr_Adi"});
    listeYap(e, QStringLiteral("İkinci"), {"Ogr_Soyadi", "Ogr_Sinif"});
    db::Database d = SerbestListelerAc();
    const QString yol = d.path();
    e.listeTiklandi(1);
    ASSERT_TRUE(testsupport::BaskaKopya([&] {
        db::Database b = db::Database::open(yol);
        b.execute(QStringLiteral("DELETE FROM SerbestListeler WHERE Meb_Listeler_Liste_Adi='Birinci'"), {},
                  db::FailOnError);
        b.close();
        return true;
    }));
    prompter_.answerMessage(sys::vbYes);
    const int once = prompter_.count();
    e.CMD_SIL_Click();
    ASSERT_EQ(prompter_.count(), once + 2);
    EXPECT_EQ(prompter_.records().at(once).text, QStringLiteral("Bu Listeyi Gerçekten Silmek İstiyor musunuz?'"));
    EXPECT_EQ(prompter_.last().text, core::ZatenSilinmisMesaji(QStringLiteral("\"Birinci\" listesi")));
    EXPECT_EQ(prompter_.last().title, QStringLiteral("Dikkat"));
    ASSERT_EQ(e.listeler().maxRows(), 1);
    EXPECT_EQ(e.listeler().text(1, 1), QStringLiteral("İkinci"));
    EXPECT_EQ(ListeAdlari(d), QStringList{"İkinci"});
    EXPECT_EQ(ListeOku(d, QStringLiteral("İkinci")).size(), 2);
}

TEST_F(SerbestListeEkraniTest, LettersInANumberBoxAreNamedAndNothingIsLost)
{
    db::Database d = SerbestListelerAc();
    freelisttest::ListeYaz(d, QStringLiteral("Sayılar"),
                {{QStringLiteral("A_Ogr_Konaklik_No"), QStringLiteral("12a"), {}, QStringLiteral("No"), false},
                 {QStringLiteral("Ogr_Sinif"), QStringLiteral("9'A"), {}, QStringLiteral("Sınıf"), false}});
    frm_serbest_liste_dizayn e;
    e.listeTiklandi(1);  // the row the grid points at: nothing happens
    EXPECT_EQ(e.secilen().maxRows(), 0);
    e.listeler().setActiveCell(1, 1);
    e.Cmd_Goster_Click();
    ASSERT_GT(prompter_.count(), 0);
    EXPECT_EQ(prompter_.last().text, QStringLiteral("\"Konaklik Numarası\" alanının \"Başlangıç\" değeri bir sayı olmalıdır: 12a"));
    ASSERT_EQ(e.secilen().maxRows(), 2);
    EXPECT_EQ(e.secilen().text(2, kSecIlk), QStringLiteral("9'A"));
    EXPECT_EQ(e.sonuc().maxRows(), 0);
    // The number mended, the quote in the class range is just a value.
    e.secilen().setText(1, kSecIlk, QStringLiteral("1"));
    e.cmdGoster_Click();
    ASSERT_EQ(e.sonuc().maxRows(), ogrenciSayisi_ / 4);  // "9'A" sorts before "9-A": the 9th classes
    for (int r = 1; r <= e.sonuc().maxRows(); ++r) EXPECT_TRUE(e.sonuc().text(r, 2).startsWith(QStringLiteral("9-")));
    e.secilen().setText(2, kSecIlk, QString());
    e.cmdGoster_Click();
    EXPECT_EQ(e.sonuc().maxRows(), ogrenciSayisi_);
}

TEST_F(SerbestListeEkraniTest, ResultColumnsSortAndExport)
{
    frm_serbest_liste_dizayn e;
    listeYap(e, QStringLiteral("Sıralı"), {"A_Ogr_Konaklik_No", "Ogr_Soyadi", "Ogr_Adi"});
    e.cmdGoster_Click();
    grid::Grid& g = e.sonuc();
    ASSERT_EQ(g.maxRows(), ogrenciSayisi_);
    e.sonucBaslikCiftTiklandi(1);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("1"));
    e.sonucBaslikCiftTiklandi(1);
    EXPECT_EQ(g.text(1, 1), QString::number(ogrenciSayisi_));
    e.Cmb_Siralama[1]->setCurrentIndex(2);  // the surname, from the second list
    e.Combo_Sirala();
    for (int r = 1; r < g.maxRows(); ++r) EXPECT_LE(text::turkishCompare(g.text(r, 2), g.text(r + 1, 2)), 0) << r;

    g.setActiveCell(1, 2);
    e.Mnu_EmptyCol_Click();
    EXPECT_EQ(g.maxCols(), 4);
    EXPECT_EQ(g.headerText(2).trimmed(), QString());
    prompter_.answerInput(QStringLiteral("Boş"));
    e.Mnu_ColHeader_Click();
    EXPECT_EQ(prompter_.last().text, QStringLiteral("Sutun başlığını yazınız :"));
    EXPECT_EQ(g.headerText(2), QStringLiteral("Boş"));
    prompter_.answerInput(QString());
    e.Mnu_ColHeader_Click();
    EXPECT_EQ(g.headerText(2), QStringLiteral("Boş"));
    g.setActiveCell(1, 4);
    e.Mnu_DelCol_Click();
    EXPECT_EQ(g.maxCols(), 3);

    const QString csv = dir_.file(QStringLiteral("Adsiz.Txt"));
    prompter_.answerSaveFile(csv);
    e.CmdDosya_Click();
    EXPECT_EQ(prompter_.records()[prompter_.count() - 2].file.filterIndex, 1);
    EXPECT_EQ(prompter_.last().text, csv + QStringLiteral(" dosyasına yazım işlemi tamamlandı."));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readLine().startsWith("\"Konaklik Numaras\xFD\",\"Bo\xFE\",\"Soyad\xFD\""));

    const QString xlsx = dir_.file(QStringLiteral("Serbest_Rapor.xlsx"));
    prompter_.answerSaveFile(xlsx);
    e.Cmd_Excel_Click();
    EXPECT_EQ(prompter_.last().file.title, QStringLiteral("Serbest Raporlama"));
    EXPECT_EQ(prompter_.last().file.filters, QStringList{"Excel (*.xlsx)"});
    ASSERT_EQ(calistirici_.calls.size(), 1);
    EXPECT_EQ(calistirici_.calls[0].url.toLocalFile(), xlsx);
    // A file that cannot be written says so.
    prompter_.answerSaveFile(dir_.file(QStringLiteral("yok/Serbest_Rapor.xlsx")));
    e.Cmd_Excel_Click();
    EXPECT_EQ(prompter_.last().text, dir_.file(QStringLiteral("yok/Serbest_Rapor.xlsx")) + QStringLiteral(" dosyasına yazılamadı."));
    EXPECT_EQ(calistirici_.calls.size(), 1);
    // A date in the chosen name is no extension: the workbook still gets its own.
    prompter_.answerSaveFile(dir_.file(QStringLiteral("Rapor 14.12.2026")));
    e.Cmd_Excel_Click();
    ASSERT_EQ(calistirici_.calls.size(), 2);
    EXPECT_EQ(calistirici_.calls[1].url.toLocalFile(), dir_.file(QStringLiteral("Rapor 14.12.2026.xlsx")));
    EXPECT_TRUE(testsupport::readBytes(dir_.file(QStringLiteral("Rapor 14.12.2026.xlsx"))).startsWith("PK"));
    EXPECT_FALSE(QFile::exists(dir_.file(QStringLiteral("Rapor 14.12.2026"))));
}

TEST_F(SerbestListeEkraniTest, PreviewPagesPrintsARangeAndMatchesItsGoldenDump)
{
    // 150 rows of a fixed list: three A4 pages.
    grid::Grid g;
    g.setMaxCols(4);
    g.setMaxRows(150);
    const char* basliklar[] = {"Konaklik Numarası", "Soyadı", "Adı", "Sınıf"};
    for (int c = 1; c <= 4; ++c) g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
    g.setColWidth(1, 6.6);
    g.setColWidth(2, 25);
    g.setColWidth(3, 25);
    g.setColWidth(4, 9);
    for (int r = 1; r <= 150; ++r) {
        g.setText(r, 1, QString::number(r));
        g.setText(r, 2, studenttest::UretilenSoyadi(r));
        g.setText(r, 3, studenttest::UretilenAdi(r, r % 2));
        g.setText(r, 4, QStringLiteral("%1-%2").arg(9 + r % 4).arg(QChar(u'A' + r % 3)));
    }
    Frm_Serbest_Liste_Preview p(g);
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Serbest Liste Önizleme"));
    ASSERT_EQ(p.sayfaSayisi(), 3);
    EXPECT_EQ(p.Txt_Sayfa->text(), QStringLiteral("1 / 3"));
    const QString hata = goldens::check(QStringLiteral("Frm_Serbest_Liste_Preview.txt"), p.sayfalar());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    EXPECT_FALSE(p.Frm_Ayar->isVisibleTo(&p));
    resimKaydet(p, QStringLiteral("Frm_Serbest_Liste_Preview.png"));

    p.Cmd_Previous->trigger();
    EXPECT_EQ(p.sayfa(), 1);
    p.Cmd_Next->trigger();
    p.Cmd_Next->trigger();
    p.Cmd_Next->trigger();
    EXPECT_EQ(p.sayfa(), 3);
    EXPECT_EQ(p.Txt_Sayfa->text(), QStringLiteral("3 / 3"));
    p.Txt_Sayfa->setText(QStringLiteral("2"));
    QTest::keyClick(p.Txt_Sayfa, Qt::Key_Return);
    EXPECT_EQ(p.sayfa(), 2);
    EXPECT_EQ(p.Spr_Preview->currentPage(), 1);

    p.resize(1000, 700);
    p.show();
    QApplication::processEvents();
    p.Cmd_MultiPage->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(p.Spr_Preview->multiPage());
    // The four pages fit the view whole: nothing of the lower two is cut.
    EXPECT_EQ(p.Spr_Preview->verticalScrollBar()->maximum(), 0);
    resimKaydet(p, QStringLiteral("Frm_Serbest_Liste_Preview_2x2.png"));
    p.Cmd_SinglePage->trigger();
    EXPECT_FALSE(p.Spr_Preview->multiPage());

    // Headings off: TAMAM applies, İPTAL waits for the next refresh.
    p.Cmd_Properties->trigger();
    EXPECT_TRUE(p.Frm_Ayar->isVisibleTo(&p));
    p.Chk_Baslik->setChecked(false);
    p.Cmd_Cancel->click();
    EXPECT_TRUE(p.ayar().options.colHeaders);
    p.Cmd_Ok->click();
    EXPECT_FALSE(p.ayar().options.colHeaders);
    EXPECT_FALSE(p.Frm_Ayar->isVisibleTo(&p));
    // A heading typed above the list prints on every page after TAMAM.
    p.Cmd_Properties->trigger();
    p.Txt_Header->setText(QStringLiteral("PANSİYON ÖĞRENCİ LİSTESİ"));
    p.Cmd_Ok->click();
    for (int i = 0; i < p.sayfalar().count(); ++i) {
        QStringList metinler;
        for (const auto& item : p.sayfalar().page(i).items)
            if (auto t = std::get_if<rpt::page::Text>(&item)) metinler << t->lines.join(QLatin1Char(' '));
        EXPECT_TRUE(metinler.contains(QStringLiteral("PANSİYON ÖĞRENCİ LİSTESİ"))) << i;
        EXPECT_TRUE(metinler.contains(QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(p.sayfaSayisi()))) << i;
    }
    p.Chk_Sayfa->setChecked(false);
    EXPECT_FALSE(p.Op_Ust->isEnabled());
    p.Txt_PageMargin[0]->setText(QStringLiteral("15"));
    p.Spread_Preview();
    EXPECT_DOUBLE_EQ(p.ayar().options.marginLeft, 850.5);

    // Margins that leave no room (150 mm a side): TAMAM and Yazdır say so,
    // the settings stay open and no print dialog comes.
    const QString yerYok = QStringLiteral("Yazılan sayfa boşlukları listeye kağıtta yer bırakmıyor; \"Sayfa Boşlukları\" "
                                          "kutularına daha küçük değerler yazınız.");
    p.Cmd_Properties->trigger();
    p.Txt_PageMargin[0]->setText(QStringLiteral("150"));
    p.Txt_PageMargin[1]->setText(QStringLiteral("150"));
    const int once = prompter_.count();
    p.Cmd_Ok->click();
    ASSERT_EQ(prompter_.count(), once + 1);
    EXPECT_EQ(prompter_.last().text, yerYok);
    EXPECT_TRUE(p.Frm_Ayar->isVisibleTo(&p));
    p.Cmd_Print->trigger();
    ASSERT_EQ(prompter_.count(), once + 2);
    EXPECT_EQ(prompter_.last().text, yerYok);
    p.Txt_PageMargin[0]->setText(QStringLiteral("15"));
    p.Txt_PageMargin[1]->setText(QStringLiteral("10"));
    p.Cmd_Ok->click();
    EXPECT_FALSE(p.Frm_Ayar->isVisibleTo(&p));
    EXPECT_EQ(p.sayfaSayisi(), 3);
    p.sayfaGit(2);

    // Pages 2 to 3 into a PDF.
    sys::PrintChoice c;
    c.accepted = true;
    c.outputFile = dir_.file(QStringLiteral("liste.pdf"));
    c.fromPage = 2;
    c.toPage = 3;
    prompter_.answerPrint(c);
    p.Cmd_Print->trigger();
    EXPECT_EQ(prompter_.last().printJob.title, QStringLiteral("Yazıcı Ayarları"));
    EXPECT_EQ(prompter_.last().printJob.maxPage, p.sayfaSayisi());
    const QString info = testsupport::runTool(QStringLiteral("pdfinfo"), {c.outputFile});
    if (!info.isEmpty()) {
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b")))) << qPrintable(info);
    }
    if (!pngKlasoru().isEmpty()) QFile::copy(c.outputFile, pngKlasoru() + QStringLiteral("/liste.pdf"));
    prompter_.answerPrint({});  // Cancel: quietly nothing
    p.Cmd_Print->trigger();
    EXPECT_EQ(p.sayfa(), 2);
}

// A field is picked by keys as by the mouse: Space marks or unmarks the
// caret's catalogue row, Enter or ">" adds its field and leaves the caret on
// the next one; in "Alan Adı" of the list Space marks and "<" takes the
// field back. The typed boxes of the list keep every character.
TEST_F(SerbestListeEkraniTest, FieldsArePickedByKeys)
{
    frm_serbest_liste_dizayn e;
    ASSERT_TRUE(e.acildi());
    e.Cmd_Yeni_Click();
    grid::Grid& k = e.katalog();
    grid::Grid& s = e.secilen();
    ASSERT_EQ(k.maxRows(), 121);
    const QString ucuncu = k.text(3, 4), dorduncu = k.text(4, 4), besinci = k.text(5, 4);
    k.setActiveCell(3, 1);
    k.key(32, 0, QChar(u' '));
    EXPECT_EQ(k.foreColor(3, 1), kIsaretRengi);
    k.key(32, 0, QChar(u' '));
    EXPECT_NE(k.foreColor(3, 1), kIsaretRengi);
    EXPECT_EQ(s.maxRows(), 0);

    k.key(13, 0, QChar(13));
    ASSERT_EQ(s.maxRows(), 1);
    EXPECT_EQ(s.text(1, kSecAlan), ucuncu);
    EXPECT_EQ(k.maxRows(), 120);
    EXPECT_EQ(k.activeRow(), 3);
    EXPECT_TRUE(e.cmdGoster->isEnabled());
    k.typeText(QStringLiteral(">"));
    ASSERT_EQ(s.maxRows(), 2);
    EXPECT_EQ(s.text(2, kSecAlan), dorduncu);
    // Another row marked by the mouse: the key takes the caret's field.
    e.katalogTiklandi(10);
    k.key(13, 0, QChar(13));
    ASSERT_EQ(s.maxRows(), 3);
    EXPECT_EQ(s.text(3, kSecAlan), besinci);

    s.setActiveCell(2, kSecAdi);
    s.key(32, 0, QChar(u' '));
    EXPECT_EQ(s.foreColor(2, kSecAdi), kIsaretRengi);
    s.typeText(QStringLiteral("<"));
    ASSERT_EQ(s.maxRows(), 2);
    EXPECT_EQ(s.text(1, kSecAlan), ucuncu);
    EXPECT_EQ(s.text(2, kSecAlan), besinci);
    EXPECT_EQ(k.text(k.maxRows(), 4), dorduncu);
    // In the title box the same keys are typed.
    s.setActiveCell(1, kSecBaslik);
    s.typeText(QStringLiteral(" <"));
    EXPECT_EQ(s.maxRows(), 2);
}

// A list wider than a portrait page goes on over pages across, each page
// with the list's leading columns (the number and the first name) beside
// its own;
// an address prints whole at words on its cell's lines, as the address
// reader gives it, the rows grown to hold them; the heading typed above the
// list prints on every page; nothing comes within 5 mm of the paper's edge.
TEST_F(SerbestListeEkraniTest, AWideListRepeatsItsNamesOnEveryPageAcrossAndWrapsAddresses)
{
    const QString tamKutu = students::AdresPaketle({QStringLiteral("Atatürk Mahallesi 12345. Sokak"),
                                                     QStringLiteral("No 4 Kırıkhan"), QString()});
    const QString butun =
        QStringLiteral("Organize Sanayi Bölgesi 3. Caddesi Karaağaç İş Merkezi B Blok Kat 2 Daire 4 Kırıkhan Hatay");
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Veli_Ev_Adresi = ?, Ogr_Veli_Is_Adresi = ?, Ogr_Baba_Ev_Adresi = ?, "
                 "Ogr_Adres = ?",
                 {tamKutu, butun, butun, students::AdresPaketle({QStringLiteral("Gül Sokak No 4"), QString()})},
                 db::FailOnError);
    frm_serbest_liste_dizayn e;
    ASSERT_TRUE(e.acildi());
    e.Cmd_Yeni_Click();
    const QStringList alanlar = {"A_Ogr_Konaklik_No",  "Ogr_Adi",  "Ogr_Soyadi",         "Ogr_Sinif",
                                 "Ogr_Veli_Ev_Adresi", "Ogr_Adres", "Ogr_Veli_Is_Adresi", "Ogr_Baba_Ev_Adresi"};
    for (const QString& a : alanlar) alanEkle(e, a);
    e.cmdGoster_Click();
    const grid::Grid& g = e.sonuc();
    ASSERT_EQ(g.maxRows(), ogrenciSayisi_);
    ASSERT_EQ(g.maxCols(), alanlar.size());
    EXPECT_EQ(g.text(1, 5), QStringLiteral("Atatürk Mahallesi 12345. Sokak No 4 Kırıkhan"));
    EXPECT_EQ(g.text(1, 6), QStringLiteral("Gül Sokak No 4"));
    EXPECT_EQ(g.text(1, 7), butun);

    Frm_Serbest_Liste_Preview p(g);
    p.Txt_Header->setText(QStringLiteral("VELİ ADRESLERİ"));
    p.Spread_Preview();
    const rpt::Document& d = p.sayfalar();
    ASSERT_GE(d.count(), 3);
    const double kenar = 5 / 25.4 * 1440;
    QStringList adresSatirlari;
    for (int i = 0; i < d.count(); ++i) {
        const rpt::page::Page& sayfa = d.page(i);
        QStringList metinler;
        for (const auto& item : sayfa.items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item)) {
                metinler << t->lines.join(u' ');
                EXPECT_GE(t->box.left(), kenar) << i << " " << qPrintable(t->lines.join(u' '));
                EXPECT_GE(t->box.top(), kenar) << i;
                EXPECT_LE(t->box.right(), sayfa.sizeTw.width() - kenar) << i << " " << qPrintable(t->lines.join(u' '));
                EXPECT_LE(t->box.bottom(), sayfa.sizeTw.height() - kenar) << i;
                if (t->lines.join(u' ').contains(QStringLiteral("Organize"))) adresSatirlari << t->lines.join(u' ');
            }
        EXPECT_TRUE(metinler.contains(QStringLiteral("VELİ ADRESLERİ"))) << i;
        // The number and the first name on every page across (the surname
        // would take more than half the page with them).
        EXPECT_TRUE(metinler.contains(g.headerText(2))) << i << ": " << qPrintable(metinler.join(u'|'));
        EXPECT_TRUE(metinler.contains(g.text(1, 2))) << i;
        EXPECT_TRUE(metinler.contains(g.text(ogrenciSayisi_, 1))) << i;
    }
    // The whole address starts a cell of lines, never cut at the column.
    ASSERT_FALSE(adresSatirlari.isEmpty());
    for (const QString& a : adresSatirlari) EXPECT_TRUE(butun.startsWith(a)) << qPrintable(a);
    const QString hata = goldens::layoutFaults(QStringLiteral("Frm_Serbest_Liste_Preview"), d);
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    EXPECT_EQ(goldens::pdfToFolder(d, "KONAKLIK_GRAB_DIR", QStringLiteral("serbest_liste_genis")), "");
}

TEST_F(SerbestListeEkraniTest, RegisteredUnderItsMenuNode)
{
    EXPECT_EQ(Ekranlar(), QStringList{"frm_serbest_liste_dizayn"});
    EXPECT_EQ(EkraninDugumu(QStringLiteral("frm_serbest_liste_dizayn")), QStringLiteral("L17"));
}
