// What a left press costs the user: the picking pass plus the frame that
// the press asks for, beside the plain frame, in the program's 640 by 480
// window with its real content. A press is meant to cost no more than two
// frames.
//
//   DISPLAY=:N build/bench/interaction/interaction_bench
//
// Timings are wall-clock, each frame finished with glFinish: what a person
// waits for. Board "houses:2" is the default board (16 figures), "houses:8"
// the same board with 256 figures, and "stacked" has all 256 of them on one
// field under the pointer, the most hit records a pick can meet.
#include <GL/freeglut.h>
#include <benchmark/benchmark.h>

#include "app/callbacks.h"
#include "app/game_state.h"
#include "bench_board.h"
#include "gl/gl_headers.h"

namespace {

void Frame(benchmark::State& state) {
  if (!UseBoard(state, static_cast<int>(state.range(0)), state.range(1) != 0)) return;
  for (auto _ : state) {
    OnDisplay();
    glFinish();
  }
}

// A left press on the first figure, followed by the frame it asks for when
// with_frame. Each press first drops the figure that the one before picked;
// it stays on its field.
void Press(benchmark::State& state, bool with_frame) {
  if (!UseBoard(state, static_cast<int>(state.range(0)), state.range(1) != 0)) return;
  int x = 0;
  int y = 0;
  PointerOnFirstFigure(x, y);
  OnMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y);
  if (g_selected_figure != 0) {
    state.SkipWithError("the press missed the figure");
    return;
  }
  for (auto _ : state) {
    OnMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y);
    if (with_frame) OnDisplay();
    glFinish();
  }
  if (g_selected_figure != 0) state.SkipWithError("a press missed the figure");
}

// What the user waits for.
void LeftPress(benchmark::State& state) { Press(state, true); }
// The picking pass alone, its share of that.
void PickPass(benchmark::State& state) { Press(state, false); }

// Board by board, so that each one's content is made once.
void Register() {
  const long boards[][2] = {{2, 0}, {8, 0}, {8, 1}};
  for (const auto& board : boards) {
    for (auto* b : {benchmark::RegisterBenchmark("Frame", Frame),
                    benchmark::RegisterBenchmark("LeftPress", LeftPress),
                    benchmark::RegisterBenchmark("PickPass", PickPass)}) {
      b->ArgNames({"houses", "stacked"})->Args({board[0], board[1]});
      b->Unit(benchmark::kMillisecond)->UseRealTime();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  return RunBenchmarks(argc, argv);
}
