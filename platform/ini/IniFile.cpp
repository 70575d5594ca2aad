/*
 * Keeps an INI text as a list of lines in their original spelling, answers look-ups through a hash
 * index over that list, and writes the list back whole. A look-up folds the asked name, finds the
 * header line, then the key line under it. Edits touch the list alone; a save carries them to
 * disk. The index holds line positions, so code that moves lines must extend it correctly or clear
 * indexed_.
 */
#include "platform/ini/IniFile.h"

#include "platform/ini/LineFile.h"
#include "platform/ini/PathResolver.h"
#include "platform/text/Cp1254.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ini {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimmed(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.mid(b, e - b);
}

// Value of a key line: the text after the first '=', trimmed, with one pair
// of matching surrounding quotes dropped.
QString valueOf(const QString& raw)
{
    // The split is at the first '=', so "a=b=c" gives "b=c". A line without one gives an empty
    // text, yet look-ups still count its key as present.
    const qsizetype eq = raw.indexOf(u'=');
    if (eq < 0) return {};
    QStringView v = trimmed(QStringView(raw).mid(eq + 1));
    // The size test keeps a lone quote from matching itself as both ends. Blanks inside the quotes
    // survive, because trimming came first.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) {
        v = v.mid(1, v.size() - 2);
    }
    return v.toString();
}

QString indexKey(qsizetype header, const QString& fold)
{
    // Digits hold no line break, so the number's end is unambiguous: header 12 with key "ad" gives
    // "12\nad".
    return QString::number(header) + u'\n' + fold;
}

QString cutAtLineBreak(QStringView v)
{
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == u'\r' || v[i] == u'\n') return v.left(i).toString();
    }
    return v.toString();
}

}  // namespace

// "ADI", "Adı" and "adi" all fold to "adi". Stored names and asked names must both pass through
// here, or they would not meet in the index.
QString foldName(QStringView name)
{
    const QStringView t = trimmed(name);
    QString out;
    out.reserve(t.size());
    for (QChar c : t) {
        switch (c.unicode()) {
        case 0x0130:  // İ
        case 0x0131:  // ı
        case u'I':
            out += u'i';
            break;
        default:
            out += c.toCaseFolded();
            break;
        }
    }
    return out;
}

IniFile::IniFile(const QString& path)
{
    load(path);
}

bool IniFile::load(const QString& path)
{
    // State is reset before anything can fail, so a failed load leaves an empty object that still
    // knows its path.
    path_ = path;
    existed_ = false;
    utf8_ = false;
    lines_.clear();
    indexed_ = false;
    // Only a plain file is read: a FIFO or a device under the name would
    // hold the program (or never end), and a link is no file of ours (the
    // writer refuses one too). The check is made on the descriptor read.
    const QString real = resolvePath(path);
    // O_NONBLOCK lets the open of a FIFO with no writer return at once, so the type check gets its
    // turn. O_NOFOLLOW gives ELOOP when the last path component is a link.
    const int fd = ::open(QFile::encodeName(real).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) qWarning("'%s' bir bağlantı; ayar dosyası olarak okunmadı.", qUtf8Printable(real));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        qWarning("'%s' düz bir dosya değil; ayar dosyası olarak okunmadı.", qUtf8Printable(real));
        return false;
    }
    QFile f;
    // With AutoCloseHandle the QFile closes the descriptor once this open succeeds; until then
    // each failing path closes it by hand.
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    const QByteArray bytes = f.readAll();
    existed_ = true;
    utf8_ = bytes.startsWith("\xEF\xBB\xBF");
    parse(text::decodeTextFile(bytes));
    return true;
}

void IniFile::parse(const QString& text)
{
    const QStringList raw = splitLines(text);
    lines_.reserve(raw.size());
    for (const QString& r : raw) lines_.append(parseLine(r));
}

// The first non-blank character decides the kind. "[ Genel ] x" names the section "Genel"; without
// a closing bracket the rest of the line is the name. A line with no '=' is a key named by its
// whole text.
IniFile::Line IniFile::parseLine(const QString& raw)
{
    Line l;
    l.raw = raw;
    const QStringView t = trimmed(raw);
    if (t.isEmpty() || t.front() == u';') return l;
    if (t.front() == u'[') {
        const qsizetype close = t.indexOf(u']');
        l.kind = Kind::Section;
        l.name = trimmed(close < 0 ? t.mid(1) : t.mid(1, close - 1)).toString();
    } else {
        const qsizetype eq = t.indexOf(u'=');
        l.kind = Kind::Key;
        l.name = trimmed(eq < 0 ? t : t.left(eq)).toString();
    }
    l.fold = foldName(l.name);
    return l;
}

// Const look-ups come here and write mutable members, so threads sharing one object need a lock
// even for reading.
void IniFile::buildIndex() const
{
    sectionIndex_.clear();
    keyIndex_.clear();
    lastHeader_ = -1;
    lastFirstOfName_ = false;
    for (qsizetype i = 0; i < lines_.size(); ++i) indexLine(i);
    indexed_ = true;
}

// Lines must come in file order, since a key is filed under the last header seen. Keys ahead of
// the first header, keys below a repeated section name and repeated keys are left out, which is
// how the first match wins.
void IniFile::indexLine(qsizetype i) const
{
    const Line& l = lines_[i];
    if (l.kind == Kind::Section) {
        lastHeader_ = i;
        lastFirstOfName_ = !sectionIndex_.contains(l.fold);
        if (lastFirstOfName_) sectionIndex_.insert(l.fold, i);
    } else if (l.kind == Kind::Key && lastHeader_ >= 0 && lastFirstOfName_) {
        const QString k = indexKey(lastHeader_, l.fold);
        if (!keyIndex_.contains(k)) keyIndex_.insert(k, i);
    }
}

qsizetype IniFile::findSection(const QString& fold) const
{
    if (!indexed_) buildIndex();
    return sectionIndex_.value(fold, -1);
}

qsizetype IniFile::sectionEnd(qsizetype header) const
{
    // The last section ends with the list, so no walk is needed; lastHeader_ can be relied on only
    // while indexed_ is true.
    if (indexed_ && header == lastHeader_) return lines_.size();
    qsizetype i = header + 1;
    while (i < lines_.size() && lines_[i].kind != Kind::Section) ++i;
    return i;
}

qsizetype IniFile::findKey(qsizetype header, const QString& fold) const
{
    if (!indexed_) buildIndex();
    return keyIndex_.value(indexKey(header, fold), -1);
}

std::optional<QString> IniFile::find(QStringView section, QStringView key) const
{
    const qsizetype header = findSection(foldName(section));
    if (header < 0) return std::nullopt;
    const qsizetype line = findKey(header, foldName(key));
    if (line < 0) return std::nullopt;
    return valueOf(lines_[line].raw);
}

QString IniFile::value(QStringView section, QStringView key, const QString& def) const
{
    const auto v = find(section, key);
    if (!v) return def;
    return v->left(kReadLimit);
}

bool IniFile::contains(QStringView section, QStringView key) const
{
    return find(section, key).has_value();
}

bool IniFile::hasSection(QStringView section) const
{
    return findSection(foldName(section)) >= 0;
}

QStringList IniFile::sections() const
{
    // The lines are walked because a hash keeps no file order.
    QStringList out;
    QSet<QString> seen;
    for (const Line& l : lines_) {
        if (l.kind == Kind::Section && !seen.contains(l.fold)) {
            seen.insert(l.fold);
            out.append(l.name);
        }
    }
    return out;
}

QStringList IniFile::keys(QStringView section) const
{
    QStringList out;
    const qsizetype header = findSection(foldName(section));
    if (header < 0) return out;
    QSet<QString> seen;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line& l = lines_[i];
        if (l.kind == Kind::Key && !seen.contains(l.fold)) {
            seen.insert(l.fold);
            out.append(l.name);
        }
    }
    return out;
}

void IniFile::setValue(QStringView section, QStringView key, QStringView value)
{
    const QString v = cutAtLineBreak(value);
    // The index is kept up to date where no indexed line moves (a value
    // replaced in place, a line added at the end or among the blank lines
    // that close the last section), so a run of writes does not rebuild it
    // for each; a line inserted before a later section moves those lines,
    // and the index is built again when next asked.
    const qsizetype header = findSection(foldName(section));
    if (header < 0) {
        if (!lines_.isEmpty() && !trimmed(lines_.last().raw).isEmpty()) lines_.append(parseLine(QString()));
        lines_.append(parseLine(u'[' + trimmed(section).toString() + u']'));
        // The header is indexed before its key, which indexLine() files under lastHeader_.
        // findSection() above has already made the index current.
        indexLine(lines_.size() - 1);
        lines_.append(parseLine(trimmed(key).toString() + u'=' + v));
        indexLine(lines_.size() - 1);
        return;
    }
    const qsizetype line = findKey(header, foldName(key));
    if (line >= 0) {
        // The key's name stays as it was: the index holds.
        lines_[line] = parseLine(lines_[line].name + u'=' + v);
        return;
    }
    // After the section's last entry, so blank lines before the next
    // section stay where they are.
    const qsizetype end = sectionEnd(header);
    // With the header at 0, keys at 1 and 2, a blank at 3 and the next header at 4, this drops
    // from 4 to 3. The bound header + 1 keeps the new key below its header.
    qsizetype at = end;
    while (at > header + 1 && trimmed(lines_[at - 1].raw).isEmpty()) --at;
    lines_.insert(at, parseLine(trimmed(key).toString() + u'=' + v));
    // end was taken before the insertion, so it equals the new size less one just when the section
    // ran to the end of the list.
    if (end == lines_.size() - 1 && header == lastHeader_)
        indexLine(at);  // only blank lines moved
    else
        indexed_ = false;
}

void IniFile::removeKey(QStringView section, QStringView key)
{
    const qsizetype header = findSection(foldName(section));
    if (header < 0) return;
    const qsizetype line = findKey(header, foldName(key));
    if (line < 0) return;
    lines_.removeAt(line);
    // Later positions have moved, and a further key of the same name may now be the first.
    indexed_ = false;
}

void IniFile::removeSection(QStringView section)
{
    const qsizetype header = findSection(foldName(section));
    if (header < 0) return;
    const qsizetype end = sectionEnd(header);
    // Stops short of the next header, whatever its name; a later section of the same name then
    // becomes the one found.
    lines_.remove(header, end - header);
    indexed_ = false;
}

QString IniFile::text() const
{
    QString out;
    for (const Line& l : lines_) {
        out += l.raw;
        // The last line gets its CR LF too, while an empty list gives an empty text.
        out += QStringLiteral("\r\n");
    }
    return out;
}

bool IniFile::save() const
{
    return saveAs(path_);
}

bool IniFile::saveAs(const QString& path) const
{
    if (path.isEmpty()) return false;
    const QString t = text();
    // The BOM goes back in front so that the next load picks UTF-8 again.
    const QByteArray bytes = utf8_ ? QByteArray("\xEF\xBB\xBF") + t.toUtf8() : text::toCp1254(t);
    return writeFileAtomically(path, bytes);
}

QString readValue(const QString& path, QStringView section, QStringView key, const QString& def)
{
    return IniFile(path).value(section, key, def);
}

bool writeValue(const QString& path, QStringView section, QStringView key, QStringView value)
{
    IniFile f(path);
    f.setValue(section, key, value);
    return f.save();
}

bool deleteKey(const QString& path, QStringView section, QStringView key)
{
    IniFile f(path);
    if (!f.existed()) return false;
    // Nothing to delete counts as success and leaves the file unwritten.
    if (!f.contains(section, key)) return true;
    f.removeKey(section, key);
    return f.save();
}

bool deleteSection(const QString& path, QStringView section)
{
    IniFile f(path);
    if (!f.existed()) return false;
    if (!f.hasSection(section)) return true;
    f.removeSection(section);
    return f.save();
}

}  // namespace ini
