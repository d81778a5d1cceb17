#pragma once
// JudgeLineBase: the judge line of a lane skin, where the three lanes meet
// the player. Its skins size and place their sprites from the lane settings.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/SpriteRenderer.h"

class JudgeLineBase : public engine::Behaviour {
  TW_TYPE(JudgeLineBase, engine::Behaviour)
 public:
  virtual void UpdateLayout() {}
};

// The judge line with belts that reach down to the bottom of the screen.
class JudgeLine : public JudgeLineBase {
  TW_TYPE(JudgeLine, JudgeLineBase)
 public:
  JudgeLine() = default;
  JudgeLine(const JudgeLine& other) = default;

  engine::Ptr<engine::SpriteRenderer> GroundSprite;
  engine::Ptr<engine::SpriteRenderer> GroundAddiveSprite;
  engine::Ptr<engine::SpriteRenderer> LeftSprite;
  engine::Ptr<engine::SpriteRenderer> LeftAddiveSprite;
  engine::Ptr<engine::SpriteRenderer> RightSprite;
  engine::Ptr<engine::SpriteRenderer> RightAddiveSprite;
  engine::Ptr<engine::SpriteRenderer> GroundBeltSprite;
  engine::Ptr<engine::SpriteRenderer> LeftBeltSprite;
  engine::Ptr<engine::SpriteRenderer> RightBeltSprite;

  void UpdateLayout() override;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  // The lines and their glows; both skins share them.
  void LayoutLines();
};

// The flat look: belts of a fixed height at a fixed depth, whatever the camera.
class JudgeLineFlat : public JudgeLine {
  TW_TYPE(JudgeLineFlat, JudgeLine)
 public:
  float BeltPositionZ = 20.0f;
  float BeltScaleY = 70.0f;

  void UpdateLayout() override;
};
