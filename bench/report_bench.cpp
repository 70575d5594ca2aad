// Report engine speed: a 1,000-row, three-column list with page header and
// footer and a group every 20 rows, run to the page model, then written as
// PDF, RTF and XLSX, and one page painted as the preview does. Two pairs run
// alternately in one process, so a busy machine slows both sides alike: the
// line joining of a table page of 10 and of 40 rows (at most 4.4 × for four
// times the strokes), and 250 pages of bordered rows through the engine to
// PDF against the same boxes and texts drawn bare into a QPdfWriter (at most
// 1.5 ×). The page check is timed over the list's pages as well.

#include "bench/BenchMain.h"
#include "platform/report/Exporters.h"
#include "platform/report/PageCheck.h"
#include "platform/report/PageSteps.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>

using namespace rpt;

namespace {

class List1000 : public Report {
public:
    explicit List1000(int rows) : Report(QStringLiteral("AR_Liste1000")), rows_(rows)
    {
        pageSettings().paperSize = PaperLetter;
        pageSettings().leftMargin = pageSettings().rightMargin = 720;
        auto& ph = pageHeader();
        ph.height = 1440;
        auto& t = ph.label(QStringLiteral("Baslik"), {0, 0, 10800, 330});
        t.text = QStringLiteral("YATILI ÖĞRENCİ LİSTESİ");
        t.font = {QStringLiteral("Arial"), 12, true};
        t.align = HAlign::Center;
        ph.label(QStringLiteral("Okul"), {0, 400, 10800, 285}).text = QStringLiteral("ŞİŞLİ YATILI BÖLGE OKULU");
        const char16_t* heads[] = {u"Sıra", u"Adı Soyadı", u"Oda"};
        const double xs[] = {0, 1200, 7200}, ws[] = {1200, 6000, 3600};
        for (int i = 0; i < 3; ++i) {
            auto& h = ph.label(QStringLiteral("H%1").arg(i), {xs[i], 1100, ws[i], 300});
            h.text = QString::fromUtf16(heads[i]);
            h.font.bold = true;
            h.borders.setAll(true);
        }
        ph.label(QStringLiteral("SayfaLbl"), {8800, 700, 1000, 285}).text = QStringLiteral("Sayfa :");
        ph.field(QStringLiteral("Sayfa"), {9800, 700, 1000, 285}).pageNumber = true;
        auto [gh, gf] = addGroup(QStringLiteral("Grup"), QStringLiteral("Grup"));
        gh.height = 300;
        gh.backColor = QColor(224, 224, 224);
        gh.field(QStringLiteral("GrupAdi"), {0, 0, 6000, 300}).dataField = QStringLiteral("Grup");
        gf.height = 0;
        detail().height = 285;
        const char* names[] = {"Sira", "Adi", "Oda"};
        for (int i = 0; i < 3; ++i) {
            auto& f = detail().field(QString::fromLatin1(names[i]), {xs[i], 0, ws[i], 285});
            f.dataField = QString::fromLatin1(names[i]);
            f.borders.setAll(true);
        }
        pageFooter().height = 1125;
        pageFooter().line(QStringLiteral("Cizgi"), {0, 60}, {10800, 60});
        for (int i = 0; i < 3; ++i)
            pageFooter().label(QStringLiteral("Onay%1").arg(i), {i * 3600.0, 200, 3600, 800}).text =
                QStringLiteral("Belletmen Öğretmen\rAd Soyad\rİmza");
    }

protected:
    void dataInitialize() override { i_ = 0; }
    void fetchData(bool& eof) override
    {
        static const QString names[] = {QStringLiteral("Ayşe Çağlar"), QStringLiteral("İsmail Öztürk"),
                                        QStringLiteral("Gülşen Işık"), QStringLiteral("Ömer Şahin")};
        if (i_ >= rows_) return;
        fields().setValue(QStringLiteral("Sira"), i_ + 1);
        fields().setValue(QStringLiteral("Adi"), names[i_ % 4] + QLatin1Char(' ') + QString::number(i_));
        fields().setValue(QStringLiteral("Oda"), QStringLiteral("Oda %1").arg(i_ / 4 + 1));
        fields().setValue(QStringLiteral("Grup"), QStringLiteral("%1. Kat").arg(i_ / 20 + 1));
        ++i_;
        eof = false;
    }

private:
    int rows_, i_ = 0;
};

void BM_RunToPages(benchmark::State& st)
{
    List1000 r(int(st.range(0)));
    // The first run measures every text it has not met before; unwarmed,
    // 10,000 rows were timed by that one run whenever it outlasted the
    // minimum time (the loaded machine), 1,000 rows never: not alike.
    r.run();
    int pages = 0;
    for (auto _ : st) {
        r.run();
        pages += r.pages().count();
    }
    st.counters["pages"] = r.pages().count();
    st.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunToPages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Pdf(benchmark::State& st)
{
    List1000 r(1000);
    r.run();
    qint64 size = 0;
    int pages = 0;
    for (auto _ : st) {
        QByteArray out;
        QBuffer buf(&out);
        buf.open(QIODevice::WriteOnly);
        writePdf(r.pages(), &buf);
        size = out.size();
        pages += r.pages().count();
    }
    st.counters["pdf_kb"] = double(size) / 1024.0;
    st.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);

void BM_RunAndPdf(benchmark::State& st)
{
    List1000 r(1000);
    int pages = 0;
    for (auto _ : st) {
        r.run();
        QByteArray out;
        QBuffer buf(&out);
        buf.open(QIODevice::WriteOnly);
        writePdf(r.pages(), &buf);
        pages += r.pages().count();
    }
    st.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunAndPdf)->Unit(benchmark::kMillisecond);

void BM_RtfXlsx(benchmark::State& st)
{
    List1000 r(1000);
    r.run();
    QTemporaryDir dir;
    qint64 rtf = 0, xlsx = 0;
    for (auto _ : st) {
        rtf = rtfBytes(r.pages()).size();
        writeXlsx(r.pages(), dir.filePath(QStringLiteral("l.xlsx")));
        xlsx = QFileInfo(dir.filePath(QStringLiteral("l.xlsx"))).size();
    }
    st.counters["rtf_kb"] = double(rtf) / 1024.0;
    st.counters["xlsx_kb"] = double(xlsx) / 1024.0;
}
BENCHMARK(BM_RtfXlsx)->Unit(benchmark::kMillisecond);

void BM_PaintPage(benchmark::State& st)
{
    List1000 r(1000);
    r.run();
    const double k = 96.0 / 1440.0;  // 100 % on a 96 dpi screen
    QImage img(QSize(int(12240 * k), int(15840 * k)), QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : st) {
        QPainter p(&img);
        p.scale(k, k);
        paintPage(p, r.pages().page(i++ % r.pages().count()));
    }
}
BENCHMARK(BM_PaintPage)->Unit(benchmark::kMillisecond);

// The page check over the 1,000-row list's pages, as the golden tests run it
// on every layout: linear in the texts and lines of a page.
void BM_PageCheck(benchmark::State& st)
{
    List1000 r(1000);
    r.run();
    size_t faults = 0;
    for (auto _ : st) faults += pageFaults(r.pages()).size();
    benchmark::DoNotOptimize(faults);
    st.counters["pages"] = r.pages().count();
}
BENCHMARK(BM_PageCheck)->Unit(benchmark::kMillisecond);

void BM_SaveLoad(benchmark::State& st)
{
    List1000 r(1000);
    r.run();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("l.rdf"));
    for (auto _ : st) {
        r.pages().save(path);
        Document d;
        Document::load(path, d);
        benchmark::DoNotOptimize(d.count());
    }
}
BENCHMARK(BM_SaveLoad)->Unit(benchmark::kMillisecond);

// Ten photo sheets of 64 pictures (640 × 480 JPEG) each, to PDF.
class Photo64 : public Report {
public:
    Photo64() : Report(QStringLiteral("AR_Foto64"))
    {
        // Distinct photo-like pictures (smooth shading and a few shapes), so
        // that no picture is shared between frames.
        for (int k = 0; k < 64; ++k) {
            QImage img(640, 480, QImage::Format_RGB32);
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x)
                    img.setPixel(x, y, qRgb((x / 3 + k * 7) % 256, (y / 2 + k * 3) % 256, (x + y) / 5 % 256));
            QPainter p(&img);
            p.setBrush(QColor((k * 37) % 256, 120, 200));
            p.drawEllipse(200 + k, 80, 240, 300);
            p.end();
            QByteArray jpeg;
            QBuffer buf(&jpeg);
            buf.open(QIODevice::WriteOnly);
            img.save(&buf, "JPEG", 85);
            photos_.append(jpeg);
        }
        pageSettings().paperSize = PaperA4;
        pageSettings().leftMargin = pageSettings().rightMargin = 500;
        pageSettings().topMargin = pageSettings().bottomMargin = 500;
        detail().height = 1900;
        for (int k = 0; k < 8; ++k) {
            detail().picture(QStringLiteral("image%1").arg(k), {k * 1350.0, 0, 1300, 1600});
            detail().label(QStringLiteral("n%1").arg(k), {k * 1350.0, 1620, 1300, 250}).text = QStringLiteral("Öğrenci");
        }
    }

protected:
    void dataInitialize() override { i_ = 0; }
    void fetchData(bool& eof) override  // 80 rows of 8 = 10 pages of 64
    {
        if (i_ >= 80) return;
        for (int k = 0; k < 8; ++k) {
            auto* pic = find<PictureControl>(QStringLiteral("image%1").arg(k));
            // A new QImage per frame, as a photo sheet loads each file.
            pic->bytes = photos_[(i_ * 8 + k) % 64];
            pic->image = QImage::fromData(pic->bytes);
        }
        ++i_;
        eof = false;
    }

private:
    QList<QByteArray> photos_;
    int i_ = 0;
};

void BM_Photo64Pdf(benchmark::State& st)
{
    Photo64 r;
    qint64 size = 0;
    for (auto _ : st) {
        r.run();
        QByteArray out;
        QBuffer buf(&out);
        buf.open(QIODevice::WriteOnly);
        writePdf(r.pages(), &buf);
        size = out.size();
    }
    st.counters["pages"] = r.pages().count();
    st.counters["pdf_mb"] = double(size) / 1048576.0;
}
BENCHMARK(BM_Photo64Pdf)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Photo64Run(benchmark::State& st)
{
    Photo64 r;
    for (auto _ : st) r.run();
}
BENCHMARK(BM_Photo64Run)->Unit(benchmark::kMillisecond)->Iterations(2);

// ---- Pairs.

// A page of a day-column register as the engine leaves it before joining:
// `rows` rows of a name and 31 day cells, each a bordered box, the rows a
// hair apart (a pixel of the old screen), inside a frame the cells stop a
// hair short of. Unless `shared` is false, the boxes already share the
// strokes that lie side by side.
page::Page dayTable(int rows, bool shared = true)
{
    page::Page p;
    p.sizeTw = QSizeF(16838, 11906);
    const double left = 600, top = 600, pitch = 255;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 32; ++c) {
            page::Text t;
            t.name = QStringLiteral("Gun%1").arg(c);
            const double x = c == 0 ? left + 20 : left + 2020 + (c - 1) * 300;
            t.box = QRectF(x, top + 20 + r * pitch, c == 0 ? 2000 : 300, 240);
            t.lines = {c == 0 ? QStringLiteral("Ayşe Çağlar") : QStringLiteral("D")};
            t.borders.setAll(true);
            p.items.push_back(t);
        }
    page::Rect frame;
    frame.box = QRectF(left, top, 2040 + 31 * 300, rows * pitch + 40);
    p.items.push_back(frame);
    if (shared) shareBorders(p);
    return p;
}

// One step of the page engine on a day table of 10 and of 40 rows,
// alternately. The tables are copied afresh each round into pages that keep
// their room, as the engine's pages have room from being filled: what is
// measured is the step, not the allocator handing out fresh memory.
template <class Step>
void rowsPair(benchmark::State& st, bool shared, Step step)
{
    const page::Page small = dayTable(10, shared), big = dayTable(40, shared);
    double ts = 0, tb = 0;
    qint64 n = 0;
    page::Page a, b;
    for (auto _ : st) {
        a = small;
        b = big;
        const auto t0 = cpuMs();
        step(a);
        const auto t1 = cpuMs();
        step(b);
        const auto t2 = cpuMs();
        ts += t1 - t0;
        tb += t2 - t1;
        ++n;
    }
    st.counters["rows10_ms"] = ts / double(n);
    st.counters["rows40_ms"] = tb / double(n);
    st.counters["ratio"] = tb / ts;
}

// Every row's line and every column's meets as many boxes as the table has
// columns or rows: sharing the borders of four times the rows should cost
// about four times as much.
void BM_ShareBorders_Pair(benchmark::State& st)
{
    rowsPair(st, false, [](page::Page& p) { shareBorders(p); });
}
BENCHMARK(BM_ShareBorders_Pair)->Unit(benchmark::kMillisecond);

void BM_JoinStrokes_Pair(benchmark::State& st)
{
    rowsPair(st, true, [](page::Page& p) { joinStrokes(p); });
}
BENCHMARK(BM_JoinStrokes_Pair)->Unit(benchmark::kMillisecond);

// Three bordered cells a row, 40 rows a page.
class Bordered : public Report {
public:
    explicit Bordered(int rows) : Report(QStringLiteral("AR_Cizgili")), rows_(rows)
    {
        pageSettings().paperSize = PaperA4;
        pageSettings().leftMargin = pageSettings().rightMargin = 720;
        pageSettings().topMargin = pageSettings().bottomMargin = 720;
        detail().height = 380;
        const double xs[] = {0, 1200, 7200}, ws[] = {1200, 6000, 3600};
        for (int i = 0; i < 3; ++i) {
            auto& f = detail().field(QStringLiteral("H%1").arg(i), {xs[i], 0, ws[i], 380});
            f.dataField = QStringLiteral("H%1").arg(i);
            f.borders.setAll(true);
        }
    }

protected:
    void dataInitialize() override { i_ = 0; }
    void fetchData(bool& eof) override
    {
        if (i_ >= rows_) return;
        fields().setValue(QStringLiteral("H0"), i_ + 1);
        fields().setValue(QStringLiteral("H1"), QStringLiteral("Gülşen Işık %1").arg(i_));
        fields().setValue(QStringLiteral("H2"), QStringLiteral("Oda %1").arg(i_ / 4 + 1));
        ++i_;
        eof = false;
    }

private:
    int rows_, i_ = 0;
};

void BM_BorderedPdf_Pair(benchmark::State& st)
{
    Bordered r(250 * 40);
    r.run();
    // What the bare side draws: the same boxes and texts, page by page.
    struct Cell {
        QRectF box;
        QString text;
    };
    std::vector<std::vector<Cell>> cells;
    for (int i = 0; i < r.pages().count(); ++i) {
        cells.emplace_back();
        for (const page::Item& item : r.pages().page(i).items)
            if (auto t = std::get_if<page::Text>(&item)) cells.back().push_back({t->box, t->lines.join(u' ')});
    }
    const QPageSize a4(QPageSize::A4);
    double te = 0, tb = 0;
    qint64 n = 0;
    for (auto _ : st) {
        const auto t0 = cpuMs();
        {
            QByteArray out;
            QBuffer buf(&out);
            buf.open(QIODevice::WriteOnly);
            r.run();
            writePdf(r.pages(), &buf);
        }
        const auto t1 = cpuMs();
        {
            QByteArray out;
            QBuffer buf(&out);
            buf.open(QIODevice::WriteOnly);
            QPdfWriter w(&buf);
            w.setResolution(1440);
            w.setPageMargins(QMarginsF(0, 0, 0, 0));
            w.setPageSize(a4);
            QPainter p(&w);
            QFont f(QStringLiteral("Arial"));
            f.setPointSizeF(10);
            p.setFont(f);
            p.setPen(QPen(Qt::black, 10));
            for (size_t i = 0; i < cells.size(); ++i) {
                if (i > 0) w.newPage();
                for (const Cell& c : cells[i]) {
                    p.drawRect(c.box);
                    p.drawText(c.box.adjusted(60, 0, -60, 0), Qt::AlignLeft | Qt::AlignVCenter, c.text);
                }
            }
        }
        const auto t2 = cpuMs();
        te += t1 - t0;
        tb += t2 - t1;
        ++n;
    }
    st.counters["pages"] = r.pages().count();
    st.counters["engine_ms"] = te / double(n);
    st.counters["bare_ms"] = tb / double(n);
    st.counters["ratio"] = te / tb;
}
BENCHMARK(BM_BorderedPdf_Pair)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

KONAKLIK_BENCH_MAIN(QGuiApplication)
