// The year-grid entry screen and the student's yearly form driven as a user
// would on the two-file fixture. With KONAKLIK_STUDENTS_SHOTS set, both
// screens are also saved as pictures there.

#include "attendance/ui/Frm_devamsizform.h"
#include "attendance/ui/devamsiz_giris.h"
#include "attendance/ui/DevamEkranlari.h"

#include "attendance/GirisRutinleri.h"
#include "attendance/YilIzgarasi.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridPainter.h"
#include "platform/grid/GridView.h"
#include "settings/Takvim.h"
#include "tests/students/EkranResmi.h"
#include "tests/attendance/YilIzgarasiFixture.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

using namespace attendance;

namespace {

const QString kFormSorusu = QStringLiteral("Devamsızlık Bilgilerini Kaydedecek misiniz?");
const QString kGirisSorusu = QStringLiteral("Yaptığınız değişiklikler kayıt edilsin mi?");
const QString kYetkiYok = QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");

class YilIzgarasiEkran : public attendancetest::YilIzgarasiFixture {
protected:
    void SetUp() override
    {
        YilIzgarasiFixture::SetUp();
        ogrenci(yil_, 3, "Ada", "Ak", "9-A");
        ogrenci(yil_, 4, "Bora", "Bal", "9-A");
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Evci, A_Ogr_EvciDonus) VALUES (4,'1','1')",
                     {}, db::FailOnError);
        devam(yil_, 3, metin({{1, u'd'}, {2, u'I'}, {3, u'R'}}), metin({{1, u'd'}}));
    }
    static DevamsizFormGirdileri girdiler(qint64 no)
    {
        return {no, QString::number(no + 100), QStringLiteral("Ada"), QStringLiteral("Ak")};
    }
};

}  // namespace

TEST_F(YilIzgarasiEkran, FormOpensWithTheStoredCountsTheLegendAndTheStudent)
{
    Frm_devamsizform f(girdiler(3));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Öğrenci Devamsızlık Formu"));
    EXPECT_EQ(f.lejant(), (QStringList{"D=Devamsız", "R=Raporlu", "İ=İzinli", "G=Geç", "N=Nöbetçi", "C=Cezalı İz.",
                                       "S=Sevkli", "F=Faaliyet", "M=Mazeret", "E=Evci"}));
    // Both day-strings counted: d + d = 1.0; "I" counts nothing on this form.
    EXPECT_EQ(f.sayi(0), "1.0");
    EXPECT_EQ(f.sayi(1), "1.0");
    EXPECT_EQ(f.sayi(2), "0.0");
    EXPECT_EQ(f.ozursuz(), "1.0");
    EXPECT_EQ(f.ozurlu(), "1.0");
    EXPECT_EQ(f.toplam(), "2.0");
    EXPECT_EQ(f.izgara().text(1, 2), "d");
    EXPECT_EQ(f.izgara().text(1, 3), "I");
    EXPECT_EQ(f.izgara().text(1, 32), "");  // 31 September shows its slot, locked
    EXPECT_TRUE(f.izgara().isLocked(1, 32));
    EXPECT_FALSE(f.kayitAcik());
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik"), 1);

    // The opener finds it by name; without a boarding number it opens nothing.
    EXPECT_TRUE(Ekranlar().contains("Frm_devamsizform"));
    EXPECT_TRUE(EkraniAc("Frm_devamsizform", nullptr, {}, {{"konaklikNo", 0}}).isEmpty());
    EXPECT_FALSE(DevamsizFormGirdileriOku({{"konaklikNo", 0}}).has_value());
    EXPECT_EQ(DevamsizFormGirdileriOku({{"konaklikNo", 7}, {"adi", " Ece "}})->adi, "Ece");
}

// The form fills the screen; its year grid fills its part of the form, in
// any size, with every day number and month name whole.
TEST_F(YilIzgarasiEkran, FormYearGridFillsItsAreaWithWholeCaptions)
{
    Frm_devamsizform f(girdiler(3));
    f.show();
    for (const QSize boyut : {QSize(1366, 728), QSize(1024, 728), QSize(700, 500)}) {
        f.resize(boyut);
        QApplication::processEvents();
        const grid::GridView* v = f.izgaraGorunumu();
        const grid::Grid& g = f.izgara();
        const grid::GridPainter boya(g);
        int genislik = v->rowHeaderWidthPx();
        for (int c = 1; c <= g.maxCols(); ++c) {
            genislik += v->colWidthPx(c);
            const QFontMetrics fm(boya.cellFont(0, c));
            EXPECT_GE(v->colWidthPx(c), fm.horizontalAdvance(g.headerText(c)) + 4) << "kolon " << c;
        }
        const QFontMetrics ay(boya.cellFont(1, 1));
        EXPECT_GE(v->colWidthPx(1), ay.horizontalAdvance(QStringLiteral("Ağustos")) + 4);
        int yukseklik = v->headerHeightPx();
        for (int r = 1; r <= g.maxRows(); ++r)
            yukseklik += v->rowHeightPx(r);
        const QSize alan = v->viewport()->size();
        if (boyut.width() >= 1024) {
            // Filled to within a column and a row.
            EXPECT_GT(genislik, alan.width() - v->colWidthPx(2) - 1) << boyut.width();
            EXPECT_GT(yukseklik, alan.height() - v->rowHeightPx(1) - 1) << boyut.width();
        }
        EXPECT_LE(yukseklik, std::max(alan.height(), 12 * (ay.height() + 4) + v->headerHeightPx()));
    }
}

TEST_F(YilIzgarasiEkran, FormKeysMenuAndCounts)
{
    Frm_devamsizform f(girdiler(3));
    grid::Grid& g = f.izgara();
    struct Durum {
        int satir, sutun;
        QString yazilan;
        QString hucre;       // the cell afterwards
        int sonrakiSutun;    // the active column afterwards
    };
    const Durum durumlar[] = {
        {2, 5, "D", "d", 6},   // lower-cased in morning-and-noon mode, moves on
        {2, 7, "İ", "i", 8},
        {2, 9, "I", "i", 10},
        {2, 11, ".", ".", 12},
        {2, 13, "X", "", 13},  // refused: the cell's text as it was entered
        {2, 14, "Y", "", 14},
        {2, 15, "7", "", 15},
        {3, 32, "D", "", 32},  // 31 November: locked (it shows its slot's blank)
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.yazilan.toStdString());
        g.setActiveCell(d.satir, d.sutun);
        g.typeText(d.yazilan);
        EXPECT_EQ(g.text(d.satir, d.sutun), d.hucre);
        EXPECT_EQ(g.activeCol(), d.sonrakiSutun);
    }
    // After a keyboard entry the counts cover the grid alone: the noon "d" is gone.
    EXPECT_EQ(f.sayi(0), "1.0");  // d (1 Sep) + d (4 Oct)
    EXPECT_EQ(f.sayi(2), "1.0");  // i + i
    EXPECT_TRUE(f.kayitAcik());

    // The menu writes as it stands, counts nothing at once and does not move.
    g.setActiveCell(4, 2);
    QList<QAction*> a = f.menu()->actions();
    ASSERT_EQ(a.size(), 10);
    a[0]->trigger();
    EXPECT_EQ(g.text(4, 2), "Y");
    g.setActiveCell(4, 3);
    a[1]->trigger();
    EXPECT_EQ(g.text(4, 3), "D");
    EXPECT_EQ(g.activeCol(), 3);
    EXPECT_EQ(f.sayi(0), "1.0");

    // Saved: the morning string as the grid holds it, the earlier totals of both strings.
    f.Kayit_Tus_Click();
    EXPECT_FALSE(f.kayitAcik());
    const QString sabah = dizi(yil_, 3, "D_Sabah");
    EXPECT_EQ(sabah.mid(31, 14), "   d i i .    ");
    EXPECT_EQ(sabah.mid(93, 2), "YD");
    EXPECT_EQ(dizi(yil_, 3, "D_Oglen"), metin({{1, u'd'}}));
    // d + d(noon) + d + D = 2.5 unexcused; I + R + i + i = 3.0 excused.
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Onceki_Ozursuz FROM OgrenciGenel WHERE Ogr_Konaklik_No=3"), "2.5");
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Onceki_Ozurlu FROM OgrenciGenel WHERE Ogr_Konaklik_No=3"), "3");
    studenttest::EkranResmi(f, QStringLiteral("Frm_devamsizform"));
}

TEST_F(YilIzgarasiEkran, FormCloseQuestionAndTheWriteRight)
{
    core::oturum().YazmaYetkileri.insert(QStringLiteral("G1"), QStringLiteral("0"));
    Frm_devamsizform f(girdiler(3));
    f.show();
    f.izgara().setActiveCell(2, 5);
    f.izgara().typeText("R");
    // Yes without the right: the refusal, the form stays open with its edits.
    p_.answerMessage(sys::vbYes);
    p_.answerMessage(sys::vbOK);
    f.Command2_Click();
    ASSERT_GE(p_.count(), 2);
    const auto& soru = p_.records()[0];
    EXPECT_EQ(soru.text, kFormSorusu);
    EXPECT_EQ(soru.title, QStringLiteral("Devamsızlık Bilgilerinde Değişiklik Var !"));
    EXPECT_EQ(soru.buttons, sys::vbYesNoCancel);
    EXPECT_EQ(soru.defaultButton, 3);
    EXPECT_EQ(p_.records()[1].text, kYetkiYok);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.kayitAcik());
    EXPECT_FALSE(f.cikisDugmesiyle());
    EXPECT_EQ(dizi(yil_, 3, "D_Sabah"), metin({{1, u'd'}, {2, u'I'}, {3, u'R'}}));

    // Cancel stays; with the right Yes saves and closes.
    p_.answerMessage(sys::vbCancel);
    f.close();
    EXPECT_TRUE(f.isVisible());
    core::oturum().YazmaYetkileri.insert(QStringLiteral("G1"), QStringLiteral("1"));
    p_.answerMessage(sys::vbYes);
    f.Command2_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.cikisDugmesiyle());
    EXPECT_EQ(dizi(yil_, 3, "D_Sabah").at(34), QChar(u'r'));
}

TEST_F(YilIzgarasiEkran, FormSwitchingTheRollCallOffersPendingEditsFirst)
{
    Frm_devamsizform f(girdiler(3));
    f.izgara().setActiveCell(2, 2);
    f.izgara().typeText("S");
    p_.answerMessage(sys::vbNo);
    f.secimDegisti(2);
    EXPECT_EQ(p_.records().back().text, kFormSorusu);
    EXPECT_EQ(f.izgara().text(1, 2), "d");  // the noon string
    EXPECT_EQ(f.izgara().text(2, 2), "");
    EXPECT_FALSE(f.kayitAcik());
    EXPECT_EQ(dizi(yil_, 3, "D_Sabah"), metin({{1, u'd'}, {2, u'I'}, {3, u'R'}}));
}

TEST_F(YilIzgarasiEkran, EntryScreenMarksTheCalendarListsAndLoadsOnChoice)
{
    QString takvim(372, u'0');
    takvim[9] = u'T';   // 10 September: holiday
    takvim[40] = u'X';  // 10 October: locked
    settings::TakvimTablosuHazirla(yil_);
    settings::TakvimHafizasi h;
    settings::TakvimKaydet(yil_, QString(372, u'0'), takvim, h, {});
    devamsiz_giris f;
    grid::Grid& g = f.izgara();
    EXPECT_EQ(g.backColor(1, 11), kTatilRengi);
    EXPECT_TRUE(g.isLocked(2, 11));
    EXPECT_EQ(f.Combo_Mufredat->count(), 2);
    EXPECT_EQ(f.Combo_Mufredat->itemText(1), QStringLiteral("Öğle"));

    f.cmdOgrenciGoster_Click();
    ASSERT_EQ(f.liste().maxRows(), 2);
    EXPECT_EQ(f.liste().text(2, 4), "Evci");
    EXPECT_EQ(f.seciliSatir(), -1);
    EXPECT_EQ(f.secilenNumara(), "3");
    EXPECT_EQ(g.text(1, 2), "");  // nothing loaded yet
    EXPECT_EQ(g.text(1, 32), "X");
    // Typing with no student loaded writes nothing.
    g.setActiveCell(1, 5);
    g.typeText("D");
    EXPECT_EQ(g.text(1, 5), "");
    EXPECT_FALSE(f.kayitAcik());

    f.satiraGit(1);
    EXPECT_EQ(f.seciliSatir(), 1);
    EXPECT_EQ(g.text(1, 2), "d");
    EXPECT_EQ(g.text(1, 3), "I");
    // DEVSIZ., RPR, İZİNLİ (dotless I counted), GEÇ, ..., the sum.
    EXPECT_EQ(f.toplamlar()[0], "1.0");
    EXPECT_EQ(f.toplamlar()[2], "1.0");
    EXPECT_EQ(f.toplamlar()[3], "0");
    EXPECT_EQ(f.toplamlar()[8], "3.0");
    EXPECT_EQ(f.evciBandi(), "");
    f.Sonraki_Click();
    EXPECT_EQ(f.secilenNumara(), "4");
    EXPECT_EQ(f.evciBandi(), QStringLiteral("ÖĞRENCİ YATILI DURUM: EVCİ-PAZAR"));
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM OgrenciDevamsizlik"), 1);  // loading made no row
    f.Onceki_Click();
    EXPECT_EQ(f.secilenNumara(), "3");
    studenttest::EkranResmi(f, QStringLiteral("devamsiz_giris"));
}

TEST_F(YilIzgarasiEkran, EntryScreenSavePathsAreKeyedByTheLoadedStudentAndHalf)
{
    devamsiz_giris f;
    grid::Grid& g = f.izgara();
    f.cmdOgrenciGoster_Click();
    f.satiraGit(1);
    g.setActiveCell(1, 5);
    g.typeText("D");
    EXPECT_EQ(g.text(1, 5), "d");
    EXPECT_EQ(g.activeCol(), 6);
    EXPECT_TRUE(f.kayitAcik());

    // Another student with pending edits: asked; No drops them.
    p_.answerMessage(sys::vbNo);
    f.satiraGit(2);
    EXPECT_EQ(p_.records().back().text, kGirisSorusu);
    EXPECT_EQ(f.secilenNumara(), "4");
    EXPECT_EQ(dizi(yil_, 3, "D_Sabah"), metin({{1, u'd'}, {2, u'I'}, {3, u'R'}}));

    // The noon roll-call chosen with pending morning edits: Yes saves them
    // into the morning string, then the noon codes are shown.
    f.satiraGit(1);
    g.setActiveCell(1, 6);
    g.typeText("R");
    p_.answerMessage(sys::vbYes);
    f.Combo_Mufredat->setCurrentIndex(1);
    f.yarimSecildi(1);
    // The grid's "X" of dates that do not exist is stored with it.
    const QString sabah = metin({{1, u'd'}, {2, u'I'}, {3, u'R'}, {5, u'r'}, {31, u'X'}, {93, u'X'}, {184, u'X'},
                                 {185, u'X'}, {186, u'X'}, {248, u'X'}, {310, u'X'}});
    EXPECT_EQ(dizi(yil_, 3, "D_Sabah"), sabah);
    EXPECT_EQ(g.text(1, 2), "d");
    EXPECT_EQ(g.text(1, 3), "");
    EXPECT_FALSE(f.kayitAcik());

    // Without the right of D9: the refusal, the edits stay and stay marked.
    core::oturum().YazmaYetkileri.insert(QStringLiteral("D9"), QStringLiteral("0"));
    g.setActiveCell(1, 7);
    g.typeText("e");
    p_.answerMessage(sys::vbOK);
    f.Kayit_Tus_Click();
    EXPECT_EQ(p_.records().back().text, kYetkiYok);
    EXPECT_TRUE(f.kayitAcik());
    EXPECT_EQ(g.text(1, 7), "e");
    EXPECT_EQ(dizi(yil_, 3, "D_Oglen"), metin({{1, u'd'}}));

    // With it, the noon string only; "X" cells of impossible dates are written as "X".
    core::oturum().YazmaYetkileri.insert(QStringLiteral("D9"), QStringLiteral("1"));
    f.Kayit_Tus_Click();
    EXPECT_FALSE(f.kayitAcik());
    const QString oglen = dizi(yil_, 3, "D_Oglen");
    EXPECT_EQ(oglen.left(7), "d    e ");
    EXPECT_EQ(oglen.at(30), QChar(u'X'));
    EXPECT_EQ(oglen.size(), 374);
    EXPECT_EQ(dizi(yil_, 3, "D_Sabah"), sabah);
}

TEST_F(YilIzgarasiEkran, RealKeysReachBothGridsThroughTheirViews)
{
    Frm_devamsizform f(girdiler(3));
    f.show();
    auto* v = f.findChild<grid::GridView*>(QStringLiteral("vaSpread1"));
    ASSERT_NE(v, nullptr);
    v->setFocus();
    grid::Grid& g = f.izgara();
    g.setActiveCell(2, 5);
    QTest::keyClicks(v, QStringLiteral("D"));
    EXPECT_EQ(g.text(2, 5), "d");
    EXPECT_EQ(g.activeCol(), 6);
    QTest::keyClick(v, Qt::Key_Left);
    EXPECT_EQ(g.activeCol(), 5);
    QTest::keyClick(v, Qt::Key_Backspace);
    EXPECT_EQ(g.text(2, 5), "");
    EXPECT_EQ(g.activeCol(), 5);
    g.setActiveCell(12, 32);
    QTest::keyClick(v, Qt::Key_Return);
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_EQ(g.activeCol(), 2);
    EXPECT_TRUE(f.kayitAcik());
    p_.answerMessage(sys::vbNo);
    f.close();

    devamsiz_giris d;
    d.show();
    d.cmdOgrenciGoster_Click();
    d.satiraGit(1);
    auto* v2 = d.findChild<grid::GridView*>(QStringLiteral("vaSpread2"));
    ASSERT_NE(v2, nullptr);
    v2->setFocus();
    d.izgara().setActiveCell(1, 5);
    QTest::keyClicks(v2, QStringLiteral("R"));
    EXPECT_EQ(d.izgara().text(1, 5), "r");
    EXPECT_EQ(d.izgara().activeCol(), 6);
    EXPECT_TRUE(d.kayitAcik());
    p_.answerMessage(sys::vbNo);
    d.close();
}

TEST_F(YilIzgarasiEkran, EntryScreenRangeBoxesMoveOnWithEnterAndArrows)
{
    devamsiz_giris d;
    d.show();
    QApplication::setActiveWindow(&d);
    auto* bas = d.findChild<QLineEdit*>(QStringLiteral("txtBaslangicDeger"));
    auto* bit = d.findChild<QLineEdit*>(QStringLiteral("txtBitisDeger"));
    ASSERT_NE(bas, nullptr);
    ASSERT_NE(bit, nullptr);
    const auto bekle = [] { for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(); };
    bas->setFocus();
    bekle();
    QTest::keyClick(bas, Qt::Key_Return);
    bekle();
    EXPECT_EQ(QApplication::focusWidget(), bit);
    QTest::keyClick(bit, Qt::Key_Up);
    bekle();
    EXPECT_EQ(QApplication::focusWidget(), bas);
    QTest::keyClick(bas, Qt::Key_Down);
    bekle();
    EXPECT_EQ(QApplication::focusWidget(), bit);
    d.close();
}
