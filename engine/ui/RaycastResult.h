#pragma once
// One graphic under a screen point.
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;

struct RaycastResult {
  Ptr<GameObject> gameObject;
  Ptr<Canvas> module;  // the canvas it was found on
  float distance = 0;  // from the event camera; 0 on overlays
  int index = 0;       // place in the hit list
  int depth = 0;       // drawing order within its canvas
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vector3 worldPosition{0, 0, 0};
  Vector2 screenPosition{0, 0};

  bool isValid() const { return static_cast<bool>(gameObject); }
  void Clear() { *this = RaycastResult{}; }
  // The camera of the canvas it was found on; none for an overlay.
  Camera* EventCamera() const;
};

}  // namespace engine
