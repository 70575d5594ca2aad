#pragma once
// Writers of a Document into files: PDF (QPdfWriter, fonts embedded), Word
// (RTF under the .doc name the program gives it) and Excel (a real XLSX
// workbook through libxlsxwriter). Each returns an empty string on success,
// else a short description of the failure (the file may be incomplete).

#include "platform/report/Document.h"

#include <QString>

namespace rpt {

struct ExportInfo {
    QString title;    // document title (PDF metadata)
    QString creator = QStringLiteral("Konaklık");
};

QString writePdf(const Document& doc, const QString& path, const ExportInfo& info = {});
// To a device (tests, benchmarks); the writer is opened on it.
QString writePdf(const Document& doc, QIODevice* device, const ExportInfo& info = {});

QByteArray rtfBytes(const Document& doc);
QString writeRtf(const Document& doc, const QString& path);

QString writeXlsx(const Document& doc, const QString& path);

// The file error number the export message uses (VB numbering): 70 no
// permission, 76 path not found, 61 disk full, 75 any other file access error.
int fileErrorNumber(const QString& path);

}  // namespace rpt
