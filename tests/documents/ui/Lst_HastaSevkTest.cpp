// The sick-referral screen: its list with kinds and school names, the paper
// rows of the ticked students, the layout each choice opens, the stored
// reference and settings, and the civil-servant frame's toggle.

#include "tests/platform/report/Golden.h"
#include "documents/HastaSevkRaporu.h"
#include "documents/ui/Lst_HastaSevk.h"

#include "platform/forms/MaskedEdit.h"
#include "platform/forms/Placement.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/support/KlavyeYazimi.h"
#include "tests/support/OnizlemeYakala.h"

#include "core/Oturum.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace documents;

namespace {

class Lst_HastaSevkTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        okul(yil_, 1, QStringLiteral("Atatürk Anadolu Lisesi"));
        auto ekle = [&](qint64 no, const char* ad, const char* soyad, const char* tur, QVariant okulNo, QVariant tc) {
            ogrenciEkle(yil_, {no, QString::fromUtf8(ad), QString::fromUtf8(soyad), QStringLiteral("9-A"), "A", "1", "101",
                               {{"Ogr_Turu", QString::fromLatin1(tur)}, {"A_Ogr_Okul_No", okulNo},
                                {"Ogr_Numarasi", QStringLiteral("3%1").arg(no)}, {"Ogr_MernisNo", tc}}});
        };
        oda(yil_, "A", "1", "101");
        ekle(101, "Ayşe", "Demir", "1", 1, QVariant());
        ekle(102, "Mehmet", "Yılmaz", "0", 1, QStringLiteral("12345678901"));
        ekle(103, "Zeynep", "Kutlu", "2", 9, QVariant());
        ekle(104, "Can", "Koç", "3", 1, QVariant());
    }
    void TearDown() override
    {
        use_.reset();
        BelgeFixture::TearDown();
    }
    static void isaretle(Lst_HastaSevk& f, std::initializer_list<int> satirlar)
    {
        grid::Grid& g = f.izgara();
        for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, 1, QStringLiteral("0"));
        for (int r : satirlar) g.setText(r, 1, QStringLiteral("1"));
    }

    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(Lst_HastaSevkTest, ListsKindsAndSchoolNames)
{
    Lst_HastaSevk f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Hasta Sevk Kağıdı"));
    EXPECT_EQ(f.wsayi->text(), QStringLiteral("540 /"));
    EXPECT_EQ(f.wliste_tarihi->vbText(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_FALSE(f.Frame6->isVisibleTo(&f));
    f.Cmd_Goster->click();
    const grid::Grid& g = f.izgara();
    ASSERT_EQ(g.maxRows(), 4);
    EXPECT_EQ(g.text(1, 2), "101");
    EXPECT_EQ(g.text(1, 5), QStringLiteral("Atatürk Anadolu Lisesi"));
    EXPECT_EQ(g.text(3, 5), "");  // no school 9
    QStringList turler, tc;
    for (int r = 1; r <= 4; ++r) {
        turler << g.text(r, 6);
        tc << g.text(r, 9);
    }
    EXPECT_EQ(turler, (QStringList{"0", "1", "1", "0"}));
    EXPECT_EQ(tc, (QStringList{"0", "12345678901", "0", "0"}));
    EXPECT_EQ(g.text(2, 8), "3102");
}

// Which layout opens, and which students get a paper row, by the ticks and
// the two options; each paper carries its own student's kind for the note.
TEST_F(Lst_HastaSevkTest, LayoutChoiceAndPaperRows)
{
    Lst_HastaSevk f;
    f.Cmd_Goster->click();
    ASSERT_EQ(f.izgara().maxRows(), 4);
    struct {
        bool memur, yarim;
        std::initializer_list<int> isaretli;
        SevkCiktisi cikti;
        QStringList kagitlar;  // boarding numbers of the paper rows
        QList<bool> notlar;
    } cases[] = {
        {false, false, {1, 2, 3, 4}, SevkCiktisi::TamSayfa, {"101", "102", "103", "104"}, {false, true, true, false}},
        {false, true, {2}, SevkCiktisi::YarimSayfa, {"102"}, {true}},
        {false, false, {}, SevkCiktisi::TamSayfa, {}, {}},
        {true, false, {1, 2}, SevkCiktisi::Birlesik, {"101"}, {false}},
        {true, true, {2, 3}, SevkCiktisi::MemurFormu, {}, {}},
        {true, false, {4}, SevkCiktisi::TamSayfa, {"104"}, {false}},
        {true, true, {1}, SevkCiktisi::YarimSayfa, {"101"}, {false}},
        {true, false, {}, SevkCiktisi::Hicbiri, {}, {}},
    };
    for (const auto& c : cases) {
        f.chkPYAyriListele->setChecked(c.memur);
        f.chkYarimListele->setChecked(c.yarim);
        isaretle(f, c.isaretli);
        EXPECT_EQ(f.Cikti(), c.cikti);
        std::unique_ptr<rpt::Report> r = f.Rapor();
        EXPECT_EQ(r == nullptr, c.cikti == SevkCiktisi::Hicbiri);
        QStringList nolar;
        QList<bool> notlar;
        for (const QStringList& s : f.Spr_1()) {
            nolar << s.at(kSevkMetni - 1).section(QStringLiteral(" sınıfı "), 1).section(u' ', 0, 0);
            notlar << TedaviNotuBasilir(s);
        }
        EXPECT_EQ(nolar, c.kagitlar) << int(c.cikti);
        EXPECT_EQ(notlar, c.notlar) << int(c.cikti);
    }
}

TEST_F(Lst_HastaSevkTest, CombinedDocumentOfBothKinds)
{
    Lst_HastaSevk f;
    f.Cmd_Goster->click();
    f.chkPYAyriListele->click();
    f.Text1->setText(QStringLiteral("Devlet Hastanesi"));
    f.kurulus_adi->setText(QStringLiteral("Merkez Sağlık Ocağı"));
    f.kurulus_kayit_tarihi->setVbText(QStringLiteral("15.12.2026"));
    isaretle(f, {1, 2, 3, 4});
    std::unique_ptr<rpt::Report> r = f.Rapor();
    ASSERT_TRUE(r);
    r->run();
    // Papers of the paying boarder and the day student (A4), then the forms of
    // the free boarder and the scholarship holder (A5).
    ASSERT_EQ(r->pages().count(), 4);
    EXPECT_EQ(r->pages().page(1).sizeTw, QSizeF(11906, 16838));
    EXPECT_EQ(r->pages().page(2).sizeTw, QSizeF(8391, 11906));
    EXPECT_EQ(r->pages().page(3).sizeTw, QSizeF(8391, 11906));
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_GRAB_DIR", QStringLiteral("Act_HastaSevkBirlesik_ekran")), "");
    if (const QString yol = qEnvironmentVariable("KONAKLIK_GRAB_DIR"); !yol.isEmpty()) {
        f.show();
        QTest::qWait(20);
        f.grab().save(yol + QStringLiteral("/Lst_HastaSevk.png"));
    }
}

TEST_F(Lst_HastaSevkTest, SettingsOnlyByExitReferenceAtEveryPrint)
{
    {
        Lst_HastaSevk f;
        const int tasarim = f.height();  // as tall as with the details shown
        f.chkPYAyriListele->click();
        EXPECT_TRUE(f.Frame6->isVisibleTo(&f));
        EXPECT_EQ(f.height(), tasarim);
        f.yetkilinin_adi_soyadi->setText(QStringLiteral("Hatice Demir"));
        f.kurulus_adi->setText(QStringLiteral("Merkez Sağlık Ocağı"));
        f.wsayi->setText(QStringLiteral("540 / 18"));
        f.Cmd_Liste->click();  // empty grid: nothing prints, the reference is kept
        f.Cmd_Cikis->click();
    }
    {
        Lst_HastaSevk f;
        EXPECT_TRUE(f.chkPYAyriListele->isChecked());
        EXPECT_TRUE(f.Frame6->isVisibleTo(&f));
        EXPECT_EQ(f.yetkilinin_adi_soyadi->text(), QStringLiteral("Hatice Demir"));
        EXPECT_EQ(f.kurulus_adi->text(), QStringLiteral("Merkez Sağlık Ocağı"));
        EXPECT_EQ(f.wsayi->text(), QStringLiteral("540 / 18"));
        // Escape stores nothing.
        const int uzun = f.height();
        f.chkPYAyriListele->click();
        EXPECT_FALSE(f.Frame6->isVisibleTo(&f));
        EXPECT_LT(f.height(), uzun);
        f.yetkilinin_adi_soyadi->setText(QStringLiteral("Başkası"));
        QTest::keyClick(&f, Qt::Key_Escape);
    }
    Lst_HastaSevk f;
    EXPECT_TRUE(f.chkPYAyriListele->isChecked());
    EXPECT_EQ(f.yetkilinin_adi_soyadi->text(), QStringLiteral("Hatice Demir"));
}

// A reference the program folder will not take is not kept quietly: the
// user hears of it at the press, and the papers still print.
TEST_F(Lst_HastaSevkTest, AReferenceThatCannotBeStoredIsReported)
{
    ASSERT_TRUE(QDir(core::oturum().ProgramKlasoru).mkpath(QStringLiteral("desimalno.ini")));
    Lst_HastaSevk f;
    f.wsayi->setText(QStringLiteral("540 / 19"));
    f.Cmd_Liste->click();  // empty grid: it says so, and of the reference
    ASSERT_EQ(p_.count(), 2);
    const auto soylendi = [&](const QString& parca) {
        for (const auto& r : p_.records())
            if (r.text.contains(parca)) return true;
        return false;
    };
    EXPECT_TRUE(soylendi(QStringLiteral("desimalno.ini")));
    EXPECT_TRUE(soylendi(QStringLiteral("Listede öğrenci yok")));
    f.Cmd_Goster->click();
    isaretle(f, {1});
    testsupport::onizlemeyiYakala([&] { f.Cmd_Liste->click(); }, QStringLiteral("sevk"), QString());
    EXPECT_EQ(p_.count(), 3);
}

// The civil-servant details are typed in one go: the tick puts the cursor
// in the first box and Enter moves from box to box, dates through their masks.
TEST_F(Lst_HastaSevkTest, TheDetailsAreTypedWithEnterBetweenTheBoxes)
{
    Lst_HastaSevk f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.chkPYAyriListele->click();
    ASSERT_EQ(QApplication::focusWidget(), f.yetkilinin_adi_soyadi);
    testsupport::klavyeyleBas(QStringLiteral("Hatice Demir\nMudur\n01022027\n12\nMerkez\n03022027\n7\n"));
    EXPECT_EQ(f.yetkilinin_adi_soyadi->text(), QStringLiteral("Hatice Demir"));
    EXPECT_EQ(f.yetkili_unvan->text(), QStringLiteral("Mudur"));
    EXPECT_EQ(f.kurum_kayit_tarihi->value(), QStringLiteral("01.02.2027"));
    EXPECT_EQ(f.kurum_kayit_no->text(), QStringLiteral("12"));
    EXPECT_EQ(f.kurulus_adi->text(), QStringLiteral("Merkez"));
    EXPECT_EQ(f.kurulus_kayit_tarihi->value(), QStringLiteral("03.02.2027"));
    EXPECT_EQ(f.kurulus_no->text(), QStringLiteral("7"));
    EXPECT_EQ(QApplication::focusWidget(), f.saglikkurum_adi);
}

// Ticking the civil-servant form on an open screen keeps the window inside
// the screen: the frame's boxes are reached by scrolling, not lost below it.
TEST_F(Lst_HastaSevkTest, TickingTheCivilServantFormKeepsTheWindowOnTheScreen)
{
    Lst_HastaSevk f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const QRect alan = forms::availableArea(&f);
    const QMargins m = forms::frameAround(&f);
    for (int i = 0; i < 3; ++i) {
        f.chkPYAyriListele->click();
        EXPECT_EQ(f.Frame6->isVisibleTo(&f), i % 2 == 0);
        EXPECT_LE(f.height() + m.top() + m.bottom(), alan.height()) << i;
        EXPECT_LE(f.width() + m.left() + m.right(), alan.width()) << i;
    }
}

}  // namespace
