#include "platform/db/Recordset.h"

#include "platform/db/Database.h"
#include "platform/db/Internal.h"
#include "platform/db/SqlTokens.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <sqlite3.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace db {

using namespace detail;

namespace {
// A freed block kept per thread for the next allocation of its kind: a
// query per key or per printed row opens a recordset and drops it each
// time, and the next one takes the blocks (the object, its row cells) the
// last one gave back instead of going to the allocator for them.
struct KeptBlock {
    void* p = nullptr;
    size_t bytes = 0;
    KeptBlock() = default;
    KeptBlock(const KeptBlock&) = delete;
    KeptBlock& operator=(const KeptBlock&) = delete;
    ~KeptBlock();
};

// Set when the thread's kept blocks are gone (thread or program end): what
// is freed after that goes straight back to the allocator.
thread_local bool tKeptGone = false;

KeptBlock::~KeptBlock()
{
    ::operator delete(p);
    p = nullptr;
    tKeptGone = true;
}

template <int Kind>
KeptBlock& keptBlock()
{
    static thread_local KeptBlock k;
    return k;
}

// Takes the kept block when it is big enough (and not much bigger).
inline void* takeBlock(KeptBlock& k, size_t bytes)
{
    if (k.p && k.bytes >= bytes && k.bytes <= 4 * bytes) {
        void* p = k.p;
        k.p = nullptr;
        return p;
    }
    return ::operator new(bytes);
}

// Keeps a freed block of up to 16 KB when none is kept.
inline void keepBlock(KeptBlock& k, void* p, size_t bytes)
{
    if (k.p || bytes > 16384) {
        ::operator delete(p);
        return;
    }
    k.p = p;
    k.bytes = bytes;
}

template <class T, int Kind>
struct KeptAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = KeptAllocator<U, Kind>;
    };
    KeptAllocator() = default;
    template <class U>
    KeptAllocator(const KeptAllocator<U, Kind>&) noexcept {}
    [[gnu::always_inline]] T* allocate(size_t n)
    {
        if (tKeptGone) return static_cast<T*>(::operator new(n * sizeof(T)));
        return static_cast<T*>(takeBlock(keptBlock<Kind>(), n * sizeof(T)));
    }
    [[gnu::always_inline]] void deallocate(T* p, size_t n) noexcept
    {
        if (tKeptGone) ::operator delete(p);
        else keepBlock(keptBlock<Kind>(), p, n * sizeof(T));
    }
    template <class U>
    bool operator==(const KeptAllocator<U, Kind>&) const noexcept { return true; }
};

struct NameEntry {
    quint32 hash;
    QString name;      // as the result names it: compared first
    QString lowered;
    int ordinal;
    bool ascii;        // the name is all ASCII: `bytes` holds it
    std::string bytes;
};
}  // namespace

// What a query's result looks like: its fields and their name table. Kept
// per connection and SQL text and shared by every recordset opened on it,
// so reopening the same query (a look-up per printed row) neither repeats
// the metadata work nor copies it.
struct QueryShape {
    std::vector<FieldInfo> fields;
    std::vector<int> baseCol;                // column ordinal in the base table, -1 for an expression
    // The statement's column of each field where the result holds the
    // layer's hidden columns (a table's identity, of "*"); empty: field i
    // is the statement's column i (after the row id a dynaset puts first).
    std::vector<int> stmtCols;
    // Field names, ASCII case-insensitive, found without allocating.
    std::vector<NameEntry> names;
    std::vector<int> nameSlots;              // open addressing into names; -1 empty
    // The statement's columns it was made of: used again only while they
    // are the statement's (Connection::shapeFits).
    ResultColumns columns;

    // Equal for names that differ only in ASCII case: setting bit 5 maps
    // 'A'..'Z' onto 'a'..'z' (and other characters onto something, which
    // only a hash may do). Four characters at a time.
    static quint32 foldHash(QStringView s)
    {
        constexpr quint64 fold = 0x0020'0020'0020'0020ull, mul = 0x9E37'79B9'7F4A'7C15ull;
        const char16_t* c = s.utf16();
        qsizetype n = s.size();
        quint64 h = quint64(n);
        for (; n >= 4; c += 4, n -= 4) {
            quint64 w;
            std::memcpy(&w, c, sizeof w);
            h = (h ^ (w | fold)) * mul;
        }
        quint64 w = 0;
        for (; n > 0; --n, ++c) w = (w << 16) | (*c | 0x20u);
        h = (h ^ w) * mul;
        return quint32(h >> 32);
    }

    // The same hash of an ASCII text given as bytes (a "" literal), each
    // group of four bytes spread to the four 16-bit units foldHash reads.
    // `high` collects the bytes' top bits: set, the text is not ASCII.
    static quint32 foldHashBytes(const char* s, size_t n, quint32& high)
    {
        constexpr quint64 fold = 0x0020'0020'0020'0020ull, mul = 0x9E37'79B9'7F4A'7C15ull;
        const auto* c = reinterpret_cast<const unsigned char*>(s);
        quint64 h = quint64(n);
        quint64 any = 0;
#if defined(__SSE2__)
        // Eight bytes widened at once into two groups of four units.
        const __m128i zero = _mm_setzero_si128();
        for (; n >= 8; c += 8, n -= 8) {
            quint64 x;
            std::memcpy(&x, c, sizeof x);
            any |= x;
            const __m128i w = _mm_unpacklo_epi8(_mm_cvtsi64_si128(qint64(x)), zero);
            h = (h ^ (quint64(_mm_cvtsi128_si64(w)) | fold)) * mul;
            h = (h ^ (quint64(_mm_cvtsi128_si64(_mm_unpackhi_epi64(w, w))) | fold)) * mul;
        }
#endif
        for (; n >= 4; c += 4, n -= 4) {
            quint32 x;
            std::memcpy(&x, c, sizeof x);
            any |= x;
            const quint64 w = quint64(x & 0xFFu) | (quint64(x & 0xFF00u) << 8) | (quint64(x & 0xFF0000u) << 16)
                              | (quint64(x & 0xFF000000u) << 24);
            h = (h ^ (w | fold)) * mul;
        }
        quint64 w = 0;
        for (; n > 0; --n, ++c) {
            any |= *c;
            w = (w << 16) | (*c | 0x20u);
        }
        h = (h ^ w) * mul;
        high = quint32(any & 0x8080'8080'8080'8080ull) | quint32((any & 0x8080'8080'8080'8080ull) >> 32);
        return quint32(h >> 32);
    }

    // Eight bytes at a time, the last group overlapping the one before: a
    // field name is a few such groups, not worth a library call.
    static bool sameBytes(const char* x, const char* y, size_t bytes)
    {
        const auto at = [](const char* p) { quint64 w; std::memcpy(&w, p, sizeof w); return w; };
        if (bytes < 8) {
            for (size_t i = 0; i < bytes; ++i) if (x[i] != y[i]) return false;
            return true;
        }
        for (size_t i = 0; i + 8 < bytes; i += 8)
            if (at(x + i) != at(y + i)) return false;
        return at(x + bytes - 8) == at(y + bytes - 8);
    }

    static bool sameText(QStringView a, const QString& b)
    {
        if (a.size() != b.size()) return false;
        return sameBytes(reinterpret_cast<const char*>(a.utf16()), reinterpret_cast<const char*>(b.constData()),
                         size_t(a.size()) * sizeof(char16_t));
    }

    static bool foldEqualsBytes(const char* a, size_t n, const QString& lowered)
    {
        if (qsizetype(n) != lowered.size()) return false;
        const QChar* l = lowered.constData();
        for (size_t i = 0; i < n; ++i) {
            char16_t c = char16_t(static_cast<unsigned char>(a[i]));
            if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
            if (c != l[i].unicode()) return false;
        }
        return true;
    }

    static bool foldEquals(QStringView a, const QString& lowered)
    {
        if (a.size() != lowered.size()) return false;
        const QChar* l = lowered.constData();
        for (qsizetype i = 0; i < a.size(); ++i) {
            char16_t c = a[i].unicode();
            if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
            if (c != l[i].unicode()) return false;
        }
        return true;
    }

    void addName(const QString& name, int ordinal)
    {
        const QString lowered = asciiLower(name);
        const quint32 h = foldHash(lowered);
        for (const NameEntry& e : names) if (e.hash == h && e.lowered == lowered) return;   // first one wins
        const bool ascii = std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
        names.push_back({h, name, lowered, ordinal, ascii, ascii ? name.toStdString() : std::string()});
    }

    void buildNames()
    {
        names.clear();
        for (size_t i = 0; i < fields.size(); ++i) {
            addName(fields[i].name, int(i));
            if (!fields[i].sourceTable.isEmpty())
                addName(fields[i].sourceTable + u'.' + fields[i].sourceField, int(i));
        }
        size_t cap = 8;
        while (cap < names.size() * 2) cap *= 2;
        nameSlots.assign(cap, -1);
        for (size_t k = 0; k < names.size(); ++k) {
            size_t at = names[k].hash & (cap - 1);
            while (nameSlots[at] >= 0) at = (at + 1) & (cap - 1);
            nameSlots[at] = int(k);
        }
    }

    int ordinalOf(QStringView name) const
    {
        if (nameSlots.empty()) return -1;
        const quint32 h = foldHash(name);
        const size_t mask = nameSlots.size() - 1;
        for (size_t at = h & mask; nameSlots[at] >= 0; at = (at + 1) & mask) {
            const NameEntry& e = names[size_t(nameSlots[at])];
            // Names are short: compared here, not by Qt's out-of-line comparison.
            if (e.hash == h && (sameText(name, e.name) || foldEquals(name, e.lowered))) return e.ordinal;
        }
        return -1;
    }

    // The same for a name given as UTF-8 bytes, without widening it when it
    // is ASCII (a "" literal nearly always is); kNotAscii when it is not.
    static constexpr int kNotAscii = -2;
    int ordinalOfBytes(const char* name) const
    {
        const size_t n = std::strlen(name);
        quint32 high = 0;
        const quint32 h = foldHashBytes(name, n, high);
        if (high) return kNotAscii;
        if (nameSlots.empty()) return -1;
        const size_t mask = nameSlots.size() - 1;
        for (size_t at = h & mask; nameSlots[at] >= 0; at = (at + 1) & mask) {
            const NameEntry& e = names[size_t(nameSlots[at])];
            if (e.hash != h || !e.ascii) continue;   // an ASCII text equals only an ASCII name
            if ((e.bytes.size() == n && sameBytes(name, e.bytes.data(), n)) || foldEqualsBytes(name, n, e.lowered))
                return e.ordinal;
        }
        return -1;
    }
};

// The rows of a dynaset or snapshot, one block of values: a row is a span
// of `width` values (one allocation for a whole result, not one a row).
//
// A text cell is kept as the file's UTF-8 bytes until it is first read,
// while they fit a buffer of the block's own: a keyed look-up reads a few
// fields of a wide row, and making a QString of every text of the row cost
// more than the look-up. Every way to a cell goes through cell() or a row
// span, which turn the kept bytes into the cell's text first.
class Rows {
public:
    Rows() noexcept {}   // the buffer needs no clearing: only what `used_` covers is read
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    void clear(size_t width)
    {
        width_ = width;
        n_ = 0;
        cells_.clear();
        if (!aside_.empty()) aside_ = {};
        cells_.reserve(width);   // a keyed look-up's one row: one allocation
        used_ = 0;
        if (anyPending_) { std::memset(pending_, 0, sizeof pending_); anyPending_ = false; }
    }
    size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    std::span<Value> operator[](size_t i)
    {
        if (anyPending_) decodeRange(i * width_, (i + 1) * width_);
        return {cells_.data() + i * width_, width_};
    }
    Value& cell(size_t row, size_t col)
    {
        const size_t k = row * width_ + col;
        if (anyPending_ && isPending(k)) decode(k);
        return cells_[k];
    }
    void append(Value&& v) { cells_.emplace_back(std::move(v)); }   // a value of the row being read
    void appendInt(qint64 v) { cells_.emplace_back(static_cast<long long>(v)); }
    // A text value of the row being read, from the statement's bytes.
    void appendText(const char* p, int bytes)
    {
        const size_t k = cells_.size();
        if (k < kCells && bytes >= 0 && bytes <= kLongestKept && room(size_t(bytes))) {
            copyBytes(buf_ + used_, p, size_t(bytes));
            cells_.emplace_back(static_cast<long long>((quint64(used_) << 32) | quint32(bytes)));
            used_ += size_t(bytes);
            pending_[k >> 6] |= quint64(1) << (k & 63);
            anyPending_ = true;
            return;
        }
        cells_.emplace_back(textOfBytes(p, bytes));
    }
    void endRow() { ++n_; }
    // A row whose cells are read later, each into its place (Null until then).
    void appendUnreadRow()
    {
        for (size_t i = 0; i < width_; ++i) cells_.emplace_back();
        ++n_;
    }
    // Before more rows follow a row handed out cell by cell: the cells move
    // to a new block and the old one stays until the next clear, so a value
    // a caller still holds by reference stays where it was.
    void setFirstRowAside()
    {
        std::vector<Value, KeptAllocator<Value, 1>> grown;
        grown.reserve(cells_.size() * 4);
        for (size_t k = 0; k < cells_.size(); ++k) grown.push_back(cell(k / width_, k % width_));
        aside_ = std::move(cells_);
        cells_ = std::move(grown);
    }
    void push_back(std::vector<Value>&& r)
    {
        for (Value& v : r) cells_.push_back(std::move(v));
        ++n_;
    }
    void erase(size_t i)
    {
        if (anyPending_) decodeRange(0, cells_.size());   // the kept bytes are found by cell number
        cells_.erase(cells_.begin() + qsizetype(i * width_), cells_.begin() + qsizetype((i + 1) * width_));
        --n_;
    }

private:
    // The first 256 cells (a wide row of a keyed look-up) may wait; texts of
    // up to 4 KB, in a buffer of up to 64 KB.
    static constexpr size_t kCells = 256;
    static constexpr int kLongestKept = 4096;
    static constexpr size_t kMostKept = 65536;
    bool isPending(size_t k) const { return k < kCells && (pending_[k >> 6] >> (k & 63)) & 1; }
    // Names, classes and numbers are a few bytes: copied in place (two
    // overlapping moves of a fixed size), the library call only for longer ones.
    static void copyBytes(char* to, const char* from, size_t n)
    {
        if (n >= 8 && n <= 16) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4 && n < 8) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 4, from + n - 4, 4);
        } else if (n < 4) {
            for (size_t i = 0; i < n; ++i) to[i] = from[i];
        } else {
            std::memcpy(to, from, n);
        }
    }
    bool room(size_t bytes)
    {
        if (bytes <= cap_ - used_) return true;
        size_t cap = cap_ * 2;
        while (cap - used_ < bytes) cap *= 2;
        if (cap > kMostKept) return false;
        auto grown = std::make_unique<char[]>(cap);
        std::memcpy(grown.get(), buf_, used_);
        heap_ = std::move(grown);
        buf_ = heap_.get();
        cap_ = cap;
        return true;
    }
    void decode(size_t k)
    {
        const quint64 at = quint64(cells_[k].asInt());
        cells_[k] = Value(textOfBytes(buf_ + (at >> 32), qsizetype(at & 0xffffffffu)));
        pending_[k >> 6] &= ~(quint64(1) << (k & 63));
    }
    void decodeRange(size_t from, size_t to)
    {
        for (size_t k = from; k < to && k < kCells; ++k) if (isPending(k)) decode(k);
    }

    size_t width_ = 0, n_ = 0;
    std::vector<Value, KeptAllocator<Value, 1>> cells_;
    std::vector<Value, KeptAllocator<Value, 1>> aside_;   // see setFirstRowAside
    bool anyPending_ = false;
    quint64 pending_[kCells / 64] = {};
    // The kept bytes: in the block's own buffer while they fit (with the
    // rest, the object stays within the allocator's fast sizes, about 1 KB),
    // then in one grown buffer.
    size_t used_ = 0;
    char* buf_ = inline_;
    size_t cap_ = sizeof inline_;
    std::unique_ptr<char[]> heap_;
    char inline_[256];
};

class RecordsetPrivate {
public:
    // Provided, so that make_shared does not clear the whole object (the
    // row block's text buffer) before the members set themselves.
    explicit RecordsetPrivate(const std::shared_ptr<Connection>& c) noexcept : conn(c) {}
    ~RecordsetPrivate()
    {
        if (pending) conn->pendingRows = nullptr;
    }
    std::shared_ptr<Connection> conn;
    RsType type = RsType::Dynaset;
    bool updatable = false;
    bool appendOnly = false;
    bool open = true;
    quint64 fileStamp = 0;    // the connection's replacements() at the handle's opening
    QString baseTable;
    std::shared_ptr<const QueryShape> shape;   // set by every way of opening
    const std::vector<FieldInfo>& fields() const { return shape->fields; }
    const std::vector<int>& baseCol() const { return shape->baseCol; }
    // The statement's column of field i (past the leading row id, if any).
    int stmtCol(int i) const { return shape->stmtCols.empty() ? i : shape->stmtCols[size_t(i)]; }
    QString rowSql;           // table-type: the row by rowid
    std::string baseKey;      // lowered base table, for the change counter
    QHash<QByteArray, QString> writeSql;   // INSERT/UPDATE text by assigned-field mask

    // Dynaset and snapshot rows.
    QString sql;
    Params params;
    Rows rows;
    std::vector<qint64> rowids;

    // Table-type order (rowid order, or the current index's).
    struct Entry {
        qint64 rowid;
        std::vector<Value> keys;
    };
    std::vector<Entry> order;
    int indexNo = -1;
    std::vector<int> keyCols;
    quint64 orderChange = ~0ull;
    quint64 orderVersion = 0;
    std::vector<Value> current;
    qint64 currentRowid = -1;
    quint64 currentChange = ~0ull;

    // Forward-only stream.
    Stmt stream;
    bool streamDone = false;

    // A query inside a transaction whose first row is still on its
    // statement: each column is read when first asked for, and the rest of
    // the rows (whether there are any) only when something needs them or
    // before anything else runs on the connection (which then calls
    // finishRows), so the rows are the same as if all had been read at
    // opening. A look-up by key that reads a few fields and closes needs
    // neither the other columns nor a second step. The statement's values
    // stay as they are until it is stepped or reset; the transaction
    // already holds the file's lock for as long.
    Stmt pending;
    quint64 unread = 0;                  // columns of the first row not read yet
    std::unique_ptr<Error> finishFailed; // finishing hit an error: raised at every use until a requery

    // The statement on its first row of `n` columns, left to be read later.
    void leaveWaiting(Stmt&& s, int n)
    {
        rows.appendUnreadRow();
        unread = n == 64 ? ~quint64(0) : (quint64(1) << n) - 1;
        pending = std::move(s);
        conn->pendingRows = this;
    }
    bool openWaiting(Connection::SqlPlan& pl);
    void openStream(std::shared_ptr<const void> hint, Connection::SqlPlan* plan);

    // Reads what is left of the first row and the rows after it, and lets
    // the statement go. An error is kept in finishFailed (the caller may be
    // another statement of the connection, not this recordset's user); one
    // that ended the transaction has also marked it lost, which the
    // connection's gate then refuses that statement with.
    void finishRows() noexcept;
    void dropPending()
    {
        if (!pending) return;
        conn->pendingRows = nullptr;
        pending = Stmt();
        unread = 0;
    }
    // A column of the first row read from the waiting statement into its place.
    Value& readPending(int ordinal) { return readPendingFrom(pending, ordinal); }
    Value& readPendingFrom(sqlite3_stmt* s, int ordinal)
    {
        Value& v = rows.cell(0, size_t(ordinal));
        v = readColumn(s, stmtCol(ordinal), fields()[size_t(ordinal)].type);
        unread &= ~(quint64(1) << ordinal);
        return v;
    }
    bool isUnread(int ordinal) const { return unread && ((unread >> ordinal) & 1); }

    qint64 pos = 0;
    bool afterDelete = false;
    bool noMatch = false;
    EditMode mode = EditMode::None;
    std::vector<Value> buffer;
    std::vector<char> dirty;
    qint64 editRowid = -1;
    qint64 lastModified = -1;

    qint64 count() const
    {
        if (type == RsType::Table) return qint64(order.size());
        if (type == RsType::ForwardOnly) return streamDone ? pos : pos + 1;
        return qint64(rows.size());
    }
    bool bof() const
    {
        if (type == RsType::ForwardOnly) return streamDone && pos == 0 && rows.empty() && current.empty();
        return count() == 0 || pos < 0;
    }
    bool eof() const
    {
        if (type == RsType::ForwardOnly) return streamDone;
        return count() == 0 || pos >= count();
    }

    void requireOpen() const
    {
        if (!open) throw Error(err::Generic, QStringLiteral("Kayıt kümesi kapalı."));
        if (finishFailed) throw *finishFailed;
    }

    // Takes a newly built shape: its name table, and the change counter key.
    void setShape(std::shared_ptr<QueryShape> built)
    {
        built->buildNames();
        shape = std::move(built);
        setBaseKey();
    }

    void setBaseKey()
    {
        if (baseTable.isEmpty()) baseKey.clear();
        else baseKey = asciiLower(baseTable).toStdString();
    }

    int ordinalOf(QStringView name) const { return shape->ordinalOf(name); }
    int ordinalOf(const char* name) const
    {
        const int o = shape->ordinalOfBytes(name);
        return o == QueryShape::kNotAscii ? shape->ordinalOf(Str(name)) : o;
    }

    void dropEdit() { mode = EditMode::None; }

    // ---- table-type
    void refreshOrder(bool force = false)
    {
        const quint64 change = conn->changeCount(baseKey);
        const quint64 version = conn->dataVersion();
        if (!force && change == orderChange && version == orderVersion) return;
        const qint64 keepRowid = (!order.empty() && pos >= 0 && pos < qint64(order.size())) ? order[size_t(pos)].rowid : -1;
        const bool atEof = pos >= qint64(order.size());
        QString sql;
        if (indexNo < 0) {
            sql = QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(quoteIdent(baseTable));
        } else {
            QStringList cols;
            for (int k : keyCols) cols << quoteIdent(fields()[size_t(k)].name);
            sql = QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY %1, rowid").arg(cols.join(u','), quoteIdent(baseTable));
        }
        order.clear();
        Stmt s = conn->prepare(sql);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            Entry e;
            e.rowid = sqlite3_column_int64(s, 0);
            e.keys.reserve(keyCols.size());
            for (size_t k = 0; k < keyCols.size(); ++k) e.keys.push_back(readColumn(s, int(k) + 1, fields()[size_t(keyCols[k])].type));
            order.push_back(std::move(e));
        }
        if (rc != SQLITE_DONE) conn->raise(rc, sql);
        orderChange = conn->changeCount(baseKey);
        orderVersion = version;
        currentChange = ~0ull;
        if (!force) {
            if (keepRowid >= 0) {
                auto it = std::find_if(order.begin(), order.end(), [&](const Entry& e) { return e.rowid == keepRowid; });
                pos = it == order.end() ? std::min<qint64>(pos, qint64(order.size())) : qint64(it - order.begin());
            } else if (atEof) {
                pos = qint64(order.size());
            }
        }
    }

    // Table-type rows are read on demand, and only the columns that the
    // previous row had read (a walk or a seek loop reads the same few
    // fields of a wide table); a column read for the first time loads the
    // whole row.
    std::vector<char> loaded, hot, used;
    bool allLoaded = false;
    QHash<QByteArray, QString> rowSqlByMask;
    // The columns and text of the row read before (a seek loop reads the
    // same ones row after row): the text again without a look-up. The
    // pointer is into rowSqlByMask, changed at every insertion there.
    std::vector<char> lastHot;
    const QString* lastHotSql = nullptr;

    const std::vector<Value>& tableRow(bool all)
    {
        const qint64 rowid = order[size_t(pos)].rowid;
        const quint64 change = conn->changeCount(baseKey);
        const bool sameRow = rowid == currentRowid && change == currentChange;
        if (sameRow && (!all || allLoaded)) return current;
        const size_t n = fields().size();
        if (hot.size() != n) { hot.assign(n, 1); used.assign(n, 0); }
        if (!sameRow && std::find(used.begin(), used.end(), 1) != used.end()) hot = used;
        if (!sameRow) used.assign(n, 0);
        const bool every = all || std::find(hot.begin(), hot.end(), 0) == hot.end();
        const QString* sql = nullptr;
        if (every) {
            if (rowSql.isEmpty()) {
                const auto meta = conn->table(baseTable);
                if (!meta) throw tableChangedError();
                rowSql = Connection::rowByIdSql(*meta);
            }
            sql = &rowSql;
        } else if (lastHotSql && hot == lastHot) {
            sql = lastHotSql;
        } else {
            const QByteArray mask(hot.data(), qsizetype(n));
            QString& text = rowSqlByMask[mask];
            if (text.isEmpty()) {
                QStringList cols;
                for (size_t i = 0; i < n; ++i) if (hot[i]) cols << quoteIdent(fields()[i].name);
                text = QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?1").arg(cols.join(u','), quoteIdent(baseTable));
            }
            lastHot = hot;
            lastHotSql = sql = &text;
        }
        Stmt s = conn->prepare(*sql);
        sqlite3_bind_int64(s, 1, rowid);
        const int rc = sqlite3_step(s);
        // Every column by its place: only while the table is the one opened.
        if (every && !conn->shapeFits(s, shape, shape->columns)) throw tableChangedError();
        if (rc == SQLITE_DONE) throw Error(err::RecordDeleted);
        if (rc != SQLITE_ROW) conn->raise(rc);
        current.resize(n);
        loaded.assign(n, 0);
        int col = 0;
        for (size_t i = 0; i < n; ++i) {
            if (!every && !hot[i]) { current[i] = Value(); continue; }
            current[i] = readColumn(s, every ? stmtCol(int(i)) : col++, fields()[i].type);
            loaded[i] = 1;
        }
        allLoaded = every;
        currentRowid = rowid;
        currentChange = change;
        return current;
    }

    Error tableChangedError() const
    {
        return Error(err::ReplacedElsewhere,
                     QStringLiteral("%1 tablosunun yapısı başka bir program tarafından değiştirildi. Bu ekranı kapatıp yeniden açınız.")
                         .arg(baseTable));
    }

    const Value& value(int ordinal)
    {
        // The common case first: a row of a dynaset or snapshot.
        if ((type == RsType::Dynaset || type == RsType::Snapshot) && !afterDelete && pos >= 0
            && size_t(pos) < rows.size()) {
            if (isUnread(ordinal) && pos == 0) return readPending(ordinal);
            return rows.cell(size_t(pos), size_t(ordinal));
        }
        if (type != RsType::Table || afterDelete || bof() || eof()) return row()[size_t(ordinal)];
        tableRow(false);
        if (!loaded[size_t(ordinal)]) tableRow(true);
        used[size_t(ordinal)] = 1;
        return current[size_t(ordinal)];
    }

    // Values of the current row.
    std::span<const Value> row()
    {
        if (afterDelete) throw Error(err::RecordDeleted);
        if (type == RsType::ForwardOnly) {
            if (streamDone) throw Error(err::NoCurrentRecord);
            return current;
        }
        if (bof() || eof()) throw Error(err::NoCurrentRecord);
        if (type == RsType::Table) return tableRow(true);
        return rows[size_t(pos)];
    }

    qint64 currentRowidOf()
    {
        if (type == RsType::Table) return order[size_t(pos)].rowid;
        return rowids.empty() ? -1 : rowids[size_t(pos)];
    }

    // A base row read back after an insert or update, shaped as this recordset's fields.
    // The columns are named: a column another program took away since the
    // opening is an error, never another column's value.
    std::vector<Value> readBack(qint64 rowid)
    {
        std::vector<Value> out(fields().size());
        QStringList cols;
        for (size_t i = 0; i < fields().size(); ++i) if (baseCol()[i] >= 0) cols << quoteIdent(fields()[i].sourceField);
        if (cols.isEmpty()) return out;
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?1").arg(cols.join(u','), quoteIdent(baseTable));
        Stmt s = conn->prepare(sql);
        sqlite3_bind_int64(s, 1, rowid);
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) conn->raise(rc, sql);
        if (rc != SQLITE_ROW) return out;
        int col = 0;
        for (size_t i = 0; i < fields().size(); ++i) {
            if (baseCol()[i] >= 0) out[i] = readColumn(s, col++, fields()[i].type);
        }
        return out;
    }

    // The row just written, as readBack gives it. When the write stands on
    // its own (no transaction: it is stored already) and the row cannot be
    // read back, the values written stand for it: the write is not reported
    // as failed for a read after it.
    std::vector<Value> storedRow(qint64 rowid, const std::vector<Value>& written)
    {
        if (conn->depth() > 0) return readBack(rowid);
        try {
            return readBack(rowid);
        } catch (const Error& e) {
            qCWarning(lcDb, "Yazılan satır geri okunamadı (%s); yazılan değerler gösteriliyor.", qUtf8Printable(e.description()));
            return written;
        }
    }

    // Reads the rows. `hint` is the shape remembered for this text when the
    // caller has one (only used when the query runs as written).
    // `plan` is the text's plan when it was opened by SQL text.
    void materialise(std::shared_ptr<const void> hint = {}, Connection::SqlPlan* plan = nullptr);
    // Appends the statement's rows from the current one (`rc` its step) and
    // returns the last step's code. `first`: a row id column before the
    // fields. `typed`: which columns have a declared type (nullptr: all).
    // `cols`: the statement's column of each field (empty: `first` on).
    int readRows(sqlite3_stmt* s, int rc, int first, int n, const std::vector<FieldInfo>& fs, const std::vector<bool>* typed,
                 const std::vector<int>& cols);
    void stepStream() { takeStreamStep(sqlite3_step(stream)); }
    void takeStreamStep(int rc)
    {
        if (rc == SQLITE_ROW) {
            current.clear();
            for (size_t i = 0; i < fields().size(); ++i) current.push_back(readColumn(stream, stmtCol(int(i)), fields()[i].type));
        } else {
            streamDone = true;
            current.clear();
            if (rc != SQLITE_DONE) conn->raise(rc, sql);
            stream = Stmt();
        }
    }
};

// Opening a recordset allocates this object once (with make_shared's 16
// bytes of counts). Blocks of up to 1032 bytes come from glibc's per-thread
// cache; a larger one takes the allocator's slow path on every look-up.
static_assert(sizeof(RecordsetPrivate) + 16 <= 1032, "RecordsetPrivate outgrew the allocator's fast sizes");

namespace {

// Result names that SQLite makes of an unnamed expression ("count(*)",
// "trim(jet_dtext(x))") become Jet's Expr1000, Expr1001, …
bool isIdentifier(const QString& s)
{
    if (s.isEmpty()) return false;
    for (QChar c : s) {
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'$')) return false;
    }
    return true;
}

bool isPlainName(QStringView s)
{
    // A SQL text is told at its first blank: what follows it is more than
    // blanks ("SELECT …"), without trimming the whole text first.
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c == u' ') {
            if (i > 0 && i + 1 < s.size() && s[i + 1].unicode() > u' ') return false;
            break;
        }
        if (c < u'0' || c == u'[' || c >= 0x80) break;
    }
    const QStringView t = s.trimmed();
    if (t.isEmpty()) return false;
    if (t.startsWith(u'[') && t.endsWith(u']')) return !t.mid(1, t.size() - 2).contains(u']');
    for (QChar c : t) {
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'$')) return false;
    }
    return true;
}

QString plainName(QStringView s)
{
    QStringView t = s.trimmed();
    if (t.startsWith(u'[')) t = t.mid(1, t.size() - 2);
    return t.toString();
}

// The single base table of a SELECT, when it has one and can be updated.
QString singleBaseTable(const QString& sql)
{
    const std::vector<Tok> t = tokenize(sql);
    int depth = 0;
    size_t from = t.size();
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind == Tk::LParen) { ++depth; continue; }
        if (t[i].kind == Tk::RParen) { --depth; continue; }
        if (depth) continue;
        if (t[i].is("distinct") || t[i].is("group") || t[i].is("union") || t[i].is("having") || t[i].is("join")) return {};
        if (t[i].is("from") && from == t.size()) from = i;
    }
    if (from + 1 >= t.size()) return {};
    const Tok& name = t[from + 1];
    if (name.kind != Tk::Word && name.kind != Tk::Ident) return {};
    size_t k = from + 2;
    if (k < t.size() && t[k].kind == Tk::Dot) return {};   // another file's table
    if (k < t.size() && t[k].is("as")) ++k;
    if (k < t.size() && (t[k].kind == Tk::Word || t[k].kind == Tk::Ident) && !t[k].is("where") && !t[k].is("order")) ++k;
    if (k < t.size() && !t[k].is("where") && !t[k].is("order")) return {};
    return name.kind == Tk::Ident ? name.value : name.text;
}

}  // namespace

namespace {
// The statement's columns from `first` on that are fields: all but the
// layer's hidden identity of a table, as "*" brings it (unnamed by the
// query: asked for by name, "rowid", it carries that name). Empty when
// every column is one.
std::vector<int> shownColumns(sqlite3_stmt* s, int first)
{
    std::vector<int> cols;
    const int count = sqlite3_column_count(s);
    bool hidden = false;
    for (int c = first; c < count; ++c) {
        const char* origin = sqlite3_column_origin_name(s, c);
        if (origin && isInternalColumn(origin) && std::strcmp(origin, sqlite3_column_name(s, c)) == 0) {
            hidden = true;
            continue;
        }
        cols.push_back(c);
    }
    if (!hidden) cols.clear();
    return cols;
}
}  // namespace

int RecordsetPrivate::readRows(sqlite3_stmt* s, int rc, int first, int n, const std::vector<FieldInfo>& fs,
                               const std::vector<bool>* typed, const std::vector<int>& cols)
{
    for (; rc == SQLITE_ROW; rc = sqlite3_step(s)) {
        for (int i = 0; i < n; ++i) {
            sqlite3_value* c = sqlite3_column_value(s, cols.empty() ? i + first : cols[size_t(i)]);
            const int t = sqlite3_value_type(c);
            const DaoType ft = (!typed || (*typed)[size_t(i)]) ? fs[size_t(i)].type : DaoType::Memo;
            if (t == SQLITE_TEXT) rows.appendText(reinterpret_cast<const char*>(sqlite3_value_text(c)), sqlite3_value_bytes(c));
            // A whole number of a column that is not Yes/No or a date stays
            // the number (readValue's rule), made in place.
            else if (t == SQLITE_INTEGER && ft != DaoType::Boolean && ft != DaoType::Date) rows.appendInt(sqlite3_value_int64(c));
            else rows.append(readValue(c, t, ft));
        }
        rows.endRow();
        if (first) rowids.push_back(sqlite3_column_int64(s, 0));
    }
    return rc;
}

void RecordsetPrivate::finishRows() noexcept
{
    Stmt s = std::move(pending);
    conn->pendingRows = nullptr;
    try {
        const std::vector<FieldInfo>& fs = fields();
        for (int i = 0; unread; ++i) if (isUnread(i)) readPendingFrom(s, i);
        int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            rows.setFirstRowAside();
            rc = readRows(s, rc, 0, int(fs.size()), fs, nullptr, shape->stmtCols);
        }
        if (rc != SQLITE_DONE) conn->raise(rc, sql);
    } catch (const Error& e) {
        finishFailed = std::make_unique<Error>(e);
    } catch (...) {
        finishFailed = std::make_unique<Error>(err::Generic, QStringLiteral("Kayıt kümesinin satırları okunamadı."));
    }
    unread = 0;
}

void finishPendingRows(RecordsetPrivate* p) noexcept { p->finishRows(); }

void RecordsetPrivate::materialise(std::shared_ptr<const void> hint, Connection::SqlPlan* plan)
{
    dropPending();
    finishFailed.reset();
    if (!rows.empty()) rows.clear(0);
    rowids.clear();
    const bool withRowid = !baseTable.isEmpty() && type == RsType::Dynaset;
    QString withRowidSql;
    if (withRowid) {
        // "SELECT …" → "SELECT _ROWID_ AS __jet_rowid, …"
        withRowidSql = sql;
        const qsizetype at = withRowidSql.indexOf(QLatin1String("select"), 0, Qt::CaseInsensitive);
        withRowidSql.insert(at + 6, QStringLiteral(" _ROWID_ AS __jet_rowid,"));
    }
    const QString& run = withRowid ? withRowidSql : sql;
    const bool list = std::any_of(params.begin(), params.end(), [](const Value& v) { return v.kind() == Value::Kind::List; });
    const bool planned = plan && !withRowid && !list;
    Stmt s = planned ? conn->prepare(run, *plan) : prepareBound(*conn, run, params);
    if (planned) bindParams(s, params);
    // The first step comes before the columns are looked at: a statement
    // kept from before a change of the table is prepared again by it, and
    // only then names the table's columns as they are now.
    int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) conn->raise(rc, run);   // before anything else runs
    const int first = withRowid ? 1 : 0;
    int n = sqlite3_column_count(s) - first;
    // Columns with a declared type; a known shape has them all.
    std::vector<bool> typed;
    const QueryShape* cached = nullptr;   // the known shape, then held by `shape`
    if (hint && !withRowid) {
        shape = std::static_pointer_cast<const QueryShape>(std::move(hint));
        cached = shape.get();
    } else if (const auto* known = conn->shapes.find(run)) {
        shape = std::static_pointer_cast<const QueryShape>(*known);
        cached = shape.get();
    }
    // Known, but of the table as it was before another program changed it:
    // made again of the table as it is now.
    if (cached && !conn->shapeFits(s, shape, cached->columns)) {
        cached = nullptr;
        shape.reset();
        if (plan) plan->shape.reset();
    }
    std::shared_ptr<QueryShape> sh;
    if (cached) {
        setBaseKey();
        n = int(cached->fields.size());
    } else {
        sh = std::make_shared<QueryShape>();
        sh->columns = ResultColumns::of(s);
        sh->stmtCols = shownColumns(s, first);
        if (!sh->stmtCols.empty()) n = int(sh->stmtCols.size());
        typed.assign(size_t(n), true);
    }
    std::shared_ptr<const TableMeta> base = (cached || baseTable.isEmpty()) ? nullptr : conn->table(baseTable);
    int exprCount = 0;
    for (int i = 0; i < n && !cached; ++i) {
        const int col = sh->stmtCols.empty() ? i + first : sh->stmtCols[size_t(i)];
        FieldInfo f;
        f.name = QString::fromUtf8(sqlite3_column_name(s, col));
        const char* tbl = sqlite3_column_table_name(s, col);
        const char* origin = sqlite3_column_origin_name(s, col);
        const char* decl = sqlite3_column_decltype(s, col);
        int bc = -1;
        bool found = false;
        if (tbl && origin) {
            auto meta = conn->table(QString::fromUtf8(tbl));
            if (meta) {
                const int k = meta->fieldIndex(QString::fromUtf8(origin));
                if (k >= 0) {
                    const QString alias = f.name;
                    f = meta->fields[size_t(k)];
                    f.name = alias;
                    found = true;
                    if (base && meta->name == base->name) bc = k;
                }
            }
        }
        if (!found) {
            if (!tbl && !isIdentifier(f.name)) f.name = QStringLiteral("Expr%1").arg(1000 + exprCount++);
            if (tbl) { f.sourceTable = QString::fromUtf8(tbl); f.sourceField = QString::fromUtf8(origin ? origin : ""); }
            if (decl) typeFromDecl(QString::fromUtf8(decl), f.type, f.size);
            else typed[size_t(i)] = false;
            f.allowZeroLength = true;
        }
        f.ordinalPosition = i;
        sh->fields.push_back(f);
        sh->baseCol.push_back(bc);
    }
    const std::vector<FieldInfo>& fs = cached ? cached->fields : sh->fields;
    rows.clear(size_t(n));
    // A known shape read by its plan inside a transaction: the first row
    // waits on its statement (see `pending`). Up to 64 columns, one bit each.
    if (cached && planned && rc == SQLITE_ROW && n <= 64 && conn->depth() > 0) {
        leaveWaiting(std::move(s), n);
        return;
    }
    rc = readRows(s, rc, first, n, fs, cached ? nullptr : &typed, cached ? cached->stmtCols : sh->stmtCols);
    if (rc != SQLITE_DONE) conn->raise(rc, run);
    if (!cached) {
        // An expression column takes its type from its first value.
        for (int i = 0; i < n; ++i) {
            if (typed[size_t(i)]) continue;
            FieldInfo& f = sh->fields[size_t(i)];
            f.type = DaoType::Text;
            f.size = 255;
            for (size_t k = 0; k < rows.size(); ++k) {
                const Value& v = rows[k][size_t(i)];
                if (v.isNull()) continue;
                if (v.kind() == Value::Kind::Int) { f.type = DaoType::Long; f.size = 4; }
                else if (v.kind() == Value::Kind::Real) { f.type = DaoType::Double; f.size = 8; }
                break;
            }
        }
        setShape(sh);
        if (std::all_of(typed.begin(), typed.end(), [](bool t) { return t; })) {
            conn->shapes.put(run, shape);
            cached = shape.get();
        }
    }
    // A snapshot's shape (never a dynaset's, whose text gets the row id)
    // is remembered with the text's plan.
    if (plan && !withRowid && cached && plan->shape != shape) plan->shape = shape;
    if (updatable && std::none_of(baseCol().begin(), baseCol().end(), [](int b) { return b >= 0; })) updatable = false;
}

// A snapshot of a text whose shape is known, inside a transaction (a
// look-up by key in a loop): the general way's work for this one case, kept
// short, since it runs for every look-up. False, with the statement let go,
// when the text needs the general way after all.
[[gnu::hot]] bool RecordsetPrivate::openWaiting(Connection::SqlPlan& pl)
{
    const auto* known = static_cast<const QueryShape*>(pl.shape.get());
    const int n = int(known->fields.size());
    if (n > 64) return false;
    for (const Value& v : params) if (v.kind() == Value::Kind::List) return false;
    sql = pl.r.sql;
    Stmt s = conn->prepare(sql, pl);
    bindParams(s, params);
    const int rc = sqlite3_step(s);   // before the columns are looked at, as in materialise()
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) conn->raise(rc, sql);
    if (!conn->shapeFits(s, pl.shape, known->columns)) {
        pl.shape.reset();
        return false;
    }
    shape = std::static_pointer_cast<const QueryShape>(pl.shape);
    rows.clear(size_t(n));
    if (rc == SQLITE_ROW) leaveWaiting(std::move(s), n);
    return true;
}

// A forward-only stream: its statement steps as the recordset moves.
void RecordsetPrivate::openStream(std::shared_ptr<const void> hint, Connection::SqlPlan* plan)
{
    // A text of the program's (a look-up by key, a count) is prepared
    // once, as for the other types; a list parameter changes the text.
    const bool list = std::any_of(params.begin(), params.end(), [](const Value& v) { return v.kind() == Value::Kind::List; });
    if (plan && !list) {
        stream = conn->prepare(sql, *plan);
        bindParams(stream, params);
    } else {
        stream = prepareBound(*conn, sql, params, false);
    }
    const int rc = sqlite3_step(stream);   // before the columns are looked at, as in materialise()
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) conn->raise(rc, sql);
    // The shapes of streams are kept apart from those of the other types
    // (no row id column; an untyped column is Memo).
    std::shared_ptr<const QueryShape> known = std::static_pointer_cast<const QueryShape>(hint);
    if (!known) {
        if (const auto* remembered = conn->streamShapes.find(sql))
            known = std::static_pointer_cast<const QueryShape>(*remembered);
    }
    if (known && !conn->shapeFits(stream, known, known->columns)) known.reset();
    if (known) {
        shape = std::move(known);
        setBaseKey();
    } else {
        auto sh = std::make_shared<QueryShape>();
        sh->columns = ResultColumns::of(stream);
        sh->stmtCols = shownColumns(stream, 0);
        const int n = sh->stmtCols.empty() ? sqlite3_column_count(stream) : int(sh->stmtCols.size());
        int exprCount = 0;
        for (int k = 0; k < n; ++k) {
            const int i = sh->stmtCols.empty() ? k : sh->stmtCols[size_t(k)];
            FieldInfo f;
            f.name = QString::fromUtf8(sqlite3_column_name(stream, i));
            const char* tbl = sqlite3_column_table_name(stream, i);
            const char* origin = sqlite3_column_origin_name(stream, i);
            bool found = false;
            if (tbl && origin) {
                if (auto meta = conn->table(QString::fromUtf8(tbl))) {
                    const int k = meta->fieldIndex(QString::fromUtf8(origin));
                    if (k >= 0) { const QString a = f.name; f = meta->fields[size_t(k)]; f.name = a; found = true; }
                }
            }
            if (!found) {
                if (!tbl && !isIdentifier(f.name)) f.name = QStringLiteral("Expr%1").arg(1000 + exprCount++);
                const char* decl = sqlite3_column_decltype(stream, i);
                if (decl) typeFromDecl(QString::fromUtf8(decl), f.type, f.size);
                else f.type = DaoType::Memo;
            }
            f.ordinalPosition = k;
            sh->fields.push_back(f);
            sh->baseCol.push_back(-1);
        }
        setShape(sh);
        conn->streamShapes.put(sql, shape);
    }
    if (plan && plan->streamShape != shape) plan->streamShape = shape;   // remembered with the plan
    pos = 0;
    takeStreamStep(rc);
}

[[gnu::hot]] std::shared_ptr<RecordsetPrivate> makeRecordset(const std::shared_ptr<Connection>& conn, QStringView source, RsType type,
                                                int options, Params params, bool readOnlyHandle, quint64 fileStamp)
{
    auto d = std::allocate_shared<RecordsetPrivate>(KeptAllocator<RecordsetPrivate, 0>(), conn);
    d->fileStamp = fileStamp;
    d->type = type;
    d->params = std::move(params);
    conn->ensureWorkspace();
    const bool plain = isPlainName(source);
    std::shared_ptr<const void> hint;
    Connection::SqlPlan* plan = nullptr;   // lasts while no other text is planned
    if (type == RsType::Table || (plain && (options & AppendOnly))) {
        if (!plain) throw Error(err::TableNotFound, errorText(err::TableNotFound) + QStringLiteral(" (%1)").arg(source));
        auto meta = conn->checkedTable(plainName(source));
        if (!meta) throw Error(err::TableNotFound, errorText(err::TableNotFound) + QStringLiteral(" (%1)").arg(source));
        d->baseTable = meta->name;
        auto sh = std::make_shared<QueryShape>();
        sh->columns = meta->columns;
        sh->fields = meta->fields;
        sh->stmtCols = meta->fieldColumns;
        for (size_t i = 0; i < meta->fields.size(); ++i) sh->baseCol.push_back(int(i));
        d->setShape(sh);
        d->updatable = !readOnlyHandle && meta->hasRowid;
        if (options & AppendOnly) {
            d->appendOnly = true;
            d->type = RsType::Dynaset;
            return d;
        }
        d->type = RsType::Table;
        d->refreshOrder(true);
        d->pos = 0;
        return d;
    }
    if (plain) {
        auto meta = conn->table(plainName(source));
        if (!meta) throw Error(err::TableNotFound, errorText(err::TableNotFound) + QStringLiteral(" (%1)").arg(source));
        d->sql = QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(quoteIdent(meta->name));
        d->baseTable = meta->name;
    } else {
        Connection::SqlPlan& pl = conn->plan(source, 0);
        plan = &pl;
        if (pl.r.kind != StmtKind::Select)
            throw Error(err::SyntaxError, QStringLiteral("Kayıt kümesi yalnızca SELECT sorgusuyla açılır."), 0, source.toString());
        if (type == RsType::Snapshot && pl.shape && conn->depth() > 0 && d->openWaiting(pl)) return d;
        d->sql = pl.r.sql;
        hint = type == RsType::ForwardOnly ? pl.streamShape : pl.shape;
        if (type == RsType::Dynaset) {
            if (!pl.baseKnown) {
                pl.base = singleBaseTable(pl.r.sql);
                pl.baseKnown = true;
            }
            const QString base = pl.base;
            if (!base.isEmpty()) {
                auto meta = conn->table(base);
                if (meta && meta->hasRowid) d->baseTable = meta->name;
            }
        }
    }
    if (type == RsType::ForwardOnly) {
        d->openStream(std::move(hint), plan);
        return d;
    }
    d->updatable = type == RsType::Dynaset && !readOnlyHandle && !d->baseTable.isEmpty();
    if (!d->updatable) d->baseTable.clear();
    d->materialise(std::move(hint), plan);
    d->pos = 0;
    return d;
}

// ---------------------------------------------------------------- Field

const FieldInfo& Field::info() const { return d_->fields()[size_t(ordinal_)]; }

[[gnu::hot]] const Value& Field::value() const
{
    d_->requireOpen();
    if (d_->mode != EditMode::None) return d_->buffer[size_t(ordinal_)];
    return d_->value(ordinal_);
}

sqlite3_value* Field::waiting() const
{
    if (d_->isUnread(ordinal_) && d_->open && !d_->finishFailed && d_->mode == EditMode::None)
        return sqlite3_column_value(d_->pending, d_->stmtCol(ordinal_));
    return nullptr;
}

// A text or a whole number of a first row still on its statement is made
// for the caller straight from it (as value() would read it), not kept
// first: a look-up that reads a name and a number and closes pays for one
// text and no copies.
[[gnu::hot]] QString Field::asStringWaiting() const
{
    if (sqlite3_value* c = waiting(); c && sqlite3_value_type(c) == SQLITE_TEXT)
        return textOfBytes(reinterpret_cast<const char*>(sqlite3_value_text(c)), sqlite3_value_bytes(c));
    return value().asString();
}

[[gnu::hot]] qint64 Field::asIntWaiting() const
{
    if (sqlite3_value* c = waiting(); c && sqlite3_value_type(c) == SQLITE_INTEGER) {
        const DaoType t = info().type;
        if (t != DaoType::Boolean && t != DaoType::Date) return sqlite3_value_int64(c);
    }
    return value().asInt();
}

void Field::setValue(const Value& v)
{
    d_->requireOpen();
    if (d_->mode == EditMode::None) throw Error(err::UpdateWithoutEdit);
    if (d_->baseCol()[size_t(ordinal_)] < 0) throw Error(err::ReadOnly, QStringLiteral("Alan güncellenemez (%1).").arg(info().name));
    d_->buffer[size_t(ordinal_)] = convertForField(info(), v, Engine::locale());
    d_->dirty[size_t(ordinal_)] = 1;
}

// ---------------------------------------------------------------- Recordset

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(const Recordset&) = default;
Recordset& Recordset::operator=(const Recordset&) = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::Recordset(std::shared_ptr<RecordsetPrivate> p) : d(std::move(p)) {}

namespace {
// The recordset, open, for what needs only its fields and first row.
[[gnu::always_inline]] inline RecordsetPrivate& reqFirst(const std::shared_ptr<RecordsetPrivate>& d)
{
    if (!d || !d->open) throw Error(err::Generic, QStringLiteral("Kayıt kümesi kapalı."));
    if (d->finishFailed) throw *d->finishFailed;
    return *d;
}

// The same with every row read (a first row waiting on its statement is
// finished first): for counting, moving, editing and the rest.
RecordsetPrivate& req(const std::shared_ptr<RecordsetPrivate>& d)
{
    if (d && d->pending) d->finishRows();
    return reqFirst(d);
}
}  // namespace

bool Recordset::isOpen() const { return d && d->open; }

void Recordset::close()
{
    if (!d) return;
    d->dropEdit();
    d->open = false;
    d->stream = Stmt();
    d->dropPending();
    d->rows.clear(0);
    d->order.clear();
}

RsType Recordset::type() const { return reqFirst(d).type; }
bool Recordset::updatable() const { return reqFirst(d).updatable; }
bool Recordset::bof() const { return reqFirst(d).bof(); }
bool Recordset::eof() const { return reqFirst(d).eof(); }
qint64 Recordset::recordCount() const { return req(d).count(); }

qint64 Recordset::absolutePosition() const
{
    RecordsetPrivate& p = req(d);
    if (p.bof() || p.eof() || p.afterDelete) return -1;
    return p.pos;
}

void Recordset::moveFirst()
{
    RecordsetPrivate& p = req(d);
    p.dropEdit();
    p.afterDelete = false;
    if (p.type == RsType::ForwardOnly) {
        if (p.pos != 0) throw Error(err::Generic, QStringLiteral("İleri yönlü kayıt kümesinde geri gidilemez."));
        return;
    }
    if (p.type == RsType::Table) p.refreshOrder();
    p.pos = 0;
}

void Recordset::moveLast()
{
    RecordsetPrivate& p = req(d);
    p.dropEdit();
    p.afterDelete = false;
    if (p.type == RsType::ForwardOnly) {
        while (!p.streamDone) { p.stepStream(); ++p.pos; }
        throw Error(err::Generic, QStringLiteral("İleri yönlü kayıt kümesinde son kayda gidilemez."));
    }
    if (p.type == RsType::Table) p.refreshOrder();
    if (p.count() == 0) return;
    p.pos = p.count() - 1;
}

void Recordset::moveNext()
{
    RecordsetPrivate& p = req(d);
    p.dropEdit();
    if (p.type == RsType::ForwardOnly) {
        if (p.streamDone) throw Error(err::NoCurrentRecord);
        p.stepStream();
        if (!p.streamDone) ++p.pos;
        return;
    }
    if (p.type == RsType::Table) p.refreshOrder();
    if (p.afterDelete) { p.afterDelete = false; return; }
    if (p.eof()) throw Error(err::NoCurrentRecord);
    ++p.pos;
}

void Recordset::movePrevious()
{
    RecordsetPrivate& p = req(d);
    p.dropEdit();
    if (p.type == RsType::ForwardOnly) throw Error(err::Generic, QStringLiteral("İleri yönlü kayıt kümesinde geri gidilemez."));
    if (p.type == RsType::Table) p.refreshOrder();
    if (p.afterDelete) { p.afterDelete = false; --p.pos; return; }
    if (p.bof()) throw Error(err::NoCurrentRecord);
    --p.pos;
}

void Recordset::move(qint64 n)
{
    RecordsetPrivate& p = req(d);
    if (n == 0) return;
    if (p.type == RsType::ForwardOnly) {
        if (n < 0) throw Error(err::Generic, QStringLiteral("İleri yönlü kayıt kümesinde geri gidilemez."));
        for (qint64 i = 0; i < n; ++i) moveNext();
        return;
    }
    p.dropEdit();
    if (p.type == RsType::Table) p.refreshOrder();
    if (p.count() == 0 || (!p.afterDelete && ((n > 0 && p.eof()) || (n < 0 && p.bof())))) throw Error(err::NoCurrentRecord);
    if (p.afterDelete) { p.afterDelete = false; n -= n > 0 ? 1 : 0; }
    p.pos = std::clamp<qint64>(p.pos + n, -1, p.count());
}

void Recordset::requery()
{
    // The rows are read again: what was left waiting is let go unread, and
    // an error in finishing it was the rows' before, not the new ones'.
    if (!d || !d->open) throw Error(err::Generic, QStringLiteral("Kayıt kümesi kapalı."));
    RecordsetPrivate& p = *d;
    p.dropPending();
    p.finishFailed.reset();
    p.dropEdit();
    p.afterDelete = false;
    p.noMatch = false;
    if (p.type == RsType::Table) p.refreshOrder(true);
    else if (p.type == RsType::ForwardOnly) throw Error(err::Generic, QStringLiteral("İleri yönlü kayıt kümesi yeniden sorgulanamaz."));
    else if (!p.appendOnly) p.materialise();
    p.pos = 0;
}

void Recordset::setIndex(const Str& name)
{
    RecordsetPrivate& p = req(d);
    if (p.type != RsType::Table) throw Error(err::NotAnIndex, QStringLiteral("Dizin yalnızca tablo türü kayıt kümesinde kullanılır."));
    auto meta = p.conn->table(p.baseTable);
    if (!meta) throw Error(err::TableNotFound);
    const int k = meta->indexIndex(name);
    if (k < 0) throw Error(err::NotAnIndex, errorText(err::NotAnIndex) + QStringLiteral(" (%1)").arg(name));
    p.dropEdit();
    p.afterDelete = false;
    p.indexNo = k;
    p.keyCols.clear();
    for (const QString& f : meta->indexes[size_t(k)].fields) {
        const int o = p.ordinalOf(f);
        if (o < 0) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(f));
        p.keyCols.push_back(o);
    }
    p.refreshOrder(true);
    p.pos = 0;
}

QString Recordset::index() const
{
    RecordsetPrivate& p = req(d);
    if (p.indexNo < 0) return {};
    auto meta = p.conn->table(p.baseTable);
    return meta && p.indexNo < int(meta->indexes.size()) ? meta->indexes[size_t(p.indexNo)].name : QString();
}

[[gnu::hot]] bool Recordset::seek(const Str& op, const QList<Value>& keysIn)
{
    RecordsetPrivate& p = req(d);
    if (p.type != RsType::Table) throw Error(err::NoCurrentIndex);
    if (p.indexNo < 0) throw Error(err::NoCurrentIndex);
    p.dropEdit();
    p.afterDelete = false;
    p.refreshOrder();
    if (keysIn.isEmpty() || keysIn.size() > qsizetype(p.keyCols.size()))
        throw Error(err::TypeMismatchInCriteria, QStringLiteral("Arama anahtarı sayısı dizine uymuyor."));
    std::vector<Value> keys;
    try {
        for (qsizetype i = 0; i < keysIn.size(); ++i)
            keys.push_back(convertKey(p.fields()[size_t(p.keyCols[size_t(i)])], keysIn[i], Engine::locale()));
    } catch (...) {
        p.noMatch = true;
        p.pos = p.count();
        throw;
    }
    const size_t k = keys.size();
    auto cmp = [&](const RecordsetPrivate::Entry& e) {
        for (size_t i = 0; i < k; ++i) {
            const Value& a = e.keys[i];
            const Value& b = keys[i];
            int c;
            if (a.kind() == Value::Kind::Int && b.kind() == Value::Kind::Int) {
                const qint64 x = a.asInt(), y = b.asInt();
                c = x < y ? -1 : x > y ? 1 : 0;
            } else {
                c = compareValues(a, b);
            }
            if (c) return c;
        }
        return 0;
    };
    const auto lower = std::partition_point(p.order.begin(), p.order.end(), [&](const auto& e) { return cmp(e) < 0; });
    const auto upper = std::partition_point(lower, p.order.end(), [&](const auto& e) { return cmp(e) == 0; });
    qint64 found = -1;
    const QString o = op.trimmed().toString();
    if (o == u"=") {
        if (lower != p.order.end() && cmp(*lower) == 0) found = lower - p.order.begin();
    } else if (o == u">=") {
        if (lower != p.order.end()) found = lower - p.order.begin();
    } else if (o == u">") {
        if (upper != p.order.end()) found = upper - p.order.begin();
    } else if (o == u"<=") {
        if (upper != p.order.begin()) found = (upper - p.order.begin()) - 1;
    } else if (o == u"<") {
        if (lower != p.order.begin()) found = (lower - p.order.begin()) - 1;
    } else {
        throw Error(err::SyntaxError, QStringLiteral("Geçersiz arama işleci: %1").arg(o));
    }
    p.noMatch = found < 0;
    p.pos = found < 0 ? p.count() : found;
    return !p.noMatch;
}

bool Recordset::noMatch() const { return reqFirst(d).noMatch; }

int Recordset::fieldCount() const { return int(reqFirst(d).fields().size()); }

[[gnu::hot]] Field Recordset::fields(const Str& name) const
{
    RecordsetPrivate& p = reqFirst(d);
    const int o = p.ordinalOf(name);
    if (o < 0) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(name));
    return Field(&p, o, p.unread != 0);
}

[[gnu::hot]] Field Recordset::fields(const char* name) const
{
    RecordsetPrivate& p = reqFirst(d);
    const int o = p.ordinalOf(name);
    if (o < 0) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(QString::fromUtf8(name)));
    return Field(&p, o, p.unread != 0);
}

[[gnu::hot]] Field Recordset::fields(int ordinal) const
{
    RecordsetPrivate& p = reqFirst(d);
    if (ordinal < 0 || ordinal >= int(p.fields().size())) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(ordinal));
    return Field(&p, ordinal, p.unread != 0);
}

bool Recordset::hasField(const Str& name) const { return reqFirst(d).ordinalOf(name) >= 0; }
int Recordset::fieldOrdinal(const Str& name) const { return reqFirst(d).ordinalOf(name); }
bool Recordset::hasField(const char* name) const { return reqFirst(d).ordinalOf(name) >= 0; }
int Recordset::fieldOrdinal(const char* name) const { return reqFirst(d).ordinalOf(name); }

QStringList Recordset::fieldNames() const
{
    QStringList out;
    for (const FieldInfo& f : reqFirst(d).fields()) out << f.name;
    return out;
}

const FieldInfo& Recordset::fieldInfo(int ordinal) const { return fields(ordinal).info(); }

void Recordset::addNew()
{
    RecordsetPrivate& p = req(d);
    if (p.fileStamp != p.conn->replacements()) throw p.conn->replacedError();
    if (!p.updatable) throw Error(err::ReadOnly);
    p.buffer.assign(p.fields().size(), Value());
    for (size_t i = 0; i < p.fields().size(); ++i) {
        if (p.baseCol()[i] < 0) continue;
        const FieldInfo& f = p.fields()[i];
        p.buffer[i] = f.defaultValue;
        if (f.type == DaoType::Boolean && p.buffer[i].isNull()) p.buffer[i] = Value(false);
    }
    p.dirty.assign(p.fields().size(), 0);
    p.mode = EditMode::Add;
}

void Recordset::edit()
{
    RecordsetPrivate& p = req(d);
    if (p.fileStamp != p.conn->replacements()) throw p.conn->replacedError();
    if (!p.updatable || p.appendOnly) throw Error(err::ReadOnly);
    p.dropEdit();
    const std::span<const Value> r = p.row();
    p.buffer.assign(r.begin(), r.end());
    p.editRowid = p.currentRowidOf();
    p.dirty.assign(p.fields().size(), 0);
    p.mode = EditMode::Edit;
}

void Recordset::update()
{
    RecordsetPrivate& p = req(d);
    if (p.mode == EditMode::None) throw Error(err::UpdateWithoutEdit);
    Connection& c = *p.conn;
    c.ensureWorkspace();
    // The rows and row ids held came from the file of the recordset's
    // opening: never written into another file under the name.
    c.refuseIfReplacedSince(p.fileStamp);
    auto meta = c.table(p.baseTable);
    if (!meta) throw Error(err::TableNotFound);
    std::vector<const Value*> vals;
    QByteArray mask(qsizetype(p.fields().size()) + 1, '0');
    mask[0] = p.mode == EditMode::Add ? 'A' : 'E';
    for (size_t i = 0; i < p.fields().size(); ++i) {
        if (!p.dirty[i] || p.baseCol()[i] < 0) continue;
        mask[qsizetype(i) + 1] = '1';
        vals.push_back(&p.buffer[i]);
    }
    QString& sql = p.writeSql[mask];
    if (sql.isEmpty()) {
        QStringList cols;
        for (size_t i = 0; i < p.fields().size(); ++i) {
            if (mask[qsizetype(i) + 1] == '1') cols << quoteIdent(p.fields()[i].sourceField);
        }
        if (p.mode == EditMode::Add) {
            if (cols.isEmpty()) {
                sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(meta->name));
            } else {
                QStringList marks;
                for (qsizetype i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
                sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteIdent(meta->name), cols.join(u','), marks.join(u','));
            }
        } else if (!cols.isEmpty()) {
            QStringList sets;
            for (const QString& col : cols) sets << col + QStringLiteral("=?");
            sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(quoteIdent(meta->name), sets.join(u','));
        }
    }
    if (p.mode == EditMode::Add) {
        Stmt s = c.prepare(sql);
        for (size_t i = 0; i < vals.size(); ++i) bindValue(s, int(i) + 1, *vals[i]);
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) c.raise(rc, sql);
        s = Stmt();
        const qint64 rowid = sqlite3_last_insert_rowid(c.handle());
        p.lastModified = rowid;
        p.mode = EditMode::None;
        if (p.type == RsType::Dynaset && !p.appendOnly) {
            const bool atEnd = p.pos >= p.count();
            std::vector<Value> stored = p.storedRow(rowid, p.buffer);
            for (size_t i = 0; i < stored.size(); ++i)
                if (p.baseCol()[i] >= 0 && p.fields()[i].autoIncrement && stored[i].isNull()) stored[i] = Value(rowid);
            p.rows.push_back(std::move(stored));
            p.rowids.push_back(rowid);
            if (atEnd) p.pos = p.count();
        }
        return;
    }
    // Edit
    if (!vals.empty()) {
        Stmt s = c.prepare(sql);
        int b = 1;
        for (const Value* v : vals) bindValue(s, b++, *v);
        sqlite3_bind_int64(s, b, p.editRowid);
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) c.raise(rc, sql);
        if (sqlite3_changes(c.handle()) == 0) throw Error(err::RecordDeleted);
    }
    p.lastModified = p.editRowid;
    p.mode = EditMode::None;
    if (p.type == RsType::Dynaset) {
        for (size_t i = 0; i < p.rowids.size(); ++i) {
            if (p.rowids[i] != p.editRowid) continue;
            const std::vector<Value> fresh = p.storedRow(p.editRowid, p.buffer);
            for (size_t k = 0; k < fresh.size(); ++k) if (p.baseCol()[k] >= 0) p.rows[i][k] = fresh[k];
        }
    }
}

void Recordset::cancelUpdate()
{
    RecordsetPrivate& p = req(d);
    p.mode = EditMode::None;
}

void Recordset::deleteRecord()
{
    RecordsetPrivate& p = req(d);
    if (p.fileStamp != p.conn->replacements()) throw p.conn->replacedError();
    if (!p.updatable || p.appendOnly) throw Error(err::ReadOnly);
    p.dropEdit();
    if (p.afterDelete) throw Error(err::RecordDeleted);
    if (p.bof() || p.eof()) throw Error(err::NoCurrentRecord);
    Connection& c = *p.conn;
    c.ensureWorkspace();
    c.refuseIfReplacedSince(p.fileStamp);
    const qint64 rowid = p.currentRowidOf();
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(quoteIdent(p.baseTable));
    Stmt s = c.prepare(sql);
    sqlite3_bind_int64(s, 1, rowid);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) c.raise(rc, sql);
    if (sqlite3_changes(c.handle()) == 0) throw Error(err::RecordDeleted);
    s = Stmt();
    if (p.type == RsType::Table) {
        p.order.erase(p.order.begin() + p.pos);
        p.orderChange = c.changeCount(p.baseKey);
    } else {
        p.rows.erase(size_t(p.pos));
        p.rowids.erase(p.rowids.begin() + p.pos);
    }
    p.afterDelete = true;
}

EditMode Recordset::editMode() const { return reqFirst(d).mode; }

qint64 Recordset::bookmark() const
{
    RecordsetPrivate& p = req(d);
    if (p.bof() || p.eof() || p.afterDelete) throw Error(err::NoCurrentRecord);
    if (p.type == RsType::Snapshot || p.rowids.empty()) return p.type == RsType::Table ? p.currentRowidOf() : p.pos;
    return p.currentRowidOf();
}

void Recordset::setBookmark(qint64 bm)
{
    RecordsetPrivate& p = req(d);
    p.dropEdit();
    p.afterDelete = false;
    if (p.type == RsType::Table) {
        p.refreshOrder();
        for (size_t i = 0; i < p.order.size(); ++i) if (p.order[i].rowid == bm) { p.pos = qint64(i); return; }
    } else if (p.rowids.empty()) {
        if (bm >= 0 && bm < p.count()) { p.pos = bm; return; }
    } else {
        for (size_t i = 0; i < p.rowids.size(); ++i) if (p.rowids[i] == bm) { p.pos = qint64(i); return; }
    }
    throw Error(err::NoCurrentRecord, QStringLiteral("Geçersiz yer imi."));
}

qint64 Recordset::lastModified() const { return req(d).lastModified; }

bool Recordset::findFirst(const std::function<bool(const Recordset&)>& pred)
{
    RecordsetPrivate& p = req(d);
    if (p.count() == 0) { p.noMatch = true; return false; }
    moveFirst();
    while (!p.eof()) {
        if (pred(*this)) { p.noMatch = false; return true; }
        ++p.pos;
    }
    p.noMatch = true;
    return false;
}

bool Recordset::findNext(const std::function<bool(const Recordset&)>& pred)
{
    RecordsetPrivate& p = req(d);
    p.dropEdit();
    if (p.eof()) { p.noMatch = true; return false; }
    ++p.pos;
    while (!p.eof()) {
        if (pred(*this)) { p.noMatch = false; return true; }
        ++p.pos;
    }
    p.noMatch = true;
    return false;
}

void copyFields(const Recordset& src, Recordset& dst, CopyMode mode)
{
    if (mode == CopyMode::ByPosition) {
        const int n = std::min(src.fieldCount(), dst.fieldCount());
        for (int i = 0; i < n; ++i) dst.fields(i).setValue(src.fields(i).value());
        return;
    }
    for (int i = 0; i < dst.fieldCount(); ++i) {
        const QString name = dst.fieldInfo(i).name;
        if (src.hasField(name)) dst.fields(i).setValue(src.fields(name).value());
    }
}

}  // namespace db
