/*
 * Drives the grade screen against a test site filled with made-up grade data, and compares the
 * result with literal grid rows and database records. One JSON object feeds both routes of the
 * screen: the class route reads each course for a whole class, and the first-term route reads each
 * student's own list of courses. The suite puts its students and one course into the database
 * before the tests, and each test then loads the site data, opens the screen with a single class
 * ticked and starts the fetch. Only the class-route test goes on to save, and it saves twice to
 * show that records are replaced rather than added.
 */
#include "eregister/app/Menuler.h"
#include "eregister/screens/devamsizlikal/DevamsizlikAlEkrani.h"
#include "eregister/screens/notlar/NotlarEkrani.h"
#include "tests/eregister/web/AktarimFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTableWidget>

using namespace eregister;

namespace {

// The page's label for the class; the grid and the database hold the same class as "5-A".
const QString kSinif = QStringLiteral("5. Sınıf / A Şubesi");

QJsonObject notVerisi()
{
    // The box values probe the fixed-width storage: "9" needs padding, while "1000" is longer than
    // a three-character slot.
    const QJsonObject ali{{"no", "12"},
                          {"ad", "ALİ KAYA"},
                          {"kutular", QJsonObject{{"_txtY1", "85"}, {"_txtY2", "9"}, {"_txtY3", "100"}, {"_txtY4", "1000"},
                                                  {"_txtPRJ1", "70"}, {"_txtDPRF1", "60"}, {"_txtPRF5", "5"}}},
                          {"ozetler", QJsonArray{"o1", "o2", "o3", "o4", "o5", "85.5"}}};
    // The average has a decimal comma here and a point for student 12; the grid shows both as
    // given, but they are saved as 85 and 85.5.
    const QJsonObject ayse{{"no", "7"},
                           {"ad", "AYŞE O'NEIL"},
                           {"kutular", QJsonObject{{"_txtY1", "40"}}},
                           {"ozetler", QJsonArray{"", "", "", "", "", "85,5"}}};
    // No database row matches this student, so the row reaches the grid but is the one reported as
    // not saved.
    const QJsonObject yok{{"no", "99"}, {"ad", "KAYITSIZ"}, {"kutular", QJsonObject{}}, {"ozetler", QJsonArray{}}};
    // The last two values arrive in the opposite order from the grid: "77.5" comes before "ö5"
    // here but ends the grid row. The second course stops after one grade, so its other columns
    // must come out empty.
    QJsonArray donemAli{QJsonArray{"MATEMATİK", "70", "80", "", "", "", "", "ö1", "", "", "", "ö2", "", "", "", "", "",
                                   "ö3", "ö4", "77.5", "ö5"},
                        QJsonArray{"Beden Eğitimi (Seçmeli)", "90"}};
    // Zero-based cell positions of the six "ozetler" values, in the same order. Cell 8 takes "o1",
    // which is the seventh grade column of the grid, so positions run two ahead of the grade
    // columns.
    const QJsonObject matematik{{"ozetHucreleri", QJsonArray{8, 12, 18, 19, 20, 21}},
                                {"ogrenciler", QJsonArray{ali, ayse, yok}}};
    const QJsonObject teknoloji{
        {"ozetHucreleri", QJsonArray{}},
        {"ogrenciler", QJsonArray{QJsonObject{{"no", "12"}, {"ad", "ALİ KAYA"}, {"kutular", QJsonObject{{"_txtY1", "50"}}}}}}};
    const QJsonObject sinif{{"dersler", QJsonArray{"MATEMATİK", "TEKNOLOJİ VE TASARIM"}},
                            {"notlar", QJsonObject{{"MATEMATİK", matematik}, {"TEKNOLOJİ VE TASARIM", teknoloji}}}};
    QJsonObject notlar;
    notlar.insert(kSinif, sinif);
    notlar.insert(QStringLiteral("Anaokulu 4 Yaş / C"), QJsonObject{});
    QJsonObject donem;
    donem.insert(QStringLiteral("12"), QJsonObject{{"tc", "10000000146"}, {"dersler", donemAli}});
    // This number differs from the Ogr_MernisNo stored for student 7, which keeps the student out
    // of the first-term result.
    donem.insert(QStringLiteral("7"), QJsonObject{{"tc", "99999999990"}, {"dersler", donemAli}});
    QJsonObject veri;
    veri.insert(QStringLiteral("notlar"), notlar);
    veri.insert(QStringLiteral("donemNotlari"), donem);
    return veri;
}

// Joins each row's texts from the third column on. A cell without an item counts as empty text, so
// later values keep their position between the bars.
QStringList izgaraSatirlari(const QTableWidget* t)
{
    QStringList l;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList h;
        for (int c = 2; c < t->columnCount(); ++c) h << (t->item(r, c) ? t->item(r, c)->text() : QString());
        l << h.join(u'|');
    }
    return l;
}

}  // namespace

class NotlarTesti : public AktarimTesti {
protected:
    static void SetUpTestSuite()
    {
        AktarimTesti::SetUpTestSuite();
        if (!pencere_) return;
        db::Database vt = ogrenciVt();
        vt.execute("INSERT INTO OgrenciMAin (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_MernisNo) VALUES "
                   "(12, 'ALİ', 'KAYA', '5-A', '10000000146')");
        // The surname is bound as a parameter because its apostrophe would end a quoted SQL
        // literal.
        vt.execute("INSERT INTO OgrenciMAin (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_MernisNo) VALUES "
                   "(7, 'AYŞE', ?, '5-A', '10000000210')",
                   {QStringLiteral("O'NEIL")});
        // Only this course has a row, so the other one shows what is saved without it: the page's
        // course name and 0 hours.
        vt.execute("INSERT INTO sinifdersleri (Sd_Sinifkod, Sd_Derskod, Sd_Dersadi, Sd_Haftalik_Derssaati) VALUES "
                   "('5-A', 'MAT', 'Matematik', 5)");
    }
    // Opens the screen and leaves just the kSinif row ticked, whatever was ticked before, so the
    // kindergarten class is never fetched.
    NotlarEkrani* ac()
    {
        auto* ekran = ekranAc<NotlarEkrani>(menu::Notlar);
        if (ekran) {
            auto* t = ekran->findChild<QTableWidget*>(QStringLiteral("vaSpreadSiniflar"));
            for (int r = 0; r < t->rowCount(); ++r)
                t->item(r, 0)->setCheckState(t->item(r, 1)->text() == kSinif ? Qt::Checked : Qt::Unchecked);
        }
        return ekran;
    }
};

TEST_F(NotlarTesti, ClassRouteReadsEveryCourseAndSavesWithoutDuplicates)
{
    site_->aktarimVerisi(notVerisi());
    auto* ekran = ac();
    ASSERT_NE(ekran, nullptr) << uyarilar_.join(u'\n').toStdString();
    auto* siniflar = ekran->findChild<QTableWidget*>(QStringLiteral("vaSpreadSiniflar"));
    ASSERT_EQ(siniflar->rowCount(), 2);   // every option of the page's class list
    ekran->findChild<QPushButton*>(QStringLiteral("CmdAktar"))->click();
    // The streamed text is evaluated only when the check fails, so last() is not called on an
    // empty list.
    EXPECT_EQ(mesajlar_.count(), 0) << mesajlar_.last().text.toStdString();
    auto* izgara = ekran->findChild<QTableWidget*>(QStringLiteral("spNotlarOgrenci"));
    EXPECT_EQ(izgaraSatirlari(izgara),
              (QStringList{"5-A|MAT|MATEMATİK|12|ALİ KAYA|85|9|100|1000|70||o1|60|||o2|||||5|o3|o4|o5|85.5",
                           "5-A|MAT|MATEMATİK|7|AYŞE O'NEIL|40|||||||||||||||||||85,5",
                           "5-A|MAT|MATEMATİK|99|KAYITSIZ||||||||||||||||||||",
                           "5-A|TEK|TEKNOLOJİ VE TASARIM|12|ALİ KAYA|50|||||||||||||||||||"}));
    EXPECT_EQ(ekran->findChild<QComboBox*>(QStringLiteral("dersAdiCmb"))->count(), 2);
    goruntu(ekran, "notlar");

    // The second round saves the same grid again; the three records expected below prove that it
    // adds none.
    for (int kez = 0; kez < 2; ++kez) {
        mesajlar_.clear();
        ekran->findChild<QPushButton*>(QStringLiteral("kaydetCmd"))->click();
        ASSERT_EQ(mesajlar_.count(), 1);
        EXPECT_EQ(mesajlar_.last().text,
                  QStringLiteral("Not bilgileri başarıyla kaydedildi.\r\n1 satırın öğrencisi Ogrenci.Mdb'de adı ve "
                                 "soyadıyla kayıtlı olmadığından kaydedilmedi."));
    }
    db::Recordset r = ogrenciVt().query("SELECT * FROM OgrenciNotlar ORDER BY N_Derskodu, N_Ogr_Numarasi");
    QStringList kayitlar;
    for (; !r.eof(); r.moveNext())
        kayitlar << QStringList{r["N_Derskodu"].asString(), r["N_Ogr_Numarasi"].asString(), r["N_Ogr_Adi"].asString(),
                                r["N_Ogr_Soyadi"].asString(), r["N_Dersadi"].asString(), r["N_Derssaati"].asString(),
                                r["N_Som1_Yazili"].asString(), r["N_Som1_Sozlu"].asString(), r["N_Som1_Odev"].asString(),
                                r["N_Som1_Proje"].asString(), QString::number(r["N_Som1_Ortalama"].value().asDouble())}
                        .join(u'|');
    // Grades are stored in slots of three characters, right-aligned: 85, 9, 100 and 1000 become "
    // 85", "  9", "100" and "100", the last one cut. An empty grade keeps its blank slot, so the
    // lone "5" stands in the fifth. The apostrophe is gone from the surname, and a course without
    // a summary gets average 0.
    EXPECT_EQ(kayitlar, (QStringList{"MAT  |7|AYŞE|ONEIL|Matematik|5| 40         |         |               |      |85",
                                     "MAT  |12|ALİ|KAYA|Matematik|5| 85  9100100| 60      |              5| 70   |85.5",
                                     "TEK  |12|ALİ|KAYA|TEKNOLOJİ VE TASARIM|0| 50         |         |               |      |0"}));
    ekran->close();
}

TEST_F(NotlarTesti, FirstTermRouteOnlyForTheStudentWhoseNumberMatches)
{
    site_->aktarimVerisi(notVerisi());
    auto* ekran = ac();
    ASSERT_NE(ekran, nullptr);
    // Switches to the first-term route, so it has to be set before the fetch.
    ekran->findChild<QCheckBox*>(QStringLiteral("chkIDonem"))->setChecked(true);
    ekran->NotlariAl();
    EXPECT_EQ(mesajlar_.count(), 0) << mesajlar_.last().text.toStdString();
    // Both students have the same course list on the site, yet only student 12 appears, whose "tc"
    // equals the stored Ogr_MernisNo.
    EXPECT_EQ(izgaraSatirlari(ekran->findChild<QTableWidget*>(QStringLiteral("spNotlarOgrenci"))),
              (QStringList{"5-A|MAT|MATEMATİK|12|ALİ KAYA|70|80|||||ö1||||ö2||||||ö3|ö4|ö5|77.5",
                           "5-A|BED|Beden Eğitimi (Seçmeli)|12|ALİ KAYA|90|||||||||||||||||||"}));
    ekran->close();
}

// The constants belong to the main window, which outlives the screen, so they are checked after
// the screen has closed: a value left changed by the grade fetch would reach other screens.
TEST_F(NotlarTesti, TheGradeScreenLeavesThePageConstantsAsLoaded)
{
    site_->aktarimVerisi(notVerisi());
    auto* ekran = ac();
    ASSERT_NE(ekran, nullptr);
    ekran->NotlariAl();
    ekran->close();
    // The absence fetch's excused pass still reads its own table.
    EXPECT_EQ(pencere_->sabitler().deger(QStringLiteral("webNotlarOgrenciTablo")), QStringLiteral("tblOzurluDevam"));
    EXPECT_EQ(pencere_->sabitler().deger(QStringLiteral("webDevamsizOgrTCKimlikSpan")),
              QStringLiteral("IOMPageHeader1_lblOgrenciTCNo"));
}
