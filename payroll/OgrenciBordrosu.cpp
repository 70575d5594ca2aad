/*
 * Fills the payroll grid, keeps stamp duty and net in step with gross and rate, and turns the
 * ticked rows into printable lines with running sums. After a row is added, later steps read its
 * amounts back from the cells, so typed and computed values take the same path. BordroIzgarasiKur
 * has to come before the first row. SayfalariNumarala has to run before BasilanSatirlar and again
 * after ticks change, because the page sums restart where the text of column 9 changes.
 */
#include "payroll/OgrenciBordrosu.h"

#include "core/Degerler.h"
#include "core/Para.h"
#include "payroll/BordroAyarlari.h"
#include "payroll/ParaHucresi.h"
#include "platform/db/Recordset.h"
#include "platform/grid/Grid.h"

namespace payroll {

namespace {

bool DamgaVarMi(const QString& oranMetni)
{
    // Tests the text and not the number: "0.000" counts as a rate and shows a duty of zero, while
    // an empty box leaves the duty cell empty.
    const QString t = oranMetni.trimmed();
    return !t.isEmpty() && t != kBosOranKalibi;
}

double Hucre(const grid::Grid& g, int satir, int kolon) { return core::N_TVAL(g.value(satir, kolon)); }

QString HucreParasi(const grid::Grid& g, int satir, int kolon)
{
    return g.value(satir, kolon).trimmed().isEmpty() ? QString() : core::ParaMetni(Hucre(g, satir, kolon));
}

// Adds in whole kuruş: a total of kuruş amounts holds its kuruş exactly.
void Ekle(Toplamlar& t, double brut, double damga, double net)
{
    // As doubles 0.10 + 0.20 gives 0.30000000000000004; as kuruş it is 10 + 20 = 30, stored back
    // as 0.30.
    for (auto [toplam, tutar] : {std::pair{&t.brut, brut}, {&t.damga, damga}, {&t.net, net}})
        *toplam = core::KurusTutari(core::Kurus(*toplam) + core::Kurus(tutar));
}

// Writes the row's amounts from its gross at the rate.
void Hesapla(grid::Grid& g, int satir, const QString& oranMetni)
{
    // The gross is written back as well, so the cell holds the rounded amount the duty was taken
    // from: a typed 1234.567 becomes 1234.57.
    const SatirTutari t = TutarHesapla(Hucre(g, satir, kBrut), DamgaOrani(oranMetni));
    g.setDouble(satir, kBrut, t.brut);
    g.setDouble(satir, kDamga, t.damga);
    g.setDouble(satir, kEleGecen, t.net);
}

}  // namespace

void BordroIzgarasiKur(grid::Grid& g)
{
    g.setMaxCols(kBordroKolonSayisi);
    g.setMaxRows(0);
    const char* basliklar[] = {"Seç", "Konaklik No'su", "Öğrenci Adı Soyadı", "Brüt", "Damga", "Ele Geçen",
                               "adi", "soyadi", ""};
    // Columns count from 1 and the array from 0; a further column needs its own entry in the
    // array, or this loop reads past its end.
    for (int k = 1; k <= kBordroKolonSayisi; ++k)
        g.setHeaderText(k, QString::fromUtf8(basliklar[k - 1]));
    auto kolon = [&g](int k, grid::CellStyle s) { g.setStyle(grid::Scope::column(k), s); };
    grid::CellStyle sec;
    sec.kind = grid::CellKind::Check;
    kolon(kSec, sec);
    grid::CellStyle no;
    no.kind = grid::CellKind::Integer;
    no.min = 0;
    no.max = 99999999;
    no.locked = true;
    kolon(kKonaklikNo, no);
    grid::CellStyle ad;
    ad.kind = grid::CellKind::Text;
    ad.locked = true;
    kolon(kAdiSoyadi, ad);
    // The net is locked because it follows from the other two. Gross and duty stay open to the
    // user, and they are the two columns SatirHesapla reacts to.
    for (int k : {kBrut, kDamga, kEleGecen})
        kolon(k, ParaHucresi(k == kEleGecen, k == kDamga ? 9999999999.99 : 99999999.99));
    TurkceSayiBicimi(g);
}

SatirTutari TutarHesapla(double brut, double oran)
{
    // Each step starts from the rounded result before it, so the printed line adds up. 1234.56 at
    // 0.006 gives 7.40736, rounded to 7.41, and a net of 1227.15.
    SatirTutari t;
    t.brut = core::ParaYuvarla(brut);
    t.damga = core::ParaYuvarla(t.brut * oran);
    t.net = core::ParaYuvarla(t.brut - t.damga);
    return t;
}

BordroKaydi BordroKaydiOku(db::Recordset& rs)
{
    auto alan = [&rs](const char* ad) { return rs.fields(QString::fromLatin1(ad)).toVariant(); };
    // The values follow the member order of BordroKaydi; the first four are all texts, so a
    // changed order would still compile and mix them up.
    return {core::NZ(alan("Ogr_Konaklik_No")), core::NZ(alan("Ogr_Adi")), core::NZ(alan("Ogr_Soyadi")),
            core::NZ(alan("A_Ogr_Aldigi_Yardim")), core::N_TVAL(alan("A_Ogr_Yardim_Miktari"))};
}

QStringList BordroSatirMetinleri(const BordroKaydi& k, const QString& oranMetni)
{
    // A scratch grid with this one row makes the texts come out exactly as SatirEkle and the cell
    // styles produce them on the screen.
    grid::Grid g;
    BordroIzgarasiKur(g);
    SatirEkle(g, k, oranMetni);
    QStringList l;
    for (int c = kKonaklikNo; c <= kSoyadi; ++c)
        l << g.value(1, c);
    return l;
}

void SatirEkle(grid::Grid& g, const BordroKaydi& k, const QString& oranMetni)
{
    const int r = g.maxRows() + 1;
    g.setMaxRows(r);
    g.setText(r, kSec, QStringLiteral("1"));
    g.setText(r, kKonaklikNo, k.konaklikNo.trimmed());
    g.setText(r, kAdiSoyadi, k.adi.trimmed() + u' ' + k.soyadi.trimmed());
    // The row is already ticked at this point, so a student without an aid description is still
    // numbered and printed, with blank amounts.
    if (k.aldigiYardim.trimmed().isEmpty())
        return;
    const SatirTutari t = TutarHesapla(k.yardimMiktari, DamgaOrani(oranMetni));
    g.setDouble(r, kBrut, t.brut);
    if (DamgaVarMi(oranMetni))
        g.setDouble(r, kDamga, t.damga);
    g.setDouble(r, kEleGecen, t.net);
    g.setText(r, kAdi, k.adi.trimmed());
    g.setText(r, kSoyadi, k.soyadi.trimmed());
}

void SatirHesapla(grid::Grid& g, int satir, int kolon, const QString& oranMetni)
{
    if (kolon == kBrut) {
        Hesapla(g, satir, oranMetni);
    } else if (kolon == kDamga) {
        // The typed duty replaces the computed one until the gross or the rate changes again: with
        // a gross of 1000.00, a duty of 5.50 gives a net of 994.50.
        const double damga = core::ParaYuvarla(Hucre(g, satir, kDamga));
        g.setDouble(satir, kDamga, damga);
        g.setDouble(satir, kEleGecen, core::ParaYuvarla(Hucre(g, satir, kBrut) - damga));
    }
}

void OranUygula(grid::Grid& g, const QString& oranMetni)
{
    for (int r = 1; r <= g.maxRows(); ++r) {
        // Without this check Hesapla would write amounts into rows that are meant to stay blank.
        if (g.value(r, kBrut).trimmed().isEmpty())
            continue;
        Hesapla(g, r, oranMetni);
        // Hesapla has just written a duty of zero for the empty rate; clearing it afterwards gives
        // the same blank cell as SatirEkle.
        if (!DamgaVarMi(oranMetni))
            g.setText(r, kDamga, QString());
    }
}

void SayfalariNumarala(grid::Grid& g)
{
    // Integer division makes the pages: the 26th ticked row has k = 25 and gets page 1, the 27th
    // has k = 26 and gets page 2.
    int k = 0;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, kSec) == u"1")
            g.setInteger(r, kSayfa, 1 + k++ / kSayfadakiSatir);
}

QList<BasilanSatir> BasilanSatirlar(const grid::Grid& g)
{
    QList<BasilanSatir> l;
    Toplamlar sayfa, genel;
    QString anahtar;
    int sira = 0;
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (g.text(r, kSec) != u"1")
            continue;
        BasilanSatir s;
        s.sira = ++sira;
        s.sayfa = g.text(r, kSayfa);
        // Only neighbouring ticked rows are compared, so a page number that returns further down
        // starts a new sum.
        if (sira == 1 || s.sayfa != anahtar) {
            sayfa = {};
            anahtar = s.sayfa;
        }
        s.no = g.text(r, kKonaklikNo);
        s.adSoyad = g.text(r, kAdiSoyadi);
        s.brut = HucreParasi(g, r, kBrut);
        s.damga = HucreParasi(g, r, kDamga);
        s.net = HucreParasi(g, r, kEleGecen);
        const double b = Hucre(g, r, kBrut), d = Hucre(g, r, kDamga), n = Hucre(g, r, kEleGecen);
        Ekle(sayfa, b, d, n);
        Ekle(genel, b, d, n);
        // Copied after the row was added, so the last row of a page holds the page total and the
        // last row of the list the payroll total. The report relies on both.
        s.sayfaToplami = sayfa;
        s.genelToplam = genel;
        l.push_back(s);
    }
    return l;
}

QString BordroCumlesi(const QString& okulAdi, const QString& ay, double net)
{
    // The two blanks before "ayına" belong to the sentence.
    return okulAdi + QStringLiteral(" konaklığı parasız yatılı öğrencilerin ") + ay +
           QStringLiteral("  ayına ait harçlık tutarı yukarıda gösterildiği üzere ") + core::ParaMetni(net) +
           QStringLiteral(" TL.Dir");
}

QString MutemetCumlesi(const QString& mutemet, const QString& listeTarihi)
{
    return QStringLiteral("Bu parayı almaya ") + mutemet + QStringLiteral(" mutemet tayin edildiği onanır. ") +
           listeTarihi;
}

QString OnayCumlesi(const QString& listeTarihi) { return QStringLiteral("Muvafıktır. ") + listeTarihi; }

}  // namespace payroll
