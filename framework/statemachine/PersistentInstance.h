#pragma once
// The instance of a persistent singleton: made on first use while the game
// runs, kept across scene loads; a second object of the class that wakes is
// destroyed, and only the live instance forgets itself when it goes.
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Runtime.h"

template <class TClass>
class PersistentInstance {
 public:
  static TClass* Get() {
    if (!instance_ && engine::Runtime::IsPlaying()) {
      auto* go = engine::GameObject::Create("New Game Object");
      TClass* added = go->template AddComponent<TClass>();
      instance_ = added;
      go->SetName(engine::DemangledName(typeid(*added)));
      added->OnCreateInstance();
    }
    return instance_.Get();
  }
  static bool IsExist() { return static_cast<bool>(instance_); }
  // False (and self's object destroyed) when another instance lives.
  static bool Claim(TClass* self) {
    if (instance_ && instance_.Get() != self) {
      engine::Object::Destroy(self->gameObject());
      return false;
    }
    instance_ = self;
    engine::DontDestroyOnLoad(self->gameObject());
    return true;
  }
  static void Release(TClass* self) {
    if (instance_.Get() == self) instance_.Reset();
  }

 private:
  static inline engine::Ptr<TClass> instance_;
};
