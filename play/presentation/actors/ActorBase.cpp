/*
 * Moves a stage character between its standing place, a jump and a change of side, each run as a
 * state. ActorAnimator stores a cue and then calls GoNext; the jump and high-touch routines read
 * that cue and take their length from the landing second minus Now. On every state change
 * OnChangeState records where the character stands, and the routines start from or return to that
 * point. Their frame loops add time only while the sequence is in Play, so a pause holds the
 * character in place. Apart from a ready jump, which stays at the top, the moves end in Idle.
 */
#include "play/presentation/actors/ActorBase.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "framework/easing/CatmullRomSpline.h"
#include "framework/statemachine/Yield.h"
#include "masterdata/settings/LaneSO.h"
#include "play/actor/ActorAnimePlayer.h"
#include "play/core/PlayConfig.h"
#include "play/presentation/actors/ActorAnimator.h"
#include "play/score/ScoreResource.h"
#include "play/score/raw/Flick.h"
#include "play/sequence/PlaySequence.h"

TW_DEFINE_TYPE(Actor::ActorBase, "Actor.ActorBase") {
  TW_FIELD(ActorAnimator);
  // ExecuteIdle ahead of ExecuteStartIdle: state Idle binds the first method
  // whose name holds both words.
  TW_METHOD(EnterIdle);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(ExecuteStartIdle);
  TW_METHOD(ExecuteJump);
  TW_METHOD(ExecuteHiTouch);
  TW_METHOD(ExitHiTouch);
}

TW_DEFINE_TYPE(Actor::ActorRondel, "Actor.ActorRondel") {}

namespace Actor {

namespace {

constexpr float kSpriteScale = 1.3f;
constexpr float kSequenceInterval = 0.1f;

// The second of the grid that the cue's flick names for its landing; none
// when the cue has no flick.
std::optional<float> LandingSecond(const Score::Raw::ActorAnime& cue) {
  const PlaySequence* sequence = PlaySequence::Ins();
  if (!cue.Param || !sequence || !sequence->SecondCvt()) return std::nullopt;
  // The two grids are added before the conversion: a flick at grid 960 with an AnimGrid of 480
  // lands at the second of grid 1440.
  return sequence->SecondCvt()->GetSecond(cue.Param->Grid() + cue.Param->AnimGrid);
}

}  // namespace

void ActorBase::Awake() {
  StateMonoBehavior::Awake();
  AddEnter(engine::Action([this] { OnChangeState(); }), true);
  DOSequence = engine::Tweens::NewSequence();
  DOSequence.AppendInterval(kSequenceInterval);
  if (!ActorAnimator) ActorAnimator = gameObject()->GetComponent<Actor::ActorAnimator>();
  if (ActorAnimator && ActorAnimator->Sprite)
    ActorAnimator->Sprite->transform()->SetLocalScale({kSpriteScale, kSpriteScale, kSpriteScale});
}

void ActorBase::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior::OnCloned(map);
  engine::Retarget(ActorAnimator, map);
}

bool ActorBase::IsPlaying() {
  const PlaySequence* sequence = PlaySequence::Ins();
  return sequence && sequence->State() == PlaySequence::eState::Play;
}

float ActorBase::Now() const {
  const PlaySequence* sequence = PlaySequence::Ins();
  return sequence && sequence->ScorePlayer ? sequence->ScorePlayer->Second : 0.0f;
}

engine::Vector3 ActorBase::ActorOrigin() const { return SO::LaneSO::Ins()->ActorOrigin(LaneID); }

// The order matters: the animator's Initialize reads Index and ActorID from this object, and
// ActorOrigin depends on LaneID. Index 0 stands on the left, any other index on the right.
void ActorBase::Initialize(int index, ID::ActorID actorID, const Score::ScoreResource& score) {
  Index = index;
  ActorID = actorID;
  LaneID = index == 0 ? ID::SideLaneID::Left : ID::SideLaneID::Right;
  if (ActorAnimator) ActorAnimator->Initialize(score);
  transform()->SetLocalPosition(ActorOrigin());
}

void ActorBase::OnChangeState() {
  DOSequence.Kill();
  // This is the landing point of a jump and the first point of a high-touch path.
  StateStartPosition = transform()->LocalPosition();
}

engine::Routine ActorBase::ExecuteStartIdle() {
  transform()->SetLocalPosition(ActorOrigin());
  co_yield nullptr;
}

void ActorBase::EnterIdle() {
  transform()->SetLocalPosition(ActorOrigin());
  if (ActorAnimator) ActorAnimator->OnEnterIdle();
}

void ActorBase::ExecuteIdle() {
  const PlaySequence* sequence = PlaySequence::Ins();
  if (!ActorAnimator || !ActorAnimator->Animator || !sequence || !sequence->SecondCvt()) return;
  // The idle motion starts again with every measure.
  const float ratio = sequence->SecondCvt()->GetMeasureRatio(Now(), 1.0f);
  ActorAnimator->Animator->Play("Idle", -1, ratio);
}

// Splits a jump into rise, hang and fall, with rise and fall at most one beat each. A total of 2 s
// with a beat of 0.5 s gives 0.5 up, 1.0 hanging and 0.5 down at speed 2; a total of 0.6 s gives
// 0.3 up and 0.3 down with no hang set. A ready jump of 2 s rises for 0.5 at speed 1 and has no
// fall. The total and the beat must be above zero, because both can become divisors.
ActorBase::JumpTiming ActorBase::MakeJumpTiming(float totalSecond, float beatSecond, bool isReady) {
  JumpTiming timing;
  const float half = totalSecond / 2.0f;
  timing.rise = timing.fall = half;
  if (half > beatSecond) {
    timing.rise = timing.fall = beatSecond;
    timing.hang = totalSecond - 2.0f * beatSecond;
  }
  timing.speed = 1.0f / timing.rise;
  if (isReady) {
    timing.rise = beatSecond;
    timing.speed = 1.0f / half;
    timing.hasFall = false;
  }
  return timing;
}

engine::Routine ActorBase::ExecuteJump() {
  transform()->SetLocalPosition(ActorOrigin());
  // A copy, since the animator can replace CurrentAnime while this routine is still running.
  const Score::Raw::ActorAnime cue = ActorAnimator ? ActorAnimator->CurrentAnime : Score::Raw::ActorAnime();
  const std::optional<float> landing = LandingSecond(cue);
  if (!landing) {
    GoNext(eState::Idle);
    co_return;
  }
  const bool isReady = cue.Param->AnimType == Score::Raw::Flick::eAnimType::Ready;
  const engine::Vector3 top = ActorOrigin() + SO::LaneSO::Ins()->ActorJumpHeight;
  const float total = *landing - Now();
  if (total <= 0.0f) {
    // Already due: land (or, for a ready jump, stand at the top) at once.
    transform()->SetLocalPosition(isReady ? top : StateStartPosition);
    if (!isReady) GoNext(eState::Idle);
    co_return;
  }
  const PlaySequence* sequence = PlaySequence::Ins();
  const Score::Raw::Rhythm* rhythm = sequence->SecondCvt()->GetRhythm(Now());
  // Without a rhythm the beat equals the total, so half the total never exceeds it and the jump
  // has no hang.
  const float beat = rhythm ? rhythm->DonomInterval() : total;
  const JumpTiming timing = MakeJumpTiming(total, beat, isReady);
  if (ActorAnimator && ActorAnimator->Animator) ActorAnimator->Animator->SetSpeed(timing.speed);

  engine::Vector3 start = transform()->LocalPosition();
  float t = 0.0f;
  // The position is set before the yield, so the rise begins in the current frame. The break
  // leaves without spending another frame once the top is reached.
  while (t < timing.rise) {
    if (IsPlaying()) t += engine::Time::DeltaTime();
    const float c = ActorAnimePlayer::EaseOutExpo(std::clamp(t / timing.rise, 0.0f, 1.0f));
    transform()->SetLocalPosition(start + (top - start) * c);
    if (t >= timing.rise) break;
    co_yield nullptr;
  }
  transform()->SetLocalPosition(top);
  // A ready jump ends here without GoNext and stays in the Jump state until something else changes
  // it.
  if (!timing.hasFall) co_return;

  co_yield Yield::Wait(timing.hang);
  start = transform()->LocalPosition();
  t = 0.0f;
  while (t < timing.fall) {
    co_yield nullptr;
    if (IsPlaying()) t += engine::Time::DeltaTime();
    // The clamp keeps the last step from overshooting, as a frame's time rarely ends exactly on
    // timing.fall.
    const float c = ActorAnimePlayer::EaseInExpo(std::clamp(t / timing.fall, 0.0f, 1.0f));
    transform()->SetLocalPosition(start + (StateStartPosition - start) * c);
  }
  transform()->SetLocalPosition(StateStartPosition);
  GoNext(eState::Idle);
}

void ActorBase::SetSpriteAlpha(float alpha) {
  if (!ActorAnimator || !ActorAnimator->Sprite) return;
  engine::Color color = ActorAnimator->Sprite->color;
  color.a = alpha;
  ActorAnimator->Sprite->color = color;
}

engine::Routine ActorBase::ExecuteHiTouch() {
  // ExitHiTouch sets the alpha back to 1, so the early return below needs no restoring of its own.
  if (PlayConfig::Get().IsStelthHiTouch) SetSpriteAlpha(0.6f);
  const Score::Raw::ActorAnime cue = ActorAnimator ? ActorAnimator->CurrentAnime : Score::Raw::ActorAnime();
  const std::optional<float> landing = LandingSecond(cue);
  if (!landing) {
    GoNext(eState::Idle);
    co_return;
  }
  const float duration = *landing - Now();
  const ID::SideLaneID from = LaneID;
  // The side changes before the movement starts. ActorOrigin then gives the destination, and later
  // states use the new side; the old one is kept in from for the relay point.
  LaneID = LaneID.Other();
  const engine::Vector3 end = ActorOrigin();
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  // The midpoint of both standing places plus an offset from the settings: places at x = -4 and 4
  // give x = 0 before the offset is added.
  const engine::Vector3 relay = (lanes.ActorOrigin(from) + end) * 0.5f + lanes.ActorHiTouchRelayPos;
  const CatmullRomSpline path({StateStartPosition, relay, end});
  float t = 0.0f;
  // A duration of zero or less skips the loop, so nothing is divided by it and the character is
  // put on the other side at once.
  while (t < duration) {
    transform()->SetLocalPosition(path.GetPoint(t / duration));
    co_yield nullptr;
    if (IsPlaying()) t += engine::Time::DeltaTime();
  }
  transform()->SetLocalPosition(end);
  GoNext(eState::Idle);
}

void ActorBase::ExitHiTouch() {
  if (PlayConfig::Get().IsStelthHiTouch) SetSpriteAlpha(1.0f);
}

}  // namespace Actor
