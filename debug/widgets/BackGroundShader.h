#pragma once
// Picks the play background's shader variant, stored as the preference
// integer "BackGroundShader" (default 1): toggle i is eShader value i.
#include <vector>

#include "debug/window/WindowElementBase.h"

class BackGroundShader : public Window::WindowElementBase {
 public:
  static constexpr const char* kKey = "BackGroundShader";
  BackGroundShader();

  // Toggle i turned on or off; only turning on stores.
  void OnToggle(int index, bool on);
  float Height() const override { return 36; }
  void Draw(float scale) override;

  std::vector<bool> Toggles;
};
