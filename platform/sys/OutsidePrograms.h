#pragma once
// The outside programs the system starts, configured in one Linux-only file,
// <data root>/linux.conf, one group per program:
//
//   [Word]
//   program=/usr/bin/libreoffice
//   arguments=--writer
//
// `program` is a path (relative paths count from the data root) or a name
// looked up on PATH; `arguments` is a comma-separated list placed before the
// caller's own arguments. A program that is not set, not found or not
// executable is "missing": the caller then behaves as it does for a missing
// program (its own message, or nothing at all).

#include <QString>
#include <QStringList>

namespace sys {

enum class OutsideProgram {
    Nerko,        // the maker's program; missing: nothing happens
    Updater,      // the updater; missing: "Güncelleme programınız bulunamadı."
    Uzakyukle,    // internet student importer; missing: the three-file start message
    Kayitgecir,   // the second program; default: beside this executable
    Devamsizlik,  // attendance transfer; missing: "… dosyası bulunamadı."
    Telnotu,      // absence-warning transfer; missing: nothing happens
    Arj,          // unpacker of old backups; default: arj on PATH
    Terminal,     // command prompt; default x-terminal-emulator; missing: nothing
    AddPrinter,   // printer set-up; default system-config-printer; missing: nothing
    Word,         // word processor; default libreoffice --writer; missing: nothing
    Excel,        // spreadsheet; default libreoffice --calc; missing: nothing
};

enum class WhenMissing {
    Nothing,  // the caller does nothing and says nothing
    Message,  // the caller shows its own message
};

struct OutsideCommand {
    QString program;        // absolute path of an executable file; "" when missing
    QStringList arguments;  // configured arguments, before the caller's own
    bool available() const { return !program.isEmpty(); }
};

class OutsidePrograms {
public:
    // Reads <data root>/linux.conf.
    OutsidePrograms();
    explicit OutsidePrograms(const QString& configFile);

    // The group name in the file ("NERKO", "update", "Word", ...).
    static QString key(OutsideProgram which);
    static WhenMissing whenMissing(OutsideProgram which);
    // What the program is, in words ("Üreticinin programı").
    static QString description(OutsideProgram which);
    static QList<OutsideProgram> all();

    // The command to start, or one with an empty program when it is missing.
    OutsideCommand command(OutsideProgram which) const;
    bool available(OutsideProgram which) const { return command(which).available(); }

    // The commented groups of every program, none set (defaults shown
    // commented out).
    static QString templateText();
    // Writes `text` (by default templateText()) when the file is missing
    // (0600); an existing file is left as it is. False when it could not be
    // written.
    bool writeTemplateIfMissing(const QString& text = QString()) const;

    const QString& configFile() const { return configFile_; }

private:
    QString configFile_;
};

}  // namespace sys
