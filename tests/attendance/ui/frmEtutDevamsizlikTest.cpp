// The study-hall entry screen driven as a user would: a day entered by
// student and by period with Enter and first letters, the save question
// before another period, date or way of entry (the rows go under what was
// loaded), a kind picked with the mouse marking the change, the close box
// asking, and the warning about periods beyond the fifth. With
// KONAKLIK_ATTENDANCE_SHOTS set, the screen is saved as pictures there.

#include "attendance/ui/frmEtutDevamsizlik.h"
#include "common/MenuYolu.h"
#include "core/VeriDosyalari.h"
#include "core/Yetki.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/Clock.h"
#include "tests/attendance/EtutDevamFixture.h"
#include "tests/students/OgrenciUretici.h"
#include "tests/support/KlavyeYazimi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QTest>

using namespace attendance;

namespace {

class EtutGirisEkrani : public attendancetest::EtutDevamFixture {
protected:
    void SetUp() override
    {
        EtutDevamFixture::SetUp();
        donemler(5);
    }
    void donemler(int n)
    {
        db::Database s = core::SabitVeritabaniAc();
        s.execute("DELETE FROM ETUTSAAT", {}, db::FailOnError);
        for (int i = 1; i <= n; ++i)
            s.execute("INSERT INTO ETUTSAAT (ETUT_ID, OKUL_NO, ETUT_YIL, ETUT_BASLIK, ETUT_SAAT) "
                      "VALUES (?,1,'2026-2027',?,?)",
                      {i, QStringLiteral("%1. Etüt").arg(i), QStringLiteral("%1:00").arg(17 + i)}, db::FailOnError);
    }
    // A number typed into the active cell, then Enter.
    static void numaraGir(grid::Grid& g, qint64 no)
    {
        g.setText(g.activeRow(), g.activeCol(), QString::number(no));
        g.key(13);
    }
    // A kind typed by its first letter and the cell left (the list cell
    // stores what is typed as it is left: here the screen's command is
    // called directly, without the focus leaving the grid).
    static void turSec(grid::Grid& g, QChar harf)
    {
        g.key(0, 0, harf);
        g.commitEdit();
    }
    static void resim(frmEtutDevamsizlik& f, const char* ad)
    {
        const QByteArray klasor = qgetenv("KONAKLIK_ATTENDANCE_SHOTS");
        if (klasor.isEmpty()) return;
        f.show();
        QCoreApplication::processEvents();
        f.grab().save(QString::fromLocal8Bit(klasor) + "/" + ad + ".png");
    }

    sys::FakeClock saat_{QDateTime(QDate(2026, 10, 5), QTime(20, 0))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
};

TEST_F(EtutGirisEkrani, OpensOnTodayAndTheFirstPeriodWithItsRowsLoaded)
{
    satir(12, "20261005", 1, "H");
    satir(13, "20261005", 2, "Y");
    frmEtutDevamsizlik f;
    EXPECT_EQ(f.windowTitle(), "Etüt Devamsızlık Girişi");
    EXPECT_EQ(f.mskIslemTarihi->vbText(), "05.10.2026");
    EXPECT_EQ(f.cmbEtut->count(), 5);
    EXPECT_EQ(f.cmbEtut->currentText(), "1. Etüt");
    EXPECT_EQ(f.txtEtutSaati->text(), "18:00");
    EXPECT_TRUE(f.OgrenciBazli());
    grid::Grid& g = f.SprEtutDevamsizlik();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, kEoAdi), "Ayşe");
    EXPECT_EQ(g.text(1, kEoTur), "HASTA");
    EXPECT_EQ(f.lblEvciUyari->text(), "ÖĞRENCİ YATILI DURUM: EVCİ-PAZARTESİ");
    EXPECT_EQ(g.headerText(kEoTur), "Devamsızlık Türü");
    EXPECT_EQ(f.SprEtudDevamEtutBaz().headerText(kEbEtut1 + 4), "5. Etüt");
    EXPECT_FALSE(f.DegisiklikYapildi());
    EXPECT_EQ(p_.count(), 0);
}

TEST_F(EtutGirisEkrani, ADayByStudentIsTypedWithEnterAndFirstLettersAndSaved)
{
    satir(11, "20261005", 2, "Y");  // another period of the day stays
    frmEtutDevamsizlik f;
    grid::Grid& g = f.SprEtutDevamsizlik();
    ASSERT_EQ(g.maxRows(), 1);
    g.setActiveCell(1, kEoNo);
    numaraGir(g, 13);
    EXPECT_EQ(g.text(1, kEoSoyadi), "Işık");
    EXPECT_EQ(g.activeCol(), kEoTur);
    EXPECT_EQ(g.maxRows(), 2);  // an empty row after the last
    turSec(g, QChar(u'n'));
    EXPECT_EQ(g.text(1, kEoTur), "NÖBETÇİ");
    g.key(13);
    EXPECT_EQ(g.activeCol(), kEoAciklama);
    g.setText(1, kEoAciklama, "kapı nöbeti");
    g.key(13);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeCol(), kEoNo);
    numaraGir(g, 13);  // the same student again
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Bu Numara 1. satırda listeye eklenmiş.");
    EXPECT_EQ(g.text(2, kEoNo), "");
    EXPECT_EQ(g.activeCol(), kEoNo);
    numaraGir(g, 11);
    turSec(g, QChar(u'y'));
    EXPECT_TRUE(f.DegisiklikYapildi());
    resim(f, "etut_giris_ogrenci");
    EXPECT_TRUE(f.cmdKayit_Click());
    EXPECT_FALSE(f.DegisiklikYapildi());
    EXPECT_EQ(satirlar(), (QStringList{"11 20261005 1 18:00 Y | | 0", "11 20261005 2 eski Y | | 0",
                                       "13 20261005 1 18:00 N | kapı nöbeti| 0"}));
}

TEST_F(EtutGirisEkrani, AnotherPeriodAsksFirstAndTheEditsGoUnderThePeriodTheyWereLoadedFor)
{
    satir(12, "20261005", 3, "R");
    frmEtutDevamsizlik f;
    grid::Grid& g = f.SprEtutDevamsizlik();
    g.setActiveCell(1, kEoNo);
    numaraGir(g, 11);
    turSec(g, QChar(u'g'));
    p_.answerMessage(sys::vbYes);
    f.cmbEtut->setCurrentIndex(2);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Değişiklikleri Kaydetmek İstiyormusunuz ?");
    EXPECT_EQ(p_.last().title, "KAYIT");
    EXPECT_EQ(satirlar(), (QStringList{"11 20261005 1 18:00 G | | 0", "12 20261005 3 eski R | | 0"}));
    EXPECT_EQ(f.txtEtutSaati->text(), "20:00");
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, kEoTur), "RAPORLU");
    EXPECT_FALSE(f.DegisiklikYapildi());

    // No: the edits are dropped, nothing is written.
    g.setComboIndex(1, kEoTur, 0);
    g.pickComboItem(1, kEoTur, 1);
    p_.answerMessage(sys::vbNo);
    f.cmbEtut->setCurrentIndex(1);
    EXPECT_EQ(satirlar(), (QStringList{"11 20261005 1 18:00 G | | 0", "12 20261005 3 eski R | | 0"}));
}

TEST_F(EtutGirisEkrani, ADateTypedOverTheBoxSavesTheRowsUnderTheDateTheyWereLoadedFor)
{
    frmEtutDevamsizlik f;
    grid::Grid& g = f.SprEtutDevamsizlik();
    g.setActiveCell(1, kEoNo);
    numaraGir(g, 12);
    turSec(g, QChar(u'h'));
    f.mskIslemTarihi->setVbText("06.10.2026");
    p_.answerMessage(sys::vbYes);
    f.mskIslemTarihi_LostFocus();
    EXPECT_EQ(satirlar(), QStringList{"12 20261005 1 18:00 H | | 0"});
    EXPECT_EQ(f.giris().yukluTarih(), "06.10.2026");
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, kEoNo), "");

    // "K&ayıt" with a date typed but not left: the date is taken first.
    g.setActiveCell(1, kEoNo);
    numaraGir(g, 13);
    turSec(g, QChar(u'y'));
    f.mskIslemTarihi->setVbText("07.10.2026");
    p_.answerMessage(sys::vbYes);
    EXPECT_FALSE(f.cmdKayit_Click());
    EXPECT_EQ(satirlar(), (QStringList{"12 20261005 1 18:00 H | | 0", "13 20261006 1 18:00 Y | | 0"}));
    EXPECT_EQ(f.giris().yukluTarih(), "07.10.2026");

    // A date that is no date: the grids are emptied and nothing can be saved.
    f.mskIslemTarihi->setVbText("31.02.2026");
    f.mskIslemTarihi_LostFocus();
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_FALSE(f.giris().yuklu());
    EXPECT_FALSE(f.cmdKayit_Click());
    EXPECT_EQ(p_.last().text, "İşlem tarihi geçersiz. Lütfen geçerli işlem tarihi giriniz.");
}

TEST_F(EtutGirisEkrani, SavingWithTheDateBoxEmptiedWarnsDeletesNothingAndKeepsTheEdits)
{
    satir(12, "20261005", 1, "R");
    frmEtutDevamsizlik f;
    grid::Grid& g = f.SprEtutDevamsizlik();
    ASSERT_EQ(g.maxRows(), 1);
    g.setComboIndex(1, kEoTur, 0);
    g.pickComboItem(1, kEoTur, 1);
    ASSERT_TRUE(f.DegisiklikYapildi());
    const QString tur = g.text(1, kEoTur);
    ASSERT_NE(tur, "RAPORLU");
    for (const char* kutu : {"__.__.____", "12.1_.____", "31.02.2026"}) {
        SCOPED_TRACE(kutu);
        f.mskIslemTarihi->setVbText(QString::fromUtf8(kutu));
        const int onceki = p_.count();
        // No question is asked: any answer would throw the edits away or save
        // them under a date the box no longer shows.
        p_.answerMessage(sys::vbNo);
        EXPECT_FALSE(f.cmdKayit_Click());
        ASSERT_EQ(p_.count(), onceki + 1);
        EXPECT_EQ(p_.last().text, "İşlem tarihi geçersiz. Lütfen geçerli işlem tarihi giriniz.");
        EXPECT_EQ(p_.last().title, "Dikkat");
        EXPECT_EQ(satirlar(), QStringList{"12 20261005 1 eski R | | 0"});
        EXPECT_EQ(g.maxRows(), 1);
        EXPECT_EQ(g.text(1, kEoTur), tur);
        EXPECT_TRUE(f.DegisiklikYapildi());
    }
}

// The mouse path of the same: the click on "K&ayıt" first takes the focus
// from the emptied box. Leaving a box that holds no date asks nothing, so
// the click gives only the warning and the edits stay; a date typed
// afterwards asks as before.
TEST_F(EtutGirisEkrani, ClickingSaveFromTheEmptiedDateBoxOnlyWarns)
{
    satir(12, "20261005", 1, "R");
    frmEtutDevamsizlik f;
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    grid::Grid& g = f.SprEtutDevamsizlik();
    ASSERT_EQ(g.maxRows(), 1);
    g.setComboIndex(1, kEoTur, 0);
    g.pickComboItem(1, kEoTur, 1);
    const QString tur = g.text(1, kEoTur);
    for (const char* kutu : {"", "12"}) {
        SCOPED_TRACE(kutu);
        testsupport::klavyeyleYaz(f.mskIslemTarihi, QString::fromLatin1(kutu));
        ASSERT_EQ(QApplication::focusWidget(), f.mskIslemTarihi);
        p_.clear();
        p_.answerMessage(sys::vbYes);  // were the save question asked, Yes would save
        QTest::mouseClick(f.cmdKayit, Qt::LeftButton);
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text, "İşlem tarihi geçersiz. Lütfen geçerli işlem tarihi giriniz.");
        EXPECT_EQ(satirlar(), QStringList{"12 20261005 1 eski R | | 0"});
        EXPECT_EQ(g.text(1, kEoTur), tur);
        EXPECT_TRUE(f.DegisiklikYapildi());
    }
    // A real date typed and left: the save question, No loads that day.
    testsupport::klavyeyleYaz(f.mskIslemTarihi, QStringLiteral("06102026"));
    p_.clear();
    p_.answerMessage(sys::vbNo);
    f.cmbEtut->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().title, "KAYIT");
    EXPECT_FALSE(f.DegisiklikYapildi());
    EXPECT_EQ(satirlar(), QStringList{"12 20261005 1 eski R | | 0"});
    f.hide();
}

TEST_F(EtutGirisEkrani, ADayByPeriodIsEnteredAcrossThePeriodColumns)
{
    satir(11, "20261005", 1, "Y");
    satir(11, "20261005", 4, "D");
    frmEtutDevamsizlik f;
    f.Chk_DevTakip->setChecked(true);
    EXPECT_FALSE(f.OgrenciBazli());
    EXPECT_FALSE(f.cmbEtut->isEnabled());
    grid::Grid& g = f.SprEtudDevamEtutBaz();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, kEbEtut1 + 3), "DERSHANE");
    EXPECT_EQ(g.headerText(kEbEtut1), "1. Etüt");
    EXPECT_EQ(g.activeRow(), 2);
    numaraGir(g, 13);
    EXPECT_EQ(g.activeCol(), kEbEtut1);
    g.key(0, 0, QChar(u'y'));  // period 1
    g.key(13);
    g.key(13);                  // period 2 left blank
    g.key(0, 0, QChar(u'r'));  // period 3
    g.key(13);
    g.key(13);
    g.key(13);
    EXPECT_EQ(g.activeCol(), kEbAciklama);
    EXPECT_EQ(g.activeRow(), 2);
    g.setText(2, kEbAciklama, "revir");
    g.key(13);
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_EQ(g.activeCol(), kEbNo);
    g.pickComboItem(1, kEbEtut1, 0);  // student 11 no longer absent in period 1
    resim(f, "etut_giris_etut");
    ASSERT_TRUE(f.cmdKayit_Click());
    // Period 4 of student 11 was left as loaded: not written again.
    EXPECT_EQ(satirlar(), (QStringList{"11 20261005 4 eski D | | 0", "13 20261005 1 18:00 Y | revir| 0",
                                       "13 20261005 3 20:00 R | revir| 0"}));
}

TEST_F(EtutGirisEkrani, AKindPickedWithTheMouseMarksTheChangeAndTheCloseBoxAsks)
{
    satir(11, "20261005", 1, "Y");
    frmEtutDevamsizlik f;
    grid::Grid& g = f.SprEtutDevamsizlik();
    EXPECT_FALSE(f.DegisiklikYapildi());
    g.pickComboItem(1, kEoTur, 4);
    EXPECT_TRUE(f.DegisiklikYapildi());
    f.show();
    p_.answerMessage(sys::vbCancel);
    f.close();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Değişiklikleri Kaydetmek İstiyormusunuz ?");
    p_.answerMessage(sys::vbYes);
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(satirlar(), QStringList{"11 20261005 1 18:00 H | | 0"});
}

// Another copy changed the kind the clerk changed too; on "Hayır" its kind
// stays stored, and the grid shows it rather than the clerk's typing, which
// was not stored (a later save has nothing of it to write).
TEST_F(EtutGirisEkrani, AKindKeptOnNoIsShownAsStored)
{
    satir(11, "20261005", 1, "Y", " not");
    frmEtutDevamsizlik f;
    grid::Grid& g = f.SprEtutDevamsizlik();
    ASSERT_EQ(g.text(1, kEoTur), "YOK");
    g.setActiveCell(1, kEoTur);
    turSec(g, QChar(u's'));
    g.setText(1, kEoAciklama, "revir");
    yil_.execute("UPDATE ETUTDEVAM SET TXTDEVAMSIZLIKTURU='R' WHERE LNGOGRNO=11", {}, db::FailOnError);
    p_.answerMessage(sys::vbNo);
    EXPECT_TRUE(f.cmdKayit_Click());
    ASSERT_GE(p_.count(), 1);
    EXPECT_TRUE(p_.records().at(0).text.contains("\"RAPORLU\"")) << qPrintable(p_.records().at(0).text);
    EXPECT_EQ(satirlar(), QStringList{"11 20261005 1 18:00 R | revir| 0"});
    EXPECT_EQ(g.text(1, kEoTur), "RAPORLU");
    EXPECT_EQ(g.text(1, kEoAciklama), "revir");
    EXPECT_FALSE(f.DegisiklikYapildi());
}

TEST_F(EtutGirisEkrani, ARefusedSaveKeepsThePeriodAndTheEdits)
{
    frmEtutDevamsizlik f;
    grid::Grid& g = f.SprEtutDevamsizlik();
    g.setActiveCell(1, kEoNo);
    numaraGir(g, 11);
    turSec(g, QChar(u'y'));
    core::oturum().YazmaYetkileri.insert(QStringLiteral("D12"), QStringLiteral("0"));
    p_.answerMessage(sys::vbYes);
    f.cmbEtut->setCurrentIndex(1);
    EXPECT_EQ(p_.last().text, core::kKayitYetkisiYokMetni.toString());
    EXPECT_EQ(f.cmbEtut->currentIndex(), 0);
    EXPECT_EQ(f.giris().yukluEtut(), 1);
    EXPECT_EQ(g.text(1, kEoTur), "YOK");
    EXPECT_TRUE(f.DegisiklikYapildi());
    EXPECT_TRUE(satirlar().isEmpty());
}

TEST_F(EtutGirisEkrani, ANoteStillBeingTypedWhenTheScreenIsClosedIsAskedForAndSaved)
{
    satir(12, "20261005", 1, "H");
    frmEtutDevamsizlik f;
    f.show();
    QApplication::setActiveWindow(&f);
    grid::Grid& g = f.SprEtutDevamsizlik();
    f.findChild<grid::GridView*>(QStringLiteral("SprEtutDevamsizlik"))->setFocus();
    g.setActiveCell(1, kEoAciklama);
    QCoreApplication::processEvents();
    // Typed into the note cell, neither Enter nor another cell after it: the
    // window's close box is the next thing the teacher uses.
    testsupport::klavyeyleBas("revir");
    ASSERT_TRUE(g.editMode());
    p_.answerMessage(sys::vbCancel);
    f.close();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, "Değişiklikleri Kaydetmek İstiyormusunuz ?");
    EXPECT_EQ(g.text(1, kEoAciklama), "revir");
    EXPECT_EQ(satirlar(), QStringList{"12 20261005 1 eski H | | 0"});

    // Typed once more, then the close box and Yes: the save holds the text.
    g.setActiveCell(1, kEoAciklama);
    QCoreApplication::processEvents();
    testsupport::klavyeyleBas("x");
    p_.answerMessage(sys::vbYes);
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(satirlar(), QStringList{"12 20261005 1 18:00 H | x| 0"});
}

TEST_F(EtutGirisEkrani, MoreThanFivePeriodsAreWarnedOfOnceAndTheSixthIsLeftAlone)
{
    donemler(6);
    satir(11, "20261005", 6, "H");
    frmEtutDevamsizlik f;
    EXPECT_EQ(f.cmbEtut->count(), 6);
    f.Chk_DevTakip->setChecked(true);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains("6 etüt")) << qPrintable(p_.last().text);
    EXPECT_EQ(f.SprEtudDevamEtutBaz().maxRows(), 1);
    f.Chk_DevTakip->setChecked(false);
    f.Chk_DevTakip->setChecked(true);
    EXPECT_EQ(p_.count(), 1);
    ASSERT_TRUE(f.cmdKayit_Click());
    EXPECT_EQ(satirlar(), QStringList{"11 20261005 6 eski H | | 0"});
}

TEST_F(EtutGirisEkrani, ThePhotoOfTheRowsStudentComesFromTheYearFilesFolderAlsoInArchiveMode)
{
    arsivModu(true);
    const QString klasor = core::OgrenciFotografYolu(0, false, QString());
    ASSERT_TRUE(QDir().mkpath(klasor));
    QImage r(20, 24, QImage::Format_RGB32);
    r.fill(Qt::darkGreen);
    ASSERT_TRUE(r.save(klasor + "00000012.Jpg", "JPG"));
    satir(12, "20261005", 1, "S");
    satir(11, "20261005", 1, "Y");
    frmEtutDevamsizlik f;
    grid::Grid& g = f.SprEtutDevamsizlik();
    ASSERT_EQ(g.maxRows(), 2);
    g.setActiveCell(1, kEoNo);
    g.setActiveCell(2, kEoNo);
    EXPECT_EQ(g.text(2, kEoNo), "11");
    EXPECT_TRUE(f.w_fotograf->pixmap().isNull());
    g.setActiveCell(1, kEoTur);
    EXPECT_FALSE(f.w_fotograf->pixmap().isNull());
    EXPECT_EQ(f.lblEvciUyari->text(), "ÖĞRENCİ YATILI DURUM: EVCİ-PAZARTESİ");
}

}  // namespace

// A whole year as a user meets it: 500 placed students with photos and a
// term of study-hall rows; a day entered by student and by period. Slow (the
// students go through the student save), so it runs only when pictures are
// asked for.
TEST_F(EtutGirisEkrani, AFiveHundredStudentYearByStudentAndByPeriod)
{
    if (qEnvironmentVariableIsEmpty("KONAKLIK_ATTENDANCE_SHOTS")) GTEST_SKIP() << "KONAKLIK_ATTENDANCE_SHOTS not set";
    studenttest::ReferanslariUret(yil_);
    studenttest::UretimSecenekleri s;
    s.ilkNo = 101;
    s.devamsizlik = 12;  // 6,000 rows: 1-12 October, periods 1 and 2
    s.zimmet = 0;
    QString hata;
    ASSERT_EQ(studenttest::OgrencileriUret(yil_, s, &hata).size(), 500) << qPrintable(hata);
    QElapsedTimer t;
    t.start();
    frmEtutDevamsizlik f;
    const qint64 acilis = t.restart();
    grid::Grid& g = f.SprEtutDevamsizlik();
    ASSERT_EQ(g.maxRows(), 500);  // 5 October, period 1: every student
    f.show();
    QCoreApplication::processEvents();
    g.setActiveCell(3, kEoTur);
    g.key(0, 0, QChar(u'y'));
    g.setActiveCell(4, kEoTur);
    g.key(0, 0, QChar(u'i'));
    g.setActiveCell(5, kEoAciklama);
    g.setText(5, kEoAciklama, "veli aradı");
    g.setActiveCell(6, kEoTur);
    resim(f, "etut_giris_500_ogrenci");
    t.restart();
    ASSERT_TRUE(f.cmdKayit_Click());
    const qint64 kayit = t.restart();
    f.Chk_DevTakip->setChecked(true);
    const qint64 etutYukleme = t.restart();
    grid::Grid& b = f.SprEtudDevamEtutBaz();
    ASSERT_EQ(b.maxRows(), 501);
    EXPECT_EQ(b.text(3, kEbEtut1), "YOK");
    EXPECT_EQ(b.text(4, kEbEtut1), "İZİNLİ");
    b.setActiveCell(501, kEbNo);
    numaraGir(b, 777);  // nobody
    numaraGir(b, 105);  // already listed
    p_.clear();
    b.pickComboItem(2, kEbEtut1 + 1, 6);
    b.pickComboItem(2, kEbEtut1 + 4, 3);
    b.setActiveCell(2, kEbEtut1 + 4);
    resim(f, "etut_giris_500_etut");
    t.restart();
    ASSERT_TRUE(f.cmdKayit_Click());
    const qint64 etutKayit = t.restart();
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM ETUTDEVAM WHERE TXTTARIH='20261005'"), 502);
    EXPECT_EQ(sayi(yil_, "SELECT Count(*) FROM ETUTDEVAM"), 6002);
    std::printf("opening %lld ms, save by student %lld ms, load by period %lld ms, save by period %lld ms\n",
                acilis, kayit, etutYukleme, etutKayit);
}

// Periods held without names (the period list would show blank lines; the
// settings' empty rows are no periods) or no periods at all: the screen
// says, as it opens, which are to be named first and where. Kayıt with nothing entered says that there is nothing to
// save, and stores nothing.
TEST_F(EtutGirisEkrani, UnnamedPeriodsAreToldAndNothingToSaveIsSaid)
{
    const QString yol = QStringLiteral("Sabit Bilgiler › Sabit Bilgiler › Sabit Bilgiler");
    common::MenuYolunuKur([yol](const QString& d) { return d == u"S1" ? yol : QString(); });
    struct Durum {
        const char* ne;
        int donem;       // periods stored
        const char* sql; // then changed so
        QString mesaj;   // what the opening says ("" nothing)
    };
    const Durum durumlar[] = {
        {"named periods", 3, "", QString()},
        {"unnamed periods", 3, "UPDATE ETUTSAAT SET ETUT_BASLIK = ''",
         QStringLiteral("Bu öğretim yılının 1., 2. ve 3. etütlerinin adı henüz tanımlanmamış.")},
        {"one period held, the settings' other rows empty", 5,
         "UPDATE ETUTSAAT SET ETUT_BASLIK = 'Akşam Etüdü' WHERE ETUT_ID = 1;"
         "UPDATE ETUTSAAT SET ETUT_BASLIK = '', ETUT_SAAT = '' WHERE ETUT_ID > 1",
         QString()},
        {"one period held without its name", 5,
         "UPDATE ETUTSAAT SET ETUT_BASLIK = 'Akşam Etüdü' WHERE ETUT_ID = 1;"
         "UPDATE ETUTSAAT SET ETUT_BASLIK = '' WHERE ETUT_ID = 2;"
         "UPDATE ETUTSAAT SET ETUT_BASLIK = '', ETUT_SAAT = '' WHERE ETUT_ID > 2",
         QStringLiteral("Bu öğretim yılının 2. etüdünün adı henüz tanımlanmamış.")},
        {"only the settings' empty rows", 5, "UPDATE ETUTSAAT SET ETUT_BASLIK = '', ETUT_SAAT = ''",
         QStringLiteral("Bu öğretim yılının etütleri henüz tanımlanmamış.")},
        {"no periods", 0, "", QStringLiteral("Bu öğretim yılının etütleri henüz tanımlanmamış.")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        donemler(d.donem);
        if (*d.sql) {
            db::Database ayar = core::SabitVeritabaniAc();
            for (const QString& komut : QString::fromUtf8(d.sql).split(u';'))
                ayar.execute(komut, {}, db::FailOnError);
        }
        p_.clear();
        frmEtutDevamsizlik f;
        if (d.mesaj.isEmpty()) {
            EXPECT_EQ(p_.count(), 0) << (p_.count() ? p_.last().text.toStdString() : "");
        } else {
            ASSERT_EQ(p_.count(), 1);
            EXPECT_TRUE(p_.last().text.startsWith(d.mesaj)) << p_.last().text.toStdString();
            EXPECT_TRUE(p_.last().text.contains(u'«' + yol + QStringLiteral("» ekranının «Etüt Saatleri»")))
                << p_.last().text.toStdString();
        }
        p_.clear();
        f.cmdKayit_Click();
        ASSERT_EQ(p_.count(), 1);
        EXPECT_EQ(p_.last().text, "Kaydedilecek bir değişiklik yok.");
        EXPECT_EQ(satirlar(), QStringList{});
    }
    common::MenuYolunuKur({});
}
