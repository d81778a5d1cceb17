#pragma once
// NoteLaneBase: the lane object of a lane skin: the ground lane running away
// from the player, the two upright side lanes at its edges with their
// support lines, the flick margins, and the judge line. It sizes and places
// its sprites from the lane settings when it starts, so the field fits any
// lane geometry and screen.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/SpriteRenderer.h"
#include "play/presentation/JudgeLineBase.h"

class NoteLaneBase : public engine::Behaviour {
  TW_TYPE(NoteLaneBase, engine::Behaviour)
 public:
  NoteLaneBase() = default;
  NoteLaneBase(const NoteLaneBase& other) = default;

  engine::Ptr<JudgeLineBase> JudgeLine;
  engine::Ptr<engine::SpriteRenderer> GroundSprite;
  engine::Ptr<engine::SpriteRenderer> LeftSprite;
  engine::Ptr<engine::SpriteRenderer> RightSprite;
  engine::Ptr<engine::SpriteRenderer> LeftFlickSprite;
  engine::Ptr<engine::SpriteRenderer> RightFlickSprite;
  engine::Ptr<engine::SpriteRenderer> LeftSupportLineSprite;
  engine::Ptr<engine::SpriteRenderer> RightSupportLineSprite;

  virtual void UpdateLayout();

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class NoteLane : public NoteLaneBase {
  TW_TYPE(NoteLane, NoteLaneBase)
};

// The flat look; its layout is the base's.
class NoteLaneFlat : public NoteLaneBase {
  TW_TYPE(NoteLaneFlat, NoteLaneBase)
};
