/*
 * Carries out the cell work of the list and entry screens on a grid handed in by the caller.
 * Number writers normalise the text first and then share one routine that formats it; searches
 * return a row number, with 0 for no match, which is unambiguous because row 0 is the header.
 * Type-to-find and the roll-call keys build on these searches and on the cell moves. Edit
 * colouring keeps its saved colour and text in the session object from oturum(), so a mode 1 call
 * must come before the call that ends the edit.
 */
#include "core/GridYardimcilari.h"

#include "core/Degerler.h"
#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/text/Vb.h"

#include <cmath>

namespace core {

namespace {

QString virgulsuz(QString s)
{
    s.replace(u',', u'.');
    return s;
}

// The current cell moves even when the text is written as it is. With formatting, "3,14" reads as
// 3.14 and goes through `bicim`, giving "3.1" for SayiBicimi. A text that is no number, such as
// "1.234,5", which turns into "1.234.5", is written untrimmed with its commas replaced.
void yazSayi(grid::Grid& g, int satir, int sutun, const QString& metin, bool bicimle, QString (*bicim)(double))
{
    g.setCurrent(satir, sutun);
    if (!bicimle) {
        g.setText(satir, sutun, metin);
        return;
    }
    const QString s = virgulsuz(Kirp(metin));
    if (SayiMi(s))
        g.setText(satir, sutun, bicim(N_TVAL(s)));
    else
        g.setText(satir, sutun, virgulsuz(metin));
}

}  // namespace

QString GetSprText(const grid::Grid& g, int satir, int sutun, bool kirp, bool virgul, bool deger)
{
    QString s = deger ? g.value(satir, sutun) : g.text(satir, sutun);
    // The "0" is put in before trimming, so a value made only of blanks still ends up empty when
    // `kirp` is set.
    if (deger && s.isEmpty()) s = QStringLiteral("0");
    if (kirp) s = Kirp(s);
    if (virgul) s.replace(u',', u'.');
    return s;
}

QString HucreMetni(grid::Grid& g, int satir, int sutun)
{
    g.setCurrent(satir, sutun);
    return g.text(satir, sutun);
}

void SetSprText(grid::Grid& g, int satir, int sutun, const QVariant& deger, std::optional<QChar> tip)
{
    const bool bos = deger.isNull() || !deger.isValid();
    if (!tip) {
        g.setText(satir, sutun, bos ? QString() : NZHam(deger).toString());
        return;
    }
    switch (tip->unicode()) {
    // Text that is no number becomes 0 through N_TVAL, and halves round away from zero: 2.5 is
    // stored as 3.
    case u'I': g.setInteger(satir, sutun, bos ? 0 : std::llround(N_TVAL(deger))); break;
    case u'T': g.setText(satir, sutun, bos ? QStringLiteral("0") : deger.toString()); break;
    case u'A': g.setValueAsIs(satir, sutun, bos ? QVariant(0) : deger); break;
    default: g.setDouble(satir, sutun, bos ? 0.0 : N_TVAL(deger)); break;
    }
}

void HucreleriDoldur(grid::Grid& g, int sonSatir, int sonSutun, int ilkSutun, const QString& metin, int ilkSatir)
{
    // Column 0 is raised to 1 to spare the row headers; `ilkSatir` gets no such correction.
    if (ilkSutun == 0) ilkSutun = 1;
    for (int r = ilkSatir; r <= sonSatir; ++r)
        for (int c = ilkSutun; c <= sonSutun; ++c) g.setText(r, c, metin);
}

QString SayiBicimi(double deger)
{
    return QString::number(vb::round(deger, 1), 'f', 1);
}

QString ParaBicimi(double deger)
{
    QString s = QString::number(vb::round(deger, 2), 'f', 2);
    // Only a lone leading zero is dropped: 0.5 gives ".50", -0.5 gives "-.50" and 10.5 stays
    // "10.50". SayiMi still reads the shortened form as a number.
    if (s.startsWith(QStringLiteral("0."))) s.remove(0, 1);
    else if (s.startsWith(QStringLiteral("-0."))) s.remove(1, 1);
    return s;
}

void HucreyeSayiYaz(grid::Grid& g, int satir, int sutun, const QString& metin, bool bicimle)
{
    yazSayi(g, satir, sutun, metin, bicimle, SayiBicimi);
}

void HucreyeParaYaz(grid::Grid& g, int satir, int sutun, const QString& metin, bool bicimle)
{
    yazSayi(g, satir, sutun, metin, bicimle, ParaBicimi);
}

void SutunTipiAyarla(grid::Grid& g, int sutun, int tip, int uzunluk)
{
    g.setCol(sutun);
    // Row -1 addresses the whole column. `tip` is cast unchecked, so it must be a valid
    // grid::CellKind number.
    g.setKind(-1, sutun, static_cast<grid::CellKind>(tip));
    if (tip == 1) g.setMaxLength(-1, sutun, uzunluk);
}

// An empty value matches the first blank cell of the column. Pass an `atla` that is no row, such
// as 0, to skip nothing.
int SatirBul(const grid::Grid& g, const QString& deger, int sutun, int atla)
{
    const QString aranan = Kirp(deger);
    for (int r = 1; r <= g.maxRows(); ++r)
        if (r != atla && Kirp(g.text(r, sutun)) == aranan) return r;
    return 0;
}

// An empty text is a prefix of every cell and so returns the first row searched; callers must rule
// it out beforehand, as SpreadTusAra does.
int SatirAra(const grid::Grid& g, QString& metin, int sutun, int atla, int ilkSatir)
{
    metin = Kirp(metin);
    const QString aranan = TurkceBuyukHarf(metin);
    for (int r = std::max(ilkSatir, 1); r <= g.maxRows(); ++r)
        if (r != atla && TurkceBuyukHarf(Kirp(g.text(r, sutun))).startsWith(aranan)) return r;
    return 0;
}

int MetinAra(const grid::Grid& g, QString& metin, int ilkSutun, int atla, int ilkSatir, int sonSutun)
{
    metin = Kirp(metin);
    if (sonSutun < 0) sonSutun = ilkSutun;
    const QString aranan = TurkceBuyukHarf(metin);
    for (int r = std::max(ilkSatir, 1); r <= g.maxRows(); ++r) {
        if (r == atla) continue;
        for (int c = ilkSutun; c <= sonSutun; ++c)
            if (TurkceBuyukHarf(g.text(r, c)).contains(aranan)) return r;
    }
    return 0;
}

int SpreadTusAra(grid::Grid& g, const QString& tus, int sutun, int sonSutun)
{
    QString metin = tus;
    if (!GecerliKarakterMi(metin, false) || Kirp(metin).isEmpty()) return 0;
    if (sonSutun < 0) sonSutun = g.maxCols();
    const auto ara = [&](int ilk, int atla) {
        // The searches trim the variable they are given, so each pass works on a fresh copy.
        QString m = metin;
        return m.size() == 1 ? SatirAra(g, m, sutun, atla, ilk) : MetinAra(g, m, sutun, atla, ilk, sonSutun);
    };
    const int aktif = g.activeRow();
    // Starting at the active row while skipping it means the search really begins one row below.
    int satir = ara(aktif, aktif);
    if (satir > 0) {
        HucreyeGit(g, satir, sutun);
        return satir;
    }
    // The second pass starts at the top and skips nothing, so the active row can be found again.
    // With row 5 active and matches in 3 and 5, the first pass finds nothing and this one returns
    // 3; if only 5 matches, it returns 5. Unlike the first pass, it also closes the editor and
    // sets normal mode.
    satir = ara(0, -1);
    if (satir > 0) HucreyeGit(g, satir, sutun, false, false);
    return satir;
}

void HucreyeGit(grid::Grid& g, int satir, int sutun, std::optional<bool> duzenle, std::optional<bool> satirModu)
{
    g.setCurrent(satir, sutun);
    g.makeCurrentActive();
    if (duzenle) g.setEditMode(*duzenle);
    if (satirModu) {
        g.setOperationMode(grid::OperationMode::Normal);
        if (*satirModu) g.setOperationMode(grid::OperationMode::Row);
    }
}

void SonrakiAcikHucre(grid::Grid& g)
{
    int r = g.activeRow();
    // The rest of the active row is tried first, then the rows below; the search does not wrap to
    // the top. The cell found is opened for editing in normal mode.
    for (int c = g.activeCol() + 1; c <= g.maxCols(); ++c)
        if (!g.isLocked(r, c)) return HucreyeGit(g, r, c, true, false);
    for (++r; r <= g.maxRows(); ++r)
        for (int c = 2; c <= g.maxCols(); ++c)
            if (!g.isLocked(r, c)) return HucreyeGit(g, r, c, true, false);
}

void SpreadSirala(grid::Grid& g, int sutun, int sira)
{
    grid::SortKey k;
    k.col = sutun;
    k.order = sira;
    // The block starts at row 1, column 1, which keeps the headers out of the sort.
    g.setCurrentBlock({1, 1, g.maxRows(), g.maxCols()});
    g.sort({1, 1, g.maxRows(), g.maxCols()}, {k});
}

void SpreadCokluSirala(grid::Grid& g, const QList<int>& sutunlar)
{
    QList<grid::SortKey> anahtarlar;
    for (int c : sutunlar) {
        grid::SortKey k;
        k.col = c;
        k.order = 1;
        anahtarlar << k;
    }
    g.setCurrentBlock({1, 1, g.maxRows(), g.maxCols()});
    g.sort({1, 1, g.maxRows(), g.maxCols()}, anahtarlar);
}

void HucreRengi(grid::Grid& g, int satir, int sutun, quint32 renk, bool yaziRengi)
{
    if (yaziRengi)
        g.setForeColor(satir, sutun, renk);
    else
        g.setBackColor(satir, sutun, renk);
}

void SpreadOdakAldi(grid::Grid& g, std::optional<quint32> secimRengi)
{
    g.setShadowColor(kOdakBaslikRengi);
    g.setSelBackColor(secimRengi.value_or(kOdakSecimRengi));
    g.setSelForeColor(0);
    g.setBackColor(0, 0, kOdakBaslikRengi);
}

void SpreadOdakKaybetti(grid::Grid& g)
{
    g.setShadowColor(kBaslikRengi);
    g.setSelBackColor(0);
    g.setSelForeColor(0xFFFFFF);
    g.setBackColor(0, 0, kBaslikRengi);
}

void HucreRenklendir(grid::Grid& g, int mod, int satir, int sutun, bool renginiGeriVer)
{
    Oturum& o = oturum();
    g.setCurrent(satir, sutun);
    if (mod == 1) {
        // A repeated mode 1 call must not save again, or the marking colour would replace the
        // cell's real one. There is a single saved slot, so one edit has to end before another
        // cell is marked.
        if (g.backColor(satir, sutun) == kDuzenlenenHucreRengi) return;
        o.HucreEskiRenk = static_cast<int32_t>(g.backColor(satir, sutun));
        o.HucreEskiMetin = g.text(satir, sutun);
        g.setBackColor(satir, sutun, kDuzenlenenHucreRengi);
        return;
    }
    if (g.text(satir, sutun) != o.HucreEskiMetin && !renginiGeriVer)
        g.setBackColor(satir, sutun, kDegisenHucreRengi);
    else
        g.setBackColor(satir, sutun, static_cast<quint32>(o.HucreEskiRenk));
}

bool DevamsizlikTusuKontrol(grid::Grid& g, int& tus, int mod)
{
    // Enter is no roll-call code and would be cancelled below, so it is handled first. It only
    // moves, leaves `tus` at 13 and returns false because nothing was written.
    if (tus == 13) {
        if (mod == 39) SonrakiAcikHucre(g);
        else if (mod == 40) g.postKey(grid::GridKey::Down);
        return false;
    }
    const QChar kod = DevamsizlikKodu(QChar(tus), oturum().TamGun);
    if (kod.isNull()) {
        tus = 0;
        return false;
    }
    const int r = g.activeRow(), c = g.activeCol();
    g.setCurrent(r, c);
    g.setText(r, c, QString(kod));
    // Backspace has just blanked the cell and stays there, so that a new code can be typed; a
    // blank key also clears the cell but moves on.
    if (tus == 8) return true;
    if (mod == 13) g.postKey(grid::GridKey::Enter);
    else if (mod == 39) SonrakiAcikHucre(g);
    else if (mod == 40) g.postKey(grid::GridKey::Down);
    return true;
}

}  // namespace core
