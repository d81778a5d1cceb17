#pragma once
// Builds scene objects from layout and scene nodes and binds their fields.
//
// A node: {"name", "active", "layer", "tag",
//          "transform": {"type", "localPosition", "localEulerAngles" | "localRotation", "localScale", fields...},
//          "components": [{"type", "enabled", fields...}], "children": [nodes]}.
// Reference fields (Ptr<T>) name a node by path from the top of the file
// ("Root/Panel/Button"), optionally with a component type ("Root/Panel:Image");
// they are bound once the whole tree is built. Asset fields name an address.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/Serialize.h"

namespace engine {

class GameObject;
class Transform;

class LayoutBuilder : public SerializeContext {
 public:
  explicit LayoutBuilder(std::string sourceName);

  // Builds one top-level node under parent; none (logged) when the node is broken.
  GameObject* BuildNode(const nlohmann::json& node, Transform* parent);
  // Binds every reference read so far. Call after the last BuildNode.
  void ResolveReferences();

  void DeferReference(const std::string& path, const TypeInfo& type, std::function<void(Object*)> assign) override;
  std::shared_ptr<Asset> LoadAsset(const std::string& address, const TypeInfo& type) override;

  // The object a path names, or none.
  Object* Resolve(const std::string& path, const TypeInfo& type) const;

 private:
  GameObject* Build(const nlohmann::json& node, Transform* parent, const std::string& where);
  void ReadTransform(const nlohmann::json& j, Transform& t);
  void AddComponents(const nlohmann::json& list, GameObject& go, const std::string& where);

  struct Deferred {
    std::string path;
    const TypeInfo* type;
    std::function<void(Object*)> assign;
  };
  std::vector<Ptr<GameObject>> tops_;
  std::vector<Deferred> deferred_;
};

}  // namespace engine
