/*
 * Plays a looping list of sprites by turning elapsed time into a frame index. Update advances the
 * clock and Show puts the indexed frame on the renderer.
 */
#include "play/stage/FrameSkeletonAnimation.h"

#include "engine/core/TypeInfo.h"
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Retarget.h"

TW_DEFINE_TYPE(FrameSkeletonAnimation, "FrameSkeletonAnimation") {
  TW_FIELD(Frames);
  TW_FIELD(FrameRate);
  TW_FIELD(Width);
  TW_FIELD(Height);
  TW_FIELD(Renderer);
}

void FrameSkeletonAnimation::Awake() {
  engine::Behaviour::Awake();
  if (!Renderer) Renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void FrameSkeletonAnimation::OnEnable() {
  engine::Behaviour::OnEnable();
  // Enabling the object again restarts the loop at its first frame.
  time_ = 0.0f;
  frameIndex_ = 0;
  Show();
}

void FrameSkeletonAnimation::Update() {
  engine::Behaviour::Update();
  // Guards the division by the rate and the modulo by the frame count; the negated test also
  // rejects NaN.
  if (Frames.empty() || !(FrameRate > 0.0f)) return;
  const float cycle = static_cast<float>(Frames.size()) / FrameRate;
  time_ = std::fmod(time_ + engine::Time::DeltaTime(), cycle);
  // 24 frames at 12 per second loop in 2 seconds, and 0.5 seconds shows frame 6. The modulo
  // catches a product rounded up to the frame count.
  frameIndex_ = static_cast<int>(time_ * FrameRate) % static_cast<int>(Frames.size());
  Show();
}

void FrameSkeletonAnimation::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Renderer, map);
}

void FrameSkeletonAnimation::Show() {
  if (Renderer && !Frames.empty()) Renderer->sprite = Frames[static_cast<size_t>(frameIndex_)];
}
