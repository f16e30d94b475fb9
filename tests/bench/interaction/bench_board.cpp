/*
 * Keeps one GLUT window and the program's content alive across benchmarks. OpenWindow makes the
 * window once. PrepareBoard remakes the content only when the house size differs from the last one
 * that succeeded, then resets figures, camera and selection and draws one finished frame. UseBoard
 * passes PrepareBoard's reason to the benchmark, and RunBenchmarks releases the content after
 * every run, so benchmarks sharing a house size share one CreateContent.
 */
#include "bench_board.h"

#include <GL/freeglut.h>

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
// -1 means no content is held; a failed CreateContent puts it back so the next call tries again.
int g_house_size = -1;

void IgnoreDisplay() {}

bool OpenWindow() {
  if (g_window_open) return true;
  const char* display = std::getenv("DISPLAY");
  // Without a display, glutInit cannot open a window, so the caller gets a reason instead.
  if (display == nullptr || *display == '\0') return false;
  int argc = 1;
  char name[] = "tabletop-bench";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
  glutInitWindowSize(kWidth, kHeight);
  glutCreateWindow("tabletop bench");
  glutDisplayFunc(IgnoreDisplay);
  // Processes the new window's first pending events before anything is drawn into it.
  for (int i = 0; i < 4; ++i) glutMainLoopEvent();
  g_window_open = true;
  return true;
}

}  // namespace

bool UseBoard(benchmark::State& state, int house_size, bool stacked) {
  const char* reason = PrepareBoard(house_size, stacked);
  if (reason != nullptr) state.SkipWithError(reason);
  return reason == nullptr;
}

const char* PrepareBoard(int house_size, bool stacked) {
  if (!OpenWindow()) return "no X display";
  if (house_size != g_house_size) {
    ReleaseContent();
    g_board_config = BoardConfig{};
    g_board_config.house_size = house_size;
    g_board_layout = ComputeLayout(g_board_config);
    g_window_width = kWidth;
    g_window_height = kHeight;
    g_viewport_set = false;
    if (!CreateContent()) {
      g_house_size = -1;
      return "the content could not be created";
    }
    g_house_size = house_size;
  }
  // Figures are rebuilt on every call, even when the content is kept, so each benchmark starts
  // with the figures at their initial places.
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
  // Waits for this first frame so that the benchmark's timing starts with GL idle.
  glFinish();
  return nullptr;
}

void PointerOnFirstFigure(int& x, int& y) {
  const Figure& figure = g_figures.front();
  // The point is 3.5 mesh units above the figure's base; that height is what the header calls its
  // body.
  ProjectToWindow(figure.x, 3.5f * g_dude_mesh->Unit(), figure.z, &x, &y);
}

int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ReleaseContent();
  return 0;
}
