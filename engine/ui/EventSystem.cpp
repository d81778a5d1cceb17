/*
 * Turns polled touches and mouse state into UI events once per frame. Process refreshes the UI,
 * then takes each pointer through a raycast, press and release handling, hover and drag, and
 * finally updates the selected object. Per-pointer state lives in a PointerEventData that lasts
 * between frames, which is how a release finds the object that was pressed or dragged. The topmost
 * raycast hit decides the target, and handlers are looked up from it. Presses claimed by the debug
 * GUI are filtered out before any press handling.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debugui/DebugUI.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Null for an overlay canvas, which is hit-tested directly in screen space, and for a canvas that
// is gone.
Camera* RaycastResult::EventCamera() const {
  Canvas* c = module.Get();
  if (!c || c->DrawsAsOverlay()) return nullptr;
  return c->EventCamera();
}

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {
  runtime_.Service<InputSystem>();  // its poll runs first
  hook_ = runtime_.AddPhaseHook(FramePhase::InputPoll, [this] { Process(); });
}

// The hook captures this, so it must be removed before the object goes.
EventSystem::~EventSystem() { runtime_.RemovePhaseHook(hook_); }

EventSystem* EventSystem::current() {
  Runtime* rt = Runtime::Current();
  return rt ? &rt->Service<EventSystem>() : nullptr;
}

// Creates the state on first use, so callers that care whether a pointer is new must look in the
// map before calling. The map owns each entry through a pointer; a reference stays good until that
// entry is erased.
PointerEventData& EventSystem::Data(int id) {
  auto& p = pointers_[id];
  if (!p) {
    p = std::make_unique<PointerEventData>();
    p->pointerId = id;
  }
  return *p;
}

const PointerEventData* EventSystem::GetPointerData(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : it->second.get();
}

bool EventSystem::IsPointerOverGameObject(int id) const {
  const PointerEventData* d = GetPointerData(id);
  return d && d->pointerEnter;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  // Set while the select and deselect handlers run: a handler that tries to change the selection
  // gets an error instead of recursing into a half-made change.
  if (selecting_) {
    Log::Error("Attempting to select " + (go ? go->Name() : std::string("nothing")) + " while already selecting an object.");
    return;
  }
  if (go == selected_.Get()) return;
  selecting_ = true;
  BaseEventData data;
  if (selected_) ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), data, &IDeselectHandler::OnDeselect);
  // Switched between the two events, so OnDeselect still sees the old selection and OnSelect
  // already sees the new one.
  selected_ = go;
  if (selected_) ExecuteEvents::Execute<ISelectHandler>(selected_.Get(), data, &ISelectHandler::OnSelect);
  selecting_ = false;
}

namespace {

// A canvas without a raycaster still receives events; only one that is present but inactive or
// disabled shuts them off.
bool Receives(const Canvas* c) {
  auto* r = c->GetComponent<GraphicRaycaster>();
  return !r || r->IsActiveAndEnabled();
}

}  // namespace

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
  results.clear();
  UISystem* ui = UISystem::Find();
  if (!ui) return;
  const auto& batches = ui->Batches();
  // Topmost first: overlays from the highest sorting order down, then camera
  // canvases by camera depth, sorting layer and order.
  std::vector<const UISystem::Batch*> order;
  // Overlay batches are taken from the back of the list, so the last one is tested first.
  for (auto it = batches.rbegin(); it != batches.rend(); ++it)
    if (it->canvas && it->canvas->DrawsAsOverlay()) order.push_back(&*it);
  std::vector<const UISystem::Batch*> cams;
  for (auto& b : batches)
    if (b.canvas && !b.canvas->DrawsAsOverlay()) cams.push_back(&b);
  std::stable_sort(cams.begin(), cams.end(), [](const UISystem::Batch* a, const UISystem::Batch* b) {
    Camera* ca = a->canvas->EventCamera();
    Camera* cb = b->canvas->EventCamera();
    float da = ca ? ca->depth : 0, db = cb ? cb->depth : 0;
    // The greater camera depth goes first; a batch without a camera counts as depth 0. Layer and
    // then order only break ties.
    if (da != db) return da > db;
    if (a->canvas->SortingLayerValue() != b->canvas->SortingLayerValue())
      return a->canvas->SortingLayerValue() > b->canvas->SortingLayerValue();
    return a->canvas->sortingOrder > b->canvas->sortingOrder;
  });
  order.insert(order.end(), cams.begin(), cams.end());

  Vector2 sp = data.position;
  for (const UISystem::Batch* b : order) {
    Canvas* canvas = b->canvas.Get();
    // Both the root and the canvas itself must receive, so disabling the root's raycaster also
    // silences its nested canvases.
    if (!Receives(canvas->RootCanvas()) || !Receives(canvas)) continue;
    Camera* cam = canvas->DrawsAsOverlay() ? nullptr : canvas->EventCamera();
    // A point outside the camera's part of the screen can't hit what that camera shows.
    if (cam && !cam->PixelRect().Contains(sp)) continue;
    // Entries are walked backwards to put later ones on top, matching the topmost-first order of
    // the results.
    for (auto it = b->entries.rbegin(); it != b->entries.rend(); ++it) {
      Graphic* g = it->graphic.Get();
      if (it->pop || !g || !g->raycastTarget || !g->IsActiveAndEnabled()) continue;
      // A negative clip index means the entry is not clipped; otherwise the point must also lie in
      // that clip area.
      if (it->clip >= 0 && !b->clips[static_cast<size_t>(it->clip)].Contains(sp)) continue;
      RectTransform* rt = g->rectTransform();
      if (!RectTransformUtility::RectangleContainsScreenPoint(rt, sp, cam)) continue;
      if (cam) {
        // Seen from behind: no hit.
        if (glm::dot(cam->transform()->Forward(), rt->Forward()) <= 0) continue;
      }
      // The graphic has the last word, after the rectangle test has passed.
      if (!g->Raycast(sp, cam)) continue;
      RaycastResult r;
      r.gameObject = g->gameObject();
      r.module = canvas;
      r.depth = g->Depth();
      r.sortingLayer = canvas->SortingLayerValue();
      r.sortingOrder = canvas->sortingOrder;
      r.screenPosition = sp;
      Vector3 world;
      if (RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, sp, cam, world)) {
        r.worldPosition = world;
        // Overlay hits keep the default distance, as there is no camera to measure from.
        if (cam) r.distance = glm::length(world - cam->transform()->Position());
      }
      // The place in the result list, so 0 is the topmost hit.
      r.index = static_cast<int>(results.size());
      results.push_back(r);
    }
  }
}

void EventSystem::Process() {
  UISystem* ui = UISystem::Find();
  if (!ui || !sendEvents) return;
  // Raycasts read the batches, so they are brought up to date before any pointer is processed.
  ui->Refresh();
  // The GUI's frame opens first, so that what it takes is known for this frame's pointers.
  if (DebugUI* gui = DebugUI::Find()) gui->EnsureFrame();
  InputSystem& in = runtime_.Service<InputSystem>();
  std::vector<Touch> touches = in.Touches();
  for (const Touch& t : touches)
    if (t.fingerId >= 0) ProcessTouch(t);
  if (in.MousePresent()) ProcessMouse();
  // Comes after the pointers, so an object selected by this frame's press gets its first update in
  // the same frame.
  if (selected_) {
    BaseEventData data;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected_.Get(), data, &IUpdateSelectedHandler::OnUpdateSelected);
  }
}

void EventSystem::ProcessTouch(const Touch& t) {
  bool pressed = t.phase == TouchPhase::Began;
  bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  // Leaves before Data is called, so a finger held by the GUI gets no pointer state.
  if (IsGuiPress(t.fingerId, pressed, released)) return;
  // Must be read before Data, which creates the entry and would make every finger look known.
  bool fresh = pointers_.find(t.fingerId) == pointers_.end();
  PointerEventData& data = Data(t.fingerId);
  if (fresh) {
    // Restores what the finger's previous touch left behind; without it each tap would start again
    // at a click count of 1.
    if (auto it = taps_.find(t.fingerId); it != taps_.end()) {
      data.lastPress = it->second.lastPress;
      data.clickTime = it->second.clickTime;
      data.clickCount = it->second.clickCount;
    }
  }
  data.Reset();
  data.button = PointerButton::Left;
  data.position = t.position;
  data.delta = pressed ? Vector2(0, 0) : t.deltaPosition;
  data.scrollDelta = {0, 0};
  RaycastAll(data, hits_);
  data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
  ProcessPress(data, pressed, released, true);
  // A lifted finger has already had its exit events in ProcessPress; moving it again would enter
  // the object under it once more.
  if (!released) {
    ProcessMove(data);
    ProcessDrag(data);
  } else {
    // The click history is saved before the erase, which ends the life of data.
    taps_[t.fingerId] = {data.lastPress, data.clickTime, data.clickCount};
    pointers_.erase(t.fingerId);
  }
}

void EventSystem::ProcessMouse() {
  InputSystem& in = runtime_.Service<InputSystem>();
  bool fresh = pointers_.find(-1) == pointers_.end();
  PointerEventData& data = Data(-1);
  data.Reset();
  Vector2 pos = in.MousePosition();
  // Needs the previous position, so it comes before the assignment below. On the mouse's first
  // frame there is none, and zero avoids a false jump.
  data.delta = fresh ? Vector2(0, 0) : pos - data.position;
  data.position = pos;
  data.button = PointerButton::Left;
  data.scrollDelta = in.MouseScrollDelta();
  RaycastAll(data, hits_);
  data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
  bool pressed = in.GetMouseButtonDown(0), released = in.GetMouseButtonUp(0);
  // The pointer still moves over the UI; only the GUI's press is kept from it.
  if (IsGuiPress(-1, pressed, released)) pressed = released = false;
  ProcessPress(data, pressed, released, false);
  ProcessMove(data);
  ProcessDrag(data);
  if (data.IsScrolling()) {
    // Scrolling goes to the nearest object that handles it, so a wheel turn over a child can reach
    // the view around it.
    GameObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get());
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(handler, data, &IScrollHandler::OnScroll);
  }
}

// Remembers claimed pointers across frames. A press claimed in frame 1 gives true in frame 2 while
// held and in frame 3 on release, because the entry is erased but true is still returned; frame 4
// gives false.
bool EventSystem::IsGuiPress(int pointerId, bool pressed, bool released) {
  if (pressed) {
    DebugUI* gui = DebugUI::Find();
    if (gui && gui->WantsPress(pointerId)) guiPresses_.insert(pointerId);
  }
  if (!guiPresses_.count(pointerId)) return false;
  if (released) guiPresses_.erase(pointerId);
  return true;
}

// Clears the selection when the press lands on something else or on nothing. It never selects the
// new object; that is left to the handlers of the press.
void EventSystem::DeselectIfSelectionChanged(GameObject* currentOverGo) {
  GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  if (handler != selected_.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
  GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {0, 0};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Runs before the down event, so that a selection made by a down handler isn't cleared again.
    DeselectIfSelectionChanged(over);
    // Makes sure the object is entered before it is pressed, which matters for a touch that had no
    // earlier hover.
    if (data.pointerEnter.Get() != over) HandlePointerExitAndEnter(data, over);
    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, &IPointerDownHandler::OnPointerDown);
    // When no object takes the down event, the click handler becomes the pressed object, so that
    // controls with only a click handler still work.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    float now = Time::UnscaledTime();
    // With a limit of 0.3, presses on one object at 10.0 and 10.2 give counts 1 and 2; another at
    // 10.6 starts again at 1. The time is measured from the preceding press, not the first.
    if (newPressed && newPressed == data.lastPress.Get() && now - data.clickTime < multiClickTime)
      ++data.clickCount;
    else
      data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag)
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(), data,
                                                               &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
  if (released) {
    // Goes to the object that was pressed, wherever the pointer is now.
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the release to resolve to the same handler as the press. A drop is sent only
    // when there was no click, and goes to what lies under the pointer, not to the dragged object.
    if (data.pointerPress && data.pointerPress.Get() == upHandler && data.eligibleForClick)
      ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.Get(), data, &IPointerClickHandler::OnPointerClick);
    else if (data.pointerDrag && data.dragging)
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, &IDropHandler::OnDrop);
    data.eligibleForClick = false;
    // Kept as it was when the press has already been taken away by a drag.
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // Follows the drop, so the drop target can act before the dragged object finishes.
    if (data.pointerDrag && data.dragging)
      ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted finger hovers over nothing. A mouse stays, so if its target changed it leaves the
    // old hierarchy entirely and enters the new one afresh.
    if (isTouch) {
      HandlePointerExitAndEnter(data, nullptr);
    } else if (over != data.pointerEnter.Get()) {
      HandlePointerExitAndEnter(data, nullptr);
      HandlePointerExitAndEnter(data, over);
    }
  }
}

void EventSystem::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  // A drag that is held still sends no events for that frame.
  if (!data.pointerDrag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    Vector2 d = data.position - data.pressPosition;
    float t = static_cast<float>(pixelDragThreshold);
    // Compares squared lengths to avoid a root: with a threshold of 10, a move of (6, 8) gives 100
    // >= 100 and starts the drag. The distance is from the press point, so slow movement adds up.
    if (!data.useDragThreshold || glm::dot(d, d) >= t * t) {
      ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
      data.dragging = true;
    }
  }
  if (data.dragging) {
    // When another object takes the drag, such as a view around a pressed button, the pressed one
    // gets its up event and loses the click. If both are the same object, the press stays and a
    // click can still follow the drag.
    if (data.pointerPress != data.pointerDrag) {
      ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
      data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
  }
}

namespace {
// Walks up from the second object, counting the object itself; a null start gives false.
bool IsAncestorOrSelf(const GameObject* a, const GameObject* of) {
  for (const GameObject* g = of; g; g = g->ParentObject())
    if (g == a) return true;
  return false;
}
}  // namespace

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  if (!newEnter || !data.pointerEnter) {
    // Iterates over a copy, since exit handlers may lead to changes in the pointer's own list.
    auto hovered = data.hovered;
    for (auto& h : hovered)
      if (h) ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), data, &IPointerExitHandler::OnPointerExit);
    // Also drops leftovers when the entered object has been destroyed: its surviving parents get
    // their exit before a new object is entered.
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.Get() == newEnter && newEnter) return;
  // The lowest object that is an ancestor of both gets neither event.
  GameObject* common = nullptr;
  // Moving from A to B under one parent P finds P: A gets an exit, B an enter, and P nothing. With
  // no shared ancestor both loops run up to the root.
  if (data.pointerEnter)
    for (GameObject* g = newEnter; g; g = g->ParentObject())
      if (IsAncestorOrSelf(g, data.pointerEnter.Get())) {
        common = g;
        break;
      }
  if (data.pointerEnter) {
    for (GameObject* g = data.pointerEnter.Get(); g && g != common; g = g->ParentObject()) {
      ExecuteEvents::Execute<IPointerExitHandler>(g, data, &IPointerExitHandler::OnPointerExit);
      // Dead handles are swept out along with the object just left.
      std::erase_if(data.hovered, [g](const Ptr<GameObject>& h) { return !h || h.Get() == g; });
    }
  }
  // Set after the exits and before the enters, so each handler sees the pointer on the matching
  // side of the change.
  data.pointerEnter = newEnter;
  // Enters from the innermost object outwards, recording each one so that a later full exit can
  // reach it.
  for (GameObject* g = newEnter; g && g != common; g = g->ParentObject()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(g, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.emplace_back(g);
  }
}

}  // namespace engine
