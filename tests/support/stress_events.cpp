#include "stress_events.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/callbacks.h"
#include "app/game_state.h"
#include "app/scene.h"
#include "gl/gl_headers.h"
#include "render/camera.h"
#include "render/dude_mesh.h"
#include "tabletop_session.h"

namespace {

// A frame every so many events, as a busy event queue coalesces redisplays;
// every frame costs tens of milliseconds on a software driver.
constexpr int kFrameEvery = 40;
// Window events that GLUT has queued (exposures, reshapes) are delivered
// every so many events.
constexpr int kPumpEvery = 40;
// X reports pointer positions as 16-bit signed values.
constexpr int kFarOutside = 32767;
// How many of the events before a failure its message shows.
constexpr std::size_t kEventsShown = 12;

int g_glut_reshapes = 0;

void CountedReshape(int width, int height) {
  ++g_glut_reshapes;
  OnReshape(width, height);
}

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string ButtonEvent(int button, int state, int x, int y) {
  return std::string(state == GLUT_DOWN ? "press" : "release") + " of button " +
         std::to_string(button) + " at " + At(x, y);
}

std::string KeyName(unsigned char key) {
  if (key > 32 && key < 127) return std::string("'") + char(key) + "'";
  return "key " + std::to_string(key);
}

class StressRun {
 public:
  explicit StressRun(uint32_t seed)
      : random_(seed), start_figures_(g_figures), field_count_(g_fields.size()) {}

  StressTally Run(int events) {
    while (tally_.events < events && !failed_) NextAction();
    if (!failed_) LeaveFullscreen();
    return tally_;
  }

 private:
  // Uniform in [low, high]; the ranges are small enough that the modulo's
  // bias does not matter, and unlike the standard distributions it draws
  // the same numbers from a seed on every standard library.
  int Uniform(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<uint32_t>(high - low + 1));
  }
  bool Chance(int percent) { return Uniform(0, 99) < percent; }

  int Width() const { return g_window_width < 1 ? 1 : g_window_width; }
  int Height() const { return g_window_height < 1 ? 1 : g_window_height; }

  Pointer InWindow() { return {Uniform(0, Width() - 1), Uniform(0, Height() - 1)}; }
  Pointer AtEdge() {
    const int xs[] = {-1, 0, Width() - 1, Width()};
    const int ys[] = {-1, 0, Height() - 1, Height()};
    if (Chance(50)) return {xs[Uniform(0, 3)], Uniform(0, Height() - 1)};
    return {Uniform(0, Width() - 1), ys[Uniform(0, 3)]};
  }
  Pointer FarOutside() {
    return {Uniform(-kFarOutside - 1, kFarOutside), Uniform(-kFarOutside - 1, kFarOutside)};
  }
  Pointer Anywhere() {
    const int roll = Uniform(0, 99);
    if (roll < 60) return InWindow();
    if (roll < 80) return AtEdge();
    return FarOutside();
  }

  // GLUT's buttons, the two wheel directions freeglut reports as buttons 3
  // and 4, and values no GLUT sends.
  int AnyButton() {
    const int buttons[] = {GLUT_LEFT_BUTTON, GLUT_LEFT_BUTTON, GLUT_LEFT_BUTTON,
                           GLUT_MIDDLE_BUTTON, GLUT_RIGHT_BUTTON, GLUT_RIGHT_BUTTON,
                           3, 4, -1, 7, 1000};
    return buttons[Uniform(0, static_cast<int>(std::size(buttons)) - 1)];
  }

  // Where the figure's body shows with the camera as it stands now, or
  // nothing when it is behind the eye.
  std::optional<Pointer> OnFigure(const Figure& figure) const {
    const CameraMatrices camera = ComputeCameraMatrices(CurrentCamera(), Width(), Height());
    const Vector4 clip = camera.projection.Multiply(camera.modelview)
                             .Transform({figure.x, 3.5f * g_dude_mesh->Unit(), figure.z, 1.0f});
    if (!(clip.w > 0.0f)) return std::nullopt;
    const double x = (clip.x / clip.w + 1.0) * 0.5 * Width();
    const double y = (1.0 - clip.y / clip.w) * 0.5 * Height();
    if (!(std::fabs(x) < kFarOutside && std::fabs(y) < kFarOutside)) return std::nullopt;
    return Pointer{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
  }

  void NextAction() {
    const int roll = Uniform(0, 999);
    if (roll < 300) {
      Motion(InWindow());
    } else if (roll < 380) {
      Motion(AtEdge());
    } else if (roll < 440) {
      Motion(FarOutside());
    } else if (roll < 570) {
      Button(AnyButton(), Chance(50) ? GLUT_DOWN : GLUT_UP, Anywhere());
    } else if (roll < 650) {
      FigureDrag();
    } else if (roll < 700) {
      CameraDrag();
    } else if (roll < 880) {
      Key(AnyKey());
    } else if (roll < 884) {
      Fullscreen();
    } else if (roll < 904) {
      ReshapeDirectly();
    } else if (roll < 919) {
      ResizeWindow();
    } else if (roll < 949) {
      WheelNotch(Anywhere());
    } else if (roll < 969) {
      SpecialKey(AnySpecialKey());
    } else {
      Motion(InWindow());
    }
  }

  unsigned char AnyKey() {
    // Zooming in and out equally often, so the board stays in view.
    static const char kIn[] = "+a";
    static const char kOut[] = "-zy";
    // Keyboard play: the focus, taking up and putting down or back, undo
    // and redo (Ctrl+Z 26, Ctrl+Y 25).
    static const unsigned char kPlay[] = {'\t', '\t', '\t', ' ', '\r', '\n', 8, 25, 26, 26};
    // Keys that do nothing: other letters, capitals of the program's keys,
    // digits, control characters and high bytes. Never Esc.
    static const unsigned char kOthers[] = {'A', 'Z', 'Y', 'F', 'b', 'q', 'x', 'r', 'w', 's',
                                            '0', '9', 0,   1,   28,  31,  127, 128, 200, 255};
    const int roll = Uniform(0, 99);
    if (roll < 38) return kIn[Uniform(0, 1)];
    if (roll < 76) return kOut[Uniform(0, 2)];
    if (roll < 90) return kPlay[Uniform(0, static_cast<int>(std::size(kPlay)) - 1)];
    return kOthers[Uniform(0, static_cast<int>(std::size(kOthers)) - 1)];
  }

  // F1 (the controls panel), the arrow keys (carrying a figure taken up,
  // else turning and tilting the view) and keys the program leaves alone,
  // among them values no GLUT sends.
  int AnySpecialKey() {
    const int keys[] = {GLUT_KEY_F1,    GLUT_KEY_F1,   GLUT_KEY_F1,   GLUT_KEY_F2,
                        GLUT_KEY_F12,   GLUT_KEY_LEFT, GLUT_KEY_RIGHT, GLUT_KEY_UP,
                        GLUT_KEY_DOWN,  GLUT_KEY_HOME, GLUT_KEY_INSERT, 0,
                        -1,             1000};
    return keys[Uniform(0, static_cast<int>(std::size(keys)) - 1)];
  }

  void Motion(Pointer p) {
    const int selected = g_selected_figure;
    std::optional<Figure> before;
    if (selected >= 0 && selected < static_cast<int>(g_figures.size())) {
      before = g_figures[static_cast<std::size_t>(selected)];
    }
    CallbackEvent("motion to " + At(p.x, p.y), [&] { OnMotion(p.x, p.y); });
    if (before && !failed_) {
      const Figure& after = g_figures[static_cast<std::size_t>(selected)];
      if (after.x != before->x || after.z != before->z) ++tally_.figure_moves;
    }
  }

  void Button(int button, int state, Pointer p) {
    CallbackEvent(ButtonEvent(button, state, p.x, p.y),
                  [&] { OnMouse(button, state, p.x, p.y); });
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN && g_selected_figure != -1) {
      ++tally_.picks;
    }
  }

  // GLUT tells Shift only inside its own input callbacks: where Shift
  // matters, the key goes to keyboard play with Shift held or not.
  void Key(unsigned char key) {
    if (ShiftMatters(key)) {
      const bool shift = Chance(50);
      CallbackEvent("key " + KeyName(key) + (shift ? " with Shift" : ""),
                    [&] { OnPlayKey(key, shift); });
      return;
    }
    CallbackEvent("key " + KeyName(key), [&] { OnKeyboard(key, 0, 0); });
  }

  void SpecialKey(int key) {
    CallbackEvent("special key " + std::to_string(key), [&] { OnSpecialKey(key, 0, 0); });
  }

  // Up and down equally often, so the board stays in view; now and then a
  // second wheel, which the program ignores.
  void WheelNotch(Pointer p) {
    const int wheel = Chance(90) ? 0 : 1;
    const int direction = Chance(50) ? 1 : -1;
    CallbackEvent("notch " + std::to_string(direction) + " of wheel " + std::to_string(wheel) +
                      " at " + At(p.x, p.y),
                  [&] { OnMouseWheel(wheel, direction, p.x, p.y); });
  }

  // A left press aimed at a figure, motion in small steps with now and
  // then a jump out of the window, and a release, mostly of the left button.
  void FigureDrag() {
    Pointer p = InWindow();
    if (!g_figures.empty()) {
      const Figure& figure = g_figures[Uniform(0, static_cast<int>(g_figures.size()) - 1)];
      if (const std::optional<Pointer> aim = OnFigure(figure)) p = *aim;
    }
    Button(GLUT_LEFT_BUTTON, GLUT_DOWN, p);
    const int steps = Uniform(1, 24);
    for (int i = 0; i < steps && !failed_; ++i) {
      MaybeInterrupt();
      if (Chance(5)) {
        p = {p.x + Uniform(-3000, 3000), p.y + Uniform(-3000, 3000)};
      } else {
        p = {p.x + Uniform(-14, 14), p.y + Uniform(-14, 14)};
      }
      Motion(p);
    }
    if (failed_) return;
    Button(Chance(80) ? GLUT_LEFT_BUTTON : AnyButton(), Chance(85) ? GLUT_UP : GLUT_DOWN, p);
  }

  void CameraDrag() {
    Pointer p = InWindow();
    const int button = Chance(50) ? GLUT_MIDDLE_BUTTON : GLUT_RIGHT_BUTTON;
    Button(button, GLUT_DOWN, p);
    const int steps = Uniform(1, 24);
    for (int i = 0; i < steps && !failed_; ++i) {
      MaybeInterrupt();
      p = {p.x + Uniform(-40, 40), p.y + Uniform(-40, 40)};
      Motion(p);
    }
    if (failed_) return;
    Button(button, GLUT_UP, p);
  }

  // Now and then, in the middle of a drag: a key, a resize, fullscreen, a
  // wheel notch or F1.
  void MaybeInterrupt() {
    const int roll = Uniform(0, 999);
    if (roll < 40) {
      Key(AnyKey());
    } else if (roll < 48) {
      ReshapeDirectly();
    } else if (roll < 51) {
      Fullscreen();
    } else if (roll < 81) {
      WheelNotch(InWindow());
    } else if (roll < 86) {
      SpecialKey(GLUT_KEY_F1);
    }
  }

  // 'f' goes through glutFullScreen or glutReshapeWindow; the reshape that
  // follows arrives through GLUT's event processing.
  void Fullscreen() {
    Key('f');
    ++tally_.fullscreen_toggles;
    PumpUntilReshaped();
  }

  // What GLUT reports while a user squeezes or minimises the window, and
  // back: sizes down to 1 by 1 and no height at all. A frame follows each,
  // so the render pass sees them.
  void ReshapeDirectly() {
    struct Size {
      int width;
      int height;
    };
    const Size sizes[] = {{1, 1},         {Width(), 0}, {0, 0},       {1, 480},
                          {640, 1},       {0, 300},     {2, 3},       {1920, 1},
                          {kSessionWidth, kSessionHeight}};
    const int count = Uniform(1, 3);
    for (int i = 0; i < count && !failed_; ++i) {
      Size size = sizes[Uniform(0, static_cast<int>(std::size(sizes)) - 1)];
      if (i == count - 1 && Chance(60)) {
        // Back to the size the window really has.
        size = {glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT)};
      }
      CallbackEvent("reshape to " + std::to_string(size.width) + " by " +
                        std::to_string(size.height),
                    [&] { OnReshape(size.width, size.height); });
      Display();
    }
  }

  // A user dragging the window's border; not while fullscreen.
  void ResizeWindow() {
    if (g_fullscreen) return;
    const int width = Uniform(100, 1600);
    const int height = Uniform(80, 1000);
    Remember("window resized to " + std::to_string(width) + " by " + std::to_string(height));
    glutReshapeWindow(width, height);
    PumpUntilReshaped();
  }

  // Into fullscreen if not there yet, and out: the window must come back at
  // the start size, whatever size it had before.
  void LeaveFullscreen() {
    if (!g_fullscreen) Fullscreen();
    Fullscreen();
    // Leaving fullscreen may take several reshapes (see OnReshape).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!failed_ && std::chrono::steady_clock::now() < deadline &&
           !(g_window_width == kSessionWidth && g_window_height == kSessionHeight &&
             glutGet(GLUT_WINDOW_WIDTH) == kSessionWidth &&
             glutGet(GLUT_WINDOW_HEIGHT) == kSessionHeight)) {
      Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(g_fullscreen);
    EXPECT_EQ(glutGet(GLUT_FULL_SCREEN), 0);
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), kSessionWidth);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), kSessionHeight);
    EXPECT_EQ(g_window_width, kSessionWidth);
    EXPECT_EQ(g_window_height, kSessionHeight);
    Display();
  }

  void PumpUntilReshaped() {
    const int before = g_glut_reshapes;
    for (int i = 0; i < 40 && !failed_ && g_glut_reshapes == before; ++i) {
      Pump();
      if (g_glut_reshapes == before) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  void Pump() {
    const int before = g_glut_reshapes;
    Checked("GLUT event processing", [] { glutMainLoopEvent(); });
    tally_.glut_reshapes += g_glut_reshapes - before;
  }

  void Display() {
    Checked("frame", [] { OnDisplay(); });
    ++tally_.frames;
  }

  // One call of the mouse, wheel, motion, keyboard or reshape callback, followed
  // by a frame or GLUT's event processing when one is due.
  template <typename Call>
  void CallbackEvent(const std::string& what, Call call) {
    if (failed_) return;
    ++tally_.events;
    Checked(what, call);
    if (tally_.events % kFrameEvery == 0) Display();
    if (tally_.events % kPumpEvery == 0) Pump();
  }

  template <typename Call>
  void Checked(const std::string& what, Call call) {
    if (failed_) return;
    Remember(what);
    testing::internal::CaptureStderr();
    call();
    const std::string printed = testing::internal::GetCapturedStderr();
    const std::string problem = Problem(printed);
    if (problem.empty()) return;
    failed_ = true;
    std::string history;
    for (const std::string& event : recent_) history += "\n  " + event;
    ADD_FAILURE() << problem << "\nafter event " << tally_.events << ", the last ones being:"
                  << history;
  }

  void Remember(const std::string& what) {
    recent_.push_back(what);
    if (recent_.size() > kEventsShown) recent_.pop_front();
  }

  // What is wrong with the state after an event, or nothing.
  std::string Problem(const std::string& printed) const {
    if (!printed.empty()) return "printed on standard error: " + printed;
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) return "GL error " + std::to_string(error) + " pending";
    if (g_figures.size() != start_figures_.size()) return "the number of figures changed";
    if (g_fields.size() != field_count_) return "the number of fields changed";
    for (std::size_t i = 0; i < g_figures.size(); ++i) {
      const Figure& figure = g_figures[i];
      if (figure.id != start_figures_[i].id || figure.owner != start_figures_[i].owner) {
        return "figure " + std::to_string(i) + " changed its id or owner";
      }
      if (!std::isfinite(figure.x) || !std::isfinite(figure.z) || std::fabs(figure.x) > 2.0f ||
          std::fabs(figure.z) > 2.0f) {
        return "figure " + std::to_string(i) + " left the table: (" + std::to_string(figure.x) +
               ", " + std::to_string(figure.z) + ")";
      }
    }
    if (g_selected_figure != -1 &&
        (g_selected_figure < 0 || g_selected_figure >= static_cast<int>(g_figures.size()))) {
      return "invalid selection " + std::to_string(g_selected_figure);
    }
    if (g_focused_figure < -1 || g_focused_figure >= static_cast<int>(g_figures.size())) {
      return "invalid focus " + std::to_string(g_focused_figure);
    }
    if (g_focus_taken_up && (g_focused_figure == -1 || g_selected_figure != -1)) {
      return "a figure taken up by keyboard without focus or while the mouse holds one";
    }
    if (!(g_camera_pitch >= kMinCameraPitch && g_camera_pitch <= kMaxCameraPitch)) {
      return "camera pitch " + std::to_string(g_camera_pitch) + " out of range";
    }
    if (!std::isfinite(g_camera_yaw)) return "camera yaw is not finite";
    if (!(g_camera_zoom <= -0.1f) || !std::isfinite(g_camera_zoom)) {
      return "camera zoom " + std::to_string(g_camera_zoom);
    }
    return {};
  }

  std::mt19937 random_;
  std::vector<Figure> start_figures_;
  std::size_t field_count_ = 0;
  std::deque<std::string> recent_;
  StressTally tally_;
  bool failed_ = false;
};

}  // namespace

StressTally RunStress(uint32_t seed, int events) {
  std::printf("stress: seed %u, %d events\n", static_cast<unsigned>(seed), events);
  std::fflush(stdout);
  glutReshapeFunc(CountedReshape);
  StressTally tally = StressRun(seed).Run(events);
  std::printf(
      "stress: %d events, %d frames, %d picks, %d figure moves, %d fullscreen toggles, "
      "%d reshapes from GLUT\n",
      tally.events, tally.frames, tally.picks, tally.figure_moves, tally.fullscreen_toggles,
      tally.glut_reshapes);
  return tally;
}
