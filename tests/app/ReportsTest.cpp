/*
 * Runs the two reports built on the rights list, AR_KullanimHaritasi and AR_Kullanici, and checks
 * the pages they produce item by item. The rows come from bosHakSatirlari(), so the expected
 * counts (112 printed names, 94 of them programs) belong to that list and change with it. Each
 * test points sys::DataRoot at its own scratch directory before it makes a report, then calls
 * run() and reads pages(). Texts are found by field name, and the page-break tests compare them
 * with the headings that menuHeadings() works out from the same rows.
 */
#include "app/KullaniciRaporlari.h"
#include "platform/report/Document.h"
#include "platform/sys/DataRoot.h"
#include "platform/text/TurkishText.h"
#include "tests/platform/report/Golden.h"
#include "tests/support/TestSupport.h"

#include <QFileInfo>
#include <variant>
#include <gtest/gtest.h>

using namespace app;

namespace {
// Walks pages and items in stored order, so an index into the result is a position in the printed
// list. A text broken over several lines stays one entry, joined by newlines.
QStringList fieldTexts(const rpt::Document& doc, const QString& name)
{
    QStringList out;
    for (int p = 0; p < doc.count(); ++p)
        for (const auto& item : doc.page(p).items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == name)
                out << t->lines.join(u'\n');
    return out;
}
}  // namespace

TEST(Reports, UsageMapPrintsEveryRowAndIsSaved)
{
    testsupport::ScratchDir dir;
    sys::DataRoot::setPath(dir.path());
    const QString path = dir.file("USEMAP.RDF");
    auto r = rpt::make<AR_KullanimHaritasi>(bosHakSatirlari(), "3.7.2", path);
    r->run();
    ASSERT_TRUE(r->lastError().isEmpty()) << r->lastError().toStdString();
    // The whole map on two pages: no third page for its last line.
    ASSERT_EQ(r->pages().count(), 2);
    // 113 rows; the blank group row leaves an empty line and no text.
    const QStringList lines = fieldTexts(r->pages(), "Fld_ProgramAdi");
    // 113 rows less the blank one. This has to be an ASSERT, because the next lines index into the
    // list.
    ASSERT_EQ(lines.size(), 112);
    EXPECT_EQ(lines[0], QStringLiteral("SABİT BİLGİLER"));
    EXPECT_EQ(lines[1], QStringLiteral("SABİT BİLGİLER"));
    EXPECT_EQ(lines[2], QStringLiteral("\tSabit Bilgiler"));
    // Program rows start with a tab and group rows do not: 94 of the 112 texts are programs, which
    // leaves 18 headings.
    int tabbed = 0;
    for (const QString& l : lines)
        tabbed += l.startsWith(u'\t');
    EXPECT_EQ(tabbed, 94);
    EXPECT_TRUE(fieldTexts(r->pages(), "Label1").contains("NERKO KONAKLIK Ver.: 3.7.2"));
    const QString faults = goldens::layoutFaults(QStringLiteral("AR_KullanimHaritasi"), r->pages());
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults);
    ASSERT_TRUE(QFileInfo::exists(path));
    // Reads the saved file into a fresh document, so the page count compared is the one on disk.
    rpt::Document back;
    ASSERT_TRUE(rpt::Document::load(path, back));
    EXPECT_EQ(back.count(), r->pages().count());
}

TEST(Reports, UserRightsReportPrintsNoPassword)
{
    testsupport::ScratchDir dir;
    sys::DataRoot::setPath(dir.path());
    QList<HakSatiri> rows = bosHakSatirlari();
    // The only right changed in the list; the single checked box expected at the end of the test
    // comes from it.
    rows[2].okuma = true;
    auto r = rpt::make<AR_Kullanici>("Ayşe", rows);
    r->run();
    ASSERT_TRUE(r->lastError().isEmpty()) << r->lastError().toStdString();
    ASSERT_GT(r->pages().count(), 0);
    const QString all = rpt::dump(r->pages());
    EXPECT_TRUE(all.contains("KULLANICI BELİRLEME"));
    EXPECT_TRUE(all.contains("Ayşe"));
    EXPECT_FALSE(all.contains("Şifre"));
    const QString faults = goldens::layoutFaults(QStringLiteral("AR_Kullanici"), r->pages());
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults);
    const QStringList lines = fieldTexts(r->pages(), "Fld_ProgramAdi");
    ASSERT_EQ(lines.size(), 112);
    EXPECT_EQ(lines[1], QStringLiteral("SABİT BİLGİLER"));
    // The same row as in the usage map, but this report prints it without the leading tab.
    EXPECT_EQ(lines[2], QStringLiteral("Sabit Bilgiler"));
    int ticks = 0, checked = 0;
    for (int p = 0; p < r->pages().count(); ++p)
        for (const auto& item : r->pages().page(p).items)
            if (const auto* c = std::get_if<rpt::page::Check>(&item)) {
                ++ticks;
                checked += c->checked;
            }
    // Two boxes for each of the 94 program rows, 188 in all; group rows have none.
    EXPECT_EQ(ticks, 2 * 94);
    EXPECT_EQ(checked, 1);
}

// The menu headings of the rights list, as its rows print them.
static QSet<QString> menuHeadings(const QList<HakSatiri>& rows)
{
    // Rows without a node are the headings. Blank captions are left out, so an empty text never
    // counts as one. The Turkish upper case matters: i becomes İ, as in "SABİT BİLGİLER", where
    // plain QString::toUpper() would give I.
    QSet<QString> groups;
    for (const HakSatiri& h : rows)
        if (!h.node && !h.caption.trimmed().isEmpty()) groups.insert(text::turkishUpper(h.caption));
    return groups;
}

// A group row (the name of a menu) always stands above the first of its
// programs: no page of either rights list ends with one.
TEST(Reports, NoPageEndsWithAGroupRow)
{
    testsupport::ScratchDir dir;
    sys::DataRoot::setPath(dir.path());
    const QList<HakSatiri> rows = bosHakSatirlari();
    const QSet<QString> groups = menuHeadings(rows);
    // With no headings the check below would pass whatever the pages held.
    ASSERT_FALSE(groups.isEmpty());
    std::vector<std::unique_ptr<rpt::Report>> reports;
    reports.push_back(rpt::make<AR_Kullanici>("Ayşe", rows));
    reports.push_back(rpt::make<AR_KullanimHaritasi>(rows, "3.7.2", QString()));
    for (const auto& r : reports) {
        r->run();
        // The loop leaves out the last page, so a report of one page would check nothing.
        ASSERT_GT(r->pages().count(), 1) << qPrintable(r->name());
        for (int p = 0; p + 1 < r->pages().count(); ++p) {
            // Overwritten by each matching text, so it ends up holding the page's last one.
            QString last;
            for (const auto& item : r->pages().page(p).items)
                if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == "Fld_ProgramAdi")
                    last = t->lines.join(u' ');
            EXPECT_FALSE(groups.contains(last)) << qPrintable(r->name()) << " page " << p + 1 << ": " << qPrintable(last);
        }
    }
}

// A menu's programs that go on to the next page are headed there by their
// menu, so no page of the rights list begins with programs it does not name.
TEST(Reports, APageOfTheRightsListNamesTheMenuItsFirstProgramsComeUnder)
{
    testsupport::ScratchDir dir;
    sys::DataRoot::setPath(dir.path());
    const QList<HakSatiri> rows = bosHakSatirlari();
    const QSet<QString> groups = menuHeadings(rows);
    auto r = rpt::make<AR_Kullanici>("Ayşe", rows);
    r->run();
    ASSERT_GT(r->pages().count(), 1);
    int devam = 0;
    // Starts at the second page; the first has no menu to carry on.
    for (int p = 1; p < r->pages().count(); ++p) {
        QString first;
        for (const auto& item : r->pages().page(p).items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item);
                t && (t->name == "Fld_ProgramAdi" || t->name == "Fld_Grup") && !t->lines.join(u' ').isEmpty()) {
                // The first text that is not empty decides, whether it is a row of the list or the
                // Fld_Grup heading.
                first = t->lines.join(u' ');
                break;
            }
        QString grup = first;
        if (grup.endsWith(QStringLiteral(" (devamı)"))) {
            // " (devamı)" is nine characters with its leading space, so the bare heading remains.
            // A page that opens with a new menu has no such ending and is compared as it stands.
            grup.chop(9);
            ++devam;
        }
        EXPECT_TRUE(groups.contains(grup)) << "page " << p + 1 << " begins with " << qPrintable(first);
    }
    EXPECT_GT(devam, 0) << "the fixture's list runs a menu on to the next page";
}
