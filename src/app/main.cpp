/*
 * Starts the program: parses the command line into g_board_config and answers --help or --version
 * without a window; otherwise it creates the GLUT window, content and callbacks and enters the
 * main loop.
 */
#include <GL/freeglut.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/callbacks.h"
#include "app/command_line.h"
#include "app/content.h"
#include "app/controls.h"
#include "app/game_state.h"
#include "app/help.h"
#include "app/start_up_work.h"
#include "platform/window_system.h"

int main(int argc, char** argv) {
  const CommandLine command_line = ParseCommandLine(argc, argv, g_board_config);
  // Answered without a window, so they work without a display too.
  if (command_line.action != StartAction::PLAY) {
    const std::string answer =
        command_line.action == StartAction::SHOW_HELP ? UsageText() : VersionText();
    // A failed write or flush ends with status 1 and a message on standard error.
    if (std::fputs(answer.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
      std::fputs("error: could not write to standard output\n", stderr);
      return 1;
    }
    return 0;
  }
  // Problems with the play arguments are reported, but the game still starts.
  for (const std::string& line : command_line.errors) std::fputs(line.c_str(), stderr);
  if (command_line.show_controls) g_controls_panel = ControlsPanel::SHOWN_UNTIL_INPUT;
  // Done again because parsing may have changed the config since the layout's static
  // initialisation.
  g_board_layout = ComputeLayout(g_board_config);

  // GLUT sees every argument, including those reported above.
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
  glutInitWindowSize(g_window_width, g_window_height);
  glutCreateWindow("Game by -Morvane-");
  // These act on the window of the current GL context, so they must follow glutCreateWindow.
  TypeShiftTabAsTab();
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
  glutSpecialFunc(OnSpecialKey);
  glutMouseWheelFunc(OnMouseWheel);
  ScheduleStartUpWork();
  glutMainLoop();
  return 0;
}
