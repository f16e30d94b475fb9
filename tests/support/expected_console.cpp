// expected-console: prints what tabletop writes on standard output from
// start to Esc when everything works: the controls, then the progress of
// content creation. Both come from the program's own code, content
// creation run on the recording fake GL, so that the black-box scripts
// compare the real binary's console against one source of that text.
#include <cstdio>

#include "app/content.h"
#include "app/controls.h"
#include "app/game_state.h"
#include "fake_gl.h"

int main() {
  fake_gl::Reset();
  g_board_layout = ComputeLayout(g_board_config);
  PrintControls();
  const bool created = CreateContent();
  ReleaseContent();
  if (!created) {
    std::fputs("error: the content could not be made on the fake GL\n", stderr);
    return 1;
  }
  return 0;
}
