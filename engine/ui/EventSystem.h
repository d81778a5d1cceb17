#pragma once
// Pointer events for the UI. One per runtime (made with the first canvas);
// every frame, right after input is polled, it raycasts each pointer into
// the canvases and sends enter/exit, down/up, click (with click count),
// potential-drag, begin/drag/end drag, drop and scroll events, and keeps
// the selected object.
//
// Pointers: every touch of a finger id >= 0, and the mouse as pointer -1
// (its left button presses; the touch stand-in of the mouse, finger -1, is
// left out so a mouse press is not seen twice). The mouse takes part once it
// has moved or pressed. A press that the debug GUI takes (over one of its
// windows) is the GUI's until released: the UI sees neither end of it.
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;
struct Touch;

class EventSystem : public RuntimeService {
 public:
  explicit EventSystem(Runtime& runtime);
  ~EventSystem() override;

  // The current runtime's event system; none without a runtime.
  static EventSystem* current();

  int pixelDragThreshold = 10;
  bool sendEvents = true;
  // Presses on one object within this many real seconds count up clickCount.
  float multiClickTime = 0.3f;

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* go);

  // Everything under the event's position, topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // The state of a pointer (none when it is not down / not seen).
  const PointerEventData* GetPointerData(int pointerId) const;

  // One frame's pointer processing (the input-poll phase runs it).
  void Process();

 private:
  PointerEventData& Data(int id);
  void ProcessTouch(const Touch& t);
  void ProcessMouse();
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
  void DeselectIfSelectionChanged(GameObject* currentOverGo);
  // Whether this frame's state of the pointer belongs to the debug GUI.
  bool IsGuiPress(int pointerId, bool pressed, bool released);

  Runtime& runtime_;
  int hook_ = 0;
  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
  // A finger's pointer data goes with its touch; its last press stays, so
  // that quick taps count up clickCount.
  struct Tap {
    Ptr<GameObject> lastPress;
    float clickTime = 0;
    int clickCount = 0;
  };
  std::map<int, Tap> taps_;
  Ptr<GameObject> selected_;
  bool selecting_ = false;
  std::vector<RaycastResult> hits_;
  std::set<int> guiPresses_;
};

}  // namespace engine
