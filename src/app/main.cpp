#include <GL/freeglut_std.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/callbacks.h"
#include "app/command_line.h"
#include "app/content.h"
#include "app/controls.h"
#include "app/game_state.h"
#include "app/start_up_work.h"
#include "app/window_system.h"

int main(int argc, char** argv) {
  for (const std::string& line : ParseCommandLine(argc, argv, g_board_config))
    std::fputs(line.c_str(), stderr);
  g_board_layout = ComputeLayout(g_board_config);

  // GLUT sees every argument, including those reported above.
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
  glutInitWindowSize(g_window_width, g_window_height);
  glutCreateWindow("Game by -Morvane-");
  NameWindowForDesktop("tabletop");

  PrintControls();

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
  ScheduleStartUpWork();
  glutMainLoop();
  return 0;
}
