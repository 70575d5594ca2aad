#pragma once
// Where a bound layout's records come from. A layout that feeds itself
// overrides Report::fetchData instead.

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace rpt {

class Fields;

class DataSource {
public:
    virtual ~DataSource() = default;
    // Called at the start of every run.
    virtual void rewind() = 0;
    // Fills the fields of the next record (by column name, case-insensitive);
    // false at the end of the data.
    virtual bool next(Fields& fields) = 0;
};

// A small grid-like table: what a screen's grid (or any table model) offers.
// The grid layer gets an adapter to this interface.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual QVariant value(int row, int column) const = 0;
};

// Walks the rows of a RowSource, which must outlive the run.
class RowSourceData : public DataSource {
public:
    explicit RowSourceData(const RowSource& rows) : rows_(rows) {}
    void rewind() override { row_ = 0; }
    bool next(Fields& fields) override;

private:
    const RowSource& rows_;
    int row_ = 0;
};

// Rows from a query: the callback gets the row index (0, 1, 2 … anew on every
// run) and fills `row`; it returns false at the end.
using QueryCallback = std::function<bool(int index, QVariantMap& row)>;

class QueryData : public DataSource {
public:
    explicit QueryData(QueryCallback cb) : cb_(std::move(cb)) {}
    void rewind() override { index_ = 0; }
    bool next(Fields& fields) override;

private:
    QueryCallback cb_;
    int index_ = 0;
};

}  // namespace rpt
