// The student list of the one-day roll-call entry: orders, start and end
// values, and a start that cannot be a number.

#include "attendance/GunBazindaListe.h"

#include "tests/students/OgrenciFixture.h"

using namespace attendance;

namespace {

class GunBazindaListe : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        // boarding no, school no, first name
        const std::tuple<int, int, const char*> ogrenciler[] = {
            {5, 120, "Ahmet"}, {12, 30, "Çağla"}, {25, 121, "Cem"}, {26, 7, "Deniz"}, {3, 50, "Burak"}};
        for (const auto& [no, okul, ad] : ogrenciler) {
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES (?,?,?,?)",
                         {no, okul, QString::fromUtf8(ad), QStringLiteral("Soy") + QString::number(no)}, db::FailOnError);
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {no}, db::FailOnError);
        }
        // A general row without a boarding row is not listed.
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi) VALUES (40, 1, 'Ece')", {},
                     db::FailOnError);
    }
};

TEST_F(GunBazindaListe, OrdersAndRanges)
{
    struct Durum {
        GunSiralama sira;
        const char* bas;
        const char* son;
        QList<qint64> beklenen;
    };
    const Durum durumlar[] = {
        {GunSiralama::KonaklikNo, "", "", {3, 5, 12, 25, 26}},
        {GunSiralama::KonaklikNo, "5", "25", {5, 12, 25}},
        {GunSiralama::KonaklikNo, " 12 ", "", {12, 25, 26}},
        {GunSiralama::OkulNo, "120", "120", {5}},
        {GunSiralama::OkulNo, "", "50", {26, 12, 3}},
        {GunSiralama::OkulNo, "abc", "", {}},            // no number: nobody
        {GunSiralama::Adi, "", "", {5, 3, 25, 12, 26}},  // Turkish order: C before Ç
        // From "B"; stops at the first name past "C" by character code: "Çağla".
        {GunSiralama::Adi, "B", "C", {3, 25}},
        {GunSiralama::Adi, "O'Brien", "", {}},           // bound, not spliced
        {GunSiralama::Soyadi, "Soy2", "", {25, 26, 3, 5}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.bas) + " .. " + d.son);
        QList<qint64> bulunan;
        for (const GunListeSatiri& s :
             GunOgrencileriniListele(yil_, {d.sira, QString::fromUtf8(d.bas), QString::fromUtf8(d.son)}))
            bulunan << s.konaklikNo;
        EXPECT_EQ(bulunan, d.beklenen);
    }
}

TEST_F(GunBazindaListe, RangeCaptionsAndNumberOrders)
{
    EXPECT_EQ(SiralamaEtiketi(GunSiralama::OkulNo), QStringLiteral("Numara"));
    EXPECT_EQ(SiralamaEtiketi(GunSiralama::KonaklikNo), QStringLiteral("Konaklik No"));
    EXPECT_TRUE(SayiSiralamasi(GunSiralama::OkulNo));
    EXPECT_FALSE(SayiSiralamasi(GunSiralama::Soyadi));
}

}  // namespace
