// The students the total attendance list offers, and the list rows made of
// the ticked ones.

#include "attendance/ToplamListesi.h"
#include "platform/grid/Grid.h"
#include "tests/students/OgrenciFixture.h"

namespace {

using namespace attendance;

// Works on the year database of the base fixture. The students differ only in number and roll-call
// strings, so a result can be traced to the strings or to the number range of the filter.
class ToplamListesiTest : public studenttest::OgrenciFixture {
protected:
    // Adds the student, the room and the roll-call row together. An omitted `oglen` is an invalid
    // QVariant and is stored as Null, which student 2 below uses the other way round for the
    // morning.
    void ogrenci(qint64 no, const QVariant& sabah, const QVariant& oglen = QVariant())
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (?, 'Ad', 'Soyad')", {no},
                     db::FailOnError);
        yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No) "
                     "VALUES (?, 'A', '3', '301')",
                     {no}, db::FailOnError);
        yil_.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                     {no, db::Value::fromVariant(sabah), db::Value::fromVariant(oglen)}, db::FailOnError);
    }
    // Keeps the order in which the rows were loaded, so the comparisons below check the order as
    // well as the selection.
    QStringList numaralar(const rooms::ListeFiltresi& f, int ilk, int son, Gun gun = Gun::Sabah)
    {
        QStringList l;
        for (const ToplamSecimSatiri& s : ToplamOgrencileriniYukle(yil_, f, ilk, son, gun))
            l << QString::number(s.konaklikNo);
        return l;
    }
};

// Any character other than a blank puts a student on the list, even ı, which the count itself
// ignores. Student 3, with blanks only, never appears.
TEST_F(ToplamListesiTest, ListsWhoHoldsAnyCharacterInTheSlots)
{
    QString kisa(40, u' ');
    kisa[39] = u'ı';  // slot 40, the end of a short string
    ogrenci(1, kisa);
    ogrenci(2, QVariant(), QStringLiteral("D"));  // Null morning string
    ogrenci(3, QString(374, u' '));
    QString son(374, u' ');
    son[372] = u'X';  // a spare place past the last day
    ogrenci(4, son);
    const rooms::ListeFiltresi f;
    EXPECT_EQ(numaralar(f, 1, 400), (QStringList{"1", "4"}));
    // The range fits between the two marks: slot 40 of student 1 lies just below it and slot 373
    // of student 4 (index 372) just above.
    EXPECT_EQ(numaralar(f, 41, 372), QStringList{});
    EXPECT_EQ(numaralar(f, 400, 40), (QStringList{"1", "4"}));  // either order
    EXPECT_EQ(numaralar(f, 0, 1, Gun::Oglen), QStringList{"2"});  // never before slot 1
    rooms::ListeFiltresi aralik;
    aralik.baslangic = 4;
    aralik.bitis = 3;  // an end below the start lists nobody
    EXPECT_EQ(numaralar(aralik, 1, 400), QStringList{});
    aralik.bitis = 4;
    EXPECT_EQ(numaralar(aralik, 1, 400), QStringList{"4"});
}

TEST_F(ToplamListesiTest, ListRowsComeFromTheTickedRowsInOrder)
{
    grid::Grid g;
    SecimGridiniHazirla(g);
    QList<ToplamSecimSatiri> satirlar;
    // Grid row i receives student 100 + i, and the fifth value, i again, is what comes back as the
    // first list column.
    for (int i = 1; i <= 5; ++i)
        satirlar.append({100 + i, QString(), QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad"),
                         QString::number(i), QStringLiteral("9-A")});
    SecimGridineYaz(g, satirlar);
    // Ticks live in column 1 as the text "1" or "0"; rows 2 and 5 are ticked.
    for (int r = 1; r <= 5; ++r) g.setText(r, 1, r == 2 || r == 5 ? QStringLiteral("1") : QStringLiteral("0"));
    const QList<QStringList> liste = ListeSatirlari(g);
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0], (QStringList{"2", "102", "Ad2 Soyad"}));
    EXPECT_EQ(liste[1], (QStringList{"5", "105", "Ad5 Soyad"}));
    // The numbers come in the same order as the list rows, which matters because the count pairs
    // students and rows by position.
    EXPECT_EQ(IsaretliNumaralar(g), (QList<qint64>{102, 105}));
}

}  // namespace
