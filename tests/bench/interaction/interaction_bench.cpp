// What a left press costs the user: the picking pass plus the frame that
// the press asks for, beside the plain frame, in the program's 640 by 480
// window with its real content. A press is meant to cost no more than two
// frames.
//
//   DISPLAY=:N build/tests/bench/interaction/interaction_bench
//
// Timings are wall-clock, each frame finished with glFinish: what a person
// waits for. Board "houses:2" is the default board (16 figures), "houses:8"
// the same board with 256 figures, and "stacked" has all 256 of them on one
// field under the pointer, the most hit records a pick can meet.
//
// "FreshProcessPress" starts this program anew for every iteration, as a
// player starts tabletop: the content, one frame, then a second of GLUT's
// events and timers, with (warm_up:1) the idle callback as the program runs
// it after its first frame (the selection pass, then the icon on a worker
// thread), and then left presses on the first figure. Both arms wait the
// same second, so that the icon's work is over before the presses. Its
// time is the first press's pick; "later_ms" is the median of the presses
// after it. warm_up:0 is the program without the idle pass.
#include <GL/freeglut.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/callbacks.h"
#include "app/game_state.h"
#include "app/start_up_work.h"
#include "bench_board.h"
#include "gl/gl_headers.h"

namespace {

constexpr char kFreshPressOption[] = "--fresh-press-child=";
constexpr int kLaterPresses = 9;
// Long enough for the idle pass and the icon (about 0.2 s each) on a busy
// machine.
constexpr std::chrono::milliseconds kSettleTime{1000};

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

// A left press and release at (x, y); the press's time, negative when it
// missed the first figure.
double PickMilliseconds(int x, int y) {
  const auto start = std::chrono::steady_clock::now();
  OnMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y);
  glFinish();
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  const bool picked = g_selected_figure == 0;
  OnMouse(GLUT_LEFT_BUTTON, GLUT_UP, x, y);
  return picked ? taken.count() : -1.0;
}

// The child's side: prints the first press's and the median later press's
// pick time in milliseconds.
int RunFreshPress(bool warm_up) {
  if (const char* reason = PrepareBoard(2, false)) {
    std::fprintf(stderr, "%s\n", reason);
    return 1;
  }
  const auto settled = std::chrono::steady_clock::now() + kSettleTime;
  while (std::chrono::steady_clock::now() < settled) {
    glutMainLoopEvent();
    if (warm_up && !SelectionWarmedUp()) OnIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (warm_up && !SelectionWarmedUp()) {
    std::fputs("the idle pass did not run\n", stderr);
    return 1;
  }
  int x = 0;
  int y = 0;
  PointerOnFirstFigure(x, y);
  const double first = PickMilliseconds(x, y);
  std::vector<double> later;
  for (int i = 0; i < kLaterPresses; ++i) later.push_back(PickMilliseconds(x, y));
  if (first < 0.0 || *std::min_element(later.begin(), later.end()) < 0.0) {
    std::fputs("a press missed the figure\n", stderr);
    return 1;
  }
  std::nth_element(later.begin(), later.begin() + kLaterPresses / 2, later.end());
  // After content creation's progress lines.
  std::printf("presses %.4f %.4f\n", first, later[kLaterPresses / 2]);
  return 0;
}

// Runs this program as the child with the given warm_up and returns its
// standard output; the child's standard error (its reason when it fails)
// goes to errors. False when it could not run or did not end with status 0.
bool RunFreshChild(long warm_up, std::string& output, std::string& errors) {
  const std::string option = kFreshPressOption + std::to_string(warm_up);
  char* const argv[] = {const_cast<char*>("/proc/self/exe"), const_cast<char*>(option.c_str()),
                        nullptr};
  int out[2];
  if (pipe(out) != 0) return false;
  FILE* err = std::tmpfile();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  if (err != nullptr) posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  char buffer[4096];
  for (ssize_t n; spawned && (n = read(out[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) output.append(buffer, static_cast<std::size_t>(n));
    else if (errno != EINTR) break;
  }
  close(out[0]);
  int status = 0;
  const bool ended = spawned && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                     WEXITSTATUS(status) == 0;
  if (err != nullptr) {
    std::rewind(err);
    while (std::fgets(buffer, sizeof buffer, err) != nullptr) errors += buffer;
    std::fclose(err);
  }
  return ended;
}

void FreshProcessPress(benchmark::State& state) {
  double later_sum = 0.0;
  for (auto _ : state) {
    std::string output, errors;
    const bool ended = RunFreshChild(state.range(0), output, errors);
    double first = 0.0;
    double later = 0.0;
    const std::size_t at = output.rfind("presses ");
    const bool read =
        at != std::string::npos && std::sscanf(&output[at], "presses %lf %lf", &first, &later) == 2;
    if (!read || !ended) {
      while (!errors.empty() && errors.back() == '\n') errors.pop_back();
      const std::string why = "the fresh process did not report its presses" +
                              (errors.empty() ? std::string() : ": " + errors);
      state.SkipWithError(why.c_str());
      return;
    }
    state.SetIterationTime(first / 1000.0);
    later_sum += later;
  }
  state.counters["later_ms"] = later_sum / static_cast<double>(state.iterations());
}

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
  benchmark::RegisterBenchmark("FreshProcessPress", FreshProcessPress)
      ->ArgName("warm_up")
      ->DenseRange(0, 1)
      ->Iterations(8)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strncmp(argv[1], kFreshPressOption, sizeof kFreshPressOption - 1) == 0)
    return RunFreshPress(std::strcmp(argv[1] + sizeof kFreshPressOption - 1, "1") == 0);
  Register();
  return RunBenchmarks(argc, argv);
}
