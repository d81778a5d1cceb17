/*
 * Works out where the handles of a window lie and which one a point hits. Place must run before
 * any hit test means something, since it fills the boxes, bends and band widths that Contains and
 * Hot read. SetColors touches colours only, so it can be called in any order with Place.
 */
#include "debug/window/WindowEdge.h"

#include <cmath>

namespace Window {

bool WindowEdge::Button::Contains(engine::Vector2 p) const {
  // The box is half-open, so a point on the edge shared by two handles belongs to just one of
  // them.
  if (p.x < min.x || p.x >= max.x || p.y < min.y || p.y >= max.y) return false;
  // A band of 0 marks a plain strip; otherwise being close to the corner on either axis is enough,
  // which gives the L.
  return band <= 0 || std::abs(p.x - corner.x) < band || std::abs(p.y - corner.y) < band;
}

engine::Vector2 WindowEdge::Button::Hot() const {
  if (band <= 0) return (min + max) * 0.5f;
  const engine::Vector2 centre = (min + max) * 0.5f;
  const engine::Vector2 inward{centre.x > corner.x ? 1.0f : -1.0f, centre.y > corner.y ? 1.0f : -1.0f};
  // The box centre can miss the L: for a box from (10, 10) to (26, 26) with band 4 and its bend at
  // (10, 10), it is (18, 18), while this gives (12, 12).
  return corner + inward * (band / 2);
}

void WindowEdge::Place(engine::Vector2 min, engine::Vector2 max, float thickness, float corner) {
  const float t = thickness, c = corner;
  // Strips stop a corner's length short of each end: 100 wide with corner 16, the upper one runs
  // from 16 to 84. On a side of two corner lengths or less the strip is empty and Contains never
  // hits it.
  Bound(BoundEdgeID::Left).min = {min.x, min.y + c};
  Bound(BoundEdgeID::Left).max = {min.x + t, max.y - c};
  Bound(BoundEdgeID::Up).min = {min.x + c, min.y};
  Bound(BoundEdgeID::Up).max = {max.x - c, min.y + t};
  Bound(BoundEdgeID::Right).min = {max.x - t, min.y + c};
  Bound(BoundEdgeID::Right).max = {max.x, max.y - c};
  Bound(BoundEdgeID::Down).min = {min.x + c, max.y - t};
  Bound(BoundEdgeID::Down).max = {max.x - c, max.y};
  Corner(CornerEdgeID::LeftDown).min = {min.x, max.y - c};
  Corner(CornerEdgeID::LeftDown).max = {min.x + c, max.y};
  Corner(CornerEdgeID::LeftUp).min = min;
  Corner(CornerEdgeID::LeftUp).max = {min.x + c, min.y + c};
  Corner(CornerEdgeID::RightUp).min = {max.x - c, min.y};
  Corner(CornerEdgeID::RightUp).max = {max.x, min.y + c};
  Corner(CornerEdgeID::RightDown).min = {max.x - c, max.y - c};
  Corner(CornerEdgeID::RightDown).max = max;
  Corner(CornerEdgeID::LeftDown).corner = {min.x, max.y};
  Corner(CornerEdgeID::LeftUp).corner = min;
  Corner(CornerEdgeID::RightUp).corner = {max.x, min.y};
  Corner(CornerEdgeID::RightDown).corner = max;
  for (Button& b : CornerEdgeButtons) b.band = t;
}

void WindowEdge::SetColors(engine::Color bound, engine::Color corner) {
  for (Button& b : BoundEdgeButtons) b.color = bound;
  for (Button& b : CornerEdgeButtons) b.color = corner;
}

std::optional<WindowEdge::CornerEdgeID> WindowEdge::CornerAt(engine::Vector2 p) const {
  for (int i = 0; i < static_cast<int>(CornerEdgeID::Count); ++i)
    if (CornerEdgeButtons[i].Contains(p)) return static_cast<CornerEdgeID>(i);
  return std::nullopt;
}

std::optional<WindowEdge::BoundEdgeID> WindowEdge::BoundAt(engine::Vector2 p) const {
  for (int i = 0; i < static_cast<int>(BoundEdgeID::Count); ++i)
    if (BoundEdgeButtons[i].Contains(p)) return static_cast<BoundEdgeID>(i);
  return std::nullopt;
}

}  // namespace Window
