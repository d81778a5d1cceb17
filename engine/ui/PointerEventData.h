#pragma once
// What the event system tells handlers: BaseEventData for selection and
// submit, PointerEventData for one pointer (a finger, or the mouse as -1).
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;
class EventSystem;

TW_ENUM(PointerButton, Left, Right, Middle)

class BaseEventData {
 public:
  virtual ~BaseEventData() = default;
  // A handler that uses the event marks it, so later handlers may skip it.
  void Use() { used_ = true; }
  bool used() const { return used_; }
  void Reset() { used_ = false; }

 private:
  bool used_ = false;
};

class PointerEventData : public BaseEventData {
 public:
  int pointerId = 0;
  PointerButton button = PointerButton::Left;
  Vector2 position{0, 0};  // screen pixels, origin bottom-left
  Vector2 delta{0, 0};     // since the last frame
  Vector2 pressPosition{0, 0};
  Vector2 scrollDelta{0, 0};
  float clickTime = 0;  // real seconds of the last press
  int clickCount = 0;   // presses in quick succession on one object
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  bool dragging = false;

  Ptr<GameObject> pointerEnter;     // the object under the pointer that got enter
  Ptr<GameObject> pointerPress;     // the object that took the press
  Ptr<GameObject> lastPress;        // the object that took the previous press
  Ptr<GameObject> rawPointerPress;  // the object hit by the press, handler or not
  Ptr<GameObject> pointerDrag;      // the object being dragged
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ptr<GameObject>> hovered;

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
  bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.EventCamera(); }
  Camera* pressEventCamera() const { return pointerPressRaycast.EventCamera(); }
};

}  // namespace engine
