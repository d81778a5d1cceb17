/*
 * Holds four whole-number margins with their sums per axis, and compares by value.
 */
#pragma once
// Inner margins of a rect, in canvas units.
#include "engine/core/Reflectable.h"

namespace engine {

struct RectOffset : public Reflectable {
  TW_TYPE(RectOffset, Reflectable)
 public:
  RectOffset() = default;
  // The argument order is left, right, top, bottom, not clockwise.
  RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
  RectOffset(const RectOffset& o) : Reflectable(o), left(o.left), right(o.right), top(o.top), bottom(o.bottom) {}
  // Assigns the four margins only; the Reflectable base is not assigned, whereas the copy
  // constructor does copy it.
  RectOffset& operator=(const RectOffset& o) {
    left = o.left;
    right = o.right;
    top = o.top;
    bottom = o.bottom;
    return *this;
  }

  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  friend bool operator==(const RectOffset& a, const RectOffset& b) {
    return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
  }
};

}  // namespace engine
