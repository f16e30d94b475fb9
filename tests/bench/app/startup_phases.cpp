// Where tabletop's start-up time goes: main's steps in main's order, each
// timed on the wall clock, up to the first frame on screen, then the same
// frame drawn once more for comparison. Content creation is split by its
// progress lines, which are read back from a pipe and stamped as they
// arrive; the texel sampling alone (no GL) is timed at the end, so that the
// GL share of each texture shows as the difference.
//
//   DISPLAY=:N build/tests/bench/app/startup_phases [--house-size N]
//
// Beside each step: the time llvmpipe spent in LLVM's JIT during it, where
// shaders are compiled or taken from Mesa's on-disk shader cache, and the
// number of calls that took longer than 0.5 ms (about one per module). llvmpipe builds a shader for
// every combination of state that a draw meets, and Mesa builds its own for the mipmaps that GL
// generates; on a GPU driver that work is small. MESA_SHADER_CACHE_DISABLE=true shows a start with
// a cold shader cache.
#include <GL/freeglut.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/content.h"
#include "app/game_state.h"
#include "app/scene.h"
#include "gl/gl_headers.h"
#include "render/render_scene.h"
#include "texgen/texel_sampling.h"
#include "texgen/texels.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

struct JitCall {
  Clock::time_point start;
  double ms;
};

std::mutex g_jit_mutex;
std::vector<JitCall> g_jit_calls;

}  // namespace

// llvmpipe (Mesa 22) gets the code of each shader module from LLVM's MCJIT
// through this call, which is where the module is compiled, or loaded from
// the shader cache. Exported from the program (see CMakeLists.txt), this
// definition comes first in symbol lookup, so the driver's calls land here.
extern "C" void* LLVMGetPointerToGlobal(void* engine, void* global) {
  using Function = void* (*)(void*, void*);
  static const auto real = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "LLVMGetPointerToGlobal"));
  if (real == nullptr) return nullptr;
  const Clock::time_point start = Clock::now();
  void* const result = real(engine, global);
  const double ms = Ms(start, Clock::now());
  const std::lock_guard<std::mutex> lock(g_jit_mutex);
  g_jit_calls.push_back({start, ms});
  return result;
}

namespace {

struct Jit {
  double ms = 0.0;
  int long_calls = 0;
};

Jit JitBetween(Clock::time_point from, Clock::time_point to) {
  const std::lock_guard<std::mutex> lock(g_jit_mutex);
  Jit jit;
  for (const JitCall& call : g_jit_calls) {
    if (call.start < from || call.start >= to) continue;
    jit.ms += call.ms;
    if (call.ms > 0.5) ++jit.long_calls;
  }
  return jit;
}

struct Stamp {
  std::string label;
  Clock::time_point at;
};

// Collects the lines written to standard output while it runs, each with
// the time it arrived.
class ProgressStamps {
 public:
  bool Start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::fflush(stdout);
    saved_stdout_ = dup(STDOUT_FILENO);
    dup2(fds[1], STDOUT_FILENO);
    close(fds[1]);
    read_end_ = fds[0];
    reader_ = std::thread([this] { Read(); });
    return true;
  }

  std::vector<Stamp> Stop() {
    std::fflush(stdout);
    dup2(saved_stdout_, STDOUT_FILENO);
    close(saved_stdout_);
    reader_.join();
    close(read_end_);
    return std::move(stamps_);
  }

 private:
  void Read() {
    std::string line;
    char c;
    while (read(read_end_, &c, 1) == 1) {
      if (c != '\n') {
        if (c != '\t') line += c;
        continue;
      }
      if (!line.empty()) stamps_.push_back({line, Clock::now()});
      line.clear();
    }
  }

  int saved_stdout_ = -1;
  int read_end_ = -1;
  std::thread reader_;
  std::vector<Stamp> stamps_;
};

void IgnoreDisplay() {}

void Row(const std::string& label, Clock::time_point from, Clock::time_point to) {
  const Jit jit = JitBetween(from, to);
  std::printf("  %-46s %8.1f ms", label.c_str(), Ms(from, to));
  if (jit.ms >= 0.05) std::printf("   JIT %6.1f ms (%2d long calls)", jit.ms, jit.long_calls);
  std::puts("");
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point start = Clock::now();
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--house-size") == 0) g_board_config.house_size = std::atoi(argv[++i]);
  }
  g_board_layout = ComputeLayout(g_board_config);

  int glut_argc = 1;
  char name[] = "startup_phases";
  char* glut_argv[] = {name, nullptr};
  glutInit(&glut_argc, glut_argv);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
  glutInitWindowSize(g_window_width, g_window_height);
  glutCreateWindow("startup phases");
  glutDisplayFunc(IgnoreDisplay);
  const Clock::time_point window = Clock::now();

  ProgressStamps progress;
  if (!progress.Start()) return 1;
  const bool created = CreateContent();
  const Clock::time_point content = Clock::now();
  const std::vector<Stamp> stamps = progress.Stop();
  if (!created) {
    std::fputs("error: the content could not be created\n", stderr);
    return 1;
  }
  EnableOptionalGLFeatures();
  const Clock::time_point features = Clock::now();

  glViewport(0, 0, g_window_width, g_window_height);
  g_viewport_set = true;
  RenderScene(g_gl_state, CurrentScene(), false, 0, 0);
  glFinish();
  const Clock::time_point first_frame = Clock::now();
  glutSwapBuffers();
  glFinish();
  const Clock::time_point swapped = Clock::now();

  RenderScene(g_gl_state, CurrentScene(), false, 0, 0);
  glFinish();
  const Clock::time_point second_frame = Clock::now();
  glutSwapBuffers();
  glFinish();
  const Clock::time_point second_swap = Clock::now();

  struct Sampled {
    const char* label;
    int width;
    int height;
    int count;
    TexelFunction generator;
    double ms;
  };
  Sampled sampled[] = {
      {"paper, 256 x 256", 256, 256, 1, PaperTexel, 0},
      {"wood, 512 x 512", 512, 512, 1, WoodTexel, 0},
      {"five circles, 32 x 32", 32, 32, 5, NeutralCircleTexel, 0},
  };
  for (Sampled& s : sampled) {
    std::vector<unsigned char> pixels;
    const Clock::time_point before = Clock::now();
    for (int i = 0; i < s.count; ++i) SampleTexels(s.width, s.height, s.generator, pixels);
    s.ms = Ms(before, Clock::now());
  }

  std::printf("renderer: %s, %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  std::printf("house size %d: %zu fields, %zu figures\n", g_board_config.house_size,
              g_fields.size(), g_figures.size());
  std::puts("from main, wall clock:");
  Row("glutInit and the window", start, window);
  // Each progress line is printed before the step it names.
  Clock::time_point previous = window;
  std::string label = "CreateContent up to its first line";
  for (const Stamp& stamp : stamps) {
    Row(label, previous, stamp.at);
    previous = stamp.at;
    label = "\"" + stamp.label + "\"";
  }
  Row(label + " to the end of CreateContent", previous, content);
  Row("EnableOptionalGLFeatures", content, features);
  Row("first frame: RenderScene + glFinish", features, first_frame);
  Row("first swap + glFinish", first_frame, swapped);
  Row("total to the first frame on screen", start, swapped);
  std::puts("for comparison:");
  Row("second frame: RenderScene + glFinish", swapped, second_frame);
  Row("second swap + glFinish", second_frame, second_swap);
  for (const Sampled& s : sampled) {
    std::printf("  %-46s %8.1f ms\n", (std::string("texel sampling alone, ") + s.label).c_str(),
                s.ms);
  }
  ReleaseContent();
  return 0;
}
