/*
 * Turns the stored day-strings into a month's roll-call marks and shapes them for screen and
 * print. A month list index selects a block of 31 slots, and each student's morning and noon codes
 * there become a 31-character string. That string fills the grid's day columns, from which the
 * printed book rebuilds marks for the daily counts. A separate pair of functions keeps one name in
 * a text file.
 */
#include "documents/YoklamaDefteri.h"

#include "attendance/GunDizisi.h"
#include "core/Oturum.h"
#include "platform/db/Database.h"
#include "platform/grid/Grid.h"
#include "platform/ini/LineFile.h"
#include "platform/sys/PathResolver.h"

namespace documents {

namespace {

// Monday first, to match QDate::dayOfWeek() less one.
const char* const kHaftaGunleri[7] = {" Pazartesi", " Salı", " Çarşamba", " Perşembe", " Cuma", " Cumartesi", " Pazar"};

// Calendar month of a list item -> month of the school year (September 1).
int OkulYiliAyi(int listeIndeksi)
{
    const int ay = listeIndeksi + 1;
    // Index 8 (September) gives 9 - 8 = 1; index 0 (January) gives 1 + 4 = 5.
    return ay >= 9 ? ay - 8 : ay + 4;
}

}  // namespace

QStringList OkulYiliAyListesi(const QString& ogretimYili)
{
    // Only the outer four characters on each side count, so the separator between the years may be
    // anything.
    const QString ilk = ogretimYili.left(4), ikinci = ogretimYili.right(4);
    const core::Oturum& o = core::oturum();
    QStringList liste;
    for (int ay = 1; ay <= 12; ++ay) liste << (ay <= 8 ? ikinci : ilk) + QLatin1Char('/') + o.AyAdlari[size_t(ay)];
    return liste;
}

int AyListesiIndeksi(const QDate& bugun)
{
    // An invalid date has month 0, which would give -1; it falls back to January.
    return bugun.isValid() ? bugun.month() - 1 : 0;
}

int AyinIlkSirasi(int listeIndeksi)
{
    // Every month takes 31 slots whatever its length: March is index 2, school month 7, so (7 - 1)
    // * 31 + 1 = 187.
    return (OkulYiliAyi(listeIndeksi) - 1) * 31 + 1;
}

QString YoklamaIsareti(QStringView sabah, QStringView oglen, bool tamGun)
{
    // One blank, not an empty string: it holds the day's place in the month string and is what the
    // counts take as present.
    if (sabah.isEmpty() && oglen.isEmpty()) return QStringLiteral(" ");
    if (tamGun) return (sabah.isEmpty() ? oglen : sabah).toString();
    // Both empty was ruled out above, so here exactly one half holds a code.
    if (sabah.isEmpty() || oglen.isEmpty()) return QStringLiteral("Y");
    return sabah.toString();
}

QString AylikYoklamaIsaretleri(QStringView sabah, QStringView oglen, int listeIndeksi, bool tamGun)
{
    const int ilk = AyinIlkSirasi(listeIndeksi);
    QString isaretler;
    isaretler.reserve(31);
    for (int sira = ilk; sira < ilk + 31; ++sira)
        isaretler += YoklamaIsareti(attendance::GunKodu(sabah, sira), attendance::GunKodu(oglen, sira), tamGun);
    return isaretler;
}

std::vector<DefterSatiri> DefterOgrencileri(db::Database& v, int listeIndeksi, bool tamGun)
{
    std::vector<DefterSatiri> satirlar;
    // The fields are read by position below, so the column order matters. A student matching
    // several joined rows comes out once per match.
    db::Recordset rs = v.query(QStringLiteral(
        "SELECT g.Ogr_Adi, g.Ogr_Soyadi, g.Ogr_Sinif, g.Ogr_Konaklik_No, k.A_Ogr_Oda_No, d.D_Sabah, d.D_Oglen "
        "FROM (OgrenciGenel AS g LEFT JOIN OgrenciKonaklik AS k ON k.A_Ogr_Konaklik_No = g.Ogr_Konaklik_No) "
        "LEFT JOIN OgrenciDevamsizlik AS d ON d.D_Ogr_Konaklik_No = g.Ogr_Konaklik_No "
        "ORDER BY g.Ogr_Konaklik_No"));
    for (; !rs.eof(); rs.moveNext()) {
        DefterSatiri s;
        s.adiSoyadi = rs.fields(0).asString().trimmed() + QLatin1Char(' ') + rs.fields(1).asString().trimmed();
        s.sinif = rs.fields(2).asString().trimmed();
        s.no = rs.fields(3).asInt();
        s.oda = rs.fields(4).asString().trimmed();
        s.isaretler = AylikYoklamaIsaretleri(rs.fields(5).asString(), rs.fields(6).asString(), listeIndeksi, tamGun);
        satirlar.push_back(std::move(s));
    }
    return satirlar;
}

void DefterGridiniHazirla(grid::Grid& g)
{
    g.setMaxCols(37);
    g.setMaxRows(0);
    // The tick column is named as the other lists name theirs.
    const QStringList basliklar = {QStringLiteral("Seç"), QStringLiteral("Adı Soyadı"), QStringLiteral("Soyadı"),
                                   QStringLiteral("Sınıf"), QStringLiteral("Konaklik No"), QStringLiteral("Oda No")};
    for (int c = 1; c <= 6; ++c) g.setHeaderText(c, basliklar.at(c - 1));
    for (int d = 1; d <= 31; ++d) g.setHeaderText(6 + d, QString::number(d));
}

void DefterGridiniDoldur(grid::Grid& g, const std::vector<DefterSatiri>& satirlar)
{
    g.setMaxRows(int(satirlar.size()));
    int r = 0;
    for (const DefterSatiri& s : satirlar) {
        ++r;
        g.setText(r, 1, QStringLiteral("1"));
        g.setText(r, 2, s.adiSoyadi);
        g.setText(r, 3, QString());
        g.setText(r, 4, s.sinif);
        g.setText(r, 5, QString::number(s.no));
        g.setText(r, 6, s.oda);
        // Day d sits at position d - 1 of the marks.
        for (int d = 1; d <= 31; ++d) g.setText(r, 6 + d, s.isaretler.mid(d - 1, 1));
    }
    // Sorted once the cells are filled; this replaces the query's order by number, which now only
    // separates equal names in one room.
    g.sortAll({grid::SortKey{6, 1, grid::Compare::Text}, grid::SortKey{2, 1, grid::Compare::Text},
               grid::SortKey{5, 1, grid::Compare::Number}});
}

QStringList HaftaGunleri(int listeIndeksi, const QString& listeMetni)
{
    bool ok = false;
    const int yil = listeMetni.left(4).toInt(&ok);
    const QDate ilk(yil, listeIndeksi + 1, 1);
    QStringList adlar;
    // January 2027 starts on a Friday (5): day 1 takes index 4, and day 4 takes (4 + 3) % 7 = 0,
    // Monday.
    for (int d = 0; d < 31; ++d)
        adlar << (ok && ilk.isValid() ? QString::fromUtf8(kHaftaGunleri[(ilk.dayOfWeek() - 1 + d) % 7]) : QString());
    return adlar;
}

void GunlukSayilar::ekle(QStringView isaretler)
{
    ++satir;
    for (int d = 0; d < 31; ++d) {
        // Past the end of a short string mid() is empty, not a blank, and counts as absent;
        // callers pass all 31 marks.
        if (isaretler.mid(d, 1) == u" ")
            ++bulunan[size_t(d)];
        else
            ++bulunmayan[size_t(d)];
    }
}

QString SayiMetni(int sayi)
{
    return sayi == 0 ? QString() : QString::number(sayi);
}

QString SorumluDosyasi()
{
    return sys::resolvePath(core::oturum().ProgramKlasoru + QStringLiteral("/sorumlu.ini"));
}

QString SorumluAdiOku(const QString& varsayilan)
{
    const std::optional<QStringList> satirlar = ini::readLineFile(SorumluDosyasi());
    // A first line that exists but is blank is returned as it is, not replaced by the default.
    if (!satirlar || satirlar->isEmpty()) return varsayilan;
    return satirlar->first();
}

bool SorumluAdiYaz(const QString& ad)
{
    return ini::writeLines(SorumluDosyasi(), {ad});
}

}  // namespace documents
