/*
 * Defines the program's globals with their starting values: the camera angles, the window at the
 * start size used by the fullscreen logic, no selection or focus (-1), a move history sized by
 * kSessionMoves, identity frame matrices and null content pointers.
 */
#include "app/game_state.h"

#include "app/fullscreen.h"

float g_camera_zoom = -1.3f;
float g_camera_yaw = 0.03f;
float g_camera_pitch = 0.85f;

int g_window_width = kStartWidth;
int g_window_height = kStartHeight;

BoardConfig g_board_config;
// Computed at static start-up from the default config; main computes it again once the command
// line has set g_board_config.
BoardLayout g_board_layout = ComputeLayout(g_board_config);

int g_selected_figure = -1;
DragGrab g_drag_grab;
float g_grab_origin_x = 0.0f;
float g_grab_origin_z = 0.0f;

int g_focused_figure = -1;
bool g_focus_taken_up = false;
float g_taken_up_x = 0.0f;
float g_taken_up_z = 0.0f;

MoveHistory g_move_history(kSessionMoves);

float g_last_mouse_x = 0.0f;
float g_last_mouse_y = 0.0f;

bool g_fullscreen = false;
bool g_viewport_set = false;
bool g_drag_mode = false;
ControlsPanel g_controls_panel = ControlsPanel::HIDDEN;

Matrix4 g_frame_projection = Matrix4::Identity();
Matrix4 g_frame_modelview = Matrix4::Identity();
bool g_frame_drawn = false;

GLState* g_gl_state = nullptr;
DudeMesh* g_dude_mesh = nullptr;
Texture2D* g_tex_paper = nullptr;
Texture2D* g_tex_wood = nullptr;
Texture2D* g_tex_circle_neutral = nullptr;
Texture2D* g_tex_circle[4] = {nullptr, nullptr, nullptr, nullptr};
Texture2D* g_tex_shadow = nullptr;

std::vector<BoardField> g_fields;
std::vector<Figure> g_figures;
