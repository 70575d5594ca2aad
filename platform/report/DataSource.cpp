/*
 * Both sources hand over one record per call and move their position on; at the end they return
 * false without moving, and rewind starts them again from record 0.
 */
#include "platform/report/DataSource.h"

#include "platform/report/Fields.h"

namespace rpt {

bool RowSourceData::next(Fields& fields)
{
    if (row_ >= rows_.rowCount())
        return false;
    const int cols = rows_.columnCount();
    for (int c = 0; c < cols; ++c)
        fields.setValue(rows_.columnName(c), rows_.value(row_, c));
    ++row_;
    return true;
}

bool QueryData::next(Fields& fields)
{
    QVariantMap row;
    if (!cb_ || !cb_(index_, row))
        return false;
    ++index_;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        fields.setValue(it.key(), it.value());
    return true;
}

}  // namespace rpt
