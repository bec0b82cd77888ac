// Filling a grid with a large list, as the booking lists do: 100,000 rows of 9 columns.
#include "mainwindow/FlexGrid.h"

#include <benchmark/benchmark.h>

static void BM_GridFill100kx9(benchmark::State& state) {
    const int rows = int(state.range(0));
    constexpr int cols = 9;
    // The texts exist before the fill, as they would in a query's rows.
    std::vector<QString> texts;
    texts.reserve(size_t(rows) * cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            texts.push_back(QStringLiteral("%1,%2").arg(r).arg(c));

    for (auto _ : state) {
        FlexGrid grid;
        grid.setCols(cols);
        grid.setFixedRows(1);
        grid.setRedraw(false);
        grid.setRows(rows + 1);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid.setTextMatrix(r + 1, c, texts[size_t(r) * cols + size_t(c)]);
        grid.setRedraw(true);
        benchmark::DoNotOptimize(grid.textMatrix(rows, cols - 1));
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_GridFill100kx9)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same fill into a grid on screen, painted once afterwards.
static void BM_GridFillShown100kx9(benchmark::State& state) {
    const int rows = int(state.range(0));
    constexpr int cols = 9;
    FlexGrid grid;
    grid.resize(800, 500);
    grid.show();
    for (auto _ : state) {
        grid.clearAll();
        grid.setCols(cols);
        grid.setRedraw(false);
        grid.setRows(rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid.setTextMatrix(r, c, QString::number(r * cols + c));
        grid.setRedraw(true);
        grid.repaint();
        state.PauseTiming();
        grid.setRows(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GridFillShown100kx9)->Arg(100000)->Unit(benchmark::kMillisecond);
