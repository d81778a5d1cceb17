#pragma once
// Scripted input for tests: raw events grouped by frame and handed to the
// input system one group per poll.
//
//   engine::InputScript script;
//   script.Down(0, {100, 100}).Wait().Move(0, {100, 60}).Wait().Up(0, {100, 60});
//   Step(3);
//
// Events added before the first Wait arrive at the next poll; each Wait(n)
// moves later events n polls further on. Events added after the script has
// played on arrive from the next poll.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class InputSystem;

class InputScript {
 public:
  InputScript();  // on the current runtime's input system
  explicit InputScript(InputSystem& input);
  ~InputScript();
  InputScript(const InputScript&) = delete;
  InputScript& operator=(const InputScript&) = delete;

  InputScript& Down(int finger, Vector2 position);
  InputScript& Move(int finger, Vector2 position);
  InputScript& Up(int finger, Vector2 position);
  // Down and up with no frame between them.
  InputScript& Tap(int finger, Vector2 position);
  // Down at from, then one move a frame along the line, reaching `to` after
  // `frames` frames, then up there the frame after.
  InputScript& Drag(int finger, Vector2 from, Vector2 to, int frames);
  InputScript& MouseMove(Vector2 position);
  InputScript& MouseButton(int button, bool down);
  InputScript& Scroll(Vector2 delta);
  InputScript& Key(int keyCode, bool down);
  InputScript& Text(const std::string& utf8);
  // Any action, run at that poll.
  InputScript& Do(std::function<void(InputSystem&)> action);
  InputScript& Wait(int frames = 1);

  // No events are left to hand over.
  bool Done() const { return next_ >= frames_.size(); }

 private:
  void Feed(InputSystem& input);
  std::vector<std::function<void(InputSystem&)>>& Current();

  InputSystem& input_;
  int source_ = 0;
  std::vector<std::vector<std::function<void(InputSystem&)>>> frames_;
  size_t cursor_ = 0;
  size_t next_ = 0;
};

}  // namespace engine
