#pragma once
// The frame rate, counted over at least half a second of real time.
#include <string>

#include "debug/window/WindowElementBase.h"

class FpsText : public Window::WindowElementBase {
 public:
  // One frame at real time now (seconds since start-up, unscaled).
  void Step(double now);
  void Draw(float scale) override;

  std::string Text;
  // Left edge of the text: the safe area's x + 8 after each refresh.
  float anchoredX = 0;

 private:
  int frameCount = 0;
  double prevTime = 0;
};
