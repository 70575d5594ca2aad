// The placement screens driven as a user would, on a year database of a
// scratch data root. With KONAKLIK_ROOMS_SHOTS set, each screen is also saved
// as a picture there.

#include "common/EkranAcici.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/ScriptedPrompter.h"
#include "rooms/Frm_etudyerleri.h"
#include "rooms/OdaEkranlari.h"
#include "rooms/frm_Odayerleri.h"
#include "tests/rooms/EkranFixture.h"
#include "platform/forms/WidgetPrompter.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/EkranKapatma.h"
#include "tests/support/KlavyeKuyrugu.h"
#include "tests/support/KutuCevaplari.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace rooms;

namespace {

class YerlesimEkranlari : public roomtest::EkranFixture {
protected:
    void SetUp() override
    {
        oturumAc("2026-2027", {"G3", "G4"});
        auto oda = [&](const char* b, const char* k, const char* n, const char* tur, int yatak, const char* aciklama) {
            v_.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, "
                       "ODA_DolapSayisi, ODA_M2, ODA_Aciklama, ODA_CINSIYET) VALUES (?,?,?,?,?,?,20,?,0)",
                       {b, k, n, tur, yatak, yatak, aciklama});
        };
        oda("A", "1", "101", "Y", 4, "Köşe oda");
        oda("A", "1", "102", "Y", 3, "");
        oda("B", "1", "201", "Y", 2, "");
        oda("A", "2", "E1", "E", 6, "Büyük etüt");
        oda("A", "2", "E2", "E", 4, "Küçük etüt");
        auto ogr = [&](int no, const char* oda, const char* yatak, const char* ad) {
            v_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                       "A_Ogr_Yatak_No, A_Ogr_Dolap_No) VALUES (?,?,?,?,?,?)",
                       {no, *oda ? "A" : "", *oda ? "1" : "", oda, yatak, yatak});
            v_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                       "VALUES (?,?,?,'Demir','10-B')",
                       {no, no + 100, ad});
        };
        ogr(1, "101", "1", "Ahmet");
        ogr(2, "101", "2", "Mehmet");
        ogr(3, "101", "3", "Ayşe");
        ogr(4, "", "", "Fatma");
        ogr(5, "", "", "Emre");
        ogr(6, "102", "1", "Gül");
        v_.execute("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira, "
                   "Etud_Sinif_Baskani) VALUES ('A','2','E1',1,1,1), ('A','2','E1',2,2,0), ('A','2','E1',6,9,0)");
    }
    void TearDown() override
    {
        common::EkranAciciyiKur({});
        EkranFixture::TearDown();
    }
    static QPushButton* dugme(QWidget& w, const char* ad) { return w.findChild<QPushButton*>(QString::fromUtf8(ad)); }
};

}  // namespace

TEST_F(YerlesimEkranlari, BothScreensAreInTheScreenTable)
{
    EXPECT_TRUE(Ekranlar().contains("frm_Odayerleri"));
    EXPECT_TRUE(Ekranlar().contains("Frm_etudyerleri"));
}

// Beds: a number typed and confirmed with Enter, a student taken out with
// Delete, another room chosen with the changes pending, and the save.
TEST_F(YerlesimEkranlari, BedScreenTakesTypedNumbersAndAsksBeforeAnotherRoom)
{
    frm_Odayerleri f;
    grid::Grid& o = f.odaListesi();
    grid::Grid& y = f.yataklar();
    ASSERT_EQ(o.maxRows(), 3);
    EXPECT_EQ(o.text(1, 3), "101");
    EXPECT_EQ(o.text(1, 5), "3");
    EXPECT_EQ(o.text(1, 6), "1");
    EXPECT_EQ(f.aciklama()->text(), "Köşe oda");
    ASSERT_EQ(y.maxRows(), 4);
    EXPECT_EQ(y.text(3, 2), "Ayşe");

    y.setActiveCell(4, 1);
    y.typeText("5");
    y.key(13);
    EXPECT_EQ(y.text(4, 2), "Emre");
    EXPECT_TRUE(f.hasUnsavedChanges());
    y.setActiveCell(1, 1);
    y.key(46);   // Delete: Ahmet out, the others up one bed
    EXPECT_EQ(y.text(1, 2), "Mehmet");
    EXPECT_EQ(y.text(3, 2), "Emre");
    resim(f, "frm_Odayerleri");

    // Another room with the changes pending: the question, "Hayır" keeps
    // nothing and shows the room.
    p_.answerMessage(sys::vbNo);
    o.setActiveCell(2, 1);
    EXPECT_EQ(p_.last().text, "Bilgilerinizi KAYDETMEK istiyor musunuz?");
    EXPECT_EQ(p_.last().title, "Odalardaki Öğrencilerin Belirlenmesi");
    EXPECT_EQ(f.veri()->oda(), "102");
    EXPECT_EQ(y.text(1, 2), "Gül");
    EXPECT_FALSE(f.hasUnsavedChanges());
    EXPECT_EQ(alan("SELECT A_Ogr_Oda_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1"), "101");

    // Back on 101, the student from the picker goes into the active bed, and
    // "K&ayıt" stores it.
    o.setActiveCell(1, 1);
    y.setActiveCell(4, 1);
    f.OgrenciEkle(4, true);
    EXPECT_EQ(y.text(4, 2), "Fatma");
    EXPECT_TRUE(f.Kayit());
    EXPECT_EQ(alan("SELECT A_Ogr_Oda_No & '/' & A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=4"), "101/4");
    EXPECT_EQ(o.text(1, 5), "4");
    EXPECT_FALSE(f.hasUnsavedChanges());
}

// The beds take the keys as the screen opens; a number typed over a bed's
// student takes the student out only after a question ("Hayır" preselected,
// and it keeps the student).
TEST_F(YerlesimEkranlari, BedScreenOpensOnTheBedsAndAsksBeforeTypingOverAStudent)
{
    frm_Odayerleri f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    grid::Grid& y = f.yataklar();
    QWidget* odak = QApplication::focusWidget();
    ASSERT_NE(odak, nullptr);
    EXPECT_TRUE(odak->inherits("grid::GridView") || odak->parentWidget()->inherits("grid::GridView"));
    EXPECT_EQ(y.activeRow(), 1);
    EXPECT_EQ(y.text(1, 2), "Ahmet");
    for (int cevap : {sys::vbNo, sys::vbYes}) {
        p_.answerMessage(cevap);
        y.setActiveCell(1, 1);
        y.typeText("5");
        y.key(13);
        ASSERT_EQ(p_.count(), cevap == sys::vbNo ? 1 : 2);
        EXPECT_EQ(p_.last().text, QStringLiteral("1 numaralı öğrenci (Ahmet Demir) bu yataktan çıkarılsın mı?"));
        EXPECT_EQ(p_.last().defaultButton, 2);
        EXPECT_EQ(y.text(1, 2), cevap == sys::vbNo ? "Ahmet" : "Emre");
        EXPECT_EQ(f.hasUnsavedChanges(), cevap == sys::vbYes);
    }
    f.done(0);
}

// Without the write right of G3 nothing is stored on any path, and the edits
// stay on screen, still pending.
TEST_F(YerlesimEkranlari, BedScreenWithoutTheRightKeepsTheEdits)
{
    core::oturum().YazmaYetkileri.insert("G3", "0");
    frm_Odayerleri f;
    grid::Grid& y = f.yataklar();
    y.setActiveCell(2, 1);
    y.key(46);
    EXPECT_FALSE(f.Kayit());
    EXPECT_EQ(p_.last().title, "Uyarı");
    EXPECT_TRUE(f.hasUnsavedChanges());
    EXPECT_EQ(y.text(2, 2), "Ayşe");
    f.show();
    p_.answerMessage(sys::vbYes);
    testsupport::EkraniKapat(f, dugme(f, "cmd_cikis"), testsupport::Kapanis::Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(alan("SELECT A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=2"), "2");
}

// Closing with pending changes, every way: Cancel stays, No closes without
// storing, Yes stores and closes.
TEST_F(YerlesimEkranlari, ClosingThePlacementScreensAsksFirst)
{
    const roomtest::KapanisDurumu ekranlar[] = {
        {"yataklar", [] { return std::make_unique<frm_Odayerleri>(); },
         [](forms::Dialog& d) {
             grid::Grid& y = static_cast<frm_Odayerleri&>(d).yataklar();
             y.setActiveCell(1, 1);
             y.key(46);
         },
         "SELECT COUNT(*) FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1 AND A_Ogr_Oda_No IS NULL",
         "Bilgilerinizi KAYDETMEK istiyor musunuz?", "Odalardaki Öğrencilerin Belirlenmesi"},
        {"etut", [] { return std::make_unique<Frm_etudyerleri>(); },
         [](forms::Dialog& d) {
             auto& f = static_cast<Frm_etudyerleri&>(d);
             ASSERT_EQ(f.Birak(kSolBolme, 1, kSagBolme, 3), EtutYerleri::Birakma::Tasindi);
         },
         "SELECT COUNT(*) FROM EtutOgrencileri WHERE Etud_Konaklik_No=3 AND Etud_Sira=3",
         "Bilgilerinizi KAYDETMEK istiyor musunuz?", "Etüt Bilgileri"},
    };
    for (const auto& e : ekranlar) KapanislariDene(e);
}

// Seats: the bulk picker is opened by name with plain values and its
// students are seated; "&Sil" removes the selected seat's student after its
// question; the save keeps the class president with his student.
TEST_F(YerlesimEkranlari, SeatScreenTakesThePickersStudentsAndSaves)
{
    QString acilan;
    QVariantMap girdiler;
    common::EkranAciciyiKur([&](const QString& ekran, QWidget*, const QVariantMap& g) {
        acilan = ekran;
        girdiler = g;
        QVariantList l;
        for (qint64 no : {4, 5, 3})
            l << QVariantMap{{"konaklikNo", no}, {"adi", QStringLiteral("Ö%1").arg(no)}, {"soyadi", "Toplu"}};
        return QVariantMap{{"ogrenciler", l}};
    });
    Frm_etudyerleri f;
    EXPECT_EQ(f.odaListesi(kSolBolme).text(1, 1), "ETÜT ATANMAYAN ÖĞRENCİLER");
    EXPECT_EQ(f.siralar(kSolBolme).maxRows(), 3);     // 3, 4, 5
    ASSERT_EQ(f.siralar(kSagBolme).maxRows(), 6);
    EXPECT_EQ(f.siralar(kSagBolme).text(1, kEsBaskan), "1");
    EXPECT_EQ(f.aciklama()->text(), "Büyük etüt");
    bool ayriGosterildi = false;
    for (QLabel* l : f.findChildren<QLabel*>()) ayriGosterildi |= l->text().contains("6 (9)");
    EXPECT_TRUE(ayriGosterildi);

    f.TopluEkle(kSagBolme);
    EXPECT_EQ(acilan, "Frm_TOgr_Lst_Formu");
    EXPECT_EQ(girdiler.value("hedefSag").toBool(), true);
    EXPECT_EQ(girdiler.value("arsivBayragi").toString(), "N");
    EXPECT_EQ(girdiler.value("oturanlar").toList().size(), 3);
    // All three stand in the left grid (students without a seat): left out.
    EXPECT_EQ(f.siralar(kSagBolme).text(3, kEsNo), "");
    // Shown on another room, the left grid no longer holds them.
    EXPECT_FALSE(f.hasUnsavedChanges());
    f.odaListesi(kSolBolme).setActiveCell(3, 1);   // E2
    f.TopluEkle(kSagBolme);
    EXPECT_EQ(f.siralar(kSagBolme).text(3, kEsNo), "4");
    EXPECT_EQ(f.siralar(kSagBolme).text(5, kEsAdi), "Ö3");
    resim(f, "Frm_etudyerleri");

    // "&Sil" on the first seat: the president leaves with his tick.
    f.siralar(kSagBolme).click(1, 1);
    p_.answerMessage(sys::vbYes);
    ASSERT_TRUE(f.Sil());
    EXPECT_EQ(p_.last().text, "Silmek istediğinizden emin misiniz ?");
    EXPECT_EQ(f.siralar(kSagBolme).text(1, kEsNo), "2");
    EXPECT_NE(f.siralar(kSagBolme).text(1, kEsBaskan), "1");
    ASSERT_TRUE(f.Kayit());
    // Four seated, and the seat the room cannot show kept as stored.
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM EtutOgrencileri WHERE Etud_Oda_No='E1'").asInt(), 5);
    EXPECT_EQ(v_.scalar("SELECT Etud_Sira FROM EtutOgrencileri WHERE Etud_Konaklik_No=6").asInt(), 9);
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM EtutOgrencileri WHERE Etud_Konaklik_No=1").asInt(), 0);
    EXPECT_EQ(v_.scalar("SELECT Etud_Sira FROM EtutOgrencileri WHERE Etud_Konaklik_No=3").asInt(), 4);

    // Without the write right "&Sil" asks nothing and removes nothing.
    core::oturum().YazmaYetkileri.insert("G4", "0");
    p_.clear();
    EXPECT_FALSE(f.Sil());
    EXPECT_EQ(p_.last().title, "Uyarı");
    EXPECT_EQ(f.siralar(kSagBolme).text(1, kEsNo), "2");
}

// In archive mode both screens read and write the archive file only.
TEST_F(YerlesimEkranlari, ArchiveModeWorksOnTheArchiveFile)
{
    core::oturum().ArsivTuru = "A";
    db::Database a = core::YilVeritabaniAc("A");
    a.execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Yatak_Sayisi, ODA_DolapSayisi) "
              "VALUES ('Z','1','9','Y',2,2), ('Z','1','E9','E',2,0)");
    a.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
              "A_Ogr_Yatak_No) VALUES (70,'Z','1','9','2')");
    {
        frm_Odayerleri f;
        ASSERT_EQ(f.odaListesi().maxRows(), 1);
        EXPECT_EQ(f.yataklar().text(2, 1), "70");
        f.yataklar().setActiveCell(1, 1);
        f.yataklar().key(46);
        EXPECT_TRUE(f.Kayit());
    }
    EXPECT_EQ(a.scalar("SELECT A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=70").asString(), "1");
    {
        Frm_etudyerleri f;
        EXPECT_EQ(f.odaListesi(kSagBolme).maxRows(), 1);
        EXPECT_EQ(f.siralar(kSolBolme).text(1, kEsNo), "70");
        ASSERT_EQ(f.Birak(kSolBolme, 1, kSagBolme, 2), EtutYerleri::Birakma::Tasindi);
        EXPECT_TRUE(f.Kayit());
    }
    EXPECT_EQ(a.scalar("SELECT Etud_Sira FROM EtutOgrencileri WHERE Etud_Konaklik_No=70").asInt(), 2);
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM EtutOgrencileri WHERE Etud_Konaklik_No=70").asInt(), 0);
    a.close();
}

// Numbers typed one after another into the second pane's seats each get a
// seat of their own: Enter goes on to the next seat's number, not back over
// the one just typed.
TEST_F(YerlesimEkranlari, SeatNumbersTypedWithEnterFillSeatAfterSeat)
{
    Frm_etudyerleri f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    grid::Grid& g = f.siralar(kSagBolme);
    ASSERT_EQ(g.maxRows(), 6);
    f.siraGorunumu(kSagBolme)->setFocus();
    g.setActiveCell(3, kEsNo);
    QApplication::processEvents();
    for (const char* no : {"4", "5"}) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(no));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(g.text(3, kEsNo), "4");
    EXPECT_EQ(g.text(4, kEsNo), "5");
    EXPECT_EQ(g.activeRow(), 5);
    EXPECT_EQ(g.activeCol(), kEsNo);
}

// The seat screen by keys: it opens in the study room's seats (the right
// pane) on the first free seat, where a typed number and Enter seat the
// student with his name; Ctrl+Up moves a seat up as the arrow button does;
// Tab leaves a room list without choosing another room.
TEST_F(YerlesimEkranlari, SeatScreenOpensWhereTheClerkStartsAndWorksByKeys)
{
    Frm_etudyerleri f;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QApplication::processEvents();
    grid::Grid& sag = f.siralar(kSagBolme);
    QWidget* odak = QApplication::focusWidget();
    ASSERT_TRUE(odak == f.siraGorunumu(kSagBolme) || f.siraGorunumu(kSagBolme)->isAncestorOf(odak))
        << (odak ? odak->objectName().toStdString() + " " + odak->metaObject()->className() : std::string("(none)"));
    EXPECT_EQ(sag.activeRow(), 3);
    EXPECT_EQ(sag.activeCol(), int(kEsNo));
    QTest::keyClicks(QApplication::focusWidget(), "4");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(sag.text(3, kEsNo), "4");
    EXPECT_EQ(sag.text(3, kEsAdi), "Fatma");
    EXPECT_EQ(sag.activeRow(), 4);
    resim(f, "Frm_etudyerleri_klavye");
    sag.setActiveCell(3, kEsNo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(sag.text(2, kEsNo), "4");
    EXPECT_EQ(sag.text(3, kEsNo), "2");
    EXPECT_EQ(sag.activeRow(), 2);

    auto* sol = f.findChild<grid::GridView*>("Spr_Etut_Bilgi");
    ASSERT_NE(sol, nullptr);
    sol->setFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), sol);
    EXPECT_TRUE(f.veri()->atanmayanlarGosteriliyor());
    EXPECT_EQ(p_.count(), 0) << (p_.count() ? p_.last().text.toStdString() : "");
}

// A study hall larger than its grid shows, six students seated: the seats
// open at the first seat, the seated students and the first free seat (the
// current one) in view.
TEST_F(YerlesimEkranlari, SeatScreenOpensAtTheFirstSeatWithTheFreeSeatInView)
{
    v_.execute("UPDATE Oda SET ODA_Yatak_Sayisi = 40 WHERE ODA_Oda_No = 'E1'");
    v_.execute("DELETE FROM EtutOgrencileri");
    for (int no = 1; no <= 6; ++no)
        v_.execute("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira, "
                   "Etud_Sinif_Baskani) VALUES ('A','2','E1',?,?,0)",
                   {no, no});
    Frm_etudyerleri f;
    f.show();
    QApplication::processEvents();
    grid::GridView* v = f.siraGorunumu(kSagBolme);
    grid::Grid& g = f.siralar(kSagBolme);
    ASSERT_EQ(g.maxRows(), 40);
    EXPECT_EQ(g.activeRow(), 7);
    EXPECT_EQ(v->topRow(), 1);
    const QRect alan = v->viewport()->rect();
    for (int r : {1, 6, 7}) {
        const QRect h = v->cellRect(r, kEsNo);
        EXPECT_TRUE(!h.isEmpty() && alan.contains(h)) << "row " << r;
    }
}

// A save refused because both panes show one room says which list to
// change: the one whose room was chosen last.
TEST_F(YerlesimEkranlari, SameRoomRefusalNamesTheListToChange)
{
    Frm_etudyerleri f;
    f.odaListesi(kSolBolme).setActiveCell(2, 1);  // E1, as the right pane shows
    ASSERT_FALSE(f.veri()->atanmayanlarGosteriliyor());
    f.veri()->HucreDegisti();
    EXPECT_FALSE(f.Kayit());
    ASSERT_GE(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.startsWith("Aynı etüde aynı anda farklı öğrenciler aktarılamaz.")) << p_.last().text.toStdString();
    EXPECT_TRUE(p_.last().text.contains("soldaki listede")) << p_.last().text.toStdString();
    EXPECT_TRUE(f.hasUnsavedChanges());
}

// The seat screen closes by its keys whatever a save with another copy
// seating meanwhile left it in, with the program's real boxes answered from
// the keyboard: a save refused because the other copy gave the seat, and a
// save that met the other copy's change to the same student ("Hayır"), each
// pressed by the mouse, by its access key, and by its access key with the
// close key typed at once. The save runs first, before any key typed after
// it; then Escape, Alt+K, or Tab and Enter ask the closing question ("Hayır"
// preselected) and "Hayır" closes with nothing of the clerk's written.
TEST_F(YerlesimEkranlari, SeatScreenClosesByKeysAfterASaveThatMetAnotherCopy)
{
    forms::WidgetPrompter kutular;
    sys::ScopedPrompter gercek(sys::setPrompter, kutular);
    const QString yol = v_.path();
    auto baskaKopya = [&](const char* sql) {
        return testsupport::BaskaKopya([&] {
            db::Database b = db::Database::open(yol);
            b.execute(QString::fromUtf8(sql), {}, db::FailOnError);
            return true;
        });
    };
    const struct Durum {
        const char* ad;
        std::function<void(Frm_etudyerleri&)> degistir;   // the clerk's edit
        const char* baska;                                 // the other copy's, meanwhile
        QString kutu;                                      // the save's first box
        const char* kayitli;                               // the clerk's edit stored: 1
    } durumlar[] = {
        {"seat given meanwhile",
         [](Frm_etudyerleri& f) { ASSERT_TRUE(f.veri()->SeciciIleEkle(kSagBolme, 4, 3)); },
         "INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira, "
         "Etud_Sinif_Baskani) VALUES ('A','2','E1',5,3,0)",
         "Dikkat: 3. sıra", "SELECT COUNT(*) FROM EtutOgrencileri WHERE Etud_Konaklik_No=4"},
        {"same student moved meanwhile",
         [](Frm_etudyerleri& f) {
             f.siralar(kSagBolme).setActiveCell(2, kEsNo);
             f.YukariAsagi(kSagBolme, false);
             ASSERT_EQ(f.siralar(kSagBolme).text(3, kEsNo), "2");
         },
         "UPDATE EtutOgrencileri SET Etud_Sira=5 WHERE Etud_Konaklik_No=2", "Kayıt Değişmiş",
         "SELECT COUNT(*) FROM EtutOgrencileri WHERE Etud_Konaklik_No=2 AND Etud_Sira=3"},
    };
    enum class Kayit { Fare, Tus, TusVeHemenKapanis };
    const struct Kapanis {
        const char* ad;
        QList<QKeyCombination> tuslar;
    } kapanislar[] = {
        {"Escape", {Qt::Key_Escape}},
        {"Alt+K", {Qt::ALT | Qt::Key_K}},
        {"Tab, Enter", {Qt::Key_Tab, Qt::Key_Return}},
    };
    auto bas = [](const QList<QKeyCombination>& tuslar) {
        for (QKeyCombination t : tuslar)
            testsupport::tusSirala(t.key(), t.keyboardModifiers(),
                                   t.key() == Qt::Key_K ? QStringLiteral("k")
                                   : t.key() == Qt::Key_Return ? QStringLiteral("\r") : QString());
    };
    const QString soru = QStringLiteral("Etüt Bilgileri: Bilgilerinizi KAYDETMEK istiyor musunuz?");
    for (const Durum& d : durumlar)
        for (Kayit k : {Kayit::Fare, Kayit::Tus, Kayit::TusVeHemenKapanis})
            for (const Kapanis& c : kapanislar) {
                SCOPED_TRACE(testing::Message() << d.ad << " / save " << int(k) << " / " << c.ad);
                v_.execute("DELETE FROM EtutOgrencileri", {}, db::FailOnError);
                v_.execute("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, "
                           "Etud_Sira, Etud_Sinif_Baskani) VALUES ('A','2','E1',1,1,1), ('A','2','E1',2,2,0)",
                           {}, db::FailOnError);
                testsupport::KutuCevaplari cevaplar;
                Frm_etudyerleri f;
                f.setModal(true);
                f.show();
                f.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
                d.degistir(f);
                ASSERT_TRUE(baskaKopya(d.baska));
                auto* kaydet = f.findChild<QPushButton*>("cmd_save");
                ASSERT_TRUE(kaydet);
                if (k == Kayit::Fare) {
                    QTest::mouseClick(kaydet, Qt::LeftButton);
                } else {
                    testsupport::tusSirala(Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
                    if (k == Kayit::TusVeHemenKapanis) bas(c.tuslar);
                }
                // The save has run and said what it met; the screen is open,
                // with the keyboard.
                ASSERT_TRUE(QTest::qWaitFor([&] { return !cevaplar.kutular.isEmpty() && !cevaplar.kutuAcik(); }, 3000))
                    << cevaplar.kutular.join(" | ").toStdString();
                EXPECT_TRUE(cevaplar.kutular.first().startsWith(d.kutu)) << cevaplar.kutular.join(" | ").toStdString();
                ASSERT_TRUE(f.isVisible()) << cevaplar.kutular.join(" | ").toStdString();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
                const bool bekleyen = f.hasUnsavedChanges();
                const qsizetype once = cevaplar.kutular.size();

                bas(c.tuslar);
                EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 3000))
                    << cevaplar.kutular.join(" | ").toStdString();
                EXPECT_EQ(cevaplar.kutular.mid(once), bekleyen ? QStringList{soru} : QStringList{});
                EXPECT_EQ(v_.scalar(QString::fromUtf8(d.kayitli)).asInt(), 0);
            }
}

// "Evet" to the closing question after a refused save saves again: refused
// again, the screen stays with the edits, and closes by Escape and "Hayır".
TEST_F(YerlesimEkranlari, SeatScreenAfterARefusedSaveAsksAgainAndYesSavesAgain)
{
    forms::WidgetPrompter kutular;
    sys::ScopedPrompter gercek(sys::setPrompter, kutular);
    const QString yol = v_.path();
    testsupport::KutuCevaplari cevaplar({Qt::Key_Return, Qt::ALT | Qt::Key_E, Qt::Key_Return, Qt::Key_Return});
    Frm_etudyerleri f;
    f.setModal(true);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_TRUE(f.veri()->SeciciIleEkle(kSagBolme, 4, 3));
    ASSERT_TRUE(testsupport::BaskaKopya([&] {
        db::Database b = db::Database::open(yol);
        b.execute("INSERT INTO EtutOgrencileri (Etud_Bina_No, Etud_Kat_No, Etud_Oda_No, Etud_Konaklik_No, Etud_Sira, "
                  "Etud_Sinif_Baskani) VALUES ('A','2','E1',5,3,0)", {}, db::FailOnError);
        return true;
    }));
    testsupport::tusSirala(Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevaplar.kutular.size() == 1 && !cevaplar.kutuAcik(); }, 3000));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    testsupport::tusSirala(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cevaplar.kutular.size() == 3 && !cevaplar.kutuAcik(); }, 3000))
        << cevaplar.kutular.join(" | ").toStdString();
    EXPECT_EQ(cevaplar.kutular[1], QStringLiteral("Etüt Bilgileri: Bilgilerinizi KAYDETMEK istiyor musunuz?"));
    EXPECT_TRUE(cevaplar.kutular[2].startsWith("Dikkat: 3. sıra")) << cevaplar.kutular[2].toStdString();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.hasUnsavedChanges());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    testsupport::tusSirala(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 3000));
    EXPECT_EQ(cevaplar.kutular.size(), 4);
    EXPECT_EQ(v_.scalar("SELECT COUNT(*) FROM EtutOgrencileri WHERE Etud_Konaklik_No=4").asInt(), 0);
}
