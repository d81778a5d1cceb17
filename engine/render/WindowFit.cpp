#include "engine/render/WindowFit.h"

#include <algorithm>
#include <cstdio>

namespace engine {

WindowSize FitWindow(WindowSize wanted, WindowSize usable, WindowSize borders) {
  wanted.width = std::max(1, wanted.width);
  wanted.height = std::max(1, wanted.height);
  // No display information (or a nonsense one): the size asked for.
  if (usable.width <= 0 || usable.height <= 0) return wanted;
  const int roomW = std::max(1, usable.width - std::max(0, borders.width));
  const int roomH = std::max(1, usable.height - std::max(0, borders.height));
  if (wanted.width <= roomW && wanted.height <= roomH) return wanted;
  const double scale = std::min(static_cast<double>(roomW) / wanted.width, static_cast<double>(roomH) / wanted.height);
  // Rounded down, so that the shrunk window still fits.
  return {std::max(1, static_cast<int>(wanted.width * scale)), std::max(1, static_cast<int>(wanted.height * scale))};
}

bool ParseWindowSize(const char* text, WindowSize& out) {
  if (!text) return false;
  int w = 0, h = 0;
  char tail = 0;
  if (std::sscanf(text, "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1) return false;
  out = {w, h};
  return true;
}

}  // namespace engine
