#pragma once
// Sends an event to the handlers on an object, or to the first object up the
// hierarchy that has one. Errors thrown by a handler are logged.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"

namespace engine {

class ExecuteEvents {
 public:
  template <class H>
  static bool CanHandleEvent(const GameObject* go) {
    if (!go) return false;
    for (auto& c : go->Components())
      if (dynamic_cast<H*>(c.get()) && ShouldSend(c.get())) return true;
    return false;
  }

  template <class H>
  static GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* g = root; g; g = g->ParentObject())
      if (CanHandleEvent<H>(g)) return g;
    return nullptr;
  }

  // Runs fn on every handler on target; true when there was one.
  template <class H, class D>
  static bool Execute(GameObject* target, D& data, void (H::*fn)(D&)) {
    if (!IsAlive(target)) return false;
    std::vector<std::pair<H*, Ptr<Component>>> handlers;
    for (auto& c : target->Components())
      if (auto* h = dynamic_cast<H*>(c.get()); h && ShouldSend(c.get())) handlers.emplace_back(h, c.get());
    for (auto& [h, life] : handlers)
      if (life && ShouldSend(life.Get())) RunGuarded([&] { (h->*fn)(data); });
    return !handlers.empty();
  }

  // Runs fn on the first object from root upwards that handles it.
  template <class H, class D>
  static GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*fn)(D&)) {
    GameObject* handler = GetEventHandler<H>(root);
    if (handler) Execute<H>(handler, data, fn);
    return handler;
  }

 private:
  static bool ShouldSend(const Component* c) {
    auto* b = dynamic_cast<const Behaviour*>(c);
    return b ? b->IsActiveAndEnabled() : true;
  }
};

}  // namespace engine
