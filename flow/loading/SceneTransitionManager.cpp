/*
 * Makes the screen that covers a scene change by copying a template and handing out the copy's
 * ISceneTransition. The template is remembered in DefaultTransition, and the newest copy in
 * _currentTransition.
 */
#include "flow/loading/SceneTransitionManager.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "flow/cache/AssetsCache.h"
#include "masterdata/ids/TransitionSkinID.h"

TW_DEFINE_TYPE(SceneTransitionManager, "SceneTransitionManager") {
  TW_FIELD(DefaultTransition);
  TW_FIELD(Canvas);
  TW_FIELD(Scaler);
}

ISceneTransition* SceneTransitionManager::MakeDefaultTransition() {
  SceneTransitionManager* self = Ins();
  if (!self) return nullptr;
  const std::string address = ID::TransitionSkinID(ID::TransitionSkinID::Swipe).Address();
  // The cache is asked only while no template is known, so one already set on the object takes
  // precedence.
  if (!self->DefaultTransition) {
    std::shared_ptr<engine::GameObject> cached = AssetsCache::Get<engine::GameObject>(address);
    self->DefaultTransition = cached.get();
  }
  if (!self->DefaultTransition) {
    engine::Log::Error(address + " is null.");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*self->DefaultTransition, self->transform(), false);
  ISceneTransition* transition = FindInterface<ISceneTransition>(copy);
  self->_currentTransition = InterfacePtr<ISceneTransition>(transition);
  return transition;
}
