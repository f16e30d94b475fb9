// The render pass on the real driver: RenderScene at the default camera
// with the program's own content, in a 640 by 480 and a 1920 by 1080
// window, with house sizes 0, 2, 4, 8 and 16 (0 to 1024 figures, on the
// default board of size 11).
//
//   DISPLAY=:N build/tests/bench/render/render_bench
//
// Arguments: window width and height, house size, and what one iteration
// is: 0 RenderScene + glFinish, 1 the same + glutSwapBuffers + glFinish
// (what the display callback costs), 2 RenderScene + glFinish with the
// figure list emptied (table, board and fields only: the figures' share is
// the difference to 0), 3 RenderScene + glFinish with the anisotropic
// filtering that start-up sets (the driver's maximum) turned down to 1 (its
// share is the difference to 0; default board only). Wall-clock time, since llvmpipe rasterises on
// threads of its own; glFinish makes every frame complete. The counter
// process_cpu_ms is the CPU time of all the process's threads per frame,
// which depends less on other load on the machine than the wall clock.
// The display needs room for the larger window (Xvfb -screen 0
// 1920x1080x24).
#include <GL/freeglut.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/content.h"
#include "app/game_state.h"
#include "app/scene.h"
#include "gl/gl_headers.h"
#include "gl/gl_info.h"
#include "gl/texture.h"
#include "gl/texture_params.h"
#include "render/render_scene.h"

namespace {

enum Mode { FRAME = 0, FRAME_AND_SWAP = 1, FRAME_WITHOUT_FIGURES = 2, FRAME_ISOTROPIC = 3 };

struct Window {
  int id;
  int width;
  int height;
};

std::vector<Window> g_windows;
int g_current_window = -1;  // index into g_windows of the content's window
int g_content_house_size = -1;

void IgnoreDisplay() {}

bool InitGlut() {
  static bool initialised = false;
  if (initialised) return true;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return false;
  int argc = 1;
  char name[] = "render_bench";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  initialised = true;
  return true;
}

// One window, and with it one GL context, per size; kept for the run.
int WindowOfSize(int width, int height) {
  for (std::size_t i = 0; i < g_windows.size(); ++i) {
    if (g_windows[i].width == width && g_windows[i].height == height) return static_cast<int>(i);
  }
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
  glutInitWindowPosition(0, 0);
  glutInitWindowSize(width, height);
  const int id = glutCreateWindow("render bench");
  glutDisplayFunc(IgnoreDisplay);
  for (int i = 0; i < 8; ++i) glutMainLoopEvent();
  g_windows.push_back({id, width, height});
  return static_cast<int>(g_windows.size()) - 1;
}

// CreateContent prints its progress; kept out of the benchmark's table.
bool CreateContentQuietly() {
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  if (saved < 0 || null < 0) return false;
  dup2(null, STDOUT_FILENO);
  close(null);
  const bool created = CreateContent();
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  if (created) EnableOptionalGLFeatures();
  return created;
}

// The program's state for a window of the given size and house size, at
// the default camera, with the shaders of every layer compiled by two
// frames drawn beforehand. False, with the reason given to the benchmark,
// when impossible.
bool UseScene(benchmark::State& state, int width, int height, int house_size) {
  if (!InitGlut()) {
    state.SkipWithError("no X display (DISPLAY)");
    return false;
  }
  const int window = WindowOfSize(width, height);
  if (window == g_current_window && house_size == g_content_house_size) return true;

  // Textures belong to the context they were made in.
  if (g_current_window >= 0) glutSetWindow(g_windows[g_current_window].id);
  ReleaseContent();
  g_current_window = window;
  g_content_house_size = -1;
  glutSetWindow(g_windows[window].id);
  if (glutGet(GLUT_WINDOW_WIDTH) != width || glutGet(GLUT_WINDOW_HEIGHT) != height) {
    state.SkipWithError("the window did not get the size asked for");
    return false;
  }
  g_board_config = BoardConfig{};
  g_board_config.house_size = house_size;
  g_board_layout = ComputeLayout(g_board_config);
  g_window_width = width;
  g_window_height = height;
  if (!CreateContentQuietly()) {
    state.SkipWithError("the content could not be created");
    return false;
  }
  g_content_house_size = house_size;
  glViewport(0, 0, width, height);
  for (int i = 0; i < 2; ++i) {
    RenderScene(g_gl_state, CurrentScene(), false, 0, 0);
    glutSwapBuffers();
  }
  glFinish();
  return true;
}

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The maximum anisotropy of the seven textures that start-up gives the
// driver's maximum.
void SetAnisotropy(float value) {
  for (Texture2D* texture : {g_tex_circle_neutral, g_tex_paper, g_tex_wood, g_tex_circle[0],
                             g_tex_circle[1], g_tex_circle[2], g_tex_circle[3]}) {
    texture->BindEnableParams(g_gl_state)->SetMaxAnisotropy(value);
  }
}

void DrawFrame(Mode mode) {
  RenderScene(g_gl_state, CurrentScene(), false, 0, 0);
  if (mode == FRAME_AND_SWAP) glutSwapBuffers();
  glFinish();
}

void BM_RenderScene(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const int house_size = static_cast<int>(state.range(2));
  const Mode mode = static_cast<Mode>(state.range(3));
  if (!UseScene(state, width, height, house_size)) return;

  std::vector<Figure> figures;
  if (mode == FRAME_WITHOUT_FIGURES) figures.swap(g_figures);
  GLfloat anisotropy = 1.0f;
  if (mode == FRAME_ISOTROPIC) {
    if (!HasGLExtension("GL_EXT_texture_filter_anisotropic")) {
      state.SkipWithError("no anisotropic filtering to turn down");
      return;
    }
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);
    SetAnisotropy(1.0f);
  }
  DrawFrame(mode);
  const double cpu_start = ProcessCpuMs();
  for (auto _ : state) DrawFrame(mode);
  state.counters["process_cpu_ms"] =
      benchmark::Counter(ProcessCpuMs() - cpu_start, benchmark::Counter::kAvgIterations);
  state.counters["fields"] = static_cast<double>(g_fields.size());
  state.counters["figures"] = static_cast<double>(g_figures.size());
  if (mode == FRAME_WITHOUT_FIGURES) figures.swap(g_figures);
  if (mode == FRAME_ISOTROPIC) SetAnisotropy(anisotropy);
}

void Configurations(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"w", "h", "houses", "mode"});
  for (const auto& size : {std::pair<int, int>{640, 480}, std::pair<int, int>{1920, 1080}}) {
    for (int houses : {0, 2, 4, 8, 16}) {
      for (int mode : {FRAME, FRAME_AND_SWAP, FRAME_WITHOUT_FIGURES, FRAME_ISOTROPIC}) {
        if (mode == FRAME_WITHOUT_FIGURES && houses == 0) continue;
        if (mode == FRAME_ISOTROPIC && houses != 2) continue;
        bench->Args({size.first, size.second, houses, mode});
      }
    }
  }
}
BENCHMARK(BM_RenderScene)->Apply(Configurations)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (InitGlut()) {
    glutSetWindow(g_windows[WindowOfSize(640, 480)].id);
    benchmark::AddCustomContext("GL_RENDERER",
                                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    benchmark::AddCustomContext("GL_VERSION",
                                reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  }
  benchmark::RunSpecifiedBenchmarks();
  if (g_current_window >= 0) {
    glutSetWindow(g_windows[g_current_window].id);
    ReleaseContent();
  }
  benchmark::Shutdown();
  return 0;
}
