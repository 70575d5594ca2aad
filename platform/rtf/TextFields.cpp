/*
 * Replaces text inside a QTextDocument by repeated find and insert, one pair after the other, so a
 * later pair also searches the values put in by earlier ones.
 */
#include "platform/rtf/TextFields.h"

#include <QTextCursor>
#include <QTextDocument>

namespace rtf {

int replaceFields(QTextDocument& doc, const QList<QPair<QString, QString>>& fields)
{
    int count = 0;
    for (const auto& [field, value] : fields) {
        if (field.isEmpty()) continue;
        QTextCursor at(&doc);
        for (;;) {
            QTextCursor found = doc.find(field, at, QTextDocument::FindCaseSensitively);
            if (found.isNull()) break;
            // The value takes the format of the field's first character.
            QTextCursor first(&doc);
            // charFormat() reports the character before the position, hence one past the field's
            // start.
            first.setPosition(found.selectionStart() + 1);
            found.insertText(value, first.charFormat());
            // Searching on after the inserted value keeps a value that contains its own field name
            // from being replaced endlessly.
            at.setPosition(found.position());
            ++count;
        }
    }
    return count;
}

int fillLetterFields(QTextDocument& doc, const LetterFields& v)
{
    return replaceFields(doc, {{QStringLiteral("{CALISMAYILI}"), v.calismaYili},
                               {QStringLiteral("{AYADI}"), v.ayAdi},
                               {QStringLiteral("{MUDURYRDADI}"), v.mudurYrdAdi},
                               {QStringLiteral("{OKULMUDURU}"), v.okulMuduru}});
}

}  // namespace rtf
