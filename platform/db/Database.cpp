#include "platform/db/Database.h"

#include <optional>

#include "platform/db/Internal.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/HataNedeni.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/text/AppLocale.h"
#include "platform/db/JetSql.h"

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <sqlite3.h>
#include <cerrno>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace db {

using namespace detail;

class DatabasePrivate {
public:
    std::shared_ptr<Connection> conn;
    QString path;
    bool readOnly = false;
    bool open = false;
    quint64 replacements = 0;   // of the connection when this handle was opened
    FileLock lock;
    std::vector<std::pair<QString, std::unique_ptr<FileLock>>> attached;
    qint64 lastAffected = 0;

    void closeHandle()
    {
        if (!open) return;
        if (conn) {
            for (auto& [alias, l] : attached) {
                if (conn->physicallyOpen() && conn->depth() == 0)
                    sqlite3_exec(conn->handle(), QStringLiteral("DETACH DATABASE %1").arg(quoteIdent(alias)).toUtf8().constData(),
                                 nullptr, nullptr, nullptr);
            }
        }
        attached.clear();
        lock.release();
        open = false;
        conn.reset();
    }
    ~DatabasePrivate();
};

namespace {

struct Globals {
    QHash<QString, std::shared_ptr<Connection>> pool;
    QSet<DatabasePrivate*> handles;
    Locale locale;
    int wsDepth = 0;
    std::vector<std::weak_ptr<Connection>> enlisted;
};

Globals& g()
{
    static Globals* globals = new Globals;   // lives to the end: handles may close during exit
    return *globals;
}

DatabasePrivate& req(const std::shared_ptr<DatabasePrivate>& d)
{
    if (!d || !d->open || !d->conn) throw Error(err::Generic, QStringLiteral("Veritabanı açık değil."));
    return *d;
}

}  // namespace

DatabasePrivate::~DatabasePrivate()
{
    closeHandle();
    g().handles.remove(this);
}

namespace detail { void setLockOwnerSettings(const LockOwner& o); }   // LockFile.cpp

namespace detail {

std::shared_ptr<Connection> connectionFor(const QString& path)
{
    auto& pool = g().pool;
    auto it = pool.find(path);
    if (it != pool.end()) return *it;
    auto c = std::make_shared<Connection>(path);
    pool.insert(path, c);
    return c;
}

void dropFromPool(const QString& path)
{
    auto& pool = g().pool;
    auto it = pool.find(path);
    if (it == pool.end()) return;
    // Closing would silently undo work in progress: refuse instead.
    if ((*it)->depth() > 0)
        throw Error(err::Generic, QStringLiteral("Dosya açık bir işlemin içinde; önce işlem bitirilmeli: %1").arg(path));
    (*it)->closePhysical();
}

void closeEveryConnection()
{
    for (auto& c : g().pool) c->closePhysical();
}

int workspaceDepth() { return g().wsDepth; }

[[gnu::hot]] void Connection::ensureWorkspace()
{
    const int want = g().wsDepth;
    if (wsEnlisted >= want) return;
    if (wsEnlisted == 0) g().enlisted.push_back(weak_from_this());
    while (wsEnlisted < want) {
        begin(true);
        ++wsEnlisted;
    }
}

}  // namespace detail

// ---------------------------------------------------------------- Database

Database::Database() = default;
Database::~Database() = default;
Database::Database(const Database&) = default;
Database& Database::operator=(const Database&) = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;

namespace {

// SQLite's locks are not reliable on network file systems: the program is
// meant for one machine, so a file there gets a warning once.
void warnIfNetworkFile(const QString& path)
{
    static QSet<QString> checked;
    if (checked.contains(path)) return;
    checked.insert(path);
    struct statfs fs {};
    if (statfs(QFile::encodeName(path).constData(), &fs) != 0) return;
    const auto type = static_cast<unsigned long>(fs.f_type);
    const bool network = type == 0x6969UL /* NFS */ || type == 0x517BUL /* SMB */ || type == 0xFF534D42UL /* CIFS */
                         || type == 0xFE534D42UL /* SMB2 */ || type == 0x564C /* NCP */;
    if (!network) return;
    qWarning("Veritabanı dosyası bir ağ sürücüsünde: %s. Kilitler burada güvenilir değil; dosyayı yalnızca bu bilgisayar kullanmalı.",
             qUtf8Printable(path));
}

}  // namespace

Database Database::open(const QString& pathIn, const OpenOptions& options)
{
    // Open → look-up → close runs once per printed cell in places: the
    // resolved name of a path is remembered, with the file it led to, while
    // the name still leads to that file.
    struct Resolved {
        QString canonical;
        dev_t device = 0;
        ino_t inode = 0;
    };
    static QHash<QString, Resolved> resolved;
    const auto cached = resolved.constFind(pathIn);
    QString canonical = cached == resolved.cend() ? QString() : cached->canonical;
    // The one look at the file also tells whether it is still the file the
    // pooled connection has open.
    struct stat st {};
    bool known = !canonical.isEmpty() && sys::identityCalls().stat(QFile::encodeName(canonical).constData(), &st) == 0
                 && st.st_dev == cached->device && st.st_ino == cached->inode;
    if (!known) {
        const QString path = sys::resolvePath(pathIn);
        const QFileInfo fi(path);
        // A folder this user may not enter hides the file: told as such, not as missing.
        if (!fi.exists())
            if (const QString engel = sys::erisimEngeli(path); !engel.isEmpty()) throw Error(err::CannotOpen, engel);
        if (!fi.dir().exists()) throw Error(err::InvalidPath, errorText(err::InvalidPath) + QStringLiteral(" (%1)").arg(pathIn));
        if (!fi.exists()) throw Error(err::FileNotFound, errorText(err::FileNotFound) + QStringLiteral(" (%1)").arg(pathIn));
        if (fi.isDir()) throw damagedFile(pathIn);
        // A file of the data root is its own, not what a link put at its
        // name or at one of its folders leads to (anywhere, out of the data
        // root too): looked at from the root down, at every first look and
        // whenever the name leads to another file than before.
        if (!sys::reachedWithoutLink(path) && errno != ENOENT)
            throw Error(err::CannotOpen,
                        QStringLiteral("%1 dosyası açılmadı: dosya ya da bulunduğu klasörlerden biri başka bir yeri "
                                       "gösteren bir bağlantı ya da düz bir dosya değil; program veri klasöründeki bir "
                                       "dosyayı bağlantı üzerinden açmaz. Dosyada hiçbir şey değiştirilmedi.")
                            .arg(QDir::toNativeSeparators(path)));
        canonical = fi.canonicalFilePath();
        if (resolved.size() > 1000) resolved.clear();
        known = sys::identityCalls().stat(QFile::encodeName(canonical).constData(), &st) == 0;
        if (known)
            resolved.insert(pathIn, {canonical, st.st_dev, st.st_ino});
        else
            resolved.remove(pathIn);
    }

    warnIfNetworkFile(canonical);
    auto d = std::make_shared<DatabasePrivate>();
    d->path = canonical;
    d->readOnly = options.readOnly;
    d->lock.acquire(canonical, options.exclusive);
    try {
        d->conn = connectionFor(canonical);
        d->conn->reopenIfReplaced(known ? &st : nullptr);
        d->conn->handle();
        d->replacements = d->conn->stampOfNewHandle();
    } catch (const Error& e) {
        d->lock.release();
        if (e.number() == err::FileNotFound || e.number() == err::UnrecognizedFormat) throw damagedFile(pathIn);
        throw;
    }
    if (!d->readOnly && sqlite3_db_readonly(d->conn->handle(), "main") == 1) d->readOnly = true;
    d->open = true;
    g().handles.insert(d.get());
    Database db;
    db.d = d;
    return db;
}

Database Database::create(const QString& pathIn)
{
    const QString path = sys::resolvePath(pathIn);
    const QFileInfo fi(path);
    if (!fi.dir().exists()) throw Error(err::InvalidPath, errorText(err::InvalidPath) + QStringLiteral(" (%1)").arg(pathIn));
    if (fi.exists()) throw Error(err::DatabaseExists, errorText(err::DatabaseExists) + QStringLiteral(" (%1)").arg(pathIn));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw Error(err::Generic, QStringLiteral("Dosya oluşturulamadı: %1").arg(pathIn));
        f.close();
        sys::applyOwnerOnly(path);   // or the group's rights, in a folder a group shares
    }
    // An empty file reads as damaged: give it SQLite's header first.
    {
        configureSqlite();
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        if (rc == SQLITE_OK) sqlite3_busy_timeout(raw, 5000);
        if (rc == SQLITE_OK) rc = sqlite3_exec(raw, "PRAGMA user_version=0", nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        if (rc != SQLITE_OK) {
            QFile::remove(path);
            const int number = jetNumberFor(rc, {});
            throw Error(number, describeFailure(number, {}, pathIn), rc);
        }
    }
    const QString canonical = QFileInfo(path).canonicalFilePath();
    dropFromPool(canonical);
    Database db = open(canonical);
    db.d->conn->ensureJetMeta();
    return db;
}

bool giveNewGeneration(const QString& path)
{
    configureSqlite();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) sqlite3_busy_timeout(raw, 5000);
    bool meta = false;
    if (rc == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v2(raw, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='__jet_meta'", -1, &s, nullptr);
        if (rc == SQLITE_OK) {
            const int step = sqlite3_step(s);
            meta = step == SQLITE_ROW;
            if (step != SQLITE_ROW && step != SQLITE_DONE) rc = step;
        }
        sqlite3_finalize(s);
    }
    if (rc == SQLITE_OK && meta) {
        const QByteArray sql = "INSERT OR REPLACE INTO __jet_meta VALUES('file_generation', '" + sys::newGeneration() + "')";
        rc = sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(raw);
    return rc == SQLITE_OK;
}

bool Database::isOpen() const { return d && d->open; }
QString Database::path() const { return d ? d->path : QString(); }
bool Database::readOnly() const { return d && d->readOnly; }
bool Database::inTransaction() const { return d && d->conn && d->conn->depth() > 0; }

void Database::close()
{
    if (!d) return;
    d->closeHandle();
    g().handles.remove(d.get());
}

quint64 Database::fileStamp() const { return d ? d->replacements : 0; }

std::shared_ptr<detail::Connection> Database::connection() const { return d && d->open ? d->conn : nullptr; }

Schema Database::schema() const
{
    req(d);
    return Schema(*this);
}

qint64 Database::execute(const Str& jetSql, const Params& paramsIn, int flags)
{
    DatabasePrivate& p = req(d);
    Connection& c = *p.conn;
    // The plan keeps where its statement is in the connection's cache: a
    // write run once per row (an update by identity, an insert) finds it
    // without hashing its text. It lasts until the next plan is made.
    Connection::SqlPlan& plan = c.plan(jetSql, (flags & FailOnError) ? 0 : ShimOrIgnore);
    const Rewritten& r = plan.r;
    if (p.readOnly && r.kind != StmtKind::Select) throw Error(err::ReadOnly, errorText(err::ReadOnly), 0, jetSql.toString());
    if (r.kind != StmtKind::Select) {
        // A write of its own is a transaction's start: the file is looked at.
        if (c.depth() == 0) c.reopenIfReplaced();
        // A handle opened before the file was replaced writes no more: what
        // its screen shows came from the old file.
        c.refuseIfReplacedSince(p.replacements);
    }
    c.ensureWorkspace();
    if (r.kind == StmtKind::CreateTable || r.kind == StmtKind::DropTable || r.kind == StmtKind::CreateIndex
        || r.kind == StmtKind::DropIndex || r.kind == StmtKind::Other) {
        const Rewritten ddl = r;   // the schema code plans statements of its own
        executeJetDdl(p.conn, ddl.kind, ddl.sql);
        p.lastAffected = 0;
        return 0;
    }
    const QString& sql = r.sql;
    const bool list = std::any_of(paramsIn.begin(), paramsIn.end(), [](const Value& v) { return v.kind() == Value::Kind::List; });
    Stmt s = list ? prepareBound(c, sql, paramsIn) : c.prepare(sql, plan);
    if (!list) bindParams(s, paramsIn);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) {
        Error e = c.makeError(rc, sql);
        throw e;
    }
    p.lastAffected = sqlite3_changes64(c.handle());
    s = Stmt();
    if (r.kind == StmtKind::Delete) c.bumpAll();
    return p.lastAffected;
}

qint64 Database::recordsAffected() const { return d ? d->lastAffected : 0; }

[[gnu::hot]] Recordset Database::openRecordset(const Str& source, RsType type, int options, Params params)
{
    DatabasePrivate& p = req(d);
    return Recordset(makeRecordset(p.conn, source, type, options, std::move(params), p.readOnly, p.replacements));
}

Value Database::scalar(const Str& sql, const Params& params)
{
    Recordset rs = openRecordset(sql, RsType::ForwardOnly, 0, params);
    if (rs.eof() || rs.fieldCount() == 0) return {};
    return rs.fields(0).value();
}

void Database::attach(const QString& pathIn, const QString& alias)
{
    DatabasePrivate& p = req(d);
    const QString path = sys::resolvePath(pathIn);
    const QFileInfo fi(path);
    if (!fi.dir().exists()) throw Error(err::InvalidPath, errorText(err::InvalidPath) + QStringLiteral(" (%1)").arg(pathIn));
    if (!fi.exists()) throw Error(err::FileNotFound, errorText(err::FileNotFound) + QStringLiteral(" (%1)").arg(pathIn));
    if (emptyOrForeign(fi.canonicalFilePath())) throw damagedFile(pathIn);
    auto lock = std::make_unique<FileLock>();
    lock->acquire(fi.canonicalFilePath(), false);
    Stmt s = p.conn->prepare(QStringLiteral("ATTACH DATABASE ?1 AS %1").arg(quoteIdent(alias)), false);
    bindValue(s, 1, Value(fi.canonicalFilePath()));
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) p.conn->raise(rc);
    s = Stmt();
    // A damaged second file shows at once.
    Stmt chk = p.conn->prepare(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(quoteIdent(alias)), false);
    const int crc = sqlite3_step(chk);
    chk = Stmt();
    if (crc != SQLITE_ROW) {
        sqlite3_exec(p.conn->handle(), QStringLiteral("DETACH DATABASE %1").arg(quoteIdent(alias)).toUtf8().constData(), nullptr, nullptr, nullptr);
        throw damagedFile(pathIn);
    }
    p.attached.emplace_back(alias, std::move(lock));
}

void Database::detach(const QString& alias)
{
    DatabasePrivate& p = req(d);
    p.conn->exec(QStringLiteral("DETACH DATABASE %1").arg(quoteIdent(alias)));
    for (auto it = p.attached.begin(); it != p.attached.end(); ++it) {
        if (it->first.compare(alias, Qt::CaseInsensitive) == 0) { p.attached.erase(it); break; }
    }
}

namespace {

// The SQLite online backup of the connection `source` into the file
// `target`, opened with `flags` (besides read-write).
void backupInto(sqlite3* source, const QString& target, int flags = SQLITE_OPEN_CREATE)
{
    sqlite3* dst = nullptr;
    const QByteArray t = QFile::encodeName(QFileInfo(target).absoluteFilePath());
    int rc = sqlite3_open_v2(t.constData(), &dst, SQLITE_OPEN_READWRITE | flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(dst);
        throw Error(jetNumberFor(rc, {}), QStringLiteral("Yedek dosyası açılamadı: %1").arg(target), rc);
    }
    sqlite3_busy_timeout(dst, 5000);
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", source, "main");
    if (!b) {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(dst));
        sqlite3_close(dst);
        qCWarning(lcDb, "SQLite (%s) %s", qUtf8Printable(msg), qUtf8Printable(target));
        throw Error(err::Generic, QStringLiteral("Yedek alınamadı: %1").arg(target));
    }
    rc = sqlite3_backup_step(b, -1);
    sqlite3_backup_finish(b);
    const int closeRc = sqlite3_close(dst);
    if (rc != SQLITE_DONE || closeRc != SQLITE_OK) throw Error(jetNumberFor(rc, {}), QStringLiteral("Yedek alınamadı: %1").arg(target), rc);
    sys::applyOwnerOnly(target);   // or the group's rights, in a folder a group shares
}

}  // namespace

void Database::backupTo(const QString& target)
{
    DatabasePrivate& p = req(d);
    backupInto(p.conn->handle(), target);
}

void Database::backupOnto(const QString& target)
{
    DatabasePrivate& p = req(d);
    // The name as it leads now, without a link: a link put on its way
    // afterwards is refused by SQLite itself, and no file is made.
    const QString real = QFileInfo(target).canonicalFilePath();
    if (real.isEmpty()) throw Error(err::FileNotFound, errorText(err::FileNotFound) + QStringLiteral(" (%1)").arg(target));
    backupInto(p.conn->handle(), real, SQLITE_OPEN_NOFOLLOW);
}

void copyUnwritten(const QString& source, const QString& target)
{
    configureSqlite();
    if (emptyOrForeign(source)) throw damagedFile(source);
    sqlite3* src = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(source).constData(), &src, SQLITE_OPEN_READONLY, nullptr);
    const struct Kapat {
        sqlite3*& h;
        ~Kapat() { sqlite3_close(h); }
    } kapat{src};
    if (rc != SQLITE_OK) {
        const int number = jetNumberFor(rc, {});
        if (number == err::UnrecognizedFormat) throw damagedFile(source);
        throw Error(number, describeFailure(number, {}, source), rc);
    }
    sqlite3_busy_timeout(src, 5000);
    backupInto(src, target);
}

qint64 Database::lastInsertId() const
{
    DatabasePrivate& p = req(d);
    return sqlite3_last_insert_rowid(p.conn->handle());
}

Database::ContentStamp Database::contentStamp() const
{
    DatabasePrivate& p = req(d);
    ContentStamp s;
    sqlite3* h = p.conn->gate();
    unsigned int version = 0;
    // The pager's data version: changed by every change to the file, made
    // on this connection or committed by another (or another program).
    if (sqlite3_file_control(h, "main", SQLITE_FCNTL_DATA_VERSION, &version) == SQLITE_OK)
        s.version = version;
    s.changes = sqlite3_total_changes64(h);
    s.reopenings = p.conn->replacements();
    return s;
}

bool Database::writeLockedElsewhere(const QString& pathIn)
{
    const QFileInfo fi(sys::resolvePath(pathIn));
    if (!fi.isFile()) return false;
    configureSqlite();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(fi.canonicalFilePath()).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(raw, 0);
        rc = sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(raw);
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

QString Database::lockHolder(const QString& pathIn)
{
    const QString path = sys::resolvePath(pathIn);
    const QFileInfo fi(path);
    if (!fi.exists()) return {};
    const QString canonical = fi.canonicalFilePath();
    FileLock probe;
    try {
        probe.acquire(canonical, true);
        return {};
    } catch (const Error& e) {
        if (e.number() != err::OpenedExclusively) return {};
    }
    const QStringList lines = FileLock::holders(canonical);
    const QString host = lines.isEmpty() ? QString() : lines.first().section(u'\t', 0, 0).trimmed();
    return host.isEmpty() ? QStringLiteral("*") : host;
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(const Database& database, Mode mode)
{
    conn_ = database.connection();
    if (!conn_) throw Error(err::Generic, QStringLiteral("Veritabanı açık değil."));
    // A file replaced by another program since the last look: the new one is
    // opened (a handle from before is refused its writes, see execute).
    conn_->reopenIfReplaced();
    conn_->ensureWorkspace();
    conn_->begin(mode == Write);
    depth_ = conn_->depth();
    active_ = true;
}

Transaction::~Transaction()
{
    if (active_) {
        try { rollback(); } catch (...) {}
    }
}

void Transaction::commit()
{
    if (!active_) return;
    if (conn_->depth() != depth_) throw Error(err::Generic, QStringLiteral("İç içe işlemler sırasıyla kapatılmadı."));
    conn_->commit();
    active_ = false;
}

void Transaction::rollback()
{
    if (!active_) return;
    active_ = false;
    // Every level down to this one goes back, even after one failed; the
    // first failure is raised afterwards.
    std::optional<Error> failed;
    while (conn_->depth() >= depth_ && conn_->depth() > 0) {
        try {
            conn_->rollback();
        } catch (const Error& e) {
            if (!failed) failed = e;
        }
    }
    if (failed) throw *failed;
}

// ---------------------------------------------------------------- Engine

// The program's one number setting lives in text::AppLocale; the engine
// reads it from there and writes it there.
void Engine::setLocale(const Locale& locale)
{
    text::AppLocale a = text::AppLocale::current();
    a.decimalSeparator = locale.decimal;
    text::AppLocale::setCurrent(a);
}

const Locale& Engine::locale()
{
    Locale& l = g().locale;
    l.decimal = text::AppLocale::current().decimalSeparator;
    return l;
}
void Engine::setLockOwner(const LockOwner& owner) { setLockOwnerSettings(owner); }

void Engine::closeFile(const QString& path)
{
    const QFileInfo fi(sys::resolvePath(path));
    const QString canonical = fi.exists() ? fi.canonicalFilePath() : fi.absoluteFilePath();
    dropFromPool(canonical);
}

void Engine::closeAll()
{
    const auto handles = g().handles;
    for (DatabasePrivate* h : handles) h->closeHandle();
    g().handles.clear();
    g().wsDepth = 0;
    g().enlisted.clear();
    closeEveryConnection();
}

int Engine::openHandles(const QString& path)
{
    const QFileInfo fi(sys::resolvePath(path));
    const QString canonical = fi.exists() ? fi.canonicalFilePath() : fi.absoluteFilePath();
    int n = 0;
    for (DatabasePrivate* h : g().handles) if (h->open && h->path == canonical) ++n;
    return n;
}

void Engine::beginTrans()
{
    ++g().wsDepth;
}

void Engine::commitTrans()
{
    auto& gl = g();
    if (gl.wsDepth == 0) throw Error(err::Generic, QStringLiteral("Açık işlem yok."));
    for (auto it = gl.enlisted.begin(); it != gl.enlisted.end();) {
        auto c = it->lock();
        if (c && c->wsEnlisted == gl.wsDepth) {
            c->commit();
            --c->wsEnlisted;
        }
        if (!c || c->wsEnlisted == 0) it = gl.enlisted.erase(it);
        else ++it;
    }
    --gl.wsDepth;
}

void Engine::rollback()
{
    auto& gl = g();
    if (gl.wsDepth == 0) return;
    // Every connection goes back, even after one failed; the first failure
    // is raised afterwards.
    std::optional<Error> failed;
    for (auto it = gl.enlisted.begin(); it != gl.enlisted.end();) {
        auto c = it->lock();
        if (c && c->wsEnlisted == gl.wsDepth) {
            try {
                c->rollback();
            } catch (const Error& e) {
                if (!failed) failed = e;
            }
            --c->wsEnlisted;
        }
        if (!c || c->wsEnlisted == 0) it = gl.enlisted.erase(it);
        else ++it;
    }
    --gl.wsDepth;
    if (failed) throw *failed;
}

}  // namespace db
