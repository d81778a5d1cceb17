/*
 * Builds, switches, copies and destroys trees of game objects, and runs the behaviour hooks that
 * go with each change. A new object is registered with the runtime, then hung under a parent or in
 * a scene's root list. Switching walks the tree parent first and rechecks the state as it goes,
 * because hooks may change it. Copying works inside an activation batch, so waking is queued while
 * the tree is incomplete. Destruction runs the hooks first, then detaches the tree and releases it
 * to the runtime.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMatrix.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeInfo.h"

namespace engine {

// "activeSelf" lets animation clips switch objects on (above 0.5) and off.
TW_DEFINE_TYPE(GameObject, "engine.GameObject") {
  t.Property(
      "activeSelf", [](const GameObject& g) { return g.ActiveSelf() ? 1.0f : 0.0f; },
      [](GameObject& g, float v) { g.SetActive(v > 0.5f); });
}

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent, const TypeInfo& transformType) {
  Runtime* rt = Runtime::Current();
  if (!rt) throw InvalidOperationException("GameObject::Create needs a running runtime");
  std::unique_ptr<Reflectable> made = transformType.Create();
  auto* t = dynamic_cast<Transform*>(made.get());
  if (!t) throw ArgumentException("not a transform type: " + transformType.FullName());
  // Ownership is let go only after the cast succeeded; on the throw above, the unique_ptr still
  // frees the object. The component list takes it over below.
  made.release();

  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  // The runtime owns the object from here on; parent, scene and transform links are plain
  // pointers.
  rt->RegisterObject(std::move(owned));
  go->transform_ = t;
  t->gameObject_ = go;
  go->components_.emplace_back(t);
  rt->RegisterComponent(t);

  if (parent) {
    t->parent_ = parent;
    parent->children_.push_back(t);
    parent->OnChildAdded(t);
  } else {
    // Only a root object is given a scene pointer. For a child, scene() climbs to the root and
    // reads it there.
    Scene* s = SceneManager::Get().CreationTarget();
    s->roots_.push_back(go);
    go->scene_ = s;
  }
  return go;
}

std::vector<GameObject*> GameObject::ChildObjects() const {
  std::vector<GameObject*> out;
  out.reserve(transform_->Children().size());
  for (Transform* c : transform_->Children()) out.push_back(c->gameObject());
  return out;
}

GameObject* GameObject::ParentObject() const {
  return transform_->Parent() ? transform_->Parent()->gameObject() : nullptr;
}

Scene* GameObject::scene() const { return transform_->Root()->gameObject()->scene_; }

bool GameObject::ActiveInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->Parent())
    if (!t->gameObject()->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = ActiveInHierarchy();
  activeSelf_ = active;
  bool now = ActiveInHierarchy();
  // Hooks run only when the effective state changes. With an inactive parent, SetActive(true) on a
  // child gives was = false and now = false, so just the flag is stored until the parent is
  // switched on.
  if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool active) {
  if (!IsAlive()) return;
  // A tree being destroyed keeps its active flags but counts as switched off.
  auto live = [this] {
    for (const Transform* t = transform_; t; t = t->Parent())
      if (!t->gameObject()->activeSelf_ || t->gameObject()->destroying_) return false;
    return true;
  };
  if (active && !live()) return;
  if (active)
    ActivateComponents();
  else
    DeactivateComponents();
  // Hooks in the children may add, remove or destroy siblings, so the walk uses a copy of the
  // list, and Ptr lets it notice a child that has died.
  std::vector<Ptr<GameObject>> children;
  for (Transform* c : transform_->Children()) children.emplace_back(c->gameObject());
  for (auto& child : children) {
    // A child switched off by its own flag was already inactive, and so was everything below it;
    // its state does not change here.
    if (!child || !child->activeSelf_) continue;
    // A hook above may have flipped the state again; follow the current truth.
    if (live() != active) return;
    child->PropagateActivation(active);
  }
}

void GameObject::ActivateComponents() {
  Runtime* rt = Runtime::Current();
  if (rt && rt->InActivationBatch()) {
    // During a batch no hook runs here; the object is only queued.
    rt->QueueActivation(this);
    return;
  }
  // Index loop: an Awake may add components, which activate themselves.
  for (size_t i = 0; i < components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components_[i].get());
    if (!b || b->destroyed_) continue;
    if (!ActiveInHierarchy()) return;
    if (!b->awoken_) b->DoAwake();
    // Awake may have removed this component, disabled it or switched the object off. The slot is
    // compared first, so b's flags are read only while the list still holds it at this index.
    if (i < components_.size() && components_[i].get() == b && b->enabled_ && !b->live_ && ActiveInHierarchy() &&
        !b->destroyed_)
      b->DoEnable();
  }
}

void GameObject::DeactivateComponents() {
  Runtime* rt = Runtime::Current();
  for (size_t i = 0; i < components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components_[i].get());
    if (!b) continue;
    if (b->live_) b->DoDisable();
    // Routines stop even for a behaviour that is not live. Disabling a behaviour through
    // SetEnabled leaves its routines running, so they have to be ended here when the object goes
    // inactive.
    if (rt) rt->StopRoutines(b);
  }
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  std::unique_ptr<Reflectable> made = type.Create();
  auto* c = dynamic_cast<Component*>(made.get());
  if (!c) {
    Log::Error("AddComponent: cannot create a component of type " + type.FullName());
    return nullptr;
  }
  made.release();
  return AddComponent(std::unique_ptr<Component>(c));
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  if (dynamic_cast<Transform*>(component.get())) {
    Log::Error("AddComponent: an object has exactly one transform");
    return nullptr;
  }
  Runtime* rt = Runtime::Current();
  Component* c = component.get();
  c->gameObject_ = this;
  // An unnamed component takes the object's name as it is now; a later rename of the object is not
  // passed on here.
  if (c->Name().empty()) c->SetName(Name());
  components_.push_back(std::move(component));
  if (rt) rt->RegisterComponent(c);
  if (auto* b = dynamic_cast<Behaviour*>(c); b && ActiveInHierarchy()) {
    if (rt && rt->InActivationBatch()) {
      rt->QueueActivation(this);
    } else {
      // Awake may destroy the component it runs on, so alive is tested before b is touched again.
      Ptr<Component> alive(c);
      b->DoAwake();
      if (alive && b->enabled_ && !b->live_ && ActiveInHierarchy() && !b->destroyed_) b->DoEnable();
    }
  }
  return c;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
  // The first match in list order wins, derived types included. The transform comes first, as
  // Create adds it before any other component.
  for (auto& c : components_)
    if (c->GetTypeInfo().IsSubclassOf(type)) return c.get();
  return nullptr;
}

void GameObject::RemoveComponent(Component* c) {
  auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
  if (it == components_.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  components_.erase(it);
  Runtime* rt = Runtime::Current();
  if (rt) rt->UnregisterComponent(c);
  c->MarkDead();
  // The runtime takes the memory over, because Component::DestroyNow is still running on c when it
  // calls this.
  if (rt) rt->Bury(std::move(owned));
}

GameObject* GameObject::Find(std::string_view name) {
  Runtime* rt = Runtime::Current();
  if (!rt) return nullptr;
  // Each object has exactly one transform, so going through the transforms tests an object once.
  // Inactive objects are not found.
  for (Component* c : rt->AllComponents()) {
    auto* t = dynamic_cast<Transform*>(c);
    if (t && t->IsAlive() && t->gameObject()->Name() == name && t->gameObject()->ActiveInHierarchy())
      return t->gameObject();
  }
  return nullptr;
}

void GameObject::DestroyNow() {
  if (!IsAlive() || destroying_) return;
  // Set before any hook runs: a nested DestroyNow returns at once, and the activation walk counts
  // the whole tree as switched off, although the active flags stay as they were.
  destroying_ = true;
  destroyPending_ = true;
  Runtime* rt = Runtime::Current();

  // OnDisable over the whole live subtree, parent first, before any OnDestroy.
  if (ActiveInHierarchy()) PropagateActivation(false);

  // OnDestroy, parent first, for every behaviour that woke.
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    subtree.push_back(g);
    auto& kids = g->transform_->Children();
    // Pushed in reverse so they pop in sibling order: for children A and B, A and its whole
    // subtree are listed before B.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
  }
  for (GameObject* g : subtree) {
    g->destroyPending_ = true;
    for (size_t i = 0; i < g->components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(g->components_[i].get());
      if (!b || b->destroyed_) continue;
      // Marked before the hook, so a DestroyNow on the same behaviour from inside OnDestroy does
      // nothing.
      b->destroyed_ = true;
      if (b->awoken_) b->DoDestroy();
      if (rt) rt->StopRoutines(b);
    }
  }

  // Detach from the parent or the scene.
  if (Transform* p = transform_->parent_) {
    // Only the top of the tree is unlinked, and only after the hooks, so OnDestroy could still
    // reach the parent and scene. Links inside the tree stay in place.
    p->RemoveChild(transform_);
    transform_->parent_ = nullptr;
    p->OnChildrenChanged();
  } else if (scene_) {
    std::erase(scene_->roots_, this);
    scene_ = nullptr;
  }

  // Release children first; memory is freed at the end of the frame.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    // The list has parents before their children, so walking it backwards releases children first.
    GameObject* g = *it;
    for (auto& c : g->components_) {
      if (rt) rt->UnregisterComponent(c.get());
      c->MarkDead();
    }
    g->MarkDead();
    if (rt) rt->ReleaseObject(g);
  }
}

void DontDestroyOnLoad(GameObject* object) {
  if (!IsAlive(object)) return;
  // The whole tree moves, even when a child is passed, since scene membership is kept at the root.
  GameObject* root = object->transform()->Root()->gameObject();
  SceneManager& sm = SceneManager::Get();
  Scene* target = sm.DontDestroyOnLoadScene();
  Scene* current = root->scene();
  if (current == target) return;
  if (current) std::erase(current->roots_, root);
  target->roots_.push_back(root);
  // Must agree with the root list that holds the object: DestroyNow uses this pointer to find the
  // list to erase it from.
  root->scene_ = target;
}

namespace {

// Copies one object with its components, then its children recursively, and records each original
// with its copy in map for OnCloned. Only the top copy gets the "(Clone)" suffix.
GameObject* CloneTree(const GameObject& src, Transform* parent, CloneMap& map, bool isRoot) {
  const TypeInfo& ttype = src.transform()->GetTypeInfo();
  GameObject* copy = GameObject::Create(isRoot ? src.Name() + "(Clone)" : src.Name(), parent, ttype);
  // The transform's own values (a rect transform also copies its anchors and size).
  copy->transform()->CopyLocalValuesFrom(*src.transform());
  copy->SetActive(src.ActiveSelf());
  copy->SetLayer(src.Layer());
  copy->SetTag(src.Tag());
  map[&src] = copy;
  map[src.transform()] = copy->transform();
  for (auto& c : src.Components()) {
    if (c.get() == static_cast<const Component*>(src.transform())) continue;
    const TypeInfo& type = c->GetTypeInfo();
    const Component& component = *c;  // typeid of a named object: clang warns of a call inside typeid
    // The type indexes differ when a class has no type information of its own and reports its
    // base's. Copying through that would yield a base object without the derived part, so the
    // component is skipped.
    if (type.Index() != std::type_index(typeid(component)) || !type.CanCopy()) {
      Log::Error("Instantiate: component " + DemangledName(typeid(component)) + " of '" + src.Name() +
                 "' has no copy; it is left out of the copy");
      continue;
    }
    std::unique_ptr<Reflectable> made = type.Copy(*c);
    auto* comp = static_cast<Component*>(made.release());
    copy->AddComponent(std::unique_ptr<Component>(comp));
    map[c.get()] = comp;
  }
  for (Transform* child : src.transform()->Children()) CloneTree(*child->gameObject(), copy->transform(), map, false);
  return copy;
}

}  // namespace

namespace detail {

GameObject* InstantiateWithMap(const GameObject& original, Transform* parent, bool worldPositionStays,
                               CloneMap& map) {
  if (!IsAlive(&original)) return nullptr;
  GameObject* copy = nullptr;
  {
    // The batch stays open until OnCloned has run for the copied components, so references are
    // retargeted before the queued objects are handled.
    ActivationBatch batch;
    copy = CloneTree(original, parent, map, true);
    // The copied local values would otherwise be read relative to the new parent. For an
    // unparented original at x = 5 and a plain parent at x = 10, the copy would land at 15; this
    // puts it back at 5. Scale is not adjusted.
    if (worldPositionStays && parent) {
      copy->transform()->SetPosition(original.transform()->Position());
      copy->transform()->SetRotation(original.transform()->Rotation());
    }
    // Runs once the tree is complete, so a component can look up any copied object, whatever its
    // place in the tree.
    for (auto& [from, to] : map)
      if (auto* c = dynamic_cast<Component*>(to)) c->OnCloned(map);
  }
  return copy;
}

}  // namespace detail

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  CloneMap map;
  return detail::InstantiateWithMap(original, parent, worldPositionStays, map);
}

}  // namespace engine
