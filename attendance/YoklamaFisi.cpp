/*
 * Counts the roll-call slip from the database and lays the lines out on a nine-column grid.
 * YoklamaSay reads one row per student, ordered by class or room, opens a new line whenever the
 * key changes and passes the day's code to FisKoduSay. FisGridiniHazirla must run before
 * FisSatirlariniYaz, which appends below whatever rows the grid already has.
 */
#include "attendance/YoklamaFisi.h"

#include "attendance/GunDizisi.h"
#include "platform/grid/Grid.h"

namespace attendance {

namespace {

// Column 1 has no fixed heading; FisGrupBasligi supplies it. The order must match the column
// numbers in FisSatirlariniYaz.
const char* const kBasliklar[] = {"",        "Yat. Mev.", "Özürsüz", "İzinli", "Rap. veya Has.",
                                  "Görevli", "Nöbetçi",   "Top. Bulunmayan Öğrenci Say.", "Bulunan Öğrenci Sayısı"};

QString sayiYadaBos(int n)
{
    return n > 0 ? QString::number(n) : QString();
}

}  // namespace

QString FisGrupBasligi(bool sinifaGore)
{
    return sinifaGore ? QStringLiteral("Siniflar") : QStringLiteral("Bina-Kat-Oda");
}

// Only the absence counters change here; the head itself is counted by the caller. Codes such as
// "G" or "M" reach the default case and leave the student present.
void FisKoduSay(FisSatiri& s, QStringView kod)
{
    if (kod.size() != 1) return;
    switch (kod.at(0).unicode()) {
    case u'D': case u'd': ++s.ozursuz; break;
    case u'R': case u'r': ++s.raporlu; break;
    case u'İ': case u'i': case u'E': case u'e': ++s.izinli; break;
    case u'N': case u'n': ++s.nobetci; break;
    case u'F': case u'f': ++s.gorevli; break;
    default: break;
    }
}

// The head count and the absences are kept apart: three students coded D, R and blank give mevcut
// 3, bulunmayan() 2 and bulunan() 1. Grouping relies on the ORDER BY, because a key that came back
// after another one would open a second line.
std::vector<FisSatiri> YoklamaSay(db::Database& v, const FisSecimi& secim)
{
    // The column is one of two fixed names, never a value from outside.
    const QString dizi = (!secim.tamGun && secim.girisTuru == 2) ? QStringLiteral("D.D_Oglen")
                                                                 : QStringLiteral("D.D_Sabah");
    // A student without a roll-call row joins with a Null day-string: present.
    const QString sql = secim.sinifaGore
        ? QStringLiteral("SELECT G.Ogr_Sinif, ") + dizi +
              QStringLiteral(" FROM (OgrenciGenel AS G INNER JOIN OgrenciKonaklik AS K ON G.Ogr_Konaklik_No = "
                             "K.A_Ogr_Konaklik_No) LEFT JOIN OgrenciDevamsizlik AS D ON D.D_Ogr_Konaklik_No = "
                             "K.A_Ogr_Konaklik_No ORDER BY G.Ogr_Sinif, K.A_Ogr_Konaklik_No")
        : QStringLiteral("SELECT O.ODA_Bina_No, O.ODA_Kat_No, O.ODA_Oda_No, ") + dizi +
              QStringLiteral(" FROM (OgrenciKonaklik AS K INNER JOIN Oda AS O ON K.A_Ogr_Oda_No = O.ODA_Oda_No AND "
                             "K.A_Ogr_Bina_No = O.ODA_Bina_No AND K.A_Ogr_Kat_No = O.ODA_Kat_No) LEFT JOIN "
                             "OgrenciDevamsizlik AS D ON D.D_Ogr_Konaklik_No = K.A_Ogr_Konaklik_No ORDER BY "
                             "O.ODA_Bina_No, O.ODA_Kat_No, O.ODA_Oda_No, K.A_Ogr_Konaklik_No");
    db::Recordset rs = v.query(sql);
    // The key columns come first in both queries, so this number is the index of the day-string
    // and also the count of key parts: one for a class, three for building, floor and room.
    const int diziSutunu = secim.sinifaGore ? 1 : 3;
    std::vector<FisSatiri> satirlar;
    QStringList oncekiAnahtar;
    bool ilk = true;
    for (; !rs.eof(); rs.moveNext()) {
        // Keys are compared exactly, as they stand: a line ends where any
        // part of its key differs from the next row's.
        QStringList anahtar;
        for (int i = 0; i < diziSutunu; ++i) anahtar << rs.fields(i).asString().trimmed();
        // The first row always opens a line, so back() below has one to return.
        if (ilk || anahtar != oncekiAnahtar) {
            FisSatiri yeni;
            yeni.grup = anahtar.join(QStringLiteral(" - "));
            satirlar.push_back(yeni);
            oncekiAnahtar = anahtar;
            ilk = false;
        }
        // Taken anew for each row, as push_back may move the lines in memory.
        FisSatiri& s = satirlar.back();
        FisKoduSay(s, GunKodu(rs.fields(diziSutunu).asString(), secim.sira));
        ++s.mevcut;
    }
    return satirlar;
}

void FisGridiniHazirla(grid::Grid& g, bool sinifaGore)
{
    // Drops the lines of an earlier count, so that the appended ones start at row 1 again.
    g.setMaxRows(0);
    g.setMaxCols(9);
    for (int c = 1; c <= 9; ++c) g.setHeaderText(c, QString::fromUtf8(kBasliklar[c - 1]));
    g.setHeaderText(1, FisGrupBasligi(sinifaGore));
}

void FisSatirlariniYaz(grid::Grid& g, const std::vector<FisSatiri>& satirlar)
{
    for (const FisSatiri& s : satirlar) {
        const int r = g.maxRows() + 1;
        g.setMaxRows(r);
        g.setText(r, 1, s.grup);
        g.setText(r, 2, sayiYadaBos(s.mevcut));
        g.setText(r, 3, sayiYadaBos(s.ozursuz));
        g.setText(r, 4, sayiYadaBos(s.izinli));
        g.setText(r, 5, sayiYadaBos(s.raporlu));
        g.setText(r, 6, sayiYadaBos(s.gorevli));
        g.setText(r, 7, sayiYadaBos(s.nobetci));
        g.setText(r, 8, sayiYadaBos(s.bulunmayan()));
        // Written as a number even when it is 0, so a line with everybody away shows "0" and not
        // an empty cell.
        g.setText(r, 9, QString::number(s.bulunan()));
    }
}

}  // namespace attendance
