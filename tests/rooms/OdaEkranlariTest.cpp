// The room screens driven as a user would, on a year database of a scratch
// data root. With KONAKLIK_ROOMS_SHOTS set, each screen is also saved as a
// picture there.

#include "core/KayitPlani.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/ScriptedPrompter.h"
#include "rooms/Frm_Bina_Oda_Kapasite.h"
#include "rooms/Frm_OdaCinsiyetAtama.h"
#include "rooms/Frm_Yeni_Oda.h"
#include "rooms/Lst_odalistesi.h"
#include "rooms/OdaListesiRaporu.h"
#include "rooms/frmOdaDegistirme.h"
#include "rooms/frm_Odayerleri.h"
#include "rooms/frm_oda_tanimlama.h"
#include "rooms/Frm_etudyerleri.h"
#include "tests/rooms/EkranFixture.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/EkranKapatma.h"
#include "tests/support/ImlecCizimi.h"
#include "tests/support/KlavyeYazimi.h"
#include "tests/support/TestSupport.h"
#include "tests/support/YenidenYapilanKayit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace rooms;

namespace {

class OdaEkranlari : public roomtest::EkranFixture {
protected:
    void SetUp() override
    {
        oturumAc("2024-2025", {"T2", "T7", "G8", "L1", "L2"});
        auto oda = [&](const char* b, const char* k, const char* n, const char* tur, int yatak, int cinsiyet) {
            v_.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, "
                       "ODA_DolapSayisi, ODA_M2, ODA_Aciklama, ODA_CINSIYET) VALUES (?,?,?,?,?,?,20,'',?)",
                       {b, k, n, tur, yatak, yatak, cinsiyet});
        };
        oda("A", "1", "101", "Y", 4, 1);
        oda("A", "1", "102", "Y", 4, 2);
        oda("A", "1", "10", "Y", 2, 0);
        oda("A", "2", "E1", "E", 30, 0);
        oda("B", "1", "1", "Y", 6, 0);
        auto ogr = [&](int no, const char* oda, const char* yatak, const char* ad, const char* cins) {
            v_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                       "A_Ogr_Yatak_No, A_Ogr_Dolap_No) VALUES (?,?,?,?,?,?)",
                       {no, *oda ? "A" : "", *oda ? "1" : "", oda, yatak, yatak});
            v_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                       "Ogr_Nufus_Cinsiyet) VALUES (?,?,?,'Demir','10-B',?)",
                       {no, no + 100, ad, cins});
        };
        ogr(1, "101", "1", "Ahmet", "E");
        ogr(2, "101", "2", "Mehmet", "E");
        ogr(3, "102", "1", "Ayşe", "K");
        ogr(4, "", "", "Fatma", "K");
        ogr(5, "", "", "Emre", "E");
    }
};

}  // namespace

TEST_F(OdaEkranlari, DefinitionScreenRenamesAFloorWithItsStudentsAndRefusesToDeleteARoomInUse)
{
    Frm_Yeni_Oda f;
    grid::Grid& bina = f.izgara(0);
    grid::Grid& kat = f.izgara(1);
    grid::Grid& oda = f.izgara(2);
    ASSERT_EQ(bina.maxRows(), 2);
    EXPECT_EQ(kat.maxRows(), 2);
    ASSERT_GE(oda.maxRows(), 3);
    EXPECT_EQ(oda.text(1, 1), "10");
    EXPECT_EQ(oda.text(2, 1), "101");
    EXPECT_EQ(oda.text(2, 3), "2");
    resim(f, "Frm_Yeni_Oda");

    // Rename floor 1 of A to 5, with OK to the question.
    p_.answerMessage(sys::vbOK);
    kat.setText(1, 1, "5");
    emit kat.changed(1, 1);
    EXPECT_EQ(alan("SELECT A_Ogr_Kat_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1"), "5");
    EXPECT_EQ(kat.text(1, 2), "5");

    // Deleting room 101 (students placed) is refused with the "Dikkat" box.
    oda.setActiveCell(2, 1);
    f.BinaKatOdaSil(2);
    EXPECT_EQ(p_.last().title, "Dikkat");
    EXPECT_EQ(p_.last().text, "101 nolu oda öğrenceiler tarafından kullanılıyor. Bu odayı silemezsiniz");
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No='101'").asInt(), 1);

    // A new room typed into a new row is stored under the floor shown.
    f.SatirEkle(2);
    const int r = oda.maxRows();
    oda.setText(r, 1, "103");
    emit oda.changed(1, r);
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='A' AND ODA_Kat_No='5' AND ODA_Oda_No='103'").asInt(), 1)
        << qPrintable(p_.last().text);
}

TEST_F(OdaEkranlari, DefinitionScreenWithoutTheWriteRightWritesNothing)
{
    core::oturum().YazmaYetkileri.remove("T2");
    Frm_Yeni_Oda f;
    f.SatirEkle(2);
    grid::Grid& oda = f.izgara(2);
    oda.setText(oda.maxRows(), 1, "104");
    emit oda.changed(1, oda.maxRows());
    EXPECT_EQ(p_.last().title, "Uyarı");
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No='104'").asInt(), 0);
    // Nothing unsaved looks saved: the row never stored shows nothing.
    EXPECT_EQ(oda.text(oda.maxRows(), 1), "");

    // A refused change of a stored room shows the stored room again, with
    // the locker count that followed the beds as the user typed.
    ASSERT_EQ(oda.text(2, 1), "101");
    oda.setActiveCell(2, 2);
    oda.setEditMode(true);
    oda.setEditText("8");
    emit oda.keyUpEvent(56, 0);
    EXPECT_EQ(oda.text(2, 4), "8");
    oda.setEditMode(false);   // the edit is committed and its save refused
    EXPECT_EQ(p_.last().title, "Uyarı");
    EXPECT_EQ(oda.text(2, 2), "4");
    EXPECT_EQ(oda.text(2, 4), "4");
    EXPECT_EQ(v_.scalar("SELECT ODA_Yatak_Sayisi FROM Oda WHERE ODA_Oda_No='101'").asInt(), 4);

    // A refused rename keeps the stored key.
    oda.setText(2, 1, "109");
    emit oda.changed(1, 2);
    EXPECT_EQ(oda.text(2, 1), "101");
}

TEST_F(OdaEkranlari, ShortDialogSavesARoomAndKeepsARoomInUse)
{
    core::oturum().AktifMenuKodu = "T2";
    frm_oda_tanimlama f;
    EXPECT_EQ(f.izgara().maxRows(), 5);
    resim(f, "frm_oda_tanimlama");
    f.bina()->setEditText("C");
    f.kat()->setEditText("1");
    f.oda()->setText("1");
    f.yatak()->setText("3");
    EXPECT_TRUE(f.Kayit());
    EXPECT_EQ(alan("SELECT ODA_Turu FROM Oda WHERE ODA_Bina_No='C'"), "D");
    EXPECT_EQ(f.izgara().maxRows(), 6);

    f.bina()->setEditText("A");
    f.kat()->setEditText("1");
    f.oda()->setText("101");
    p_.answerMessage(sys::vbYes);
    EXPECT_FALSE(f.Sil());
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No='101'").asInt(), 1);
}

TEST_F(OdaEkranlari, GenderScreenAppliesToAllRoomsOfTheFloorShown)
{
    Frm_OdaCinsiyetAtama f;
    ASSERT_EQ(f.odalar().maxRows(), 3);
    resim(f, "Frm_OdaCinsiyetAtama");
    f.TumOdalaraUygula(2);
    EXPECT_TRUE(f.kayitDugmesi()->isEnabled());
    EXPECT_TRUE(f.CinsiyetleriKaydet());
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='A' AND ODA_CINSIYET=2").asInt(), 3);
    EXPECT_EQ(v_.scalar("SELECT ODA_CINSIYET FROM Oda WHERE ODA_Bina_No='B'").asInt(), 0);
}

TEST_F(OdaEkranlari, RoomChangeMovesByDropAndSavesInOneStep)
{
    frmOdaDegistirme f;
    EXPECT_EQ(f.izgara(kOdasizlar).maxRows(), 2);
    for (int t = 0; t < 2; ++t) {
        f.binaListesi(t)->setCurrentIndex(f.binaListesi(t)->findText("A"));
        emit f.binaListesi(t)->activated(f.binaListesi(t)->currentIndex());
        f.katListesi(t)->setCurrentIndex(f.katListesi(t)->findText("1"));
        emit f.katListesi(t)->activated(f.katListesi(t)->currentIndex());
        f.odaListesi(t)->setCurrentIndex(f.odaListesi(t)->findText(t == 0 ? "101" : "102"));
        f.Goster(t);
    }
    EXPECT_EQ(f.izgara(kBirinciOda).maxRows(), 4);
    EXPECT_EQ(f.izgara(kIkinciOda).text(1, 2), "Ayşe");
    resim(f, "frmOdaDegistirme");
    // A boy into the girls' room is refused; a girl is taken.
    EXPECT_EQ(f.Birak(kBirinciOda, 1, kIkinciOda, 2), TasimaSonucu::KizOdasi);
    EXPECT_EQ(p_.last().text, "Kızlar için ayrılmış odaya erkek öğrenci atanamaz.");
    EXPECT_EQ(f.Birak(kOdasizlar, 1, kIkinciOda, 1), TasimaSonucu::Tasindi);  // Fatma onto bed 1, Ayşe to bed 2
    EXPECT_TRUE(f.kayitDugmesi()->isEnabled());
    EXPECT_FALSE(f.binaListesi(0)->isEnabled());
    EXPECT_TRUE(f.DegisiklikleriKaydet());
    EXPECT_EQ(alan("SELECT A_Ogr_Oda_No & '/' & A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=4"), "102/1");
    EXPECT_EQ(alan("SELECT A_Ogr_Oda_No & '/' & A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=3"), "102/2");
    EXPECT_FALSE(f.kayitDugmesi()->isEnabled());
}

TEST_F(OdaEkranlari, RoomChangeRefusesASaveThatGivesOneBedToTwoStudents)
{
    frmOdaDegistirme f;
    for (int t = 0; t < 2; ++t) {
        f.binaListesi(t)->setCurrentIndex(f.binaListesi(t)->findText("A"));
        emit f.binaListesi(t)->activated(f.binaListesi(t)->currentIndex());
        f.katListesi(t)->setCurrentIndex(f.katListesi(t)->findText("1"));
        emit f.katListesi(t)->activated(f.katListesi(t)->currentIndex());
        f.odaListesi(t)->setCurrentIndex(f.odaListesi(t)->findText("101"));
        f.Goster(t);
    }
    // Emre onto bed 2 of the right-hand copy of room 101: Mehmet moves to bed
    // 3 there, while the left-hand copy still has him on bed 2.
    ASSERT_EQ(f.izgara(kOdasizlar).text(2, 2), "Emre");
    EXPECT_EQ(f.Birak(kOdasizlar, 2, kIkinciOda, 2), TasimaSonucu::Tasindi);
    ASSERT_FALSE(f.binaListesi(0)->isEnabled());
    f.kayitDugmesi()->click();
    EXPECT_TRUE(p_.last().text.startsWith("2 ve 5 numaralı öğrenciler aynı yatağa")) << p_.last().text.toStdString();
    // The moves stay pending, and no list is open to drop them unasked.
    for (int t = 0; t < 2; ++t) {
        EXPECT_FALSE(f.binaListesi(t)->isEnabled());
        EXPECT_FALSE(f.katListesi(t)->isEnabled());
        EXPECT_FALSE(f.odaListesi(t)->isEnabled());
    }
    EXPECT_EQ(p_.last().title, "Dikkat");
    EXPECT_TRUE(f.kayitDugmesi()->isEnabled());
    EXPECT_EQ(alan("SELECT A_Ogr_Oda_No & '/' & A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=2"), "101/2");
    EXPECT_EQ(alan("SELECT A_Ogr_Oda_No & '/' & A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=5"), "/");
}

TEST_F(OdaEkranlari, RoomListAndCapacityScreens)
{
    Lst_odalistesi l;
    EXPECT_EQ(l.secim(0)->count(), 2);
    l.OgrencileriGoster();
    EXPECT_EQ(l.izgara().maxRows(), 5);
    l.fotografli()->setChecked(true);
    l.buyukFotografli()->setChecked(true);
    EXPECT_FALSE(l.fotografli()->isChecked());
    auto r = l.RaporHazirla();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name(), "Act_Oda_Foto_Lst2");
    l.NumaraIleGoster("99");
    EXPECT_EQ(p_.last().text, "Bu Numarada Öğrenci Yok !");
    EXPECT_EQ(l.izgara().maxRows(), 0);
    l.NumaraIleGoster("3");
    EXPECT_EQ(l.izgara().maxRows(), 1);
    resim(l, "Lst_odalistesi");

    Frm_Bina_Oda_Kapasite k;
    EXPECT_EQ(k.izgara().maxRows(), 5);
    EXPECT_EQ(k.izgara().text(1, 3), "10");
    EXPECT_EQ(k.izgara().text(2, 5), "2");
    resim(k, "Frm_Bina_Oda_Kapasite");
}

TEST_F(OdaEkranlari, NewBuildingGetsItsPlaceholderRoomAndADuplicateKeyIsRefused)
{
    Frm_Yeni_Oda f;
    grid::Grid& bina = f.izgara(0);
    f.SatirEkle(0);
    EXPECT_EQ(f.izgara(1).maxRows(), 0);
    EXPECT_EQ(f.izgara(2).maxRows(), 0);
    const int r = bina.maxRows();
    ASSERT_TRUE(bina.editMode());
    bina.setEditText("a");  // "A" is listed: letter case does not make another building
    EXPECT_FALSE(bina.commitEdit());
    EXPECT_EQ(p_.last().text, " Girmiş olduğunuz bilgi zaten kayıtlı farklı bir bilgi giriniz.");
    EXPECT_EQ(bina.text(r, 1), "");
    // The refused key waits in its open cell, to be corrected.
    EXPECT_TRUE(bina.editMode());
    EXPECT_EQ(bina.editText(), "a");
    EXPECT_EQ(bina.activeRow(), r);
    bina.setEditText("C");
    EXPECT_TRUE(bina.commitEdit());
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='C' AND ODA_Kat_No='1' AND ODA_Oda_No='1'").asInt(), 1);
    EXPECT_EQ(f.izgara(1).text(1, 1), "1");
    EXPECT_EQ(f.izgara(2).text(1, 1), "1");

    // Deleting the new building asks about the building, and Yes removes it.
    bina.setActiveCell(r, 1);
    p_.answerMessage(sys::vbYes);
    f.BinaKatOdaSil(0);
    EXPECT_EQ(p_.last().text, "C nolu binayı silmek istediğinize emin misiniz?");
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='C'").asInt(), 0);
    EXPECT_EQ(bina.maxRows(), 2);
}

// Escape steps back from the rooms to the floors and the buildings, and
// from the buildings it closes the screen.
TEST_F(OdaEkranlari, DefinitionScreenStepsBackAndClosesOnEscape)
{
    Frm_Yeni_Oda f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    grid::GridView* gorunum[3] = {};
    for (grid::GridView* v : f.findChildren<grid::GridView*>())
        for (int g = 0; g < 3; ++g)
            if (v->grid() == &f.izgara(g)) gorunum[g] = v;
    ASSERT_TRUE(gorunum[0] && gorunum[1] && gorunum[2]);
    gorunum[2]->setFocus();
    for (int g : {1, 0}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(gorunum[g]->hasFocus() || gorunum[g]->isAncestorOf(QApplication::focusWidget())) << g;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(OdaEkranlari, GenderChangeAsksBeforeAnotherBuildingAndSavesUnderTheOldFloor)
{
    Frm_OdaCinsiyetAtama f;
    f.odalar().setComboIndex(1, 3, 1);
    emit f.odalar().changed(3, 1);
    EXPECT_TRUE(f.kayitDugmesi()->isEnabled());
    p_.answerMessage(sys::vbYes);
    f.BinaSec(2);
    EXPECT_EQ(p_.last().text, "Yaptığınız değişiklikler kayıt edilsin mi?");
    EXPECT_EQ(v_.scalar("SELECT ODA_CINSIYET FROM Oda WHERE ODA_Bina_No='A' AND ODA_Oda_No='10'").asInt(), 1);
    EXPECT_EQ(v_.scalar("SELECT ODA_CINSIYET FROM Oda WHERE ODA_Bina_No='B'").asInt(), 0);
    EXPECT_FALSE(f.kayitDugmesi()->isEnabled());
    EXPECT_EQ(f.odalar().maxRows(), 1);
}

// The list screens prepare the approval blocks under their own menu node: the
// choice reaches the print either way, the INI file only with that node's
// write right.
TEST_F(OdaEkranlari, ApprovalChoiceIsStoredUnderTheListScreensNode)
{
    const QString ini = kok_.file("KONAKLIKONAY.INI");
    auto& o = core::oturum();
    o.YazmaYetkileri.insert("L1", "0");
    {
        Lst_odalistesi l(nullptr, "L1");
    }
    EXPECT_FALSE(QFileInfo::exists(ini));
    EXPECT_TRUE(o.OnaySecili[1] && o.OnaySecili[2] && o.OnaySecili[3]);
    EXPECT_EQ(o.OnayBloklari[1][0].trimmed(), "OKUL MÜDÜRÜ");
    {
        Frm_Bina_Oda_Kapasite k(nullptr, "L2");
    }
    EXPECT_TRUE(QFileInfo::exists(ini));
}

using roomtest::CikisDugmesi;

// Every room screen with a save button, every way of closing: the pending
// edit is offered with the screen's own question; Cancel stays, No closes
// without storing, Yes stores and closes.
TEST_F(OdaEkranlari, ClosingWithPendingEditsAsksFirst)
{
    core::oturum().AktifMenuKodu = "T2";
    const roomtest::KapanisDurumu ekranlar[] = {
        {"kisa tanim", [] { return std::make_unique<frm_oda_tanimlama>(); },
         [](forms::Dialog& d) {
             auto& f = static_cast<frm_oda_tanimlama&>(d);
             f.bina()->setEditText("C");
             f.kat()->setEditText("1");
             f.oda()->setText("1");
         },
         "SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='C'", "Bilgilerinizi KAYDETMEK istiyor musunuz?",
         "Bina / Oda Tanımlama"},
        {"oda degistirme", [] { return std::make_unique<frmOdaDegistirme>(); },
         [](forms::Dialog& d) {
             auto& f = static_cast<frmOdaDegistirme&>(d);
             f.binaListesi(0)->setCurrentIndex(f.binaListesi(0)->findText("A"));
             emit f.binaListesi(0)->activated(f.binaListesi(0)->currentIndex());
             f.katListesi(0)->setCurrentIndex(f.katListesi(0)->findText("1"));
             emit f.katListesi(0)->activated(f.katListesi(0)->currentIndex());
             f.odaListesi(0)->setCurrentIndex(f.odaListesi(0)->findText("101"));
             f.Goster(0);
             ASSERT_EQ(f.Birak(kOdasizlar, 2, kBirinciOda, 3), TasimaSonucu::Tasindi);
         },
         "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=5 AND A_Ogr_Oda_No='101'",
         "Yaptığınız değişiklikler kayıt edilsin mi?", "Dikkat"},
        {"cinsiyet", [] { return std::make_unique<Frm_OdaCinsiyetAtama>(); },
         [](forms::Dialog& d) { static_cast<Frm_OdaCinsiyetAtama&>(d).TumOdalaraUygula(2); },
         "SELECT COUNT(*) = 3 FROM Oda WHERE ODA_Bina_No='A' AND ODA_CINSIYET=2",
         "Yaptığınız değişiklikler kayıt edilsin mi?", "Dikkat"},
    };
    for (const auto& e : ekranlar) KapanislariDene(e);
}

TEST_F(OdaEkranlari, GenderChangeRefusedBeforeAnotherBuildingStaysOnTheFloorWithItsEdits)
{
    core::oturum().YazmaYetkileri.remove("T7");
    Frm_OdaCinsiyetAtama f;
    f.TumOdalaraUygula(2);
    p_.answerMessage(sys::vbYes);
    f.binalar().setActiveCell(2, 1);   // building B
    EXPECT_EQ(p_.last().title, "Uyarı");
    EXPECT_EQ(f.binalar().activeRow(), 1);
    ASSERT_EQ(f.odalar().maxRows(), 3);
    EXPECT_EQ(f.odalar().comboIndex(1, 3), 2);
    EXPECT_TRUE(f.kayitDugmesi()->isEnabled());
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_CINSIYET=2").asInt(), 1);
}

// Keys typed into the definition screen's grids go where the user means
// them: Enter leaves a building for the next one (its floors shown) and,
// past the last, leaves the grid, so the next number is not typed over the
// building's name; Right at the end of a new room's number goes on to its
// beds instead of adding to the number.
TEST_F(OdaEkranlari, DefinitionScreenGridsTakeKeysInOrder)
{
    Frm_Yeni_Oda f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    grid::GridView* gorunum[3]{};
    for (grid::GridView* v : f.findChildren<grid::GridView*>())
        for (int i = 0; i < 3; ++i)
            if (v->grid() == &f.izgara(i)) gorunum[i] = v;
    ASSERT_TRUE(gorunum[0] && gorunum[2]);
    auto tus = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    auto yaz = [](const char* s) { QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(s)); };

    grid::Grid& bina = f.izgara(0);
    gorunum[0]->setFocus();
    bina.setActiveCell(1, 1);
    QApplication::processEvents();
    tus(Qt::Key_Return);
    EXPECT_EQ(bina.activeRow(), 2);
    EXPECT_EQ(f.izgara(1).maxRows(), 1);  // the floors of B
    tus(Qt::Key_Return);
    QWidget* odak = QApplication::focusWidget();
    EXPECT_TRUE(odak != gorunum[0] && !gorunum[0]->isAncestorOf(odak));
    EXPECT_EQ(bina.text(1, 1), "A");
    EXPECT_EQ(bina.text(2, 1), "B");

    // A new room row of floor 1 of B.
    f.SatirEkle(2);
    grid::Grid& oda = f.izgara(2);
    const int r = oda.maxRows();
    yaz("102");
    tus(Qt::Key_Right);
    yaz("4");
    tus(Qt::Key_Return);
    EXPECT_EQ(oda.text(r, 1), "102");
    EXPECT_EQ(oda.text(r, 2), "4");
    EXPECT_EQ(oda.activeCol(), 4);  // the locked count of beds in use passed over
    EXPECT_EQ(v_.scalar("SELECT ODA_Yatak_Sayisi FROM Oda WHERE ODA_Bina_No='B' AND ODA_Oda_No='102'").asInt(), 4);
}

// A new floor is stored as its room "1"; the room number the clerk types
// next, after the Enter that stored the floor, becomes that room's number,
// with no question (nobody is placed there) and in no other column.
TEST_F(OdaEkranlari, AfterANewFloorTheNumberTypedNextIsItsFirstRoom)
{
    Frm_Yeni_Oda f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    grid::GridView* gorunum[3]{};
    for (grid::GridView* v : f.findChildren<grid::GridView*>())
        for (int i = 0; i < 3; ++i)
            if (v->grid() == &f.izgara(i)) gorunum[i] = v;
    ASSERT_TRUE(gorunum[1] && gorunum[2]);
    auto tus = [](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QCoreApplication::processEvents();
    };
    auto yaz = [](const char* s) { QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(s)); };

    // Building A shown; its room grid entered once, so that it remembers a
    // column other than the number.
    gorunum[2]->setFocus();
    f.izgara(2).setActiveCell(1, 4);
    gorunum[1]->setFocus();
    QCoreApplication::processEvents();
    tus(Qt::Key_F2);
    yaz("3");
    tus(Qt::Key_Return);
    QCoreApplication::processEvents();
    grid::Grid& oda = f.izgara(2);
    ASSERT_EQ(oda.maxRows(), 1);
    EXPECT_EQ(oda.text(1, 1), "1");
    EXPECT_TRUE(QApplication::focusWidget() == gorunum[2] || gorunum[2]->isAncestorOf(QApplication::focusWidget()));
    yaz("301");
    tus(Qt::Key_Return);
    EXPECT_EQ(p_.count(), 0) << (p_.count() ? qPrintable(p_.last().text) : "");
    EXPECT_EQ(oda.text(1, 1), "301");
    EXPECT_EQ(oda.text(1, 4), "0");
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='A' AND ODA_Kat_No='3'").asInt(), 1);
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='A' AND ODA_Kat_No='3' AND ODA_Oda_No='301'").asInt(), 1);

    // A room with students placed still asks before its number changes
    // everywhere.
    f.izgara(1).click(1, 1);
    int satir = 0;
    for (int r = 1; r <= oda.maxRows(); ++r)
        if (oda.text(r, 1) == "101")
            satir = r;
    ASSERT_GT(satir, 0);
    p_.answerMessage(sys::vbCancel);
    oda.setText(satir, 1, "111");
    emit oda.changed(1, satir);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(oda.text(satir, 1), "101");
}

// The rooms by keys: Enter at the end of the last room goes on in a new
// room row, not to the building buttons; the room kind taken from its list
// with Enter moves on, so the description typed next lands in its own cell
// and is stored; Escape takes back a new row nothing was typed into, in the
// rooms and in the buildings (where the floors of the building chosen come
// back), and the screen stays open.
TEST_F(OdaEkranlari, EnterAtTheEndOfTheRoomsAddsARoomAndEscapeTakesBackANewRowNotStored)
{
    Frm_Yeni_Oda f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    grid::GridView* gorunum[3]{};
    for (grid::GridView* v : f.findChildren<grid::GridView*>())
        for (int i = 0; i < 3; ++i)
            if (v->grid() == &f.izgara(i)) gorunum[i] = v;
    ASSERT_TRUE(gorunum[0] && gorunum[2]);
    auto tus = [](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QCoreApplication::processEvents();
    };
    auto yaz = [](const char* s) { QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(s)); };
    auto icinde = [](grid::GridView* v) {
        QWidget* o = QApplication::focusWidget();
        return o == v || v->isAncestorOf(o);
    };

    grid::Grid& oda = f.izgara(2);
    const int n = oda.maxRows();
    ASSERT_GE(n, 1);
    gorunum[2]->setFocus();
    oda.setActiveCell(n, 8);
    QCoreApplication::processEvents();
    tus(Qt::Key_Return);
    ASSERT_EQ(oda.maxRows(), n + 1);
    EXPECT_TRUE(icinde(gorunum[2]));
    EXPECT_EQ(oda.activeRow(), n + 1);
    tus(Qt::Key_Escape);
    EXPECT_EQ(oda.maxRows(), n);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(icinde(gorunum[2]));

    // A room typed in by Enter, its kind chosen in its list: the list does
    // not open by itself as the caret arrives, F4 opens it.
    oda.setActiveCell(n, 8);
    tus(Qt::Key_Return);
    yaz("103");
    tus(Qt::Key_Return);
    yaz("2");
    tus(Qt::Key_Return);
    yaz("2");
    tus(Qt::Key_Return);
    yaz("20");
    tus(Qt::Key_Return);
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(oda.activeCol(), 7);
    tus(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000));
    tus(Qt::Key_Down);
    tus(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(oda.activeCol(), 8);
    yaz("kose");
    tus(Qt::Key_Return);
    EXPECT_EQ(oda.text(n + 1, 7), QStringLiteral("ETÜT SALONU"));
    EXPECT_EQ(oda.text(n + 1, 8), QStringLiteral("kose"));
    EXPECT_EQ(oda.maxRows(), n + 2);
    resim(f, "Frm_Yeni_Oda_yeni_satir");
    EXPECT_EQ(v_.scalar("SELECT ODA_Aciklama || ODA_Turu FROM Oda WHERE ODA_Oda_No='103'").asString(), "koseE");
    tus(Qt::Key_Escape);
    EXPECT_EQ(oda.maxRows(), n + 1);

    // A room number typed into a new row and taken back by Escape is never
    // stored: the row goes, and the screen stays.
    oda.setActiveCell(n + 1, 8);
    tus(Qt::Key_Return);
    ASSERT_EQ(oda.maxRows(), n + 2);
    yaz("104");
    tus(Qt::Key_Escape);
    EXPECT_EQ(oda.maxRows(), n + 1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No='104'").asInt(), 0);
    // A new building taken back: the floors of the building chosen again.
    grid::Grid& bina = f.izgara(0);
    const int binalar = bina.maxRows();
    gorunum[0]->setFocus();
    bina.click(1, binalar);  // the last building chosen: its floors shown
    QCoreApplication::processEvents();
    const int katlar = f.izgara(1).maxRows();
    ASSERT_GE(katlar, 1);
    tus(Qt::Key_F2);
    ASSERT_EQ(bina.maxRows(), binalar + 1);
    EXPECT_EQ(f.izgara(1).maxRows(), 0);
    tus(Qt::Key_Escape);
    EXPECT_EQ(bina.maxRows(), binalar);
    EXPECT_EQ(f.izgara(1).maxRows(), katlar);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(p_.count(), 0) << (p_.count() ? p_.last().text.toStdString() : "");
}

namespace {

// The rooms' grid of the definition screen, on screen.
grid::GridView* odaGorunumu(Frm_Yeni_Oda& f)
{
    for (grid::GridView* v : f.findChildren<grid::GridView*>())
        if (v->grid() == &f.izgara(2)) return v;
    return nullptr;
}

}  // namespace

// A room's kind typed into its list cell as a clerk types it, one letter at
// a time (the desktop's key interval set to 1 ms here, every key comes after
// it, as at 1.5 s a key) or with a wrong letter taken back, is the kind the
// file holds once the cell is left; nothing is written while the letters
// come.
TEST_F(OdaEkranlari, ARoomKindTypedAtAClerksPaceIsTheKindStored)
{
    QStyleHints* ipucu = QGuiApplication::styleHints();
    const int aralik = ipucu->keyboardInputInterval();
    ipucu->setKeyboardInputInterval(1);
    Frm_Yeni_Oda f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    grid::GridView* gorunum = odaGorunumu(f);
    ASSERT_NE(gorunum, nullptr);
    grid::Grid& oda = f.izgara(2);
    int satir = 0;
    for (int r = 1; r <= oda.maxRows(); ++r)
        if (oda.text(r, 1) == u"101") satir = r;
    ASSERT_GT(satir, 0);
    const auto tur = [&] {
        return v_.scalar("SELECT ODA_Turu FROM Oda WHERE ODA_Bina_No='A' AND ODA_Kat_No='1' AND ODA_Oda_No='101'")
            .asString();
    };
    struct Durum {
        const char16_t* tuslar;  // \b: Backspace
        const char* kod;
    };
    const Durum tablo[] = {{u"DİĞER", "D"}, {u"ETÜT", "E"}, {u"dx\bi", "D"}, {u"Y", "Y"}};
    for (const Durum& d : tablo) {
        const QString tuslar = QString::fromUtf16(d.tuslar);
        gorunum->setFocus();
        oda.setActiveCell(satir, 7);
        QCoreApplication::processEvents();
        const QString once = tur();
        for (const QChar ch : tuslar) {
            if (ch == u'\b')
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            else
                testsupport::harfHarfBas(QApplication::focusWidget(), QString(ch));
            QTest::qWait(3);  // longer than the key interval
            EXPECT_EQ(tur(), once) << tuslar.toStdString() << ": written before the cell was left";
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(tur(), QString::fromLatin1(d.kod)) << tuslar.toStdString();
    }
    ipucu->setKeyboardInputInterval(aralik);
    EXPECT_EQ(p_.count(), 0) << (p_.count() ? p_.last().text.toStdString() : "");
}

// The kind ("Türü") list of a room opens by a key: Alt+Down and F4.
TEST_F(OdaEkranlari, TheRoomKindListOpensByAltDownAndF4)
{
    Frm_Yeni_Oda f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    grid::GridView* gorunum = odaGorunumu(f);
    ASSERT_TRUE(gorunum);
    grid::Grid& oda = f.izgara(2);
    ASSERT_GE(oda.maxRows(), 1);
    for (const auto& [tusu, alt] : {std::pair{Qt::Key_Down, true}, std::pair{Qt::Key_F4, false}}) {
        gorunum->setFocus();
        oda.setActiveCell(1, 7);
        QTest::qWait(20);
        QWidget* odak = QApplication::focusWidget() ? QApplication::focusWidget() : gorunum;
        QTest::keyClick(odak, tusu, alt ? Qt::AltModifier : Qt::NoModifier);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000)) << alt;
        if (QWidget* liste = QApplication::activePopupWidget()) {
            QTest::keyClick(liste, Qt::Key_Escape);
            QTest::qWait(20);
        }
    }
    EXPECT_EQ(p_.count(), 0);
}

// Another copy holds the year file's write lock past the wait while the
// clerk stores a room's note: one plain sentence names the file, and the
// note stays in its cell, open and so plainly not stored; once the file is
// free the same Enter stores it.
TEST_F(OdaEkranlari, ARoomRowRefusedForABusyFileKeepsWhatWasTyped)
{
    Frm_Yeni_Oda f;
    grid::Grid& oda = f.izgara(2);
    ASSERT_EQ(oda.text(2, 1), "101");
    const QString yol = v_.path();
    int boru[2];
    ASSERT_EQ(::pipe(boru), 0);
    const pid_t tutan = ::fork();
    ASSERT_GE(tutan, 0);
    if (tutan == 0) {
        // A connection of its own, as another program has.
        sqlite3* h = nullptr;
        int kod = sqlite3_open_v2(yol.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
        if (kod == SQLITE_OK)
            kod = sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        const char c = kod == SQLITE_OK ? 1 : 0;
        if (::write(boru[1], &c, 1) != 1)
            ::_exit(3);
        ::usleep(8 * 1000 * 1000);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(h);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(boru[0], &c, 1), 1);
    ASSERT_EQ(c, 1);

    oda.setActiveCell(2, 8);
    oda.setEditMode(true);
    oda.setEditText("pencere kırık");
    oda.setEditMode(false);   // the edit is committed and its write refused
    EXPECT_EQ(p_.last().text, core::MesgulMesaji(QFileInfo(yol).fileName())) << qPrintable(p_.last().text);
    EXPECT_NE(p_.last().title, "Genel HATA");
    EXPECT_EQ(oda.text(2, 8), "");   // the cell shows what is stored...
    EXPECT_EQ(oda.editText(), "pencere kırık");   // ...and the typing waits in it, open
    EXPECT_TRUE(oda.editMode());
    EXPECT_EQ(oda.activeRow(), 2);
    EXPECT_EQ(oda.activeCol(), 8);
    EXPECT_TRUE(f.hasUnsavedChanges());   // closing now asks

    int durum = 0;
    ::waitpid(tutan, &durum, 0);
    ::close(boru[0]);
    ::close(boru[1]);
    oda.setEditMode(false);
    EXPECT_EQ(alan("SELECT ODA_Aciklama FROM Oda WHERE ODA_Oda_No='101'"), "pencere kırık");
}

namespace {

// Another copy of the program: a process of its own opens the file anew
// and stores `sql` in it.
bool BaskaKopyadanYaz(const QString& yol, const char* sql)
{
    return testsupport::BaskaKopya([&] {
        db::Database b = db::Database::open(yol);
        b.execute(QString::fromUtf8(sql), {}, db::FailOnError);
        b.close();
        return true;
    });
}

}  // namespace

// Another copy deletes the room the grid shows, then the clerk stores a note
// in it: the room is not added back; the clerk is told, the row shows that
// nothing is stored, and the note waits in its open cell. A rename of the
// gone room stores nothing either.
TEST_F(OdaEkranlari, ARoomAnotherCopyDeletedIsNotAddedBackByItsRow)
{
    Frm_Yeni_Oda f;
    grid::Grid& oda = f.izgara(2);
    ASSERT_EQ(oda.text(2, 1), "101");
    ASSERT_EQ(oda.text(3, 1), "102");
    ASSERT_TRUE(BaskaKopyadanYaz(v_.path(), "DELETE FROM Oda WHERE ODA_Oda_No IN ('101', '102')"));

    const QStringList satir = {oda.text(2, 1), oda.text(2, 2), oda.text(2, 4), oda.text(2, 7)};
    oda.setActiveCell(2, 8);
    oda.setEditMode(true);
    oda.setEditText("pencere kırık");
    oda.setEditMode(false);
    EXPECT_EQ(p_.last().text, core::GitmisKayitMesaji("101 nolu oda")) << qPrintable(p_.last().text);
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No='101'").asInt(), 0);
    // The row keeps what the clerk saw, the note waits in its open cell.
    EXPECT_EQ((QStringList{oda.text(2, 1), oda.text(2, 2), oda.text(2, 4), oda.text(2, 7)}), satir);
    EXPECT_EQ(oda.text(2, 8), "");
    EXPECT_TRUE(oda.editMode());
    EXPECT_EQ(oda.editText(), "pencere kırık");
    EXPECT_TRUE(f.hasUnsavedChanges());
    // Enter on it is refused again; the room is never added back.
    const int once = p_.count();
    EXPECT_FALSE(oda.commitEdit());
    EXPECT_EQ(p_.count(), once + 1);
    EXPECT_EQ(p_.last().text, core::GitmisKayitMesaji("101 nolu oda"));
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No='101'").asInt(), 0);
    EXPECT_EQ(oda.editText(), "pencere kırık");
    // Choosing building B, a floor or a new row drops nothing while the note waits.
    ASSERT_EQ(f.izgara(0).text(2, 1), "B");
    f.izgara(0).click(1, 2);
    f.SatirEkle(0);
    f.SatirEkle(1);
    EXPECT_EQ(oda.maxRows(), 3);
    EXPECT_EQ(oda.text(2, 1), "101");
    EXPECT_EQ(oda.editText(), "pencere kırık");
    EXPECT_EQ(f.izgara(0).maxRows(), 2);
    oda.cancelEdit();   // Escape: nothing waits any more
    EXPECT_FALSE(f.hasUnsavedChanges());

    const int sonra = p_.count();
    p_.answerMessage(sys::vbOK);    // its placed student goes along to the new number
    oda.setActiveCell(3, 1);
    oda.setEditMode(true);
    oda.setEditText("103");
    oda.setEditMode(false);
    ASSERT_GT(p_.count(), sonra);
    EXPECT_EQ(p_.last().text, core::GitmisKayitMesaji("102 nolu oda")) << qPrintable(p_.last().text);
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No IN ('102', '103')").asInt(), 0);
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Oda_No='103'").asInt(), 0);
    EXPECT_EQ(oda.text(3, 1), "102");   // the number stored last, the new one waiting
    EXPECT_EQ(oda.editText(), "103");
    oda.cancelEdit();
    f.izgara(0).click(1, 2);
    EXPECT_EQ(oda.text(1, 1), "1");   // nothing waits: building B's rooms
}

// The clerk gives room 10 to girls while another copy gives room 102 to
// boys: each copy's room keeps its code, and nothing is asked.
TEST_F(OdaEkranlari, GenderSaveWritesOnlyTheRoomsTheClerkChanged)
{
    Frm_OdaCinsiyetAtama f;
    ASSERT_EQ(f.odalar().maxRows(), 3);
    ASSERT_EQ(f.odalar().text(1, 1), "10");
    ASSERT_TRUE(BaskaKopyadanYaz(v_.path(), "UPDATE Oda SET ODA_CINSIYET=1 WHERE ODA_Oda_No='102'"));
    f.odalar().setComboIndex(1, 3, 2);
    const int once = p_.count();
    EXPECT_TRUE(f.CinsiyetleriKaydet());
    EXPECT_EQ(p_.count(), once);
    EXPECT_EQ(v_.scalar("SELECT ODA_CINSIYET FROM Oda WHERE ODA_Oda_No='10'").asInt(), 2);
    EXPECT_EQ(v_.scalar("SELECT ODA_CINSIYET FROM Oda WHERE ODA_Oda_No='101'").asInt(), 1);
    EXPECT_EQ(v_.scalar("SELECT ODA_CINSIYET FROM Oda WHERE ODA_Oda_No='102'").asInt(), 1);
    EXPECT_EQ(f.odalar().comboIndex(3, 3), 1);   // the grid shows what is stored now
}

// The set-up screen by keys: after a new building and Enter, one caret is
// drawn, in the grid that takes the keys; a caret moved to another floor,
// by Tab as by the arrows, shows that floor's rooms, so the note typed next
// lands in a room of the floor the clerk sees chosen.
TEST_F(OdaEkranlari, OneCaretInTheGridThatTakesTheKeysAndTheRoomsOfItsFloor)
{
    Frm_Yeni_Oda f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    grid::GridView* gorunum[3]{};
    for (grid::GridView* v : f.findChildren<grid::GridView*>())
        for (int i = 0; i < 3; ++i)
            if (v->grid() == &f.izgara(i)) gorunum[i] = v;
    ASSERT_TRUE(gorunum[0] && gorunum[1] && gorunum[2]);
    auto tus = [](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QCoreApplication::processEvents();
    };
    auto yaz = [](const char* s) { QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(s)); };
    // The grids drawing a caret as the focused one, and the grid the keys reach.
    const auto carets = [&] {
        QStringList l;
        for (int i = 0; i < 3; ++i)
            if (f.izgara(i).hasFocus()) l << QString::number(i);
        return l.join(u',');
    };
    const auto tutan = [&] {
        QWidget* w = QApplication::focusWidget();
        for (int i = 0; i < 3; ++i)
            if (w == gorunum[i] || gorunum[i]->isAncestorOf(w)) return QString::number(i);
        return QStringLiteral("-");
    };

    // A new building "C", Enter: stored with its floor "1" and room "1".
    gorunum[0]->setFocus();
    QCoreApplication::processEvents();
    tus(Qt::Key_F2);
    yaz("C");
    tus(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='C' AND ODA_Kat_No='1' AND ODA_Oda_No='1'").asInt(), 1);
    EXPECT_EQ(carets(), tutan());

    // Building A: its floors 1 and 2; the caret on floor 1, then Tab.
    f.izgara(0).click(1, 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.izgara(1).maxRows(), 2);
    gorunum[1]->setFocus();
    f.izgara(1).setActiveCell(1, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.izgara(2).text(1, 1), "10");     // floor 1's rooms, in their order
    tus(Qt::Key_Tab);
    EXPECT_EQ(f.izgara(1).activeRow(), 2);
    EXPECT_EQ(carets(), tutan());
    ASSERT_EQ(f.izgara(2).maxRows(), 1);
    EXPECT_EQ(f.izgara(2).text(1, 1), "E1");    // floor 2's room
    // The note typed into the rooms goes to that floor's room.
    gorunum[2]->setFocus();
    f.izgara(2).setActiveCell(1, 8);
    QCoreApplication::processEvents();
    yaz("Salon");
    tus(Qt::Key_Return);
    EXPECT_EQ(v_.scalar("SELECT ODA_Aciklama FROM Oda WHERE ODA_Bina_No='A' AND ODA_Kat_No='2' AND ODA_Oda_No='E1'")
                  .asString()
                  .trimmed(),
              "Salon");
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Aciklama='Salon'").asInt(), 1);
}

// Every room screen with more than one grid: after it opens, and as the
// clerk moves between its grids by click, Enter and Tab, exactly the grid
// that takes the keys draws a caret (read from what the grids draw).
TEST_F(OdaEkranlari, EveryScreenWithSeveralGridsDrawsOneCaretWhereTheKeysGo)
{
    struct Ekran {
        const char* ad;
        std::function<std::unique_ptr<QDialog>()> ac;
    };
    const Ekran ekranlar[] = {
        {"Bina / Kat / Oda Tanımlama", [] { return std::make_unique<Frm_Yeni_Oda>(); }},
        {"Odada Kalacak Öğrenci Cinsiyeti Belirleme", [] { return std::make_unique<Frm_OdaCinsiyetAtama>(); }},
        {"Oda yerleri", [] { return std::make_unique<frm_Odayerleri>(); }},
        {"Etüt yerleri", [] { return std::make_unique<Frm_etudyerleri>(); }},
    };
    for (const Ekran& e : ekranlar) {
        SCOPED_TRACE(e.ad);
        std::unique_ptr<QDialog> f = e.ac();
        f->show();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        ASSERT_GE(testsupport::gorunenIzgaralar(f.get()).size(), 2u);
        EXPECT_EQ(testsupport::imlecYuruyusu(f.get()).join(u'\n').toStdString(), "");
        f->close();
    }
}

// The set-up screen by keys: a building "A" typed and Enter; the number
// typed next lands in the grid that draws the caret (a floor only when the
// caret is in the floors). A floor caret moved to floor 2 by Tab shows
// floor 2's rooms, and a note typed on a room row goes to that room.
TEST_F(OdaEkranlari, TheNumberTypedAfterANewBuildingGoesWhereTheCaretIsDrawn)
{
    v_.execute("DELETE FROM Oda WHERE ODA_Bina_No = 'A'");
    v_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Bina_No = '', A_Ogr_Kat_No = '', A_Ogr_Oda_No = ''");
    Frm_Yeni_Oda f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    grid::GridView* gorunum[3]{};
    for (grid::GridView* v : f.findChildren<grid::GridView*>())
        for (int i = 0; i < 3; ++i)
            if (v->grid() == &f.izgara(i)) gorunum[i] = v;
    ASSERT_TRUE(gorunum[0] && gorunum[1] && gorunum[2]);
    const auto sayi = [&](const char* sql) { return v_.scalar(sql).asInt(); };

    // A new building row, "A" and Enter: stored with its floor "1".
    gorunum[0]->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    testsupport::klavyeyleBas(QStringLiteral("A\n"));
    QCoreApplication::processEvents();
    ASSERT_EQ(sayi("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='A'"), 1);
    EXPECT_EQ(testsupport::imlecHatasi(&f, QStringLiteral("after the building")).toStdString(), "");
    const auto cizen = testsupport::imlecCizenIzgaralar(&f);
    ASSERT_LE(cizen.size(), 1u);
    const int imlecli = cizen.empty() ? -1 : int(std::find(gorunum, gorunum + 3, cizen.front()) - gorunum);
    testsupport::klavyeyleBas(QStringLiteral("101\n"));
    QCoreApplication::processEvents();
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='101'"), imlecli == 0 ? 1 : 0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='A' AND ODA_Kat_No='101'"), imlecli == 1 ? 1 : 0)
        << "the caret was drawn in grid " << imlecli;
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda WHERE ODA_Bina_No='A' AND ODA_Oda_No='101'"), imlecli == 2 ? 1 : 0);
    EXPECT_EQ(testsupport::imlecHatasi(&f, QStringLiteral("after 101")).toStdString(), "");
    f.close();

    // Building A with floors 1 and 2, two rooms on each.
    v_.execute("DELETE FROM Oda WHERE ODA_Bina_No = 'A'");
    for (const char* k : {"1", "2"})
        for (const char* o : {"E1", "E2"})
            v_.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, "
                       "ODA_DolapSayisi, ODA_M2, ODA_Aciklama, ODA_CINSIYET) VALUES ('A',?,?,'E',30,0,20,'',0)",
                       {QString::fromLatin1(k), QString::fromLatin1(k) + QString::fromLatin1(o)});
    Frm_Yeni_Oda g;
    g.show();
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    for (grid::GridView* v : g.findChildren<grid::GridView*>())
        for (int i = 0; i < 3; ++i)
            if (v->grid() == &g.izgara(i)) gorunum[i] = v;
    int a = 0;
    for (int r = 1; r <= g.izgara(0).maxRows(); ++r)
        if (g.izgara(0).text(r, 1) == "A") a = r;
    ASSERT_GT(a, 0);
    QTest::mouseClick(gorunum[0]->viewport(), Qt::LeftButton, {}, gorunum[0]->cellRect(a, 1).center());
    QCoreApplication::processEvents();
    ASSERT_GE(g.izgara(1).maxRows(), 2);
    QTest::mouseClick(gorunum[1]->viewport(), Qt::LeftButton, {}, gorunum[1]->cellRect(1, 1).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(testsupport::imlecHatasi(&g, QStringLiteral("floor 1 clicked")).toStdString(), "");
    int kat2 = 0;
    for (int r = 1; r <= g.izgara(1).maxRows(); ++r)
        if (g.izgara(1).text(r, 1) == "2") kat2 = r;
    ASSERT_EQ(kat2, 2);
    testsupport::klavyeyleBas(QStringLiteral("\t"));
    EXPECT_EQ(g.izgara(1).activeRow(), 2);
    EXPECT_EQ(testsupport::imlecHatasi(&g, QStringLiteral("Tab to floor 2")).toStdString(), "");
    grid::Grid& oda = g.izgara(2);
    ASSERT_EQ(oda.maxRows(), 2);
    EXPECT_EQ(oda.text(1, 1), "2E1");
    EXPECT_EQ(oda.text(2, 1), "2E2");
    // The note typed on the second room's row.
    QTest::mouseClick(gorunum[2]->viewport(), Qt::LeftButton, {}, gorunum[2]->cellRect(2, 8).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(testsupport::imlecHatasi(&g, QStringLiteral("room row clicked")).toStdString(), "");
    testsupport::klavyeyleBas(QStringLiteral("Salon\n"));
    EXPECT_EQ(v_.scalar("SELECT ODA_Aciklama FROM Oda WHERE ODA_Bina_No='A' AND ODA_Kat_No='2' AND ODA_Oda_No='2E2'")
                  .asString()
                  .trimmed(),
              "Salon");
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM Oda WHERE ODA_Aciklama='Salon'"), 1);
    EXPECT_EQ(testsupport::imlecHatasi(&g, QStringLiteral("after the note")).toStdString(), "");
}

namespace {

// Another copy of the program (a process of its own) deletes the rows of
// each table that `kosullar` picks, or deletes them and stores each again
// column for column under its key.
bool BaskaKopyaSiler(const QString& yol, const QList<std::pair<QString, QString>>& kosullar, bool yenidenYap)
{
    for (const auto& [tablo, kosul] : kosullar) {
        const bool oldu =
            yenidenYap ? testsupport::BaskaKopyaYenidenYapar(yol, tablo, kosul)
                       : BaskaKopyadanYaz(yol, qPrintable(QStringLiteral("DELETE FROM %1 WHERE %2").arg(tablo, kosul)));
        if (!oldu) return false;
    }
    return true;
}

}  // namespace

// The clerk moves Ahmet (student 1) from room 101 to room 10 while another
// copy deletes him, or deletes and registers him again: "K&ayıt" stores
// nothing, and the box says which student and that another copy deleted
// him; the move stays on the screen, still to be saved or dropped.
TEST_F(OdaEkranlari, RoomChangeOfAStudentAnotherCopyDeletedNamesHimAndTheCause)
{
    const struct {
        const char* ad;
        bool yenidenYap;
        const char* mesajda;
    } durumlar[] = {
        {"deleted", false, "1 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden silinmiş."},
        {"deleted and made again", true,
         "1 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden silinmiş. Yerine yeniden kaydedilen, "
         "başka bir kayıttır; ona yazılmadı."},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        frmOdaDegistirme f;
        const char* odalar[] = {"101", "10"};
        for (int t = 0; t < 2; ++t) {
            f.binaListesi(t)->setCurrentIndex(f.binaListesi(t)->findText("A"));
            emit f.binaListesi(t)->activated(f.binaListesi(t)->currentIndex());
            f.katListesi(t)->setCurrentIndex(f.katListesi(t)->findText("1"));
            emit f.katListesi(t)->activated(f.katListesi(t)->currentIndex());
            f.odaListesi(t)->setCurrentIndex(f.odaListesi(t)->findText(odalar[t]));
            f.Goster(t);
        }
        ASSERT_EQ(f.izgara(kBirinciOda).text(1, 2), "Ahmet");
        ASSERT_EQ(f.Birak(kBirinciOda, 1, kIkinciOda, 1), TasimaSonucu::Tasindi);
        ASSERT_TRUE(BaskaKopyaSiler(
            v_.path(), {{"OgrenciKonaklik", "A_Ogr_Konaklik_No=1"}, {"OgrenciGenel", "Ogr_Konaklik_No=1"}},
            d.yenidenYap));
        const int once = p_.count();
        f.kayitDugmesi()->click();
        ASSERT_EQ(p_.count(), once + 1);
        EXPECT_EQ(p_.last().title, "Dikkat");
        EXPECT_TRUE(p_.last().text.contains(QString::fromUtf8(d.mesajda))) << qPrintable(p_.last().text);
        EXPECT_EQ(alan("SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Oda_No='10'"), "0");
        EXPECT_TRUE(f.kayitDugmesi()->isEnabled());
        EXPECT_EQ(f.izgara(kIkinciOda).text(1, 2), "Ahmet");
        // Put back for the next case.
        v_.execute("DELETE FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1");
        v_.execute("DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=1");
        v_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                   "A_Ogr_Yatak_No, A_Ogr_Dolap_No) VALUES (1, 'A', '1', '101', '1', '1')");
        v_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                   "Ogr_Nufus_Cinsiyet) VALUES (1, 101, 'Ahmet', 'Demir', '10-B', 'E')");
        p_.clear();
    }
}

// The clerk gives rooms 10 and 101 to girls while another copy deletes room
// 101, or deletes it and makes it again: room 10 is stored, room 101 is not
// written nor added back, and the clerk is told which room and why.
TEST_F(OdaEkranlari, GenderSaveNamesTheRoomsAnotherCopyDeleted)
{
    const struct {
        const char* ad;
        bool yenidenYap;
        const char* mesaj;
    } durumlar[] = {
        {"deleted", false,
         "101 nolu oda, ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi.\n"
         "Diğer değişiklikler kaydedildi."},
        {"deleted and made again", true,
         "101 nolu oda, ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi. Yerine yeniden "
         "kaydedilen, başka bir kayıttır; ona yazılmadı.\nDiğer değişiklikler kaydedildi."},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        v_.execute("DELETE FROM Oda WHERE ODA_Oda_No='101'");
        v_.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, ODA_CINSIYET) "
                   "VALUES ('A', '1', '101', 'Y', 4, 0)");
        v_.execute("UPDATE Oda SET ODA_CINSIYET=0 WHERE ODA_Oda_No='10'");
        Frm_OdaCinsiyetAtama f;
        ASSERT_EQ(f.odalar().maxRows(), 3);
        ASSERT_EQ(f.odalar().text(1, 1), "10");
        ASSERT_EQ(f.odalar().text(2, 1), "101");
        f.odalar().setComboIndex(1, 3, 2);
        f.odalar().setComboIndex(2, 3, 2);
        ASSERT_TRUE(BaskaKopyaSiler(v_.path(), {{"Oda", "ODA_Oda_No='101'"}}, d.yenidenYap));
        const int once = p_.count();
        f.CinsiyetleriKaydet();
        ASSERT_EQ(p_.count(), once + 1);
        EXPECT_EQ(p_.last().text.toStdString(), std::string(d.mesaj));
        EXPECT_EQ(v_.scalar("SELECT ODA_CINSIYET FROM Oda WHERE ODA_Oda_No='10'").asInt(), 2);
        EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No='101' AND ODA_CINSIYET=2").asInt(), 0);
        EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM Oda WHERE ODA_Oda_No='101'").asInt(), d.yenidenYap ? 1 : 0);
    }
}

// Both rooms of the room change chosen by keys alone: on each list Alt+Down
// opens it on its first building, floor or room (the first room's lists
// begin with an empty entry), Enter takes the highlighted one and fills the
// next list, Tab goes on, to the second room's lists after the first
// room's "&Göster".
TEST_F(OdaEkranlari, RoomChangeChoosesBothRoomsByKeys)
{
    frmOdaDegistirme f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.binaListesi(0)->setFocus();
    QCoreApplication::processEvents();
    p_.answerMessage(sys::vbOK);    // room 10 has nobody: "Odada kalan öğrenci bulunamadı."
    // Each list: Alt+Down, the arrows counted from the first entry shown, Enter, Tab.
    const auto sec = [&](QComboBox* liste, int asagi) {
        ASSERT_EQ(QApplication::focusWidget(), liste);
        QTest::keyClick(liste, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(liste->view()->isVisible());
        for (int i = 0; i < asagi; ++i) QTest::keyClick(liste->view(), Qt::Key_Down);
        QTest::keyClick(liste->view(), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !liste->view()->isVisible(); }, 1000));
        // The window gets the keys back as a list closes: a window manager
        // gives it back its activation, the test's platform does not always.
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.windowHandle()));
        ASSERT_EQ(QApplication::focusWidget(), liste);
        testsupport::klavyeyleBas(QStringLiteral("\t"));
    };
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        sec(f.binaListesi(t), 0);
        EXPECT_EQ(f.binaListesi(t)->currentText(), "A");
        sec(f.katListesi(t), 0);
        EXPECT_EQ(f.katListesi(t)->currentText(), "1");
        sec(f.odaListesi(t), t);
        EXPECT_EQ(f.odaListesi(t)->currentText(), t == 0 ? "10" : "101");
        QPushButton* goster = qobject_cast<QPushButton*>(QApplication::focusWidget());
        ASSERT_NE(goster, nullptr);
        QTest::keyClick(goster, Qt::Key_Space);
        testsupport::klavyeyleBas(QStringLiteral("\t"));
    }
    EXPECT_EQ(f.izgara(kBirinciOda).maxRows(), 2);
    ASSERT_EQ(f.izgara(kIkinciOda).maxRows(), 4);
    EXPECT_EQ(f.izgara(kIkinciOda).text(1, 2), "Ahmet");
}
