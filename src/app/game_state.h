#ifndef TABLETOP_APP_GAME_STATE_H
#define TABLETOP_APP_GAME_STATE_H

#include <vector>

#include "board/board.h"
#include "controls/controls_panel.h"
#include "history/move_history.h"
#include "interaction/dragging.h"
#include "math/matrix.h"

class GLState;
class DudeMesh;
class Texture2D;

// All state of the running program. Every GLUT callback runs on the one
// thread that owns the GL context, so nothing here is locked.

// The camera (render/camera.h holds its units and limits).
extern float g_camera_zoom;
extern float g_camera_yaw;
extern float g_camera_pitch;

extern int g_window_width;
extern int g_window_height;

extern BoardConfig g_board_config;
extern BoardLayout g_board_layout;

// Index into g_figures of the figure being dragged, -1 for none, and where
// it is held; every mouse button event ends a drag and lets go of the grab.
extern int g_selected_figure;
extern DragGrab g_drag_grab;
// Where the dragged figure stood when the mouse took it up.
extern float g_grab_origin_x;
extern float g_grab_origin_z;

// Keyboard play: the figure with the keyboard focus (index into g_figures,
// -1 for none), whether the keyboard has taken it up, and from where.
extern int g_focused_figure;
extern bool g_focus_taken_up;
extern float g_taken_up_x;
extern float g_taken_up_z;

// The moves of the session, for undo and redo.
extern MoveHistory g_move_history;

// Pointer position of the last mouse or motion event in normalised device
// coordinates: x -1 at the left edge, y +1 at the top edge.
extern float g_last_mouse_x;
extern float g_last_mouse_y;

// True after 'f' went fullscreen, false after it left (app/fullscreen.h).
extern bool g_fullscreen;
extern bool g_viewport_set;
// True while a left button event was the last, false after middle or right.
extern bool g_drag_mode;
// The controls panel over the scene: hidden at start unless --show-controls.
extern ControlsPanel g_controls_panel;

// The camera matrices of the last frame drawn, kept by the display
// callback: dragging unprojects the pointer with what the window shows.
extern Matrix4 g_frame_projection;
extern Matrix4 g_frame_modelview;
extern bool g_frame_drawn;

// Content, made by CreateContent and destroyed by ReleaseContent.
extern GLState* g_gl_state;
extern DudeMesh* g_dude_mesh;
extern Texture2D* g_tex_paper;
extern Texture2D* g_tex_wood;
extern Texture2D* g_tex_circle_neutral;
extern Texture2D* g_tex_circle[4];  // by owner - 1
extern Texture2D* g_tex_shadow;

// Built once at start-up; afterwards only figure positions change, so an
// index into g_figures stays valid for the whole run.
extern std::vector<BoardField> g_fields;
extern std::vector<Figure> g_figures;

#endif
