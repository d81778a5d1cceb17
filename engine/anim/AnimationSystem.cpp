/*
 * Drives the animation of one runtime from its animate phase. Construction registers Step as a
 * phase hook, animators and Animation players join and leave through Add and Remove, and Step
 * advances the animators, then the players, then the tweens. Where two of these write the same
 * property in a frame, the later stage wins.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem::AnimationSystem(Runtime& runtime) : runtime_(runtime) {
  hook_ = runtime_.AddPhaseHook(FramePhase::Animate, [this] { Step(); });
}

// The hook captures this, so it has to be removed before the object goes away.
AnimationSystem::~AnimationSystem() { runtime_.RemovePhaseHook(hook_); }

AnimationSystem& AnimationSystem::Get() {
  Runtime* rt = Runtime::Current();
  if (!rt) throw InvalidOperationException("animation needs a running runtime");
  return rt->Service<AnimationSystem>();
}

AnimationSystem* AnimationSystem::Find() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->FindService<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(Animator* animator) {
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.emplace_back(animator);
}
// Entries whose object has died are swept out in the same pass.
void AnimationSystem::Remove(Animator* animator) {
  std::erase_if(animators_, [&](const Ptr<Animator>& a) { return a.Get() == animator || !a; });
}
void AnimationSystem::Add(Animation* player) {
  if (std::find(players_.begin(), players_.end(), player) == players_.end()) players_.emplace_back(player);
}
void AnimationSystem::Remove(Animation* player) {
  std::erase_if(players_, [&](const Ptr<Animation>& a) { return a.Get() == player || !a; });
}

void AnimationSystem::Step() {
  float dt = Time::DeltaTime();
  // Over copies: a step may enable or disable animated objects.
  auto animators = animators_;
  for (auto& a : animators)
    if (Animator* animator = a.Get(); animator && animator->IsActiveAndEnabled())
      RunGuarded([&] { animator->Advance(dt); });
  // Copied only now, so a player enabled by an animator's event still steps in this frame, while
  // an animator enabled that way waits for the next one.
  auto players = players_;
  for (auto& p : players)
    if (Animation* player = p.Get(); player && player->IsActiveAndEnabled())
      RunGuarded([&] { player->Advance(dt); });
  tweens_.Step(dt, Time::UnscaledDeltaTime());
}

}  // namespace engine
