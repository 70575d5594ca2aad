/*
 * Brings boarding students from an Excel worksheet into the year file. A two-column grid holds the
 * map from list columns to sheet columns; KolonNumaralariOku turns it into numbers,
 * CalismaSayfasiniOku uses them to build the rows, and ExcelOgrencileriniKaydet checks and stores
 * those rows. The readers pass on a gender or evci text they do not know, so that the save can
 * report it. The save runs as one write transaction with a savepoint per student, and its
 * occupancy state must be brought up to date after a stored student so that later rows see his bed
 * as taken.
 */
#include "import/OgrenciExcelAktarim.h"

#include "import/OgrenciAktarim.h"

#include "core/Degerler.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridFile.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/SysError.h"
#include "platform/text/TurkishText.h"
#include "rooms/OdaTablosu.h"
#include "students/BosYerler.h"
#include "students/HizliKayit.h"
#include "students/NumaraKurali.h"
#include "students/OgrenciServisi.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace aktarim {

namespace {

// Halves round away from zero, so a value of 2.5 gives 3 and -2.5 gives -3. SigmayanHucre rounds
// the same way before its range check; the two must stay in step, or a value could pass the check
// and still not fit.
qint64 Tamsayi(const QString& metin) { return qint64(std::llround(core::N_TVAL(metin.trimmed()))); }

// A boarding number as a cell holds it: digits only, within the Long column
// that stores it; 0 when the text is no such number.
qint64 KonaklikNoOku(const QString& metin)
{
    // 2147483647 is the largest number let through; 2147483648 already gives 0. The save treats 0
    // as an invalid number, so this result needs no separate error flag.
    bool gecerli = false;
    const qint64 no = core::SayiOku(metin, &gecerli);
    return gecerli && no <= std::numeric_limits<qint32>::max() ? no : 0;
}

// The cell readers below compare against upper-case words, so their input has to go through here
// first.
QString Buyuk(const QString& s) { return text::turkishUpper(s.trimmed()); }

// Names compare without regard to case and to runs of blanks.
QString AdAnahtari(const QString& s) { return Buyuk(s).simplified(); }

}  // namespace

// ---- the column map ---------------------------------------------------------

QStringList KolonHaritasiEtiketleri()
{
    // The position matters: entry 0 is the start row and entry n names list column n, so entry 2
    // is the school number. SigmayanHucre picks its column names by this index, and the hucre
    // calls in CalismaSayfasiniOku use the same numbering. The leading blank is for the grid;
    // messages trim it.
    return {QStringLiteral(" Başlangıç Satırı Numarası"), QStringLiteral(" Konaklik Numarası"),
            QStringLiteral(" Okul Numarası"),             QStringLiteral(" T.C. Kimlik Numarası"),
            QStringLiteral(" Öğrenci Adı"),               QStringLiteral(" Öğrenci Soyadı"),
            QStringLiteral(" Sınıfı"),                    QStringLiteral(" Cinsiyeti"),
            QStringLiteral(" Bina No"),                   QStringLiteral(" Kat No"),
            QStringLiteral(" Oda No"),                    QStringLiteral(" Yatak No"),
            QStringLiteral(" Dolap No"),                  QStringLiteral(" Kaçıncı Yılı"),
            QStringLiteral(" Öğrenci Türü"),              QStringLiteral(" Evci"),
            QStringLiteral(" Kayıtlı Olduğu Okul")};
}

QVector<int> VarsayilanKolonHaritasi()
{
    // The first value is the start row, so reading begins at sheet row 13 by default. After it,
    // list column k is taken from sheet column k.
    QVector<int> v{13};
    for (int k = 1; k <= kListeKolonlari; ++k) v << k;
    return v;
}

QString KolonHaritasiDosyasi()
{
    return sys::resolvePath(core::oturum().ProgramKlasoru + QStringLiteral("/Data/OgrenciExcelKolonlari.SS3"));
}

void KolonHaritasiHazirla(grid::Grid& g)
{
    // The grid gets its size before its cells are filled. kHaritaSatirlari must not exceed the
    // number of labels or default values, as both lists are indexed without a check.
    g.setMaxCols(2);
    g.setMaxRows(kHaritaSatirlari);
    g.setHeaderText(1, QStringLiteral("İşletme Bilgisi"));
    g.setHeaderText(2, QStringLiteral("Kolon No"));
    const QStringList etiketler = KolonHaritasiEtiketleri();
    const QVector<int> sayilar = VarsayilanKolonHaritasi();
    for (int r = 1; r <= kHaritaSatirlari; ++r) {
        g.setText(r, 1, etiketler[r - 1]);
        // Just the label is locked; the number beside it stays open for the user to change.
        g.setLocked(r, 1, true);
        g.setText(r, 2, QString::number(sayilar[r - 1]));
    }
}

bool KolonHaritasiYukle(grid::Grid& g, const QString& dosya)
{
    // With no saved map the grid is left untouched, so defaults put there by KolonHaritasiHazirla
    // remain in force.
    if (!QFileInfo::exists(dosya)) return false;
    return grid::loadGrid(g, dosya);
}

bool KolonHaritasiKaydet(const grid::Grid& g, const QString& dosya)
{
    // The folder has to exist before the grid can be saved into it; if it cannot be made, nothing
    // is written and the caller gets false.
    if (!sys::makeOwnerOnlyFolder(QFileInfo(dosya).absolutePath())) return false;
    return grid::saveGrid(g, dosya, grid::FileMode::DataOnly);
}

KolonNumaralari KolonNumaralariOku(const QStringList& haritaMetinleri)
{
    // Texts are addressed by 1-based map row, and a row missing from the list reads as an empty
    // text. The finite and range tests come before the cast because converting a NaN or an
    // oversized double to int is undefined in C++; such a value becomes 0. A fraction is cut off,
    // so 3.7 gives 3.
    auto sayi = [&](int satir) {
        const double v = core::N_TVAL(haritaMetinleri.value(satir - 1).trimmed());
        return std::isfinite(v) && std::fabs(v) < 32768 ? int(v) : 0;
    };
    KolonNumaralari k;
    // Sheet rows count from 1, so a blank, zero or negative start row becomes 1.
    k.baslangicSatiri = std::max(1, sayi(1));
    // Here 0 means that the list column has no sheet column; its cells then read as empty.
    // Negative numbers are brought to the same 0.
    for (int satir = 2; satir <= kHaritaSatirlari; ++satir) k.kolonlar << std::max(0, sayi(satir));
    // The boarding number cannot go unmapped. CalismaSayfasiniOku finds the end of the list by
    // blank cells in this column, so with 0 every row would look blank and nothing would be read.
    if (k.kolonlar[0] < 1) k.kolonlar[0] = 1;
    return k;
}

KolonNumaralari KolonNumaralariOku(const grid::Grid& g)
{
    QStringList m;
    // The texts are collected in map row order, which is what the overload above expects.
    for (int r = 1; r <= kHaritaSatirlari; ++r) m << g.text(r, 2);
    return KolonNumaralariOku(m);
}

// ---- the list ---------------------------------------------------------------

QStringList OgrenciTurleri() { return students::HizliOgrenciTurleri(); }

QStringList Cinsiyetler() { return {QStringLiteral("Kız"), QStringLiteral("Erkek")}; }

// Accepts the one-letter and the full form in any letter case. Other text comes back trimmed and
// not replaced by a default, so EksikAlanlar finds it outside Cinsiyetler() and the row is
// reported.
QString CinsiyetOku(const QString& hucre)
{
    const QString b = Buyuk(hucre);
    if (b == QLatin1String("E") || b == QLatin1String("ERKEK")) return QStringLiteral("Erkek");
    if (b == QLatin1String("K") || b == QStringLiteral("KIZ")) return QStringLiteral("Kız");
    return hucre.trimmed();
}

// A blank cell counts as no and gives "0". An unknown word is returned as it stands, and
// EksikAlanlar then names Evci for that row.
QString EvciOku(const QString& hucre)
{
    const QString b = Buyuk(hucre);
    if (b == QLatin1String("EVET") || b == QLatin1String("E") || b == QLatin1String("1")) return QStringLiteral("1");
    if (b.isEmpty() || b == QStringLiteral("HAYIR") || b == QLatin1String("H") || b == QLatin1String("0"))
        return QStringLiteral("0");
    return hucre.trimmed();
}

int TurOku(const QString& hucre)
{
    const QString b = Buyuk(hucre);
    // The scholarship word is tested first, so a text holding both words gives 2. Blank or unknown
    // text gives 0, and unlike gender and evci it is not reported.
    if (b.contains(QLatin1String("BURS"))) return 2;
    if (b.contains(QLatin1String("PARALI"))) return 1;
    return 0;
}

QPair<QString, QString> AdSoyadAyir(const QString& ham, const QString& ayirac)
{
    const QString metin = ham.trimmed();
    // The last separator decides, so with a blank as separator "Ali Can Demir" splits into "Ali
    // Can" and "Demir". Without a separator the whole text becomes the first name, and the empty
    // surname later makes EksikAlanlar hold the row back.
    const int i = metin.lastIndexOf(ayirac);
    if (metin.isEmpty() || i < 0) return {metin, QString()};
    return {metin.left(i).trimmed(), metin.mid(i + ayirac.size()).trimmed()};
}

QVector<ExcelSatiri> CalismaSayfasiniOku(const WorkbookReader& kitap, const KolonNumaralari& k)
{
    QVector<ExcelSatiri> out;
    // Translates a list column into the mapped sheet column. An unmapped column gives an empty
    // text without asking the workbook.
    const auto hucre = [&](int satir, int listeKolonu) {
        const int c = k.kolonlar.value(listeKolonu - 1);
        return c >= 1 ? kitap.hucre(satir, c) : QString();
    };
    int bos = 0;
    // The loop has no row limit and relies on the blank count to stop. One or two blank boarding
    // numbers in a row are skipped, the third ends the list: with rows 15 and 16 blank and 17
    // filled, 17 is still read, but rows 15 to 17 all blank end it. A filled row starts the count
    // again.
    for (int satir = k.baslangicSatiri;; ++satir) {
        if (hucre(satir, 1).isEmpty()) {
            if (++bos > 2) break;
            continue;
        }
        bos = 0;
        ExcelSatiri s;
        // This is the row in the sheet; the save reports positions in the list instead, which
        // differ from it.
        s.kaynakSatir = satir;
        s.konaklikNo = hucre(satir, 1);
        s.okulNo = hucre(satir, 2);
        s.kimlikNo = hucre(satir, 3);
        s.adi = hucre(satir, 4);
        s.soyadi = hucre(satir, 5);
        s.sinif = hucre(satir, 6);
        s.cinsiyet = CinsiyetOku(hucre(satir, 7));
        s.bina = hucre(satir, 8);
        s.kat = hucre(satir, 9);
        s.oda = hucre(satir, 10);
        s.yatak = hucre(satir, 11);
        s.dolap = hucre(satir, 12);
        s.kalYil = hucre(satir, 13);
        s.turu = TurOku(hucre(satir, 14));
        s.evci = EvciOku(hucre(satir, 15));
        s.okul = hucre(satir, 16);
        // When name and surname share one column, the split replaces both fields, including
        // whatever was read for the surname above.
        if (k.adSoyadTekKolon()) {
            const auto [ad, soyad] = AdSoyadAyir(s.adi);
            s.adi = ad;
            s.soyadi = soyad;
        }
        out << s;
    }
    return out;
}

// ---- the save ---------------------------------------------------------------

QStringList EksikAlanlar(const ExcelSatiri& s)
{
    // Names the cells that keep a row from being saved. Class, school number, identity number and
    // year of stay may be blank; the boarding number has its own check in the save.
    QStringList eksik;
    const std::pair<const QString*, const char*> alanlar[] = {
        {&s.adi, "Ad"},   {&s.soyadi, "Soyad"}, {&s.okul, "Okul"},   {&s.bina, "Bina"},
        {&s.kat, "Kat"},  {&s.oda, "Oda"},      {&s.yatak, "Yatak"}, {&s.dolap, "Dolap"},
    };
    for (const auto& [deger, ad] : alanlar)
        if (deger->trimmed().isEmpty()) eksik << QString::fromUtf8(ad);
    // The comparison is exact, so the cell must already have the spelling CinsiyetOku produces.
    if (!Cinsiyetler().contains(s.cinsiyet)) eksik << QStringLiteral("Cinsiyet");
    if (s.evci != QLatin1String("1") && s.evci != QLatin1String("0")) eksik << QStringLiteral("Evci");
    return eksik;
}

QString ExcelKayitSonucu::mesaj() const
{
    // A failure of the whole run replaces the row lists. With no failure and both lists empty the
    // text is empty, which means that there is nothing to report.
    if (!hata.isEmpty()) return hata;
    QStringList m;
    if (!eksik.isEmpty()) {
        m << QStringLiteral("Ad, Soyad, Okul, Bina, Kat, Oda veya Dolap Nolarında Eksiklikler Var.") << QString()
          << QStringLiteral("Eksik Bilgisi Olan Öğrenciler Kaydedilmemiştir.");
        // The number and the reason go into one arg call, which fills both places at once; a "%3"
        // typed into a cell is therefore not taken for a placeholder.
        for (const ExcelRet& r : eksik)
            m << QStringLiteral("%1. satır (Konaklik No %2): %3").arg(r.satir).arg(r.konaklikNo, r.mesaj);
    }
    if (!reddedilen.isEmpty()) {
        if (!m.isEmpty()) m << QString();
        m << QStringLiteral("Aşağıdaki öğrenciler kaydedilmedi:");
        for (const ExcelRet& r : reddedilen)
            m << QStringLiteral("%1. satır (Konaklik No %2): %3").arg(r.satir).arg(r.konaklikNo, r.mesaj);
    }
    return m.join(u'\n');
}

namespace {

// The columns a row's cells are written to, with their widths as the year
// file defines them (an older file may have narrower ones than ours).
struct KolonGenislikleri {
    db::TableDef genel, konaklik;
};

// Why a cell of the row does not fit the column it is written to, naming the
// list column, the value and what the column takes; "" when every one fits.
// Checked before the write, so that the file never refuses the row with
// nothing but its own words.
QString SigmayanHucre(const ExcelSatiri& s, const KolonGenislikleri& g)
{
    struct Hucre {
        int listeKolonu;  // 1-based, as KolonHaritasiEtiketleri() names it
        const db::TableDef& tablo;
        const char16_t* kolon;
        QString deger;
    };
    // The boarding number is checked by KonaklikNoOku. Gender, kind, evci and school are absent
    // because the write stores a code or a looked-up number for them, not the cell's text.
    const Hucre hucreler[] = {
        {2, g.genel, u"Ogr_Numarasi", s.okulNo.trimmed()},
        {3, g.genel, u"Ogr_MernisNo", s.kimlikNo.trimmed()},
        {4, g.genel, u"Ogr_Adi", s.adi.trimmed()},
        {5, g.genel, u"Ogr_Soyadi", s.soyadi.trimmed()},
        {6, g.genel, u"Ogr_Sinif", s.sinif.trimmed()},
        {8, g.konaklik, u"A_Ogr_Bina_No", s.bina.trimmed()},
        {9, g.konaklik, u"A_Ogr_Kat_No", s.kat.trimmed()},
        {10, g.konaklik, u"A_Ogr_Oda_No", s.oda.trimmed()},
        {11, g.konaklik, u"A_Ogr_Yatak_No", s.yatak.trimmed()},
        {12, g.konaklik, u"A_Ogr_Dolap_No", s.dolap.trimmed()},
        {13, g.konaklik, u"A_Ogr_Kaldigi_Yil", s.kalYil.trimmed()},
    };
    const QStringList adlar = KolonHaritasiEtiketleri();
    for (const Hucre& h : hucreler) {
        const db::FieldInfo* f = h.tablo.field(h.kolon);
        // A column the table definition does not have gives no width to check against.
        if (!f) continue;
        const QString ad = adlar.value(h.listeKolonu).trimmed();
        if (f->type == db::DaoType::Text) {
            // A definition without a size is taken as 255, the longest a DAO Text field can be.
            // With a width of 11, a text of 11 characters passes and one of 12 is refused.
            const int genislik = f->size > 0 ? f->size : 255;
            if (h.deger.size() > genislik)
                return QStringLiteral("%1 sütunundaki \"%2\" %3 karakter; bu alana en çok %4 karakter sığar.")
                    .arg(ad, h.deger)
                    .arg(h.deger.size())
                    .arg(genislik);
        } else if (f->type == db::DaoType::Long) {
            // Rounded as the write rounds it (half away from zero).
            const double sayi = std::round(core::N_TVAL(h.deger));
            // The test is on the rounded value: 2147483647.4 becomes 2147483647 and fits, while
            // 2147483647.5 becomes 2147483648 and is refused.
            if (!std::isfinite(sayi) || sayi > std::numeric_limits<qint32>::max()
                || sayi < std::numeric_limits<qint32>::min())
                return QStringLiteral("%1 sütunundaki \"%2\" bu alana sığmaz; en çok %3 olabilir.")
                    .arg(ad, h.deger)
                    .arg(std::numeric_limits<qint32>::max());
        }
    }
    return {};
}

// Must run inside the caller's savepoint, after all checks: a failing statement throws and leaves
// it to the caller to take back the rows already written. The two flags are separate because a
// number may have one of the two rows without the other.
void Yaz(db::Database& v, const ExcelSatiri& s, qint64 no, bool konaklikVar, bool genelVar)
{
    // The workbook gives the school's name while the row stores its number; a name not found in
    // Okul gives 0.
    const qint64 okulKodu = [&] {
        db::Recordset rs = v.query(QStringLiteral("SELECT Okul_No FROM Okul WHERE Okul_Adi=?"), {s.okul.trimmed()});
        return rs.eof() ? qint64(0) : Tamsayi(core::Metin(rs.fields(0).value()));
    }();
    const QString evci = s.evci == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");

    // Only the columns the import names are written; a stored student keeps
    // the rest of his rows.
    QStringList sutunlar{QStringLiteral("A_Ogr_Bina_No"), QStringLiteral("A_Ogr_Kat_No"), QStringLiteral("A_Ogr_Oda_No"),
                         QStringLiteral("A_Ogr_Yatak_No"), QStringLiteral("A_Ogr_Dolap_No"),
                         QStringLiteral("A_Ogr_Kaldigi_Yil"), QStringLiteral("A_Ogr_Evci"),
                         QStringLiteral("A_Ogr_EvciCikis"), QStringLiteral("A_Ogr_EvciDonus"),
                         QStringLiteral("A_Ogr_Okul_No")};
    // Values are bound by position, so this list must follow the order of sutunlar exactly. The
    // one evci answer fills three columns, the flag itself and the two after it.
    db::Params p{s.bina.trimmed(), s.kat.trimmed(), s.oda.trimmed(), s.yatak.trimmed(), s.dolap.trimmed(),
                 Tamsayi(s.kalYil), evci, evci, evci, okulKodu};
    // Captures the column and value lists by reference, so the second call below works on the
    // lists as reassigned for the general row.
    const auto yaz = [&](const QString& tablo, const QString& anahtar, bool var) {
        if (var) {
            QStringList atamalar;
            for (const QString& c : sutunlar) atamalar << c + QStringLiteral("=?");
            db::Params q = p;
            // The key goes last here because the WHERE placeholder follows those of SET.
            q.push_back(no);
            v.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3=?").arg(tablo, atamalar.join(QStringLiteral(", ")), anahtar),
                      q, db::FailOnError);
        } else {
            // In the INSERT the key is the first column, so its value leads. The ten boarding
            // values and the key make eleven placeholders.
            db::Params q{no};
            q.insert(q.end(), p.begin(), p.end());
            v.execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (%4)")
                          .arg(tablo, anahtar, sutunlar.join(QStringLiteral(", ")),
                               QStringList(int(q.size()), QStringLiteral("?")).join(QLatin1Char(','))),
                      q, db::FailOnError);
        }
    };
    yaz(QStringLiteral("OgrenciKonaklik"), QStringLiteral("A_Ogr_Konaklik_No"), konaklikVar);

    sutunlar = {QStringLiteral("Ogr_Numarasi"), QStringLiteral("Ogr_MernisNo"), QStringLiteral("Ogr_Adi"),
                QStringLiteral("Ogr_Soyadi"),   QStringLiteral("Ogr_Sinif"),    QStringLiteral("Ogr_Nufus_Cinsiyet"),
                QStringLiteral("Ogr_Turu")};
    // Same order as the columns above. EksikAlanlar has let through just the two known genders, so
    // whatever is not Erkek here is Kız.
    p = {Tamsayi(s.okulNo), s.kimlikNo.trimmed(), s.adi.trimmed(), s.soyadi.trimmed(), s.sinif.trimmed(),
         s.cinsiyet == QLatin1String("Erkek") ? QStringLiteral("E") : QStringLiteral("K"), QString::number(s.turu)};
    yaz(QStringLiteral("OgrenciGenel"), QStringLiteral("Ogr_Konaklik_No"), genelVar);

    // Runs for new and already stored students alike, within the same savepoint as the two rows
    // above.
    students::DevamsizlikSatiriEkle(v, no);
}

}  // namespace

ExcelKayitSonucu ExcelOgrencileriniKaydet(const QVector<ExcelSatiri>& satirlar, const KayitIlerlemesi& ilerleme)
{
    ExcelKayitSonucu sonuc;
    // Declared outside the try so that the handlers can name the file. It is still empty when the
    // opening itself fails, and the messages then use a general wording.
    QString dosya;
    try {
        db::Database v = core::YilVeritabaniAc(core::oturum().ArsivTuru);
        dosya = QFileInfo(v.path()).fileName();
        const auto yazilamadi = [&] {
            return QStringLiteral("%1 dosyasına kaydedilemedi; bu öğrenciden hiçbir bilgi yazılmadı.").arg(dosya);
        };
        // The other file of the year joins the run's write: a number it holds
        // is refused, and no copy can put one there meanwhile.
        students::NumaraKurali numaralar(v, core::oturum().ArsivTuru == QStringLiteral("A"));
        // Each student is all or nothing (a savepoint of his own), the run
        // one write transaction: the beds and lockers the stored students
        // hold are read once inside it, and nobody gives one meanwhile.
        db::Transaction calisma(v);
        // Nothing reads this variable, but it keeps what tut() returns alive until the block ends,
        // beyond the final commit.
        const auto digerDosya = numaralar.tut();
        students::YerlesimDurumu durum(v);
        const KolonGenislikleri genislikler{db::Schema(v).table(u"OgrenciGenel"),
                                            db::Schema(v).table(u"OgrenciKonaklik")};
        QVector<int> yazilan;
        for (int i = 0; i < satirlar.size(); ++i) {
            const ExcelSatiri& s = satirlar[i];
            // Position in the list, counted from 1; the messages and yazilan use it, so
            // satirlar[satir - 1] leads back to the row.
            const int satir = i + 1;
            if (ilerleme) ilerleme(satir, int(satirlar.size()));
            // Checks that need no query come first. Incomplete rows go to their own list, which
            // mesaj() shows under a separate heading.
            if (const QStringList eksik = EksikAlanlar(s); !eksik.isEmpty()) {
                sonuc.eksik.push_back({satir, s.konaklikNo.trimmed(), eksik.join(QStringLiteral(", "))});
                continue;
            }
            const auto ret = [&](const QString& m) { sonuc.reddedilen.push_back({satir, s.konaklikNo.trimmed(), m}); };
            const qint64 no = KonaklikNoOku(s.konaklikNo);
            if (no <= 0) {
                ret(QStringLiteral("Konaklık numarası geçersiz; 1 ile %1 arasında, yalnız rakamlardan oluşan bir sayı "
                                   "olmalıdır.")
                        .arg(std::numeric_limits<qint32>::max()));
                continue;
            }
            if (const QString m = SigmayanHucre(s, genislikler); !m.isEmpty()) {
                ret(m);
                continue;
            }
            try {
                // Every continue below leaves this scope without a commit, which gives up the
                // student's savepoint and nothing else of the run.
                db::Transaction tx(v);
                // A leaver's number: the student would be in both files.
                if (QString m = numaralar.digerDosyada(no); !m.isEmpty()) {
                    ret(m);
                    continue;
                }
                // The queries see rows stored earlier in this run. If the list holds number 25
                // twice, the second row meets the first one: with the same name it updates him,
                // with another name it is refused.
                const bool konaklikVar =
                    !v.query(QStringLiteral("SELECT A_Ogr_Konaklik_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?"),
                             {no})
                         .eof();
                bool genelVar = false;
                QString adi, soyadi;
                {
                    db::Recordset g = v.query(
                        QStringLiteral("SELECT Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?"), {no});
                    genelVar = !g.eof();
                    if (genelVar) {
                        adi = core::Metin(g.fields(0).value());
                        soyadi = core::Metin(g.fields(1).value());
                    }
                }
                // Without a general row there is no stored name to compare, and the check is
                // passed over.
                if (genelVar) {
                    // The number is someone else's: updating would overwrite him.
                    if (AdAnahtari(adi) != AdAnahtari(s.adi) || AdAnahtari(soyadi) != AdAnahtari(s.soyadi)) {
                        ret(QStringLiteral("bu numarada kayıtlı öğrenci %1 %2; adı ve soyadı farklı olduğu için "
                                           "kaydedilmedi.")
                                .arg(adi.trimmed(), soyadi.trimmed()));
                        continue;
                    }
                }
                // Two students in one bed, or a bed in a room that is not
                // there, would be stored just as the workbook says.
                if (QString m = YerlesimHatasi(v, s.bina, s.kat, s.oda, s.yatak, s.dolap,
                                               s.cinsiyet == QStringLiteral("Kız"), no, &durum);
                    !m.isEmpty()) {
                    if (!m.endsWith(u'.')) m += u'.';
                    ret(m);
                    continue;
                }
                Yaz(v, s, no, konaklikVar, genelVar);
                tx.commit();
                // The occupancy is updated after the savepoint commit, so a failed student does
                // not hold a bed. If rows 3 and 4 name the same bed, row 3 gets it and
                // YerlesimHatasi refuses row 4. The flag after the locker is false for the text
                // Null, which EksikAlanlar accepts as filled.
                const QString dolap = s.dolap.trimmed();
                durum.yerlestir({no, s.yatak.trimmed(), dolap, !text::turkishEquals(dolap, u"Null"), s.adi.trimmed(),
                                 s.soyadi.trimmed()},
                                s.bina.trimmed(), s.kat.trimmed(), s.oda.trimmed());
                yazilan << satir;
            } catch (const db::Error&) {
                // The savepoint was given up while the exception left the inner block, so the loop
                // goes on with the next student.
                ret(yazilamadi());
            }
        }
        // The final commit has its own try, so its failure is reported per student and not as a
        // failure of the whole run. The stored rows are published in the result after it succeeds,
        // not before.
        try {
            calisma.commit();
            sonuc.kaydedilen = yazilan;
        } catch (const db::Error&) {
            // The commit failed: none of the students reached the file.
            for (const int satir : std::as_const(yazilan))
                sonuc.reddedilen.push_back({satir, satirlar[satir - 1].konaklikNo.trimmed(), yazilamadi()});
            // The rows just added stand behind earlier refusals; sorting brings the message back
            // into list order.
            std::sort(sonuc.reddedilen.begin(), sonuc.reddedilen.end(),
                      [](const ExcelRet& a, const ExcelRet& b) { return a.satir < b.satir; });
        }
    } catch (const db::Error& e) {
        // The error may concern the other file of the year, so the name is worked out again from
        // the error. On this path the run was not committed and kaydedilen stays empty.
        dosya = core::HataDosyasi(e, dosya);
        sonuc.hata = (core::MesgulMu(e) ? QStringLiteral("Öğrenciler kaydedilemedi: %1 dosyası şu anda başka bir yerden "
                                                         "kullanılıyor; hiçbir öğrenci yazılmadı, biraz sonra yeniden "
                                                         "aktarın.")
                                        : QStringLiteral("Öğrenciler kaydedilemedi: %1 dosyası okunamadı."))
                         .arg(dosya.isEmpty() ? QStringLiteral("yıl veri") : dosya);
    } catch (const sys::SysError&) {
        sonuc.hata = QStringLiteral("Öğrenciler kaydedilemedi: %1 dosyası açılamadı.")
                         .arg(dosya.isEmpty() ? QStringLiteral("yıl veri") : dosya);
    }
    return sonuc;
}

namespace {

// A drop-down list from the year file; a file that cannot be read gives an
// empty list (the save names the file when it fails).
QStringList YilListesi(QStringList (*liste)(db::Database&))
{
    // The file is opened for this one list and closed again on return. Both kinds of failure end
    // in the empty list below, so the callers need no handler for them.
    try {
        db::Database v = core::YilVeritabaniAc(core::oturum().ArsivTuru);
        return liste(v);
    } catch (const db::Error&) {
    } catch (const sys::SysError&) {
    }
    return {};
}

}  // namespace

QStringList SinifListesi() { return YilListesi(&students::HizliSinifListesi); }

QStringList OkulListesi() { return YilListesi(&students::HizliOkulListesi); }

}  // namespace aktarim
