/*
 * Holds a parsed node tree and builds scene objects from it on demand. Parse only checks that the
 * text is a JSON object; mistakes inside nodes come to light in Instantiate, through
 * LayoutBuilder. The tree is held as const, so one layout can be instantiated repeatedly.
 */
#include "engine/assets/Layout.h"

#include <nlohmann/json.hpp>

#include "engine/assets/LayoutBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(Layout, "engine.Layout") {}

std::shared_ptr<Layout> Layout::Parse(const std::string& text, std::string& error) {
  auto doc = std::make_shared<nlohmann::json>();
  std::string reason;
  if (!TryParseJson(text, *doc, reason)) {
    error = "not valid JSON: " + reason;
    return nullptr;
  }
  if (!doc->is_object()) {
    error = "a layout is one node object";
    return nullptr;
  }
  auto layout = std::make_shared<Layout>();
  layout->root_ = std::move(doc);
  return layout;
}

// Falls back to "GameObject", the same default the builder uses; a layout without a tree gives an
// empty name.
std::string Layout::RootName() const {
  if (!root_) return {};
  auto it = root_->find("name");
  return it != root_->end() && it->is_string() ? it->get<std::string>() : std::string("GameObject");
}

GameObject* Layout::Instantiate(Transform* parent) const {
  if (!root_) return nullptr;
  // Must be declared before the build and last until references are resolved.
  ActivationBatch batch;  // Awake and OnEnable wait until every field is bound
  LayoutBuilder builder(Address().empty() ? Name() : Address());
  GameObject* go = builder.BuildNode(*root_, parent);
  // References can point forward to nodes built later, so this has to follow BuildNode.
  builder.ResolveReferences();
  return go;
}

}  // namespace engine
