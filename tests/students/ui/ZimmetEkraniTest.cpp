// The items screen and its per-student list driven as a user would, on the
// two-file fixture: opening, a hand-over, its return, refused input that
// keeps everything on screen, the write right, the print check and the
// per-student delete. With KONAKLIK_STUDENTS_SHOTS set the screens are saved
// as pictures there.

#include "students/ui/Frm_Zimmet_Islemleri.h"

#include "core/Oturum.h"
#include "core/Yetki.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "students/ZimmetIslemleri.h"
#include "students/ui/Frm_ZimmetListesi.h"
#include "students/ui/OgrenciEkranlari.h"
#include "tests/students/EkranResmi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <utility>

using namespace students;

namespace {

// The test's prompter, with something done while one question is open
// (another copy storing as the clerk reads it): the first question whose
// text begins with `soru` runs `sirasinda` before it is answered.
class SoruSirasinda final : public sys::Prompter {
public:
    // The prompter is held by reference and must outlive this object; the text and the callback
    // are taken over by value.
    SoruSirasinda(sys::ScriptedPrompter& p, QString soru, std::function<void()> sirasinda)
        : p_(p), soru_(std::move(soru)), sirasinda_(std::move(sirasinda))
    {
    }
    int message(const sys::MessageRequest& r) override
    {
        // The callback is swapped out for an empty one before it runs, so it runs once at most,
        // even if a later question begins with the same text. Only then does the request go on to
        // p_, so the answer is given after the other copy has stored its change.
        if (sirasinda_ && r.text.startsWith(soru_)) std::exchange(sirasinda_, {})();
        return p_.message(r);
    }
    // The other requests pass straight through, which keeps the records and the scripted answers
    // in one place.
    std::optional<QString> input(const sys::InputRequest& r) override { return p_.input(r); }
    sys::FileChoice openFile(const sys::FileRequest& r) override { return p_.openFile(r); }
    sys::FileChoice saveFile(const sys::FileRequest& r) override { return p_.saveFile(r); }
    QString folder(const sys::FolderRequest& r) override { return p_.folder(r); }
    sys::PrintChoice print(const sys::PrintRequest& r) override { return p_.print(r); }
    int errorBox(const sys::ErrorReport& r) override { return p_.errorBox(r); }

private:
    sys::ScriptedPrompter& p_;
    QString soru_;
    std::function<void()> sirasinda_;
};

// Supplies five students, Ogr_Konaklik_No 101 to 105 with Ogr_Numarasi 1201 to 1205, two staff
// members, 7 and 9, and the write right on G5. The two number ranges lie apart so that a test can
// tell which one the screen works with. Messages go to p_, whose records the tests read back.
class ZimmetEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().YazmaYetkileri.insert(QStringLiteral("G5"), QStringLiteral("1"));
        const char* adlar[][2] = {{"Ahmet", "Yıldız"}, {"Büşra", "Çelik"}, {"Cem", "Öztürk"}, {"Deniz", "Şahin"},
                                  {"Elif", "Ünal"}};
        for (int i = 0; i < 5; ++i)
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi) VALUES (?,?,?,?)",
                         {101 + i, QString::fromUtf8(adlar[i][0]), QString::fromUtf8(adlar[i][1]), 1201 + i},
                         db::FailOnError);
        yil_.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (7, 'Ayşe', 'Kaya'), (9, 'Mehmet', 'Er')",
                     {}, db::FailOnError);
    }
    static grid::Grid& g(grid::GridView* v) { return *v->grid(); }
    // Writes the tick column directly, without a click. It only adds ticks: rows not named keep
    // what they have, so a test relies on the save having cleared the earlier ones.
    static void isaretle(grid::GridView* v, std::initializer_list<int> satirlar)
    {
        for (int r : satirlar) g(v).setText(r, 1, QStringLiteral("1"));
    }
    // Fills the screen for a hand-over of two items to students 1 and 2.
    static void doldur(Frm_Zimmet_Islemleri& f, const QString& teslim = QStringLiteral("__.__.____"))
    {
        // A staff number from the fixture; the tests of refused input start from these valid
        // entries and spoil one of them.
        f.Txt[0]->setText(QStringLiteral("7"));
        f.Txt[2]->setText(QStringLiteral("Dönem başı"));
        f.txtAldigi_Tarih->setVbText(QStringLiteral("14.09.2026"));
        f.txtTeslim_Tarihi->setVbText(teslim);
        grid::Grid& m = g(f.Spr_Malzeme);
        // The screen opens with a single item row, so the second has to exist before it is
        // written.
        m.setMaxRows(2);
        m.setText(1, 2, QStringLiteral("Battaniye"));
        m.setText(1, 3, QStringLiteral("2"));
        // The quantity of this item stays empty, and the apostrophe in its name has to come
        // through storing, matching and the question texts.
        m.setText(2, 2, QStringLiteral("Ali'nin dolap anahtarı"));
        isaretle(f.Spr_Malzeme, {1, 2});
        isaretle(f.Spr_Zimmet, {1, 2});
    }
    // The table holds a row per student, item and hand-over date, so doldur followed by a save
    // gives 2 students x 2 items = 4.
    qint64 satirSayisi() { return sayi(yil_, "SELECT Count(*) FROM OgrenciZimmet"); }
    QString sonMesaj() const { return p_.records().isEmpty() ? QString() : p_.records().last().text; }

    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

}  // namespace

TEST_F(ZimmetEkrani, RegisteredForTheMenuNode)
{
    EXPECT_TRUE(Ekranlar().contains("Frm_Zimmet_Islemleri"));
}

TEST_F(ZimmetEkrani, OpensWithEveryStudentAndOneEmptyItemRow)
{
    Frm_Zimmet_Islemleri f;
    EXPECT_EQ(f.windowTitle(), "Eşya Teslim Alma ve Verme İşlemleri");
    EXPECT_EQ(g(f.Spr_Zimmet).maxRows(), 5);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(g(f.Spr_Zimmet).text(r, 6), "0");
    EXPECT_EQ(g(f.Spr_Malzeme).maxRows(), 1);
    EXPECT_EQ(g(f.Spr_Malzeme).text(1, 2), "");
    EXPECT_EQ(f.txtAldigi_Tarih->vbText(), "__.__.____");
    // The form is never shown here, so isVisible would be false for both frames; isHidden tells
    // whether a frame was itself hidden.
    EXPECT_TRUE(f.frm_nobetciler->isHidden());
    EXPECT_FALSE(f.Frame3->isHidden());
}

TEST_F(ZimmetEkrani, HandOverThenReturnAskingBeforeRemovingAnUntickedItem)
{
    Frm_Zimmet_Islemleri f;
    doldur(f);
    EXPECT_TRUE(f.hasUnsavedChanges());
    f.KayitTus->click();
    EXPECT_EQ(sonMesaj(), "Kayıt işlemi başarıyla tamamlandı.");
    EXPECT_EQ(satirSayisi(), 4);
    // Column 6 is a mark and not a count: students 1 and 2 hold two items each and still show "1".
    EXPECT_EQ((QStringList{g(f.Spr_Zimmet).text(1, 6), g(f.Spr_Zimmet).text(2, 6), g(f.Spr_Zimmet).text(3, 6)}),
              (QStringList{"1", "1", "0"}));
    EXPECT_EQ(g(f.Spr_Zimmet).text(1, 1), "0");  // ticks cleared, entries kept
    EXPECT_EQ(f.Txt[2]->text(), "Dönem başı");
    EXPECT_FALSE(f.hasUnsavedChanges());

    // The return of the blanket only: the key is named in a question; "Hayır"
    // keeps it on the student.
    f.txtTeslim_Tarihi->setVbText("14.10.2026");
    // The save cleared the ticks but kept the item rows, so the key is still listed, now unticked.
    // That is what raises the question about removing it.
    isaretle(f.Spr_Zimmet, {1});
    isaretle(f.Spr_Malzeme, {1});
    p_.answerMessage(sys::vbNo);
    f.KayitTus->click();
    // The success message is the last record, so the question is the one before it; the size check
    // guards that index.
    ASSERT_GE(p_.records().size(), 2);
    EXPECT_TRUE(p_.records()[p_.records().size() - 2].text.contains("101: Ali'nin dolap anahtarı"));
    EXPECT_EQ(satirSayisi(), 4);
    // Only the blanket of student 101 gets the return date. The key that was kept and both items
    // of student 102 stay open.
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciZimmet WHERE Z_Ogr_Teslim_Tarih IS NOT NULL"), 1);

    studenttest::EkranResmi(f, "Frm_Zimmet_Islemleri");
    // The help strip closes with "Kapat" and stays closed.
    QTest::mouseClick(f.Label3, Qt::LeftButton);
    EXPECT_TRUE(f.Frame3->isHidden());
}

// The clerk saves the hand-over again without the key and agrees to remove
// it; while that question is open another copy, a separate process, changes
// the key's quantity. The save asks "Kayıt Değişmiş" about it: "Hayır"
// (preselected) keeps the other copy's row, "Evet" removes it.
TEST_F(ZimmetEkrani, UntickedRowChangedDuringTheRemovalQuestionIsAskedAbout)
{
    // Each pass starts with an empty table and empty records, so the record positions and row
    // counts below hold for every answer. With 0 no second answer is queued.
    for (const int cevap : {0, sys::vbNo, sys::vbYes}) {
        SCOPED_TRACE(cevap);
        yil_.execute("DELETE FROM OgrenciZimmet");
        p_.clear();
        Frm_Zimmet_Islemleri f;
        doldur(f);
        f.KayitTus->click();
        ASSERT_EQ(sonMesaj(), "Kayıt işlemi başarıyla tamamlandı.");

        isaretle(f.Spr_Zimmet, {1});
        isaretle(f.Spr_Malzeme, {1});
        const QString yol = yil_.path();
        SoruSirasinda araya(p_, QStringLiteral("Bu tarihli teslimde"), [&] {
            // The step runs in a forked process, so nothing it sets in memory comes back to the
            // test; only its true or false does. It therefore opens the file itself by path.
            EXPECT_TRUE(testsupport::BaskaKopya([&] {
                db::Database b = db::Database::open(yol);
                // Student 101 has the key on one date only, so this changes exactly one row, from
                // the empty quantity to 4.
                b.execute("UPDATE OgrenciZimmet SET Z_Malzeme_Miktari=4 WHERE Z_Ogr_Konaklik_No=101 AND "
                          "Z_Malzeme_Adi='Ali''nin dolap anahtarı'",
                          {}, db::FailOnError);
                b.close();
                return true;
            }));
        });
        // Takes the place of the fixture's prompter for this pass. It is declared after araya, so
        // it goes first and araya outlives it; the answers are still queued on p_, which araya
        // forwards to.
        sys::ScopedPrompter kullan{sys::setPrompter, araya};
        p_.answerMessage(sys::vbYes);          // remove the unticked key
        if (cevap) p_.answerMessage(cevap);    // else Enter on the preselected button
        f.KayitTus->click();
        const auto& k = p_.records();
        // Record 0 is the success message of the first save, 1 the removal question, 2 the
        // question about the changed row and 3 the success message of the second save.
        ASSERT_EQ(k.size(), 4);
        EXPECT_TRUE(k[1].text.contains("101: Ali'nin dolap anahtarı")) << qPrintable(k[1].text);
        EXPECT_EQ(k[2].title, "Kayıt Değişmiş");
        EXPECT_TRUE(k[2].text.contains("\"Ali'nin dolap anahtarı\" malzemesi: miktar")) << qPrintable(k[2].text);
        EXPECT_EQ(k[2].defaultButton, 2);   // "Hayır"
        EXPECT_EQ(k[3].text, "Kayıt işlemi başarıyla tamamlandı.");
        // Looking for quantity 4 proves that the kept row is the other copy's and was not written
        // over. Of the 4 rows stored, "Evet" leaves 3.
        EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No=101 AND "
                             "Z_Malzeme_Adi='Ali''nin dolap anahtarı' AND Z_Malzeme_Miktari=4"),
                  cevap == sys::vbYes ? 0 : 1);
        EXPECT_EQ(satirSayisi(), cevap == sys::vbYes ? 3 : 4);
    }
}

TEST_F(ZimmetEkrani, RefusedInputKeepsEverythingOnScreen)
{
    // Each case spoils one field of a valid hand-over. A half-typed date of receipt is reported as
    // if it were empty. For the return date the blank mask is accepted as not yet returned, while
    // a half-typed one has a message of its own.
    const struct {
        const char* ad;
        std::function<void(Frm_Zimmet_Islemleri&)> bozan;
        QString mesaj;
    } durumlar[] = {
        {"harf", [](Frm_Zimmet_Islemleri& f) { f.Txt[0]->setText("7x"); }, "Teslim Eden Kişi Numarasını Sayı Giriniz ..."},
        {"yarim tarih", [](Frm_Zimmet_Islemleri& f) { f.txtAldigi_Tarih->setVbText("14.09.20__"); },
         "Öğrencinin malzemeyi aldığı TARİH bilgisini boş geçemezsiniz."},
        {"yarim donus", [](Frm_Zimmet_Islemleri& f) { f.txtTeslim_Tarihi->setVbText("3_.__.____"); },
         "Teslim Tarihini hatalı girdiniz. Lütfen düzeltiniz."},
    };
    for (const auto& d : durumlar) {
        Frm_Zimmet_Islemleri f;
        doldur(f);
        d.bozan(f);
        // The trailing underscore is needed because "not" is an operator keyword in C++.
        const QString not_ = f.Txt[2]->text();
        f.KayitTus->click();
        EXPECT_EQ(sonMesaj(), d.mesaj) << d.ad;
        // The refusal comes before the first row is stored, so no part of the hand-over is in the
        // table.
        EXPECT_EQ(satirSayisi(), 0) << d.ad;
        EXPECT_EQ(g(f.Spr_Zimmet).text(1, 1), "1") << d.ad;
        EXPECT_EQ(g(f.Spr_Malzeme).text(2, 2), "Ali'nin dolap anahtarı") << d.ad;
        EXPECT_EQ(f.Txt[2]->text(), not_) << d.ad;
        EXPECT_TRUE(f.hasUnsavedChanges()) << d.ad;
    }
}

TEST_F(ZimmetEkrani, WithoutTheWriteRightNothingIsWrittenOrDeleted)
{
    // Replaces the "1" set in SetUp, before the screen is built.
    core::oturum().YazmaYetkileri.insert(QStringLiteral("G5"), QStringLiteral("0"));
    Frm_Zimmet_Islemleri f;
    doldur(f);
    f.KayitTus->click();
    // Compared with the program's own constant, so a change of wording does not break this test.
    EXPECT_EQ(sonMesaj(), core::kDegisiklikYetkisiYokMetni.toString());
    EXPECT_EQ(satirSayisi(), 0);
}

TEST_F(ZimmetEkrani, ItemDeleteAsksAndReloadsBothGrids)
{
    Frm_Zimmet_Islemleri f;
    doldur(f);
    f.KayitTus->click();
    ASSERT_EQ(satirSayisi(), 4);
    // The save cleared the ticks, so the first press finds no item marked and only gives a
    // message.
    f.Cmd_Sil->click();
    EXPECT_EQ(sonMesaj(), "Lütfen Silmek istediğiniz malzemeyi işaretleyiniz.");
    // Loads the item grid anew from what is stored, in sorted order. The rows typed by doldur had
    // the blanket first, so the row numbers change here.
    f.MalzemeYukle();
    ASSERT_EQ(g(f.Spr_Malzeme).maxRows(), 2);
    isaretle(f.Spr_Malzeme, {1});  // "Ali'nin dolap anahtarı" sorts first
    p_.answerMessage(sys::vbYes);
    f.Cmd_Sil->click();
    // Deleting the item takes it from both students: 4 rows less 2. The item grid then lists the
    // blanket alone.
    EXPECT_EQ(satirSayisi(), 2);
    EXPECT_EQ(g(f.Spr_Malzeme).maxRows(), 1);
    EXPECT_EQ(g(f.Spr_Malzeme).text(1, 2), "Battaniye");
}

TEST_F(ZimmetEkrani, PrintCheckNeedsTickedStudents)
{
    Frm_Zimmet_Islemleri f;
    // Students are listed but none is ticked; the second half of the test has no students listed
    // at all, which gives a different message.
    EXPECT_FALSE(f.SeciliOgrenciVarmi());
    EXPECT_EQ(sonMesaj(), "Listelenecek seçili öğrenci kaydı bulunamadı. Lütfen öğrenci seçiniz.");
    // The range works on Ogr_Konaklik_No: 101 to 105 all lie below 900, so the list comes up
    // empty. By Ogr_Numarasi, 1201 to 1205, everyone would still be listed.
    f.w_baslangic->setText("900");
    f.SpreadYukle();
    EXPECT_FALSE(f.SeciliOgrenciVarmi());
    EXPECT_EQ(sonMesaj(), "Listelenecek kayıt bulunamadı.");
}

TEST_F(ZimmetEkrani, StaffPanelFillsNumberAndName)
{
    Frm_Zimmet_Islemleri f;
    // isVisible is true for a panel only when its window is shown too.
    f.show();
    f.Txt[2]->setText("not");
    f.GorevliPencere();
    EXPECT_TRUE(f.frm_nobetciler->isVisible());
    // The main part is locked while the panel is open, so choosing a staff member must unlock it
    // again, as checked below.
    EXPECT_FALSE(f.frm_1->isEnabled());
    ASSERT_EQ(g(f.spr_nobetci).maxRows(), 2);
    studenttest::EkranResmi(f, "Frm_Zimmet_Islemleri_Gorevli");
    // Row 2 is staff member 9; the button takes the active row, with no tick needed.
    g(f.spr_nobetci).setActiveCell(2, 1);
    f.cmd_tamam->click();
    EXPECT_EQ(f.Txt[0]->text(), "9");
    EXPECT_EQ(f.Txt[1]->text(), "Mehmet Er");
    EXPECT_EQ(f.Txt[2]->text(), "not");  // the note is the clerk's, whoever gives
    EXPECT_TRUE(f.frm_1->isEnabled());
    f.Txt[0]->setText("7");
    // Setting the text from code is no key press, so the lookup of the name is called directly.
    f.GorevliGetir();
    EXPECT_EQ(f.Txt[1]->text(), "Ayşe Kaya");
}

// A note typed before the staff member is chosen, from the panel or by a
// typed number, stays on screen and is stored with the hand-over.
TEST_F(ZimmetEkrani, ANoteTypedBeforeTheStaffMemberIsStored)
{
    struct Secim {
        const char* ne;
        std::function<void(Frm_Zimmet_Islemleri&)> sec;
    };
    // Both ways pick staff member 9, so the checks after the choice are the same for the two.
    const Secim secimler[] = {
        {"staff panel",
         [](Frm_Zimmet_Islemleri& f) {
             f.GorevliPencere();
             g(f.spr_nobetci).setActiveCell(2, 1);
             f.cmd_tamam->click();
         }},
        {"typed number",
         [](Frm_Zimmet_Islemleri& f) {
             f.Txt[0]->setFocus();
             QTest::keyClicks(f.Txt[0], "9");
             QTest::keyClick(f.Txt[0], Qt::Key_Return);
         }},
    };
    for (const Secim& s : secimler) {
        SCOPED_TRACE(s.ne);
        yil_.execute("DELETE FROM OgrenciZimmet");
        Frm_Zimmet_Islemleri f;
        f.show();
        // Keyboard focus belongs to the active window; the way by typed number needs it.
        QApplication::setActiveWindow(&f);
        doldur(f);
        // Removes the 7 that doldur entered, so the name and number can only come from the choice
        // under test.
        f.Txt[0]->clear();
        f.Txt[2]->setText(QStringLiteral("Dönem başı"));
        s.sec(f);
        EXPECT_EQ(f.Txt[1]->text(), "Mehmet Er");
        EXPECT_EQ(f.Txt[2]->text(), "Dönem başı");
        f.KayitTus->click();
        ASSERT_EQ(sonMesaj(), "Kayıt işlemi başarıyla tamamlandı.");
        // The note is stored with a space in front, though the screen shows it without one. Two
        // students with two items each make 4 rows, and the count after this one shows that there
        // are no others.
        EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciZimmet WHERE Z_Aciklama=?", {QStringLiteral(" Dönem başı")}), 4);
        EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciZimmet"), 4);
    }
}

TEST_F(ZimmetEkrani, PerStudentListDeletesTheTickedLine)
{
    // One student and two items, stored without the screen. The blank return date means not yet
    // returned.
    ZimmetGirisi gir{"7", "", "14.09.2026", "__.__.____", {"101"}, {{"Battaniye", "1"}, {"Yastık", "1"}}};
    ASSERT_TRUE(ZimmetKaydet(yil_, gir, {}).tamam);
    gir.aldigiTarih = "01.10.2026";
    // The same items on another date are stored beside the first ones and do not replace them: 2
    // dates x 2 items give the 4 lines expected below.
    ASSERT_TRUE(ZimmetKaydet(yil_, gir, {}).tamam);
    int yenilendi = 0;
    // The callback is how the list tells its opener to refresh; counting the calls shows when a
    // delete took place.
    Frm_ZimmetListesi d(nullptr, "G5", [&] { ++yenilendi; });
    d.Ogrenci_Zimmet_Call(101, 1201);
    grid::Grid& l = g(d.Spr_Zimmet);
    ASSERT_EQ(l.maxRows(), 4);
    studenttest::EkranResmi(d, "Frm_ZimmetListesi");
    d.Cmd_Sil_Click();  // nothing ticked: nothing happens
    EXPECT_EQ(yenilendi, 0);
    // Grid rows start at 1, so 0 stands for not found and the check after the loop stops the test
    // before a wrong row is ticked.
    int hedef = 0;
    // The line is found by item and date, since the item name alone fits two lines and the test
    // assumes no order.
    for (int r = 1; r <= 4; ++r)
        if (l.text(r, 2) == "Battaniye" && l.text(r, 4) == "01.10.2026") hedef = r;
    ASSERT_GT(hedef, 0);
    l.setText(hedef, 1, "1");
    d.Cmd_Sil_Click();
    // One delete refreshes the opener once.
    EXPECT_EQ(yenilendi, 1);
    EXPECT_EQ(l.maxRows(), 3);
    EXPECT_EQ(satirSayisi(), 3);
    // The blanket of 14.09.2026 is still there: the delete goes by the line and not by the item
    // name.
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciZimmet WHERE Z_Malzeme_Adi='Battaniye'"), 1);
}

namespace {

// Enter moves from field to field as the user types a hand-over and a
// range: the note leads to the dates, the first number to the last and on
// to the listing button, never to a picker button that Enter would press.
TEST_F(ZimmetEkrani, EnterMovesFromFieldToField)
{
    Frm_Zimmet_Islemleri f;
    f.show();
    QApplication::setActiveWindow(&f);
    // These are two separate chains, the hand-over fields and the number range, so w_baslangic
    // does not follow from txtTeslim_Tarihi.
    const std::pair<QWidget*, QWidget*> adimlar[] = {{f.Txt[2], f.txtAldigi_Tarih},
                                                     {f.txtAldigi_Tarih, f.txtTeslim_Tarihi},
                                                     {f.w_baslangic, f.w_bitis},
                                                     {f.w_bitis, f.Command1}};
    for (const auto& [kutu, sonraki] : adimlar) {
        // Focus is set anew for each step, so one wrong move does not spoil the steps after it.
        kutu->setFocus();
        // Lets the pending focus events run before the key is sent; the call after the key does
        // the same before the focus is read.
        QCoreApplication::processEvents();
        QTest::keyClick(kutu, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), sonraki) << qPrintable(kutu->objectName());
    }
    // Moving on with Enter, even through empty fields, raises no message.
    EXPECT_TRUE(p_.records().empty());
}

}  // namespace
