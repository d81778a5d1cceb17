#pragma once
// A debug window of which one lives: closing it only hides it.
#include "debug/window/WindowBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Window {

template <class TClass>
class SingletonWindow : public WindowBase {
 public:
  // The held instance, or the first one found among the live objects.
  static TClass* Ins() {
    if (!_instance) _instance = engine::FindObjectOfType<TClass>(true);
    return _instance;
  }

 protected:
  void Awake() override { _instance = static_cast<TClass*>(this); }
  void OnClose() override { gameObject()->SetActive(false); }
  void OnDestroy() override {
    WindowBase::OnDestroy();
    if (_instance == this) _instance = nullptr;
  }

 private:
  static inline TClass* _instance = nullptr;
};

}  // namespace Window
