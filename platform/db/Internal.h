#pragma once
// Private to the database layer: the shared physical connection of a file,
// value binding and reading, conversions and the schema metadata cache.

#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "platform/db/ShapeCache.h"
#include "platform/db/Value.h"
#include "platform/sys/ByteLock.h"
#include "platform/sys/FileIdentity.h"

#include <QByteArray>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QString>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace db {
namespace err {
constexpr int InvalidCall = 5;           // a function given an argument it cannot take
constexpr int DiskOrNetwork = 3043;      // the file could not be read or written (bad disk, stick pulled, network gone)
}  // namespace err

// The Turkish text the user reads for a SQLite failure: the standard text of
// its Jet number and the field, table or file it concerns, never SQLite's
// own (English) message, which only goes to the log.
QString describeFailure(int number, const QString& sqliteMessage, const QString& file);
}  // namespace db

namespace db {
class RecordsetPrivate;
// Has a recordset whose first row waits on its statement read the rest.
void finishPendingRows(RecordsetPrivate* p) noexcept;
}  // namespace db

namespace db::detail {

// The functions of a look-up by key and of a seek (run for every printed
// row) are marked [[gnu::hot]] where they are defined: the compiler keeps
// them together, so that such a loop's code, with SQLite's and Qt's,
// evicts less of itself from the instruction cache.

// The layer's log: SQLite's own messages go here, never to the user.
Q_DECLARE_LOGGING_CATEGORY(lcDb)

// 3343 naming the file: damaged, empty or not a database at all.
Error damagedFile(const QString& path);
// True for an empty file and for one without SQLite's header.
bool emptyOrForeign(const QString& path);

inline constexpr int kCollationVersion = 1;
// 2: the table of row-id marks; 3: every table's rows numbered by SQLite
// itself (an INTEGER PRIMARY KEY AUTOINCREMENT column of its own, or the
// hidden identity column), so that no writer gives a number twice.
inline constexpr int kLayerVersion = 3;
// The hidden identity column of a table without an AUTOINCREMENT key of its
// own: the table's row id, never shown as a field (isInternalColumn).
inline constexpr const char* kIdentityColumn = "__jet_id";
// No row is numbered from here on: a file whose numbers reach it was made so
// on purpose (SQLite's next number would overflow), and is refused.
inline constexpr qint64 kIdentityLimit = qint64(1) << 62;

// What SQLite says of a statement's result columns (name, declared type,
// table and column of origin), as a remembered result shape was made of
// them: the shape is the result's while they are the same.
struct ResultColumns {
    std::string parts;   // of every column in turn, each part ended by '\x1f'
    int count = 0;
    static ResultColumns of(sqlite3_stmt* s);
    bool sameAs(sqlite3_stmt* s) const;
};

struct TableMeta {
    QString name;                       // as stored
    std::vector<FieldInfo> fields;      // column order
    std::vector<IndexDef> indexes;
    QStringList physicalIndexNames;     // parallel to indexes
    QHash<QString, int> byName;         // ASCII-lowered name → ordinal
    bool hasRowid = true;
    bool hiddenIdentity = false;        // has the layer's hidden identity column
    std::vector<int> fieldColumns;      // with it: each field's column in "SELECT *"
    ResultColumns columns;              // of "SELECT * FROM" the table

    int fieldIndex(QStringView name) const;   // -1 when missing
    int indexIndex(QStringView name) const;   // -1 when missing
};

// A statement of a connection's cache. While a Stmt holds it, it is lent
// out: the cache neither hands it to a second caller (whose bindings would
// overwrite the first's) nor finalizes it when the cache is emptied; it is
// then retired, and the holder finalizes it when done.
struct CachedStmt {
    sqlite3_stmt* s = nullptr;
    bool leased = false;
    bool retired = false;
    // The shape last found to be this statement's result, and how many
    // times SQLite had prepared the statement again by then (it does so
    // when the file's schema changed, here or in another program): while
    // both are the same, the shape needs no comparing again.
    std::shared_ptr<const void> fitted;
    int fittedReprepares = -1;
    // The connection's read epoch in which the fit was last seen inside a
    // transaction (Connection::shapeFits); 0: not inside one.
    quint64 fittedInEpoch = 0;
};

class Stmt {
public:
    Stmt() = default;
    // A private statement, finalized with the Stmt.
    explicit Stmt(sqlite3_stmt* s) : s_(s) {}
    // A cached one, lent until the Stmt ends.
    explicit Stmt(CachedStmt* c) : s_(c->s), c_(c) { c->leased = true; }
    ~Stmt();
    Stmt(Stmt&& o) noexcept : s_(o.s_), c_(o.c_), whole_(o.whole_)
    {
        o.s_ = nullptr;
        o.c_ = nullptr;
        o.whole_ = false;
    }
    Stmt& operator=(Stmt&& o) noexcept;
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    sqlite3_stmt* get() const { return s_; }
    operator sqlite3_stmt*() const { return s_; }
    CachedStmt* cached() const { return c_; }   // nullptr for a private statement
    // Every parameter has been bound (bindParams): the next holder binds
    // them all again, so giving the statement back need not clear them.
    void boundWhole() { whole_ = true; }

private:
    sqlite3_stmt* s_ = nullptr;
    CachedStmt* c_ = nullptr;
    bool whole_ = false;
};

// Maps keyed by SQL text, looked up with a view of it (no copy of the text
// per look-up) and hashed without Qt's seeded string hash, whose short-key
// path is slow on some processors and whose seed-0 path is slow for long
// keys. The texts are the program's own, not outside input.
struct SqlTextHash {
    using is_transparent = void;
    size_t operator()(QStringView s) const noexcept
    {
        return std::hash<std::u16string_view>()(std::u16string_view(s.utf16(), size_t(s.size())));
    }
    size_t operator()(const QString& s) const noexcept { return (*this)(QStringView(s)); }
};
struct SqlTextEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};
template <class T>
using SqlTextMap = std::unordered_map<QString, T, SqlTextHash, SqlTextEqual>;

class Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(QString path);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& path() const { return path_; }
    // Opens (again) when needed. Whoever takes the handle may run a
    // statement on it, so a recordset's waiting statement finishes first.
    // The layer's own statements go through gate() instead; the handle is
    // for what is not a statement (counts of changes, the last row id).
    sqlite3* handle()
    {
        if (pendingRows) finishPending();
        return db_ ? db_ : openedHandle();
    }

    // The gate: every statement of the layer on this connection is prepared
    // or run past it (prepare, exec), and every remembered result shape is
    // checked by it at each opening (shapeFits).
    //  - A recordset's first row waiting on its statement is finished first.
    //  - A transaction that SQLite rolled back on its own (an I/O error, an
    //    interrupted write: it then stops counting itself inside one while
    //    the layer still does) is lost: from then on every statement and
    //    the commit are refused with the failure that lost it, until the
    //    transaction is rolled back. Nothing of it runs on in autocommit.
    // Run before every statement, so kept to one test of the depth outside
    // a transaction and one of SQLite's flag inside one.
    sqlite3* gate()
    {
        sqlite3* db = handle();
        if (depth_ > 0 && (lost_ || sqlite3_get_autocommit(db))) [[unlikely]]
            refuseLost();
        return db;
    }
    // Whether `shape`, made of a statement with the result `columns`, is
    // the result of `s` (just stepped for the first time: a statement of a
    // table changed since it was prepared is prepared again by its step).
    // Not the same: the file's schema was changed (by another program), and
    // what the connection knows of its tables is forgotten.
    // Once per opening, so the usual answer costs a compare or two:
    //  - inside a transaction, a statement whose fit was seen in it after
    //    its step, as here: the step holds the file's read lock until the
    //    transaction ends, and no other program changes a table meanwhile
    //    (this program's own changes start a new read epoch);
    //  - otherwise a statement not prepared again since its fit was seen.
    template <class Shape>
    bool shapeFits(const Stmt& s, const std::shared_ptr<Shape>& shape, const ResultColumns& columns)
    {
        CachedStmt* c = s.cached();
        if (c && c->fitted.get() == shape.get()) {
            if (depth_ > 0 && c->fittedInEpoch == readEpoch_) return true;
            if (c->fittedReprepares == reprepares(s)) {
                c->fittedInEpoch = fitEpoch();
                return true;
            }
        }
        if (!stillFits(s, columns)) return false;
        if (c) {
            c->fitted = shape;
            c->fittedReprepares = reprepares(s);
            c->fittedInEpoch = fitEpoch();
        }
        return true;
    }
    // The connection's tables changed under it: their metadata, the result
    // shapes and the plans are made again (the shape epoch moves on).
    void schemaChangedElsewhere();
    // The epoch of what the connection remembers of its file (ShapeCache.h).
    quint64 shapeEpoch() const { return shapeEpoch_.now(); }
    // The recordset whose first row still waits on its statement (at most
    // one: it finishes before any other statement of the connection runs).
    RecordsetPrivate* pendingRows = nullptr;
    void finishPending() { finishPendingRows(std::exchange(pendingRows, nullptr)); }
    bool physicallyOpen() const { return db_ != nullptr; }
    void closePhysical();                   // finalizes the cache, closes the file

    // Another program may put a new file under the name (a restore renames
    // its file over ours); SQLite would go on with the old one, which no
    // longer has a name. Outside a transaction, a connection whose file is
    // not the one under its name any more is closed, so that its next use
    // opens the new file. `known`: a stat of the path just made by the
    // caller (nullptr: made here). One stat: done at opening and at the
    // start of a transaction, never per row.
    void reopenIfReplaced(const struct stat* known = nullptr);
    // How many times the file opened was another one than the one opened
    // before (whether the connection saw it go or was closed meanwhile).
    // Handles, recordsets and statements keep the count of their opening.
    quint64 replacements() const { return replacements_; }
    // At a write: opens the file when the connection is closed, and refuses
    // the write (replacedError) when the file is not the one of `stamp`.
    // One compare; a connection still open on a file renamed away is
    // refused by SQLite itself at the write.
    void refuseIfReplacedSince(quint64 stamp);
    // What a write through a handle opened before the replacement is told.
    Error replacedError() const;
    // The count a handle opened now keeps: the connection's replacements(),
    // or, when the file was found replaced while this process believed its
    // use locks kept every other program out (their lock files had been
    // deleted from outside), one that never matches, so that no handle
    // writes what screens read from the earlier file until the tenure of
    // those locks ends.
    quint64 stampOfNewHandle() const;

    Stmt prepare(const QString& sql, bool cache = true);
    void exec(const QString& sql);          // one statement or a script, no rows
    [[noreturn]] void raise(int rc, const QString& sql = {});
    // One step of a read of the file's own tables (metadata, the schema):
    // true with a row, false at the end. A failure (a read error) raises:
    // a half-read answer would be kept and taken for the table as it is.
    bool nextRow(sqlite3_stmt* s);
    // The error of a failed SQLite call. One that ended the transaction
    // marks it lost (see gate) and says so.
    Error makeError(int rc, const QString& sql = {});

    // Schema cache.
    std::shared_ptr<const TableMeta> table(QStringView name);   // nullptr when missing
    // The same, checked against the table as it is in the file (another
    // program may have changed it since it was looked at): for what reads
    // the table's columns by their places.
    std::shared_ptr<const TableMeta> checkedTable(QStringView name);
    // "SELECT * FROM table WHERE rowid=?1", "SELECT * FROM table LIMIT 0"
    // (with the hidden identity: TableMeta::fieldColumns)
    static QString rowByIdSql(const TableMeta& table);
    static QString everyColumnSql(const TableMeta& table);
    QStringList tableNames();
    void schemaChanged();
    bool hasJetMeta();
    void ensureJetMeta();

    // Per-table change counters (update hook), to refresh table-type orders.
    quint64 changeCount(const QString& table);
    quint64 changeCount(const std::string& loweredTable);
    quint64 dataVersion();
    void bumpAll() { ++global_; }

    // Transactions: depth 0 = autocommit.
    int depth() const { return depth_; }
    void begin(bool write);
    void commit();
    void runControl(const QString& sql);   // BEGIN, COMMIT, SAVEPOINT, RELEASE
    void rollback();
    void ensureWorkspace();
    int wsEnlisted = 0;

    // Brings a file of an earlier layout to the current one, once, whole
    // or not at all (see "Identity" in Connection.cpp).
    void upgradeLayout();

    qint64 lastChanges = 0;

private:
    // Moves on as ShapeCache.h says; declared before every cache bound to it.
    ShapeEpoch shapeEpoch_;
    // Moves on whenever the statement cache's statements are finalized.
    ShapeEpoch stmtEpoch_;

public:
    // Result shapes of queries by SQL text (Recordset.cpp): of materialised
    // recordsets and of forward-only streams.
    using ShapesByText = ShapeCache<QString, std::shared_ptr<const void>, SqlTextHash, SqlTextEqual>;
    ShapesByText shapes{shapeEpoch_, 501}, streamShapes{shapeEpoch_, 501};
    // Jet SQL rewrites of this file (they depend on its Date/Time columns),
    // with what opening a recordset on the text needs again each time: its
    // single base table and the result shapes (Recordset.cpp). The
    // reference lasts until the next plan is made.
    struct SqlPlan {
        Rewritten r;
        bool baseKnown = false;
        QString base;                                   // singleBaseTable of r.sql
        std::shared_ptr<const void> shape, streamShape; // snapshot / forward-only
        EpochValue<CachedStmt*> stmt;                   // r.sql in the statement cache
    };
    // prepare(r.sql) of a plan, remembering where the statement is.
    Stmt prepare(const QString& sql, SqlPlan& plan);
    SqlPlan& plan(QStringView jetSql, int flags);
    Rewritten rewrite(QStringView jetSql, int flags) { return plan(jetSql, flags).r; }
    bool isDateColumn(QStringView column);
    QString withColumnList(QStringView jetInsert);

private:
    static int reprepares(sqlite3_stmt* s) { return sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0); }
    quint64 fitEpoch() const { return depth_ > 0 ? readEpoch_ : 0; }
    // Compares the columns; forgets the tables when they are not the same.
    bool stillFits(sqlite3_stmt* s, const ResultColumns& columns);
    [[noreturn, gnu::cold]] void refuseLost();
    const Error& markLost(const Error& cause);
    Error describeError(int rc, const QString& sql) const;
    sqlite3* openedHandle();
    void openPhysical();
    // Finalizes the cached statements; one still lent out is retired instead.
    void emptyCache();
    static void updateHook(void* self, int op, const char* dbName, const char* table, long long rowid);
    void upgradeTable(const QString& table, qint64 mark);

    QString path_;
    sqlite3* db_ = nullptr;
    sys::FileIdentity identity_;   // of the file opened
    quint64 identityTenure_ = 0;   // the use locks' tenure when it was taken (usageGuard)
    quint64 brokenTenure_ = 0;     // the tenure in which the file was replaced under a lost guard
    bool guardBroken() const;
    void noteIdentity(const sys::FileIdentity& now);
    QByteArray readGeneration(bool give);
    quint64 contentMark();         // of the file open (sys::FileIdentity)
    bool replacedWhileOpen_ = false;   // see reopenIfReplaced
    quint64 replacements_ = 0;
    SqlTextMap<std::unique_ptr<CachedStmt>> cache_;
    // Lowered name → meta.
    ShapeCache<QString, std::shared_ptr<const TableMeta>, SqlTextHash, SqlTextEqual> tables_{shapeEpoch_};
    EpochValue<bool> hasJetMeta_{shapeEpoch_};
    std::unordered_map<std::string, quint64> changes_;
    quint64 global_ = 0;
    int depth_ = 0;
    std::unique_ptr<Error> lost_;   // why the transaction was lost (see gate)
    // Raised when a transaction begins and when this program changes the
    // schema (see shapeFits): never 0.
    quint64 readEpoch_ = 1;
    // By flags (0 or ShimOrIgnore); a plan may be in use up the stack when
    // the epoch moves: the plans go at the next planning.
    using PlansByText = ShapeCache<QString, SqlPlan, SqlTextHash, SqlTextEqual>;
    PlansByText rewrites_[2] = {PlansByText(shapeEpoch_, 2001), PlansByText(shapeEpoch_, 2001)};
    PlansByText::Entry* lastPlan_[2] = {};   // the last found in each
    EpochValue<QSet<QString>> dateColumns_{shapeEpoch_};   // lowered names
};

// The layer's own tables (metadata, a rebuild's temporary) and SQLite's:
// never listed, never found as a table. The SQL condition is the same test
// for "name" in a query on sqlite_master.
bool isInternalTable(QStringView name);
// The layer's own columns (the hidden identity): never a field.
bool isInternalColumn(const char* name);
// The cause, as the opening says it, when the file open as `db` is of a
// layout newer than this build knows; "" when not (or unreadable).
QString newerLayoutCause(sqlite3* db);
// What keeps a file from being opened as one of the program's: a layout
// newer than this build knows, a trigger or view of its own, the layer's
// tables in another shape, numbers at their end. "" when nothing does.
QString layoutFault(sqlite3* db, const QString& path);
// The first table holding a row numbered at the end of what SQLite gives
// (its additions then fail as if the disk were full); "" when none.
QString tableNumberedToItsEnd(sqlite3* db);
inline constexpr const char* kUserTableSql =
    "lower(substr(name, 1, 7)) <> 'sqlite_' AND lower(substr(name, 1, 6)) <> '__jet_'";

// SQLite's process-wide settings, before anything opens a file with it.
void configureSqlite();

// Pool: one connection per canonical path.
std::shared_ptr<Connection> connectionFor(const QString& canonicalPath);
void dropFromPool(const QString& canonicalPath);   // closes the physical connection
void closeEveryConnection();

// SQL text helpers.
QString quoteIdent(QStringView name);
QString sqlLiteral(const Value& v);
QString asciiLower(QStringView s);

// Values in and out of statements.
void bindValue(sqlite3_stmt* s, int index, const Value& v);
void bindParams(sqlite3_stmt* s, const Params& params);
void bindParams(Stmt& s, const Params& params);
// Prepares sql with its parameters bound; a list parameter expands its "?"
// into one marker per element ("IN (?)" → "IN (?,?,?)").
Stmt prepareBound(Connection& c, const QString& sql, const Params& params, bool cache = true);
Value readColumn(sqlite3_stmt* s, int col, DaoType type);
// A text of the file from its UTF-8 bytes (what QString::fromUtf8 gives,
// with less work for short texts).
QString textOfBytes(const char* p, qsizetype bytes);
// A column value already taken from the statement, of SQLite type `sqliteType`.
Value readValue(sqlite3_value* c, int sqliteType, DaoType type);

// Jet's conversion when a value is assigned to a field (raises 3421, 3163,
// 3315, 6). The returned value is what is stored.
Value convertForField(const FieldInfo& f, const Value& v, const Locale& loc);
// Seek key conversion: as above, but a failure is 3464.
Value convertKey(const FieldInfo& f, const Value& v, const Locale& loc);

// Index order: Null lowest, numbers numerically, texts by TRNOCASE.
int compareValues(const Value& a, const Value& b);

// DAO type from a declared SQLite type ("VARCHAR(40)" → Text, size 40).
void typeFromDecl(const QString& decl, DaoType& type, int& size);
int daoTypeSize(DaoType t, int textSize);

// Column definition SQL for CREATE TABLE / ADD COLUMN.
QString columnSql(const FieldDef& f);

// Registers TRNOCASE, the Jet functions and LIKE on a new connection.
void registerFunctions(sqlite3* db);

// This process's id (one look-up per process and per fork).
pid_t currentPid();

// Sidecar lock (<file>.lck) held by each open handle, and the lock of a
// UsageLock: an open byte every holder locks (shared, or exclusive for one
// that must be alone) and a slot with the holder's owner line.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    // Raises 3356 when the file is held in a conflicting way.
    void acquire(const QString& dbPath, bool exclusive);
    // The same on the lock file itself: false when it is held in a
    // conflicting way (after waiting for a holder that is just opening or
    // closing it), or when its folder takes no file locks (unsupported()).
    // True, holding nothing, when the lock file cannot be opened at all (a
    // read-only folder).
    bool take(const QByteArray& lockFile, bool exclusive);
    void release();
    bool held() const { return lock_.isOpen(); }
    bool unsupported() const { return unsupported_; }
    // Whether the file held is still the one under its name (not deleted
    // or replaced by something outside the program meanwhile).
    bool stillAtPath() const;
    // The owner lines of every other holder (never this handle's own).
    QStringList otherLines() const;
    // Not inherited from the process this one was copied from (fork).
    bool ownedHere() const { return held() && pid_ == currentPid(); }

    // Turns this handle's shared hold into an exclusive one: false, with the
    // hold as it was, while another holds the file (one just opening or
    // closing it is waited for). makeShared turns it back.
    bool makeExclusive();
    void makeShared();
    // The owner line again, after the program's user changed.
    bool ownerLineCurrent() const;
    void writeOwnerLine();

    // Live owner lines of a file's sidecar (tab-separated: host, OS user,
    // program user, pid, program).
    static QStringList holders(const QString& dbPath);
    static QStringList linesOfFile(const QByteArray& lockFile);
    static QString lockedDescription(const QString& dbPath, bool record);

private:
    sys::ByteLock lock_;
    QByteArray path_;   // the sidecar, removed by the last holder
    QByteArray file_;   // the lock file held (also one opened read-only)
    pid_t pid_ = 0;
    int slot_ = -1;
    quint64 ownerGeneration_ = 0;
    bool unsupported_ = false;
};

// The process's use locks (UsageLock) as the files' connections see them.
// A tenure is a stretch during which the process held its use locks
// shared: it begins when the first is taken, and ends only when the
// program lets the last one go (its screens are closed then) and when the
// process takes one alone (its own restore or roll-over replaces files
// then). A hold lost on the way, to a lock file deleted from outside, ends
// nothing: the screens still show what they read. `lost`: in this tenure a
// held lock file was found deleted or replaced from outside, so another
// program may have replaced data files under a guard this process believed
// it held.
struct UsageGuard {
    int held = 0;
    quint64 tenure = 1;
    bool lost = false;
    bool running = false;   // a tenure runs
    void took();
    // `letGo`: the program let the lock go (not lost to the outside).
    void dropped(bool letGo);
    // False once a lock file held in this tenure has been found gone or
    // replaced, looked at now (from then on `lost`); true outside a tenure.
    bool stillGuarded();
};
UsageGuard& usageGuard();

// Workspace-wide transaction depth (Engine::beginTrans).
int workspaceDepth();

// Jet LIKE matching (pattern first), for tests of the wildcard rules.
bool jetLike(const QString& pattern, const QString& subject);

}  // namespace db::detail

namespace db::detail {
// Runs Jet DDL text (CREATE/DROP TABLE, CREATE/DROP INDEX, ALTER TABLE)
// through the schema code.
void executeJetDdl(const std::shared_ptr<Connection>& conn, StmtKind kind, const QString& sql);
// Every rebuild, index and metadata change goes through these.
FieldDef toFieldDef(const FieldInfo& f);
}  // namespace db::detail

namespace db {
class RecordsetPrivate;

// `fileStamp`: the connection's replacements() when the handle was opened.
// Adding, editing and deleting through the recordset are refused (the
// connection's replacedError) once its file is another one.
std::shared_ptr<RecordsetPrivate> makeRecordset(const std::shared_ptr<detail::Connection>& conn, QStringView source,
                                                RsType type, int options, Params params, bool readOnlyHandle,
                                                quint64 fileStamp);

namespace err {
constexpr int ReplacedElsewhere = 3197;   // the file was replaced by another program (a restore)
}
}  // namespace db
