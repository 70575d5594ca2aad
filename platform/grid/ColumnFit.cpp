#include "platform/grid/ColumnFit.h"

#include "platform/grid/GridData.h"
#include "platform/grid/GridPainter.h"
#include "platform/grid/GridView.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyle>

#include <QFontMetricsF>
#include <QHash>

#include <array>
#include <cmath>
#include <memory>

#include <algorithm>
#include <vector>

namespace grid {

namespace {

// What a header cell gives its text: the cell less its border and a little air.
constexpr int kHucreBoslugu = 6;

int enUzunKelime(const QFontMetrics& fm, const QString& metin)
{
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    int en = 0;
    for (const QString& k : GridPainter::displayLines(metin).split(bosluk, Qt::SkipEmptyParts))
        en = std::max(en, fm.horizontalAdvance(k));
    return en;
}

// The room a cell's text has: the cell less its air (and, in a pick list's
// cell, less its arrow), as the painter draws it.
constexpr int kHucreHavasi = 4;

// What the letters of one font take, kept for the run: each letter's own
// advance and what each pair of neighbours adds to it when the text is
// shaped (kerning), measured the first time a text holds the pair. Together
// they bound a text's width from above without shaping it: shaping changes
// a letter's advance only by its right neighbour, so the sum of the advances
// and of each pair's widening (never its narrowing) is never below what the
// painter draws.
class HarfOlcusu {
public:
    static HarfOlcusu& of(const QFont& f)
    {
        static QHash<QString, std::shared_ptr<HarfOlcusu>> hepsi;
        std::shared_ptr<HarfOlcusu>& h = hepsi[f.key()];
        if (!h)
            h = std::make_shared<HarfOlcusu>(f);
        return *h;
    }

    explicit HarfOlcusu(const QFont& f) : fm_(f)
    {
        sira_.fill(-1);
        const auto ekle = [this](char16_t h) {
            sira_[h] = qint16(harf_.size());
            harf_.push_back(h);
            avans_[h] = birim(fm_.horizontalAdvance(QChar(h)));
        };
        for (char16_t h = 0x20; h < 0x7F; ++h)
            ekle(h);
        for (char16_t h = 0xA0; h <= 0xFF; ++h)
            ekle(h);
        for (const char16_t h : {u'Ğ', u'ğ', u'İ', u'ı', u'Ş', u'ş'})
            ekle(h);
        cift_.assign(harf_.size() * harf_.size(), kOlculmedi);
        rakamlarBir_ = true;
        for (char16_t h = u'1'; h <= u'9'; ++h)
            rakamlarBir_ = rakamlarBir_ && avans_[h] == avans_[u'0'];
        // The widest glyph of the font bounds every letter of it.
        enGenis_ = fm_.maxWidth();
        for (const char16_t h : harf_)
            enGenis_ = std::max(enGenis_, avans_[h] / qreal(kBirim));
    }

    // The widest letter's advance: a text of n letters is never wider than n
    // of them.
    qreal enGenisHarf() const { return enGenis_; }

    // The same for a number's text: its digits, the sign and the two marks,
    // each with the most a neighbour among them widens it.
    qreal enGenisRakam(QChar nokta, QChar ayrac)
    {
        const QString harfler = QStringLiteral("0123456789-") + nokta + ayrac;
        int en = 0;
        for (const QChar a : harfler) {
            int genisleyen = 0;
            for (const QChar b : harfler) {
                const int w = genisleme(a.unicode(), b.unicode());
                if (w < 0)
                    return enGenis_;
                genisleyen = std::max(genisleyen, w);
            }
            en = std::max(en, avans_[a.unicode()] + genisleyen);
        }
        return en / qreal(kBirim);
    }

    // A bound never below the text's shaped width, in pixels rounded as
    // QFontMetrics rounds a width; -1 when it holds a letter the table does
    // not keep (the text is then measured).
    int ustSinir(QStringView t)
    {
        int w = 0;
        char16_t once = 0;
        for (const QChar h : t) {
            const char16_t u = h.unicode();
            if (u >= sira_.size() || sira_[u] < 0)
                return -1;
            w += avans_[u];
            if (once) {
                const int g = genisleme(once, u);
                if (g < 0)
                    return -1;
                w += g;
            }
            once = u;
        }
        return (w + kBirim / 2) / kBirim;
    }

    // The shaped width of a text, as the painter lays it out, in 64ths.
    int genislik64(const QString& t) const { return birim(fm_.horizontalAdvance(t)); }

    // Texts that differ only in their digits (numbers, dates, telephone and
    // identity numbers) are one shape in a font whose digits share one
    // advance: such a text is laid out as its pattern, each digit written
    // as 0, except where a digit's pair with a neighbour is shaped
    // differently from the pattern's pair (as "11" is kerned closer in
    // some fonts). Returns false when the text holds no digit, the font's
    // digits differ in advance or a letter is not in the table; else the
    // pattern, in `fazla` what the text's digit pairs add beyond the
    // pattern's (what they take off not counted, so the pattern's width
    // with `fazla` is never below the text's), and in `ayni` whether every
    // digit pair is shaped as the pattern's (the widths are then equal).
    bool kalip(QStringView t, QString& kalip, int& fazla, bool& ayni)
    {
        if (!rakamlarBir_)
            return false;
        bool var = false;
        for (const QChar h : t) {
            const char16_t u = h.unicode();
            if (u >= sira_.size() || sira_[u] < 0)
                return false;
            var = var || rakam(u);
        }
        if (!var)
            return false;
        kalip.resize(t.size());
        QChar* k = kalip.data();
        for (qsizetype i = 0; i < t.size(); ++i)
            k[i] = rakam(t[i].unicode()) ? QLatin1Char('0') : t[i];
        return rakamFarki(t, kalip, fazla, ayni);
    }

    // For a text and its pattern (see kalip): what the text's digit pairs
    // add beyond the pattern's, and whether they are all shaped alike.
    // False when a pair adds more than the table keeps.
    bool rakamFarki(QStringView t, QStringView kalip, int& fazla, bool& ayni)
    {
        fazla = 0;
        ayni = true;
        for (qsizetype i = 1; i < t.size(); ++i) {
            const char16_t a = t[i - 1].unicode(), b = t[i].unicode();
            if (!rakam(a) && !rakam(b))
                continue;
            const int k = kayma(a, b), kk = kayma(kalip[i - 1].unicode(), kalip[i].unicode());
            if (k == kKaymaCok || kk == kKaymaCok)
                return false;
            fazla += std::max(0, k - kk);
            ayni = ayni && k == kk;
        }
        return true;
    }

    static bool rakam(char16_t h) { return h >= u'0' && h <= u'9'; }

    static int piksel(int w64) { return (w64 + kBirim / 2) / kBirim; }

private:
    // Widths are kept in 64ths of a pixel, the unit the text engine lays
    // out in, rounded up.
    static constexpr int kBirim = 64;
    static int birim(qreal px) { return int(std::ceil(px * kBirim - 1e-6)); }
    static constexpr quint8 kOlculmedi = 0xFF, kCokGenis = 0xFE;

    // What a pair's shaping adds to its letters' advances, in 64ths (never
    // less than 0); -1 when it adds too much to keep (the text is measured).
    int genisleme(char16_t a, char16_t b)
    {
        const size_t i = size_t(sira_[a]) * harf_.size() + size_t(sira_[b]);
        if (cift_[i] == kOlculmedi)
            olc(i, a, b);
        const quint8 c = cift_[i];
        return c == kCokGenis ? -1 : c;
    }

    // The same with its sign (kerning that narrows the pair below 0);
    // kKaymaCok when the pair adds more than the table keeps.
    static constexpr int kKaymaCok = 0x7FFF;
    int kayma(char16_t a, char16_t b)
    {
        // Kept from the first text with digits on: most columns never ask.
        if (kayma_.empty())
            kayma_.assign(cift_.size(), kKaymaOlculmedi);
        const size_t i = size_t(sira_[a]) * harf_.size() + size_t(sira_[b]);
        if (kayma_[i] == kKaymaOlculmedi)
            olc(i, a, b);
        return cift_[i] == kCokGenis ? kKaymaCok : kayma_[i];
    }
    static constexpr qint16 kKaymaOlculmedi = -0x8000;

    Q_NEVER_INLINE void olc(size_t i, char16_t a, char16_t b)
    {
        const QChar iki[2] = {QChar(a), QChar(b)};
        const int w = birim(fm_.horizontalAdvance(QString(iki, 2))) - avans_[a] - avans_[b];
        cift_[i] = quint8(std::clamp(w, 0, int(kCokGenis)));
        if (!kayma_.empty())
            kayma_[i] = qint16(std::max(w, -0x7FFF));
    }

    QFontMetricsF fm_;
    std::array<qint16, 0x180> sira_{};
    std::array<int, 0x180> avans_{};
    std::vector<char16_t> harf_;
    std::vector<quint8> cift_;
    std::vector<qint16> kayma_;
    qreal enGenis_ = 0;
    bool rakamlarBir_ = false;  // the digits share one advance
};

// Widths of texts in one font in whole pixels (as QFontMetrics gives them),
// each distinct text shaped once.
class Olcu {
public:
    explicit Olcu(const QFont& f) : harf_(HarfOlcusu::of(f)) {}
    qreal enGenisHarf() const { return harf_.enGenisHarf(); }
    qreal enGenisRakam(QChar nokta, QChar ayrac) { return harf_.enGenisRakam(nokta, ayrac); }
    // Never below genislik(t); -1 when the text holds a letter the font's
    // table does not keep.
    int ustSinir(QStringView t) { return harf_.ustSinir(t); }
    int genislik(const QString& t) { return HarfOlcusu::piksel(genislik64(t)); }

    // What a text (without blanks at its ends) needs, or -1 when it is
    // surely within `esik` pixels: a text differing from one already
    // shaped only in its digits is not shaped again (see kalip).
    Q_NEVER_INLINE int ihtiyac(const QString& t, int esik)
    {
        int fazla = 0;
        bool ayni = false;
        if (!harf_.kalip(t, kalip_, fazla, ayni)) {
            kalip_.clear();
            return genislik(t);
        }
        kalipGenisligi_ = genislik64(kalip_);
        return kaliptan(t, esik, fazla, ayni);
    }

    // The same for a text of the last pattern met, without copying or
    // shaping it; false when it is of another pattern.
    Q_NEVER_INLINE bool bilinenKalip(QStringView t, int esik, int& ihtiyac)
    {
        if (kalip_.isEmpty() || t.size() != kalip_.size())
            return false;
        const QChar* k = kalip_.constData();
        for (qsizetype i = 0; i < t.size(); ++i)
            if (t[i] != k[i] && !(k[i] == QLatin1Char('0') && HarfOlcusu::rakam(t[i].unicode())))
                return false;
        int fazla = 0;
        bool ayni = false;
        if (!harf_.rakamFarki(t, kalip_, fazla, ayni))
            return false;
        ihtiyac = kaliptan(t, esik, fazla, ayni);
        return true;
    }

private:
    int kaliptan(QStringView t, int esik, int fazla, bool ayni)
    {
        if (ayni)
            return HarfOlcusu::piksel(kalipGenisligi_);
        if (HarfOlcusu::piksel(kalipGenisligi_ + fazla) <= esik)
            return -1;
        return genislik(t.toString());
    }

    int genislik64(const QString& t)
    {
        const auto it = olculen_.constFind(t);
        if (it != olculen_.constEnd())
            return *it;
        const int w = harf_.genislik64(t);
        olculen_.insert(t, w);
        return w;
    }

    HarfOlcusu& harf_;
    QHash<QString, int> olculen_;  // in 64ths
    QString kalip_;  // the last pattern met, and its shaped width in 64ths
    int kalipGenisligi_ = 0;
};

// How many letters a float cell shows at most, from its stored text alone:
// a sign, the whole digits (one more where rounding carries), their group
// marks, the decimal mark and the decimals. -1 when the stored text is not
// a plain decimal number (its shown text is then read).
int ondalikUzunlugu(const QString& t, int ondalik, bool binlik)
{
    int tam = 0;
    bool nokta = false;
    for (const QChar h : t) {
        if (h == QLatin1Char('.') && !nokta)
            nokta = true;
        else if (h.unicode() >= '0' && h.unicode() <= '9')
            tam += nokta ? 0 : 1;
        else if (h != QLatin1Char('-') || tam > 0 || nokta)
            return -1;
    }
    ++tam;
    return 1 + tam + (binlik ? tam / 3 : 0) + (ondalik > 0 ? 1 + ondalik : 0);
}

// What the columns of a grid need, in each column's font (a cell's own font
// is not looked up: the work stays a few steps a cell). A column with a
// `taban` below 0 is not counted; a need at or under its `taban` is not
// counted exactly (the result is then at most `taban`).
//
// Each column's longest texts by letter count are measured first, so that
// its need is near its end from the start. Then every cell is looked at
// row by row, in the order the texts lie in memory: a text of n letters is
// never wider than n of the font's widest letter, so most cells are passed
// on their letter count alone; of the rest, a text within the need by its
// letters' advances is not shaped, and each distinct text is shaped once.
std::vector<int> sutunIhtiyaclari(const GridView& v, const std::vector<int>& taban)
{
    const Grid& g = *v.grid();
    const GridPainter boya(g);
    const GridData& d = g.data();
    const int nc = g.maxCols(), n = g.maxRows();
    const int ok = std::min(v.rowHeightPx(-1) - 2, 14) + 2;
    const CellStyle hepsi = g.style(Scope::all());

    struct Sutun {
        int gerek = 0, taban = 0;
        bool sayilir = false;  // its cells are looked at
        CellKind tur = CellKind::Text;
        bool oldugu = true;    // a stored text shows as it stands
        int ondalik = 2;
        bool binlik = false;
        QStringList secenekler;
        std::unique_ptr<Olcu> olcu;
        qreal harf = 0, rakam = 0;
        int enUzun = 0;
        std::vector<int> enUzunlar;  // rows of the longest texts
        QStringView onceki;          // the last stored text looked at, within the need
    };
    std::vector<Sutun> sutunlar(size_t(nc) + 1);
    std::vector<int> sayilanlar;
    for (int c = 1; c <= nc; ++c) {
        if (size_t(c) >= taban.size() || taban[size_t(c)] < 0)
            continue;
        Sutun& s = sutunlar[size_t(c)];
        s.taban = taban[size_t(c)];
        s.gerek = enUzunKelime(QFontMetrics(boya.cellFont(0, c)), g.headerText(c)) + kHucreBoslugu;
        CellStyle st = hepsi;
        st.mergeFrom(g.style(Scope::column(c)));
        s.tur = st.kind.value_or(CellKind::Text);
        if (s.tur == CellKind::Check || s.tur == CellKind::Button || st.password.value_or(false))
            continue;
        s.sayilir = true;
        sayilanlar.push_back(c);
        s.olcu = std::make_unique<Olcu>(boya.cellFont(1, c));
        // The column's own pick list, also while it has no rows.
        s.secenekler = st.items.value_or(QStringList());
        if (s.tur == CellKind::Combo)
            for (const QString& t : s.secenekler)
                s.gerek = std::max(s.gerek, s.olcu->genislik(t.trimmed()) + kHucreHavasi + ok);
        s.ondalik = st.decimals.value_or(2);
        s.binlik = st.thousands.value_or(false);
        s.oldugu = s.tur != CellKind::Float && s.tur != CellKind::Combo;
        s.harf = s.olcu->enGenisHarf();
        // A float cell shows digits and marks only.
        s.rakam = s.tur == CellKind::Float ? s.olcu->enGenisRakam(g.decimalPoint(), g.groupSeparator()) : s.harf;
    }

    // How many letters a cell shows (at most), read from the stored cell
    // where the column's style alone decides what it shows.
    const auto uzunluk = [&](const Sutun& s, const RowData& satir, const CellData& h, int r, int c) {
        int u = -1;
        if (!satir.style && !h.style) {
            if (s.oldugu || h.text.isEmpty())
                u = int(h.text.size());
            else if (s.tur == CellKind::Float)
                u = ondalikUzunlugu(h.text, s.ondalik, s.binlik);
            else if (h.comboIndex >= 0 && h.comboIndex < s.secenekler.size())
                u = int(s.secenekler.at(h.comboIndex).size());
            else
                u = int(h.text.size());
        }
        return u >= 0 ? u : int(g.text(r, c).size());
    };
    // One cell: measured only when it may need more than the column so far.
    const auto bak = [&](Sutun& s, int r, int c, int u) {
        const int esik = std::max(s.gerek, s.taban) - kHucreHavasi;
        if (u * s.harf <= esik - ok)
            return;
        const RowData& satir = d.rows[size_t(r) - 1];
        const CellData& h = satir.cells[size_t(c) - 1];
        const bool kendi = satir.style || h.style;
        const CellKind tk = kendi ? g.kind(r, c) : s.tur;
        if (tk == CellKind::Check || tk == CellKind::Button)
            return;
        const int hava = tk == CellKind::Combo ? ok : 0;
        if (u * (kendi ? s.harf : s.rakam) <= esik - hava)
            return;
        // The stored text where it is what the cell shows: no copy made.
        QString gosterilen;
        QStringView t = h.text;
        if (kendi || !s.oldugu) {
            gosterilen = g.text(r, c);
            t = gosterilen;
        }
        // Rows often repeat the row above.
        const bool saklanan = gosterilen.isNull() && hava == 0;
        if (saklanan && t.size() == s.onceki.size() && t == s.onceki)
            return;
        // Its letters' advances bound it; blanks at its ends only add to that.
        const int sinir = s.olcu->ustSinir(t);
        if (sinir >= 0 && sinir <= esik - hava) {
            if (saklanan)
                s.onceki = t;
            return;
        }
        // A text of the last digit pattern shaped.
        if (int w = -1; sinir >= 0 && s.olcu->bilinenKalip(t.trimmed(), esik - hava, w)) {
            if (w >= 0)
                s.gerek = std::max(s.gerek, w + kHucreHavasi + hava);
            if (saklanan)
                s.onceki = t;
            return;
        }
        const QString k = t.trimmed().toString();
        if (k.isEmpty() || k.contains(QLatin1Char('\n')) || k.contains(QLatin1Char('\r')))
            return;
        if (const int w = s.olcu->ihtiyac(k, esik - hava); w >= 0)
            s.gerek = std::max(s.gerek, w + kHucreHavasi + hava);
        if (saklanan)
            s.onceki = t;
    };

    if (!sayilanlar.empty() && n > 0) {
        // The letter counts, and the rows of each column's longest texts.
        constexpr size_t kEnUzunSayisi = 4;
        for (int r = 1; r <= n; ++r) {
            const RowData& satir = d.rows[size_t(r) - 1];
            for (const int c : sayilanlar) {
                Sutun& s = sutunlar[size_t(c)];
                const int u = uzunluk(s, satir, satir.cells[size_t(c) - 1], r, c);
                if (u > s.enUzun) {
                    s.enUzun = u;
                    s.enUzunlar.assign(1, r);
                } else if (u == s.enUzun && u > 0 && s.enUzunlar.size() < kEnUzunSayisi) {
                    s.enUzunlar.push_back(r);
                }
            }
        }
        for (const int c : sayilanlar) {
            Sutun& s = sutunlar[size_t(c)];
            for (const int r : s.enUzunlar)
                bak(s, r, c, s.enUzun);
        }
        // Every cell, unless even the longest text of its column is within
        // the column's need by its letter count.
        std::vector<int> kalan;
        for (const int c : sayilanlar) {
            const Sutun& s = sutunlar[size_t(c)];
            if (s.enUzun * s.harf > std::max(s.gerek, s.taban) - kHucreHavasi - ok)
                kalan.push_back(c);
        }
        if (!kalan.empty())
            for (int r = 1; r <= n; ++r) {
                const RowData& satir = d.rows[size_t(r) - 1];
                for (const int c : kalan) {
                    Sutun& s = sutunlar[size_t(c)];
                    bak(s, r, c, uzunluk(s, satir, satir.cells[size_t(c) - 1], r, c));
                }
            }
    }
    std::vector<int> sonuc(size_t(nc) + 1, 0);
    for (int c = 1; c <= nc; ++c)
        sonuc[size_t(c)] = sutunlar[size_t(c)].gerek;
    return sonuc;
}

// What column `c` needs (see sutunIhtiyaclari).
int sutunIhtiyaci(const GridView& v, int c, int taban = 0)
{
    std::vector<int> t(size_t(std::max(0, c)) + 1, -1);
    if (c >= 1)
        t[size_t(c)] = taban;
    const std::vector<int> s = sutunIhtiyaclari(v, t);
    return c >= 1 && size_t(c) < s.size() ? s[size_t(c)] : 0;
}

}  // namespace

int columnNeedPx(const GridView& v, int c)
{
    return sutunIhtiyaci(v, c);
}

int growColumnsToContents(GridView& v)
{
    Grid& g = *v.grid();
    const int n = g.maxCols();
    int toplam = v.rowHeaderWidthPx();
    for (int c = 1; c <= n; ++c)
        toplam += v.colWidthPx(c);
    const int genislik = v.width() - 2 * v.frameWidth()
                         - v.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &v);
    int bos = genislik - toplam;
    // What each cut column needs (a need within a column's width is not
    // counted exactly: it does not matter here).
    std::vector<int> taban(size_t(n) + 1, -1), artan(size_t(n) + 1, 0);
    for (int c = 1; c <= n; ++c)
        if (const int w = v.colWidthPx(c); w > 0)
            taban[size_t(c)] = w;
    const std::vector<int> gerek = sutunIhtiyaclari(v, taban);
    std::vector<bool> kesik(size_t(n) + 1, false);
    int eksikToplam = 0;
    for (int c = 1; c <= n; ++c)
        if (taban[size_t(c)] > 0 && gerek[size_t(c)] > taban[size_t(c)]) {
            kesik[size_t(c)] = true;
            eksikToplam += gerek[size_t(c)] - taban[size_t(c)];
        }
    if (eksikToplam == 0)
        return 0;
    // When the free room does not cover them, what a column only shown,
    // never typed into, can spare: its width beyond its contents and its
    // whole header on one line (its header wraps no further).
    if (eksikToplam > bos) {
        const CellStyle hepsi = g.style(Scope::all());
        std::vector<int> veren(size_t(n) + 1, -1);
        bool var = false;
        for (int c = 1; c <= n; ++c) {
            CellStyle sutun = hepsi;
            sutun.mergeFrom(g.style(Scope::column(c)));
            if (taban[size_t(c)] > 0 && !kesik[size_t(c)] && sutun.locked.value_or(false)) {
                veren[size_t(c)] = 0;
                var = true;
            }
        }
        const std::vector<int> icerik = var ? sutunIhtiyaclari(v, veren) : std::vector<int>();
        for (int c = 1; c <= n && var; ++c) {
            if (veren[size_t(c)] < 0)
                continue;
            const QFontMetrics fm(GridPainter(g).cellFont(0, c));
            int baslik = 0;
            for (const QString& satir : GridPainter::displayLines(g.headerText(c)).split(QLatin1Char('\n')))
                baslik = std::max(baslik, fm.horizontalAdvance(satir.trimmed()) + kHucreBoslugu);
            artan[size_t(c)] = std::max(0, v.colWidthPx(c) - std::max(icerik[size_t(c)], baslik));
        }
    }
    const auto genislet = [&](int c, int px) {
        const int once = v.colWidthPx(c);
        g.setColWidth(c, (once + px + (px >= 0 ? 0.4 : -0.4)) / v.charWidthPx());
        return v.colWidthPx(c) - once;
    };
    // The view lays itself out once, when the widths are all set.
    g.beginUpdate();
    int buyume = 0;
    for (int c = 1; c <= n; ++c) {
        const int w = v.colWidthPx(c);
        int eksik = w > 0 && kesik[c] ? gerek[c] - w : 0;
        if (eksik <= 0)
            continue;
        // The free room first, then what the shown-only columns spare.
        if (bos > 0) {
            const int al = std::min(eksik, bos);
            const int alinan = genislet(c, al);
            bos -= alinan;
            eksik -= alinan;
            buyume += alinan;
        }
        for (int d = 1; d <= n && eksik > 0; ++d) {
            if (d == c || artan[d] <= 0)
                continue;
            const int al = std::min(eksik, artan[d]);
            const int verilen = -genislet(d, -al);
            artan[d] -= verilen;
            const int alinan = genislet(c, std::min(verilen, eksik));
            bos += verilen - alinan;
            eksik -= alinan;
            buyume += alinan;
        }
    }
    g.endUpdate();
    return buyume;
}

int fitColumnsToView(GridView& v, int giver)
{
    Grid& g = *v.grid();
    if (giver < 1 || giver > g.maxCols() || v.colWidthPx(giver) <= 0)
        return 0;
    int toplam = v.rowHeaderWidthPx();
    for (int c = 1; c <= g.maxCols(); ++c)
        toplam += v.colWidthPx(c);
    const int genislik = v.width() - 2 * v.frameWidth()
                         - v.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &v);
    const int fazla = toplam - genislik;
    if (fazla <= 0)
        return 0;
    const QFontMetrics fm(GridPainter(g).cellFont(0, giver));
    const int enAz = enUzunKelime(fm, g.headerText(giver)) + kHucreBoslugu;
    const int once = v.colWidthPx(giver);
    const int sonra = std::max(enAz, once - fazla);
    if (sonra >= once)
        return 0;
    g.setColWidth(giver, (sonra - 0.4) / v.charWidthPx());
    return once - v.colWidthPx(giver);
}

}  // namespace grid
