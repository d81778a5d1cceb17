#pragma once
// A persistent singleton: created on first use by Ins, kept across scene loads.
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeInfo.h"

template <class TClass>
class SingletonDontDestroy : public engine::Behaviour {
  TW_TYPE_INLINE(SingletonDontDestroy, "SingletonDontDestroy", engine::Behaviour)
 public:
  static TClass* Ins() {
    if (!_instance && engine::Runtime::IsPlaying()) {
      auto* go = engine::GameObject::Create("New Game Object");
      TClass* added = go->AddComponent<TClass>();
      _instance = added;
      go->SetName(engine::DemangledName(typeid(*added)));
      added->OnCreateInstance();
    }
    return _instance.Get();
  }
  static bool IsExist() { return static_cast<bool>(_instance); }

  // Called once on an instance that Ins has just made.
  virtual void OnCreateInstance() {}

 protected:
  void Awake() override {
    if (_instance && _instance.Get() != static_cast<TClass*>(this)) {
      engine::Object::Destroy(gameObject());
      return;
    }
    _instance = static_cast<TClass*>(this);
    engine::DontDestroyOnLoad(gameObject());
  }
  void OnDestroy() override {
    // Only the live instance forgets itself; a duplicate leaving must not orphan it.
    if (_instance.Get() == static_cast<TClass*>(this)) _instance.Reset();
  }

 private:
  static inline engine::Ptr<TClass> _instance;
};
