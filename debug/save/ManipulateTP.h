#pragma once
// Point-balance buttons: reset, add or subtract 1000, 100, 10 or 1.
#include "debug/window/WindowBase.h"

namespace DebugScene {

class ManipulateTP : public Window::WindowBase {
  TW_TYPE_INLINE(ManipulateTP, "DebugScene.ManipulateTP", Window::WindowBase)
 public:
  static constexpr long long kSteps[4] = {1000, 100, 10, 1};
  float Width() const override { return 460; }
  float Height() const override { return kHeaderHeight + 3 * 40 + 8; }

  void Reset();
  // Button i (0..3) of the add or the subtract row.
  void Add(int i);
  void Sub(int i);

 protected:
  void Awake() override { label = "TP"; }
  void DrawContent(float scale) override;
};

}  // namespace DebugScene
