#pragma once
// Picks the navigator voice: toggle i is the voice skin of value i.
#include <vector>

#include "debug/window/WindowElementBase.h"

namespace engine {
class Behaviour;
}

class SystemVoiceMenu : public Window::WindowElementBase {
 public:
  // The host runs the cue sheet's loading routine.
  explicit SystemVoiceMenu(engine::Behaviour& host);

  // Toggle i turned on: the setting, the save and the voice's cue sheet.
  void OnToggle(int index, bool on);
  float Height() const override { return 36; }
  void Draw(float scale) override;

  std::vector<bool> Toggles;

 private:
  engine::Behaviour* host_;
};
