#pragma once
// Feeds SDL's window events to the input system at the start of every poll:
// fingers (as touches with small ids, lowest free first), the mouse (as the
// mouse, and as finger -1 when the input system is told so), keys, text,
// the wheel; a window close asks the runtime to quit, minimising pauses it,
// resizing gives the screen the window's new size at once.
// Positions become screen pixels, origin bottom-left, y up.
#include <cstdint>
#include <map>

#include "engine/core/Runtime.h"

namespace engine {

class InputSystem;

class SdlEventPump : public RuntimeService {
 public:
  explicit SdlEventPump(Runtime& runtime);
  ~SdlEventPump() override;

  void Pump(InputSystem& input);

 private:
  int FingerId(std::int64_t sdlFinger, bool allocate);

  Runtime& runtime_;
  int source_ = 0;
  std::map<std::int64_t, int> fingers_;
};

}  // namespace engine
