#pragma once
// BackGroundSpineObject: the animated background. Its animation plays on its
// own; each frame it is scaled to the lane camera's view by the skeleton's
// height and placed at its anchor.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/render/Renderer.h"
#include "play/stage/FrameSkeletonAnimation.h"

class BackGroundSpineObject : public engine::Behaviour {
  TW_TYPE(BackGroundSpineObject, engine::Behaviour)
 public:
  BackGroundSpineObject() = default;
  BackGroundSpineObject(const BackGroundSpineObject&) = default;

  engine::Ptr<FrameSkeletonAnimation> Animation;
  engine::Ptr<engine::Renderer> Renderer;
  // Kept with the settings; the layout does not read it.
  engine::Vector2 ReferenceAnchor{0.0f, 2085.0f};
  engine::Vector2 SkeltonSize{0.0f, 0.0f};
  float UpAnchor = 150.0f;
  float Multi = 1.5f;
  // What the last layout computed.
  engine::Vector2 planeSize{0.0f, 0.0f};
  float size = 0.0f;
  engine::Vector2 scaledSize{0.0f, 0.0f};
  engine::Vector2 screen{0.0f, 0.0f};
  engine::Vector2 screenScale{0.0f, 0.0f};

  // The adjust argument is not used.
  void UpateLayoutImpl(engine::Renderer* renderer, float adjust = 0.0f);

 protected:
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};
