#pragma once
// Two background sprites, one over the other: each frame the main sprite's
// alpha is 1 - Fader and the sub sprite's Fader, and both scroll their
// texture sideways by Scroll (texture widths a second), the sub sprite
// following the main one.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Image.h"

class BackGroundTester : public engine::Behaviour {
  TW_TYPE(BackGroundTester, engine::Behaviour)
 public:
  engine::Ptr<engine::Image> MainSprite;
  engine::Ptr<engine::Image> SubSprite;
  float Fader = 0;
  float Scroll = -0.035f;

 protected:
  void Update() override;
};
