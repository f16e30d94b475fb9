/*
 * Packs one ComposeBoardIcon image per size of kWindowIconSizes into a single _NET_WM_ICON array.
 */
#include "platform/window_icon.h"

#include <cstddef>

#include "texgen/board_icon.h"

bool AppendNetWmIconImage(int size, const std::vector<unsigned char>& rgba,
                          std::vector<unsigned long>& icon) {
  if (size <= 0) return false;
  const std::size_t pixels = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
  // Both tests are needed: 65 bytes for a 4 by 4 icon give 16 pixels by division but leave one
  // byte over.
  if (rgba.size() / 4 != pixels || rgba.size() % 4 != 0) return false;
  icon.reserve(icon.size() + 2 + pixels);
  icon.push_back(static_cast<unsigned long>(size));
  icon.push_back(static_cast<unsigned long>(size));
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const unsigned long r = rgba[i], g = rgba[i + 1], b = rgba[i + 2], a = rgba[i + 3];
    // r = 0x12, g = 0x34, b = 0x56, a = 0xff packs to 0xff123456.
    icon.push_back(a << 24 | r << 16 | g << 8 | b);
  }
  return true;
}

std::vector<unsigned long> MakeNetWmIcon() {
  std::vector<unsigned long> icon;
  std::vector<unsigned char> rgba;
  for (int size : kWindowIconSizes) {
    // One failed size discards the whole icon, not only that image.
    if (!ComposeBoardIcon(size, rgba) || !AppendNetWmIconImage(size, rgba, icon)) return {};
  }
  return icon;
}
