// The quick entry screen driven as a user would on the two-file fixture: the
// Enter tests of the boarding number, the room cascade, the years warning,
// the row buttons, the save with a refused row and the closing question.
// With KONAKLIK_STUDENTS_SHOTS set, the screen is also saved as a picture.

#include "students/ui/Frm_Ogrenci_Hizli_Kayit.h"

#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridPainter.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/EkranResmi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/EkranKapatma.h"
#include "tests/support/KlavyeYazimi.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>

using namespace students;
using K = Frm_Ogrenci_Hizli_Kayit;

namespace {

class HizliKayitEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().YazmaYetkileri.insert(QStringLiteral("G2"), QStringLiteral("1"));
        core::oturum().MaxKalisYili = QStringLiteral("4");
        okul(yil_, 1, QStringLiteral("Merkez Lisesi"));
        okul(yil_, 2, QStringLiteral("Fen Lisesi"));
        oda(yil_, "A", "1", "11", "Y", 4, 4);
        oda(yil_, "A", "1", "12", "E", 4, 4);
        oda(yil_, "A", "2", "21", "Y", 2, 2);
        oda(yil_, "B", "1", "11", "Y", 2, 2);
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                     "A_Ogr_Yatak_No, A_Ogr_Dolap_No) VALUES (900,'A','1','11','1','1')",
                     {}, db::FailOnError);
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Sinif) VALUES (900, 950, '9-A')", {},
                     db::FailOnError);
    }
    // Types a cell's text as a user would (the edit is committed).
    static void yaz(grid::Grid& g, int r, int c, const QString& t)
    {
        g.setActiveCell(r, c);
        g.beginEdit();
        g.setEditText(t);
        g.commitEdit();
    }
    static void satirYaz(grid::Grid& g, int r, const QString& no, const QString& okulNo, int okul)
    {
        yaz(g, r, K::kKonaklik, no);
        yaz(g, r, K::kOkulNo, okulNo);
        yaz(g, r, K::kAdi, QStringLiteral("Ad") + no);
        yaz(g, r, K::kSoyadi, QStringLiteral("SOYAD"));
        if (okul >= 0) {
            g.setActiveCell(r, K::kOkul);
            g.setActiveCell(r, K::kTuru);  // leaving the school column fills its list
            g.pickComboItem(r, K::kOkul, okul);
        }
    }

    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

}  // namespace

TEST_F(HizliKayitEkrani, OpensWithOneEmptyRowAndNothingToSave)
{
    K f;
    grid::Grid& g = f.izgara();
    EXPECT_EQ(f.objectName(), QStringLiteral("Frm_Ogrenci_Hizli_Kayıt"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Hızlı Öğrenci Giriş İşlemleri"));
    EXPECT_EQ(g.maxCols(), 15);
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.headerText(1), QStringLiteral("Konaklik Numarası"));
    EXPECT_EQ(g.headerText(13), QStringLiteral("Kayıtlı Olduğu Okul"));
    EXPECT_EQ(g.text(1, K::kTuru), QStringLiteral("Parasız Yatılı"));
    EXPECT_EQ(g.items(1, K::kBina), (QStringList{"A", "B"}));
    EXPECT_EQ(g.items(1, K::kSinif), QStringList{"9-A"});
    // The schools are listed from the first row on, before the caret has
    // been in their column.
    EXPECT_EQ(g.items(1, K::kOkul), (QStringList{"Merkez Lisesi", "Fen Lisesi"}));
    EXPECT_FALSE(f.kaydetDugmesi()->isEnabled());
    f.ekleDugmesi()->click();
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(2, K::kTuru), QStringLiteral("Parasız Yatılı"));
    EXPECT_EQ(g.items(2, K::kOkul), (QStringList{"Merkez Lisesi", "Fen Lisesi"}));
    EXPECT_TRUE(f.kaydetDugmesi()->isEnabled());
}

TEST_F(HizliKayitEkrani, NarrowColumnsShowTheirHeadersAndValuesWhole)
{
    K f;
    f.show();
    auto* v = f.findChild<grid::GridView*>(QStringLiteral("Spr_Ogrenci"));
    ASSERT_NE(v, nullptr);
    const QFontMetrics fm(grid::GridPainter(f.izgara()).font(grid::FontSpec{}));
    struct Durum {
        int kolon;
        QString metin;
        bool liste;  // a list cell keeps room for its drop button
    };
    const Durum tablo[] = {
        {K::kCinsiyet, QStringLiteral("Cinsiyeti"), false},
        {K::kCinsiyet, QStringLiteral("Erkek"), true},
        {K::kCinsiyet, QStringLiteral("Kız"), true},
        {K::kOda, QStringLiteral("Oda"), false},
        {K::kOda, QStringLiteral("101"), true},
        {K::kOda, QStringLiteral("508"), true},
        {K::kTuru, QStringLiteral("Parasız Yatılı"), true},
        {K::kTuru, QStringLiteral("Paralı Yatılı"), true},
        {K::kTuru, QStringLiteral("Gündüzlü"), true},
        {K::kYatak, QStringLiteral("6"), true},
        {K::kBina, QStringLiteral("A"), true},
    };
    for (const Durum& d : tablo) {
        // The cell's text area: two pixels of margin each side, and the
        // drop button with its gap in a list cell.
        const int alan = v->colWidthPx(d.kolon) - 4 - (d.liste ? 16 : 0);
        EXPECT_LE(fm.horizontalAdvance(d.metin), alan) << qPrintable(d.metin) << " in column " << d.kolon;
    }
}

TEST_F(HizliKayitEkrani, EnterTestsTheBoardingNumber)
{
    K f;
    grid::Grid& g = f.izgara();
    yaz(g, 1, K::kKonaklik, "5");
    g.key(13);
    EXPECT_EQ(g.activeCol(), K::kOkulNo);
    f.ekleDugmesi()->click();
    yaz(g, 2, K::kKonaklik, "5");
    g.key(13);
    ASSERT_FALSE(p_.records().isEmpty());
    EXPECT_EQ(p_.records().last().text, QStringLiteral("Kullanmak istediğiniz numara 1. satır da kullanılmaktadır."));
    EXPECT_EQ(g.text(2, K::kKonaklik), QString());
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeCol(), K::kKonaklik);

    yaz(g, 2, K::kKonaklik, "900");
    g.key(13);
    EXPECT_EQ(p_.records().last().text, QStringLiteral("Girilen Numarada Öğrenci Kayıtlı"));
    EXPECT_EQ(g.text(2, K::kKonaklik), QString());

    // Enter in the last column adds a row and moves to its start.
    const int soru = p_.records().size();
    g.setActiveCell(1, K::kEvci);
    g.key(13);
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeCol(), K::kKonaklik);
    EXPECT_EQ(p_.records().size(), soru);
}

TEST_F(HizliKayitEkrani, LeavingACellFillsTheNextPlacementList)
{
    K f;
    grid::Grid& g = f.izgara();
    g.setActiveCell(1, K::kBina);
    g.pickComboItem(1, K::kBina, 0);  // A
    g.setActiveCell(1, K::kKat);
    EXPECT_EQ(g.items(1, K::kKat), (QStringList{"1", "2"}));
    g.pickComboItem(1, K::kKat, 0);
    g.setActiveCell(1, K::kOda);
    EXPECT_EQ(g.items(1, K::kOda), QStringList{"11"});  // the study room is not offered
    g.pickComboItem(1, K::kOda, 0);
    g.setActiveCell(1, K::kYatak);
    EXPECT_EQ(g.items(1, K::kYatak), (QStringList{"2", "3", "4"}));
    g.pickComboItem(1, K::kYatak, 0);
    g.setActiveCell(1, K::kDolap);
    EXPECT_EQ(g.items(1, K::kDolap), (QStringList{"2", "3", "4"}));

    // The row below is offered neither the bed nor the locker of the row above.
    f.ekleDugmesi()->click();
    g.pickComboItem(1, K::kDolap, 1);  // 3
    for (int c : {int(K::kBina), int(K::kKat), int(K::kOda)}) g.setText(2, c, g.text(1, c));
    g.setActiveCell(2, K::kOda);
    g.setActiveCell(2, K::kYatak);
    EXPECT_EQ(g.items(2, K::kYatak), (QStringList{"3", "4"}));
    g.setActiveCell(2, K::kDolap);
    EXPECT_EQ(g.items(2, K::kDolap), (QStringList{"2", "4"}));
}

// The lists of one row's place never change what another row holds: the
// bed picked on row 1 stays when row 2 lists the beds of another room.
TEST_F(HizliKayitEkrani, ARowsPlaceStaysWhenTheNextRowListsAnotherRoom)
{
    K f;
    grid::Grid& g = f.izgara();
    const auto yer = [&g](int r, const char* kat, const char* oda, const char* yatak) {
        const std::pair<int, QString> adimlar[] = {{K::kBina, QStringLiteral("A")},
                                                   {K::kKat, QString::fromLatin1(kat)},
                                                   {K::kOda, QString::fromLatin1(oda)},
                                                   {K::kYatak, QString::fromLatin1(yatak)}};
        for (const auto& [c, oge] : adimlar) {
            g.setActiveCell(r, c);
            g.pickComboItem(r, c, int(g.items(r, c).indexOf(oge)));
        }
        g.setActiveCell(r, K::kDolap);
    };
    yer(1, "1", "11", "3");
    f.ekleDugmesi()->click();
    yer(2, "2", "21", "2");
    EXPECT_EQ((QStringList{g.text(1, K::kKat), g.text(1, K::kOda), g.text(1, K::kYatak)}), (QStringList{"1", "11", "3"}));
    EXPECT_EQ((QStringList{g.text(2, K::kKat), g.text(2, K::kOda), g.text(2, K::kYatak)}), (QStringList{"2", "21", "2"}));
    EXPECT_EQ(f.satirOku(1).yatak, "3");

    // Listing row 1's room again keeps its bed while the room still offers it.
    g.setActiveCell(1, K::kOda);
    g.setActiveCell(1, K::kYatak);
    EXPECT_EQ(g.text(1, K::kYatak), "3");
}

// A room typed into a new row's room cell is that room: "101" never stores
// room 102 (full) beside it, and the room's free bed is offered next.
TEST_F(HizliKayitEkrani, ARoomTypedIntoANewRowIsThatRoom)
{
    oda(yil_, "A", "3", "101", "Y", 1, 1);
    oda(yil_, "A", "3", "102", "Y", 1, 1);
    yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                 "A_Ogr_Yatak_No, A_Ogr_Dolap_No) VALUES (901,'A','3','102','1','1')",
                 {}, db::FailOnError);
    K f;
    f.show();
    grid::Grid& g = f.izgara();
    f.ekleDugmesi()->click();
    satirYaz(g, 2, "5", "55", 0);
    QApplication::setActiveWindow(&f);
    f.izgaraGorunumu()->setFocus();
    // Each cell typed as the clerk types it, the caret moved on after.
    const std::pair<int, const char*> tuslar[] = {
        {K::kBina, "A"}, {K::kKat, "3"}, {K::kOda, "101"}, {K::kYatak, "1"}, {K::kDolap, "1"}};
    for (const auto& [kolon, metin] : tuslar) {
        g.setActiveCell(2, kolon);
        QTest::keyClicks(f.izgaraGorunumu(), metin);
        QTest::keyClick(f.izgaraGorunumu(), Qt::Key_Return);
        EXPECT_EQ(g.text(2, kolon), QString::fromLatin1(metin)) << "column " << kolon;
    }
    g.setActiveCell(2, K::kKalYil);
    p_.answerMessage(sys::vbOK);
    f.kaydetDugmesi()->click();
    EXPECT_FALSE(f.kayitHatasi()) << qPrintable(p_.records().isEmpty() ? QString() : p_.records().last().text);
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Oda_No || '/' || A_Ogr_Yatak_No || '/' || A_Ogr_Dolap_No FROM OgrenciKonaklik "
                         "WHERE A_Ogr_Konaklik_No=5"),
              "101/1/1");
    f.hide();
}

// The first row typed by keys alone, as a clerk types it: one key at a time
// (the desktop's key interval set to 1 ms here, every key comes after it,
// as at 1.5 s a key), a wrong key taken back by Backspace, Enter after each
// cell. The school exists and is chosen by its first letter; room 102 is
// stored, not 101 beside it.
TEST_F(HizliKayitEkrani, TheFirstRowTypedByKeysAtAClerksPaceIsStoredAsTyped)
{
    oda(yil_, "A", "3", "101", "Y", 2, 2);
    oda(yil_, "A", "3", "102", "Y", 2, 2);
    QStyleHints* ipucu = QGuiApplication::styleHints();
    const int aralik = ipucu->keyboardInputInterval();
    ipucu->setKeyboardInputInterval(1);
    K f;
    f.show();
    QApplication::setActiveWindow(&f);
    grid::Grid& g = f.izgara();
    grid::GridView* v = f.izgaraGorunumu();
    v->setFocus();
    g.setActiveCell(1, K::kKonaklik);
    // \b: Backspace; \n: Enter.
    const QString tuslar = QStringLiteral("5\n55\nAli\nKaya\n9-A\ne\nA\n3\n105\b2\n2\n2\n1\nf\n");
    for (const QChar ch : tuslar) {
        QWidget* odak = QApplication::focusWidget();
        ASSERT_TRUE(odak == v || v->isAncestorOf(odak)) << "the keyboard left the grid";
        if (ch == u'\n')
            QTest::keyClick(odak, Qt::Key_Return);
        else if (ch == u'\b')
            QTest::keyClick(odak, Qt::Key_Backspace);
        else
            testsupport::harfHarfBas(odak, QString(ch));
        QTest::qWait(3);  // longer than the key interval
    }
    ipucu->setKeyboardInputInterval(aralik);
    p_.answerMessage(sys::vbOK);
    f.kaydetDugmesi()->click();
    EXPECT_FALSE(f.kayitHatasi()) << qPrintable(p_.records().isEmpty() ? QString() : p_.records().last().text);
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Bina_No || '/' || A_Ogr_Kat_No || '/' || A_Ogr_Oda_No || '/' || A_Ogr_Yatak_No "
                         "|| '/' || A_Ogr_Dolap_No || '/' || A_Ogr_Okul_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=5"),
              "A/3/102/2/2/2");
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Nufus_Cinsiyet FROM OgrenciGenel WHERE Ogr_Konaklik_No=5"), "E");
    f.hide();
}

// After a save that refused rows, the keyboard is in the first refused row
// (not on "Kaydet", where the press left it), ready to mend it.
TEST_F(HizliKayitEkrani, AfterRefusedRowsTheCaretIsInTheFirstRefusedRow)
{
    K f;
    f.show();
    QApplication::setActiveWindow(&f);
    grid::Grid& g = f.izgara();
    satirYaz(g, 1, "1", "11", 0);
    f.ekleDugmesi()->click();
    satirYaz(g, 2, "2", "12", -1);  // no school while there are two
    f.kaydetDugmesi()->setFocus();
    p_.answerMessage(sys::vbOK);
    f.kaydetDugmesi()->click();
    ASSERT_TRUE(f.kayitHatasi());
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, K::kKonaklik), "2");
    QWidget* odak = QApplication::focusWidget();
    EXPECT_TRUE(odak == f.izgaraGorunumu() || f.izgaraGorunumu()->isAncestorOf(odak))
        << (odak ? odak->objectName().toStdString() : "none");
    EXPECT_EQ(g.activeRow(), 1);
    f.hide();
}

TEST_F(HizliKayitEkrani, YearsAboveTheMaximumWarnAndStay)
{
    K f;
    grid::Grid& g = f.izgara();
    yaz(g, 1, K::kKalYil, "5");
    ASSERT_FALSE(p_.records().isEmpty());
    EXPECT_EQ(p_.records().last().text,
              QStringLiteral("Sabit Bilgilerde Maximum Kalma Yılı 4 olup bundan büyük deger giremezsiniz"));
    EXPECT_EQ(g.text(1, K::kKalYil), "5");
    const int n = p_.records().size();
    yaz(g, 1, K::kKalYil, "4");
    yaz(g, 1, K::kKalYil, "");
    EXPECT_EQ(p_.records().size(), n);
}

TEST_F(HizliKayitEkrani, SaveKeepsRefusedRowsAndClosingAsks)
{
    K f;
    grid::Grid& g = f.izgara();
    satirYaz(g, 1, "1", "11", 0);
    f.ekleDugmesi()->click();
    satirYaz(g, 2, "2", "12", -1);  // no school while there are two
    f.ekleDugmesi()->click();
    satirYaz(g, 3, "3", "13", 1);
    g.setActiveCell(3, K::kCinsiyet);
    g.pickComboItem(3, K::kCinsiyet, 1);  // Kız
    studenttest::EkranResmi(f, QStringLiteral("Frm_Ogrenci_Hizli_Kayit"));

    p_.answerMessage(sys::vbOK);
    f.kaydetDugmesi()->click();
    EXPECT_TRUE(f.kayitHatasi());
    EXPECT_TRUE(p_.records().last().text.contains("2. satır (2 Ad2 SOYAD): Öğrencinin okul bilgisini boş geçemezsiniz."))
        << qPrintable(p_.records().last().text);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, K::kKonaklik), "2");
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No IN (1,3)"), 2);
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Nufus_Cinsiyet FROM OgrenciGenel WHERE Ogr_Konaklik_No=3"), "K");
    EXPECT_TRUE(f.kaydetDugmesi()->isEnabled());

    // Closing asks; Yes saves again, the row is still refused, the screen stays.
    f.show();
    p_.answerMessage(sys::vbYes);
    p_.answerMessage(sys::vbOK);
    testsupport::EkraniKapat(f, f.cikisDugmesi(), testsupport::Kapanis::Cikis);
    EXPECT_EQ(testsupport::SoruSayisi(p_, QStringLiteral("Bilgiler kayıt edilsin mi?")), 1);
    EXPECT_TRUE(f.isVisible());

    // The school picked, the save stores the row and empties the grid.
    g.setActiveCell(1, K::kOkul);
    g.setActiveCell(1, K::kTuru);
    g.pickComboItem(1, K::kOkul, 1);
    f.kaydetDugmesi()->click();
    EXPECT_FALSE(f.kayitHatasi());
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, K::kKonaklik), QString());
    EXPECT_FALSE(f.kaydetDugmesi()->isEnabled());
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Okul_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=2"), "2");
    f.hide();
}

TEST_F(HizliKayitEkrani, DeletingARowLeavesTheOthersUnsaved)
{
    K f;
    grid::Grid& g = f.izgara();
    yaz(g, 1, K::kKonaklik, "7");
    f.ekleDugmesi()->click();
    yaz(g, 2, K::kKonaklik, "8");
    f.silDugmesi()->click();
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, K::kKonaklik), "7");
    EXPECT_TRUE(f.hasUnsavedChanges());
    EXPECT_TRUE(f.kaydetDugmesi()->isEnabled());
    f.show();
    p_.answerMessage(sys::vbNo);
    testsupport::EkraniKapat(f, f.cikisDugmesi(), testsupport::Kapanis::KapatmaKutusu);
    EXPECT_EQ(testsupport::SoruSayisi(p_, QStringLiteral("Bilgiler kayıt edilsin mi?")), 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel"), 1);

    // The only row deleted: nothing left to save, "Satır &Ekle" adds nothing.
    K h;
    h.silDugmesi()->click();
    EXPECT_EQ(h.izgara().maxRows(), 0);
    EXPECT_FALSE(h.hasUnsavedChanges());
    h.ekleDugmesi()->click();
    EXPECT_EQ(h.izgara().maxRows(), 0);
}
