#include "platform/grid/TypeAhead.h"

#include "platform/text/TurkishText.h"

namespace grid {

int typeAheadMatch(const QStringList& items, QStringView typed)
{
    if (typed.isEmpty()) return -1;
    // The whole text first: "1" chooses room 1 even when room 10 comes
    // before it, so every item can be chosen by typing it.
    int first = -1;
    for (int i = 0; i < items.size(); ++i) {
        const QStringView item = QStringView(items.at(i)).trimmed();
        if (!text::turkishStartsWith(item, typed)) continue;
        if (item.size() == typed.size()) return i;
        if (first < 0) first = i;
    }
    return first;
}

QString typeAheadRefusedText(const QString& typed)
{
    return QStringLiteral("Listede \"%1\" ile başlayan seçenek yok.").arg(typed);
}

bool TypeAhead::current(int row, int col, qint64 ms, int intervalMs) const
{
    return !text_.isEmpty() && row == row_ && col == col_ && ms - last_ <= intervalMs && ms >= last_;
}

TypeAhead::Result TypeAhead::type(const QStringList& items, int row, int col, QChar ch, qint64 ms, int intervalMs)
{
    if (!current(row, col, ms, intervalMs)) text_.clear();
    row_ = row;
    col_ = col;
    last_ = ms;
    if (text_.isEmpty() && ch.isSpace()) return {};
    const QString typed = text_ + ch;
    const int i = typeAheadMatch(items, typed);
    if (i < 0) return {Outcome::Refused, -1, typed};
    text_ = typed;
    return {Outcome::Chosen, i, typed};
}

TypeAhead::Result TypeAhead::back(const QStringList& items, int row, int col, qint64 ms, int intervalMs)
{
    if (!current(row, col, ms, intervalMs)) {
        text_.clear();
        return {};
    }
    last_ = ms;
    text_.chop(1);
    if (text_.isEmpty()) return {Outcome::Kept, -1, QString()};
    const int i = typeAheadMatch(items, text_);
    if (i < 0) {  // the list changed under the typing: start again
        const QString was = text_;
        text_.clear();
        return {Outcome::Refused, -1, was};
    }
    return {Outcome::Chosen, i, text_};
}

void TypeAhead::reset() { text_.clear(); }

}  // namespace grid
