#pragma once
// The handles round a debug window: four bound strips along its sides and
// four corner pieces bent round its corners. A drag that starts on a corner scales the window; one
// that starts on a bound strip moves it like its body. The handles frame the
// whole window, or only its header while it is minimised.
#include <array>
#include <optional>

#include "engine/core/Math.h"

namespace Window {

class WindowEdge {
 public:
  enum class BoundEdgeID { Left = 0, Up = 1, Right = 2, Down = 3, Count = 4 };
  enum class CornerEdgeID { LeftDown = 0, LeftUp = 1, RightUp = 2, RightDown = 3, Count = 4 };

  // One handle: its box (GUI pixels, y down) and colour. A corner handle is
  // an L in its box: two arms of width band along the sides that meet at corner.
  struct Button {
    engine::Vector2 min{0, 0};
    engine::Vector2 max{0, 0};
    engine::Color color{1, 1, 1, 1};
    engine::Vector2 corner{0, 0};
    float band = 0;
    bool Contains(engine::Vector2 p) const;
    // A point on the handle: a bound's centre, the middle of a corner's bend.
    engine::Vector2 Hot() const;
  };

  std::array<Button, 4> BoundEdgeButtons;
  std::array<Button, 4> CornerEdgeButtons;

  // Places the handles round the rect from min to max (GUI pixels, y down):
  // strips of the thickness along the sides, corners of that width whose arms
  // are corner long.
  void Place(engine::Vector2 min, engine::Vector2 max, float thickness, float corner);
  // Bound handles take bound, corner handles corner.
  void SetColors(engine::Color bound, engine::Color corner);
  // The handle under a GUI point, corners first.
  std::optional<CornerEdgeID> CornerAt(engine::Vector2 p) const;
  std::optional<BoundEdgeID> BoundAt(engine::Vector2 p) const;

  Button& Bound(BoundEdgeID id) { return BoundEdgeButtons[static_cast<int>(id)]; }
  const Button& Bound(BoundEdgeID id) const { return BoundEdgeButtons[static_cast<int>(id)]; }
  Button& Corner(CornerEdgeID id) { return CornerEdgeButtons[static_cast<int>(id)]; }
  const Button& Corner(CornerEdgeID id) const { return CornerEdgeButtons[static_cast<int>(id)]; }
};

}  // namespace Window
