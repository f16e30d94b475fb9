/*
 * Tests the step function that, from the fullscreen key and each reshape freeglut reports, decides
 * the next state and whether to ask for fullscreen, for the start window size, or for nothing. The
 * helpers build states and events from a few numbers. A table checks single steps from chosen
 * states, and a second test feeds one run of events through, carrying the state from step to step
 * as the program would. While windowed, the watch counts how many more reshapes are checked
 * against the start size, and `through` keeps that count running past a reshape of the start size.
 */
#include "app/fullscreen.h"

#include <gtest/gtest.h>

namespace {

using Request = WindowRequest;

// A windowed state whose watch checks `reshapes_left` more reshapes; with `through` set, the cases
// show a reshape of the start size no longer ends the watch. `reshaped_in_fullscreen` is always
// false here.
FullscreenState Windowed(int reshapes_left = 0, bool through = false) {
  return {false, {reshapes_left, through, false}};
}

// No watch runs in fullscreen; `reshaped` tells whether the reshape of going in has arrived, which
// decides whether leaving watches with `through` set.
FullscreenState Fullscreen(bool reshaped) { return {true, {0, false, reshaped}}; }

FullscreenEvent Key() { return {FullscreenEvent::KEY, 0, 0, false}; }

// `glut_fullscreen` marks a reshape sent while freeglut still counts the window as fullscreen; in
// the cases such a reshape asks for the start size even when it carries exactly that size.
FullscreenEvent Reshape(int width, int height, bool glut_fullscreen = false) {
  return {FullscreenEvent::RESHAPE, width, height, glut_fullscreen};
}

TEST(FullscreenTransition, FollowsTheKeyAndTheReshapesAfterIt) {
  const struct {
    const char* what;
    FullscreenState before;
    FullscreenEvent event;
    FullscreenState after;
    Request request;
  } cases[] = {
      {"'f' goes fullscreen", Windowed(), Key(), Fullscreen(false), Request::FULL_SCREEN},
      {"'f' while still watching goes fullscreen and ends the watch", Windowed(3, true), Key(),
       Fullscreen(false), Request::FULL_SCREEN},
      {"the reshape of going in is noted", Fullscreen(false), Reshape(1280, 1024),
       Fullscreen(true), Request::NONE},
      {"'f' after that reshape leaves and watches up to the start size", Fullscreen(true), Key(),
       Windowed(kWatchedReshapes, false), Request::START_SIZE},
      {"'f' before that reshape leaves and watches them all", Fullscreen(false), Key(),
       Windowed(kWatchedReshapes, true), Request::START_SIZE},
      {"the size from before fullscreen asks for the start size again", Windowed(5),
       Reshape(963, 372), Windowed(4), Request::START_SIZE},
      {"the start size while freeglut is still fullscreen asks again", Windowed(5),
       Reshape(kStartWidth, kStartHeight, true), Windowed(4), Request::START_SIZE},
      {"the start size ends the watch", Windowed(5), Reshape(kStartWidth, kStartHeight),
       Windowed(0), Request::NONE},
      {"watching them all, the start size does not end it", Windowed(5, true),
       Reshape(kStartWidth, kStartHeight), Windowed(4, true), Request::NONE},
      {"watching them all, a late other size still asks", Windowed(2, true), Reshape(1280, 1024),
       Windowed(1, true), Request::START_SIZE},
      {"the last watched reshape still asks", Windowed(1), Reshape(800, 600), Windowed(0),
       Request::START_SIZE},
      {"the start size in only one dimension asks", Windowed(5), Reshape(kStartWidth, 479),
       Windowed(4), Request::START_SIZE},
      {"a window without height asks", Windowed(5), Reshape(0, 0), Windowed(4),
       Request::START_SIZE},
      {"unwatched, a user's resize is left alone", Windowed(), Reshape(963, 372), Windowed(),
       Request::NONE},
  };
  for (const auto& c : cases) {
    const FullscreenStep step = FullscreenTransition(c.before, c.event);
    EXPECT_EQ(step.request, c.request) << c.what;
    EXPECT_EQ(step.state.fullscreen, c.after.fullscreen) << c.what;
    EXPECT_EQ(step.state.watch.reshapes_left, c.after.watch.reshapes_left) << c.what;
    // `through` is compared only while reshapes remain: with none left the flag no longer matters,
    // so the case where the key ends a running watch passes whatever flag it leaves.
    if (step.state.watch.reshapes_left > 0) {
      EXPECT_EQ(step.state.watch.through, c.after.watch.through) << c.what;
    }
    EXPECT_EQ(step.state.watch.reshaped_in_fullscreen, c.after.watch.reshaped_in_fullscreen)
        << c.what;
  }
}

// A user's run of the key with the reshapes freeglut sends: out of a
// fullscreen that had not been reshaped into yet, the reshape of going in
// and the start size it carried out while going in come first; only the
// restored size after them is the one to correct.
TEST(FullscreenTransition, OutBeforeTheReshapeOfGoingInWatchesPastTheStartSize) {
  // Starts from the default state, which the first key must take into fullscreen, as from
  // Windowed().
  FullscreenState state;
  const struct {
    FullscreenEvent event;
    Request request;
  } events[] = {
      {Key(), Request::FULL_SCREEN},
      {Key(), Request::START_SIZE},
      {Reshape(1280, 1024, true), Request::START_SIZE},
      {Reshape(kStartWidth, kStartHeight, false), Request::NONE},
      {Reshape(963, 372, false), Request::START_SIZE},
      {Reshape(kStartWidth, kStartHeight, false), Request::NONE},
  };
  int i = 0;
  // Traced: the key goes in; the key again leaves before the reshape of going in, so the watch
  // runs with `through` set; 1280 by 1024 reported while freeglut is still fullscreen asks; the
  // start size does not end the watch; 963 by 372 asks again; the start size then needs nothing.
  for (const auto& e : events) {
    const FullscreenStep step = FullscreenTransition(state, e.event);
    EXPECT_EQ(step.request, e.request) << "event " << i++;
    // Feeding each step's state into the next is what turns the table into one run; without it
    // every event would start from the default state.
    state = step.state;
  }
  EXPECT_FALSE(state.fullscreen);
}

}  // namespace
