// The study-hall slip and seating-list screens driven as a user would: a
// refused date, the A5 note, the slip of KONAKLIK.MDB also in archive mode;
// the halls and students with their ticks, the tick-all pair, the list type
// read when "&Liste Al" is pressed, and both screens opened by name. With
// KONAKLIK_STUDENTS_SHOTS set, the screens are saved as pictures there.

#include "attendance/EtutListesi.h"
#include "attendance/EtutListesiRaporu.h"
#include "attendance/EtutYoklamaFisiRaporu.h"
#include "attendance/ui/DevamEkranlari.h"
#include "attendance/ui/Lst_EtutListesi.h"
#include "attendance/ui/frmEtutYoklamaFisi.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/attendance/EtutFisiFixture.h"
#include "tests/students/EkranResmi.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace attendance;

namespace {

class EtutEkranlari : public attendancetest::EtutFisiFixture {
protected:
    void SetUp() override
    {
        EtutFisiFixture::SetUp();
        saat_.setToday(QDate(2026, 10, 5));
        raporOturumu();
        etutBasliklari({"1. Etüt", "2. Etüt", "3. Etüt", "4. Etüt", "5. Etüt"});
        salon("B", "1", "E1", "Etüt 1");
        salon("B", "1", "E2", "Etüt 2");
        for (int no = 1; no <= 6; ++no) {
            ogrenci(no, "9-A", QStringLiteral("Ad%1").arg(no), "Soyad", 100 + no);
            oturt({"B", "1", no <= 3 ? "E1" : "E2"}, no, (no - 1) % 3 + 1, no == 2);
        }
        etutDevam(2, "20261005", 1, "Y", " yok");
        etutDevam(5, "20261005", 3, "H", " revir");
    }
    static QStringList sutun(const grid::Grid& g, int c)
    {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r) l << g.text(r, c);
        return l;
    }

    sys::FakeClock saat_;
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter soru_;
    sys::ScopedPrompter soruKullan_{sys::setPrompter, soru_};
};

TEST_F(EtutEkranlari, SlipRefusesAnInvalidDateAndPrintsTheDayOfKonaklik)
{
    frmEtutYoklamaFisi f;
    EXPECT_EQ(f.windowTitle(), "Etüt Yoklama Fişi");
    EXPECT_TRUE(f.mskIslemTarihi->isBlank());
    for (const char* yanlis : {"", "31.02.2026", "12.13.2026"}) {
        f.mskIslemTarihi->setVbText(QString::fromUtf8(yanlis));
        soru_.clear();
        EXPECT_EQ(f.RaporHazirla(), nullptr) << yanlis;
        ASSERT_EQ(soru_.count(), 1);
        EXPECT_EQ(soru_.last().text, "Geçersiz yoklama tarihi. Lütfen yeni yoklama tarihi giriniz.");
        EXPECT_EQ(soru_.last().title, "Uyarı");
        EXPECT_EQ(soru_.last().icon, sys::vbExclamation);
    }
    f.mskIslemTarihi->setVbText("05.10.2026");
    f.txtNobOgretmen->setText("Hasan Yılmaz");
    f.txtAciklama->setText("Sorun yok.");
    // The slip is of KONAKLIK.MDB also in archive mode.
    arsivModu(true);
    soru_.clear();
    auto r = f.RaporHazirla();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(soru_.count(), 1);
    EXPECT_TRUE(soru_.last().text.startsWith("A4'ün yarısı boyutunda"));
    r->run();
    const QString d = rpt::dump(r->pages());
    EXPECT_TRUE(d.contains("\"Ad2 Soyad\"")) << qPrintable(d);
    EXPECT_TRUE(d.contains("\"Ad5 Soyad\""));
    EXPECT_TRUE(d.contains("\"Hasan Yılmaz\""));
    EXPECT_TRUE(d.contains("\"Sorun yok.\""));
    EXPECT_TRUE(d.contains("\"05.10.2026\""));
    studenttest::EkranResmi(f, "frmEtutYoklamaFisi");
}

TEST_F(EtutEkranlari, SeatingListTicksAndListType)
{
    Lst_EtutListesi f;
    EXPECT_EQ(f.windowTitle(), "Etüt Listesi");
    EXPECT_EQ(f.mskTarih->date(), QDate(2026, 10, 5));
    EXPECT_TRUE(f.OPT_LIST_TIPI[1]->isChecked());
    grid::Grid& salonlar = f.SPR_ETUT_SALONU();
    grid::Grid& liste = f.SprEtutList();
    EXPECT_EQ(sutun(salonlar, kSalonEtiket), (QStringList{"Etüt 1 / B:B K:1 O:E1", "Etüt 2 / B:B K:1 O:E2"}));
    EXPECT_EQ(f.RaporHazirla(), nullptr);  // no students shown yet

    // The second hall unticked by its tick cell, then the students shown.
    ASSERT_TRUE(salonlar.toggleCheck(2, kSalonTik));
    QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
    EXPECT_EQ(sutun(liste, kListeNo), (QStringList{"1", "2", "3"}));
    // Ticking it again without showing keeps the grid as it is.
    ASSERT_TRUE(salonlar.toggleCheck(2, kSalonTik));
    EXPECT_EQ(liste.maxRows(), 3);
    QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
    EXPECT_EQ(liste.maxRows(), 6);

    // The pair: untick all, then tick all; the one shown is the next action.
    EXPECT_TRUE(f.picDeselect[1]->isVisibleTo(&f));
    QTest::mouseClick(f.picDeselect[1], Qt::LeftButton);
    EXPECT_EQ(sutun(liste, kListeTik), QStringList(6, QStringLiteral("0")));
    EXPECT_TRUE(f.picSelect[1]->isVisibleTo(&f));
    EXPECT_FALSE(f.picDeselect[1]->isVisibleTo(&f));
    QTest::mouseClick(f.picSelect[1], Qt::LeftButton);
    EXPECT_EQ(sutun(liste, kListeTik), QStringList(6, QStringLiteral("1")));
    QTest::mouseClick(f.picDeselect[0], Qt::LeftButton);
    EXPECT_EQ(sutun(salonlar, kSalonTik), (QStringList{"0", "0"}));

    // The list type is read when "&Liste Al" is pressed.
    auto r = f.RaporHazirla();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), "Act_EtutListesi");
    f.OPT_LIST_TIPI[0]->setChecked(true);
    r = f.RaporHazirla();
    EXPECT_EQ(r->name(), "Act_EtutListesi_Resimli");
    r->run();
    ASSERT_EQ(r->pages().count(), 2);
    EXPECT_TRUE(rpt::dump(r->pages()).contains("\"Ad2 Soyad\""));  // the first hall's president
    EXPECT_EQ(soru_.count(), 0);
    studenttest::EkranResmi(f, "Lst_EtutListesi");
}

TEST_F(EtutEkranlari, BothScreensOpenFromTheirNodes)
{
    EXPECT_TRUE(Ekranlar().contains("frmEtutYoklamaFisi"));
    EXPECT_TRUE(Ekranlar().contains("Lst_EtutListesi"));
    EXPECT_EQ(EkraninDugumu("frmEtutYoklamaFisi"), "D13");
    EXPECT_EQ(EkraninDugumu("Lst_EtutListesi"), "L24");
}

}  // namespace
