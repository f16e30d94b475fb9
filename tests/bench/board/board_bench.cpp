#include <benchmark/benchmark.h>

#include "board/board.h"

// Building the lists at start-up, from the default board to the largest
// house that the command line accepts.
static void BM_BuildLists(benchmark::State& state) {
  BoardConfig config;
  config.house_size = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    std::vector<BoardField> fields;
    std::vector<Figure> figures;
    BuildFieldList(config, fields);
    BuildFigureList(config, figures);
    benchmark::DoNotOptimize(figures.data());
  }
}
BENCHMARK(BM_BuildLists)->Arg(2)->Arg(8)->Arg(256);

BENCHMARK_MAIN();
