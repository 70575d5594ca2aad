// The identity number is kept in two columns: the student form's top box
// writes Ogr_Mernis_No, its registry tab Ogr_MernisNo. Every document that
// prints the number prints its own column's and, when that is empty, the
// other's; a filled own column always wins.

#include "documents/KayitFormu.h"
#include "documents/KimlikBildirimi.h"
#include "documents/OgrenciBelgesi.h"
#include "documents/YatiliOgrenciKarti.h"

#include "platform/grid/Grid.h"
#include "tests/documents/BelgeFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace documents;

namespace {

class KimlikNoYedegiTest : public documentstest::BelgeFixture {};

// Every row's texts of a grid, joined.
QStringList gridSatirlari(const grid::Grid& g)
{
    QStringList satirlar;
    for (int r = 1; r <= g.maxRows(); ++r) {
        QStringList s;
        for (int c = 1; c <= g.maxCols(); ++c) s << g.text(r, c);
        satirlar << s.join(u'|');
    }
    return satirlar;
}

TEST_F(KimlikNoYedegiTest, EveryDocumentPrintsTheOtherColumnWhenItsOwnIsEmpty)
{
    okul(yil_, 1, QStringLiteral("Atatürk Anadolu Lisesi"));
    // Typed in the top box only, on the registry tab only, and in both.
    ogrenciEkle(yil_, {11, "Üstkutu", "Kaya", "10-A", "A", "1", "101",
                       {{"A_Ogr_Okul_No", 1}, {"Ogr_Mernis_No", "11111111110"}}});
    ogrenciEkle(yil_, {12, "Nüfussayfa", "Kaya", "10-A", "A", "1", "101",
                       {{"A_Ogr_Okul_No", 1}, {"Ogr_MernisNo", "22222222220"}, {"Ogr_Mernis_No", "  "}}});
    ogrenciEkle(yil_, {13, "Ikisi", "Kaya", "10-A", "A", "1", "101",
                       {{"A_Ogr_Okul_No", 1}, {"Ogr_Mernis_No", "33333333330"}, {"Ogr_MernisNo", "44444444440"}}});

    struct Belge {
        const char* ad;
        bool ustKutuKendi;  // its own column is the top box's
        std::function<QStringList()> satirlar;
    };
    const Belge belgeler[] = {
        {"öğrenci belgesi", false,
         [&] {
             QStringList out;
             const ListeSorgusu q = BelgeListeSorgusu(OgrenciBelgesiKosulu(), {});
             for (db::Recordset rs = yil_.query(q.sql, q.params); !rs.eof(); rs.moveNext())
                 out << OgrenciBelgesiSatiri(rs, false).join(u'|');
             return out;
         }},
        {"kütük defteri", false,
         [&] {
             QStringList out;
             KutukSatirlari(yil_, [&](const QStringList& s) { out << s.join(u'|'); });
             return out;
         }},
        {"yatılı öğrenci kartı", false,
         [&] {
             grid::Grid g;
             KartGridiniHazirla(g);
             KartOgrencileriniYukle(yil_, g, QStringLiteral("14.12.2026"));
             return gridSatirlari(g);
         }},
        {"kimlik bildirimi", true,
         [&] {
             grid::Grid g;
             TopluIzgarasiniKur(g);
             TopluListeyiDoldur(yil_, g);
             return gridSatirlari(g);
         }},
    };
    for (const Belge& b : belgeler) {
        const QStringList satirlar = b.satirlar();
        const auto satir = [&](const char* ad) {
            for (const QString& s : satirlar)
                if (s.contains(QString::fromUtf8(ad))) return s;
            return QString();
        };
        EXPECT_TRUE(satir("Üstkutu").contains("11111111110")) << b.ad << ": " << qPrintable(satir("Üstkutu"));
        EXPECT_TRUE(satir("Nüfussayfa").contains("22222222220")) << b.ad << ": " << qPrintable(satir("Nüfussayfa"));
        const QString ikisi = satir("Ikisi");
        EXPECT_TRUE(ikisi.contains(b.ustKutuKendi ? "33333333330" : "44444444440")) << b.ad << ": " << qPrintable(ikisi);
        EXPECT_FALSE(ikisi.contains(b.ustKutuKendi ? "44444444440" : "33333333330")) << b.ad << ": " << qPrintable(ikisi);
    }
}

}  // namespace
