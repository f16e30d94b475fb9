// Resident memory over a long session: what a left press and a frame leave
// behind, in the program's 640 by 480 window with its real content on the
// default board, through its own callbacks.
//
//   DISPLAY=:N build/bench/interaction/memory_soak
//
// Each benchmark first runs its step a few hundred times unmeasured, so
// that the driver and the allocator reach their working size, then a fixed
// number of times, and reports the growth of resident memory per step
// (bytes_per_step) and the resident memory at the end (resident_MiB).
// Beside them, for reference, a bare selection pass sending the table's 924
// vertices in immediate mode, as the program's own pass did before, and
// the same pass through client arrays.
#include <GL/freeglut.h>
#include <GL/glu.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/callbacks.h"
#include "app/content.h"
#include "app/game_state.h"
#include "gl/gl_headers.h"
#include "gl_test_window.h"
#include "render/board_surfaces.h"
#include "render/dude_mesh.h"
#include "resident_memory.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kWarmUp = 300;
constexpr int kSteps = 2000;

bool g_content_created = false;

bool UseDefaultBoard(benchmark::State& state) {
  if (!OpenTestWindow(kWidth, kHeight)) {
    state.SkipWithError("no X display");
    return false;
  }
  if (!g_content_created) {
    g_board_config = BoardConfig{};
    g_board_layout = ComputeLayout(g_board_config);
    g_window_width = kWidth;
    g_window_height = kHeight;
    if (!CreateContent()) {
      state.SkipWithError("the content could not be created");
      return false;
    }
    g_content_created = true;
  }
  g_figures.clear();
  BuildFigureList(g_board_config, g_figures);
  g_selected_figure = -1;
  OnDisplay();
  glFinish();
  return true;
}

// The GLUT pointer on the first figure's body in the last frame.
void PointerOnFirstFigure(int& x, int& y) {
  GLdouble projection[16];
  GLdouble modelview[16];
  for (int i = 0; i < 16; ++i) {
    projection[i] = g_frame_projection.m[i];
    modelview[i] = g_frame_modelview.m[i];
  }
  const GLint viewport[4] = {0, 0, kWidth, kHeight};
  GLdouble wx = 0;
  GLdouble wy = 0;
  GLdouble wz = 0;
  const Figure& figure = g_figures.front();
  gluProject(figure.x, 3.5 * g_dude_mesh->Unit(), figure.z, modelview, projection, viewport, &wx,
             &wy, &wz);
  x = static_cast<int>(std::floor(wx));
  y = kHeight - 1 - static_cast<int>(std::floor(wy));
}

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
  if (!UseDefaultBoard(state)) return;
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

void Frame(benchmark::State& state) {
  if (!UseDefaultBoard(state)) return;
  Soak(state, [] { OnDisplay(); });
}

// A selection pass that draws only the table, one 924-vertex strip, the
// way given by the argument (0 immediate mode, 1 client arrays).
void TableSelectionPass(benchmark::State& state) {
  if (!UseDefaultBoard(state)) return;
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
BENCHMARK(Frame)->Iterations(kSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(TableSelectionPass)
    ->ArgName("arrays")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kSteps)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ReleaseContent();
  return 0;
}
