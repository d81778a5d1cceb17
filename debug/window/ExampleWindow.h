#pragma once
// The sample window: a text line and a slider, 200 units high.
#include "debug/window/WindowBase.h"

class ExampleWindow : public Window::WindowBase {
  TW_TYPE_INLINE(ExampleWindow, "ExampleWindow", Window::WindowBase)
 public:
  float Height() const override { return 200; }
  float value = 0.5f;

 protected:
  void Awake() override;
};
