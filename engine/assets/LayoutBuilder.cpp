/*
 * Turns JSON nodes into game objects in two phases. Building walks the tree depth first, creating
 * each object, then setting its properties, transform, components and children. The builder passes
 * itself as the reading context, so reference fields arrive in DeferReference and asset fields in
 * LoadAsset. ResolveReferences then looks the queued paths up from the recorded top-level objects
 * and assigns the targets. Broken parts are logged and left out while the rest is still built.
 */
#include "engine/assets/LayoutBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMatrix.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace engine {

using nlohmann::json;

// The source name belongs to the base class, so it is assigned in the body rather than in an
// initializer list.
LayoutBuilder::LayoutBuilder(std::string sourceName) { source = std::move(sourceName); }

GameObject* LayoutBuilder::BuildNode(const json& node, Transform* parent) {
  GameObject* go = Build(node, parent, "");
  // Only top-level objects are recorded, as reference paths start from them. Children go through
  // Build directly and never land here.
  if (go) tops_.emplace_back(go);
  return go;
}

// The where argument is the parent's path and serves messages only: "Root" with a node named
// "Panel" gives "Root/Panel".
GameObject* LayoutBuilder::Build(const json& node, Transform* parent, const std::string& where) {
  if (!node.is_object()) {
    Log::Error("Layout " + source + ": a node at '" + where + "' is not an object");
    return nullptr;
  }
  std::string name = "GameObject";
  if (auto it = node.find("name"); it != node.end()) ReadJson(*it, name, *this);
  std::string path = where.empty() ? name : where + "/" + name;

  // The transform type is settled before the object exists because Create needs it. No "type"
  // means a plain transform without a message.
  const TypeInfo* transformType = &Transform::StaticType();
  const json* transformJson = json_detail::Find(node, "transform");
  if (transformJson && transformJson->is_object()) {
    if (auto it = transformJson->find("type"); it != transformJson->end() && it->is_string()) {
      const TypeInfo* t = TypeRegistry::Find(it->get<std::string>());
      if (t && t->IsSubclassOf(Transform::StaticType()) && t->CanCreate())
        transformType = t;
      else
        Log::Error("Layout " + source + ": '" + path + "' names an unknown transform type '" +
                   it->get<std::string>() + "'; a plain transform is used");
    }
  }

  GameObject* go = GameObject::Create(name, parent, *transformType);
  if (auto it = node.find("active"); it != node.end()) {
    bool active = true;
    ReadJson(*it, active, *this);
    go->SetActive(active);
  }
  if (auto it = node.find("layer"); it != node.end()) {
    int layer = 0;
    ReadJson(*it, layer, *this);
    go->SetLayer(layer);
  }
  if (auto it = node.find("tag"); it != node.end()) {
    // Starts from the object's current tag, not an empty one, so the value passed on to SetTag has
    // a sensible default.
    std::string tag = go->Tag();
    ReadJson(*it, tag, *this);
    go->SetTag(tag);
  }
  if (transformJson) ReadTransform(*transformJson, *go->transform());
  if (auto it = node.find("components"); it != node.end()) AddComponents(*it, *go, path);
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) {
      Log::Error("Layout " + source + ": \"children\" of '" + path + "' is not an array");
    } else {
      // The result is ignored: a broken child has been logged by then, and its siblings are still
      // built.
      for (const json& child : *it) Build(child, go->transform(), path);
    }
  }
  return go;
}

void LayoutBuilder::ReadTransform(const json& j, Transform& t) {
  if (!j.is_object()) {
    json_detail::WrongKind(j, "transform object", *this);
    return;
  }
  if (auto it = j.find("localPosition"); it != j.end()) {
    // Reading starts from the current value, which a transform type may have set differently from
    // zero.
    Vector3 v = t.LocalPosition();
    ReadJson(*it, v, *this);
    t.SetLocalPosition(v);
  }
  // Euler angles win when both forms of rotation are given; localRotation is then not applied.
  if (auto it = j.find("localEulerAngles"); it != j.end()) {
    Vector3 v{0, 0, 0};
    ReadJson(*it, v, *this);
    t.SetLocalEulerAngles(v);
  } else if (auto q = j.find("localRotation"); q != j.end()) {
    Quaternion r = t.LocalRotation();
    ReadJson(*q, r, *this);
    t.SetLocalRotation(r);
  }
  if (auto it = j.find("localScale"); it != j.end()) {
    Vector3 v = t.LocalScale();
    ReadJson(*it, v, *this);
    t.SetLocalScale(v);
  }
  // Fields of derived transforms (rect transforms' anchors, pivot ...).
  ReadFields(j, t, t.GetTypeInfo(), *this);
}

void LayoutBuilder::AddComponents(const json& list, GameObject& go, const std::string& where) {
  if (!list.is_array()) {
    Log::Error("Layout " + source + ": \"components\" of '" + where + "' is not an array");
    return;
  }
  for (const json& c : list) {
    std::string typeText;
    if (c.is_object())
      if (auto it = c.find("type"); it != c.end() && it->is_string()) typeText = it->get<std::string>();
    const TypeInfo* type = typeText.empty() ? nullptr : TypeRegistry::Find(typeText);
    // Transform types are refused because Create has already given the object its transform.
    if (!type || !type->IsSubclassOf(Component::StaticType()) || type->IsSubclassOf(Transform::StaticType()) ||
        !type->CanCreate()) {
      // Without a usable type name the message quotes the JSON itself, so the faulty item can
      // still be found.
      Log::Error("Layout " + source + ": '" + where + "' has a component of unknown type '" +
                 (typeText.empty() ? JsonExcerpt(c) : typeText) + "'; it is left out");
      continue;
    }
    std::unique_ptr<Reflectable> made = type->Create();
    auto* component = dynamic_cast<Component*>(made.get());
    if (!component) continue;
    // Ownership passes from the Reflectable pointer to a Component pointer, the type AddComponent
    // takes. Releasing after the cast keeps a failed cast from leaking.
    made.release();
    std::unique_ptr<Component> owned(component);
    if (auto it = c.find("enabled"); it != c.end()) {
      bool enabled = true;
      ReadJson(*it, enabled, *this);
      // Set before the component is attached, so it joins the object in its final enabled state.
      // Components that are not Behaviours have no such switch, and the value is dropped.
      if (auto* b = dynamic_cast<Behaviour*>(component)) b->SetEnabled(enabled);
    }
    Component* added = go.AddComponent(std::move(owned));
    if (!added) continue;
    // "type" names the component; it is never read as a field of it.
    json fields = c;
    // Erases from a copy, since the layout's own tree is const and serves later builds too.
    fields.erase("type");
    // Runs after attaching, so fields are read into the component as it sits on its object.
    ReadFields(fields, *added, added->GetTypeInfo(), *this);
  }
}

// Keeps the address of type, which must stay valid until ResolveReferences. The same goes for
// whatever assign writes to.
void LayoutBuilder::DeferReference(const std::string& path, const TypeInfo& type, std::function<void(Object*)> assign) {
  deferred_.push_back({path, &type, std::move(assign)});
}

std::shared_ptr<Asset> LayoutBuilder::LoadAsset(const std::string& address, const TypeInfo& type) {
  // Blocks until the asset is there, unlike reference fields, which wait for the second phase.
  // Without a store the base class decides.
  if (AssetStore* store = AssetStore::Current()) return store->LoadNow(address, type, source);
  return SerializeContext::LoadAsset(address, type);
}

// Splits the path and walks down from a top-level object. "Root/Panel:Image" gives component
// "Image", top "Root" and rest "Panel"; a bare "Root" has an empty rest and means the top object
// itself.
Object* LayoutBuilder::Resolve(const std::string& fullPath, const TypeInfo& type) const {
  std::string path = fullPath;
  std::string componentName;
  // The last colon splits, so earlier colons stay part of the node path.
  if (auto colon = path.rfind(':'); colon != std::string::npos) {
    componentName = path.substr(colon + 1);
    path.resize(colon);
  }
  std::string top = path.substr(0, path.find('/'));
  std::string rest = path.size() > top.size() ? path.substr(top.size() + 1) : std::string();
  GameObject* go = nullptr;
  for (const Ptr<GameObject>& t : tops_) {
    // The pointer is tested because a built object may be gone by now. Among tops of equal name,
    // the first built wins.
    if (t && t->Name() == top) {
      go = t.Get();
      break;
    }
  }
  if (go && !rest.empty()) {
    Transform* found = go->transform()->Find(rest);
    go = found ? found->gameObject() : nullptr;
  }
  if (!go) return nullptr;
  if (type.IsSubclassOf(Component::StaticType())) {
    // With no component named, the field's own type is what gets searched for.
    const TypeInfo* wanted = &type;
    if (!componentName.empty()) {
      wanted = TypeRegistry::Find(componentName);
      if (!wanted) return nullptr;
    }
    Component* c = go->GetComponent(*wanted);
    // A named component must also fit the field: an "Image" found for a field of an unrelated
    // component type gives none, so assign is not handed a wrong type.
    if (!c || !c->GetTypeInfo().IsSubclassOf(type)) return nullptr;
    return c;
  }
  // A path with a component part cannot fill a field that wants something other than a component.
  if (!componentName.empty()) return nullptr;
  return go;
}

void LayoutBuilder::ResolveReferences() {
  // Taking the list out first lets assign queue new references without disturbing the loop, and a
  // second call does not bind the old ones again.
  auto pending = std::move(deferred_);
  deferred_.clear();
  for (Deferred& d : pending) {
    Object* target = Resolve(d.path, *d.type);
    if (!target) {
      // A missing target is not fatal: assign is not called, and the remaining references are
      // still bound.
      Log::Warning("Layout " + source + ": reference '" + d.path + "' names no " + d.type->Name() +
                   "; it stays none");
      continue;
    }
    d.assign(target);
  }
}

}  // namespace engine
