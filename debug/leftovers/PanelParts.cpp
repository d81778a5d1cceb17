/*
 * Builds the common pieces of the test panels. Root gives the canvas, Backing and Box give placed
 * rectangles under it, and Label puts text on an existing box. The returned objects belong to the
 * hierarchy they were made in, and callers go on filling them in.
 */
#include "debug/leftovers/PanelParts.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace PanelParts {

engine::RectTransform* Rect(engine::GameObject* object) {
  // The cast is unchecked: the object must have been created with a RectTransform, as Box and Root
  // do.
  return static_cast<engine::RectTransform*>(object->transform());
}

engine::GameObject* Box(const char* name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size) {
  auto* object = engine::GameObject::Create<engine::RectTransform>(name, parent);
  Rect(object)->SetSizeDelta(size);
  Rect(object)->SetAnchoredPosition(position);
  return object;
}

engine::GameObject* Root(const char* name, engine::Transform& parent) {
  auto* root = engine::GameObject::Create<engine::RectTransform>(name, &parent);
  // Hidden before anything is added, so components put on or under the root do not wake until the
  // panel is shown.
  root->SetActive(false);
  root->AddComponent<engine::Canvas>()->sortingOrder = 100;
  return root;
}

engine::GameObject* Backing(const char* name, engine::Transform* parent, engine::Vector2 position,
                            engine::Vector2 size) {
  auto* back = Box(name, parent, position, size);
  back->AddComponent<engine::Image>()->SetColor({0.12f, 0.13f, 0.2f, 0.92f});
  return back;
}

engine::Text* Label(engine::GameObject* object, int size, engine::Color color) {
  // The text goes on the object itself, not on a child, and its string is left for the caller to
  // set.
  auto* text = object->AddComponent<engine::Text>();
  text->SetFontSize(size);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetColor(color);
  return text;
}

}  // namespace PanelParts
