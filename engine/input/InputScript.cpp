/*
 * Plays scripted input into an InputSystem, one slot of frames_ per poll. The builder methods
 * store actions in the slot at cursor_, and Wait moves that cursor on. Feed, called as an event
 * source, runs the slot at next_, so its events are folded in the same poll.
 */
#include "engine/input/InputScript.h"

#include <string>

#include "engine/input/Input.h"

namespace engine {

InputScript::InputScript() : InputScript(InputSystem::Get()) {}

InputScript::InputScript(InputSystem& input) : input_(input) {
  source_ = input_.AddEventSource([this](InputSystem& in) { Feed(in); });
}

// The source's lambda holds this, and input_ is a reference, so the input system must outlive the
// script.
InputScript::~InputScript() { input_.RemoveEventSource(source_); }

std::vector<std::function<void(InputSystem&)>>& InputScript::Current() {
  // Events added after earlier ones were handed over start at the next poll.
  if (cursor_ < next_) cursor_ = next_;
  // Growing frames_ invalidates references returned earlier, so use the result at once.
  if (frames_.size() <= cursor_) frames_.resize(cursor_ + 1);
  return frames_[cursor_];
}

void InputScript::Feed(InputSystem& input) {
  if (next_ >= frames_.size()) return;
  // Moved out first, so an action may extend the script while it runs.
  auto actions = std::move(frames_[next_]);
  ++next_;
  // Played on: a script fed for a whole session keeps nothing of what it played.
  // Waits still to come stay; what was played is let go.
  if (next_ >= frames_.size()) {
    frames_.clear();
    // After Do and Wait(3), the first poll plays slot 0 and leaves cursor_ at 3 - 1 = 2, counted
    // from the new start.
    cursor_ = cursor_ > next_ ? cursor_ - next_ : 0;
    next_ = 0;
  }
  for (auto& a : actions) a(input);
}

InputScript& InputScript::Do(std::function<void(InputSystem&)> action) {
  Current().push_back(std::move(action));
  return *this;
}

InputScript& InputScript::Wait(int frames) {
  if (frames > 0) {
    // Makes the slot exist even without actions, so that Feed counts its poll.
    Current();
    cursor_ += static_cast<size_t>(frames);
  }
  return *this;
}

InputScript& InputScript::Down(int f, Vector2 p) { return Do([=](InputSystem& in) { in.TouchDown(f, p); }); }
InputScript& InputScript::Move(int f, Vector2 p) { return Do([=](InputSystem& in) { in.TouchMove(f, p); }); }
InputScript& InputScript::Up(int f, Vector2 p) { return Do([=](InputSystem& in) { in.TouchUp(f, p); }); }
// Both events share a slot; InputSystem defers the Up, so Began and Ended still show in separate
// frames.
InputScript& InputScript::Tap(int f, Vector2 p) { return Down(f, p).Up(f, p); }

InputScript& InputScript::Drag(int f, Vector2 from, Vector2 to, int frames) {
  Down(f, from);
  // Keeps the division below away from zero. With 4 frames, x from 0 to 8 moves through 2, 4, 6
  // and 8.
  if (frames < 1) frames = 1;
  for (int i = 1; i <= frames; ++i) {
    Wait();
    Move(f, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
  }
  return Wait().Up(f, to);
}

InputScript& InputScript::MouseMove(Vector2 p) { return Do([=](InputSystem& in) { in.MouseMove(p); }); }
InputScript& InputScript::MouseButton(int b, bool down) {
  return Do([=](InputSystem& in) { in.MouseButton(b, down); });
}
InputScript& InputScript::Scroll(Vector2 d) { return Do([=](InputSystem& in) { in.MouseScroll(d); }); }
InputScript& InputScript::Key(int k, bool down) { return Do([=](InputSystem& in) { in.Key(k, down); }); }
InputScript& InputScript::Text(const std::string& utf8) {
  return Do([utf8](InputSystem& in) { in.TextInput(utf8); });
}

}  // namespace engine
