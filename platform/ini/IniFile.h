#pragma once
// INI files with the rules of the Windows private-profile functions, which
// the system's INI files were written for:
//  - section names and keys match without regard to letter case (i, ı, I
//    and İ all count as one letter here, so a name written in either
//    convention is found); keys may hold blanks and Turkish letters;
//  - blanks and tabs around a key and around a value are ignored, and one
//    pair of matching surrounding quotes ('…' or "…") is dropped from a value;
//  - the first matching section and, within it, the first matching key win;
//    lines starting with ";" are comments;
//  - value() hands back at most kReadLimit (254) characters: the system reads
//    through a 255-character buffer of which the terminator takes one;
//  - a write replaces the first matching key's line in place, appends a new
//    key after the last entry of its section, or appends a new section at the
//    end; every other line, comment, blank line and the order stay as they
//    were; a value is cut at its first line break;
//  - files are Windows-1254 on disk; a file that starts with a UTF-8 BOM is
//    read as UTF-8 and stays UTF-8 when written back; line ends are CR LF on
//    write and CR LF, CR or LF on read;
//  - a file is written whole and atomically; a missing file is created
//    (owner-only), a missing folder is not: the write then fails (false).
//
// Load an IniFile once to read many keys (layouts and screens do); the free
// functions below load, act and save in one call.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace ini {

constexpr int kReadLimit = 254;

class IniFile {
public:
    IniFile() = default;
    // Loads path; a missing or unreadable file gives an empty IniFile that
    // will be created on save().
    explicit IniFile(const QString& path);

    bool load(const QString& path);
    const QString& path() const { return path_; }
    // True when the file existed and was read.
    bool existed() const { return existed_; }

    // The value as the system reads it (trimmed, unquoted, at most
    // kReadLimit characters), or def when the section or key is missing.
    QString value(QStringView section, QStringView key, const QString& def = {}) const;
    // The same without the length limit; nullopt when missing.
    std::optional<QString> find(QStringView section, QStringView key) const;
    bool contains(QStringView section, QStringView key) const;
    bool hasSection(QStringView section) const;
    // Section names / keys of a section in file order (first occurrences).
    QStringList sections() const;
    QStringList keys(QStringView section) const;

    // Changes in memory; save() writes them.
    void setValue(QStringView section, QStringView key, QStringView value);
    void removeKey(QStringView section, QStringView key);
    void removeSection(QStringView section);

    bool save() const;
    bool saveAs(const QString& path) const;

    // The file's text as it would be written (lines joined by CR LF).
    QString text() const;

private:
    enum class Kind { Other, Section, Key };
    struct Line {
        QString raw;    // the line as in the file
        Kind kind = Kind::Other;
        QString name;   // section name or key, trimmed
        QString fold;   // name folded for matching
    };

    void parse(const QString& text);
    static Line parseLine(const QString& raw);
    qsizetype findSection(const QString& fold) const;          // header line, -1
    qsizetype sectionEnd(qsizetype header) const;              // one past its last line
    qsizetype findKey(qsizetype header, const QString& fold) const;  // key line, -1

    QString path_;
    bool existed_ = false;
    bool utf8_ = false;
    QList<Line> lines_;

    // Look-up index over lines_, rebuilt after a change that moves lines
    // and kept up to date by the others.
    void buildIndex() const;
    // Adds line i to the index, as the lines before it were added.
    void indexLine(qsizetype i) const;
    mutable bool indexed_ = false;
    mutable qsizetype lastHeader_ = -1;       // last section header line
    mutable bool lastFirstOfName_ = false;    // it is the first section of its name
    mutable QHash<QString, qsizetype> sectionIndex_;   // folded name → first header line
    mutable QHash<QString, qsizetype> keyIndex_;       // header line + '\n' + folded key → key line
};

// Case-insensitive form of a section name or key, as matching uses it.
QString foldName(QStringView name);

// One-call helpers in the manner of Get/WritePrivateProfileString.
QString readValue(const QString& path, QStringView section, QStringView key, const QString& def = {});
bool writeValue(const QString& path, QStringView section, QStringView key, QStringView value);
bool deleteKey(const QString& path, QStringView section, QStringView key);
bool deleteSection(const QString& path, QStringView section);

}  // namespace ini
