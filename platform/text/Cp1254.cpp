#include "platform/text/Cp1254.h"

#include <array>

namespace text {

namespace {

// 0x80–0x9F of Windows-1254; the undefined bytes keep their C1 value.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
};

constexpr std::array<char16_t, 256> makeToUnicode()
{
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<char16_t>(i);
    for (int i = 0; i < 32; ++i) t[0x80 + i] = kHigh[i];
    t[0xD0] = 0x011E;  // Ğ
    t[0xDD] = 0x0130;  // İ
    t[0xDE] = 0x015E;  // Ş
    t[0xF0] = 0x011F;  // ğ
    t[0xFD] = 0x0131;  // ı
    t[0xFE] = 0x015F;  // ş
    return t;
}

constexpr std::array<char16_t, 256> kToUnicode = makeToUnicode();

// Returns the byte for c, or -1 when the code page has none.
int byteFor(char16_t c)
{
    if (c < 0x80) return c;
    if (c >= 0xA0 && c <= 0xFF) {
        // Latin-1 positions, except the six replaced by Turkish letters.
        if (c == 0xD0 || c == 0xDD || c == 0xDE || c == 0xF0 || c == 0xFD || c == 0xFE) return -1;
        return c;
    }
    switch (c) {
    case 0x011E: return 0xD0;
    case 0x0130: return 0xDD;
    case 0x015E: return 0xDE;
    case 0x011F: return 0xF0;
    case 0x0131: return 0xFD;
    case 0x015F: return 0xFE;
    default: break;
    }
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == c) return 0x80 + i;
    }
    return -1;
}

}  // namespace

QChar cp1254ToUnicode(unsigned char byte) { return QChar(kToUnicode[byte]); }

QString fromCp1254(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        d[i] = QChar(kToUnicode[static_cast<unsigned char>(bytes[i])]);
    }
    return out;
}

QByteArray toCp1254(QStringView s, int* unmappable)
{
    QByteArray out;
    out.reserve(s.size());
    int bad = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        int b = byteFor(s[i].unicode());
        if (b < 0) {
            ++bad;
            b = '?';
            // A surrogate pair is one character: one '?' for both halves.
            if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
        }
        out.append(static_cast<char>(b));
    }
    if (unmappable) *unmappable = bad;
    return out;
}

bool fitsCp1254(QStringView s)
{
    for (QChar c : s) {
        if (byteFor(c.unicode()) < 0) return false;
    }
    return true;
}

QString decodeTextFile(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    return fromCp1254(bytes);
}

}  // namespace text
