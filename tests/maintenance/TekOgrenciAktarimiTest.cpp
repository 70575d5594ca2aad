/*
 * Carries one student from the current year's file into the 2027-2028 file, then checks the status
 * returned and the rows left behind. The fixture gives the current year student 7, with three
 * items and a stay value of 4, while the next year's file comes into being only when a test first
 * calls hedef(). Tests therefore choose what the target holds before the transfer: nothing, a room
 * without beds, the same student, or somebody else under his number or in his bed. The last
 * argument of TekOgrenciAktar permits replacing a student already there, but lifts none of the
 * other refusals tested here.
 */
#include "maintenance/TekOgrenciAktarimi.h"
#include "tests/students/PanelFixture.h"

#include "core/VeriDosyalari.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace maintenance;

namespace studenttest {

namespace {
const QString kSonraki = QStringLiteral("2027-2028");
}

class TekOgrenciAktarimiTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        ogrenci(yil_, 7, 1007, "Ali", "Yılmaz", 3);
        // A value other than 1 shows later whether the transfer copies the stay as it is or starts
        // it afresh.
        yil_.execute("UPDATE OgrenciKonaklik SET A_Ogr_Kaldigi_Yil=4 WHERE A_Ogr_Konaklik_No=7");
    }
    void TearDown() override
    {
        hedef_.close();
        PanelFixture::TearDown();
    }
    // The next year's file, with `yatak` beds in one room and optionally a school.
    db::Database& hedef(int yatak = 4, bool okulVar = true)
    {
        // The arguments count only while the handle is closed. Once the file is open, a plain
        // hedef() returns the same handle and leaves beds and school alone, so a test that wants
        // another set-up must close hedef_ first.
        if (!hedef_.isOpen()) {
            hedef_ = core::YilVeritabaniAc(QString(), kSonraki);
            oda(hedef_, "A", "1", "101", "Y", yatak);
            if (okulVar) okul(hedef_, 1, "Atatürk Lisesi");
        }
        return hedef_;
    }
    std::vector<qint64> uc(db::Database& v, qint64 no)
    {
        const std::vector<qint64> a = satirlar(v, no);
        return {a[0], a[1], a[5]};  // boarding, general, items
    }

    db::Database hedef_;
};

TEST_F(TekOgrenciAktarimiTest, GetirVeListe)
{
    ogrenci(yil_, 8, 1008, "Veli", "Kara", 0);
    yil_.execute("DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=8");  // no general row: not found
    const auto o = TekOgrenciGetir(7);
    ASSERT_TRUE(o.has_value());
    EXPECT_EQ(o->adi, "Ali");
    EXPECT_EQ(o->okulNo, "1007");
    EXPECT_EQ(o->oda, "101");
    EXPECT_EQ(o->kaldigiYil, 4);
    EXPECT_FALSE(TekOgrenciGetir(8).has_value());
    // Student 8 still has his boarding row, yet without a general row he is missing from the list
    // as well.
    EXPECT_EQ(TekOgrenciListesi().size(), 1u);
}

TEST_F(TekOgrenciAktarimiTest, RetlerHicbirSeyYazmaz)
{
    // No next-year file at all: the rooms message, and no file made.
    EXPECT_EQ(TekOgrenciAktar("7", kSonraki, true).durum, TekAktarimDurumu::OdaYok);
    // Looking for the target must not create it: an empty year file left here would pass for a
    // year already set up.
    EXPECT_FALSE(QFileInfo::exists(core::YilDbYolu(QString(), kSonraki)));

    // Each row spoils one thing in an otherwise good request: the number, the year, the beds or
    // the school. A blank number is reported as Bekliyor, not as an error.
    const struct {
        const char* no;
        QString yil;
        int yatak;
        bool okul;
        TekAktarimDurumu durum;
    } durumlar[] = {
        {"", kSonraki, 4, true, TekAktarimDurumu::Bekliyor},
        {"7", "2026-2027", 4, true, TekAktarimDurumu::YilYanlis},
        {"7", "", 4, true, TekAktarimDurumu::YilYanlis},
        {"99", kSonraki, 4, true, TekAktarimDurumu::Bulunamadi},
        {"7", kSonraki, 0, true, TekAktarimDurumu::OdaYok},
        {"7", kSonraki, 4, false, TekAktarimDurumu::OkulYok},
    };
    for (const auto& d : durumlar) {
        // The handle must be closed or hedef() would hand back the previous row's file. closeAll
        // then drops the engine's pooled connections, so the next opening starts from a new file.
        hedef_.close();
        QFile::remove(core::YilDbYolu(QString(), kSonraki));
        db::Engine::closeAll();
        hedef(d.yatak, d.okul);
        const TekAktarimSonucu s = TekOgrenciAktar(d.no, d.yil, true);
        EXPECT_EQ(s.durum, d.durum) << d.no << " " << qPrintable(d.yil);
        // The file is open by now, so this hedef() adds no beds or school; it only reads the
        // counts.
        EXPECT_EQ(uc(hedef(), 7), std::vector<qint64>({0, 0, 0}));
    }
    EXPECT_EQ(OdaYokMesaji(), " Öğrenci bir sonraki yıla aktarılamaz.  \r\n Bina ve oda bilgileriniz tanımlı değil.");
}

TEST_F(TekOgrenciAktarimiTest, KaldigiYilKorunurTumZimmetlerGider)
{
    hedef();
    // The blanks around the number are ignored. With nobody under 7 in the target, no permission
    // to replace is needed.
    const TekAktarimSonucu s = TekOgrenciAktar(" 7 ", kSonraki, false);
    ASSERT_EQ(s.durum, TekAktarimDurumu::Aktarildi) << qPrintable(s.mesaj);
    EXPECT_EQ(uc(hedef(), 7), std::vector<qint64>({1, 1, 3}));
    // The stay is carried unchanged: 4 stays 4 and is not raised for the new year.
    EXPECT_EQ(sayi(hedef(), "SELECT A_Ogr_Kaldigi_Yil FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=7"), 4);
    EXPECT_EQ(sayi(hedef(), "SELECT COUNT(*) FROM OgrenciDevamsizlik"), 0);
    // The current year keeps the student.
    EXPECT_EQ(uc(yil_, 7), std::vector<qint64>({1, 1, 3}));
}

TEST_F(TekOgrenciAktarimiTest, HedeftekiOgrenciSorulmadanDegismez)
{
    ogrenci(hedef(), 7, 1007, "Ali", "Yılmaz", 1);
    hedef().execute("UPDATE OgrenciKonaklik SET A_Ogr_Kaldigi_Yil=1 WHERE A_Ogr_Konaklik_No=7");
    const TekAktarimSonucu s = TekOgrenciAktar("7", kSonraki, false);
    ASSERT_EQ(s.durum, TekAktarimDurumu::HedefteVar);
    EXPECT_EQ(s.hedefteki, "Ali Yılmaz");
    EXPECT_TRUE(s.mesaj.contains(kSonraki));
    // Still the single item he had there: the question is raised before anything is written.
    EXPECT_EQ(uc(hedef(), 7), std::vector<qint64>({1, 1, 1}));

    ASSERT_EQ(TekOgrenciAktar("7", kSonraki, true).durum, TekAktarimDurumu::Aktarildi);
    // Three items, not four: his old rows in the target are replaced, not added to. The stay
    // likewise goes from 1 to 4.
    EXPECT_EQ(uc(hedef(), 7), std::vector<qint64>({1, 1, 3}));
    EXPECT_EQ(sayi(hedef(), "SELECT A_Ogr_Kaldigi_Yil FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=7"), 4);
}

TEST_F(TekOgrenciAktarimiTest, BaskaOgrencininNumarasiniEzmez)
{
    // Number 7 belongs to a different person in the target, so permission to replace must not
    // apply to him.
    ogrenci(hedef(), 7, 2222, "Başka", "Biri", 1);
    const TekAktarimSonucu s = TekOgrenciAktar("7", kSonraki, true);
    EXPECT_EQ(s.durum, TekAktarimDurumu::Hata);
    EXPECT_TRUE(s.mesaj.contains("değiştirilmedi")) << qPrintable(s.mesaj);
    EXPECT_EQ(alan(hedef(), "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=7"), "Başka");
}

}  // namespace studenttest

namespace studenttest {

// The next year may have given the student's bed to someone else since the
// roll-over: carrying him would put two students in one bed.
TEST_F(TekOgrenciAktarimiTest, BaskasininYataginaTasimaz)
{
    ogrenci(hedef(), 8, 1008, "Veli", "Kara", 1);   // A-1-101, bed 2: the bed student 7 holds this year
    const TekAktarimSonucu s = TekOgrenciAktar("7", kSonraki, true);
    EXPECT_EQ(s.durum, TekAktarimDurumu::Hata);
    EXPECT_TRUE(s.mesaj.contains("Veli Kara")) << qPrintable(s.mesaj);
    EXPECT_TRUE(s.mesaj.contains("değiştirilmedi")) << qPrintable(s.mesaj);
    EXPECT_EQ(uc(hedef(), 7), std::vector<qint64>({0, 0, 0}));

    // The same bed written "02" is the same bed; another bed is free to take.
    hedef().execute("UPDATE OgrenciKonaklik SET A_Ogr_Yatak_No='02' WHERE A_Ogr_Konaklik_No=8");
    // Beds are compared by number, not by text, so "02" still clashes with bed 2.
    EXPECT_EQ(TekOgrenciAktar("7", kSonraki, true).durum, TekAktarimDurumu::Hata);
    hedef().execute("UPDATE OgrenciKonaklik SET A_Ogr_Yatak_No='3' WHERE A_Ogr_Konaklik_No=8");
    const TekAktarimSonucu t = TekOgrenciAktar("7", kSonraki, true);
    ASSERT_EQ(t.durum, TekAktarimDurumu::Aktarildi) << qPrintable(t.mesaj);
    EXPECT_EQ(uc(hedef(), 7), std::vector<qint64>({1, 1, 3}));
    // Carried again over his own rows: his own bed is no clash.
    EXPECT_EQ(TekOgrenciAktar("7", kSonraki, true).durum, TekAktarimDurumu::Aktarildi);
}

}  // namespace studenttest
