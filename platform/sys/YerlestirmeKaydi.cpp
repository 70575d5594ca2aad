/*
 * Writes a placing record as JSON text and reads such text back under the caller's rules. Reading
 * goes from the outside in: version, note, then step by step the names, the caller's own look at
 * them and the file identities, and at the end the set of targets as a whole. It stops at the
 * first refusal, yet the result keeps the note and the targets gathered up to there. The steps
 * share one set of case-folded targets, so their order decides which of two clashing steps is
 * refused.
 */
#include "platform/sys/YerlestirmeKaydi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include "platform/sys/GeciciDosyalar.h"

namespace sys {

namespace {

// Version 1 records kept no content hashes; they are still read.
constexpr int kVersion = 2;

QJsonObject fileJson(const RecordedFile& f)
{
    // Both numbers go out as decimal strings: a JSON number held as a double is exact only up to
    // 2^53, so inode 9007199254740993 could come back as 9007199254740992.
    QJsonObject o{{QStringLiteral("ino"), QString::number(f.ino)}, {QStringLiteral("size"), QString::number(f.size)}};
    if (!f.sha.isEmpty()) o.insert(QStringLiteral("sha256"), QString::fromLatin1(f.sha));
    return o;
}

// An empty optional means a malformed identity; one that is absent and not needed comes back as a
// default RecordedFile, for which exists() is false.
std::optional<RecordedFile> fileFrom(const QJsonValue& v, bool needed)
{
    if (v.isUndefined() && !needed) return RecordedFile{};
    if (!v.isObject()) return std::nullopt;
    const QJsonObject o = v.toObject();
    bool okIno = true, okSize = true;
    RecordedFile f;
    // A missing inode, or one written as a bare number, reads as an empty string and fails the
    // conversion; a missing size is let through and stays -1.
    f.ino = o.value(QStringLiteral("ino")).toString().toULongLong(&okIno);
    const QJsonValue size = o.value(QStringLiteral("size"));
    if (!size.isUndefined()) f.size = size.toString().toLongLong(&okSize);
    const QString sha = o.value(QStringLiteral("sha256")).toString();
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (!okIno || !okSize || (!sha.isEmpty() && !hex.match(sha).hasMatch())) return std::nullopt;
    f.sha = sha.toLatin1();
    if (needed && !f.exists()) return std::nullopt;
    return f;
}

QString folderOf(const QString& rel)
{
    const qsizetype cut = rel.lastIndexOf(u'/');
    return cut < 0 ? QString() : rel.left(cut);
}

QString nameOf(const QString& rel) { return rel.mid(rel.lastIndexOf(u'/') + 1); }

// The program's temporary file beside the target, spelled as the target is.
bool tempOf(const QString& name, const QString& target)
{
    return isProgramTempName(name) && name.endsWith(QLatin1String(".tmp")) && name.startsWith(target + u'.');
}

// A dated copy of the target ("<target>.yyyyMMdd-HHmmss[-n].ONCEKI") or a
// temporary file of the program beside it.
bool copyOf(const QString& name, const QString& target)
{
    // Matched against what follows the target's name, so the target's own characters never enter
    // the pattern and need no escaping.
    static const QRegularExpression stamp(QStringLiteral("^\\.\\d{8}-\\d{6}(-\\d{1,4})?\\.ONCEKI$"));
    if (name.startsWith(target + u'.') && stamp.match(name.mid(target.size())).hasMatch()) return true;
    return tempOf(name, target);
}

// The name of a step that fails a check of its names, "" when none does.
QString badName(const PlacingStep& s, const PlacingRules& rules, QSet<QString>& seen)
{
    // Two steps on one file, in whatever letter case, are one too many.
    if (!plainRelativePath(s.target) || !rules.targetAllowed || !rules.targetAllowed(s.target)
        || seen.contains(s.target.toCaseFolded()))
        return s.target;
    // Entered only once the target has passed, so that after "A.db" a later step on "a.db" is
    // refused by its target.
    seen.insert(s.target.toCaseFolded());
    const QString at = folderOf(s.target), name = nameOf(s.target);
    if (!plainRelativePath(s.incoming) || folderOf(s.incoming) != at || !tempOf(nameOf(s.incoming), name))
        return s.incoming;
    if (!s.previous.isEmpty()
        && (!plainRelativePath(s.previous) || folderOf(s.previous) != at || !copyOf(nameOf(s.previous), name)))
        return s.previous;
    return {};
}

}  // namespace

bool plainRelativePath(const QString& rel)
{
    if (rel.isEmpty() || rel.startsWith(u'/') || rel.contains(u'\\') || rel.contains(QChar(0))) return false;
    // The split keeps empty parts, so "a//b" and "a/" are refused along with "a/../b"; "a..b"
    // passes, as only whole parts count.
    for (const QString& part : rel.split(u'/'))
        if (part.isEmpty() || part == u"." || part == u"..") return false;
    return true;
}

QByteArray placingRecordText(const PlacingRecord& record)
{
    QJsonArray steps;
    for (const RecordStep& s : record.steps)
        steps.append(QJsonObject{{QStringLiteral("target"), s.names.target},
                                 {QStringLiteral("incoming"), s.names.incoming},
                                 {QStringLiteral("previous"), s.names.previous},
                                 {QStringLiteral("incomingId"), fileJson(s.incoming)},
                                 {QStringLiteral("oldId"), fileJson(s.old)},
                                 {QStringLiteral("previousId"), fileJson(s.previous)}});
    // The current version is written whatever version the record was read from, so each step's new
    // file needs its hash filled in: reading version 2 refuses a step without it.
    QJsonObject root{{QStringLiteral("version"), kVersion}, {QStringLiteral("steps"), steps}};
    if (!record.note.isEmpty()) root.insert(QStringLiteral("note"), record.note);
    return QJsonDocument(root).toJson();
}

RecordReading readPlacingRecord(const QByteArray& text, const PlacingRules& rules,
                                const std::function<QString(const PlacingStep&)>& namesFound)
{
    RecordReading out;
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    // Text that holds no JSON object gives an empty root, and a missing or non-integer version
    // gives 0, so both end at the range check.
    const int version = root.value(QStringLiteral("version")).toInt();
    if (version < 1 || version > kVersion) return out;
    const QJsonValue note = root.value(QStringLiteral("note"));
    if (!note.isUndefined() && !note.isObject()) return out;
    out.note = note.toObject();
    if (!out.note.isEmpty() && (!rules.afterPlaced || !rules.noteAllowed || !rules.noteAllowed(out.note))) return out;
    const QJsonArray steps = root.value(QStringLiteral("steps")).toArray();
    if (steps.isEmpty()) return out;
    PlacingRecord record;
    record.note = out.note;
    QSet<QString> seen;
    for (const QJsonValue& v : steps) {
        const QJsonObject o = v.toObject();
        RecordStep s;
        s.names = {o.value(QStringLiteral("target")).toString(), o.value(QStringLiteral("incoming")).toString(),
                   o.value(QStringLiteral("previous")).toString()};
        if (plainRelativePath(s.names.target)) out.targets << s.names.target;
        out.bad = badName(s.names, rules, seen);
        if (out.bad.isEmpty() && namesFound) out.bad = namesFound(s.names);
        if (!out.bad.isEmpty()) return out;
        auto in = fileFrom(o.value(QStringLiteral("incomingId")), true);
        // Version 1 may know the new file by its inode alone; from version 2 on the hash is
        // required, and dropping the value here makes the check below refuse the record.
        if (in && version >= 2 && in->sha.isEmpty()) in.reset();
        const auto old = fileFrom(o.value(QStringLiteral("oldId")), false);
        const auto prev = fileFrom(o.value(QStringLiteral("previousId")), false);
        // A target that was there has its copy, and the copy is known.
        if (!in || !old || !prev || (old->exists() && (s.names.previous.isEmpty() || !prev->exists()))) return out;
        s.incoming = *in;
        s.old = *old;
        s.previous = *prev;
        record.steps << s;
    }
    if (rules.strayTarget) {
        out.bad = rules.strayTarget(out.targets);
        if (!out.bad.isEmpty()) return out;
    }
    out.record = record;
    return out;
}

}  // namespace sys
