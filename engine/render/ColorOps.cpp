/*
 * Reads hex colour text into a float colour, two digits a channel.
 */
#include "engine/render/ColorOps.h"

namespace engine {
namespace {
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ParseHexColor(const char* text, std::size_t length, Color& out) {
  if (length > 0 && text[0] == '#') {
    ++text;
    --length;
  }
  if (length != 6 && length != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour.
  int v[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < length / 2; ++i) {
    int hi = Hex(text[i * 2]), lo = Hex(text[i * 2 + 1]);
    // Any bad digit fails the whole parse, and out keeps its old value.
    if (hi < 0 || lo < 0) return false;
    // "80" gives 8 * 16 + 0 = 128, about 0.502 once divided by 255.
    v[i] = hi * 16 + lo;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

}  // namespace engine
