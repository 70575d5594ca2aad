#pragma once
// DAO-style recordsets over a database handle.
//
//   db::Recordset rs = database.openRecordset("SELECT * FROM Oda WHERE ODA_Bina_No=?", {bina});
//   for (; !rs.eof(); rs.moveNext()) list << rs.fields("ODA_Oda_No").asString();
//
//   db::Recordset t = database.openRecordset("OgrenciGenel", db::RsType::Table);
//   t.setIndex("PrimaryKey");
//   if (t.seek("=", {no})) { t.edit(); t.fields("Ogr_Adi") = ad; t.update(); }
//
// Dynasets and snapshots read their rows when opened (RecordCount is exact,
// MovePrevious and MoveFirst after EOF work). Inside a transaction a query's
// first row is read from its statement as its fields are asked for, and the
// rest before anything else runs on the file: the rows are the opening's all
// the same, but an error in reading the rest comes from the next use (until
// a requery reads the rows again), and when that error ended the
// transaction, the statement that had the rest read refuses as well. A
// table-type recordset reads each row on demand in the order of its current
// index. A recordset keeps its file's connection alive: closing the Database
// it came from does not end it.

#include "platform/db/Schema.h"
#include "platform/db/Value.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>

struct sqlite3_value;

namespace db {

class RecordsetPrivate;
class Recordset;

enum class RsType { Table = 1, Dynaset = 2, Snapshot = 4, ForwardOnly = 8 };
enum RsOption { AppendOnly = 8, ReadOnlyRs = 4 };
enum class EditMode { None = 0, Edit = 1, Add = 2 };
enum class CopyMode { ByName, ByPosition };

// A field of the current row (or of the edit buffer while an edit or an
// addition is pending). Light proxy: valid as long as its recordset.
class Field {
public:
    // 3021 without a current row. The value stays as it is until the
    // recordset moves, is edited, requeried or closed: copy it to keep it.
    const Value& value() const;
    bool isNull() const { return value().isNull(); }
    QString asString() const { return waits_ ? asStringWaiting() : value().asString(); }
    qint64 asInt() const { return waits_ ? asIntWaiting() : value().asInt(); }
    double asDouble() const { return value().asDouble(); }
    bool asBool() const { return value().asBool(); }
    QDate asDate() const { return value().asDate(); }
    QDateTime asDateTime() const { return value().asDateTime(); }
    QVariant toVariant() const { return value().toVariant(); }

    // Converts to the column type as Jet does: 3421 not convertible,
    // 3163 text too long, 3315 empty text not allowed, 6 overflow. Needs
    // a pending edit or addition (3020). On error the buffer keeps its value.
    void setValue(const Value& v);
    Field& operator=(const Value& v) { setValue(v); return *this; }
    // dst.fields("A") = src.fields("B") copies the value, not the proxy.
    Field& operator=(const Field& other) { setValue(other.value()); return *this; }
    Field(const Field&) = default;

    const FieldInfo& info() const;
    QString name() const { return info().name; }
    DaoType type() const { return info().type; }
    int size() const { return info().size; }
    int ordinal() const { return ordinal_; }

private:
    friend class Recordset;
    Field(RecordsetPrivate* d, int ordinal, bool waits) : d_(d), ordinal_(ordinal), waits_(waits) {}
    // The column's value on its statement while the row is still read from
    // it and this field was not read yet; nullptr otherwise.
    sqlite3_value* waiting() const;
    QString asStringWaiting() const;
    qint64 asIntWaiting() const;
    RecordsetPrivate* d_;
    int ordinal_;
    bool waits_;   // the row may still be on its statement (checked again when read)
};

class Recordset {
public:
    Recordset();                    // closed
    ~Recordset();
    Recordset(const Recordset&);    // copies share one recordset (a DAO object reference)
    Recordset& operator=(const Recordset&);
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    bool isOpen() const;
    void close();                   // a pending edit is dropped
    RsType type() const;
    bool updatable() const;

    // Navigation (DAO rules: on an empty result BOF and EOF are both true;
    // MoveFirst/MoveLast there are no-ops; MoveNext at EOF → 3021).
    bool bof() const;
    bool eof() const;
    qint64 recordCount() const;     // exact
    qint64 absolutePosition() const;   // 0-based, -1 without a current row
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(qint64 rows);
    void requery();                 // reads the rows again (dynaset/snapshot)

    // Table-type only: name looked up case-insensitively (3015); moves to
    // the first row in the new order.
    void setIndex(const Str& name);
    QString index() const;
    // op is "=", ">=", ">", "<=" or "<"; 1..n leading key values. Returns
    // !noMatch(). No match leaves no current row (EOF true). A key that does
    // not convert to the column type → 3464 (NoMatch true).
    bool seek(const Str& op, const QList<Value>& keys);
    bool seek(const Str& op, std::initializer_list<Value> keys) { return seek(op, QList<Value>(keys)); }
    bool noMatch() const;

    // Fields: by name (ASCII case-insensitive, first of duplicate names wins,
    // "table.column" also works) or by 0-based ordinal; unknown → 3265.
    int fieldCount() const;
    Field fields(const Str& name) const;
    // The same for a plain "" literal (UTF-8): an ASCII name, as nearly
    // every one is, is found from its bytes without being widened first.
    Field fields(const char* name) const;
    Field fields(int ordinal) const;
    Field operator[](const Str& name) const { return fields(name); }
    Field operator[](const char* name) const { return fields(name); }
    bool hasField(const Str& name) const;
    bool hasField(const char* name) const;
    int fieldOrdinal(const Str& name) const;   // -1 when missing
    int fieldOrdinal(const char* name) const;
    QStringList fieldNames() const;
    const FieldInfo& fieldInfo(int ordinal) const;

    // Editing. Edit/AddNew on a snapshot or a multi-table query → 3027.
    // Update writes only the assigned fields; any Move, Seek, setIndex,
    // Requery or Close while an edit is pending drops the buffer.
    void addNew();
    void edit();
    void update();                  // 3020 without edit; 3167 row gone; the buffer stays on failure
    void cancelUpdate();
    void deleteRecord();            // current row; afterwards no current row until a Move
    EditMode editMode() const;
    void setLockEdits(bool) {}      // optimistic locking is the only kind: accepted, no effect

    // Opaque position of the current row; lastModified() is the last row added or changed.
    qint64 bookmark() const;
    void setBookmark(qint64 bookmark);
    qint64 lastModified() const;

    // Find with a C++ predicate (no criteria parser): moves to the match,
    // noMatch() tells whether there was one.
    bool findFirst(const std::function<bool(const Recordset&)>& pred);
    bool findNext(const std::function<bool(const Recordset&)>& pred);

private:
    friend class Database;
    friend class Field;
    explicit Recordset(std::shared_ptr<RecordsetPrivate> d);
    std::shared_ptr<RecordsetPrivate> d;
};

// Copies the current row of src into dst's edit buffer (dst must be in
// AddNew or Edit). ByName copies the fields that both have; ByPosition
// copies field i to field i for the common count.
void copyFields(const Recordset& src, Recordset& dst, CopyMode mode = CopyMode::ByName);

}  // namespace db
