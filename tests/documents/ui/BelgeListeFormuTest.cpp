#include "documents/ui/BelgeListeFormu.h"
#include "documents/ui/Frm_Dolap_Lst.h"
#include "documents/ui/Frm_Kacak_Lst.h"
#include "documents/ui/Frm_Ogrenci_Lst.h"
#include "documents/ui/Frm_Ranza_Lst.h"
#include "documents/ui/Frm_YemekFisi.h"
#include "documents/ui/Lst_HastaSevk.h"
#include "documents/ui/YemekListesiFormu.h"

#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace documents;

namespace {

// A screen on the base as the boarding list screens make theirs: eight
// columns, an optional list condition, a print that counts the ticked rows
// the walk gives.
class DenemeListesi : public BelgeListeFormu {
public:
    explicit DenemeListesi(ListeKosulu kosul = {}, QString odaTuru = {})
        : BelgeListeFormu(ayarlar(std::move(kosul), std::move(odaTuru)))
    {
    }
    QList<int> basilan;
    int basimSayisi = 0;

protected:
    void ListeAl() override
    {
        ++basimSayisi;
        basilan.clear();
        int sayac = 0;
        for (int r; (r = SonrakiIsaretliSatir(izgara(), sayac)) != 0;)
            basilan << r;
    }

private:
    static QString alan(db::Recordset& rs, const char* ad) { return rs.fields(QString::fromLatin1(ad)).asString().trimmed(); }
    static BelgeListeAyarlari ayarlar(ListeKosulu kosul, QString odaTuru)
    {
        BelgeListeAyarlari a;
        a.baslik = QStringLiteral("Deneme Listesi");
        a.kolonlar = {{"Seçim", 5.37}, {"Konaklik No'su", 8}, {"Okul No'su", 10},     {"Öğrenci Adı", 20},
                      {"Öğrenci Soyadı", 20}, {"Sınıf", 6},  {"Oda No", 5.5}, {"Dolap No", 6.75}};
        a.kosul = std::move(kosul);
        a.odaTuru = std::move(odaTuru);
        a.satirDoldur = [](db::Recordset& rs, bool) {
            return QStringList{alan(rs, "Ogr_Konaklik_No"), alan(rs, "Ogr_Numarasi"), alan(rs, "Ogr_Adi"),
                               alan(rs, "Ogr_Soyadi"), alan(rs, "Ogr_Sinif"), alan(rs, "A_Ogr_Oda_No"),
                               alan(rs, "A_Ogr_Dolap_No")};
        };
        return a;
    }
};

class BelgeListeFormuTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        use_ = std::make_unique<sys::ScopedPrompter>(sys::setPrompter, p_);
        ornekYurt(yil_);
    }
    void TearDown() override
    {
        use_.reset();
        BelgeFixture::TearDown();
    }
    static QStringList kolon(const BelgeListeFormu& f, int c)
    {
        QStringList out;
        for (int r = 1; r <= f.izgara().maxRows(); ++r)
            out << f.izgara().text(r, c);
        return out;
    }

    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> use_;
};

TEST_F(BelgeListeFormuTest, OpensEmptyWithBuildingsAndTheCaptions)
{
    DenemeListesi f;
    EXPECT_EQ(f.izgara().maxRows(), 0);
    EXPECT_EQ(f.cmb_binano_katno[0]->count(), 2);
    EXPECT_EQ(f.cmb_binano_katno[1]->count(), 0);
    EXPECT_TRUE(f.opNumara->isChecked());
    EXPECT_EQ(f.Command3->text(), "Tüm Öğrenciler İş&aretsiz");
    EXPECT_EQ(f.Cmd_Bas_Goster->text(), "Öğrenci Göster (F10)");
    // Nothing listed: the tick-all button and "Liste Al" do nothing.
    f.Command3->click();
    EXPECT_EQ(f.Command3->text(), "Tüm Öğrenciler İş&aretsiz");
    f.Cmd_Liste->click();
    EXPECT_EQ(f.basimSayisi, 0);
}

TEST_F(BelgeListeFormuTest, PlaceListsChainAndTheDormitoryScreenOffersDormitoryRoomsOnly)
{
    DenemeListesi f({}, QStringLiteral("Y"));
    f.cmb_binano_katno[0]->setCurrentIndex(0);
    emit f.cmb_binano_katno[0]->activated(0);
    ASSERT_EQ(f.cmb_binano_katno[1]->count(), 2);
    f.cmb_binano_katno[1]->setCurrentIndex(1);
    emit f.cmb_binano_katno[1]->activated(1);
    EXPECT_EQ(f.cmb_binano_katno[2]->count(), 1);  // 201, not the study room E1
    f.cmb_binano_katno[2]->setCurrentIndex(0);
    // Another building empties floor and room and refills the floors.
    f.cmb_binano_katno[0]->setCurrentIndex(1);
    emit f.cmb_binano_katno[0]->activated(1);
    EXPECT_EQ(f.cmb_binano_katno[1]->count(), 1);
    EXPECT_EQ(f.cmb_binano_katno[2]->count(), 0);
    EXPECT_EQ(f.cmb_binano_katno[2]->currentText(), "");
}

TEST_F(BelgeListeFormuTest, ShowFillsTickedSortsByOptionAndTicksWalk)
{
    DenemeListesi f;
    f.cmb_binano_katno[0]->setEditText("A");
    f.cmb_binano_katno[1]->setEditText("1");
    f.Cmd_Goster->click();
    EXPECT_EQ(kolon(f, 2), (QStringList{"90", "100", "101", "104"}));  // "Numaraya Göre"
    EXPECT_EQ(kolon(f, 1), (QStringList{"1", "1", "1", "1"}));
    f.opSoyad->click();
    EXPECT_EQ(kolon(f, 5), (QStringList{"Ak", "Bal", "Er", "Şen"}));
    f.opAd->click();
    EXPECT_EQ(kolon(f, 4), (QStringList{"Bora", "Cansu", "Veli", "Zeki"}));
    // Untick all, then tick two rows by a click; the header row changes nothing.
    f.Command3->click();
    EXPECT_EQ(f.Command3->text(), "Tüm Öğrenciler İş&aretli  ");
    f.izgara().click(3, 2);
    f.izgara().click(5, 4);
    f.izgara().click(1, 0);
    EXPECT_EQ(kolon(f, 1), (QStringList{"0", "1", "0", "1"}));
    f.Cmd_Liste->click();
    EXPECT_EQ(f.basilan, (QList<int>{2, 4}));
    // A refill ticks every row again and keeps the caption.
    f.Cmd_Goster->click();
    EXPECT_EQ(kolon(f, 1), (QStringList{"1", "1", "1", "1"}));
    EXPECT_EQ(f.Command3->text(), "Tüm Öğrenciler İş&aretli  ");
    f.Command3->click();
    f.Command3->click();
    EXPECT_EQ(f.Command3->text(), "Tüm Öğrenciler İş&aretli  ");
    EXPECT_EQ(kolon(f, 1), (QStringList{"0", "0", "0", "0"}));
    f.Cmd_Liste->click();
    EXPECT_TRUE(f.basilan.isEmpty());  // the layout opens with no records
    EXPECT_EQ(f.basimSayisi, 2);
}

TEST_F(BelgeListeFormuTest, RangeStartCopiesIntoEnd)
{
    DenemeListesi f;
    QTest::keyClicks(f.w_baslangic, "102");
    EXPECT_EQ(f.w_bitis->text(), "102");
    f.Cmd_Goster->click();
    EXPECT_EQ(kolon(f, 2), QStringList{"102"});
    QTest::keyClicks(f.w_bitis, "x");  // no number: the end stays open
    f.Cmd_Goster->click();
    EXPECT_EQ(kolon(f, 2), (QStringList{"102", "103", "104", "105", "107"}));
}

TEST_F(BelgeListeFormuTest, NumberSearchRunsTheScreensConditionHitAndMiss)
{
    DenemeListesi f(ListeKosulu{QStringLiteral(" AND A_Ogr_Yardim=?"), {QStringLiteral("1")}});
    f.Cmd_Goster->click();
    ASSERT_EQ(kolon(f, 2), (QStringList{"100", "102"}));
    // A student, but not of this list: the message, and nobody left to print.
    f.Numara_Gir->setText("101");
    p_.answerMessage(sys::vbOK);
    QTest::keyClick(f.Numara_Gir, Qt::Key_Return);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.records().at(0).text, "Bu Numarada Öğrenci Yok !");
    EXPECT_EQ(f.izgara().maxRows(), 0);
    f.Cmd_Liste->click();
    EXPECT_EQ(f.basimSayisi, 0);
    // A hit: one ticked row, the box empty, "Numaraya Göre" selected again.
    QTest::keyClicks(f.Numara_Gir, "102");
    EXPECT_FALSE(f.opNumara->isChecked() || f.opAd->isChecked() || f.opSoyad->isChecked());
    QTest::keyClick(f.Numara_Gir, Qt::Key_Return);
    EXPECT_EQ(kolon(f, 2), QStringList{"102"});
    EXPECT_EQ(kolon(f, 1), QStringList{"1"});
    EXPECT_EQ(f.Numara_Gir->text(), "");
    EXPECT_TRUE(f.opNumara->isChecked());
    // A ninth character is refused.
    f.Numara_Gir->setText("123456789");
    EXPECT_EQ(f.Numara_Gir->text(), "12345678");
    // Archive mode: the archive's student is found.
    ogrenciEkle(arsiv_, {500, "Arşiv", "Öğrenci", "12-A", "A", "1", "101", {{"A_Ogr_Yardim", "1"}}});
    arsivModu(true);
    f.Numara_Gir->setText("500");
    QTest::keyClick(f.Numara_Gir, Qt::Key_Return);
    EXPECT_EQ(kolon(f, 2), QStringList{"500"});
    arsivModu(false);
}

// Every screen built on the base: a number search that misses (a number
// nobody has, or a student the screen's own condition leaves out) empties
// the grid, so no row of the earlier list stays ticked for "Liste Al"; a hit
// leaves the student as the only row. Screens without the search are listed
// to keep the table whole.
TEST_F(BelgeListeFormuTest, EveryScreenOnTheBaseEmptiesTheGridWhenTheNumberSearchMisses)
{
    yil_.execute("UPDATE OgrenciGenel SET Ogr_Turu = CASE WHEN Ogr_Konaklik_No IN (100, 102) THEN '0' ELSE '1' END", {},
                 db::FailOnError);
    const struct {
        const char* ekran;
        std::function<std::unique_ptr<BelgeListeFormu>()> ac;
        const char* bulunan;  // on the screen's list
        const char* disarida;  // a student the screen's list leaves out ("" for none)
    } ekranlar[] = {
        {"Frm_Dolap_Lst", [] { return std::make_unique<Frm_Dolap_Lst>(); }, "102", ""},
        {"Frm_Ranza_Lst", [] { return std::make_unique<Frm_Ranza_Lst>(); }, "102", ""},
        {"Lst_HastaSevk", [] { return std::make_unique<Lst_HastaSevk>(); }, "102", ""},
        {"Frm_Ogrenci_Lst", [] { return std::make_unique<Frm_Ogrenci_Lst>(); }, "102", ""},
        {"Frm_parasizyemek_Lst", [] { return std::make_unique<Frm_parasizyemek_Lst>(); }, "102", "101"},
        {"Frm_paraliyemek_Lst", [] { return std::make_unique<Frm_paraliyemek_Lst>(); }, "101", "102"},
        {"Frm_parayardimi_Lst", [] { return std::make_unique<Frm_parayardimi_Lst>(); }, "102", "101"},
        {"Frm_Kacak_Lst", [] { return std::make_unique<Frm_Kacak_Lst>(); }, nullptr, nullptr},
        {"Frm_YemekFisi", [] { return std::make_unique<Frm_YemekFisi>(); }, nullptr, nullptr},
    };
    for (const auto& e : ekranlar) {
        SCOPED_TRACE(e.ekran);
        const std::unique_ptr<BelgeListeFormu> f = e.ac();
        if (!e.bulunan) {
            EXPECT_EQ(f->Numara_Gir, nullptr);
            continue;
        }
        ASSERT_NE(f->Numara_Gir, nullptr);
        for (const char* iska : {"999", e.disarida}) {
            if (!*iska)
                continue;
            f->Cmd_Goster->click();
            ASSERT_GT(f->izgara().maxRows(), 0);
            p_.clear();
            p_.answerMessage(sys::vbOK);
            f->Numara_Gir->setText(QString::fromLatin1(iska));
            QTest::keyClick(f->Numara_Gir, Qt::Key_Return);
            ASSERT_EQ(p_.count(), 1) << iska;
            EXPECT_EQ(p_.records().at(0).text, "Bu Numarada Öğrenci Yok !");
            EXPECT_EQ(f->izgara().maxRows(), 0) << iska;
            // "Liste Al" has nobody to print: it opens nothing and says why.
            bool acildi = false;
            QTimer kapat;
            kapat.setSingleShot(true);
            QObject::connect(&kapat, &QTimer::timeout, [&] {
                if (QWidget* w = QApplication::activeModalWidget()) {
                    acildi = true;
                    w->close();
                }
            });
            kapat.start(0);
            p_.answerMessage(sys::vbOK);
            f->Cmd_Liste->click();
            EXPECT_FALSE(acildi) << iska;
            ASSERT_EQ(p_.count(), 2) << iska;
            EXPECT_TRUE(p_.records().at(1).text.startsWith(QStringLiteral("Listede öğrenci yok"))) << iska;
        }
        f->Numara_Gir->setText(QString::fromLatin1(e.bulunan));
        QTest::keyClick(f->Numara_Gir, Qt::Key_Return);
        EXPECT_EQ(kolon(*f, 2), QStringList{QString::fromLatin1(e.bulunan)});
        EXPECT_EQ(kolon(*f, 1), QStringList{"1"});
    }
}

TEST_F(BelgeListeFormuTest, Grab)
{
    DenemeListesi f;
    f.Cmd_Goster->click();
    f.izgara().click(2, 1);
    f.show();
    QTest::qWait(20);
    const QString yol = qEnvironmentVariable("KONAKLIK_GRAB_DIR");
    if (!yol.isEmpty())
        f.grab().save(yol + QStringLiteral("/BelgeListeFormu.png"));
    EXPECT_EQ(f.izgara().maxRows(), 8);
}

}  // namespace
