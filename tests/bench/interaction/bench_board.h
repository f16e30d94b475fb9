#ifndef TABLETOP_BENCH_INTERACTION_BENCH_BOARD_H
#define TABLETOP_BENCH_INTERACTION_BENCH_BOARD_H

#include <benchmark/benchmark.h>

// The program's content and callbacks in a 640 by 480 window, for the
// benchmarks that measure what a user's input costs.

// The program's state with the given house size, at the default camera,
// figures in their houses (or all stacked on field (4, 2)) and one frame
// drawn; the window is opened and the content made on first use, and made
// anew when the house size changes. False with the reason given to the
// benchmark when impossible (no X display, no content).
bool UseBoard(benchmark::State& state, int house_size, bool stacked);
// The same without a benchmark: null when ready, the reason otherwise.
const char* PrepareBoard(int house_size, bool stacked);

// The GLUT pointer on the first figure's body in the last frame.
void PointerOnFirstFigure(int& x, int& y);

// main's body: runs the registered benchmarks, then releases the content
// that UseBoard made.
int RunBenchmarks(int argc, char** argv);

#endif
