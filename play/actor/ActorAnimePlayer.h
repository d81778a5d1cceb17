#pragma once
// Actor.ActorAnimePlayer: which frame of which common animation a character
// shows, and where the frames come from. It draws nothing and never steps on
// its own: the owner writes AnimeID, the owner or the animation clips write
// Index (the animatable properties "AnimeID" and "Index"), and the owner
// copies CurrentSprite into its image once a frame after all updates.
//
// Also the trajectories of a character that jumps on a side lane or crosses
// to the other side lane for a high touch.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "play/actor/IActorSpriteResource.h"

namespace engine {
class Sprite;
}
namespace Score::Raw {
class Flick;
class Rhythm;
}  // namespace Score::Raw

namespace Actor {

class ActorAnimePlayer : public engine::Behaviour {
  TW_TYPE(ActorAnimePlayer, engine::Behaviour)
 public:
  ActorAnimePlayer() = default;
  ActorAnimePlayer(const ActorAnimePlayer& other) = default;

  // Unset until the owner sets it.
  std::shared_ptr<const IActorSpriteResource> CommonSpriteResource;
  // An ID::ActorCommonAnimeID value.
  std::int32_t AnimeID = 0;
  // The frame within the animation.
  std::int32_t Index = 0;

  bool IsVaild() const { return CommonSpriteResource != nullptr; }
  // The resource's frame (AnimeID, Index); none without a resource.
  std::shared_ptr<engine::Sprite> CurrentSprite() const;

  // Where a character jumping on the flick's side lane is `second` into a
  // jump of `totalSecond`, at the tempo of `rhythm`.
  static engine::Vector3 JumpEvaluate(float second, float totalSecond, const Score::Raw::Flick& flick,
                                      const Score::Raw::Rhythm& rhythm);
  // Where a character crossing from the flick's side lane to the other one
  // is `normalizedSecond` into a crossing of `interval` seconds.
  static engine::Vector3 HiTouchEvaluate(float normalizedSecond, float interval, const Score::Raw::Flick& flick);

  // 1 - 2^(-10 t).
  static float EaseOutExpo(float t);
  // 2^(10 (t - 1)).
  static float EaseInExpo(float t);
  // One coordinate of the quadratic Bezier through p1, p2, p3.
  static float B_SplineCurveX(float x1, float x2, float x3, float t);
  static float B_SplineCurveY(float y1, float y2, float y3, float t);
};

}  // namespace Actor
