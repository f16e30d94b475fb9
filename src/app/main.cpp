#include <GL/freeglut_std.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/callbacks.h"
#include "app/command_line.h"
#include "app/content.h"
#include "app/game_state.h"

namespace {

const char* const kControls[] = {
    "\t\t\t\t=== Controls ===\n\n",
    "drag your right mouse button to rotate the scene\n",
    "drag your left mouse button to move arround figures\n",
    "use buttons '+' ('a') and '-' ('z', 'y') to zoom the scene\n",
    "button 'f' toggles fullscreen display\n",
    "press 'esc' to exit the game\n\n",
};

}  // namespace

int main(int argc, char** argv) {
  for (const std::string& line : ParseCommandLine(argc, argv, g_board_config))
    std::fputs(line.c_str(), stderr);
  g_board_layout = ComputeLayout(g_board_config);

  // GLUT sees every argument, including those reported above.
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
  glutInitWindowSize(g_window_width, g_window_height);
  glutCreateWindow("Game by -Morvane-");

  for (const char* text : kControls) std::fputs(text, stdout);
  std::fflush(stdout);

  if (!CreateContent()) {
    ReleaseContent();
    return -1;
  }
  EnableOptionalGLFeatures();

  glutDisplayFunc(OnDisplay);
  glutReshapeFunc(OnReshape);
  glutMouseFunc(OnMouse);
  glutMotionFunc(OnMotion);
  glutKeyboardFunc(OnKeyboard);
  glutMainLoop();
  return 0;
}
