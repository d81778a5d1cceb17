/*
 * Runs a button's submit step. Awake registers OnClickSubmit, which fires the animator trigger
 * and, when an end callback is set, starts SubmitRoutine. That coroutine holds a lock against
 * further submits until the wait is over, then raises the callback. EndSubmitWait is the other way
 * out, taken when the button is disabled. Both exits must release isExclusiveSubmitAnimation_ and
 * put the transition back.
 */
#include "framework/ui/AnimButton.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Exceptions.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Retarget.h"
#include "framework/statemachine/Yield.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(AnimButton, "ValsetEngine.UI.AnimButton") {
  TW_FIELD(ActiveImage);
  TW_FIELD(InactiveImage);
  TW_FIELD(EffectImage);
  TW_FIELD(CollisionGraphic);
  TW_FIELD(GraphicImage);
  TW_FIELD(ActiveGraphicChildren);
  TW_FIELD(GraphicChildren);
  TW_FIELD(SubmitAnimation);
  // The member is private and its name differs from the field's, so the accessors are written out.
  t.Field<bool>("IsAllowSubmitAnimation", [](const AnimButton& b) { return b.isAllowSubmitAnimation_; },
                [](AnimButton& b, bool v) { b.isAllowSubmitAnimation_ = v; });
  TW_FIELD(IsExclusiveTransitionAnimation);
}

namespace {
constexpr float kDefaultSubmitSecond = 0.24f;
const int kSubmitHash = engine::Animator::StringToHash("Submit");
}  // namespace

// The end callback, the lock and the coroutine handle are left at their defaults, so a copy made
// during a submit wait starts unlocked and without a callback.
AnimButton::AnimButton(const AnimButton& other)
    : TWButton(other),
      ActiveImage(other.ActiveImage),
      InactiveImage(other.InactiveImage),
      EffectImage(other.EffectImage),
      CollisionGraphic(other.CollisionGraphic),
      GraphicImage(other.GraphicImage),
      ActiveGraphicChildren(other.ActiveGraphicChildren),
      GraphicChildren(other.GraphicChildren),
      SubmitAnimation(other.SubmitAnimation),
      IsExclusiveTransitionAnimation(other.IsExclusiveTransitionAnimation),
      isAllowSubmitAnimation_(other.isAllowSubmitAnimation_) {}

void AnimButton::Awake() {
  TWButton::Awake();
  // Registered first, so it runs before actions that owners add later.
  SetCallback(engine::Action(this, &AnimButton::OnClickSubmit));
}

void AnimButton::Start() { TWButton::Start(); }

void AnimButton::LateUpdate() { TWButton::LateUpdate(); }

bool AnimButton::Collision() const { return engine::NotNull(CollisionGraphic)->Enabled(); }

void AnimButton::SetCollision(bool on) { engine::NotNull(CollisionGraphic)->SetEnabled(on); }

void AnimButton::SetSprites(std::shared_ptr<engine::Sprite> sprite) {
  engine::NotNull(ActiveImage)->SetSprite(sprite);
  engine::NotNull(InactiveImage)->SetSprite(sprite);
  engine::NotNull(EffectImage)->SetSprite(std::move(sprite));
}

void AnimButton::OnClickSubmit() {
  if (!Interactable() || isExclusiveSubmitAnimation_) return;
  if (isAllowSubmitAnimation_)
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(kSubmitHash);
  // With no end callback there is no wait and no lock, so each further click sets the trigger
  // again.
  if (OnSubmitAnimationEnd) submitRoutine_ = StartCoroutine(SubmitRoutine());
}

engine::Routine AnimButton::SubmitRoutine() {
  isExclusiveSubmitAnimation_ = true;
  if (IsExclusiveTransitionAnimation) SetTransition(engine::SelectableTransition::None);
  co_yield Yield::Wait(SubmitAnimation ? SubmitAnimation->Length() : kDefaultSubmitSecond);
  if (IsExclusiveTransitionAnimation) SetTransition(engine::SelectableTransition::Animation);
  // Tested again because the owner may have cleared it during the wait. The lock is still held
  // here, so a submit click made from inside the callback is ignored.
  if (OnSubmitAnimationEnd) OnSubmitAnimationEnd();
  isExclusiveSubmitAnimation_ = false;
}

// A stopped routine never reaches its own last lines, so the lock and the transition are restored
// here. The end callback is not raised.
void AnimButton::EndSubmitWait() {
  StopCoroutine(submitRoutine_);
  submitRoutine_.reset();
  // Without a wait in progress the transition is left as it is.
  if (!isExclusiveSubmitAnimation_) return;
  if (IsExclusiveTransitionAnimation) SetTransition(engine::SelectableTransition::Animation);
  isExclusiveSubmitAnimation_ = false;
}

void AnimButton::OnDisable() {
  EndSubmitWait();
  TWButton::OnDisable();
}

// The copied pointers are passed through the clone map one by one, list entries included. A new
// graphic pointer needs a line here too.
void AnimButton::OnCloned(const engine::CloneMap& map) {
  TWButton::OnCloned(map);
  engine::Retarget(ActiveImage, map);
  engine::Retarget(InactiveImage, map);
  engine::Retarget(EffectImage, map);
  engine::Retarget(CollisionGraphic, map);
  engine::Retarget(GraphicImage, map);
  for (auto& g : ActiveGraphicChildren) engine::Retarget(g, map);
  for (auto& g : GraphicChildren) engine::Retarget(g, map);
}

}  // namespace ValsetEngine::UI
