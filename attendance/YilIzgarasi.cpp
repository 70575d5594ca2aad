/*
 * Draws, fills and reads one student's school year on a grid of twelve month rows and 31 day
 * columns, holding no state of its own beyond fixed tables. HucreSirasi ties the cells to
 * day-strings: marking, writing and reading turn row and column into a slot through it, and the
 * cursor move inverts the same formula. The layout has to come first, since the loops rely on its
 * size. TakvimIsaretle empties the day cells, so codes are written with IzgarayaYaz after it, not
 * before.
 */
#include "attendance/YilIzgarasi.h"

#include "core/Degerler.h"
#include "platform/grid/Grid.h"
#include "platform/text/TurkishText.h"

#include <algorithm>

namespace attendance {

const QStringList& YilAyAdlari()
{
    static const QStringList adlar{QStringLiteral("Eylül"),   QStringLiteral("Ekim"),    QStringLiteral("Kasım"),
                                   QStringLiteral("Aralık"),  QStringLiteral("Ocak"),    QStringLiteral("Şubat"),
                                   QStringLiteral("Mart"),    QStringLiteral("Nisan"),   QStringLiteral("Mayıs"),
                                   QStringLiteral("Haziran"), QStringLiteral("Temmuz"), QStringLiteral("Ağustos")};
    return adlar;
}

// Row 1, column 2 gives slot 1; row 7, column 6 (5 March) gives 6 x 31 + 5 = 191; row 12, column
// 32 gives 372. Each month takes 31 slots whatever its length, so callers may use 0 to mean "no
// day here".
int HucreSirasi(int satir, int sutun)
{
    if (satir < 1 || satir > kYilAySayisi || sutun < 2 || sutun > kYilSutunSayisi) return 0;
    return (satir - 1) * 31 + (sutun - 1);
}

void YilIzgarasiKur(grid::Grid& g, const YilIzgarasiOlculeri& o)
{
    g.beginUpdate();
    g.setMaxCols(kYilSutunSayisi);
    g.setMaxRows(kYilAySayisi);
    g.setRowHeight(0, o.baslikYuksekligi);
    // Zero or less leaves the grid's own row height alone.
    if (o.satirYuksekligi > 0) g.setRowHeight(-1, o.satirYuksekligi);
    g.setHeaderText(1, QStringLiteral("Aylar"));
    g.setColWidth(1, o.ayGenisligi);
    const grid::FontSpec baslikYazisi{QStringLiteral("Arial"), o.baslikPuntosu};
    for (int d = 1; d <= 31; ++d) {
        g.setHeaderText(d + 1, QString::number(d));
        g.setFont(0, d + 1, baslikYazisi);
        g.setColWidth(d + 1, o.gunGenisligi);
        g.setKind(-1, d + 1, grid::CellKind::Text);
        g.setMaxLength(-1, d + 1, 1);
        g.setAlignment(-1, d + 1, grid::Align::Center);
    }
    for (int r = 1; r <= kYilAySayisi; ++r) g.setText(r, 1, YilAyAdlari()[r - 1]);
    g.setLocked(-1, 1, true);
    g.setLockBackColor(kKilitRengi);
    g.endUpdate();
}

// The comparison is case-sensitive, so a small "c" leaves the cell white. "X" locks the cell but
// is not written as text, which matters to HucreleriTemizle and IzgarayaYaz: they look for the
// text "X", not for the lock.
void TakvimIsaretle(grid::Grid& g, const QString& takvimTatil)
{
    static const QString sari = QStringLiteral("CPTYIS");
    g.beginUpdate();
    for (int r = 1; r <= kYilAySayisi; ++r)
        for (int c = 2; c <= kYilSutunSayisi; ++c) {
            g.setText(r, c, QString());
            g.setLocked(r, c, false);
            g.setBackColor(r, c, kBeyaz);
            g.setForeColor(r, c, kSiyah);
            const int k = HucreSirasi(r, c);
            // A short calendar string leaves its remaining cells blank and unlocked; the reset
            // above has already run for them.
            if (k > takvimTatil.size()) continue;
            const QChar kod = takvimTatil[k - 1];
            if (sari.contains(kod)) g.setBackColor(r, c, kTatilRengi);
            else if (kod == u'X') g.setLocked(r, c, true);
        }
    g.endUpdate();
}

void HucreleriTemizle(grid::Grid& g)
{
    for (int r = 1; r <= kYilAySayisi; ++r)
        for (int c = 2; c <= kYilSutunSayisi; ++c)
            if (g.text(r, c) != QLatin1String("X")) g.setText(r, c, QString());
}

// Locks are not consulted here: a locked cell is overwritten too, unless xKoru is set and its text
// is "X".
void IzgarayaYaz(grid::Grid& g, const QString& gunDizisi, bool xKoru)
{
    g.beginUpdate();
    for (int r = 1; r <= kYilAySayisi; ++r)
        for (int c = 2; c <= kYilSutunSayisi; ++c) {
            if (xKoru && g.text(r, c) == QLatin1String("X")) continue;
            const int k = HucreSirasi(r, c);
            g.setText(r, c, k <= gunDizisi.size() ? core::Kirp(QString(gunDizisi[k - 1])) : QString());
        }
    g.endUpdate();
}

// Slots past the end of the copy are skipped, never appended, and characters beyond slot 372 stay
// as they were.
void IzgaradanOku(const grid::Grid& g, QString& tampon)
{
    for (int r = 1; r <= kYilAySayisi; ++r)
        for (int c = 2; c <= kYilSutunSayisi; ++c) {
            const int k = HucreSirasi(r, c);
            if (k > tampon.size()) continue;
            const QString metin = core::Kirp(g.text(r, c));
            tampon[k - 1] = metin.isEmpty() ? QChar(u' ') : metin[0];
        }
}

// The list has 372 entries in slot order, so slot k stands at index k - 1; the texts are passed on
// untrimmed.
QStringList GunHucreleri(const grid::Grid& g)
{
    QStringList hucreler;
    hucreler.reserve(kYilAySayisi * 31);
    for (int r = 1; r <= kYilAySayisi; ++r)
        for (int c = 2; c <= kYilSutunSayisi; ++c) hucreler << g.text(r, c);
    return hucreler;
}

std::optional<QChar> FormTusKodu(QChar tus, bool tamGun)
{
    QChar c = tus;
    // Turkish lower-casing would turn "I" into the dotless "ı", so both capitals are caught first
    // and give "i". In whole-day mode the key keeps the case it was typed in.
    if (!tamGun) c = (tus == u'I' || tus == u'İ') ? QChar(u'i') : text::turkishLower(tus);
    if (c == u' ' || c == QChar(8)) return QChar(u' ');
    if (c == u'.') return c;
    static const QString kabul = QStringLiteral("EDRİGNCSFMIedrigncsfmı");
    if (kabul.contains(c)) return c;
    return std::nullopt;
}

bool SpreadYonel(grid::Grid& g, bool ileri)
{
    // One pass over every day cell after (or before) the active one, in
    // school-year order, wrapping round; the active cell itself comes last.
    const int gunHucresi = kYilAySayisi * 31;
    int r = g.activeRow(), c = g.activeCol();
    int k = HucreSirasi(r, c);
    if (k == 0) {  // from the month column: its row's first day, or the day before it
        const int satir = std::clamp(r, 1, kYilAySayisi);
        k = (satir - 1) * 31 + (ileri ? 0 : 1);
    }
    for (int adim = 1; adim <= gunHucresi; ++adim) {
        int n = ileri ? k + adim : k - adim;
        // Maps the step back into 1..372, also for zero and negative values: from slot 372
        // forward, 373 becomes 1; from slot 1 backward, 0 becomes 372. The extra addition is
        // needed because % keeps the sign in C++.
        n = ((n - 1) % gunHucresi + gunHucresi) % gunHucresi + 1;
        const int rr = (n - 1) / 31 + 1, cc = (n - 1) % 31 + 2;
        if (!g.isLocked(rr, cc)) {
            g.setActiveCell(rr, cc);
            return true;
        }
    }
    return false;
}

// The key filter refuses "Y", so the half-day code is offered here. The list is built on the first
// call and the same one is returned afterwards.
const std::vector<MenuKodu>& DevamsizMenusu()
{
    static const std::vector<MenuKodu> menu{
        {QStringLiteral("yarimgun"), QStringLiteral("1/2 Gün Devamsız(Y)"), u'Y'},
        {QStringLiteral("devamsiz"), QStringLiteral("Devamsız(D)"), u'D'},
        {QStringLiteral("raporlu"), QStringLiteral("Raporlu(R)"), u'R'},
        {QStringLiteral("izinli"), QStringLiteral("İzinli(İ)"), u'İ'},
        {QStringLiteral("gec"), QStringLiteral("Geç(G)"), u'G'},
        {QStringLiteral("nobetci"), QStringLiteral("Nöbetçi(N)"), u'N'},
        {QStringLiteral("cevzali"), QStringLiteral("Cezalı İzinli(C)"), u'C'},
        {QStringLiteral("sevkli"), QStringLiteral("Sevkli(S)"), u'S'},
        {QStringLiteral("Faaliyet"), QStringLiteral("Faaliyet(F)"), u'F'},
        {QStringLiteral("Mazeret"), QStringLiteral("Mazeret(M)"), u'M'},
    };
    return menu;
}

// Replaces the cell's whole text. The month column and the header row have slot 0 and are refused
// like locked cells.
bool DevamsizYaz(grid::Grid& g, QChar kod)
{
    const int r = g.activeRow(), c = g.activeCol();
    if (HucreSirasi(r, c) == 0 || g.isLocked(r, c)) return false;
    g.setText(r, c, QString(kod));
    return true;
}

}  // namespace attendance
