#pragma once
// What the leftover test panels are made of: a hidden root on a canvas above
// the scene, a dark backing, boxes and centred labels on it.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace PanelParts {

// An object with a rect of size at position under parent.
engine::GameObject* Box(const char* name, engine::Transform* parent, engine::Vector2 position, engine::Vector2 size);
engine::RectTransform* Rect(engine::GameObject* object);
// The panel's root under parent: hidden, on a canvas drawn above the scene.
engine::GameObject* Root(const char* name, engine::Transform& parent);
// A box filled with the panels' dark backing colour.
engine::GameObject* Backing(const char* name, engine::Transform* parent, engine::Vector2 position,
                            engine::Vector2 size);
// A centred text of size and color on object.
engine::Text* Label(engine::GameObject* object, int size, engine::Color color);

}  // namespace PanelParts
