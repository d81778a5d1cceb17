#pragma once
// Per-frame input: touches, mouse, keyboard, accelerometer.
//
// Raw events (from SDL or from a test script) are queued and folded into the
// frame's state once, in the input-poll phase. A touch that begins and ends
// between two frames still shows one frame as Began and the next as Ended.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};     // screen pixels, origin bottom-left, y up
  Vector2 rawPosition{0, 0};  // where the touch began
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

// Key codes are SDL keycodes; the common ones are named here.
namespace KeyCode {
constexpr int Return = '\r';
constexpr int Escape = 27;
constexpr int Space = ' ';
constexpr int Backspace = 8;
constexpr int Tab = '\t';
constexpr int F1 = 0x4000003A;
constexpr int Right = 0x4000004F;
constexpr int Left = 0x40000050;
constexpr int Down = 0x40000051;
constexpr int Up = 0x40000052;
}  // namespace KeyCode

class InputSystem : public RuntimeService {
 public:
  explicit InputSystem(Runtime& runtime);
  ~InputSystem() override;

  static InputSystem& Get();  // of the current runtime

  // Raw events, applied at the next poll.
  void TouchDown(int fingerId, Vector2 position);
  void TouchMove(int fingerId, Vector2 position);
  void TouchUp(int fingerId, Vector2 position);
  void TouchCancel(int fingerId);
  void MouseMove(Vector2 position);
  void MouseButton(int button, bool down);
  void MouseScroll(Vector2 delta);
  void Key(int keyCode, bool down);
  void TextInput(const std::string& utf8);
  void SetAcceleration(Vector3 a) { acceleration_ = a; }
  // When set, mouse button 0 also acts as finger -1 (desktop touch stand-in).
  void SetMouseAsTouch(bool on) { mouseAsTouch_ = on; }
  bool MouseAsTouch() const { return mouseAsTouch_; }

  // A source of raw events (the SDL pump, a test script), asked for its
  // events at the start of every poll, in the order sources were added.
  int AddEventSource(std::function<void(InputSystem&)> source);
  void RemoveEventSource(int id);

  // Folds queued events into this frame's state. Runs in the input-poll phase.
  void Poll();

  const std::vector<Touch>& Touches() const { return touches_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 MousePosition() const { return mousePosition_; }
  // The mouse has moved, pressed or scrolled at least once.
  bool MousePresent() const { return mouseSeen_; }
  Vector2 MouseScrollDelta() const { return scrollDelta_; }
  bool GetKey(int keyCode) const;
  bool GetKeyDown(int keyCode) const;
  bool GetKeyUp(int keyCode) const;
  // Some key or mouse button is held / went down this frame.
  bool AnyKey() const;
  bool AnyKeyDown() const;
  const std::string& InputString() const { return inputString_; }
  Vector3 Acceleration() const { return acceleration_; }

 private:
  struct Event {
    enum Kind { Down, Move, Up, Cancel, MouseMoveEv, MouseButtonEv, Scroll, KeyEv, Text } kind;
    int id = 0;
    Vector2 pos{0, 0};
    bool down = false;
    std::string text;
  };
  void ApplyTouch(const Event& e, std::vector<Event>& deferred);

  Runtime& runtime_;
  int hook_;
  std::vector<std::pair<int, std::function<void(InputSystem&)>>> sources_;
  int nextSource_ = 1;
  std::vector<Event> queue_;
  std::vector<Touch> touches_;
  std::vector<int> beganThisFrame_;
  bool mouseHeld_[3] = {false, false, false};
  bool mouseDown_[3] = {false, false, false};
  bool mouseUp_[3] = {false, false, false};
  Vector2 mousePosition_{0, 0};
  Vector2 scrollDelta_{0, 0};
  std::vector<int> keysHeld_;
  std::vector<int> keysDown_;
  std::vector<int> keysUp_;
  std::string inputString_;
  Vector3 acceleration_{0, 0, 0};
  bool mouseAsTouch_ = false;
  bool mouseSeen_ = false;
};

// The static view that game code reads.
class Input {
 public:
  static int TouchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 MousePosition();
  static Vector2 MouseScrollDelta();
  static bool GetKey(int keyCode);
  static bool GetKeyDown(int keyCode);
  static bool GetKeyUp(int keyCode);
  // By key name ("a", "space", "left", "return"); an unknown name is never held.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool AnyKey();
  static bool AnyKeyDown();
  // "Horizontal" (right/d minus left/a), "Vertical" (up/w minus down/s) and
  // "Mouse ScrollWheel"; other names read 0. There is no smoothing, so
  // GetAxis reads as GetAxisRaw.
  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName);
  static const std::string& InputString();
  static Vector3 Acceleration();
  static bool TouchSupported() { return true; }
};

}  // namespace engine
