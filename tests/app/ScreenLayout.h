#pragma once
// What a player can touch on the screen now, and the layout faults among
// it: a control that reaches past the screen's edge, or two controls that
// cover each other. A control is an active selectable (a button, a toggle,
// a slider ...) that a touch can reach: it has a raycast target and no
// canvas group above it blocks raycasts. A control inside a mask (a
// scrolling list) counts only for the part the mask shows.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Selectable;
}  // namespace engine

namespace tw::test {

struct ControlBox {
  const engine::Selectable* control = nullptr;
  std::string path;   // its object's names from the top, "Canvas/Panel/OK"
  engine::Rect rect;  // screen pixels, origin bottom-left, as far as it shows
};

// The controls under root (every control of the running scenes when root is
// none), in no particular order.
std::vector<ControlBox> TouchableControls(const engine::GameObject* root = nullptr);

// One line per fault. A control that covers nearly the whole screen (a
// "touch anywhere" area or a dialog's backdrop) is a backdrop, not a control
// that could overlap; a control inside another is part of it. Pairs in
// `meant` (two parts of paths) may overlap: a layout that puts one on the
// other on purpose.
struct MeantOverlap {
  const char* a;
  const char* b;
};
std::vector<std::string> LayoutFaults(const std::vector<ControlBox>& controls, int screenWidth, int screenHeight,
                                      const std::vector<MeantOverlap>& meant = {});

// The rect of the object's rect transform in screen pixels (overlay canvases).
engine::Rect ScreenRect(const engine::GameObject* object);

}  // namespace tw::test
