// Grid speed: typed-setter fills, a two-key sort, a full repaint of a
// visible grid and the first show of a filled one.

#include "bench/BenchMain.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

using namespace grid;

namespace {

// Eight entries to match the % 8 in fill(); a change in their number must be made there too.
const QString kNames[] = {QStringLiteral("Şule"), QStringLiteral("Ömer"), QStringLiteral("Ayşe"), QStringLiteral("İlker"),
                          QStringLiteral("Irmak"), QStringLiteral("Çetin"), QStringLiteral("Uğur"), QStringLiteral("Zeynep")};

// Comes before fill(), which writes up to column 20 and the last of these rows.
void layout(Grid& g, int rows)
{
    g.setMaxCols(20);
    g.setMaxRows(rows);
    g.setKind(-1, 1, CellKind::Integer);
    g.setKind(-1, 3, CellKind::Check);
    g.setKind(-1, 20, CellKind::Float);
}

void fill(Grid& g, int rows)
{
    g.beginUpdate();
    for (int r = 1; r <= rows; ++r) {
        // 7919 shares no factor with 1000, so 1,000 rows get 1,000 different numbers in scattered
        // order: 919, 838, 757 and so on.
        g.setInteger(r, 1, (r * 7919) % 1000);
        // The text repeats every 776 rows (8 names by 97 suffixes): rows 1 and 777 are both
        // "Zeynep1", which gives a two-key sort ties to break.
        g.setText(r, 2, kNames[(r * 31) % 8] + QString::number(r % 97));
        g.setText(r, 3, (r & 1) ? QStringLiteral("1") : QStringLiteral("0"));
        for (int c = 4; c < 20; ++c) g.setText(r, c, QStringLiteral("Metin %1").arg(c));
        g.setDouble(r, 20, r * 1.25);
    }
    g.endUpdate();
}

void BM_Fill(benchmark::State& st)
{
    const int rows = int(st.range(0));
    for (auto _ : st) {
        Grid g;
        layout(g, rows);
        // The grid is built and destroyed inside the loop, so its set-up and freeing are timed
        // with the fill.
        fill(g, rows);
        benchmark::DoNotOptimize(g.text(rows, 20));
    }
}
BENCHMARK(BM_Fill)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SortTwoKeys(benchmark::State& st)
{
    Grid g;
    layout(g, 1000);
    for (auto _ : st) {
        st.PauseTiming();
        // Every cell is written again off the clock; otherwise each round after the first would
        // sort rows already in order.
        fill(g, 1000);
        st.ResumeTiming();
        g.sortAll({{2, 1}, {1, 1}});
        benchmark::DoNotOptimize(g.text(1, 2));
    }
}
BENCHMARK(BM_SortTwoKeys)->Unit(benchmark::kMillisecond);

void BM_Repaint(benchmark::State& st)
{
    GridView view;
    layout(*view.grid(), 1000);
    fill(*view.grid(), 1000);
    view.resize(1000, 700);
    view.show();
    // Made once, after the resize, so that its allocation stays out of the timing.
    QPixmap pm(view.viewport()->size());
    for (auto _ : st) {
        // render() paints at once, where update() would only queue a paint.
        view.viewport()->render(&pm);
        benchmark::DoNotOptimize(pm.cacheKey());
    }
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond);

// A fill into a grid on screen without suspending repaints: every write
// only schedules one coalesced update.
void BM_FillShownView(benchmark::State& st)
{
    GridView view;
    view.resize(1000, 700);
    view.show();
    for (auto _ : st) {
        Grid& g = *view.grid();
        // Drops the last round's rows, so that each round fills an empty grid.
        g.setMaxRows(0);
        layout(g, 1000);
        for (int r = 1; r <= 1000; ++r)
            for (int c = 1; c <= 20; ++c) g.setInteger(r, c, r * c);
        // The loop never returns to the event loop, so the queued repaint has to be run here to be
        // timed.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(g.text(1000, 20));
    }
}
BENCHMARK(BM_FillShownView)->Unit(benchmark::kMillisecond);

// A filled grid shown for the first time: its columns are fitted then.
void BM_ShowFilledView(benchmark::State& st)
{
    const int rows = int(st.range(0));
    for (auto _ : st) {
        st.PauseTiming();
        // A view has only one first show, so each round needs a new one; on the heap, it can be
        // deleted with the clock stopped.
        auto* view = new GridView;
        layout(*view->grid(), rows);
        fill(*view->grid(), rows);
        view->resize(1000, 700);
        st.ResumeTiming();
        view->show();
        benchmark::DoNotOptimize(view->colWidthPx(2));
        st.PauseTiming();
        delete view;
        st.ResumeTiming();
    }
}
BENCHMARK(BM_ShowFilledView)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

// GridView is a widget, which needs QApplication rather than QGuiApplication.
KONAKLIK_BENCH_MAIN(QApplication)
