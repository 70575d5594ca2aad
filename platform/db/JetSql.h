#pragma once
// The Jet SQL dialect shim: rewrites the Jet statements the program uses into
// SQLite text with one pass over a tokenizer. String literals are never
// changed. Results are cached by text and flags.

#include <QString>
#include <QStringList>
#include <functional>

namespace db {

enum class StmtKind { Select, Insert, Update, Delete, CreateTable, DropTable, CreateIndex, DropIndex, Other };

struct Rewritten {
    QString sql;           // SQLite text (for CREATE/DROP TABLE: the original text)
    StmtKind kind = StmtKind::Other;
};

enum ShimFlag {
    ShimOrIgnore = 1,      // INSERT/UPDATE without fail-on-error → OR IGNORE
};

// Answers whether a (possibly qualified) name is a Date/Time column, for
// wrapping date columns inside text functions. May be empty.
using DateColumnTest = std::function<bool(QStringView table, QStringView column)>;

// 3075 for unsupported constructs (TOP, DISTINCTROW, TRANSFORM, PIVOT,
// SELECT … INTO, IN 'file', PARAMETERS, UPDATE with JOIN).
Rewritten rewriteJetSql(QStringView jetSql, int flags = 0, const DateColumnTest& isDate = {});

// Expands a list parameter: the n-th "?" (0-based) becomes "?,?,…" (count times).
QString expandParameter(QStringView sql, int index, int count);

}  // namespace db
