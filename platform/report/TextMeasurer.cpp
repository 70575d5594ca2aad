#include "platform/report/TextMeasurer.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <cmath>

namespace rpt {

QString mapFontFamily(const QString& family)
{
    const QString f = family.trimmed().toLower();
    if (f == u"times new roman" || f.startsWith(u"liberation serif"))
        return QStringLiteral("Liberation Serif");
    if (f == u"courier new" || f == u"courier" || f.startsWith(u"liberation mono"))
        return QStringLiteral("Liberation Mono");
    return QStringLiteral("Liberation Sans");
}

namespace {
int twentiethsOf(double pt) { return std::max(1, int(std::lround(pt * 20.0))); }
}  // namespace

FontKey fontKey(const FontSpec& f)
{
    return {f.family, twentiethsOf(f.pt), (f.bold ? 1 : 0) | (f.italic ? 2 : 0) | (f.underline ? 4 : 0)};
}

size_t qHash(const FontKey& k, size_t seed) { return qHashMulti(seed, k.family, k.twentieths, k.style); }

QFont qfontFor(const FontSpec& f)
{
    QFont q(mapFontFamily(f.family));
    q.setPixelSize(twentiethsOf(f.pt));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setStyleStrategy(QFont::PreferOutline);
    q.setKerning(false);
    return q;
}

QStringList missingReportFonts()
{
    QStringList missing;
    for (const char16_t* family : {u"Liberation Sans", u"Liberation Serif", u"Liberation Mono"}) {
        const QString name = QString::fromUtf16(family);
        QFont probe(name);
        probe.setStyleStrategy(QFont::NoFontMerging);
        if (!QFontDatabase::hasFamily(name) || QFontInfo(probe).family().compare(name, Qt::CaseInsensitive) != 0)
            missing << name;
    }
    return missing;
}

QString reportFontsNotice(const QStringList& missing)
{
    if (missing.isEmpty()) return {};
    return QStringLiteral("Raporların yazı tipi bulunamadı: %1.\r\n"
                          "Raporlar başka bir yazı tipiyle dizilir; satırlar ve sayfalar kayabilir. "
                          "Bu yazı tiplerini (fonts-liberation2 paketi) kurunuz.")
        .arg(missing.join(QStringLiteral(", ")));
}

namespace {

constexpr double kTabStop = 720.0;

// The same font whatever the letter case of its family.
FontKey keyOf(const FontSpec& f)
{
    FontKey k = fontKey(f);
    k.family = k.family.toLower();
    return k;
}

// How far above the baseline the ink of the font's marked capitals
// reaches: the highest of the Turkish capitals that carry a dot, breve,
// diaeresis or circumflex.
double markRise(const QFontMetricsF& fm)
{
    double top = 0;
    for (const QChar c : QStringView(u"\u00C2\u00CE\u00DB\u00D6\u00DC\u0130\u011E"))
        top = std::min(top, fm.boundingRect(c).top());
    return -top;
}

// The line height, ascent and descent are kept beside the metrics: asking
// the metrics looks up the font engine every time. So is the room the
// marks of capitals want above a first line (measured once per font).
struct Measured {
    explicit Measured(const QFont& font)
        : fm(font), height(fm.height()), ascent(fm.ascent()), descent(fm.descent()),
          markDrop(std::max(0.0, TextMeasurer::kMarkRoom - (ascent - markRise(fm))))
    {
    }
    QFontMetricsF fm;
    double height, ascent, descent;
    double markDrop;  // how far the first line would move down in a box with room
};

// Metrics per font; the engine runs in one thread, the lock only guards
// against a stray second user. Fonts are one by their family in any letter
// case; a second table by the family as spelled finds them without building
// a lower-cased name on every look-up (texts, lines and cells measure the
// same few fonts over and over).
QMutex gLock;
QHash<FontKey, Measured*>& metricsCache()
{
    static QHash<FontKey, Measured*> cache;
    return cache;
}

QHash<FontKey, Measured*>& spelledCache()
{
    static QHash<FontKey, Measured*> cache;
    return cache;
}

const Measured& spelledOrNew(const FontSpec& f);

const Measured& measured(const FontSpec& f)
{
    // The font asked for last, most often asked for again (a text's height,
    // its ascent and its lines one after the other).
    static FontSpec lastSpec;
    static const Measured* last = nullptr;
    if (last && f.pt == lastSpec.pt && f.bold == lastSpec.bold && f.italic == lastSpec.italic &&
        f.underline == lastSpec.underline && f.family == lastSpec.family)
        return *last;
    const Measured& m = spelledOrNew(f);
    lastSpec = f;
    last = &m;
    return m;
}

const Measured& spelledOrNew(const FontSpec& f)
{
    const FontKey spelled = fontKey(f);
    auto& aliases = spelledCache();
    if (auto it = aliases.constFind(spelled); it != aliases.constEnd())
        return **it;
    const FontKey k = keyOf(f);
    auto& cache = metricsCache();
    auto it = cache.constFind(k);
    Measured* m = it != cache.constEnd() ? *it : nullptr;
    if (!m) {
        m = new Measured(qfontFor(f));
        cache.insert(k, m);
    }
    aliases.insert(spelled, m);
    return *m;
}

const QFontMetricsF& metrics(const FontSpec& f) { return measured(f).fm; }

double advance(const QFontMetricsF& fm, QStringView s)
{
    if (!s.contains(QLatin1Char('\t')))
        return fm.horizontalAdvance(s.toString());
    double x = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == QLatin1Char('\t')) {
            x += fm.horizontalAdvance(s.mid(start, i - start).toString());
            if (i < s.size())
                x = (std::floor(x / kTabStop) + 1) * kTabStop;
            start = i + 1;
        }
    }
    return x;
}

// Widths of lines by font and text: a line is measured once, whether its
// layout, its fitting, the painter's alignment or the checks ask for it
// (shaping a line costs far more than finding it here).
// The text's own hash is kept in the key and compared before the text: a
// store of many thousand texts (a long list's names and numbers) is looked
// up with no other text's letters read, which lie far apart in memory.
struct WidthKey {
    WidthKey(const QFontMetricsF* f, const QString& s) : font(f), hash(qHash(s)), text(s) {}
    const QFontMetricsF* font;
    size_t hash;
    QString text;
    bool operator==(const WidthKey&) const = default;
};
size_t qHash(const WidthKey& k, size_t seed = 0) { return qHashMulti(seed, quintptr(k.font), k.hash); }

QHash<WidthKey, double>& widthCache()
{
    static QHash<WidthKey, double> cache;
    return cache;
}

double cachedAdvance(const QFontMetricsF& fm, const QString& s)
{
    auto& cache = widthCache();
    WidthKey key(&fm, s);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    const double w = advance(fm, s);
    if (cache.size() > 100000)
        cache.clear();
    cache.insert(std::move(key), w);
    return w;
}

void wrapParagraph(const QFontMetricsF& fm, const QString& para, double width, QStringList& out)
{
    if (para.isEmpty()) {
        out << QString();
        return;
    }
    if (cachedAdvance(fm, para) <= width + 0.01) {
        out << para;
        return;
    }
    QString line;
    qsizetype i = 0;
    const qsizetype n = para.size();
    while (i < n) {
        // next word with its trailing blanks
        qsizetype j = i;
        while (j < n && para[j] != QLatin1Char(' ')) ++j;
        while (j < n && para[j] == QLatin1Char(' ')) ++j;
        const QString word = para.mid(i, j - i);
        const QString trial = line + word;
        QStringView core(trial);
        while (!core.isEmpty() && core.back() == QLatin1Char(' ')) core.chop(1);
        if (advance(fm, core) <= width + 0.01) {
            line = trial;
        } else if (!line.isEmpty()) {
            while (line.endsWith(QLatin1Char(' '))) line.chop(1);
            out << line;
            line.clear();
            continue;  // retry the word on a fresh line
        } else {
            // a word wider than the box: break between characters
            QString piece;
            for (QChar c : word) {
                if (!piece.isEmpty() && advance(fm, piece + c) > width + 0.01 && c != QLatin1Char(' ')) {
                    out << piece;
                    piece.clear();
                }
                piece += c;
            }
            line = piece;
        }
        i = j;
    }
    while (line.endsWith(QLatin1Char(' ')) && line.size() > 0) line.chop(1);
    out << line;
}

// Like WidthKey, with the text's hash compared before the text.
struct LinesKey {
    LinesKey(const QFontMetricsF* f, qint64 w, bool wr, const QString& s)
        : font(f), width(w), wrap(wr), hash(qHash(s)), text(s)
    {
    }
    const QFontMetricsF* font;  // one per font (see metrics())
    qint64 width;
    bool wrap;
    size_t hash;
    QString text;
    bool operator==(const LinesKey&) const = default;
};
size_t qHash(const LinesKey& k, size_t seed = 0)
{
    return qHashMulti(seed, quintptr(k.font), k.width, k.wrap, k.hash);
}

}  // namespace

double TextMeasurer::lineHeight(const FontSpec& f)
{
    QMutexLocker lock(&gLock);
    return measured(f).height;
}

double TextMeasurer::ascent(const FontSpec& f)
{
    QMutexLocker lock(&gLock);
    return measured(f).ascent;
}

int TextMeasurer::linesThatFit(const FontSpec& f, double height)
{
    QMutexLocker lock(&gLock);
    const Measured& m = measured(f);
    return std::max(1, int(std::floor((height - m.ascent) / m.height + 0.01)) + 1);
}

double TextMeasurer::heightNeeded(const FontSpec& f, qsizetype lines, double lineHeight)
{
    QMutexLocker lock(&gLock);
    const Measured& m = measured(f);
    const double lh = lineHeight > 0 ? lineHeight : m.height;
    return double(std::max<qsizetype>(lines, 1) - 1) * lh + m.ascent;
}

double TextMeasurer::firstBaseline(const FontSpec& f, qsizetype lines, double lineHeight, double high)
{
    QMutexLocker lock(&gLock);
    const Measured& m = measured(f);
    if (m.markDrop <= 0) return m.ascent;
    const double lh = lineHeight > 0 ? lineHeight : m.height;
    // The room below the last line's descenders.
    const double spare = high - (double(std::max<qsizetype>(lines, 1) - 1) * lh + m.ascent + m.descent);
    if (spare <= 0) return m.ascent;
    // The descenders keep as much room below as the marks get above, up
    // to the same clear room.
    const double most = spare - std::min(kMarkRoom, spare / 2);
    return m.ascent + std::min(m.markDrop, most);
}

double TextMeasurer::width(const FontSpec& f, const QString& s)
{
    QMutexLocker lock(&gLock);
    return cachedAdvance(metrics(f), s);
}

QStringList TextMeasurer::breakLines(const FontSpec& f, const QString& text, double width, bool wordWrap)
{
    QMutexLocker lock(&gLock);
    static QHash<LinesKey, QStringList> cache;
    const QFontMetricsF& fm = metrics(f);
    LinesKey key(&fm, qint64(std::lround(width * 10)), wordWrap, text);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;

    QStringList out;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        const bool end = i == n;
        if (end || text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) {
            const QString para = text.mid(start, i - start);
            if (wordWrap && width > 0)
                wrapParagraph(fm, para, width, out);
            else
                out << para;
            if (!end && text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (cache.size() > 100000)
        cache.clear();
    cache.insert(key, out);
    return out;
}

}  // namespace rpt
