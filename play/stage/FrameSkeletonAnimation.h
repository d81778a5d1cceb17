#pragma once
// FrameSkeletonAnimation: our stand-in for a skeletal animation runtime. It
// loops a list of frames on a sprite renderer of its object at a frame rate,
// on its own, and gives the skeleton's size (the size the animation was
// authored at) to whoever lays it out.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class Sprite;
}

class FrameSkeletonAnimation : public engine::Behaviour {
  TW_TYPE(FrameSkeletonAnimation, engine::Behaviour)
 public:
  FrameSkeletonAnimation() = default;
  FrameSkeletonAnimation(const FrameSkeletonAnimation&) = default;

  std::vector<std::shared_ptr<engine::Sprite>> Frames;
  // Frames per second.
  float FrameRate = 12.0f;
  // The skeleton data's width and height.
  float Width = 0.0f;
  float Height = 0.0f;
  engine::Ptr<engine::SpriteRenderer> Renderer;

  // A skeleton exists once there are frames and a size.
  bool HasSkeleton() const { return !Frames.empty() && Width > 0.0f && Height > 0.0f; }
  int FrameIndex() const { return frameIndex_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Show();
  float time_ = 0.0f;
  int frameIndex_ = 0;
};
