/*
 * Looks up the sprite for the current animation and frame, and computes positions for jumps and
 * lane crossings. The two position functions are static and use no player state: they combine the
 * lane settings, the flick and the elapsed time, so the same input gives the same place while the
 * settings stay unchanged. Both need SO::LaneSO::Ins() to give an instance.
 */
#include "play/actor/ActorAnimePlayer.h"

#include <cmath>

#include "engine/core/TypeInfo.h"
#include "framework/core/ValUtil.h"
#include "masterdata/settings/LaneSO.h"
#include "play/score/raw/Flick.h"
#include "play/score/raw/Rhythm.h"

namespace Actor {

// lround takes halves away from zero, so a clip value of 1.5 selects frame 2.
TW_DEFINE_TYPE(ActorAnimePlayer, "Actor.ActorAnimePlayer") {
  TW_FIELD(AnimeID);
  TW_FIELD(Index);
  // Clips step the frame; the setters round as every int property does.
  t.Property("AnimeID", [](const ActorAnimePlayer& p) { return static_cast<float>(p.AnimeID); },
             [](ActorAnimePlayer& p, float v) { p.AnimeID = static_cast<std::int32_t>(std::lround(v)); });
  t.Property("Index", [](const ActorAnimePlayer& p) { return static_cast<float>(p.Index); },
             [](ActorAnimePlayer& p, float v) { p.Index = static_cast<std::int32_t>(std::lround(v)); });
}

std::shared_ptr<engine::Sprite> ActorAnimePlayer::CurrentSprite() const {
  // The frame numbers are not checked here. A sheet built on ActorSpriteResourceBase throws
  // std::out_of_range for a frame it lacks, and that reaches the caller.
  return CommonSpriteResource ? CommonSpriteResource->GetSprite(AnimeID, Index) : nullptr;
}

// Gives 0 at t = 0 but only about 0.999 at t = 1, so a rise reaches the exact top when
// JumpEvaluate moves on to its next phase.
float ActorAnimePlayer::EaseOutExpo(float t) { return 1.0f - std::pow(2.0f, -10.0f * t); }

// Gives about 0.001 at t = 0 and exactly 1 at t = 1, so a fall ends on the origin.
float ActorAnimePlayer::EaseInExpo(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }

float ActorAnimePlayer::B_SplineCurveX(float x1, float x2, float x3, float t) {
  return (1.0f - t) * (1.0f - t) * x1 + 2.0f * t * (1.0f - t) * x2 + t * t * x3;
}

float ActorAnimePlayer::B_SplineCurveY(float y1, float y2, float y3, float t) {
  return (1.0f - t) * (1.0f - t) * y1 + 2.0f * t * (1.0f - t) * y2 + t * t * y3;
}

engine::Vector3 ActorAnimePlayer::JumpEvaluate(float second, float totalSecond, const Score::Raw::Flick& flick,
                                               const Score::Raw::Rhythm& rhythm) {
  const SO::LaneSO& lane = *SO::LaneSO::Ins();
  const engine::Vector3 origin = lane.ActorOrigin(flick.LaneID().SideLaneID());
  const engine::Vector3 top = origin + lane.ActorJumpHeight;

  const float beat = rhythm.DonomInterval();
  const float half = totalSecond * 0.5f;
  // With a beat of 0.5, a jump of 2.0 rises for 0.5, holds for 1.0 and falls for 0.5. A jump of
  // 0.6 has no hold and splits into 0.3 and 0.3.
  const bool longJump = half > beat;
  const float fall = longJump ? beat : half;
  const float hold = longJump ? totalSecond - 2.0f * beat : 0.0f;
  // A short jump off a ready flick still rises over a whole beat.
  const bool ready = flick.AnimType == Score::Raw::Flick::eAnimType::Ready;
  // In the 0.6 example a ready flick rises for 0.5 and then falls for 0.3, so the motion lasts
  // 0.8, longer than totalSecond.
  const float rise = fall < beat && ready ? beat : fall;

  // For a second of 0 or more, entering this branch means rise is above 0, so the division is
  // defined.
  if (second < rise) {
    const float t = ValUtil::Round(EaseOutExpo(second / rise), 0.0f, 1.0f);
    return origin + (top - origin) * t;
  }
  if (second < rise + hold) return top;
  if (second < rise + hold + fall) {
    const float t = std::min(1.0f, EaseInExpo((second - rise - hold) / fall));
    return top + (origin - top) * t;
  }
  return origin;
}

engine::Vector3 ActorAnimePlayer::HiTouchEvaluate(float normalizedSecond, float interval,
                                                  const Score::Raw::Flick& flick) {
  const SO::LaneSO& lane = *SO::LaneSO::Ins();
  const ID::SideLaneID side = flick.LaneID().SideLaneID();
  const engine::Vector3 from = lane.ActorOrigin(side);
  engine::Vector2 start(from.x, from.y);
  // After a ready flick the character crosses from the top of its jump.
  if (flick.Before && flick.Before->AnimType == Score::Raw::Flick::eAnimType::Ready)
    start += engine::Vector2(lane.ActorJumpHeight.x, lane.ActorJumpHeight.y);
  const engine::Vector3 to = lane.ActorOrigin(side.Other());
  const engine::Vector2 end(to.x, to.y);
  // The relay is a control point that pulls the curve without lying on it. With start and end at
  // height 0 and the relay at 2, the middle of the crossing is at height 1. The midpoint uses the
  // lane origins, even when start was raised by the jump height.
  const engine::Vector2 relay = (engine::Vector2(from.x, from.y) + end) * 0.5f +
                                engine::Vector2(lane.ActorHiTouchRelayPos.x, lane.ActorHiTouchRelayPos.y);
  // Despite its name, normalizedSecond is in the same unit as interval; the division makes the
  // fraction.
  const float t = ValUtil::Round(normalizedSecond / interval, 0.0f, 1.0f);
  return {B_SplineCurveX(start.x, relay.x, end.x, t), B_SplineCurveY(start.y, relay.y, end.y, t), 0.0f};
}

}  // namespace Actor
