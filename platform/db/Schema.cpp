/*
 * Changes and inspects the table structure of a SQLite database that is described in Jet terms.
 * The methods of Schema that change something take the connection from writable(), look the table
 * up and work inside a transaction. What SQLite cannot alter in place goes through rebuild(),
 * which copies the table under a temporary name and swaps it in. SQL objects and their __jet_
 * metadata rows must change together, and schemaChanged() follows. Jet DDL text is parsed into the
 * same Schema calls. The layout checks at the end use plain sqlite3 handles and return a message,
 * empty when nothing was found.
 */
#include "platform/db/Schema.h"

#include "platform/db/Database.h"
#include "platform/db/Internal.h"
#include "platform/db/JetSql.h"
#include "platform/db/SqlTokens.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <sqlite3.h>

namespace db {

using namespace detail;

// Names match without regard to case. The pointer leads into the fields vector, so it holds only
// while this TableDef lives and the vector is not changed; null means no such field.
const FieldInfo* TableDef::field(const Str& name) const
{
    for (const FieldInfo& f : fields) {
        if (QStringView(f.name).compare(name, Qt::CaseInsensitive) == 0) return &f;
    }
    return nullptr;
}

// The same lookup and the same pointer lifetime as field(), over the indexes.
const IndexDef* TableDef::index(const Str& name) const
{
    for (const IndexDef& i : indexes) {
        if (QStringView(i.name).compare(name, Qt::CaseInsensitive) == 0) return &i;
    }
    return nullptr;
}

namespace detail {

// Turns what was read from a table back into a definition that can be written again. rebuild() and
// addField() depend on this round trip, so a property left out here would be lost for every column
// at the next rebuild.
FieldDef toFieldDef(const FieldInfo& f)
{
    FieldDef d;
    d.name = f.name;
    d.type = f.type;
    // Only a Text field keeps its size; for other types a size that was read is dropped, as
    // normalised() does for new definitions.
    d.size = f.type == DaoType::Text ? f.size : 0;
    d.allowZeroLength = f.allowZeroLength;
    d.required = f.required;
    d.autoIncrement = f.autoIncrement;
    d.defaultValue = f.defaultValue;
    return d;
}

}  // namespace detail

namespace {

// A change that must happen whole: a transaction or, inside one, a savepoint.
class Atomic {
public:
    explicit Atomic(Connection& c) : c_(c) { c_.begin(true); }
    // Runs on every way out that did not commit, an exception or an early return included, so
    // callers need no cleanup of their own.
    ~Atomic() { if (!done_) c_.rollback(); }
    // done_ is set only after the commit has returned. If the commit throws, the destructor still
    // rolls back.
    void commit() { c_.commit(); done_ = true; }
private:
    Connection& c_;
    bool done_ = false;
};

// Looks a table up for callers that cannot go on without it; a missing one becomes an ItemNotFound
// error naming it. The returned pointer shares ownership of the metadata, so callers can keep
// reading it while they change the table.
std::shared_ptr<const TableMeta> requireTable(Connection& c, QStringView name)
{
    auto t = c.table(name);
    if (!t) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(name));
    return t;
}

// Brings a caller's definition into the one form the rest of the code expects, by clearing
// settings that do not belong to the type.
FieldDef normalised(FieldDef f)
{
    // A Text field with no size gets 255, one with 40 keeps 40, and a Long given with size 4 ends
    // with 0.
    if (f.type == DaoType::Text) { if (f.size <= 0) f.size = 255; }
    else f.size = 0;
    if (f.type != DaoType::Text && f.type != DaoType::Memo) f.allowZeroLength = false;
    // Only a Long can number rows. createTableSql() tests for both the flag and the type when it
    // decides whether the table needs a hidden identity column.
    if (f.type != DaoType::Long) f.autoIncrement = false;
    if (f.type == DaoType::Boolean) f.required = false;   // never Null anyway
    return f;
}

// Writes the Jet properties of one column to the layer's metadata. The caller must have made the
// __jet_ tables and should be inside the transaction that changes the table itself.
void writeColumnMeta(Connection& c, const QString& table, const FieldDef& f)
{
    Stmt s = c.prepare(QStringLiteral("INSERT OR REPLACE INTO __jet_columns(tbl, col, dao_type, size, azl, required, autoinc, default_value)"
                                      " VALUES(?1,?2,?3,?4,?5,?6,?7,?8)"));
    bindValue(s, 1, Value(table));
    bindValue(s, 2, Value(f.name));
    bindValue(s, 3, Value(int(f.type)));
    bindValue(s, 4, Value(daoTypeSize(f.type, f.size)));
    bindValue(s, 5, Value(f.allowZeroLength ? 1 : 0));
    bindValue(s, 6, Value(f.required ? 1 : 0));
    bindValue(s, 7, Value(f.autoIncrement ? 1 : 0));
    // The default is stored as the text of an SQL literal, and a missing default as Null. That
    // keeps "no default" apart from a default that is an empty text.
    bindValue(s, 8, f.defaultValue.isNull() ? Value() : Value(sqlLiteral(f.defaultValue)));
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) c.raise(rc);
}

// SQLite index names share one namespace across the whole database, while Jet names are per table.
// With the table in front, PrimaryKey on Orders becomes Orders__PrimaryKey and does not collide
// with PrimaryKey on another table.
QString physicalIndexName(const QString& table, const QString& index) { return table + QStringLiteral("__") + index; }

// Makes the real SQLite index. Only uniqueness is expressed here: a required key is enforced by
// the columns' own definitions, and ignoreNulls is merely recorded by writeIndexMeta().
void createPhysicalIndex(Connection& c, const QString& table, const IndexDef& ix)
{
    QStringList cols;
    for (const QString& f : ix.fields) cols << quoteIdent(f);
    // The arg() call with several arguments replaces all places in one pass, so a percent sign
    // inside a table or field name is not taken for another place. A unique index K on T over A
    // and B gives CREATE UNIQUE INDEX "T__K" ON "T" ("A", "B").
    c.exec(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
               .arg(ix.unique || ix.primary ? QStringLiteral("UNIQUE ") : QString(),
                    quoteIdent(physicalIndexName(table, ix.name)), quoteIdent(table), cols.join(QStringLiteral(", "))));
}

// Records the Jet side of an index next to its physical name. Call it together with
// createPhysicalIndex(), as both build that name in the same way.
void writeIndexMeta(Connection& c, const QString& table, const IndexDef& ix)
{
    Stmt s = c.prepare(QStringLiteral("INSERT OR REPLACE INTO __jet_indexes(tbl, name, physical, is_primary, is_unique, required,"
                                      " ignore_nulls, columns) VALUES(?1,?2,?3,?4,?5,?6,?7,?8)"));
    bindValue(s, 1, Value(table));
    bindValue(s, 2, Value(ix.name));
    bindValue(s, 3, Value(physicalIndexName(table, ix.name)));
    bindValue(s, 4, Value(ix.primary ? 1 : 0));
    // A primary index is recorded as unique and required even when the caller set neither flag.
    bindValue(s, 5, Value(ix.unique || ix.primary ? 1 : 0));
    bindValue(s, 6, Value(ix.required || ix.primary ? 1 : 0));
    bindValue(s, 7, Value(ix.ignoreNulls ? 1 : 0));
    // Field names are kept in key order in one text, joined with a semicolon: A and B become
    // "A;B".
    bindValue(s, 8, Value(ix.fields.join(u';')));
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) c.raise(rc);
}

// Loads the relation records in the order they were added. createTableSql(), the key checks and
// the rename code all work from these rows rather than from the FOREIGN KEY text in the schema.
std::vector<RelationDef> readRelations(Connection& c)
{
    std::vector<RelationDef> out;
    // Without the metadata tables there can be no recorded relation, and the query below would
    // fail.
    if (!c.hasJetMeta()) return out;
    Stmt s = c.prepare(QStringLiteral("SELECT name, tbl, ftbl, fields, ffields, attributes FROM __jet_relations ORDER BY rowid"));
    while (sqlite3_step(s) == SQLITE_ROW) {
        RelationDef r;
        auto txt = [&](int i) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i))); };
        r.name = txt(0);
        r.table = txt(1);
        r.foreignTable = txt(2);
        // The two lists belong together by position: "A;B" with "X;Y" means that X refers to A and
        // Y to B.
        r.fields = txt(3).split(u';', Qt::SkipEmptyParts);
        r.foreignFields = txt(4).split(u';', Qt::SkipEmptyParts);
        r.attributes = sqlite3_column_int(s, 5);
        out.push_back(r);
    }
    return out;
}

// relationTable: the table whose relations give FOREIGN KEY clauses (the
// rebuilt table, when the new one is made under a temporary name).
QString createTableSql(Connection& c, const QString& name, const std::vector<FieldDef>& fields, const QString& relationTable = {})
{
    const QString relTable = relationTable.isEmpty() ? name : relationTable;
    QStringList parts;
    // The rows' identity: SQLite's own numbering, never giving a number
    // twice (see "Identity" in Connection.cpp); a table with an AutoNumber
    // has it in that column.
    if (std::none_of(fields.begin(), fields.end(), [](const FieldDef& f) { return f.autoIncrement && f.type == DaoType::Long; }))
        parts << QStringLiteral("%1 INTEGER PRIMARY KEY AUTOINCREMENT").arg(quoteIdent(QString::fromLatin1(kIdentityColumn)));
    for (const FieldDef& f : fields) parts << columnSql(f);
    for (const RelationDef& r : readRelations(c)) {
        // The clause belongs to the referring side, so only relations in which this table is the
        // foreign one count. A table that refers to itself is included.
        if (r.foreignTable.compare(relTable, Qt::CaseInsensitive) != 0) continue;
        QStringList fk, pk;
        for (const QString& f : r.foreignFields) fk << quoteIdent(f);
        for (const QString& f : r.fields) pk << quoteIdent(f);
        // The jet3201_ prefix is also a marker: appendColumnText() searches for it to find where
        // the column definitions end. The attributes are bits, 256 for cascading updates and 4096
        // for cascading deletes, so 4352 gives both clauses and 0 gives neither.
        parts << QStringLiteral("CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%4)%5")
                     .arg(quoteIdent(QStringLiteral("jet3201_") + r.name), fk.join(u','), quoteIdent(r.table), pk.join(u','),
                          QString((r.attributes & 256) ? QStringLiteral(" ON UPDATE CASCADE") : QString())
                              + ((r.attributes & 4096) ? QStringLiteral(" ON DELETE CASCADE") : QString()));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdent(name), parts.join(QStringLiteral(", ")));
}

// 3201 when a row of the table, or of a table referring to it, lacks its key.
void checkForeignKeys(Connection& c, const QString& table)
{
    // SQLite's foreign_key_check looks at a table as the referring side. To cover both directions
    // the list holds the table itself and every table with a relation to it, each once.
    QStringList tables{table};
    for (const RelationDef& r : readRelations(c)) {
        if (r.table.compare(table, Qt::CaseInsensitive) == 0 && !tables.contains(r.foreignTable, Qt::CaseInsensitive))
            tables << r.foreignTable;
    }
    for (const QString& t : tables) {
        // A relation may name a foreign table that does not exist; it has no rows to check. The
        // table itself is checked in any case.
        if (!c.table(t) && t.compare(table, Qt::CaseInsensitive) != 0) continue;
        Stmt fk = c.prepare(QStringLiteral("PRAGMA foreign_key_check(%1)").arg(quoteIdent(t)), false);
        const int rc = sqlite3_step(fk);
        // A returned row is a violation, so the first one is enough to refuse the change.
        if (rc == SQLITE_ROW) throw Error(err::RelatedRecordRequired);
        if (rc != SQLITE_DONE) c.raise(rc);
    }
}

// One column of the table to be built. The vector's order is the new column order, and a source
// that differs from def.name is a rename that keeps the values.
struct Column {
    FieldDef def;
    QString source;   // column of the old table to copy from; "" → none
};

// Declared ahead because rebuild() and rebuildStaleChildren() call each other.
void rebuild(Connection& c, const TableMeta& old, const std::vector<Column>& cols, std::vector<IndexDef> indexes);
std::vector<Column> currentColumns(const TableMeta& t);

void rebuildStaleChildren(Connection& c, const QString& table, const std::vector<FieldDef>& defs)
{
    for (const RelationDef& r : readRelations(c)) {
        // A self-reference is skipped: its clause was already written from the relation records
        // when this table was rebuilt.
        if (r.table.compare(table, Qt::CaseInsensitive) != 0 || r.foreignTable.compare(table, Qt::CaseInsensitive) == 0) continue;
        bool stale = false;
        Stmt s = c.prepare(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(quoteIdent(r.foreignTable)), false);
        while (!stale && sqlite3_step(s) == SQLITE_ROW) {
            // Column 4 of foreign_key_list is the referenced column. When none of the parent's new
            // columns has that name, the clause still holds a name from before the change.
            const QString to = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 4)));
            stale = std::none_of(defs.begin(), defs.end(), [&](const FieldDef& f) { return f.name.compare(to, Qt::CaseInsensitive) == 0; });
        }
        // Ends the read before the child is rebuilt; a statement still running on the connection
        // can make SQLite refuse the DROP TABLE.
        s = Stmt();
        if (!stale) continue;
        auto child = c.table(r.foreignTable);
        if (child) rebuild(c, *child, currentColumns(*child), child->indexes);
    }
}

// The largest number the table `from` ever gave stays given in `to`, which
// takes its place (its newest rows may have been deleted).
void carrySequence(Connection& c, const QString& from, const QString& to)
{
    // Takes the higher of the two counters. If the old table had given 57 and the copied rows only
    // reached 40 in the new one, the next row must get 58, not 41.
    Stmt s = c.prepare(QStringLiteral("SELECT max(seq) FROM sqlite_sequence WHERE name IN (?1, ?2)"), false);
    bindValue(s, 1, Value(from));
    bindValue(s, 2, Value(to));
    // max() always returns one row; it is Null when neither table has a counter yet, and then
    // there is nothing to carry.
    if (!c.nextRow(s) || sqlite3_column_type(s, 0) == SQLITE_NULL) return;
    const qint64 seq = sqlite3_column_int64(s, 0);
    // sqlite_sequence has no unique key on the name, so the target's old row is deleted before the
    // new one is inserted. Otherwise two counters would stand for one table.
    s = c.prepare(QStringLiteral("DELETE FROM sqlite_sequence WHERE name=?1"), false);
    bindValue(s, 1, Value(to));
    if (const int rc = sqlite3_step(s); rc != SQLITE_DONE) c.raise(rc);
    s = c.prepare(QStringLiteral("INSERT INTO sqlite_sequence(name, seq) VALUES (?1, ?2)"), false);
    bindValue(s, 1, Value(to));
    sqlite3_bind_int64(s, 2, seq);
    if (const int rc = sqlite3_step(s); rc != SQLITE_DONE) c.raise(rc);
}

// Rebuilds a table in one transaction: new column list, values copied with
// the field conversion rules, indexes and metadata recreated.
void rebuild(Connection& c, const TableMeta& old, const std::vector<Column>& cols, std::vector<IndexDef> indexes)
{
    // The relation lookup and the metadata writes below need the layer's tables to exist.
    c.ensureJetMeta();
    const bool outer = c.depth() == 0;
    if (outer) c.exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
    try {
        Atomic tx(c);
        if (!outer) c.exec(QStringLiteral("PRAGMA defer_foreign_keys=ON"));
        const QString tmp = QStringLiteral("__jet_rebuild_") + old.name;
        std::vector<FieldDef> defs;
        for (const Column& col : cols) defs.push_back(col.def);
        // A table left under this temporary name would make the CREATE below fail.
        c.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoteIdent(tmp)));
        // Created under the temporary name but with the relations of the real one, so the FOREIGN
        // KEY clauses are right after the rename.
        c.exec(createTableSql(c, tmp, defs, old.name));

        bool hasAuto = false;
        QStringList srcCols, dstCols, marks;
        std::vector<FieldInfo> targets;
        for (const Column& col : cols) {
            if (col.def.autoIncrement) hasAuto = true;
            // A column without a source is left out of the INSERT, so existing rows get whatever
            // its definition gives: the default, Null, or the next number. A required column with
            // no default therefore fails as soon as there is a row to copy.
            if (col.source.isEmpty()) continue;
            srcCols << quoteIdent(col.source);
            dstCols << quoteIdent(col.def.name);
            marks << QStringLiteral("?");
            FieldInfo fi;
            fi.name = col.def.name;
            fi.type = col.def.type;
            fi.size = col.def.size;
            fi.allowZeroLength = col.def.allowZeroLength || col.def.type == DaoType::Boolean;
            fi.required = col.def.required;
            targets.push_back(fi);
        }
        // Runs parallel to targets: both loops skip the same columns, so index k means the same
        // column in the two vectors.
        std::vector<DaoType> srcTypes;
        for (const Column& col : cols) {
            if (col.source.isEmpty()) continue;
            const int k = old.fieldIndex(col.source);
            srcTypes.push_back(k >= 0 ? old.fields[size_t(k)].type : DaoType::Text);
        }
        if (!srcCols.isEmpty()) {
            // The rowid is read first and shifts the data columns by one, which is why the loop
            // below reads column k + 1.
            const QString sel = QStringLiteral("SELECT rowid, %1 FROM %2").arg(srcCols.join(u','), quoteIdent(old.name));
            // With an AutoNumber the row's number lives in that column and is copied like any
            // other value. Without one the rowid is copied explicitly, so rows keep their hidden
            // identity through the rebuild.
            const QString ins = hasAuto
                ? QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(quoteIdent(tmp), dstCols.join(u','), marks.join(u','))
                : QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (?, %3)").arg(quoteIdent(tmp), dstCols.join(u','), marks.join(u','));
            Stmt r = c.prepare(sel, false);
            Stmt w = c.prepare(ins, false);
            int rc;
            while ((rc = sqlite3_step(r)) == SQLITE_ROW) {
                int b = 1;
                // The rowid takes the first parameter and pushes the data values to the second and
                // later ones. With an AutoNumber the values start at the first.
                if (!hasAuto) sqlite3_bind_int64(w, b++, sqlite3_column_int64(r, 0));
                for (size_t k = 0; k < targets.size(); ++k) {
                    Value v = readColumn(r, int(k) + 1, srcTypes[k]);
                    // Null is copied as it stands and is left to the new table's constraints. For
                    // a Boolean target it goes through the conversion instead, since that type
                    // does not hold Null.
                    if (!(v.isNull() && targets[k].type != DaoType::Boolean)) {
                        FieldInfo relaxed = targets[k];
                        relaxed.allowZeroLength = true;   // stored "" stays "" (the check is for new input)
                        // Applies the rules for the new type, so a value that cannot be converted
                        // throws and the whole rebuild is rolled back.
                        v = convertForField(relaxed, v, Engine::locale());
                    }
                    bindValue(w, b++, v);
                }
                const int wrc = sqlite3_step(w);
                if (wrc != SQLITE_DONE) c.raise(wrc);
                // Makes the same prepared INSERT ready for the next row, with no value left over
                // from this one.
                sqlite3_reset(w);
                sqlite3_clear_bindings(w);
            }
            // The loop also ends on a read error. Without this test a half-copied table would go
            // on to replace the original.
            if (rc != SQLITE_DONE) c.raise(rc);
        }
        // The largest number the table ever gave stays given (its newest
        // rows may have been deleted).
        carrySequence(c, old.name, tmp);
        // The counter had to be carried over before this: SQLite removes a table's sqlite_sequence
        // row when the table is dropped, and renames the row together with the table in the next
        // step. The drop also frees the index names that are used again below.
        c.exec(QStringLiteral("DROP TABLE %1").arg(quoteIdent(old.name)));
        c.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteIdent(tmp), quoteIdent(old.name)));
        {
            // The old records go first. Rewriting alone would leave rows behind for columns that
            // were dropped or renamed, and the same holds for the indexes in the next block.
            Stmt d = c.prepare(QStringLiteral("DELETE FROM __jet_columns WHERE tbl=?1"));
            bindValue(d, 1, Value(old.name));
            sqlite3_step(d);
        }
        {
            Stmt d = c.prepare(QStringLiteral("DELETE FROM __jet_indexes WHERE tbl=?1"));
            bindValue(d, 1, Value(old.name));
            sqlite3_step(d);
        }
        for (const FieldDef& f : defs) writeColumnMeta(c, old.name, f);
        // Needs the final table name and the new column names, so callers that rename a field must
        // already have renamed it in these definitions.
        for (const IndexDef& ix : indexes) {
            createPhysicalIndex(c, old.name, ix);
            writeIndexMeta(c, old.name, ix);
        }
        // A table referring to a renamed key column still names the old one
        // in its FOREIGN KEY clause: rebuild it from the relation metadata.
        rebuildStaleChildren(c, old.name, defs);
        // Dropping the old table counted every row that referred to it as a
        // broken key, and refilling it under the same name does not take the
        // count back. Check the rows themselves instead: the rebuilt table
        // and the tables that refer to it.
        checkForeignKeys(c, old.name);
        tx.commit();
    } catch (...) {
        // The transaction object lived in the try block, so the rollback has already happened
        // here. The connection is told all the same, because its view of the schema may come from
        // the middle of the rebuild.
        c.schemaChanged();
        // Back from the savepoint the count is what it was before (nothing
        // outstanding), so deferring ends with nothing lost.
        if (outer) c.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
        else c.exec(QStringLiteral("PRAGMA defer_foreign_keys=OFF"));
        throw;
    }
    c.schemaChanged();
    // Only works after the commit above, for the same reason that it was switched off before the
    // transaction began.
    if (outer) c.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    // The rows are checked; switching deferring off drops the false count,
    // and later statements of the transaction are refused at once again.
    else c.exec(QStringLiteral("PRAGMA defer_foreign_keys=OFF"));
}

std::vector<Column> currentColumns(const TableMeta& t)
{
    // The starting point for every rebuild: each column is copied from itself, in the present
    // order. Callers then erase, move, add or edit entries, and position k matches t.fields[k]
    // until they do.
    std::vector<Column> cols;
    for (const FieldInfo& f : t.fields) cols.push_back({toFieldDef(f), f.name});
    return cols;
}

// Forgets a relation and rebuilds its foreign table without the FOREIGN KEY
// clause it gave.
void removeRelation(Connection& c, const RelationDef& r)
{
    // The record must go before the rebuild, because createTableSql() would read it and write the
    // clause again.
    Stmt s = c.prepare(QStringLiteral("DELETE FROM __jet_relations WHERE name=?1"));
    bindValue(s, 1, Value(r.name));
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) c.raise(rc);
    s = Stmt();
    // If the foreign table is gone, removing the record is all there is to do. The pointer keeps
    // the child's metadata alive while rebuild() reads it.
    if (auto child = c.table(r.foreignTable)) rebuild(c, *child, currentColumns(*child), child->indexes);
}

// The schema format number of the file (header offset 44): 4 for every
// file SQLite made in the last decade; 0 when it cannot be read.
int schemaFormat(Connection& c)
{
    // Reads the file directly rather than through SQLite. A path that is not a readable file gives
    // 0, and the caller then takes the slower, general route.
    QFile f(c.path());
    if (!f.open(QIODevice::ReadOnly) || !f.seek(44)) return 0;
    const QByteArray b = f.read(4);
    if (b.size() != 4) return 0;
    // The four bytes are big-endian, so 00 00 00 04 gives 4. The cast to uchar keeps a byte above
    // 127 from being sign-extended into the others.
    return (uchar(b[0]) << 24) | (uchar(b[1]) << 16) | (uchar(b[2]) << 8) | uchar(b[3]);
}

// Adds a nullable or defaulted column by writing its definition into the
// stored CREATE TABLE text, as ALTER TABLE ADD COLUMN does, but without the
// table check SQLite runs for a column with CHECK constraints (it costs more
// than the rest of the change). Safe because every existing row reads the
// column as Null or as the default, and the default is checked here by the
// same rules the constraints express. Only for tables whose text this layer
// wrote; false when the change must go the ordinary way.
bool appendColumnText(Connection& c, const TableMeta& t, const FieldDef& f)
{
    // A table without a rowid and a file with an older or unreadable format number are left to
    // ALTER TABLE.
    if (!t.hasRowid || schemaFormat(c) < 4) return false;
    if (!f.defaultValue.isNull() && f.type != DaoType::Boolean) {
        FieldInfo fi;
        fi.name = f.name;
        fi.type = f.type;
        fi.size = f.size;
        fi.allowZeroLength = f.allowZeroLength;
        fi.required = f.required;
        try {
            const Value v = convertForField(fi, f.defaultValue, Engine::locale());
            // The default is written into the schema as given, not as converted. If conversion
            // changes its kind or its literal, existing rows would read a value that the field's
            // rules do not produce, so the shortcut is refused.
            if (v.kind() != f.defaultValue.kind() || sqlLiteral(v) != sqlLiteral(f.defaultValue)) return false;
        } catch (const Error&) {
            return false;   // the ordinary way reports it
        }
    }
    QString sql;
    {
        Stmt s = c.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name=?1"), false);
        bindValue(s, 1, Value(t.name));
        // The lookup uses the name exactly as the metadata holds it; no match simply means the
        // ordinary way.
        if (sqlite3_step(s) != SQLITE_ROW) return false;
        sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    }
    const QString head = QStringLiteral("CREATE TABLE %1 (").arg(quoteIdent(t.name));
    // The exact beginning and the closing bracket at the very end tell this layer's own text from
    // others. Different quoting or spacing, or a table option after the bracket, ends the shortcut
    // here.
    if (!sql.startsWith(head) || !sql.endsWith(u')')) return false;
    // Column definitions come before the relation clauses this layer adds.
    qsizetype at = sql.indexOf(QLatin1String(", CONSTRAINT \"jet3201_"));
    // Without a relation clause the new column goes just before the closing bracket: ("a" TEXT)
    // becomes ("a" TEXT, ...). SQLite's grammar wants the columns before the table constraints,
    // hence the search above.
    if (at < 0) at = sql.size() - 1;
    sql.insert(at, QStringLiteral(", ") + columnSql(f));

    // Read before the change, so that exactly one can be added to it afterwards.
    Stmt v = c.prepare(QStringLiteral("PRAGMA schema_version"), false);
    if (sqlite3_step(v) != SQLITE_ROW) return false;
    const qint64 version = sqlite3_column_int64(v, 0);
    v = Stmt();
    Atomic tx(c);
    // SQLite refuses an UPDATE of sqlite_master without this setting. It belongs to the
    // connection, not the transaction, so a rollback does not undo it and each way out below has
    // to switch it off.
    c.exec(QStringLiteral("PRAGMA writable_schema=ON"));
    try {
        Stmt u = c.prepare(QStringLiteral("UPDATE sqlite_master SET sql=?1 WHERE type='table' AND name=?2"), false);
        bindValue(u, 1, Value(sql));
        bindValue(u, 2, Value(t.name));
        const int rc = sqlite3_step(u);
        if (rc != SQLITE_DONE) c.raise(rc);
        u = Stmt();
        // SQLite does not notice a hand-made edit of sqlite_master. Raising the number, say from
        // 12 to 13, makes connections discard the schema they hold and parse the text again.
        c.exec(QStringLiteral("PRAGMA schema_version=%1").arg(version + 1));
        c.exec(QStringLiteral("PRAGMA writable_schema=OFF"));
        // The text must read back as the table with one more column.
        Stmt n = c.prepare(QStringLiteral("SELECT count(*) FROM pragma_table_info(?1)"), false);
        bindValue(n, 1, Value(t.name));
        // With three fields and a hidden identity the count must be 3 + 1 + 1 = 5. Any other
        // answer returns without a commit, so the edited text is rolled back.
        if (sqlite3_step(n) != SQLITE_ROW || sqlite3_column_int64(n, 0) != qint64(t.fields.size()) + (t.hiddenIdentity ? 1 : 0) + 1) return false;
    } catch (const Error&) {
        // Calls SQLite directly and ignores the result, because an exception from inside this
        // handler would keep the caller from trying the ordinary way.
        sqlite3_exec(c.handle(), "PRAGMA writable_schema=OFF", nullptr, nullptr, nullptr);
        return false;   // the savepoint is rolled back; the ordinary way follows
    }
    tx.commit();
    return true;
}

// Relations naming a renamed column follow it (written before the rebuild,
// which makes the FOREIGN KEY clauses from them).
void renameInRelations(Connection& c, const QString& table, const QString& oldName, const QString& newName)
{
    if (!c.hasJetMeta()) return;
    std::vector<RelationDef> rels = readRelations(c);
    for (RelationDef& r : rels) {
        bool changed = false;
        // Both sides are tested separately, since a table that refers to itself can have the
        // renamed column in either list or in both.
        if (r.table.compare(table, Qt::CaseInsensitive) == 0)
            for (QString& f : r.fields) if (f.compare(oldName, Qt::CaseInsensitive) == 0) { f = newName; changed = true; }
        if (r.foreignTable.compare(table, Qt::CaseInsensitive) == 0)
            for (QString& f : r.foreignFields) if (f.compare(oldName, Qt::CaseInsensitive) == 0) { f = newName; changed = true; }
        if (changed) {
            // Only the field lists change; the record is found by the relation's name.
            Stmt s = c.prepare(QStringLiteral("UPDATE __jet_relations SET fields=?1, ffields=?2 WHERE name=?3"));
            bindValue(s, 1, Value(r.fields.join(u';')));
            bindValue(s, 2, Value(r.foreignFields.join(u';')));
            bindValue(s, 3, Value(r.name));
            const int rc = sqlite3_step(s);
            if (rc != SQLITE_DONE) c.raise(rc);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------- Schema

Schema::Schema(const Database& db) : conn_(db.connection()), stamp_(db.fileStamp()), guarded_(true)
{
    // The stamp taken with the connection identifies the file this handle was opened on;
    // writable() compares against it later.
    if (!conn_) throw Error(err::Generic, QStringLiteral("Veritabanı açık değil."));
}

// A change through a handle opened before its file was replaced is refused,
// as its other writes are.
Connection& Schema::writable() const
{
    // Every method that changes the schema goes through here first. The reading methods use conn_
    // directly and are not refused.
    if (guarded_) conn_->refuseIfReplacedSince(stamp_);
    return *conn_;
}

Schema::Schema(std::shared_ptr<detail::Connection> conn) : conn_(std::move(conn))
{
    if (!conn_) throw Error(err::Generic, QStringLiteral("Veritabanı açık değil."));
}

QStringList Schema::tables() const { return conn_->tableNames(); }

bool Schema::tableExists(const Str& table) const { return conn_->table(table) != nullptr; }

TableDef Schema::table(const Str& name) const
{
    // Returns copies, so the result stays as it was when later changes alter the table.
    auto t = requireTable(*conn_, name);
    TableDef d;
    d.name = t->name;
    d.fields = t->fields;
    d.indexes = t->indexes;
    return d;
}

bool Schema::fieldExists(const Str& table, const Str& field) const
{
    auto t = conn_->table(table);
    // A missing table counts as a missing field, so callers may ask without testing the table
    // first.
    return t && t->fieldIndex(field) >= 0;
}

bool Schema::indexExists(const Str& table, const Str& index) const
{
    auto t = conn_->table(table);
    return t && t->indexIndex(index) >= 0;
}

FieldInfo Schema::field(const Str& table, const Str& field) const
{
    auto t = requireTable(*conn_, table);
    // Unlike fieldExists(), this throws for a missing table as well as for a missing field.
    const int k = t->fieldIndex(field);
    if (k < 0) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1.%2)").arg(table, field));
    return t->fields[size_t(k)];
}

void Schema::createTable(const QString& name, const std::vector<FieldDef>& fieldsIn, const std::vector<IndexDef>& indexes)
{
    Connection& c = writable();
    if (c.table(name)) throw Error(err::TableExists, errorText(err::TableExists) + QStringLiteral(" (%1)").arg(name));
    std::vector<FieldDef> fields;
    QSet<QString> seen;
    int autos = 0;
    for (const FieldDef& f : fieldsIn) {
        // "Code" and "CODE" are the same field. The lower-cased names are kept, because the index
        // check further down looks them up again.
        if (seen.contains(asciiLower(f.name))) throw Error(err::FieldExists, errorText(err::FieldExists) + QStringLiteral(" (%1)").arg(f.name));
        seen.insert(asciiLower(f.name));
        fields.push_back(normalised(f));
        // A table can have one AutoNumber. The first keeps the flag; a second is created as an
        // ordinary Long, without an error.
        if (fields.back().autoIncrement && ++autos > 1) fields.back().autoIncrement = false;
    }
    // Key columns of a primary or required index are NOT NULL.
    for (const IndexDef& ix : indexes) {
        if (!(ix.primary || ix.required)) continue;
        for (const QString& k : ix.fields) {
            // This has to be settled before the CREATE TABLE text is made. Boolean is left out, as
            // in normalised().
            for (FieldDef& f : fields) if (f.name.compare(k, Qt::CaseInsensitive) == 0 && f.type != DaoType::Boolean) f.required = true;
        }
    }
    c.ensureJetMeta();
    Atomic tx(c);
    c.exec(createTableSql(c, name, fields));
    for (const FieldDef& f : fields) writeColumnMeta(c, name, f);
    QSet<QString> names;
    for (const IndexDef& ix : indexes) {
        // Errors found from here on come after the table was created; the transaction object takes
        // the table and its metadata away again.
        if (names.contains(ix.name.toLower())) throw Error(err::IndexExists, errorText(err::IndexExists) + QStringLiteral(" (%1)").arg(ix.name));
        names.insert(ix.name.toLower());
        for (const QString& k : ix.fields) {
            if (!seen.contains(asciiLower(k))) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(k));
        }
        createPhysicalIndex(c, name, ix);
        writeIndexMeta(c, name, ix);
    }
    tx.commit();
    c.schemaChanged();
}

void Schema::dropTable(const Str& name)
{
    Connection& c = writable();
    auto t = requireTable(c, name);
    Atomic tx(c);
    // The relations go with the table: the tables that referred to it lose
    // their FOREIGN KEY clause, or every later insert there would fail.
    for (const RelationDef& r : readRelations(c)) {
        // Only tables other than this one that refer to it need a rebuild. Relations in which this
        // table is the foreign side end with the table, and their records are deleted below.
        if (r.table.compare(t->name, Qt::CaseInsensitive) != 0 || r.foreignTable.compare(t->name, Qt::CaseInsensitive) == 0) continue;
        removeRelation(c, r);
    }
    // Comes after the relations are removed, so no other table still refers to this one when it
    // goes.
    c.exec(QStringLiteral("DROP TABLE %1").arg(quoteIdent(t->name)));
    if (c.hasJetMeta()) {
        // The third statement matches either side, so the same name serves as the table and as the
        // foreign table.
        for (const char* sql : {"DELETE FROM __jet_columns WHERE tbl=?1", "DELETE FROM __jet_indexes WHERE tbl=?1",
                                "DELETE FROM __jet_relations WHERE tbl=?1 OR ftbl=?1"}) {
            Stmt s = c.prepare(QString::fromLatin1(sql));
            bindValue(s, 1, Value(t->name));
            sqlite3_step(s);
        }
    }
    tx.commit();
    c.schemaChanged();
}

void Schema::addField(const Str& table, const FieldDef& fieldIn)
{
    Connection& c = writable();
    auto t = requireTable(c, table);
    if (t->fieldIndex(fieldIn.name) >= 0) throw Error(err::FieldExists, errorText(err::FieldExists) + QStringLiteral(" (%1)").arg(fieldIn.name));
    FieldDef f = normalised(fieldIn);
    // SQLite's ADD COLUMN cannot add a primary key, nor a NOT NULL column without a default. Those
    // two cases go through a rebuild, which also writes the metadata and announces the change.
    const bool needsRebuild = f.autoIncrement || (f.required && f.defaultValue.isNull() && f.type != DaoType::Boolean);
    if (needsRebuild) {
        std::vector<Column> cols = currentColumns(*t);
        cols.push_back({f, QString()});
        rebuild(c, *t, cols, t->indexes);
        return;
    }
    c.ensureJetMeta();
    Atomic tx(c);
    // The quick text edit is tried first. When it returns false it has undone its own work, and
    // the regular statement runs within the same transaction.
    if (!appendColumnText(c, *t, f)) c.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteIdent(t->name), columnSql(f)));
    // Metadata of a foreign table is written in full the first time.
    qint64 known = 0;
    {
        Stmt s = c.prepare(QStringLiteral("SELECT count(*) FROM __jet_columns WHERE tbl=?1"));
        bindValue(s, 1, Value(t->name));
        if (sqlite3_step(s) == SQLITE_ROW) known = sqlite3_column_int64(s, 0);
    }
    // t was read before the column was added, so the counts agree when every older column is
    // recorded. A table with five columns and no records gives 0 against 5, and the loop fills in
    // the five.
    if (known != qint64(t->fields.size())) {
        for (const FieldInfo& old : t->fields) {
            Stmt s = c.prepare(QStringLiteral("SELECT 1 FROM __jet_columns WHERE tbl=?1 AND col=?2"));
            bindValue(s, 1, Value(t->name));
            bindValue(s, 2, Value(old.name));
            // The query is closed before the write, and columns that already have a record keep
            // it.
            if (sqlite3_step(s) != SQLITE_ROW) { s = Stmt(); writeColumnMeta(c, t->name, toFieldDef(old)); }
        }
    }
    writeColumnMeta(c, t->name, f);
    tx.commit();
    c.schemaChanged();
}

void Schema::dropField(const Str& table, const Str& field)
{
    Connection& c = writable();
    auto t = requireTable(c, table);
    const int k = t->fieldIndex(field);
    if (k < 0) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(field));
    for (const IndexDef& ix : t->indexes) {
        for (const QString& f : ix.fields) {
            // An indexed field is refused instead of having its index dropped silently; the index
            // has to be dropped first.
            if (f.compare(field, Qt::CaseInsensitive) == 0)
                throw Error(err::FieldInIndex, errorText(err::FieldInIndex) + QStringLiteral(" (%1, %2)").arg(field, ix.name));
        }
    }
    std::vector<Column> cols = currentColumns(*t);
    // Without its entry the column is neither created nor copied. The position is valid because
    // currentColumns() keeps the order of t->fields.
    cols.erase(cols.begin() + k);
    rebuild(c, *t, cols, t->indexes);
}

void Schema::renameField(const Str& table, const Str& field, const QString& newName)
{
    Connection& c = writable();
    auto t = requireTable(c, table);
    const int k = t->fieldIndex(field);
    if (k < 0) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(field));
    const int other = t->fieldIndex(newName);
    // Finding the field itself is allowed, so a rename that only changes the case, such as "code"
    // to "Code", goes through.
    if (other >= 0 && other != k) throw Error(err::FieldExists, errorText(err::FieldExists) + QStringLiteral(" (%1)").arg(newName));
    std::vector<Column> cols = currentColumns(*t);
    const QString oldName = cols[size_t(k)].def.name;
    // Only the definition gets the new name. The entry's source still holds the old one, and that
    // is how rebuild() finds the values.
    cols[size_t(k)].def.name = newName;
    std::vector<IndexDef> indexes = t->indexes;
    for (IndexDef& ix : indexes) {
        for (QString& f : ix.fields) if (f.compare(oldName, Qt::CaseInsensitive) == 0) f = newName;
    }
    // Puts the relation records and the rebuild into one transaction. rebuild() then runs nested
    // and defers the key checks; if it fails, the records get their old names back.
    Atomic tx(c);
    renameInRelations(c, t->name, oldName, newName);
    rebuild(c, *t, cols, indexes);
    tx.commit();
}

void Schema::alterField(const Str& table, const Str& field, const FieldDef& def)
{
    Connection& c = writable();
    auto t = requireTable(c, table);
    const int k = t->fieldIndex(field);
    if (k < 0) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(field));
    std::vector<Column> cols = currentColumns(*t);
    FieldDef nd = normalised(def);
    const QString oldName = cols[size_t(k)].def.name;
    // An empty name means that the field keeps its own.
    if (nd.name.isEmpty()) nd.name = oldName;
    const int other = t->fieldIndex(nd.name);
    if (other >= 0 && other != k) throw Error(err::FieldExists, errorText(err::FieldExists) + QStringLiteral(" (%1)").arg(nd.name));
    // The new definition replaces the old one completely. A property the caller leaves unset, such
    // as the default or the AutoNumber flag, is not taken over from the present field.
    cols[size_t(k)].def = nd;
    std::vector<IndexDef> indexes = t->indexes;
    for (IndexDef& ix : indexes) {
        for (QString& f : ix.fields) if (f.compare(oldName, Qt::CaseInsensitive) == 0) f = nd.name;
    }
    // Only a changed name touches the relation records and needs the outer transaction. Otherwise
    // the one inside rebuild() is enough.
    if (nd.name != oldName) {
        Atomic tx(c);
        renameInRelations(c, t->name, oldName, nd.name);
        rebuild(c, *t, cols, indexes);
        tx.commit();
        return;
    }
    rebuild(c, *t, cols, indexes);
}

void Schema::moveField(const Str& table, const Str& field, int ordinal)
{
    Connection& c = writable();
    auto t = requireTable(c, table);
    const int k = t->fieldIndex(field);
    if (k < 0) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(field));
    std::vector<Column> cols = currentColumns(*t);
    // Positions start at 0 and out-of-range values move to the nearest end: with four fields, 9
    // becomes 3 and -1 becomes 0.
    ordinal = std::clamp(ordinal, 0, int(cols.size()) - 1);
    if (ordinal == k) return;
    Column moved = cols[size_t(k)];
    cols.erase(cols.begin() + k);
    // The ordinal is the final position, counted after the field was taken out. Moving a to 2 in
    // a, b, c, d leaves b, c, d and then gives b, c, a, d.
    cols.insert(cols.begin() + ordinal, moved);
    rebuild(c, *t, cols, t->indexes);
}

void Schema::createIndex(const Str& table, const IndexDef& ixIn)
{
    Connection& c = writable();
    auto t = requireTable(c, table);
    if (ixIn.name.isEmpty() || ixIn.fields.isEmpty()) throw Error(err::ItemNotFound);
    if (t->indexIndex(ixIn.name) >= 0) throw Error(err::IndexExists, errorText(err::IndexExists) + QStringLiteral(" (%1)").arg(ixIn.name));
    IndexDef ix = ixIn;
    if (ix.primary) { ix.unique = true; ix.required = true; }
    bool needNotNull = false;
    for (QString& f : ix.fields) {
        const int k = t->fieldIndex(f);
        if (f.isEmpty() || k < 0) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(f));
        // Takes over the spelling stored in the table. The case-sensitive contains() further down
        // relies on it.
        f = t->fields[size_t(k)].name;
        // Set only when some key column still accepts Null. If all of them are required already, a
        // plain CREATE INDEX is enough.
        if (ix.required && !t->fields[size_t(k)].required && t->fields[size_t(k)].type != DaoType::Boolean) needNotNull = true;
    }
    // SQLite cannot make an existing column NOT NULL, so the table is rebuilt with the stricter
    // columns and the new index in one step. Rows with Null in such a column make the rebuild fail
    // and leave the table as it was.
    if (needNotNull) {
        std::vector<Column> cols = currentColumns(*t);
        for (Column& col : cols) {
            if (ix.fields.contains(col.def.name) && col.def.type != DaoType::Boolean) col.def.required = true;
        }
        std::vector<IndexDef> indexes = t->indexes;
        indexes.push_back(ix);
        try {
            rebuild(c, *t, cols, indexes);
        } catch (const Error& e) {
            if (e.number() == err::RequiredIsNull) throw;
            throw;
        }
        return;
    }
    c.ensureJetMeta();
    Atomic tx(c);
    createPhysicalIndex(c, t->name, ix);
    writeIndexMeta(c, t->name, ix);
    tx.commit();
    c.schemaChanged();
}

void Schema::dropIndex(const Str& table, const Str& index)
{
    Connection& c = writable();
    auto t = requireTable(c, table);
    const int k = t->indexIndex(index);
    if (k < 0) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(index));
    // The physical names run parallel to t->indexes. The stored name is used instead of being
    // built again, because an index not made by this layer may be called something else.
    const QString phys = t->physicalIndexNames[k];
    // SQLite makes these indexes itself for UNIQUE and PRIMARY KEY constraints and does not allow
    // them to be dropped.
    if (phys.startsWith(QLatin1String("sqlite_autoindex"))) {
        throw Error(err::Generic, QStringLiteral("Bu dizin tablo tanımının parçası; tek başına silinemez."));
    }
    Atomic tx(c);
    c.exec(QStringLiteral("DROP INDEX %1").arg(quoteIdent(phys)));
    if (c.hasJetMeta()) {
        Stmt s = c.prepare(QStringLiteral("DELETE FROM __jet_indexes WHERE tbl=?1 AND name=?2"));
        bindValue(s, 1, Value(t->name));
        // The name comes from the metadata, not from the argument, because the SQL comparison is
        // exact while the lookup above ignores case.
        bindValue(s, 2, Value(t->indexes[size_t(k)].name));
        sqlite3_step(s);
    }
    tx.commit();
    c.schemaChanged();
}

void Schema::createRelation(const RelationDef& relIn)
{
    Connection& c = writable();
    if (relationExists(relIn.name)) throw Error(err::IndexExists, QStringLiteral("İlişki zaten var (%1).").arg(relIn.name));
    auto primary = requireTable(c, relIn.table);
    auto foreign = requireTable(c, relIn.foreignTable);
    RelationDef rel = relIn;
    rel.table = primary->name;
    rel.foreignTable = foreign->name;
    // Fields are paired by position, so the lists must be equally long and not empty.
    if (rel.fields.size() != rel.foreignFields.size() || rel.fields.isEmpty()) throw Error(err::ItemNotFound);
    for (QString& f : rel.fields) {
        const int k = primary->fieldIndex(f);
        if (k < 0) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(f));
        // The record holds names as the tables spell them, for this list and the foreign one
        // below.
        f = primary->fields[size_t(k)].name;
    }
    for (QString& f : rel.foreignFields) {
        const int k = foreign->fieldIndex(f);
        if (k < 0) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(f));
        f = foreign->fields[size_t(k)].name;
    }
    c.ensureJetMeta();
    // Has to be asked before the next line, which opens a level of its own.
    const bool outer = c.depth() == 0;
    Atomic tx(c);
    // The record is written first because the rebuild makes the FOREIGN KEY clause from it. If
    // existing rows break the new relation, the rebuild throws and the record goes too.
    Stmt s = c.prepare(QStringLiteral("INSERT INTO __jet_relations(name, tbl, ftbl, fields, ffields, attributes) VALUES(?1,?2,?3,?4,?5,?6)"));
    bindValue(s, 1, Value(rel.name));
    bindValue(s, 2, Value(rel.table));
    bindValue(s, 3, Value(rel.foreignTable));
    bindValue(s, 4, Value(rel.fields.join(u';')));
    bindValue(s, 5, Value(rel.foreignFields.join(u';')));
    bindValue(s, 6, Value(rel.attributes));
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) c.raise(rc);
    s = Stmt();
    // The foreign table gets its FOREIGN KEY clause through a rebuild.
    auto fresh = c.table(foreign->name);
    rebuild(c, *fresh, currentColumns(*fresh), fresh->indexes);
    if (!outer) {
        // Within a transaction of the caller the whole database is checked, not just the two
        // tables, so a violation the caller left in another table also refuses the relation.
        Stmt fk = c.prepare(QStringLiteral("PRAGMA foreign_key_check"), false);
        if (sqlite3_step(fk) == SQLITE_ROW) throw Error(err::RelatedRecordRequired);
    }
    tx.commit();
    c.schemaChanged();
}

void Schema::dropRelation(const QString& name)
{
    Connection& c = writable();
    std::vector<RelationDef> rels = readRelations(c);
    // Relation names are compared exactly, case included, unlike those of tables, fields and
    // indexes. relationExists() does the same.
    auto it = std::find_if(rels.begin(), rels.end(), [&](const RelationDef& r) { return r.name == name; });
    if (it == rels.end()) throw Error(err::ItemNotFound, errorText(err::ItemNotFound) + QStringLiteral(" (%1)").arg(name));
    Atomic tx(c);
    removeRelation(c, *it);
    tx.commit();
    c.schemaChanged();
}

bool Schema::relationExists(const QString& name) const
{
    for (const RelationDef& r : readRelations(*conn_)) if (r.name == name) return true;
    return false;
}

std::vector<RelationDef> Schema::relations() const { return readRelations(*conn_); }

// ---------------------------------------------------------------- Jet DDL

namespace detail {

namespace {

using Toks = std::vector<Tok>;

// Does not return, which lets functions with a result call it as their last branch.
[[noreturn]] void ddlSyntax(const QString& near)
{
    throw Error(err::SyntaxError, QStringLiteral("Tablo tanımında sözdizimi hatası: '%1'.").arg(near));
}

// A quoted or delimited name gives its inner value and a bare word its text as written. Any other
// token, such as a bracket or a number, is a syntax error.
QString nameOf(const Tok& t)
{
    if (t.kind == Tk::Ident || t.kind == Tk::String) return t.value;
    if (t.kind == Tk::Word) return t.text;
    ddlSyntax(t.text);
}

// Reads a Jet type at i (advances past an optional "(n)").
FieldDef readType(const Toks& t, size_t& i, const QString& name)
{
    if (i >= t.size() || t[i].kind != Tk::Word) ddlSyntax(name);
    FieldDef f;
    f.name = name;
    const QString w = t[i].text.toUpper();
    ++i;
    int n = 0;
    // Only a single number in brackets is taken: TEXT(50) moves i on by four tokens in all. The
    // number is used for the text types and ignored for the others.
    if (i + 2 < t.size() && t[i].kind == Tk::LParen && t[i + 1].kind == Tk::Number && t[i + 2].kind == Tk::RParen) {
        n = t[i + 1].text.toInt();
        i += 3;
    }
    // Jet names do not map by their wording: INTEGER and INT are a Long here, while SHORT and
    // SMALLINT give the 16-bit Integer type.
    if (w == u"YESNO" || w == u"BIT" || w == u"BOOLEAN" || w == u"LOGICAL" || w == u"LOGICAL1") f.type = DaoType::Boolean;
    else if (w == u"BYTE" || w == u"TINYINT" || w == u"INTEGER1") f.type = DaoType::Byte;
    else if (w == u"SHORT" || w == u"SMALLINT" || w == u"INTEGER2") f.type = DaoType::Integer;
    else if (w == u"LONG" || w == u"INTEGER" || w == u"INT" || w == u"INTEGER4") f.type = DaoType::Long;
    else if (w == u"COUNTER" || w == u"AUTOINCREMENT") { f.type = DaoType::Long; f.autoIncrement = true; }
    else if (w == u"CURRENCY" || w == u"MONEY") f.type = DaoType::Currency;
    else if (w == u"SINGLE" || w == u"REAL" || w == u"FLOAT4" || w == u"IEEESINGLE") f.type = DaoType::Single;
    else if (w == u"DOUBLE" || w == u"FLOAT" || w == u"NUMBER" || w == u"FLOAT8" || w == u"IEEEDOUBLE" || w == u"NUMERIC") f.type = DaoType::Double;
    else if (w == u"DATE" || w == u"DATETIME" || w == u"TIME" || w == u"TIMESTAMP") f.type = DaoType::Date;
    else if (w == u"TEXT" || w == u"CHAR" || w == u"VARCHAR" || w == u"ALPHANUMERIC" || w == u"STRING" || w == u"CHARACTER" || w == u"NVARCHAR") {
        f.type = DaoType::Text;
        f.size = n > 0 ? n : 255;
    }
    else if (w == u"MEMO" || w == u"LONGTEXT" || w == u"LONGCHAR" || w == u"NOTE" || w == u"NTEXT") f.type = DaoType::Memo;
    else ddlSyntax(t[i - 1].text);
    return f;
}

// Reads a bracketed list of names and leaves i just past the closing bracket. Sort directions are
// accepted but not kept, so (A, B DESC) gives A and B.
QStringList readNameList(const Toks& t, size_t& i)
{
    if (i >= t.size() || t[i].kind != Tk::LParen) ddlSyntax(i < t.size() ? t[i].text : QString());
    const size_t close = matchParen(t, i);
    if (close >= t.size()) ddlSyntax(QStringLiteral("("));
    QStringList out;
    for (size_t k = i + 1; k < close; ++k) {
        if (t[k].kind == Tk::Comma) continue;
        if (t[k].is("asc") || t[k].is("desc")) continue;
        out << nameOf(t[k]);
    }
    i = close + 1;
    return out;
}

Value readDefault(const Toks& t, size_t& i)
{
    if (i >= t.size()) ddlSyntax(QStringLiteral("DEFAULT"));
    bool neg = false;
    // The minus sign is a token of its own and comes before the number: -5 arrives as "-" and "5".
    if (t[i].op("-")) { neg = true; ++i; }
    if (i >= t.size()) ddlSyntax(QStringLiteral("DEFAULT"));
    const Tok& v = t[i++];
    if (v.kind == Tk::String) return Value(v.value);
    if (v.kind == Tk::Number) {
        bool isInt = false;
        // Whole numbers stay integers. 1.5, or a number too large for 64 bits, fails this
        // conversion and is read as a double.
        const qint64 n = v.text.toLongLong(&isInt);
        if (isInt) return Value(static_cast<long long>(neg ? -n : n));
        return Value(neg ? -v.text.toDouble() : v.text.toDouble());
    }
    if (v.is("true")) return Value(true);
    if (v.is("false")) return Value(false);
    // DEFAULT NULL gives the empty value, the same as having no DEFAULT at all.
    if (v.is("null")) return {};
    ddlSyntax(v.text);
}

void createTableFromText(const std::shared_ptr<Connection>& conn, const Toks& t)
{
    // Skips the CREATE and TABLE tokens.
    size_t i = 2;
    if (i >= t.size()) ddlSyntax(QStringLiteral("CREATE TABLE"));
    const QString table = nameOf(t[i++]);
    if (i >= t.size() || t[i].kind != Tk::LParen) ddlSyntax(table);
    const size_t close = matchParen(t, i);
    // The bracket that closes the column list must be the last token, so nothing may follow the
    // definition.
    if (close >= t.size() || close + 1 != t.size()) ddlSyntax(table);
    ++i;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;
    while (i < close) {
        // An item that starts with one of these words is a constraint of the whole table;
        // everything else is read as a column.
        if (t[i].is("constraint") || t[i].is("primary") || t[i].is("unique")) {
            IndexDef ix;
            if (t[i].is("constraint")) { ++i; ix.name = nameOf(t[i++]); }
            if (i < close && t[i].is("primary")) {
                i += 2;   // PRIMARY KEY
                ix.primary = ix.unique = ix.required = true;
                if (ix.name.isEmpty()) ix.name = QStringLiteral("PrimaryKey");
            } else if (i < close && t[i].is("unique")) {
                ++i;
                ix.unique = true;
            } else if (i < close && t[i].is("foreign")) {
                ddlSyntax(QStringLiteral("FOREIGN KEY"));   // relations go through createRelation
            } else ddlSyntax(i < close ? t[i].text : QString());
            ix.fields = readNameList(t, i);
            // An unnamed constraint still needs an index name: UNIQUE (A, B) becomes A_B.
            if (ix.name.isEmpty()) ix.name = ix.fields.join(u'_');
            indexes.push_back(ix);
        } else {
            const QString name = nameOf(t[i++]);
            FieldDef f = readType(t, i, name);
            // Column options may come in any order up to the next comma. NULL and the compression
            // words are accepted without effect.
            while (i < close && t[i].kind != Tk::Comma) {
                if (t[i].is("not") && i + 1 < close && t[i + 1].is("null")) { f.required = true; i += 2; }
                else if (t[i].is("null")) ++i;
                else if (t[i].is("default")) { ++i; f.defaultValue = readDefault(t, i); }
                else if (t[i].is("with") || t[i].is("compression") || t[i].is("comp")) ++i;
                else if (t[i].is("constraint") || t[i].is("primary") || t[i].is("unique")) {
                    IndexDef ix;
                    if (t[i].is("constraint")) { ++i; ix.name = nameOf(t[i++]); }
                    if (i < close && t[i].is("primary")) {
                        i += 2;
                        ix.primary = ix.unique = ix.required = true;
                        if (ix.name.isEmpty()) ix.name = QStringLiteral("PrimaryKey");
                    } else if (i < close && t[i].is("unique")) {
                        ++i;
                        ix.unique = true;
                        if (ix.name.isEmpty()) ix.name = name;
                    } else ddlSyntax(i < close ? t[i].text : name);
                    // A constraint written after a column covers just that column. "Id COUNTER
                    // CONSTRAINT PK PRIMARY KEY" gives the field Id and the primary index PK on
                    // Id.
                    ix.fields = QStringList{name};
                    indexes.push_back(ix);
                } else ddlSyntax(t[i].text);
            }
            fields.push_back(f);
        }
        if (i < close && t[i].kind == Tk::Comma) ++i;
    }
    // Goes through the public method, so duplicate names, unknown key fields and required key
    // columns are treated as for any other caller.
    Schema(conn).createTable(table, fields, indexes);
}

}  // namespace

void executeJetDdl(const std::shared_ptr<Connection>& conn, StmtKind kind, const QString& sql)
{
    Toks t = tokenize(sql);
    while (!t.empty() && t.back().kind == Tk::Semicolon) t.pop_back();
    Schema schema(conn);
    switch (kind) {
    case StmtKind::CreateTable: createTableFromText(conn, t); return;
    case StmtKind::DropTable:
        // Trailing semicolons are already gone, so the exact token count means that nothing extra
        // was written after the name.
        if (t.size() != 3) ddlSyntax(sql);
        schema.dropTable(nameOf(t[2]));
        return;
    case StmtKind::CreateIndex: {
        size_t i = 1;
        IndexDef ix;
        if (t[i].is("unique")) { ix.unique = true; ++i; }
        // Steps over the word INDEX, which is the second or, after UNIQUE, the third token.
        ++i;   // INDEX
        if (i + 2 >= t.size()) ddlSyntax(sql);
        ix.name = nameOf(t[i++]);
        if (!t[i].is("on")) ddlSyntax(t[i].text);
        ++i;
        const QString table = nameOf(t[i++]);
        ix.fields = readNameList(t, i);
        if (i < t.size() && t[i].is("with")) {
            ++i;
            while (i < t.size()) {
                // The WITH options may follow one another. DISALLOW NULL and IGNORE NULL take two
                // tokens each; PRIMARY takes one, and createIndex() adds unique and required to
                // it.
                if (t[i].is("primary")) { ix.primary = true; ++i; }
                else if (t[i].is("disallow") && i + 1 < t.size()) { ix.required = true; i += 2; }
                else if (t[i].is("ignore") && i + 1 < t.size()) { ix.ignoreNulls = true; i += 2; }
                else ddlSyntax(t[i].text);
            }
        }
        if (i != t.size()) ddlSyntax(t[i].text);
        schema.createIndex(table, ix);
        return;
    }
    case StmtKind::DropIndex:
        if (t.size() != 5 || !t[3].is("on")) ddlSyntax(sql);
        schema.dropIndex(nameOf(t[4]), nameOf(t[2]));
        return;
    // ALTER TABLE is handled after the switch, because it has to look at further tokens to know
    // what to do.
    default: break;
    }
    // ALTER TABLE t ADD [COLUMN] c type | DROP [COLUMN] c | ALTER [COLUMN] c type
    if (t.size() < 5) ddlSyntax(sql);
    const QString table = nameOf(t[2]);
    // Tokens 0 to 3 are ALTER, TABLE, the name and the verb. In "ALTER TABLE T ADD COLUMN C LONG"
    // token 4 is the optional COLUMN, and i ends on C at 5.
    size_t i = 4;
    if (i < t.size() && t[i].is("column")) ++i;
    if (i >= t.size()) ddlSyntax(sql);
    if (t[3].is("add")) {
        const QString name = nameOf(t[i++]);
        FieldDef f = readType(t, i, name);
        while (i < t.size()) {
            if (t[i].is("not") && i + 1 < t.size() && t[i + 1].is("null")) { f.required = true; i += 2; }
            else if (t[i].is("default")) { ++i; f.defaultValue = readDefault(t, i); }
            else ddlSyntax(t[i].text);
        }
        schema.addField(table, f);
    } else if (t[3].is("drop")) {
        schema.dropField(table, nameOf(t[i]));
    } else if (t[3].is("alter")) {
        const QString name = nameOf(t[i++]);
        FieldDef f = readType(t, i, name);
        // The definition carries the name it had before, so this form changes the type but does
        // not rename.
        schema.alterField(table, name, f);
    } else {
        ddlSyntax(t[3].text);
    }
}

}  // namespace detail

}  // namespace db

// ---------------------------------------------------------------- the layout of a file

namespace db {

namespace {

// A statement on a plain handle: the rows of its first columns as texts.
// False on any failure (a damaged file: its own check says so).
bool rowsOf(sqlite3* db, const char* sql, const QString& arg, std::vector<QStringList>& out, int columns)
{
    out.clear();
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) return false;
    // A null arg, written {} by the callers, means that the statement has no parameter.
    if (!arg.isNull()) {
        const QByteArray a = arg.toUtf8();
        sqlite3_bind_text(s, 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
    }
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < columns; ++i) row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
        out.push_back(row);
    }
    sqlite3_finalize(s);
    // False after an error part-way, when out may already hold some rows; callers must not use
    // them then.
    return rc == SQLITE_DONE;
}

// The layer's own tables and their columns, as this build makes them.
struct OwnTable {
    const char* name;
    const char* columns;
};
// The columns are listed lower-cased and in table order, since layoutFault() compares the joined
// text as a whole. A column added to one of these tables must be added here as well, or files
// holding it are refused.
constexpr OwnTable kOwnTables[] = {
    {"__jet_meta", "key,value"},
    {"__jet_columns", "tbl,col,dao_type,size,azl,required,autoinc,default_value"},
    {"__jet_indexes", "tbl,name,physical,is_primary,is_unique,required,ignore_nulls,columns"},
    {"__jet_relations", "name,tbl,ftbl,fields,ffields,attributes"},
    {"__jet_rowids", "tbl,n"},
};

// The common frame for the refusals: which file, why, and that nothing in it was changed.
QString notOpened(const QString& file, const QString& cause)
{
    return QStringLiteral("%1 dosyası açılmadı: %2 Dosyada hiçbir şey değiştirilmedi.").arg(file, cause);
}

}  // namespace

namespace detail {

QString newerLayoutCause(sqlite3* db)
{
    std::vector<QStringList> rows;
    // No metadata table or no version record is not a newer layout, so the answer is empty.
    if (!rowsOf(db, "SELECT value FROM __jet_meta WHERE key='layer_version'", {}, rows, 1) || rows.empty()) return {};
    bool number = false;
    const int version = rows[0][0].toInt(&number);
    // A version that is not a number is treated like one that is too high, because this build
    // cannot know its rules.
    if (number && version <= kLayerVersion) return {};
    return QStringLiteral("programın daha yeni bir sürümünün biçiminde (%1. biçim; bu sürüm %2. biçime kadar açabilir). "
                          "Programın yeni sürümünü kurunuz.")
        .arg(rows[0][0])
        .arg(kLayerVersion);
}

QString layoutFault(sqlite3* db, const QString& path)
{
    const QString file = QDir::toNativeSeparators(path);
    // A layout newer than this build knows, asked first: its rules are not
    // these, and its own tables may be shaped otherwise too.
    if (const QString newer = newerLayoutCause(db); !newer.isEmpty()) return notOpened(file, newer);
    std::vector<QStringList> rows;
    // Objects the program never makes: a view may stand where a table
    // belongs (every save to it fails), a trigger on the layer's own
    // tables acts behind its back (a save told done that is not in the
    // file). (A trigger on a data table is told by the shape check.)
    if (!rowsOf(db, "SELECT type, name FROM sqlite_master WHERE type = 'view' OR (type = 'trigger' AND "
                    "(lower(substr(tbl_name, 1, 6)) = '__jet_' OR lower(substr(tbl_name, 1, 7)) = 'sqlite_')) ORDER BY rowid",
                {}, rows, 2))
        return {};
    // Only the first object found is reported.
    if (!rows.empty())
        return notOpened(file, QStringLiteral("içinde bu programın yapmadığı bir %1 var (%2).")
                                   .arg(rows[0][0] == u"view" ? QStringLiteral("görünüm") : QStringLiteral("tetikleyici"),
                                        rows[0][1]));
    QSet<QString> own;
    for (const OwnTable& t : kOwnTables) {
        const QString name = QLatin1String(t.name);
        if (!rowsOf(db, "SELECT name FROM pragma_table_info(?1)", name, rows, 1)) return {};
        QStringList columns;
        for (const QStringList& r : rows) columns << r[0].toLower();
        if (!columns.isEmpty() && columns.join(u',') != QLatin1String(t.columns))
            return notOpened(file, QStringLiteral("programın kendi %1 tablosu beklenen biçimde değil.").arg(name));
        if (!columns.isEmpty()) own.insert(name);
    }
    // The layer's tables are made together: its records of the columns
    // without its meta table cannot be read.
    if (own.contains(QStringLiteral("__jet_columns")) && !own.contains(QStringLiteral("__jet_meta")))
        return notOpened(file, QStringLiteral("programın kendi __jet_meta tablosu yok."));
    // The hidden identity is each table's whole key, a number SQLite
    // gives: under another type, or beside another key, the layer would
    // hide a column of the table's own and number its rows by another.
    const QByteArray identity = QByteArray(kIdentityColumn).toLower();
    if (!rowsOf(db, "SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type = 'table' AND "
                    "lower(substr(m.name, 1, 7)) <> 'sqlite_' AND lower(substr(m.name, 1, 6)) <> '__jet_' AND "
                    "lower(p.name) = '" + identity + "' AND (upper(p.type) <> 'INTEGER' OR p.pk <> 1 OR "
                    "(SELECT count(*) FROM pragma_table_info(m.name) q WHERE q.pk > 0) <> 1) ORDER BY m.rowid",
                {}, rows, 1))
        return {};
    if (!rows.empty())
        return notOpened(file, QStringLiteral("%1 tablosunun gizli %2 alanı tablonun anahtarı olan bir sayı değil.")
                                   .arg(rows[0][0], QLatin1String(kIdentityColumn)));
    // Numbers at their end: SQLite would give the next row none, and every
    // addition would fail.
    const QByteArray limit = QByteArray::number(kIdentityLimit);
    // Unlike the checks above, a failed query here does not end the function: a file without
    // sqlite_sequence, or without __jet_rowids in the next check, is normal and the remaining
    // checks still have to run.
    if (rowsOf(db, "SELECT name FROM sqlite_sequence WHERE seq >= " + limit + " OR typeof(seq) <> 'integer'", {}, rows, 1)
        && !rows.empty())
        return notOpened(file, QStringLiteral("%1 tablosunun satır numaraları bu programın verebileceği numaraların "
                                              "sonuna ulaşmış.").arg(rows[0][0]));
    if (rowsOf(db, "SELECT tbl FROM __jet_rowids WHERE n >= " + limit, {}, rows, 1) && !rows.empty())
        return notOpened(file, QStringLiteral("%1 tablosunun satır numaraları bu programın verebileceği numaraların "
                                              "sonuna ulaşmış.").arg(rows[0][0]));
    // Asked last because it queries every data table, not just the counters.
    if (const QString table = tableNumberedToItsEnd(db); !table.isEmpty())
        return notOpened(file, QStringLiteral("%1 tablosunun satır numaraları bu programın verebileceği numaraların "
                                              "sonuna ulaşmış.").arg(table));
    return {};
}

QString tableNumberedToItsEnd(sqlite3* db)
{
    // A row numbered there with the count lowered below it: SQLite refuses
    // every addition as if the disk were full.
    const QByteArray limit = QByteArray::number(kIdentityLimit);
    std::vector<QStringList> tables, rows;
    if (!rowsOf(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND lower(substr(name, 1, 7)) <> 'sqlite_' "
                    "AND lower(substr(name, 1, 6)) <> '__jet_' ORDER BY rowid",
                {}, tables, 1))
        return {};
    for (const QStringList& t : tables) {
        // A table without row numbers (WITHOUT ROWID) is not asked.
        const QByteArray top = "SELECT 1 FROM " + quoteIdent(t[0]).toUtf8() + " WHERE rowid >= " + limit + " LIMIT 1";
        // A WITHOUT ROWID table has no rowid column, so the statement fails and the loop moves on.
        // For the others LIMIT 1 stops at the first row found.
        if (rowsOf(db, top.constData(), {}, rows, 1) && !rows.empty()) return t[0];
    }
    return {};
}

}  // namespace detail

namespace {

// One read-only handle on a file, closed with the scope.
struct ReadHandle {
    sqlite3* db = nullptr;
    explicit ReadHandle(const QString& path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // SQLite usually hands out a handle even when opening fails, and it has to be closed.
            // The null left afterwards is what callers test.
            sqlite3_close(db);
            db = nullptr;
        }
    }
    // Closing a null handle does nothing, so the failed case needs no test.
    ~ReadHandle() { sqlite3_close(db); }
    // A copy would close the same handle twice.
    ReadHandle(const ReadHandle&) = delete;
    ReadHandle& operator=(const ReadHandle&) = delete;
};

// A table's columns (name → declared type without its size, both
// upper-cased: the schema code widens a text on its own), without the
// hidden identity, and its keys (the columns of each unique index).
struct Shape {
    QMap<QString, QString> columns;
    QSet<QString> keys;
};

// Fills the shape from SQLite's own catalogue functions. Columns end up sorted by name, so their
// order in the table plays no part in the comparison.
bool shapeOf(sqlite3* db, const QString& table, Shape& out)
{
    std::vector<QStringList> rows;
    if (!rowsOf(db, "SELECT name, type FROM pragma_table_info(?1)", table, rows, 2)) return false;
    for (const QStringList& r : rows)
        if (!r[0].startsWith(QLatin1String("__jet_"), Qt::CaseInsensitive)) out.columns.insert(r[0].toUpper(), r[1].section(u'(', 0, 0).trimmed().toUpper());
    std::vector<QStringList> indexes;
    // The word unique is an SQL keyword and has to be quoted to mean the column. A key that exists
    // only as an INTEGER PRIMARY KEY has no index and does not appear here.
    if (!rowsOf(db, "SELECT name FROM pragma_index_list(?1) WHERE \"unique\"", table, indexes, 1)) return false;
    for (const QStringList& ix : indexes) {
        if (!rowsOf(db, "SELECT name FROM pragma_index_info(?1) ORDER BY seqno", ix[0], rows, 1)) return false;
        QStringList key;
        for (const QStringList& r : rows) key << r[0].toUpper();
        // The column order in the index counts: a key on A and B is stored as "A,B" and differs
        // from "B,A".
        out.keys.insert(key.join(u','));
    }
    return true;
}

}  // namespace

QString newerLayout(const QString& path)
{
    const ReadHandle f(path);
    // A file that cannot be opened gives an empty answer, just like one whose layout is not newer.
    return f.db ? detail::newerLayoutCause(f.db) : QString();
}

QString shapeDifference(const QString& path, const QString& reference)
{
    const QString file = QDir::toNativeSeparators(path);
    ReadHandle f(path), r(reference);
    std::vector<QStringList> mine, wanted;
    const char* tables = "SELECT name FROM sqlite_master WHERE type='table' AND lower(substr(name, 1, 7)) <> 'sqlite_' "
                         "AND lower(substr(name, 1, 6)) <> '__jet_'";
    // Opening a handle reads little of the file, so this first query is the real test that it is a
    // database.
    if (!f.db || !rowsOf(f.db, tables, {}, mine, 1))
        return QStringLiteral("%1 dosyası bir veritabanı olarak okunamadı.").arg(file);
    if (!r.db || !rowsOf(r.db, tables, {}, wanted, 1))
        return QStringLiteral("%1 dosyasının karşılaştırılacağı şablon okunamadı.").arg(file);
    // Faults of the layout come before the comparison, because the shapes mean nothing under other
    // rules.
    if (const QString fault = detail::layoutFault(f.db, path); !fault.isEmpty()) return fault;
    // The program makes no triggers or views: one acts on the rows, or
    // stands for a table, behind its back.
    if (!rowsOf(f.db, "SELECT type, name FROM sqlite_master WHERE type IN ('trigger','view') ORDER BY rowid", {}, mine, 2))
        return QStringLiteral("%1 dosyası bir veritabanı olarak okunamadı.").arg(file);
    if (!mine.empty())
        return QStringLiteral("%1 dosyasında bu programın yapmadığı bir %2 var (%3).")
            .arg(file, mine[0][0] == u"view" ? QStringLiteral("görünüm") : QStringLiteral("tetikleyici"), mine[0][1]);
    // The trigger and view query reused this vector, so the table names are read again.
    if (!rowsOf(f.db, tables, {}, mine, 1)) return QStringLiteral("%1 dosyası bir veritabanı olarak okunamadı.").arg(file);
    QHash<QString, QString> names;   // upper-cased → as stored
    for (const QStringList& t : mine) names.insert(t[0].toUpper(), t[0]);
    // The comparison goes one way. What the reference has must be in the file, while extra tables,
    // columns and keys in the file are accepted.
    for (const QStringList& t : wanted) {
        const QString table = t[0];
        const auto it = names.constFind(table.toUpper());
        if (it == names.constEnd()) return QStringLiteral("%1 dosyasında %2 tablosu yok.").arg(file, table);
        Shape have, need;
        // Each file is asked with its own spelling of the name; only the map above ignores case.
        if (!shapeOf(f.db, *it, have) || !shapeOf(r.db, table, need))
            return QStringLiteral("%1 dosyasının %2 tablosu okunamadı.").arg(file, table);
        for (auto c = need.columns.constBegin(); c != need.columns.constEnd(); ++c) {
            const auto h = have.columns.constFind(c.key());
            if (h == have.columns.constEnd())
                return QStringLiteral("%1 dosyasının %2 tablosunda %3 alanı yok.").arg(file, table, c.key());
            if (*h != *c)
                return QStringLiteral("%1 dosyasının %2 tablosundaki %3 alanının türü farklı (%4; olması gereken %5).")
                    .arg(file, table, c.key(), *h, *c);
        }
        // Keys that begin with a column of the layer's own are skipped, as shapeOf() leaves those
        // columns out as well.
        for (const QString& key : std::as_const(need.keys))
            if (!key.startsWith(QLatin1String("__JET_")) && !have.keys.contains(key))
                return QStringLiteral("%1 dosyasının %2 tablosunda (%3) anahtarı yok.").arg(file, table, key);
    }
    return {};
}

}  // namespace db
