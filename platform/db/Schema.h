#pragma once
// Tables, fields, indexes and relations of one database file (DAO TableDefs,
// Fields, Indexes, Relations). Changes that SQLite cannot make in place
// (rename, retype, reorder, NOT NULL on a key) rebuild the table in one
// transaction: either the whole change happens or the table stays as it was.

#include "platform/db/Value.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace db {

class Database;
namespace detail { class Connection; }

struct FieldDef {
    QString name;
    DaoType type = DaoType::Text;
    int size = 0;                    // Text: characters (0 → 255); ignored for other types
    bool allowZeroLength = false;    // Text/Memo only; ignored for other types
    bool required = false;
    bool autoIncrement = false;      // Long only: INTEGER PRIMARY KEY AUTOINCREMENT
    Value defaultValue;              // Null → none (Yes/No defaults to 0)

    static FieldDef text(const QString& name, int size, bool allowZeroLength = true)
    { FieldDef f; f.name = name; f.type = DaoType::Text; f.size = size; f.allowZeroLength = allowZeroLength; return f; }
    static FieldDef memo(const QString& name, bool allowZeroLength = true)
    { FieldDef f; f.name = name; f.type = DaoType::Memo; f.allowZeroLength = allowZeroLength; return f; }
    static FieldDef of(const QString& name, DaoType type)
    { FieldDef f; f.name = name; f.type = type; return f; }
};

// Field metadata of a table column or a query column.
struct FieldInfo {
    QString name;
    QString sourceTable;             // "" for an expression
    QString sourceField;
    DaoType type = DaoType::Text;
    int size = 0;                    // Text n; Memo 0; numbers their byte size
    bool allowZeroLength = false;
    bool required = false;
    bool autoIncrement = false;
    int ordinalPosition = 0;         // 0-based
    Value defaultValue;
};

struct IndexDef {
    QString name;                    // Jet name, unique per table ("PrimaryKey", "INX", "{E858…}")
    QStringList fields;              // ordered key columns
    bool primary = false;            // implies unique and required
    bool unique = false;
    bool required = false;           // key columns NOT NULL
    bool ignoreNulls = false;
};

// Relation attributes: 256 = cascade update (the one our files use), 4096 = cascade delete.
struct RelationDef {
    QString name;                    // found by exact, case-sensitive name
    QString table;                   // primary table
    QString foreignTable;
    QStringList fields;              // in `table`
    QStringList foreignFields;       // in `foreignTable`
    int attributes = 0;
};

struct TableDef {
    QString name;                    // as stored
    int attributes = 0;              // ordinary local table
    std::vector<FieldInfo> fields;   // in column order
    std::vector<IndexDef> indexes;

    const FieldInfo* field(const Str& name) const;   // case-insensitive; nullptr when missing
    const IndexDef* index(const Str& name) const;
};

class Schema {
public:
    explicit Schema(const Database& db);
    explicit Schema(std::shared_ptr<detail::Connection> conn);   // the layer's own use

    QStringList tables() const;                                   // without the layer's own tables
    bool tableExists(const Str& table) const;
    TableDef table(const Str& table) const;                       // 3265 when missing
    bool fieldExists(const Str& table, const Str& field) const;
    bool indexExists(const Str& table, const Str& index) const;
    FieldInfo field(const Str& table, const Str& field) const;   // 3265 when missing

    void createTable(const QString& name, const std::vector<FieldDef>& fields,
                     const std::vector<IndexDef>& indexes = {});   // 3010 when the table exists; 3191 twice the same field
    void dropTable(const Str& table);                              // 3265 when missing

    void addField(const Str& table, const FieldDef& field);       // appended at the end; 3191 when present
    void dropField(const Str& table, const Str& field);          // 3280 when part of an index
    void renameField(const Str& table, const Str& field, const QString& newName);   // 3191 when taken
    // New type, size and flags for an existing column, keeping its values and
    // place; a value that cannot be converted fails the whole change (3421/3163/6).
    void alterField(const Str& table, const Str& field, const FieldDef& def);
    void moveField(const Str& table, const Str& field, int ordinal);   // 0-based target position

    void createIndex(const Str& table, const IndexDef& index);    // 3284 name taken; 3022 duplicate keys
    void dropIndex(const Str& table, const Str& index);          // 3265 when missing

    void createRelation(const RelationDef& relation);              // 3201 when rows already violate it
    void dropRelation(const QString& name);                        // 3265 when missing
    bool relationExists(const QString& name) const;                // exact, case-sensitive
    std::vector<RelationDef> relations() const;

private:
    detail::Connection& writable() const;

    std::shared_ptr<detail::Connection> conn_;
    quint64 stamp_ = 0;      // of the handle it was made from
    bool guarded_ = false;   // made from a handle (not the layer's own use)
};

// Why the file at `path` is not one of the program's files shaped as the
// file `reference` (the template the schema code made of it): its first
// difference in Turkish, naming the file; "" when there is none. Every table
// of the reference is in the file with its columns (of the same declared
// types) and its keys, the file has no trigger or view, and the layer's
// own tables, layout and numbers are ones this build opens. The same test
// the layer makes at every opening, and a restore or repair before it puts
// a file in place.
QString shapeDifference(const QString& path, const QString& reference);

// The cause the opening gives for a file of a layout newer than this build
// opens ("programın daha yeni bir sürümünün biçiminde ..."), read without
// writing the file; "" for any other file. A restore says it in the same
// words as the opening.
QString newerLayout(const QString& path);

}  // namespace db
