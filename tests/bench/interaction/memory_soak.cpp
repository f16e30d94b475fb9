// Resident memory over a long session: what a left press, keyboard moves
// with undo and redo, and a frame leave behind, in the program's 640 by 480 window with its real content on the
// default board, through its own callbacks.
//
//   DISPLAY=:N build/tests/bench/interaction/memory_soak
//
// Each benchmark first runs its step a few hundred times unmeasured, so
// that the driver and the allocator reach their working size, then a fixed
// number of times, and reports the growth of resident memory per step
// (bytes_per_step) and the resident memory at the end (resident_MiB).
// Beside them, for reference, a bare selection pass sending the table's 924
// vertices in immediate mode, as the program's own pass did before, and
// the same pass through client arrays.
#include <GL/freeglut.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/callbacks.h"
#include "app/game_state.h"
#include "bench_board.h"
#include "gl/gl_headers.h"
#include "render/board_surfaces.h"
#include "resident_memory.h"

namespace {

constexpr int kWarmUp = 300;
constexpr int kSteps = 2000;
// Enough two-move steps to fill the move history and go on past its cap.
constexpr int kMoveSteps = static_cast<int>(kSessionMoves);
constexpr unsigned char kCtrlZ = 26;
constexpr unsigned char kCtrlY = 25;

// Runs the step kWarmUp times, then kSteps times under the benchmark's
// clock, and reports the resident memory it kept.
void Soak(benchmark::State& state, const std::function<void()>& step) {
  for (int i = 0; i < kWarmUp; ++i) step();
  glFinish();
  const std::optional<int64_t> before = ResidentBytes();
  for (auto _ : state) {
    step();
  }
  glFinish();
  const std::optional<int64_t> after = ResidentBytes();
  if (!before || !after) {
    state.SkipWithError("resident memory cannot be read here");
    return;
  }
  state.counters["bytes_per_step"] =
      static_cast<double>(*after - *before) / static_cast<double>(state.iterations());
  state.counters["resident_MiB"] = static_cast<double>(*after) / (1024.0 * 1024.0);
}

// A press on a figure, a little motion, the frame it asks for, the
// release; the figure snaps back onto its own field.
void LeftPress(benchmark::State& state) {
  if (!UseBoard(state, 2, false)) return;
  int x = 0;
  int y = 0;
  PointerOnFirstFigure(x, y);
  Soak(state, [x, y] {
    OnMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y);
    OnMotion(x + 2, y + 1);
    OnDisplay();
    OnMouse(GLUT_LEFT_BUTTON, GLUT_UP, x + 2, y + 1);
  });
}

// Two moves by keyboard, one taken back and done again, and a frame: the
// history fills to its cap during the run and then forgets its oldest.
void KeyboardMoves(benchmark::State& state) {
  if (!UseBoard(state, 2, false)) return;
  g_focused_figure = -1;
  g_move_history.Clear();
  OnPlayKey('\t', false);
  Soak(state, [] {
    OnPlayKey('\r', false);
    OnArrowKey(GLUT_KEY_DOWN);
    OnPlayKey('\r', false);
    OnPlayKey('\r', false);
    OnArrowKey(GLUT_KEY_UP);
    OnPlayKey('\r', false);
    OnPlayKey(kCtrlZ, false);
    OnPlayKey(kCtrlY, false);
    OnDisplay();
  });
  state.counters["moves_kept"] = static_cast<double>(g_move_history.UndoCount());
}

void Frame(benchmark::State& state) {
  if (!UseBoard(state, 2, false)) return;
  Soak(state, [] { OnDisplay(); });
}

// A selection pass that draws only the table, one 924-vertex strip, the
// way given by the argument (0 immediate mode, 1 client arrays).
void TableSelectionPass(benchmark::State& state) {
  if (!UseBoard(state, 2, false)) return;
  const VertexPath path = state.range(0) == 0 ? VertexPath::kImmediate : VertexPath::kClientArrays;
  std::vector<GLuint> buffer(256);
  Soak(state, [&buffer, path] {
    glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    DrawPlane(20, 4.0f, path);
    glRenderMode(GL_RENDER);
  });
}

}  // namespace

BENCHMARK(LeftPress)->Iterations(kSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(KeyboardMoves)->Iterations(kMoveSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(Frame)->Iterations(kSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(TableSelectionPass)
    ->ArgName("arrays")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kSteps)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  return RunBenchmarks(argc, argv);
}
