// The school-program import screen driven as a user would: choosing the
// folder guesses the edition, "&Göster" lists and places, ticking a taken
// number unticks the row, "Öğrenci &Aktar" refuses a repeated number and then
// writes, a stale boarding row is refused and named. With
// KONAKLIK_STUDENTS_SHOTS set, a listing of 300 students is saved as a picture.

#include "import/ui/ogrenci_aktarim.h"

#include "core/Oturum.h"
#include "platform/forms/TextFit.h"
#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/import/OkulKlasoru.h"
#include "tests/students/EkranResmi.h"
#include "tests/students/OgrenciFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace aktarim;

namespace {

// Types a cell's text as a user would (the edit is committed).
void yaz(grid::Grid& g, int r, int c, const QString& t)
{
    g.setActiveCell(r, c);
    g.beginEdit();
    g.setEditText(t);
    g.commitEdit();
}

class OgrenciAktarimEkrani : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        core::oturum().YazmaYetkileri.insert(QStringLiteral("O6"), QStringLiteral("1"));
        okul_ = std::make_unique<importtest::OkulKlasoru>(dir_.path() + QStringLiteral("/okul"));
    }
    void TearDown() override
    {
        okul_.reset();
        OgrenciFixture::TearDown();
    }
    std::unique_ptr<importtest::OkulKlasoru> okul_;
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter kullan_{sys::setPrompter, p_};
};

TEST_F(OgrenciAktarimEkrani, ListTickImportAndStaleBoardingRow)
{
    oda(yil_, "A", "1", "101", "Y", 4, 4, 1);
    oda(yil_, "B", "1", "201", "Y", 4, 4, 2);
    // Number 3 has a stale boarding row of its own (no general row).
    yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Saglik_Aciklama) VALUES (3, 'eski')", {},
                 db::FailOnError);
    okul_->ogrenci(1, "Ali", "Kaya", "10A", "E");
    okul_->ogrenci(2, "Ayşe", "Demir", "10A", "K");
    okul_->ogrenci(3, "Can", "Ak", "10A", "E");
    okul_->ogr.close();

    ogrenci_aktarim e;
    e.KlasorSecildi(okul_->yilKlasoru);
    EXPECT_TRUE(e.sadeliKutusu()->isChecked());  // the tool folder "Sadeli"
    e.vesmaKutusu()->setChecked(true);
    EXPECT_FALSE(e.sadeliKutusu()->isChecked());
    e.ayniNumaraKutusu()->setChecked(true);
    p_.answerMessage(sys::vbYes);  // place automatically
    e.Command2_Click();
    grid::Grid& g = e.izgara();
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(p_.last().text, QStringLiteral(" Öğrencileri Odalara Otomatik Yerleştirmek İster Misiniz ?"));
    EXPECT_EQ(g.text(1, 2), QStringLiteral("1"));
    // Number 3 is held by the stale boarding row: that row comes unticked.
    EXPECT_EQ(g.text(1, 1) + g.text(2, 1) + g.text(3, 1), QStringLiteral("101"));
    EXPECT_EQ(g.text(1, 10) + g.text(1, 12) + g.text(1, 13), QStringLiteral("A1011"));
    EXPECT_EQ(g.text(2, 10), QString());  // unticked rows get no bed
    EXPECT_EQ(g.text(3, 10) + g.text(3, 12) + g.text(3, 13), QStringLiteral("B2011"));  // the girl, after the boys
    EXPECT_TRUE(e.durumEtiketi()->text().startsWith(QStringLiteral("Öğrenciler Getirildi.")));

    // Typing a number another row holds names that row and unticks.
    const int onceki = p_.count();
    yaz(g, 1, 3, QStringLiteral("2"));
    ASSERT_EQ(p_.count(), onceki + 1);
    EXPECT_EQ(p_.last().text, QStringLiteral("2 : Bu numara ile 3. sırada kayıtlı öğrenci vardır.\nBaşka bir numara "
                                             "kullanınız."));
    EXPECT_EQ(g.text(1, 1), QStringLiteral("0"));
    yaz(g, 1, 3, QStringLiteral("1"));
    g.toggleCheck(1, 1);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("1"));

    // Ticking the stale row's student again is refused and unticks him.
    p_.clear();
    g.toggleCheck(2, 1);
    EXPECT_EQ(p_.last().text, QStringLiteral("3 : Bu numara ile kayıtlı öğrenci vardır.\nBaşka bir numara kullanınız."));
    EXPECT_EQ(g.text(2, 1), QStringLiteral("0"));

    p_.clear();
    e.Command4_Click();
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, QStringLiteral("Bilgi Aktarımı Tamamlandı.\n2 öğrenci aktarıldı."));
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel"), 2);
    EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Saglik_Aciklama FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=3"), "eski");
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel WHERE Ogr_Konaklik_No=3"), 0);
    EXPECT_EQ(g.text(1, 1) + g.text(2, 1) + g.text(3, 1), QStringLiteral("000"));  // stored rows are unticked
    EXPECT_EQ(e.durumEtiketi()->text(), QStringLiteral("Öğrenci Aktarımı Tamamlandı..."));

    // Forcing the stale row's tick past the screen's reactions: the import
    // still refuses him before anything of his is written.
    QVector<AdaySatiri> v = e.satirlar();
    v[1].sec = QStringLiteral("1");
    e.satirlariYaz(v);
    p_.clear();
    e.Command4_Click();
    EXPECT_EQ(p_.last().text, QStringLiteral("2.sıradaki  3 ile kayıtlı öğrenci zaten kayıtlıdır.\nBaşka bir numara "
                                             "kullanınız."));
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel"), 2);
}

TEST_F(OgrenciAktarimEkrani, EditionRequiredRepeatedNumberTickAllAndEscape)
{
    oda(yil_, "A", "1", "101", "Y", 4, 4, 1);
    okul_->ogrenci(5, "Ali", "Kaya", "10A", "E");
    okul_->ogrenci(6, "Veli", "Kaya", "10A", "E");
    okul_->ogr.close();

    ogrenci_aktarim e;
    e.klasorKutusu()->setText(dir_.path() + QStringLiteral("/kopya/1/2026-2027"));
    e.Command2_Click();
    EXPECT_EQ(e.izgara().maxRows(), 0);
    EXPECT_TRUE(p_.last().text.contains(QStringLiteral("Sadeli veya Win. Vesma")));

    e.klasorKutusu()->setText(okul_->yilKlasoru);
    e.sadeliKutusu()->setChecked(true);
    e.vesmaKutusu()->setChecked(true);
    EXPECT_FALSE(e.sadeliKutusu()->isChecked());
    p_.answerMessage(sys::vbNo);
    e.Command2_Click();
    grid::Grid& g = e.izgara();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 10), QString());

    // The first click unticks, the second ticks all without a test.
    e.Command3_Click();
    EXPECT_EQ(g.text(1, 1) + g.text(2, 1), QString());
    e.Command3_Click();
    EXPECT_EQ(g.text(1, 1) + g.text(2, 1), QStringLiteral("11"));
    EXPECT_EQ(e.tumuDugmesi()->text(), QStringLiteral("Öğrenci Tümü İş&aretsiz"));

    QVector<AdaySatiri> v = e.satirlar();
    v[1].konaklikNo = v[0].konaklikNo;
    v[0].bina = "A", v[0].kat = "1", v[0].oda = "101", v[0].yatak = "2";
    e.satirlariYaz(v);
    p_.clear();
    e.Command4_Click();
    EXPECT_EQ(p_.last().text, QStringLiteral("1. satırdaki numara ile 2. satırdaki numara aynıdır.\nBiri için başka "
                                             "bir numara kullanınız."));
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel"), 0);

    e.Cmd_Temizle_Click();
    EXPECT_EQ(e.izgara().text(1, 13), QString());
}

TEST_F(OgrenciAktarimEkrani, ScreenWithThreeHundredStudents)
{
    for (int b = 1; b <= 4; ++b)
        for (int o = 1; o <= 10; ++o)
            oda(yil_, QString::number(b), QString::number((o - 1) / 5 + 1), QString::number(b * 100 + o), "Y", 8, 8,
                b <= 2 ? 1 : 2);
    const QStringList adlar{"Ahmet", "Mehmet", "Ayşe", "Fatma", "Emre", "Zeynep", "Burak", "Elif", "Çağrı", "Şule"};
    const QStringList soyadlar{"Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Yıldız", "Öztürk", "Aydın"};
    const QStringList bolumler{"Bilişim Teknolojileri", "Elektrik-Elektronik", "Makine", "Kimya"};
    // 300 students when the picture is wanted, a few per class otherwise.
    const int sinifBasina = qEnvironmentVariableIsSet("KONAKLIK_STUDENTS_SHOTS") ? 25 : 3;
    int no = 100, yatili = 0;
    db::Transaction tx(okul_->ogr);
    for (int sinif = 9; sinif <= 12; ++sinif)
        for (const QChar sube : {u'A', u'B', u'C'})
            for (int i = 0; i < sinifBasina; ++i, ++no) {
                okul_->ogrenci(no, adlar[no % 10], soyadlar[no % 8], QStringLiteral("%1-%2").arg(sinif).arg(sube),
                               no % 10 == 2 || no % 10 == 3 || no % 10 == 5 || no % 10 == 7 || no % 10 == 9 ? "K" : "E",
                               no % 7 == 0 ? "0" : "1", {{"ogr_bolumu", bolumler[no % 4]}});
                if (no % 7) ++yatili;
                if (no % 3) okul_->fotograf(no);
            }
    tx.commit();
    okul_->ogr.close();
    ogrenci_aktarim e;
    e.KlasorSecildi(okul_->yilKlasoru);
    // Class texts compare as texts: "1" … "9-Z" holds 10-A … 12-C and 9-A … 9-C.
    e.baslangicSinifKutusu()->setText(QStringLiteral("1"));
    e.bitisSinifKutusu()->setText(QStringLiteral("9-Z"));
    e.yatiliKutusu()->setChecked(true);
    p_.answerMessage(sys::vbYes);
    e.Command2_Click();
    EXPECT_EQ(e.izgara().maxRows(), yatili);  // boarders only
    studenttest::EkranResmi(e, QStringLiteral("ogrenci_aktarim"));
}

}  // namespace

// The commands under the list stand apart, each caption with room on both
// sides, the row inside the window.
TEST_F(OgrenciAktarimEkrani, TheCommandsUnderTheListStandApartWithRoomAroundTheirCaptions)
{
    ogrenci_aktarim f;
    f.show();
    QApplication::processEvents();
    QList<QPushButton*> sira;
    for (const char* ad : {"cmd_Dagit", "Cmd_Temizle", "Command1", "Cmd_Tanimlama", "Command4", "Cmd_Cikis"}) {
        auto* b = f.findChild<QPushButton*>(QString::fromLatin1(ad));
        ASSERT_NE(b, nullptr) << ad;
        sira << b;
    }
    for (qsizetype i = 0; i < sira.size(); ++i) {
        QPushButton* b = sira[i];
        SCOPED_TRACE(b->objectName().toStdString());
        // textNeed counts 5 px a side; at least 8 px a side show around the caption.
        EXPECT_GE(b->width() - forms::textNeed(b).width(), 6) << b->width();
        EXPECT_LE(b->geometry().right(), b->parentWidget()->width() - 1);
        if (i > 0) {
            EXPECT_GE(b->x() - sira[i - 1]->geometry().right() - 1, 6) << sira[i - 1]->geometry().right() << " " << b->x();
        }
    }
}
