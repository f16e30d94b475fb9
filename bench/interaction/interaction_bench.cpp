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

#include <cstdio>
#include <cstdlib>

#include "app/callbacks.h"
#include "app/content.h"
#include "app/game_state.h"
#include "frame_projection.h"
#include "gl/gl_headers.h"
#include "render/dude_mesh.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

bool g_window_open = false;
int g_house_size = -1;

void IgnoreDisplay() {}

bool OpenWindow() {
  if (g_window_open) return true;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return false;
  int argc = 1;
  char name[] = "interaction_bench";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
  glutInitWindowSize(kWidth, kHeight);
  glutCreateWindow("interaction bench");
  glutDisplayFunc(IgnoreDisplay);
  for (int i = 0; i < 4; ++i) glutMainLoopEvent();
  g_window_open = true;
  return true;
}

// The program's state with the given house size, at the default camera,
// figures in their houses (or all stacked on field (4, 2)) and one frame
// drawn. False with the reason given to the benchmark when impossible.
bool UseBoard(benchmark::State& state, int house_size, bool stacked) {
  if (!OpenWindow()) {
    state.SkipWithError("no X display");
    return false;
  }
  if (house_size != g_house_size) {
    ReleaseContent();
    g_board_config = BoardConfig{};
    g_board_config.house_size = house_size;
    g_board_layout = ComputeLayout(g_board_config);
    g_window_width = kWidth;
    g_window_height = kHeight;
    g_viewport_set = false;
    if (!CreateContent()) {
      state.SkipWithError("the content could not be created");
      g_house_size = -1;
      return false;
    }
    g_house_size = house_size;
  }
  g_figures.clear();
  BuildFigureList(g_board_config, g_figures);
  if (stacked) {
    for (Figure& figure : g_figures) {
      figure.x = FieldCenterX(g_board_layout, 4);
      figure.z = FieldCenterZ(g_board_layout, 2);
    }
  }
  g_camera_zoom = -1.3f;
  g_camera_yaw = 0.03f;
  g_camera_pitch = 0.85f;
  g_selected_figure = -1;
  OnDisplay();
  glFinish();
  return true;
}

// The GLUT pointer on the first figure's body in the last frame.
void PointerOnFirstFigure(int& x, int& y) {
  const Figure& figure = g_figures.front();
  ProjectToWindow(figure.x, 3.5f * g_dude_mesh->Unit(), figure.z, &x, &y);
}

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
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ReleaseContent();
  return 0;
}
