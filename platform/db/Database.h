#pragma once
// Database handles over SQLite files, with the behaviour the program
// expects of its Jet/DAO databases.
//
//   db::Database yil = db::Database::open(path);          // 3024 missing, 3343 damaged
//   yil.execute("UPDATE Oda SET ODA_Turu=? WHERE ODA_Bina_No=?", {tur, bina}, db::FailOnError);
//   db::Transaction tx(yil);  …  tx.commit();             // rolls back unless committed
//
// One physical SQLite connection serves every handle on the same file; a
// closed file's connection stays pooled with its prepared statements, so
// open → look-up → close is cheap. Copies of a Database share one handle.

#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/db/Value.h"

#include <QList>
#include <QString>
#include <memory>

namespace db {

class DatabasePrivate;
namespace detail {
class Connection;
class FileLock;
}  // namespace detail

enum ExecFlag { FailOnError = 128 };   // DAO's dbFailOnError: all-or-nothing, errors raise

struct OpenOptions {
    bool exclusive = false;     // no other open may hold the file (3356)
    bool readOnly = false;
    QString connect;            // ";PWD=…", ";LANGID=…" and the like: accepted, ignored
};

class Database {
public:
    Database();                 // not open
    ~Database();
    Database(const Database&);
    Database& operator=(const Database&);
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;

    // 3024 file missing, 3044 folder missing, 3343 not a database or damaged,
    // 3356 held exclusively (or, for an exclusive open, held at all).
    static Database open(const QString& path, const OpenOptions& options = {});
    // A new empty file with the layer's metadata; 3204 when it exists.
    static Database create(const QString& path);

    bool isOpen() const;
    QString path() const;       // canonical absolute path of the file
    bool readOnly() const;
    // Whether a transaction (of any handle on this file) is open now.
    bool inTransaction() const;
    void close();               // this handle only; recordsets opened from it stay usable

    // Runs one Jet SQL statement; returns the rows affected. Without
    // FailOnError, INSERT/UPDATE skip rows that break a rule (Jet's
    // default); with it the statement is all-or-nothing and raises.
    // CREATE TABLE / DROP TABLE text goes through the schema code.
    qint64 execute(const Str& jetSql, const Params& params = {}, int flags = 0);
    qint64 recordsAffected() const;     // of the last execute

    // A table name or a SELECT. Table-type needs a table name.
    Recordset openRecordset(const Str& tableOrSql, RsType type = RsType::Dynaset,
                            int options = 0, Params params = {});
    Recordset openRecordset(const Str& sql, Params params)
    { return openRecordset(sql, RsType::Dynaset, 0, std::move(params)); }
    // Snapshot shorthand for read-only queries.
    Recordset query(const Str& sql, Params params = {})
    { return openRecordset(sql, RsType::Snapshot, 0, std::move(params)); }
    // First column of the first row; Null when there is none.
    Value scalar(const Str& sql, const Params& params = {});

    Schema schema() const;
    bool tableExists(const Str& table) const { return schema().tableExists(table); }

    // Makes the tables of another file visible as alias.Table on this
    // handle's connection, so one Transaction covers both files.
    void attach(const QString& path, const QString& alias);
    void detach(const QString& alias);

    // A consistent copy of the file (SQLite online backup).
    void backupTo(const QString& path);
    // The same onto the file `path` the caller made (a temporary file made
    // in its folder walked down from the data root): never made anew, and
    // never reached through a link, at its name or at a folder above it,
    // put there since it was made (3044/3051 then).
    void backupOnto(const QString& path);

    // Rows changed by the last INSERT's row id, for AutoNumber columns.
    qint64 lastInsertId() const;

    // A stamp of what the file holds: two stamps taken at two moments are
    // equal only when no change was committed to the file in between, by
    // this program or another (SQLite's data version of the file, the
    // changes made on this connection, the connection's reopenings). Taken
    // inside a transaction, it is the state that transaction sees. A save
    // that compared rows under one stamp and finds it again under its write
    // lock knows them unchanged without reading them again.
    struct ContentStamp {
        qint64 version = -1, changes = -1;
        quint64 reopenings = 0;
        bool operator==(const ContentStamp&) const = default;
    };
    ContentStamp contentStamp() const;

    // Who holds the file, from its lock sidecar: "" when nobody, the
    // holder's computer name otherwise ("" host → "*").
    static QString lockHolder(const QString& path);
    // Whether another connection holds the file's write lock now, tried
    // without waiting: which of two files a write found busy. False when
    // the file cannot be opened.
    static bool writeLockedElsewhere(const QString& path);

    std::shared_ptr<detail::Connection> connection() const;   // for the layer's own classes

private:
    friend class Schema;
    quint64 fileStamp() const;   // the connection's replacements() at this handle's opening
    std::shared_ptr<DatabasePrivate> d;
};

// RAII transaction on one database connection. Nested guards use
// savepoints. Rolls back in the destructor unless commit() was called.
//   db::Transaction tx(database); … tx.commit();
// A Read transaction (BEGIN DEFERRED) lets a loop of reads share one lock.
class Transaction {
public:
    enum Mode { Write, Read };
    explicit Transaction(const Database& database, Mode mode = Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool active() const { return active_; }

private:
    std::shared_ptr<detail::Connection> conn_;
    int depth_ = 0;
    bool active_ = false;
};

// Who this program is, for the lock sidecar ("opened exclusively by user
// 'u' on machine 'm'"): the signed-in user and the program name.
struct LockOwner {
    QString programUser;        // KullaniciAdi
    QString program = QStringLiteral("Konaklik");
};

// A lock on a set of files that several programs use together (an
// institution's data), with the owner lines of the database files' own
// locks: who holds it, on which computer. Every program that works on the
// files holds it shared; one that replaces them must hold it alone, which it
// gets only while no other program holds it at all. The lock file is made
// owner-only when missing, never through a symlink, and goes with its last
// holder. A hold belongs to the process that took it: a copy of the process
// (fork) holds nothing of it.
class UsageLock {
public:
    struct Holder {
        QString computer;
        QString user;       // the program's signed-in user, else the system's
        qint64 pid = 0;
        QString program;
    };

    UsageLock();
    ~UsageLock();
    UsageLock(const UsageLock&) = delete;
    UsageLock& operator=(const UsageLock&) = delete;

    // Holds `lockFile` shared (nothing more to do when it already does and
    // the file held is still the one under the name; a lock file deleted or
    // replaced from outside is held anew, and the process's connections
    // refuse writes to any data file found replaced meanwhile). False while
    // another program holds it alone; `holders` names them; or when its
    // folder takes no file locks (unsupported()). True without a hold when
    // the lock file cannot be opened at all (a read-only folder: nothing
    // there can be replaced either).
    bool holdShared(const QString& lockFile, QList<Holder>* holders = nullptr);
    // Holds it alone (this object's shared hold becomes that): false, with
    // nothing changed, while any other program or handle holds it; `others`
    // names them, never this process's own hold (empty when the lock file
    // could not be opened).
    bool holdAlone(const QString& lockFile, QList<Holder>* others = nullptr);
    // From alone back to shared.
    void backToShared();
    void release();
    bool held() const;
    // Held, and its file still the one under its name.
    bool intact() const;
    bool alone() const { return alone_; }
    // The last hold failed because the folder takes no file locks.
    bool unsupported() const { return unsupported_; }
    const QString& path() const { return path_; }

    // The live holders of a lock file.
    static QList<Holder> holders(const QString& lockFile);

private:
    std::unique_ptr<detail::FileLock> lock_;
    QString path_;
    bool alone_ = false;
    bool unsupported_ = false;
};

// Gives the database file `path`, which the program does not have open (a
// copy about to take a data file's name: a restored or a rolled-over
// year), a generation of its own, so that it never passes for the file it
// replaces, even where inode numbers tell nothing (platform/sys/
// FileIdentity.h). False when it could not be written; a file without the
// layer's metadata is left as it is.
bool giveNewGeneration(const QString& path);

// A consistent copy of the file `source` (not opened by the program) into
// `target`, taken through a read-only handle of its own: nothing is written
// to the source, not even the bringing to this build's layout an opening
// does. For a file the program is handed, to be worked on as the copy.
// Throws as an opening (3343 for no database) or backupTo does.
void copyUnwritten(const QString& source, const QString& target);

// The process-wide engine: connection pool, locale, workspace transactions.
class Engine {
public:
    // The decimal of text::AppLocale::current(): one setting for the program.
    static void setLocale(const Locale& locale);
    static const Locale& locale();
    static void setLockOwner(const LockOwner& owner);

    // Really closes the pooled connection of a file (journal cleaned up),
    // before the file is copied, zipped, replaced or deleted. Handles still
    // open on it keep working: they reopen on next use. Refused (3000) while
    // a transaction is open on the file.
    static void closeFile(const QString& path);
    // Closes every logical handle and every pooled connection.
    static void closeAll();
    // Number of logical handles open on a file (tests, diagnostics).
    static int openHandles(const QString& path);

    // DAO workspace transactions over every connection used in the scope:
    // each gets BEGIN IMMEDIATE when first used. Nesting uses savepoints.
    static void beginTrans();
    static void commitTrans();
    static void rollback();
};

}  // namespace db
