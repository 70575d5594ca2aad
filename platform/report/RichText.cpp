/*
 * Turns RTF, from bytes or from a file, into the HTML the control keeps; when reading fails it
 * returns false and the earlier HTML stays.
 */
#include "platform/report/Controls.h"

#include "platform/rtf/RtfReader.h"

#include <QTextDocument>

namespace rpt {

bool RichTextControl::setRtf(const QByteArray& rtf)
{
    QTextDocument doc;
    if (!rtf::read(rtf, doc)) return false;
    setDocument(doc);
    return true;
}

bool RichTextControl::loadRtfFile(const QString& path)
{
    QTextDocument doc;
    if (!rtf::readFile(path, doc)) return false;
    setDocument(doc);
    return true;
}

void RichTextControl::setDocument(const QTextDocument& doc)
{
    html = doc.toHtml();
}

}  // namespace rpt
