#pragma once
// A weak handle to an interface that a scene component implements: reads as
// none once the component's object is destroyed, like engine::Ptr.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"

template <class I>
class InterfacePtr {
 public:
  InterfacePtr() = default;
  InterfacePtr(std::nullptr_t) {}
  // An interface of a scene component (none when it is not one).
  InterfacePtr(I* p) : p_(p), owner_(dynamic_cast<engine::Object*>(p)) {
    if (!owner_) p_ = nullptr;
  }

  I* Get() const { return owner_ ? p_ : nullptr; }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // The component that carries it.
  engine::Object* Owner() const { return owner_.Get(); }
  void Reset() {
    p_ = nullptr;
    owner_.Reset();
  }

  friend bool operator==(const InterfacePtr& a, const InterfacePtr& b) { return a.Get() == b.Get(); }

 private:
  I* p_ = nullptr;
  engine::Ptr<engine::Object> owner_;
};

// The first component of the object that implements I.
template <class I>
I* FindInterface(const engine::GameObject* go) {
  if (!go) return nullptr;
  for (const auto& c : go->Components())
    if (auto* i = dynamic_cast<I*>(c.get()); i && c->IsAlive() && !c->IsDestroyPending()) return i;
  return nullptr;
}
