/*
 * Turns queued raw events into one snapshot of touches, mouse, keys and text per poll. The
 * raw-event methods only append to queue_; Poll then asks the sources for more, resets the
 * per-frame state and applies the queue in order. An event that would hide an edge shown in the
 * same frame, such as a release right after its press, is held back and heads the queue of the
 * next poll. The static Input functions read the system of the current runtime and treat a missing
 * runtime as no input.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Exceptions.h"

namespace engine {
namespace {
bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

InputSystem::InputSystem(Runtime& runtime) : runtime_(runtime) {
  hook_ = runtime_.AddPhaseHook(FramePhase::InputPoll, [this] { Poll(); });
}

// The hook's lambda holds this, so the hook must not outlive the object.
InputSystem::~InputSystem() { runtime_.RemovePhaseHook(hook_); }

// Throws when no runtime is current, unlike Sys() below, which returns null so that the static
// Input functions can still answer.
InputSystem& InputSystem::Get() {
  Runtime* rt = Runtime::Current();
  if (!rt) throw InvalidOperationException("no runtime is running");
  return rt->Service<InputSystem>();
}

void InputSystem::TouchDown(int id, Vector2 p) { queue_.push_back({Event::Down, id, p, true, {}}); }
void InputSystem::TouchMove(int id, Vector2 p) { queue_.push_back({Event::Move, id, p, false, {}}); }
void InputSystem::TouchUp(int id, Vector2 p) { queue_.push_back({Event::Up, id, p, false, {}}); }
void InputSystem::TouchCancel(int id) { queue_.push_back({Event::Cancel, id, {}, false, {}}); }
void InputSystem::MouseMove(Vector2 p) { queue_.push_back({Event::MouseMoveEv, 0, p, false, {}}); }
void InputSystem::MouseButton(int button, bool down) {
  queue_.push_back({Event::MouseButtonEv, button, {}, down, {}});
}
void InputSystem::MouseScroll(Vector2 d) { queue_.push_back({Event::Scroll, 0, d, false, {}}); }
void InputSystem::Key(int code, bool down) { queue_.push_back({Event::KeyEv, code, {}, down, {}}); }
void InputSystem::TextInput(const std::string& utf8) { queue_.push_back({Event::Text, 0, {}, false, utf8}); }

// Applies one touch event to touches_, or appends it to deferred for the next poll. A finger has
// at most one entry in touches_, and a touch that began in this poll keeps the phase Began until
// the next one. Move, Up and Cancel of a finger that is not listed are ignored.
void InputSystem::ApplyTouch(const Event& e, std::vector<Event>& deferred) {
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
  bool began = Has(beganThisFrame_, e.id);
  switch (e.kind) {
    case Event::Down: {
      if (it != touches_.end()) {
        // A new press of a finger that is still listed: end the old one first.
        deferred.push_back(e);
        // A held finger 1 pressed again shows Ended in this frame; the next poll removes that
        // entry and the deferred Down then starts a new touch. A touch that began in this very
        // poll keeps Began instead.
        if (!began) it->phase = TouchPhase::Ended;
        return;
      }
      Touch t;
      t.fingerId = e.id;
      t.position = t.rawPosition = e.pos;
      t.phase = TouchPhase::Began;
      touches_.push_back(t);
      beganThisFrame_.push_back(e.id);
      return;
    }
    case Event::Move:
      if (it == touches_.end()) return;
      // A Move that follows a deferred event of its finger must wait behind it, or it would shift
      // the old touch instead of the new one.
      if (!deferred.empty() && std::any_of(deferred.begin(), deferred.end(), [&](auto& d) { return d.id == e.id; })) {
        deferred.push_back(e);
        return;
      }
      // Deltas add up over the poll: from x = 10, moves to 14 and then 20 give 4 + 6 = 10. A touch
      // that began in this poll also gets the new position and delta, while rawPosition keeps the
      // starting point.
      it->deltaPosition += e.pos - it->position;
      it->position = e.pos;
      if (!began) it->phase = TouchPhase::Moved;
      return;
    case Event::Up:
    case Event::Cancel:
      if (it == touches_.end()) return;
      if (began) {
        // Began this frame: the end shows next frame.
        deferred.push_back(e);
        return;
      }
      // The position given with an Up counts as a last move. A Cancel carries no position, so the
      // touch stays where it was.
      if (e.kind == Event::Up) {
        it->deltaPosition += e.pos - it->position;
        it->position = e.pos;
      }
      it->phase = e.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      return;
    default:
      return;
  }
}

int InputSystem::AddEventSource(std::function<void(InputSystem&)> source) {
  int id = nextSource_++;
  sources_.emplace_back(id, std::move(source));
  return id;
}

void InputSystem::RemoveEventSource(int id) {
  std::erase_if(sources_, [id](auto& s) { return s.first == id; });
}

// Must run once per frame: a second call would clear the Down and Up edges, the scroll and the
// text before game code has read them.
void InputSystem::Poll() {
  // Iterates over a copy, so a source may add or remove sources while it runs; the change counts
  // from the next poll. Sources run before the queue is taken, so what they send is applied in
  // this same poll.
  auto sources = sources_;
  for (auto& [id, source] : sources) source(*this);
  // Touches that ended last frame leave; the rest start as stationary.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  beganThisFrame_.clear();
  for (int b = 0; b < 3; ++b) mouseDown_[b] = mouseUp_[b] = false;
  keysDown_.clear();
  keysUp_.clear();
  scrollDelta_ = {0, 0};
  inputString_.clear();

  std::vector<Event> events;
  // Empties queue_, leaving it free to receive the deferred events at the end.
  events.swap(queue_);
  std::vector<Event> deferred;
  for (const Event& e : events) {
    switch (e.kind) {
      case Event::Down:
      case Event::Move:
      case Event::Up:
      case Event::Cancel:
        ApplyTouch(e, deferred);
        break;
      case Event::MouseMoveEv:
        mouseSeen_ = true;
        mousePosition_ = e.pos;
        // Mouse moves reach finger -1 only while button 0 is held, as a touch has no hovering
        // state.
        if (mouseAsTouch_ && mouseHeld_[0]) ApplyTouch({Event::Move, -1, e.pos, false, {}}, deferred);
        break;
      case Event::MouseButtonEv:
        mouseSeen_ = true;
        // Only buttons 0 to 2 have state. Others still mark the mouse as present.
        if (e.id < 0 || e.id > 2) break;
        if (e.down) {
          // Repeated presses of a held button make no new Down edge.
          if (mouseHeld_[e.id] || mouseDown_[e.id]) break;
          // A press and release within one frame: the release shows next frame.
          mouseDown_[e.id] = mouseHeld_[e.id] = true;
          if (mouseAsTouch_ && e.id == 0) {
            ApplyTouch({Event::Down, -1, mousePosition_, true, {}}, deferred);
          }
        } else {
          if (!mouseHeld_[e.id]) break;
          // Deferring the whole button event also delays the Up of finger -1, so mouse and touch
          // state stay in step.
          if (mouseDown_[e.id]) {
            deferred.push_back(e);
            break;
          }
          mouseHeld_[e.id] = false;
          mouseUp_[e.id] = true;
          if (mouseAsTouch_ && e.id == 0) ApplyTouch({Event::Up, -1, mousePosition_, false, {}}, deferred);
        }
        break;
      case Event::Scroll:
        mouseSeen_ = true;
        scrollDelta_ += e.pos;
        break;
      case Event::KeyEv:
        if (e.down) {
          // Key repeat sends further presses while the key is held; they are dropped here, so
          // GetKeyDown is true for the first frame only.
          if (!Has(keysHeld_, e.id)) {
            keysHeld_.push_back(e.id);
            keysDown_.push_back(e.id);
          }
        } else if (Has(keysDown_, e.id)) {
          // Pressed and released in one poll: the key reads as held and down in this frame, and up
          // in the next.
          deferred.push_back(e);
        } else if (Has(keysHeld_, e.id)) {
          std::erase(keysHeld_, e.id);
          keysUp_.push_back(e.id);
        }
        break;
      case Event::Text:
        inputString_ += e.text;
        break;
    }
  }
  // Deferred events go in front because they are older than whatever is queued before the next
  // poll.
  queue_.insert(queue_.begin(), deferred.begin(), deferred.end());
}

bool InputSystem::GetMouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
bool InputSystem::GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
bool InputSystem::GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }
bool InputSystem::GetKey(int k) const { return Has(keysHeld_, k); }
bool InputSystem::GetKeyDown(int k) const { return Has(keysDown_, k); }
bool InputSystem::GetKeyUp(int k) const { return Has(keysUp_, k); }
bool InputSystem::AnyKey() const { return !keysHeld_.empty() || mouseHeld_[0] || mouseHeld_[1] || mouseHeld_[2]; }
bool InputSystem::AnyKeyDown() const { return !keysDown_.empty() || mouseDown_[0] || mouseDown_[1] || mouseDown_[2]; }

namespace {
InputSystem* Sys() {
  Runtime* rt = Runtime::Current();
  return rt ? &rt->Service<InputSystem>() : nullptr;
}
// Lasting empty objects, so that Touches() and InputString() can return a reference even without a
// runtime.
const std::vector<Touch> kNoTouches;
const std::string kNoText;
}  // namespace

int Input::TouchCount() { return Sys() ? static_cast<int>(Sys()->Touches().size()) : 0; }
// Returns a copy that stays valid after the next poll. Without a runtime the list is empty, so
// every index throws.
Touch Input::GetTouch(int index) {
  auto& t = Touches();
  if (index < 0 || index >= static_cast<int>(t.size())) throw std::out_of_range("Input::GetTouch index out of bounds");
  return t[static_cast<size_t>(index)];
}
// The reference is to the live list, which the next poll changes; copy a touch to keep it.
const std::vector<Touch>& Input::Touches() { return Sys() ? Sys()->Touches() : kNoTouches; }
bool Input::GetMouseButton(int b) { return Sys() && Sys()->GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return Sys() && Sys()->GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return Sys() && Sys()->GetMouseButtonUp(b); }
Vector3 Input::MousePosition() {
  Vector2 p = Sys() ? Sys()->MousePosition() : Vector2(0, 0);
  return {p.x, p.y, 0};
}
Vector2 Input::MouseScrollDelta() { return Sys() ? Sys()->MouseScrollDelta() : Vector2(0, 0); }
bool Input::GetKey(int k) { return Sys() && Sys()->GetKey(k); }
bool Input::GetKeyDown(int k) { return Sys() && Sys()->GetKeyDown(k); }
bool Input::GetKeyUp(int k) { return Sys() && Sys()->GetKeyUp(k); }

namespace {
// SDL's key names ("A", "Space", "Left"), matched without regard to case.
int KeyFromName(std::string_view name) {
  // Returns 0, SDL's unknown key, for a name that SDL does not know. The view is copied because
  // SDL needs a terminated string.
  if (name.empty()) return 0;
  return static_cast<int>(SDL_GetKeyFromName(std::string(name).c_str()));
}
// Both keys of one side count once and opposite sides cancel: Right with 'd' gives 1, and adding
// 'a' gives 0.
float KeyAxis(int plus, int plusAlt, int minus, int minusAlt) {
  float v = 0;
  if (Input::GetKey(plus) || Input::GetKey(plusAlt)) v += 1;
  if (Input::GetKey(minus) || Input::GetKey(minusAlt)) v -= 1;
  return v;
}
}  // namespace

bool Input::GetKey(std::string_view name) {
  int k = KeyFromName(name);
  // The test for 0 keeps an unknown name from matching a key event that itself carries code 0.
  return k != 0 && GetKey(k);
}
bool Input::GetKeyDown(std::string_view name) {
  int k = KeyFromName(name);
  return k != 0 && GetKeyDown(k);
}
bool Input::GetKeyUp(std::string_view name) {
  int k = KeyFromName(name);
  return k != 0 && GetKeyUp(k);
}
bool Input::AnyKey() { return Sys() && Sys()->AnyKey(); }
bool Input::AnyKeyDown() { return Sys() && Sys()->AnyKeyDown(); }
float Input::GetAxisRaw(std::string_view axisName) {
  if (axisName == "Horizontal") return KeyAxis(KeyCode::Right, 'd', KeyCode::Left, 'a');
  if (axisName == "Vertical") return KeyAxis(KeyCode::Up, 'w', KeyCode::Down, 's');
  // The wheel value is the frame's summed scroll and is not limited to -1..1 as the key axes are.
  if (axisName == "Mouse ScrollWheel") return MouseScrollDelta().y;
  return 0;
}
float Input::GetAxis(std::string_view axisName) { return GetAxisRaw(axisName); }
const std::string& Input::InputString() { return Sys() ? Sys()->InputString() : kNoText; }
Vector3 Input::Acceleration() { return Sys() ? Sys()->Acceleration() : Vector3(0, 0, 0); }

}  // namespace engine
