#pragma once
// Where the play debug windows open: in the band between the play header and
// the top of the lanes' touch areas, one at each side of the screen, so that
// no window takes a touch meant for a lane or hides a judge line. The band is
// measured from the lane camera and the header each frame, so the windows
// follow a change of the screen size, until the tester moves or scales one:
// from then on that window stays where it was put.
#include <optional>

#include "engine/core/Math.h"

namespace Window {
class WindowBase;
}

class PlayWindowPlacement {
 public:
  enum class Side { Left, Right };

  // Screen pixels, y up.
  struct Band {
    float bottom = 0;
    float top = 0;
  };

  static constexpr float kMargin = 8;

  explicit PlayWindowPlacement(Side side) : side_(side) {}

  // The free band of the current play; none before the lanes are laid out.
  static std::optional<Band> FreeBand();
  // Places the window unless the tester has moved or scaled it since the
  // last placing; whether it was placed.
  bool Step(Window::WindowBase& window);
  bool IsFollowing() const { return following_; }
  // Placed at least once: until then the window is not drawn.
  bool IsPlaced() const { return placed_; }

 private:
  Side side_;
  bool following_ = true;
  bool placed_ = false;
  engine::Vector2 position_{0, 0};
  engine::Vector2 scale_{1, 1};
};
