/*
 * Finds the command line for each outside program from a built-in table, which the settings file
 * may override group by group. A lookup starts with the table's defaults, lets the file replace
 * the program, the arguments or both, and then accepts the result only if it leads to an
 * executable file. The file is read anew at each lookup, so an edit counts from the next call. The
 * same table produces the commented template, so defaults shown there match those used.
 */
#include "platform/sys/OutsidePrograms.h"

#include "platform/sys/OwnerOnly.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "platform/sys/DataRoot.h"
#include "platform/sys/PathResolver.h"

namespace sys {

namespace {

struct Entry {
    OutsideProgram which;
    const char* key;
    WhenMissing missing;
    const char* defaultProgram;  // "" none; "@/" beside this executable
    const char* defaultArguments;
    const char* description;
};

// Needs one row for each OutsideProgram value. The row order is the order of all() and of the
// groups in the template. Keys and defaults are read as Latin-1, descriptions as UTF-8, so Turkish
// letters belong only in the last column.
constexpr Entry kEntries[] = {
    {OutsideProgram::Nerko, "NERKO", WhenMissing::Nothing, "", "", "Üreticinin programı"},
    {OutsideProgram::Updater, "update", WhenMissing::Message, "", "", "Güncelleme programı"},
    {OutsideProgram::Uzakyukle, "Uzakyukle", WhenMissing::Message, "", "",
     "İnternetten öğrenci bilgisi alma programı"},
    {OutsideProgram::Kayitgecir, "Kayitgecir", WhenMissing::Message, "@/Kayitgecir", "",
     "Kayitgecir aktarım programı"},
    {OutsideProgram::Devamsizlik, "Devamsizlik", WhenMissing::Message, "", "", "Devamsızlık aktarım programı"},
    {OutsideProgram::Telnotu, "TELNOTUkon", WhenMissing::Nothing, "", "", "Telefon notu aktarım programı"},
    {OutsideProgram::Arj, "arj", WhenMissing::Message, "arj", "", "Eski ARJ yedeklerini açan program"},
    {OutsideProgram::Terminal, "Terminal", WhenMissing::Nothing, "x-terminal-emulator", "", "Komut istemi"},
    {OutsideProgram::AddPrinter, "AddPrinter", WhenMissing::Nothing, "system-config-printer", "", "Yazıcı ekleme"},
    {OutsideProgram::Word, "Word", WhenMissing::Nothing, "libreoffice", "--writer", "Kelime işlemci"},
    {OutsideProgram::Excel, "Excel", WhenMissing::Nothing, "libreoffice", "--calc", "Hesap tablosu"},
};

const Entry& entryOf(OutsideProgram which)
{
    for (const Entry& e : kEntries) {
        if (e.which == which)
            return e;
    }
    // Reached only by a value without a row: a new enumerator left out of the table would quietly
    // act as the first entry.
    return kEntries[0];
}

QString executableDir()
{
    // applicationDirPath() needs the application object; before it exists the working folder
    // stands in.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

// An executable file for `program`, or "".
QString findProgram(const QString& program)
{
    if (program.isEmpty())
        return QString();
    QString path;
    // Three forms are told apart. "@/Kayitgecir" keeps its slash through mid(1) and becomes
    // "<executable's folder>/Kayitgecir"; text with a slash or backslash is a path, put under the
    // data root when relative and a root is set; a bare name is searched on PATH. The file's own
    // `program` values pass here too, so "@/" works there as well.
    if (program.startsWith(QLatin1String("@/")))
        path = executableDir() + program.mid(1);
    else if (program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\')))
        path = QDir::isAbsolutePath(normalizedPath(program)) || DataRoot::path().isEmpty()
                   ? program
                   : DataRoot::path() + QLatin1Char('/') + program;
    else
        return QStandardPaths::findExecutable(program);
    const QString real = resolvePath(path);
    const QFileInfo info(real);
    // Folders usually carry the execute bit too, hence the isFile() test.
    return info.isFile() && info.isExecutable() ? real : QString();
}

// For the table's defaults only: it cuts at each blank, so a default argument cannot itself
// contain one.
QStringList splitList(const QString& text)
{
    QStringList result;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        result.append(part);
    return result;
}

}  // namespace

// The path is fixed here, so a data root set later is not picked up. Without a root it stays
// empty: command() then uses the defaults alone and writeTemplateIfMissing() returns false.
OutsidePrograms::OutsidePrograms()
    : configFile_(DataRoot::path().isEmpty() ? QString() : DataRoot::path() + QStringLiteral("/linux.conf"))
{
}

OutsidePrograms::OutsidePrograms(const QString& configFile) : configFile_(configFile) {}

QString OutsidePrograms::key(OutsideProgram which)
{
    return QString::fromLatin1(entryOf(which).key);
}

WhenMissing OutsidePrograms::whenMissing(OutsideProgram which)
{
    return entryOf(which).missing;
}

QString OutsidePrograms::description(OutsideProgram which)
{
    return QString::fromUtf8(entryOf(which).description);
}

QList<OutsideProgram> OutsidePrograms::all()
{
    QList<OutsideProgram> list;
    for (const Entry& e : kEntries)
        list.append(e.which);
    return list;
}

OutsideCommand OutsidePrograms::command(OutsideProgram which) const
{
    const Entry& e = entryOf(which);
    QString program = QString::fromLatin1(e.defaultProgram);
    QStringList arguments = splitList(QString::fromLatin1(e.defaultArguments));
    if (!configFile_.isEmpty() && QFileInfo::exists(configFile_)) {
        QSettings settings(configFile_, QSettings::IniFormat);
        settings.beginGroup(key(which));
        if (settings.contains(QStringLiteral("program"))) {
            // QSettings splits an unquoted value at its commas, so "/opt/a,b/x" arrives as two
            // items and is joined again. A `program` key left empty replaces the default with
            // nothing, which makes the program missing.
            program = settings.value(QStringLiteral("program")).toStringList().join(QLatin1Char(',')).trimmed();
            // The default arguments belong to the default program: a Word group that sets only
            // `program` must not hand "--writer" to another one.
            arguments.clear();
        }
        if (settings.contains(QStringLiteral("arguments"))) {
            arguments = settings.value(QStringLiteral("arguments")).toStringList();
            for (QString& a : arguments)
                a = a.trimmed();
            // An empty QString equals a null one, so this drops the blank items, and "arguments="
            // means no arguments instead of one empty argument.
            arguments.removeAll(QString());
        }
        settings.endGroup();
    }
    OutsideCommand command;
    command.program = findProgram(program);
    if (command.available())
        command.arguments = arguments;
    return command;
}

QString OutsidePrograms::templateText()
{
    QString text;
    text += QStringLiteral(
        "; Konaklık: dış programlar (yalnız Linux).\n"
        "; Her program için: program = yol ya da PATH üzerindeki ad,\n"
        "; arguments = virgülle ayrılmış ek değişkenler. Boş ya da bulunamayan\n"
        "; program kurulu değil sayılır. Göreli yollar veri klasöründen başlar.\n"
        "; Başında ';' olan satırlar öntanımlı değerleri gösterir.\n\n");
    for (const Entry& e : kEntries) {
        QString program = QString::fromLatin1(e.defaultProgram);
        // Written out in full, so that the reader sees the real place instead of the "@/"
        // shorthand.
        if (program.startsWith(QLatin1String("@/")))
            program = executableDir() + program.mid(1);
        // The table parts arguments with blanks, the file with commas: "--a b" is shown as "--a,
        // b", the form command() reads back.
        const QString arguments =
            QString::fromLatin1(e.defaultArguments).replace(QLatin1Char(' '), QLatin1String(", "));
        // Only the group line is live. The two keys begin with ';', a comment to QSettings, so
        // contains() stays false and the defaults hold until someone uncomments them.
        text += QStringLiteral("; %1\n[%2]\n;program=%3\n;arguments=%4\n\n")
                    .arg(QString::fromUtf8(e.description), QString::fromLatin1(e.key), program, arguments);
    }
    return text;
}

bool OutsidePrograms::writeTemplateIfMissing(const QString& text) const
{
    if (configFile_.isEmpty())
        return false;
    // exists() follows links and is false for one that points nowhere; the second test counts such
    // a link as present too, so it is left alone.
    if (QFileInfo::exists(configFile_) || QFileInfo(configFile_).isSymLink())
        return true;
    // writeOwnerOnlyFile returns the cause of a failure, so an empty string means success.
    return writeOwnerOnlyFile(configFile_, (text.isEmpty() ? templateText() : text).toUtf8()).isEmpty();
}

}  // namespace sys
