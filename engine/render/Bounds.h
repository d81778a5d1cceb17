/*
 * Stores only centre and size; the corners are worked out on each call, and growing the box goes
 * through them and back.
 */
#pragma once
// An axis-aligned box by centre and size.
#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 size{0, 0, 0};
  Bounds() = default;
  Bounds(Vector3 c, Vector3 s) : center(c), size(s) {}

  Vector3 extents() const { return size * 0.5f; }
  Vector3 min() const { return center - extents(); }
  Vector3 max() const { return center + extents(); }
  void SetMinMax(Vector3 lo, Vector3 hi) {
    center = (lo + hi) * 0.5f;
    size = hi - lo;
  }
  // A default box is the point at the origin, so growing it keeps the origin inside. On one axis,
  // centre 0 and size 2 grown to 3 spans -1..3: centre 1, size 4.
  void Encapsulate(Vector3 p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
  // Points on the faces count as inside.
  bool Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
