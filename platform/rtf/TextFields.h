#pragma once
// Filling fields of a loaded rich text: each "{NAME}" is replaced inside the
// document, so the replacement takes the formatting of the text it replaces
// (a bold field stays bold), instead of flattening the text to plain text.

#include <QList>
#include <QPair>
#include <QString>

class QTextDocument;

namespace rtf {

// Replaces every occurrence of each `first` by its `second`, case-sensitive,
// one pair after the other in the order given. Returns how many were replaced.
int replaceFields(QTextDocument& doc, const QList<QPair<QString, QString>>& fields);

// The fields of the program's letter and duty texts, in the order they are filled.
struct LetterFields {
    QString calismaYili;  // {CALISMAYILI}: the school year
    QString ayAdi;        // {AYADI}: the month's name
    QString mudurYrdAdi;  // {MUDURYRDADI}: the deputy head's name
    QString okulMuduru;   // {OKULMUDURU}: the head's name
};
int fillLetterFields(QTextDocument& doc, const LetterFields& values);

}  // namespace rtf
