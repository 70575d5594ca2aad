/*
 * Maps letter case by Turkish rules and orders texts by a weight computed for each code point.
 * Both comparisons cut trailing blanks, wrap their input in a UTF-16 or UTF-8 reader and run the
 * same compareWith(), so the two encodings order well-formed text alike. turkishStartsWith() uses
 * the same weights but looks at the primary part alone. turkishToAscii() stands apart and just
 * replaces listed letters.
 */
#include "platform/text/TurkishText.h"

#include <array>

namespace text {

// The dotted and dotless i must be handled before the ASCII branch, which would turn "i" into "I".
// The rest of ASCII is shifted by 32, the distance between the two cases.
QChar turkishUpper(QChar c)
{
    switch (c.unicode()) {
    case u'i': return QChar(u'İ');
    case u'ı': return QChar(u'I');
    default: break;
    }
    if (c.unicode() < 0x80) {
        return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
    }
    return c.toUpper();
}

QChar turkishLower(QChar c)
{
    switch (c.unicode()) {
    case u'I': return QChar(u'ı');
    case u'İ': return QChar(u'i');
    default: break;
    }
    if (c.unicode() < 0x80) {
        return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
    }
    return c.toLower();
}

// Maps unit by unit, so the result is exactly as long as the input and no letter expands into two.
QString turkishUpper(QStringView s)
{
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) out[i] = turkishUpper(s[i]);
    return out;
}

QString turkishLower(QStringView s)
{
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) out[i] = turkishLower(s[i]);
    return out;
}

namespace {

// Primary weight and tie-break of one code point. Letters are ranked in the
// Turkish alphabet; everything before 'A' in ASCII keeps its code (blanks,
// punctuation, digits first), everything else follows the letters.
struct Weight {
    uint32_t primary;
    // 0 for a plain letter, otherwise the code of the accented capital.
    uint32_t secondary;
};

// Lies above each code that keeps its own value (those below 'A', 0x41), so the letters follow
// blanks and digits.
constexpr uint32_t kLetterBase = 0x100;

// Rank of the 32 letters (29 Turkish + q w x) in order, by upper-case form.
constexpr char16_t kAlphabet[] = u"ABCÇDEFGĞHIİJKLMNOÖPQRSŞTUÜVWXYZ";

// The table ends just past Ş (U+015E), the highest letter in the alphabet. An empty slot holds -1,
// which the cast turns into UINT32_MAX, the same answer as for a code beyond the table.
uint32_t letterRank(char16_t up)
{
    static const std::array<int16_t, 0x160> table = [] {
        std::array<int16_t, 0x160> t{};
        t.fill(-1);
        for (int i = 0; kAlphabet[i]; ++i) t[kAlphabet[i]] = static_cast<int16_t>(i);
        return t;
    }();
    return up < table.size() ? static_cast<uint32_t>(table[up]) : UINT32_MAX;
}

// Accented forms that sort with a base letter (tie broken by the accent).
char16_t accentBase(char16_t up, uint32_t& accent)
{
    // Ç, Ğ, Ö, Ş and Ü are missing here because they are letters with a rank of their own.
    switch (up) {
    case u'Â': case u'À': case u'Á': case u'Ä': case u'Ã': case u'Å': accent = up; return u'A';
    case u'Ê': case u'È': case u'É': case u'Ë': accent = up; return u'E';
    case u'Î': case u'Ì': case u'Í': case u'Ï': accent = up; return u'İ';
    case u'Ô': case u'Ò': case u'Ó': case u'Õ': accent = up; return u'O';
    case u'Û': case u'Ù': case u'Ú': accent = up; return u'U';
    default: accent = 0; return up;
    }
}

Weight weightOf(char32_t cp)
{
    if (cp < u'A') return {cp, 0};
    // The extra 0x10000 puts these code points behind the highest weight that the last return can
    // give.
    if (cp > 0xFFFF) return {kLetterBase + 0x10000 + cp, 0};
    // Upper-casing first makes both cases weigh the same. "a" and "A" get 0x100, "â" gets 0x100
    // with accent 0xC2, and "_" gets 0x25F, behind Z at 0x11F.
    char16_t up = turkishUpper(QChar(static_cast<char16_t>(cp))).unicode();
    uint32_t accent = 0;
    up = accentBase(up, accent);
    uint32_t rank = letterRank(up);
    if (rank != UINT32_MAX) return {kLetterBase + rank, accent};
    // Not a letter of the alphabet: after all letters, by upper-case code.
    return {kLetterBase + 0x100 + up, 0};
}

// Code point readers over UTF-16 and UTF-8.
struct Utf16Reader {
    const char16_t* p;
    const char16_t* end;
    bool done() const { return p == end; }
    char32_t next()
    {
        char32_t c = *p++;
        if (c >= 0xD800 && c < 0xDC00 && p != end && *p >= 0xDC00 && *p < 0xE000) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A surrogate without its partner
            // is returned as it stands.
            c = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00);
        }
        return c;
    }
};

struct Utf8Reader {
    const unsigned char* p;
    const unsigned char* end;
    bool done() const { return p == end; }
    char32_t next()
    {
        unsigned char b = *p++;
        if (b < 0x80) return b;
        // The lead byte tells how many bytes follow, and the mask keeps its payload bits: C5 9F
        // gives 5 << 6 | 0x1F = 0x15F, "ş". The loop also stops at the end, so a cut-off sequence
        // is not read past the buffer.
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t c = b & (0x3F >> extra);
        for (int i = 0; i < extra && p != end; ++i) c = (c << 6) | (*p++ & 0x3F);
        return c;
    }
};

// The first primary difference decides at once. The first accent difference is only remembered and
// counts when both texts end together: "kar" comes before "kâr", yet "kâr" comes before "kara"
// because it is the shorter one.
template <typename Reader>
int compareWith(Reader a, Reader b)
{
    int tie = 0;
    for (;;) {
        if (a.done() || b.done()) {
            if (a.done() && b.done()) return tie;
            return a.done() ? -1 : 1;
        }
        const Weight wa = weightOf(a.next());
        const Weight wb = weightOf(b.next());
        if (wa.primary != wb.primary) return wa.primary < wb.primary ? -1 : 1;
        if (tie == 0 && wa.secondary != wb.secondary) tie = wa.secondary < wb.secondary ? -1 : 1;
    }
}

QStringView trimRightBlanks(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.first(n);
}

}  // namespace

int turkishCompare(QStringView a, QStringView b)
{
    a = trimRightBlanks(a);
    b = trimRightBlanks(b);
    const auto* pa = reinterpret_cast<const char16_t*>(a.data());
    const auto* pb = reinterpret_cast<const char16_t*>(b.data());
    return compareWith(Utf16Reader{pa, pa + a.size()}, Utf16Reader{pb, pb + b.size()});
}

int turkishCompareUtf8(const char* a, int aLen, const char* b, int bLen)
{
    while (aLen > 0 && a[aLen - 1] == ' ') --aLen;
    while (bLen > 0 && b[bLen - 1] == ' ') --bLen;
    const auto* pa = reinterpret_cast<const unsigned char*>(a);
    const auto* pb = reinterpret_cast<const unsigned char*>(b);
    return compareWith(Utf8Reader{pa, pa + aLen}, Utf8Reader{pb, pb + bLen});
}

bool turkishStartsWith(QStringView a, QStringView prefix)
{
    if (prefix.size() > a.size()) return false;
    const auto* pa = reinterpret_cast<const char16_t*>(a.data());
    const auto* pp = reinterpret_cast<const char16_t*>(prefix.data());
    Utf16Reader ra{pa, pa + a.size()};
    Utf16Reader rp{pp, pp + prefix.size()};
    while (!rp.done()) {
        if (ra.done()) return false;
        // Case and accents are ignored, so "kâr" starts with "kar". Blanks at the end of the
        // prefix do count here, unlike in the comparison.
        if (weightOf(ra.next()).primary != weightOf(rp.next()).primary) return false;
    }
    return true;
}

QString turkishToAscii(QStringView s)
{
    QString out;
    out.reserve(s.size());
    // Letters not listed, such as "é", pass through unchanged.
    for (QChar c : s) {
        switch (c.unicode()) {
        case u'ç': out += u'c'; break;
        case u'Ç': out += u'C'; break;
        case u'ğ': out += u'g'; break;
        case u'Ğ': out += u'G'; break;
        case u'ı': out += u'i'; break;
        case u'İ': out += u'I'; break;
        case u'ö': out += u'o'; break;
        case u'Ö': out += u'O'; break;
        case u'ş': out += u's'; break;
        case u'Ş': out += u'S'; break;
        case u'ü': out += u'u'; break;
        case u'Ü': out += u'U'; break;
        case u'â': out += u'a'; break;
        case u'Â': out += u'A'; break;
        case u'î': out += u'i'; break;
        case u'Î': out += u'I'; break;
        case u'û': out += u'u'; break;
        case u'Û': out += u'U'; break;
        default: out += c; break;
        }
    }
    return out;
}

}  // namespace text
