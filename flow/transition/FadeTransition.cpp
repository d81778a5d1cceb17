/*
 * Moves _process between 0 and 1 and copies it to the group's alpha each frame. FadeIn raises it,
 * Wait holds until _isOpenable is set, FadeOut lowers it, and GoNext links the states.
 */
#include "flow/transition/FadeTransition.h"

#include "engine/core/Time.h"
#include "engine/ui/Retarget.h"

TW_DEFINE_TYPE(FadeTransition, "FadeTransition") {
  t.Implements<ISceneTransition>();
  TW_FIELD(MaskImage);
  TW_FIELD(Group);
  TW_FIELD(LogObject);
  TW_FIELD(_speed);
  TW_METHOD(ExecuteFadeIn);
  TW_METHOD(ExecuteWait);
  TW_METHOD(ExecuteFadeOut);
  TW_METHOD(ExecuteDone);
}

void FadeTransition::Awake() {
  StateMonoBehavior<eState>::Awake();
  // Starts transparent, so nothing shows before the fade-in runs.
  SetAlpha(0);
}

void FadeTransition::Destroy() { engine::Object::Destroy(gameObject()); }

engine::Routine FadeTransition::ExecuteFadeIn() {
  if (LogObject) LogObject->SetActiveFromPrefs();
  SetAlpha(0);
  while (_process < 1) {
    // With _speed 0.5, a frame of 0.1 s adds 0.2, so a full fade takes five such frames.
    _process += engine::Time::DeltaTime() / _speed;
    SetAlpha(_process);
    co_yield nullptr;
  }
  // The last step can pass 1, as 0.9 + 0.2 does; the exact value gives the fade-out its full
  // length.
  _process = 1;
  SetAlpha(1);
  GoNext(eState::Wait);
}

engine::Routine FadeTransition::ExecuteWait() {
  while (!_isOpenable) co_yield nullptr;
  GoNext(eState::FadeOut);
}

engine::Routine FadeTransition::ExecuteFadeOut() {
  while (_process > 0) {
    _process -= engine::Time::DeltaTime() / _speed;
    SetAlpha(_process);
    co_yield nullptr;
  }
  _process = 0;
  SetAlpha(0);
  GoNext(eState::Done);
}

engine::Routine FadeTransition::ExecuteDone() { co_yield nullptr; }

void FadeTransition::OnCloned(const engine::CloneMap& map) {
  StateMonoBehavior<eState>::OnCloned(map);
  engine::Retarget(MaskImage, map);
  engine::Retarget(Group, map);
  engine::Retarget(LogObject, map);
}
