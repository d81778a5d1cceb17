#pragma once
// BackGroundCrossFadeObject: two pictures that pulse against each other in
// time with the music; the sub renderer's alpha follows a curve over one cycle.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/SpriteRenderer.h"
#include "masterdata/ids/BackGround2dID.h"

class BackGroundCrossFadeObject : public engine::Behaviour {
  TW_TYPE(BackGroundCrossFadeObject, engine::Behaviour)
 public:
  BackGroundCrossFadeObject() = default;
  BackGroundCrossFadeObject(const BackGroundCrossFadeObject&) = default;

  engine::Ptr<engine::SpriteRenderer> Renderer;
  // Drawn over Renderer.
  engine::Ptr<engine::SpriteRenderer> SubRenderer;
  // The sub renderer's alpha over one cycle 0..1.
  engine::AnimationCurve AlphaCurve;
  float AdjustAmount = -25.0f;

  // t is the position in the cycle, 0..1.
  void UpdateFade(float t);
  // The same picture on both renderers.
  void SetTexture(ID::BackGround2dID id);
  void OnLoad() { UpdateLayout(); }
  void UpdateLayout();

 protected:
  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
