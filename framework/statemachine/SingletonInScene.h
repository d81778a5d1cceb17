#pragma once
// An in-scene singleton: the first active object of the class in the loaded
// scenes; never created by Ins.
#include "engine/core/TypeInfo.h"
#include "framework/statemachine/SceneInstance.h"

template <class TClass>
class SingletonInScene : public engine::Behaviour {
  TW_TYPE_INLINE(SingletonInScene, "SingletonInScene", engine::Behaviour)
 public:
  static TClass* Ins() { return SceneInstance<TClass>::Get(); }
  static bool IsExist() { return SceneInstance<TClass>::IsExist(); }

 protected:
  void Awake() override { SceneInstance<TClass>::Claim(static_cast<TClass*>(this)); }
  void OnDestroy() override { SceneInstance<TClass>::Release(static_cast<TClass*>(this)); }
};
