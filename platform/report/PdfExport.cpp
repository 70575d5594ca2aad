#include "platform/report/Exporters.h"
#include "platform/report/PagePainter.h"
#include "platform/sys/FileReplace.h"
#include "platform/sys/HataNedeni.h"
#include "platform/sys/OwnerOnly.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cerrno>

namespace rpt {

namespace {

QPageSize pageSizeOf(const page::Page& p)
{
    // Twips → points (1/72 in) is exactly ÷ 20.
    const QSizeF pt(p.sizeTw.width() / 20.0, p.sizeTw.height() / 20.0);
    return QPageSize(pt, QPageSize::Point, QString(), QPageSize::ExactMatch);
}

QString paint(const Document& doc, QPdfWriter& w, const ExportInfo& info)
{
    w.setResolution(1440);  // one painter unit = one twip
    w.setPdfVersion(QPagedPaintDevice::PdfVersion_1_4);
    w.setTitle(info.title);
    w.setCreator(info.creator);
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (doc.count() > 0)
        w.setPageSize(pageSizeOf(doc.page(0)));
    QPainter p;
    if (!p.begin(&w))
        return QStringLiteral("PDF yazılamadı");
    for (int i = 0; i < doc.count(); ++i) {
        if (i > 0) {
            w.setPageSize(pageSizeOf(doc.page(i)));
            w.newPage();
        }
        paintPage(p, doc.page(i));
    }
    p.end();
    return {};
}

}  // namespace

QString writePdf(const Document& doc, QIODevice* device, const ExportInfo& info)
{
    QPdfWriter w(device);
    return paint(doc, w, info);
}

QString writePdf(const Document& doc, const QString& path, const ExportInfo& info)
{
    // Written beside the file through a descriptor of its folder (reached
    // from the data root without following a link when it lies there) and
    // renamed over it once whole: never through a link, never elsewhere.
    sys::NewFileBeside file(path);
    if (!file.valid()) return sys::hataNedeni(file.error());
    QFile f;
    if (!f.open(file.fd(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) return sys::hataNedeni(EIO);
    QString err;
    {
        QPdfWriter w(&f);
        err = paint(doc, w, info);
    }
    errno = 0;
    // QFile buffers: a write error shows at the flush.
    if (err.isEmpty() && !f.flush()) err = sys::hataNedeni(errno ? errno : EIO);
    f.close();
    return err.isEmpty() ? file.place() : err;
}

int fileErrorNumber(const QString& path)
{
    QFileInfo fi(path);
    const QFileInfo dir(fi.absolutePath());
    if (!dir.exists())
        return 76;
    if (!dir.isWritable() || (fi.exists() && !fi.isWritable()))
        return 70;
    return 75;
}

}  // namespace rpt
