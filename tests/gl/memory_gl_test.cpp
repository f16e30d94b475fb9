// Resident memory over a long evening of play, through the program's own
// callbacks on the real driver: presses, drags, camera turns, zoom keys and
// fullscreen toggles must leave nothing lasting behind. Each test measures
// after a warm-up of the same input, by which the driver, GLUT and the
// allocator have reached their working size (code the driver generates,
// allocator pools), and counts memory in use (see ResidentBytes).
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "app/callbacks.h"
#include "app/game_state.h"
#include "resident_memory.h"
#include "tabletop_session.h"

namespace {

BoardConfig DefaultBoard() { return BoardConfig{}; }

using MemoryGL = TabletopTest<DefaultBoard>;

constexpr int64_t kAllowedGrowth = 2 * 1024 * 1024;

// Lets GLUT deliver window events until the window and the reshape callback
// both report the size; false when they do not within a few seconds.
bool WaitForWindowSize(int width, int height) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!(glutGet(GLUT_WINDOW_WIDTH) == width && glutGet(GLUT_WINDOW_HEIGHT) == height &&
           g_window_width == width && g_window_height == height)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    glutMainLoopEvent();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Runs warm_up rounds, then rounds more, and returns how much the resident
// memory grew over the latter.
int64_t GrowthOver(int warm_up, int rounds, const std::function<void(int)>& round) {
  for (int i = 0; i < warm_up; ++i) round(i);
  const int64_t before = ResidentBytes().value_or(0);
  for (int i = 0; i < rounds; ++i) round(warm_up + i);
  return ResidentBytes().value_or(0) - before;
}

}  // namespace

// Every left press draws the scene once more in selection mode. Presses on
// every figure and on the bare board, a field, the table and the
// background, each followed by a little motion, a frame and a release.
TEST_F(MemoryGL, LeftPressesLeaveNoMemoryBehind) {
  if (!ResidentBytes()) GTEST_SKIP() << "resident memory cannot be read here";
  std::vector<Pointer> targets;
  for (const Figure& figure : g_figures) targets.push_back(PointerOnBody(figure));
  const std::size_t figure_targets = targets.size();
  targets.push_back(PointerAtBoard(0.0f, 0.0f));
  targets.push_back(PointerOnField(4, 2));
  targets.push_back(PointerAtBoard(0.8f, -0.1f));
  targets.push_back({kSessionWidth / 2, 1});

  int picks_missed = 0;
  auto press = [&](int i) {
    const std::size_t target = static_cast<std::size_t>(i) % targets.size();
    const Pointer p = targets[target];
    Press(p);
    if (target < figure_targets && g_selected_figure != static_cast<int>(target)) ++picks_missed;
    // A few pixels: a dragged figure snaps back onto its own field.
    const Pointer moved = {p.x + 2, p.y + 1};
    Move(moved);
    OnDisplay();
    Release(moved);
  };

  constexpr int kPresses = 1000;
  const int64_t growth = GrowthOver(100, kPresses, press);
  std::printf("resident memory grew by %lld bytes over %d left presses (%lld a press)\n",
              static_cast<long long>(growth), kPresses, static_cast<long long>(growth / kPresses));
  EXPECT_LE(growth, kAllowedGrowth);
  EXPECT_EQ(picks_missed, 0);
}

// A round of play: a figure dragged across the board and dropped, the
// camera turned and tilted, zoomed in and out, fullscreen and back, then
// the figures and the camera reset.
TEST_F(MemoryGL, PlayOfEveryKindHoldsMemoryFlat) {
  if (!ResidentBytes()) GTEST_SKIP() << "resident memory cannot be read here";
  glutReshapeFunc(OnReshape);
  bool window_followed = true;
  auto round = [&](int i) {
    const Figure figure = g_figures[static_cast<std::size_t>(i) % g_figures.size()];
    const Pointer grab = PointerOnBody(figure);
    const Pointer drop = PointerOnField(5, 5);
    Press(grab);
    MoveInSteps(grab, drop);
    Release(drop);
    OnDisplay();

    const Pointer centre = {kSessionWidth / 2, kSessionHeight / 2};
    const Pointer turned = {centre.x + 80, centre.y - 40};
    Press(centre, GLUT_RIGHT_BUTTON);
    MoveInSteps(centre, turned);
    MoveInSteps(turned, centre);
    Release(centre, GLUT_RIGHT_BUTTON);

    for (unsigned char key : {'+', '+', 'a', '-', 'z', 'y'}) {
      OnKeyboard(key, 0, 0);
      OnDisplay();
    }

    OnKeyboard('f', 0, 0);
    window_followed &=
        WaitForWindowSize(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
    OnDisplay();
    OnKeyboard('f', 0, 0);
    window_followed &= WaitForWindowSize(kSessionWidth, kSessionHeight);
    ResetTabletop();
  };

  constexpr int kRounds = 12;
  const int64_t growth = GrowthOver(3, kRounds, round);
  std::printf("resident memory grew by %lld bytes over %d rounds of play\n",
              static_cast<long long>(growth), kRounds);
  EXPECT_LE(growth, kAllowedGrowth);
  EXPECT_TRUE(window_followed) << "the window did not follow the fullscreen key";
}

// The controls panel shown and hidden with F1, a frame each time, in the
// window's start size and in a small one: its layout and text are made
// anew for every frame and must leave nothing behind.
TEST_F(MemoryGL, ControlsPanelTogglesHoldMemoryFlat) {
  if (!ResidentBytes()) GTEST_SKIP() << "resident memory cannot be read here";
  auto toggle = [](int i) {
    const bool small = i % 2 == 1;
    g_window_width = small ? 200 : kSessionWidth;
    g_window_height = small ? 150 : kSessionHeight;
    OnSpecialKey(GLUT_KEY_F1, 0, 0);
    OnDisplay();
  };
  constexpr int kToggles = 1000;
  const int64_t growth = GrowthOver(100, kToggles, toggle);
  g_window_width = kSessionWidth;
  g_window_height = kSessionHeight;
  g_controls_panel = ControlsPanel::HIDDEN;
  std::printf("resident memory grew by %lld bytes over %d toggles of the controls panel\n",
              static_cast<long long>(growth), kToggles);
  EXPECT_LE(growth, kAllowedGrowth);
}
