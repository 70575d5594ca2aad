/*
 * Matches what is typed into a list cell against the list's items and keeps the typed text for one
 * cell at a time. The completion goes through the same match, so the text shown after the typing
 * belongs to the item the match chooses. Moving to another cell drops the text.
 */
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
        // The item is known to begin with the typed text, so equal length means the whole item:
        // "1" against 10, 1 notes index 0, then returns 1.
        if (item.size() == typed.size()) return i;
        if (first < 0) first = i;
    }
    return first;
}

QString typeAheadCompletion(const QStringList& items, QStringView typed)
{
    const int i = typeAheadMatch(items, typed);
    if (i < 0) return {};
    return QStringView(items.at(i)).trimmed().mid(typed.size()).toString();
}

QString typeAheadRefusedText(const QString& typed)
{
    return QStringLiteral("Listede \"%1\" ile başlayan seçenek yok.").arg(typed);
}

QString typeAheadKeptText(const QString& typed, const QString& kept)
{
    const QString k = kept.trimmed();
    return typeAheadRefusedText(typed) + u' '
        + (k.isEmpty() ? QStringLiteral("Hücre boş bırakıldı.") : QStringLiteral("Hücrede \"%1\" kaldı.").arg(k));
}

bool TypeAhead::type(int row, int col, QChar ch)
{
    if (row != row_ || col != col_) text_.clear();
    row_ = row;
    col_ = col;
    if (text_.isEmpty() && ch.isSpace()) return false;
    text_ += ch;
    return true;
}

bool TypeAhead::back()
{
    if (text_.isEmpty()) return false;
    text_.chop(1);
    return true;
}

}  // namespace grid
