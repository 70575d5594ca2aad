#include "Golden.h"

#include "platform/report/Exporters.h"
#include "platform/report/PageCheck.h"
#include "platform/report/TextMeasurer.h"
#include "platform/report/Document.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace goldens {

QString check(const QString& name, const QString& actual)
{
    // Pages laid out with a substitute font differ from the references for
    // that reason alone: say so instead of comparing them.
    if (const QStringList missing = rpt::missingReportFonts(); !missing.isEmpty())
        return QStringLiteral("%1: report fonts missing on this machine (%2); install fonts-liberation2")
            .arg(name, missing.join(QStringLiteral(", ")));
    // The test's own data folder comes from CTest; without it a run would
    // read or write goldens under the file system's root.
    const QString veri = qEnvironmentVariable("KONAKLIK_TEST_DATA");
    if (veri.isEmpty())
        return name + QStringLiteral(": KONAKLIK_TEST_DATA is not set (run through ctest, or set it to the test folder)");
    const QString dir = veri + QStringLiteral("/data");
    const QString path = dir + QLatin1Char('/') + name;
    if (qEnvironmentVariableIntValue("KONAKLIK_REGEN_GOLDEN")) {
        QDir().mkpath(dir);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("cannot write ") + path;
        f.write(actual.toUtf8());
        return {};
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("missing golden file ") + path + QStringLiteral(" (run with KONAKLIK_REGEN_GOLDEN=1)");
    const QString expected = QString::fromUtf8(f.readAll());
    if (expected == actual)
        return {};
    const QStringList a = actual.split(QLatin1Char('\n')), e = expected.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QString al = i < a.size() ? a[i] : QStringLiteral("<end>");
        const QString el = i < e.size() ? e[i] : QStringLiteral("<end>");
        if (al != el)
            return QStringLiteral("%1 line %2:\n  expected: %3\n  actual:   %4").arg(name).arg(i + 1).arg(el, al);
    }
    return QStringLiteral("differs");
}

namespace {

// Faults a layout keeps, with the reason: the layout, the control ("*": any
// control of the layout) and the kind of fault. Every other fault of a page
// fails the layout's golden test.
struct Known {
    const char16_t* layout;
    const char16_t* control;
    rpt::PageFaultKind kind;
};
const Known kKnown[] = {
    // A value longer than its column takes a second line in its grown row;
    // what two lines cannot hold is set smaller and, as the last resort, cut
    // inside its box: the room column holds a room number (the fixture names
    // a room "Çatı Katı Büyük Yatakhane 3").
    {u"Act_OgrenciCinsiyetListesi", u"ODANO", rpt::PageFaultKind::Cut},
    {u"Act_OgrenciCinsiyetListesi", u"ODANO", rpt::PageFaultKind::SetSmaller},
    // "Cinsiyeti" needs a little more than its column in our fonts, and every
    // column edge of the table lines up with the boxes of the totals above
    // it: a wider column would break that arrangement.
    {u"Act_OgrenciBilgiFormu", u"Label26", rpt::PageFaultKind::SetSmaller},
};

bool known(const QString& layout, const rpt::PageFault& f)
{
    for (const Known& k : kKnown) {
        const QStringView c(k.control);
        if (layout == QStringView(k.layout) && f.kind == k.kind &&
            (c.endsWith(u'*') ? f.control.startsWith(c.chopped(1)) : f.control == c))
            return true;
    }
    return false;
}

}  // namespace

QString layoutFaults(const QString& layout, const rpt::Document& pages)
{
    // KONAKLIK_LAYOUT_PDF=<folder> keeps each layout's pages as a PDF there,
    // to be looked at (pdftoppm -r 60).
    if (const QString pdf = qEnvironmentVariable("KONAKLIK_LAYOUT_PDF"); !pdf.isEmpty()) {
        QDir().mkpath(pdf);
        rpt::writePdf(pages, pdf + QLatin1Char('/') + layout + QStringLiteral(".pdf"));
    }
    QStringList lines;
    // The preview shows the document's Turkish name: never the layout's
    // internal name or a report tool's.
    const QString& title = pages.title;
    if (title.trimmed().isEmpty() || title.contains(layout, Qt::CaseInsensitive) || title.contains(u'_') ||
        title.contains(QStringLiteral("ActiveReport"), Qt::CaseInsensitive))
        lines << QStringLiteral("%1: the preview's title \"%2\" is not the document's name").arg(layout, title);
    std::vector<rpt::PageFault> faults = rpt::pageFaults(pages);
    for (const rpt::PageFault& f : rpt::smallerTexts(pages)) faults.push_back(f);
    for (const rpt::PageFault& f : faults)
        if (!known(layout, f))
            lines << QStringLiteral("%1 page %2 %3: %4: %5")
                         .arg(layout)
                         .arg(f.page)
                         .arg(f.control, rpt::pageFaultKindName(f.kind), f.detail);
    return lines.join(QLatin1Char('\n'));
}

namespace {

void reportFaults(const QString& layout, const rpt::Document& pages)
{
    if (const QString faults = layoutFaults(layout, pages); !faults.isEmpty())
        ADD_FAILURE() << "page check of " << qPrintable(layout) << ":\n" << qPrintable(faults);
}

}  // namespace

QString pdf(const rpt::Document& pages, const QString& path)
{
    QString layout = QFileInfo(path).fileName();
    if (layout.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) layout.chop(4);
    reportFaults(layout, pages);
    return rpt::writePdf(pages, path);
}

QString pdf(const rpt::Document& pages, QIODevice* device, const QString& layout)
{
    reportFaults(layout, pages);
    return rpt::writePdf(pages, device);
}

QString pdfToFolder(const rpt::Document& pages, const char* folder, const QString& name)
{
    const QString dir = qEnvironmentVariable(folder);
    if (!dir.isEmpty()) return pdf(pages, dir + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    QBuffer memory;
    memory.open(QIODevice::WriteOnly);
    return pdf(pages, &memory, name);
}

QString check(const QString& name, const rpt::Document& pages)
{
    QString layout = name;
    if (layout.endsWith(QStringLiteral(".txt"))) layout.chop(4);
    const QString faults = layoutFaults(layout, pages);
    const QString diff = check(name, rpt::dump(pages));
    if (faults.isEmpty()) return diff;
    return diff.isEmpty() ? faults : faults + QLatin1Char('\n') + diff;
}

}  // namespace goldens
