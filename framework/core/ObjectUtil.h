#pragma once
// Copies of engine objects and the depth colours of the flat-colour debug view.
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class ObjectUtil {
 public:
  ObjectUtil() = default;

  // Nothing in the game sets it; OnInstantiateImpl calls it, Instantiate does not.
  static inline std::function<void(engine::Object*)> OnInstantiate;
  static void OnInstantiateImpl(engine::Object* obj);

  static std::string PlaneDebugKey() { return "PlaneDebugKey"; }

  // The engine's copy of original; under parent with instantiateInWorldSpace
  // keeping the world placement, else the local one.
  static engine::GameObject* Instantiate(const engine::GameObject& original);
  static engine::GameObject* Instantiate(const engine::GameObject& original, engine::Transform* parent);
  static engine::GameObject* Instantiate(const engine::GameObject& original, engine::Transform* parent,
                                         bool instantiateInWorldSpace);
  // Typed forms for components: the copy's component that matches original.
  // The two-argument form keeps the local placement.
  template <class T>
    requires std::is_base_of_v<engine::Component, T>
  static T* Instantiate(const T& original) {
    return engine::Instantiate<T>(original, nullptr, false);
  }
  template <class T>
    requires std::is_base_of_v<engine::Component, T>
  static T* Instantiate(const T& original, engine::Transform* parent) {
    return engine::Instantiate<T>(original, parent, false);
  }
  template <class T>
    requires std::is_base_of_v<engine::Component, T>
  static T* Instantiate(const T& original, engine::Transform* parent, bool worldPositionStays) {
    return engine::Instantiate<T>(original, parent, worldPositionStays);
  }

  // (depth × 0.1, sibling / count, depth × 0.05, 1): depth the number of
  // ancestors, sibling the index among the parent's children (the scene's
  // roots for a root), count their number.
  static engine::Color GetDepthColor(const engine::GameObject& go);
};
