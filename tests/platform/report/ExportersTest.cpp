/*
 * Runs small in-memory reports and checks what the page dump, the RTF, XLSX and PDF writers and
 * the saved page document make of them. Data takes one path throughout: a Report subclass supplies
 * rows through fetchData, run() lays them out, pages() is handed to a writer, and the result is
 * read back as raw bytes, zip entries, parsed XML or the output of an external program. The tests
 * share no report or folder. Some change settings of the whole process (file size limit, a
 * signal's handling, umask) and must put them back before they end.
 */
#include "platform/report/Exporters.h"
#include "platform/report/Report.h"

#include "Golden.h"
#include "tests/platform/sys/SysTestHelpers.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QMap>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <zip.h>

using namespace rpt;

namespace {

// A sample with Turkish text, a picture, a grey group band, a ruled 3 × 3
// table, a rotated label and a check box.
class Sample : public Report {
public:
    explicit Sample(int paper = PaperA4) : Report(QStringLiteral("AR_Ornek"))
    {
        pageSettings().paperSize = paper;
        pageSettings().leftMargin = pageSettings().rightMargin = 1000;
        pageSettings().topMargin = pageSettings().bottomMargin = 800;
        auto& ph = pageHeader();
        ph.height = 1600;
        auto& title = ph.label(QStringLiteral("Baslik"), {0, 0, 9000, 400});
        title.text = QStringLiteral("ŞİŞLİ YATILI BÖLGE OKULU — ÖĞRENCİ ODA LİSTESİ");
        title.font = {QStringLiteral("Arial"), 12, true};
        title.align = HAlign::Center;
        auto& pic = ph.picture(QStringLiteral("Logo"), {0, 500, 900, 900});
        QImage img(60, 60, QImage::Format_RGB32);
        img.fill(QColor(30, 90, 160));
        // The temporary painter is destroyed at the end of this statement, so painting is over
        // before the image is assigned to the control.
        QPainter(&img).fillRect(15, 15, 30, 30, Qt::yellow);
        pic.image = img;
        ph.label(QStringLiteral("Dikey"), {9400, 0, 300, 1500}).text = QStringLiteral("Pazartesi");
        // The cast is unchecked and relies on the control added under this name being a
        // TextControl. The quarter turn is what RtfGolden later finds as the vertical text keyword
        // frmtxbtlr.
        static_cast<TextControl*>(ph.control(u"Dikey"))->angle = 90;
        ph.checkBox(QStringLiteral("Chk_Okuma"), {1200, 600, 2000, 285}).caption = QStringLiteral("Okuma");
        // RtfGolden looks for this tick as character 9745, so an unticked box here would break
        // that check.
        static_cast<CheckBoxControl*>(ph.control(u"Chk_Okuma"))->checked = true;
        ph.line(QStringLiteral("Cizgi"), {0, 1550}, {9000, 1550});
        // Rows must arrive ordered by Oda. fetchData gives two rows of Oda 1 and then one of Oda
        // 2, so the group value changes once.
        auto [gh, gf] = addGroup(QStringLiteral("Oda"), QStringLiteral("Oda"));
        gh.height = 300;
        gh.backColor = QColor(224, 224, 224);
        gh.field(QStringLiteral("OdaAdi"), {0, 0, 4000, 300}).dataField = QStringLiteral("Oda");
        static_cast<TextControl*>(gh.control(u"OdaAdi"))->font.bold = true;
        detail().height = 300;
        const char* names[] = {"No", "Adi", "Tutar"};
        const double xs[] = {0, 1500, 5500};
        const double ws[] = {1500, 4000, 2000};
        // Each column starts where the one before it ends: 0 + 1500 = 1500, 1500 + 4000 = 5500,
        // and the last ends at 7500, so the borders of neighbours meet. The same name serves as
        // control name and data field, and must match a key set in fetchData.
        for (int i = 0; i < 3; ++i) {
            auto& f = detail().field(QString::fromLatin1(names[i]), {xs[i], 0, ws[i], 300});
            f.dataField = QString::fromLatin1(names[i]);
            f.borders.setAll(true);
            if (i == 2) f.align = HAlign::Right;
        }
        pageFooter().height = 400;
        pageFooter().label(QStringLiteral("SayfaLbl"), {7000, 100, 1000, 285}).text = QStringLiteral("Sayfa :");
        pageFooter().field(QStringLiteral("Sayfa"), {8000, 100, 1000, 285}).pageNumber = true;
    }

protected:
    // Rewinds the row index. Without it a further pass would find i_ at 3 and deliver no rows.
    void dataInitialize() override { i_ = 0; }
    // Delivers one row a call. eof is set to false only when a row was stored and is left
    // untouched at the end, so the loop over the rows ends only if the caller passes eof in as
    // true.
    void fetchData(bool& eof) override
    {
        // The amounts and numbers are picked for the number detection of the workbook: 12.5 and 2
        // become numeric cells, while 00000123 (leading zeros), 1,234.50 (a thousands comma) and
        // .90 (no leading digit) stay text. XlsxCellsAndNumbers depends on these exact spellings.
        static const char* rows[][4] = {{"00000123", "Ayşe Çağlar", "12.5", "Oda 1"},
                                        {"2", "İsmail Öztürk", "1,234.50", "Oda 1"},
                                        {"3", "Ğülşen Işık", ".90", "Oda 2"}};
        if (i_ >= 3) return;
        fields().setValue(QStringLiteral("No"), QString::fromUtf8(rows[i_][0]));
        fields().setValue(QStringLiteral("Adi"), QString::fromUtf8(rows[i_][1]));
        fields().setValue(QStringLiteral("Tutar"), QString::fromUtf8(rows[i_][2]));
        fields().setValue(QStringLiteral("Oda"), QString::fromUtf8(rows[i_][3]));
        ++i_;
        eof = false;
    }
    int i_ = 0;
};

// Reads one entry of a zip archive into memory. An archive that does not open and an entry that is
// not there both give an empty array, so callers test isEmpty() for either case.
QByteArray zipEntry(const QString& path, const char* name)
{
    int err = 0;
    zip_t* z = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &err);
    if (!z) return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, name, 0);
        // The size in the entry's stat is the unpacked one, and zip_fread unpacks while it reads,
        // so the buffer holds the whole content after one call.
        out.resize(qsizetype(st.size));
        zip_fread(f, out.data(), st.size);
        zip_fclose(f);
    }
    zip_close(z);
    return out;
}

// Gives the full path of a program found on the search path, or an empty string, which the tests
// take as the sign to skip.
QString tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

using testsupport::runTool;

}  // namespace

// Pins the layout before any exporter takes part. If this test and RtfGolden fail together, look
// at the page layout first; if only RtfGolden fails, look at the RTF writer.
TEST(Exporters, SampleDumpGolden)
{
    auto r = make<Sample>();
    r->run();
    const QString diff = goldens::check(QStringLiteral("sample.txt"), dump(r->pages()));
    EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
}

// A folder on the workbook's way swapped for a link to a folder elsewhere,
// again and again, while workbooks are written into it: no file and none of
// their bytes land where the link points.
TEST(Exporters, XlsxWhileAFolderIsSwappedForALinkLandsNothingOutside)
{
    auto r = make<Sample>();
    r->run();
    testsupport::ScratchDir root, outside;
    const systest::RootScope scope(root.path());
    const QString alt = root.file("Data/Alt"), bag = root.file("Data/bag");
    ASSERT_TRUE(QDir().mkpath(alt));
    ASSERT_EQ(::symlink(QFile::encodeName(outside.path()).constData(), QFile::encodeName(bag).constData()), 0);
    // The error text is dropped here: a write that meets the link may fail, and what counts is
    // what turns up outside.
    const auto yaz = [&] { writeXlsx(r->pages(), alt + "/rapor.xlsx"); };
    const QStringList disarida = systest::outsideAfterSwaps(alt, bag, outside.path(), yaz, 1000, 3000);
    EXPECT_TRUE(disarida.isEmpty()) << disarida.join(u' ').toStdString();
    // Guards against an empty success: a writer that refused every attempt would also leave
    // nothing outside, but it would leave no readable workbook here either.
    EXPECT_FALSE(zipEntry(alt + "/rapor.xlsx", "xl/workbook.xml").isEmpty());
}

TEST(Exporters, RtfGolden)
{
    auto r = make<Sample>();
    r->run();
    const QByteArray rtf = rtfBytes(r->pages());
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1254"));
    // In code page 1254 the letter Ş is byte DE and İ is byte DD, so the start of the title comes
    // out as DE DD DE.
    EXPECT_TRUE(rtf.contains("\\'de\\'dd\\'de")) << "ŞİŞ as cp1254 escapes";
    EXPECT_TRUE(rtf.contains("\\'97")) << "the dash is in cp1254";
    // 9745 is U+2611, the ticked ballot box, written in decimal as RTF wants it. The question mark
    // is the substitute for readers that know no Unicode escapes.
    EXPECT_TRUE(rtf.contains("\\u9745?")) << "the ticked box is not";
    EXPECT_TRUE(rtf.contains("\\frmtxbtlr"));
    EXPECT_TRUE(rtf.contains("\\pngblip"));
    // Latin-1 maps each byte to one character, so the comparison sees every byte of the RTF.
    const QString diff = goldens::check(QStringLiteral("sample.rtf"), QString::fromLatin1(rtf));
    EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
}

TEST(Exporters, XlsxCellsAndNumbers)
{
    auto r = make<Sample>();
    r->run();
    testsupport::ScratchDir dir;
    const QString path = dir.file("rapor.xlsx");
    // The writer returns an error text, empty on success. This is an ASSERT because everything
    // below reads the file.
    ASSERT_EQ(writeXlsx(r->pages(), path), QString());
    const QByteArray strings = zipEntry(path, "xl/sharedStrings.xml");
    const QByteArray sheet = zipEntry(path, "xl/worksheets/sheet1.xml");
    const QByteArray book = zipEntry(path, "xl/workbook.xml");
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_TRUE(book.contains("name=\"Rapor\""));
    EXPECT_TRUE(strings.contains("00000123"));  // stays text
    EXPECT_TRUE(strings.contains("1,234.50"));
    EXPECT_TRUE(strings.contains(".90"));
    EXPECT_TRUE(strings.contains(QStringLiteral("Ayşe Çağlar").toUtf8()));
    EXPECT_TRUE(sheet.contains("<v>12.5</v>"));  // a number
    EXPECT_TRUE(sheet.contains("<v>2</v>"));
    EXPECT_TRUE(sheet.contains("<mergeCell"));   // the wide title
    EXPECT_FALSE(zipEntry(path, "xl/media/image1.png").isEmpty());

    // The folder does not exist, so the writer has to return an error text.
    EXPECT_FALSE(writeXlsx(r->pages(), dir.file("yok/rapor.xlsx")).isEmpty());
}

namespace {

// A list row as the leave list prints it: a name, a date, a date and its
// hour in one box (two lines), a building and its floor in one box.
class DatedRows : public Report {
public:
    DatedRows() : Report(QStringLiteral("AR_Tarihli"))
    {
        // The boxes are high enough for the two printed lines of Cikis and BinaKat. They start
        // 1500 apart and are 1400 wide, which leaves a gap of 100 between neighbours.
        detail().height = 400;
        const char* names[] = {"Ad", "Tarih", "Cikis", "BinaKat"};
        for (int i = 0; i < 4; ++i)
            detail().field(QString::fromLatin1(names[i]), {i * 1500.0, 0, 1400, 400}).dataField = QString::fromLatin1(names[i]);
    }

protected:
    void dataInitialize() override { i_ = 0; }
    void fetchData(bool& eof) override
    {
        if (i_ >= 1) return;
        fields().setValue(QStringLiteral("Ad"), QStringLiteral("Ali"));
        fields().setValue(QStringLiteral("Tarih"), QStringLiteral("15.12.2026"));
        // The line break inside the value is what makes this one box two workbook rows: the date
        // goes to C1 and the hour to C2.
        fields().setValue(QStringLiteral("Cikis"), QStringLiteral("15.12.2026\r\n14:05"));
        fields().setValue(QStringLiteral("BinaKat"), QStringLiteral("A\r\n2"));
        ++i_;
        eof = false;
    }
    int i_ = 0;
};

// The cells of a workbook's first sheet as "A1" → "type|value|number format"
// (a shared string's text as its value).
QMap<QString, QString> sheetCells(const QString& path)
{
    // Collects the shared strings in file order, because a cell refers to its text by position.
    // This counts on one t element for each string; a string made of several runs would add
    // several entries and shift the later positions.
    QStringList strings;
    QXmlStreamReader ss(zipEntry(path, "xl/sharedStrings.xml"));
    while (!ss.atEnd())
        if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == u"t") strings << ss.readElementText();
    // Holds only the formats the workbook declares itself. A cell with a built-in format finds no
    // entry here, so its third part stays empty, as in "s|Ali|" and "n|2|".
    QHash<int, QString> codes;  // numFmtId → format code
    QList<int> xfFormats;       // cell style → numFmtId
    QXmlStreamReader st(zipEntry(path, "xl/styles.xml"));
    // The styles part also has xf elements in other lists, such as cellStyleXfs. A cell's style
    // number counts only those inside cellXfs, so the others must not enter xfFormats.
    bool inXfs = false;
    while (!st.atEnd()) {
        const auto t = st.readNext();
        if (t == QXmlStreamReader::StartElement && st.name() == u"numFmt")
            codes.insert(st.attributes().value("numFmtId").toInt(), st.attributes().value("formatCode").toString());
        else if (t == QXmlStreamReader::StartElement && st.name() == u"cellXfs") inXfs = true;
        else if (t == QXmlStreamReader::EndElement && st.name() == u"cellXfs") inXfs = false;
        else if (t == QXmlStreamReader::StartElement && inXfs && st.name() == u"xf")
            xfFormats << st.attributes().value("numFmtId").toInt();
    }
    QMap<QString, QString> cells;
    QXmlStreamReader sh(zipEntry(path, "xl/worksheets/sheet1.xml"));
    // The attributes arrive with the c element and the value with a later v element, so they are
    // kept between the two events. A cell without a v is never put into the map, even if the sheet
    // lists it as blank.
    QString ref, type;
    int style = 0;
    while (!sh.atEnd()) {
        const auto t = sh.readNext();
        if (t == QXmlStreamReader::StartElement && sh.name() == u"c") {
            ref = sh.attributes().value("r").toString();
            type = sh.attributes().value("t").toString();
            // A missing s attribute converts to 0, which is the default style in the format too.
            style = sh.attributes().value("s").toInt();
        } else if (t == QXmlStreamReader::StartElement && sh.name() == u"v") {
            QString v = sh.readElementText();
            // For a shared string v holds a position, not the text, so it is looked up in strings.
            // A position out of range gives an empty text, not a crash.
            if (type == u"s") v = strings.value(v.toInt());
            cells.insert(ref, (type.isEmpty() ? QStringLiteral("n") : type) + u'|' + v + u'|'
                                  + codes.value(xfFormats.value(style)));
        }
    }
    return cells;
}

}  // namespace

TEST(Exporters, XlsxDatesAreDateCellsOneValueACell)
{
    auto r = make<DatedRows>();
    r->run();
    testsupport::ScratchDir dir;
    const QString path = dir.file("tarihli.xlsx");
    ASSERT_EQ(writeXlsx(r->pages(), path), QString());
    const QMap<QString, QString> cells = sheetCells(path);
    // The values are compared as text, so each digit counts. 15.12.2026 is day 46371; 14:05 is 845
    // of the 1440 minutes of a day, and 845 / 1440 gives 0.5868055555555556.
    const struct {
        const char* cell;
        const char* want;
    } rows[] = {
        {"A1", "s|Ali|"},                          // a text spans the rows of its printed row
        {"B1", "n|46371|dd.mm.yyyy"},              // a date cell, days since 30.12.1899
        {"C1", "n|46371|dd.mm.yyyy"},              // the date of a date and its hour …
        {"C2", "n|0.5868055555555556|hh:mm"},      // … and the hour below it
        {"D1", "s|A|"},                            // the building …
        {"D2", "n|2|"},                            // … and the floor, each in its own cell
    };
    for (const auto& row : rows)
        EXPECT_EQ(cells.value(QString::fromLatin1(row.cell)), QString::fromLatin1(row.want)) << row.cell;
    // A2 may still be present as a blank part of the merged area, since sheetCells records only
    // cells with a value.
    EXPECT_FALSE(cells.contains(QStringLiteral("A2"))) << "the text is not repeated";
    EXPECT_TRUE(zipEntry(path, "xl/worksheets/sheet1.xml").contains("<mergeCell ref=\"A1:A2\""));
}

// The office program a clerk opens the workbook with shows the date cells in
// the Turkish form and the hour apart from its date.
TEST(Exporters, OfficeReadsTheDateCells)
{
    const QString office = !tool("soffice").isEmpty() ? tool("soffice") : tool("libreoffice");
    if (office.isEmpty()) GTEST_SKIP() << "LibreOffice missing";
    auto r = make<DatedRows>();
    r->run();
    testsupport::ScratchDir dir;
    ASSERT_EQ(writeXlsx(r->pages(), dir.file("tarihli.xlsx")), QString());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Home and profile both lie in the scratch folder, so the program leaves the user's own
    // settings alone and starts from defaults.
    env.insert(QStringLiteral("HOME"), dir.path());
    p.setProcessEnvironment(env);
    p.start(office, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                     QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.file("profil")).toString(),
                     // The cells as the sheet shows them, each in its number format.
                     QStringLiteral("--convert-to"),
                     QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true"),
                     QStringLiteral("--outdir"), dir.file("cikti"), dir.file("tarihli.xlsx")});
    // The wait also returns false when the program could not be started. After a kill the second
    // wait lets the process end before the QProcess object is destroyed.
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
        FAIL() << "the office program did not finish in 3 minutes";
    }
    const QStringList lines = QString::fromUtf8(testsupport::readBytes(dir.file("cikti/tarihli.csv")))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The two lines are indexed below, so a shorter result must stop the test here. The program's
    // error output is shown to tell why nothing was converted.
    ASSERT_GE(lines.size(), 2) << p.readAllStandardError().toStdString();
    EXPECT_EQ(lines[0].trimmed(), QStringLiteral("Ali,15.12.2026,15.12.2026,A"));
    // The two leading commas are empty cells: the name and the single date have a value in the
    // first row only, while the hour and the floor come from the second lines of their boxes.
    EXPECT_EQ(lines[1].trimmed(), QStringLiteral(",,14:05,2"));
}

// A workbook whose writing fails half-way (here the file size limit of the
// process, as a full disk would) leaves no broken file: a file it was to
// replace keeps its content, and nothing else is left in the folder.
TEST(Exporters, FailedWorkbookLeavesTheOldFileWhole)
{
    auto r = make<Sample>();
    r->run();
    testsupport::ScratchDir dir;
    const QString path = dir.file("rapor.xlsx");
    testsupport::writeBytes(path, "eski");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with EFBIG, which the writer can report. It has to be set before the limit is
    // lowered.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards without special rights.
    small.rlim_cur = 2048;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Nothing between lowering and restoring the limit may leave the test early, or the later
    // tests would run with a 2048 byte limit. The result is therefore kept and checked further
    // down.
    const QString err = writeXlsx(r->pages(), path);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(err.isEmpty());
    EXPECT_EQ(testsupport::readBytes(path), QByteArray("eski"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("rapor.xlsx")});
    // Written whole once there is room.
    EXPECT_EQ(writeXlsx(r->pages(), path), QString());
    // A zip archive, and so a workbook, begins with the letters PK.
    EXPECT_TRUE(testsupport::readBytes(path).startsWith("PK"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("rapor.xlsx")});
}

TEST(Exporters, PdfPagesFontsAndText)
{
    auto a4 = make<Sample>();
    a4->run();
    auto a5 = make<Sample>(PaperA5);
    // The detail row is 7500 wide. A5 is about 420 points, or 8400 twentieths of a point, so
    // margins of 300 leave some 7800 for it, where the usual 1000 would leave only 6400.
    a5->pageSettings().leftMargin = a5->pageSettings().rightMargin = 300;
    a5->run();
    // Puts the first page of each report into one document, so the PDF writer has to give each
    // page its own size and not take one for the whole file.
    Document doc;
    doc.append(a4->pages().pagePtr(0));
    doc.append(a5->pages().pagePtr(0));
    testsupport::ScratchDir dir;
    const QString path = dir.file("rapor.pdf");
    ASSERT_EQ(writePdf(doc, path, ExportInfo{QStringLiteral("Oda Listesi")}), QString());
    const QByteArray pdf = testsupport::readBytes(path);
    EXPECT_TRUE(pdf.startsWith("%PDF-1.4"));
    EXPECT_TRUE(pdf.contains("/FontFile2"));  // embedded TrueType
    // Setting this variable to a path keeps a copy of the PDF for viewing, since the test's own
    // file lies in a scratch folder.
    if (!qEnvironmentVariableIsEmpty("KONAKLIK_SAMPLE_PDF"))
        testsupport::writeBytes(qEnvironmentVariable("KONAKLIK_SAMPLE_PDF"), pdf);

    // A skip leaves the test body at once: the byte checks above have run by then, and nothing
    // below does. pdfinfo is used on the strength of this same check.
    if (tool("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext missing";
    const QString text = runTool(tool("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("ÖĞRENCİ ODA LİSTESİ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ğülşen Işık")));
    // Without a page range pdfinfo prints the size of the first page only. Asking for pages 1 to 2
    // makes it list both, the A4 and the A5 one.
    const QString info = runTool(tool("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                   QStringLiteral("2"), path});
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("420 x 595 pts (A5)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Oda Listesi")));

    EXPECT_FALSE(writePdf(doc, dir.file("yok/rapor.pdf")).isEmpty());
}

TEST(Exporters, OfficeOpensRtfAndXlsx)
{
    const QString office = !tool("soffice").isEmpty() ? tool("soffice") : tool("libreoffice");
    if (office.isEmpty()) GTEST_SKIP() << "LibreOffice missing";
    auto r = make<Sample>();
    r->run();
    testsupport::ScratchDir dir;
    // The name ends in .doc but the content is RTF, so the office program has to recognise the
    // format from the content.
    ASSERT_EQ(writeRtf(r->pages(), dir.file("rapor.doc")), QString());
    ASSERT_EQ(writeXlsx(r->pages(), dir.file("tablo.xlsx")), QString());
    // The office program opens both files and writes them again as HTML, in
    // one start. Its profile and home are the test's own: it runs headless,
    // also as root, and never meets a running instance or a locked profile.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.path());
    p.setProcessEnvironment(env);
    p.start(office, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                     QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.file("profil")).toString(),
                     QStringLiteral("--convert-to"), QStringLiteral("html"), QStringLiteral("--outdir"),
                     dir.file("cikti"), dir.file("rapor.doc"), dir.file("tablo.xlsx")});
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
        FAIL() << "the office program did not finish in 3 minutes";
    }
    // Reduces the converted HTML to its plain text, so that tags and character entities inside a
    // name do not hide it from the search.
    auto text = [&](const char* name) {
        const QByteArray html = testsupport::readBytes(dir.file(QStringLiteral("cikti/") + QString::fromLatin1(name)));
        return QTextDocumentFragment::fromHtml(QString::fromUtf8(html)).toPlainText();
    };
    const QString doc = text("rapor.html");
    EXPECT_TRUE(doc.contains(QStringLiteral("Ayşe Çağlar"))) << doc.toStdString() << p.readAllStandardError().toStdString();
    const QString sheet = text("tablo.html");
    EXPECT_TRUE(sheet.contains(QStringLiteral("İsmail Öztürk"))) << sheet.toStdString();
}

TEST(Exporters, SavedDocumentRoundTripWithPictures)
{
    auto r = make<Sample>();
    r->run();
    testsupport::ScratchDir dir;
    const QString path = dir.file("USEMAP.RDF");
    testsupport::writeBytes(path, "eski");  // replaced
    ASSERT_TRUE(r->pages().save(path));
    Document loaded;
    ASSERT_TRUE(Document::load(path, loaded));
    EXPECT_TRUE(loaded.committed());
    // Compares the text dumps of both documents, so a difference counts only as far as dump()
    // shows it.
    EXPECT_EQ(dump(loaded), dump(r->pages()));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList());
    EXPECT_FALSE(r->pages().save(dir.file("yok/USEMAP.RDF")));
    testsupport::writeBytes(dir.file("bozuk.RDF"), "bozuk");
    // loaded still holds the document read above, which is what lets the next check see whether a
    // failed load touches it.
    EXPECT_FALSE(Document::load(dir.file("bozuk.RDF"), loaded));
    EXPECT_EQ(loaded.count(), r->pages().count());  // a failed load leaves the document as it was
}

// Exports and saved page documents are the user's school data: owner-only,
// whatever the umask, also when an existing file is replaced.
TEST(Exporters, WrittenFilesAreOwnerOnly)
{
    auto r = make<Sample>();
    r->run();
    testsupport::ScratchDir dir;
    // With a umask of 0 the system takes no permission bits away, so whatever the files end up
    // with was asked for by the writers themselves.
    const mode_t old = ::umask(0);
    const QString pdf = dir.file("rapor.pdf"), doc = dir.file("rapor.doc"), xlsx = dir.file("rapor.xlsx"),
                  rdf = dir.file("USEMAP.RDF");
    // The first round creates the files and the second replaces them, which covers both ways a
    // file can get its permissions.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(writePdf(r->pages(), pdf), QString());
        EXPECT_EQ(writeRtf(r->pages(), doc), QString());
        EXPECT_EQ(writeXlsx(r->pages(), xlsx), QString());
        EXPECT_TRUE(r->pages().save(rdf));
        // Qt reports the owner and the current user separately: read and write is 0x4000 + 0x2000
        // for the owner and 0x0400 + 0x0200 for the user, together 0x6600. The group and other
        // digits must be 0.
        for (const QString& f : {pdf, doc, xlsx, rdf})
            EXPECT_EQ(int(QFile::permissions(f) & 0x7777), 0x6600) << f.toStdString();
    }
    ::umask(old);
}
