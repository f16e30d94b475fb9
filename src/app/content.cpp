#include "app/content.h"

#include "app/game_state.h"

bool CreateContent() {
  if (!BuildFieldList(g_board_config, g_fields)) return false;
  if (!BuildFigureList(g_board_config, g_figures)) return false;
  return true;
}

void EnableOptionalGLFeatures() {}

void ReleaseContent() {}
