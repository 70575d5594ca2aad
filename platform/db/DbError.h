#pragma once
// Failures of the database layer. Every failure is a db::Error carrying the
// Jet error number that callers branch on (3265 "item not found", 3022
// "duplicate key", …) and a Turkish description.

#include <QString>
#include <exception>
#include <string>

namespace db {

// Jet error numbers raised by the layer.
namespace err {
constexpr int Overflow = 6;              // value out of range for Byte/Integer/Long
constexpr int DiskFull = 61;
constexpr int Generic = 3000;            // other SQLite failures: 3000 + SQLite's message
constexpr int NotAnIndex = 3015;         // setIndex with an unknown name
constexpr int NoCurrentIndex = 3019;     // seek without setIndex
constexpr int UpdateWithoutEdit = 3020;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int ReadOnly = 3027;           // recordset or database cannot be updated
constexpr int NotValidPassword = 3031;   // never raised: there is no password
constexpr int InvalidPath = 3044;
constexpr int CannotOpen = 3051;         // the file is there but cannot be opened (no rights to it)
constexpr int TableExists = 3010;
constexpr int TooFewParameters = 3061;   // unknown column name in a query
constexpr int SyntaxError = 3075;
constexpr int TableNotFound = 3078;      // input table or query not found
constexpr int RecordDeleted = 3167;
constexpr int FieldTooSmall = 3163;
constexpr int FieldExists = 3191;
constexpr int RelatedRecordRequired = 3201;
constexpr int DatabaseExists = 3204;
constexpr int RecordLocked = 3260;
constexpr int ItemNotFound = 3265;
constexpr int FieldInIndex = 3280;
constexpr int IndexExists = 3284;
constexpr int RequiredIsNull = 3314;
constexpr int ZeroLengthNotAllowed = 3315;
constexpr int UnrecognizedFormat = 3343;
// A file this build must not open: a newer layout, objects of its own the
// program never makes, numbers at their end. Not a damaged file (3343): a
// backup put over it would lose good data.
constexpr int UnknownLayout = 3447;
constexpr int OpenedExclusively = 3356;
constexpr int ConversionError = 3421;
constexpr int TypeMismatchInCriteria = 3464;
}  // namespace err

class Error : public std::exception {
public:
    explicit Error(int number, QString description = {}, int sqliteCode = 0, QString sql = {});

    int number() const { return number_; }
    const QString& description() const { return description_; }
    int sqliteCode() const { return sqliteCode_; }   // 0 when not from SQLite
    const QString& sql() const { return sql_; }      // the statement, when there was one
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int number_;
    QString description_;
    int sqliteCode_;
    QString sql_;
    std::string what_;
};

// The layer's standard description of a Jet number ("" for unknown numbers).
QString errorText(int number);

// Maps a SQLite result code and its message to a Jet number: the one place
// where SQLite failures get their Jet meaning (see the table in DbError.cpp).
int jetNumberFor(int sqliteExtendedCode, const QString& message);

}  // namespace db
