/*
 * Defines a bit set of rect transform values and a tracker that stores, per driver and rect, which
 * of those bits are driven. Add merges bits into the records, DrivenOn joins the bits of every
 * driver of one rect, and Clear empties the list so that a new run starts from nothing.
 */
#pragma once
// Records which values of which rect transforms a layout component drives,
// so that it can say what it owns (and clear the record before each run).
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {

class Object;
class RectTransform;

enum class DrivenTransformProperties : unsigned {
  None = 0,
  AnchoredPositionX = 1u << 1,
  AnchoredPositionY = 1u << 2,
  AnchoredPositionZ = 1u << 3,
  Rotation = 1u << 4,
  ScaleX = 1u << 5,
  ScaleY = 1u << 6,
  ScaleZ = 1u << 7,
  AnchorMinX = 1u << 8,
  AnchorMinY = 1u << 9,
  AnchorMaxX = 1u << 10,
  AnchorMaxY = 1u << 11,
  SizeDeltaX = 1u << 12,
  SizeDeltaY = 1u << 13,
  PivotX = 1u << 14,
  PivotY = 1u << 15,
  AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
  // Composite names are plain unions of the single bits: this one is 2 | 4 | 8 = 14, and
  // AnchoredPosition is 6.
  AnchoredPosition3D = AnchoredPositionX | AnchoredPositionY | AnchoredPositionZ,
  Scale = ScaleX | ScaleY | ScaleZ,
  AnchorMin = AnchorMinX | AnchorMinY,
  AnchorMax = AnchorMaxX | AnchorMaxY,
  Anchors = AnchorMin | AnchorMax,
  SizeDelta = SizeDeltaX | SizeDeltaY,
  Pivot = PivotX | PivotY,
};

// A scoped enum has no built-in bitwise operators, so flags are combined through unsigned.
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
inline DrivenTransformProperties& operator|=(DrivenTransformProperties& a, DrivenTransformProperties b) {
  return a = a | b;
}

class DrivenRectTransformTracker {
 public:
  struct Record {
    // Used as an identity to match records; the tracker doesn't dereference it.
    const Object* driver;
    Ptr<RectTransform> rect;
    DrivenTransformProperties properties;
  };

  void Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties);
  void Clear() { records_.clear(); }
  // A live reference, not a snapshot: a later Add or Clear changes it and may invalidate iterators
  // into it.
  const std::vector<Record>& Records() const { return records_; }
  // What this tracker drives on rect.
  DrivenTransformProperties DrivenOn(const RectTransform* rect) const;

 private:
  std::vector<Record> records_;
};

}  // namespace engine
