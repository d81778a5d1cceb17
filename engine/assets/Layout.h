#pragma once
// A layout (an object template): a tree of nodes read from JSON, built into
// scene objects by Instantiate. Each build is fresh, so references inside the
// tree point into the copy that was just made.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class GameObject;
class Transform;

class Layout : public Asset {
  TW_TYPE(Layout, Asset)
 public:
  Layout() = default;
  // Reads layout text; none (with the reason in error) when it is not a node tree.
  static std::shared_ptr<Layout> Parse(const std::string& text, std::string& error);

  // Builds the tree under parent (a root of the scene being built, or of the
  // active scene, when parent is none). Fields and references are bound before
  // any Awake runs. None when the root node is broken.
  GameObject* Instantiate(Transform* parent = nullptr) const;

  // The root node's name.
  std::string RootName() const;

 private:
  std::shared_ptr<const nlohmann::json> root_;
};

}  // namespace engine
