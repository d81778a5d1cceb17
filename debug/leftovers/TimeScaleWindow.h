#pragma once
// The global time-scale stepper in a debug window: slower and faster steps
// through the time scaler's table, back to x1, and each step undoable.
#include "debug/leftovers/CommandManager.h"
#include "debug/window/ControlPoints.h"
#include "debug/window/WindowBase.h"

class TimeScaleWindow : public Window::WindowBase {
  TW_TYPE_INLINE(TimeScaleWindow, "TimeScaleWindow", Window::WindowBase)
 public:
  float Width() const override { return 420; }
  float Height() const override { return kHeaderHeight + 2 * 40 + 8; }

  // The buttons' actions: a step by n through the table, or to the default.
  void Step(int n);
  void ResetScale();

  CommandManager<> History;
  // "Slower", "Faster", "Reset", "Undo", "Redo".
  Window::ControlPoints Controls;

 protected:
  void Awake() override;
  void DrawContent(float scale) override;

 private:
  void SetIndex(int index);
};
