// The yearly attendance list screen: classes, the students of the ticked
// ones in numeric order, the tick buttons and row clicks, the message for an
// empty class, the list date that must be a real date or empty, the paper
// chosen, and the year's normal file read whatever the archive mode.

#include "attendance/DevamDefteriRaporu.h"
#include "attendance/ui/DevamEkranlari.h"
#include "attendance/ui/Lst_DevamDefteri.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QCryptographicHash>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace attendance;

namespace {

class DevamDefteriEkrani : public studenttest::OgrenciFixture {
protected:
    void ogrenci(qint64 no, const QString& ad, const QString& soyad, const QVariant& sinif,
                 db::Database* v = nullptr)
    {
        (v ? *v : yil_).execute(
            "INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) VALUES (?,?,?,?)",
            {no, ad, soyad, db::Value::fromVariant(sinif)}, db::FailOnError);
    }
    static QStringList sutun(grid::Grid& g, int c)
    {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r) l << g.text(r, c);
        return l;
    }
    // Sheets printed: one "Öğ. No" line each.
    static int sayfaSayisi(const rpt::Report& r)
    {
        int n = 0;
        for (int i = 0; i < r.pages().count(); ++i)
            for (const auto& item : r.pages().page(i).items)
                if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == QLatin1String("fld_ad_2"))
                    n += t->lines.join(u' ').startsWith(QStringLiteral("Öğ. No")) ? 1 : 0;
        return n;
    }
    static QByteArray ozet(const QString& yol)
    {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1)
                                           : QByteArray();
    }
    sys::ScriptedPrompter soru_;
    sys::ScopedPrompter soruKullan_{sys::setPrompter, soru_};
};

}  // namespace

TEST_F(DevamDefteriEkrani, SiniflarOgrencilerVeSiralama)
{
    ogrenci(100, "Ali", "Can", "9-A");
    ogrenci(9, "Zeki", "Ak", "9-A");
    ogrenci(10, "Cem", "Bal", "9-B");
    ogrenci(11, "Ece", "Tan", "10-C");
    ogrenci(12, "O'Neil", "Kaya", "9'D");  // a quote in the class is just text
    EXPECT_TRUE(Ekranlar().contains("Lst_DevamDefteri"));
    EXPECT_EQ(EkraninDugumu("Lst_DevamDefteri"), "D11");

    Lst_DevamDefteri e;
    grid::Grid& s = e.vaSpread1();
    grid::Grid& o = e.vaSpread2();
    EXPECT_EQ(e.windowTitle(), "(3.7.2) Yıllık Devamsızlık Listesi");  // the program version in front
    EXPECT_EQ(sutun(s, 2), QStringList({"10-C", "9'D", "9-A", "9-B"}));
    EXPECT_EQ(sutun(s, 1), QStringList({"0", "0", "0", "0"}));
    EXPECT_TRUE(e.chkA4->isChecked());
    EXPECT_TRUE(e.chkSinif->isChecked());
    EXPECT_TRUE(e.opNumara->isChecked());
    EXPECT_EQ(o.maxRows(), 0);

    // Each click on a class tick reloads the students.
    s.click(1, 3);
    EXPECT_EQ(sutun(o, 2), QStringList({"9", "100"}));
    s.click(1, 4);
    s.click(1, 2);
    // By class first, then numerically within the class (9 before 100).
    EXPECT_EQ(sutun(o, 2), QStringList({"12", "9", "100", "10"}));
    e.chkSinif->setChecked(false);
    EXPECT_EQ(sutun(o, 2), QStringList({"9", "10", "12", "100"}));
    e.opSoyad->setChecked(true);
    EXPECT_EQ(sutun(o, 4), QStringList({"Ak", "Bal", "Can", "Kaya"}));
    e.opAd->setChecked(true);
    EXPECT_EQ(sutun(o, 3), QStringList({"Ali", "Cem", "O'Neil", "Zeki"}));
    EXPECT_EQ(sutun(o, 1), QStringList({"1", "1", "1", "1"}));

    // A click on a student row flips its tick once, on the tick cell or not.
    o.click(3, 2);
    o.click(1, 3);
    EXPECT_EQ(sutun(o, 1), QStringList({"1", "0", "0", "1"}));
    o.click(4, 2);
    EXPECT_EQ(sutun(o, 1), QStringList({"1", "1", "0", "1"}));

    e.Command3->click();
    EXPECT_EQ(sutun(o, 1), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(e.Command3->text(), "&Tüm Öğrenciler İşaretli  ");
    e.Command3->click();
    EXPECT_EQ(sutun(o, 1), QStringList({"1", "1", "1", "1"}));
    EXPECT_EQ(e.Command3->text(), "&Tüm Öğrenciler İşaretsiz");

    e.Command4->click();  // all classes ticked, one reload
    EXPECT_EQ(o.maxRows(), 5);
    EXPECT_EQ(e.Command4->text(), "Tü&mü İşaretsiz");
    EXPECT_TRUE(e.Command2->isEnabled());
    e.Command4->click();  // all unticked: an empty grid, no message
    EXPECT_EQ(o.maxRows(), 0);
    EXPECT_EQ(e.Command4->text(), "Tü&mü İşaretli  ");
    EXPECT_EQ(soru_.count(), 0);
}

TEST_F(DevamDefteriEkrani, BosVeNullSinifAyriSatirlar)
{
    ogrenci(1, "Ali", "Can", "");
    ogrenci(2, "Veli", "Kar", QVariant());
    ogrenci(3, "Ece", "Tan", "9-A");
    Lst_DevamDefteri e;
    grid::Grid& s = e.vaSpread1();
    ASSERT_EQ(sutun(s, 2), QStringList({"", "", "9-A"}));
    // Either empty row lists the students whose class is the empty text.
    s.click(1, 2);
    EXPECT_EQ(sutun(e.vaSpread2(), 2), QStringList({"1"}));
    s.click(1, 2);
    s.click(1, 1);
    EXPECT_EQ(sutun(e.vaSpread2(), 2), QStringList({"1"}));
    // Both empty rows ticked (as "Tümü İşaretli" does): still one sheet each.
    e.Command4->click();
    EXPECT_EQ(sutun(e.vaSpread2(), 2), QStringList({"1", "3"}));
    EXPECT_EQ(soru_.count(), 0);
}

TEST_F(DevamDefteriEkrani, BosSinifUyarirVeYarimTarihReddedilir)
{
    sys::FakeClock saat(QDateTime(QDate(2027, 3, 5), QTime(9, 0)));
    sys::ScopedClock saatKullan(sys::setClock, saat);
    ogrenci(1, "Ali", "Can", "9-A");
    Lst_DevamDefteri e;
    EXPECT_EQ(e.wliste_tarihi->vbText(), "05.03.2027");
    EXPECT_EQ(e.RaporHazirla(), nullptr);  // no students: nothing, silently
    EXPECT_EQ(soru_.count(), 0);
    e.vaSpread1().click(1, 1);
    ASSERT_EQ(e.vaSpread2().maxRows(), 1);

    struct Durum {
        const char* tarih;
        bool kabul;
    };
    for (const Durum& d : {Durum{"__.__.____", true}, Durum{"01.06.2027", true}, Durum{"12.0_.____", false},
                           Durum{"31.02.2027", false}}) {
        SCOPED_TRACE(d.tarih);
        soru_.clear();
        e.wliste_tarihi->setVbText(QString::fromUtf8(d.tarih));
        auto r = e.RaporHazirla();
        EXPECT_EQ(r != nullptr, d.kabul);
        ASSERT_EQ(soru_.count(), d.kabul ? 0 : 1);
        if (!d.kabul) {
            EXPECT_EQ(soru_.last().text, "Liste Tarihi geçerli bir tarih değil.");
        }
    }

    // A class that has no student any more says so.
    yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
    soru_.clear();
    e.Goster();
    ASSERT_EQ(soru_.count(), 1);
    EXPECT_EQ(soru_.last().text, "Seçilen Sınıflarda Uygun Öğrenci Yok");
    EXPECT_EQ(soru_.last().title, "Uyarı");
    EXPECT_EQ(e.vaSpread2().maxRows(), 0);
}

TEST_F(DevamDefteriEkrani, KagitSecimiVeNormalDosya)
{
    // In archive mode the screen still lists and prints the year's normal file.
    ogrenci(1, "Ali", "Can", "9-A");
    ogrenci(2, "Eski", "Ogrenci", "11-Z", &arsiv_);
    arsivModu(true);
    const QString yilYolu = core::YilDbYolu(QString());
    const QByteArray once = ozet(yilYolu);
    Lst_DevamDefteri e;
    ASSERT_EQ(sutun(e.vaSpread1(), 2), QStringList({"9-A"}));
    e.vaSpread1().click(1, 1);
    e.Command3->click();  // no student ticked: the layout still opens
    for (bool a4 : {true, false}) {
        SCOPED_TRACE(a4);
        e.chkA4->setChecked(a4);
        auto r = e.RaporHazirla();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->name(), a4 ? "ardevamsizA4" : "ardevamsiz");
        r->run();
        EXPECT_EQ(sayfaSayisi(*r), 0);
    }
    e.Command3->click();
    auto r = e.RaporHazirla();
    ASSERT_NE(r, nullptr);
    r->run();
    EXPECT_EQ(sayfaSayisi(*r), 1);
    r.reset();
    EXPECT_EQ(ozet(yilYolu), once);
    EXPECT_EQ(soru_.count(), 0);
}

