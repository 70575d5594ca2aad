// The list by classes: the class list in Turkish order, the students of a
// class driven from the student rows, the collection with its error box,
// the tick-all button and the layout's 41-row pages.

#include "documents/SiniflaraGoreOgrenciListesiRaporu.h"
#include "documents/SinifListesi.h"
#include "platform/db/DbError.h"
#include "platform/grid/Grid.h"
#include "platform/report/Document.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/platform/report/Golden.h"

#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;

// Fixture with raw inserts instead of ogrenciEkle, so that a student can lack a class, a school or
// the whole boarding row. `p_` answers the message boxes and records them, which lets a test count
// them.
class SinifListesiTest : public BelgeFixture {
protected:
    // The school number is the boarding number plus 1000, so student 10 gets 1010. With `konaklik`
    // false no OgrenciKonaklik row is written, and `okul` is then ignored.
    void ogr(qint64 no, const QString& adi, const QVariant& sinif, const QVariant& okul = 1, bool konaklik = true)
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                     "VALUES (?,?,?,'Soy',?)",
                     {no, no + 1000, adi, db::Value::fromVariant(sinif)}, db::FailOnError);
        if (konaklik)
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?,?)",
                         {no, db::Value::fromVariant(okul)}, db::FailOnError);
    }
    // SinifOgrencileri hands over its rows one at a time through a callback; this gathers them for
    // comparison.
    std::vector<SinifOgrencisi> sinif(const QString& s)
    {
        std::vector<SinifOgrencisi> out;
        SinifOgrencileri(yil_, s, [&](const SinifOgrencisi& o) { out.push_back(o); });
        return out;
    }
    static QStringList numaralar(const grid::Grid& g)
    {
        QStringList out;
        for (int r = 1; r <= g.maxRows(); ++r) out << g.text(r, kOgrKonaklikNo);
        return out;
    }

    // Must stay before `use_`, which refers to it: members are built in this order and destroyed
    // in reverse, so the prompter outlives its registration.
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(SinifListesiTest, SiniflarTurkceSiradaBosSinifBirKez)
{
    EXPECT_TRUE(Siniflar(yil_).isEmpty());  // an empty table gives an empty list
    // Ten values give eight classes: NULL and "" become one empty class, and "9-C" and "9-c"
    // become one. The order is by text, not by number, so "10-A" comes before the classes of year
    // 9.
    const QVariant siniflar[] = {"9-D", "9-Ç", QVariant(), "10-A", "9-C", "", "9-İ", "9-I", "9-c", "9'A"};
    qint64 no = 1;
    for (const QVariant& s : siniflar) ogr(no++, "Ad", s);
    EXPECT_EQ(Siniflar(yil_), (QStringList{"", "10-A", "9'A", "9-C", "9-Ç", "9-D", "9-I", "9-İ"}));
}

TEST_F(SinifListesiTest, OgrencilerOgrenciSatirlarindanGelir)
{
    okul(yil_, 1, "Atatürk Lisesi");
    // Entered out of order. The result goes by number and not by name, since Ece (25) comes before
    // Cem (30).
    ogr(30, "Cem", "9-A");
    ogr(10, "Ada", "9-A", 1);
    ogr(20, "Can", "9-A", 7);                  // no such school
    ogr(25, "Ece", "9-A", QVariant(), false);  // no boarding row
    ogr(40, "Bora", "10-A");
    ogr(50, "Işık", "9'A");
    ogr(60, "Nur", QVariant());
    ogr(61, "Ela", "  ");
    struct Durum {
        QString sinif;
        QList<qint64> beklenen;
    };
    // The empty class finds both the NULL of student 60 and the blanks of 61. "9-a" finds the same
    // students as "9-A", and a class nobody attends gives an empty list.
    const Durum durumlar[] = {
        {"9-A", {10, 20, 25, 30}}, {"9'A", {50}}, {"", {60, 61}}, {"11-A", {}}, {"9-a", {10, 20, 25, 30}},
    };
    for (const Durum& d : durumlar) {
        QList<qint64> bulunan;
        for (const SinifOgrencisi& o : sinif(d.sinif)) bulunan << o.konaklikNo;
        EXPECT_EQ(bulunan, d.beklenen) << qPrintable(d.sinif);
    }
    const std::vector<SinifOgrencisi> a = sinif("9-A");
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].okulNo, 1010);
    EXPECT_EQ(a[0].adi, "Ada");
    EXPECT_EQ(a[0].okulAdi, "Atatürk Lisesi");
    // Can's school 7 does not exist and Ece has no boarding row. Both stay in the list with an
    // empty school name; a join that demanded the school would drop them.
    EXPECT_EQ(a[1].okulAdi, "");
    EXPECT_EQ(a[2].okulAdi, "");
}

TEST_F(SinifListesiTest, TopluToplamaSinifSirasiylaVeHatadaDurur)
{
    grid::Grid siniflar, ogrenciler;
    SinifGridiniHazirla(siniflar);
    OgrenciGridiniHazirla(ogrenciler);
    SiniflariGrideYaz(siniflar, {"10-A", "9-A", "9-B"});
    ogrenciler.setMaxRows(3);  // rows of an earlier press go
    // With no class ticked the source is never asked, but the three old rows are still removed.
    EXPECT_EQ(OgrencileriTopla(siniflar, ogrenciler, [](const QString&, const auto&) {}), Toplama::SinifSecilmedi);
    EXPECT_EQ(ogrenciler.maxRows(), 0);

    siniflar.setText(1, kSinifTik, "1");
    siniflar.setText(3, kSinifTik, "1");
    QStringList istenen;
    // Takes the place of the database and notes which classes are asked for. It gives numbers 11
    // and 12 for "10-A" and 21 and 22 for "9-B", so the numbers show both class and order.
    auto doldur = [&](const QString& s, const std::function<void(const SinifOgrencisi&)>& ekle) {
        istenen << s;
        for (int i = 1; i <= 2; ++i) {
            SinifOgrencisi o;
            o.konaklikNo = i + (s == "9-B" ? 20 : 10);
            o.sinif = s;
            ekle(o);
        }
    };
    EXPECT_EQ(OgrencileriTopla(siniflar, ogrenciler, doldur), Toplama::Tamam);
    EXPECT_EQ(istenen, (QStringList{"10-A", "9-B"}));
    EXPECT_EQ(numaralar(ogrenciler), (QStringList{"11", "12", "21", "22"}));
    EXPECT_EQ(p_.count(), 0);

    // The second class fails after one row: one box, the rows read stay.
    siniflar.setText(2, kSinifTik, "1");
    int cagri = 0;
    // Delivers its row before it throws, so the second class has already added row 2 when the
    // error arrives.
    auto bozuk = [&](const QString& s, const std::function<void(const SinifOgrencisi&)>& ekle) {
        ++cagri;
        SinifOgrencisi o;
        o.konaklikNo = cagri;
        o.sinif = s;
        ekle(o);
        if (cagri == 2) throw db::Error(3078, "tablo yok");
    };
    // The answer has to be ready before the call, because the box opens inside it.
    p_.answerMessage(sys::vbOK);
    EXPECT_EQ(OgrencileriTopla(siniflar, ogrenciler, bozuk), Toplama::Kesildi);
    // Three classes are ticked but only two are asked: the error ends the whole collection, not
    // just its class.
    EXPECT_EQ(cagri, 2);
    EXPECT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().title, "Genel HATA");
    EXPECT_EQ(numaralar(ogrenciler), (QStringList{"1", "2"}));
}

TEST_F(SinifListesiTest, VeritabaniHatasiKutuyuBirKezGosterir)
{
    ogr(1, "Ada", "9-A");
    grid::Grid siniflar, ogrenciler;
    SinifGridiniHazirla(siniflar);
    OgrenciGridiniHazirla(ogrenciler);
    SiniflariGrideYaz(siniflar, {"9-A", "9-B"});
    siniflar.setText(1, kSinifTik, "1");
    siniflar.setText(2, kSinifTik, "1");
    // Dropped after the classes were written to the grid, so the error comes from the student
    // query. Two classes are ticked, yet one box appears because the first failure stops the run.
    yil_.execute("DROP TABLE Okul", {}, db::FailOnError);
    p_.answerMessage(sys::vbOK);
    EXPECT_EQ(OgrencileriTopla(yil_, siniflar, ogrenciler), Toplama::Kesildi);
    EXPECT_EQ(p_.count(), 1);
    EXPECT_EQ(ogrenciler.maxRows(), 0);
}

TEST_F(SinifListesiTest, TumuDugmesiIlkBasistaIsaretleriKaldirir)
{
    grid::Grid g;
    SinifGridiniHazirla(g);
    EXPECT_EQ(TumunuIsaretle(g, kTumuIsaretsiz), kTumuIsaretsiz);  // no row: nothing changes
    SiniflariGrideYaz(g, {"9-A", "9-B"});
    // One of two rows is ticked. The next press clears both, as the caption passed in decides the
    // action and not the present ticks.
    g.setText(2, kSinifTik, "1");
    struct Adim {
        QString baslik, isaret;
    };
    // Each step holds the caption returned and the tick both rows then carry. Pressing
    // kTumuIsaretsiz clears and returns kTumuIsaretli; pressing that ticks all and returns
    // kTumuIsaretsiz.
    const Adim adimlar[] = {{kTumuIsaretli, "0"}, {kTumuIsaretsiz, "1"}, {kTumuIsaretli, "0"}};
    QString baslik = kTumuIsaretsiz;
    for (const Adim& a : adimlar) {
        baslik = TumunuIsaretle(g, baslik);
        EXPECT_EQ(baslik, a.baslik);
        EXPECT_EQ(g.text(1, kSinifTik), a.isaret);
        EXPECT_EQ(g.text(2, kSinifTik), a.isaret);
    }
}

// Rows 1-40 on a class's first page, 41 on each later one; every class
// begins on a new page numbered from 1.
TEST_F(SinifListesiTest, RaporKirkBirdeSayfaKirar)
{
    grid::Grid g;
    OgrenciGridiniHazirla(g);
    auto ekle = [&](int adet, const QString& s, int ilk) {
        for (int i = 0; i < adet; ++i) {
            SinifOgrencisi o;
            o.konaklikNo = ilk + i;
            o.adi = "Ad";
            o.soyadi = "Soyad";
            o.sinif = s;
            OgrenciSatiriEkle(g, o);
        }
    };
    // One hundred rows split into 40, 41 and 19, so this class fills three pages and the fourth
    // begins with "9-B".
    ekle(100, "9-A", 1);
    ekle(1, "9-B", 500);
    ekle(2, "9-b", 600);  // the same class spelled otherwise stays in its group
    auto r = rpt::make<SiniflaraGoreOgrenciListesiRaporu>(g);
    r->run();
    ASSERT_EQ(r->pages().count(), 4);
    auto siralar = [&](int sayfa) {
        QStringList out;
        for (const rpt::page::Item& it : r->pages().page(sayfa).items)
            if (const auto* t = std::get_if<rpt::page::Text>(&it); t && t->name == "SIRANO") out << t->lines.join("");
        return out;
    };
    // Per page the count of rows, the first number and the last. The last page holds one row of
    // "9-B" and two of "9-b", numbered on from 1 to 3.
    const int beklenen[4][3] = {{40, 1, 40}, {41, 41, 81}, {19, 82, 100}, {3, 1, 3}};
    for (int s = 0; s < 4; ++s) {
        const QStringList n = siralar(s);
        // Has to stop the test on a wrong size, since first() and last() may not be called on an
        // empty list.
        ASSERT_EQ(n.size(), beklenen[s][0]) << s;
        EXPECT_EQ(n.first(), QString::number(beklenen[s][1])) << s;
        EXPECT_EQ(n.last(), QString::number(beklenen[s][2])) << s;
    }
    // True for the number that opens a later page: 41 follows the 40 rows of the first page, and
    // 82 is 41 rows further on.
    EXPECT_TRUE(SayfaBasiMi(41));
    EXPECT_TRUE(SayfaBasiMi(82));
    EXPECT_FALSE(SayfaBasiMi(40));
}

TEST_F(SinifListesiTest, RaporAltinSayfa)
{
    grid::Grid g;
    OgrenciGridiniHazirla(g);
    // Members are filled by position, ending with class and school name. The rows cover an empty
    // school name, an apostrophe in the class and a change of class.
    const SinifOgrencisi satirlar[] = {
        {12, 1012, "Çağrı", "Öztürk", "10-A", "Atatürk Lisesi"},
        {15, 1015, "İlknur", "Işık", "10-A", ""},
        {40, 2040, "Ayşe", "Şahin", "9'A", "Fen Lisesi"},
    };
    for (const SinifOgrencisi& s : satirlar) OgrenciSatiriEkle(g, s);
    auto r = rpt::make<SiniflaraGoreOgrenciListesiRaporu>(g);
    r->run();
    const QString hata = goldens::check("Act_SiniflaraGoreOgrenciListesi.txt", r->pages());
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
}

}  // namespace
}  // namespace documentstest
