// Undo, redo and keyboard play through the program's callbacks with its
// real content on the default board: what the keys do to the figures, the
// camera and the frame.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/callbacks.h"
#include "app/game_state.h"
#include "gl/gl_headers.h"
#include "tabletop_session.h"
#include "window_image.h"

namespace {

BoardConfig DefaultBoard() { return BoardConfig{}; }

using KeyboardGL = TabletopTest<DefaultBoard>;

constexpr unsigned char kCtrlZ = 26;
constexpr unsigned char kCtrlY = 25;

void Key(unsigned char key, bool shift = false) {
  if (!OnPlayKey(key, shift)) OnKeyboard(key, 0, 0);
  OnDisplay();
}

void Arrow(int key) {
  OnSpecialKey(key, 0, 0);
  OnDisplay();
}

void FocusOn(int index) {
  while (g_focused_figure != index) Key('\t');
}

void ExpectOn(const Figure& figure, int column, int row, const char* what) {
  const Vector2 centre = FieldCentre(column, row);
  EXPECT_EQ(figure.x, centre.x) << what;
  EXPECT_EQ(figure.z, centre.y) << what;
}

void ExpectSamePlaces(const std::vector<Figure>& a, const std::vector<Figure>& b,
                      const char* what) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x) << what << ", figure " << i;
    EXPECT_EQ(a[i].z, b[i].z) << what << ", figure " << i;
  }
}

// From each player's first figure in its house to its start field at the
// default camera: the arrows and the fields on the way.
struct Carry {
  int figure;
  int arrow;
  int via_column, via_row;
  int column, row;
};
constexpr Carry kToStartFields[] = {
    {0, GLUT_KEY_DOWN, 0, 1, 0, 4},
    {4, GLUT_KEY_RIGHT, 1, 10, 4, 10},
    {8, GLUT_KEY_UP, 10, 9, 10, 6},
    {12, GLUT_KEY_LEFT, 9, 0, 6, 0},
};

int g_redisplays = 0;
void CountRedisplay() { ++g_redisplays; }

// Frames that GLUT draws for the key: redisplay requests are counted
// instead of drawn.
int RedisplaysAfter(unsigned char key, bool shift = false) {
  glutDisplayFunc(CountRedisplay);
  glutMainLoopEvent();
  g_redisplays = 0;
  OnPlayKey(key, shift);
  glutMainLoopEvent();
  glutDisplayFunc(OnDisplay);
  return g_redisplays;
}

}  // namespace

TEST_F(KeyboardGL, AKeyThatChangesSomethingRedrawsTheFrameAndOnlyThen) {
  EXPECT_EQ(RedisplaysAfter(kCtrlZ), 0) << "nothing to undo";
  EXPECT_EQ(RedisplaysAfter(kCtrlY), 0) << "nothing to redo";
  EXPECT_EQ(RedisplaysAfter('\r'), 0) << "nothing focused";
  EXPECT_EQ(RedisplaysAfter('\b'), 0) << "nothing taken up";
  EXPECT_EQ(RedisplaysAfter('\t'), 1) << "focus";
  EXPECT_EQ(RedisplaysAfter(' '), 1) << "taken up";
  Arrow(GLUT_KEY_DOWN);
  EXPECT_EQ(RedisplaysAfter('\r'), 1) << "put down";
  EXPECT_EQ(RedisplaysAfter(kCtrlZ), 1) << "undo";
  EXPECT_EQ(RedisplaysAfter(kCtrlZ, true), 1) << "redo";
}

TEST_F(KeyboardGL, TabWalksTheFiguresPlayerByPlayerAndShiftTabBack) {
  EXPECT_EQ(g_focused_figure, -1);
  for (std::size_t i = 0; i < g_figures.size(); ++i) {
    Key('\t');
    EXPECT_EQ(g_focused_figure, static_cast<int>(i));
    EXPECT_EQ(g_figures[i].owner, static_cast<int>(i / 4) + 1);
  }
  Key('\t');
  EXPECT_EQ(g_focused_figure, 0);
  Key('\t', true);
  EXPECT_EQ(g_focused_figure, 15);
  Key('\t', true);
  EXPECT_EQ(g_focused_figure, 14);
}

TEST_F(KeyboardGL, EveryPlayerCarriesAFigureToItsStartFieldThenUndoAndRedo) {
  const std::vector<Figure> start = g_figures;
  for (const Carry& carry : kToStartFields) {
    FocusOn(carry.figure);
    Key(carry.figure % 8 == 0 ? '\r' : ' ');
    EXPECT_TRUE(g_focus_taken_up);
    Arrow(carry.arrow);
    ExpectOn(g_figures[carry.figure], carry.via_column, carry.via_row, "first step");
    Arrow(carry.arrow);
    ExpectOn(g_figures[carry.figure], carry.column, carry.row, "on the start field");
    Key(carry.figure % 8 == 0 ? ' ' : '\r');
    EXPECT_FALSE(g_focus_taken_up);
  }
  const std::vector<Figure> moved = g_figures;

  for (int i = 3; i >= 0; --i) {
    Key(kCtrlZ);
    const Carry& carry = kToStartFields[i];
    EXPECT_EQ(g_figures[carry.figure].x, start[carry.figure].x) << "undo " << i;
    EXPECT_EQ(g_figures[carry.figure].z, start[carry.figure].z) << "undo " << i;
  }
  ExpectSamePlaces(g_figures, start, "all undone");
  Key(kCtrlZ);  // nothing left to undo
  ExpectSamePlaces(g_figures, start, "one undo too many");

  Key(kCtrlY);
  Key(kCtrlZ, true);
  Key(kCtrlY);
  Key(kCtrlZ, true);
  ExpectSamePlaces(g_figures, moved, "all redone");
  Key(kCtrlY);  // nothing left to redo
  ExpectSamePlaces(g_figures, moved, "one redo too many");
}

TEST_F(KeyboardGL, PuttingDownWhereTakenUpOrPuttingBackIsNoMove) {
  FocusOn(2);
  const Figure before = g_figures[2];
  Key('\r');
  Key('\r');
  Arrow(GLUT_KEY_DOWN);  // nothing taken up: tilts the view
  Key(' ');
  Arrow(GLUT_KEY_DOWN);
  Arrow(GLUT_KEY_RIGHT);
  Key('\b');
  EXPECT_FALSE(g_focus_taken_up);
  EXPECT_EQ(g_figures[2].x, before.x);
  EXPECT_EQ(g_figures[2].z, before.z);
  EXPECT_EQ(g_move_history.UndoCount(), 0u);
}

TEST_F(KeyboardGL, ANewMoveAfterUndoingForgetsTheRedo) {
  FocusOn(0);
  Key('\r');
  Arrow(GLUT_KEY_DOWN);
  Key('\r');
  const Figure first = g_figures[0];
  Key(kCtrlZ);
  Key('\r');
  Arrow(GLUT_KEY_RIGHT);
  Key('\r');
  const Figure second = g_figures[0];
  Key(kCtrlY);
  EXPECT_EQ(g_figures[0].x, second.x);
  EXPECT_NE(g_figures[0].x, first.x);
  Key(kCtrlZ);
  Key(kCtrlZ);
  ExpectOn(g_figures[0], 0, 0, "back in the house");
}

TEST_F(KeyboardGL, ArrowsWithNothingTakenUpTurnAndTiltTheViewWithinTheLimits) {
  Arrow(GLUT_KEY_RIGHT);
  EXPECT_GT(g_camera_yaw, 0.03f);
  Arrow(GLUT_KEY_LEFT);
  Arrow(GLUT_KEY_LEFT);
  EXPECT_LT(g_camera_yaw, 0.03f);
  for (int i = 0; i < 40; ++i) Arrow(GLUT_KEY_UP);
  EXPECT_EQ(g_camera_pitch, 1.0f);
  for (int i = 0; i < 40; ++i) Arrow(GLUT_KEY_DOWN);
  EXPECT_EQ(g_camera_pitch, 0.2f);
  ExpectSamePlaces(g_figures, [] {
    std::vector<Figure> figures;
    BuildFigureList(BoardConfig{}, figures);
    return figures;
  }(), "arrows move no figure");
}

TEST_F(KeyboardGL, UpIsAwayFromTheViewerWhateverTheTurnOfTheView) {
  // Half a turn: the view looks from the other side, so up carries the
  // figure from player 3's house towards the viewer's far side, +z.
  g_camera_yaw = 2.03f;
  OnDisplay();
  FocusOn(2);  // player 1's figure at (0, 1)
  Key('\r');
  Arrow(GLUT_KEY_UP);
  ExpectOn(g_figures[2], 0, 4, "half a turn: up is +z");
  // The figure moved up on the screen, too.
  Key('\b');
  const Pointer before = PointerOnFoot(g_figures[2]);
  Key('\r');
  Arrow(GLUT_KEY_UP);
  const Pointer after = PointerOnFoot(g_figures[2]);
  EXPECT_LT(after.y, before.y - 20);
  Key('\b');
}

TEST_F(KeyboardGL, AMousePressFirstPutsBackAFigureTakenUpByKeyboard) {
  FocusOn(0);
  const Figure home = g_figures[0];
  Key('\r');
  Arrow(GLUT_KEY_DOWN);
  Arrow(GLUT_KEY_DOWN);
  const Pointer on_board = PointerAtBoard(0.0f, 0.0f);
  Press(on_board);
  EXPECT_FALSE(g_focus_taken_up);
  EXPECT_EQ(g_figures[0].x, home.x);
  EXPECT_EQ(g_figures[0].z, home.z);
  Release(on_board);
  EXPECT_EQ(g_move_history.UndoCount(), 0u);
}

TEST_F(KeyboardGL, MouseMovesAreUndoneAndRedoneExactly) {
  const Figure home = g_figures[5];
  const Pointer from = PointerOnFoot(home);
  const Pointer to = PointerOnField(4, 10);
  Press(from);
  MoveInSteps(from, to);
  Release(to);
  ExpectOn(g_figures[5], 4, 10, "dropped on the start field");

  // A figure dropped off every field stays where it fell: undone and
  // redone on the very floats.
  const Pointer off = PointerAtBoard(0.02f, 0.61f);
  Press(PointerOnFoot(g_figures[5]));
  MoveInSteps(PointerOnFoot(g_figures[5]), off);
  Release(off);
  const Figure dropped = g_figures[5];

  Key(kCtrlZ);
  ExpectOn(g_figures[5], 4, 10, "first undo");
  Key(kCtrlZ);
  EXPECT_EQ(g_figures[5].x, home.x);
  EXPECT_EQ(g_figures[5].z, home.z);
  Key(kCtrlY);
  Key(kCtrlY);
  EXPECT_EQ(g_figures[5].x, dropped.x);
  EXPECT_EQ(g_figures[5].z, dropped.z);

  // A click that drops the figure where it was taken is no move.
  Press(PointerOnBody(g_figures[1]));
  Release(PointerOnBody(g_figures[1]));
  EXPECT_EQ(g_move_history.UndoCount(), 2u);
}

TEST_F(KeyboardGL, CtrlZDuringADragPutsTheFigureBackAndEndsTheDrag) {
  FocusOn(0);
  Key('\r');
  Arrow(GLUT_KEY_DOWN);
  Key('\r');  // one move on record
  const Figure grabbed = g_figures[3];
  const Pointer from = PointerOnFoot(grabbed);
  const Pointer to = PointerOnField(4, 2);
  Press(from);
  MoveInSteps(from, to);
  Key(kCtrlZ);
  EXPECT_EQ(g_selected_figure, -1);
  EXPECT_EQ(g_figures[3].x, grabbed.x);
  EXPECT_EQ(g_figures[3].z, grabbed.z);
  // The rest of the drag moves nothing; the release records nothing.
  MoveInSteps(to, PointerOnField(6, 2));
  Release(PointerOnField(6, 2));
  EXPECT_EQ(g_figures[3].x, grabbed.x);
  EXPECT_EQ(g_move_history.UndoCount(), 1u);
  Key(kCtrlZ);
  ExpectOn(g_figures[0], 0, 0, "the move before the drag undone");
}

// The mark is drawn over the scene but not in the picking pass: a press
// on a marked figure, or on one that the mark of another covers, picks it.
TEST_F(KeyboardGL, TheFocusMarkHidesNoFigureFromThePointer) {
  const struct {
    int focused;
    int pressed;
  } cases[] = {{0, 0}, {5, 5}, {10, 10}, {15, 15}, {2, 0}, {3, 1}};
  for (const auto& c : cases) {
    g_focused_figure = c.focused;
    OnDisplay();
    const Pointer on = PointerOnBody(g_figures[static_cast<std::size_t>(c.pressed)]);
    Press(on);
    EXPECT_EQ(g_selected_figure, c.pressed) << "focus on " << c.focused;
    Release(on);
  }
}

TEST_F(KeyboardGL, ZoomKeysStayZoomKeys) {
  Key('z');
  EXPECT_FLOAT_EQ(g_camera_zoom, -1.33f);
  Key('y');
  Key('a');
  EXPECT_FLOAT_EQ(g_camera_zoom, -1.33f);
  EXPECT_EQ(g_focused_figure, -1);
}

// The focused figure's mark stands out at every turn and tilt of the view,
// whatever its player's colour, taken up or not: against the same frame
// without a focus, many pixels change, and among them are black and white
// ones, which no figure, board or table shows.
TEST_F(KeyboardGL, TheFocusMarkShowsFromEveryAngleOnEveryColour) {
  int shown = 0;
  for (int figure : {0, 5, 10, 15}) {
    for (float yaw : {0.03f, 0.5f, 1.0f, 2.0f, 3.3f}) {
      for (float pitch : {0.2f, 0.6f, 0.85f, 1.0f}) {
        for (bool taken_up : {false, true}) {
          g_camera_yaw = yaw;
          g_camera_pitch = pitch;
          g_focused_figure = -1;
          g_focus_taken_up = false;
          DrawWindowFrame();
          // A figure out of the picture shows no mark.
          const Pointer foot = PointerOnFoot(g_figures[static_cast<std::size_t>(figure)]);
          if (foot.x < 0 || foot.y < 0 || foot.x >= kSessionWidth || foot.y >= kSessionHeight) {
            continue;
          }
          ++shown;
          const Image plain = ReadWindowImage(GL_BACK);
          g_focused_figure = figure;
          g_focus_taken_up = taken_up;
          DrawWindowFrame();
          const Image marked = ReadWindowImage(GL_BACK);
          int changed = 0;
          int dark = 0;
          int light = 0;
          for (std::size_t i = 0; i < plain.rgb.size(); i += 3) {
            const unsigned char* p = &marked.rgb[i];
            if (std::equal(p, p + 3, &plain.rgb[i])) continue;
            ++changed;
            if (p[0] < 24 && p[1] < 24 && p[2] < 24) ++dark;
            if (p[0] > 232 && p[1] > 232 && p[2] > 232) ++light;
          }
          const std::string where = "figure " + std::to_string(figure) + " yaw " +
                                    std::to_string(yaw) + " pitch " + std::to_string(pitch) +
                                    (taken_up ? " taken up" : "");
          EXPECT_GT(changed, 150) << where;
          EXPECT_GT(dark, 10) << where;
          EXPECT_GT(light, 10) << where;
        }
      }
    }
  }
  EXPECT_GT(shown, 140);
  g_focused_figure = -1;
  g_focus_taken_up = false;
}
