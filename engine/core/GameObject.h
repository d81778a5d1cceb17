#pragma once
// A scene object: a name, an active flag, a layer, a transform and components.
// Objects are owned by the runtime; structure is held by the transforms.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace engine {

class Component;
class Behaviour;
class Transform;
class Scene;
class TypeInfo;

class GameObject final : public Object {
  TW_TYPE(GameObject, Object)
 public:
  // Creates an active object under parent, or as a root of the scene being
  // built (the active scene otherwise). TT picks the transform kind.
  template <class TT = Transform>
  static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
  static GameObject* Create(std::string name, Transform* parent, const TypeInfo& transformType);

  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  // Child objects in sibling order, and the parent object (none for a root).
  std::vector<GameObject*> ChildObjects() const;
  GameObject* ParentObject() const;

  Transform* transform() const { return transform_; }
  Scene* scene() const;
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Adds a component. On an active object its Awake and OnEnable run at once.
  template <class T>
  T* AddComponent();
  Component* AddComponent(const TypeInfo& type);
  // Takes a component built elsewhere (a copy, a factory product).
  Component* AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  Component* GetComponent(const TypeInfo& type) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetOrAddComponent();

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Finds an active object by name in every loaded scene.
  static GameObject* Find(std::string_view name);

 protected:
  void DestroyNow() override;

 private:
  friend class Runtime;
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend class Component;
  friend class Behaviour;
  explicit GameObject(std::string name);

  // Awake and OnEnable of the subtree's components where they became active;
  // OnDisable where they became inactive.
  void PropagateActivation(bool active);
  void ActivateComponents();
  void DeactivateComponents();
  void RemoveComponent(Component* c);
  friend void DontDestroyOnLoad(GameObject* object);
  template <class T, class Fn>
  void VisitSubtree(bool includeInactive, Fn&& fn) const;
  // One instantiation per visitor: the children get the same visitor.
  template <class T, class Fn>
  bool VisitSubtreeWith(bool includeInactive, Fn& fn) const;

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots; children read their root's
  bool activeSelf_ = true;
  int layer_ = 0;
  std::string tag_ = "Untagged";
  int storeIndex_ = -1;
  bool destroying_ = false;
};

// Object-level helpers that need the runtime's registry.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// Deep copy of an object tree (components copied, active flags kept) under
// parent. Awake and OnEnable run after the whole copy is built.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
// The same, returning the copy's component that corresponds to original.
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr, bool worldPositionStays = false);

// Keeps the object's root across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace engine {

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class TT>
GameObject* GameObject::Create(std::string name, Transform* parent) {
  static_assert(std::is_base_of_v<Transform, TT>);
  return Create(std::move(name), parent, TT::StaticType());
}

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T())));
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T, class Fn>
void GameObject::VisitSubtree(bool includeInactive, Fn&& fn) const {
  VisitSubtreeWith<T>(includeInactive, fn);
}

template <class T, class Fn>
bool GameObject::VisitSubtreeWith(bool includeInactive, Fn& fn) const {
  if (!includeInactive && !ActiveInHierarchy()) return true;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()))
      if (!fn(t)) return false;
  for (GameObject* go : ChildObjects()) {
    if (!includeInactive && !go->ActiveSelf()) continue;
    if (!go->VisitSubtreeWith<T>(includeInactive, fn)) return false;
  }
  return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitSubtree<T>(includeInactive, [&](T* t) {
    found = t;
    return false;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  VisitSubtree<T>(includeInactive, [&](T* t) {
    out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* g = this; g; g = g->ParentObject())
    if (auto* c = g->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* GameObject::GetOrAddComponent() {
  if (auto* c = GetComponent<T>()) return c;
  return AddComponent<T>();
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  Runtime* rt = Runtime::Current();
  if (!rt) return nullptr;
  for (Component* c : rt->AllComponents()) {
    if (!c || !c->IsAlive() || c->IsDestroyPending()) continue;
    if (auto* t = dynamic_cast<T*>(c))
      if (includeInactive || c->gameObject()->ActiveInHierarchy()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  Runtime* rt = Runtime::Current();
  if (!rt) return out;
  for (Component* c : rt->AllComponents()) {
    if (!c || !c->IsAlive() || c->IsDestroyPending()) continue;
    if (auto* t = dynamic_cast<T*>(c))
      if (includeInactive || c->gameObject()->ActiveInHierarchy()) out.push_back(t);
  }
  return out;
}

namespace detail {
GameObject* InstantiateWithMap(const GameObject& original, Transform* parent, bool worldPositionStays, CloneMap& map);
}

template <class T>
T* Instantiate(const T& original, Transform* parent, bool worldPositionStays) {
  static_assert(std::is_base_of_v<Component, T>);
  CloneMap map;
  if (!detail::InstantiateWithMap(*original.gameObject(), parent, worldPositionStays, map)) return nullptr;
  auto it = map.find(&original);
  return it == map.end() ? nullptr : dynamic_cast<T*>(it->second);
}

}  // namespace engine
