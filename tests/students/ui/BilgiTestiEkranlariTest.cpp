// The two data-test screens driven as a user would: ticks by button and by
// caption, the missing-tick message, a scan into the result grid, the list
// choice, the key labels and the start key that the end key follows.

#include "students/ui/BilgiTestiEkranlari.h"

#include "platform/grid/Grid.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/EkranResmi.h"
#include "tests/students/ui/BaslikSigmasi.h"
#include "tests/students/OgrenciFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace students;

namespace {

// Three students whose records differ in one tested point: the second has no district, which gives
// the screens one fault to find.
class BilgiTestiEkranlari : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        const char* adlar[] = {"Çağrı", "İpek", "Ali"};
        for (qint64 no = 1; no <= 3; ++no) {
            // School numbers become 11, 12 and 13. Student 2 (İpek) gets an empty value for
            // Ogr_Semt, the source of the "Semt Bulunamadı" result.
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                         "Ogr_Semt) VALUES (?,?,?,'Kaya','9-A',?)",
                         {no, no + 10, QString::fromUtf8(adlar[no - 1]), no == 2 ? db::Value() : db::Value("Merkez")},
                         db::FailOnError);
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?,1)", {no},
                         db::FailOnError);
        }
    }
    // Joins title and text of each recorded message in the order shown. Records pile up until
    // p_.clear(), so a test that checks a later message alone must clear first.
    QStringList mesajlar() const
    {
        QStringList m;
        for (const auto& r : p_.records())
            m << r.title + ": " + r.text;
        return m;
    }

    // The prompter must outlive the guard that installs it, hence this order of members.
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(BilgiTestiEkranlari, ResultHeadersShowWhole)
{
    Ogr_Bilgi_Test birinci;
    studenttest::BasliklarSigar(birinci, birinci.vaSpread1());
    Frm_Ogr_Bilgilerinin_Test_Edilmesi ikinci;
    studenttest::BasliklarSigar(ikinci, ikinci.Spread1());
}

TEST_F(BilgiTestiEkranlari, FixedTestTicksScansAndLists)
{
    Ogr_Bilgi_Test f;
    EXPECT_EQ(f.vaSpread2().maxRows(), 21);
    EXPECT_EQ(f.vaSpread2().text(21, 2), "Okul Bilgisi");
    EXPECT_TRUE(f.anahtar(TestAnahtari::Numara)->isChecked());
    EXPECT_TRUE(f.optHatali()->isChecked());
    f.Command3_Click();
    EXPECT_EQ(mesajlar(), QStringList({"Dikkat: Kontrol Edilecek Bilgi seçmelisiniz."}));
    EXPECT_EQ(f.vaSpread1().maxRows(), 0);

    // The caption names what the next click will do: after ticking all it offers unticking, and
    // after the second click, which leaves "0" in the rows, it offers ticking again.
    f.Command1_Click();
    EXPECT_EQ(f.command1()->text(), " &Tümü İşaretsiz");
    f.Command1_Click();
    EXPECT_EQ(f.vaSpread2().text(6, 1), "0");
    EXPECT_EQ(f.command1()->text(), " &Tümü İşaretli");
    // The event takes column before row, while text() takes row before column: {2, 6} is the cell
    // read as text(6, 2).
    grid::ClickEvent e{2, 6};   // the caption "Semt Bilgisi" ticks its row
    emit f.vaSpread2().clicked(&e);
    EXPECT_EQ(f.vaSpread2().text(6, 1), "1");

    f.anahtar(TestAnahtari::Adi)->setChecked(true);
    EXPECT_EQ(f.label14()->text(), "Adı");
    // İpek sorts after a bare "i" yet is expected, so the end key must take in names that begin
    // with it, whatever their case.
    f.w_baslangic()->setText(QStringLiteral("ç"));   // Çağrı and İpek, not Ali
    f.w_bitis()->setText(QStringLiteral("i"));
    f.Command3_Click();
    const grid::Grid& g = f.vaSpread1();
    // Two students and a last row that stays empty, as the check of cell (3, 1) shows.
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, 2), "Çağrı");
    EXPECT_EQ(g.text(1, 5), "");
    EXPECT_EQ(g.text(2, 2), "İpek");
    EXPECT_EQ(g.text(2, 5), "Semt Bulunamadı");
    EXPECT_EQ(g.text(3, 1), "");
    // The faulty-only choice is still set from the start, so İpek alone is listed. Choosing all
    // brings Çağrı back without a new scan.
    EXPECT_EQ(f.Cmd_Liste_Click(false).size(), 1);
    f.optHepsi()->setChecked(true);
    EXPECT_EQ(f.Cmd_Liste_Click(false).size(), 2);
    EXPECT_EQ(f.v3().maxRows(), 2);
    studenttest::EkranResmi(f, QStringLiteral("Ogr_Bilgi_Test"));

    // Drops the first warning, so the final comparison sees one message.
    p_.clear();
    f.w_baslangic()->clear();
    // With the number key and an end of 0, none of the three students falls in the range, and the
    // list must answer with a message instead of rows.
    f.w_bitis()->setText(QStringLiteral("0"));
    f.anahtar(TestAnahtari::Numara)->setChecked(true);
    f.Command3_Click();
    f.optHatali()->setChecked(true);
    EXPECT_TRUE(f.Cmd_Liste_Click(false).isEmpty());
    EXPECT_EQ(mesajlar(), QStringList({"Uyarı: Hatalı bilgiye sahip öğrenci bulunamadı."}));
}

TEST_F(BilgiTestiEkranlari, ChosenFieldTestFollowsTheStartKey)
{
    Frm_Ogr_Bilgilerinin_Test_Edilmesi f;
    EXPECT_EQ(f.Spread2().maxRows(), 25);
    EXPECT_TRUE(f.sira(TestSirasi::KonsNo)->isChecked());
    EXPECT_TRUE(f.listeSatirlari().isEmpty());
    f.Command4_Click();
    EXPECT_EQ(f.command4()->text(), "&Tümü İşaretsiz");
    f.Command4_Click();
    EXPECT_EQ(f.command4()->text(), "&Tümü İşaretli");
    f.Command3_Click();
    EXPECT_EQ(mesajlar(), QStringList({"Dikkat: Kontrol Edilecek Bilgi seçmelisiniz."}));
    // The third click ticks all fields again, since the second had cleared them for the
    // missing-tick message.
    f.Command4_Click();
    f.sira(TestSirasi::Adi)->setChecked(true);
    // Setting the start key overwrites the end key, so the end must be typed afterwards. From "c"
    // to "İz" the range takes Çağrı and İpek and leaves out Ali.
    f.w_baslangic()->setText(QStringLiteral("c"));
    EXPECT_EQ(f.w_bitis()->text(), "c");
    f.w_bitis()->setText(QStringLiteral("İz"));
    f.Command3_Click();
    QStringList adlar;
    // Rows with an empty first cell carry no student of their own and are passed over; the name is
    // in the third cell.
    for (const QStringList& s : f.listeSatirlari())
        if (!s[0].isEmpty())
            adlar << s[2];
    EXPECT_EQ(adlar, QStringList({"Çağrı", "İpek"}));
    // Çağrı is student 1, whose school number is 1 + 10 = 11.
    EXPECT_EQ(f.Spread1().text(1, 2), "11");
    studenttest::EkranResmi(f, QStringLiteral("Frm_Ogr_Bilgilerinin_Test_Edilmesi"));
}

}  // namespace
