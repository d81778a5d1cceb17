/*
 * Forwards copy requests to the engine, the shorter forms filling in no parent and local
 * placement, and derives a debug colour from an object's place in the hierarchy.
 */
#include "framework/core/ObjectUtil.h"

#include "engine/core/Scene.h"

void ObjectUtil::OnInstantiateImpl(engine::Object* obj) {
  if (OnInstantiate) OnInstantiate(obj);
}

engine::GameObject* ObjectUtil::Instantiate(const engine::GameObject& original) {
  return engine::Instantiate(original, nullptr, false);
}

engine::GameObject* ObjectUtil::Instantiate(const engine::GameObject& original, engine::Transform* parent) {
  return engine::Instantiate(original, parent, false);
}

engine::GameObject* ObjectUtil::Instantiate(const engine::GameObject& original, engine::Transform* parent,
                                            bool instantiateInWorldSpace) {
  return engine::Instantiate(original, parent, instantiateInWorldSpace);
}

engine::Color ObjectUtil::GetDepthColor(const engine::GameObject& go) {
  int depth = 0;
  for (engine::Transform* t = go.transform()->Parent(); t; t = t->Parent()) ++depth;
  int sibling = go.transform()->GetSiblingIndex();
  int count;
  // A root counts its scene's roots instead; without a scene, 1 keeps the division below defined.
  if (engine::Transform* parent = go.transform()->Parent()) count = parent->ChildCount();
  else count = go.scene() ? go.scene()->RootCount() : 1;
  // Depth 2 with sibling index 1 of 4 gives (0.2, 0.25, 0.1, 1).
  return {static_cast<float>(depth) * 0.1f, (1.0f / static_cast<float>(count)) * static_cast<float>(sibling),
          static_cast<float>(depth) * 0.05f, 1.0f};
}
