/*
 * A pure step of the 'f' toggle: FullscreenTransition routes a key or a reshape event to OnKey or
 * OnReshape, which return the next state and at most one window request, leaving the caller to
 * carry the request out and keep the returned state.
 */
#include "app/fullscreen.h"

namespace {

FullscreenStep OnKey(const FullscreenState& state) {
  // Starts from a default state, so going in clears any watch still running and its
  // reshaped_in_fullscreen flag.
  FullscreenStep step;
  if (!state.fullscreen) {
    step.state.fullscreen = true;
    step.request = WindowRequest::FULL_SCREEN;
  } else {
    step.state.fullscreen = false;
    step.state.watch.reshapes_left = kWatchedReshapes;
    step.state.watch.through = !state.watch.reshaped_in_fullscreen;
    step.request = WindowRequest::START_SIZE;
  }
  return step;
}

FullscreenStep OnReshape(const FullscreenState& state, const FullscreenEvent& event) {
  FullscreenStep step{state, WindowRequest::NONE};
  ReshapeWatch& watch = step.state.watch;
  if (state.fullscreen) watch.reshaped_in_fullscreen = true;
  if (watch.reshapes_left > 0) {
    --watch.reshapes_left;
    if (event.width != kStartWidth || event.height != kStartHeight || event.glut_fullscreen) {
      step.request = WindowRequest::START_SIZE;
    } else if (!watch.through) {
      watch.reshapes_left = 0;
    }
  }
  return step;
}

}  // namespace

FullscreenStep FullscreenTransition(const FullscreenState& state, const FullscreenEvent& event) {
  return event.kind == FullscreenEvent::KEY ? OnKey(state) : OnReshape(state, event);
}
