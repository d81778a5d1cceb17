#pragma once
// The growth simulator: grants experience and affection as a play would
// (Simulate, kept in memory), writes the records (Save) or makes them anew
// (Reset) for the main character and the partner.
#include <string>

#include "debug/window/ControlPoints.h"
#include "debug/window/WindowBase.h"

namespace DebugScene {

class ActorSimulator : public Window::WindowBase {
  TW_TYPE_INLINE(ActorSimulator, "DebugScene.ActorSimulator", Window::WindowBase)
 public:
  float Width() const override { return 420; }
  float Height() const override { return kHeaderHeight + 2 * 40 + 8; }

  // The experience input's text.
  std::string BaseExpInput;

  // The buttons' actions. Simulate does nothing (false) when the input is
  // not a whole number.
  bool OnSimulate();
  void OnSave();
  void OnReset();

  // "BaseExp", "Simulate", "Save", "Reset".
  Window::ControlPoints Controls;

 protected:
  void Awake() override;
  void DrawContent(float scale) override;
};

}  // namespace DebugScene
