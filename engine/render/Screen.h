#pragma once
// The screen in pixels (origin bottom-left, y up) and its safe area. Tests
// set both; a window reports its own size.
#include "engine/core/Math.h"

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
  // The part of the screen free of cut-outs and rounded corners.
  static Rect SafeArea();
  static void SetResolution(int width, int height);
  static void SetSafeArea(Rect area);
  static void ResetSafeArea();
};

}  // namespace engine
