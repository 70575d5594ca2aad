/*
 * Builds the boarding payroll in two grids and words its printed sentences. A query row becomes a
 * GiderKaydi, YeniSatirEkle runs its expenses through YeniTutarHesapla and appends a ticked row,
 * and ToplamlariHesapla sums the ticked rows into the totals grid. YeniOranUygula repeats the
 * arithmetic on rows already listed, taking the expenses back from their cells. The grids hold all
 * the state and share one column numbering, so each must be set up before it is filled, and the
 * totals must be computed again after rows, ticks or rates change.
 */
#include "payroll/YeniBordro.h"

#include "core/Degerler.h"
#include "core/Para.h"
#include "payroll/BordroAyarlari.h"
#include "payroll/ParaHucresi.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"

namespace payroll {

// The order is a contract: entry i fills grid column kYHarclik + i, so A_Ogr_Burs at index 2 lands
// in column 6, kYBurs. Reordering one side alone would put amounts under the wrong headings.
const std::array<const char*, 6> kGiderKolonlari = {"A_Ogr_Harclik",          "A_Ogr_Ogrenim_Harci",
                                                    "A_Ogr_Burs",             "A_Ogr_Beslenme_Gideri",
                                                    "A_Ogr_Kitap_Kirtasiye_Gideri", "A_Ogr_Diger_Giderler"};

namespace {

double Hucre(const grid::Grid& g, int satir, int kolon) { return core::N_TVAL(g.value(satir, kolon)); }

// An amount of 0 or less leaves its cell empty.
void Tutar(grid::Grid& g, int satir, int kolon, double tutar)
{
    if (tutar > 0)
        g.setDouble(satir, kolon, tutar);
}

}  // namespace

void YeniBordroIzgarasiKur(grid::Grid& g)
{
    g.setMaxCols(kYKolonSayisi);
    g.setMaxRows(0);
    const char* basliklar[] = {"Seç",           "Konaklik No'su",        "Öğrenci Adı Soyadı", "Harçlık",
                               "Öğrenim Harcı", "Burs",                  "Beslenme Gideri",    "Kitap Kırtasiye Gideri",
                               "Diğer",         "Tahakkuk Toplamı",      "Damga Vergisi",      "Diğer",
                               "Kesintiler Toplamı", "Ödenecek Tutar",   "Sınıfı",             "soyadi"};
    // Grid columns count from 1 and the array from 0, so the list needs exactly one heading for
    // each of the 16 columns.
    for (int k = 1; k <= kYKolonSayisi; ++k)
        g.setHeaderText(k, QString::fromUtf8(basliklar[k - 1]));
    auto kolon = [&g](int k, grid::CellStyle s) { g.setStyle(grid::Scope::column(k), s); };
    grid::CellStyle sec;
    sec.kind = grid::CellKind::Check;
    kolon(kYSec, sec);
    grid::CellStyle no;
    no.kind = grid::CellKind::Integer;
    no.min = 0;
    no.max = 99999999;
    no.locked = true;
    kolon(kYKonaklikNo, no);
    grid::CellStyle metin;
    metin.kind = grid::CellKind::Text;
    metin.locked = true;
    for (int k : {kYAdiSoyadi, kYSinif, kYSoyadi})
        kolon(k, metin);
    // The tuition column takes amounts up to 9999999999.99, the other money columns up to
    // 99999999.99.
    for (int k = kYIlkTutar; k <= kYSonTutar; ++k)
        kolon(k, ParaHucresi(true, k == kYOgrenimHarci ? 9999999999.99 : 99999999.99));
    TurkceSayiBicimi(g);
}

void ToplamIzgarasiKur(grid::Grid& t)
{
    t.setMaxCols(kYSonTutar);
    t.setMaxRows(1);
    // No limit is passed here, because a sum over many rows can exceed what a single row's cell
    // takes.
    for (int k = kYIlkTutar; k <= kYSonTutar; ++k) t.setStyle(grid::Scope::column(k), ParaHucresi(true));
    TurkceSayiBicimi(t);
}

GiderKaydi GiderKaydiOku(db::Recordset& rs)
{
    // Fields are looked up by name, so the query may select them in any order but has to contain
    // all ten.
    auto alan = [&rs](const char* ad) { return rs.fields(QString::fromLatin1(ad)).toVariant(); };
    GiderKaydi k{core::NZ(alan("Ogr_Konaklik_No")), core::NZ(alan("Ogr_Adi")), core::NZ(alan("Ogr_Soyadi")),
                 core::NZ(alan("Ogr_Sinif")), {}};
    for (size_t i = 0; i < kGiderKolonlari.size(); ++i)
        k.giderler[i] = core::N_TVAL(alan(kGiderKolonlari[i]));
    return k;
}

// Each step works on the rounded result of the one before, so the printed figures add up. Expenses
// of 150.50 and 49.55 at rates 0.01 and 0.02 give an accrual of 200.05, deductions of 2.00 and
// 4.00, together 6.00, and 194.05 payable.
YeniSatirTutari YeniTutarHesapla(const std::array<double, 6>& giderler, double damgaOrani, double digerOrani)
{
    YeniSatirTutari t;
    // Rounding each expense before adding keeps the total equal to the printed cells: twice 10.004
    // gives 20.00, where rounding only the sum would give 20.01.
    for (double d : giderler)
        t.tahakkuk += core::ParaYuvarla(d);
    t.tahakkuk = core::ParaYuvarla(t.tahakkuk);
    t.damga = core::ParaYuvarla(t.tahakkuk * damgaOrani);
    t.diger = core::ParaYuvarla(t.tahakkuk * digerOrani);
    t.kesintiler = core::ParaYuvarla(t.damga + t.diger);
    t.odenecek = core::ParaYuvarla(t.tahakkuk - t.kesintiler);
    return t;
}

bool YeniSatirEkle(grid::Grid& g, const GiderKaydi& k, const QString& damgaMetni, const QString& digerMetni)
{
    const YeniSatirTutari t = YeniTutarHesapla(k.giderler, DamgaOrani(damgaMetni), DamgaOrani(digerMetni));
    // Decided before the grid grows, so a student without an accrual leaves no blank row behind.
    if (t.tahakkuk <= 0)
        return false;
    const int r = g.maxRows() + 1;
    g.setMaxRows(r);
    g.setText(r, kYSec, QStringLiteral("1"));
    g.setText(r, kYKonaklikNo, k.konaklikNo.trimmed());
    g.setText(r, kYAdiSoyadi, k.adi.trimmed() + u' ' + k.soyadi.trimmed());
    for (size_t i = 0; i < k.giderler.size(); ++i)
        Tutar(g, r, kYHarclik + int(i), core::ParaYuvarla(k.giderler[i]));
    Tutar(g, r, kYTahakkuk, t.tahakkuk);
    Tutar(g, r, kYDamga, t.damga);
    Tutar(g, r, kYDigerKesinti, t.diger);
    Tutar(g, r, kYKesintiler, t.kesintiler);
    Tutar(g, r, kYOdenecek, t.odenecek);
    g.setText(r, kYSinif, k.sinif.trimmed());
    g.setText(r, kYSoyadi, k.soyadi.trimmed());
    return true;
}

QStringList YeniSatirMetinleri(const GiderKaydi& k, const QString& damgaMetni, const QString& digerMetni)
{
    // A scratch grid with the real column set-up makes these texts pass through the same cells as
    // a listed row. The first entry belongs to column 2, so column c is at index c - 2.
    grid::Grid g;
    YeniBordroIzgarasiKur(g);
    QStringList l;
    if (!YeniSatirEkle(g, k, damgaMetni, digerMetni))
        return l;
    for (int c = kYKonaklikNo; c <= kYKolonSayisi; ++c)
        l << g.value(1, c);
    return l;
}

void YeniOranUygula(grid::Grid& g, const QString& damgaMetni, const QString& digerMetni)
{
    for (int r = 1; r <= g.maxRows(); ++r) {
        std::array<double, 6> giderler{};
        for (int i = 0; i < 6; ++i)
            giderler[size_t(i)] = Hucre(g, r, kYHarclik + i);
        const YeniSatirTutari t = YeniTutarHesapla(giderler, DamgaOrani(damgaMetni), DamgaOrani(digerMetni));
        const std::pair<int, double> kolonlar[] = {{kYTahakkuk, t.tahakkuk},
                                                   {kYDamga, t.damga},
                                                   {kYDigerKesinti, t.diger},
                                                   {kYKesintiler, t.kesintiler},
                                                   {kYOdenecek, t.odenecek}};
        for (const auto& [k, tutar] : kolonlar) {
            // Tutar writes nothing for 0 or less, so the old figure has to be cleared first;
            // otherwise a rate lowered to 0 would leave the former deduction standing.
            g.setText(r, k, QString());
            Tutar(g, r, k, tutar);
        }
    }
}

void ToplamlariHesapla(const grid::Grid& g, grid::Grid& toplam)
{
    if (toplam.maxRows() < 1)
        toplam.setMaxRows(1);
    for (int k = kYIlkTutar; k <= kYSonTutar; ++k) {
        core::ParaToplami t;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(r, kYSec) == u"1")
                t.ekle(Hucre(g, r, k));
        // Written even when the sum is 0, so a total from an earlier call does not survive after
        // the last tick is removed.
        toplam.setDouble(1, k, t.tutar());
    }
}

// The text breaks off at "mutemet"; OdemeCumlesi carries on with the officer's name. An amount of
// 1234.5 appears as "1.234,50".
QString TahakkukCumlesi(const QString& okulAdi, const QString& ay, int adet, double toplam)
{
    // The pieces as the payroll has always joined them, doubled blanks included.
    return okulAdi + QStringLiteral(" ") + QStringLiteral(" yatılı ") + QStringLiteral(" ") + ay + QStringLiteral(" ") +
           QStringLiteral(" ayı ") + QStringLiteral(" ") + QString::number(adet) + QStringLiteral(" ") +
           QStringLiteral("adet öğrenci gideri olarak ") + QStringLiteral(" ") + core::ParaMetni(toplam) +
           QStringLiteral(" ") + QStringLiteral("TL  tahakkuk etmiştir. Söz konusu giderin mutemet");
}

QString OdemeCumlesi(const QString& mutemet)
{
    // Dotted runs leave room for the bank, branch and account number, which are not known here.
    const QString banka = QString(33, u'.') + u' ', sube = QString(37, u'.') + u' ', hesap = QString(41, u'.') + u' ';
    return mutemet + QStringLiteral("  ") + QStringLiteral("tarafından") + QStringLiteral(" ") + banka +
           QStringLiteral(" ") + QStringLiteral(" bankası ") + QStringLiteral(" ") + sube + QStringLiteral(" ") +
           QStringLiteral(" Şubesi nezdindeki") + QStringLiteral(" ") + u' ' + hesap + QStringLiteral(" ") +
           QStringLiteral(" numaralı hesaba ödenmesi gerekir ");
}

QString OkulAdiEksikMesaji(const QString& okulAdi, const QString& ogretimYili)
{
    // A name of blanks only counts as missing. This only supplies the text, so the caller has to
    // stop the printing when it is not empty.
    if (!okulAdi.trimmed().isEmpty())
        return {};
    return QStringLiteral("Okulun adı girilmemiş: bordroda \"Okulun Adı :\" boş kalır ve tahakkuk cümlesi okulun "
                          "adı olmadan başlar. Bordro yazdırılmadı.\r\n\r\nOkulun adını \"Sabit Bilgiler\" "
                          "ekranındaki \"Kurum İsmi\" kutusuna %1 öğretim yılı için girip kaydediniz; sonra "
                          "bordroyu yeniden alınız.")
        .arg(ogretimYili.trimmed());
}

}  // namespace payroll
