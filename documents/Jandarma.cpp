/*
 * Carries the gendarmerie notification from stored data to a list of pages: address lines kept in
 * a small text file, the buildings that can be chosen, a grid of one building's students, and a
 * second grid of the ticked ones. JandarmaGridiniHazirla has to run before
 * JandarmaOgrencileriniDoldur, since the filling sets rows and texts but no columns.
 * SayfalariHazirla then reads the tick and boarding number columns of that grid and writes the
 * numbers six to a row, one row for each printed page. The grids belong to the caller, and the
 * functions keep no state of their own between calls.
 */
#include "documents/Jandarma.h"

#include "core/AdresMetni.h"
#include "core/Degerler.h"
#include "core/OrtakAramalar.h"
#include "core/Oturum.h"
#include "core/SemaYardimcilari.h"
#include "core/Tarih.h"
#include "platform/grid/Grid.h"
#include "platform/ini/LineFile.h"
#include "rooms/OdaTablosu.h"

#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>

namespace documents {

using namespace jandarma;

QString JandarmaIniYolu() { return core::oturum().ProgramKlasoru + QStringLiteral("/JANDARMA.INI"); }

// Tries the file first and, when that read fails, writes simdiki through JandarmaAdresiniYaz,
// which brings it to eight lines. On both paths the result comes from reading the file, not from
// the list passed in.
QStringList JandarmaAdresiniOku(const QStringList& simdiki)
{
    const QString yol = JandarmaIniYolu();
    if (!ini::readLineFile(yol))
        JandarmaAdresiniYaz(simdiki);
    // The cut drops whatever follows the eighth line, so extra lines in the file do not reach the
    // caller.
    return ini::readLines(yol, kAdresSatiri).mid(0, kAdresSatiri);
}

// Brings the list to exactly eight lines before writing, because the lines are told apart by
// position alone. Three lines given are written with five empty ones after them; of nine, the last
// is dropped.
bool JandarmaAdresiniYaz(const QStringList& satirlar)
{
    QStringList s = satirlar.mid(0, kAdresSatiri);
    while (s.size() < kAdresSatiri)
        s << QString();
    return ini::writeLines(JandarmaIniYolu(), s);
}

// Collects the room table's building texts in query order, keeping the first of those that become
// equal.
QStringList JandarmaBinalari(db::Database& v)
{
    QStringList out;
    for (db::Recordset rs = v.query(QStringLiteral("SELECT DISTINCT ODA_Bina_No FROM Oda ORDER BY ODA_Bina_No"));
         !rs.eof(); rs.moveNext()) {
        // DISTINCT works on the stored values, so two of them can still turn into the same text
        // here. The contains test drops the later one and leaves the sorted order as it is.
        const QString bina = core::Metin(rs.fields(0).value());
        if (!bina.isEmpty() && !out.contains(bina))
            out << bina;
    }
    return out;
}

// Sets up columns only and leaves the grid without rows. The steps build on each other: the
// captions must be in place before the loop that hides columns by looking at their headings.
void JandarmaGridiniHazirla(grid::Grid& g)
{
    // One layout of the shown grid for all the settings, not one each.
    g.beginUpdate();
    g.setMaxCols(KolonSayisi);
    g.setMaxRows(0);
    const struct {
        const char* baslik;
        double genislik;
    } gorunenler[] = {{"Seç", 4.25},          {"Kon. No", 7},  {"Okul No", 7},  {"Öğrenci Adı", 20},
                      {"Öğrenci Soyadı", 20}, {"Sınıf", 10},   {"Oda No", 10},  {"Yatak No", 10}};
    // Grid columns count from 1 and the table from 0, hence c - 1: column 2 takes entry 1, "Kon.
    // No".
    for (int c = 1; c <= 8; ++c) {
        g.setHeaderText(c, QString::fromUtf8(gorunenler[c - 1].baslik));
        g.setColWidth(c, gorunenler[c - 1].genislik);
    }
    // Columns 9 to 29 get no width but are not flagged hidden; they still hold texts that can be
    // read by column number.
    for (int c = OkulAdi; c <= CuzdanSeriNo; ++c)
        g.setColWidth(c, 0);
    // The shown working columns are named for what they hold; those that
    // nothing fills are not shown.
    const struct {
        int kolon;
        const char* baslik;
    } calisanlar[] = {{VerilisNedeni, "Veriliş Nedeni"}, {KayitNo, "Kayıt No"},
                      {VerisTarihi, "Veriliş Tarihi"},   {Veli, "Velisi"},
                      {VeliYakinlik, "Yakınlığı"},       {VeliIsAdresi, "Veli İş Adresi"},
                      {VeliEvAdresi, "Veli Ev Adresi"},  {EvciAdresi, "Evci Adresi"},
                      {VeliEvTelefon, "Veli Ev Tel."},   {VeliIsTelefon, "Veli İş Tel."},
                      {EvciTelefon, "Evci Tel."},        {NakilOkul, "Nakil Okulu"},
                      {NakilTarihi, "Nakil Tarihi"},     {NakilSayi, "Nakil Sayısı"},
                      {NakilBelge, "Nakil Belgesi"},     {MernisNo, "T.C. Kimlik No"},
                      {Bolum, "Bölüm"},                  {Uyruk, "Uyruğu"}};
    for (const auto& k : calisanlar)
        g.setHeaderText(k.kolon, QString::fromUtf8(k.baslik));
    // Runs over columns 30 to 52. The table above names no 33, 48, 50, 51 or 52, so these are
    // hidden unless the grid already gave them a heading other than its default letters. A column
    // added to the table stays visible without a change here.
    for (int c = CuzdanSeriNo + 1; c <= KolonSayisi; ++c)
        if (g.headerText(c).trimmed().isEmpty() || g.headerText(c) == grid::Grid::columnLetters(c))
            g.setColHidden(c, true);
    // The grid has no rows yet, so the lock and the cell kinds are set with row -1 instead of row
    // by row.
    for (int c = 1; c <= KolonSayisi; ++c)
        g.setLocked(-1, c, true);
    g.setKind(-1, Sec, grid::CellKind::Check);
    g.setKind(-1, KonaklikNo, grid::CellKind::Integer);
    g.endUpdate();
}

// Looks up one department with a query of its own; BolumAdlari answers the same question for a
// whole list. Both numbers are bound as parameters, and only the first row found is used.
QString BolumAdiGetir(db::Database& v, qint64 okulNo, qint64 bolumNo)
{
    db::Recordset rs = v.query(QStringLiteral("SELECT TXTBOLUMACIKLAMA FROM BOLUMLER WHERE LNGOKULNO=? AND "
                                              "LNGBOLUMSIRA=? ORDER BY LNGBOLUMSIRA"),
                               {okulNo, bolumNo});
    return rs.eof() ? QString() : core::Metin(rs.fields(0).value());
}

namespace {

// What QString::trimmed() takes off both ends; the engine's two-argument
// trim takes the same, so that the building is matched in the query as the
// list compares it.
const QString& BoslukKarakterleri()
{
    // Kept static so that the text is built once and the returned reference stays valid.
    static const QString b = QStringLiteral(
        "\t\n\v\f\r \u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009"
        "\u200A\u2028\u2029\u202F\u205F\u3000");
    return b;
}

// Department names by (school, number), the first row of each pair, as
// BolumAdiGetir finds them one by one.
QHash<QPair<qint64, qint64>, QString> BolumAdlari(db::Database& v)
{
    QHash<QPair<qint64, qint64>, QString> a;
    for (db::Recordset rs = v.query(QStringLiteral("SELECT LNGOKULNO, LNGBOLUMSIRA, TXTBOLUMACIKLAMA FROM BOLUMLER"));
         !rs.eof(); rs.moveNext()) {
        // In SQL a null never equals a bound number, so BolumAdiGetir cannot find such a row
        // either; skipping it keeps the two look-ups alike.
        if (rs.fields(0).isNull() || rs.fields(1).isNull())
            continue;
        const QPair<qint64, qint64> anahtar(rs.fields(0).asInt(), rs.fields(1).asInt());
        // QHash::insert would replace an earlier value, so this test is what lets the first row of
        // a repeated pair win.
        if (!a.contains(anahtar))
            a.insert(anahtar, core::Metin(rs.fields(2).value()));
    }
    return a;
}

}  // namespace

// Empties the grid, reads the department names and then the students, and appends one row for each
// student whose building matches exactly. An empty bina selects the students without a building.
void JandarmaOgrencileriniDoldur(db::Database& v, grid::Grid& g, const QString& bina)
{
    // The shown grid lays out once, after the last row.
    g.beginUpdate();
    // The guard ends the update on every way out, an exception included; without it the grid could
    // stay in its update state.
    const auto bitir = qScopeGuard([&g] { g.endUpdate(); });
    g.setMaxRows(0);
    const QString aranan = bina.trimmed();
    // Department names and students are read inside the same read transaction, which lasts until
    // the function returns.
    db::Transaction t(v, db::Transaction::Read);
    const auto bolumler = BolumAdlari(v);
    // Only the building's students (no building: those without one) and the
    // columns the grid holds. The query compares without regard to case; the
    // exact comparison follows.
    QString kolonlar = QStringLiteral(
        "OgrenciGenel.Ogr_Konaklik_No, OgrenciGenel.Ogr_Numarasi, OgrenciGenel.Ogr_Adi, OgrenciGenel.Ogr_Soyadi, "
        "OgrenciGenel.Ogr_Sinif, OgrenciGenel.Ogr_Kayit_Tarih, OgrenciGenel.Ogr_Baba_Adi, OgrenciGenel.Ogr_Anne_Adi, "
        "OgrenciGenel.Ogr_Nufus_Dogum_Yeri, OgrenciGenel.Ogr_Nufus_Dogum_Tarih, OgrenciGenel.Ogr_Nufus_Medeni_Hali, "
        "OgrenciGenel.Ogr_Nufus_Cinsiyet, OgrenciGenel.Ogr_Nufus_Ili, OgrenciGenel.Ogr_Nufus_Ilce, "
        "OgrenciGenel.Ogr_Nufus_Mahalle_Koy, OgrenciGenel.Ogr_Nufus_Cilt, OgrenciGenel.Ogr_Nufus_Aile_Sira_No, "
        "OgrenciGenel.Ogr_Nufus_Sira_No, OgrenciGenel.Ogr_Nufus_Cuzdan_Seri_No, OgrenciGenel.Ogr_Nufus_Verilis_Nedeni, "
        "OgrenciGenel.Ogr_Nufus_Kayit_No, OgrenciGenel.Ogr_Nufus_Veris_Tarihi, OgrenciGenel.Ogr_Veli_Adi, "
        "OgrenciGenel.Ogr_Veli_Soyadi, OgrenciGenel.Ogr_Veli_Yakinlik, OgrenciGenel.Ogr_Veli_Is_Adresi, "
        "OgrenciGenel.Ogr_Veli_Ev_Adresi, OgrenciGenel.Ogr_Veli_Ev_Telefon, OgrenciGenel.Ogr_Veli_Is_Telefon, "
        "OgrenciGenel.Ogr_Evci_TelNo, OgrenciGenel.Ogr_Gittigi_Okul, OgrenciGenel.Ogr_Gittigi_Tarih, "
        "OgrenciGenel.Ogr_Gittigi_Sayi, OgrenciGenel.Ogr_Gittigi_Belge, OgrenciGenel.Ogr_Geldigi_Okul, "
        "OgrenciGenel.Ogr_Geldigi_Tarih, OgrenciGenel.Ogr_Geldigi_Sayi, OgrenciGenel.Ogr_Geldigi_Belge, "
        "OgrenciGenel.Ogr_MernisNo, OgrenciGenel.Ogr_BolumNo, OgrenciGenel.Ogr_Nufus_Uyrugu");
    // The identity number's other column, where the file has it.
    if (core::TabloAlaniVarmi(v, QStringLiteral("OgrenciGenel"), QStringLiteral("Ogr_Mernis_No")))
        kolonlar += QStringLiteral(", OgrenciGenel.Ogr_Mernis_No");
    // The three parameters are the characters to trim, the building, and the building again for
    // the null case. A comparison with null is never true in SQL, so students with a null building
    // need the second arm, which holds only when the building asked for is empty. The test on the
    // boarding number also drops boarding rows whose left join found no student, as their number
    // is null.
    db::Recordset rs = v.query(
        QStringLiteral("SELECT ") + kolonlar +
            QStringLiteral(
                ", OgrenciKonaklik.A_Ogr_Oda_No, OgrenciKonaklik.A_Ogr_Yatak_No, OgrenciKonaklik.A_Ogr_Bina_No, "
                "OgrenciKonaklik.A_Ogr_Evci_Adres_1, OgrenciKonaklik.A_Ogr_Evci_Adres_2, "
                "OgrenciKonaklik.A_Ogr_Evci_Adres_3, Okul.Okul_No, Okul.Okul_Adi "
                "FROM (OgrenciKonaklik LEFT JOIN OgrenciGenel ON OgrenciKonaklik.A_Ogr_Konaklik_No = "
                "OgrenciGenel.Ogr_Konaklik_No) LEFT JOIN Okul ON Okul.Okul_No = OgrenciKonaklik.A_Ogr_Okul_No "
                "WHERE OgrenciGenel.Ogr_Konaklik_No > 0 AND (Trim(OgrenciKonaklik.A_Ogr_Bina_No, ?) = ? "
                "OR (OgrenciKonaklik.A_Ogr_Bina_No IS NULL AND ? = '')) "
                "ORDER BY OgrenciGenel.Ogr_Konaklik_No"),
        {BoslukKarakterleri(), aranan, aranan});
    // Each column's place, looked up by name once for all rows.
    QHash<const char*, int> yerler;
    // The map is keyed by the pointer, not by the characters, so it must be given string literals,
    // which live as long as the program. The same name at another address merely costs one more
    // look-up.
    auto alan = [&rs, &yerler](const char* kolon) {
        auto y = yerler.constFind(kolon);
        if (y == yerler.cend())
            y = yerler.insert(kolon, rs.fieldOrdinal(QString::fromLatin1(kolon)));
        // A negative place means the name was not resolved to a position; such a column is asked
        // for by name on each row.
        return *y >= 0 ? rs.fields(*y) : rs.fields(QString::fromLatin1(kolon));
    };
    for (; !rs.eof(); rs.moveNext()) {
        auto m = [&alan](const char* kolon) { return core::Metin(alan(kolon).value()); };
        // An address as stored: the padding of its lines tells them apart.
        auto adres = [&alan](const char* kolon) {
            const QVariant v = alan(kolon).toVariant();
            return core::AdresMetni(v.isNull() ? QString() : v.toString());
        };
        auto sayi = [&alan](const char* kolon) { return qint64(core::N_TVAL(alan(kolon).toVariant())); };
        auto tarih = [&m](const char* kolon) { return core::TarihDuzenle(m(kolon)); };
        // Must come before the row is added, or a skipped student would leave an empty row behind.
        if (m("A_Ogr_Bina_No") != aranan)
            continue;
        const int r = g.maxRows() + 1;
        g.setMaxRows(r);
        // The other school: the departure's when there is one, else the arrival's.
        const char* nakil[4] = {"Ogr_Gittigi_Okul", "Ogr_Gittigi_Tarih", "Ogr_Gittigi_Sayi", "Ogr_Gittigi_Belge"};
        // All four names change together, so that school, date, number and document come from the
        // same transfer. If both schools are filled, the departure's is used. If both are empty,
        // nakilVar is false and the four cells stay empty even when a date or number is stored.
        if (m(nakil[0]).isEmpty() && !m("Ogr_Geldigi_Okul").isEmpty()) {
            nakil[0] = "Ogr_Geldigi_Okul";
            nakil[1] = "Ogr_Geldigi_Tarih";
            nakil[2] = "Ogr_Geldigi_Sayi";
            nakil[3] = "Ogr_Geldigi_Belge";
        }
        const bool nakilVar = !m(nakil[0]).isEmpty();
        // Pairs each target column with its text, so the order of entries is free. Class, name and
        // surname go in twice, once for the shown columns and once for the hidden ones. Sec is not
        // among them, which leaves new rows unticked. A school and department pair missing from
        // the map gives an empty department.
        const std::pair<int, QString> hucreler[] = {
            {KonaklikNo, QString::number(sayi("Ogr_Konaklik_No"))},
            {OkulNo, QString::number(sayi("Ogr_Numarasi"))},
            {Adi, m("Ogr_Adi")},
            {Soyadi, m("Ogr_Soyadi")},
            {Sinif, m("Ogr_Sinif")},
            {OdaNo, m("A_Ogr_Oda_No")},
            {YatakNo, m("A_Ogr_Yatak_No")},
            {OkulAdi, m("Okul_Adi")},
            {SinifMetni, m("Ogr_Sinif")},
            {NumaraMetni, m("Ogr_Numarasi")},
            {KayitTarihi, core::TarihDuzenle(QString::number(sayi("Ogr_Kayit_Tarih")))},
            {Adi2, m("Ogr_Adi")},
            {Soyadi2, m("Ogr_Soyadi")},
            {BabaAdi, m("Ogr_Baba_Adi")},
            {AnneAdi, m("Ogr_Anne_Adi")},
            {DogumYeri, m("Ogr_Nufus_Dogum_Yeri")},
            {DogumTarihi, tarih("Ogr_Nufus_Dogum_Tarih")},
            {MedeniHali, m("Ogr_Nufus_Medeni_Hali")},
            {Cinsiyet, m("Ogr_Nufus_Cinsiyet")},
            {NufusIli, m("Ogr_Nufus_Ili")},
            {NufusIlcesi, m("Ogr_Nufus_Ilce")},
            {NufusMahalleKoy, m("Ogr_Nufus_Mahalle_Koy")},
            {Cilt, m("Ogr_Nufus_Cilt")},
            {AileSiraNo, m("Ogr_Nufus_Aile_Sira_No")},
            {SiraNo, m("Ogr_Nufus_Sira_No")},
            {CuzdanSeriNo, m("Ogr_Nufus_Cuzdan_Seri_No")},
            {VerilisNedeni, m("Ogr_Nufus_Verilis_Nedeni")},
            {KayitNo, m("Ogr_Nufus_Kayit_No")},
            {VerisTarihi, tarih("Ogr_Nufus_Veris_Tarihi")},
            {Veli, m("Ogr_Veli_Adi") + QLatin1Char(' ') + m("Ogr_Veli_Soyadi")},
            {VeliYakinlik, m("Ogr_Veli_Yakinlik")},
            {VeliIsAdresi, adres("Ogr_Veli_Is_Adresi")},
            {VeliEvAdresi, adres("Ogr_Veli_Ev_Adresi")},
            {EvciAdresi, core::AdresMetni(QStringList{m("A_Ogr_Evci_Adres_1"), m("A_Ogr_Evci_Adres_2"),
                                                      m("A_Ogr_Evci_Adres_3")})},
            {VeliEvTelefon, m("Ogr_Veli_Ev_Telefon")},
            {VeliIsTelefon, m("Ogr_Veli_Is_Telefon")},
            {EvciTelefon, m("Ogr_Evci_TelNo")},
            {NakilOkul, nakilVar ? m(nakil[0]) : QString()},
            {NakilTarihi, nakilVar ? tarih(nakil[1]) : QString()},
            {NakilSayi, nakilVar ? m(nakil[2]) : QString()},
            {NakilBelge, nakilVar ? m(nakil[3]) : QString()},
            {MernisNo, core::Metin(core::KimlikNoDegeri(rs, QStringLiteral("Ogr_MernisNo")))},
            {Bolum, bolumler.value({sayi("Okul_No"), sayi("Ogr_BolumNo")})},
            {Uyruk, m("Ogr_Nufus_Uyrugu")},
        };
        for (const auto& [kolon, metin] : hucreler)
            g.setText(r, kolon, metin);
    }
}

// Walks the students in grid order and deals the ticked ones into pages. With eight ticked, the
// first row takes six numbers, the second takes two in columns 1 and 2, and the result is 2. With
// none ticked the page grid has no rows and the result is 0.
int SayfalariHazirla(const grid::Grid& ogrenciler, grid::Grid& sayfalar)
{
    sayfalar.setMaxCols(kSayfaBasina);
    sayfalar.setMaxRows(0);
    const int satirlar = ogrenciler.maxRows();
    int n = 0;
    for (int r = 1; r <= satirlar; ++r) {
        if (core::N_TVAL(ogrenciler.text(r, Sec)) != 1)
            continue;
        // n counts the students placed so far: 0 to 5 give slots 1 to 6, and 6 gives slot 1 again,
        // which opens the next row.
        const int slot = n % kSayfaBasina + 1;
        // The row has to exist before its first cell is written; the later slots reuse it because
        // maxRows still points at it.
        if (slot == 1)
            sayfalar.setMaxRows(sayfalar.maxRows() + 1);
        sayfalar.setText(sayfalar.maxRows(), slot,
                         QString::number(qint64(core::N_TVAL(ogrenciler.text(r, KonaklikNo)))));
        ++n;
    }
    return sayfalar.maxRows();
}

}  // namespace documents
