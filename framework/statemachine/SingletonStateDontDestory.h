#pragma once
// A persistent singleton that owns a state machine (sequence and loading managers).
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Runtime.h"
#include "framework/statemachine/StateMonoBehavior.h"

template <class TClass, engine::NamedEnum TState>
class SingletonStateDontDestory : public StateMonoBehavior<TState> {
  TW_TYPE_INLINE(SingletonStateDontDestory, "SingletonStateDontDestory", StateMonoBehavior<TState>)
 public:
  static TClass* Ins() {
    if (!_instance && engine::Runtime::IsPlaying()) {
      auto* go = engine::GameObject::Create("New Game Object");
      TClass* added = go->template AddComponent<TClass>();
      _instance = added;
      go->SetName(engine::DemangledName(typeid(*added)));
      added->OnCreateInstance();
    }
    return _instance.Get();
  }
  static bool ExistInstance() { return static_cast<bool>(_instance); }

  virtual void OnCreateInstance() {}

 protected:
  void Awake() override {
    if (_instance && _instance.Get() != static_cast<TClass*>(this)) {
      engine::Object::Destroy(this->gameObject());
      return;
    }
    _instance = static_cast<TClass*>(this);
    this->_stateMachine = std::make_unique<StateMachine<TState>>();
    StateMachineExtensions::AutoRegister(*this->_stateMachine, *this);
    this->_stateMachine->Initialize();
    engine::DontDestroyOnLoad(this->gameObject());
  }
  void OnDestroy() override {
    if (_instance.Get() == static_cast<TClass*>(this)) _instance.Reset();
  }

 private:
  static inline engine::Ptr<TClass> _instance;
};
