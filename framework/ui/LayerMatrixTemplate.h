#pragma once
// A layer matrix over two enumerations: TLayer numbers the rows and TState
// the columns (one owner uses one enumeration for both). Moving to a state
// shows and hides the layers by their column: plain layers fade (0.4 s),
// animated ones get "In" and "Out".
//
// Group fades keep lists of the objects with a fade-in or fade-out pending;
// a fade-out's completion leaves its object on while a fade-in of it is
// pending. The latest fade or switch of a group wins: it ends that group's
// fade in flight first, so an earlier fade can never undo a later switch.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/FadeBook.h"
#include "framework/core/TransformExtensions.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/LayerMatrix.h"

namespace LayerMatrixTemplateModes {
// None: not shown by animation; In: shown, "In" sent; Out: "Out" sent,
// waiting to be turned off.
TW_ENUM(eMode, None, In, Out)
}  // namespace LayerMatrixTemplateModes

template <class TLayer, class TState>
class LayerMatrixTemplate : public LayerMatrix {
  TW_TYPE_INLINE(LayerMatrixTemplate, "LayerMatrixTemplate", LayerMatrix)
 public:
  using eMode = LayerMatrixTemplateModes::eMode;
  static constexpr float kFadeSecond = 0.4f;

  LayerMatrixTemplate() = default;
  // A copy has the authored matrix, none of the run state.
  LayerMatrixTemplate(const LayerMatrixTemplate& o) : LayerMatrix(o) {}
  LayerMatrixTemplate& operator=(const LayerMatrixTemplate& o) {
    LayerMatrix::operator=(o);
    return *this;
  }
  ~LayerMatrixTemplate() override { *alive_ = false; }

  const std::vector<engine::Ptr<engine::CanvasGroup>>& Groups() const { return groups_; }
  const std::vector<engine::Ptr<engine::Animator>>& Animators() const { return animators_; }
  std::vector<int> _inObjectList;
  std::vector<int> _outObjectList;
  std::vector<eMode> ModeList;
  bool IsTransition() const { return isTransition_; }

  // Takes the rows' groups and animators, puts every layer in None and
  // leaves every animated layer turned off.
  void Initialize() {
    groups_.clear();
    animators_.clear();
    for (const Layer& l : Layers) groups_.push_back(l.Group);
    for (const Layer& l : Layers) animators_.push_back(l.Animator);
    ModeList.assign(Layers.size(), eMode::None);
    for (const Layer& l : Layers) {
      if (!l.Animator) continue;
      engine::GameObject* go = l.Animator->gameObject();
      TransformExtensions::SetActiveSelf(go, true);
      TransformExtensions::SetActiveSelf(go, false);
    }
  }

  Layer& GetLayer(TLayer layer) { return Layers.at(static_cast<size_t>(GetIndex(layer))); }
  template <class E>
  static int GetIndex(E value) {
    return static_cast<int>(value);
  }

  void SwitchActiveFade(TState state) {
    size_t c = Column(state);
    for (Layer& l : Layers) {
      bool shown = l.IsOn.at(c);
      if (l.Animator)
        SwicthActiveFade(l.Animator.Get(), shown);
      else
        SwicthActiveFade(l.Group.Get(), shown, kFadeSecond);
    }
  }

  // Turns every layer's group on or off at once by the column.
  void SwitchActive(TState state) {
    size_t c = Column(state);
    for (Layer& l : Layers) {
      engine::CanvasGroup* group = engine::NotNull(l.Group).Get();
      bool shown = l.IsOn.at(c);
      int id = group->gameObject()->GetInstanceID();
      // A fade cut short leaves a group that is now shown at full alpha.
      if (fades_.Supersede(id, _inObjectList, _outObjectList) && shown) group->SetAlpha(1);
      FadeBook::RemoveFirst(_inObjectList, id);
      FadeBook::RemoveFirst(_outObjectList, id);
      TransformExtensions::SetActiveSelf(group->gameObject(), shown);
    }
  }

  void FadeOut() {
    for (Layer& l : Layers) SwicthActiveFade(l.Group.Get(), false, kFadeSecond);
  }

  void AllInactive() {
    for (Layer& l : Layers) TransformExtensions::SetActiveSelf(engine::NotNull(l.Group)->gameObject(), false);
  }

  engine::Routine WaitSwitchActiveAnimation(TState state, engine::Action act) {
    co_yield WaitSwitchActiveAnimation(state, 0.15f, std::move(act));
  }

  // The animated state change: "Out" to the layers leaving, a wait, then
  // "In" to the layers arriving, a wait, then act.
  engine::Routine WaitSwitchActiveAnimation(TState state, float outTime, engine::Action act) {
    size_t c = Column(state);
    isTransition_ = true;
    bool changed = false;
    for (size_t i = 0; i < Layers.size(); ++i) {
      if (ModeList.at(i) == eMode::In && !Layers[i].IsOn.at(c)) {
        AnimatorExtensions::Out(Layers[i].Animator.Get());
        ModeList[i] = eMode::Out;
        changed = true;
      }
    }
    if (changed) {
      co_yield Yield::Wait(outTime);
      for (size_t i = 0; i < Layers.size(); ++i)
        if (ModeList.at(i) == eMode::Out)
          TransformExtensions::SetActiveSelf(NeedAnimator(i)->gameObject(), false);
    }
    for (size_t i = 0; i < Layers.size(); ++i)
      if (ModeList.at(i) == eMode::Out) ModeList[i] = eMode::None;
    changed = false;
    for (size_t i = 0; i < Layers.size(); ++i) {
      if (ModeList.at(i) == eMode::None && Layers[i].IsOn.at(c)) {
        engine::Animator* animator = NeedAnimator(i);
        TransformExtensions::SetActiveSelf(animator->gameObject(), true);
        AnimatorExtensions::In(animator);
        ModeList[i] = eMode::In;
        changed = true;
      }
    }
    if (changed) co_yield Yield::Wait(outTime);
    if (act) act();
    isTransition_ = false;
  }

  // Moves to the state at once (a running animated change is not stopped).
  void JumpActive(TState state) {
    size_t c = Column(state);
    isTransition_ = false;
    for (size_t i = 0; i < Layers.size(); ++i) {
      engine::Animator* animator = NeedAnimator(i);
      if (Layers[i].IsOn.at(c)) {
        TransformExtensions::SetActiveSelf(animator->gameObject(), true);
        animator->SetTrigger(AnimatorExtensions::Jump_Idle_Hash);
        ModeList.at(i) = eMode::In;
      } else {
        TransformExtensions::SetActiveSelf(animator->gameObject(), false);
      }
    }
  }

 protected:
  void SetIsTransition(bool on) { isTransition_ = on; }

  // The group fade.
  void SwicthActiveFade(engine::CanvasGroup* group, bool isActive, float second) {
    if (!engine::IsAlive(group)) return;
    engine::GameObject* go = group->gameObject();
    int id = go->GetInstanceID();
    fades_.Supersede(id, _inObjectList, _outObjectList);
    int ticket = fades_.NewTicket();
    std::weak_ptr<bool> alive = alive_;
    engine::Ptr<engine::CanvasGroup> held(group);
    engine::Tween tween;
    if (isActive) {
      _inObjectList.push_back(id);
      TransformExtensions::SetActiveSelf(go, true);
      tween = engine::Tweens::Fade(group, 1, second).OnComplete([this, alive, id, ticket] {
        if (alive.expired()) return;
        FadeBook::RemoveFirst(_inObjectList, id);
        fades_.Forget(id, ticket);
      });
    } else {
      _outObjectList.push_back(id);
      tween = engine::Tweens::Fade(group, 0, second).OnComplete([this, alive, held, id, ticket] {
        if (alive.expired()) return;
        if (held && !FadeBook::Contains(_inObjectList, id))
          TransformExtensions::SetActiveSelf(held->gameObject(), false);
        FadeBook::RemoveFirst(_outObjectList, id);
        fades_.Forget(id, ticket);
      });
    }
    fades_.Track(id, tween, isActive, ticket);
  }

  // The animator toggle: "In" (turned on first) or "Out" (left on).
  void SwicthActiveFade(engine::Animator* animator, bool isActive) {
    if (!engine::IsAlive(animator)) return;
    if (isActive) {
      TransformExtensions::SetActiveSelf(animator->gameObject(), true);
      AnimatorExtensions::In(animator);
    } else {
      AnimatorExtensions::Out(animator);
    }
  }

 private:
  size_t Column(TState state) const { return static_cast<size_t>(GetIndex(state)); }
  engine::Animator* NeedAnimator(size_t i) {
    engine::Animator* a = Layers.at(i).Animator.Get();
    if (!a) throw engine::NullReferenceException();
    return a;
  }

  std::vector<engine::Ptr<engine::CanvasGroup>> groups_;
  std::vector<engine::Ptr<engine::Animator>> animators_;
  bool isTransition_ = false;
  FadeBook fades_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
